// While the game waits on another player's decision, this side's player is not held up: the host
// waiting for the DEAL button of its remote chats and opens the menus. A new game the host begins
// while a remote's move is already on its way takes that move for what it is: a line of the game
// that just ended, dropped without ending anything.

#include "tests/network/waits/NetTable.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuEntries.h"
#include "board/menus/MenuStrip.h"
#include "board/menus/frmMenu.h"
#include "network/windows/frmChat.h"
#include "tests/support/PicturesFolder.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <algorithm>

namespace zarle::test {
namespace {

class PersonWaitTest : public NetTableTest {};

bool Got(const testing::ScriptedPeer& peer, const std::string& line, size_t from = 0) {
    return std::find(peer.Lines.begin() + static_cast<long>(from), peer.Lines.end(), line) != peer.Lines.end();
}

// The host presses F2 and Ann's player has not pressed DEAL: the host's player types a line into
// the chat, which reaches Ann, and opens the Internet menu. Once Ann deals, the game is dealt.
TEST_F(PersonWaitTest, TheHostChatsAndUsesTheMenusWhileItsRemoteHasNotDealt) {
    StartOnRealWaits();
    testing::ScriptedPeer ann;
    AnnDeals = false;
    HostAnn(ann);
    if (HasFatalFailure()) return;
    testing::Settle();
    XKeys({"F2"});
    ASSERT_TRUE(testing::RunUntil([&] { return Got(ann, "GS"); })) << LinesFrom(ann);
    // After a few seconds the message line says whom the game waits for.
    EXPECT_TRUE(testing::RunUntil([&] { return Caption(PromptLine) == "WAITING for Ann"; }, 5000))
        << "the prompt reads \"" << Caption(PromptLine) << "\"";
    Window->Window().grab().save(
        QString::fromStdString((testing::PicturesFolder("net-waits") / "host-waiting-for-deal.png").string()));

    const QPointer<frmChat> chat = Window->Window().findChild<frmChat*>();
    ASSERT_NE(chat, nullptr);
    XClick(*chat->Text2);
    XType("are you there?");
    XKeys({"Return"});
    EXPECT_TRUE(testing::RunUntil([&] {
        return std::ranges::any_of(ann.Lines, [](const std::string& l) { return l.ends_with("are you there?"); });
    })) << "the chat line never left; Ann got " << LinesFrom(ann);

    auto& board = static_cast<FrmZarle&>(Window->Surface());
    MenuStrip& strip = Window->Commands().Strip();
    XMoveTo(board, QPoint(board.width() / 2, 1));
    QWidget* panel = board.ControlWidget({Ctl::picPanel, 0});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(testing::RunUntil([&] { return panel->isVisible(); }, 3000)) << "no menu strip";
    const MenuWatch menu(strip, [](frmMenu&) { XKeys({"Escape"}); });
    XClick(*panel, TitlePoint(board, InternetMenu));
    EXPECT_TRUE(menu.Ran()) << "the Internet menu did not open";

    const size_t before = ann.Lines.size();
    ann.Send("GS\n");
    EXPECT_TRUE(testing::RunUntil(
        [&] { return std::ranges::any_of(ann.Lines, [](const std::string& l) { return l.starts_with("TR"); }); },
        10000))
        << "the game was not dealt; Ann got " << LinesFrom(ann, before);
}

// Ann is on turn and moves just as the host's player presses F2: her move crosses the host's "GS"
// on the wire. The host drops it, and the new game is dealt with Ann still at the table.
TEST_F(PersonWaitTest, AMoveThatCrossesANewGameIsDroppedAndTheNewGameIsDealt) {
    StartOnRealWaits();
    testing::ScriptedPeer ann;
    HostAnnOnTurn(ann);
    if (HasFatalFailure()) return;
    const size_t boxes = Box.Shown.size();
    const size_t before = ann.Lines.size();
    AnnOnNewGame = "PC  2# 15\n";
    XKeys({"F2"});
    ASSERT_TRUE(testing::RunUntil(
        [&] { return Got(ann, "GO", before) || Got(ann, "TR  1", before) || Got(ann, "TR  2", before); }, 10000))
        << LinesFrom(ann, before);
    testing::Settle();
    EXPECT_FALSE(Got(ann, "GO", before)) << LinesFrom(ann, before);
    EXPECT_EQ(Game->NetMode, 1);
    EXPECT_EQ(Box.Shown.size(), boxes) << Box.Shown.back().Text;
}

} // namespace
} // namespace zarle::test
