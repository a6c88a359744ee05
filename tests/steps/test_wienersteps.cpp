// The steps of the Wiener-Kolmogorov pages: the checks of the boxes with their
// messages, the key filters, every click of the list (the check and
// specification first, then the pole-zero diagram, the gain, the impulse page
// and the application of the filter with their captions, graph types and
// flags), the seasonal filter's demand for a quarterly or monthly frequency,
// and the impulse page's check; the results against the dense filter
// matrices and closed forms of the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "plot/graph.h"
#include "steps/datecheck.h"
#include "steps/wienersteps.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/reference/wk_dense.h"
#include "tests/support/same_record.h"
#include "tests/support/scripted_host.h"

namespace {

constexpr double PI = std::numbers::pi;

// A box that remembers what the checks did to it.
class RecordingBox : public EntryBox {
public:
    // The count is the whole effect of empty(): the texts live in strings beside the boxes, so a
    // refused text is still there at the next click unless the test changes it.
    int emptied = 0;
    void markRefused(bool) override {}
    void empty() override { ++emptied; }
};

// The same value, NaN included (a refusal must not even touch the bits).
bool same(double a, double b) { return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b); }
bool same(const COMPLEX& a, const COMPLEX& b) { return same(a.RE, b.RE) && same(a.IM, b.IM); }

template <class ARRAY>
bool sameArray(const ARRAY& a, const ARRAY& b)
{
    // The walk covers the whole array and not just the points in use, so a write past the end of
    // the series is found too.
    for (std::size_t k = 0; k < a.cells.size(); ++k)
        if (!same(a.cells[k], b.cells[k])) return false;
    return true;
}

bool sameValues(std::initializer_list<double> a, std::initializer_list<double> b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) { return same(x, y); });
}

bool sameFilter(const FILTERRECORD& a, const FILTERRECORD& b)
{
    // The doubles go through same(), so a NaN in a field counts as equal to a NaN; with == a copy
    // of such a record would differ from its original.
    return sameValues({a.CUTOFF, a.SMOOTHINGPARAMETER, a.SEASONALPOLE, a.FILTERFACTOR},
                      {b.CUTOFF, b.SMOOTHINGPARAMETER, b.SEASONALPOLE, b.FILTERFACTOR}) &&
           a.FILTERFAMILY == b.FILTERFAMILY && a.FILTERTYPE == b.FILTERTYPE && a.FILTERORDER == b.FILTERORDER &&
           a.SEASONALITY == b.SEASONALITY;
}

// Everything the pages and the filters touch.
void expectSameSession(const SESSION& a, const SESSION& b)
{
    // EXPECT and not ASSERT, so one run shows each listed member that differs. The list is kept by
    // hand: a member that a step begins to write has to be added here, or the tests that a refusal
    // changes nothing will not see it.
    EXPECT_TRUE(sameArray(a.DATAVECTOR, b.DATAVECTOR));
    EXPECT_TRUE(sameArray(a.TRENDVECTOR, b.TRENDVECTOR));
    EXPECT_TRUE(sameArray(a.RESIDUEVEC, b.RESIDUEVEC));
    EXPECT_TRUE(sameArray(a.SEASONVEC, b.SEASONVEC));
    EXPECT_TRUE(sameArray(a.PLOTVECTOR, b.PLOTVECTOR));
    EXPECT_TRUE(sameArray(a.POLES, b.POLES));
    EXPECT_TRUE(sameArray(a.ZEROS, b.ZEROS));
    EXPECT_TRUE(sameArray(a.NUMERATOR, b.NUMERATOR));
    EXPECT_TRUE(sameArray(a.DENOMINATOR, b.DENOMINATOR));
    for (const auto& [x, y] : {std::pair{&a.DATABOX, &b.DATABOX},
                               {&a.TRENDBOX, &b.TRENDBOX},
                               {&a.RESIDUEBOX, &b.RESIDUEBOX},
                               {&a.SEASONBOX, &b.SEASONBOX},
                               {&a.PLOTBOX, &b.PLOTBOX}})
        EXPECT_TRUE(sameRecord(*x, *y));
    EXPECT_TRUE(sameFilter(a.FILTERSPEC, b.FILTERSPEC));
    EXPECT_EQ(a.LEGEND, b.LEGEND);
    EXPECT_EQ(a.GRAPHTYPE, b.GRAPHTYPE);
    EXPECT_EQ(a.NEXTFORM, b.NEXTFORM);
    EXPECT_EQ(a.WEHAVEATRENDCYCLE, b.WEHAVEATRENDCYCLE);
    EXPECT_EQ(a.WEHAVETRENDRESIDUALS, b.WEHAVETRENDRESIDUALS);
    EXPECT_EQ(a.WEHAVESEASONALCOMPONENT, b.WEHAVESEASONALCOMPONENT);
    EXPECT_EQ(a.WEHAVEDEASONALISEDDATA, b.WEHAVEDEASONALISEDDATA);
}

// Drives the list of the page as a user would. A helper such as butterworth() picks the family and
// fills its box texts, click() hands boxes, texts and flags to WIENERLISTCLICK, and the step calls
// back into the host: each plot asked for is kept as a copy of the session, and a request for the
// impulse page is answered by WIENERPULSECONTINUE with span, point and choice. Tests replace
// onPageRequest or onPlot where they need another answer.
class WienerSteps : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    // Bound to *session, so session must stay declared above it: members are initialised in the
    // order of their declaration.
    SESSION& S = *session;
    ScriptedHost host;
    RecordingBox cutOffBox, orderBox, lambdaBox, poleBox;
    // What the four boxes hold.
    std::string cutOffText, orderText, lambdaText, poleText;
    WIENERFLAGS flags;
    // The sessions at each plot requested.
    std::vector<std::unique_ptr<SESSION>> plotted;
    // What the impulse page's boxes hold when it is requested, and its choice.
    std::string span, point;
    std::int32_t choice = PULSERESPONSE;

    WienerSteps()
    {
        // PAGEPARAMETERS takes the box width and height as arguments, so they are set before it;
        // 18 by 12 gives a screen box 510 pixels wide, which the gain test relies on.
        STARTSESSION(S);
        S.NOPAGEPARAMETERS = false;
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        S.DATANAME = "gdp";
        // A full copy, since the session moves on: applying a filter asks for two plots in one
        // click, and the second has another caption and plot vector than the first.
        host.onPlot = [this](SESSION& s) { plotted.push_back(std::make_unique<SESSION>(s)); };
        // The impulse page: CONTINUE with its boxes.
        host.onPageRequest = [this](SESSION& s, const PAGEREQUEST& r) {
            // Requests for other pages are answered false, as by a host that cannot show them. For
            // the impulse page the two outputs start unspecified at each request, so nothing
            // carries over from an earlier visit.
            if (r.page != PAGE::WIENERPULSE) return false;
            std::int32_t T = UNSPECIFIEDSPAN, k = UNSPECIFIEDSPAN;
            return WIENERPULSECONTINUE(s, host, choice, span, point, T, k);
        };
    }

    void giveData(const reference::Vec& y, std::int32_t frequency = OTHER)
    {
        // The default frequency OTHER suits the two trend filters; the seasonal filter stops to
        // ask for a quarterly or monthly one, so its tests pass a frequency.
        reference::load(y, S.DATAVECTOR);
        S.DATABOX.NOPUNCT = static_cast<std::int32_t>(y.size());
        S.DATABOX.DATAFREQUENCY = frequency;
        S.THEREISDATA = true;
    }
    void family(std::int32_t f) { CHOOSEWIENERFAMILY(S, f); }
    bool click(std::int32_t line)
    {
        const WIENERBOXES boxes = {
            {cutOffBox, cutOffText}, {orderBox, orderText}, {lambdaBox, lambdaText}, {poleBox, poleText}};
        return WIENERLISTCLICK(S, host, line, boxes, flags);
    }
    void butterworth(const char* c, const char* n)
    {
        family(BUTTERWORTH);
        cutOffText = c;
        orderText = n;
    }
    void hodrickPrescott(const char* l)
    {
        family(HODRICKPRESCOTT);
        lambdaText = l;
    }
    void seasonal(const char* l = SEASONALLAMBDATEXT, const char* p = SEASONALPOLETEXT)
    {
        family(DESEASONING);
        lambdaText = l;
        poleText = p;
    }
    std::vector<double> plotVector(const SESSION& s, int n) const { return {&s.PLOTVECTOR[0], &s.PLOTVECTOR[0] + n}; }
};

// A series with a trend, a cycle and a quarterly or monthly pattern.
reference::Vec sampleSeries(int T, int s, unsigned seed)
{
    reference::Vec y = reference::randomWalk(T, seed);
    // With s = 4 the pattern added is 0, 3.5, 0, -3 over the quarters: the sine gives 0, 3, 0, -3
    // and the second quarter gets 0.5 more, so the pattern is more than a single sine wave.
    for (int t = 0; t < T; ++t) y[t] += 3 * std::sin(2 * PI * t / s) + 0.5 * (t % s == 1);
    return y;
}

}  // namespace

TEST_F(WienerSteps, ButterworthCheckStoresBeforeTestingAndEmptiesRefusedBoxes)
{
    // Each row holds the two texts and what must follow from them: flags, messages, how often each
    // box is emptied, and the record afterwards. An empty box brings a message but is not emptied
    // again.
    struct Case {
        const char* cutOff;
        const char* order;
        bool cutOffSpecified, orderSpecified;
        std::vector<std::string> messages;
        int cutOffEmptied, orderEmptied;
        // A text that reads as a number is stored before its range is tested: "181" is refused and
        // leaves 181 in the record, and "0" leaves order 0. A text that does not read, or an order
        // too large for 32 bits, leaves the starting 45 or 7.
        double storedCutOff;
        std::int32_t storedOrder;
    };
    // The record starts with 45 degrees and order 7 before each case.
    const Case cases[] = {
        {"",
         "",
         false,
         false,
         {"No cutoff frequency has been specified", "No filter order has been specified"},
         0,
         0,
         45,
         7},
        {"180", "15", true, true, {}, 0, 0, 180, 15},
        {"0", "1", true, true, {}, 0, 0, 0, 1},
        {"181", "4", false, true, {"The cut-off value must be between 0 and 180"}, 1, 0, 181, 4},
        {"30", "0", true, false, {"The order must be between 1 and 15"}, 0, 1, 30, 0},
        {"30", "16", true, false, {"The order must be between 1 and 15"}, 0, 1, 30, 16},
        // Texts the key filters let through (or a paste put in) that are no number.
        {"1..2", "4", false, true, {MSGWKCUTOFFNOTNUMBER}, 1, 0, 45, 4},
        {".", "x", false, false, {MSGWKCUTOFFNOTNUMBER, MSGORDERNOTNUMBER}, 1, 1, 45, 7},
        {"22.5", "3.0", true, false, {MSGORDERNOTNUMBER}, 0, 1, 22.5, 7},
        // Too large for the record: the range message and nothing stored.
        {"30", "99999999999", true, false, {"The order must be between 1 and 15"}, 0, 1, 30, 7},
        {"-5",
         "2147483648",
         false,
         false,
         {"The cut-off value must be between 0 and 180", "The order must be between 1 and 15"},
         1,
         1,
         -5,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cutOff) + " / " + c.order);
        host.clear();
        cutOffBox.emptied = orderBox.emptied = 0;
        S.FILTERSPEC.CUTOFF = 45;
        S.FILTERSPEC.FILTERORDER = 7;
        // Each flag starts as the opposite of what is expected, so the check must write both of
        // them, true as well as false.
        bool cutOffSpecified = !c.cutOffSpecified, orderSpecified = !c.orderSpecified;
        CHECKBUTTERWORTH(S, host, {cutOffBox, c.cutOff}, {orderBox, c.order}, cutOffSpecified, orderSpecified);
        EXPECT_EQ(cutOffSpecified, c.cutOffSpecified);
        EXPECT_EQ(orderSpecified, c.orderSpecified);
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_EQ(cutOffBox.emptied, c.cutOffEmptied);
        EXPECT_EQ(orderBox.emptied, c.orderEmptied);
        EXPECT_EQ(S.FILTERSPEC.CUTOFF, c.storedCutOff);
        EXPECT_EQ(S.FILTERSPEC.FILTERORDER, c.storedOrder);
    }
    // A cut-off beyond the range of doubles is refused without being stored.
    host.clear();
    S.FILTERSPEC.CUTOFF = 45;
    bool a = true, b = true;
    // The text is 1 with 400 zeros, 1e400, which no double holds. The range message is the same as
    // for 181, but here 45 stays in the record since there is no value to store.
    CHECKBUTTERWORTH(S, host, {cutOffBox, "1" + std::string(400, '0')}, {orderBox, "4"}, a, b);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"The cut-off value must be between 0 and 180"});
    EXPECT_EQ(S.FILTERSPEC.CUTOFF, 45);
}

TEST_F(WienerSteps, LambdaAndPoleChecks)
{
    struct Case {
        const char* lambda;
        const char* pole;
        bool lambdaSpecified, poleSpecified;
        std::vector<std::string> messages;
    };
    // The interval for lambda includes 20000 and excludes 0; the pole excludes both 0 and 1. Each
    // value is judged alone: a bad pole leaves lambda accepted, as with "0.125" and ".", and the
    // last row shows the same the other way round.
    const Case cases[] = {
        {"20000", "0.999", true, true, {}},
        {"20001",
         "1",
         false,
         false,
         {"The value must be greater than 0 and no greater than 20,000",
          "The value of the pole must lie in the interval (0, 1)"}},
        {"0",
         "0",
         false,
         false,
         {"The value must be greater than 0 and no greater than 20,000",
          "The value of the pole must lie in the interval (0, 1)"}},
        {"", "", false, false, {"No smoothing parameter has been specified", "No pole parameter has been specified"}},
        {"0.125", ".", true, false, {"The pole parameter must be a number in the interval (0, 1)"}},
        {"1600..", "0.6", false, true, {MSGLAMBDANOTNUMBER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lambda) + " / " + c.pole);
        host.clear();
        bool l = false, p = false;
        CHECKDESEASONING(S, host, {lambdaBox, c.lambda}, {poleBox, c.pole}, l, p);
        EXPECT_EQ(l, c.lambdaSpecified);
        EXPECT_EQ(p, c.poleSpecified);
        EXPECT_EQ(host.messages(), c.messages);
        // The Hodrick-Prescott check of the same lambda agrees.
        host.clear();
        bool hp = !c.lambdaSpecified;
        CHECKHODRICKPRESCOTT(S, host, {lambdaBox, c.lambda}, hp);
        EXPECT_EQ(hp, c.lambdaSpecified);
        // The Hodrick-Prescott check sees lambda alone, so it gives one message where lambda is
        // refused and none where the pole caused the trouble.
        EXPECT_EQ(host.messages().size(), c.messages.empty() ? 0u : c.lambdaSpecified ? 0u : 1u);
    }
    EXPECT_EQ(S.FILTERSPEC.SMOOTHINGPARAMETER, 0.125);  // the last lambda accepted or stored
}

TEST_F(WienerSteps, KeyFilters)
{
    // The cut-off, lambda and pole boxes take digits and the point, the order
    // box and the impulse page's boxes digits.
    for (const char key : {'0', '5', '9', '.', '\b', '\0'}) EXPECT_TRUE(keyPasses(host, numericKeys, key)) << int(key);
    for (const char key : {'0', '9', '\b', '\0'}) EXPECT_TRUE(keyPasses(host, integerKeys, key)) << int(key);
    EXPECT_TRUE(host.messages().empty());
    for (const char key : {'a', '-', ',', ' ', 'e'}) EXPECT_FALSE(keyPasses(host, numericKeys, key)) << key;
    for (const char key : {'.', 'a', '-'}) EXPECT_FALSE(keyPasses(host, integerKeys, key)) << key;
    std::vector<std::string> expected(5, "Enter numeric values only");
    expected.insert(expected.end(), 3, "Enter integer values only");
    EXPECT_EQ(host.messages(), expected);
}

TEST_F(WienerSteps, FamilyButtons)
{
    family(BUTTERWORTH);
    // Plain numbers in place of the constants, so that a changed code for a family or a type fails
    // here. Butterworth and Hodrick-Prescott share type 4; the seasonal filter has type 6.
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, 4);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, 4);
    family(HODRICKPRESCOTT);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, 6);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, 4);
    family(DESEASONING);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, 10);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, 6);
    EXPECT_EQ(std::string(SEASONALLAMBDATEXT), "0.125");
    EXPECT_EQ(std::string(SEASONALPOLETEXT), "0.6");
}

TEST_F(WienerSteps, EveryClickChecksAndSpecifiesBeforeTheLine)
{
    // A blank line with a complete set of Butterworth parameters: the check and
    // the step that fills the filter record run (the cut-off converted afresh from the box), and
    // nothing is drawn.
    butterworth("90", "4");
    EXPECT_TRUE(click(1));
    EXPECT_DOUBLE_EQ(S.FILTERSPEC.CUTOFF, PI / 2);
    // A second click must start from the box again: converting the record's own PI / 2 once more
    // would give about 0.0274.
    EXPECT_TRUE(click(3));
    EXPECT_DOUBLE_EQ(S.FILTERSPEC.CUTOFF, PI / 2);
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(flags.CUTOFFSPECIFIED && flags.ORDERSPECIFIED);

    // The record holds a FIR family: the list does nothing at all.
    S.FILTERSPEC.FILTERFAMILY = HENDERSON;
    const auto before = std::make_unique<SESSION>(S);
    EXPECT_FALSE(click(POLEZEROLINE));
    EXPECT_TRUE(host.events.empty());
    expectSameSession(*before, S);

    // The Butterworth family from an earlier visit, boxes empty.
    S.FILTERSPEC.FILTERFAMILY = BUTTERWORTH;
    cutOffText = orderText = "";
    EXPECT_FALSE(click(POLEZEROLINE));
    // The messages of the boxes come before that of the family: the check runs first and the
    // refusal of the whole set follows, before anything is drawn.
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"No cutoff frequency has been specified", "No filter order has been specified",
                                        "The Butterworth parameters are not fully specified"}));
    EXPECT_TRUE(host.plots().empty());

    host.clear();
    hodrickPrescott("");
    EXPECT_FALSE(click(GAINLINE));
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"No smoothing parameter has been specified",
                                        "The Hodrick-Prescott parameter lambda has not been specified"}));
    host.clear();
    S.DATABOX.DATAFREQUENCY = MONTHLY;
    seasonal("0.125", "1");
    EXPECT_FALSE(click(GAINLINE));
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"The value of the pole must lie in the interval (0, 1)",
                                        "The parameters of the Seasonal Adjustment filter are not fully specified"}));
    EXPECT_EQ(poleBox.emptied, 1);
    EXPECT_TRUE(host.plots().empty());
}

TEST_F(WienerSteps, PoleZeroDiagramsUnderTheirCaptions)
{
    struct Case {
        std::int32_t family;
        const char* a;
        const char* b;
        std::int32_t frequency;
        const char* caption;
        // A Butterworth filter of order n has n poles and n zeros, the Hodrick-Prescott filter 2
        // poles and no zeros, the seasonal filter one less than the season of each: 3 for
        // quarters, 11 for months.
        int poles, zeros;
    };
    const Case cases[] = {
        {BUTTERWORTH, "30", "4", OTHER,
         "The pole-zero diagram of the Butterworth lowpass filter of order 4, with a nominal cut-off point at 30 "
         "degrees",
         4, 4},
        {HODRICKPRESCOTT, "1600", "", OTHER,
         "The pole-zero diagram of the Hodrick-Prescott lowpass filter with a smoothing parameter of 1600", 2, 0},
        {DESEASONING, "0.125", "0.6", QUARTERLY,
         "The frequency response function of a time-domain filter for the seasonal adjustment of a  quarterly data "
         "sequence.",
         3, 3},
        {DESEASONING, "0.125", "0.6", MONTHLY,
         "The frequency response function of a time-domain filter for the seasonal adjustment of a  monthly data "
         "sequence.",
         11, 11},
        // Orders the finite-sample filter cannot use still have their diagram.
        {BUTTERWORTH, "0", "15", OTHER,
         "The pole-zero diagram of the Butterworth lowpass filter of order 15, with a nominal cut-off point at 0 "
         "degrees",
         15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        plotted.clear();
        S.DATABOX.DATAFREQUENCY = c.frequency;
        if (c.family == BUTTERWORTH)
            butterworth(c.a, c.b);
        else if (c.family == HODRICKPRESCOTT)
            hodrickPrescott(c.a);
        else
            seasonal(c.a, c.b);
        ASSERT_TRUE(click(POLEZEROLINE));
        ASSERT_EQ(plotted.size(), 1u);
        EXPECT_EQ(plotted[0]->LEGEND, c.caption);
        EXPECT_EQ(plotted[0]->GRAPHTYPE, POLEZEROGRAPH);
        // The click leaves the number of poles in FILTERORDER whatever the family, so a
        // Hodrick-Prescott click leaves 2 and a monthly seasonal one 11. The poles and zeros are
        // read from index 1, not 0.
        EXPECT_EQ(S.FILTERSPEC.FILTERORDER, c.poles);
        // Every pole inside the unit circle, every zero on it.
        for (int k = 1; k <= c.poles; ++k) EXPECT_LE(std::hypot(S.POLES[k].RE, S.POLES[k].IM), 1.0) << k;
        // The seasonal zeros are those of 1 + z + ... + z^(s-1), the roots of unity other than 1,
        // so their modulus is 1; 1e-15 leaves room for a few roundings.
        for (int k = 1; k <= c.zeros; ++k) EXPECT_NEAR(std::hypot(S.ZEROS[k].RE, S.ZEROS[k].IM), 1.0, 1e-15) << k;
    }
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(WienerSteps, FrequencyResponsesAgainstTheGainFormulas)
{
    const int width = S.SCREENBOX.X2 - S.SCREENBOX.X1;  // 510 pixels for 18 cm
    ASSERT_EQ(width, 510);
    struct Case {
        std::int32_t family;
        const char* a;
        const char* b;
        const char* caption;
    };
    const Case cases[] = {
        {BUTTERWORTH, "30", "6",
         "The frequency response of the Butterworth lowpass filter of order 6, with a nominal cut-off point at 30 "
         "degrees"},
        {HODRICKPRESCOTT, "1600", "",
         "An impulse response of the Hodrick-Prescott lowpass filter with a smoothing parameter of lambda = 1600"},
        {DESEASONING, "0.5", "0.8",
         "The frequency response function of a time-domain filter for the seasonal adjustment of a  quarterly data "
         "sequence."},
    };
    S.DATABOX.DATAFREQUENCY = QUARTERLY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        plotted.clear();
        if (c.family == BUTTERWORTH)
            butterworth(c.a, c.b);
        else if (c.family == HODRICKPRESCOTT)
            hodrickPrescott(c.a);
        else
            seasonal(c.a, c.b);
        ASSERT_TRUE(click(GAINLINE));
        ASSERT_EQ(plotted.size(), 1u);
        const SESSION& p = *plotted[0];
        EXPECT_EQ(p.LEGEND, c.caption);
        EXPECT_EQ(p.GRAPHTYPE, SPECTRAGRAPH);
        EXPECT_EQ(p.PLOTBOX.NOPUNCT, width);
        EXPECT_EQ(p.PLOTBOX.YMIN, 0);
        // The gain is held at j = 0 to 510, which is 511 values from w = 0 to w = PI, one more
        // than the 510 in NOPUNCT.
        for (int j = 0; j <= width; ++j) {
            const double w = j * PI / width;
            double gain = 0;
            if (c.family == BUTTERWORTH) {
                // PI / 12 is half the 30 degrees of the cut-off and the power 12 is twice the
                // order 6. At w = 30 degrees the ratio of the tangents is 1, so the gain is 1/2.
                gain = 1 / (1 + std::pow(std::tan(w / 2) / std::tan(PI / 12), 12));
            } else if (c.family == HODRICKPRESCOTT) {
                // At w = 0 the gain is 1; at w = PI the sine term is 2^4 = 16 and the gain falls
                // to 1 / 25601.
                gain = 1 / (1 + 1600 * std::pow(2 * std::sin(w / 2), 4));
            } else {
                // FACTOR |S|^2 / (|S|^2 + LAMBDA |R|^2), S(z) = 1 + z + z^2 + z^3,
                // R(z) = 1 + RHO z + RHO^2 z^2 + RHO^3 z^3, FACTOR = (16 + LAMBDA R(1)^2) / 16.
                double sr = 0, si = 0, rr = 0, ri = 0, r1 = 0;
                for (int k = 0; k < 4; ++k) {
                    sr += std::cos(k * w);
                    si += std::sin(k * w);
                    rr += std::pow(0.8, k) * std::cos(k * w);
                    ri += std::pow(0.8, k) * std::sin(k * w);
                    r1 += std::pow(0.8, k);
                }
                const double s2 = sr * sr + si * si, r2 = rr * rr + ri * ri;
                // FACTOR brings the gain at w = 0 back to 1: there s2 = 16 and r1 = 1 + 0.8 + 0.64
                // + 0.512 = 2.952, so r2 = 8.714 and the gain is 20.357 / 16 * 16 / 20.357. At w =
                // PI / 2 and w = PI, s2 is 0 apart from rounding, and the seasonal frequencies are
                // removed.
                gain = (16 + 0.5 * r1 * r1) / 16 * s2 / (s2 + 0.5 * r2);
            }
            EXPECT_NEAR(p.PLOTVECTOR[j], gain, 1e-12) << j;
        }
    }
}

TEST_F(WienerSteps, ImpulsePageAndItsPlot)
{
    // Butterworth, n = 4, 30 degrees, T = 15, k = 7: the worked impulse
    // response, then the coefficient sequence.
    butterworth("30", "4");
    span = "15";
    point = "7";
    ASSERT_TRUE(click(IMPULSELINE));
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFwienerpulse"});
    ASSERT_EQ(plotted.size(), 1u);
    EXPECT_EQ(plotted[0]->GRAPHTYPE, IMPULSEGRAPH);
    EXPECT_EQ(plotted[0]->LEGEND,
              "The impulse response of the Butterworth lowpass filter of order 4, with a nominal cut-off point at 30 "
              "degrees");
    // The point 7 is the middle of 15, so the response is symmetric about it and eight values
    // serve for fifteen: t = 8 reads pulse[6]. The table has six decimals, hence the tolerance of
    // half a unit in the sixth.
    const std::vector<double> pulse = {-0.108351, -0.050395, 0.006598, 0.061078, 0.11027, 0.150237, 0.1766, 0.185841};
    for (int t = 0; t < 15; ++t) EXPECT_NEAR(plotted[0]->PLOTVECTOR[t], pulse[t <= 7 ? t : 14 - t], 5e-7) << t;
    EXPECT_EQ(plotted[0]->PLOTBOX.NOPUNCT, 15);
    EXPECT_EQ(plotted[0]->PLOTBOX.XMAX, 14);

    choice = COEFFICIENTS;
    ASSERT_TRUE(click(IMPULSELINE));
    // plotted is not cleared in this test, so each click adds the next index. The middle value,
    // 0.185841, is the same as in the pulse: a row and a column of the filter matrix cross on the
    // diagonal.
    const std::vector<double> coeffs = {-0.013617, -0.016704, 0.000926, 0.038604,
                                        0.08808,   0.137027,  0.172764, 0.185841};
    for (int t = 0; t < 15; ++t) EXPECT_NEAR(plotted[1]->PLOTVECTOR[t], coeffs[t <= 7 ? t : 14 - t], 5e-7) << t;

    // Hodrick-Prescott, lambda 1600, and the seasonal filter, quarterly.
    hodrickPrescott("1600");
    ASSERT_TRUE(click(IMPULSELINE));
    EXPECT_EQ(plotted[2]->LEGEND,
              "An impulse response of the Hodrick-Prescott lowpass filter with a smoothing parameter of lambda = 1600");
    const std::vector<double> hp = {0.058705, 0.061436, 0.064129, 0.066711, 0.069066, 0.071037, 0.072424, 0.072983};
    for (int t = 0; t < 15; ++t) EXPECT_NEAR(plotted[2]->PLOTVECTOR[t], hp[t <= 7 ? t : 14 - t], 5e-7) << t;
    S.DATABOX.DATAFREQUENCY = QUARTERLY;
    seasonal();
    ASSERT_TRUE(click(IMPULSELINE));
    EXPECT_EQ(plotted[3]->LEGEND,
              "The impulse response of the Wiener-Kolmogorov seasonal-adjustment filter for quarterly data.");
    // The dip of -0.223823 lies four quarters from the middle, at t = 3 and again at t = 11, where
    // the filter takes away some of the same quarter in the years before and after.
    const std::vector<double> sa = {0.069208, 0.072914, 0.075907, -0.223823, 0.074641, 0.078822, 0.083716, 0.751119};
    for (int t = 0; t < 15; ++t) EXPECT_NEAR(plotted[3]->PLOTVECTOR[t], sa[t <= 7 ? t : 14 - t], 5e-7) << t;
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(WienerSteps, ImpulsePageLeftWithoutAResponseDrawsNothing)
{
    hodrickPrescott("1600");
    // RETURN: the page clears NEXTFORM; the caption is set all the same.
    host.onPageRequest = [](SESSION& s, const PAGEREQUEST&) {
        // RETURN answers true, so the page was shown; what stops the plot is NEXTFORM, which is
        // false when the page is left without a response.
        s.NEXTFORM = false;
        return true;
    };
    EXPECT_FALSE(click(IMPULSELINE));
    EXPECT_TRUE(host.plots().empty());
    EXPECT_EQ(S.LEGEND,
              "An impulse response of the Hodrick-Prescott lowpass filter with a smoothing parameter of lambda = 1600");
    // Closed without RETURN after an earlier response: no stale plot.
    S.NEXTFORM = true;
    // This handler leaves NEXTFORM alone, so the false found at the end comes from the click
    // itself. If the click let the old true stand, the plot vector of the earlier response could
    // be drawn again.
    host.onPageRequest = [](SESSION&, const PAGEREQUEST&) { return false; };
    EXPECT_FALSE(click(IMPULSELINE));
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.NEXTFORM);
}

TEST_F(WienerSteps, ButterworthValuesTheFilterCannotUseAreRefusedForTheImpulseAndApply)
{
    giveData(sampleSeries(40, 4, 3));
    // All four pairs pass the page's own ranges, order 1 to 15 and cut-off 0 to 180, but the
    // finite-sample filter takes orders 2 to 12 and a cut-off above 0.
    for (const auto& [c, n] : {std::pair{"30", "1"}, {"30", "13"}, {"30", "15"}, {"0", "4"}}) {
        SCOPED_TRACE(std::string(c) + " / " + n);
        butterworth(c, n);
        ASSERT_TRUE(click(5));  // a blank line: the check and the filling of the filter record alone
        host.clear();
        // Taken after the blank click, so the converted cut-off and the filled record are part of
        // it. The refused clicks arrive at the same values again, and the sessions can be compared
        // whole.
        const auto before = std::make_unique<SESSION>(S);
        for (const std::int32_t line : {IMPULSELINE, APPLYLINE}) {
            EXPECT_FALSE(click(line));
            expectSameSession(*before, S);
        }
        EXPECT_EQ(host.messages(),
                  std::vector<std::string>(2,
                                           "The finite-sample Butterworth filter needs an order from 2 to 12 and a "
                                           "cut-off frequency greater than 0 degrees"));
        // The impulse page is not requested: these values are refused before it opens, unlike
        // those of the next test, which the page's CONTINUE refuses.
        EXPECT_TRUE(host.pages().empty());
        EXPECT_TRUE(host.plots().empty());
        // The diagram and the gain still work.
        EXPECT_TRUE(click(POLEZEROLINE));
        EXPECT_TRUE(click(GAINLINE));
    }
}

// Order 12 at 20 degrees passes the page's checks, but its smoothing
// parameter, about 1.2E18, is beyond what the band matrix can hold in double
// precision (the filter would be garbage): applying it is refused with its
// message and changes nothing, and so is its impulse response; 40 degrees
// works.
TEST_F(WienerSteps, ButterworthFiltersTooSharpForTheArithmeticAreRefused)
{
    const std::string TOOSHARP =
        "The finite-sample Butterworth filter of this order cannot be computed accurately "
        "with this cut-off frequency; choose a lower order or a cut-off nearer 90 degrees";
    giveData(sampleSeries(120, 4, 3));
    // The parameter is (1 / tan 10 degrees)^24, with half the cut-off and twice the order:
    // 5.671^24 is about 1.2E18. That is above 2^53, about 9E15, past which adding 1 to a double
    // can be lost altogether.
    butterworth("20", "12");
    ASSERT_TRUE(click(5));
    host.clear();
    const auto before = std::make_unique<SESSION>(S);
    EXPECT_FALSE(click(APPLYLINE));
    EXPECT_EQ(host.messages(), std::vector<std::string>{TOOSHARP});
    EXPECT_TRUE(host.plots().empty());
    expectSameSession(*before, S);

    host.clear();
    span = "100";
    point = "50";
    EXPECT_FALSE(click(IMPULSELINE));  // the page's CONTINUE refuses and the page stays open
    EXPECT_EQ(host.messages(), std::vector<std::string>{TOOSHARP});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.NEXTFORM);
    // The click sets the caption even when no response follows, so the session is not compared
    // whole here; the plot vector is what a refused response must leave alone.
    EXPECT_TRUE(sameArray(S.PLOTVECTOR, before->PLOTVECTOR));

    host.clear();
    // At 40 degrees the same formula gives 2.747^24, about 3.4E10, which the arithmetic can carry.
    butterworth("40", "12");
    EXPECT_TRUE(click(APPLYLINE));
    EXPECT_EQ(host.plots().size(), 2u);
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(WienerSteps, ApplyWithoutDataShowsTheGetTheDataPage)
{
    hodrickPrescott("100");
    const auto before = std::make_unique<SESSION>(S);
    EXPECT_FALSE(click(APPLYLINE));
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFgetdata"});
    EXPECT_TRUE(host.plots().empty());
    // The click specifies the filter before it looks for data, so the filter record, the poles and
    // the denominator have changed. They are put back so that the comparison shows whether
    // anything else has.
    S.FILTERSPEC = before->FILTERSPEC;  // HPFILTERSPEC ran on the click
    S.POLES = before->POLES;
    S.DENOMINATOR = before->DENOMINATOR;
    expectSameSession(*before, S);
}

TEST_F(WienerSteps, HodrickPrescottTrendIsTheClosedFormAndAddsUpToTheData)
{
    const reference::Vec y = sampleSeries(160, 4, 11);
    giveData(y, QUARTERLY);
    // Both kinds of filter leave their main result in TRENDVECTOR, so once a trend is written
    // there the marks of a seasonal adjustment no longer describe it and must be gone.
    S.WEHAVESEASONALCOMPONENT = S.WEHAVEDEASONALISEDDATA = true;  // from an earlier seasonal adjustment
    hodrickPrescott("1600");
    ASSERT_TRUE(click(APPLYLINE));
    ASSERT_EQ(plotted.size(), 2u);
    EXPECT_EQ(plotted[0]->GRAPHTYPE, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plotted[0]->LEGEND,
              "A trend determined by Hodrick-Prescott filter with a smoothing parameter of  1600, interpolated through "
              "160 points of gdp");
    EXPECT_EQ(plotted[1]->GRAPHTYPE, DATAGRAPH);
    EXPECT_EQ(plotted[1]->LEGEND,
              "The residual sequence from fitting a trend via a Hodrick-Prescott filter with a smoothing parameter of "
              "1600 to 160 points of gdp");
    EXPECT_TRUE(sameArray(plotted[1]->PLOTVECTOR, S.RESIDUEVEC));
    EXPECT_TRUE(sameRecord(plotted[1]->PLOTBOX, S.RESIDUEBOX));
    EXPECT_TRUE(S.WEHAVEATRENDCYCLE && S.WEHAVETRENDRESIDUALS);
    EXPECT_FALSE(S.WEHAVESEASONALCOMPONENT || S.WEHAVEDEASONALISEDDATA);

    const reference::Vec trend = reference::hodrickPrescottTrend(y, 1600);
    EXPECT_LT(reference::relativeGap(S.TRENDVECTOR, trend), 1e-12);
    // Exact equality, with no tolerance: trend plus residual must give back the same double as the
    // data at each point. A change in how either part is computed can upset that by a single
    // rounding.
    for (int t = 0; t < 160; ++t) EXPECT_EQ(S.TRENDVECTOR[t] + S.RESIDUEVEC[t], S.DATAVECTOR[t]) << t;
}

TEST_F(WienerSteps, ButterworthTrendIsTheDenseFilter)
{
    const reference::Vec y = sampleSeries(120, 12, 5);
    giveData(y, MONTHLY);
    butterworth("40", "3");
    ASSERT_TRUE(click(APPLYLINE));
    ASSERT_EQ(plotted.size(), 2u);
    EXPECT_EQ(plotted[0]->LEGEND,
              "The trend estimated by a Butterworth lowpass filter of order 3 interpolated through 120 points of gdp");
    EXPECT_EQ(plotted[1]->LEGEND,
              "The residual sequence from detrending 120 points of gdp via a Butterworth lowpass filter of order 3");
    // The angle is half of 40 degrees in radians and the power is twice the order 3: (1 / tan 20
    // degrees)^6 is about 430.
    const long double smoothing = std::pow(1 / std::tan(40 * PI / 360), 6.0L);
    const reference::Vec cycle = reference::butterworthCycle(y, 3, smoothing);
    EXPECT_LT(reference::relativeGap(S.RESIDUEVEC, cycle), 1e-11);
    for (int t = 0; t < 120; ++t) EXPECT_EQ(S.TRENDVECTOR[t] + S.RESIDUEVEC[t], S.DATAVECTOR[t]) << t;
}

TEST_F(WienerSteps, SeasonalAdjustmentIsTheDenseFilterOnTwofoldDifferences)
{
    const reference::Vec y = sampleSeries(96, 12, 7);
    giveData(y, MONTHLY);
    // The reverse of the Hodrick-Prescott test: the adjusted series now goes into TRENDVECTOR, so
    // the mark of a trend must be cleared.
    S.WEHAVEATRENDCYCLE = true;  // from an earlier trend
    seasonal("0.5", "0.7");
    ASSERT_TRUE(click(APPLYLINE));
    ASSERT_EQ(plotted.size(), 2u);
    EXPECT_EQ(plotted[0]->GRAPHTYPE, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plotted[0]->LEGEND,
              "The plot of 96 monthly observations on gdp with a superimposed seasonally-adjusted sequence.");
    EXPECT_EQ(plotted[1]->LEGEND,
              "The seasonal component extracted from 96 points of gdp by a Wiener-Kolmogorov seasonal-adjustment "
              "filter.");
    EXPECT_TRUE(sameArray(plotted[1]->PLOTVECTOR, S.SEASONVEC));
    EXPECT_TRUE(sameRecord(plotted[1]->PLOTBOX, S.SEASONBOX));
    EXPECT_TRUE(S.WEHAVESEASONALCOMPONENT && S.WEHAVEDEASONALISEDDATA);
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);

    // The filter on the twofold differences, cumulated twice, plus the
    // least-squares line through what the cumulation misses (the line makes
    // the result independent of how the cumulation starts).
    const int T = 96;
    const reference::Vec adjusted = reference::seasonallyAdjusted(y, 12, 0.5L, 0.7L);
    EXPECT_LT(reference::relativeGap(S.TRENDVECTOR, adjusted), 1e-11);
    for (int t = 0; t < T; ++t) EXPECT_EQ(S.TRENDVECTOR[t] + S.SEASONVEC[t], S.DATAVECTOR[t]) << t;
}

TEST_F(WienerSteps, SeriesTooShortForTheFilterAreRefused)
{
    struct Case {
        std::int32_t family;
        const char* a;
        const char* b;
        std::int32_t frequency;
        int points;
        const char* message;
    };
    // Each row is one point short. The seasonal minimum is the season plus two, 4 + 2 = 6 and 12 +
    // 2 = 14, and twofold differences use up two points. For the Butterworth filter it depends on
    // the order: 3 for order 4, 10 for order 12.
    const Case cases[] = {
        {HODRICKPRESCOTT, "1600", "", OTHER, 2,
         "There are 2 data points. At least 3 are needed for the Hodrick-Prescott filter"},
        {BUTTERWORTH, "30", "4", OTHER, 2,
         "There are 2 data points. At least 3 are needed for the Butterworth filter of order 4"},
        {BUTTERWORTH, "30", "12", OTHER, 9,
         "There are 9 data points. At least 10 are needed for the Butterworth filter of order 12"},
        {DESEASONING, "0.125", "0.6", QUARTERLY, 5,
         "There are 5 data points. At least 6 are needed for the seasonal adjustment of quarterly data"},
        {DESEASONING, "0.125", "0.6", MONTHLY, 13,
         "There are 13 data points. At least 14 are needed for the seasonal adjustment of monthly data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        giveData(sampleSeries(c.points, 4, 1), c.frequency);
        if (c.family == BUTTERWORTH)
            butterworth(c.a, c.b);
        else if (c.family == HODRICKPRESCOTT)
            hodrickPrescott(c.a);
        else
            seasonal(c.a, c.b);
        ASSERT_TRUE(click(1));
        host.clear();
        const auto before = std::make_unique<SESSION>(S);
        EXPECT_FALSE(click(APPLYLINE));
        EXPECT_EQ(host.messages(), std::vector<std::string>{c.message});
        expectSameSession(*before, S);
        // One point more is enough.
        giveData(sampleSeries(c.points + 1, 4, 1), c.frequency);
        host.clear();
        EXPECT_TRUE(click(APPLYLINE));
        EXPECT_TRUE(host.messages().empty());
    }
}

TEST_F(WienerSteps, SeasonalFilterAsksForAQuarterlyOrMonthlyFrequency)
{
    giveData(sampleSeries(40, 4, 2), ANNUAL);
    seasonal();
    // The read-the-data page, left with annual data, then with quarterly.
    int shown = 0;
    host.onPageRequest = [&shown](SESSION& s, const PAGEREQUEST& r) {
        EXPECT_EQ(r.page, PAGE::READTHEDATA);
        // The count goes up before it is compared: the first visit leaves ANNUAL and is followed
        // by a second message and page, the second leaves QUARTERLY and lets the click go on.
        s.DATABOX.DATAFREQUENCY = ++shown == 1 ? ANNUAL : QUARTERLY;
        return true;
    };
    ASSERT_TRUE(click(POLEZEROLINE));
    EXPECT_EQ(host.messages(),
              std::vector<std::string>(2, "A Quarterly or a Monthly data frequency must be specified"));
    EXPECT_EQ(host.pages(), (std::vector<std::string>{"TFreaddata", "TFreaddata"}));
    EXPECT_EQ(S.FILTERSPEC.SEASONALITY, 4);
    ASSERT_EQ(host.plots().size(), 1u);

    // A host that cannot show the page ends the loop: nothing more happens.
    host.clear();
    S.DATABOX.DATAFREQUENCY = OTHER;
    // The answer false with the frequency still unfit has to end the loop; with this handler,
    // asking again would go round for ever.
    host.onPageRequest = [](SESSION&, const PAGEREQUEST&) { return false; };
    const auto before = std::make_unique<SESSION>(S);
    EXPECT_FALSE(click(APPLYLINE));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"A Quarterly or a Monthly data frequency must be specified"});
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFreaddata"});
    expectSameSession(*before, S);

    // Closed without RETURN, but with monthly data chosen: the filter goes on.
    host.clear();
    host.onPageRequest = [](SESSION& s, const PAGEREQUEST&) {
        // The frequency decides and not the answer: false ends the click only while the frequency
        // is still unfit.
        s.DATABOX.DATAFREQUENCY = MONTHLY;
        return false;
    };
    EXPECT_TRUE(click(POLEZEROLINE));
    EXPECT_EQ(S.FILTERSPEC.SEASONALITY, 12);
}

TEST_F(WienerSteps, ImpulsePageCheck)
{
    struct Case {
        const char* size;
        const char* point;
        bool proceed;
        std::vector<std::string> messages;
        std::int32_t span, at;  // DATASPAN and IMPULSEPOINT after (-99 before)
    };
    const char* const SIZE = "The sample size must be no lessa than 15 and no greater than 200";
    const char* const POINT = "The impulse point must fall within the sample";
    // The point is counted from 0, so 14 is the last one in a sample of 15 and 15 is refused. A
    // span that does not read stays at -99, and no point falls inside it, so "1.5" brings the
    // point's message as well; "14" is stored, so 3 is measured against it and passes. 4294967296
    // is 2^32, which cut to 32 bits would pass as 0.
    const Case cases[] = {
        {"15", "0", true, {}, 15, 0},
        {"15", "14", true, {}, 15, 14},
        {"200", "199", true, {}, 200, 199},
        {"15", "15", false, {POINT}, 15, 15},
        {"14", "3", false, {SIZE}, 14, 3},
        {"201", "3", false, {SIZE}, 201, 3},
        {"", "", false, {"You have not specified a sample size", "You have not specified an impulse point"}, -99, -99},
        {"1.5", "3", false, {"The sample size must be a whole number from 15 to 200", POINT}, -99, 3},
        {"20", "x", false, {MSGCURRENTPOINTNOTNUMBER}, 20, -99},
        {"99999999999", "3", false, {SIZE, POINT}, -99, 3},
        {"20", "4294967296", false, {POINT}, 20, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " / " + c.point);
        host.clear();
        bool proceed = !c.proceed;
        std::int32_t T = UNSPECIFIEDSPAN, k = UNSPECIFIEDSPAN;
        CHECKSPECIFICATION(host, c.size, c.point, proceed, T, k);
        EXPECT_EQ(proceed, c.proceed);
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_EQ(T, c.span);
        EXPECT_EQ(k, c.at);
    }
    // A refused CONTINUE computes nothing and keeps the page open.
    hodrickPrescott("1600");
    ASSERT_TRUE(click(1));
    host.clear();
    const auto before = std::make_unique<SESSION>(S);
    std::int32_t T = UNSPECIFIEDSPAN, k = UNSPECIFIEDSPAN;
    EXPECT_FALSE(WIENERPULSECONTINUE(S, host, PULSERESPONSE, "14", "3", T, k));
    expectSameSession(*before, S);
}

TEST_F(WienerSteps, ImpulseResponsesAreColumnsAndRowsOfTheDenseMatrices)
{
    // Point 11 is off the middle of 40, so a series in reversed order would not match, as it could
    // at the middle point of the earlier impulse test.
    const int T = 40, k = 11;
    const auto unit = [](int j) {
        reference::Vec e(T, 0);
        e[j] = 1;
        return e;
    };
    span = "40";
    point = "11";
    // Butterworth, order 3, 50 degrees: column k of I - C, row k of the same.
    butterworth("50", "3");
    const long double smoothing = std::pow(1 / std::tan(50 * PI / 360), 6.0L);
    ASSERT_TRUE(click(IMPULSELINE));
    choice = COEFFICIENTS;
    ASSERT_TRUE(click(IMPULSELINE));
    // Filtering the unit vector e(k) gives column k of C, and (t == k) is the matching element of
    // I.
    const reference::Vec cycleOfUnit = reference::butterworthCycle(unit(k), 3, smoothing);
    for (int t = 0; t < T; ++t) {
        EXPECT_NEAR(plotted[0]->PLOTVECTOR[t], (t == k) - cycleOfUnit[t], 1e-12) << t;
        // A row needs one run for each column: filter e(t) and keep its entry k. That is 40 runs
        // for the one row.
        const long double rowEntry = (t == k) - reference::butterworthCycle(unit(t), 3, smoothing)[k];
        EXPECT_NEAR(plotted[1]->PLOTVECTOR[t], rowEntry, 1e-12) << t;
    }
    // The seasonal filter on levels, monthly: column k of FACTOR S D^-1 S'.
    S.DATABOX.DATAFREQUENCY = MONTHLY;
    seasonal("2", "0.9");
    ASSERT_TRUE(click(IMPULSELINE));
    long double r1 = 0;
    for (int j = 0; j < 12; ++j) r1 += std::pow(0.9L, j);
    // The last argument is the factor (S(1)^2 + LAMBDA R(1)^2) / S(1)^2 with S(1) = 12 and LAMBDA
    // = 2. R(1) is the sum of 0.9^j for j = 0 to 11, about 7.176, so the factor is about 1.715.
    const reference::Vec column = reference::seasonalFilter(unit(k), 12, 2, 0.9L, (144 + 2 * r1 * r1) / 144);
    for (int t = 0; t < T; ++t) EXPECT_NEAR(plotted[2]->PLOTVECTOR[t], column[t], 1e-12) << t;
}

TEST_F(WienerSteps, EveryPlotPaintsAlsoWithoutPageParameters)
{
    // The page can be opened by the main menu's key 8 before the page
    // parameters are set: the frame then has no width. Every plot of every
    // family is painted as the plot window paints it, with and without them.
    int painted = 0;
    host.onPlot = [&painted](SESSION& s) {
        // Painting works on a copy, so what ACTIVATEPLOT and PAINTGRAPH change in it is not
        // carried into the next click. This handler replaces the fixture's, so plotted stays empty
        // in this test.
        SESSION copy = s;
        ACTIVATEPLOT(copy, 1920, 1080);
        RecordingCanvas canvas;
        PAINTGRAPH(copy, canvas);
        EXPECT_FALSE(canvas.calls.empty());
        ++painted;
    };
    span = "20";
    point = "4";
    for (const bool parameters : {false, true}) {
        SCOPED_TRACE(parameters);
        STARTSESSION(S);
        // The fixture's constructor has already set page parameters, so the box and the sizes are
        // cleared by hand for the round without them.
        S.SCREENBOX = IBOX{};
        S.BOXWIDTH = parameters ? 18 : 0;
        S.BOXHEIGHT = parameters ? 12 : 0;
        if (parameters) PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        giveData(sampleSeries(30, 4, 9), QUARTERLY);
        for (const std::int32_t f : {BUTTERWORTH, HODRICKPRESCOTT, DESEASONING}) {
            if (f == BUTTERWORTH)
                butterworth("45", "5");
            else if (f == HODRICKPRESCOTT)
                hodrickPrescott("1600");
            else
                seasonal();
            for (const std::int32_t line : {POLEZEROLINE, GAINLINE, IMPULSELINE, APPLYLINE})
                EXPECT_TRUE(click(line)) << f << " " << line;
        }
    }
    // Two rounds, three families and five plots: the lines for the diagram, the gain and the
    // impulse response give one each and the application two, 30 in all.
    EXPECT_EQ(painted, 2 * 3 * 5);
    EXPECT_TRUE(host.messages().empty());
}
