// F11 in the running program during a network game: the game ends only once the player says Yes,
// and the next network game starts with a chat window of its own.

#include "board/FrmZarle.h"
#include "network/windows/frmChat.h"
#include "network/windows/frmPlayers.h"
#include "platform/controls/StatusBar.h"
#include "tests/support/board/DialogFixture.h"
#include "tests/support/netplay/NetSide.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace zarle::test {
namespace {

constexpr int F11 = 122;

class LeaveNetGameTest : public DialogTest {};

TEST_F(LeaveNetGameTest, F11EndsTheNetworkGameOnlyAfterThePlayerSaysYes) {
    StartWith();
    Game->NetMode = 1;
    Game->IsHost = 0;
    Game->PTurn = 0;
    for (const int answer : {AnswerNo, AnswerYes}) {
        Box.Answers = {answer};
        Window->Commands().FormControlCodes(F11, 0);
        ASSERT_FALSE(Box.Shown.empty());
        EXPECT_EQ(Box.Shown.back().Title, "TERMINATE ZarleNET Connection");
        EXPECT_EQ(Box.Shown.back().Text, "Do you want to end this ZarleNET Online Game?");
        EXPECT_EQ(Box.Shown.back().Style, MbYesNo);
        EXPECT_EQ(Game->NetMode, answer == AnswerYes ? 0 : 1);
    }
}

TEST_F(LeaveNetGameTest, TheStatusBarNamesTheLocalOpponentAgainAfterTheNetworkGame) {
    StartWith();
    const std::string local = Game->SeatRec1.Name;
    auto* bar = static_cast<StatusBar*>(
        static_cast<FrmZarle&>(Window->Surface()).ControlWidget({Ctl::StatusBar1, 0}));
    ASSERT_NE(bar, nullptr);
    const int namePanel = bar->PanelWithKey("OppName");
    Game->NetMode = 1;
    Game->IsHost = 1;
    Game->SeatRec1.Name = "Bob";
    Window->Board().SetPanelText(namePanel, "Bob");
    Box.Answers = {AnswerYes};
    Window->Commands().FormControlCodes(F11, 0);
    EXPECT_EQ(Game->NetMode, 0);
    EXPECT_EQ(bar->Text(namePanel).toStdString(), local);
}

// The player joins a host with F11 and the connect dialog, chats, and the host ends the game;
// joining again opens a chat window with nothing of the last game in it.
TEST_F(LeaveNetGameTest, ANewNetworkGameStartsWithAnEmptyChatWindow) {
    StartWith();
    std::string firstLog;
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        testing::ScriptedPeer host;
        const int port = host.Listen();
        host.OnLine = [&](const std::string& line) {
            if (line.starts_with("IP")) host.Send("NM Hal\n");
            if (line.starts_with("NM")) host.Send("LO  2  1\n");
        };
        QTimer hello;
        QObject::connect(&hello, &QTimer::timeout, [&] {
            if (!host.Connected()) return;
            hello.stop();
            host.Send("IP ^ 8. 2. 0^ 1\n");
        });
        hello.start(5);
        WhileShown<frmPlayers>([&] { Window->Commands().FormControlCodes(F11, 0); },
                               [&](frmPlayers& dialog) {
                                   Click(dialog.Option2);
                                   TypeInto(dialog.Text2, "127.0.0.1");
                                   TypeInto(dialog.Text3, QString::number(port));
                                   Click(dialog.cmdConnect);
                               });
        ASSERT_EQ(Game->NetMode, 1);
        QPointer<frmChat> chat = Window->Window().findChild<frmChat*>();
        ASSERT_NE(chat, nullptr);
        ASSERT_TRUE(chat->isVisible());
        const std::string log = chat->Text1->toPlainText().toStdString();
        EXPECT_EQ(chat->Text2->text().toStdString(), "");
        if (game == 1) {
            firstLog = log;
        } else {
            EXPECT_EQ(log, firstLog) << "nothing of the last game";
            EXPECT_EQ(log.find("hello from the first game"), std::string::npos);
        }
        host.Send("SY  1#Hal: hello from the first game\n");
        ASSERT_TRUE(testing::RunUntil(
            [&] { return chat->Text1->toPlainText().contains("hello from the first game"); }));
        chat->Text2->setText("half a line");
        host.Send("GO\n");
        ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }));
        ASSERT_TRUE(testing::RunUntil([&] { return chat.isNull() || !chat->isVisible(); }));
    }
}

} // namespace
} // namespace zarle::test
