// The top-ten window.
#include "career/topten_screen.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "state/translation.h"
#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

const QString kSerif = QStringLiteral("Times New Roman");
const QString kInk = QStringLiteral("color: rgb(255,248,225); background: transparent;");

// Builds a label in light ink on a transparent background, named as the model's matching control
// is named. Whatever horizontal alignment is passed, the text is also centred vertically.
QLabel* makeLabel(const QString& name, QWidget* parent, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(ui::gameFont(kSerif, 12, true));
    l->setStyleSheet(kInk);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

}  // namespace

ToptenScreen::ToptenScreen(ToptenModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    // A window of its own, kept above the others, with a title bar but without the system's close,
    // minimise and maximise buttons, so "Sulje" is the only way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    // Fixed at 7200 x 7400 twips. showWindow may widen it later to fit the title.
    setFixedSize(ui::twips(7200), ui::twips(7400));
    setFont(ui::gameFont(kSerif, 14, true, true));

    // The table on a dark card, so it reads over the field.
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("taulu"));
    card->setStyleSheet(QStringLiteral(
        "#taulu { background: rgba(0,0,0,160); border: 1px solid rgba(255,255,255,90);"
        " border-radius: 6px; }"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(ui::twips(250), ui::twips(150), ui::twips(250), ui::twips(150));
    grid->setHorizontalSpacing(ui::twips(250));
    grid->setVerticalSpacing(ui::twips(40));
    // Row i - 1 holds place i: the place number on the right, the name centred, and the value on
    // the right. Rows 0 to 9 cover places 1 to 10.
    for (int i = 1; i <= kTopTenPlaces; ++i) {
        const QString n = QString::number(i);
        grid->addWidget(makeLabel(QStringLiteral("Label") + n, card, Qt::AlignRight), i - 1, 0);
        QLabel* name = makeLabel(QStringLiteral("n") + n, card, Qt::AlignHCenter);
        name->setMinimumWidth(ui::twips(3200));
        grid->addWidget(name, i - 1, 1);
        grid->addWidget(makeLabel(QStringLiteral("p") + n, card, Qt::AlignRight), i - 1, 2);
    }
    // Only the name column stretches, so names take any spare width.
    grid->setColumnStretch(1, 1);

    // The new entry's hidden boxes.
    for (const char* name : {"n0", "p0", "Text1"}) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromUtf8(name));
        box->hide();
    }

    auto* Command1 = new PictureButton(QString(), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(ui::gameFont(kSerif, 12, true));
    Command1->setPicture(pictures.get("\\kuvat\\nappi.jpg"));
    Command1->setMinimumSize(ui::twips(2200), ui::twips(550));

    // The 900-twip top margin leaves room for the caption band, which runs from 150 to 800 twips.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(900), ui::twips(300), ui::twips(250));
    root->addWidget(card, 1);
    root->addSpacing(ui::twips(150));
    root->addWidget(Command1, 0, Qt::AlignHCenter);
    bind();
}

void ToptenScreen::showWindow() {
    setGameTitle(model().caption);
    // Wide enough for the career's title on the title bar, within the screen.
    int width = std::max(ui::twips(7200), ui::titleRoom(windowTitle()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    if (this->width() != width) setFixedWidth(width);
    // Centres the window on the primary screen's available area. When there is no primary screen,
    // the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // The name is asked over this window at once, before the window system
    // gets round to activating it.
    QApplication::setActiveWindow(this);
}

QRect ToptenScreen::captionRect() const {
    // A full-width band in the root layout's top margin, 150 to 800 twips from the top.
    return {0, ui::twips(150), width(), ui::twips(650)};
}

void ToptenScreen::paintEvent(QPaintEvent* event) {
    ModelScreen::paintEvent(event);
    // The caption stands over the table, since the window has no title bar of its own.
    QPainter p(this);
    p.setFont(font());
    // The caption is translated at paint time, so it follows the current language.
    const QString caption = ui::toQ(translate(model().caption));
    p.setPen(QColor(0, 0, 0, 200));
    // A translucent black copy, shifted 2 pixels right and down, goes under the cream text as its
    // shadow.
    p.drawText(captionRect().translated(2, 2), Qt::AlignCenter, caption);
    p.setPen(QColor(255, 248, 225));
    p.drawText(captionRect(), Qt::AlignCenter, caption);
}

}  // namespace kontio
