#include "ui/periodgram.h"

#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

#include "core/utils.h"
#include "numerics/perigram.h"
#include "ui/pagesteps.h"

const char* const PERIODOGRAMITEMS[6] = {
    "(d) Plot the Peridogram of the Data",
    "(t) Plot the Peridogram of the Trend Component",
    "(b) Plot the Peridogram of the Business Cycle",
    "(s) Plot the Peridogram of the Seasonal Component",
    "(r) Plot the Peridogram of the Polynomial Trend Residuals",
    "(f) Plot the Peridogram of the Fourier Residuals",
};

void PLOTTHEPERIODOGRAM(SESSION& S, PageHost& host, RBOX& DATABOX, RBOX& SPECTRABOX, IBOX& SCREENBOX, IBOX& POSTBOX,
                        LONGVECTOR& DATAVECTOR, POINTSVECTOR& SPECTRAVECTOR)
{
    if (!MAKEPERIODOGRAMVECTOR(DATABOX, SPECTRABOX, SCREENBOX, POSTBOX, DATAVECTOR, SPECTRAVECTOR)) {
        host.message("There are " + INTEGERTOSTRING(DATABOX.NOPUNCT) + " data points. " +
                     "More points are needed for calculating the periodogram");
        S.ENOUGHDATA = false;
        return;
    }
    S.GRAPHTYPE = PERIODOGRAPH;
    host.showPlot(S);
}

TFperiodgram::TFperiodgram(SESSION& S, PageHost& host, QWidget* parent) : TFpage(S, host, "Periodogram Analysis", parent)
{
    LblAdvice = makeLabel(this, "LblAdvice", 96, 32, "PERIODOGRAM ANALYSIS", true);
    ListPeriogram = makeList(this, "ListPeriogram", 96, 112, 640, 312);
    AdviceLabel = makeLabel(this, "AdviceLabel", 96, 496, "Select an item from the ListBox or type a number");
    BtnRETURN = makeButton(this, "BtnRETURN", 96, 579, 133, 41, "&RETURN");
    // The page itself has the button-face colour too.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    connect(ListPeriogram, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListPeriogramClick(ListPeriogram->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFperiodgram::BtnRETURNClick);
}

void TFperiodgram::FormShow() { FormActivate(); }

void TFperiodgram::FormActivate()
{
    std::int32_t* const index[6] = {&DATAITEM, &TRENDITEM, &BICYCLEITEM, &SEASONALITEM, &RESIDUALSITEM, &FOURIERRESITEM};
    const bool offered[6] = {S.THEREISDATA,           S.WEHAVEATRENDCYCLE,    S.WEHAVEABUSINESSCYCLE,
                             S.WEHAVESEASONALCOMPONENT, S.WEHAVETRENDRESIDUALS, S.WEHAVEFOURIERRESIDUALS};
    FILLOFFEREDITEMS(ListPeriogram, 6, PERIODOGRAMITEMS, offered, index);
}

void TFperiodgram::ListPeriogramClick(int INDEX)
{
    if (INDEX == ITEMNOTOFFERED) return;
    if (INDEX == DATAITEM) {
        PERIODOGRAMOFTHEDATA(S, host);
    } else if (INDEX == TRENDITEM) {
        S.LEGEND = "The periodogram of a trend extracted from " + S.DATANAME;
        PLOTTHEPERIODOGRAM(S, host, S.TRENDBOX, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, S.TRENDVECTOR, S.SPECTRAVECTOR);
    } else if (INDEX == BICYCLEITEM) {
        S.LEGEND = "The periodogram of a cyclical component extracted from," + S.DATANAME;
        PLOTTHEPERIODOGRAM(S, host, S.CYCLEBOX, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, S.CYCLEVEC, S.SPECTRAVECTOR);
    } else if (INDEX == SEASONALITEM) {
        S.LEGEND = "The periodogram of a seasonal component extracted from " + S.DATANAME;
        PLOTTHEPERIODOGRAM(S, host, S.SEASONBOX, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, S.SEASONVEC, S.SPECTRAVECTOR);
    } else if (INDEX == RESIDUALSITEM) {
        S.LEGEND = "The periodogram of the residual deviations from a trend interpolated into " + S.DATANAME;
        PLOTTHEPERIODOGRAM(S, host, S.RESIDUEBOX, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, S.RESIDUEVEC, S.SPECTRAVECTOR);
    } else if (INDEX == FOURIERRESITEM) {
        // The Fourier residuals are kept in PLOTVECTOR.
        S.LEGEND = "The periodogram of the residual deviations from the interpolated Fourier function.";
        PLOTTHEPERIODOGRAM(S, host, S.FOURIERRESBOX, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, S.PLOTVECTOR,
                           S.SPECTRAVECTOR);
    } else {
        return;  // an empty line
    }
    // The plot window or the message has closed: the page is active again.
    FormActivate();
}

void TFperiodgram::BtnRETURNClick() { close(); }
