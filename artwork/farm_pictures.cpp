// The animals of the barn and the buildings the farm can build, each in a
// small scene of its own.
#include <cmath>

#include "artwork/pictures.h"

namespace artwork {

namespace {

// Draws a cream rounded board with a 2-pixel brown outline. It then writes the text in bold serif
// at 62% of the board's height. The save/restore puts the caller's pen and brush back before
// paintText runs, so the board colours do not carry over.
void paintSign(QPainter& p, const QRectF& box, const QString& text) {
    p.save();
    p.setPen(QPen(QColor(90, 60, 35), 2));
    p.setBrush(QColor(245, 235, 205));
    p.drawRoundedRect(box, 4, 4);
    p.restore();
    paintText(p, box, text, box.height() * 0.62, QColor(90, 40, 25), true, true);
}

// A plain workshop: boarded walls, a gable roof, windows, a door and a sign.
void paintWorkshop(QPainter& p, const QRectF& body, const QColor& wall, const QColor& roof,
                   const QString& sign) {
    // Drawing order sets what shows: wall boards, then the roof, then the trim and door over the
    // boards, then the windows, and the sign last so it covers the upper wall.
    paintBoards(p, body, wall);
    // The roof rises half the body height and overhangs by 5% of its width. Roof{roof} sets only
    // the colour and leaves snow false.
    paintGableRoof(p, body, body.height() * 0.5, body.width() * 0.05, Roof{roof});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 238, 230));
    // The trim is 2% of the body width. For a 372-pixel body (0.62 of 600) that is about 7.4
    // pixels.
    const double trim = body.width() * 0.02;
    p.drawRect(QRectF(body.left(), body.top(), trim, body.height()));
    p.drawRect(QRectF(body.right() - trim, body.top(), trim, body.height()));
    // The door is centred and 16% of the body wide, spanning 42% to 58% of the width. It starts
    // 42% down and reaches the bottom edge, since 0.42 + 0.58 = 1.
    const QRectF door(body.center().x() - body.width() * 0.08, body.top() + body.height() * 0.42,
                      body.width() * 0.16, body.height() * 0.58);
    // A white rectangle is grown by 0.6 trim on the left, top and right but not the bottom, so the
    // door still meets the ground. The brown door drawn next covers its middle, leaving a white
    // frame.
    p.drawRect(door.adjusted(-trim * 0.6, -trim * 0.6, trim * 0.6, 0));
    p.setBrush(QColor(95, 65, 40));
    p.drawRect(door);
    p.restore();
    // The two windows span 10–26% and 72–88% of the body width, which keeps them clear of the door
    // at 42–58%.
    for (double f : {0.1, 0.72}) {
        paintWindow(p,
                    QRectF(body.left() + body.width() * f, body.top() + body.height() * 0.45,
                           body.width() * 0.16, body.height() * 0.25),
                    false);
    }
    // An empty sign skips the board entirely; the feed plant's hall passes QString() for this.
    if (!sign.isEmpty()) {
        paintSign(p,
                  QRectF(body.center().x() - body.width() * 0.3, body.top() + body.height() * 0.08,
                         body.width() * 0.6, body.height() * 0.22),
                  sign);
    }
}

// --- Animals ----------------------------------------------------------------

void paintCow(QPainter& p, const QRectF& r, Dice& dice) {
    // Every position below is W or H times a fraction, measured from 0 rather than from r.left()
    // or r.top(). The scene therefore expects r to start at the origin.
    paintYard(p, r, dice, 0.48, QColor(100, 165, 55));
    const double W = r.width(), H = r.height();
    // The fence runs the full width at 62% of the height. It is drawn before the flowers and the
    // cow so both stand in front of it.
    paintFence(p, 0, W, H * 0.62, H * 0.1, QColor(140, 105, 75));
    // Forty white and yellow flowers are scattered over the lower 35% of the picture.
    paintFlowers(p, dice, QRectF(0, H * 0.65, W, H * 0.35), 40,
                 {QColor(255, 255, 255), QColor(250, 220, 60)});
    // The cow's box ends at 92% of the height, which puts the shadow and the feet well below the
    // fence line.
    paintEmojiOnGround(p, QStringLiteral("🐄"), QRectF(W * 0.12, H * 0.22, W * 0.76, H * 0.7));
}

// The small sheep is painted before the large one, so the large one stands in front. The small
// sheep's box ends at 65% of the height, higher up than the large one's at 92%, which puts it
// further back. It is mirrored so the two face different ways.
void paintSheep(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.45, QColor(115, 170, 70));
    const double W = r.width(), H = r.height();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 145));
    p.drawEllipse(QPointF(W * 0.85, H * 0.62), W * 0.09, H * 0.05);  // a grey rock
    p.restore();
    paintEmojiOnGround(p, QStringLiteral("🐑"), QRectF(W * 0.62, H * 0.4, W * 0.3, H * 0.25), true);
    paintEmojiOnGround(p, QStringLiteral("🐑"), QRectF(W * 0.1, H * 0.3, W * 0.65, H * 0.62));
}

// A fenced sty: a patch of mud, then the fence, then the pig in front of both.
void paintPig(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.45, QColor(120, 160, 60));
    const double W = r.width(), H = r.height();
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient is circular with radius W/2, but the ellipse is only 0.2 H tall. At 600×450 the
    // radius is 300 and the half-height is 90, so the top and bottom edges sit at gradient
    // position 0.3 and stay solid mud. Only the left and right ends fade to transparent.
    QRadialGradient mud(QPointF(W * 0.5, H * 0.82), W * 0.5);
    mud.setColorAt(0, QColor(110, 75, 45));
    mud.setColorAt(0.8, QColor(130, 95, 60));
    mud.setColorAt(1, QColor(130, 95, 60, 0));
    p.setBrush(mud);
    p.drawEllipse(QPointF(W * 0.5, H * 0.82), W * 0.5, H * 0.2);
    p.restore();
    paintFence(p, 0, W, H * 0.6, H * 0.12, QColor(150, 110, 75));
    paintEmojiOnGround(p, QStringLiteral("🐖"), QRectF(W * 0.12, H * 0.3, W * 0.76, H * 0.6));
}

// Scene order is yard, straw, rooster, chick, egg. Each later piece is drawn over the earlier
// ones.
void paintHen(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.45, QColor(120, 160, 60));
    const double W = r.width(), H = r.height();
    // Straw scattered over the yard.
    paintStraw(p, dice, QRectF(0, H * 0.55, W, H * 0.45), 260, 6, 18, QColor(220, 190, 100),
               QColor(190, 150, 70));
    // The rooster's box ends at 92% of the height. The chick and the egg end lower, at 88% and
    // 90%, placing them to the right and slightly forward.
    paintEmojiOnGround(p, QStringLiteral("🐓"), QRectF(W * 0.1, H * 0.2, W * 0.62, H * 0.72));
    paintEmojiOnGround(p, QStringLiteral("🐤"), QRectF(W * 0.7, H * 0.7, W * 0.14, H * 0.18), true);
    paintEmojiOnGround(p, QStringLiteral("🥚"), QRectF(W * 0.84, H * 0.78, W * 0.09, H * 0.12));
}

// This winter scene is built by hand instead of with paintYard: sky, snowy forest, snow ground,
// speckles, the fox, and snowfall last so flakes fall in front of the fox.
void paintFox(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(90, 130, 180), QColor(200, 215, 225)});
    // The forest runs from -20 to W+20 so trees are cut off at both edges instead of ending short
    // of them.
    paintForest(p, dice, -20, W + 20, H * 0.62, H * 0.5, QColor(35, 70, 45), QColor(240, 245, 250));
    // The snow starts at 60% of the height, two points above the forest base at 62%. This hides
    // the foot of the tree band under the ground.
    fillVertical(p, QRectF(0, H * 0.6, W, H * 0.4), {QColor(240, 244, 250), QColor(205, 215, 232)});
    // Two hundred soft blue-grey speckles, up to 2.5 pixels, give the snow some texture.
    paintSpeckles(p, dice, QRectF(0, H * 0.62, W, H * 0.38), 200, QColor(170, 185, 210, 150), 2.5);
    paintEmojiOnGround(p, QStringLiteral("🦊"), QRectF(W * 0.2, H * 0.25, W * 0.6, H * 0.65));
    paintSnowfall(p, dice, r, 120);
}

void paintHorse(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.45, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    // The white fence at 58% of the height sits behind the horse, whose box reaches 92%.
    paintFence(p, 0, W, H * 0.58, H * 0.12, QColor(240, 236, 228));
    paintEmojiOnGround(p, QStringLiteral("🐎"), QRectF(W * 0.08, H * 0.22, W * 0.84, H * 0.7));
}

// --- Buildings --------------------------------------------------------------

void paintBarnPicture(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.55, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    // The barn body spans 18–82% of the width and 42–84% of the height. The mirrored cow at the
    // right front overlaps its corner.
    paintBarn(p, QRectF(W * 0.18, H * 0.42, W * 0.64, H * 0.42), QColor(150, 40, 32),
              Roof{QColor(50, 50, 55)});
    paintEmojiOnGround(p, QStringLiteral("🐄"), QRectF(W * 0.72, H * 0.68, W * 0.26, H * 0.24),
                       true);
}

// The barn bottom (0.56 + 0.3), the first silo (0.2 + 0.66) and the second silo (0.28 + 0.58) all
// end at 86% of the height, so the buildings share one ground line.
void paintSiloPicture(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.6, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    paintBarn(p, QRectF(W * 0.05, H * 0.56, W * 0.4, H * 0.3), QColor(150, 40, 32),
              Roof{QColor(50, 50, 55)});
    paintSilo(p, QRectF(W * 0.5, H * 0.2, W * 0.16, H * 0.66), QColor(170, 170, 175));
    paintSilo(p, QRectF(W * 0.7, H * 0.28, W * 0.14, H * 0.58), QColor(150, 155, 160));
    paintEmojiOnGround(p, QStringLiteral("🌾"), QRectF(W * 0.84, H * 0.72, W * 0.14, H * 0.2));
}

void paintSawmill(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.5, QColor(115, 150, 60));
    const double W = r.width(), H = r.height();
    // An open shed on posts with the round saw inside.
    const QRectF shed(W * 0.08, H * 0.38, W * 0.55, H * 0.4);
    // The open shed is a dark back wall with three posts, each 2% of W wide.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 35));
    p.drawRect(shed);
    p.setBrush(QColor(120, 85, 55));
    // The posts stand at the left edge, the centre and the right edge minus the post width, so the
    // right post ends flush with the shed.
    for (double x : {shed.left(), shed.center().x() - W * 0.01, shed.right() - W * 0.02}) {
        p.drawRect(QRectF(x, shed.top(), W * 0.02, shed.height()));
    }
    p.restore();
    // The roof is painted after the posts so its eave covers their tops.
    paintGableRoof(p, shed, H * 0.14, W * 0.03, Roof{QColor(90, 90, 95)});
    const QPointF hub(shed.center().x() - W * 0.1, shed.bottom() - H * 0.16);
    p.save();
    p.setPen(Qt::NoPen);
    QPolygonF teeth;
    const double R = H * 0.11;
    // There are 48 points at 7.5° steps. Even points sit at 0.9 R and odd points at R, so the
    // outline forms 24 teeth.
    for (int i = 0; i < 48; ++i) {
        const double a = i * 3.14159265 * 2 / 48;
        const double rr = i % 2 ? R : R * 0.9;
        teeth << hub + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    // The steel gradient uses the blade's own centre and radius, so it runs from light at the hub
    // to grey at the tooth tips.
    QRadialGradient steel(hub, R);
    steel.setColorAt(0, QColor(235, 238, 240));
    steel.setColorAt(1, QColor(150, 155, 160));
    p.setBrush(steel);
    p.drawPolygon(teeth);
    p.setBrush(QColor(80, 80, 85));
    p.drawEllipse(hub, R * 0.15, R * 0.15);
    p.setBrush(QColor(150, 110, 70));
    // The saw table sits at hub.y + 0.35 R and spans 85% of the shed. It is drawn after the blade,
    // so the lower part of the blade seems to pass through it.
    p.drawRect(QRectF(shed.left() + W * 0.03, hub.y() + R * 0.35, shed.width() * 0.85, H * 0.04));
    p.restore();
    // A pile of logs seen end on.
    p.save();
    // The log radius is 4.5% of H, which is about 20 pixels at a height of 450.
    const double lr = H * 0.045;
    // Rows shrink from 4 logs to 1, making 10 in all. Each row moves right by one radius and up by
    // 1.75 radii, so every log rests between two below. At H = 450 the first row's centres sit at
    // y ≈ 375.75, with their bottoms at 0.88 H.
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            const QPointF c(W * 0.7 + lr * (2 * i + row) + lr, H * 0.88 - lr * (1.75 * row + 1));
            // The outline pen is set again for each log because the ring pen from the previous log
            // would otherwise still be active.
            p.setPen(QPen(QColor(95, 65, 40), 3));
            p.setBrush(QColor(215, 175, 120));
            p.drawEllipse(c, lr, lr);
            p.setPen(QPen(QColor(170, 125, 80), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, lr * 0.6, lr * 0.6);
            p.drawEllipse(c, lr * 0.25, lr * 0.25);
        }
    }
    p.restore();
    paintEmojiOnGround(p, QStringLiteral("🪵"), QRectF(W * 0.05, H * 0.78, W * 0.16, H * 0.18));
    paintEmojiOnGround(p, QStringLiteral("🪚"), QRectF(W * 0.45, H * 0.8, W * 0.16, H * 0.16));
}

// Soil, leaves and fruit are drawn first, then a translucent glass shape on top, so the plants
// show through the sheen.
void paintGreenhouse(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.5, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    const QRectF body(W * 0.12, H * 0.45, W * 0.76, H * 0.38);
    const double rise = H * 0.2;
    // Plants inside, seen through the glass.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 50));
    p.drawRect(body);
    // Ninety leaves are placed 8 pixels inside the sides, in the lower 70% of the body. Each leaf
    // gets a random green between the two shades.
    for (int i = 0; i < 90; ++i) {
        const QPointF c(dice.between(body.left() + 8, body.right() - 8),
                        dice.between(body.top() + body.height() * 0.3, body.bottom() - 6));
        p.setBrush(mix(QColor(50, 130, 50), QColor(120, 190, 70), dice.between(0, 1)));
        p.drawEllipse(c, W * 0.025, H * 0.04);
    }
    for (int i = 0; i < 30; ++i) {
        // i % 3 is non-zero for two of every three fruits: 20 red and 10 orange-yellow out of 30.
        p.setBrush(i % 3 ? QColor(220, 40, 30) : QColor(250, 180, 30));
        p.drawEllipse(QPointF(dice.between(body.left() + 10, body.right() - 10),
                              dice.between(body.top() + body.height() * 0.35, body.bottom() - 10)),
                      6, 6);
    }
    // The glass: a pale sheen with white glazing bars.
    QPolygonF house;
    // A pentagon outlines the glass: the body's sides and a gable peak `rise` above the top
    // centre.
    house << body.bottomLeft() << body.topLeft() << QPointF(body.center().x(), body.top() - rise)
          << body.topRight() << body.bottomRight();
    QLinearGradient sheen(body.topLeft(), body.bottomRight());
    // The alpha values 150, 60 and 120 keep the glass partly see-through, clearest in the middle.
    sheen.setColorAt(0, QColor(230, 245, 255, 150));
    sheen.setColorAt(0.5, QColor(200, 230, 250, 60));
    sheen.setColorAt(1, QColor(230, 245, 255, 120));
    p.setBrush(sheen);
    p.drawPolygon(house);
    // The same polygon is drawn again with no brush, adding the 4-pixel white frame.
    p.setPen(QPen(QColor(245, 245, 245), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(house);
    // Seven bars stand at eighths of the width. Each bar's top follows the roof slope: the full
    // rise at the centre and none at the edges. At i = 2 the bar is a quarter width from the
    // centre, so it gets half the rise.
    for (int i = 1; i < 8; ++i) {
        const double x = body.left() + body.width() * i / 8;
        const double top =
            body.top() - rise * (1 - std::abs(x - body.center().x()) / (body.width() / 2));
        p.drawLine(QPointF(x, body.bottom()), QPointF(x, top));
    }
    // Two horizontal bars run at the eaves and at mid-height of the walls.
    p.drawLine(QPointF(body.left(), body.top()), QPointF(body.right(), body.top()));
    p.drawLine(QPointF(body.left(), body.center().y()), QPointF(body.right(), body.center().y()));
    p.restore();
    paintEmojiOnGround(p, QStringLiteral("🍅"), QRectF(W * 0.78, H * 0.8, W * 0.12, H * 0.15));
    paintEmojiOnGround(p, QStringLiteral("🥕"), QRectF(W * 0.08, H * 0.8, W * 0.12, H * 0.15));
}

void paintDairy(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.55, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    // words() picks the Finnish or English sign text for the workshop's board.
    paintWorkshop(p, QRectF(W * 0.1, H * 0.4, W * 0.62, H * 0.42), QColor(235, 232, 222),
                  QColor(130, 50, 40), words("MEIJERI", "DAIRY"));
    // Milk churns by the door.
    p.save();
    p.setPen(Qt::NoPen);
    // Three churns stand 7% of W apart, starting at 74%. A light band across each churn's width
    // gives the metal a round look. A narrow neck sits 3% of H above each churn's top.
    for (int i = 0; i < 3; ++i) {
        const QRectF can(W * (0.74 + i * 0.07), H * 0.68, W * 0.055, H * 0.16);
        QLinearGradient g(can.topLeft(), can.topRight());
        g.setColorAt(0, QColor(150, 155, 160));
        g.setColorAt(0.4, QColor(235, 238, 240));
        g.setColorAt(1, QColor(120, 125, 130));
        p.setBrush(g);
        p.drawRoundedRect(can, 4, 4);
        p.drawRect(QRectF(can.left() + can.width() * 0.25, can.top() - H * 0.03, can.width() * 0.5,
                          H * 0.04));
    }
    p.restore();
    // The cheese is drawn after the workshop and the churns, so it overlaps the wall's right
    // corner in front of them.
    paintEmojiOnGround(p, QStringLiteral("🧀"), QRectF(W * 0.5, H * 0.64, W * 0.3, H * 0.33));
    paintEmojiOnGround(p, QStringLiteral("🥛"), QRectF(W * 0.8, H * 0.7, W * 0.16, H * 0.27));
}

void paintMill(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.62, QColor(150, 170, 70));
    const double W = r.width(), H = r.height();
    // The windmill stands at 90% of the height and is 85% of the height tall. The sails turn by a
    // fixed 20.
    paintWindmill(p, QPointF(W * 0.48, H * 0.9), H * 0.85, 20);
    paintEmojiOnGround(p, QStringLiteral("🌾"), QRectF(W * 0.78, H * 0.72, W * 0.16, H * 0.22));
}

void paintBakery(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.55, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    // The chimney and its smoke come before the workshop. The workshop's roof rises from 42% to
    // about 21% of the height, so it covers the chimney's foot at 36%, and only the top shows.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 45));
    p.drawRect(QRectF(W * 0.56, H * 0.16, W * 0.06, H * 0.2));
    p.restore();
    // The smoke starts at the chimney's top centre (0.59 W, 0.16 H).
    paintSmoke(p, dice, QPointF(W * 0.59, H * 0.16), H * 0.15, QColor(240, 240, 245, 170));
    paintWorkshop(p, QRectF(W * 0.12, H * 0.42, W * 0.64, H * 0.42), QColor(210, 175, 95),
                  QColor(100, 45, 40), words("LEIPOMO", "BAKERY"));
    paintEmojiOnGround(p, QStringLiteral("🍞"), QRectF(W * 0.6, H * 0.56, W * 0.36, H * 0.4));
    paintEmojiOnGround(p, QStringLiteral("🥐"), QRectF(W * 0.04, H * 0.74, W * 0.22, H * 0.23));
}

// Storehouse raised on stones: the stones, then the red boarded walls over their tops, then the
// roof and the door.
void paintStorehouse(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.55, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    const QRectF body(W * 0.15, H * 0.4, W * 0.55, H * 0.38);
    // The old storehouse stands on stones.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 140, 135));
    // Three 30-pixel stones are placed 6 pixels from the left, centred, and ending 6 pixels from
    // the right. They start 4 pixels above the wall bottom so the wall hides their tops. Their
    // sizes are fixed in pixels and do not scale with the picture.
    for (double x : {body.left() + 6, body.center().x() - 15, body.right() - 36}) {
        p.drawRoundedRect(QRectF(x, body.bottom() - 4, 30, H * 0.06), 8, 8);
    }
    p.restore();
    paintBoards(p, body, QColor(145, 45, 35));
    paintGableRoof(p, body, H * 0.18, W * 0.04, Roof{QColor(70, 65, 60)});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 40));
    // The door is 14% of W wide and runs from 20% down the wall to the ground.
    const QRectF door(body.center().x() - W * 0.07, body.top() + body.height() * 0.2, W * 0.14,
                      body.height() * 0.8);
    p.drawRect(door);
    p.setBrush(QColor(40, 40, 40));
    // The handle is 10 pixels in from the door's right edge, at mid-height.
    p.drawEllipse(QPointF(door.right() - 10, door.center().y()), 5, 5);
    p.restore();
    // The second box is drawn after the first and partly over it.
    paintEmojiOnGround(p, QStringLiteral("📦"), QRectF(W * 0.62, H * 0.64, W * 0.22, H * 0.3));
    paintEmojiOnGround(p, QStringLiteral("📦"), QRectF(W * 0.8, H * 0.66, W * 0.18, H * 0.28));
}

void paintSewingShop(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.55, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    paintWorkshop(p, QRectF(W * 0.1, H * 0.4, W * 0.62, H * 0.42), QColor(180, 200, 215),
                  QColor(80, 60, 60), words("OMPELIMO", "SEWING SHOP"));
    paintEmojiOnGround(p, QStringLiteral("🧶"), QRectF(W * 0.03, H * 0.72, W * 0.22, H * 0.25));
    paintEmojiOnGround(p, QStringLiteral("🧵"), QRectF(W * 0.8, H * 0.58, W * 0.17, H * 0.24));
    paintEmojiOnGround(p, QStringLiteral("👕"), QRectF(W * 0.56, H * 0.6, W * 0.3, H * 0.37));
}

void paintSlaughterhouse(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.55, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    paintWorkshop(p, QRectF(W * 0.1, H * 0.4, W * 0.62, H * 0.42), QColor(215, 215, 210),
                  QColor(60, 60, 65), words("TEURASTAMO", "SLAUGHTERHOUSE"));
    paintEmojiOnGround(p, QStringLiteral("🥩"), QRectF(W * 0.58, H * 0.58, W * 0.38, H * 0.38));
    paintEmojiOnGround(p, QStringLiteral("🌭"), QRectF(W * 0.03, H * 0.76, W * 0.26, H * 0.2));
}

void paintFeedPlant(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.6, QColor(120, 155, 60));
    const double W = r.width(), H = r.height();
    // Tall elevator tower with its chute, a silo and the mill hall.
    paintSilo(p, QRectF(W * 0.62, H * 0.3, W * 0.13, H * 0.52), QColor(165, 165, 170));
    // The boards and the roof use the same tall rectangle, 14% of W wide and 70% of H tall, to
    // form the elevator tower.
    paintBoards(p, QRectF(W * 0.4, H * 0.12, W * 0.14, H * 0.7), QColor(200, 200, 195));
    paintGableRoof(p, QRectF(W * 0.4, H * 0.12, W * 0.14, H * 0.7), H * 0.05, W * 0.01,
                   Roof{QColor(70, 70, 75)});
    p.save();
    // A thick rounded grey line runs from the tower's right edge (0.54 W) to the silo's top, which
    // spans 0.62–0.75 W.
    p.setPen(QPen(QColor(120, 120, 125), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(W * 0.54, H * 0.2), QPointF(W * 0.68, H * 0.28));
    p.restore();
    // The empty string leaves the hall without a sign board.
    paintWorkshop(p, QRectF(W * 0.06, H * 0.5, W * 0.36, H * 0.32), QColor(140, 160, 110),
                  QColor(70, 70, 75), QString());
    // Grain goes in, sacks of feed come out.
    paintEmojiOnGround(p, QStringLiteral("🌾"), QRectF(W * 0.02, H * 0.66, W * 0.22, H * 0.32));
    p.save();
    for (int i = 0; i < 3; ++i) {
        // Sacks stand at 60%, 73% and 86% of W. Each is 14% wide, so the last reaches the right
        // edge. (i == 1) is 1 only for the middle sack, raising it by 5% of H.
        const QRectF sack(W * (0.6 + i * 0.13), H * (0.66 - (i == 1) * 0.05), W * 0.14, H * 0.3);
        p.setPen(QPen(QColor(130, 100, 60), 3));
        p.setBrush(QColor(232, 212, 165));
        p.drawRoundedRect(sack, 14, 14);
        p.setPen(QPen(QColor(130, 100, 60), 4, Qt::SolidLine, Qt::RoundCap));
        // The tie across the neck sits 6 pixels below the sack's top.
        p.drawLine(QPointF(sack.left() + sack.width() * 0.3, sack.top() + 6),
                   QPointF(sack.right() - sack.width() * 0.3, sack.top() + 6));
        // The label fills the middle 40% band of the sack in bold sans, at a size of 24% of the
        // sack's width.
        paintText(p, sack.adjusted(0, sack.height() * 0.3, 0, -sack.height() * 0.3),
                  words("REHU", "FEED"), sack.width() * 0.24, QColor(60, 110, 40), false, true);
    }
    p.restore();
}

void paintStable(QPainter& p, const QRectF& r, Dice& dice) {
    paintYard(p, r, dice, 0.5, QColor(105, 160, 60));
    const double W = r.width(), H = r.height();
    // The stable spans 88% of the width. Its stall doors start at 6%, 30%, 54% and 78% of the body
    // and are each 14% wide.
    const QRectF body(W * 0.06, H * 0.42, W * 0.88, H * 0.34);
    paintBoards(p, body, QColor(150, 40, 32));
    paintGableRoof(p, body, H * 0.12, W * 0.03, Roof{QColor(50, 50, 55)});
    // Stall doors with their upper halves open.
    for (int i = 0; i < 4; ++i) {
        const QRectF door(body.left() + body.width() * (0.06 + i * 0.24),
                          body.top() + body.height() * 0.2, body.width() * 0.14,
                          body.height() * 0.8);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 20, 15));
        // The upper 45% of each stall is a dark opening.
        p.drawRect(QRectF(door.left(), door.top(), door.width(), door.height() * 0.45));
        // The lower leaf starts 45% down the door (centre minus 5%) and covers the remaining 55%.
        paintBoards(p,
                    QRectF(door.left(), door.center().y() - door.height() * 0.05, door.width(),
                           door.height() * 0.55),
                    QColor(120, 30, 25));
        p.setPen(QPen(QColor(240, 238, 230), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(door);
        p.restore();
        // Horses look out only from the two middle stalls. The one in the third stall is mirrored
        // so the two face opposite ways. They use paintEmoji, not paintEmojiOnGround, so no ground
        // shadow is cast inside the doorway.
        if (i == 1 || i == 2) {
            paintEmoji(p, QStringLiteral("🐴"),
                       QRectF(door.left(), door.top() - door.height() * 0.05, door.width(),
                              door.height() * 0.55),
                       i == 2);
        }
    }
    // The white fence at 92% of the height runs in front of the whole stable.
    paintFence(p, 0, W, H * 0.92, H * 0.1, QColor(240, 236, 228));
}

}  // namespace

// Appends eighteen entries, six animals then twelve buildings. Each one pairs a file path under
// Kuvat/, the shared size and the function that paints it.
void addFarmPictures(std::vector<Picture>& list) {
    // The scenes place most things by fractions of W and H, so this size sets their pixel scale.
    // Fixed-pixel details such as stones, fruit, handles and sack corners do not scale with it.
    const QSize size(600, 450);
    list.insert(list.end(), {
                                {"Kuvat/Eläimet/Lehmä.jpg", size, paintCow},
                                {"Kuvat/Eläimet/Lammas.jpg", size, paintSheep},
                                {"Kuvat/Eläimet/Sika.jpg", size, paintPig},
                                {"Kuvat/Eläimet/Kana.jpg", size, paintHen},
                                {"Kuvat/Eläimet/Kettu.jpg", size, paintFox},
                                {"Kuvat/Eläimet/Hevonen.jpg", size, paintHorse},
                                {"Kuvat/Rakennukset/Navetta.jpg", size, paintBarnPicture},
                                {"Kuvat/Rakennukset/Siilo.jpg", size, paintSiloPicture},
                                {"Kuvat/Rakennukset/Saha.jpg", size, paintSawmill},
                                {"Kuvat/Rakennukset/Kasvihuone.jpg", size, paintGreenhouse},
                                {"Kuvat/Rakennukset/Meijeri.jpg", size, paintDairy},
                                {"Kuvat/Rakennukset/Mylly.jpg", size, paintMill},
                                {"Kuvat/Rakennukset/Leipomo.jpg", size, paintBakery},
                                {"Kuvat/Rakennukset/Varasto.jpg", size, paintStorehouse},
                                {"Kuvat/Rakennukset/Ompelimo.jpg", size, paintSewingShop},
                                {"Kuvat/Rakennukset/Teurastamo.jpg", size, paintSlaughterhouse},
                                {"Kuvat/Rakennukset/Rehuntuotanto.jpg", size, paintFeedPlant},
                                {"Kuvat/Rakennukset/Hevostalli.jpg", size, paintStable},
                            });
}

}  // namespace artwork
