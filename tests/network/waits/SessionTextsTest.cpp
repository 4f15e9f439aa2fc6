// What the board shows of the home game and of the network game when the one gives way to the
// other: a face the player called up at home leaves the board when he joins a host, and once the
// host has ended the network game the status bar holds none of its runs and names the local
// opponent as a new game would.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "engine/BoardPort.h"
#include "platform/controls/StatusBar.h"

#include <gtest/gtest.h>

namespace zarle::test {
namespace {

class SessionTexts : public NetTableTest {
  protected:
    std::string Panel(int panel) {
        auto* bar = static_cast<StatusBar*>(
            static_cast<FrmZarle&>(Window->Surface()).ControlWidget({Ctl::StatusBar1, 0}));
        return bar->Text(panel).toStdString();
    }
};

TEST_F(SessionTexts, AFaceCalledUpAtHomeLeavesTheBoardWhenThePlayerJoins) {
    StartOnRealWaits();
    // The player clicks on the board and presses W: a wink.
    XClick(Window->Window(), QPoint(5, 200));
    XKeys({"w"});
    ASSERT_TRUE(Picture(Ctl::imgIcon, 0).isVisible()) << "W showed no face";
    testing::ScriptedPeer host;
    const int port = host.Listen();
    SeatsTheProgram(host);
    Join(port);
    ASSERT_EQ(Game->NetMode, 1) << LinesFrom(host);
    EXPECT_FALSE(Picture(Ctl::imgIcon, 0).isVisible()) << "the home game's face reads as the host's";
}

TEST_F(SessionTexts, TheStatusBarStartsAnewWhenTheHostEndsTheNetworkGame) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    // The host takes the player's discard and the end of his turn, then quits.
    JoinAndDealAcesAndTwos(host, [&](const std::string& line) {
        if (line.starts_with("PC ")) host.Send("PC\n");
        if (line != "OK") return;
        host.Send("OK\n");
        Later(300, [&host] { host.Send("SY  1#Hal Quit!^\nGO\n"); });
    });
    if (HasFatalFailure()) return;
    DiscardByKeypad();
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }, 10000)) << LinesFrom(host);
    testing::Settle();
    EXPECT_EQ(Panel(HumanRunPanel), "") << "the network game's run";
    EXPECT_EQ(Panel(OpponentRunPanel), "");
    EXPECT_EQ(Panel(OpponentPlaysPanel), "");
    EXPECT_EQ(Panel(OpponentNamePanel), Game->SeatRec1.Name + ":") << "the local opponent, as before a game";
    EXPECT_NE(Game->SeatRec1.Name, "Hal");
}

} // namespace
} // namespace zarle::test
