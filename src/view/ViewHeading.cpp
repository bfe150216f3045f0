#include "ViewHeading.h"

#include <cmath>

namespace {

constexpr double QuarterTurn = 90.0;
constexpr double FullTurn = 360.0;

}  // namespace

ViewHeading HeadingOf(double degrees) {
    if (!std::isfinite(degrees)) return {};
    double around = std::fmod(degrees, FullTurn);
    if (around < 0.0) around += FullTurn;
    // fmod of a tiny negative angle plus a full turn rounds to the full turn itself.
    if (around >= FullTurn) around = 0.0;
    const double quarters = std::floor(around / QuarterTurn);
    const double turn = around - quarters * QuarterTurn;
    // An angle a hair short of a full turn can divide out to four quarters.
    if (quarters >= 4.0 || turn < 0.0) return {};
    return {static_cast<ViewDirection>(static_cast<int>(quarters) % 4), turn};
}

double DegreesOf(const ViewHeading& heading) {
    return static_cast<int>(heading.quarter) * QuarterTurn + heading.turn;
}
