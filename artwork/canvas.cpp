// The painting kit of the picture tool: skies, hills, forests, fields, farm
// buildings and colour emoji.
#include "artwork/canvas.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

namespace {

// Used by the angle and phase sums below, which work in radians.
constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Blends a towards b channel by channel, alpha included. t is clamped to 0..1 first, so callers
// may pass jittered fractions outside that range. Example: mixing (0,0,0,0) with (255,255,255,255)
// at t 0.5 gives 127.5 per channel, which lround makes 128.
QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Rounds rather than truncates, so t 1 reproduces b exactly and t 0 reproduces a.
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// The colour is taken by value, so the caller's colour is unchanged and the copy with the new
// alpha is returned.
QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

void fillVertical(QPainter& p, const QRectF& r, std::initializer_list<QColor> stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const int n = static_cast<int>(stops.size());
    int i = 0;
    // A single stop would divide by zero in (n - 1), so it is placed at 0, and the gradient then
    // pads that one colour over the whole rectangle.
    for (const QColor& c : stops) g.setColorAt(n == 1 ? 0.0 : double(i++) / (n - 1), c);
    p.fillRect(r, g);
}

// Paints a soft glow six radii wide, then a bright disc on top. The painter state is saved so the
// cleared pen and the brush do not carry over to later drawing.
void paintSun(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& glow) {
    p.save();
    p.setPen(Qt::NoPen);
    // Halo alpha falls from 170 at the centre to 70 a quarter of the way out and to 0 at six
    // radii, so the glow fades into whatever sky is already painted.
    QRadialGradient halo(centre, radius * 6);
    halo.setColorAt(0.0, withAlpha(glow, 170));
    halo.setColorAt(0.25, withAlpha(glow, 70));
    halo.setColorAt(1.0, withAlpha(glow, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 6, radius * 6);
    // The disc is nearly white in the middle, reaches the core colour at 70% of the radius and is
    // slightly transparent at the rim.
    QRadialGradient disc(centre, radius);
    disc.setColorAt(0.0, QColor(255, 255, 245));
    disc.setColorAt(0.7, core);
    disc.setColorAt(1.0, withAlpha(core, 200));
    p.setBrush(disc);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Paints a faint halo four radii wide, a pale disc, then three darker spots. The spots sit at
// fixed offsets scaled by the radius, so the markings keep their place at any size.
void paintMoon(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient halo(centre, radius * 4);
    halo.setColorAt(0.0, QColor(230, 235, 255, 90));
    halo.setColorAt(1.0, QColor(230, 235, 255, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 4, radius * 4);
    p.setBrush(QColor(245, 243, 225));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(215, 212, 195));
    p.drawEllipse(centre + QPointF(-radius * 0.3, -radius * 0.2), radius * 0.22, radius * 0.18);
    p.drawEllipse(centre + QPointF(radius * 0.25, radius * 0.3), radius * 0.15, radius * 0.13);
    p.drawEllipse(centre + QPointF(radius * 0.35, -radius * 0.35), radius * 0.1, radius * 0.09);
    p.restore();
}

// Scatters count dots over area, using dice for position, size and brightness. Stars nearer the
// top edge are brighter.
void paintStars(QPainter& p, Dice& dice, const QRectF& area, int count) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(dice.between(area.left(), area.right()),
                         dice.between(area.top(), area.bottom()));
        // fade is 1 at the top edge and 0 at the bottom. Alpha therefore runs from 80 + 170 ×
        // factor at the top down to 80 at the bottom; with a factor of 1 the top reaches 250.
        const double fade = 1.0 - (at.y() - area.top()) / area.height();
        const double r = dice.between(0.6, 2.2);
        p.setBrush(QColor(255, 255, 240, static_cast<int>(80 + 170 * fade * dice.between(0.4, 1))));
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

// A cloud is a row of puffs across width. The puffs are largest in the middle and raised by part
// of their radius, so the outline bulges upward.
void paintCloud(QPainter& p, Dice& dice, QPointF centre, double width, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    const int puffs = 7 + dice.upTo(5);
    for (int i = 0; i < puffs; ++i) {
        // t runs from -0.5 at the first puff to 0.5 at the last. The radius factor 1 - |t| × 0.9
        // is then 1 in the middle and 0.55 at the ends.
        const double t = double(i) / (puffs - 1) - 0.5;
        const double r = width * dice.between(0.13, 0.22) * (1.0 - std::abs(t) * 0.9);
        const QPointF c = centre + QPointF(t * width * 0.8, -r * dice.between(0.2, 0.6));
        // The gradient centre is shifted up by 0.3 r, so each puff is densest near its top and
        // thins out below.
        QRadialGradient g(c + QPointF(0, -r * 0.3), r * 1.2);
        g.setColorAt(0.0, colour);
        g.setColorAt(0.6, withAlpha(colour, colour.alpha() * 0.85));
        g.setColorAt(1.0, withAlpha(colour, 0));
        p.setBrush(g);
        p.drawEllipse(c, r * 1.2, r);
    }
    p.restore();
}

// Splits band into count equal slots and places one cloud inside each, so clouds do not pile up.
// The x jitter keeps each cloud between 10% and 90% of its slot. With count 0 the loop does not
// run.
void paintClouds(QPainter& p, Dice& dice, const QRectF& band, int count, const QColor& colour) {
    for (int i = 0; i < count; ++i) {
        const double x = band.left() + band.width() * (i + dice.between(0.1, 0.9)) / count;
        const double y = dice.between(band.top(), band.bottom());
        paintCloud(p, dice, QPointF(x, y), dice.between(0.12, 0.25) * band.width(), colour);
    }
}

// Builds a closed shape with a wavy crest around baseY and a bottom on area's bottom edge; the
// caller fills it as a hill or mountain line.
QPainterPath ridge(Dice& dice, const QRectF& area, double baseY, double amplitude, int waves) {
    double phase[3];
    // Random phases give each call a different crest from the same parameters.
    for (double& ph : phase) ph = dice.between(0, 2 * kPi);
    QPainterPath path(QPointF(area.left(), area.bottom()));
    // Samples the crest about 240 times across the width, but never closer than 2 px apart. A
    // width of 1200 gives a step of 5; a width of 300 gives 2.
    const double step = std::max(2.0, area.width() / 240);
    // The loop runs one step past the right edge, so the crest reaches beyond the area before the
    // path drops to the bottom.
    for (double x = area.left(); x <= area.right() + step; x += step) {
        const double u = (x - area.left()) / area.width();
        // Three sines weighted 0.6, 0.3 and 0.1 sum to at most 1 in size, so the crest stays
        // within baseY ± amplitude. waves sets how many half-periods of the main sine fit across
        // the width; 2 gives one full rise and fall.
        const double y = baseY + amplitude * (0.6 * std::sin(u * waves * kPi + phase[0]) +
                                              0.3 * std::sin(u * waves * 2.3 * kPi + phase[1]) +
                                              0.1 * std::sin(u * waves * 5.1 * kPi + phase[2]));
        path.lineTo(x, y);
    }
    path.lineTo(area.right() + step, area.bottom());
    path.closeSubpath();
    return path;
}

// Fills the ridge with brush and no outline. The save and restore leave the caller's pen and brush
// as they were.
void paintRidge(QPainter& p, Dice& dice, const QRectF& area, double baseY, double amplitude,
                int waves, const QBrush& brush) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(ridge(dice, area, baseY, amplitude, waves));
    p.restore();
}

// Draws a spruce standing on base: a short trunk, a notched silhouette of seven tiers widening
// downward, and a darker right half. Snow caps are added when snow is a valid colour.
void paintSpruce(QPainter& p, QPointF base, double height, const QColor& colour,
                 const QColor& snow) {
    p.save();
    p.setPen(Qt::NoPen);
    // The trunk is the bottom 8% of the height, and the branches end at its top.
    const double trunk = height * 0.08;
    p.setBrush(QColor(70, 48, 32));
    p.drawRect(QRectF(base.x() - height * 0.025, base.y() - trunk, height * 0.05, trunk));
    const int tiers = 7;
    const double top = base.y() - height;
    const double maxHalf = height * 0.24;
    QPolygonF left, right;
    left << QPointF(base.x(), top);
    for (int i = 1; i <= tiers; ++i) {
        // Tier i ends at fraction i/7 of the crown height. Its half-width grows from about 0.36 ×
        // maxHalf at the first tier to maxHalf at the seventh.
        const double y = top + (height - trunk) * i / tiers;
        const double w = maxHalf * (0.25 + 0.75 * double(i) / tiers);
        // Each tier adds an outer tip and then a point pulled in and up, which makes the notch
        // between tiers.
        left << QPointF(base.x() - w, y) << QPointF(base.x() - w * 0.45, y - height * 0.03);
        // The right side is prepended, so it ends up ordered from the bottom tier up toward the
        // apex and can be appended after the left side.
        right.prepend(QPointF(base.x() + w * 0.45, y - height * 0.03));
        right.prepend(QPointF(base.x() + w, y));
    }
    left.removeLast();
    right.removeFirst();
    // The outline runs down the left side, across the trunk top at the centre line, and back up
    // the right side.
    QPolygonF outline = left;
    outline << QPointF(base.x(), base.y() - trunk) << right;
    p.setBrush(colour);
    p.drawPolygon(outline);
    // The side away from the light is darker.
    p.setClipRect(QRectF(base.x(), top, maxHalf * 1.5, height), Qt::IntersectClip);
    p.setBrush(colour.darker(135));
    p.drawPolygon(outline);
    // Turns clipping off entirely before the snow caps, which must cover both halves.
    p.setClipping(false);
    // An invalid colour, such as a default QColor, means no snow.
    if (snow.isValid()) {
        p.setBrush(snow);
        for (int i = 0; i < tiers; ++i) {
            // Uses the same tier positions and widths as the outline above, written with i + 1
            // because this loop starts at 0.
            const double y = top + (height - trunk) * (i + 1) / tiers;
            const double w = maxHalf * (0.25 + 0.75 * double(i + 1) / tiers);
            QPolygonF cap;
            cap << QPointF(base.x(), y - (height - trunk) / tiers * 0.85)
                << QPointF(base.x() - w * 0.95, y - height * 0.006)
                << QPointF(base.x() - w * 0.5, y - height * 0.028)
                << QPointF(base.x(), y - (height - trunk) / tiers * 0.45)
                << QPointF(base.x() + w * 0.5, y - height * 0.028)
                << QPointF(base.x() + w * 0.95, y - height * 0.006);
            p.drawPolygon(cap);
        }
    }
    p.restore();
}

// Draws a birch with a tapering white trunk and dark bark marks. It gets a leafy crown when leaves
// is a valid colour, and bare branches with hanging twigs otherwise.
void paintBirch(QPainter& p, Dice& dice, QPointF base, double height, const QColor& leaves) {
    p.save();
    const double w = height * 0.045;
    p.setPen(Qt::NoPen);
    QLinearGradient bark(base.x() - w / 2, 0, base.x() + w / 2, 0);
    bark.setColorAt(0, QColor(250, 250, 245));
    bark.setColorAt(1, QColor(200, 200, 195));
    p.setBrush(bark);
    // A leafy tree's trunk stops at 88% of the height, hidden in the crown; a bare trunk runs to
    // 97%.
    const double top = base.y() - height * (leaves.isValid() ? 0.88 : 0.97);
    QPolygonF trunk;
    // The trunk narrows from w at the foot to a third of w at the top.
    trunk << QPointF(base.x() - w / 2, base.y()) << QPointF(base.x() - w / 6, top)
          << QPointF(base.x() + w / 6, top) << QPointF(base.x() + w / 2, base.y());
    p.drawPolygon(trunk);
    p.setBrush(QColor(40, 40, 40));
    // Bark marks are placed every 7% of the height, kept 5% clear of both ends. Each is jittered
    // in width, in position and by a few pixels vertically.
    for (double y = base.y() - height * 0.05; y > top + height * 0.05; y -= height * 0.07) {
        const double mark = dice.between(0.2, 0.6) * w;
        const double x = base.x() + dice.between(-0.4, 0.1) * w;
        p.drawRect(QRectF(x, y + dice.between(-3, 3), mark, height * 0.008 + 1));
    }
    // The crown is an ellipse centred at 64% of the height, with radii of 0.26 × height across and
    // 0.3 × height up.
    const QPointF crown(base.x(), base.y() - height * 0.64);
    const double rx = height * 0.26, ry = height * 0.3;
    if (leaves.isValid()) {
        // Leaf clusters, lit from above and shaded underneath.
        struct Cluster {
            QPointF c;
            double r;
        };
        std::vector<Cluster> clusters;
        for (int i = 0; i < 70; ++i) {
            const double a = dice.between(0, 2 * kPi);
            // The square root moves the distance fraction outward, so clusters are not crowded at
            // the centre of the crown.
            const double d = std::sqrt(dice.between(0, 1));
            clusters.push_back({crown + QPointF(std::cos(a) * d * rx, std::sin(a) * d * ry),
                                height * dice.between(0.04, 0.075)});
        }
        // Sorting by y descending paints the lowest clusters first, so higher ones overlap them.
        std::sort(clusters.begin(), clusters.end(),
                  [](const Cluster& a, const Cluster& b) { return a.c.y() > b.c.y(); });
        for (const Cluster& k : clusters) {
            // t is 0 at the top of the crown ellipse and 1 at its bottom, so clusters go from
            // lighter to darker downward. The jitter may push t past 0..1, which mix clamps.
            const double t = (k.c.y() - (crown.y() - ry)) / (2 * ry);
            const QColor c =
                mix(leaves.lighter(125), leaves.darker(140), t + dice.between(-0.15, 0.15));
            // The highlight is offset up and to the left of each cluster, which keeps the light
            // coming from the same direction.
            QRadialGradient g(k.c - QPointF(k.r * 0.3, k.r * 0.4), k.r * 1.3);
            g.setColorAt(0, c.lighter(115));
            g.setColorAt(1, c.darker(115));
            p.setBrush(g);
            p.drawEllipse(k.c, k.r, k.r * 0.9);
        }
    } else {
        // Bare winter branches with the fine twigs hanging down.
        QRadialGradient haze(crown, rx * 1.1);
        haze.setColorAt(0, QColor(110, 80, 80, 70));
        haze.setColorAt(1, QColor(110, 80, 80, 0));
        p.setBrush(haze);
        p.drawEllipse(crown, rx * 1.1, ry * 1.1);
        for (int i = 0; i < 16; ++i) {
            const double y = base.y() - height * dice.between(0.38, 0.93);
            // Branches alternate sides by i: odd i goes right, even i goes left.
            const double side = i % 2 ? 1 : -1;
            const QPointF from(base.x(), y);
            const QPointF to(base.x() + side * rx * dice.between(0.5, 1.0),
                             y - height * dice.between(0.06, 0.18));
            QPainterPath branch(from);
            // The control point sits above the midpoint, which bows each branch slightly upward.
            branch.quadTo(QPointF((from.x() + to.x()) / 2, from.y() - height * 0.02), to);
            p.setPen(
                QPen(QColor(85, 60, 55), std::max(1.0, w * 0.18), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(branch);
            p.setPen(QPen(QColor(95, 65, 60, 150), std::max(0.7, w * 0.06)));
            for (int k = 0; k < 5; ++k) {
                // Twigs start on the outer 60% of the branch and hang down and outward by 5% to
                // 12% of the height.
                const QPointF at = branch.pointAtPercent(dice.between(0.4, 1.0));
                QPainterPath twig(at);
                const QPointF end =
                    at + QPointF(side * height * 0.03, height * dice.between(0.05, 0.12));
                twig.quadTo(at + QPointF(side * height * 0.04, -height * 0.01), end);
                p.drawPath(twig);
            }
        }
        p.setPen(Qt::NoPen);
    }
    p.restore();
}

// Lines spruces along baseY from x0 to x1, each with random spacing, height, a small downward
// offset and shade, then paints them back to front.
void paintForest(QPainter& p, Dice& dice, double x0, double x1, double baseY, double height,
                 const QColor& colour, const QColor& snow) {
    struct Tree {
        double x, h, dy;
        QColor c;
    };
    std::vector<Tree> trees;
    // Spacing is 12% to 26% of height, so neighbouring crowns overlap. The loop stops once x
    // reaches x1.
    for (double x = x0; x < x1; x += height * dice.between(0.12, 0.26)) {
        // dy of up to 6% of height drops some trees lower, so they read as nearer. The colour is
        // drawn between colour and a 25% lighter shade.
        trees.push_back({x, height * dice.between(0.55, 1.0), dice.between(0, height * 0.06),
                         mix(colour, colour.lighter(125), dice.between(0, 1))});
    }
    // Sorting by ascending dy paints the higher trees first, so lower, nearer ones cover them.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.dy < b.dy; });
    for (const Tree& t : trees) paintSpruce(p, QPointF(t.x, baseY + t.dy), t.h, t.c, snow);
}

// Fills a field polygon with a ground gradient and lays furrow stripes that fan out from a
// vanishing point, all clipped to the polygon.
void paintFurrows(QPainter& p, const QPolygonF& area, QPointF vanishing, int rows,
                  const QColor& ground, const QColor& furrow) {
    p.save();
    QPainterPath clip;
    clip.addPolygon(area);
    // Intersects with any existing clip. The clip and brush are undone by the restore at the end.
    p.setClipPath(clip, Qt::IntersectClip);
    const QRectF box = area.boundingRect();
    p.setPen(Qt::NoPen);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, ground.darker(110));
    g.setColorAt(1, ground.lighter(110));
    p.setBrush(g);
    p.drawPolygon(area);
    // The fan spans three times the field width, centred on the vanishing point. The stripes run
    // down to half a field height below the field, so the outer rows still cover the field's
    // corners after clipping.
    const double span = box.width() * 3;
    const double left = vanishing.x() - span / 2;
    const double bottom = box.bottom() + box.height() * 0.5;
    // Scale the far end so the rows meet at the vanishing point.
    const double t = (bottom - vanishing.y()) / std::max(1.0, box.bottom() - vanishing.y());
    p.setBrush(furrow);
    // Only even rows are painted, so furrow and ground stripes alternate; rows counts both kinds
    // together.
    for (int i = 0; i < rows; i += 2) {
        const double a = left + span * i / rows;
        const double b = left + span * (i + 1) / rows;
        QPolygonF stripe;
        stripe << vanishing << QPointF(vanishing.x() + (a - vanishing.x()) * t, bottom)
               << QPointF(vanishing.x() + (b - vanishing.x()) * t, bottom);
        p.drawPolygon(stripe);
    }
    p.restore();
}

// Scatters short straight strokes over area. Each has a random angle, a length between minLength
// and maxLength, and a shade between light and dark.
void paintStraw(QPainter& p, Dice& dice, const QRectF& area, int count, double minLength,
                double maxLength, const QColor& light, const QColor& dark) {
    p.save();
    for (int i = 0; i < count; ++i) {
        const QPointF a(dice.between(area.left(), area.right()),
                        dice.between(area.top(), area.bottom()));
        const double ang = dice.between(0, 6.28), len = dice.between(minLength, maxLength);
        p.setPen(QPen(mix(light, dark, dice.between(0, 1)), 2));
        // The vertical part is scaled by 0.4, so the strokes lie mostly flat as if on the ground.
        p.drawLine(a, a + QPointF(std::cos(ang) * len, std::sin(ang) * len * 0.4));
    }
    p.restore();
}

// Draws tufts of four blades each. Tufts lower in area are taller and thicker, which gives depth.
void paintGrassTufts(QPainter& p, Dice& dice, const QRectF& area, int count, const QColor& colour) {
    p.save();
    for (int i = 0; i < count; ++i) {
        const double y = dice.between(area.top(), area.bottom());
        // depth is 0 at the top of area and 1 at the bottom. The max guards against a zero-height
        // area.
        const double depth = (y - area.top()) / std::max(1.0, area.height());
        const double x = dice.between(area.left(), area.right());
        // Before the 0.6 to 1.2 factor, blade height runs from 6 px at the top to 32 px at the
        // bottom. Pen width runs from 1 to 2.5.
        const double h = (6 + 26 * depth) * dice.between(0.6, 1.2);
        p.setPen(QPen(mix(colour.darker(140), colour.lighter(130), dice.between(0, 1)),
                      1.0 + depth * 1.5, Qt::SolidLine, Qt::RoundCap));
        for (int b = 0; b < 4; ++b) {
            const double lean = dice.between(-0.5, 0.5) * h;
            // The four blades start 2 px apart, and each bends its own random way along a
            // quadratic curve.
            QPainterPath blade(QPointF(x + b * 2, y));
            blade.quadTo(QPointF(x + b * 2 + lean * 0.2, y - h * 0.6),
                         QPointF(x + b * 2 + lean, y - h));
            p.drawPath(blade);
        }
    }
    p.restore();
}

// Scatters five-petal flowers whose size grows with depth in area. Each takes a colour from the
// given list.
void paintFlowers(QPainter& p, Dice& dice, const QRectF& area, int count,
                  std::initializer_list<QColor> colours) {
    // The list is copied into a vector so it can be indexed with the value from dice.upTo and the
    // palette size.
    const std::vector<QColor> palette(colours);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double y = dice.between(area.top(), area.bottom());
        const double depth = (y - area.top()) / std::max(1.0, area.height());
        // Petal radius grows from 1.5 at the top of area by up to 5 × 1.2 more at the bottom.
        const double r = 1.5 + 5 * depth * dice.between(0.6, 1.2);
        const QPointF c(dice.between(area.left(), area.right()), y);
        p.setBrush(palette[dice.upTo(static_cast<int>(palette.size()))]);
        for (int k = 0; k < 5; ++k) {
            // Five petals are placed 72 degrees apart around the centre, then a yellow heart is
            // drawn over them.
            const double a = k * 2 * kPi / 5;
            p.drawEllipse(c + QPointF(std::cos(a) * r, std::sin(a) * r), r * 0.7, r * 0.7);
        }
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }
    p.restore();
}

// Draws a wheat stalk in its own coordinate frame: base is moved to the origin and the frame
// turned by lean degrees, so the ear is built pointing straight up along negative y.
void paintWheatEar(QPainter& p, QPointF base, double height, double lean, const QColor& colour) {
    p.save();
    p.translate(base);
    p.rotate(lean);
    p.setPen(QPen(colour.darker(115), std::max(1.0, height * 0.02), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -height * 0.7));
    p.setPen(QPen(colour.darker(140), std::max(0.8, height * 0.006)));
    const double k = height * 0.035;
    for (int i = 0; i < 8; ++i) {
        // Eight pairs of grains are stacked upward from 68% of the height, each pair 1.15 × k
        // above the last.
        const double y = -height * 0.68 - i * k * 1.15;
        for (int side = -1; side <= 1; side += 2) {
            // The inner save and restore undo each grain's translate and rotate, so the next grain
            // is placed from the stalk's frame again.
            p.save();
            p.translate(side * k * 0.55, y);
            // Left and right grains tilt 25 degrees in opposite directions, and grow lighter
            // toward the tip.
            p.rotate(side * 25);
            p.setBrush(mix(colour, colour.lighter(125), i / 8.0));
            p.drawEllipse(QPointF(0, 0), k * 0.55, k);
            p.drawLine(QPointF(0, -k), QPointF(side * k * 0.6, -k * 3.2));  // the awn
            p.restore();
        }
    }
    p.restore();
}

// Draws a round bale seen partly from the side: a ground shadow, the body extending right of
// centre, the round face on top of it, and rings on the face.
void paintHayBale(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.95), radius * 1.3, radius * 0.22);
    // The body seen from the side, then the round end facing us.
    QLinearGradient side(centre - QPointF(0, radius), centre + QPointF(0, radius));
    side.setColorAt(0, colour.lighter(115));
    side.setColorAt(1, colour.darker(130));
    p.setBrush(side);
    // The side body starts at centre and is partly covered by the face drawn next, so only its
    // length to the right shows.
    p.drawRoundedRect(QRectF(centre.x(), centre.y() - radius, radius * 1.1, radius * 2),
                      radius * 0.4, radius * 0.4);
    QRadialGradient face(centre, radius);
    face.setColorAt(0, colour.lighter(110));
    face.setColorAt(1, colour.darker(115));
    p.setBrush(face);
    p.drawEllipse(centre, radius * 0.8, radius);
    p.setPen(QPen(colour.darker(150), std::max(1.0, radius * 0.04)));
    p.setBrush(Qt::NoBrush);
    // Rings are drawn at 0.25, 0.47, 0.69 and 0.91 of the face size, four in all.
    for (double f = 0.25; f < 1.0; f += 0.22) p.drawEllipse(centre, radius * 0.8 * f, radius * f);
    p.restore();
}

// Draws two rails at 25% and 65% of height above y, then posts every 1.4 × height from x0. The
// posts are painted after the rails so they cover them.
void paintFence(QPainter& p, double x0, double x1, double y, double height, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(115));
    const double rail = std::max(2.0, height * 0.1);
    p.drawRect(QRectF(x0, y - height * 0.75, x1 - x0, rail));
    p.drawRect(QRectF(x0, y - height * 0.35, x1 - x0, rail));
    p.setBrush(colour);
    for (double x = x0; x <= x1; x += height * 1.4) {
        p.drawRect(QRectF(x, y - height, height * 0.12, height));
    }
    p.restore();
}

// Scatters count flakes over area, with radii of 0.8 to 3.5 px and alpha between 120 and 235.
void paintSnowfall(QPainter& p, Dice& dice, const QRectF& area, int count) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double r = dice.between(0.8, 3.5);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(dice.between(120, 235))));
        p.drawEllipse(QPointF(dice.between(area.left(), area.right()),
                              dice.between(area.top(), area.bottom())),
                      r, r);
    }
    p.restore();
}

// Fourteen puffs rise from the point from up to height. They grow and drift right along a
// quadratic curve while their alpha fades.
void paintSmoke(QPainter& p, Dice& dice, QPointF from, double height, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // t steps from 0 to 1 over the puffs. The sideways drift is 0.35 × height × t², so the
        // plume bends more as it rises.
        const double t = i / 13.0;
        const double r = height * (0.04 + 0.12 * t);
        const QPointF c = from + QPointF(height * 0.35 * t * t + dice.between(-3, 3), -height * t);
        QRadialGradient g(c, r);
        // Centre alpha falls from the colour's own alpha at the first puff to 20% of it at the
        // last.
        g.setColorAt(0, withAlpha(colour, static_cast<int>(colour.alpha() * (1 - t * 0.8))));
        g.setColorAt(1, withAlpha(colour, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

// Paints a triangular roof with its apex rise above the centre of body's top and eaves overhang
// beyond each side. It sets the pen and brush without save and restore; the callers shown wrap it
// in their own.
void paintGableRoof(QPainter& p, const QRectF& body, double rise, double overhang,
                    const Roof& roof) {
    const QPointF apex(body.center().x(), body.top() - rise);
    QPolygonF r;
    // The eaves sit 0.4 × overhang below the wall top, so the roof covers the upper wall edge.
    r << QPointF(body.left() - overhang, body.top() + overhang * 0.4) << apex
      << QPointF(body.right() + overhang, body.top() + overhang * 0.4);
    p.setPen(Qt::NoPen);
    QLinearGradient g(apex, QPointF(apex.x(), body.top()));
    // A snowy roof ignores roof.colour and shades from white to pale blue instead.
    if (roof.snow) {
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(215, 228, 245));
    } else {
        g.setColorAt(0, roof.colour.lighter(115));
        g.setColorAt(1, roof.colour.darker(115));
    }
    p.setBrush(g);
    p.drawPolygon(r);
    if (roof.snow) {  // Snow hangs over the eaves a little.
        p.setBrush(QColor(240, 246, 255));
        // Draws a rounded strip along the eave line, a little below the wall top, as the edge of
        // the snow.
        p.drawRoundedRect(QRectF(body.left() - overhang, body.top() + overhang * 0.2,
                                 body.width() + overhang * 2, overhang * 0.5),
                          overhang * 0.25, overhang * 0.25);
    }
}

// Draws a framed window with a cross of bars. A lit window gets a warm radial glow, an unlit one a
// cool reflection.
void paintWindow(QPainter& p, const QRectF& w, bool lit) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    // Frame thickness is 12% of the window width but at least 2 px. The bars are 70% of it.
    const double frame = std::max(2.0, w.width() * 0.12);
    p.drawRect(w.adjusted(-frame, -frame, frame, frame));
    if (lit) {
        QRadialGradient g(w.center(), w.width());
        g.setColorAt(0, QColor(255, 230, 150));
        g.setColorAt(1, QColor(240, 160, 60));
        p.setBrush(g);
    } else {
        QLinearGradient g(w.topLeft(), w.bottomRight());
        g.setColorAt(0, QColor(150, 185, 210));
        g.setColorAt(1, QColor(45, 60, 80));
        p.setBrush(g);
    }
    p.drawRect(w);
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(w.center().x() - frame * 0.35, w.top(), frame * 0.7, w.height()));
    p.drawRect(QRectF(w.left(), w.center().y() - frame * 0.35, w.width(), frame * 0.7));
    p.restore();
}

// Fills r with a left-to-right shade and draws vertical board seams. It leaves its pen and brush
// set on the painter.
void paintBoards(QPainter& p, const QRectF& r, const QColor& wall) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, wall.lighter(108));
    g.setColorAt(1, wall.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(wall.darker(135), std::max(1.0, r.width() / 300)));
    // Aims for about 28 boards across but keeps seams at least 4 px apart; a 140 px wall gives a 5
    // px step.
    const double step = std::max(4.0, r.width() / 28);
    for (double x = r.left() + step; x < r.right(); x += step) {
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
}

// Builds a barn from boards, a boarded gable, the roof, white corner trim, a loft hatch, a braced
// double door and two dark windows. Everything is scaled from body, so any size works.
void paintBarn(QPainter& p, const QRectF& body, const QColor& wall, const Roof& roof) {
    p.save();
    const QColor white(240, 238, 230);
    paintBoards(p, body, wall);
    // The gable is boarded like the wall.
    const double rise = body.height() * 0.6;
    QPolygonF gable;
    gable << body.topLeft() << QPointF(body.center().x(), body.top() - rise) << body.topRight();
    // The inner save and restore limit the gable clip to the gable boards, so the roof and trim
    // are not clipped.
    p.save();
    QPainterPath gp;
    gp.addPolygon(gable);
    p.setClipPath(gp);
    paintBoards(p, QRectF(body.left(), body.top() - rise, body.width(), rise), wall);
    p.restore();
    // The roof rises 8% higher than the gable, so its surface hides the gable's top edges.
    paintGableRoof(p, body, rise * 1.08, body.width() * 0.05, roof);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    const double trim = body.width() * 0.025;
    p.drawRect(QRectF(body.left(), body.top(), trim, body.height()));
    p.drawRect(QRectF(body.right() - trim, body.top(), trim, body.height()));
    // Loft hatch in the gable.
    const QRectF hatch(body.center().x() - body.width() * 0.07, body.top() - rise * 0.55,
                       body.width() * 0.14, rise * 0.35);
    p.setBrush(white);
    p.drawRect(hatch.adjusted(-trim * 0.5, -trim * 0.5, trim * 0.5, trim * 0.5));
    p.setBrush(wall.darker(160));
    p.drawRect(hatch);
    // The big double door with its white braces.
    const QRectF door(body.center().x() - body.width() * 0.17, body.top() + body.height() * 0.28,
                      body.width() * 0.34, body.height() * 0.72);
    paintBoards(p, door, wall.darker(115));
    p.setPen(QPen(white, trim * 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(door);
    p.drawLine(QPointF(door.center().x(), door.top()), QPointF(door.center().x(), door.bottom()));
    const QRectF leftLeaf(door.left(), door.top(), door.width() / 2, door.height());
    const QRectF rightLeaf(door.center().x(), door.top(), door.width() / 2, door.height());
    // Each leaf of the door gets an X brace from corner to corner.
    for (const QRectF& leaf : {leftLeaf, rightLeaf}) {
        p.drawLine(leaf.topLeft(), leaf.bottomRight());
        p.drawLine(leaf.topRight(), leaf.bottomLeft());
    }
    paintWindow(p,
                QRectF(body.left() + body.width() * 0.08, body.top() + body.height() * 0.3,
                       body.width() * 0.12, body.height() * 0.18),
                false);
    paintWindow(p,
                QRectF(body.right() - body.width() * 0.2, body.top() + body.height() * 0.3,
                       body.width() * 0.12, body.height() * 0.18),
                false);
    p.restore();
}

// Builds a house: chimney, boarded wall, roof, corner trim, three windows, and a door with frame
// and knob. litWindows sets the glow of every window.
void paintHouse(QPainter& p, const QRectF& body, const QColor& wall, const Roof& roof,
                bool litWindows) {
    p.save();
    // Chimney first, the roof covers its foot.
    const double rise = body.height() * 0.55;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 45));
    const QRectF chimney(body.left() + body.width() * 0.68, body.top() - rise * 0.95,
                         body.width() * 0.07, rise * 0.7);
    p.drawRect(chimney);
    if (roof.snow) {
        p.setBrush(Qt::white);
        // The snow cap spans from 4 px above the chimney top to 6 px below it and is 2 px wider on
        // each side.
        p.drawRoundedRect(chimney.adjusted(-2, -4, 2, -chimney.height() + 6), 3, 3);
    }
    paintBoards(p, body, wall);
    paintGableRoof(p, body, rise, body.width() * 0.06, roof);
    const QColor white(242, 240, 232);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    const double trim = body.width() * 0.022;
    p.drawRect(QRectF(body.left(), body.top(), trim, body.height()));
    p.drawRect(QRectF(body.right() - trim, body.top(), trim, body.height()));
    const double ww = body.width() * 0.13, wh = body.height() * 0.3;
    // Windows sit at 12%, 62% and 80% of the width, leaving room for the door between 37% and 52%.
    for (double f : {0.12, 0.62, 0.8}) {
        paintWindow(
            p, QRectF(body.left() + body.width() * f, body.top() + body.height() * 0.28, ww, wh),
            litWindows);
    }
    const QRectF door(body.left() + body.width() * 0.37, body.top() + body.height() * 0.32,
                      body.width() * 0.15, body.height() * 0.68);
    p.setBrush(white);
    // The door frame extends up and sideways but not below the door.
    p.drawRect(door.adjusted(-trim * 0.6, -trim * 0.6, trim * 0.6, 0));
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(door);
    p.setBrush(QColor(220, 190, 90));
    p.drawEllipse(QPointF(door.right() - door.width() * 0.2, door.center().y()),
                  door.width() * 0.06, door.width() * 0.06);
    p.restore();
}

// Draws a cylindrical silo: a wall shaded as if round, a half-ellipse dome, and hoops around it.
void paintSilo(QPainter& p, const QRectF& body, const QColor& wall, bool snow) {
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0.0, wall.darker(120));
    // The lightest band is at 35% of the width, which places the highlight left of centre.
    g.setColorAt(0.35, wall.lighter(125));
    g.setColorAt(1.0, wall.darker(160));
    p.setBrush(g);
    p.drawRect(body);
    const double domeH = body.width() * 0.45;
    QRadialGradient dome(QPointF(body.left() + body.width() * 0.35, body.top() - domeH * 0.4),
                         body.width() * 0.7);
    dome.setColorAt(0, snow ? QColor(255, 255, 255) : QColor(200, 205, 210));
    dome.setColorAt(1, snow ? QColor(200, 215, 235) : QColor(110, 115, 125));
    p.setBrush(dome);
    // drawChord takes angles in sixteenths of a degree. 0 to 180 × 16 is the upper half of an
    // ellipse twice domeH tall, so the dome rises domeH above the wall top.
    p.drawChord(QRectF(body.left(), body.top() - domeH, body.width(), domeH * 2), 0, 180 * 16);
    p.setPen(QPen(wall.darker(170), std::max(1.0, body.width() * 0.02)));
    // Hoops are drawn every eighth of the height, seven in all below the top.
    for (double y = body.top() + body.height() / 8; y < body.bottom(); y += body.height() / 8) {
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    }
    p.restore();
}

// Draws a post mill: a trestle, a boarded body with roof and window, and four sails turned by
// sailAngle degrees around a hub in the upper body.
void paintWindmill(QPainter& p, QPointF base, double height, double sailAngle) {
    p.save();
    p.setPen(Qt::NoPen);
    // The trestle and the tapered body of a post mill.
    p.setBrush(QColor(90, 70, 55));
    const double w = height * 0.32;
    QPolygonF trestle;
    trestle << QPointF(base.x() - w * 0.55, base.y())
            << QPointF(base.x() - w * 0.1, base.y() - height * 0.3)
            << QPointF(base.x() + w * 0.1, base.y() - height * 0.3)
            << QPointF(base.x() + w * 0.55, base.y());
    p.drawPolygon(trestle);
    const QRectF body(base.x() - w / 2, base.y() - height * 0.72, w, height * 0.45);
    paintBoards(p, body, QColor(150, 60, 45));
    Roof roof{QColor(70, 60, 55)};
    paintGableRoof(p, body, height * 0.13, w * 0.08, roof);
    paintWindow(
        p,
        QRectF(body.center().x() - w * 0.1, body.top() + body.height() * 0.55, w * 0.2, w * 0.22),
        false);
    const QPointF hub(body.center().x(), body.top() + body.height() * 0.18);
    // Moving the origin to the hub and rotating there lets every sail use the same geometry, drawn
    // pointing up.
    p.translate(hub);
    p.rotate(sailAngle);
    const double len = height * 0.52, sw = height * 0.1;
    for (int i = 0; i < 4; ++i) {
        // Rotating by 90 before each sail puts the first sail at sailAngle + 90 degrees and keeps
        // the four a quarter turn apart. The rotations build on one another within the outer save.
        p.rotate(90);
        p.setPen(QPen(QColor(70, 55, 45), std::max(1.5, height * 0.012)));
        p.drawLine(QPointF(0, 0), QPointF(0, -len));
        // The sail cloth lies on one side of the arm, from the arm out to sw, and covers 80% of
        // its length from the tip.
        const QRectF sail(0, -len, sw, len * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 228, 210, 235));
        p.drawRect(sail);
        p.setPen(QPen(QColor(90, 70, 55), 1));
        // Draws laths at every seventh of the sail height, then a centre line.
        for (double y = sail.top(); y < sail.bottom(); y += sail.height() / 7) {
            p.drawLine(QPointF(sail.left(), y), QPointF(sail.right(), y));
        }
        p.drawLine(QPointF(sail.center().x(), sail.top()),
                   QPointF(sail.center().x(), sail.bottom()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 40));
    // The hub cap is drawn last, at the origin of the rotated frame, which is the hub.
    p.drawEllipse(QPointF(0, 0), height * 0.025, height * 0.025);
    p.restore();
}

// Sky, a line of forest and a green yard: the common ground of these pictures.
void paintYard(QPainter& p, const QRectF& r, Dice& dice, double horizon, const QColor& grass) {
    // Only r's size is used, and the scene is laid out from (0, 0). horizon is the fraction of the
    // height where sky meets ground.
    const double W = r.width(), H = r.height();
    fillVertical(p, QRectF(0, 0, W, H * horizon),
                 {QColor(60, 130, 210), QColor(150, 200, 240), QColor(230, 242, 250)});
    // Three clouds are kept to the upper part of the sky band.
    paintClouds(p, dice, QRectF(0, H * 0.05, W, H * horizon * 0.4), 3, QColor(255, 255, 255, 230));
    // A low, pale ridge just above the horizon stands for distant hills.
    paintRidge(p, dice, QRectF(0, 0, W, H * horizon), H * (horizon - 0.04), H * 0.02, 2,
               QColor(120, 150, 175));
    // The forest stands 2 px below the horizon and runs 10 px past both edges, so no gap shows at
    // the sides.
    paintForest(p, dice, -10, W + 10, H * horizon + 2, H * 0.16, QColor(40, 85, 45));
    // The grass is painted after the forest and starts at the horizon, so it covers the foot of
    // the trunks.
    fillVertical(p, QRectF(0, H * horizon, W, H * (1 - horizon)),
                 {grass.lighter(110), grass.darker(115)});
    // Tufts start 5% below the horizon and run to the bottom of r.
    paintGrassTufts(p, dice, QRectF(0, H * (horizon + 0.05), W, H * (0.95 - horizon)), 160,
                    grass.lighter(115));
}

namespace {

// Each emoji is rendered once at the font's own bitmap size and cropped to
// its visible pixels, so it can be placed exactly and scaled smoothly.
QImage emojiImage(const QString& emoji) {
    // A function-local cache shared by all callers. The mutex serialises lookup and rendering, so
    // each emoji string is rendered once.
    static QMutex lock;
    static QHash<QString, QImage> cache;
    QMutexLocker locker(&lock);
    auto found = cache.find(emoji);
    // Returns the cached image, including a null image for an emoji that drew nothing.
    if (found != cache.end()) return *found;
    // The emoji is drawn centred on a transparent canvas.
    QImage canvas(360, 240, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        QFont font("Noto Color Emoji");
        font.setPixelSize(109);
        p.setFont(font);
        p.drawText(canvas.rect(), Qt::AlignCenter, emoji);
    }
    // Starting left and top at the far edge and right and bottom at -1 lets the scan tell when no
    // pixel was found.
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Pixels with alpha of 8 or less count as empty, so faint antialiasing fringes do not
            // widen the crop.
            if (qAlpha(row[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QImage cropped =
        right < 0 ? QImage() : canvas.copy(left, top, right - left + 1, bottom - top + 1);
    cache.insert(emoji, cropped);
    return cropped;
}

// Scales img to fit inside box while keeping its aspect ratio, centres it horizontally and sets it
// on box's bottom edge. Example: a 100×50 image in a 200×200 box scales by 2 to 200×100 and sits
// in the lower half.
QRectF fitted(const QImage& img, const QRectF& box) {
    const double scale = std::min(box.width() / img.width(), box.height() / img.height());
    const QSizeF size(img.width() * scale, img.height() * scale);
    return QRectF(box.center().x() - size.width() / 2, box.bottom() - size.height(), size.width(),
                  size.height());
}

}  // namespace

namespace {

// One axis of a Catmull-Rom resampling: for each target pixel, the four
// source pixels it draws on and their weights.
struct Taps {
    // Source indices clamped into the image, with their weights; the weights can be negative.
    int index[4];
    double weight[4];
};

// Builds the taps for resizing one axis from from pixels to to pixels with Catmull-Rom weights,
// sampling at pixel centres.
std::vector<Taps> tapsFor(int from, int to) {
    std::vector<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        // Maps the centre of target pixel i to source coordinates. Example: from 4 to 8, pixel 0
        // maps to -0.25, so base is -1 and t is 0.75.
        const double s = (i + 0.5) * from / to - 0.5;
        const int base = static_cast<int>(std::floor(s));
        const double t = s - base;
        // Catmull-Rom weights for fraction t, which sum to 1. At t 0 they are 0, 1, 0, 0,
        // reproducing the source pixel; at t 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625.
        const double w[4] = {((-t + 2) * t - 1) * t / 2, ((3 * t - 5) * t * t + 2) / 2,
                             ((-3 * t + 4) * t + 1) * t / 2, (t - 1) * t * t / 2};
        for (int k = 0; k < 4; ++k) {
            // Indices beyond the image are clamped to the edge pixel, so taps near the border
            // repeat the edge.
            taps[i].index[k] = std::clamp(base - 1 + k, 0, from - 1);
            taps[i].weight[k] = w[k];
        }
    }
    return taps;
}

// The font's emoji are small bitmaps. They are enlarged with a bicubic filter,
// and the outline is cut sharp again where the coverage crosses one half.
QImage enlarged(const QImage& img, QSize size) {
    // Filtering in premultiplied form keeps the colours of transparent pixels from bleeding into
    // the edges.
    const QImage src = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<Taps> across = tapsFor(src.width(), size.width());
    const std::vector<Taps> down = tapsFor(src.height(), size.height());
    // First along the rows into a wide buffer, then down the columns.
    std::vector<double> wide(static_cast<size_t>(src.height()) * size.width() * 4);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            double* out = &wide[(static_cast<size_t>(y) * size.width() + x) * 4];
            for (int k = 0; k < 4; ++k) {
                const QRgb c = row[across[x].index[k]];
                const double w = across[x].weight[k];
                out[0] += qRed(c) * w;
                out[1] += qGreen(c) * w;
                out[2] += qBlue(c) * w;
                out[3] += qAlpha(c) * w;
            }
        }
    }
    QImage big(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            double v[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const double* in =
                    &wide[(static_cast<size_t>(down[y].index[k]) * size.width() + x) * 4];
                for (int c = 0; c < 4; ++c) v[c] += in[c] * down[y].weight[k];
            }
            // The negative lobes of the weights can overshoot, so alpha is clamped to 0..255.
            const double a = std::clamp(v[3], 0.0, 255.0);
            // Alpha is remapped with a smoothstep from 70 to 185, which sharpens the blurred edge.
            // 70 or less becomes 0, 185 or more becomes 255, and 127.5 maps to 128.
            const double t = std::clamp((a - 70) / 115.0, 0.0, 1.0);
            const int alpha = static_cast<int>(std::lround(255 * t * t * (3 - 2 * t)));
            int rgb[3];
            for (int c = 0; c < 3; ++c) {
                // Colour is divided by the filtered alpha to undo premultiplication, because the
                // result is stored as non-premultiplied ARGB32 with the new alpha. Nearly
                // transparent pixels get black.
                rgb[c] =
                    a < 1 ? 0 : std::clamp(static_cast<int>(std::lround(v[c] * 255 / a)), 0, 255);
            }
            out[x] = qRgba(rgb[0], rgb[1], rgb[2], alpha);
        }
    }
    return big;
}

}  // namespace

// Draws an emoji fitted into box and standing on its bottom edge, optionally flipped horizontally.
// A string that renders nothing draws nothing.
void paintEmoji(QPainter& p, const QString& emoji, const QRectF& box, bool mirrored) {
    QImage img = emojiImage(emoji);
    if (img.isNull()) return;
    // Mirroring keeps the size, so fitting afterwards gives the same rectangle.
    if (mirrored) img = img.mirrored(true, false);
    const QRectF at = fitted(img, box);
    // The horizontal scale of the painter's world transform converts the fitted rectangle into
    // device pixels.
    const double zoom = p.worldTransform().m11();
    const QSize pixels(static_cast<int>(std::lround(at.width() * zoom)),
                       static_cast<int>(std::lround(at.height() * zoom)));
    // The bicubic enlargement is used only when the target is more than 1.2 times the cropped
    // bitmap's width. Smaller changes are left to smooth pixmap scaling.
    if (pixels.width() > img.width() * 1.2) img = enlarged(img, pixels);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(at, img);
    p.restore();
}

// Paints a soft dark ellipse at the emoji's foot, then the emoji itself on top of it.
void paintEmojiOnGround(QPainter& p, const QString& emoji, const QRectF& box, bool mirrored) {
    const QImage img = emojiImage(emoji);
    if (img.isNull()) return;
    // Repeats the fitting done in paintEmoji, here only to place the shadow at the bottom of the
    // emoji.
    const QRectF at = fitted(img, box);
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(at.center().x(), at.bottom()), at.width() * 0.55);
    g.setColorAt(0, QColor(0, 0, 0, 90));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(at.center().x(), at.bottom() - at.height() * 0.02), at.width() * 0.55,
                  at.height() * 0.09);
    p.restore();
    paintEmoji(p, emoji, box, mirrored);
}

// Darkens the edges of r. The gradient is transparent out to 55% of its radius and reaches
// strength × 255 alpha at 0.6 × the diagonal. The corners are half a diagonal from the centre, so
// they get about 63% of the full darkening.
void paintVignette(QPainter& p, const QRectF& r, double strength) {
    p.save();
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, static_cast<int>(255 * strength)));
    p.fillRect(r, g);
    p.restore();
}

// Scatters count small ellipses over r, each with 30% to 100% of colour's alpha, a size up to
// maxSize and a random flattening.
void paintSpeckles(QPainter& p, Dice& dice, const QRectF& r, int count, const QColor& colour,
                   double maxSize) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(withAlpha(colour, static_cast<int>(colour.alpha() * dice.between(0.3, 1.0))));
        const double s = dice.between(0.5, maxSize);
        p.drawEllipse(QPointF(dice.between(r.left(), r.right()), dice.between(r.top(), r.bottom())),
                      s, s * dice.between(0.5, 1.0));
    }
    p.restore();
}

namespace {
// Shared by words and paintInLanguage; it starts in Finnish.
QString paintedLanguage = QStringLiteral("fi");
// Set by words and cleared by tookWords, so a caller can tell whether anything painted since the
// last check asked for text.
bool wordsTaken = false;
}  // namespace

// Returns the English text only when the painted language is exactly "en"; any other language gets
// the Finnish text. Each call also marks that words were taken.
QString words(const char* finnish, const char* english) {
    wordsTaken = true;
    return QString::fromUtf8(paintedLanguage == QLatin1String("en") ? english : finnish);
}

void paintInLanguage(const QString& language) {
    paintedLanguage = language;
}

// Reads and clears the flag in one call, so a second call with no words taken in between returns
// false.
bool tookWords() {
    const bool took = wordsTaken;
    wordsTaken = false;
    return took;
}

// Draws text in box with a sans or serif font. When wrapping is off, the font shrinks one pixel at
// a time until the text fits the box width or the size reaches 6 px.
void paintText(QPainter& p, const QRectF& box, const QString& text, double pixelSize,
               const QColor& colour, bool serif, bool bold, int flags) {
    p.save();
    QFont font(serif ? "DejaVu Serif" : "DejaVu Sans");
    // The size is truncated to whole pixels.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    // A longer word of another language is drawn smaller, not cut at the edge.
    while (!(flags & Qt::TextWordWrap) && font.pixelSize() > 6 &&
           QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
    p.restore();
}

}  // namespace artwork
