#include "platform/forms/WindowFrame.h"

#include <QWidget>
#include <QWindow>

namespace zarle {

QRect WindowFrame(const QWidget& window) {
    if (!window.isWindow()) return window.geometry();
    const QWindow* native = window.windowHandle();
    return native ? native->frameGeometry() : window.frameGeometry();
}

} // namespace zarle
