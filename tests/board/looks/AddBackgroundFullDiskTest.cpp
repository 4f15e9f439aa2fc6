// Adding a background picture on a full disk: the copy into the backgrounds folder is whole or not
// there, a picture of that name already in the folder stays as it was, and the player is told.

#include "tests/board/looks/LooksTable.h"
#include "tests/persistence/games/DiskChanges.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace zarle::test {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> Files(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path().filename());
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(AddBackgroundFullDisk, APictureOfTheSameNameStaysAsItWasAndNoPartIsLeft) {
    LooksTable t;
    const fs::path outside = t.Root() / "elsewhere";
    WriteQuadrants(outside / "quads.bmp", {16, 16});
    WriteQuadrants(t.BackgroundsFolder() / "quads.bmp", {4, 4});
    t.ReadBacks();
    const std::string kept = Bytes(t.BackgroundsFolder() / "quads.bmp");
    const std::set<fs::path> before = Files(t.BackgroundsFolder());
    t.Looks().TableBackgrounds().SetFileDialog([&](const FileDialogRequest&) {
        return std::optional<std::string>((outside / "quads.bmp").string());
    });

    testing::DiskFull = true;
    t.Looks().AddBackground();
    testing::DiskFull = false;

    ASSERT_EQ(t.Box.Texts.size(), 1u);
    EXPECT_EQ(t.Box.Texts[0], "Here's the problem:\r\nError 75\r\n: Path/File access error");
    EXPECT_EQ(Bytes(t.BackgroundsFolder() / "quads.bmp"), kept);
    EXPECT_EQ(Files(t.BackgroundsFolder()), before) << "a part of the copy is left behind";
}

} // namespace
} // namespace zarle::test
