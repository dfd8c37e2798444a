// The bank screen: the balances and the bank's buttons on the left, the
// amount panel in the middle.
#include "bank/bank_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

const QString kSerif = QStringLiteral("Times New Roman");
// Light ink on a transparent background, for the labels on the dark balance card.
const QString kInk = QStringLiteral("color: rgb(255,248,225); background: transparent;");

// The object name is the name of the BankModel control the widget shows, for example "lainaz". The
// screen's widgets all follow this pattern.
QLabel* makeLabel(const char* name, QWidget* parent, double points) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(ui::gameFont(kSerif, points, true, true));
    return l;
}

// Buttons start with empty text, because their text comes from the model's controls. They share
// one picture and are at least 600 twips high. The left column uses the default width of 2600
// twips and the panel uses 1800.
PictureButton* makeButton(const char* name, QWidget* parent, double points, const QPixmap& pic,
                          int widthTwips = 2600) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(ui::gameFont(kSerif, points, true, true));
    b->setPicture(pic);
    b->setMinimumSize(ui::twips(widthTwips), ui::twips(600));
    return b;
}

}  // namespace

BankScreen::BankScreen(BankModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    // The same picture is fetched once and used for all eight buttons.
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");

    // The balances, on a dark card so they read on any background.
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("saldot"));
    // The `#saldot` selector styles only the card itself, so the labels inside keep their own kInk
    // style.
    card->setStyleSheet(QStringLiteral(
        "#saldot { background: rgba(0,0,0,150); border: 1px solid rgba(255,255,255,90);"
        " border-radius: 6px; }"));
    auto* balances = new QGridLayout(card);
    balances->setContentsMargins(ui::twips(300), ui::twips(200), ui::twips(300), ui::twips(200));
    balances->setHorizontalSpacing(ui::twips(300));
    QLabel* Label1 = makeLabel("Label1", card, 14);
    QLabel* lainaz = makeLabel("lainaz", card, 14);
    QLabel* tiliz = makeLabel("tiliz", card, 14);
    QLabel* textihomma = makeLabel("textihomma", card, 12);
    QLabel* Maksuaikaz = makeLabel("Maksuaikaz", card, 12);
    for (QLabel* l : {Label1, lainaz, tiliz, textihomma, Maksuaikaz}) l->setStyleSheet(kInk);
    // The two amounts are stacked so that they line up with the two lines of Label1: the loan
    // first, then the deposit.
    auto* amounts = new QVBoxLayout;
    amounts->addWidget(lainaz);
    amounts->addWidget(tiliz);
    balances->addWidget(Label1, 0, 0);
    balances->addLayout(amounts, 0, 1);
    balances->addWidget(textihomma, 1, 0);
    balances->addWidget(Maksuaikaz, 1, 1);

    // The column keeps its width whatever the figures: a long loan moves no
    // button and no panel.
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("sarake"));
    // A fixed width of 4000 twips holds the column in place whatever the labels contain.
    column->setFixedWidth(ui::twips(4000));
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(ui::twips(150));
    buttons->addWidget(card);
    buttons->addSpacing(ui::twips(200));
    for (const char* name : {"Command2", "Command3", "Command4", "Command5", "Command6"})
        buttons->addWidget(makeButton(name, column, 12, nappi));
    // The stretch pushes Command1, Sulje, to the bottom of the column, apart from the bank's
    // actions.
    buttons->addStretch(1);
    buttons->addWidget(makeButton("Command1", column, 12, nappi));

    // The amount panel.
    auto* Lappu = new PicturePanel(QStringLiteral("Lappu"), this);
    // A fixed size keeps the panel from growing or shrinking with the text in `info`.
    Lappu->setFixedSize(ui::twips(5600), ui::twips(5400));
    auto* ots = new PicturePanel(QStringLiteral("ots"), Lappu, true);
    ots->setFixedHeight(ui::twips(900));
    QLabel* otsikko = makeLabel("otsikko", Lappu, 16);
    otsikko->setAlignment(Qt::AlignCenter);
    otsikko->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    auto* info = new QPlainTextEdit(Lappu);
    info->setObjectName(QStringLiteral("info"));
    info->setStyleSheet(QStringLiteral("background: rgb(224,224,224); color: black;"));
    info->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    info->setFont(ui::gameFont(QStringLiteral("DejaVu Sans"), 10));
    QLabel* Label2 = makeLabel("Label2", Lappu, 11.25);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    auto* Summa = new QLineEdit(Lappu);
    Summa->setObjectName(QStringLiteral("Summa"));
    Summa->setAlignment(Qt::AlignCenter);
    // Seven characters matches the model's limit(7) on the same box.
    Summa->setMaxLength(7);
    Summa->setFont(ui::gameFont(kSerif, 14, true));
    auto* panelButtons = new QHBoxLayout;
    panelButtons->setSpacing(ui::twips(200));
    panelButtons->addWidget(makeButton("Command8", Lappu, 11.25, nappi, 1800));
    panelButtons->addWidget(makeButton("Command7", Lappu, 11.25, nappi, 1800));
    auto* panel = new QVBoxLayout(Lappu);
    panel->setContentsMargins(ui::twips(300), ui::twips(250), ui::twips(300), ui::twips(250));
    panel->setSpacing(ui::twips(120));
    panel->addWidget(ots);
    panel->addWidget(otsikko);
    // Stretch factor 1 gives `info` all spare height in the panel, so a long text scrolls inside
    // it rather than pushing the amount box and the buttons.
    panel->addWidget(info, 1);
    panel->addWidget(Label2);
    panel->addWidget(Summa, 0, Qt::AlignHCenter);
    panel->addLayout(panelButtons);

    // The stretches of 1 and 2 share the spare width in the ratio 1:2. For example, 300 pixels of
    // spare width put 100 to the left of the panel and 200 to its right, so the panel sits left of
    // centre.
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(ui::twips(400), ui::twips(400), ui::twips(400), ui::twips(400));
    root->addWidget(column);
    root->addStretch(1);
    root->addWidget(Lappu, 0, Qt::AlignCenter);
    root->addStretch(2);
    // bind() runs only after every named widget has been created and placed under this screen.
    bind();
}

}  // namespace kontio
