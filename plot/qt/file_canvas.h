// Saving the picture of the plot window to a file: the same frame placement
// and the same painting as the window of the given screen size, on a white
// image (PNG), an SVG drawing, a PDF page or an Encapsulated PostScript page
// (drawn by the Cairo canvas, plot/cairo/eps_picture.h), chosen by the file's
// extension. The window's CLOSE button is not part of the picture and is not
// drawn.
#pragma once

#include <functional>
#include <string>

#include "core/globals.h"
#include "plot/canvas.h"

enum class PICTUREFORMAT { NONE, PNG, SVG, PDF, EPS };

// The extensions accepted, for messages: ".png, .svg, .pdf or .eps".
extern const char* const PICTUREEXTENSIONS;

// The format for a file name's extension (.png, .svg, .pdf, .eps, any case).
PICTUREFORMAT pictureFormatFor(const std::string& path);

// Places the frame as the window would on a screen of width x height pixels
// (ACTIVATEPLOT), paints the current GRAPHTYPE (PAINTGRAPH) and writes the
// file. An existing file is replaced only once the new one is complete.
// False with a reason in error when the format is unknown, the size is not
// positive or the file cannot be written.
bool savePlotPicture(SESSION& S, const std::string& path, int width, int height, std::string& error);

// Any picture: paint draws it on a canvas of width x height pixels (white
// already), which is saved in the format given (whatever path's extension:
// the command line writes to a staged name first) as savePlotPicture saves
// the plot window's; title is the document title of the SVG, PDF and EPS
// files.
bool saveCanvasPicture(const std::string& path, PICTUREFORMAT format, int width, int height, const std::string& title,
                       const std::function<void(Canvas&)>& paint, std::string& error);
