// The main window.
#include "sim/main_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "assets/animals_screen.h"
#include "assets/buildings_screen.h"
#include "assets/stable_screen.h"
#include "assets/workforce_screen.h"
#include "bank/bank_screen.h"
#include "career/situation_screen.h"
#include "charts/statistics_screen.h"
#include "land/land_screen.h"
#include "sim/day_advance.h"
#include "sim/navigation.h"
#include "sim/status.h"
#include "state/screen.h"
#include "state/ui_support.h"
#include "trade/products_screen.h"

namespace kontio {

// Returns the nine screen pointers in a fixed order, null ones included, so every caller here
// (named, the closed-signal loop, refreshDisplay) has to skip nulls itself.
std::vector<Screen*> ScreenSet::all() const {
    return {animals, buildings, products, land, bank, situation, workforce, stable, statistics};
}

// A linear search by screenName(): the first screen in all() whose name matches wins, and null
// comes back when none matches or the set is empty.
Screen* ScreenSet::named(const QString& name) const {
    for (Screen* s : all())
        if (s && s->screenName() == name) return s;
    return nullptr;
}

Gauge::Gauge(const QString& frameName, const QString& barName, const QColor& colour,
             const QString& frameTip, const QString& barTip, QWidget* parent)
    : QWidget(parent) {
    setObjectName(frameName);
    setToolTip(frameTip);
    setAttribute(Qt::WA_StyledBackground);
    // The rule is keyed to the frame's object name, so the dark background and border fall on the
    // frame alone and the bar child, with its own name, keeps the colour fillBackground gives it.
    setStyleSheet(QStringLiteral("#%1 { background: rgba(0,0,0,150); border: 2px solid #d8c8a0; }")
                      .arg(frameName));
    // The bar sits in no layout; placeBar sets its geometry by hand on every setFill and every
    // resize.
    bar_ = new QWidget(this);
    bar_->setObjectName(barName);
    bar_->setToolTip(barTip);
    ui::fillBackground(bar_, colour);
    setMinimumSize(ui::twips(500), ui::twips(1800));
}

// fill() later returns the percent exactly as given; any limiting of the drawn bar is left to
// gaugeBar.
void Gauge::setFill(double percent) {
    fill_ = percent;
    placeBar();
}

// A new size changes the inner height, so the same fill must be placed again or the bar would keep
// its old pixels.
void Gauge::resizeEvent(QResizeEvent*) {
    placeBar();
}

// The inset matches the 2px border of the frame's style, so the bar runs inside it: a frame 120 px
// tall gives h = 116, and the bar spans x from 2 to width() - 2.
void Gauge::placeBar() {
    const int inset = 2;
    const int h = height() - 2 * inset;
    const GaugeBar b = gaugeBar(fill_, h);
    // A bar taller than the frame starts above it and is cut off: the gauge shows full.
    bar_->setGeometry(inset, inset + b.top, width() - 2 * inset, b.height);
}

MainWindow::MainWindow(Game& game, const ScreenSet& screens, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game), screens_(screens) {
    setObjectName(QStringLiteral("Kontio"));
    setWindowTitle(QStringLiteral("Kontio"));
    ui::fillBackground(this, Qt::black);
    // Tracking lets mouseMoveEvent arrive without a pressed button, which is how hovering off the
    // buttons shrinks their captions again.
    setMouseTracking(true);

    Command1 = makeButton("Command1", "Eläimet", "Eläinten osto, myynti ja teurastus");
    Command2 = makeButton("Command2", "Rakennukset", "Jalostus rakennukset");
    Command3 = makeButton("Command3", "Tuotteet", "Ostettavat ja myytävät tuotteet");
    Command4 = makeButton("Command4", "Seuraava päivä", "Päivän kulutus");
    Command5 = makeButton("Command5", "Maa alueet", "Metsä ja pelto omistukset");
    Command6 = makeButton("Command6", "Pankkiasiat", "Laina ja talletus");
    Command7 = makeButton("Command7", "Tilanne", "Tilanteen tallentaminen sekä eläke");
    Command8 = makeButton("Command8", "Työvoima", "Työntekijöiden palkkaaminen");
    Hepotalli = makeButton("Hepotalli", "Hevostalli", "Hevosten tulot ja tunnit");
    Stat = makeButton("Stat", "Statistiikka", "Statistiikkaa menestyksestäsi");
    Lopetus = makeButton("Lopetus", "Lopeta peli", "Lopeta pelaaminen");
    // buttons_ drives the hover captions and the shared picture; its order has no bearing on
    // placement, which the layouts below decide.
    buttons_ = {Command1, Command2, Command3,  Command4, Command5, Command6,
                Command7, Command8, Hepotalli, Lopetus,  Stat};
    // It stays hidden until refreshDisplay sees showStable in the status view.
    Hepotalli->hide();

    Label2 = makeLabel("Label2", "Päivämäärä :");
    // The object name keeps the "ä" (makeLabel reads it as UTF-8) while the member is spelled
    // Paivaz.
    Paivaz = makeLabel("Päiväz", "1", "Päivä");
    Kuukausiz = makeLabel("Kuukausiz", "6", "Kuukausi");
    Vuosiz = makeLabel("Vuosiz", "1980", "Vuosi");
    Vuodenaikaz = makeLabel("Vuodenaikaz", "Kesä", "Vuodenaika");
    Label1 = makeLabel("Label1", "Raha:");
    Rahaz = makeLabel("Rahaz", "1", "Netto Käteinen");
    liikevaihtozz = makeLabel("liikevaihtozz", "Liikevaihto :");
    liikevaihtoz = makeLabel("liikevaihtoz", "0", "Kuukauden tämänhetkinen liikevaihto");

    // showStatus relies on this pairing: mit1 takes siloFill, mit2 storageFill and mit3 barnFill.
    mit1 = new Gauge(QStringLiteral("mit1"), QStringLiteral("mittari1"), QColor(192, 192, 0),
                     QStringLiteral("Siilon koko"),
                     QStringLiteral("Rehun määrä suhteessa siilon kokoon"), this);
    mit2 = new Gauge(QStringLiteral("mit2"), QStringLiteral("Mittari2"), QColor(128, 64, 0),
                     QStringLiteral("Varaston koko"),
                     QStringLiteral("Tuotteiden määrä suhteessa varaston kokoon"), this);
    mit3 = new Gauge(QStringLiteral("mit3"), QStringLiteral("Mittari3"), QColor(0, 128, 0),
                     QStringLiteral("Navetan koko"),
                     QStringLiteral("Eläinten määrä suhteessa navetan kokoon"), this);

    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setToolTip(QStringLiteral("Ilmoitus lista"));
    Lista->setFont(ui::gameFont(QStringLiteral("Tahoma"), 9.75, true));
    Lista->setStyleSheet(
        QStringLiteral("QListWidget { color: rgb(109,207,166); background: palette(shadow);"
                       " border: 2px solid rgb(109,207,166); }"));
    Lista->setMinimumHeight(ui::twips(1800));
    // Hidden at start; notices() hands the list out so it can be shown and filled elsewhere.
    Lista->hide();

    // The date, the season, the cash and the turnover in a panel at the top left.
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("tiedot"));
    info->setAttribute(Qt::WA_StyledBackground);
    info->setStyleSheet(
        QStringLiteral("#tiedot { background: rgba(0,0,0,140); border-radius: 8px; }"));
    auto* grid = new QGridLayout(info);
    auto* date = new QHBoxLayout;
    date->setSpacing(0);
    date->addWidget(Paivaz);
    date->addWidget(makeLabel("piste1", "."));
    date->addWidget(Kuukausiz);
    date->addWidget(makeLabel("piste2", "."));
    date->addWidget(Vuosiz);
    date->addSpacing(ui::twips(300));
    date->addWidget(Vuodenaikaz);
    date->addStretch(1);
    grid->addWidget(Label2, 0, 0);
    grid->addLayout(date, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Rahaz, 1, 1);
    grid->addWidget(liikevaihtozz, 2, 0);
    grid->addWidget(liikevaihtoz, 2, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(info, 0, Qt::AlignTop);
    top->addStretch(1);
    // Lopetus is the one button in the top row, apart from the others at the bottom.
    top->addWidget(Lopetus, 0, Qt::AlignTop);

    auto* gauges = new QHBoxLayout;
    gauges->addWidget(mit1);
    gauges->addWidget(mit2);
    gauges->addWidget(mit3);

    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addWidget(Lista, 3);
    middle->addStretch(1);
    middle->addLayout(gauges);

    auto* row = new QHBoxLayout;
    // Command4 comes last in the row; the hidden Hepotalli takes no room until refreshDisplay
    // shows it.
    for (PictureButton* b : {Command1, Command2, Command3, Command5, Command6, Command8, Hepotalli,
                             Command7, Stat, Command4})
        row->addWidget(b);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(200), ui::twips(300), ui::twips(300));
    root->addLayout(top);
    root->addStretch(1);
    root->addLayout(middle);
    root->addSpacing(ui::twips(200));
    root->addLayout(row);

    connect(Command1, &QPushButton::clicked, this, [this] { openScreen(screens_.animals); });
    connect(Command2, &QPushButton::clicked, this, [this] { openScreen(screens_.buildings); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        openScreen(screens_.products);
        // The screen opens first and the base prices are set after; its labels pick them up at the
        // latest on the next timer tick, since refreshDisplay refreshes every screen.
        setBasePrices(game_.state);
    });
    // The day advances straight on the shared game; the labels and gauges catch up through the
    // timer, not here.
    connect(Command4, &QPushButton::clicked, this, [this] { advanceDay(game_); });
    connect(Command5, &QPushButton::clicked, this, [this] { openScreen(screens_.land); });
    connect(Command6, &QPushButton::clicked, this, [this] { openScreen(screens_.bank); });
    connect(Command7, &QPushButton::clicked, this, [this] { openScreen(screens_.situation); });
    connect(Command8, &QPushButton::clicked, this, [this] { openScreen(screens_.workforce); });
    connect(Hepotalli, &QPushButton::clicked, this, [this] { openScreen(screens_.stable); });
    connect(Stat, &QPushButton::clicked, this, [this] {
        // Only the statistics screen takes the main window's place.
        hide();
        openScreen(screens_.statistics);
    });
    connect(Lopetus, &QPushButton::clicked, this, [this] { quitGame(game_); });

    for (Screen* s : screens_.all()) {
        if (!s) continue;
        // s is captured by value so each connection knows which screen closed.
        connect(s, &Screen::closed, this, [this, s] {
            // Only the statistics screen hid this window, so only its closing brings the window
            // back full screen; every closing returns focus to the next-day button.
            if (screens_.statistics == s) ui::showFullScreenWindow(this);
            focusNextDay();
        });
    }

    // Every 400 ms refreshDisplay redraws this window and all screens from game_.state, so changes
    // made anywhere appear within one tick.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::refreshDisplay);
    Timer1->start();
}

PictureButton* MainWindow::makeButton(const char* name, const QString& caption,
                                      const QString& tip) {
    // Each button is watched through eventFilter for Enter and MouseMove, and tracks the mouse so
    // moves arrive without a press.
    auto* b = new PictureButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(tip);
    b->setMouseTracking(true);
    b->installEventFilter(this);
    b->setMinimumWidth(ui::twips(1100));
    return b;
}

QLabel* MainWindow::makeLabel(const char* name, const QString& text, const QString& tip) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setToolTip(tip);
    l->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 14, true));
    l->setStyleSheet(QStringLiteral("color: rgb(255,245,210); background: transparent;"));
    return l;
}

void MainWindow::setBackground(const QPixmap& picture) {
    background_ = picture;
    // update() schedules a repaint, so paintEvent draws the new picture.
    update();
}

void MainWindow::setButtonPicture(const QPixmap& picture) {
    for (PictureButton* b : buttons_) b->setPicture(picture);
}

void MainWindow::paintEvent(QPaintEvent*) {
    paintCover(this, background_);
}

void MainWindow::refreshStatus() {
    showStatus(statusView(game_.state));
}

// The gauges get the fills as percents; Gauge::setFill repositions each bar at once.
void MainWindow::showStatus(const StatusView& v) {
    Rahaz->setText(ui::toQ(v.cash));
    Paivaz->setText(ui::toQ(v.day));
    Kuukausiz->setText(ui::toQ(v.month));
    Vuosiz->setText(ui::toQ(v.year));
    Vuodenaikaz->setText(ui::toQ(v.season));
    mit2->setFill(v.storageFill);
    mit1->setFill(v.siloFill);
    mit3->setFill(v.barnFill);
}

// One StatusView serves the window and the visibility tests; the turnover label and its caption
// show and hide together, and the text changes only while they are shown.
void MainWindow::refreshDisplay() {
    const StatusView v = statusView(game_.state);
    showStatus(v);
    for (Screen* s : screens_.all())
        if (s) s->refreshLabels();
    Hepotalli->setVisible(v.showStable);
    liikevaihtoz->setVisible(v.showTurnover);
    liikevaihtozz->setVisible(v.showTurnover);
    if (v.showTurnover) liikevaihtoz->setText(ui::toQ(v.turnover));
}

// Raising and activating come before the focus call so that the keyboard then acts on the
// "Seuraava päivä" button.
void MainWindow::focusNextDay() {
    activateWindow();
    raise();
    Command4->setFocus();
}

void MainWindow::openScreen(Screen* screen) {
    if (screen) screen->open();
}

// The hovered caption grows from 12 to 14 only when it is still 12, so repeated move events leave
// it be, while all others drop to 12: moving from Command1 to Command2 sets Command1 to 12 and
// Command2 to 14.
void MainWindow::hoverButton(PictureButton* hovered) {
    for (PictureButton* b : buttons_) {
        if (b == hovered) {
            if (b->captionSize() == 12) b->setCaptionSize(14);
        } else {
            b->setCaptionSize(12);
        }
    }
}

// Only objects found in buttons_ count as hovered; the event is always passed on to the base
// filter, so the buttons still get it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (PictureButton* b : buttons_)
            if (b == watched) hoverButton(b);
    }
    return QWidget::eventFilter(watched, event);
}

// Moves over the window's own area reset every enlarged caption to 12, undoing the hover growth
// once the pointer leaves the buttons.
void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    for (PictureButton* b : buttons_)
        if (b->captionSize() != 12) b->setCaptionSize(12);
    QWidget::mouseMoveEvent(event);
}

}  // namespace kontio
