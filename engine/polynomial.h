// Polynomial trends by ordinary or weighted least squares, and the weight
// profiles that make a weighted trend pass through the midst of the data at
// both ends of the sample.
//
// No normal equations are formed. For the abscissae x and weights w of the
// sample, the polynomials orthogonal under the inner product
// <f, g> = sum of w[t] f(x[t]) g(x[t]) are built by the three-term recurrence
// (Forsythe's method)
//   phi[0](x) = 1,  phi[1](x) = x - gamma[1],
//   phi[k+1](x) = (x - gamma[k+1]) phi[k](x) - delta[k+1] phi[k-1](x),
//   gamma[k+1] = <x phi[k], phi[k]> / <phi[k], phi[k]>,
//   delta[k+1] = <phi[k], phi[k]> / <phi[k-1], phi[k-1]>,
// and the fitted polynomial of degree q is the sum of alpha[k] phi[k],
// alpha[k] = <y, phi[k]> / <phi[k], phi[k]>, k = 0 .. q. One fit costs
// O(n q) operations (two passes over the data per degree) and three work
// series of n points; the fit of a trend in time uses x[t] = t, unscaled.
//
// Accuracy. The sums of the recurrence are compensated (plain within blocks
// of 64 points, the block totals by two-sums), and the recurrence is well
// conditioned: the fitted values agree with a Householder QR solution in
// extended precision to a few units of rounding of the data's scale (about
// 2e-15 of it at degree 15 on 2,501 points, the program's largest case, and
// 3e-16 at degree 3 on a million). What limits the degree is the range of
// double precision: over an unscaled time index the monic phi[k] grow like
// (n / 4)^k, so <phi[k], phi[k]>, about n (n / 4)^(2k), overflows once k
// exceeds about 150 / log10(n / 4), and a fit that would need it is refused
// (with unit weights, degree 54 and above on 2,501 points, 28 and above on a
// million). The power coefficients
// (powerCoefficients) come out to about 1e-11 of their size at degree 15 on
// 2,501 points, but the power form itself is very badly conditioned over
// 0 .. n - 1: summing beta[i] t^i cancels terms far larger than the trend,
// losing some 1e-11 of the trend's scale at degree 10 and 1e-7 at degree 15
// on 2,501 points. They serve for display (the program lists them up to
// degree 10); evaluate a trend with polynomialOrdinate.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/series.h"
#include "engine/status.h"

namespace trendex {

// A fitted polynomial as the recurrence leaves it, indexed as above:
// alpha[0 .. q]; gamma and delta of q + 2 elements each, gamma[1 .. q + 1]
// and delta[2 .. q + 1] in use (gamma[0], delta[0] and delta[1] are 0). The
// last gamma and delta belong to phi[q + 1]; the polynomial itself needs
// gamma[1 .. q] and delta[2 .. q] only.
struct OrthogonalPolynomial {
    std::vector<double> alpha;
    std::vector<double> gamma;
    std::vector<double> delta;
    int degree() const { return static_cast<int>(alpha.size()) - 1; }
};

// The value form of a fit: the polynomial and the fitted values.
struct PolynomialFit {
    OrthogonalPolynomial polynomial;
    std::vector<double> fitted;
};

// Success when the weights can serve a fit of the given degree: degree >= 0,
// every weight finite and not negative, and at least degree + 1 of them
// positive (so that the sum of the weights and every denominator of the
// recurrence are positive). Refusals name the first weight at fault.
Status checkPolynomialWeights(std::span<const double> weights, int degree);

// The weighted least-squares polynomial of the given degree through
// (x[t], y[t]), t = 0 .. n - 1: the fitted values into `fitted` (n points)
// and the recurrence into `polynomial`. `weights` holds n weights, or is
// empty for ordinary least squares (every weight 1; the same arithmetic as
// weights of 1). Refuses a degree below 0; a series of fewer than degree + 1
// points or with a value not finite; abscissae not finite or not as many as
// the points; weights that checkPolynomialWeights refuses; fewer than
// degree + 1 distinct abscissae of positive weight; and a recurrence that
// overflows (see above). A refusal leaves `fitted` and `polynomial` as they
// were. `fitted` may be y itself. Cost O(n q) and, for counting the distinct
// abscissae, O(n log n).
Status fitPolynomial(std::span<const double> x, std::span<const double> y, std::span<const double> weights, int degree,
                     std::span<double> fitted, OrthogonalPolynomial& polynomial);
Result<PolynomialFit> fitPolynomial(std::span<const double> x, std::span<const double> y,
                                    std::span<const double> weights, int degree);

// The polynomial trend in time of y: the fit at x[t] = t, t = 0 .. n - 1
// (weights as for fitPolynomial, empty for ordinary least squares), the trend
// into `trend` and the residuals y[t] - trend[t] into `residuals` (n points
// each; either may be y itself), and, when `polynomial` is given, the
// recurrence into it. The same refusals as fitPolynomial; nothing is written
// on a refusal. Cost O(n q).
Status polynomialTrend(std::span<const double> y, int degree, std::span<const double> weights, std::span<double> trend,
                       std::span<double> residuals, OrthogonalPolynomial* polynomial = nullptr);
// The value form: the trend and, as the cycle, the residuals.
Result<TrendCycle> polynomialTrend(std::span<const double> y, int degree, std::span<const double> weights = {});

// The value at t of the sum of alpha[k] phi[k], k = 0 .. q (q = alpha.size()
// - 1), by Clenshaw's backward recurrence: d[q] = alpha[q],
// d[q-1] = alpha[q-1] + (t - gamma[q]) d[q],
// d[j] = alpha[j] + (t - gamma[j+1]) d[j+1] - delta[j+2] d[j+2], the value
// d[0]. The spans form reads gamma[1 .. q] and delta[2 .. q]: for q of 1 or
// more they hold at least q + 1 elements each, leading unused ones included.
// A polynomial without alpha, or with gamma or delta too short, gives NaN.
// Cost O(q).
double polynomialOrdinate(const OrthogonalPolynomial& polynomial, double t);
double polynomialOrdinate(std::span<const double> alpha, std::span<const double> gamma, std::span<const double> delta,
                          double t);

// The coefficients beta[0 .. q] of t^0 .. t^q of the polynomial (see the
// accuracy remarks above), by carrying the power coefficients of phi[k] and
// phi[k-1] through the recurrence. The spans form writes into beta (q + 1
// elements); it refuses an empty alpha, and gamma or delta of fewer than
// q + 1 elements when q is 1 or more, leaving beta untouched. Cost O(q^2).
Status powerCoefficients(std::span<const double> alpha, std::span<const double> gamma, std::span<const double> delta,
                         std::span<double> beta);
Result<std::vector<double>> powerCoefficients(const OrthogonalPolynomial& polynomial);

// ---- weight profiles ------------------------------------------------------------

// The profiles of the weights page. The shaped ones are U-shaped and
// symmetric about the middle of the sample: maxWeight at the two ends,
// minWeight on a middle segment covering middlePercent of the sample, with
// a cosine-bell, quadratic or crenellated (two-level) transition.
enum class WeightProfile {
    uniform,      // every weight 1 (ordinary least squares); the other fields are not read
    cosineBell,   //
    quadratic,    //
    crenellated,  //
};

// The program's page sets minWeight to 1 and middlePercent to 0 (50 for the
// crenellated profile) when a profile is chosen, and asks for maxWeight.
struct WeightProfileParams {
    WeightProfile profile = WeightProfile::uniform;
    double minWeight = 1;      // on the middle segment, finite and not negative
    double maxWeight = 1;      // at the two ends, finite and not negative
    double middlePercent = 0;  // the middle segment's length, 0 to 100 per cent of the sample
};

// The profile over T = weights.size() points. With F = middlePercent / 100,
// the end length c is (1 - F) T / 2 rounded to the nearest whole number, a
// half to the even neighbour (T = 102 and 50 per cent give 26, T = 98 gives
// 24); with no middle segment (middlePercent 0) c is T div 2 for the cosine
// bell and the quadratic and T div 4 for the crenellated profile. For
// s = 0 .. T div 2 the weight v(s) goes to w[s] and to its mirror image
// w[T - 1 - s] (so for an even T the two middle points both get v(T / 2),
// and for T = 2 the ends get v(1)); beyond c, v(s) = minWeight, and for s
// up to c:
//   crenellated: maxWeight;
//   cosine bell: minWeight + (maxWeight - minWeight) (1 + cos(pi s / c)) / 2
//                (maxWeight when c is 0);
//   quadratic:   the parabola through maxWeight at 0 and at z2 with its
//                minimum minWeight at z1, where z1 = c, z2 = 2c with a middle
//                segment and z1 = (T - 1) / 2, z2 = T - 1 without
//                (maxWeight when z1 is 0).
// Refuses an empty span and, for the shaped profiles, weights that are not
// finite or are negative and a middle segment outside 0 .. 100 per cent;
// the weights are untouched then. Cost O(T).
Status weightProfile(const WeightProfileParams& params, std::span<double> weights);
Result<std::vector<double>> weightProfile(const WeightProfileParams& params, std::size_t length);

}  // namespace trendex
