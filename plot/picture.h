// A picture that is none of the session's graph types, such as the cycles or
// the gains of the comparison of filters: its caption, a word for the names
// of its files, and how it paints itself in a frame laid out as the plot
// window lays out its own. The plot window shows it and saves it as it shows
// and saves the pictures of the graph types.
#pragma once

#include <functional>
#include <string>

#include "core/globals.h"
#include "plot/canvas.h"

struct PICTURE {
    std::string caption;  // what LEGEND is to a graph type
    std::string kind;     // for file names: "comparison-cycles"
    // Paints the picture in the frame SCREENBOX, caption included.
    std::function<void(Canvas& canvas, IBOX& SCREENBOX)> paint;
};

// The frame of a drawing area of width x height pixels as ACTIVATEPLOT
// places it (centred, BOXWIDTH x BOXHEIGHT centimetres), leaving the session
// as it is.
IBOX pictureFrame(const SESSION& S, int width, int height);
