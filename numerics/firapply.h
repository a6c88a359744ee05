// The finite impulse response filters applied to a series, and the gains of
// the time-invariant ones ready for the plot window. Each filter meets the
// ends of the sample in its own way: the Henderson filter switches to
// Musgrave's end weights, the Baxter-King filter leaves M points empty at each
// end, the Christiano-Fitzgerald filter uses the whole sample at every point,
// and the binomial filter works in the frequency domain. TCAP below is
// DATABOX.NOPUNCT and M = (FILTERSPAN - 1) div 2.
#pragma once

#include <cstdint>

#include "core/globals.h"

// The shortest series the Henderson filter of this span takes: 2M + 1
// observations, so that every end point finds R = M + 1 .. 2M of them.
std::int32_t SHORTESTHENDERSONSERIES(std::int32_t FILTERSPAN);

// The Henderson trend of span FILTERSPAN into TRENDVECTOR[0 .. TCAP - 1],
// Musgrave's end weights at the first and last M points, and the data less
// the trend into RESIDUEVEC (trend plus residue is the data exactly wherever
// the trend lies within a factor of two of it). TRENDBOX and RESIDUEBOX become
// copies of DATABOX remade for their series. A series shorter than
// SHORTESTHENDERSONSERIES(FILTERSPAN) is refused: false, nothing changed; so
// is one with a value that is not a finite number. An even span filters as
// the odd span below it, 2M + 1.
bool APPLYMUSGRAVEFILTER(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                         const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC);

// The Baxter-King cycle: FILTERSPEC.TRUNCADJUSTMENT := true, and the adjusted
// truncated bandpass between LOWERCUT and UPPERCUT (FILTERTYPE = BANDPASS, as
// for every use of GETTRUNCIDEALWEIGHTS) applied where the span fits inside
// the sample; the first and last M points are 0, and so is every point of a
// series of 2M points or fewer or with a value that is not a finite number.
// RESIDUEBOX becomes a copy of DATABOX remade for the cycle (zeros included).
void APPLYBAXTERKINGFILTER(const RBOX& DATABOX, RBOX& RESIDUEBOX, FILTERRECORD& FILTERSPEC,
                           const LONGVECTOR& DATAVECTOR, LONGVECTOR& RESIDUEVEC);

// The Christiano-Fitzgerald cycle. RESIDUEVEC := the data less the straight
// line through the first and the last year (ENDYEARINTERPOLATION; a year of
// annual or undated data is one point); CYCLEVEC[t] := the sum over all j of
// B[|t - j|] RESIDUEVEC[j], B the ideal bandpass weights between LOWERCUT and
// UPPERCUT over the whole sample (the engine's Christiano-Fitzgerald filter,
// through the FFT). A series of one point, or one with a value that is not a
// finite number, or cut-offs outside 0 <= LOWERCUT <= UPPERCUT <= 180, give
// zeros in both. RESIDUEBOX and CYCLEBOX become copies of DATABOX remade for
// their series; WEHAVEABUSINESSCYCLE := true.
void APPLYCHRISTFITZFILTER(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, RBOX& CYCLEBOX, RBOX& RESIDUEBOX,
                           const LONGVECTOR& DATAVECTOR, LONGVECTOR& CYCLEVEC, LONGVECTOR& RESIDUEVEC,
                           bool& WEHAVEABUSINESSCYCLE);

// The binomial filter of order N = FILTERSPEC.FILTERORDER (the span less one),
// applied in the frequency domain (the engine's binomial filter). The centred
// twofold differences of the data, their ends filled from one seasonal period
// inside, are taken to their Fourier coefficients at 0 .. TCAP div 2; the
// coefficients are weighted by the complement of the binomial gain and
// re-inflated, and their synthesis is the cycle in CYCLEVEC, in levels.
// TRENDVECTOR[t] := DATAVECTOR[t] - CYCLEVEC[t], and the cycle is then
// retaken as DATAVECTOR[t] - TRENDVECTOR[t], so that trend plus cycle is the
// data exactly wherever the trend lies within a factor of two of it (the
// cycle moves by half a unit in the last place at most). CYCLEBOX and
// TRENDBOX become copies of DATABOX remade for their series. A series of
// fewer than 3 points has no twofold differences: false, nothing changed; so
// for one with a value that is not a finite number, or a negative order.
bool APPLYBINOMIALFILTER(const RBOX& DATABOX, RBOX& CYCLEBOX, const FILTERRECORD& FILTERSPEC,
                         const LONGVECTOR& DATAVECTOR, LONGVECTOR& CYCLEVEC, RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR);

// The gains of the time-invariant filters at BOXWDT + 1 frequencies from 0 to
// pi, BOXWDT = SCREENBOX.X2 - SCREENBOX.X1, into GAINVECTOR[0 .. BOXWDT], with
// GAINBOX describing them as GETFILTERGAINVECTOR does (NOPUNCT = BOXWDT,
// frequencies 0 to pi, the vertical range including 0). The weights are those
// of the routine's own filter whatever FILTERSPEC.FILTERFAMILY holds.

// Henderson gain; SCREENBOX.XAXIS and POSTBOX.XAXIS := true.
void PLOTHENDERSONGAIN(IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC, RBOX& GAINBOX, LONGVECTOR& GAINVECTOR,
                       IBOX& POSTBOX);

// Baxter-King gain: FILTERSPEC.TRUNCADJUSTMENT := true, the adjusted truncated
// bandpass; then GAINBOX is remade by MAKEDATABOX over the first BOXWDT gains
// (horizontal extent 0 to BOXWDT - 1) with NOPUNCT = BOXWDT;
// SCREENBOX.XAXIS and POSTBOX.XAXIS := true.
void PLOTFIRBPASSGAIN(IBOX& SCREENBOX, FILTERRECORD& FILTERSPEC, RBOX& GAINBOX, LONGVECTOR& GAINVECTOR, IBOX& POSTBOX);

// Binomial gain; GAINBOX.YMIN := 0; SCREENBOX.XSCALE and POSTBOX.XSCALE :=
// true.
void PLOTBINOMIALGAIN(IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC, RBOX& GAINBOX, LONGVECTOR& GAINVECTOR,
                      IBOX& POSTBOX);
