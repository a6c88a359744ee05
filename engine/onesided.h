// The one-sided (real-time) Hodrick-Prescott filter: the trend at t is the
// last point of the two-sided Hodrick-Prescott trend of y(0..t), the estimate
// of the trend a forecaster has at t, before the points after t are known.
//
//   trend(t) = x_t(t), where x_t minimises
//              sum_{s=0..t} (y(s) - x(s))^2 + lambda sum_{s=2..t} (x(s) - 2 x(s-1) + x(s-2))^2
//   cycle(t) = y(t) - trend(t)
//
// so trend(0) = y(0) and trend(1) = y(1) (with one or two points the
// penalty is empty and the trend is the points themselves), and lambda = 0
// gives trend = y. Each trend(t) uses y(0..t) only: the trend of a longer
// series agrees with that of its beginning, point for point.
//
// Computed by the Kalman filter of the model the two-sided filter is the
// smoother of: y(t) = x(t) + e(t), x(t) - 2 x(t-1) + x(t-2) = u(t), with white
// noises e and u of variances in the ratio lambda = var e / var u, and the
// state (x(t), x(t) - x(t-1)) diffuse at the start. After the first two
// points that state is known exactly as (y(1), y(1) - y(0)) with the
// covariance var e [[1, 1], [1, 2]], and the filter runs on from there: O(T)
// operations and no scratch beyond a few numbers.
//
// Accuracy: the trend agrees with the definition (a two-sided solve for each
// t in quadruple precision) to a few times 1e-15 of the series' largest
// magnitude, on random walks of up to a million points, for every lambda
// from 0 to 1e12; that bound, hpOneSidedLargestLambda, is the largest lambda
// taken. (The two-sided solve itself is ill conditioned for large lambda, its
// condition number about 16 lambda, so that in double or long double it is
// the less accurate of the two; the recursion is not.)
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/response.h"
#include "engine/series.h"
#include "engine/status.h"

namespace trendex {

// The largest smoothing parameter the one-sided filter takes.
inline constexpr double hpOneSidedLargestLambda = 1e12;

// Writes the trend and the cycle y - trend of y (at least one point, every
// one finite) for 0 <= lambda <= hpOneSidedLargestLambda into trend and cycle
// (each of y's length; either may be y's own storage). Refusals leave both
// untouched. O(T).
Status hpFilterOneSided(std::span<const double> y, double lambda, std::span<double> trend, std::span<double> cycle);

// The same on fresh vectors.
Result<TrendCycle> hpFilterOneSided(std::span<const double> y, double lambda);

// The filter at the point of time t as weights on the data: trend(t) =
// sum_{j=0..t} w[j] y(t - j), w the last row of the two-sided trend matrix
// (I + lambda D'D)^-1 of t + 1 points (D the second differences). The
// weights sum to 1 and sum_j j w[j] = 0 (a straight line passes unchanged).
// w = {1} at t = 0, {1, 0} at t = 1, and w[0] = 1 with the others 0 for
// lambda = 0. Refuses lambda outside [0, hpOneSidedLargestLambda]. From the
// same recursion run backwards over its gains: O(t) operations and memory.
Result<std::vector<double>> hpOneSidedWeights(std::size_t t, double lambda);

// The frequency response of the filter at the point of time t (see
// causalResponse): of the trend, W(omega) = sum_{j=0..t} w[j] e^{-i omega j},
// or of the cycle, 1 - W(omega). gain and phase (phase may be left empty) of
// the frequencies' length. O(t x frequencies).
Status hpOneSidedResponse(std::size_t t, double lambda, Component component, std::span<const double> frequencies,
                          std::span<double> gain, std::span<double> phase = {});

}  // namespace trendex
