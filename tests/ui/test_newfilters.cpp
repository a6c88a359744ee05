// The page of the Hamilton and one-sided Hodrick-Prescott filters and the
// comparison page, shown offscreen and driven through their real controls:
// the states they open in, the values proposed for the data's frequency, the
// key filters, the list rows reaching the steps (the results checked against
// independent least-squares and Hodrick-Prescott solves), the refusals that
// leave the session as it was, and a comparison whose table shows the figures
// computed here directly and whose pictures name every filter once in their
// legends.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "steps/getdatasteps.h"
#include "tests/app/cli_run.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/reference/hodrick_prescott.h"
#include "tests/support/reference/regression.h"
#include "tests/support/reference/turning_points.h"
#include "tests/support/same_record.h"
#include "tests/ui/ui_fixture.h"
#include "ui/comparefilters.h"
#include "ui/hamiltonfilters.h"
#include "ui/mainpage.h"
#include "ui/plotscreen.h"

namespace {

// Both texts are compared whole with what the host recorded, so they have to match the messages of
// the key filters letter for letter.
const char* const INTEGERONLY = "Enter integer values only";
const char* const NUMERICONLY = "Enter numeric values only";

// What a filter step may change, kept to see that a refusal changes none of it.
struct Snapshot {
    // A copy of the whole session as it stands at construction. Take the snapshot after the test
    // has loaded its series and filled the boxes, or that preparation is reported as a change.
    std::unique_ptr<SESSION> copy;
    explicit Snapshot(const SESSION& S) : copy(std::make_unique<SESSION>(S)) {}

    // Runs from index -2 to MAXARRAY, not just over the points of the series, so a stray write
    // before the first point or past the last one is also seen.
    static bool sameVector(const LONGVECTOR& a, const LONGVECTOR& b)
    {
        for (int t = -2; t <= MAXARRAY; ++t)
            if (!sameNumber(a[t], b[t])) return false;
        return true;
    }
    // Empty when the session holds what it held; otherwise what differs.
    std::string differences(const SESSION& S) const
    {
        const SESSION& O = *copy;
        std::string out;
        // Adds the name of a part only when it differs. Changed trend and plot vectors give
        // "TRENDVECTOR PLOTVECTOR ", so a test that expects "" prints what moved when it fails.
        const auto note = [&out](bool same, const char* what) {
            if (!same) out += std::string(what) + " ";
        };
        note(sameVector(O.DATAVECTOR, S.DATAVECTOR), "DATAVECTOR");
        note(sameVector(O.TRENDVECTOR, S.TRENDVECTOR), "TRENDVECTOR");
        note(sameVector(O.RESIDUEVEC, S.RESIDUEVEC), "RESIDUEVEC");
        note(sameVector(O.PLOTVECTOR, S.PLOTVECTOR), "PLOTVECTOR");
        note(sameRecord(O.DATABOX, S.DATABOX), "DATABOX");
        note(sameRecord(O.TRENDBOX, S.TRENDBOX), "TRENDBOX");
        note(sameRecord(O.RESIDUEBOX, S.RESIDUEBOX), "RESIDUEBOX");
        note(sameRecord(O.PLOTBOX, S.PLOTBOX), "PLOTBOX");
        // The filter record is compared field by field, so a field added to it is watched only
        // once it is named here as well.
        const FILTERRECORD &a = O.FILTERSPEC, &b = S.FILTERSPEC;
        note(a.FILTERFAMILY == b.FILTERFAMILY && a.FILTERTYPE == b.FILTERTYPE && a.FILTERSPAN == b.FILTERSPAN &&
                 a.FILTERORDER == b.FILTERORDER && sameNumber(a.SMOOTHINGPARAMETER, b.SMOOTHINGPARAMETER) &&
                 sameNumber(a.CUTOFF, b.CUTOFF),
             "FILTERSPEC");
        note(O.GRAPHTYPE == S.GRAPHTYPE && O.LEGEND == S.LEGEND, "GRAPHTYPE/LEGEND");
        note(O.WEHAVEATRENDCYCLE == S.WEHAVEATRENDCYCLE && O.WEHAVETRENDRESIDUALS == S.WEHAVETRENDRESIDUALS &&
                 O.WEHAVEABUSINESSCYCLE == S.WEHAVEABUSINESSCYCLE &&
                 O.WEHAVESEASONALCOMPONENT == S.WEHAVESEASONALCOMPONENT,
             "flags");
        return out;
    }
};

// The number as the table writes it: 6 significant digits.
std::string sixDigits(double value)
{
    // 64 characters are ample: a sign, six digits, a point, leading zeros and an exponent come to
    // far fewer. Trailing zeros are dropped, so 2.3456789 becomes "2.34568" and 0.5 stays "0.5".
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Gives each test a session with its page layout worked out and a series name set, but no data. A
// test calls giveSeries() itself, which lets some of them try the pages on an empty session.
class NewFilterPages : public UiTest {
protected:
    NewFilterPages()
    {
        S.NOPAGEPARAMETERS = false;
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        // The name comes back in the heading of the comparison plot, "Cycles of 80 points of gdp
        // by 3 filters".
        S.DATANAME = "gdp";
    }
    // A trending series with a cycle of 20 points and a ripple, so that no
    // lagged values are collinear.
    static double value(std::int32_t t)
    {
        // The ripple matters. With only the line and the 20-point cycle, a fixed combination of
        // four consecutive values is constant: three differencing factors remove the cycle and
        // flatten the trend. The constant and the four lags of the quarterly Hamilton filter would
        // then be linearly dependent and the least-squares fit would have no unique solution.
        return 100 + 0.5 * t + 3 * std::sin(2 * std::numbers::pi * t / 20) + std::sin(1.3 * t);
    }
    void giveSeries(int n, std::int32_t frequency) { loadSeries(S, n, value, frequency); }
    std::vector<double> series() const
    {
        // Reads the points back from the session, so the reference solves work on the very numbers
        // the filters were given. The range starts at index 0, leaving out the elements with
        // negative indices.
        return std::vector<double>(&S.DATAVECTOR[0], &S.DATAVECTOR[0] + S.DATABOX.NOPUNCT);
    }

    // The three boxes come first and then their labels in the same order: horizon, lags, lambda.
    // With the Hamilton filter chosen the answer is therefore true, true, false, true, true,
    // false.
    static std::vector<bool> enabled(const TFhamiltonfilters& page)
    {
        return {page.EditHorizon->isEnabled(), page.EditLags->isEnabled(), page.EditLambda->isEnabled(),
                page.LblHorizon->isEnabled(),  page.LblLags->isEnabled(),  page.LblSmoothing->isEnabled()};
    }

    // The item of a family in the comparison page's family boxes.
    static int itemOf(const TFcomparefilters& page, const char* title)
    {
        // findText() gives -1 for a title that is not in the list, and item 0 is "No filter", so a
        // usable family has an index above 0. The check does not stop the test; it only names the
        // title that failed.
        const int index = page.CmbFamily[0]->findText(QString::fromUtf8(title));
        EXPECT_GT(index, 0) << title;
        return index;
    }
};

}  // namespace

// ---- the Hamilton and one-sided filters page ----------------------------------------------

TEST_F(NewFilterPages, HamiltonPageOpensWithNoFilterChosen)
{
    TFhamiltonfilters page(S, host);
    page.show();
    EXPECT_EQ(enabled(page), std::vector<bool>(6, false));
    EXPECT_FALSE(page.RadioBtnHamilton->isChecked() || page.RadioBtnOneSided->isChecked());
    EXPECT_EQ(page.EditHorizon->toolTip().toStdString(),
              "The usual values look two years ahead from a year of data:\n"
              "    h = 2 and p = 1 for annual data,\n"
              "    h = 8 and p = 4 for quarterly data,\n"
              "    h = 24 and p = 12 for monthly data.");
    EXPECT_EQ(page.EditLambda->toolTip().toStdString(),
              "The conventional values for the smoothing parameter are\n"
              "    100 for annual data,\n"
              "    1,600 for quarterly data,\n"
              "    14,400 for monthly data.");
    // Applying before a filter is chosen only says so.
    giveSeries(40, QUARTERLY);
    // With a series loaded, the missing choice of filter is all that stands in the way, so the
    // message cannot come from missing data. Row 0 of the list applies the chosen filter.
    const Snapshot before(S);
    clickRow(page.ListBox, 0);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"Choose the Hamilton filter or the one-sided Hodrick-Prescott filter first"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_EQ(before.differences(S), "");
}

// For each frequency both buttons are clicked in turn on a new page. Each click has to fill its
// own boxes and empty those of the other filter. The frequency OTHER has no usual values, so its
// boxes stay empty.
TEST_F(NewFilterPages, FilterButtonsProposeTheUsualValuesForTheFrequency)
{
    struct Case {
        std::int32_t frequency;
        const char *horizon, *lags, *lambda;
    };
    const Case cases[] = {
        {QUARTERLY, "8", "4", "1600"},
        {MONTHLY, "24", "12", "14400"},
        {ANNUAL, "2", "1", "100"},
        {OTHER, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        giveSeries(40, c.frequency);
        TFhamiltonfilters page(S, host);
        page.show();
        // A leftover value, so that the empty lambda box expected after the Hamilton button shows
        // that the button cleared it.
        page.EditLambda->setText("5");
        click(page.RadioBtnHamilton);
        EXPECT_EQ(enabled(page), (std::vector<bool>{true, true, false, true, true, false}));
        EXPECT_EQ(textOf(page.EditHorizon), c.horizon);
        EXPECT_EQ(textOf(page.EditLags), c.lags);
        EXPECT_EQ(textOf(page.EditLambda), "");

        click(page.RadioBtnOneSided);
        EXPECT_EQ(enabled(page), (std::vector<bool>{false, false, true, false, false, true}));
        EXPECT_EQ(textOf(page.EditHorizon), "");
        EXPECT_EQ(textOf(page.EditLags), "");
        EXPECT_EQ(textOf(page.EditLambda), c.lambda);
    }
    EXPECT_TRUE(host.events.empty());
}

TEST_F(NewFilterPages, KeyFiltersRefuseWithTheirMessages)
{
    TFhamiltonfilters page(S, host);
    page.show();
    // Qt gives the keyboard focus to a widget in the active window, so the page is made active
    // before keys are typed into its boxes.
    QApplication::setActiveWindow(&page);
    click(page.RadioBtnHamilton);
    // Emptied first, so that the text read back consists only of keys typed here.
    page.EditHorizon->clear();
    type(page.EditHorizon, "1.2");
    page.EditLags->clear();
    type(page.EditLags, "x4");
    EXPECT_EQ(textOf(page.EditHorizon), "12");
    EXPECT_EQ(textOf(page.EditLags), "4");
    // One message for each key stopped: the point of "1.2" leaves "12" and the x of "x4" leaves
    // "4". The other keys arrive as typed.
    EXPECT_EQ(host.messages(), (std::vector<std::string>{INTEGERONLY, INTEGERONLY}));

    host.clear();
    click(page.RadioBtnOneSided);
    page.EditLambda->clear();
    // Lambda may have a fraction, so here the point passes and only the minus sign is stopped.
    type(page.EditLambda, "16-00.5");
    EXPECT_EQ(textOf(page.EditLambda), "1600.5");
    EXPECT_EQ(host.messages(), std::vector<std::string>{NUMERICONLY});
}

TEST_F(NewFilterPages, HamiltonFilterAgreesWithAnIndependentLeastSquaresFit)
{
    giveSeries(60, QUARTERLY);
    TFhamiltonfilters page(S, host);
    page.show();
    click(page.RadioBtnHamilton);  // 8 and 4
    clickRow(page.ListBox, 0);
    EXPECT_TRUE(host.messages().empty());
    const auto plots = host.plots();
    // Asserted rather than expected, because the next lines index both plots.
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].graphType, STRETCHOVERPLOTGRAPH);
    EXPECT_EQ(plots[1].graphType, DATAGRAPH);

    // y(t + 8) on a constant and y(t), ..., y(t - 3), t = 3 .. 51.
    const std::vector<double> y = series();
    // first is the earliest point that can be predicted: 4 + 8 - 1 = 11. That leaves n = 60 - 11 =
    // 49 equations.
    const int h = 8, p = 4, T = 60, first = p + h - 1, n = T - first;
    reference::Matrix X(static_cast<std::size_t>(n), p + 1);
    std::vector<long double> target(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        // For k = 0 this gives t = 3 and ahead = 11, with the lags at points 3, 2, 1 and 0. For k
        // = 48 it gives t = 51 and ahead = 59, the last point of the series.
        const int t = p - 1 + k;
        const int ahead = t + h;
        X(k, 0) = 1;
        for (int i = 1; i <= p; ++i) {
            const int lag = t - i + 1;
            X(k, i) = y[static_cast<std::size_t>(lag)];
        }
        target[static_cast<std::size_t>(k)] = y[static_cast<std::size_t>(ahead)];
    }
    // Solved in long double, so that the rounding of the reference stays well below the tolerance
    // used for the comparison.
    const std::vector<long double> b = reference::leastSquares(X, target);
    const std::vector<long double> fitted = reference::multiply(X, b);
    EXPECT_EQ(S.TRENDBOX.NOPUNCT, n);
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, n);
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const double trend = static_cast<double>(fitted[static_cast<std::size_t>(k)]);
        // The filter stores its results from index 0, so element k belongs to data point 11 + k.
        // The residual is held to the size of the trend too: it is a difference of two numbers of
        // that size and may itself be close to zero.
        EXPECT_NEAR(S.TRENDVECTOR[k], trend, 1e-9 * std::fabs(trend));
        EXPECT_NEAR(S.RESIDUEVEC[k], y[static_cast<std::size_t>(first + k)] - trend, 1e-9 * std::fabs(trend));
    }
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, HAMILTON);
    EXPECT_EQ(S.FILTERSPEC.FILTERSPAN, 8);
    EXPECT_EQ(S.FILTERSPEC.FILTERORDER, 4);
}

TEST_F(NewFilterPages, OneSidedFilterAgreesWithTheLastPointsOfTwoSidedSolves)
{
    giveSeries(48, MONTHLY);
    TFhamiltonfilters page(S, host);
    page.show();
    click(page.RadioBtnOneSided);
    // Replaces the 14400 proposed for monthly data, so the trend can agree with the reference only
    // if the filter takes lambda from the box and not from the frequency.
    page.EditLambda->setText("1600");
    clickRow(page.ListBox, 0);
    EXPECT_TRUE(host.messages().empty());
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plots[1].graphType, DATAGRAPH);

    const std::vector<double> y = series();
    const std::vector<long double> trend = reference::hodrickPrescottOneSided(y, 1600);
    // Unlike the Hamilton trend, this one has a value at each of the 48 points, so the result and
    // the data share the same index.
    for (std::size_t t = 0; t < y.size(); ++t) {
        SCOPED_TRACE(t);
        const auto k = static_cast<int>(t);
        // 150 is a round bound on the data: the series stays below 100 + 23.5 + 3 + 1 = 127.5 over
        // 48 points. The tolerance is thus relative to the size of the data.
        EXPECT_NEAR(S.TRENDVECTOR[k], static_cast<double>(trend[t]), 1e-9 * 150);
        EXPECT_NEAR(S.RESIDUEVEC[k], y[t] - static_cast<double>(trend[t]), 1e-9 * 150);
    }
    EXPECT_TRUE(S.WEHAVEATRENDCYCLE);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, HODRICKPRESCOTT);
    EXPECT_EQ(S.FILTERSPEC.SMOOTHINGPARAMETER, 1600);
}

TEST_F(NewFilterPages, RefusalsSayWhyAndChangeNothing)
{
    // horizon, lags and lambda are the texts put into the boxes, and messages holds all that must
    // be said, in order. The flag hamilton picks the button to click.
    struct Case {
        const char* what;
        bool hamilton;
        const char *horizon, *lags, *lambda;
        int points;
        std::vector<std::string> messages;
    };
    // The smallest sample is h + 2p + 1 points: 8 + 8 + 1 = 17 and 2 + 2 + 1 = 5. With 17 points
    // there are 17 - 11 = 6 equations for 5 coefficients, one more than needed for an exact fit.
    // The first two cases are one point short of this. The others sit on or just outside the
    // limits, and where the horizon and the lags are both wrong, both are reported.
    const std::vector<Case> cases = {
        {"too short for h = 8 and p = 4",
         true,
         "8",
         "4",
         "",
         16,
         {"There are 16 data points. At least 17 are needed for the Hamilton filter with a horizon of 8 and 4 lags"}},
        {"too short for h = 2 and p = 1",
         true,
         "2",
         "1",
         "",
         4,
         {"There are 4 data points. At least 5 are needed for the Hamilton filter with a horizon of 2 and 1 lag"}},
        {"no horizon", true, "", "4", "", 40, {"You have yet to specify the horizon"}},
        {"horizon 0 and lags 51",
         true,
         "0",
         "51",
         "",
         40,
         {"The horizon must be a whole number from 1 to 100",
          "The number of lags must be a whole number from 1 to 50"}},
        {"horizon 101", true, "101", "4", "", 40, {"The horizon must be a whole number from 1 to 100"}},
        {"lags not a number", true, "8", "4x", "", 40, {"The number of lags must be a whole number from 1 to 50"}},
        {"lambda above 20000",
         false,
         "",
         "",
         "20001",
         40,
         {"The value must be greater than 0 and no greater than 20,000",
          "The Hodrick-Prescott parameter lambda has not been specified"}},
        {"lambda 0",
         false,
         "",
         "",
         "0",
         40,
         {"The value must be greater than 0 and no greater than 20,000",
          "The Hodrick-Prescott parameter lambda has not been specified"}},
        {"no lambda",
         false,
         "",
         "",
         "",
         40,
         {"No smoothing parameter has been specified", "The Hodrick-Prescott parameter lambda has not been specified"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh session, so nothing carries over from the one before. The
        // setting made in the fixture's constructor is therefore made again after it.
        STARTSESSION(S);
        S.NOPAGEPARAMETERS = false;
        giveSeries(c.points, QUARTERLY);
        // A family and a lambda that no case here would set. A step that wrote its specification
        // before checking its values would overwrite them, and the snapshot would show it.
        S.FILTERSPEC.FILTERFAMILY = BAXTERKING;  // left by an earlier filter
        S.FILTERSPEC.SMOOTHINGPARAMETER = 7;
        S.LEGEND = "earlier";
        TFhamiltonfilters page(S, host);
        page.show();
        // The click has to come before the texts are set, because the button writes its own
        // proposals into the boxes and would replace the values of the case.
        click(c.hamilton ? page.RadioBtnHamilton : page.RadioBtnOneSided);
        // Pasted, so that texts the key filters would stop still arrive.
        page.EditHorizon->setText(c.horizon);
        page.EditLags->setText(c.lags);
        page.EditLambda->setText(c.lambda);
        // Drops whatever was recorded while the page was being prepared, so that the messages
        // compared below come from the apply row alone.
        host.clear();
        const Snapshot before(S);
        clickRow(page.ListBox, 0);
        EXPECT_EQ(host.messages(), c.messages);
        EXPECT_TRUE(host.plots().empty());
        EXPECT_EQ(before.differences(S), "");
    }
}

TEST_F(NewFilterPages, ApplyingWithoutASeriesOpensTheGetTheDataPage)
{
    TFhamiltonfilters page(S, host);
    page.show();
    click(page.RadioBtnHamilton);
    page.EditHorizon->setText("8");
    page.EditLags->setText("4");
    clickRow(page.ListBox, 0);
    // Nothing is scripted to happen on the page that opens, so there is still no series when it
    // closes, and no plot may follow.
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFgetdata"});
    EXPECT_TRUE(host.plots().empty());
}

TEST_F(NewFilterPages, TheListLeadsToTheComparisonAndReturnCloses)
{
    TFhamiltonfilters page(S, host);
    page.show();
    clickRow(page.ListBox, 1);  // the empty row
    EXPECT_TRUE(host.events.empty());
    clickRow(page.ListBox, 2);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFcomparefilters"});
    EXPECT_TRUE(host.messages().empty());
    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(NewFilterPages, MainMenuRowOpensThePageThatReachesTheComparison)
{
    giveSeries(40, QUARTERLY);
    TFmainpage menu(S, host);
    menu.show();
    // Acts for the user on the page while it is open. The cast relies on the name of the page
    // being the name of its class. Row 2 then opens the comparison from inside the first page,
    // which gives the order of the two names expected below.
    host.onPage["TFhamiltonfilters"] = [](QDialog& d) { static_cast<TFhamiltonfilters&>(d).ListBoxClick(2); };
    clickRow(menu.ListMain, 20);
    EXPECT_EQ(host.pages(), (std::vector<std::string>{"TFhamiltonfilters", "TFcomparefilters"}));
}

// ---- the comparison page ---------------------------------------------------------------

TEST_F(NewFilterPages, ComparisonPageOffersEveryFamilyAndNamesItsValues)
{
    giveSeries(40, QUARTERLY);
    TFcomparefilters page(S, host);
    page.show();
    std::vector<std::string> items;
    // The items are compared in order as well as by name. "No filter" has to stay first, since
    // index 0 stands for an unused row here and in itemOf().
    for (int i = 0; i < page.CmbFamily[0]->count(); ++i) items.push_back(page.CmbFamily[0]->itemText(i).toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{
                         "No filter", "Hodrick-Prescott", "One-sided Hodrick-Prescott", "Butterworth", "Baxter-King",
                         "Christiano-Fitzgerald", "Henderson", "Binomial", "Ideal lowpass", "Ideal bandpass",
                         "Frequency-domain Butterworth", "Frequency-domain Hodrick-Prescott", "Hamilton"}));
    for (int r = 0; r < COMPAREROWS; ++r) {
        EXPECT_EQ(page.CmbFamily[r]->currentIndex(), 0);
        for (int v = 0; v < COMPAREVALUES; ++v) EXPECT_FALSE(page.EdtValue[r][v]->isEnabled());
    }

    // The length of names tells how many value boxes the family uses; the boxes after these must
    // be disabled and empty.
    struct Case {
        const char* family;
        std::vector<std::string> names, texts;
    };
    const Case cases[] = {
        {"Baxter-King", {"shortest period", "longest period", "lags"}, {"6", "32", "12"}},
        {"Butterworth", {"order", "cut-off in degrees"}, {"6", "30"}},
        {"One-sided Hodrick-Prescott", {"lambda"}, {"1600"}},
        {"Hamilton", {"horizon", "lags"}, {"8", "4"}},  // the quarterly values
        {"No filter", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // All cases use the same row, so each family has to clear what the last one left: going
        // from Baxter-King to Butterworth must empty the third box, and "No filter" must empty
        // them all. findText() is used directly because itemOf() would reject the index 0 of "No
        // filter".
        page.CmbFamily[2]->setCurrentIndex(page.CmbFamily[2]->findText(c.family));
        for (std::size_t v = 0; v < COMPAREVALUES; ++v) {
            const bool used = v < c.names.size();
            EXPECT_EQ(page.EdtValue[2][v]->isEnabled(), used);
            EXPECT_EQ(textOf(page.LblValue[2][v]), used ? c.names[v] : "");
            EXPECT_EQ(textOf(page.EdtValue[2][v]), used ? c.texts[v] : "");
        }
    }
    // The value boxes take digits and the point.
    QApplication::setActiveWindow(&page);
    page.CmbFamily[0]->setCurrentIndex(itemOf(page, "Hodrick-Prescott"));
    page.EdtValue[0][0]->clear();
    // The filter judges single keys, not the whole number: the e is stopped, while the point at
    // the end is kept even though no digit follows it.
    type(page.EdtValue[0][0], "1e5.");
    EXPECT_EQ(textOf(page.EdtValue[0][0]), "15.");
    EXPECT_EQ(host.messages(), std::vector<std::string>{NUMERICONLY});
}

TEST_F(NewFilterPages, ComparisonTableShowsTheFiguresOfTheCycles)
{
    giveSeries(80, QUARTERLY);
    // Dates the series from 1990Q1, so that point t falls in year 1990 + t / 4 and quarter 1 + t %
    // 4. Point 11, for example, is 1992Q4. The dates expected in the table below are built in this
    // way.
    S.STARTDATE.DATAFREQUENCY = QUARTERLY;
    S.STARTDATE.YEARINT = 1990;
    S.STARTDATE.QUARTINT = 1;
    TFcomparefilters page(S, host);
    page.show();
    page.CmbFamily[0]->setCurrentIndex(itemOf(page, "Hodrick-Prescott"));
    page.CmbFamily[1]->setCurrentIndex(itemOf(page, "Hamilton"));
    page.CmbFamily[3]->setCurrentIndex(itemOf(page, "Baxter-King"));  // a row left empty between
    // Shortens the 12 lags proposed for Baxter-King, so its cycle runs from point 8 to point 71.
    page.EdtValue[3][2]->setText("8");
    std::vector<RecordingCanvas> pictures;
    // Paints each picture as it is shown onto a canvas that records the drawing, so the texts of
    // its legend can be read afterwards.
    host.onPicture = [&pictures](SESSION& s, const PICTURE& picture) {
        RecordingCanvas canvas;
        IBOX frame = pictureFrame(s, canvas.width(), canvas.height());
        picture.paint(canvas, frame);
        pictures.push_back(canvas);
    };
    // A comparison must leave the session alone even when it succeeds. The same snapshot is
    // checked again after the gains at the end of the test.
    const Snapshot before(S);
    clickRow(page.ListBox, 0);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(before.differences(S), "");

    const Comparison& c = page.LASTCOMPARISON;
    ASSERT_EQ(c.filters.size(), 3u);
    // The filters follow the order of the rows with the unused row left out, so the Baxter-King
    // filter of row 3 is element 2.
    const std::vector<std::string> labels = {"HP lambda=1600", "Hamilton h=8, p=4", "BK 6-32, K=8"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(c.filters[i].label, labels[i]);

    // The Hodrick-Prescott cycle from a dense solve; the Hamilton cycle
    // starts at point 11, the Baxter-King cycle has 8 points missing at each end.
    const std::vector<double> y = series();
    const std::vector<long double> hp = reference::hodrickPrescottDense(y, 1600);
    // EXPECT_NEAR fails on a NaN, so this also requires the Hodrick-Prescott cycle to have a value
    // at all 80 points.
    for (std::size_t t = 0; t < y.size(); ++t)
        EXPECT_NEAR(c.filters[0].cycle[t], y[t] - static_cast<double>(hp[t]), 1e-8) << t;
    for (std::size_t t = 0; t < y.size(); ++t) {
        // Missing points are held as NaN. The Hamilton cycle lacks the first 4 + 8 - 1 = 11 and
        // keeps 69 values; the Baxter-King cycle keeps 80 - 16 = 64.
        EXPECT_EQ(std::isnan(c.filters[1].cycle[t]), t < 11) << t;
        EXPECT_EQ(std::isnan(c.filters[2].cycle[t]), t < 8 || t >= 72) << t;
    }

    // Standard deviations, correlations and sign disagreements computed here
    // from the cycles, and the turning points dated by the reference rule.
    const std::string table = page.MemoTable->toPlainText().toStdString();
    // The newline ties the match to the end of a line, so a longer line that merely begins with
    // the text does not count.
    const auto has = [&table](const std::string& line) { return table.find(line + "\n") != std::string::npos; };
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<double> v;
        for (double x : c.filters[i].cycle)
            if (!std::isnan(x)) v.push_back(x);
        long double mean = 0, sum = 0;
        for (double x : v) mean += x;
        mean /= v.size();
        for (double x : v) sum += (x - mean) * (x - mean);
        // The divisor is one less than the number of values present, for example 68 for the 69
        // points of the Hamilton cycle.
        const double sd = static_cast<double>(std::sqrt(sum / (v.size() - 1)));
        EXPECT_TRUE(has("  " + labels[i] + ": " + sixDigits(sd) + " (" + std::to_string(v.size()) + " points)"))
            << labels[i] << "\n"
            << table;
    }
    std::vector<std::string> disagreeing;
    for (std::size_t t = 0; t < y.size(); ++t) {
        bool above = false, below = false;
        for (std::size_t i = 0; i < 3; ++i) {
            // A NaN is neither above nor below zero, so a missing cycle takes no side. At points 0
            // to 7 only the Hodrick-Prescott cycle has a value, and no disagreement can arise
            // there.
            above = above || c.filters[i].cycle[t] > 0;
            below = below || c.filters[i].cycle[t] < 0;
        }
        if (above && below) disagreeing.push_back(std::to_string(1990 + t / 4) + "Q" + std::to_string(1 + t % 4));
    }
    EXPECT_TRUE(has("Sign disagreements: " + std::to_string(disagreeing.size()) + " points")) << table;
    // Without at least one disagreement the list of dates would be empty and the check of its line
    // would prove nothing.
    ASSERT_FALSE(disagreeing.empty());
    std::string dates;
    for (const std::string& d : disagreeing) dates += (dates.empty() ? "" : ", ") + d;
    EXPECT_TRUE(has("  " + dates)) << table;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j) {
            // Means and sums use only the points where both cycles have a value, not each cycle's
            // own mean. The pairs share 69, 64 and 61 points; the last is Hamilton with
            // Baxter-King, points 11 to 71.
            long double mi = 0, mj = 0, sij = 0, sii = 0, sjj = 0;
            std::size_t shared = 0;
            for (std::size_t t = 0; t < y.size(); ++t)
                if (!std::isnan(c.filters[i].cycle[t]) && !std::isnan(c.filters[j].cycle[t])) {
                    mi += c.filters[i].cycle[t];
                    mj += c.filters[j].cycle[t];
                    ++shared;
                }
            mi /= shared;
            mj /= shared;
            for (std::size_t t = 0; t < y.size(); ++t)
                if (!std::isnan(c.filters[i].cycle[t]) && !std::isnan(c.filters[j].cycle[t])) {
                    const long double a = c.filters[i].cycle[t] - mi, b = c.filters[j].cycle[t] - mj;
                    sij += a * b;
                    sii += a * a;
                    sjj += b * b;
                }
            // The sums need no division by the number of points, since it would cancel between
            // numerator and denominator.
            const double r = static_cast<double>(sij / std::sqrt(sii * sjj));
            EXPECT_TRUE(has("  " + labels[i] + " / " + labels[j] + ": " + sixDigits(r) + " (" + std::to_string(shared) +
                            " shared points)"))
                << table;
        }
    // The quarterly rule: window 2, phases of 2, cycles of 5.
    EXPECT_TRUE(has("Peaks and troughs (window 2, phases of at least 2, cycles of at least 5 points):")) << table;
    for (std::size_t i = 0; i < 3; ++i) {
        std::string peaks, troughs;
        // The index of a turn counts from the start of the sample, not from the first value of the
        // cycle, so it can be turned into a date like any other point.
        for (const reference::Turn& turn : reference::datePeaksAndTroughs(c.filters[i].cycle, 2, 2, 5)) {
            std::string& list = turn.peak ? peaks : troughs;
            list += (list.empty() ? "" : ", ") + std::to_string(1990 + turn.index / 4) + "Q" +
                    std::to_string(1 + turn.index % 4);
        }
        EXPECT_FALSE(peaks.empty());
        std::string line = "  " + labels[i];
        line += ": peaks " + peaks;
        line += "; troughs " + troughs;
        EXPECT_TRUE(has(line)) << table;
    }

    // The picture of the cycles names each filter once in its legend.
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].text, "Cycles of 80 points of gdp by 3 filters");
    ASSERT_EQ(pictures.size(), 1u);
    const std::vector<std::string> texts = pictures[0].texts();
    // Counts drawn texts equal to the whole label, so a label that is missing, repeated or joined
    // to other words fails.
    for (const std::string& label : labels) EXPECT_EQ(std::count(texts.begin(), texts.end(), label), 1) << label;

    // The gains: every one of these filters has one.
    clickRow(page.ListBox, 2);
    // The host was not cleared after the cycles, so the gains are the second plot and the second
    // picture.
    ASSERT_EQ(host.plots().size(), 2u);
    EXPECT_EQ(host.plots()[1].text, "Gains of the cycles of 3 filters");
    ASSERT_EQ(pictures.size(), 2u);
    const std::vector<std::string> gainTexts = pictures[1].texts();
    for (const std::string& label : labels) EXPECT_EQ(std::count(gainTexts.begin(), gainTexts.end(), label), 1);
    EXPECT_EQ(before.differences(S), "");
}

TEST_F(NewFilterPages, ComparisonRefusalsKeepTheLastTable)
{
    giveSeries(60, QUARTERLY);
    TFcomparefilters page(S, host);
    page.show();
    // Nothing chosen.
    clickRow(page.ListBox, 0);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"Choose from 1 to 4 filters to compare"});

    // Two valid filters first, so that there is a table and a comparison for the refusals below to
    // keep.
    page.CmbFamily[0]->setCurrentIndex(itemOf(page, "Henderson"));
    page.CmbFamily[1]->setCurrentIndex(itemOf(page, "Christiano-Fitzgerald"));
    clickRow(page.ListBox, 0);
    const std::string table = page.MemoTable->toPlainText().toStdString();
    ASSERT_FALSE(table.empty());
    ASSERT_EQ(page.LASTCOMPARISON.filters.size(), 2u);

    struct Case {
        int row, value;
        const char* text;
        std::string startOfMessage;
    };
    // Messages count the rows from 1, so row 1 is filter 2. A colon straight after the number goes
    // with a value that cannot be read; a bracket opens the filter as it was read, when its values
    // are refused.
    const Case cases[] = {
        {1, 1, "", "Filter 2: "},      // one value of two left out
        {0, 0, "12", "Filter 1 ("},    // an even Henderson span
        {1, 1, "5", "Filter 2 ("},     // the longest period below the shortest
        {0, 0, "1.5.", "Filter 1: "},  // no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The valid text is put back at the end of each case, so every case has just one wrong
        // value.
        const QString kept = page.EdtValue[c.row][c.value]->text();
        page.EdtValue[c.row][c.value]->setText(c.text);
        host.clear();
        const Snapshot before(S);
        clickRow(page.ListBox, 0);
        ASSERT_EQ(host.messages().size(), 1u);
        // rfind() with position 0 looks only at the start of the message, so this asks whether the
        // message begins with the given text.
        EXPECT_EQ(host.messages()[0].rfind(c.startOfMessage, 0), 0u) << host.messages()[0];
        EXPECT_TRUE(host.plots().empty());
        EXPECT_EQ(page.MemoTable->toPlainText().toStdString(), table);
        EXPECT_EQ(page.LASTCOMPARISON.filters.size(), 2u);
        EXPECT_EQ(before.differences(S), "");
        page.EdtValue[c.row][c.value]->setText(kept);
    }
    // A series too short for the Hamilton filter of the data's frequency.
    STARTSESSION(S);
    giveSeries(12, QUARTERLY);
    // Row 0 is set back to no filter and the Hamilton filter stays in row 1. The message still
    // says filter 2, so the number is that of the row and not of the order among the filters
    // chosen.
    page.CmbFamily[0]->setCurrentIndex(0);
    page.CmbFamily[1]->setCurrentIndex(itemOf(page, "Hamilton"));
    host.clear();
    clickRow(page.ListBox, 0);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].rfind("Filter 2 (hamilton:8:4): There are 12 data points. At least 17", 0), 0u)
        << host.messages()[0];
    // No series at all.
    STARTSESSION(S);
    host.clear();
    clickRow(page.ListBox, 2);
    // Here the missing series is answered with a message, whereas the Hamilton page opens the page
    // for getting the data.
    EXPECT_EQ(host.messages(), std::vector<std::string>{"No data have yet been read"});
}

TEST_F(NewFilterPages, GainsOfFiltersWithoutOneAreRefused)
{
    giveSeries(60, QUARTERLY);
    TFcomparefilters page(S, host);
    page.show();
    // The weights of this filter change with the position in the sample, so there is no single
    // gain to draw.
    page.CmbFamily[0]->setCurrentIndex(itemOf(page, "Christiano-Fitzgerald"));
    clickRow(page.ListBox, 2);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{
                  "None of the filters compared has a frequency response that stays the same through the sample"});
    EXPECT_TRUE(host.plots().empty());
    // The table is filled all the same; the cycles can be drawn.
    EXPECT_FALSE(page.MemoTable->toPlainText().isEmpty());
    // Nothing has been plotted before this click, so the single plot counted next is that of the
    // cycles.
    clickRow(page.ListBox, 0);
    EXPECT_EQ(host.plots().size(), 1u);
}

TEST_F(NewFilterPages, SavedComparisonPictureIsTheOneOfTrendexCli)
{
    // The Nile series read as trendex-cli reads it (undated: the Hamilton
    // filter needs its values typed).
    STARTSESSION(S);
    S.BOXWIDTH = 18;
    S.BOXHEIGHT = 12;
    PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
    // The file is read through a host of its own, so the fixture's host records nothing of the
    // reading. It accepts every page request without changing anything on it.
    ScriptedHost reader;
    reader.openFiles = {std::string(TRENDEX_TEST_DATA) + "/nile-flow-annual-1871.txt"};
    reader.onPageRequest = [](SESSION&, const PAGEREQUEST&) { return true; };
    READTHEDATA(S, reader);
    ASSERT_TRUE(S.THEREISDATA);

    TFcomparefilters page(S, host);
    page.show();
    // This row keeps the lambda the page proposes, which has to be the 1600 given to the command
    // line below for the pictures to agree.
    page.CmbFamily[0]->setCurrentIndex(itemOf(page, "Hodrick-Prescott"));
    page.CmbFamily[1]->setCurrentIndex(itemOf(page, "Hamilton"));
    page.EdtValue[1][0]->setText("2");
    page.EdtValue[1][1]->setText("1");
    // Copies of the pictures are kept so that they can be opened in a plot window later. The
    // cycles come first and the gains second, the same order as in the cases below.
    std::vector<PICTURE> shown;
    host.onPicture = [&shown](SESSION&, const PICTURE& picture) { shown.push_back(picture); };
    clickRow(page.ListBox, 0);
    clickRow(page.ListBox, 2);
    // The first message is read only when the assertion fails, and then there is at least one.
    ASSERT_TRUE(host.messages().empty()) << host.messages()[0];
    ASSERT_EQ(shown.size(), 2u);

    ScratchFiles files;
    const struct {
        const char* kind;
        const char* option;
    } cases[] = {{"comparison-cycles", "--out"}, {"comparison-gains", "--gains"}};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(cases[k].kind);
        const Snapshot before(S);
        TFplotScreen window(S, host, shown[k]);
        // The size has to equal the one passed with --screen, since the pictures are compared
        // pixel by pixel.
        window.resize(1000, 700);
        const std::string mine = files.path(std::string("window-") + cases[k].kind + ".png");
        host.clear();
        // Queues the answer to the file dialog. The host was cleared just before, so the single
        // event checked below is that dialog.
        host.saveFiles.push_back(mine);
        window.ActSavePictureExecute();
        ASSERT_EQ(host.events.size(), 1u);
        EXPECT_EQ(host.events[0].suggestedName, std::string(cases[k].kind) + ".png");
        EXPECT_TRUE(host.messages().empty());
        EXPECT_EQ(before.differences(S), "");

        const std::string theirs = files.path(std::string("cli-") + cases[k].kind + ".png");
        const clitest::CliRun r =
            clitest::cli({"compare", "nile-flow-annual-1871.txt", "--filter", "hp:1600", "--filter", "hamilton:2:1",
                          "--screen", "1000x700", cases[k].option, QString::fromStdString(theirs)});
        ASSERT_EQ(r.status, 0) << r.err;
        // Both images are brought to one format, because Qt treats images of different formats as
        // unequal even if they look the same.
        const QImage a = QImage(QString::fromStdString(mine)).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(QString::fromStdString(theirs)).convertToFormat(QImage::Format_RGB32);
        // This also catches files that could not be loaded: two null images compare equal, but
        // their size is 0 by 0.
        EXPECT_EQ(a.size(), QSize(1000, 700));
        EXPECT_TRUE(a == b);  // pixel for pixel
    }
}
