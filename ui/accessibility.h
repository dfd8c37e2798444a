// What a screen reader hears of the game's own widgets: every window as a
// window with its title, a picture that a click presses as a push button, and
// a gauge as a progress bar that tells its fill.
#pragma once

class QWidget;

namespace kontio::ui {

// Installs the game's interfaces for screen readers; once, before any window shows.
void installAccessibility();

// Marks a widget that a click presses (a picture of an animal, a good or a
// building): a screen reader announces it as a push button and can press it.
void markPressable(QWidget* w);
bool isPressable(const QWidget* w);

}  // namespace kontio::ui
