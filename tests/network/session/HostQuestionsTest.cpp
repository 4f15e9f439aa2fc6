// What the host asks and tells its player about the table while the peers' lines keep coming: one
// "Save Game" question at a time when two remotes leave one after the other, a joiner who hangs up
// while the host is asked is said to have left, and the box about an older joiner neither costs
// that joiner its handshake time nor, once it has gone, the table or the next joiner's answer.

#include "tests/network/session/ScriptedTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::testing {
namespace {

int BoxesTitled(const NetSide& side, const std::string& title) {
    const auto boxes = side.Boxes();
    return static_cast<int>(std::ranges::count_if(
        boxes, [&](const std::string& box) { return box.find("\"" + title + "\"") != std::string::npos; }));
}

// A game in play on the host's board.
void GameInPlay(GameState& s) {
    s.PTurn = 1;
    s.SideCount = 5;
    s.WorkSideCount = 5;
}

TEST(HostQuestionsTest, TwoRemotesLeavingWhileTheFirstQuestionIsOpenAskToSaveOnce) {
    NetSide host("Hal", 3);
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated(); }));
    ScriptedJoiner bob("Bob", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return bob.Seated() && host.State.NetMode == 2; }));
    Settle();
    GameInPlay(host.State);
    // Bob leaves while the host's player reads the question Ann's leaving brought.
    host.Box.WhileOpen = [&] {
        if (host.Box.Open != 1 || bob.Peer.Closed()) return;
        bob.Peer.Close();
        RunUntil([&] { return host.Session.PlayerCount() == 0; }, 3000);
    };
    host.Box.Answers = {AnswerNo, AnswerNo};
    ann.Peer.Close();
    ASSERT_TRUE(RunUntil([&] { return host.State.NetMode == 0; }));
    Settle();
    EXPECT_EQ(BoxesTitled(host, "Save Game"), 1);
}

// Bob joins Ann at a table of three while a game is in play: that game ends, and the host waits
// for both answers to the new table, Ann's too, though she is told the game has ended.
TEST(HostQuestionsTest, AJoinerSeatedDuringAGameLeavesTheNewTableAwaitedFromEveryone) {
    NetSide host("Hal", 3);
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated() && !host.Session.WaitingOnPeers(); }));
    GameInPlay(host.State);
    ann.Peer.OnLine = nullptr; // from now on Ann answers nothing
    const size_t before = ann.Peer.Lines.size();
    ScriptedJoiner bob("Bob", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return bob.Seated() && std::ranges::count(ann.Peer.Lines, "EG") > 0; }));
    Settle();
    EXPECT_EQ(ann.Peer.Lines[before].substr(0, 2), "LO");
    EXPECT_TRUE(host.Session.WaitingOnPeers()) << "Ann's answer to the new table is not awaited";
}

// Bob is on turn and his move is passed on to Ann, who never answers: she is dropped once the limit
// has passed, and Bob is told the game has ended before the host's player is asked to save it.
TEST(HostQuestionsTest, TheOthersAreToldTheGameEndedBeforeTheHostIsAskedToSaveIt) {
    NetSide host("Hal", 3);
    host.Session.SetLimits(SessionLimits{.ExchangeMs = 500});
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated(); }));
    ScriptedJoiner bob("Bob", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return bob.Seated() && !host.Session.WaitingOnPeers(); }));
    GameState& s = host.State;
    GameInPlay(s);
    // Bob's seat, board seat 3, is on turn with a full hand.
    for (int k = 1; k <= 6; ++k) s.SeatRec2.Slots[k] = CardOfId(10 + k);
    s.SeatRec2.SideCount = 1;
    s.SeatRec2.SideCards[1] = s.SeatRec2.Slots[1];
    s.PTurn = 3;
    s.OppTurnSign = 1;
    bool bobToldFirst = false;
    host.Box.WhileOpen = [&] {
        if (host.Boxes().back().find("Would you like to save this game?") == std::string::npos) return;
        bobToldFirst = RunUntil([&] { return std::ranges::count(bob.Peer.Lines, "EG") > 0; }, 1000);
    };
    host.Box.Answers = {AnswerNo};
    host.Opponents.ComputerTurn();
    bob.Peer.Send("PC  2# 15\n");
    ASSERT_TRUE(RunUntil([&] { return ann.Peer.Closed(); }, 3000));
    Settle();
    EXPECT_TRUE(Told(host, "Would you like to save this game?"));
    EXPECT_TRUE(bobToldFirst);
    EXPECT_EQ(host.State.NetMode, 1);
}

TEST(HostQuestionsTest, AJoinerWhoHangsUpWhileTheHostIsAskedIsSaidToHaveLeft) {
    NetSide host("Hal", 3);
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated(); }));
    Settle();
    auto bob = std::make_unique<ScriptedJoiner>("Bob", host.Session.ListeningPort());
    host.Box.WhileOpen = [&] {
        bob->Peer.Close();
        RunUntil([&] { return host.Session.PlayerCount() == 1; }, 3000);
    };
    host.Box.Answers = {AnswerYes};
    ASSERT_TRUE(RunUntil([&] { return BoxesTitled(host, "New opponent joining") == 1; }));
    Settle();
    EXPECT_EQ(host.Caption("Label9(2)"), "Bob left before joining the game.");
    EXPECT_EQ(host.State.NetMode, 1);
    EXPECT_EQ(host.State.SeatRec2.Name, "");
    EXPECT_FALSE(ann.Peer.Closed());
}

// A joiner whose hello carries no version: the host's player reads the box about it for longer than
// the handshake limit.
TEST(HostQuestionsTest, AnOlderJoinersBoxStopsItsHandshakeLimit) {
    NetSide host("Hal", 3);
    host.Session.SetLimits(SessionLimits{.HandshakeMs = 400});
    ASSERT_TRUE(host.Session.BeginHost(0));
    host.Box.WhileOpen = [] { RunUntil([] { return false; }, 1000); };
    ScriptedPeer old;
    old.OnLine = [&](const std::string& line) {
        if (line.starts_with("IP")) old.Send("IP\n");
        if (line.starts_with("NM")) old.Send("NM Old\n");
    };
    old.ConnectTo(host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return host.State.SeatRec1.Name == "Old" || old.Closed(); }, 5000));
    EXPECT_FALSE(old.Closed()) << "dropped while its box was open";
    EXPECT_EQ(host.State.NumPlayers, 2);
}

// The older joiner hangs up while its box is open: the table is the host's again, and the next
// joiner, on the same connection slot, is answered and seated.
TEST(HostQuestionsTest, AnOlderJoinerGoneDuringItsBoxLeavesTheTableAsItWas) {
    NetSide host("Hal", 3);
    ASSERT_TRUE(host.Session.BeginHost(0));
    const int players = host.State.NumPlayers, centers = host.State.NumCenters, side = host.State.SideSizeM1;
    ScriptedPeer old;
    host.Box.WhileOpen = [&] {
        old.Close();
        RunUntil([&] { return host.Session.PlayerCount() == 0; }, 3000);
    };
    old.OnLine = [&](const std::string& line) {
        if (line.starts_with("IP")) old.Send("IP\n");
    };
    old.ConnectTo(host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return old.Closed(); }));
    Settle();
    host.Box.WhileOpen = nullptr;
    EXPECT_EQ(host.State.NumPlayers, players);
    EXPECT_EQ(host.State.NumCenters, centers);
    EXPECT_EQ(host.State.SideSizeM1, side);
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    EXPECT_TRUE(RunUntil([&] { return ann.Seated(); })) << "the next joiner was not answered";
    EXPECT_EQ(host.State.NumPlayers, players);
}

} // namespace
} // namespace zarle::testing
