// The event window.
#include "ui/event_window.h"

#include <QVBoxLayout>

#include "ui/ui_support.h"

namespace kontio {

EventWindow::EventWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ikkuna"));
    setWindowTitle(QStringLiteral("Tapahtumat"));
    setStyleSheet(QStringLiteral("#ikkuna { background: black; }"));
    setAttribute(Qt::WA_StyledBackground);

    Kuva = new QLabel(this);
    Kuva->setObjectName(QStringLiteral("Kuva"));
    Kuva->setAlignment(Qt::AlignCenter);
    Kuva->setMinimumSize(1, 1);
    Tapahtuma = new QLabel(QStringLiteral("Tapahtumat"), this);
    Tapahtuma->setObjectName(QStringLiteral("Tapahtuma"));
    Tapahtuma->setAlignment(Qt::AlignCenter);
    Tapahtuma->setWordWrap(true);
    Tapahtuma->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 12, true));
    Tapahtuma->setStyleSheet(QStringLiteral("color: white; background: black;"));
    Command1 = new QPushButton(QStringLiteral("Sulje"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 12, true));
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(600), ui::twips(300), ui::twips(600), ui::twips(300));
    layout->addWidget(Kuva, 1);
    layout->addWidget(Tapahtuma);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
}

void EventWindow::showNews(const QPixmap& picture, const QString& text) {
    picture_ = picture;
    layoutPicture();
    Tapahtuma->setText(text);
    if (!isVisible()) ui::showFullScreenWindow(this);
    raise();
}

void EventWindow::setText(const QString& text) {
    Tapahtuma->setText(text);
}

QString EventWindow::text() const {
    return Tapahtuma->text();
}

void EventWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPicture();
}

void EventWindow::layoutPicture() {
    if (picture_.isNull()) {
        Kuva->clear();
        return;
    }
    // The picture keeps the design's 4:3 frame, grown to the room the window gives it.
    const QSize frame = QSize(4, 3).scaled(Kuva->size(), Qt::KeepAspectRatio);
    Kuva->setPixmap(picture_.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace kontio
