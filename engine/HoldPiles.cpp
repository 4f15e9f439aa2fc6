/*
 * Keeps each hold pile in two tables: its cards stacked from index 1 up to the depth, and beside
 * the depth the run mark. A discard pushes a card and re-marks the new top, and a take clears the
 * top and re-marks what lies beneath. Both turn away pile numbers outside 1..HoldPiles.
 */
#include "engine/HoldPiles.h"

namespace zarle {

namespace {

constexpr int16_t RunFromBottom = 0, RunBroken = 1, RunDown = 2;

bool KnownPile(int pile) {
    return pile >= 1 && pile <= HoldPiles;
}

} // namespace

bool HoldPileFull(const HoldInfoTable& info, int pile) {
    return KnownPile(pile) && info[pile][HoldDepthCol] >= HoldDepth;
}

bool PutOnHoldPile(HoldTable& cards, HoldInfoTable& info, int pile, CardRec card) {
    if (!KnownPile(pile) || HoldPileFull(info, pile)) return false;
    auto& pileCards = cards[pile];
    int16_t& depth = info[pile][HoldDepthCol];
    int16_t& mark = info[pile][HoldRun];
    // A negative depth left in a record counts as an empty pile.
    if (depth < 0) depth = 0;
    pileCards[++depth] = card;
    if (depth == 1) {
        mark = RunFromBottom;
        return true;
    }
    // Each test overrides the one before it.
    const int under = pileCards[depth - 1].Value;
    // Bottom 5, card under it 6, new card 5: the mark goes to 0, then 1, then 2, so the run wins.
    if (card.Value == pileCards[1].Value) mark = RunFromBottom;
    if (card.Value != under) mark = RunBroken;
    if (card.Value == under - 1) mark = RunDown;
    return true;
}

CardRec TakeFromHoldPile(HoldTable& cards, HoldInfoTable& info, int pile) {
    if (!KnownPile(pile) || info[pile][HoldDepthCol] > HoldDepth) return CardRec{};
    auto& pileCards = cards[pile];
    int16_t& depth = info[pile][HoldDepthCol];
    int16_t& mark = info[pile][HoldRun];
    if (depth > 0) pileCards[depth--] = CardRec{};
    if (depth <= 1) {
        if (depth < 0) depth = 0;
        mark = RunFromBottom;
        return depth == 1 ? pileCards[1] : CardRec{};
    }
    const int top = pileCards[depth].Value;
    const int under = pileCards[depth - 1].Value;
    // Bottom 9, then 6, 5, 4: taking the 4 leaves 5 on 6, which is marked 2.
    if (top == pileCards[1].Value)
        mark = RunFromBottom;
    else if (top == under - 1)
        mark = RunDown;
    else if (top != under)
        mark = RunBroken;
    return pileCards[depth];
}

} // namespace zarle
