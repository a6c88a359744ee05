// The steps of the FIR filter page: the filter buttons, the key filters, the
// advice, the checks of each family with their messages and what they store,
// and the three actions of the list against the textbook filters (Henderson
// with Musgrave's end weights, the standard Baxter-King procedure, the
// Christiano-Fitzgerald full-sample sum on the end-year-detrended data, the
// binomial weights from Pascal's triangle), with the plots, captions and
// flags each leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "steps/firsteps.h"
#include "tests/support/fir_page_reference.h"
#include "tests/support/scripted_host.h"

namespace {

using Series = std::vector<double>;

// Google Test builds this fixture anew for each TEST_F, so no session state passes between tests.
// Within a test it does: loops over cases share one session and one host, which is why they clear
// the host and set the flags again in every round.
class FirSteps : public ::testing::Test {
protected:
    // The session must be declared before S, since members are initialised in declaration order
    // and S is bound to *session.
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedHost host;

    // Prepares a session that can plot but has no data: giveData is a separate call, so that a
    // test can also try the page without a series.
    FirSteps()
    {
        STARTSESSION(S);
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
        // The box sizes are passed as arguments here, so they have to be set first. The 18 x 12
        // frame also fixes the number of plotted frequencies that BOXWDT states.
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        // The captions expected further down end in "points of gdp", which comes from this name.
        S.DATANAME = "gdp";
    }

    // Loads x as the session's series. Earlier results, their vectors and their flags are left
    // alone, so a test that calls this repeatedly must set the flags it wants to watch each time.
    void giveData(const Series& x, int frequency = OTHER)
    {
        for (std::size_t t = 0; t < x.size(); ++t) S.DATAVECTOR[static_cast<int>(t)] = x[t];
        // The box is reset before its count and frequency are written; in the other order the
        // reset would wipe them out.
        S.DATABOX = RBOX();
        S.DATABOX.NOPUNCT = static_cast<int>(x.size());
        S.DATABOX.DATAFREQUENCY = frequency;
        // Without this flag the APPLY line leads to the get-the-data page instead of a filter, as
        // a later test checks.
        S.THEREISDATA = true;
    }
    // The filter button, the boxes, then a click on a line of the list.
    bool click(std::int32_t family, const FIRENTRIES& entries, FIRLINE line)
    {
        // The button comes first because the checks and the actions of the list go by the family
        // recorded in FILTERSPEC.
        CHOOSEFIRFILTER(S, family);
        return FIRLISTCLICK(S, host, entries, line);
    }
    // Copies the first n values so that a stretch of a session vector can be compared as a whole.
    // It relies on contiguous storage and on n staying within the vector.
    static Series values(const LONGVECTOR& v, int n) { return Series(&v[0], &v[0] + n); }
};

// The BOXWDT of the frame of 18 x 12 cm: 2 x round(36 x 18 / 2.54).
constexpr int BOXWDT = 510;

// Span 25 gives 12 weights on either side of the centre. A cycle at 11.25 degrees per quarter
// lasts 360 / 11.25 = 32 quarters, and one at 60 degrees lasts 6. The last entry, the impulse
// width, stays empty because this family does not need it.
const FIRENTRIES BAXTERKING25{"25", "11.25", "60", ""};

}  // namespace

// One button sets both the family and its type: the Henderson and binomial filters are lowpass,
// the other two bandpass.
TEST_F(FirSteps, FilterButtonsRecordTheFamilyAndType)
{
    const struct {
        std::int32_t family;
        std::int32_t type;
    } cases[] = {{HENDERSON, LOWPASS}, {BAXTERKING, BANDPASS}, {CHRISTFITZ, BANDPASS}, {BINOMIAL, LOWPASS}};
    for (const auto& c : cases) {
        CHOOSEFIRFILTER(S, c.family);
        EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, c.family);
        EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, c.type);
    }
    // BUTTERWORTH is not a family of this page, so the button call must change nothing. The values
    // expected afterwards are those of the last row of the table, which therefore has to remain
    // the binomial one.
    CHOOSEFIRFILTER(S, BUTTERWORTH);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, BINOMIAL);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, LOWPASS);
}

// Checks the filter that firKeys picks for a box by passing single keys through keyPasses. The
// span and width boxes take digits alone; the cut-off boxes also take a point, but no minus sign
// or exponent. Control codes such as 8, the backspace, must pass, or the user could not correct an
// entry.
TEST_F(FirSteps, KeyFilters)
{
    const char* const INTEGERS = "Enter integer values only";
    const char* const NUMBERS = "Enter numeric values only";
    const struct {
        FIRBOX box;
        char key;
        const char* message;  // nullptr: the key passes
    } cases[] = {
        {FIRBOX::SPAN, '7', nullptr},         {FIRBOX::SPAN, 8, nullptr},
        {FIRBOX::SPAN, 0, nullptr},           {FIRBOX::SPAN, 'a', INTEGERS},
        {FIRBOX::SPAN, '.', INTEGERS},        {FIRBOX::SPAN, '-', INTEGERS},
        {FIRBOX::IMPULSEWIDTH, '0', nullptr}, {FIRBOX::IMPULSEWIDTH, '.', INTEGERS},
        {FIRBOX::LOWERCUT, '.', nullptr},     {FIRBOX::LOWERCUT, '9', nullptr},
        {FIRBOX::LOWERCUT, 8, nullptr},       {FIRBOX::LOWERCUT, '-', NUMBERS},
        {FIRBOX::UPPERCUT, '.', nullptr},     {FIRBOX::UPPERCUT, 'e', NUMBERS},
        {FIRBOX::UPPERCUT, ' ', NUMBERS},
    };
    for (const auto& c : cases) {
        // Builds a string of one character from the key, which works for key 0 as well, where a C
        // string would come out empty.
        SCOPED_TRACE(std::string(1, c.key));
        host.clear();
        // The expected result is derived from the message column: a key is refused exactly when a
        // message is expected for it.
        EXPECT_EQ(keyPasses(host, firKeys(c.box), c.key), c.message == nullptr);
        if (c.message == nullptr)
            EXPECT_TRUE(host.messages().empty());
        else
            EXPECT_EQ(host.messages(), std::vector<std::string>{c.message});
    }
}

// Advice depends on the pair of family and box, and most pairs without a useful hint must stay
// silent. The texts are compared exactly, including the two spaces before "must" in the Henderson
// advice; the refusal message for the same span, tested below, has one.
TEST_F(FirSteps, AdviceOnEnteringABox)
{
    const struct {
        std::int32_t family;
        FIRBOX box;
        const char* advice;  // "" for none
    } cases[] = {
        {HENDERSON, FIRBOX::SPAN, "The span of the Henderson filter  must be 5, 7, 13 or 23"},
        {BINOMIAL, FIRBOX::SPAN, "The span of the Binomial filter, which must be an odd number, is between 3 and 23"},
        {BAXTERKING, FIRBOX::LOWERCUT,
         "Baxter and King adhere to the definition of the business cycle of Burns and Mitchell, who proposed that the "
         "maximum duration of the business cycle is 8 years, which, in quarterly data, corresponds to 11.25 degrees."},
        {CHRISTFITZ, FIRBOX::LOWERCUT,
         "Burns and Mitchell, proposed that the maximum duration of the business cycle is 8 years, which, in "
         "quarterly data, corresponds to 11.25 degrees."},
        {BAXTERKING, FIRBOX::UPPERCUT,
         "Baxter and King adhere to the definition of the business cycle of Burns and Mitchell, who proposed that the "
         "minimum duration of the business cycle is one-and-a-half years, which, in quarterly data, corresponds to 60 "
         "degrees."},
        // The wording chosen for the Christiano-Fitzgerald filter.
        {CHRISTFITZ, FIRBOX::UPPERCUT,
         "Burns and Mitchell proposed that the minimum duration of the business cycle is one-and-a-half years, which, "
         "in quarterly data, corresponds to 60 degrees."},
        {BAXTERKING, FIRBOX::SPAN, ""},
        {CHRISTFITZ, FIRBOX::SPAN, ""},
        {HENDERSON, FIRBOX::LOWERCUT, ""},
        {BINOMIAL, FIRBOX::UPPERCUT, ""},
        {CHRISTFITZ, FIRBOX::IMPULSEWIDTH, ""},
        {BUTTERWORTH, FIRBOX::SPAN, ""},
    };
    for (const auto& c : cases) {
        host.clear();
        // The family is written directly because the button ignores BUTTERWORTH: going through
        // CHOOSEFIRFILTER, the last row would run with the family of the row before it.
        S.FILTERSPEC.FILTERFAMILY = c.family;
        ADVISEONFIRBOX(S, host, c.box);
        // An empty advice string means that no message at all may appear, not that an empty one is
        // shown.
        if (*c.advice == 0)
            EXPECT_TRUE(host.messages().empty()) << c.family;
        else
            EXPECT_EQ(host.messages(), std::vector<std::string>{c.advice});
    }
}

// Each row expects at most one message, since checking stops at the first failure. The stored
// values show how far it got: a readable number is stored before its range is judged, so Henderson
// "9" leaves 9 behind, while text that cannot be read or does not fit leaves the old value.
TEST_F(FirSteps, ChecksInTheirOrderWithTheValuesTheyStore)
{
    // Each field starts at -7, so what a check stores shows.
    constexpr int KEPT = -7;
    // Every kind of failure has its own text: an empty box, a value outside the range, and an
    // entry that is not written as a number. Equality with these strings tells which check stopped
    // the row.
    const char* const NOSPAN = "You have yet to specify the filter span";
    const char* const HSPAN = "The span of the Henderson filter must be 5, 7, 13 or 23";
    const char* const BKSPAN = "The span should be at least 3 and not more than 33";
    const char* const NOLOWER = "You have yet to specify the lower cut-off point";
    const char* const NOUPPER = "You have yet to specify the upper cut-off point";
    const char* const BKRANGE = "The cut-off point must lie in the interval [0, 180]";
    const char* const CFRANGE = "The cut-off point must lie in the interval [10, 180]";
    const char* const ORDER = "The upper cut-off point must exceed the lower cut-off point";
    const char* const NOWIDTH = "You have yet to specify the width of the impulse response";
    const char* const SHORT = "The span of the impulse response must be at least 15";
    const char* const LONG = "The span of the impulse response must be at most 2501";
    const char* const NOPOINT = "You have yet to specify the impulse point";
    const char* const POINT = "The impulse point must lie within the span of the impulse response";
    const char* const NOBSPAN = "You have yet to specify the filterSpan";
    const char* const BSPAN = "The span of the Binomial filter, which must be an odd number from 3 to 23";
    const char* const SPANNN = "The span of the filter must be a whole number, written in digits";
    const char* const LOWERNN =
        "The lower cut-off point must be a number of degrees, written in digits with at most one point";
    const char* const UPPERNN =
        "The upper cut-off point must be a number of degrees, written in digits with at most one point";
    const char* const WIDTHNN = "The width of the impulse response must be a whole number, written in digits";
    const char* const POINTNN = "The impulse point must be a whole number, written in digits";
    // The rows fill this by position, so the order span, order, width, lower, upper must not
    // change without reordering all of them. The cut-offs are doubles because they may have
    // fractions; the rest are whole numbers.
    struct Stored {
        int span, order, width;
        double lower, upper;
    };
    // For CHRISTFITZ the first entry is the impulse point, not a span: it is checked last, counts
    // from 0 and must be below the width, so 29 passes with width 30 and 30 does not. The
    // Baxter-King entry 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits; the row
    // expects the old span to be kept. For the binomial filter an even span moves up to the next
    // odd one: 4 is stored as span 5 with order 4.
    const struct {
        std::int32_t family;
        FIRENTRIES entries;
        const char* message;  // nullptr: every check passes
        Stored stored;
    } cases[] = {
        {HENDERSON, {"", "", "", ""}, NOSPAN, {KEPT, KEPT, KEPT, KEPT, KEPT}},
        {HENDERSON, {"9", "", "", ""}, HSPAN, {9, KEPT, KEPT, KEPT, KEPT}},
        {HENDERSON, {"13", "", "", ""}, nullptr, {13, KEPT, KEPT, KEPT, KEPT}},
        {HENDERSON, {"023", "", "", ""}, nullptr, {23, KEPT, KEPT, KEPT, KEPT}},
        {HENDERSON, {"1x3", "", "", ""}, SPANNN, {KEPT, KEPT, KEPT, KEPT, KEPT}},
        {HENDERSON, {"13 ", "", "", ""}, SPANNN, {KEPT, KEPT, KEPT, KEPT, KEPT}},
        {HENDERSON, {"99999999999", "", "", ""}, HSPAN, {KEPT, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"25", "", "60", ""}, NOLOWER, {25, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"2", "11.25", "60", ""}, BKSPAN, {2, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"34", "11.25", "60", ""}, BKSPAN, {34, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"4294967297", "11.25", "60", ""}, BKSPAN, {KEPT, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"25", "11.25", "", ""}, NOUPPER, {25, KEPT, KEPT, 11.25, KEPT}},
        {BAXTERKING, {"25", "60", "10", ""}, ORDER, {25, KEPT, KEPT, 60, 10}},
        {BAXTERKING, {"25", "90", "90", ""}, ORDER, {25, KEPT, KEPT, 90, 90}},
        {BAXTERKING, {"25", "0", "0", ""}, BKRANGE, {25, KEPT, KEPT, 0, 0}},
        {BAXTERKING, {"25", "11.25", "180.5", ""}, BKRANGE, {25, KEPT, KEPT, 11.25, 180.5}},
        {BAXTERKING, {"3", "0", "180", ""}, nullptr, {3, KEPT, KEPT, 0, 180}},
        {BAXTERKING, {"33", ".5", "60.", ""}, nullptr, {33, KEPT, KEPT, 0.5, 60}},
        {BAXTERKING, {"25", "1.2.3", "60", ""}, LOWERNN, {25, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"25", ".", "60", ""}, LOWERNN, {25, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"25", "-5", "60", ""}, LOWERNN, {25, KEPT, KEPT, KEPT, KEPT}},
        {BAXTERKING, {"25", "11.25", "sixty", ""}, UPPERNN, {25, KEPT, KEPT, 11.25, KEPT}},
        // A cut-off too large for a double is no number of degrees; one too
        // small for a double is 0 degrees.
        {BAXTERKING, {"25", "11.25", std::string(400, '9'), ""}, UPPERNN, {25, KEPT, KEPT, 11.25, KEPT}},
        {BAXTERKING, {"25", "0", "0." + std::string(400, '0') + "1", ""}, BKRANGE, {25, KEPT, KEPT, 0, 0}},
        {BAXTERKING, {"25", "11.25", "60", "junk"}, nullptr, {25, KEPT, KEPT, 11.25, 60}},
        {CHRISTFITZ, {"", "", "60", "30"}, NOLOWER, {KEPT, KEPT, KEPT, KEPT, KEPT}},
        {CHRISTFITZ, {"", "10", "60", "30"}, CFRANGE, {KEPT, KEPT, KEPT, 10, KEPT}},
        {CHRISTFITZ, {"", "11.25", "181", "30"}, CFRANGE, {KEPT, KEPT, KEPT, 11.25, 181}},
        {CHRISTFITZ, {"", "60", "20", "30"}, ORDER, {KEPT, KEPT, KEPT, 60, 20}},
        {CHRISTFITZ, {"", "11.25", "60", ""}, NOWIDTH, {KEPT, KEPT, KEPT, 11.25, 60}},
        {CHRISTFITZ, {"", "11.25", "60", "14"}, SHORT, {KEPT, KEPT, 14, 11.25, 60}},
        {CHRISTFITZ, {"", "11.25", "60", "2502"}, LONG, {KEPT, KEPT, 2502, 11.25, 60}},
        {CHRISTFITZ, {"", "11.25", "60", "99999999999"}, LONG, {KEPT, KEPT, KEPT, 11.25, 60}},
        {CHRISTFITZ, {"", "11.25", "60", "3O"}, WIDTHNN, {KEPT, KEPT, KEPT, 11.25, 60}},
        {CHRISTFITZ, {"", "11.25", "60", "30"}, NOPOINT, {KEPT, KEPT, 30, 11.25, 60}},
        {CHRISTFITZ, {"30", "11.25", "60", "30"}, POINT, {30, KEPT, 30, 11.25, 60}},
        {CHRISTFITZ, {"99999999999", "11.25", "60", "30"}, POINT, {KEPT, KEPT, 30, 11.25, 60}},
        {CHRISTFITZ, {"2.9", "11.25", "60", "30"}, POINTNN, {KEPT, KEPT, 30, 11.25, 60}},
        {CHRISTFITZ, {"29", "11.25", "60", "30"}, nullptr, {29, KEPT, 30, 11.25, 60}},
        {CHRISTFITZ, {"0", "10.5", "180", "2501"}, nullptr, {0, KEPT, 2501, 10.5, 180}},
        // The binomial order follows the span whatever the outcome.
        {BINOMIAL, {"", "", "", ""}, NOBSPAN, {KEPT, KEPT - 1, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"3", "", "", ""}, BSPAN, {KEPT, KEPT - 1, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"24", "", "", ""}, BSPAN, {KEPT, KEPT - 1, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"99999999999", "", "", ""}, BSPAN, {KEPT, KEPT - 1, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"x", "", "", ""}, SPANNN, {KEPT, KEPT - 1, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"4", "", "", ""}, nullptr, {5, 4, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"5", "", "", ""}, nullptr, {5, 4, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"22", "", "", ""}, nullptr, {23, 22, KEPT, KEPT, KEPT}},
        {BINOMIAL, {"23", "", "", ""}, nullptr, {23, 22, KEPT, KEPT, KEPT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + " span '" + c.entries.SPAN + "' lower '" + c.entries.LOWERCUT +
                     "' upper '" + c.entries.UPPERCUT + "' width '" + c.entries.IMPULSEWIDTH + "'");
        host.clear();
        // Has to be repeated for every row, because the session keeps what the previous row
        // stored. No accepted entry can give -7, as a minus sign is refused.
        S.FILTERSPEC.FILTERSPAN = S.FILTERSPEC.FILTERORDER = S.FILTERSPEC.IMPULSERESPONSEWIDTH = KEPT;
        S.FILTERSPEC.LOWERCUT = S.FILTERSPEC.UPPERCUT = KEPT;
        // Called after the fields are seeded: the rows that expect -7 also show that the button
        // leaves the span, order, width and cut-offs alone.
        CHOOSEFIRFILTER(S, c.family);
        EXPECT_EQ(CHECKFIRSETTINGS(S, host, c.entries), c.message == nullptr);
        if (c.message == nullptr)
            EXPECT_TRUE(host.messages().empty());
        else
            EXPECT_EQ(host.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(S.FILTERSPEC.FILTERSPAN, c.stored.span);
        EXPECT_EQ(S.FILTERSPEC.FILTERORDER, c.stored.order);
        EXPECT_EQ(S.FILTERSPEC.IMPULSERESPONSEWIDTH, c.stored.width);
        // Exact comparison of doubles is sound here because values such as 11.25, 0.5 and 180.5
        // have exact binary forms.
        EXPECT_EQ(S.FILTERSPEC.LOWERCUT, c.stored.lower);
        EXPECT_EQ(S.FILTERSPEC.UPPERCUT, c.stored.upper);
        // Checking must never draw; plots belong to the actions of the list.
        EXPECT_TRUE(host.plots().empty());
    }
}

// With FILTERONLY the width and the impulse point are not asked for, so both boxes may be empty.
// The cut-off checks still apply.
TEST_F(FirSteps, TheChristianoFitzgeraldFilterAloneNeedsNoImpulseSettings)
{
    CHOOSEFIRFILTER(S, CHRISTFITZ);
    EXPECT_TRUE(CHECKFIRSETTINGS(S, host, {"", "11.25", "60", ""}, FIRCHECKS::FILTERONLY));
    // A lower cut-off of 5 lies below the limit of 10. The single message expected next also
    // proves that the accepted call before it said nothing.
    EXPECT_FALSE(CHECKFIRSETTINGS(S, host, {"", "5", "60", ""}, FIRCHECKS::FILTERONLY));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"The cut-off point must lie in the interval [10, 180]"});
}

// A family that belongs to another page must make each line of the list a silent no-op, even with
// entries that would satisfy the families of this page.
TEST_F(FirSteps, AnotherFamilyPassesNoCheckAndDoesNothing)
{
    // With data loaded, APPLY has no reason to ask for the get-the-data page, so an empty event
    // list can only be due to the family.
    giveData(reference::fir::randomWalk(40, 3));
    // Set directly rather than with click(), which would go through the filter button.
    S.FILTERSPEC.FILTERFAMILY = HODRICKPRESCOTT;
    for (FIRLINE line : {FIRLINE::FREQUENCYRESPONSE, FIRLINE::IMPULSERESPONSE, FIRLINE::APPLY, FIRLINE::EMPTY})
        EXPECT_FALSE(FIRLISTCLICK(S, host, {"13", "11.25", "60", "30"}, line));
    EXPECT_TRUE(host.events.empty());
}

// Covers the two ways a click returns false without acting: a check that fails, and the empty
// line, where the checks pass but there is nothing to run.
TEST_F(FirSteps, AFailedCheckRunsNoActionAndAnEmptyLineOnlyChecks)
{
    giveData(reference::fir::randomWalk(40, 4));
    EXPECT_FALSE(click(HENDERSON, {"9", "", "", ""}, FIRLINE::APPLY));
    EXPECT_FALSE(click(BAXTERKING, {"25", "", "60", ""}, FIRLINE::FREQUENCYRESPONSE));
    EXPECT_FALSE(click(HENDERSON, {"13", "", "", ""}, FIRLINE::EMPTY));
    // The host is not cleared between the clicks, so the list holds both refusals in order, and
    // the third click must have added nothing.
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"The span of the Henderson filter must be 5, 7, 13 or 23",
                                                         "You have yet to specify the lower cut-off point"}));
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);
    // The three clicks store 9, 25 and 13 in turn. Finding 13 shows that the empty line still runs
    // the checks and keeps their values.
    EXPECT_EQ(S.FILTERSPEC.FILTERSPAN, 13);
}

// The weight lists are one-sided: entry 0 is the centre and entry j stands for both points at
// distance j, as the filters are symmetric. Their gain is therefore a real cosine sum, which
// firpage::gain works out independently of the session.
TEST_F(FirSteps, FrequencyResponsesAreTheCosineSumsOfTheWeights)
{
    const struct {
        std::int32_t family;
        FIRENTRIES entries;
        const char* caption;
        Series weights;
    } cases[] = {
        {HENDERSON,
         {"13", "", "", ""},
         "The frequency response of the Henderson lowpass filter of 13 coefficients",
         reference::fir::henderson(13)},
        {HENDERSON,
         {"5", "", "", ""},
         "The frequency response of the Henderson lowpass filter of 5 coefficients",
         reference::fir::henderson(5)},
        {BAXTERKING, BAXTERKING25,
         "The frequency response of the truncated bandpass filter of Baxter and King, comprising 25 coefficients",
         firpage::baxterKingWeights(25, 11.25, 60)},
        {BINOMIAL,
         {"8", "", "", ""},
         "The frequency response of the Binomial lowpass filter of 9 coefficients",
         firpage::binomialWeights(9)},
    };
    // The binomial row must stay last, because the closed-form check after this loop reads what it
    // left in PLOTVECTOR. Its entry "8" becomes 9 coefficients of order 8, hence the power 8
    // there; at w = pi/2 the gain is cos(pi/4)^8 = 1/16.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        host.clear();
        ASSERT_TRUE(click(c.family, c.entries, FIRLINE::FREQUENCYRESPONSE));
        // ASSERT stops the test before plots()[0] is read from an empty list.
        ASSERT_EQ(host.plots().size(), 1u);
        EXPECT_EQ(host.plots()[0].text, c.caption);
        EXPECT_EQ(host.plots()[0].graphType, SPECTRAGRAPH);
        EXPECT_EQ(S.PLOTBOX.NOPUNCT, BOXWDT);
        // The bound is inclusive: points 0 to 510 cover the frequencies from 0 to pi, so there is
        // one more value than NOPUNCT states. Point 255 lies at pi/2.
        for (int I = 0; I <= BOXWDT; ++I) {
            const double w = I * reference::fir::PI / BOXWDT;
            EXPECT_NEAR(S.PLOTVECTOR[I], firpage::gain(c.weights, w), 1e-12) << I;
        }
    }
    // The binomial gain is cos(w/2) to the power of the order.
    for (int I = 0; I <= BOXWDT; I += 17)
        EXPECT_NEAR(S.PLOTVECTOR[I], std::pow(std::cos(I * reference::fir::PI / BOXWDT / 2), 8), 1e-12) << I;
}

// The weights of this filter change from point to point, so the request is answered with a message
// and a false result, and the current plot must survive.
TEST_F(FirSteps, TheChristianoFitzgeraldFilterHasNoFrequencyResponse)
{
    // A full copy of the session taken before the click. Only the plot's fields are compared with
    // it, since the click itself changes the filter specification.
    const auto before = std::make_unique<SESSION>(S);
    EXPECT_FALSE(click(CHRISTFITZ, {"29", "11.25", "60", "30"}, FIRLINE::FREQUENCYRESPONSE));
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{
                  "THE FREQUENCY RESPONSE OF THE CHRISTIANO FITZGERALD FILTER.The frequency response is defined only "
                  "for linear time-invariant filters. The frequency response of the bandpass filter of Christiano and "
                  "Fitzgerald is undefined, since the filter coefficients vary thoughout the sample."});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_EQ(S.GRAPHTYPE, before->GRAPHTYPE);
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, before->PLOTBOX.NOPUNCT);
}

// An impulse response shows the weights themselves, so the plotted values are compared with the
// reference weights point by point, with zeros expected outside the filter's reach.
TEST_F(FirSteps, ImpulseResponsesAreTheWeightsAroundTheImpulse)
{
    // The time-invariant filters: the 2M + 1 weights centred in SPAN + 12 points.
    const struct {
        std::int32_t family;
        FIRENTRIES entries;
        int span;
        const char* caption;
        Series weights;
    } cases[] = {
        {HENDERSON,
         {"23", "", "", ""},
         23,
         "The impulse response of the lowpass Henderson filter of 23 coefficients",
         reference::fir::henderson(23)},
        // No gain plotted and nothing applied yet: still the adjusted weights
        // that the filter applies.
        {BAXTERKING, BAXTERKING25, 25,
         "The impulse response of the bandpass Baxter-King filter of 25 coefficients, with cut-off points at 11.25 "
         "and 60 degrees",
         firpage::baxterKingWeights(25, 11.25, 60)},
        {BINOMIAL,
         {"5", "", "", ""},
         5,
         "The impulse response of the lowpass Binomial filter of 5 coefficients",
         {6.0 / 16, 4.0 / 16, 1.0 / 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        host.clear();
        // Both flags are switched off for every row. The plot must turn YSCALE on by itself, and
        // the Baxter-King weights must come out adjusted without help from a frequency response or
        // an application run earlier.
        S.SCREENBOX.YSCALE = false;
        S.FILTERSPEC.TRUNCADJUSTMENT = false;
        ASSERT_TRUE(click(c.family, c.entries, FIRLINE::IMPULSERESPONSE));
        ASSERT_EQ(host.plots().size(), 1u);
        EXPECT_EQ(host.plots()[0].text, c.caption);
        EXPECT_EQ(host.plots()[0].graphType, IMPULSEGRAPH);
        EXPECT_TRUE(S.SCREENBOX.YSCALE);
        // For span 25 this gives 37 points, M = 12 and the centre at 18, so the weights fill
        // points 6 to 30 and six zeros stand on each side. For span 5 it gives 17 points with
        // weights at 6 to 10.
        const int DATASPAN = c.span + 12, M = (c.span - 1) / 2, CENTRE = DATASPAN / 2;
        ASSERT_EQ(S.PLOTBOX.NOPUNCT, DATASPAN);
        for (int T = 0; T < DATASPAN; ++T) {
            // Distance from the impulse. The weight lists hold M + 1 entries, so the test j <= M
            // below also keeps the index within them.
            const int j = std::abs(T - CENTRE);
            EXPECT_NEAR(S.PLOTVECTOR[T], j <= M ? c.weights[j] : 0.0, 1e-14) << T;
        }
    }

    // Christiano-Fitzgerald, width 30 and impulse point 29: the ideal weights
    // falling away to the left of the last point.
    host.clear();
    // The impulse point counts from 0, so 29 is the last of the 30 points: the centre weight
    // stands at T = 29 and the weight for distance 29 at T = 0.
    ASSERT_TRUE(click(CHRISTFITZ, {"29", "11.25", "60", "30"}, FIRLINE::IMPULSERESPONSE));
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].text,
              "The response of the bandpass filter of Christiano and Fitzgerald to an isolated impulse occuring at the "
              "29th point within a sequence of 30 points");
    ASSERT_EQ(S.PLOTBOX.NOPUNCT, 30);
    for (int T = 0; T < 30; ++T)
        EXPECT_NEAR(S.PLOTVECTOR[T],
                    reference::fir::idealBandpass(29 - T, firpage::radians(11.25), firpage::radians(60)), 1e-14)
            << T;
}

// No call of giveData here, so the session has no series. The entries are valid, which makes the
// missing data the one reason for the refusal.
TEST_F(FirSteps, ApplyWithoutDataShowsTheGetTheDataPageOnly)
{
    // Set beforehand to show that a refused application leaves the results of other filters on
    // offer.
    S.WEHAVESEASONALCOMPONENT = S.WEHAVEDEASONALISEDDATA = true;
    EXPECT_FALSE(click(HENDERSON, {"13", "", "", ""}, FIRLINE::APPLY));
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFgetdata"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_TRUE(S.WEHAVESEASONALCOMPONENT);
    EXPECT_TRUE(S.WEHAVEDEASONALISEDDATA);
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);
}

// Runs every permitted span against an independently computed trend. With 60 points and span 23
// the symmetric weights reach from t = 11 to t = 48, and the 11 points at either end depend on the
// end weights.
TEST_F(FirSteps, HendersonTrendWithMusgraveEnds)
{
    for (int span : {5, 7, 13, 23}) {
        SCOPED_TRACE(span);
        host.clear();
        // The seed depends on the span, so each round filters a different series and cannot pass
        // on values left by the previous one.
        const Series x = reference::fir::randomWalk(60, 11 + span);
        giveData(x);
        // These flags are raised again in every round, because the application before has lowered
        // them; otherwise the checks at the end would pass without testing anything.
        S.WEHAVEAPOLYTREND = S.WEHAVEPOLYRESIDUALS = S.DATAEXTRAPOLATED = true;
        S.WEHAVESEASONALCOMPONENT = S.WEHAVEDEASONALISEDDATA = true;
        ASSERT_TRUE(click(HENDERSON, {std::to_string(span), "", "", ""}, FIRLINE::APPLY));
        const Series expected = reference::fir::hendersonTrend(x, span);
        for (int t = 0; t < 60; ++t) {
            EXPECT_NEAR(S.TRENDVECTOR[t], expected[t], 1e-9) << t;
            // Equality is exact, not within a tolerance: trend and residual must add up to the
            // stored value to the last bit. A change in the arithmetic that forms the residuals
            // can break this even when the trend stays accurate.
            EXPECT_EQ(S.TRENDVECTOR[t] + S.RESIDUEVEC[t], x[t]) << t;
        }
        ASSERT_EQ(host.plots().size(), 1u);
        EXPECT_EQ(host.plots()[0].graphType, DATAOVERPLOTGRAPH);
        EXPECT_EQ(host.plots()[0].text, "A trend, determined by a Henderson filter with " + std::to_string(span) +
                                            " coefficients, interpolated through 60 points of gdp");
        // The trend and the residuals have boxes of their own, and both must carry the length of
        // the series just filtered.
        EXPECT_EQ(S.TRENDBOX.NOPUNCT, 60);
        EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 60);
        // The trend and its residuals are offered by the other menus; the
        // polynomial trend's residuals and the seasonal results are gone.
        EXPECT_TRUE(S.WEHAVEATRENDCYCLE);
        EXPECT_TRUE(S.WEHAVETRENDRESIDUALS);
        EXPECT_FALSE(S.WEHAVEAPOLYTREND);
        EXPECT_FALSE(S.WEHAVEPOLYRESIDUALS);
        EXPECT_FALSE(S.DATAEXTRAPOLATED);
        EXPECT_FALSE(S.WEHAVESEASONALCOMPONENT);
        EXPECT_FALSE(S.WEHAVEDEASONALISEDDATA);
    }
}

// The span must not exceed the number of points. The test takes both sides of the limit for span
// 13: 12 points are refused, 13 accepted.
TEST_F(FirSteps, HendersonOnTooShortASeriesIsRefusedAndChangesNothing)
{
    giveData(reference::fir::randomWalk(12, 5));
    S.WEHAVESEASONALCOMPONENT = true;
    S.WEHAVEAPOLYTREND = true;
    // Marker values that no step of the refusal should touch; the comparisons below would reveal a
    // partial write to either vector.
    for (int t = 0; t < 12; ++t) S.TRENDVECTOR[t] = S.RESIDUEVEC[t] = -1;
    EXPECT_FALSE(click(HENDERSON, {"13", "", "", ""}, FIRLINE::APPLY));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"A Henderson filter of 13 coefficients cannot be applied to 12 "
                                                        "data points: at least 13 points are needed. Nothing has been "
                                                        "filtered"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_EQ(values(S.TRENDVECTOR, 12), Series(12, -1.0));
    EXPECT_EQ(values(S.RESIDUEVEC, 12), Series(12, -1.0));
    // The refusal must come before any flag is changed, so earlier results stay available and no
    // new trend is announced.
    EXPECT_TRUE(S.WEHAVESEASONALCOMPONENT);
    EXPECT_TRUE(S.WEHAVEAPOLYTREND);
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);

    // 13 points are enough: the middle formula at t = 6, end weights elsewhere.
    host.clear();
    const Series x = reference::fir::randomWalk(13, 6);
    giveData(x);
    // The same session is used after the refusal, which shows that a refused call does not block a
    // later one.
    ASSERT_TRUE(click(HENDERSON, {"13", "", "", ""}, FIRLINE::APPLY));
    const Series expected = reference::fir::hendersonTrend(x, 13);
    for (int t = 0; t < 13; ++t) EXPECT_NEAR(S.TRENDVECTOR[t], expected[t], 1e-9) << t;
    // Calls the message function directly, with the coefficients first and the number of points
    // second, to show that both numbers in the text follow the arguments.
    EXPECT_EQ(HENDERSONREFUSAL(5, 4),
              "A Henderson filter of 5 coefficients cannot be applied to 4 data points: at least 5 points are needed. "
              "Nothing has been filtered");
}

// This filter has no end weights, so the cycle has gaps at both ends, and it is delivered in
// PLOTVECTOR alone. The test covers the values, the gaps and the vectors that must stay untouched.
TEST_F(FirSteps, BaxterKingCycleIsTheStandardProcedure)
{
    // K = 12, periods from 6 to 32 quarters.
    const Series x = reference::fir::randomWalk(100, 7);
    giveData(x, QUARTERLY);
    // A business cycle of an earlier filter: the Baxter-King cycle is plotted
    // from PLOTVECTOR and leaves it, and its flag, in place.
    for (int t = 0; t < 100; ++t) S.CYCLEVEC[t] = -3;
    S.WEHAVEABUSINESSCYCLE = true;
    ASSERT_TRUE(click(BAXTERKING, BAXTERKING25, FIRLINE::APPLY));
    const Series expected = firpage::baxterKingCycle(x, 25, 11.25, 60);
    for (int t = 0; t < 100; ++t) {
        EXPECT_NEAR(S.PLOTVECTOR[t], expected[t], 1e-10) << t;
        EXPECT_EQ(S.CYCLEVEC[t], -3) << t;
    }
    // Twelve points at each end have no full set of neighbours: 0 to 11 and 88 to 99. They must be
    // exactly zero, and the four indexes chosen are the borders of those two stretches.
    for (int t : {0, 11, 88, 99}) EXPECT_EQ(S.PLOTVECTOR[t], 0.0) << t;
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].graphType, DATAGRAPH);
    EXPECT_EQ(host.plots()[0].text, "Cyclical fluctuations extracted from 100 points of gdp by the Baxter-King filter");
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, 100);
    EXPECT_TRUE(S.WEHAVEABUSINESSCYCLE);
    // The click must leave the adjustment of the truncated weights switched on; the reference
    // cycle is compared on that footing.
    EXPECT_TRUE(S.FILTERSPEC.TRUNCADJUSTMENT);
}

// Two results are checked together, since the cycle is computed from the residuals: an error in
// the line through the end years would show in both vectors.
TEST_F(FirSteps, ChristianoFitzgeraldCycleIsTheFullSampleSumOnTheEndYearResiduals)
{
    // Quarterly data: the line through the first and the last four points;
    // annual and undated data: the line through the first and the last point.
    const struct {
        // perYear is the number of points averaged over at each end by the reference, and is 1
        // where the frequency has no parts of a year.
        int frequency;
        int perYear;
    } cases[] = {{QUARTERLY, 4}, {MONTHLY, 12}, {ANNUAL, 1}, {OTHER, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        host.clear();
        const Series x = reference::fir::randomWalk(90, 8 + c.frequency);
        giveData(x, c.frequency);
        // Raised before each click because the application must lower it again; the same holds for
        // the polynomial flags on the next line.
        S.PLOTTURNINGPTS = true;
        S.WEHAVEAPOLYTREND = S.WEHAVEPOLYRESIDUALS = true;
        ASSERT_TRUE(click(CHRISTFITZ, {"29", "11.25", "60", "30"}, FIRLINE::APPLY));
        const Series residuals = firpage::endYearResiduals(x, c.perYear);
        const Series cycle = firpage::christFitzCycle(x, 11.25, 60, c.perYear);
        for (int t = 0; t < 90; ++t) {
            EXPECT_NEAR(S.RESIDUEVEC[t], residuals[t], 1e-9) << t;
            EXPECT_NEAR(S.CYCLEVEC[t], cycle[t], 1e-9) << t;
        }
        // With one point per year the line runs through the first and the last observation
        // themselves, so both residuals vanish. With 4 or 12 points per year it need not meet
        // either of them, and the check is left out.
        if (c.perYear == 1) {
            EXPECT_NEAR(S.RESIDUEVEC[0], 0, 1e-12);
            EXPECT_NEAR(S.RESIDUEVEC[89], 0, 1e-12);
        }
        ASSERT_EQ(host.plots().size(), 1u);
        EXPECT_EQ(host.plots()[0].graphType, BICYCLEGRAPH);
        EXPECT_EQ(host.plots()[0].text,
                  "Cyclical fluctuations extracted from 90 points of gdp by the Christiano-Fitzgerald filter");
        EXPECT_FALSE(S.PLOTTURNINGPTS);
        EXPECT_TRUE(S.WEHAVEABUSINESSCYCLE);
        // RESIDUEVEC now holds deviations from the end-year line, so the residuals are offered as
        // those of a trend, while the polynomial flags have to go: their residuals have been
        // overwritten.
        EXPECT_TRUE(S.WEHAVETRENDRESIDUALS);
        EXPECT_FALSE(S.WEHAVEAPOLYTREND);
        EXPECT_FALSE(S.WEHAVEPOLYRESIDUALS);
        EXPECT_EQ(S.CYCLEBOX.NOPUNCT, 90);
        EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 90);
    }
}

// The trend is what remains when the cycle is taken from the data, so the two must add up again. A
// second series, for which the cycle is known to be zero, checks the values themselves.
TEST_F(FirSteps, BinomialTrendAndCycleAddUpToTheData)
{
    const Series x = reference::fir::randomWalk(40, 9);
    giveData(x);
    S.WEHAVEDEASONALISEDDATA = true;
    // The cycle goes to PLOTVECTOR alone: CYCLEVEC and its flag stay (none
    // here).
    for (int t = 0; t < 40; ++t) S.CYCLEVEC[t] = -3;
    ASSERT_TRUE(click(BINOMIAL, {"9", "", "", ""}, FIRLINE::APPLY));
    for (int t = 0; t < 40; ++t) {
        // Exact equality again: the trend and the cycle in PLOTVECTOR must give back the data
        // without any rounding difference.
        EXPECT_EQ(S.TRENDVECTOR[t] + S.PLOTVECTOR[t], x[t]) << t;
        EXPECT_EQ(S.CYCLEVEC[t], -3) << t;
    }
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(host.plots()[0].text,
              "A trend, determined by a frequency-domain Binomial filter with 9 coefficients, interpolated through 40 "
              "points of gdp");
    EXPECT_TRUE(S.WEHAVEATRENDCYCLE);
    // The flag was never set in this session, so it must still be down; the cycle exists in the
    // plot but is not offered as a stored component.
    EXPECT_FALSE(S.WEHAVEABUSINESSCYCLE);
    EXPECT_FALSE(S.WEHAVEDEASONALISEDDATA);
    EXPECT_EQ(S.TRENDBOX.NOPUNCT, 40);

    // A quadratic has constant twofold differences: no cycle, the trend is the data.
    host.clear();
    Series q;
    // The twofold difference of this series is 2 x (-0.02) = -0.04 at every point. The loop below
    // covers all 50 points, so the ends must reproduce the quadratic as well as the middle.
    for (int t = 0; t < 50; ++t) q.push_back(3 + 0.5 * t - 0.02 * t * t);
    giveData(q);
    ASSERT_TRUE(click(BINOMIAL, {"23", "", "", ""}, FIRLINE::APPLY));
    for (int t = 0; t < 50; ++t) EXPECT_NEAR(S.TRENDVECTOR[t], q[t], 1e-9) << t;
}

// A twofold difference needs three neighbouring points, so two points give the filter nothing to
// work on, whatever its span.
TEST_F(FirSteps, BinomialOnFewerThanThreePointsIsRefused)
{
    giveData({1, 2});
    // Markers for the later comparison: the refusal must leave the trend vector as it found it.
    S.TRENDVECTOR[0] = S.TRENDVECTOR[1] = -1;
    EXPECT_FALSE(click(BINOMIAL, {"5", "", "", ""}, FIRLINE::APPLY));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"A Binomial filter cannot be applied to 2 data points: at "
                                                        "least 3 points are needed. Nothing has been filtered"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_EQ(values(S.TRENDVECTOR, 2), Series(2, -1.0));
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);
}
