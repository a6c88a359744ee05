// The one-sided Hodrick-Prescott filter against its definition (the last
// point of a two-sided solve of each beginning of the series, dense for short
// series, banded in long double or quadruple precision for long ones), its
// weights against the last row of the inverted two-sided matrix, its
// response against a direct sum, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/onesided.h"
#include "tests/support/reference/hodrick_prescott.h"

using trendex::Component;
using trendex::ErrorCode;

namespace {

// The start sets the level about which the walk begins, and so the size of the rounding errors to
// expect; the first point is already one step away from it.
std::vector<double> randomWalk(std::size_t n, unsigned seed, double start = 100)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0, 1);
    std::vector<double> y(n);
    double level = start;
    for (double& v : y) {
        level += step(gen);
        v = level;
    }
    return y;
}

// Takes magnitudes, so a walk about a negative level still gives a positive scale for the
// tolerances.
double largest(const std::vector<double>& y)
{
    double m = 0;
    for (double v : y) m = std::max(m, std::fabs(v));
    return m;
}

// Where the long double reference is accurate enough (its error is about
// 1e-19 x 16 lambda of the data), and quadruple precision beyond.
bool needsQuad(double lambda) { return lambda > 1e6; }

}  // namespace

TEST(OneSidedHp, EqualsTheLastPointOfTwoSidedSolvesOfEveryBeginning)
{
    // Runs from 0 to 1e12, the two ends of the accepted range, with 1e-300 to show that a tiny but
    // nonzero value causes no trouble.
    const double lambdas[] = {0, 1e-300, 1e-6, 0.5, 1, 100, 1600, 14400, 129600, 1e6, 1e9, 1e12};
    // One and two points have no second difference to penalise, and three have exactly one; the
    // short lengths cover the start-up before the filter reaches its regular steps.
    const std::size_t lengths[] = {1, 2, 3, 4, 5, 8, 57, 400};
    unsigned seed = 1;
    for (double lambda : lambdas) {
        for (std::size_t n : lengths) {
            const std::vector<double> y = randomWalk(n, seed++);
            const trendex::Result<trendex::TrendCycle> got = trendex::hpFilterOneSided(y, lambda);
            // Has to come before the result is dereferenced below; a failed call holds no trend to
            // read.
            ASSERT_TRUE(got.ok()) << got.status().message();
            // Element t is the last trend value of the solve on points 0 to t, so one call
            // supplies the reference for the whole series.
            const std::vector<long double> want = reference::hodrickPrescottOneSided(y, lambda, needsQuad(lambda));
            const double tolerance = 1e-12 * largest(y);
            for (std::size_t t = 0; t < n; ++t) {
                ASSERT_NEAR(got->trend[t], static_cast<double>(want[t]), tolerance)
                    << "lambda " << lambda << ", " << n << " points, t = " << t;
                // Exact, because the cycle is defined as the rounded difference of the data and
                // the returned trend.
                ASSERT_EQ(got->cycle[t], y[t] - got->trend[t]);
            }
        }
    }
}

TEST(OneSidedHp, ShortSeriesAgreeWithDenseSolves)
{
    // The dense solves check the banded reference too.
    for (double lambda : {1.0, 1600.0, 1e5}) {
        for (std::size_t n : {3, 6, 30}) {
            // A negative start puts data below zero through the same checks.
            const std::vector<double> y = randomWalk(n, static_cast<unsigned>(n), -20);
            const std::vector<long double> dense = reference::hodrickPrescottOneSidedDense(y, lambda);
            const std::vector<long double> banded = reference::hodrickPrescottOneSided(y, lambda);
            const std::vector<double> trend = trendex::hpFilterOneSided(y, lambda)->trend;
            const double size = largest(y);
            for (std::size_t t = 0; t < n; ++t) {
                EXPECT_NEAR(trend[t], static_cast<double>(dense[t]), 1e-12 * size) << lambda << " " << n << " " << t;
                // The banded reference is held to a tolerance ten times tighter than the filter,
                // so that its own error is a small part of the 1e-12 allowed where it serves as
                // the standard.
                EXPECT_NEAR(static_cast<double>(banded[t]), static_cast<double>(dense[t]), 1e-13 * size);
            }
        }
    }
}

TEST(OneSidedHp, FirstPointsAndZeroLambdaAreTheData)
{
    // One or two points: the penalty is empty. Three points with lambda
    // 1: x minimises sum (y - x)^2 + (x0 - 2 x1 + x2)^2, whose last point is
    // y2 - (y0 - 2 y1 + y2) / 7 (the second difference shared out as 1, -2, 1
    // over 1 + 6 = 7).
    const std::vector<double> y{3.5, -1.25, 4.0};
    const std::vector<double> trend = trendex::hpFilterOneSided(y, 1)->trend;
    // The first two points are compared exactly: with no penalty in force the filter must hand
    // back the data without rounding it.
    EXPECT_EQ(trend[0], 3.5);
    EXPECT_EQ(trend[1], -1.25);
    // The second difference is 3.5 + 2.5 + 4 = 10, so the last point is 4 - 10/7, about 2.571.
    EXPECT_NEAR(trend[2], 4.0 - (3.5 + 2.5 + 4.0) / 7, 1e-15);

    const std::vector<double> walk = randomWalk(1000, 7);
    const trendex::TrendCycle none = trendex::hpFilterOneSided(walk, 0).value();
    // With lambda 0 the trend must equal the data bit for bit, which makes the cycle exactly zero.
    EXPECT_EQ(none.trend, walk);
    EXPECT_EQ(none.cycle, std::vector<double>(walk.size(), 0.0));
}

TEST(OneSidedHp, NoPointLooksAhead)
{
    // The trend of a beginning of the series is the beginning of its trend,
    // and a change at point t moves nothing before it.
    std::vector<double> y = randomWalk(3000, 11);
    const std::vector<double> whole = trendex::hpFilterOneSided(y, 1600)->trend;
    const std::vector<double> start(y.begin(), y.begin() + 1000);
    const std::vector<double> part = trendex::hpFilterOneSided(start, 1600)->trend;
    // Exact equality, not a tolerance: the length of the series must not influence the arithmetic
    // of earlier points in any way.
    EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin()));
    y[2000] += 50;
    const std::vector<double> changed = trendex::hpFilterOneSided(y, 1600)->trend;
    // The range ends before index 2000, the point that was changed; the check after it makes sure
    // that the change did reach the trend there.
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 2000, changed.begin()));
    EXPECT_NE(whole[2000], changed[2000]);
}

TEST(OneSidedHp, OutputsMayBeTheInputsOwnStorage)
{
    const std::vector<double> y = randomWalk(500, 8);
    const trendex::TrendCycle want = trendex::hpFilterOneSided(y, 1600).value();
    std::vector<double> trendInPlace(y), cycle(y.size());
    // The trend overwrites the input here. Were trend[t] stored before y[t] had been used for the
    // cycle, the cycle would come out as zero.
    ASSERT_TRUE(trendex::hpFilterOneSided(trendInPlace, 1600, trendInPlace, cycle).ok());
    EXPECT_EQ(trendInPlace, want.trend);
    EXPECT_EQ(cycle, want.cycle);
    std::vector<double> trend(y.size()), cycleInPlace(y);
    // The mirror case, where the cycle overwrites the input; the trend must still come from the
    // original values.
    ASSERT_TRUE(trendex::hpFilterOneSided(cycleInPlace, 1600, trend, cycleInPlace).ok());
    EXPECT_EQ(trend, want.trend);
    EXPECT_EQ(cycleInPlace, want.cycle);
}

TEST(OneSidedHp, AMillionPoints)
{
    const std::size_t n = 1000000;
    const std::vector<double> y = randomWalk(n, 2024);
    const double size = largest(y);
    for (double lambda : {1600.0, 1e9}) {
        const trendex::TrendCycle got = trendex::hpFilterOneSided(y, lambda).value();
        for (std::size_t t = 0; t < n; ++t) ASSERT_EQ(got.cycle[t], y[t] - got.trend[t]);
        // A sample of points against their definition.
        for (std::size_t t : {std::size_t{2}, std::size_t{3}, std::size_t{999}, std::size_t{123456}, n - 1}) {
            // The beginning that ends at point t holds t + 1 values, and the last value of its
            // two-sided trend is the definition of the one-sided trend at t.
            const std::vector<double> start(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(t + 1));
            const long double want = reference::hodrickPrescottBanded(start, lambda, needsQuad(lambda)).back();
            EXPECT_NEAR(got.trend[t], static_cast<double>(want), 1e-12 * size) << lambda << " " << t;
        }
    }
    // A straight line passes unchanged.
    std::vector<double> line(n);
    // A slope of 1/8 makes each value exact in binary, so the second differences of the data are
    // exactly zero and whatever cycle appears is the filter's own rounding.
    for (std::size_t t = 0; t < n; ++t) line[t] = -40 + 0.125 * static_cast<double>(t);
    for (double lambda : {1600.0, 1e12}) {
        const std::vector<double> cycle = trendex::hpFilterOneSided(line, lambda)->cycle;
        double worst = 0;
        for (double c : cycle) worst = std::max(worst, std::fabs(c));
        EXPECT_LT(worst, 1e-12 * largest(line)) << lambda;
    }
}

TEST(OneSidedHp, WeightsAreTheLastRowOfTheTwoSidedMatrix)
{
    for (double lambda : {0.0, 0.5, 1600.0, 1e6}) {
        // At times 0 and 1 the penalty is empty, so the newest point has weight 1 and the one
        // before it weight 0.
        for (std::size_t t : {0, 1, 2, 3, 10, 60}) {
            const std::vector<double> w = trendex::hpOneSidedWeights(t, lambda).value();
            ASSERT_EQ(w.size(), t + 1);
            const std::vector<long double> want = reference::hodrickPrescottLastRowDense(t + 1, lambda);
            for (std::size_t j = 0; j <= t; ++j) {
                EXPECT_NEAR(w[j], static_cast<double>(want[j]), 1e-13) << lambda << " " << t << " " << j;
            }
        }
    }
    // Long and stiff: the last column of the matrix's inverse (the last row,
    // by symmetry) by a banded solve in quadruple precision.
    const std::size_t t = 5000;
    for (double lambda : {1600.0, 1e9, 1e12}) {
        const std::vector<double> w = trendex::hpOneSidedWeights(t, lambda).value();
        std::vector<double> unit(t + 1, 0.0);
        // Filtering a unit impulse at the last point gives the last column of the inverse without
        // forming the matrix.
        unit[t] = 1;
        const std::vector<long double> column = reference::hodrickPrescottBanded(unit, lambda, true);
        long double sum = 0, moment = 0;
        for (std::size_t j = 0; j <= t; ++j) {
            // Weights count backwards from the newest point while the column runs forwards in
            // time, hence t - j: w[0] is compared with column[t].
            ASSERT_NEAR(w[j], static_cast<double>(column[t - j]), 1e-13) << lambda << " " << j;
            sum += w[j];
            moment += static_cast<long double>(j) * w[j];
        }
        // A constant and a straight line pass unchanged.
        EXPECT_NEAR(static_cast<double>(sum), 1, 1e-12);
        // On the line y(t - j) = t - j the weighted sum must give t; as the weights sum to 1, the
        // sum of j w(j) has to be 0. The tolerance is wider because j, up to 5000, multiplies the
        // errors.
        EXPECT_NEAR(static_cast<double>(moment), 0, 1e-9);
    }
}

TEST(OneSidedHp, WeightsApplyToTheDataAsTheFilterDoes)
{
    const std::vector<double> y = randomWalk(800, 5);
    const std::vector<double> trend = trendex::hpFilterOneSided(y, 14400)->trend;
    for (std::size_t t : {0, 1, 2, 17, 799}) {
        const std::vector<double> w = trendex::hpOneSidedWeights(t, 14400).value();
        long double sum = 0;
        // Weight j belongs to the value j steps back, so the sum covers y[t] down to y[0] and
        // needs exactly t + 1 weights.
        for (std::size_t j = 0; j <= t; ++j) sum += w[j] * static_cast<long double>(y[t - j]);
        EXPECT_NEAR(trend[t], static_cast<double>(sum), 1e-11 * largest(y)) << t;
    }
}

TEST(OneSidedHp, ResponseIsTheSumOfTheWeightsRotated)
{
    const std::size_t t = 40;
    const double lambda = 1600;
    // The reference weights are used here, not hpOneSidedWeights, so the response is checked
    // independently of that function.
    const std::vector<long double> w = reference::hodrickPrescottLastRowDense(t + 1, lambda);
    std::vector<double> omegas;
    for (int i = 0; i <= 32; ++i) omegas.push_back(std::numbers::pi * i / 32);
    std::vector<double> trendGain(omegas.size()), trendPhase(omegas.size()), cycleGain(omegas.size()),
        cyclePhase(omegas.size());
    ASSERT_TRUE(trendex::hpOneSidedResponse(t, lambda, Component::trend, omegas, trendGain, trendPhase).ok());
    ASSERT_TRUE(trendex::hpOneSidedResponse(t, lambda, Component::cycle, omegas, cycleGain, cyclePhase).ok());
    for (std::size_t i = 0; i < omegas.size(); ++i) {
        std::complex<long double> W = 0;
        for (std::size_t j = 0; j <= t; ++j) W += w[j] * std::polar(1.0L, -static_cast<long double>(omegas[i] * j));
        // The cycle is the data less the trend, so its response is one minus the trend's.
        const std::complex<long double> C = 1.0L - W;
        EXPECT_NEAR(trendGain[i], static_cast<double>(std::abs(W)), 1e-13) << omegas[i];
        EXPECT_NEAR(cycleGain[i], static_cast<double>(std::abs(C)), 1e-13) << omegas[i];
        // The argument of a number close to zero is decided by rounding, so the phase is compared
        // just where the response has a clear size. At frequency 0, for example, the cycle's
        // response vanishes.
        if (std::abs(W) > 1e-9) {
            EXPECT_NEAR(trendPhase[i], static_cast<double>(std::arg(W)), 1e-11) << omegas[i];
        }
        if (std::abs(C) > 1e-9) {
            EXPECT_NEAR(cyclePhase[i], static_cast<double>(std::arg(C)), 1e-11) << omegas[i];
        }
    }
    // At frequency 0 the trend passes everything, the cycle nothing.
    EXPECT_NEAR(trendGain[0], 1, 1e-13);
    EXPECT_NEAR(cycleGain[0], 0, 1e-13);
    // The one-sided trend lags: a slow cycle comes out late (negative phase).
    EXPECT_LT(trendPhase[2], 0);
}

TEST(OneSidedHp, Refusals)
{
    const std::vector<double> y = randomWalk(10, 3);
    // Comparisons with NaN are false, so a range check written as lambda < 0 or lambda > limit
    // would let it through; the case below requires a refusal.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> y;
        double lambda;
        std::size_t outputs;
        ErrorCode code;
        const char* message;
    } cases[] = {
        {y, -1, 10, ErrorCode::outOfRange,
         "The smoothing parameter of the one-sided Hodrick-Prescott filter must lie between 0 and 1000000000000; it is "
         "-1"},
        {y, 2e12, 10, ErrorCode::outOfRange,
         "The smoothing parameter of the one-sided Hodrick-Prescott filter must lie between 0 and 1000000000000; it is "
         "2000000000000"},
        {y, nan, 10, ErrorCode::outOfRange,
         "The smoothing parameter of the one-sided Hodrick-Prescott filter must lie between 0 and 1000000000000; it is "
         "nan"},
        {{},
         1600,
         0,
         ErrorCode::tooShort,
         "The one-sided Hodrick-Prescott filter needs a series of at least 1 point; this one has 0"},
        {{1, 2, std::numeric_limits<double>::infinity()},
         1600,
         3,
         ErrorCode::notFinite,
         "Point 3 of the series is not a finite number (inf): The one-sided Hodrick-Prescott filter takes finite "
         "values "
         "only"},
        {y, 1600, 9, ErrorCode::sizeMismatch, "Each output must hold 10 points, as the series does"},
    };
    for (const Case& c : cases) {
        // The 7s reveal any write made before the arguments were found wanting; a refused call
        // must leave both outputs alone.
        std::vector<double> t(c.outputs, 7.0), cy(c.outputs, 7.0);
        const trendex::Status s = trendex::hpFilterOneSided(c.y, c.lambda, t, cy);
        EXPECT_EQ(s.code(), c.code) << c.message;
        EXPECT_EQ(s.message(), c.message);
        EXPECT_EQ(t, std::vector<double>(c.outputs, 7.0));
        EXPECT_EQ(cy, std::vector<double>(c.outputs, 7.0));
    }
    EXPECT_EQ(trendex::hpOneSidedWeights(5, -2).status().code(), ErrorCode::outOfRange);
    // The largest size_t: t + 1, the number of weights, would wrap round to 0, so the limit has to
    // be checked before any size is computed from t.
    const trendex::Result<std::vector<double>> huge = trendex::hpOneSidedWeights(std::size_t(-1), 1600);
    EXPECT_EQ(huge.status().code(), ErrorCode::outOfRange);
    EXPECT_EQ(huge.status().message(),
              "The point of time of the one-sided Hodrick-Prescott filter's weights must be below " +
                  std::to_string(std::size_t(-1) / 32 + 1));
    // The gain has the right length and the phase is one short; the call must refuse before it
    // fills even the gain.
    std::vector<double> gain(3, 7.0), phase(2, 7.0);
    const std::vector<double> omegas{0, 1, 2};
    EXPECT_EQ(trendex::hpOneSidedResponse(5, 1600, Component::trend, omegas, gain, phase).message(),
              "The gain and the phase must each hold one value for each of the 3 frequencies");
    EXPECT_EQ(gain, std::vector<double>(3, 7.0));
    // A lambda above 1e12 is refused here as in the filter, this time with the phase left out, and
    // the gain again keeps its 7s.
    EXPECT_FALSE(trendex::hpOneSidedResponse(5, 1e13, Component::trend, omegas, gain).ok());
    EXPECT_EQ(gain, std::vector<double>(3, 7.0));
}
