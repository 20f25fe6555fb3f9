#include "state/IncomeMeter.h"

#include <gtest/gtest.h>

#include <cmath>

using Idle::Game::IncomeMeter;
using Idle::Game::ScientificNotation;

namespace {

double Number(ScientificNotation value) {
    return value.Mantissa() * std::pow(10.0, value.Order());
}

} // namespace

TEST(IncomeMeter, DividesTheWindowsEarningsByTheSecondsMeasured) {
    const struct {
        double before; // seconds played before 60 coins come in
        double after;  // seconds played after
        double perSecond;
    } cases[] = {
        {0, 0, 60},           // the first second counts as a whole one
        {0, 0.5, 60},         // and so does half a second
        {2, 1, 20},           // three seconds measured
        {20, 5, 60.0 / 25},   // twenty-five
        {40, 5.5, 60 / 29.5}, // a full window: 29 whole slots and half the current one
        {0, 30, 0},           // the earnings left the window
        {0, 1e9, 0},          // a long pause clears it at once
        {0, -5, 60},          // a broken frame length moves nothing
    };
    for (const auto& c : cases) {
        IncomeMeter meter;
        meter.Advance(c.before);
        meter.Earn(60);
        meter.Advance(c.after);
        EXPECT_NEAR(Number(meter.PerSecond()), c.perSecond, 1e-9) << c.before << " " << c.after;
    }
}
