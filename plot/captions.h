// The captions written under the plots: one builder per kind of plot, each
// returning the text, and SCREENCAPTION, which writes a caption centred under
// the frame on one line or two.
#pragma once

#include <string>

#include "core/globals.h"
#include "plot/canvas.h"

// A caption longer than this is broken into two lines.
constexpr int CAPTIONLINEWIDTH = 65;
// How far below the bottom edge of the frame the two lines are written.
constexpr int FIRSTLINEDROP = 60;
constexpr int SECONDLINEDROP = 80;

// The three number forms of the captions, always with the full stop whatever
// the locale.
std::string CAPTIONINTEGER(std::int32_t VALUE);  // decimal form of an integer
std::string CAPTIONROUNDED(double VALUE);        // nearest integer, halves to even
std::string CAPTIONREAL(double VALUE);           // up to 15 significant digits, no trailing zeros

// Splits a caption into the lines SCREENCAPTION writes: one line up to 65
// characters; otherwise two, broken after the blank nearest the middle (the
// earlier of two equally near). A long caption without a blank is cut after
// its middle character. Characters are counted as CHARACTERSTARTS counts them
// (a letter written in several bytes of UTF-8 is one).
void SPLITCAPTION(const std::string& LEGEND, std::string& FIRSTSTRING, std::string& SECONDSTRING);

// Writes LEGEND centred on the middle column of the canvas, 60 pixels below
// the bottom edge of the frame (the second line 80 pixels below).
void SCREENCAPTION(Canvas& canvas, const IBOX& SCREENBOX, const std::string& LEGEND);

std::string DATALEGEND(const RBOX& DATABOX, const std::string& DATANAME);
std::string DESEASONALISEDOVERLAY(const RBOX& DATABOX, const std::string& DATANAME);
std::string POLYNOMIALWEIGHTS();
std::string POLYNOMIALTREND(const POLYPARAMETERS& POLYPARAS, const RBOX& DATABOX, const std::string& DATANAME);
std::string POLYNOMIALRESIDUALS(const POLYPARAMETERS& POLYPARAS, const RBOX& DATABOX, const std::string& DATANAME);
std::string HPTREND(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string HPRESIDUALS(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string TRIGONOMETRICALTREND(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, const std::string& DATANAME);
std::string TRENDRESIDUALS(const RBOX& DATABOX, const std::string& DATANAME);
std::string TURNPOINTS();
std::string HENDERSONTREND(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string BINOMIALTREND(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string HENDERSONGAIN(const FILTERRECORD& FILTERSPEC);
std::string GAINOFBINOMIAL(const FILTERRECORD& FILTERSPEC);
std::string BAXTERKINGCYCLE(const RBOX& DATABOX, const std::string& DATANAME);
std::string BAXTERKINGGAIN(const FILTERRECORD& FILTERSPEC);
std::string BINOMIALIMPULSE(const FILTERRECORD& FILTERSPEC);
std::string HENDERSONIMPULSE(const FILTERRECORD& FILTERSPEC);
std::string CHRISTFITZIMPULSE(const FILTERRECORD& FILTERSPEC);
std::string CHRISTFITZCYCLE(const RBOX& DATABOX, const std::string& DATANAME);
std::string BUTTERWORTHTREND(const RBOX& DATABOX, const std::string& DATANAME, const FILTERRECORD& FILTERSPEC);
std::string BUTTERWORTHRESIDUALS(const RBOX& DATABOX, const std::string& DATANAME, const FILTERRECORD& FILTERSPEC);
std::string BUTTERWORTHGAIN(const FILTERRECORD& FILTERSPEC);
std::string BUTTERPULSELEGEND(const FILTERRECORD& FILTERSPEC);
std::string BUTTERPOLES(const FILTERRECORD& FILTERSPEC);
std::string HODPOLEZERO(const FILTERRECORD& FILTERSPEC);
std::string HPIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC);
std::string SEASONALFILTERGAIN(const FILTERRECORD& FILTERSPEC);
std::string SEASONALFILTERPULSE(const FILTERRECORD& FILTERSPEC);
std::string BANDPASSCYCLE(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string FOURIERLOWPASS(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string BUTTERCYCLE(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string HPCYCLE(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
std::string TRENDANDCYCLE(const RBOX& DATABOX, const std::string& DATANAME);
std::string SEASONALCOMPONENT(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME);
// Reads the data frequency of the session's DATABOX.
std::string RESIDUALPERIODOGRAM(const SESSION& S, const FILTERRECORD& FILTERSPEC);
