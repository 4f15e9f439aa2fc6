// The settings records written at exit, and the window placement read back at the next start.

#include "tests/persistence/profiles/ProfileFixture.h"
#include "base/records/ScoreRecord.h"
#include "persistence/profiles/WindowPlacement.h"

#include <gtest/gtest.h>

namespace zarle::testing {
namespace {

// All score records share ScoreRecord's fixed size, which RecordFile needs to find record n.
constexpr size_t ScoreRec = ScoreRecord::Size;

// Stored(n) opens the file read-only and reads one record. Of builds a record from a name and its
// four 16-bit values.
class SettingsTest : public ProfilesTest {
  protected:
    std::filesystem::path Scores() const { return Root() / "Data/scores.ran"; }
    ScoreRecord Stored(int n) const {
        RecordFile file(Scores(), ScoreRec, RecordFile::Access::ReadOnly);
        return ReadRecord<ScoreRecord>(file, n);
    }
    static ScoreRecord Of(std::string name, int16_t v0, int16_t v1, int16_t v2, int16_t v3) {
        return {std::move(name), v0, v1, v2, v3};
    }
};

// Record 1 starts as "old" with 5, 6, 7, 8. SaveSettings writes FontColor 255 as its name and 2 as
// its last value, and keeps the first three. Records 2 to 11 come out zeroed, and the file is
// exactly 18 records long. Record 12's name is " Me.jpg" read back trimmed. Record 14 holds 21 and
// 20, which is display size 1 + 20 beside 20. Record 15 holds the placement as height 8000, width
// 11000, left 150 and top 300. Record 16 is DeckColor 0xC0E0FF in decimal. Record 17 is MatColor
// 0x8000 = 32768. Record 18 holds AnimSpeed 70, SideSizeM1 14, ForcedMask 3 and -1 for
// ShuffleApart.
TEST_F(SettingsTest, ExitWritesRecordsOneAndTwelveToEighteen) {
    {
        RecordFile scores(Scores(), ScoreRec, RecordFile::Access::Create);
        WriteRecord(scores, 1, Of("old", 5, 6, 7, 8));
    }
    profile.FontColor = 255;
    profile.ImportedAvatar = " Me.jpg";
    profile.FontBackdrop = -1;
    profile.TableBack = 3;
    profile.SpeedLevel = 4;
    profile.PersonalityIdx = 2;
    state.Level = 2;
    state.NoLoseAnimation = true;
    state.CardStyle = 7;
    state.PlayerName = "Ann";
    state.SoundLevel = 1;
    state.DeckColor = 0xC0E0FF;
    profile.BackDesign = 2;
    state.TempMovesOpen = true;
    profile.MatColor = 0x8000;
    profile.AnimSpeed = 70;
    state.SideSizeM1 = 14;
    state.ForcedMask = 3;
    state.ShuffleApart = true;
    host.Shown["StatusBar1"] = true;
    host.Shown["ImgAvatar"] = false;
    host.CommentFontSize = 11.6;

    {
        // The score records in the file shown at the top of this test must be open read-write
        // while both writers run.
        RecordFile scores(Scores(), ScoreRec, RecordFile::Access::ReadWrite);
        profiles.SaveSettings(scores);
        WriteWindowSettings(scores, 1, {PlacementState::Normal, 150, 300, 11000, 8000});
    }

    EXPECT_EQ(ReadBytes(Scores()).size(), 18 * ScoreRec);
    // Numbers in names keep the blank before them (names read back trimmed).
    EXPECT_EQ(ReadBytes(Scores())[0], ' ');
    EXPECT_EQ(Stored(1), Of("255", 5, 6, 7, 2));
    for (int n = 2; n <= 11; ++n) EXPECT_EQ(Stored(n), ScoreRecord{}) << "record " << n;
    EXPECT_EQ(Stored(12), Of("Me.jpg", -1, -1, 0, 7));
    EXPECT_EQ(Stored(13), Of("Ann", 3, 4, 1, 7));
    EXPECT_EQ(Stored(14), Of("", 0, 0, 21, 20));
    EXPECT_EQ(Stored(15), Of("", 8000, 11000, 150, 300));
    EXPECT_EQ(Stored(16), Of("12640511", 2, 1, 0, 1));
    EXPECT_EQ(Stored(17), Of("32768", 12, 0, 0, 2));
    EXPECT_EQ(Stored(18), Of("70", 14, 3, -1, 0));
}

// Each case starts from 18 zeroed records. A normal placement reads back as mode 0 with its
// placement. Maximised and minimised read back as modes 2 and 3 with no placement, so their
// numbers are not used. With nothing saved, mode, DisplaySize and PlacementSaved all read 0. After
// any save, DisplaySize is the 2 passed in and PlacementSaved reads 20.
TEST_F(SettingsTest, TheWindowPlacementIsRestoredAtTheNextStart) {
    const ScreenTwips screen{28800, 16200};
    struct Case {
        const char* label;
        std::optional<WindowPlacement> atExit;
        int16_t windowMode;
        bool hasPlacement;
    };
    const WindowPlacement normal{PlacementState::Normal, 150, 300, 12000, 9000};
    const Case cases[] = {
        {"normal", normal, 0, true},
        {"maximised", WindowPlacement{PlacementState::Maximised, 1, 2, 3, 4}, 2, false},
        {"minimised", WindowPlacement{PlacementState::Minimised, 1, 2, 3, 4}, 3, false},
        {"never saved", std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(Scores());
        WriteBytes(Scores(), std::vector<uint8_t>(18 * ScoreRec, 0));
        RecordFile scores(Scores(), ScoreRec, RecordFile::Access::ReadWrite);
        if (c.atExit) {
            ASSERT_TRUE(WriteWindowSettings(scores, 2, *c.atExit));
        }

        const StoredWindow next = ReadWindowSettings(scores, screen, 0);
        EXPECT_EQ(next.WindowMode, c.windowMode);
        EXPECT_EQ(next.HasPlacement, c.hasPlacement);
        EXPECT_EQ(next.DisplaySize, c.atExit ? 2 : 0);
        EXPECT_EQ(next.PlacementSaved, c.atExit ? 20 : 0);
        if (c.hasPlacement) {
            EXPECT_EQ(next.Placement, normal);
        }
    }
}

// The screen is 15360 × 11520, with a minimum height of 7000 passed in. Left 14000 with width
// 12000 would end at 26000, so left moves to 15360 - 12000 = 3360. An oversized window is cut to
// the whole screen at (0, 0). A height of 3000 is raised to 7000 at display size 0 but kept at
// display size 2. A height of -5 and a width of 1 both become 1500.
TEST_F(SettingsTest, ABadOrHugePlacementIsFittedOntoTheScreen) {
    const ScreenTwips screen{15360, 11520};
    struct Case {
        const char* label;
        ScoreRecord stored; // record 15: height, width, left, top
        int16_t displaySize;
        WindowPlacement fitted;
    };
    const Case cases[] = {
        {"off to the right",
         Of("", 9000, 12000, 14000, 100),
         0,
         {PlacementState::Normal, 3360, 100, 12000, 9000}},
        {"larger than the screen",
         Of("", 32767, 32767, -32768, 32767),
         0,
         {PlacementState::Normal, 0, 0, 15360, 11520}},
        {"too short for the hand row",
         Of("", 3000, 12000, 0, 0),
         0,
         {PlacementState::Normal, 0, 0, 12000, 7000}},
        {"short with small cards", Of("", 3000, 12000, 0, 0), 2, {PlacementState::Normal, 0, 0, 12000, 3000}},
        {"a damaged height", Of("", -5, 1, 0, 0), 2, {PlacementState::Normal, 0, 0, 1500, 1500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(Scores());
        RecordFile scores(Scores(), ScoreRec, RecordFile::Access::Create);
        // Record 14 is written as WriteWindowSettings leaves it: display size + 20, then 20.
        WriteRecord(scores, 14, Of("", 0, 0, int16_t(c.displaySize + 20), 20));
        WriteRecord(scores, 15, c.stored);
        const StoredWindow next = ReadWindowSettings(scores, screen, 7000);
        ASSERT_TRUE(next.HasPlacement);
        EXPECT_EQ(next.Placement, c.fitted);
    }
}

// The board's placement in record 15 at the next start, wherever a large screen lets it stand and
// however wide it is: the numbers cut to 16 bits for an older program, the whole ones in the name.
TEST_F(SettingsTest, TheBoardKeepsItsPlaceAndSizeBeyondSixteenBitsOfTwips) {
    const ScreenTwips eightK{115200, 64800};
    struct Case {
        const char* label;
        WindowPlacement atExit;
        ScoreRecord stored; // record 15: height, width, left, top
    };
    // Each value over 32767 is stored as 32767 in record 15, and the whole values go into the
    // name. With several, they are listed in the order width, left, top, as in "35000 80000
    // 40000". When everything fits, the name stays empty. Reading back on an 8K screen restores
    // every case exactly.
    const Case cases[] = {
        {"moved to x 2600 of a 4K screen",
         {PlacementState::Normal, 39000, 4500, 13860, 8565},
         Of("39000", 8565, 13860, 32767, 4500)},
        {"widened to 2400 pixels on a 2560x1440 screen",
         {PlacementState::Normal, 900, 1200, 36000, 11400},
         Of("36000", 11400, 32767, 900, 1200)},
        {"the bottom right of an 8K screen",
         {PlacementState::Normal, 80000, 40000, 35000, 24000},
         Of("35000 80000 40000", 24000, 32767, 32767, 32767)},
        {"within 16 bits", {PlacementState::Normal, 150, 300, 12000, 9000}, Of("", 9000, 12000, 150, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(Scores());
        RecordFile scores(Scores(), ScoreRec, RecordFile::Access::Create);
        ASSERT_TRUE(WriteWindowSettings(scores, 0, c.atExit));
        EXPECT_EQ(Stored(15), c.stored);
        const StoredWindow next = ReadWindowSettings(scores, eightK, 0);
        ASSERT_TRUE(next.HasPlacement);
        EXPECT_EQ(next.Placement, c.atExit);
    }

    // Numbers an older program wrote beside a name it left as it was count as they stand.
    struct Older {
        const char* label;
        ScoreRecord stored;
        WindowPlacement read;
    };
    // Here the record's cut numbers no longer agree with its name, or the name is not the expected
    // list. For example, left is 20000 beside " 39000", and "39000 9000" has only left cut. In
    // each case the stored numbers are read as they stand.
    const Older older[] = {
        {"moved back left",
         Of(" 39000", 8565, 13860, 20000, 4500),
         {PlacementState::Normal, 20000, 4500, 13860, 8565}},
        {"a name of other text",
         Of("x 39000", 8565, 13860, 32767, 4500),
         {PlacementState::Normal, 32767, 4500, 13860, 8565}},
        {"the name of a place beside a size",
         Of("39000 9000", 8565, 13860, 32767, 4500),
         {PlacementState::Normal, 32767, 4500, 13860, 8565}},
    };
    for (const Older& c : older) {
        SCOPED_TRACE(c.label);
        RecordFile scores(Scores(), ScoreRec, RecordFile::Access::ReadWrite);
        ASSERT_TRUE(WriteRecord(scores, 15, c.stored));
        EXPECT_EQ(ReadWindowSettings(scores, eightK, 0).Placement, c.read);
    }
}

// The hidden-cards window's place in record 8 belongs to one player: another player's place that
// fits 16 bits leaves it, and a player whose record no longer agrees with it reads the record.
TEST_F(SettingsTest, TheHiddenCardsWindowKeepsItsPlaceBeyondSixteenBitsForItsPlayer) {
    // WriteHoldWindowPlace puts the player number in the first value and any out-of-range
    // coordinates in the name. Player 2's 47250 becomes "47250 4800".
    RecordFile scores(Scores(), ScoreRec, RecordFile::Access::Create);
    const WindowPlace farOut{47250, 4800};
    const WindowPlace cut{32767, 4800};
    ASSERT_TRUE(WriteHoldWindowPlace(scores, 2, farOut));
    EXPECT_EQ(Stored(8), Of("47250 4800", 2, 0, 0, 0));
    EXPECT_EQ(ReadHoldWindowPlace(scores, 2, cut), farOut);
    // For player 3 the record belongs to someone else, so the place passed in is returned
    // unchanged.
    EXPECT_EQ(ReadHoldWindowPlace(scores, 3, cut), cut) << "another player took the place";
    // A top of 5000 does not match the 4800 in the name, so the name is ignored and the given
    // numbers win.
    EXPECT_EQ(ReadHoldWindowPlace(scores, 2, {32767, 5000}), (WindowPlace{32767, 5000}))
        << "the place kept whole counted beside other numbers";

    // Player 3's place fits 16 bits, so it leaves record 8 to player 2. When player 2's own place
    // fits, the name is cleared.
    ASSERT_TRUE(WriteHoldWindowPlace(scores, 3, {6000, 300}));
    EXPECT_EQ(ReadHoldWindowPlace(scores, 2, cut), farOut) << "a place that fits took the record";
    ASSERT_TRUE(WriteHoldWindowPlace(scores, 2, {6000, 300}));
    EXPECT_EQ(Stored(8), Of("", 2, 0, 0, 0));
}

// The counter's place in record 9 at the next start: anywhere on a large screen, and the place
// an older program's numbers give where the name does not agree with them.
TEST_F(SettingsTest, TheCounterKeepsItsPlaceBeyondSixteenBitsOfTwips) {
    // Each place round-trips through record 9, including a negative left and 114000 across an 8K
    // screen. Value1 of 7, written beforehand, must survive every write.
    struct Case {
        const char* label;
        WindowPlace atExit;
    };
    const Case cases[] = {
        {"the top left corner", {0, 0}},
        {"x 2207 of a 2560x1440 screen", {33105, 6000}},
        {"the bottom right of a 4K screen", {56000, 31500}},
        {"the bottom right of an 8K screen", {114000, 63000}},
        {"left of the first screen", {-9000, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(Scores());
        RecordFile scores(Scores(), ScoreRec, RecordFile::Access::Create);
        WriteRecord(scores, 9, Of("", 0, 7, 0, 0));
        ASSERT_TRUE(WriteCounterPlace(scores, c.atExit));
        EXPECT_EQ(ReadCounterPlace(scores), c.atExit);
        EXPECT_EQ(Stored(9).Value1, 7) << "the record's other number changed";
    }

    std::filesystem::remove(Scores());
    RecordFile scores(Scores(), ScoreRec, RecordFile::Access::Create);
    // A freshly created, empty file has no record 9, so there is no place.
    EXPECT_EQ(ReadCounterPlace(scores), std::nullopt) << "a place was read where none was kept";
    // Numbers an older program wrote over the place kept whole, and a name of other text.
    WriteRecord(scores, 9, Of(" 56000 31500", 20, 0, 1500, 32767));
    EXPECT_EQ(ReadCounterPlace(scores), (WindowPlace{1500, 32767}));
    WriteRecord(scores, 9, Of("x", 20, 0, 32767, 200));
    EXPECT_EQ(ReadCounterPlace(scores), (WindowPlace{32767, 200}));
}

} // namespace
} // namespace zarle::testing
