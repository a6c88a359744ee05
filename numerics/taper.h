// Synthetic segments that join the end of a detrended series smoothly to its
// beginning, so that a frequency-domain filter, which treats the series as
// one period of a circular sequence, meets no jump at the seam.
//
// Two forms:
// - tapered extrapolations: mirror images of the data about the first and the
//   last observation, faded to zero by a cosine taper. They are shown in a
//   display copy with one extension at each end; the residual series gets the
//   same extensions in circular form, all after its last observation;
// - a circular morph: a segment after the last observation that turns the
//   pattern of the last season (or stretch) of the data gradually into that of
//   the first. The display copy is rotated so that the segment lies in the
//   middle.
//
// The segments are the engine's (engine/extension.h); the routines here
// hold them in the session's records. Only the array work is done here. Showing the display copy is the caller's
// business, so each form is split around it:
//   taper: MAKETAPEREDCOPY (display copy and its markers), then the plot, then
//          ADDEXTENSIONS (the residual series), then the extrapolated mark;
//   morph: MAKEMORPHINGSEGMENT (residual series, rotated display copy and its
//          markers), then the plot, then the extrapolated mark.
// The markers are the indices of the two vertical lines of the extensions
// graph (TVERT, TVERT2) and whether the second is drawn (ROTATED).
//
// TAPERPLAN and MORPHPLAN tell beforehand whether a requested length can be
// built; the routines build nothing and return false when it cannot.
#pragma once

#include <cstdint>

#include "core/globals.h"

// Outcome of checking a requested segment length.
enum class SEGMENTCHECK {
    FITS,
    EMPTY,              // the length rounds to fewer than 1 observation
    SHORTERTHANSEASON,  // a morph shorter than one season
    LONGERTHANDATA,     // the mirror (taper) or the season (morph) needs more observations than the data hold
    BEYONDCAPACITY,     // the extended series would not fit the MAXARRAY + 1 slots of a series
};

// The lengths of a segment requested with a length of POINTS observations on
// a series of TCAP observations.
struct SEGMENTPLAN {
    SEGMENTCHECK VERDICT = SEGMENTCHECK::EMPTY;
    std::int32_t TADD = 0;            // taper: length of each extension; morph: length of the segment
    std::int32_t SEASON = 0;          // morph: the season length S it repeats; 0 for the taper
    std::int32_t DISPLAYPOINTS = 0;   // points of the display copy
    std::int32_t RESIDUALPOINTS = 0;  // points of the extended residual series
};

// Tapered extrapolations of POINTS observations (rounded, halves to even) at
// each end: the display copy has TCAP + 2 TADD points and the residual series
// TCAP + 2 TADD - 1. Builds when TADD is at least 1, at most TCAP - 1 (the
// mirror image about an end observation needs TADD further observations) and
// the display copy fits a series.
SEGMENTPLAN TAPERPLAN(double POINTS, std::int32_t TCAP);

// A circular morph of about POINTS observations on data of frequency
// DATAFREQUENCY: with TADD' = POINTS rounded, the season S is 12 for MONTHLY,
// 4 for QUARTERLY and TADD' div 6 otherwise; R := TADD' div S, raised by 1 when
// odd; TADD := R S, a whole, even number of seasons. Both the display copy and
// the residual series have TCAP + TADD points. Builds when TADD' is at least 1,
// S and R are at least 1 (so at least one season: 6 observations for annual
// and other data), S is at most TCAP and the result fits a series.
SEGMENTPLAN MORPHPLAN(double POINTS, std::int32_t DATAFREQUENCY, std::int32_t TCAP);

// The display copy of the tapered extrapolations: CYCLEVEC and CYCLEBOX get
// the residual series moved right by TADD places, with a mirror image about
// the first observation on the left, its weights 0.5 (1 - cos(k pi / (TADD + 1)))
// rising from k = 1 at the outer end to k = TADD next to the data, and a mirror
// image about the last observation on the right, its weights
// 0.5 (1 + cos(k pi / (TADD + 1))) falling from k = 1 next to the data.
// CYCLEBOX.NOPUNCT := TCAP + 2 TADD, EXTRA := TADD, statistics remade.
// TVERT := TADD (the first observation), TVERT2 := TCAP + TADD (just after the
// last), ROTATED := true. TCAP is RESIDUEBOX.NOPUNCT. Returns false, changing
// nothing, when TAPERPLAN does not fit.
bool MAKETAPEREDCOPY(double POINTS, const RBOX& RESIDUEBOX, RBOX& CYCLEBOX, const LONGVECTOR& RESIDUEVEC,
                     LONGVECTOR& CYCLEVEC, std::int32_t& TADD, std::int32_t& TVERT, std::int32_t& TVERT2,
                     bool& ROTATED);

// Appends the circular form of the tapered extensions of TADD points to the
// residual series of TCAP = RESIDUEBOX.NOPUNCT observations: for
// k = 1 .. 2 TADD - 1, with the weight w = 0.5 (1 + cos(k pi / TADD)),
// y[TCAP - 1 + k] := w y[TCAP - 1 - k] for k < TADD (the end mirrored, fading
// out), 0 for k = TADD, and w y[2 TADD - k] for k > TADD (the start mirrored,
// fading in, so that one place further the first observation would follow).
// NOPUNCT := TCAP + 2 TADD - 1, EXTRA := 2 TADD - 1; the statistics are not
// remade. Returns false, changing nothing, unless 1 <= TADD <= TCAP and the
// result fits a series.
bool ADDEXTENSIONS(std::int32_t TADD, RBOX& RESIDUEBOX, LONGVECTOR& RESIDUEVEC);

// The circular morph (lengths from MORPHPLAN, TCAP = RESIDUEBOX.NOPUNCT): for
// T = 0 .. TADD - 1 with k = T mod S and LAMBDA = 0.5 (1 + cos(T pi / TADD)),
// y[TCAP + T] := (1 - LAMBDA) y[k] + LAMBDA y[TCAP - S + k]: a repetition of
// the last S observations turning into one of the first S. RESIDUEBOX.NOPUNCT
// := TCAP + TADD, EXTRA := TADD, statistics remade. The display copy
// CYCLEVEC/CYCLEBOX is the extended series rotated right by TCAP div 2 + TADD
// places, so that the later half of the data comes first, then the segment,
// then the earlier half; TVERT := TCAP div 2 and TVERT2 := TVERT + TADD bound
// the segment there, ROTATED := true. Returns false, changing nothing, when
// MORPHPLAN does not fit.
bool MAKEMORPHINGSEGMENT(double POINTS, std::int32_t DATAFREQUENCY, RBOX& RESIDUEBOX, RBOX& CYCLEBOX,
                         LONGVECTOR& RESIDUEVEC, LONGVECTOR& CYCLEVEC, std::int32_t& TADD, std::int32_t& TVERT,
                         std::int32_t& TVERT2, bool& ROTATED);

// Rotates the N = RESIDUEBOX.NOPUNCT elements of RESIDUEVEC circularly to the
// right by ROTENO places (element i goes to (i + ROTENO) mod N; a negative
// ROTENO rotates to the left; rotateSeries, engine/extension.h). The record is
// not changed; N below 1 or beyond a series does nothing.
void ROTATEDATA(std::int32_t ROTENO, const RBOX& RESIDUEBOX, LONGVECTOR& RESIDUEVEC);
