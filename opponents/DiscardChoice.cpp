// The end of a computer seat's turn: the hand sorted, a last look for a block or a forced card,
// and which hand card goes onto which hold pile.

#include "opponents/ComputerPlayer.h"

#include "engine/SeatPictures.h"

#include <algorithm>

namespace zarle {

// The depth in HoldDepthCol is also the index of the top card; an empty pile or an out-of-range
// depth reads as 0.
int ComputerPlayer::Top(int pile) const {
    const int depth = s_.WorkHoldInfo[pile][HoldDepthCol];
    return depth >= 1 && depth <= HoldDepth ? s_.WorkHoldCards[pile][depth].Value : 0;
}

bool ComputerPlayer::PileHasCards(int pile) const {
    return s_.WorkHoldInfo[pile][HoldDepthCol] >= 1;
}

// Records a discard as Move_End_Turn reads it, with CenterIdx as the hand slot and DropPile as the
// pile; it always returns true, so a rule can return its result.
bool ComputerPlayer::DropOnto(int slot, int pile) {
    s_.CenterIdx = static_cast<int16_t>(slot);
    plan_.DropPile = static_cast<int16_t>(pile);
    return true;
}

// Lets a rule send the card to the twin pile instead when that pile shows the same top.
bool ComputerPlayer::SameTopAsTwin(int pile) const {
    return plan_.TwinPile != 0 && Top(plan_.TwinPile) == Top(pile);
}

// Sorts hand slots 2..6 by value, recounts HandCount, hides the slots past the hand and shows the
// rest face down unless PeekOn is set. FirstWildSlot ends as the last slot holding a wild, or 0
// when none does.
void ComputerPlayer::Comp_Reseq(Pics seatPics) {
    auto& hand = s_.WorkSlots;
    // Highest first: wilds lead, empty slots trail.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int slot = 2; slot < 6; ++slot) {
            if (hand[slot].Value < hand[slot + 1].Value) {
                std::swap(hand[slot], hand[slot + 1]);
                swapped = true;
            }
        }
    }
    s_.HandCount = static_cast<int16_t>(
        std::count_if(hand.begin() + 2, hand.begin() + 7, [](CardRec c) { return c.Value != 0; }));
    // The emptied slots go from the board too: a cleared picture left showing is a blank card.
    for (int slot = s_.HandCount + 2; slot <= 6; ++slot) {
        p_.Board.ClearPicture(PicControl(seatPics, slot));
        p_.Board.SetVisible(PicControl(seatPics, slot), false);
    }
    Pause(0.1f);
    plan_.FirstWildSlot = 0;
    for (int slot = 2; slot <= HandEnd(); ++slot) {
        p_.Board.ShowCard(seatPics, slot, s_.PeekOn ? hand[slot].Id : 0, CardSilent);
        p_.Board.BringToFront(PicControl(seatPics, slot));
        if (hand[slot].Value == WildValue) plan_.FirstWildSlot = static_cast<int16_t>(slot);
    }
    s_.CenterIdx = 2;
}

// The last look before a discard: the hand is sorted, DropSlotSpare is found, a Level 2 race or
// block toward PlanCenter is weighed, a pending block is played, a hand of wilds is played, and
// then a forced Ace or Two is sought. PlanReady or PlanMode tell the caller when a play or a build
// replaces the discard.
void ComputerPlayer::Comp_BeforeDrop() {
    plan_.DropChecked = 1;
    Comp_Reseq(MovingPics());
    s_.CenterIdx = plan_.PlanStartCenter;
    // The first non-wild hand slot; it stays 2 when every hand card is a wild.
    plan_.DropSlotSpare = 2;
    for (int slot = 2; slot <= HandEnd(); ++slot) {
        if (s_.WorkSlots[slot].Value != WildValue) {
            plan_.DropSlotSpare = static_cast<int16_t>(slot);
            break;
        }
    }

    const int human = s_.PlayerCards[1].Value;
    // Turns the discard into a build on center, with the plan starting at hand slot 2.
    auto block = [this](int center) {
        plan_.DropChecked = 0;
        plan_.BlockCenter = static_cast<int16_t>(center);
        s_.CenterIdx = static_cast<int16_t>(center);
        plan_.PlanMode = PlanBuild;
        plan_.FirstWildSlot = 2;
    };
    if (s_.Level == 2 && plan_.FirstWildSlot != 0 && s_.WorkSlots[1].Value != human) {
        const int h = s_.SideCount;
        const int w = s_.WorkSideCount;
        // h and w are the human's and this seat's side counts. For example, w 10 with h 4 passes
        // the first test, h 3 with w 4 the second, and h 2 with w 5 the third.
        const bool race = w > h + 5 || (h <= 4 && w <= 4 && w >= h) || (h < 3 && w >= 5) || s_.NoWildAce;
        if (race) {
            const int center = s_.PlanCenter;
            s_.EmptyCenter = 0;
            // If the human's side card cannot go on PlanCenter next, the seat races there only
            // when its side is no shorter and no other center has the same count; EmptyCenter
            // keeps that count of matches. If it can, the seat blocks; for an Ace it blocks only
            // without NoWildAce and with at most one empty center.
            if (s_.CenterCount[center] + 1 != human) {
                if (w >= h) {
                    int same = 0;
                    for (int c = 1; c <= s_.NumCenters; ++c) {
                        if (c != center && s_.CenterCount[c] == s_.CenterCount[center]) ++same;
                    }
                    s_.EmptyCenter = static_cast<int16_t>(same);
                    if (same == 0) {
                        // Build on the human's center until it passes his side value.
                        plan_.PlanKind = PlanRace;
                        plan_.DropChecked = 0;
                        s_.CenterIdx = static_cast<int16_t>(center);
                        plan_.PlanMode = PlanBuild;
                        plan_.FirstWildSlot = 2;
                        return;
                    }
                }
            } else if (human != 1) {
                return block(center);
            } else if (!s_.NoWildAce) {
                int empties = 0;
                for (int c = 1; c <= s_.NumCenters; ++c) empties += s_.CenterCount[c] == 0 ? 1 : 0;
                s_.EmptyCenter = static_cast<int16_t>(empties);
                if (empties <= 1) return block(center);
            }
        }
    }

    // A block chosen earlier is planned with Move_Comp and played when ready, then cleared
    // together with its tries.
    if (plan_.BlockCenter != 0) {
        plan_.BestCenter = s_.CenterIdx = plan_.BlockCenter;
        plan_.PlanMode = PlanBuild;
        plan_.FirstWildSlot = 2;
        Move_Comp();
        if (plan_.PlanReady == 1) Comp_Play();
        plan_.BlockCenter = 0;
        plan_.BlockTries = 0;
    }
    if (plan_.PlanReady != 0) return;
    // DropSlotSpare holds a wild only when the hand is all wilds.
    if (s_.WorkSlots[plan_.DropSlotSpare].Value == WildValue && !s_.NoWildAce) {
        // Nothing but wilds in hand: one is played rather than thrown away.
        plan_.PlanKind = PlanWildsOnly;
        plan_.PlanReady = 1;
        plan_.DropChecked = 0;
        return;
    }
    // Bit 1 seeks an Ace for an empty center and bit 2 a Two for a center of one card; the Two is
    // sought only when no Ace was found.
    const int mask = s_.ForcedMask;
    auto forced = [&](int value, int centerCount, int16_t kind) {
        int center = 0;
        for (int c = 1; c <= s_.NumCenters && center == 0; ++c) {
            if (s_.CenterCount[c] == centerCount) center = c;
        }
        if (center == 0) return false;
        // Under the visible-cards rule the hand does not count.
        const int firstSlot = mask < 4 ? 2 : 7;
        for (int slot = firstSlot; slot <= SlotCount; ++slot) {
            // Hand slots past HandEnd are empty; hold slots 7..SlotCount are always looked at.
            if (slot <= 6 && slot > HandEnd()) continue;
            if (s_.WorkSlots[slot].Value != value) continue;
            plan_.PlanReady = 1;
            plan_.PlanKind = kind;
            s_.CenterIdx = static_cast<int16_t>(center);
            plan_.PlanSlot = static_cast<int16_t>(slot);
            return true;
        }
        return false;
    };
    if ((mask & 1) && forced(1, 0, PlanForcedAce)) return;
    if (mask & 2) forced(2, 1, PlanForcedTwo);
}

// Scans the sorted hand upward from its end for a pair of equal non-wild values and makes the
// pair's second card the discard. DupSlot ends at the pair nearest slot 2 unless a pair matches
// the side card or three in a row are found. Example: 9,9,5,5 in slots 2..5 sets DupSlot to 5,
// then to 3.
void ComputerPlayer::Comp_Dups() {
    plan_.DupSlot = 0;
    const auto& hand = s_.WorkSlots;
    const int side = hand[1].Value;
    for (int slot = HandEnd(); slot >= 3; --slot) {
        const int v = hand[slot].Value;
        if (v == 0 || v == WildValue || v != hand[slot - 1].Value) continue;
        plan_.DupSlot = static_cast<int16_t>(slot);
        if (v == side) break;
        if (slot - 2 >= std::max<int>(plan_.DropSlotSpare, 2) && hand[slot - 2].Value == v) break;
    }
    if (plan_.DupSlot == 0) return;
    const bool keepAcePair =
        s_.Level == 2 && (s_.ForcedMask == 1 || s_.ForcedMask == 5) && hand[plan_.DupSlot].Value == 1;
    if (keepAcePair)
        plan_.DupSlot = 0;
    else
        s_.CenterIdx = plan_.DupSlot;
}

// Marks twin hold piles, which show equal tops, choosing in HoldTwin which pile of each pair
// should take a matching card. It then sets TwinPile and TwinSlot for the rules of Comp_Drop.
void ComputerPlayer::Comp_Analyze() {
    auto& info = s_.WorkHoldInfo;
    for (int p = 1; p <= HoldPiles; ++p) info[p][HoldTwin] = 0;
    auto depth = [&info](int p) { return info[p][HoldDepthCol]; };
    auto below = [this, &depth](int p) {
        return depth(p) >= 2 ? s_.WorkHoldCards[p][depth(p) - 1].Value : 0;
    };
    // The top and bottom fit a run falling by one per card: bottom 8, depth 3 and top 6 give 6 + 3
    // - 1 = 8.
    auto clean = [this, &depth](int p) { return Top(p) + depth(p) - 1 == s_.WorkHoldCards[p][1].Value; };
    auto shallower = [&depth](int i, int j) { return depth(j) < depth(i) ? j : i; };

    for (int i = 1; i <= HoldPiles; ++i) {
        for (int j = 1; j <= HoldPiles; ++j) {
            if (i == j || !PileHasCards(i) || !PileHasCards(j) || Top(i) != Top(j)) continue;
            // Each later j with the same top overwrites the choice for i.
            int16_t& twin = info[i][HoldTwin];
            const int runI = info[i][HoldRun];
            const int runJ = info[j][HoldRun];
            int choice = i;
            // For two piles of HoldRun 1 where j's under-card is at least i's, i is chosen if its
            // top repeats the card beneath it, else j; equal under-cards go to the shallower pile.
            // Against HoldRun 2, i is kept; against any other run, j is taken.
            if (runI == 1) {
                if (runJ == 1) {
                    if (below(j) >= below(i)) {
                        choice = Top(i) == below(i) ? i : j;
                        if (below(j) == below(i)) choice = shallower(i, j);
                    } else {
                        choice = Top(j) == below(j) ? j : i;
                    }
                } else {
                    choice = runJ == 2 ? i : j;
                }
            } else if (runI == 2) {
                if (runJ == 2)
                    choice = clean(i) && !clean(j) ? j : shallower(i, j);
                else
                    choice = j;
            }
            twin = static_cast<int16_t>(choice);
        }
    }

    plan_.TwinPile = 0;
    plan_.TwinSlot = 0;
    // A noted hand card that matches a twinned pile takes that pile's choice. The search stops
    // when the matching slot is DupSlot; otherwise TwinSlot ends as the last matching slot.
    if (plan_.NotedSlot != 0) {
        const int noted = s_.WorkSlots[plan_.NotedSlot].Value;
        bool stop = false;
        for (int slot = plan_.DropSlotSpare; slot <= HandEnd() && !stop; ++slot) {
            if (s_.WorkSlots[slot].Value != noted) continue;
            for (int p = 1; p <= HoldPiles && !stop; ++p) {
                if (!PileHasCards(p) || Top(p) != noted || info[p][HoldTwin] == 0) continue;
                plan_.TwinPile = info[p][HoldTwin];
                plan_.TwinSlot = static_cast<int16_t>(slot);
                stop = slot == plan_.DupSlot;
            }
        }
    }
    if (plan_.TwinPile != 0) return;
    // Otherwise a twinned pile's choice is used: the first one, paired with DupSlot, when there is
    // a dup; else the last one, paired with DropSlotSpare.
    for (int p = 1; p <= HoldPiles; ++p) {
        if (info[p][HoldTwin] == 0) continue;
        plan_.TwinPile = info[p][HoldTwin];
        if (plan_.DupSlot != 0) {
            plan_.TwinSlot = plan_.DupSlot;
            return;
        }
    }
    if (plan_.TwinPile != 0) plan_.TwinSlot = plan_.DropSlotSpare;
}

// Picks the discard by rules tried in order until one chooses, with a random pile as the last
// resort. A hand card equal to the top of a pile of HoldRun 0 goes there at once.
void ComputerPlayer::Comp_Drop() {
    plan_.TwinPile = plan_.DupSlot = plan_.NotedSlot = 0;
    int noted1 = 0, noted2 = 0, notedSide = 0;
    const int side = s_.WorkSlots[1].Value;
    for (int p = 1; p <= HoldPiles; ++p) {
        if (!PileHasCards(p)) continue;
        if (Top(p) == side) notedSide = p;
        for (int slot = 2; slot <= 6; ++slot) {
            const int v = s_.WorkSlots[slot].Value;
            if (v == 0 || v != Top(p)) continue;
            if (s_.WorkHoldInfo[p][HoldRun] == 0) {
                DropOnto(slot, p);
                return;
            }
            plan_.NotedSlot = static_cast<int16_t>(slot);
            (s_.WorkHoldInfo[p][HoldRun] == 1 ? noted1 : noted2) = p;
        }
    }
    if (s_.HandCount > 1) Comp_Dups();
    if (DropWithEmptyPile()) return;

    Comp_Analyze();
    bool higher = false;
    for (int slot = plan_.DropSlotSpare; slot <= HandEnd() && !higher; ++slot) {
        for (int p = 1; p <= HoldPiles; ++p) higher = higher || Top(p) > s_.WorkSlots[slot].Value;
    }
    if (!higher) {
        DropWithoutHigherTop(noted1, noted2, notedSide);
        return;
    }
    if (DropDescendingRun()) return;
    // The gap rules apply only while the best center's value is at least the side value.
    if (CenterValue(plan_.BestCenter) >= side && (DropSmallGap(notedSide) || DropWideGap())) return;
    if (DropLowGap(noted1, noted2, notedSide)) return;
    plan_.DropPile = static_cast<int16_t>(RndInt(HoldPiles) + 1);
}

// Counting down leaves the lowest-numbered empty pile. A dup goes there unless a Level 2 seat
// holds it as an Ace at slot 4 or later. Otherwise the first card not one below the side value
// goes there; when all are, the noted card or the spare goes.
bool ComputerPlayer::DropWithEmptyPile() {
    int empty = 0;
    for (int p = HoldPiles; p >= 1; --p) {
        if (!PileHasCards(p)) empty = p;
    }
    if (empty == 0) return false;
    plan_.DropPile = static_cast<int16_t>(empty);
    const int dup = plan_.DupSlot;
    const bool lateAce = s_.WorkSlots[dup].Value == 1 && dup >= 4;
    if (dup != 0 && (s_.Level < 2 || !lateAce)) {
        s_.CenterIdx = static_cast<int16_t>(dup);
        return true;
    }
    // A card that would go just under the side card stays in hand.
    const int side = s_.WorkSlots[1].Value;
    for (int slot = plan_.DropSlotSpare; slot <= HandEnd(); ++slot) {
        if (s_.WorkSlots[slot].Value != side - 1) {
            s_.CenterIdx = static_cast<int16_t>(slot);
            return true;
        }
    }
    s_.CenterIdx = plan_.NotedSlot != 0 ? plan_.NotedSlot : plan_.DropSlotSpare;
    return true;
}

// With no pile above any hand card, the spare goes first to a pile showing the side value, then to
// one showing the best center's value, then to the twin.
void ComputerPlayer::DropWithoutHigherTop(int noted1, int noted2, int notedSide) {
    const int side = s_.WorkSlots[1].Value;
    const int best = CenterValue(plan_.BestCenter);
    const int spare = plan_.DropSlotSpare;
    if (notedSide != 0) {
        DropOnto(spare, notedSide);
        return;
    }
    for (int p = 1; p <= HoldPiles; ++p) {
        if (Top(p) == best) {
            DropOnto(spare, p);
            return;
        }
    }
    if (plan_.TwinPile != 0) {
        DropOnto(spare, plan_.TwinPile);
        return;
    }
    // The noted card joins its own pile when no top lies between side and best, counting upward
    // past side when best is below it. Otherwise the spare goes to the first pile at or above side
    // whose top is not 1, or else to the last pile.
    if (plan_.NotedSlot != 0) {
        bool passes = false;
        for (int p = 1; p <= HoldPiles; ++p) {
            const int top = Top(p);
            passes = passes || (best < side ? top >= side : side <= top && top <= best);
        }
        if (!passes) {
            DropOnto(plan_.NotedSlot, noted1 != 0 ? noted1 : noted2);
            return;
        }
    }
    for (int p = 1; p <= HoldPiles; ++p) {
        if (Top(p) != 1 && Top(p) >= side) {
            DropOnto(spare, p);
            return;
        }
    }
    DropOnto(spare, HoldPiles);
}

// A hand card one below a pile's top extends a falling run there. The dup goes to the twin, a pile
// showing the side value always takes the card, and otherwise only a pile of depth 1 or HoldRun 2
// does, when take holds.
bool ComputerPlayer::DropDescendingRun() {
    const int side = s_.WorkSlots[1].Value;
    const int best = CenterValue(plan_.BestCenter);
    for (int slot = plan_.DropSlotSpare; slot <= HandEnd(); ++slot) {
        const int card = s_.WorkSlots[slot].Value;
        for (int p = 1; p <= HoldPiles; ++p) {
            const int top = Top(p);
            if (top != card + 1) continue;
            if (slot == plan_.DupSlot && plan_.TwinSlot != 0 && plan_.TwinPile != 0)
                return DropOnto(slot, plan_.TwinPile);
            if (top == side) return DropOnto(slot, p);
            if (s_.WorkHoldInfo[p][HoldDepthCol] != 1 && s_.WorkHoldInfo[p][HoldRun] != 2) continue;
            // Example with best 4 and side 7: an 8 onto a 9 is taken as at least side, a 5 onto a
            // 6 is taken since top - 1 is not 4, and a 4 onto a 5 is refused.
            const bool take = best < side ? card >= side || top - 1 != best
                                          : (top - 1 != best && best < card) || card < best;
            if (take) return DropOnto(slot, p);
        }
    }
    return false;
}

// Seeks a hand card a gap below a pile top no higher than best, smallest gap first. A gap under 4
// drops that card there; a wider gap sends the spare to the side-value pile or the twin. The
// fallbacks are then the side-value pile, the twin slot, and a pile between side and best.
bool ComputerPlayer::DropSmallGap(int notedSide) {
    const int side = s_.WorkSlots[1].Value;
    const int best = CenterValue(plan_.BestCenter);
    const int spare = plan_.DropSlotSpare;
    const int twin = plan_.TwinPile;
    auto notedOrTwin = [&] { return SameTopAsTwin(notedSide) ? twin : notedSide; };
    for (int gap = 1; gap <= 10; ++gap) {
        for (int slot = spare; slot <= HandEnd(); ++slot) {
            const int card = s_.WorkSlots[slot].Value;
            for (int p = 1; p <= HoldPiles; ++p) {
                if (Top(p) > best || Top(p) != card + gap) continue;
                if (gap < 4) return DropOnto(slot, p);
                if (notedSide == 0) return twin != 0 ? DropOnto(spare, twin) : DropOnto(slot, p);
                return DropOnto(spare, notedOrTwin());
            }
        }
    }
    if (notedSide != 0) return DropOnto(spare, notedOrTwin());
    if (twin != 0) return DropOnto(plan_.TwinSlot, twin);
    for (int p = 1; p <= HoldPiles; ++p) {
        if (side <= Top(p) && Top(p) <= best) return DropOnto(spare, p);
    }
    return false;
}

// Works like the small-gap rule but at or above best, for both card and top. The twin takes the
// card when its top matches, and any other pile showing best ends the rule.
bool ComputerPlayer::DropWideGap() {
    const int best = CenterValue(plan_.BestCenter);
    int last = HandEnd();
    // A Ruthless seat keeps its Aces for the forced-Ace rule.
    if (s_.Level == 2 && (s_.ForcedMask == 5 || s_.ForcedMask == 7)) {
        while (last >= plan_.DropSlotSpare && s_.WorkSlots[last].Value == 1) --last;
    }
    const int twin = plan_.TwinPile;
    for (int gap = 1; gap <= 10; ++gap) {
        for (int slot = plan_.DropSlotSpare; slot <= last; ++slot) {
            const int card = s_.WorkSlots[slot].Value;
            for (int p = 1; p <= HoldPiles; ++p) {
                const int top = Top(p);
                if (top < best || card < best || top - card != gap) continue;
                // Below Level 2 the twin must show the found top; at Level 2 it must show the card
                // itself.
                const bool twinTakes = twin != 0 && (s_.Level < 2 ? Top(twin) == top : Top(twin) == card);
                if (twinTakes) return DropOnto(slot, twin);
                for (int q = 1; q <= HoldPiles; ++q) {
                    if (q != p && Top(q) == best) return false;
                }
                return DropOnto(slot, p);
            }
        }
    }
    return false;
}

// The last rules, in order: a card no higher than best onto a pile no higher than best, smallest
// gap first; then the side-value pile; then the twin slot; then a looser gap scan; then the noted
// card; then any pile no higher than best; and finally a pile above side or no higher than some
// center's count.
bool ComputerPlayer::DropLowGap(int noted1, int noted2, int notedSide) {
    const int side = s_.WorkSlots[1].Value;
    const int best = CenterValue(plan_.BestCenter);
    const int spare = plan_.DropSlotSpare;
    const int twin = plan_.TwinPile;
    for (int gap = 1; gap <= 10; ++gap) {
        for (int slot = spare; slot <= HandEnd(); ++slot) {
            const int card = s_.WorkSlots[slot].Value;
            if (card > best) continue;
            for (int p = 1; p <= HoldPiles; ++p) {
                if (Top(p) <= best && Top(p) == card + gap)
                    return DropOnto(slot, SameTopAsTwin(p) ? twin : p);
            }
        }
    }
    if (notedSide != 0) return DropOnto(spare, SameTopAsTwin(notedSide) ? twin : notedSide);
    if (plan_.TwinSlot != 0 && twin != 0) return DropOnto(plan_.TwinSlot, twin);
    for (int gap = 1; gap <= 10; ++gap) {
        for (int slot = spare; slot <= HandEnd(); ++slot) {
            const int card = s_.WorkSlots[slot].Value;
            for (int p = 1; p <= HoldPiles; ++p) {
                const int top = Top(p);
                if (top != card + gap) continue;
                const bool take = best < side ? card >= side || top >= side || (top <= side && card > best)
                                              : (card != best && best < card) || top <= best;
                if (take) return DropOnto(slot, p);
            }
        }
    }
    // A hand card equal to a pile's top goes onto that pile.
    if (plan_.NotedSlot != 0) return DropOnto(plan_.NotedSlot, noted1 != 0 ? noted1 : noted2);
    for (int p = 1; p <= HoldPiles; ++p) {
        if (Top(p) <= best) return DropOnto(spare, p);
    }
    for (int c = 1; c <= s_.NumCenters; ++c) {
        for (int p = 1; p <= HoldPiles; ++p) {
            // Centers form the outer loop, so center 1's test is put to every pile before center
            // 2's.
            if (Top(p) > side || Top(p) <= s_.CenterCount[c]) return DropOnto(spare, p);
        }
    }
    return false;
}

} // namespace zarle
