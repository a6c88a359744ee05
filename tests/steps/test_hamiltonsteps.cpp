// The steps of the Hamilton and one-sided Hodrick-Prescott filters: the
// fitted values, errors and coefficients against a least-squares solve of the
// regression written out here, the one-sided trend against the two-sided
// trend of each beginning of the series, the defaults by frequency, the
// session's records and flags, the pictures requested, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "steps/hamiltonsteps.h"
#include "tests/support/reference/fir.h"
#include "tests/support/reference/hodrick_prescott.h"
#include "tests/support/reference/regression.h"
#include "tests/support/scripted_host.h"
#include "tests/support/series_loader.h"

namespace {

// Stands in for both entry boxes of the Hamilton steps and for the single box of the one-sided
// Hodrick-Prescott steps. It counts calls to empty() and ignores markRefused, so a test can see
// whether a refused text was cleared, not how it was marked.
class RecordingBox : public EntryBox {
public:
    int emptied = 0;
    void markRefused(bool) override {}
    void empty() override { ++emptied; }
};

// Element 0 of b is the constant and element i goes with lag i - 1. Trend element r belongs to
// point r + p + h - 1 of the series, so with h = 8 and p = 4 the first fitted value belongs to
// point 11.
struct Fit {
    std::vector<long double> b;
    std::vector<long double> trend;  // from point p + h - 1 on
};

// y(t + h) on 1, y(t), ..., y(t - p + 1) for t = p - 1 .. T - h - 1, by QR.
Fit leastSquaresFit(const std::vector<double>& y, int h, int p)
{
    // T is unsigned, so the series must have at least p + h - 1 points or n wraps to a huge size.
    // For 40 points, h = 8 and p = 4, n is 29: t runs from 3 to 31 and the targets from y[11] to
    // y[39].
    const std::size_t T = y.size(), n = T - p - h + 1;
    reference::Matrix X(n, p + 1);
    std::vector<long double> target(n);
    for (std::size_t r = 0; r < n; ++r) {
        const std::size_t t = r + p - 1;
        X(r, 0) = 1;
        // Column 1 holds y[t] itself and column p the oldest lag, y[t - p + 1], which is y[0] in
        // the first row. The coefficients compared later rely on this order.
        for (int i = 1; i <= p; ++i) X(r, i) = y[t - i + 1];
        target[r] = y[t + h];
    }
    Fit fit;
    fit.b = reference::leastSquares(X, target);
    // The fitted values are X times b, summed in long double so that rounding here stays well
    // below the tolerances of the tests.
    for (std::size_t r = 0; r < n; ++r) {
        long double v = 0;
        for (int i = 0; i <= p; ++i) v += X(r, i) * fit.b[i];
        fit.trend.push_back(v);
    }
    return fit;
}

// Loads a random walk of T points into a new session and names it. The captions checked below end
// with that name, so changing it breaks them.
std::unique_ptr<SESSION> walkSession(int T, int frequency, unsigned seed)
{
    auto S = std::make_unique<SESSION>();
    const std::vector<double> walk = reference::fir::randomWalk(T, seed);
    loadSeries(
        *S, T, [&walk](std::int32_t t) { return walk[t]; }, frequency);
    S->DATANAME = "a walk";
    return S;
}

TEST(HamiltonSteps, DefaultTextsByFrequency)
{
    struct Case {
        int frequency;
        const char* horizon;
        const char* lags;
    };
    // OTHER has no default, so both texts come back empty; applyHamilton refuses empty texts as
    // not yet specified.
    for (const Case& c :
         {Case{QUARTERLY, "8", "4"}, Case{MONTHLY, "24", "12"}, Case{ANNUAL, "2", "1"}, Case{OTHER, "", ""}}) {
        SESSION S;
        S.DATABOX.DATAFREQUENCY = c.frequency;
        const HamiltonBoxTexts texts = hamiltonDefaultTexts(S);
        EXPECT_EQ(texts.horizon, c.horizon) << c.frequency;
        EXPECT_EQ(texts.lags, c.lags) << c.frequency;
    }
}

// The defaults of quarterly, monthly and annual data against the solve; the
// stretch that has values kept from index 0 with its records.
TEST(HamiltonSteps, FitMatchesLeastSquaresAtTheDefaults)
{
    struct Case {
        int frequency, T, h, p;
    };
    // These cases give 79, 165 and 10 fitted points, from n = T - p - h + 1. The h and p columns
    // must agree with the default texts, since the steps get the texts and the reference solve
    // gets the numbers.
    for (const Case& c : {Case{QUARTERLY, 90, 8, 4}, Case{MONTHLY, 200, 24, 12}, Case{ANNUAL, 12, 2, 1}}) {
        auto S = walkSession(c.T, c.frequency, 7 + c.T);
        ScriptedHost host;
        RecordingBox hb, lb;
        const HamiltonBoxTexts texts = hamiltonDefaultTexts(*S);
        trendex::HamiltonRegression fitted;
        // The boxes are given the default texts just as produced. The last argument is optional
        // and receives the coefficients, which the session is not asked for here.
        ASSERT_TRUE(applyHamilton(*S, host, hb, texts.horizon, lb, texts.lags, &fitted)) << c.frequency;
        EXPECT_TRUE(host.messages().empty());

        std::vector<double> y(c.T);
        for (int t = 0; t < c.T; ++t) y[t] = S->DATAVECTOR[t];
        const Fit want = leastSquaresFit(y, c.h, c.p);
        const int n = c.T - c.p - c.h + 1;
        ASSERT_EQ(S->TRENDBOX.NOPUNCT, n);
        ASSERT_EQ(S->RESIDUEBOX.NOPUNCT, n);
        ASSERT_EQ(fitted.coefficients.size(), static_cast<std::size_t>(c.p + 1));
        for (int i = 0; i <= c.p; ++i)
            EXPECT_NEAR(fitted.coefficients[i], (double)want.b[i], 1e-8 * (1 + std::fabs((double)want.b[i])));
        for (int r = 0; r < n; ++r) {
            // The tolerance is an absolute 1e-7, whereas that of the coefficients grows with their
            // size.
            EXPECT_NEAR(S->TRENDVECTOR[r], (double)want.trend[r], 1e-9 * 100);
            // Index r of the stored vectors is point r + p + h - 1 of the data, so the error is
            // taken from that later point and not from y[r].
            EXPECT_NEAR(S->RESIDUEVEC[r], y[r + c.p + c.h - 1] - (double)want.trend[r], 1e-9 * 100);
        }
        EXPECT_EQ(S->FILTERSPEC.FILTERFAMILY, HAMILTON);
        EXPECT_EQ(S->FILTERSPEC.FILTERSPAN, c.h);
        EXPECT_EQ(S->FILTERSPEC.FILTERORDER, c.p);
    }
}

TEST(HamiltonSteps, FlagsPicturesAndCaptions)
{
    auto S = walkSession(40, QUARTERLY, 3);
    // Both flags are raised beforehand so that finding them false afterwards shows the steps
    // cleared them.
    S->WEHAVEATRENDCYCLE = true;  // an earlier trend of the data's length
    S->WEHAVESEASONALCOMPONENT = true;
    ScriptedHost host;
    std::vector<std::pair<int, double>> firstPoints;  // graph type, PLOTVECTOR[0]
    // PLOTVECTOR is read while each picture is being requested, because both pictures pass through
    // the same session vector and a look after the call could not tell them apart.
    host.onPlot = [&firstPoints](SESSION& s) { firstPoints.emplace_back(s.GRAPHTYPE, s.PLOTVECTOR[0]); };
    RecordingBox hb, lb;
    ASSERT_TRUE(applyHamilton(*S, host, hb, "8", lb, "4"));
    // The trend is not offered as a series of the data's length; its residuals are.
    EXPECT_FALSE(S->WEHAVEATRENDCYCLE);
    EXPECT_TRUE(S->WEHAVETRENDRESIDUALS);
    EXPECT_FALSE(S->WEHAVESEASONALCOMPONENT);
    const auto plots = host.plots();
    // Stops the test on a wrong count, since the lines below index both pictures.
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].graphType, STRETCHOVERPLOTGRAPH);
    EXPECT_EQ(plots[0].text,
              "A trend determined by the Hamilton regression with a horizon of 8 and 4 lags, fitted to 29 of 40 "
              "points of a walk");
    EXPECT_EQ(plots[1].graphType, DATAGRAPH);
    EXPECT_EQ(plots[1].text,
              "The errors of the Hamilton regression with a horizon of 8 and 4 lags, fitted to 29 of 40 points of a "
              "walk");
    // The trend picture starts with the data at point 11, the cycle picture with the first error.
    EXPECT_EQ(firstPoints[0].second, S->DATAVECTOR[11]);
    EXPECT_EQ(firstPoints[1].second, S->RESIDUEVEC[0]);
}

TEST(HamiltonSteps, RefusalsChangeNothing)
{
    struct Case {
        int T;
        const char* horizon;
        const char* lags;
        std::vector<std::string> messages;
        int emptied;
    };
    // A blank text is reported but its box is not emptied, while an out-of-range or non-numeric
    // one is emptied. 0, 51 and 101 lie just outside the limits. With 16 points there would be 5
    // equations for 5 coefficients; 17 give one to spare.
    const std::vector<Case> cases = {
        {16,
         "8",
         "4",
         {"There are 16 data points. At least 17 are needed for the Hamilton filter with a horizon of 8 "
          "and 4 lags"},
         0},
        {40, "", "", {"You have yet to specify the horizon", "You have yet to specify the number of lags"}, 0},
        {40,
         "0",
         "51",
         {"The horizon must be a whole number from 1 to 100", "The number of lags must be a whole number from 1 to 50"},
         2},
        {40,
         "101",
         "x",
         {"The horizon must be a whole number from 1 to 100", "The number of lags must be a whole number from 1 to 50"},
         2},
        {40, "-3", "4", {"The horizon must be a whole number from 1 to 100"}, 1},
    };
    for (const Case& c : cases) {
        auto S = walkSession(c.T, QUARTERLY, 11);
        // Marker values that a successful run would overwrite; finding 123 and 7 again shows that
        // the refusal came before anything was stored.
        S->TRENDVECTOR[0] = 123;
        S->RESIDUEBOX.NOPUNCT = 7;
        ScriptedHost host;
        RecordingBox hb, lb;
        EXPECT_FALSE(applyHamilton(*S, host, hb, c.horizon, lb, c.lags)) << c.horizon << " " << c.lags;
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_EQ(hb.emptied + lb.emptied, c.emptied);
        EXPECT_TRUE(host.plots().empty());
        EXPECT_EQ(S->TRENDVECTOR[0], 123);
        EXPECT_EQ(S->RESIDUEBOX.NOPUNCT, 7);
    }
    // A constant series leaves nothing to fit.
    SESSION S;
    // Every lag column equals 5 times the constant column, so the regression has no unique
    // solution. The 30 points exceed the 17 needed, so the length check does not refuse first.
    loadSeries(
        S, 30, [](std::int32_t) { return 5.0; }, QUARTERLY);
    ScriptedHost host;
    RecordingBox hb, lb;
    EXPECT_FALSE(applyHamilton(S, host, hb, "8", lb, "4"));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"The lagged values of the data are collinear, so the "
                                                        "Hamilton regression cannot be fitted"});
    EXPECT_FALSE(S.WEHAVETRENDRESIDUALS);
    // No series: the get-the-data page.
    SESSION empty;
    // A second host keeps the page request apart from the collinearity message recorded above.
    ScriptedHost noData;
    EXPECT_FALSE(applyHamilton(empty, noData, hb, "8", lb, "4"));
    EXPECT_EQ(noData.pages(), std::vector<std::string>{"TFgetdata"});
}

// The trend at t is the last point of the two-sided trend of y(0..t).
TEST(OneSidedHpSteps, TrendIsTheLastPointOfEachTwoSidedTrend)
{
    // The penalty acts on second differences, which need three points, so for lengths 1 and 2 the
    // trend is the data itself. These lengths cover the start of the recursion, where ordinary
    // formulas may not apply.
    for (int T : {1, 2, 5, 60}) {
        auto S = walkSession(T, QUARTERLY, 20 + T);
        ScriptedHost host;
        RecordingBox box;
        ASSERT_TRUE(applyOneSidedHp(*S, host, box, "1600")) << T;
        std::vector<double> y(T);
        for (int t = 0; t < T; ++t) y[t] = S->DATAVECTOR[t];
        const auto want = reference::hodrickPrescottOneSided(y, 1600);
        ASSERT_EQ(S->TRENDBOX.NOPUNCT, T);
        for (int t = 0; t < T; ++t) {
            // The tolerance is relative to the size of the trend, unlike the fixed one used for
            // the Hamilton fit.
            EXPECT_NEAR(S->TRENDVECTOR[t], (double)want[t], 1e-9 * std::fabs((double)want[t])) << T << " " << t;
            // Compared exactly: trend and residual must add back to the data point without any
            // rounding difference.
            EXPECT_EQ(S->TRENDVECTOR[t] + S->RESIDUEVEC[t], y[t]);
        }
        EXPECT_TRUE(S->WEHAVEATRENDCYCLE);
        EXPECT_TRUE(S->WEHAVETRENDRESIDUALS);
        const auto plots = host.plots();
        ASSERT_EQ(plots.size(), 2u);
        // This trend has a value for each data point, so the plain overplot is expected and not
        // the stretch overplot of the Hamilton trend.
        EXPECT_EQ(plots[0].graphType, DATAOVERPLOTGRAPH);
        EXPECT_EQ(plots[1].graphType, DATAGRAPH);
        EXPECT_EQ(plots[1].text,
                  "The residual sequence from a one-sided Hodrick-Prescott trend with a smoothing "
                  "parameter of 1600 of " +
                      std::to_string(T) + " points of a walk");
    }
}

TEST(OneSidedHpSteps, LambdaRefusedWithTheWienerPageMessages)
{
    struct Case {
        const char* text;
        std::vector<std::string> messages;
    };
    // Each refusal gives two messages in this order, the first about the text and the second about
    // lambda. 20001 is one above the largest value accepted.
    for (const Case& c : {Case{"",
                               {"No smoothing parameter has been specified",
                                "The Hodrick-Prescott parameter lambda has not been specified"}},
                          Case{"20001",
                               {"The value must be greater than 0 and no greater than 20,000",
                                "The Hodrick-Prescott parameter lambda has not been specified"}}}) {
        auto S = walkSession(20, QUARTERLY, 5);
        // An earlier filter record is planted so that the checks below can show a refused lambda
        // leaves both the family and the smoothing parameter as they were.
        S->FILTERSPEC.FILTERFAMILY = BUTTERWORTH;
        S->FILTERSPEC.SMOOTHINGPARAMETER = 7;
        ScriptedHost host;
        RecordingBox box;
        EXPECT_FALSE(applyOneSidedHp(*S, host, box, c.text));
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_FALSE(S->WEHAVETRENDRESIDUALS);
        EXPECT_EQ(S->FILTERSPEC.FILTERFAMILY, BUTTERWORTH);
        EXPECT_EQ(S->FILTERSPEC.SMOOTHINGPARAMETER, 7);
        EXPECT_TRUE(host.plots().empty());
    }
}

}  // namespace
