// Where the card counter opens when the player has put it nowhere: beside the board where the
// screen has room, else on a part of the board that shows nothing, else where it covers least.

#include "board/windows/CounterPlace.h"

#include <gtest/gtest.h>

namespace zarle {
namespace {

TEST(CounterPlace, ClearOfWhatTheBoardShowsNearestItsTopRightCorner) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize counter(354, 212);
    struct Case {
        const char* What;
        QRect Board;
        std::vector<QRect> Avoid;
        QPoint Expected;
    };
    const Case cases[] = {
        {"beside the board, level with its top", {0, 0, 900, 600}, {{0, 0, 900, 24}, {700, 24, 200, 120}}, {900, 0}},
        {"room below the board only", {0, 0, 1100, 600}, {{0, 0, 1100, 24}}, {746, 600}},
        {"no room beside: on the board's empty part, nearest its corner",
         {0, 0, 1280, 900},
         {{0, 0, 1280, 24}, {0, 24, 700, 600}, {0, 824, 1280, 76}},
         {926, 24}},
        {"no room anywhere: as little covered as can be, then as near the corner",
         {0, 0, 1280, 1024},
         {{0, 0, 1280, 600}, {0, 600, 1000, 424}},
         {926, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(FreeCounterPlace(counter, c.Board, c.Avoid, screen), c.Expected);
    }
}

} // namespace
} // namespace zarle
