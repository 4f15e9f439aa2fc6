#pragma once
// A window's outer edges on the screen, title bar and border included, as the window manager has
// framed it. The widget keeps the frame it learnt at its last move, so a window that the window
// manager framed where it already stood would keep a frame of none; its native window's frame
// follows every change the window manager makes. The native window learns the window's place and
// size only as it shows, so they are the widget's: a window about to show, sized by its contents,
// is measured as it will be.

#include <QRect>

class QWidget;

namespace zarle {

// A control that is not a window: its place in its container.
QRect WindowFrame(const QWidget& window);

} // namespace zarle
