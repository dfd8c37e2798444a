// Backgrounds of the screens: the farm in the four seasons, meadows, fields,
// machines, the bank, the cottage of the start screen and the ending sunset.
#include <cmath>

#include "artwork/pictures.h"

namespace artwork {

namespace {

// Holds every colour, position and switch that paintFarmScene reads. The four season painters fill
// the first sixteen members by position, in declaration order from skyTop to birchLeaves. They
// then set the bools by name. Reordering or inserting a member therefore silently moves every
// colour in all four initializers.
struct Season {
    QColor skyTop, skyMiddle, skyLow;
    // paintFarmScene multiplies x by the width and y by the height. Summer's (0.86, 0.12) on a
    // 1920x1080 screen puts the sun at (1651.2, 129.6).
    QPointF sun;  // as fractions of the picture
    QColor sunCore, sunGlow;
    QColor cloud;
    // Number of clouds, handed to paintClouds unchanged: 5 in summer and autumn, 4 in winter, 7 in
    // spring.
    int clouds;
    // treeSnow goes to paintForest with the forest colour. Summer, spring and autumn leave it as a
    // default-constructed, invalid QColor; winter gives a near-white.
    QColor hills, forest, treeSnow;
    QColor groundFar, groundNear;
    QColor field, furrow;
    // Passed to all five paintBirch calls of the scene. Only winter's initializer leaves it as
    // QColor().
    QColor birchLeaves;  // invalid: bare branches
    // When set, snow goes onto the house, silo and barn roofs. Speckles replace the grass tufts,
    // and snowfall is painted over the whole scene.
    bool snow = false;
    // When set, the house is drawn lit and chimney smoke is added above it.
    bool lit = false;
    bool flowers = false;
    bool hayBales = false;
    bool snowPatches = false;
};

// The farm seen across its fields: forest on the horizon, the farmhouse, the
// red barn and the silo on a rise, birches framing the view.
void paintFarmScene(QPainter& p, const QRectF& r, Dice& dice, const Season& s) {
    // Every coordinate below is measured from (0, 0), not from r's corner. The scene fills r only
    // when r starts at the origin.
    const double W = r.width(), H = r.height();
    // The three sky colours are listed from the top down.
    fillVertical(p, r, {s.skyTop, s.skyMiddle, s.skyLow});
    // The clouds stay in a band from 6% to 31% of the height, which is 64.8 to 334.8 px on a
    // 1080-high screen.
    paintClouds(p, dice, QRectF(0, H * 0.06, W, H * 0.25), s.clouds, s.cloud);
    // The sun's size is H * 0.045, which is 48.6 px at 1080 high.
    paintSun(p, QPointF(W * s.sun.x(), H * s.sun.y()), H * 0.045, s.sunCore, s.sunGlow);
    // The farther ridge is drawn first and blended 30% toward skyLow so it fades into the haze.
    // The nearer ridge at 0.5 H is painted over it in the full hills colour.
    paintRidge(p, dice, r, H * 0.47, H * 0.03, 3, mix(s.hills, s.skyLow, 0.3));
    paintRidge(p, dice, r, H * 0.5, H * 0.02, 5, s.hills);
    // The forest runs 20 px past both edges so no tree line ends inside the picture.
    paintForest(p, dice, -20, W + 20, H * 0.54, H * 0.1, s.forest, s.treeSnow);

    // groundFar sits at 0.52 H and groundNear at the bottom edge, so the ground darkens or
    // lightens toward the viewer as each season chooses.
    QLinearGradient ground(0, H * 0.52, 0, H);
    ground.setColorAt(0, s.groundFar);
    ground.setColorAt(1, s.groundNear);
    // The ground ridge at 0.55 H is drawn after the forest, so it covers the feet of the trees.
    paintRidge(p, dice, r, H * 0.55, H * 0.012, 2, ground);
    // Only spring sets snowPatches.
    if (s.snowPatches) {  // the last snow lingers in the shade of the forest
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 248, 252, 230));
        // Twelve flat ellipses are centred between 0.555 H and 0.565 H, just below the ground line
        // at 0.55 H. Each is 1% to 3.5% of W wide as a radius (19.2 to 67.2 px at 1920) and H *
        // 0.005 (5.4 px) high.
        for (int i = 0; i < 12; ++i) {
            p.drawEllipse(QPointF(W * dice.between(0.0, 1.0), H * dice.between(0.555, 0.565)),
                          W * dice.between(0.01, 0.035), H * 0.005);
        }
        p.restore();
    }

    // The near field is a quadrilateral. It rises from the left edge at 0.6 H to (0.46 W, 0.565
    // H), drops to (0.62 W, 0.74 H), and returns to the left edge at 0.9 H. The x of -10 keeps its
    // left side outside the picture.
    QPolygonF field;
    field << QPointF(-10, H * 0.6) << QPointF(W * 0.46, H * 0.565) << QPointF(W * 0.62, H * 0.74)
          << QPointF(-10, H * 0.9);
    paintFurrows(p, field, QPointF(W * 0.1, H * 0.3), 90, s.field, s.furrow);
    // The far field lies right of the house, from 0.5 W to 10 px past the right edge, between
    // 0.565 H and 0.66 H.
    QPolygonF far;
    far << QPointF(W * 0.5, H * 0.565) << QPointF(W + 10, H * 0.57) << QPointF(W + 10, H * 0.66)
        << QPointF(W * 0.6, H * 0.64);
    // The far field uses the season's field colour 5% darker (darker(105)), so it reads as farther
    // away than the near field.
    paintFurrows(p, far, QPointF(W * 1.3, H * 0.45), 70, s.field.darker(105), s.furrow);

    // The farm on its rise.
    paintBirch(p, dice, QPointF(W * 0.445, H * 0.6), H * 0.2, s.birchLeaves);
    // The house rectangle is kept in a variable because the chimney smoke below is placed from it.
    const QRectF house(W * 0.47, H * 0.515, W * 0.11, H * 0.085);
    // Roof is built from the roof colour and the snow flag, so winter's roof differs only by
    // s.snow.
    paintHouse(p, house, QColor(200, 160, 70), Roof{QColor(90, 45, 40), s.snow}, s.lit);
    paintSilo(p, QRectF(W * 0.6, H * 0.44, W * 0.035, H * 0.17), QColor(150, 150, 150), s.snow);
    // The barn is painted after the silo, at 0.655 W to 0.835 W. The silo's right edge at 0.635 W
    // stays clear of it.
    paintBarn(p, QRectF(W * 0.655, H * 0.5, W * 0.18, H * 0.115), QColor(150, 40, 32),
              Roof{QColor(50, 50, 55), s.snow});
    // The smoke starts 71.5% across the house and half its height above its top. On 1920x1080 the
    // house is 902.4 px from the left and 211.2 px wide, giving x = 1053.4. Its top is at 556.2
    // and its height 91.8, giving y = 510.3. Moving the house rectangle moves the smoke with it.
    if (s.lit) {
        paintSmoke(
            p, dice,
            QPointF(house.left() + house.width() * 0.715, house.top() - house.height() * 0.5),
            H * 0.2, QColor(235, 235, 240, 150));
    }
    // The fence runs from 0.45 W to 0.86 W at 0.64 H, in front of the farm buildings and behind
    // the foreground.
    paintFence(p, W * 0.45, W * 0.86, H * 0.64, H * 0.025, QColor(120, 95, 70));

    // Only autumn sets hayBales. Six bales step 0.085 W from 0.12 W to 0.545 W, alternating
    // between 0.69 H and 0.72 H. Their size grows from 0.025 H to 0.035 H, which is 27 to 37.8 px
    // at 1080.
    if (s.hayBales) {
        for (int i = 0; i < 6; ++i) {
            paintHayBale(p, QPointF(W * (0.12 + i * 0.085), H * (0.69 + (i % 2) * 0.03)),
                         H * (0.025 + i * 0.002), QColor(215, 180, 95));
        }
    }
    // Summer and spring scatter 160 flowers in the lower-right box from 0.55 W and 0.72 H to the
    // picture's edges.
    if (s.flowers) {
        paintFlowers(p, dice, QRectF(W * 0.55, H * 0.72, W * 0.45, H * 0.28), 160,
                     {QColor(250, 250, 250), QColor(250, 220, 60), QColor(200, 90, 200),
                      QColor(90, 120, 230)});
    }
    // Grass tufts only appear without snow. With snow, 400 pale blue speckles in the lower 30%
    // give the snow surface some texture instead.
    if (!s.snow) {
        paintGrassTufts(p, dice, QRectF(0, H * 0.86, W, H * 0.14), 220, s.groundNear.lighter(115));
    } else {
        paintSpeckles(p, dice, QRectF(0, H * 0.7, W, H * 0.3), 400, QColor(190, 205, 230, 120), 3);
    }
    // Three foreground birches have their bases 3% to 6% of H below the bottom edge, so the trunks
    // leave the frame. They are painted after everything on the ground so they frame the view.
    paintBirch(p, dice, QPointF(W * 0.06, H * 1.03), H * 0.78, s.birchLeaves);
    paintBirch(p, dice, QPointF(W * 0.12, H * 1.06), H * 0.6, s.birchLeaves);
    paintBirch(p, dice, QPointF(W * 0.95, H * 1.04), H * 0.7, s.birchLeaves);
    // Snowfall comes after the birches so flakes also cross the trees. It comes before the
    // vignette, so the vignette darkens the flakes too.
    if (s.snow) paintSnowfall(p, dice, r, 900);
    // The vignette is painted last so it shades every layer above.
    paintVignette(p, r, 0.3);
}

// The initializer fills the sixteen Season members in order; the comment on Season explains why
// the order matters. Flowers are the only extra.
void paintSummer(QPainter& p, const QRectF& r, Dice& dice) {
    Season s{QColor(40, 110, 200),
             QColor(120, 180, 235),
             QColor(225, 240, 250),
             QPointF(0.86, 0.12),
             QColor(255, 240, 150),
             QColor(255, 250, 210),
             QColor(255, 255, 255, 235),
             5,
             QColor(105, 140, 165),
             QColor(40, 85, 45),
             QColor(),
             QColor(110, 170, 60),
             QColor(60, 125, 35),
             QColor(225, 190, 80),
             QColor(200, 160, 55),
             QColor(75, 150, 50)};
    s.flowers = true;
    paintFarmScene(p, r, dice, s);
}

// Winter's last positional value is QColor(), so its birches stay bare. Its sun sits low at (0.2,
// 0.46), and it is the only season with snow and lit windows.
void paintWinter(QPainter& p, const QRectF& r, Dice& dice) {
    Season s{QColor(60, 85, 135),        QColor(170, 170, 200),
             QColor(250, 200, 170),      QPointF(0.2, 0.46),
             QColor(255, 190, 120),      QColor(255, 180, 140),
             QColor(240, 230, 240, 140), 4,
             QColor(160, 170, 195),      QColor(35, 60, 55),
             QColor(245, 250, 255),      QColor(235, 240, 250),
             QColor(250, 252, 255),      QColor(238, 243, 250),
             QColor(215, 225, 240),      QColor()};
    s.snow = true;
    s.lit = true;
    paintFarmScene(p, r, dice, s);
}

// Spring turns on both flowers and the last snow patches under the forest.
void paintSpring(QPainter& p, const QRectF& r, Dice& dice) {
    Season s{QColor(70, 135, 215),
             QColor(150, 200, 240),
             QColor(230, 242, 248),
             QPointF(0.68, 0.18),
             QColor(255, 245, 170),
             QColor(255, 250, 220),
             QColor(255, 255, 255, 220),
             7,
             QColor(125, 160, 175),
             QColor(45, 90, 55),
             QColor(),
             QColor(150, 195, 90),
             QColor(110, 175, 60),
             QColor(125, 90, 55),
             QColor(90, 60, 35),
             QColor(150, 210, 90)};
    s.flowers = true;
    s.snowPatches = true;
    paintFarmScene(p, r, dice, s);
}

// Autumn adds the row of hay bales and no other extra.
void paintAutumn(QPainter& p, const QRectF& r, Dice& dice) {
    Season s{QColor(70, 95, 140),
             QColor(210, 170, 130),
             QColor(250, 210, 140),
             QPointF(0.75, 0.36),
             QColor(255, 190, 90),
             QColor(255, 170, 90),
             QColor(250, 225, 210, 200),
             5,
             QColor(120, 115, 125),
             QColor(40, 70, 45),
             QColor(),
             QColor(165, 150, 70),
             QColor(120, 100, 45),
             QColor(220, 190, 120),
             QColor(180, 150, 85),
             QColor(225, 150, 30)};
    s.hayBales = true;
    paintFarmScene(p, r, dice, s);
}

// Hay dried the old way: a pole with the hay heaped round it.
void paintHayStook(QPainter& p, Dice& dice, QPointF base, double height) {
    // save and restore keep the pen, brush and the clip set further down from reaching the
    // caller's painter.
    p.save();
    // The stook's width is 0.42 of its height, so a stook 100 px high is 42 px wide at the ground.
    const double w = height * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is shifted right by 0.3 of the width and is only 0.05 of the height tall, so it
    // lies flat on the ground.
    p.drawEllipse(base + QPointF(w * 0.3, 0), w * 0.7, height * 0.05);
    p.setBrush(QColor(95, 70, 45));
    // The pole runs from 0.93 to 1.08 heights above the base. It is drawn before the hay, whose
    // top is at 0.95, so only its tip shows above the heap.
    p.drawRect(
        QRectF(base.x() - height * 0.012, base.y() - height * 1.08, height * 0.024, height * 0.15));
    // The outline is two mirrored cubic curves. They run from the left foot up to the apex at 0.95
    // height and down to the right foot. Control points at 0.62 of the width bulge the sides
    // beyond the base.
    QPainterPath hay(QPointF(base.x() - w / 2, base.y()));
    hay.cubicTo(QPointF(base.x() - w * 0.62, base.y() - height * 0.5),
                QPointF(base.x() - w * 0.2, base.y() - height * 0.95),
                QPointF(base.x(), base.y() - height * 0.95));
    hay.cubicTo(QPointF(base.x() + w * 0.2, base.y() - height * 0.95),
                QPointF(base.x() + w * 0.62, base.y() - height * 0.5),
                QPointF(base.x() + w / 2, base.y()));
    hay.closeSubpath();
    // The gradient runs left to right, from light straw to dark, so the heap looks lit from the
    // left.
    QLinearGradient g(base.x() - w / 2, 0, base.x() + w / 2, 0);
    g.setColorAt(0, QColor(215, 195, 115));
    g.setColorAt(0.45, QColor(190, 170, 90));
    g.setColorAt(1, QColor(125, 110, 55));
    p.setBrush(g);
    p.drawPath(hay);
    // Clipping to the heap keeps the straw lines inside its outline. Lines that start near the
    // base would otherwise hang 0.12 height below it.
    p.setClipPath(hay);
    // The line width follows the stook's size but never drops below 0.8 px, so small distant
    // stooks still show straws.
    p.setPen(QPen(QColor(110, 95, 45, 120), std::max(0.8, height * 0.008)));
    for (int k = 0; k < 40; ++k) {
        const double x = base.x() + dice.between(-0.5, 0.5) * w;
        const double y = base.y() - dice.between(0, 1) * height;
        p.drawLine(QPointF(x, y), QPointF(x + dice.between(-0.1, 0.1) * w, y + height * 0.12));
    }
    p.restore();
}

// Tall grass and drying hay at the edge of the forest.
void paintHayMeadow(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // Unlike the farm scenes, the sun here is on the left at 0.12 W. The clouds keep to the right
    // three quarters of the width, from 0.25 W onward.
    fillVertical(p, r, {QColor(55, 125, 210), QColor(140, 195, 240), QColor(230, 242, 250)});
    paintClouds(p, dice, QRectF(W * 0.25, H * 0.08, W * 0.75, H * 0.2), 4,
                QColor(255, 255, 255, 230));
    paintSun(p, QPointF(W * 0.12, H * 0.13), H * 0.04, QColor(255, 240, 150),
             QColor(255, 250, 220));
    paintRidge(p, dice, r, H * 0.44, H * 0.03, 3, QColor(110, 145, 170));
    paintForest(p, dice, -20, W + 20, H * 0.5, H * 0.13, QColor(40, 85, 45));
    QLinearGradient meadow(0, H * 0.48, 0, H);
    meadow.setColorAt(0, QColor(150, 175, 70));
    meadow.setColorAt(1, QColor(85, 130, 40));
    // The meadow ridge at 0.51 H is drawn after the forest at 0.5 H, so it covers the trees' feet.
    paintRidge(p, dice, r, H * 0.51, H * 0.01, 2, meadow);
    // Seven hundred tufts and 220 flowers fill the lower 40% of the picture, below 0.6 H.
    paintGrassTufts(p, dice, QRectF(0, H * 0.6, W, H * 0.4), 700, QColor(120, 160, 50));
    paintFlowers(
        p, dice, QRectF(0, H * 0.6, W, H * 0.4), 220,
        {QColor(250, 250, 250), QColor(250, 220, 60), QColor(180, 80, 200), QColor(230, 70, 60)});
    // Rows of hay stooks drying on their poles, smaller towards the forest.
    for (int row = 0; row < 4; ++row) {
        // Row y follows 0.55 + 0.035·row² + 0.03·row, giving 0.55, 0.615, 0.75 and 0.955 of H. The
        // rows spread apart toward the viewer. They are drawn far to near, so nearer stooks cover
        // farther ones.
        const double y = H * (0.55 + row * row * 0.035 + row * 0.03);
        // The scale is 0.35, 0.65, 0.95 and 1.25 for rows 0 to 3. On a 1080-high screen the front
        // row's stooks are 0.2 · 1080 · 1.25 = 270 px tall.
        const double scale = 0.35 + row * 0.3;
        // Each row starts 0% to 8% of W in from the left. It steps by W·(0.13·scale + 0.04): 164.2
        // px for row 0 and 388.8 px for row 3 at 1920 wide. It continues past 1.05 W, so the last
        // stook may be cut by the right edge.
        for (double x = W * dice.between(0.0, 0.08); x < W * 1.05;
             x += W * 0.13 * scale + W * 0.04) {
            // Each stook is also nudged up to 10 px left or right, so the rows are not perfectly
            // even.
            paintHayStook(p, dice, QPointF(x + dice.between(-10, 10), y), H * 0.2 * scale);
        }
    }
    paintVignette(p, r, 0.25);
}

// The farmyard with all its buildings.
void paintFarmyard(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(60, 130, 210), QColor(150, 200, 240), QColor(235, 245, 250)});
    paintClouds(p, dice, QRectF(0, H * 0.05, W, H * 0.2), 5, QColor(255, 255, 255, 230));
    // The ridge, forest and thin grass ridge all meet near 0.47 H, which makes that the horizon
    // behind the buildings.
    paintRidge(p, dice, r, H * 0.42, H * 0.03, 3, QColor(115, 150, 170));
    paintForest(p, dice, -20, W + 20, H * 0.47, H * 0.12, QColor(40, 85, 45));
    paintRidge(p, dice, r, H * 0.47, H * 0.005, 2, QColor(100, 160, 55));
    paintBirch(p, dice, QPointF(W * 0.33, H * 0.66), H * 0.42, QColor(80, 150, 50));
    // Two silos stand right of the barn, from 0.82 W to 0.925 W. Their bases, at 0.66 H, are level
    // with the barn's.
    paintSilo(p, QRectF(W * 0.82, H * 0.3, W * 0.05, H * 0.36), QColor(160, 160, 165));
    paintSilo(p, QRectF(W * 0.88, H * 0.34, W * 0.045, H * 0.32), QColor(150, 150, 155));
    // The barn's base is at 0.42 H + 0.24 H = 0.66 H, the same height as the top of the gravel
    // yard below. The house ends slightly above it, at 0.65 H.
    paintBarn(p, QRectF(W * 0.48, H * 0.42, W * 0.32, H * 0.24), QColor(150, 40, 32),
              Roof{QColor(50, 50, 55)});
    paintHouse(p, QRectF(W * 0.06, H * 0.45, W * 0.24, H * 0.2), QColor(205, 165, 75),
               Roof{QColor(95, 45, 40)});
    // A gravel yard between the buildings.
    QPolygonF yard;
    // The yard is a trapezoid, 0.96 W wide at 0.66 H and widening to 1.2 W at the bottom edge.
    // This reads as ground receding toward the buildings.
    yard << QPointF(W * 0.02, H * 0.66) << QPointF(W * 0.98, H * 0.66) << QPointF(W * 1.1, H)
         << QPointF(-W * 0.1, H);
    QLinearGradient gravel(0, H * 0.66, 0, H);
    gravel.setColorAt(0, QColor(185, 165, 130));
    gravel.setColorAt(1, QColor(150, 130, 100));
    // No outline is set, so the yard polygon shows only its gradient. The setting stays on the
    // painter for later calls, since this function does not save and restore.
    p.setPen(Qt::NoPen);
    p.setBrush(gravel);
    p.drawPolygon(yard);
    // 2500 dark speckles, size 2.5, cover the yard's bounding band from 0.66 H down to form the
    // gravel.
    paintSpeckles(p, dice, QRectF(0, H * 0.66, W, H * 0.34), 2500, QColor(100, 85, 65, 150), 2.5);
    paintGrassTufts(p, dice, QRectF(0, H * 0.9, W, H * 0.1), 160, QColor(100, 150, 50));
    paintFence(p, W * 0.0, W * 0.45, H * 0.7, H * 0.05, QColor(125, 100, 75));
    // The rooster and hen are drawn from emoji on the yard, in front of the fence and gravel.
    paintEmojiOnGround(p, QStringLiteral("🐓"), QRectF(W * 0.55, H * 0.72, W * 0.08, H * 0.1));
    paintEmojiOnGround(p, QStringLiteral("🐔"), QRectF(W * 0.64, H * 0.76, W * 0.06, H * 0.08),
                       true);
    paintVignette(p, r, 0.25);
}

// The harvester: the cutting table and reel in front, the feeder, the green
// body with its cab and grain tank, and the unloading pipe.
void paintCombine(QPainter& p, QPointF base, double size) {
    // The machine is drawn in a 100-unit model space. It is moved to base and scaled by size /
    // 100, so y = 0 is the ground and negative y is upward. A size of 270 draws every model unit
    // as 2.7 px.
    p.save();
    p.translate(base);
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow's centre at x = -20 with a 150-unit radius reaches from -170 to 130, under the
    // table and the pipe tip alike.
    p.drawEllipse(QPointF(-20, 0), 150, 10);
    const QColor green(45, 135, 55), dark(30, 90, 38), yellow(235, 190, 40);
    // Unloading pipe behind the tank.
    p.setPen(QPen(dark, 9, Qt::SolidLine, Qt::RoundCap));
    // The pipe is drawn first so the body and tank painted later cover its lower end, leaving only
    // the part that sticks out.
    p.drawLine(QPointF(55, -110), QPointF(130, -140));
    p.setPen(Qt::NoPen);
    // Feeder between the table and the body.
    p.setBrush(dark);
    QPolygonF feeder;
    // The feeder spans from the body's front edge at x = -70 down to x = -102. The table, drawn
    // later, overlaps its front end from -98 onward.
    feeder << QPointF(-70, -75) << QPointF(-70, -30) << QPointF(-102, -12) << QPointF(-102, -42);
    p.drawPolygon(feeder);
    // Body.
    QLinearGradient body(0, -100, 0, -20);
    body.setColorAt(0, green.lighter(125));
    body.setColorAt(1, dark);
    p.setBrush(body);
    QPolygonF hull;
    // The hull's rear top corner is cut by a slope from (88, -98) to (104, -72).
    hull << QPointF(-72, -22) << QPointF(-72, -98) << QPointF(88, -98) << QPointF(104, -72)
         << QPointF(104, -22);
    p.drawPolygon(hull);
    p.setBrush(yellow);
    // A yellow stripe 6 units tall crosses the full hull width of 176 units, from -72 to 104.
    p.drawRect(QRectF(-72, -52, 176, 6));
    // Grain tank.
    p.setBrush(green.lighter(110));
    // The tank sits from -126 to -96, overlapping the hull top at -98 by 2 units so no gap shows.
    // The dark strip above it forms a lid rim.
    p.drawRoundedRect(QRectF(-5, -126, 85, 30), 4, 4);
    p.setBrush(dark);
    p.drawRect(QRectF(-8, -128, 91, 5));
    // Cab.
    p.setBrush(dark);
    // The cab body runs from -160 to -96. A light roof 66 units wide overhangs it by 6 units at
    // the front. The glass is inset 4 units from the cab's edges.
    p.drawRect(QRectF(-70, -160, 54, 64));
    p.setBrush(QColor(235, 235, 230));
    p.drawRect(QRectF(-76, -168, 66, 9));
    QLinearGradient glass(-66, -155, -20, -102);
    glass.setColorAt(0, QColor(210, 235, 250));
    glass.setColorAt(1, QColor(70, 110, 140));
    p.setBrush(glass);
    p.drawRect(QRectF(-66, -156, 46, 52));
    // Cutting table.
    QPolygonF table;
    // The cutting table is the frontmost part, from -178 to -98. It is lower at the front edge
    // (-26) than where it meets the feeder (-40).
    table << QPointF(-178, -2) << QPointF(-98, -2) << QPointF(-98, -40) << QPointF(-178, -26);
    p.setBrush(yellow);
    p.drawPolygon(table);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(-180, -4, 84, 5));
    p.setBrush(QColor(190, 150, 30));
    p.drawRect(QRectF(-170, -20, 66, 6));
    // Reel on its arm.
    p.setPen(QPen(dark, 5, Qt::SolidLine, Qt::RoundCap));
    // The reel arm runs from the body down to the reel's hub at (-138, -52), which is also the
    // centre of the ring and spokes below.
    p.drawLine(QPointF(-72, -80), QPointF(-138, -52));
    p.setPen(QPen(QColor(205, 55, 40), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-138, -52), 24, 24);
    // The loop runs for a = 0, 30, ..., 150. That makes six lines, each a full diameter through
    // the hub, so 180 degrees gives twelve spokes.
    for (int a = 0; a < 180; a += 30) {
        const double rad = a * 3.14159265 / 180;
        const QPointF d(24 * std::cos(rad), 24 * std::sin(rad));
        p.drawLine(QPointF(-138, -52) - d, QPointF(-138, -52) + d);
    }
    p.setPen(Qt::NoPen);
    // Wheels: the big drive wheel under the cab, the steering wheel at the back.
    for (const auto& [x, rad] : {std::pair{-38.0, 34.0}, std::pair{72.0, 22.0}}) {
        p.setBrush(QColor(30, 30, 30));
        // Each wheel is a dark tyre, then a yellow rim at 45% of the radius, then a grey cap at
        // 15%.
        p.drawEllipse(QPointF(x, -rad), rad, rad);
        p.setBrush(yellow);
        p.drawEllipse(QPointF(x, -rad), rad * 0.45, rad * 0.45);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(x, -rad), rad * 0.15, rad * 0.15);
    }
    p.restore();
}

void paintHarvest(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The harvest sky ends in a pale, almost cream colour at the horizon, not the blue-white of
    // the summer farm.
    fillVertical(p, r, {QColor(45, 115, 205), QColor(130, 190, 240), QColor(240, 240, 225)});
    paintSun(p, QPointF(W * 0.82, H * 0.16), H * 0.045, QColor(255, 235, 140),
             QColor(255, 245, 200));
    paintClouds(p, dice, QRectF(0, H * 0.05, W, H * 0.2), 5, QColor(255, 255, 255, 230));
    paintRidge(p, dice, r, H * 0.44, H * 0.025, 3, QColor(110, 140, 160));
    paintForest(p, dice, -20, W + 20, H * 0.48, H * 0.1, QColor(40, 80, 45));
    // Standing grain on the left, stubble where the harvester has been.
    QPolygonF standing;
    // The standing grain covers the whole field below 0.48 H except the stubble wedge. The two
    // polygons share the cut line from (0.62 W, 0.66 H) to (0.42 W, 1.01 H). Both reach past the
    // right and bottom edges.
    standing << QPointF(-10, H * 0.48) << QPointF(W + 10, H * 0.48) << QPointF(W + 10, H * 0.58)
             << QPointF(W * 0.62, H * 0.66) << QPointF(W * 0.42, H * 1.01)
             << QPointF(-10, H * 1.01);
    QPolygonF stubble;
    stubble << QPointF(W + 10, H * 0.58) << QPointF(W + 10, H * 1.01) << QPointF(W * 0.42, H * 1.01)
            << QPointF(W * 0.62, H * 0.66);
    paintFurrows(p, stubble, QPointF(W * 0.9, H * 0.3), 80, QColor(215, 185, 115),
                 QColor(190, 155, 85));
    paintFurrows(p, standing, QPointF(W * 0.2, H * 0.25), 120, QColor(225, 180, 60),
                 QColor(205, 155, 45));
    // 420 ears are drawn. y is 0.6 H + 0.45 H · u^0.8 for u between 0 and 1. Since u^0.8 ≥ u, ears
    // crowd toward the bottom. depth maps y back to 0..1, and the ear grows from 30 at the back to
    // 170 at the front.
    for (int i = 0; i < 420; ++i) {
        const double y = H * (0.6 + 0.45 * std::pow(dice.between(0, 1), 0.8));
        const double depth = (y - H * 0.6) / (H * 0.45);
        // The right limit slides left as y grows. It is 0.52 W at 0.6 H, 0.5 W at 0.66 H and 0.38
        // W at 1.01 H. This stays 0.12 W to 0.04 W left of the cut line, so standing ears never
        // spill onto the stubble.
        const double x = dice.between(-20, W * 0.5 - (y - H * 0.66) / (H * 0.35) * W * 0.12);
        paintWheatEar(p, QPointF(x, y), 30 + 140 * depth, dice.between(-12, 12),
                      mix(QColor(190, 140, 40), QColor(250, 215, 110), dice.between(0, 1)));
    }
    // The dust is painted before the combine, so the machine covers its start and the cloud trails
    // out behind.
    paintSmoke(p, dice, QPointF(W * 0.8, H * 0.6), H * 0.3, QColor(230, 210, 160, 130));
    // The combine stands on the stubble at (0.62 W, 0.72 H). Its size is 0.25 H, which is 270 px
    // at 1080 high, so each model unit is 2.7 px.
    paintCombine(p, QPointF(W * 0.62, H * 0.72), H * 0.25);
    paintVignette(p, r, 0.25);
}

// A red farm tractor seen from the side.
void paintTractor(QPainter& p, QPointF base, double size) {
    // Like paintCombine, the tractor uses a 100-unit model space with y = 0 on the ground and
    // negative y upward. The bonnet points toward +x.
    p.save();
    p.translate(base);
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(0, 0), 80, 7);
    QLinearGradient paint(0, -80, 0, -20);
    paint.setColorAt(0, QColor(230, 60, 45));
    paint.setColorAt(1, QColor(150, 25, 20));
    p.setBrush(paint);
    // Bonnet and body.
    p.drawRoundedRect(QRectF(0, -62, 72, 30), 6, 6);
    p.drawRect(QRectF(-45, -70, 50, 40));
    // Cab frame and glass.
    p.setBrush(QColor(40, 40, 45));
    // The cab frame is a roof bar at -130 and two 5-unit posts at -48 and -2. The glass fills the
    // 41 units between the posts.
    p.drawRect(QRectF(-48, -130, 52, 6));
    p.drawRect(QRectF(-48, -126, 5, 56));
    p.drawRect(QRectF(-2, -126, 5, 56));
    QLinearGradient glass(-40, -120, 0, -80);
    glass.setColorAt(0, QColor(205, 230, 250, 220));
    glass.setColorAt(1, QColor(90, 130, 160, 220));
    p.setBrush(glass);
    p.drawRect(QRectF(-43, -124, 41, 52));
    // Exhaust.
    p.setBrush(QColor(60, 60, 60));
    // The exhaust stack rises from the bonnet at x = 45 to y = -92, above the bonnet top at -62.
    p.drawRect(QRectF(45, -92, 5, 32));
    // Grille and lamp.
    p.setBrush(QColor(60, 60, 60));
    // The grille stands on the bonnet's front end at x = 68. The lamp overlaps it just behind.
    p.drawRect(QRectF(68, -58, 5, 22));
    p.setBrush(QColor(255, 240, 180));
    p.drawEllipse(QPointF(66, -56), 4, 4);
    // Big rear wheel, small front wheel.
    for (const auto& [x, rad] : {std::pair{-25.0, 38.0}, std::pair{52.0, 20.0}}) {
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(x, -rad), rad, rad);
        // The tread pen width is 12% of the radius: 4.56 units on the rear wheel and 2.4 on the
        // front.
        p.setPen(QPen(QColor(55, 55, 55), rad * 0.12));
        // Twelve tread marks, one every 30 degrees, run from 80% to 97% of the radius. They stay
        // inside the tyre's edge.
        for (int a = 0; a < 360; a += 30) {
            const double rd = a * 3.14159265 / 180;
            p.drawLine(QPointF(x + std::cos(rd) * rad * 0.8, -rad + std::sin(rd) * rad * 0.8),
                       QPointF(x + std::cos(rd) * rad * 0.97, -rad + std::sin(rd) * rad * 0.97));
        }
        // The outline is cleared again because the tread pen would otherwise stroke the rim and
        // hub ellipses below.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 225));
        // The light rim is half the radius and the red hub a fifth.
        p.drawEllipse(QPointF(x, -rad), rad * 0.5, rad * 0.5);
        p.setBrush(QColor(200, 40, 30));
        p.drawEllipse(QPointF(x, -rad), rad * 0.2, rad * 0.2);
    }
    p.restore();
}

void paintPloughing(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(70, 130, 200), QColor(160, 200, 235), QColor(240, 238, 225)});
    paintClouds(p, dice, QRectF(0, H * 0.05, W, H * 0.22), 6, QColor(255, 255, 255, 230));
    paintRidge(p, dice, r, H * 0.45, H * 0.025, 3, QColor(115, 140, 160));
    paintForest(p, dice, -20, W + 20, H * 0.5, H * 0.1, QColor(45, 85, 50));
    paintHouse(p, QRectF(W * 0.78, H * 0.44, W * 0.07, H * 0.055), QColor(200, 160, 70),
               Roof{QColor(90, 45, 40)});
    paintBarn(p, QRectF(W * 0.87, H * 0.43, W * 0.1, H * 0.065), QColor(150, 40, 32),
              Roof{QColor(50, 50, 55)});
    QPolygonF ploughed, stubble;
    // The ploughed field on the left and the stubble on the right share the line from (0.5 W, 0.5
    // H) to (0.55 W, 1.01 H). The tractor is placed on that line.
    ploughed << QPointF(-10, H * 0.5) << QPointF(W * 0.5, H * 0.5) << QPointF(W * 0.55, H * 1.01)
             << QPointF(-10, H * 1.01);
    stubble << QPointF(W * 0.5, H * 0.5) << QPointF(W + 10, H * 0.5) << QPointF(W + 10, H * 1.01)
            << QPointF(W * 0.55, H * 1.01);
    paintFurrows(p, ploughed, QPointF(W * 0.45, H * 0.2), 140, QColor(120, 80, 50),
                 QColor(80, 50, 30));
    paintFurrows(p, stubble, QPointF(W * 0.6, H * 0.2), 120, QColor(205, 180, 110),
                 QColor(180, 150, 85));
    // The brown dust is painted before the tractor at (0.6 W, 0.8 H), so it trails from behind the
    // machine.
    paintSmoke(p, dice, QPointF(W * 0.52, H * 0.7), H * 0.25, QColor(150, 120, 90, 110));
    // The tractor's size is 0.3 H, which is 324 px at 1080 high, so each model unit is 3.24 px.
    paintTractor(p, QPointF(W * 0.6, H * 0.8), H * 0.3);
    // Gulls follow the plough.
    p.save();
    // White strokes with round caps draw each gull as an open "V" of two wings.
    p.setPen(QPen(QColor(250, 250, 250), 4, Qt::SolidLine, Qt::RoundCap));
    // Six gulls fly over the ploughed side, between 0.3 W and 0.55 W and between 0.5 H and 0.68 H.
    for (int i = 0; i < 6; ++i) {
        const QPointF c(W * dice.between(0.3, 0.55), H * dice.between(0.5, 0.68));
        // The wing span s is 12 to 22 px. It is not scaled with the picture.
        const double s = dice.between(12, 22);
        // Each gull is two quadratic arcs meeting at c. They go from the left tip at (-s, -0.2s)
        // to c, then on to the right tip at (s, -0.2s). Control points at -0.6s bow both wings
        // upward.
        QPainterPath gull(c + QPointF(-s, -s * 0.2));
        gull.quadTo(c + QPointF(-s * 0.5, -s * 0.6), c);
        gull.quadTo(c + QPointF(s * 0.5, -s * 0.6), c + QPointF(s, -s * 0.2));
        p.drawPath(gull);
    }
    p.restore();
    paintVignette(p, r, 0.25);
}

// A bound book lying open: the page the monthly report is printed on.
void paintBook(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The book lies on a brown background with 800 darker speckles.
    fillVertical(p, r, {QColor(95, 55, 35), QColor(70, 38, 25)});
    paintSpeckles(p, dice, r, 800, QColor(40, 20, 10, 80), 3);
    // The cover under the page, then the page with its spine shadow.
    const QRectF cover = r.adjusted(W * 0.02, H * 0.015, -W * 0.02, -H * 0.015);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 30, 30));
    p.drawRoundedRect(cover, 10, 10);
    p.setPen(QPen(QColor(220, 180, 90), 3));
    p.setBrush(Qt::NoBrush);
    // The gold border is drawn 8 px inside the cover's edge, with smaller corner radii so it
    // follows the cover's rounding.
    p.drawRoundedRect(cover.adjusted(8, 8, -8, -8), 6, 6);
    // The page is inset more than the cover: 6% on the left, 5% on the right and 4% top and
    // bottom. At 700x800 this gives a page 623 px wide, from x = 42.
    const QRectF page = r.adjusted(W * 0.06, H * 0.04, -W * 0.05, -H * 0.04);
    // Four sheets are drawn from the farthest, offset 10 px right and down, to the nearest at 2.5
    // px. The page painted over them leaves only their edges showing.
    for (int i = 4; i >= 1; --i) {  // the edges of the pages underneath
        p.setPen(QPen(QColor(210, 200, 175), 1));
        p.setBrush(QColor(235, 225, 200));
        p.drawRect(page.translated(i * 2.5, i * 2.5));
    }
    // The paper gradient runs across the page. The darker first 8% forms the shadow by the spine
    // on the left.
    QLinearGradient paper(page.topLeft(), page.topRight());
    paper.setColorAt(0.0, QColor(200, 185, 150));
    paper.setColorAt(0.08, QColor(245, 236, 212));
    paper.setColorAt(1.0, QColor(250, 244, 226));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(page);
    paintSpeckles(p, dice, page, 500, QColor(170, 140, 90, 60), 2);
    // Faint ruled lines and a margin, like an account book.
    p.setPen(QPen(QColor(150, 175, 205, 90), 1));
    // Rules start 0.06 H below the page top and repeat every 0.042 H. They stop 10 px above the
    // page bottom. At 800 high that is 48 and 33.6 px, giving 21 lines from y = 80 to 752.
    for (double y = page.top() + H * 0.06; y < page.bottom() - 10; y += H * 0.042) {
        p.drawLine(QPointF(page.left() + W * 0.04, y), QPointF(page.right() - 6, y));
    }
    p.setPen(QPen(QColor(210, 110, 110, 120), 1.5));
    // The red margin is 0.12 W in from the page's left edge, which is 84 px, at x = 126 for the
    // 700-wide picture.
    p.drawLine(QPointF(page.left() + W * 0.12, page.top()),
               QPointF(page.left() + W * 0.12, page.bottom()));
    // A ribbon marker.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 30, 40));
    QPolygonF ribbon;
    // The ribbon starts 4 px above the page, between 0.12 W and 0.08 W in from the right. It hangs
    // 0.16 H with a notch up to 0.14 H. At 700x800 it is 28 px wide and 128 px long with a 16 px
    // notch.
    ribbon << QPointF(page.right() - W * 0.12, page.top() - 4)
           << QPointF(page.right() - W * 0.08, page.top() - 4)
           << QPointF(page.right() - W * 0.08, page.top() + H * 0.16)
           << QPointF(page.right() - W * 0.1, page.top() + H * 0.14)
           << QPointF(page.right() - W * 0.12, page.top() + H * 0.16);
    p.drawPolygon(ribbon);
}

// The bank: a stone building with columns and steps.
void paintBank(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(60, 120, 200), QColor(150, 195, 235), QColor(230, 240, 248)});
    paintClouds(p, dice, QRectF(0, H * 0.04, W, H * 0.18), 5, QColor(255, 255, 255, 220));
    // The forest line and the paved ground both start at 0.62 H. The ground fill covers anything
    // the forest draws below it.
    paintForest(p, dice, -20, W + 20, H * 0.62, H * 0.12, QColor(45, 85, 50));
    p.setPen(Qt::NoPen);
    fillVertical(p, QRectF(0, H * 0.62, W, H * 0.38),
                 {QColor(150, 150, 150), QColor(110, 110, 115)});
    paintSpeckles(p, dice, QRectF(0, H * 0.8, W, H * 0.2), 1500, QColor(80, 80, 80, 120), 2);
    const QColor stone(225, 215, 195), shade(185, 175, 155);
    // The building spans the middle 60% of the width, from 384 to 1536 px at 1920.
    const double left = W * 0.2, right = W * 0.8;
    // Body, pediment and steps.
    fillVertical(p, QRectF(left, H * 0.3, right - left, H * 0.5), {stone, shade});
    QPolygonF pediment;
    // The pediment overhangs the body by 0.02 W each side. Its peak is at 0.14 H above the centre.
    pediment << QPointF(left - W * 0.02, H * 0.3) << QPointF(W * 0.5, H * 0.14)
             << QPointF(right + W * 0.02, H * 0.3);
    p.setBrush(stone.lighter(104));
    p.drawPolygon(pediment);
    p.setBrush(shade);
    // Two shaded bands are drawn, the cornice at 0.29–0.32 H and a second band at 0.36–0.38 H. The
    // lettering between them fills 0.318–0.363 H.
    p.drawRect(QRectF(left - W * 0.025, H * 0.29, right - left + W * 0.05, H * 0.03));
    p.drawRect(QRectF(left - W * 0.02, H * 0.36, right - left + W * 0.04, H * 0.02));
    paintText(p, QRectF(left, H * 0.318, right - left, H * 0.045), words("P A N K K I", "B A N K"),
              H * 0.036, QColor(90, 75, 55), true, true);
    // The coin emblem in the pediment.
    p.setBrush(QColor(215, 175, 60));
    // The coin sits in the pediment's triangle at 0.245 H. Its outer ring has radius 0.035 H and
    // its face 0.026 H.
    p.drawEllipse(QPointF(W * 0.5, H * 0.245), H * 0.035, H * 0.035);
    p.setBrush(QColor(240, 205, 90));
    p.drawEllipse(QPointF(W * 0.5, H * 0.245), H * 0.026, H * 0.026);
    // Four steps are drawn, each lower and wider than the last. Step i starts at (0.8 + 0.025·i) H
    // and reaches 0.03 W + 0.015·i W past each side of the body. Its shade moves i/4 from stone
    // toward shade. The lowest step ends at 0.9 H.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(mix(stone, shade, i / 4.0));
        p.drawRect(QRectF(left - W * 0.03 - i * W * 0.015, H * (0.8 + i * 0.025),
                          right - left + W * 0.06 + i * W * 0.03, H * 0.025));
    }
    // Columns with shading.
    const int columns = 6;
    for (int i = 0; i < columns; ++i) {
        // Column centres run evenly from left + 0.04 W to right − 0.04 W over columns − 1 gaps, so
        // columns must be at least 2. At 1920 wide they are 199.68 px apart, from 460.8 to 1459.2
        // px.
        const double cx = left + W * 0.04 + (right - left - W * 0.08) * i / (columns - 1);
        // The columns stand between the second band at 0.38 H and 0.79 H. Their bases end just
        // above the top step at 0.8 H.
        const QRectF col(cx - W * 0.022, H * 0.38, W * 0.044, H * 0.41);
        // A horizontal gradient with its light stop at 35% makes each column look round and lit
        // from the left.
        QLinearGradient g(col.topLeft(), col.topRight());
        g.setColorAt(0, shade);
        g.setColorAt(0.35, QColor(245, 238, 222));
        g.setColorAt(1, shade.darker(115));
        p.setBrush(g);
        p.drawRect(col);
        p.setBrush(stone);
        // Capital and base slabs are 6 px wider than the shaft on each side and 0.015 H tall, at
        // the shaft's top and bottom.
        p.drawRect(QRectF(col.left() - 6, col.top(), col.width() + 12, H * 0.015));
        p.drawRect(QRectF(col.left() - 6, col.bottom() - H * 0.015, col.width() + 12, H * 0.015));
    }
    // Door and windows between the columns.
    p.setBrush(QColor(70, 45, 30));
    // The door spans 0.47 W to 0.53 W, which is 902.4 to 1017.6 px at 1920. That is exactly the
    // gap between the third and fourth columns' edges.
    p.drawRect(QRectF(W * 0.47, H * 0.55, W * 0.06, H * 0.23));
    // Lamp posts either side of the steps.
    for (const double x : {W * 0.12, W * 0.88}) {
        p.setBrush(QColor(40, 40, 45));
        // Each lamp is a post from 0.6 H to 0.9 H, a foot at 0.89 H, a lit globe from 0.55 H to
        // 0.6 H, and a dark cap 8 px tall on top.
        p.drawRect(QRectF(x - 5, H * 0.6, 10, H * 0.3));
        p.drawRect(QRectF(x - 18, H * 0.89, 36, H * 0.02));
        p.setBrush(QColor(255, 240, 190));
        p.drawRoundedRect(QRectF(x - 16, H * 0.55, 32, H * 0.05), 6, 6);
        p.setBrush(QColor(40, 40, 45));
        p.drawRect(QRectF(x - 20, H * 0.545, 40, 8));
    }
    paintVignette(p, r, 0.3);
}

// Green rows of a growing field under an evening sky, farm in the distance.
void paintFieldEvening(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The evening sky goes from dark blue through pink to orange at the horizon.
    fillVertical(p, r, {QColor(50, 70, 130), QColor(200, 140, 150), QColor(255, 200, 130)});
    // The sun sits low at 0.44 H, just above the ridge at 0.46 H.
    paintSun(p, QPointF(W * 0.3, H * 0.44), H * 0.05, QColor(255, 200, 110), QColor(255, 170, 100));
    paintClouds(p, dice, QRectF(0, H * 0.1, W, H * 0.2), 4, QColor(255, 210, 200, 150));
    paintRidge(p, dice, r, H * 0.46, H * 0.02, 3, QColor(110, 100, 130));
    paintForest(p, dice, -20, W + 20, H * 0.5, H * 0.08, QColor(40, 55, 55));
    // The barn and the lit house are small, at the horizon line near 0.5 H, as the distant farm.
    paintBarn(p, QRectF(W * 0.72, H * 0.44, W * 0.08, H * 0.055), QColor(130, 40, 35),
              Roof{QColor(45, 40, 45)});
    paintHouse(p, QRectF(W * 0.62, H * 0.455, W * 0.06, H * 0.045), QColor(190, 150, 80),
               Roof{QColor(80, 40, 40)}, true);
    QPolygonF field;
    field << QPointF(-10, H * 0.5) << QPointF(W + 10, H * 0.5) << QPointF(W + 10, H * 1.01)
          << QPointF(-10, H * 1.01);
    paintFurrows(p, field, QPointF(W * 0.5, H * 0.38), 160, QColor(85, 120, 45),
                 QColor(60, 90, 35));
    // Sunlight catches the young plants.
    QLinearGradient glow(0, H * 0.5, 0, H);
    glow.setColorAt(0, QColor(255, 190, 120, 110));
    glow.setColorAt(1, QColor(255, 190, 120, 0));
    p.fillRect(QRectF(0, H * 0.5, W, H * 0.5), glow);
    paintGrassTufts(p, dice, QRectF(0, H * 0.75, W, H * 0.25), 300, QColor(95, 140, 50));
    paintVignette(p, r, 0.35);
}

// A ripening field with round bales and a path through it.
void paintFieldDay(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(50, 120, 205), QColor(140, 195, 240), QColor(235, 244, 250)});
    paintSun(p, QPointF(W * 0.1, H * 0.12), H * 0.04, QColor(255, 240, 150), QColor(255, 250, 220));
    paintClouds(p, dice, QRectF(0, H * 0.06, W, H * 0.22), 6, QColor(255, 255, 255, 235));
    paintRidge(p, dice, r, H * 0.45, H * 0.03, 3, QColor(110, 140, 165));
    paintForest(p, dice, -20, W + 20, H * 0.5, H * 0.1, QColor(40, 85, 45));
    QPolygonF field;
    field << QPointF(-10, H * 0.5) << QPointF(W + 10, H * 0.5) << QPointF(W + 10, H * 1.01)
          << QPointF(-10, H * 1.01);
    paintFurrows(p, field, QPointF(W * 0.7, H * 0.3), 140, QColor(200, 190, 90),
                 QColor(175, 165, 70));
    // The tractor track.
    QPolygonF path;
    // The track is 0.02 W wide at the horizon and widens to 0.13 W at the bottom, so it reads in
    // perspective.
    path << QPointF(W * 0.52, H * 0.5) << QPointF(W * 0.54, H * 0.5) << QPointF(W * 0.75, H * 1.01)
         << QPointF(W * 0.62, H * 1.01);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 125, 85));
    p.drawPolygon(path);
    // Seven bales are placed with t from 0 to 1: x = 0.15 + 0.1·t² + 0.03·i of W and y from 0.55 H
    // to 0.85 H. They are drawn from the farthest first. The last bale is at (0.43 W, 0.85 H) with
    // size 0.065 H, which is 70.2 px at 1080.
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        paintHayBale(p, QPointF(W * (0.15 + 0.1 * t * t + i * 0.03), H * (0.55 + t * 0.3)),
                     H * (0.015 + t * 0.05), QColor(220, 190, 110));
    }
    paintBirch(p, dice, QPointF(W * 0.92, H * 1.03), H * 0.75, QColor(80, 150, 50));
    paintGrassTufts(p, dice, QRectF(0, H * 0.85, W, H * 0.15), 200, QColor(150, 160, 60));
    paintVignette(p, r, 0.25);
}

// Fields with a village of houses and a paddock beside the stable.
void paintFieldHouses(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(55, 125, 210), QColor(145, 195, 240), QColor(240, 244, 240)});
    paintClouds(p, dice, QRectF(0, H * 0.05, W, H * 0.22), 6, QColor(255, 255, 255, 230));
    paintRidge(p, dice, r, H * 0.42, H * 0.03, 3, QColor(115, 145, 170));
    paintForest(p, dice, -20, W + 20, H * 0.47, H * 0.09, QColor(40, 85, 45));
    paintRidge(p, dice, r, H * 0.48, H * 0.006, 2, QColor(110, 165, 60));
    // Seven houses cycle through five wall colours with i % 5, so houses 5 and 6 repeat the first
    // two colours.
    const QColor walls[] = {QColor(150, 40, 32), QColor(205, 165, 75), QColor(235, 230, 215),
                            QColor(150, 40, 32), QColor(120, 140, 160)};
    for (int i = 0; i < 7; ++i) {
        // Houses are spaced 0.135 W apart from 0.05 W, jittered ±0.02 W. Each is 5% to 7.5% of W
        // wide and 0.6 of that tall, with its base at 0.49 H.
        const double x = W * (0.05 + i * 0.135 + dice.between(-0.02, 0.02));
        const double w = W * dice.between(0.05, 0.075);
        const double h = w * 0.6;
        // Houses 1 and 4 get a birch 2.2 house heights tall. It is drawn before the house, so the
        // house covers the trunk.
        if (i % 3 == 1)
            paintBirch(p, dice, QPointF(x - w * 0.2, H * 0.49), h * 2.2, QColor(80, 150, 50));
        paintHouse(p, QRectF(x, H * 0.49 - h, w, h), walls[i % 5], Roof{QColor(70, 50, 50)});
    }
    QPolygonF left, right;
    // The two fields share the line from (0.5 W, 0.5 H) to (0.3 W, 1.01 H): ripe grain on the left
    // and green crop on the right.
    left << QPointF(-10, H * 0.5) << QPointF(W * 0.5, H * 0.5) << QPointF(W * 0.3, H * 1.01)
         << QPointF(-10, H * 1.01);
    right << QPointF(W * 0.5, H * 0.5) << QPointF(W + 10, H * 0.5) << QPointF(W + 10, H * 1.01)
          << QPointF(W * 0.3, H * 1.01);
    paintFurrows(p, left, QPointF(W * 0.1, H * 0.2), 110, QColor(215, 185, 80),
                 QColor(190, 160, 60));
    paintFurrows(p, right, QPointF(W * 0.8, H * 0.2), 110, QColor(110, 165, 60),
                 QColor(90, 140, 45));
    // The white paddock fence runs across the right half at 0.85 H. The horse is drawn after it.
    paintFence(p, W * 0.55, W * 1.0, H * 0.85, H * 0.07, QColor(245, 240, 230));
    paintEmojiOnGround(p, QStringLiteral("🐎"), QRectF(W * 0.66, H * 0.58, W * 0.14, H * 0.22));
    paintVignette(p, r, 0.25);
}

// A dark board of graph paper with rising and falling curves.
void paintChartBoard(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The picture has no outer margin: the grid and curves use r's width and height from the
    // origin.
    fillVertical(p, r, {QColor(14, 28, 48), QColor(20, 45, 70), QColor(10, 22, 38)});
    p.save();
    p.setPen(QPen(QColor(70, 120, 160, 45), 1));
    // Fine lines every 24 px are overlaid by brighter lines every 120 px, so every fifth fine line
    // is emphasized.
    for (double x = 0; x < W; x += 24) p.drawLine(QPointF(x, 0), QPointF(x, H));
    for (double y = 0; y < H; y += 24) p.drawLine(QPointF(0, y), QPointF(W, y));
    p.setPen(QPen(QColor(90, 150, 200, 70), 1.5));
    for (double x = 0; x < W; x += 120) p.drawLine(QPointF(x, 0), QPointF(x, H));
    for (double y = 0; y < H; y += 120) p.drawLine(QPointF(0, y), QPointF(W, y));
    // Three translucent curves in green, amber and red cross the board.
    const QColor curves[] = {QColor(90, 200, 120, 80), QColor(240, 190, 70, 80),
                             QColor(230, 100, 90, 70)};
    for (const QColor& c : curves) {
        QPainterPath path;
        // Each curve starts between 0.5 H and 0.8 H on the left edge.
        double y = H * dice.between(0.5, 0.8);
        path.moveTo(0, y);
        // Points come every W/24 across, 80 px at 1920 wide. Each step moves between −0.07 H and
        // +0.05 H. The average is −0.01 H, which is upward on screen, so the curves tend to rise.
        // The clamp keeps them between 0.15 H and 0.9 H.
        for (double x = 0; x <= W; x += W / 24) {
            y = std::clamp(y + dice.between(-0.07, 0.05) * H, H * 0.15, H * 0.9);
            path.lineTo(x, y);
        }
        p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.restore();
    paintVignette(p, r, 0.5);
}

// The summer cottage by the lake in the evening, with its sauna and jetty.
void paintCottage(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The shore line at 0.55 H splits sky from lake. The sky fill, ridge, sun and forest are all
    // confined above it.
    const double shore = H * 0.55;
    fillVertical(p, QRectF(0, 0, W, shore),
                 {QColor(40, 60, 120), QColor(190, 130, 160), QColor(255, 190, 120)});
    // The sun sits 0.02 H above the shore, low over the lake.
    paintSun(p, QPointF(W * 0.62, shore - H * 0.02), H * 0.05, QColor(255, 190, 100),
             QColor(255, 160, 90));
    paintClouds(p, dice, QRectF(0, H * 0.08, W, H * 0.2), 4, QColor(255, 200, 190, 140));
    paintRidge(p, dice, QRectF(0, 0, W, shore), shore - H * 0.05, H * 0.02, 3, QColor(70, 70, 100));
    paintForest(p, dice, -20, W + 20, shore, H * 0.08, QColor(30, 45, 50));
    // The lake mirrors the sky, darker, with the sun's path on it.
    fillVertical(p, QRectF(0, shore, W, H - shore),
                 {QColor(240, 170, 110), QColor(120, 90, 120), QColor(30, 40, 70)});
    p.save();
    p.setPen(Qt::NoPen);
    // The sun's path is 60 bars 2 px tall, spread over 0.4 H below the shore. Their width grows
    // from 0.02 W to 0.138 W and their alpha falls from 150 to 32. Each bar is jittered ±15 px and
    // cut to 40%–100% of its width.
    for (int i = 0; i < 60; ++i) {
        const double y = shore + H * 0.01 + i * (H * 0.4 / 60);
        const double w = W * 0.02 + i * W * 0.002;
        p.setBrush(QColor(255, 210, 140, 150 - i * 2));
        p.drawRect(
            QRectF(W * 0.62 - w / 2 + dice.between(-15, 15), y, w * dice.between(0.4, 1.0), 2));
    }
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    // 120 faint ripple lines, each 10 to 60 px long, are scattered over the water below the shore.
    for (int i = 0; i < 120; ++i) {
        const double y = dice.between(shore + 5, H);
        const double x = dice.between(0, W);
        p.drawLine(QPointF(x, y), QPointF(x + dice.between(10, 60), y));
    }
    p.restore();
    // The near shore on the left with the cottage and sauna.
    QPainterPath land(QPointF(0, H * 0.5));
    land.cubicTo(QPointF(W * 0.2, H * 0.5), QPointF(W * 0.35, H * 0.62),
                 QPointF(W * 0.42, H * 0.75));
    land.cubicTo(QPointF(W * 0.46, H * 0.85), QPointF(W * 0.4, H), QPointF(W * 0.45, H));
    land.lineTo(0, H);
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    QLinearGradient grass(0, H * 0.5, 0, H);
    grass.setColorAt(0, QColor(70, 100, 50));
    grass.setColorAt(1, QColor(30, 50, 25));
    p.setBrush(grass);
    p.drawPath(land);
    // A dense forest clump at the left edge, up to 0.1 W, is 0.35 H tall on the near shore.
    paintForest(p, dice, -20, W * 0.1, H * 0.62, H * 0.35, QColor(30, 60, 40));
    // The red cottage is lit. The smaller brown building at 0.33 W on the slope is the sauna.
    paintHouse(p, QRectF(W * 0.15, H * 0.51, W * 0.16, H * 0.12), QColor(150, 45, 35),
               Roof{QColor(60, 50, 50)}, true);
    paintHouse(p, QRectF(W * 0.33, H * 0.63, W * 0.075, H * 0.065), QColor(120, 80, 50),
               Roof{QColor(60, 50, 50)});
    // The smoke starts about 71% across the sauna and half its height above its top. Here that is
    // written as fixed fractions, so moving the sauna's rectangle means moving this point too.
    paintSmoke(p, dice, QPointF(W * 0.383, H * 0.595), H * 0.25, QColor(220, 210, 220, 120));
    // The jetty.
    p.setBrush(QColor(110, 80, 55));
    QPolygonF jetty;
    // The jetty is a thin quadrilateral. It leaves the shore at 0.38 W, 0.78 H and runs out to
    // 0.585 W, rising toward 0.74 H.
    jetty << QPointF(W * 0.38, H * 0.78) << QPointF(W * 0.58, H * 0.74)
          << QPointF(W * 0.585, H * 0.755) << QPointF(W * 0.39, H * 0.8);
    p.drawPolygon(jetty);
    p.setBrush(QColor(80, 55, 40));
    // The posts step along the jetty's near edge. Each top follows the same slope from 0.78 H
    // toward 0.74 H, and each post is 5 px wide and 0.04 H tall.
    for (double t = 0.2; t <= 1.0; t += 0.2) {
        p.drawRect(QRectF(W * (0.38 + 0.2 * t), H * (0.78 - 0.04 * t), 5, H * 0.04));
    }
    paintBirch(p, dice, QPointF(W * 0.035, H * 1.02), H * 0.68, QColor(60, 110, 45));
    paintGrassTufts(p, dice, QRectF(0, H * 0.8, W * 0.38, H * 0.2), 160, QColor(60, 95, 40));
    paintVignette(p, r, 0.35);
}

// Sunset over the lake and the fields: the ending picture.
void paintSunset(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The horizon at 0.6 H bounds the sky, stars, ridge and sun. The water fills from there down.
    const double horizon = H * 0.6;
    fillVertical(
        p, QRectF(0, 0, W, horizon),
        {QColor(25, 30, 80), QColor(120, 60, 120), QColor(240, 110, 70), QColor(255, 190, 90)});
    // Stars appear only in the top 20%, where the sky is darkest.
    paintStars(p, dice, QRectF(0, 0, W, H * 0.2), 90);
    // The sun's radius of 0.08 H is larger than its 0.01 H lift above the horizon. The water fill
    // painted later covers its lower half, so it appears to be setting.
    paintSun(p, QPointF(W * 0.5, horizon - H * 0.01), H * 0.08, QColor(255, 170, 80),
             QColor(255, 140, 70));
    paintClouds(p, dice, QRectF(0, H * 0.22, W, H * 0.15), 5, QColor(255, 150, 130, 110));
    paintRidge(p, dice, QRectF(0, 0, W, horizon), horizon - H * 0.03, H * 0.02, 3,
               QColor(70, 40, 70));
    paintForest(p, dice, -20, W + 20, horizon + 2, H * 0.07, QColor(30, 20, 40));
    fillVertical(p, QRectF(0, horizon, W, H - horizon),
                 {QColor(240, 130, 80), QColor(110, 50, 90), QColor(20, 20, 50)});
    p.save();
    p.setPen(Qt::NoPen);
    // 80 bars fill the water from the horizon to the bottom. Width grows from 0.05 W to 0.287 W.
    // Alpha falls 2 per bar from 170 and is held at 20 from bar 75 on.
    for (int i = 0; i < 80; ++i) {
        const double y = horizon + 4 + i * ((H - horizon) / 80);
        const double w = W * (0.05 + i * 0.003);
        p.setBrush(QColor(255, 200, 120, std::max(20, 170 - i * 2)));
        p.drawRect(
            QRectF(W * 0.5 - w / 2 + dice.between(-20, 20), y, w * dice.between(0.3, 1.0), 2));
    }
    p.restore();
    // Dark shore in front with a small farm in silhouette, one window still lit.
    const QColor night(15, 12, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    // Each building is a silhouette: the body plus eaves 5% wider than it and a gable rising rise
    // above the top.
    auto building = [&](const QRectF& body, double rise, bool lit) {
        QPolygonF outline;
        outline << body.bottomLeft() << body.topLeft()
                << QPointF(body.left() - body.width() * 0.05, body.top())
                << QPointF(body.center().x(), body.top() - rise)
                << QPointF(body.right() + body.width() * 0.05, body.top()) << body.topRight()
                << body.bottomRight();
        // The brush is reset to night on each call because a lit call leaves it yellow for the
        // windows.
        p.setBrush(night);
        p.drawPolygon(outline);
        // In a lit building the chimney is drawn in night colour before the brush turns yellow. It
        // runs from 0.9·rise to 0.3·rise above the top, so its foot sinks into the roof slope. Two
        // windows, at 15% and 60% across, fill 30%–60% of the body's height.
        if (lit) {
            p.drawRect(QRectF(body.left() + body.width() * 0.7, body.top() - rise * 0.9,
                              body.width() * 0.08, rise * 0.6));
            p.setBrush(QColor(255, 200, 110));
            for (double f : {0.15, 0.6}) {
                p.drawRect(QRectF(body.left() + body.width() * f, body.top() + body.height() * 0.3,
                                  body.width() * 0.14, body.height() * 0.3));
            }
        }
    };
    // The small lit farmhouse is on the left. The larger unlit barn is on the right.
    building(QRectF(W * 0.08, H * 0.77, W * 0.09, H * 0.1), H * 0.05, true);
    building(QRectF(W * 0.78, H * 0.75, W * 0.12, H * 0.12), H * 0.08, false);
    // The shore curve runs between 0.8 H and 0.9 H. Filled after the buildings, it covers their
    // bases, which reach 0.87 H.
    QPainterPath shore(QPointF(0, H * 0.86));
    shore.cubicTo(QPointF(W * 0.3, H * 0.8), QPointF(W * 0.6, H * 0.9), QPointF(W, H * 0.84));
    shore.lineTo(W, H);
    shore.lineTo(0, H);
    shore.closeSubpath();
    p.setBrush(night);
    p.drawPath(shore);
    // Two tree clumps in the same night colour stand on the shore, the right one taller and
    // reaching past the right edge.
    paintForest(p, dice, W * 0.2, W * 0.3, H * 0.86, H * 0.15, night);
    paintForest(p, dice, W * 0.92, W * 1.02, H * 0.86, H * 0.2, night);
    paintVignette(p, r, 0.4);
}

// The barley field of the start screen: ripe ears against the sky.
// The barley field at dusk: the light texts of the windows that stand on it
// (the start screen's panel, the top-ten table) read on it everywhere.
void paintBarley(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The sky and field stay dark so that light text reads anywhere on the picture.
    fillVertical(p, r, {QColor(22, 30, 72), QColor(58, 52, 100), QColor(130, 70, 55)});
    paintClouds(p, dice, QRectF(0, H * 0.06, W, H * 0.2), 4, QColor(70, 62, 105, 200));
    paintForest(p, dice, -20, W + 20, H * 0.5, H * 0.1, QColor(22, 38, 30));
    QPolygonF field;
    field << QPointF(-10, H * 0.5) << QPointF(W + 10, H * 0.5) << QPointF(W + 10, H + 1)
          << QPointF(-10, H + 1);
    paintFurrows(p, field, QPointF(W * 0.5, H * 0.35), 160, QColor(105, 78, 32),
                 QColor(88, 64, 26));
    // 420 ears are drawn. depth = u^0.7 for u between 0 and 1 is biased toward 1, so most ears are
    // near and large. They stand from 0.55 H to 1.05 H and grow from 25 to 25 + 0.35 H tall.
    for (int i = 0; i < 420; ++i) {
        const double depth = std::pow(dice.between(0, 1), 0.7);
        const double y = H * (0.55 + depth * 0.5);
        paintWheatEar(p, QPointF(dice.between(-20, W + 20), y), 25 + depth * H * 0.35,
                      dice.between(-10, 14),
                      mix(QColor(85, 62, 24), QColor(115, 85, 34), dice.between(0, 1)));
    }
    paintVignette(p, r, 0.35);
}

// Pale panel backgrounds that text stays readable on.
void paintLightSky(QPainter& p, const QRectF& r, Dice& dice) {
    // The light backgrounds fill the whole of r, and their detail is faint so text drawn over them
    // stays readable.
    fillVertical(p, r, {QColor(200, 225, 245), QColor(235, 244, 252)});
    // Clouds fill the band from 10% of the height to 80%: the top is moved down 0.1 h and the
    // bottom up 0.2 h.
    paintClouds(p, dice, r.adjusted(0, r.height() * 0.1, 0, -r.height() * 0.2), 5,
                QColor(255, 255, 255, 200));
}

void paintLightParchment(QPainter& p, const QRectF& r, Dice& dice) {
    fillVertical(p, r, {QColor(248, 240, 220), QColor(238, 225, 195)});
    paintSpeckles(p, dice, r, 1800, QColor(190, 160, 110, 40), 2.5);
    paintVignette(p, r, 0.12);
}

void paintLightMeadow(QPainter& p, const QRectF& r, Dice& dice) {
    fillVertical(p, r, {QColor(235, 245, 225), QColor(215, 235, 195)});
    // Opacity is set by hand and put back to 1.0 at the end instead of using save and restore. Any
    // early return between would leave the caller's painter faint.
    p.setOpacity(0.35);
    paintGrassTufts(p, dice, QRectF(0, r.height() * 0.75, r.width(), r.height() * 0.25), 160,
                    QColor(120, 170, 80));
    paintFlowers(p, dice, QRectF(0, r.height() * 0.8, r.width(), r.height() * 0.2), 40,
                 {QColor(255, 255, 255), QColor(250, 220, 80)});
    p.setOpacity(1.0);
}

void paintLightWheat(QPainter& p, const QRectF& r, Dice& dice) {
    fillVertical(p, r, {QColor(252, 246, 225), QColor(245, 232, 195)});
    p.setOpacity(0.28);
    // Forty ears root 10 px below the bottom edge and are 20%–40% of the height tall, drawn at 28%
    // opacity.
    for (int i = 0; i < 40; ++i) {
        paintWheatEar(p, QPointF(dice.between(0, r.width()), r.height() + 10),
                      r.height() * dice.between(0.2, 0.4), dice.between(-15, 15),
                      QColor(200, 160, 70));
    }
    p.setOpacity(1.0);
}

void paintLightSnow(QPainter& p, const QRectF& r, Dice& dice) {
    fillVertical(p, r, {QColor(230, 238, 248), QColor(250, 252, 255)});
    p.save();
    p.setPen(QPen(QColor(170, 195, 225, 90), 1.5));
    // Sixty crystals are drawn, each three lines through its centre at 0, 60 and 120 degrees. This
    // makes six-pointed stars with half-lengths of 4 to 14 px.
    for (int i = 0; i < 60; ++i) {  // snow crystals
        const QPointF c(dice.between(0, r.width()), dice.between(0, r.height()));
        const double s = dice.between(4, 14);
        for (int k = 0; k < 3; ++k) {
            const double a = k * 3.14159265 / 3;
            p.drawLine(c + QPointF(std::cos(a) * s, std::sin(a) * s),
                       c - QPointF(std::cos(a) * s, std::sin(a) * s));
        }
    }
    p.restore();
}

// Title strips: wide, short pictures at the top of the screens and panels.
void paintStripWheat(QPainter& p, const QRectF& r, Dice& dice) {
    // The brown gradient is darker at the top and bottom than in the middle, framing the ears.
    fillVertical(p, r, {QColor(120, 70, 30), QColor(190, 130, 50), QColor(120, 70, 30)});
    for (int i = 0; i < 70; ++i) {
        // Seventy ears root at 1.1 of the height, below the strip, and are 60%–100% of it tall, so
        // most reach near the top.
        paintWheatEar(p, QPointF(dice.between(0, r.width()), r.height() * 1.1),
                      r.height() * dice.between(0.6, 1.0), dice.between(-20, 20),
                      QColor(240, 200, 90));
    }
    // Gold 3 px rules close off the top and bottom edges, as on the other two strips.
    p.fillRect(QRectF(0, 0, r.width(), 3), QColor(240, 210, 130));
    p.fillRect(QRectF(0, r.height() - 3, r.width(), 3), QColor(240, 210, 130));
}

void paintStripLake(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    // The sky takes the top 60%. The forest is drawn on that line at 0.45 H tall, and the water
    // fills the lower 40%.
    fillVertical(p, QRectF(0, 0, W, H * 0.6), {QColor(70, 130, 210), QColor(200, 225, 245)});
    paintForest(p, dice, -10, W + 10, H * 0.6, H * 0.45, QColor(35, 80, 45));
    fillVertical(p, QRectF(0, H * 0.6, W, H * 0.4), {QColor(60, 100, 140), QColor(30, 60, 100)});
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (int i = 0; i < 80; ++i) {
        // 80 ripple lines start from 0.62 H, just below the shoreline.
        const double y = dice.between(H * 0.62, H), x = dice.between(0, W);
        p.drawLine(QPointF(x, y), QPointF(x + dice.between(8, 40), y));
    }
    p.restore();
    p.fillRect(QRectF(0, 0, W, 3), QColor(30, 60, 40));
    p.fillRect(QRectF(0, H - 3, W, 3), QColor(30, 60, 40));
}

void paintStripFarm(QPainter& p, const QRectF& r, Dice& dice) {
    const double W = r.width(), H = r.height();
    fillVertical(p, r, {QColor(250, 180, 110), QColor(255, 225, 160)});
    // The sun is large relative to the strip: its size is 0.18 H, 27 px on a 150-high strip.
    paintSun(p, QPointF(W * 0.15, H * 0.55), H * 0.18, QColor(255, 200, 110),
             QColor(255, 180, 120));
    paintForest(p, dice, -10, W + 10, H * 0.8, H * 0.35, QColor(60, 70, 50));
    // Buildings are sized by H rather than W, so they keep their shape on the 8:1 strip. On
    // 1200x150, barns are 75x45 and houses 60x37.5. They sit at 0.3 W plus 0.14 W steps, which
    // gives 360, 528, 696, 864 and 1032 px. Odd positions are barns, even ones houses.
    for (int i = 0; i < 5; ++i) {
        const double x = W * (0.3 + i * 0.14);
        if (i % 2)
            paintBarn(p, QRectF(x, H * 0.55, H * 0.5, H * 0.3), QColor(150, 40, 32),
                      Roof{QColor(50, 45, 50)});
        else
            paintHouse(p, QRectF(x, H * 0.6, H * 0.4, H * 0.25), QColor(205, 165, 75),
                       Roof{QColor(90, 45, 40)});
    }
    // The grass strip starts at 0.85 H, where both the barns (0.55 + 0.3) and the houses (0.6 +
    // 0.25) end.
    fillVertical(p, QRectF(0, H * 0.85, W, H * 0.15), {QColor(120, 150, 60), QColor(80, 110, 40)});
    p.fillRect(QRectF(0, 0, W, 3), QColor(120, 60, 30));
    p.fillRect(QRectF(0, H - 3, W, 3), QColor(120, 60, 30));
}

// The picture behind the buttons' captions: light birch wood with a bevel.
void paintButton(QPainter& p, const QRectF& r, Dice& dice) {
    fillVertical(p, r, {QColor(245, 228, 190), QColor(225, 195, 145)});
    p.save();
    // Forty grain lines are drawn. Each is a polyline with a vertex every 20 px from x = -5 to 20
    // px past the right edge. Its y swings by sin(x / width · 6 + i) times a fresh 1–4 px draw per
    // vertex. Alpha 25–70 and width 0.8–2 vary per line.
    for (int i = 0; i < 40; ++i) {  // wood grain
        const double y = dice.between(0, r.height());
        QPainterPath grain(QPointF(-5, y));
        for (double x = 0; x <= r.width() + 20; x += 20) {
            grain.lineTo(x, y + std::sin(x / r.width() * 6 + i) * dice.between(1, 4));
        }
        p.setPen(QPen(QColor(170, 125, 75, static_cast<int>(dice.between(25, 70))),
                      dice.between(0.8, 2)));
        p.drawPath(grain);
    }
    // The bevel is 7% of the height but at least 3 px. For the 96-high button that is 6.72 px.
    const double b = std::max(3.0, r.height() * 0.07);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 235, 170));
    QPolygonF light;
    // The light L covers the top and left bands. The dark L covers the right and bottom bands.
    // They meet on diagonals at the top-right and bottom-left corners, giving a mitred frame.
    light << r.topLeft() << r.topRight() << QPointF(r.right() - b, r.top() + b)
          << QPointF(r.left() + b, r.top() + b) << QPointF(r.left() + b, r.bottom() - b)
          << r.bottomLeft();
    p.drawPolygon(light);
    p.setBrush(QColor(110, 75, 40, 150));
    QPolygonF dark;
    dark << r.bottomRight() << r.topRight() << QPointF(r.right() - b, r.top() + b)
         << QPointF(r.right() - b, r.bottom() - b) << QPointF(r.left() + b, r.bottom() - b)
         << r.bottomLeft();
    p.drawPolygon(dark);
    p.restore();
}

// The cash sign: a brass plate with screws.
void paintCashSign(QPainter& p, const QRectF& r, Dice& dice) {
    QLinearGradient brass(r.topLeft(), r.bottomLeft());
    // Light all over, so that the sign's dark print reads from edge to edge.
    brass.setColorAt(0.0, QColor(252, 236, 175));
    brass.setColorAt(0.45, QColor(240, 215, 140));
    brass.setColorAt(1.0, QColor(222, 190, 110));
    // r is filled without a margin, and the brushed lines below run from x = 0 to r.width(), so r
    // is expected to start at the origin.
    p.fillRect(r, brass);
    p.save();
    p.setPen(QPen(QColor(255, 245, 210, 60), 1));
    // Forty faint full-width hairlines at random heights give the brushed look.
    for (int i = 0; i < 40; ++i) {  // brushed metal
        const double y = dice.between(0, r.height());
        p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    }
    p.setPen(QPen(QColor(130, 95, 40), 2));
    p.setBrush(Qt::NoBrush);
    // The dark 2 px border is inset by 1 px so the stroke is not cut by the image edge. The light
    // inner line at 4 px gives the plate a raised rim.
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.setPen(QPen(QColor(255, 240, 200, 160), 1));
    p.drawRect(r.adjusted(4, 4, -5, -5));
    p.setPen(Qt::NoPen);
    // Screws sit 11 px in from each end on the vertical centre, with radius 5 and a 7 px slot. On
    // the 560-wide sign they are at x = 11 and 549. The pen is cleared after each slot so the next
    // screw head has no outline.
    for (const double x : {r.left() + 11, r.right() - 11}) {
        p.setBrush(QColor(150, 115, 60));
        p.drawEllipse(QPointF(x, r.center().y()), 5, 5);
        p.setPen(QPen(QColor(90, 65, 30), 1.5));
        p.drawLine(QPointF(x - 3.5, r.center().y()), QPointF(x + 3.5, r.center().y()));
        p.setPen(Qt::NoPen);
    }
    p.restore();
}

}  // namespace

// Appends 27 Picture entries to the end of list, keeping whatever it already holds. Each entry
// pairs a path, a pixel size and the painter that draws it. The painters take every measurement
// from r, so the same function scales to whatever size is given.
void addLandscapes(std::vector<Picture>& list) {
    // Full screens are 16:9. Panels are 1200x800 (3:2) and title strips 1200x150 (8:1). The book,
    // the barley field, the button and the cash sign use their own sizes.
    const QSize screen(1920, 1080);
    const QSize panel(1200, 800);
    const QSize strip(1200, 150);
    list.insert(list.end(), {
                                {"Kuvat/Kesä.jpg", screen, paintSummer},
                                {"Kuvat/Talvi.jpg", screen, paintWinter},
                                {"Kuvat/Kevät.jpg", screen, paintSpring},
                                {"Kuvat/Syksy.jpg", screen, paintAutumn},
                                {"Kuvat/Heinäpelto.jpg", screen, paintHayMeadow},
                                {"Kuvat/Maatila.jpg", screen, paintFarmyard},
                                {"Kuvat/Puimuri.jpg", screen, paintHarvest},
                                {"Kuvat/Traktori2.jpg", screen, paintPloughing},
                                {"Kuvat/Kirja.jpg", QSize(700, 800), paintBook},
                                {"Kuvat/pankki.jpg", screen, paintBank},
                                {"Kuvat/pelto1.jpg", screen, paintFieldEvening},
                                {"Kuvat/pelto2.jpg", screen, paintFieldDay},
                                {"Kuvat/PeltoTaloja.jpg", screen, paintFieldHouses},
                                {"Kuvat/Käyrät.jpg", screen, paintChartBoard},
                                {"Kuvat/mökki.jpg", screen, paintCottage},
                                {"Kuvat/OhraPelto2.jpg", QSize(1040, 690), paintBarley},
                                {"Kuvat/Valotausta1.jpg", panel, paintLightSky},
                                {"Kuvat/Valotausta2.jpg", panel, paintLightParchment},
                                {"Kuvat/Valotausta3.jpg", panel, paintLightMeadow},
                                {"Kuvat/Valotausta4.jpg", panel, paintLightWheat},
                                {"Kuvat/Valotausta5.jpg", panel, paintLightSnow},
                                {"Kuvat/otsikko1.jpg", strip, paintStripWheat},
                                {"Kuvat/otsikko2.jpg", strip, paintStripLake},
                                {"Kuvat/otsikko3.jpg", strip, paintStripFarm},
                                {"Kuvat/nappi.jpg", QSize(320, 96), paintButton},
                                {"Kuvat/rahakyltti.jpg", QSize(560, 50), paintCashSign},
                                {"Data/Loppu.jpg", screen, paintSunset},
                            });
}

}  // namespace artwork
