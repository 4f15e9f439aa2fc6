// Sending one line to one peer or to every remote, the one way to wait on the peers, what plays
// out once a line has been dealt with, and how a connection ends when a peer is silent or
// misbehaves.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"

#include "base/text/VbText.h"
#include "platform/net/Winsock.h"

#include <algorithm>

namespace zarle {

namespace {

// The host's lines after which the game in play is over for the remotes.
bool EndsGameInPlay(std::string_view msg) {
    return msg.starts_with(NewGameTag) || msg.starts_with(EndGameTag) || msg.starts_with(LayoutTag) ||
           msg.starts_with(GameStateTag);
}

} // namespace

void InternetSession::NetSend(std::string_view msg, int index) {
    if (index < 0) index = 1;
    if (s_.IsHost == 0) index = 0;
    const int state = sockets_.State(index);
    if (state == Winsock::StateClosing) {
        net_.NetState = NetGoodbye;
        if (!s_.StopWait) OnLost(index);
        return;
    }
    if (state == Winsock::StateClosed) return;
    sockets_.Send(index, std::string(msg) + "\n");
}

void InternetSession::NetBroadcast(std::string_view msg, int exceptIndex) {
    if (s_.IsHost != 0 && EndsGameInPlay(msg)) GameOver(msg.substr(0, 2));
    Broadcast(msg, exceptIndex);
}

void InternetSession::Broadcast(std::string_view msg, int exceptIndex) {
    const std::string text = std::string(msg) + "\n";
    for (int i = 1; i <= lobby_.MaxSocket(); ++i) {
        // A joiner takes part once it has named itself.
        if (i == exceptIndex || !lobby_.Seated(i)) continue;
        const int state = sockets_.State(i);
        if (state != Winsock::StateClosing && state != Winsock::StateClosed) {
            sockets_.Send(i, text);
        } else if (net_.NetState != NetGoodbye) {
            net_.NetState = NetGoodbye;
            OnLost(i);
            return;
        }
    }
}

void InternetSession::SendToPeers(const std::string& line) {
    if (s_.IsHost != 0)
        Broadcast(line, 0);
    else
        NetSend(line, 0);
}

bool InternetSession::PeerTakesSystemLines() const {
    return Val(net_.PeerVersion) >= 74;
}

std::string InternetSession::SystemChatLine(std::string_view text) {
    ++net_.ChatSeqOut;
    return ChatLine(net_.ChatSeqOut, (PeerTakesSystemLines() ? "$-" : "") + std::string(text));
}

void InternetSession::SendPeekNotice(std::string_view chatText, bool peekOn) {
    if (s_.NetMode == 0) return;
    SendToPeers(SystemChatLine(chatText));
    SendToPeers(PeekLine(peekOn));
}

// --- The waits ---

std::optional<int> InternetSession::OpenWait(const PeerWait& wait, std::function<void()> then) {
    if (s_.NetMode == 0 || s_.StopWait || phase_ == Phase::Leaving) return std::nullopt;
    const bool host = s_.IsHost != 0;
    if (host && EndsGameInPlay(wait.Send)) GameOver(std::string_view(wait.Send).substr(0, 2));
    SocketSet owed{};
    if (host) {
        owed = lobby_.SeatedRemotes();
    } else {
        // The host's request that the DEAL button answers is answered now.
        if (wait.Send.starts_with(NewGameTag) || wait.Send.starts_with(GameStateTag)) dealAsked_ = NetNone;
        owed[0] = !AlreadyCame(wait.Answer);
    }
    // The line goes out first: its answers can only be read once the wait is open, and the peers
    // have it the sooner. A connection found lost as it goes out ends the game: nothing is awaited.
    if (!wait.Send.empty()) {
        const int game = gamesOver_;
        SendToPeers(wait.Send);
        if (s_.NetMode == 0 || game != gamesOver_ || phase_ == Phase::Leaving) return std::nullopt;
    }
    return waits_.Open(wait, owed, std::move(then));
}

WaitEnd InternetSession::SitIn(int id) {
    ++nested_.All;
    if (lineDepth_ > 0) ++nested_.InLines;
    sitIn_.push_back(id);
    while (!waits_.End(id) && s_.NetMode != 0 && !s_.StopWait) {
        sockets_.HandOnFromNestedLoop();
        ProcessEvents();
    }
    std::erase(sitIn_, id);
    return waits_.Close(id);
}

WaitEnd InternetSession::AwaitPeers(const PeerWait& wait) {
    // A key or click made meanwhile would start a command in the middle of the exchange.
    const InputHold exchange(p_.Waiter, wait.Who == PeerWait::By::Program);
    const auto id = OpenWait(wait, {});
    return id ? SitIn(*id) : WaitEnd::Aborted;
}

bool InternetSession::ExchangeUnderWay() const {
    return std::ranges::any_of(sitIn_, [this](int id) { return !waits_.End(id); });
}

void InternetSession::AwaitPeersThen(const PeerWait& wait, std::function<void()> then) {
    OpenWait(wait, std::move(then));
    // What has already come (a deck before this side's DEAL) goes on at once.
    PlayOutSoon();
}

void InternetSession::PlayRemoteTurns() {
    if (s_.NetMode == 0 || s_.PTurn < 2 || s_.PTurn > s_.NumPlayers) return;
    turn_.Begin();
    PlayOutSoon();
}

void InternetSession::PlayOutSoon() {
    // Within a line's handling it plays out once the line has been dealt with.
    if (lineDepth_ > 0) {
        playOutDue_ = true;
        return;
    }
    PlayOut();
}

// A line has been dealt with: what it set going plays out now, before the next line is handed on.
void InternetSession::LineDealtWith() {
    if (--lineDepth_ == 0 && std::exchange(playOutDue_, false)) PlayOut();
}

void InternetSession::PlayOut() {
    if (!waits_.AnyDue() && !turn_.Ready()) return;
    const InputHold playing(p_.Waiter, true);
    do {
        waits_.RunDue();
        turn_.TakeLines();
    } while (waits_.AnyDue() || turn_.Ready());
}

bool InternetSession::AlreadyCame(int code) {
    switch (code) {
    case NetDeck: return !net_.RecoverText.empty();
    case NetFirstTurn: return net_.FirstTurnSeat != 0;
    case NetTurnOver:
        // The host's decision on a stalemate, sent before this side came to it.
        if (strayOks_ > 0) {
            --strayOks_;
            return true;
        }
        return turn_.TakeWaitingTurnOver();
    default: return false;
    }
}

void InternetSession::GameOver(std::string_view tag) {
    ++gamesOver_;
    // A network game dealt here takes the place of the local game of before.
    if (tag == NewGameTag || tag == GameStateTag) gameHere_ = true;
    waits_.EndAll(tag == EndGameTag ? WaitEnd::PeerLeft : WaitEnd::NewGame);
    turn_.Stop();
    turn_.SetOwnTurnEnding(false);
    if (s_.IsHost != 0) {
        lobby_.GameEnded(tag == NewGameTag     ? NetNewGame
                         : tag == LayoutTag    ? NetLayout
                         : tag == GameStateTag ? NetGameState
                                               : NetNone);
        return;
    }
    dealAsked_ = NetNone;
    strayOks_ = 0;
    net_.RecoverText.clear();
    net_.FirstTurnSeat = 0;
    // A whole game that arrived and was not taken up is gone too.
    transfer_.SetPending(false);
}

std::string InternetSession::TakeArrivedStock() {
    return std::exchange(net_.RecoverText, {});
}

int InternetSession::TakeFirstTurnSeat() {
    return std::exchange(net_.FirstTurnSeat, int16_t{0});
}

void InternetSession::ShowWaitMarks(const PeerWait& wait, bool shown) {
    if (!wait.Prompt.empty() || (!shown && whomShown_)) {
        Prompt(shown ? wait.Prompt : "");
        whomShown_ = false;
    }
    if (wait.Status.empty()) return;
    if (shown)
        Status(wait.Status);
    else
        p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
}

void InternetSession::ShowStillWaiting(const SocketSet& owed) {
    std::string names;
    for (int i = 0; i < MaxSockets; ++i) {
        if (!owed[static_cast<size_t>(i)]) continue;
        names += (names.empty() ? "" : ", ") + PeerName(i);
    }
    if (names.empty()) return;
    Prompt("WAITING for " + names);
    whomShown_ = true;
}

// The prompt line by the centers shows only while it has something to say.
void InternetSession::Prompt(const std::string& text) {
    if (text == p_.Board.CaptionOf({Ctl::Label9, PromptLine})) return;
    Label(PromptLine, text);
    p_.Board.SetVisible({Ctl::Label9, PromptLine}, !text.empty());
}

// --- Ends ---

int InternetSession::ExchangeLimitMs() const {
    // At a table of more than two the host answers a remote once the others have, and may itself
    // wait on a silent one for the whole limit before it drops that one: a remote waits twice as
    // long, so that only the silent one is dropped.
    return s_.IsHost == 0 && s_.NumPlayers > 2 ? 2 * limits_.ExchangeMs : limits_.ExchangeMs;
}

std::string InternetSession::SilenceText(const std::string& name) const {
    const int seconds = (ExchangeLimitMs() + 999) / 1000;
    return name + " has not answered for " + std::to_string(seconds) + " seconds.";
}

void InternetSession::Silent(const SocketSet& silent) {
    // The waits end as silent before the connections that close end them otherwise.
    waits_.EndAll(WaitEnd::Silent);
    if (s_.IsHost == 0) {
        const std::string why = SilenceText(PeerName(0));
        LeaveHost("The network game has ended: " + why, why);
        return;
    }
    for (int i = 1; i < MaxSockets; ++i) {
        if (!silent[static_cast<size_t>(i)] || !lobby_.Seated(i)) continue;
        const std::string name = lobby_.Player(i).Name;
        const std::string why = SilenceText(name);
        SayGoodbye(i, why);
        HostLost(i, "The connection to " + name + " was closed: " + why);
    }
}

void InternetSession::SayGoodbye(int index, const std::string& why) {
    if (sockets_.State(index) != Winsock::StateConnected) return;
    ++net_.ChatSeqOut;
    sockets_.Send(index, ClosingLine(net_.ChatSeqOut, PeerTakesSystemLines(), s_.PlayerName, why) + "\n");
    sockets_.Send(index, std::string(GoodbyeTag) + "\n");
}

void InternetSession::LeaveHost(const std::string& why, const std::string& told) {
    SayGoodbye(0, told);
    HostGone(why);
    Label(StatusLine, why);
}

void InternetSession::ConnectionLost() {
    ProtocolError(s_.IsHost != 0 ? s_.Level : 0, "a message that does not fit the game");
}

void InternetSession::ProtocolError(int index, std::string_view what) {
    if (s_.NetMode == 0) return;
    const std::string reason = "protocol error (" + std::string(what) + ").";
    // What the peer sent has not been applied here.
    if (s_.IsHost == 0) {
        LeaveHost("The network game has ended: " + reason, reason);
        return;
    }
    if (index < 1 || index >= MaxSockets || !lobby_.Seated(index)) return;
    const std::string name = lobby_.Player(index).Name;
    SayGoodbye(index, reason);
    HostLost(index, "The connection to " + name + " was closed: " + reason);
}

} // namespace zarle
