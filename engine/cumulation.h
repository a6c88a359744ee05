// Re-inflation of a filtered twofold difference to levels: the double sum of
// the differences with the straight line that brings it closest to the data.
// The seasonal adjustment (engine/wiener.h) and the frequency-domain filters
// of data that are not detrended filter the twofold differences of the data
// and come back to levels this way.
#pragma once

#include <span>
#include <vector>

#include "engine/status.h"

namespace trendex {

// levels[t] := z[t] + a + b t for t = 0 .. T-1, T = data.size(), where z is
// the double sum of the differences d (T - 2 values, standing for y[k] -
// 2y[k+1] + y[k+2]): z[0] = z[1] = 0 and z[t] - 2z[t-1] + z[t-2] = d[t-2];
// and a + b t is the least-squares line through the data less z. The exact
// twofold differences of the data give the data back (to rounding).
//
// The double sum is carried in extended precision (a rounding error made at t
// would otherwise grow linearly over the rest of the series), and formed
// twice so that each level is rounded once, at the end; the line is fitted
// in the orthogonal regressors 1 and t - (T - 1) / 2, also in extended
// precision, so that nothing is lost to the cancellation of the normal
// equations of long series. O(T). The differences carry the rounding of
// their own making: the exact twofold differences of a series, rounded to
// doubles, give it back with errors that grow like T^1.5 times the machine
// precision (about 1E-12 of the data at 2,500 points, 1E-9 at a million).
//
// The differences may lie in the first T - 2 elements of levels itself (in
// place); levels must not otherwise overlap the inputs. Refuses T < 2, a
// difference series whose length is not T - 2, an output whose length is not
// T, and non-finite values (of the data or the differences); levels is then
// left as it was.
Status reinflateTwofoldDifferences(std::span<const double> data, std::span<const double> differences,
                                   std::span<double> levels);

// The value form: the levels as a new series.
Result<std::vector<double>> reinflateTwofoldDifferences(std::span<const double> data,
                                                        std::span<const double> differences);

}  // namespace trendex
