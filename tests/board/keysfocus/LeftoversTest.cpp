// What a table or a game leaves on the board goes with it, by a player's real keys and clicks on a
// screen with a window manager: the status bar's opponent panel names no opponent who has left the
// table, and the face a letter key called up does not stay through a new game.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/PlayerRecord.h"
#include "base/records/RecordFile.h"
#include "persistence/dialogs/frmWelcome.h"
#include "platform/controls/StatusBar.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace zarle::test {
namespace {

class Leftovers : public PlayedProgramTest {
  protected:
    // The program started afresh on a player file whose starting profile seats `players` at the
    // table: Zarle in seat 2, Quenor in seat 3 and Vova in seat 4.
    void StartAtTable(int players) {
        {
            RecordFile file(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadWrite);
            PlayerRecord header = ReadRecord<PlayerRecord>(file, 1);
            header.NumPlayers = static_cast<int16_t>(players);
            header.NumCenters = players > 2 ? 4 : 3;
            const char* seated[] = {"Zarle", "Quenor", "Vova"};
            for (int seat = 1; seat <= 3; ++seat) {
                header.Seats[seat].Name = seated[seat - 1];
                header.Seats[seat].Avatar = std::string(seated[seat - 1]) + ".jpg";
                header.Seats[seat].Comments = "Default Personality";
            }
            ASSERT_TRUE(WriteRecord(file, 1, header));
        }
        StartOnScreen();
    }

    StatusBar& Bar() { return *static_cast<StatusBar*>(Form().ControlWidget({Ctl::StatusBar1})); }
    QString OpponentPanel() { return Bar().Text(OpponentNamePanel); }
    bool DealShown() { return Form().ControlWidget({Ctl::Command2})->isVisible(); }
};

// Two opponents, the panel clicked round to the second; then one opponent: while the new game asks
// for the player's name, before its deal, the panel names the one who still sits at the table, not
// the one who left.
TEST_F(Leftovers, TheOpponentPanelNamesNobodyWhoLeftTheTable) {
    StartAtTable(3);
    XKeys({"F2"}, 400);
    ASSERT_FALSE(DealShown()) << "F2 dealt no game";
    for (int click = 0; click < 2 && OpponentPanel() != "Quenor"; ++click)
        XClick(Bar(), Bar().PanelRect(OpponentNamePanel).center());
    ASSERT_EQ(OpponentPanel(), "Quenor") << "the panel's clicks never showed the second opponent";

    QString beforeTheDeal, wildTip;
    const ModalWatch<frmWelcome> welcome([&](frmWelcome& w) {
        beforeTheDeal = OpponentPanel();
        wildTip = Bar().ToolTipText(OpponentWildPanel);
        XKeys({"Return"});
        if (w.isVisible()) w.Command1->click();
    });
    SeatOpponents(1, false);
    ASSERT_EQ(Game->NumPlayers, 2);
    ASSERT_TRUE(welcome.Ran()) << "the new table's game did not ask for the player's name";
    EXPECT_FALSE(beforeTheDeal.contains("Quenor"))
        << "the panel names the opponent who left: " << beforeTheDeal.toStdString();
    EXPECT_EQ(beforeTheDeal.toStdString(), "Zarle:");
    EXPECT_FALSE(wildTip.contains("Quenor")) << wildTip.toStdString();
}

// A face called up by its letter during a game is gone when F2 starts the next one.
TEST_F(Leftovers, AFaceFromTheLastGameGoesWithIt) {
    StartAtTable(2);
    QWidget& face = *Form().ControlWidget({Ctl::imgIcon});
    XKeys({"F2"}, 400);
    ASSERT_FALSE(DealShown()) << "F2 dealt no game";
    XKeys({"g"});
    ASSERT_TRUE(face.isVisible()) << "G showed no face";
    AnswerWelcomeWith("Tester");
    XKeys({"F2"}, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !DealShown() && Game->SideCount > 0; }, 3000))
        << "F2 dealt no new game";
    EXPECT_FALSE(face.isVisible()) << "the last game's face is still on the board";
}

} // namespace
} // namespace zarle::test
