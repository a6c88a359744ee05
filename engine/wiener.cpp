/*
 * Splits a series into trend and cycle, or into adjusted series and seasonal component, by solving
 * symmetric banded systems, and computes the impulse responses, gains, poles and zeros of the same
 * filters. A filter checks its arguments, forms its band, runs the chain of transpose operator,
 * solve and operator on private scratch, and writes the caller's spans once the result is known to
 * be finite. The impulse functions push a unit vector through the same chain, but in the output
 * span itself, so they factor the band before their first write. Gains, poles and zeros need no
 * sample: they come from the parameters or from the coefficients that seasonalCoefficients makes.
 * The value forms allocate the results and call the span forms, so the checks and the arithmetic
 * live in one place.
 */
#include "engine/wiener.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/banded.h"
#include "engine/cumulation.h"
#include "engine/roots.h"
#include "engine/transforms.h"
#include "engine/wkoperators.h"

namespace trendex {

namespace {
constexpr double pi = std::numbers::pi;
// The highest Butterworth order: beyond it the binomial coefficients of the
// band, up to C(2n, n), leave the doubles.
constexpr int highestButterworthOrder = 500;

// Formats a value for the error messages. Seventeen significant digits tell any two doubles apart,
// so a value just outside a limit does not print as the limit itself; 0.1 comes out as
// 0.10000000000000001.
std::string number(double v)
{
    // The longest text has a sign, 17 digits, a point and an exponent such as e-308: 24 characters
    // and the terminator, so 40 is enough.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// Tests the two half-open ranges for a common element: each must begin before the other ends.
// Spans that merely touch, such as elements 0 to 4 and 5 to 9 of one array, do not overlap, and an
// empty span overlaps nothing.
bool overlaps(std::span<const double> a, std::span<const double> b)
{
    if (a.empty() || b.empty()) return false;
    // std::less orders pointers into unrelated arrays consistently, which the built-in < does not
    // promise.
    const std::less<const double*> before;
    return before(a.data(), b.data() + b.size()) && before(b.data(), a.data() + a.size());
}

// Success when the two outputs have n elements each and are distinct.
Status checkPair(std::size_t n, std::span<double> first, std::span<double> second)
{
    // The sizes are checked first, so an overlap is reported just for outputs that already have
    // the right length.
    if (Status s = checkOutputs(n, first, second); !s.ok()) return s;
    if (overlaps(first, second)) return {ErrorCode::sizeMismatch, "The two outputs must be separate spans"};
    return {};
}

// The series a filter reads while it writes its outputs: y itself, or a copy
// of it when an output overlaps it otherwise than as the very same span (the
// outputs are written at each t after y[t] has been read for the last time).
std::span<const double> readable(std::span<const double> y, std::span<double> first, std::span<double> second,
                                 std::vector<double>& copy)
{
    // An output that starts where y starts is harmless, since element t of both is the same double
    // and is read before it is written. One shifted by a single element is not: writing out[t]
    // would destroy y[t + 1] before its turn.
    const auto partial = [y](std::span<double> out) { return overlaps(y, out) && out.data() != y.data(); };
    if (!partial(first) && !partial(second)) return y;
    // The copy lives in the caller's vector because the returned span points into it; that vector
    // must outlast the use of the span.
    copy.assign(y.begin(), y.end());
    return copy;
}

// Scratch of n doubles, not initialised (the filters write every element
// before reading it).
std::unique_ptr<double[]> scratch(std::size_t n) { return std::unique_ptr<double[]>(new double[n]); }

// True when no element is infinite or NaN; an empty span passes. The filters use it both on
// coefficients and on intermediate results.
bool finite(std::span<const double> v)
{
    for (const double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

// The inputs have passed their own checks by the time this is used, so a non-finite value in the
// scratch comes from the arithmetic and is reported as a range error, not as bad data.
Status overflowed(const char* what)
{
    return {ErrorCode::outOfRange, std::string(what) +
                                       ": the arithmetic overflowed; the values of the series are too large in "
                                       "magnitude for it"};
}

Status checkLambda(double lambda, const char* what)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too; isfinite then removes positive infinity. Zero passes.
    if (!(lambda >= 0) || !std::isfinite(lambda)) {
        return {ErrorCode::outOfRange,
                std::string(what) + " must be a finite number of at least 0; it is " + number(lambda)};
    }
    return {};
}

Status checkHp(const HpParams& params)
{
    return checkLambda(params.lambda, "The smoothing parameter lambda of the Hodrick-Prescott filter");
}

// The limits depend on the caller. The matrix filters pass a lowest order of 2 and no zero
// cut-off, because they use the band of order n - 2; the gain, poles and zeros are closed formulae
// that also hold for order 1 and a cut-off of 0.
Status checkButterworth(const ButterworthParams& params, int lowestOrder, bool zeroCutoff)
{
    if (params.order < lowestOrder || params.order > highestButterworthOrder) {
        return {ErrorCode::outOfRange,
                "The order of the Butterworth filter must lie between " + std::to_string(lowestOrder) + " and " +
                    std::to_string(highestButterworthOrder) + "; it is " + std::to_string(params.order)};
    }
    const double c = params.cutoff;
    // Both tests are negated so that a NaN cut-off fails the first one. The upper end pi is
    // accepted in either mode.
    if (!(c <= pi) || !(zeroCutoff ? c >= 0 : c > 0)) {
        return {ErrorCode::outOfRange, std::string("The cut-off of the Butterworth filter must lie in ") +
                                           (zeroCutoff ? "[0, pi]" : "(0, pi]") + ", in radians; it is " + number(c)};
    }
    return {};
}

// The finite-sample filter's band lamTwo M(n) + lamOne S(n) holds M(n) and
// S(n) in the ratio lambda: beyond 2^53 either way the smaller part falls
// below the rounding of the larger, the band is that of the larger alone and
// the filter is lost.
Status checkButterworthBand(const ButterworthParams& params, const ButterworthSmoothing& w)
{
    // Folds the two directions into one number of at least 1, so a single limit serves for both. A
    // lambda that has underflowed to 0 gives an infinite ratio and is refused as well. Order 12 at
    // 30 degrees has a ratio near 5E13, below 2^53 (about 9E15), and passes.
    const double ratio = std::max(w.lambda, 1 / w.lambda);
    if (!(ratio < 0x1p53)) {
        return {ErrorCode::outOfRange,
                "The Butterworth filter of order " + std::to_string(params.order) + " with a cut-off of " +
                    number(params.cutoff) + " radians has a smoothing parameter of " + number(w.lambda) +
                    ": beyond 2^53 or below 2^-53 its band matrix cannot be formed in double precision; a lower "
                    "order or a cut-off nearer pi/2 can"};
    }
    return {};
}

Status checkPeriod(int period, int lowest)
{
    if (period < lowest) {
        return {ErrorCode::outOfRange,
                "The seasonal period must be at least " + std::to_string(lowest) + "; it is " + std::to_string(period)};
    }
    return {};
}

// The coefficients and the gain accept a period of 1, the identity; the filters, impulse responses
// and poles ask for at least 2. The caller passes the limit that applies to it.
Status checkSeasonalParams(const SeasonalParams& params, int lowestPeriod)
{
    if (Status s = checkPeriod(params.period, lowestPeriod); !s.ok()) return s;
    if (Status s = checkLambda(params.lambda, "The smoothing parameter lambda of the seasonal filter"); !s.ok())
        return s;
    // The range is open at both ends, and the negated form refuses NaN along with -1 and 1.
    if (!(params.pole > -1 && params.pole < 1)) {
        return {ErrorCode::outOfRange,
                "The pole of the seasonal filter must lie in (-1, 1); it is " + number(params.pole)};
    }
    return {};
}

// Guards the matrix functions against coefficients filled in by hand. The numerator is not looked
// at, since those functions use just the factor and the denominator; seasonalGain, which does read
// the numerator, makes its own checks.
Status checkCoefficients(const SeasonalCoefficients& c)
{
    if (Status s = checkPeriod(c.period, 2); !s.ok()) return s;
    if (c.denominator.size() != static_cast<std::size_t>(c.period)) {
        return {ErrorCode::sizeMismatch, "The seasonal filter of period " + std::to_string(c.period) +
                                             " has a denominator of " + std::to_string(c.period) + " coefficients; " +
                                             std::to_string(c.denominator.size()) + " were given"};
    }
    if (!std::isfinite(c.factor) || !finite(c.denominator))
        return {ErrorCode::notFinite, "The coefficients of the seasonal filter must be finite numbers"};
    return {};
}

// The index is unsigned, so the upper bound is the whole test; the last valid point of a sample of
// 10 is 9.
Status checkPoint(std::size_t point, std::size_t length)
{
    if (point >= length) {
        return {ErrorCode::outOfRange, "The point of the impulse must lie in the sample, 0 to " +
                                           std::to_string(length) + " - 1; it is " + std::to_string(point)};
    }
    return {};
}

Status checkFrequencies(std::span<const double> frequencies, std::span<double> gains)
{
    // The frequencies are checked like a series with a minimum length of 0, so an empty list is
    // accepted and yields no gains.
    if (Status s = checkSeries(frequencies, 0, "A gain"); !s.ok()) return s;
    return checkOutputs(frequencies.size(), gains);
}

// trend[t] := the data less lamOne x[t], cycle[t] := the data less the trend
// (see splitTrendCycle); y[t] is read before either output at t is written.
void split(std::span<const double> y, const double* x, double lamOne, std::span<double> trend, std::span<double> cycle)
{
    for (std::size_t t = 0; t < y.size(); ++t) {
        // Held in a local because trend or cycle may be the same span as y, and the write to
        // trend[t] would then change the value the cycle needs.
        const double data = y[t];
        const double level = data - lamOne * x[t];
        trend[t] = level;
        // The cycle is taken from the rounded trend, not from lamOne x[t] directly, so that
        // whatever rounding went into the trend is made up for here. With data 1 and lamOne x[t] =
        // 1E-17 the trend is 1 and the cycle 0.
        cycle[t] = data - level;
    }
}

// The unscaled Butterworth cycle S(n-2) Q W^-1 Q' v of the T values in x
// (the data, or a unit vector), in place, with solve(z) := W^-1 z in place;
// without the product with S(n-2) when `last` is false.
template <typename Solve>
Status butterworthCycleOf(double* x, std::size_t T, int order, Solve solve, bool last = true)
{
    (void)twofoldDifferenceTranspose(std::span<double>(x, T));
    // The transposed difference leaves T - 2 values at the front of x; only these enter the solve,
    // and the next step spreads them over T again. T must be at least 3 for the system to have a
    // row.
    if (Status s = solve(std::span<double>(x, T - 2)); !s.ok()) return s;
    (void)twofoldDifference(std::span<double>(x, T));
    // Order 2 is the lowest possible here, as the index order - 2 would go negative below it. The
    // caller multiplies by -lamOne or subtracts lamOne times the result, which keeps this chain
    // free of scaling.
    if (last) (void)multiplyToeplitzBand(differenceBand(order - 2), std::span<double>(x, T));
    return {};
}

// factor S D^-1 S' of the T values in x, in place, with solve(z) := D^-1 z.
template <typename Solve>
Status seasonalOf(double* x, std::size_t T, int s, double factor, Solve solve)
{
    (void)seasonalSumTranspose(std::span<double>(x, T), s);
    // The transposed summation over s neighbours leaves T - s + 1 values: 7 for T = 10 and s = 4.
    // The callers ensure T >= s, without which the unsigned length would wrap round.
    if (Status st = solve(std::span<double>(x, T - s + 1)); !st.ok()) return st;
    (void)seasonalSum(std::span<double>(x, T), s, factor);
    return {};
}

// Puts the filter's name before a message from the band solver and keeps its code, so the caller
// learns which filter failed.
Status named(const Status& s, const char* what) { return {s.code(), std::string(what) + ": " + s.message()}; }

// The factor of a band matrix for the impulse responses, which check it
// before they write.
Result<ToeplitzBandFactor> factorOf(std::span<const double> band, std::size_t order, const char* what)
{
    Result<ToeplitzBandFactor> f = ToeplitzBandFactor::make(band, order);
    if (!f.ok()) return named(f.status(), what);
    return f;
}

// x := A^-1 x for the filters, on their own scratch: the factorisation and
// the forward substitution go together.
auto solverOn(std::span<const double> band, const char* what)
{
    // The lambda keeps a span, not the coefficients, so the vector behind the band must live until
    // the solve is done.
    return [band, what](std::span<double> x) -> Status {
        // Differences of very large finite data can overflow. Testing before the factorisation
        // makes this an overflow error and keeps infinities out of the substitution.
        if (!finite(x)) return overflowed(what);
        // The right-hand side is overwritten while the band is being factored, so a band that
        // fails part of the way leaves x spoilt. That is why this solver is for scratch, and the
        // impulse functions, which work in the caller's span, use solverWith.
        Result<ToeplitzBandFactor> f = ToeplitzBandFactor::makeSolvingForward(band, x);
        if (!f.ok()) return named(f.status(), what);
        return f.value().solveBackward(x);
    };
}

// x := A^-1 x with a factor made before.
auto solverWith(const ToeplitzBandFactor& factor)
{
    // Holds a reference: the factor must outlive the returned solver.
    return [&factor](std::span<double> x) { return factor.solve(x); };
}

// The s-th roots of unity without 1, anticlockwise from the smallest angle; the tabulated cases
// follow the same order as the loop. The root 1 is left out because it stands for zero frequency,
// which the filter passes with gain 1. Needs s of at least 2, which the callers check.
std::vector<Complex> seasonalZerosOf(int s)
{
    if (s == 4) return {Complex{0, 1}, Complex{-1, 0}, Complex{0, -1}};
    if (s == 12) {
        // By symmetry from pi/6 and pi/3, the four on the axes exact.
        const double c6 = std::cos(pi / 6), s6 = std::sin(pi / 6);
        const double c3 = std::cos(pi / 3), s3 = std::sin(pi / 3);
        return {Complex{c6, s6},  Complex{c3, s3},  Complex{0, 1},     Complex{-c3, s3},
                Complex{-c6, s6}, Complex{-1, 0},   Complex{-c6, -s6}, Complex{-c3, -s3},
                Complex{0, -1},   Complex{c3, -s3}, Complex{c6, -s6}};
    }
    std::vector<Complex> zeros(static_cast<std::size_t>(s - 1));
    for (int k = 1; k < s; ++k) {
        const double angle = 2 * pi * k / s;
        zeros[static_cast<std::size_t>(k - 1)] = Complex{std::cos(angle), std::sin(angle)};
    }
    return zeros;
}

// Allocates the sample and lets the span form fill it and do all the checking; a length too short,
// 0 included, is refused there. The span form comes in as a callable because its name is
// overloaded and could not be deduced as a template argument.
template <typename Params, typename Form>
Result<std::vector<double>> impulseValue(std::size_t length, std::size_t point, const Params& params, ImpulseKind kind,
                                         Form form)
{
    std::vector<double> out(length);
    if (Status s = form(point, params, std::span<double>(out), kind); !s.ok()) return s;
    return out;
}
}  // namespace

Result<SeasonalCoefficients> seasonalCoefficients(const SeasonalParams& params)
{
    if (Status s = checkSeasonalParams(params, 1); !s.ok()) return s;
    const int S = params.period;
    const std::size_t n = static_cast<std::size_t>(S);
    std::vector<double> mu(n);
    mu[0] = 1;
    for (std::size_t j = 1; j < n; ++j) mu[j] = mu[j - 1] * params.pole;
    const std::vector<double> gamma = laurentCoefficients(mu);
    SeasonalCoefficients c;
    c.period = S;
    c.denominator.resize(n);
    c.numerator.resize(n);
    // n - j is the j-th Laurent coefficient of |S(z)|^2, the number of pairs of ones that lie j
    // apart: 4, 3, 2, 1 for a period of 4.
    for (std::size_t j = 0; j < n; ++j) c.denominator[j] = params.lambda * gamma[j] + static_cast<double>(n - j);
    double atOne = 0;
    for (std::size_t j = 1; j < n; ++j) atOne += c.denominator[j];
    // The off-centre coefficients count twice, once for z^j and once for z^-j; only j >= 0 is
    // stored.
    atOne = c.denominator[0] + 2 * atOne;
    c.factor = atOne / (static_cast<double>(S) * S);
    for (std::size_t j = 0; j < n; ++j) c.numerator[j] = static_cast<double>(n - j) * c.factor;
    return c;
}

// ---- Filters --------------------------------------------------------------

Status hpFilter(std::span<const double> y, const HpParams& params, std::span<double> trend, std::span<double> cycle)
{
    constexpr const char* what = "The Hodrick-Prescott filter";
    if (Status s = checkSeries(y, 3, what); !s.ok()) return s;
    if (Status s = checkHp(params); !s.ok()) return s;
    if (Status s = checkPair(y.size(), trend, cycle); !s.ok()) return s;
    const std::size_t T = y.size();
    const std::vector<double> band = hpBand(params.lambda);
    // T elements although the solve uses T - 2: the difference operator then expands the solution
    // in place to the full length.
    const std::unique_ptr<double[]> x = scratch(T);
    (void)twofoldDifferenceTranspose(y, std::span<double>(x.get(), T - 2));
    if (Status s = solverOn(band, what)(std::span<double>(x.get(), T - 2)); !s.ok()) return s;
    (void)twofoldDifference(std::span<double>(x.get(), T));
    // The last difference can overflow even when the solve did not. This is the final point of
    // refusal; the outputs are still untouched.
    if (!finite(std::span<const double>(x.get(), T))) return overflowed(what);

    std::vector<double> copy;
    // readable is called after the solve, so a copy of y is made only when the filter has
    // succeeded and an output partly overlaps the input.
    split(readable(y, trend, cycle, copy), x.get(), params.lambda, trend, cycle);
    return {};
}

Result<TrendCycle> hpFilter(std::span<const double> y, const HpParams& params)
{
    return intoPair<TrendCycle>(y.size(),
                                [&](std::span<double> a, std::span<double> b) { return hpFilter(y, params, a, b); });
}

Status butterworthFilter(std::span<const double> y, const ButterworthParams& params, std::span<double> trend,
                         std::span<double> cycle)
{
    constexpr const char* what = "The Butterworth filter";
    if (Status s = checkSeries(y, 3, what); !s.ok()) return s;
    if (Status s = checkButterworth(params, 2, false); !s.ok()) return s;
    if (Status s = checkPair(y.size(), trend, cycle); !s.ok()) return s;
    const std::size_t T = y.size();
    const ButterworthSmoothing w = butterworthSmoothing(params.order, params.cutoff);
    if (Status s = checkButterworthBand(params, w); !s.ok()) return s;
    const std::vector<double> band = butterworthBand(params.order, w.lamOne, w.lamTwo);
    const std::unique_ptr<double[]> x = scratch(T);
    // butterworthCycleOf works in place, so the data are copied first and y stays intact for
    // split.
    for (std::size_t t = 0; t < T; ++t) x[t] = y[t];
    if (Status s = butterworthCycleOf(x.get(), T, params.order, solverOn(band, what)); !s.ok()) return s;
    if (!finite(std::span<const double>(x.get(), T))) return overflowed(what);

    std::vector<double> copy;
    // The scale is lamOne, not lambda itself, because the band was formed with the pair lamOne and
    // lamTwo; the two must come from the same ButterworthSmoothing.
    split(readable(y, trend, cycle, copy), x.get(), w.lamOne, trend, cycle);
    return {};
}

Result<TrendCycle> butterworthFilter(std::span<const double> y, const ButterworthParams& params)
{
    return intoPair<TrendCycle>(
        y.size(), [&](std::span<double> a, std::span<double> b) { return butterworthFilter(y, params, a, b); });
}

Status applySeasonalFilter(std::span<const double> x, const SeasonalCoefficients& coefficients, std::span<double> out)
{
    constexpr const char* what = "The seasonal filter";
    if (Status s = checkCoefficients(coefficients); !s.ok()) return s;
    const int s = coefficients.period;
    if (Status st = checkSeries(x, static_cast<std::size_t>(s), what); !st.ok()) return st;
    if (Status st = checkOutputs(x.size(), out); !st.ok()) return st;
    const std::size_t T = x.size();
    // Working on a copy lets out overlap x in any way, as x is not read again after this.
    std::vector<double> v(x.begin(), x.end());
    if (Status st = seasonalOf(v.data(), T, s, coefficients.factor, solverOn(coefficients.denominator, what)); !st.ok())
        return st;
    if (!finite(v)) return overflowed(what);
    std::copy(v.begin(), v.end(), out.begin());
    return {};
}

Status seasonalAdjustment(std::span<const double> y, const SeasonalCoefficients& coefficients,
                          std::span<double> adjusted, std::span<double> seasonal)
{
    constexpr const char* what = "The seasonal adjustment";
    if (Status s = checkCoefficients(coefficients); !s.ok()) return s;
    const int s = coefficients.period;
    // Two points are lost to the differencing and the filter needs at least s of what remains: 14
    // points for monthly data, whose 12 differences leave a system of a single row.
    if (Status st = checkSeries(y, static_cast<std::size_t>(s) + 2, what); !st.ok()) return st;
    if (Status st = checkPair(y.size(), adjusted, seasonal); !st.ok()) return st;
    const std::size_t T = y.size();
    const std::size_t D = T - 2;
    // The twofold differences (y[t+2] - 2y[t+1]) + y[t], filtered, then
    // re-inflated to levels in place.
    const std::unique_ptr<double[]> x = scratch(T);
    if (Status st = secondDifferences(y, std::span<double>(x.get(), D)); !st.ok()) return st;
    if (Status st = seasonalOf(x.get(), D, s, coefficients.factor, solverOn(coefficients.denominator, what)); !st.ok())
        return st;
    // Tested before the re-inflation, so that an overflow in the filter is reported as such and
    // does not reach the double summation.
    if (!finite(std::span<const double>(x.get(), D))) return overflowed(what);
    // Reads D values and writes T into the same buffer. The original y is needed too, so it must
    // not have been overwritten yet; the outputs are written only below.
    if (Status st = reinflateTwofoldDifferences(y, std::span<const double>(x.get(), D), std::span<double>(x.get(), T));
        !st.ok())
        return st;
    if (!finite(std::span<const double>(x.get(), T))) return overflowed(what);

    std::vector<double> copy;
    const std::span<const double> data = readable(y, adjusted, seasonal, copy);
    for (std::size_t t = 0; t < T; ++t) {
        const double value = data[t];
        adjusted[t] = x[t];
        // The seasonal component is a plain difference from the data, read into a local first
        // because adjusted may be the same span as y.
        seasonal[t] = value - x[t];
    }
    return {};
}

Status seasonalAdjustment(std::span<const double> y, const SeasonalParams& params, std::span<double> adjusted,
                          std::span<double> seasonal)
{
    // Needed although seasonalCoefficients checks again: that function lets a period of 1 through.
    if (Status s = checkSeasonalParams(params, 2); !s.ok()) return s;
    Result<SeasonalCoefficients> c = seasonalCoefficients(params);
    if (!c.ok()) return c.status();
    return seasonalAdjustment(y, c.value(), adjusted, seasonal);
}

Result<AdjustedSeasonal> seasonalAdjustment(std::span<const double> y, const SeasonalParams& params)
{
    return intoPair<AdjustedSeasonal>(
        y.size(), [&](std::span<double> a, std::span<double> b) { return seasonalAdjustment(y, params, a, b); });
}

// ---- Impulse responses and coefficient sequences ---------------------------

Status hpImpulse(std::size_t point, const HpParams& params, std::span<double> out, ImpulseKind)
{
    constexpr const char* what = "The Hodrick-Prescott filter";
    const std::size_t T = out.size();
    if (T < 3) return {ErrorCode::tooShort, std::string(what) + " needs a sample of at least 3 points"};
    if (Status s = checkPoint(point, T); !s.ok()) return s;
    if (Status s = checkHp(params); !s.ok()) return s;
    // All that can be refused is settled here, before out is touched, since out doubles as the
    // workspace below.
    Result<ToeplitzBandFactor> factor = factorOf(hpBand(params.lambda), T - 2, what);
    if (!factor.ok()) return factor.status();

    double* const x = out.data();
    for (std::size_t t = 0; t < T; ++t) x[t] = 0;
    x[point] = 1;
    (void)twofoldDifferenceTranspose(out);
    (void)factor.value().solve(out.first(T - 2));
    (void)twofoldDifference(out);
    for (std::size_t t = 0; t < T; ++t) x[t] = -params.lambda * x[t];
    // Adds the identity of Psi = I - lambda Q (I + lambda Q'Q)^-1 Q'. For T = 3, point 1 and
    // lambda 1: Q' gives -2, the 1 x 1 system has 7, the solution is -2/7, Q spreads it to (-2/7,
    // 4/7, -2/7), and the result is (2/7, 3/7, 2/7), which sums to 1.
    x[point] += 1;
    return {};
}

Status butterworthImpulse(std::size_t point, const ButterworthParams& params, std::span<double> out, ImpulseKind kind)
{
    constexpr const char* what = "The Butterworth filter";
    const std::size_t T = out.size();
    if (T < 3) return {ErrorCode::tooShort, std::string(what) + " needs a sample of at least 3 points"};
    if (Status s = checkPoint(point, T); !s.ok()) return s;
    if (Status s = checkButterworth(params, 2, false); !s.ok()) return s;
    const ButterworthSmoothing w = butterworthSmoothing(params.order, params.cutoff);
    if (Status s = checkButterworthBand(params, w); !s.ok()) return s;
    Result<ToeplitzBandFactor> factor = factorOf(butterworthBand(params.order, w.lamOne, w.lamTwo), T - 2, what);
    if (!factor.ok()) return factor.status();

    double* const x = out.data();
    for (std::size_t t = 0; t < T; ++t) x[t] = 0;
    // Transposing the matrix reverses the order of its factors, and S(n-2) moves from the last
    // step to the first. The row therefore starts from a column of S(n-2) and skips the final
    // product, while the response starts from the unit vector and ends with it.
    if (kind == ImpulseKind::coefficients) {
        // The row: Q W^-1 Q' S(n-2) e_k, the column of S(n-2) first.
        (void)bandColumn(differenceBand(params.order - 2), point, out);
        (void)butterworthCycleOf(x, T, params.order, solverWith(factor.value()), false);
    } else {
        x[point] = 1;
        (void)butterworthCycleOf(x, T, params.order, solverWith(factor.value()));
    }
    for (std::size_t t = 0; t < T; ++t) x[t] = -w.lamOne * x[t];
    x[point] += 1;
    return {};
}

Status seasonalImpulse(std::size_t point, const SeasonalCoefficients& coefficients, std::span<double> out, ImpulseKind)
{
    constexpr const char* what = "The seasonal filter";
    if (Status s = checkCoefficients(coefficients); !s.ok()) return s;
    const int s = coefficients.period;
    const std::size_t T = out.size();
    if (T < static_cast<std::size_t>(s)) {
        return {ErrorCode::tooShort, std::string(what) + " of period " + std::to_string(s) +
                                         " needs a sample of at least " + std::to_string(s) + " points"};
    }
    if (Status st = checkPoint(point, T); !st.ok()) return st;
    // The length check above must come first, as T - s + 1 is unsigned. The factor is made before
    // the output is cleared, so a denominator that cannot be factored leaves out as it was.
    Result<ToeplitzBandFactor> factor = factorOf(coefficients.denominator, T - s + 1, what);
    if (!factor.ok()) return factor.status();

    for (double& v : out) v = 0;
    // No identity is added, unlike in the other two filters: this matrix gives the adjusted series
    // itself, not a remainder. With the coefficients for period 2, lambda 0.125 and pole 0.6 and a
    // sample of 2 points, both values are 1.08 / 2.17, about 0.498.
    out[point] = 1;
    (void)seasonalOf(out.data(), T, s, coefficients.factor, solverWith(factor.value()));
    return {};
}

Status seasonalImpulse(std::size_t point, const SeasonalParams& params, std::span<double> out, ImpulseKind kind)
{
    if (Status s = checkSeasonalParams(params, 2); !s.ok()) return s;
    Result<SeasonalCoefficients> c = seasonalCoefficients(params);
    if (!c.ok()) return c.status();
    return seasonalImpulse(point, c.value(), out, kind);
}

Result<std::vector<double>> hpImpulse(std::size_t length, std::size_t point, const HpParams& params, ImpulseKind kind)
{
    return impulseValue(
        length, point, params, kind,
        [](std::size_t k, const HpParams& p, std::span<double> o, ImpulseKind c) { return hpImpulse(k, p, o, c); });
}

Result<std::vector<double>> butterworthImpulse(std::size_t length, std::size_t point, const ButterworthParams& params,
                                               ImpulseKind kind)
{
    return impulseValue(length, point, params, kind,
                        [](std::size_t k, const ButterworthParams& p, std::span<double> o, ImpulseKind c) {
                            return butterworthImpulse(k, p, o, c);
                        });
}

Result<std::vector<double>> seasonalImpulse(std::size_t length, std::size_t point, const SeasonalParams& params,
                                            ImpulseKind kind)
{
    return impulseValue(length, point, params, kind,
                        [](std::size_t k, const SeasonalParams& p, std::span<double> o, ImpulseKind c) {
                            return seasonalImpulse(k, p, o, c);
                        });
}

// ---- Gains ----------------------------------------------------------------

Status butterworthGain(std::span<const double> frequencies, const ButterworthParams& params, std::span<double> gains)
{
    if (Status s = checkButterworth(params, 1, true); !s.ok()) return s;
    if (Status s = checkFrequencies(frequencies, gains); !s.ok()) return s;
    const double power = 2.0 * params.order;
    const double tanCut = std::tan(params.cutoff / 2);
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double t = std::tan(frequencies[i] / 2);
        double gain = 1;
        // Zero frequency keeps the gain of 1 set above. Without this branch a cut-off of 0 would
        // make the ratio infinite there and turn the gain into 0.
        if (t != 0) {
            // (tan(w/2) / tan(c/2))^(2n): infinite for a cut-off of 0, and
            // overflowing to infinity (a gain of 0) or underflowing to 0 (a
            // gain of 1) at the extremes, never 0 / 0.
            const double ratio = tanCut == 0 ? std::numeric_limits<double>::infinity() : std::fabs(t) / tanCut;
            // With order 6 and a cut-off of pi/6, the frequency pi/3 has a ratio of 0.5774 /
            // 0.2679 = 2.155, whose 12th power is about 10015, so the gain is near 1E-4; at the
            // cut-off the ratio is 1 and the gain 1/2.
            gain = 1 / (1 + std::pow(ratio, power));
        }
        gains[i] = gain;
    }
    return {};
}

Status hpGain(std::span<const double> frequencies, const HpParams& params, std::span<double> gains)
{
    if (Status s = checkHp(params); !s.ok()) return s;
    if (Status s = checkFrequencies(frequencies, gains); !s.ok()) return s;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double x = 2 * std::sin(frequencies[i] / 2);
        const double square = x * x;
        // At pi the sine is 1, x is 2 and its fourth power 16, so lambda = 1600 gives 1 / 25601.
        gains[i] = 1 / (1 + params.lambda * (square * square));
    }
    return {};
}

Status seasonalGain(std::span<const double> frequencies, const SeasonalCoefficients& coefficients,
                    std::span<double> gains)
{
    // Accepts a period of 1, for which the loop below is empty and the gain is simply numerator[0]
    // / denominator[0].
    if (Status s = checkPeriod(coefficients.period, 1); !s.ok()) return s;
    const std::size_t n = static_cast<std::size_t>(coefficients.period);
    if (coefficients.numerator.size() != n || coefficients.denominator.size() != n) {
        return {ErrorCode::sizeMismatch, "The seasonal filter of period " + std::to_string(n) +
                                             " has a numerator and a denominator of " + std::to_string(n) +
                                             " coefficients each"};
    }
    if (!finite(coefficients.numerator) || !finite(coefficients.denominator))
        return {ErrorCode::notFinite, "The coefficients of the seasonal filter must be finite numbers"};
    if (Status s = checkFrequencies(frequencies, gains); !s.ok()) return s;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const long double w = frequencies[i];
        long double numerator = 0, denominator = 0;
        for (std::size_t j = 1; j < n; ++j) {
            // On the unit circle z^j + z^-j is 2 cos(jw), so each polynomial becomes its centre
            // term plus twice a cosine sum. With the period 2 numerator (2.16, 1.08) and
            // denominator (2.17, 1.075), the frequency pi gives 2.16 - 2.16 = 0 over 2.17 - 2.15 =
            // 0.02: a gain of 0.
            const long double c = std::cos(static_cast<long double>(j) * w);
            numerator += coefficients.numerator[j] * c;
            denominator += coefficients.denominator[j] * c;
        }
        numerator = coefficients.numerator[0] + 2 * numerator;
        denominator = coefficients.denominator[0] + 2 * denominator;
        gains[i] = static_cast<double>(numerator / denominator);
    }
    return {};
}

Result<std::vector<double>> butterworthGain(std::span<const double> frequencies, const ButterworthParams& params)
{
    std::vector<double> gains(frequencies.size());
    if (Status s = butterworthGain(frequencies, params, gains); !s.ok()) return s;
    return gains;
}

Result<std::vector<double>> hpGain(std::span<const double> frequencies, const HpParams& params)
{
    std::vector<double> gains(frequencies.size());
    if (Status s = hpGain(frequencies, params, gains); !s.ok()) return s;
    return gains;
}

Result<std::vector<double>> seasonalGain(std::span<const double> frequencies, const SeasonalParams& params)
{
    // No check for a period of at least 2 here, so a period of 1 is answered with gains of 1.
    Result<SeasonalCoefficients> c = seasonalCoefficients(params);
    if (!c.ok()) return c.status();
    std::vector<double> gains(frequencies.size());
    if (Status s = seasonalGain(frequencies, c.value(), gains); !s.ok()) return s;
    return gains;
}

// ---- Poles and zeros ------------------------------------------------------

Result<PolesAndZeros> butterworthPolesAndZeros(const ButterworthParams& params)
{
    if (Status s = checkButterworth(params, 1, true); !s.ok()) return s;
    const int n = params.order;
    const double W = std::tan(params.cutoff / 2);
    PolesAndZeros pz;
    pz.poles.resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const double theta = pi * (2 * k - 1) / (2 * n);
        // The angles lie strictly between 0 and pi and W is not negative, so delta is at least 1
        // and the division is always defined. Order 2 at a cut-off of pi/2 has W = 1 and angles
        // pi/4 and 3 pi/4: delta is 3.414 and the poles are at plus and minus 0.414i. A cut-off of
        // 0 puts all poles at 1.
        const double delta = 1 + (2 * std::sin(theta) + W) * W;
        pz.poles[static_cast<std::size_t>(k - 1)] = Complex{(1 - W * W) / delta, 2 * W * std::cos(theta) / delta};
    }
    pz.zeros.assign(static_cast<std::size_t>(n), Complex{-1, 0});
    return pz;
}

Result<std::vector<Complex>> butterworthZeros(int order)
{
    // The zeros do not depend on the cut-off; pi/2 is merely a value in range, so that the shared
    // check tests the order.
    if (Status s = checkButterworth(ButterworthParams{order, pi / 2}, 1, true); !s.ok()) return s;
    return std::vector<Complex>(static_cast<std::size_t>(order), Complex{-1, 0});
}

std::vector<double> hpDenominator(double lambda)
{
    // The undivided form serves small lambda and avoids 1 / 0; the divided form keeps the
    // coefficients bounded however large lambda is, the first one between 6 and 8. At the switch,
    // lambda = 0.5 gives (8, -4, 1), twice the undivided (4, -2, 0.5).
    if (lambda < 0.5) return {1 + 6 * lambda, -4 * lambda, lambda};
    return {1 / lambda + 6, -4, 1};
}

Result<PolesAndZeros> hpPolesAndZeros(const HpParams& params)
{
    if (Status s = checkHp(params); !s.ok()) return s;
    Result<MovingAverage> ma = factorMovingAverage(hpDenominator(params.lambda));
    if (!ma.ok()) return ma.status();
    const std::vector<double>& mu = ma->coefficients;
    // The coefficients go in with mu[0] as the leading one, which reverses the polynomial in z.
    // Its roots are the reciprocals of those of the moving-average factor, and so the poles inside
    // the unit circle.
    Result<std::array<Complex, 2>> roots = quadraticRoots(mu[0], mu[1], mu[2]);
    if (!roots.ok()) return roots.status();
    PolesAndZeros pz;
    pz.poles = {roots.value()[0], roots.value()[1]};
    return pz;
}

Result<std::vector<Complex>> seasonalZeros(int period)
{
    if (Status s = checkPeriod(period, 2); !s.ok()) return s;
    return seasonalZerosOf(period);
}

Result<std::vector<Complex>> seasonalPoles(const SeasonalCoefficients& coefficients)
{
    if (Status s = checkCoefficients(coefficients); !s.ok()) return s;
    Result<MovingAverage> ma = factorMovingAverage(coefficients.denominator);
    if (!ma.ok()) return ma.status();
    // The reversed factor z^(s-1) mu(1/z), whose leading coefficient is 1.
    const std::vector<double>& mu = ma->coefficients;
    std::vector<Complex> reversed(mu.size());
    // Reverses the order, so (1, a, b) becomes (b, a, 1) with the constant term first; as for the
    // Hodrick-Prescott poles, this turns the roots of the factor into their reciprocals.
    for (std::size_t j = 0; j < mu.size(); ++j) reversed[j] = Complex{mu[mu.size() - 1 - j], 0};
    return polynomialRoots(reversed);
}

Result<PolesAndZeros> seasonalPolesAndZeros(const SeasonalParams& params)
{
    if (Status s = checkSeasonalParams(params, 2); !s.ok()) return s;
    Result<SeasonalCoefficients> c = seasonalCoefficients(params);
    if (!c.ok()) return c.status();
    Result<std::vector<Complex>> poles = seasonalPoles(c.value());
    if (!poles.ok()) return poles.status();
    // The zeros depend on the period alone, which was checked at the top, so they are taken
    // directly without a second check.
    return PolesAndZeros{std::move(poles.value()), seasonalZerosOf(params.period)};
}

}  // namespace trendex
