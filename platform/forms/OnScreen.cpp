#include "platform/forms/OnScreen.h"

#include "platform/forms/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace zarle {

namespace {

// What a window manager's frame usually adds, until a framed window of ours tells.
constexpr QMargins UsualFrame(4, 30, 4, 4);
const char* const KeeperName = "OnScreenKeeper";
const char* const PlacesItself = "zarlePlacesItself";
// How often, and how many times, a shown window is looked at until it has its frame: on a busy
// machine the window manager can take seconds.
constexpr int FrameCheckMs = 25;
constexpr int FrameChecks = 400;

int Clamped(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

// The frame around a window: none for a borderless one, else what a framed window of ours shows.
QMargins FrameOf(const QWidget& window) {
    if (window.windowFlags() & Qt::FramelessWindowHint) return {};
    const QRect frame = WindowFrame(window);
    const QRect inside = window.geometry();
    if (window.isVisible() && frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && !(other->windowFlags() & Qt::FramelessWindowHint) &&
            WindowFrame(*other) != other->geometry())
            return FrameOf(*other);
    return UsualFrame;
}

bool Placed(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           !window.property(PlacesItself).toBool();
}

// The window a new window opens over: the one it belongs to, or the one in use.
const QWidget* OwnerOf(const QWidget& window) {
    if (const QWidget* parent = window.parentWidget()) return parent->window();
    const QWidget* active = QApplication::activeWindow();
    return active != &window ? active : nullptr;
}

bool FrameKnown(const QWidget& window) {
    return (window.windowFlags() & Qt::FramelessWindowHint) || WindowFrame(window) != window.geometry();
}

// Once the window manager has framed the window, the real frame is put inside the area; a
// window placed before its frame was known can have its title bar off the screen. It is looked
// at again until the frame lies inside: the window manager may still be placing the window when
// the frame first shows.
void CheckFramed(QPointer<QWidget> window, int triesLeft) {
    if (!window || !window->isVisible()) return;
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = WindowFrame(*window);
    const QPoint inside = FrameInside(frame, area).topLeft();
    const bool framed = FrameKnown(*window);
    // Once it lies as far inside as it can, it is left to the player.
    if (framed && inside == frame.topLeft()) return;
    if (framed) window->move(inside);
    if (triesLeft > 0)
        QTimer::singleShot(FrameCheckMs, window, [window, triesLeft] { CheckFramed(window, triesLeft - 1); });
}

void Place(QWidget& window) {
    const QWidget* owner = OwnerOf(window);
    const QScreen* screen = owner && owner->screen() ? owner->screen() : window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = FrameOf(window);
    QRect frame = window.geometry().marginsAdded(margins);
    if (!window.testAttribute(Qt::WA_Moved))
        frame.moveCenter(owner && owner->isVisible() ? WindowFrame(*owner).center() : area.center());
    const QRect inside = FrameInside(frame, area);
    if (inside.size() != frame.size()) window.resize(inside.marginsRemoved(margins).size());
    window.move(inside.topLeft());
    CheckFramed(&window, FrameChecks);
}

class OnScreenKeeper final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto& window = *static_cast<QWidget*>(watched);
            if (Placed(window)) Place(window);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QRect FrameInside(const QRect& frame, const QRect& area) {
    const QSize size = frame.size().boundedTo(area.size());
    return {Clamped(frame.left(), size.width(), area.left(), area.width()),
            Clamped(frame.top(), size.height(), area.top(), area.height()), size.width(), size.height()};
}

void LeaveToItself(QWidget& window) {
    window.setProperty(PlacesItself, true);
}

void KeepWindowsOnScreen(QApplication& app) {
    if (app.findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly)) return;
    auto* keeper = new OnScreenKeeper(&app);
    keeper->setObjectName(KeeperName);
    app.installEventFilter(keeper);
}

} // namespace zarle
