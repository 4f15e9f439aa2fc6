#include "tests/board/playing/RestoredGame.h"

#include "base/records/RecordFile.h"
#include "persistence/dialogs/frmSave.h"

#include <vector>

namespace zarle::test {

namespace {

CardRec Card(int id) {
    return {static_cast<int16_t>(id), static_cast<int16_t>((id - 1) % 13 + 1)};
}

// The piles every game here starts from; the cards they leave go to the stock.
class TwoPlayerGame {
  public:
    TwoPlayerGame() {
        r_.NumPlayers = 2;
        r_.NumCenters = 3;
        r_.SideSizeM1 = 9;
        r_.PTurn = 1;
        r_.HandCount = 5;
        for (int k = 1; k <= 10; ++k) r_.SideCards[k] = Take(52 + 13 * (k % 4) + 9 + k / 4); // Nines..Jacks
        r_.SideCount = 10;
        r_.PlayerCards[1] = r_.SideCards[10];
        for (int k = 2; k <= 6; ++k) r_.PlayerCards[k] = Take(13 + 6 + k); // Eight..Queen
    }

    CardRec Take(int id) {
        used_[id] = true;
        return Card(id);
    }
    SavedGameRecord::Seat& Seat2() { return r_.Seats[0]; }
    SavedGameRecord& Record() { return r_; }

    SavedGameRecord Finish() {
        r_.WorkSideCount = Seat2().SideCount;
        for (int id = 1; id < static_cast<int>(used_.size()); ++id)
            if (!used_[id]) r_.Deck[++r_.StockCount] = Card(id);
        return r_;
    }

  private:
    SavedGameRecord r_;
    std::vector<bool> used_ = std::vector<bool>(2 * 52 + 1, false);
};

} // namespace

SavedGameRecord HoldCardThenLastSideCard() {
    TwoPlayerGame g;
    SavedGameRecord& r = g.Record();
    for (int c = 1; c <= 4; ++c) r.CenterCards[1][c] = g.Take(39 + c); // Ace..Four
    r.CenterCount[1] = 4;
    auto& seat = g.Seat2();
    seat.SideCards[1] = g.Take(6);
    seat.SideCount = 1;
    seat.Slots[1] = seat.SideCards[1];
    for (int k = 2; k <= 6; ++k) seat.Slots[k] = g.Take(26 + 5 + k); // Seven..Jack
    seat.HoldCards[1][1] = g.Take(19);                               // a Six
    seat.HoldCards[1][2] = g.Take(31);                               // a Five
    seat.HoldInfo[1][1] = 2;
    seat.HoldInfo[1][2] = 2; // the top one below the card under it
    seat.Slots[7] = seat.HoldCards[1][2];
    return g.Finish();
}

SavedGameRecord ComputerPlaysAceTwoThree() {
    TwoPlayerGame g;
    auto& seat = g.Seat2();
    for (int k = 1; k <= 5; ++k) seat.SideCards[k] = g.Take(26 + 7 + k); // Eight..Queen
    seat.SideCount = 5;
    seat.Slots[1] = seat.SideCards[5];
    for (int k = 2; k <= 4; ++k) seat.Slots[k] = g.Take(k - 1); // Ace, Two, Three
    seat.Slots[5] = g.Take(39 + 9);                             // a Nine
    seat.Slots[6] = g.Take(39 + 10);                            // a Ten
    return g.Finish();
}

void RestoredGameTest::SetUp() {
    PlayedProgramTest::SetUp();
    if (IsSkipped()) return;
    // The program's own pauses, as a player meets them.
    OwnWaits = true;
}

void RestoredGameTest::RestoreInSlotOne(SavedGameRecord game) {
    game.Name = "A few moves ahead";
    {
        RecordFile saves(File("Data/backup.sav"), SavedGameRecord::Size, RecordFile::Access::Create);
        ASSERT_TRUE(WriteRecord(saves, 1, game));
    }
    StartOnScreen();
    if (HasFatalFailure()) return;
    const ModalWatch<frmSave> restore([](frmSave&) { XKeys({"Return"}); });
    XKeys({"ctrl+r"});
    ASSERT_TRUE(restore.Ran()) << "no Restore Game window";
    ASSERT_EQ(Game->PTurn, 1) << "the game in slot 1 was not restored";
    // The fastest speed and no winner's animation, the player's choices, for a short run.
    Game->MoveDelay = 0.05f;
    Game->NoWinAnimation = true;
}

} // namespace zarle::test
