// The periodogram, the Fourier coefficient sets and their synthesis, and the
// sums at chosen frequencies, against the direct long-double sums of
// tests/support/reference, worked values and identities (Parseval, the
// synthesis of a full coefficient set giving the series back), from one point
// to a million; the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/fourier.h"
#include "tests/support/reference/dft.h"

using trendex::ErrorCode;
using trendex::FourierBand;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Advances the caller's state by one step of a linear congruential generator and maps its top 53
// bits to [-1, 1): the shifted state is below 2^53, the divisor is 2^52, so the quotient lies in
// [0, 2) before the 1 comes off. The same seed gives the same series on each run.
double noise(std::uint64_t& state)
{
    // Unsigned arithmetic wraps modulo 2^64, which is the modulus of the generator; a signed type
    // would overflow with undefined behaviour.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;
}

// A random walk with a level far from 0, as an economic series in levels.
std::vector<double> randomWalk(std::size_t n, std::uint64_t seed)
{
    std::vector<double> y(n);
    double level = 100;
    // The assignment runs right to left: the level moves by one step, then the point takes the new
    // level, so the first point is already 100 plus a step. The seed came in by value, so the
    // caller's copy stays as it was.
    for (double& v : y) v = level += noise(seed);
    return y;
}

// The cast comes before the product, so each square is formed in long double and not rounded to
// double first.
long double sumOfSquares(const std::vector<double>& x)
{
    long double s = 0;
    for (double v : x) s += static_cast<long double>(v) * v;
    return s;
}

// The sum of absolute values bounds the modulus of a transform at any frequency, so the tests
// scale their rounding tolerances by it.
long double sumAbs(const std::vector<double>& x)
{
    long double s = 0;
    for (double v : x) s += std::fabs(v);
    return s;
}

// A few units of rounding per level of log2 n.
double bound(std::size_t n) { return 1e-15 * (1 + std::log2(static_cast<double>(n))); }

// The series less its mean, in double (as the periodogram takes it).
std::vector<double> centred(const std::vector<double>& y)
{
    // The mean is summed in long double and each difference is rounded to double once, so the
    // reference sums start from centred values whose only error is that last rounding.
    long double mean = 0;
    for (double v : y) mean += v;
    mean /= static_cast<long double>(y.size());
    std::vector<double> x(y.size());
    for (std::size_t t = 0; t < y.size(); ++t) x[t] = static_cast<double>(y[t] - mean);
    return x;
}

}  // namespace

// ---- the periodogram ---------------------------------------------------------

TEST(EnginePeriodogram, OrdinatesAreScaledSquaredModuliOfTheDirectDft)
{
    std::vector<std::size_t> lengths;
    for (std::size_t T = 2; T <= 64; ++T) lengths.push_back(T);
    // Beyond the full run of small lengths come the primes 97 and 1009, the composite 2500 and
    // 2501, and a power of two, 4096, so that lengths of very different factorisation are covered.
    for (std::size_t T : {97u, 1009u, 2500u, 2501u, 4096u}) lengths.push_back(T);
    for (std::size_t T : lengths) {
        SCOPED_TRACE(T);
        for (bool removeMean : {true, false}) {
            const std::vector<double> y = randomWalk(T, T);
            const auto result = trendex::periodogram(y, {removeMean});
            ASSERT_TRUE(result.ok());
            const trendex::Periodogram& p = result.value();
            // The ordinates run over j = 0 .. T/2 with integer division: 4 of them for 7 points, 5
            // for 8 points, where the last is the Nyquist frequency.
            ASSERT_EQ(p.ordinate.size(), T / 2 + 1);
            // With the mean removed the reference must see the centred series too; otherwise the
            // ordinate at 0 would compare the square of the level with nearly nothing.
            const std::vector<double> x = removeMean ? centred(y) : y;
            std::vector<std::size_t> ks(T / 2 + 1);
            for (std::size_t j = 0; j < ks.size(); ++j) ks[j] = j;
            const std::vector<reference::LComplex> X = reference::dftAt(x, ks);
            const long double size = sumAbs(x);
            long double largest = 0;
            for (std::size_t j = 0; j <= T / 2; ++j) {
                const long double want = 2 * std::norm(X[j]) / T;
                // An error e in X changes 2 |X|^2 / T by about 4 |X| e / T, and e is taken as
                // bound(T) times the sum of absolute values. The added 1 keeps the tolerance above
                // zero where X itself vanishes.
                const long double tol = 4.0L / T * (std::abs(X[j]) + 1) * bound(T) * size;
                ASSERT_NEAR(p.ordinate[j], static_cast<double>(want), static_cast<double>(tol)) << j;
                // Interior means neither j = 0 nor, for even T, j = T/2: j = 1 .. 3 for both 7 and
                // 8 points. For 2 points nothing is interior and the largest stays 0. It is taken
                // from the engine's own ordinates, so it can be compared exactly below.
                if (j > 0 && 2 * j < T) largest = std::max(largest, static_cast<long double>(p.ordinate[j]));
                // The tolerance is relative to the frequency, so at j = 0 it is 0 and the
                // frequency must be exactly 0.
                ASSERT_NEAR(p.frequency[j], 2 * PI * j / T, 4e-16 * p.frequency[j]) << j;
            }
            EXPECT_EQ(p.frequency[0], 0);
            if (T % 2 == 0) {
                EXPECT_EQ(p.frequency[T / 2], PI);
            }
            EXPECT_EQ(p.largestInterior, static_cast<double>(largest));
        }
    }
}

TEST(EnginePeriodogram, ACosineAtAFourierFrequencyGivesOneOrdinateOfHalfTheLength)
{
    // x[t] = cos(2 pi 7 t / 200): the ordinate at j = 7 is (2/200)(200/2)^2 =
    // 100, every other one 0; the largest interior ordinate is 100.
    std::vector<double> x(200);
    // Seven whole periods fit in the 200 points, so the cosine sits exactly on a Fourier frequency
    // and does not leak into the other ordinates.
    for (std::size_t t = 0; t < x.size(); ++t) x[t] = std::cos(2 * PI * 7 * static_cast<double>(t) / 200);
    const auto p = trendex::periodogram(x);
    ASSERT_TRUE(p.ok());
    for (std::size_t j = 0; j <= 100; ++j) EXPECT_NEAR(p->ordinate[j], j == 7 ? 100.0 : 0.0, 1e-12) << j;
    EXPECT_NEAR(p->largestInterior, 100, 1e-12);

    // A constant: nothing once the mean is out; 2 T c^2 at j = 0 otherwise.
    const std::vector<double> level(31, 2.5);
    // An ordinate is a squared modulus, so the limit of 1e-26 still allows the 31 centred points a
    // leftover sum of about 4e-13.
    EXPECT_NEAR(trendex::periodogram(level)->ordinate[0], 0, 1e-26);
    // The sum is 31 * 2.5 = 77.5, and 2 * 77.5^2 / 31 = 387.5, which is the 2 T c^2 of the
    // expectation.
    EXPECT_NEAR(trendex::periodogram(level, {false})->ordinate[0], 2 * 31 * 2.5 * 2.5, 1e-11);
}

TEST(EnginePeriodogram, MillionPointsAndAPrimeLengthAgreeWithTheDirectDftAndParseval)
{
    for (std::size_t T : {1000000u, 999983u}) {
        SCOPED_TRACE(T);
        const std::vector<double> y = randomWalk(T, 11);
        const auto result = trendex::periodogram(y);
        ASSERT_TRUE(result.ok());
        const trendex::Periodogram& p = result.value();
        const std::vector<double> x = centred(y);
        const long double size = sumAbs(x);
        // Each direct sum passes over all T points, so only six indexes are checked: the lowest,
        // two low ones, one inside and the top. For the even length T / 2 is the Nyquist index
        // 500000, for the odd one the last interior index 499991.
        const std::vector<std::size_t> ks = {0, 1, 2, 1000, T / 3, T / 2};
        const std::vector<reference::LComplex> X = reference::dftAt(x, ks);
        for (std::size_t i = 0; i < ks.size(); ++i) {
            const long double want = 2 * std::norm(X[i]) / T;
            const long double tol = 4.0L / T * (std::abs(X[i]) + 1) * bound(T) * size;
            EXPECT_NEAR(p.ordinate[ks[i]], static_cast<double>(want), static_cast<double>(tol)) << ks[i];
        }
        // Parseval: I_0 + 2 (the interior ordinates) + I_(T/2) (even T) = 2 sum of x^2.
        long double total = p.ordinate[0];
        // A real series has equal moduli at j and T - j, so an interior ordinate stands for two
        // frequencies, while 0 and T/2 are their own mirrors. For 4 points the total is I_0 + 2
        // I_1 + I_2; for an odd T the test 2 * j == T is never met.
        for (std::size_t j = 1; j < p.ordinate.size(); ++j)
            total += (2 * j == T ? 1 : 2) * static_cast<long double>(p.ordinate[j]);
        // The identity is checked as a ratio, so the tolerance is relative and does not depend on
        // the size of the walk. It covers all the ordinates that the six direct sums leave out.
        EXPECT_NEAR(static_cast<double>(total / (2 * sumOfSquares(x))), 1, 1e-12);
    }
}

TEST(EnginePeriodogram, Refusals)
{
    // The outputs are filled with 7 beforehand, so that a refusal which had written anything would
    // show. One point would need 1 / 2 + 1 = 1 ordinate, so the output has the right size and only
    // the series is at fault.
    std::vector<double> out(1, 7);
    const std::vector<double> one{3};
    trendex::Status s = trendex::periodogram(one, out);
    EXPECT_EQ(s.code(), ErrorCode::tooShort);
    EXPECT_EQ(s.message(), "The periodogram needs a series of at least 2 points; this one has 1");
    // Four points need three ordinates, so again just one thing is wrong. The NaN has index 1 and
    // the message counts from one, hence point 2.
    const std::vector<double> gap{1, NaN, 3, 4};
    std::vector<double> three(3, 7);
    s = trendex::periodogram(gap, three);
    EXPECT_EQ(s.code(), ErrorCode::notFinite);
    EXPECT_EQ(s.message(),
              "Point 2 of the series is not a finite number (nan): The periodogram takes finite values only");
    s = trendex::periodogram(std::vector<double>{1, 2, 3, 4, 5, 6}, three);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(), "The ordinates must hold 4 values; it holds 3");
    for (double v : three) EXPECT_EQ(v, 7);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(trendex::periodogram(one).status().code(), ErrorCode::tooShort);
}

// ---- coefficient sets and synthesis ----------------------------------------------

TEST(EngineFourierCoefficients, MatchTheDirectSumsOverEveryBand)
{
    // A band is the inclusive range of indexes lower .. upper; lower above upper is an empty band,
    // not an error.
    struct Case {
        std::size_t T, lower, upper;
    };
    std::vector<Case> cases;
    // For each length up to 24 the lower index takes all its values up to T / 2, so each band that
    // ends at the top frequency is tried, including those of a single index.
    for (std::size_t T = 1; T <= 24; ++T)
        for (std::size_t lower = 0; lower <= T / 2; ++lower) cases.push_back({T, lower, T / 2});
    // Partial bands, the program's full length, a band beyond T/2 (aliases:
    // j and j mod T, T - j with the sine reversed), an empty band.
    for (const Case c :
         {Case{97, 5, 30}, {2501, 0, 1250}, {2500, 2, 1249}, {1249, 600, 624}, {10, 0, 25}, {7, 2, 16}, {12, 5, 4}})
        cases.push_back(c);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " " << c.lower << ".." << c.upper);
        const std::vector<double> y = randomWalk(c.T, c.T + c.lower);
        const auto result = trendex::fourierCoefficients(y, {c.lower, c.upper});
        ASSERT_TRUE(result.ok());
        const auto& [alpha, beta] = result.value();
        // The arrays are indexed by j itself, not by the offset into the band, so they hold upper
        // + 1 entries even when the band starts above 0 or is empty.
        ASSERT_EQ(alpha.size(), c.upper + 1);
        ASSERT_EQ(beta.size(), c.upper + 1);
        const double tol = 2 * bound(c.T) * static_cast<double>(std::sqrt(sumOfSquares(y)) * 2 / c.T) + 1e-300;
        const std::vector<reference::Coefficient> band = c.lower <= c.upper
                                                             ? reference::fourierCoefficients(y, c.lower, c.upper)
                                                             : std::vector<reference::Coefficient>{};
        // Entries below the band are compared with a default coefficient. Beyond T/2, with 10
        // points, j = 13 repeats the coefficients of j = 3, and j = 7 has the same cosine
        // coefficient with the sine one reversed.
        for (std::size_t j = 0; j <= c.upper; ++j) {
            reference::Coefficient want;
            if (j >= c.lower) want = band[j - c.lower];
            ASSERT_NEAR(alpha[j], static_cast<double>(want.a), tol) << j;
            ASSERT_NEAR(beta[j], static_cast<double>(want.b), tol) << j;
        }
        if (c.lower == 0) {
            EXPECT_EQ(beta[0], 0);
        }
        // At j = T/2 the sine is sin(pi t) = 0 at each whole t, so the coefficient must be exactly
        // 0 and not a rounding residue.
        if (2 * c.upper == c.T && c.lower <= c.upper) {
            EXPECT_EQ(beta[c.upper], 0);
        }
    }
}

TEST(EngineFourierCoefficients, WorkedValuesOfTheNyquistRuleAndAConstant)
{
    // (1/8) sum (-1)^t y[t] = (3 - 1 + 4 - 1 + 5 - 9 + 2 - 6) / 8 at j = 4 of 8;
    // for 7 points j = 3 is an ordinary frequency.
    const std::vector<double> even{3, 1, 4, 1, 5, 9, 2, 6};
    // Eight points reach j = 4, where the weight is 1/8 and not the 2/8 of an ordinary frequency.
    // The same holds at j = 0, whose coefficient is the mean, 31/8.
    auto c = trendex::fourierCoefficients(even, {0, 4});
    ASSERT_TRUE(c.ok());
    EXPECT_NEAR(c->alpha[4], -3.0 / 8, 1e-15);
    EXPECT_EQ(c->beta[4], 0);
    EXPECT_NEAR(c->alpha[0], 31.0 / 8, 1e-15);
    // Dropping the last point makes the length odd, so the top index 3 is an ordinary frequency
    // with a sine part; the check that beta[3] is not 0 catches a Nyquist rule applied by T / 2
    // alone.
    const std::vector<double> odd(even.begin(), even.end() - 1);
    c = trendex::fourierCoefficients(odd, {0, 3});
    const reference::Coefficient three = reference::fourierCoefficient(odd, 3);
    EXPECT_NEAR(c->alpha[3], static_cast<double>(three.a), 1e-15);
    EXPECT_NEAR(c->beta[3], static_cast<double>(three.b), 1e-15);
    EXPECT_NE(c->beta[3], 0);

    // A constant is orthogonal to the cosines and sines of the frequencies 1 .. 1250, so all of it
    // lands in alpha[0].
    const std::vector<double> level(2501, 4.25);
    c = trendex::fourierCoefficients(level, {0, 1250});
    EXPECT_NEAR(c->alpha[0], 4.25, 1e-14);
    for (std::size_t j = 1; j <= 1250; ++j) {
        ASSERT_NEAR(c->alpha[j], 0, 1e-14) << j;
        ASSERT_NEAR(c->beta[j], 0, 1e-14) << j;
    }
}

TEST(EngineFourierSynthesis, MatchesTheDirectSums)
{
    struct Case {
        std::size_t T, lower, upper;
    };
    // Bands from 0, inside, to and beyond T/2 and beyond T (folded), empty,
    // and the single point.
    for (const Case c : {Case{1, 0, 0},
                         {1, 0, 5},
                         {2, 0, 1},
                         {5, 1, 1},
                         {8, 0, 4},
                         {97, 0, 48},
                         {97, 10, 20},
                         {510, 0, 900},
                         {2501, 0, 1250},
                         {2501, 3, 1250},
                         {64, 40, 30},
                         {30, 0, 75}}) {
        SCOPED_TRACE(testing::Message() << c.T << " " << c.lower << ".." << c.upper);
        std::uint64_t seed = c.T + c.upper;
        std::vector<double> alpha(c.upper + 1), beta(c.upper + 1);
        std::vector<reference::Coefficient> coefficients(c.upper + 1);
        for (std::size_t j = 0; j <= c.upper; ++j) {
            alpha[j] = noise(seed);
            beta[j] = noise(seed);
            // The engine is handed a nonzero beta[0] while the reference gets 0: the sine at
            // frequency 0 contributes nothing, whatever its coefficient holds.
            coefficients[j] = {alpha[j], j == 0 ? 0.0L : beta[j]};
        }
        const auto x = trendex::fourierSynthesis(alpha, beta, {c.lower, c.upper}, c.T);
        ASSERT_TRUE(x.ok());
        ASSERT_EQ(x->size(), c.T);
        const std::vector<long double> want = c.lower <= c.upper
                                                  ? reference::fourierSynthesis(c.T, c.lower, c.upper, coefficients)
                                                  : std::vector<long double>(c.T, 0.0L);
        // The coefficients lie within [-1, 1], so the rounding is allowed to grow with the number
        // of terms, upper + 1. An empty band must give a series of zeros.
        for (std::size_t t = 0; t < c.T; ++t)
            ASSERT_NEAR(x.value()[t], static_cast<double>(want[t]), bound(c.T) * (c.upper + 1)) << t;
    }
}

TEST(EngineFourierSynthesis, TheFullSetGivesTheSeriesBack)
{
    // From the shortest series to a million points, odd and even: the
    // coefficients over 0 .. T/2 and their synthesis.
    for (std::size_t T : {1u, 2u, 3u, 7u, 8u, 61u, 67u, 2501u, 1000000u, 999983u}) {
        SCOPED_TRACE(T);
        const std::vector<double> y = randomWalk(T, 5 * T);
        // The band 0 .. T/2 carries exactly T free numbers: for 8 points the mean, three pairs and
        // the Nyquist cosine, for 7 points the mean and three pairs. That is why the synthesis can
        // return the series.
        const auto c = trendex::fourierCoefficients(y, {0, T / 2});
        ASSERT_TRUE(c.ok());
        const auto x = trendex::fourierSynthesis(c->alpha, c->beta, {0, T / 2}, T);
        ASSERT_TRUE(x.ok());
        double worst = 0;
        // The largest gap is kept and tested once, so a failure gives one message instead of up to
        // a million.
        for (std::size_t t = 0; t < T; ++t) worst = std::max(worst, std::fabs(x.value()[t] - y[t]));
        EXPECT_LE(worst, 4 * bound(T) * static_cast<double>(std::sqrt(sumOfSquares(y) / T)) * std::sqrt(T));
    }
    // The worked series: (3, 1, 4, 1, 5, 9, 2, 6) and its first seven points.
    for (std::size_t T : {8u, 7u}) {
        const std::vector<double> y = std::vector<double>{3, 1, 4, 1, 5, 9, 2, 6};
        const std::vector<double> first(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(T));
        const auto c = trendex::fourierCoefficients(first, {0, T / 2});
        const auto x = trendex::fourierSynthesis(c->alpha, c->beta, {0, T / 2}, T);
        for (std::size_t t = 0; t < T; ++t) EXPECT_NEAR(x.value()[t], first[t], 1e-14) << T << " " << t;
    }
}

TEST(EngineFourierCoefficients, Refusals)
{
    // All outputs start at 7, and the loops after the refusals check that the right-sized pair
    // still holds it. Afterwards alpha and beta serve as finite coefficients for the synthesis.
    std::vector<double> alpha(3, 7), beta(3, 7), shortBeta(2, 7);
    trendex::Status s = trendex::fourierCoefficients({}, {0, 2}, alpha, beta);
    EXPECT_EQ(s.code(), ErrorCode::tooShort);
    EXPECT_EQ(s.message(), "A Fourier coefficient set needs a series of at least 1 point; this one has 0");
    const std::vector<double> gap{1, 2, NaN};
    EXPECT_EQ(trendex::fourierCoefficients(gap, {0, 2}, alpha, beta).code(), ErrorCode::notFinite);
    const std::vector<double> y{1, 2, 3, 4, 5};
    // The band 0 .. 3 passes T/2 = 2 for five points, which is allowed; the refusal comes from the
    // arrays, which need 4 entries and have 3.
    s = trendex::fourierCoefficients(y, {0, 3}, alpha, beta);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(), "The cosine coefficients must hold 4 values; it holds 3");
    s = trendex::fourierCoefficients(y, {0, 2}, alpha, shortBeta);
    EXPECT_EQ(s.message(), "The sine coefficients must hold 3 values; it holds 2");
    for (double v : alpha) EXPECT_EQ(v, 7);
    for (double v : beta) EXPECT_EQ(v, 7);

    std::vector<double> x(4, 7), none;
    // In this form the length of the synthesis is the size of the output, so an empty output is a
    // series too short.
    EXPECT_EQ(trendex::fourierSynthesis(alpha, beta, {0, 2}, none).code(), ErrorCode::tooShort);
    EXPECT_EQ(trendex::fourierSynthesis(alpha, shortBeta, {0, 2}, x).code(), ErrorCode::sizeMismatch);
    std::vector<double> badAlpha{1, NaN, 3};
    EXPECT_EQ(trendex::fourierSynthesis(badAlpha, beta, {0, 2}, x).code(), ErrorCode::notFinite);
    for (double v : x) EXPECT_EQ(v, 7);
}

// ---- sums at chosen frequencies -------------------------------------------------

TEST(EngineFrequencySums, MatchTheDirectSumsOffTheFourierGrid)
{
    // Frequencies off the grid, negative, beyond 2 pi, and exactly 0 and pi
    // (no special case: the sums as they stand); an odd count, so that one
    // frequency is stepped alone.
    const std::vector<double> omegas = {0.3, 0.5236, 1.234567, 2.0, 3.0, 0.0, PI, -0.7, 7.5, 2 * PI / 12};
    for (std::size_t T : {1u, 2u, 63u, 64u, 65u, 150u, 2501u}) {
        SCOPED_TRACE(T);
        const std::vector<double> y = randomWalk(T, T);
        std::vector<double> alpha(omegas.size()), beta(omegas.size());
        ASSERT_TRUE(trendex::frequencyCoefficients(y, omegas, alpha, beta).ok());
        // Plain sums of T terms: rounding of a few units times sqrt(T).
        const double tol = 4e-16 * std::sqrt(T) * static_cast<double>(sumAbs(y)) * 2 / T;
        for (std::size_t J = 0; J < omegas.size(); ++J) {
            const reference::Coefficient want = reference::frequencyCoefficient(y, omegas[J]);
            EXPECT_NEAR(alpha[J], static_cast<double>(want.a), tol) << omegas[J];
            EXPECT_NEAR(beta[J], static_cast<double>(want.b), tol) << omegas[J];
        }
        // Entries 5 and 6 of the frequencies are 0 and PI. The sine sum must be exactly 0 there,
        // although the double PI falls slightly short of pi.
        EXPECT_EQ(beta[5], 0);
        EXPECT_EQ(beta[6], 0);

        // The synthesis from these coefficients, term by term in long double.
        std::vector<double> x(T);
        ASSERT_TRUE(trendex::frequencySynthesis(omegas, alpha, beta, x).ok());
        // The sum of absolute coefficients bounds each synthesised point, so it is the natural
        // scale for the rounding error of one point.
        double size = 0;
        for (std::size_t J = 0; J < omegas.size(); ++J) size += std::fabs(alpha[J]) + std::fabs(beta[J]);
        for (std::size_t t = 0; t < T; ++t) {
            long double want = 0;
            for (std::size_t J = 0; J < omegas.size(); ++J) {
                // The frequency is widened before the product, so the angle is not rounded to
                // double first; at t = 2500 that rounding would already show in the reference.
                const long double angle = static_cast<long double>(omegas[J]) * t;
                want += alpha[J] * std::cos(angle) + beta[J] * std::sin(angle);
            }
            ASSERT_NEAR(x[t], static_cast<double>(want), 1e-15 * size) << t;
        }
    }
}

TEST(EngineFrequencySums, MillionPointsStayWithinRoundingOfTheDirectSums)
{
    const std::size_t T = 1000000;
    const std::vector<double> y = randomWalk(T, 3);
    // The first frequency lies one Fourier step below pi / 6, the second is off the grid.
    const std::vector<double> omegas = {PI / 6 - 2 * PI / T, 2.9};
    std::vector<double> alpha(2), beta(2);
    ASSERT_TRUE(trendex::frequencyCoefficients(y, omegas, alpha, beta).ok());
    // Unlike the shorter lengths above, the tolerance has no sqrt(T) factor, which would be 1000
    // here: errors that build up along the series would fail.
    const double tol = 1e-15 * static_cast<double>(sumAbs(y)) * 2 / T;
    for (std::size_t J = 0; J < omegas.size(); ++J) {
        const reference::Coefficient want = reference::frequencyCoefficient(y, omegas[J]);
        EXPECT_NEAR(alpha[J], static_cast<double>(want.a), tol) << J;
        EXPECT_NEAR(beta[J], static_cast<double>(want.b), tol) << J;
    }
}

TEST(EngineFrequencySums, NyquistCoefficientAndRefusals)
{
    const std::vector<double> y{3, 1, 4, 1, 5, 9, 2, 6};
    // The alternating sum of these whole numbers is -3, and -3 / 8 has an exact binary form, so
    // the test can ask for equality.
    const auto nyquist = trendex::nyquistCoefficient(y);
    ASSERT_TRUE(nyquist.ok());
    EXPECT_EQ(nyquist.value(), -3.0 / 8);
    EXPECT_EQ(trendex::nyquistCoefficient({}).status().code(), ErrorCode::tooShort);

    const std::vector<double> omegas{0.5, 1.0};
    // Both full outputs hold 7, a finite value, and the refusals leave them so; the synthesis
    // calls below can then use them as valid coefficients and fail only for the one fault each
    // call contains.
    std::vector<double> alpha(2, 7), beta(2, 7), one(1, 7);
    EXPECT_EQ(trendex::frequencyCoefficients({}, omegas, alpha, beta).code(), ErrorCode::tooShort);
    const std::vector<double> badOmegas{0.5, NaN};
    EXPECT_EQ(trendex::frequencyCoefficients(y, badOmegas, alpha, beta).code(), ErrorCode::notFinite);
    trendex::Status s = trendex::frequencyCoefficients(y, omegas, alpha, one);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(), "The sine coefficients must hold 2 values; it holds 1");
    for (double v : alpha) EXPECT_EQ(v, 7);

    std::vector<double> x(5, 7), none;
    EXPECT_EQ(trendex::frequencySynthesis(omegas, alpha, beta, none).code(), ErrorCode::tooShort);
    EXPECT_EQ(trendex::frequencySynthesis(omegas, one, beta, x).code(), ErrorCode::sizeMismatch);
    const std::vector<double> infinite{1, std::numeric_limits<double>::infinity()};
    EXPECT_EQ(trendex::frequencySynthesis(omegas, alpha, infinite, x).code(), ErrorCode::notFinite);
    for (double v : x) EXPECT_EQ(v, 7);
}
