/*
 * Adds the native window's frame margins to the widget's place and size, or falls back to the
 * widget's own frame geometry.
 */
#include "platform/forms/WindowFrame.h"

#include <QWidget>
#include <QWindow>

namespace zarle {

QRect WindowFrame(const QWidget& window) {
    if (!window.isWindow()) return window.geometry();
    const QWindow* native = window.windowHandle();
    return native ? window.geometry().marginsAdded(native->frameMargins()) : window.frameGeometry();
}

} // namespace zarle
