#pragma once
// A window that belongs to the window it was opened from without being its child (the manual,
// which any window opens and which outlives it): it stays usable while that window asks (a modal
// one), comes above it, a window kept on top stepping down meanwhile, and the keyboard goes back
// to it when the opened window closes.

class QWidget;

namespace zarle {

// `window` now belongs to `opener`'s window; to none with nullptr.
void OpenFrom(QWidget& window, QWidget* opener);
// The window `window` was opened from, while it is there.
QWidget* OpenerOf(const QWidget& window);

} // namespace zarle
