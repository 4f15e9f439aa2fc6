#pragma once
// The turn of a seat that a person plays elsewhere, as this side plays it out: the mover's lines
// wait here in the order they came and are taken one at a time, each once the one before has been
// answered and shown on the board.

#include "network/protocol/WireLine.h"

#include <deque>

namespace zarle {

struct RemoteSeatTurn {
    // What the turn awaits next: the seat on turn to begin, the mover's next card (its player's),
    // or its program's step after a play, or the end of its turn after a discard or the card that
    // won.
    enum class Next { Nothing, Seat, Move, Step, TurnOver, Win };

    struct Line {
        int Socket = 0;
        WireLine Wire;
    };

    Next Awaits = Next::Nothing;
    // On the host the mover's connection; on a remote the host, which relays every mover's lines.
    int Mover = 0;
    std::deque<Line> Lines;
    // A line is being taken: the lines that arrive meanwhile wait their turn.
    bool Busy = false;
    // Counts the times the turns stopped or began anew: a line taken under an older count is over.
    int Generation = 0;
    // This side's own turn is ending: the next mover may move before this side hands it the turn.
    bool OwnTurnEnding = false;

    bool Active() const { return Awaits != Next::Nothing; }
    bool StillOn(int generation) const { return generation == Generation && Active(); }
    // The seat on turn begins, and those after it as their turns come.
    void Begin() {
        ++Generation;
        OwnTurnEnding = false;
        Awaits = Next::Seat;
    }
    void Stop() {
        ++Generation;
        Awaits = Next::Nothing;
        Lines.clear();
    }
};

} // namespace zarle
