// Whole-series transforms: worked examples, refusals that must leave the
// series alone, and the short series that must not be read beyond their end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/databox.h"
#include "numerics/dataseg.h"

namespace {

// Checks transforms that rewrite a whole series (mean adjustment, differences, logarithms) and the
// line fitted through its end years, on small series worked by hand. A Series joins the values to
// their record, and the transforms take both by reference. values() reads back as many points as
// the record then claims, so a wrong count shows up as a wrong list. Refusal tests copy the record
// before the call and compare record and values after it. Points past the end hold -999, so a
// routine that reads too far lets that number into its results.
struct Series {
    RBOX box;
    LONGVECTOR x;
    explicit Series(const std::vector<double>& values, int frequency = ANNUAL)
    {
        x.fill(-999);  // what lies beyond the series
        // The count and frequency are set before MAKEDATABOX, which gets no other word of how long
        // the series is.
        box.NOPUNCT = static_cast<int>(values.size());
        box.DATAFREQUENCY = frequency;
        for (std::size_t t = 0; t < values.size(); ++t) x[static_cast<long>(t)] = values[t];
        MAKEDATABOX(box, x);
    }
    std::vector<double> values() const
    {
        std::vector<double> v;
        for (int t = 0; t < box.NOPUNCT; ++t) v.push_back(x[t]);
        return v;
    }
};

// Exact equality is meant: a refused call must leave these fields as they were, not recompute them
// to nearly the same numbers.
void expectSameRecord(const RBOX& a, const RBOX& b)
{
    EXPECT_EQ(a.NOPUNCT, b.NOPUNCT);
    EXPECT_EQ(a.DIFFORDER, b.DIFFORDER);
    EXPECT_EQ(a.YMEAN, b.YMEAN);
    EXPECT_EQ(a.YMAX, b.YMAX);
    EXPECT_EQ(a.YMIN, b.YMIN);
    EXPECT_EQ(a.XMAX, b.XMAX);
}

const std::vector<double> SQUARES = {1, 4, 9, 16, 25};

}  // namespace

TEST(SeriesTransforms, MeanAdjustment)
{
    Series s({2, 4, 9});
    bool adjusted = false;
    MEANADJUSTMENT(s.box, s.x, adjusted);
    EXPECT_TRUE(adjusted);
    // The mean is 15 / 3 = 5, so 2, 4, 9 become -3, -1, 4.
    EXPECT_EQ(s.values(), (std::vector<double>{-3, -1, 4}));
    EXPECT_NEAR(s.box.YMEAN, 0, 1e-15);
    EXPECT_EQ(s.box.YMAX, 4);
}

TEST(SeriesTransforms, DifferencesTakenTwice)
{
    Series s(SQUARES);
    ASSERT_TRUE(DIFFOFVECTOR(s.box, s.x));
    EXPECT_EQ(s.values(), (std::vector<double>{3, 5, 7, 9}));
    EXPECT_EQ(s.box.DIFFORDER, 1);
    EXPECT_EQ(s.box.YMEAN, 6);
    // XMAX is the index of the last point: four differences run from 0 to 3.
    EXPECT_EQ(s.box.XMAX, 3);
    ASSERT_TRUE(DIFFOFVECTOR(s.box, s.x));
    EXPECT_EQ(s.values(), (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(s.box.NOPUNCT, 3);
    // DIFFORDER counts up over successive calls, since the second call differences what the first
    // left behind.
    EXPECT_EQ(s.box.DIFFORDER, 2);
}

TEST(SeriesTransforms, SecondDifferencesOfSquares)
{
    Series lagged(SQUARES);
    ASSERT_TRUE(SECONDDIFFOFVECTOR(lagged.box, lagged.x));
    // Lagged form: 9 - 2 * 4 + 1 = 2. Two points are lost.
    EXPECT_EQ(lagged.values(), (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(lagged.box.NOPUNCT, 3);
    EXPECT_EQ(lagged.box.YMEAN, 2);
    EXPECT_EQ(lagged.box.XMAX, 2);
    EXPECT_EQ(lagged.box.XRB, 2);
    EXPECT_EQ(lagged.box.DIFFORDER, 2);

    Series central(SQUARES);
    // Set to LAGGED first, so that the check for CENTRAL below proves the routine wrote the field.
    central.box.DIFFMODE = LAGGED;
    ASSERT_TRUE(CENTRALISEDDIFFERNCES(central.box, central.x));
    // The sign is opposite to the lagged form: 2 * 4 - 9 - 1 = -2. The length stays 5, as each end
    // takes its neighbour's value.
    EXPECT_EQ(central.values(), (std::vector<double>{-2, -2, -2, -2, -2}));
    EXPECT_EQ(central.box.NOPUNCT, 5);
    EXPECT_EQ(central.box.YMEAN, -2);
    EXPECT_EQ(central.box.YMAX, -2);
    EXPECT_EQ(central.box.XMAX, 4);
    EXPECT_EQ(central.box.DIFFORDER, 2);
    EXPECT_EQ(central.box.DIFFMODE, CENTRAL);
}

TEST(SeriesTransforms, CentralisedDifferencesUseTheOldNeighbours)
{
    // 2 x[t] - x[t + 1] - x[t - 1] with the values before the pass.
    Series s({0, 1, 0, 3, 1, 5});
    ASSERT_TRUE(CENTRALISEDDIFFERNCES(s.box, s.x));
    // At t = 2 the old neighbours give 0 - 3 - 1 = -4; using the new x[1] = 2 would give -5.
    EXPECT_EQ(s.values(), (std::vector<double>{2, 2, -4, 5, -6, -6}));
    // The mean covers the four interior points, -0.75, and not the two copied ends, which would
    // make it -7/6.
    EXPECT_EQ(s.box.YMEAN, (2 - 4 + 5 - 6) / 4.0);
    EXPECT_EQ(s.box.YMIN, -6);
    EXPECT_EQ(s.box.YMAX, 5);
}

TEST(SeriesTransforms, SeriesTooShortAreRefused)
{
    using Routine = bool (*)(RBOX&, LONGVECTOR&);
    struct Case {
        const char* name;
        Routine routine;
        int shortest;  // the fewest points the routine accepts
    };
    for (const Case c : {Case{"differences", DIFFOFVECTOR, 2}, Case{"second differences", SECONDDIFFOFVECTOR, 3},
                         Case{"centralised differences", CENTRALISEDDIFFERNCES, 3}}) {
        for (int n = 0; n < c.shortest; ++n) {
            Series s(std::vector<double>(n, 4.0));
            const RBOX before = s.box;
            EXPECT_FALSE(c.routine(s.box, s.x)) << c.name << " " << n;
            expectSameRecord(s.box, before);
            EXPECT_EQ(s.values(), std::vector<double>(n, 4.0));
        }
        Series s(std::vector<double>(c.shortest, 4.0));
        EXPECT_TRUE(c.routine(s.box, s.x)) << c.name;
        // A constant series has zero differences, so a -999 read from beyond the end could not go
        // unnoticed.
        EXPECT_EQ(s.values(), std::vector<double>(s.box.NOPUNCT, 0.0)) << c.name;
    }
}

TEST(SeriesTransforms, LogarithmsRefusedAtANonPositiveValue)
{
    // The zero comes after two valid values, so a routine that took logarithms before checking the
    // whole series would already have changed them.
    Series s({1, 2, 0, 4});
    const RBOX before = s.box;
    // Both flags start at the opposite of what is expected, so the routine has to write them.
    bool bad = false, logs = true;
    EXPECT_FALSE(LOGOFVECTOR(s.box, s.x, bad, logs));
    EXPECT_TRUE(bad);
    EXPECT_FALSE(logs);
    EXPECT_EQ(s.values(), (std::vector<double>{1, 2, 0, 4}));
    expectSameRecord(s.box, before);
}

TEST(SeriesTransforms, LogarithmsAndAntiLogarithmsRoundTrip)
{
    Series s({1, 2, 5, 40});
    bool bad = true, logs = false;
    ASSERT_TRUE(LOGOFVECTOR(s.box, s.x, bad, logs));
    EXPECT_FALSE(bad);
    EXPECT_TRUE(logs);
    EXPECT_NEAR(s.x[3], std::log(40.0), 1e-15);
    EXPECT_NEAR(s.box.YMAX, std::log(40.0), 1e-15);
    ASSERT_TRUE(ANTILOGOFVECTOR(s.box, s.x, logs));
    EXPECT_FALSE(logs);
    const std::vector<double> expected = {1, 2, 5, 40};
    for (int t = 0; t < 4; ++t) EXPECT_NEAR(s.x[t], expected[t], 1e-13);
    EXPECT_NEAR(s.box.YMEAN, 12, 1e-13);
}

TEST(SeriesTransforms, AntiLogarithmThatWouldOverflowIsRefused)
{
    // The largest double is about exp(709.78): 709.5 still fits and 710 does not.
    Series s({1, 709.5, 710, 2});
    const RBOX before = s.box;
    bool logs = true;
    EXPECT_FALSE(ANTILOGOFVECTOR(s.box, s.x, logs));
    EXPECT_TRUE(logs);
    EXPECT_EQ(s.values(), (std::vector<double>{1, 709.5, 710, 2}));
    expectSameRecord(s.box, before);

    // Underflow is no reason to refuse: exp(-800) becomes 0.
    Series fits({1, 709.5, -800});
    ASSERT_TRUE(ANTILOGOFVECTOR(fits.box, fits.x, logs));
    EXPECT_TRUE(std::isfinite(fits.box.YMAX));
    EXPECT_EQ(fits.x[2], 0);
}

TEST(SeriesTransforms, EndYearLine)
{
    // Only the first and last year count: the middle may hold anything.
    struct Case {
        // yearLength is the number of points used at each end. Fifteen months do not hold two full
        // years, so each end gets 15 / 2 = 7 and the middle point is left out.
        int frequency, n, yearLength;
    };
    for (const Case c : {Case{QUARTERLY, 20, 4}, Case{MONTHLY, 60, 12}, Case{ANNUAL, 10, 1}, Case{OTHER, 10, 1},
                         Case{MONTHLY, 15, 7}}) {
        std::vector<double> v(c.n);
        for (int t = 0; t < c.n; ++t) {
            const bool end = t < c.yearLength || t >= c.n - c.yearLength;
            v[t] = end ? 3 - 0.25 * t : 1000.0 * ((t * 7) % 5);
        }
        Series s(v, c.frequency);
        double alpha = 0, beta = 0;
        EXPECT_TRUE(ENDYEARINTERPOLATION(alpha, beta, s.box, s.x));
        EXPECT_NEAR(alpha, 3, 1e-12) << c.frequency << " " << c.n;
        EXPECT_NEAR(beta, -0.25, 1e-13) << c.frequency << " " << c.n;
        EXPECT_EQ(s.values(), v);
    }

    // Least squares through scattered quarterly end points: 8 points, the
    // line fitted by hand from the sums.
    Series q({1, 3, 2, 4, 50, 60, 9, 7, 8, 10}, QUARTERLY);
    double alpha = 0, beta = 0;
    ASSERT_TRUE(ENDYEARINTERPOLATION(alpha, beta, q.box, q.x));
    // t: 0 1 2 3 6 7 8 9; y: 1 3 2 4 9 7 8 10
    const double sx = 36, sy = 44, sxx = 244, sxy = 1 * 3 + 2 * 2 + 3 * 4 + 6 * 9 + 7 * 7 + 8 * 8 + 9 * 10;
    // With sxy = 276 this is (276 - 198) / (244 - 162) = 78 / 82, about 0.951.
    const double b = (sxy - sy * sx / 8) / (sxx - sx * sx / 8);
    EXPECT_NEAR(beta, b, 1e-14);
    EXPECT_NEAR(alpha, (sy - sx * b) / 8, 1e-14);

    Series one({5});
    EXPECT_FALSE(ENDYEARINTERPOLATION(alpha, beta, one.box, one.x));
    // One point fixes no slope, yet the outputs are still written: a level line through the point
    // replaces the earlier fit.
    EXPECT_EQ(alpha, 5);
    EXPECT_EQ(beta, 0);
}
