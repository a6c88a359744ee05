// Synthetic segments that join the end of a series free of trend smoothly to
// its beginning, so that a frequency-domain filter (engine/frequency.h), which
// takes the series as one period of a circular sequence, meets no jump at the
// seam; and the circular rotation of a series.
//
// Two kinds of segment:
// - tapered extensions: mirror images of the data about the first and the
//   last observation, faded to zero by a cosine taper. taperedExtensions
//   places one at each end (for display); circularTaper appends both after
//   the last observation, the end's image fading out and then the
//   beginning's fading in, so that the circular sequence runs on into the
//   first observation;
// - a circular morph: a segment after the last observation that turns a
//   repetition of the last season of the data gradually into one of the
//   first season.
//
// Every routine checks its input before it writes anything (a refusal leaves
// the output as it was) and costs O(T + segment). Nothing is kept between
// calls.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/status.h"

namespace trendex {

// out := the series y of T points with tapered mirror images of L = length
// points on either side, T + 2L points: out[L + t] = y[t]; on the left, for
// k = 0 .. L - 1, out[k] = w_k y[L - k] with w_k = (1 - cos((k + 1) pi /
// (L + 1))) / 2, rising from the outer end towards the data, the image about
// the first observation; on the right, for k = 1 .. L, out[T + L - 1 + k] =
// v_k y[T - 1 - k] with v_k = (1 + cos(k pi / (L + 1))) / 2, falling away from
// the data, the image about the last. Refuses a length of 0 or above T - 1
// (an image of L points about an end needs L further observations), a series
// with a value that is not finite, and an output of another length or sharing
// memory with y.
Status taperedExtensions(std::span<const double> y, std::size_t length, std::span<double> out);
Result<std::vector<double>> taperedExtensions(std::span<const double> y, std::size_t length);

// out := y followed by the circular form of the tapered extensions of L =
// length points, T + 2L - 1 points: for k = 1 .. 2L - 1, with w_k = (1 +
// cos(k pi / L)) / 2, out[T - 1 + k] = w_k y[T - 1 - k] for k < L (the end
// mirrored about the last observation, fading out), 0 for k = L, and w_k
// y[2L - k] for k > L (the beginning mirrored about the first observation,
// fading in: one place further the first observation itself would follow).
// Refuses a length of 0 or above T, a series with a value that is not finite,
// and an output of another length or sharing memory with y.
Status circularTaper(std::span<const double> y, std::size_t length, std::span<double> out);
Result<std::vector<double>> circularTaper(std::span<const double> y, std::size_t length);

// A circular morph: a segment of `length` points repeating a season of
// `season` observations.
struct MorphSegment {
    std::size_t season = 0;
    std::size_t length = 0;
};

// The morph for about `requested` points on data with `yearLength`
// observations in a year: the season S is the year (yearLength 2 or more:
// 4 for quarterly data, 12 for monthly) or, for data without seasons
// (yearLength 1), requested div 6; the length is R S with R = requested div
// S, raised by one when odd: a whole, even number of seasons (monthly data
// and 40 points requested give 48). Refuses a yearLength of 0 and a
// request that makes no season or is shorter than one (fewer than 6 points
// for data without seasons). O(1).
Result<MorphSegment> morphSegment(std::size_t requested, std::size_t yearLength);

// out := y followed by the morph, T + length points: for k = 0 .. length - 1,
// with lambda_k = (1 + cos(k pi / length)) / 2 and i = k mod S,
// out[T + k] = (1 - lambda_k) y[i] + lambda_k y[T - S + i]: the last season
// repeated, turning smoothly into the first (lambda_0 = 1). Any length of 1 or
// more is taken (morphSegment makes it whole seasons). Refuses a season or a
// length of 0, a season longer than the series, a series with a value that is
// not finite, and an output of another length or sharing memory with y.
Status circularMorph(std::span<const double> y, const MorphSegment& segment, std::span<double> out);
Result<std::vector<double>> circularMorph(std::span<const double> y, const MorphSegment& segment);

// Rotates x circularly to the right by `places` (element i goes to (i +
// places) mod n; a negative number rotates to the left). An empty x is left
// as it is. O(n).
void rotateSeries(std::span<double> x, std::ptrdiff_t places);

}  // namespace trendex
