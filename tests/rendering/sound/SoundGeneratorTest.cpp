/*
 * Tests how WriteMissingSounds fills a program folder from sound recipes and reports counts of
 * files written, kept and failed. A file already in place is kept untouched, a second run writes
 * nothing, and a path blocked by a plain file counts as failed while other recipes still go
 * through. Personality recipes must give one short .wav name in Sounds for each personality and
 * event.
 */
#include "tools/soundgen/PersonalitySounds.h"
#include "tools/soundgen/ProgramFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/rendering/sound/WaveInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace zarle::soundgen;
using namespace zarle::test;
using zarle::testing::ReadText;
using zarle::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// A few of the program folder's sounds: writing all of them is slower and shows nothing more.
std::vector<SoundRecipe> SomeProgramSounds() {
    // Recipes are picked by path, and the test asserts three, so a renamed recipe fails the test
    // instead of being skipped silently.
    std::vector<SoundRecipe> some;
    for (const SoundRecipe& s : ProgramFolderSounds())
        if (s.path == "Sounds/slap.wav" || s.path == "Data/empty.wav" || s.path == "Sounds/ZadureYeah.wav")
            some.push_back(s);
    return some;
}

} // namespace

TEST(SoundGenerator, NeverReplacesAFileThatIsAlreadyInTheProgramFolder) {
    TempFolder game;
    const std::string own = game.Write("Sounds/slap.wav", "the player's own slap");
    const auto recipes = SomeProgramSounds();
    ASSERT_EQ(recipes.size(), 3u);

    // slap.wav already exists, so it is kept and only the other two are written.
    const WriteCount first = WriteMissingSounds(game.Path(), recipes);
    EXPECT_EQ(first.written, 2);
    EXPECT_EQ(first.kept, 1);
    EXPECT_EQ(first.failed, 0);
    EXPECT_EQ(ReadText(own), "the player's own slap");

    // The written bytes are read back and parsed as a wave: empty.wav must be silence at 22050 Hz.
    const auto empty = ParseWave([&] {
        const std::string b = ReadText(game.Path() / "Data/empty.wav");
        return std::vector<char>(b.begin(), b.end());
    }());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rate, 22050u);
    EXPECT_TRUE(std::all_of(empty->samples.begin(), empty->samples.end(), [](double s) { return s == 0; }));

    // All three files are present now, so nothing is written.
    const WriteCount again = WriteMissingSounds(game.Path(), recipes);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.kept, 3);
}

TEST(SoundGenerator, AFolderThatCannotBeWrittenIsCountedAsFailed) {
    TempFolder game;
    // A plain file named Sounds blocks both Sounds/ recipes, while Data/empty.wav is still
    // written.
    game.Write("Sounds", "a file where the folder should be");
    const WriteCount count = WriteMissingSounds(game.Path(), SomeProgramSounds());
    EXPECT_EQ(count.written, 1); // Data/empty.wav
    EXPECT_EQ(count.failed, 2);
}

TEST(SoundGenerator, PersonalitySoundNamesFitThePersonalityRecord) {
    // The personality file keeps each sound file name in 30 characters.
    const auto recipes = zarle::soundgen::PersonalitySounds();
    // There must be one recipe for each pairing of personality and sound event.
    EXPECT_EQ(recipes.size(), PersonalityNames.size() * SoundEventNames.size());
    for (const SoundRecipe& s : recipes) {
        const std::string name = fs::path(s.path).filename().string();
        EXPECT_LE(name.size(), 30u) << name;
        EXPECT_EQ(fs::path(s.path).parent_path(), "Sounds");
        // Not ".pmw": those are deleted at every exit.
        EXPECT_EQ(fs::path(s.path).extension(), ".wav");
    }
}
