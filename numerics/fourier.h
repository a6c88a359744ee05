// Frequency-domain machinery: Fourier coefficient sets over a band of Fourier
// frequencies and their synthesis, the weighting of the coefficients by a
// filter gain (with or without the re-inflation of a twofold-differenced
// series), and the coefficients and synthesis at the seasonal frequencies and
// their chosen neighbours for the deseasonalising bandstop filter.
//
// A series of T points (T = the NOPUNCT of its record) is represented by its
// coefficients at the Fourier frequencies omega_j = j FOURIERINC, with
// FOURIERINC = 2 pi / T: ALPHA[j] the cosine and BETA[j] the sine coefficient.
// The coefficient sets and their syntheses are the engine's (engine/fourier.h,
// through the fast transform of any length), as are the sums at the chosen
// frequencies of the bandstop filter, which need not be Fourier frequencies.
//
// Preconditions the callers keep (arguments outside them are refused: the
// routine changes nothing, unless its comment says otherwise):
// - T from 1 to MAXARRAY + 1; every coefficient index from 0 to HALFMAXARRAY
//   (the upper index U at most 1250).
// - FOURIERINC = 2 pi / T of the record passed: the coefficient sets and the
//   two band syntheses take the Fourier frequencies of T itself.
// - The lower index L at least 1 for INFLATEFOURIERCOEFFICIENTS: the factor
//   1 / (2 - 2 cos omega) is infinite at the zero frequency.
// - A data frequency of MONTHLY or QUARTERLY and at most MAXFREQUENCYPOINTS
//   frequencies for SUPPLEMENTARYPOINTS (SUPPLEMENTARYPOINTCOUNT tells the
//   number beforehand).
//
// A series or coefficients with values that are not finite give results that
// are not finite. Nothing is kept between calls.
#pragma once

#include <cstdint>

#include "core/globals.h"

// The most frequencies a bandstop frequency set holds (FREQUENCYPOINTS[1..200]).
constexpr std::int32_t MAXFREQUENCYPOINTS = VECTOR::HIGH;

// ALPHA[j] := BETA[j] := 0 for j = 0 .. UPPERCUTINT; then, for j from
// max(LOWERCUTINT, 1) to UPPERCUTINT, ALPHA[j] and BETA[j] := (2/T) times the
// sums of y[t] cos(t j FOURIERINC) and y[t] sin(t j FOURIERINC), t = 0 .. T - 1,
// with y = DATAVECTOR and T = DATABOX.NOPUNCT. If LOWERCUTINT = 0, ALPHA[0] :=
// the mean of y. If 2 UPPERCUTINT = T (the Nyquist frequency of an even
// sample), ALPHA[UPPERCUTINT] is halved and BETA[UPPERCUTINT] := 0.
// With the band 0 .. T div 2, BANDPASSSYNTHESIS over the same band gives y back.
void BANDPASSCOEFFICIENTS(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, double FOURIERINC,
                          std::int32_t LOWERCUTINT, std::int32_t UPPERCUTINT, FOURIERVEC& ALPHA, FOURIERVEC& BETA);

// The weightings below are the engine's (weightFourierCoefficients,
// engine/frequency.h, with the gains and factors stated there); each leaves
// everything as it was when its arguments are out of range (an index below 0
// or above HALFMAXARRAY, a FOURIERINC not above 0, an order or cut-off the
// engine refuses).

// If DIFFORDER is at least 1: ALPHA[j] and BETA[j], j = LOWERCUTINT ..
// UPPERCUTINT, are divided by 2 - 2 cos(j FOURIERINC), the gain of the centred
// twofold difference (formed as (2 sin(omega/2))^2, which keeps its digits
// near the zero frequency). LOWERCUTINT must be at least 1: a band from 0,
// where the divisor vanishes, changes nothing.
void INFLATEFOURIERCOEFFICIENTS(std::int32_t DIFFORDER, std::int32_t LOWERCUTINT, std::int32_t UPPERCUTINT,
                                double FOURIERINC, FOURIERVEC& ALPHA, FOURIERVEC& BETA);

// ALPHA[0] := BETA[0] := 0, and ALPHA[j], BETA[j] for j = 1 .. UPPERINT are
// multiplied by the Butterworth lowpass gain 1 / (1 + (tan(omega/2) /
// tan(c/2))^(2n)) at omega = j FOURIERINC (n = FILTERORDER, 1 or more, and
// c = CUTOFF in degrees, 0 to 180).
void BUTTERFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA);

// The same with the Hodrick-Prescott lowpass gain 1 / (1 + lambda (2
// sin(omega/2))^4) (lambda = SMOOTHINGPARAMETER, 0 or more).
void HPFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                          FOURIERVEC& BETA);

// The three routines below set ALPHA[0] := BETA[0] := 0 and multiply ALPHA[j]
// and BETA[j], j = 1 .. the given upper index, by G(j FOURIERINC): the filter's
// highpass gain divided by u = 2 - 2 cos(omega) = (2 sin(omega/2))^2, so that
// the twofold-differenced series is re-inflated at the same time. Each G is
// evaluated in a form with no difference of nearly equal terms and no ratio of
// two powers that could both underflow: finite for every order and cut-off the
// pages accept, at every Fourier frequency above zero.

// Butterworth, n = FILTERORDER, c = CUTOFF in degrees (0 to 180):
// G = u^(n-1) / (u^n + v^n), v = (2 + 2 cos omega) / cot(c/2)^2, evaluated as
// 1 / (u (1 + q^(2n))) with q = cot(omega/2) / cot(c/2) (v/u = q^2), the
// product u q^(2n) formed as v q^(2n-2).
void INFLATEBUTTERORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                            FOURIERVEC& ALPHA, FOURIERVEC& BETA);

// Hodrick-Prescott, lambda = SMOOTHINGPARAMETER, X = 2 sin(omega/2):
// G = lambda X^2 / (1 + lambda X^4), evaluated as 1 / (1 / (lambda X^2) + X^2).
void INFLATEHPORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                        FOURIERVEC& BETA);

// Binomial, n = FILTERORDER (0 or more; below 0 taken as 0): G = (1 -
// cos(omega/2)^n) / (2 sin(omega/2))^2, evaluated as (1 + c + ... + c^(n-1)) /
// (8 cos(omega/4)^2) with c = cos(omega/2).
void INFLATEBINOMIALORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA);

// DATAVECTOR[t] := ALPHA[0] + the sum over j = 1 .. CUTOFFINT of
// ALPHA[j] cos(j t FOURIERINC) + BETA[j] sin(j t FOURIERINC), t = 0 .. T - 1
// (T = DATABOX.NOPUNCT). DATABOX gets YMAX and YMIN (the extremes of the values
// and 0), XMAX = XRB = T - 1 and XMIN = XLB = 0; its other fields are kept.
void FOURIERSYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, double FOURIERINC, std::int32_t CUTOFFINT,
                      const FOURIERVEC& ALPHA, const FOURIERVEC& BETA);

// The same over the band j = LOWERCUTINT .. UPPERCUTINT (LOWERCUTINT at least
// 0); the term j = 0, when in the band, contributes ALPHA[0].
void BANDPASSSYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, double FOURIERINC, std::int32_t LOWERCUTINT,
                       std::int32_t UPPERCUTINT, const FOURIERVEC& ALPHA, const FOURIERVEC& BETA);

// The number of frequencies SUPPLEMENTARYPOINTS would produce for these
// neighbour counts and data frequency (0 for a frequency other than MONTHLY
// and QUARTERLY). Counted without overflow, so that callers can refuse counts
// whose total exceeds MAXFREQUENCYPOINTS.
std::int64_t SUPPLEMENTARYPOINTCOUNT(const SHORTINTVEC& ADJACENTPOINTS, std::int32_t DATAFREQUENCY);

// The frequencies of the bandstop filter for RESIDUEBOX.DATAFREQUENCY
// (bandstopFrequencies, engine/frequency.h), in FREQUENCYPOINTS[1 ..
// NUMBEROFPOINTS], the last always pi:
// - MONTHLY: for each harmonic k pi/6, k = 1 .. 6, the ADJACENTPOINTS[2k - 1]
//   neighbours below it (harmonic - J FOURIERINC, farthest first), the harmonic
//   itself, and (k below 6) the ADJACENTPOINTS[2k] neighbours above it.
// - QUARTERLY: the same for pi/2 (entries 1 and 2) and for pi (entry 3, below).
// Any other data frequency, a total above MAXFREQUENCYPOINTS, a negative
// count, or one that takes its neighbours more than a full turn from their
// seasonal frequency gives NUMBEROFPOINTS := 0 and leaves FREQUENCYPOINTS as
// it was.
void SUPPLEMENTARYPOINTS(const RBOX& RESIDUEBOX, double FOURIERINC, const SHORTINTVEC& ADJACENTPOINTS,
                         VECTOR& FREQUENCYPOINTS, std::int32_t& NUMBEROFPOINTS);

// With P = NUMBOFPOINTS (1 .. MAXFREQUENCYPOINTS) and T = DATABOX.NOPUNCT: for
// J = 1 .. P - 1, ALPHA[J] and BETA[J] := (2/T) times the sums of y[t] cos(t w)
// and y[t] sin(t w), w = FREQUENCYPOINTS[J]; the last frequency is taken as pi:
// ALPHA[P] := (1/T) times the sum of (-1)^t y[t], and BETA[P] is not touched.
// The frequencies need not be Fourier frequencies: cos(t w) and sin(t w) are
// stepped from t to t + 1 by a rotation through w and evaluated afresh every
// 64 steps, which gives the direct sums to rounding.
void SEASONALCOEFFICIENTS(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, const VECTOR& FREQUENCYPOINTS,
                          std::int32_t NUMBOFPOINTS, FOURIERVEC& ALPHA, FOURIERVEC& BETA);

// SEASONALVECTOR[t] := the sum over J = 1 .. P - 1 of ALPHA[J] cos(t w_J) +
// BETA[J] sin(t w_J), plus (-1)^t ALPHA[P], for t = 0 .. DATABOX.NOPUNCT - 1.
// The record is not changed; the caller remakes the record of the result.
// The angles are stepped as in SEASONALCOEFFICIENTS.
void SEASONALSYNTHESIS(const RBOX& DATABOX, LONGVECTOR& SEASONALVECTOR, const VECTOR& FREQUENCYPOINTS,
                       std::int32_t NUMBOFPOINTS, const FOURIERVEC& ALPHA, const FOURIERVEC& BETA);
