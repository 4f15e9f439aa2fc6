// A peer that falls silent in the middle of an exchange does not leave this side waiting for ever:
// once the limit has passed with nothing heard, a remote ends the network game with a message, and
// a host ends the silent joiner's connection with the reason; a game in play is offered for saving,
// as when the connection is lost, and the game saved is the board.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "opponents/dialogs/OpponentChoiceForm.h"
#include "persistence/games/SavedGameCopy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

namespace zarle::test {
namespace {

constexpr int SilenceLimitMs = 2000;

class SilentHostTest : public NetTableTest {
  protected:
    std::string Prompt() { return Caption(PromptLine); }
};

// The program joins a scripted host and has the first turn with an Ace in hand; the player
// double-clicks it and the host never answers the move.
TEST_F(SilentHostTest, AMoveNeverAnsweredEndsTheGameWithTheSaveOffer) {
    StartOnRealWaits(SilenceLimitMs);
    testing::ScriptedPeer host;
    JoinAndDealAcesAndTwos(host, [](const std::string&) {});
    if (HasFatalFailure()) return;

    Box.Answers = {AnswerOk, AnswerYes};
    SaveWhenAsked();
    // Before the limit the message line says whom the game waits for; the move's wait runs the
    // events meanwhile.
    std::vector<std::string> prompts;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (prompts.empty() || prompts.back() != Prompt()) prompts.push_back(Prompt());
    });
    watch.start(20);
    XDoubleClick(Picture(Ctl::Picture7, 2), QPoint(-1, -1), 0);
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }, SilenceLimitMs + 10000))
        << "the remote still waits on its host; the host got " << LinesFrom(host);
    testing::Settle();
    watch.stop();
    EXPECT_NE(std::ranges::find(prompts, "WAITING for Hal"), prompts.end());
    EXPECT_EQ(Prompt(), "") << "the wait's mark stays on the board";

    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    const std::string why = "The network game has ended: Hal has not answered for 2 seconds.";
    EXPECT_EQ(boxes, "ZarleNET: " + why + "|Save Game: This game has ended. Would you like to save this game?|");
    EXPECT_TRUE(testing::RunUntil([&] { return host.Lines.back() == "GO"; })) << LinesFrom(host);

    ASSERT_TRUE(AtSave) << "the save window did not show";
    EXPECT_EQ(AtSave->CenterCount[1], 1) << "the Ace was played";
    SavedGameRecord expected = SavedSlot(1);
    FillSavedGame(*AtSave, expected);
    EXPECT_TRUE(SavedSlot(1) == expected) << "the saved game is not the board";
}

// At a table of three the host answers a remote's move once the other remote has: it may wait on a
// silent one for its whole limit before it drops that one and answers. The program joins such a
// host and has the first turn; the player double-clicks the Ace, whose answer comes half as late
// again as the limit. The program plays on.
TEST_F(SilentHostTest, AtATableOfThreeTheHostsOwnWaitOnAnotherIsWaitedOut) {
    StartOnRealWaits(SilenceLimitMs);
    testing::ScriptedPeer host;
    JoinAndDealAcesAndTwos(
        host,
        [&host](const std::string& line) {
            if (line.starts_with("PC  2")) Later(SilenceLimitMs * 3 / 2, [&host] { host.Send("PC\n"); });
            if (line == "WT") host.Send("WT\n");
        },
        "LO  3  1|Pat|Cy|", "TR  2");
    if (HasFatalFailure()) return;
    ASSERT_EQ(Game->NumPlayers, 3);

    const size_t before = host.Lines.size();
    XDoubleClick(Picture(Ctl::Picture7, 2), QPoint(-1, -1), 0);
    EXPECT_TRUE(testing::RunUntil([&] { return Game->CenterCount[1] == 1 && host.Lines.back() == "WT"; },
                                  SilenceLimitMs + 10000))
        << "the host got " << LinesFrom(host, before);
    EXPECT_EQ(Game->NetMode, 2) << "the network game ended";
    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    EXPECT_EQ(boxes, "");
}

// The program joins a scripted host that starts a game; the player presses DEAL and the deck never
// comes. Nothing was dealt: the message alone says why the network game ended.
TEST_F(SilentHostTest, ADealNeverAnsweredEndsTheNetworkGameWithTheReason) {
    StartOnRealWaits(SilenceLimitMs);
    testing::ScriptedPeer host;
    JoinSeated(host);
    if (HasFatalFailure()) return;
    host.Send("GS\n");
    ASSERT_TRUE(testing::RunUntil([&] { return Picture(Ctl::Command2, 0).isVisible(); }));

    XClick(Picture(Ctl::Command2, 0));
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }, SilenceLimitMs + 10000))
        << "the remote still waits on its host; the host got " << LinesFrom(host);
    testing::Settle();
    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    EXPECT_EQ(boxes, "ZarleNET: The network game has ended: Hal has not answered for 2 seconds.|");
    EXPECT_TRUE(testing::RunUntil([&] { return host.Lines.back() == "GO"; })) << LinesFrom(host);
}

// The program joins a scripted host that goes first and discards; it never sends the end of its
// turn after the discard's answer.
TEST_F(SilentHostTest, ATurnsEndNeverSentEndsTheNetworkGame) {
    StartOnRealWaits(SilenceLimitMs);
    testing::ScriptedPeer host;
    JoinAndDealAcesAndTwos(host, [](const std::string&) {}, "LO  2  1", "TR  2", false);
    if (HasFatalFailure()) return;
    const size_t before = host.Lines.size();
    host.Send("PC  4# 7\n");
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }, SilenceLimitMs + 10000))
        << "the remote still waits on its host; the host got " << LinesFrom(host, before);
    testing::Settle();
    EXPECT_EQ(LinesFrom(host, before), "PC|SY  1#$-ZARLE: Pat closed the connection|GO|");
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_EQ(Box.Shown.front().Text, "The network game has ended: Hal has not answered for 2 seconds.");
}

// The host tells why it ends the connection before its goodbye: the program says that, not that
// the dealer ended the game.
TEST_F(SilentHostTest, AGoodbyeWithItsReasonIsToldWithThatReason) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    JoinSeated(host);
    if (HasFatalFailure()) return;
    host.Send("SY  3#$-ZARLE: Hal closed the connection: Pat has not answered for 60 seconds.\nGO\n");
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }));
    testing::Settle();
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_EQ(Box.Shown.back().Text, "Hal closed the connection: Pat has not answered for 60 seconds.");
}

class SilentJoinerTest : public NetTableTest {};

// The program hosts a scripted joiner; once the turn is the host's, the player discards by the
// keypad, and the joiner never answers the move.
TEST_F(SilentJoinerTest, AMoveNeverAnsweredEndsThatConnectionWithTheSaveOffer) {
    StartOnRealWaits(SilenceLimitMs);
    testing::ScriptedPeer joiner;
    bool dealt = false;
    joiner.OnLine = [&](const std::string& line) {
        const std::string tag = line.substr(0, 2);
        if (tag == "IP") joiner.Send("IP ^ 8. 2. 0\n");
        if (tag == "NM") joiner.Send("NM Ann\n");
        if (tag == "LO" || tag == "GS" || tag == "DK" || tag == "TR") joiner.Send(tag + "\n");
        // When Ann goes first she discards and ends her turn, which hands it to the host.
        if (line == "TR  1") Later(200, [&] { joiner.Send("PC  2# 7\n"); });
        if (line == "PC") joiner.Send("OK\n");
        dealt = dealt || tag == "TR";
    };
    HostFor(joiner);
    if (HasFatalFailure()) return;
    XKeys({"F2"});
    ASSERT_TRUE(testing::RunUntil([&] { return dealt && Game->PTurn == 1 && Game->HandCount == 5; }, 30000))
        << "the turn never came to the host; Ann got " << LinesFrom(joiner);
    testing::Settle();

    Box.Answers = {AnswerNo};
    QElapsedTimer sinceTheMove;
    sinceTheMove.start();
    DiscardByKeypad();
    ASSERT_TRUE(testing::RunUntil([&] { return joiner.Closed(); }, SilenceLimitMs + 10000))
        << "the host still waits on Ann; she got " << LinesFrom(joiner);
    // An idle board wakes the host's wait for nothing else: the limit alone ends it.
    EXPECT_LT(sinceTheMove.elapsed(), SilenceLimitMs + 5000);
    testing::Settle();
    EXPECT_EQ(Caption(StatusLine),
              "The connection to Ann was closed: Ann has not answered for 2 seconds.");
    EXPECT_EQ(joiner.Lines.back(), "GO");
    ASSERT_GE(joiner.Lines.size(), 2u);
    EXPECT_TRUE(joiner.Lines[joiner.Lines.size() - 2].ends_with(
        "#$-ZARLE: Pat closed the connection: Ann has not answered for 2 seconds."))
        << "Ann is not told why: " << LinesFrom(joiner);
    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    EXPECT_EQ(boxes, "Save Game: This game has ended. Would you like to save this game?|");
    EXPECT_EQ(Game->NetMode, 0);
}

// The program hosts Ann, who goes first and discards; she never sends the end of her turn.
TEST_F(SilentJoinerTest, ATurnsEndNeverSentEndsThatConnection) {
    StartOnRealWaits(SilenceLimitMs);
    testing::ScriptedPeer joiner;
    HostAnnOnTurn(joiner);
    if (HasFatalFailure()) return;
    Box.Answers = {AnswerNo};
    const size_t before = joiner.Lines.size();
    joiner.Send("PC  2# 7\n");
    ASSERT_TRUE(testing::RunUntil([&] { return joiner.Closed(); }, SilenceLimitMs + 10000))
        << "the host still waits on Ann; she got " << LinesFrom(joiner, before);
    testing::Settle();
    EXPECT_EQ(Caption(StatusLine),
              "The connection to Ann was closed: Ann has not answered for 2 seconds.");
    EXPECT_EQ(Game->NetMode, 0);
}

// The program hosts Ann and no game is on; the player sets a table of three by the internet players
// setup, and Ann never answers the new layout.
TEST_F(SilentJoinerTest, ATableChangeNeverAnsweredEndsThatConnection) {
    StartOnRealWaits(SilenceLimitMs);
    testing::ScriptedPeer joiner;
    HostAnn(joiner);
    if (HasFatalFailure()) return;
    testing::Settle();
    // Seated, Ann answers nothing more.
    joiner.OnLine = nullptr;
    const size_t before = joiner.Lines.size();
    const ModalWatch<OpponentChoiceForm> setup([](OpponentChoiceForm& setup) {
        XClick(*setup.Option1[1]);
        XClick(*setup.cmdDone);
    });
    XKeys({"F10"});
    EXPECT_TRUE(setup.Ran()) << "no internet players setup";
    ASSERT_TRUE(testing::RunUntil([&] { return joiner.Closed(); }, SilenceLimitMs + 10000))
        << "the host still waits on Ann; she got " << LinesFrom(joiner, before);
    testing::Settle();
    EXPECT_EQ(Caption(StatusLine),
              "The connection to Ann was closed: Ann has not answered for 2 seconds.");
}

} // namespace
} // namespace zarle::test
