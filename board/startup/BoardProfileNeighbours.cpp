/*
 * Forwards two profile steps to shared helpers. LoadOpponentSeat keeps the seat's old name so the
 * status panel can be renamed after the personality sets a new one.
 */
#include "board/startup/BoardProfileNeighbours.h"

#include "board/input/StatusPanels.h"

#include "opponents/Personalities.h"
#include "persistence/games/Statistics.h"

namespace zarle {

void BoardProfileNeighbours::LoadOpponentSeat(SeatRecord& opponent, int entry, OpponentSlot& choice) {
    const std::string before = opponent.Name;
    ParsePersonality(opponent, choice);
    LoadOpponent(game_, profile_, board_, opponent, entry);
    RenameOpponentPanel(board_, before, opponent.Name);
}

void BoardProfileNeighbours::ChangeBestRun() {
    zarle::ChangeBestRun(game_, profile_);
}

} // namespace zarle
