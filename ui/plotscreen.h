// The full-screen plot window.
#pragma once

#include "core/globals.h"

// Shows the plot window modally, full screen, drawing the current GRAPHTYPE
// with LEGEND from the session, and returns when the user closes it.
void showPlotWindow(SESSION& session);
