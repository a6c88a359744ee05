// The polynomial regression page and its weights page: the degree and weight
// boxes, the criteria, the fits checked against a dense least-squares solve,
// the plots requested, the flags, the coefficient list and the hand-back to
// the trend-removal page.
#include <algorithm>
#include <cmath>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "numerics/polynome.h"
#include "steps/polysteps.h"
#include "tests/support/reference/least_squares.h"
#include "tests/ui/ui_fixture.h"
#include "ui/mainpage.h"
#include "ui/polyregress.h"
#include "ui/polyweights.h"

namespace {
// Compared as a whole string, so rewording the message in the page breaks TheDegreeBox even when
// the range check itself is unchanged.
const char* const DEGREEMSG = "You must enter an integer number from 1 to 15";

// The weighted least-squares fit of degree q by the tests' own reference.
std::vector<double> denseFit(const std::vector<double>& y, const std::vector<double>& w, int q)
{
    // The check uses fitted values and not coefficients, so it does not depend on the basis in
    // which either side writes the polynomial.
    return reference::leastSquaresPolynomial(y, w, q).fitted;
}

// The lines of the regression page's coefficient list.
std::vector<std::string> memoLines(const TFpolyregress& page)
{
    std::vector<std::string> lines;
    const QString text = page.Memo1->toPlainText();
    // Splitting an empty QString yields one empty string, so without this return an empty list
    // would count as one line.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}
}  // namespace

// Each test sets up the session S, opens a page on S and the recording host, drives the page
// through its widgets and handlers, and then reads the outcome back from S and from the host's
// record of messages, plots and pages. PolyWeights inherits the helpers for the weights page.
class PolyRegress : public UiTest {
protected:
    PolyRegress()
    {
        S.NOPAGEPARAMETERS = false;
        // The plot legends end with this name, as in "30 points of gdp", and the expected texts
        // below rely on it.
        S.DATANAME = "gdp";
    }
    // A series with some curvature and noise-like wiggles.
    void giveWiggly(int n)
    {
        // The trigonometric terms keep the series off any low-degree polynomial. On an exact
        // parabola a fit of degree 2 is the same whatever the weights, so wrong weights would go
        // unnoticed.
        loadSeries(S, n, [](std::int32_t t) {
            return 10 + 0.3 * t - 0.01 * t * t + std::sin(1.7 * t) + 0.5 * std::cos(0.4 * t * t);
        });
    }
    // Copies the NOPUNCT points of the series as they stand at the time of the call, in the form
    // the reference fit takes.
    std::vector<double> dataValues() const
    {
        std::vector<double> y;
        for (int t = 0; t < S.DATABOX.NOPUNCT; ++t) y.push_back(S.DATAVECTOR[t]);
        return y;
    }
    // Checks both results of a fit against the reference. The loop runs over the length of fit, so
    // an empty vector would check nothing, and DATAVECTOR must still hold the series that was
    // fitted.
    void expectTrendIs(const std::vector<double>& fit)
    {
        for (int t = 0; t < static_cast<int>(fit.size()); ++t) {
            EXPECT_NEAR(S.TRENDVECTOR[t], fit[t], 1e-9) << "t = " << t;
            EXPECT_NEAR(S.RESIDUEVEC[t], S.DATAVECTOR[t] - fit[t], 1e-9) << "t = " << t;
        }
    }
    // QLineEdit::setText does not emit textEdited, the signal of user typing, so the handler is
    // called by hand. If it also ran by itself, "0" in the degree box would draw two messages
    // where one is expected.
    static void typeInto(QLineEdit* box, const char* text, const std::function<void()>& handler)
    {
        box->setText(text);
        handler();
    }
};

// One page serves all the cases, so their order matters: a refused entry leaves the degree of the
// last accepted one. After "3", the entries "0", "16" and "-3" leave 3; after "15", the refused
// ones leave 15.
TEST_F(PolyRegress, TheDegreeBox)
{
    TFpolyregress page(S, host);
    page.show();
    struct Case {
        const char* text;
        bool message;
        const char* boxAfter;
        std::int32_t degree;  // the degree in force afterwards
    };
    // An integer outside the range stays in the box with the message, as "16" does, while text
    // that is not accepted as an integer, such as "1.5", empties it. A lone minus sign is left
    // standing without a message and changes nothing.
    const Case cases[] = {
        {"3", false, "3", 3},    {"0", true, "0", 3},      {"16", true, "16", 3}, {"-3", true, "-3", 3},
        {"15", false, "15", 15}, {"x", true, "", 15},      {"", true, "", 15},    {"-", false, "-", 15},
        {"1.5", true, "", 15},   {"123456", true, "", 15}, {"1", false, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.clear();
        typeInto(page.EdtDegree, c.text, [&] { page.EdtDegreeChange(); });
        EXPECT_EQ(host.messages(), c.message ? std::vector<std::string>{DEGREEMSG} : std::vector<std::string>{});
        EXPECT_EQ(page.EdtDegree->text().toStdString(), c.boxAfter);
        EXPECT_EQ(page.DEGREE, c.degree);
        // The first case gives an accepted degree, and none of the later refusals withdraws it.
        EXPECT_TRUE(page.DEGREESPECIFIED);
    }
    // Typing reaches the handler key by key: "1" then "12".
    page.EdtDegree->clear();
    host.clear();
    // The handler sees "1" and then "12", both within 1 to 15, so neither step may draw a message.
    QTest::keyClicks(page.EdtDegree, "12");
    EXPECT_EQ(page.DEGREE, 12);
    EXPECT_TRUE(host.messages().empty());
    // The degree reaches the session's polynomial only with a fit.
    EXPECT_EQ(S.POLYPARAS.POLYDEGREE, 0);
}

TEST_F(PolyRegress, OrdinaryLeastSquaresOnAParabola)
{
    const int n = 30;
    // The coefficients are exact in binary and short in decimal, so the list can be compared as
    // text, and the residuals must vanish to rounding.
    loadSeries(S, n, [](std::int32_t t) { return 2 - 0.5 * t + 0.25 * t * t; });
    // Asks for the hand-back: CONTINUE must open the trend-removal page and clear the flag, both
    // checked at the end.
    S.REOPENFREQFILTERS = true;
    TFpolyregress page(S, host);
    page.show();
    page.RadioBtnOLS->setChecked(true);
    typeInto(page.EdtDegree, "2", [&] { page.EdtDegreeChange(); });
    // One call does the fit, the two plots, the coefficient list and the hand-back, so everything
    // below checks the effect of this line.
    page.BtnCONTINUEClick();

    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plots[0].text, "A polynomial of degree 2 interpolated through 30 points of gdp");
    EXPECT_EQ(plots[1].graphType, DATAGRAPH);
    EXPECT_EQ(plots[1].text, "The residual sequence from fitting a polynomial of degree 2 to 30 points of gdp");
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, n);
    // The residual plot is the last one, so PLOTVECTOR still holds its series.
    for (int t = 0; t < n; ++t) EXPECT_NEAR(S.PLOTVECTOR[t], 0, 1e-10);
    EXPECT_EQ(memoLines(page),
              (std::vector<std::string>{" ", "  beta[0] = 2", " ", "  beta[1] = -0.5", " ", "  beta[2] = 0.25"}));
    EXPECT_TRUE(S.WEHAVEAPOLYTREND);
    EXPECT_TRUE(S.WEHAVEPOLYRESIDUALS);
    EXPECT_TRUE(S.WEHAVETRENDRESIDUALS);
    EXPECT_EQ(S.POLYPARAS.POLYDEGREE, 2);
    EXPECT_FALSE(S.REOPENFREQFILTERS);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFfreqfilters"});  // the hand-back
}

TEST_F(PolyRegress, ContinueWithoutDegreeAndCriterionOnlyListsTheCoefficients)
{
    giveWiggly(40);
    // Stands for an earlier fit of degree 1, whose coefficients the page must list when it makes
    // no fit of its own. The two values also test the number format: 12345678901 is shown in
    // exponent form as 1.23456789E10, and 0.000001234 as 1.234E-6.
    S.POLYPARAS.POLYDEGREE = 1;
    S.POLYPARAS.BETA[0] = 12345678901.0;
    S.POLYPARAS.BETA[1] = 0.000001234;
    S.REOPENFREQFILTERS = true;
    struct Case {
        const char* degree;  // "" for none
        bool ols, wls;
    };
    // In each case the degree, the criterion or both are missing. The last one matters most:
    // weighted least squares without a degree must not even open the weights page.
    const Case cases[] = {{"", false, false}, {"3", false, false}, {"", true, false}, {"", false, true}};
    for (const Case& c : cases) {
        TFpolyregress page(S, host);
        page.show();
        if (*c.degree) typeInto(page.EdtDegree, c.degree, [&] { page.EdtDegreeChange(); });
        if (c.ols) page.RadioBtnOLS->setChecked(true);
        if (c.wls) page.RadioBtnWLS->setChecked(true);
        // Drops whatever the set-up recorded, so the event count below belongs to CONTINUE alone.
        host.clear();
        page.BtnCONTINUEClick();
        // Nothing fitted, nothing plotted; the trend-removal page opens again.
        EXPECT_EQ(host.pages(), std::vector<std::string>{"TFfreqfilters"});
        // Counts events of every kind, so a message, a plot or a second page would fail here as
        // well.
        EXPECT_EQ(host.events.size(), 1u);
        EXPECT_EQ(memoLines(page),
                  (std::vector<std::string>{" ", "  beta[0] = 1.23456789E10", " ", "  beta[1] = 1.234E-6"}));
        EXPECT_FALSE(S.WEHAVEAPOLYTREND);
        EXPECT_FALSE(S.REOPENFREQFILTERS);  // cleared whether or not anything was fitted
        // CONTINUE has just cleared the flag. Without setting it again the next case would get no
        // trend-removal page.
        S.REOPENFREQFILTERS = true;
    }
}

TEST_F(PolyRegress, ADegreeTheDataCannotSupportFitsNothing)
{
    giveWiggly(5);
    // The earlier fit must survive the refusal: its degree and its coefficient are looked for
    // again after CONTINUE.
    S.POLYPARAS.POLYDEGREE = 1;
    S.POLYPARAS.BETA[1] = 0.5;
    TFpolyregress page(S, host);
    page.show();
    page.RadioBtnOLS->setChecked(true);
    // 5 lies within 1 to 15, so the box accepts it. The refusal comes from CONTINUE, which
    // compares the degree with the number of points: six coefficients need six points and there
    // are five.
    typeInto(page.EdtDegree, "5", [&] { page.EdtDegreeChange(); });
    page.BtnCONTINUEClick();
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"A polynomial of degree 5 cannot be fitted to 5 data points: at "
                                       "least 6 points of positive weight are needed. Nothing has "
                                       "been fitted"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVEAPOLYTREND);
    EXPECT_FALSE(S.WEHAVETRENDRESIDUALS);
    EXPECT_EQ(S.POLYPARAS.POLYDEGREE, 1);
    // The list is still filled after the refusal, from the coefficients of the earlier fit.
    EXPECT_EQ(memoLines(page).back(), "  beta[1] = 0.5");

    // Degree 4 through 5 points is possible.
    host.clear();
    typeInto(page.EdtDegree, "4", [&] { page.EdtDegreeChange(); });
    page.BtnCONTINUEClick();
    EXPECT_EQ(host.plots().size(), 2u);
    // Five coefficients through five points leave no freedom, so the trend must equal the data and
    // the residuals must be zero.
    expectTrendIs(dataValues());
}

TEST_F(PolyRegress, NoSeriesNoFit)
{
    // Opened by the main menu's key before a series was read.
    TFpolyregress page(S, host);
    page.show();
    page.RadioBtnOLS->setChecked(true);
    typeInto(page.EdtDegree, "2", [&] { page.EdtDegreeChange(); });
    page.BtnCONTINUEClick();
    // A missing series has its own message, distinct from the one about too few points for the
    // degree.
    EXPECT_EQ(host.messages(), std::vector<std::string>{"No data have yet been read"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVEAPOLYTREND);
}

TEST_F(PolyRegress, HighDegreesListTheirOwnCoefficients)
{
    // Degree 12 through 20 points: the fit leaves BETA as it was (it holds
    // power coefficients up to degree 10 only), but the list shows the power
    // coefficients of this fit, not those left in BETA by an earlier one.
    giveWiggly(20);
    // 99 is a marker. All of 0 to 15 is filled, beyond the thirteen coefficients of degree 12, so
    // that a stray write to any of these elements shows.
    for (int i = 0; i <= 15; ++i) S.POLYPARAS.BETA[i] = 99;
    TFpolyregress page(S, host);
    page.show();
    page.RadioBtnOLS->setChecked(true);
    typeInto(page.EdtDegree, "12", [&] { page.EdtDegreeChange(); });
    page.BtnCONTINUEClick();
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(S.POLYPARAS.BETA[i], 99) << "beta " << i;
    // Weights of one turn the weighted reference into ordinary least squares.
    expectTrendIs(denseFit(dataValues(), std::vector<double>(20, 1), 12));

    VECTOR beta;
    // Converts the orthogonal form that the fit left in POLYPARAS into power coefficients, which
    // the loop below evaluates and compares with the trend.
    ORTHOTOPOWER(S.POLYPARAS.ALPHA, S.POLYPARAS.GAMMA, S.POLYPARAS.DELTA, beta, 12);
    for (int t = 0; t < 20; ++t) {
        double v = 0;
        // Horner's scheme, from the highest power down. At t = 19 the twelfth power is about
        // 2.2E15, so rounding in the coefficients is greatly magnified, hence a tolerance of 1e-6
        // where the trend itself is held to 1e-9.
        for (int i = 12; i >= 0; --i) v = v * t + beta[i];
        EXPECT_NEAR(v, S.TRENDVECTOR[t], 1e-6) << "t = " << t;
    }
    // Thirteen coefficients, none of them the 99 left in BETA.
    const auto lines = memoLines(page);
    ASSERT_EQ(lines.size(), 26u);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(lines[2 * i], " ");
        const std::string head = "  beta[" + std::to_string(i) + "] = ";
        // Only the label is compared as text, since the wiggly series gives no round values to
        // expect.
        EXPECT_EQ(lines[2 * i + 1].substr(0, head.size()), head);
        EXPECT_NE(lines[2 * i + 1], head + "99");
    }

    // Data on the parabola 1 + t/2 - t^2/4: the fit of degree 12 is the
    // parabola, its list the three coefficients and, for the powers 3 to 12,
    // zeros to rounding (below 1E-10 in every case).
    for (int t = 0; t < 20; ++t) S.DATAVECTOR[t] = 1 + 0.5 * t - 0.25 * t * t;
    // The same page goes again with its degree and criterion still set, on the changed data. The
    // count of 26 lines below also shows that the list is replaced and not appended to.
    page.BtnCONTINUEClick();
    const auto parabola = memoLines(page);
    ASSERT_EQ(parabola.size(), 26u);
    EXPECT_EQ(parabola[1], "  beta[0] = 1");
    EXPECT_EQ(parabola[3], "  beta[1] = 0.5");
    EXPECT_EQ(parabola[5], "  beta[2] = -0.25");
    for (int i = 3; i <= 12; ++i) {
        const std::string head = "  beta[" + std::to_string(i) + "] = ";
        // Asserted because the next line cuts the label off by its length before reading the
        // number. std::stod accepts the exponent form used in the list.
        ASSERT_EQ(parabola[2 * i + 1].substr(0, head.size()), head);
        EXPECT_LT(std::fabs(std::stod(parabola[2 * i + 1].substr(head.size()))), 1e-10) << parabola[2 * i + 1];
    }
}

TEST_F(PolyRegress, WeightedLeastSquaresThroughTheWeightsPage)
{
    giveWiggly(10);
    std::vector<std::vector<double>> plotted;  // the series of each plot
    // Copies each series at the moment it is plotted, because the weights and the residuals both
    // pass through PLOTVECTOR and the later overwrites the earlier. An overplot shows the trend,
    // whose length here is that of the data.
    host.onPlot = [&](SESSION& s) {
        const RBOX& box = s.GRAPHTYPE == DATAOVERPLOTGRAPH ? s.DATABOX : s.PLOTBOX;
        const LONGVECTOR& v = s.GRAPHTYPE == DATAOVERPLOTGRAPH ? s.TRENDVECTOR : s.PLOTVECTOR;
        std::vector<double> values;
        for (int t = 0; t < box.NOPUNCT; ++t) values.push_back(v[t]);
        plotted.push_back(values);
    };
    // Plays the user on the weights page when the regression page opens it. CONTINUE makes the
    // weighted fit and RETURN goes back to the regression page.
    host.onPage["TFpolyweights"] = [](QDialog& d) {
        auto& w = static_cast<TFpolyweights&>(d);
        // The profile must be chosen first: choosing it empties the maximum-weight box and puts
        // 50.0 in the middle-segment box, which would undo entries made earlier.
        w.RadioBtnCastleWeights->setChecked(true);
        w.EdtMidSegment->setText("0");
        w.EdtMidSegmentChange();
        w.EdtMaxWgt->setText("5");
        w.EdtMaxWgtChange();
        w.BtnCONTINUEClick();
        w.BtnRETURNClick();
    };
    TFpolyregress page(S, host);
    page.show();
    page.RadioBtnWLS->setChecked(true);
    typeInto(page.EdtDegree, "2", [&] { page.EdtDegreeChange(); });
    page.BtnCONTINUEClick();

    // REOPENFREQFILTERS was not set in this test, so the trend-removal page must not follow.
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFpolyweights"});
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[0].graphType, DATAGRAPH);
    EXPECT_EQ(plots[0].text, "The profile of the weights applied to the data points in the polynomial regression");
    EXPECT_EQ(plots[1].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plots[1].text, "A polynomial of degree 2 interpolated through 10 points of gdp");
    EXPECT_EQ(plots[2].graphType, DATAGRAPH);
    EXPECT_EQ(plots[2].text, "The residual sequence from fitting a polynomial of degree 2 to 10 points of gdp");
    // The crenellated profile with maximum 5 over ten points: three heavy points at each end and
    // the four inner ones at the minimum of 1.
    const std::vector<double> weights{5, 5, 5, 1, 1, 1, 1, 5, 5, 5};
    EXPECT_EQ(plotted[0], weights);
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, 10);
    // The same weights go into the reference, so the trend agrees only if the fit used the weights
    // that were plotted.
    expectTrendIs(denseFit(dataValues(), weights, 2));
    EXPECT_TRUE(S.WEHAVEAPOLYTREND);
    EXPECT_TRUE(S.WEHAVEPOLYRESIDUALS);
    EXPECT_EQ(memoLines(page).size(), 6u);
}

TEST_F(PolyRegress, LeavingTheWeightsPageWithoutAFitSetsNoFlags)
{
    giveWiggly(20);
    // RETURN without CONTINUE leaves no fit behind, so the regression page must not set its flags
    // merely because the weights page was opened.
    host.onPage["TFpolyweights"] = [](QDialog& d) { static_cast<TFpolyweights&>(d).BtnRETURNClick(); };
    TFpolyregress page(S, host);
    page.show();
    page.RadioBtnWLS->setChecked(true);
    typeInto(page.EdtDegree, "3", [&] { page.EdtDegreeChange(); });
    page.BtnCONTINUEClick();
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFpolyweights"});
    EXPECT_FALSE(S.WEHAVEAPOLYTREND);
    EXPECT_FALSE(S.WEHAVEPOLYRESIDUALS);
}

TEST_F(PolyRegress, TheWeightsPageKeepsItsValuesFromOneOpeningToTheNext)
{
    // First opening: the crenellated profile with maximum 5 and no middle
    // segment. Second opening: CONTINUE at once fits with the same weights.
    giveWiggly(10);
    // Counts the openings across both regression pages, so the handler below knows which visit it
    // is playing.
    int opening = 0;
    std::vector<std::vector<double>> weightPlots;
    host.onPlot = [&](SESSION& s) {
        // rfind from position 0 tests for the prefix. It picks out the weights plots, as the
        // residual plots also use PLOTVECTOR.
        if (s.LEGEND.rfind("The profile of the weights", 0) == 0)
            weightPlots.emplace_back(&s.PLOTVECTOR[0], &s.PLOTVECTOR[0] + s.PLOTBOX.NOPUNCT);
    };
    host.onPage["TFpolyweights"] = [&](QDialog& d) {
        auto& w = static_cast<TFpolyweights&>(d);
        if (++opening == 1) {
            w.RadioBtnCastleWeights->setChecked(true);
            w.EdtMidSegment->setText("0");
            w.EdtMidSegmentChange();
            w.EdtMaxWgt->setText("5");
            w.EdtMaxWgtChange();
        } else {
            // The page is a new object by now, so what the user entered can only have come through
            // S.
            EXPECT_EQ(S.POLYWEIGHTS.WEIGHTSCHEME, CASTLEWGTS);
            EXPECT_EQ(S.POLYWEIGHTS.MAXWGT, 5);
            EXPECT_EQ(S.POLYWEIGHTS.MIDRANGE, 0);
        }
        w.BtnCONTINUEClick();
        w.BtnRETURNClick();
    };
    // Each round builds and destroys its own regression page, leaving S as the only carrier of the
    // weights.
    for (int k = 0; k < 2; ++k) {
        TFpolyregress page(S, host);
        page.show();
        page.RadioBtnWLS->setChecked(true);
        typeInto(page.EdtDegree, "2", [&] { page.EdtDegreeChange(); });
        page.BtnCONTINUEClick();
    }
    // A second CONTINUE that found the maximum weight missing would have shown MSGENTERMAXWGT.
    EXPECT_TRUE(host.messages().empty());
    const std::vector<double> weights{5, 5, 5, 1, 1, 1, 1, 5, 5, 5};
    EXPECT_EQ(weightPlots, (std::vector<std::vector<double>>{weights, weights}));
    expectTrendIs(denseFit(dataValues(), weights, 2));
}

TEST_F(PolyRegress, TheMainMenuOpensTheRegressionPage)
{
    giveWiggly(20);
    // Runs when the menu opens the page, so the plots and the flag checked below come from a
    // complete pass through menu, page and fit.
    host.onPage["TFpolyregress"] = [](QDialog& d) {
        auto& p = static_cast<TFpolyregress&>(d);
        p.RadioBtnOLS->setChecked(true);
        p.EdtDegree->setText("1");
        p.EdtDegreeChange();
        p.BtnCONTINUEClick();
    };
    TFmainpage menu(S, host);
    // The entry is chosen by its index in the menu list, so adding or moving entries before it
    // means changing this number.
    menu.ListMainClick(8);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFpolyregress"});
    EXPECT_EQ(host.plots().size(), 2u);
    EXPECT_TRUE(S.WEHAVEAPOLYTREND);
}

// ---- the weights page ----------------------------------------------------------

class PolyWeights : public PolyRegress {
protected:
    // Built for a fit of degree 2, which the tests below rely on for their reference fits and
    // messages. As a member of the derived fixture it is built after the base's session and host,
    // which it refers to.
    TFpolyweights page{S, host, 2};
};

TEST_F(PolyWeights, TheProfileButtonsFillTheBoxesQuietly)
{
    struct Case {
        // A pointer to member lets the table name a button without a page, and the loop applies it
        // to the fixture's page.
        QRadioButton* TFpolyweights::*button;
        const char* maxText;
        const char* midText;
        double maxWeight, midRange;
        std::int32_t scheme;
    };
    // The uniform profile comes first and puts 1.0 in its box, which replaces this 7 by 1. The
    // later profiles empty the box and so keep the 1.
    S.POLYWEIGHTS.MAXWGT = 7;  // a maximum accepted earlier
    const Case cases[] = {
        {&TFpolyweights::RadioBtnUniformWgts, "1.0", "0.0", 1, 0, CONSTANTWGTS},
        {&TFpolyweights::RadioBtnCosineWgts, "", "0.0", 1, 0, COSINEWGTS},
        {&TFpolyweights::RadioBtnQuadraticWgts, "", "0.0", 1, 0, QUADWGTS},
        {&TFpolyweights::RadioBtnCastleWeights, "", "50.0", 1, 50, CASTLEWGTS},
    };
    for (const Case& c : cases) {
        (page.*c.button)->setChecked(true);
        EXPECT_EQ(page.EdtMinWgt->text().toStdString(), "1.0");
        EXPECT_EQ(page.EdtMaxWgt->text().toStdString(), c.maxText);
        EXPECT_EQ(page.EdtMidSegment->text().toStdString(), c.midText);
        EXPECT_EQ(S.POLYWEIGHTS.MINWGT, 1);
        EXPECT_EQ(S.POLYWEIGHTS.MAXWGT, c.maxWeight);  // an emptied box keeps the value
        EXPECT_EQ(S.POLYWEIGHTS.MIDRANGE, c.midRange);
        EXPECT_EQ(S.POLYWEIGHTS.WEIGHTSCHEME, c.scheme);
    }
    // Filling and emptying the boxes from the buttons must stay silent, although the user emptying
    // the middle-segment box does draw a message.
    EXPECT_TRUE(host.events.empty());
}

TEST_F(PolyWeights, TheWeightBoxes)
{
    // Choosing a profile gives the boxes known contents: a minimum of 1 and a middle segment of 0.
    // The 0 is what the refused "85" must leave in place.
    page.RadioBtnCosineWgts->setChecked(true);
    S.POLYWEIGHTS.MAXWGT = 3;
    enum class Box { MIN, MAX, MID };
    struct Case {
        Box box;
        const char* text;
        const char* message;  // "" for none
        const char* boxAfter;
        double value;  // of the box's variable afterwards
    };
    // The value column carries over within each box, so the order matters: after "2" is accepted,
    // the refused "0.5", "81" and "abc" all leave 2. Refused text empties the box, while a lone
    // "-" or "." is left alone as no number yet.
    const Case cases[] = {
        {Box::MIN, "2", "", "2", 2},
        {Box::MIN, "0.5", "The minumum weight must be no less than unity", "", 2},
        {Box::MIN, "81", "The minumum weight must be no less than unity", "", 2},
        {Box::MIN, "abc", "fot the minumu weight, you must enter a numeric value no less than unity", "", 2},
        {Box::MIN, "-", "", "-", 2},
        {Box::MAX, "0.5", "The maximum weight must be no less than unity", "", 3},
        {Box::MAX, "x", "For the maximum weight, you must enter a numeric value not less than unity", "", 3},
        {Box::MAX, "100", "", "100", 100},
        {Box::MAX, ".", "", ".", 100},
        {Box::MID, "85", "The percentage of the segment must be  the range (0, 80)", "", 0},
        {Box::MID, "", "You must enter a  percentage less than 80]", "", 0},
        {Box::MID, "20", "", "20", 20},
        {Box::MID, "-5", "The percentage of the segment must be  the range (0, 80)", "", 20},
        {Box::MID, "1e3", "You must enter a  percentage less than 80]", "", 20},
    };
    // The same three steps for each case: set the text, call the handler of that box by hand, then
    // compare the messages, the text left and the variable behind the box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.clear();
        QLineEdit* box = c.box == Box::MIN ? page.EdtMinWgt : c.box == Box::MAX ? page.EdtMaxWgt : page.EdtMidSegment;
        box->setText(c.text);
        if (c.box == Box::MIN)
            page.EdtMinWgtChange();
        else if (c.box == Box::MAX)
            page.EdtMaxWgtChange();
        else
            page.EdtMidSegmentChange();
        EXPECT_EQ(host.messages(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(box->text().toStdString(), c.boxAfter);
        const double value = c.box == Box::MIN   ? S.POLYWEIGHTS.MINWGT
                             : c.box == Box::MAX ? S.POLYWEIGHTS.MAXWGT
                                                 : S.POLYWEIGHTS.MIDRANGE;
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(PolyWeights, ContinueNeedsAProfileAndAMaximumWeight)
{
    giveWiggly(30);
    page.BtnCONTINUEClick();  // no profile: the weights are all zero
    page.RadioBtnQuadraticWgts->setChecked(true);
    page.BtnCONTINUEClick();  // the maximum-weight box was emptied
    page.EdtMaxWgt->setText("0.5");
    page.EdtMaxWgtChange();  // refused: still no maximum
    page.BtnCONTINUEClick();
    // In order: the first CONTINUE without a profile, the second without a maximum, the refused
    // 0.5, and the third CONTINUE, still without a maximum.
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"Choose one of the weighting functions before you continue", MSGENTERMAXWGT,
                                        "The maximum weight must be no less than unity", MSGENTERMAXWGT}));
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVEAPOLYTREND);
    EXPECT_FALSE(S.WEHAVEAPOLYTREND);

    // The uniform profile needs nothing more: no weights plot, the trend by
    // ordinary least squares.
    host.clear();
    // This choice fills the maximum-weight box with 1.0, so CONTINUE no longer stops for want of a
    // maximum.
    page.RadioBtnUniformWgts->setChecked(true);
    page.BtnCONTINUEClick();
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plots[1].graphType, DATAGRAPH);
    expectTrendIs(denseFit(dataValues(), std::vector<double>(30, 1), 2));
    EXPECT_TRUE(S.WEHAVEAPOLYTREND);
}

TEST_F(PolyWeights, ContinueTwiceGivesTheSameWeightsAndTrend)
{
    // An odd count puts one point exactly at the centre, index 50, and one exactly halfway to it,
    // index 25.
    giveWiggly(101);
    page.RadioBtnQuadraticWgts->setChecked(true);
    QTest::keyClicks(page.EdtMaxWgt, "3");
    std::vector<double> first;
    host.onPlot = [&](SESSION& s) {
        // The residual plot has the same graph type as the weights plot, so the test for an empty
        // vector keeps the first one, the weights.
        if (s.GRAPHTYPE == DATAGRAPH && first.empty()) first.assign(&s.PLOTVECTOR[0], &s.PLOTVECTOR[0] + 101);
    };
    page.BtnCONTINUEClick();
    ASSERT_EQ(first.size(), 101u);
    // The quadratic with no middle segment: 3 at the ends, 1 at the centre.
    EXPECT_EQ(first[0], 3);
    EXPECT_EQ(first[100], 3);
    EXPECT_NEAR(first[50], 1, 1e-12);
    // The weight rises with the squared distance from the centre: 1 + 2 * ((t - 50) / 50)^2 gives
    // 1 + 2 * 0.25 = 1.5 at t = 25.
    EXPECT_NEAR(first[25], 1.5, 1e-12);
    const std::vector<double> trend(&S.TRENDVECTOR[0], &S.TRENDVECTOR[0] + 101);
    expectTrendIs(denseFit(dataValues(), first, 2));

    page.BtnCONTINUEClick();
    // Compared exactly, without a tolerance: a second run must start from the same weights and
    // data and not build on what the first one left behind.
    EXPECT_EQ(std::vector<double>(&S.TRENDVECTOR[0], &S.TRENDVECTOR[0] + 101), trend);
    // Three plots a run: the weights, the trend over the data, and the residuals.
    EXPECT_EQ(host.plots().size(), 6u);
}

TEST_F(PolyWeights, ADegreeTheDataCannotSupportIsRefusedBeforeAnyPlot)
{
    giveWiggly(2);  // degree 2 needs three points
    // The uniform profile needs no further entry, so the only thing left to stop CONTINUE is the
    // number of points.
    page.RadioBtnUniformWgts->setChecked(true);
    page.BtnCONTINUEClick();
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"A polynomial of degree 2 cannot be fitted to 2 data points: at "
                                       "least 3 points of positive weight are needed. Nothing has "
                                       "been fitted"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVEAPOLYTREND);
}
