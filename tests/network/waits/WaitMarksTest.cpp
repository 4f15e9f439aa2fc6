// The marks of a wait on the board: " W A I T " during a move's wait, and whom a long wait waits
// for, are written on the prompt line beside the other message lines, never over them.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace zarle::test {
namespace {

class WaitMarksTest : public NetTableTest {};

// The program joins a scripted host and has the first turn; the host's answer to the player's
// first move comes a second late, while the status line still says the host began a new game.
TEST_F(WaitMarksTest, AMovesWaitMarkIsWrittenClearOfTheStatusLine) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    JoinAndDealAcesAndTwos(host, [&](const std::string& line) {
        if (line.starts_with("PC")) Later(1000, [&] { host.Send("PC\n"); });
        if (line == "WT") host.Send("WT\n");
    });
    if (HasFatalFailure()) return;
    Window->Board().SetCaption({Ctl::Label9, StatusLine}, "\r\nHOST began a NEW GAME!");
    QWidget& prompt = Picture(Ctl::Label9, PromptLine);
    QWidget& status = Picture(Ctl::Label9, StatusLine);
    std::optional<QRect> promptAt, statusAt;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!prompt.isVisible() || Caption(PromptLine) != " W A I T " || promptAt) return;
        promptAt = prompt.geometry();
        statusAt = status.geometry();
    });
    watch.start(10);
    XDoubleClick(Picture(Ctl::Picture7, 2), QPoint(-1, -1), 0);
    ASSERT_TRUE(
        testing::RunUntil([&] { return Game->CenterCount[1] == 1 && host.Lines.back() == "WT"; }, 10000));
    ASSERT_TRUE(promptAt) << "the move's wait showed no mark";
    EXPECT_FALSE(promptAt->intersects(*statusAt))
        << "the prompt at " << promptAt->x() << "," << promptAt->y() << " " << promptAt->width() << "x"
        << promptAt->height() << " lies over the status line at " << statusAt->x() << "," << statusAt->y()
        << " " << statusAt->width() << "x" << statusAt->height();
    EXPECT_EQ(Caption(PromptLine), "") << "the mark stays once the move has been answered";
}

} // namespace
} // namespace zarle::test
