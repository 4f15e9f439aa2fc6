/*
 * Tests fixed-length records in files under the test's temporary folder: records are numbered from
 * 1, a file that is missing or refused leaves the object closed with a message, and reads outside
 * the data give zero-filled records. Writes past the end fill the gap with zeros. Each test lays
 * down raw bytes with WriteBytes, drives a RecordFile, then checks the bytes on disk with
 * ReadBytes.
 */
#include "base/records/RecordFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace zarle;
using zarle::testing::ReadBytes;
using zarle::testing::WriteBytes;
using Bytes = std::vector<uint8_t>;

// Path() comes from TempFolder, and every file name in these tests is built through it.
class RecordFileTest : public ::testing::Test, protected zarle::testing::TempFolder {};

TEST_F(RecordFileTest, MissingFileIsAReportedFailureUnlessCreated) {
    // Neither ReadOnly nor ReadWrite creates the file. Both must fail the same way, and every
    // later call on the closed object must fail quietly: Read gives a record of zeros of the
    // record length, Write returns false and Count is 0.
    for (auto access : {RecordFile::Access::ReadOnly, RecordFile::Access::ReadWrite}) {
        RecordFile file(Path("absent.sav"), 4, access);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_NE(file.Error().find("absent.sav"), std::string::npos) << file.Error();
        EXPECT_EQ(file.Read(1), Bytes(4, 0));
        EXPECT_FALSE(file.Write(1, Bytes{1, 2, 3, 4}));
        EXPECT_EQ(file.Count(), 0);
    }
    // Checked after the loop: the failed ReadWrite open must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("absent.sav")));

    // Only Create makes the file, and a new file holds no records.
    RecordFile created(Path("absent.sav"), 4, RecordFile::Access::Create);
    ASSERT_TRUE(created.IsOpen()) << created.Error();
    EXPECT_EQ(created.Count(), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("absent.sav")));
}

TEST_F(RecordFileTest, AFolderOrZeroLengthIsRefused) {
    // Path("") names the folder itself rather than a file, so the open must fail and set a
    // message.
    RecordFile folder(Path(""), 4, RecordFile::Access::ReadOnly);
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_FALSE(folder.Error().empty());

    WriteBytes(Path("data.sav"), {1, 2});
    // A record length of 0 is refused even for an existing file.
    RecordFile zero(Path("data.sav"), 0, RecordFile::Access::ReadOnly);
    EXPECT_FALSE(zero.IsOpen());
}

TEST_F(RecordFileTest, ReadPastTheEndGivesZerosAndAPartialRecordIsPadded) {
    WriteBytes(Path("data.sav"), {1, 2, 3, 4, 5, 6});
    RecordFile file(Path("data.sav"), 4, RecordFile::Access::ReadOnly);
    ASSERT_TRUE(file.IsOpen());
    // Six bytes at record length 4 give Count 6 / 4 = 1, so the trailing partial record is not
    // counted, yet Read(2) still returns its two bytes padded with zeros.
    EXPECT_EQ(file.Count(), 1);
    EXPECT_EQ(file.Read(1), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(file.Read(2), (Bytes{5, 6, 0, 0}));
    EXPECT_EQ(file.Read(3), Bytes(4, 0));
    // A far-off but valid record number reads as zeros and sets no error, unlike the refused
    // numbers tested below.
    EXPECT_EQ(file.Read(1'000'000'000), Bytes(4, 0));
    EXPECT_TRUE(file.Error().empty());
}

TEST_F(RecordFileTest, WritePastTheEndExtendsWithZeros) {
    WriteBytes(Path("data.sav"), {9, 9, 9});
    RecordFile file(Path("data.sav"), 4, RecordFile::Access::ReadWrite);
    // Record 3 starts at byte (3 - 1) * 4 = 8. The file had 3 bytes, so bytes 3 to 7 are filled
    // with zeros and Count becomes 12 / 4 = 3.
    ASSERT_TRUE(file.Write(3, Bytes{1, 2, 3, 4})) << file.Error();
    EXPECT_EQ(file.Count(), 3);
    EXPECT_EQ(ReadBytes(Path("data.sav")), (Bytes{9, 9, 9, 0, 0, 0, 0, 0, 1, 2, 3, 4}));

    // Overwriting in the middle leaves the neighbours alone; a short record is padded.
    ASSERT_TRUE(file.Write(2, Bytes{7}));
    // Record 2 covers bytes 4 to 7, so the one-byte record is written as 7 followed by three
    // zeros.
    EXPECT_EQ(ReadBytes(Path("data.sav")), (Bytes{9, 9, 9, 0, 7, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(file.Read(2), (Bytes{7, 0, 0, 0}));
}

TEST_F(RecordFileTest, BadRequestsAreRefusedAndLeaveTheFileAlone) {
    WriteBytes(Path("data.sav"), {1, 2, 3, 4});
    {
        RecordFile readOnly(Path("data.sav"), 4, RecordFile::Access::ReadOnly);
        // A ReadOnly file refuses writes with a message. The block closes it before the ReadWrite
        // open below.
        EXPECT_FALSE(readOnly.Write(1, Bytes{5, 5, 5, 5}));
        EXPECT_FALSE(readOnly.Error().empty());
    }
    RecordFile file(Path("data.sav"), 4, RecordFile::Access::ReadWrite);
    // A record longer than the record length is refused, not cut.
    EXPECT_FALSE(file.Write(1, Bytes{5, 5, 5, 5, 5}));
    // Record numbers start at 1. Zero, negatives and a number whose byte offset could not be held
    // are refused by both Read and Write, with an error that mentions the record number.
    for (int64_t n : {int64_t(0), int64_t(-1), INT64_MAX}) {
        EXPECT_FALSE(file.Write(n, Bytes{5})) << n;
        EXPECT_EQ(file.Read(n), Bytes(4, 0)) << n;
        EXPECT_NE(file.Error().find("record number"), std::string::npos) << n;
    }
    // None of the refused calls changed the file.
    EXPECT_EQ(ReadBytes(Path("data.sav")), (Bytes{1, 2, 3, 4}));
}

TEST_F(RecordFileTest, SeveralRecordsAtOnceAndShorteningTheFile) {
    WriteBytes(Path("data.sav"), {9, 9, 9});
    RecordFile file(Path("data.sav"), 4, RecordFile::Access::ReadWrite);
    // Past the end: the gap is filled, a short last record padded.
    ASSERT_TRUE(file.WriteRange(3, Bytes{1, 2, 3, 4, 5, 6})) << file.Error();
    EXPECT_EQ(ReadBytes(Path("data.sav")), (Bytes{9, 9, 9, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0}));
    ASSERT_TRUE(file.WriteRange(1, Bytes{7, 7, 7, 7, 8, 8, 8, 8}));
    EXPECT_EQ(file.Count(), 4);
    EXPECT_EQ(file.Read(2), (Bytes{8, 8, 8, 8}));

    // Truncate(2) cuts the file to 2 * 4 = 8 bytes.
    ASSERT_TRUE(file.Truncate(2));
    EXPECT_EQ(ReadBytes(Path("data.sav")), (Bytes{7, 7, 7, 7, 8, 8, 8, 8}));
    ASSERT_TRUE(file.Truncate(5)) << "a longer count leaves the file as it is";
    EXPECT_EQ(file.Count(), 2);
    // A negative count is refused.
    EXPECT_FALSE(file.Truncate(-1));

    // On a ReadOnly file both multi-record writes and truncation are refused, and Count still
    // reports the two records left above.
    RecordFile readOnly(Path("data.sav"), 4, RecordFile::Access::ReadOnly);
    EXPECT_FALSE(readOnly.WriteRange(1, Bytes{1}));
    EXPECT_FALSE(readOnly.Truncate(0));
    EXPECT_EQ(readOnly.Count(), 2);
}
