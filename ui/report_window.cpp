// The report window.
#include "ui/report_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "state/translation.h"
#include "ui/screen.h"
#include "ui/ui_support.h"

namespace kontio {

ReportWindow::ReportWindow(ReportModel& model, PictureCache& pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      model_(model),
      pictures_(pictures) {
    setObjectName(ui::toQ(model.name()));
    setFixedSize(ui::twips(5205), ui::twips(5955));
    setFont(ui::gameFont(QStringLiteral("Times New Roman"), 12, true, true));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto* Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { emit closeRequested(); });
    // Escape, and Enter on the button, press "Sulje raportti" as a click does.
    bindKeys(model, *this, {});
    sync();
}

void ReportWindow::sync() {
    if (copyWindow(model_, *this, pictures_, shownBackground_, background_, &widgets_)) update();
    // Wide enough for its title (the player's name and the date) on the title
    // bar, and never wider than the screen. The title's room is measured once
    // for each title: the report is copied after every handler, shown or not.
    if (windowTitle() != measuredTitle_ || titleRoom_ == 0) {
        measuredTitle_ = windowTitle();
        titleRoom_ = ui::titleRoom(measuredTitle_);
    }
    int width = std::max(ui::twips(5205), titleRoom_);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    if (this->width() != width) setFixedWidth(width);
    QStringList lines;
    for (const std::string& line : model_.Lines.items) lines << ui::toQ(translate(line));
    if (lines != lines_) {
        lines_ = lines;
        update();
    }
    if (model_.visible && !isVisible()) {
        // In the middle of the screen, over the main window.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
        raise();
        activateWindow();
    } else if (!model_.visible && isVisible()) {
        hide();
    }
}

QRect ReportWindow::printArea() const {
    // The book's page, less a margin, left of the ribbon that hangs from its
    // top right, and above the close button.
    const int left = width() * 9 / 100;
    const int top = height() * 7 / 100;
    const int right = width() * 82 / 100;
    int bottom = height() * 92 / 100;
    if (const QWidget* button = findChild<QWidget*>(QStringLiteral("Command1")))
        bottom = std::min(bottom, button->geometry().top() - height() / 100);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QFont ReportWindow::printFont() const {
    // The report's own print, made smaller until every line fits the page.
    const QRect area = printArea();
    QFont f = font();
    while (f.pointSizeF() > 5) {
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString& line : lines_) widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= area.width() && fm.height() * lines_.size() <= area.height()) break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}

void ReportWindow::paintEvent(QPaintEvent*) {
    paintCover(this, background_, scaledBackground_);
    QPainter p(this);
    const QRect area = printArea();
    const QFont f = printFont();
    p.setFont(f);
    const QFontMetrics fm(f);
    int y = area.top() + fm.ascent();
    for (const QString& line : lines_) {
        // A light shadow keeps the print readable on any page.
        p.setPen(QColor(255, 255, 255, 160));
        p.drawText(area.left() + 1, y + 1, line);
        p.setPen(Qt::black);
        p.drawText(area.left(), y, line);
        y += fm.height();
    }
}

}  // namespace kontio
