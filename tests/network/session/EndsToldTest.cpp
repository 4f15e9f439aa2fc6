// How a network game's end is told, and what it leaves on the board: a connection lost without a
// goodbye is told as lost, a line too long is told to the peer before the connection closes, a
// remote that left takes its name off its seat, and the mover's wait, ended by the limit or by a
// goodbye, takes its "WAITING for" mark off the board with it.

#include "tests/network/session/ScriptedTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::testing {
namespace {

constexpr int LimitMs = 600;

// A host whose seat 2, played by Ann, is about to move; with three players Bob plays seat 3.
struct HostAtTable {
    explicit HostAtTable(int players) : Host("Hal", players) {
        Host.Session.SetLimits(SessionLimits{.ExchangeMs = LimitMs});
        EXPECT_TRUE(Host.Session.BeginHost(0));
        Ann = std::make_unique<MoveAnsweringJoiner>("Ann", Host.Session.ListeningPort());
        EXPECT_TRUE(RunUntil([&] { return Ann->Seated() && Host.State.NetMode == 1; }));
        if (players == 3) {
            Bob = std::make_unique<MoveAnsweringJoiner>("Bob", Host.Session.ListeningPort());
            EXPECT_TRUE(RunUntil([&] { return Bob->Seated(); }));
        }
        EXPECT_TRUE(RunUntil([&] { return !Host.Session.WaitingOnPeers(); }));
        GameState& s = Host.State;
        for (int k = 1; k <= 6; ++k) s.SeatRec1.Slots[k] = CardOfId(10 + k);
        s.SeatRec1.SideCount = 1;
        s.SeatRec1.SideCards[1] = s.SeatRec1.Slots[1];
        s.SideCount = 4;
        for (int k = 1; k <= 4; ++k) s.SideCards[k] = CardOfId(30 + k);
        s.PlayerCards[1] = s.SideCards[4];
        s.PTurn = 2;
        s.TurnOrder = {0, 2, 1, 3};
        if (players == 3) s.TurnOrder = {0, 2, 3, 1};
        s.TurnPos = 1;
        s.OppTurnSign = 1;
        s.OwnTurnSign = 1;
    }
    NetSide Host;
    std::unique_ptr<MoveAnsweringJoiner> Ann, Bob;
};

std::string PromptShown(NetSide& side) {
    return side.Board.Visible["Label9(0)"] ? side.Caption("Label9(0)") : "";
}

// The mover has discarded and its move was answered; its program owes the end of its turn, and
// the wait for it says whom it waits for. Then the mover falls silent, or says goodbye.
TEST(EndsToldTest, TheMoversWaitTakesItsMarkAlongHoweverItEnds) {
    for (const bool goodbye : {false, true}) {
        for (const int players : {2, 3}) {
            SCOPED_TRACE(std::to_string(players) + " players, " + (goodbye ? "goodbye" : "silence"));
            HostAtTable t(players);
            t.Host.Box.Answers = {AnswerNo};
            t.Host.Opponents.ComputerTurn();
            t.Ann->Peer.OnLine = nullptr; // from here on Ann's program says nothing more
            t.Ann->Peer.Send("PC  2# 7\n");
            ASSERT_TRUE(RunUntil([&] { return PromptShown(t.Host) == "WAITING for Ann"; }, 3 * LimitMs))
                << "the wait never named Ann";
            if (goodbye) t.Ann->Peer.Send("GO\n");
            ASSERT_TRUE(RunUntil([&] { return t.Ann->Peer.Closed(); }, 3 * LimitMs));
            Settle();
            EXPECT_EQ(PromptShown(t.Host), "");
            const std::string why =
                goodbye ? "Ann quit the game."
                        : "The connection to Ann was closed: Ann has not answered for 1 seconds.";
            EXPECT_EQ(std::ranges::count(t.Host.Chat.System, why), 1);
        }
    }
    // On a remote the host relays every mover's lines: the host's seat discards, and the host says
    // nothing more.
    for (const bool goodbye : {false, true}) {
        SCOPED_TRACE(std::string("remote, ") + (goodbye ? "goodbye" : "silence"));
        RemoteSeatTurn t;
        t.Side.Session.SetLimits(SessionLimits{.ExchangeMs = LimitMs});
        t.Side.Box.Answers = {AnswerOk, AnswerNo};
        t.Side.Opponents.ComputerTurn();
        t.Host.Send("PC  2# 7\n");
        ASSERT_TRUE(RunUntil([&] { return PromptShown(t.Side) == "WAITING for Hal"; }, 3 * LimitMs));
        if (goodbye) t.Host.Send("GO\n");
        ASSERT_TRUE(RunUntil([&] { return t.Side.State.NetMode == 0; }, 3 * LimitMs));
        Settle();
        EXPECT_EQ(PromptShown(t.Side), "");
    }
}

TEST(EndsToldTest, AConnectionLostWithoutAGoodbyeIsToldAsLost) {
    {
        HostAtTable t(3);
        t.Bob->Peer.Close();
        ASSERT_TRUE(RunUntil([&] { return t.Host.State.NetMode == 1; }));
        EXPECT_EQ(t.Host.Caption("Label9(1)"), "The connection to Bob was lost.");
        // The seat Bob left is nobody's now, on the board and on the status bar.
        EXPECT_EQ(t.Host.State.SeatRec2.Name, "");
        EXPECT_EQ(t.Host.State.SeatRec1.Name, "Ann");
    }
    {
        RemoteAtScriptedHost t;
        t.Host.Send("IP ^ 8. 2. 0^ 1\nNM Hal\nLO  2  1\n");
        ASSERT_TRUE(RunUntil([&] { return t.Side.Session.Playing(); }));
        t.Host.Close();
        ASSERT_TRUE(RunUntil([&] { return t.Side.State.NetMode == 0; }));
        EXPECT_TRUE(Told(t.Side, "The connection to Hal was lost.")) << t.Side.Log.Dump();
    }
}

// The line that is too long closes the connection after the peer has been told why.
TEST(EndsToldTest, ALineTooLongIsToldToThePeerBeforeTheConnectionCloses) {
    {
        RemoteAtScriptedHost t;
        t.Host.Send("IP ^ 8. 2. 0^ 1\n");
        ASSERT_TRUE(RunUntil([&] { return t.Side.State.NetMode == 1; }));
        t.Host.Send("SY  1#" + std::string(70 * 1024, 'x'));
        ASSERT_TRUE(RunUntil([&] { return t.Host.Closed(); }));
        ASSERT_GE(t.Host.Lines.size(), 2u);
        EXPECT_EQ(t.Host.Lines.back(), "GO");
        EXPECT_TRUE(t.Host.Lines[t.Host.Lines.size() - 2].ends_with(
            "#$-ZARLE: Pat closed the connection: protocol error (a line longer than 64 KiB)."));
    }
    {
        HostAtTable t(3);
        t.Bob->Peer.Send("SY  1#" + std::string(70 * 1024, 'x'));
        ASSERT_TRUE(RunUntil([&] { return t.Bob->Peer.Closed(); }));
        const auto& lines = t.Bob->Peer.Lines;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "GO");
        EXPECT_TRUE(lines[lines.size() - 2].ends_with(
            "#$-ZARLE: Hal closed the connection: protocol error (a line longer than 64 KiB)."));
    }
}

} // namespace
} // namespace zarle::testing
