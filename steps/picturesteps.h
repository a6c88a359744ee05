// The pictures of the plots: the names they are given after what they show,
// and the PostScript picture that every plot window shown writes while
// "Generate the PostScript code" is ticked on the page-parameters page.
#pragma once

#include <string>

#include "core/globals.h"
#include "core/host.h"

// The title of the folder chooser.
extern const char* const PSFOLDERTITLE;  // "Choose the folder for the PostScript pictures"

// What a graph type shows, as a word for file names: "periodogram", "data",
// "gain", "trend-over-data", "pole-zero", "impulse", "cycle-over-residuals",
// "extension"; "picture" for the types that draw nothing.
std::string PICTUREKIND(int GRAPHTYPE);

// The name (without extension) of picture NUMBER of a run: the number in at
// least three digits, the kind, and a hint from the caption in lower-case
// letters and digits joined by '-' (at most 40 characters, cut between words):
// 7, DATAGRAPH, "The plot of 100 points of Nile flow" give
// "007-data-the-plot-of-100-points-of-nile-flow".
std::string PICTURENAME(std::int32_t NUMBER, int GRAPHTYPE, const std::string& LEGEND);

// The TeX file that places the picture EPSNAME at its printed size, POSTBOX
// (X2 x Y2 big points), in plain TeX (through epsf.tex) or in LaTeX (with the
// graphicx package): "\input" it where the picture goes.
std::string TEXPLACEMENT(const std::string& EPSNAME, const IBOX& POSTBOX, double BOXWIDTH, double BOXHEIGHT);

// Run by the plot window as it is shown. While PSPICT is set, writes the
// picture of the current GRAPHTYPE at its printed size (savePrintedEps) to
// PSFOLDER as PICTURENAME(PSNUMBER + 1, ...).eps, and with TEXFORMAT the
// TEXPLACEMENT of it beside it as the same name with .tex; PSNUMBER counts
// the pictures written. Nothing is written for a graph type that draws
// nothing or when the frame has no printed size.
// The folder is asked for once in a run: the first time a picture is to be
// written (PSFOLDER empty). Cancelling the question writes nothing for this
// plot, and the question comes again with the next. Once a folder is chosen
// the numbers go on after the highest number of a picture already in it (so
// the pictures of an earlier run are kept), and an information message names
// the folder and the first picture. A file that cannot be written is reported
// in a message with the system's reason, and the plot is shown all the same.
void WRITEPOSTSCRIPTPICTURE(SESSION& S, Host& host);
