// Where each control of each window lies as the desktop lays it out, gathered
// over the screen tour's stops and written as JSON for the web page, which
// places its controls by the same rectangles: one description of a screen's
// layout for both.
#pragma once

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include "charts/history.h"
#include "charts/statistics_screen.h"
#include "ui/accessibility.h"
#include "ui/cash_sign.h"
#include "ui/picture_button.h"
#include "ui/report_window.h"
#include "ui/ui_support.h"

namespace kontio::web {

class LayoutRecord {
  public:
    // Every shown, named control of every shown window, where it lies now. A
    // control seen at several stops keeps where it lay last.
    void take() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->objectName().isEmpty()) continue;
            QJsonObject entry = windows_.value(window->objectName()).toObject();
            entry[QStringLiteral("rect")] = rect(window->geometry());
            QJsonObject controls = entry.value(QStringLiteral("controls")).toObject();
            int order = 0;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                ++order;
                const QString name = w->objectName();
                if (!w->isVisibleTo(window) || name.startsWith(QLatin1String("qt_"))) continue;
                if (!name.isEmpty()) {
                    controls[name] = control(window, w, order);
                    if (auto* b = qobject_cast<PictureButton*>(w); b && !b->picture().isNull())
                        unnamed_.insert(window->objectName() + QLatin1Char('/') + name,
                                        look(b->picture().toImage()));
                } else if (QJsonObject d = decoration(window, w, order); !d.isEmpty()) {
                    // What the window shows besides its controls: a shaded
                    // panel behind labels, the points between the date's numbers.
                    QJsonObject decorations = entry.value(QStringLiteral("decorations")).toObject();
                    decorations[QStringLiteral("~%1").arg(order)] = d;
                    entry[QStringLiteral("decorations")] = decorations;
                }
            }
            // The report prints its lines onto the window itself.
            if (auto* report = qobject_cast<ReportWindow*>(window)) {
                QJsonObject lines{
                    {QStringLiteral("rect"), rect(report->printArea())},
                    {QStringLiteral("order"), 0},
                    {QStringLiteral("depth"), 0},
                    {QStringLiteral("widget"), QStringLiteral("kontio::PrintedLines")}};
                const QFontInfo font(report->font());
                lines[QStringLiteral("font")] =
                    QJsonObject{{QStringLiteral("family"), report->font().family()},
                                {QStringLiteral("px"), font.pixelSize()},
                                {QStringLiteral("bold"), font.bold()},
                                {QStringLiteral("italic"), font.italic()}};
                lines[QStringLiteral("color")] = QStringLiteral("#000000");
                controls[QStringLiteral("Lines")] = lines;
            }
            // The cash sign paints its caption strip above its labels.
            if (window->objectName() == QLatin1String("RahaKyltti")) {
                const QFont font = ui::cashSignCaptionFont();
                entry[QStringLiteral("titleStrip")] = QJsonObject{
                    {QStringLiteral("rect"),
                     rect(QRect(0, 0, window->width(), CashSignWindow::captionHeight()))},
                    {QStringLiteral("left"), CashSignWindow::kStripLeft.name()},
                    {QStringLiteral("right"), CashSignWindow::kStripRight.name()},
                    {QStringLiteral("color"), CashSignWindow::kCaptionColour.name()},
                    {QStringLiteral("font"),
                     QJsonObject{{QStringLiteral("family"), font.family()},
                                 {QStringLiteral("px"), QFontInfo(font).pixelSize()},
                                 {QStringLiteral("bold"), font.bold()},
                                 {QStringLiteral("italic"), font.italic()}}}};
            }
            entry[QStringLiteral("controls")] = controls;
            windows_[window->objectName()] = entry;
        }
    }

    // The windows no stop showed (an event comes by chance) are laid out as
    // they would be shown, full screen below the cash sign's band.
    void takeUnseen() {
        // A panel no stop showed (the loading panel passes too quickly) is
        // shown a moment, where its window's layout puts it.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const QString name = window->objectName();
            if (name.isEmpty() || !windows_.contains(name) || !window->layout()) continue;
            QJsonObject entry = windows_.value(name).toObject();
            QJsonObject controls = entry.value(QStringLiteral("controls")).toObject();
            const QList<QWidget*> all = window->findChildren<QWidget*>();
            for (QWidget* w : all) {
                if (w->objectName().isEmpty() || controls.contains(w->objectName()) ||
                    w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const bool hidden = w->isHidden();
                w->show();
                window->layout()->activate();
                for (int i = 0; i < all.size(); ++i) {
                    QWidget* inner = all[i];
                    if ((inner == w || w->isAncestorOf(inner)) && !inner->objectName().isEmpty() &&
                        !controls.contains(inner->objectName()) && !inner->isHidden())
                        controls[inner->objectName()] = control(window, inner, i + 1);
                }
                if (hidden) w->hide();
                window->layout()->activate();
            }
            entry[QStringLiteral("controls")] = controls;
            windows_[name] = entry;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName().isEmpty() || windows_.contains(window->objectName()) ||
                !window->layout() || window->inherits("QDialog") || window->inherits("QMenu"))
                continue;
            const int band = ui::cashSignBand();
            window->setContentsMargins(0, band, 0, 0);
            window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
            window->layout()->activate();
            QJsonObject controls;
            int order = 0;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                ++order;
                if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
                    w->isHidden())
                    continue;
                controls[w->objectName()] = control(window, w, order);
            }
            windows_[window->objectName()] =
                QJsonObject{{QStringLiteral("rect"), rect(window->geometry())},
                            {QStringLiteral("controls"), controls}};
        }
    }

    // Names the pictures the windows give their buttons themselves (the
    // game's own pictures are named by the game): the file of the
    // installation's pictures (under `root`) that holds the same picture.
    void namePictures(const QString& root) {
        if (unnamed_.isEmpty()) return;
        QHash<QString, QString> byLook;
        QDirIterator it(root + QStringLiteral("/Kuvat"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QImage image(file);
            if (!image.isNull())
                byLook.insert(look(image),
                              QStringLiteral("\\") + QDir(root).relativeFilePath(file).replace(
                                                         QLatin1Char('/'), QLatin1Char('\\')));
        }
        for (auto u = unnamed_.cbegin(); u != unnamed_.cend(); ++u) {
            const QString path = byLook.value(u.value());
            if (path.isEmpty()) continue;
            const QStringList at = u.key().split(QLatin1Char('/'));
            QJsonObject entry = windows_.value(at[0]).toObject();
            QJsonObject controls = entry.value(QStringLiteral("controls")).toObject();
            QJsonObject c = controls.value(at[1]).toObject();
            if (c.isEmpty()) continue;
            c[QStringLiteral("picture")] = path;
            controls[at[1]] = c;
            entry[QStringLiteral("controls")] = controls;
            windows_[at[0]] = entry;
        }
    }

    bool write(const QString& file) const {
        QJsonObject out;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        out[QStringLiteral("screen")] = rect(screen);
        out[QStringLiteral("windows")] = windows_;
        // Pixels per twip, for the controls whose size is a number of twips.
        out[QStringLiteral("twip")] = ui::twips(15000) / 15000.0;
        QFile f(file);
        return f.open(QIODevice::WriteOnly) &&
               f.write(QJsonDocument(out).toJson(QJsonDocument::Compact)) > 0;
    }

  private:
    static QJsonArray rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

    // An unnamed label with a text, or an unnamed panel with a fill of its own;
    // none of the parts a list, a button or a spin box is made of.
    static QJsonObject decoration(QWidget* window, QWidget* w, int order) {
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (p->inherits("QAbstractScrollArea") || p->inherits("QAbstractButton") ||
                p->inherits("QAbstractSpinBox"))
                return {};
        auto* label = qobject_cast<QLabel*>(w);
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        const bool text = label && !label->text().isEmpty();
        const bool fill =
            (cls == QLatin1String("QWidget") || cls == QLatin1String("QFrame")) &&
            (w->styleSheet().contains(QLatin1String("background")) || w->autoFillBackground());
        if (!text && !fill) return {};
        return control(window, w, order);
    }

    static QJsonObject control(QWidget* window, QWidget* w, int order) {
        QJsonObject c;
        c[QStringLiteral("rect")] = rect(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
        c[QStringLiteral("order")] = order;
        int depth = 0;
        QString within;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            ++depth;
            if (within.isEmpty() && !p->objectName().isEmpty() &&
                !p->objectName().startsWith(QLatin1String("qt_")))
                within = p->objectName();
        }
        if (!within.isEmpty()) c[QStringLiteral("within")] = within;
        c[QStringLiteral("depth")] = depth;
        const QFontInfo font(w->font());
        c[QStringLiteral("font")] = QJsonObject{{QStringLiteral("family"), w->font().family()},
                                                {QStringLiteral("px"), font.pixelSize()},
                                                {QStringLiteral("bold"), font.bold()},
                                                {QStringLiteral("italic"), font.italic()}};
        c[QStringLiteral("color")] = w->palette().color(w->foregroundRole()).name();
        if (w->inherits("QLineEdit") || w->inherits("QPlainTextEdit") || w->inherits("QListWidget"))
            c[QStringLiteral("base")] = w->palette().color(QPalette::Base).name();
        if (w->autoFillBackground())
            c[QStringLiteral("fill")] = w->palette().color(w->backgroundRole()).name();
        if (!w->styleSheet().isEmpty()) c[QStringLiteral("style")] = w->styleSheet();
        Qt::Alignment align;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            align = label->alignment();
            // Shown by the page only for a label that is no control of the
            // game's (the points between the date's numbers).
            if (!label->text().isEmpty() && !label->text().startsWith(QLatin1Char('<')))
                c[QStringLiteral("text")] = label->text();
            if (label->wordWrap()) c[QStringLiteral("wrap")] = true;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            align = edit->alignment();
        }
        if (align & Qt::AlignHCenter) c[QStringLiteral("align")] = QStringLiteral("center");
        if (align & Qt::AlignRight) c[QStringLiteral("align")] = QStringLiteral("right");
        if (align & Qt::AlignTop) c[QStringLiteral("valign")] = QStringLiteral("top");
        if (ui::isPressable(w)) c[QStringLiteral("pressable")] = true;
        // A chart: the game's lines are in its own pixels, drawn over a grid
        // of tenths of the scale and twelve columns, as ChartArea paints them.
        if (dynamic_cast<ChartArea*>(w))
            c[QStringLiteral("chart")] = QJsonObject{{QStringLiteral("width"), kChartWidth},
                                                     {QStringLiteral("height"), kChartHeight},
                                                     {QStringLiteral("rows"), 10},
                                                     {QStringLiteral("columns"), 12}};
        if (w->inherits("kontio::PrintedLines")) printColours(static_cast<QListWidget*>(w), c);
        c[QStringLiteral("widget")] = QString::fromLatin1(w->metaObject()->className());
        return c;
    }

    // The ink and the shadow printed lines are drawn in: a full block printed
    // by the list's own delegate shows the ink in its middle and the shadow
    // just past its lower right edge.
    static void printColours(QListWidget* lines, QJsonObject& c) {
        QStringListModel probe({QStringLiteral("\u2588\u2588\u2588")});
        QImage image(120, 60, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 120, 60);
        option.font = QFont(lines->font().family(), 24);
        option.fontMetrics = QFontMetrics(option.font);
        lines->itemDelegate()->paint(&p, option, probe.index(0));
        p.end();
        QPoint inkAt(-1, -1), edge(-1, -1);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    if (inkAt.x() < 0) inkAt = QPoint(x + 6, y + 6);
                    if (x + y > edge.x() + edge.y()) edge = QPoint(x, y);
                }
        if (inkAt.x() < 0) return;
        c[QStringLiteral("ink")] = image.pixelColor(inkAt).name(QColor::HexArgb);
        const QColor shadow = image.pixelColor(edge);
        if (shadow != image.pixelColor(inkAt))
            c[QStringLiteral("shadow")] = shadow.name(QColor::HexArgb);
    }

    // A picture's small likeness, the same for the same file however it was read.
    static QString look(const QImage& image) {
        const QImage small = image.convertToFormat(QImage::Format_RGB32)
                                 .scaled(8, 8, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QString out;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                out += QString::number(small.pixel(x, y) & 0xf0f0f0, 16) + QLatin1Char(' ');
        return out;
    }

    QJsonObject windows_;
    QHash<QString, QString> unnamed_;  // "window/control" -> the likeness of its picture
};

}  // namespace kontio::web
