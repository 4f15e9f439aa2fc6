// The chat window through the windows that ask the host something, at every table size and both
// display sizes, under a window manager: while a box or dialog waits for an answer the chat window
// lies under it, and once it is answered the chat window is back on top where it was, the same
// window, never over the board's cards, piles or message lines, and no wider than the board.

#include "tests/network/waits/NetTable.h"
#include "tests/support/board/BoardThings.h"
#include "tests/support/board/TableCases.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "platform/forms/WindowFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace zarle::test {
namespace {

class ChatWindowPlace : public NetTableTest, public ::testing::WithParamInterface<TableCase> {
  protected:
    QWidget& Chat() {
        QWidget* chat = ShownWindow("frmChat");
        EXPECT_NE(chat, nullptr) << "no chat window";
        return chat ? *chat : Window->Window();
    }

    void ExpectClearOfTheBoard(const char* when) {
        const QRect chat = WindowFrame(Chat());
        for (const QRect& thing : ShownBoardThings(static_cast<FrmZarle&>(Window->Surface())))
            EXPECT_FALSE(chat.intersects(thing))
                << when << ": the chat window at " << chat.x() << "," << chat.y() << " " << chat.width() << "x"
                << chat.height() << " covers the board's " << thing.x() << "," << thing.y() << " "
                << thing.width() << "x" << thing.height();
        EXPECT_LE(WindowFrame(Chat()).width(), WindowFrame(Window->Window()).width())
            << when << ": the chat window is wider than its board";
    }

    // Opens a window that waits for an answer by `open`, then answers it by `answerKey` as the
    // player does.
    void ThroughAnAnswer(const char* what, const std::function<void()>& open, const QString& answerKey) {
        SCOPED_TRACE(what);
        const KeptOnTopThroughAnswer chat = XThroughAnAnswer(Chat(), Window->Window(), open, answerKey);
        ASSERT_TRUE(chat.Asked) << "the window that asks did not show or close";
        EXPECT_TRUE(chat.UnderTheAsking) << "the chat window stays over the window that waits for an answer";
        EXPECT_TRUE(chat.BackOverBoard) << "the chat window is not back over the board";
        EXPECT_EQ(chat.After, chat.Before) << "the chat window did not come back to its place";
        EXPECT_TRUE(chat.SameWindow) << "the chat window was made anew";
        ExpectClearOfTheBoard("after the answer");
    }
};

TEST_P(ChatWindowPlace, StaysInItsPlaceUnderEveryWindowThatAsks) {
    const TableCase table = GetParam();
    OwnBoxes = true;
    StartOnRealWaits();
    if (table.Smaller) MakeDisplaySmaller();
    std::vector<std::unique_ptr<testing::ScriptedJoiner>> joiners;
    const auto join = [&](const std::string& name) {
        joiners.push_back(std::make_unique<testing::ScriptedJoiner>(name, HostPort()));
    };
    // Hosting waits for the first player inside the command: the table is set and the first
    // player comes meanwhile.
    QTimer whileWaiting;
    QObject::connect(&whileWaiting, &QTimer::timeout, [&] {
        if (Game->IsHost != 1 || !ShownWindow("frmChat")) return;
        whileWaiting.stop();
        Settled(Chat());
        ExpectClearOfTheBoard("as hosting starts");
        SetTableByKey(table.Players);
        join("Ann");
    });
    whileWaiting.start(20);
    Host();
    ASSERT_TRUE(testing::RunUntil([&] { return !joiners.empty() && joiners.back()->Seated(); }, 20000));
    ASSERT_EQ(Game->NumPlayers, table.Players);
    for (int seat = 3; seat <= table.Players; ++seat) {
        const std::string name = seat == 3 ? "Bob" : "Cy";
        ThroughAnAnswer("the question about a new opponent", [&] { join(name); }, "Return");
        ASSERT_TRUE(testing::RunUntil([&] { return joiners.back()->Seated(); }, 10000)) << name << " was not seated";
    }
    ThroughAnAnswer("the scores", [] { XKeys({"F3"}); }, "Escape");
}

INSTANTIATE_TEST_SUITE_P(Tables, ChatWindowPlace, EveryTable, TableCaseName);

} // namespace
} // namespace zarle::test
