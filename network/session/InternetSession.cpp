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

// Every part is handed lambdas that call back into this session, so socket events, waits, lobby
// requests and seat moves all end in the session's own handlers and state.
InternetSession::InternetSession(SessionPorts ports, std::unique_ptr<SocketLinks> links)
    : s_(ports.State), net_(ports.Exchange), p_(ports), chat_(&ports.Chat),
      sockets_(SocketEvents{[this](int i, const std::string& line) { OnLine(i, line); },
                            [this](int i) { OnLost(i); }, [this](int i) { OnTooLong(i); },
                            [this](qintptr r) {
                                // A connection request reaches the lobby only on a host with a
                                // network game on; on a joiner or with no game it is ignored.
                                if (s_.IsHost != 0 && s_.NetMode != 0) lobby_.Request(r);
                            },
                            [this](int i, int n, const std::string& d) { OnError(i, n, d); }, nullptr},
               std::move(links)),
      waits_(PeerWaitHooks{[this] { return ExchangeLimitMs(); },
                           [this](const SocketSet& silent) { Silent(silent); },
                           [this](const SocketSet& owed) { ShowStillWaiting(owed); },
                           [this](const PeerWait& wait, bool shown) { ShowWaitMarks(wait, shown); }}),
      boxes_(ports.Box),
      lobby_(LobbyPorts{s_, net_, p_.Board, p_.Sound, p_.Game, boxes_},
             LobbyLink{
                 .Send = [this](int i, std::string_view line) { sockets_.Send(i, std::string(line) + "\n"); },
                 .Accept =
                     [this](int i, qintptr request) {
                         // Each accepted connection starts with a fresh chat allowance, so a
                         // joiner that takes a freed element does not inherit the previous
                         // connection's spent burst.
                         chatAllowance_[static_cast<size_t>(i)].Reset(
                             limits_.ChatBurst, limits_.ChatPerSecond, ChatAllowance::Clock::now());
                         return sockets_.Accept(i, request);
                     },
                 .Close = [this](int i) { sockets_.Close(i); },
                 .SocketState = [this](int i) { return sockets_.State(i); },
                 .UnreadMs = [this](int i) { return sockets_.UnreadMs(i); },
                 .Await =
                     [this](const PeerWait& wait, const SocketSet& owed, std::function<void()> then) {
                         return waits_.Open(wait, owed, std::move(then));
                     },
                 .Dispatch =
                     [this](int i, const WireLine& w) {
                         // A parked answer replayed by the lobby counts as a line under way, just
                         // like one from OnLine, so that LineDealtWith sees a balanced lineDepth_.
                         ++lineDepth_;
                         GetMessage(i, w);
                         LineDealtWith();
                     },
                 .BeginPlayLater = [this] { BeginPlayLater(); },
                 .GameOver = [this](std::string_view tag) { GameOver(tag); },
                 .Broadcast = [this](std::string_view msg, int except) { Broadcast(msg, except); },
                 .Ending = [this] { return phase_ == Phase::Leaving; },
                 .SystemLine = [this](std::string_view text) { chat_->SystemLine(text); }}),
      turn_(s_, p_.Board, p_.Game,
            RemoteSeatLink{
                .Send = [this](int i, std::string_view line) { NetSend(line, i); },
                .Relay = [this](const std::string& line, NetCode answer, int mover,
                                std::function<void()> then) { Relay(line, answer, mover, std::move(then)); },
                .AwaitMover =
                    [this](int mover, NetCode answer) {
                        // The wait for a mover owes only the mover's own socket and carries no
                        // question text, only the code it waits for.
                        SocketSet owed{};
                        owed[static_cast<size_t>(mover)] = true;
                        return waits_.Open({"", answer}, owed);
                    },
                .MoverAnswered = [this](int wait) { waits_.Close(wait); },
                .ProtocolError = [this](int i, std::string_view what) { ProtocolError(i, what); },
                .SocketOfSeat = [this](int netSeat) { return lobby_.SocketOfSeat(netSeat); }}),
      transfer_(TransferPorts{s_, net_, p_.Board, p_.Box, p_.Sound, p_.Game},
                TransferLink{[this] {
                                 // Input is held while the layout goes out. The exchange succeeds
                                 // only when SendLayout opened a wait and SitIn saw every seated
                                 // remote answer it (WaitEnd::Done).
                                 const InputHold exchange(p_.Waiter, true);
                                 const auto layout = lobby_.SendLayout({});
                                 return layout && SitIn(*layout) == WaitEnd::Done;
                             },
                             [this](std::string_view line) { Broadcast(line, 0); },
                             [this](std::string_view text) { return SystemChatLine(text); },
                             [this](const PeerWait& wait, std::function<void()> then) {
                                 AwaitPeersThen(wait, std::move(then));
                             }}) {
    ownVersion_ = OwnVersionText(8, 2, 0);
    // The lobby gets the same version text this session built for itself.
    lobby_.SetOwnVersion(ownVersion_);
    // A host that accepts the connection and never says hello is given up.
    hostHello_.Watch([this] { return sockets_.UnreadMs(0); },
                     [this] {
                         // The timer is ignored on a host, on a joiner already past its connecting
                         // phase, and once the network game is off.
                         if (s_.IsHost != 0 || phase_ != Phase::Connecting || s_.NetMode == 0) return;
                         // Seconds are rounded up: a HandshakeMs of 15500 gives (15500 + 999) /
                         // 1000 = 16.
                         const std::string why = "The host has not answered for " +
                                                 std::to_string((limits_.HandshakeMs + 999) / 1000) +
                                                 " seconds.";
                         LeaveHost("The network game has ended: " + why, why);
                     });
    // Notices come after 3000 ms or half the exchange limit, whichever is shorter: an ExchangeMs
    // of 4000 gives 2000. SetLimits works the same value out again.
    waits_.SetNoticeMs(std::min(NoticeMs, limits_.ExchangeMs / 2));
}

InternetSession::~InternetSession() = default;

void InternetSession::SetLimits(SessionLimits limits) {
    // The new limits are passed on to the parts that keep their own copy. The host-hello watch
    // reads limits_.HandshakeMs only when BeginJoin starts it, so a change counts from the next
    // join.
    limits_ = limits;
    sockets_.SetSliceMs(limits.SliceMs);
    lobby_.SetHandshakeMs(limits.HandshakeMs);
    waits_.SetNoticeMs(std::min(NoticeMs, limits.ExchangeMs / 2));
}

void InternetSession::Label(int index, std::string_view text) {
    p_.Board.SetCaption({Ctl::Label9, index}, text);
}

void InternetSession::Status(std::string_view text) {
    p_.Board.SetCaption({Ctl::StatusMsg, 0}, text);
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, true);
}

// One pass of the event loop that sleeps until something happens: a socket, a timer, the user.
void InternetSession::ProcessEvents() {
    // With WaitForMoreEvents the call blocks until at least one event is there, so a loop around
    // it does not spin.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Both sides while the connection is being made: network pacing, no game yet, no Deal button.
void InternetSession::PrepareConnection(int isHost) {
    s_.IsHost = static_cast<int16_t>(isHost);
    s_.NetMode = NetModeConnecting;
    // The player's move delay is saved before the network pace replaces it; NetCleanUp puts it
    // back only when the saved value is above zero.
    s_.SavedMoveDelay = s_.MoveDelay;
    s_.MoveDelay = 0.1f;
    phase_ = Phase::Connecting;
    gameHere_ = false;
    hostSaidHello_ = false;
    hostName_.clear();
    // Element 0's chat allowance is reset here for each new connection; the joiners' allowances
    // are reset when the lobby accepts them.
    chatAllowance_[0].Reset(limits_.ChatBurst, limits_.ChatPerSecond, ChatAllowance::Clock::now());
    s_.GameStarted = false;
    s_.PeekOn = false;
    p_.Board.SetVisible({Ctl::Command2, 0}, false);
    Label(CommentLine, "");
}

bool InternetSession::BeginHost(int port) {
    PrepareConnection(1);
    net_.PeerVersion.clear();
    // The lobby is emptied before listening, so no connection or seat from an earlier network game
    // is left in the table.
    lobby_.Clear();
    const int error = sockets_.Listen(port);
    if (error != 0) {
        std::vector<SessionBoxes::Notice> told{
            {"Here's the problem:" + Crlf + "Error " + Str(error) + Crlf + "The port cannot be opened.",
             MbInformation, "ZarleNET"}};
        // An address already in use gets a second box, shown after the first one.
        if (error == Winsock::ErrAddressInUse)
            told.push_back(
                {"If you have changed the Port number, that Port number is already in use by another "
                 "application.",
                 MbInformation, "ZarleNET"});
        boxes_.TellInTurn(std::move(told));
        NetCleanUp();
        // NetCleanUp leaves IsHost alone, so it is zeroed afterwards.
        s_.IsHost = 0;
        return false;
    }
    Label(StatusLine, "");
    Label(CommentLine, "");
    Status("Give your IP address to the player(s)" + Crlf + "waiting to connect to your game.");
    // The remote seats lose their old names, so the refreshed rules show none until joiners name
    // themselves.
    for (int seat = 2; seat <= MaxPlayers; ++seat) s_.Seat(seat).Name.clear();
    p_.Game.RulesRefresh();
    Label(PromptLine, "WAITING for Opponent");
    return true;
}

bool InternetSession::BeginJoin(const std::string& hostAddress, int port) {
    PrepareConnection(0);
    if (sockets_.Connect(hostAddress, port) != 0) {
        boxes_.Tell("We're sorry, that number is not in service at this time." + Crlf +
                        "Please check your number and dial again.",
                    MbExclamation, "ZarleNET");
        // A failed connect leaves IsHost at 9, the same value OnError leaves after a refused
        // connection; OnError later skips its cleanup for it.
        s_.IsHost = 9;
        NetCleanUp();
        return false;
    }
    // The watch on the host's hello starts only once the connect call has succeeded.
    hostHello_.Start(limits_.HandshakeMs);
    Status("Waiting for Host confirmation..." + Crlf);
    p_.Game.RulesRefresh();
    Label(PromptLine, "WAITING for Opponent");
    return true;
}

void InternetSession::BeginPlayLater() {
    if (phase_ != Phase::Connecting) return;
    // The deferred start checks the phase and NetMode again when it runs, because the network game
    // may have ended, or play begun, in between.
    waits_.Defer([this] {
        if (phase_ == Phase::Connecting && s_.NetMode != 0) BeginPlay();
    });
    PlayOutSoon();
}

void InternetSession::BeginPlay() {
    if (p_.Game.UndoLogOpen()) {
        // The undo log is closed for network play; undoLogSuspended_ makes NetCleanUp reopen it,
        // and only when it was open before.
        p_.Game.OpenUndoLog(false);
        undoLogSuspended_ = true;
    }
    phase_ = Phase::Playing;
    Label(PromptLine, " ");
    // An older peer plays its first game at once; the host's New starts the others. The remote
    // deals its hands too, or its board would stay empty while the host's is dealt.
    if (!MultiplayerPeer(net_.PeerVersion)) {
        // gameHere_ marks that a network game was dealt on this board, so NetCleanUp does not
        // bring back the local game over it.
        gameHere_ = true;
        p_.Game.DealFirstGame();
    }
}

void InternetSession::Leave() {
    if (s_.NetMode == 0) return;
    // Only the joiner's path uses this value, where element 0 is the connection to the host.
    const int goodbyeSocket = s_.IsHost != 0 ? 1 : 0;
    phase_ = Phase::Leaving;
    waits_.EndAll(WaitEnd::Aborted);
    turn_.Stop();
    // The quit lines go out only when someone can hear them: on a host, at least one connection;
    // on a joiner, a connected socket to the host.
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
        // The half-second wait comes before NetCleanUp closes every socket.
        p_.Waiter.Wait(0.5f);
    }
    AskSaveEndedGame();
    NetCleanUp();
    // IsHost is zeroed after the cleanup, because NetCleanUp does not touch it.
    s_.IsHost = 0;
}

void InternetSession::ShutDown() {
    if (s_.NetMode == 0) return;
    ++net_.ChatSeqOut;
    const std::string line = ShutDownChatLine(net_.ChatSeqOut);
    // The Leaving phase makes OnLine drop every line that arrives from now on, while the goodbyes
    // go out and the waits end.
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
    // Sockets are closed first, so no socket event reaches the lobby or the waits while the rest
    // is reset.
    sockets_.CloseAll();
    lobby_.Clear();
    hostHello_.Stop();
    lastSocket_ = -1;
    closingReason_ = {};
    turn_.Stop();
    turn_.SetOwnTurnEnding(false);
    dealAsked_ = NetNone;
    strayOks_ = 0;
    net_.LastCmd = {};
    net_.RecoverText.clear();
    net_.FirstTurnSeat = 0;
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
    p_.Board.SetVisible({Ctl::imgIcon, 0}, false);
    // The move delay comes back only when PrepareConnection saved one; the saved value is then
    // zeroed so a second cleanup changes nothing.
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
    // The tallies of the network session start again from zero for the next one.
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
    // Nothing of the network game reached this board: the game that was on it comes back.
    if (!std::exchange(gameHere_, true)) p_.Game.TakeBackLocalGame();
}

// One question at a time: a second remote leaving while the player is asked ends the same game.
std::shared_ptr<const GameState> InternetSession::EndedGame() {
    // There is no game to keep when no turn was played (PTurn 0), or when a question is already
    // open. saveAsked_ is cleared only by the answer's callback.
    if (s_.PTurn == 0 || saveAsked_) return nullptr;
    saveAsked_ = true;
    p_.Game.StoreSeatAtPlay();
    // The copy is taken now and shared with the question's callback, so NetCleanUp resetting PTurn
    // and the board later does not change what gets saved.
    return std::make_shared<const GameState>(s_);
}

// The game is kept as it ended, so that the answer saves that game whatever the board holds by
// then; the board is cleared once the player has answered, unless another game has begun.
void InternetSession::AskSaveEndedGame(std::shared_ptr<const GameState> ended, std::string question) {
    if (!ended) return;
    // gamesOver_ is taken now, so the answer clears the board only if no game ended since. It also
    // needs the network game still on, or no turn started: after a new local game has begun, the
    // board is left as it is.
    const int game = gamesOver_;
    boxes_.Ask(std::move(question), MbYesNo, "Save Game", [this, ended, game](int answer) {
        saveAsked_ = false;
        if (answer == AnswerYes) p_.Game.SaveGame(*ended);
        const bool stillThatGame = game == gamesOver_ && (s_.NetMode != 0 || s_.PTurn == 0);
        if (stillThatGame) p_.Game.ClearBoard();
    });
}

// --- Socket events ---

void InternetSession::OnLine(int index, const std::string& line) {
    // Lines are dropped once the network game is off or this side is leaving.
    if (s_.NetMode == 0 || phase_ == Phase::Leaving) return;
    ++lineDepth_;
    // Chat and peek lines skip waits_.Heard, so they never answer a wait on a peer.
    if (line.starts_with("SY") || line.starts_with("PK")) {
        ChatFamilyLine(index, line);
    } else {
        waits_.Heard(index);
        const WireLine w = ParseWireLine(line, s_.IsHost == 0);
        // Any line but a goodbye clears the stored closing reason, so a reason only survives when
        // its goodbye follows it directly.
        if (w.Code != NetGoodbye) closingReason_[static_cast<size_t>(index)].clear();
        GetMessage(index, w);
    }
    LineDealtWith();
}

void InternetSession::ChatFamilyLine(int index, const std::string& line) {
    // A joiner takes part once it has named itself; until then only its handshake counts.
    if (s_.IsHost != 0 && !lobby_.Seated(index)) return;
    // The allowance is charged before the busy line is recognised, so a flooded allowance drops a
    // refusal too.
    if (!ChatAllowed(index)) return;
    // A host that turns this side away says so with its busy line, and goodbye: one box tells it.
    const bool refused = s_.IsHost == 0 && phase_ == Phase::Connecting && IsBusyLine(line);
    if (refused) {
        // The refusal is stored as element 0's closing reason, so the host's goodbye that follows
        // tells it in one box.
        closingReason_[0] = std::string(RefusedJoin);
        chat_->ChatLine(line, index);
        return;
    }
    if (line.starts_with("PK")) net_.OpponentPeeking = ReadWireFlag(std::string_view(line).substr(2));
    // A line that says why the peer closes the connection stays with its goodbye.
    closingReason_[static_cast<size_t>(index)] = ClosingReason(line);
    chat_->ChatLine(line, index);
}

bool InternetSession::ChatAllowed(int index) {
    // Take shows the line and Drop discards it without a word; DropAndTell discards it and logs a
    // notice in the system line.
    switch (chatAllowance_[index].Next(ChatAllowance::Clock::now())) {
    case ChatAllowance::Verdict::Take: return true;
    case ChatAllowance::Verdict::Drop: return false;
    case ChatAllowance::Verdict::DropAndTell: break;
    }
    chat_->SystemLine(PeerName(index) + " sent too many chat lines: the rest of them are not shown.");
    return false;
}

std::string InternetSession::PeerName(int index) const {
    // A host names its joiners from the lobby's table; a joiner only ever hears from the host,
    // whose name it may not know yet.
    if (s_.IsHost != 0) return lobby_.Player(index).Name;
    return hostName_.empty() ? "the host" : hostName_;
}

void InternetSession::OnLost(int index) {
    if (s_.NetMode == 0) return;
    // While leaving, and on the host for element 0 or a record that is already free, the socket is
    // only closed.
    if (phase_ == Phase::Leaving || (s_.IsHost != 0 && (index == 0 || lobby_.Player(index).State == 0))) {
        sockets_.Close(index);
        return;
    }
    // A joiner lost before it sat down is dropped by the lobby without a word to the seated
    // players.
    if (s_.IsHost != 0 && !lobby_.Seated(index)) {
        lobby_.JoinerGone(index);
        return;
    }
    // Without a goodbye the connection was lost: the players are told so.
    std::string& why = closingReason_[static_cast<size_t>(index)];
    // A reason that a closing chat line left stays; only a silent loss gets the generic text.
    if (why.empty()) why = "The connection to " + PeerName(index) + " was lost.";
    net_.NetState = NetGoodbye;
    // The loss is turned into a goodbye line and handled through GetMessage, inside the same
    // lineDepth_ bracket as a real line.
    WireLine lost;
    lost.Code = NetGoodbye;
    ++lineDepth_;
    GetMessage(index, lost);
    LineDealtWith();
}

void InternetSession::OnTooLong(int index) {
    if (s_.NetMode == 0 || phase_ == Phase::Leaving ||
        (s_.IsHost != 0 && (index == 0 || lobby_.Player(index).State == 0))) {
        sockets_.Close(index);
        return;
    }
    if (s_.IsHost != 0 && !lobby_.Seated(index)) {
        lobby_.JoinerGone(index);
        return;
    }
    ++lineDepth_;
    // Integer division: a limit of 65536 bytes reads as 64 KiB, and any remainder below 1024 is
    // dropped from the text.
    ProtocolError(index, "a line longer than " + std::to_string(MaxLineLength / 1024) + " KiB");
    LineDealtWith();
}

void InternetSession::OnError(int index, int number, const std::string& description) {
    const std::string detail = "Error " + Str(number) + Crlf + description;
    std::vector<SessionBoxes::Notice> told;
    // A refused connection shows two boxes in turn and cleans up at once, without asking whether
    // to save, since no game was played over it.
    if (number == Winsock::ErrConnectionRefused) {
        const std::string text =
            s_.IsHost != 0 ? "If you are acting as the HOST, your Firewall may be blocking the game." + Crlf +
                                 "Change your Firewall settings to allow ZarleNET to act as a server." + Crlf
                           : "The HOST is not listening!" + Crlf +
                                 "HOST must obtain IP ADDRESS first and have started their Connection." +
                                 Crlf + "Check that you have the correct IP ADDRESS from the HOST." + Crlf;
        boxes_.TellInTurn(
            {{text, MbCritical, "ZarleNET"},
             {"Restart ZarleNET to connect correctly." + Crlf + detail, MbInformation, "ZarleNET"}});
        NetCleanUp();
        s_.IsHost = 9;
        return;
    }
    if (number == Winsock::ErrAddressInUse) {
        told.push_back({"Resetting the Local Port!" + Crlf + detail + Crlf +
                            "(No problem, just do the ZarleNET connection again.)",
                        MbCritical, "ZarleNET"});
    } else {
        told.push_back({"Here's the problem:" + Crlf + detail, MbInformation, "ZarleNET"});
        if (number == Winsock::ErrConnectionReset)
            told.push_back({"That means somebody got bumped off line." + Crlf +
                                "And ZARLE had absolutely nothing to do with it!",
                            MbCritical, "ZarleNET"});
    }
    // A joiner's broken connection on the host is a player leaving, not the end of the game.
    if (s_.IsHost != 0 && index > 0 && s_.NetMode != 0) {
        boxes_.TellInTurn(std::move(told));
        OnLost(index);
        return;
    }
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
    waits_.EndAll(WaitEnd::Aborted);
    turn_.Stop();
    // The game is kept as it stands for the question, which comes once the boxes have been read.
    boxes_.TellInTurn(std::move(told), [this, ended = EndedGame()] {
        AskSaveEndedGame(ended, "Do you want to save this game?");
    });
    // The cleanup is skipped when IsHost is 9, the value left by the failed-join paths, which have
    // already cleaned up.
    if (s_.IsHost != 9) NetCleanUp();
}

} // namespace zarle
