#pragma once
// The opponent's side of the status bar: its name, plays by source and wild cards, which opponent
// the name panel shows next, and a name that changes.

#include "engine/BoardPort.h"
#include "engine/GameState.h"

#include <string>

namespace zarle {

// " 5- 3- 0- [ 8 ]": the seat's plays from side, hand and hold piles, and their sum.
std::string PlaysText(const SeatRecord& rec);
// " 1/ 2", with "Wild: " in front unless the screen is narrow.
std::string WildPanelText(int32_t screenTwips, int side, int hand);

// Fills the opponent panels for that seat.
void StatusBar_PlayerCounts(BoardPort& board, const GameState& game, const SeatRecord& rec);
// A seat has taken another opponent: a name panel that named the one before names the new one, in
// the same form ("Zarle" or, before the opponent's first turn, "Zarle:").
void RenameOpponentPanel(BoardPort& board, const std::string& before, const std::string& after);

// A table that lost the seat the opponent panels show has them name its first opponent, as the
// deal does, without the runs and wild cards of the one who left; else they stay as they are.
void KeepOpponentPanelsAtTable(BoardPort& board, const GameState& game);

// The opponent the name panel shows after `shown` (1..NumPlayers - 1, 0 before the first click).
int NextShownOpponent(int shown, int numPlayers);

} // namespace zarle
