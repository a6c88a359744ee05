// The Hamilton regression filter against an independent least-squares solve
// (Householder QR in long double on the uncentred design) on random walks
// and on series shaped like real ones, a worked example, its standard errors
// against their formulas computed densely, its weights and response, and its
// refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/hamilton.h"
#include "tests/support/reference/dense.h"
#include "tests/support/reference/regression.h"

using trendex::Component;
using trendex::ErrorCode;
using trendex::HamiltonParams;
using trendex::HamiltonRegression;
using trendex::StandardErrors;

namespace {

// The level takes its first step before it is stored, so y[0] is 50 plus one draw, not 50. The
// seed fixes the generator's output, but the standard leaves the algorithm of normal_distribution
// to the library, so the series may differ between toolchains. Tests should compare it with a
// computed reference, not with stored numbers.
std::vector<double> randomWalk(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0, 1);
    std::vector<double> y(n);
    double level = 50;
    for (double& v : y) {
        level += step(gen);
        v = level;
    }
    return y;
}

// 100 log of a quarterly output: a growing trend, a persistent AR(2) cycle
// and noise.
std::vector<double> quarterlyOutput(std::size_t n)
{
    std::mt19937 gen(1947);
    std::normal_distribution<double> shock(0, 0.7), noise(0, 0.3);
    std::vector<double> y(n);
    double c1 = 0, c2 = 0;
    for (std::size_t t = 0; t < n; ++t) {
        // The cycle's characteristic roots solve x^2 - 1.3 x + 0.4 = 0 and are 0.8 and 0.5. Both
        // lie inside the unit circle, so the cycle is persistent but keeps returning to zero.
        const double c = 1.3 * c1 - 0.4 * c2 + shock(gen);
        // The older value must be shifted before c1 is overwritten; swapped, both lags would hold
        // the newest value.
        c2 = c1;
        c1 = c;
        y[t] = 760 + 0.8 * static_cast<double>(t) + c + noise(gen);
    }
    return y;
}

// A monthly index with a seasonal pattern and AR(1) shocks about a trend.
std::vector<double> monthlyIndex(std::size_t n)
{
    std::mt19937 gen(1959);
    std::normal_distribution<double> shock(0, 0.8);
    // The twelve effects sum to zero, so the pattern adds no level of its own to the trend.
    const double season[12] = {-3, -2.5, -0.5, 0.5, 1.5, 2.5, 1, -1.5, 0.5, 1.5, 0.5, -0.5};
    std::vector<double> y(n);
    double a = 0;
    for (std::size_t t = 0; t < n; ++t) {
        // With a coefficient of 0.9 the shocks fade slowly: their long-run variance is 0.64 / (1 -
        // 0.81), a standard deviation of about 1.8.
        a = 0.9 * a + shock(gen);
        y[t] = 40 + 0.07 * static_cast<double>(t) + season[t % 12] + a;
    }
    return y;
}

// The annual flow of the Nile at Aswan, 1871-1970.
std::vector<double> nile()
{
    // TRENDEX_TEST_DATA must be defined as a directory by the build. A file that cannot be opened
    // raises no error here: the loop below reads nothing and the result is an empty vector, so a
    // caller should check the length.
    std::ifstream in(std::string(TRENDEX_TEST_DATA) + "/nile-flow-annual-1871.txt");
    std::vector<double> y;
    double v = 0;
    while (in >> v) y.push_back(v);
    return y;
}

// The magnitude of the data, by which the tests scale their absolute tolerances: rounding errors
// in a fitted value grow with the size of the series. An empty series gives 0.
double largest(const std::vector<double>& y)
{
    double m = 0;
    for (double v : y) m = std::max(m, std::fabs(v));
    return m;
}

// The regression as written: row t = p - 1 .. T - h - 1 of the design is
// (1, y(t), ..., y(t - p + 1)), its regressand y(t + h).
struct Design {
    // Z must stay declared before target: members are initialised in the order of declaration, and
    // target takes its length from Z.rows.
    reference::Matrix Z;
    std::vector<long double> target;
    // For 17 points with h = 8 and p = 4 this makes 17 - 4 - 8 + 1 = 6 rows of 5 columns. The
    // arithmetic is unsigned, so a series shorter than p + h - 1 points would wrap round to a huge
    // row count; callers must pass one long enough.
    Design(const std::vector<double>& y, int h, int p) : Z(y.size() - p - h + 1, p + 1), target(Z.rows)
    {
        for (std::size_t r = 0; r < Z.rows; ++r) {
            // Starting at p - 1 lets the longest lag of row 0 reach exactly y[0]. In the last row
            // t is T - h - 1, so the regressand y[t + h] is the last point of the series.
            const std::size_t t = p - 1 + r;
            Z(r, 0) = 1;
            for (int k = 0; k < p; ++k) Z(r, k + 1) = y[t - k];
            target[r] = y[t + h];
        }
    }
    // Kept in long double, so that the sums of squares and products built from these residuals do
    // not start from values already rounded to double.
    std::vector<long double> residuals(const std::vector<long double>& b) const
    {
        std::vector<long double> fitted = reference::multiply(Z, b), e(Z.rows);
        for (std::size_t r = 0; r < Z.rows; ++r) e[r] = target[r] - fitted[r];
        return e;
    }
};

// Checks both entry points on one series: the coefficients of hamiltonRegression against the QR
// solve, then the output of hamiltonFilter against the fitted values of that solve. A failed
// ASSERT leaves this helper but not the test that called it, so later series are still tried; the
// text in what tells which one failed.
void expectSameFit(const std::vector<double>& y, HamiltonParams params, const std::string& what)
{
    const Design design(y, params.horizon, params.lags);
    const std::vector<long double> b = reference::leastSquares(design.Z, design.target);
    const std::vector<long double> fitted = reference::multiply(design.Z, b);

    const HamiltonRegression got = trendex::hamiltonRegression(y, params).value();
    // Stops here on a wrong count, since the loop below indexes both vectors by the same k.
    ASSERT_EQ(got.coefficients.size(), b.size()) << what;
    EXPECT_EQ(got.observations, design.Z.rows) << what;
    for (std::size_t k = 0; k < b.size(); ++k) {
        // The tolerance is relative for coefficients larger than 1 in size and absolute for
        // smaller ones, so that a slope near zero is not held to an impossible number of digits.
        EXPECT_NEAR(got.coefficients[k], static_cast<double>(b[k]), 1e-10 * std::max(1.0L, std::fabs(b[k])))
            << what << ": b" << k;
    }
    const trendex::TrendCycle filtered = trendex::hamiltonFilter(y, params).value();
    const std::size_t first = trendex::hamiltonFirstDefined(params);
    const double tolerance = 1e-12 * largest(y);
    // The undefined beginning and the rows of the design must together cover the series exactly:
    // with h = 8, p = 4 and 17 points, 11 + 6 = 17. The loops below rely on this to stay within
    // bounds.
    ASSERT_EQ(first + design.Z.rows, y.size());
    for (std::size_t s = 0; s < first; ++s) {
        // NaN compares unequal even to itself, so the undefined points have to be tested with
        // isnan.
        ASSERT_TRUE(std::isnan(filtered.trend[s]) && std::isnan(filtered.cycle[s])) << what << " " << s;
    }
    for (std::size_t r = 0; r < design.Z.rows; ++r) {
        ASSERT_NEAR(filtered.trend[first + r], static_cast<double>(fitted[r]), tolerance) << what << " " << r;
        // An exact comparison: the cycle has to be the rounded difference of the data and the
        // returned trend, not a residual computed by another route that agrees up to rounding.
        ASSERT_EQ(filtered.cycle[first + r], y[first + r] - filtered.trend[first + r]);
    }
}

}  // namespace

TEST(Hamilton, WorkedExample)
{
    // h = 1, p = 1 on 1, 2, 4, 3, 5: the pairs (1, 2), (2, 4), (4, 3), (3, 5)
    // have means 2.5 and 3.5, Sxx = 5 and Sxy = 2: b1 = 0.4, b0 = 2.5; fitted
    // 2.9, 3.3, 4.1, 3.7; residuals -0.9, 0.7, -1.1, 1.3 with a sum of squares
    // of 4.2 over 2 degrees of freedom: s^2 = 2.1, se(b1) = sqrt(2.1 / 5),
    // se(b0) = sqrt(2.1 (1/4 + 2.5^2 / 5)).
    const std::vector<double> y{1, 2, 4, 3, 5};
    const HamiltonParams params{1, 1};
    const HamiltonRegression fit = trendex::hamiltonRegression(y, params).value();
    EXPECT_NEAR(fit.coefficients[0], 2.5, 1e-15);
    EXPECT_NEAR(fit.coefficients[1], 0.4, 1e-15);
    EXPECT_NEAR(fit.residualVariance, 2.1, 1e-15);
    // 2.1 (0.25 + 6.25 / 5) = 2.1 x 1.5 = 3.15; the slope's variance on the next line is 2.1 / 5 =
    // 0.42.
    EXPECT_NEAR(fit.standardErrors[0], std::sqrt(3.15), 1e-15);
    EXPECT_NEAR(fit.standardErrors[1], std::sqrt(0.42), 1e-15);
    EXPECT_EQ(fit.observations, 4u);

    const trendex::TrendCycle out = trendex::hamiltonFilter(y, params).value();
    // The first fitted value belongs to index p + h - 1 = 1, which leaves index 0 without a trend
    // or a cycle.
    EXPECT_TRUE(std::isnan(out.trend[0]) && std::isnan(out.cycle[0]));
    const double trend[] = {2.9, 3.3, 4.1, 3.7}, cycle[] = {-0.9, 0.7, -1.1, 1.3};
    // The expected arrays begin at the first defined point, hence the offset of one between s and
    // their index.
    for (int s = 1; s < 5; ++s) {
        EXPECT_NEAR(out.trend[s], trend[s - 1], 1e-14) << s;
        EXPECT_NEAR(out.cycle[s], cycle[s - 1], 1e-14) << s;
    }
}

TEST(Hamilton, AgreesWithAnIndependentLeastSquaresSolve)
{
    // The lengths 17 and 49 are the shortest allowed for their parameters, 2p + h + 1. They leave
    // one more row than there are coefficients: 17 points give 6 rows for 5 unknowns. The other
    // cases cover a single lag, more lags than the horizon, and long series.
    const struct {
        HamiltonParams params;
        std::size_t length;
    } walks[] = {{{8, 4}, 17}, {{8, 4}, 18}, {{8, 4}, 250}, {{24, 12}, 49}, {{24, 12}, 3000},
                 {{2, 1}, 6},  {{1, 1}, 40}, {{1, 6}, 300}, {{13, 3}, 5000}};
    // The seed goes up with each case, so two cases with the same parameters do not share a walk.
    unsigned seed = 10;
    for (const auto& w : walks) {
        expectSameFit(randomWalk(w.length, seed++), w.params,
                      "walk of " + std::to_string(w.length) + " h " + std::to_string(w.params.horizon));
    }
    expectSameFit(quarterlyOutput(300), {8, 4}, "quarterly output");
    expectSameFit(monthlyIndex(720), {24, 12}, "monthly index");
    const std::vector<double> flow = nile();
    // Has to stop the test when the data did not load: with an empty series the row count in
    // Design would wrap round.
    ASSERT_EQ(flow.size(), 100u);
    expectSameFit(flow, {2, 1}, "Nile");
}

TEST(Hamilton, AMillionPoints)
{
    // This gives 999989 rows, held to the same tolerances as the short series, so an error that
    // builds up with the length of the sums would show.
    const std::vector<double> y = randomWalk(1000000, 99);
    expectSameFit(y, {8, 4}, "a million points");
}

TEST(Hamilton, ALevelAddedMovesOnlyTheConstant)
{
    // y + c has the cycle and the slopes of y, and the constant b0 + c (1 -
    // sum bi): the fit does not lose digits to the level of the series.
    const std::vector<double> y = quarterlyOutput(400);
    // Near 1e7 neighbouring doubles are about 1.9e-9 apart, so adding the level already rounds
    // each point by up to 1e-9. The two series are therefore not exact shifts of one another, and
    // the tolerances below allow for it.
    const double level = 1e7;
    std::vector<double> raised(y);
    for (double& v : raised) v += level;
    for (const HamiltonParams params : {HamiltonParams{8, 4}, HamiltonParams{2, 1}}) {
        const HamiltonRegression low = trendex::hamiltonRegression(y, params).value();
        const HamiltonRegression high = trendex::hamiltonRegression(raised, params).value();
        double slopes = 0;
        for (int i = 1; i <= params.lags; ++i) {
            EXPECT_NEAR(high.coefficients[i], low.coefficients[i], 1e-9) << i;
            slopes += low.coefficients[i];
        }
        // The level multiplies any error in the slopes: a difference of 1e-12 in their sum moves
        // the constant by 1e-5, the whole tolerance.
        EXPECT_NEAR(high.coefficients[0], low.coefficients[0] + level * (1 - slopes), 1e-5);
        const std::vector<double> lowCycle = trendex::hamiltonFilter(y, params)->cycle;
        const std::vector<double> highCycle = trendex::hamiltonFilter(raised, params)->cycle;
        for (std::size_t s = trendex::hamiltonFirstDefined(params); s < y.size(); ++s) {
            ASSERT_NEAR(highCycle[s], lowCycle[s], 1e-7) << s;
        }
    }
}

TEST(Hamilton, UsualParametersByFrequency)
{
    // The horizon is two years and the lags one year. The last two columns follow from them: the
    // first defined index is p + h - 1, for quarterly data 4 + 8 - 1 = 11, and the shortest length
    // is 2p + h + 1 = 17.
    const struct {
        int perYear, horizon, lags;
        std::size_t first, shortest;
    } cases[] = {{4, 8, 4, 11, 17}, {12, 24, 12, 35, 49}, {1, 2, 1, 2, 5}};
    for (const auto& c : cases) {
        const HamiltonParams params = trendex::hamiltonDefaults(c.perYear).value();
        EXPECT_EQ(params.horizon, c.horizon) << c.perYear;
        EXPECT_EQ(params.lags, c.lags) << c.perYear;
        EXPECT_EQ(trendex::hamiltonFirstDefined(params), c.first) << c.perYear;
        EXPECT_EQ(trendex::hamiltonShortest(params), c.shortest) << c.perYear;
    }
    // Parameters left unset equal the quarterly ones, so a change to the struct's initialisers has
    // to keep in step with hamiltonDefaults(4).
    const HamiltonParams unset;
    EXPECT_EQ(unset.horizon, 8);
    EXPECT_EQ(unset.lags, 4);
    const trendex::Result<HamiltonParams> weekly = trendex::hamiltonDefaults(52);
    EXPECT_EQ(weekly.status().code(), ErrorCode::outOfRange);
    EXPECT_EQ(
        weekly.status().message(),
        "The Hamilton filter has usual parameters for annual, quarterly and monthly data (1, 4 or 12 observations "
        "a year), not for 52: choose h and p");
}

TEST(Hamilton, StandardErrorsAgreeWithTheirFormulas)
{
    const struct {
        std::vector<double> y;
        HamiltonParams params;
    } cases[] = {
        {quarterlyOutput(200), {8, 4}}, {monthlyIndex(400), {24, 12}}, {randomWalk(60, 3), {1, 2}}, {nile(), {2, 1}}};
    for (const auto& c : cases) {
        const Design design(c.y, c.params.horizon, c.params.lags);
        const std::size_t n = design.Z.rows, m = design.Z.cols;
        const std::vector<long double> b = reference::leastSquares(design.Z, design.target);
        const std::vector<long double> e = design.residuals(b);
        // Inverting Z'Z squares the condition number of the design, so this route keeps fewer
        // digits than the QR solve that gives b.
        const reference::Matrix inv = reference::inverse(reference::multiply(reference::transpose(design.Z), design.Z));
        long double rss = 0;
        for (long double v : e) rss += v * v;
        // Needs n > m. The Nile case, for example, has 98 rows and 2 coefficients, hence 96
        // degrees of freedom.
        const long double s2 = rss / (n - m);

        // Newey-West: (Z'Z)^-1 Omega (Z'Z)^-1, Omega summing z(r) e(r) e(s)
        // z(s)' over |r - s| <= h - 1 with the weights 1 - |r - s| / h.
        const std::size_t h = static_cast<std::size_t>(c.params.horizon);
        reference::Matrix omega(m, m);
        for (std::size_t r = 0; r < n; ++r) {
            // The lower bound is guarded because r + 1 - h is unsigned and would wrap for early
            // rows. With h = 8 and r = 10, s runs from 3 to 17, which is seven rows either side.
            // With h = 1 just s = r remains, and Omega is the sum of e^2 z z'.
            for (std::size_t s = (r + 1 >= h ? r + 1 - h : 0); s < std::min(n, r + h); ++s) {
                const std::size_t lag = r > s ? r - s : s - r;
                // The weight falls linearly from 1 at lag 0 to 1 / h at lag h - 1; for h = 8 and
                // lag 7 it is 1/8.
                const long double weight = 1 - static_cast<long double>(lag) / h;
                for (std::size_t i = 0; i < m; ++i)
                    for (std::size_t j = 0; j < m; ++j)
                        omega(i, j) += weight * design.Z(r, i) * e[r] * e[s] * design.Z(s, j);
            }
        }
        // No small-sample factor such as n / (n - m) is applied; an implementation that scaled by
        // one would miss the tolerance below.
        const reference::Matrix sandwich = reference::multiply(reference::multiply(inv, omega), inv);

        const HamiltonRegression classical = trendex::hamiltonRegression(c.y, c.params).value();
        const HamiltonRegression robust = trendex::hamiltonRegression(c.y, c.params, StandardErrors::neweyWest).value();
        EXPECT_EQ(classical.errors, StandardErrors::classical);
        EXPECT_EQ(robust.errors, StandardErrors::neweyWest);
        EXPECT_NEAR(classical.residualVariance, static_cast<double>(s2), 1e-11 * static_cast<double>(s2));
        // Compared exactly: the choice of standard errors must not touch the fit itself.
        EXPECT_EQ(robust.coefficients, classical.coefficients);
        for (std::size_t k = 0; k < m; ++k) {
            const double wantClassical = static_cast<double>(std::sqrt(s2 * inv(k, k)));
            const double wantRobust = static_cast<double>(std::sqrt(sandwich(k, k)));
            // A relative tolerance, since the standard errors of the constant and of the slopes
            // can differ widely in size.
            EXPECT_NEAR(classical.standardErrors[k], wantClassical, 1e-9 * wantClassical) << c.y.size() << " se" << k;
            EXPECT_NEAR(robust.standardErrors[k], wantRobust, 1e-9 * wantRobust) << c.y.size() << " nw" << k;
        }
    }
}

TEST(Hamilton, WeightsAndResponse)
{
    const std::vector<double> y = quarterlyOutput(240);
    const HamiltonParams params{8, 4};
    const HamiltonRegression fit = trendex::hamiltonRegression(y, params).value();
    const std::vector<double> cycleWeights = trendex::hamiltonWeights(fit, Component::cycle);
    const std::vector<double> trendWeights = trendex::hamiltonWeights(fit, Component::trend);
    // One weight for each of the delays 0 to h + p - 1 = 11.
    ASSERT_EQ(cycleWeights.size(), 12u);
    EXPECT_EQ(cycleWeights[0], 1);
    EXPECT_EQ(trendWeights[0], 0);
    // Delays 1 to h - 1 fall between the point and the newest value that predicts it, so neither
    // component uses them.
    for (std::size_t j = 1; j < 8; ++j) EXPECT_TRUE(cycleWeights[j] == 0 && trendWeights[j] == 0) << j;
    for (std::size_t i = 1; i <= 4; ++i) {
        // Coefficient i multiplies the value h + i - 1 steps back: b1 sits at delay 8 and b4 at
        // delay 11. The cycle subtracts the prediction, hence the opposite sign. The equality is
        // exact because the weights are the coefficients themselves.
        EXPECT_EQ(cycleWeights[8 + i - 1], -fit.coefficients[i]);
        EXPECT_EQ(trendWeights[8 + i - 1], fit.coefficients[i]);
    }
    // The weights give the filter's cycle, the constant aside.
    const std::vector<double> cycle = trendex::hamiltonFilter(y, params)->cycle;
    // The first defined index is 11 and the longest delay is 11, so s - j does not go below zero.
    for (std::size_t s = trendex::hamiltonFirstDefined(params); s < y.size(); ++s) {
        // The constant is not among the weights, so it has to be taken off separately before they
        // are applied.
        long double sum = -fit.coefficients[0];
        for (std::size_t j = 0; j < cycleWeights.size(); ++j)
            sum += cycleWeights[j] * static_cast<long double>(y[s - j]);
        ASSERT_NEAR(cycle[s], static_cast<double>(sum), 1e-9) << s;
    }
    // C(omega) = 1 - sum_i bi e^{-i omega (h + i - 1)}; the trend's 1 - C.
    std::vector<double> omegas;
    // 25 frequencies from 0 to pi, both ends included.
    for (int i = 0; i <= 24; ++i) omegas.push_back(std::numbers::pi * i / 24);
    std::vector<double> gain(omegas.size()), phase(omegas.size()), trendGain(omegas.size());
    ASSERT_TRUE(trendex::hamiltonResponse(fit, Component::cycle, omegas, gain, phase).ok());
    ASSERT_TRUE(trendex::hamiltonResponse(fit, Component::trend, omegas, trendGain).ok());
    for (std::size_t f = 0; f < omegas.size(); ++f) {
        std::complex<long double> C = 1;
        // Builds the response from the fitted coefficients and not from hamiltonWeights, so an
        // error in the weights cannot cancel out of the comparison.
        for (int i = 1; i <= 4; ++i) {
            C -= static_cast<long double>(fit.coefficients[i]) *
                 std::polar(1.0L, -static_cast<long double>(omegas[f]) * (8 + i - 1));
        }
        EXPECT_NEAR(gain[f], static_cast<double>(std::abs(C)), 1e-14) << omegas[f];
        EXPECT_NEAR(phase[f], static_cast<double>(std::arg(C)), 1e-13) << omegas[f];
        EXPECT_NEAR(trendGain[f], static_cast<double>(std::abs(1.0L - C)), 1e-14) << omegas[f];
    }
}

TEST(Hamilton, SmoothSeriesAndCollinearLags)
{
    // A straight line is y(t + h) = h c + y(t) exactly with one lag; with two
    // its lags are collinear. Three values of a sinusoid are collinear, two
    // are not.
    std::vector<double> line(40), wave(60);
    for (std::size_t t = 0; t < line.size(); ++t) line[t] = 3 + 0.5 * static_cast<double>(t);
    for (std::size_t t = 0; t < wave.size(); ++t) wave[t] = 10 * std::sin(0.4 * static_cast<double>(t) + 0.3);

    // The line climbs 0.5 a step, so h = 4 steps add 2: the constant is 2 and the slope 1. The fit
    // is exact, which makes the residuals and with them the standard errors zero up to rounding.
    const HamiltonRegression fit = trendex::hamiltonRegression(line, {4, 1}).value();
    EXPECT_NEAR(fit.coefficients[0], 2, 1e-12);
    EXPECT_NEAR(fit.coefficients[1], 1, 1e-14);
    EXPECT_NEAR(fit.standardErrors[1], 0, 1e-12);
    // A sinusoid obeys x(t + 1) = 2 cos(0.4) x(t) - x(t - 1), so two lags predict it exactly at
    // any horizon and the cycle vanishes. The first defined index is 2 + 3 - 1 = 4.
    const std::vector<double> waveCycle = trendex::hamiltonFilter(wave, {3, 2})->cycle;
    for (std::size_t s = 4; s < wave.size(); ++s) EXPECT_NEAR(waveCycle[s], 0, 1e-11) << s;

    const std::string collinear =
        "The Hamilton filter's regression has no unique solution: the lagged values of the series are collinear (a "
        "constant series, or a straight line with two lags or more)";
    // In each case a column of the design depends on the others. A constant series repeats the
    // column of ones 4.25 times over; on the line y(t) - y(t - 1) is 0.5 throughout; three values
    // of the wave satisfy the recurrence above.
    const struct {
        std::vector<double> y;
        HamiltonParams params;
    } singular[] = {{std::vector<double>(30, 4.25), {8, 4}},
                    {std::vector<double>(30, 4.25), {1, 1}},
                    {line, {2, 2}},
                    {wave, {3, 3}}};
    for (const auto& c : singular) {
        // Filled with 7 so that any write to the outputs shows: a refused call must leave them as
        // they were, even though collinearity is a property of the whole series.
        std::vector<double> trend(c.y.size(), 7.0), cycle(c.y.size(), 7.0);
        const trendex::Status s = trendex::hamiltonFilter(c.y, c.params, trend, cycle);
        EXPECT_EQ(s.code(), ErrorCode::singular) << c.params.lags;
        EXPECT_EQ(s.message(), collinear);
        EXPECT_EQ(trend, std::vector<double>(c.y.size(), 7.0));
        EXPECT_EQ(cycle, std::vector<double>(c.y.size(), 7.0));
        EXPECT_EQ(trendex::hamiltonRegression(c.y, c.params).status().code(), ErrorCode::singular);
    }
}

TEST(Hamilton, Refusals)
{
    const std::vector<double> y = randomWalk(30, 4);
    std::vector<double> withNan = y;
    // Index 4 is reported as point 5, since the messages count from one.
    withNan[4] = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> y;
        HamiltonParams params;
        // The length given to both outputs. It equals the length of the series except in the size
        // mismatch case, where 29 places are offered for 30 points.
        std::size_t outputs;
        ErrorCode code;
        std::string message;
    } cases[] = {
        {y,
         {0, 4},
         30,
         ErrorCode::outOfRange,
         "The Hamilton filter's horizon h must be a whole number of at least 1; it is 0"},
        {y,
         {8, 0},
         30,
         ErrorCode::outOfRange,
         "The Hamilton filter's number of lags p must be a whole number of at least 1; it is 0"},
        {y,
         {8, -3},
         30,
         ErrorCode::outOfRange,
         "The Hamilton filter's number of lags p must be a whole number of at least 1; it is -3"},
        {std::vector<double>(y.begin(), y.begin() + 16),
         {8, 4},
         16,
         ErrorCode::tooShort,
         "The Hamilton filter with h = 8 and p = 4 needs a series of at least 17 points (2p + h + 1, so that its "
         "regression has more observations than coefficients); this one has 16"},
        {y,
         {24, 12},
         30,
         ErrorCode::tooShort,
         "The Hamilton filter with h = 24 and p = 12 needs a series of at least 49 points (2p + h + 1, so that its "
         "regression has more observations than coefficients); this one has 30"},
        {withNan,
         {8, 4},
         30,
         ErrorCode::notFinite,
         "Point 5 of the series is not a finite number (nan): The Hamilton filter with h = 8 and p = 4 takes finite "
         "values only"},
        {y, {8, 4}, 29, ErrorCode::sizeMismatch, "Each output must hold 30 points, as the series does"},
    };
    for (const auto& c : cases) {
        std::vector<double> trend(c.outputs, 7.0), cycle(c.outputs, 7.0);
        const trendex::Status s = trendex::hamiltonFilter(c.y, c.params, trend, cycle);
        EXPECT_EQ(s.code(), c.code) << c.message;
        EXPECT_EQ(s.message(), c.message);
        EXPECT_EQ(trend, std::vector<double>(c.outputs, 7.0));
        EXPECT_EQ(cycle, std::vector<double>(c.outputs, 7.0));
        // hamiltonRegression takes no output buffers, so a wrong output size cannot arise there;
        // the other refusals must read the same from both functions.
        if (c.code != ErrorCode::sizeMismatch) {
            EXPECT_EQ(trendex::hamiltonRegression(c.y, c.params).status().message(), c.message);
        }
    }
}
