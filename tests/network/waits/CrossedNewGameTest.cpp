// A move that crosses the host's new game on the wire: the remote's player plays a card and the
// host's "GS" arrives while that card flies. The move belongs to a game that has ended: it is
// dropped, never sent, its card lands nowhere, and the new game is taken up with the DEAL button
// as at any other time; nothing waits for the host's answer to the old move.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>

namespace zarle::test {
namespace {

class CrossedNewGameTest : public NetTableTest {};

// The program joins a scripted host and has the first turn with an Ace in hand slot 2; the player
// double-clicks it, and the host begins a new game as soon as the card leaves its slot.
TEST_F(CrossedNewGameTest, AMoveWhoseFlightTheNewGameCrossesIsDroppedAndTheNewGameIsDealt) {
    StartOnRealWaits(ShortLimitMs);
    testing::ScriptedPeer host;
    // The old game's move is never answered: the host has ended that game.
    JoinAndDealAcesAndTwos(host, [](const std::string&) {});
    if (HasFatalFailure()) return;
    ASSERT_EQ(Game->PlayerCards[2].Value, 1);

    QWidget& ace = Picture(Ctl::Picture7, 2);
    const QPoint home = ace.pos();
    const size_t before = host.Lines.size();
    QTimer flying;
    QObject::connect(&flying, &QTimer::timeout, [&] {
        if (ace.pos() == home) return;
        flying.stop();
        host.Send("GS\n");
    });
    flying.start(1);
    XDoubleClick(ace, QPoint(-1, -1), 0);
    ASSERT_TRUE(testing::RunUntil([&] { return !flying.isActive(); }, 5000)) << "the Ace never flew";
    ASSERT_TRUE(testing::RunUntil([&] { return Picture(Ctl::Command2, 0).isVisible(); }, 5000))
        << "no DEAL button; the host got " << LinesFrom(host, before) << " the comment line reads "
        << Caption(CommentLine);
    testing::RunUntil([] { return false; }, 500);

    EXPECT_EQ(LinesFrom(host, before), "") << "a move of the ended game went out";
    EXPECT_EQ(Game->CenterCount[1], 0) << "the dropped card lies on the new game's center";
    EXPECT_EQ(Caption(PromptLine), "");
    EXPECT_EQ(Caption(CommentLine), "Click the DEAL button to begin:");

    // The player takes the new game up at once: nothing holds the DEAL button.
    XClick(Picture(Ctl::Command2, 0));
    const auto newDeal = [&] { return std::ranges::count(host.Lines, "TR") == 2; };
    EXPECT_TRUE(
        testing::RunUntil([&] { return newDeal() && Game->PTurn == 1 && Game->HandCount == 5; }, 10000))
        << "the new game was not dealt; the host got " << LinesFrom(host, before);
    EXPECT_EQ(Game->NetMode, 1);
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown.front().Text;
}

} // namespace
} // namespace zarle::test
