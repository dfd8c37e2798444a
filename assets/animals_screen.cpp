// The animals screen: the title strip and the six pictures with their counts
// in a column on the left, the detail panel of the chosen kind in the middle,
// "Takaisin" at the lower right.
#include "assets/animals_screen.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

// The serif face of the counts, the price rows and all four buttons.
const QString kSerif = QStringLiteral("Times New Roman");
// Light text on a transparent background, so the dark card or chip beneath it shows through.
const QString kLightInk = QStringLiteral("color: rgb(255,248,225); background: transparent;");

QString nameOf(std::string_view name) {
    return ui::toQ(name);
}

// The label starts with no text. The parent passed in owns it, so it is deleted with that widget.
QLabel* makeLabel(std::string_view name, QWidget* parent, const QFont& font, const QString& style) {
    auto* l = new QLabel(parent);
    l->setObjectName(nameOf(name));
    l->setFont(font);
    l->setStyleSheet(style);
    return l;
}

// Every button has the same height of 600 twips and an empty caption. Only the width varies by
// call: 2200 for the panel's three buttons and 2600 for "Takaisin".
PictureButton* makeButton(const char* name, QWidget* parent, const QPixmap& picture,
                          int widthTwips) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(ui::gameFont(kSerif, 12, true));
    b->setPicture(picture);
    b->setFixedSize(ui::twips(widthTwips), ui::twips(600));
    return b;
}

// A title strip picture with its caption standing over it on a dark chip, so
// that it reads on every strip.
PicturePanel* makeStrip(const char* name, QWidget* parent, QLabel* caption, Qt::Alignment align) {
    auto* strip = new PicturePanel(QString::fromUtf8(name), parent, true);
    strip->setFixedHeight(ui::twips(900));
    // The caption is moved into the strip so that the strip's own layout places it, whichever
    // widget created it.
    caption->setParent(strip);
    caption->setAlignment(Qt::AlignCenter);
    ui::makeTitleChip(caption);
    auto* inside = new QHBoxLayout(strip);
    // Keeps a 240-twip gap at each end, so a left-aligned caption (ots(0)) does not touch the
    // strip's edge. A centred caption (ots(1)) is not affected.
    inside->setContentsMargins(ui::twips(240), 0, ui::twips(240), 0);
    inside->addWidget(caption, 0, align | Qt::AlignVCenter);
    return strip;
}

// A dark card under light text, so that it reads on any picture.
QFrame* makeCard(const char* name, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QString::fromUtf8(name));
    // The "#name" selector limits the dark background and border to the card itself. Without it,
    // the rule would also reach the labels inside the card and cover their transparent
    // backgrounds.
    card->setStyleSheet(QStringLiteral("#%1 { background: rgba(0,0,0,150);"
                                       " border: 1px solid rgba(255,255,255,90);"
                                       " border-radius: 6px; }")
                            .arg(card->objectName()));
    return card;
}

}  // namespace

AnimalsScreen::AnimalsScreen(AnimalsModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    // One pixmap is loaded once and shared by all four buttons.
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");

    // The title over the window.
    QLabel* aihe = makeLabel("aihe", this,
                             ui::gameFont(QStringLiteral("MS Sans Serif"), 13.5, true), kLightInk);
    PicturePanel* ots0 = makeStrip("ots(0)", this, aihe, Qt::AlignLeft);
    ots0->setFixedWidth(ui::twips(5400));

    // The six kinds, each picture with its count beside it.
    QFrame* herd = makeCard("lauma", this);
    // Column 0 holds the pictures and column 1 the counts. The larger right margin leaves room
    // after the widest count.
    auto* rows = new QGridLayout(herd);
    rows->setContentsMargins(ui::twips(150), ui::twips(150), ui::twips(300), ui::twips(150));
    rows->setHorizontalSpacing(ui::twips(300));
    rows->setVerticalSpacing(ui::twips(90));
    int row = 0;
    // One grid row per entry of kAnimalKinds, in table order. The row counter supplies each row's
    // index.
    for (const AnimalKind& kind : kAnimalKinds) {
        auto* image = new PicturePanel(nameOf(kind.image), herd, true);
        image->setFixedSize(ui::twips(1760), ui::twips(1320));
        // The pointing-hand cursor marks the picture as something to click. Nothing in this
        // constructor handles the click itself.
        image->setCursor(Qt::PointingHandCursor);
        QLabel* count = makeLabel(kind.countLabel, herd, ui::gameFont(kSerif, 18, true), kLightInk);
        // A minimum width keeps the column steady as a count gains digits.
        count->setMinimumWidth(ui::twips(1300));
        rows->addWidget(image, row, 0);
        rows->addWidget(count, row, 1, Qt::AlignVCenter | Qt::AlignLeft);
        ++row;
    }

    auto* left = new QVBoxLayout;
    left->setSpacing(ui::twips(150));
    left->addWidget(ots0);
    // Left alignment keeps the card at its natural width instead of stretching it to the column's
    // width.
    left->addWidget(herd, 0, Qt::AlignLeft);
    // The trailing stretch pushes the strip and the card to the top of the column.
    left->addStretch(1);

    // The detail panel of the chosen kind.
    auto* akkuna = new PicturePanel(QStringLiteral("akkuna"), this);
    akkuna->setFixedSize(ui::twips(7800), ui::twips(7200));
    QLabel* Otsikko = makeLabel("Otsikko", akkuna, ui::gameFont(kSerif, 18, true), kLightInk);
    PicturePanel* ots1 = makeStrip("ots(1)", akkuna, Otsikko, Qt::AlignHCenter);

    auto* Elukka = new PicturePanel(QStringLiteral("Elukka"), akkuna, true);
    Elukka->setFixedSize(ui::twips(3600), ui::twips(2700));
    QFrame* prices = makeCard("hinnat", akkuna);
    auto* priceRows = new QGridLayout(prices);
    priceRows->setContentsMargins(ui::twips(200), ui::twips(150), ui::twips(200), ui::twips(150));
    priceRows->setHorizontalSpacing(ui::twips(200));
    const QFont priceFont = ui::gameFont(kSerif, 12, true);
    // Each pair names a caption label and its value label: purchase price, selling price and meat.
    // These give three rows.
    const std::pair<const char*, const char*> priceLabels[] = {
        {"Label2", "ostohinta"}, {"Label4", "myyntihinta"}, {"Label5", "lihaa"}};
    // The row counter is reused from the herd grid, so it must start from 0 again.
    row = 0;
    for (const auto& [caption, value] : priceLabels) {
        priceRows->addWidget(makeLabel(caption, prices, priceFont, kLightInk), row, 0);
        QLabel* number = makeLabel(value, prices, priceFont, kLightInk);
        // Right-aligned values keep the digits of the three numbers lined up.
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        priceRows->addWidget(number, row, 1);
        ++row;
    }
    auto* picturedPrices = new QHBoxLayout;
    picturedPrices->setSpacing(ui::twips(240));
    picturedPrices->addWidget(Elukka);
    // The stretch factor of 1 lets the price card take all the width left beside the fixed-size
    // picture.
    picturedPrices->addWidget(prices, 1, Qt::AlignVCenter);

    auto* info = new QPlainTextEdit(akkuna);
    info->setObjectName(QStringLiteral("info"));
    info->setStyleSheet(QStringLiteral("background: rgb(224,224,224); color: black;"));
    info->setFont(ui::gameFont(QStringLiteral("DejaVu Sans"), 12));
    info->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(ui::twips(200));
    // The three buttons are placed left to right in this order.
    for (const char* name : {"Command4", "Command3", "Command2"})
        actions->addWidget(makeButton(name, akkuna, nappi, 2200));

    auto* panel = new QVBoxLayout(akkuna);
    panel->setContentsMargins(ui::twips(300), ui::twips(300), ui::twips(300), ui::twips(300));
    panel->setSpacing(ui::twips(200));
    panel->addWidget(ots1);
    panel->addLayout(picturedPrices);
    // The text box takes stretch 1, so it absorbs whatever height the fixed rows leave in the
    // panel.
    panel->addWidget(info, 1);
    panel->addLayout(actions);

    // "Takaisin" stands in the lower right corner, under the panel's column
    // rather than beside it, so the screen fits a 1024-pixel-wide display.
    auto* root = new QGridLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(150), ui::twips(300), ui::twips(200));
    // The left column spans both grid rows, so the lower row holding "Takaisin" does not push it
    // down.
    root->addLayout(left, 0, 0, 2, 1);
    // Columns 1 and 3 stretch equally on either side of column 2, which centres the panel
    // horizontally.
    root->setColumnStretch(1, 1);
    root->addWidget(akkuna, 0, 2, Qt::AlignCenter);
    root->setColumnStretch(3, 1);
    // Only row 0 stretches, so row 1 shrinks to the button's height at the bottom of the window.
    root->setRowStretch(0, 1);
    // The button spans columns 2 and 3. Aligning it right and bottom puts it at the window's lower
    // right edge.
    root->addWidget(makeButton("Command1", this, nappi, 2600), 1, 2, 1, 2,
                    Qt::AlignRight | Qt::AlignBottom);
    // Runs last, once every named widget above has been created.
    bind();
}

}  // namespace kontio
