// The frequency-domain filters on both routes, the seasonal bandstop and the
// turning points of a lowpass cycle, against the direct Fourier sums and
// closed-form gains of tests/support/reference (frequency.h, dft.h), series
// built to a known answer, and identities, from the shortest series accepted
// to a million points; the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/frequency.h"
#include "engine/polynomial.h"
#include "tests/support/reference/dft.h"
#include "tests/support/reference/frequency.h"

using trendex::ErrorCode;
using trendex::FourierBand;
using trendex::FrequencyFamily;
using trendex::FrequencyFilterParams;

namespace freqref = reference::frequency;

namespace {

constexpr double PI = std::numbers::pi;
// Pi in long double, for the angles handed to the reference gains; the double PI would bring its
// own rounding into the expected values.
constexpr long double PIL = std::numbers::pi_v<long double>;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Fills outputs before a call. Where a refusal must write nothing the tests look for it
// afterwards; where a filter succeeds, a point left unwritten would fail the comparison.
constexpr double SENTINEL = -12345.5;

// One step of a linear congruential generator modulo 2^64; its top 53 bits, divided by 2^52 and
// less 1, give a value in [-1, 1). The state is the caller's, so successive calls continue one
// sequence.
double noise(std::uint64_t& state)
{
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;
}

// A random walk with a level far from 0, as an economic series in levels.
std::vector<double> randomWalk(std::size_t n, std::uint64_t seed)
{
    std::vector<double> y(n);
    double level = 100;
    for (double& v : y) v = level += noise(seed);
    return y;
}

// Residual-like noise about 0.
std::vector<double> whiteNoise(std::size_t n, std::uint64_t seed)
{
    std::vector<double> y(n);
    for (double& v : y) v = noise(seed);
    return y;
}

// The largest absolute value, 0 for an empty vector; it sets the scale of the data's own rounding
// in a tolerance.
double largest(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// Sets the family and the cut-off in radians; the other fields keep the defaults of the struct.
// The tests that depend on the year length set it afterwards on their own copy.
FrequencyFilterParams lowpass(double cutoff)
{
    FrequencyFilterParams p;
    p.family = FrequencyFamily::idealLowpass;
    p.cutoff = cutoff;
    return p;
}
FrequencyFilterParams bandpass(double lower, double upper)
{
    FrequencyFilterParams p;
    p.family = FrequencyFamily::idealBandpass;
    p.lower = lower;
    p.upper = upper;
    return p;
}
FrequencyFilterParams butterworth(std::size_t order, double cutoff)
{
    FrequencyFilterParams p;
    p.family = FrequencyFamily::butterworth;
    p.order = order;
    p.cutoff = cutoff;
    return p;
}
FrequencyFilterParams hodrickPrescott(double lambda)
{
    FrequencyFilterParams p;
    p.family = FrequencyFamily::hodrickPrescott;
    p.lambda = lambda;
    return p;
}
FrequencyFilterParams binomial(std::size_t order)
{
    FrequencyFilterParams p;
    p.family = FrequencyFamily::binomial;
    p.order = order;
    return p;
}

// The engine takes cut-offs in radians and the reference in degrees, so each cut-off passes
// through here on its way to the reference.
double degrees(double radians) { return radians * 180 / PI; }

// The reference's description of an engine filter, cut-offs in degrees.
freqref::Filter referenceOf(const FrequencyFilterParams& p)
{
    freqref::Filter f;
    switch (p.family) {
    case FrequencyFamily::idealLowpass: f.family = freqref::Family::LOWPASS; break;
    case FrequencyFamily::idealBandpass: f.family = freqref::Family::BANDPASS; break;
    case FrequencyFamily::butterworth: f.family = freqref::Family::BUTTERWORTH; break;
    case FrequencyFamily::hodrickPrescott: f.family = freqref::Family::HODRICKPRESCOTT; break;
    case FrequencyFamily::binomial: f.family = freqref::Family::BINOMIAL; break;
    }
    // All fields are copied whatever the family, including those that the family does not use.
    f.cutoff = degrees(p.cutoff);
    f.lower = degrees(p.lower);
    f.upper = degrees(p.upper);
    f.order = static_cast<int>(p.order);
    f.lambda = p.lambda;
    return f;
}

// The filters of the agreement tests. The cut-offs are no simple fractions
// of pi, so that no sample length puts a Fourier frequency half-way across
// one, where the engine and the reference might round the index apart.
const FrequencyFilterParams FILTERS[] = {lowpass(1.3),         bandpass(1.3, 2.6),    butterworth(3, 0.5),
                                         butterworth(12, 1.7), hodrickPrescott(1600), binomial(22)};

// Only the Butterworth name carries its order, because FILTERS holds two filters of that family,
// of orders 3 and 12, which a failure message must tell apart.
std::string nameOf(const FrequencyFilterParams& p)
{
    switch (p.family) {
    case FrequencyFamily::idealLowpass: return "ideal lowpass";
    case FrequencyFamily::idealBandpass: return "ideal bandpass";
    case FrequencyFamily::butterworth: return "Butterworth of order " + std::to_string(p.order);
    case FrequencyFamily::hodrickPrescott: return "Hodrick-Prescott";
    case FrequencyFamily::binomial: return "binomial";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a family is added without a name.
    return "?";
}

}  // namespace

// ---- gains and factors ----------------------------------------------------------

TEST(EngineFrequencyGains, AgreeWithClosedFormsInExtendedPrecision)
{
    // Orders, cut-offs and smoothing parameters at the corners of their
    // ranges, at frequencies from near 0 (where 1 - gain and 2 - 2 cos omega
    // cancel in the textbook forms) to pi.
    std::vector<FrequencyFilterParams> filters;
    for (std::size_t n : {1u, 2u, 6u, 15u, 40u})
        for (double c : {1e-3, 0.5236, 1.0, 2.0}) filters.push_back(butterworth(n, c));
    // Lambda 0 gives a gain of 1 throughout, and 1e200 tests that the gain and the factor stay
    // finite with a huge product in the denominator.
    for (double lambda : {0.0, 1.0, 1600.0, 1e8, 1e200}) filters.push_back(hodrickPrescott(lambda));
    for (std::size_t n : {0u, 1u, 9u, 22u, 64u, 65u, 300u}) filters.push_back(binomial(n));
    std::vector<double> omegas;
    for (int T : {3, 7, 2501}) {
        // The stride keeps the list short: 1 for lengths 3 and 7, so all their frequencies are
        // used, and 2501 / 40 = 62 for the longest, which gives j = 1, 63, 125 and so on, 21
        // values.
        for (int j = 1; j <= T / 2; j += std::max(1, T / 40)) omegas.push_back(2 * PI * j / T);
    }
    // At 1e-8 the cosine is 1 - 5e-17, which rounds to 1 in double, so 2 - 2 cos omega would come
    // out as 0 and a factor divided by it would not be finite.
    for (double w : {1e-8, 2 * PI / 1e6, 2 * PI / 1e9, PI}) omegas.push_back(w);

    for (const FrequencyFilterParams& p : filters) {
        const freqref::Filter f = referenceOf(p);
        // pow carries the rounding of its base times the exponent.
        const double tolerance = 1e-15 * (8 + 4 * static_cast<double>(p.order));
        for (double w : omegas) {
            SCOPED_TRACE(nameOf(p) + " at " + std::to_string(w) + ", cut-off " + std::to_string(p.cutoff) +
                         ", lambda " + std::to_string(p.lambda));
            const long double low = freqref::lowpassGain(f, w);
            // The expected factor is the share that goes to the cycle divided by the gain of the
            // twofold difference. The reference gives the highpass gain directly, because 1 - low
            // would lose its digits near frequency 0.
            const long double factor = freqref::highpassGain(f, w) / freqref::twofoldGain(w);
            const double gain = trendex::frequencyGain(p, w);
            const double g = trendex::differencingFactor(p, w);
            ASSERT_TRUE(std::isfinite(gain) && std::isfinite(g));
            // The tolerance is relative to the expected value, so tiny gains are held to the same
            // number of digits as large ones; the 1e-300 leaves room for values at or near 0.
            EXPECT_NEAR(gain, static_cast<double>(low), tolerance * static_cast<double>(low) + 1e-300);
            EXPECT_NEAR(g, static_cast<double>(factor), tolerance * static_cast<double>(factor) + 1e-300);
        }
    }
}

TEST(EngineFrequencyGains, WorkedValuesAndTheLimitsAtTheZeroFrequency)
{
    // Order 4 at 30 degrees, omega = 1: (1 - 1/(1 + (tan(1/2)/tan(pi/12))^8)) / (2 - 2 cos 1).
    EXPECT_NEAR(trendex::differencingFactor(butterworth(4, PI / 6), 1.0), 1.0840405467, 1e-10);
    // u = (2 sin(omega/2))^2 keeps its digits where 2 - 2 cos(omega) has none.
    EXPECT_NEAR(trendex::twofoldDifferenceGain(1e-9), 1e-18, 1e-32);
    // u is (2 sin(omega / 2))^2, so at pi it reaches its greatest value, 4.
    EXPECT_DOUBLE_EQ(trendex::twofoldDifferenceGain(PI), 4);

    // The tangent of half the cut-off 0.5. For order 1 the highpass gain near 0 is about omega^2 /
    // (4 t^2), and dividing by u, about omega^2, leaves 1 / (4 t^2).
    const double t = std::tan(0.25);
    EXPECT_DOUBLE_EQ(trendex::differencingFactor(butterworth(1, 0.5), 0), 1 / (4 * t * t));
    // From order 2 on the highpass gain falls at least as omega^4, faster than u, so the limit is
    // 0 and must be returned as such, not as 0 / 0.
    EXPECT_EQ(trendex::differencingFactor(butterworth(2, 0.5), 0), 0);
    EXPECT_EQ(trendex::differencingFactor(hodrickPrescott(1600), 0), 0);
    // A gain of cos(omega / 2)^n falls from 1 by about n omega^2 / 8, so after the division by u
    // the limit is n / 8: 2.75 for order 22.
    EXPECT_DOUBLE_EQ(trendex::differencingFactor(binomial(22), 0), 22.0 / 8);
    EXPECT_DOUBLE_EQ(trendex::differencingFactor(binomial(300), 0), 300.0 / 8);
    EXPECT_EQ(trendex::frequencyGain(butterworth(5, 0.5), 0), 1);
    EXPECT_EQ(trendex::frequencyGain(hodrickPrescott(1600), 0), 1);

    // A cut-off of pi passes everything but half the Nyquist frequency; one
    // of 0 passes nothing to the trend; lambda 0 everything.
    EXPECT_NEAR(trendex::differencingFactor(butterworth(4, PI), PI), 0.125, 1e-15);
    // A Butterworth filter has gain 1 / (1 + 1) at its own cut-off for any order. Here the cut-off
    // is pi, where u = 4, so the factor tested above is 0.5 / 4 = 0.125.
    EXPECT_NEAR(trendex::frequencyGain(butterworth(4, PI), PI), 0.5, 1e-15);
    EXPECT_LT(trendex::differencingFactor(butterworth(4, PI), 3.0), 1e-10);
    EXPECT_EQ(trendex::frequencyGain(butterworth(3, 0), 0.01), 0);
    // With a cut-off of 0 the whole of each frequency above 0 belongs to the cycle, so the
    // highpass gain is 1 and the factor is plainly 1 / u.
    EXPECT_DOUBLE_EQ(trendex::differencingFactor(butterworth(3, 0), 0.01), 1 / trendex::twofoldDifferenceGain(0.01));
    EXPECT_EQ(trendex::frequencyGain(hodrickPrescott(0), 1.0), 1);
    EXPECT_EQ(trendex::differencingFactor(hodrickPrescott(0), 1.0), 0);

    // The ideal gains: 1 inside the band, cut-offs included.
    struct Ideal {
        FrequencyFilterParams p;
        double omega;
        double gain;
    };
    const Ideal IDEAL[] = {{lowpass(1.0), 1.0, 1},
                           {lowpass(1.0), 1.0000001, 0},
                           {bandpass(0.5, 1.0), 0.5, 1},
                           {bandpass(0.5, 1.0), 0.49, 0},
                           {bandpass(0.5, 1.0), 1.01, 0}};
    for (const Ideal& c : IDEAL) {
        EXPECT_EQ(trendex::frequencyGain(c.p, c.omega), c.gain) << nameOf(c.p) << " " << c.omega;
        // The lowpass's cycle is what it does not pass, the bandpass's what it does.
        const bool cycle = (c.p.family == FrequencyFamily::idealLowpass) == (c.gain == 0);
        // The two families assign their band to opposite sides. bandpass(0.5, 1.0) at 0.49 has
        // gain 0, so nothing goes to the cycle and the factor is 0; lowpass(1.0) at 1.0000001 also
        // has gain 0, yet there the factor is 1 / u.
        EXPECT_EQ(trendex::differencingFactor(c.p, c.omega), cycle ? 1 / trendex::twofoldDifferenceGain(c.omega) : 0);
    }
}

TEST(EngineFrequencyGains, CutoffIndexRoundsToTheNearestFourierFrequency)
{
    struct Case {
        double cutoff;
        std::size_t T;
        std::size_t index;
    };
    // The index is cutoff * T / (2 pi), rounded with ties to even and held within 0 .. T/2. On 99
    // points a cut-off of 3.0 gives 47.27, hence 47, and 4.0 gives 63.03, held at 49. A negative
    // or NaN cut-off and an empty series give 0.
    const Case CASES[] = {
        {PI / 6, 2501, 208},  // 208.4
        {1.3, 100, 21},       // 20.69
        {PI / 2, 2, 0},       // 0.5 exactly: to the even 0
        {PI / 2, 6, 2},       // 1.5: to the even 2
        {PI, 99, 49},         // 49.5 held at the highest Fourier frequency 49
        {PI, 100, 50},       {3.0, 99, 47}, {4.0, 99, 49}, {0, 100, 0}, {-1, 100, 0}, {NaN, 100, 0}, {1.0, 0, 0},
    };
    for (const Case& c : CASES) EXPECT_EQ(trendex::cutoffIndex(c.cutoff, c.T), c.index) << c.cutoff << " on " << c.T;
}

TEST(EngineFrequencyGains, WeightingTouchesTheBandAloneAndDropsTheZeroFrequency)
{
    const std::size_t T = 40;
    const double step = 2 * PI / T;
    const FourierBand band{0, 12};
    for (const FrequencyFilterParams& p : {butterworth(4, 0.6), hodrickPrescott(100), binomial(7)}) {
        for (auto route : {trendex::FrequencyRoute::residuals, trendex::FrequencyRoute::differencing}) {
            SCOPED_TRACE(nameOf(p));
            // Cosine and sine coefficients start at different values, so a weight written to the
            // wrong array, or applied to one array only, would show.
            std::vector<double> a(13, 2.0), b(13, -3.0);
            a[0] = std::numeric_limits<double>::infinity();  // dropped, whatever it held
            ASSERT_TRUE(trendex::weightFourierCoefficients(p, route, step, band, a, b).ok());
            // The entry must be set to 0 rather than multiplied by 0, since infinity times 0 is
            // NaN.
            EXPECT_EQ(a[0], 0);
            EXPECT_EQ(b[0], 0);
            const freqref::Filter f = referenceOf(p);
            for (std::size_t j = 1; j <= 12; ++j) {
                // The product is formed in double and then widened, so the reference gain is
                // evaluated at the double angle j * step and not at a slightly different one.
                const long double w = static_cast<double>(j) * step;
                // The weight depends on the route: on residuals the cycle is what the lowpass gain
                // lets through, while on differences it is the highpass share with the gain of the
                // differencing divided out.
                const long double g = route == trendex::FrequencyRoute::residuals
                                          ? freqref::lowpassGain(f, w)
                                          : freqref::highpassGain(f, w) / freqref::twofoldGain(w);
                EXPECT_NEAR(a[j], static_cast<double>(2 * g), 1e-13 * static_cast<double>(g)) << j;
                EXPECT_NEAR(b[j], static_cast<double>(-3 * g), 1e-13 * static_cast<double>(g)) << j;
            }
        }
    }
    // The ideal filters: the band kept as it is, or divided by u; outside it
    // nothing moves; a band from 0 cannot be re-inflated.
    std::vector<double> a(9, 1.0), b(9, 1.0);
    // The band argument decides which entries change. The cut-offs 0 and PI would take in index 0,
    // but the band starts at 3, so the call is accepted and entries 0 .. 2 stay as they are.
    ASSERT_TRUE(
        trendex::weightFourierCoefficients(bandpass(0, PI), trendex::FrequencyRoute::differencing, step, {3, 8}, a, b)
            .ok());
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(a[j], 1);
    for (std::size_t j = 3; j <= 8; ++j) {
        EXPECT_DOUBLE_EQ(a[j], 1 / static_cast<double>(freqref::twofoldGain(static_cast<double>(j) * step)));
    }
    std::vector<double> kept(9, 1.5), keptToo(9, 1.5);
    // On the residual route the ideal filter divides by nothing, so a band from 0 is accepted and
    // the zero frequency is kept, unlike with the smooth families above.
    ASSERT_TRUE(
        trendex::weightFourierCoefficients(lowpass(1), trendex::FrequencyRoute::residuals, step, {0, 8}, kept, keptToo)
            .ok());
    EXPECT_EQ(kept, std::vector<double>(9, 1.5));
    const trendex::Status zero = trendex::weightFourierCoefficients(lowpass(1), trendex::FrequencyRoute::differencing,
                                                                    step, {0, 8}, kept, keptToo);
    EXPECT_EQ(zero.code(), ErrorCode::outOfRange);
    EXPECT_EQ(zero.message(),
              "The twofold-differencing route cannot re-inflate the zero frequency: the band of the "
              "ideal lowpass filter must start at index 1 or above; it starts at 0");
    // The refused call has to leave both arrays as they were; the same vectors serve the two
    // refusals that follow.
    EXPECT_EQ(kept, std::vector<double>(9, 1.5));
    EXPECT_EQ(
        trendex::weightFourierCoefficients(lowpass(1), trendex::FrequencyRoute::residuals, 0.0, {0, 8}, kept, keptToo)
            .code(),
        ErrorCode::outOfRange);
    // A band up to index 9 needs 10 entries and the arrays hold 9.
    EXPECT_EQ(
        trendex::weightFourierCoefficients(lowpass(1), trendex::FrequencyRoute::residuals, step, {0, 9}, kept, keptToo)
            .code(),
        ErrorCode::sizeMismatch);
}

// ---- route A: twofold differencing ------------------------------------------------

TEST(EngineTwofoldDifferencing, FilledDifferencesTakeTheirEndsFromAYearInside)
{
    for (std::size_t T : {3u, 4u, 5u, 13u, 14u, 40u}) {
        // A year of 12 exceeds the shorter lengths, so the ends are also filled where there is no
        // point a full year inside.
        for (std::size_t year : {1u, 4u, 12u}) {
            SCOPED_TRACE(std::to_string(T) + " points, year " + std::to_string(year));
            const std::vector<double> y = randomWalk(T, T + year);
            const std::vector<long double> expected = freqref::filledDifferences(y, static_cast<int>(year));
            std::vector<double> d(T);
            ASSERT_TRUE(trendex::filledTwofoldDifferences(y, year, d).ok());
            for (std::size_t t = 0; t < T; ++t) EXPECT_NEAR(d[t], static_cast<double>(expected[t]), 1e-13) << t;
            // In place, the same.
            std::vector<double> inPlace = y;
            // A centred difference at t needs the points on both sides, so writing results
            // straight over the input would spoil the next one. The in-place call must still give
            // exactly the values of the separate one.
            ASSERT_TRUE(trendex::filledTwofoldDifferences(inPlace, year, inPlace).ok());
            EXPECT_EQ(inPlace, d);
        }
    }
}

TEST(EngineTwofoldDifferencing, AgreesWithDirectReinflationFromThreePoints)
{
    // Three points are the fewest the route takes. The lowest cut-off of the ideal filters in
    // FILTERS, 1.3, lies above half the first Fourier frequency, pi / 3 = 1.047 there, so no
    // filter is refused for reaching index 0.
    for (std::size_t T : {3u, 4u, 5u, 6u, 7u, 8u, 16u, 31u, 97u, 250u, 1001u}) {
        for (std::size_t year : {1u, 4u, 12u}) {
            const std::vector<double> y = randomWalk(T, 7 * T + year);
            // Each filter is copied, because the year length is set on it below and FILTERS is
            // shared by the tests.
            for (FrequencyFilterParams p : FILTERS) {
                SCOPED_TRACE(nameOf(p) + ", " + std::to_string(T) + " points, year " + std::to_string(year));
                p.yearLength = year;
                trendex::FourierCoefficients coefficients;
                std::vector<double> trend(T, SENTINEL), cycle(T, SENTINEL);
                ASSERT_TRUE(trendex::twofoldDifferencingFilter(y, p, trend, cycle, &coefficients).ok());
                const std::vector<double> expected =
                    freqref::differencedCycle(y, static_cast<int>(year), referenceOf(p));
                // The re-inflation multiplies the rounding of the transforms
                // by up to 1 / u at the lowest frequency, about (T / 2 pi)^2.
                // The cycle is formed as y less the trend: a unit in the last
                // place of the data besides.
                const double lowest = 2 * std::sin(PI / static_cast<double>(T));
                // The square of lowest is u at the first Fourier frequency. For 1001 points 1 / u
                // is about 25400, so an error of 1e-14 in the transforms may appear as some 3e-10
                // in the cycle.
                const double tolerance =
                    1e-14 * (1 + std::log2(static_cast<double>(T))) / (lowest * lowest) + 4e-16 * largest(y);
                for (std::size_t t = 0; t < T; ++t) {
                    ASSERT_NEAR(cycle[t], expected[t], tolerance) << t;
                    // Trend and cycle must add up to the data exactly, not within a tolerance.
                    ASSERT_EQ(trend[t] + cycle[t], y[t]) << t;
                }
                // The cycle's coefficients: the synthesis of them is the cycle.
                ASSERT_FALSE(coefficients.alpha.empty());
                // The preceding check that alpha holds something is needed here: on an empty
                // vector size() - 1 would wrap to a huge upper index.
                const FourierBand band{0, coefficients.alpha.size() - 1};
                const std::vector<double> again =
                    trendex::fourierSynthesis(coefficients.alpha, coefficients.beta, band, T).value();
                // The synthesis is compared with the reference cycle and not with the engine's, so
                // the coefficients are tested independently of the cycle output.
                for (std::size_t t = 0; t < T; ++t) ASSERT_NEAR(again[t], expected[t], tolerance) << t;
            }
        }
    }
}

TEST(EngineTwofoldDifferencing, LinesAndParabolasAreAllTrend)
{
    // Their centred differences are constant, with constant filled ends: all
    // at the zero frequency, which the route drops.
    for (std::size_t T : {3u, 8u, 99u, 1000u}) {
        for (FrequencyFilterParams p : FILTERS) {
            SCOPED_TRACE(nameOf(p) + ", " + std::to_string(T) + " points");
            p.yearLength = 4;
            std::vector<double> y(T);
            for (std::size_t t = 0; t < T; ++t) {
                const double s = static_cast<double>(t);
                // The linear part vanishes in the centred twofold difference, and 0.004 s^2 leaves
                // the constant 0.008 in size at each point.
                y[t] = 250 - 0.75 * s + 0.004 * s * s;
            }
            const auto r = trendex::twofoldDifferencingFilter(y, p);
            ASSERT_TRUE(r.ok()) << r.status().message();
            for (std::size_t t = 0; t < T; ++t) {
                // An absolute limit, as the true cycle is 0: what is left is rounding, which the
                // division by u enlarges most for the longest series.
                ASSERT_NEAR(r->cycle[t], 0, 1e-9) << t;
                ASSERT_EQ(r->trend[t] + r->cycle[t], y[t]) << t;
            }
        }
    }
}

TEST(EngineTwofoldDifferencing, AMillionPoints)
{
    // A parabola, a slow cycle of 5 periods over the sample, a pattern of
    // period 4 (pi/2) and an alternation (pi), on quarterly data: the
    // differences of the seasonal parts repeat each year, so the filled ends
    // are exact for them; the slow cycle's ends are off by about 1e-13, which
    // nothing amplifies. Each filter's cycle is then its highpass gain times
    // each part, known at every point.
    const std::size_t T = 1000000;
    const double slow = 2 * PI * 5 / static_cast<double>(T);
    std::vector<double> y(T), parabola(T), slowPart(T), season(T), alternation(T);
    for (std::size_t t = 0; t < T; ++t) {
        const double s = static_cast<double>(t);
        // Over the million points the parabola goes from 500 to about 600, since 3e-4 * 1e6 = 300
        // and 2e-10 * 1e12 = 200. The data stay of moderate size, so their rounding is near 1e-13.
        parabola[t] = 500 + 3e-4 * s - 2e-10 * s * s;
        slowPart[t] = 4 * std::cos(slow * s + 0.2);
        season[t] = 1.5 * std::cos(PI / 2 * s + 0.3);
        alternation[t] = (t % 2 == 0 ? 0.8 : -0.8);
        y[t] = parabola[t] + slowPart[t] + season[t] + alternation[t];
    }
    for (FrequencyFilterParams p : {lowpass(PI / 6), butterworth(6, PI / 6)}) {
        SCOPED_TRACE(nameOf(p));
        // The year must equal the period of the seasonal part, 4, since the filled ends are taken
        // from a year inside; with another year they would not fit the pattern.
        p.yearLength = 4;
        std::vector<double> trend(T), cycle(T);
        ASSERT_TRUE(trendex::twofoldDifferencingFilter(y, p, trend, cycle).ok());
        const freqref::Filter f = referenceOf(p);
        // The ideal lowpass at pi / 6 splits the parts completely: the slow wave lies below the
        // cut-off and goes to the trend, the parts at pi / 2 and pi go whole to the cycle. The
        // Butterworth filter needs its gain at each of the three frequencies.
        const bool ideal = p.family == FrequencyFamily::idealLowpass;
        const double gSlow = ideal ? 0 : static_cast<double>(freqref::highpassGain(f, slow));
        const double gSeason = ideal ? 1 : static_cast<double>(freqref::highpassGain(f, PI / 2));
        const double gAlternation = ideal ? 1 : static_cast<double>(freqref::highpassGain(f, PI));
        for (std::size_t t = 0; t < T; ++t) {
            // The parabola has no term here, as all of it belongs to the trend.
            const double expected = gSlow * slowPart[t] + gSeason * season[t] + gAlternation * alternation[t];
            ASSERT_NEAR(cycle[t], expected, 2e-9) << t;
            ASSERT_EQ(trend[t] + cycle[t], y[t]) << t;
        }
    }
}

TEST(EngineTwofoldDifferencing, AMillionPointsAgainstDirectSumsAtSampleFrequencies)
{
    // On a random walk the cycle's transform at frequency j is the filled
    // differences' times the factor of the route there: checked against
    // direct transforms at a sample of frequencies, inside and outside the band.
    const std::size_t T = 1000000;
    const std::vector<double> y = randomWalk(T, 99);
    FrequencyFilterParams p = lowpass(PI / 6);
    p.yearLength = 12;
    std::vector<double> trend(T), cycle(T);
    ASSERT_TRUE(trendex::twofoldDifferencingFilter(y, p, trend, cycle).ok());
    // The differences come from the reference, so an error in the engine's own filling of the ends
    // would also show up in the comparison.
    const std::vector<long double> filled = freqref::filledDifferences(y, 12);
    // One direct transform of z = d + i cycle at k and T - k gives both:
    // D[k] = (Z[k] + conj Z[T - k]) / 2, C[k] = (Z[k] - conj Z[T - k]) / 2i.
    std::vector<std::complex<double>> z(T);
    long double size = 0;
    for (std::size_t t = 0; t < T; ++t) {
        // Two real series travel as the real and imaginary parts of one complex series, which
        // halves the number of passes over the million points.
        z[t] = {static_cast<double>(filled[t]), cycle[t]};
        size += std::fabs(filled[t]);
    }
    // The cut-off index is 1000000 / 12 = 83333.3, rounded to 83333. So 777 lies below the band,
    // 83333 is its first index and 499999 the last one before the Nyquist frequency.
    const std::vector<std::size_t> ks = {777, 83333, 499999};  // the band starts at 83333
    std::vector<std::size_t> both = ks;
    // The mirrors T - k are appended after all the ks, in the same order; the loop below relies on
    // this when it reads the mirror of entry i at i + ks.size().
    for (std::size_t k : ks) both.push_back(T - k);
    const std::vector<reference::LComplex> Z = reference::dftAt(z, both);
    for (std::size_t i = 0; i < ks.size(); ++i) {
        const reference::LComplex mirror = std::conj(Z[i + ks.size()]);
        // Both series are real, so Z[k] = D + iC while the conjugate of Z[T - k] is D - iC; half
        // the sum gives D, and the difference over 2i gives C.
        const reference::LComplex D = (Z[i] + mirror) / 2.0L;
        const reference::LComplex C = (Z[i] - mirror) / reference::LComplex(0, 2);
        const long double w = 2 * PIL * static_cast<long double>(ks[i]) / T;
        // Below the band the factor is 0, so at k = 777 the check is that the cycle's own
        // transform vanishes within the tolerance.
        const long double factor = ks[i] >= 83333 ? 1 / freqref::twofoldGain(w) : 0;
        EXPECT_NEAR(static_cast<double>(std::abs(C - D * factor)), 0, 1e-14 * static_cast<double>(size)) << ks[i];
    }
}

// ---- route B: a series free of trend -----------------------------------------------

TEST(EngineResidualFilter, AgreesWithDirectFilteringFromOnePoint)
{
    for (std::size_t T : {1u, 2u, 3u, 4u, 5u, 8u, 31u, 97u, 250u, 1001u}) {
        const std::vector<double> r = whiteNoise(T, 3 * T);
        for (const FrequencyFilterParams& p : FILTERS) {
            SCOPED_TRACE(nameOf(p) + ", " + std::to_string(T) + " points");
            trendex::FourierCoefficients coefficients;
            std::vector<double> cycle(T, SENTINEL);
            ASSERT_TRUE(trendex::residualFrequencyFilter(r, p, cycle, &coefficients).ok());
            const std::vector<double> expected = freqref::residualCycle(r, referenceOf(p));
            // There is no division by u on this route and the gains do not exceed 1, so the
            // tolerance needs no factor for amplification, unlike that of the differencing route.
            const double tolerance = 1e-14 * (1 + std::log2(static_cast<double>(T)));
            for (std::size_t t = 0; t < T; ++t) ASSERT_NEAR(cycle[t], expected[t], tolerance) << t;
            const FourierBand band{0, coefficients.alpha.size() - 1};
            const std::vector<double> again =
                trendex::fourierSynthesis(coefficients.alpha, coefficients.beta, band, T).value();
            for (std::size_t t = 0; t < T; ++t) ASSERT_NEAR(again[t], expected[t], tolerance) << t;
            // The smooth families drop the mean.
            if (p.family != FrequencyFamily::idealLowpass && p.family != FrequencyFamily::idealBandpass) {
                // Their coefficient at index 0 is set to 0, so the cycle sums to 0 up to rounding;
                // for a single point the whole cycle is 0. The ideal lowpass keeps index 0 and
                // with it the mean.
                double sum = 0;
                for (double v : cycle) sum += v;
                EXPECT_NEAR(sum / static_cast<double>(T), 0, 1e-15);
            }
        }
    }
}

TEST(EngineResidualFilter, TheWholeBandGivesTheSeriesBack)
{
    // The lowpass at pi keeps every Fourier frequency once, also for an odd T
    // whose half rounds up; the input may be the output.
    for (std::size_t T : {1u, 7u, 97u, 99u, 100u}) {
        const std::vector<double> r = whiteNoise(T, T);
        std::vector<double> cycle = r;
        // For 99 points a cut-off of pi is index 49.5, which rounds to 50 and must be held at 49:
        // index 50 is the mirror of 49, so keeping it too would count that frequency twice.
        ASSERT_TRUE(trendex::residualFrequencyFilter(cycle, lowpass(PI), cycle).ok());
        for (std::size_t t = 0; t < T; ++t) ASSERT_NEAR(cycle[t], r[t], 1e-14) << T << " " << t;
    }
}

TEST(EngineResidualFilter, AMillionPoints)
{
    // Sinusoids at Fourier frequencies: each comes out times the filter's
    // gain, exactly known at every point.
    const std::size_t T = 1000000;
    // Indexes on both sides of the cut-off, which is at 83333 for pi / 6: 83000 is just inside,
    // 83334 the first one outside, and 500000 is the Nyquist index.
    const std::size_t ks[] = {3, 4000, 83000, 83334, 250000, 500000};
    const double amplitudes[] = {2.0, 1.0, 0.5, 0.7, 0.3, 0.2};
    std::vector<double> r(T, 0.0);
    std::vector<std::vector<double>> parts;
    for (std::size_t i = 0; i < 6; ++i) {
        std::vector<double> part(T);
        for (std::size_t t = 0; t < T; ++t) {
            // The product is at most about 5e11, which fits in 64 bits, and the remainder keeps
            // the angle within one turn. Without it the angle would reach some 3e6 and its
            // rounding alone would use up the tolerance.
            const std::uint64_t m = (ks[i] * t) % T;  // the angle reduced exactly
            // Each sinusoid has its own phase, so the sine coefficients are tested too. At the
            // Nyquist index the phase 0.5 only scales the alternation by cos 0.5.
            part[t] = amplitudes[i] * std::cos(2 * PI * static_cast<double>(m) / static_cast<double>(T) + 0.1 * i);
        }
        for (std::size_t t = 0; t < T; ++t) r[t] += part[t];
        parts.push_back(std::move(part));
    }
    for (const FrequencyFilterParams& p : {lowpass(PI / 6), butterworth(6, PI / 6), hodrickPrescott(1600)}) {
        SCOPED_TRACE(nameOf(p));
        const auto cycle = trendex::residualFrequencyFilter(r, p);
        ASSERT_TRUE(cycle.ok());
        const freqref::Filter f = referenceOf(p);
        std::vector<double> gains;
        for (std::size_t k : ks) {
            const long double w = 2 * PIL * static_cast<long double>(k) / T;
            // The ideal gain is decided by index, as the filter does with its rounded cut-off;
            // comparing radians at the edge could round the other way.
            gains.push_back(p.family == FrequencyFamily::idealLowpass
                                ? (k <= 83333 ? 1.0 : 0.0)
                                : static_cast<double>(freqref::lowpassGain(f, w)));
        }
        for (std::size_t t = 0; t < T; ++t) {
            double expected = 0;
            // The filter is linear, so the cycle of the sum is the sum of the parts, each times
            // its own gain.
            for (std::size_t i = 0; i < 6; ++i) expected += gains[i] * parts[i][t];
            ASSERT_NEAR(cycle.value()[t], expected, 1e-12) << t;
        }
    }
}

TEST(EngineResidualFilter, ThePolynomialRouteAddsTheFilteredResidualsToTheTrend)
{
    const std::vector<double> y = randomWalk(300, 5);
    const FrequencyFilterParams p = butterworth(4, 0.4);
    const auto parts = trendex::polynomialFrequencyFilter(y, 3, {}, p);
    ASSERT_TRUE(parts.ok()) << parts.status().message();
    // The same fit is made separately; its cycle field is the data less the polynomial, which is
    // the series the frequency filter works on.
    const auto fit = trendex::polynomialTrend(y, 3);
    ASSERT_TRUE(fit.ok());
    // Exact equality, here and for the cycle, because the combined call must give the same values
    // as the two steps made one after the other.
    EXPECT_EQ(parts->polynomial, fit->trend);
    const std::vector<double> cycle = trendex::residualFrequencyFilter(fit->cycle, p).value();
    EXPECT_EQ(parts->cycle, cycle);
    for (std::size_t t = 0; t < y.size(); ++t) {
        // On this route the filtered residuals are added to the polynomial to make the trend, and
        // what is left of the data is the remainder. In the differencing route the trend and the
        // cycle alone make up the data.
        EXPECT_EQ(parts->trend[t], parts->polynomial[t] + parts->cycle[t]);
        EXPECT_EQ(parts->remainder[t], y[t] - parts->trend[t]);
    }
    std::vector<double> left(y.size());
    ASSERT_TRUE(trendex::fourierResiduals(fit->cycle, parts->cycle, left).ok());
    // The same remainder reached in another order, residuals less cycle instead of data less
    // trend, so it agrees only up to rounding.
    for (std::size_t t = 0; t < y.size(); ++t) EXPECT_NEAR(left[t], parts->remainder[t], 1e-12);

    // Degree 400 asks for more coefficients than the 300 points can determine, so the fit refuses;
    // the next call fails on the order 0 of the filter instead.
    EXPECT_EQ(trendex::polynomialFrequencyFilter(y, 400, {}, p).status().code(), ErrorCode::tooShort);
    EXPECT_EQ(trendex::polynomialFrequencyFilter(y, 3, {}, butterworth(0, 0.4)).status().code(), ErrorCode::outOfRange);
}

// ---- the seasonal bandstop -----------------------------------------------------------

TEST(EngineBandstop, FrequenciesOfTheSeasonsAndTheirNeighbours)
{
    // The spacing of the neighbours, one step of a Fourier grid of 144 points; the function takes
    // it as an argument and does not need a series.
    const double F = 2 * PI / 144;
    struct Case {
        std::size_t year;
        std::vector<std::size_t> counts;
        std::vector<double> expected;
    };
    // The counts alternate: neighbours below the first season, above it, below the second, above
    // it, and so on; those not given are 0. For a year of 4, {1, 2, 3} means one below pi / 2, two
    // above it and three below pi, which has none above. The result is in ascending order.
    const std::vector<Case> CASES = {
        {12, {2, 1}, {PI / 6 - 2 * F, PI / 6 - F, PI / 6, PI / 6 + F, PI / 3, PI / 2, 2 * PI / 3, 5 * PI / 6, PI}},
        {4, {1, 2, 3}, {PI / 2 - F, PI / 2, PI / 2 + F, PI / 2 + 2 * F, PI - 3 * F, PI - 2 * F, PI - F, PI}},
        {2, {1}, {PI - F, PI}},
        {7, {0, 0, 0, 0, 0, 1}, {2 * PI / 7, 4 * PI / 7, 6 * PI / 7, 6 * PI / 7 + F}},
    };
    for (const Case& c : CASES) {
        const auto omegas = trendex::bandstopFrequencies({c.year, c.counts}, F);
        ASSERT_TRUE(omegas.ok()) << omegas.status().message();
        ASSERT_EQ(omegas->size(), c.expected.size()) << c.year;
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(omegas.value()[i], c.expected[i], 1e-15) << i;
        // An even year has its last season at pi, which must be the exact double, so that code
        // comparing a frequency with PI recognises it.
        if (c.year % 2 == 0) {
            EXPECT_EQ(omegas->back(), PI);
        }
    }
}

TEST(EngineBandstop, AgreesWithDirectSeasonalSumsFromOnePoint)
{
    struct Case {
        std::size_t T;
        std::size_t year;
        std::vector<std::size_t> counts;
    };
    // The first rows are series of one point and of less than a year, where the seasonal
    // frequencies still exist although no season is observed twice. The counts range from none to
    // the full eleven for a year of 12.
    const std::vector<Case> CASES = {
        {1, 12, {}},
        {2, 4, {1, 1, 1}},
        {5, 4, {0, 2, 1}},
        {24, 12, std::vector<std::size_t>(11, 1)},
        {97, 4, {3}},
        {99, 12, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
        {500, 7, {1, 2, 0, 0, 1, 1}},
        {1001, 12, std::vector<std::size_t>(11, 3)},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.T) + " points, year " + std::to_string(c.year));
        const std::vector<double> r = whiteNoise(c.T, c.T + c.year);
        std::vector<double> seasonal(c.T, SENTINEL);
        ASSERT_TRUE(trendex::seasonalComponent(r, {c.year, c.counts}, seasonal).ok());
        // The reference takes its counts as int, so they are converted from the engine's size
        // type.
        const std::vector<int> counts(c.counts.begin(), c.counts.end());
        const std::vector<double> expected = freqref::seasonalComponent(r, static_cast<int>(c.year), counts);
        for (std::size_t t = 0; t < c.T; ++t) ASSERT_NEAR(seasonal[t], expected[t], 1e-13) << t;
    }
}

TEST(EngineBandstop, APeriodicPatternIsAllSeasonEvenAtAMillionPoints)
{
    // A pattern repeated over whole years lies at the seasonal frequencies
    // and 0: the seasonal component is the pattern less its mean, for an
    // even year and an odd one.
    for (std::size_t year : {12u, 7u}) {
        // Both lengths are whole years, 12 * 83333 and 7 * 100, which puts the seasonal
        // frequencies exactly on the Fourier grid; a broken last year would spread the pattern to
        // other frequencies.
        const std::size_t T = year == 12 ? 999996 : 700;
        std::vector<double> pattern(year);
        std::uint64_t state = year;
        double mean = 0;
        // The value is stored in the pattern first and then added to the running sum.
        for (double& v : pattern) mean += v = 5 * noise(state);
        mean /= static_cast<double>(year);
        std::vector<double> y(T);
        for (std::size_t t = 0; t < T; ++t) y[t] = pattern[t % year];
        std::vector<double> seasonal(T);
        // No neighbours are asked for: the seasonal frequencies alone must hold the whole pattern
        // apart from its mean.
        ASSERT_TRUE(trendex::seasonalComponent(y, {year, {}}, seasonal).ok());
        for (std::size_t t = 0; t < T; ++t) ASSERT_NEAR(seasonal[t], pattern[t % year] - mean, 1e-9) << t;
    }
}

TEST(EngineBandstop, TheFilterOfDataWithATrend)
{
    // The seasonal component of the polynomial residuals, and the adjusted
    // series, which adds up with it to the data.
    const std::size_t T = 240;
    std::vector<double> y = randomWalk(T, 17);
    // A wave with a period of 12 points, so that the walk has a real season at the first seasonal
    // frequency, pi / 6.
    for (std::size_t t = 0; t < T; ++t) y[t] += 3 * std::cos(PI * static_cast<double>(t) / 6);
    // The first two counts take one neighbour on each side of pi / 6, and the eleventh takes one
    // below pi.
    const trendex::BandstopParams params{12, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    const auto split = trendex::bandstopFilter(y, 2, {}, params);
    ASSERT_TRUE(split.ok()) << split.status().message();
    const auto fit = trendex::polynomialTrend(y, 2);
    const std::vector<int> counts(params.neighbours.begin(), params.neighbours.end());
    const std::vector<double> expected = freqref::seasonalComponent(fit->cycle, 12, counts);
    for (std::size_t t = 0; t < T; ++t) {
        ASSERT_NEAR(split->seasonal[t], expected[t], 1e-12) << t;
        // The adjusted series and the seasonal component add up to the data exactly, not just
        // within rounding.
        ASSERT_EQ(split->adjusted[t] + split->seasonal[t], y[t]) << t;
    }
}

// ---- turning points ------------------------------------------------------------------

TEST(EngineTurningPoints, OneCosineHasItsTroughInTheMiddle)
{
    const std::vector<double> alpha = {0, 1}, beta = {0, 0};
    std::vector<double> derivative(601);
    ASSERT_TRUE(trendex::fourierDerivative(alpha, beta, 100, 100, derivative).ok());
    for (std::size_t p = 0; p < 601; ++p) {
        // Grid point p lies at time 100 p / 601, so the derivative of cos(2 pi time / 100) there
        // is -(2 pi / 100) sin(2 pi p / 601).
        ASSERT_NEAR(derivative[p], -(2 * PI / 100) * std::sin(2 * PI * static_cast<double>(p) / 601), 1e-15) << p;
    }
    // The trough is at p = 300.5, between two grid points, and the change is reported at the later
    // one, 301. The start, where the derivative is 0, does not count as a change.
    EXPECT_EQ(trendex::signChanges(derivative), std::vector<std::size_t>{301});
    // A zero between values of opposite sign hides the change: only neighbouring points of
    // strictly opposite sign count.
    EXPECT_EQ(trendex::signChanges(std::vector<double>{1, 0, -1, -2, 0, 3}), std::vector<std::size_t>{});
    EXPECT_EQ(trendex::signChanges(std::vector<double>{1, -1, 2, 2, -0.5}), (std::vector<std::size_t>{1, 2, 4}));
}

TEST(EngineTurningPoints, DerivativeAgreesWithTheDirectSumOnEitherGrid)
{
    // The grid over the whole period (a synthesis by FFT) and over part of it
    // (each point summed, its angles stepped by rotation and re-seeded).
    struct Case {
        // period is the length over which the coefficients are periodic and span the part of it
        // that the grid covers; W is the number of grid points, and K the highest coefficient
        // index.
        int period, span, W, K;
    };
    const Case CASES[] = {
        {100, 100, 601, 16}, {97, 97, 50, 48}, {10007, 10007, 301, 1500}, {116, 97, 510, 19}, {10007, 9000, 300, 1500}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.period) + " " + std::to_string(c.span));
        std::uint64_t state = static_cast<std::uint64_t>(c.period);
        std::vector<double> alpha(static_cast<std::size_t>(c.K) + 1), beta(alpha.size());
        std::vector<reference::Coefficient> coefficients(alpha.size());
        for (std::size_t j = 0; j < alpha.size(); ++j) {
            // Dividing by j + 1 makes the coefficients shrink with the index, so the high terms,
            // which differentiation multiplies by j, do not swamp the sum.
            alpha[j] = noise(state) / static_cast<double>(j + 1);
            beta[j] = noise(state) / static_cast<double>(j + 1);
            // Index 0 carries values as well, although its terms are constant and must drop out of
            // the derivative.
            coefficients[j] = {alpha[j], beta[j]};
        }
        std::vector<double> derivative(static_cast<std::size_t>(c.W));
        ASSERT_TRUE(trendex::fourierDerivative(alpha, beta, static_cast<std::size_t>(c.period),
                                               static_cast<std::size_t>(c.span), derivative)
                        .ok());
        const std::vector<long double> expected = freqref::derivativeOnGrid(coefficients, c.period, c.span, c.W);
        for (std::size_t p = 0; p < derivative.size(); ++p)
            ASSERT_NEAR(derivative[p], static_cast<double>(expected[p]), 1e-13) << p;
    }
}

TEST(EngineTurningPoints, OfTheLowpassCycleAgreeWithTheDirectDerivative)
{
    struct Case {
        std::size_t T;
        double cutoff;
        std::size_t W;
        std::size_t span;
    };
    // A span of 0 stands for the whole length of the series, as the check of the times below
    // shows; the last case covers only 97 of 116 time units.
    const Case CASES[] = {
        {96, 0.7, 510, 0}, {97, 0.52, 601, 0}, {99, 1.05, 453, 0}, {2499, 0.06, 510, 0}, {116, 0.7, 510, 97}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.T);
        std::vector<double> r = whiteNoise(c.T, c.T);
        const auto turns = trendex::lowpassTurningPoints(r, c.cutoff, c.W, c.span);
        ASSERT_TRUE(turns.ok()) << turns.status().message();
        // The reference takes the cut-off in degrees and the raw span, with 0 passed on unchanged.
        const std::vector<int> expected =
            freqref::turningPoints(r, degrees(c.cutoff), static_cast<int>(c.W), static_cast<int>(c.span));
        // More than two turns must exist, or the comparison of the lists would say little.
        ASSERT_GT(expected.size(), 2u);
        ASSERT_LT(expected.size(), 50u);  // the reference keeps the first 50
        EXPECT_EQ(std::vector<int>(turns->points.begin(), turns->points.end()), expected);
        // Grid point p stands for the time p * span / W: with span 96 and 510 points, point 255 is
        // time 48.
        const double span = static_cast<double>(c.span == 0 ? c.T : c.span);
        ASSERT_EQ(turns->times.size(), turns->points.size());
        for (std::size_t i = 0; i < turns->points.size(); ++i)
            EXPECT_DOUBLE_EQ(turns->times[i], static_cast<double>(turns->points[i]) * span / static_cast<double>(c.W));
    }
}

TEST(EngineTurningPoints, AMillionPointGrid)
{
    // A cycle of three periods over the sample: six turns, where 6 pi t / T
    // + 0.1 is an odd multiple of pi / 2, found on a grid of a million points
    // (0.003 time units apart).
    const std::size_t T = 3000;
    std::vector<double> r(T);
    for (std::size_t t = 0; t < T; ++t) r[t] = std::sin(6 * PI * static_cast<double>(t) / T + 0.1);
    // The cut-off 0.01 corresponds to index 0.01 * 3000 / (2 pi) = 4.77, rounded to 5, so the wave
    // at index 3 passes whole.
    const auto turns = trendex::lowpassTurningPoints(r, 0.01, 1000000);
    ASSERT_TRUE(turns.ok());
    ASSERT_EQ(turns->points.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        // Solves 6 pi t / T + 0.1 = pi / 2 + pi k for t. The first turn is near 234.1 and the
        // sixth near 2734.1, both inside the sample of 3000, and a seventh would fall outside.
        const double turn = (PI / 2 + PI * static_cast<double>(k) - 0.1) * static_cast<double>(T) / (6 * PI);
        // The tolerance is one grid step, 3000 / 1000000, as the grid gives no finer answer.
        EXPECT_NEAR(turns->times[k], turn, 0.003) << k;
    }
}

// ---- refusals ---------------------------------------------------------------------------

TEST(EngineFrequencyRefusals, SayWhatIsAcceptedAndLeaveTheOutputsAlone)
{
    const std::vector<double> y = randomWalk(50, 1);
    std::vector<double> gap = y;
    // The index 4 is point 5 in the message, which counts from one.
    gap[4] = NaN;
    FrequencyFilterParams noYear = butterworth(2, 0.5);
    noYear.yearLength = 0;
    struct Case {
        std::string name;
        std::vector<double> y;
        FrequencyFilterParams p;
        // The length given to both the trend and the cycle output, 50 to match the series except
        // in the rows that need another size.
        std::size_t outputs;
        ErrorCode code;
        std::string message;
    };
    // Rows expect the full message, so the limits and numbers in it are tested too. A cut-off of
    // 0.06 on 50 points is index 0.48, which rounds to 0, where u = 0 and cannot be divided out;
    // hence the limit pi / 50.
    const std::vector<Case> CASES = {
        {"two points",
         {1.0, 2.0},
         hodrickPrescott(1600),
         2,
         ErrorCode::tooShort,
         "The twofold-differencing route needs a series of at least 3 points; this one has 2"},
        {"not finite", gap, hodrickPrescott(1600), 50, ErrorCode::notFinite,
         "Point 5 of the series is not a finite number (nan): The twofold-differencing route takes finite values only"},
        {"cut-off beyond pi", y, lowpass(3.5), 50, ErrorCode::outOfRange,
         "The cut-off of the ideal lowpass filter (radians) must lie between 0 and 3.1415926535897931; it is 3.5"},
        {"cut-off not a number", y, butterworth(2, NaN), 50, ErrorCode::outOfRange,
         "The cut-off of the Butterworth filter (radians) must lie between 0 and 3.1415926535897931; it is nan"},
        {"band reversed", y, bandpass(1.0, 0.5), 50, ErrorCode::outOfRange,
         "The lower cut-off of the ideal bandpass filter must not lie above its upper cut-off; they are 1 and 0.5"},
        {"order 0", y, butterworth(0, 0.5), 50, ErrorCode::outOfRange,
         "The order of the Butterworth filter must be 1 or more; it is 0"},
        {"negative smoothing", y, hodrickPrescott(-1), 50, ErrorCode::outOfRange,
         "The smoothing parameter of the Hodrick-Prescott filter must lie between 0 and 1.7976931348623157e+308; it "
         "is -1"},
        {"no year", y, noYear, 50, ErrorCode::outOfRange, "A year must hold at least one observation; it holds 0"},
        {"cut-off on the zero frequency", y, lowpass(0.06), 50, ErrorCode::outOfRange,
         "The twofold-differencing route cannot re-inflate the zero frequency: the cut-off of the ideal lowpass filter "
         "must exceed half the lowest Fourier frequency, pi / 50 = 0.062831853071795868 radians for a series of 50 "
         "points; it is 0.059999999999999998"},
        {"lower cut-off on the zero frequency", y, bandpass(0.01, 1), 50, ErrorCode::outOfRange,
         "The twofold-differencing route cannot re-inflate the zero frequency: the lower cut-off of the ideal bandpass "
         "filter must exceed half the lowest Fourier frequency, pi / 50 = 0.062831853071795868 radians for a series "
         "of 50 points; it is 0.01"},
        {"outputs too short", y, hodrickPrescott(1600), 49, ErrorCode::sizeMismatch,
         "Each output must hold 50 points, as the series does"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        std::vector<double> trend(c.outputs, SENTINEL), cycle(c.outputs, SENTINEL);
        const trendex::Status s = trendex::twofoldDifferencingFilter(c.y, c.p, trend, cycle);
        EXPECT_EQ(s.code(), c.code);
        EXPECT_EQ(s.message(), c.message);
        // Both outputs must still hold the sentinel throughout: the checks have to be finished
        // before the first value is written.
        EXPECT_EQ(trend, std::vector<double>(c.outputs, SENTINEL));
        EXPECT_EQ(cycle, std::vector<double>(c.outputs, SENTINEL));
    }
    // One vector for both outputs would have the second result overwrite the first, so the call is
    // refused although the sizes fit.
    std::vector<double> both(50, SENTINEL);
    EXPECT_EQ(trendex::twofoldDifferencingFilter(y, hodrickPrescott(1), both, both).message(),
              "The trend and the cycle must be held in two separate outputs");
    EXPECT_EQ(both, std::vector<double>(50, SENTINEL));

    // The residual route: a lowpass cut-off of 0 is the mean, not a refusal.
    std::vector<double> cycle(50, SENTINEL);
    EXPECT_EQ(trendex::residualFrequencyFilter({}, lowpass(1), std::span<double>()).code(), ErrorCode::tooShort);
    EXPECT_EQ(trendex::residualFrequencyFilter(gap, lowpass(1), cycle).code(), ErrorCode::notFinite);
    // Infinity is refused here as well, since the largest smoothing parameter accepted is the
    // largest finite double.
    EXPECT_EQ(trendex::residualFrequencyFilter(y, hodrickPrescott(INFINITY), cycle).code(), ErrorCode::outOfRange);
    EXPECT_EQ(cycle, std::vector<double>(50, SENTINEL));
    ASSERT_TRUE(trendex::residualFrequencyFilter(y, lowpass(0), cycle).ok());
    double mean = 0;
    for (double v : y) mean += v;
    // With only index 0 kept, the cycle is the constant mean, so checking any one point is enough
    // to see its level.
    EXPECT_NEAR(cycle[17], mean / 50, 1e-12);

    // The bandstop.
    std::vector<double> seasonal(50, SENTINEL);
    // A year of 1 has no seasonal frequency; a year of 4 has two seasons, and pi takes no
    // neighbours above it, which leaves 3 counts; on 50 points the neighbours are 2 pi / 50 apart,
    // so 50 of them make a full turn and 51 exceed it.
    const struct {
        trendex::BandstopParams params;
        std::string message;
    } BANDSTOP[] = {
        {{1, {}}, "The bandstop needs a year of at least 2 observations, which has a seasonal frequency; it has 1"},
        {{4, {1, 1, 1, 1}}, "A year of 4 observations takes at most 3 counts of neighbouring frequencies; there are 4"},
        {{12, {0, 51}},
         "Count 2 of neighbouring frequencies would reach more than a full turn from its seasonal frequency: at most "
         "50 are taken; it is 51"},
    };
    for (const auto& c : BANDSTOP) {
        const trendex::Status s = trendex::seasonalComponent(y, c.params, seasonal);
        EXPECT_EQ(s.code(), ErrorCode::outOfRange);
        EXPECT_EQ(s.message(), c.message);
    }
    EXPECT_EQ(trendex::seasonalComponent(gap, {12, {}}, seasonal).code(), ErrorCode::notFinite);
    EXPECT_EQ(seasonal, std::vector<double>(50, SENTINEL));
    // The largest count accepted, 50, just at the limit that 51 passes. This call does write the
    // seasonal output, so it comes after the check of the sentinel.
    EXPECT_TRUE(trendex::seasonalComponent(y, {12, {0, 50}}, seasonal).ok());
    std::vector<double> adjusted(50, SENTINEL);
    // The adjusted series and the seasonal component need separate outputs; giving one vector for
    // both is reported as a size mismatch.
    EXPECT_EQ(trendex::bandstopFilter(y, 1, {}, {12, {}}, adjusted, adjusted).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(adjusted, std::vector<double>(50, SENTINEL));

    // The turning points.
    std::vector<double> derivative(10, SENTINEL);
    const std::vector<double> one = {0, 1}, two = {0, 1, 2};
    // One call per fault: a period of 0, a span longer than the period, cosine and sine sets of
    // different lengths, then a coefficient that is not finite.
    EXPECT_EQ(trendex::fourierDerivative(one, one, 0, 0, derivative).code(), ErrorCode::outOfRange);
    EXPECT_EQ(trendex::fourierDerivative(one, one, 10, 11, derivative).code(), ErrorCode::outOfRange);
    EXPECT_EQ(trendex::fourierDerivative(one, two, 10, 10, derivative).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(trendex::fourierDerivative(one, std::vector<double>{0, NaN}, 10, 10, derivative).code(),
              ErrorCode::notFinite);
    EXPECT_EQ(derivative, std::vector<double>(10, SENTINEL));
    EXPECT_EQ(trendex::lowpassTurningPoints(y, 0.5, 0).status().code(), ErrorCode::tooShort);
    // The span may not exceed the 50 points of the series; the call before has an empty grid, the
    // one after a negative cut-off.
    EXPECT_EQ(trendex::lowpassTurningPoints(y, 0.5, 10, 51).status().code(), ErrorCode::outOfRange);
    EXPECT_EQ(trendex::lowpassTurningPoints(y, -0.5, 10).status().code(), ErrorCode::outOfRange);
}

TEST(EngineTwofoldDifferencing, TheInputMayBeEitherOutput)
{
    // Results with separate outputs serve as the standard for the two calls in which the input
    // vector is also the trend or the cycle.
    const std::vector<double> y = randomWalk(64, 8);
    const FrequencyFilterParams p = butterworth(5, 0.8);
    const auto separate = trendex::twofoldDifferencingFilter(y, p);
    ASSERT_TRUE(separate.ok());
    std::vector<double> inPlace = y, other(64);
    ASSERT_TRUE(trendex::twofoldDifferencingFilter(inPlace, p, inPlace, other).ok());
    // Equality is exact: overwriting the input must not change a value. This holds only if each
    // point of the data is read for the last time before its place is written.
    EXPECT_EQ(inPlace, separate->trend);
    // The first call replaced the data by the trend, so the series has to be restored before the
    // second.
    inPlace = y;
    ASSERT_TRUE(trendex::twofoldDifferencingFilter(inPlace, p, other, inPlace).ok());
    EXPECT_EQ(inPlace, separate->cycle);
}
