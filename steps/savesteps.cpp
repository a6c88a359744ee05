#include "steps/savesteps.h"

#include <string>

#include "io/writer.h"

bool SAVEITEMAVAILABLE(const SESSION& S, SAVEITEM ITEM)
{
    switch (ITEM) {
    case SAVEITEM::DATA: return S.THEREISDATA;
    case SAVEITEM::TREND: return S.WEHAVEATRENDCYCLE;
    case SAVEITEM::RESIDUALS: return S.WEHAVETRENDRESIDUALS;
    case SAVEITEM::FOURIERRESIDUALS: return S.WEHAVEFOURIERRESIDUALS;
    case SAVEITEM::SEASONAL: return S.WEHAVESEASONALCOMPONENT;
    case SAVEITEM::ADJUSTED: return S.WEHAVEDEASONALISEDDATA;
    }
    return false;
}

void SAVETHEITEM(SESSION& S, Host& host, SAVEITEM ITEM, SAVEBY BY)
{
    if (!SAVEITEMAVAILABLE(S, ITEM)) return;
    // The seasonally adjusted series is kept in TRENDVECTOR.
    const RBOX* box = &S.DATABOX;
    const LONGVECTOR* series = &S.DATAVECTOR;
    switch (ITEM) {
    case SAVEITEM::DATA: break;
    case SAVEITEM::TREND:
    case SAVEITEM::ADJUSTED:
        box = BY == SAVEBY::LIST ? &S.TRENDBOX : &S.DATABOX;
        series = &S.TRENDVECTOR;
        break;
    case SAVEITEM::RESIDUALS:
        box = &S.RESIDUEBOX;
        series = &S.RESIDUEVEC;
        break;
    case SAVEITEM::FOURIERRESIDUALS:
        box = &S.FOURIERRESBOX;
        series = &S.PLOTVECTOR;
        break;
    case SAVEITEM::SEASONAL:
        box = &S.SEASONBOX;
        series = &S.SEASONVEC;
        break;
    }
    const auto file = host.saveFile();
    if (!file) return;
    std::string error;
    if (!SAVEDATAVECTOR(*box, *series, *file, error)) host.message(error);
}
