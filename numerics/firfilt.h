// Weights of the finite impulse response filters: the binomial smoother, the
// Henderson trend filter with Musgrave's asymmetric end weights, the truncated
// ideal lowpass and bandpass filters (Baxter and King), and the untruncated
// ideal bandpass weights over a whole sample (Christiano and Fitzgerald).
//
// A symmetric filter of 2M + 1 coefficients, M = (span - 1) div 2, is held as
// FIRVEC[0 .. M]: FIRVEC[j] weighs the observations j steps before and j steps
// after the target point. A set of R end weights is held as UVEC[1 .. R],
// UVEC[1] belonging to the observation furthest from the target point.
// Frequencies are given in degrees, 0 to 180 standing for 0 to pi radians.
// The weights are the engine's (engine/fir.h); the Henderson and binomial
// weights of an even span are those of the odd span below it, 2M + 1.
#pragma once

#include <cstdint>

#include "core/globals.h"

// The widest span the routines take: the end weights of a span N fill
// UVEC[1 .. N]. A span outside 1 .. MAXFIRSPAN is held within it.
constexpr std::int32_t MAXFIRSPAN = VECTOR::HIGH;

// FILTERSPAN held within 1 .. MAXFIRSPAN.
std::int32_t BOUNDEDFIRSPAN(std::int32_t FILTERSPAN);

// FIRVEC[j] := C(N, M + j) / 2^N, j = 0 .. M, with N = 2M the order (the
// span less one).
void GETBINOMIALWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC);

// The Henderson weights of span FILTERSPAN, scaled so that the 2M + 1 of them
// sum to one.
void GETHENDERSONWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC);

// UVEC[1 .. R]: the Henderson-Musgrave weights for a target point whose
// filter of span N = FILTERSPAN finds only R observations (the target and M
// on one side, R - M - 1 on the other). They sum to one for every R.
// The ratio of irregular to trend variation is 4.5 for span 7, 1.0 for 9, 3.5
// for 13 and 4.5 for 23. Span 5 uses fixed tables for R = 3, 4 and 5; its
// other R use the formula with the ratio 0.001, of which those tables are the
// values rounded to five places. Any other span takes the ratio of the
// nearest of 5, 7, 9, 13 and 23 (the shorter on a tie).
// R must lie in 1 .. 2M + 1 (N itself for an odd span); otherwise UVEC is left
// as it was.
void GETMUSGRAVEWEIGHTS(const FILTERRECORD& FILTERSPEC, std::int32_t R, VECTOR& UVEC);

// WEIGHTSVEC[0 .. M], M = (SPAN - 1) div 2: the ideal lowpass weights with the
// cut-off CUTOFF, truncated at lag M. CUTOFF is given in degrees and left in
// radians. With TRUNCADJUSTMENT each weight is raised by (1 - SUM) / SPAN,
// SUM being the sum of the 2M + 1 weights, so that an odd span sums to one.
// A CUTOFF that is not a finite number leaves WEIGHTSVEC as it was.
void LOWPASSTRUNCWEIGHTS(VECTOR& WEIGHTSVEC, double& CUTOFF, std::int32_t SPAN, bool TRUNCADJUSTMENT);

// For FILTERTYPE = BANDPASS: FIRVEC[0 .. M] := the truncated lowpass weights
// of UPPERCUT less those of LOWERCUT, span FILTERSPAN, adjusted as
// FILTERSPEC.TRUNCADJUSTMENT says (adjusted, they sum to zero). Another type,
// or a cut-off that is not a finite number, leaves FIRVEC as it was.
void GETTRUNCIDEALWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC);

// FURLONGVEC[0 .. T - 1], T = DATABOX.NOPUNCT: the ideal bandpass weights
// (sin(j w2) - sin(j w1)) / (j pi) between LOWERCUT (w1) and UPPERCUT (w2),
// with (w2 - w1) / pi at lag 0, unadjusted. Cut-offs that are not finite numbers
// leave FURLONGVEC as it was.
void GETFURLONGWEIGHTS(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, LONGVECTOR& FURLONGVEC);
