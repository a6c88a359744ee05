// The frame of a plot and its scales: the rectangle, the tick marks with
// their numbers, the zero lines, the 0-to-pi axis of the spectral plots, and
// a circle. The frame routines also settle the vertical bounds of the plotted
// record (YUB, YLB) and the pixel origin (X0, Y0) that the curve routines map
// the data with, so a frame routine always runs before the curves of a plot.
#pragma once

#include <string>

#include "core/globals.h"
#include "plot/canvas.h"

// No walk of marks along an axis draws more than this many marks, whatever
// the numbers it is given (a range that is not finite, a spacing of 0).
constexpr int MAXAXISMARKS = 200;

// The ellipse inscribed in the square of side 2 RADIUS centred on (XC, YC).
void CIRCLE(Canvas& canvas, int XC, int YC, int RADIUS);

// Tick marks with their numbers from FIRSTMARK towards FARBOUND in steps of
// TALY, STEP pixels apart, along the left edge (AXIS "yScale") or the bottom
// edge ("xScale") starting at (XSTART, YSTART).
void MARKSANDNUMBERS(Canvas& canvas, int XSTART, int YSTART, double TALY, double FIRSTMARK, double FARBOUND,
                     double STEP, const std::string& AXIS);

// Frame and scales of a series plot; sets YUB, YLB, XRANGE, YRANGE of
// REALBOX and X0, Y0 of SCREENBOX.
void SCREENFRAME(Canvas& canvas, RBOX& REALBOX, IBOX& SCREENBOX);

// Frame and vertical scale (0 to 1.2 times the largest ordinate) of a
// spectrum plot; sets YUB, YLB, XLB, XRB of REALBOX and X0, Y0.
void SCREENFRAMELITE(Canvas& canvas, RBOX& REALBOX, IBOX& SCREENBOX);

// The vertical marks of SCREENFRAMELITE, each number hanging below its tick.
void VERTAXIS(Canvas& canvas, std::int16_t XSTART, std::int16_t YSTART, double TALY, double FIRSTMARK, double FARBOUND,
              double VSTEP);

// Labels the bottom edge 0, π/4, π/2, 3π/4 and π.
void ZEROPIAXIS(Canvas& canvas, const IBOX& SCREENBOX);

// The labels of ZEROPIAXIS (UTF-8, with the Greek letter pi).
extern const char* const PILABELS[5];
