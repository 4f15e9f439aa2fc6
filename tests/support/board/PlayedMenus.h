#pragma once
// The running board's drawn menus and modal windows as a player uses them on a virtual screen with
// a window manager: the pointer brought to the board's top edge shows the strip, a click on a
// title opens its menu, a click on an entry chooses it; a window that waits for an answer is
// acted on once it is settled on the screen.

#include "board/GameWindow.h"
#include "board/menus/frmMenu.h"

#include <QApplication>
#include <QString>
#include <QTimer>

#include <functional>

class QMenu;

namespace zarle::test {

// Waits until `window` shows on the screen and the window manager has left it in place.
void Settled(QWidget& window);

// While alive, runs `act` from inside the wait of the next modal window of type Dialog, once it
// is settled on the screen; the command that opened it returns after it closed.
template <class Dialog> class ModalWatch {
  public:
    explicit ModalWatch(std::function<void(Dialog&)> act) {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll_.stop();
            Settled(*dialog);
            ran_ = true;
            act(*dialog);
        });
        poll_.start();
    }
    bool Ran() const { return ran_; }

  private:
    QTimer poll_;
    bool ran_ = false;
};

// While alive, runs `act` from inside the wait of the next menu of `strip` to open, once it shows.
class MenuWatch {
  public:
    MenuWatch(MenuStrip& strip, std::function<void(frmMenu&)> act);
    bool Ran() const { return ran_; }

  private:
    QTimer poll_;
    bool ran_ = false;
};

// While alive, clicks the entry captioned `caption` of the next pop-up menu to open.
class PopupWatch {
  public:
    explicit PopupWatch(const QString& caption);
    bool Ran() const { return ran_; }

  private:
    QTimer poll_;
    bool ran_ = false;
};

// A point inside the title of `menu` (GameMenu..HelpMenu), in the strip's pixels.
QPoint TitlePoint(int menu);

// Shows the strip with the pointer, clicks the title of `menu` (GameMenu..HelpMenu), then entry
// `entry` of the menu that opens. Returns once the menu has closed and its command has run.
void XChooseMenuEntry(GameWindow& window, int menu, int entry);

} // namespace zarle::test
