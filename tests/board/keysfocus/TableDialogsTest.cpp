// The dialogs that set the table, by real clicks: Opponents Setup keeps its size whatever the
// number of opponents, so that Done stays under the pointer; Restore Defaults in the Rules gives
// the centers the table allows.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuEntries.h"
#include "persistence/dialogs/frmRules.h"

#include <QPushButton>

namespace zarle::test {
namespace {

class TableDialogs : public PlayedProgramTest {};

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
