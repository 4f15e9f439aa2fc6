// This side's plays sent to the peers, each with their answers: a play and the step after it, or
// the last play of a turn and its end; and the host passing a remote seat's lines on.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"

namespace zarle {

namespace {
const char* const WaitText = " W A I T ";
} // namespace

// The play's answers, and nothing more once the game in play has ended meanwhile: a new game or an
// end that came with the last answer ends the play's exchange too.
bool InternetSession::PlayAnswered(const std::string& line, NetCode answer) {
    // A peer's move that came before this side's own was made out of turn: taken as this move's
    // answers it would break the exchange.
    if (!turn_.OwnTurnEnding() && !turn_.Active() && turn_.HoldsLines()) {
        ProtocolError(turn_.FirstLineSocket(), MoveOutOfTurn);
        return false;
    }
    const int game = gamesOver_;
    return AwaitPeers({line, answer}) == WaitEnd::Done && game == gamesOver_;
}

// The move's mark stays up through both of its exchanges, and comes down however they end.
InternetSession::MoveMark::MoveMark(InternetSession& session) : session_(session) {
    session_.Prompt(WaitText);
}

InternetSession::MoveMark::~MoveMark() {
    session_.Prompt("");
    session_.whomShown_ = false;
}

bool InternetSession::Move_Transmit() {
    if (s_.NetMode == 0) return false;
    const MoveMark mark(*this);
    return PlayAnswered(PlayLine(s_.LastFrom, s_.LastTo), NetPlay) &&
           PlayAnswered(std::string(StepTag), NetStep);
}

void InternetSession::Move_Transmit_Done() {
    if (s_.NetMode == 0) return;
    const MoveMark mark(*this);
    if (!PlayAnswered(PlayLine(s_.LastFrom, s_.LastTo), NetPlay)) return;
    // From the turn's end on, the next mover may move before this side hands it the turn.
    turn_.SetOwnTurnEnding(true);
    if (!PlayAnswered(std::string(TurnOverTag), NetTurnOver)) turn_.SetOwnTurnEnding(false);
}

void InternetSession::Relay(const std::string& line, NetCode answer, int mover, std::function<void()> then) {
    if (s_.IsHost == 0 || s_.NumPlayers < 3) return then();
    const SocketSet others = lobby_.SeatedRemotes(mover);
    // The line goes out first, as every line a wait awaits the answers of: they are read only
    // once the wait is open. A remote found gone as it goes out ends the game, and the move with it.
    const int game = gamesOver_;
    Broadcast(line, mover);
    if (game == gamesOver_ && s_.NetMode != 0) waits_.Open({line, answer}, others, std::move(then));
}

} // namespace zarle
