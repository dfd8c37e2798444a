// The statistics screen: the title strip and heading at the top, the chart
// title, the value strip left of the chart and the time strip under it, and
// the six chart buttons in a row with "Sulje" at the lower right.
#include "charts/statistics_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kSerif = QStringLiteral("Times New Roman");

// The strips beside and under the chart, and their text.
const QColor kStrip(192, 192, 192);
const QString kStripInk = QStringLiteral("color: rgb(64,64,64); background: transparent;");

QLabel* makeLabel(const char* name, QWidget* parent, const QFont& font, const QString& style,
                  Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(font);
    l->setStyleSheet(style);
    l->setAlignment(align);
    return l;
}

PictureButton* makeButton(const QString& name, QWidget* parent, const QPixmap& picture) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(name);
    b->setFont(ui::gameFont(kSerif, 12, true));
    b->setPicture(picture);
    b->setMinimumSize(ui::twips(1500), ui::twips(600));
    return b;
}

PicturePanel* makeStrip(const char* name, QWidget* parent) {
    auto* strip = new PicturePanel(QString::fromUtf8(name), parent);
    ui::fillBackground(strip, kStrip);
    return strip;
}

}  // namespace

ChartArea::ChartArea(const StatisticsModel& model, QWidget* parent)
    : PicturePanel(QStringLiteral("Taulu"), parent), model_(model) {
    setMinimumSize(ui::twips(4000), ui::twips(2400));
}

void ChartArea::follow() {
    if (model_.lines() != shown_) update();
}

void ChartArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF area = rect();
    p.fillRect(area, QColor(224, 224, 224));

    // The chart's pixel rows 0 to its height + 1 fill the area, so a month at
    // the scale top or at 0 shows its whole two-row trace; everything beyond
    // is cut off.
    const double w = area.width(), h = area.height();
    const double sx = w / kChartWidth, sy = h / (kChartHeight + 2);
    const auto rowY = [&](double row) { return (row + 0.5) * sy; };

    // The grid: tenths of the scale, the middle one stronger, lying where the
    // middle of the trace lies for that value; and twelve columns.
    for (int i = 0; i <= 10; ++i) {
        p.setPen(QPen(i == 5 ? QColor(150, 150, 150) : QColor(200, 200, 200), 1));
        const double y = std::round(rowY(kChartHeight * i / 10.0 + 0.5)) + 0.5;
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    p.setPen(QPen(QColor(200, 200, 200), 1));
    for (int i = 1; i < 12; ++i) {
        const double x = std::round(w * i / 12.0) + 0.5;
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    }

    // The trace: each line cut to the area at the chart's own size (a month
    // far off the scale would lie millions of pixels away), then scaled, one
    // chart pixel row thick, so the two lines of each month make one band.
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(area);
    p.setPen(QPen(QColor(255, 0, 0), sy, Qt::SolidLine, Qt::RoundCap));
    for (const ChartLine& line : model_.lines()) {
        const auto kept = clipLine(line, 0, -0.5, kChartWidth, kChartHeight + 1.5);
        if (kept)
            p.drawLine(QPointF(kept->x1 * sx, rowY(kept->y1)),
                       QPointF(kept->x2 * sx, rowY(kept->y2)));
    }
    shown_ = model_.lines();

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

StatisticsScreen::StatisticsScreen(StatisticsModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");

    // The title strip with the heading over it.
    auto* ots = new PicturePanel(QStringLiteral("ots"), this, true);
    ots->setFixedHeight(ui::twips(1000));
    QLabel* Label1 = makeLabel("Label1", this, ui::gameFont(kTahoma, 22, true),
                               ui::titleChipStyle(), Qt::AlignCenter);
    auto* header = new QGridLayout;
    header->addWidget(ots, 0, 0);
    header->addWidget(Label1, 0, 0, Qt::AlignCenter);

    // The chart's title on a light card, in dark brown.
    QLabel* Otsikko =
        makeLabel("Otsikko", this, ui::gameFont(kSerif, 18, true),
                  QStringLiteral("color: rgb(124,92,44); background: rgba(245,238,220,235);"
                                 " border-radius: 6px; padding: 4px 30px;"),
                  Qt::AlignCenter);
    auto* title = new QHBoxLayout;
    title->addStretch(1);
    title->addWidget(Otsikko);
    title->addStretch(1);

    // The value strip: the scale top level with the chart's top edge, the
    // middle beside its middle line, 0 (or the deepest loss) at its bottom.
    PicturePanel* vasen = makeStrip("vasen", this);
    vasen->setMinimumWidth(ui::twips(1500));
    const QFont axis = ui::gameFont(kTahoma, 10, true);
    auto* values = new QVBoxLayout(vasen);
    values->setContentsMargins(ui::twips(90), 0, ui::twips(90), 0);
    values->addWidget(makeLabel("Maximi", vasen, axis, kStripInk, Qt::AlignRight | Qt::AlignTop));
    values->addStretch(1);
    values->addWidget(
        makeLabel("Puoli", vasen, axis, kStripInk, Qt::AlignRight | Qt::AlignVCenter));
    values->addStretch(1);
    values->addWidget(
        makeLabel("Minimi", vasen, axis, kStripInk, Qt::AlignRight | Qt::AlignBottom));

    Taulu_ = new ChartArea(model, this);
    Taulu_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The time strip: the start, the middle of the years played, today.
    PicturePanel* ala = makeStrip("ala", this);
    ala->setFixedHeight(ui::twips(420));
    auto* times = new QHBoxLayout(ala);
    times->setContentsMargins(ui::twips(90), 0, ui::twips(90), 0);
    times->addWidget(makeLabel("aika1", ala, axis, kStripInk, Qt::AlignLeft | Qt::AlignVCenter));
    times->addStretch(1);
    times->addWidget(makeLabel("aika2", ala, axis, kStripInk, Qt::AlignCenter));
    times->addStretch(1);
    times->addWidget(makeLabel("aika3", ala, axis, kStripInk, Qt::AlignRight | Qt::AlignVCenter));

    auto* chart = new QGridLayout;
    chart->setSpacing(0);
    chart->addWidget(vasen, 0, 0);
    chart->addWidget(Taulu_, 0, 1);
    chart->addWidget(ala, 1, 1);
    // The corner where the two strips meet, in their grey.
    auto* corner = new QWidget(this);
    ui::fillBackground(corner, kStrip);
    chart->addWidget(corner, 1, 0);
    chart->setColumnStretch(1, 1);
    chart->setRowStretch(0, 1);

    // The six chart buttons share one row evenly, "Sulje" at the lower right;
    // a caption too long for its button wraps onto a second line.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(ui::twips(120));
    const int buttonHeight = ui::twoLineButtonHeight(ui::gameFont(kSerif, 12, true), 600);
    for (const ChartSeries& series : kChartSeries) {
        PictureButton* b = makeButton(ui::toQ(series.button), this, nappi);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setFixedHeight(buttonHeight);
        buttons->addWidget(b, 1);
    }
    buttons->addSpacing(ui::twips(600));
    PictureButton* close = makeButton(QStringLiteral("Command2"), this, nappi);
    close->setFixedHeight(buttonHeight);
    buttons->addWidget(close);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(400), ui::twips(300), ui::twips(400), ui::twips(350));
    root->setSpacing(ui::twips(200));
    root->addLayout(header);
    root->addLayout(title);
    root->addLayout(chart, 1);
    root->addLayout(buttons);
    bind();

    // After the model has drawn a chart, the area shows it.
    for (const ChartSeries& series : kChartSeries)
        connect(findChild<QPushButton*>(ui::toQ(series.button)), &QPushButton::clicked, Taulu_,
                &ChartArea::follow);
}

void StatisticsScreen::refreshLabels() {
    ModelScreen::refreshLabels();
    Taulu_->follow();
}

}  // namespace kontio
