#pragma once
// A saved game a few cards from its end, for runs that restore it and play it out by hand in a
// handful of moves:
//   the human to move; his side pile is an Ace on a Five (two players) or on a Two (three
//   players), his hand Six..Ten;
//   seat 2's side pile is a Two on a Three, its hand Six..Ten of the second pack;
//   seat 3 (three players) holds a Six on a Seven and Eight..Queen;
//   the centers are empty and every other card is in the stock.
// Two players: the human plays the Ace and puts the Six on hold pile 1; seat 2 then plays its Two
// and Three and wins by the human's one card left. Three players: the human plays the Ace and the
// Two and wins by the four cards left to the others; or he plays the Ace and ends his turn, and
// seat 2 wins.
// The stalemate ahead: three players as above, but the human's hand is one Ace, and every card not
// in a side pile or a hand lies on the hold piles, with no stock and no used pile. The human plays
// the Ace onto an empty center, his hand cannot be refilled and the stalemate is declared; once
// the cards in play are reshuffled, he and seat 2 are where the three-player game above starts.

#include "base/records/SavedGameRecord.h"

#include <filesystem>
#include <string>

namespace zarle::testing {

SavedGameRecord LastCardsGame(int players);
SavedGameRecord StalemateAheadGame();
// Writes the game for `players` into a slot of the program folder's saved games; false when it
// cannot.
bool WriteLastCardsGame(const std::filesystem::path& programFolder, int players, int slot,
                        const std::string& name = "Last cards");

} // namespace zarle::testing
