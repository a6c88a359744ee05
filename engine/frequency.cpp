/*
 * Splits a series in the frequency domain. The differencing route multiplies the Fourier
 * coefficients of the twofold differences by the cycle's gain over the gain of differencing, which
 * gives the cycle, and takes the trend as what is left; the residual route multiplies a series
 * already free of trend by the gain itself. Both run through filterSpectrum, with a band and
 * factors chosen by family. The seasonal bandstop works instead from direct sums at the seasonal
 * frequencies and their neighbours, and turning points are sign changes in the derivative of a
 * lowpassed series.
 */
#include "engine/frequency.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "engine/fft.h"
#include "engine/polynomial.h"
#include "engine/transforms.h"

namespace trendex {

namespace {

// seasonalComponent compares frequencies with this value by ==, so whatever stands for the Nyquist
// frequency has to be assigned from this constant and not computed as some multiple of a step.
constexpr double PI = std::numbers::pi;
constexpr double TWOPI = 2 * std::numbers::pi;

// Orders of the binomial gain up to which its geometric sum is added term by
// term; above, it is taken in closed form.
constexpr std::size_t LONGESTGEOMETRICSUM = 64;

std::string number(double v)
{
    // Seventeen significant digits tell any two doubles apart, so a message shows the exact value
    // refused; the longest such text, with sign and exponent, fits well within 40 characters.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

std::string count(std::size_t n) { return std::to_string(n); }

bool overlaps(std::span<const double> a, std::span<const double> b)
{
    if (a.empty() || b.empty()) return false;
    // std::less orders pointers into unrelated arrays, which the built-in < does not promise. The
    // ranges are half open, so spans that merely touch end to start do not count as overlapping.
    const std::less<const double*> before;
    return before(a.data(), b.data() + b.size()) && before(b.data(), a.data() + a.size());
}

Status checkYearLength(std::size_t yearLength)
{
    if (yearLength >= 1) return {};
    return {ErrorCode::outOfRange, "A year must hold at least one observation; it holds 0"};
}

bool isIdeal(FrequencyFamily family)
{
    return family == FrequencyFamily::idealLowpass || family == FrequencyFamily::idealBandpass;
}

const char* familyName(FrequencyFamily family)
{
    switch (family) {
    case FrequencyFamily::idealLowpass: return "the ideal lowpass filter";
    case FrequencyFamily::idealBandpass: return "the ideal bandpass filter";
    case FrequencyFamily::butterworth: return "the Butterworth filter";
    case FrequencyFamily::hodrickPrescott: return "the Hodrick-Prescott filter";
    case FrequencyFamily::binomial: return "the binomial filter";
    }
    return "the filter";
}

// (2 sin(omega/2))^2.
double twofold(double omega)
{
    // Equal to 2 - 2 cos(omega), but free of the cancellation that form suffers at small angles.
    // It runs from 0 at the zero frequency to 4 at pi.
    const double x = 2 * std::sin(omega / 2);
    return x * x;
}

// The gains of one filter, with what they share across frequencies worked
// out once.
class Gains {
public:
    explicit Gains(const FrequencyFilterParams& p) : p_(p), tanCut_(std::tan(p.cutoff / 2)) {}

    double lowpass(double omega) const
    {
        switch (p_.family) {
        case FrequencyFamily::idealLowpass: return omega <= p_.cutoff ? 1 : 0;
        case FrequencyFamily::idealBandpass: return p_.lower <= omega && omega <= p_.upper ? 1 : 0;
        case FrequencyFamily::butterworth: {
            // Has to come before the ratio below, which would be 0 / 0 at the zero frequency with
            // a cut-off of 0.
            if (omega == 0) return 1;
            // 1 / (1 + r^(2n)), r = tan(omega/2) / tan(c/2): a cut-off of 0
            // makes r infinite and the gain 0, as the limit.
            const double r = std::tan(omega / 2) / tanCut_;
            return 1 / (1 + std::pow(r, 2 * static_cast<double>(p_.order)));
        }
        case FrequencyFamily::hodrickPrescott: {
            const double x = 2 * std::sin(omega / 2);
            return 1 / (1 + p_.lambda * (x * x) * (x * x));
        }
        // An order of 0 gives a gain of 1 at every frequency, and the differencing factor is then
        // 0, since its sum has no terms.
        case FrequencyFamily::binomial: return std::pow(std::cos(omega / 2), static_cast<double>(p_.order));
        }
        return 0;
    }

    // The cycle's gain over u.
    double differencing(double omega) const
    {
        switch (p_.family) {
        case FrequencyFamily::idealLowpass: return omega > p_.cutoff ? 1 / twofold(omega) : 0;
        case FrequencyFamily::idealBandpass: return p_.lower <= omega && omega <= p_.upper ? 1 / twofold(omega) : 0;
        case FrequencyFamily::butterworth: return butterworth(omega);
        case FrequencyFamily::hodrickPrescott: return hodrickPrescott(omega);
        case FrequencyFamily::binomial: return binomial(omega);
        }
        return 0;
    }

private:
    // The highpass gain q^(2n) / (1 + q^(2n)) over u, with q = tan(c/2) /
    // tan(omega/2), as 1 / (u (1 + q^(2n))) = 1 / (u + v q^(2n-2)), where
    // v = u q^2 = (2 cos(omega/2) tan(c/2))^2 (sin over tan is cos): no
    // difference of nearly equal terms, no ratio of two powers that underflow
    // together, and no product of a vanishing u with an overflowing power.
    double butterworth(double omega) const
    {
        // With a zero tangent, v and q would both vanish and the general form would give the same
        // 1 / u, except at the zero frequency, where the limit for a positive cut-off does not
        // apply.
        if (tanCut_ == 0) return 1 / twofold(omega);  // everything but the zero frequency is cycle
        const double n = static_cast<double>(p_.order);
        const double u = twofold(omega);
        const double w = 2 * std::cos(omega / 2) * tanCut_;
        const double v = w * w;
        // The limit as omega goes to 0: u vanishes and q grows without bound, so the power swamps
        // the result for orders of 2 and more, while for order 1 the power is 1 and 1 / v remains.
        // With a cut-off of pi/2 the tangent is 1, v is 4 and order 1 gives 0.25.
        if (omega == 0) return p_.order == 1 ? 1 / v : 0;
        const double q = tanCut_ / std::tan(omega / 2);
        // At omega = c = pi/2 with order 2, u = 2, v = 2 and q = 1, so the result is 1/4. That is
        // the highpass gain of one half at the cut-off, divided by u = 2.
        return 1 / (u + v * std::pow(q, 2 * n - 2));
    }

    // lambda X^2 / (1 + lambda X^4), X = 2 sin(omega/2), as 1 / (1 / (lambda
    // X^2) + X^2), which stays finite for every lambda.
    double hodrickPrescott(double omega) const
    {
        const double x = 2 * std::sin(omega / 2);
        const double p = p_.lambda * x * x;
        // Covers a lambda of 0 and the zero frequency, where there is no cycle to return. For
        // lambda = 1600 at omega = pi, p is 6400 and the result 1 / (1/6400 + 4), about 0.24999;
        // times u = 4 it gives 1 - 1/25601, the complement of the lowpass gain.
        if (!(p > 0)) return 0;
        return 1 / (1 / p + x * x);
    }

    // (1 - c^n) / u with c = cos(omega/2): as 1 - c^n = (1 - c)(1 + c + ... +
    // c^(n-1)), 1 - c = 2 sin(omega/4)^2 and u = (4 sin(omega/4) cos(omega/4))^2,
    // the geometric sum over 8 cos(omega/4)^2. Up to LONGESTGEOMETRICSUM terms
    // the sum is added term by term; above, it is (1 - c^n) / (1 - c) with
    // 1 - c^n = -expm1(n log1p(-(1 - c))), which keeps its digits as well.
    double binomial(double omega) const
    {
        const std::size_t n = p_.order;
        double sum = 0;
        if (n <= LONGESTGEOMETRICSUM) {
            const double c = std::cos(omega / 2);
            // Horner's scheme: each pass multiplies the sum so far by c and adds 1, so two passes
            // give 1 + c. At omega = pi and order 2, c is 0 and the sum 1, and the division below
            // by 8 times one half gives 1/4, as (1 - 0) / 4 should.
            for (std::size_t k = 0; k < n; ++k) sum = 1 + c * sum;
        } else {
            const double s = std::sin(omega / 4);
            const double a = 2 * s * s;
            // When a is 0 every one of the n terms is 1, so the sum is n; the closed form would be
            // 0 / 0. At the zero frequency the gain over u is therefore n / 8.
            sum = a == 0 ? static_cast<double>(n) : -std::expm1(static_cast<double>(n) * std::log1p(-a)) / a;
        }
        const double quarter = std::cos(omega / 4);
        return sum / (8 * quarter * quarter);
    }

    FrequencyFilterParams p_;
    // tan(c/2), read by the Butterworth gains alone; it is exactly 0 for a cut-off of 0, which
    // butterworth tests for.
    double tanCut_;
};

// The band of Fourier indices of a series of T points on each route.
FourierBand residualBand(const FrequencyFilterParams& p, std::size_t T)
{
    // The ideal filters are expressed through the band itself, so the index nearest each cut-off
    // is included. The other families weight every index up to T / 2 and leave the shaping to
    // their gains.
    switch (p.family) {
    case FrequencyFamily::idealLowpass: return {0, cutoffIndex(p.cutoff, T)};
    case FrequencyFamily::idealBandpass: return {cutoffIndex(p.lower, T), cutoffIndex(p.upper, T)};
    default: return {0, T / 2};
    }
}

Result<FourierBand> differencingBand(const FrequencyFilterParams& p, std::size_t T)
{
    FourierBand band{0, T / 2};
    // The cycle of a lowpass filter is what lies above its cut-off, so here the index of the
    // cut-off opens the band, whereas on the residual route it closes it. With T = 10 and a
    // cut-off of 1.7 the index is 3: this route takes 3 .. 5, the residual route 0 .. 3.
    if (p.family == FrequencyFamily::idealLowpass) band.lower = cutoffIndex(p.cutoff, T);
    if (p.family == FrequencyFamily::idealBandpass) band = {cutoffIndex(p.lower, T), cutoffIndex(p.upper, T)};
    // Index 0 would need a division by u = 0. cutoffIndex gives 0 for cut-offs up to pi / T,
    // because a half rounds to the even 0; for T = 100 the cut-off must therefore exceed about
    // 0.0314.
    if (isIdeal(p.family) && band.lower == 0) {
        const char* what = p.family == FrequencyFamily::idealLowpass ? "cut-off" : "lower cut-off";
        const double given = p.family == FrequencyFamily::idealLowpass ? p.cutoff : p.lower;
        return Status(ErrorCode::outOfRange,
                      std::string("The twofold-differencing route cannot re-inflate the zero frequency: the ") + what +
                          " of " + familyName(p.family) + " must exceed half the lowest Fourier frequency, pi / " +
                          count(T) + " = " + number(PI / static_cast<double>(T)) + " radians for a series of " +
                          count(T) + " points; it is " + number(given));
    }
    return band;
}

// The factor of coefficient j of a series of T points on a route: 0 outside
// the band, the zero frequency dropped by the lowpass families.
double routeFactor(const Gains& gains, const FrequencyFilterParams& p, FrequencyRoute route, std::size_t j,
                   double omega)
{
    // For ideal filters the band has already decided which indices count, and omega is not
    // compared with the cut-offs again. The two can disagree near an edge: with T = 10 and a
    // cut-off of 1.7, index 3 is in the residual band though omega_3 = 1.885 lies above the
    // cut-off, so asking gains.lowpass here would drop it.
    if (isIdeal(p.family)) return route == FrequencyRoute::residuals ? 1 : 1 / twofold(omega);
    // Multiplying by 0 removes the mean from the cycle. On the differencing route it also keeps
    // the limits that the gains return at the zero frequency out of the result.
    if (j == 0) return 0;
    return route == FrequencyRoute::residuals ? gains.lowpass(omega) : gains.differencing(omega);
}

// out := the synthesis over the band of the Fourier coefficients of x, each
// multiplied by factor(j); the coefficients themselves into `coefficients`
// when given. One real FFT of T points each way; out may share x's memory.
template <typename Factor>
void filterSpectrum(std::span<const double> x, FourierBand band, Factor factor, std::span<double> out,
                    FourierCoefficients* coefficients)
{
    const std::size_t T = x.size();
    // The work buffer holds the half spectrum first and the transform's scratch space behind it.
    // The forward transform has read all of x before the backward one writes out, which is why
    // callers may pass the same memory for both.
    const RealFftPlan plan(T);
    const std::size_t half = plan.spectrumSize();
    ComplexBuffer work(half + plan.scratchSize());
    const std::span<Complex> X = work.span().first(half);
    const std::span<Complex> scratch = work.span().subspan(half);
    plan.forwardUnchecked(x, X, 0, scratch);

    if (coefficients != nullptr) {
        // Sized to the top of the band, with zeros below its lower end. The loop writes only
        // indices within the band, and the bands built here end at T / 2 at most, so no write
        // passes the end.
        coefficients->alpha.assign(band.upper + 1, 0.0);
        coefficients->beta.assign(band.upper + 1, 0.0);
    }
    const double tTh = 1 / static_cast<double>(T);
    const double scale = 2 / static_cast<double>(T);
    for (std::size_t j = 0; j < half; ++j) {
        // Coefficients outside the band must be cleared, not skipped, because the backward
        // transform reads the whole half spectrum.
        if (j < band.lower || j > band.upper) {
            X[j] = 0;
            continue;
        }
        const double g = factor(j);
        if (coefficients != nullptr) {
            // The coefficients as fourierCoefficients forms them: the mean at
            // j = 0, the cosine once and no sine at the Nyquist frequency of
            // an even sample.
            double a = scale * X[j].real();
            // The transform sums against e^(-i omega t), so its imaginary part is minus the sine
            // sum, and the sign is turned back here.
            double b = -scale * X[j].imag();
            if (j == 0) a = X[0].real() / static_cast<double>(T);
            if (j == 0 || 2 * j == T) b = 0;
            // At the Nyquist frequency the squared cosines sum to T and not T / 2. For 1, -1, 1,
            // -1 the transform there is 4, the scale 2/4 makes it 2, and halving gives the
            // amplitude 1.
            if (2 * j == T) a /= 2;
            coefficients->alpha[j] = a * g;
            coefficients->beta[j] = b * g;
        }
        // The 1/T that a forward and a backward transform need between them is folded into the
        // factor, so a factor of 1 at every index gives x back.
        X[j] *= g * tTh;
    }
    plan.backwardUnchecked(X, out, scratch);
}

// A half of 0.5 away from a whole number rounds to the even one.
double roundHalfEven(double x)
{
    const double below = std::floor(x);
    // Subtracting the floor is exact for the positive values passed here, so a true half is
    // recognised as such: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3, whatever the rounding mode of
    // the processor.
    const double rest = x - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

// (a b) mod m for a, b < m, without overflow.
std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m)
{
    // The plain product is taken when it fits in 64 bits; testing a for 0 first also keeps the
    // division valid.
    if (a == 0 || b <= std::numeric_limits<std::uint64_t>::max() / a) return (a * b) % m;
    std::uint64_t result = 0;
    a %= m;
    while (b > 0) {
        // Binary multiplication, one bit of b at a time, with a doubled modulo m on each pass.
        // Comparing with m - a before adding keeps each sum below m, so nothing wraps. For 7 times
        // 5 modulo 9, the result goes 7, then a runs through 5 and 1, and the last bit makes it 8.
        // Only a needs reducing; b may be larger than m.
        if ((b & 1U) != 0) result = result >= m - a ? result - (m - a) : result + a;
        a = a >= m - a ? a - (m - a) : a + a;
        b >>= 1U;
    }
    return result;
}

}  // namespace

// ---- Filters and their gains ---------------------------------------------------------

Status checkFrequencyFilter(const FrequencyFilterParams& params)
{
    // Only the fields that the chosen family uses are looked at, so the others may hold anything.
    // The year length is not among them; the differencing route checks it separately.
    switch (params.family) {
    case FrequencyFamily::idealLowpass:
        return checkRange(params.cutoff, 0, PI, "The cut-off of the ideal lowpass filter (radians)");
    case FrequencyFamily::idealBandpass:
        if (Status s = checkRange(params.lower, 0, PI, "The lower cut-off of the ideal bandpass filter (radians)"); !s)
            return s;
        if (Status s = checkRange(params.upper, 0, PI, "The upper cut-off of the ideal bandpass filter (radians)"); !s)
            return s;
        if (params.lower > params.upper) {
            return {ErrorCode::outOfRange,
                    "The lower cut-off of the ideal bandpass filter must not lie above its "
                    "upper cut-off; they are " +
                        number(params.lower) + " and " + number(params.upper)};
        }
        return {};
    case FrequencyFamily::butterworth:
        if (params.order < 1)
            return {ErrorCode::outOfRange, "The order of the Butterworth filter must be 1 or more; it is 0"};
        return checkRange(params.cutoff, 0, PI, "The cut-off of the Butterworth filter (radians)");
    case FrequencyFamily::hodrickPrescott:
        // The upper bound is the largest finite double, which leaves infinity outside the range.
        return checkRange(params.lambda, 0, std::numeric_limits<double>::max(),
                          "The smoothing parameter of the Hodrick-Prescott filter");
    // Every order is accepted, 0 included: it gives a gain of 1 throughout.
    case FrequencyFamily::binomial: return {};
    }
    return {ErrorCode::outOfRange, "The family of a frequency-domain filter must be one of the five named"};
}

std::size_t cutoffIndex(double cutoff, std::size_t T)
{
    // Written as a negated comparison so that a cut-off that is not a number also gives 0 and
    // never reaches the conversion to an integer below.
    if (T < 1 || !(cutoff > 0)) return 0;
    const std::size_t highest = T / 2;
    if (!(cutoff < PI)) return highest;
    const double index = roundHalfEven(static_cast<double>(T) * cutoff / TWOPI);
    // The cap matters for odd T: with T = 7 a cut-off just under pi comes to almost 3.5, which may
    // round to 4, while the highest index is 3.
    return std::min(static_cast<std::size_t>(index), highest);
}

double twofoldDifferenceGain(double omega) { return twofold(omega); }

double frequencyGain(const FrequencyFilterParams& params, double omega) { return Gains(params).lowpass(omega); }

double differencingFactor(const FrequencyFilterParams& params, double omega)
{
    return Gains(params).differencing(omega);
}

Status weightFourierCoefficients(const FrequencyFilterParams& params, FrequencyRoute route, double step,
                                 FourierBand band, std::span<double> alpha, std::span<double> beta)
{
    if (Status s = checkFrequencyFilter(params); !s) return s;
    if (!(std::isfinite(step) && step > 0)) {
        return {ErrorCode::outOfRange,
                "The spacing of the Fourier frequencies must be a finite number above 0; it is " + number(step)};
    }
    if (alpha.size() != band.upper + 1 || beta.size() != band.upper + 1) {
        return {ErrorCode::sizeMismatch, "The cosine and the sine coefficients must hold " + count(band.upper + 1) +
                                             " values each; they hold " + count(alpha.size()) + " and " +
                                             count(beta.size())};
    }
    if (route == FrequencyRoute::differencing && isIdeal(params.family) && band.lower == 0) {
        return {ErrorCode::outOfRange,
                "The twofold-differencing route cannot re-inflate the zero frequency: the band of " +
                    std::string(familyName(params.family)) + " must start at index 1 or above; it starts at 0"};
    }
    const Gains gains(params);
    // Entries below the band are left as they stand, unlike in filterSpectrum, which clears them.
    // The frequency is j times the caller's step, so the coefficients may come from a grid of any
    // spacing.
    for (std::size_t j = band.lower; j <= band.upper; ++j) {
        if (j == 0 && !isIdeal(params.family)) {
            alpha[0] = 0;  // dropped, whatever it held
            beta[0] = 0;
            continue;
        }
        const double g = routeFactor(gains, params, route, j, static_cast<double>(j) * step);
        alpha[j] *= g;
        beta[j] *= g;
    }
    return {};
}

// ---- Route A: twofold differencing ---------------------------------------------------

Status fillDifferenceEnds(std::span<double> d, std::size_t yearLength)
{
    if (Status s = checkYearLength(yearLength); !s) return s;
    const std::size_t T = d.size();
    if (T < 3) {
        return {ErrorCode::tooShort,
                "The ends of a twofold difference need a series of at least 3 points; this one has " + count(T)};
    }
    // P stays within 1 .. T - 2, so both values copied are interior differences and not the ends
    // being filled. With T = 24 and a year of 12, d[0] takes d[12] and d[23] takes d[11], the same
    // season one year in; with T = 10 a year of 12 does not fit, and the nearest neighbours d[1]
    // and d[8] are used.
    const std::size_t P = yearLength > T - 2 ? 1 : yearLength;
    d[0] = d[P];
    d[T - 1] = d[T - 1 - P];
    return {};
}

Status filledTwofoldDifferences(std::span<const double> y, std::size_t yearLength, std::span<double> d)
{
    if (Status s = checkYearLength(yearLength); !s) return s;
    if (Status s = checkSeries(y, 3, "The twofold difference"); !s) return s;
    if (Status s = checkOutputs(y.size(), d); !s) return s;
    // The differences of another span are made apart, so that a refusal of
    // centralDifferences (a difference beyond double precision) leaves d alone
    // and a partial overlap reads y whole.
    if (d.data() == y.data()) {
        if (Status s = centralDifferences(y, d); !s) return s;
    } else {
        Result<std::vector<double>> made = centralDifferences(y);
        if (!made) return made.status();
        std::copy(made->begin(), made->end(), d.begin());
    }
    // This cannot refuse any more: the year length and the minimum of 3 points are the only things
    // it checks, and both were checked above. It has to come last, since it copies differences
    // already made.
    return fillDifferenceEnds(d, yearLength);
}

Status twofoldDifferencingFilter(std::span<const double> y, const FrequencyFilterParams& params,
                                 std::span<double> trend, std::span<double> cycle, FourierCoefficients* coefficients)
{
    if (Status s = checkFrequencyFilter(params); !s) return s;
    if (Status s = checkYearLength(params.yearLength); !s) return s;
    if (Status s = checkSeries(y, 3, "The twofold-differencing route"); !s) return s;
    const std::size_t T = y.size();
    if (Status s = checkOutputs(T, trend, cycle); !s) return s;
    // The final loop writes both outputs at each step, so a shared element would lose one of its
    // two values.
    if (overlaps(trend, cycle)) {
        return {ErrorCode::sizeMismatch, "The trend and the cycle must be held in two separate outputs"};
    }
    // The band is settled before the differences are made, so a cut-off too low for the length of
    // the series is refused while the outputs are still untouched.
    const Result<FourierBand> band = differencingBand(params, T);
    if (!band) return band.status();

    Result<std::vector<double>> d = centralDifferences(y);
    if (!d) return d.status();
    std::vector<double>& c = d.value();
    (void)fillDifferenceEnds(c, params.yearLength);

    const Gains gains(params);
    const double step = TWOPI / static_cast<double>(T);
    // Before this call c holds the differences with their ends filled, and after it the cycle,
    // transformed in place. Dividing by u inside the factor undoes the differencing, so no
    // summation back to levels is needed.
    filterSpectrum(
        c, band.value(),
        [&](std::size_t j) {
            const double omega = 2 * j == T ? PI : static_cast<double>(j) * step;
            return routeFactor(gains, params, FrequencyRoute::differencing, j, omega);
        },
        c, coefficients);
    // Written only now, so that the input may be either output.
    for (std::size_t t = 0; t < T; ++t) {
        // y[t] is read before either output is written, as one of them may be the same memory. The
        // cycle is then taken from the rounded trend and not copied from c[t], so it is what y
        // leaves over the trend actually returned.
        const double level = y[t];
        trend[t] = level - c[t];
        cycle[t] = level - trend[t];
    }
    return {};
}

Result<TrendCycle> twofoldDifferencingFilter(std::span<const double> y, const FrequencyFilterParams& params)
{
    return intoPair<TrendCycle>(y.size(), [&](std::span<double> trend, std::span<double> cycle) {
        return twofoldDifferencingFilter(y, params, trend, cycle);
    });
}

// ---- Route B: a series free of trend ---------------------------------------------------

Status residualFrequencyFilter(std::span<const double> r, const FrequencyFilterParams& params, std::span<double> cycle,
                               FourierCoefficients* coefficients)
{
    if (Status s = checkFrequencyFilter(params); !s) return s;
    if (Status s = checkSeries(r, 1, "A frequency-domain filter"); !s) return s;
    const std::size_t T = r.size();
    if (Status s = checkOutputs(T, cycle); !s) return s;

    const Gains gains(params);
    const double step = TWOPI / static_cast<double>(T);
    const auto factor = [&](std::size_t j) {
        const double omega = 2 * j == T ? PI : static_cast<double>(j) * step;
        return routeFactor(gains, params, FrequencyRoute::residuals, j, omega);
    };
    // Input and output that start at the same place are transformed in place. Those that overlap
    // with a shift go through a copy, so the transform never writes into an input displaced
    // against its output.
    if (overlaps(r, cycle) && r.data() != cycle.data()) {
        const std::vector<double> copy(r.begin(), r.end());
        filterSpectrum(std::span<const double>(copy), residualBand(params, T), factor, cycle, coefficients);
    } else {
        filterSpectrum(r, residualBand(params, T), factor, cycle, coefficients);
    }
    return {};
}

Result<std::vector<double>> residualFrequencyFilter(std::span<const double> r, const FrequencyFilterParams& params)
{
    std::vector<double> cycle(r.size());
    if (Status s = residualFrequencyFilter(r, params, cycle); !s) return s;
    return cycle;
}

Result<PolynomialFrequencyParts> polynomialFrequencyFilter(std::span<const double> y, int degree,
                                                           std::span<const double> weights,
                                                           const FrequencyFilterParams& params)
{
    if (Status s = checkFrequencyFilter(params); !s) return s;
    const std::size_t T = y.size();
    PolynomialFrequencyParts parts;
    parts.polynomial.resize(T);
    std::vector<double> residuals(T);
    if (Status s = polynomialTrend(y, degree, weights, parts.polynomial, residuals); !s) return s;
    parts.cycle.resize(T);
    if (Status s = residualFrequencyFilter(residuals, params, parts.cycle); !s) return s;
    parts.trend.resize(T);
    parts.remainder.resize(T);
    for (std::size_t t = 0; t < T; ++t) {
        // The filter sees only the residuals of the polynomial fit, so the trend is the polynomial
        // plus the part of the residuals that the filter passes. The remainder is measured from y,
        // which accounts for the rounding of that sum.
        parts.trend[t] = parts.polynomial[t] + parts.cycle[t];
        parts.remainder[t] = y[t] - parts.trend[t];
    }
    return parts;
}

Status fourierResiduals(std::span<const double> residuals, std::span<const double> cycle, std::span<double> out)
{
    if (Status s = checkSeries(residuals, 0, "The Fourier residuals"); !s) return s;
    if (Status s = checkSeries(cycle, 0, "The Fourier residuals"); !s) return s;
    if (cycle.size() != residuals.size() || out.size() != residuals.size()) {
        return {ErrorCode::sizeMismatch,
                "The residuals, the cycle and the output must hold as many points each; they "
                "hold " +
                    count(residuals.size()) + ", " + count(cycle.size()) + " and " + count(out.size())};
    }
    // Each point depends only on the same index of its inputs, so out may be the very memory of
    // either one.
    for (std::size_t t = 0; t < out.size(); ++t) out[t] = residuals[t] - cycle[t];
    return {};
}

// ---- The seasonal bandstop ------------------------------------------------------------

Result<std::vector<double>> bandstopFrequencies(const BandstopParams& params, double step)
{
    const std::size_t s = params.yearLength;
    if (s < 2) {
        return Status(
            ErrorCode::outOfRange,
            "The bandstop needs a year of at least 2 observations, which has a seasonal frequency; it has " + count(s));
    }
    // Each harmonic has two entries, the count below it and then the count above it, except that
    // pi in an even year has only the one below. That makes s - 1 in all: 11 for s = 12 (six
    // harmonics) and 4 for s = 5 (two harmonics).
    if (params.neighbours.size() > s - 1) {
        return Status(ErrorCode::outOfRange, "A year of " + count(s) + " observations takes at most " + count(s - 1) +
                                                 " counts of neighbouring frequencies; there are " +
                                                 count(params.neighbours.size()));
    }
    if (!(std::isfinite(step) && step > 0)) {
        return Status(ErrorCode::outOfRange,
                      "The spacing of the Fourier frequencies must be a finite number above 0; it is " + number(step));
    }
    std::size_t total = s / 2;
    for (std::size_t i = 0; i < params.neighbours.size(); ++i) {
        const std::size_t n = params.neighbours[i];
        // With a step of 2 pi / T this allows up to T neighbours on a side; the small margin lets
        // exactly T through despite rounding. It also bounds the total, and so the memory reserved
        // below.
        if (static_cast<double>(n) * step > TWOPI * (1 + 1e-12)) {
            return Status(ErrorCode::outOfRange, "Count " + count(i + 1) +
                                                     " of neighbouring frequencies would reach more than a full turn "
                                                     "from its seasonal frequency: at most " +
                                                     count(static_cast<std::size_t>(TWOPI / step + 1e-9)) +
                                                     " are taken; it is " + count(n));
        }
        total += n;
    }
    const auto neighbours = [&](std::size_t entry) {
        // A list shorter than s - 1 is allowed, and the counts it leaves out are 0.
        return entry < params.neighbours.size() ? params.neighbours[entry] : 0;
    };
    std::vector<double> omegas;
    omegas.reserve(total);
    const std::size_t harmonics = s / 2;
    for (std::size_t k = 1; k <= harmonics; ++k) {
        const bool last = 2 * k == s;
        // The k-th harmonic 2 pi k / s by one multiplication and one division,
        // and pi itself for the last of an even year.
        const double h = last ? PI : static_cast<double>(2 * k) * PI / static_cast<double>(s);
        // Counting down from the farthest neighbour lists the frequencies in rising order around
        // each harmonic; the unsigned J stops at 1 and does not wrap. With s = 12, T = 120 and
        // counts 1 and 2, the first harmonic is 10 steps and gives 9, 10, 11 and 12 steps,
        // followed by the other harmonics at 20, 30 and so on up to 60.
        for (std::size_t J = neighbours(2 * k - 2); J >= 1; --J) omegas.push_back(h - static_cast<double>(J) * step);
        omegas.push_back(h);
        if (last) continue;
        const std::size_t above = neighbours(2 * k - 1);
        for (std::size_t J = 1; J <= above; ++J) omegas.push_back(h + static_cast<double>(J) * step);
    }
    return omegas;
}

Status seasonalComponent(std::span<const double> r, const BandstopParams& params, std::span<double> seasonal)
{
    if (Status s = checkSeries(r, 1, "The seasonal bandstop"); !s) return s;
    const std::size_t T = r.size();
    Result<std::vector<double>> frequencies = bandstopFrequencies(params, TWOPI / static_cast<double>(T));
    if (!frequencies) return frequencies.status();
    if (Status s = checkOutputs(T, seasonal); !s) return s;

    // The sums at every frequency but pi, in their order; pi with its cosine
    // counted once and no sine.
    const std::vector<double>& omegas = frequencies.value();
    const std::size_t P = omegas.size();
    std::vector<double> others;
    others.reserve(P);
    for (double w : omegas)
        if (w != PI) others.push_back(w);
    std::vector<double> a(others.size()), b(others.size());
    if (Status s = frequencyCoefficients(r, others, a, b); !s) return s;
    // The value is taken without a test because r has already passed the check for finite values
    // and at least one point. In an odd year without a frequency at pi it simply goes unused.
    const double atPi = nyquistCoefficient(r).value();

    std::vector<double> alpha(P), beta(P);
    // J walks the full list and K the shorter one without pi, so K advances only when a
    // coefficient is used. For s = 4 without neighbours the list is pi/2, pi: the first takes a[0]
    // and the second atPi.
    for (std::size_t J = 0, K = 0; J < P; ++J) {
        if (omegas[J] == PI) {
            alpha[J] = atPi;
            beta[J] = 0;
        } else {
            alpha[J] = a[K];
            beta[J] = b[K];
            ++K;
        }
    }
    // Synthesised apart and copied at the end, so a refusal leaves seasonal alone and r may share
    // its memory, which bandstopFilter relies on.
    std::vector<double> x(T);
    if (Status s = frequencySynthesis(omegas, alpha, beta, x); !s) return s;
    std::copy(x.begin(), x.end(), seasonal.begin());
    return {};
}

Status bandstopFilter(std::span<const double> y, int degree, std::span<const double> weights,
                      const BandstopParams& params, std::span<double> adjusted, std::span<double> seasonal)
{
    const std::size_t T = y.size();
    if (Status s = checkOutputs(T, adjusted, seasonal); !s) return s;
    if (overlaps(adjusted, seasonal)) {
        return {ErrorCode::sizeMismatch,
                "The adjusted series and the seasonal component must be held in two "
                "separate outputs"};
    }
    std::vector<double> polynomial(T), residuals(T);
    if (Status s = polynomialTrend(y, degree, weights, polynomial, residuals); !s) return s;
    // The residuals are replaced by their seasonal component. The polynomial serves only to keep
    // the trend from leaking into the seasonal sums; it is never subtracted from y, so the
    // adjusted series keeps its trend.
    if (Status s = seasonalComponent(residuals, params, residuals); !s) return s;
    // Written only now, so that the input may be either output.
    for (std::size_t t = 0; t < T; ++t) {
        const double level = y[t];
        adjusted[t] = level - residuals[t];
        seasonal[t] = level - adjusted[t];
    }
    return {};
}

Result<AdjustedSeasonal> bandstopFilter(std::span<const double> y, int degree, std::span<const double> weights,
                                        const BandstopParams& params)
{
    return intoPair<AdjustedSeasonal>(y.size(), [&](std::span<double> adjusted, std::span<double> seasonal) {
        return bandstopFilter(y, degree, weights, params, adjusted, seasonal);
    });
}

// ---- Turning points --------------------------------------------------------------------

Status fourierDerivative(std::span<const double> alpha, std::span<const double> beta, std::size_t period,
                         std::size_t span, std::span<double> derivative)
{
    if (period < 1) return {ErrorCode::outOfRange, "The period of a trigonometric series must be 1 or more; it is 0"};
    if (span < 1 || span > period) {
        return {ErrorCode::outOfRange,
                "The span of the grid must lie between 1 and the period, " + count(period) + "; it is " + count(span)};
    }
    const std::size_t n = derivative.size();
    if (n < 1) return {ErrorCode::tooShort, "The derivative needs at least 1 point to make"};
    if (alpha.empty() || alpha.size() != beta.size()) {
        return {ErrorCode::sizeMismatch,
                "The cosine and the sine coefficients must hold as many values, at least "
                "one; they hold " +
                    count(alpha.size()) + " and " + count(beta.size())};
    }
    if (Status s = checkSeries(alpha, 0, "The derivative of a trigonometric series"); !s) return s;
    if (Status s = checkSeries(beta, 0, "The derivative of a trigonometric series"); !s) return s;
    // The stepping below works modulo n times period, which must fit in 64 bits with room to
    // spare. Dividing the limit avoids forming the product that is being tested. A grid over the
    // whole period never forms it and is exempt.
    if (span != period && n > std::numeric_limits<std::uint64_t>::max() / 4 / period) {
        return {ErrorCode::outOfRange, "A grid of " + count(n) + " points over a period of " + count(period) +
                                           " is beyond what the derivative can step through"};
    }

    // d/dt (a cos wt + b sin wt) = w b cos wt - w a sin wt.
    const std::size_t K = alpha.size() - 1;
    const double step = TWOPI / static_cast<double>(period);
    // Index 0 keeps its initial zeros, since the derivative of a constant vanishes.
    std::vector<double> cosine(K + 1), sine(K + 1);
    for (std::size_t j = 1; j <= K; ++j) {
        const double omega = static_cast<double>(j) * step;
        cosine[j] = omega * beta[j];
        sine[j] = -alpha[j] * omega;
    }
    // With the grid over the whole period, t_p = p period / n and the angle
    // of frequency j there is 2 pi j p / n: a Fourier angle of n points.
    if (span == period) return fourierSynthesis(cosine, sine, FourierBand{0, K}, derivative);

    // Otherwise each point by itself: the multiples of its angle theta = 2 pi
    // p span / (n period) stepped by rotation, afresh every 64 from the exact
    // multiple m = j p span mod (n period), reduced in integers.
    const std::uint64_t N = static_cast<std::uint64_t>(n) * period;
    constexpr std::size_t seedSteps = 64;
    constexpr long double TURN = 2 * std::numbers::pi_v<long double>;
    for (std::size_t p = 0; p < n; ++p) {
        // Less than N because p < n and span <= period. With n = 8, period = 10 and span = 5, N is
        // 80 and p = 4 gives 20, a quarter turn: the point lies at t = 2.5, where the first
        // frequency 2 pi / 10 has indeed reached pi/2.
        const std::uint64_t a = static_cast<std::uint64_t>(p) * span;  // below N
        const auto angleOf = [&](std::uint64_t multiple) {
            return static_cast<double>(TURN * static_cast<long double>(mulMod(multiple, a, N)) /
                                       static_cast<long double>(N));
        };
        const double theta = angleOf(1);
        const double c1 = std::cos(theta);
        const double s1 = std::sin(theta);
        double c = 1;
        double s = 0;
        double x = 0;
        for (std::size_t j = 1; j <= K; ++j) {
            // Rounding errors grow as rotations are chained, so every 64th term starts again from
            // its own angle. Reducing the multiple in integers first keeps large angles from
            // losing digits.
            if (j % seedSteps == 0) {
                const double angle = angleOf(j);
                c = std::cos(angle);
                s = std::sin(angle);
            } else {
                // Both new values need the old cosine, hence the temporary. Starting from c = 1
                // and s = 0, the first pass gives the cosine and sine of theta itself.
                const double cNext = c * c1 - s * s1;
                s = s * c1 + c * s1;
                c = cNext;
            }
            x += cosine[j] * c + sine[j] * s;
        }
        derivative[p] = x;
    }
    return {};
}

std::vector<std::size_t> signChanges(std::span<const double> x)
{
    std::vector<std::size_t> points;
    // The index recorded is the later point of the pair: 1, -2, -3, 4 gives 1 and 3. A value of
    // exactly 0 makes the product 0 and records nothing, and a series of fewer than two points
    // gives an empty list.
    for (std::size_t p = 1; p < x.size(); ++p)
        if (x[p] * x[p - 1] < 0) points.push_back(p);
    return points;
}

Result<TurningPoints> lowpassTurningPoints(std::span<const double> r, double cutoff, std::size_t gridPoints,
                                           std::size_t span)
{
    if (Status s = checkRange(cutoff, 0, PI, "The cut-off of the ideal lowpass filter (radians)"); !s) return s;
    if (Status s = checkSeries(r, 1, "The turning points"); !s) return s;
    const std::size_t T = r.size();
    if (gridPoints < 1) return Status(ErrorCode::tooShort, "The turning points need a grid of at least 1 point");
    if (span > T) {
        return Status(ErrorCode::outOfRange,
                      "The span of the grid must not exceed the series' " + count(T) + " points; it is " + count(span));
    }
    // A span of 0 asks for the whole series, which also lets fourierDerivative use its fast
    // transform.
    if (span == 0) span = T;
    // The band comes from the same cutoffIndex as in residualBand, so the derivative belongs to
    // the cycle that residualFrequencyFilter makes with this cut-off.
    const FourierBand band{0, cutoffIndex(cutoff, T)};
    Result<FourierCoefficients> c = fourierCoefficients(r, band);
    if (!c) return c.status();
    TurningPoints turns;
    turns.derivative.resize(gridPoints);
    if (Status s = fourierDerivative(c->alpha, c->beta, T, span, turns.derivative); !s) return s;
    turns.points = signChanges(turns.derivative);
    for (std::size_t p : turns.points)
        turns.times.push_back(static_cast<double>(p) * static_cast<double>(span) / static_cast<double>(gridPoints));
    return turns;
}

}  // namespace trendex
