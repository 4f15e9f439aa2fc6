#pragma once
// A saved game a few cards from its end, for runs that play a game out by hand in a handful of moves:
//   the host's human to move; his side pile is an Ace on a Five (two players) or on a Two
//   (three players), his hand Six..Ten;
//   seat 2's side pile is a Two on a Three, its hand Six..Ten of the second pack;
//   seat 3 (three players) holds a Six on a Seven and Eight..Queen;
//   the centers are empty and every other card is in the stock.
// Two players: the host plays the Ace and puts the Six on hold pile 1; seat 2 then plays its Two
// and Three and wins by the host's one card left. Three players: the host plays the Ace and the
// Two and wins by the four cards left to the others.

#include "base/records/SavedGameRecord.h"

#include <filesystem>
#include <string>

namespace zarle::testing {

// The game for a table of 2 or 3 players, named "Last cards".
SavedGameRecord LastCardsGame(int players);
// Writes it into a slot of the program folder's saved games; false when it cannot.
bool WriteLastCardsGame(const std::filesystem::path& programFolder, int players, int slot,
                        const std::string& name = "Last cards");

} // namespace zarle::testing
