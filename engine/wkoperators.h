// The operators the finite-sample Wiener-Kolmogorov filters (engine/wiener.h)
// are made of: the band coefficients of the filters' matrices and the sweeps
// that apply the difference and summation matrices to a series in place.
//
// A band is given by its Laurent coefficients c[0..q] (element j on the j-th
// diagonal above and below the main one), as engine/banded.h takes it. The
// matrices, for a series of T points:
//   Q     the T x (T - 2) twofold difference: (Q'y)[k] = y[k] - 2y[k+1] + y[k+2];
//   M(n)  the band of (1 + z)^n (1 + 1/z)^n, c[j] = C(2n, n + j);
//   S(n)  the band of (1 - z)^n (1 - 1/z)^n, c[j] = (-1)^j C(2n, n + j);
//   S     with seasonality s, the T x (T - s + 1) summation matrix:
//         (S'y)[k] = y[k] + ... + y[k + s - 1].
// Each sweep is O(T) (O(T s) for the seasonal sums) and works in place in the
// direction that makes that possible, with no scratch beyond a few values.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/status.h"

namespace trendex {

// The coefficients of (1 + sign z)^n, sign +1 or -1, n >= 0 (Pascal's rule;
// exact while they stay below 2^53, that is for n up to about 55).
std::vector<double> binomialCoefficients(int n, int sign);

// The bands M(n) and S(n), n >= 0, as the Laurent coefficients of the
// binomial coefficients above (exact integers for n up to about 25).
std::vector<double> sumBand(int n);
std::vector<double> differenceBand(int n);

// The Butterworth band lamTwo M(n) + lamOne S(n).
std::vector<double> butterworthBand(int n, double lamOne, double lamTwo);

// The Hodrick-Prescott band of I + lambda Q'Q: (1 + 6 lambda, -4 lambda, lambda).
std::vector<double> hpBand(double lambda);

// The Butterworth smoothing parameter lambda = cot(cutoff / 2)^(2 order) (the
// gain is 1/2 at the cut-off) and the weights the finite-sample filter gives
// M(n) and S(n): lamOne = lambda and lamTwo = 1, or, when lambda exceeds 1
// (cut-offs below pi/2), lamOne = 1 and lamTwo = 1 / lambda, so that the band
// stays within the binomial coefficients. For a cut-off in (0, pi]; lambda may
// overflow to infinity (lamTwo is then 0) or underflow to 0 at the extremes.
struct ButterworthSmoothing {
    double lambda = 0;
    double lamOne = 0;
    double lamTwo = 0;
};
ButterworthSmoothing butterworthSmoothing(int order, double cutoff);

// y[0 .. T-3] := Q'y, the twofold differences (y[t] - 2y[t+1]) + y[t+2];
// y[T-2] and y[T-1] keep their values. Refuses T < 3.
Status twofoldDifferenceTranspose(std::span<double> y);
// The same into out (T - 2 values), y left as it is; out may be y's own
// first T - 2 elements.
Status twofoldDifferenceTranspose(std::span<const double> y, std::span<double> out);

// y[0 .. T-1] := Q b, b the T - 2 values in y[0 .. T-3]: (Q b)[t] = b[t] -
// 2b[t-1] + b[t-2], with b taken as 0 outside 0 .. T-3. Refuses T < 2.
Status twofoldDifference(std::span<double> y);

// The split of a series into trend and cycle from the unscaled cycle x: on
// entry series holds the data and x the unscaled cycle; on exit x[t] := the
// trend, data less lamOne x[t], and series[t] := the cycle, the data less
// that trend (lamOne x[t] to rounding). trend + cycle gives the data back bit
// for bit whenever the cycle is no larger than the data in magnitude or the
// trend lies within a factor 2 of the data (as for any series in levels),
// otherwise to rounding. Refuses spans of unequal lengths.
Status splitTrendCycle(std::span<double> series, std::span<double> x, double lamOne);

// y[0 .. T-s] := S'y, the sums of s successive values; the rest keeps its
// values. Refuses s < 1 and T < s.
Status seasonalSumTranspose(std::span<double> y, int s);

// y[0 .. T-1] := factor S b, b the T - s + 1 values in y[0 .. T-s]: the value
// at t is factor times the sum of b[k] for k from max(0, t - s + 1) to min(t,
// T - s). Refuses s < 1 and T < s.
Status seasonalSum(std::span<double> y, int s, double factor);

// Column k of the band matrix of order T = column.size() given by band:
// column[k + j] and column[k - j] := band[j] where they fall in 0 .. T-1;
// the other elements keep their values. Refuses k >= T and an empty band.
Status bandColumn(std::span<const double> band, std::size_t k, std::span<double> column);

}  // namespace trendex
