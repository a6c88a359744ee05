#include "ui/plotdata.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "plot/captions.h"

const char* const PLOTDATAITEMS[6] = {
    "(d) Plot the Data",
    "(t) Plot the Trend Component",
    "(r) Plot the Polynomial Trend Residuals",
    "(b) Plot the Business Cycle",
    "(s) Plot Seasonal Component",
    "(a) Plot the seasonally-adjusted data",
};

TFplotdata::TFplotdata(SESSION& S, PageHost& host, QWidget* parent) : TFpage(S, host, "Plot the Series", parent)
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
    std::int32_t* const index[6] = {&DATAITEM, &TRENDITEM, &RESIDUALSITEM, &BICYCLEITEM, &SEASONALITEM, &ADJUSTEDITEM};
    const bool offered[6] = {S.THEREISDATA,         S.WEHAVEATRENDCYCLE,       S.WEHAVETRENDRESIDUALS,
                             S.WEHAVEABUSINESSCYCLE, S.WEHAVESEASONALCOMPONENT, S.WEHAVEDEASONALISEDDATA};
    FILLOFFEREDITEMS(LstSeriesPlot, 6, PLOTDATAITEMS, offered, index);
}

void TFplotdata::LstSeriesPlotClick(int INDEX)
{
    if (INDEX == ITEMNOTOFFERED) return;
    // The trend and the seasonally adjusted series (which the seasonal
    // adjustment leaves in TRENDVECTOR) are drawn on the data's record.
    if (INDEX == DATAITEM) {
        S.LEGEND = DATALEGEND(S.DATABOX, S.DATANAME);
        S.PLOTBOX = S.DATABOX;
        S.PLOTVECTOR = S.DATAVECTOR;
    } else if (INDEX == TRENDITEM) {
        S.LEGEND = "trendItem";
        S.PLOTBOX = S.DATABOX;
        S.PLOTVECTOR = S.TRENDVECTOR;
    } else if (INDEX == RESIDUALSITEM) {
        S.LEGEND = "residualsItem";
        S.PLOTBOX = S.RESIDUEBOX;
        S.PLOTVECTOR = S.RESIDUEVEC;
    } else if (INDEX == BICYCLEITEM) {
        S.LEGEND = "bicycleItem";
        S.PLOTBOX = S.CYCLEBOX;
        S.PLOTVECTOR = S.CYCLEVEC;
    } else if (INDEX == SEASONALITEM) {
        S.LEGEND = "seasonalItem";
        S.PLOTBOX = S.SEASONBOX;
        S.PLOTVECTOR = S.SEASONVEC;
    } else if (INDEX == ADJUSTEDITEM) {
        S.LEGEND = "adjustedItem";
        S.PLOTBOX = S.DATABOX;
        S.PLOTVECTOR = S.TRENDVECTOR;
    } else {
        return;  // an empty line
    }
    S.GRAPHTYPE = DATAGRAPH;
    host.showPlot(S);
    // The plot window has closed: the page is active again.
    FormActivate();
}

void TFplotdata::BtnRETURNClick() { close(); }
