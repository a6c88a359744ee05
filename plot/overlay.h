// Several curves in one frame, each in a colour of its own and named in a
// legend: the cycles of several filters over the points of one series, or
// their gains over the frequencies 0 to pi. Drawn with the frame and curve
// routines of every other picture; a value that is not finite is left out of
// its curve (the line breaks there, and nothing is drawn before a cycle
// starts).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/globals.h"
#include "plot/canvas.h"

// The colours of the curves, in order: black, red, blue, green (a darker
// one, readable on white).
inline constexpr CANVASCOLOUR overlayColours[] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 128, 0}};
constexpr int overlayColourCount = 4;

struct OverlayCurve {
    std::string label;               // its line of the legend
    std::span<const double> values;  // any number of them, spread across the frame
};

enum class OverlayAxis {
    points,    // the points of a series, 0 .. n - 1, across the frame
    zeroToPi,  // frequencies 0 .. pi, labelled 0, pi/4, ... pi below the frame
};

// Paints the frame (its vertical scale from the finite values of every
// curve), the curves in overlayColours (curve i in colour i modulo the
// count), the legend (a short line of the colour and the label, one row per
// curve, inside the top-left corner of the frame) and the caption under the
// frame. A frame of no width or height gets the caption only.
void paintOverlay(Canvas& canvas, IBOX& SCREENBOX, std::span<const OverlayCurve> curves, OverlayAxis axis,
                  const std::string& caption);
