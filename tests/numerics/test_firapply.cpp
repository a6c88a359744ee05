// The FIR filters applied to series: the Henderson trend with Musgrave ends,
// the Baxter-King cycle against the standard procedure, and the
// Christiano-Fitzgerald cycle against a direct full-sample sum on the
// end-year detrended data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "numerics/databox.h"
#include "numerics/firapply.h"
#include "tests/support/reference/fir.h"

namespace {

// Vectors are filled with this before a call, so an element that still holds it was not written;
// tests read it at index T to see that nothing was stored past the series.
constexpr double SENTINEL = -999;

// An input series as the routines take it: a record plus a vector. The count and the values are in
// place before MAKEDATABOX is called on them, and elements past the last value stay at SENTINEL.
struct Series {
    RBOX box;
    LONGVECTOR x;
    explicit Series(const std::vector<double>& values, int frequency = QUARTERLY)
    {
        x.fill(SENTINEL);
        box.NOPUNCT = static_cast<int>(values.size());
        box.DATAFREQUENCY = frequency;
        // expectRecordOf compares DIFFORDER, so an output record has to carry this 1 as well.
        box.DIFFORDER = 1;
        box.EXTRA = 3;
        // No length is checked here. The longest series in these tests has MAXARRAY + 1 values,
        // which puts its last value at index MAXARRAY.
        for (std::size_t t = 0; t < values.size(); ++t) x[static_cast<long>(t)] = values[t];
        MAKEDATABOX(box, x);
    }
};

// Receives one result. The record is left as constructed and the vector is all SENTINEL, so
// whatever a routine stores shows up.
struct Output {
    RBOX box;
    LONGVECTOR vec;
    Output() { vec.fill(SENTINEL); }
};

// Tabulates f at 0 .. T-1. Because f is a plain function pointer, the lambdas passed in must not
// capture anything.
std::vector<double> generate(int T, double (*f)(int))
{
    std::vector<double> v(T);
    for (int t = 0; t < T; ++t) v[t] = f(t);
    return v;
}

// A positive series within one binade (64 to 128), so that the trend and the
// data are within a factor of two of each other.
std::vector<double> levelSeries(int T)
{
    // tanh holds the walk's part within 3 either way and the sine stays within 10, so the values
    // lie between 87 and 113 however far the walk drifts. The exact-sum tests depend on this
    // range; widening it could break them.
    std::vector<double> v = reference::fir::randomWalk(T, 7, 0);
    for (int t = 0; t < T; ++t) v[t] = 100 + 10 * std::sin(t / 7.0) + 3 * std::tanh(v[t] / 10);
    return v;
}

// The cuts are angles in degrees per observation: a cycle of 32 periods is 360 / 32 = 11.25 and
// one of 6 periods is 60. The lower cut therefore belongs to the longest period.
FILTERRECORD bandpass(int span, double lower, double upper)
{
    FILTERRECORD f;
    f.FILTERTYPE = BANDPASS;
    f.FILTERSPAN = span;
    f.LOWERCUT = lower;
    f.UPPERCUT = upper;
    return f;
}

// Checks that a result's record keeps the count, frequency and difference order of the data, and
// that its extremes and mean describe the result vector v itself. It reads v[0] and divides by the
// count, so the data needs at least one point.
void expectRecordOf(const RBOX& box, const LONGVECTOR& v, const RBOX& data, const char* what)
{
    EXPECT_EQ(box.NOPUNCT, data.NOPUNCT) << what;
    EXPECT_EQ(box.DATAFREQUENCY, data.DATAFREQUENCY) << what;
    EXPECT_EQ(box.DIFFORDER, data.DIFFORDER) << what;
    double lo = v[0], hi = v[0], sum = 0;
    for (int t = 0; t < data.NOPUNCT; ++t) {
        lo = std::min(lo, v[t]);
        hi = std::max(hi, v[t]);
        sum += v[t];
    }
    // The extremes are elements of v, so they must match exactly. The mean is a rounded sum, so it
    // gets a tolerance that grows with the size of the values; the added 1 keeps that tolerance
    // above zero when v is all zeros.
    EXPECT_EQ(box.YMAX, hi) << what;
    EXPECT_EQ(box.YMIN, lo) << what;
    EXPECT_NEAR(box.YMEAN, sum / data.NOPUNCT, 1e-12 * (std::abs(hi) + std::abs(lo) + 1)) << what;
}

}  // namespace

// ---- Henderson --------------------------------------------------------------

TEST(HendersonFilter, AgainstTheDefinitionsWithEndWeights)
{
    // Each span is tried at its shortest length and at a longer one. With 13 on 14 points, two
    // points get the middle formula and the other twelve get end weights.
    struct Case {
        int span, T;
    };
    // T = 2M + 1 is the shortest series: the middle formula at one point.
    const std::vector<Case> cases = {{5, 5},   {5, 40},   {7, 7},   {7, 60},  {13, 13},
                                     {13, 14}, {13, 100}, {23, 23}, {23, 250}};
    for (const Case& c : cases) {
        const std::vector<double> data = reference::fir::randomWalk(c.T, 11 + c.T);
        Series s(data);
        Output trend, residue;
        FILTERRECORD f;
        f.FILTERSPAN = c.span;
        ASSERT_TRUE(APPLYMUSGRAVEFILTER(s.box, trend.box, residue.box, f, s.x, trend.vec, residue.vec));
        const std::vector<double> ref = reference::fir::hendersonTrend(data, c.span);
        for (int t = 0; t < c.T; ++t) {
            EXPECT_NEAR(trend.vec[t], ref[t], 1e-12 * 100) << "span " << c.span << " T " << c.T << " t " << t;
            // The residue has to be the plain difference of the data and the stored trend, so the
            // same subtraction is repeated here and compared without a tolerance.
            EXPECT_EQ(residue.vec[t], data[t] - trend.vec[t]);
        }
        // Index T is one past the last point, so a loop that runs one step too far would overwrite
        // the marker.
        EXPECT_EQ(trend.vec[c.T], SENTINEL);
        EXPECT_EQ(residue.vec[c.T], SENTINEL);
        expectRecordOf(trend.box, trend.vec, s.box, "trend");
        expectRecordOf(residue.box, residue.vec, s.box, "residue");
    }
}

TEST(HendersonFilter, PolynomialsAndLevels)
{
    // Span 13 on a cubic: exact in the middle, not at the ends.
    const int T = 40;
    const std::vector<double> cubic = generate(T, [](int t) { return 5 + 0.3 * t - 0.04 * t * t + 0.002 * t * t * t; });
    Series s(cubic);
    Output trend, residue;
    FILTERRECORD f;
    f.FILTERSPAN = 13;
    ASSERT_TRUE(APPLYMUSGRAVEFILTER(s.box, trend.box, residue.box, f, s.x, trend.vec, residue.vec));
    // Span 13 reaches M = 6 points to each side, so the middle formula holds from t = 6 to T - 7 =
    // 33, where t - 6 and t + 6 are both inside the series.
    for (int t = 6; t <= T - 7; ++t) EXPECT_NEAR(trend.vec[t], cubic[t], 1e-11) << t;
    // The one-sided end weights do not reproduce a cubic. Asking for a visible miss also rules out
    // a routine that merely copies the data into the trend.
    EXPECT_GT(std::abs(trend.vec[0] - cubic[0]), 1e-3);
    EXPECT_GT(std::abs(trend.vec[T - 1] - cubic[T - 1]), 1e-3);

    // A level is kept at every point by every span whose weights sum to one;
    // the fixed tables of span 5 sum to one only to their five places.
    for (int span : {5, 7, 13, 23}) {
        Series level(std::vector<double>(60, 42.5));
        Output tr, re;
        f.FILTERSPAN = span;
        ASSERT_TRUE(APPLYMUSGRAVEFILTER(level.box, tr.box, re.box, f, level.x, tr.vec, re.vec));
        // For span 5 a weight sum that is off by 5e-5 moves the level by 42.5 * 5e-5 = 0.002125.
        // The other spans are allowed rounding error only.
        const double tolerance = span == 5 ? 42.5 * 5e-5 : 1e-12;
        for (int t = 0; t < 60; ++t) EXPECT_NEAR(tr.vec[t], 42.5, tolerance) << "span " << span << " t " << t;
    }
}

TEST(HendersonFilter, TrendPlusResidualsIsTheData)
{
    // MAXARRAY + 1 points fill the vector up to its last index, so this test also covers the
    // longest series; there is no element after it to hold a marker.
    const std::vector<double> data = levelSeries(MAXARRAY + 1);
    Series s(data);
    for (int span : {5, 7, 13, 23}) {
        Output trend, residue;
        FILTERRECORD f;
        f.FILTERSPAN = span;
        ASSERT_TRUE(APPLYMUSGRAVEFILTER(s.box, trend.box, residue.box, f, s.x, trend.vec, residue.vec));
        // Exact equality holds because the trend is within a factor of two of the data:
        // subtracting two such doubles gives no rounding error, so adding the residue back returns
        // the data bit for bit. With data near zero this could fail in the last place.
        for (int t = 0; t <= MAXARRAY; ++t) ASSERT_EQ(trend.vec[t] + residue.vec[t], data[t]) << span << " " << t;
    }
}

TEST(HendersonFilter, ShortSeriesAreRefused)
{
    struct Case {
        int span, shortest;
    };
    // The shortest series is as long as the span. An even span counts as the odd one below it, so
    // 6 gives 2 * ((6 - 1) / 2) + 1 = 5 in integer arithmetic.
    const std::vector<Case> cases = {{5, 5}, {7, 7}, {13, 13}, {23, 23}, {6, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(SHORTESTHENDERSONSERIES(c.span), c.shortest) << c.span;
        // The last length is one point below the limit, where a comparison that is off by one
        // would show.
        for (int T : {0, 1, c.shortest - 1}) {
            Series s(std::vector<double>(T, 1.0));
            Output trend, residue;
            // Two different marks, so that a refused call which changes either record, or copies
            // one to the other, is noticed.
            trend.box.NOPUNCT = 77;
            residue.box.NOPUNCT = 78;
            FILTERRECORD f;
            f.FILTERSPAN = c.span;
            EXPECT_FALSE(APPLYMUSGRAVEFILTER(s.box, trend.box, residue.box, f, s.x, trend.vec, residue.vec));
            EXPECT_EQ(trend.box.NOPUNCT, 77);
            EXPECT_EQ(residue.box.NOPUNCT, 78);
            // Thirty elements are more than the widest span here, 23, so they cover every place
            // where these short series could have left a value.
            for (int t = 0; t < 30; ++t) {
                ASSERT_EQ(trend.vec[t], SENTINEL);
                ASSERT_EQ(residue.vec[t], SENTINEL);
            }
        }
    }
}

// ---- Baxter-King ------------------------------------------------------------

namespace {

// The standard Baxter-King procedure for cycles of `low` to `high` periods with
// K lags: the ideal bandpass weights b0 = (w2 - w1)/pi, bj = (sin(j w2) -
// sin(j w1)) / (pi j), w1 = 2 pi / high, w2 = 2 pi / low, each shifted by
// theta = -(b0 + 2 sum bj) / (2K + 1) so that they sum to zero, applied as a
// symmetric moving average; the first and last K points have no value.
std::vector<double> standardBaxterKing(const std::vector<double>& x, int K, double low, double high)
{
    // The longer period gives the smaller angle, so w1 comes from high and w2 from low.
    const double w1 = 2 * reference::fir::PI / high, w2 = 2 * reference::fir::PI / low;
    std::vector<double> a(K + 1);
    double sum = 0;
    for (int j = 0; j <= K; ++j) {
        // Lag 0 has its own branch because the sine formula would divide by zero there; (w2 - w1)
        // / pi is its limit as j goes to 0.
        a[j] =
            j == 0 ? (w2 - w1) / reference::fir::PI : (std::sin(j * w2) - std::sin(j * w1)) / (reference::fir::PI * j);
        // Lags above 0 count twice, since each weight serves both the point j before and the point
        // j after.
        sum += j == 0 ? a[j] : 2 * a[j];
    }
    // With K = 12 there are 25 weights in the full average, so adding -sum / 25 to each brings
    // their total to zero, and a constant series then gives no cycle.
    const double theta = -sum / (2 * K + 1);
    for (double& w : a) w += theta;
    const int T = static_cast<int>(x.size());
    std::vector<double> cycle(T, 0.0);
    // When T is 2K or less the loop does not run and the result is zeros throughout.
    for (int t = K; t < T - K; ++t) {
        double c = 0;
        for (int j = -K; j <= K; ++j) c += a[std::abs(j)] * x[t - j];
        cycle[t] = c;
    }
    return cycle;
}

}  // namespace

// The reference is stated in lags and periods and the record in span and degrees, so this test
// also checks the conversion between the two.
TEST(BaxterKingFilter, AgainstTheStandardProcedure)
{
    struct Case {
        int K;
        double low, high;  // periods
    };
    const std::vector<Case> cases = {{12, 6, 32}, {3, 2, 8}, {16, 4, 40}, {1, 3, 10}};
    for (const Case& c : cases) {
        const int T = 200;
        const std::vector<double> data = reference::fir::randomWalk(T, 1234 + c.K);
        Series s(data);
        Output cycle;
        // K lags make a span of 2K + 1. The case {12, 6, 32} becomes span 25 with cuts 11.25 and
        // 60, the longest period giving the lower cut.
        FILTERRECORD f = bandpass(2 * c.K + 1, 360 / c.high, 360 / c.low);
        APPLYBAXTERKINGFILTER(s.box, cycle.box, f, s.x, cycle.vec);
        // The reference shifts its weights to sum to zero, so the two can agree only with the
        // adjustment on.
        EXPECT_TRUE(f.TRUNCADJUSTMENT);
        const std::vector<double> ref = standardBaxterKing(data, c.K, c.low, c.high);
        for (int t = 0; t < T; ++t) {
            if (t < c.K || t >= T - c.K) {
                EXPECT_EQ(cycle.vec[t], 0) << "K " << c.K << " t " << t;
            } else {
                EXPECT_NEAR(cycle.vec[t], ref[t], 1e-12 * 100) << "K " << c.K << " t " << t;
            }
        }
        EXPECT_EQ(cycle.vec[T], SENTINEL);
        expectRecordOf(cycle.box, cycle.vec, s.box, "cycle");
    }
}

TEST(BaxterKingFilter, EndsLevelsAndShortSeries)
{
    // Span 25 on 100 points: zeros at 0 .. 11 and 88 .. 99; a level gives
    // zeros throughout, and the record counts the zeros at the ends.
    Series s(reference::fir::randomWalk(100, 5));
    Output cycle;
    FILTERRECORD f = bandpass(25, 11.25, 60);
    APPLYBAXTERKINGFILTER(s.box, cycle.box, f, s.x, cycle.vec);
    for (int t = 0; t < 100; ++t) {
        const bool end = t <= 11 || t >= 88;
        if (end) {
            EXPECT_EQ(cycle.vec[t], 0) << t;
        } else {
            EXPECT_NE(cycle.vec[t], 0) << t;
        }
    }
    // The zeros at both ends take part in the extremes, so zero lies between YMIN and YMAX
    // whatever the values in the middle are.
    EXPECT_LE(cycle.box.YMIN, 0);
    EXPECT_GE(cycle.box.YMAX, 0);

    Series level(std::vector<double>(100, 250.0));
    // The output from the walk is reused without a refill, so the routine has to overwrite all 100
    // elements for the next loop to pass.
    APPLYBAXTERKINGFILTER(level.box, cycle.box, f, level.x, cycle.vec);
    for (int t = 0; t < 100; ++t) EXPECT_NEAR(cycle.vec[t], 0, 1e-12) << t;

    // A series of 2M points or fewer has no point where the span fits.
    for (int T : {1, 24}) {
        // With M = 12 a point needs 12 neighbours on each side: 24 points have no such place, and
        // 25 would have exactly one.
        Series shortSeries(reference::fir::randomWalk(T, 9));
        Output c;
        APPLYBAXTERKINGFILTER(shortSeries.box, c.box, f, shortSeries.x, c.vec);
        for (int t = 0; t < T; ++t) EXPECT_EQ(c.vec[t], 0) << T << " " << t;
        EXPECT_EQ(c.vec[T], SENTINEL);
        EXPECT_EQ(c.box.NOPUNCT, T);
    }
}

// ---- Christiano-Fitzgerald ----------------------------------------------------

namespace {

// The least-squares line through the points of the first and of the last year
// (q points each), in centred form.
void endYearLine(const std::vector<double>& x, int q, double& intercept, double& slope)
{
    // With q = 1 and T = 80 the line simply joins points 0 and 79. T must be at least q and the
    // chosen points must include two different times, otherwise sxx is 0 and the slope has no
    // value.
    const int T = static_cast<int>(x.size());
    std::vector<int> idx;
    for (int t = 0; t < q; ++t) idx.push_back(t);
    for (int t = T - q; t < T; ++t) idx.push_back(t);
    double tbar = 0, ybar = 0;
    for (int t : idx) {
        tbar += t;
        ybar += x[t];
    }
    tbar /= idx.size();
    ybar /= idx.size();
    double sxy = 0, sxx = 0;
    for (int t : idx) {
        sxy += (t - tbar) * (x[t] - ybar);
        sxx += (t - tbar) * (t - tbar);
    }
    // Working with deviations from the means keeps the products small, which loses less precision
    // than raw sums would over long series.
    slope = sxy / sxx;
    intercept = ybar - slope * tbar;
}

}  // namespace

TEST(ChristianoFitzgeraldFilter, AgainstADirectFullSampleSum)
{
    // q is the number of points in a year at the given frequency, spelled out so that the
    // routine's own choice of year length is tested too.
    struct Case {
        int frequency, q, T;
        double lower, upper;
    };
    const std::vector<Case> cases = {
        {QUARTERLY, 4, 150, 11.25, 60},
        {MONTHLY, 12, 300, 3.75, 20},
        {ANNUAL, 1, 60, 45, 120},
        {OTHER, 1, 80, 20, 90},
        {QUARTERLY, 4, MAXARRAY + 1, 11.25, 60},
    };
    for (const Case& c : cases) {
        const std::vector<double> data = reference::fir::randomWalk(c.T, 99 + c.T);
        Series s(data, c.frequency);
        Output cycle, residue;
        // Starts as false, so finding it true afterwards shows that the routine set it.
        bool haveCycle = false;
        APPLYCHRISTFITZFILTER(bandpass(0, c.lower, c.upper), s.box, cycle.box, residue.box, s.x, cycle.vec, residue.vec,
                              haveCycle);
        EXPECT_TRUE(haveCycle);

        double a = 0, b = 0;
        endYearLine(data, c.q, a, b);
        std::vector<double> y(c.T);
        // The line is removed first, and both the residue and the cycle are judged against this
        // detrended series, not against the data.
        for (int t = 0; t < c.T; ++t) y[t] = data[t] - a - b * t;
        const double w1 = c.lower * reference::fir::PI / 180, w2 = c.upper * reference::fir::PI / 180;
        std::vector<double> B(c.T);
        for (int j = 0; j < c.T; ++j) B[j] = reference::fir::idealBandpass(j, w1, w2);
        for (int t = 0; t < c.T; ++t) {
            ASSERT_NEAR(residue.vec[t], y[t], 1e-9) << c.T << " " << t;
            double sum = 0;
            // Each point uses the whole sample, with the ideal weights neither cut off nor
            // rescaled near the ends. This costs T * T steps but needs no cleverness that could
            // hide an error.
            for (int j = 0; j < c.T; ++j) sum += B[std::abs(t - j)] * y[j];
            ASSERT_NEAR(cycle.vec[t], sum, 1e-9) << c.T << " " << t;
        }
        // The longest case fills the vector, so index T would lie past its end and must not be
        // read.
        if (c.T <= MAXARRAY) {
            EXPECT_EQ(cycle.vec[c.T], SENTINEL);
            EXPECT_EQ(residue.vec[c.T], SENTINEL);
        }
        expectRecordOf(cycle.box, cycle.vec, s.box, "cycle");
        expectRecordOf(residue.box, residue.vec, s.box, "residue");
    }
}

TEST(ChristianoFitzgeraldFilter, StraightLineThroughTheEndYearsGivesZeros)
{
    for (int frequency : {QUARTERLY, MONTHLY, ANNUAL}) {
        // 97 points are one more than whole years for both 4 and 12, so the last year is simply
        // the last q points. The fit returns the line itself, and a weighted sum of zero residues
        // is zero.
        Series s(generate(97, [](int t) { return 20 + 1.5 * t; }), frequency);
        Output cycle, residue;
        bool haveCycle = false;
        APPLYCHRISTFITZFILTER(bandpass(0, 11.25, 60), s.box, cycle.box, residue.box, s.x, cycle.vec, residue.vec,
                              haveCycle);
        for (int t = 0; t < 97; ++t) {
            EXPECT_NEAR(residue.vec[t], 0, 1e-11) << frequency << " " << t;
            EXPECT_NEAR(cycle.vec[t], 0, 1e-11) << frequency << " " << t;
        }
    }
}

// ---- binomial ----------------------------------------------------------------

namespace {

// Runs the binomial filter in its constructor and keeps both results, so a test has only to check
// done before it reads them.
struct BinomialRun {
    Output cycle, trend;
    bool done = false;
    BinomialRun(const Series& s, int span)
    {
        FILTERRECORD f;
        f.FILTERFAMILY = BINOMIAL;
        f.FILTERSPAN = span;
        // A binomial filter of order N has N + 1 weights, so span and order must be set together.
        f.FILTERORDER = span - 1;
        done = APPLYBINOMIALFILTER(s.box, cycle.box, f, s.x, cycle.vec, trend.box, trend.vec);
    }
};

}  // namespace

// T = 3 is the shortest series that has a twofold difference, and it is far below the span of 23,
// so the ends are covered even where no point has a full window.
TEST(BinomialFilter, LinesAndParabolasAreAllTrend)
{
    struct Case {
        const char* name;
        double (*f)(int);
    };
    const std::vector<Case> cases = {
        {"line", [](int t) { return 3 + 0.5 * t; }},
        {"parabola", [](int t) { return 10 - 0.2 * t + 0.01 * t * t; }},
    };
    for (const Case& c : cases) {
        for (int T : {3, 4, 101, 240}) {
            for (int frequency : {ANNUAL, QUARTERLY, MONTHLY}) {
                const std::vector<double> data = generate(T, c.f);
                Series s(data, frequency);
                BinomialRun run(s, 23);
                ASSERT_TRUE(run.done);
                // The tolerance follows the largest value. The parabola over 240 points reaches 10
                // - 47.8 + 571.21 = 533.41, which allows about 5.3e-10.
                double scale = 0;
                for (double v : data) scale = std::max(scale, std::abs(v));
                for (int t = 0; t < T; ++t) {
                    EXPECT_NEAR(run.cycle.vec[t], 0, 1e-12 * scale) << c.name << " T " << T << " t " << t;
                    EXPECT_NEAR(run.trend.vec[t], data[t], 1e-12 * scale) << c.name << " T " << T << " t " << t;
                }
                EXPECT_EQ(run.cycle.vec[T], SENTINEL);
                EXPECT_EQ(run.trend.vec[T], SENTINEL);
            }
        }
    }
}

TEST(BinomialFilter, LinePlusSeasonalPatternAgainstTheGain)
{
    // A series that repeats every year apart from a line has twofold
    // differences that repeat exactly, so filling their ends from one year
    // inside loses nothing, and the filter acts on each harmonic k of the year
    // by the binomial gain cos(omega_k / 2)^N: the trend is the line plus the
    // harmonics so weighted, the cycle the rest.
    struct Case {
        int frequency, T, span;
    };
    const std::vector<Case> cases = {{MONTHLY, 240, 23}, {MONTHLY, 120, 5}, {QUARTERLY, 100, 9}};
    for (const Case& c : cases) {
        // The frequency code itself serves as the number of periods in a year, so a new case needs
        // a code for which that holds.
        const int P = c.frequency;
        std::vector<double> trend(c.T), data(c.T);
        for (int t = 0; t < c.T; ++t) {
            const double line = 50 + 0.3 * t;
            double expected = line, value = line;
            for (int k = 1; k <= P / 2; ++k) {
                const double w = 2 * reference::fir::PI * k / P;
                // At k = P / 2 the wave only alternates in sign from point to point and a phase
                // would just rescale it, so it gets a fixed amplitude in place of the shifted
                // cosine.
                const double harmonic = (k == P / 2) ? 0.7 * std::cos(w * t) : std::cos(w * t + k) / k;
                value += harmonic;
                // For quarterly data and span 9, k = 1 gives w = pi / 2 and cos(pi / 4)^8 =
                // 0.0625, so a sixteenth of that harmonic stays in the trend. For k = 2 the gain
                // is zero and it goes wholly to the cycle.
                expected += std::pow(std::cos(w / 2), c.span - 1) * harmonic;
            }
            data[t] = value;
            trend[t] = expected;
        }
        Series s(data, c.frequency);
        BinomialRun run(s, c.span);
        ASSERT_TRUE(run.done);
        for (int t = 0; t < c.T; ++t) {
            EXPECT_NEAR(run.trend.vec[t], trend[t], 1e-10) << P << " T " << c.T << " t " << t;
            EXPECT_NEAR(run.cycle.vec[t], data[t] - trend[t], 1e-10) << P << " T " << c.T << " t " << t;
        }
    }
}

TEST(BinomialFilter, TrendPlusCycleIsTheData)
{
    const std::vector<double> data = levelSeries(MAXARRAY + 1);
    Series s(data);
    for (int span : {3, 23}) {
        BinomialRun run(s, span);
        ASSERT_TRUE(run.done);
        // As with the Henderson sums, equality without a tolerance relies on the trend staying
        // within a factor of two of the data.
        for (int t = 0; t <= MAXARRAY; ++t) ASSERT_EQ(run.trend.vec[t] + run.cycle.vec[t], data[t]) << span << " " << t;
        expectRecordOf(run.cycle.box, run.cycle.vec, s.box, "cycle");
        expectRecordOf(run.trend.box, run.trend.vec, s.box, "trend");
        EXPECT_EQ(run.cycle.box.DIFFMODE, s.box.DIFFMODE);
    }
}

// A twofold difference needs three points, so 0, 1 and 2 are refused. The span is not the reason:
// three points are accepted with a span of 23.
TEST(BinomialFilter, TooShortForDifferences)
{
    for (int T : {0, 1, 2}) {
        Series s(std::vector<double>(T, 4.0));
        Output cycle, trend;
        cycle.box.NOPUNCT = 77;
        trend.box.NOPUNCT = 78;
        FILTERRECORD f;
        f.FILTERSPAN = 5;
        f.FILTERORDER = 4;
        EXPECT_FALSE(APPLYBINOMIALFILTER(s.box, cycle.box, f, s.x, cycle.vec, trend.box, trend.vec));
        EXPECT_EQ(cycle.box.NOPUNCT, 77);
        EXPECT_EQ(trend.box.NOPUNCT, 78);
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(cycle.vec[t], SENTINEL);
            EXPECT_EQ(trend.vec[t], SENTINEL);
        }
    }
}
