// An opponent seat's hold piles: the cards, the depth and the run mark through discards and takes.

#include "engine/HoldPiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace zarle {
namespace {

struct Piles {
    HoldTable Cards{};
    HoldInfoTable Info{};
    int Depth(int pile) const { return Info[pile][HoldDepthCol]; }
    int Mark(int pile) const { return Info[pile][HoldRun]; }
};

// Cards by value; the id keeps each one apart.
CardRec Card(int value, int copy) {
    return CardRec{static_cast<int16_t>(value + 13 * copy), static_cast<int16_t>(value)};
}

TEST(HoldPilesTest, TheRunMarkThroughDiscardsAndTakes) {
    struct Step {
        const char* what;
        int put;                // the value discarded, 0 for a take
        std::optional<int> top; // the value a take leaves on top, none when the pile is empty
        int depth, mark;
    };
    const Step steps[] = {
        {"the first card", 9, {}, 1, 0},
        {"one below the card under it", 8, {}, 2, 2},
        {"the same value again keeps the mark", 8, {}, 3, 2},
        {"a gap breaks the run", 5, {}, 4, 1},
        {"the bottom's value above another card breaks the run", 9, {}, 5, 1},
        {"one below again", 8, {}, 6, 2},
        {"taken: the bottom's value on top", 0, 9, 5, 0},
        {"taken: a gap on top", 0, 5, 4, 1},
        {"taken: the same value under the top keeps the mark", 0, 8, 3, 1},
        {"taken: one below the card under it", 0, 8, 2, 2},
        {"taken: one card left", 0, 9, 1, 0},
        {"taken: the pile is empty", 0, std::nullopt, 0, 0},
        {"nothing to take", 0, std::nullopt, 0, 0},
        {"a new pile", 5, {}, 1, 0},
        {"a gap", 6, {}, 2, 1},
        {"a run down to the bottom's value is a run", 5, {}, 3, 2},
        {"a gap", 3, {}, 4, 1},
        {"taken: the bottom's value comes before the run", 0, 5, 3, 0},
    };
    Piles p;
    p.Info[3][HoldRun] = 1; // another pile's mark is left alone
    int copy = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = p.Depth(2);
        if (step.put != 0) {
            const CardRec card = Card(step.put, ++copy % 4);
            EXPECT_TRUE(PutOnHoldPile(p.Cards, p.Info, 2, card));
            EXPECT_EQ(p.Cards[2][step.depth], card);
        } else {
            const CardRec top = TakeFromHoldPile(p.Cards, p.Info, 2);
            EXPECT_EQ(top.Value, step.top.value_or(0));
            EXPECT_EQ(top, p.Cards[2][step.depth]);
            if (before > 0) {
                EXPECT_EQ(p.Cards[2][before], CardRec{}) << "the taken card leaves the pile";
            }
        }
        EXPECT_EQ(p.Depth(2), step.depth);
        EXPECT_EQ(p.Mark(2), step.mark);
    }
    EXPECT_EQ(p.Mark(3), 1);
    EXPECT_EQ(p.Depth(3), 0);
}

TEST(HoldPilesTest, AFullPileOrAnUnknownOneTakesNothing) {
    Piles p;
    for (int d = 1; d <= HoldDepth; ++d) {
        EXPECT_FALSE(HoldPileFull(p.Info, 4));
        ASSERT_TRUE(PutOnHoldPile(p.Cards, p.Info, 4, Card(d % 12 + 1, d % 4)));
    }
    EXPECT_TRUE(HoldPileFull(p.Info, 4));
    const Piles full = p;
    EXPECT_FALSE(PutOnHoldPile(p.Cards, p.Info, 4, Card(1, 0)));
    for (const int pile : {0, 5, -1}) {
        EXPECT_FALSE(HoldPileFull(p.Info, pile));
        EXPECT_FALSE(PutOnHoldPile(p.Cards, p.Info, pile, Card(1, 0)));
        EXPECT_EQ(TakeFromHoldPile(p.Cards, p.Info, pile), CardRec{});
    }
    EXPECT_EQ(p.Cards, full.Cards);
    EXPECT_EQ(p.Info, full.Info);
    // A depth beyond what a pile holds (a damaged record) is not read past.
    p.Info[1][HoldDepthCol] = HoldDepth + 1;
    EXPECT_EQ(TakeFromHoldPile(p.Cards, p.Info, 1), CardRec{});
    EXPECT_EQ(p.Depth(1), HoldDepth + 1);
    EXPECT_EQ(TakeFromHoldPile(p.Cards, p.Info, 4).Value, (HoldDepth - 1) % 12 + 1);
    EXPECT_EQ(p.Depth(4), HoldDepth - 1);
}

} // namespace
} // namespace zarle
