// Poles, zeros and gains of the Wiener-Kolmogorov filters (Butterworth,
// Hodrick-Prescott, seasonal adjustment) and the gain of the symmetric FIR
// filters, with the row of gain ordinates that the plot window draws. The
// Wiener-Kolmogorov routines copy between the program's fixed arrays and the
// engine (engine/wiener.h, engine/roots.h), which computes.
//
// A symmetric Laurent polynomial c0 + sum_{j=1..q} cj (z^j + z^-j) is held in a
// VECTOR as element j = cj, j = 0 .. q; on the unit circle it is
// c0 + 2 sum cj cos(j omega). A set of n poles or zeros occupies elements 1 .. n
// of a COMPLEXVECTOR (so n is at most 20). Frequencies are in radians from 0 to
// pi unless a routine says otherwise.
#pragma once

#include <cstdint>

#include "core/globals.h"

// GAMMA[i] := sum_{j=0..Q-i} MU[j] MU[j+i], i = 0 .. Q: the Laurent coefficients
// of mu(z) mu(1/z), the autocovariances of a moving average with coefficients
// MU[0..Q]. MU and GAMMA may be the same vector. Q is 0 .. 200.
void LAURENT(const VECTOR& MU, VECTOR& GAMMA, std::int32_t Q);

// POLES[1..N] := the poles of the digital Butterworth lowpass filter of order N
// (1 .. 20) with the cut-off DIGITALCUT in radians (0 .. pi; outside, nothing is
// written), made from the analogue prototype by the bilinear transformation;
// all lie inside the unit circle and come in conjugate pairs k, N + 1 - k (the
// middle one real for odd N).
void BUTTERWORTHDIGITALPOLES(std::int32_t N, double DIGITALCUT, COMPLEXVECTOR& POLES);

// ZEROS[1..N] := -1 (N from 1 to 20).
void BUTTERWORTHDIGITALZEROS(std::int32_t N, COMPLEXVECTOR& ZEROS);

// ZEROS[1..S-1] := the S-th roots of unity other than 1, exp(2 pi i k / S), the
// zeros of 1 + z + ... + z^(S-1). For S = 4 and S = 12 the points on the axes
// are exact and the others are sign changes of cos and sin of pi/6 and pi/3.
// S is at least 2; at most 20 zeros are written.
void SEASONALZEROS(std::int32_t S, COMPLEXVECTOR& ZEROS);

// The seasonal-adjustment filter FACTOR S(z)S(1/z) / (S(z)S(1/z) + LAMBDA
// R(z)R(1/z)) with S(z) = 1 + z + ... + z^(S-1) and R(z) = 1 + RHO z + ... +
// RHO^(S-1) z^(S-1): DENOMINATOR[0..S-1] and NUMERATOR[0..S-1] are the Laurent
// coefficients of the denominator and the numerator, FACTOR is the value of the
// denominator at z = 1 divided by S squared, so that the gain is exactly 1 at
// zero frequency and 0 at the seasonal frequencies 2 pi k / S. S is 1 .. 200;
// LAMBDA negative or not finite, or RHO outside (-1, 1), leave every output
// as it was.
void COMBINEDCOEFFICIENTS(double LAMBDA, double RHO, double& FACTOR, std::int32_t S, VECTOR& NUMERATOR,
                          VECTOR& DENOMINATOR);

// Gain of the symmetric FIR filter FIRVEC (element j the weight of lags j and
// -j) of span FILTERSPEC.FILTERSPAN: FIRVEC[0] + 2 sum_{j=1..M} FIRVEC[j]
// cos(j OMEGA), M = (FILTERSPAN - 1) div 2, truncated toward zero (an even span
// 2m uses lags up to m - 1). M is held at most 200, the last element of a VECTOR.
double FIRFILTERGAIN(double OMEGA, const FILTERRECORD& FILTERSPEC, const VECTOR& FIRVEC);

// Butterworth gain 1 / (1 + (tan(OMEGA/2) / tan(c/2))^(2n)) with n =
// FILTERSPEC.FILTERORDER and c = FILTERSPEC.CUTOFF in radians (the record as the
// Butterworth specification leaves it): exactly 1 at zero frequency and 1/2 at
// the cut-off, falling towards 0 at pi, where for high orders it underflows to
// 0; a cut-off of 0 gives 0 at every frequency but zero. NaN for an order
// below 1 or a cut-off outside 0 .. pi.
double DIGITALBUTTERGAIN(double OMEGA, const FILTERRECORD& FILTERSPEC);

// Hodrick-Prescott gain 1 / (1 + LAMBDA (2 sin(OMEGA/2))^4): 1 at zero
// frequency and 1 / (1 + 16 LAMBDA) at pi. NaN for a negative LAMBDA.
double HPGAIN(double OMEGA, double LAMBDA);

// HPGAIN with LAMBDA := FILTERSPEC.SMOOTHINGPARAMETER.
double HODRICKPRESCOTTGAIN(const FILTERRECORD& FILTERSPEC, double OMEGA);

// DIGITALBUTTERGAIN with FILTERSPEC.CUTOFF in degrees (0 .. 180).
double BUTTERWORTHGAIN(const FILTERRECORD& FILTERSPEC, double OMEGA);

// Seasonal-adjustment gain: the numerator polynomial over the denominator
// polynomial on the unit circle, both of degree S - 1 (S is 1 .. 200), each sum
// accumulated in extended precision. NaN for S below 1.
double SEASFILTERGAIN(double OMEGA, std::int32_t S, const VECTOR& NUMERATOR, const VECTOR& DENOMINATOR);

// OMEGA[0 .. BOXWDT] := the BOXWDT + 1 frequencies of a gain over a frame
// BOXWDT pixels wide: 0, then each the one before plus pi / BOXWDT (repeated
// addition, so the last is pi to rounding). BOXWDT is held within 0 ..
// MAXARRAY; width 0 gives the frequency 0 alone.
void GAINFREQUENCIES(std::int32_t BOXWDT, LONGVECTOR& OMEGA);

// The gain of the filter of FILTERSPEC.FILTERFAMILY at BOXWDT + 1 frequencies
// from 0 to pi, BOXWDT = SCREENBOX.X2 - SCREENBOX.X1 (one per pixel column of
// the plot frame), into DATAVECTOR[0..BOXWDT], at the frequencies of
// GAINFREQUENCIES. Families: BUTTERWORTH (DIGITALBUTTERGAIN,
// cut-off in radians), HODRICKPRESCOTT (HPGAIN), DESEASONING (SEASFILTERGAIN
// with FILTERSPEC.SEASONALITY, NUMERATOR, DENOMINATOR), HENDERSON, BAXTERKING
// and BINOMIAL (FIRFILTERGAIN with FIRVEC); any other family gives zeros.
// FILTERBOX gets NOPUNCT := BOXWDT, XMIN = XLB := 0, XMAX = XRB := pi, and YMAX
// = YUB, YMIN = YLB := the extremes of the ordinates and 0 (so the range always
// holds 0); its other fields are kept. A frame wider than MAXARRAY pixels is
// sampled at MAXARRAY + 1 points over the same range; a frame of negative width
// counts as width 0.
void GETFILTERGAINVECTOR(const FILTERRECORD& FILTERSPEC, RBOX& FILTERBOX, const IBOX& SCREENBOX, const VECTOR& FIRVEC,
                         const VECTOR& NUMERATOR, const VECTOR& DENOMINATOR, LONGVECTOR& DATAVECTOR);
