// The periodogram menu: the items offered by the flags, the series each one
// analyses and its caption, the refusal of a short series, the rebuilding of
// the list when a plot or message closes, and the get-the-data menu's
// periodogram item.
#include <QListWidget>

#include <cmath>
#include <numbers>

#include "tests/ui/ui_fixture.h"
#include "ui/getdata.h"
#include "ui/mainpage.h"
#include "ui/periodgram.h"

namespace {

// A cosine of j cycles over n points, plus a constant.
void cosineSeries(LONGVECTOR& x, RBOX& box, int n, int j)
{
    for (int t = 0; t < n; ++t) x[t] = 5 + std::cos(2 * std::numbers::pi * j * t / n);
    box.NOPUNCT = n;
    box.YMEAN = 5;
}

// The index of the largest ordinate of the last periodogram.
int peakOf(const SESSION& S)
{
    int best = 0;
    for (int k = 1; k < S.SPECTRABOX.NOPUNCT; ++k)
        if (S.SPECTRAVECTOR[k].Y > S.SPECTRAVECTOR[best].Y) best = k;
    return best;
}
}  // namespace

class Periodogram : public UiTest {
protected:
    void setFlags(bool data, bool trend, bool cycle, bool seasonal, bool residuals, bool fourier)
    {
        S.THEREISDATA = data;
        S.WEHAVEATRENDCYCLE = trend;
        S.WEHAVEABUSINESSCYCLE = cycle;
        S.WEHAVESEASONALCOMPONENT = seasonal;
        S.WEHAVETRENDRESIDUALS = residuals;
        S.WEHAVEFOURIERRESIDUALS = fourier;
    }
    std::vector<std::int32_t> indices(const TFperiodgram& p)
    {
        return {p.DATAITEM, p.TRENDITEM, p.BICYCLEITEM, p.SEASONALITEM, p.RESIDUALSITEM, p.FOURIERRESITEM};
    }
};

TEST_F(Periodogram, TheFlagsDecideTheItemsAndTheirIndices)
{
    struct Case {
        bool flags[6];  // data, trend, cycle, seasonal, residuals, Fourier residuals
        std::vector<std::int32_t> index;
    };
    const Case cases[] = {
        {{false, false, false, false, false, false}, {99, 99, 99, 99, 99, 99}},
        {{true, false, false, false, false, false}, {0, 99, 99, 99, 99, 99}},
        {{true, true, false, false, false, true}, {0, 2, 99, 99, 99, 4}},
        {{false, false, true, false, true, false}, {99, 99, 0, 99, 2, 99}},
        {{true, true, true, true, true, true}, {0, 2, 4, 6, 8, 10}},
    };
    for (const Case& c : cases) {
        setFlags(c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4], c.flags[5]);
        TFperiodgram page(S, host);
        page.show();  // the first activation fills the list
        EXPECT_EQ(indices(page), c.index);
        std::vector<std::string> items;
        for (int k = 0; k < 6; ++k)
            if (c.flags[k]) items.push_back(PERIODOGRAMITEMS[k]);
        EXPECT_EQ(listRows(page.ListPeriogram), offeredRows(items));
        if (!items.empty()) {
            EXPECT_EQ(page.ListPeriogram->currentRow(), 2 * static_cast<int>(items.size()) - 2);
        }
    }
    EXPECT_STREQ(PERIODOGRAMITEMS[4], "(r) Plot the Peridogram of the Polynomial Trend Residuals");
}

TEST_F(Periodogram, EachItemAnalysesItsOwnSeriesUnderItsCaption)
{
    S.DATANAME = "an unnamed series";
    setFlags(true, true, true, true, true, true);
    // Each series a cosine of its own frequency, so that the peak of the
    // periodogram tells which series was analysed.
    cosineSeries(S.DATAVECTOR, S.DATABOX, 200, 7);
    cosineSeries(S.TRENDVECTOR, S.TRENDBOX, 200, 11);
    cosineSeries(S.CYCLEVEC, S.CYCLEBOX, 200, 13);
    cosineSeries(S.SEASONVEC, S.SEASONBOX, 200, 17);
    cosineSeries(S.RESIDUEVEC, S.RESIDUEBOX, 200, 19);
    cosineSeries(S.PLOTVECTOR, S.FOURIERRESBOX, 200, 23);
    struct Case {
        int row;
        int peak;
        const char* caption;
    };
    const Case cases[] = {
        {0, 7, "The periodogram of an unnamed series"},
        {2, 11, "The periodogram of a trend extracted from an unnamed series"},
        {4, 13, "The periodogram of a cyclical component extracted from,an unnamed series"},
        {6, 17, "The periodogram of a seasonal component extracted from an unnamed series"},
        {8, 19, "The periodogram of the residual deviations from a trend interpolated into an unnamed series"},
        {10, 23, "The periodogram of the residual deviations from the interpolated Fourier function."},
    };
    TFperiodgram page(S, host);
    page.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        host.clear();
        page.ListPeriogramClick(c.row);
        const auto plots = host.plots();
        ASSERT_EQ(plots.size(), 1u);
        EXPECT_EQ(plots[0].graphType, PERIODOGRAPH);
        EXPECT_EQ(plots[0].text, c.caption);
        EXPECT_EQ(S.SPECTRABOX.NOPUNCT, 101);  // 200 points: ordinates over 0 .. pi
        EXPECT_EQ(peakOf(S), c.peak);
    }
    // Empty lines and rows beyond the list do nothing.
    host.clear();
    for (int row : {1, 5, 11, 12, 99, -1}) page.ListPeriogramClick(row);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Periodogram, AShortSeriesIsRefusedAndClearsEnoughData)
{
    giveData(15);
    S.ENOUGHDATA = true;
    S.SPECTRABOX.NOPUNCT = 33;
    TFperiodgram page(S, host);
    page.show();
    page.ListPeriogramClick(page.DATAITEM);
    EXPECT_EQ(host.messages(), std::vector<std::string>{
                                   "There are 15 data points. More points are needed for calculating the periodogram"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.ENOUGHDATA);
    EXPECT_EQ(S.SPECTRABOX.NOPUNCT, 33);

    // Sixteen points are enough.
    host.clear();
    giveData(16);
    page.ListPeriogramClick(page.DATAITEM);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(host.plots().size(), 1u);
}

TEST_F(Periodogram, TheListIsRebuiltWhenThePlotOrMessageCloses)
{
    setFlags(true, true, false, false, false, true);
    cosineSeries(S.DATAVECTOR, S.DATABOX, 64, 3);
    TFperiodgram page(S, host);
    page.show();
    const auto three = listRows(page.ListPeriogram);
    ASSERT_EQ(three.size(), 6u);

    // Closing the plot returns to the same three items.
    page.ListPeriogramClick(page.DATAITEM);
    EXPECT_EQ(listRows(page.ListPeriogram), three);
    EXPECT_EQ(page.FOURIERRESITEM, 4);

    // What changed while the plot was shown is offered at once afterwards.
    host.onPlot = [](SESSION& s) {
        s.WEHAVEFOURIERRESIDUALS = false;
        s.WEHAVEABUSINESSCYCLE = true;
    };
    page.ListPeriogramClick(page.DATAITEM);
    EXPECT_EQ(page.FOURIERRESITEM, 99);
    EXPECT_EQ(page.BICYCLEITEM, 4);
    EXPECT_EQ(listRows(page.ListPeriogram),
              offeredRows({PERIODOGRAMITEMS[0], PERIODOGRAMITEMS[1], PERIODOGRAMITEMS[2]}));

    // And after the short-series message too.
    host.onPlot = nullptr;
    S.TRENDBOX.NOPUNCT = 4;
    S.WEHAVESEASONALCOMPONENT = true;  // not offered until the page is active again
    EXPECT_EQ(page.SEASONALITEM, 99);
    page.ListPeriogramClick(page.TRENDITEM);
    EXPECT_EQ(host.messages().back(),
              "There are 4 data points. More points are needed for calculating the periodogram");
    EXPECT_EQ(page.SEASONALITEM, 6);
}

TEST_F(Periodogram, TheGetTheDataMenuPlotsTheDataPeriodogram)
{
    S.NOPAGEPARAMETERS = false;
    S.DATANAME = "gdp";
    S.THEREISDATA = true;
    cosineSeries(S.DATAVECTOR, S.DATABOX, 200, 9);
    S.LEGEND = "The plot of 200 points of gdp";  // the caption of an earlier plot
    TFgetdata page(S, host);
    page.ListDataClick(12);
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0].graphType, PERIODOGRAPH);
    EXPECT_EQ(plots[0].text, "The periodogram of gdp");
    EXPECT_EQ(peakOf(S), 9);

    host.clear();
    S.DATABOX.NOPUNCT = 10;
    S.ENOUGHDATA = true;
    page.ListDataClick(12);
    EXPECT_EQ(host.messages(), std::vector<std::string>{
                                   "There are 10 data points. More points are needed for calculating the periodogram"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.ENOUGHDATA);
}

TEST_F(Periodogram, TheMainMenuOpensTheMenuThatOffersTheData)
{
    // Opened by the main menu: the list is there while the page is shown.
    std::vector<std::string> rows;
    host.onPage["TFperiodgram"] = [&](QDialog& d) { rows = listRows(static_cast<TFperiodgram&>(d).ListPeriogram); };
    giveData(20);
    S.NOPAGEPARAMETERS = false;
    TFmainpage menu(S, host);
    menu.ListMainClick(6);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFperiodgram"});
    EXPECT_EQ(rows, offeredRows({PERIODOGRAMITEMS[0]}));
}
