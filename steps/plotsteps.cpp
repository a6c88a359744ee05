/*
 * Puts one of the session's stored series on show: the item selects a caption, a record and a
 * vector, plotSeries copies them into the session's plot fields, and the host is then given the
 * whole session. PLOTTHESERIES does not consult SERIESOFFERED, so a caller that must not plot an
 * absent series has to ask that first.
 */
#include "steps/plotsteps.h"

#include "plot/captions.h"

const char* const TRENDITEMCAPTION = "trendItem";
const char* const RESIDUALSITEMCAPTION = "residualsItem";
const char* const BICYCLEITEMCAPTION = "bicycleItem";
const char* const SEASONALITEMCAPTION = "seasonalItem";
const char* const ADJUSTEDITEMCAPTION = "adjustedItem";

bool SERIESOFFERED(const SESSION& S, SERIESITEM ITEM)
{
    switch (ITEM) {
    case SERIESITEM::DATA: return S.THEREISDATA;
    case SERIESITEM::TREND: return S.WEHAVEATRENDCYCLE;
    case SERIESITEM::RESIDUALS: return S.WEHAVETRENDRESIDUALS;
    case SERIESITEM::BUSINESSCYCLE: return S.WEHAVEABUSINESSCYCLE;
    case SERIESITEM::SEASONAL: return S.WEHAVESEASONALCOMPONENT;
    case SERIESITEM::ADJUSTED: return S.WEHAVEDEASONALISEDDATA;
    }
    // Reached only by a value outside the enumeration, as every enumerator has its own case.
    return false;
}

namespace {
void plotSeries(SESSION& S, Host& host, const std::string& caption, const RBOX& box, const LONGVECTOR& series)
{
    // These four fields are shared with other plots, so they are all set before showPlot, and what
    // an earlier plot left in them is lost.
    S.LEGEND = caption;
    S.GRAPHTYPE = DATAGRAPH;
    S.PLOTBOX = box;
    S.PLOTVECTOR = series;
    host.showPlot(S);
}
}  // namespace

void PLOTTHESERIES(SESSION& S, Host& host, SERIESITEM ITEM)
{
    switch (ITEM) {
    case SERIESITEM::DATA: plotSeries(S, host, DATALEGEND(S.DATABOX, S.DATANAME), S.DATABOX, S.DATAVECTOR); break;
    case SERIESITEM::TREND: plotSeries(S, host, TRENDITEMCAPTION, S.DATABOX, S.TRENDVECTOR); break;
    case SERIESITEM::RESIDUALS: plotSeries(S, host, RESIDUALSITEMCAPTION, S.RESIDUEBOX, S.RESIDUEVEC); break;
    case SERIESITEM::BUSINESSCYCLE: plotSeries(S, host, BICYCLEITEMCAPTION, S.CYCLEBOX, S.CYCLEVEC); break;
    case SERIESITEM::SEASONAL: plotSeries(S, host, SEASONALITEMCAPTION, S.SEASONBOX, S.SEASONVEC); break;
    case SERIESITEM::ADJUSTED: plotSeries(S, host, ADJUSTEDITEMCAPTION, S.DATABOX, S.TRENDVECTOR); break;
    }
}

void PLOTTHEDATA(SESSION& S, Host& host) { PLOTTHESERIES(S, host, SERIESITEM::DATA); }
