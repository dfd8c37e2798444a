// Where each control of each window lies as the desktop lays it out, gathered
// over the screen tour's stops and written as JSON for the web page, which
// places its controls by the same rectangles: one description of a screen's
// layout for both.
#pragma once

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include "ui/accessibility.h"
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

    // An unnamed label with a text, or an unnamed panel with a fill of its own,
    // with the named control it lies in.
    static QJsonObject decoration(QWidget* window, QWidget* w, int order) {
        QString within;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (p->inherits("QAbstractScrollArea") || p->inherits("QAbstractButton") ||
                p->inherits("QAbstractSpinBox"))
                return {};
            if (within.isEmpty() && !p->objectName().isEmpty() &&
                !p->objectName().startsWith(QLatin1String("qt_")))
                within = p->objectName();
        }
        auto* label = qobject_cast<QLabel*>(w);
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        const bool text = label && !label->text().isEmpty();
        const bool fill =
            (cls == QLatin1String("QWidget") || cls == QLatin1String("QFrame")) &&
            (w->styleSheet().contains(QLatin1String("background")) || w->autoFillBackground());
        if (!text && !fill) return {};
        QJsonObject d = control(window, w, order);
        if (text) d[QStringLiteral("text")] = label->text();
        if (!within.isEmpty()) d[QStringLiteral("within")] = within;
        return d;
    }

    static QJsonObject control(QWidget* window, QWidget* w, int order) {
        QJsonObject c;
        c[QStringLiteral("rect")] = rect(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
        c[QStringLiteral("order")] = order;
        int depth = 0;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) ++depth;
        c[QStringLiteral("depth")] = depth;
        const QFontInfo font(w->font());
        c[QStringLiteral("font")] = QJsonObject{{QStringLiteral("family"), w->font().family()},
                                                {QStringLiteral("px"), font.pixelSize()},
                                                {QStringLiteral("bold"), font.bold()},
                                                {QStringLiteral("italic"), font.italic()}};
        c[QStringLiteral("color")] = w->palette().color(w->foregroundRole()).name();
        if (w->autoFillBackground())
            c[QStringLiteral("fill")] = w->palette().color(w->backgroundRole()).name();
        if (!w->styleSheet().isEmpty()) c[QStringLiteral("style")] = w->styleSheet();
        Qt::Alignment align;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            align = label->alignment();
            if (label->wordWrap()) c[QStringLiteral("wrap")] = true;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            align = edit->alignment();
        }
        if (align & Qt::AlignHCenter) c[QStringLiteral("align")] = QStringLiteral("center");
        if (align & Qt::AlignRight) c[QStringLiteral("align")] = QStringLiteral("right");
        if (align & Qt::AlignTop) c[QStringLiteral("valign")] = QStringLiteral("top");
        if (ui::isPressable(w)) c[QStringLiteral("pressable")] = true;
        c[QStringLiteral("widget")] = QString::fromLatin1(w->metaObject()->className());
        return c;
    }

    QJsonObject windows_;
};

}  // namespace kontio::web
