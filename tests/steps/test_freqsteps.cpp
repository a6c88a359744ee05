// The frequency-filter page's steps and the bandstop page's: the key filters
// and checks with their messages, the two routes with every plot in order
// (checked against the tests' own direct Fourier filters), the bandstop with
// its page, and the refusals, which change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "plot/graph.h"
#include "steps/freqsteps.h"
#include "steps/polysteps.h"
#include "tests/support/reference/frequency.h"
#include "tests/support/same_record.h"
#include "tests/support/scripted_host.h"
#include "tests/support/series_loader.h"

namespace {

namespace freqref = reference::frequency;

constexpr double PI = std::numbers::pi;

// The expected texts are compared whole with what the host recorded, so any change of wording,
// spacing or spelling on either side fails the tests. This one answers a readable number outside
// the range, while CUTOFFNOTNUMBER answers text that cannot be read as a number.
const char* const INTERVAL = "The cut-off point must lie in the interval [0, 180]";
const char* const CUTOFFNOTNUMBER =
    "The cut-off point must be a number of degrees from 0 to 180, written in digits with at most one decimal point";
const char* const ORDERRANGE = "The filter order must be grater than 0 and no greater than 15";
const char* const QUARTERLYORMONTHLY =
    "The deseasonalising filter needs quarterly or monthly data. A Quarterly or a Monthly data frequency must be "
    "specified when the data are read";
// The limit of 200 counts the seasonal frequencies themselves as well as the neighbours asked for,
// so the room left for neighbours depends on the data frequency: 194 for monthly data, 198 for
// quarterly data.
const char* const TOOMANY =
    "The seasonal frequencies and their neighbours may number at most 200 in all. Enter smaller numbers of "
    "neighbouring frequencies";

// The session series and records a refused filter must leave alone.
struct Snapshot {
    std::vector<LONGVECTOR> series;
    std::vector<RBOX> boxes;
    // Takes copies at the moment of construction, so the order matters in a test: build it after
    // the setup that may change the session and just before the call under test. Flags such as
    // WEHAVEATRENDCYCLE are not held, and a test that cares about them has to check them itself.
    explicit Snapshot(const SESSION& S)
        : series{S.DATAVECTOR, S.TRENDVECTOR, S.RESIDUEVEC, S.CYCLEVEC, S.SEASONVEC, S.PLOTVECTOR},
          boxes{S.DATABOX, S.TRENDBOX, S.RESIDUEBOX, S.CYCLEBOX, S.SEASONBOX, S.PLOTBOX, S.FOURIERRESBOX}
    {
    }
    // Takes a second snapshot of the session as it is now and compares the two pairwise. The cells
    // are compared exactly, with no tolerance and without regard to NOPUNCT, so a write beyond the
    // last data point counts as a change too.
    bool same(const SESSION& S) const
    {
        const Snapshot now(S);
        for (std::size_t k = 0; k < series.size(); ++k)
            if (series[k].cells != now.series[k].cells) return false;
        for (std::size_t k = 0; k < boxes.size(); ++k)
            if (!sameRecord(boxes[k], now.boxes[k])) return false;
        return true;
    }
};

// Shared ground for the tests: a started session, a scripted host that records messages, plots and
// pages, and short helpers. The usual order is giveData, then fitLine if the residuals route is
// wanted, then choose, then apply. GoogleTest builds a new fixture for each test, so nothing set
// in one test reaches another.
class FreqSteps : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    // Bound to the object that session owns. Members are initialised in the order of their
    // declaration, so this line has to stay below session, or the reference would be taken from a
    // pointer not yet set.
    SESSION& S = *session;
    ScriptedHost host;

    FreqSteps()
    {
        STARTSESSION(S);
        // The captions quote this name, as in "120 points of gdp", so the expected texts depend on
        // it.
        S.DATANAME = "gdp";
        // The plot window places its frame when it opens.
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
        // Called when a plot is shown, in place of a real window. With the 18 by 12 box above and
        // a 1920 by 1080 screen it leaves a frame 510 pixels wide, the width the turning-point
        // test relies on.
        host.onPlot = [](SESSION& s) { ACTIVATEPLOT(s, 1920, 1080); };
    }

    // A trending series with a slow cycle, a seasonal pattern and wiggles.
    void giveData(int n, int frequency)
    {
        loadSeries(
            S, n,
            [](std::int32_t t) {
                // The slow sine has a period of 45 points, which is 360 / 45 = 8 degrees per
                // period, and the cosine has a period of 12, which is 30 degrees, the first
                // seasonal frequency of monthly data. The last two terms spread some power over
                // higher frequencies. The formula has no random part, so a failure can be
                // repeated.
                return 50 + 0.4 * t + 6 * std::sin(2 * PI * t / 45.0) + 2 * std::cos(PI * t / 6) + std::sin(1.9 * t) +
                       0.3 * std::cos(0.77 * t * t);
            },
            frequency);
    }
    void fitLine()
    {
        // Equal weights for every data point. The loop takes its length from DATABOX, so the
        // series must have been loaded before this helper is called.
        LONGVECTOR ones;
        for (int t = 0; t < S.DATABOX.NOPUNCT; ++t) ones[t] = 1;
        // A failed ASSERT in a helper marks the test as failed but returns from the helper alone,
        // so the calling test would carry on without a fitted trend.
        ASSERT_TRUE(FITPOLYTREND(S, ones, 2));
    }
    // Copies the first n cells, starting at index 0. The braces hold two pointers, which do not
    // convert to double, so the vector is built from the range between them and not as a list of
    // two elements.
    std::vector<double> values(const LONGVECTOR& v, int n) const { return {&v[0], &v[0] + n}; }
    FREQUENCYOUTCOME apply(const FREQUENCYENTRIES& entries) { return APPLYFREQUENCYFILTER(S, host, entries); }
    void choose(std::int32_t family)
    {
        // Opening the page resets the family and clears FINDTURNPOINTS, and choosing a family
        // other than the lowpass clears it again. A test that wants turning points must therefore
        // set the flag after calling choose.
        OPENFREQUENCYFILTERS(S);
        CHOOSEFREQUENCYFILTER(S, family);
    }
};

void expectSeries(const std::vector<double>& got, const std::vector<double>& expected, double tolerance)
{
    // The lengths have to agree before the loop, because it indexes both vectors by the length of
    // the first. The loop stops at the first point out of tolerance and prints its index, which
    // keeps a wholly wrong series from flooding the output.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t t = 0; t < got.size(); ++t) ASSERT_NEAR(got[t], expected[t], tolerance) << t;
}

}  // namespace

TEST_F(FreqSteps, KeyFilters)
{
    struct Case {
        FREQUENCYBOX box;
        char key;
        const char* message;  // nullptr: the key passes
    };
    // The control characters 8 (backspace) and 0 have to pass, or the user could not correct an
    // entry. The decimal point separates the boxes: the order refuses it, while the cut-offs and
    // the smoothing parameter take it. The wording also differs, non-negative for the lower
    // cut-off and smoothing, positive for the upper cut-off.
    const Case cases[] = {
        {FREQUENCYBOX::FILTERORDER, '5', nullptr},
        {FREQUENCYBOX::FILTERORDER, char(8), nullptr},
        {FREQUENCYBOX::FILTERORDER, char(0), nullptr},
        {FREQUENCYBOX::FILTERORDER, '.', "Enter positive integer values only"},
        {FREQUENCYBOX::FILTERORDER, '-', "Enter positive integer values only"},
        {FREQUENCYBOX::LOWERCUTOFF, '.', nullptr},
        {FREQUENCYBOX::LOWERCUTOFF, '-', "Enter non-negative numeric values only"},
        {FREQUENCYBOX::SMOOTHING, '9', nullptr},
        {FREQUENCYBOX::SMOOTHING, 'e', "Enter non-negative numeric values only"},
        {FREQUENCYBOX::UPPERCUTOFF, '.', nullptr},
        {FREQUENCYBOX::UPPERCUTOFF, '-', "Enter positive numeric values only"},
        {FREQUENCYBOX::UPPERCUTOFF, ',', "Enter positive numeric values only"},
    };
    for (const Case& c : cases) {
        host.clear();
        EXPECT_EQ(keyPasses(host, frequencyKeys(c.box), c.key), c.message == nullptr) << c.key;
        // A key that passes must also be silent, hence the empty list. The host gathers messages
        // until it is cleared, which is why the loop clears it before each key.
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
    host.clear();
    // The bandstop page's boxes: the one above 60 degrees of monthly data has
    // a message of its own, every other box of either frequency the common one.
    EXPECT_TRUE(keyPasses(host, neighbourKeys(MONTHLY, 4), '3'));
    EXPECT_FALSE(keyPasses(host, neighbourKeys(QUARTERLY, 3), '.'));
    EXPECT_FALSE(keyPasses(host, neighbourKeys(MONTHLY, 4), 'x'));
    EXPECT_FALSE(keyPasses(host, neighbourKeys(QUARTERLY, 4), 'x'));
    EXPECT_FALSE(keyPasses(host, neighbourKeys(MONTHLY, 3), '.'));
    EXPECT_FALSE(keyPasses(host, neighbourKeys(MONTHLY, 5), '-'));
    // The host was not cleared between the six keys, so the list shows their order as well: five
    // refusals give five messages, the '3' adds none, and the special text comes second because
    // the monthly box 4 was the second key refused.
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"Enter integer values only", "Enter an integer values only between 0 and 5",
                                        "Enter integer values only", "Enter integer values only",
                                        "Enter integer values only"}));
}

TEST_F(FreqSteps, TheChecksOfTheCutOffs)
{
    struct Lowpass {
        std::string text;
        const char* message;
        double stored;  // UPPERCUT and CUTOFF afterwards
    };
    // A value that can be read is stored before its range is judged: "180.5" is refused and yet
    // leaves 180.5 in the record. An empty or unreadable text stores nothing, so the 7 put there
    // beforehand remains. The 400 nines exceed the largest double; they get the range message and
    // the 7 stays.
    const Lowpass lowpass[] = {
        {"30", nullptr, 30},
        {"180", nullptr, 180},
        {"0.5", nullptr, 0.5},
        {"0", INTERVAL, 0},
        {"180.5", INTERVAL, 180.5},
        {"", "You have yet to specify the cut-off point", 7},  // nothing else happens
        {".", CUTOFFNOTNUMBER, 7},                             // nothing is stored
        {"1.2.3", CUTOFFNOTNUMBER, 7},
        {"3o", CUTOFFNOTNUMBER, 7},
        {std::string(400, '9'), INTERVAL, 7},
    };
    for (const Lowpass& c : lowpass) {
        // Cut to 8 characters so that the entry of 400 digits does not fill the trace.
        SCOPED_TRACE(c.text.substr(0, 8));
        host.clear();
        FILTERRECORD f;
        // Marker values, different from every number in the table, so a field that was written can
        // be told from one left alone.
        f.UPPERCUT = 7;
        f.CUTOFF = 7;
        f.LOWERCUT = 5;
        EXPECT_EQ(CHECKLOWPASS(host, c.text, f), c.message == nullptr);
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(f.UPPERCUT, c.stored);
        EXPECT_EQ(f.CUTOFF, c.stored);
        // LOWERCUT becomes 0 whenever the text gets past the reading of its digits. It keeps 5 for
        // the empty and the malformed texts. The 400 nines are the exception the length test
        // singles out: the cut-off fields keep their 7, but LOWERCUT is already 0.
        EXPECT_EQ(f.LOWERCUT, c.stored == 7 && c.text.size() < 400 ? 5 : 0);
    }

    struct Bandpass {
        const char* lower;
        const char* upper;
        const char* message;
    };
    // One message is expected for each refusal, so the order of the checks shows. With both boxes
    // empty the lower one is reported. With "0" and an empty upper box the answer is the range
    // message, so the lower value is judged before the missing upper one is noticed. Equal
    // cut-offs are refused, since the upper must exceed the lower.
    const Bandpass bandpass[] = {
        {"30", "60", nullptr},
        {"0.1", "180", nullptr},
        {"30", "30", "The upper cut-off point must exceed the lower cut-off point"},
        {"60", "30", "The upper cut-off point must exceed the lower cut-off point"},
        {"", "", "You have yet to specify the lower cut-off point"},
        {"", "60", "You have yet to specify the lower cut-off point"},
        {"30", "", "You have yet to specify the upper cut-off point"},
        {"0", "", INTERVAL},
        {"181", "190", INTERVAL},
        {"30", "190", INTERVAL},
        {"..", "60", CUTOFFNOTNUMBER},
        {"30", "6.0.", CUTOFFNOTNUMBER},
    };
    for (const Bandpass& c : bandpass) {
        SCOPED_TRACE(std::string(c.lower) + " " + c.upper);
        host.clear();
        FILTERRECORD f;
        EXPECT_EQ(CHECKBANDPASS(host, c.lower, c.upper, f), c.message == nullptr);
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(FreqSteps, TheChecksOfOrderAndSmoothing)
{
    struct Butterworth {
        const char* order;
        const char* cutoff;
        const char* message;
        bool band;  // FILTERTYPE, LOWERCUT and UPPERCUT set
    };
    // Both ends of each range are accepted: orders 1 and 15, cut-offs 0 and 180. A cut-off of 0
    // passes here, though the lowpass check refuses it. The order 99999999999 does not fit in 32
    // bits and is answered as out of range, not as unreadable.
    const Butterworth butterworth[] = {
        {"4", "30", nullptr, true},
        {"15", "0", nullptr, true},
        {"1", "180", nullptr, true},
        {"0", "30", ORDERRANGE, true},
        {"16", "30", ORDERRANGE, true},
        {"99999999999", "30", ORDERRANGE, true},
        {"", "30", "You have yet to specify the filter order", true},
        {"4", "", "You have yet to specify the cut-off point", true},
        {"4", "181", " The cut-off point must be in the interval [0, 180]", true},
        {"2.5", "30", "The filter order must be a whole number from 1 to 15", false},
        {"4", ".", CUTOFFNOTNUMBER, false},
    };
    for (const Butterworth& c : butterworth) {
        SCOPED_TRACE(std::string(c.order) + " " + c.cutoff);
        host.clear();
        FILTERRECORD f;
        EXPECT_EQ(CHECKBUTTERWORTHFREQUENCYFILTER(host, c.order, c.cutoff, f), c.message == nullptr);
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        // The three fields are set even when the entry is refused for its range or for being
        // empty. A text that is not a proper number, "2.5" as an order or "." as a cut-off, ends
        // the check earlier and leaves the new record without them.
        EXPECT_EQ(f.FILTERTYPE == LOWPASS && f.UPPERCUT == 180 && f.LOWERCUT == 0, c.band);
    }

    struct Smoothing {
        const char* text;
        const char* message;
        double stored;
    };
    const char* const RANGE = "The smoothing parameter must be in the interval [0, 20,000]";
    // The range is closed at both ends, 0 and 20000. As with the cut-offs, 20001 is refused but
    // stored, while the empty and the malformed text leave the -1 in place. The decimal values
    // used, 1600.5 and 0.125, are exact in binary, so the later comparison needs no tolerance.
    const Smoothing smoothing[] = {
        {"1600", nullptr, 1600},
        {"0", nullptr, 0},
        {"20000", nullptr, 20000},
        {"1600.5", nullptr, 1600.5},  // a decimal value is taken as typed
        {"0.125", nullptr, 0.125},
        {"20001", RANGE, 20001},
        {"", "You have yet to specify the smoothing parameter", -1},
        {".",
         "The smoothing parameter must be a number from 0 to 20,000, written in digits with at most one decimal "
         "point",
         -1},
    };
    for (const Smoothing& c : smoothing) {
        SCOPED_TRACE(c.text);
        host.clear();
        FILTERRECORD f;
        f.SMOOTHINGPARAMETER = -1;
        EXPECT_EQ(CHECKHODRICKPRESCOTTFREQUENCYFILTER(host, c.text, f), c.message == nullptr);
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(f.SMOOTHINGPARAMETER, c.stored);
    }
}

TEST_F(FreqSteps, TheDeseasonalisingCheck)
{
    struct Case {
        bool polynomial;
        int frequency;
        const char* message;
    };
    // The first row has monthly data but no polynomial trend, so its message can come from the
    // missing trend alone. The rows with a trend then vary the data frequency by itself.
    const Case cases[] = {
        {false, MONTHLY,
         "The seasonal-adjusment procedure requires the data to be detrended via a weighted least-squares polynomial "
         "regression.Other methods of detrending are acceptable, provided that they do not affect the components "
         "at the seasonal frequencies"},
        {true, ANNUAL, QUARTERLYORMONTHLY},
        {true, OTHER, QUARTERLYORMONTHLY},
        {true, MONTHLY, nullptr},
        {true, QUARTERLY, nullptr},
    };
    for (const Case& c : cases) {
        host.clear();
        // The two fields are set by hand with no series loaded, which shows that this check does
        // not depend on the data points.
        S.WEHAVEAPOLYTREND = c.polynomial;
        S.DATABOX.DATAFREQUENCY = c.frequency;
        FILTERRECORD f;
        EXPECT_EQ(CHECKDESEASONALISINGFILTER(S, host, f), c.message == nullptr);
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        // The band from 0 to 180 degrees is written in every row, refused or not, so these values
        // say nothing about whether the check passed.
        EXPECT_EQ(f.FILTERTYPE, BANDPASS);
        EXPECT_EQ(f.LOWERCUT, 0);
        EXPECT_EQ(f.UPPERCUT, 180);
    }
}

TEST_F(FreqSteps, ChoosingAFilter)
{
    // Left over from an earlier choice, so that the reset on opening the page can be seen.
    S.FILTERSPEC.FILTERFAMILY = BUTTERWORTH;
    S.FINDTURNPOINTS = true;
    OPENFREQUENCYFILTERS(S);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, NOTSPECIFIED);
    EXPECT_FALSE(S.FINDTURNPOINTS);
    // With no family chosen, apply returns NOFILTER and the host records no event at all: no
    // message, plot or page.
    EXPECT_EQ(apply({}), FREQUENCYOUTCOME::NOFILTER);
    EXPECT_TRUE(host.events.empty());

    S.FINDTURNPOINTS = true;
    CHOOSEFREQUENCYFILTER(S, IDEALLOWPASS);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, LOWPASS);
    EXPECT_TRUE(S.FINDTURNPOINTS);  // the lowpass keeps the box's state
    EXPECT_FALSE(TURNINGPOINTSOFFERED(S));
    // Turning points are offered when two conditions meet, the ideal lowpass and residuals from a
    // polynomial. The same question asked before and after this line shows the second condition at
    // work.
    S.WEHAVEPOLYRESIDUALS = true;
    EXPECT_TRUE(TURNINGPOINTSOFFERED(S));
    // WEHAVEPOLYRESIDUALS is still true here, so the refusal to offer turning points comes from
    // the family alone. The flag is raised again on every pass because the previous choice cleared
    // it.
    for (std::int32_t family : {IDEALBANDPASS, IDEALDESEASONING, BUTTERWORTH, HODRICKPRESCOTT}) {
        S.FINDTURNPOINTS = true;
        CHOOSEFREQUENCYFILTER(S, family);
        EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, family);
        EXPECT_FALSE(S.FINDTURNPOINTS);
        EXPECT_FALSE(TURNINGPOINTSOFFERED(S));
    }
}

TEST_F(FreqSteps, DifferencingRouteAgainstDirectFourierFilters)
{
    struct Case {
        std::int32_t family;
        FREQUENCYENTRIES entries;
        freqref::Filter reference;
        std::vector<std::pair<int, std::string>> plots;
        int n, frequency;
    };
    using F = freqref::Family;
    // The entries stand in the order filter order, lower cut-off, upper cut-off, smoothing
    // parameter; a filter with a single cut-off uses the third place. The reference filter has its
    // own order: family, cut-off, lower, upper, order, smoothing. A new row must give the same
    // numbers in both forms. No polynomial is fitted in this test, which is what sends the filters
    // down the differencing route.
    const Case cases[] = {
        {IDEALLOWPASS,
         {"", "", "30", ""},
         {F::LOWPASS, 30},
         {{DATAOVERPLOTGRAPH,
           "A trend comprising Fourier components of frequencies less than 30 degrees per period interpolated "
           "through 120 points of gdp"},
          {DATAGRAPH, "The residual sequence from detrending 120 points of gdp via the Fourier method"}},
         120,
         MONTHLY},
        {BUTTERWORTH,
         {"6", "", "22.5", ""},
         {F::BUTTERWORTH, 22.5, 0, 0, 6},
         {{DATAOVERPLOTGRAPH,
           "The trend estimated by a Butterworth lowpass filter of order 6 interpolated through 101 points of gdp"},
          {DATAGRAPH,
           "The residual sequence from detrending 101 points of gdp via a Butterworth lowpass filter of order 6"}},
         101,
         QUARTERLY},
        {HODRICKPRESCOTT,
         {"", "", "", "1600"},
         {F::HODRICKPRESCOTT, 0, 0, 0, 0, 1600},
         {{DATAOVERPLOTGRAPH,
           "A trend determined by Hodrick-Prescott filter with a smoothing parameter of  1600, "
           "interpolated through 90 points of gdp"},
          {DATAGRAPH,
           "The residual sequence from fitting a trend via a Hodrick-Prescott filter with a smoothing "
           "parameter of 1600 to 90 points of gdp"}},
         90,
         OTHER},
        {IDEALBANDPASS,
         {"", "15", "60", ""},
         {F::BANDPASS, 0, 15, 60},
         {{DATAGRAPH,
           "A low-frequency cyclical component extracted from 96 points of gdp by an ideal bandpass filter "
           "with a lower cut-off frequency of 15 degrees and a upper cut-off frequency of 60 degrees"}},
         96,
         MONTHLY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        host.clear();
        giveData(c.n, c.frequency);
        // A marker that shows whether a trend was written. The bandpass extracts a cycle without
        // forming a trend, so its row expects to find -7 again.
        S.TRENDVECTOR.fill(-7);
        // Raised so that the filter has something to clear: results from an earlier seasonal
        // adjustment must not outlive a new filter.
        S.WEHAVESEASONALCOMPONENT = S.WEHAVEDEASONALISEDDATA = true;
        choose(c.family);
        ASSERT_EQ(apply(c.entries), FREQUENCYOUTCOME::APPLIED);
        const auto plots = host.plots();
        // The sizes must agree before the loop below indexes the expected plots by the number of
        // recorded ones.
        ASSERT_EQ(plots.size(), c.plots.size());
        for (std::size_t k = 0; k < plots.size(); ++k) {
            EXPECT_EQ(plots[k].graphType, c.plots[k].first);
            EXPECT_EQ(plots[k].text, c.plots[k].second);
        }
        const std::vector<double> y = values(S.DATAVECTOR, c.n);
        // Computed from the data by the reference code, without using any vector the step under
        // test has written, so an error in the step cannot hide in the expectation.
        const std::vector<double> cycle = freqref::differencedCycle(y, c.frequency, c.reference);
        expectSeries(values(S.CYCLEVEC, c.n), cycle, 1e-9);
        // The last plot shows the cycle: the residue, or the bandpass cycle.
        expectSeries(values(S.PLOTVECTOR, c.n), cycle, 1e-9);
        EXPECT_EQ(S.PLOTBOX.NOPUNCT, c.n);
        EXPECT_FALSE(S.WEHAVESEASONALCOMPONENT || S.WEHAVEDEASONALISEDDATA);
        if (c.family == IDEALBANDPASS) {
            EXPECT_EQ(S.TRENDVECTOR[0], -7);  // no trend
            continue;
        }
        // Trend plus cycle gives the data.
        for (int t = 0; t < c.n; ++t) EXPECT_NEAR(S.TRENDVECTOR[t] + S.CYCLEVEC[t], y[t], 1e-10) << t;
        EXPECT_TRUE(S.WEHAVEATRENDCYCLE && S.WEHAVETRENDRESIDUALS);
    }
}

TEST_F(FreqSteps, AStraightLinePassesTheDifferencingRouteUnchanged)
{
    struct Case {
        std::int32_t family;
        FREQUENCYENTRIES entries;
    };
    const Case cases[] = {{IDEALLOWPASS, {"", "", "20", ""}},
                          {IDEALLOWPASS, {"", "", "180", ""}},
                          {BUTTERWORTH, {"4", "", "30", ""}},
                          {HODRICKPRESCOTT, {"", "", "", "14400"}}};
    for (const Case& c : cases) {
        for (int frequency : {MONTHLY, QUARTERLY, ANNUAL}) {
            host.clear();
            const int n = 77;
            // Twofold differencing turns a straight line into zeros: 12.5, 11.75, 11 has
            // differences -0.75 and -0.75, and their difference is 0. Nothing is left for the
            // filter to act on, so the trend must return the line itself and the cycle must
            // vanish, whatever the family, cut-off or data frequency.
            loadSeries(
                S, n, [](std::int32_t t) { return 12.5 - 0.75 * t; }, frequency);
            choose(c.family);
            ASSERT_EQ(apply(c.entries), FREQUENCYOUTCOME::APPLIED);
            for (int t = 0; t < n; ++t) {
                EXPECT_NEAR(S.TRENDVECTOR[t], S.DATAVECTOR[t], 1e-9) << t;
                EXPECT_NEAR(S.CYCLEVEC[t], 0, 1e-9) << t;
            }
        }
    }
}

TEST_F(FreqSteps, CutOffsOnTheZeroFrequencyAreRefusedOnTheDifferencingRoute)
{
    giveData(100, MONTHLY);
    struct Case {
        std::int32_t family;
        FREQUENCYENTRIES entries;
        const char* message;  // nullptr: applied
    };
    // With 100 points the Fourier frequencies are 360 / 100 = 3.6 degrees apart, and a cut-off
    // belongs to the nearest one. 1.8 degrees is exactly half a step and still counts as the zero
    // frequency, so the bound itself is refused. 1.81 / 3.6 = 0.503 reaches the first frequency
    // and passes.
    const Case cases[] = {
        {IDEALLOWPASS,
         {"", "", "1.8", ""},
         "With 100 data points that have not been detrended, the cut-off point must exceed 1.8 degrees (180 / 100): "
         "a smaller cut-off falls on the zero frequency, where the twofold differencing cannot be undone"},
        {IDEALLOWPASS, {"", "", "1.81", ""}, nullptr},
        {IDEALBANDPASS,
         {"", "1", "40", ""},
         "With 100 data points that have not been detrended, the lower cut-off point must exceed 1.8 degrees (180 / "
         "100): a smaller cut-off falls on the zero frequency, where the twofold differencing cannot be undone"},
        {IDEALBANDPASS, {"", "1.9", "40", ""}, nullptr},
    };
    for (const Case& c : cases) {
        host.clear();
        choose(c.family);
        // Taken after choose, which changes the session in its own right, so that a difference
        // found later can come from apply alone.
        const Snapshot before(S);
        const FREQUENCYOUTCOME outcome = apply(c.entries);
        if (c.message == nullptr) {
            EXPECT_EQ(outcome, FREQUENCYOUTCOME::APPLIED);
            continue;
        }
        EXPECT_EQ(outcome, FREQUENCYOUTCOME::REFUSED);
        EXPECT_EQ(host.messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(host.plots().empty());
        EXPECT_TRUE(before.same(S));
    }
    // The bound is written rounded up, so that a cut-off above the number
    // written always passes: 180 / 7 = 25.714285... is written 25.7143.
    EXPECT_EQ(MSGZEROFREQUENCYCUTOFF(7, false),
              "With 7 data points that have not been detrended, the cut-off point must exceed 25.7143 degrees (180 / "
              "7): a smaller cut-off falls on the zero frequency, where the twofold differencing cannot be undone");
    giveData(7, OTHER);
    // The smallest cut-off that the rounded message invites must be accepted: 25.7143 lies just
    // above 180 / 7, so it reaches the first Fourier frequency.
    choose(IDEALLOWPASS);
    EXPECT_EQ(apply({"", "", "25.7143", ""}), FREQUENCYOUTCOME::APPLIED);
    // Too short to difference.
    giveData(2, OTHER);
    // Differencing twice shortens a series by two, so 2 points would leave nothing to filter. The
    // Hodrick-Prescott filter has no cut-off, which keeps the zero-frequency refusal out of this
    // case.
    choose(HODRICKPRESCOTT);
    host.clear();
    EXPECT_EQ(apply({"", "", "", "100"}), FREQUENCYOUTCOME::REFUSED);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"The twofold differencing needs at least 3 data points"});
}

TEST_F(FreqSteps, ResidualsRouteAgainstDirectFourierFilters)
{
    struct Case {
        std::int32_t family;
        FREQUENCYENTRIES entries;
        freqref::Filter reference;
        std::string caption;
    };
    using F = freqref::Family;
    const Case cases[] = {
        {IDEALLOWPASS,
         {"", "", "40", ""},
         {F::LOWPASS, 40},
         "A low-frequency cyclical component extracted from 131 points of gdp by an ideal lowpass filter with a "
         "cut-off frequency of 40 degrees"},
        {IDEALBANDPASS,
         {"", "10", "50", ""},
         {F::BANDPASS, 0, 10, 50},
         "A low-frequency cyclical component extracted from 131 points of gdp by an ideal bandpass filter with a "
         "lower cut-off frequency of 10 degrees and a upper cut-off frequency of 50 degrees"},
        {BUTTERWORTH,
         {"3", "", "25", ""},
         {F::BUTTERWORTH, 25, 0, 0, 3},
         "A low-frequency cyclical component extracted from 131 points of gdp by a Butterworth filter of order 3 "
         "with a cut-off frequency of 25 degrees"},
        {HODRICKPRESCOTT,
         {"", "", "", "0.125"},
         {F::HODRICKPRESCOTT, 0, 0, 0, 0, 0.125},
         "A low-frequency cyclical component extracted from 131 points of gdp by a Hodrick-Prescott filter with a "
         "smoothing parameter of 0.125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const int n = 131;
        // The data are loaded and the line fitted anew for every family, because a filter on this
        // route replaces the polynomial in TRENDVECTOR by the trend-cycle.
        giveData(n, QUARTERLY);
        fitLine();
        host.clear();
        S.WEHAVESEASONALCOMPONENT = S.WEHAVEDEASONALISEDDATA = true;
        choose(c.family);
        ASSERT_EQ(apply(c.entries), FREQUENCYOUTCOME::APPLIED);
        const auto plots = host.plots();
        ASSERT_EQ(plots.size(), 2u);
        EXPECT_EQ(plots[0].graphType, BICYCLEGRAPH);
        EXPECT_EQ(plots[0].text, c.caption);
        EXPECT_EQ(plots[1].graphType, DATAOVERPLOTGRAPH);
        EXPECT_EQ(plots[1].text,
                  "The trend-cycle component derived by adding the interpolated polynomial to the "
                  "low-frequency components of the residual sequence");

        const std::vector<double> y = values(S.DATAVECTOR, n);
        const std::vector<double> r = values(S.RESIDUEVEC, n);
        // On this route the residuals of the line are filtered as they are, without differencing,
        // so the reference needs neither the data frequency nor the data themselves.
        const std::vector<double> cycle = freqref::residualCycle(r, c.reference);
        expectSeries(values(S.CYCLEVEC, n), cycle, 1e-10);
        // The trend-cycle and the Fourier residuals add up to the data.
        for (int t = 0; t < n; ++t) {
            // After the second plot TRENDVECTOR holds the polynomial plus the cycle and PLOTVECTOR
            // holds the residuals less the cycle. The cycle cancels in the sum and the data must
            // come back: (y - r + cycle) + (r - cycle) = y.
            EXPECT_NEAR(S.TRENDVECTOR[t] + S.PLOTVECTOR[t], y[t], 1e-9) << t;
            EXPECT_NEAR(S.PLOTVECTOR[t], r[t] - cycle[t], 1e-10) << t;
        }
        EXPECT_TRUE(S.WEHAVEFOURIERRESIDUALS && S.WEHAVEATRENDCYCLE && S.WEHAVEABUSINESSCYCLE);
        EXPECT_FALSE(S.WEHAVESEASONALCOMPONENT || S.WEHAVEDEASONALISEDDATA || S.PLOTTURNINGPTS);
    }
}

TEST_F(FreqSteps, TurningPointsOfTheLowpassCycle)
{
    // The cycle cos(2 pi t / T + 0.3) on a frame of 601 pixels: its
    // derivative vanishes at 2 pi t / T + 0.3 = pi and 2 pi, that is at
    // pixels 271.8 and 572.3, so it changes sign at 272 and 573.
    const int T = 96;
    // One full turn over 96 points lies at 360 / 96 = 3.75 degrees, below the cut-off of 10 used
    // later, so the lowpass returns this cosine unchanged. Point t is drawn at pixel t * 601 / 96,
    // which gives the pixel positions named above.
    for (int t = 0; t < T; ++t) S.RESIDUEVEC[t] = std::cos(2 * PI * t / T + 0.3);
    S.RESIDUEBOX.NOPUNCT = T;
    S.DATABOX.NOPUNCT = T;
    S.THEREISDATA = true;
    // No line is fitted, since the residuals were written by hand. The two flags alone make the
    // step take the residuals route.
    S.WEHAVEAPOLYTREND = S.WEHAVEPOLYRESIDUALS = true;
    host.onPlot = [](SESSION& s) { s.SCREENBOX.BOXWDT = 601; };
    choose(IDEALLOWPASS);
    S.FINDTURNPOINTS = true;
    std::vector<bool> turningPointsShown;
    // Notes the state of PLOTTURNINGPTS at the moment each plot opens, which could not be
    // recovered after apply returns. The flag must be raised for the third plot and for neither of
    // the first two.
    host.onPlot = [&](SESSION& s) {
        s.SCREENBOX.BOXWDT = 601;
        turningPointsShown.push_back(s.PLOTTURNINGPTS);
    };
    ASSERT_EQ(apply({"", "", "10", ""}), FREQUENCYOUTCOME::APPLIED);
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[2].graphType, BICYCLEGRAPH);
    EXPECT_EQ(plots[2].text,
              "The turning points of the low-frequency cycle (red) identified by the derivative of "
              "the function (blue).");
    EXPECT_EQ(turningPointsShown, (std::vector<bool>{false, false, true}));
    // Cell 0 holds the number of turning points and the positions follow from cell 1. The later
    // comparison shifts its index by one for the same reason.
    EXPECT_EQ(S.TURNPOINT[0], 2);
    EXPECT_EQ(S.TURNPOINT[1], 272);
    EXPECT_EQ(S.TURNPOINT[2], 573);
    EXPECT_EQ(S.SEASONBOX.NOPUNCT, 601);

    // A wiggly series on the frame the plot window gives (18 cm: 510 pixels),
    // against the tests' own derivative.
    host.onPlot = [](SESSION& s) { ACTIVATEPLOT(s, 1920, 1080); };
    giveData(200, MONTHLY);
    fitLine();
    choose(IDEALLOWPASS);
    S.FINDTURNPOINTS = true;
    host.clear();
    ASSERT_EQ(apply({"", "", "24", ""}), FREQUENCYOUTCOME::APPLIED);
    // The reference is asked for turning points on 510 pixels, so a different frame width would
    // make the comparison meaningless. It is therefore asserted first.
    ASSERT_EQ(S.SCREENBOX.BOXWDT, 510);
    const std::vector<int> expected = freqref::turningPoints(values(S.RESIDUEVEC, 200), 24, 510);
    // Guards against an empty comparison: if the reference found few or no turning points, the
    // loop below would prove little.
    ASSERT_GT(expected.size(), 3u);
    ASSERT_EQ(S.TURNPOINT[0], static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(S.TURNPOINT[static_cast<int>(k) + 1], expected[k]);

    // Without a frame (page parameters never set) there are no turning points.
    host.onPlot = [](SESSION& s) { s.SCREENBOX.BOXWDT = 0; };
    host.clear();
    // FINDTURNPOINTS was not cleared, so the turning points are still asked for. The missing frame
    // costs the third plot and brings a message, but the filtering itself still counts as applied.
    ASSERT_EQ(apply({"", "", "24", ""}), FREQUENCYOUTCOME::APPLIED);
    EXPECT_EQ(host.plots().size(), 2u);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"There are no page parameters"});
}

TEST_F(FreqSteps, TheResidualsRouteDropsTheSyntheticSegment)
{
    giveData(120, MONTHLY);
    fitLine();
    bool PROCEED = true;
    double POINTS = 0;
    ASSERT_TRUE(TRENDREMOVALCONTINUE(S, host, SEGMENTCHOICE::TAPER, "10", PROCEED, POINTS));
    ASSERT_TRUE(S.DATAEXTRAPOLATED);
    // The copy has to be made before the filter runs, because the filter drops the segment and
    // sets the count back to 120. Here it holds the 120 residuals followed by 23 synthetic points.
    const std::vector<double> extended = values(S.RESIDUEVEC, S.RESIDUEBOX.NOPUNCT);
    ASSERT_EQ(extended.size(), 143u);
    choose(IDEALLOWPASS);
    host.clear();
    ASSERT_EQ(apply({"", "", "30", ""}), FREQUENCYOUTCOME::APPLIED);
    // Filtered with the segment, which is then dropped.
    EXPECT_FALSE(S.DATAEXTRAPOLATED);
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 120);
    EXPECT_EQ(S.CYCLEBOX.NOPUNCT, 120);
    EXPECT_EQ(S.RESIDUEBOX.EXTRA, 0);
    // The reference filters all 143 values and is cut to 120 afterwards. Cutting first would give
    // other Fourier frequencies, multiples of 360 / 120 instead of 360 / 143 degrees, and so
    // another cycle.
    std::vector<double> cycle = freqref::residualCycle(extended, {freqref::Family::LOWPASS, 30});
    cycle.resize(120);
    expectSeries(values(S.CYCLEVEC, 120), cycle, 1e-10);
}

TEST_F(FreqSteps, ACutOffOf180DegreesKeepsEveryFrequencyOfAnOddSample)
{
    // 31 points: half of 31 is 15, odd, and 180 degrees would round to 16,
    // beyond the highest Fourier frequency; it is held at 15, so the lowpass
    // of 180 degrees keeps the residuals whole.
    giveData(31, OTHER);
    fitLine();
    choose(IDEALLOWPASS);
    // The frequencies of 31 points are 360 / 31 = 11.61 degrees apart, so 180 degrees is 15.5
    // steps, while the highest frequency is the 15th, at about 174.2 degrees.
    ASSERT_EQ(apply({"", "", "180", ""}), FREQUENCYOUTCOME::APPLIED);
    for (int t = 0; t < 31; ++t) EXPECT_NEAR(S.CYCLEVEC[t], S.RESIDUEVEC[t], 1e-11) << t;
}

TEST_F(FreqSteps, TheBandstopWithItsPage)
{
    const int n = 144;
    giveData(n, MONTHLY);
    fitLine();
    // Raised by hand so that the check near the end of the first part can show the seasonal
    // adjustment clearing it.
    S.WEHAVEATRENDCYCLE = true;
    S.SEASONALADDITIONS = SEASTRINGVEC{};
    S.ADJACENTPOINTS = SHORTINTVEC{};
    // The user types 2 below 30 degrees and 1 above, then CONTINUE.
    host.onPageRequest = [&](SESSION& s, const PAGEREQUEST& request) {
        EXPECT_EQ(request.page, PAGE::BANDSTOPPAGE);
        EXPECT_EQ(host.plots().size(), 1u);  // after the periodogram
        s.SEASONALADDITIONS[1] = "2";
        s.SEASONALADDITIONS[2] = "1";
        EXPECT_TRUE(BANDSTOPCONTINUE(s, host));
        return true;
    };
    choose(IDEALDESEASONING);
    ASSERT_EQ(apply({}), FREQUENCYOUTCOME::APPLIED);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFbandstop"});
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[0].graphType, PERIODOGRAPH);
    EXPECT_EQ(plots[0].text,
              "The periodogram of the residual deviations from a trend interpolated into a monthly data "
              "sequence, showing evidence of seasonal fluctuations");
    EXPECT_EQ(plots[1].graphType, DATAGRAPH);
    EXPECT_EQ(plots[1].text,
              "The seasonal component extracted from 144 points of gdp by a frequency-domain "
              "seasonal-adjustment filter.");
    EXPECT_EQ(plots[2].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plots[2].text,
              "The plot of 144 monthly observations on gdp with a superimposed seasonally-adjusted sequence.");
    // Eleven entries serve monthly data, numbered from 1 in ADJACENTPOINTS, hence the shift by one
    // in the loop. Boxes left empty become 0.
    const std::int32_t counts[] = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(S.ADJACENTPOINTS[i], counts[i - 1]) << i;

    // With 144 points the frequencies are 2.5 degrees apart. Two neighbours below 30 degrees add
    // 25 and 27.5, and one above adds 32.5. The other seasonal frequencies are taken without
    // neighbours.
    const std::vector<double> seasonal =
        freqref::seasonalComponent(values(S.RESIDUEVEC, n), MONTHLY, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expectSeries(values(S.SEASONVEC, n), seasonal, 1e-10);
    expectSeries(values(S.PLOTVECTOR, n), seasonal, 1e-10);  // the seasonal plot
    // TRENDVECTOR now holds the seasonally adjusted series, not a smooth trend, so adding the
    // seasonal component gives back the data.
    for (int t = 0; t < n; ++t) EXPECT_NEAR(S.SEASONVEC[t] + S.TRENDVECTOR[t], S.DATAVECTOR[t], 1e-10) << t;
    EXPECT_TRUE(S.WEHAVESEASONALCOMPONENT && S.WEHAVEDEASONALISEDDATA);
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);

    // RETURN on the page: the counts of the last conversion, although the
    // texts were changed.
    host.clear();
    // Changes a text but does not call BANDSTOPCONTINUE, so the "4" is never converted and must
    // have no effect on the result.
    host.onPageRequest = [](SESSION& s, const PAGEREQUEST&) {
        s.SEASONALADDITIONS[3] = "4";
        return true;
    };
    ASSERT_EQ(apply({}), FREQUENCYOUTCOME::APPLIED);
    expectSeries(values(S.SEASONVEC, n), seasonal, 1e-10);

    // Quarterly data: entries 1 to 3, the rest kept.
    giveData(n, QUARTERLY);
    fitLine();
    host.clear();
    host.onPageRequest = [&](SESSION& s, const PAGEREQUEST&) {
        s.SEASONALADDITIONS[1] = "";
        s.SEASONALADDITIONS[2] = "3";
        s.SEASONALADDITIONS[3] = "1";
        // Passes on the result of the conversion as the page's answer. Going by the texts above,
        // the empty first box must become 0, not keep the 2 converted for the monthly data.
        return BANDSTOPCONTINUE(s, host);
    };
    ASSERT_EQ(apply({}), FREQUENCYOUTCOME::APPLIED);
    EXPECT_EQ(S.ADJACENTPOINTS[1], 0);
    EXPECT_EQ(S.ADJACENTPOINTS[2], 3);
    EXPECT_EQ(S.ADJACENTPOINTS[3], 1);
    expectSeries(values(S.SEASONVEC, n), freqref::seasonalComponent(values(S.RESIDUEVEC, n), QUARTERLY, {0, 3, 1}),
                 1e-10);
}

TEST_F(FreqSteps, BandstopRefusals)
{
    // A page that would return at once. The first two refusals also expect an empty list of pages,
    // so they must come before the page is asked for.
    host.onPageRequest = [](SESSION&, const PAGEREQUEST&) { return true; };
    // Neither quarterly nor monthly data.
    giveData(100, ANNUAL);
    fitLine();
    choose(IDEALDESEASONING);
    Snapshot before(S);
    host.clear();
    EXPECT_EQ(apply({}), FREQUENCYOUTCOME::REFUSED);
    EXPECT_EQ(host.messages(), std::vector<std::string>{QUARTERLYORMONTHLY});
    EXPECT_TRUE(host.plots().empty() && host.pages().empty());
    EXPECT_TRUE(before.same(S));

    // Too few residuals for their periodogram.
    giveData(15, MONTHLY);
    fitLine();
    before = Snapshot(S);
    // This flag is not part of the snapshot, so it is kept separately. The refusal for too few
    // residuals must leave it as it was.
    const bool enough = S.ENOUGHDATA;
    host.clear();
    EXPECT_EQ(apply({}), FREQUENCYOUTCOME::REFUSED);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"There are 15 residual data points. The deseasonalising filter needs at least "
                                       "16, for the periodogram of the residuals on which the seasonal bands are "
                                       "judged"});
    EXPECT_TRUE(host.plots().empty() && host.pages().empty());
    EXPECT_TRUE(before.same(S));
    EXPECT_EQ(S.ENOUGHDATA, enough);

    // Without a polynomial trend the check refuses.
    S.WEHAVEAPOLYTREND = false;
    host.clear();
    EXPECT_EQ(apply({}), FREQUENCYOUTCOME::REFUSED);
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_TRUE(host.plots().empty());
}

TEST_F(FreqSteps, TheBandstopPageConvertsItsCounts)
{
    struct Case {
        int frequency;
        std::vector<std::string> texts;  // entries 1 ..
        const char* message;             // nullptr: converted
        std::vector<int> counts;         // entries 1 .. 12 afterwards
    };
    // Marker counts that show which entries a conversion writes. Quarterly data write entries 1 to
    // 3, monthly data 1 to 11, and annual data none, although that call still succeeds.
    const std::vector<int> before = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    // A refusal changes no count, even when earlier boxes were readable: "1", "2", "3", "abc"
    // leaves every 5 in place. The limit for quarterly data follows from its two seasonal
    // frequencies: 2 + 100 + 98 = 200 is accepted, and 99 in the second box makes 201 and is
    // refused.
    const Case cases[] = {
        {QUARTERLY, {"2", "", "1"}, nullptr, {2, 0, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {MONTHLY, {"2", "1"}, nullptr, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {MONTHLY, {"9", "", "", "9"}, nullptr, {9, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 5}},
        {ANNUAL, {"2", "1"}, nullptr, before},
        {MONTHLY,
         {"1", "2", "3", "abc"},
         "The number of neighbouring frequencies above 60 degrees must be a whole number, 0 or more, not \"abc\"",
         before},
        {QUARTERLY,
         {"1", "", "-2"},
         "The number of neighbouring frequencies below 180 degrees must be a whole number, 0 or more, not \"-2\"",
         before},
        {MONTHLY, {"99999999999"}, TOOMANY, before},
        // 6 seasonal frequencies and 194 neighbours are the most.
        {MONTHLY, {"194"}, nullptr, {194, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {MONTHLY, {"194", "1"}, TOOMANY, before},
        {QUARTERLY, {"100", "98"}, nullptr, {100, 98, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {QUARTERLY, {"100", "99"}, TOOMANY, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " " << c.texts[0]);
        host.clear();
        SEASTRINGVEC texts;
        // The page's texts are numbered from 1. Boxes that a case does not mention stay empty and
        // are converted to 0 where the data frequency uses them.
        for (std::size_t k = 0; k < c.texts.size(); ++k) texts[static_cast<long>(k) + 1] = c.texts[k];
        SHORTINTVEC counts;
        for (int i = 1; i <= 12; ++i) counts[i] = before[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(CHECKTHEADDITIONS(host, c.frequency, texts, counts), c.message == nullptr);
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(counts[i], c.counts[static_cast<std::size_t>(i - 1)]) << i;
    }

    // A refused conversion keeps the page open and extracts nothing.
    giveData(60, MONTHLY);
    fitLine();
    S.SEASONALADDITIONS[1] = "1.5";
    // A marker for the extraction: the refused call must leave the 3 in place, and the accepted
    // one must overwrite it.
    S.SEASONVEC.fill(3);
    host.clear();
    // Called directly, with no filter chosen and no page open, so it shows what the CONTINUE key
    // does by itself. "1.5" is refused because a count must be a whole number.
    EXPECT_FALSE(BANDSTOPCONTINUE(S, host));
    EXPECT_EQ(S.SEASONVEC[0], 3);
    S.SEASONALADDITIONS[1] = "1";
    EXPECT_TRUE(BANDSTOPCONTINUE(S, host));
    EXPECT_NE(S.SEASONVEC[0], 3);
}

// The main menu's key opens the frequency-filter page with no series read;
// after a session start the record of the last series is still there, but it
// is no longer the data: every filter is refused and the get-the-data menu
// opens, the session as it was.
TEST_F(FreqSteps, WithoutDataNothingIsFilteredAndTheGetTheDataMenuOpens)
{
    giveData(100, QUARTERLY);
    // The second start comes after the loading on purpose. It leaves the series in memory but no
    // longer counts it as data, which is the state the refusals below have to recognise.
    STARTSESSION(S);
    const std::pair<std::int32_t, FREQUENCYENTRIES> filters[] = {
        {IDEALLOWPASS, {"", "", "30", ""}},
        {IDEALBANDPASS, {"", "10", "40", ""}},
        {BUTTERWORTH, {"6", "", "30", ""}},
        {HODRICKPRESCOTT, {"", "", "", "1600"}},
    };
    for (const auto& [family, entries] : filters) {
        host.clear();
        choose(family);
        const Snapshot before(S);
        EXPECT_EQ(apply(entries), FREQUENCYOUTCOME::REFUSED) << family;
        EXPECT_EQ(host.pages(), std::vector<std::string>{"TFgetdata"}) << family;
        EXPECT_TRUE(host.plots().empty()) << family;
        EXPECT_TRUE(before.same(S)) << family;
        // The snapshot covers series and records but not these flags, so a refused filter is
        // checked here for not having claimed a result.
        EXPECT_FALSE(S.WEHAVEATRENDCYCLE || S.WEHAVETRENDRESIDUALS || S.WEHAVEABUSINESSCYCLE) << family;
    }
}
