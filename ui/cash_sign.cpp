// The cash sign window.
#include "ui/cash_sign.h"

#include <QHBoxLayout>

#include "ui/screen.h"
#include "ui/ui_support.h"

namespace kontio {

CashSignWindow::CashSignWindow(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("RahaKyltti"));
    setWindowTitle(QStringLiteral("Rahatilanteesi"));
    setFixedSize(ui::twips(4200), std::max(ui::twips(375), 28));
    Label1 = new QLabel(QStringLiteral("Käteinen :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Rahatilaz = new QLabel(this);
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
}

void CashSignWindow::setBackground(const QPixmap& picture) {
    background_ = picture;
    update();
}

void CashSignWindow::placeAtTopRight(int mainWidth) {
    move(mainWidth - width(), 0);
}

void CashSignWindow::showCash(const QString& cash) {
    Rahatilaz->setText(cash);
    show();
    raise();
    activateWindow();
}

void CashSignWindow::paintEvent(QPaintEvent*) {
    paintCover(this, background_);
}

}  // namespace kontio
