#pragma once
// The keyboard goes back where it came from: when a window of ours that has the keyboard closes,
// the window still asking (a modal one), or else the nearest window it belonged to (its parent, or
// the window it was opened from), takes the keyboard back. A window manager may lose the focus when a box and the window under it close
// one right after the other, and the player's keys would then go nowhere until a click.

class QApplication;
class QWidget;

namespace zarle {

// Installs the rule for every window the application closes from now on; once is enough.
void GiveFocusBackOnClose(QApplication& app);

// The window of ours the player is using, where what he opens now belongs: the one with the
// keyboard, or the last one that had it and still shows (the board, when a drawn menu has just
// closed to run its command); `fallback` when there is none.
QWidget* WindowInUse(QWidget* fallback = nullptr);

} // namespace zarle
