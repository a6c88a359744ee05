// The steps of the save-and-exit page: which series may be saved, and saving
// one to a file chosen in the file-save dialog.
#pragma once

#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "engine/delimited.h"

// The items of the page, in the order of its list.
enum class SAVEITEM { DATA, TREND, RESIDUALS, FOURIERRESIDUALS, SEASONAL, ADJUSTED };
constexpr int SAVEITEMCOUNT = 6;

// How an item was chosen: by its row of the list or by its letter. A letter
// writes the trend and the seasonally adjusted series with the length of the
// working series, where the list uses the trend's own record.
enum class SAVEBY { LIST, LETTER };

// Whether the item's series is available (THEREISDATA, WEHAVEATRENDCYCLE, ...).
bool SAVEITEMAVAILABLE(const SESSION& S, SAVEITEM ITEM);

// The file-save dialog, then SAVEDATAVECTOR with the item's record and series;
// nothing when the dialog is cancelled or the item is not available. A name
// ending in .csv or .tsv (in any case) is written as a CSV or TSV table instead: a header
// row, then one row per value with its date (sessionDateAxis) and the value
// with 17 significant digits and a full stop. A failure shows the system's
// reason (or why the table cannot be written) and changes nothing.
void SAVETHEITEM(SESSION& S, Host& host, SAVEITEM ITEM, SAVEBY BY);

// Whether path names a delimited file to write: it ends in .csv or .tsv, in
// any case.
bool writesDelimited(const std::string& path);

// The dates of the working series as the session describes them: annual,
// quarterly or monthly data with a start year give dates from the start date
// (STARTDATE), written in the form of the dates of the file the series was
// read from (DATEFORM) when that form can show the frequency, else as 1947,
// 1947Q1 or 1947-01; other data and data without a start year get an index
// column.
trendex::DateAxis sessionDateAxis(const SESSION& S);
