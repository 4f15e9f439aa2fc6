// Damaged saved games, ranked lists and settings file: found at start-up, kept beside the file,
// repaired so that the next start is quiet, and named in the one "Damaged files" message with the
// player file; a slot that cannot be read is listed as damaged, not as a game.

#include "persistence/games/DamagedGameFiles.h"
#include "tests/persistence/games/GamesFixture.h"
#include "persistence/games/HighScores.h"
#include "base/records/RecordFile.h"
#include "base/records/ScoreRecord.h"
#include "persistence/games/SavedGameCheck.h"
#include "persistence/games/SavedGameCopy.h"
#include "persistence/games/Scoreboard.h"
#include "tests/support/engine/LastCardsGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace zarle::testing {
namespace {

namespace fs = std::filesystem;

class DamagedGameFilesTest : public GamesTest {
  protected:
    // What start-up does with the data files, as a new run of the program.
    void Start() {
        FreshState();
        host.Log.clear();
        HealGameFiles(profiles);
        profiles.Get_Players();
    }
    std::vector<std::string> DamageBoxes() const {
        std::vector<std::string> boxes;
        for (const std::string& line : host.Log)
            if (line.starts_with("MsgBox")) boxes.push_back(line);
        return boxes;
    }
    static std::vector<uint8_t> Garbage(size_t size) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
        return bytes;
    }
    // Replaces bytes of a file from `at` on.
    static void Overwrite(const fs::path& file, size_t at, const std::vector<uint8_t>& bytes) {
        auto all = ReadBytes(file);
        if (all.size() < at + bytes.size()) all.resize(at + bytes.size());
        std::copy(bytes.begin(), bytes.end(), all.begin() + static_cast<std::ptrdiff_t>(at));
        WriteBytes(file, all);
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(DamagedGameFilesTest, DamagedSlotsAreListedAsDamagedAndEmptiedAtTheNextStart) {
    Deal(2);
    SavedGameRecord game = BoardRecord();
    game.Name = "mine";
    WriteSlot(3, game);
    WriteSlot(7, game);
    Overwrite(Games.SaveFile(), 4 * SavedGameRecord::Size, Garbage(SavedGameRecord::Size)); // slot 5
    fs::resize_file(Games.SaveFile(), 7 * SavedGameRecord::Size - 3000);                    // slot 7 cut
    const auto damaged = SaveFileBytes();

    // While the program runs, the window lists them as damaged, and they cannot be restored.
    Games.RestoreGame();
    EXPECT_EQ(Dialog.Opened[3].Text, "mine");
    EXPECT_TRUE(Dialog.Opened[3].Enabled);
    for (const int slot : {5, 7}) {
        EXPECT_EQ(Dialog.Opened[slot].Text, "game " + std::to_string(slot) + " (damaged)");
        EXPECT_FALSE(Dialog.Opened[slot].Enabled);
    }
    EXPECT_EQ(Dialog.Opened[6].Text, "game 6");

    // The next start reports them with the player file in one box and empties them.
    WriteBytes(Root() / "Data/Players.sav", std::vector<uint8_t>(PlayerRecord::Size + 5, 0));
    Start();
    auto boxes = DamageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Has(boxes[0], "Players.sav is too long.")) << boxes[0];
    EXPECT_TRUE(Has(boxes[0], "backup.sav is cut short. The saved games of slots 5 and 7 could not be read; "
                              "those slots were emptied. The damaged file was kept as backup.sav.damaged."))
        << boxes[0];
    EXPECT_EQ(ReadBytes(DataFile("backup.sav.damaged")), damaged);
    EXPECT_EQ(SlotRecord(3), game);
    EXPECT_EQ(SlotRecord(5), SavedGameRecord{});
    EXPECT_EQ(SlotRecord(7), SavedGameRecord{});
    EXPECT_EQ(fs::file_size(Games.SaveFile()), 7 * SavedGameRecord::Size);

    Start();
    EXPECT_TRUE(DamageBoxes().empty());
}

TEST_F(DamagedGameFilesTest, RankedEntriesThatCannotBeReadLeaveTheLists) {
    const HighScoreRecord pat{45000, "Pat", 3, 4, 5, 12}, ann{45001, "Ann", 2, 2, 2, 6};
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> damage;
        const char* found;
        std::vector<HighScoreRecord> listed;
    };
    const Case cases[] = {
        {"cut to 50 bytes",
         [&](const fs::path& file) {
             HighScoreFile(file).Write(1, {pat, ann});
             fs::resize_file(file, 50);
         },
         "highscore.ran is cut short.", {pat}},
        {"a name that is not text",
         [&](const fs::path& file) {
             HighScoreFile(file).Write(1, {pat, HighScoreRecord{45002, "\x01\x02junk", 1, 1, 1, 3}, ann});
         },
         "highscore.ran is damaged (it holds garbage).", {pat, ann}},
        {"counts beyond a deck and no date",
         [&](const fs::path& file) {
             HighScoreFile(file).Write(1, {HighScoreRecord{45003, "Cy", -4, 0, 0, -4}, pat,
                                           HighScoreRecord{1e300, "Di", 1, 1, 1, 3}, ann});
         },
         "highscore.ran is damaged (it holds garbage).", {pat, ann}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path file = DataFile("highscore.ran");
        fs::remove(file);
        c.damage(file);
        std::vector<HighScoreRecord> expected = c.listed;
        expected.resize(10);
        Scoreboard board{state, profiles, Box};
        EXPECT_EQ(board.HighStuff(1, 10), expected) << "while the program runs";

        Start();
        auto boxes = DamageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(Has(boxes[0], c.found)) << boxes[0];
        EXPECT_TRUE(Has(boxes[0], "The entries that could not be read were taken out of the lists.")) << boxes[0];
        EXPECT_EQ(board.HighStuff(1, 10), expected);
        EXPECT_EQ(fs::file_size(file), 20 * HighScoreRecord::Size);
        Start();
        EXPECT_TRUE(DamageBoxes().empty());
    }
}

TEST_F(DamagedGameFilesTest, AShortSettingsFileIsFilledUpAndRunsOutOfRangeAreCleared) {
    {
        RecordFile scores(DataFile("scores.ran"), ScoreRecord::Size, RecordFile::Access::ReadWrite);
        WriteRecord(scores, 10, ScoreRecord{"Best run", -7, 2, 3, -2});
        WriteRecord(scores, 11, ScoreRecord{"Best side", 5, 0, 0, 5});
        WriteRecord(scores, 14, ScoreRecord{"", 0, 0, 22, 20});
    }
    fs::resize_file(DataFile("scores.ran"), 13 * ScoreRecord::Size + 10);
    Start();
    auto boxes = DamageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Has(boxes[0], "scores.ran is cut short. The settings it lost start from their defaults; the "
                              "file was written whole again. The computer's best runs, which were out of "
                              "range, were cleared."))
        << boxes[0];
    EXPECT_EQ(fs::file_size(DataFile("scores.ran")), 18 * ScoreRecord::Size);
    RecordFile scores(DataFile("scores.ran"), ScoreRecord::Size, RecordFile::Access::ReadOnly);
    EXPECT_EQ(ReadRecord<ScoreRecord>(scores, 10), (ScoreRecord{"Best run", 0, 0, 0, 0}));
    EXPECT_EQ(ReadRecord<ScoreRecord>(scores, 11), (ScoreRecord{"Best side", 5, 0, 0, 5}));
    Start();
    EXPECT_TRUE(DamageBoxes().empty());
}

// The game as a side pile's last card left it, seat 2's (after the human's Ace, its Two and Three)
// or the human's (his Ace and Two): sound, but with nothing left to play.
SavedGameRecord WonGame(bool humanWon) {
    SavedGameRecord r = LastCardsGame(3);
    auto& seat2 = r.Seats[0];
    const CardRec human[] = {r.SideCards[2], r.SideCards[1]};
    const int humanPlayed = humanWon ? 2 : 1;
    for (int k = 0; k < humanPlayed; ++k) r.CenterCards[1][++r.CenterCount[1]] = human[k];
    r.SideCount = static_cast<int16_t>(2 - humanPlayed);
    for (int k = r.SideCount + 1; k <= 2; ++k) r.SideCards[k] = {};
    r.PlayerCards[1] = r.SideCards[r.SideCount];
    if (!humanWon) {
        for (const int k : {2, 1}) r.CenterCards[1][++r.CenterCount[1]] = seat2.SideCards[k];
        seat2.SideCards = {};
        seat2.SideCount = 0;
        seat2.Slots[1] = {};
        r.WorkSideCount = 0;
    }
    return r;
}

// The turn-start copies of a won game (an earlier copy of the game wrote them as the game went on
// after its end) are sound: the next start says nothing, and Previous Turn finds no move in them.
// A turn handed on over a won game writes no such copy.
TEST_F(DamagedGameFilesTest, TurnStartCopiesOfAWonGameAreSoundAndHoldNoMove) {
    for (const bool humanWon : {false, true}) {
        SCOPED_TRACE(humanWon ? "the human won" : "seat 2 won");
        const SavedGameRecord won = WonGame(humanWon);
        EXPECT_EQ(SavedGameProblem(won), "");
        fs::remove(Games.SaveFile());
        for (const int slot : {11, 12, 13, 14}) WriteSlot(slot, slot == 13 ? LastCardsGame(3) : won);
        const auto files = SaveFileBytes();
        Start();
        EXPECT_TRUE(DamageBoxes().empty());
        EXPECT_TRUE(SaveFileBytes() == files) << "the start changed the saved games";
        Log.Clear();
        Games.PreviousTurn();
        EXPECT_EQ(Log.Starting({"MsgBox"}),
                  (std::vector<std::string>{"MsgBox \"No move to restore!\" 16 \"Previous Turn\" -> 1"}));
        EXPECT_EQ(state.PTurn, 0);
        // A turn handed on over the won game writes no copy of it.
        ApplySavedGame(won, state);
        state.TurnCounter = 2;
        Games.SaveAuto();
        EXPECT_TRUE(SaveFileBytes() == files) << "a turn-start copy of the won game was written";
    }
}

// The box says only what was lost, in the right number: one game, two, or none when the slot cut
// short held no game.
TEST_F(DamagedGameFilesTest, TheBoxSaysWhatWasLostInTheRightNumber) {
    Deal(2);
    SavedGameRecord game = BoardRecord();
    SavedGameRecord broken = game;
    broken.Deck[1] = broken.Deck[2];
    struct Case {
        std::vector<SavedGameRecord> slots;
        size_t cutBytes; // from the end
        std::string said;
        std::string unsaid;
    };
    const Case cases[] = {
        {{game, broken, game}, 0,
         "backup.sav is damaged (it holds garbage). The saved game of slot 2 could not be read; the slot was "
         "emptied.",
         "those slots"},
        {{broken, game, broken}, 0,
         "The saved games of slots 1 and 3 could not be read; those slots were emptied.", "the slot was"},
        {{game, game, game, SavedGameRecord{}}, 100, "backup.sav is cut short. No saved game was lost.",
         "could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        fs::remove(Games.SaveFile());
        for (size_t i = 0; i < c.slots.size(); ++i) WriteSlot(static_cast<int>(i + 1), c.slots[i]);
        fs::resize_file(Games.SaveFile(), c.slots.size() * SavedGameRecord::Size - c.cutBytes);
        Start();
        const auto boxes = DamageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(Has(boxes[0], c.said)) << boxes[0];
        EXPECT_FALSE(Has(boxes[0], c.unsaid)) << boxes[0];
        EXPECT_EQ(fs::file_size(Games.SaveFile()), c.slots.size() * SavedGameRecord::Size);
        Start();
        EXPECT_TRUE(DamageBoxes().empty());
    }
}

// A file longer than the records the game uses is too long, whatever its tail holds (zeros too, and
// a file of nothing but zeros): it is cut after its records once, with the box, and what the records
// hold stays. A game's end after that copies no tail.
TEST_F(DamagedGameFilesTest, FilesLongerThanTheirRecordsAreCutAfterThemOnce) {
    const HighScoreRecord pat{45000, "Pat", 3, 4, 5, 12};
    Deal(2);
    SavedGameRecord game = BoardRecord();
    game.Name = "mine";
    constexpr size_t Tail = 3 << 20;
    struct Case {
        const char* file;
        size_t recordLength;
        int records;
        std::function<void(const fs::path&)> fill; // the records the game uses
        bool zeroTail;
        std::string found;
    };
    const Case cases[] = {
        {"highscore.ran", HighScoreRecord::Size, 20, [&](const fs::path& f) { HighScoreFile(f).Write(1, {pat}); },
         true, "highscore.ran is too long. It was cut after its 20 entries."},
        {"highscore.ran", HighScoreRecord::Size, 20, [](const fs::path& f) { WriteBytes(f, {}); }, true,
         "highscore.ran is too long. It was cut after its 20 entries."},
        {"backup.sav", SavedGameRecord::Size, 14, [](const fs::path& f) { WriteBytes(f, {}); }, true,
         "backup.sav is too long. It was cut after its 14 slots. No saved game was lost."},
        {"backup.sav", SavedGameRecord::Size, 14, [&](const fs::path&) { WriteSlot(14, game); }, false,
         "backup.sav is too long. It was cut after its 14 slots. No saved game was lost."},
        {"scores.ran", ScoreRecord::Size, 18,
         [](const fs::path& f) {
             RecordFile scores(f, ScoreRecord::Size, RecordFile::Access::Create);
             WriteRecord(scores, ComputerBestRunRecord, ScoreRecord{"Best", 1, 2, 3, 6});
         },
         false,
         "scores.ran is too long. It was cut after its 18 records."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        const fs::path file = DataFile(c.file);
        fs::remove(file);
        c.fill(file);
        fs::resize_file(file, c.records * c.recordLength);
        const auto records = ReadBytes(file);
        if (c.zeroTail)
            fs::resize_file(file, records.size() + Tail);
        else
            Overwrite(file, records.size(), Garbage(Tail));

        Start();
        const auto boxes = DamageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(Has(boxes[0], c.found)) << boxes[0];
        EXPECT_TRUE(Has(boxes[0], "No copy of the damaged file was kept: it is larger than 4 MB.") ||
                    Has(boxes[0], "The damaged file was kept as"))
            << boxes[0];
        EXPECT_EQ(ReadBytes(file), records);
        Start();
        EXPECT_TRUE(DamageBoxes().empty());
    }
}

// A game's end copies each score file only as far as its records: a tail that grew since the start
// is neither copied nor kept.
TEST_F(DamagedGameFilesTest, AGamesEndCopiesOnlyTheRecordsOfTheScoreFiles) {
    const fs::path highscores = DataFile("highscore.ran");
    HighScoreFile(highscores).Write(1, {HighScoreRecord{45000, "Pat", 3, 4, 5, 12}});
    fs::resize_file(highscores, 20 * HighScoreRecord::Size);
    Deal(2);
    fs::resize_file(highscores, 20 * HighScoreRecord::Size + (3 << 20));
    const auto players = fs::file_size(DataFile("Players.sav"));
    state.SideCards = {};
    state.SideCount = 0;
    state.PlayerCards[1] = {};
    Game.Game_End();
    EXPECT_EQ(fs::file_size(highscores), 20 * HighScoreRecord::Size);
    EXPECT_EQ(fs::file_size(DataFile("Players.sav")), players);
    EXPECT_EQ(fs::file_size(Games.SaveFile()), 14 * SavedGameRecord::Size);
}

} // namespace
} // namespace zarle::testing
