// Frequency-domain filters checked against the direct Fourier computations
// of the shared reference (tests/support/reference/frequency.h): discrete
// Fourier sums in long double over a table of exact angles, the centred
// twofold difference and its re-inflation divisor 2 - 2 cos(omega) applied by
// hand, the filter gains in closed form, and the derivative of the cycle
// summed term by term. Sample lengths cover even T, odd T with an even half,
// odd T with an odd half (where 180 degrees rounds one index beyond the
// highest Fourier frequency) and T near the capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "numerics/databox.h"
#include "numerics/fourier.h"
#include "numerics/polynome.h"
#include "numerics/taper.h"
#include "numerics/trigonom.h"
#include "numerics/weights.h"
#include "tests/support/reference/frequency.h"

namespace {

using Real = long double;
// A mark written into output cells before a call. Tests compare it exactly afterwards, so a cell
// that no longer holds it was written. It has to stay a value that no filter result takes here.
constexpr double UNTOUCHED = -999;

// ---- test series -------------------------------------------------------------

// A trending series with a business cycle, a seasonal pattern and noise.
std::vector<double> trendedSeries(int T, int frequency)
{
    std::vector<double> y(static_cast<std::size_t>(T));
    // The seed depends on T, so series of different lengths get different noise, while a given
    // length gives the same series on each run and failures can be repeated.
    std::uint32_t state = 12345u + static_cast<std::uint32_t>(T);
    // Annual and undated series have no seasonal period of their own here, so they get a pattern
    // of 7 observations.
    const int season = frequency == MONTHLY ? 12 : frequency == QUARTERLY ? 4 : 7;
    for (int t = 0; t < T; ++t) {
        // The unsigned 32-bit product wraps modulo 2^32, which is well defined and is what makes
        // the generator run. A signed type would overflow.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves a number from 0 to 16777215. Division by 8388608 brings
        // it into [0, 2) and the subtraction into [-1, 1). The low bits of such a generator repeat
        // after short periods, hence the shift.
        const double noise = (state >> 8) / 8388608.0 - 1.0;
        // The level grows with T: from about 50 at the start to about 3300 at t = 2498. Tolerances
        // for long samples are therefore scaled by the data instead of being fixed.
        y[static_cast<std::size_t>(t)] = 50 + 0.3 * t + 0.0004 * t * t + 4 * std::sin(2 * std::numbers::pi * t / 37.0) +
                                         2 * std::cos(2 * std::numbers::pi * t / season + 0.4) + noise;
    }
    return y;
}

// Puts a series into a box and vector as the routines expect them. The whole vector is marked
// first, so the cells from values.size() on still hold UNTOUCHED and a write past the end of the
// sample shows up. NOPUNCT and DATAFREQUENCY are set before MAKEDATABOX completes the box.
void load(const std::vector<double>& values, int frequency, RBOX& box, LONGVECTOR& x)
{
    x.fill(UNTOUCHED);
    box = RBOX{};
    box.NOPUNCT = static_cast<std::int32_t>(values.size());
    box.DATAFREQUENCY = frequency;
    for (std::size_t t = 0; t < values.size(); ++t) x[static_cast<long>(t)] = values[t];
    MAKEDATABOX(box, x);
}

// Copies the first n cells into a plain vector. Tests use it to keep the residuals as they were
// before a route runs, because the reference must filter the same values that the route was given.
std::vector<double> valuesOf(const LONGVECTOR& x, int n)
{
    std::vector<double> v;
    for (int t = 0; t < n; ++t) v.push_back(x[t]);
    return v;
}

// The scale for relative tolerances. An empty vector gives 0.
double largestMagnitude(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v) m = std::max(m, std::abs(x));
    return m;
}

namespace freqref = reference::frequency;

// The reference's description of a filter record; cut-offs in degrees.
freqref::Filter referenceOf(const FILTERRECORD& f)
{
    freqref::Filter r;
    // Only the fields that matter to a family are carried over. A record's other cut-offs, such as
    // the 0 and 180 of a Butterworth filter, do not reach the reference.
    switch (f.FILTERFAMILY) {
    case IDEALLOWPASS:
        r.family = freqref::Family::LOWPASS;
        r.cutoff = f.CUTOFF;
        break;
    case IDEALBANDPASS:
        r.family = freqref::Family::BANDPASS;
        r.lower = f.LOWERCUT;
        r.upper = f.UPPERCUT;
        break;
    case BUTTERWORTH:
        r.family = freqref::Family::BUTTERWORTH;
        r.cutoff = f.CUTOFF;
        r.order = f.FILTERORDER;
        break;
    // Every family not named above is taken as Hodrick-Prescott, so this function must be called
    // only with the four families that the reference handles. The refusal tests, which use other
    // families, never come here.
    default:
        r.family = freqref::Family::HODRICKPRESCOTT;
        r.lambda = f.SMOOTHINGPARAMETER;
        break;
    }
    return r;
}

// The band runs from 0 to the cut-off, so UPPERCUT repeats CUTOFF. All three fields must change
// together.
FILTERRECORD idealLowpass(double cut)
{
    FILTERRECORD f;
    f.FILTERFAMILY = IDEALLOWPASS;
    f.FILTERTYPE = LOWPASS;
    f.CUTOFF = cut;
    f.UPPERCUT = cut;
    f.LOWERCUT = 0;
    return f;
}
// Both edges are in degrees. CUTOFF and FILTERTYPE are left as the record's default, and the
// reference reads just the two edges for this family.
FILTERRECORD idealBandpass(double lower, double upper)
{
    FILTERRECORD f;
    f.FILTERFAMILY = IDEALBANDPASS;
    f.LOWERCUT = lower;
    f.UPPERCUT = upper;
    return f;
}
// The gain falls off gradually around CUTOFF instead of ending at an edge, so the band limits span
// the full range from 0 to 180 degrees.
FILTERRECORD butterworth(int order, double cut)
{
    FILTERRECORD f;
    f.FILTERFAMILY = BUTTERWORTH;
    f.FILTERTYPE = LOWPASS;
    f.FILTERORDER = order;
    f.CUTOFF = cut;
    f.LOWERCUT = 0;
    f.UPPERCUT = 180;
    return f;
}
// There is no cut-off: lambda alone shapes the gain, and the band limits again span the full
// range.
FILTERRECORD hodrickPrescott(double lambda)
{
    FILTERRECORD f;
    f.FILTERFAMILY = HODRICKPRESCOTT;
    f.FILTERTYPE = LOWPASS;
    f.SMOOTHINGPARAMETER = lambda;
    f.LOWERCUT = 0;
    f.UPPERCUT = 180;
    return f;
}

// The cycle of the residual route, from its definition, over the `points`
// first of the T residuals.
std::vector<double> expectedResidualCycle(const std::vector<double>& r, const FILTERRECORD& f, int points)
{
    // The reference filters the whole of r, including a synthetic segment if there is one, and the
    // result is cut afterwards. Cutting r first would change the Fourier sums and give another
    // cycle. `points` must not exceed r.size(), or resize would pad with zeros.
    std::vector<double> cycle = freqref::residualCycle(r, referenceOf(f));
    cycle.resize(static_cast<std::size_t>(points));
    return cycle;
}

// Everything the filter routes read and write.
struct Workspace {
    RBOX dataBox, trendBox, residueBox, cycleBox, seasonBox;
    LONGVECTOR data, trend, residue, cycle, season;
    FOURIERVEC alpha, beta;
    POLYPARAMETERS polyparas;
    bool trendCycle = false, trendResiduals = false, businessCycle = false, extrapolated = false;
    std::int32_t fourierPoints = 0;

    // Outputs start out marked, so that a refused call can be told from one that wrote results.
    // The two routes need different preparation: differencingRoute works from `data` directly,
    // while residualRoute needs fitPolynomial first to fill `trend`, `residue` and `polyparas`.
    Workspace(const std::vector<double>& y, int frequency)
    {
        load(y, frequency, dataBox, data);
        trend.fill(UNTOUCHED);
        residue.fill(UNTOUCHED);
        cycle.fill(UNTOUCHED);
        season.fill(UNTOUCHED);
    }

    // A polynomial trend of the given degree by ordinary least squares,
    // leaving the residuals in `residue`.
    void fitPolynomial(int degree)
    {
        LONGVECTOR weights;
        // Equal weights turn the weighted fit into ordinary least squares.
        UNIFORMWGTS(weights, dataBox);
        polyparas.POLYDEGREE = degree;
        bool haveTrend = false, haveResiduals = false;
        // A failed ASSERT leaves this helper only; the calling test goes on. The fit also fills
        // `trend` with the polynomial, which the residual route later replaces by the trend-cycle.
        ASSERT_TRUE(MAKEPOLYTREND(polyparas, dataBox, trendBox, residueBox, data, trend, residue, weights, haveTrend,
                                  haveResiduals));
    }

    bool differencingRoute(const FILTERRECORD& f)
    {
        return ALTLOWPASSFREQUENCY(f, dataBox, trendBox, residueBox, cycleBox, data, trend, residue, cycle, alpha, beta,
                                   trendCycle, trendResiduals);
    }
    bool residualRoute(const FILTERRECORD& f)
    {
        // `fourierPoints` and `extrapolated` are passed as state that the call updates: afterwards
        // the first holds the number of residuals filtered, synthetic ones included, and the
        // second is false again once the segment has been dropped.
        return LOWPASSFREQUENCY(f, polyparas, dataBox, trendBox, residueBox, cycleBox, trend, residue, cycle, alpha,
                                beta, fourierPoints, extrapolated, true, trendCycle, businessCycle);
    }
};

// Looks for the largest gap and reports once, with its position, instead of failing at up to 2500
// separate points. The number of points compared is that of `expected`; cells of `got` beyond it
// are not looked at.
void expectClose(const LONGVECTOR& got, const std::vector<double>& expected, double tolerance, const char* what)
{
    double worst = 0;
    int where = 0;
    for (std::size_t t = 0; t < expected.size(); ++t) {
        const double gap = std::abs(got[static_cast<long>(t)] - expected[t]);
        // The strict comparison keeps the first position when several gaps are equally large.
        if (gap > worst) {
            worst = gap;
            where = static_cast<int>(t);
        }
    }
    EXPECT_LE(worst, tolerance) << what << ": largest difference at t = " << where;
}

}  // namespace

// ---- cut-off indices and the twofold differencing route's refusals --------------

TEST(CutoffIndex, RoundsHalvesToEvenAndHoldsAtTheHighestFrequency)
{
    struct IndexCase {
        double degrees;
        int T;
        int index;
    };
    // The index is degrees * T / 360, rounded with halves going to the even neighbour and then
    // held between 0 and T div 2. For T = 97, 180 degrees gives 48.5 and rounds down to 48 by
    // itself; for T = 99 it gives 49.5, rounds to 50 and has to be held at 49. Negative angles and
    // an empty sample give 0, and 200 degrees at T = 99 gives 55, again held at 49.
    const IndexCase CASES[] = {
        {180, 100, 50},    {180, 97, 48}, {180, 99, 49},  // 49.5 would round to 50, beyond the highest frequency 49
        {180, 2499, 1249},                                // 1249.5 would round to 1250
        {180, 2501, 1250}, {1.8, 100, 0},                 // 0.5 rounds to 0
        {3.6, 100, 1},     {5.4, 100, 2},                 // 1.5 rounds to 2
        {9, 100, 2},                                      // 2.5 rounds to 2
        {30, 2501, 208},   {0, 100, 0},   {-5, 100, 0},  {200, 99, 49}, {30, 0, 0},
    };
    for (const IndexCase& c : CASES)
        EXPECT_EQ(CUTOFFINDEX(c.degrees, c.T), c.index) << c.degrees << " degrees, T = " << c.T;
}

// Re-inflation divides by 2 - 2 cos(omega), which is 0 at index 0. An ideal filter whose band
// would begin at index 0 must therefore be refused, while the Butterworth and Hodrick-Prescott
// cycles have no weight there and pass with any cut-off.
TEST(DifferencingRoute, RefusesWhatWouldDivideByZero)
{
    struct RouteCase {
        const char* what;
        FILTERRECORD filter;
        int T;
        bool possible;
    };
    FILTERRECORD deseasoning;
    deseasoning.FILTERFAMILY = IDEALDESEASONING;
    FILTERRECORD unchosen;
    unchosen.FILTERFAMILY = NOTSPECIFIED;
    // The cases sit on both sides of the rounding: with T = 100, 1.7 degrees is 0.47 and gives
    // index 0, while 2 degrees is 0.56 and gives index 1. With three points, 120 degrees is
    // exactly index 1, the smallest sample that works.
    const RouteCase CASES[] = {
        {"lowpass cut-off rounding to index 0", idealLowpass(1.8), 100, false},
        {"lowpass cut-off rounding to index 1", idealLowpass(3.6), 100, true},
        {"bandpass lower cut-off rounding to index 0", idealBandpass(1.7, 90), 100, false},
        {"bandpass lower cut-off rounding to index 1", idealBandpass(2, 90), 100, true},
        {"Butterworth removes index 0 itself", butterworth(4, 1), 100, true},
        {"Hodrick-Prescott removes index 0 itself", hodrickPrescott(1600), 100, true},
        {"no differencing-route family", deseasoning, 100, false},
        {"no family chosen", unchosen, 100, false},
        {"two points have no centred difference", butterworth(4, 30), 2, false},
        {"three points", idealLowpass(120), 3, true},
        {"beyond a series", hodrickPrescott(1600), MAXARRAY + 2, false},
    };
    for (const RouteCase& c : CASES) EXPECT_EQ(DIFFERENCINGROUTEPOSSIBLE(c.filter, c.T), c.possible) << c.what;

    // A refused filter changes nothing.
    Workspace w(trendedSeries(100, ANNUAL), ANNUAL);
    // A full copy, so that the comparison also covers the marked cells beyond the 100
    // observations.
    const LONGVECTOR data = w.data;
    EXPECT_FALSE(w.differencingRoute(idealLowpass(1.8)));
    EXPECT_EQ(w.data.cells, data.cells);
    EXPECT_EQ(w.cycle[0], UNTOUCHED);
    EXPECT_EQ(w.trend[0], UNTOUCHED);
    EXPECT_EQ(w.residue[0], UNTOUCHED);
    EXPECT_FALSE(w.trendCycle);
    EXPECT_FALSE(w.trendResiduals);
}

// ---- route A: twofold differencing and re-inflation ----------------------------

namespace {

// One filter applied to one generated series. The residual route's table uses the same type.
struct DifferencingCase {
    const char* what;
    int T;
    int frequency;
    FILTERRECORD filter;
};

// Parity of T and of T div 2 decides how 180 degrees rounds, so the lengths are chosen for it: 97
// has the even half 48, while 99 and 2499 have the odd halves 49 and 1249. A new case near 180
// degrees should keep this spread.
const DifferencingCase DIFFERENCINGCASES[] = {
    {"ideal lowpass 30, even T, monthly", 96, MONTHLY, idealLowpass(30)},
    {"ideal lowpass 30, odd T with even half, quarterly", 97, QUARTERLY, idealLowpass(30)},
    {"ideal lowpass 45, odd T with odd half, annual", 99, ANNUAL, idealLowpass(45)},
    {"ideal lowpass 180, odd T with odd half", 99, OTHER, idealLowpass(180)},
    {"ideal lowpass 20, near capacity, odd half", 2499, MONTHLY, idealLowpass(20)},
    {"ideal bandpass 20 to 60, quarterly", 150, QUARTERLY, idealBandpass(20, 60)},
    {"ideal bandpass 10 to 180, odd T with odd half", 99, ANNUAL, idealBandpass(10, 180)},
    {"Butterworth order 4 at 30, monthly", 120, MONTHLY, butterworth(4, 30)},
    {"Butterworth order 2 at 60, odd half", 99, ANNUAL, butterworth(2, 60)},
    {"Hodrick-Prescott 1600, quarterly, odd T", 97, QUARTERLY, hodrickPrescott(1600)},
    {"Hodrick-Prescott 14400, near capacity", 2498, MONTHLY, hodrickPrescott(14400)},
};

}  // namespace

TEST(DifferencingRoute, AgreesWithDirectReinflation)
{
    for (const DifferencingCase& c : DIFFERENCINGCASES) {
        SCOPED_TRACE(c.what);
        const std::vector<double> y = trendedSeries(c.T, c.frequency);
        Workspace w(y, c.frequency);
        ASSERT_TRUE(w.differencingRoute(c.filter));
        // The reference works from the original series y, not from the workspace, so nothing the
        // route wrote can leak into the expected values.
        const std::vector<double> cycle = freqref::differencedCycle(y, c.frequency, referenceOf(c.filter));
        const double scale = largestMagnitude(y);
        const double tolerance = 1e-9 * scale;

        // A bandpass result is a cycle on its own and goes to `cycle`. Trend, residue and their
        // flags must stay as they were, because data less a band is not a trend. The other
        // families split the data into `trend` and `residue`.
        if (c.filter.FILTERFAMILY == IDEALBANDPASS) {
            expectClose(w.cycle, cycle, tolerance, "bandpass cycle");
            EXPECT_EQ(w.cycleBox.NOPUNCT, c.T);
            // Although the cycle was computed from twofold differences, its box must describe it
            // as a series in levels.
            EXPECT_EQ(w.cycleBox.DIFFORDER, 0);
            EXPECT_EQ(w.trend[0], UNTOUCHED);
            EXPECT_EQ(w.residue[0], UNTOUCHED);
            EXPECT_FALSE(w.trendCycle);
            continue;
        }
        std::vector<double> trend(cycle.size());
        // The expected trend is what the cycle leaves of the data. Checking it separately from the
        // sum below catches an error that has moved from one part to the other and cancels in the
        // sum.
        for (std::size_t t = 0; t < cycle.size(); ++t) trend[t] = y[t] - cycle[t];
        expectClose(w.trend, trend, tolerance, "trend");
        expectClose(w.residue, cycle, tolerance, "cycle");
        // trend plus cycle is the data
        for (int t = 0; t < c.T; ++t)
            ASSERT_NEAR(w.trend[t] + w.residue[t], y[static_cast<std::size_t>(t)], 1e-12 * scale);
        // The cell just after the sample must still be marked, which shows that the route stopped
        // at T.
        EXPECT_EQ(w.trend[c.T], UNTOUCHED);
        EXPECT_EQ(w.residue[c.T], UNTOUCHED);
        EXPECT_EQ(w.trendBox.NOPUNCT, c.T);
        EXPECT_EQ(w.residueBox.NOPUNCT, c.T);
        EXPECT_EQ(w.residueBox.DATAFREQUENCY, c.frequency);
        // Exact equality is right here, as the box must hold one of the very values in the vector.
        // The pointer arithmetic relies on the cells lying next to each other.
        EXPECT_EQ(w.trendBox.YMAX, *std::max_element(&w.trend[0], &w.trend[0] + c.T));
        EXPECT_TRUE(w.trendCycle);
        EXPECT_TRUE(w.trendResiduals);
    }
}

TEST(DifferencingRoute, IdealLowpassAt180KeepsOnlyTheNyquistFrequency)
{
    // On an even sample the band is the single index T/2, whose cosine
    // coefficient is (1/T) sum (-1)^s d_s and whose divisor is 4: the cycle is
    // c (-1)^t with c = (1/(4T)) sum (-1)^s d_s.
    for (int T : {96, 100}) {
        SCOPED_TRACE(T);
        const std::vector<double> y = trendedSeries(T, MONTHLY);
        Workspace w(y, MONTHLY);
        ASSERT_TRUE(w.differencingRoute(idealLowpass(180)));
        // A centred twofold difference exists at only T - 2 points, but the sum below runs over T
        // values, so the reference has to supply the two ends as well.
        const std::vector<Real> d = freqref::filledDifferences(y, MONTHLY);
        Real sum = 0;
        for (int s = 0; s < T; ++s) sum += (s % 2 == 0 ? 1 : -1) * d[static_cast<std::size_t>(s)];
        const Real c = sum / (4 * T);
        for (int t = 0; t < T; ++t) {
            const Real cycle = (t % 2 == 0 ? 1 : -1) * c;
            EXPECT_NEAR(w.residue[t], static_cast<double>(cycle), 1e-12);
            EXPECT_NEAR(w.trend[t], static_cast<double>(y[static_cast<std::size_t>(t)] - cycle), 1e-12);
        }
    }
}

// The second differences of a straight line are 0, so no frequency has anything to re-inflate: the
// cycle must vanish and the trend must give back the line, whatever the gain. The end values
// filled in after differencing must be 0 too, or the cycle would show them.
TEST(DifferencingRoute, StraightLinePassesUnchanged)
{
    const FILTERRECORD FILTERS[] = {idealLowpass(30), idealLowpass(180), butterworth(6, 20), hodrickPrescott(1600),
                                    idealBandpass(15, 90)};
    for (int T : {100, 99, 2501}) {
        std::vector<double> line;
        for (int t = 0; t < T; ++t) line.push_back(3 + 0.7 * t);
        for (const FILTERRECORD& f : FILTERS) {
            SCOPED_TRACE(::testing::Message() << "T = " << T << ", family " << f.FILTERFAMILY);
            Workspace w(line, QUARTERLY);
            ASSERT_TRUE(w.differencingRoute(f));
            for (int t = 0; t < T; ++t) {
                // UNTOUCHED would fail this check, so it also shows that `cycle` is written for
                // every family in the list. The trend is compared only where the route produces
                // one.
                ASSERT_NEAR(w.cycle[t], 0, 1e-9);
                if (f.FILTERFAMILY != IDEALBANDPASS) {
                    ASSERT_NEAR(w.trend[t], line[static_cast<std::size_t>(t)], 1e-9);
                }
            }
        }
    }
}

// ---- route B: the residuals of a polynomial trend ------------------------------

namespace {

// No division by 2 - 2 cos(omega) takes place on this route, so index 0 needs no special care. The
// lengths again cover the parities of T and T div 2, and two cases lie near capacity.
const DifferencingCase RESIDUALCASES[] = {
    {"ideal lowpass 30, even T", 96, MONTHLY, idealLowpass(30)},
    {"ideal lowpass 45, odd T with even half", 97, QUARTERLY, idealLowpass(45)},
    {"ideal lowpass 180, odd T with odd half", 99, ANNUAL, idealLowpass(180)},
    {"ideal bandpass 20 to 70, odd half", 99, ANNUAL, idealBandpass(20, 70)},
    {"Butterworth order 3 at 40", 98, MONTHLY, butterworth(3, 40)},
    {"Butterworth order 8 at 25, odd half", 99, QUARTERLY, butterworth(8, 25)},
    {"Hodrick-Prescott 1600, odd T", 97, QUARTERLY, hodrickPrescott(1600)},
    {"ideal lowpass 25, near capacity, odd half", 2499, MONTHLY, idealLowpass(25)},
    {"Hodrick-Prescott 14400, near capacity", 2501, MONTHLY, hodrickPrescott(14400)},
};

}  // namespace

TEST(ResidualRoute, AgreesWithDirectFiltering)
{
    for (const DifferencingCase& c : RESIDUALCASES) {
        SCOPED_TRACE(c.what);
        const std::vector<double> y = trendedSeries(c.T, c.frequency);
        Workspace w(y, c.frequency);
        w.fitPolynomial(3);
        // Taken before the route runs: both the reference and the check of the trend-cycle need
        // the residuals as the fit left them.
        const std::vector<double> r = valuesOf(w.residue, c.T);
        ASSERT_TRUE(w.residualRoute(c.filter));
        EXPECT_EQ(w.fourierPoints, c.T);

        const double scale = largestMagnitude(r);
        expectClose(w.cycle, expectedResidualCycle(r, c.filter, c.T), 1e-10 * scale, "cycle");
        EXPECT_EQ(w.cycleBox.NOPUNCT, c.T);
        // The trend-cycle is the polynomial (the data less the residuals) plus the cycle.
        for (int t = 0; t < c.T; ++t) {
            // With polynomial p = y - r, the trend-cycle must be p + cycle. The polynomial is
            // rebuilt from the data because the route has overwritten it in `trend`.
            ASSERT_NEAR(w.trend[t], y[static_cast<std::size_t>(t)] - r[static_cast<std::size_t>(t)] + w.cycle[t],
                        1e-9 * largestMagnitude(y));
        }
        EXPECT_EQ(w.trendBox.YMAX, *std::max_element(&w.trend[0], &w.trend[0] + c.T));
        EXPECT_TRUE(w.trendCycle);
        EXPECT_TRUE(w.businessCycle);

        // The residuals left by the cycle: trend-cycle plus them is the data.
        LONGVECTOR fourierResiduals;
        RBOX fourierResBox;
        bool haveFourierResiduals = false;
        // These residuals are r - cycle, so adding them to the trend-cycle (y - r) + cycle must
        // cancel both terms and leave y.
        CALCULATEFOURIERRESIDUALS(w.dataBox, fourierResBox, w.residue, w.cycle, fourierResiduals, haveFourierResiduals);
        EXPECT_TRUE(haveFourierResiduals);
        EXPECT_EQ(fourierResBox.NOPUNCT, c.T);
        for (int t = 0; t < c.T; ++t) {
            ASSERT_NEAR(w.trend[t] + fourierResiduals[t], y[static_cast<std::size_t>(t)], 1e-9 * largestMagnitude(y));
        }
        EXPECT_EQ(fourierResBox.YMAX, *std::max_element(&fourierResiduals[0], &fourierResiduals[0] + c.T));
    }
}

// For T = 99 the indices 0 to 49 carry one mean and 49 cosine and sine pairs, 99 coefficients in
// all, exactly as many as there are values. That is why keeping each index once gives the
// residuals back.
TEST(ResidualRoute, LowpassAt180OnAnOddHalfReproducesTheResiduals)
{
    // 180 degrees holds at T div 2: every frequency is kept once, so the cycle
    // is the residuals themselves. Taking index T div 2 + 1 as well would count
    // the highest frequency twice.
    for (int T : {99, 2499}) {
        SCOPED_TRACE(T);
        Workspace w(trendedSeries(T, MONTHLY), MONTHLY);
        w.fitPolynomial(2);
        const LONGVECTOR residuals = w.residue;
        ASSERT_TRUE(w.residualRoute(idealLowpass(180)));
        for (int t = 0; t < T; ++t) ASSERT_NEAR(w.cycle[t], residuals[t], 1e-9) << "t = " << t;
    }
}

TEST(ResidualRoute, ButterworthAndHodrickPrescottCyclesHaveMeanZero)
{
    // With lambda = 0 the Hodrick-Prescott gain 1 / (1 + lambda (2 - 2 cos(omega))^2) is 1 at
    // every frequency. Nothing but the treatment of index 0 can then remove the mean, which makes
    // this the sharpest of the four filters.
    for (const FILTERRECORD& f : {butterworth(4, 30), butterworth(1, 90), hodrickPrescott(1600), hodrickPrescott(0)}) {
        for (int T : {96, 97, 99}) {
            SCOPED_TRACE(::testing::Message() << "T = " << T << ", family " << f.FILTERFAMILY);
            Workspace w(trendedSeries(T, QUARTERLY), QUARTERLY);
            w.fitPolynomial(1);
            // Least squares residuals of a trend with a constant term already sum to 0, so without
            // this shift the check would pass even if the filter kept index 0.
            for (int t = 0; t < T; ++t) w.residue[t] += 5;  // residuals with a clear mean
            ASSERT_TRUE(w.residualRoute(f));
            double sum = 0;
            for (int t = 0; t < T; ++t) sum += w.cycle[t];
            EXPECT_NEAR(sum / T, 0, 1e-12);
        }
    }
}

// The segment added to the residuals makes the sample longer for the Fourier sums: 97 + 19 = 116
// points. The route must filter all 116, then shorten the residuals, the cycle and their boxes to
// the 97 observations.
TEST(ResidualRoute, SyntheticSegmentTakesPartAndIsThenDropped)
{
    const int T = 97;
    const std::vector<double> y = trendedSeries(T, QUARTERLY);
    Workspace w(y, QUARTERLY);
    w.fitPolynomial(2);
    ASSERT_TRUE(ADDEXTENSIONS(10, w.residueBox, w.residue));
    // ADDEXTENSIONS is not handed this flag, so the caller sets it after a successful extension,
    // before the route runs.
    w.extrapolated = true;
    const int extended = T + 19;
    // Read after the extension, so r holds the synthetic values too. Its first 97 values are the
    // residuals over the data.
    const std::vector<double> r = valuesOf(w.residue, extended);
    const FILTERRECORD f = idealLowpass(40);
    ASSERT_TRUE(w.residualRoute(f));

    // The count stays at the extended length even though the boxes shrink, because the
    // coefficients in `alpha` and `beta` belong to angles 2 pi j / 116. Later use of them needs
    // this number, not T.
    EXPECT_EQ(w.fourierPoints, extended);
    EXPECT_FALSE(w.extrapolated);
    EXPECT_EQ(w.residueBox.NOPUNCT, T);
    EXPECT_EQ(w.residueBox.EXTRA, 0);
    EXPECT_EQ(w.cycleBox.NOPUNCT, T);
    EXPECT_EQ(w.cycleBox.EXTRA, 0);
    EXPECT_EQ(w.dataBox.XMAX, T - 1);
    // The maximum must be taken again over the data alone, since the synthetic values may have set
    // it before.
    EXPECT_EQ(w.residueBox.YMAX, *std::max_element(r.begin(), r.begin() + T));
    // The cycle is that of the extended residuals, over the data.
    expectClose(w.cycle, expectedResidualCycle(r, f, T), 1e-10 * largestMagnitude(r), "cycle");
    for (int t = 0; t < T; ++t) {
        // The tolerance uses a fixed 100 as scale: at T = 97 the series stays below about 90.
        ASSERT_NEAR(w.trend[t], y[static_cast<std::size_t>(t)] - r[static_cast<std::size_t>(t)] + w.cycle[t],
                    1e-9 * 100);
    }
    EXPECT_EQ(w.trend[T], UNTOUCHED);
}

TEST(ResidualRoute, RefusesWhatItCannotFilter)
{
    Workspace w(trendedSeries(50, ANNUAL), ANNUAL);
    w.fitPolynomial(1);
    FILTERRECORD deseasoning;
    deseasoning.FILTERFAMILY = IDEALDESEASONING;
    EXPECT_FALSE(w.residualRoute(deseasoning));
    EXPECT_EQ(w.cycle[0], UNTOUCHED);
    // An empty residual box leaves nothing to transform, so even a valid filter must be refused.
    // The earlier refusal is caused by the family alone.
    w.residueBox.NOPUNCT = 0;
    EXPECT_FALSE(w.residualRoute(idealLowpass(30)));
    EXPECT_EQ(w.cycle[0], UNTOUCHED);
    EXPECT_FALSE(w.businessCycle);
}

// ---- the deseasonalising bandstop ---------------------------------------------------

namespace {

// The entries count extra Fourier frequencies beside each seasonal one, first below, then above.
// Monthly data have seasonal frequencies at 30, 60, ..., 180 degrees; the first five have two
// sides and 180 only the lower, which makes 11 entries. Quarterly data have 90 and 180 degrees,
// hence 3.
struct BandstopCase {
    const char* what;
    int T;
    int frequency;
    std::vector<int> counts;  // entries 1 .. 11 (quarterly 1 .. 3)
};

// Shifts by one, since the routines count entries from 1: counts[0] goes to entry 1. Entries
// beyond those given, and entry 0, keep their default.
SHORTINTVEC countsOf(const std::vector<int>& counts)
{
    SHORTINTVEC v;
    for (std::size_t i = 0; i < counts.size(); ++i) v[static_cast<long>(i + 1)] = counts[i];
    return v;
}

}  // namespace

TEST(Bandstop, AgreesWithDirectSeasonalSums)
{
    const BandstopCase CASES[] = {
        {"monthly, seasonal frequencies only, even T", 96, MONTHLY, std::vector<int>(11, 0)},
        {"monthly, two below and one above 30 degrees, odd T", 97, MONTHLY, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"monthly, three each side, odd T with odd half", 99, MONTHLY, std::vector<int>(11, 3)},
        {"monthly, three each side, near capacity", 2499, MONTHLY, std::vector<int>(11, 3)},
        {"quarterly, 1, 2, 1", 98, QUARTERLY, {1, 2, 1}},
        {"quarterly, three each, near capacity, odd half", 2498, QUARTERLY, {3, 3, 3}},
    };
    for (const BandstopCase& c : CASES) {
        SCOPED_TRACE(c.what);
        const std::vector<double> y = trendedSeries(c.T, c.frequency);
        Workspace w(y, c.frequency);
        w.fitPolynomial(3);
        const std::vector<double> r = valuesOf(w.residue, c.T);
        const SHORTINTVEC adjacent = countsOf(c.counts);
        const std::vector<Real> frequencies = freqref::bandstopFrequencies(c.frequency, c.counts, c.T);
        // The total is the number of seasonal frequencies plus the sum of the counts: 6 + 33 = 39
        // for monthly data with three each side, and 2 + 4 = 6 for quarterly 1, 2, 1. It is
        // checked first so that a wrong count is not mistaken for a wrong sum.
        ASSERT_EQ(SUPPLEMENTARYPOINTCOUNT(adjacent, c.frequency), static_cast<std::int64_t>(frequencies.size()));

        // The seasonal component is estimated from the residuals but subtracted from the data, and
        // `trend` receives the adjusted data in place of the polynomial that the fit had put
        // there.
        ASSERT_TRUE(
            EXTRACTSEASONS(w.residue, w.data, w.season, adjacent, w.seasonBox, w.dataBox, w.residueBox, w.trend));
        expectClose(w.season, freqref::seasonalComponent(r, c.frequency, c.counts), 1e-10 * largestMagnitude(r),
                    "seasonal component");
        EXPECT_EQ(w.seasonBox.NOPUNCT, c.T);
        EXPECT_EQ(w.seasonBox.YMAX, *std::max_element(&w.season[0], &w.season[0] + c.T));
        // the seasonal component plus the adjusted data is the data
        for (int t = 0; t < c.T; ++t)
            ASSERT_NEAR(w.trend[t] + w.season[t], y[static_cast<std::size_t>(t)], 1e-12 * 2000);
        EXPECT_EQ(w.trend[c.T], UNTOUCHED);
        EXPECT_EQ(w.season[c.T], UNTOUCHED);
    }
}

TEST(Bandstop, RemovesAPurelySeasonalPatternWhole)
{
    // Residuals made only of the seasonal frequencies, on whole years: the
    // seasonal component is the residuals, the adjusted data the rest.
    const int T = 120;
    std::vector<double> data, residuals;
    for (int t = 0; t < T; ++t) {
        const double r = 3 * std::cos(std::numbers::pi * t / 6) - 2 * std::sin(std::numbers::pi * t / 2 + 0.3) +
                         0.5 * std::cos(5 * std::numbers::pi * t / 6 - 1) + (t % 2 == 0 ? 0.7 : -0.7);
        residuals.push_back(r);
        data.push_back(10 + 0.1 * t + r);
    }
    Workspace w(data, MONTHLY);
    RBOX residueBox;
    // The residuals are loaded directly instead of coming from a fit, because a fitted polynomial
    // would take up a little of the seasonal pattern.
    load(residuals, MONTHLY, residueBox, w.residue);
    SHORTINTVEC none;
    ASSERT_TRUE(EXTRACTSEASONS(w.residue, w.data, w.season, none, w.seasonBox, w.dataBox, residueBox, w.trend));
    for (int t = 0; t < T; ++t) {
        EXPECT_NEAR(w.season[t], residuals[static_cast<std::size_t>(t)], 1e-12);
        EXPECT_NEAR(w.trend[t], 10 + 0.1 * t, 1e-12);
    }
}

TEST(Bandstop, PreconditionsAndRefusals)
{
    struct PossibleCase {
        const char* what;
        int frequency;
        std::vector<int> counts;
        int residuePoints;
        int dataPoints;
        bool possible;
    };
    // The limit is 200 frequencies including the six seasonal ones, so 194 extra is the most that
    // monthly data can have. One more, placed in a different entry, shows that the total is
    // limited and not a single count.
    std::vector<int> fullMonthly(11, 0);
    fullMonthly[0] = 194;  // 6 + 194 = 200
    std::vector<int> overMonthly = fullMonthly;
    overMonthly[4] = 1;  // 201
    // In the quarterly case entries 4 and 5 hold 500 each and would break the limit if they were
    // counted; just the first three are, giving 2 + 3 = 5. Residuals may be longer than the data,
    // as after an extension (119 against 100), but not shorter, since a seasonal value is needed
    // for each observation.
    const PossibleCase CASES[] = {
        {"monthly", MONTHLY, std::vector<int>(11, 3), 100, 100, true},
        {"monthly, 200 frequencies", MONTHLY, fullMonthly, 100, 100, true},
        {"monthly, 201 frequencies", MONTHLY, overMonthly, 100, 100, false},
        {"monthly, a negative count", MONTHLY, {0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 100, false},
        {"quarterly ignores the monthly entries", QUARTERLY, {1, 1, 1, 500, 500, 0, 0, 0, 0, 0, 0}, 100, 100, true},
        {"annual has no seasonal frequencies", ANNUAL, std::vector<int>(11, 0), 100, 100, false},
        {"undated has none either", OTHER, std::vector<int>(11, 0), 100, 100, false},
        {"extended residuals cover the data", MONTHLY, std::vector<int>(11, 0), 119, 100, true},
        {"residuals shorter than the data", MONTHLY, std::vector<int>(11, 0), 99, 100, false},
    };
    for (const PossibleCase& c : CASES) {
        SCOPED_TRACE(c.what);
        const SHORTINTVEC adjacent = countsOf(c.counts);
        EXPECT_EQ(BANDSTOPPOSSIBLE(c.frequency, adjacent, c.residuePoints, c.dataPoints), c.possible);
    }

    // Annual data: refused, nothing changed.
    Workspace w(trendedSeries(60, ANNUAL), ANNUAL);
    w.fitPolynomial(1);
    // The fit has already written the polynomial into `trend`, so a copy is compared here, not the
    // mark.
    const LONGVECTOR trend = w.trend;
    SHORTINTVEC none;
    EXPECT_FALSE(EXTRACTSEASONS(w.residue, w.data, w.season, none, w.seasonBox, w.dataBox, w.residueBox, w.trend));
    EXPECT_EQ(w.season[0], UNTOUCHED);
    EXPECT_EQ(w.trend.cells, trend.cells);
    EXPECT_EQ(w.seasonBox.NOPUNCT, 0);
}

// ---- turning points -----------------------------------------------------------------

namespace {

// The left edge is deliberately not 0. A turning point returned as 301 for a frame starting at 100
// is thus a distance within the frame, not a position on the screen.
IBOX frameOf(int width)
{
    IBOX box;
    box.X1 = 100;
    box.X2 = 100 + width;
    box.BOXWDT = width;
    return box;
}

// Element 0 holds the number of turning points and the pixels follow from element 1 on.
std::vector<int> found(const IVECTOR& turnpoint)
{
    std::vector<int> v;
    for (int i = 1; i <= turnpoint[0]; ++i) v.push_back(turnpoint[i]);
    return v;
}

}  // namespace

TEST(TurningPoints, OneCosineOnAFrameOf601Pixels)
{
    RBOX residueBox;
    residueBox.NOPUNCT = 100;
    FOURIERVEC alpha, beta;
    // A single cosine over the 100 points, cos(2 pi t / 100). Its trough lies at t = 50.
    alpha[1] = 1;
    RBOX seasonBox;
    LONGVECTOR derivative;
    derivative.fill(UNTOUCHED);
    IVECTOR turnpoint;
    ASSERT_TRUE(GETTURNINGPOINTS(idealLowpass(30), residueBox, seasonBox, frameOf(601), alpha, beta, 100, derivative,
                                 turnpoint));
    EXPECT_EQ(turnpoint[0], 1);
    // The derivative is negative at pixel 300 and positive at 301, as the zero lies at 300.5, so
    // the point reported is the first pixel after the change of sign. The zero at the left edge,
    // where the cosine has its peak, is not counted.
    EXPECT_EQ(turnpoint[1], 301);  // the trough in the middle
    EXPECT_EQ(seasonBox.NOPUNCT, 601);
    // Pixel p stands for t = 100 p / 601, but the derivative is taken with respect to t, hence the
    // factor 2 pi / 100 and not 2 pi / 601.
    for (int p = 0; p < 601; ++p)
        ASSERT_NEAR(derivative[p], -(2 * std::numbers::pi / 100) * std::sin(2 * std::numbers::pi * p / 601), 1e-14);
    EXPECT_EQ(derivative[601], UNTOUCHED);
    EXPECT_DOUBLE_EQ(seasonBox.YUB, 1.2 * seasonBox.YMAX);
    EXPECT_DOUBLE_EQ(seasonBox.YLB, 1.2 * seasonBox.YMIN);
    EXPECT_DOUBLE_EQ(seasonBox.YRANGE, seasonBox.YUB - seasonBox.YLB);
    // The true maximum lies at pixel 450.75, between two pixels, so the largest sampled value
    // falls short by about 2e-7. A tolerance near machine precision would fail.
    EXPECT_NEAR(seasonBox.YMAX, 2 * std::numbers::pi / 100, 1e-6);
}

TEST(TurningPoints, AtMostFifty)
{
    RBOX residueBox;
    residueBox.NOPUNCT = 100;
    FOURIERVEC alpha, beta;
    // The derivative has zeros at p = 601 k / 80, and k = 1 to 79 lie inside the frame, well above
    // the limit of 50.
    alpha[40] = 1;  // 79 sign changes across the frame
    RBOX seasonBox;
    LONGVECTOR derivative;
    IVECTOR turnpoint;
    turnpoint.fill(-1);
    ASSERT_TRUE(GETTURNINGPOINTS(idealLowpass(180), residueBox, seasonBox, frameOf(601), alpha, beta, 100, derivative,
                                 turnpoint));
    // Indices 0 to 50 cover every Fourier frequency of 100 points; all but index 40 stay at 0.
    std::vector<reference::Coefficient> k(51);
    k[40].a = 1;
    const std::vector<int> expected = freqref::derivativeSignChanges(k, 100, 100, 601, 50);
    ASSERT_EQ(expected.size(), 50u);
    EXPECT_EQ(turnpoint[0], 50);
    EXPECT_EQ(found(turnpoint), expected);
    // The cell before the count keeps its fill value, which shows that nothing was written below
    // element 0.
    EXPECT_EQ(turnpoint[-1], -1);
}

TEST(TurningPoints, AgreeWithTheDirectDerivativeOfTheLowpassCycle)
{
    struct TurnCase {
        const char* what;
        int T;
        double cut;
        int width;
        int extension;  // TADD of tapered extensions added before filtering, 0 for none
    };
    const TurnCase CASES[] = {
        {"even T", 96, 40, 510, 0},
        {"odd T with even half", 97, 30, 601, 0},
        {"odd T with odd half", 99, 60, 453, 0},
        {"near capacity", 2499, 15, 510, 0},
        {"with a tapered segment", 97, 40, 510, 12},
    };
    for (const TurnCase& c : CASES) {
        SCOPED_TRACE(c.what);
        Workspace w(trendedSeries(c.T, MONTHLY), MONTHLY);
        w.fitPolynomial(3);
        if (c.extension > 0) {
            ASSERT_TRUE(ADDEXTENSIONS(c.extension, w.residueBox, w.residue));
            w.extrapolated = true;
        }
        // Must be read before the route runs, since the route sets NOPUNCT back to the data
        // length. The same holds for the residuals copied next.
        const int filtered = w.residueBox.NOPUNCT;
        const std::vector<double> r = valuesOf(w.residue, filtered);
        const FILTERRECORD f = idealLowpass(c.cut);
        ASSERT_TRUE(w.residualRoute(f));

        IVECTOR turnpoint;
        LONGVECTOR derivative;
        RBOX seasonBox;
        // The coefficients and `fourierPoints` come from the same residualRoute call and must be
        // used together. With the tapered segment, the angles follow the extended length while the
        // frame still spans only the T observations in `residueBox`.
        ASSERT_TRUE(GETTURNINGPOINTS(f, w.residueBox, seasonBox, frameOf(c.width), w.alpha, w.beta, w.fourierPoints,
                                     derivative, turnpoint));
        const std::vector<int> expected = freqref::turningPoints(r, c.cut, c.width, c.T);
        // Two empty lists would agree as well, so the case must really contain turning points.
        EXPECT_GT(expected.size(), 2u);
        EXPECT_EQ(found(turnpoint), expected);
        EXPECT_EQ(seasonBox.NOPUNCT, c.width);
    }
}

TEST(TurningPoints, RefusesFramesAndLengthsOutsideTheSeries)
{
    RBOX residueBox;
    residueBox.NOPUNCT = 100;
    FOURIERVEC alpha, beta;
    alpha[1] = 1;
    struct RefusedCase {
        int width;
        int fourierPoints;
    };
    // A frame needs at least one pixel and must fit in the derivative vector. The Fourier length
    // may not be below the 100 residuals (99 is refused) nor beyond what a series can hold.
    for (const RefusedCase& c :
         {RefusedCase{0, 100}, RefusedCase{MAXARRAY + 2, 100}, RefusedCase{601, 99}, RefusedCase{601, MAXARRAY + 2}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " pixels, " << c.fourierPoints << " points");
        RBOX seasonBox;
        LONGVECTOR derivative;
        derivative.fill(UNTOUCHED);
        IVECTOR turnpoint;
        turnpoint.fill(-1);
        EXPECT_FALSE(GETTURNINGPOINTS(idealLowpass(30), residueBox, seasonBox, frameOf(c.width), alpha, beta,
                                      c.fourierPoints, derivative, turnpoint));
        // The count itself must stay as filled: a refusal leaves the old contents and does not
        // report 0 turning points, so callers must look at the return value first.
        EXPECT_EQ(turnpoint[0], -1);
        EXPECT_EQ(derivative[0], UNTOUCHED);
        EXPECT_EQ(seasonBox.NOPUNCT, 0);
    }
}
