// The program started on data files that grew too long or were damaged, as a player finds them:
// one "Damaged files" box tells what was found and done, the files are put right once, and the
// next start says nothing.

#include "base/records/PlayerRecord.h"
#include "base/records/RecordFile.h"
#include "tests/support/board/ProgramFolderFixture.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

namespace zarle::test {
namespace {

namespace fs = std::filesystem;

// Far more than the records, and more than a damaged file that is copied before its repair.
constexpr uintmax_t LongTail = uintmax_t(64) << 20;
// Byte length of one record in Players.sav. The file holds a header record and then one record per
// player, so with Ann alone it is 2 * 738 = 1476 bytes, as the check after the first start
// asserts.
constexpr uintmax_t PlayerRecordSize = 738;

// The helpers work on files under the test's program folder by paths relative to it. DamageBoxes
// drains the boxes recorded so far, so each start's boxes are counted on their own.
class DamagedDataFilesTest : public ProgramFolderTest {
  protected:
    // The texts of the "Damaged files" boxes shown since the last call.
    std::vector<std::string> DamageBoxes() {
        // Only boxes titled "Damaged files" are kept; any other box shown at start is dropped
        // along with them.
        std::vector<std::string> texts;
        for (const BoxShown& box : Box.Shown)
            if (box.Title == "Damaged files") texts.push_back(box.Text);
        // Clearing here is what lets the quiet-start check see only the boxes of the start that
        // follows; without it, the box from the damaged start would still be counted.
        Box.Shown.clear();
        return texts;
    }
    // The program started as `name` and closed again.
    void StartAndClose(const std::string& name) {
        // An ASSERT in a void helper returns only from this helper. A failed start then skips
        // Close, and the test goes on to its next line.
        ASSERT_EQ(Start(name), StartOutcome::Running);
        Close();
    }
    std::string Bytes(const std::string& relative) const {
        // Binary mode reads the bytes exactly as stored, so the comparisons with the snapshots are
        // byte for byte.
        std::ifstream in(File(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Append(const std::string& relative, const std::string& bytes) const {
        // The temporary stream appends, and it is flushed and closed at the end of the statement,
        // before the program is started.
        std::ofstream(File(relative), std::ios::binary | std::ios::app) << bytes;
    }
    // A tail of zeros, as a file grown by another program leaves it (without taking the disk).
    void GrowBy(const std::string& relative, uintmax_t bytes) const {
        // The new size is taken from the current size, so two calls grow the file twice. The added
        // bytes read as zeros.
        fs::resize_file(File(relative), fs::file_size(File(relative)) + bytes);
    }
    uintmax_t Size(const std::string& relative) const { return fs::file_size(File(relative)); }
};

std::string RandomBytes(size_t size) {
    // The fixed seed gives the same tail on every run, so the record count expected in the box is
    // the same each time.
    std::mt19937 random(27);
    std::string bytes(size, '\0');
    // Each byte is the low eight bits of one 32-bit draw, so values across the whole byte range
    // appear.
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

std::string WithGarbage(std::string bytes, size_t from, size_t to) {
    // The bytes become 0 to 30 in turn. `to` must not pass the string's end, since operator[] does
    // no check.
    for (size_t i = from; i < to; ++i) bytes[i] = static_cast<char>(i % 31);
    return bytes;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Ann has played here before, her first opponent saying the lines of her comment set; then her
// files are found as the player found them. Each round is one start with its box, the files put
// right, and a quiet start after it.
TEST_F(DamagedDataFilesTest, AreToldOnceAndPutRightAtTheNextStart) {
    // The first start writes Ann's record as record 2, after the header in record 1.
    StartAndClose("Ann");
    {
        // The file is opened in its own block so it is closed before the snapshots below are read.
        RecordFile file(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadWrite);
        PlayerRecord ann = ReadRecord<PlayerRecord>(file, 2);
        ann.Seats[1].Comments = "Custom";
        ASSERT_TRUE(WriteRecord(file, 2, ann));
    }
    // Snapshots are taken after Ann's edit. The first round expects each file back byte for byte
    // once the long tails are cut.
    const std::string players = Bytes("Data/Players.sav");
    ASSERT_EQ(players.size(), 2 * PlayerRecordSize) << "Ann's record follows the header";
    const std::string highscores = Bytes("Data/highscore.ran");
    const std::string scores = Bytes("Data/scores.ran");
    const std::string lead = Bytes("Data/PMS/Zarle.pms");
    const std::string commentSet = Bytes("users/Custom.cmt");
    // 25 << 20 is 26214400 bytes of random data appended after Ann's record.
    const std::string randomTail = RandomBytes(25 << 20);
    // A rounded-up division, so a part record counts as one. 26214400 / 738 gives 35520 whole
    // records with 640 bytes left, so the box must say 35521.
    const auto randomRecords = std::to_string((randomTail.size() + PlayerRecordSize - 1) / PlayerRecordSize);

    // The rounds run in order on the same folder. Each round damages the files that the previous
    // round left put right.
    struct Round {
        const char* what;
        std::function<void()> damage;
        std::vector<std::string> said;    // in the box
        std::vector<std::string> unsaid;  // not in it
        std::function<void()> putRight;   // what the files hold afterwards
    };
    const Round rounds[] = {
        {"a long tail after the records of each file, random bytes after Ann",
         [&] {
             // Each tail is zeros, so these files are reported as too long rather than as holding
             // garbage.
             GrowBy("Data/highscore.ran", LongTail);
             GrowBy("Data/scores.ran", LongTail);
             GrowBy("Data/PMS/Zarle.pms", LongTail);
             // backup.sav is emptied before it grows, so it holds nothing but zeros. The repair
             // can only cut it to its slots; there is no earlier content to compare.
             std::ofstream(File("Data/backup.sav"), std::ios::binary).close();
             GrowBy("Data/backup.sav", LongTail);
             // Players.sav alone gets random bytes, which the box must report as garbage with the
             // count of dropped records.
             Append("Data/Players.sav", randomTail);
             GrowBy("users/Custom.cmt", LongTail);
         },
         {"Players.sav is damaged (it holds garbage). It was cut after its last player: " + randomRecords +
              " records that held no player were dropped.",
          "highscore.ran is too long. It was cut after its 20 entries.",
          "scores.ran is too long. It was cut after its 18 records.",
          "backup.sav is too long. It was cut after its 14 slots. No saved game was lost.",
          "Zarle.pms is too long. It was cut after its record.",
          "Custom.cmt is too long. It was cut after its 20 lines."},
         {"cut short", "emptied"},
         [&] {
             // EXPECT_TRUE on == is used so that a failure prints only the size, not megabytes of
             // bytes.
             EXPECT_TRUE(Bytes("Data/Players.sav") == players) << Size("Data/Players.sav");
             EXPECT_EQ(Profile->PlayerNames, std::vector<std::string>{"Ann"});
             EXPECT_TRUE(Bytes("Data/highscore.ran") == highscores) << Size("Data/highscore.ran");
             EXPECT_TRUE(Bytes("Data/scores.ran") == scores) << Size("Data/scores.ran");
             EXPECT_TRUE(Bytes("Data/PMS/Zarle.pms") == lead) << Size("Data/PMS/Zarle.pms");
             // 14 slots of 6038 bytes each, matching the "cut after its 14 slots" text in the box.
             EXPECT_EQ(Size("Data/backup.sav"), 14 * 6038u);
             EXPECT_TRUE(Bytes("users/Custom.cmt") == commentSet) << Size("users/Custom.cmt");
             // The comment set still loads after the cut: the seat keeps "Custom" and reads its
             // third line.
             EXPECT_EQ(Game->SeatRec1.CommentSet, "Custom");
             EXPECT_EQ(Game->SeatRec1.Comments[2], "Good game!");
         }},
        {"lists of nothing but zeros, garbage in the lead personality, a last empty slot cut short",
         [&] {
             // Emptied and then grown, the high-score list is all zeros. It is still cut back to
             // its 20 entries, not emptied.
             fs::resize_file(File("Data/highscore.ran"), 0);
             GrowBy("Data/highscore.ran", LongTail);
             // `lead` must be at least 160 bytes long for this garbage range.
             std::ofstream(File("Data/PMS/Zarle.pms"), std::ios::binary) << WithGarbage(lead, 100, 160);
             // Three whole slots plus a 100-byte start of a fourth; the expected size afterwards
             // is 4 * 6038.
             fs::resize_file(File("Data/backup.sav"), 3 * 6038 + 100);
             // The first 2000 bytes of the comment set are overwritten, so `commentSet` must be at
             // least that long.
             std::ofstream(File("users/Custom.cmt"), std::ios::binary) << WithGarbage(commentSet, 0, 2000);
         },
         {"highscore.ran is too long. It was cut after its 20 entries.",
          "Zarle.pms is damaged (it holds garbage). It was written again with what could be read",
          "backup.sav is cut short. No saved game was lost.",
          "Custom.cmt is damaged (it holds garbage). The personality's own lines are used instead."},
         {"slot 4", "emptied"},
         [&] {
             // 20 entries of 36 bytes, 720 in all.
             EXPECT_EQ(Size("Data/highscore.ran"), 20 * 36u);
             EXPECT_EQ(Size("Data/PMS/Zarle.pms"), lead.size());
             // The copy kept beside the file holds exactly the bytes written in this round's
             // damage, while the file itself is written again at its full length.
             EXPECT_TRUE(Bytes("Data/PMS/Zarle.pms.damaged") == WithGarbage(lead, 100, 160));
             EXPECT_EQ(Size("Data/backup.sav"), 4 * 6038u);
             // With the comment set unreadable, the seat falls back to the personality's own
             // lines.
             EXPECT_EQ(Game->SeatRec1.CommentSet, "Default Personality");
         }},
    };
    for (const Round& round : rounds) {
        // SCOPED_TRACE labels every failure in this pass with the round's description.
        SCOPED_TRACE(round.what);
        round.damage();
        ASSERT_EQ(Start("Ann"), StartOutcome::Running);
        const auto boxes = DamageBoxes();
        // This ASSERT returns from the whole test, skipping later rounds, since the checks below
        // read boxes[0].
        ASSERT_EQ(boxes.size(), 1u);
        for (const std::string& part : round.said) EXPECT_TRUE(Has(boxes[0], part)) << part << "\n" << boxes[0];
        for (const std::string& part : round.unsaid) EXPECT_FALSE(Has(boxes[0], part)) << part << "\n" << boxes[0];
        round.putRight();
        Close();

        // The second start must show no box at all, which shows the repair was written to disk and
        // not only applied in memory.
        StartAndClose("Ann");
        EXPECT_EQ(DamageBoxes(), std::vector<std::string>{}) << "the next start";
    }
}

// What reads as sound is never taken away, and each repair keeps a copy of its own. Ann and Bob
// have played here; each round changes the files as a player or another copy of the game leaves
// them, starts the program and closes it, then starts it once more.
TEST_F(DamagedDataFilesTest, KeepWhatIsSoundAndACopyOfEachDamage) {
    // Bob starts first so that his record is 2 and Ann's is 3, as the two checks below assert.
    StartAndClose("Bob");
    StartAndClose("Ann");
    // Each call opens the file read-only and closes it on return, so every read sees what the last
    // start or write left.
    const auto player = [&](int n) {
        RecordFile file(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadOnly);
        return ReadRecord<PlayerRecord>(file, n);
    };
    // The ASSERT here returns only from the lambda, not from the test.
    const auto writePlayer = [&](int n, const PlayerRecord& rec) {
        RecordFile file(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadWrite);
        ASSERT_TRUE(WriteRecord(file, n, rec));
    };
    ASSERT_EQ(player(2).Seats[0].Name, "Bob");
    ASSERT_EQ(player(3).Seats[0].Name, "Ann");
    // Set in the fourth round and compared in the fifth, so the rounds must keep their order.
    std::string firstDamage;

    struct Round {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> said; // in the box; none at all when empty
        std::vector<std::string> unsaid;
        std::function<void()> after;   // once the program is closed
    };
    const Round rounds[] = {
        {"the last player's counts out of range: 2 games, 5 wins",
         [&] {
             // Five wins out of two games is out of range; the check afterwards expects the wins
             // brought down to 2 while Ann's record stays in place.
             PlayerRecord ann = player(3);
             ann.Games[0] = 2;
             ann.Wins[0] = 5;
             writePlayer(3, ann);
         },
         {"Players.sav is damaged (it holds numbers out of range). Game counts out of range were put right. The "
          "damaged file was kept as Players.sav.damaged."},
         {"dropped", "cut"},
         [&] {
             EXPECT_EQ(Profile->PlayerNames, (std::vector<std::string>{"Bob", "Ann"}));
             EXPECT_EQ(player(3).Seats[0].Name, "Ann");
             EXPECT_EQ(player(3).Wins[0], 2);
         }},
        {"another copy deleted Ann, as its scoreboard does: her place is left blank",
         [&] {
             // A blank name must raise no box, and the file must stay three records long: the
             // blank place is neither dropped nor cut.
             PlayerRecord place = player(3);
             place.Seats[0].Name = "";
             writePlayer(3, place);
         },
         {},
         {},
         [&] {
             EXPECT_EQ(Size("Data/Players.sav"), 3 * PlayerRecordSize);
             EXPECT_EQ(player(2).Seats[0].Name, "Bob");
             EXPECT_EQ(player(3).Seats[0].Name, "");
         }},
        {"a settings file of 12 records, as an older copy leaves it",
         [&] { fs::resize_file(File("Data/scores.ran"), 12 * 28); },
         {},
         {},
         [&] { EXPECT_EQ(Size("Data/scores.ran"), 18 * 28u) << "the settings' save fills it up"; }},
        {"damage: a few bytes after the players and the saved games",
         [&] {
             // 100 bytes is less than one 738-byte record, so the box counts 1 record dropped. The
             // kept copy is .damaged2 because .damaged exists from the first round.
             Append("Data/Players.sav", std::string(100, '\x01'));
             std::ofstream(File("Data/backup.sav"), std::ios::binary).close();
             // Emptied and then sized to three slots plus 100 bytes, so backup.sav ends in a part
             // slot.
             fs::resize_file(File("Data/backup.sav"), 3 * 6038 + 100);
             // Read after the damage and before the start, so it holds the damaged bytes that the
             // kept copy must match.
             firstDamage = Bytes("Data/Players.sav");
         },
         {"Players.sav is damaged (it holds garbage). It was cut after its last player: 1 record that held "
          "no player was dropped. The damaged file was kept as Players.sav.damaged2.",
          "backup.sav is cut short. No saved game was lost. The damaged file was kept as backup.sav.damaged."},
         {},
         [] {}},
        {"the same damage again: a copy of its own beside the first",
         [&] {
             // A second damage must go to the next free name, .damaged3 and .damaged2, leaving the
             // earlier copies untouched.
             Append("Data/Players.sav", std::string(200, '\x02'));
             fs::resize_file(File("Data/backup.sav"), 2 * 6038 + 50);
         },
         {"The damaged file was kept as Players.sav.damaged3.", "The damaged file was kept as backup.sav.damaged2."},
         {},
         [&] {
             // The first round's copy is the sound length of three records, 2214 bytes, kept for
             // its out-of-range counts.
             EXPECT_EQ(Size("Data/Players.sav.damaged"), 3 * PlayerRecordSize);
             EXPECT_TRUE(Bytes("Data/Players.sav.damaged2") == firstDamage);
             // Three records plus the 200 appended bytes, 2414 in all.
             EXPECT_EQ(Size("Data/Players.sav.damaged3"), 3 * PlayerRecordSize + 200);
             EXPECT_EQ(Size("Data/backup.sav.damaged"), 3 * 6038u + 100);
             EXPECT_EQ(Size("Data/backup.sav.damaged2"), 2 * 6038u + 50);
         }},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.what);
        round.change();
        ASSERT_EQ(Start("Bob"), StartOutcome::Running);
        const auto boxes = DamageBoxes();
        // An empty `said` means the start must show no box at all.
        if (round.said.empty()) {
            EXPECT_EQ(boxes, std::vector<std::string>{});
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            for (const std::string& part : round.said) EXPECT_TRUE(Has(boxes[0], part)) << part << "\n" << boxes[0];
            for (const std::string& part : round.unsaid)
                EXPECT_FALSE(Has(boxes[0], part)) << part << "\n" << boxes[0];
        }
        // Close runs before `after`, so the checks see the files as the exit writes them, such as
        // scores.ran filled up.
        Close();
        round.after();
        StartAndClose("Bob");
        EXPECT_EQ(DamageBoxes(), std::vector<std::string>{}) << "the next start";
    }
}

} // namespace
} // namespace zarle::test
