// Impulse responses and coefficient sequences of the finite-sample
// Wiener-Kolmogorov filters. Such a filter is a T x T matrix Psi (the trend is
// Psi y); for the current point k the impulse response is its column k (the
// output for a unit impulse at k) and the coefficient sequence its row k (the
// weights that make the estimate at k). They coincide for the symmetric
// Hodrick-Prescott and seasonal matrices and differ for the Butterworth filter
// of order above 2. Each routine sets IMPULSEBOX.NOPUNCT := T, writes
// IMPULSEVEC[0..T-1] and remakes IMPULSEBOX with MAKEDATABOX; it returns false
// and changes nothing when the filter cannot be applied to T points (see
// numerics/wkfilter.h), when its band matrix is found not positive definite, or
// when the point k lies outside 0 .. T - 1. The engine's impulse responses
// (engine/wiener.h) compute.
#pragma once

#include <cstdint>

#include "core/globals.h"

// Column IMPULSEPOINT of the band matrix S(N - 2) of order DATASPAN, written
// into IMPULSEVEC where it falls within 0 .. DATASPAN - 1 (other elements are
// left as they are; the caller has zeroed them). N is 2 .. MAXORDER.
void FORMSE(std::int32_t N, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT, LONGVECTOR& IMPULSEVEC);

// The Butterworth filter of FILTERSPEC.FILTERORDER n and CUTOFF in radians:
// for THECHOICE = PULSERESPONSE, Psi e_k = e_k - LAMONE S(n-2) Q W^-1 Q' e_k;
// for COEFFICIENTS, Psi' e_k = e_k - LAMONE Q W^-1 Q' S(n-2) e_k, where W =
// LAMTWO M(n) + LAMONE S(n) as in BUTTERWORTHFILTER. Every coefficient sequence
// sums to 1 and has first moment k.
bool GETBUTTERPULSE(std::int32_t THECHOICE, const FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN,
                    std::int32_t IMPULSEPOINT, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC);

// Column k of the Hodrick-Prescott trend matrix I - LAMBDA Q (I + LAMBDA
// Q'Q)^-1 Q' with LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER.
bool GETHPIMPULSE(const FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT, RBOX& IMPULSEBOX,
                  LONGVECTOR& IMPULSEVEC);

// Column k of the seasonally adjusting matrix FACTOR S D^-1 S' applied to
// levels, with s = FILTERSPEC.SEASONALITY (4 or 12), FACTOR =
// FILTERSPEC.FILTERFACTOR and D from DENOMINATOR[0..s-1]; FILTERORDER := s - 1.
bool GETSEASONALIMPULSE(FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT,
                        const VECTOR& DENOMINATOR, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC);
