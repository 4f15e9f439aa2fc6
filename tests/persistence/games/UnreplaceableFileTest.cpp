// A player file the system will not let the program replace, in a folder it may write to: a game's
// end that cannot put its scores in place says so, and its scores wait, committed, until a start or
// a later game's end can put them in place; nothing in between drops them.

#include "tests/persistence/games/DiskChanges.h"
#include "tests/persistence/games/GamesFixture.h"

#include <gtest/gtest.h>

namespace zarle::testing {
namespace {

namespace fs = std::filesystem;

class UnreplaceableFileTest : public GamesTest {
  protected:
    void TearDown() override {
        Unreplaceable = "";
        GamesTest::TearDown();
    }
    // A game the player wins, to its end.
    void WinAGame() {
        Deal(2);
        state.SideCards = {};
        state.SideCount = 0;
        state.PlayerCards[1] = {};
        Game.Game_End();
    }
    int16_t GamesOf(const fs::path& file) const {
        RecordFile players(file, PlayerRecord::Size, RecordFile::Access::ReadOnly);
        return ReadRecord<PlayerRecord>(players, profile.PlayerRecNo).Games[0];
    }
    std::vector<std::string> Boxes() const { return host.Lines("MsgBox"); }
};

TEST_F(UnreplaceableFileTest, AGameEndThatCannotPutItsScoresInPlaceSaysSoAndTheyWaitForTheNext) {
    const int16_t before = GamesOf(DataFile("Players.sav"));
    Unreplaceable = "Players.sav";
    const std::string replace = "Cannot replace " + DataFile("Players.sav").string() + ": Operation not permitted";

    WinAGame();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "MsgBox 48 [Files cannot be saved] The scores of this game could not be put in place.\r\n" +
                              replace +
                              "\r\n\r\nThey wait in Players.sav.new, to be put in place at the next start or at "
                              "the end of the next game.");
    EXPECT_EQ(GamesOf(DataFile("Players.sav")), before);
    EXPECT_EQ(GamesOf(DataFile("Players.sav.new")), before + 1);

    // The next game's end cannot put them in place either: it is refused whole, and says so.
    host.Log.clear();
    WinAGame();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "MsgBox 48 [Files cannot be saved] The scores of this game could not be saved.\r\n" +
                              replace +
                              "\r\n\r\nYour scores, your best runs and the lists of best runs stay as they were "
                              "before this game. Those of an earlier game wait in Players.sav.new, to be put in "
                              "place at the next start or at the end of the next game.");
    EXPECT_EQ(GamesOf(DataFile("Players.sav.new")), before + 1) << "the first game's scores, untouched";
    EXPECT_TRUE(fs::exists(DataFile("update.commit")));

    // Once the file can be replaced, the next start puts them in place, and games count on from there.
    Unreplaceable = "";
    profiles.FinishScoreUpdate();
    EXPECT_EQ(GamesOf(DataFile("Players.sav")), before + 1);
    EXPECT_FALSE(fs::exists(DataFile("Players.sav.new")));
    EXPECT_FALSE(fs::exists(DataFile("update.commit")));
    host.Log.clear();
    WinAGame();
    EXPECT_TRUE(Boxes().empty()) << Boxes()[0];
    EXPECT_EQ(GamesOf(DataFile("Players.sav")), before + 2);
}

// Without a start in between, the next game's end finishes what waits before it counts its own.
TEST_F(UnreplaceableFileTest, TheNextGameEndFinishesTheScoresThatWait) {
    const int16_t before = GamesOf(DataFile("Players.sav"));
    Unreplaceable = "Players.sav";
    WinAGame();
    Unreplaceable = "";
    host.Log.clear();
    WinAGame();
    EXPECT_TRUE(Boxes().empty()) << Boxes()[0];
    EXPECT_EQ(GamesOf(DataFile("Players.sav")), before + 2);
    EXPECT_FALSE(fs::exists(DataFile("Players.sav.new")));
    EXPECT_FALSE(fs::exists(DataFile("update.commit")));
}

} // namespace
} // namespace zarle::testing
