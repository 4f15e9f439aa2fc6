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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowActivate) &&
            TakesKeyboard(*watched)) {
            auto* window = static_cast<QWidget*>(watched);
            if (type == QEvent::WindowActivate) lastActive_ = window;
            if (type == QEvent::Show) ++windowsShown_;
            // Qt may have let the keyboard go already when the window hides. A window minimised by
            // the window manager is its business, and so is the keyboard while another program has it.
            const QWidget* active = QApplication::activeWindow();
            if (type == QEvent::Hide && !event->spontaneous() && lastActive_ == window &&
                (!active || active == window) && QGuiApplication::applicationState() == Qt::ApplicationActive)
                HandBackLater(OwnersOf(*window));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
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
    // The window that had the keyboard last.
    QPointer<QWidget> lastActive_;
};

} // namespace

void GiveFocusBackOnClose(QApplication& app) {
    if (app.findChild<QObject*>(ReturnerName, Qt::FindDirectChildrenOnly)) return;
    auto* returner = new FocusReturner(&app);
    returner->setObjectName(ReturnerName);
    app.installEventFilter(returner);
}

} // namespace zarle
