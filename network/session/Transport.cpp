// Sending one line to one peer or to every remote, and the waits for the peers' answers.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"

#include "platform/net/Winsock.h"

#include <array>
#include <utility>
#include <vector>

namespace zarle {

namespace {
// The code of the answer every remote sends to a broadcast line; NetNone for a line not answered.
int AnsweredCode(std::string_view msg) {
    constexpr std::array<std::pair<std::string_view, int>, 8> answered{{{NewGameTag, NetNewGame},
                                                                        {DeckTag, NetDeck},
                                                                        {FirstTurnTag, NetFirstTurn},
                                                                        {PlayTag, NetPlay},
                                                                        {StepTag, NetStep},
                                                                        {TurnOverTag, NetTurnOver},
                                                                        {GameStateTag, NetGameState},
                                                                        {LayoutTag, NetLayout}}};
    for (const auto& [tag, code] : answered)
        if (msg.starts_with(tag)) return code;
    return NetNone;
}
} // namespace

void InternetSession::NetSend(std::string_view msg, int index) {
    if (index < 0) index = 1;
    if (s_.IsHost == 0) index = 0;
    const int state = sockets_.State(index);
    if (state == Winsock::StateClosing) {
        net_.NetState = NetGoodbye;
        if (!s_.StopWait) OnLost(index);
        Label(PromptLine, "");
        return;
    }
    if (state == Winsock::StateClosed) return;
    sockets_.Send(index, std::string(msg) + "\n");
    if (s_.IsHost == 0 && msg == TurnOverTag) --unansweredOks_;
}

void InternetSession::NetBroadcast(std::string_view msg, int exceptIndex) {
    if (const int code = AnsweredCode(msg); code != NetNone) AskForAnswers(code, exceptIndex);
    const std::string text = std::string(msg) + "\n";
    for (int i = 1; i <= maxSocket_; ++i) {
        // A joiner takes part once it has named itself.
        if (i == exceptIndex || players_[i].Phase != JoinPhase::Seated) continue;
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

void InternetSession::NetWaitReply(int) {
    if (s_.IsHost != 0 && s_.NumPlayers > 2 && s_.PTurn == 1) {
        NetWaitAllPlayers();
        return;
    }
    if (s_.StopWait) return;
    if (s_.NetMode == 0) {
        net_.NetState = NetGoodbye;
        return;
    }
    if (net_.NetState == NetGoodbye || net_.NetState == NetEndGame) return;
    // A remote that finds the stalemate waits for the host's decision with its code set apart; a
    // decision read while this side still paused before it is handed over here.
    if (s_.IsHost == 0 && s_.StaleState == 1 && net_.NetState == NetStep && unansweredOks_ > 0) {
        net_.NetState = NetTurnOver;
        return;
    }
    PullOneLine();
}

// One pass of a wait: the next line that arrived, or a sleep until something happens. A wait that
// has taken lines for a whole slice lets the window's events run before the next one.
void InternetSession::PullOneLine() {
    sockets_.HoldLines();
    if (sockets_.LinesWaiting() && sockets_.SliceSpent()) LetEventsRun();
    if (sockets_.TakeOneLine()) return;
    // Lines that arrived count as heard even while they wait unread.
    if (exchange_.Spent()) {
        if (s_.IsHost == 0)
            HostSilent();
        else
            JoinersSilent();
        return;
    }
    ProcessEvents();
    sockets_.TakeOneLine();
}

void InternetSession::BeginPeerExchange() {
    // At a table of more than two the host answers a remote once the others have, and may itself
    // wait on a silent one for the whole limit before it drops that one: a remote waits twice as
    // long, so that only the silent one is dropped.
    const bool hostMayWaitOnAnother = s_.IsHost == 0 && s_.NumPlayers > 2;
    exchange_.Begin(hostMayWaitOnAnother ? 2 * limits_.ExchangeMs : limits_.ExchangeMs);
}

void InternetSession::EndPeerExchange() {
    exchange_.End();
}

std::string InternetSession::SilenceText(const std::string& name) const {
    const int seconds = (exchange_.LimitMs() + 999) / 1000;
    return name + " has not answered for " + std::to_string(seconds) + " seconds.";
}

void InternetSession::HostSilent() {
    LeaveHost("The network game has ended: " + SilenceText(s_.DealerName));
}

// The remotes asked in the running round that have not answered, or else the one on turn whose
// next step is awaited.
void InternetSession::JoinersSilent() {
    std::vector<int> silent;
    for (int i = 1; i <= maxSocket_; ++i)
        if (players_[i].Phase == JoinPhase::Seated && asked_[i]) silent.push_back(i);
    if (const int mover = s_.PTurn >= 2 ? SocketIndexOfSeat(s_.PTurn - 1) : 0; silent.empty() && mover != 0)
        silent.push_back(mover);
    if (silent.empty()) {
        // Nobody owes this wait an answer: it goes on.
        exchange_.Heard();
        return;
    }
    for (const int i : silent) {
        if (players_[i].Phase != JoinPhase::Seated) continue;
        const std::string name = players_[i].Name;
        if (sockets_.State(i) == Winsock::StateConnected) sockets_.Send(i, std::string(GoodbyeTag) + "\n");
        HostLost(i, "The connection to " + name + " was closed: " + SilenceText(name));
    }
}

void InternetSession::NetWaitAllPlayers() {
    PullOneLine();
    while (s_.NetMode != 0 && !s_.StopWait) {
        if (net_.AckCount == s_.NumPlayers) return;
        PullOneLine();
    }
    if (s_.NetMode == 0) net_.NetState = NetGoodbye;
}

void InternetSession::WaitForOpponent() {
    net_.ReplyFlag = false;
    while (!net_.ReplyFlag) {
        if (s_.NetMode == 0 || s_.StopWait) return;
        Label(PromptLine, "WAITING for Opponent");
        PullOneLine();
    }
    if (!s_.StopWait) Label(PromptLine, " ");
}

void InternetSession::LeaveHost(const std::string& why) {
    if (sockets_.State(0) == Winsock::StateConnected) sockets_.Send(0, std::string(GoodbyeTag) + "\n");
    HostGone(why);
    Label(StatusLine, why);
    net_.NetState = NetGoodbye;
}

void InternetSession::ConnectionLost() {
    ProtocolError(s_.IsHost != 0 ? s_.Level : 0, "a message that does not fit the game");
}

void InternetSession::ProtocolError(int index, std::string_view what) {
    if (s_.NetMode == 0) return;
    const std::string reason = "protocol error (" + std::string(what) + ")";
    // The peer is told the connection ends; what it sent has not been applied here.
    if (s_.IsHost != 0 && sockets_.State(index) == Winsock::StateConnected)
        sockets_.Send(index, std::string(GoodbyeTag) + "\n");
    if (s_.IsHost == 0) {
        LeaveHost("The network game has ended: " + reason + ".");
        return;
    }
    if (index < 1 || index >= MaxSockets || players_[index].Phase != JoinPhase::Seated) return;
    HostLost(index, "The connection to " + players_[index].Name + " was closed: " + reason + ".");
}

} // namespace zarle
