// Filter specifications (poles, zeros, seasonal coefficients) and the drivers
// that store the components, against the worked values, the defining
// polynomials and the dense matrix formulae.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "numerics/databox.h"
#include "numerics/wiener.h"
#include "numerics/wkfilter.h"
#include "tests/support/reference/wk_dense.h"

using namespace reference;

namespace {
constexpr double PI = std::numbers::pi;
using cplx = std::complex<long double>;

// The arrays that a specification routine fills, held beside the record it reads and updates.
// Poles and zeros are read from index 1 up to the filter order, whereas the coefficients start at
// index 0 with the central one.
struct Spec {
    FILTERRECORD f;
    COMPLEXVECTOR poles, zeros, gamma, delta;
    VECTOR numerator, denominator;
};

// The Laurent polynomial c0 + sum cj (z^j + z^-j) at z.
cplx laurent(const VECTOR& c, int q, cplx z)
{
    // The coefficients are symmetric, so c[j] serves both powers of z. With c = (6, -4, 1) and z =
    // -1 the value is 6 + 8 + 2 = 16. The argument z must not be zero, because negative powers are
    // taken.
    cplx v = c[0];
    for (int j = 1; j <= q; ++j) v += (long double)c[j] * (std::pow(z, j) + std::pow(z, -j));
    return v;
}

// The series, its record and the components a driver fills.
struct Session {
    // The flags start false and are passed to the drivers by name, so a test can tell a completed
    // run from a refused one. The trend members also receive the adjusted series when DOSEASADJUST
    // is run.
    RBOX data, trend, residue, season;
    LONGVECTOR y, trendv, residuev, seasonv;
    bool trendCycle = false, trendResiduals = false, seasonal = false;
    Session(const Vec& values, int frequency)
    {
        data.NOPUNCT = (int)values.size();
        data.DATAFREQUENCY = frequency;
        // A recognisable value: finding it later in the trend's record shows that the data's
        // record was carried over.
        data.EXTRA = 1;
        load(values, y);
        // Comes last because the record must already hold the number of points and the vector its
        // values.
        MAKEDATABOX(data, y);
    }
};
}  // namespace

TEST(WienerSpecs, ButterworthConvertsTheCutOffOnce)
{
    Spec s;
    s.f.FILTERORDER = 4;
    // The routine takes degrees and leaves radians in the same field: 90 becomes pi/2. The field
    // therefore has to be set to degrees again before the record is reused, as is done with 30
    // below.
    s.f.CUTOFF = 90;
    BUTTERSPEC(s.f, s.poles, s.zeros, s.gamma, s.delta);
    EXPECT_NEAR(s.f.CUTOFF, 1.5707963268, 1e-10);
    s.f.CUTOFF = 30;
    BUTTERSPEC(s.f, s.poles, s.zeros, s.gamma, s.delta);
    // For 30 degrees, tan(15 degrees) = 0.267949 scales the analogue poles. The first, -0.102540 +
    // 0.247553i, maps through (1 + s) / (1 - s) to 0.726933 + 0.387747i.
    EXPECT_NEAR(s.poles[1].RE, 0.726933, 5e-7);
    EXPECT_NEAR(s.poles[1].IM, 0.387747, 5e-7);
    EXPECT_NEAR(s.poles[2].RE, 0.592381, 5e-7);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.zeros[k].RE, -1);
}

TEST(WienerSpecs, HodrickPrescottPoles)
{
    const struct {
        // A zero in re marks a case without tabulated poles; such a case is checked through the
        // defining polynomial alone.
        double lambda, re, im;
    } cases[] = {
        {1600, 0.888545, 0.099653}, {100, 0.779171, 0.176419}, {14400, 0.935517, 0.06045}, {0.25, 0, 0}, {0.5, 0, 0}};
    for (const auto& c : cases) {
        Spec s;
        s.f.SMOOTHINGPARAMETER = c.lambda;
        HPFILTERSPEC(s.f, s.poles, s.zeros, s.gamma, s.delta, s.numerator, s.denominator);
        EXPECT_EQ(s.f.FILTERORDER, 2);
        if (c.re != 0) {
            EXPECT_NEAR(s.poles[1].RE, c.re, 5e-7) << c.lambda;
            EXPECT_NEAR(s.poles[1].IM, c.im, 5e-7) << c.lambda;
            EXPECT_NEAR(s.poles[2].RE, c.re, 5e-7) << c.lambda;
            EXPECT_NEAR(s.poles[2].IM, -c.im, 5e-7) << c.lambda;
        }
        // From LAMBDA = 0.5 upwards the coefficients are divided by LAMBDA. For 1600 they are
        // 6.000625, -4 and 1; for 0.25 they stay undivided at 2.5, -1 and 0.25. The value 0.5
        // itself falls on the divided side and gives 8, -4 and 1.
        const double scale = c.lambda < 0.5 ? 1 : 1 / c.lambda;
        EXPECT_DOUBLE_EQ(s.denominator[0], (1 + 6 * c.lambda) * scale) << c.lambda;
        EXPECT_DOUBLE_EQ(s.denominator[1], -4 * c.lambda * scale) << c.lambda;
        EXPECT_DOUBLE_EQ(s.denominator[2], c.lambda * scale) << c.lambda;
        // Each pole is a zero of 1 + LAMBDA (1 - z)^2 (1 - 1/z)^2 inside the circle.
        for (int k = 1; k <= 2; ++k) {
            const cplx p(s.poles[k].RE, s.poles[k].IM);
            const cplx f = 1.0L + (long double)c.lambda * std::pow(1.0L - p, 2) * std::pow(1.0L - 1.0L / p, 2);
            // The tolerance grows with LAMBDA because the terms that cancel do: on the unit circle
            // the second term reaches 16 LAMBDA, at z = -1.
            EXPECT_LT((double)std::abs(f), 1e-9 * (1 + 16 * c.lambda)) << c.lambda << " pole " << k;
            EXPECT_LT((double)std::abs(p), 1) << c.lambda;
        }
        // Fixes the order within the conjugate pair: the pole above the real axis comes first,
        // even in the cases without tabulated values.
        EXPECT_GT(s.poles[1].IM, 0) << c.lambda;
    }
}

TEST(WienerSpecs, SeasonalPolesAndCoefficients)
{
    for (int frequency : {QUARTERLY, MONTHLY}) {
        Spec s;
        s.f.SMOOTHINGPARAMETER = 0.125;
        s.f.SEASONALPOLE = 0.6;
        RBOX data;
        data.DATAFREQUENCY = frequency;
        SEASONALFILTERSPEC(s.f, s.poles, s.zeros, s.gamma, s.delta, s.numerator, s.denominator, data);
        // One pole and one zero for each multiple of the seasonal frequency other than zero: 3 for
        // quarterly data, 11 for monthly.
        const int n = frequency - 1;
        EXPECT_EQ(s.f.SEASONALITY, frequency);
        EXPECT_EQ(s.f.FILTERORDER, n);
        // The closed form of 1 + 0.6 + ... + 0.6^(frequency - 1). For quarterly data it is 0.8704
        // / 0.4 = 2.176, which makes the expected factor (16 + 0.125 * 4.734976) / 16 = 1.036992.
        const double r = (1 - std::pow(0.6, frequency)) / 0.4;
        EXPECT_NEAR(s.f.FILTERFACTOR, (frequency * frequency + 0.125 * r * r) / (frequency * frequency), 1e-15);
        for (int k = 1; k <= n; ++k) {
            // Zeros on the circle at the seasonal frequencies.
            EXPECT_NEAR(std::hypot(s.zeros[k].RE, s.zeros[k].IM), 1, 1e-15);
            // Poles: zeros of the denominator inside the circle, near the
            // seasonal frequencies.
            const cplx p(s.poles[k].RE, s.poles[k].IM);
            EXPECT_LT((double)std::abs(laurent(s.denominator, n, p)), 1e-9) << frequency << " pole " << k;
            EXPECT_LT((double)std::abs(p), 1) << frequency << " pole " << k;
            if (frequency == MONTHLY) {
                EXPECT_GT((double)std::abs(p), 0.963) << k;
                EXPECT_LT((double)std::abs(p), 0.975) << k;
                // The pole's angle in twelfths of a turn, so that the monthly seasonal frequencies
                // are whole numbers. The 0.05 allowed below is 1.5 degrees.
                const long double turns = std::arg(p) / (2 * std::numbers::pi_v<long double>)*12;
                EXPECT_NEAR((double)std::fabs(turns - std::round(turns)), 0, 0.05) << k;
            }
        }
        if (frequency == QUARTERLY) {
            int real = 0;
            for (int k = 1; k <= 3; ++k) {
                // The order of the quarterly poles is not assumed. The real one, near -1, is
                // recognised by its vanishing imaginary part, and the other two must lie near i
                // and -i.
                if (std::fabs(s.poles[k].IM) < 1e-9) {
                    ++real;
                    EXPECT_NEAR(s.poles[k].RE, -0.909904, 5e-7);
                } else {
                    EXPECT_NEAR(s.poles[k].RE, 0.000434, 5e-7);
                    EXPECT_NEAR(std::fabs(s.poles[k].IM), 0.912355, 5e-7);
                }
            }
            EXPECT_EQ(real, 1);
        }
    }

    // Data that are neither quarterly nor monthly: nothing is touched.
    Spec s;
    // An arbitrary marker that has to survive the call; the order and the denominator must
    // likewise keep their initial zeros.
    s.f.SEASONALITY = 7;
    RBOX annual;
    annual.DATAFREQUENCY = ANNUAL;
    SEASONALFILTERSPEC(s.f, s.poles, s.zeros, s.gamma, s.delta, s.numerator, s.denominator, annual);
    EXPECT_EQ(s.f.SEASONALITY, 7);
    EXPECT_EQ(s.f.FILTERORDER, 0);
    EXPECT_EQ(s.denominator[0], 0);
}

TEST(WienerDrivers, HodrickPrescottTrendAndCycle)
{
    // Three points are the fewest that have a second difference; MAXARRAY + 1 is the greatest
    // length that SEASONALADJUSTMENTUSABLE accepts in the last test.
    for (int T : {3, 16, MAXARRAY + 1}) {
        const Vec data = randomWalk(T, 40 + T);
        Session s(data, QUARTERLY);
        FILTERRECORD f;
        f.SMOOTHINGPARAMETER = 1600;
        ASSERT_TRUE(
            MAKEHPTREND(s.data, s.trend, s.residue, f, s.y, s.trendv, s.residuev, s.trendCycle, s.trendResiduals));
        EXPECT_TRUE(s.trendCycle);
        EXPECT_TRUE(s.trendResiduals);
        EXPECT_LT(relativeGap(s.trendv, hodrickPrescottTrend(data, 1600)), 1e-13) << T;
        long double trendSum = 0, cycleSum = 0;
        double low = s.residuev[0], high = s.residuev[0];
        for (int t = 0; t < T; ++t) {
            // Compared without tolerance: trend and cycle must add up to the data to the last bit.
            ASSERT_EQ(s.trendv[t] + s.residuev[t], s.y[t]) << T << " " << t;
            trendSum += s.trendv[t];
            cycleSum += s.residuev[t];
            low = std::min(low, s.residuev[t]);
            high = std::max(high, s.residuev[t]);
        }
        // The trend keeps the data's record but for its mean; the cycle has
        // its own mean and extremes.
        EXPECT_NEAR(s.trend.YMEAN, (double)(trendSum / T), 1e-12 * std::fabs(s.trend.YMEAN));
        EXPECT_EQ(s.trend.YMAX, s.data.YMAX);
        EXPECT_EQ(s.trend.YUB, s.data.YUB);
        EXPECT_EQ(s.trend.EXTRA, 1);
        EXPECT_NEAR(s.residue.YMEAN, (double)(cycleSum / T), 1e-12);
        EXPECT_EQ(s.residue.YMIN, low);
        EXPECT_EQ(s.residue.YMAX, high);
        EXPECT_EQ(s.residue.YUB, s.data.YUB);
        EXPECT_EQ(s.residue.DATAFREQUENCY, QUARTERLY);
    }
}

TEST(WienerDrivers, ButterworthTrendAndRefusals)
{
    const Vec data = randomWalk(300, 8);
    Session s(data, MONTHLY);
    FILTERRECORD f;
    f.FILTERORDER = 6;
    // Radians here, unlike the degrees handed to BUTTERSPEC.
    f.CUTOFF = 40 * PI / 180;
    ASSERT_TRUE(
        MAKEBUTTERTREND(s.data, s.trend, s.residue, f, s.y, s.trendv, s.residuev, s.trendCycle, s.trendResiduals));
    EXPECT_TRUE(s.trendCycle && s.trendResiduals);
    double lamOne = 0, lamTwo = 0;
    BUTTERWORTHSMOOTHING(6, f.CUTOFF, lamOne, lamTwo);
    // LAMBDA is about 1.9E5: the band system's rounding errors scale with it.
    const double lambda = 1 / lamTwo;
    // The term in LAMBDA dominates: 4 * 2.2E-16 * 1.9E5 is about 1.7E-10, far above the fixed
    // 1E-12.
    EXPECT_LT(relativeGap(s.residuev, butterworthCycle(data, 6, lambda)),
              1e-12 + 4 * std::numeric_limits<double>::epsilon() * lambda);
    for (int t = 0; t < 300; ++t) ASSERT_EQ(s.trendv[t] + s.residuev[t], s.y[t]) << t;

    // Orders and cut-offs the finite-sample filter cannot use change nothing.
    const struct {
        // The first three rows pair a usable cut-off with an order that is refused; the last pairs
        // an acceptable order with a zero cut-off.
        int order;
        double cutoff;
    } refused[] = {{1, 0.5}, {13, 0.5}, {15, 0.5}, {4, 0}};
    for (const auto& r : refused) {
        // A new session for each row, so that the false flags and zero values below cannot be left
        // over from the successful run.
        Session q(data, MONTHLY);
        f.FILTERORDER = r.order;
        f.CUTOFF = r.cutoff;
        EXPECT_FALSE(
            MAKEBUTTERTREND(q.data, q.trend, q.residue, f, q.y, q.trendv, q.residuev, q.trendCycle, q.trendResiduals));
        EXPECT_FALSE(q.trendCycle || q.trendResiduals);
        EXPECT_EQ(q.trendv[5], 0);
        EXPECT_EQ(q.trend.NOPUNCT, 0);
    }
}

TEST(WienerDrivers, SeasonalAdjustmentWorkedCases)
{
    for (int frequency : {QUARTERLY, MONTHLY}) {
        Spec s;
        s.f.SMOOTHINGPARAMETER = 0.125;
        s.f.SEASONALPOLE = 0.6;
        RBOX box;
        box.DATAFREQUENCY = frequency;
        // Must precede DOSEASADJUST, which is given the denominator and the record filled here.
        // Both are then used for the two series below.
        SEASONALFILTERSPEC(s.f, s.poles, s.zeros, s.gamma, s.delta, s.numerator, s.denominator, box);
        POLYPARAMETERS paras;

        // A straight line comes back unchanged, the seasonal component zero.
        Vec line;
        // The second differences of a line are zero, so the seasonal filter has nothing to act on
        // and the line must be restored from the data.
        for (int t = 0; t < 40; ++t) line.push_back(3.5 - 0.25 * t);
        Session a(line, frequency);
        ASSERT_TRUE(
            DOSEASADJUST(paras, s.denominator, a.data, a.trend, a.season, a.y, a.trendv, a.seasonv, s.f, a.seasonal));
        EXPECT_TRUE(a.seasonal);
        EXPECT_EQ(a.trend.NOPUNCT, 40);
        for (int t = 0; t < 40; ++t) {
            EXPECT_NEAR(a.trendv[t], line[t], 1e-13) << t;
            EXPECT_NEAR(a.seasonv[t], 0, 1e-13) << t;
        }

        // (1, -1, 1, -1, ...): the adjusted series is the least-squares line.
        Vec alternating;
        // The alternation has a period of two points, a seasonal frequency for quarterly and
        // monthly data alike, so the same answer is expected for both.
        for (int t = 0; t < 24; ++t) alternating.push_back(t % 2 ? -1 : 1);
        Session b(alternating, frequency);
        ASSERT_TRUE(
            DOSEASADJUST(paras, s.denominator, b.data, b.trend, b.season, b.y, b.trendv, b.seasonv, s.f, b.seasonal));
        // The line through the data, in the centred regressor t - 11.5.
        long double st = 0, sty = 0;
        for (int t = 0; t < 24; ++t) {
            // Centring makes the slope sty / st. Here st = 1150 and sty = -12, and the mean of the
            // data is zero, so no intercept is needed: the fitted value at t = 0 is 0.12.
            st += (t - 11.5L) * (t - 11.5L);
            sty += (t - 11.5L) * alternating[t];
        }
        for (int t = 0; t < 24; ++t) {
            const double fitted = (double)(sty / st * (t - 11.5L));
            EXPECT_NEAR(b.trendv[t], fitted, 1e-14) << frequency << " " << t;
            EXPECT_NEAR(b.seasonv[t], alternating[t] - fitted, 1e-14) << frequency << " " << t;
        }
    }
}

// The adjusted series a has the twofold differences F(K y), F the dense
// seasonal filter, and leaves of the data a residue orthogonal to 1 and t;
// those conditions fix it.
TEST(WienerDrivers, SeasonalAdjustmentEqualsTheDenseFormula)
{
    // Lengths 6 and 14 are the shortest usable for their frequencies, MAXARRAY + 1 the longest;
    // the rest vary the smoothing parameter and the pole.
    const struct {
        int frequency, T;
        double lambda, rho;
    } cases[] = {{QUARTERLY, 6, 0.125, 0.6},
                 {MONTHLY, 14, 0.125, 0.6},
                 {QUARTERLY, 200, 1, 0.8},
                 {MONTHLY, MAXARRAY + 1, 0.125, 0.6},
                 {QUARTERLY, MAXARRAY + 1, 0.5, 0.9}};
    for (const auto& c : cases) {
        Spec s;
        s.f.SMOOTHINGPARAMETER = c.lambda;
        s.f.SEASONALPOLE = c.rho;
        const Vec data = randomWalk(c.T, 17 * c.T);
        Session q(data, c.frequency);
        SEASONALFILTERSPEC(s.f, s.poles, s.zeros, s.gamma, s.delta, s.numerator, s.denominator, q.data);
        POLYPARAMETERS paras;
        ASSERT_TRUE(
            DOSEASADJUST(paras, s.denominator, q.data, q.trend, q.season, q.y, q.trendv, q.seasonv, s.f, q.seasonal));
        const int T = c.T;
        const Band K = secondDifferences(T);
        // The geometric sum and the factor are worked out afresh in extended precision instead of
        // being read from the record, so the reference does not depend on the specification
        // routine.
        const long double r = (1 - std::pow((long double)c.rho, c.frequency)) / (1 - c.rho);
        const long double factor = (c.frequency * c.frequency + c.lambda * r * r) / (c.frequency * c.frequency);
        const Vec wanted = seasonalFilter(K.times(data), c.frequency, c.lambda, c.rho, factor);
        Vec adjusted(T);
        for (int t = 0; t < T; ++t) adjusted[t] = q.trendv[t];
        const Vec got = K.times(adjusted);
        long double gap = 0, sum = 0, moment = 0, scale = 0;
        // K yields T - 2 differences. Together with the two orthogonality conditions summed below
        // they make T conditions for T unknown values.
        for (int k = 0; k < T - 2; ++k) gap = std::max(gap, std::fabs(got[k] - wanted[k]));
        for (int t = 0; t < T; ++t) {
            ASSERT_EQ(q.trendv[t] + q.seasonv[t], q.y[t]) << T << " " << t;
            sum += q.seasonv[t];
            moment += t * (long double)q.seasonv[t];
            scale = std::max(scale, std::fabs(data[t]));
        }
        EXPECT_LT((double)(gap / scale), 1e-13) << T;
        // The sum is divided by T and the moment by T squared, the rates at which they could grow,
        // so one tolerance suits 6 points as well as the longest sample.
        EXPECT_LT((double)std::fabs(sum / (T * scale)), 1e-13) << T;
        EXPECT_LT((double)std::fabs(moment / ((long double)T * T * scale)), 1e-13) << T;
        // Records: remade for their series from the data's.
        EXPECT_EQ(q.trend.NOPUNCT, T);
        EXPECT_EQ(q.season.NOPUNCT, T);
        EXPECT_EQ(q.season.DATAFREQUENCY, c.frequency);
        double high = q.seasonv[0];
        for (int t = 1; t < T; ++t) high = std::max(high, q.seasonv[t]);
        EXPECT_EQ(q.season.YMAX, high);
    }
}

TEST(WienerDrivers, SeasonalAdjustmentRanges)
{
    // The shortest usable sample is the frequency plus two, which leaves one full period of second
    // differences. The pairs below step across both ends of the range: 6 against 5, 14 against 13,
    // MAXARRAY + 1 against MAXARRAY + 2.
    EXPECT_TRUE(SEASONALADJUSTMENTUSABLE(4, 6));
    EXPECT_FALSE(SEASONALADJUSTMENTUSABLE(4, 5));
    EXPECT_TRUE(SEASONALADJUSTMENTUSABLE(12, 14));
    EXPECT_FALSE(SEASONALADJUSTMENTUSABLE(12, 13));
    EXPECT_TRUE(SEASONALADJUSTMENTUSABLE(12, MAXARRAY + 1));
    EXPECT_FALSE(SEASONALADJUSTMENTUSABLE(12, MAXARRAY + 2));
    EXPECT_FALSE(SEASONALADJUSTMENTUSABLE(1, 100));

    // Five points are one too few for quarterly data. The call must return false and leave the
    // flag, the adjusted series and its record as they were constructed.
    Session s(Vec{1, 2, 3, 4, 5}, QUARTERLY);
    FILTERRECORD f;
    f.SEASONALITY = 4;
    f.FILTERFACTOR = 1;
    VECTOR denominator;
    POLYPARAMETERS paras;
    EXPECT_FALSE(DOSEASADJUST(paras, denominator, s.data, s.trend, s.season, s.y, s.trendv, s.seasonv, f, s.seasonal));
    EXPECT_FALSE(s.seasonal);
    EXPECT_EQ(s.trendv[2], 0);
    EXPECT_EQ(s.trend.NOPUNCT, 0);
}
