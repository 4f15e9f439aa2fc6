// The chat window on every common screen, as a host opens it with F11 and the connect dialog's
// keys under a window manager: at each table size and both display sizes, after the remote's deal,
// and on the remote's own board after its deal, it covers none of the player's own piles, the
// centers, the message lines, the Deal button or the board's title bar; where no side of the board
// has room for it, it comes smaller or stands over what the player need not see. Once the player
// has put it somewhere, a new table and a smaller display leave it there.

#include "tests/network/waits/NetTable.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "network/windows/frmChat.h"
#include "network/windows/frmPlayers.h"
#include "platform/forms/WindowFrame.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zarle::test {
namespace {

std::string Text(const QRect& r) {
    std::ostringstream text;
    text << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return text.str();
}

class ChatOnScreens : public NetTableTest {
  protected:
    FrmZarle& Form() { return static_cast<FrmZarle&>(Window->Surface()); }

    frmChat* Chat() { return Window->Window().findChild<frmChat*>(); }

    // What the player must see, on the screen, where the board has put it: the title bar, the
    // player's own piles and frames (dealt or not), the hold box, the centers, the message lines,
    // the network line and the Deal button (shown or not).
    std::vector<std::pair<std::string, QRect>> PlayersOwn() {
        std::vector<std::pair<std::string, QRect>> own;
        const QRect frame = WindowFrame(Window->Window());
        const QRect inside(Window->Window().mapToGlobal(QPoint(0, 0)), Window->Window().size());
        own.emplace_back("the title bar", QRect(frame.topLeft(), QPoint(frame.right(), inside.top() - 1)));
        struct Family {
            Ctl Family;
            int First, Last;
            bool EvenHidden; // laid out for play, though hidden now
        };
        const Family families[] = {{Ctl::Picture7, 1, 10, true}, {Ctl::Stack, 1, 25, true},
                                   {Ctl::Label3, 0, 0, true},    {Ctl::PicCenter, 0, 4, false},
                                   {Ctl::Label9, 0, 4, true},    {Ctl::StatusMsg, 0, 0, true},
                                   {Ctl::Command2, 0, 0, true}};
        for (const Family& f : families)
            for (int i = f.First; i <= f.Last; ++i) {
                const QWidget* w = Form().ControlWidget({f.Family, i});
                if (!w || (!w->isVisible() && !f.EvenHidden)) continue;
                own.emplace_back(std::string(ControlName(f.Family)) + "(" + std::to_string(i) + ")",
                                 QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
            }
        return own;
    }

    // The chat window as the window manager shows it: on the screen, no smaller than it can be,
    // clear of all the player must see.
    void ExpectClear(const std::string& when) {
        SCOPED_TRACE(when + ", the board at " + Text(WindowFrame(Window->Window())));
        frmChat* chat = Chat();
        ASSERT_TRUE(chat && chat->isVisible()) << "no chat window";
        const QRect shown = Settled(*chat);
        EXPECT_TRUE(chat->screen()->availableGeometry().contains(shown))
            << "the chat at " << Text(shown) << " leaves the screen";
        EXPECT_GE(shown.width(), chat->minimumSizeHint().width());
        EXPECT_GE(shown.height(), chat->minimumSizeHint().height());
        for (const auto& [name, place] : PlayersOwn())
            EXPECT_FALSE(shown.intersects(place))
                << "the chat at " << Text(shown) << " covers " << name << " at " << Text(place);
    }

    // F11, then Host and Connect by the connect dialog's keys; `whileHosting` runs once the chat
    // shows, inside the host's wait for its players, and brings them.
    void HostByKeys(const std::function<void()>& whileHosting) {
        QTimer hosting;
        QObject::connect(&hosting, &QTimer::timeout, [&] {
            if (Game->IsHost != 1 || !Chat() || !Chat()->isVisible()) return;
            hosting.stop();
            whileHosting();
        });
        hosting.start(20);
        const ModalWatch<frmPlayers> connect([this](frmPlayers&) {
            XKeys({"alt+h", "alt+p", "ctrl+a"}, 50);
            XType(QString::number(Port));
            XKeys({"Return"});
        });
        XKeys({"F11"});
        const auto seated = [&] {
            return std::ranges::any_of(ann.Lines,
                                       [](const std::string& line) { return line.starts_with("LO"); });
        };
        ASSERT_TRUE(testing::RunUntil([&] { return connect.Ran() && seated(); }, 60000))
            << "hosting did not begin with Ann at the table: " << LinesFrom(ann);
    }

    // Ann joins the table of two and answers as a remote's program does; her player deals at
    // once.
    void AnnJoins() {
        ann.OnLine = [this](const std::string& line) {
            const std::string tag = line.substr(0, 2);
            if (tag == "IP") ann.Send("IP ^ 8. 2. 0\n");
            if (tag == "NM") ann.Send("NM Ann\n");
            if (tag == "LO" || tag == "DK" || tag == "TR" || tag == "GS") ann.Send(tag + "\n");
        };
        ann.ConnectTo(Port);
    }

    void XMakeDisplayLarger() {
        const PopupWatch larger("Make Display Larger");
        XChooseMenuEntry(Form(), Window->Commands().Strip(), OptionsMenu, DisplaySizeEntry);
        EXPECT_TRUE(larger.Ran()) << "no display size menu";
    }

    static int FreePort() {
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        return probe.serverPort();
    }

    const int Port = FreePort();
    testing::ScriptedPeer ann;
};

// The board where it first opens, or dragged by its title bar until its frame stands at `BoardAt`.
struct ScreenCase {
    const char* Screen;
    QPoint BoardAt{-1, -1};
};

class ChatOnEveryScreen : public ChatOnScreens, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ChatOnEveryScreen, ClearOfThePlayersOwnAtEveryTableAndAfterTheDeal) {
    StartOnRealWaits();
    if (GetParam().BoardAt.x() >= 0) {
        const QRect moved = XDragFrameTo(Window->Window(), GetParam().BoardAt);
        ASSERT_LE((moved.topLeft() - GetParam().BoardAt).manhattanLength(), 4)
            << "the board did not go to " << GetParam().BoardAt.x() << "," << GetParam().BoardAt.y();
    }
    // Every table at both display sizes while the host waits for its players: the chat is placed
    // anew for each.
    HostByKeys([&] {
        ExpectClear("2 players as hosting begins");
        for (const int players : {3, 4}) {
            SetTableByKey(players);
            ExpectClear(std::to_string(players) + " players");
        }
        MakeDisplaySmaller();
        ExpectClear("4 players, the display smaller");
        for (const int players : {3, 2}) {
            SetTableByKey(players);
            ExpectClear(std::to_string(players) + " players, the display smaller");
        }
        XMakeDisplayLarger();
        ExpectClear("2 players, the display larger again");
        AnnJoins();
    });
    if (HasFatalFailure()) return;
    XKeys({"F2"});
    ASSERT_TRUE(testing::RunUntil(
        [&] {
            return Form().ControlWidget({Ctl::Picture7, 6})->isVisible();
        },
        20000))
        << "the host's hand was not dealt: " << LinesFrom(ann);
    testing::Settle();
    ExpectClear("after the deal");
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatOnEveryScreen,
                         ::testing::Values(ScreenCase{"1024x768"}, ScreenCase{"1366x768"},
                                           ScreenCase{"1280x1024"}, ScreenCase{"1280x1024", {101, 220}},
                                           ScreenCase{"1920x1080"}, ScreenCase{"2560x1440"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string("Screen") + info.param.Screen +
                                    (info.param.BoardAt.x() >= 0 ? "BoardMoved" : "");
                         });

// The other role on a laptop's screen: the program joins Hal's table and deals on its DEAL button.
TEST_F(ChatOnScreens, ClearOfTheRemotesOwnAfterItsDealOnAScreen1366x768) {
    StartOnRealWaits();
    testing::ScriptedPeer hal;
    JoinAndDealAcesAndTwos(hal, [](const std::string&) {});
    if (HasFatalFailure()) return;
    ExpectClear("the remote's board after its deal");
}

// At Ann's table, on a laptop's screen, the chat's size button makes it smaller and larger again:
// the chat stays the board's to place, clear of the player's own at a larger table.
TEST_F(ChatOnScreens, ResizedByItsButtonItIsPlacedAgainOnAScreen1366x768) {
    StartOnRealWaits();
    HostByKeys([&] { AnnJoins(); });
    if (HasFatalFailure()) return;
    frmChat& chat = *Chat();
    Settled(chat);
    for (int press = 0; press < 2; ++press) {
        XClick(*chat.cmdSize);
        Settled(chat);
    }
    SetTableByKey(3);
    ExpectClear("3 players after the size button");
}

// At Ann's table, on a laptop's screen, the player drags the chat to the screen's top right
// corner; a larger table and a smaller display leave it there.
TEST_F(ChatOnScreens, StaysWhereThePlayerPutItOnAScreen1366x768) {
    StartOnRealWaits();
    HostByKeys([&] { AnnJoins(); });
    if (HasFatalFailure()) return;
    frmChat& chat = *Chat();
    const QRect opened = Settled(chat);
    const QPoint title = chat.Label1->mapToGlobal(QPoint(8, chat.Label1->height() / 2));
    const QRect screen = chat.screen()->availableGeometry();
    XDrag(title, title + QPoint(screen.right() - opened.right() - 40, screen.top() - opened.top()));
    const QRect put = Settled(chat);
    ASSERT_NE(put.topLeft(), opened.topLeft()) << "the drag did not move the chat";
    SetTableByKey(3);
    EXPECT_EQ(Settled(chat), put) << "a table of three moved the chat";
    MakeDisplaySmaller();
    EXPECT_EQ(Settled(chat), put) << "a smaller display moved the chat";
}

} // namespace
} // namespace zarle::test
