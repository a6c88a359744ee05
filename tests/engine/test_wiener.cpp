// The finite-sample Wiener-Kolmogorov filters of the engine against the
// matrix formulas evaluated densely in long double, from the shortest series
// each accepts to a million points, with their impulse responses, gains,
// poles and zeros, and their refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/wiener.h"
#include "engine/wkoperators.h"
#include "tests/support/reference/wk_dense.h"

using trendex::ButterworthParams;
using trendex::ErrorCode;
using trendex::HpParams;
using trendex::ImpulseKind;
using trendex::SeasonalParams;

namespace {
// The double nearest to pi lies slightly below pi, so tan(PI / 2) is finite and positive, about
// 1.6e16. The gain tests evaluate at this end of the frequency range and count on that.
constexpr double PI = std::numbers::pi;
// Fills the outputs before a call that must be refused. It is exact in binary, so a plain equality
// afterwards shows whether an element was written.
constexpr double SENTINEL = -123.25;
using cplx = std::complex<long double>;

// Narrows to double for the engine's input. The tests keep the long double walk as well and give
// that to the dense formulas, so the two sides start from the same series up to this rounding.
std::vector<double> doubles(const reference::Vec& v) { return std::vector<double>(v.begin(), v.end()); }
// Widens without changing a value, so a series built in double can stand as the wanted result or
// as the input of a dense formula.
reference::Vec longs(const std::vector<double>& v) { return reference::Vec(v.begin(), v.end()); }

double radians(double degrees) { return degrees * PI / 180; }

// The smoothing parameter that corresponds to a cut-off, cot(cut / 2)^(2n). It is 1 at 90 degrees
// whatever the order, above 1 for lower cut-offs and below 1 for higher ones: order 4 at 30
// degrees gives 3.732^8, about 37,634, and order 2 at 120 degrees gives 1/9.
long double butterworthLambda(int n, double degrees)
{
    // The angle is converted in double first and only then widened, so that lambda belongs to the
    // very cut-off the tests hand to the engine. Converting in long double would give a slightly
    // different filter.
    return std::pow(1 / std::tan((long double)radians(degrees) / 2), 2.0L * n);
}

// The dense Butterworth trend, y less the cycle.
reference::Vec butterworthTrend(const reference::Vec& y, int n, double degrees)
{
    // The dense reference yields the cycle, so the trend is formed here by subtraction, in long
    // double, where it costs next to nothing in accuracy.
    const reference::Vec c = reference::butterworthCycle(y, n, butterworthLambda(n, degrees));
    reference::Vec trend(y.size());
    for (std::size_t t = 0; t < y.size(); ++t) trend[t] = y[t] - c[t];
    return trend;
}

// The k-th unit vector of length T, with k in 0 .. T - 1. A linear filter applied to it returns
// column k of its matrix, which is how the impulse tests form the dense matrices.
reference::Vec unit(int T, int k)
{
    reference::Vec e(T, 0);
    e[k] = 1;
    return e;
}

// Asks for the two parts to add up to the data exactly in double, not merely to a tolerance. Both
// parts must be at least as long as y, because only y's length is consulted.
void expectSumsToTheData(const std::vector<double>& y, const std::vector<double>& a, const std::vector<double>& b,
                         const char* what)
{
    // Mismatches are counted and reported once, so a failure on a million points prints one line
    // and not a million. A NaN in either part counts as a mismatch, since it compares unequal to
    // everything.
    std::size_t differ = 0;
    for (std::size_t t = 0; t < y.size(); ++t) differ += a[t] + b[t] != y[t];
    EXPECT_EQ(differ, 0u) << what << ", T " << y.size();
}

// A random walk of a million points about 100,000, a series in levels, made
// once.
const std::vector<double>& millionWalk()
{
    // Built on the first call and then shared by the million-point tests through a const
    // reference, so none of them can alter the series another one sees.
    static const std::vector<double> walk = [] {
        std::vector<double> w = doubles(reference::randomWalk(1000000, 2024));
        for (double& v : w) v += 100000;
        return w;
    }();
    return walk;
}

// The points where the million-point results are checked.
std::vector<std::size_t> samplePoints(std::size_t n)
{
    // Both ends, the middle and a few points near the ends, then six drawn at random. The series
    // must have at least 500 points, or n - 500 would wrap around. The fixed seed repeats the same
    // draws from run to run, and a point drawn twice does no harm.
    std::vector<std::size_t> at{0, 3, 250, n / 2, n - 500, n - 1};
    std::mt19937 gen(17);
    for (int i = 0; i < 6; ++i) at.push_back(std::uniform_int_distribution<std::size_t>(0, n - 1)(gen));
    return at;
}
}  // namespace

// ---- The filters against the dense formulas --------------------------------

TEST(EngineWiener, HodrickPrescottIsTheDenseTrend)
{
    // Three points is the least that has a twofold difference. With lambda 0 nothing is penalised
    // and the trend is the data itself. The longer cases run up to 2,501 points, still small
    // enough for a dense solution.
    const struct {
        int T;
        double lambda;
    } cases[] = {{3, 1600}, {4, 0.25}, {5, 0}, {15, 100}, {200, 1600}, {800, 14400}, {2501, 20000}};
    for (const auto& c : cases) {
        const reference::Vec walk = reference::randomWalk(c.T, c.T + 3);
        const std::vector<double> y = doubles(walk);
        const auto r = trendex::hpFilter(y, HpParams{c.lambda});
        // An assertion and not an expectation: the lines below dereference the result, which holds
        // a value only on success.
        ASSERT_TRUE(r.ok()) << c.T;
        EXPECT_LT(reference::relativeGap(r->trend, reference::hodrickPrescottTrend(walk, c.lambda)), 1e-13)
            << "T " << c.T << " lambda " << c.lambda;
        expectSumsToTheData(y, r->trend, r->cycle, "hp");
    }
    // Worked: the impulse through lambda 1, and t^2 through lambda 100.
    const auto impulse = trendex::hpFilter(std::vector<double>{0, 0, 0, 1, 0, 0, 0}, HpParams{1});
    // The weights are symmetric about the impulse and sum to 1, apart from the rounding to six
    // decimals, as they must for a filter that passes constants. The tolerance 5e-7 is half a unit
    // of the sixth decimal.
    const double want[] = {-0.038462, 0.086538, 0.25, 0.403846, 0.25, 0.086538, -0.038462};
    for (int t = 0; t < 7; ++t) EXPECT_NEAR(impulse->trend[t], want[t], 5e-7) << t;
    const auto squares = trendex::hpFilter(std::vector<double>{0, 1, 4, 9, 16, 25, 36}, HpParams{100});
    // Since t^2 = (t - 3)^2 + 6t - 9 and the line passes unchanged, mirrored points differ by the
    // line alone: 31.216931 - (-4.783069) = 36 = 6 * 6, and 25.016338 - 1.016338 = 24 = 6 * 4.
    const double wantSquares[] = {-4.783069, 1.016338, 6.863575, 12.80631, 18.863575, 25.016338, 31.216931};
    for (int t = 0; t < 7; ++t) EXPECT_NEAR(squares->trend[t], wantSquares[t], 5e-7) << t;
}

// Orders from 2 to beyond the program's 12, cut-offs on both sides of pi/2
// (the rescaled and the unscaled band), the shortest series and longer ones.
// The band weighs M(n) against S(n) in the ratio lambda, and its rounding
// errors grow with the larger of lambda and 1 / lambda: that is the measure
// of "to rounding" here.
TEST(EngineWiener, ButterworthIsTheDenseTrend)
{
    // The order may exceed the number of points: order 5 runs on 3 points and order 12 on 10. The
    // 90-degree cases have lambda 1, where the two parts of the band weigh the same.
    const struct {
        int n;
        double degrees;
        int T;
    } cases[] = {{2, 120, 3},  {5, 45, 3},   {12, 60, 10},  {4, 30, 15},   {3, 90, 40},   {6, 150, 101},
                 {2, 20, 300}, {8, 60, 500}, {6, 30, 2501}, {12, 90, 800}, {16, 90, 300}, {20, 80, 200}};
    for (const auto& c : cases) {
        const reference::Vec walk = reference::randomWalk(c.T, 3 * c.T + c.n);
        const std::vector<double> y = doubles(walk);
        const auto r = trendex::butterworthFilter(y, ButterworthParams{c.n, radians(c.degrees)});
        ASSERT_TRUE(r.ok()) << "n " << c.n << " cut " << c.degrees << ": " << r.status().message();
        const long double lambda = butterworthLambda(c.n, c.degrees);
        // The last factor is 2^(n / 2) with integer division, 4 for order 5. For order 12 at 60
        // degrees lambda is 3^12 = 531,441, so the bound is 8 * 2.2e-16 * 531,441 * 64, about
        // 6e-8. At 90 degrees and order 16 it is only about 1.5e-12.
        const double tol = 1e-12 + 8 * std::numeric_limits<double>::epsilon() * (double)std::max(lambda, 1 / lambda) *
                                       std::ldexp(1.0, c.n / 2);
        EXPECT_LT(reference::relativeGap(r->trend, butterworthTrend(walk, c.n, c.degrees)), tol)
            << "n " << c.n << " cut " << c.degrees << " T " << c.T;
        expectSumsToTheData(y, r->trend, r->cycle, "butterworth");
    }
    // Worked values.
    const std::vector<double> data{1, 3, 2, 5, 4, 6, 8, 7};
    // At 90 degrees lambda is 1 and the trend still follows the bends of the data. At 30 degrees
    // with order 3 lambda is 3.732^6, about 2,702, and the trend is nearly a straight line, rising
    // by 0.94 to 0.97 a step.
    const double n2[] = {1.198529, 2.311275, 3.090686, 3.840686, 4.757353, 6.144608, 7.365196, 7.291667};
    const double n3[] = {1.196751, 2.136906, 3.080236, 4.029208, 4.985047, 5.946502, 6.910511, 7.874473};
    const auto a = trendex::butterworthFilter(data, ButterworthParams{2, PI / 2});
    const auto b = trendex::butterworthFilter(data, ButterworthParams{3, radians(30)});
    for (int t = 0; t < 8; ++t) {
        EXPECT_NEAR(a->trend[t], n2[t], 5e-7) << t;
        EXPECT_NEAR(b->trend[t], n3[t], 5e-7) << t;
    }
}

TEST(EngineWiener, SeasonalAdjustmentIsTheDenseFilterReinflated)
{
    // The shortest series is s + 2 points, 6 for quarterly and 14 for monthly data: the filter
    // works on twofold differences, which are two fewer than the points, and needs s of them. The
    // cases include an odd period, a pole of 0 and one close to 1.
    const struct {
        int s, T;
        double lambda, rho;
    } cases[] = {{4, 6, 0.125, 0.6}, {4, 7, 2, 0.9},         {12, 14, 0.125, 0.6},
                 {12, 15, 0.5, 0.3}, {4, 60, 0.125, 0.6},    {12, 150, 1, 0.95},
                 {7, 40, 0.125, 0},  {12, 2501, 0.125, 0.6}, {4, 2501, 20000, 0.999}};
    for (const auto& c : cases) {
        const reference::Vec walk = reference::randomWalk(c.T, 5 * c.T + c.s);
        const std::vector<double> y = doubles(walk);
        const auto r = trendex::seasonalAdjustment(y, SeasonalParams{c.s, c.lambda, c.rho});
        ASSERT_TRUE(r.ok()) << r.status().message();
        EXPECT_LT(reference::relativeGap(r->adjusted, reference::seasonallyAdjusted(walk, c.s, c.lambda, c.rho)), 1e-12)
            << "s " << c.s << " T " << c.T << " lambda " << c.lambda << " rho " << c.rho;
        expectSumsToTheData(y, r->adjusted, r->seasonal, "seasonal");
    }
    // Quarterly (1, -1, 1, -1, ...): every four successive twofold
    // differences sum to 0, so the adjusted series is the least-squares line.
    std::vector<double> alternating(20);
    // Its first twofold difference is 1 - 2 * (-1) + 1 = 4, the next is -4, and so on in
    // alternation.
    for (int t = 0; t < 20; ++t) alternating[t] = t % 2 ? -1 : 1;
    const auto alt = trendex::seasonalAdjustment(alternating, SeasonalParams{4, 0.125, 0.6});
    // Twenty points have 18 twofold differences. Reinflating 18 zeros against the data leaves only
    // the choice of the line, so this also checks how the engine fixes the two constants that
    // differencing removes.
    const reference::Vec line = reference::reinflate(longs(alternating), reference::Vec(18, 0));
    EXPECT_LT(reference::relativeGap(alt->adjusted, line), 1e-14);
}

TEST(EngineWiener, SeasonalFilterOfASeriesAsItStands)
{
    // Here the filter runs on the series itself, without differencing and reinflating, so s points
    // are enough where the seasonal adjustment needs s + 2.
    for (const int s : {4, 12}) {
        const auto c = trendex::seasonalCoefficients(SeasonalParams{s, 0.125, 0.6});
        ASSERT_TRUE(c.ok());
        EXPECT_NEAR(c->factor, (double)reference::seasonalFactor(s, 0.125L, 0.6L), 1e-15);
        for (const int T : {s, s + 1, 300}) {
            const reference::Vec walk = reference::randomWalk(T, T + s);
            std::vector<double> out(T);
            ASSERT_TRUE(trendex::applySeasonalFilter(doubles(walk), c.value(), out).ok());
            EXPECT_LT(
                reference::relativeGap(
                    out, reference::seasonalFilter(walk, s, 0.125L, 0.6L, reference::seasonalFactor(s, 0.125L, 0.6L))),
                1e-14)
                << "s " << s << " T " << T;
        }
    }
    // Worked: eight ones through the quarterly filter.
    const auto c = trendex::seasonalCoefficients(SeasonalParams{4, 0.125, 0.6});
    // The factor brings the gain at frequency zero to 1. There the squared sums are 4^2 = 16 and
    // (1 + 0.6 + 0.36 + 0.216)^2 = 4.734976, so it is (16 + 0.125 * 4.734976) / 16 = 1.036992.
    EXPECT_NEAR(c->factor, 1.036992, 1e-12);
    // Entry j is the factor times 4 - j, the lag-j autocovariance of four unit weights: 3 *
    // 1.036992 = 3.110976 at lag 1.
    const double numerator[] = {4.147968, 3.110976, 2.073984, 1.036992};
    // Entry j is 4 - j plus lambda times the lag-j autocovariance of the weights 1, 0.6, 0.36,
    // 0.216. At lag 0 that is 4 + 0.125 * 1.536256 = 4.192032, at lag 3 it is 1 + 0.125 * 0.216 =
    // 1.027. The factor enters the numerator alone.
    const double denominator[] = {4.192032, 3.11172, 2.0612, 1.027};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(c->numerator[j], numerator[j], 1e-12) << j;
        EXPECT_NEAR(c->denominator[j], denominator[j], 1e-12) << j;
    }
    std::vector<double> ones(8, 1.0);
    // The same vector is input and output, so this also checks the filter in place. Ones do not
    // come back as ones although the gain at frequency zero is 1: the gain describes an endless
    // series, and the ends of a short one are felt throughout.
    ASSERT_TRUE(trendex::applySeasonalFilter(ones, c.value(), ones).ok());
    const double want[] = {0.965439, 0.982303, 0.997353, 1.014217, 1.014217, 0.997353, 0.982303, 0.965439};
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(ones[t], want[t], 5e-7) << t;
}

// Straight lines pass every filter: whole-number lines exactly (their
// twofold differences are exactly 0), others to rounding.
TEST(EngineWiener, StraightLinesPassUnchanged)
{
    for (const int T : {3, 14, 500}) {
        std::vector<double> whole(T), fractional(T);
        for (int t = 0; t < T; ++t) {
            // Whole numbers of this size and their differences are exact in double, which is what
            // allows the equalities below. The steps of 0.37 in the other line are not, so its
            // twofold differences are small rounding errors that the filter does act on.
            whole[t] = 7 - 3 * t;
            fractional[t] = 0.1 + 0.37 * t;
        }
        const auto hp = trendex::hpFilter(whole, HpParams{1600});
        const auto bw = trendex::butterworthFilter(whole, ButterworthParams{6, radians(30)});
        EXPECT_EQ(hp->trend, whole);
        EXPECT_EQ(hp->cycle, std::vector<double>(T, 0.0));
        EXPECT_EQ(bw->trend, whole);
        EXPECT_EQ(bw->cycle, std::vector<double>(T, 0.0));
        const auto hpf = trendex::hpFilter(fractional, HpParams{14400});
        EXPECT_LT(reference::relativeGap(hpf->trend, longs(fractional)), 1e-13) << T;
        // The monthly adjustment needs 12 + 2 points, so the three-point line is left out here.
        if (T >= 14) {
            const auto sa = trendex::seasonalAdjustment(fractional, SeasonalParams{12, 0.125, 0.6});
            EXPECT_LT(reference::relativeGap(sa->adjusted, longs(fractional)), 1e-13) << T;
        }
    }
}

// ---- A million points ------------------------------------------------------

// The trend satisfies its defining equations (I + lambda K'K) x = y, formed
// in long double at a sample of points; trend + cycle is the data; a line
// passes.
TEST(EngineWienerMillion, HodrickPrescott)
{
    const std::vector<double>& y = millionWalk();
    const std::size_t T = y.size();
    const double lambda = 1600;
    const auto r = trendex::hpFilter(y, HpParams{lambda});
    ASSERT_TRUE(r.ok());
    expectSumsToTheData(y, r->trend, r->cycle, "hp");
    const std::vector<double>& x = r->trend;
    // Valid for k up to T - 3, the last of the T - 2 rows of K. The terms are widened before
    // subtracting, because the points are near 100,000 while their differences are small.
    auto kx = [&](std::size_t k) {  // (K x)[k], the twofold difference
        return (long double)x[k] - 2 * (long double)x[k + 1] + x[k + 2];
    };
    long double worst = 0, scale = 0;
    // The residuals are judged against the largest value of the series.
    for (const double v : y) scale = std::max(scale, std::fabs((long double)v));
    for (const std::size_t t : samplePoints(T)) {
        long double ktkx = 0;  // (K'K x)[t]: rows k = t - 2 .. t of K hold column t
        // Row k of K holds 1, -2, 1 at columns k, k + 1, k + 2, so column t meets rows t - 2, t -
        // 1 and t with weights 1, -2 and 1. Near the ends some of these rows do not exist: t = 0
        // has only the last term and t = T - 1 only the first. The lower bounds are tested first
        // because t is unsigned and t - 2 would wrap.
        if (t >= 2 && t - 2 <= T - 3) ktkx += kx(t - 2);
        if (t >= 1 && t - 1 <= T - 3) ktkx -= 2 * kx(t - 1);
        if (t <= T - 3) ktkx += kx(t);
        worst = std::max(worst, std::fabs(x[t] + lambda * ktkx - y[t]));
    }
    // The absolute entries of a row of K'K sum to at most 1 + 4 + 6 + 4 + 1 = 16, so 1 + 16 lambda
    // bounds how much the equations can magnify an error in x. For lambda 1600 the bound comes to
    // about 2.6e-9.
    EXPECT_LT((double)(worst / scale), 1e-13 * (1 + 16 * lambda));

    std::vector<double> line(T);
    // Whole numbers up to 2,000,003, exact in double, so the trend must equal the line to the last
    // bit even at this length.
    for (std::size_t t = 0; t < T; ++t) line[t] = 5 + 2 * static_cast<double>(t);
    const auto straight = trendex::hpFilter(line, HpParams{lambda});
    EXPECT_EQ(straight->trend, line);
}

// Far from the ends of a stretch its filter no longer feels them: the trend
// at a point of the million equals the dense trend of the 1,201 points around
// it (or of the first and last 1,201 points, at the ends), where the
// contributions from beyond have decayed below rounding.
TEST(EngineWienerMillion, ButterworthAgreesWithDenseStretches)
{
    const std::vector<double>& y = millionWalk();
    const std::size_t T = y.size();
    const auto r = trendex::butterworthFilter(y, ButterworthParams{6, radians(30)});
    ASSERT_TRUE(r.ok());
    expectSumsToTheData(y, r->trend, r->cycle, "butterworth");
    const std::size_t half = 600;
    long double worst = 0;
    // The points cover both ends, places near them and the interior, so both the boundary
    // behaviour and the decay away from it are tested.
    for (const std::size_t k : {std::size_t{0}, std::size_t{9}, T / 3, T / 2 + 1, T - 4, T - 1}) {
        // Centres the stretch on k where there is room and otherwise pushes it against an end of
        // the series. For k = T / 3 the point sits at position 600 of the stretch. For k = T - 4
        // the start is capped at T - 1201 and the point sits at 1197. The comparison with half
        // comes first because k - half would wrap for a small k.
        const std::size_t lo = k < half ? 0 : std::min(k - half, T - 2 * half - 1);
        const reference::Vec stretch(y.begin() + lo, y.begin() + lo + 2 * half + 1);
        const reference::Vec trend = butterworthTrend(stretch, 6, 30);
        worst = std::max(worst, std::fabs(trend[k - lo] - r->trend[k]));
    }
    // An absolute bound, on values around 100,000.
    EXPECT_LT((double)worst, 1e-8);
}

// The adjusted series' twofold differences are the seasonal filter of the
// data's, which at a point far from the ends equals the dense filter of the
// 2,401 differences around it; and the sum, and a line, as always.
TEST(EngineWienerMillion, SeasonalAdjustment)
{
    const std::vector<double>& y = millionWalk();
    const std::size_t T = y.size();
    const auto r = trendex::seasonalAdjustment(y, SeasonalParams{12, 0.125, 0.6});
    ASSERT_TRUE(r.ok());
    expectSumsToTheData(y, r->adjusted, r->seasonal, "seasonal");
    const std::size_t half = 1200;
    const long double factor = reference::seasonalFactor(12, 0.125L, 0.6L);
    long double worst = 0;
    // These index the twofold differences, of which there are T - 2, so T - 3 is the last one.
    for (const std::size_t k : {std::size_t{0}, std::size_t{40}, T / 4, T / 2, T - 3000, T - 3}) {
        // The start is capped at T - 2403, so the last difference formed below, i = 2400, reads
        // y[T - 1] and no further. For k = T - 3 the point is then position 2400, the last of the
        // stretch. k = T - 3000 still has room to be centred.
        const std::size_t lo = k < half ? 0 : std::min(k - half, T - 2 - 2 * half - 1);
        reference::Vec d(2 * half + 1);
        for (std::size_t i = 0; i < d.size(); ++i)
            d[i] = (long double)y[lo + i] - 2 * (long double)y[lo + i + 1] + y[lo + i + 2];
        const reference::Vec f = reference::seasonalFilter(d, 12, 0.125L, 0.6L, factor);
        const std::vector<double>& a = r->adjusted;
        // The result is differenced again because the filter acts on differences; the adjusted
        // levels of a stretch would also depend on the line fitted to the whole series. Doubles
        // near 100,000 are about 1.5e-11 apart, so the differences carry errors of that order,
        // well inside the bound.
        const long double got = (long double)a[k] - 2 * (long double)a[k + 1] + a[k + 2];
        worst = std::max(worst, std::fabs(got - f[k - lo]));
    }
    EXPECT_LT((double)worst, 1e-8);

    std::vector<double> line(T);
    // The line is exact in double, but the result is compared to a tolerance and not for equality,
    // unlike the Hodrick-Prescott line above.
    for (std::size_t t = 0; t < T; ++t) line[t] = -4 + 0.5 * static_cast<double>(t);
    const auto straight = trendex::seasonalAdjustment(line, SeasonalParams{12, 0.125, 0.6});
    EXPECT_LT(reference::relativeGap(straight->adjusted, longs(line)), 1e-12);
}

// ---- Impulse responses and coefficient sequences ----------------------------

// Columns and rows of the filter matrices, formed densely one unit vector at a
// time (the Butterworth band loses what the filter does, about machine
// precision times its smoothing parameter).
TEST(EngineWiener, ImpulseResponsesAreColumnsAndRowsOfTheDenseMatrices)
{
    const int T = 31;
    // Both ends, their neighbourhood and the exact middle of the sample, since the response
    // changes shape towards the ends.
    for (const int k : {0, 1, 7, 15, 29, 30}) {
        const auto hp = trendex::hpImpulse(T, k, HpParams{1600});
        ASSERT_TRUE(hp.ok());
        EXPECT_LT(reference::relativeGap(hp.value(), reference::hodrickPrescottTrend(unit(T, k), 1600)), 1e-13) << k;
        const auto hpRow = trendex::hpImpulse(T, k, HpParams{1600}, ImpulseKind::coefficients);
        // The matrix inverse of I + lambda K'K is symmetric, so row k and column k are the same
        // numbers, and the two kinds must agree exactly.
        EXPECT_EQ(hpRow.value(), hp.value());

        for (const int n : {2, 4, 7}) {
            const ButterworthParams p{n, radians(30)};
            const auto column = trendex::butterworthImpulse(T, k, p);
            const auto row = trendex::butterworthImpulse(T, k, p, ImpulseKind::coefficients);
            ASSERT_TRUE(column.ok() && row.ok());
            // At 30 degrees lambda exceeds 1 for each order here, so its reciprocal need not be
            // considered. For order 7 it is about 1.0e8 and the bound about 1.8e-7.
            const double tol = 1e-13 + 8 * std::numeric_limits<double>::epsilon() * (double)butterworthLambda(n, 30);
            EXPECT_LT(reference::relativeGap(column.value(), butterworthTrend(unit(T, k), n, 30)), tol)
                << n << " " << k;
            reference::Vec rowWanted(T);
            // The Butterworth matrix is not symmetric, so a row cannot be read from one filtered
            // unit vector. Entry t of row k is entry k of column t, which takes T dense filterings
            // for each row.
            for (int t = 0; t < T; ++t) rowWanted[t] = butterworthTrend(unit(T, t), n, 30)[k];
            EXPECT_LT(reference::relativeGap(row.value(), rowWanted), tol) << n << " " << k;
            // The row passes lines: it sums to 1 with first moment k.
            long double sum = 0, moment = 0;
            // A line a + b t filtered at point k must give a + b k. With weights r[t] this means
            // that the r[t] sum to 1 and the t r[t] sum to k. The second bound is T times wider
            // because the weights are multiplied by up to T - 1.
            for (int t = 0; t < T; ++t) {
                sum += row.value()[t];
                moment += t * (long double)row.value()[t];
            }
            EXPECT_NEAR((double)sum, 1, tol);
            EXPECT_NEAR((double)moment, k, T * tol);
        }

        for (const int s : {4, 12}) {
            // This is the response of the seasonal filter itself, without the differencing and
            // reinflating of the adjustment, so it is compared with the dense filter of the unit
            // vector.
            const auto seasonal = trendex::seasonalImpulse(T, k, SeasonalParams{s, 0.125, 0.6});
            ASSERT_TRUE(seasonal.ok());
            const reference::Vec wanted =
                reference::seasonalFilter(unit(T, k), s, 0.125L, 0.6L, reference::seasonalFactor(s, 0.125L, 0.6L));
            EXPECT_LT(reference::relativeGap(seasonal.value(), wanted), 1e-13) << s << " " << k;
        }
    }
    // Worked, fifteen points, the point 7.
    const auto hp = trendex::hpImpulse(15, 7, HpParams{1600});
    // Points 0 to 7 of 15. With the impulse in the middle the response is symmetric, so the same
    // eight values are also checked from the far end.
    const double hpWant[] = {0.058705, 0.061436, 0.064129, 0.066711, 0.069066, 0.071037, 0.072424, 0.072983};
    const auto bw = trendex::butterworthImpulse(15, 7, ButterworthParams{4, radians(30)});
    const double bwWant[] = {-0.108351, -0.050395, 0.006598, 0.061078, 0.11027, 0.150237, 0.1766, 0.185841};
    const auto bwRow = trendex::butterworthImpulse(15, 7, ButterworthParams{4, radians(30)}, ImpulseKind::coefficients);
    // Column and row share their last value here, 0.185841: it is the diagonal entry of the matrix
    // at point 7, which belongs to both.
    const double bwRowWant[] = {-0.013617, -0.016704, 0.000926, 0.038604, 0.08808, 0.137027, 0.172764, 0.185841};
    const auto sa = trendex::seasonalImpulse(15, 7, SeasonalParams{4, 0.125, 0.6});
    // The dip of -0.223823 is at point 3, one quarterly period before the impulse: the filter
    // takes out what recurs in the same season.
    const double saWant[] = {0.069208, 0.072914, 0.075907, -0.223823, 0.074641, 0.078822, 0.083716, 0.751119};
    for (int t = 0; t < 8; ++t) {
        EXPECT_NEAR(hp.value()[t], hpWant[t], 5e-7) << t;
        EXPECT_NEAR(hp.value()[14 - t], hpWant[t], 5e-7) << t;
        EXPECT_NEAR(bw.value()[t], bwWant[t], 5e-7) << t;
        EXPECT_NEAR(bwRow.value()[t], bwRowWant[t], 5e-7) << t;
        EXPECT_NEAR(sa.value()[t], saWant[t], 5e-7) << t;
    }
}

// ---- Gains ------------------------------------------------------------------

TEST(EngineWiener, GainsAgreeWithTheirTransferFunctions)
{
    const std::vector<double> w{0, 0.05, 0.3, 0.7, 1.2, 2.0, 2.9, PI};
    // The gain accepts order 1, which the filter itself refuses, so the two do not share their
    // lower limit.
    for (const int n : {1, 4, 12, 30}) {
        for (const double degrees : {10.0, 30.0, 90.0, 170.0}) {
            const ButterworthParams p{n, radians(degrees)};
            const auto g = trendex::butterworthGain(w, p);
            ASSERT_TRUE(g.ok());
            for (std::size_t i = 0; i < w.size(); ++i) {
                // The gain is 1 / (1 + r^(2n)), with r the ratio of the half-angle tangents. The
                // cut-off is read back from the parameters so that both sides use the same double.
                const long double r = std::tan((long double)w[i] / 2) / std::tan((long double)p.cutoff / 2);
                const long double want = 1 / (1 + std::pow(r, 2.0L * n));
                EXPECT_NEAR(g.value()[i], (double)want, 1e-14 * std::max(1.0L, want))
                    << n << " " << degrees << " " << w[i];
            }
            const std::vector<double> atCut{p.cutoff};
            // At the cut-off the ratio is exactly 1 and the gain 1 / (1 + 1), for every order.
            // Equality holds only if the two tangents are computed alike.
            EXPECT_EQ(trendex::butterworthGain(atCut, p).value()[0], 0.5);
        }
    }
    // A cut-off of 0 passes the zero frequency alone; at pi a high order
    // gives 0, not 0 / 0.
    const auto zero = trendex::butterworthGain(w, ButterworthParams{4, 0});
    EXPECT_EQ(zero.value()[0], 1);
    for (std::size_t i = 1; i < w.size(); ++i) EXPECT_EQ(zero.value()[i], 0);
    // Here the ratio of tangents is about 6e16, and its 80th power, about 10^1343, is far beyond
    // the range of a double.
    EXPECT_EQ(trendex::butterworthGain(std::vector<double>{PI}, ButterworthParams{40, radians(30)}).value()[0], 0);

    for (const double lambda : {0.0, 100.0, 1600.0, 14400.0}) {
        const auto g = trendex::hpGain(w, HpParams{lambda});
        for (std::size_t i = 0; i < w.size(); ++i) {
            const long double s = std::sin((long double)w[i] / 2);
            // 16 sin^4(w / 2) is the squared modulus of the twofold difference at frequency w. It
            // is 16 at pi, so with lambda 1600 the gain there is 1 / 25,601. With lambda 0 the
            // gain is 1 throughout.
            EXPECT_NEAR(g.value()[i], (double)(1 / (1 + 16 * lambda * s * s * s * s)), 1e-15) << lambda << " " << w[i];
        }
        EXPECT_EQ(g.value()[0], 1);
    }

    for (const int s : {4, 7, 12}) {
        const SeasonalParams p{s, 0.125, 0.6};
        const auto g = trendex::seasonalGain(w, p);
        const long double factor = reference::seasonalFactor(s, 0.125L, 0.6L);
        for (std::size_t i = 0; i < w.size(); ++i) {
            cplx S = 0, R = 0;
            const cplx z = std::polar(1.0L, (long double)w[i]);
            // S is the sum over one season and R the same sum with weights falling by the pole
            // 0.6. std::norm is the squared modulus, not the modulus, so the expression below
            // needs no further squaring.
            for (int j = 0; j < s; ++j) {
                S += std::pow(z, j);
                R += std::pow(0.6L, j) * std::pow(z, j);
            }
            const long double want = factor * std::norm(S) / (std::norm(S) + 0.125L * std::norm(R));
            EXPECT_NEAR(g.value()[i], (double)want, 1e-13) << s << " " << w[i];
        }
        EXPECT_NEAR(g.value()[0], 1, 1e-15);
        std::vector<double> seasons;
        // The seasonal frequencies 2 pi k / s up to pi: pi / 2 and pi for quarterly data, three
        // for the period 7, six for monthly data. S vanishes at each of them and the gain with it.
        for (int k = 1; k <= s / 2; ++k) seasons.push_back(2 * PI * k / s);
        const auto atSeasons = trendex::seasonalGain(seasons, p);
        for (const double gain : atSeasons.value()) EXPECT_NEAR(gain, 0, 1e-13) << s;
    }
}

// ---- Poles and zeros ----------------------------------------------------------

TEST(EngineWiener, PolesAndZeros)
{
    // Butterworth, order 4 at 30 degrees: the worked poles; and for several
    // orders the squared modulus of the transfer function the poles and zeros
    // make (scaled to 1 at z = 1) is the gain.
    const auto b4 = trendex::butterworthPolesAndZeros(ButterworthParams{4, radians(30)});
    ASSERT_TRUE(b4.ok());
    // The worked values fix the order in which poles are returned: the pair nearest the unit
    // circle comes first, with its positive imaginary part.
    EXPECT_NEAR(b4->poles[0].real(), 0.726933, 5e-7);
    EXPECT_NEAR(b4->poles[0].imag(), 0.387747, 5e-7);
    EXPECT_NEAR(b4->poles[1].real(), 0.592381, 5e-7);
    EXPECT_NEAR(b4->poles[1].imag(), 0.130882, 5e-7);
    EXPECT_EQ(b4->zeros, std::vector<trendex::Complex>(4, trendex::Complex{-1, 0}));
    for (const int n : {1, 3, 6, 11}) {
        const ButterworthParams p{n, radians(40)};
        const auto pz = trendex::butterworthPolesAndZeros(p);
        auto transfer = [&](long double omega) {
            const cplx z = std::polar(1.0L, omega);
            cplx h = 1;
            for (int k = 0; k < n; ++k) {
                // Each pole is paired with a zero at -1. The product runs over all n poles, so
                // their order does not matter here, and being inside the unit circle is checked on
                // the way.
                h *= (z + 1.0L) / (z - cplx(pz->poles[k].real(), pz->poles[k].imag()));
                EXPECT_LT(std::abs(pz->poles[k]), 1);
            }
            return std::norm(h);
        };
        for (const double omega : {0.2, 0.7, 1.5, 2.8}) {
            const double gain = trendex::butterworthGain(std::vector<double>{omega}, p).value()[0];
            // The product carries no gain constant, so it is divided by its own value at frequency
            // zero, where the gain is 1.
            EXPECT_NEAR((double)(transfer(omega) / transfer(0)), gain, 1e-12) << n << " " << omega;
        }
    }

    // Hodrick-Prescott: the worked poles, each a zero of the denominator
    // inside the circle.
    const struct {
        // The zeros in the last row mean that no worked value is given: the comparison is skipped
        // for lambda 0.25, while the checks of the equation and of the circle still run.
        double lambda, re, im;
    } hp[] = {{1600, 0.888545, 0.099653}, {100, 0.779171, 0.176419}, {14400, 0.935517, 0.06045}, {0.25, 0, 0}};
    for (const auto& c : hp) {
        const auto pz = trendex::hpPolesAndZeros(HpParams{c.lambda});
        ASSERT_TRUE(pz.ok());
        ASSERT_EQ(pz->poles.size(), 2u);
        EXPECT_TRUE(pz->zeros.empty());
        if (c.re != 0) {
            EXPECT_NEAR(pz->poles[0].real(), c.re, 5e-7);
            EXPECT_NEAR(pz->poles[0].imag(), c.im, 5e-7);
            EXPECT_NEAR(pz->poles[1].imag(), -c.im, 5e-7);
        }
        for (const auto& pole : pz->poles) {
            const cplx p(pole.real(), pole.imag());
            // The denominator of the gain carried from the unit circle to any complex z. If p is a
            // zero then so is 1 / p, which is why the modulus is checked as well. The bound grows
            // with 1 + 16 lambda, the value at z = -1.
            const cplx f = 1.0L + (long double)c.lambda * std::pow(1.0L - p, 2) * std::pow(1.0L - 1.0L / p, 2);
            EXPECT_LT((double)std::abs(f), 1e-9 * (1 + 16 * c.lambda)) << c.lambda;
            EXPECT_LT((double)std::abs(p), 1) << c.lambda;
        }
    }

    // Seasonal: zeros at the seasonal frequencies (those on the axes exact),
    // poles zeros of the denominator inside the circle; the quarterly worked
    // poles.
    for (const int s : {4, 7, 12}) {
        const auto pz = trendex::seasonalPolesAndZeros(SeasonalParams{s, 0.125, 0.6});
        ASSERT_TRUE(pz.ok());
        // The sum 1 + z + ... + z^(s - 1) has degree s - 1. Its zeros are the s-th roots of unity
        // other than 1, so k starts at 1 and root k is stored at k - 1.
        ASSERT_EQ(pz->zeros.size(), std::size_t(s - 1));
        ASSERT_EQ(pz->poles.size(), std::size_t(s - 1));
        const auto c = trendex::seasonalCoefficients(SeasonalParams{s, 0.125, 0.6});
        for (int k = 1; k < s; ++k) {
            const trendex::Complex zero = pz->zeros[k - 1];
            EXPECT_NEAR(zero.real(), std::cos(2 * PI * k / s), 1e-15);
            EXPECT_NEAR(zero.imag(), std::sin(2 * PI * k / s), 1e-15);
            const cplx p(pz->poles[k - 1].real(), pz->poles[k - 1].imag());
            // The coefficients are the same at lags j and -j, so the denominator array holds one
            // side only and each lag past 0 enters with both p^j and p^-j.
            cplx d = c->denominator[0];
            for (int j = 1; j < s; ++j) d += (long double)c->denominator[j] * (std::pow(p, j) + std::pow(p, -j));
            EXPECT_LT((double)std::abs(d), 1e-9) << s << " pole " << k;
            EXPECT_LT((double)std::abs(p), 1) << s << " pole " << k;
        }
        // Roots 3, 6 and 9 of 12 lie on the axes. In double cos(PI / 2) is about 6e-17 and not 0,
        // so these equalities hold only when the axis values are set exactly and not taken from
        // the cosine and sine.
        if (s == 12) {
            EXPECT_EQ(pz->zeros[2], trendex::Complex(0, 1));
            EXPECT_EQ(pz->zeros[5], trendex::Complex(-1, 0));
            EXPECT_EQ(pz->zeros[8], trendex::Complex(0, -1));
        }
    }
    const auto quarterly = trendex::seasonalPolesAndZeros(SeasonalParams{4, 0.125, 0.6});
    // The three quarterly poles are told apart by their imaginary part, one real and a conjugate
    // pair, so this check does not depend on their order.
    int real = 0;
    for (const auto& p : quarterly->poles) {
        if (std::fabs(p.imag()) < 1e-9) {
            ++real;
            EXPECT_NEAR(p.real(), -0.909904, 5e-7);
        } else {
            EXPECT_NEAR(p.real(), 0.000434, 5e-7);
            EXPECT_NEAR(std::fabs(p.imag()), 0.912355, 5e-7);
        }
    }
    EXPECT_EQ(real, 1);
}

// ---- Refusals ---------------------------------------------------------------

TEST(EngineWiener, RefusalsNameWhatIsAcceptedAndTouchNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> walk = doubles(reference::randomWalk(100, 1));
    // Order 20 at 45 degrees has a lambda of about 2.0e15, below 2^53, so it passes the check of
    // the parameters and fails only during the factorisation. That case shows that a late refusal,
    // too, leaves the outputs alone.
    const std::vector<double> walk300 = doubles(reference::randomWalk(300, 1));
    auto hp = [](const std::vector<double>& y, double lambda, std::vector<double>& a, std::vector<double>& b) {
        return trendex::hpFilter(y, HpParams{lambda}, a, b);
    };
    // The makers for the Butterworth and the seasonal filter bind their parameters and ignore the
    // double they are passed, which only the Hodrick-Prescott cases use. All three then fit one
    // table.
    auto bw = [](int n, double cut) {
        return [n, cut](const std::vector<double>& y, double, std::vector<double>& a, std::vector<double>& b) {
            return trendex::butterworthFilter(y, ButterworthParams{n, cut}, a, b);
        };
    };
    auto sa = [](int s, double lambda, double rho) {
        return [s, lambda, rho](const std::vector<double>& y, double, std::vector<double>& a, std::vector<double>& b) {
            return trendex::seasonalAdjustment(y, SeasonalParams{s, lambda, rho}, a, b);
        };
    };
    using Filter =
        std::function<trendex::Status(const std::vector<double>&, double, std::vector<double>&, std::vector<double>&)>;
    std::vector<double> nanWalk = walk;
    // Index 41 is reported as point 42: the messages count points from 1.
    nanWalk[41] = nan;
    // Messages are compared in full, so a change of wording in the engine must be made here too.
    // The failing pivot is a product of rounding, and a change in the order of arithmetic in the
    // factorisation can alter its digits.
    const struct {
        Filter filter;
        std::vector<double> y;
        double lambda;
        ErrorCode code;
        std::string message;
    } cases[] = {
        {hp,
         {1, 2},
         1600,
         ErrorCode::tooShort,
         "The Hodrick-Prescott filter needs a series of at least 3 points; this one has 2"},
        {hp, nanWalk, 1600, ErrorCode::notFinite,
         "Point 42 of the series is not a finite number (nan): The Hodrick-Prescott filter takes finite values only"},
        {hp, walk, -1, ErrorCode::outOfRange,
         "The smoothing parameter lambda of the Hodrick-Prescott filter must be a finite number of at least 0; it is "
         "-1"},
        {hp, walk, INFINITY, ErrorCode::outOfRange,
         "The smoothing parameter lambda of the Hodrick-Prescott filter must be a finite number of at least 0; it is "
         "inf"},
        {bw(1, 0.5), walk, 0, ErrorCode::outOfRange,
         "The order of the Butterworth filter must lie between 2 and 500; it is 1"},
        {bw(501, 0.5), walk, 0, ErrorCode::outOfRange,
         "The order of the Butterworth filter must lie between 2 and 500; it is 501"},
        {bw(4, 0), walk, 0, ErrorCode::outOfRange,
         "The cut-off of the Butterworth filter must lie in (0, pi], in radians; it is 0"},
        {bw(4, 3.2), walk, 0, ErrorCode::outOfRange,
         "The cut-off of the Butterworth filter must lie in (0, pi], in radians; it is 3.2000000000000002"},
        {bw(4, 0.5),
         {1, 2},
         0,
         ErrorCode::tooShort,
         "The Butterworth filter needs a series of at least 3 points; this one has 2"},
        {bw(12, radians(20)), walk, 0, ErrorCode::outOfRange,
         "The Butterworth filter of order 12 with a cut-off of 0.3490658503988659 radians has a smoothing parameter "
         "of 1.2256020959695409e+18: beyond 2^53 or below 2^-53 its band matrix cannot be formed in double "
         "precision; a lower order or a cut-off nearer pi/2 can"},
        {bw(20, radians(45)), walk300, 0, ErrorCode::outOfRange,
         "The Butterworth filter: The band matrix is not positive definite: pivot 254 of its factorisation is "
         "-22058.825928143691, where only positive pivots can be"},
        {sa(12, 0.125, 0.6), std::vector<double>(13, 1.0), 0, ErrorCode::tooShort,
         "The seasonal adjustment needs a series of at least 14 points; this one has 13"},
        {sa(1, 0.125, 0.6), walk, 0, ErrorCode::outOfRange, "The seasonal period must be at least 2; it is 1"},
        {sa(4, 0.125, 1), walk, 0, ErrorCode::outOfRange,
         "The pole of the seasonal filter must lie in (-1, 1); it is 1"},
        {sa(4, -0.5, 0.6), walk, 0, ErrorCode::outOfRange,
         "The smoothing parameter lambda of the seasonal filter must be a finite number of at least 0; it is -0.5"},
    };
    for (const auto& c : cases) {
        // The outputs have the right length for each series, so the refusal can come only from the
        // fault the case is about.
        std::vector<double> a(c.y.size(), SENTINEL), b(c.y.size(), SENTINEL);
        const trendex::Status status = c.filter(c.y, c.lambda, a, b);
        EXPECT_EQ(status.code(), c.code) << c.message;
        EXPECT_EQ(status.message(), c.message);
        EXPECT_EQ(a, std::vector<double>(c.y.size(), SENTINEL)) << c.message;
        EXPECT_EQ(b, std::vector<double>(c.y.size(), SENTINEL)) << c.message;
    }

    // Outputs of the wrong length, or one span for both.
    std::vector<double> shortOut(99), out(100);
    EXPECT_EQ(trendex::hpFilter(walk, HpParams{}, shortOut, out).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(trendex::hpFilter(walk, HpParams{}, out, out).message(), "The two outputs must be separate spans");

    // Impulse points beyond the sample; too short a sample.
    std::vector<double> response(15, SENTINEL);
    // This overload takes the sample length from the output: 15 elements make the points 0 to 14,
    // so 15 is the first one outside.
    const trendex::Status beyond = trendex::hpImpulse(15, HpParams{}, response);
    EXPECT_EQ(beyond.code(), ErrorCode::outOfRange);
    EXPECT_EQ(beyond.message(), "The point of the impulse must lie in the sample, 0 to 15 - 1; it is 15");
    EXPECT_EQ(response, std::vector<double>(15, SENTINEL));
    std::vector<double> two(2);
    EXPECT_EQ(trendex::butterworthImpulse(0, ButterworthParams{}, two).message(),
              "The Butterworth filter needs a sample of at least 3 points");
    // The impulse of the seasonal filter needs s points, one more than here, and not the s + 2 of
    // the adjustment, which differences first.
    std::vector<double> eleven(11);
    EXPECT_EQ(trendex::seasonalImpulse(0, SeasonalParams{12}, eleven).message(),
              "The seasonal filter of period 12 needs a sample of at least 12 points");

    // Gains: a NaN frequency.
    std::vector<double> g(2);
    EXPECT_EQ(trendex::hpGain(std::vector<double>{0, nan}, HpParams{}, g).code(), ErrorCode::notFinite);
}

// The series itself may be an output: the filter reads each point before
// writing there.
TEST(EngineWiener, TheSeriesMayBeAnOutput)
{
    const std::vector<double> walk = doubles(reference::randomWalk(300, 8));
    // The results from separate storage are the measure for the runs below, and the comparison is
    // exact: sharing memory must not change a single bit.
    const auto separate = trendex::hpFilter(walk, HpParams{100});
    std::vector<double> inPlace = walk, trend(300);
    ASSERT_TRUE(trendex::hpFilter(inPlace, HpParams{100}, trend, inPlace).ok());
    EXPECT_EQ(trend, separate->trend);
    EXPECT_EQ(inPlace, separate->cycle);
    // An output that overlaps the series shifted still gets the right values.
    std::vector<double> both(301);
    std::copy(walk.begin(), walk.end(), both.begin());
    std::vector<double> cycle(300);
    ASSERT_TRUE(trendex::hpFilter(std::span<const double>(both.data(), 300), HpParams{100},
                                  std::span<double>(both.data() + 1, 300), cycle)
                    .ok());
    EXPECT_EQ(std::vector<double>(both.begin() + 1, both.end()), separate->trend);
    EXPECT_EQ(cycle, separate->cycle);
}
