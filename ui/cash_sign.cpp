// The cash sign window.
#include "ui/cash_sign.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/screen.h"
#include "ui/ui_support.h"

namespace kontio {

CashSignWindow::CashSignWindow(CashSignModel& model, PictureCache& pictures, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      model_(model),
      pictures_(pictures) {
    setObjectName(ui::toQ(model.name()));
    // The sign only shows the cash: the keyboard stays with the window the player
    // works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFixedSize(ui::twips(4200), std::max(ui::twips(375), 28));
    auto* Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Rahatilaz = new QLabel(this);
    Rahatilaz->setObjectName(QStringLiteral("Rahatilaz"));
    for (QLabel* l : {Label1, Rahatilaz}) {
        l->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 10, true));
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(Label1);
    layout->addWidget(Rahatilaz, 1);
    ui::fillBackground(this, QColor(60, 40, 20));
    sync();
}

void CashSignWindow::placeAtTopRight(const QRect& mainWindow) {
    // The frame counts: the sign's title bar and edges stay on the screen too.
    const QRect frame = frameGeometry();
    move(mainWindow.right() + 1 - frame.width(), mainWindow.top());
}

bool CashSignWindow::reachesPast(const QRect& mainWindow) const {
    return isVisible() && !mainWindow.contains(frameGeometry());
}

QString CashSignWindow::cashText() const {
    return ui::toQ(model_.Rahatilaz.text);
}

void CashSignWindow::sync() {
    if (copyWindow(model_, *this, pictures_, shownBackground_, background_)) update();
    // Every refresh of the sign brings it in front, also over a window
    // opened since.
    if (model_.visible && (!isVisible() || model_.shown() != shownTimes_)) {
        shownTimes_ = model_.shown();
        show();
        raise();
    } else if (!model_.visible && isVisible()) {
        hide();
    }
}

void CashSignWindow::paintEvent(QPaintEvent*) {
    paintCover(this, background_);
}

}  // namespace kontio
