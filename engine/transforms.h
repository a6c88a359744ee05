// Whole-series transforms: mean adjustment, first differences, lagged and
// centralised second differences, logarithms and their inverse, and the
// straight line through the first and the last year of a series.
//
// Every transform takes a series y of finite values and writes its result
// into a caller-given span `out` of the length it names; it may work in
// place, `out` starting at y's first element (out.data() == y.data()), but
// no other overlap is allowed. A refusal (a series too short, a value not
// finite, a value the transform cannot take, a result beyond double
// precision) leaves `out` untouched. The value forms return a fresh vector.
// Each costs O(n).
#pragma once

#include <span>
#include <vector>

#include "engine/status.h"

namespace trendex {

// out[t] = y[t] - m, t = 0 .. n - 1, with m the mean of y summed in order
// (as seriesStatistics forms it). n >= 1; out holds n points.
Status meanAdjust(std::span<const double> y, std::span<double> out);
Result<std::vector<double>> meanAdjust(std::span<const double> y);

// First differences out[t] = y[t + 1] - y[t], t = 0 .. n - 2: one point
// fewer. n >= 2; out holds n - 1 points.
Status differences(std::span<const double> y, std::span<double> out);
Result<std::vector<double>> differences(std::span<const double> y);

// Lagged second differences, the operator (1 - L)^2 read forwards:
// out[t] = y[t + 2] - 2 y[t + 1] + y[t], t = 0 .. n - 3: two points fewer.
// n >= 3; out holds n - 2 points.
Status secondDifferences(std::span<const double> y, std::span<double> out);
Result<std::vector<double>> secondDifferences(std::span<const double> y);

// Centralised second differences, the symmetric operator 2 - L - L^-1
// (gain 4 sin^2(w / 2)): out[t] = 2 y[t] - y[t + 1] - y[t - 1] for
// t = 1 .. n - 2; the two ends, which lack a neighbour, copy the value next
// to them: out[0] = out[1], out[n - 1] = out[n - 2]. n >= 3; out holds n
// points.
Status centralDifferences(std::span<const double> y, std::span<double> out);
Result<std::vector<double>> centralDifferences(std::span<const double> y);

// Natural logarithms out[t] = ln y[t]. Every value must be positive: the
// first that is not refuses the whole series (ErrorCode::outOfRange, naming
// the point). out holds n points, n >= 1.
Status logarithms(std::span<const double> y, std::span<double> out);
Result<std::vector<double>> logarithms(std::span<const double> y);

// Exponentials out[t] = e^y[t]. A value whose exponential is beyond double
// precision (above about 709.78) refuses the whole series
// (ErrorCode::outOfRange, naming the point); a very negative value gives 0.
// out holds n points, n >= 1.
Status antilogarithms(std::span<const double> y, std::span<double> out);
Result<std::vector<double>> antilogarithms(std::span<const double> y);

// A straight line a + b t.
struct StraightLine {
    double intercept = 0;
    double slope = 0;
};

// The least-squares line through the first year and the last year of y: the
// 2q points t = 0 .. q - 1 and t = n - q .. n - 1, where q is the number of
// observations in a year (4 for quarterly data, 12 for monthly, 1 for annual
// or undated data: the line through the first and the last point), reduced
// to n div 2 when the series is shorter than two years so that the two ends
// do not overlap. With the sums Sx, Sxx, Sy, Sxy over those points:
//   slope = (Sxy - Sy Sx / 2q) / (Sxx - Sx^2 / 2q),
//   intercept = (Sy - Sx slope) / 2q.
// The line of the Christiano-Fitzgerald filter, which removes it from the data
// before filtering. Refuses n < 2, a value not finite, and
// observationsPerYear < 1. Cost O(q).
Result<StraightLine> endYearLine(std::span<const double> y, int observationsPerYear);

}  // namespace trendex
