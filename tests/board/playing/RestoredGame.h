#pragma once
// Games a few moves from what a case looks at, saved in slot 1 and taken up as a player does: the
// program started on screen, then Ctrl+R and Enter.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/SavedGameRecord.h"

namespace zarle::test {

// Two players, three centers, the player to move with ten side cards and a hand that fits no
// center: his discard ends the turn.
//
// Seat 2 holds its last side card, a Six; its first hold pile a Five on another Six; center 1 has
// reached Four. Its turn plays the Five from the hold pile, then the side card, and wins.
SavedGameRecord HoldCardThenLastSideCard();
// Seat 2 has five side cards under a Queen and an Ace, Two and Three in its hand; the centers are
// empty. Its turn plays the three cards onto a center, one flight each, discards and hands the
// turn back.
SavedGameRecord ComputerPlaysAceTwoThree();

class RestoredGameTest : public PlayedProgramTest {
  protected:
    void SetUp() override;
    // `game` in slot 1, the program started on screen and the game restored by Ctrl+R and Enter.
    void RestoreInSlotOne(SavedGameRecord game);
};

} // namespace zarle::test
