// The common frame of the game's screens.
#include "ui/screen.h"

#include <QGridLayout>
#include <QPainter>
#include <QPalette>

#include "state/translation.h"
#include "ui/ui_support.h"

namespace kontio {

Screen::Screen(const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(name);
    // Shown in the player's language from the first copy of the model on.
    gameTitle_ = ui::fromQ(name);
    setWindowTitle(name);
    ui::fillBackground(this, Qt::black);
}

void Screen::setGameTitle(std::string finnish, std::string context) {
    gameTitle_ = std::move(finnish);
    titleContext_ = std::move(context);
    retitle();
}

void Screen::retitle() {
    const QString title = ui::toQ(translate(titleContext_, gameTitle_));
    // Set only on a change, so calling retitle again with the same text leaves the window alone.
    if (windowTitle() != title) setWindowTitle(title);
}

void Screen::setPicture(std::string_view control, const QPixmap& picture) {
    // An empty control name stands for the screen's own background, which is repainted at once;
    // any other picture is only stored for its control.
    if (control.empty()) {
        background_ = picture;
        update();
    } else {
        pictures_[std::string(control)] = picture;
    }
}

QPixmap Screen::picture(std::string_view control) const {
    if (control.empty()) return background_;
    const auto it = pictures_.find(control);
    return it == pictures_.end() ? QPixmap() : it->second;
}

void Screen::open() {
    showWindow();
    prepare();
}

void Screen::showWindow() {
    ui::showFullScreenWindow(this);
}

void Screen::paintEvent(QPaintEvent*) {
    paintCover(this, background_, scaledBackground_);
}

QPushButton* Screen::addCloseButton(const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this] { closeScreen(); });
    return button;
}

void Screen::layOutCloseButtonOnly(const QString& caption, const QString& name) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(caption, name), 1, 1);
}

void Screen::closeScreen() {
    // Hidden before closed is emitted, so whatever handles the signal already sees the screen
    // hidden.
    hide();
    emit closed();
}

const QPixmap& ScaledPicture::to(const QPixmap& picture, QSize size, qreal ratio) {
    // Rescales only when the picture, the logical size or the device pixel ratio changes;
    // otherwise the cached copy is returned.
    if (picture.cacheKey() != key_ || size != size_ || ratio != ratio_) {
        key_ = picture.cacheKey();
        size_ = size;
        ratio_ = ratio;
        // The target in device pixels: 800x600 at ratio 1.5 gives 1200x900. A null picture, an
        // empty target or a picture already that size is kept unscaled.
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        if (picture.isNull() || pixels.isEmpty() || picture.size() == pixels) {
            scaled_ = picture;
        } else {
            scaled_ = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // The ratio makes the painter draw the larger pixmap at the logical size.
            scaled_.setDevicePixelRatio(ratio);
        }
    }
    return scaled_;
}

void paintCover(QWidget* w, const QPixmap& picture, ScaledPicture& scaled) {
    if (picture.isNull()) return;
    QPainter p(w);
    // Scaled to cover the whole widget with its shape kept, then centred: a 1000x500 picture in an
    // 800x600 widget becomes 1200x600 at x -200, its sides cut off.
    const QSize size = picture.size().scaled(w->size(), Qt::KeepAspectRatioByExpanding);
    const QRect target((w->width() - size.width()) / 2, (w->height() - size.height()) / 2,
                       size.width(), size.height());
    p.drawPixmap(target.topLeft(), scaled.to(picture, size, w->devicePixelRatioF()));
}

}  // namespace kontio
