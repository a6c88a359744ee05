// The frequency-domain filters: the ideal lowpass and bandpass, Butterworth,
// Hodrick-Prescott and binomial filters applied through the Fourier
// coefficients of a series, the seasonal bandstop at the seasonal frequencies
// and their neighbours, and the turning points of a lowpass cycle.
//
// A series of T points is taken as one period of a circular sequence and
// represented by its Fourier coefficients at omega_j = 2 pi j / T, j = 0 ..
// T/2 (engine/fourier.h). A filter multiplies each coefficient by a factor
// (its gain, or 1 inside and 0 outside the band of an ideal filter) and the
// filtered series is their synthesis. Two routes:
//
//  A. Twofold differencing, for data with a trend (twofoldDifferencingFilter):
//     d[t] = 2 y[t] - y[t - 1] - y[t + 1], the centred twofold difference,
//     removes level and slope (its gain is u(omega) = (2 sin(omega/2))^2);
//     the cycle's coefficients are those of d times the cycle's gain over u,
//     which re-inflates the differences in the frequency domain; the trend is
//     y less the cycle. A straight line, and a parabola, pass unchanged into
//     the trend.
//  B. Residuals, for data free of trend (residualFrequencyFilter): the
//     filter's component of the series itself; after a polynomial trend
//     (polynomialFrequencyFilter) the trend-cycle is the polynomial plus the
//     filtered residuals.
//
// The gains are evaluated in forms that keep their digits where the textbook
// forms lose them: u as (2 sin(omega/2))^2, not 2 - 2 cos(omega); the
// Butterworth highpass gain over u as 1 / (u (1 + q^(2n))) with q =
// tan(c/2) / tan(omega/2) (the product u q^(2n) formed as v q^(2n-2), v =
// u q^2 = (2 cos(omega/2) tan(c/2))^2, so that nothing overflows), not
// u^(n-1) / (u^n + v^n), whose powers underflow together; the
// Hodrick-Prescott one, lambda u / (1 + lambda u^2), as 1 / (1 / (lambda u) +
// u), finite for every lambda; the binomial one as the geometric sum (1 + c +
// ... + c^(n-1)) / (8 cos(omega/4)^2), c = cos(omega/2), not (1 - c^n) / u,
// whose difference cancels near the zero frequency. Every
// factor is finite at every frequency above zero for every parameter
// accepted, and within a few units of rounding of the exact value.
//
// Accuracy. The transforms err by a few units of rounding times log T of
// the norm of what they transform (engine/fft.h). The residuals route passes
// that on as it is; the differencing route multiplies the error at each
// frequency by its factor, at most about 1 / u(2 pi / T) = (T / 2 pi)^2 at the
// lowest Fourier frequency for the ideal filters (the smooth ones keep it
// bounded there), so that a cycle of a long series by an ideal
// filter whose band reaches down to the lowest frequencies carries errors of
// about 1e-16 log T (T / 2 pi)^2 of the differences' norm.
//
// Frequencies are in radians. A cut-off names the Fourier frequency nearest
// to it (cutoffIndex). Every filter goes through one real FFT of T points each
// way (engine/fft.h), O(T log T) for any T, the factors O(T) (the binomial
// factor O(T min(n, 64))); the bandstop's sums at frequencies off the Fourier
// grid are direct, O(T) per frequency. Every routine checks its input before
// it writes anything and leaves its outputs as they were when it refuses.
// Nothing is kept between calls.
#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fourier.h"
#include "engine/series.h"
#include "engine/status.h"

namespace trendex {

// ---- Filters and their gains ---------------------------------------------------------

enum class FrequencyFamily {
    idealLowpass,     // passes the Fourier frequencies up to the cut-off's
    idealBandpass,    // passes those from the lower to the upper cut-off's
    butterworth,      // lowpass gain 1 / (1 + (tan(omega/2) / tan(c/2))^(2n))
    hodrickPrescott,  // lowpass gain 1 / (1 + lambda (2 sin(omega/2))^4)
    binomial,         // lowpass gain cos(omega/2)^n
};

// What each family reads: the ideal lowpass and Butterworth `cutoff`, the
// ideal bandpass `lower` and `upper`, Butterworth and binomial `order`,
// Hodrick-Prescott `lambda`; the twofold-differencing route `yearLength`
// besides (the observations in a year: 4 for quarterly data, 12 for monthly,
// 1 otherwise), whose differences fill the two ends.
struct FrequencyFilterParams {
    FrequencyFamily family = FrequencyFamily::idealLowpass;
    double cutoff = std::numbers::pi / 6;  // radians, 0 to pi
    double lower = std::numbers::pi / 16;  // radians, 0 <= lower <= upper <= pi
    double upper = std::numbers::pi / 3;
    std::size_t order = 6;  // Butterworth 1 or more, binomial 0 or more
    double lambda = 1600;   // 0 or more, finite
    std::size_t yearLength = 1;
};

// Success when the parameters the family reads lie in their ranges (above);
// otherwise ErrorCode::outOfRange saying what is accepted. yearLength is
// checked by the differencing route only. O(1).
Status checkFrequencyFilter(const FrequencyFilterParams& params);

// The index of the Fourier frequency of a sample of T points nearest to the
// cut-off: T cutoff / (2 pi) rounded to the nearest whole number, a half to
// the even one, held within 0 .. T/2 (so pi, and anything above, names the
// highest Fourier frequency T/2 also for an odd T whose half rounds up). A
// cut-off that is not above 0, or T of 0, gives 0. O(1).
std::size_t cutoffIndex(double cutoff, std::size_t T);

// The gain of the centred twofold difference, u = 2 - 2 cos(omega), formed as
// (2 sin(omega/2))^2. O(1).
double twofoldDifferenceGain(double omega);

// The filter's gain at omega (0 to pi): the lowpass gain of the lowpass
// families (see FrequencyFamily), and for the ideal ones 1 inside the pass
// band (its ends included: 0 .. cutoff, lower .. upper) and 0 outside. The
// filters take an ideal band by Fourier indices (cutoffIndex), which may
// round a frequency just beyond a cut-off into the band. Parameters as
// checkFrequencyFilter accepts them. O(1).
double frequencyGain(const FrequencyFilterParams& params, double omega);

// The factor by which the twofold-differencing route multiplies a
// coefficient of the differences at omega (0 < omega <= pi): the gain of its
// cycle over u, that is (1 - frequencyGain) / u for the lowpass families and
// frequencyGain / u for the ideal bandpass, in the forms stated at the top.
// At omega = 0, where u vanishes, it gives the limit: 1 / (4 tan(c/2)^2)
// for Butterworth of order 1, n / 8 for the binomial, 0 for the other lowpass
// families, and for an ideal filter infinity when its cycle takes the zero
// frequency (0 when it does not). O(1) (binomial O(min(n, 64))).
double differencingFactor(const FrequencyFilterParams& params, double omega);

// Which factor weightFourierCoefficients applies.
enum class FrequencyRoute {
    residuals,     // frequencyGain: the filter's component of the series
    differencing,  // differencingFactor: the re-inflated cycle of twofold differences
};

// For j = band.lower .. band.upper: alpha[j] and beta[j] multiplied by the
// factor of the route at omega = j step; the others are left as they are.
// The ideal families take the band as their pass band (the route's factor is
// then 1, or 1 / u on the differencing route); the other families drop the
// zero frequency (alpha[0] = beta[0] = 0 when the band starts at 0), where a
// mean cannot be told from a level. Refuses what checkFrequencyFilter refuses,
// a step that is not finite or not above 0, coefficient spans of other than
// band.upper + 1 values, and, on the differencing route, an ideal band that
// starts at 0 (its factor is infinite there). O(band).
Status weightFourierCoefficients(const FrequencyFilterParams& params, FrequencyRoute route, double step,
                                 FourierBand band, std::span<double> alpha, std::span<double> beta);

// ---- Route A: twofold differencing ---------------------------------------------------

// d[t] := 2 y[t] - y[t + 1] - y[t - 1] for t = 1 .. T - 2, and the two ends,
// which have no difference of their own, from a year inside: d[0] := d[P],
// d[T - 1] := d[T - 1 - P] with P = yearLength, or P = 1 when the series is
// too short for a year to reach a computed difference (P > T - 2). Refuses a
// year length of 0, a series of fewer than 3 points or with a value that is
// not finite, differences beyond double precision, and an output of another
// length. d may be y itself. O(T).
Status filledTwofoldDifferences(std::span<const double> y, std::size_t yearLength, std::span<double> d);

// The ends alone: d[0] := d[P], d[T - 1] := d[T - 1 - P], P as above, for
// centred differences whose ends only copy their neighbours. Refuses a year
// length of 0 and fewer than 3 values (the values are copied as they are).
// O(1).
Status fillDifferenceEnds(std::span<double> d, std::size_t yearLength);

// The frequency-domain filter of data with a trend:
//  1. d := filledTwofoldDifferences(y, params.yearLength);
//  2. its Fourier coefficients over the band of the family: the ideal lowpass
//     cutoffIndex(cutoff) .. T/2, the frequencies from the cut-off up; the
//     ideal bandpass cutoffIndex(lower) .. cutoffIndex(upper); the others
//     0 .. T/2 with the zero frequency dropped;
//  3. each multiplied by differencingFactor at omega_j: the cycle's gain over
//     u, which re-inflates the differences;
//  4. c := their synthesis, in levels; trend[t] := y[t] - c[t] and cycle[t] :=
//     y[t] - trend[t], so that trend + cycle is y exactly wherever the trend
//     lies within a factor of two of the data.
// The cycle is the highpass component (the ideal lowpass puts the frequency
// of the cut-off's own index in it), or for the ideal bandpass the band's
// component, the trend then the rest. A straight line and a parabola are all
// trend (their differences are constant, and the zero frequency is dropped).
// When `coefficients` is given, it receives the cycle's coefficients: alpha
// and beta of band.upper + 1 values, 0 below the band.
// Refuses what checkFrequencyFilter refuses, a year length of 0, a series of
// fewer than 3 points or with a value that is not finite, an ideal band that
// starts at the zero frequency (a lowpass or lower cut-off not above half the
// lowest Fourier frequency, pi / T, which the re-inflation cannot reach), and
// outputs of another length or sharing memory; either output may be y itself.
// O(T log T).
Status twofoldDifferencingFilter(std::span<const double> y, const FrequencyFilterParams& params,
                                 std::span<double> trend, std::span<double> cycle,
                                 FourierCoefficients* coefficients = nullptr);
Result<TrendCycle> twofoldDifferencingFilter(std::span<const double> y, const FrequencyFilterParams& params);

// ---- Route B: a series free of trend ---------------------------------------------------

// cycle := the filter's component of r (residuals, or any series free of
// trend): the synthesis of r's Fourier coefficients over the band of the
// family, each multiplied by the factor of the residuals route: the ideal
// lowpass 0 .. cutoffIndex(cutoff) (the mean included), the ideal bandpass
// cutoffIndex(lower) .. cutoffIndex(upper), both as they are; the others
// 1 .. T/2 times frequencyGain, the zero frequency dropped, so that their
// component has mean 0. `coefficients`, when given, receives those of the
// component as for twofoldDifferencingFilter. Refuses what
// checkFrequencyFilter refuses, an empty series or one with a value that is
// not finite, and an output of another length; cycle may be r itself.
// O(T log T).
Status residualFrequencyFilter(std::span<const double> r, const FrequencyFilterParams& params, std::span<double> cycle,
                               FourierCoefficients* coefficients = nullptr);
Result<std::vector<double>> residualFrequencyFilter(std::span<const double> r, const FrequencyFilterParams& params);

// The filter of a polynomial trend's residuals, all its parts: y = polynomial
// + cycle + remainder, and trend = polynomial + cycle, the trend-cycle.
struct PolynomialFrequencyParts {
    std::vector<double> polynomial;  // the least-squares polynomial of the degree asked
    std::vector<double> cycle;       // residualFrequencyFilter of y - polynomial
    std::vector<double> trend;       // polynomial + cycle
    std::vector<double> remainder;   // y - trend: what the filter left of the residuals
};

// The polynomial trend of y in time (polynomialTrend, engine/polynomial.h:
// weights as it takes them, empty for ordinary least squares), then the
// residuals filtered by residualFrequencyFilter. Refuses what either
// refuses. O(T q + T log T).
Result<PolynomialFrequencyParts> polynomialFrequencyFilter(std::span<const double> y, int degree,
                                                           std::span<const double> weights,
                                                           const FrequencyFilterParams& params);

// out[t] := residuals[t] - cycle[t]: what a filter of the residuals left.
// The three spans hold the same number of values, finite ones. O(T).
Status fourierResiduals(std::span<const double> residuals, std::span<const double> cycle, std::span<double> out);

// ---- The seasonal bandstop ------------------------------------------------------------

// The seasonal frequencies of a year of s = yearLength observations are the
// harmonics h_k = 2 pi k / s, k = 1 .. s div 2 (pi itself the last for an
// even s: pi/2 and pi for quarterly data, pi/6, pi/3, ..., pi for monthly).
// `neighbours` counts the Fourier frequencies taken next to them, in the order
// below h_1, above h_1, below h_2, above h_2, ..., ending with below pi for
// an even s (which has no frequency above it) and above the last harmonic
// for an odd one: s - 1 entries (3 for quarterly data, 11 for monthly),
// fewer standing for 0.
struct BandstopParams {
    std::size_t yearLength = 12;
    std::vector<std::size_t> neighbours;
};

// The frequencies of the bandstop, for each harmonic in turn: its neighbours
// below, h_k - J step for J = count down to 1, then h_k, then its neighbours
// above, h_k + J step for J = 1 .. count; step is the Fourier spacing 2 pi / T
// of the sample. For an even year the last is pi exactly. The frequencies
// are as they come: neighbours beyond 0 or pi and those of two harmonics
// that meet are not merged. Refuses a year length below 2, more than s - 1
// counts, a step that is not finite or not above 0, and a count that would
// take its neighbours more than a full turn, 2 pi, from their harmonic (the
// set would repeat itself). O(number of frequencies).
Result<std::vector<double>> bandstopFrequencies(const BandstopParams& params, double step);

// seasonal := the component of r at the frequencies of the bandstop (step 2 pi
// / T): for each frequency w, (2/T) times the sums of r[t] cos(w t) and
// r[t] sin(w t) (frequencyCoefficients, engine/fourier.h), except that at
// pi the cosine counts once, (1/T) sum (-1)^t r[t]; then their synthesis.
// r less seasonal is the seasonally adjusted series. Refuses what
// bandstopFrequencies refuses, an empty series or one with a value that is
// not finite, and an output of another length; seasonal may be r itself.
// O(T x frequencies).
Status seasonalComponent(std::span<const double> r, const BandstopParams& params, std::span<double> seasonal);

// The bandstop filter of data with a trend: the polynomial trend of the
// degree given (weights as polynomialTrend takes them), the seasonal
// component of its residuals, and adjusted[t] := y[t] - seasonal[t], so that
// adjusted + seasonal is y exactly wherever the adjusted series lies within a
// factor of two of the data. Refuses what polynomialTrend and
// seasonalComponent refuse, and outputs of another length or sharing memory.
// O(T q + T x frequencies).
Status bandstopFilter(std::span<const double> y, int degree, std::span<const double> weights,
                      const BandstopParams& params, std::span<double> adjusted, std::span<double> seasonal);
Result<AdjustedSeasonal> bandstopFilter(std::span<const double> y, int degree, std::span<const double> weights,
                                        const BandstopParams& params);

// ---- Turning points --------------------------------------------------------------------

// derivative[p] := x'(t_p), t_p = p span / n, p = 0 .. n - 1 (n =
// derivative.size()), of the trigonometric series of period `period`
//     x(t) = sum over j = 0 .. K of alpha[j] cos(omega_j t) + beta[j] sin(omega_j t),
// omega_j = 2 pi j / period, K = alpha.size() - 1: the sum of omega_j (beta[j]
// cos(omega_j t) - alpha[j] sin(omega_j t)). The grid covers the first `span`
// time units of the period. When span equals the period, t_p is a Fourier
// angle of n points and the sum is one synthesis by FFT, O(n log n + K);
// otherwise each point is summed directly, its multiples of the angle stepped
// by rotation, O(n K). Refuses a period of 0, a span of 0 or above the
// period, no derivative points, alpha and beta of different or no lengths,
// and values that are not finite.
Status fourierDerivative(std::span<const double> alpha, std::span<const double> beta, std::size_t period,
                         std::size_t span, std::span<double> derivative);

// The points p = 1 .. n - 1 at which x[p] and x[p - 1] have opposite signs
// (x[p] x[p - 1] < 0: a zero is not a change), in increasing order. O(n).
std::vector<std::size_t> signChanges(std::span<const double> x);

// The turning points of the ideal lowpass cycle of a series free of trend.
struct TurningPoints {
    std::vector<double> derivative;   // x'(t_p) at the n grid points
    std::vector<std::size_t> points;  // the grid points p where the derivative changes sign
    std::vector<double> times;        // their times t_p = p span / n
};

// The cycle x of r (T points) by the ideal lowpass with the cut-off given
// (residualFrequencyFilter: the coefficients 0 .. cutoffIndex(cutoff, T)), its
// derivative on a grid of n = gridPoints points over the first `span` points
// of r (span 0: all T), and its sign changes: the peaks and troughs of the
// cycle. Refuses a cut-off outside 0 .. pi, a series that is empty or not
// finite, a grid of no points and a span above T. O(T log T + n log n), or
// O(T log T + n K) for a span below T.
Result<TurningPoints> lowpassTurningPoints(std::span<const double> r, double cutoff, std::size_t gridPoints,
                                           std::size_t span = 0);

}  // namespace trendex
