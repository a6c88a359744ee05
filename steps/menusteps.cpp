/*
 * Guards the opening of pages, stopping at the first unmet need so that only one message appears,
 * and resets the plot fields to the working series.
 */
#include "steps/menusteps.h"

bool CHECKPAGENEEDS(const SESSION& S, Host& host, const PAGENEEDS& needs)
{
    if (needs.pageParameters && S.NOPAGEPARAMETERS) {
        host.message(MSGNOPAGEPARAMETERS);
        return false;
    }
    if (needs.data && !S.THEREISDATA) {
        host.message(MSGNODATAREAD);
        return false;
    }
    return true;
}

void STARTSERIESPLOTS(SESSION& S)
{
    S.GRAPHTYPE = DATAGRAPH;
    S.PLOTVECTOR = S.DATAVECTOR;
    S.PLOTBOX = S.DATABOX;
}
