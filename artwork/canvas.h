// The painting kit of the picture tool: skies, hills, forests, fields, farm
// buildings and colour emoji, shared by every picture of the installation.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <random>

namespace artwork {

// A repeatable source of numbers, so a picture comes out the same at every build.
class Dice {
  public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool chance(double p) { return between(0.0, 1.0) < p; }

  private:
    std::mt19937 engine_;
};

// Colour between two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);

// A vertical gradient over the rectangle through the given stops (top to bottom).
void fillVertical(QPainter& p, const QRectF& r, std::initializer_list<QColor> stops);
void paintSun(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& glow);
void paintMoon(QPainter& p, QPointF centre, double radius);
void paintStars(QPainter& p, Dice& dice, const QRectF& area, int count);
void paintCloud(QPainter& p, Dice& dice, QPointF centre, double width, const QColor& colour);
void paintClouds(QPainter& p, Dice& dice, const QRectF& band, int count, const QColor& colour);

// A rolling skyline from left to right of the area whose mean height is baseY;
// the returned path is closed along the bottom of the area.
QPainterPath ridge(Dice& dice, const QRectF& area, double baseY, double amplitude, int waves);
void paintRidge(QPainter& p, Dice& dice, const QRectF& area, double baseY, double amplitude,
                int waves, const QBrush& brush);

void paintSpruce(QPainter& p, QPointF base, double height, const QColor& colour,
                 const QColor& snow = QColor());
void paintBirch(QPainter& p, Dice& dice, QPointF base, double height, const QColor& leaves);
// A band of spruces standing on baseY between x0 and x1.
void paintForest(QPainter& p, Dice& dice, double x0, double x1, double baseY, double height,
                 const QColor& colour, const QColor& snow = QColor());

// Furrows of a field drawn inside the polygon, running towards the vanishing point.
void paintFurrows(QPainter& p, const QPolygonF& area, QPointF vanishing, int rows,
                  const QColor& ground, const QColor& furrow);
// Loose straws scattered over an area, coloured between two colours.
void paintStraw(QPainter& p, Dice& dice, const QRectF& area, int count, double minLength,
                double maxLength, const QColor& light, const QColor& dark);
void paintGrassTufts(QPainter& p, Dice& dice, const QRectF& area, int count, const QColor& colour);
void paintFlowers(QPainter& p, Dice& dice, const QRectF& area, int count,
                  std::initializer_list<QColor> colours);
void paintWheatEar(QPainter& p, QPointF base, double height, double lean, const QColor& colour);
void paintHayBale(QPainter& p, QPointF centre, double radius, const QColor& colour);
void paintFence(QPainter& p, double x0, double x1, double y, double height, const QColor& colour);
void paintSnowfall(QPainter& p, Dice& dice, const QRectF& area, int count);
void paintSmoke(QPainter& p, Dice& dice, QPointF from, double height, const QColor& colour);

struct Roof {
    QColor colour;
    bool snow = false;
};

// Pieces of buildings: a gable roof over the body, a white-framed window
// (warm yellow when lit), and a wall of vertical boards.
void paintGableRoof(QPainter& p, const QRectF& body, double rise, double overhang,
                    const Roof& roof);
void paintWindow(QPainter& p, const QRectF& w, bool lit);
void paintBoards(QPainter& p, const QRectF& r, const QColor& wall);

// The red barn of a Finnish farm: gable roof, white corner boards, a wide door.
void paintBarn(QPainter& p, const QRectF& body, const QColor& wall, const Roof& roof);
// A farmhouse or cottage with windows (lit at night) and a chimney.
void paintHouse(QPainter& p, const QRectF& body, const QColor& wall, const Roof& roof,
                bool litWindows = false);
void paintSilo(QPainter& p, const QRectF& body, const QColor& wall, bool snow = false);
void paintWindmill(QPainter& p, QPointF base, double height, double sailAngle);

// Sky, a line of forest and a green yard below the horizon (a fraction of the height).
void paintYard(QPainter& p, const QRectF& r, Dice& dice, double horizon, const QColor& grass);

// A colour emoji drawn alone in the "Noto Color Emoji" font, scaled to fit the
// box and standing on its bottom edge; mirrored it faces the other way.
void paintEmoji(QPainter& p, const QString& emoji, const QRectF& box, bool mirrored = false);
// The same with a soft shadow on the ground under it.
void paintEmojiOnGround(QPainter& p, const QString& emoji, const QRectF& box,
                        bool mirrored = false);

// Darkens the edges of the picture a little.
void paintVignette(QPainter& p, const QRectF& r, double strength);
// Fine speckles that give a flat surface some texture.
void paintSpeckles(QPainter& p, Dice& dice, const QRectF& r, int count, const QColor& colour,
                   double maxSize);

// The words painted into a picture, in the language being painted: the
// pictures are painted in Finnish, and a picture that paints words is painted
// again in English for the English game (Kuvat/en/). A word asked for marks
// the picture being painted as one with words.
QString words(const char* finnish, const char* english);
void paintInLanguage(const QString& language);
// Whether a word was asked for since the last call; clears the mark.
bool tookWords();

// Text in a plain serif or sans face, for signs and mastheads painted into a
// scene; a text too wide for its box (without word wrap) is drawn smaller.
void paintText(QPainter& p, const QRectF& box, const QString& text, double pixelSize,
               const QColor& colour, bool serif, bool bold, int flags = Qt::AlignCenter);

}  // namespace artwork
