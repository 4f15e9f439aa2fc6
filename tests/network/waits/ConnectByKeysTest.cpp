// The connect dialog and the chat window at the player's own keys and clicks: a name pasted with
// control characters in it never goes out on the wire, and a new network game starts with a chat
// window that holds nothing of the last one.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "network/windows/frmChat.h"
#include "network/windows/frmPlayers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace zarle::test {
namespace {

class ConnectByKeysTest : public NetTableTest {
  protected:
    QPointer<frmChat> Chat() { return Window->Window().findChild<frmChat*>(); }

    // Clicks into a box and replaces what it holds with `text`, typed.
    static void Retype(QLineEdit& box, const QString& text) {
        XClick(box);
        XKeys({"ctrl+a", "BackSpace"}, 50);
        XType(text);
    }
};

TEST_F(ConnectByKeysTest, ANamePastedWithControlCharactersNeverGoesOnTheWire) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    const int port = host.Listen();
    SeatsTheProgram(host);

    // The player pastes a name with a TAB, a BEL and an ESC in it and connects; once that is
    // refused, he types his name and connects again.
    bool refusedWhileOpen = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<frmPlayers*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            answer.stop();
            FramedAndSettled(*dialog);
            XClick(*dialog->Option2, QPoint(6, dialog->Option2->height() / 2));
            Retype(*dialog->Text2, "127.0.0.1");
            Retype(*dialog->Text3, QString::number(port));
            QApplication::clipboard()->setText("Bo\tb\a\x1b[1m");
            XClick(*dialog->txtPlayerName);
            XKeys({"ctrl+a", "ctrl+v"});
            XClick(*dialog->cmdConnect);
            refusedWhileOpen = dialog->isVisible() && !host.Connected();
            if (!refusedWhileOpen) return;
            Retype(*dialog->txtPlayerName, "Bob");
            XClick(*dialog->cmdConnect);
            return;
        }
    });
    answer.start();
    XKeys({"F11"});
    ASSERT_TRUE(testing::RunUntil([&] { return Window->Internet().Session().Playing(); }, 20000))
        << LinesFrom(host);

    ASSERT_GE(host.Lines.size(), 2u);
    EXPECT_EQ(host.Lines[1], "NM Bob");
    EXPECT_EQ(Game->PlayerName, "Bob");
    EXPECT_TRUE(refusedWhileOpen) << "the dialog connected with the pasted name";
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_EQ(Box.Shown.front().Title, "Non-standard filename character");

    // His chat line goes out under that name too.
    const QPointer<frmChat> chat = Chat();
    ASSERT_NE(chat, nullptr);
    XClick(*chat->Text2);
    XType("hello");
    XKeys({"Return"});
    ASSERT_TRUE(testing::RunUntil([&] { return host.Lines.back().starts_with("SY"); })) << LinesFrom(host);
    EXPECT_NE(host.Lines.back().find("#Bob: hello"), std::string::npos) << host.Lines.back();
    for (const std::string& line : host.Lines)
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            << "a control character went out in " << line;
}

// The player joins a host with F11 and the connect dialog, chats, and the host ends the game;
// joining again opens a chat window with nothing of the last game in it.
TEST_F(ConnectByKeysTest, ANewNetworkGameStartsWithAnEmptyChatWindow) {
    StartOnRealWaits();
    std::string firstLog;
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        testing::ScriptedPeer host;
        const int port = host.Listen();
        SeatsTheProgram(host);
        Join(port);
        ASSERT_EQ(Game->NetMode, 1);
        const QPointer<frmChat> chat = Chat();
        ASSERT_NE(chat, nullptr);
        ASSERT_TRUE(testing::RunUntil([&] { return chat->isVisible(); }));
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
        XClick(*chat->Text2);
        XType("half a line");
        host.Send("GO\n");
        ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }));
        ASSERT_TRUE(testing::RunUntil([&] { return chat.isNull() || !chat->isVisible(); }));
        testing::Settle();
    }
}

} // namespace
} // namespace zarle::test
