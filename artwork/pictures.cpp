// The list of picture files and the painting of one picture.
#include "artwork/pictures.h"

namespace artwork {

namespace {

// A seed taken from the file name, so every picture has its own repeatable dice.
unsigned seedOf(const QString& path) {
    unsigned h = 2166136261u;
    for (const QChar c : path) h = (h ^ c.unicode()) * 16777619u;
    return h;
}

}  // namespace

std::vector<Picture> allPictures() {
    std::vector<Picture> list;
    addLandscapes(list);
    addFarmPictures(list);
    addPeopleAndEvents(list);
    addProductPictures(list);
    return list;
}

QImage render(const Picture& picture) {
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
    Dice dice(seedOf(picture.path));
    picture.paint(p, QRectF(QPointF(0, 0), QSizeF(picture.size)), dice);
    return image;
}

}  // namespace artwork
