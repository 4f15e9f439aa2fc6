/*
 * Builds saved-game positions a few cards from a game's end for tests, and writes one into a
 * saved-game file. LastCards lays out the side piles and hands by card id and marks each placed id
 * in a flag vector indexed by id. The public builders then place every unmarked id: LastCardsGame
 * puts them in the stock, and StalemateAheadGame puts them on the hold piles. A card's rank
 * follows from its id alone.
 */
#include "tests/support/engine/LastCardsGame.h"

#include "base/records/RecordFile.h"

#include <vector>

namespace zarle::testing {

namespace {

constexpr int SideSizeM1 = 9; // side piles of ten
constexpr int FramesPerSeat = 25;
constexpr int SideLeft = 2;
constexpr int HumanHoldDepth = 30; // beneath the top

// The rank is the id's place in its run of 13: id 14 gives 1, id 16 gives 3, id 32 gives 6.
CardRec Card(int id) {
    return {static_cast<int16_t>(id), static_cast<int16_t>((id - 1) % 13 + 1)};
}

// The frame the side pile's top stands on once all but `SideLeft` cards are gone.
int16_t SidePos(int seat) {
    // This simplifies to 25 * seat - 1, so seat 1 gives 24, seat 2 gives 49 and seat 3 gives 74.
    return static_cast<int16_t>(FramesPerSeat * seat - SideSizeM1 + (SideSizeM1 + 1 - SideLeft));
}

// Side pile bottom then top, and five hand cards, all by id.
struct SeatCards {
    int Bottom;
    int Top;
    int FirstHand;
};

// `index` 0 is seat 2 and 1 is seat 3, hence SidePos(index + 2); Slots[1] repeats the side top, as
// PlayerCards[1] does for the human.
void Deal(SavedGameRecord::Seat& seat, int index, const SeatCards& cards, std::vector<bool>& used) {
    seat.SideCards[1] = Card(cards.Bottom);
    seat.SideCards[2] = Card(cards.Top);
    seat.SideCount = SideLeft;
    seat.SidePos = SidePos(index + 2);
    seat.Slots[1] = seat.SideCards[2];
    for (int k = 0; k < 5; ++k) seat.Slots[2 + k] = Card(cards.FirstHand + k);
    for (int id : {cards.Bottom, cards.Top}) used[id] = true;
    for (int k = 0; k < 5; ++k) used[cards.FirstHand + k] = true;
}

// The piles of LastCardsGame; the cards left over are marked unused.
SavedGameRecord LastCards(int players, std::vector<bool>& used) {
    SavedGameRecord r;
    // One flag per id of every pack, with index 0 unused, so ids run 1..52 * players.
    used.assign(52 * players + 1, false);
    r.NumPlayers = static_cast<int16_t>(players);
    r.NumCenters = players > 2 ? 4 : 3;
    r.SideSizeM1 = SideSizeM1;
    r.PTurn = 1;
    r.HandCount = 5;

    const int humanBottom = players > 2 ? 2 : 5;
    r.SideCards[1] = Card(humanBottom);
    r.SideCards[2] = Card(1);
    r.SideCount = SideLeft;
    r.SidePos = SidePos(1);
    r.PlayerCards[1] = r.SideCards[2];
    for (int k = 0; k < 5; ++k) r.PlayerCards[2 + k] = Card(6 + k);
    for (int id : {1, humanBottom, 6, 7, 8, 9, 10}) used[id] = true;

    Deal(r.Seats[0], 0, {16, 15, 19}, used);
    if (players > 2) Deal(r.Seats[1], 1, {33, 32, 34}, used);
    r.WorkSideCount = r.Seats[0].SideCount;
    r.WorkSidePos = r.Seats[0].SidePos;
    return r;
}

} // namespace

SavedGameRecord LastCardsGame(int players) {
    std::vector<bool> used;
    SavedGameRecord r = LastCards(players, used);
    for (int id = 1; id < static_cast<int>(used.size()); ++id)
        if (!used[id]) r.Deck[++r.StockCount] = Card(id);
    return r;
}

SavedGameRecord StalemateAheadGame() {
    std::vector<bool> used;
    SavedGameRecord r = LastCards(3, used);
    constexpr int SecondAce = 14;
    for (int slot = 2; slot <= 6; ++slot) {
        used[r.PlayerCards[slot].Id] = false;
        r.PlayerCards[slot] = {};
    }
    r.PlayerCards[2] = Card(SecondAce);
    used[SecondAce] = true;
    r.HandCount = 1;
    // The human's hold piles take 31 cards each, the top in its slot; seat 3's first pile the rest.
    int pile = 1;
    auto& seat3 = r.Seats[1];
    for (int id = 1; id < static_cast<int>(used.size()); ++id) {
        if (used[id]) continue;
        // Each of the human's four piles takes 30 ids beneath and then one top; with three players
        // 139 ids remain, so the human's piles take 124 and seat 3's first pile takes 15.
        if (pile <= 4 && r.HoldCount[pile] == HumanHoldDepth) {
            r.PlayerCards[6 + pile] = Card(id);
            ++pile;
        } else if (pile <= 4) {
            r.HoldCards[pile][++r.HoldCount[pile]] = Card(id);
        } else {
            const int depth = ++seat3.HoldInfo[1][1];
            seat3.HoldCards[1][depth] = Card(id);
            seat3.Slots[7] = Card(id);
        }
    }
    return r;
}

bool WriteLastCardsGame(const std::filesystem::path& programFolder, int players, int slot,
                        const std::string& name) {
    RecordFile file(programFolder / "Data" / "backup.sav", SavedGameRecord::Size, RecordFile::Access::Create);
    SavedGameRecord game = LastCardsGame(players);
    game.Name = name;
    // When the file did not open, false is returned and nothing is written.
    return file.IsOpen() && file.Write(slot, game.Encode());
}

} // namespace zarle::testing
