// The situation screen: the summary printed at the top left, the screen's
// buttons at the top right, the open/save panel of saved games to the right of
// the middle, and the life story over the lower two thirds.
#include "career/situation_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/picture_button.h"
#include "ui/printed_lines.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

const QString kSerif = QStringLiteral("Times New Roman");

PictureButton* makeButton(const char* name, QWidget* parent, double points, const QPixmap& pic,
                          int heightTwips) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(ui::gameFont(kSerif, points, true, true));
    b->setPicture(pic);
    b->setMinimumHeight(ui::twips(heightTwips));
    return b;
}

// The save panel's labels: dark print on the panel's light picture.
QLabel* makeLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(ui::gameFont(kSerif, 12, true, true));
    l->setStyleSheet(QStringLiteral("color: rgb(50,32,12); background: transparent;"));
    return l;
}

}  // namespace

SituationScreen::SituationScreen(SituationModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");
    setFont(ui::gameFont(kSerif, 18, true, true));

    // --- The career: the summary, printed in the screen's own font ---
    auto* Lines = new PrintedLines(QStringLiteral("Lines"), font(), QColor(255, 248, 225),
                                   QColor(0, 0, 0, 200), this);

    // --- Saved games: the open/save panel, olive green under its picture ---
    auto* akkuna = new PicturePanel(QStringLiteral("akkuna"), this);
    akkuna->setFixedSize(ui::twips(5295), ui::twips(3495));
    ui::fillBackground(akkuna, QColor(128, 128, 0));
    auto* ots = new PicturePanel(QStringLiteral("ots"), akkuna, true);
    ots->setFixedHeight(ui::twips(480));
    QLabel* Label1 = makeLabel("Label1", akkuna);
    auto* File = new QListWidget(akkuna);
    File->setObjectName(QStringLiteral("File"));
    File->setFont(ui::gameFont(QStringLiteral("DejaVu Sans"), 10));
    File->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    // A click on the file already chosen takes its name again, as any click does.
    connect(File, &QListWidget::itemClicked, this, [this, File](QListWidgetItem* item) {
        const int row = File->row(item);
        if (row < 0) return;
        try {
            this->model().selectIndex("File", row);
        } catch (const ScreenError&) {
        }
        afterModelHandler();
    });
    QLabel* Label2 = makeLabel("Label2", akkuna);
    auto* Kohde = new QLineEdit(akkuna);
    Kohde->setObjectName(QStringLiteral("Kohde"));
    Kohde->setFont(ui::gameFont(kSerif, 12, true));
    Kohde->setMaxLength(10);
    PictureButton* Command5 = makeButton("Command5", akkuna, 11.25, nappi, 420);
    PictureButton* Command6 = makeButton("Command6", akkuna, 11.25, nappi, 420);
    PictureButton* Command2 = makeButton("Command2", akkuna, 11.25, nappi, 420);

    auto* name = new QVBoxLayout;
    name->setSpacing(ui::twips(90));
    name->addWidget(Label2);
    name->addWidget(Kohde);
    name->addSpacing(ui::twips(60));
    name->addWidget(Command5);
    name->addWidget(Command6);
    name->addStretch(1);
    name->addWidget(Command2);
    auto* files = new QVBoxLayout;
    files->setSpacing(ui::twips(60));
    files->addWidget(Label1);
    files->addWidget(File, 1);
    auto* body = new QHBoxLayout;
    body->setSpacing(ui::twips(200));
    body->addLayout(files, 1);
    body->addLayout(name, 1);
    auto* panel = new QVBoxLayout(akkuna);
    panel->setContentsMargins(ui::twips(180), ui::twips(150), ui::twips(180), ui::twips(180));
    panel->setSpacing(ui::twips(120));
    panel->addWidget(ots);
    panel->addLayout(body, 1);

    // The screen's own buttons, in a column at the top right, above the story.
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(ui::twips(150));
    // Room for the cash sign, which stands over the screen's top right corner.
    buttons->addSpacing(ui::twips(450));
    for (const char* button : {"Command1", "Command4", "Command3"}) {
        PictureButton* b = makeButton(button, this, 12, nappi, 600);
        b->setMinimumWidth(ui::twips(2600));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addStretch(3);
    middle->addWidget(akkuna, 0, Qt::AlignVCenter);
    middle->addStretch(1);
    auto* root = new QGridLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(300), ui::twips(400), ui::twips(300));
    root->addWidget(Lines, 0, 0, 2, 1);
    root->addLayout(buttons, 0, 1);
    root->addLayout(middle, 1, 0, 1, 2);
    root->setColumnStretch(0, 1);
    root->setRowStretch(1, 1);

    // --- The career: the story panel, white print on black ---
    auto* Tarina = new QFrame(this);
    Tarina->setObjectName(QStringLiteral("Tarina"));
    Tarina->setStyleSheet(
        QStringLiteral("#Tarina { background: black; border: 1px solid rgb(90,90,90); }"));
    auto* TarinaLines = new PrintedLines(QStringLiteral("TarinaLines"),
                                         ui::gameFont(QStringLiteral("Tahoma"), 11.25, true),
                                         Qt::white, Qt::transparent, Tarina);
    auto* story = new QVBoxLayout(Tarina);
    story->setContentsMargins(ui::twips(300), ui::twips(150), ui::twips(300), ui::twips(200));
    story->addWidget(TarinaLines, 1);
    PictureButton* Command7 = makeButton("Command7", Tarina, 12, nappi, 600);
    Command7->setMinimumWidth(ui::twips(2600));
    story->addWidget(Command7, 0, Qt::AlignHCenter);
    Tarina->hide();
    story_ = Tarina;
    bind();
}

void SituationScreen::resizeEvent(QResizeEvent* event) {
    ModelScreen::resizeEvent(event);
    placeStory();
}

void SituationScreen::placeStory() {
    const int w = width() * 3 / 4;
    const int top = height() / 3;
    story_->setGeometry((width() - w) / 2, top, w, height() - top - height() / 30);
    story_->raise();
}

}  // namespace kontio
