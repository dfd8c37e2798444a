// The farm's seventeen goods, each laid out on the farmhouse table or the
// storehouse floor, for the picture boxes of the products screen.
#include <algorithm>
#include <cmath>

#include "artwork/pictures.h"

namespace artwork {

namespace {

// A log-timbered wall above a scrubbed wooden table, lit from the upper left.
void paintTable(QPainter& p, const QRectF& r, Dice& dice, const QColor& wall) {
    const double W = r.width(), H = r.height();
    // The wall fills the top 58% and the tabletop the rest; at 480×360 the table's front edge is
    // at y = 208.8, and each product painter places its goods by fractions of the same W and H, so
    // goods meant to rest on the table sit below about 0.58.
    const double top = H * 0.58;
    fillVertical(p, QRectF(0, 0, W, top), {wall.lighter(115), wall});
    p.save();
    // Pen widths scale with the height but never drop below one pixel, so seams still show in
    // small pictures.
    p.setPen(QPen(wall.darker(130), std::max(1.0, H / 160)));
    // A log seam every 12% of the height, starting at 0.12H and stopping above the table; at H =
    // 360 that gives four lines, at y = 43.2, 86.4, 129.6 and 172.8.
    for (double y = H * 0.12; y < top; y += H * 0.12) p.drawLine(QPointF(0, y), QPointF(W, y));
    p.restore();
    fillVertical(p, QRectF(0, top, W, H - top),
                 {QColor(196, 152, 98), QColor(170, 122, 72), QColor(140, 96, 54)});
    p.save();
    p.setPen(QPen(QColor(120, 82, 46), std::max(1.0, H / 200)));
    // Plank seams a third and two thirds of the way down the tabletop.
    for (double y = top + (H - top) / 3; y < H; y += (H - top) / 3)
        p.drawLine(QPointF(0, y), QPointF(W, y));
    // The pale front edge is drawn after the seams so it lies over them and reads as the lit rim
    // of the table.
    p.setPen(QPen(QColor(235, 205, 160), std::max(1.0, H / 150)));
    p.drawLine(QPointF(0, top), QPointF(W, top));
    p.restore();
    // Ninety faint speckles, only on the tabletop; they come from the same dice the painter goes
    // on to use, and render seeds that dice from the file path.
    paintSpeckles(p, dice, QRectF(0, top, W, H - top), 90, QColor(110, 75, 40, 60), H / 120);
}

// A light wooden cutting board lying on the table.
void paintCuttingBoard(QPainter& p, const QRectF& board) {
    p.save();
    p.setPen(QPen(QColor(120, 80, 45), 2));
    p.setBrush(QColor(212, 172, 118));
    // Corners rounded by a fifth of the board's height, so long low boards stay nearly
    // rectangular.
    const double round = board.height() * 0.2;
    p.drawRoundedRect(board, round, round);
    p.restore();
}

// A burlap sack with its name stencilled on it.
void paintSack(QPainter& p, const QRectF& body, const QColor& cloth, const QString& label,
               const QColor& ink) {
    p.save();
    QPainterPath sack;
    const double w = body.width(), h = body.height();
    // The outline starts at the left shoulder, 18% in and 12% down, and its curves bulge up to 5%
    // outside the body's sides while the flat bottom is inset 12% at each end.
    sack.moveTo(body.left() + w * 0.18, body.top() + h * 0.12);
    sack.cubicTo(body.left() - w * 0.05, body.top() + h * 0.45, body.left() - w * 0.02,
                 body.bottom(), body.left() + w * 0.12, body.bottom());
    sack.lineTo(body.right() - w * 0.12, body.bottom());
    sack.cubicTo(body.right() + w * 0.02, body.bottom(), body.right() + w * 0.05,
                 body.top() + h * 0.45, body.right() - w * 0.18, body.top() + h * 0.12);
    sack.closeSubpath();
    // The cloth shades left to right, light to dark, to match light from the left; the pen width
    // never drops below one pixel.
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, cloth.lighter(112));
    g.setColorAt(0.6, cloth);
    g.setColorAt(1, cloth.darker(125));
    p.setPen(QPen(cloth.darker(150), std::max(1.0, w / 120)));
    p.setBrush(g);
    p.drawPath(sack);
    // The tied neck.
    QPainterPath neck;
    // The neck is a trapezoid from 13% below the body's top to 4% above it, so it pokes out over
    // the rectangle given.
    neck.moveTo(body.left() + w * 0.3, body.top() + h * 0.13);
    neck.lineTo(body.left() + w * 0.36, body.top() - h * 0.04);
    neck.lineTo(body.right() - w * 0.36, body.top() - h * 0.04);
    neck.lineTo(body.right() - w * 0.3, body.top() + h * 0.13);
    neck.closeSubpath();
    p.drawPath(neck);
    // The tie crosses the neck at 8% down, in a pen never under two pixels.
    p.setPen(QPen(QColor(120, 85, 45), std::max(2.0, w / 40)));
    p.drawLine(QPointF(body.left() + w * 0.31, body.top() + h * 0.08),
               QPointF(body.right() - w * 0.31, body.top() + h * 0.08));
    p.restore();
    // Called after restore so the label is not drawn with the tie's pen; the text band runs from
    // 40% to 65% of the sack's height, with a size of 15% of that height.
    paintText(p, QRectF(body.left(), body.top() + h * 0.4, w, h * 0.25), label, h * 0.15, ink,
              false, true);
}

// Sawn boards stacked crosswise, seen from their ends.
void paintBoardStack(QPainter& p, const QRectF& area) {
    p.save();
    const int rows = 5;
    // Five rows fill the area from the bottom up; with the product picture's area (384×216 at
    // 480×360) each row is 43.2 high.
    const double h = area.height() / rows;
    for (int i = 0; i < rows; ++i) {
        const double y = area.bottom() - (i + 1) * h;
        // Rows 1 and 3 are pulled in by 4% of the width on each side, 15.36 pixels in that
        // example, so the stack looks crosswise.
        const double inset = (i % 2) * area.width() * 0.04;
        // Each board uses 84% of its row, leaving 8% above and below as the gap between boards.
        const QRectF board(area.left() + inset, y + h * 0.08, area.width() - inset * 2, h * 0.84);
        QLinearGradient g(board.topLeft(), board.bottomLeft());
        g.setColorAt(0, QColor(236, 205, 150));
        g.setColorAt(1, QColor(196, 155, 98));
        p.setPen(QPen(QColor(150, 110, 65), 1.5));
        p.setBrush(g);
        p.drawRect(board);
        p.setPen(QPen(QColor(185, 140, 85), 1));
        for (int k = 1; k < 4; ++k) {
            // Three grain lines at the board's quarters; the (k - 2) * 1.5 offset tilts them by
            // -1.5, 0 and +1.5 pixels at their right ends.
            const double gy = board.top() + board.height() * k / 4;
            p.drawLine(QPointF(board.left() + board.width() * 0.05, gy),
                       QPointF(board.right() - board.width() * 0.08, gy + (k - 2) * 1.5));
        }
        // The sawn end of the board.
        p.setPen(QPen(QColor(150, 110, 65), 1.5));
        p.setBrush(QColor(222, 182, 120));
        // The sawn end is a face at the board's right end, half the board's height wide.
        p.drawRect(QRectF(board.right() - board.height() * 0.5, board.top(), board.height() * 0.5,
                          board.height()));
    }
    p.restore();
}

// Smoked ring sausages and a few short ones on a board.
void paintSausages(QPainter& p, const QRectF& area) {
    p.save();
    const QColor skin(150, 62, 40);
    const double w = area.width(), h = area.height();
    // The ring.
    QPen ring(skin, h * 0.16, Qt::SolidLine, Qt::RoundCap);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    const QRectF loop(area.left() + w * 0.04, area.top() + h * 0.1, w * 0.44, h * 0.66);
    // Qt arc angles are in sixteenths of a degree: this runs from 12° through 336°, leaving a 24°
    // gap centred on the right-hand side where the ends meet.
    p.drawArc(loop, 12 * 16, 336 * 16);
    p.setPen(QPen(skin.lighter(140), h * 0.04, Qt::SolidLine, Qt::RoundCap));
    // A thin lighter arc from 100° to 190°, just outside the ring, is the gloss on its upper left.
    p.drawArc(loop.adjusted(-h * 0.03, -h * 0.03, h * 0.03, h * 0.03), 100 * 16, 90 * 16);
    // The string tying the ends.
    p.setPen(QPen(QColor(235, 225, 200), std::max(1.5, w / 150)));
    // The tie point sits at the ring's right edge at mid-height, inside the gap left above.
    const QPointF tie(loop.right() - h * 0.02, loop.center().y());
    // Two string ends run from just above and just below the gap to one point up and to the right.
    p.drawLine(tie + QPointF(0, -h * 0.05), tie + QPointF(w * 0.05, -h * 0.14));
    p.drawLine(tie + QPointF(0, h * 0.05), tie + QPointF(w * 0.05, -h * 0.14));
    // Three short sausages.
    for (int i = 0; i < 3; ++i) {
        // Rows start at 25%, 47% and 69% of the height, each 17% high; the corner radius of half
        // the height makes each a capsule.
        const QRectF s(area.left() + w * 0.55, area.top() + h * (0.25 + i * 0.22), w * 0.42,
                       h * 0.17);
        QLinearGradient g(s.topLeft(), s.bottomLeft());
        g.setColorAt(0, skin.lighter(135));
        g.setColorAt(0.5, skin);
        g.setColorAt(1, skin.darker(140));
        p.setPen(QPen(skin.darker(160), 1.2));
        p.setBrush(g);
        p.drawRoundedRect(s, s.height() / 2, s.height() / 2);
    }
    p.restore();
}

// Each painter matches Picture::paint and uses only r's width and height, drawing from (0, 0);
// that matches render, which always passes a rectangle at the origin. The table goes first, then
// the goods in order, so later goods cover earlier ones.
void paintMilk(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(150, 185, 215));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🥛"), QRectF(W * 0.1, H * 0.2, W * 0.42, H * 0.7));
    paintEmojiOnGround(p, QStringLiteral("🥛"), QRectF(W * 0.48, H * 0.28, W * 0.38, H * 0.62));
}

void paintMeat(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(205, 170, 150));
    const double W = r.width(), H = r.height();
    // The board is drawn before the meat so the meat lies on it.
    paintCuttingBoard(p, QRectF(W * 0.08, H * 0.62, W * 0.84, H * 0.26));
    paintEmoji(p, QStringLiteral("🥩"), QRectF(W * 0.1, H * 0.25, W * 0.5, H * 0.55));
    paintEmoji(p, QStringLiteral("🍖"), QRectF(W * 0.52, H * 0.3, W * 0.4, H * 0.5));
}

void paintWool(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(190, 200, 170));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🧶"), QRectF(W * 0.08, H * 0.3, W * 0.45, H * 0.6));
    paintEmojiOnGround(p, QStringLiteral("🐑"), QRectF(W * 0.5, H * 0.38, W * 0.42, H * 0.5), true);
}

void paintEggs(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(225, 205, 160));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🧺"), QRectF(W * 0.15, H * 0.35, W * 0.7, H * 0.58));
    // Three eggs over the basket at x = 0.30, 0.43 and 0.56 of W (144, 206.4 and 268.8 at W =
    // 480), the middle one 4% of H lower.
    for (int i = 0; i < 3; ++i)
        paintEmoji(p, QStringLiteral("🥚"),
                   QRectF(W * (0.3 + i * 0.13), H * (0.27 + (i % 2) * 0.04), W * 0.14, H * 0.22));
}

// A coat painted as fur: the coat's shape and shading in a warm brown, with
// tufts of hair brushed over it.
QImage furCoat(const QSize& size, Dice& dice) {
    // A premultiplied ARGB layer, so the coat keeps its own transparency and can be scaled onto
    // the table later.
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // This painter sits in its own block so it has finished before the pixels are read and
        // rewritten below.
        QPainter lp(&layer);
        lp.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paintEmoji(lp, QStringLiteral("🧥"), QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QColor dark(70, 42, 22), light(205, 160, 110);
    for (int y = 0; y < layer.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const int a = qAlpha(row[x]);
            // Fully transparent pixels are left as they are, which also keeps the division below
            // from ever dividing by zero alpha.
            if (a == 0) continue;
            // Un-premultiply, take the lightness and map it onto the fur's browns.
            const double l = std::clamp(qGray(row[x]) * 255.0 / a / 255.0 * 1.6, 0.0, 1.0);
            const QColor c = mix(dark, light, l);
            // The pixel is premultiplied again with its old alpha, so soft edges stay soft.
            row[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), a));
        }
    }
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    // SourceAtop lets the hairs show only where the coat already has alpha and leaves that alpha
    // as it is, so no hair strays outside the coat.
    lp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const double len = size.height() / 40.0;
    // Each stroke takes four throws of the dice, two for position, one for the angle and one for
    // the colour; any change to the count or order changes every later stroke.
    for (int i = 0; i < 2600; ++i) {
        const QPointF at(dice.between(0, size.width()), dice.between(0, size.height()));
        // Angles from 1.2 to 1.9 radians lie around π/2, which points straight down because y
        // grows downward, so the hair hangs.
        const double angle = dice.between(1.2, 1.9);
        const QColor hair = dice.chance(0.5) ? QColor(235, 200, 150, 90) : QColor(50, 30, 15, 90);
        lp.setPen(QPen(hair, 1.2, Qt::SolidLine, Qt::RoundCap));
        lp.drawLine(at, at + QPointF(std::cos(angle) * len, std::sin(angle) * len));
    }
    return layer;
}

void paintFurs(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(165, 180, 195));
    const double W = r.width(), H = r.height();
    // A rail with the coat hanging from it on a hook.
    p.save();
    p.setPen(QPen(QColor(90, 70, 50), H * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(W * 0.1, H * 0.08), QPointF(W * 0.9, H * 0.08));
    p.setPen(QPen(QColor(60, 60, 65), H * 0.012, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(W * 0.5, H * 0.08), QPointF(W * 0.5, H * 0.17));
    p.restore();
    // The coat is converted to a whole-pixel size for furCoat (288×295 at 480×360), and drawImage
    // scales that image back into the exact rectangle.
    const QRectF coat(W * 0.2, H * 0.1, W * 0.6, H * 0.82);
    p.drawImage(coat, furCoat(coat.size().toSize(), dice));
}

void paintFeed(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(170, 150, 110));
    const double W = r.width(), H = r.height();
    paintSack(p, QRectF(W * 0.3, H * 0.2, W * 0.4, H * 0.72), QColor(190, 160, 105),
              words("REHU", "FEED"), QColor(70, 110, 40));
    paintWheatEar(p, QPointF(W * 0.18, H * 0.92), H * 0.6, -12, QColor(220, 180, 80));
    paintWheatEar(p, QPointF(W * 0.82, H * 0.92), H * 0.55, 14, QColor(220, 180, 80));
}

void paintRawWood(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(120, 160, 110));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🪵"), QRectF(W * 0.05, H * 0.42, W * 0.5, H * 0.5));
    paintEmojiOnGround(p, QStringLiteral("🪵"), QRectF(W * 0.45, H * 0.42, W * 0.5, H * 0.5),
                       true);
    paintEmoji(p, QStringLiteral("🪓"), QRectF(W * 0.35, H * 0.08, W * 0.3, H * 0.36));
}

void paintBoardsPicture(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(160, 175, 190));
    const double W = r.width(), H = r.height();
    paintBoardStack(p, QRectF(W * 0.1, H * 0.3, W * 0.8, H * 0.6));
}

void paintVegetables(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(200, 215, 160));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🥦"), QRectF(W * 0.05, H * 0.32, W * 0.32, H * 0.55));
    paintEmojiOnGround(p, QStringLiteral("🥕"), QRectF(W * 0.32, H * 0.3, W * 0.34, H * 0.6));
    paintEmojiOnGround(p, QStringLiteral("🥔"), QRectF(W * 0.64, H * 0.45, W * 0.3, H * 0.42));
}

void paintCheese(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(215, 190, 140));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🧀"), QRectF(W * 0.18, H * 0.22, W * 0.64, H * 0.7));
}

void paintFlour(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(185, 175, 160));
    const double W = r.width(), H = r.height();
    paintSack(p, QRectF(W * 0.28, H * 0.2, W * 0.44, H * 0.72), QColor(240, 236, 225),
              words("JAUHO", "FLOUR"), QColor(40, 70, 140));
    // A little flour spilled on the table.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 240, 200));
    // The spill lies to the right of the sack, near the table's front edge, and partly under the
    // sack's right side.
    p.drawEllipse(QPointF(W * 0.8, H * 0.88), W * 0.09, H * 0.03);
    p.restore();
}

void paintGrain(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(150, 180, 210));
    const double W = r.width(), H = r.height();
    for (int i = 0; i < 9; ++i) {
        // Nine ears from one base point, leaning from -24 to +24 in steps of 6, each nudged by up
        // to 2; each ear takes two throws of the dice.
        const double lean = -24 + i * 6 + dice.between(-2, 2);
        paintWheatEar(p, QPointF(W * 0.5, H * 0.92), H * (0.72 + dice.between(-0.04, 0.04)), lean,
                      QColor(225, 185, 85));
    }
    p.save();
    // The red band is drawn after all the ears so it ties the bunch from the front.
    p.setPen(QPen(QColor(170, 60, 45), H * 0.03));
    p.drawLine(QPointF(W * 0.45, H * 0.78), QPointF(W * 0.55, H * 0.78));
    p.restore();
}

void paintFertiliser(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(165, 175, 135));
    const double W = r.width(), H = r.height();
    paintSack(p, QRectF(W * 0.22, H * 0.2, W * 0.56, H * 0.72), QColor(120, 150, 80),
              words("LANNOITE", "FERTILISER"), QColor(245, 240, 220));
    paintEmoji(p, QStringLiteral("🌱"), QRectF(W * 0.78, H * 0.62, W * 0.16, H * 0.3));
}

void paintBread(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(215, 185, 150));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🍞"), QRectF(W * 0.08, H * 0.3, W * 0.5, H * 0.6));
    paintEmojiOnGround(p, QStringLiteral("🥖"), QRectF(W * 0.5, H * 0.38, W * 0.45, H * 0.5));
}

void paintClothes(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(175, 160, 190));
    const double W = r.width(), H = r.height();
    paintEmoji(p, QStringLiteral("👕"), QRectF(W * 0.06, H * 0.18, W * 0.46, H * 0.62));
    paintEmoji(p, QStringLiteral("🧦"), QRectF(W * 0.55, H * 0.45, W * 0.2, H * 0.42));
    paintEmoji(p, QStringLiteral("🧤"), QRectF(W * 0.74, H * 0.5, W * 0.2, H * 0.36));
}

void paintSausagePicture(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(205, 160, 130));
    const double W = r.width(), H = r.height();
    paintCuttingBoard(p, QRectF(W * 0.05, H * 0.5, W * 0.9, H * 0.42));
    paintSausages(p, QRectF(W * 0.1, H * 0.25, W * 0.8, H * 0.62));
}

void paintPastries(QPainter& p, const QRectF& r, Dice& dice) {
    paintTable(p, r, dice, QColor(225, 185, 195));
    const double W = r.width(), H = r.height();
    paintEmojiOnGround(p, QStringLiteral("🍰"), QRectF(W * 0.08, H * 0.32, W * 0.45, H * 0.58));
    paintEmojiOnGround(p, QStringLiteral("🧁"), QRectF(W * 0.52, H * 0.3, W * 0.4, H * 0.6));
}

}  // namespace

void addProductPictures(std::vector<Picture>& list) {
    const QSize size(480, 360);
    // Appends the seventeen goods, all 480×360, after whatever the list already holds; render
    // seeds each picture's dice from its path, so renaming a file changes its random details.
    list.insert(list.end(), {
                                {"Kuvat/Tuotteet/Maito.jpg", size, paintMilk},
                                {"Kuvat/Tuotteet/Liha.jpg", size, paintMeat},
                                {"Kuvat/Tuotteet/Villa.jpg", size, paintWool},
                                {"Kuvat/Tuotteet/Kananmuna.jpg", size, paintEggs},
                                {"Kuvat/Tuotteet/Turkki.jpg", size, paintFurs},
                                {"Kuvat/Tuotteet/Rehu.jpg", size, paintFeed},
                                {"Kuvat/Tuotteet/Puu.jpg", size, paintRawWood},
                                {"Kuvat/Tuotteet/Lauta.jpg", size, paintBoardsPicture},
                                {"Kuvat/Tuotteet/Vihannes.jpg", size, paintVegetables},
                                {"Kuvat/Tuotteet/Juusto.jpg", size, paintCheese},
                                {"Kuvat/Tuotteet/Jauho.jpg", size, paintFlour},
                                {"Kuvat/Tuotteet/Vilja.jpg", size, paintGrain},
                                {"Kuvat/Tuotteet/Lannoite.jpg", size, paintFertiliser},
                                {"Kuvat/Tuotteet/Leipä.jpg", size, paintBread},
                                {"Kuvat/Tuotteet/Vaate.jpg", size, paintClothes},
                                {"Kuvat/Tuotteet/Makkara.jpg", size, paintSausagePicture},
                                {"Kuvat/Tuotteet/Leivos.jpg", size, paintPastries},
                            });
}

}  // namespace artwork
