#pragma once
// The program on a copy of its folder, on a virtual screen with a window manager, played with real
// X keys and clicks; with the drawn menus as a player uses them: the pointer brought to the
// board's top edge shows the strip, a click on a title opens its menu, a click on an entry chooses
// it.

#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/menusteps/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuStrip.h"

#include <QApplication>
#include <QPoint>
#include <QTimer>

#include <functional>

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

class PlayedProgramTest : public ProgramFolderTest {
  protected:
    void SetUp() override;

    // The player's choice on the tip of the day; a new folder has it off, so that the board has the
    // focus as it starts.
    static void ShowTipsAtStartUp(bool show);
    FrmZarle& Form() { return static_cast<FrmZarle&>(Window->Surface()); }
    // Started, and placed and focused by the window manager.
    void StartOnScreen();
    // Shows the strip with the pointer, clicks the title of `menu` (GameMenu..HelpMenu), then
    // entry `entry` of the menu that opens. Returns once the menu has closed and its command has
    // run.
    void XChooseMenuEntry(int menu, int entry) {
        test::XChooseMenuEntry(Form(), Window->Commands().Strip(), menu, entry);
    }
};

} // namespace zarle::test
