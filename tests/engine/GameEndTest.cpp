// The end of a game: result texts, margin, score categories, and a new game on request.

#include "tests/support/engine/FakeTable.h"

#include <gtest/gtest.h>

namespace zarle::testing {
namespace {

class GameEndTest : public ::testing::Test {
  protected:
    GameEndTest() {
        table.SetTable(2, 20);
        s.WorkName = "Zarle";
        // Sounds 13, 14 and 15 get distinct paths so the tests can tell which sound file each end
        // plays.
        s.Sounds[13] = "/s/13.wav";
        s.Sounds[14] = "/s/14.wav";
        s.Sounds[15] = "/s/15.wav";
        s.Personalities[1] = {"Quenor", "Zarle   ", "Vova"};
    }
    // The human has emptied the side pile; the last opponent to play keeps `left` cards.
    void HumanWins(int players, std::initializer_list<int> opponentsLeft) {
        table.SetTable(players, 20);
        s.SideCount = 0;
        int seat = 2;
        // The counts go to seats 2, 3 and so on, in the order given.
        for (int left : opponentsLeft) s.Seat(seat++).SideCount = static_cast<int16_t>(left);
        // Seat 2's working count is kept equal to its seat record, so the game does not end with
        // the computer's win.
        s.WorkSideCount = s.SeatRec1.SideCount;
        s.PTurn = 1;
        table.Game.Game_End();
    }
    // Seat 2, playing on its working copy, has emptied its side pile.
    void OpponentWins(int humanLeft) {
        s.SideCount = static_cast<int16_t>(humanLeft);
        // The working copy belongs to seat 2 and is empty, while the seat record still shows one
        // card. The loss test checks that the copy is written back.
        s.WorkSeat = 2;
        s.WorkSideCount = 0;
        s.SeatRec1.SideCount = 1;
        s.SeatRec1.Name = "Zarle";
        s.PTurn = 2;
        table.Game.Game_End();
    }
    FakeTable table;
    GameState& s = table.State;
};

// The text is chosen by the opponents' total of cards left: 1, then a close win at 5, a plain one
// at 8, and the memory taunt at 11 and at 12 (4 + 8 with three players).
TEST_F(GameEndTest, ResultTextsOfAWin) {
    struct Case {
        int players;
        std::initializer_list<int> left;
        const char* text;
    };
    // The two trailing blanks are part of the expected prefix.
    const char* won = "That was your LAST CARD! OK, so you won!!!  ";
    const Case cases[] = {
        {2, {1}, "You beat Zarle by one card! I DEMAND a rematch!"},
        {2, {5}, "Whew, that was close!\r\n(Zarle had 5 cards left.)"},
        {2, {8}, "\r\n(Zarle had 8 cards left.)"},
        {2, {11}, "Zarle needs more memory...\r\n(Zarle had 11 cards left.)"},
        {3, {4, 8}, "Zarle needs more memory...\r\n(Your opponents had 12 cards left.)"},
    };
    for (const Case& c : cases) {
        HumanWins(c.players, c.left);
        EXPECT_EQ(s.ResultText, std::string(won) + c.text);
        EXPECT_EQ(table.Board.Captions["Label9(1)"], s.ResultText);
        EXPECT_EQ(s.PTurn, 0);
        EXPECT_FALSE(s.GameBusy);
        EXPECT_FALSE(s.PeekOn) << "the hands are shown face up, but nobody goes on peeking";
    }
}

// For a loss, the tail is chosen by the human's cards left: 1, 4, 8 or 12.
TEST_F(GameEndTest, ResultTextsOfALoss) {
    const std::pair<int, const char*> cases[] = {
        {1, "You ONLY had 1 card left! That was CLOSE!"},
        {4, "That was pretty close!\r\nYou had 4 cards left!"},
        {8, "\r\nYou had 8 cards left!"},
        {12, "Were you SLEEPING?\r\nYou had 12 cards left!"},
    };
    for (const auto& [left, tail] : cases) {
        OpponentWins(left);
        // The margin is written with its leading blank.
        EXPECT_EQ(s.ResultText, "That was the last card, Zarle WON with a margin of  " +
                                    std::to_string(left) + " ! " + tail);
        EXPECT_EQ(s.SeatRec1.SideCount, 0) << "the winner's working copy went back into its seat";
    }
}

// A win adds one game and one win to category 0 and adds the opponents' cards left to the margin:
// 20 + 10 = 30. Category 2 (first opponent at level 1) becomes -5 + 10 = 5, and category 5 (three
// players) counts one more game.
TEST_F(GameEndTest, ALocalWinUpdatesTheThreeCategoriesAndCelebrates) {
    s.SoundLevel = 0;
    s.SeatRec1.Level = 1;
    table.Persistence.StoredScores[0] = {10, 4, 20};
    table.Persistence.StoredScores[2] = {3, 1, -5};
    table.Persistence.StoredScores[5] = {7, 7, 40};
    table.Random.Script = {0.9f};
    HumanWins(3, {4, 6});
    const ScoreCategoryTable& scores = table.Persistence.StoredScores;
    EXPECT_EQ(scores[0].Games, 11);
    EXPECT_EQ(scores[0].Wins, 5);
    EXPECT_EQ(scores[0].Margin, 30);
    EXPECT_EQ(scores[2].Games, 4) << "a Clever first opponent";
    EXPECT_EQ(scores[2].Margin, 5);
    EXPECT_EQ(scores[5].Games, 8) << "three players";
    EXPECT_EQ(scores[1].Games, 0);
    // Games lost in the summary is games less wins: 11 - 5 = 6.
    EXPECT_EQ(s.MsgText, "Pat\r\nGames Won: 5\r\nGames Lost: 6");
    // A win plays sound 14, saves the stats twice, shows Command2 and animates the cards, with no
    // Flash.
    EXPECT_EQ(table.Log.Starting(
                  {"StatsCk", "StatsSave", "SoundFile", "Show Command2", "AnimateCardsFlow", "Flash"}),
              (std::vector<std::string>{"StatsCk 1 2", "SoundFile \"/s/14.wav\"", "StatsSave 2 0",
                                        "StatsSave 4 5", "Show Command2", "AnimateCardsFlow 2"}));
    EXPECT_EQ(table.Board.Captions["Label9(2)"], s.MsgText);
}

// A loss subtracts the human's 7 cards from category 0, 3 - 7 = -4, and counts the game in
// category 4 for two players.
TEST_F(GameEndTest, ALossSubtractsTheWholeMarginAndShowsTheWinnersFrames) {
    s.SoundLevel = 0;
    table.Persistence.StoredScores[0] = {1, 1, 3};
    OpponentWins(7);
    EXPECT_EQ(table.Persistence.StoredScores[0].Margin, 3 - 7);
    EXPECT_EQ(table.Persistence.StoredScores[4].Games, 1) << "two players";
    // Sound 15 is played to its end before sound 13 and the winner's Flash.
    EXPECT_EQ(table.Log.Starting({"StatsCk", "SoundFile", "Flash"}),
              (std::vector<std::string>{"StatsCk 3 4", "SoundFile \"/s/15.wav\" to end",
                                        "SoundFile \"/s/13.wav\"", "Flash 1"}));
}

TEST_F(GameEndTest, CountersStopAtTheEndOfTheirRange) {
    // Adding 1 game and 9 cards would overflow a 16-bit counter. Games and wins stay at 32767, and
    // the margin 32760 + 9 stops at 32767.
    table.Persistence.StoredScores[0] = {32767, 32767, 32760};
    table.Persistence.StoredScores[4] = {32000, 0, -32765};
    HumanWins(2, {9});
    EXPECT_EQ(table.Persistence.StoredScores[0].Games, 32767);
    EXPECT_EQ(table.Persistence.StoredScores[0].Wins, 32767);
    EXPECT_EQ(table.Persistence.StoredScores[0].Margin, 32767);
    EXPECT_EQ(table.Persistence.StoredScores[4].Games, 32001);
    const std::string warning =
        "MsgBox \"The number of games you've played will soon exceed my memory.\\r\\nPlease "
        "clear your score file and start fresh!\" 64 \"Score file overflowing\" -> 1";
    // The warning appears twice, once for category 0 and once for category 4, which both stand at
    // 32000 games or more.
    EXPECT_EQ(table.Log.Starting({"MsgBox"}), (std::vector<std::string>{warning, warning}));
}

TEST_F(GameEndTest, ALossCannotTakeTheMarginBelowItsRange) {
    table.Persistence.StoredScores[0] = {5, 0, -32765};
    // -32765 - 5 would be -32770, so the margin stops at -32768.
    OpponentWins(5);
    EXPECT_EQ(table.Persistence.StoredScores[0].Margin, -32768);
}

TEST_F(GameEndTest, AnUnreadableProfileIsLeftAsItWas) {
    table.Persistence.ProfileReadable = false;
    s.MsgText = "Pat\r\nGames Won: 5\r\nGames Lost: 6"; // the last game's summary
    HumanWins(2, {3});
    // Without a readable profile nothing is written back, yet both StatsSave calls still happen.
    EXPECT_FALSE(table.Log.Has("WritePlayerScores"));
    EXPECT_EQ(table.Log.Starting({"StatsSave"}),
              (std::vector<std::string>{"StatsSave 2 0", "StatsSave 4 5"}));
    // The old summary must not be shown as if it were this game's.
    EXPECT_EQ(table.Board.Captions["Label9(2)"], "") << "no totals of another game";
    EXPECT_FALSE(s.GameBusy);
}

TEST_F(GameEndTest, NothingToEndLeavesTheBoardFree) {
    s.SideCount = 0;
    s.WorkSideCount = 0;
    // With both counts at zero there is no winner, and Game_End only leaves both flags cleared.
    table.Game.Game_End();
    EXPECT_FALSE(s.GameBusy);
    EXPECT_FALSE(s.GameEnding);
}

// One game, one result: a game already ended is not ended, nor counted, again.
TEST_F(GameEndTest, AGameIsCountedOnce) {
    // After the first end is cleared from the log, the second Game_End must log no counting calls,
    // and the game count stays at 1.
    HumanWins(2, {5});
    table.Log.Clear();
    table.Game.Game_End();
    const auto counted = table.Log.Starting(
        {"StatsCk", "StatsSave", "ReadPlayerScores", "WritePlayerScores", "Flash", "AnimateCardsFlow"});
    EXPECT_TRUE(counted.empty()) << table.Log.Dump();
    EXPECT_EQ(table.Persistence.StoredScores[0].Games, 1);
    EXPECT_FALSE(s.GameBusy);
    EXPECT_FALSE(s.GameEnding);
}

// A remote's board then waits for the host's next word without holding anything: its menus and
// chat are the player's.
TEST_F(GameEndTest, ANetworkGameCountsTheSession) {
    s.NetMode = 1;
    s.IsHost = 0;
    // The session margin is set beforehand, and the expected text shows it as 12.
    s.NetMargin = 12;
    HumanWins(2, {6});
    EXPECT_EQ(s.NetGames, 1);
    EXPECT_EQ(s.NetWins, 1);
    EXPECT_EQ(s.ResultText, "Your scores this NET session:\r\n1 games played\r\n 1 wins,  12 margin");
    // The session totals are shown at font size 8, and the size is set back to 10 afterwards.
    EXPECT_EQ(table.Log.Starting({"Scores_Net", "FontSize", "Label9(2) = \"Your"}),
              (std::vector<std::string>{
                  "Scores_Net \"\"", "FontSize Label9(2) = 8",
                  "Label9(2) = \"Your scores this NET session:\\r\\n1 games played\\r\\n 1 wins,  "
                  "12 margin\"",
                  "FontSize Label9(2) = 10"}));
    EXPECT_FALSE(table.Log.Has("Connection lost")) << "nothing waited on the host";
    EXPECT_FALSE(table.Log.Has("ReadPlayerScores"));
    EXPECT_FALSE(s.GameBusy);
    EXPECT_FALSE(s.GameEnding);
}

// A network game that ends while its end is counted is counted as the network game it was.
TEST_F(GameEndTest, ANetworkGameThatEndsMeanwhileIsCountedAsOne) {
    s.NetMode = 1;
    s.IsHost = 0;
    // The network mode is switched off during the end's event wait, as if the game had ended while
    // its end was being counted.
    table.Waiter.OnEvents = [this] { s.NetMode = 0; };
    OpponentWins(3);
    EXPECT_TRUE(table.Log.Has("Scores_Net \"Zarle\"")) << "the winner's name";
    EXPECT_FALSE(table.Log.Has("ReadPlayerScores")) << "not a local game";
    EXPECT_FALSE(s.GameEnding);
}

TEST(GameNewTest, AskedWhileTheComputerIsAboutToWin) {
    struct Case {
        int humanLeft, answer;
        const char* box;
        bool dealt;
    };
    const Case cases[] = {
        {12, AnswerOk, "MsgBox \"Sure, go ahead, start a new game when I'm winning!\" 0 \"Zarle\" -> 1",
         true},
        {5, AnswerNo,
         "MsgBox \"Are you serious?!\\r\\nI'm about to win and you want to start a new game???\" 4 \"Zarle\" "
         "-> 7",
         false},
        {5, AnswerYes,
         "MsgBox \"Are you serious?!\\r\\nI'm about to win and you want to start a new game???\" 4 \"Zarle\" "
         "-> 6",
         true},
    };
    for (const Case& c : cases) {
        FakeTable table;
        table.SetTable(2, 20);
        table.Opponents.PlaySeats = false;
        GameState& s = table.State;
        s.PTurn = 1;
        s.SideCount = static_cast<int16_t>(c.humanLeft);
        // Seat 2 has only 2 cards left, so the computer is close to winning when a new game is
        // asked for.
        s.WorkSideCount = 2;
        table.Box.Answers = {c.answer};
        table.Game.Game_New();
        EXPECT_EQ(table.Log.Starting({"MsgBox"}), std::vector<std::string>{c.box});
        // A new deal is seen as a full side pile of 20 again. Refusing leaves the human's 5 cards
        // as they were.
        EXPECT_EQ(s.SideCount == 20, c.dealt) << c.humanLeft << " " << c.answer;
    }
}

TEST(GameNewTest, ANetworkGameNeedsThePlayersThatAreConnected) {
    FakeTable table;
    table.SetTable(3, 20);
    table.State.NetMode = 1;
    table.State.IsHost = 1;
    table.Game.Game_New();
    // The host's table is set for 3 players, while the box reports 1 opponent connected.
    EXPECT_EQ(table.Log.Starting({"MsgBox"}),
              std::vector<std::string>{
                  "MsgBox \"You have 1 opponent(s).\\r\\nUse the Internet Menu, Internet Players "
                  "Setup option to change the setup to match the number of players.\" 0 \"\" -> 1"});
    // A refused network game sends nothing to the other players.
    EXPECT_TRUE(table.Net.Sent.empty());
}

} // namespace
} // namespace zarle::testing
