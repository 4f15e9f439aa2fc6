#pragma once
// The hold piles of an opponent seat, whether the computer plays it or a person elsewhere: the
// cards from the bottom up with the top as the last one, the depth, and the run mark that the
// computer player reads when it plans and discards. Works on a record's piles or the working copy's.
//
// The run mark of a pile with cards under its top: 0 the top has the value of the pile's bottom
// card, 1 the top differs from the card under it, 2 the top is one below the card under it. A top
// equal to the card under it keeps the mark it had; a pile of one card or none is marked 0.

#include "engine/SeatRecord.h"

namespace zarle {

// Whether pile 1..4 holds all the cards a pile can.
bool HoldPileFull(const HoldInfoTable& info, int pile);

// A discard onto pile 1..4: the card becomes its top. A top one below the card under it marks a
// run (2) even when it has the bottom's value; a full pile or an unknown one takes nothing (false).
bool PutOnHoldPile(HoldTable& cards, HoldInfoTable& info, int pile, CardRec card);

// Takes the top off pile 1..4 and gives the card that is now its top ((0, 0) when the pile is
// empty). The new top's mark: the bottom's value comes first (0), then a run (2), then a break (1).
CardRec TakeFromHoldPile(HoldTable& cards, HoldInfoTable& info, int pile);

} // namespace zarle
