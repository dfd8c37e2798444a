// The situation screen.
#include "career/situation_screen.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "career/printed_lines.h"
#include "state/picture_button.h"
#include "state/ui_support.h"

namespace kontio {
namespace {

const QString kSerif = QStringLiteral("Times New Roman");

PictureButton* makeButton(const char* name, QWidget* parent, const QPixmap& pic) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(ui::gameFont(kSerif, 12, true));
    b->setPicture(pic);
    b->setMinimumSize(ui::twips(2600), ui::twips(600));
    return b;
}

}  // namespace

SituationScreen::SituationScreen(SituationCareerModel& model, PictureCache& pictures,
                                 QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");
    setFont(ui::gameFont(kSerif, 18, true, true));

    // The summary, printed in the screen's own font from the top left.
    auto* Lines = new PrintedLines(QStringLiteral("Lines"), font(), QColor(255, 248, 225),
                                   QColor(0, 0, 0, 200), this);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(ui::twips(150));
    buttons->addWidget(makeButton("Command4", this, nappi));
    buttons->addWidget(makeButton("Command3", this, nappi));
    buttons->addStretch(1);

    auto* root = new QGridLayout(this);
    root->setContentsMargins(ui::twips(300), ui::twips(300), ui::twips(400), ui::twips(300));
    root->addWidget(Lines, 0, 0);
    root->addLayout(buttons, 0, 1);
    root->setColumnStretch(0, 1);

    // The story panel: white print on black over the lower two thirds.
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
    story->addWidget(makeButton("Command7", Tarina, nappi), 0, Qt::AlignHCenter);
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
