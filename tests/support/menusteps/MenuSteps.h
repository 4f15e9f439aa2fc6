#pragma once
// The board's drawn menus as a player uses them, by real X input on the virtual screen: the pointer
// brought to the board's top edge shows the strip, a click on a title opens its menu, a click on an
// entry chooses it.

#include "board/FrmZarle.h"
#include "board/menus/MenuStrip.h"

#include <QPoint>
#include <QTimer>

#include <functional>

namespace zarle::test {

// While alive, runs `act` from inside the wait of the next menu of `strip` to open, once it shows.
class MenuWatch {
  public:
    MenuWatch(MenuStrip& strip, std::function<void(frmMenu&)> act);
    bool Ran() const { return ran_; }

  private:
    QTimer poll_;
    bool ran_ = false;
};

// A point inside the title of `menu` (GameMenu..HelpMenu), in the strip's pixels.
QPoint TitlePoint(int menu);

// Shows the strip of `board` with the pointer, clicks the title of `menu`, then entry `entry` of
// the menu that opens. Returns once the menu has closed and its command has run.
void XChooseMenuEntry(FrmZarle& board, MenuStrip& strip, int menu, int entry);

} // namespace zarle::test
