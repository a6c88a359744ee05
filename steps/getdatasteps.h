// The steps of the get-the-data menu: reading a series through the
// read-the-data dialog, the conditions of its rows with their messages, and
// discarding the extrapolations. The command-line tool reads its FILE through
// READTHEDATA too.
#pragma once

#include <cstdint>

#include "core/globals.h"
#include "core/host.h"
#include "io/reader.h"
#include "steps/stepcommon.h"

extern const char* const MSGNOPARAMSFORREAD;  // row 0 before the page parameters are set
extern const char* const MSGFIRSTREAD;        // "First you must read the data"
extern const char* const MSGNOPOLYTREND;      // row 8 before a polynomial trend
// Row 8 a second time: MSGALREADYEXTRAPOLATED of steps/stepcommon.h.
// The filter of the file-open dialog, "Data files|*.txt *.csv *.tsv *.dat|All
// files|*": the dialog shows "Data files (*.txt *.csv *.tsv *.dat)" and
// "All files (*)".
extern const char* const DATAFILEFILTER;

enum class READOUTCOME {
    NOPAGEPARAMETERS,  // refused before anything was asked: the menu closes
    CANCELLED,         // no file chosen
    REFUSED,           // the reader refused the file (its message said why)
    NOTHINGSTORED,     // the read delivered no observation; the series held before is kept
    STORED,            // a series was read
};

struct READSTEP {
    READOUTCOME outcome = READOUTCOME::CANCELLED;
    READRESULT read;
    // Whether the read-the-data dialog was left with its choices accepted.
    bool described = false;
};

// Row 0, "1. Read the Data": refused with MSGNOPARAMSFORREAD while the page
// parameters are not set; otherwise the file-open dialog (DATAFILEFILTER),
// READDATASAFELY into DATAVECTOR and DATABOX, and the read-the-data dialog
// (requested of the host) after every read that returns; after a delimited
// file it opens filled in with the frequency, start date and name the file's
// dates and header give (READDIALOGFILL, still editable), and DATEFORM
// records the form of the file's dates (0 after a plain file). A read that stored
// nothing shows the count 0 and keeps the frequency, start date and name of
// the series held before, whatever is chosen in the dialog. THEREISDATA :=
// true when the dialog closes over a series.
READSTEP READTHEDATA(SESSION& S, Host& host);

// What the read-the-data dialog shows filled in for a series read from a
// delimited file: its frequency, start year and quarter ("Q1" to "Q4") or
// month ("January" to "December"), and its column's name.
READDIALOGFILL READDIALOGFILLOF(const trendex::DelimitedSeries& series);

// Every row but the first needs a series: false after MSGFIRSTREAD without one.
bool CHECKDATAREAD(const SESSION& S, Host& host);

// Row 8, "5. Extrapolate and/or Taper the Data": refused without a series,
// without a polynomial trend, or when the data have been extrapolated already;
// otherwise TRENDEDDATA := false (the trend has been removed) and true: the
// trend-removal and synthetic-segment dialog may open.
bool READYTOEXTRAPOLATE(SESSION& S, Host& host);

// Row 10, "6. Discard the Extrapolations": RESIDUEBOX loses its EXTRA points
// (MSGFIRSTREAD instead when there is no series); EXTRA := 0 and
// DATAEXTRAPOLATED := false in both cases.
void DISCARDTHEEXTRAPOLATIONS(SESSION& S, Host& host);
