/*
 * Takes the user from choosing a data file to a stored and described series, and guards the later
 * steps that need one. READTHEDATA asks for a file, reads it into the session and then opens a
 * dialog, prefilled by READDIALOGFILLOF when the file was delimited. A stored read with a positive
 * count raises THEREISDATA, which CHECKDATAREAD tests on behalf of both extrapolation steps.
 * READYTOEXTRAPOLATE also needs a polynomial trend and no extrapolation in place.
 */
#include "steps/getdatasteps.h"

#include <string>

const char* const MSGNOPARAMSFORREAD = "There are no page parameters. These are required before the data can be read";
const char* const MSGFIRSTREAD = "First you must read the data";
const char* const MSGNOPOLYTREND =
    "Before extrapolating the data, the trend must be removed via a polynomial regression";
const char* const DATAFILEFILTER = "Data files|*.txt *.csv *.tsv *.dat|All files|*";

READDIALOGFILL READDIALOGFILLOF(const trendex::DelimitedSeries& series)
{
    static const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    READDIALOGFILL fill;
    switch (series.frequency) {
    case trendex::Frequency::annual: fill.frequency = ANNUAL; break;
    case trendex::Frequency::quarterly: fill.frequency = QUARTERLY; break;
    case trendex::Frequency::monthly: fill.frequency = MONTHLY; break;
    case trendex::Frequency::other: fill.frequency = OTHER; break;
    }
    // Frequency OTHER gets no year or part from the file, only the name.
    if (fill.frequency != OTHER) fill.year = std::to_string(series.startYear);
    if (fill.frequency == QUARTERLY && series.startPeriod >= 1 && series.startPeriod <= 4)
        fill.part = "Q" + std::to_string(series.startPeriod);
    // Periods count from 1 and the table from 0, so startPeriod 3 picks MONTHS[2], "March". A
    // period outside 1 to 12 sets no part, which also keeps the index inside the table.
    if (fill.frequency == MONTHLY && series.startPeriod >= 1 && series.startPeriod <= 12)
        fill.part = MONTHS[series.startPeriod - 1];
    fill.name = series.name;
    return fill;
}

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
        // The page was handed the whole session and may have changed these three, so they go back
        // once it returns, whatever its answer.
        S.DATABOX.DATAFREQUENCY = frequency;
        S.STARTDATE = date;
        S.DATANAME = name;
        step.outcome = READOUTCOME::NOTHINGSTORED;
        return step;
    }
    PAGEREQUEST dialog{PAGE::READTHEDATA};
    // Cleared first so that a layout other than DELIMITED does not keep the date form of an
    // earlier read.
    S.DATEFORM = 0;
    if (step.read.layout == LAYOUT::DELIMITED) {
        dialog.fill = READDIALOGFILLOF(step.read.table);
        S.DATEFORM = static_cast<std::int32_t>(step.read.table.form);
    }
    step.described = host.requestPage(S, dialog);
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

// The checks run in the order the user must work, so the message names the earliest missing step.
// A refusal leaves the session as it was; success clears TRENDEDDATA.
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
    // The subtraction must precede the reset of EXTRA: with NOPUNCT 130 and EXTRA 10 the count
    // returns to 120, and a repeated call then takes away 0.
    if (CHECKDATAREAD(S, host)) S.RESIDUEBOX.NOPUNCT = S.RESIDUEBOX.NOPUNCT - S.RESIDUEBOX.EXTRA;
    S.RESIDUEBOX.EXTRA = 0;
    S.DATAEXTRAPOLATED = false;
}
