// Synthetic segments: the tapered extrapolations and their circular form, the
// circular morph with its rotated display copy, the rotation itself, and the
// lengths that can or cannot be built. Expected values come from the taper
// and morph formulae evaluated here, point by point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "numerics/databox.h"
#include "numerics/taper.h"

namespace {

// Checks the points that are joined to a series to close it into a circle, either tapered mirrors
// of its ends or a morph from its last season into its first. Residuals supplies a series with a
// saved copy, a plan or a builder is run on it, and the expected values are computed from the
// copy, since some builders extend the series in place. For a taper the display copy is made
// first, and ADDEXTENSIONS then lengthens the series by the TADD that step returned. For a morph
// one call does both. Elements outside a series hold a marker, so stray writes show.
constexpr double PI = std::numbers::pi;
// The residual series below cannot fall under -1.5, so this value cannot be mistaken for one of
// its points.
constexpr double UNTOUCHED = -999;

// A residual-like series without symmetries, so that a wrong mirror index
// shows, with UNTOUCHED everywhere beyond it.
struct Residuals {
    RBOX box;
    LONGVECTOR y;
    LONGVECTOR original;
    Residuals(int points, int frequency)
    {
        // The whole array is filled before the points are written, so the marker remains
        // everywhere outside 0 to points - 1.
        y.fill(UNTOUCHED);
        box.NOPUNCT = points;
        box.DATAFREQUENCY = frequency;
        for (int t = 0; t < points; ++t) y[t] = std::sin(0.37 * t) + 0.002 * t * t - 0.5 * std::cos(1.3 * t);
        MAKEDATABOX(box, y);
        // Copied last, so it includes the markers, and comparing the cells of the two arrays also
        // finds writes outside the data.
        original = y;
    }
};

double maxOf(const LONGVECTOR& v, int n)
{
    // Starts from the first element rather than 0, which would be wrong for a series of negative
    // values. Both helpers need n of at least 1.
    double m = v[0];
    for (int t = 1; t < n; ++t) m = std::max(m, v[t]);
    return m;
}

double meanOf(const LONGVECTOR& v, int n)
{
    double s = 0;
    for (int t = 0; t < n; ++t) s += v[t];
    return s / n;
}

}  // namespace

TEST(TaperedExtrapolation, HundredObservationsAtTenPerCent)
{
    Residuals r(100, ANNUAL);
    RBOX cycleBox;
    LONGVECTOR cycle;
    cycle.fill(UNTOUCHED);
    std::int32_t tadd = 0, tvert = 0, tvert2 = 0;
    bool rotated = false;
    // The first argument is a number of points, not a percentage: 250 on a series of 2001 gives
    // 250 in PLANCASES. Here 10 per cent of 100 is the same number.
    ASSERT_TRUE(MAKETAPEREDCOPY(10.0, r.box, cycleBox, r.y, cycle, tadd, tvert, tvert2, rotated));

    // The display copy: 120 points, the data between the markers at 10 and 110.
    EXPECT_EQ(tadd, 10);
    EXPECT_EQ(cycleBox.NOPUNCT, 120);
    EXPECT_EQ(cycleBox.EXTRA, 10);
    EXPECT_EQ(tvert, 10);
    EXPECT_EQ(tvert2, 110);
    EXPECT_TRUE(rotated);
    for (int t = 0; t < 100; ++t) EXPECT_EQ(cycle[10 + t], r.original[t]);
    for (int j = 0; j < 10; ++j) {
        // outer end j = 0; the point next to the data mirrors the second observation
        const double weight = 0.5 * (1 - std::cos((j + 1) * PI / 11));
        // At j = 0 the weight is about 0.020 on observation 10, and at j = 9 about 0.980 on
        // observation 1. Observation 0 is not repeated, as it stands next to the extension.
        EXPECT_NEAR(cycle[j], weight * r.original[10 - j], 1e-14) << "left " << j;
    }
    for (int k = 1; k <= 10; ++k) {
        const double weight = 0.5 * (1 + std::cos(k * PI / 11));
        // The right side falls in the same way, from about 0.980 on observation 98 at k = 1 to
        // 0.020 on observation 89 at k = 10.
        EXPECT_NEAR(cycle[109 + k], weight * r.original[99 - k], 1e-14) << "right " << k;
    }
    EXPECT_EQ(cycle[120], UNTOUCHED);
    EXPECT_EQ(cycleBox.YMAX, maxOf(cycle, 120));
    EXPECT_NEAR(cycleBox.YMEAN, meanOf(cycle, 120), 1e-14);
    EXPECT_EQ(cycleBox.XMAX, 119);
    // the residual series is not touched by the display copy
    EXPECT_EQ(r.box.NOPUNCT, 100);
    EXPECT_EQ(r.y.cells, r.original.cells);

    // The residual series: 19 points more, the tenth of them 0.
    const RBOX statistics = r.box;
    // Called after the display copy, which has to be made from the 100 data points before the
    // series grows to 119.
    ASSERT_TRUE(ADDEXTENSIONS(tadd, r.box, r.y));
    EXPECT_EQ(r.box.NOPUNCT, 119);
    EXPECT_EQ(r.box.EXTRA, 19);
    EXPECT_EQ(r.y[109], 0);
    for (int k = 1; k < 20; ++k) {
        if (k == 10) continue;
        // Dividing by 10 instead of 11 makes the weight exactly 0 in the middle, so the two
        // extensions share that point: 10 + 10 - 1 = 19 are added.
        const double weight = 0.5 * (1 + std::cos(k * PI / 10));
        // The first half fades out the mirrored end of the data, the second half fades in the
        // mirrored beginning. The last point, k = 19, is observation 1 with weight about 0.976, so
        // the series runs on into observation 0 when closed into a circle.
        const double mirrored = k < 10 ? r.original[99 - k] : r.original[20 - k];
        EXPECT_NEAR(r.y[99 + k], weight * mirrored, 1e-14) << "added " << k;
    }
    for (int t = 0; t < 100; ++t) EXPECT_EQ(r.y[t], r.original[t]);
    EXPECT_EQ(r.y[119], UNTOUCHED);
    EXPECT_EQ(r.box.YMEAN, statistics.YMEAN);  // statistics not remade
    EXPECT_EQ(r.box.YMAX, statistics.YMAX);
    // What the discard item takes away leaves the data.
    EXPECT_EQ(r.box.NOPUNCT - r.box.EXTRA, 100);
}

TEST(TaperedExtrapolation, OneObservationEachEnd)
{
    // TADD = 1: the extensions are single points with weight 1/2, and the
    // circular form is the single zero.
    Residuals r(5, ANNUAL);
    RBOX cycleBox;
    LONGVECTOR cycle;
    std::int32_t tadd = 0, tvert = 0, tvert2 = 0;
    bool rotated = false;
    // Just above one half, so it rounds to 1. Exactly 0.5 rounds to the even number 0 and is
    // refused, as PLANCASES shows.
    ASSERT_TRUE(MAKETAPEREDCOPY(0.5000001, r.box, cycleBox, r.y, cycle, tadd, tvert, tvert2, rotated));
    EXPECT_EQ(tadd, 1);
    EXPECT_EQ(cycleBox.NOPUNCT, 7);
    // With one point the weight is 0.5 * (1 - cos(PI / 2)) = 0.5.
    EXPECT_NEAR(cycle[0], 0.5 * r.original[1], 1e-15);
    EXPECT_NEAR(cycle[6], 0.5 * r.original[3], 1e-15);
    ASSERT_TRUE(ADDEXTENSIONS(tadd, r.box, r.y));
    EXPECT_EQ(r.box.NOPUNCT, 6);
    EXPECT_EQ(r.box.EXTRA, 1);
    EXPECT_EQ(r.y[5], 0);
}

namespace {

// A requested length and what must come of it. In the table tadd is the season times an even
// number of seasons: 12 quarters are 3 seasons of 4, raised to 4 seasons, so 16 points are added.
struct MorphCase {
    const char* what;
    int frequency;
    double points;
    int season;
    int tadd;
};

const MorphCase MORPHCASES[] = {
    {"quarterly, 3 years: R = 3 is raised to 4", QUARTERLY, 12, 4, 16},
    {"quarterly, 2 years", QUARTERLY, 8, 4, 8},
    {"monthly, 2 years", MONTHLY, 24, 12, 24},
    {"monthly, 1.5 years: R = 1 is raised to 2", MONTHLY, 18, 12, 24},
    {"annual, 20 points: S = 3, R = 6", ANNUAL, 20, 3, 18},
    {"undated, 20 points", OTHER, 20, 3, 18},
    {"annual, 11 points: S = 1, R = 11 raised to 12", ANNUAL, 11, 1, 12},
    {"annual, 6 points: the shortest", ANNUAL, 6, 1, 6},
};

}  // namespace

TEST(CircularMorph, SegmentLengthsAndValues)
{
    for (const MorphCase& c : MORPHCASES) {
        SCOPED_TRACE(c.what);
        const int TCAP = 101;  // odd, so that TCAP div 2 truncates
        Residuals r(TCAP, c.frequency);
        RBOX cycleBox;
        LONGVECTOR cycle;
        cycle.fill(UNTOUCHED);
        std::int32_t tadd = 0, tvert = 0, tvert2 = 0;
        bool rotated = false;

        // The plan is made from the same arguments as the segment, so the length it announces can
        // be compared with the one built.
        const SEGMENTPLAN plan = MORPHPLAN(c.points, c.frequency, TCAP);
        EXPECT_EQ(plan.VERDICT, SEGMENTCHECK::FITS);
        EXPECT_EQ(plan.SEASON, c.season);
        EXPECT_EQ(plan.TADD, c.tadd);

        ASSERT_TRUE(
            MAKEMORPHINGSEGMENT(c.points, c.frequency, r.box, cycleBox, r.y, cycle, tadd, tvert, tvert2, rotated));
        EXPECT_EQ(tadd, c.tadd);
        const int N = TCAP + c.tadd;
        EXPECT_EQ(r.box.NOPUNCT, N);
        EXPECT_EQ(r.box.EXTRA, c.tadd);
        // The statistics include the segment, unlike those after ADDEXTENSIONS, which keeps the
        // statistics of the data alone.
        EXPECT_NEAR(r.box.YMEAN, meanOf(r.y, N), 1e-14);
        EXPECT_EQ(r.y[N], UNTOUCHED);
        for (int t = 0; t < TCAP; ++t) EXPECT_EQ(r.y[t], r.original[t]);
        const int S = c.season;
        for (int t = 0; t < c.tadd; ++t) {
            const double lambda = 0.5 * (1 + std::cos(PI * t / c.tadd));
            // Lambda falls from 1 towards 0, moving from the last season to the first, while t % S
            // keeps the position within the season. With S = 4 and 16 points, t = 0 gives
            // observation 97, and t = 8 gives the mean of observations 0 and 97.
            const double expected = (1 - lambda) * r.original[t % S] + lambda * r.original[TCAP - S + t % S];
            EXPECT_NEAR(r.y[TCAP + t], expected, 1e-14) << "segment " << t;
        }
        // The first segment point repeats the first observation of the last season.
        EXPECT_EQ(r.y[TCAP], r.original[TCAP - S]);

        // Display copy: the later half of the data, the segment between the
        // markers, the earlier half.
        EXPECT_TRUE(rotated);
        EXPECT_EQ(tvert, TCAP / 2);
        EXPECT_EQ(tvert2, TCAP / 2 + c.tadd);
        EXPECT_EQ(cycleBox.NOPUNCT, N);
        EXPECT_EQ(cycleBox.EXTRA, c.tadd);
        // The copy is the extended series turned right by TCAP / 2 + tadd places. With 16 points
        // added, N = 117 and the shift is 66: element 101, the first of the segment, goes to 50,
        // element 0 to 66 and element 51 to 0.
        for (int i = 0; i < N; ++i) EXPECT_EQ(cycle[(i + TCAP / 2 + c.tadd) % N], r.y[i]) << "element " << i;
        EXPECT_EQ(cycle[tvert], r.y[TCAP]);
        EXPECT_EQ(cycle[tvert2], r.original[0]);
        EXPECT_EQ(cycle[0], r.original[TCAP / 2 + 1]);
        EXPECT_EQ(cycle[N], UNTOUCHED);
    }
}

TEST(CircularMorph, MonthlyTwoYearsEndsCloseToTheFirstYear)
{
    Residuals r(100, MONTHLY);
    RBOX cycleBox;
    LONGVECTOR cycle;
    std::int32_t tadd = 0, tvert = 0, tvert2 = 0;
    bool rotated = false;
    ASSERT_TRUE(MAKEMORPHINGSEGMENT(24, MONTHLY, r.box, cycleBox, r.y, cycle, tadd, tvert, tvert2, rotated));
    // An ASSERT, because the fixed indices below hold only for a segment of 24 points.
    ASSERT_EQ(tadd, 24);
    EXPECT_EQ(r.y[100], r.original[88]);  // the first observation of the last year
    // The last point weighs the twelfth observation by 1 - 0.5 (1 + cos(23 pi / 24)).
    const double gap = std::abs(r.original[99] - r.original[11]);
    // The last point keeps a weight of 0.5 * (1 + cos(23 pi / 24)), about 0.0043, on observation
    // 99, so its distance from observation 11 is that share of the gap, just under the bound.
    EXPECT_LT(std::abs(r.y[123] - r.original[11]), 0.005 * gap);
}

TEST(RotateData, CircularShiftToTheRight)
{
    struct RotateCase {
        int points;
        int places;
    };
    const RotateCase CASES[] = {
        {5, 2}, {5, 0}, {5, 5}, {5, 7}, {5, -1}, {1, 3}, {137, 123}, {137, 50}, {137, 51}, {2501, 1300}, {2501, 2500},
    };
    for (const RotateCase& c : CASES) {
        SCOPED_TRACE(::testing::Message() << c.points << " points by " << c.places);
        RBOX box;
        box.NOPUNCT = c.points;
        LONGVECTOR x;
        x.fill(UNTOUCHED);
        for (int i = 0; i < c.points; ++i) x[i] = i + 1;
        ROTATEDATA(c.places, box, x);
        // The remainder of a negative number is negative in C++, so the number of points is added
        // and the remainder taken again: -1 on 5 points becomes 4, and 7 becomes 2.
        const int shift = ((c.places % c.points) + c.points) % c.points;
        for (int i = 0; i < c.points; ++i) {
            ASSERT_EQ(x[(i + shift) % c.points], i + 1) << "element " << i;
        }
        // A series of 2501 points fills the array up to index MAXARRAY, so there is no element
        // behind it to look at.
        if (c.points <= MAXARRAY) {
            EXPECT_EQ(x[c.points], UNTOUCHED);
        }
        EXPECT_EQ(x[-1], UNTOUCHED);
    }
    // The worked example written out.
    RBOX box;
    box.NOPUNCT = 5;
    LONGVECTOR x;
    for (int i = 0; i < 5; ++i) x[i] = i + 1;
    ROTATEDATA(2, box, x);
    EXPECT_EQ((std::vector<double>{x[0], x[1], x[2], x[3], x[4]}), (std::vector<double>{4, 5, 1, 2, 3}));
}

namespace {

// Arguments of a plan and the result expected. A taper shows tcap + 2 * tadd points and leaves a
// residual series one shorter, while a morph has tcap + tadd in both. The lengths are 0 where the
// request is empty or shorter than a season.
struct PlanCase {
    const char* what;
    bool morph;
    int frequency;
    double points;
    int tcap;
    SEGMENTCHECK verdict;
    int tadd;
    int displayPoints;
    int residualPoints;
};

const double NAN_POINTS = std::numeric_limits<double>::quiet_NaN();
const double INF_POINTS = std::numeric_limits<double>::infinity();

// The rows stand in pairs around the limits. Halves round to the even number, so 0.5 gives 0 and
// 2.5 gives 2. A taper of 251 on 2000 points is refused for its display copy of 2502, although the
// residual series of 2501 would fit. An infinite request is held at 2501, which gives 100 + 2 *
// 2501 = 5102.
const PlanCase PLANCASES[] = {
    {"taper, 10 of 100", false, ANNUAL, 10, 100, SEGMENTCHECK::FITS, 10, 120, 119},
    {"taper, 0.4 rounds to nothing", false, ANNUAL, 0.4, 100, SEGMENTCHECK::EMPTY, 0, 0, 0},
    {"taper, 0.5 rounds to even 0", false, ANNUAL, 0.5, 100, SEGMENTCHECK::EMPTY, 0, 0, 0},
    {"taper, 2.5 rounds to even 2", false, ANNUAL, 2.5, 100, SEGMENTCHECK::FITS, 2, 104, 103},
    {"taper, negative", false, ANNUAL, -3, 100, SEGMENTCHECK::EMPTY, 0, 0, 0},
    {"taper, not a number", false, ANNUAL, NAN_POINTS, 100, SEGMENTCHECK::EMPTY, 0, 0, 0},
    {"taper, mirror of all but one", false, ANNUAL, 99, 100, SEGMENTCHECK::FITS, 99, 298, 297},
    {"taper, mirror longer than the data", false, ANNUAL, 100, 100, SEGMENTCHECK::LONGERTHANDATA, 100, 300, 299},
    {"taper, infinite", false, ANNUAL, INF_POINTS, 100, SEGMENTCHECK::LONGERTHANDATA, 2501, 5102, 5101},
    {"taper, display copy of 2501", false, ANNUAL, 250, 2001, SEGMENTCHECK::FITS, 250, 2501, 2500},
    {"taper, display copy of 2502", false, ANNUAL, 251, 2000, SEGMENTCHECK::BEYONDCAPACITY, 251, 2502, 2501},
    {"morph, annual 5: no season", true, ANNUAL, 5, 100, SEGMENTCHECK::SHORTERTHANSEASON, 5, 0, 0},
    {"morph, undated 5.4: no season", true, OTHER, 5.4, 100, SEGMENTCHECK::SHORTERTHANSEASON, 5, 0, 0},
    {"morph, annual 6", true, ANNUAL, 6, 100, SEGMENTCHECK::FITS, 6, 106, 106},
    {"morph, quarterly 3 quarters", true, QUARTERLY, 3, 100, SEGMENTCHECK::SHORTERTHANSEASON, 3, 0, 0},
    {"morph, monthly 11 months", true, MONTHLY, 11.4, 100, SEGMENTCHECK::SHORTERTHANSEASON, 11, 0, 0},
    {"morph, monthly rounds to nothing", true, MONTHLY, 0.3, 100, SEGMENTCHECK::EMPTY, 0, 0, 0},
    {"morph, season longer than the data", true, MONTHLY, 12, 10, SEGMENTCHECK::LONGERTHANDATA, 24, 34, 34},
    {"morph, monthly fills 2501", true, MONTHLY, 24, 2477, SEGMENTCHECK::FITS, 24, 2501, 2501},
    {"morph, monthly one beyond", true, MONTHLY, 24, 2478, SEGMENTCHECK::BEYONDCAPACITY, 24, 2502, 2502},
    {"morph, quarterly raised beyond", true, QUARTERLY, 12, 2490, SEGMENTCHECK::BEYONDCAPACITY, 16, 2506, 2506},
};

}  // namespace

TEST(SegmentPlan, VerdictsAndLengths)
{
    for (const PlanCase& c : PLANCASES) {
        SCOPED_TRACE(c.what);
        // TAPERPLAN takes no frequency: in the taper rows that field serves only to build the
        // series in the next test.
        const SEGMENTPLAN plan = c.morph ? MORPHPLAN(c.points, c.frequency, c.tcap) : TAPERPLAN(c.points, c.tcap);
        EXPECT_EQ(plan.VERDICT, c.verdict);
        EXPECT_EQ(plan.TADD, c.tadd);
        EXPECT_EQ(plan.DISPLAYPOINTS, c.displayPoints);
        EXPECT_EQ(plan.RESIDUALPOINTS, c.residualPoints);
    }
}

TEST(SegmentPlan, RefusedSegmentsChangeNothing)
{
    // Each of these would divide by zero or write beyond a series if built.
    for (const PlanCase& c : PLANCASES) {
        if (c.verdict == SEGMENTCHECK::FITS) continue;
        SCOPED_TRACE(c.what);
        Residuals r(c.tcap, c.frequency);
        RBOX cycleBox;
        // A value no builder would produce here, so the check after the call shows that the
        // display box was not written.
        cycleBox.NOPUNCT = 3;
        LONGVECTOR cycle;
        cycle.fill(UNTOUCHED);
        std::int32_t tadd = -5, tvert = -5, tvert2 = -5;
        bool rotated = false;
        const bool built =
            c.morph
                ? MAKEMORPHINGSEGMENT(c.points, c.frequency, r.box, cycleBox, r.y, cycle, tadd, tvert, tvert2, rotated)
                : MAKETAPEREDCOPY(c.points, r.box, cycleBox, r.y, cycle, tadd, tvert, tvert2, rotated);
        EXPECT_FALSE(built);
        // Compares the whole array, so a write beyond the data is found as well as a change in it.
        EXPECT_EQ(r.y.cells, r.original.cells);
        EXPECT_EQ(r.box.NOPUNCT, c.tcap);
        EXPECT_EQ(cycleBox.NOPUNCT, 3);
        EXPECT_EQ(cycle[0], UNTOUCHED);
        EXPECT_EQ(tadd, -5);
        EXPECT_FALSE(rotated);
    }
}

TEST(SegmentPlan, AddExtensionsRefusesWhatItCannotBuild)
{
    struct AddCase {
        int tcap;
        int tadd;
    };
    // no extension; a mirror reaching before the first observation; a series
    // of 2502 points
    const AddCase CASES[] = {{100, 0}, {100, -2}, {10, 11}, {2001, 251}};
    // With 11 added to 10 points, the tenth added point would need observation 9 - 10 = -1. With
    // 251 added to 2001 points the length would be 2001 + 501 = 2502.
    for (const AddCase& c : CASES) {
        SCOPED_TRACE(::testing::Message() << c.tcap << " points, " << c.tadd << " added");
        Residuals r(c.tcap, ANNUAL);
        EXPECT_FALSE(ADDEXTENSIONS(c.tadd, r.box, r.y));
        EXPECT_EQ(r.y.cells, r.original.cells);
        EXPECT_EQ(r.box.NOPUNCT, c.tcap);
        EXPECT_EQ(r.box.EXTRA, 0);
    }
    // The limits themselves are built: a mirror of all the data, a series of 2501.
    Residuals whole(10, ANNUAL);
    // One more than the display copy allows, which needs observation tadd itself. The circular
    // form reaches only to observation tadd - 1, so as many points as there are data can be built:
    // 10 + 19 = 29.
    EXPECT_TRUE(ADDEXTENSIONS(10, whole.box, whole.y));
    EXPECT_EQ(whole.box.NOPUNCT, 29);
    Residuals full(2002, ANNUAL);
    // 2002 + 2 * 250 - 1 = 2501 points, which use every index from 0 to MAXARRAY.
    EXPECT_TRUE(ADDEXTENSIONS(250, full.box, full.y));
    EXPECT_EQ(full.box.NOPUNCT, MAXARRAY + 1);
}
