/*
 * Fixture helpers for the network-wait tests: they start the program with real waits, host or join
 * scripted peers, set the table size, deal rigged hands, answer the save window, read saved slots
 * and report what a peer received. StartOnRealWaits must run first, because every other helper
 * reads the Game and Window it creates. Hosting and joining both go through Connect, which answers
 * the players dialog from a timer before pressing F11. HostFor, HostAnn and JoinAndDealAcesAndTwos
 * add the peer's scripted answers on top of that. Results are left in shared fixture state such as
 * hostPort_, AtSave and AnnFirst.
 */
#include "tests/network/waits/NetTable.h"

#include "tests/support/board/DialogFixture.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "base/records/RecordFile.h"
#include "board/FrmZarle.h"
#include "engine/DeckMessage.h"
#include "network/windows/frmMultiNET.h"
#include "network/windows/frmPlayers.h"
#include "persistence/dialogs/frmSave.h"
#include "platform/controls/Label.h"

#include <QApplication>
#include <QRadioButton>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zarle::test {

// The virtual screen with its window manager, once for the whole test program.
[[maybe_unused]] static const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PlayerStepsEnvironment);

void NetTableTest::SetUp() {
    ZARLE_NEED_PLAYER_SCREEN();
    ProgramFolderTest::SetUp();
}

void NetTableTest::StartOnRealWaits(int exchangeMs) {
    // The old window is destroyed before the Game and Profile it was built on are replaced.
    Window.reset();
    Game = std::make_unique<GameState>();
    Profile = std::make_unique<ProfileState>();
    Game->AppPath = Root().string();
    // When OwnBoxes is set, the window gets no box service, so the test's Box sees no message
    // boxes.
    Window = std::make_unique<GameWindow>(*Game, *Profile, GameWindowServices{&Sound, nullptr, OwnBoxes ? nullptr : &Box});
    AnswerWelcomeWith("Pat");
    ASSERT_EQ(Window->Start({"", InstanceName()}), StartOutcome::Running);
    // An exchangeMs of zero or less keeps the session's own limits; a positive value, such as
    // ShortLimitMs, replaces only ExchangeMs.
    if (exchangeMs > 0) Window->Internet().Session().SetLimits(SessionLimits{.ExchangeMs = exchangeMs});
    FramedAndSettled(Window->Window());
    // The tip of the day comes up over the board; the player closes it.
    XCloseShownWindow("frmTip");
}

void NetTableTest::MakeDisplaySmaller() {
    XMakeDisplaySmaller(static_cast<FrmZarle&>(Window->Surface()), Window->Commands().Strip());
    EXPECT_EQ(Game->DisplaySize, 2);
}

void NetTableTest::SetTableByKey(int players) {
    const ModalWatch<frmMultiNET> setup([&](frmMultiNET& dialog) {
        // Option1 is indexed from two players upward: a table of three clicks Option1[1].
        XClick(*dialog.Option1[players - 2]);
        XClick(*dialog.cmdDone);
    });
    XKeys({"F10"});
    // Both conditions are needed: the dialog running is not enough until NumPlayers shows the new
    // table.
    ASSERT_TRUE(testing::RunUntil([&] { return setup.Ran() && Game->NumPlayers == players; }, 15000))
        << "the internet players setup did not make a table of " << players;
}

// The dialog is filled in and confirmed as soon as it shows.
void NetTableTest::Connect(bool host, int port) {
    // The timer is started before F11 because F11's handler shows the players dialog and waits
    // inside it. Only the event loop can fill it in, polling every 5 ms. The host picks Option1; a
    // joiner picks Option2 and also types the loopback address.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<frmPlayers*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            answer.stop();
            Click(host ? dialog->Option1 : dialog->Option2);
            if (!host) TypeInto(dialog->Text2, "127.0.0.1");
            TypeInto(dialog->Text3, QString::number(port));
            Click(dialog->cmdConnect);
            return;
        }
    });
    answer.start();
    XKeys({"F11"});
}

void NetTableTest::Join(int port) {
    Connect(false, port);
    // Seated: the host's table has come.
    ASSERT_TRUE(testing::RunUntil([&] { return Window->Internet().Session().Playing() || Game->NetMode == 0; }, 10000));
}

void NetTableTest::JoinSeated(testing::ScriptedPeer& host) {
    // The peer listens first and its handlers are set before the program connects, so the first
    // line it receives is already answered.
    const int port = host.Listen();
    SeatsTheProgram(host);
    Join(port);
    ASSERT_EQ(Game->NetMode, 1) << LinesFrom(host);
}

void NetTableTest::Host() {
    // The probe gets a free loopback port from the system and closes it again, so the program can
    // listen there; HostPort returns it.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    hostPort_ = probe.serverPort();
    probe.close();
    // Hosting waits for a joiner inside the key's handler: the key goes in from a timer.
    QTimer::singleShot(0, [this] { Connect(true, hostPort_); });
    ASSERT_TRUE(testing::RunUntil([&] { return Game->IsHost == 1; }));
}

void NetTableTest::HostFor(testing::ScriptedPeer& joiner) {
    // The joiner connects only once IsHost is 1, so it never connects before the program is
    // listening.
    QTimer joinWhenListening;
    QObject::connect(&joinWhenListening, &QTimer::timeout, [&] {
        if (Game->IsHost != 1) return;
        joinWhenListening.stop();
        joiner.ConnectTo(HostPort());
    });
    joinWhenListening.start(20);
    Host();
    // The joiner has taken the table.
    ASSERT_TRUE(testing::RunUntil([&] {
        // The table counts as taken only when the session plays and awaits no peer; NetMode 1
        // alone comes earlier.
        return Game->NetMode == 1 && Window->Internet().Session().Playing() &&
               !Window->Internet().Session().WaitingOnPeers();
    })) << LinesFrom(joiner);
}

void NetTableTest::JoinAndDealAcesAndTwos(testing::ScriptedPeer& host,
                                          std::function<void(const std::string&)> more,
                                          const std::string& layout, const std::string& firstTurn,
                                          bool programFirst) {
    const int port = host.Listen();
    // GS is answered with the rigged deck and DK with firstTurn, before more sees the same line.
    SeatsTheProgram(host, layout, [this, &host, firstTurn, more = std::move(more)](const std::string& line) {
        if (line == "GS") host.Send(AcesAndTwosDeck(*Game) + "\n");
        if (line == "DK") host.Send(firstTurn + "\n");
        more(line);
    });
    Join(port);
    // Seated: one peer per other seat.
    ASSERT_TRUE(Game->NetMode >= 1 && Game->NetMode < 99) << LinesFrom(host);

    // The host's GS makes the program show DEAL (Command2), which the player then clicks.
    host.Send("GS\n");
    ASSERT_TRUE(testing::RunUntil([&] { return Picture(Ctl::Command2, 0).isVisible(); }));
    XClick(Picture(Ctl::Command2, 0));
    // Hand slots 2 through 6 are the five cards a seat holds; all must be nonzero.
    const auto handDealt = [&] {
        return std::all_of(Game->PlayerCards.begin() + 2, Game->PlayerCards.begin() + 7,
                           [](CardRec c) { return c.Value != 0; });
    };
    // With the program first, its own turn with five cards marks the deal done; otherwise another
    // seat's turn plus a full hand does.
    ASSERT_TRUE(testing::RunUntil(
        [&] { return programFirst ? Game->PTurn == 1 && Game->HandCount == 5 : Game->PTurn >= 2 && handDealt(); },
        20000))
        << LinesFrom(host);
    testing::Settle();
}

void NetTableTest::DealUntil(const std::function<bool()>& dealt) {
    // Each of at most 12 deals with F2 ends when the case holds or the program's own turn comes
    // with five cards.
    for (int deal = 0; deal < 12 && !dealt(); ++deal) {
        testing::Settle();
        XKeys({"F2"});
        ASSERT_TRUE(testing::RunUntil([&] { return dealt() || (Game->PTurn == 1 && Game->HandCount == 5); }, 20000));
    }
    ASSERT_TRUE(dealt()) << "the deal the case needs never came";
}

void NetTableTest::HostAnn(testing::ScriptedPeer& ann, std::function<void(const std::string&)> more) {
    // GS is answered only when AnnDeals is set, prefixed by AnnOnNewGame. Each TR line resets
    // AnnFirst, which is true only for "TR  1".
    ann.OnLine = [this, &ann, more = std::move(more)](const std::string& line) {
        const std::string tag = line.substr(0, 2);
        if (tag == "IP") ann.Send("IP ^ 8. 2. 0\n");
        if (tag == "NM") ann.Send("NM Ann\n");
        if (tag == "LO" || tag == "DK" || tag == "TR") ann.Send(tag + "\n");
        if (tag == "GS" && AnnDeals) ann.Send(AnnOnNewGame + "GS\n");
        if (tag == "TR") AnnFirst = line == "TR  1";
        more(line);
    };
    HostFor(ann);
}

void NetTableTest::DealUntilAnnMoves() {
    DealUntil([&] { return AnnFirst && Game->PTurn == 2; });
    testing::Settle();
}

void NetTableTest::HostAnnOnTurn(testing::ScriptedPeer& ann) {
    HostAnn(ann);
    // A failed assertion inside HostFor returns only from that call, so the failure is checked
    // here before dealing.
    if (!::testing::Test::HasFatalFailure()) DealUntilAnnMoves();
}

void NetTableTest::OtherSeatOnTurn(testing::ScriptedPeer& peer, bool hosting) {
    if (hosting)
        HostAnnOnTurn(peer);
    else
        JoinAndDealAcesAndTwos(peer, [](const std::string&) {}, "LO  2  1", "TR  2", false);
}

void NetTableTest::DiscardByKeypad() {
    // The discard needs the program's own turn and a full hand of five.
    ASSERT_TRUE(testing::RunUntil([&] { return Game->PTurn == 1 && Game->HandCount == 5; }, 20000));
    testing::Settle();
    // The keys go to the board: the player clicks on it first.
    XClick(Window->Window(), QPoint(5, 200));
    XKeypadKeys({"KP_2", "Return", "KP_7"});
}

void NetTableTest::SaveWhenAsked(const QString& name) {
    // The timer is a member so it outlives this call. The game is copied into AtSave before
    // anything is typed, so AtSave shows the game at the moment the save window appeared.
    saveAnswer_.setInterval(20);
    QObject::connect(&saveAnswer_, &QTimer::timeout, [this, name] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* save = dynamic_cast<frmSave*>(w);
            if (!save || !save->isVisible()) continue;
            saveAnswer_.stop();
            AtSave = *Game;
            XClick(*save->Text1[1]);
            XType(name);
            XKeys({"Return"});
            return;
        }
    });
    saveAnswer_.start();
}

SavedGameRecord NetTableTest::SavedSlot(int slot) const {
    // Records of SavedGameRecord::Size are read from Data/backup.sav without opening it for
    // writing.
    RecordFile file(File("Data/backup.sav"), SavedGameRecord::Size, RecordFile::Access::ReadOnly);
    return ReadRecord<SavedGameRecord>(file, slot);
}

QWidget& NetTableTest::Picture(Ctl family, int index) {
    QWidget* w = static_cast<FrmZarle&>(Window->Surface()).ControlWidget({family, index});
    // A missing control records a failure but returns the main window, so callers still get a
    // widget to use.
    EXPECT_NE(w, nullptr);
    return w ? *w : Window->Window();
}

std::string NetTableTest::Caption(int line) {
    return static_cast<Label&>(Picture(Ctl::Label9, line)).Caption().toStdString();
}

std::string NetTableTest::LinesFrom(const testing::ScriptedPeer& peer, size_t from) {
    std::string all;
    // Each line is cut to 40 characters and followed by "|", as in "PC  2# 1|WT|".
    for (size_t i = from; i < peer.Lines.size(); ++i) all += peer.Lines[i].substr(0, 40) + "|";
    return all;
}

::testing::AssertionResult NetTableTest::Answered(testing::ScriptedPeer& peer, const std::string& lines,
                                                  const std::string& answer) {
    const size_t before = peer.Lines.size();
    peer.Send(lines + "\n");
    // Only the latest line counts: a matching answer followed by another line fails.
    if (testing::RunUntil([&] { return peer.Lines.size() > before && peer.Lines.back() == answer; }, AnswerMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << lines << " got no " << answer << " in " << AnswerMs << " ms; the peer got "
                                         << LinesFrom(peer, before);
}

std::string AcesAndTwosDeck(const GameState& remote) {
    GameState g = remote;
    // Before the swaps, each position i holds card id i, which swapIn relies on.
    for (int i = 1; i <= g.DeckSize; ++i) g.Deck.SetCard(i, CardOfId(i));
    // The stock's top is dealt first, a card to each seat per hand slot.
    const int top = g.DeckSize - g.NumPlayers * (g.SideSizeM1 + 1);
    // Card id goes to position, and the card found there goes to position id, the place card id
    // held before.
    const auto swapIn = [&](int position, int id) {
        const CardRec there = g.Deck.CardAt(position);
        g.Deck.SetCard(id, there);
        g.Deck.SetCard(position, CardOfId(id));
    };
    // The four positions from top downward get ids 1, 14, 2 and 15, the first cards dealt.
    swapIn(top, 1);
    swapIn(top - 1, 14);
    swapIn(top - 2, 2);
    swapIn(top - 3, 15);
    // The scripted host speaks this program's version.
    return DeckMessage(g, OwnVersionCode, g.DeckSize, true);
}

void SayHelloOnceConnected(testing::ScriptedPeer& host) {
    // The check repeats every 5 ms with no limit until the peer is connected, and the hello is
    // sent once.
    if (!host.Connected()) return Later(5, [&host] { SayHelloOnceConnected(host); });
    host.Send("IP ^ 8. 2. 0^ 1\n");
}

void SeatsTheProgram(testing::ScriptedPeer& host, const std::string& layout,
                     std::function<void(const std::string&)> more) {
    // The host answers the program's IP with its name and NM with the layout, then passes every
    // line to more.
    host.OnLine = [&host, layout, more = std::move(more)](const std::string& line) {
        if (line.starts_with("IP")) host.Send("NM Hal\n");
        if (line.starts_with("NM")) host.Send(layout + "\n");
        more(line);
    };
    SayHelloOnceConnected(host);
}

void Later(int delayMs, std::function<void()> act) {
    // The act runs from the event loop, so it happens only while something such as RunUntil or
    // Settle runs the loop.
    QTimer::singleShot(delayMs, std::move(act));
}

} // namespace zarle::test
