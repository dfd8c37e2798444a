// The hired help of the workforce screen and the pictures of the day's
// events: Christmas, the market news, spoilage, relatives, thieves, fire,
// activists, court, the lawyer and disease.
#include <cmath>

#include "artwork/pictures.h"

namespace artwork {

namespace {

// --- Rooms and props ---------------------------------------------------------

// An inside wall above a floor.
void paintRoom(QPainter& p, const QRectF& r, const QColor& wall, const QColor& floor,
               double floorAt) {
    // Only r's size is used, and drawing starts from the origin. The wall fills from y 0 down to
    // floorAt of the height and the floor fills the rest, so with H 450 and floorAt 0.78 the wall
    // ends at 351.
    const double W = r.width(), H = r.height();
    // The wall shades from 8% lighter at the top to 8% darker at the floor line. The floor runs
    // from darker(110) at the line to its own colour at the bottom.
    fillVertical(p, QRectF(0, 0, W, H * floorAt), {wall.lighter(108), wall.darker(108)});
    fillVertical(p, QRectF(0, H * floorAt, W, H * (1 - floorAt)), {floor.darker(110), floor});
    // A 6-pixel strip, darker(140), sits just above the floor line (345 to 351 in the example
    // above). It is drawn last so it covers the seam between the two fills.
    p.fillRect(QRectF(0, H * floorAt - 6, W, 6), wall.darker(140));
}

// Fills the area with one colour, then rules a grid of lines size apart starting from its top-left
// corner. A line lands on the right or bottom edge only if the spacing reaches it exactly.
// Otherwise the last row or column is cut short: a 351-high area at size 40 gets lines at 0 to 320
// and a 31-pixel last row. save and restore keep the 2-pixel grout pen out of later drawing.
void paintTiles(QPainter& p, const QRectF& area, const QColor& tile, double size) {
    p.save();
    p.fillRect(area, tile);
    p.setPen(QPen(tile.darker(118), 2));
    for (double x = area.left(); x <= area.right(); x += size) {
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (double y = area.top(); y <= area.bottom(); y += size) {
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    p.restore();
}

// A wooden counter across the bottom of the picture, for tools to lie on.
void paintCounter(QPainter& p, const QRectF& r, double top, const QColor& wood) {
    // top is a fraction of the height. A lip 0.04 of the height deep sits at top, and the body
    // runs from top + 0.04 to the bottom, since top + 0.04 + (0.96 − top) is 1. Like paintRoom, it
    // uses only r's size.
    const double W = r.width(), H = r.height();
    fillVertical(p, QRectF(0, H * top, W, H * 0.04), {wood.lighter(120), wood});
    fillVertical(p, QRectF(0, H * (top + 0.04), W, H * (0.96 - top)),
                 {wood.darker(115), wood.darker(150)});
    p.save();
    p.setPen(QPen(wood.darker(170), 1.5));
    // Plank seams fall at 0.2, 0.45, 0.7 and 0.95 of the width, four in all, and run from under
    // the lip to the bottom.
    for (double x = W * 0.2; x < W; x += W * 0.25) {
        p.drawLine(QPointF(x, H * (top + 0.04)), QPointF(x, H));
    }
    p.restore();
}

// Draws the dark back over the whole area, then rows + 1 boards: one at the top, one at each row
// boundary and one at the bottom. Each board is 10 pixels thick, centred on its line, and sticks
// out 4 pixels at both ends. rows must be above zero, because the height is divided by it.
void paintShelf(QPainter& p, const QRectF& area, const QColor& wood, int rows) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(wood.darker(160));
    p.drawRect(area);
    for (int i = 0; i <= rows; ++i) {
        const double y = area.top() + area.height() * i / rows;
        p.setBrush(wood);
        p.drawRect(QRectF(area.left() - 4, y - 5, area.width() + 8, 10));
    }
    p.restore();
}

// Rows of book spines filling a shelf.
void paintBooks(QPainter& p, Dice& dice, const QRectF& area, int rows) {
    paintShelf(p, area, QColor(120, 80, 50), rows);
    p.save();
    p.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(120, 30, 30), QColor(30, 60, 110), QColor(40, 90, 50),
                              QColor(140, 110, 50), QColor(80, 40, 80)};
    // Each book's foot sits 5 pixels above its row's lower line. That is the upper face of the
    // 10-pixel board paintShelf centres on the line, so books stand on the board.
    const double rowH = area.height() / rows;
    for (int row = 0; row < rows; ++row) {
        double x = area.left() + 4;
        const double bottom = area.top() + rowH * (row + 1) - 5;
        // Spines are laid left to right with a 1-pixel gap until x passes 10 pixels short of the
        // right edge. The dice give each spine a width of 8 to 18 and a height of 60 to 85% of the
        // row.
        while (x < area.right() - 10) {
            const double w = dice.between(8, 18), h = rowH * dice.between(0.6, 0.85);
            // dice.upTo(5) indexes the five spine colours.
            const QColor c = colours[dice.upTo(5)];
            p.setBrush(c);
            p.drawRect(QRectF(x, bottom - h, w, h));
            p.setBrush(QColor(220, 190, 110));
            // A 2-pixel gilt band crosses the spine 20% of the book's height below its top.
            p.drawRect(QRectF(x + 1, bottom - h * 0.8, w - 2, 2));
            x += w + 1;
        }
    }
    p.restore();
}

// Tongues of fire rising from the bottom of the area; with a gable the base
// rises towards the middle by that much, following a roof.
void paintFlames(QPainter& p, Dice& dice, const QRectF& area, int tongues, double gable = 0) {
    p.save();
    p.setPen(Qt::NoPen);
    // Each of the three layers draws a fresh set of tongues at scale 1, 0.7 and 0.4. The later,
    // smaller tongues with paler colours lie over the earlier ones, so the fire shows a hot core
    // over a red rim. Only layer 2 gets the palest inner colour and only layer 0 the deep red
    // outer.
    for (int layer = 0; layer < 3; ++layer) {
        const double scale = 1.0 - layer * 0.3;
        const QColor inner = layer == 2 ? QColor(255, 250, 200) : QColor(255, 220, 80);
        const QColor outer = layer == 0 ? QColor(220, 40, 10) : QColor(255, 130, 20);
        for (int i = 0; i < tongues; ++i) {
            // Tongue i lands in the i-th of tongues equal slots, 20 to 80% of the way across it.
            // Its width is one slot times 0.9 to 1.6 times the layer's scale, so neighbours
            // overlap.
            const double x = area.left() + area.width() * (i + dice.between(0.2, 0.8)) / tongues;
            const double w = area.width() / tongues * dice.between(0.9, 1.6) * scale;
            const double h = area.height() * dice.between(0.5, 1.0) * scale;
            const double sway = dice.between(-0.4, 0.4) * w;
            // The base rises by gable × (1 − distance from the centre ÷ half the width): the full
            // gable in the middle and nothing at the edges. For the roof fire the area ends at
            // 0.46 of the height with a gable of 0.17, so a middle tongue starts near 0.29. A
            // further random rise of up to 8% of the area's height is added.
            const double y = area.bottom() -
                             gable * (1 - std::abs(x - area.center().x()) / (area.width() / 2)) -
                             dice.between(0, area.height() * 0.08);
            // The outline climbs from the left base to a tip at height h, shifted sideways by
            // sway, then comes down to the right base. It closes with a curve whose control point
            // is 0.35 of the width below the base, which rounds the tongue's bottom.
            QPainterPath tongue(QPointF(x - w / 2, y));
            tongue.cubicTo(QPointF(x - w * 0.6, y - h * 0.5),
                           QPointF(x + sway - w * 0.1, y - h * 0.7), QPointF(x + sway, y - h));
            tongue.cubicTo(QPointF(x + sway + w * 0.1, y - h * 0.6),
                           QPointF(x + w * 0.6, y - h * 0.4), QPointF(x + w / 2, y));
            tongue.quadTo(QPointF(x, y + w * 0.35), QPointF(x - w / 2, y));
            // The gradient runs straight up from base to tip: inner colour at the base, outer
            // colour at 60% of the height, and that outer colour fully transparent at the tip, so
            // tongues fade out.
            QLinearGradient g(0, y, 0, y - h);
            g.setColorAt(0, inner);
            g.setColorAt(0.6, outer);
            g.setColorAt(1, withAlpha(outer, 0));
            p.setBrush(g);
            p.drawPath(tongue);
        }
    }
    p.restore();
}

// A placard on a stick with a short slogan.
void paintPlacard(QPainter& p, const QRectF& board, const QString& text, double angle) {
    p.save();
    // The origin moves to the middle of the board's bottom edge, and the turn of angle degrees is
    // about that point, so board and stick tilt together. b is the board in these turned
    // coordinates.
    p.translate(board.center().x(), board.bottom());
    p.rotate(angle);
    const QRectF b(-board.width() / 2, -board.height(), board.width(), board.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 100, 60));
    // The stick is 10 wide and runs from 0.2 of the board's height inside the board to 1.4 of it
    // below. It is drawn first so the board covers its top.
    p.drawRect(QRectF(-5, -board.height() * 0.2, 10, board.height() * 1.6));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(250, 248, 235));
    p.drawRect(b);
    p.restore();
    // The same translation and turn are set up again so the text lies along the tilted board. The
    // text is inset 6 pixels on each side, at a size of a quarter of the board's height.
    p.save();
    p.translate(board.center().x(), board.bottom());
    p.rotate(angle);
    paintText(p,
              QRectF(-board.width() / 2 + 6, -board.height(), board.width() - 12, board.height()),
              text, board.height() * 0.25, QColor(190, 30, 30), false, true,
              Qt::AlignCenter | Qt::TextWordWrap);
    p.restore();
}

// --- The hired help ------------------------------------------------------------

struct Worker {
    // The emoji of the worker, painted large on the left.
    QString person;
    // Up to three tools, one per spot in paintWorker; an empty string leaves that spot bare.
    QString tools[3];
};

// The worker stands behind a counter with the tools of the trade on it.
void paintWorker(QPainter& p, const QRectF& r, const Worker& w, const QColor& counter) {
    const double W = r.width(), H = r.height();
    // The person is painted before the counter. The counter's top at 0.78 of the height then hides
    // the lower part of the person's box, which reaches 0.82.
    paintEmoji(p, w.person, QRectF(W * 0.05, H * 0.12, W * 0.55, H * 0.7));
    paintCounter(p, r, 0.78, counter);
    // The first two spots end at 0.8 of the height, on the counter's lip (0.78 to 0.82), so those
    // tools stand on the counter. The third spot hangs higher, from 0.2 to 0.46.
    const QRectF spots[] = {QRectF(W * 0.6, H * 0.5, W * 0.22, H * 0.3),
                            QRectF(W * 0.78, H * 0.56, W * 0.18, H * 0.24),
                            QRectF(W * 0.62, H * 0.2, W * 0.2, H * 0.26)};
    for (int i = 0; i < 3; ++i) {
        if (!w.tools[i].isEmpty()) paintEmoji(p, w.tools[i], spots[i]);
    }
}

void paintTanner(QPainter& p, const QRectF& r, Dice& dice) {
    // The floor line at 0.78 matches the counter top paintWorker draws at the same height.
    paintRoom(p, r, QColor(150, 110, 75), QColor(110, 80, 55), 0.78);
    paintBoards(p, QRectF(0, 0, r.width(), r.height() * 0.78), QColor(150, 110, 75));
    // Pelts stretched on the wall.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // Three pelts hang at 0.62, 0.76 and 0.90 of the width, each at a height the dice pick
        // between 0.18 and 0.24. The small pale oval sits 0.09 of the height below each centre and
        // is drawn over the pelt.
        const QPointF c(r.width() * (0.62 + i * 0.14), r.height() * dice.between(0.18, 0.24));
        p.setBrush(QColor(205, 110, 45));
        p.drawEllipse(c, r.width() * 0.05, r.height() * 0.1);
        p.setBrush(QColor(245, 240, 230));
        p.drawEllipse(c + QPointF(0, r.height() * 0.09), r.width() * 0.015, r.height() * 0.03);
    }
    p.restore();
    paintWorker(
        p, r, {QStringLiteral("🧔"), {QStringLiteral("🦊"), QStringLiteral("🧥"), QString()}},
        QColor(130, 90, 55));
}

void paintGardener(QPainter& p, const QRectF& r, Dice& dice) {
    fillVertical(p, r, {QColor(215, 240, 220), QColor(170, 210, 170)});
    p.save();
    // White glazing bars run every sixth of the width from x 0, with one crossbar at 0.35 of the
    // height.
    p.setPen(QPen(QColor(250, 250, 250), 5));
    for (double x = 0; x < r.width(); x += r.width() / 6)
        p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
    p.drawLine(QPointF(0, r.height() * 0.35), QPointF(r.width(), r.height() * 0.35));
    p.restore();
    // 80 grass tufts fill the band from half to 0.8 of the height, above and just behind the
    // counter.
    paintGrassTufts(p, dice, QRectF(0, r.height() * 0.5, r.width(), r.height() * 0.3), 80,
                    QColor(80, 150, 60));
    paintWorker(p, r,
                {QStringLiteral("🧑‍🌾"),
                 {QStringLiteral("🪴"), QStringLiteral("🥕"), QStringLiteral("🌷")}},
                QColor(120, 90, 60));
}

void paintSeamstress(QPainter& p, const QRectF& r, Dice& dice) {
    paintRoom(p, r, QColor(235, 210, 215), QColor(150, 110, 80), 0.78);
    // 300 speckles cover the wall only, stopping at the 0.78 floor line.
    paintSpeckles(p, dice, QRectF(0, 0, r.width(), r.height() * 0.78), 300,
                  QColor(200, 150, 160, 120), 5);
    paintWorker(p, r,
                {QStringLiteral("👩"),
                 {QStringLiteral("🧵"), QStringLiteral("🧶"), QStringLiteral("👗")}},
                QColor(170, 120, 80));
}

// The dice parameter has no name, as nothing here is random.
void paintBaker(QPainter& p, const QRectF& r, Dice&) {
    paintRoom(p, r, QColor(190, 120, 90), QColor(120, 80, 60), 0.78);
    // Brick oven with its glowing mouth.
    const double W = r.width(), H = r.height();
    p.save();
    p.setPen(QPen(QColor(150, 80, 60), 2));
    // Bricks are 40 by 22, and int(y / 22) counts rows. Odd rows start 20 pixels (half a brick)
    // left of the edge, so joints alternate. With H 450 the rows start at y 0 to 330, and the last
    // ends at 352. Only outlines are drawn, since no brush is set.
    for (double y = 0; y < H * 0.78; y += 22) {
        const double shift = int(y / 22) % 2 ? 20 : 0;
        for (double x = -shift; x < W; x += 40) p.drawRect(QRectF(x, y, 40, 22));
    }
    // The glow is centred at 0.78 of the width and 0.42 of the height, near the middle of the
    // inner mouth, whose box centre is at 0.78 and 0.45.
    QRadialGradient glow(QPointF(W * 0.78, H * 0.42), W * 0.14);
    glow.setColorAt(0, QColor(255, 220, 120));
    glow.setColorAt(1, QColor(200, 60, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 35));
    // drawChord takes sixteenths of a degree, counted counter-clockwise from three o'clock, so 0
    // to 180 × 16 is the upper half of the ellipse. The dark arch is drawn first and the smaller
    // glowing arch inside it.
    p.drawChord(QRectF(W * 0.62, H * 0.24, W * 0.32, H * 0.4), 0, 180 * 16);
    p.setBrush(glow);
    p.drawChord(QRectF(W * 0.66, H * 0.3, W * 0.24, H * 0.3), 0, 180 * 16);
    p.restore();
    paintWorker(
        p, r,
        {QStringLiteral("🧑‍🍳"), {QStringLiteral("🍞"), QStringLiteral("🥐"), QString()}},
        QColor(180, 140, 90));
}

void paintMiller(QPainter& p, const QRectF& r, Dice& dice) {
    // Yard, windmill and worker are painted in that order, so the person, counter and tools lie
    // over the windmill wherever they meet.
    paintYard(p, r, dice, 0.6, QColor(170, 170, 80));
    paintWindmill(p, QPointF(r.width() * 0.78, r.height() * 0.62), r.height() * 0.5, 35);
    paintWorker(
        p, r,
        {QStringLiteral("👨‍🌾"), {QStringLiteral("🌾"), QStringLiteral("🥖"), QString()}},
        QColor(150, 115, 75));
}

void paintButcher(QPainter& p, const QRectF& r, Dice&) {
    // The tiles stop at 0.78 of the height, where the counter begins.
    paintTiles(p, QRectF(0, 0, r.width(), r.height() * 0.78), QColor(235, 238, 240), 40);
    paintWorker(p, r,
                {QStringLiteral("🧔‍♂️"),
                 {QStringLiteral("🥩"), QStringLiteral("🌭"), QStringLiteral("🔪")}},
                QColor(200, 200, 195));
}

void paintLumberjack(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(150, 190, 220), QColor(215, 230, 235)});
    paintForest(p, dice, -20, W + 20, H * 0.8, H * 0.7, QColor(35, 80, 45));
    paintWorker(p, r,
                {QStringLiteral("🧔"),
                 {QStringLiteral("🪓"), QStringLiteral("🪵"), QStringLiteral("🌲")}},
                QColor(150, 105, 65));
}

void paintDairyWorker(QPainter& p, const QRectF& r, Dice&) {
    paintTiles(p, QRectF(0, 0, r.width(), r.height() * 0.78), QColor(225, 235, 245), 36);
    // A blue band 0.05 of the height deep crosses the tiles at 0.3 of the height.
    p.fillRect(QRectF(0, r.height() * 0.3, r.width(), r.height() * 0.05), QColor(60, 110, 180));
    paintWorker(p, r,
                {QStringLiteral("👩‍🌾"),
                 {QStringLiteral("🧀"), QStringLiteral("🥛"), QStringLiteral("🧈")}},
                QColor(200, 200, 200));
}

void paintWatchdog(QPainter& p, const QRectF& r, Dice& dice) {
    // This is the one help picture without paintWorker: the dog stands on the yard instead of
    // behind a counter.
    paintYard(p, r, dice, 0.5, QColor(110, 155, 60));
    // The placard gets both wordings through words(), and its 3-degree turn tilts it slightly
    // clockwise on screen.
    const double W = r.width(), H = r.height();
    // The warning on its post behind the kennel.
    paintPlacard(p, QRectF(W * 0.6, H * 0.05, W * 0.34, H * 0.17),
                 words("VARO KOIRAA!", "BEWARE OF THE DOG!"), 3);
    // The kennel.
    const QRectF kennel(W * 0.58, H * 0.5, W * 0.3, H * 0.3);
    // The kennel's boards fill a box from 0.5 to 0.8 of the height. The roof goes on before the
    // doorway, so the opening is drawn over both.
    paintBoards(p, kennel, QColor(150, 40, 32));
    paintGableRoof(p, kennel, H * 0.14, W * 0.02, Roof{QColor(60, 55, 55)});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 15));
    // The doorway is the upper half of an ellipse whose centre falls 0.23 of the height below the
    // kennel's top. A rectangle then runs 0.07 further down, ending at the kennel's bottom because
    // the kennel is 0.3 tall.
    p.drawChord(QRectF(kennel.center().x() - W * 0.06, kennel.top() + H * 0.08, W * 0.12, H * 0.3),
                0, 180 * 16);
    p.drawRect(QRectF(kennel.center().x() - W * 0.06, kennel.top() + H * 0.23, W * 0.12, H * 0.07));
    p.restore();
    // The dog comes after the kennel and overlaps its left side: the dog spans 0.04 to 0.64 of the
    // width, and the kennel starts at 0.58.
    paintEmojiOnGround(p, QStringLiteral("🐕"), QRectF(W * 0.04, H * 0.35, W * 0.6, H * 0.58));
    paintEmoji(p, QStringLiteral("🦴"), QRectF(W * 0.7, H * 0.84, W * 0.14, H * 0.1));
}

void paintCleaner(QPainter& p, const QRectF& r, Dice&) {
    paintRoom(p, r, QColor(165, 60, 45), QColor(170, 150, 120), 0.78);
    // The boards are limited to the wall above the 0.78 line, where the counter takes over.
    paintBoards(p, QRectF(0, 0, r.width(), r.height() * 0.78), QColor(165, 60, 45));
    paintWorker(p, r,
                {QStringLiteral("🧑"),
                 {QStringLiteral("🧹"), QStringLiteral("🪣"), QStringLiteral("🧽")}},
                QColor(150, 120, 90));
}

void paintCarpenter(QPainter& p, const QRectF& r, Dice&) {
    // Boards cover the whole picture, and the counter later covers their lower part.
    paintBoards(p, QRectF(0, 0, r.width(), r.height()), QColor(200, 160, 110));
    paintWorker(
        p, r,
        {QStringLiteral("👷"), {QStringLiteral("🪚"), QStringLiteral("🔨"), QStringLiteral("📐")}},
        QColor(170, 125, 75));
}

void paintBookkeeper(QPainter& p, const QRectF& r, Dice& dice) {
    paintRoom(p, r, QColor(200, 190, 160), QColor(110, 80, 55), 0.78);
    // Three shelves of books fill the upper right. The third tool below is empty, so the high
    // spot, which would overlap the bookcase, stays bare.
    paintBooks(p, dice,
               QRectF(r.width() * 0.6, r.height() * 0.05, r.width() * 0.36, r.height() * 0.5), 3);
    paintWorker(
        p, r,
        {QStringLiteral("🧑‍💼"), {QStringLiteral("🧮"), QStringLiteral("📒"), QString()}},
        QColor(110, 70, 45));
}

void paintStableMaster(QPainter& p, const QRectF& r, Dice&) {
    paintBoards(p, QRectF(0, 0, r.width(), r.height()), QColor(150, 40, 32));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 15));
    // A dark stall doorway from 0.12 to 0.62 of the height, with the horse drawn inside it from
    // 0.14 to 0.60. The empty third tool keeps the high spot off the horse.
    p.drawRect(QRectF(r.width() * 0.62, r.height() * 0.12, r.width() * 0.3, r.height() * 0.5));
    p.restore();
    paintEmoji(p, QStringLiteral("🐴"),
               QRectF(r.width() * 0.62, r.height() * 0.14, r.width() * 0.3, r.height() * 0.46));
    paintWorker(
        p, r, {QStringLiteral("🤠"), {QStringLiteral("🥕"), QStringLiteral("🪮"), QString()}},
        QColor(140, 100, 60));
}

void paintInseminator(QPainter& p, const QRectF& r, Dice&) {
    paintRoom(p, r, QColor(225, 230, 235), QColor(150, 140, 120), 0.78);
    // The cow fills the upper right. As with the bookkeeper, the third tool is empty, so nothing
    // is drawn over it.
    paintEmoji(p, QStringLiteral("🐄"),
               QRectF(r.width() * 0.55, r.height() * 0.12, r.width() * 0.42, r.height() * 0.45),
               true);
    paintWorker(
        p, r,
        {QStringLiteral("🧑‍⚕️"), {QStringLiteral("💉"), QStringLiteral("📋"), QString()}},
        QColor(190, 190, 190));
}

// --- Events --------------------------------------------------------------------

void paintChristmas(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // A three-stop night sky, with stars only in the upper half and the moon near the top left.
    fillVertical(p, r, {QColor(10, 20, 55), QColor(35, 55, 110), QColor(80, 100, 150)});
    paintStars(p, dice, QRectF(0, 0, W, H * 0.5), 160);
    paintMoon(p, QPointF(W * 0.14, H * 0.14), H * 0.05);
    paintForest(p, dice, -20, W + 20, H * 0.58, H * 0.18, QColor(20, 45, 40),
                QColor(235, 240, 250));
    // The snowfield is drawn after the forest, so it covers whatever of the forest reaches below
    // 0.57 of the height.
    fillVertical(p, QRectF(0, H * 0.57, W, H * 0.43),
                 {QColor(205, 215, 240), QColor(240, 245, 255)});
    paintHouse(p, QRectF(W * 0.08, H * 0.42, W * 0.4, H * 0.26), QColor(150, 40, 32),
               Roof{QColor(60, 50, 50), true}, true);
    // The smoke starts at 0.36 of the width and 0.3 of the height and is painted after the house.
    paintSmoke(p, dice, QPointF(W * 0.36, H * 0.3), H * 0.25, QColor(200, 205, 225, 120));
    // Candle-light on the snow under the windows.
    p.save();
    p.setPen(Qt::NoPen);
    // The candle glow is a flat ellipse, 0.25 of the width to each side and 0.08 of the height
    // tall, under the house. It fades from alpha 110 at its centre to nothing at the edge.
    QRadialGradient warm(QPointF(W * 0.28, H * 0.72), W * 0.25);
    warm.setColorAt(0, QColor(255, 200, 120, 110));
    warm.setColorAt(1, QColor(255, 200, 120, 0));
    p.setBrush(warm);
    p.drawEllipse(QPointF(W * 0.28, H * 0.72), W * 0.25, H * 0.08);
    p.restore();
    // Tree, presents and Santa come after the glow so they stand on it. The snowfall goes last, so
    // flakes fall over everything.
    paintEmojiOnGround(p, QStringLiteral("🎄"), QRectF(W * 0.5, H * 0.2, W * 0.44, H * 0.7));
    paintEmojiOnGround(p, QStringLiteral("🎁"), QRectF(W * 0.46, H * 0.74, W * 0.14, H * 0.16));
    paintEmojiOnGround(p, QStringLiteral("🎁"), QRectF(W * 0.84, H * 0.76, W * 0.12, H * 0.14));
    paintEmojiOnGround(p, QStringLiteral("🎅"), QRectF(W * 0.1, H * 0.66, W * 0.2, H * 0.28));
    paintSnowfall(p, dice, r, 350);
}

void paintNewspaper(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The kitchen table.
    fillVertical(p, r, {QColor(150, 100, 60), QColor(110, 70, 40)});
    p.save();
    p.setPen(QPen(QColor(90, 55, 30, 120), 2));
    // Grain lines run every seventh of the height from y 20, each sloping 10 pixels down across
    // the width.
    for (double y = 20; y < H; y += H / 7) p.drawLine(QPointF(0, y), QPointF(W, y + 10));
    p.restore();
    p.save();
    // Everything up to the restore after the columns is drawn in coordinates turned 4 degrees
    // counter-clockwise about the point at 0.48 and 0.52 of the picture. The page and all its
    // contents therefore tilt together.
    p.translate(W * 0.48, H * 0.52);
    p.rotate(-4);
    const QRectF page(-W * 0.36, -H * 0.44, W * 0.72, H * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // A translucent black copy of the page, offset 10 right and 12 down, is drawn first as its
    // shadow.
    p.drawRect(page.translated(10, 12));
    p.setBrush(QColor(242, 238, 225));
    p.drawRect(page);
    paintSpeckles(p, dice, page, 300, QColor(170, 160, 140, 60), 1.5);
    // The masthead and headline hand both wordings to words(), like the placards.
    paintText(p, QRectF(page.left(), page.top() + H * 0.02, page.width(), H * 0.09),
              words("MAASEUDUN SANOMAT", "THE COUNTRY NEWS"), H * 0.065, QColor(30, 30, 30), true,
              true);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    // Two rules under the masthead, 0.015 of the height apart.
    p.drawLine(QPointF(page.left() + 20, page.top() + H * 0.12),
               QPointF(page.right() - 20, page.top() + H * 0.12));
    p.drawLine(QPointF(page.left() + 20, page.top() + H * 0.135),
               QPointF(page.right() - 20, page.top() + H * 0.135));
    paintText(p, QRectF(page.left() + 20, page.top() + H * 0.15, page.width() - 40, H * 0.1),
              words("KURSSIT ROMAHTIVAT!", "PRICES CRASH!"), H * 0.07, QColor(170, 20, 20), false,
              true);
    // A chart of a falling price in the picture box.
    const QRectF chart(page.left() + 24, page.top() + H * 0.28, page.width() * 0.5, H * 0.32);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(255, 255, 250));
    p.drawRect(chart);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // Four grey lines split the chart into five bands.
    for (int i = 1; i < 5; ++i) {
        const double y = chart.top() + chart.height() * i / 5;
        p.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    }
    // Screen y grows downward, so ys rising from 0.2 to 0.9 draws a falling price. The line starts
    // at 0.3 and runs through seven more points across the chart.
    QPainterPath fall(QPointF(chart.left() + 8, chart.top() + chart.height() * 0.3));
    const double xs[] = {0.15, 0.3, 0.45, 0.6, 0.7, 0.8, 0.95};
    const double ys[] = {0.2, 0.28, 0.18, 0.3, 0.55, 0.75, 0.9};
    for (int i = 0; i < 7; ++i)
        fall.lineTo(chart.left() + chart.width() * xs[i], chart.top() + chart.height() * ys[i]);
    p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fall);
    // Columns of print.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    // Fills a column with 5-pixel bars every 14 pixels. When dice.chance(0.15) comes up, a bar
    // ends 20 to 60 pixels short, like the last line of a paragraph.
    auto column = [&](double x0, double x1, double y0, double y1) {
        for (double y = y0; y < y1; y += 14) {
            const double end = x1 - (dice.chance(0.15) ? dice.between(20, 60) : 0);
            p.drawRect(QRectF(x0, y, end - x0, 5));
        }
    };
    column(chart.right() + 18, page.right() - 24, chart.top(), chart.bottom());
    // The three columns below the chart share the page's width less a 24-pixel margin on each side
    // and two 18-pixel gaps. At 1024 wide the page is 737.28 across, so each column is (737.28 −
    // 84) / 3, about 217.8.
    const double colW = (page.width() - 48 - 36) / 3;
    for (int c = 0; c < 3; ++c) {
        const double x0 = page.left() + 24 + c * (colW + 18);
        column(x0, x0 + colW, chart.bottom() + 20, page.bottom() - 20);
    }
    // Restoring undoes the turn, so the coffee and the chart emoji lie upright on the table.
    p.restore();
    paintEmoji(p, QStringLiteral("☕"), QRectF(W * 0.84, H * 0.72, W * 0.14, H * 0.2));
    paintEmoji(p, QStringLiteral("📉"), QRectF(W * 0.01, H * 0.8, W * 0.12, H * 0.16));
}

void paintSpoiled(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(140, 140, 110), QColor(100, 105, 80)});
    paintSpeckles(p, dice, r, 500, QColor(70, 80, 50, 90), 7);
    const QRectF shelf(W * 0.05, H * 0.1, W * 0.9, H * 0.76);
    // With rows 2, paintShelf puts boards at the top, middle and bottom of the shelf, one row of
    // goods on each lower board.
    paintShelf(p, shelf, QColor(130, 95, 60), 2);
    const QString goods[] = {QStringLiteral("🥛"), QStringLiteral("🧀"),
                             QStringLiteral("🍞"),    QStringLiteral("🥚"),
                             QStringLiteral("🥩"), QStringLiteral("🥬")};
    for (int i = 0; i < 6; ++i) {
        // The goods fill a 2-by-3 grid: i / 3 is the row and i % 3 the column. For example, i 4
        // sits in row 1, column 1, its box starting 0.37 across and 0.6 down the shelf.
        const int row = i / 3, col = i % 3;
        const QRectF spot(shelf.left() + shelf.width() * (0.05 + col * 0.32),
                          shelf.top() + shelf.height() * (0.1 + row * 0.5), shelf.width() * 0.22,
                          shelf.height() * 0.38);
        paintEmoji(p, goods[i], spot);
        // Mould over the food.
        p.save();
        p.setPen(Qt::NoPen);
        // Fourteen mould spots per item, each of radius 4 to 12. They fall in the middle half of
        // the box's width and from 0.4 of its height down to 8 pixels above its bottom.
        for (int k = 0; k < 14; ++k) {
            p.setBrush(QColor(90, 140, 60, static_cast<int>(dice.between(120, 200))));
            const double rad = dice.between(4, 12);
            p.drawEllipse(
                QPointF(dice.between(spot.left() + spot.width() * 0.25,
                                     spot.right() - spot.width() * 0.25),
                        dice.between(spot.top() + spot.height() * 0.4, spot.bottom() - 8)),
                rad, rad);
        }
        // Stink rising in wavy lines.
        p.setPen(QPen(QColor(120, 170, 60, 200), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Three wavy lines, at the item's centre and 0.2 of its width to either side, rise from
        // 0.35 of the box's height to just above its top.
        for (int k = -1; k <= 1; ++k) {
            const double x = spot.center().x() + k * spot.width() * 0.2;
            QPainterPath wave(QPointF(x, spot.top() + spot.height() * 0.35));
            wave.cubicTo(QPointF(x - 12, spot.top() + spot.height() * 0.2),
                         QPointF(x + 12, spot.top() + spot.height() * 0.1),
                         QPointF(x, spot.top() - spot.height() * 0.02));
            p.drawPath(wave);
        }
        p.restore();
    }
    // Six flies are scattered anywhere in the picture, each with dice.chance(0.5) as paintEmoji's
    // last argument.
    for (int i = 0; i < 6; ++i) {
        paintEmoji(
            p, QStringLiteral("🪰"),
            QRectF(W * dice.between(0.05, 0.9), H * dice.between(0.05, 0.8), W * 0.05, H * 0.06),
            dice.chance(0.5));
    }
    paintEmoji(p, QStringLiteral("🤢"), QRectF(W * 0.74, H * 0.68, W * 0.22, H * 0.3));
    paintVignette(p, r, 0.5);
}

void paintRelatives(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.5, QColor(105, 165, 60));
    const double W = r.width(), H = r.height();
    paintHouse(p, QRectF(W * 0.05, H * 0.3, W * 0.5, H * 0.34), QColor(205, 165, 75),
               Roof{QColor(95, 45, 40)});
    paintFlowers(p, dice, QRectF(0, H * 0.66, W, H * 0.3), 80,
                 {QColor(255, 255, 255), QColor(250, 220, 60), QColor(220, 80, 120)});
    // The two people, the present and the basket are painted after the house and flowers, so they
    // stand in front of both.
    paintEmojiOnGround(p, QStringLiteral("👵"), QRectF(W * 0.42, H * 0.42, W * 0.26, H * 0.45));
    paintEmojiOnGround(p, QStringLiteral("👴"), QRectF(W * 0.66, H * 0.4, W * 0.26, H * 0.47));
    paintEmojiOnGround(p, QStringLiteral("🎁"), QRectF(W * 0.5, H * 0.78, W * 0.14, H * 0.18));
    paintEmojiOnGround(p, QStringLiteral("🧺"), QRectF(W * 0.72, H * 0.8, W * 0.16, H * 0.17));
}

void paintThieves(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // A two-stop night sky, with stars only in its upper 45%.
    fillVertical(p, r, {QColor(8, 12, 35), QColor(25, 35, 70)});
    paintStars(p, dice, QRectF(0, 0, W, H * 0.45), 120);
    paintMoon(p, QPointF(W * 0.85, H * 0.13), H * 0.05);
    paintForest(p, dice, -20, W + 20, H * 0.6, H * 0.16, QColor(10, 20, 25));
    fillVertical(p, QRectF(0, H * 0.59, W, H * 0.41), {QColor(25, 40, 35), QColor(15, 25, 20)});
    paintBarn(p, QRectF(W * 0.08, H * 0.38, W * 0.48, H * 0.3), QColor(70, 25, 30),
              Roof{QColor(25, 25, 35)});
    // A torch beam sweeping the yard.
    p.save();
    p.setPen(Qt::NoPen);
    // The beam is a triangle from the torch at 0.66, 0.62 to two points on the ground. Its
    // gradient fades from alpha 170 at the torch to 20 near the far end.
    QPolygonF beam;
    beam << QPointF(W * 0.66, H * 0.62) << QPointF(W * 0.25, H * 0.86)
         << QPointF(W * 0.4, H * 0.98);
    QLinearGradient light(QPointF(W * 0.66, H * 0.62), QPointF(W * 0.3, H * 0.92));
    light.setColorAt(0, QColor(255, 245, 190, 170));
    light.setColorAt(1, QColor(255, 245, 190, 20));
    p.setBrush(light);
    p.drawPolygon(beam);
    p.restore();
    paintEmojiOnGround(p, QStringLiteral("🥷"), QRectF(W * 0.56, H * 0.36, W * 0.3, H * 0.56),
                       true);
    paintEmojiOnGround(p, QStringLiteral("💰"), QRectF(W * 0.82, H * 0.7, W * 0.14, H * 0.2));
    // The torch emoji spans 0.6 to 0.69 across and 0.56 to 0.66 down, covering the beam's apex so
    // the light seems to come from it.
    paintEmoji(p, QStringLiteral("🔦"), QRectF(W * 0.6, H * 0.56, W * 0.09, H * 0.1), true);
    paintVignette(p, r, 0.5);
}

void paintFire(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // A three-stop sky, from near black at the top to orange at the bottom, where the fire burns.
    fillVertical(p, r, {QColor(20, 15, 30), QColor(90, 35, 30), QColor(200, 90, 40)});
    // Smoke billowing over the roof.
    for (int i = 0; i < 10; ++i) {
        // Ten smoke plumes start every 0.05 of the width from 0.2 to 0.65, all at 0.35 of the
        // height.
        paintSmoke(p, dice, QPointF(W * (0.2 + i * 0.05), H * 0.35), H * 0.45,
                   QColor(40, 35, 40, 180));
    }
    fillVertical(p, QRectF(0, H * 0.66, W, H * 0.34), {QColor(60, 40, 30), QColor(30, 25, 20)});
    // The glow of the fire on the ground.
    p.save();
    p.setPen(Qt::NoPen);
    // The glow is centred at 0.4, 0.72 with a radius of half the width, but it is only filled
    // inside the rectangle from 0.6 of the height down.
    QRadialGradient glow(QPointF(W * 0.4, H * 0.72), W * 0.5);
    glow.setColorAt(0, QColor(255, 140, 40, 140));
    glow.setColorAt(1, QColor(255, 140, 40, 0));
    p.setBrush(glow);
    p.drawRect(QRectF(0, H * 0.6, W, H * 0.4));
    p.restore();
    paintBarn(p, QRectF(W * 0.12, H * 0.42, W * 0.56, H * 0.28), QColor(120, 35, 28),
              Roof{QColor(35, 30, 30)});
    // The roof fire uses a gable of 0.17 of the height. The two small fires have no gable and burn
    // near the barn's two ends.
    paintFlames(p, dice, QRectF(W * 0.06, H * 0.04, W * 0.68, H * 0.42), 10, H * 0.17);
    paintFlames(p, dice, QRectF(W * 0.1, H * 0.5, W * 0.16, H * 0.22), 3);
    paintFlames(p, dice, QRectF(W * 0.54, H * 0.48, W * 0.16, H * 0.24), 3);
    // Sparks.
    p.save();
    p.setPen(Qt::NoPen);
    // 120 sparks of radius 1 to 3.5, in yellow-orange with varied alpha, fall within 0.05 to 0.8
    // of the width and the upper half of the height.
    for (int i = 0; i < 120; ++i) {
        p.setBrush(QColor(255, static_cast<int>(dice.between(150, 240)), 80,
                          static_cast<int>(dice.between(120, 255))));
        const double s = dice.between(1, 3.5);
        p.drawEllipse(QPointF(dice.between(W * 0.05, W * 0.8), dice.between(0, H * 0.5)), s, s);
    }
    p.restore();
    // The fire engine and firefighter come after the flames and sparks, so they stand in front,
    // and the vignette darkens the edges last.
    paintEmojiOnGround(p, QStringLiteral("🚒"), QRectF(W * 0.62, H * 0.62, W * 0.36, H * 0.32),
                       true);
    paintEmojiOnGround(p, QStringLiteral("🧑‍🚒"),
                       QRectF(W * 0.44, H * 0.7, W * 0.18, H * 0.26));
    paintVignette(p, r, 0.4);
}

void paintActivists(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.48, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    paintBarn(p, QRectF(W * 0.04, H * 0.3, W * 0.34, H * 0.2), QColor(150, 40, 32),
              Roof{QColor(50, 50, 55)});
    // The broken fence of the run.
    paintFence(p, W * 0.0, W * 0.3, H * 0.62, H * 0.08, QColor(140, 105, 75));
    // The two fence runs leave a gap from 0.3 to 0.46 of the width, where two broken rails are
    // drawn askew.
    paintFence(p, W * 0.46, W * 1.0, H * 0.62, H * 0.08, QColor(140, 105, 75));
    p.save();
    p.setPen(QPen(QColor(120, 90, 65), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(W * 0.31, H * 0.6), QPointF(W * 0.4, H * 0.66));
    p.drawLine(QPointF(W * 0.33, H * 0.64), QPointF(W * 0.44, H * 0.62));
    p.restore();
    // The placards are turned −6 and 7 degrees, so they lean opposite ways.
    paintPlacard(p, QRectF(W * 0.5, H * 0.1, W * 0.26, H * 0.17),
                 words("VAPAUS ELÄIMILLE!", "FREE THE ANIMALS!"), -6);
    paintPlacard(p, QRectF(W * 0.74, H * 0.16, W * 0.22, H * 0.15),
                 words("KETUT LUONTOON!", "FREE THE FOXES!"), 7);
    paintEmojiOnGround(p, QStringLiteral("🧑"), QRectF(W * 0.5, H * 0.36, W * 0.22, H * 0.3));
    paintEmojiOnGround(p, QStringLiteral("👩"), QRectF(W * 0.74, H * 0.38, W * 0.2, H * 0.28));
    paintEmojiOnGround(p, QStringLiteral("📢"), QRectF(W * 0.42, H * 0.42, W * 0.1, H * 0.12), true);
    // The freed animals run off.
    paintEmojiOnGround(p, QStringLiteral("🦊"), QRectF(W * 0.12, H * 0.7, W * 0.2, H * 0.24),
                       true);
    paintEmojiOnGround(p, QStringLiteral("🐓"), QRectF(W * 0.36, H * 0.72, W * 0.16, H * 0.22));
    paintEmojiOnGround(p, QStringLiteral("🐔"), QRectF(W * 0.6, H * 0.76, W * 0.12, H * 0.16));
    paintEmojiOnGround(p, QStringLiteral("🦊"), QRectF(W * 0.78, H * 0.72, W * 0.16, H * 0.2));
}

void paintCourt(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // Panelled wall.
    fillVertical(p, r, {QColor(110, 65, 40), QColor(80, 45, 28)});
    p.save();
    p.setPen(QPen(QColor(60, 35, 20), 3));
    p.setBrush(QColor(125, 75, 45));
    // Panels 0.13 wide start every 0.16 of the width from 0.02, giving x 0.02 to 0.98: seven
    // panels, the last running off the right edge.
    for (double x = W * 0.02; x < W; x += W * 0.16) {
        p.drawRect(QRectF(x, H * 0.08, W * 0.13, H * 0.4));
    }
    p.restore();
    // The emblem of justice above the bench.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 175, 80));
    // A brown disc of radius 0.125 of the height on a gold one of 0.14 leaves a thin gold ring
    // behind the scales.
    p.drawEllipse(QPointF(W * 0.5, H * 0.2), H * 0.14, H * 0.14);
    p.setBrush(QColor(130, 80, 45));
    p.drawEllipse(QPointF(W * 0.5, H * 0.2), H * 0.125, H * 0.125);
    p.restore();
    paintEmoji(p, QStringLiteral("⚖️"), QRectF(W * 0.5 - H * 0.1, H * 0.1, H * 0.2, H * 0.18));
    paintEmoji(p, QStringLiteral("🧑‍⚖️"), QRectF(W * 0.28, H * 0.24, W * 0.44, H * 0.42));
    // The bench.
    const QRectF bench(W * 0.08, H * 0.58, W * 0.84, H * 0.42);
    // The bench top overhangs 10 pixels each side and is 0.04 of the height deep. The front below
    // it has three inset panels, each 60 pixels narrower than a third of the bench.
    fillVertical(p, QRectF(bench.left() - 10, bench.top(), bench.width() + 20, H * 0.04),
                 {QColor(150, 95, 55), QColor(110, 65, 35)});
    fillVertical(p, bench.adjusted(0, H * 0.04, 0, 0), {QColor(95, 55, 30), QColor(60, 35, 20)});
    p.save();
    p.setPen(QPen(QColor(140, 90, 55), 3));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(bench.left() + 30 + i * bench.width() / 3, bench.top() + H * 0.09,
                          bench.width() / 3 - 60, H * 0.25));
    }
    // The gavel on its block.
    p.translate(W * 0.72, H * 0.56);
    // The gavel is drawn in coordinates moved to 0.72, 0.56 and turned 20 degrees
    // counter-clockwise. This is still inside the save made for the panels, so the one restore
    // undoes both. The handle reaches from −8 out to 0.14 of the width, and the 40-by-52 head sits
    // across the origin.
    p.rotate(-20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 20));
    p.drawRoundedRect(QRectF(-8, -6, W * 0.14, 12), 5, 5);
    p.setBrush(QColor(100, 60, 30));
    p.drawRoundedRect(QRectF(-34, -26, 40, 52), 8, 8);
    p.restore();
    paintEmoji(p, QStringLiteral("📜"), QRectF(W * 0.16, H * 0.48, W * 0.14, H * 0.12));
    paintVignette(p, r, 0.4);
    (void)dice;
}

void paintLawyer(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    paintRoom(p, r, QColor(190, 175, 150), QColor(100, 70, 50), 0.7);
    // Bookcases of four rows stand on both sides. The lawyer is painted after them and covers
    // their inner edges.
    paintBooks(p, dice, QRectF(W * 0.04, H * 0.06, W * 0.34, H * 0.6), 4);
    paintBooks(p, dice, QRectF(W * 0.64, H * 0.06, W * 0.32, H * 0.6), 4);
    paintEmoji(p, QStringLiteral("🧑‍💼"), QRectF(W * 0.3, H * 0.16, W * 0.4, H * 0.5));
    // Desk.
    fillVertical(p, QRectF(0, H * 0.64, W, H * 0.05), {QColor(150, 95, 55), QColor(110, 65, 35)});
    fillVertical(p, QRectF(W * 0.02, H * 0.69, W * 0.96, H * 0.31),
                 {QColor(95, 55, 30), QColor(60, 35, 20)});
    paintEmoji(p, QStringLiteral("💼"), QRectF(W * 0.08, H * 0.5, W * 0.18, H * 0.15));
    paintEmoji(p, QStringLiteral("📄"), QRectF(W * 0.56, H * 0.54, W * 0.1, H * 0.11));
    paintEmoji(p, QStringLiteral("🖋️"), QRectF(W * 0.66, H * 0.54, W * 0.08, H * 0.1));
    paintEmoji(p, QStringLiteral("🧾"), QRectF(W * 0.78, H * 0.52, W * 0.1, H * 0.13));
    paintVignette(p, r, 0.35);
}

void paintDisease(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    paintRoom(p, r, QColor(120, 100, 80), QColor(140, 120, 80), 0.62);
    paintBoards(p, QRectF(0, 0, W, H * 0.62), QColor(110, 90, 70));
    // Straw on the floor of the barn.
    paintStraw(p, dice, QRectF(0, H * 0.64, W, H * 0.36), 300, 8, 24, QColor(210, 180, 100),
               QColor(170, 140, 70));
    paintEmojiOnGround(p, QStringLiteral("🐄"), QRectF(W * 0.08, H * 0.3, W * 0.5, H * 0.56));
    paintEmojiOnGround(p, QStringLiteral("🐖"), QRectF(W * 0.58, H * 0.56, W * 0.26, H * 0.3), true);
    paintEmoji(p, QStringLiteral("🤒"), QRectF(W * 0.72, H * 0.08, W * 0.22, H * 0.26));
    paintEmoji(p, QStringLiteral("🌡️"), QRectF(W * 0.6, H * 0.1, W * 0.08, H * 0.22));
    paintEmoji(p, QStringLiteral("💉"), QRectF(W * 0.84, H * 0.72, W * 0.12, H * 0.16));
    // Nine germs, each a square 5 to 9% of the width on a side, with top-left corners in the upper
    // half.
    for (int i = 0; i < 9; ++i) {
        const double s = dice.between(0.05, 0.09);
        paintEmoji(p, QStringLiteral("🦠"),
                   QRectF(W * dice.between(0.02, 0.9), H * dice.between(0.02, 0.5), W * s, W * s));
    }
    // A sickly green cast over the scene.
    p.fillRect(r, QColor(80, 140, 40, 45));
    // The vignette goes on after the green cast, so the edges darken over the tint.
    paintVignette(p, r, 0.5);
}

}  // namespace

void addPeopleAndEvents(std::vector<Picture>& list) {
    // Help pictures are 600 by 450 and event pictures 1024 by 768, both 4:3.
    const QSize person(600, 450);
    const QSize event(1024, 768);
    // Appends 24 pictures, 14 of the hired help and 10 events, each with its path under the
    // installation folder, its size and its painter. Every path begins with Kuvat/, which main
    // requires before it paints an English copy under Kuvat/en/. main also compares names
    // case-folded, so no two paths here may differ only in letter case.
    list.insert(list.end(), {
                                {"Kuvat/ihmiset/nahkuri.jpg", person, paintTanner},
                                {"Kuvat/ihmiset/puutarhuri.jpg", person, paintGardener},
                                {"Kuvat/ihmiset/ompelija.jpg", person, paintSeamstress},
                                {"Kuvat/ihmiset/leipuri.jpg", person, paintBaker},
                                {"Kuvat/ihmiset/mylläri.jpg", person, paintMiller},
                                {"Kuvat/ihmiset/teurastaja.jpg", person, paintButcher},
                                {"Kuvat/ihmiset/metsuri.jpg", person, paintLumberjack},
                                {"Kuvat/ihmiset/meijeri.jpg", person, paintDairyWorker},
                                {"Kuvat/ihmiset/koira.jpg", person, paintWatchdog},
                                {"Kuvat/ihmiset/siivooja.jpg", person, paintCleaner},
                                {"Kuvat/ihmiset/kirvesmies.jpg", person, paintCarpenter},
                                {"Kuvat/ihmiset/kirjanpitäjä.jpg", person, paintBookkeeper},
                                {"Kuvat/ihmiset/Tallimestari.jpg", person, paintStableMaster},
                                {"Kuvat/ihmiset/siementäjä.jpg", person, paintInseminator},
                                {"Kuvat/sattumat/joulu.jpg", event, paintChristmas},
                                {"Kuvat/sattumat/lehti.jpg", event, paintNewspaper},
                                {"Kuvat/sattumat/pilaantunut.jpg", event, paintSpoiled},
                                {"Kuvat/sattumat/suku.jpg", event, paintRelatives},
                                {"Kuvat/sattumat/varkaita.jpg", event, paintThieves},
                                {"Kuvat/sattumat/tulipalo.jpg", event, paintFire},
                                {"Kuvat/sattumat/aktivisti.jpg", event, paintActivists},
                                {"Kuvat/sattumat/tuomari.jpg", event, paintCourt},
                                {"Kuvat/sattumat/lakimies.jpg", event, paintLawyer},
                                {"Kuvat/sattumat/tauti.jpg", event, paintDisease},
                            });
}

}  // namespace artwork
