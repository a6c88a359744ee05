// The figures of a series: its mean and extremes, and the slope test that
// marks a freshly read series as trended.
#pragma once

#include <span>

#include "engine/status.h"

namespace trendex {

// The mean and the extremes of a series y[0 .. n - 1]:
//   mean = (y[0] + y[1] + ... + y[n - 1]) / n, summed in that order;
//   minimum, maximum = the smallest and largest values, taken from y[0]
//   onwards by strict comparison.
struct SeriesStatistics {
    double mean = 0;
    double minimum = 0;
    double maximum = 0;
};

// The statistics of y. Refuses an empty series (ErrorCode::tooShort). Unlike
// the filters it describes any values, for it is what reports them: an
// infinity is an extreme and makes the mean infinite (or NaN when both signs
// occur), a NaN makes the mean NaN and, never comparing larger or smaller,
// replaces no extreme (so a NaN in y[0] stays both extremes). The sum of
// finite values can overflow too: the mean of values near the largest double
// may be infinite.
// Cost O(n), one pass.
Result<SeriesStatistics> seriesStatistics(std::span<const double> y);

// The angle, in degrees, from which the slope test counts a series as trended.
constexpr double trendAngleDegrees = 2.0;

// The least-squares line through (t, y[t]), t = 0 .. n - 1, seen as an angle:
//   slope   = sum of t (y[t] - m) / ((n - 1) n (n + 1) / 12), m the mean of y;
//   degrees = arctan(slope) in degrees;
//   trended = degrees >= trendAngleDegrees.
// The angle depends on the units of the data (a series a hundred times
// smaller has a slope a hundred times smaller), and a falling series is never
// trended: the test serves only to advise on a freshly read series.
struct SlopeTest {
    double slope = 0;
    double degrees = 0;
    bool trended = false;
};

// The slope test of y. Refuses a series of fewer than 2 points (a single
// point has no slope) and a value that is not finite. Cost O(n), two passes.
Result<SlopeTest> slopeTest(std::span<const double> y);

}  // namespace trendex
