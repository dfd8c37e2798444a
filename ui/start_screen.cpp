// The start screen's widgets, named as its model's controls.
#include "ui/start_screen.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/translation.h"
#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {

// The bar takes the model control's name "palkki"; its green fill on the black box it lies in is
// its only drawing.
LoadingBar::LoadingBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("palkki"));
    ui::fillBackground(this, QColor(40, 170, 60));
}

void LoadingBar::setValue(int twips) {
    // The value is kept in twips and turned into pixels only in place(), so each new value moves
    // the bar at once.
    twips_ = twips;
    place();
}

void LoadingBar::place() {
    // The bar starts at the box's left edge and fills its full height. For example, 1500 twips at
    // a scale of 1 is 1500 / 15 + 0.5, or 100 pixels wide. A bar without a parent is not moved.
    if (QWidget* box = parentWidget()) setGeometry(0, 0, ui::twips(twips_), box->height());
}

StartScreen::StartScreen(StartModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent), start_(model) {
    // bind() runs last, after every named child below exists.
    setGameTitle(N_("Kontio"));
    const QString serif = QStringLiteral("Times New Roman");
    const QString text = QStringLiteral("color: rgb(255,248,225); background: transparent;");

    // The entry panel, drawn over its field picture.
    auto* ikkuna = new PicturePanel(QStringLiteral("ikkuna"), this, true);
    // At a scale of 1 the panel is 7815 / 15 = 521 by 5175 / 15 = 345 pixels.
    ikkuna->setFixedSize(ui::twips(7815), ui::twips(5175));

    auto* Label1 = new QLabel(ikkuna);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::gameFont(serif, 14.25, true, true));
    auto* Nimesi = new QLineEdit(ikkuna);
    Nimesi->setObjectName(QStringLiteral("Nimesi"));
    Nimesi->setAlignment(Qt::AlignCenter);
    Nimesi->setFont(ui::gameFont(serif, 12, true, true));
    auto* Label2 = new QLabel(ikkuna);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(ui::gameFont(serif, 12, true));
    auto* lista = new QListWidget(ikkuna);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(255,200,140); color: black; }"));
    lista->setFont(ui::gameFont(QStringLiteral("DejaVu Sans"), 10));
    // The list is exactly four text lines of its own font high.
    lista->setFixedHeight(QFontMetrics(lista->font()).height() * 4);
    auto* Viime = new QLabel(ikkuna);
    Viime->setObjectName(QStringLiteral("Viime"));
    Viime->setAlignment(Qt::AlignCenter);
    Viime->setFont(ui::gameFont(serif, 11, true));
    // The three labels get light text on a transparent background, so the panel's picture shows
    // around them.
    for (QLabel* l : {Label1, Label2, Viime}) l->setStyleSheet(text);
    auto* Command2 = new PictureButton(QString(), ikkuna);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* Command1 = new PictureButton(QString(), ikkuna);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* form = new QGridLayout(ikkuna);
    // At a scale of 1 the margins round to 33 pixels at the sides and 27 at the top and bottom.
    form->setContentsMargins(ui::twips(500), ui::twips(400), ui::twips(500), ui::twips(400));
    form->setVerticalSpacing(ui::twips(120));
    form->addWidget(Label1, 0, 0);
    form->addWidget(Nimesi, 0, 1);
    form->addWidget(Label2, 1, 0, Qt::AlignTop);
    form->addWidget(lista, 1, 1);
    // Row 2 is empty and takes all spare height, which pushes the button row to the panel's
    // bottom.
    form->setRowStretch(2, 1);
    // The last game's name stands over the button that continues it.
    auto* continueColumn = new QVBoxLayout;
    continueColumn->addWidget(Viime);
    continueColumn->addWidget(Command2);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(continueColumn);
    buttons->addWidget(Command1, 0, Qt::AlignBottom);
    form->addLayout(buttons, 3, 0, 1, 2);
    // The language button, small in the panel's corner.
    auto* Kieli = new QPushButton(ikkuna);
    Kieli->setObjectName(QStringLiteral("Kieli"));
    Kieli->setFont(ui::gameFont(QStringLiteral("DejaVu Sans"), 9));
    form->addWidget(Kieli, 4, 1, Qt::AlignRight);

    // The loading panel with its progress bar.
    auto* Lataus = new QFrame(this);
    Lataus->setObjectName(QStringLiteral("Lataus"));
    Lataus->setFixedSize(ui::twips(3810), ui::twips(1320));
    Lataus->setStyleSheet(QStringLiteral(
        "#Lataus { background: rgb(200,200,200); border: 2px solid rgb(90,90,90); }"));
    auto* Picture2 = new QWidget(Lataus);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    ui::fillBackground(Picture2, Qt::black);
    // The black box is placed by hand rather than by a layout. The bar, as its child, is clipped
    // to it: 209 by 33 pixels at a scale of 1.
    Picture2->setGeometry(ui::twips(337), ui::twips(600), ui::twips(3135), ui::twips(495));
    // Picture2 owns the bar as its parent, and no pointer to it is kept here.
    new LoadingBar(Picture2);
    auto* Texti = new QLabel(Lataus);
    Texti->setObjectName(QStringLiteral("Texti"));
    Texti->setAlignment(Qt::AlignCenter);
    Texti->setFont(ui::gameFont(serif, 12, true));
    Texti->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    // Lataus already has its fixed size at this point, so the text spans its full width.
    Texti->setGeometry(0, ui::twips(150), Lataus->width(), ui::twips(400));

    auto* centre = new QVBoxLayout(this);
    // The equal stretches above and below centre both panels vertically.
    centre->addStretch(1);
    centre->addWidget(ikkuna, 0, Qt::AlignHCenter);
    centre->addWidget(Lataus, 0, Qt::AlignHCenter);
    centre->addStretch(1);

    // Timer1 runs the armed new-game loader on its first tick; Timer2 draws
    // from the random source while the player thinks.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // loading_ stays set while the loader runs, so that sync() called from onProgress cannot
        // start Timer1 a second time.
        loading_ = true;
        start_.loaderTick();
        loading_ = false;
        afterModelHandler();
    });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Timer2 repeats every millisecond until the model stops drawing.
    Timer2->setInterval(1);
    connect(Timer2, &QTimer::timeout, this, [this] {
        start_.drawTick();
        if (!start_.drawing()) Timer2->stop();
    });

    // Each progress step is drawn at once: the loader holds the event loop.
    start_.onProgress = [this] {
        // sync() and repaint() are called directly here because no queued paint can run while the
        // loader blocks.
        sync();
        repaint();
    };
    bind();
}

void StartScreen::sync() {
    // The visibility before the base sync tells whether this sync is the one that shows the
    // screen.
    const bool wasShown = isVisible();
    ModelScreen::sync();
    if (isVisible() && !wasShown) {
        // The name box has the keyboard with its text chosen: a name typed
        // takes its place rather than following it.
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("Nimesi"))) {
            activateWindow();
            name->setFocus(Qt::ActiveWindowFocusReason);
            name->selectAll();
        }
    }
    // The timer is touched only when it disagrees with the model, so a running draw timer is never
    // restarted.
    if (start_.drawing() != Timer2->isActive()) {
        if (start_.drawing())
            Timer2->start();
        else
            Timer2->stop();
    }
    // The timer is not armed again while the loader is running or a start is already pending.
    if (start_.loaderArmed() && !loading_ && !Timer1->isActive()) {
        // The loading panel is on the screen before the loader holds the loop.
        layout()->activate();
        repaint();
        Timer1->start();
    }
}

void StartScreen::keyPressEvent(QKeyEvent* event) {
    // Escape with no modifiers closes only while the entry panel is shown and nothing is loading
    // or armed. Every other key, and Escape in any other state, goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        start_.ikkuna.visible && !start_.Lataus.visible && !start_.loaderArmed() && !loading_) {
        // A repeated Escape is used up without closing the screen again.
        if (!event->isAutoRepeat()) close();
        return;
    }
    ModelScreen::keyPressEvent(event);
}

}  // namespace kontio
