#pragma once
// The turn of a seat that a person plays elsewhere, as this side plays it out. The mover's lines
// wait here in the order they came and are taken one at a time, each once the one before has been
// answered and shown on the board. A move is checked against the rules, passed on to the other
// remotes by the host, whose answers are awaited without holding anything, answered, and replayed
// on the seat's piles; the mover's program then owes its step or the end of its turn, which is one
// of the session's waits. A line the turn does not expect where it stands ends the mover's
// connection as a protocol error.

#include "network/protocol/MoveCheck.h"
#include "network/protocol/WireLine.h"
#include "network/session/SessionGamePort.h"

#include "engine/BoardPort.h"
#include "engine/GameState.h"
#include "engine/NetCodes.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace zarle {

// The protocol error of a move from a player whose turn it is not.
inline constexpr std::string_view MoveOutOfTurn = "a move from a player whose turn it is not";

// What the turn asks of the session.
struct RemoteSeatLink {
    // A line to a peer's connection.
    std::function<void(int index, std::string_view line)> Send;
    // The host passes the mover's line on to the other remotes; `then` runs once each has answered
    // it, and not at all when the wait broke off. Elsewhere `then` runs at once.
    std::function<void(const std::string& line, NetCode answer, int mover, std::function<void()> then)> Relay;
    // The mover's program owes `answer`: a wait of the session with its limit and its marks, until
    // MoverAnswered ends it.
    std::function<int(int mover, NetCode answer)> AwaitMover;
    std::function<void(int wait)> MoverAnswered;
    std::function<void(int index, std::string_view what)> ProtocolError;
    // The connection that plays the host's seat netSeat + 1 (on the host).
    std::function<int(int netSeat)> SocketOfSeat;
};

class RemoteSeatTurn {
  public:
    RemoteSeatTurn(GameState& state, BoardPort& board, SessionGamePort& game, RemoteSeatLink link)
        : s_(state), board_(board), game_(game), link_(std::move(link)) {}

    // The seat on turn begins, and those after it as their turns come.
    void Begin();
    // The turns stop: the game ended, or the network game did.
    void Stop();
    bool Active() const { return awaits_ != Next::Nothing; }
    // There is something to take now: the next seat to begin, or a line, with nothing under way.
    bool Ready() const;
    // Takes what is there, one line at a time, until the turn waits for a peer.
    void TakeLines();

    // A move or step of the seat on turn, kept for its turn; on a remote the host relays every
    // mover's lines, so they come from the host's connection.
    void Keep(int index, const WireLine& w);
    // The line comes from the mover whose program owes it: it is the turn's, whatever it is.
    bool OwedBy(int index) const { return moverWait_ != 0 && index == mover_; }
    bool HoldsLines() const { return !lines_.empty(); }
    int FirstLineSocket() const { return lines_.empty() ? -1 : lines_.front().Socket; }
    // On a remote: the host's "OK" waiting first in line, taken as the decision on a stalemate.
    bool TakeWaitingTurnOver();

    // This side's own turn is ending: the next mover may move before this side hands it the turn.
    bool OwnTurnEnding() const { return ownTurnEnding_; }
    void SetOwnTurnEnding(bool ending) { ownTurnEnding_ = ending; }

  private:
    // What the turn awaits next: the seat on turn to begin, the mover's next card (its player's),
    // or its program's step after a play, or the end of its turn after a discard or the card that
    // won.
    enum class Next { Nothing, Seat, Move, Step, TurnOver, Win };
    struct Line {
        int Socket = 0;
        WireLine Wire;
    };

    bool StillOn(int generation) const { return generation == generation_ && Active() && s_.NetMode != 0; }
    void BeginSeat();
    void Take(const Line& line);
    void TakeMove(const WireLine& w);
    // The host passes the mover's line on; `then` goes on in turn once the others have answered.
    void Relay(const std::string& line, NetCode answer, std::function<void()> then);
    void Answered(const RemoteMove& move);
    void TakeStep();
    void TakeTurnOver(bool won);
    // The mover's program owes `answer` from now on.
    void AwaitMover(NetCode answer);
    void EndMoverWait();

    // The seat's piles: the bookkeeping of its cards as the moves replay them.
    // Replays one card of the seat onto a center; false when its side pile is empty now.
    bool PlayRemoteCard(int src);
    void DiscardRemoteCard(int src, int slot);
    // The seat's hand refilled from the stock; false when a stalemate stopped the game.
    bool RefillRemoteHand();
    void WinningCard();

    GameState& s_;
    BoardPort& board_;
    SessionGamePort& game_;
    RemoteSeatLink link_;
    Next awaits_ = Next::Nothing;
    // On the host the mover's connection; on a remote the host, which relays every mover's lines.
    int mover_ = 0;
    std::deque<Line> lines_;
    // A line is being taken, or its answers are being awaited: the lines that arrive meanwhile wait.
    bool busy_ = false;
    bool relaying_ = false;
    // What goes on once the other remotes have answered the mover's line.
    std::function<void()> resume_;
    // The mover's program owes a line: the session's wait for it (0: none).
    int moverWait_ = 0;
    // Counts the times the turns stopped or began anew: a line taken under an older count is over.
    int generation_ = 0;
    bool ownTurnEnding_ = false;
};

} // namespace zarle
