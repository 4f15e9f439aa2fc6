#pragma once
// Windows wholly on the screen: every window the program shows opens inside its screen's
// available area (over the window it belongs to, unless its place was chosen).

#include <QMargins>
#include <QRect>

class QApplication;
class QWidget;

namespace zarle {

// Where a window's frame goes to lie inside `area`: moved as little as it takes, and made smaller
// only where it is larger than the area. Screen pixels.
QRect FrameInside(const QRect& frame, const QRect& area);

// The frame the window manager puts around `window`: its own once it has one, before that the one
// around the program's other framed windows; none for a borderless window.
QMargins ExpectedFrame(const QWidget& window);
// Moves `window` so that its frame's top-left corner lies at `at`, before it shows too.
void MoveFrameTo(QWidget& window, QPoint at);

// Installs the rule for every window the application shows from now on; once is enough.
void KeepWindowsOnScreen(QApplication& app);
// A window that keeps its own place on the screen (the board) is left to it.
void LeaveToItself(QWidget& window);

} // namespace zarle
