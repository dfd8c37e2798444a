// The game's icon: the red barn on its field under a summer sky, and the bear
// the game is named after.
#include <QPainterPath>

#include "artwork/pictures.h"

namespace artwork {

namespace {

constexpr int kIconCanvas = 512;

// Halves the picture until one last smooth step reaches the size, so that fine
// lines do not break up in the small icons.
QImage shrink(QImage image, int size) {
    while (image.width() >= 2 * size)
        image = image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    if (image.width() != size)
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

QImage paintIcon(int size) {
    QImage big(kIconCanvas, kIconCanvas, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        const QRectF tile(16, 16, 480, 480);
        QPainterPath shape;
        shape.addRoundedRect(tile, 96, 96);
        p.setClipPath(shape);
        Dice dice(1980);
        paintYard(p, tile, dice, 0.6, QColor(105, 160, 60));
        const double x = tile.left(), y = tile.top(), W = tile.width(), H = tile.height();
        paintBarn(p, QRectF(x + W * 0.08, y + H * 0.36, W * 0.52, H * 0.34), QColor(150, 40, 32),
                  Roof{QColor(50, 50, 55)});
        paintEmojiOnGround(p, QStringLiteral("🐻"),
                           QRectF(x + W * 0.43, y + H * 0.44, W * 0.5, H * 0.5));
        p.setClipping(false);
        p.setPen(QPen(QColor(40, 50, 40, 150), 8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    return shrink(big, size).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace artwork
