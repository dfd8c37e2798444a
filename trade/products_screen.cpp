// The products screen: the title strip with its heading across the top, the
// goods on a dark board at the left, the trade panel and the panel of
// automatic selling beside them, and the screen's two buttons at the bottom.
#include "trade/products_screen.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include "state/translation.h"

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

const QString kSerif = QStringLiteral("Times New Roman");

QLabel* makeLabel(const std::string& name, QWidget* parent, const QFont& font,
                  const QString& style) {
    auto* l = new QLabel(parent);
    l->setObjectName(ui::toQ(name));
    l->setFont(font);
    l->setStyleSheet(style);
    return l;
}

PictureButton* makeButton(const char* name, QWidget* parent, const QPixmap& picture,
                          int widthTwips) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(ui::gameFont(kSerif, 12, true, true));
    b->setPicture(picture);
    b->setMinimumSize(ui::twips(widthTwips), ui::twips(560));
    return b;
}

QFrame* makeLine(const char* name, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromUtf8(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    return line;
}

// A panel keeps its place on the screen while it is hidden, so nothing moves
// when it opens.
void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

}  // namespace

ProductsScreen::ProductsScreen(ProductsModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");
    const QString light = QStringLiteral("color: rgb(255,248,225); background: transparent;");
    const QString dark = QStringLiteral("color: black; background: transparent;");

    // The title strip with the heading over it.
    auto* strip = new PicturePanel(QStringLiteral("ots(0)"), this, true);
    strip->setFixedHeight(ui::twips(850));
    QLabel* aihe =
        makeLabel("aihe", strip, ui::gameFont(kSerif, 20, true, true), ui::titleChipStyle());
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(ui::twips(300), 0, ui::twips(300), 0);
    stripRow->addWidget(aihe, 0, Qt::AlignVCenter);
    stripRow->addStretch(1);

    // The goods, by the numbers of their pictures, each with its stock under it.
    auto* board = new QFrame(this);
    board->setObjectName(QStringLiteral("varasto"));
    board->setStyleSheet(QStringLiteral(
        "#varasto { background: rgba(0,0,0,150); border: 1px solid rgba(255,255,255,90);"
        " border-radius: 6px; }"));
    auto* goods = new QGridLayout(board);
    goods->setContentsMargins(ui::twips(200), ui::twips(200), ui::twips(200), ui::twips(150));
    goods->setHorizontalSpacing(ui::twips(180));
    goods->setVerticalSpacing(ui::twips(120));
    // The board only decorates the screen: between its pictures the mouse is
    // over the bare screen.
    countAsBare(board);
    int cell = 0;
    for (const Control& c : model.controls()) {
        if (c.kind != ControlKind::Picture || c.name.rfind("Picture", 0) != 0) continue;
        const ProductInfo& good =
            *std::find_if(kProducts.begin(), kProducts.end(),
                          [&](const ProductInfo& p) { return p.picture == c.name; });
        auto* picture = new PicturePanel(ui::toQ(c.name), board, true);
        // The board, the trade panel and the board of automatic selling keep
        // their places side by side within a 1024-pixel-wide screen.
        picture->setFixedSize(ui::twips(1300), ui::twips(975));
        picture->setCursor(Qt::PointingHandCursor);
        // Every stock in one size, the cakes' too.
        QLabel* stock = makeLabel(std::string(good.stockLabel), board,
                                  ui::gameFont(QStringLiteral("MS Sans Serif"), 9.75, true), light);
        stock->setAlignment(Qt::AlignCenter);
        auto* tile = new QVBoxLayout;
        tile->setSpacing(ui::twips(30));
        tile->addWidget(picture, 0, Qt::AlignHCenter);
        tile->addWidget(stock);
        goods->addLayout(tile, cell / 5, cell % 5);
        ++cell;
    }

    // The trade panel: the good's picture over its price rows, and the two trades.
    auto* akkuna = new PicturePanel(QStringLiteral("akkuna"), this);
    ui::fillBackground(akkuna, QColor(255, 255, 192));
    keepPlaceWhenHidden(akkuna);
    auto* ots1 = new PicturePanel(QStringLiteral("ots(1)"), akkuna, true);
    ots1->setFixedHeight(ui::twips(600));
    const QFont panelFont = ui::gameFont(kSerif, 12, true, true);
    QLabel* Tuote = makeLabel("Tuote", akkuna, ui::gameFont(kSerif, 16, true, true), dark);
    Tuote->setAlignment(Qt::AlignCenter);
    auto* Kuva = new PicturePanel(QStringLiteral("Kuva"), akkuna, true);
    Kuva->setFixedSize(ui::twips(2400), ui::twips(1800));
    // The five row captions stand one to a line, as narrow as the widest of
    // them in any language: the Finnish text wraps into its five captions at
    // that width, and a translation writes them a line each.
    QLabel* Label2 = makeLabel("Label2", akkuna, panelFont, dark);
    Label2->setWordWrap(true);
    const QFontMetrics metrics(panelFont);
    int captionWidth = 0;
    for (const char* caption :
         {"Kappalehinta:", "Pörssikurssi:", "Vuodenaika :", "Tuotteita", "Yhteensä :"})
        captionWidth =
            std::max(captionWidth, metrics.horizontalAdvance(QString::fromUtf8(caption)));
    const std::vector<std::string> translations = inEveryLanguage(model.Label2.text);
    for (std::size_t i = 1; i < translations.size(); ++i)
        for (const QString& line : ui::toQ(translations[i]).split(QLatin1Char('\n')))
            captionWidth = std::max(captionWidth, metrics.horizontalAdvance(line));
    Label2->setFixedWidth(captionWidth + metrics.averageCharWidth());
    const int rowHeight = metrics
                              .boundingRect(QRect(0, 0, Label2->width(), 10000), Qt::TextWordWrap,
                                            ui::toQ(model.Label2.text))
                              .height() /
                          5;
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* values = new QVBoxLayout;
    values->setSpacing(0);
    for (const char* name : {"Hinta", "kurssi", "vAika", "kpl", "Yhthinta"}) {
        QLabel* value = makeLabel(name, akkuna, panelFont, dark);
        value->setFixedHeight(rowHeight);
        value->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000000000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values->addWidget(value);
        total_ = value;
    }
    values->addStretch(1);
    // The rule over the total lies on the boundary of the last two rows.
    rule_ = makeLine("Line1", akkuna);
    total_->installEventFilter(this);
    auto* rows = new QHBoxLayout;
    rows->setSpacing(ui::twips(150));
    rows->addWidget(Label2, 0, Qt::AlignTop);
    rows->addLayout(values);
    auto* trades = new QHBoxLayout;
    trades->setSpacing(ui::twips(200));
    trades->addWidget(makeButton("Command3", akkuna, nappi, 1500));
    trades->addWidget(makeButton("Command2", akkuna, nappi, 1500));
    auto* panel = new QVBoxLayout(akkuna);
    panel->setContentsMargins(ui::twips(250), ui::twips(200), ui::twips(250), ui::twips(250));
    panel->setSpacing(ui::twips(120));
    panel->addWidget(ots1);
    panel->addWidget(Tuote);
    panel->addWidget(Kuva, 0, Qt::AlignHCenter);
    panel->addLayout(rows);
    panel->addStretch(1);
    panel->addLayout(trades);

    // The panel of automatic selling: the boxes top to bottom, then the interval.
    auto* taulu = new PicturePanel(QStringLiteral("taulu"), this);
    ui::fillBackground(taulu, QColor(236, 228, 208));
    keepPlaceWhenHidden(taulu);
    auto* column = new QVBoxLayout(taulu);
    column->setContentsMargins(ui::twips(150), ui::twips(150), ui::twips(150), ui::twips(150));
    column->setSpacing(ui::twips(20));
    QLabel* Label3 = makeLabel("Label3", taulu, ui::gameFont(QStringLiteral("Tahoma"), 8.25, true),
                               QStringLiteral("color: white; background: rgb(124,92,44);"
                                              " padding: 3px 6px;"));
    column->addWidget(Label3);
    column->addSpacing(ui::twips(60));
    for (Product p : kAutoTradeOrder) {
        auto* box = new QCheckBox(taulu);
        box->setObjectName(ui::toQ(info(p).autoBox));
        box->setFont(ui::gameFont(QStringLiteral("Tahoma"), 8.25, true));
        box->setStyleSheet(QStringLiteral("color: black;"));
        column->addWidget(box);
    }
    column->addSpacing(ui::twips(60));
    column->addWidget(makeLine("Line2", taulu));
    QLabel* MyyntiAika =
        makeLabel("MyyntiAika", taulu, ui::gameFont(QStringLiteral("Tahoma"), 8.25, true), dark);
    MyyntiAika->setAlignment(Qt::AlignCenter);
    column->addWidget(MyyntiAika);
    auto* rulla = new QScrollBar(Qt::Horizontal, taulu);
    rulla->setObjectName(QStringLiteral("rulla"));
    rulla->setPageStep(1);
    rulla->setMinimumHeight(ui::twips(250));
    column->addWidget(rulla);
    column->addSpacing(ui::twips(60));
    column->addWidget(makeButton("Command4", taulu, nappi, 1400), 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    body->setSpacing(ui::twips(300));
    body->addWidget(board, 0, Qt::AlignTop);
    body->addStretch(1);
    body->addWidget(akkuna, 0, Qt::AlignTop);
    body->addWidget(taulu, 0, Qt::AlignTop);

    auto* footer = new QHBoxLayout;
    footer->addWidget(makeButton("Command5", this, nappi, 2400));
    footer->addStretch(1);
    footer->addWidget(makeButton("Command1", this, nappi, 2400));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(150), ui::twips(300), ui::twips(250));
    root->setSpacing(ui::twips(200));
    root->addWidget(strip);
    root->addLayout(body, 1);
    root->addLayout(footer);
    bind();
}

bool ProductsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == total_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        rule_->setGeometry(total_->x(), total_->y() - 1, total_->width(), 2);
    return ModelScreen::eventFilter(watched, event);
}

}  // namespace kontio
