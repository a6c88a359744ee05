/*
 * Plots the periodogram of the data or of one component held in the session. An item selects the
 * flag that offers it, its caption and its pair of record and series; the computation and the
 * refusal of short series are common to all items. SPECTRABOX and SPECTRAVECTOR are shared, so
 * each new periodogram takes the place of the last.
 */
#include "steps/periodogramsteps.h"

#include "core/utils.h"
#include "numerics/perigram.h"

bool PERIODOGRAMOFFERED(const SESSION& S, PERIODOGRAMITEM ITEM)
{
    switch (ITEM) {
    case PERIODOGRAMITEM::DATA: return S.THEREISDATA;
    case PERIODOGRAMITEM::TREND: return S.WEHAVEATRENDCYCLE;
    case PERIODOGRAMITEM::BUSINESSCYCLE: return S.WEHAVEABUSINESSCYCLE;
    case PERIODOGRAMITEM::SEASONAL: return S.WEHAVESEASONALCOMPONENT;
    case PERIODOGRAMITEM::RESIDUALS: return S.WEHAVETRENDRESIDUALS;
    case PERIODOGRAMITEM::FOURIERRESIDUALS: return S.WEHAVEFOURIERRESIDUALS;
    }
    // Reached only by a value that is none of the enumerators; such an item is not offered.
    return false;
}

std::string PERIODOGRAMCAPTION(const SESSION& S, PERIODOGRAMITEM ITEM)
{
    switch (ITEM) {
    case PERIODOGRAMITEM::DATA: return "The periodogram of " + S.DATANAME;
    case PERIODOGRAMITEM::TREND: return "The periodogram of a trend extracted from " + S.DATANAME;
    case PERIODOGRAMITEM::BUSINESSCYCLE: return "The periodogram of a cyclical component extracted from," + S.DATANAME;
    case PERIODOGRAMITEM::SEASONAL: return "The periodogram of a seasonal component extracted from " + S.DATANAME;
    case PERIODOGRAMITEM::RESIDUALS:
        return "The periodogram of the residual deviations from a trend interpolated into " + S.DATANAME;
    case PERIODOGRAMITEM::FOURIERRESIDUALS:
        return "The periodogram of the residual deviations from the interpolated Fourier function.";
    }
    return {};
}

bool PLOTTHEPERIODOGRAM(SESSION& S, Host& host, const RBOX& DATABOX, RBOX& SPECTRABOX, IBOX& SCREENBOX,
                        const IBOX& POSTBOX, const LONGVECTOR& DATAVECTOR, POINTSVECTOR& SPECTRAVECTOR)
{
    if (!MAKEPERIODOGRAMVECTOR(DATABOX, SPECTRABOX, SCREENBOX, POSTBOX, DATAVECTOR, SPECTRAVECTOR)) {
        host.message("There are " + INTEGERTOSTRING(DATABOX.NOPUNCT) + " data points. " +
                     "More points are needed for calculating the periodogram");
        S.ENOUGHDATA = false;
        return false;
    }
    // Set only after the computation succeeds, so a refused series leaves the graph type as it
    // was. It must precede showPlot, which gets everything it draws through the session.
    S.GRAPHTYPE = PERIODOGRAPH;
    host.showPlot(S);
    return true;
}

bool PERIODOGRAMOF(SESSION& S, Host& host, PERIODOGRAMITEM ITEM)
{
    // The caption goes in first because the plot is shown inside PLOTTHEPERIODOGRAM. The item's
    // flag is not tested here: callers ask PERIODOGRAMOFFERED beforehand.
    S.LEGEND = PERIODOGRAMCAPTION(S, ITEM);
    auto plot = [&](const RBOX& box, const LONGVECTOR& series) {
        return PLOTTHEPERIODOGRAM(S, host, box, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, series, S.SPECTRAVECTOR);
    };
    switch (ITEM) {
    case PERIODOGRAMITEM::DATA: return plot(S.DATABOX, S.DATAVECTOR);
    case PERIODOGRAMITEM::TREND: return plot(S.TRENDBOX, S.TRENDVECTOR);
    case PERIODOGRAMITEM::BUSINESSCYCLE: return plot(S.CYCLEBOX, S.CYCLEVEC);
    case PERIODOGRAMITEM::SEASONAL: return plot(S.SEASONBOX, S.SEASONVEC);
    case PERIODOGRAMITEM::RESIDUALS: return plot(S.RESIDUEBOX, S.RESIDUEVEC);
    // These residuals have a record of their own but no vector of their own, so the item is right
    // only while PLOTVECTOR still holds them. Steps such as STARTSERIESPLOTS and applyHamilton
    // overwrite it.
    case PERIODOGRAMITEM::FOURIERRESIDUALS: return plot(S.FOURIERRESBOX, S.PLOTVECTOR);
    }
    return false;
}

bool PERIODOGRAMOFTHEDATA(SESSION& S, Host& host) { return PERIODOGRAMOF(S, host, PERIODOGRAMITEM::DATA); }
