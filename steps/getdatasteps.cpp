#include "steps/getdatasteps.h"

#include <string>

const char* const MSGNOPARAMSFORREAD = "There are no page parameters. These are required before the data can be read";
const char* const MSGFIRSTREAD = "First you must read the data";
const char* const MSGNOPOLYTREND =
    "Before extrapolating the data, the trend must be removed via a polynomial regression";
const char* const DATAFILEFILTER = "Text files only|*.txt";

READSTEP READTHEDATA(SESSION& S, Host& host)
{
    READSTEP step;
    if (S.NOPAGEPARAMETERS) {
        host.message(MSGNOPARAMSFORREAD);
        step.outcome = READOUTCOME::NOPAGEPARAMETERS;
        return step;
    }
    const auto file = host.openFile(DATAFILEFILTER);
    if (!file) {
        step.outcome = READOUTCOME::CANCELLED;
        return step;
    }
    step.read = READDATASAFELY(S, host, *file, S.DATABOX, S.DATAVECTOR, MAXARRAY);
    // A refused read has told the user why and changed nothing.
    if (!step.read.ok) {
        step.outcome = READOUTCOME::REFUSED;
        return step;
    }
    if (step.read.points == 0) {
        // Nothing was stored and the series read before (if any) is kept: the
        // dialog shows the count of 0, and the kept series keeps its
        // frequency, start date and name whatever is chosen in it.
        const std::int32_t frequency = S.DATABOX.DATAFREQUENCY;
        const DATERECORD date = S.STARTDATE;
        const std::string name = S.DATANAME;
        PAGEREQUEST dialog{PAGE::READTHEDATA};
        dialog.shownCount = 0;
        step.described = host.requestPage(S, dialog);
        S.DATABOX.DATAFREQUENCY = frequency;
        S.STARTDATE = date;
        S.DATANAME = name;
        step.outcome = READOUTCOME::NOTHINGSTORED;
        return step;
    }
    step.described = host.requestPage(S, PAGEREQUEST{PAGE::READTHEDATA});
    if (S.DATABOX.NOPUNCT > 0) S.THEREISDATA = true;
    step.outcome = READOUTCOME::STORED;
    return step;
}

bool CHECKDATAREAD(const SESSION& S, Host& host)
{
    if (S.THEREISDATA) return true;
    host.message(MSGFIRSTREAD);
    return false;
}

bool READYTOEXTRAPOLATE(SESSION& S, Host& host)
{
    if (!CHECKDATAREAD(S, host)) return false;
    if (!S.WEHAVEAPOLYTREND) {
        host.message(MSGNOPOLYTREND);
        return false;
    }
    if (S.DATAEXTRAPOLATED) {
        host.message(MSGALREADYEXTRAPOLATED);
        return false;
    }
    // The series is taken as detrended from here on: the polynomial trend
    // has been removed.
    S.TRENDEDDATA = false;
    return true;
}

void DISCARDTHEEXTRAPOLATIONS(SESSION& S, Host& host)
{
    if (CHECKDATAREAD(S, host)) S.RESIDUEBOX.NOPUNCT = S.RESIDUEBOX.NOPUNCT - S.RESIDUEBOX.EXTRA;
    S.RESIDUEBOX.EXTRA = 0;
    S.DATAEXTRAPOLATED = false;
}
