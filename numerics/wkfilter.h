// Finite-sample Wiener-Kolmogorov filters: the Butterworth lowpass filter, the
// Hodrick-Prescott (Leser) filter and the seasonal-adjustment filter, computed
// exactly over the whole sample from their matrix formulae.
//
// A series of T points (TCAP) occupies elements 0 .. T - 1 of a LONGVECTOR.
// Band matrices are symmetric Toeplitz matrices given by a coefficient VECTOR
// whose element j (j = 0 .. q) lies on the j-th diagonal above and below the
// main one; their product with a series is the finite section (terms outside
// 0 .. T - 1 are dropped). The matrices of the formulae:
//   Q     the T x (T - 2) twofold difference: (Q'y)[k] = y[k] - 2y[k+1] + y[k+2];
//   M(n)  the band of (1 + z)^n (1 + 1/z)^n, element j = C(2n, n + j);
//   S(n)  the band of (1 - z)^n (1 - 1/z)^n, element j = (-1)^j C(2n, n + j);
//   S     with seasonality s, the T x (T - s + 1) summation matrix:
//         (S'y)[k] = y[k] + ... + y[k + s - 1];
//   D     the band of the seasonal DENOMINATOR, order T - s + 1.
// Every routine works in place on the caller's arrays; the computing is done
// by the engine (engine/wiener.h for the filters, engine/wkoperators.h for the
// sweeps and bands, engine/banded.h for the band products and the solver).
#pragma once

#include <cstdint>

#include "core/globals.h"

// The finite-sample Butterworth filter of order ORDER with the cut-off
// CUTOFFRADIANS can be applied to T points: ORDER from 2 to MAXORDER (the
// formulae use S(n - 2), and the band solver holds at most MAXORDER
// subdiagonals), a cut-off above 0 (at 0 the smoothing parameter is infinite)
// and at most pi, and T from 3 (and at least ORDER - 2) to MAXARRAY + 1.
bool BUTTERWORTHFILTERUSABLE(std::int32_t ORDER, double CUTOFFRADIANS, std::int32_t T);

// The Hodrick-Prescott filter with smoothing parameter LAMBDA can be applied
// to T points: LAMBDA finite and not negative, T from 3 to MAXARRAY + 1.
bool HPFILTERUSABLE(double LAMBDA, std::int32_t T);

// The seasonal filter of seasonality S can be applied to T points: S is 4 or
// 12 and T runs from S to MAXARRAY + 1.
bool SEASONALFILTERUSABLE(std::int32_t S, std::int32_t T);

// The weights of the Butterworth band matrix LAMTWO M(N) + LAMONE S(N) from
// the smoothing parameter LAMBDA = cot(OMEGACUT/2)^(2N): LAMONE = LAMBDA and
// LAMTWO = 1, or, when LAMBDA exceeds 1 (cut-offs below pi/2), LAMONE = 1 and
// LAMTWO = 1 / LAMBDA (0 when LAMBDA overflows).
void BUTTERWORTHSMOOTHING(std::int32_t N, double OMEGACUT, double& LAMONE, double& LAMTWO);

// THETA[0..N] := the coefficients of (1 + SIGNOFZ z)^N, SIGNOFZ being +1 or -1
// (N from 0 to 200).
void SUMDIFFERENCE(VECTOR& THETA, std::int32_t N, std::int32_t SIGNOFZ);

// GAMMA[i] := sum_{j=0..R-i} MU[j] MU[i+j], i = 0 .. R (as LAURENT).
void FORMGAMMA(VECTOR& GAMMA, const VECTOR& MU, std::int32_t R);

// MVEC[0..N] := the coefficients of M(N); SVEC[0..N] := those of S(N).
void FORMMVEC(VECTOR& MVEC, std::int32_t N);
void FORMSVEC(VECTOR& SVEC, std::int32_t N);

// WVEC[i] := LAMTWO M(N)[i] + LAMONE S(N)[i], i = 0 .. N.
void FORMWVEC(VECTOR& WVEC, std::int32_t N, double LAMONE, double LAMTWO);

// WVEC[0..2] := (1 + 6 LAMBDA, -4 LAMBDA, LAMBDA), the band of I + LAMBDA Q'Q.
void FORMQUINDIAG(VECTOR& WVEC, double LAMBDA);

// Y[0..T-3] := Q'y, in place (T = TCAP).
void QPRIMEY(LONGVECTOR& Y, std::int32_t TCAP);

// Y[0..T-1] := Q b, b the T - 2 values in Y[0..T-3], in place.
void FORMQY(LONGVECTOR& Y, std::int32_t TCAP);

// Y[0..T-1] := the band matrix GAMMA of half-width N (0 .. 200) times y, in
// place (each result held back N steps in a delay line until its inputs have
// been read).
void GAMMAY(const VECTOR& GAMMA, LONGVECTOR& Y, std::int32_t TCAP, std::int32_t N);

// Splits the data into trend and cycle: on entry Y holds the data and X the
// unscaled cycle; on exit X[t] := the data less LAMONE X[t] (the trend) and
// Y[t] := the data less that trend (the cycle, LAMONE X[t] to rounding). The
// sum trend + cycle gives the data back exactly (in double precision) whenever
// the cycle is no larger than the data in magnitude or the trend lies within a
// factor 2 of the data, as for any series in levels; otherwise to rounding.
void FORMTREND(LONGVECTOR& Y, LONGVECTOR& X, double LAMONE, std::int32_t TCAP);

// Butterworth lowpass filter of order N with the cut-off OMEGACUT in radians:
// the data in Y[0..T-1] are replaced by the cycle c = LAMBDA S(N-2) Q (M(N) +
// LAMBDA S(N))^-1 Q'y, LAMBDA = cot(OMEGACUT/2)^(2N), and X[0..T-1] receives
// the trend y - c. The whole of X is overwritten with a copy of Y first. When
// LAMBDA exceeds 1 the system is divided by it (M(N)/LAMBDA + S(N)), which
// keeps the band entries within the binomial coefficients. Preconditions:
// BUTTERWORTHFILTERUSABLE(N, OMEGACUT, TCAP); outside them it does nothing.
// Accuracy: the band matrix weighs M(N) against S(N) in the ratio LAMBDA, and
// what it loses to rounding grows with the larger of LAMBDA and 1 / LAMBDA
// (see butterworthFilter in engine/wiener.h): rounding near pi/2 and for low
// orders, about 1E-7 of the data for order 8 at 20 degrees, 1E-5 for order
// 12 at 30 degrees. Where LAMBDA or 1 / LAMBDA exceeds 2^53 (order 12 below
// about 24 degrees or above 156) the band cannot be formed in double
// precision, and where rounding leaves it not positive definite it cannot be
// factorised: then too it does nothing.
void BUTTERWORTHFILTER(std::int32_t N, std::int32_t TCAP, double OMEGACUT, LONGVECTOR& X, LONGVECTOR& Y);

// Hodrick-Prescott filter: Y[0..T-1] (the data) := the cycle c = LAMBDA Q (I +
// LAMBDA Q'Q)^-1 Q'y, X[0..T-1] := the trend y - c, which equals (I + LAMBDA
// K'K)^-1 y with K the second-difference matrix. The whole of X is overwritten
// with a copy of Y first. Preconditions: HPFILTERUSABLE(LAMBDA, TCAP); outside
// them it does nothing.
void HPFILTER(std::int32_t TCAP, double LAMBDA, LONGVECTOR& X, LONGVECTOR& Y);

// Y[0..T-S] := S'y, in place (T = TCAP, S from 1 to T).
void SPRIMEY(LONGVECTOR& Y, std::int32_t S, std::int32_t TCAP);

// Y[0..T-1] := FACTOR S b, b the T - S + 1 values in Y[0..T-S], in place: the
// value at t is FACTOR times the sum of b[k] for k from max(0, t - S + 1) to
// min(t, T - S).
void FORMKAPPASY(std::int32_t S, std::int32_t TCAP, double FACTOR, LONGVECTOR& Y);

// Seasonal-adjustment filter: Y[0..T-1] := FACTOR S D^-1 S'y, with D the band
// of half-width S - 1 given by DENOMINATOR[0..S-1] and FACTOR as made by
// COMBINEDCOEFFICIENTS (numerics/filtergains.h). Preconditions:
// SEASONALFILTERUSABLE(S, TCAP), D positive definite (LAMBDA >= 0, 0 < RHO < 1);
// outside the ranges of S and TCAP, or with a D found not positive definite,
// it does nothing.
void SEASONALFILTER(std::int32_t S, std::int32_t TCAP, double FACTOR, const VECTOR& DENOMINATOR, LONGVECTOR& Y);

// TRENDVECTOR[t] := the fitted orthogonal polynomial of POLYPARAS at t plus
// CYCLEVEC[t], for t = 0 .. CYCLEBOX.NOPUNCT - 1; MAKEDATABOX remakes TRENDBOX
// over its own NOPUNCT (the caller's, normally that of the cycle), and
// WEHAVEATRENDCYCLE := true.
void TRENDCYCLECOMPONENT(const POLYPARAMETERS& POLYPARAS, RBOX& TRENDBOX, const RBOX& CYCLEBOX, LONGVECTOR& TRENDVECTOR,
                         const LONGVECTOR& CYCLEVEC, bool& WEHAVEATRENDCYCLE);
