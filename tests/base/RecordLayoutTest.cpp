// Fields land at the offsets the files have always used: each record is encoded with distinct
// values and its raw bytes are checked at the documented places.
#include "base/records/ByteOrder.h"
#include "base/records/CommentRecord.h"
#include "base/records/HighScoreRecord.h"
#include "base/records/OpponentSlot.h"
#include "base/records/PersonalityRecord.h"
#include "base/records/PlayerRecord.h"
#include "base/records/SavedGameRecord.h"
#include "base/records/ScoreRecord.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarle;

namespace {

// One expected 16-bit value and the byte offset where the encoded record must hold it.
struct Int16At {
    size_t offset;
    int16_t value;
};

// Loads the 16-bit value at each case's offset. Both sizes are deduced from the array and the
// braced case list, so any number of cases can be written inline.
template <size_t N, size_t M>
void ExpectInt16s(const std::array<uint8_t, N>& bytes, const Int16At (&cases)[M]) {
    for (const auto& c : cases) EXPECT_EQ(LoadInt16(&bytes[c.offset]), c.value) << "offset " << c.offset;
}

// Copies width raw bytes from offset into a string, so padding blanks and single high bytes are
// compared exactly as they lie, with no trimming or conversion.
template <size_t N> std::string TextAt(const std::array<uint8_t, N>& bytes, size_t offset, size_t width) {
    return std::string(reinterpret_cast<const char*>(&bytes[offset]), width);
}

} // namespace

TEST(RecordLayout, OpponentSlotAndAvatarRecord) {
    const OpponentSlot slot{"Zarle", "Zarle.jpg", "Default Personality", 2, 1};
    const auto b = slot.Encode();
    // Text fields are fixed width and blank padded: the name takes 20 bytes, the picture 30 from
    // offset 20 and the personality 100 from offset 50. That puts the two 16-bit numbers at 150
    // and 152.
    EXPECT_EQ(TextAt(b, 0, 20), "Zarle               ");
    EXPECT_EQ(TextAt(b, 20, 30), "Zarle.jpg                     ");
    EXPECT_EQ(TextAt(b, 50, 100), "Default Personality" + std::string(81, ' '));
    ExpectInt16s(b, {{150, 2}, {152, 1}});
    // Decoding the encoded bytes must give back an equal slot, so the layout round-trips.
    EXPECT_EQ(OpponentSlot::Decode(b), slot);

    // A new avatar record carries only its name and picture; the rest stays zero.
    const auto fresh = NewAvatarRecord("Björn", "owl.gif");
    // The name is stored one byte per character, not in its multi-byte source form, then padded to
    // 20.
    EXPECT_EQ(TextAt(fresh, 0, 20), "Bj\xF6rn               ");
    EXPECT_EQ(TextAt(fresh, 20, 30), "owl.gif                       ");
    // Everything after the picture field, from byte 50 on, is zero rather than blank.
    EXPECT_TRUE(std::all_of(fresh.begin() + 50, fresh.end(), [](uint8_t x) { return x == 0; }));
    // Decoding trims the blanks and converts the name back to the source's form; the zero-filled
    // personality reads as empty.
    EXPECT_EQ(AvatarRecord::Decode(fresh), (AvatarRecord{"Björn", "owl.gif", "", 0, 0}));
}

TEST(RecordLayout, PlayerRecord) {
    PlayerRecord r;
    r.FontColor = 0x00FFFF;
    r.MatColor = 0x008000;
    r.DeckColor = 0xC0E0FF;
    r.NumPlayers = 4;
    r.NumCenters = 3;
    r.TableBack = 7;
    r.BackgroundIdx = 1;
    r.HoldWinTop = 1234;
    r.FontBackdrop = -1;
    r.NoWinAnimation = -1;
    r.SideSizeM1 = 25;
    r.NoWildAce = 1;
    r.BestRuns[1][2] = 9;
    r.BestRuns[3][0] = 5;
    r.Games[0] = 100;
    r.Games[6] = 16;
    r.Wins[0] = 40;
    r.Margin[6] = -300;
    r.Seats[0].Name = "Anna";
    r.Seats[2].Avatar = "cat.jpg";
    r.Seats[3].Level = 2;
    r.Seats[3].SoundSet = 1;

    const auto b = r.Encode();
    // Three 32-bit colours fill bytes 0 to 11 before the 16-bit fields begin at 12.
    EXPECT_EQ(LoadInt32(&b[0]), 0x00FFFF);
    EXPECT_EQ(LoadInt32(&b[4]), 0x008000);
    EXPECT_EQ(LoadInt32(&b[8]), 0xC0E0FF);
    // Arrays are laid out flat. BestRuns[i][j] is 16-bit value i + 4 * j from 56, so [1][2] sits
    // at 56 + 18 = 74. Games, Wins and Margin are runs of 16-bit values from 80, 94 and 108
    // (Margin[6] at 108 + 12 = 120). The four seats follow at 122, 154 bytes each, with Level 150
    // bytes into a seat (734 for seat 3) and SoundSet just after at 736.
    ExpectInt16s(b, {{12, 4},
                     {14, 3},
                     {18, 7},
                     {26, 1},
                     {34, 1234},
                     {36, -1},
                     {46, -1},
                     {48, 25},
                     {54, 1},
                     {56 + 2 * (1 + 4 * 2), 9},
                     {56 + 2 * (3 + 4 * 0), 5},
                     {80, 100},
                     {92, 16},
                     {94, 40},
                     {120, -300},
                     {122 + 3 * 154 + 150, 2},
                     {736, 1}});
    // A seat's name is the first 20 bytes of its block. Seat 2's avatar begins 20 bytes into its
    // block, at 122 + 308 + 20 = 450.
    EXPECT_EQ(TextAt(b, 122, 20), "Anna                ");
    EXPECT_EQ(TextAt(b, 122 + 2 * 154 + 20, 7), "cat.jpg");
    EXPECT_EQ(PlayerRecord::Decode(b), r);
}

TEST(RecordLayout, ScoreRecordsShareOneLayout) {
    // The settings record uses the score layout: a 20-byte text, here a number written as text
    // with a leading blank, then four 16-bit values at 20 to 26.
    const auto settings = ScoreRecord{" 16711680", 1, -2, 3, 18}.Encode();
    EXPECT_EQ(TextAt(settings, 0, 20), " 16711680           ");
    ExpectInt16s(settings, {{20, 1}, {22, -2}, {24, 3}, {26, 18}});

    const NetScoreRecord net{"Anna", 12, 7, -40, 5};
    const auto b = net.Encode();
    ExpectInt16s(b, {{20, 12}, {22, 7}, {24, -40}, {26, 5}});
    EXPECT_EQ(NetScoreRecord::Decode(b), net);
    // The NetScoreRecord bytes decode as a ScoreRecord with the same values, which shows the two
    // types share one layout.
    EXPECT_EQ(ScoreRecord::Decode(b), (ScoreRecord{"Anna", 12, 7, -40, 5}));
}

TEST(RecordLayout, HighScoreRecord) {
    const HighScoreRecord r{36526.5, "Zarle", 3, 4, 5, 12};
    const auto b = r.Encode();
    // An 8-byte double leads the record, so the name and the four numbers sit 8 bytes later than
    // in the score layout.
    EXPECT_EQ(LoadDouble(&b[0]), 36526.5);
    EXPECT_EQ(TextAt(b, 8, 20), "Zarle               ");
    ExpectInt16s(b, {{28, 3}, {30, 4}, {32, 5}, {34, 12}});
    EXPECT_EQ(HighScoreRecord::Decode(b), r);
}

TEST(RecordLayout, PersonalityRecord) {
    PersonalityRecord r;
    r.Comments[1] = "Hello there";
    r.Comments[35] = "Last line";
    r.Sounds[0][0] = "3";
    r.Sounds[1][0] = "alt.wav";
    r.Sounds[0][15] = "bye.wav";
    r.Sounds[1][15] = "bye2.pmw";
    r.Picture = "Zarle.jpg";

    const auto b = r.Encode();
    // Comment slot 0 is left empty and encodes as 100 blanks. Slot n starts at 100 * n, so slot 35
    // is at 3500 and the 36 slots end at 3600.
    EXPECT_EQ(TextAt(b, 0, 100), std::string(100, ' '));
    EXPECT_EQ(TextAt(b, 100, 12), "Hello there ");
    EXPECT_EQ(TextAt(b, 3500, 10), "Last line ");
    // Sounds follow at 3600 in pairs of 30-byte names: Sounds[0][k] at 3600 + 60 * k and
    // Sounds[1][k] 30 bytes later. The 16 pairs end at 4500 + 60 = 4560, where the 20-byte picture
    // begins.
    EXPECT_EQ(TextAt(b, 3600, 30), "3" + std::string(29, ' '));
    EXPECT_EQ(TextAt(b, 3630, 8), "alt.wav ");
    EXPECT_EQ(TextAt(b, 3600 + 60 * 15, 8), "bye.wav ");
    EXPECT_EQ(TextAt(b, 3630 + 60 * 15, 9), "bye2.pmw ");
    EXPECT_EQ(TextAt(b, 4560, 20), "Zarle.jpg           ");
    EXPECT_EQ(PersonalityRecord::Decode(b), r);
}

TEST(RecordLayout, CommentRecordIsOneBlankPaddedLine) {
    const auto b = CommentRecord{"Nice move!"}.Encode();
    EXPECT_EQ(TextAt(b, 0, 100), "Nice move!" + std::string(90, ' '));
    // Texts are trimmed on reading; a line that starts with a zero byte is empty.
    std::array<uint8_t, 100> line{};
    // Only the text between the blanks should survive the read.
    std::fill(line.begin(), line.end(), ' ');
    std::copy_n("  padded", 8, line.begin());
    EXPECT_EQ(CommentRecord::Decode(line).Text, "padded");
    // Only byte 0 changes and the rest still holds the text, so the empty result shows that
    // reading stops at the zero byte.
    line[0] = 0;
    EXPECT_EQ(CommentRecord::Decode(line).Text, "");
}

TEST(RecordLayout, SavedGameRecord) {
    // Fields get distinct nonzero values, often at an array's first and last index, so a wrong
    // stride or bound shows as a wrong value at some offset.
    SavedGameRecord r;
    r.NoWildAce = -1;
    r.PTurn = 3;
    r.WorkSideCount = 11;
    r.SideCount = 12;
    r.StockCount = 150;
    r.HandCount = 5;
    r.SideSizeM1 = 25;
    r.NumCenters = 4;
    r.NumPlayers = 4;
    r.Deck[1] = {1, 1};
    r.Deck[208] = {208, 13};
    r.UsedCards[2] = {40, 1};
    r.SideCards[26] = {17, 4};
    // Each seat's side cards take 27 cards of 4 bytes, 108 bytes in all: seat 0's start at 2646
    // and seat 2's at 2646 + 216 = 2862.
    r.Seats[0].SideCards[1] = {60, 8};
    r.Seats[2].SideCards[26] = {200, 5};
    r.Seats[1].SideCount = 9;
    r.Seats[2].SidePos = 66;
    r.PlayerCards[10] = {13, 13};
    r.Seats[2].Slots[1] = {99, 8};
    r.CenterCards[1][12] = {12, 12};
    r.CenterCards[4][1] = {27, 1};
    r.CenterCount[4] = 7;
    r.Seats[0].HoldCards[1][1] = {30, 4};
    r.Seats[2].HoldCards[4][30] = {150, 7};
    r.HoldCards[1][1] = {5, 5};
    r.HoldCards[4][30] = {6, 6};
    r.HoldCount[4] = 30;
    // The eight Wild values land at 5310 to 5450 in steps of 20. That is 5288 + 20 * k + 2 for k =
    // 1 to 8, the second value of the HoldCards[0][k] entries, which this test leaves at their
    // defaults.
    r.WildSide = 1;
    r.WildHand = 2;
    r.Seats[0].WildSide = 3;
    r.Seats[0].WildHand = 4;
    r.Seats[1].WildSide = 5;
    r.Seats[1].WildHand = 6;
    r.Seats[2].WildSide = 7;
    r.Seats[2].WildHand = 8;
    r.Seats[0].HoldInfo[1][1] = 21;
    r.Seats[2].HoldInfo[4][1] = 22;
    r.Seats[1].HoldInfo[2][2] = 23;
    r.Seats[2].HoldInfo[3][2] = 24;
    r.Name = "Before the storm";

    const auto b = r.Encode();
    // A card is two 16-bit values, 4 bytes, so Deck[208] at 866 + 832 holds 208 and then 13.
    // Two-index tables store the first index fastest: CenterCards[c][k] is at 3158 + 4 * c + 20 *
    // k and HoldCards[h][k] at 5288 + 4 * h + 20 * k.
    ExpectInt16s(b, {
                        {0, -1},
                        {2, 3},
                        {4, 11},
                        {6, 12},
                        {12, 150},
                        {16, 5},
                        {18, 25},
                        {22, 4},
                        {24, 4},
                        {866 + 4, 1},
                        {866 + 4 * 208, 208},
                        {866 + 4 * 208 + 2, 13},
                        {1702 + 8, 40},
                        {2538 + 4 * 26, 17},
                        {2646 + 4, 60},
                        {2862 + 4 * 26 + 2, 5},
                        {2970 + 2, 9},
                        {2976 + 4, 66},
                        {2982 + 40, 13},
                        {3114 + 4, 99},
                        {3158 + 4 + 20 * 12, 12},
                        {3158 + 16 + 20 + 2, 1},
                        {3418 + 8, 7},
                        {3428 + 12 + 60, 30},
                        {3434 + 12 + 60, 4},
                        {3428 + 4 + 48 + 1800, 150},
                        {3434 + 4 + 48 + 1800, 7},
                        {5288 + 4 + 20, 5},
                        {5288 + 16 + 600 + 2, 6},
                        {5998 + 8, 30},
                        {5310, 1},
                        {5330, 2},
                        {5350, 3},
                        {5370, 4},
                        {5390, 5},
                        {5410, 6},
                        {5430, 7},
                        {5450, 8},
                        {5938 + 6, 21},
                        {5938 + 24 + 4, 22},
                        {5968 + 12 + 2, 23},
                        {5972 + 18, 24},
                    });
    // The name is the last field checked: 30 bytes at 6008, after HoldCount's 16-bit entries from
    // 5998.
    EXPECT_EQ(TextAt(b, 6008, 30), "Before the storm              ");
    EXPECT_EQ(SavedGameRecord::Decode(b), r);
}
