// The main window's widgets, named as its model's controls.
#include "ui/main_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "sim/status.h"
#include "state/translation.h"
#include "ui/ui_support.h"

namespace kontio {

FillBar::FillBar(const QString& name, const QColor& colour, QWidget* frame) : QWidget(frame) {
    setObjectName(name);
    ui::fillBackground(this, colour);
}

void FillBar::setValue(int percent) {
    fill_ = percent;
    place();
}

void FillBar::place() {
    const QWidget* frame = parentWidget();
    const int inset = 2;
    const int h = frame->height() - 2 * inset;
    const GaugeBar b = gaugeBar(fill_, h);
    // A bar taller than the frame starts above it and is cut off: the gauge shows full.
    setGeometry(inset, inset + b.top, frame->width() - 2 * inset, b.height);
}

Gauge::Gauge(const QString& frameName, const QString& barName, const QColor& colour,
             QWidget* parent)
    : QWidget(parent) {
    setObjectName(frameName);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#%1 { background: rgba(0,0,0,150); border: 2px solid #d8c8a0; }")
                      .arg(frameName));
    bar_ = new FillBar(barName, colour, this);
    setMinimumSize(ui::twips(500), ui::twips(1800));
}

void Gauge::resizeEvent(QResizeEvent*) {
    bar_->place();
}

namespace {

QLabel* makeLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 14, true));
    l->setStyleSheet(QStringLiteral("color: rgb(255,245,210); background: transparent;"));
    return l;
}

// The notices' delegate: each line's size is measured once. The list lays out
// every line again whenever a notice comes, and measuring a line's text is
// what that costs; a month's notices come to a hundred lines.
class NoticeDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        // The size also follows the font, the room given and the line's features.
        const QString key = text + QChar(0) + option.font.key() + QChar(0) +
                            QString::number(option.rect.width()) + QChar(0) +
                            QString::number(option.rect.height()) + QChar(0) +
                            QString::number(int(option.features)) + QChar(0) +
                            QString::number(option.decorationSize.width()) + QChar(0) +
                            QString::number(option.decorationSize.height());
        const auto it = sizes_.constFind(key);
        if (it != sizes_.constEnd()) return *it;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The month's end clears the notices; sizes of lines long gone go too.
        if (sizes_.size() > 1000) sizes_.clear();
        sizes_.insert(key, size);
        return size;
    }

  private:
    mutable QHash<QString, QSize> sizes_;
};

}  // namespace

MainWindow::MainWindow(MainWindowModel& model, const ScreenModels& all, PictureCache& pictures,
                       QWidget* parent)
    : ModelScreen(model, pictures, parent), main_(model), all_(all) {
    setGameTitle(N_("Kontio"));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = new PictureButton(QString(), this);
        b->setObjectName(ui::toQ(model.buttons()[i]->name));
        b->setMouseTracking(true);
        b->setMinimumWidth(ui::twips(1100));
        buttons_[i] = b;
    }
    const auto button = [&](const char* name) { return findChild<PictureButton*>(name); };

    auto* Label2 = makeLabel("Label2", this);
    auto* Paivaz = makeLabel("Päiväz", this);
    auto* Kuukausiz = makeLabel("Kuukausiz", this);
    auto* Vuosiz = makeLabel("Vuosiz", this);
    auto* Vuodenaikaz = makeLabel("Vuodenaikaz", this);
    auto* Label1 = makeLabel("Label1", this);
    auto* Rahaz = makeLabel("Rahaz", this);
    auto* liikevaihtozz = makeLabel("liikevaihtozz", this);
    auto* liikevaihtoz = makeLabel("liikevaihtoz", this);

    auto* mit1 =
        new Gauge(QStringLiteral("mit1"), QStringLiteral("mittari1"), QColor(192, 192, 0), this);
    auto* mit2 =
        new Gauge(QStringLiteral("mit2"), QStringLiteral("Mittari2"), QColor(128, 64, 0), this);
    auto* mit3 =
        new Gauge(QStringLiteral("mit3"), QStringLiteral("Mittari3"), QColor(0, 128, 0), this);

    Lista_ = new QListWidget(this);
    Lista_->setObjectName(QStringLiteral("Lista"));
    Lista_->setFont(ui::gameFont(QStringLiteral("Tahoma"), 9.75, true));
    Lista_->setStyleSheet(
        QStringLiteral("QListWidget { color: rgb(109,207,166); background: palette(shadow);"
                       " border: 2px solid rgb(109,207,166); }"));
    Lista_->setMinimumHeight(ui::twips(1800));
    Lista_->setItemDelegate(new NoticeDelegate(Lista_));

    // The date, the season, the cash and the turnover in a panel at the top left.
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("tiedot"));
    info->setAttribute(Qt::WA_StyledBackground);
    info->setStyleSheet(
        QStringLiteral("#tiedot { background: rgba(0,0,0,175); border-radius: 8px; }"));
    auto* grid = new QGridLayout(info);
    auto* date = new QHBoxLayout;
    date->setSpacing(0);
    date->addWidget(Paivaz);
    auto* dot1 = makeLabel("piste1", info);
    dot1->setText(QStringLiteral("."));
    date->addWidget(dot1);
    date->addWidget(Kuukausiz);
    auto* dot2 = makeLabel("piste2", info);
    dot2->setText(QStringLiteral("."));
    date->addWidget(dot2);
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
    // The panel only frames the labels: the mouse over it is over the bare window.
    countAsBare(info);

    auto* top = new QHBoxLayout;
    top->addWidget(info, 0, Qt::AlignTop);
    top->addStretch(1);
    top->addWidget(button("Lopetus"), 0, Qt::AlignTop);

    auto* gauges = new QHBoxLayout;
    gauges->addWidget(mit1);
    gauges->addWidget(mit2);
    gauges->addWidget(mit3);

    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addWidget(Lista_, 3);
    middle->addStretch(1);
    middle->addLayout(gauges);

    // The buttons share the row evenly: a caption that grows under the mouse
    // moves no other button. They are tall enough for a caption of two lines,
    // as "Seuraava päivä" takes on a narrow screen, with room around it.
    const int rowHeight =
        ui::twoLineButtonHeight(ui::gameFont(QStringLiteral("Times New Roman"), 12, true), 500);
    auto* row = new QHBoxLayout;
    for (const char* name : {"Command1", "Command2", "Command3", "Command5", "Command6", "Command8",
                             "Hepotalli", "Command7", "Stat", "Command4"}) {
        PictureButton* b = button(name);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setFixedHeight(rowHeight);
        row->addWidget(b, 1);
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(200), ui::twips(300), ui::twips(300));
    root->addLayout(top);
    root->addStretch(1);
    root->addLayout(middle);
    root->addSpacing(ui::twips(200));
    root->addLayout(row);

    // The display timer runs from the window's first showing to the end.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::refreshDisplay);
    bind();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    ModelScreen::resizeEvent(event);
    equaliseCaptions();
}

void MainWindow::equaliseCaptions() {
    double least = 0;
    for (PictureButton* b : buttons_) {
        if (!b->isVisible() || b->objectName() == QLatin1String("Lopetus")) continue;
        b->setCaptionCeiling(0);
        const double size = b->fittedFont().pointSizeF();
        if (least == 0 || size < least) least = size;
    }
    for (PictureButton* b : buttons_)
        if (b->objectName() != QLatin1String("Lopetus")) b->setCaptionCeiling(least);
}

void MainWindow::sync() {
    const bool wasShown = isVisible();
    // The display timer's first run comes with the window's first showing.
    if (!wasShown && main_.visible && !Timer1->isActive()) all_.refreshLabels();
    ModelScreen::sync();
    if (isVisible() && !wasShown) {
        if (!Timer1->isActive()) Timer1->start();
        focusNextDay();
    }
    // The stable's button comes and goes with the stable.
    if (buttons_[8]->isVisible() != stableShown_) {
        stableShown_ = buttons_[8]->isVisible();
        layout()->activate();
        equaliseCaptions();
    }
    // The day's last notice stays in view.
    if (Lista_->currentRow() >= 0) Lista_->scrollToItem(Lista_->currentItem());
}

void MainWindow::refreshDisplay() {
    all_.refreshLabels();
    afterModelHandler();
}

void MainWindow::focusNextDay() {
    activateWindow();
    raise();
    buttons_[3]->setFocus();
}

}  // namespace kontio
