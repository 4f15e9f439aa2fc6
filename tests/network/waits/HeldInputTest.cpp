// Keys and clicks the player makes while a network exchange is under way wait for the exchange and
// are handled after it: a double-click during the player's own card's flight plays that card once
// the move has been acknowledged.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace zarle::test {
namespace {

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PlayerStepsEnvironment);

// The host's answers come this long after the line they answer, as over a slow link.
constexpr int LinkMs = 400;

class HeldInputTest : public NetTableTest {};

// The program joins a scripted host, deals on its DEAL button, and has the first turn with an Ace
// and a Two in hand; the player double-clicks the Ace, then at once the Two.
TEST_F(HeldInputTest, ADoubleClickDuringTheOwnFlightPlaysItsCardAfterTheMove) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    const int port = host.Listen();
    host.OnLine = [&](const std::string& line) {
        if (line.starts_with("IP")) host.Send("NM Hal\n");
        if (line.starts_with("NM")) host.Send("LO  2  1\n");
        if (line == "GS") host.Send(AcesAndTwosDeck(*Game) + "\n");
        if (line == "DK") host.Send("TR  1\n");
        if (line.starts_with("PC")) Later(LinkMs, [&] { host.Send("PC\n"); });
        if (line == "WT") Later(LinkMs, [&] { host.Send("WT\n"); });
    };
    QTimer hello;
    QObject::connect(&hello, &QTimer::timeout, [&] {
        if (!host.Connected()) return;
        hello.stop();
        host.Send("IP ^ 8. 2. 0^ 1\n");
    });
    hello.start(5);
    Join(port);
    ASSERT_EQ(Game->NetMode, 1) << LinesFrom(host);

    host.Send("GS\n");
    ASSERT_TRUE(testing::RunUntil([&] { return Picture(Ctl::Command2, 0).isVisible(); }));
    XClick(Picture(Ctl::Command2, 0));
    ASSERT_TRUE(testing::RunUntil([&] { return Game->PTurn == 1 && Game->HandCount == 5; }, 20000))
        << LinesFrom(host);
    testing::Settle();
    ASSERT_EQ(Game->PlayerCards[2].Value, 1);
    ASSERT_EQ(Game->PlayerCards[3].Value, 2);

    const size_t before = host.Lines.size();
    // The Two's double-click comes as soon as the Ace's move has begun.
    QTimer moveBegun;
    QObject::connect(&moveBegun, &QTimer::timeout, [&] {
        if (Picture(Ctl::Picture7, 3).isEnabled()) return;
        moveBegun.stop();
        XDoubleClick(Picture(Ctl::Picture7, 3), QPoint(-1, -1), 0);
    });
    moveBegun.start(5);
    XDoubleClick(Picture(Ctl::Picture7, 2), QPoint(-1, -1), 0);
    EXPECT_TRUE(testing::RunUntil([&] { return Game->CenterCount[1] == 2; }, 10000))
        << "the Two stayed in the hand; the host got " << LinesFrom(host, before);
    EXPECT_EQ(Game->PlayerCards[3].Value, 0);
    EXPECT_TRUE(testing::RunUntil([&] { return host.Lines.size() >= before + 4; }));
    EXPECT_EQ(LinesFrom(host, before), "PC  2# 1|WT|PC  3# 1|WT|");
}

} // namespace
} // namespace zarle::test
