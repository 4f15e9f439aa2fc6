// A remote waits for the host's player to decide a stalemate. Its own player opens Scores and
// Stats (F3) meanwhile and leaves it open past the time a peer waits for an answer: the host's
// decision, its new stock and its next moves are answered at once all the same, and the game goes
// on.

#include "tests/network/waits/NetTable.h"
#include "tests/support/netplay/OutOfCards.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "base/text/VbText.h"
#include "network/protocol/GameStateList.h"
#include "persistence/dialogs/frmScoreStat.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace zarle::test {
namespace {

// A game of two in the host's numbering, with the remote (seat 2) on turn and the cards run out:
// every card but the side piles lies in a hand or on a hold pile, and the host's hand has a gap,
// so the host's turn begins with a stalemate.
GameState RunOutGame() {
    GameState g;
    g.NumPlayers = 2;
    g.NumCenters = 3;
    g.DeckSize = 104;
    g.SideSizeM1 = 19;
    int id = 0;
    SeatRecord& remote = g.SeatRec1;
    g.SideCount = remote.SideCount = 20;
    for (int k = 1; k <= 20; ++k) g.SideCards[k] = CardOfId(++id);
    for (int k = 1; k <= 20; ++k) remote.SideCards[k] = CardOfId(++id);
    g.PlayerCards[1] = g.SideCards[20];
    remote.Slots[1] = remote.SideCards[20];
    for (int k = 2; k <= 5; ++k) g.PlayerCards[k] = CardOfId(++id);
    for (int k = 2; k <= 6; ++k) remote.Slots[k] = CardOfId(++id);
    while (id < 104) g.Deck.SetCard(++g.StockCount, CardOfId(++id));
    testing::RunOutOfCards(g);
    g.PTurn = 2;
    return g;
}

// The host's new stock after the stalemate: every card in play but the side piles.
std::string StockAfterStalemate() {
    std::string stock = "DK ";
    for (int id = 41; id <= 104; ++id) stock += Str(id) + "#";
    return stock;
}

class StalemateWaitTest : public NetTableTest {};

// The program joins Hal, who sends the run-out game; the player takes it up and discards, and the
// stalemate comes with Hal's turn.
TEST_F(StalemateWaitTest, TheHostsDecisionAndMovesAreAnsweredWhileThePlayerReadsAWindow) {
    StartOnRealWaits(ShortLimitMs);
    testing::ScriptedPeer host;
    const int port = host.Listen();
    SeatsTheProgram(host, "LO  2  1", [&host](const std::string& line) {
        // Each of the remote's lines is answered as a host's program does.
        if (line == "RC") host.Send("RS\n");
        if (line.starts_with("PC") || line == "OK") host.Send(line.substr(0, 2) + "\n");
    });
    Join(port);
    ASSERT_EQ(Game->NetMode, 1) << LinesFrom(host);
    host.Send("LO  2  1\nRC " + WriteGameStateList(RunOutGame()) + "\n");
    ASSERT_TRUE(testing::RunUntil([&] { return Picture(Ctl::Command2, 0).isVisible(); })) << LinesFrom(host);
    XClick(Picture(Ctl::Command2, 0));

    const ModalWatch<frmScoreStat> scores([&](frmScoreStat&) {
        // Hal reshuffles the cards in play and sends the new stock, then discards and ends his turn.
        EXPECT_TRUE(Answered(host, "OK\n" + StockAfterStalemate(), "DK"));
        testing::RunUntil([] { return false; }, ShortLimitMs + 500);
        EXPECT_TRUE(Answered(host, "PC  2# 7", "PC"));
        EXPECT_TRUE(Answered(host, "OK", "OK"));
        XCloseShownWindow("frmScoreStat");
    });
    // The player presses F3 once the board says the host decides, whatever the program is doing.
    QTimer stalemate;
    QObject::connect(&stalemate, &QTimer::timeout, [&] {
        if (Game->StaleState != 1) return;
        stalemate.stop();
        XKeys({"F3"});
    });
    stalemate.start(50);
    DiscardByKeypad();
    EXPECT_TRUE(testing::RunUntil([&] { return scores.Ran(); }, 10000)) << "F3 opened no window; " << LinesFrom(host);
    EXPECT_TRUE(testing::RunUntil([&] { return Game->PTurn == 1; }, 10000)) << "the turn never came back";
    EXPECT_EQ(Game->NetMode, 1);
    EXPECT_EQ(Game->StaleState, 0);
    EXPECT_EQ(Game->StockCount, 64 - 2 * 5);
    EXPECT_NE(host.Lines.back(), "GO") << LinesFrom(host);
}

} // namespace
} // namespace zarle::test
