// The viewer's deletions on score files and the choice of a line-up from a grid row.

#include "network/scores/NetScoreCheck.h"
#include "network/scores/NetScoreLists.h"
#include "base/records/RecordFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace zarle {
namespace {

class NetScoreListsTest : public ::testing::Test, protected testing::TempFolder {
  protected:
    // Writes records[i] as record i + 1 of a new fixed-size record file in the temp folder's root,
    // so the first entry is record 1, the owner's.
    std::filesystem::path Make(const char* name, std::vector<NetScoreRecord> records) {
        const auto path = Path(name);
        RecordFile file(path, NetScoreRecord::Size, RecordFile::Access::Create);
        for (size_t i = 0; i < records.size(); ++i) WriteRecord(file, int64_t(i + 1), records[i]);
        return path;
    }
    static std::vector<std::string> Names(const std::vector<NetScoreRecord>& records) {
        std::vector<std::string> names;
        for (const auto& r : records) names.push_back(r.Name);
        return names;
    }
};

// Record 1's last field equals the number of the last record in use, 4 here. Deleting Carol drops
// it to 3 and leaves the owner's games, wins and margin unchanged.
TEST_F(NetScoreListsTest, DeletingAnOpponentMovesTheLaterOnesDownAndKeepsTheOwnersTotals) {
    const auto path =
        Make("Alice_2.ran",
             {{"Alice", 3, 2, 9, 4}, {"Bob", 1, 1, 7, 2}, {"Carol", 1, 0, -2, 3}, {"Dave", 1, 1, 4, 4}});
    // The name is matched ignoring case and the spaces around it, so "  CAROL " finds Carol and
    // Dave moves down into record 3.
    EXPECT_EQ(DeleteOpponent(path, "  CAROL "), DeleteOutcome::Deleted);
    const auto left = ReadNetScores(path, 2);
    EXPECT_EQ(Names(left), (std::vector<std::string>{"Alice", "Bob", "Dave"}));
    EXPECT_EQ(left[0], (NetScoreRecord{"Alice", 3, 2, 9, 3}));
    EXPECT_EQ(DeleteOpponent(path, "Carol"), DeleteOutcome::NotFound);

    EXPECT_EQ(DeleteOpponent(path, "bob"), DeleteOutcome::Deleted);
    EXPECT_EQ(DeleteOpponent(path, "dave"), DeleteOutcome::Deleted);
    EXPECT_EQ(ReadNetScores(path, 2), (std::vector<NetScoreRecord>{{"Alice", 3, 2, 9, 1}}));
}

TEST_F(NetScoreListsTest, DeletingALineUpGoesThroughTheScratchFile) {
    // Each line-up is one record per player, owner first, and each of its records holds the
    // line-up's first record number, 2 or 5. Record 1 holds 5, the start of the last line-up.
    const auto path = Make("Alice_3.ran", {{"Alice", 2, 1, 0, 5},
                                           {"Alice", 1, 1, 3, 2},
                                           {"Bob", 1, 0, -3, 2},
                                           {"Carol", 1, 0, -3, 2},
                                           {"Alice", 1, 0, -3, 5},
                                           {"Bob", 1, 1, 3, 5},
                                           {"Dave", 1, 0, -3, 5}});
    // Removes the three records from record 2: the later line-up moves down and record 1 then
    // points at 2. The scratch file tempScore.ran must be gone afterwards.
    EXPECT_EQ(DeleteLineUp(path, 2, 3), DeleteOutcome::Deleted);
    EXPECT_FALSE(std::filesystem::exists(Path("tempScore.ran")));
    const auto left = ReadNetScores(path, 3);
    EXPECT_EQ(Names(left), (std::vector<std::string>{"Alice", "Alice", "Bob", "Dave"}));
    EXPECT_EQ(left[0].LastRec, 2);
    // Record 5 no longer starts a line-up, so nothing is deleted. Removing the last line-up leaves
    // the owner alone with 1 in its last field.
    EXPECT_EQ(DeleteLineUp(path, 5, 3), DeleteOutcome::NotFound);
    EXPECT_EQ(DeleteLineUp(path, 2, 3), DeleteOutcome::Deleted);
    EXPECT_EQ(ReadNetScores(path, 3), (std::vector<NetScoreRecord>{{"Alice", 2, 1, 0, 1}}));
}

// The cases fit blocks of players + 1 grid rows per line-up, its names then a separator. With 3
// players, row 11 is in block (11 - 1) / 4 = 2, whose first row is 2 * 4 + 1 = 9 and first record
// 2 * 3 + 2 = 8.
TEST_F(NetScoreListsTest, AGridRowPicksItsLineUp) {
    struct Case {
        int row, players, firstRow, firstRec;
    };
    for (const auto c : {Case{1, 3, 1, 2}, Case{3, 3, 1, 2}, Case{5, 3, 5, 5}, Case{7, 3, 5, 5},
                         Case{11, 3, 9, 8}, Case{4, 4, 1, 2}, Case{6, 4, 6, 6}, Case{13, 4, 11, 10}}) {
        const auto pick = PickLineUp(c.row, c.players);
        EXPECT_EQ(pick.FirstRow, c.firstRow) << c.row << " of " << c.players;
        EXPECT_EQ(pick.FirstRec, c.firstRec) << c.row << " of " << c.players;
    }
}

// A prefix matches only a whole name followed by "_", so "Al" misses Alice's files. Names and
// extensions are compared ignoring case, and CompetitionNames gives each competition once across
// player counts.
TEST_F(NetScoreListsTest, CompetitionsBelongToTheWholeName) {
    Make("Al_2_Cup.rcm", {{"Al", 0, 0, 0, 1}});
    Make("Alice_2_Cup.rcm", {{"Alice", 0, 0, 0, 1}});
    Make("alice_3_Cup.rcm", {{"Alice", 0, 0, 0, 1}});
    Make("Alice_3_Spring.RCM", {{"Alice", 0, 0, 0, 1}});
    Make("Alice_2.ran", {{"Alice", 0, 0, 0, 1}});
    EXPECT_EQ(ListScoreFiles(Path(""), "Al"), std::vector<std::string>{"2_Cup"});
    EXPECT_EQ(ListScoreFiles(Path(""), "Alice_3"), (std::vector<std::string>{"Cup", "Spring"}));
    EXPECT_EQ(CompetitionNames(Path(""), "ALICE"), (std::vector<std::string>{"Cup", "Spring"}));
}

// The check keeps a sound file as it is, blank places after the records in use too; takes a line-up
// out whole when one of its records cannot be read; and keeps record 1's count of records in use
// within the file.
TEST_F(NetScoreListsTest, TheCheckTakesOutWhatCannotBeReadAndLeavesASoundFileAlone) {
    struct Case {
        const char* what;
        int players;
        std::vector<NetScoreRecord> file;
        std::vector<NetScoreRecord> kept;
        const char* notice; // "" for none
    };
    // In the second case Bob has 4 wins in 1 game, so the whole line-up at 5 goes and record 1
    // points at 2. In the third, record 1 claims 40 records and -2 games: its games and wins
    // become 0, its margin stays, and its last field becomes 2.
    const Case cases[] = {
        {"sound, with the blank place a deletion leaves", 2,
         {{"Alice", 3, 2, 9, 2}, {"Bob", 1, 1, 7, 2}, {std::string(1, '\0'), 0, 0, 0, 0}},
         {{"Alice", 3, 2, 9, 2}, {"Bob", 1, 1, 7, 2}},
         ""},
        {"a line-up with more wins than games", 3,
         {{"Alice", 2, 1, 0, 5}, {"Alice", 1, 1, 3, 2}, {"Bob", 1, 0, -3, 2}, {"Carol", 1, 0, -3, 2},
          {"Alice", 1, 0, -3, 5}, {"Bob", 1, 4, 3, 5}, {"Dave", 1, 0, -3, 5}},
         {{"Alice", 2, 1, 0, 2}, {"Alice", 1, 1, 3, 2}, {"Bob", 1, 0, -3, 2}, {"Carol", 1, 0, -3, 2}},
         "Alice_3.ran is damaged (it holds numbers out of range). 3 records that could not be read were taken "
         "out."},
        {"records in use past the end of the file", 2,
         {{"Alice", -2, 5, 9, 40}, {"Bob", 1, 1, 7, 2}},
         {{"Alice", 0, 0, 9, 2}, {"Bob", 1, 1, 7, 2}},
         "Alice_2.ran is damaged (it holds numbers out of range). The owner's totals, which were out of range, "
         "were put right."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases reuse a name, so an earlier case's file is removed before this one is made.
        const char* name = c.players == 2 ? "Alice_2.ran" : "Alice_3.ran";
        std::filesystem::remove(Path(name));
        const auto path = Make(name, c.file);
        const auto before = testing::ReadBytes(path);
        const CheckedNetScores checked = HealNetScoreFile(path, c.players);
        EXPECT_EQ(checked.Records, c.kept);
        // With no notice the file must stay byte for byte as written, the blank record after those
        // in use included.
        if (*c.notice == '\0') {
            EXPECT_EQ(checked.Notice, "");
            EXPECT_EQ(testing::ReadBytes(path), before);
            continue;
        }
        EXPECT_NE(checked.Notice.find(c.notice), std::string::npos) << checked.Notice;
        // The unhealed bytes are kept beside the file with ".damaged" added, and healing the
        // rewritten file again must find nothing to tell.
        EXPECT_EQ(testing::ReadBytes(path.string() + ".damaged"), before);
        EXPECT_EQ(HealNetScoreFile(path, c.players).Notice, "") << "told once";
        EXPECT_EQ(ReadNetScores(path, c.players), c.kept);
        std::filesystem::remove(path.string() + ".damaged");
    }
}

} // namespace
} // namespace zarle
