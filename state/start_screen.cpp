// The start screen.
#include "state/start_screen.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "state/codec.h"
#include "state/saved_game.h"
#include "state/screen.h"
#include "state/ui_support.h"

namespace kontio {

// Converts the text to UCS-4 so that each code point counts once against kNameMaxLength and each
// is checked alone. Any failure returns Invalid rather than Intermediate, so the line edit drops
// the keystroke that caused it. An empty name has nothing to check and is Acceptable.
QValidator::State NameValidator::validate(QString& input, int&) const {
    const auto codes = input.toUcs4();
    if (codes.size() > kNameMaxLength) return Invalid;
    for (char32_t c : codes)
        if (!isNameCharacter(c)) return Invalid;
    return Acceptable;
}

// Builds the entry panel and the hidden loading panel, starts the drawing timer, then loads the
// pictures and the last saved game's name.
StartScreen::StartScreen(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game) {
    setObjectName(QStringLiteral("Alku"));
    setWindowTitle(QStringLiteral("Kontio"));
    ui::fillBackground(this, Qt::black);

    const QString serif = QStringLiteral("Times New Roman");
    const QString text = QStringLiteral("color: rgb(255,248,225); background: transparent;");

    // The entry panel, drawn over its field picture.
    ikkuna = new QFrame(this);
    ikkuna->setObjectName(QStringLiteral("ikkuna"));
    ikkuna->setFixedSize(ui::twips(7815), ui::twips(5175));

    Label1 = new QLabel(QStringLiteral("Nimesi :"), ikkuna);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::gameFont(serif, 14.25, true, true));
    Nimesi = new QLineEdit(QStringLiteral("Piippolan Vaari"), ikkuna);
    Nimesi->setObjectName(QStringLiteral("Nimesi"));
    Nimesi->setAlignment(Qt::AlignCenter);
    Nimesi->setMaxLength(kNameMaxLength);
    Nimesi->setValidator(new NameValidator(Nimesi));
    Nimesi->setFont(ui::gameFont(serif, 12, true, true));
    Label2 = new QLabel(QStringLiteral("Valitse tehtävä"), ikkuna);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(ui::gameFont(serif, 12, true));
    lista = new QListWidget(ikkuna);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(255,200,140); color: black; }"));
    lista->setFont(ui::gameFont(QStringLiteral("DejaVu Sans"), 10));
    // The list is four text lines tall, whatever the number of modes added below.
    lista->setFixedHeight(QFontMetrics(lista->font()).height() * 4);
    Viime = new QLabel(ikkuna);
    Viime->setObjectName(QStringLiteral("Viime"));
    Viime->setAlignment(Qt::AlignCenter);
    Viime->setFont(ui::gameFont(serif, 11, true));
    for (QLabel* l : {Label1, Label2, Viime}) l->setStyleSheet(text);
    Command2 = new PictureButton(QStringLiteral("Jatka tilannetta"), ikkuna);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new PictureButton(QStringLiteral("Aloita uusi tilanne"), ikkuna);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* form = new QGridLayout(ikkuna);
    form->setContentsMargins(ui::twips(500), ui::twips(400), ui::twips(500), ui::twips(400));
    form->setVerticalSpacing(ui::twips(120));
    form->addWidget(Label1, 0, 0);
    form->addWidget(Nimesi, 0, 1);
    form->addWidget(Label2, 1, 0, Qt::AlignTop);
    form->addWidget(lista, 1, 1);
    // The stretch on row 2 pushes the button row (row 3, spanning both columns) to the panel's
    // bottom edge.
    form->setRowStretch(2, 1);
    // The last game's name stands over the button that continues it.
    auto* continueColumn = new QVBoxLayout;
    continueColumn->addWidget(Viime);
    continueColumn->addWidget(Command2);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(continueColumn);
    buttons->addWidget(Command1, 0, Qt::AlignBottom);
    form->addLayout(buttons, 3, 0, 1, 2);

    // The loading panel with its progress bar.
    Lataus = new QFrame(this);
    Lataus->setObjectName(QStringLiteral("Lataus"));
    Lataus->setFixedSize(ui::twips(3810), ui::twips(1320));
    Lataus->setStyleSheet(QStringLiteral(
        "#Lataus { background: rgb(200,200,200); border: 2px solid rgb(90,90,90); }"));
    Picture2 = new QWidget(Lataus);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    ui::fillBackground(Picture2, Qt::black);
    // The black box is the bar's track. palkki sits inside it at x 0, and placeBar sets its width.
    Picture2->setGeometry(ui::twips(337), ui::twips(600), ui::twips(3135), ui::twips(495));
    palkki = new QWidget(Picture2);
    palkki->setObjectName(QStringLiteral("palkki"));
    ui::fillBackground(palkki, QColor(40, 170, 60));
    Texti = new QLabel(QStringLiteral("Ladataan uutta tilannetta"), Lataus);
    Texti->setObjectName(QStringLiteral("Texti"));
    Texti->setAlignment(Qt::AlignCenter);
    Texti->setFont(ui::gameFont(serif, 12, true));
    Texti->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    // Lataus has a fixed size, so its width is known here and the text can span it whole.
    Texti->setGeometry(0, ui::twips(150), Lataus->width(), ui::twips(400));

    auto* centre = new QVBoxLayout(this);
    centre->addStretch(1);
    centre->addWidget(ikkuna, 0, Qt::AlignHCenter);
    centre->addWidget(Lataus, 0, Qt::AlignHCenter);
    centre->addStretch(1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single-shot with a 1 ms interval, the loader runs on the first event-loop pass after
    // startNewGame has drawn the loading panel. The name and the mode are read at that tick, not
    // at the click.
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this,
            [this] { runNewGameLoader(game_, *this, ui::fromQ(Nimesi->text()), selectedMode()); });
    // While the player thinks, the random source keeps drawing.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1);
    // Each tick calls game_.rnd() and drops the result. Timer2 runs until a loader calls
    // stopDrawTimer.
    connect(Timer2, &QTimer::timeout, this, [this] { game_.rnd(); });
    Timer2->start();

    connect(Command1, &QPushButton::clicked, this, &StartScreen::startNewGame);
    connect(Command2, &QPushButton::clicked, this, &StartScreen::continueGame);

    // Load.
    panelPicture_ = ui::loadPixmap(game_.install, "\\Kuvat\\OhraPelto2.jpg");
    ikkuna->setAutoFillBackground(true);
    // A picture that fails to load leaves the panel with its default palette, and the screen is
    // still built.
    if (!panelPicture_.isNull()) {
        QPalette p = ikkuna->palette();
        p.setBrush(QPalette::Window, panelPicture_.scaled(ikkuna->size(), Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation));
        ikkuna->setPalette(p);
    }
    const QPixmap button = ui::loadPixmap(game_.install, "\\kuvat\\nappi.jpg");
    Command1->setPicture(button);
    Command2->setPicture(button);
    // 50 twips is the bar at rest. finish and a failed continue return it to this width.
    barTwips_ = 50;
    placeBar();
    Lataus->hide();
    Viime->setText(ui::toQ(lastSavedGame(game_.install)));
    // With no saved game named, the continue button stays disabled, so continueGame only runs with
    // a name in Viime.
    Command2->setEnabled(!Viime->text().isEmpty());
    for (const auto& m : kGameModes) lista->addItem(ui::toQ(m.listLine));
    lista->setCurrentRow(0);
}

std::string StartScreen::selectedMode() const {
    const int row = std::max(0, lista->currentRow());
    return std::string(kGameModes[static_cast<std::size_t>(std::min(row, 2))].value);
}

void StartScreen::paintEvent(QPaintEvent*) {
    paintCover(this, background_);
}

// activate places Lataus in the layout now, and repaint draws it at once. Both are needed before
// Timer1 fires the loader, which runs in one handler without returning to the event loop.
void StartScreen::startNewGame() {
    background_ = ui::loadPixmap(game_.install, "\\Kuvat\\mökki.jpg");
    update();
    ikkuna->hide();
    Lataus->show();
    layout()->activate();
    repaint();
    Timer1->start();
}

// runContinueLoader runs synchronously inside this click handler. The layout is settled and
// painted first so that the panel is on screen before the first step.
void StartScreen::continueGame() {
    // The entry panel stays; the bar grows below it.
    stepTwips_ = 175;
    Lataus->show();
    layout()->activate();
    repaint();
    // A game that cannot be read at all leaves the start screen as it was.
    if (!runContinueLoader(game_, *this, ui::fromQ(Viime->text()))) {
        Lataus->hide();
        barTwips_ = 50;
        placeBar();
    }
}

void StartScreen::nameSavedGame(std::string_view fileName) {
    if (onSavedGameNamed) onSavedGameNamed(fileName);
}

// The bar's height always follows Picture2, and its width is barTwips_. For example, three
// new-game steps give 50 + 3 × 190 = 620 twips.
void StartScreen::placeBar() {
    palkki->setGeometry(0, 0, ui::twips(barTwips_), Picture2->height());
}

// The panel is repainted at once because the loader holds the event loop, and a queued update
// would not be drawn until it returns.
void StartScreen::progressStep() {
    barTwips_ += stepTwips_;
    placeBar();
    Lataus->repaint();
}

void StartScreen::setLoaderText(std::string_view text) {
    Texti->setText(ui::toQ(text));
    Texti->repaint();
}

void StartScreen::stopDrawTimer() {
    Timer2->stop();
}

// The bar is reset to rest before onFinished, so a later showing starts at 50 twips. Timer2 is not
// stopped here; that is left to stopDrawTimer.
void StartScreen::finish() {
    Timer1->stop();
    hide();
    Lataus->hide();
    barTwips_ = 50;
    placeBar();
    if (onFinished) onFinished();
}

}  // namespace kontio
