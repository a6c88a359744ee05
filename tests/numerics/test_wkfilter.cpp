// The finite-sample Wiener-Kolmogorov filters and their operator kit, against
// the worked values and against the matrix formulae evaluated densely here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "numerics/filtergains.h"
#include "numerics/wkfilter.h"
#include "tests/support/reference/wk_dense.h"

using namespace reference;

namespace {
constexpr double PI = std::numbers::pi;
// A value that binary floating point holds exactly, so it can be tested for equality.
constexpr double SENTINEL = -123.25;

// The cycle and trend of a filter run on y, with sentinels beyond the sample.
struct Split {
    // Before a filter runs, y is the data; afterwards x is the trend and y the cycle.
    LONGVECTOR x, y;
    explicit Split(const Vec& data)
    {
        load(data, y);
        // A series of MAXARRAY + 1 points fills the array and has no element after it, so the
        // upper sentinel is left out there. Index -1 exists in every LONGVECTOR, which is why the
        // indices are signed.
        if (LONGVECTOR::inBounds((long)data.size())) y[(long)data.size()] = SENTINEL;
        y[-1] = SENTINEL;
    }
};

template <typename Array>
void expectValues(const Array& v, const std::vector<double>& expected, double tol, const char* what)
{
    // Only as many elements as there are expected values are looked at. A tolerance of 0 asks for
    // exact equality.
    for (std::size_t t = 0; t < expected.size(); ++t) EXPECT_NEAR(v[(long)t], expected[t], tol) << what << " t " << t;
}

Vec randomVector(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    // The numbers are drawn as doubles and then widened, so turning them back into double loses
    // nothing and both sides of a comparison start from the same values.
    std::uniform_real_distribution<double> u(-1, 1);
    Vec v(n);
    for (long double& x : v) x = u(gen);
    return v;
}

double seasonalFactor(int s, double lambda, double rho)
{
    // The sum 1 + rho + ... + rho^(s-1) in closed form, so rho must not be 1. For s = 4, lambda =
    // 0.125 and rho = 0.6 it is 0.8704 / 0.4 = 2.176, and the factor is (16 + 0.125 * 4.734976) /
    // 16 = 1.036992. With lambda = 0 the factor is 1.
    const double r = (1 - std::pow(rho, s)) / (1 - rho);
    return (s * s + lambda * r * r) / (s * s);
}
}  // namespace

TEST(WienerKit, BinomialBands)
{
    VECTOR v;
    // The expected values run from the centre of the symmetric band outwards: (1 + z)^4 has
    // coefficients 1, 4, 6, 4, 1 and is stored as 6, 4, 1. The difference form has the same sizes
    // with alternating signs and a positive centre.
    const struct {
        void (*form)(VECTOR&, std::int32_t);
        int n;
        std::vector<double> expected;
    } cases[] = {
        {FORMMVEC, 2, {6, 4, 1}},          {FORMSVEC, 2, {6, -4, 1}},           {FORMSVEC, 3, {20, -15, 6, -1}},
        {FORMMVEC, 4, {70, 56, 28, 8, 1}}, {FORMSVEC, 4, {70, -56, 28, -8, 1}}, {FORMSVEC, 0, {1}},
    };
    for (const auto& c : cases) {
        c.form(v, c.n);
        for (int j = 0; j <= c.n; ++j) EXPECT_EQ(v[j], c.expected[j]) << "n " << c.n << " j " << j;
    }
    for (int n = 0; n <= MAXORDER; ++n) {
        VECTOR m, s;
        FORMMVEC(m, n);
        FORMSVEC(s, n);
        for (int j = 0; j <= n; ++j) {
            // Element j is the binomial coefficient of 2n over n + j. For n = 2 that gives 6, 4
            // and 1. These are whole numbers, so equality is exact.
            EXPECT_EQ(m[j], (double)binomial(2 * n, n + j)) << n << " " << j;
            EXPECT_EQ(s[j], (j % 2 ? -1 : 1) * (double)binomial(2 * n, n + j)) << n << " " << j;
        }
    }
    SUMDIFFERENCE(v, 3, -1);
    expectValues(v, {1, -3, 3, -1}, 0, "(1 - z)^3");
    // With LAMBDA = 1600 the band is 1 + 6 * 1600 = 9601, -4 * 1600 = -6400 and 1600.
    FORMQUINDIAG(v, 1600);
    expectValues(v, {9601, -6400, 1600}, 0, "I + 1600 Q'Q");
    // Both weights are 1, so the bands 6, 4, 1 and 6, -4, 1 add up to 12, 0, 2.
    FORMWVEC(v, 2, 1, 1);
    expectValues(v, {12, 0, 2}, 0, "M(2) + S(2)");
}

// Each in-place sweep equals the product with the matrix it stands for, and
// leaves the elements beyond its result alone.
TEST(WienerKit, SweepsEqualTheirMatrices)
{
    for (int T : {3, 4, 7, 13, 40}) {
        const Vec y = randomVector(T, 100 + T);
        const Band K = secondDifferences(T);

        LONGVECTOR v;
        load(y, v);
        // This one sentinel serves all the sweeps that follow for this T. Reloading v must
        // therefore write the T sample values and nothing after them.
        v[T] = SENTINEL;
        QPRIMEY(v, T);
        EXPECT_LT(relativeGap(v, K.times(y)), 1e-15) << "Q'y, T " << T;
        EXPECT_EQ(v[T - 2], y[T - 2]) << T;  // the last two inputs stay
        EXPECT_EQ(v[T], SENTINEL);

        load(y, v);
        // FORMQY reads T - 2 values and writes T. The last two elements still hold data from the
        // load, and the expected product leaves them out, so the sweep must overwrite them without
        // using them.
        FORMQY(v, T);
        EXPECT_LT(relativeGap(v, K.transposeTimes(Vec(y.begin(), y.end() - 2))), 1e-15) << "Qb, T " << T;
        EXPECT_EQ(v[T], SENTINEL);

        for (int s : {4, 12}) {
            // S has T - s + 1 columns on its short side, and none are left when the season is
            // longer than the sample.
            if (T < s) continue;
            const Band S = summation(T, s);
            load(y, v);
            SPRIMEY(v, s, T);
            EXPECT_LT(relativeGap(v, S.transposeTimes(y)), 1e-15) << "S'y, T " << T << " s " << s;
            load(y, v);
            // The reverse direction of SPRIMEY: T - s + 1 values spread out over T, scaled by the
            // factor in the same pass.
            FORMKAPPASY(s, T, 0.75, v);
            Vec expected = S.times(Vec(y.begin(), y.begin() + (T - s + 1)));
            for (long double& e : expected) e *= 0.75;
            EXPECT_LT(relativeGap(v, expected), 1e-15) << "FACTOR S b, T " << T << " s " << s;
            EXPECT_EQ(v[T], SENTINEL);
        }

        // Band products of every half-width up to the sample length.
        for (int N = 0; N <= std::min(T, 12); ++N) {
            // A T x T matrix has no diagonal beyond T - 1, so at N = T the last coefficient must
            // have no effect. The sweep has to cut the band off at the sample's ends rather than
            // read past them.
            const Vec c = randomVector(N + 1, 7 * N + T);
            VECTOR g;
            for (int j = 0; j <= N; ++j) g[j] = (double)c[j];
            load(y, v);
            // A band reaches to both sides of each point, so the element before the sample is
            // guarded as well as the one after it.
            v[-1] = SENTINEL;
            GAMMAY(g, v, T, N);
            EXPECT_LT(relativeGap(v, toeplitz(T, c).times(y)), 1e-15) << "band N " << N << ", T " << T;
            EXPECT_EQ(v[T], SENTINEL);
            EXPECT_EQ(v[-1], SENTINEL);
        }
    }
}

TEST(WienerKit, WorkedSweeps)
{
    VECTOR g;
    LONGVECTOR v;
    g[0] = 2.5;
    for (int t = 0; t < 5; ++t) v[t] = t + 1;
    GAMMAY(g, v, 5, 0);
    expectValues(v, {2.5, 5, 7.5, 10, 12.5}, 0, "N = 0");

    g[0] = 2;
    g[1] = -1;
    v[0] = v[1] = v[2] = 1;
    // The middle point has two neighbours, 2 - 1 - 1 = 0, and each end only one, 2 - 1 = 1.
    GAMMAY(g, v, 3, 1);
    expectValues(v, {1, 0, 1}, 0, "(2, -1) on ones");

    // Q Q'y is not y.
    for (int t = 0; t < 6; ++t) v[t] = t * t;
    // The second differences of 0, 1, 4, 9, 16, 25 are four twos. FORMQY spreads each as 1, -2, 1,
    // which cancels inside and leaves 2, -2 at one end and -2, 2 at the other.
    QPRIMEY(v, 6);
    FORMQY(v, 6);
    expectValues(v, {2, -2, 0, 0, -2, 2}, 0, "Q Q'y");

    // The split gives the data back bit for bit, for a series in levels,
    // where the cycle kept as LAMONE x itself would not: 54.348729035652745
    // less 2.0338208860383595 rounds to a trend that adds to the cycle to
    // make 54.34872903565274.
    LONGVECTOR x, y;
    const double data[] = {54.348729035652745, 126.3774618976614, 0.3, -52.25};
    const double unscaled[] = {2.0338208860383595 / 0.5, -2.449309742605783 / 0.5, 0.1 / 0.5, 1.0 / 3};
    for (int t = 0; t < 4; ++t) {
        y[t] = data[t];
        x[t] = unscaled[t];
    }
    // Confirms that the plain split really does miss the data for this pair. Without such a pair
    // the equality below could pass for a routine that does no correction.
    EXPECT_NE((data[0] - 0.5 * x[0]) + 0.5 * x[0], data[0]);
    // The arrays change roles: y goes in as the data and comes out as the cycle, x goes in as the
    // unscaled cycle and comes out as the trend.
    FORMTREND(y, x, 0.5, 4);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(x[t] + y[t], data[t]) << t;
        // Making the sum exact moves the cycle by a rounding error of the size of the data, not of
        // the cycle, so the tolerance follows the data: about 1.3e-14 for 126.377.
        EXPECT_NEAR(y[t], 0.5 * unscaled[t], 1e-16 * std::fabs(data[t])) << t;
    }
}

TEST(WienerFilters, HodrickPrescottWorkedValues)
{
    Split a({0, 0, 0, 1, 0, 0, 0});
    HPFILTER(7, 1, a.x, a.y);
    // The expected values are given to six decimals, so 5e-7 is half a unit of the last one.
    expectValues(a.x, {-0.038462, 0.086538, 0.25, 0.403846, 0.25, 0.086538, -0.038462}, 5e-7, "impulse, lambda 1");

    Vec squares;
    for (int t = 0; t <= 6; ++t) squares.push_back(t * t);
    Split b(squares);
    HPFILTER(7, 100, b.x, b.y);
    expectValues(b.x, {-4.783069, 1.016338, 6.863575, 12.80631, 18.863575, 25.016338, 31.216931}, 5e-7,
                 "t squared, lambda 100");
}

// The trend equals (I + LAMBDA K'K)^-1 y and trend + cycle equals the data
// exactly, for short and full-length random walks.
TEST(WienerFilters, HodrickPrescottEqualsTheClosedForm)
{
    // The cases include the shortest sample, a LAMBDA of 0, for which the trend is the data
    // themselves, and full arrays with rising LAMBDA.
    const struct {
        int T;
        double lambda;
    } cases[] = {{3, 1600},
                 {4, 0.25},
                 {7, 0},
                 {15, 100},
                 {200, 1600},
                 {800, 14400},
                 {MAXARRAY + 1, 1600},
                 {MAXARRAY + 1, 14400},
                 {MAXARRAY + 1, 20000}};
    for (const auto& c : cases) {
        const Vec data = randomWalk(c.T, c.T + (unsigned)c.lambda);
        Split f(data);
        HPFILTER(c.T, c.lambda, f.x, f.y);
        const Vec trend = hodrickPrescottTrend(data, c.lambda);
        EXPECT_LT(relativeGap(f.x, trend), 1e-13) << "T " << c.T << " lambda " << c.lambda;
        // An ASSERT stops at the first bad point, where an EXPECT could report every point of a
        // long series.
        for (int t = 0; t < c.T; ++t) ASSERT_EQ(f.x[t] + f.y[t], (double)data[t]) << "T " << c.T << " t " << t;
        if (c.T <= MAXARRAY) {
            EXPECT_EQ(f.y[c.T], SENTINEL);
        }
        EXPECT_EQ(f.y[-1], SENTINEL);
    }
}

TEST(WienerFilters, ButterworthWorkedValues)
{
    const Vec data{1, 3, 2, 5, 4, 6, 8, 7};
    Split a(data);
    // The filters take the sample length before the cut-off or LAMBDA, while the matching USABLE
    // checks take it last. Both are numbers, so the compiler accepts a swap.
    BUTTERWORTHFILTER(2, 8, PI / 2, a.x, a.y);
    expectValues(a.x, {1.198529, 2.311275, 3.090686, 3.840686, 4.757353, 6.144608, 7.365196, 7.291667}, 5e-7,
                 "n 2, pi/2");
    Split b(data);
    BUTTERWORTHFILTER(3, 8, 30 * PI / 180, b.x, b.y);
    expectValues(b.x, {1.196751, 2.136906, 3.080236, 4.029208, 4.985047, 5.946502, 6.910511, 7.874473}, 5e-7,
                 "n 3, 30 degrees");

    // A straight line passes unchanged, with a cycle of exact zeros.
    Vec line;
    // Second differences of whole numbers in a line are exactly 0, so the right-hand side of the
    // system is 0 and so is its solution. That is why equality is asked for and not closeness.
    for (int t = 0; t < 10; ++t) line.push_back(t);
    Split c(line);
    BUTTERWORTHFILTER(4, 10, 30 * PI / 180, c.x, c.y);
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(c.x[t], t);
        EXPECT_EQ(c.y[t], 0);
    }
    Split d(line);
    HPFILTER(10, 1600, d.x, d.y);
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(d.x[t], t);
        EXPECT_EQ(d.y[t], 0);
    }
}

// The cycle equals LAMBDA S(n-2) Q (M(n) + LAMBDA S(n))^-1 Q'y, over the range
// of orders, cut-offs on both sides of pi/2 (the rescaled and the unscaled
// system), the shortest samples each order allows and the full capacity.
// The band system mixes M(n) and S(n) in the ratio LAMBDA, so its solution
// carries rounding errors of about the machine precision times the larger of
// LAMBDA and 1 / LAMBDA: that is the measure of "to rounding" here (the
// reference is computed in extended precision).
TEST(WienerFilters, ButterworthEqualsTheDenseFormula)
{
    const struct {
        int n;
        double degrees;
        int T;
    } cases[] = {
        {2, 120, 3},
        {5, 45, 3},
        {12, 60, 10},
        {4, 30, 15},
        {3, 90, 40},
        {6, 150, 101},
        {2, 20, 300},
        {8, 60, 500},
        {4, 30, MAXARRAY + 1},
        {6, 45, MAXARRAY + 1},
        {12, 90, MAXARRAY + 1},
        {12, 60, MAXARRAY + 1},
        {10, 110, MAXARRAY},
    };
    for (const auto& c : cases) {
        const Vec data = randomWalk(c.T, 3 * c.T + c.n);
        const double cut = c.degrees * PI / 180;
        Split f(data);
        BUTTERWORTHFILTER(c.n, c.T, cut, f.x, f.y);

        double lamOne = 0, lamTwo = 0;
        BUTTERWORTHSMOOTHING(c.n, cut, lamOne, lamTwo);
        // The pair holds LAMBDA on one side and 1 on the other. If lamTwo is 1, LAMBDA is lamOne,
        // otherwise it is the reciprocal of lamTwo. Neither weight in the band system then has to
        // exceed 1 by way of a tiny divisor.
        const long double lambda = lamTwo == 1 ? (long double)lamOne : 1 / (long double)lamTwo;
        const long double closed = std::pow(1 / std::tan((long double)cut / 2), 2 * c.n);
        // The ratio is tested because LAMBDA spans many powers of ten: order 12 at 60 degrees
        // gives 3^12 = 531441, while order 6 at 150 degrees gives about 1.4e-7. Raising to the
        // power 2n multiplies the relative error of the tangent, so the tolerance grows with n.
        EXPECT_NEAR((double)(lambda / closed), 1, 1e-14 * c.n) << "n " << c.n << " cut " << c.degrees;

        // For LAMBDA = 531441 this comes to about 4.7e-10, for LAMBDA = 1 to about 1e-12.
        const double tol = 1e-12 + 4 * std::numeric_limits<double>::epsilon() * (double)std::max(lambda, 1 / lambda);
        // The reference takes the LAMBDA the program arrived at, so this measures the filter
        // alone; LAMBDA was checked just above.
        EXPECT_LT(relativeGap(f.y, butterworthCycle(data, c.n, lambda)), tol)
            << "n " << c.n << " cut " << c.degrees << " T " << c.T;
        for (int t = 0; t < c.T; ++t) ASSERT_EQ(f.x[t] + f.y[t], (double)data[t]) << "T " << c.T << " t " << t;
        if (c.T <= MAXARRAY) {
            EXPECT_EQ(f.y[c.T], SENTINEL);
        }
    }
}

TEST(WienerFilters, SeasonalWorkedValues)
{
    VECTOR numerator, denominator;
    double factor = 0;
    COMBINEDCOEFFICIENTS(0.125, 0.6, factor, 4, numerator, denominator);
    LONGVECTOR y;
    for (int t = 0; t < 8; ++t) y[t] = t % 2 ? -1 : 1;
    // Any four neighbours of 1, -1, 1, -1 add up to 0, so S'y vanishes and the filtered series
    // with it.
    SEASONALFILTER(4, 8, factor, denominator, y);
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(y[t], 0, 1e-15) << t;

    for (int t = 0; t < 8; ++t) y[t] = 1;
    SEASONALFILTER(4, 8, factor, denominator, y);
    expectValues(y, {0.965439, 0.982303, 0.997353, 1.014217, 1.014217, 0.997353, 0.982303, 0.965439}, 5e-7, "ones");
}

// FACTOR S D^-1 S'y with D = S'S + LAMBDA G built from its definition.
TEST(WienerFilters, SeasonalEqualsTheDenseFormula)
{
    // With T = s the inner system has a single equation, with T = s + 1 two, which makes the band
    // wider than its matrix.
    const struct {
        int s, T;
        double lambda, rho, tol;
    } cases[] = {{4, 4, 0.125, 0.6, 1e-14},
                 {4, 5, 2, 0.9, 1e-14},
                 {12, 12, 0.125, 0.6, 1e-14},
                 {12, 13, 0.5, 0.3, 1e-14},
                 {4, 60, 0.125, 0.6, 1e-14},
                 {12, 150, 1, 0.95, 1e-13},
                 {4, MAXARRAY + 1, 0.125, 0.6, 1e-13},
                 {12, MAXARRAY + 1, 0.125, 0.6, 1e-13},
                 // poles almost on the circle: D is far less well conditioned
                 {12, MAXARRAY - 1, 20000, 0.999, 1e-12}};
    for (const auto& c : cases) {
        VECTOR numerator, denominator;
        double factor = 0;
        COMBINEDCOEFFICIENTS(c.lambda, c.rho, factor, c.s, numerator, denominator);
        EXPECT_NEAR(factor, seasonalFactor(c.s, c.lambda, c.rho), 1e-13 * factor);
        const Vec data = randomWalk(c.T, 5 * c.T + c.s);
        LONGVECTOR y;
        load(data, y);
        if (c.T <= MAXARRAY) y[c.T] = SENTINEL;
        SEASONALFILTER(c.s, c.T, factor, denominator, y);
        // The factor comes from the closed form here and not from the program's own result, so a
        // wrong factor cannot cancel out.
        const Vec expected = seasonalFilter(data, c.s, c.lambda, c.rho, seasonalFactor(c.s, c.lambda, c.rho));
        EXPECT_LT(relativeGap(y, expected), c.tol) << "s " << c.s << " T " << c.T << " lambda " << c.lambda;
        if (c.T <= MAXARRAY) {
            EXPECT_EQ(y[c.T], SENTINEL);
        }
    }
}

TEST(WienerFilters, UsableRanges)
{
    // The rows sit on both sides of the limits: order 12 works and 13 does not, order 12 needs 10
    // points, a cut-off of exactly PI is allowed, and T stops at MAXARRAY + 1. NaN fails every
    // comparison, so a check that only looked for values out of range would let it through.
    const struct {
        int order;
        double cut;
        int T;
        bool usable;
    } butter[] = {
        {2, 0.5, 3, true},
        {12, 0.5, 10, true},
        {12, 0.5, 9, false},
        {1, 0.5, 100, false},
        {13, 0.5, 100, false},
        {15, 0.5, 100, false},
        {4, 0, 100, false},
        {4, -0.1, 100, false},
        {4, PI, 100, true},
        {4, 3.2, 100, false},
        {4, 0.5, 2, false},
        {4, 0.5, MAXARRAY + 1, true},
        {4, 0.5, MAXARRAY + 2, false},
        {4, std::nan(""), 100, false},
    };
    for (const auto& c : butter)
        EXPECT_EQ(BUTTERWORTHFILTERUSABLE(c.order, c.cut, c.T), c.usable) << c.order << " " << c.cut << " " << c.T;

    // A LAMBDA of 0 is allowed, a negative or infinite one is not.
    EXPECT_TRUE(HPFILTERUSABLE(1600, 3));
    EXPECT_TRUE(HPFILTERUSABLE(0, MAXARRAY + 1));
    EXPECT_FALSE(HPFILTERUSABLE(1600, 2));
    EXPECT_FALSE(HPFILTERUSABLE(1600, MAXARRAY + 2));
    EXPECT_FALSE(HPFILTERUSABLE(-1, 100));
    EXPECT_FALSE(HPFILTERUSABLE(INFINITY, 100));

    EXPECT_TRUE(SEASONALFILTERUSABLE(4, 4));
    EXPECT_TRUE(SEASONALFILTERUSABLE(12, MAXARRAY + 1));
    EXPECT_FALSE(SEASONALFILTERUSABLE(12, 11));
    EXPECT_FALSE(SEASONALFILTERUSABLE(6, 100));
    EXPECT_FALSE(SEASONALFILTERUSABLE(4, MAXARRAY + 2));

    // Outside its range a filter leaves the series alone.
    LONGVECTOR x, y;
    y[0] = 1;
    y[1] = 5;
    y[2] = 2;
    // Each call breaks one rule: order 13, a cut-off of 0, two points, and three points for a
    // season of four.
    BUTTERWORTHFILTER(13, 3, 0.5, x, y);
    BUTTERWORTHFILTER(4, 3, 0, x, y);
    HPFILTER(2, 1600, x, y);
    SEASONALFILTER(4, 3, 1, VECTOR{}, y);
    EXPECT_EQ(y[1], 5);
    // Relies on a new LONGVECTOR starting at zero, since x is not set in this test.
    EXPECT_EQ(x[1], 0);
}

TEST(WienerFilters, TrendCycleAddsThePolynomialToTheCycle)
{
    // The orthogonal polynomial 2 + 0.5 (t - 3): ALPHA = (2, 0.5), GAMMA[1] = 3.
    POLYPARAMETERS paras;
    paras.POLYDEGREE = 1;
    paras.ALPHA[0] = 2;
    paras.ALPHA[1] = 0.5;
    paras.GAMMA[1] = 3;
    RBOX trendBox, cycleBox;
    // TRENDCYCLECOMPONENT gets no length, so the counts have to be in the boxes first.
    cycleBox.NOPUNCT = 7;
    trendBox.NOPUNCT = 7;
    LONGVECTOR trend, cycle;
    for (int t = 0; t < 7; ++t) cycle[t] = (t % 3) - 1;
    trend[7] = SENTINEL;
    bool flag = false;
    TRENDCYCLECOMPONENT(paras, trendBox, cycleBox, trend, cycle, flag);
    EXPECT_TRUE(flag);
    for (int t = 0; t < 7; ++t) EXPECT_DOUBLE_EQ(trend[t], 2 + 0.5 * (t - 3) + (t % 3) - 1) << t;
    EXPECT_EQ(trend[7], SENTINEL);
    // The highest value, 4, falls at t = 5 and not at the last point, where the trend is 2.5, so a
    // box filled from the end points alone would fail.
    double high = trend[0], low = trend[0];
    for (int t = 1; t < 7; ++t) {
        high = std::max(high, trend[t]);
        low = std::min(low, trend[t]);
    }
    EXPECT_EQ(trendBox.YMAX, high);
    EXPECT_EQ(trendBox.YMIN, low);
    EXPECT_EQ(trendBox.XMAX, 6);
}
