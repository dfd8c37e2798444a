// The workforce screen: the title strip across the top, the list of help with
// the workforce's summaries on the left, and the detail panel of the chosen
// kind (picture, description, count, wage bar, overtime, hiring) beside it.
#include "assets/workforce_screen.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

const QString kSerif = QStringLiteral("Times New Roman");
const QString kLightInk = QStringLiteral("color: rgb(255,248,225); background: transparent;");
const QString kDarkInk = QStringLiteral("color: rgb(35,25,10); background: transparent;");

QLabel* makeLabel(const char* name, QWidget* parent, double points, const QString& ink) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(ui::gameFont(kSerif, points, true));
    l->setStyleSheet(ink);
    return l;
}

PictureButton* makeButton(const char* name, QWidget* parent, const QPixmap& picture,
                          int widthTwips) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setPicture(picture);
    b->setMinimumSize(ui::twips(widthTwips), ui::twips(520));
    return b;
}

// A title in light letters on a dark chip, readable on any title strip.
void makeTitle(QLabel* l) {
    ui::makeTitleChip(l);
    l->setAlignment(Qt::AlignCenter);
}

// A translucent card that keeps text readable over a picture.
QFrame* makeCard(const char* name, QWidget* parent, const QString& fill) {
    auto* card = new QFrame(parent);
    card->setObjectName(QString::fromUtf8(name));
    card->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid "
                                       "rgba(255,255,255,90); border-radius: 6px; }")
                            .arg(QString::fromUtf8(name), fill));
    return card;
}

// Keeps a number label in the gap its caption leaves for it: the caption
// "Työntekijöitä kaikkiaan :                työläistä" has room for the total
// after its colon.
class GapPlacer final : public QObject {
  public:
    GapPlacer(QLabel* caption, QLabel* number)
        : QObject(caption), caption_(caption), number_(number) {
        number->setParent(caption);
        number->setAlignment(Qt::AlignCenter);
        caption->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
            event->type() == QEvent::FontChange)
            place();
        return false;
    }

  private:
    void place() {
        const QFontMetrics m(caption_->font());
        const QString text = caption_->text();
        // The gap runs over the spaces after the colon: the first run of more
        // than one, in whichever language the caption is.
        const qsizetype run = text.indexOf(QStringLiteral("  "));
        const QString before = run < 0 ? text : text.left(run + 1);
        const int start = m.horizontalAdvance(before);
        int spaces = 0;
        while (before.size() + spaces < text.size() && text[before.size() + spaces] == ' ')
            ++spaces;
        const int gap = m.horizontalAdvance(QString(spaces, QLatin1Char(' ')));
        const QRect r = caption_->contentsRect();
        number_->setGeometry(r.left() + start, r.top(), gap, r.height());
    }

    QLabel* caption_;
    QLabel* number_;
};

// Shows or hides a frame with one of the controls inside it, so that a machine,
// which has none of the worker's controls, leaves no empty card behind.
class FollowVisibility final : public QObject {
  public:
    FollowVisibility(QWidget* leader, QWidget* follower) : QObject(leader), follower_(follower) {
        leader->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            follower_->setVisible(!static_cast<QWidget*>(watched)->isHidden());
        return false;
    }

  private:
    QWidget* follower_;
};

// The summaries of the whole workforce, light text on a dark card.
QFrame* makeSummaries(QWidget* parent) {
    QFrame* card = makeCard("yhteenveto", parent, QStringLiteral("rgba(0,0,0,160)"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(ui::twips(240), ui::twips(160), ui::twips(240), ui::twips(160));
    grid->setHorizontalSpacing(ui::twips(160));
    grid->setVerticalSpacing(ui::twips(90));
    const double points = 11;
    QLabel* Label10 = makeLabel("Label10", card, points, kLightInk);
    QLabel* Tyolaisia = makeLabel("Työläisiä", card, points, kLightInk);
    Tyolaisia->setStyleSheet(QStringLiteral("color: rgb(255,225,120); background: transparent;"));
    Label10->setText(QStringLiteral("Työntekijöitä kaikkiaan :                työläistä"));
    new GapPlacer(Label10, Tyolaisia);
    QLabel* Label7 = makeLabel("Label7", card, points, kLightInk);
    QLabel* yhtpalk = makeLabel("yhtpalk", card, points, kLightInk);
    yhtpalk->setStyleSheet(QStringLiteral("color: rgb(255,225,120); background: transparent;"));
    Label7->setText(QStringLiteral("Palkat yhteensä :                              / Kuukausi"));
    new GapPlacer(Label7, yhtpalk);
    grid->addWidget(Label10, 0, 0, 1, 2);
    grid->addWidget(Label7, 1, 0, 1, 2);
    int row = 2;
    for (const auto& [caption, verdict] : {std::pair{"Label9", "Stres"}, {"Label8", "Moti"}}) {
        QLabel* c = makeLabel(caption, card, points, kLightInk);
        QLabel* v = makeLabel(verdict, card, points + 1, kLightInk);
        v->setStyleSheet(QStringLiteral("color: rgb(255,225,120); background: transparent;"));
        c->setWordWrap(true);
        grid->addWidget(c, row++, 0, 1, 2);
        grid->addWidget(v, row++, 1);
    }
    grid->setColumnMinimumWidth(0, ui::twips(400));
    grid->setColumnStretch(1, 1);
    return card;
}

// The detail panel: the kind's title, picture and description, and below
// them its count, wages, wage bar, overtime and the hire and dismiss buttons.
PicturePanel* makeDetailPanel(QWidget* parent, const QPixmap& nappi) {
    auto* akkuna = new PicturePanel(QStringLiteral("akkuna"), parent);
    akkuna->setMinimumWidth(ui::twips(8600));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    akkuna->setSizePolicy(policy);

    auto* otsikko = new PicturePanel(QStringLiteral("otsikko"), akkuna, true);
    otsikko->setFixedHeight(ui::twips(760));
    QLabel* tyo = makeLabel("työ", otsikko, 18, QString());
    makeTitle(tyo);
    auto* title = new QVBoxLayout(otsikko);
    title->setContentsMargins(0, 0, 0, 0);
    title->addWidget(tyo);

    auto* Kuva = new PicturePanel(QStringLiteral("Kuva"), akkuna, true);
    Kuva->setFixedSize(ui::twips(4400), ui::twips(3300));
    auto* info = new QPlainTextEdit(akkuna);
    info->setObjectName(QStringLiteral("info"));
    info->setReadOnly(true);
    info->setFixedHeight(ui::twips(3300));
    info->setFont(ui::gameFont(kSerif, 13));
    info->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: rgba(255,252,240,225); color: rgb(35,25,10);"
                       " border: 2px solid rgb(60,40,20); border-radius: 4px; padding: 4px; }"));
    auto* top = new QHBoxLayout;
    top->setSpacing(ui::twips(200));
    top->addWidget(Kuva);
    top->addWidget(info, 1);

    QFrame* card = makeCard("tiedot", akkuna, QStringLiteral("rgba(255,252,240,215)"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(ui::twips(240), ui::twips(140), ui::twips(240), ui::twips(140));
    grid->setHorizontalSpacing(ui::twips(200));
    grid->setVerticalSpacing(ui::twips(80));
    const double points = 11;
    auto captionAndValue = [&](int row, const char* caption, const char* value) {
        grid->addWidget(makeLabel(caption, card, points, kDarkInk), row, 0);
        grid->addWidget(makeLabel(value, card, points + 1, kDarkInk), row, 1);
    };
    captionAndValue(0, "Label1", "työmies");
    new FollowVisibility(card->findChild<QLabel*>(QStringLiteral("Label1")), card);
    captionAndValue(1, "Label2", "palkka");
    grid->addWidget(makeLabel("Label4", card, points, kDarkInk), 2, 0);
    auto* paid = new QHBoxLayout;
    paid->setSpacing(ui::twips(120));
    paid->addWidget(makeLabel("palk", card, points + 1, kDarkInk));
    paid->addWidget(makeLabel("Label6", card, points, kDarkInk));
    paid->addStretch(1);
    grid->addLayout(paid, 2, 1);
    auto* mittari = new QScrollBar(Qt::Horizontal, card);
    mittari->setObjectName(QStringLiteral("mittari"));
    mittari->setRange(-kWageBarReach, kWageBarReach);
    mittari->setSingleStep(WorkforceModel::kBarSmallStep);
    mittari->setPageStep(WorkforceModel::kBarLargeStep);
    mittari->setMinimumHeight(ui::twips(300));
    grid->addWidget(mittari, 3, 0, 1, 2);
    captionAndValue(4, "Label5", "YliTyö");
    auto* overtime = new QHBoxLayout;
    overtime->setSpacing(ui::twips(200));
    overtime->addWidget(makeButton("Command7", card, nappi, 1600));
    overtime->addWidget(makeButton("Command6", card, nappi, 1600));
    overtime->addStretch(1);
    grid->addLayout(overtime, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* hiring = new QHBoxLayout;
    hiring->setSpacing(ui::twips(300));
    hiring->addStretch(1);
    hiring->addWidget(makeButton("Command3", akkuna, nappi, 2400));
    hiring->addWidget(makeButton("Command5", akkuna, nappi, 2400));
    hiring->addStretch(1);

    auto* panel = new QVBoxLayout(akkuna);
    panel->setContentsMargins(ui::twips(260), ui::twips(220), ui::twips(260), ui::twips(260));
    panel->setSpacing(ui::twips(160));
    panel->addWidget(otsikko);
    panel->addLayout(top);
    panel->addWidget(card);
    panel->addLayout(hiring);
    return akkuna;
}

}  // namespace

WorkforceScreen::WorkforceScreen(WorkforceModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");

    // The title strip with the screen's name, and the small picture beside it.
    auto* ots = new PicturePanel(QStringLiteral("ots"), this, true);
    ots->setFixedHeight(ui::twips(900));
    QLabel* Label3 = makeLabel("Label3", ots, 26, QString());
    makeTitle(Label3);
    auto* Picture1 = new PicturePanel(QStringLiteral("Picture1"), ots);
    Picture1->setFixedSize(ui::twips(1100), ui::twips(800));
    auto* strip = new QHBoxLayout(ots);
    strip->setContentsMargins(ui::twips(60), ui::twips(50), ui::twips(60), ui::twips(50));
    strip->addWidget(Picture1);
    strip->addStretch(1);
    strip->addWidget(Label3, 0, Qt::AlignCenter);
    strip->addStretch(1);
    strip->addSpacing(ui::twips(1100));

    // The list of help or of machines with its two buttons, and the
    // summaries; the column keeps its width whether or not the panel is open.
    // The left column keeps its width whether or not the panel is open.
    auto* column = new QWidget(this);
    column->setFixedWidth(ui::twips(5400));
    auto* choices = new QHBoxLayout;
    choices->setSpacing(ui::twips(160));
    choices->addWidget(makeButton("Command2", column, nappi, 2200));
    choices->addWidget(makeButton("Command4", column, nappi, 2200));
    auto* Lista = new QListWidget(column);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setFont(ui::gameFont(kSerif, 13, true));
    Lista->setStyleSheet(QStringLiteral(
        "QListWidget { background: rgba(255,252,240,230); color: rgb(35,25,10);"
        " border: 2px solid rgb(60,40,20); border-radius: 4px; }"
        " QListWidget::item { padding: 1px 4px; }"
        " QListWidget::item:selected { background: rgb(120,80,35); color: white; }"));
    Lista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* left = new QVBoxLayout(column);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(ui::twips(160));
    left->addLayout(choices);
    left->addWidget(Lista, 1);
    left->addWidget(makeSummaries(column));
    left->addWidget(makeButton("Command1", column, nappi, 2200), 0, Qt::AlignLeft);

    auto* body = new QHBoxLayout;
    body->setSpacing(ui::twips(300));
    body->addWidget(column);
    body->addWidget(makeDetailPanel(this, nappi), 1, Qt::AlignTop);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(200), ui::twips(300), ui::twips(300));
    root->setSpacing(ui::twips(220));
    root->addWidget(ots);
    root->addLayout(body, 1);
    bind();
}

}  // namespace kontio
