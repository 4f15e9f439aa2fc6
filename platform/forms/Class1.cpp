#include "platform/forms/Class1.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zarle {

namespace {

constexpr const char* StepDownName = "zarleStepDownForModal";

// Puts the window into the stay-on-top class or out of it. A shown window is kept as it is: the
// window manager is told through the native window, since changing a widget's flags would hide it
// and make it anew (a blink, and a new window for the window manager to place).
void SetTopClass(QWidget& top, bool onTop) {
    if (top.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    QWindow* native = top.windowHandle();
    if (!top.isVisible() || !native) {
        top.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        return;
    }
    const Qt::WindowFlags flags = top.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    native->setFlags(flags);
    top.overrideWindowFlags(flags);
}

// A modal window that opens blocks the other windows: one kept on top steps down from the top
// class while it is blocked, so that the modal window comes to the front and can be answered.
class StepDownForModal : public QObject {
  public:
    explicit StepDownForModal(QWidget& window) : QObject(&window) {
        setObjectName(StepDownName);
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked)
            SetTopClass(*static_cast<QWidget*>(watched), type == QEvent::WindowUnblocked);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void Class1::TopForm(QWidget& window) const {
    QWidget& top = *window.window();
    auto* stepDown = top.findChild<StepDownForModal*>(StepDownName, Qt::FindDirectChildrenOnly);
    if (onTop_ && !stepDown) new StepDownForModal(top);
    if (!onTop_) delete stepDown;
    SetTopClass(top, onTop_);
}

} // namespace zarle
