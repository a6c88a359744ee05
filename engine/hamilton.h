// The Hamilton regression filter: the cycle is the error of a linear
// projection of the series h points ahead on its p latest values,
//
//   y(t + h) = b0 + b1 y(t) + b2 y(t - 1) + ... + bp y(t - p + 1) + v(t + h),
//
// fitted by least squares over every t the series allows (t = p - 1 ..
// T - h - 1, counted from 0: n = T - p - h + 1 observations). The trend at
// s = t + h is the fitted value b0 + sum_i bi y(s - h - i + 1), the cycle the
// residual y(s) - trend(s). Both are defined from point p + h - 1 on
// (hamiltonFirstDefined); the first p + h - 1 points have none, and the span
// outputs hold NaN there.
//
// The usual choice is a horizon of two years and a year of lags
// (hamiltonDefaults): quarterly h = 8, p = 4; monthly h = 24, p = 12; annual
// h = 2, p = 1.
//
// As a filter, the cycle at s weighs y(s) by 1 and y(s - h - i + 1) by -bi,
// i = 1 .. p (the constant b0 aside): its response is
//   C(omega) = 1 - sum_{i=1..p} bi e^{-i omega (h + i - 1)},
// and the trend's is 1 - C(omega) (hamiltonWeights, hamiltonResponse).
//
// Refusals: h < 1, p < 1; a series shorter than 2p + h + 1 points (the
// regression's n observations must outnumber its p + 1 coefficients, so that
// the residual variance has a degree of freedom); a value that is not finite;
// lagged values that are collinear (a constant series, or with p >= 2 a
// straight line): ErrorCode::singular.
//
// The fit: the series shifted by its mean, the regressors and y(t + h)
// centred on their means, their cross products summed in long double (those
// of the regressors from p sums of lagged products, each regressor being the
// one before it moved by a point), the normal equations solved by an LDL'
// factorisation in long double and the solution refined once from the
// residuals of the fit. The coefficients agree with a Householder QR solve to
// a few units of rounding times the condition number of the centred
// regressors. A regressor counts as collinear with the ones before it when
// the part of it they leave unexplained has less than 1e-7 of its length
// (the condition number of the centred design beyond about 1e7). O(T p + p^3)
// operations and O(p^2) memory; the Newey-West standard errors take
// O(T (p + h) p) more operations and O(h p) more memory.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/response.h"
#include "engine/series.h"
#include "engine/status.h"

namespace trendex {

struct HamiltonParams {
    int horizon = 8;  // h >= 1: how many points ahead the projection looks
    int lags = 4;     // p >= 1: how many of the latest values it uses
};

// The usual parameters for a series of the given number of observations a
// year: 4 (quarterly) {8, 4}, 12 (monthly) {24, 12}, 1 (annual) {2, 1}.
// Other frequencies are refused (ErrorCode::outOfRange): their h and p are
// the caller's to choose.
Result<HamiltonParams> hamiltonDefaults(int observationsPerYear);

// For h, p >= 1: the first point (from 0) with a trend and a cycle, p + h - 1,
// and the shortest series accepted, 2p + h + 1. A series of T points has
// T - hamiltonFirstDefined(params) points with a trend and a cycle, the
// points hamiltonFirstDefined(params) .. T - 1.
constexpr std::size_t hamiltonFirstDefined(const HamiltonParams& params)
{
    return static_cast<std::size_t>(params.lags) + static_cast<std::size_t>(params.horizon) - 1;
}
constexpr std::size_t hamiltonShortest(const HamiltonParams& params)
{
    return 2 * static_cast<std::size_t>(params.lags) + static_cast<std::size_t>(params.horizon) + 1;
}

// Writes the trend (the fitted values) and the cycle (the residuals) into
// trend and cycle, each of y's length, NaN before hamiltonFirstDefined;
// neither may share storage with y. Refusals (see above) leave both
// untouched.
Status hamiltonFilter(std::span<const double> y, const HamiltonParams& params, std::span<double> trend,
                      std::span<double> cycle);

// The same on fresh vectors.
Result<TrendCycle> hamiltonFilter(std::span<const double> y, const HamiltonParams& params);

// How the coefficients' standard errors are estimated.
enum class StandardErrors {
    // s^2 (Z'Z)^-1, Z the design (a column of ones and the p lags) and s^2 the
    // residual sum of squares over n - p - 1: right when the errors are
    // uncorrelated and of one variance. The default.
    classical,
    // Newey and West's (Z'Z)^-1 Omega (Z'Z)^-1 with
    // Omega = G(0) + sum_{l=1..h-1} (1 - l/h) (G(l) + G(l)'),
    // G(l) = sum_t z(t) v(t) v(t-l) z(t-l)', v the residuals, and no correction
    // for degrees of freedom: errors of h-step projections overlap and are
    // correlated up to lag h - 1 even when the model holds (with h = 1 these
    // are White's heteroskedasticity-consistent errors).
    neweyWest,
};

struct HamiltonRegression {
    HamiltonParams params;
    std::vector<double> coefficients;    // b0, b1, ..., bp
    std::vector<double> standardErrors;  // of each coefficient, in the same order
    StandardErrors errors = StandardErrors::classical;
    double residualVariance = 0;   // s^2: the residual sum of squares over n - p - 1
    std::size_t observations = 0;  // n = T - p - h + 1
};

// The fitted regression with the standard errors asked for. The same
// refusals as the filter.
Result<HamiltonRegression> hamiltonRegression(std::span<const double> y, const HamiltonParams& params,
                                              StandardErrors errors = StandardErrors::classical);

// The regression as a filter: w[j] is the weight on y(s - j), j = 0 ..
// h + p - 1. The cycle's: w[0] = 1, w[h + i - 1] = -bi, the others 0; the
// trend's: w[h + i - 1] = bi, the others 0 (the trend also holds the constant
// b0, which no weight carries).
std::vector<double> hamiltonWeights(const HamiltonRegression& regression, Component component);

// The response of those weights (see causalResponse) at the frequencies:
// gain (and phase, unless left empty) of the frequencies' length.
Status hamiltonResponse(const HamiltonRegression& regression, Component component, std::span<const double> frequencies,
                        std::span<double> gain, std::span<double> phase = {});

}  // namespace trendex
