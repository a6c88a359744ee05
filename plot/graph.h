// The picture of the plot window: what is drawn for each GRAPHTYPE from the
// session state, and the placing of the frame when the window is activated.
#pragma once

#include "core/globals.h"
#include "plot/canvas.h"

// The fonts of the picture. The axis numbers and the 0-to-pi labels are in
// the face "Symbol" (the canvas supplies a face with the Greek letter pi);
// the caption is in "Courier New".
inline constexpr const char* AXISFONT = "Symbol";
constexpr int AXISFONTSIZE = 10;
inline constexpr const char* CAPTIONFONT = "Courier New";
constexpr int CAPTIONFONTSIZE = 12;

// What the plot window does when it becomes active: centres the frame of
// BOXWIDTH x BOXHEIGHT centimetres in a drawing area of width x height pixels
// and switches the frame and both scales on.
void ACTIVATEPLOT(SESSION& S, int width, int height);

// Paints the picture of the current GRAPHTYPE and writes LEGEND under it.
// Leaves the widened bounds in the record plotted, X0 and Y0 in SCREENBOX,
// and clears WEHAVEFOURIERRESIDUALS after a data, gain or impulse graph.
// Repainting from the same session state draws the same picture.
// A frame of no width or height (page parameters not set) gets no frame and
// no curves, only the caption; the pole-zero diagram, which needs no frame, is
// drawn all the same.
void PAINTGRAPH(SESSION& S, Canvas& canvas);
