// The dialogs that set the table, by real clicks: Opponents Setup keeps its size whatever the
// number of opponents, so that Done stays under the pointer; Restore Defaults in the Rules gives
// the centers the table allows.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuEntries.h"
#include "opponents/dialogs/frmMulti.h"
#include "persistence/dialogs/frmRules.h"

#include <QPushButton>
#include <QRadioButton>

namespace zarle::test {
namespace {

constexpr int RulesEntry = 4;
constexpr int OpponentsSetupEntry = 5;

class TableDialogs : public PlayedProgramTest {
  protected:
    // Opponents Setup: `opponents` chosen, then a click where Done was as the window opened. A new
    // table starts a new game, which asks for the player's name.
    void SeatOpponents(int opponents) {
        AnswerWelcomeWith("Tester");
        const ModalWatch<frmMulti> setup([&](frmMulti& setup) {
            const QRect opened = setup.geometry();
            const QPoint done = setup.cmdDone->mapToGlobal(setup.cmdDone->rect().center());
            XClick(*setup.Option1[opponents - 1]);
            EXPECT_EQ(setup.geometry(), opened) << "the window changed its size";
            XClick(setup, setup.mapFromGlobal(done));
            if (setup.isVisible()) {
                ADD_FAILURE() << "the click where Done was did not close the window";
                setup.cmdDone->click();
            }
        });
        XChooseMenuEntry(GameMenu, OpponentsSetupEntry);
        ASSERT_TRUE(setup.Ran()) << "no Opponents Setup";
    }
};

TEST_F(TableDialogs, OpponentsSetupKeepsDoneUnderThePointerForEveryTable) {
    StartOnScreen();
    for (const int opponents : {2, 3, 1}) {
        SCOPED_TRACE(::testing::Message() << opponents << " opponents");
        SeatOpponents(opponents);
        EXPECT_EQ(Game->NumPlayers, opponents + 1);
    }
}

TEST_F(TableDialogs, RestoreDefaultsInTheRulesGivesTheCentersTheTableAllows) {
    StartOnScreen();
    for (const int opponents : {2, 3, 1}) {
        SCOPED_TRACE(::testing::Message() << opponents << " opponents");
        SeatOpponents(opponents);
        ASSERT_EQ(Game->NumPlayers, opponents + 1);
        Box.Shown.clear();
        const ModalWatch<frmRules> rules([&](frmRules& rules) {
            XClick(*rules.cmdDefault);
            EXPECT_TRUE(rules.optCenter[opponents > 1 ? 1 : 0]->isChecked());
            XClick(*rules.cmdSave);
        });
        XChooseMenuEntry(GameMenu, RulesEntry);
        ASSERT_TRUE(rules.Ran()) << "no Rules";
        for (const BoxShown& box : Box.Shown) EXPECT_EQ(box.Text.find("required"), std::string::npos) << box.Text;
        EXPECT_EQ(Game->NumCenters, opponents > 1 ? 4 : 3);
    }
}

} // namespace
} // namespace zarle::test
