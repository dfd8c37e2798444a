// The picture files of the installation and the painters that make them.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

#include "artwork/canvas.h"

namespace artwork {

struct Picture {
    QString path;  // under the installation folder, '/' between folders
    QSize size;
    void (*paint)(QPainter& p, const QRectF& r, Dice& dice);
};

// The screens' backgrounds, the ending picture, panels, title strips, the button and the cash sign.
void addLandscapes(std::vector<Picture>& list);
// The animals and the buildings.
void addFarmPictures(std::vector<Picture>& list);
// The hired help and the pictures of the day's events.
void addPeopleAndEvents(std::vector<Picture>& list);
// The goods of the products screen.
void addProductPictures(std::vector<Picture>& list);

std::vector<Picture> allPictures();

// Paints one picture into an image of its size.
QImage render(const Picture& picture);

// The game's icon, square, `size` pixels wide, on a transparent ground.
QImage paintIcon(int size);

}  // namespace artwork
