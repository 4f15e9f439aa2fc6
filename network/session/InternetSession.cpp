// Starting, joining and ending a network game, and the socket events.

#include "network/session/InternetSession.h"

#include "engine/NetCodes.h"
#include "network/protocol/LineFramer.h"
#include "network/protocol/Messages.h"
#include "opponents/PersonalityPacks.h"

#include "base/text/VbText.h"
#include "platform/net/Winsock.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace zarle {

namespace {
// A wait tells whom it waits for after this long, or after half its limit when that is shorter.
constexpr int NoticeMs = 3000;
} // namespace

InternetSession::InternetSession(SessionPorts ports, std::unique_ptr<SocketLinks> links)
    : s_(ports.State), net_(ports.Exchange), p_(ports), chat_(&ports.Chat),
      sockets_(SocketEvents{[this](int i, const std::string& line) { OnLine(i, line); },
                            [this](int i) { OnLost(i); }, [this](int i) { OnTooLong(i); },
                            [this](qintptr r) { OnRequest(r); },
                            [this](int i, int n, const std::string& d) { OnError(i, n, d); }, nullptr},
               std::move(links)),
      waits_(PeerWaitHooks{[this] { return ExchangeLimitMs(); },
                           [this](const SocketSet& silent) { Silent(silent); },
                           [this](const SocketSet& owed) { ShowStillWaiting(owed); },
                           [this](const PeerWait& wait, bool shown) { ShowWaitMarks(wait, shown); }}),
      transfer_(TransferPorts{s_, net_, p_.Board, p_.Box, p_.Sound, p_.Game},
                TransferLink{[this] {
                                 const InputHold exchange(p_.Waiter, true);
                                 const auto layout = SendLayout({});
                                 return layout && SitIn(*layout) == WaitEnd::Done;
                             },
                             [this](std::string_view line) { Broadcast(line, 0); },
                             [this](std::string_view text) { return SystemChatLine(text); },
                             [this](const PeerWait& wait, std::function<void()> then) {
                                 AwaitPeersThen(wait, std::move(then));
                             }}) {
    ownVersion_ = OwnVersionText(8, 2, 0);
    for (int i = 1; i < MaxSockets; ++i) {
        table_.Handshake[i].Watch([this, i] { return sockets_.UnreadMs(i); },
                                  [this, i] {
                                      if (s_.IsHost != 0 && table_.Players[i].State != 0 && !table_.Seated(i))
                                          DropJoiner(i);
                                  });
    }
    waits_.SetNoticeMs(std::min(NoticeMs, limits_.ExchangeMs / 2));
}

InternetSession::~InternetSession() = default;

void InternetSession::SetLimits(SessionLimits limits) {
    limits_ = limits;
    sockets_.SetSliceMs(limits.SliceMs);
    waits_.SetNoticeMs(std::min(NoticeMs, limits.ExchangeMs / 2));
}

void InternetSession::Label(int index, std::string_view text) {
    p_.Board.SetCaption({Ctl::Label9, index}, text);
}

void InternetSession::Status(std::string_view text) {
    p_.Board.SetCaption({Ctl::StatusMsg, 0}, text);
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, true);
}

void InternetSession::Box(std::string_view text, int style, std::string_view title) {
    p_.Box.MsgBox(text, style, title);
}

// One pass of the event loop that sleeps until something happens: a socket, a timer, the user.
void InternetSession::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Both sides while the connection is being made: network pacing, no game yet, no Deal button.
void InternetSession::PrepareConnection(int isHost) {
    s_.IsHost = static_cast<int16_t>(isHost);
    s_.NetMode = 99;
    s_.SavedMoveDelay = s_.MoveDelay;
    s_.MoveDelay = 0.1f;
    phase_ = Phase::Connecting;
    chatAllowance_[0].Reset(limits_.ChatBurst, limits_.ChatPerSecond, ChatAllowance::Clock::now());
    s_.GameStarted = false;
    s_.PeekOn = false;
    p_.Board.SetVisible({Ctl::Command2, 0}, false);
    Label(CommentLine, "");
}

bool InternetSession::BeginHost(int port) {
    PrepareConnection(1);
    net_.PeerVersion.clear();
    table_.MaxSocket = 0;
    const int error = sockets_.Listen(port);
    if (error != 0) {
        Box("Here's the problem:" + Crlf + "Error " + Str(error) + Crlf + "The port cannot be opened.",
            MbInformation, "ZarleNET");
        if (error == Winsock::ErrAddressInUse)
            Box("If you have changed the Port number, that Port number is already in use by another "
                "application.",
                MbInformation, "ZarleNET");
        NetCleanUp();
        s_.IsHost = 0;
        return false;
    }
    Label(StatusLine, "");
    Label(CommentLine, "");
    Status("Give your IP address to the player(s)" + Crlf + "waiting to connect to your game.");
    for (int seat = 2; seat <= MaxPlayers; ++seat) s_.Seat(seat).Name.clear();
    p_.Game.RulesRefresh();
    Label(PromptLine, "WAITING for Opponent");
    return true;
}

bool InternetSession::BeginJoin(const std::string& hostAddress, int port) {
    PrepareConnection(0);
    if (sockets_.Connect(hostAddress, port) != 0) {
        Box("We're sorry, that number is not in service at this time." + Crlf +
                "Please check your number and dial again.",
            MbExclamation, "ZarleNET");
        s_.IsHost = 9;
        NetCleanUp();
        return false;
    }
    Status("Waiting for Host confirmation..." + Crlf);
    p_.Game.RulesRefresh();
    Label(PromptLine, "WAITING for Opponent");
    return true;
}

void InternetSession::BeginPlayLater() {
    if (phase_ != Phase::Connecting) return;
    waits_.Defer([this] {
        if (phase_ == Phase::Connecting && s_.NetMode != 0) BeginPlay();
    });
}

void InternetSession::BeginPlay() {
    if (p_.Game.UndoLogOpen()) {
        p_.Game.OpenUndoLog(false);
        undoLogSuspended_ = true;
    }
    phase_ = Phase::Playing;
    Label(PromptLine, " ");
    // An older peer plays its first game at once; the host's New starts the others. The remote
    // deals its hands too, or its board would stay empty while the host's is dealt.
    if (!MultiplayerPeer(net_.PeerVersion)) p_.Game.DealFirstGame();
}

void InternetSession::Leave() {
    if (s_.NetMode == 0) return;
    const int goodbyeSocket = s_.IsHost != 0 ? 1 : 0;
    phase_ = Phase::Leaving;
    waits_.EndAll(WaitEnd::Aborted);
    turn_.Stop();
    if (s_.IsHost != 0 ? PlayerCount() > 0 : sockets_.State(0) == Winsock::StateConnected) {
        ++net_.ChatSeqOut;
        const std::string quit = QuitChatLine(net_.ChatSeqOut, s_.PlayerName);
        if (s_.IsHost != 0) {
            NetBroadcast(quit, 0);
            NetBroadcast(GoodbyeTag, 0);
        } else {
            NetSend(quit, goodbyeSocket);
            NetSend(GoodbyeTag, goodbyeSocket);
        }
        p_.Waiter.Wait(0.5f);
    }
    if (s_.PTurn != 0) AskSaveEndedGame();
    NetCleanUp();
    s_.IsHost = 0;
}

void InternetSession::ShutDown() {
    if (s_.NetMode == 0) return;
    ++net_.ChatSeqOut;
    const std::string line = ShutDownChatLine(net_.ChatSeqOut);
    phase_ = Phase::Leaving;
    waits_.EndAll(WaitEnd::Aborted);
    turn_.Stop();
    if (s_.IsHost != 0) {
        NetBroadcast(line, 0);
        p_.Waiter.Wait(0.02f);
        NetBroadcast(GoodbyeTag, 0);
    } else {
        NetSend(line, 1);
        p_.Waiter.Wait(0.02f);
        NetSend(GoodbyeTag, 1);
    }
    p_.Waiter.Wait(0.5f);
    s_.StopWait = true;
    NetCleanUp();
}

void InternetSession::NetCleanUp() {
    sockets_.CloseAll();
    table_.Clear();
    lastSocket_ = -1;
    closingReason_ = {};
    turn_.Stop();
    turn_.OwnTurnEnding = false;
    dealAsked_ = NetNone;
    strayOks_ = 0;
    net_.LastCmd = {};
    net_.RecoverText.clear();
    net_.FirstTurnSeat = 0;
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
    p_.Board.SetVisible({Ctl::imgIcon, 0}, false);
    if (s_.SavedMoveDelay > 0) s_.MoveDelay = s_.SavedMoveDelay;
    s_.SavedMoveDelay = 0;
    s_.NetMode = 0;
    // Every wait on the peers ends with the network game, its marks too.
    waits_.EndAll(WaitEnd::Aborted);
    chat_->SessionEnded();
    s_.GameStarted = false;
    // The personalities' chat sounds copied for the network game go; the local opponents bring
    // their own back.
    if (!s_.AppPath.empty()) RemoveAllPackSounds(s_.AppPath);
    p_.Game.RestoreLocalOpponents();
    net_.OutMsg.clear();
    net_.PeerVersion.clear();
    for (int i = 0; i <= 2; ++i) Label(i, "");
    p_.Board.SetCaption({Ctl::LabelPeek, 0}, "");
    p_.Board.SetVisible({Ctl::LabelPeek, 0}, false);
    s_.PeekOn = false;
    s_.NetGames = s_.NetWins = s_.NetMargin = 0;
    p_.Board.SetVisible({Ctl::Command2, 0}, false);
    s_.HandSortOn = false;
    if (undoLogSuspended_) {
        undoLogSuspended_ = false;
        p_.Game.OpenUndoLog(true);
    }
    phase_ = Phase::Off;
    p_.Game.RulesRefresh();
    s_.DealerName = "Zarle";
    s_.PTurn = 0;
    s_.TurnCounter = 0;
    p_.Board.EnablePic(Pics::Picture7, false, 1, SlotCount);
    Label(CommentLine, "Select NEW from the Game Menu to start a new game.");
}

// One question at a time: a second remote leaving while the player is asked ends the same game.
void InternetSession::AskSaveEndedGame() {
    if (s_.PTurn == 0 || saveAsked_) return;
    saveAsked_ = true;
    if (p_.Box.MsgBox("This game has ended. Would you like to save this game?", MbYesNo, "Save Game") ==
        AnswerYes) {
        s_.SaveFromNet = true;
        p_.Game.SaveGame();
    }
    p_.Game.ClearBoard();
    saveAsked_ = false;
}

// --- Socket events ---

void InternetSession::OnLine(int index, const std::string& line) {
    if (s_.NetMode == 0 || phase_ == Phase::Leaving) return;
    const bool chat = line.starts_with("SY") || line.starts_with("PK");
    // A joiner takes part once it has named itself; until then only its handshake counts.
    if (s_.IsHost != 0 && !table_.Seated(index) && chat) return;
    if (chat) {
        if (!ChatAllowed(index)) return;
        if (line.starts_with("PK")) net_.OpponentPeeking = ReadWireFlag(std::string_view(line).substr(2));
        // A line that says why the peer closes the connection stays with its goodbye.
        closingReason_[static_cast<size_t>(index)] = ClosingReason(line);
        chat_->ChatLine(line, index);
        return;
    }
    if (s_.IsHost == 0 || table_.Seated(index)) waits_.Heard();
    const WireLine w = ParseWireLine(line, s_.IsHost == 0);
    if (w.Code != NetGoodbye) closingReason_[static_cast<size_t>(index)].clear();
    GetMessage(index, w);
}

bool InternetSession::ChatAllowed(int index) {
    switch (chatAllowance_[index].Next(ChatAllowance::Clock::now())) {
    case ChatAllowance::Verdict::Take: return true;
    case ChatAllowance::Verdict::Drop: return false;
    case ChatAllowance::Verdict::DropAndTell: break;
    }
    const std::string name = s_.IsHost != 0 ? table_.Players[index].Name : s_.DealerName;
    chat_->SystemLine(name + " sent too many chat lines: the rest of them are not shown.");
    return false;
}

void InternetSession::OnLost(int index) {
    if (s_.NetMode == 0) return;
    if (phase_ == Phase::Leaving) {
        sockets_.Close(index);
        return;
    }
    if (s_.IsHost != 0 && (index == 0 || table_.Players[index].State == 0)) {
        sockets_.Close(index);
        return;
    }
    if (s_.IsHost != 0 && !table_.Seated(index)) {
        DropJoiner(index);
        return;
    }
    net_.NetState = NetGoodbye;
    WireLine lost;
    lost.Code = NetGoodbye;
    GetMessage(index, lost);
}

void InternetSession::OnTooLong(int index) {
    if (s_.NetMode == 0 || phase_ == Phase::Leaving) return;
    if (s_.IsHost != 0 && (index == 0 || table_.Players[index].State == 0)) return;
    if (s_.IsHost != 0 && !table_.Seated(index)) {
        DropJoiner(index);
        return;
    }
    ProtocolError(index, "a line longer than " + std::to_string(MaxLineLength / 1024) + " KiB");
}

void InternetSession::OnError(int index, int number, const std::string& description) {
    const std::string detail = "Error " + Str(number) + Crlf + description;
    if (number == Winsock::ErrConnectionRefused) {
        const std::string text =
            s_.IsHost != 0 ? "If you are acting as the HOST, your Firewall may be blocking the game." + Crlf +
                                 "Change your Firewall settings to allow ZarleNET to act as a server." + Crlf
                           : "The HOST is not listening!" + Crlf +
                                 "HOST must obtain IP ADDRESS first and have started their Connection." +
                                 Crlf + "Check that you have the correct IP ADDRESS from the HOST." + Crlf;
        Box(text, MbCritical, "ZarleNET");
        Box("Restart ZarleNET to connect correctly." + Crlf + detail, MbInformation, "ZarleNET");
        NetCleanUp();
        s_.IsHost = 9;
        return;
    }
    if (number == Winsock::ErrAddressInUse) {
        Box("Resetting the Local Port!" + Crlf + detail + Crlf +
                "(No problem, just do the ZarleNET connection again.)",
            MbCritical, "ZarleNET");
    } else {
        Box("Here's the problem:" + Crlf + detail, MbInformation, "ZarleNET");
        if (number == Winsock::ErrConnectionReset)
            Box("That means somebody got bumped off line." + Crlf +
                    "And ZARLE had absolutely nothing to do with it!",
                MbCritical, "ZarleNET");
    }
    // A joiner's broken connection on the host is a player leaving, not the end of the game.
    if (s_.IsHost != 0 && index > 0 && s_.NetMode != 0) {
        OnLost(index);
        return;
    }
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
    waits_.EndAll(WaitEnd::Aborted);
    turn_.Stop();
    if (s_.PTurn != 0 && !saveAsked_ &&
        p_.Box.MsgBox("Do you want to save this game?", MbYesNo, "Save Game") == AnswerYes) {
        s_.SaveFromNet = true;
        p_.Game.SaveGame();
    }
    if (s_.IsHost != 9) NetCleanUp();
}

void InternetSession::OnRequest(qintptr request) {
    if (s_.IsHost == 0 || s_.NetMode == 0) return;
    // Connections count from their accept on, before their hello is answered: joiners that knock
    // at the same moment each get an element of their own.
    const int joined = PlayerCount();
    int element = 0;
    if (table_.MaxSocket < MaxSockets - 1 && table_.MaxSocket <= joined) {
        element = ++table_.MaxSocket;
    } else {
        for (int i = 1; i <= table_.MaxSocket && element == 0; ++i)
            if (table_.Players[i].State == 0) element = i;
    }
    // Every element is taken: the request is turned away before a word is said.
    if (element == 0)
        return TellRefusal(RefusalText(RefusalReason(MaxSockets - 1)), MbInformation,
                           "Connection Request Denied", false);
    if (sockets_.Accept(element, request) != 0) return;
    table_.Players[element] = NetPlayerRec{"", element, 7, 0, JoinPhase::HelloSent};
    chatAllowance_[element].Reset(limits_.ChatBurst, limits_.ChatPerSecond, ChatAllowance::Clock::now());
    // A network game that ends takes nobody in; anyone else is told why it cannot join once it
    // has answered the hello, so that a connection that never says a word is never shown.
    if (phase_ == Phase::Leaving) {
        RefuseJoiner(element, RefusalReason(element), false);
        return;
    }
    SendHello(element);
}

// The refusal is logged, and shown in a box that holds nothing up; while it is open, further
// refusals are only logged: a flood never stacks boxes. Nor does a network game that is ending,
// whose own box says why.
void InternetSession::TellRefusal(const std::string& text, int style, std::string_view title, bool box) {
    std::string logged = text;
    for (size_t at; (at = logged.find(Crlf)) != std::string::npos;) logged.replace(at, Crlf.size(), " ");
    chat_->SystemLine(std::string(title) + ": " + logged);
    if (!box || table_.RefusalShown || phase_ == Phase::Leaving) return;
    table_.RefusalShown = true;
    p_.Box.Notice(text, style, title, [this] { table_.RefusalShown = false; });
}

} // namespace zarle
