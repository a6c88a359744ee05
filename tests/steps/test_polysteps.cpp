// The steps of the regression and weights pages: the degree and weight boxes,
// the weights page's memory, the fits against the tests' least-squares
// reference, and the coefficient list.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "steps/polysteps.h"
#include "tests/support/comma_locale.h"
#include "tests/support/reference/least_squares.h"
#include "tests/support/scripted_host.h"
#include "tests/support/series_loader.h"

// Numbers are rounded to ten significant digits and then written without trailing zeros after the
// decimal point. The exponent form is used for values too large or too small for the plain form,
// with a bare E and no plus sign or padding.
TEST(CoefficientList, TheGeneralTenDigitFormat)
{
    struct Case {
        double value;
        const char* text;
    };
    // The cases fix both limits of the plain form: 1234567890 has ten digits and stays plain while
    // 12345678901 does not, and 0.00001234 stays plain while 0.000001234 does not. Rounding comes
    // before that choice, since 9999999999.6 rounds up to eleven digits and gives 1E10. Negative
    // zero loses its sign.
    const Case cases[] = {
        {1.5, "1.5"},
        {-0.25, "-0.25"},
        {0, "0"},
        {-0.0, "0"},
        {0.000001234, "1.234E-6"},
        {12345678901.0, "1.23456789E10"},
        {0.5, "0.5"},
        {100, "100"},
        {1234567890, "1234567890"},
        {0.00001234, "0.00001234"},
        {1.0 / 3, "0.3333333333"},
        {-2.0 / 3, "-0.6666666667"},
        {9999999999.6, "1E10"},
        {-1e-7, "-1E-7"},
        {1e20, "1E20"},
        {123.456, "123.456"},
        {2.0000000000004, "2"},
        {1.23456789012e-12, "1.23456789E-12"},
    };
    for (const Case& c : cases) EXPECT_EQ(GENERALTENDIGITS(c.value), c.text) << c.value;
}

namespace {

// A box that remembers what the checks did to it.
class RecordingBox : public EntryBox {
public:
    // The calls in the order they came, so a test can check the sequence as well as the calls
    // themselves.
    std::vector<std::string> done;
    void markRefused(bool refused) override { done.emplace_back(refused ? "red" : "black"); }
    void empty() override { done.emplace_back("empty"); }
};

// These two are the message texts. The outcomes with the same names are always written with
// ENTRYCHECK:: in front.
const char* const NOTNUMBER = "For the maximum weight, you must enter a numeric value not less than unity";
const char* const OUTOFRANGE = "The maximum weight must be no less than unity";

class PolySteps : public ::testing::Test {
protected:
    // Must stay above S, which refers to the session it owns.
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedHost host;
    RecordingBox box;

    PolySteps() { STARTSESSION(S); }

    // A series with some curvature and wiggles, named gdp.
    void giveWiggly(int n)
    {
        loadSeries(S, n, [](std::int32_t t) { return 10 + 0.3 * t - 0.01 * t * t + std::sin(1.7 * t); });
        S.DATANAME = "gdp";
    }
    // Copies the first NOPUNCT observations, counted from index 0, for the reference fit.
    std::vector<double> data() const { return {&S.DATAVECTOR[0], &S.DATAVECTOR[0] + S.DATABOX.NOPUNCT}; }
    // Checks a text as if it were still being typed, so a lone "-" counts as unfinished and not as
    // wrong.
    ENTRYCHECK typeMax(const std::string& text) { return ENTERMAXWGT(S, host, box, text, TYPING::UNDERWAY); }
};

}  // namespace

TEST(CoefficientList, TheGeneralTenDigitFormatKeepsTheFullStopInACommaLocale)
{
    // The locale has to be in place before the calls below: the C library's number formatting
    // would write 1,5 under it.
    CommaLocale comma;
    SKIP_WITHOUT_COMMA_LOCALE(comma);
    EXPECT_EQ(GENERALTENDIGITS(1.5), "1.5");
    EXPECT_EQ(GENERALTENDIGITS(-0.25), "-0.25");
    EXPECT_EQ(GENERALTENDIGITS(0.000001234), "1.234E-6");
    EXPECT_EQ(GENERALTENDIGITS(12345678901.0), "1.23456789E10");
}

TEST_F(PolySteps, TheBoxesAnswerWithMessageColourAndEmptying)
{
    struct Case {
        std::string text;
        TYPING typing;
        ENTRYCHECK outcome;
        std::vector<std::string> messages;
        std::vector<std::string> box;
    };
    // The cases share one session and run in order: "3" is accepted first and none of the later
    // ones may replace it. A lone "." is tolerated while typing but refused once complete. 400
    // nines are beyond the range of a double (about 1.8E308), yet they count as out of range and
    // not as a text that is no number.
    const Case cases[] = {
        {"3", TYPING::UNDERWAY, ENTRYCHECK::ACCEPTED, {}, {}},
        {"x", TYPING::UNDERWAY, ENTRYCHECK::NOTNUMBER, {NOTNUMBER}, {"red", "empty", "black"}},
        {"0.5", TYPING::UNDERWAY, ENTRYCHECK::OUTOFRANGE, {OUTOFRANGE}, {"empty"}},
        {".", TYPING::UNDERWAY, ENTRYCHECK::UNFINISHED, {}, {}},
        {".", TYPING::COMPLETE, ENTRYCHECK::NOTNUMBER, {NOTNUMBER}, {"red", "empty", "black"}},
        {std::string(400, '9'), TYPING::UNDERWAY, ENTRYCHECK::OUTOFRANGE, {OUTOFRANGE}, {"empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both logs are emptied for each case, so that a case sees just its own messages and box
        // calls.
        host.clear();
        box.done.clear();
        EXPECT_EQ(ENTERMAXWGT(S, host, box, c.text, c.typing), c.outcome);
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_EQ(box.done, c.box);
    }
    EXPECT_EQ(S.POLYWEIGHTS.MAXWGT, 3);

    // The degree: out of range keeps the box, a lone minus is unfinished
    // while typed and no number when complete.
    std::int32_t degree = 4;
    // degree and specified are passed to be filled in; a refused or unfinished entry must leave
    // both as they are.
    bool specified = false;
    host.clear();
    box.done.clear();
    EXPECT_EQ(ENTERDEGREE(host, box, "16", degree, specified, TYPING::UNDERWAY), ENTRYCHECK::OUTOFRANGE);
    EXPECT_EQ(ENTERDEGREE(host, box, "-", degree, specified, TYPING::UNDERWAY), ENTRYCHECK::UNFINISHED);
    EXPECT_EQ(ENTERDEGREE(host, box, "-", degree, specified, TYPING::COMPLETE), ENTRYCHECK::NOTNUMBER);
    // Three calls but two messages, since the unfinished minus is silent. The box calls below come
    // from the last one alone.
    EXPECT_EQ(host.messages(), (std::vector<std::string>(2, "You must enter an integer number from 1 to 15")));
    EXPECT_EQ(box.done, (std::vector<std::string>{"red", "empty", "black"}));
    EXPECT_EQ(degree, 4);
    EXPECT_FALSE(specified);
}

TEST_F(PolySteps, AnAcceptedMaximumWeightStaysUntilAProfileButtonAsksAgain)
{
    giveWiggly(30);
    CHOOSEWEIGHTPROFILE(S, COSINEWGTS);
    EXPECT_FALSE(S.POLYWEIGHTS.MAXWGTENTERED);
    ASSERT_EQ(typeMax("4"), ENTRYCHECK::ACCEPTED);
    // A rejected edit, a half-typed one and a text that is no number: the
    // maximum accepted before stays in force.
    EXPECT_EQ(typeMax("0.5"), ENTRYCHECK::OUTOFRANGE);
    EXPECT_EQ(typeMax("-"), ENTRYCHECK::UNFINISHED);
    EXPECT_EQ(typeMax("4x"), ENTRYCHECK::NOTNUMBER);
    EXPECT_TRUE(S.POLYWEIGHTS.MAXWGTENTERED);
    EXPECT_EQ(S.POLYWEIGHTS.MAXWGT, 4);
    // Drops the messages of the refused entries above, so that the fit can be shown to raise none
    // of its own.
    host.clear();
    double plottedMaximum = 0;  // of the weights plot, from 1 to 4
    // Keeps the value from the first plot only, with 0 meaning not yet seen. The weights plot
    // comes first, before the fit and the residuals.
    host.onPlot = [&](SESSION& s) {
        if (plottedMaximum == 0) plottedMaximum = s.PLOTBOX.YMAX;
    };
    ASSERT_TRUE(FITBYWEIGHTEDLEASTSQUARES(S, host, 2));
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(plottedMaximum, 4);
    ASSERT_EQ(host.plots().size(), 3u);

    // Only a profile button clears it: the next CONTINUE asks for a maximum.
    CHOOSEWEIGHTPROFILE(S, QUADWGTS);
    host.clear();
    EXPECT_FALSE(FITBYWEIGHTEDLEASTSQUARES(S, host, 2));
    EXPECT_EQ(host.messages(), std::vector<std::string>{MSGENTERMAXWGT});
    EXPECT_TRUE(host.plots().empty());
    // The uniform profile needs none.
    CHOOSEWEIGHTPROFILE(S, CONSTANTWGTS);
    // Choosing this profile sets the mark itself, so a fit can follow without an entry in the box.
    EXPECT_TRUE(S.POLYWEIGHTS.MAXWGTENTERED);
}

TEST_F(PolySteps, FitsAgreeWithTheLeastSquaresReference)
{
    struct Case {
        int points, degree;
        std::int32_t scheme;  // 0: ordinary least squares
        double max, mid;
    };
    // The zeros in the ordinary cases are fillers, since max and mid are read for the weighted
    // ones alone.
    const Case cases[] = {
        {40, 3, 0, 0, 0},        {25, 1, 0, 0, 0},          {60, 4, COSINEWGTS, 5, 20},
        {50, 2, QUADWGTS, 3, 0}, {10, 2, CASTLEWGTS, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, degree " << c.degree << ", scheme " << c.scheme);
        giveWiggly(c.points);
        host.clear();
        std::vector<double> weights(static_cast<std::size_t>(c.points), 1.0);
        if (c.scheme == 0) {
            // Handed over unfilled: the result must still agree with a reference fit whose weights
            // are all 1.
            auto ones = std::make_unique<LONGVECTOR>();
            ASSERT_TRUE(FITBYORDINARYLEASTSQUARES(S, host, *ones, c.degree));
        } else {
            // The profile comes first because choosing it clears MAXWGTENTERED; set before it, the
            // mark would be lost and the fit refused. Setting the fields directly takes the place
            // of typing in the box.
            CHOOSEWEIGHTPROFILE(S, c.scheme);
            S.POLYWEIGHTS.MAXWGT = c.max;
            S.POLYWEIGHTS.MAXWGTENTERED = true;
            S.POLYWEIGHTS.MIDRANGE = c.mid;
            ASSERT_TRUE(FITBYWEIGHTEDLEASTSQUARES(S, host, c.degree));
            // The weights exist once the fit has run. The reference reuses them, so the comparison
            // below tests the fitting and not the shape of the profile, of which only the first
            // weight is checked here.
            weights.assign(&S.POLYWEIGHTS.POLYWGTS[0], &S.POLYWEIGHTS.POLYWGTS[0] + c.points);
            EXPECT_EQ(weights.front(), c.max);
        }
        const std::vector<double> qr = reference::leastSquaresPolynomial(data(), weights, c.degree).fitted;
        for (int t = 0; t < c.points; ++t) {
            EXPECT_NEAR(S.TRENDVECTOR[t], qr[static_cast<std::size_t>(t)], 1e-9) << t;
            EXPECT_NEAR(S.RESIDUEVEC[t], S.DATAVECTOR[t] - qr[static_cast<std::size_t>(t)], 1e-9) << t;
        }
        EXPECT_TRUE(S.WEHAVEAPOLYTREND && S.WEHAVEPOLYRESIDUALS && S.WEHAVETRENDRESIDUALS);
        const auto plots = host.plots();
        // Guards the index size() - 2, which would wrap round for fewer than two plots. Counting
        // from the end suits both kinds of fit, as the weighted one shows its weights first.
        ASSERT_GE(plots.size(), 2u);
        EXPECT_EQ(plots[plots.size() - 2].text, "A polynomial of degree " + std::to_string(c.degree) +
                                                    " interpolated through " + std::to_string(c.points) +
                                                    " points of gdp");
        EXPECT_EQ(plots.back().text, "The residual sequence from fitting a polynomial of degree " +
                                         std::to_string(c.degree) + " to " + std::to_string(c.points) +
                                         " points of gdp");
    }
}

TEST_F(PolySteps, RefusedFitsChangeNothing)
{
    giveWiggly(4);
    // Marker values of an earlier fit, which both refusals must leave in place.
    S.POLYPARAS.POLYDEGREE = 1;
    S.POLYPARAS.BETA[1] = 0.5;
    auto ones = std::make_unique<LONGVECTOR>();
    // Degree 4 has 4 + 1 = 5 coefficients, one more than the four points can determine.
    EXPECT_FALSE(FITBYORDINARYLEASTSQUARES(S, host, *ones, 4));
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"A polynomial of degree 4 cannot be fitted to 4 data points: at "
                                       "least 5 points of positive weight are needed. Nothing has "
                                       "been fitted"});
    // Degree 2 needs three points and there are four, so the missing profile is the reason for
    // this refusal.
    EXPECT_FALSE(FITBYWEIGHTEDLEASTSQUARES(S, host, 2));  // no profile yet
    EXPECT_EQ(host.messages().back(), "Choose one of the weighting functions before you continue");
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVEAPOLYTREND);
    EXPECT_EQ(S.POLYPARAS.POLYDEGREE, 1);
    EXPECT_EQ(S.POLYPARAS.BETA[1], 0.5);
}
