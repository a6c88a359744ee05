/*
 * Lists the series that SERIESOFFERED allows and draws the clicked one through PLOTTHESERIES.
 * FormActivate asks about each item afresh and stores its row, so it has to run before a click can
 * be matched, and it runs again after a plot.
 */
#include "ui/plotdata.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "steps/plotsteps.h"

const char* const PLOTDATAITEMS[SERIESITEMCOUNT] = {
    "(d) Plot the Data",           "(t) Plot the Trend Component", "(r) Plot the Polynomial Trend Residuals",
    "(b) Plot the Business Cycle", "(s) Plot Seasonal Component",  "(a) Plot the seasonally-adjusted data",
};

TFplotdata::TFplotdata(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Plot the Series", parent)
{
    LblCaption = makeLabel(this, "LblCaption", 92, 49, "PLOT THE SERIES", true);
    LstSeriesPlot = makeList(this, "LstSeriesPlot", 94, 122, 479, 336);
    BtnRETURN = makeButton(this, "BtnRETURN", 92, 579, 133, 41, "&RETURN");
    connect(LstSeriesPlot, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LstSeriesPlotClick(LstSeriesPlot->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFplotdata::BtnRETURNClick);
}

void TFplotdata::FormShow() { FormActivate(); }

void TFplotdata::FormActivate()
{
    // The order is that of PLOTDATAITEMS and SERIESITEM, with the residuals third, ahead of the
    // business cycle.
    std::int32_t* const rowOf[SERIESITEMCOUNT] = {&DATAITEM,    &TRENDITEM,    &RESIDUALSITEM,
                                                  &BICYCLEITEM, &SEASONALITEM, &ADJUSTEDITEM};
    bool offered[SERIESITEMCOUNT];
    for (int k = 0; k < SERIESITEMCOUNT; ++k) offered[k] = SERIESOFFERED(S, static_cast<SERIESITEM>(k));
    FILLOFFEREDITEMS(LstSeriesPlot, SERIESITEMCOUNT, PLOTDATAITEMS, offered, rowOf);
}

void TFplotdata::LstSeriesPlotClick(int INDEX)
{
    // An item left out of the list holds this same value, so without the test it would match and
    // be drawn.
    if (INDEX == ITEMNOTOFFERED) return;
    const std::int32_t* const rowOf[SERIESITEMCOUNT] = {&DATAITEM,    &TRENDITEM,    &RESIDUALSITEM,
                                                        &BICYCLEITEM, &SEASONALITEM, &ADJUSTEDITEM};
    // With the data, the residuals and the adjusted data offered, their rows are 0, 2 and 4, and
    // INDEX 4 is found at k = 5.
    for (int k = 0; k < SERIESITEMCOUNT; ++k) {
        if (INDEX != *rowOf[k]) continue;
        PLOTTHESERIES(S, host, static_cast<SERIESITEM>(k));
        // The plot window has closed: the page is active again.
        FormActivate();
        return;
    }
}

void TFplotdata::BtnRETURNClick() { close(); }
