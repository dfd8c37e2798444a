// The buildings screen: the title strip across the top, the building pictures
// in two columns on the left with the three capacities beside their pictures,
// the offer panel on the right and "Takaisin" below it.
#include "assets/buildings_screen.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

const QString kSerif = QStringLiteral("Times New Roman");

// The title's own face, with a plain sans face where it is not installed.
QFont titleFont() {
    QFont f = ui::gameFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    return f;
}

QLabel* makeLabel(const QString& name, QWidget* parent, const QFont& font, const QString& style) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setStyleSheet(style);
    return l;
}

// A dark halo that keeps light text readable on a light strip.
void shadowed(QLabel* l) {
    auto* shadow = new QGraphicsDropShadowEffect(l);
    shadow->setBlurRadius(6);
    shadow->setOffset(1, 1);
    shadow->setColor(QColor(0, 0, 0, 230));
    l->setGraphicsEffect(shadow);
}

PictureButton* makeButton(const QString& name, QWidget* parent, const QPixmap& picture) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(name);
    b->setFont(ui::gameFont(kSerif, 12, true, true));
    b->setPicture(picture);
    return b;
}

// Light text on a dark chip, readable over any part of the background.
const QString kChip = QStringLiteral(
    "color: rgb(255,248,225); background: rgba(0,0,0,150); border-radius: 4px; padding: 0 6px;");
// Titles over the painted strips: light text on a darker band of the strip.
const QString kTitleChip = ui::titleChipStyle();
const QString kInk = QStringLiteral("color: black; background: transparent;");

}  // namespace

BuildingsScreen::BuildingsScreen(BuildingsModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent), model_(model) {
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");

    titleStrip_ = new PicturePanel(QStringLiteral("ots(0)"), this, true);
    aihe_ = makeLabel(QStringLiteral("aihe"), titleStrip_, titleFont(), kTitleChip);
    for (std::size_t i = 0; i < kBuildings.size(); ++i) {
        boxes_[i] = new PicturePanel(ui::toQ(kBuildings[i].box), this);
        boxes_[i]->setCursor(Qt::PointingHandCursor);
    }
    const QFont numbers = ui::gameFont(kSerif, 14, true);
    navettaz_ = makeLabel(QStringLiteral("navettaz"), this, numbers, kChip);
    siiloz_ = makeLabel(QStringLiteral("siiloz"), this, numbers, kChip);
    varastoz_ = makeLabel(QStringLiteral("varastoz"), this, numbers, kChip);
    for (QLabel* l : {navettaz_, siiloz_, varastoz_}) l->setAlignment(Qt::AlignCenter);
    Command1_ = makeButton(QStringLiteral("Command1"), this, nappi);

    akkuna_ = new PicturePanel(QStringLiteral("akkuna"), this);
    akkuna_->setStyleSheet(QStringLiteral("#akkuna { background: rgb(192,192,192); }"));
    akkuna_->setAttribute(Qt::WA_StyledBackground);
    panelStrip_ = new PicturePanel(QStringLiteral("ots(1)"), akkuna_, true);
    Kohde_ = makeLabel(QStringLiteral("Kohde"), panelStrip_, ui::gameFont(kSerif, 16, true, true),
                       kTitleChip);
    Kohde_->setAlignment(Qt::AlignCenter);
    shadowed(aihe_);
    shadowed(Kohde_);
    Kuva_ = new PicturePanel(QStringLiteral("Kuva"), akkuna_, true);
    info_ = new QPlainTextEdit(akkuna_);
    info_->setObjectName(QStringLiteral("info"));
    info_->setReadOnly(true);
    info_->setFont(ui::gameFont(QStringLiteral("DejaVu Sans"), 10));
    info_->setStyleSheet(QStringLiteral("background: rgb(224,224,224); color: black;"));
    const QFont price = ui::gameFont(kSerif, 13, true);
    Label3_ = makeLabel(QStringLiteral("Label3"), akkuna_, price, kInk);
    Label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Hinta_ = makeLabel(QStringLiteral("Hinta"), akkuna_, price, kInk);
    Command2_ = makeButton(QStringLiteral("Command2"), akkuna_, nappi);
    bind();
}

void BuildingsScreen::resizeEvent(QResizeEvent* event) {
    ModelScreen::resizeEvent(event);
    layOut();
}

void BuildingsScreen::layOut() {
    // The room the window gives its controls: all of it below the cash sign's band.
    const QRect area = contentsRect();
    const int W = area.width(), H = area.height(), X0 = area.x(), Y0 = area.y();
    const int margin = std::max(8, H / 50);
    const int gap = std::max(4, H / 110);

    // The title strip over the whole width.
    const int stripH = std::max(ui::twips(500), H * 7 / 100);
    titleStrip_->setGeometry(X0 + margin, Y0 + margin, W - 2 * margin, stripH);
    // The title's band is as wide as its longest text, "Rakennus : Rehuntuotanto".
    const int titleTextW =
        QFontMetrics(aihe_->font()).horizontalAdvance(QStringLiteral("Rakennus : Rehuntuotanto"));
    aihe_->setGeometry(margin, stripH / 8, std::min(titleTextW + 40, titleStrip_->width() - margin),
                       stripH - stripH / 4);

    // Seven pictures down the first column, five down the second, each
    // column with room for a capacity beside its pictures.
    // The pictures keep a clear band above the screen's bottom edge.
    const int top = margin + stripH + 2 * gap;
    const int rowH = (H - top - 2 * margin - 6 * gap) / 7;
    const int picW = rowH * 4 / 3;
    const int numberW =
        std::max(QFontMetrics(navettaz_->font()).horizontalAdvance("32767") + 16, picW / 3);
    const int columnW = picW + gap + numberW;
    for (std::size_t i = 0; i < kBuildings.size(); ++i) {
        const int column = i < 7 ? 0 : 1;
        const int row = i < 7 ? static_cast<int>(i) : static_cast<int>(i) - 7;
        boxes_[i]->setGeometry(X0 + margin + column * (columnW + 2 * gap),
                               Y0 + top + row * (rowH + gap), picW, rowH);
    }
    const int numberH = QFontMetrics(navettaz_->font()).height() + 8;
    const auto beside = [&](QLabel* l, const PicturePanel* box) {
        l->setGeometry(box->geometry().right() + gap + 1,
                       box->geometry().center().y() - numberH / 2, numberW, numberH);
    };
    beside(navettaz_, boxes_[0]);
    beside(siiloz_, boxes_[1]);
    beside(varastoz_, boxes_[7]);

    // "Takaisin" at the lower right, the panel above it in the room left over.
    const int buttonH = std::max(ui::twips(600), H / 18);
    const int buttonW = std::max(ui::twips(2200), W / 9);
    Command1_->setGeometry(X0 + W - margin - buttonW, Y0 + H - margin - buttonH, buttonW, buttonH);
    const int left = margin + 2 * columnW + 6 * gap;
    const int roomW = W - margin - left;
    const int panelH = H - top - margin - buttonH - 2 * gap;
    const int panelW = std::min(roomW, panelH * 9 / 10);
    akkuna_->setGeometry(X0 + left + (roomW - panelW) / 2, Y0 + top, panelW, panelH);

    // Inside the panel: the title strip with the building's name, its
    // picture, the description, the price and "Rakenna".
    const int pad = std::max(8, panelW / 25);
    const int innerW = panelW - 2 * pad;
    const int titleH = std::max(QFontMetrics(Kohde_->font()).height() + 12, panelH / 11);
    panelStrip_->setGeometry(pad, pad, innerW, titleH);
    int nameW = 0;
    for (const BuildingInfo& b : kBuildings)
        for (const std::string& name : inEveryLanguage(b.name))
            nameW = std::max(nameW, QFontMetrics(Kohde_->font()).horizontalAdvance(ui::toQ(name)));
    const int bandW = std::min(innerW, nameW + 40);
    Kohde_->setGeometry((innerW - bandW) / 2, titleH / 8, bandW, titleH - titleH / 4);
    const int lineH = QFontMetrics(info_->font()).lineSpacing();
    const int infoH = lineH * 4 + 12;
    const int priceH = QFontMetrics(Hinta_->font()).height() + 6;
    const int rakennaH = buttonH;
    const int pictureRoom = panelH - 2 * pad - titleH - infoH - priceH - rakennaH - 4 * gap;
    const int kuvaW = std::min(innerW, pictureRoom * 4 / 3);
    const int kuvaH = kuvaW * 3 / 4;
    int y = pad + titleH + gap;
    Kuva_->setGeometry(pad + (innerW - kuvaW) / 2, y, kuvaW, kuvaH);
    y += kuvaH + gap;
    info_->setGeometry(pad, y, innerW, infoH);
    y += infoH + gap;
    Label3_->setGeometry(pad, y, innerW / 2 - gap, priceH);
    Hinta_->setGeometry(pad + innerW / 2, y, innerW / 2, priceH);
    const int rakennaW = std::min(innerW, buttonW);
    Command2_->setGeometry(pad + (innerW - rakennaW) / 2, panelH - pad - rakennaH, rakennaW,
                           rakennaH);
}

}  // namespace kontio
