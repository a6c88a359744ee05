// The steps of the save-and-exit page: which series may be saved, and saving
// one to a file chosen in the file-save dialog.
#pragma once

#include "core/globals.h"
#include "core/host.h"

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
// nothing when the dialog is cancelled or the item is not available. A failure
// shows the system's reason and changes nothing.
void SAVETHEITEM(SESSION& S, Host& host, SAVEITEM ITEM, SAVEBY BY);
