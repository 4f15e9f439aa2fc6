// The turns of the seats that people play elsewhere: each mover's lines are taken as they arrive,
// whatever window is open on this side, checked, passed on to the other remotes by the host,
// answered and replayed on the board; the turn's end hands the turn on, to the next such seat or
// to the player.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"
#include "network/protocol/MoveCheck.h"

#include "base/text/VbText.h"
#include "engine/HoldPiles.h"
#include "engine/SeatPictures.h"

#include <algorithm>

namespace zarle {

namespace {
constexpr std::string_view TooEarly = "a move before the last one was confirmed";
} // namespace

void InternetSession::PlayRemoteTurns() {
    if (s_.NetMode == 0 || s_.PTurn < 2 || s_.PTurn > s_.NumPlayers) return;
    turn_.Begin();
    PlayOut();
}

bool InternetSession::TurnStillOn(int generation) const {
    return turn_.StillOn(generation) && s_.NetMode != 0;
}

// One line at a time: a line that arrives while another is taken (its card flies, its answers are
// awaited) waits for it.
void InternetSession::TakeTurnLines() {
    if (turn_.Busy) return;
    turn_.Busy = true;
    while (s_.NetMode != 0 && turn_.Active()) {
        if (turn_.Awaits == RemoteSeatTurn::Next::Seat) {
            BeginSeatTurn();
            continue;
        }
        if (turn_.Lines.empty()) break;
        const RemoteSeatTurn::Line line = std::move(turn_.Lines.front());
        turn_.Lines.pop_front();
        TakeTurnLine(line);
    }
    turn_.Busy = false;
}

void InternetSession::BeginSeatTurn() {
    const int generation = turn_.Generation;
    p_.Game.BeginSeatTurn();
    turn_.Mover = s_.IsHost != 0 ? SocketIndexOfSeat(s_.PTurn - 1) : 0;
    turn_.Awaits = RemoteSeatTurn::Next::Move;
    s_.TargetSlot = 0;
    if (s_.OppTurnSign == 0) {
        if (!RefillRemoteHand()) {
            if (generation == turn_.Generation) turn_.Stop();
            return;
        }
    } else {
        s_.OppTurnSign = 0;
    }
    s_.HandCount = static_cast<int16_t>(std::count_if(s_.WorkSlots.begin() + 2, s_.WorkSlots.begin() + 7,
                                                      [](CardRec c) { return c.Value != 0; }));
}

void InternetSession::TakeTurnLine(const RemoteSeatTurn::Line& line) {
    const WireLine& w = line.Wire;
    if (line.Socket != turn_.Mover) {
        ProtocolError(line.Socket, NotOnTurn);
        return;
    }
    const bool move = w.Code == NetPlay && !w.Arg.empty();
    switch (turn_.Awaits) {
    case RemoteSeatTurn::Next::Move:
        if (move)
            TakeMove(w);
        else
            ProtocolError(turn_.Mover,
                          w.Code == NetPlay ? "an answer where a move was awaited" : "a step where a move was awaited");
        return;
    case RemoteSeatTurn::Next::Step:
        if (w.Code == NetStep)
            TakeStep();
        else
            ProtocolError(turn_.Mover, TooEarly);
        return;
    case RemoteSeatTurn::Next::TurnOver:
    case RemoteSeatTurn::Next::Win:
        if (w.Code == NetTurnOver && !move)
            TakeTurnOver(turn_.Awaits == RemoteSeatTurn::Next::Win);
        else
            ProtocolError(turn_.Mover, TooEarly);
        return;
    default: return;
    }
}

// The move is checked, passed on and answered before it is shown: the mover's program may send
// its next line meanwhile, which waits its turn.
void InternetSession::TakeMove(const WireLine& w) {
    const int from = w.Num1, to = ValInt16(w.Arg);
    const int mover = turn_.Mover;
    const auto move = CheckRemoteMove(s_, from, to);
    if (!move) {
        ProtocolError(mover, "a move the rules do not allow: slot " + std::to_string(from) + " to " + std::to_string(to));
        return;
    }
    const int generation = turn_.Generation;
    if (!Relay(PlayLine(from, to), NetPlay) || !TurnStillOn(generation)) return;
    NetSend(std::string(PlayTag), mover);
    const Pics pics = SeatPics(s_.PTurn);
    // The mover's program follows its answered card with its step, or with its turn's end.
    waits_.WatchMover(mover);
    switch (move->Kind) {
    case MoveKind::Discard:
        turn_.Awaits = RemoteSeatTurn::Next::TurnOver;
        DiscardRemoteCard(move->From, move->To);
        return;
    case MoveKind::HandMove: {
        turn_.Awaits = RemoteSeatTurn::Next::Step;
        int handFrom = move->From, handTo = move->To;
        p_.Game.Hand_Sort(s_.WorkSlots, pics, handFrom, handTo);
        return;
    }
    case MoveKind::Center:
        turn_.Awaits = RemoteSeatTurn::Next::Step;
        s_.CenterIdx = static_cast<int16_t>(move->To);
        if (!PlayRemoteCard(move->From) && TurnStillOn(generation)) {
            turn_.Awaits = RemoteSeatTurn::Next::Win;
            WinningCard();
        }
        return;
    }
}

void InternetSession::TakeStep() {
    const int generation = turn_.Generation;
    waits_.WatchMover(-1);
    ClearStillWaiting();
    if (!Relay(std::string(StepTag), NetStep) || !TurnStillOn(generation)) return;
    NetSend(StepTag, turn_.Mover);
    turn_.Awaits = RemoteSeatTurn::Next::Move;
    if (s_.HandCount == 0 && !RefillRemoteHand() && generation == turn_.Generation) turn_.Stop();
}

void InternetSession::TakeTurnOver(bool won) {
    const int generation = turn_.Generation;
    waits_.WatchMover(-1);
    ClearStillWaiting();
    if (!Relay(std::string(TurnOverTag), NetTurnOver) || !TurnStillOn(generation)) return;
    NetSend(TurnOverTag, turn_.Mover);
    if (won) {
        turn_.Stop();
        return;
    }
    // The turn's end, as a computer seat's: it hands the turn on.
    s_.CenterIdx = 0;
    p_.Game.Move_End_Turn(SeatPics(s_.PTurn));
    if (!TurnStillOn(generation)) return;
    if (s_.StaleState == 1) {
        turn_.Stop();
        return;
    }
    if (s_.PTurn >= 2 && s_.PTurn <= s_.NumPlayers) {
        turn_.Awaits = RemoteSeatTurn::Next::Seat;
        return;
    }
    turn_.Stop();
    p_.Game.TurnComesToPlayer();
}

bool InternetSession::RefillRemoteHand() {
    p_.Game.Deal_Players(SeatPics(s_.PTurn), s_.WorkSlots);
    if (s_.StaleState == 1) return false;
    if (s_.StaleState == 2) s_.StaleState = 0;
    return true;
}

bool InternetSession::PlayRemoteCard(int src) {
    const Pics pics = SeatPics(s_.PTurn);
    s_.MoveCard = s_.WorkSlots[src];
    if (s_.MoveCard.Value == WildValue) s_.WildPlaying = WildValue;
    CardRec holdNext{};
    if (src == 1) {
        --s_.WorkSideCount;
        if (s_.WorkSideCount > 0) ++s_.WorkSidePos;
        s_.WorkSlots[1] = s_.WorkSideCards[s_.WorkSideCount];
        if (s_.WorkSideCount == 0) return false;
    } else if (src >= 7) {
        holdNext = TakeFromHoldPile(s_.WorkHoldCards, s_.WorkHoldInfo, src - 6);
        s_.WorkSlots[src] = holdNext;
    } else {
        s_.WorkSlots[src] = CardRec{};
        --s_.HandCount;
    }
    p_.Game.Comp_Flip(src, s_.CenterIdx, pics, holdNext);
    s_.WildPlaying = 0;
    if (s_.CenterCount[s_.CenterIdx] == CenterFull) p_.Game.Add_Used();
    p_.Board.Refresh({Ctl::PicCenter, s_.CenterIdx});
    return true;
}

// The mover's last side card ends the game, which is counted at once, before a player leaving
// meanwhile can clear the board; the turn's end follows.
void InternetSession::WinningCard() {
    p_.Game.Comp_Flip(1, s_.CenterIdx, SeatPics(s_.PTurn), CardRec{});
    s_.WildPlaying = 0;
    if (s_.CenterCount[s_.CenterIdx] == CenterFull) p_.Game.Add_Used();
    p_.Board.Refresh({Ctl::PicCenter, s_.CenterIdx});
    p_.Game.Game_End();
}

void InternetSession::DiscardRemoteCard(int src, int slot) {
    const Pics pics = SeatPics(s_.PTurn);
    const CardRec card = s_.WorkSlots[src];
    PutOnHoldPile(s_.WorkHoldCards, s_.WorkHoldInfo, slot - 6, card);
    s_.WorkSlots[slot] = card;
    s_.WorkSlots[src] = CardRec{};
    --s_.HandCount;
    p_.Board.SetVisible(PicControl(pics, src), false);
    p_.Board.ClearPicture(PicControl(pics, src));
    p_.Board.ShowCard(pics, slot, card.Id, CardSilent);
}

} // namespace zarle
