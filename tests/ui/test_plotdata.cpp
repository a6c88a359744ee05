// The plot-the-series menu: the items offered by the flags, the series, record
// and caption of each plot, and the rebuilding of the list when a plot closes.
#include <QListWidget>

#include "tests/ui/ui_fixture.h"
#include "ui/mainpage.h"
#include "ui/plotdata.h"

namespace {
// A series of n points starting at first.
void fill(LONGVECTOR& x, RBOX& box, int n, double first)
{
    // Values climb by one from first, so the first value alone names the series: 100 can only be
    // the data, 300 the residuals.
    for (int t = 0; t < n; ++t) x[t] = first + t;
    box.NOPUNCT = n;
}
}  // namespace

class PlotData : public UiTest {
protected:
    // The reference to an array of six lets a braced list be passed directly. The order is that of
    // PLOTDATAITEMS and of indices() below, so flag k, label k and index k belong to one item;
    // reorder all three together.
    void setFlags(const bool (&f)[6])
    {
        S.THEREISDATA = f[0];
        S.WEHAVEATRENDCYCLE = f[1];
        S.WEHAVETRENDRESIDUALS = f[2];
        S.WEHAVEABUSINESSCYCLE = f[3];
        S.WEHAVESEASONALCOMPONENT = f[4];
        S.WEHAVEDEASONALISEDDATA = f[5];
    }
    static std::vector<std::int32_t> indices(const TFplotdata& p)
    {
        return {p.DATAITEM, p.TRENDITEM, p.RESIDUALSITEM, p.BICYCLEITEM, p.SEASONALITEM, p.ADJUSTEDITEM};
    }
};

TEST_F(PlotData, TheFlagsDecideTheItemsAndTheirIndices)
{
    struct Case {
        bool flags[6];  // data, trend, residuals, cycle, seasonal, adjusted
        std::vector<std::int32_t> index;
    };
    // An offered item's index is twice the number of items offered before it, and 99 marks an item
    // not offered. With data and cycle set, data gets 0 and the cycle gets 2, although it is
    // fourth in the full order.
    const Case cases[] = {
        {{false, false, false, false, false, false}, {99, 99, 99, 99, 99, 99}},
        {{true, false, false, false, false, false}, {0, 99, 99, 99, 99, 99}},
        {{true, false, false, true, false, false}, {0, 99, 99, 2, 99, 99}},
        {{true, false, false, false, true, true}, {0, 99, 99, 99, 2, 4}},  // after a seasonal adjustment
        {{true, true, true, true, true, true}, {0, 2, 4, 6, 8, 10}},
    };
    for (const Case& c : cases) {
        setFlags(c.flags);
        // S carries over from case to case, so all six flags are set first and a new page then
        // builds its list from them.
        TFplotdata page(S, host);
        page.show();
        EXPECT_EQ(indices(page), c.index);
        std::vector<std::string> items;
        for (int k = 0; k < 6; ++k)
            if (c.flags[k]) items.push_back(PLOTDATAITEMS[k]);
        EXPECT_EQ(listRows(page.LstSeriesPlot), offeredRows(items));
    }
}

TEST_F(PlotData, EachItemDrawsItsSeriesOnItsRecordUnderItsCaption)
{
    S.DATANAME = "gdp";
    setFlags({true, true, true, true, true, true});
    fill(S.DATAVECTOR, S.DATABOX, 40, 100);
    fill(S.TRENDVECTOR, S.TRENDBOX, 41, 200);
    fill(S.RESIDUEVEC, S.RESIDUEBOX, 42, 300);
    fill(S.CYCLEVEC, S.CYCLEBOX, 43, 400);
    fill(S.SEASONVEC, S.SEASONBOX, 44, 500);
    struct Case {
        int row;
        const char* caption;
        int points;    // NOPUNCT of the record plotted
        double first;  // the first value of the series plotted
    };
    // Every record was given its own length, 40 to 44, so points shows which record was used. The
    // trend expects 40 rather than TRENDBOX's 41. The trend and adjusted rows share both numbers,
    // and only the caption tells them apart.
    const Case cases[] = {
        {0, "The plot of 40 points of gdp", 40, 100},
        {2, "trendItem", 40, 200},  // the trend on the data's record
        {4, "residualsItem", 42, 300},
        {6, "bicycleItem", 43, 400},
        {8, "seasonalItem", 44, 500},
        {10, "adjustedItem", 40, 200},  // the adjusted series is kept in TRENDVECTOR
    };
    TFplotdata page(S, host);
    page.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        host.clear();
        // Cleared so that the type left by the previous click is not carried into this one.
        S.GRAPHTYPE = 0;
        page.LstSeriesPlotClick(c.row);
        const auto plots = host.plots();
        ASSERT_EQ(plots.size(), 1u);
        EXPECT_EQ(plots[0].graphType, DATAGRAPH);
        EXPECT_EQ(plots[0].text, c.caption);
        // The host's record gives the type and caption; the points and values are read from what
        // the click left in PLOTBOX and PLOTVECTOR.
        EXPECT_EQ(S.PLOTBOX.NOPUNCT, c.points);
        EXPECT_EQ(S.PLOTVECTOR[0], c.first);
    }
    host.clear();
    for (int row : {1, 3, 11, 12, 99}) page.LstSeriesPlotClick(row);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(PlotData, TheListIsRebuiltWhenThePlotCloses)
{
    giveData(10);
    TFplotdata page(S, host);
    page.show();
    EXPECT_EQ(listRows(page.LstSeriesPlot), offeredRows({PLOTDATAITEMS[0]}));
    // The hook runs during the plot, so the new flag can show in the list only if it is filled
    // again afterwards. The cycle then takes row 2, right after the data.
    host.onPlot = [](SESSION& s) { s.WEHAVEABUSINESSCYCLE = true; };
    page.LstSeriesPlotClick(page.DATAITEM);
    EXPECT_EQ(page.BICYCLEITEM, 2);
    EXPECT_EQ(listRows(page.LstSeriesPlot), offeredRows({PLOTDATAITEMS[0], PLOTDATAITEMS[3]}));
}

TEST_F(PlotData, TheMainMenuOpensItWithTheDataReadyToPlot)
{
    giveData(12);
    S.NOPAGEPARAMETERS = false;
    // Set before the menu click, because the hook has to act while the page is shown. The cast
    // relies on the key naming the page's real class.
    host.onPage["TFplotdata"] = [](QDialog& d) {
        auto& page = static_cast<TFplotdata&>(d);
        page.LstSeriesPlotClick(page.DATAITEM);
        page.BtnRETURNClick();
    };
    TFmainpage menu(S, host);
    menu.ListMainClick(4);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFplotdata"});
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0].text, "The plot of 12 points of an unnamed series");
}
