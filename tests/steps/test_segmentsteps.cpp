// The trend-removal and synthetic-segment dialog's steps: its opening, the
// length box and its check with the messages, the two segments with the
// extensions graph requested between their two array steps, CONTINUE and
// RETURN, and the hand-overs to and from the regression dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "steps/getdatasteps.h"
#include "steps/polysteps.h"
#include "steps/segmentsteps.h"
#include "tests/support/same_record.h"
#include "tests/support/scripted_host.h"
#include "tests/support/series_loader.h"

namespace {

constexpr double PI = std::numbers::pi;

const char* const NOLENGTH = "You have yet to specify the length of the data extension";
const char* const EACHTOOLONG = "The length of each extension should not exceed half the length of the original data";
const char* const MORPHTOOLONG = "The length of the extension should not exceed half the length of the original data";
const char* const NOTNUMBER =
    "The length of the data extension must be a number, written in digits with at most one decimal point, such as 10 "
    "or 2.5";
const char* const NORESIDUALS =
    "The synthetic segment extends the residuals of a polynomial trend. Fit a polynomial trend to the data first";
const char* const EMPTY = "The extension would come to less than one data point. Specify a greater length";
const char* const BELOWYEAR = "The interpolation must last at least one year. Specify a greater length";
const char* const BELOWSTRETCH =
    "The interpolation must span at least 6 data points. Specify a greater percentage of the data";
const char* const TOOFEW =
    "The residuals hold too few points for a synthetic segment of that length. Specify a shorter length";

// What a refused action must leave alone.
struct Snapshot {
    LONGVECTOR residue, cycle;
    RBOX residueBox, cycleBox;
    bool extrapolated = false, nextForm = false;
    explicit Snapshot(const SESSION& S)
        : residue(S.RESIDUEVEC),
          cycle(S.CYCLEVEC),
          residueBox(S.RESIDUEBOX),
          cycleBox(S.CYCLEBOX),
          extrapolated(S.DATAEXTRAPOLATED),
          nextForm(S.NEXTFORM)
    {
    }
    bool same(const SESSION& S) const
    {
        return residue.cells == S.RESIDUEVEC.cells && cycle.cells == S.CYCLEVEC.cells &&
               sameRecord(residueBox, S.RESIDUEBOX) && sameRecord(cycleBox, S.CYCLEBOX) &&
               extrapolated == S.DATAEXTRAPOLATED && nextForm == S.NEXTFORM;
    }
};

class SegmentSteps : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedHost host;

    SegmentSteps() { STARTSESSION(S); }

    // n observations of the given frequency with the residuals of a
    // straight line fitted to them.
    void giveResiduals(int n, int frequency)
    {
        loadSeries(
            S, n, [](std::int32_t t) { return 3 + 0.1 * t + std::sin(0.9 * t) + 0.4 * std::cos(2.3 * t); }, frequency);
        S.DATANAME = "gdp";
        S.DATAEXTRAPOLATED = false;
        LONGVECTOR ones;
        for (int t = 0; t < n; ++t) ones[t] = 1;
        ASSERT_TRUE(FITPOLYTREND(S, ones, 1));
    }
    bool check(SEGMENTCHOICE choice, const std::string& text, double& points)
    {
        return CHECKEXTENSIONLENGTH(S, host, choice, text, points);
    }
};

}  // namespace

TEST_F(SegmentSteps, OpeningTellsWhetherATrendMustBeRemoved)
{
    struct Case {
        bool trended, residuals, alert;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        S.TRENDEDDATA = c.trended;
        S.WEHAVEPOLYRESIDUALS = c.residuals;
        EXPECT_EQ(TRENDTOREMOVE(S), c.alert) << c.trended << c.residuals;
    }
    EXPECT_STREQ(TRENDALERT, "There is a trend in the data, which must be removed");
    EXPECT_STREQ(NOTRENDALERT, "The data are free of trend");
    const std::string CRS(1, '\r');
    EXPECT_EQ(DIFFERENCINGNOTE, "A highpass component is extracted from the differenced data and" + CRS +
                                    "inflated to create the highpass component of the original data." + CRS +
                                    "Subtracting it from the data creates the trend-cycle component.");
    EXPECT_EQ(TAPERNOTE, "The extrapolations are at both ends of the data sequence. Specify" + CRS +
                             "their length as a percentage of that of the original data:");
    const std::string seasons = "The interpolation transforms the seasonal pattern of the final" + CRS +
                                "year into that of the initial year. Specify its length in years:";
    const std::string stretch = "The interpolation transforms the final segment of the data into" + CRS +
                                "the initial segment. Specify the length of the interpolation as" + CRS +
                                "as a percentage of the length of the data";
    EXPECT_EQ(MORPHNOTE(MONTHLY), seasons);
    EXPECT_EQ(MORPHNOTE(QUARTERLY), seasons);
    EXPECT_EQ(MORPHNOTE(ANNUAL), stretch);
    EXPECT_EQ(MORPHNOTE(OTHER), stretch);

    // Opening forgets how an earlier visit was left; RETURN says "not on".
    S.NEXTFORM = true;
    OPENTRENDREMOVAL(S);
    EXPECT_FALSE(S.NEXTFORM);
    S.NEXTFORM = true;
    TRENDREMOVALRETURN(S);
    EXPECT_FALSE(S.NEXTFORM);
}

TEST_F(SegmentSteps, TheLengthKeyFilter)
{
    for (char key : {'0', '7', '9', '.', char(8), char(0)}) EXPECT_TRUE(keyPasses(host, lengthKeys, key)) << int(key);
    EXPECT_TRUE(host.events.empty());
    for (char key : {'-', 'a', ',', ' ', '+'}) EXPECT_FALSE(keyPasses(host, lengthKeys, key)) << key;
    EXPECT_EQ(host.messages(), std::vector<std::string>(5, "Enter non-negative numeric values only"));
}

TEST_F(SegmentSteps, TheLengthCheck)
{
    struct Case {
        int points, frequency;
        SEGMENTCHOICE choice;
        std::string text;
        const char* message;  // nullptr: passes
        double POINTS;        // computed (checked when not negative)
    };
    const std::string huge(400, '9');
    const Case cases[] = {
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "", NOLENGTH, -1},
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "60", EACHTOOLONG, 60},
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "50", nullptr, 50},
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "10", nullptr, 10},
        {100, MONTHLY, SEGMENTCHOICE::TAPER, "2.5", nullptr, 2.5},
        {100, MONTHLY, SEGMENTCHOICE::MORPH, "2", nullptr, 24},
        {100, MONTHLY, SEGMENTCHOICE::MORPH, "5", MORPHTOOLONG, 60},
        {100, QUARTERLY, SEGMENTCHOICE::MORPH, "3", nullptr, 12},
        {100, QUARTERLY, SEGMENTCHOICE::MORPH, "13", MORPHTOOLONG, 52},
        {100, ANNUAL, SEGMENTCHOICE::MORPH, "20", nullptr, 20},
        {100, OTHER, SEGMENTCHOICE::MORPH, "51", MORPHTOOLONG, 51},
        // Texts the key filter lets through that are no number.
        {100, ANNUAL, SEGMENTCHOICE::TAPER, ".", NOTNUMBER, -1},
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "1.2.3", NOTNUMBER, -1},
        {100, MONTHLY, SEGMENTCHOICE::MORPH, "..", NOTNUMBER, -1},
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "-5", NOTNUMBER, -1},  // pasted
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "ten", NOTNUMBER, -1},
        {100, ANNUAL, SEGMENTCHOICE::TAPER, huge, EACHTOOLONG, -1},
        {100, MONTHLY, SEGMENTCHOICE::MORPH, huge, MORPHTOOLONG, -1},
        // Segments that cannot be built.
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "0.4", EMPTY, 0.4},
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "0", EMPTY, 0},
        // A length too small for a double is no length at all, not one too
        // long.
        {100, ANNUAL, SEGMENTCHOICE::TAPER, "0." + std::string(400, '0') + "1", EMPTY, 0},
        {100, MONTHLY, SEGMENTCHOICE::MORPH, "0.25", BELOWYEAR, 3},
        {100, QUARTERLY, SEGMENTCHOICE::MORPH, "0.5", BELOWYEAR, 2},
        {100, ANNUAL, SEGMENTCHOICE::MORPH, "5", BELOWSTRETCH, 5},
        {100, OTHER, SEGMENTCHOICE::MORPH, "6", nullptr, 6},
        {1000, ANNUAL, SEGMENTCHOICE::TAPER, "40", nullptr, 400},
        {1500, ANNUAL, SEGMENTCHOICE::MORPH, "50", nullptr, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, frequency " << c.frequency << ", '"
                                        << c.text.substr(0, 8) << "'");
        giveResiduals(c.points, c.frequency);
        host.clear();
        double POINTS = -1;
        const bool passed = check(c.choice, c.text, POINTS);
        EXPECT_EQ(passed, c.message == nullptr);
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (c.POINTS >= 0) {
            EXPECT_DOUBLE_EQ(POINTS, c.POINTS);
        }
    }

    // Segments beyond the capacity of a series: a taper of 800 points at each
    // end of 2000 observations, a morph of 600 after them.
    giveResiduals(2000, ANNUAL);
    host.clear();
    double POINTS = 0;
    EXPECT_FALSE(check(SEGMENTCHOICE::TAPER, "40", POINTS));
    EXPECT_FALSE(check(SEGMENTCHOICE::MORPH, "30", POINTS));
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{
                  "The extended series would have 3600 points, more than the 2501 a series can hold. Specify a "
                  "shorter length",
                  "The extended series would have 2600 points, more than the 2501 a series can hold. Specify a "
                  "shorter length"}));

    // Residuals shorter than the data: a mirror needs more than they hold.
    giveResiduals(100, ANNUAL);
    S.RESIDUEBOX.NOPUNCT = 10;
    host.clear();
    EXPECT_FALSE(check(SEGMENTCHOICE::TAPER, "10", POINTS));
    EXPECT_EQ(host.messages(), std::vector<std::string>{TOOFEW});

    // Data free of trend but no polynomial residuals to extend.
    giveResiduals(100, ANNUAL);
    S.WEHAVEPOLYRESIDUALS = false;
    host.clear();
    EXPECT_FALSE(check(SEGMENTCHOICE::TAPER, "10", POINTS));
    EXPECT_EQ(host.messages(), std::vector<std::string>{NORESIDUALS});
}

TEST_F(SegmentSteps, TaperedExtrapolationsOfOneHundredObservations)
{
    giveResiduals(100, ANNUAL);
    const LONGVECTOR x = S.RESIDUEVEC;
    // What the plot window sees while it shows the extensions.
    RBOX residueAtPlot, cycleAtPlot;
    LONGVECTOR cycleShown;
    bool extrapolatedAtPlot = true;
    host.onPlot = [&](SESSION& s) {
        residueAtPlot = s.RESIDUEBOX;
        cycleAtPlot = s.CYCLEBOX;
        cycleShown = s.CYCLEVEC;
        extrapolatedAtPlot = s.DATAEXTRAPOLATED;
        EXPECT_EQ(s.TVERT, 10);
        EXPECT_EQ(s.TVERT2, 110);
        EXPECT_TRUE(s.ROTATED);
    };
    bool PROCEED = true;
    double POINTS = 0;
    EXPECT_TRUE(TRENDREMOVALCONTINUE(S, host, SEGMENTCHOICE::TAPER, "10", PROCEED, POINTS));
    EXPECT_TRUE(PROCEED);
    EXPECT_TRUE(S.NEXTFORM);
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].graphType, EXTENSIONSGRAPH);
    EXPECT_EQ(host.plots()[0].text,
              "A sequence of 100 points, extended at both ends by 10 points, tapered  to zero by a cosine decrement "
              "to reduce their extremities to zero");
    EXPECT_TRUE(host.messages().empty());

    // The display copy: 120 points, the data in the middle between the two
    // mirror images; the residual series was still the data's own.
    EXPECT_FALSE(extrapolatedAtPlot);
    EXPECT_EQ(residueAtPlot.NOPUNCT, 100);
    EXPECT_EQ(cycleAtPlot.NOPUNCT, 120);
    EXPECT_EQ(cycleAtPlot.EXTRA, 10);
    for (int t = 0; t < 100; ++t) EXPECT_EQ(cycleShown[10 + t], x[t]);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(cycleShown[10 - k], 0.5 * (1 - std::cos((11 - k) * PI / 11)) * x[k], 1e-13) << k;
        EXPECT_NEAR(cycleShown[109 + k], 0.5 * (1 + std::cos(k * PI / 11)) * x[99 - k], 1e-13) << k;
    }

    // Afterwards the residual series holds the circular form: 19 more points,
    // the tenth of them 0.
    EXPECT_TRUE(S.DATAEXTRAPOLATED);
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 119);
    EXPECT_EQ(S.RESIDUEBOX.EXTRA, 19);
    EXPECT_EQ(S.RESIDUEVEC[109], 0);
    for (int k = 1; k < 20; ++k) {
        const double w = 0.5 * (1 + std::cos(k * PI / 10));
        const double expected = k < 10 ? w * x[99 - k] : k == 10 ? 0 : w * x[20 - k];
        EXPECT_NEAR(S.RESIDUEVEC[99 + k], expected, 1e-13) << k;
    }

    // The get-the-data menu's discard restores the residual series.
    DISCARDTHEEXTRAPOLATIONS(S, host);
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 100);
    EXPECT_FALSE(S.DATAEXTRAPOLATED);
}

TEST_F(SegmentSteps, CircularMorphs)
{
    struct Case {
        int frequency;
        const char* length;
        int segment;
    };
    // 2 years of monthly data; 3 years of quarterly data (R = 3 is odd: 16);
    // 20 per cent of 100 annual observations (S = 3, R = 6: 18).
    const Case cases[] = {{MONTHLY, "2", 24}, {QUARTERLY, "3", 16}, {ANNUAL, "20", 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        giveResiduals(100, c.frequency);
        host.clear();
        const LONGVECTOR x = S.RESIDUEVEC;
        int residualsAtPlot = 0;
        bool extrapolatedAtPlot = true;
        host.onPlot = [&](SESSION& s) {
            residualsAtPlot = s.RESIDUEBOX.NOPUNCT;
            extrapolatedAtPlot = s.DATAEXTRAPOLATED;
            EXPECT_EQ(s.TVERT, 50);
            EXPECT_EQ(s.TVERT2, 50 + c.segment);
            EXPECT_TRUE(s.ROTATED);
            // The rotated copy: the later half of the data first.
            EXPECT_EQ(s.CYCLEVEC[0], x[50]);
            EXPECT_EQ(s.CYCLEVEC[50 + c.segment], x[0]);
        };
        bool PROCEED = true;
        double POINTS = 0;
        EXPECT_TRUE(TRENDREMOVALCONTINUE(S, host, SEGMENTCHOICE::MORPH, c.length, PROCEED, POINTS));
        ASSERT_EQ(host.plots().size(), 1u);
        EXPECT_EQ(host.plots()[0].graphType, EXTENSIONSGRAPH);
        EXPECT_EQ(host.plots()[0].text,
                  "The data rotated to place the extrapolated segment in the middle. The segment assists the "
                  "transition between the two ends.");
        EXPECT_EQ(residualsAtPlot, 100 + c.segment);
        EXPECT_FALSE(extrapolatedAtPlot);
        EXPECT_TRUE(S.DATAEXTRAPOLATED);
        EXPECT_EQ(S.RESIDUEBOX.EXTRA, c.segment);
        if (c.frequency == MONTHLY) {
            // The segment starts as the last year and ends close to the first.
            EXPECT_EQ(S.RESIDUEVEC[100], x[88]);
            const double lambda = 0.5 * (1 + std::cos(23 * PI / 24));
            EXPECT_NEAR(S.RESIDUEVEC[123], (1 - lambda) * x[11] + lambda * x[99], 1e-13);
        }
    }
}

TEST_F(SegmentSteps, ContinueAndItsRefusals)
{
    giveResiduals(100, MONTHLY);
    bool PROCEED = true;
    double POINTS = 0;

    // No segment chosen: the dialog closes and the frequency page follows.
    EXPECT_TRUE(TRENDREMOVALCONTINUE(S, host, SEGMENTCHOICE::NONE, "", PROCEED, POINTS));
    EXPECT_TRUE(S.NEXTFORM);
    EXPECT_TRUE(host.events.empty());

    // A refused length changes nothing and keeps the dialog open, also for a
    // later CONTINUE without a segment.
    S.NEXTFORM = false;
    for (const char* text : {"", "60", ".", "0.2"}) {
        SCOPED_TRACE(text);
        host.clear();
        const Snapshot before(S);
        EXPECT_FALSE(TRENDREMOVALCONTINUE(S, host, SEGMENTCHOICE::TAPER, text, PROCEED, POINTS));
        EXPECT_FALSE(PROCEED);
        EXPECT_EQ(host.messages().size(), 1u);
        EXPECT_TRUE(host.plots().empty());
        EXPECT_TRUE(before.same(S));
    }
    EXPECT_FALSE(TRENDREMOVALCONTINUE(S, host, SEGMENTCHOICE::NONE, "", PROCEED, POINTS));

    // A length that passes: the segment, then the dialog closes.
    host.clear();
    EXPECT_TRUE(TRENDREMOVALCONTINUE(S, host, SEGMENTCHOICE::MORPH, "2", PROCEED, POINTS));
    EXPECT_TRUE(S.DATAEXTRAPOLATED && S.NEXTFORM);
    EXPECT_EQ(POINTS, 24);

    // A second segment: the message, nothing added, and the dialog closes.
    for (SEGMENTCHOICE choice : {SEGMENTCHOICE::TAPER, SEGMENTCHOICE::MORPH}) {
        host.clear();
        S.NEXTFORM = false;
        const Snapshot before(S);
        EXPECT_TRUE(TRENDREMOVALCONTINUE(S, host, choice, "10", PROCEED, POINTS));
        EXPECT_EQ(host.messages(), std::vector<std::string>{"The data have already been extrapolated"});
        EXPECT_TRUE(host.plots().empty());
        EXPECT_TRUE(S.NEXTFORM);
        S.NEXTFORM = false;
        EXPECT_TRUE(before.same(S));
    }
}

TEST_F(SegmentSteps, HandOversToAndFromTheRegressionDialog)
{
    std::vector<bool> markDuringPage;
    host.onPageRequest = [&](SESSION& s, const PAGEREQUEST&) {
        markDuringPage.push_back(s.REOPENFREQFILTERS);
        return true;
    };
    CHOOSEPOLYNOMIALTREND(S, host);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFpolyregress"});
    EXPECT_EQ(markDuringPage, std::vector<bool>{true});
    // However the regression dialog was left, the mark is gone afterwards.
    EXPECT_FALSE(S.REOPENFREQFILTERS);

    host.clear();
    HANDBACKTOTRENDREMOVAL(S, host);
    EXPECT_TRUE(host.events.empty());
    S.REOPENFREQFILTERS = true;
    HANDBACKTOTRENDREMOVAL(S, host);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFfreqfilters"});
    EXPECT_EQ(markDuringPage.back(), false);  // cleared before the dialog opens
    EXPECT_FALSE(S.REOPENFREQFILTERS);
}
