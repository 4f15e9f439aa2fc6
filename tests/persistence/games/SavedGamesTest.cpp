// Saved games on the real engine: round trips, refused records, the automatic copies, Undo,
// Restart Turn and Previous Turn.

#include "tests/support/engine/GameInvariants.h"
#include "tests/persistence/games/GamesFixture.h"
#include "base/records/RecordFile.h"
#include "persistence/games/SavedGameCheck.h"
#include "persistence/games/SavedGameCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace zarle::testing {
namespace {

using Source = SavedGames::Source;

// The working copy is loaded from seat 2 after a restore, whichever seat it held when saved.
SavedGameRecord WithoutWorkingCopy(SavedGameRecord r) {
    // Zeroing the working-copy fields and blanking the name lets two records compare equal when
    // they differ only there, as a slot's record and the board's record do after a restore.
    r.WorkSideCount = 0;
    r.WorkSidePos = 0;
    r.Name.clear();
    return r;
}

// The cards marked seen in the deck.
std::set<int> Seen(const GameState& s) {
    // Walks every card id from 1 through DeckSize and keeps those whose entry in column 2 of the
    // deck is 1. A DeckSize of 0 gives an empty set.
    std::set<int> seen;
    for (int id = 1; id <= s.DeckSize; ++id)
        if (s.Deck(2, id) == 1) seen.insert(id);
    return seen;
}

// The cards that lie face up: the used pile, the centers, the player's slots, every hold pile and
// the other seats' side tops; their hands show backs.
std::set<int> FaceUp(const GameState& s) {
    std::set<int> ids;
    // An Id of 0 marks an empty place, so empty places add nothing to the set.
    const auto add = [&ids](CardRec card) {
        if (card.Id != 0) ids.insert(card.Id);
    };
    // Piles are 1-based and read only up to their counts, so entries past a count are never
    // collected.
    for (int i = 1; i <= s.UsedCount; ++i) add(s.UsedCards[i]);
    for (int c = 1; c <= s.NumCenters; ++c)
        for (int k = 1; k <= s.CenterCount[c]; ++k) add(s.CenterCards[c][k]);
    // Every entry of PlayerCards is visited, and empty ones are dropped by add.
    for (CardRec card : s.PlayerCards) add(card);
    for (int h = 1; h <= HoldPiles; ++h)
        for (int k = 1; k <= s.HoldCount[h]; ++k) add(s.HoldCards[h][k]);
    // Seats start at 2 because seat 1's cards were taken from PlayerCards and HoldCards above.
    for (int seat = 2; seat <= s.NumPlayers; ++seat) {
        // Of another seat's slots only Slots[1] is collected. The rest of that seat's slots are
        // not gathered here.
        add(s.Seat(seat).Slots[1]);
        // For the other seats, each hold pile's count is read from HoldInfo[h][1], not from a
        // separate count array.
        for (int h = 1; h <= HoldPiles; ++h)
            for (int k = 1; k <= s.Seat(seat).HoldInfo[h][1]; ++k) add(s.Seat(seat).HoldCards[h][k]);
    }
    return ids;
}

// Presses the mouse on the slot, clicks it, then presses Save. The ASSERT inside this void helper
// ends only the helper, not the test that calls it.
void ChooseSlot(SaveSlotsPrompt& prompt, int slot) {
    prompt.Text1_MouseDown(slot);
    prompt.Text1_Click(slot);
    ASSERT_TRUE(prompt.cmdSave_Click());
}

// Plain fixture for the single tests below.
class SavedGamesTest : public GamesTest {};

// The parameter is the number of players dealt.
class RoundTripTest : public GamesTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoundTripTest, EveryPileCountAndMarkComesBack) {
    const int players = GetParam();
    Deal(players);
    PlayTurns(6);
    // The game is saved on the human's turn, so the restore below is expected to report that it is
    // still that player's turn.
    ASSERT_EQ(state.PTurn, 1);
    // The script selects slot 3 and appends "evening" to whatever text the slot shows before
    // pressing Save.
    Dialog.Script = [](SaveSlotsPrompt& p) {
        p.Text1_MouseDown(3);
        p.Text1_Click(3);
        p.Text1_Change(3, p.Slots[3].Text + "evening");
        ASSERT_TRUE(p.cmdSave_Click());
    };
    Games.SaveGame();
    const SavedGameRecord saved = BoardRecord();
    const std::set<int> faceUp = FaceUp(state);
    // For 3 players, for example, the stored name must be "3P_evening".
    EXPECT_EQ(SlotRecord(3).Name, std::to_string(players) + "P_evening");
    // Apart from the name and the working copy, the slot holds exactly the board at the moment of
    // saving.
    EXPECT_EQ(WithoutWorkingCopy(SlotRecord(3)), WithoutWorkingCopy(saved));

    // Another game with other counts on the board, then the saved one back.
    Deal(players == 2 ? 3 : 2, 26, 5);
    // The log and the layout calls are emptied so that the checks below see only what the restore
    // did.
    Log.Clear();
    View.Calls.clear();
    Dialog.Script = [](SaveSlotsPrompt& p) { ChooseSlot(p, 3); };
    Games.RestoreGame();

    // The other deal's counts must be fully replaced by the saved ones.
    EXPECT_EQ(WithoutWorkingCopy(BoardRecord()), WithoutWorkingCopy(saved));
    // After the restore, the cards marked seen are exactly the cards that lay face up when the
    // game was saved.
    EXPECT_EQ(Seen(state), faceUp);
    // An empty string from the invariant check means no rule of the game state is broken.
    EXPECT_EQ(CheckGameInvariants(state, Opponents.LoadedSeat), "");
    // The board is laid out exactly once for the restored game.
    ASSERT_EQ(View.Calls.size(), 1u);
    EXPECT_EQ(Board.Captions["Label9(1)"], "\r\nIt's still your turn.");
    EXPECT_TRUE(Log.Has("Sound 121"));
    EXPECT_EQ(state.OwnTurnSign, 1);
    // The log is dumped on failure to show which lines were written instead.
    EXPECT_TRUE(Log.Has("EnablePic Picture7 True 1 10")) << Log.Dump();
    // Both turn-start copies are the game taken up, and the undo log starts from it.
    EXPECT_EQ(WithoutWorkingCopy(SlotRecord(11)), WithoutWorkingCopy(saved));
    // Both turn-start copies hold the same record, including its name and working copy.
    EXPECT_EQ(SlotRecord(12), SlotRecord(11));
    // A MoveRecNo of 1 means the undo log holds only the restored position.
    EXPECT_EQ(state.MoveRecNo, 1);
    // Playing on from the restored game must keep the invariants.
    PlayTurns(3);
    EXPECT_EQ(CheckGameInvariants(state, Opponents.LoadedSeat), "");
}

// Each of 2, 3 and 4 players gets its own round trip.
INSTANTIATE_TEST_SUITE_P(Players, RoundTripTest, ::testing::Values(2, 3, 4));

// The record is the dealt board with seat 2 to move. PlaySeats is off, so the computer's turn is
// only logged and not played.
TEST_F(SavedGamesTest, AGameOnTheOpponentsMoveWaitsAndHandsThemTheTurn) {
    Deal(2);
    SavedGameRecord record = BoardRecord();
    record.PTurn = 2;
    WriteSlot(5, record);
    Opponents.PlaySeats = false;
    Log.Clear();
    // The slot is set directly on the state, so no prompt is shown before Restoring reads it.
    state.SaveSlot = 5;
    ASSERT_TRUE(Games.Restoring(Source::SaveFile));
    EXPECT_EQ(Board.Captions["Label9(1)"], "\r\nIt's NOT your turn.");
    // Of the lines that start with Wait or ComputerTurn, the restore must log a 1.5 wait and then
    // the computer's turn, in that order.
    EXPECT_EQ(Log.Starting({"Wait", "ComputerTurn"}), (std::vector<std::string>{"Wait 1.5", "ComputerTurn"}));
    EXPECT_EQ(state.OppTurnSign, 1);
    // Seat 2 is placed first in the turn order.
    EXPECT_EQ(state.TurnOrder[1], 2);
}

TEST_F(SavedGamesTest, TheStartOfTheGameComesBackFromSlotThirteen) {
    Deal(4);
    // Snapshot of what the deal wrote to the game-start slot, taken before any turn is played.
    const SavedGameRecord dealt = SlotRecord(GameStartSlot);
    PlayTurns(3);
    // With PlaySeats off, restoring a game whose first move belongs to an opponent does not play
    // that opponent's turn.
    Opponents.PlaySeats = false; // the deal may have given the first move to an opponent
    Games.RestoreSlot(GameStartSlot);
    SavedGameRecord now = BoardRecord();
    // The name and working-copy fields are copied from the dealt record, so the equality below
    // checks every other field.
    now.Name = dealt.Name;
    now.WorkSideCount = dealt.WorkSideCount;
    now.WorkSidePos = dealt.WorkSidePos;
    EXPECT_EQ(now, dealt);
}

// A game taken up from a slot starts over from where it was taken up, not from the game dealt last.
TEST_F(SavedGamesTest, RestartAfterARestoreStartsTheRestoredGameOver) {
    // Slot 4 gets the board as it stood after two turns.
    Deal(2);
    PlayTurns(2);
    const SavedGameRecord saved = BoardRecord();
    WriteSlot(4, saved);
    Deal(3, 15, 5);
    // Clicking the slot without a mouse-down is enough to select it for the restore.
    Dialog.Script = [](SaveSlotsPrompt& p) {
        p.Text1_Click(4);
        EXPECT_TRUE(p.cmdSave_Click());
    };
    // Restoring slot 4 must also rewrite the game-start slot. Otherwise the restore of
    // GameStartSlot below would bring back the three-player deal.
    Games.RestoreGame();
    PlayTurns(1);
    Opponents.PlaySeats = false;
    Games.RestoreSlot(GameStartSlot);
    EXPECT_EQ(WithoutWorkingCopy(BoardRecord()), WithoutWorkingCopy(saved));
}

// A SideSizeM1 of 0 stands for a record written before the side-pile size was stored.
TEST_F(SavedGamesTest, ARecordOlderThanTheSidePileSizeRestoresTwentyCardSidePiles) {
    Deal(2);
    SavedGameRecord record = BoardRecord();
    record.SideSizeM1 = 0;
    WriteSlot(2, record);
    // The state is set to 25 first, so the 19 expected below cannot come from a value left over in
    // the state.
    state.SideSizeM1 = 25;
    state.SaveSlot = 2;
    ASSERT_TRUE(Games.Restoring(Source::SaveFile));
    EXPECT_EQ(state.SideSizeM1, 19);
    // Only the size is defaulted. The record's own side count is kept.
    EXPECT_EQ(state.SideCount, record.SideCount);
}

// The three-player record is written to slot 1, and a two-player board is dealt over it.
TEST_F(SavedGamesTest, AThreePlayerGameOnATwoPlayerBoardIsLaidOutBeforeItsPilesAreCopied) {
    Deal(3);
    const SavedGameRecord three = BoardRecord();
    WriteSlot(1, three);
    Deal(2, 20, 3);
    // A marker value in seat 3's count, used to see whether the layout ran before the piles were
    // copied.
    state.SeatRec2.SideCount = -7; // what seat 3 held before the restore
    View.Calls.clear();
    state.SaveSlot = 1;
    ASSERT_TRUE(Games.Restoring(Source::SaveFile));
    // The single layout call must see the old board (2 players, 3 centers), the new one (3
    // players, 4 centers), and still the marker -7 in seat 3. That proves the layout came before
    // the copy.
    ASSERT_EQ(View.Calls.size(), 1u);
    const auto call = View.Calls[0];
    EXPECT_EQ(call.PrevPlayers, 2);
    EXPECT_EQ(call.PrevCenters, 3);
    EXPECT_EQ(call.Players, 3);
    EXPECT_EQ(call.Centers, 4);
    EXPECT_EQ(call.Seat3SideCount, -7);
    // After the copy, SeatRec2 holds the record's Seats[1], because record seats are 0-based from
    // seat 2.
    EXPECT_EQ(state.SeatRec2.SideCount, three.Seats[1].SideCount);
    EXPECT_TRUE(state.Seat3Shown);
}

// The side piles' positions follow from their counts; whatever positions a record holds, the
// board shows each pile's frames for its count.
TEST_F(SavedGamesTest, SidePilePositionsComeFromTheCounts) {
    // The positions written below are nonsense values. The restore must ignore them and recompute
    // each position from its count.
    Deal(3);
    PlayTurns(2);
    SavedGameRecord record = BoardRecord();
    const SavedGameRecord sound = record;
    record.SidePos = 500;
    record.WorkSidePos = -300;
    record.Seats[0].SidePos = 7;
    record.Seats[1].SidePos = -1;
    WriteSlot(4, record);
    state.SaveSlot = 4;
    ASSERT_TRUE(Games.Restoring(Source::SaveFile));
    // Seat k's pile ends on frame k * FramesPerSeat, so its position is k * FramesPerSeat + 1 -
    // count. A count of 1, for example, puts seat 1's pile at FramesPerSeat itself.
    EXPECT_EQ(state.SidePos, FramesPerSeat + 1 - sound.SideCount);
    EXPECT_EQ(state.SeatRec1.SidePos, 2 * FramesPerSeat + 1 - sound.Seats[0].SideCount);
    EXPECT_EQ(state.SeatRec2.SidePos, 3 * FramesPerSeat + 1 - sound.Seats[1].SideCount);
    // The recomputed values must also match the positions the game wrote, so a sound record loses
    // nothing.
    EXPECT_EQ(state.SidePos, sound.SidePos) << "a record the game wrote has them so";
    EXPECT_EQ(state.SeatRec1.SidePos, sound.Seats[0].SidePos);
    EXPECT_EQ(state.SeatRec2.SidePos, sound.Seats[1].SidePos);
    // WorkSidePos follows seat 2's position, not the -300 that was stored.
    EXPECT_EQ(state.WorkSidePos, state.SeatRec1.SidePos) << "the working copy is seat 2's after a restore";
}

// One way to damage a record: name labels the test, spoil alters the record, and says is a part of
// the message text the refusal must show.
struct BadRecord {
    const char* name;
    std::function<void(SavedGameRecord&)> spoil;
    const char* says;
};

// The size message reports SideSizeM1 + 1, so 11 shows as 12. ThreeCentersForThree raises only the
// player count, leaving the two-player deal's three centers. WrongValue maps v to v % 13 + 1, so 5
// becomes 6 and 13 becomes 1, always a different value. CardLost blanks the deck entry at the old
// stock count and then lowers the count. TwoWinners empties the side piles of both the human and
// seat 2.
const BadRecord BadRecords[] = {
    {"FivePlayers", [](SavedGameRecord& r) { r.NumPlayers = 5; }, "number of players (5)"},
    {"NoPlayers", [](SavedGameRecord& r) { r.NumPlayers = 0; }, "number of players (0)"},
    {"FiveCenters", [](SavedGameRecord& r) { r.NumCenters = 5; }, "center piles (5)"},
    {"ThreeCentersForThree", [](SavedGameRecord& r) { r.NumPlayers = 3; }, "center piles (3)"},
    {"OddSidePile", [](SavedGameRecord& r) { r.SideSizeM1 = 11; }, "side-pile size (12)"},
    {"SeatThreeToMove", [](SavedGameRecord& r) { r.PTurn = 3; }, "player to move (3)"},
    {"HugeStock", [](SavedGameRecord& r) { r.StockCount = 300; }, "more cards than the deck"},
    {"HugeSidePile", [](SavedGameRecord& r) { r.SideCount = 27; }, "side pile holds more"},
    {"TwoWinners", [](SavedGameRecord& r) { r.SideCount = r.Seats[0].SideCount = 0; },
     "More than one side pile is empty."},
    {"DeepHoldPile", [](SavedGameRecord& r) { r.Seats[0].HoldInfo[2][1] = 31; }, "hold pile holds more"},
    {"HandOfSix", [](SavedGameRecord& r) { r.HandCount = 6; }, "hand count (6)"},
    {"CardTwice", [](SavedGameRecord& r) { r.Deck[1] = r.Deck[2]; }, "twice"},
    {"WrongValue", [](SavedGameRecord& r) { r.Deck[1].Value = r.Deck[1].Value % 13 + 1; },
     "not a card of the deck"},
    {"CardLost", [](SavedGameRecord& r) { r.Deck[r.StockCount--] = {}; }, "missing"},
    {"SideTopElsewhere", [](SavedGameRecord& r) { std::swap(r.PlayerCards[1], r.PlayerCards[2]); },
     "not your side pile's top"},
    {"UnknownForcedRule", [](SavedGameRecord& r) { r.ForcedMask = 999; }, "forced-card rule (999)"},
    {"NegativeForcedRule", [](SavedGameRecord& r) { r.ForcedMask = -1; }, "forced-card rule (-1)"},
};

// Each parameter is one damaged record from BadRecords.
class BadRecordTest : public GamesTest, public ::testing::WithParamInterface<BadRecord> {};

// One turn is played after the bad record is written, so the board no longer matches the record
// and any partial restore would show.
TEST_P(BadRecordTest, IsRefusedBeforeAnythingChanges) {
    Deal(2);
    SavedGameRecord record = BoardRecord();
    GetParam().spoil(record);
    WriteSlot(4, record);
    PlayTurns(1);
    const SavedGameRecord before = BoardRecord();
    const auto fileBefore = SaveFileBytes();
    const auto captions = Board.Captions;
    Log.Clear();
    state.SaveSlot = 4;
    // Restoring must return false and touch neither the board, the save file nor the captions.
    EXPECT_FALSE(Games.Restoring(Source::SaveFile));
    const auto boxes = Log.Starting({"MsgBox"});
    // Exactly one message box is expected, showing the reason together with style 16 and the
    // "Restore Game" title.
    ASSERT_EQ(boxes.size(), 1u) << Log.Dump();
    EXPECT_NE(boxes[0].find(GetParam().says), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(" 16 \"Restore Game\""), std::string::npos) << boxes[0];
    EXPECT_EQ(BoardRecord(), before);
    EXPECT_EQ(SaveFileBytes(), fileBefore);
    EXPECT_EQ(Board.Captions, captions);
    // A refused restore leaves the dialog counted as cancelled.
    EXPECT_TRUE(Games.DialogCancelled());
}

// The test names come from each record's name field.
INSTANTIATE_TEST_SUITE_P(Records, BadRecordTest, ::testing::ValuesIn(BadRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGamesTest, ASlotNeverWrittenOrCutShortHoldsNoGame) {
    Deal(2);
    WriteSlot(4, BoardRecord());
    // Cutting the file to 4 * Size - 100 bytes leaves slot 4 100 bytes short and puts slot 9
    // entirely past the end.
    std::filesystem::resize_file(Games.SaveFile(), 4 * SavedGameRecord::Size - 100);
    const SavedGameRecord before = BoardRecord();
    for (int slot : {4, 9}) {
        Log.Clear();
        // Each slot must be refused with the same "no saved game" message, naming that slot, and
        // the board must stay as it was.
        state.SaveSlot = static_cast<int16_t>(slot);
        EXPECT_FALSE(Games.Restoring(Source::SaveFile));
        EXPECT_EQ(Log.Starting({"MsgBox"}),
                  (std::vector<std::string>{"MsgBox \"There is no saved game in slot " +
                                            std::to_string(slot) + ".\" 16 \"Restore Game\" -> 1"}));
        EXPECT_EQ(BoardRecord(), before);
    }
}

// A turn counter and the slots SaveAuto is expected to write for it.
struct AutoCopies {
    int turnCounter;
    std::vector<int> written;
};

// Each parameter pairs a turn counter with its expected set of written slots.
class AutoSaveTest : public GamesTest, public ::testing::WithParamInterface<AutoCopies> {};

// Every one of the 14 slots is first filled with a record named "earlier". Any slot that does not
// change from it was left unwritten.
TEST_P(AutoSaveTest, WritesTheTurnStartCopyForTheParityAndTheLatest) {
    Deal(2);
    std::filesystem::remove(Games.SaveFile());
    SavedGameRecord filler;
    filler.Name = "earlier";
    for (int slot = 1; slot <= 14; ++slot) WriteSlot(slot, filler);
    state.TurnCounter = static_cast<int16_t>(GetParam().turnCounter);
    Games.SaveAuto();
    SavedGameRecord expected = BoardRecord();
    expected.Name = "AutoSave";
    const auto& written = GetParam().written;
    for (int slot = 1; slot <= 14; ++slot) {
        const bool copy = std::find(written.begin(), written.end(), slot) != written.end();
        EXPECT_EQ(SlotRecord(slot), copy ? expected : filler) << "slot " << slot;
    }
    // The file stays at exactly 14 records, so SaveAuto writes nothing past slot 14.
    EXPECT_EQ(std::filesystem::file_size(Games.SaveFile()), 14 * SavedGameRecord::Size);
}

// Counter 0 writes all four copies, 11 through 14. An odd counter writes 12 and 14, and an even
// nonzero counter writes 11 and 14. Slot 14 is written every time.
INSTANTIATE_TEST_SUITE_P(Turns, AutoSaveTest,
                         ::testing::Values(AutoCopies{0, {11, 12, 13, 14}}, AutoCopies{1, {12, 14}},
                                           AutoCopies{2, {11, 14}}, AutoCopies{3, {12, 14}}));

TEST_F(SavedGamesTest, TheDealWritesItsGameIntoAllFourCopies) {
    Deal(3);
    // The deal wrote slots 11..14 at turn 0; the start of turn 1 then 12 and 14 again.
    EXPECT_EQ(SlotRecord(11), SlotRecord(13));
    // The deal's copies carry the name AutoSave and pass the playability check.
    EXPECT_EQ(SlotRecord(13).Name, "AutoSave");
    EXPECT_EQ(SavedGameProblem(SlotRecord(13)), "");
    // Slots 12 and 14 were written again at the start of turn 1, so they match each other.
    EXPECT_EQ(SlotRecord(12), SlotRecord(14));
}

// The test starts with the temporary-move log closed and the turn counter at 0, after which the
// AutoSave box is ticked in the dialog.
TEST_F(SavedGamesTest, TickingAutoSaveMidGameWritesTheCopiesAtOnce) {
    Deal(2);
    PlayTurns(2);
    Game.TempMoves_Open(false);
    ASSERT_EQ(state.TurnCounter, 0);
    const SavedGameRecord before11 = SlotRecord(11);
    const SavedGameRecord before13 = SlotRecord(13);
    Dialog.Script = [](SaveSlotsPrompt& p) {
        // The box starts unticked. Ticking it must show the AutoSave slot before the dialog is
        // left through Command2.
        EXPECT_FALSE(p.AutoSaveTicked);
        p.Check1_Click(true);
        p.Check1_MouseUp(true);
        EXPECT_TRUE(p.Slots[AutoSaveSlot].Visible);
        EXPECT_TRUE(p.Command2_Click());
    };
    Games.RestoreGame();
    EXPECT_TRUE(Dialog.AutoSaveVisible);
    EXPECT_TRUE(state.TempMovesOpen);
    // Ticking the box opens the temporary moves and raises the turn counter to 1. As the odd
    // counter in the table above, it writes slots 12 and 14 at once and leaves 11 and 13 as they
    // were.
    EXPECT_EQ(state.TurnCounter, 1);
    SavedGameRecord expected = BoardRecord();
    expected.Name = "AutoSave";
    EXPECT_EQ(SlotRecord(12), expected);
    EXPECT_EQ(SlotRecord(14), expected);
    EXPECT_EQ(SlotRecord(11), before11);
    EXPECT_EQ(SlotRecord(13), before13);
    // Leaving through Command2 counts as a cancel, even though the ticked box has already taken
    // effect.
    EXPECT_TRUE(Games.DialogCancelled());
}

// The human holds an Ace, a Two and a Three at the start of a turn and plays them onto center 1.
class UndoTest : public GamesTest {
  protected:
    // The first PutInHand argument is the hand slot later played from. The second is the card
    // value the class comment gives.
    void SetUp() override {
        GamesTest::SetUp();
        Deal(2);
        PutInHand(2, 1);
        PutInHand(3, 2);
        PutInHand(4, 3);
        StartHumanTurn();
        // steps[0] is recorded before any play.
        steps.push_back(WithoutWorkingCopy(BoardRecord()));
        for (int slot : {2, 3, 4}) {
            Play(slot, 1);
            steps.push_back(WithoutWorkingCopy(BoardRecord()));
        }
        // The undo log holds the turn's starting record plus one record per play: 1 + 3 = 4.
        ASSERT_EQ(state.MoveRecNo, 4);
    }
    std::vector<SavedGameRecord> steps; // before the plays, then after each
};

// The test undoes the plays one at a time and then checks that a further undo does nothing.
TEST_F(UndoTest, UndoGoesBackOnePlayAtATimeToTheStartOfTheTurn) {
    // Indexed by the number of plays still made: each entry is the status text expected when that
    // many remain.
    const char* runTexts[] = {" 0- 0- 0- [ 0 ]", " 0- 1- 0- [ 1 ]", " 0- 2- 0- [ 2 ]"};
    // The first undo leaves two plays (steps[2], MoveRecNo 3, run count 2). The last undo leaves
    // none (steps[0], MoveRecNo 1).
    for (int back = 2; back >= 0; --back) {
        Log.Clear();
        Games.UndoPlay();
        EXPECT_EQ(WithoutWorkingCopy(BoardRecord()), steps[back]) << "back to " << back;
        EXPECT_EQ(state.MoveRecNo, back + 1);
        EXPECT_EQ(state.Stats[1][1], back);
        EXPECT_TRUE(Log.Has(std::string("Panel(2) = ") + Quoted(runTexts[back]))) << Log.Dump();
        EXPECT_TRUE(Log.Has("Sound 117"));
        // Undo mode is off again after each undo.
        EXPECT_FALSE(state.UndoMode);
    }
    // Nothing left to take back.
    const auto fileBefore = SaveFileBytes();
    // With only the starting record left, UndoPlay logs nothing and writes nothing to the save
    // file.
    Log.Clear();
    Games.UndoPlay();
    EXPECT_TRUE(Log.Lines().empty()) << Log.Dump();
    EXPECT_EQ(WithoutWorkingCopy(BoardRecord()), steps[0]);
    EXPECT_EQ(SaveFileBytes(), fileBefore);
}

TEST_F(UndoTest, BackspacePlaysTheTurnAgainFromItsStart) {
    Log.Clear();
    // Restart Turn returns to the starting record in one step, whatever the number of plays.
    Games.RestartCurrentTurn();
    EXPECT_EQ(WithoutWorkingCopy(BoardRecord()), steps[0]);
    EXPECT_EQ(state.MoveRecNo, 1);
    // The plays taken back are no longer the turn's run, on the status bar or in the statistics.
    EXPECT_EQ(state.Stats[1], (StatsRow{}));
    EXPECT_TRUE(Log.Has("Panel(2) = \" 0- 0- 0- [ 0 ]\"")) << Log.Dump();
    // The restart clears its mode flag once done.
    EXPECT_FALSE(state.RestartMode);
    // Record 1 of the undo log is still the turn's start, so the turn can be played again from
    // there.
    EXPECT_EQ(WithoutWorkingCopy(SavedGameRecord::Decode(Game.UndoLogFile()->Read(1))), steps[0]);
    // The turn goes on from there, and can be taken back again.
    Play(2, 1);
    // After one new play, Undo goes back to the restored start.
    Games.UndoPlay();
    EXPECT_EQ(WithoutWorkingCopy(BoardRecord()), steps[0]);
}

// A reason Restart Turn is refused: arrange alters the state after one play, and text is the exact
// message expected.
struct SavedGameRefusal {
    const char* name;
    std::function<void(GamesTest&, GameState&)> arrange;
    const char* text;
};

// Each parameter is one refusal from the Refusals list below.
class RestartRefusalTest : public GamesTest, public ::testing::WithParamInterface<SavedGameRefusal> {};

// One card is played first, so the turn has something to restart if the refusal fails to stop it.
TEST_P(RestartRefusalTest, SaysWhyAndChangesNothing) {
    Deal(2);
    PutInHand(2, 1);
    Play(2, 1);
    GetParam().arrange(*this, state);
    const SavedGameRecord before = BoardRecord();
    Log.Clear();
    Games.RestartCurrentTurn();
    // A refusal shows only this message, with style 64 and the "Restart Turn" title, and leaves
    // the board and the restart flag unchanged.
    EXPECT_EQ(Log.Starting({"MsgBox"}),
              (std::vector<std::string>{"MsgBox " + Quoted(GetParam().text) + " 64 \"Restart Turn\" -> 1"}));
    EXPECT_EQ(BoardRecord(), before);
    EXPECT_FALSE(state.RestartMode);
}

// The three refusals are an Internet game, AutoSave not ticked, and no player to move (PTurn 0).
INSTANTIATE_TEST_SUITE_P(
    Refusals, RestartRefusalTest,
    ::testing::Values(SavedGameRefusal{"InternetGame", [](GamesTest&, GameState& s) { s.NetMode = 1; },
                              "Restart turn cannot be used during an Internet game"},
                      SavedGameRefusal{"NoAutoSave", [](GamesTest&, GameState& s) { s.TempMovesOpen = false; },
                              "The AutoSave box from the Game Menu, Restore Game option,\r\nmust be checked "
                              "to use this option."},
                      SavedGameRefusal{"NoGame", [](GamesTest&, GameState& s) { s.PTurn = 0; },
                              "Huh? No turn to restart! (?)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Board a is taken after one turn and board b after two. They must differ, or the choice between
// them could not be seen.
TEST_F(SavedGamesTest, PreviousTurnTakesTheOtherTurnStartCopy) {
    Deal(2);
    PlayTurns(1);
    const SavedGameRecord a = BoardRecord();
    PlayTurns(1);
    const SavedGameRecord b = BoardRecord();
    ASSERT_NE(a, b);
    // With counter 2 the current turn's copy is slot 11, so Previous Turn takes slot 12 (b). With
    // counter 3 it takes slot 11 (a). This matches the slots the auto copies write.
    for (const auto& [turnCounter, expected] : {std::pair{2, b}, std::pair{3, a}}) {
        // Both copies are written again on each pass, because the previous pass left them both
        // equal to the restored game.
        WriteSlot(11, a);
        WriteSlot(12, b);
        state.TurnCounter = static_cast<int16_t>(turnCounter);
        Log.Clear();
        Games.PreviousTurn();
        EXPECT_EQ(WithoutWorkingCopy(BoardRecord()), WithoutWorkingCopy(expected)) << turnCounter;
        EXPECT_EQ(WithoutWorkingCopy(SlotRecord(11)), WithoutWorkingCopy(expected));
        // After the restore both copies hold the restored game.
        EXPECT_EQ(SlotRecord(11), SlotRecord(12));
        // Panel 6 is emptied.
        EXPECT_TRUE(Log.Has("Panel(6) = \"\""));
        EXPECT_FALSE(state.PrevTurnMode);
    }
}

// With the save file deleted, neither copy exists.
TEST_F(SavedGamesTest, PreviousTurnWithNoCopyWrittenIsRefused) {
    Deal(2);
    std::filesystem::remove(Games.SaveFile());
    const SavedGameRecord before = BoardRecord();
    Log.Clear();
    Games.PreviousTurn();
    EXPECT_EQ(Log.Starting({"MsgBox"}),
              (std::vector<std::string>{"MsgBox \"No move to restore!\" 16 \"Previous Turn\" -> 1"}));
    EXPECT_EQ(BoardRecord(), before);
    // The refusal must not create the save file.
    EXPECT_FALSE(std::filesystem::exists(Games.SaveFile()));
}

// A damaged turn-start copy is refused under the name of the command given, not as a restore.
TEST_F(SavedGamesTest, ADamagedTurnStartCopyIsRefusedUnderTheCommandsName) {
    // A card appearing twice makes both turn-start copies fail the record check.
    Deal(2);
    SavedGameRecord damaged = BoardRecord();
    damaged.Deck[1] = damaged.Deck[2];
    for (const int copy : {11, 12}) WriteSlot(copy, damaged);
    const SavedGameRecord before = BoardRecord();
    // Each command is paired with the title its refusal must carry.
    const std::pair<std::function<void()>, std::string> commands[] = {
        {[this] { Games.PreviousTurn(); }, "Previous Turn"}, {[this] { Games.RestartCurrentTurn(); }, "Restart Turn"}};
    for (const auto& [command, title] : commands) {
        Log.Clear();
        command();
        const auto boxes = Log.Starting({"MsgBox"});
        ASSERT_EQ(boxes.size(), 1u);
        // The message starts with the common refusal text and ends with style 16 and the command's
        // own title, not "Restore Game".
        EXPECT_TRUE(boxes[0].starts_with("MsgBox \"This saved game cannot be played and was not restored:"))
            << boxes[0];
        EXPECT_TRUE(boxes[0].ends_with("16 \"" + title + "\" -> 1")) << boxes[0];
        EXPECT_EQ(BoardRecord(), before);
    }
}

// Restoring a record with seat 2 to move makes the restore wait. Waiter.OnEvents runs during that
// wait and tries every save command.
TEST_F(SavedGamesTest, NothingStartsWhileARestoreOrTheComputerIsRunning) {
    Deal(2);
    SavedGameRecord record = BoardRecord();
    record.PTurn = 2;
    WriteSlot(5, record);
    Opponents.PlaySeats = false;
    int tries = 0;
    Waiter.OnEvents = [&] {
        ++tries;
        Games.SaveGame();
        Games.RestoreGame();
        Games.PreviousTurn();
        Games.RestartCurrentTurn();
        Games.UndoPlay();
    };
    Log.Clear();
    state.SaveSlot = 5;
    ASSERT_TRUE(Games.Restoring(Source::SaveFile));
    // A nonzero count of tries proves the commands were really attempted while the restore was
    // running.
    EXPECT_GT(tries, 0);
    // None of those attempts opened a dialog or showed a message box.
    EXPECT_EQ(Dialog.Shown, 0);
    EXPECT_TRUE(Log.Starting({"MsgBox"}).empty()) << Log.Dump();

    Waiter.OnEvents = nullptr;
    // With the busy flag set, both Save Game and Previous Turn must do nothing: no dialog is shown
    // and the save file stays byte for byte the same.
    state.GameBusy = true; // the computer seats are moving
    const auto fileBefore = SaveFileBytes();
    Games.SaveGame();
    Games.PreviousTurn();
    EXPECT_EQ(Dialog.Shown, 0);
    EXPECT_EQ(SaveFileBytes(), fileBefore);
}

// For each player count, the test plays up to 60 turns while the human is to move.
TEST_F(SavedGamesTest, EveryCopyOfWholeGamesIsAPlayableRecord) {
    for (int players = 2; players <= 4; ++players) {
        Deal(players, players == 2 ? 26 : 15, static_cast<unsigned>(players));
        for (int turn = 0; turn < 60 && state.PTurn == 1; ++turn) {
            PlayTurns(1);
            // The loop stops once the move is no longer the human's, so only copies written on the
            // human's turns are checked.
            if (state.PTurn != 1) break;
            // The latest turn-start copy (slot 14) must pass the check.
            ASSERT_EQ(SavedGameProblem(SlotRecord(14)), "") << players << " players, turn " << turn;
            // Every record in the undo log, 1 through MoveRecNo, must pass the check as well.
            for (int n = 1; n <= state.MoveRecNo; ++n)
                ASSERT_EQ(SavedGameProblem(SavedGameRecord::Decode(Game.UndoLogFile()->Read(n))), "");
        }
    }
}

} // namespace
} // namespace zarle::testing
