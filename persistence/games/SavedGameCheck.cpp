/*
 * Decides whether a decoded saved-game record can be played, and returns the first problem in the
 * player's words. CountsProblem runs first and bounds every count, so the later passes index piles
 * only within those counts. A DeckCensus then walks the stock, the used pile, the center piles,
 * the human's piles and every seat's piles, counting each card id. It also checks that each side
 * and hold top shown in a slot matches its pile. HoldsNoGame reuses these checks, so a damaged
 * record is never taken for a won game.
 */
#include "persistence/games/SavedGameCheck.h"

#include "persistence/games/SavedGameCopy.h"

#include <algorithm>
#include <vector>

namespace zarle {

namespace {

constexpr int MaxHand = 5;
constexpr int MaxHeldBelowTop = 30; // the human's hold pile keeps its top in the slot
constexpr int MaxSeatHoldDepth = 30;
constexpr int MaxForcedMask = 7; // Ace 1, Two 2, visible cards only 4

std::string Count(const char* what, int value) {
    return std::string(what) + " (" + std::to_string(value) + ")";
}

// Counts every card of the record once and says what does not add up to one deck.
class DeckCensus {
  public:
    // Ids run from 1 to deckSize, and entry 0 is unused. With 2 players there are 105 entries.
    explicit DeckCensus(int deckSize) : seen_(static_cast<size_t>(deckSize) + 1, 0) {}

    void Add(CardRec card, const char* where) {
        // Only the first problem is kept; later cards are ignored.
        if (!problem_.empty()) return;
        // An id outside the deck, or a value that disagrees with CardRank for that id, marks a
        // card that does not belong.
        if (card.Id < 1 || card.Id >= static_cast<int>(seen_.size()) || card.Value != CardRank(card.Id)) {
            problem_ = std::string("A card in ") + where + " is not a card of the deck.";
        } else if (++seen_[card.Id] > 1) {
            problem_ = std::string("A card in ") + where + " is in the game twice.";
        }
    }
    // Piles are 1-based: items 1..count are added.
    template <class Pile> void AddPile(const Pile& pile, int count, const char* where) {
        for (int i = 1; i <= count; ++i) Add(pile[i], where);
    }
    void AddIfCard(CardRec card, const char* where) {
        // A default CardRec stands for an empty slot and is not counted.
        if (!(card == CardRec{})) Add(card, where);
    }
    void Fail(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
    }
    std::string Finish() {
        // Missing cards are reported only when no earlier problem exists. Every id from 1 up must
        // have been seen exactly once.
        if (problem_.empty() && std::count(seen_.begin() + 1, seen_.end(), 0) > 0)
            problem_ = "Cards of the deck are missing.";
        return problem_;
    }

  private:
    std::vector<int> seen_;
    std::string problem_;
};

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// The side-pile counts of the players at the table, the human's first.
std::vector<int> SideCounts(const SavedGameRecord& r) {
    // With 3 players this gives three counts: the human's and two seats'.
    std::vector<int> counts{r.SideCount};
    for (int s = 0; s < r.NumPlayers - 1; ++s) counts.push_back(r.Seats[s].SideCount);
    return counts;
}

std::string CountsProblem(const SavedGameRecord& r) {
    const int players = r.NumPlayers;
    if (!Within(players, 2, 4)) return Count("The number of players", players) + " is not 2, 3 or 4.";
    // Four centers are allowed with any number of players; three are allowed only with 2.
    if (!Within(r.NumCenters, 3, 4) || (r.NumCenters == 3 && players > 2))
        return Count("The number of center piles", r.NumCenters) + " does not fit " +
               std::to_string(players) + " players.";
    // SideSizeOf returns the size minus one, with 0 read as 19. A record holding 0 therefore
    // checks against 20.
    const int side = SideSizeOf(r) + 1;
    if (side != 10 && side != 15 && side != 20 && side != 26)
        return Count("The side-pile size", side) + " is not 10, 15, 20 or 26.";
    if (!Within(r.PTurn, 1, players)) return Count("The player to move", r.PTurn) + " is not at the table.";
    if (!Within(r.ForcedMask, 0, MaxForcedMask))
        return Count("The forced-card rule", r.ForcedMask) + " is not one the game knows.";
    // For example, 4 players make a 208-card deck.
    const int deck = 52 * players;
    if (!Within(r.StockCount, 0, deck) || !Within(r.UsedCount, 0, deck))
        return "The stock or the used pile holds more cards than the deck.";
    if (!Within(r.HandCount, 0, MaxHand)) return Count("The hand count", r.HandCount) + " is beyond a hand.";
    // The winner's side pile is empty: the game ends at the first that is.
    int emptied = 0;
    // One empty side pile means a finished game. A second empty one is damage.
    for (const int count : SideCounts(r)) {
        if (!Within(count, 0, side)) return "A side pile holds more cards than it can.";
        if (count == 0 && ++emptied > 1) return "More than one side pile is empty.";
    }
    if (!Within(r.WorkSideCount, 0, side)) return "A side pile holds more cards than it can.";
    for (int c = 1; c <= r.NumCenters; ++c)
        if (!Within(r.CenterCount[c], 0, 12)) return "A center pile holds more cards than it can.";
    // The human's hold counts and each seat's depth in HoldInfo[h][1] are limited the same way.
    for (int h = 1; h <= 4; ++h) {
        if (!Within(r.HoldCount[h], 0, MaxHeldBelowTop)) return "A hold pile holds more cards than it can.";
        for (int s = 0; s < players - 1; ++s)
            if (!Within(r.Seats[s].HoldInfo[h][1], 0, MaxSeatHoldDepth))
                return "A hold pile holds more cards than it can.";
    }
    // Once every count is in bounds, the census may index each pile by its count.
    return "";
}

// The human's slot 1 is the side pile's top, and a hold pile with cards beneath has its top.
void CountHuman(DeckCensus& census, const SavedGameRecord& r) {
    // The side top is counted with its pile, so slot 1 is compared with the pile rather than
    // counted again.
    census.AddPile(r.SideCards, r.SideCount, "your side pile");
    if (!(r.PlayerCards[1] == r.SideCards[r.SideCount]))
        census.Fail("Your side card is not your side pile's top.");
    // Slots 7..10 hold the hold-pile tops, which are counted here because the human's HoldCount
    // covers only the cards beneath.
    for (int slot = 2; slot <= 10; ++slot) census.AddIfCard(r.PlayerCards[slot], "your hand or hold piles");
    for (int h = 1; h <= 4; ++h) {
        census.AddPile(r.HoldCards[h], r.HoldCount[h], "your hold piles");
        // A pile with cards beneath a missing top fails.
        if (r.HoldCount[h] > 0 && r.PlayerCards[h + 6] == CardRec{})
            census.Fail("A hold pile has lost its top card.");
    }
}

// A seat keeps its hold tops both in the slots and as the last card of each pile.
void CountSeat(DeckCensus& census, const SavedGameRecord::Seat& seat) {
    census.AddPile(seat.SideCards, seat.SideCount, "an opponent's side pile");
    if (!(seat.Slots[1] == seat.SideCards[seat.SideCount]))
        census.Fail("An opponent's side card is not its side pile's top.");
    // Only slots 2..6 are counted. A seat's hold tops are already counted as the last card of each
    // HoldCards pile.
    for (int slot = 2; slot <= 6; ++slot) census.AddIfCard(seat.Slots[slot], "an opponent's hand");
    for (int h = 1; h <= 4; ++h) {
        const int depth = seat.HoldInfo[h][1];
        census.AddPile(seat.HoldCards[h], depth, "an opponent's hold piles");
        const CardRec top = depth > 0 ? seat.HoldCards[h][depth] : CardRec{};
        // An empty seat pile must have an empty top slot.
        if (!(seat.Slots[h + 6] == top)) census.Fail("An opponent's hold pile has lost its top card.");
    }
}

} // namespace

bool HoldsNoGame(const SavedGameRecord& r) {
    // No player to move ends the check before any other test.
    if (r.PTurn == 0) return true;
    // Only a sound record is taken for a won game: damage that empties a side pile is damage.
    return SavedGameProblem(r).empty() && std::ranges::count(SideCounts(r), 0) > 0;
}

std::string SavedGameProblem(const SavedGameRecord& r) {
    // The counts must pass before the census, which relies on them as bounds.
    if (const std::string problem = CountsProblem(r); !problem.empty()) return problem;
    DeckCensus census(52 * r.NumPlayers);
    census.AddPile(r.Deck, r.StockCount, "the stock");
    census.AddPile(r.UsedCards, r.UsedCount, "the used pile");
    for (int c = 1; c <= r.NumCenters; ++c)
        census.AddPile(r.CenterCards[c], r.CenterCount[c], "a center pile");
    CountHuman(census, r);
    for (int s = 0; s < r.NumPlayers - 1; ++s) CountSeat(census, r.Seats[s]);
    return census.Finish();
}

} // namespace zarle
