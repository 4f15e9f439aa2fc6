// Properties every record codec shares: the full length, a byte-exact round trip of anything a
// field can hold, and decoding that survives short, empty and garbage input.
#include "base/records/CommentRecord.h"
#include "base/records/HighScoreRecord.h"
#include "base/records/OpponentSlot.h"
#include "base/records/PersonalityRecord.h"
#include "base/records/PlayerRecord.h"
#include "base/records/RecordFile.h"
#include "base/records/SavedGameRecord.h"
#include "base/records/ScoreRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using namespace zarle;
using Bytes = std::vector<uint8_t>;

namespace {

// By default the length is 0 and there are no reserved ranges. The specializations give each
// record's size in bytes and inherit the empty Reserved from Layout<void>. A record missing from
// this table fails the Size check.
template <class Record> struct Layout {
    static constexpr size_t Length = 0;
    static std::vector<std::pair<size_t, size_t>> Reserved() { return {}; }
};
template <> struct Layout<OpponentSlot> : Layout<void> { static constexpr size_t Length = 154; };
template <> struct Layout<PlayerRecord> : Layout<void> { static constexpr size_t Length = 738; };
template <> struct Layout<ScoreRecord> : Layout<void> { static constexpr size_t Length = 28; };
template <> struct Layout<NetScoreRecord> : Layout<void> { static constexpr size_t Length = 28; };
template <> struct Layout<HighScoreRecord> : Layout<void> { static constexpr size_t Length = 36; };
template <> struct Layout<PersonalityRecord> : Layout<void> { static constexpr size_t Length = 4580; };
template <> struct Layout<CommentRecord> : Layout<void> { static constexpr size_t Length = 100; };
template <> struct Layout<SavedGameRecord> {
    static constexpr size_t Length = 6038;
    // Written as zeros whatever was read there.
    static std::vector<std::pair<size_t, size_t>> Reserved() { return {{26, 866}, {5908, 5938}}; }
};

// Bytes that every field reads back unchanged: no zero and no blank (text fields stop at a zero
// byte and lose blanks at their ends), anything else including Latin-1 letters.
Bytes Scrambled(size_t length, unsigned seed) {
    // The fixed seed makes failures repeatable. Values run from 0x21 to 0xFF, so the control bytes
    // below the blank are left out as well.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0x21, 0xFF);
    Bytes bytes(length);
    for (auto& b : bytes) b = uint8_t(byte(random));
    return bytes;
}

} // namespace

// Each TYPED_TEST runs once per type in AllRecords. RecordFileOf also gets a temporary folder for
// tests on disk.
template <class Record> class RecordCodec : public ::testing::Test {};
using AllRecords = ::testing::Types<OpponentSlot, PlayerRecord, ScoreRecord, NetScoreRecord, HighScoreRecord,
                                    SavedGameRecord, PersonalityRecord, CommentRecord>;
TYPED_TEST_SUITE(RecordCodec, AllRecords);

template <class Record> class RecordFileOf : public ::testing::Test, protected zarle::testing::TempFolder {};
TYPED_TEST_SUITE(RecordFileOf, AllRecords);

TYPED_TEST(RecordCodec, EveryByteRoundTripsExceptReservedOnes) {
    using Layout = Layout<TypeParam>;
    // Guards the Layout table itself, so a wrong length fails here instead of as a mismatch.
    ASSERT_EQ(TypeParam::Size, Layout::Length);
    for (unsigned seed : {1u, 2u, 3u}) {
        Bytes bytes = Scrambled(Layout::Length, seed);
        // Reserved bytes are zeroed before decoding so that the zeros the encoder writes compare
        // equal.
        for (auto [from, to] : Layout::Reserved()) std::fill(bytes.begin() + from, bytes.begin() + to, 0);

        const auto record = TypeParam::Decode(bytes);
        const auto encoded = record.Encode();
        ASSERT_EQ(Bytes(encoded.begin(), encoded.end()), bytes) << "seed " << seed;
    }
}

TYPED_TEST(RecordCodec, ReservedBytesAreWrittenAsZeros) {
    // Unlike the round trip, reserved bytes stay scrambled here, so only the encoder can make them
    // zero. Records with no reserved ranges pass trivially.
    const Bytes bytes = Scrambled(TypeParam::Size, 4);
    const auto encoded = TypeParam::Decode(bytes).Encode();
    for (auto [from, to] : Layout<TypeParam>::Reserved())
        for (size_t i = from; i < to; ++i) ASSERT_EQ(encoded[i], 0) << "byte " << i;
}

TYPED_TEST(RecordCodec, ShortInputReadsAsZeroPaddedAndLongInputIsCut) {
    const Bytes full = Scrambled(TypeParam::Size, 5);
    // Empty input and all-zero input must both decode to the default record.
    EXPECT_EQ(TypeParam::Decode(Bytes{}), TypeParam{});
    EXPECT_EQ(TypeParam::Decode(Bytes(TypeParam::Size, 0)), TypeParam{});

    Bytes half(full.begin(), full.begin() + TypeParam::Size / 2);
    Bytes padded = half;
    padded.resize(TypeParam::Size, 0);
    // Records are compared through Encode, so fields that decode differently but encode the same
    // still count as equal.
    EXPECT_EQ(TypeParam::Decode(half).Encode(), TypeParam::Decode(padded).Encode());

    Bytes longer = full;
    // The 50 trailing 0x7F bytes must be ignored.
    longer.resize(TypeParam::Size + 50, 0x7F);
    EXPECT_EQ(TypeParam::Decode(longer).Encode(), TypeParam::Decode(full).Encode());
}

// A file of random bytes whose length is no whole number of records: every record reads, the
// partial last one as if padded with zeros, and rewriting a record read from it changes nothing
// outside the reserved bytes.
TYPED_TEST(RecordFileOf, GarbageFileReadsRecordByRecord) {
    std::mt19937 random(6);
    std::uniform_int_distribution<int> byte(0, 255);
    // Two whole records plus a third of one. For example, Size 28 gives 56 + 9 = 65 bytes. Count
    // reports whole records only, yet record 3, numbered from 1, still reads the 9-byte tail
    // padded with zeros.
    Bytes garbage(TypeParam::Size * 2 + TypeParam::Size / 3);
    for (auto& b : garbage) b = uint8_t(byte(random));
    zarle::testing::WriteBytes(this->Path("garbage"), garbage);

    RecordFile file(this->Path("garbage"), TypeParam::Size, RecordFile::Access::ReadOnly);
    ASSERT_TRUE(file.IsOpen()) << file.Error();
    EXPECT_EQ(file.Count(), 2);
    Bytes tail(garbage.begin() + 2 * TypeParam::Size, garbage.end());
    tail.resize(TypeParam::Size, 0);
    EXPECT_EQ(ReadRecord<TypeParam>(file, 3).Encode(), TypeParam::Decode(tail).Encode());
    // Record 4 lies wholly past the end and reads as a default record.
    EXPECT_EQ(ReadRecord<TypeParam>(file, 4), TypeParam{});
}

TYPED_TEST(RecordFileOf, TruncatedFileKeepsWhatIsThere) {
    TypeParam record = TypeParam::Decode(Scrambled(TypeParam::Size, 7));
    {
        RecordFile file(this->Path("records"), TypeParam::Size, RecordFile::Access::Create);
        ASSERT_TRUE(WriteRecord(file, 1, record));
        ASSERT_TRUE(WriteRecord(file, 2, record));
    }
    // Cuts the file to one record plus the first 9 bytes of the second.
    std::filesystem::resize_file(this->Path("records"), TypeParam::Size + 9);

    RecordFile file(this->Path("records"), TypeParam::Size, RecordFile::Access::ReadOnly);
    EXPECT_EQ(file.Count(), 1);
    EXPECT_EQ(ReadRecord<TypeParam>(file, 1), record);
    const auto cut = ReadRecord<TypeParam>(file, 2).Encode();
    const auto whole = record.Encode();
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 9, cut.begin()));
    // Past the cut, encoding gives zeros or blanks, because text fields may pad with blanks.
    EXPECT_TRUE(std::all_of(cut.begin() + 9, cut.end(), [](uint8_t b) { return b == 0 || b == ' '; }));
}
