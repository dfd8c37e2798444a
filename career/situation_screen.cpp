// The situation screen: the screen's buttons at the lower right, the open/save
// panel of saved games to the right of the middle, clear of the summary that is
// printed at the top left.
#include "career/situation_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "state/picture_button.h"
#include "state/ui_support.h"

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

QLabel* makeLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(ui::gameFont(kSerif, 12, true, true));
    l->setStyleSheet(QStringLiteral("color: rgb(255,248,225); background: transparent;"));
    return l;
}

}  // namespace

SituationScreen::SituationScreen(SituationModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");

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

    // The screen's own buttons, in a column at the lower right.
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(ui::twips(150));
    buttons->addStretch(1);
    for (const char* button : {"Command1", "Command3"}) {
        PictureButton* b = makeButton(button, this, 12, nappi, 600);
        b->setMinimumWidth(ui::twips(2600));
        buttons->addWidget(b);
    }

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(ui::twips(400), ui::twips(400), ui::twips(400), ui::twips(400));
    root->addStretch(3);
    root->addWidget(akkuna, 0, Qt::AlignVCenter);
    root->addStretch(1);
    root->addLayout(buttons);
    bind();
}

}  // namespace kontio
