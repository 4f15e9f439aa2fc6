#pragma once
// The program on a copy of its folder, on a virtual screen with a window manager, played with real
// X keys and clicks; with the drawn menus as a player uses them: the pointer brought to the
// board's top edge shows the strip, a click on a title opens its menu, a click on an entry chooses
// it.

#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuStrip.h"

#include <QPointer>

namespace zarle::test {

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
    void XChooseMenuEntry(int menu, int entry);
    // F8 on the board; the card counter once the window manager has framed it.
    QPointer<QWidget> XOpenCounter();
    // Opponents Setup: `opponents` chosen, then a click where Done was as the window opened; it
    // keeps its size meanwhile. A new table starts a new game, which asks for the player's name:
    // "Tester" answers, unless the caller answers itself.
    void SeatOpponents(int opponents, bool answerWelcome = true);
};

} // namespace zarle::test
