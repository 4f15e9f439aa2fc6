// The pure rules: card values, the center a card fits soonest, missed moves,
// names by side value, turn order and seat numbering.

#include "engine/Rules.h"

#include <gtest/gtest.h>

namespace zarle {
namespace {

TEST(CardRankTest, FoldsEveryPackOntoAceToKing) {
    // Ids past 52 repeat the pack: 14 and 53 fold to 1, 66 = 52 + 14 gives 1, and 104 gives 13. Id
    // 0 and negative ids give 0.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {11, 11},  {13, 13}, {14, 1},   {52, 13},
                                         {53, 1}, {66, 1}, {104, 13}, {105, 1}, {208, 13}, {-3, 0}};
    for (const auto& [id, rank] : cases) EXPECT_EQ(CardRank(id), rank) << "id " << id;
}

GameState WithCenters(std::initializer_list<int> counts) {
    // CenterCount is indexed from 1, so slot 0 stays unused. NumCenters is the number of counts
    // given.
    GameState s;
    s.NumCenters = static_cast<int16_t>(counts.size());
    int c = 1;
    for (int count : counts) s.CenterCount[c++] = static_cast<int16_t>(count);
    return s;
}

TEST(CenterBestToPlayTest, CenterWhereTheValueFitsSoonest) {
    struct Case {
        std::initializer_list<int> counts;
        int value;
        int expected;
    };
    const Case cases[] = {
        {{0, 1, 0}, 2, 2},   // a Two goes where an Ace lies
        {{0, 0, 0}, 12, 1},  // a Queen on an empty board would need 12 cards first
        {{0, 0, 0}, 1, 1},   // an Ace on the first empty center
        {{5, 3, 9}, 5, 2},   // two cards to go on center 2, three on center 1
        {{11, 10, 2}, 1, 1}, // past the Queen a center starts again
        {{4, 7, 4}, 6, 1},   // ties go to the lowest center
    };
    for (const Case& c : cases) {
        const GameState s = WithCenters(c.counts);
        EXPECT_EQ(CenterBestToPlay(s, c.value, false), c.expected) << "value " << c.value;
    }
}

TEST(CenterBestToPlayTest, WildIsKeptOffTheHumansCenter) {
    GameState s = WithCenters({3, 0, 5, 5});
    s.PlanCenter = 3;
    // With the flag false the wild goes to center 1 like any value. With the flag true it keeps
    // off PlanCenter 3.
    EXPECT_EQ(CenterBestToPlay(s, WildValue, false), 1);
    EXPECT_EQ(CenterBestToPlay(s, WildValue, true), 2) << "last center whose count differs from center 3's";
    s.NoWildAce = true;
    EXPECT_EQ(CenterBestToPlay(s, WildValue, true), 4) << "last filled center that is not center 3";
    s.PlanCenter = 4;
    // Slot 0 plus four centers, so only center 4 holds cards.
    s.CenterCount = {0, 0, 0, 0, 6};
    EXPECT_EQ(CenterBestToPlay(s, WildValue, true), 4) << "only center 4 is filled";
    // Empty braces zero every count.
    s.CenterCount = {};
    EXPECT_EQ(CenterBestToPlay(s, WildValue, true), 1) << "every center empty";
}

// Every value from an empty slot to the King on center 2 at every count, with and without the
// no-wild-Ace rule; the other centers hold other counts and never decide.
TEST(CenterFitTest, EveryValueOnEveryCenterState) {
    for (const bool noWildAce : {false, true}) {
        for (int count = 0; count <= CenterFull; ++count) {
            // Centers 1 and 3 always hold counts other than center 2's, so only center 2 can
            // decide the result.
            GameState s = WithCenters({count == 0 ? 5 : 0, count, count == 11 ? 3 : 11});
            s.NoWildAce = noWildAce;
            for (int value = 0; value <= WildValue; ++value) {
                CenterFit expected = CenterFit::OutOfSequence;
                // A value fits only as the next card on a center that is not full: count 4 takes a
                // 5.
                if (count < CenterFull && value == count + 1) expected = CenterFit::Fits;
                if (count < CenterFull && value == WildValue)
                    expected = count == 0 && noWildAce ? CenterFit::WildAsAce : CenterFit::Fits;
                EXPECT_EQ(FitOnCenter(s, value, 2), expected)
                    << "value " << value << " on " << count << (noWildAce ? " without wild Aces" : "");
                // FitsCenter is true only for Fits, so a wild played as an Ace does not count as
                // fitting.
                EXPECT_EQ(FitsCenter(s, value, 2), expected == CenterFit::Fits);
            }
        }
    }
}

TEST(CenterFitTest, OnlyTheCentersOfTheTable) {
    const GameState s = WithCenters({0, 0, 0});
    // With three centers, 0, -1 and anything above 3 are off the table and refuse every value,
    // wild included.
    for (const int center : {0, 4, 5, -1}) {
        EXPECT_EQ(FitOnCenter(s, 1, center), CenterFit::OutOfSequence) << "center " << center;
        EXPECT_EQ(FitOnCenter(s, WildValue, center), CenterFit::OutOfSequence) << "center " << center;
    }
    EXPECT_TRUE(FitsCenter(s, 1, 3));
}

TEST(PlayerMissedMoveTest, PlayableSideCardButNeverAWild) {
    GameState s = WithCenters({0, 4, 7});
    // Centers at counts 0, 4 and 7 take 1, 5 and 8 next. A 6 or a 13 fits none of them.
    const std::pair<int, bool> cases[] = {{1, true}, {5, true}, {8, true}, {6, false}, {13, false}};
    for (const auto& [side, missed] : cases) {
        s.PlayerCards[1] = CardRec{static_cast<int16_t>(side), static_cast<int16_t>(side)};
        EXPECT_EQ(PlayerMissedMove(s), missed) << "side " << side;
    }
}

TEST(PlayerNameOfTest, HumanFirstThenOtherOpponentsOnlyAboveTwoPlayers) {
    GameState s;
    s.PlayerName = "Pat";
    s.SeatRec1.Name = "Zarle";
    s.SeatRec2.Name = "Quenor";
    s.SeatRec3.Name = "Vova";
    s.SeatRec1.Slots[1] = CardOfId(5);
    s.SeatRec2.Slots[1] = CardOfId(5);
    // WorkName marks the seat whose turn it is. Its Zarle, holding a 5 too, is passed over.
    s.WorkName = "Zarle";
    s.NumPlayers = 2;
    EXPECT_EQ(PlayerNameOf(s, 5), "") << "two players: only the human counts";
    s.NumPlayers = 3;
    EXPECT_EQ(PlayerNameOf(s, 5), "Quenor") << "the playing seat is never named";
    s.PlayerCards[1] = CardOfId(18);
    // Id 18 = 13 + 5 ranks 5. Now the human matches the value and is named before any seat.
    EXPECT_EQ(PlayerNameOf(s, 5), "Pat");
    s.SeatRec3.Slots[1] = CardOfId(9);
    EXPECT_EQ(PlayerNameOf(s, 9), "") << "seat 4 only with four players";
    s.NumPlayers = 4;
    EXPECT_EQ(PlayerNameOf(s, 9), "Vova");
}

TEST(TurnOrderTest, WinnerOfTheFlipFirstThenSeatOrder) {
    GameState s;
    s.NumPlayers = 4;
    s.PTurn = 3;
    WhosOnFirst(s);
    // The flip's winner leads and the others follow in seat order, wrapping from 4 to 1. Slot 0 is
    // unused.
    EXPECT_EQ(s.TurnOrder, (std::array<int16_t, 5>{0, 3, 4, 1, 2}));
    EXPECT_EQ(s.TurnPos, 1);
    EXPECT_EQ(s.PTurn, 3);
}

TEST(TurnOrderTest, HostSeatIntoLocalSeat) {
    struct Case {
        int players, seatMode, hostSeat, local;
    };
    const Case cases[] = {
        {3, 1, 1, 3}, {3, 1, 2, 1}, {3, 1, 3, 2}, {4, 1, 1, 4}, {4, 1, 4, 3}, {3, 2, 1, 2}, {3, 2, 2, 3},
        {3, 2, 3, 1}, {4, 2, 1, 3}, {4, 2, 2, 4}, {4, 2, 3, 1}, {4, 2, 4, 2}, {4, 3, 1, 2}, {4, 3, 4, 1},
    };
    for (const Case& c : cases) {
        GameState s;
        s.NumPlayers = static_cast<int16_t>(c.players);
        s.NetMode = 1;
        s.PTurn = static_cast<int16_t>(c.hostSeat);
        PturnCalculate(s, c.seatMode);
        EXPECT_EQ(s.PTurn, c.local) << c.players << " players, mode " << c.seatMode << ", host seat "
                                    << c.hostSeat;
        EXPECT_EQ(LocalSeatOfHostSeat(s, c.seatMode, c.hostSeat), c.local);
    }
}

TEST(TurnOrderTest, RemoteOfThreeWithSeatModeOneWhenTheHostMovesFirst) {
    GameState s;
    s.NumPlayers = 3;
    s.PTurn = 1;
    // Host seat 1 with mode 1 and three players becomes local seat 3, which leads. Slot 4 stays 0
    // with three players.
    PturnCalculate(s, 1);
    WhosOnFirst(s);
    EXPECT_EQ(s.TurnOrder, (std::array<int16_t, 5>{0, 3, 1, 2, 0}));
}

TEST(MarginTest, SideCardsOfThePlayersAtTheTable) {
    GameState s;
    s.SideCount = 4;
    s.SeatRec1.SideCount = 3;
    s.SeatRec2.SideCount = 7;
    s.SeatRec3.SideCount = 11;
    // Each margin adds the seats at the table: 4 + 3 = 7, + 7 = 14, + 11 = 25.
    const std::pair<int, int> cases[] = {{2, 7}, {3, 14}, {4, 25}};
    for (const auto& [players, margin] : cases) {
        s.NumPlayers = static_cast<int16_t>(players);
        EXPECT_EQ(DoTheMargin(s), margin);
    }
}

} // namespace
} // namespace zarle
