// The event window's widgets, named as its model's controls.
#include "ui/event_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/translation.h"
#include "ui/ui_support.h"

namespace kontio {

void FramedPicture::paintEvent(QPaintEvent*) {
    // With no picture set, nothing is painted and the panel stays blank.
    if (picture().isNull()) return;
    // The design's 4:3 frame, grown to the room the window gives it.
    const QSize frame = QSize(4, 3).scaled(size(), Qt::KeepAspectRatio);
    // The frame is centred in the panel. For an 800×500 panel, the 4:3 frame scales to 666×500, so
    // it is drawn at x 67 and y 0.
    const QRect target((width() - frame.width()) / 2, (height() - frame.height()) / 2,
                       frame.width(), frame.height());
    QPainter p(this);
    // The pixmap is scaled to the frame at the screen's device pixel ratio.
    p.drawPixmap(target.topLeft(), scaled_.to(picture(), frame, devicePixelRatioF()));
}

EventWindow::EventWindow(EventModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent), event_(model) {
    // What a screen reader and a window list call it.
    setGameTitle(N_("Tapahtuma"));
    auto* Kuva = new FramedPicture(QStringLiteral("Kuva"), this);
    // The tiny minimum lets the layout shrink the picture, so that with stretch 1 it takes
    // whatever room the text and the button leave.
    Kuva->setMinimumSize(1, 1);
    auto* Tapahtuma = new QLabel(this);
    Tapahtuma->setObjectName(QStringLiteral("Tapahtuma"));
    Tapahtuma->setAlignment(Qt::AlignCenter);
    Tapahtuma->setWordWrap(true);
    Tapahtuma->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 12, true));
    Tapahtuma->setStyleSheet(QStringLiteral("color: white; background: black;"));
    auto* Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 12, true));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(600), ui::twips(300), ui::twips(600), ui::twips(300));
    layout->addWidget(Kuva, 1);
    layout->addWidget(Tapahtuma);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    // Binding comes last, once every child carries its control's object name.
    bind();
}

QString EventWindow::text() const {
    return ui::toQ(event_.Tapahtuma.text);
}

QPixmap EventWindow::picture() const {
    // The constructor always creates the child named "Kuva", so the lookup finds it.
    return findChild<FramedPicture*>(QStringLiteral("Kuva"))->picture();
}

void EventWindow::sync() {
    ModelScreen::sync();
    // A change in the model's show count while the window is visible raises it once. Storing the
    // count stops later syncs from raising it again.
    if (isVisible() && event_.shown() != shownTimes_) {
        shownTimes_ = event_.shown();
        raise();
    }
}

}  // namespace kontio
