// Tab in reading order. The window's controls are cut into rows where a line
// across the window touches none of them, or else into columns where a line
// down it touches none, and each part is read the same way in turn. Columns
// whose rows line up are one grid, read row by row.
#include "ui/reading_order.h"

#include <QWidget>
#include <algorithm>

namespace kontio::ui {
namespace {

struct Block {
    QRect rect;             // where it lies in the window
    QList<QWidget*> stops;  // its stops, already in reading order
};

bool takesTab(const QWidget& w) {
    return w.isEnabled() && (w.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w.focusProxy();
}

// Splits blocks into bands along one axis where no block crosses from one band
// into the next.
QList<QList<Block>> bands(QList<Block> blocks, int (QRect::*start)() const,
                          int (QRect::*end)() const, int (QRect::*across)() const) {
    std::stable_sort(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) {
        const int sa = (a.rect.*start)(), sb = (b.rect.*start)();
        return sa != sb ? sa < sb : (a.rect.*across)() < (b.rect.*across)();
    });
    QList<QList<Block>> result;
    int reach = 0;
    for (const Block& b : blocks) {
        if (result.isEmpty() || (b.rect.*start)() > reach) {
            result.append(QList<Block>());
            reach = (b.rect.*end)();
        }
        result.last().append(b);
        reach = std::max(reach, (b.rect.*end)());
    }
    return result;
}

QList<QList<Block>> rows(const QList<Block>& blocks) {
    return bands(blocks, &QRect::top, &QRect::bottom, &QRect::left);
}

QList<Block> ordered(QList<Block> blocks) {
    if (blocks.size() <= 1) return blocks;
    QList<QList<Block>> parts = rows(blocks);
    if (parts.size() < 2) {
        // Columns side by side. Neighbouring columns whose rows line up (a grid
        // of pictures) are read together, row by row.
        parts.clear();
        for (const QList<Block>& column : bands(blocks, &QRect::left, &QRect::right, &QRect::top)) {
            if (!parts.isEmpty() && rows(parts.last() + column).size() > 1)
                parts.last() += column;
            else
                parts.append(column);
        }
    }
    if (parts.size() < 2) {
        // Blocks lying over one another: top first, then left.
        std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
            return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top()
                                                : a.rect.left() < b.rect.left();
        });
        return blocks;
    }
    QList<Block> result;
    for (const QList<Block>& part : parts) result += ordered(part);
    return result;
}

QList<QWidget*> stopsIn(const QWidget& parent, const QWidget& window) {
    QList<Block> blocks;
    for (QObject* o : parent.children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisible() || !c->isEnabled()) continue;
        const QRect rect(c->mapTo(&window, QPoint(0, 0)), c->size());
        if (takesTab(*c)) {
            blocks.append({rect, {c}});
        } else if (QList<QWidget*> inner = stopsIn(*c, window); !inner.isEmpty()) {
            blocks.append({rect, std::move(inner)});
        }
    }
    QList<QWidget*> result;
    for (const Block& b : ordered(std::move(blocks))) result += b.stops;
    return result;
}

}  // namespace

QList<QWidget*> readingOrder(const QWidget& window) {
    return stopsIn(window, window);
}

bool focusNextInReadingOrder(QWidget& window, bool next) {
    const QList<QWidget*> stops = readingOrder(window);
    if (stops.isEmpty()) return false;
    const QWidget* current = window.focusWidget();
    qsizetype at = stops.indexOf(current);
    if (at < 0 && current) {
        // The focus inside a stop (the viewport of a list) counts as on the stop.
        const auto it = std::find_if(stops.begin(), stops.end(),
                                     [&](const QWidget* s) { return s->isAncestorOf(current); });
        if (it != stops.end()) at = it - stops.begin();
    }
    const qsizetype n = stops.size();
    if (at < 0) at = next ? n - 1 : 0;
    QWidget* target = stops[(at + (next ? 1 : n - 1)) % n];
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace kontio::ui
