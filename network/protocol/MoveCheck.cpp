/*
 * Checks a peer's play against this side's working slots and turns it into a RemoteMove, or
 * nullopt when a rule is broken. The source slot must hold a card. A target up to NumCenters is a
 * center that the card must fit; a target of 7..SlotCount is a hold pile.
 */
#include "network/protocol/MoveCheck.h"

#include "engine/HoldPiles.h"
#include "engine/Rules.h"

namespace zarle {

namespace {

constexpr int HandFirst = 2, HandLast = 6, HoldFirst = 7, HandMoveBase = 10;

bool InHand(int slot) {
    return slot >= HandFirst && slot <= HandLast;
}

} // namespace

std::optional<RemoteMove> CheckRemoteMove(const GameState& s, int from, int to) {
    if (from < 1 || from > SlotCount || s.WorkSlots[from].Value == 0) return std::nullopt;
    const int value = s.WorkSlots[from].Value;
    if (to >= 1 && to <= s.NumCenters) {
        if (!FitsCenter(s, value, to)) return std::nullopt;
        return RemoteMove{MoveKind::Center, from, to};
    }
    if (to >= HoldFirst && to <= SlotCount) {
        // Every side keeps hold piles to the same depth, so no side refuses what another took.
        if (!InHand(from) || HoldPileFull(s.WorkHoldInfo, to - 6)) return std::nullopt;
        return RemoteMove{MoveKind::Discard, from, to};
    }
    // A target minus 10 names a hand slot, so a play from 3 to 15 moves a card from slot 3 to slot
    // 5. Slot 1 and the hold slots can go only to a center.
    if (InHand(from) && InHand(to - HandMoveBase))
        return RemoteMove{MoveKind::HandMove, from, to - HandMoveBase};
    return std::nullopt;
}

} // namespace zarle
