// The captions written under the plots: one builder per kind of plot, each
// returning the text, and SCREENCAPTION, which writes a caption centred under
// the frame on one line or two.
#pragma once

#include <string>

#include "core/globals.h"
#include "plot/canvas.h"

// A caption longer than this is broken into two lines.
constexpr int CAPTIONLINEWIDTH = 65;

// The three number forms of the captions.
std::string CAPTIONINTEGER(std::int32_t VALUE);  // decimal form of an integer
std::string CAPTIONROUNDED(double VALUE);        // nearest integer, halves to even
std::string CAPTIONREAL(double VALUE);           // up to 15 significant digits, no trailing zeros

// Splits a caption into the lines SCREENCAPTION writes: one line up to 65
// characters; otherwise two, broken after the blank nearest the middle (the
// earlier of two equally near). A long caption without a blank is cut after
// its middle character.
void SPLITCAPTION(const std::string& LEGEND, std::string& FIRSTSTRING, std::string& SECONDSTRING);

// Writes LEGEND centred on the middle column of the canvas, 60 pixels below
// the bottom edge of the frame (the second line 80 pixels below).
void SCREENCAPTION(Canvas& canvas, IBOX& SCREENBOX, std::string& LEGEND);

std::string DATALEGEND(RBOX& DATABOX, std::string& DATANAME);
std::string DESEASONALISEDOVERLAY(RBOX& DATABOX, std::string& DATANAME);
std::string POLYNOMIALWEIGHTS();
std::string POLYNOMIALTREND(POLYPARAMETERS& POLYPARAS, RBOX& DATABOX, std::string& DATANAME);
std::string POLYNOMIALRESIDUALS(POLYPARAMETERS& POLYPARAS, RBOX& DATABOX, std::string& DATANAME);
std::string HPTREND(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string HPRESIDUALS(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string TRIGONOMETRICALTREND(FILTERRECORD& FILTERSPEC, RBOX& DATABOX, std::string& DATANAME);
std::string TRENDRESIDUALS(RBOX& DATABOX, std::string& DATANAME);
std::string TURNPOINTS();
std::string HENDERSONTREND(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string BINOMIALTREND(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string HENDERSONGAIN(FILTERRECORD& FILTERSPEC);
std::string GAINOFBINOMIAL(FILTERRECORD& FILTERSPEC);
std::string BAXTERKINGCYCLE(RBOX& DATABOX, std::string& DATANAME);
std::string BAXTERKINGGAIN(FILTERRECORD& FILTERSPEC);
std::string BINOMIALIMPULSE(FILTERRECORD& FILTERSPEC);
std::string HENDERSONIMPULSE(FILTERRECORD& FILTERSPEC);
std::string CHRISTFITZIMPULSE(FILTERRECORD& FILTERSPEC);
std::string CHRISTFITZCYCLE(RBOX& DATABOX, std::string& DATANAME);
std::string BUTTERWORTHTREND(RBOX& DATABOX, std::string& DATANAME, FILTERRECORD& FILTERSPEC);
std::string BUTTERWORTHRESIDUALS(RBOX& DATABOX, std::string& DATANAME, FILTERRECORD& FILTERSPEC);
std::string BUTTERWORTHGAIN(FILTERRECORD& FILTERSPEC);
std::string BUTTERPULSELEGEND(FILTERRECORD& FILTERSPEC);
std::string BUTTERPOLES(FILTERRECORD& FILTERSPEC);
std::string HODPOLEZERO(FILTERRECORD& FILTERSPEC);
std::string HPIMPULSERESPONSE(FILTERRECORD& FILTERSPEC);
std::string SEASONALFILTERGAIN(FILTERRECORD& FILTERSPEC);
std::string SEASONALFILTERPULSE(FILTERRECORD& FILTERSPEC);
std::string BANDPASSCYCLE(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string FOURIERLOWPASS(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string BUTTERCYCLE(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string HPCYCLE(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
std::string TRENDANDCYCLE(RBOX& DATABOX, std::string& DATANAME);
std::string SEASONALCOMPONENT(RBOX& DATABOX, FILTERRECORD& FILTERSPEC, std::string& DATANAME);
// Reads the data frequency of the session's DATABOX.
std::string RESIDUALPERIODOGRAM(SESSION& S, FILTERRECORD& FILTERSPEC);
