// The steps of the main menu: the conditions its list rows check before a
// page opens, with their messages, and what row 3 prepares for the
// plot-the-series menu.
#pragma once

#include "core/globals.h"
#include "core/host.h"
#include "steps/stepcommon.h"

// The rows refuse with MSGNOPAGEPARAMETERS and MSGNODATAREAD of
// steps/stepcommon.h.

// What a page needs before it opens from the list.
struct PAGENEEDS {
    bool pageParameters = false;
    bool data = false;
};

// Checks the needs in order (page parameters, then a series read); the first
// that fails is reported and false returned.
bool CHECKPAGENEEDS(const SESSION& S, Host& host, const PAGENEEDS& needs);

// The plot-the-series menu starts from the working series: GRAPHTYPE :=
// DATAGRAPH, PLOTVECTOR := DATAVECTOR, PLOTBOX := DATABOX.
void STARTSERIESPLOTS(SESSION& S);
