// The scoreboard's listing and maintenance on the player file, the high-score file and the
// computer's best runs.

#include "persistence/games/Scoreboard.h"
#include "tests/persistence/games/GamesFixture.h"
#include "persistence/games/HighScores.h"
#include "base/records/RecordFile.h"
#include "base/records/ScoreRecord.h"

#include <gtest/gtest.h>

namespace zarle::testing {
namespace {

// Record 1 of the player file is the header and records 2 to 5 are Ann, Pat, Bob and Cy, so Pat
// (the current player) is record 3. Pat and Bob each have 30000 games, which overflow a 16-bit sum
// once added.
class ScoreboardTest : public GamesTest {
  protected:
    void SetUp() override {
        GamesTest::SetUp();
        PlayerRecord ann = Player("Ann"), pat = Player("Pat"), bob = Player("Bob"), cy = Player("Cy");
        pat.Games[0] = 30000;
        pat.Wins[0] = 10000;
        pat.Margin[0] = -20000;
        bob.Games[0] = 30000;
        bob.Wins[0] = 29000;
        bob.Margin[0] = -20000;
        for (PlayerRecord* p : {&ann, &pat, &bob, &cy})
            p->BestRuns = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}}};
        WritePlayers({Header("Pat"), ann, pat, bob, cy});
        profile.PlayerNames = {"Ann", "Pat", "Bob", "Cy"};
        profile.PlayerRecNo = 3;
        // The copy in memory is read back from the file, so it matches what was stored.
        profile.PlayerRec = StoredPlayer(3);
        state.Stats[0] = {1, 2, 3, 4, 5, 6};
        state.Stats[5] = {7, 8, 9, 1, 1, 1};
    }
    // The board works on the fixture's state, profiles and message box, so the log and the files
    // show its effects.
    Scoreboard board{state, profiles, Box};
};

// Row 1 of the listing is the computer, and the player rows follow in file order.
TEST_F(ScoreboardTest, TheComputerRowSumsEveryPlayersGamesIn32Bits) {
    // Personality index 2 adds "(& friends)" to the computer's caption, and index 0 leaves the
    // plain name.
    profile.PersonalityIdx = 2;
    const ScoreListing listing = board.PrintNames();
    EXPECT_EQ(listing.ComputerCaption, "Zarle (& friends)");
    ASSERT_EQ(listing.Players.size(), 4u);
    EXPECT_EQ(listing.Players[1].Name, "Pat");
    // Pat's losses are games minus wins: 30000 - 10000 = 20000.
    EXPECT_EQ(listing.Players[1].Losses, 20000);
    const ScoreRow& zarle = listing.Computer;
    // The games add up to 60014, more than a 16-bit value can hold. The 7, 3, 4 and -33 terms are
    // Ann's and Cy's.
    EXPECT_EQ(zarle.Games, 7 + 30000 + 30000 + 7);
    // The computer's wins are the players' losses: Pat's 20000 and Bob's 30000 - 29000 = 1000.
    EXPECT_EQ(zarle.Wins, 3 + 20000 + 1000 + 3);
    // The computer's losses are the players' wins, 10000 and 29000.
    EXPECT_EQ(zarle.Losses, 4 + 10000 + 29000 + 4);
    // The computer's margin is each player's margin negated, so -20000 counts as 20000.
    EXPECT_EQ(zarle.Margin, -33 + 20000 + 20000 - 33);
    profile.PersonalityIdx = 0;
    EXPECT_EQ(board.PrintNames().ComputerCaption, "Zarle");
}

// A record whose name was cleared is no player's: it is left out, the computer's totals too, and
// the players after it keep their rows and their records.
TEST_F(ScoreboardTest, ABlankNameIsLeftOutAndThePlayersAfterItListed) {
    // Bob's record 4 is overwritten with a blank name and 30000 games.
    RecordFile file(profiles.PlayersFile(), PlayerRecord::Size, RecordFile::Access::ReadWrite);
    PlayerRecord blank = Player("");
    blank.Games[0] = 30000;
    WriteRecord(file, 4, blank);
    const ScoreListing listing = board.PrintNames();
    ASSERT_EQ(listing.Players.size(), 3u);
    EXPECT_EQ(listing.Players[2].Name, "Cy");
    // Records maps each listed row to its file record, skipping the blank record 4.
    EXPECT_EQ(listing.Records, (std::vector<int>{2, 3, 5}));
    // The blank record's 30000 games are not added to the computer's totals.
    EXPECT_EQ(listing.Computer.Games, 7 + 30000 + 7);
    profile.PlayerNames[2] = "";
    bool currentListed = false;
    // The current player comes first, and the others follow in file order, skipping the cleared
    // name.
    EXPECT_EQ(board.StatsPlayers(currentListed), (std::vector<std::string>{"Pat", "Ann", "Cy"}));
}

// A maintenance request that must be refused: the action, the listing row it targets, and the
// message expected.
struct ScoreboardRefusal {
    const char* name;
    Maintenance action;
    int row;
    const char* says;
};

// Builds on the four-player fixture, so row numbers point at the same records in every case.
class MaintenanceRefusalTest : public ScoreboardTest, public ::testing::WithParamInterface<ScoreboardRefusal> {};

// A refusal beeps, reports no change, and leaves the player file byte for byte the same.
TEST_P(MaintenanceRefusalTest, LeavesThePlayerFileAlone) {
    const auto before = PlayersBytes();
    const auto outcome = board.Maintance(GetParam().action, GetParam().row, "Delete Player");
    EXPECT_EQ(outcome.Message, GetParam().says);
    EXPECT_TRUE(outcome.Beep);
    EXPECT_FALSE(outcome.Changed);
    EXPECT_EQ(PlayersBytes(), before);
}

// Row 0 means nothing is selected, and row 6 lies past the last player (rows 2 to 5). Row 1 is the
// computer's, which can be neither deleted nor cleared.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MaintenanceRefusalTest,
    ::testing::Values(ScoreboardRefusal{"NothingSelected", Maintenance::DeletePlayer, 0, "Select a player"},
                      ScoreboardRefusal{"PastTheLastPlayer", Maintenance::ClearPlayerScores, 6, "Select a player"},
                      ScoreboardRefusal{"TheComputer", Maintenance::DeletePlayer, 1, "Sorry, Zarle stays."},
                      ScoreboardRefusal{"TheComputersScores", Maintenance::ClearPlayerScores, 1,
                              "Sorry, Zarle stays."}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 3 is the current player, Pat. Deleting it keeps the record and the name, and only the scores
// are cleared.
TEST_F(ScoreboardTest, DeletingYourOwnRowOnlyClearsYourScores) {
    const auto outcome = board.Maintance(Maintenance::DeletePlayer, 3, "Delete Player");
    EXPECT_EQ(outcome.Message, "Scores removed!");
    // The confirmation is logged with the reply 6, which the delete goes on with.
    EXPECT_TRUE(Log.Has("MsgBox \"Are you sure you want to Delete Player?\" 4 \"DELETE\" -> 6"));
    const PlayerRecord pat = StoredPlayer(3);
    EXPECT_EQ(pat.Seats[0].Name, "Pat");
    EXPECT_EQ(pat.Games, (std::array<int16_t, 7>{}));
    EXPECT_EQ(pat.BestRuns, PlayerRecord{}.BestRuns);
    EXPECT_EQ(profile.PlayerNames.size(), 4u);
    // The copy in memory is cleared too, so that the end of the next game does not bring them back.
    EXPECT_EQ(profile.PlayerRec.BestRuns, PlayerRecord{}.BestRuns);
    EXPECT_EQ(state.Stats[0], StatsRow{});
}

// Row 2 is Ann's record 2. It is cut out, so the file becomes the header followed by every record
// from the third on.
TEST_F(ScoreboardTest, DeletingAPlayerMovesTheLaterOnesDownAndShortensTheFile) {
    const auto before = PlayersBytes();
    const auto outcome = board.Maintance(Maintenance::DeletePlayer, 2, "Delete Player");
    EXPECT_EQ(outcome.Message, "Player removed!");
    EXPECT_TRUE(outcome.Changed);
    std::vector<uint8_t> expected(before.begin(), before.begin() + PlayerRecord::Size);
    expected.insert(expected.end(), before.begin() + 2 * PlayerRecord::Size, before.end());
    EXPECT_EQ(PlayersBytes(), expected);
    EXPECT_EQ(profile.PlayerNames, (std::vector<std::string>{"Pat", "Bob", "Cy"}));
    // Pat moves from record 3 to record 2, and the current record number follows.
    EXPECT_EQ(profile.PlayerRecNo, 2);
    EXPECT_EQ(board.PrintNames().Players.size(), 3u);
    // A player added afterwards is listed.
    RecordFile file(profiles.PlayersFile(), PlayerRecord::Size, RecordFile::Access::ReadWrite);
    WriteRecord(file, 5, Player("Dee"));
    EXPECT_EQ(board.PrintNames().Players.back().Name, "Dee");
}

TEST_F(ScoreboardTest, NoMeansNothingHappens) {
    const auto before = PlayersBytes();
    // Answering No to the confirmation leaves the outcome message empty and the file unchanged.
    Box.Answers = {AnswerNo};
    const auto outcome = board.Maintance(Maintenance::DeleteAllPlayers, 0, "Delete ALL Players");
    EXPECT_EQ(outcome.Message, "");
    EXPECT_EQ(PlayersBytes(), before);
}

TEST_F(ScoreboardTest, DeletingAllPlayersKeepsOnlyYouWithoutScores) {
    const auto outcome = board.Maintance(Maintenance::DeleteAllPlayers, 0, "Delete ALL Players");
    EXPECT_EQ(outcome.Message, "All is forgotten.");
    // Only the header and the current player remain, so the file is two records long and Pat sits
    // at record 2.
    EXPECT_EQ(std::filesystem::file_size(profiles.PlayersFile()), 2 * PlayerRecord::Size);
    EXPECT_EQ(StoredPlayer(2).Seats[0].Name, "Pat");
    EXPECT_EQ(StoredPlayer(2).Games, (std::array<int16_t, 7>{}));
    EXPECT_EQ(profile.PlayerNames, std::vector<std::string>{"Pat"});
    EXPECT_EQ(profile.PlayerRecNo, 2);
}

TEST_F(ScoreboardTest, ClearingAllScoresKeepsEveryPlayer) {
    board.Maintance(Maintenance::ClearAllScores, 0, "Clear ALL scores");
    // Records 2 through 5 keep their names while their wins are zeroed.
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ(StoredPlayer(r).Wins, (std::array<int16_t, 7>{}));
        EXPECT_FALSE(StoredPlayer(r).Seats[0].Name.empty());
    }
}

TEST_F(ScoreboardTest, ClearRunStatsStaysCleared) {
    state.Stats[2] = {3, 3, 3, 3, 3, 3};
    // Row 3 is Pat. Clearing the runs empties Pat's best runs and the run statistics in Stats[2],
    // but the game count stays.
    EXPECT_TRUE(board.ClearRunStats(3, "Clear Run Stats"));
    EXPECT_TRUE(
        Log.Has("MsgBox \"Are you sure you want to Clear Run Stats\\r\\nfor this player and Zarle?\" 4 "
                "\"DELETE\" -> 6"));
    EXPECT_EQ(StoredPlayer(3).BestRuns, PlayerRecord{}.BestRuns);
    EXPECT_EQ(StoredPlayer(3).Games[0], 30000) << "games stay";
    EXPECT_EQ(state.Stats[2], StatsRow{});
    // The end of the next game, with a small run, writes no old record back.
    state.PTurn = 0;
    state.Stats[2] = {0, 1, 0, 0, 1, 0};
    Stats.StatsSave(2, 0);
    Stats.StatsSave(4, 5);
    EXPECT_EQ(profile.PlayerRec.BestRuns[0], (std::array<int16_t, 3>{0, 1, 0}));
    EXPECT_EQ(profile.PlayerRec.BestRuns[2], (std::array<int16_t, 3>{}));
}

TEST_F(ScoreboardTest, TheStatisticsTabShowsAPlayersCategoriesAndRuns) {
    bool listed = false;
    // The current player is listed first, and listed is set to show that it appears.
    EXPECT_EQ(board.StatsPlayers(listed), (std::vector<std::string>{"Pat", "Ann", "Bob", "Cy"}));
    EXPECT_TRUE(listed);
    EXPECT_EQ(board.RecordOf("Bob"), 4);
    // An unknown name gives 6, one past the last player record.
    EXPECT_EQ(board.RecordOf("Nobody"), 6);
    const PlayerStats bob = board.GetStats(4);
    // Bob's losses in the first category are 30000 - 29000 = 1000.
    EXPECT_EQ(bob.Categories[0].Losses, 1000);
    state.Stats[2] = {1, 1, 1, 0, 2, 0};
    const RunGrid grid = board.GetRun(bob.Runs);
    EXPECT_EQ(grid[1][1], "7");
    EXPECT_EQ(grid[1][4], "24");
    EXPECT_EQ(grid[4][3], "6");
    EXPECT_EQ(grid[3][9], "3");
    EXPECT_EQ(grid[3][5], "");
}

TEST_F(ScoreboardTest, ClearBestRunStatsEmptiesBothListsAndTheComputersRecords) {
    // The high-score file gets one entry at position 3 before the clear.
    ASSERT_EQ(HighScoreFile(DataFile("highscore.ran")).Write(3, {HighScoreRecord{44000, "Pat", 1, 2, 3, 6}}),
              "");
    {
        // The file is opened in an inner scope, so it has gone out of scope before its bytes are
        // read below.
        RecordFile scores(DataFile("scores.ran"), ScoreRecord::Size, RecordFile::Access::ReadWrite);
        WriteRecord(scores, 10, ScoreRecord{"Best run", 1, 2, 3, 6});
        WriteRecord(scores, 11, ScoreRecord{"Best side", 5, 0, 0, 5});
    }
    const auto scoresBefore = ReadBytes(DataFile("scores.ran"));
    EXPECT_TRUE(board.ClearBestRuns());
    std::vector<uint8_t> empties;
    // After the clear, the high-score file is exactly 20 empty records, however few entries it
    // held before.
    for (int n = 0; n < 20; ++n) {
        const auto one = HighScoreRecord{}.Encode();
        empties.insert(empties.end(), one.begin(), one.end());
    }
    EXPECT_EQ(ReadBytes(DataFile("highscore.ran")), empties);
    auto expected = scoresBefore;
    // In score records 10 and 11, only the 8 bytes from offset 20 are zeroed. For record 11 they
    // start at 10 * Size + 20, and every other byte stays the same.
    for (int rec : {10, 11})
        std::fill_n(expected.begin() + (rec - 1) * ScoreRecord::Size + 20, 8, uint8_t{0});
    EXPECT_EQ(ReadBytes(DataFile("scores.ran")), expected);
}

} // namespace
} // namespace zarle::testing
