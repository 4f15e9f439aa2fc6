// A join the host turns away costs the player nothing at home: the player, in a game against three
// computer opponents chosen a moment before, joins a host whose table is full. One box says why;
// afterwards the game in progress is on the board as it was, with the same opponents at the same
// table. On the host the box that says a joiner was turned away holds nothing: the game goes on
// under it.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "opponents/dialogs/OpponentChoiceForm.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace zarle::test {
namespace {

class RefusedJoinTest : public NetTableTest {};

// The host's side of a refusal as the program sends it: hello, then, once the joiner has answered
// it, the busy line and goodbye, and the connection closes.
void RefusesAfterHello(testing::ScriptedPeer& host) {
    host.OnLine = [&host](const std::string& line) {
        if (!line.starts_with("IP")) return;
        host.Send("SY  1#ZARLE: So you want to play with us? Sorry I'm busy!\nGO\n");
        Later(20, [&host] { host.Close(); });
    };
    SayHelloOnceConnected(host);
}

TEST_F(RefusedJoinTest, TheLocalGameAndItsOpponentsAreThereAfterTheRefusal) {
    StartOnRealWaits();
    Game->MoveDelay = 0.02f;
    const ModalWatch<OpponentChoiceForm> setup([](OpponentChoiceForm& setup) {
        XClick(*setup.Option1[2]);
        XClick(*setup.cmdDone);
    });
    XKeys({"F10"});
    ASSERT_TRUE(testing::RunUntil([&] { return setup.Ran() && Game->NumPlayers == 4; }, 15000));
    // The new table's game comes to the player once the computer seats before him have moved.
    ASSERT_TRUE(
        testing::RunUntil([&] { return Game->PTurn == 1 && Game->HandCount == 5 && !Game->GameBusy; }, 60000))
        << "the player's turn never came";
    testing::Settle();
    const GameState before = *Game;

    testing::ScriptedPeer host;
    const int port = host.Listen();
    RefusesAfterHello(host);
    // A box stays open a moment, as the player reads it, and lets events through meanwhile.
    Box.WhileOpen = [] { testing::RunUntil([] { return false; }, 300); };
    Join(port);
    ASSERT_TRUE(
        testing::RunUntil([&] { return Game->NetMode == 0 && !QApplication::activeModalWidget(); }, 10000));
    testing::RunUntil([] { return false; }, 500);

    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    EXPECT_EQ(boxes, "Impossible: You cannot join this game. The host is playing someone else.|");
    EXPECT_EQ(Game->NumPlayers, 4) << "the opponents setup would show another table";
    EXPECT_EQ(Game->NumCenters, before.NumCenters);
    for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Game->Seat(seat).Name, before.Seat(seat).Name) << seat;
    EXPECT_EQ(Game->PTurn, 1) << "the game in progress is gone";
    EXPECT_EQ(Game->PlayerCards, before.PlayerCards);
    EXPECT_EQ(Game->SideCount, before.SideCount);
    EXPECT_EQ(Game->CenterCount, before.CenterCount);
    EXPECT_EQ(Game->SeatRec3.SideCount, before.SeatRec3.SideCount);
    EXPECT_TRUE(Picture(Ctl::Picture7, 2).isEnabled()) << "the player cannot play on";
}

// The program hosts Ann at a table of two; Bob knocks and is turned away, and the host's player,
// leaving the notice open, starts a game with F2.
TEST_F(RefusedJoinTest, TheHostsRefusalNoticeHoldsNothing) {
    OwnBoxes = true;
    StartOnRealWaits();
    testing::ScriptedPeer ann;
    HostAnn(ann);
    if (HasFatalFailure()) return;
    testing::Settle();
    testing::ScriptedJoiner bob("Bob", HostPort());
    QWidget* notice = nullptr;
    ASSERT_TRUE(testing::RunUntil(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowTitle() == "Connection Request Denied") notice = w;
            return notice != nullptr;
        },
        10000))
        << "no notice";
    const size_t before = ann.Lines.size();
    XClick(Window->Window(), QPoint(5, 200));
    XKeys({"F2"});
    EXPECT_TRUE(
        testing::RunUntil([&] { return ann.Lines.size() > before && ann.Lines[before] == "GS"; }, 5000))
        << "the notice held the host's F2";
    EXPECT_TRUE(notice->isVisible()) << "the notice went away";
    notice->close();
}

} // namespace
} // namespace zarle::test
