// The connect dialog and the chat window at the player's own keys and clicks: a name pasted with
// control characters in it never goes out on the wire, one typed with letters outside Latin-1 is
// refused for those letters, Return after the manual of its Help connects, the role, address and
// port the player connected with come back at the next start, and a new network game starts with a
// chat window that holds nothing of the last one.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "network/windows/frmChat.h"
#include "network/windows/frmPlayers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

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

    // F11, and `steps` in the connect dialog once the window manager has shown it; steps that leave
    // it open fail the case. Hosting or joining waits inside the key's handler: this returns once
    // the dialog has closed.
    void F11ThenInTheDialog(const std::function<void(frmPlayers&)>& steps) {
        const ModalWatch<frmPlayers> watch(steps);
        XKeys({"F11"});
        ASSERT_TRUE(testing::RunUntil([&] { return watch.Ran() && !ShownWindow("frmPlayers"); }, 15000))
            << "the connect dialog did not come and go";
    }

    // The player ends the network game with F11 and says Yes.
    void EndTheNetworkGame() {
        Box.Answers.push_back(AnswerYes);
        XKeys({"F11"});
        ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }));
    }

    // The program closed and started again from its folder, as the player quits and comes back.
    void StartAgain() {
        Close();
        testing::Settle();
        StartOnRealWaits();
    }
};

// A port no program listens on now.
int FreePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::AnyIPv4, 0));
    return probe.serverPort();
}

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
    EXPECT_EQ(Box.Shown.front().Title, "Non-standard name character");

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

// Names typed with letters the player file cannot keep are refused for what they hold, naming the
// first such letter; a Latin-1 name outside ASCII is taken.
TEST_F(ConnectByKeysTest, ANameWithALetterOutsideLatin1IsRefusedForThatLetter) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    const int port = host.Listen();
    SeatsTheProgram(host);
    struct Refused {
        QString Typed;
        std::string Named;
    };
    const std::vector<Refused> refused{
        {"Σοφία", "\"Σ\" (U+03A3)"}, {"Иван", "\"И\" (U+0418)"}, {"Bob ☃", "\"☃\" (U+2603)"}};
    F11ThenInTheDialog([&](frmPlayers& dialog) {
        XKeys({"alt+r"}, 50);
        XType("127.0.0.1");
        XKeys({"alt+p", "ctrl+a"}, 50);
        XType(QString::number(port));
        for (const Refused& name : refused) {
            SCOPED_TRACE(name.Typed.toStdString());
            Box.Shown.clear();
            XKeys({"alt+n", "ctrl+a"}, 50);
            XType(name.Typed);
            XKeys({"Return"});
            ASSERT_EQ(Box.Shown.size(), 1u) << "typed: " << dialog.txtPlayerName->text().toStdString();
            EXPECT_EQ(Box.Shown[0].Title, "Non-standard name character")
                << "typed: " << dialog.txtPlayerName->text().toStdString();
            EXPECT_NE(Box.Shown[0].Text.find("only Latin-1 letters"), std::string::npos) << Box.Shown[0].Text;
            EXPECT_NE(Box.Shown[0].Text.find(name.Named + " is not one"), std::string::npos)
                << Box.Shown[0].Text;
            EXPECT_EQ(Box.Shown[0].Text.find("/ \\ :"), std::string::npos) << "characters he did not type";
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(host.Connected());
        }
        Box.Shown.clear();
        XKeys({"alt+n", "ctrl+a"}, 50);
        XType("Zoë");
        XKeys({"Return"});
    });
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 1; }, 15000)) << LinesFrom(host);
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown[0].Text;
    EXPECT_EQ(Game->PlayerName, "Zoë");
}

// Help opens the manual; once it has closed, Return connects as it would have before Help was
// pressed, instead of opening the manual again.
TEST_F(ConnectByKeysTest, ReturnAfterTheManualOfItsHelpConnects) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    const int port = host.Listen();
    SeatsTheProgram(host);
    F11ThenInTheDialog([&](frmPlayers& dialog) {
        XKeys({"alt+r"}, 50);
        XType("127.0.0.1");
        XKeys({"alt+p", "ctrl+a"}, 50);
        XType(QString::number(port));
        XClick(*dialog.cmdHelp);
        ASSERT_NO_FATAL_FAILURE(XThroughTheManual(dialog));
        XKeys({"Return"});
    });
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 1; }, 15000)) << LinesFrom(host);
    EXPECT_FALSE(ShownWindow("frmHelp")) << "Return opened the manual again";
}

// The player hosts on a port of his own, quits and starts again: the dialog offers that port and
// the host's role, and Return hosts there. He then joins a host by address and port; after the
// next start the dialog offers Remote with that address and port, and Return joins it again.
TEST_F(ConnectByKeysTest, TheRoleAddressAndPortAreKeptForTheNextStart) {
    StartOnRealWaits();
    const int ownPort = FreePort();
    // A joiner knocks on that port as soon as the program says it waits for its players. A host
    // listening elsewhere would wait for ever: the player gives up with F11 after a while.
    std::unique_ptr<testing::ScriptedJoiner> joiner;
    QElapsedTimer knocked;
    QTimer knock;
    QObject::connect(&knock, &QTimer::timeout, [&] {
        const bool waiting = Game->IsHost == 1 && Window->Board().Model().Get(Ctl::StatusMsg).Visible;
        if (!waiting) return;
        if (!joiner) {
            joiner = std::make_unique<testing::ScriptedJoiner>("Jo", ownPort);
            knocked.start();
        } else if (Game->NetMode == NetModeConnecting && knocked.isValid() && knocked.hasExpired(10000)) {
            knocked.invalidate();
            XKeys({"F11"});
        }
    });
    knock.start(50);
    const auto hostedOnOwnPort = [&] {
        return testing::RunUntil([&] { return joiner && joiner->Seated() && Game->NetMode == 1; }, 15000);
    };

    F11ThenInTheDialog([&](frmPlayers&) {
        XKeys({"alt+h", "alt+p", "ctrl+a"}, 50);
        XType(QString::number(ownPort));
        XKeys({"Return"});
    });
    ASSERT_TRUE(hostedOnOwnPort()) << "the program did not host on port " << ownPort;
    EndTheNetworkGame();
    joiner.reset();

    StartAgain();
    bool offeredHost = false;
    std::string offeredPort;
    F11ThenInTheDialog([&](frmPlayers& dialog) {
        offeredHost = dialog.Option1->isChecked() && !dialog.Text2->isVisible();
        offeredPort = dialog.Text3->text().toStdString();
        XKeys({"Return"});
    });
    EXPECT_TRUE(offeredHost) << "the dialog did not offer the host's role again";
    EXPECT_EQ(offeredPort, std::to_string(ownPort));
    ASSERT_TRUE(hostedOnOwnPort()) << "Return did not host on port " << ownPort << " again";
    EndTheNetworkGame();
    knock.stop();

    int hostPort = 0;
    {
        testing::ScriptedPeer host;
        hostPort = host.Listen();
        SeatsTheProgram(host);
        F11ThenInTheDialog([&](frmPlayers&) {
            XKeys({"alt+r"}, 50);
            XType("127.0.0.1");
            XKeys({"alt+p", "ctrl+a"}, 50);
            XType(QString::number(hostPort));
            XKeys({"Return"});
        });
        ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 1; }, 15000)) << LinesFrom(host);
        host.Send("GO\n");
        ASSERT_TRUE(testing::RunUntil([&] { return Game->NetMode == 0; }));
    }

    StartAgain();
    testing::ScriptedPeer sameHost;
    ASSERT_EQ(sameHost.Listen(hostPort), hostPort);
    SeatsTheProgram(sameHost);
    bool offeredRemote = false;
    std::string offeredAddress;
    F11ThenInTheDialog([&](frmPlayers& dialog) {
        offeredRemote = dialog.Option2->isChecked() && dialog.Text2->isVisible();
        offeredAddress = dialog.Text2->text().toStdString();
        offeredPort = dialog.Text3->text().toStdString();
        XKeys({"Return"});
    });
    EXPECT_TRUE(offeredRemote) << "the dialog did not offer the remote's role again";
    EXPECT_EQ(offeredAddress, "127.0.0.1");
    EXPECT_EQ(offeredPort, std::to_string(hostPort));
    EXPECT_TRUE(testing::RunUntil([&] { return Game->NetMode == 1; }, 15000))
        << "Return did not join the same host again: " << LinesFrom(sameHost);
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
