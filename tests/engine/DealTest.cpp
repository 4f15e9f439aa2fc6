// The deck, the side-pile deal, the flip for first and the first deal of the hands.

#include "tests/support/engine/FakeTable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/TestDecks.h"
#include "engine/UndoLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::testing {
namespace {

// Appends rather than replaces, so a test can queue more draws after the shuffle's, as the
// flip-tie test does with its tie-breaking draw.
void ScriptShuffle(FakeTable& table, const std::vector<float>& draws) {
    table.Random.Script.insert(table.Random.Script.end(), draws.begin(), draws.end());
}

TEST(DealTest, StockCountsForEveryTableAndSideSize) {
    for (int players = 2; players <= 4; ++players) {
        for (int side : {10, 15, 20, 26}) {
            // The seed is made from the table size so that each combination gets its own
            // repeatable deal: 3 players with piles of 15 give seed 315.
            FakeTable table(static_cast<unsigned>(players * 100 + side));
            GameState& s = table.State;
            table.SetTable(players, side);
            table.Opponents.PlaySeats = false;
            table.Game.Game_New();
            // Each player brings one 52-card pack and takes `side` cards into a side pile. For
            // example, 3 players with 15 give 156 - 45 = 111.
            const int afterSides = 52 * players - players * side;
            EXPECT_EQ(s.SideCount, side);
            for (int seat = 2; seat <= players; ++seat) EXPECT_EQ(s.Seat(seat).SideCount, side);
            // Five hand cards per player come off after the side piles: 111 - 15 = 96 for the
            // 3-by-15 table.
            EXPECT_EQ(s.StockCount, afterSides - 5 * players) << players << " players, " << side << " cards";
            EXPECT_EQ(s.TurnCounter, 1);
            EXPECT_FALSE(s.GameBusy);
        }
    }
}

TEST(DealTest, SidePilesAndStockOfTheTwoExamples) {
    struct Example {
        int players, side, afterSides, afterHands;
    };
    // afterHands is afterSides less five cards per player: 64 - 10 = 54 and 104 - 20 = 84.
    for (const Example& e : {Example{2, 20, 64, 54}, Example{4, 26, 104, 84}}) {
        FakeTable table;
        table.SetTable(e.players, e.side);
        table.Opponents.PlaySeats = false;
        GameState& s = table.State;
        // SetUp deals only the side piles and GoDeal deals the hands, so the stock can be checked
        // between the two.
        table.Game.ClearBoard();
        ASSERT_TRUE(table.Game.SetUp());
        EXPECT_EQ(s.StockCount, e.afterSides);
        // Every position above the stock is expected to hold an empty card record once its card
        // has been dealt.
        for (int p = e.afterSides + 1; p <= s.DeckSize; ++p) EXPECT_EQ(s.Deck.CardAt(p), CardRec{}) << p;
        table.Game.GoDeal();
        EXPECT_EQ(s.StockCount, e.afterHands);
    }
}

TEST(DealTest, TwoPlayersDealAlternatelyFromTheTopOfAnOrderedDeck) {
    FakeTable table;
    table.SetTable(2, 20);
    // OrderedShuffle leaves the deck in id order, so the deal can be traced from position 104
    // downward.
    ScriptShuffle(table, OrderedShuffle(104));
    GameState& s = table.State;
    table.Game.ClearBoard();
    ASSERT_TRUE(table.Game.SetUp());
    for (int k = 1; k <= 20; ++k) {
        // The two piles take turns from the top: k = 1 gives 104 and 103, and k = 20 gives 66 and
        // 65, the tops of the piles.
        EXPECT_EQ(s.SideCards[k].Id, 106 - 2 * k) << "the human's card " << k;       // 104, 102, ..., 66
        EXPECT_EQ(s.SeatRec1.SideCards[k].Id, 105 - 2 * k) << "seat 2's card " << k; // 103, ..., 65
    }
    // PlayerCards[1] and SeatRec1.Slots[1] are expected to hold the side-pile tops, so SeatRec1 is
    // the record this test reads as seat 2.
    EXPECT_EQ(s.PlayerCards[1].Id, 66);
    EXPECT_EQ(s.SeatRec1.Slots[1].Id, 65);
    EXPECT_EQ(s.PTurn, 2) << "seat 2's King beats the human's Ace";
    EXPECT_EQ(s.FlipTies, 0);
}

// The check runs inside the debug deck hook. It can only pass if the hook fires after the shuffle
// and before any card leaves the deck, because dealt positions are emptied.
TEST(DealTest, ShuffleApartKeepsEveryPackInItsOwnPositions) {
    FakeTable table;
    table.SetTable(4, 20);
    GameState& s = table.State;
    s.ShuffleApart = true;
    s.DevMode = true;
    bool checked = false;
    table.Board.OnDebugShowDeck = [&] {
        checked = true;
        for (int pack = 1; pack <= 4; ++pack) {
            std::vector<int> ids;
            // Column 0 of Deck is the card id at each position.
            for (int p = 52 * (pack - 1) + 1; p <= 52 * pack; ++p) ids.push_back(s.Deck(0, p));
            std::sort(ids.begin(), ids.end());
            // Pack k must hold exactly the ids 52(k-1)+1 to 52k in some order; pack 2, for
            // example, holds 53 to 104.
            for (int i = 0; i < 52; ++i) ASSERT_EQ(ids[i], 52 * (pack - 1) + 1 + i) << "pack " << pack;
        }
        int moved = 0;
        for (int p = 1; p <= 208; ++p) moved += s.Deck(0, p) != p ? 1 : 0;
        // More than 150 of the 208 ids must have left their starting positions. A shuffle that
        // kept each pack in order would fail this.
        EXPECT_GT(moved, 150) << "the packs are shuffled";
    };
    table.Game.ClearBoard();
    ASSERT_TRUE(table.Game.SetUp());
    EXPECT_TRUE(checked);
}

TEST(DealTest, FaceUpFlagsStayWithTheCardNotThePosition) {
    FakeTable table;
    table.SetTable(2, 20);
    GameState& s = table.State;
    // The deck is filled in id order before it is shuffled.
    for (int i = 1; i <= 104; ++i) s.Deck.SetCard(i, CardOfId(i));
    // Column 2 is indexed by card id, not by position. Marking ids 7 and 90 as seen lets the test
    // show that the shuffle leaves these marks alone.
    s.Deck(2, 7) = 1;
    s.Deck(2, 90) = 1;
    // The stock count is set to cover the whole deck, so the shuffle works on positions 1 to 104
    // over real cards.
    s.StockCount = 104;
    table.Game.ShuffleDeck(1, 104);
    EXPECT_NE(s.Deck(0, 7), 7) << "the shuffle moved ids";
    for (int id = 1; id <= 104; ++id) EXPECT_EQ(s.Deck(2, id), id == 7 || id == 90 ? 1 : 0) << id;
    // Column 1, the rank at each position, must move with the id it belongs to.
    for (int p = 1; p <= 104; ++p) EXPECT_EQ(s.Deck(1, p), CardRank(s.Deck(0, p)));
}

// Only what is dealt face up is seen: the player's hand and the side tops, not the other seats'
// hands, unless the player peeks.
TEST(DealTest, CardsDealtFaceUpAreMarkedSeen) {
    for (const bool peeking : {false, true}) {
        SCOPED_TRACE(peeking);
        FakeTable table;
        table.SetTable(3, 15);
        table.Opponents.PlaySeats = false;
        GameState& s = table.State;
        table.Game.ClearBoard();
        ASSERT_TRUE(table.Game.SetUp());
        s.PeekOn = peeking;
        table.Game.GoDeal();
        int seen = 0;
        for (int id = 1; id <= s.DeckSize; ++id) seen += s.Deck(2, id);
        // Without a peek, 5 hand cards plus 3 side tops are seen, 8 in all. With a peek, all three
        // hands count: 15 + 3 = 18.
        EXPECT_EQ(seen, (peeking ? 3 * 5 : 5) + 3) << "the hands dealt face up and every side top";
        EXPECT_EQ(s.Deck(2, s.PlayerCards[1].Id), 1);
        EXPECT_EQ(s.Deck(2, s.PlayerCards[4].Id), 1);
        // SeatRec2 is the third seat's record, and its hand card is marked seen only while
        // peeking.
        EXPECT_EQ(s.Deck(2, s.SeatRec2.Slots[4].Id), peeking ? 1 : 0);
    }
}

// Two Kings on top: the human's (id 13, swapped onto position 66) and seat 2's (id 65).
struct TieCase {
    // draw is the random number queued after the shuffle. winner is the seat expected to go first
    // with it.
    float draw;
    int winner;
};

class FlipTieTest : public ::testing::TestWithParam<TieCase> {};

TEST_P(FlipTieTest, TiesAreSettledByTheNextRandomNumber) {
    FakeTable table;
    table.SetTable(2, 20);
    table.Opponents.PlaySeats = false;
    GameState& s = table.State;
    // The swap puts id 13 at position 66, so both side tops compare equal and the flip needs the
    // extra draw.
    ScriptShuffle(table, OrderedShuffle(104, {{66, 13}}));
    table.Random.Script.push_back(GetParam().draw);
    table.Game.ClearBoard();
    ASSERT_TRUE(table.Game.SetUp());
    EXPECT_EQ(s.PlayerCards[1].Id, 13);
    EXPECT_EQ(s.FlipTies, 1);
    EXPECT_EQ(s.PTurn, GetParam().winner);
    // TurnOrder[1] must name the same first seat as PTurn.
    EXPECT_EQ(s.TurnOrder[1], GetParam().winner);

    table.Log.Clear();
    table.Game.GoDeal();
    // The filter keeps only the lines with these prefixes, in order, so the tie notice and its
    // pacing can be compared exactly.
    const auto texts = table.Log.Starting({"Label9(1) = \"It", "Label9(2) = \"Zarle", "Label9(2) = \"\\r",
                                           "Sound 123", "Wait 0.5", "Wait 2", "ComputerTurn"});
    std::vector<std::string> expected = {"Label9(1) = \"It was a tie...\\r\\nWe flipped for it.\"",
                                         "Sound 123 to end", "Wait 0.5"};
    // A human win logs no sound, no further waits and no ComputerTurn; a seat-2 win hands the turn
    // to the computer at the end.
    if (GetParam().winner == 1) {
        expected.push_back("Label9(2) = \"\\r\\n\\r\\nYOU go first\"");
    } else {
        expected.insert(expected.end(), {"Label9(2) = \"Zarle won the toss --\\r\\nSo Zarle goes FIRST!\"",
                                         "Sound 123 to end", "Wait 2", "Wait 0.5", "ComputerTurn"});
    }
    EXPECT_EQ(texts, expected) << table.Log.Dump();
}

INSTANTIATE_TEST_SUITE_P(Draws, FlipTieTest, ::testing::Values(TieCase{0.2f, 1}, TieCase{0.7f, 2}));

TEST(FirstPlayerTest, TextsOfAnOpponentWithoutATie) {
    struct Case {
        int players, side;
        const char* text;
    };
    // Ordered decks: with two players seat 2's King beats an Ace; with four players and side piles
    // of ten seat 4 holds the King.
    const Case cases[] = {
        {2, 20, "My  13 beats\\r\\nyour 1\\r\\nSo I go FIRST!"},
        {4, 10, "Vova has the highest card.\\r\\nVova goes FIRST!"},
    };
    for (const Case& c : cases) {
        FakeTable table;
        table.SetTable(c.players, c.side);
        table.Opponents.PlaySeats = false;
        // SeatRec3 is the record of seat 4, the seat that holds the King in the four-player
        // ordered deal, so its name appears in the text.
        table.State.SeatRec3.Name = "Vova";
        ScriptShuffle(table, OrderedShuffle(52 * c.players));
        table.Game.Game_New();
        EXPECT_TRUE(table.Log.Has(std::string("Label9(2) = \"") + c.text + "\"")) << table.Log.Dump();
        // Whatever the number of players, an opponent who starts is paced the same way before the
        // computer's turn begins.
        const auto paced = table.Log.Starting({"Wait 1.85", "Wait 0.5", "ComputerTurn"});
        EXPECT_EQ(paced, (std::vector<std::string>{"Wait 1.85", "Wait 0.5", "ComputerTurn"}));
    }
}

TEST(FirstDealTest, TranscriptOfADealThatTheHumanStarts) {
    FakeTable table;
    table.SetTable(2, 10);
    ScriptShuffle(table, OrderedShuffle(104)); // the human's 8 beats seat 2's 7
    GameState& s = table.State;
    table.Game.ClearBoard();
    ASSERT_TRUE(table.Game.SetUp());
    table.Log.Clear();
    table.Game.GoDeal();
    const auto lines = table.Log.Starting({"Label9", "Sound", "Wait", "DealCard", "SaveAuto", "ShowCard",
                                           "EnablePic", "Show ImgTurn", "Hide ImgTurn", "ComputerTurn"});
    std::vector<std::string> expected = {"Label9(1) = \" \"",
                                         "Label9(2) = \" \"",
                                         "Sound 121",
                                         "ShowCard Picture1(1) id=85 mode=0",
                                         "ShowCard Picture7(1) id=86 mode=0",
                                         "Wait 0.6",
                                         "Sound 118"};
    // Five rounds from the top of the stock (84 down), the human first; seat 2's cards face down.
    for (int round = 0, top = 84; round < 5; ++round, top -= 2) {
        expected.push_back("DealCard Picture7(" + std::to_string(round + 2) + ") id=" + std::to_string(top) +
                           " mode=3");
        expected.push_back("Wait 0.02");
        expected.push_back("DealCard Picture1(" + std::to_string(round + 2) + ") id=0 mode=3");
        expected.push_back("Wait 0.02");
    }
    expected.insert(expected.end(),
                    {"SaveAuto", "Show ImgTurn1", "Hide ImgTurn2", "Label9(2) = \"\\r\\n\\r\\nYOU go first\"",
                     "EnablePic Picture7 True 1 10"});
    EXPECT_EQ(lines, expected) << table.Log.Dump();
    EXPECT_EQ(s.PlayerCards[2].Id, 84);
    EXPECT_EQ(s.SeatRec1.Slots[6].Id, 75);
    EXPECT_EQ(s.StockCount, 74);
    EXPECT_EQ(s.PTurn, 1);
    EXPECT_FALSE(s.GameBusy);
}

TEST(FirstDealTest, TheFirstUndoRecordIsWrittenWhenTheHumanStarts) {
    FakeTable table;
    table.SetTable(2, 10);
    ScriptShuffle(table, OrderedShuffle(104));
    GameState& s = table.State;
    TempFolder folder;
    // The undo file is written under the test's own folder.
    s.AppPath = folder.Path().string();
    table.Game.TempMoves_Open(true);
    ASSERT_TRUE(s.TempMovesOpen);
    table.Game.Game_New();
    EXPECT_EQ(s.MoveRecNo, 1);
    ASSERT_NE(table.Game.UndoLogFile(), nullptr);
    // The first field of record 1 is expected to be 1, written when the game starts with the
    // human's turn.
    EXPECT_EQ(table.Game.UndoLogFile()->Read(1)[0], 1) << "record 1 holds the first saved state";
    table.Game.TempMoves_Open(false);
    EXPECT_FALSE(s.TempMovesOpen);
    // Closing the undo log is expected to reset TurnCounter to 0.
    EXPECT_EQ(s.TurnCounter, 0);
}

} // namespace
} // namespace zarle::testing
