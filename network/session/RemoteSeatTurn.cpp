// The flow of a remote seat's turn: the mover's lines taken in order, each move relayed, answered
// and shown, and the turn's end handing the turn on, to the next such seat or to the player.

#include "network/session/RemoteSeatTurn.h"

#include "network/protocol/Messages.h"

#include "base/text/VbText.h"
#include "engine/SeatPictures.h"

#include <algorithm>

namespace zarle {

namespace {
constexpr std::string_view TooEarly = "a move before the last one was confirmed";
} // namespace

void RemoteSeatTurn::Begin() {
    ++generation_;
    EndMoverWait();
    ownTurnEnding_ = false;
    relaying_ = false;
    resume_ = nullptr;
    awaits_ = Next::Seat;
}

void RemoteSeatTurn::Stop() {
    ++generation_;
    EndMoverWait();
    awaits_ = Next::Nothing;
    relaying_ = false;
    resume_ = nullptr;
    lines_.clear();
}

bool RemoteSeatTurn::Ready() const {
    return Active() && !busy_ && !relaying_ && (resume_ || awaits_ == Next::Seat || !lines_.empty());
}

void RemoteSeatTurn::Keep(int index, const WireLine& w) {
    // The mover has answered: whatever it sent, it is heard, and its line is taken in its turn.
    if (index == mover_) EndMoverWait();
    lines_.push_back({index, w});
}

bool RemoteSeatTurn::TakeWaitingTurnOver() {
    if (lines_.empty() || lines_.front().Wire.Code != NetTurnOver) return false;
    lines_.pop_front();
    return true;
}

// One line at a time: a line that arrives while another is taken (its card flies, its answers are
// awaited) waits for it.
void RemoteSeatTurn::TakeLines() {
    if (busy_) return;
    busy_ = true;
    while (s_.NetMode != 0 && Active() && !relaying_) {
        if (resume_) {
            std::exchange(resume_, nullptr)();
            continue;
        }
        if (awaits_ == Next::Seat) {
            BeginSeat();
            continue;
        }
        if (lines_.empty()) break;
        const Line line = std::move(lines_.front());
        lines_.pop_front();
        Take(line);
    }
    busy_ = false;
}

void RemoteSeatTurn::BeginSeat() {
    const int generation = generation_;
    game_.BeginSeatTurn();
    mover_ = s_.IsHost != 0 ? link_.SocketOfSeat(s_.PTurn - 1) : 0;
    awaits_ = Next::Move;
    s_.TargetSlot = 0;
    if (s_.OppTurnSign == 0) {
        if (!RefillRemoteHand()) {
            if (generation == generation_) Stop();
            return;
        }
    } else {
        s_.OppTurnSign = 0;
    }
    s_.HandCount = static_cast<int16_t>(std::count_if(s_.WorkSlots.begin() + 2, s_.WorkSlots.begin() + 7,
                                                      [](CardRec c) { return c.Value != 0; }));
}

void RemoteSeatTurn::Take(const Line& line) {
    const WireLine& w = line.Wire;
    if (line.Socket != mover_) {
        link_.ProtocolError(line.Socket, MoveOutOfTurn);
        return;
    }
    const bool move = w.Code == NetPlay && !w.Arg.empty();
    switch (awaits_) {
    case Next::Move:
        if (move)
            TakeMove(w);
        else
            link_.ProtocolError(mover_, w.Code == NetPlay ? "an answer where a move was awaited"
                                                          : "a step where a move was awaited");
        return;
    case Next::Step:
        if (w.Code == NetStep)
            TakeStep();
        else
            link_.ProtocolError(mover_, TooEarly);
        return;
    case Next::TurnOver:
    case Next::Win:
        if (w.Code == NetTurnOver && !move)
            TakeTurnOver(awaits_ == Next::Win);
        else
            link_.ProtocolError(mover_, TooEarly);
        return;
    default: return;
    }
}

// The move is checked, passed on and answered before it is shown: the mover's program may send
// its next line meanwhile, which waits its turn.
void RemoteSeatTurn::TakeMove(const WireLine& w) {
    const int from = w.Num1, to = ValInt16(w.Arg);
    const auto move = CheckRemoteMove(s_, from, to);
    if (!move) {
        link_.ProtocolError(mover_, "a move the rules do not allow: slot " + std::to_string(from) + " to " +
                                        std::to_string(to));
        return;
    }
    Relay(PlayLine(from, to), NetPlay, [this, answered = *move] { Answered(answered); });
}

// What follows the line goes on in turn once the other remotes have answered it: the lines that
// arrive meanwhile wait for it.
void RemoteSeatTurn::Relay(const std::string& line, NetCode answer, std::function<void()> then) {
    const int generation = generation_;
    relaying_ = true;
    link_.Relay(line, answer, mover_, [this, generation, then = std::move(then)] {
        if (!StillOn(generation)) return;
        relaying_ = false;
        resume_ = then;
        TakeLines();
    });
}

// The mover's program owes its next line from its move's answer on; the wait for it opens once the
// move has been shown, unless that line came meanwhile.
void RemoteSeatTurn::Answered(const RemoteMove& move) {
    const int generation = generation_;
    link_.Send(mover_, PlayTag);
    NetCode owed = NetStep;
    switch (move.Kind) {
    case MoveKind::Discard:
        awaits_ = Next::TurnOver;
        owed = NetTurnOver;
        DiscardRemoteCard(move.From, move.To);
        break;
    case MoveKind::HandMove: {
        awaits_ = Next::Step;
        int handFrom = move.From, handTo = move.To;
        game_.Hand_Sort(s_.WorkSlots, SeatPics(s_.PTurn), handFrom, handTo);
        break;
    }
    case MoveKind::Center: {
        // The seat's last side card wins: its program ends the turn instead of stepping on.
        const bool winning = move.From == 1 && s_.WorkSideCount == 1;
        awaits_ = winning ? Next::Win : Next::Step;
        owed = winning ? NetTurnOver : NetStep;
        s_.CenterIdx = static_cast<int16_t>(move.To);
        if (!PlayRemoteCard(move.From) && StillOn(generation)) WinningCard();
        break;
    }
    }
    const bool answeredMeanwhile =
        std::ranges::any_of(lines_, [this](const Line& l) { return l.Socket == mover_; });
    if (StillOn(generation) && !answeredMeanwhile) AwaitMover(owed);
}

void RemoteSeatTurn::TakeStep() {
    Relay(std::string(StepTag), NetStep, [this] {
        const int generation = generation_;
        link_.Send(mover_, StepTag);
        awaits_ = Next::Move;
        if (s_.HandCount == 0 && !RefillRemoteHand() && generation == generation_) Stop();
    });
}

void RemoteSeatTurn::TakeTurnOver(bool won) {
    Relay(std::string(TurnOverTag), NetTurnOver, [this, won] {
        const int generation = generation_;
        link_.Send(mover_, TurnOverTag);
        if (won) {
            Stop();
            return;
        }
        // The turn's end, as a computer seat's: it hands the turn on.
        s_.CenterIdx = 0;
        game_.Move_End_Turn(SeatPics(s_.PTurn));
        if (!StillOn(generation)) return;
        if (s_.StaleState == 1) {
            Stop();
            return;
        }
        if (s_.PTurn >= 2 && s_.PTurn <= s_.NumPlayers) {
            awaits_ = Next::Seat;
            return;
        }
        Stop();
        game_.TurnComesToPlayer();
    });
}

void RemoteSeatTurn::AwaitMover(NetCode answer) {
    EndMoverWait();
    moverWait_ = link_.AwaitMover(mover_, answer);
}

void RemoteSeatTurn::EndMoverWait() {
    if (moverWait_ == 0) return;
    link_.MoverAnswered(std::exchange(moverWait_, 0));
}

} // namespace zarle
