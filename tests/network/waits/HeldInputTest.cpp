// Keys and clicks the player makes while a network exchange is under way wait for the exchange and
// are handled after it: F2 while a saved game is being sent deals only once the game has arrived, and a
// double-click during the player's own card's flight plays that card once the move has been
// acknowledged.

#include "tests/network/waits/NetTable.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/menus/MenuEntries.h"
#include "persistence/dialogs/frmSave.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>

namespace zarle::test {
namespace {

// The host's answers come this long after the line they answer, as over a slow link.
constexpr int LinkMs = 400;

// The Internet menu's entries on the host.
constexpr int SaveThisGameEntry = 5;
constexpr int SendSavedGameEntry = 6;

class HeldInputTest : public NetTableTest {};

// The program joins a scripted host, deals on its DEAL button, and has the first turn with an Ace
// and a Two in hand; the player double-clicks the Ace, then at once the Two.
TEST_F(HeldInputTest, ADoubleClickDuringTheOwnFlightPlaysItsCardAfterTheMove) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    JoinAndDealAcesAndTwos(host, [&](const std::string& line) {
        if (line.starts_with("PC")) Later(LinkMs, [&] { host.Send("PC\n"); });
        if (line == "WT") Later(LinkMs, [&] { host.Send("WT\n"); });
    });
    if (HasFatalFailure()) return;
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

// The program hosts a scripted joiner and deals with F2; the player saves the game in slot 1, then
// chooses Internet, Send Saved Internet Game, takes slot 1 with Enter and presses F2 at once, while
// the joiner, over a slow link, is still taking the layout. The game reaches the joiner whole; then,
// while Ann is yet to press DEAL to take it up, the new game begins, and Ann stays at the table.
TEST_F(HeldInputTest, F2WhileTheGameIsSentWaitsForItsExchange) {
    StartOnRealWaits();
    testing::ScriptedPeer joiner;
    bool transferring = false;
    const auto answer = [&](const std::string& line) {
        const std::string tag = line.substr(0, 2);
        if (tag == "IP") joiner.Send("IP ^ 8. 2. 0\n");
        if (tag == "NM") joiner.Send("NM Ann\n");
        if (tag == "GS" || tag == "DK" || tag == "TR") joiner.Send(tag + "\n");
        // Her player presses DEAL for the game sent a moment later.
        if (tag == "RC") Later(1000, [&] { joiner.Send("RC\n"); });
        // Ann moves first: she discards, and ends her turn once the host has taken it.
        if (line == "TR  1") Later(100, [&] { joiner.Send("PC  2# 7\n"); });
        if (line == "PC") joiner.Send("OK\n");
        if (tag == "LO") Later(transferring ? 1500 : 0, [&] { joiner.Send("LO\n"); });
    };
    joiner.OnLine = answer;
    HostFor(joiner);
    if (HasFatalFailure()) return;

    testing::Settle();
    XKeys({"F2"});
    ASSERT_TRUE(testing::RunUntil([&] { return Game->PTurn == 1 && Game->HandCount == 5; }, 30000))
        << LinesFrom(joiner);
    testing::Settle();
    FrmZarle& board = static_cast<FrmZarle&>(Window->Surface());
    MenuStrip& strip = Window->Commands().Strip();
    // Save This Game, in slot 1.
    const ModalWatch<frmSave> save([](frmSave& window) {
        XClick(*window.Text1[1]);
        XType("sent");
        XKeys({"Return"});
    });
    XChooseMenuEntry(board, strip, InternetMenu, SaveThisGameEntry);
    ASSERT_TRUE(save.Ran()) << "the save window did not show";
    testing::Settle();

    const size_t before = joiner.Lines.size();
    transferring = true;
    // The restore window opens on slot 1: Enter takes it, and F2 follows as soon as the board has
    // the keys again.
    QTimer f2;
    f2.setInterval(20);
    QObject::connect(&f2, &QTimer::timeout, [&] {
        // The restore window has gone and the window manager has given the keys back.
        QWidget* focused = XFocusedWindow();
        if (!focused || dynamic_cast<frmSave*>(focused)) return;
        f2.stop();
        XKeys({"F2"}, 0);
    });
    const ModalWatch<frmSave> restore([&](frmSave&) {
        XKeys({"Return"}, 0);
        f2.start();
    });
    XChooseMenuEntry(board, strip, InternetMenu, SendSavedGameEntry);
    ASSERT_TRUE(restore.Ran()) << "the restore window did not show";
    EXPECT_FALSE(f2.isActive()) << "F2 was pressed only after the game had been sent";
    ASSERT_TRUE(testing::RunUntil(
        [&] {
            return std::ranges::count(joiner.Lines, std::string("TR  1")) +
                       std::ranges::count(joiner.Lines, std::string("TR  2")) >= 2;
        },
        30000))
        << LinesFrom(joiner, before);
    std::string tags;
    for (size_t i = before; i < joiner.Lines.size(); ++i)
        if (!joiner.Lines[i].starts_with("SY")) tags += joiner.Lines[i].substr(0, 2) + " ";
    EXPECT_TRUE(tags.starts_with("LO RC GS DK TR")) << tags;
    EXPECT_EQ(tags.find("GO"), std::string::npos) << tags;
    EXPECT_EQ(Game->NetMode, 1);
}

} // namespace
} // namespace zarle::test
