// The finite impulse response filters: their weights, their gains, their
// impulse responses, and the filters applied to a series of any length.
//
//   Henderson trend        trend[t] = sum_j h[|j|] y[t + j], |j| <= K, with
//                          Musgrave's end weights at the first and last K
//                          points; O(T x span).
//   Baxter-King cycle      cycle[t] = sum_j a[|j|] y[t + j], |j| <= K, where
//                          the span fits inside the sample; O(T x span).
//   Christiano-Fitzgerald  cycle[t] = sum_j B[|t - j|] r[j] over the whole
//                          sample, r the data less the end-year line, B the
//                          ideal bandpass weights; O(T log T) through the FFT.
//   binomial               the gain cos(omega / 2)^N applied in the frequency
//                          domain to the twofold differences of the data,
//                          re-inflated; O(T log T) through the FFT.
//
// A symmetric filter of 2K + 1 terms is held as w[0 .. K]: w[j] weighs the
// observations j steps before and j steps after the target point. A set of R
// end weights is held as u[0 .. R - 1], u[0] belonging to the observation
// furthest from the target point (the newest, R - 1, is the one nearest the
// missing side). Frequencies are in radians, 0 to pi.
//
// Every routine checks its input before it writes anything: a refusal leaves
// the outputs as they were. The outputs may be the input itself (the input is
// then read from a copy).
#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fft.h"
#include "engine/series.h"
#include "engine/status.h"

namespace trendex {

// ---- Weights -----------------------------------------------------------------

// The Henderson filter: `span` terms, an odd number (1 is the identity).
struct HendersonParams {
    std::size_t span = 13;
};

// h[0 .. K], K = (span - 1) / 2: the Henderson weights, the smoothest that
// pass cubics unchanged,
//   h[j] proportional to ((K+1)^2 - j^2) ((K+2)^2 - j^2) ((K+3)^2 - j^2)
//                        (3 (K+2)^2 - 16 - 11 j^2),
// scaled so that the 2K + 1 of them sum to one. Refuses an even span or 0.
// O(span).
Result<std::vector<double>> hendersonWeights(const HendersonParams& params);

// The ratio of irregular to trend variation behind Musgrave's end weights:
// 4.5 for span 7, 1.0 for 9, 3.5 for 13 and 4.5 for 23; 0.001 for span 5 (the
// ratio whose end weights the fixed tables of span 5 hold, rounded to five
// places). Any other span takes the ratio of the nearest of 5, 7, 9, 13 and
// 23, the shorter on a tie.
double musgraveRatio(std::size_t span);

// u[0 .. R - 1]: Musgrave's end weights for a target point whose Henderson
// filter finds only R = `available` of its 2K + 1 observations (the target, K
// on one side and R - K - 1 on the other). With the symmetric weights laid
// out as w(1) .. w(N) in window order and c = (R + 1) / 2, D = 4 / (pi r^2),
// r = musgraveRatio(span):
//   u(k) = w(k) + (1/R) sum_{i > R} w(i)
//          + (k - c) D / (1 + D R (R^2 - 1) / 12) sum_{i > R} (i - c) w(i).
// They sum to one. Span 5 with R = 3, 4 or 5 gives its fixed tables instead
// (-0.18357, 0.36713, 0.81643), (-0.03671, 0.29371, 0.52273, 0.22023) and
// (-0.07343, 0.29371, 0.55944, 0.29371, -0.07343). Refuses what
// hendersonWeights refuses and an R outside 1 .. span. O(span).
Result<std::vector<double>> musgraveWeights(const HendersonParams& params, std::size_t available);

// The binomial smoother of order N (N + 1 terms; 0 is the identity). Its
// weights need an even order; the filter in the frequency domain takes any.
// For the filter, the observations in a year of the data (4 for quarterly
// data, 12 for monthly, 1 otherwise), whose twofold differences fill the ends.
struct BinomialParams {
    std::size_t order = 22;
    std::size_t yearLength = 4;
};

// w[0 .. N/2]: w[j] = C(N, N/2 + j) / 2^N, the weights of N successive
// averages of two neighbours; their gain is cos(omega / 2)^N. Refuses an odd
// order. Weights below the smallest double are 0. O(N).
Result<std::vector<double>> binomialWeights(const BinomialParams& params);

// w[0 .. K], K = (span - 1) / 2: the ideal lowpass weights for the cut-off
// (radians) truncated at lag K, w[0] = cutoff / pi, w[j] = sin(j cutoff) /
// (j pi). With `adjust` each is raised by (1 - S) / span, S the sum of the
// 2K + 1 of them, so that an odd span sums to one; an even span has span - 1
// terms, raised by the same amount (their sum is then S + (span - 1)(1 - S) /
// span). Any finite cut-off is taken, beyond 0 .. pi as the formula
// continues (a negative cut-off gives the negated weights). Refuses span 0
// and a cut-off that is not finite. O(span).
Result<std::vector<double>> truncatedLowpassWeights(double cutoff, std::size_t span, bool adjust);

// The truncated ideal bandpass of Baxter and King: `span` terms, the band
// from `lower` to `upper` radians; with `adjust` (Baxter and King's
// adjustment) the weights sum to zero for an odd span, so that a level or a
// line leaves no cycle. The defaults are the usual ones for quarterly data:
// cycles of 6 to 32 quarters, 12 lags on each side.
struct BaxterKingParams {
    std::size_t span = 25;
    double lower = std::numbers::pi / 16;
    double upper = std::numbers::pi / 3;
    bool adjust = true;
};

// a[0 .. K]: the truncated lowpass weights of `upper` less those of `lower`,
// each set adjusted on its own as truncatedLowpassWeights says when
// params.adjust: the ideal bandpass weights of idealBandpassWeights, lowered
// by their sum over the span divided by the span. Equal cut-offs give zeros;
// lower above upper the negated band. Refuses what truncatedLowpassWeights
// refuses. O(span).
Result<std::vector<double>> baxterKingWeights(const BaxterKingParams& params);

// b[0 .. lags - 1]: the ideal bandpass weights between `lower` and `upper`
// radians, untruncated and unadjusted: b[0] = (upper - lower) / pi, b[j] =
// (sin(j upper) - sin(j lower)) / (j pi), the difference formed as the
// product 2 cos(j mid) sin(j half) of the band's centre and half-width, which
// keeps its digits for close cut-offs and large lags. Any finite cut-offs
// are taken. Refuses cut-offs that are not finite. O(lags): the functions of
// every 32nd lag are evaluated, those between stepped by rotation, within a
// few units of rounding of the functions themselves.
Result<std::vector<double>> idealBandpassWeights(double lower, double upper, std::size_t lags);

// ---- Gains --------------------------------------------------------------------

// The gain of the symmetric weights w[0 .. K] at omega: w[0] + 2 sum_{j=1..K}
// w[j] cos(j omega), the sum taken from j = 1 upwards. 0 for no weights.
// O(K).
double symmetricGain(std::span<const double> w, double omega);

// gains[i] := symmetricGain(w, omegas[i]). Refuses gains of another length
// than omegas. O(K x frequencies).
Status symmetricGains(std::span<const double> w, std::span<const double> omegas, std::span<double> gains);

// The gain at the intervals + 1 frequencies i pi / intervals, i = 0 ..
// intervals, from 0 to pi (intervals 0 gives the gain at 0 alone).
std::vector<double> symmetricGains(std::span<const double> w, std::size_t intervals);

// ---- Impulse responses ---------------------------------------------------------

// The zeros on either side of the weights in the impulse response the
// program plots for a time-invariant filter.
constexpr std::size_t impulseMargin = 6;

// out[t] := w[|t - point|] where that lag is less than w.size(), else 0, for
// t = 0 .. out.size() - 1: the weights w[0 .. K] centred on the impulse point
// (which may lie anywhere, inside the output or not). O(out.size()).
void placeImpulseResponse(std::span<const double> w, std::ptrdiff_t point, std::span<double> out);

// The response of a time-invariant filter as the program plots it: its 2K + 1
// weights with `margin` zeros on either side, 2K + 1 + 2 margin points, the
// centre weight at K + margin.
std::vector<double> symmetricImpulseResponse(std::span<const double> w, std::size_t margin = impulseMargin);

// ---- Filters --------------------------------------------------------------------

// Applies the symmetric weights w[0 .. K] where they fit inside the sample:
// out[t] := w[0] y[t] + sum_{j=1..K} w[j] (y[t + j] + y[t - j]), the sum taken
// from j = 1 upwards, for t = K .. T - 1 - K. The K points at each end, which
// the weights cannot reach, are set to NaN: no value. Refuses no weights,
// weights that are not finite, a series of fewer than 2K + 1 points or with a
// value that is not finite, and an output of another length. O(T x K).
Status symmetricFilter(std::span<const double> y, std::span<const double> w, std::span<double> out);

// The Henderson trend of y and the residue y - trend. Inside the sample the
// symmetric weights (symmetricFilter's sum); at the first K points, where
// only R = K + 1 + t observations exist, Musgrave's end weights for R applied
// in mirror image (the first observation receives u[R - 1]); at the last K
// points, t = T - 1 - K + i, those for R = 2K + 1 - i applied as they stand
// to y[t - K ..] (the newest observation receives u[R - 1]). residue[t] :=
// y[t] - trend[t], so that trend + residue is y exactly wherever the trend
// lies within a factor of two of the data. Refuses what hendersonWeights
// refuses, a series shorter than the span (2K + 1 points, the shortest whose
// ends do not overlap) or with a value that is not finite, and outputs of
// another length. O(T x span).
Status hendersonFilter(std::span<const double> y, const HendersonParams& params, std::span<double> trend,
                       std::span<double> residue);
Result<TrendCycle> hendersonFilter(std::span<const double> y, const HendersonParams& params);

// K = (span - 1) / 2: the number of points at each end of the sample that the
// Baxter-King filter cannot reach.
std::size_t baxterKingReach(const BaxterKingParams& params);

// The Baxter-King cycle: symmetricFilter with baxterKingWeights(params). The
// first and last K = baxterKingReach(params) points are NaN (no value; the
// program shows zeros there). Refuses a span below 3, cut-offs outside
// 0 <= lower <= upper <= pi, a series of fewer than 2K + 1 points or with a
// value that is not finite, and an output of another length. O(T x span).
Status baxterKingFilter(std::span<const double> y, const BaxterKingParams& params, std::span<double> cycle);
Result<std::vector<double>> baxterKingFilter(std::span<const double> y, const BaxterKingParams& params);

// The binomial trend and cycle of y, worked in the frequency domain: the
// twofold-differencing route of engine/frequency.h (twofoldDifferencingFilter
// with FrequencyFamily::binomial, the order and the year length given):
//  1. d[t] := 2 y[t] - y[t + 1] - y[t - 1], t = 1 .. T - 2, the centred
//     twofold differences; d[0] := d[P], d[T - 1] := d[T - 1 - P], P the year
//     length (1 when the series is too short for it to reach a computed
//     difference, P > T - 2);
//  2. the Fourier coefficients of d at omega_j = 2 pi j / T, j = 0 .. T/2;
//  3. each multiplied by (1 - cos(omega_j / 2)^N) / (2 sin(omega_j / 2))^2,
//     the complement of the binomial gain over the gain of the twofold
//     difference, formed as a geometric sum that keeps its digits near the
//     zero frequency (differencingFactor), 0 at j = 0;
//  4. cycle := their synthesis, in levels; trend[t] := y[t] - cycle[t], and
//     then cycle[t] := y[t] - trend[t], so that trend + cycle is y exactly
//     wherever the trend lies within a factor of two of the data (the cycle
//     moves by half a unit in the last place at most).
// A line or a parabola is all trend; a series that repeats every year apart
// from a line keeps each harmonic of the year times cos(omega / 2)^N in its
// trend. Refuses a year length of 0, a series of fewer than 3 points or with
// a value that is not finite, differences beyond double precision, and
// outputs of another length or sharing memory. O(T log T): two real FFTs of
// T points.
Status binomialFilter(std::span<const double> y, const BinomialParams& params, std::span<double> trend,
                      std::span<double> cycle);
Result<TrendCycle> binomialFilter(std::span<const double> y, const BinomialParams& params);

// The Christiano-Fitzgerald filter: the band from `lower` to `upper` radians
// (by default cycles of 6 to 32 quarters) and the observations in a year of
// the data, for the end-year line.
struct ChristianoFitzgeraldParams {
    double lower = std::numbers::pi / 16;
    double upper = std::numbers::pi / 3;
    std::size_t yearLength = 4;
};

// A series less a line, and the cycle the Christiano-Fitzgerald filter finds
// in it.
struct DetrendedCycle {
    std::vector<double> detrended;
    std::vector<double> cycle;
};

// detrended[t] := y[t] - t slope - intercept, the end-year line of
// endYearLine (engine/transforms.h) removed;
// cycle[t] := sum_{j=0..T-1} B[|t - j|] detrended[j], B =
// idealBandpassWeights(lower, upper, T): every point uses the whole sample,
// the ideal weights cut off by its ends. The sums are one symmetric Toeplitz
// product (symmetricToeplitzProduct, engine/fft.h): O(T log T), each element
// within about 1e-16 log2(2T) |B| |detrended| (2-norms) of the exact sum. A
// straight line gives zeros. Refuses cut-offs outside 0 <= lower <= upper <=
// pi, a year length of 0, a series of fewer than 2 points or with a value that
// is not finite, and outputs of another length or sharing memory.
Status christianoFitzgeraldFilter(std::span<const double> y, const ChristianoFitzgeraldParams& params,
                                  std::span<double> detrended, std::span<double> cycle);
// The same with the transforms' buffers kept in the caller's workspace, for a
// caller that filters many series (FftWorkspace, engine/fft.h).
Status christianoFitzgeraldFilter(std::span<const double> y, const ChristianoFitzgeraldParams& params,
                                  std::span<double> detrended, std::span<double> cycle, FftWorkspace& workspace);
Result<DetrendedCycle> christianoFitzgeraldFilter(std::span<const double> y, const ChristianoFitzgeraldParams& params);

// What the Christiano-Fitzgerald filter does at one point of a sample of
// `length` points: out[t] := B[|t - point|], t = 0 .. length - 1, B the ideal
// bandpass weights over `length` lags, cut off on one side near an end.
// Refuses a length of 0, a point outside 0 .. length - 1 and the cut-offs
// christianoFitzgeraldFilter refuses. O(length).
Result<std::vector<double>> christianoFitzgeraldImpulseResponse(const ChristianoFitzgeraldParams& params,
                                                                std::size_t length, std::size_t point);

}  // namespace trendex
