#include "platform/forms/Class1.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace zarle {

namespace {

constexpr const char* StepDownName = "zarleStepDownForModal";
constexpr const char* AboveName = "zarleAboveOpener";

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

// A window kept on top steps down from the top class while a modal window blocks it, so that the
// modal window comes to the front and can be answered, and while a window opened from it shows, so
// that one comes above it.
class StepDownForModal : public QObject {
  public:
    explicit StepDownForModal(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(StepDownName);
        window.installEventFilter(this);
    }

    void Opened(QWidget& window) {
        opened_.emplace_back(&window);
        Update();
    }
    void Update() {
        std::erase_if(opened_, [](const QPointer<QWidget>& w) { return w.isNull(); });
        const bool openedShows =
            std::any_of(opened_.begin(), opened_.end(), [](const QPointer<QWidget>& w) { return w->isVisible(); });
        SetTopClass(window_, !blocked_ && !openedShows);
    }
    void Closed(QWidget* window) {
        std::erase(opened_, window);
        Update();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked)) {
            blocked_ = type == QEvent::WindowBlocked;
            Update();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
    bool blocked_ = false;
    std::vector<QPointer<QWidget>> opened_;
};

// A window opened from one kept on top: as it shows and hides, its opener steps down and back.
class AboveOpener : public QObject {
  public:
    AboveOpener(QWidget& window, StepDownForModal& opener) : QObject(&window), window_(&window), opener_(&opener) {
        setObjectName(AboveName);
        window.installEventFilter(this);
        opener.Opened(window);
    }
    ~AboveOpener() override {
        if (opener_) opener_->Closed(window_);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (opener_ && (type == QEvent::Show || type == QEvent::Hide)) opener_->Update();
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    QPointer<StepDownForModal> opener_;
};

} // namespace

void Class1::TopForm(QWidget& window) const {
    QWidget& top = *window.window();
    auto* stepDown = top.findChild<StepDownForModal*>(StepDownName, Qt::FindDirectChildrenOnly);
    if (onTop_ && !stepDown) new StepDownForModal(top);
    if (!onTop_) delete stepDown;
    SetTopClass(top, onTop_);
}

void StepDownUnder(QWidget& window, QWidget* opener) {
    delete window.findChild<AboveOpener*>(AboveName, Qt::FindDirectChildrenOnly);
    auto* stepDown =
        opener ? opener->window()->findChild<StepDownForModal*>(StepDownName, Qt::FindDirectChildrenOnly) : nullptr;
    if (stepDown) new AboveOpener(window, *stepDown);
}

} // namespace zarle
