#include "platform/forms/FocusBack.h"

#include "platform/forms/Opener.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zarle {

namespace {

const char* const ReturnerName = "FocusReturner";

// Windows the window manager gives the keyboard to; menus and tooltips never take it.
bool TakesKeyboard(const QObject& object) {
    if (!object.isWidgetType()) return false;
    const auto& widget = static_cast<const QWidget&>(object);
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           type != Qt::SplashScreen;
}

// The windows `window` belongs to, the nearest first: its parent's, or the one it was opened from.
std::vector<QPointer<QWidget>> OwnersOf(const QWidget& window) {
    std::vector<QPointer<QWidget>> owners;
    for (const QWidget* w = &window;;) {
        QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : OpenerOf(*w);
        if (!owner || std::find(owners.begin(), owners.end(), owner) != owners.end()) return owners;
        owners.emplace_back(owner);
        w = owner;
    }
}

class FocusReturner final : public QObject {
  public:
    using QObject::QObject;

    QWidget* InUse() const {
        for (auto used = used_.rbegin(); used != used_.rend(); ++used)
            if (*used && (*used)->isVisible()) return *used;
        return nullptr;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowActivate) &&
            TakesKeyboard(*watched)) {
            auto* window = static_cast<QWidget*>(watched);
            if (type == QEvent::WindowActivate) Used(*window);
            if (type == QEvent::Show) ++windowsShown_;
            // Qt may have let the keyboard go already when the window hides. A window minimised by
            // the window manager is its business, and so is the keyboard while another program has it.
            const QWidget* active = QApplication::activeWindow();
            if (type == QEvent::Hide && !event->spontaneous() && !used_.empty() && used_.back() == window &&
                (!active || active == window) && QGuiApplication::applicationState() == Qt::ApplicationActive)
                HandBackLater(OwnersOf(*window));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Used(QWidget& window) {
        std::erase_if(used_, [&](const QPointer<QWidget>& w) { return !w || w == &window; });
        used_.emplace_back(&window);
    }

    // Once the closing code has run: a window it opened meanwhile keeps the keyboard it is given.
    void HandBackLater(std::vector<QPointer<QWidget>> owners) {
        const unsigned long shownBefore = windowsShown_;
        QTimer::singleShot(0, this, [this, owners = std::move(owners), shownBefore] {
            if (windowsShown_ != shownBefore) return;
            QWidget* heir = QApplication::activeModalWidget();
            for (auto owner = owners.begin(); !heir && owner != owners.end(); ++owner)
                if (*owner && (*owner)->isVisible()) heir = *owner;
            if (heir && heir->isVisible() && !heir->isActiveWindow()) heir->activateWindow();
        });
    }

    unsigned long windowsShown_ = 0;
    // The windows that had the keyboard, the one that had it last at the end.
    std::vector<QPointer<QWidget>> used_;
};

FocusReturner* Returner() {
    return qApp ? qApp->findChild<FocusReturner*>(ReturnerName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void GiveFocusBackOnClose(QApplication& app) {
    if (Returner()) return;
    auto* returner = new FocusReturner(&app);
    returner->setObjectName(ReturnerName);
    app.installEventFilter(returner);
}

// Qt can count a window that has just closed as active still, until the window manager has given
// the keyboard to another.
QWidget* WindowInUse(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    QWidget* used = Returner() ? Returner()->InUse() : nullptr;
    return used ? used : fallback;
}

} // namespace zarle
