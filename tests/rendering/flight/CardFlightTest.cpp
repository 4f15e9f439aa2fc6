// The flight's steps: where it stops, which axis it takes, and speeds a profile may hold.

#include "rendering/flight/CardFlight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarle {
namespace {

// One case for the stopping test: a label for SCOPED_TRACE, the start and target corners, and the
// speed given to CardFlightPath.
struct Flight {
    const char* name;
    FlightPoint start;
    FlightPoint target;
    int speed;
};

// Whether the card is still short of its stopping band, as the flight judges it from the start.
bool StillFlying(const Flight& f, FlightPoint at) {
    // The axis is the one with the larger distance, and because of >= a tie goes along x. Along x
    // the band edge is target.Left + FlightStopX whichever way the card moves. Along y, a card
    // moving up flies while its Top is still greater than the target's, and one moving down flies
    // while its Top is below target.Top - FlightStopY.
    const double dx = std::abs(f.target.Left - f.start.Left);
    const double dy = std::abs(f.target.Top - f.start.Top);
    if (dx >= dy)
        return f.start.Left > f.target.Left ? at.Left > f.target.Left + FlightStopX
                                            : at.Left < f.target.Left + FlightStopX;
    return f.target.Top <= f.start.Top ? at.Top > f.target.Top : at.Top < f.target.Top - FlightStopY;
}

TEST(CardFlight, StopsAtTheFirstStepInsideItsBand) {
    const Flight flights[] = {
        {"right and down", {100, 50}, {500, 300}, 10},
        {"left and up", {500, 300}, {100, 50}, 10},
        {"down", {100, 5}, {140, 392}, 10},
        {"up", {140, 392}, {100, 5}, 10},
        {"straight down", {200, 0}, {200, 400}, 7},
        {"tie goes along x", {0, 0}, {300, 300}, 10},
        {"long and slow", {0, 0}, {700, 10}, 45},
    };
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.name);
        const auto path = CardFlightPath(f.start, f.target, f.speed);
        ASSERT_FALSE(path.empty());
        // The last step is inside the band, the start is not, and every earlier step is still
        // outside, so the path ends at the first step that enters the band.
        EXPECT_FALSE(StillFlying(f, path.back()));
        EXPECT_TRUE(StillFlying(f, f.start));
        // i + 1 < size stops before the last step, which the check above has already judged.
        for (size_t i = 0; i + 1 < path.size(); ++i) EXPECT_TRUE(StillFlying(f, path[i])) << "step " << i;
    }
}

TEST(CardFlight, MovesAlongTheLongerAxisInEvenStepsAndTheOtherNeverTurnsBack) {
    // 400 across and 250 down at speed 10: 40-pixel steps across, 25 down until level.
    const auto path = CardFlightPath({100, 50}, {500, 300}, 10);
    // 400 / 10 gives 40-pixel steps: ten reach 500, still under 535.5, and the eleventh reaches
    // 540.
    ASSERT_EQ(path.size(), 11u); // 100 + 11 x 40 = 540 >= 535.5
    FlightPoint before{100, 50};
    for (const FlightPoint& at : path) {
        EXPECT_EQ(at.Left - before.Left, 40);
        // Top only grows and never passes 300, and the final check shows it arrives there.
        EXPECT_GE(at.Top, before.Top);
        EXPECT_LE(at.Top, 300);
        before = at;
    }
    EXPECT_EQ(path.back().Top, 300);
}

TEST(CardFlight, ATieGoesAlongXAndTheSamePlaceCreepsHalfACardInSinglePixels) {
    const auto tie = CardFlightPath({0, 0}, {300, 300}, 10);
    // With 300 on each axis the step is 300 / 10 = 30 both ways.
    EXPECT_EQ(tie.front(), (FlightPoint{30, 30}));

    const auto same = CardFlightPath({200, 100}, {200, 100}, 10);
    // Zero distance still gives 1-pixel steps, from 201 to 236, the first Left not under 200 +
    // 35.5.
    ASSERT_EQ(same.size(), 36u);
    EXPECT_EQ(same.front(), (FlightPoint{201, 100}));
    EXPECT_EQ(same.back(), (FlightPoint{236, 100}));
}

TEST(CardFlight, ACardInsideItsBandMakesNoStep) {
    // Moving left, the card flies only while Left > 235.5, and 230 is already past that.
    EXPECT_TRUE(CardFlightPath({230, 100}, {200, 100}, 10).empty()) << "left of target + 35.5";
    // dy 30 beats dx 0, so y is used; moving down, the card flies while Top < 330 - 48 = 282, and
    // 300 is not.
    EXPECT_TRUE(CardFlightPath({100, 300}, {100, 330}, 10).empty()) << "within 48 above the target";
}

TEST(CardFlight, SpeedsWithoutAValueFlyAtTheDefault) {
    const auto expected = CardFlightPath({0, 0}, {900, 40}, DefaultFlightSpeed);
    // Zero and every negative speed tried, down to -32768, fall back to the default.
    for (const int speed : {0, -1, -32768}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(FlightSpeed(speed), DefaultFlightSpeed);
        EXPECT_EQ(CardFlightPath({0, 0}, {900, 40}, speed), expected);
    }
    // 46 steps give 920, still under 935.5, so a 47th is needed.
    EXPECT_EQ(expected.size(), 47u); // steps of 900 / 45 = 20 until 940 >= 900 + 35.5
}

TEST(CardFlight, StepSizesRoundHalvesToEvenAndNeverReachZero) {
    // 25 / 10 and 35 / 10 land exactly on halves, which go to the even neighbour.
    EXPECT_EQ(FlightStepSize(25, 10), 2);  // 2.5
    EXPECT_EQ(FlightStepSize(35, 10), 4);  // 3.5
    EXPECT_EQ(FlightStepSize(-35, 10), 4); // a distance counts without its sign
    EXPECT_EQ(FlightStepSize(4, 10), 1);   // 0.4 would never arrive
    EXPECT_EQ(FlightStepSize(0, 10), 1);
}

TEST(CardFlight, TheTargetIsTakenToWholePixels) {
    // 399.6 rounds to 400 and 0.4 to 0, so both calls give the same path.
    EXPECT_EQ(CardFlightPath({0, 0}, {399.6, 0.4}, 10), CardFlightPath({0, 0}, {400, 0}, 10));
}

TEST(InterpolatePoint, RoundsEachCoordinateHalfUp) {
    // 3 x 0.5 = 1.5 rounds to 2 and 5 x 0.5 = 2.5 to 3; -1.5 goes up to -1, not away from zero.
    EXPECT_EQ(InterpolatePoint(0, 0, 3, 5, 0.5f), (PixelPoint{2, 3}));
    EXPECT_EQ(InterpolatePoint(0, 0, -3, 0, 0.5f), (PixelPoint{-1, 0}));
    EXPECT_EQ(InterpolatePoint(10, 20, 110, 220, 0.f), (PixelPoint{10, 20}));
    EXPECT_EQ(InterpolatePoint(10, 20, 110, 220, 1.f), (PixelPoint{110, 220}));
}

} // namespace
} // namespace zarle
