// The program's polynomial, weight, transform and statistics routines are
// wrappers over the engine: on random series each gives exactly what the
// engine gives, copied into the session's records; and a series the engine
// refuses leaves the records as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/polynomial.h"
#include "engine/statistics.h"
#include "engine/transforms.h"
#include "numerics/databox.h"
#include "numerics/dataseg.h"
#include "numerics/polynome.h"
#include "numerics/weights.h"
#include "tests/support/same_record.h"

namespace {

using Vector = std::vector<double>;

const double NaN = std::numeric_limits<double>::quiet_NaN();

// A random walk with normal steps from level 1000, together with its record. The same seed gives
// the same series, and a copy can be transformed while the original stays for comparison.
struct Series {
    RBOX box;
    LONGVECTOR x;
    Series(int n, unsigned seed, int frequency = QUARTERLY)
    {
        std::mt19937_64 generator(seed);
        std::normal_distribution<double> step;
        double level = 1000;  // far enough from 0 for logarithms
        for (int t = 0; t < n; ++t) x[t] = level += step(generator);
        // The count has to be set before MAKEDATABOX, which needs it to know how much of x to
        // read.
        box.NOPUNCT = n;
        box.DATAFREQUENCY = frequency;
        MAKEDATABOX(box, x);
    }
    // Reads the count at the time of the call, so after differencing it returns the shortened
    // series.
    Vector values() const { return Vector(&x[0], &x[0] + box.NOPUNCT); }
};

Vector first(const LONGVECTOR& v, int n) { return Vector(&v[0], &v[0] + n); }
Vector first(const VECTOR& v, int n) { return Vector(&v[0], &v[0] + n); }

// The record the program makes for a series: the engine's figures.
RBOX recordOf(RBOX box, const Vector& values)
{
    // box is a copy, so fields not set below, such as the count and the frequency, keep what the
    // caller passed. A caller that expects those to change sets them first.
    const trendex::SeriesStatistics s = trendex::seriesStatistics(values).value();
    const int n = static_cast<int>(values.size());
    box.XMIN = box.XLB = 0;
    // The points stand at 0 .. n - 1, so a series of 17 runs to 16.
    box.XMAX = box.XRB = n - 1;
    box.YMIN = box.YLB = s.minimum;
    box.YMAX = box.YUB = s.maximum;
    box.YMEAN = s.mean;
    box.YRANGE = s.maximum - s.minimum;
    return box;
}

}  // namespace

TEST(PolynomialWrappers, TrendOfTheRecordsIsTheEngineTrend)
{
    using Profile = void (*)(LONGVECTOR&, double, double, double, RBOX&, const RBOX&);
    // The null entry stands for uniform weights, whose routine has a different signature and is
    // called separately.
    const Profile profiles[] = {nullptr, COSBELLWGTS, QUADRATICWGTS, CRENELLATEDWGTS};
    for (int n : {1, 2, 16, 301, 2501}) {
        for (int degree : {0, 1, 3, 10, 12, 15}) {
            // A fit of this degree needs at least degree + 1 points, so a series of 1 is tried
            // with degree 0 alone.
            if (degree >= n) continue;
            for (Profile profile : profiles) {
                SCOPED_TRACE(std::to_string(n) + " points, degree " + std::to_string(degree));
                const Series s(n, static_cast<unsigned>(n * 31 + degree));
                LONGVECTOR weights;
                RBOX plot;
                if (profile == nullptr) {
                    UNIFORMWGTS(weights, s.box);
                } else {
                    profile(weights, 1, 6, 20, plot, s.box);
                }
                POLYPARAMETERS paras;
                paras.POLYDEGREE = degree;
                // A mark to show whether the power coefficients were written. Above MAXPOWERDEGREE
                // they must be left as they were.
                paras.BETA.fill(77);
                RBOX trendBox, residueBox;
                LONGVECTOR trend, residue;
                bool haveTrend = false, haveResiduals = false;
                ASSERT_TRUE(MAKEPOLYTREND(paras, s.box, trendBox, residueBox, s.x, trend, residue, weights, haveTrend,
                                          haveResiduals));

                const Vector y = s.values();
                const Vector w = first(weights, n);
                Vector engineTrend(y.size()), engineResidue(y.size());
                trendex::OrthogonalPolynomial p;
                ASSERT_TRUE(trendex::polynomialTrend(y, degree, w, engineTrend, engineResidue, &p).ok());
                // The comparisons are exact, with no tolerance, so even a different order of the
                // additions in the wrapper could fail them.
                EXPECT_EQ(first(trend, n), engineTrend);
                EXPECT_EQ(first(residue, n), engineResidue);
                EXPECT_EQ(first(paras.ALPHA, degree + 1), p.alpha);
                // The coefficients start at different places: ALPHA at 0, GAMMA at 1 and DELTA at
                // 2, with GAMMA and DELTA both ending at degree + 1. For degree 3 that is four,
                // four and three values; for degree 0 DELTA has none.
                EXPECT_EQ(Vector(&paras.GAMMA[1], &paras.GAMMA[1] + degree + 1),
                          Vector(p.gamma.begin() + 1, p.gamma.end()));
                EXPECT_EQ(Vector(&paras.DELTA[2], &paras.DELTA[2] + degree),
                          Vector(p.delta.begin() + 2, p.delta.end()));
                if (degree <= MAXPOWERDEGREE) {
                    EXPECT_EQ(first(paras.BETA, degree + 1), trendex::powerCoefficients(p).value());
                } else {
                    EXPECT_EQ(paras.BETA[0], 77);
                }
                EXPECT_TRUE(sameRecord(trendBox, recordOf(s.box, engineTrend)));
                EXPECT_TRUE(sameRecord(residueBox, recordOf(s.box, engineResidue)));
                EXPECT_TRUE(haveTrend && haveResiduals);

                // The ordinate and the power coefficients of the records.
                for (double z : {0.0, 2.5, n - 1.0, n + 4.0}) {
                    EXPECT_EQ(POLYORDINATE(z, paras.ALPHA, paras.GAMMA, paras.DELTA, degree),
                              trendex::polynomialOrdinate(p, z));
                }
                VECTOR beta;
                // The direct conversion is tested for each degree, including those for which
                // MAKEPOLYTREND leaves BETA alone.
                ORTHOTOPOWER(paras.ALPHA, paras.GAMMA, paras.DELTA, beta, degree);
                EXPECT_EQ(first(beta, degree + 1), trendex::powerCoefficients(p).value());
            }
        }
    }
}

TEST(PolynomialWrappers, RegressionOnAbscissaeIsTheEngineFit)
{
    std::mt19937 generator(8);
    std::uniform_real_distribution<double> uniform(0, 1);
    for (int N : {2, 9, 60}) {
        LONGVECTOR X, Y, W, POLY;
        // N is the last index, not the count, so there are N + 1 points and the engine is given N
        // + 1 values.
        for (int t = 0; t <= N; ++t) {
            // The spacing is uneven, and neighbours can change order: 0 + 0.9 is followed by 0.7 +
            // 0.1 = 0.8.
            X[t] = t * 0.7 + uniform(generator);
            Y[t] = 10 * uniform(generator);
            W[t] = 1 + uniform(generator);
        }
        // With N = 2 and Q = 2 there are three points for three coefficients, the tightest fit
        // tried here.
        for (int Q = 0; Q <= 2; ++Q) {
            VECTOR ALPHA, GAMMA, DELTA;
            ASSERT_TRUE(POLYREGRESS(X, Y, ALPHA, GAMMA, DELTA, POLY, W, Q, N));
            const auto fit = trendex::fitPolynomial(first(X, N + 1), first(Y, N + 1), first(W, N + 1), Q);
            ASSERT_TRUE(fit.ok());
            EXPECT_EQ(first(POLY, N + 1), fit->fitted);
            EXPECT_EQ(first(ALPHA, Q + 1), fit->polynomial.alpha);
            EXPECT_EQ(GAMMA[Q + 1], fit->polynomial.gamma.back());
        }
    }
}

TEST(WeightWrappers, ProfilesAreTheEngineProfiles)
{
    using Profile = void (*)(LONGVECTOR&, double, double, double, RBOX&, const RBOX&);
    const struct {
        Profile routine;
        trendex::WeightProfile kind;
    } profiles[] = {{COSBELLWGTS, trendex::WeightProfile::cosineBell},
                    {QUADRATICWGTS, trendex::WeightProfile::quadratic},
                    {CRENELLATEDWGTS, trendex::WeightProfile::crenellated}};
    std::mt19937 generator(12);
    std::uniform_real_distribution<double> uniform(0, 1);
    for (int trial = 0; trial < 60; ++trial) {
        RBOX data;
        // The draw is below 1, so the count runs from 1 to MAXARRAY + 1.
        data.NOPUNCT = 1 + static_cast<int>(uniform(generator) * (MAXARRAY + 1));
        const double minw = 1 + 5 * uniform(generator);
        // Drawn independently of minw, so the maximum can be smaller than the minimum, and the
        // wrapper must still agree with the engine.
        const double maxw = 1 + 20 * uniform(generator);
        const double mid = trial % 5 == 0 ? -3 : 80 * uniform(generator);
        for (const auto& p : profiles) {
            LONGVECTOR w;
            RBOX plot;
            p.routine(w, minw, maxw, mid, plot, data);
            // The wrapper accepts a negative mid and must treat it as 0, so the engine is given 0
            // in its place.
            const Vector engine = trendex::weightProfile({p.kind, minw, maxw, mid > 0 ? mid : 0}, data.NOPUNCT).value();
            EXPECT_EQ(first(w, data.NOPUNCT), engine) << data.NOPUNCT << " " << mid;
            // The plot limits are the weights passed in, not the extremes of the profile. A short
            // series need not reach either.
            EXPECT_EQ(plot.YMAX, maxw);
            EXPECT_EQ(plot.YMIN, minw);
        }
    }
    // A weight the page never passes leaves the weights as they were.
    RBOX data;
    data.NOPUNCT = 10;
    LONGVECTOR w;
    w.fill(3);
    RBOX plot;
    COSBELLWGTS(w, -1, 5, 0, plot, data);
    EXPECT_EQ(first(w, 10), Vector(10, 3));
}

TEST(TransformWrappers, TransformsOfTheRecordsAreTheEngineTransforms)
{
    for (int n : {3, 4, 17, 2501}) {
        SCOPED_TRACE(n);
        const Series s(n, static_cast<unsigned>(n));
        const Vector y = s.values();

        Series mean = s;
        // Starts false, so that the check below shows the routine has set it.
        bool adjusted = false;
        MEANADJUSTMENT(mean.box, mean.x, adjusted);
        const Vector meanAdjusted = trendex::meanAdjust(y).value();
        EXPECT_EQ(mean.values(), meanAdjusted);
        EXPECT_TRUE(sameRecord(mean.box, recordOf(s.box, meanAdjusted)));
        EXPECT_TRUE(adjusted);

        Series diff = s;
        ASSERT_TRUE(DIFFOFVECTOR(diff.box, diff.x));
        const Vector differences = trendex::differences(y).value();
        EXPECT_EQ(diff.values(), differences);
        RBOX want = s.box;
        // Differencing shortens the series by one and records the order. recordOf then takes the
        // right end from the n - 1 differences, giving n - 2.
        want.NOPUNCT = n - 1;
        want.DIFFORDER = 1;
        EXPECT_TRUE(sameRecord(diff.box, recordOf(want, differences)));

        Series logs = s;
        bool bad = true, logsTaken = false;
        ASSERT_TRUE(LOGOFVECTOR(logs.box, logs.x, bad, logsTaken));
        const Vector logarithms = trendex::logarithms(y).value();
        EXPECT_EQ(logs.values(), logarithms);
        EXPECT_TRUE(sameRecord(logs.box, recordOf(s.box, logarithms)));
        // Continues from the logarithms just made, so it must follow LOGOFVECTOR. The result is
        // compared with the engine's antilogarithms rather than with y, since a logarithm and its
        // inverse need not round back to the same value.
        ASSERT_TRUE(ANTILOGOFVECTOR(logs.box, logs.x, logsTaken));
        EXPECT_EQ(logs.values(), trendex::antilogarithms(logarithms).value());

        // The second differences set their figures themselves: YUB, YLB and
        // YRANGE stay for the plot frame.
        Series lagged = s;
        ASSERT_TRUE(SECONDDIFFOFVECTOR(lagged.box, lagged.x));
        const Vector second = trendex::secondDifferences(y).value();
        EXPECT_EQ(lagged.values(), second);
        const trendex::SeriesStatistics laggedFigures = trendex::seriesStatistics(second).value();
        EXPECT_EQ(lagged.box.YMEAN, laggedFigures.mean);
        EXPECT_EQ(lagged.box.YMAX, laggedFigures.maximum);
        EXPECT_EQ(lagged.box.YMIN, laggedFigures.minimum);
        EXPECT_EQ(lagged.box.YUB, s.box.YUB);
        // Two points are lost, so n - 2 values end at n - 3; for n = 3 a single value stands at 0.
        EXPECT_EQ(lagged.box.XRB, n - 3);

        Series central = s;
        ASSERT_TRUE(CENTRALISEDDIFFERNCES(central.box, central.x));
        const Vector centred = trendex::centralDifferences(y).value();
        EXPECT_EQ(central.values(), centred);
        // The first and last values are left out of the figures: of five values, those at 1 to 3
        // count.
        const trendex::SeriesStatistics centralFigures =
            trendex::seriesStatistics(std::span<const double>(centred).subspan(1, centred.size() - 2)).value();
        EXPECT_EQ(central.box.YMEAN, centralFigures.mean);
        EXPECT_EQ(central.box.YMAX, centralFigures.maximum);
        EXPECT_EQ(central.box.YMIN, centralFigures.minimum);
        EXPECT_EQ(central.box.DIFFMODE, CENTRAL);

        // OTHER has no year of its own and is treated as one observation a year, like ANNUAL. With
        // n = 3 the monthly case has less than a year of data and must still give a line.
        for (const auto& [frequency, perYear] : {std::pair{ANNUAL, 1}, {QUARTERLY, 4}, {MONTHLY, 12}, {OTHER, 1}}) {
            RBOX box = s.box;
            box.DATAFREQUENCY = frequency;
            double alpha = 0, beta = 0;
            ASSERT_TRUE(ENDYEARINTERPOLATION(alpha, beta, box, s.x));
            const trendex::StraightLine line = trendex::endYearLine(y, perYear).value();
            EXPECT_EQ(alpha, line.intercept);
            EXPECT_EQ(beta, line.slope);
        }

        // TESTTHESLOPE writes the slope into the record it is given, so it gets a copy and s.box
        // stays as made.
        RBOX tested = s.box;
        bool trended = false;
        TESTTHESLOPE(s.x, tested, trended);
        const trendex::SlopeTest slope = trendex::slopeTest(y).value();
        EXPECT_EQ(tested.SLOPEDEGREES, slope.degrees);
        EXPECT_EQ(trended, slope.trended);
        // Checks the record made by MAKEDATABOX in the constructor, on which the other comparisons
        // rest.
        EXPECT_TRUE(sameRecord(s.box, recordOf(s.box, y)));
    }
}

TEST(TransformWrappers, SeriesTheEngineRefusesLeaveTheRecordsAlone)
{
    // A polynomial trend of data holding a NaN: refused, nothing changed.
    Series gap(20, 4);
    // Put in after the constructor has run, so the record still holds the figures of the series
    // without the gap.
    gap.x[7] = NaN;
    POLYPARAMETERS paras;
    paras.POLYDEGREE = 2;
    paras.ALPHA[0] = 42;
    RBOX trendBox, residueBox;
    trendBox.YMAX = 9;
    LONGVECTOR trend, residue, weights;
    trend.fill(-1);
    UNIFORMWGTS(weights, gap.box);
    bool haveTrend = false, haveResiduals = false;
    EXPECT_FALSE(
        MAKEPOLYTREND(paras, gap.box, trendBox, residueBox, gap.x, trend, residue, weights, haveTrend, haveResiduals));
    EXPECT_EQ(paras.ALPHA[0], 42);
    EXPECT_EQ(trend[0], -1);
    EXPECT_EQ(trendBox.YMAX, 9);
    EXPECT_FALSE(haveTrend || haveResiduals);

    // Its slope is none; its end-year line is none.
    RBOX tested = gap.box;
    // Starts true, because a slope that cannot be found must clear it rather than leave it.
    bool trended = true;
    TESTTHESLOPE(gap.x, tested, trended);
    EXPECT_EQ(tested.SLOPEDEGREES, 0);
    EXPECT_FALSE(trended);
    // Unlike the trend above, a refused line does not keep the old values: both must come back as
    // 0.
    double alpha = 5, beta = 5;
    EXPECT_FALSE(ENDYEARINTERPOLATION(alpha, beta, gap.box, gap.x));
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(beta, 0);

    // Differences that would overflow put no infinity into the series.
    Series huge(4, 1);
    // The first difference would be 2e308, above the largest double of about 1.8e308.
    huge.x[0] = -1e308;
    huge.x[1] = 1e308;
    MAKEDATABOX(huge.box, huge.x);
    // Taken after the record is made again, so it holds the figures of the changed series. A
    // refusal must leave the count, the values and these figures alone.
    const RBOX before = huge.box;
    const Vector values = huge.values();
    EXPECT_FALSE(DIFFOFVECTOR(huge.box, huge.x));
    EXPECT_EQ(huge.values(), values);
    EXPECT_TRUE(sameRecord(huge.box, before));

    // The record of a series that overflowed still shows it.
    Series overflowed(5, 2);
    overflowed.x[3] = std::numeric_limits<double>::infinity();
    MAKEDATABOX(overflowed.box, overflowed.x);
    // Unlike the transforms, MAKEDATABOX does not refuse such a series but carries the infinity
    // into the maximum.
    EXPECT_EQ(overflowed.box.YMAX, std::numeric_limits<double>::infinity());
}
