// Keys and clicks the player makes while a network exchange is under way wait for the exchange and
// are handled after it: F2 while a game is being sent deals only once the game has arrived, and a
// double-click during the player's own card's flight plays that card once the move has been
// acknowledged.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <memory>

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
    SayHelloOnceConnected(host);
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

// The program hosts a scripted joiner, deals with F2, and sends the game over again (the Game
// menu's restart); the player presses F2 while the joiner is still taking the layout. The game
// reaches the joiner whole and resumed before the new game begins.
TEST_F(HeldInputTest, F2WhileTheGameIsSentDealsOnlyAfterTheTransfer) {
    StartOnRealWaits();
    std::unique_ptr<testing::ScriptedPeer> joiner;
    bool transferring = false;
    const auto answer = [&](const std::string& line) {
        const std::string tag = line.substr(0, 2);
        if (tag == "IP") joiner->Send("IP ^ 8. 2. 0\n");
        if (tag == "NM") joiner->Send("NM Ann\n");
        if (tag == "GS" || tag == "DK" || tag == "TR" || tag == "RC") joiner->Send(tag + "\n");
        // Ann moves first: she discards, and ends her turn once the host has taken it.
        if (line == "TR  1") Later(100, [&] { joiner->Send("PC  2# 7\n"); });
        if (line == "PC") joiner->Send("OK\n");
        if (tag != "LO") return;
        if (!transferring) {
            joiner->Send("LO\n");
            return;
        }
        // The layout of the game being sent: the player presses F2 while Ann takes it.
        Later(100, [] { XKeys({"F2"}, 0); });
        Later(1500, [&] { joiner->Send("LO\n"); });
    };
    QTimer joinWhenListening;
    QObject::connect(&joinWhenListening, &QTimer::timeout, [&] {
        if (Game->IsHost != 1) return;
        joinWhenListening.stop();
        joiner = std::make_unique<testing::ScriptedPeer>();
        joiner->OnLine = answer;
        joiner->ConnectTo(HostPort());
    });
    joinWhenListening.start(20);
    Host();
    ASSERT_TRUE(joiner);
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 1; })) << LinesFrom(*joiner);

    testing::Settle();
    XKeys({"F2"});
    ASSERT_TRUE(testing::RunUntil([&] { return Game->PTurn == 1 && Game->HandCount == 5; }, 30000))
        << LinesFrom(*joiner);
    testing::Settle();

    const size_t before = joiner->Lines.size();
    transferring = true;
    Later(0, [&] { Window->Commands().MenuGame(8); });
    ASSERT_TRUE(testing::RunUntil(
        [&] {
            return std::ranges::count(joiner->Lines, std::string("TR  1")) +
                       std::ranges::count(joiner->Lines, std::string("TR  2")) >= 2;
        },
        30000))
        << LinesFrom(*joiner, before);
    std::string tags;
    for (size_t i = before; i < joiner->Lines.size(); ++i)
        if (!joiner->Lines[i].starts_with("SY")) tags += joiner->Lines[i].substr(0, 2) + " ";
    EXPECT_TRUE(tags.starts_with("LO RC RS GS DK TR")) << tags;
}

} // namespace
} // namespace zarle::test
