// The horse stable screen: the month's lessons and income on the left, the
// price panel beside them, and the buttons at the bottom.
#include "assets/stable_screen.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

// The serif face used for every label and button on this screen, through makeLabel and makeButton
// below.
const QString kSerif = QStringLiteral("Times New Roman");
// Light text for the labels on the dark lessons card; kDarkInk is used for the price and its
// caption inside the price panel.
const QString kInk = QStringLiteral("color: rgb(255,248,225); background: transparent;");
const QString kDarkInk = QStringLiteral("color: rgb(40,25,10); background: transparent;");

// Builds a label with the given object name, point size and style, all in kSerif.
QLabel* makeLabel(const char* name, QWidget* parent, double points, const QString& style) {
    return ui::namedLabel(name, parent, ui::gameFont(kSerif, points, true, true), style);
}

// All three bottom buttons go through here, so they share one font and the same size arguments.
PictureButton* makeButton(const char* name, QWidget* parent, const QPixmap& picture) {
    return ui::namedButton(name, parent, ui::gameFont(kSerif, 12, true, true), picture, 2600, 600);
}

}  // namespace

StableScreen::StableScreen(StableModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    // TRANSLATORS: the stable window's title, which the Finnish game has always
    // left as its designer's default.
    setGameTitle(C_("horse stable window", "Form1"), "horse stable window");
    // Loaded once and given to all three buttons as their picture.
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");

    // The month's lessons and their income, on a dark card.
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("tunnit"));
    // The ID selector matches only the frame itself, so the translucent fill, border and rounded
    // corners do not spread to the labels and list inside it.
    card->setStyleSheet(QStringLiteral(
        "#tunnit { background: rgba(0,0,0,150); border: 1px solid rgba(255,255,255,90);"
        " border-radius: 6px; }"));
    card->setMinimumWidth(ui::twips(4600));
    auto* lessons = new QGridLayout(card);
    lessons->setContentsMargins(ui::twips(300), ui::twips(200), ui::twips(300), ui::twips(250));
    lessons->setVerticalSpacing(ui::twips(150));
    // The heading spans both grid columns of row 0, and the list below spans them in row 1.
    lessons->addWidget(makeLabel("Label1", card, 16, kInk), 0, 0, 1, 2);
    auto* Ratsastus = new QListWidget(card);
    Ratsastus->setObjectName(QStringLiteral("Ratsastus"));
    Ratsastus->setFont(ui::gameFont(QStringLiteral("Comic Sans MS"), 9.75, true, true));
    Ratsastus->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(255,250,235); color: rgb(40,25,10);"
                       " border: 2px solid rgb(120,80,40); }"));
    Ratsastus->setMinimumHeight(ui::twips(3600));
    lessons->addWidget(Ratsastus, 1, 0, 1, 2);
    // Row 2 pairs a caption in column 0 with the right-aligned total in column 1, so the number
    // lines up with the card's right edge.
    lessons->addWidget(makeLabel("Label2", card, 12, kInk), 2, 0);
    QLabel* tunnitz = makeLabel("tunnitz", card, 14, kInk);
    tunnitz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lessons->addWidget(tunnitz, 2, 1);

    // The price panel: a title strip, the stable master and a horse, the
    // price and the bar that sets it.
    auto* Hinnasto = new PicturePanel(QStringLiteral("Hinnasto"), this);
    // A fixed size keeps the price panel from growing with the window; its contents are laid out
    // inside these bounds.
    Hinnasto->setFixedSize(ui::twips(6400), ui::twips(4800));
    QLabel* Label3 = makeLabel(
        "Label3", Hinnasto, 14,
        QStringLiteral("color: rgb(255,248,225); background: rgba(70,40,15,210); padding: 4px;"
                       " border-radius: 4px;"));
    Label3->setAlignment(Qt::AlignCenter);
    auto* kuva1 = new PicturePanel(QStringLiteral("kuva1"), Hinnasto, true);
    auto* kuva2 = new PicturePanel(QStringLiteral("kuva2"), Hinnasto, true);
    for (PicturePanel* p : {kuva1, kuva2}) p->setFixedSize(ui::twips(2500), ui::twips(2200));
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(kuva1);
    // The stretch pushes the two pictures to the panel's opposite edges.
    pictureRow->addStretch(1);
    pictureRow->addWidget(kuva2);
    QLabel* Label4 = makeLabel("Label4", Hinnasto, 12, kDarkInk);
    QLabel* summa = makeLabel("summa", Hinnasto, 16, kDarkInk);
    auto* priceRow = new QHBoxLayout;
    // Stretches on both sides keep the caption and price centred as a pair.
    priceRow->addStretch(1);
    priceRow->addWidget(Label4);
    priceRow->addSpacing(ui::twips(200));
    priceRow->addWidget(summa);
    priceRow->addStretch(1);
    auto* rulla = new QScrollBar(Qt::Horizontal, Hinnasto);
    rulla->setObjectName(QStringLiteral("rulla"));
    // Single and page steps are both 1, so every click on the arrows or the trough moves the bar
    // by exactly one.
    rulla->setSingleStep(1);
    rulla->setPageStep(1);
    rulla->setMinimumHeight(ui::twips(300));
    auto* panel = new QVBoxLayout(Hinnasto);
    panel->setContentsMargins(ui::twips(300), ui::twips(250), ui::twips(300), ui::twips(300));
    panel->setSpacing(ui::twips(150));
    panel->addWidget(Label3);
    // Stretch factor 1 gives the picture row whatever height the title, price row and bar leave
    // over.
    panel->addLayout(pictureRow, 1);
    panel->addLayout(priceRow);
    panel->addWidget(rulla);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(ui::twips(600));
    // AlignTop keeps the card and the panel at their own heights, both pinned to the top of the
    // row.
    upper->addWidget(card, 0, Qt::AlignTop);
    upper->addWidget(Hinnasto, 0, Qt::AlignTop);
    // The trailing stretch holds both boxes against the left margin.
    upper->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(ui::twips(300));
    buttons->addWidget(makeButton("Command3", this, nappi));
    buttons->addWidget(makeButton("Command2", this, nappi));
    // Command1 is pushed to the right edge, apart from the other two buttons.
    buttons->addStretch(1);
    buttons->addWidget(makeButton("Command1", this, nappi));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(400), ui::twips(400), ui::twips(400), ui::twips(400));
    root->addLayout(upper);
    // Spare height goes here, so the buttons sit at the bottom of the screen.
    root->addStretch(1);
    root->addLayout(buttons);
    // Called last, once every named child of this screen has been created and placed.
    bind();
}

}  // namespace kontio
