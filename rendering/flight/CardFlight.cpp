/*
 * Computes a flying card's position after each step, and where it stands between steps at a given
 * fraction of the flight. CardFlightPath builds the list of positions from the step sizes that
 * FlightStepSize derives. FlightPlaceAt then interpolates along that list from the start, and
 * FlightSeconds gives how long a flight shows for the same speed setting.
 */
#include "rendering/flight/CardFlight.h"

#include "rendering/model/VbRound.h"

#include <algorithm>
#include <cmath>

namespace zarle {

int FlightSpeed(int animSpeed) {
    // Zero or negative settings take DefaultFlightSpeed.
    return animSpeed >= 1 ? animSpeed : DefaultFlightSpeed;
}

int FlightStepSize(double distance, int animSpeed) {
    const int step = VbRound(std::abs(distance) / FlightSpeed(animSpeed));
    // Example: 100 pixels at speed 45 are 2.22, so the step is 2. Ten pixels round to 0, and the
    // step becomes 1 so the card still moves.
    return step == 0 ? 1 : step;
}

namespace {

// The cross-axis follows the card toward the target and stops once it gets there.
double Approach(double from, double to, double step, bool increasing) {
    if (increasing) return from < to ? from + step : from;
    return from > to ? from - step : from;
}

// The cross-axis of a vertical flight always steps, toward the target's side of it.
double Toward(double from, double to, double step) {
    return from > to ? from - step : from + step;
}

} // namespace

std::vector<FlightPoint> CardFlightPath(FlightPoint start, FlightPoint target, int animSpeed) {
    const double dstX = VbRound(target.Left);
    const double dstY = VbRound(target.Top);
    const int stepX = FlightStepSize(dstX - start.Left, animSpeed);
    const int stepY = FlightStepSize(dstY - start.Top, animSpeed);
    std::vector<FlightPoint> path;
    FlightPoint at = start;

    // The flight runs along x when the x distance is at least the y distance, so a tie flies along
    // x.
    if (std::abs(dstX - start.Left) >= std::abs(dstY - start.Top)) {
        const bool leftward = start.Left > dstX;
        const bool downward = dstY >= start.Top;
        const auto flying = [&] {
            // Both directions stop at the same point, FlightStopX right of the target's left,
            // whichever side the card comes from.
            return leftward ? at.Left > dstX + FlightStopX : at.Left < dstX + FlightStopX;
        };
        while (flying()) {
            at.Left += leftward ? -stepX : stepX;
            at.Top = Approach(at.Top, dstY, stepY, downward);
            path.push_back(at);
        }
        return path;
    }
    const bool upward = dstY <= start.Top;
    // Upward flights run until the top reaches the target's top. Downward ones stop FlightStopY
    // short of it.
    const auto flying = [&] { return upward ? at.Top > dstY : at.Top < dstY - FlightStopY; };
    while (flying()) {
        at.Top += upward ? -stepY : stepY;
        at.Left = Toward(at.Left, dstX, stepX);
        path.push_back(at);
    }
    return path;
}

double FlightSeconds(int animSpeed) {
    constexpr double SpeedPerSecond = 225;
    // Example: the default 45 over 225 gives 0.2 seconds.
    return FlightSpeed(animSpeed) / SpeedPerSecond;
}

FlightPoint FlightPlaceAt(FlightPoint start, const std::vector<FlightPoint>& path, double done) {
    if (path.empty()) return start;
    // Example: done 0.5 on 4 steps gives 2.0, so step is 2 and part is 0, which places the card
    // exactly at path[1].
    const double steps = std::clamp(done, 0.0, 1.0) * static_cast<double>(path.size());
    const auto step = static_cast<size_t>(steps);
    if (step >= path.size()) return path.back();
    const FlightPoint from = step == 0 ? start : path[step - 1];
    const FlightPoint to = path[step];
    const double part = steps - static_cast<double>(step);
    return {from.Left + (to.Left - from.Left) * part, from.Top + (to.Top - from.Top) * part};
}

PixelPoint InterpolatePoint(int x1, int y1, int x2, int y2, float t) {
    const auto at = [t](int a, int b) {
        // Adding 0.5 before the floor rounds halves up, unlike the half-to-even rounding of the
        // step sizes.
        return static_cast<int>(std::floor(a + static_cast<double>(t) * (b - a) + 0.5));
    };
    return PixelPoint{at(x1, x2), at(y1, y2)};
}

} // namespace zarle
