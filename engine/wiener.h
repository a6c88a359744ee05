// The finite-sample Wiener-Kolmogorov filters: the Hodrick-Prescott (Leser)
// filter, the Butterworth lowpass filter and the seasonal-adjustment filter,
// computed exactly over the whole sample from their matrix formulae (no
// truncation of the filter, no extrapolation of the data), with their gains,
// impulse responses, coefficient sequences, poles and zeros.
//
// The formulae, with the matrices of engine/wkoperators.h (Q the twofold
// difference, M(n) and S(n) the binomial bands, S the seasonal summation):
//   Hodrick-Prescott  cycle c = lambda Q (I + lambda Q'Q)^-1 Q'y,
//                     trend y - c = (I + lambda K'K)^-1 y, K = Q';
//   Butterworth       c = lambda S(n-2) Q (M(n) + lambda S(n))^-1 Q'y with
//                     lambda = cot(cutoff / 2)^(2n) (divided through by lambda
//                     when it exceeds 1, so that the band stays within the
//                     binomial coefficients);
//   seasonal filter   factor S D^-1 S'x, D = S'S + lambda G the band of the
//                     denominator |S(z)|^2 + lambda |R(z)|^2, S(z) = 1 + z +
//                     ... + z^(s-1), R(z) = 1 + rho z + ... + rho^(s-1) z^(s-1);
//   seasonal adjustment  the seasonal filter applied to the twofold
//                     differences of y, re-inflated to levels by double
//                     summation with the least-squares line
//                     (engine/cumulation.h); seasonal = y - adjusted.
// Each costs one banded factorisation (engine/banded.h) and a few sweeps:
// O(T) for a given order, at any length, with scratch of O(T).
//
// Every filter has a span form, writing into caller-given spans of the
// series' length, and a value form. An output may be, or overlap, the input
// span (the filter then reads a copy); the two outputs must not overlap. On a
// refusal no output is touched. The trend
// and the cycle add up to the data exactly (bit for bit) for a series in
// levels (see splitTrendCycle in engine/wkoperators.h), as do the adjusted
// series and the seasonal component.
#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

#include "engine/complexmath.h"
#include "engine/series.h"
#include "engine/status.h"

namespace trendex {

// The Hodrick-Prescott smoothing parameter: finite, at least 0 (0 leaves the
// data as the trend). The conventional values are 100 for annual data, 1600
// for quarterly and 14400 for monthly data.
struct HpParams {
    double lambda = 1600;
};

// The Butterworth lowpass filter: order n and cut-off in radians (the gain is
// 1/2 there). The finite-sample filter takes orders from 2 to 500 and
// cut-offs in (0, pi]; the gain, poles and zeros take order 1 too and a
// cut-off of 0. (The defaults are an example, order 6 at 30 degrees.)
struct ButterworthParams {
    int order = 6;
    double cutoff = std::numbers::pi / 6;
};

// The seasonal-adjustment filter: the seasonal period s (4 for quarterly, 12
// for monthly data; any s from 2), the smoothing parameter lambda (finite, at
// least 0) and the pole rho in (-1, 1): as rho approaches 1 the stop bands
// around the seasonal frequencies narrow.
struct SeasonalParams {
    int period = 12;
    double lambda = 0.125;
    double pole = 0.6;
};

// The seasonal filter's coefficients: the Laurent coefficients (elements 0 ..
// s - 1) of the numerator factor |S(z)|^2 and of the denominator |S(z)|^2 +
// lambda |R(z)|^2, where factor, the denominator at z = 1 over s^2, makes the
// gain 1 at zero frequency. The gain is exactly 0 at the seasonal
// frequencies 2 pi k / s.
struct SeasonalCoefficients {
    int period = 0;
    double factor = 0;
    std::vector<double> numerator;
    std::vector<double> denominator;
};

// Refuses a period below 1 (a period of 1 gives the identity), a lambda that
// is negative or not finite, and a pole outside (-1, 1). O(s^2).
Result<SeasonalCoefficients> seasonalCoefficients(const SeasonalParams& params);

// ---- Filters --------------------------------------------------------------

// The Hodrick-Prescott trend and cycle of y (at least 3 points). Accuracy: the
// band matrix I + lambda Q'Q has condition about 1 + 16 lambda, and the errors
// grow with lambda and with the length: rounding for the conventional values
// (1E-15 of the data at 1600), about 1E-13 at 1E5, and on 2,000 points 1E-11
// at 1E7 and 1E-9 at 1E9.
Status hpFilter(std::span<const double> y, const HpParams& params, std::span<double> trend, std::span<double> cycle);
Result<TrendCycle> hpFilter(std::span<const double> y, const HpParams& params = {});

// The Butterworth trend and cycle of y (at least 3 points); order 2 to 500,
// cut-off in (0, pi].
//
// Conditioning: the band lamTwo M(n) + lamOne S(n) weighs M(n) against S(n)
// in the ratio lambda = cot(cutoff / 2)^(2n), and what it loses to rounding
// grows with the larger of lambda and 1 / lambda (and, for high orders, like
// 2^n even at pi/2, where lambda is 1). The trend carries errors of about
// 1E-3 max(lambda, 1 / lambda) times the machine precision relative to the
// data (series of some hundreds of points; more for longer ones): rounding
// near pi/2 and for low orders; order 8 at 20 degrees (lambda about 1E12)
// about 1E-7; order 12 at 30 degrees (5E13) about 1E-5; order 12 at 25
// degrees (5E15) some 1E-3, a few per cent of the cycle. Beyond 2^53 (or
// below 2^-53) the smaller part of the band falls below the rounding of the
// larger and the filter is lost: such orders and cut-offs are refused (order
// 12 below about 24 degrees or above 156; order 20 below about 44 degrees),
// as is a band that rounding leaves not positive definite (order 20 at 45
// degrees, for one).
Status butterworthFilter(std::span<const double> y, const ButterworthParams& params, std::span<double> trend,
                         std::span<double> cycle);
Result<TrendCycle> butterworthFilter(std::span<const double> y, const ButterworthParams& params = {});

// factor S D^-1 S'x, the seasonal filter applied to x as it stands (at least
// s points): what the seasonal adjustment applies to the twofold differences.
// Refuses coefficients whose denominator does not hold s values or is not
// positive definite, and a factor that is not finite.
Status applySeasonalFilter(std::span<const double> x, const SeasonalCoefficients& coefficients, std::span<double> out);

// The seasonally adjusted series of y and its seasonal component, y =
// adjusted + seasonal: y needs at least s + 2 points (s twofold differences).
// Accuracy: rounding for rho up to about 0.99; the condition of D grows as rho
// approaches 1 (errors near 1E-12 of the data at rho = 0.999).
Status seasonalAdjustment(std::span<const double> y, const SeasonalParams& params, std::span<double> adjusted,
                          std::span<double> seasonal);
Status seasonalAdjustment(std::span<const double> y, const SeasonalCoefficients& coefficients,
                          std::span<double> adjusted, std::span<double> seasonal);
Result<AdjustedSeasonal> seasonalAdjustment(std::span<const double> y, const SeasonalParams& params = {});

// ---- Impulse responses and coefficient sequences ---------------------------

// A filter of a sample of T points is a T x T matrix Psi (the trend, or the
// adjusted series, is Psi y). For the point k, the impulse response is its
// column k, Psi e_k (the output for a unit impulse at k), and the coefficient
// sequence its row k, Psi' e_k (the weights that make the estimate at k).
// They coincide for the symmetric Hodrick-Prescott and seasonal matrices and
// differ for the Butterworth filter of order above 2. Each writes T = out.size()
// values (the sample length, at least 3 for Hodrick-Prescott and Butterworth,
// at least s for the seasonal filter) and refuses k >= T. O(T).
enum class ImpulseKind { response, coefficients };

// Psi = I - lambda Q (I + lambda Q'Q)^-1 Q' (symmetric: both kinds alike).
Status hpImpulse(std::size_t point, const HpParams& params, std::span<double> out,
                 ImpulseKind kind = ImpulseKind::response);
// Psi = I - lamOne S(n-2) Q W^-1 Q', W = lamTwo M(n) + lamOne S(n). Every
// coefficient sequence sums to 1 and has first moment k: the filter passes
// straight lines.
Status butterworthImpulse(std::size_t point, const ButterworthParams& params, std::span<double> out,
                          ImpulseKind kind = ImpulseKind::response);
// Psi = factor S D^-1 S', the seasonally adjusting matrix applied to levels
// (symmetric: both kinds alike). It passes no straight line: its columns do
// not sum to 1.
Status seasonalImpulse(std::size_t point, const SeasonalCoefficients& coefficients, std::span<double> out,
                       ImpulseKind kind = ImpulseKind::response);
Status seasonalImpulse(std::size_t point, const SeasonalParams& params, std::span<double> out,
                       ImpulseKind kind = ImpulseKind::response);

Result<std::vector<double>> hpImpulse(std::size_t length, std::size_t point, const HpParams& params,
                                      ImpulseKind kind = ImpulseKind::response);
Result<std::vector<double>> butterworthImpulse(std::size_t length, std::size_t point, const ButterworthParams& params,
                                               ImpulseKind kind = ImpulseKind::response);
Result<std::vector<double>> seasonalImpulse(std::size_t length, std::size_t point, const SeasonalParams& params,
                                            ImpulseKind kind = ImpulseKind::response);

// ---- Gains ----------------------------------------------------------------

// The gains at the given frequencies (radians, any finite values; the
// filters' gains are even and 2 pi periodic), into gains (one per frequency):
//   Butterworth       1 / (1 + (tan(w/2) cot(c/2))^(2n)), exactly 1 at 0,
//                     1/2 at the cut-off to rounding, falling towards 0 at pi
//                     (where it may underflow to 0 for high orders); with a
//                     cut-off of 0, 1 at 0 and 0 elsewhere;
//   Hodrick-Prescott  1 / (1 + lambda (2 sin(w/2))^4): 1 at 0, 1 / (1 + 16
//                     lambda) at pi;
//   seasonal          the numerator over the denominator polynomial on the
//                     unit circle, each summed in extended precision (near a
//                     seasonal frequency the numerator is a small difference
//                     of terms of order s): 1 at 0, 0 at the seasonal
//                     frequencies to about 1E-15.
// O(1) per frequency (O(s) for the seasonal gain). Refuse a non-finite
// frequency and parameters outside their ranges.
Status butterworthGain(std::span<const double> frequencies, const ButterworthParams& params, std::span<double> gains);
Status hpGain(std::span<const double> frequencies, const HpParams& params, std::span<double> gains);
Status seasonalGain(std::span<const double> frequencies, const SeasonalCoefficients& coefficients,
                    std::span<double> gains);
Result<std::vector<double>> butterworthGain(std::span<const double> frequencies, const ButterworthParams& params);
Result<std::vector<double>> hpGain(std::span<const double> frequencies, const HpParams& params);
Result<std::vector<double>> seasonalGain(std::span<const double> frequencies, const SeasonalParams& params);

// ---- Poles and zeros ------------------------------------------------------

// The sets the pole-zero diagram draws: the poles of the trend (or adjusting)
// filter inside the unit circle and its zeros. O(n) for Butterworth; the
// factorisation and roots of a polynomial of degree 2 or s - 1 for the others.
struct PolesAndZeros {
    std::vector<Complex> poles;
    std::vector<Complex> zeros;
};

// Butterworth (order from 1, cut-off in [0, pi]): the n poles of the digital
// filter made from the analogue prototype by the bilinear transformation,
// (1 - W^2, 2 W cos theta_k) / (1 + 2 W sin theta_k + W^2) with W =
// tan(cutoff / 2) and theta_k = pi (2k - 1) / 2n, in conjugate pairs k and n
// + 1 - k (the middle one real for odd n); and n zeros at -1.
Result<PolesAndZeros> butterworthPolesAndZeros(const ButterworthParams& params);
// The n zeros alone (order from 1).
Result<std::vector<Complex>> butterworthZeros(int order);

// Hodrick-Prescott: the two poles, the roots of z^2 + mu1 z + mu2 where 1 +
// mu1 z + mu2 z^2 is the moving-average factor of the denominator 1 + lambda
// (1 - z)^2 (1 - 1/z)^2 (see hpDenominator): a conjugate pair for lambda > 0,
// the one with positive imaginary part first; no zeros.
Result<PolesAndZeros> hpPolesAndZeros(const HpParams& params);

// The Laurent coefficients of the Hodrick-Prescott denominator, (1 + 6 lambda,
// -4 lambda, lambda), divided by lambda when lambda is at least 0.5 (its
// moving-average factor is the same; only the variance differs).
std::vector<double> hpDenominator(double lambda);

// Seasonal: the s - 1 zeros, the s-th roots of unity other than 1 (for s = 4
// and 12 the points on the axes exact, the others from the cosine and sine of
// pi/6 and pi/3); the s - 1 poles, the roots of z^(s-1) mu(1/z), mu the
// moving-average factor of the denominator, in the order found.
Result<PolesAndZeros> seasonalPolesAndZeros(const SeasonalParams& params);
Result<std::vector<Complex>> seasonalZeros(int period);
Result<std::vector<Complex>> seasonalPoles(const SeasonalCoefficients& coefficients);

}  // namespace trendex
