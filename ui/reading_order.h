// The order in which the keyboard's Tab goes through a window's controls: as
// the window is read, rows from the top down and, within a row, left to right.
// Controls that stand in a column beside others (a panel, a column of pictures)
// are read through before the next column, and a panel's controls together.
#pragma once

#include <QList>

class QWidget;

namespace kontio::ui {

// The controls of the window that Tab stops at now (shown, enabled, taking the
// focus by Tab), in reading order. A control that takes the focus is one stop:
// the parts inside it (a list's scroll bar) are not.
QList<QWidget*> readingOrder(const QWidget& window);

// Moves the focus to the next (or the previous) stop of the window, going round
// at the end; false when the window has no stop.
bool focusNextInReadingOrder(QWidget& window, bool next);

}  // namespace kontio::ui
