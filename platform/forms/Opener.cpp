#include "platform/forms/Opener.h"

#include "platform/forms/Class1.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace zarle {

// The opener is the native window's transient parent, which also lets the window take input
// while its opener blocks every other window.
void OpenFrom(QWidget& window, QWidget* opener) {
    QWidget* owner = opener && opener->window() != &window ? opener->window() : nullptr;
    window.winId(); // the native window, made now if need be
    window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
    StepDownUnder(window, owner);
}

QWidget* OpenerOf(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    const QWindow* opener = native ? native->transientParent() : nullptr;
    if (!opener) return nullptr;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other->windowHandle() == opener) return other;
    return nullptr;
}

} // namespace zarle
