// The game's interfaces for screen readers.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "state/screen_model.h"
#include "ui/main_window.h"
#include "ui/printed_lines.h"
#include "ui/ui_support.h"

namespace kontio::ui {
namespace {

const char* const kPressable = "kontioPressable";

// A control that is one thing to a reader: whatever widgets it is drawn with
// inside (a picture, a bar, the list's items) are no children of its own.
class LeafInterface : public QAccessibleWidget {
  public:
    LeafInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// A picture pressed like a button: a push button that Space, Enter, a click
// and a screen reader's press all press.
class PressableInterface final : public LeafInterface {
  public:
    explicit PressableInterface(QWidget* w) : LeafInterface(w, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        QWidget* w = widget();
        if (!w->isEnabled() || !w->isVisible()) return;
        if (action == setFocusAction()) {
            w->setFocus(Qt::OtherFocusReason);
        } else if (action == pressAction()) {
            // As a click does, so that whatever a click sets off follows.
            const QPointF at = QRectF(w->rect()).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &release);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A gauge: a progress bar whose value is its fill in percent.
class GaugeInterface final : public LeafInterface, public QAccessibleValueInterface {
  public:
    explicit GaugeInterface(Gauge* g) : LeafInterface(g, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        // Said as the browser's page says it: the fill is a whole percent.
        if (t == QAccessible::Value)
            return ui::toQ(spokenFill(static_cast<int>(std::lround(gauge()->fill()))));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->fill(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::max(100.0, gauge()->fill()); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

// Lines printed onto a window (the situation, the life story, the report): one
// text to read from the top, with its blank lines, not a list of items to choose.
class PrintedTextInterface final : public LeafInterface, public QAccessibleTextInterface {
  public:
    explicit PrintedTextInterface(PrintedLines* w) : LeafInterface(w, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return all();
        return QAccessibleWidget::text(t);
    }

    // Read only: no selection, no cursor to move.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString t = all();
        start = std::clamp(start, 0, static_cast<int>(t.size()));
        end = std::clamp(end, start, static_cast<int>(t.size()));
        return t.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(all().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    QString all() const {
        const auto* lines = static_cast<const PrintedLines*>(widget());
        QStringList out;
        for (int i = 0; i < lines->count(); ++i) out << lines->item(i)->text();
        return out.join(QLatin1Char('\n'));
    }
};

QAccessibleInterface* gameInterface(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    // Asked once per class up the chain: answer at the object's own class only,
    // so that the widgets the game does not change keep Qt's own interfaces.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* g = qobject_cast<Gauge*>(w)) return new GaugeInterface(g);
    if (auto* lines = qobject_cast<PrintedLines*>(w)) return new PrintedTextInterface(lines);
    if (isPressable(w)) return new PressableInterface(w);
    // A frame around a group of controls (a card of counts or prices) is a
    // panel, not a window of its own.
    if (!w->isWindow() && className == QLatin1String("QFrame"))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    if (w->isWindow() && !qobject_cast<QDialog*>(w) &&
        QLatin1String(object->metaObject()->className()).startsWith(QLatin1String("kontio::")))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(gameInterface);
}

void markPressable(QWidget* w) {
    if (isPressable(w)) return;
    w->setProperty(kPressable, true);
    // An interface made before the mark is made again.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(w, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
}

bool isPressable(const QWidget* w) {
    return w->property(kPressable).toBool();
}

}  // namespace kontio::ui
