// The host's side of the dispatcher, for the players at its table (a joiner's handshake is the
// lobby's): the remotes' answers, their moves, and a remote leaving.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"

#include "base/text/VbText.h"

namespace zarle {

bool InternetSession::HostSwitch(int index, const WireLine& w) {
    switch (w.Code) {
    case NetGoodbye: HostLost(index, closingReason_[static_cast<size_t>(index)]); return true;
    case NetNewGame:
    case NetGameState:
    case NetLayout:
        // The remote has taken up what the host began last: its lines are of the new game now.
        lobby_.TookUp(index, w.Code);
        waits_.Take(index, w.Code);
        if (w.Code != NetLayout) return true;
        // The next "LO" of this remote is no repeat.
        net_.LastCmd[index] = NetNone;
        return false;
    case NetDeck:
    case NetFirstTurn: waits_.Take(index, w.Code); return true;
    case NetPlay:
    case NetStep:
    case NetTurnOver: Answer(index, w); return true;
    default: return true;
    }
}

// A seated remote has left (why: "" when it quit). The others are told the game has ended before
// the host's player is asked anything; with nobody left the network game ends here too.
void InternetSession::HostLost(int index, const std::string& why) {
    const std::string name = lobby_.Player(index).Name;
    const bool last = lobby_.Leaves(index);
    net_.LastCmd[index] = NetEndGame;
    const std::string text = why.empty() ? name + " quit the game." : why;
    if (last) {
        phase_ = Phase::Leaving;
        GameOver(EndGameTag);
        lobby_.TurnAwayJoiners();
    } else {
        s_.NetMode = static_cast<int16_t>(lobby_.Joined(JoinPhase::HelloAnswered));
        NetBroadcast(EndGameTag, index);
    }
    Label(StatusLine, text);
    chat_->SystemLine(text);
    if (s_.PTurn == 0) boxes_.Tell(text, MbCritical, "ZarleNET");
    // The game in play is kept for the question, which clears the board once answered.
    const auto ended = EndedGame();
    if (!ended && !saveAsked_) p_.Game.ClearBoard();
    AskSaveEndedGame(ended);
    p_.Game.NameCaptions();
    if (!last) return;
    NetCleanUp();
    s_.IsHost = 0;
    if (!why.empty()) Label(StatusLine, text);
}

WaitEnd InternetSession::SendNewTable() {
    lobby_.AssignSeats();
    const InputHold exchange(p_.Waiter, true);
    const auto id = lobby_.SendLayout({});
    lobby_.ShowGameInfo();
    return id ? SitIn(*id) : WaitEnd::Aborted;
}

} // namespace zarle
