// Personality files and comment sets in a program folder of their own: what a seat says and plays,
// and the stand-ins for what is missing, short or named unsafely.

#include "opponents/Personalities.h"
#include "engine/BoardPort.h"
#include "base/records/CommentRecord.h"
#include "tests/support/engine/FakeBoard.h"
#include "base/records/PersonalityRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace zarle::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary program folder holding Zarle, with sound files for events below
// 15, and Quenor, with files for events below 16, plus the comment sets Custom of 20 lines and
// Short of 5. The tests treat Zarle as the lead personality that takes a seat when none can be
// read.
class PersonalitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders must exist first, because Write opens files with ofstream, which does not
        // create folders.
        for (const char* dir : {"Data/PMS", "Sounds", "users"}) fs::create_directories(app_ / dir);
        s.AppPath = app_.string();
        WritePersonality("Zarle", 15);
        WritePersonality("Quenor", 16);
        WriteCommentSet("Custom", 20);
        WriteCommentSet("Short", 5);
    }

    void Write(const std::string& relative, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of the statement, and
        // a Read right after sees the bytes.
        std::ofstream(app_ / relative, std::ios::binary) << bytes;
    }
    // Comment lines "<name> k"; sound files <name><k>.wav (set 0) and <name>Alt<k>.wav (set 1), of
    // which the events below `soundsPresent` exist.
    void WritePersonality(const std::string& name, int soundsPresent) {
        PersonalityRecord rec;
        for (int k = 1; k < PersonalityRecord::CommentLines; ++k)
            rec.Comments[k] = name + " " + std::to_string(k);
        // The first test expects this entry back as " 3".
        rec.Sounds[0][0] = "3";
        for (int k = 1; k < PersonalityRecord::SoundEvents; ++k) {
            rec.Sounds[0][k] = name + std::to_string(k) + ".wav";
            rec.Sounds[1][k] = name + "Alt" + std::to_string(k) + ".wav";
            // Names are recorded for every event, but files exist only below soundsPresent; with
            // 15, events 15 and up point at nothing and load as the silent file.
            if (k >= soundsPresent) continue;
            Write("Sounds/" + rec.Sounds[0][k], "RIFF");
            Write("Sounds/" + rec.Sounds[1][k], "RIFF");
        }
        rec.Picture = name + ".jpg";
        const auto bytes = rec.Encode();
        Write("Data/PMS/" + name + ".pms", std::string(bytes.begin(), bytes.end()));
    }
    void WriteCommentSet(const std::string& name, int lines) {
        std::string bytes;
        for (int n = 1; n <= lines; ++n) {
            // Each line is one fixed-size record, so a set of n lines is n * CommentRecord::Size
            // bytes long.
            const auto line = CommentRecord{name + " line " + std::to_string(n)}.Encode();
            bytes.append(line.begin(), line.end());
        }
        Write("users/" + name + ".cmt", bytes);
    }
    std::set<std::string> Files() const {
        std::set<std::string> files;
        // Every path under the folder is listed, so a before/after comparison shows any file
        // created, renamed or removed.
        for (const auto& entry : fs::recursive_directory_iterator(app_)) files.insert(entry.path().string());
        return files;
    }
    std::string Read(const std::string& relative) const {
        const auto bytes = ReadBytes(app_ / relative);
        return {bytes.begin(), bytes.end()};
    }
    bool Exists(const std::string& relative) const { return fs::exists(app_ / relative); }
    // A new run of the program: nothing noted yet.
    void NewRun() {
        // Clearing the profile drops its DamageNotices, so a later Load shows whether a notice is
        // raised again.
        profile = ProfileState{};
        s.Comments = {};
    }
    std::string SoundPath(const std::string& file) const { return (app_ / "Sounds" / file).string(); }
    std::string Silent() const { return (app_ / "Data" / "empty.wav").string(); }

    // A seat chosen in the profile, parsed and loaded as opponent `entry`.
    SeatRecord Load(OpponentSlot slot, int entry = 2) {
        // ParsePersonality settles the slot first; LoadOpponent then reads the files, and entry 1
        // is the opponent whose picture the board shows.
        SeatRecord rec;
        ParsePersonality(rec, slot);
        LoadOpponent(s, profile, board, rec, entry);
        return rec;
    }

    GameState s;
    ProfileState profile;
    Transcript log;
    FakeBoard board{log};

  private:
    TempFolder folder_;
    // app_ is initialized after folder_ because it is declared after it, so the temporary folder
    // exists when its path is taken.
    const fs::path app_ = folder_.Path();
};

// Defaults to the personality's own comment lines and sound set 0.
OpponentSlot Slot(std::string name, std::string comments = "Default Personality", int16_t soundSet = 0) {
    OpponentSlot slot;
    slot.Name = std::move(name);
    slot.Comments = std::move(comments);
    slot.SoundSet = soundSet;
    return slot;
}

TEST_F(PersonalitiesTest, APersonalityBringsItsLinesSoundsAndPicture) {
    const SeatRecord rec = Load(Slot("Quenor"));
    EXPECT_EQ(rec.Name, "Quenor");
    EXPECT_EQ(rec.Comments[1], "Quenor 1");
    EXPECT_EQ(rec.Comments[33], "Quenor 33");
    EXPECT_EQ(rec.Sounds[0], " 3");
    EXPECT_EQ(rec.Sounds[1], SoundPath("Quenor1.wav"));
    EXPECT_EQ(rec.Avatar, "Quenor.jpg");
    EXPECT_EQ(rec.PersonalityPicture, "Quenor.jpg");
    // Loading as entry 2 leaves the board picture alone; only entry 1 sets it.
    EXPECT_EQ(s.PersonalityPicture, "") << "the board shows the first opponent's";
    Load(Slot("Quenor"), 1);
    EXPECT_EQ(s.PersonalityPicture, "Quenor.jpg");
}

TEST_F(PersonalitiesTest, SoundSetOneTakesTheSecondNameAndAMissingSoundIsSilent) {
    const SeatRecord rec = Load(Slot("Zarle", "Default Personality", 1));
    EXPECT_EQ(rec.Sounds[2], SoundPath("ZarleAlt2.wav"));
    // Zarle has files only for events 1 to 14, so event 15 falls back to Data/empty.wav.
    EXPECT_EQ(rec.Sounds[15], Silent());
}

struct StandIn {
    const char* name;
    const char* personality;
};

class LeadPersonalityTest : public PersonalitiesTest, public ::testing::WithParamInterface<StandIn> {};

// A missing name, a path climbing out of Data/PMS and an absolute path each fall back to Zarle;
// the unchanged file list shows that nothing was created.
TEST_P(LeadPersonalityTest, TheLeadPersonalityStandsInAndNothingIsCreated) {
    const std::set<std::string> before = Files();
    const SeatRecord rec = Load(Slot(GetParam().personality));
    EXPECT_EQ(rec.Name, "Zarle");
    EXPECT_EQ(rec.Comments[1], "Zarle 1");
    EXPECT_EQ(rec.Sounds[1], SoundPath("Zarle1.wav"));
    EXPECT_EQ(Files(), before);
}

INSTANTIATE_TEST_SUITE_P(Names, LeadPersonalityTest,
                         ::testing::Values(StandIn{"Missing", "Nobody"},
                                           StandIn{"UpAndAcross", "../PMS/Quenor"},
                                           StandIn{"FromTheRoot", "/etc/passwd"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedPersonality {
    const char* name;
    // The function gets a sound file's bytes and returns what is written in their place.
    std::function<std::string(const std::string& sound)> damage; // from the sound file's bytes
    const char* notice;
    const char* seat;    // who takes the seat
    const char* line1;   // what its first line is then
    bool movedAside;     // nothing could be read: the file is out of the way
};

class DamagedPersonalityTest : public PersonalitiesTest,
                               public ::testing::WithParamInterface<DamagedPersonality> {};

// The seat chose Wrecked with Quenor's picture. The damage is noted once and the file kept beside
// itself; the file is repaired, so that the next run finds nothing to say: the seat plays with
// what could be read, or, when nothing could, the lead personality takes it with its own picture.
TEST_P(DamagedPersonalityTest, IsNotedOnceAndRepairedAndTheSeatPlaysWithWhatCouldBeRead) {
    const DamagedPersonality& c = GetParam();
    WritePersonality("Wrecked", 15);
    // The damage is applied to a freshly encoded, well-formed record.
    const std::string damaged = c.damage(Read("Data/PMS/Wrecked.pms"));
    Write("Data/PMS/Wrecked.pms", damaged);
    OpponentSlot slot = Slot("Wrecked");
    // The picture is chosen separately from the personality; a moved-aside file gives Zarle its
    // own picture instead.
    slot.Avatar = "Quenor.jpg";
    SeatRecord rec = Load(slot, 1);
    EXPECT_EQ(rec.Name, c.seat);
    EXPECT_EQ(rec.Comments[1], c.line1);
    if (c.movedAside) {
        EXPECT_EQ(rec.Avatar, "Zarle.jpg");
    }
    // A second load in the same run must not add a second notice.
    Load(slot, 2);
    ASSERT_EQ(profile.DamageNotices.size(), 1u);
    EXPECT_NE(profile.DamageNotices[0].find(std::string("Wrecked.pms is ") + c.notice), std::string::npos)
        << profile.DamageNotices[0];
    EXPECT_NE(profile.DamageNotices[0].find("kept as Wrecked.pms.damaged"), std::string::npos)
        << profile.DamageNotices[0];
    // The kept copy holds exactly the damaged bytes, whether or not the original was repaired.
    EXPECT_EQ(Read("Data/PMS/Wrecked.pms.damaged"), damaged);
    EXPECT_EQ(Exists("Data/PMS/Wrecked.pms"), !c.movedAside);
    if (!c.movedAside) {
        // A repaired file is cut back, or filled out, to exactly one record.
        EXPECT_EQ(Read("Data/PMS/Wrecked.pms").size(), PersonalityRecord::Size);
    }

    // In a fresh run the repaired file loads the same seat without a notice, and a moved-aside
    // file is simply missing, so Zarle takes the seat silently.
    NewRun();
    rec = Load(slot, 1);
    EXPECT_EQ(rec.Name, c.seat);
    EXPECT_EQ(rec.Comments[1], c.line1);
    EXPECT_TRUE(profile.DamageNotices.empty()) << profile.DamageNotices[0];
}

// Overwrites bytes [from, to) with i % 31; from 100 the first byte is 7, since 100 % 31 = 7.
std::string WithGarbage(std::string bytes, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) bytes[i] = static_cast<char>(i % 31);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPersonalityTest,
    ::testing::Values(
        DamagedPersonality{"TooLong", [](const std::string& b) { return b + std::string(3 << 20, '\0'); },
                           "too long. It was cut after its record.", "Wrecked", "Wrecked 1", false},
        DamagedPersonality{"TooLongWithGarbage",
                           [](const std::string& b) { return b + WithGarbage(std::string(5000, 'x'), 0, 5000); },
                           "too long. It was cut after its record.", "Wrecked", "Wrecked 1", false},
        DamagedPersonality{"CutShort", [](const std::string& b) { return b.substr(0, 3000); },
                           "cut short. It was written again with what could be read; the lines and sounds "
                           "that could not be read are left out.",
                           "Wrecked", "Wrecked 1", false},
        DamagedPersonality{"Garbage", [](const std::string& b) { return WithGarbage(b, 100, 160); },
                           "damaged (it holds garbage). It was written again with what could be read",
                           "Wrecked", "", false},
        DamagedPersonality{"Empty", [](const std::string&) { return std::string(); },
                           "empty. Zarle takes the seat of Wrecked.", "Zarle", "Zarle 1", true},
        DamagedPersonality{"NothingReadable",
                           [](const std::string& b) { return WithGarbage(b, 0, b.size()); },
                           "damaged (it holds garbage). Zarle takes the seat of Wrecked.", "Zarle", "Zarle 1",
                           true}),
    [](const auto& info) { return std::string(info.param.name); });

// The lead personality's own file damaged: there is no one to take the seat. What can be read of
// it plays; with nothing, the seat plays without lines and sounds. Either is said once.
TEST_F(PersonalitiesTest, ADamagedLeadPersonalityIsRepairedAndNotedOnce) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* notice;
        bool movedAside;
        // Each damage gets its own kept name, so the second case's copy is Zarle.pms.damaged2
        // while the first copy stays.
        const char* kept; // a name of its own for each damage: the earlier copy stays
    };
    const Case cases[] = {
        {"cut short", Read("Data/PMS/Zarle.pms").substr(0, 200),
         "Zarle.pms is cut short. It was written again with what could be read", false, "Zarle.pms.damaged"},
        {"nothing readable", std::string(PersonalityRecord::Size, '\x01'),
         "Zarle.pms is damaged (it holds garbage). The seat plays without its lines and sounds.", true,
         "Zarle.pms.damaged2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Data/PMS/Zarle.pms", c.bytes);
        // NewRun before each pick means the "Nobody" run sees a file that was already repaired or
        // moved aside; it falls back to Zarle and must raise no notice.
        for (const char* chosen : {"Zarle", "Nobody"}) {
            NewRun();
            const SeatRecord rec = Load(Slot(chosen));
            EXPECT_EQ(rec.Name, "Zarle");
            // With the lead file moved aside, nothing stands in, and the lines stay empty.
            EXPECT_EQ(rec.Comments[1], c.movedAside ? "" : "Zarle 1");
            if (std::string(chosen) == "Zarle") {
                ASSERT_EQ(profile.DamageNotices.size(), 1u);
                EXPECT_NE(profile.DamageNotices[0].find(c.notice), std::string::npos) << profile.DamageNotices[0];
                EXPECT_NE(profile.DamageNotices[0].find(std::string("kept as ") + c.kept), std::string::npos)
                    << profile.DamageNotices[0];
                EXPECT_EQ(profile.DamageNotices[0].find("takes the seat"), std::string::npos);
            } else {
                EXPECT_TRUE(profile.DamageNotices.empty()) << "the next run: " << profile.DamageNotices[0];
            }
        }
        EXPECT_EQ(Exists("Data/PMS/Zarle.pms"), !c.movedAside);
        EXPECT_EQ(Read(std::string("Data/PMS/") + c.kept), c.bytes);
    }
}

// A set of fewer than twenty lines is sound: the lines it lacks are empty. A damaged one is noted
// once: one cut short inside a line keeps its lines and is written whole, one of garbage is moved
// aside and the seat says the personality's own lines.
TEST_F(PersonalitiesTest, AShortCommentSetIsSoundAndADamagedOneIsRepairedAndNotedOnce) {
    const std::string shortSet = Read("users/Short.cmt");
    const std::string cut = Read("users/Custom.cmt").substr(0, 5 * CommentRecord::Size + 40);
    Write("users/Cut.cmt", cut);
    // Twenty records of 0x01 bytes: the right length, but garbage.
    Write("users/Noise.cmt", std::string(20 * CommentRecord::Size, '\x01'));
    // The second round reads the repaired Cut.cmt and the moved-aside Noise.cmt; NewRun is not
    // called, so the two notices from round 1 must not grow.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const SeatRecord quiet = Load(Slot("Quenor", "Short"));
        EXPECT_EQ(quiet.CommentSet, "Short");
        EXPECT_EQ(quiet.Comments[5], "Short line 5");
        EXPECT_EQ(quiet.Comments[6], "");
        EXPECT_EQ(quiet.Comments[21], "Quenor 21");
        const SeatRecord cutShort = Load(Slot("Quenor", "Cut"));
        EXPECT_EQ(cutShort.CommentSet, "Cut");
        EXPECT_EQ(cutShort.Comments[5], "Custom line 5");
        EXPECT_EQ(cutShort.Comments[6], "Custom line 6");
        EXPECT_EQ(cutShort.Comments[7], "");
        const SeatRecord noise = Load(Slot("Quenor", "Noise"));
        EXPECT_EQ(noise.CommentSet, "Default Personality");
        EXPECT_EQ(noise.Comments[1], "Quenor 1");
    }
    EXPECT_EQ(Read("users/Short.cmt"), shortSet);
    EXPECT_FALSE(Exists("users/Short.cmt.damaged"));
    EXPECT_EQ(Read("users/Cut.cmt.damaged"), cut);
    // The repaired set is written back as all 20 records, lines past the cut included.
    EXPECT_EQ(Read("users/Cut.cmt").size(), 20 * CommentRecord::Size);
    EXPECT_FALSE(Exists("users/Noise.cmt"));
    EXPECT_TRUE(Exists("users/Noise.cmt.damaged"));
    ASSERT_EQ(profile.DamageNotices.size(), 2u);
    EXPECT_NE(profile.DamageNotices[0].find("Cut.cmt is cut short. Its last line was read as far as it goes and "
                                            "the set written whole again. The damaged file was kept as "
                                            "Cut.cmt.damaged."),
              std::string::npos)
        << profile.DamageNotices[0];
    EXPECT_NE(profile.DamageNotices[1].find("Noise.cmt is damaged (it holds garbage). The personality's own "
                                            "lines are used instead. The damaged file was kept as "
                                            "Noise.cmt.damaged."),
              std::string::npos)
        << profile.DamageNotices[1];
}

TEST_F(PersonalitiesTest, ACommentSetReplacesTheFirstTwentyLines) {
    const SeatRecord rec = Load(Slot("Quenor", "Custom"));
    EXPECT_EQ(rec.Comments[1], "Custom line 1");
    EXPECT_EQ(rec.Comments[20], "Custom line 20");
    EXPECT_EQ(rec.Comments[21], "Quenor 21");
}

TEST_F(PersonalitiesTest, AMissingOrUnsafeCommentSetLeavesThePersonalitysOwnLines) {
    // A set that does not exist and one whose name climbs out of users both leave the chosen set
    // at "Default Personality".
    for (const char* set : {"Nowhere", "../users/Custom"}) {
        const SeatRecord rec = Load(Slot("Quenor", set));
        EXPECT_EQ(rec.CommentSet, "Default Personality") << set;
        EXPECT_EQ(rec.Comments[1], "Quenor 1") << set;
    }
}

TEST_F(PersonalitiesTest, NoCommentsSilencesTheFirstOpponentButKeepsItsHelpLines) {
    const SeatRecord rec = Load(Slot("Quenor", "No Comments"), 1);
    EXPECT_TRUE(s.NoComments);
    EXPECT_EQ(s.Comments[1], "");
    EXPECT_EQ(s.Comments[33], "");
    EXPECT_EQ(s.Comments[34], "Quenor 34");
    EXPECT_EQ(rec.Comments[35], "Quenor 35");
    EXPECT_TRUE(log.Has("ScaleAvatar \"Quenor.jpg\""));
}

TEST_F(PersonalitiesTest, AnEmptySeatBecomesTheLeadPersonalityAndALevelIsKeptInRange) {
    // A name of spaces only becomes Zarle in the slot itself, with Zarle's picture and the default
    // set.
    OpponentSlot empty = Slot("   ");
    SeatRecord rec;
    ParsePersonality(rec, empty);
    EXPECT_EQ(empty.Name, "Zarle");
    EXPECT_EQ(rec.Avatar, "Zarle.jpg");
    EXPECT_EQ(rec.CommentSet, "Default Personality");

    // The stored level is held to 0..2: 7 becomes 2, -3 becomes 0 and 1 stays; the padded name is
    // trimmed to "Quenor".
    for (auto [stored, level] : {std::pair<int16_t, int16_t>{7, 2}, {-3, 0}, {1, 1}}) {
        OpponentSlot slot = Slot(" Quenor ");
        slot.Level = stored;
        ParsePersonality(rec, slot);
        EXPECT_EQ(rec.Level, level);
        EXPECT_EQ(slot.Name, "Quenor");
    }
}

TEST_F(PersonalitiesTest, ThePersonalityAndCommentFilesFillTheFirstTwentyLines) {
    LoadPersonalityFile(s, profile, "Quenor");
    EXPECT_EQ(s.Comments[20], "Quenor 20");
    EXPECT_EQ(s.Comments[21], "");
    LoadCommentFile(s, profile, "Custom");
    EXPECT_EQ(s.Comments[1], "Custom line 1");
    LoadCommentFile(s, profile, "Short");
    EXPECT_EQ(s.Comments[1], "Short line 1");
    EXPECT_EQ(s.Comments[6], "");
    LoadCommentFile(s, profile, "Nowhere");
    EXPECT_EQ(s.Comments[1], "Short line 1");
    LoadPersonalityFile(s, profile, "Nobody");
    EXPECT_EQ(s.Comments[1], "Zarle 1");
}

} // namespace
} // namespace zarle::testing
