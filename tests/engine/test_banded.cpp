// The banded Toeplitz solver and product: against dense elimination in long
// double for every band width, against the plain factorisation of every row
// bit for bit where the factor settles into a cycle or is formed again from
// checkpoints, by their residuals at a million points, and their refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "engine/banded.h"
#include "engine/wiener.h"
#include "engine/wkoperators.h"
#include "tests/support/reference/wk_dense.h"

using trendex::ErrorCode;

namespace {
std::vector<double> uniform(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(n);
    for (double& x : v) x = u(gen);
    return v;
}

// A band that is strictly diagonally dominant, so positive definite.
std::vector<double> dominantBand(std::size_t q, unsigned seed)
{
    std::vector<double> g = uniform(q + 1, seed);
    double off = 0;
    for (std::size_t k = 1; k <= q; ++k) off += std::fabs(g[k]);
    g[0] = 2 * off + 0.5;
    return g;
}

// The factorisation L D L' of every row, one after another, and the two
// substitutions, written as plainly as can be.
std::vector<double> everyRowSolve(const std::vector<double>& g, std::vector<double> y)
{
    const std::size_t n = y.size(), q = g.size() - 1, w = q + 1;
    std::vector<double> L(n * w), S(n * w), inv(n);
    for (std::size_t t = 0; t < n; ++t) {
        const std::size_t kmax = std::min(q, t);
        double diag = g[0];
        for (std::size_t k = kmax; k >= 1; --k) {
            double acc = g[k];
            for (std::size_t j = kmax - k; j >= 1; --j) acc -= L[t * w + j + k] * S[(t - k) * w + j];
            S[t * w + k] = acc;
            L[t * w + k] = acc * inv[t - k];
            diag -= (acc * acc) * inv[t - k];
        }
        L[t * w] = diag;
        inv[t] = 1 / diag;
    }
    for (std::size_t t = 0; t < n; ++t) {
        double z = y[t];
        for (std::size_t j = std::min(q, t); j >= 1; --j) z -= L[t * w + j] * y[t - j];
        y[t] = z;
    }
    for (std::size_t t = n; t-- > 0;) {
        double x = y[t] * inv[t];
        for (std::size_t j = std::min(q, n - 1 - t); j >= 1; --j) x -= L[(t + j) * w + j] * y[t + j];
        y[t] = x;
    }
    return y;
}

reference::Vec longOf(const std::vector<double>& v) { return reference::Vec(v.begin(), v.end()); }

// max_t |(A x - b)[t]| / (band[0] max |x|) at every point of `at`, in long
// double.
double relativeResidual(const std::vector<double>& g, const std::vector<double>& x, const std::vector<double>& b,
                        const std::vector<std::size_t>& at)
{
    const std::size_t n = x.size(), q = g.size() - 1;
    long double worst = 0, scale = 0;
    for (const double v : x) scale = std::max(scale, std::fabs((long double)v));
    for (const std::size_t t : at) {
        long double r = -(long double)b[t];
        for (std::size_t s = t >= q ? t - q : 0; s <= std::min(n - 1, t + q); ++s)
            r += (long double)g[t > s ? t - s : s - t] * x[s];
        worst = std::max(worst, std::fabs(r));
    }
    return (double)(worst / (g[0] * scale));
}

std::vector<double> butterworthBandOf(int order, double degrees)
{
    const trendex::ButterworthSmoothing w = trendex::butterworthSmoothing(order, degrees * std::numbers::pi / 180);
    return trendex::butterworthBand(order, w.lamOne, w.lamTwo);
}
}  // namespace

// Every half-width from the diagonal to beyond those with loops of fixed
// length, on systems shorter than, as long as and longer than the band.
TEST(BandedSolver, SolvesAsDenseEliminationDoesForEveryWidth)
{
    for (std::size_t q = 0; q <= 20; ++q) {
        for (const std::size_t n : {std::size_t{1}, q, q + 1, 3 * q + 20, std::size_t{200}}) {
            if (n == 0) continue;
            const std::vector<double> g = dominantBand(q, 7 * static_cast<unsigned>(q) + 1);
            const std::vector<double> b = uniform(n, static_cast<unsigned>(n + q));
            std::vector<double> x = b;
            ASSERT_TRUE(trendex::solveToeplitzBand(g, x).ok()) << "q " << q << " n " << n;
            const reference::Vec expected = reference::solve(reference::toeplitz((int)n, longOf(g)), longOf(b));
            EXPECT_LT(reference::relativeGap(x, expected), 1e-14) << "q " << q << " n " << n;
        }
    }
    // Worked: the diagonal 4 divides; the tridiagonal (2, -1) maps (1, 0, 1)
    // to (1, 1, 1).
    std::vector<double> y{1, 2, 3};
    ASSERT_TRUE(trendex::solveToeplitzBand(std::vector<double>{4}, y).ok());
    EXPECT_EQ(y, (std::vector<double>{0.25, 0.5, 0.75}));
    y = {1, 0, 1};
    ASSERT_TRUE(trendex::solveToeplitzBand(std::vector<double>{2, -1}, y).ok());
    for (double v : y) EXPECT_NEAR(v, 1, 1e-15);
}

// The factor settles into cycles of one row, of 54 rows and of 4 rows, or
// not at all and is formed again from checkpoints: each path gives what the
// plain factorisation of every row gives, to the last bit. A long factor
// that takes its limit gives it to rounding.
TEST(BandedSolver, EveryPathGivesThePlainFactorisationBitForBit)
{
    const trendex::SeasonalCoefficients quarterly = trendex::seasonalCoefficients({4, 0.125, 0.9}).value();
    const struct {
        const char* name;
        std::vector<double> band;
        std::size_t n;
        std::size_t period;  // the cycle expected (0: none)
        bool kept;
    } cases[] = {
        {"hp 1600", trendex::hpBand(1600), 5000, 1, true},
        {"hp 14400", trendex::hpBand(14400), 5000, 54, true},
        {"quarterly, pole 0.9", quarterly.denominator, 3000, 4, true},
        {"butterworth 6 at 30 degrees, short", butterworthBandOf(6, 30), 2501, 0, true},
        {"butterworth 6 at 30 degrees, long", butterworthBandOf(6, 30), 200003, 0, false},
        {"hp 1600, cycle in the last rows", trendex::hpBand(1600), 163, 1, true},
        {"monthly, limit", trendex::seasonalCoefficients({12, 0.125, 0.6}).value().denominator, 30000, 1, true},
        {"monthly, limit, long", trendex::seasonalCoefficients({12, 0.125, 0.6}).value().denominator, 300000, 1, false},
    };
    for (const auto& c : cases) {
        const trendex::Result<trendex::ToeplitzBandFactor> factor = trendex::ToeplitzBandFactor::make(c.band, c.n);
        ASSERT_TRUE(factor.ok()) << c.name;
        EXPECT_EQ(factor->period(), c.period) << c.name;
        EXPECT_EQ(factor->rowsKept(), c.kept) << c.name;
        if (c.period != 0) {
            EXPECT_LT(factor->rowsFormed(), c.n) << c.name;
        }
        const std::vector<double> b = uniform(c.n, 11);
        std::vector<double> x = b;
        ASSERT_TRUE(factor->solve(x).ok()) << c.name;
        const std::vector<double> plain = everyRowSolve(c.band, b);
        if (factor->tookLimit()) {
            EXPECT_LE(factor->rowsFormed(), 5000u) << c.name;
            EXPECT_LT(reference::relativeGap(x, longOf(plain)), 1e-13) << c.name;
        } else {
            std::size_t differ = 0;
            for (std::size_t t = 0; t < c.n; ++t) differ += x[t] != plain[t];
            EXPECT_EQ(differ, 0u) << c.name;
        }
        // A factor serves again.
        std::vector<double> again = b;
        ASSERT_TRUE(factor->solve(again).ok());
        EXPECT_EQ(again, x) << c.name;
    }
}

// A million points: the residual of the solution, formed in long double at
// a sample of points, is at the level of rounding, for a factor that settles
// and for one formed again from checkpoints.
TEST(BandedSolver, MillionPointsLeaveARoundingResidual)
{
    const std::size_t n = 1000000;
    std::vector<std::size_t> at{0, 1, 2, 3, 17, n / 3, n / 2, n - 7, n - 2, n - 1};
    std::mt19937 gen(3);
    for (int i = 0; i < 40; ++i) at.push_back(std::uniform_int_distribution<std::size_t>(0, n - 1)(gen));
    const std::vector<double> b = uniform(n, 5);
    for (const auto& band : {trendex::hpBand(14400), butterworthBandOf(6, 30), dominantBand(11, 9)}) {
        std::vector<double> x = b;
        ASSERT_TRUE(trendex::solveToeplitzBand(band, x).ok());
        EXPECT_LT(relativeResidual(band, x, b, at), 1e-15) << "q " << band.size() - 1;
    }
}

TEST(BandedSolver, RefusalsLeaveTheSeriesAlone)
{
    const std::vector<double> original{3, 1, 4};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> band, y;
        ErrorCode code;
        const char* message;
    } cases[] = {
        {{}, original, ErrorCode::tooShort, "A band matrix needs at least its main diagonal"},
        {{2, 0.5}, {}, ErrorCode::tooShort, "A band system needs at least one equation"},
        {{2, nan}, original, ErrorCode::notFinite, "The band of the matrix must hold finite numbers only"},
        {{2, 0.5}, {3, nan, 4}, ErrorCode::notFinite, "The right-hand side must hold finite numbers only"},
        {{1, 1},
         original,
         ErrorCode::outOfRange,
         "The band matrix is not positive definite: pivot 2 of its factorisation is 0, where only positive pivots "
         "can be"},
        {{-2},
         original,
         ErrorCode::outOfRange,
         "The band matrix is not positive definite: pivot 1 of its factorisation is -2, where only positive pivots "
         "can be"},
    };
    for (const auto& c : cases) {
        std::vector<double> y = c.y;
        const trendex::Status status = trendex::solveToeplitzBand(c.band, y);
        EXPECT_EQ(status.code(), c.code) << c.message;
        EXPECT_EQ(status.message(), c.message);
        for (std::size_t t = 0; t < y.size(); ++t) EXPECT_TRUE(y[t] == c.y[t] || std::isnan(c.y[t])) << c.message;
    }
    const auto factor = trendex::ToeplitzBandFactor::make(std::vector<double>{2, 0.5}, 3);
    std::vector<double> four{1, 2, 3, 4};
    EXPECT_EQ(factor->solve(four).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(four, (std::vector<double>{1, 2, 3, 4}));
}

// The finite section of the band matrix times a series, for half-widths
// from 0 to beyond the series' length.
TEST(BandedProduct, EqualsTheDenseProduct)
{
    for (const std::size_t n : {1, 2, 5, 13, 40}) {
        for (std::size_t q = 0; q <= n + 2; ++q) {
            const std::vector<double> g = uniform(q + 1, static_cast<unsigned>(3 * q + n));
            const std::vector<double> y = uniform(n, static_cast<unsigned>(n));
            std::vector<double> v = y;
            ASSERT_TRUE(trendex::multiplyToeplitzBand(g, v).ok());
            EXPECT_LT(reference::relativeGap(v, reference::toeplitz((int)n, longOf(g)).times(longOf(y))), 1e-15)
                << "n " << n << " q " << q;
        }
    }
    std::vector<double> ones{1, 1, 1};
    ASSERT_TRUE(trendex::multiplyToeplitzBand(std::vector<double>{2, -1}, ones).ok());
    EXPECT_EQ(ones, (std::vector<double>{1, 0, 1}));
    EXPECT_EQ(trendex::multiplyToeplitzBand(std::vector<double>{}, ones).code(), ErrorCode::tooShort);
}
