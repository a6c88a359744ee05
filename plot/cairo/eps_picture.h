// Encapsulated PostScript pictures of the plot window, drawn through Cairo's
// PostScript surface on an EpsCanvas by the same painting as the window:
// - at the screen size: what the window of width x height pixels shows, as
//   the PNG, SVG and PDF pictures have it (a pixel is 0.75 point, 96 to the
//   inch), on white, without the CLOSE button;
// - at the printed size: the picture in a box the size of the page
//   parameters' frame in print, POSTBOX (%%BoundingBox 0 0 POSTBOX.X2
//   POSTBOX.Y2). The frame lies inside the box, inset by margins that hold its
//   numbers and the caption; lines are half a point wide (the red curve one
//   point), the axis numbers 7 points and the caption 8 points high, the
//   caption smaller when it would be wider than the box. A pole-zero diagram
//   is made smaller when the box is too small for it.
// A file is replaced only once the new one has been written completely.
#pragma once

#include <functional>
#include <string>

#include "core/globals.h"
#include "plot/canvas.h"

// The resolution of the pictures of the screen.
constexpr int PICTUREPIXELSPERINCH = 96;

// Whether the graph type draws a picture (every code but RESIDUALSPDGRAM and
// the unknown ones).
bool HASPICTURE(int GRAPHTYPE);

// Places the frame as the window of width x height pixels does (ACTIVATEPLOT),
// paints the current GRAPHTYPE (PAINTGRAPH) and writes the EPS file. False
// with a reason in error when the size is not positive or the file cannot be
// drawn or written (the system's reason).
bool savePlotEps(SESSION& S, const std::string& path, int width, int height, std::string& error);

// Any picture at the screen size: paint draws it on a canvas of width x
// height pixels, on white.
bool saveCanvasEps(const std::string& path, int width, int height, const std::string& title,
                   const std::function<void(Canvas&)>& paint, std::string& error);

// The picture of the current GRAPHTYPE at the printed size, painted on a copy
// of the session (the session is not changed). False with a reason in error
// when the graph type draws nothing, POSTBOX has no size, or the file cannot
// be drawn or written.
bool savePrintedEps(const SESSION& S, const std::string& path, std::string& error);
