#include "platform/forms/OnScreen.h"

#include "platform/forms/FocusBack.h"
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

QMargins FrameAround(const QWidget& window) {
    const QRect frame = WindowFrame(window);
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

bool Placed(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           !window.property(PlacesItself).toBool();
}

// The window a new window opens over: the one it belongs to, or the one in use.
const QWidget* OwnerOf(const QWidget& window) {
    if (const QWidget* parent = window.parentWidget()) return parent->window();
    const QWidget* inUse = WindowInUse();
    return inUse != &window ? inUse : nullptr;
}

bool FrameKnown(const QWidget& window) {
    return (window.windowFlags() & Qt::FramelessWindowHint) || WindowFrame(window) != window.geometry();
}

// Where a window's frame goes: centred on `over` (or, without one, on the screen) when it is to be
// centred, and inside the screen's area.
QRect Destination(QRect frame, const QRect& area, bool centred, const QWidget* over) {
    if (centred) frame.moveCenter(over && over->isVisible() ? WindowFrame(*over).center() : area.center());
    return FrameInside(frame, area);
}

// Once the window manager has framed the window, the real frame is put where it goes: a window
// placed before its frame was known can have its title bar off the screen, or be off the middle by
// a frame other than the one expected or by contents that grew as it showed. It is looked at again
// until the frame lies there: the window manager may still be placing the window when the frame
// first shows.
void CheckFramed(QPointer<QWidget> window, bool centred, QPointer<const QWidget> over, int triesLeft) {
    if (!window || !window->isVisible()) return;
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect frame = WindowFrame(*window);
    const QPoint wanted = Destination(frame, screen->availableGeometry(), centred, over).topLeft();
    const bool framed = FrameKnown(*window);
    // Once it lies there, it is left to the player.
    if (framed && wanted == frame.topLeft()) return;
    if (framed) MoveFrameTo(*window, wanted);
    if (triesLeft > 0)
        QTimer::singleShot(FrameCheckMs, window,
                           [=] { CheckFramed(window, centred, over, triesLeft - 1); });
}

// A window the program has not put anywhere opens centred on the window it opens over.
void Place(QWidget& window) {
    const QWidget* owner = OwnerOf(window);
    const QScreen* screen = owner && owner->screen() ? owner->screen() : window.screen();
    if (!screen) return;
    const bool centred = !window.testAttribute(Qt::WA_Moved);
    const QMargins margins = ExpectedFrame(window);
    const QRect frame = window.geometry().marginsAdded(margins);
    const QRect inside = Destination(frame, screen->availableGeometry(), centred, owner);
    if (inside.size() != frame.size()) window.resize(inside.marginsRemoved(margins).size());
    MoveFrameTo(window, inside.topLeft());
    CheckFramed(&window, centred, owner, FrameChecks);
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

QMargins ExpectedFrame(const QWidget& window) {
    if (window.windowFlags() & Qt::FramelessWindowHint) return {};
    if (window.isVisible() && FrameKnown(window)) return FrameAround(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && !(other->windowFlags() & Qt::FramelessWindowHint) &&
            FrameKnown(*other))
            return FrameAround(*other);
    return UsualFrame;
}

// A window not made yet takes its place as that of its frame, and the window manager puts the frame
// there. Once made, its own place counts its frame only after it has learnt it: it is moved by
// where its inside goes.
void MoveFrameTo(QWidget& window, QPoint at) {
    if (!window.testAttribute(Qt::WA_WState_Created)) return window.move(at);
    const QMargins margins = ExpectedFrame(window);
    const QPoint inside = at + QPoint(margins.left(), margins.top());
    window.move(inside - (window.geometry().topLeft() - window.pos()));
}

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
