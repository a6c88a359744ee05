// Impulse responses of the finite impulse response filters, ready for the plot
// window: a short series that is zero except around an impulse point, with the
// record that describes it. For the three time-invariant filters the series is
// the 2M + 1 weights with six zeros on either side (DATASPAN = FILTERSPAN + 12,
// the centre weight at DATASPAN div 2); for the Christiano-Fitzgerald filter
// FILTERSPEC.IMPULSERESPONSEWIDTH gives the length and FILTERSPEC.FILTERSPAN
// the impulse point. IMPULSEBOX.NOPUNCT := DATASPAN and the record is remade
// (MAKEDATABOX); IMPULSEVEC beyond DATASPAN - 1 is left as it was.
#pragma once

#include "core/globals.h"

// The Henderson weights.
void HENDERSONIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC);

// The truncated bandpass weights (FILTERTYPE = BANDPASS), adjusted or not as
// FILTERSPEC.TRUNCADJUSTMENT says (the flag is not set here).
void BAXTERKINGIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC);

// The binomial weights; IMPULSEBOX.YMIN := 0 afterwards.
void BINOMIALIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC);

// IMPULSEVEC[T] := B[|T - P|], T = 0 .. DATASPAN - 1, with P = FILTERSPAN the
// impulse point and B the ideal bandpass weights over DATASPAN lags; the record
// is made from B[0 .. DATASPAN - 1] before they are centred on P. P must lie in
// 0 .. DATASPAN - 1; a lag beyond DATASPAN - 1, which only another P reaches,
// gets 0. DATASPAN is held within 1 .. MAXARRAY + 1. Cut-offs that are not
// finite numbers give zeros.
void CHRISTFITZIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC);
