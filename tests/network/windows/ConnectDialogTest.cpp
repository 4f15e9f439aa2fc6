// The connect dialog driven by mouse and keys: the address and port checks, the host's own
// addresses in the chat log, a port that cannot be opened, and cancelling.

#include "network/windows/KeptConnection.h"
#include "network/windows/frmPlayers.h"
#include "platform/settings/Registry.h"
#include "tests/support/engine/FakeServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace zarle {
namespace {

// Records every keyword asked of the help so a test can check which topic the Help button opens.
class NoManual : public HelpPort {
  public:
    std::vector<std::string> Keywords;
    void ShowHelp(std::string_view keyword) override { Keywords.emplace_back(keyword); }
};

// Each test starts from a game named Alice in NetMode 0. The board callbacks write their own names
// into the transcript, so a test can check which of them ran and in what order.
class ConnectDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s.PlayerName = "Alice";
        s.NetMode = 0;
    }
    std::unique_ptr<frmPlayers> Open() {
        auto w = std::make_unique<frmPlayers>(
            ConnectDialogPorts{s, choices, box, manual, chatLog, [this] { log.Add("ClearBoard"); },
                               [this] { log.Add("ShowPlayerName"); }, [this] { log.Add("RestoreLocal"); }});
        w->show();
        return w;
    }
    // Selecting everything and deleting it first makes the typed text replace the field's default
    // rather than being appended to it.
    static void Type(QLineEdit* line, const QString& text) {
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, text);
    }
    // Keeps, for each MsgBox line in the transcript, the text after its last space-and-quote. In
    // the cases below that is the box's title, its closing quote and " -> 1", for example
    // `Incorrect IP Address!" -> 1`.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& line : log.Starting({"MsgBox"}))
            titles.push_back(line.substr(line.rfind(" \"") + 2));
        return titles;
    }

    GameState s;
    InternetChoices choices;
    testing::Transcript log;
    testing::FakeMessageBox box{log};
    NoManual manual;
    ChatLog chatLog;
};

// The cases follow CheckHostAddress: an empty refusal means the address is accepted. Too few dots
// gives the "Incorrect IP Address!" box, while a 16-character address gives the box titled
// "ZarleNET Internet Game".
TEST_F(ConnectDialogTest, TheHostsAddressNeedsThreeDotsAndAtMost15Characters) {
    const std::vector<std::pair<QString, std::string>> cases{
        {"10.0.0.1", ""},
        {"a.b.c.d", ""},
        {"10.0.0", "Incorrect IP Address!\" -> 1"},
        {"1.2.3", "Incorrect IP Address!\" -> 1"},
        {".1.2.3", "Incorrect IP Address!\" -> 1"},
        {"1234.5678.90.123", "ZarleNET Internet Game\" -> 1"},
    };
    for (const auto& [address, refusal] : cases) {
        log.Clear();
        // An accepted case leaves NetMode at 99, so it is put back before the next dialog opens.
        s.NetMode = 0;
        auto w = Open();
        // Option2 chooses joining a host, which the caption and the IsHost of 0 below confirm.
        QTest::mouseClick(w->Option2, Qt::LeftButton);
        EXPECT_EQ(w->cmdConnect->text(), "Ready to Connect");
        Type(w->Text2, address);
        QTest::mouseClick(w->cmdConnect, Qt::LeftButton);
        if (refusal.empty()) {
            EXPECT_EQ(s.NetMode, 99) << address.toStdString();
            EXPECT_EQ(s.IsHost, 0);
            EXPECT_EQ(choices.HostIP, address.toStdString());
            EXPECT_TRUE(Titles().empty()) << log.Dump();
        } else {
            EXPECT_EQ(Titles(), std::vector<std::string>{refusal}) << address.toStdString();
            EXPECT_TRUE(w->isVisible());
            // A refused address is left selected in the field, ready to be typed over.
            EXPECT_EQ(w->Text2->selectedText(), address);
            EXPECT_EQ(s.NetMode, 0);
        }
    }
}

// Listening on port 0 lets the system pick a free port that this server then holds, so the dialog
// is given one port it surely cannot open.
TEST_F(ConnectDialogTest, PortsOutsideTheRangeOrInUseAreRefusedAndNothingIsSetUp) {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::AnyIPv4, 0));
    for (const QString& port : QStringList{"0", "70000", "abc", QString::number(taken.serverPort())}) {
        log.Clear();
        auto w = Open();
        Type(w->Text3, port);
        QTest::mouseClick(w->cmdConnect, Qt::LeftButton);
        // Each bad port gives exactly one box and sets nothing up: no ClearBoard, NetMode still 0,
        // dialog still open.
        EXPECT_EQ(log.Starting({"MsgBox"}).size(), 1u) << port.toStdString();
        EXPECT_EQ(s.NetMode, 0);
        EXPECT_FALSE(log.Has("ClearBoard"));
        EXPECT_TRUE(w->isVisible());
    }
    // The log is cleared at the start of each pass, so after the loop it holds only the box for
    // the port in use.
    EXPECT_NE(log.Starting({"MsgBox"})[0].find("cannot be opened"), std::string::npos) << log.Dump();
}

// Without choosing Option2 the dialog hosts, so IsHost becomes 1. The name "  Carol " is stored
// trimmed.
TEST_F(ConnectDialogTest, AHostSeesItsOwnAddressesInTheChatLog) {
    auto w = Open();
    EXPECT_EQ(w->Text3->text(), "41001");
    Type(w->txtPlayerName, "  Carol ");
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::AnyIPv4, 0));
    const QString freePort = QString::number(probe.serverPort());
    // The probe is closed so the port it found is free again; held open, it would be refused like
    // the port in the previous test.
    probe.close();
    Type(w->Text3, freePort);
    QTest::mouseClick(w->cmdConnect, Qt::LeftButton);
    EXPECT_EQ(s.NetMode, 99);
    EXPECT_EQ(s.IsHost, 1);
    EXPECT_EQ(s.PlayerName, "Carol");
    EXPECT_EQ(choices.NetPort, freePort.toInt());
    EXPECT_TRUE(
        chatLog.Text().starts_with("You can verify the IP Address by going to the Help Menu, Visit the "
                                   "Internet Site, IP Address Check\r\n\r\nHOST IP ADDRESS:\r\n"))
        << chatLog.Text();
    // A successful host connection calls exactly ShowPlayerName and then ClearBoard, and shows no
    // message box.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ShowPlayerName", "ClearBoard"}));
}

// NetMode is set to 99 before each way of leaving so the test can see that both Cancel and the
// close box put it back to 0 and restore the local seats once each.
TEST_F(ConnectDialogTest, CancelAndTheCloseBoxRestoreTheLocalSeatsAndABadNameIsRefused) {
    {
        auto w = Open();
        // The bar in "a|b" is refused with one box, and the kept name stays Alice.
        Type(w->txtPlayerName, "a|b");
        QTest::mouseClick(w->cmdConnect, Qt::LeftButton);
        EXPECT_EQ(log.Starting({"MsgBox"}).size(), 1u);
        EXPECT_EQ(s.PlayerName, "Alice");
        QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
        EXPECT_EQ(manual.Keywords, std::vector<std::string>{"Connect"});
        s.NetMode = 99;
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        EXPECT_EQ(s.NetMode, 0);
        EXPECT_FALSE(w->isVisible());
    }
    {
        auto w = Open();
        s.NetMode = 99;
        w->close();
        EXPECT_EQ(s.NetMode, 0);
    }
    EXPECT_EQ(log.Starting({"RestoreLocal"}).size(), 2u);
}

// A name pasted with control characters in it is refused as the welcome window refuses it: it
// never goes out in the hello's "NM" nor as the sender of a chat line.
TEST_F(ConnectDialogTest, APastedNameIsCheckedAsTheWelcomeWindowChecksIt) {
    // Tab, bell and escape characters are refused. Spaces are trimmed, and a long name is cut to
    // 20 characters: "Bartholomew Fitzgera" is 11 + 1 + 8.
    const std::vector<std::pair<QString, std::string>> cases{
        {"Bo\tb", ""},
        {"Bob\a", ""},
        {"\x1b[31mBob", ""},
        {"  Bob  ", "Bob"},
        {"Bartholomew Fitzgerald III", "Bartholomew Fitzgera"},
    };
    for (const auto& [pasted, taken] : cases) {
        SCOPED_TRACE(pasted.toStdString());
        log.Clear();
        s.NetMode = 0;
        s.PlayerName = "Alice";
        auto w = Open();
        // Selecting all and pasting with Ctrl+V puts the whole text into the field at once,
        // control characters included, as a user's paste would.
        w->txtPlayerName->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(w->txtPlayerName, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(w->cmdConnect, Qt::LeftButton);
        if (taken.empty()) {
            EXPECT_EQ(Titles(), std::vector<std::string>{"Non-standard name character\" -> 1"});
            EXPECT_EQ(s.PlayerName, "Alice");
            EXPECT_EQ(s.NetMode, 0);
            EXPECT_TRUE(w->isVisible());
        } else {
            EXPECT_TRUE(Titles().empty()) << log.Dump();
            EXPECT_EQ(s.PlayerName, taken);
            EXPECT_EQ(s.NetMode, 99);
        }
    }
}

// The settings file may be edited by hand or damaged: what is not a role, an address or a port
// leaves the dialog's own choice.
TEST_F(ConnectDialogTest, KeptChoicesThatCannotBeReadAreLeftOut) {
    // A kept connection reads back unchanged. The three keys are then overwritten in the same
    // section, each with something unreadable: a role that does not exist, a 65-character address,
    // and a port above 65535.
    KeepConnection(InternetChoices{true, "10.0.0.7", 5000});
    InternetChoices kept;
    LoadKeptConnection(kept);
    EXPECT_TRUE(kept.Remote);
    EXPECT_EQ(kept.HostIP, "10.0.0.7");
    EXPECT_EQ(kept.NetPort, 5000);

    const std::vector<std::pair<QString, QString>> damage{
        {"Play As", "Spectator"}, {"Host Address", QString(65, u'1')}, {"Port", "70000"}};
    for (const auto& [key, value] : damage) SaveSetting("ZarleNET", "Internet", key, value);
    InternetChoices damaged;
    LoadKeptConnection(damaged);
    // Each unreadable key leaves the default of a fresh InternetChoices: not remote, no address,
    // port 41001.
    EXPECT_FALSE(damaged.Remote);
    EXPECT_EQ(damaged.HostIP, "");
    EXPECT_EQ(damaged.NetPort, 41001);
}

} // namespace
} // namespace zarle
