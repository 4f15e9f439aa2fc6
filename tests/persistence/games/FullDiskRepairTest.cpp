// A damaged file found on a full disk, where no copy of it can be written: the repair removes
// nothing it could not keep. The file stays as it was, no part-written copy is left behind to
// take the copy's name, and the box says that no copy could be kept and why. With room again, the
// next start keeps the copy under the first name and repairs. The same for an internet score file,
// which then takes no count of a game; and a game's end that could not be saved shows no new record.

#include "base/records/CommentRecord.h"
#include "base/records/HighScoreRecord.h"
#include "base/records/PersonalityRecord.h"
#include "base/records/RecordFile.h"
#include "base/records/ScoreRecord.h"
#include "network/scores/NetScoreCheck.h"
#include "network/scores/NetScoreFiles.h"
#include "opponents/Personalities.h"
#include "persistence/games/DamagedGameFiles.h"
#include "tests/persistence/games/DiskChanges.h"
#include "tests/persistence/games/GamesFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarle::testing {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Garbage(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class FullDiskRepairTest : public GamesTest {
  protected:
    void TearDown() override {
        DiskFull = false;
        GamesTest::TearDown();
    }
    // What start-up does with the data files and the seats' files, as a new run of the program; the
    // boxes it shows.
    std::string Start() {
        FreshState();
        host.Log.clear();
        HealGameFiles(profiles);
        LoadPersonalityFile(state, profile, "Zarle");
        LoadCommentFile(state, profile, "Default Personality");
        profiles.Get_Players();
        std::string boxes;
        for (const std::string& box : host.Lines("MsgBox")) boxes += box + "\n";
        return boxes;
    }
    // The copies of `file` kept beside it.
    static std::vector<std::string> KeptCopies(const fs::path& file) {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged"))
                kept.push_back(entry.path().filename().string());
        return kept;
    }
};

TEST_F(FullDiskRepairTest, ADamagedFileThatCannotBeKeptIsLeftAsItIsAndSaidSo) {
    Deal(2);
    const SavedGameRecord game = BoardRecord();
    struct Case {
        const char* file; // under the program folder
        std::function<void(const fs::path&)> damage;
        const char* found;
    };
    const Case cases[] = {
        {"Data/backup.sav",
         [&](const fs::path& file) {
             for (const int slot : {1, 2, 3, 4}) WriteSlot(slot, game);
             RecordFile saves(file, SavedGameRecord::Size, RecordFile::Access::ReadWrite);
             saves.Write(3, Garbage(SavedGameRecord::Size));
         },
         "backup.sav is damaged (it holds garbage). The saved game of slot 3 could not be read. No copy"},
        {"Data/Players.sav",
         [&](const fs::path&) {
             WritePlayers({Header("Pat"), Player("\x01\x02junk"), Player("Pat")});
         },
         "Players.sav is damaged (it holds garbage). Players whose names are not text are not offered. No "
         "copy"},
        {"Data/highscore.ran",
         [](const fs::path& file) {
             RecordFile high(file, HighScoreRecord::Size, RecordFile::Access::ReadWrite);
             WriteRecord(high, 1, HighScoreRecord{45002, "\x01\x02junk", 1, 1, 1, 3});
         },
         "highscore.ran is damaged (it holds garbage). The entries that cannot be read are not listed. No "
         "copy"},
        {"Data/scores.ran",
         [](const fs::path& file) {
             RecordFile scores(file, ScoreRecord::Size, RecordFile::Access::ReadWrite);
             WriteRecord(scores, ComputerBestRunRecord, ScoreRecord{"Best run", -7, 2, 3, -2});
         },
         "scores.ran is damaged (it holds numbers out of range). No copy"},
        {"Data/PMS/Zarle.pms",
         [](const fs::path& file) {
             PersonalityRecord zarle;
             zarle.Comments[0] = "Watch this!";
             const auto bytes = zarle.Encode();
             WriteBytes(file, std::vector<uint8_t>(bytes.begin(), bytes.end() - 580));
         },
         "Zarle.pms is cut short. No copy"},
        {"users/Default Personality.cmt",
         [](const fs::path& file) {
             std::vector<uint8_t> lines;
             for (int n = 1; n <= 20; ++n) {
                 const auto line = CommentRecord{"Line " + std::to_string(n)}.Encode();
                 lines.insert(lines.end(), line.begin(), line.end());
             }
             lines.resize(lines.size() - 40);
             WriteBytes(file, lines);
         },
         "Default Personality.cmt is cut short. No copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SetUp();
        const fs::path file = Root() / c.file;
        c.damage(file);
        const auto damaged = ReadBytes(file);

        DiskFull = true;
        const std::string box = Start();
        DiskFull = false;
        EXPECT_TRUE(Has(box, c.found)) << box;
        EXPECT_TRUE(Has(box, "No copy of it could be kept, so it was left as it is. Cannot write " +
                                 file.string() + ".damaged: No space left on device."))
            << box;
        EXPECT_EQ(ReadBytes(file), damaged) << "the damage was repaired without a copy";
        EXPECT_TRUE(KeptCopies(file).empty()) << "a copy that failed was left behind";

        // With room again, the copy takes the first name and the repair is done.
        const std::string again = Start();
        EXPECT_TRUE(Has(again, "The damaged file was kept as " + file.filename().string() + ".damaged."))
            << again;
        EXPECT_EQ(ReadBytes(fs::path(file.string() + ".damaged")), damaged);
        EXPECT_NE(ReadBytes(file), damaged);
        TearDown();
    }
}

// An internet score file with a line-up that cannot be read, and a game counted into it on a full
// disk: the file is left as it is, and the game, which it cannot take, is told as not saved.
TEST_F(FullDiskRepairTest, AnInternetScoreFileOnAFullDiskIsLeftAsItIsAndTakesNoCount) {
    const fs::path file = Root() / "users" / "Pat_3.ran";
    std::vector<uint8_t> bytes;
    for (const NetScoreRecord& r :
         {NetScoreRecord{"Pat", 1, 1, 5, 2}, NetScoreRecord{"Pat", 1, 1, 5, 2},
          NetScoreRecord{"\x01\x02", 1, 0, -5, 2}, NetScoreRecord{"Cy", 1, 0, -5, 2}}) {
        const auto one = r.Encode();
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    WriteBytes(file, bytes);
    DiskFull = true;
    const CheckedNetScores checked = HealNetScoreFile(file, 3);
    EXPECT_TRUE(checked.LeftDamaged);
    EXPECT_TRUE(Has(checked.Notice,
                    "Pat_3.ran is damaged (it holds garbage). 3 records that cannot be read are "
                    "not listed. No copy of it could be kept, so it was left as it is."))
        << checked.Notice;
    EXPECT_EQ(checked.Records.size(), 1u) << "the records that can be read are shown";

    state.NumPlayers = 3;
    state.Seat(2).Name = "Bo";
    state.Seat(3).Name = "Cy";
    state.SideCount = 0;
    Log.Clear();
    const NetScoreUpdate done = Scores_Net(state, Box, "", "");
    EXPECT_FALSE(done.Written);
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_TRUE(KeptCopies(file).empty());
    const auto boxes = Log.Starting({"MsgBox"});
    ASSERT_EQ(boxes.size(), 2u) << Log.Dump();
    EXPECT_TRUE(Has(boxes[0], "\"Damaged files\"")) << boxes[0];
    EXPECT_TRUE(Has(boxes[1], "The scores of this game could not be saved.")) << boxes[1];
    EXPECT_TRUE(Has(boxes[1], "Pat_3.ran is as it was before this game.")) << boxes[1];
}

// A sound file that a game's new line-up would make longer: the write fails whole, the file stays
// as it was, the player is told; a file that cannot be made is not left behind empty.
TEST_F(FullDiskRepairTest, AnInternetGamesEndOnAFullDiskIsToldAndChangesNothing) {
    state.NumPlayers = 2;
    state.Seat(2).Name = "Bo";
    state.SideCount = 0;
    ASSERT_TRUE(Scores_Net(state, Box, "", "").Written);
    const fs::path file = Root() / "users" / "Pat_2.ran";
    const auto before = ReadBytes(file);
    state.Seat(2).Name = "Cy"; // a new opponent: one record more
    DiskFull = true;
    Log.Clear();
    EXPECT_FALSE(Scores_Net(state, Box, "", "").Written);
    EXPECT_EQ(ReadBytes(file), before);
    state.NumPlayers = 3;
    state.Seat(3).Name = "Di";
    EXPECT_FALSE(Scores_Net(state, Box, "", "").Written);
    EXPECT_FALSE(fs::exists(Root() / "users" / "Pat_3.ran")) << "an empty score file was left";
    const auto boxes = Log.Starting({"MsgBox"});
    ASSERT_EQ(boxes.size(), 2u) << Log.Dump();
    EXPECT_TRUE(Has(boxes[0], "The scores of this game could not be saved.")) << boxes[0];
    EXPECT_TRUE(Has(boxes[0], "No space left on device")) << boxes[0];
    EXPECT_TRUE(Has(boxes[0], "Pat_2.ran is as it was before this game.")) << boxes[0];
    EXPECT_TRUE(Has(boxes[1], "Pat_3.ran was not made.")) << boxes[1];
}

// A game won with a record run: "New Stats Record!" and the player's totals show only when the
// game's scores were saved.
TEST_F(FullDiskRepairTest, ANewRecordAndTheTotalsShowOnlyWhenTheScoresWereSaved) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "a full disk" : "room");
        SetUp();
        Deal(2);
        state.Stats[2] = {1, 6, 1, 1, 6, 1};
        state.SideCards = {};
        state.SideCount = 0;
        state.PlayerCards[1] = {};
        DiskFull = full;
        Log.Clear();
        host.Log.clear();
        Game.Game_End();
        DiskFull = false;
        const auto boxes = host.Lines("MsgBox");
        EXPECT_EQ(!boxes.empty() && Has(boxes.back(), "The scores of this game could not be saved."), full);
        EXPECT_EQ(Log.Has("LabelPeek = \"\\r\\nNew Stats Record!\""), !full) << Log.Dump();
        EXPECT_EQ(Has(Log.Dump(), "Games Won:"), !full) << Log.Dump();
        TearDown();
    }
}

} // namespace
} // namespace zarle::testing
