// users/<player>.avt: an opponent's avatar remembered by name, byte by byte.

#include "network/chat/AvatarFile.h"
#include "base/records/OpponentSlot.h"
#include "base/records/RecordFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace zarle {
namespace {

class AvatarFileTest : public ::testing::Test, protected testing::TempFolder {
  protected:
    void SetUp() override {
        // The empty relative path gives the temporary folder itself, which the calls below treat
        // as the program folder holding Avatars/ and users/.
        app = Path("").string();
        for (const char* picture : {"bob.jpg", "cat.gif"}) {
            // Each picture holds one byte so that it exists; a lookup only restores an avatar
            // whose file is in Avatars/.
            std::filesystem::create_directories(Path("Avatars"));
            std::ofstream(Path("Avatars") / picture) << "x";
        }
    }
    // Builds the bytes a file of these records should hold, one NewAvatarRecord after another in
    // the given order.
    std::vector<uint8_t> Expected(std::initializer_list<std::pair<const char*, const char*>> records) {
        std::vector<uint8_t> bytes;
        for (const auto& [name, avatar] : records) {
            const auto r = NewAvatarRecord(name, avatar);
            bytes.insert(bytes.end(), r.begin(), r.end());
        }
        return bytes;
    }
    std::string app;
};

TEST_F(AvatarFileTest, SavedOpponentsAreAppendedOnceAndFoundAgainWithoutRegardToCase) {
    SeatRecord bob;
    bob.Name = "Bob";
    bob.Avatar = "cat.gif";
    // Carol's name carries a '|' and her picture is not in Avatars/; both saves still succeed.
    ASSERT_TRUE(OpponentAvatarFile(app, "Alice", bob, true));
    SeatRecord carol;
    carol.Name = "Ca|rol";
    carol.Avatar = "gone.jpg";
    ASSERT_TRUE(OpponentAvatarFile(app, "Alice", carol, true));
    bob.Avatar = "bob.jpg";
    // Saving Bob a second time rewrites his record in place instead of adding a third one.
    ASSERT_TRUE(OpponentAvatarFile(app, "Alice", bob, true));
    const auto bytes = testing::ReadBytes(Path("users") / "Alice.avt");
    EXPECT_EQ(bytes, Expected({{"Bob", "bob.jpg"}, {"Carol", "gone.jpg"}}));
    // 308 bytes is exactly the two expected records: no duplicate Bob and no trailing data.
    EXPECT_EQ(bytes.size(), 308u);
    EXPECT_EQ(bytes[50], 0) << "the comments stay zero";

    SeatRecord later;
    // Surrounding spaces and a different case still find Bob's record.
    later.Name = " BOB ";
    later.Avatar = "seat.jpg";
    OpponentAvatarFile(app, "Alice", later, false);
    EXPECT_EQ(later.Avatar, "bob.jpg");
    SeatRecord carolAgain;
    carolAgain.Name = "carol";
    carolAgain.Avatar = "seat.jpg";
    OpponentAvatarFile(app, "Alice", carolAgain, false);
    // The record names gone.jpg, which is missing from Avatars/, so the seat keeps the avatar it
    // already had.
    EXPECT_EQ(carolAgain.Avatar, "seat.jpg") << "a picture no longer there is passed over";
}

TEST_F(AvatarFileTest, ANamelessSeatIsNeverStored) {
    SeatRecord nobody;
    nobody.Avatar = "cat.gif";
    // With no name the call reports failure and no file is created.
    EXPECT_FALSE(OpponentAvatarFile(app, "Alice", nobody, true));
    EXPECT_FALSE(std::filesystem::exists(Path("users") / "Alice.avt"));
}

// A file grown to 1 GB is read only as far as the records the game numbers (a joiner's arrival
// never scans the rest), and a new opponent takes the first place that holds no name.
TEST_F(AvatarFileTest, AFileGrownTo1GBIsReadOnlyAsFarAsItsRecordsGo) {
    const auto path = Path("users") / "Alice.avt";
    std::filesystem::create_directories(Path("users"));
    {
        std::ofstream file(path, std::ios::binary);
        const auto bob = NewAvatarRecord("Bob", "bob.jpg");
        // Bob goes at offset one record size, that is record 2, leaving record 1 all zero and
        // therefore nameless.
        file.seekp(AvatarRecord::Size);
        file.write(reinterpret_cast<const char*>(bob.data()), std::streamsize(bob.size()));
        const auto far = NewAvatarRecord("Far", "cat.gif");
        // Far lies at record 100001, far past where the lookups below read.
        file.seekp(std::streamoff(100000) * AvatarRecord::Size);
        file.write(reinterpret_cast<const char*>(far.data()), std::streamsize(far.size()));
    }
    const uintmax_t size = uintmax_t(1) << 30;
    // 1 << 30 is 1073741824 bytes; the gap is left as zeros.
    std::filesystem::resize_file(path, size);

    SeatRecord bob;
    bob.Name = "bob";
    ASSERT_TRUE(OpponentAvatarFile(app, "Alice", bob, false));
    EXPECT_EQ(bob.Avatar, "bob.jpg");
    SeatRecord far;
    far.Name = "Far";
    // The call returns true even though Far is not found, so its result does not report a match.
    ASSERT_TRUE(OpponentAvatarFile(app, "Alice", far, false));
    EXPECT_EQ(far.Avatar, "") << "past the records read";

    SeatRecord dan;
    dan.Name = "Dan";
    dan.Avatar = "cat.gif";
    ASSERT_TRUE(OpponentAvatarFile(app, "Alice", dan, true));
    // Dan reuses nameless record 1, so the file does not grow.
    EXPECT_EQ(std::filesystem::file_size(path), size);
    RecordFile file(path, AvatarRecord::Size, RecordFile::Access::ReadOnly);
    const auto first = file.Read(1);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), NewAvatarRecord("Dan", "cat.gif").begin()));
}

} // namespace
} // namespace zarle
