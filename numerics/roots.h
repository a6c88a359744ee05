// Polynomial roots and linear systems for the Wiener-Kolmogorov filters:
// Muller's method with deflation, the roots of a real quadratic, Gaussian
// elimination with scaled partial pivoting, the banded symmetric Toeplitz
// solver, and the factorisation of a moving-average autocovariance function.
// Each copies between the program's fixed arrays and the engine's routines
// (engine/roots.h, engine/banded.h), which compute.
//
// Polynomials are held in ascending powers: element j of a COMPLEXVECTOR is the
// coefficient of z^j, a polynomial of degree P in elements 0 .. P (P at most 20).
// None of the routines reports anything; the iterative ones stop after a fixed
// number of iterations and return what they have.
#pragma once

#include <cstdint>

#include "core/globals.h"
#include "engine/roots.h"

// Muller's method treats a modulus below this as zero (a degenerate parabola, a
// vanishing denominator).
constexpr double MUELLERALMOSTZERO = trendex::muellerAlmostZero;
// Convergence of Muller's method: the last step or the value at the new point
// below this in modulus.
constexpr double MUELLERTOLERANCE = trendex::muellerTolerance;
constexpr std::int32_t MUELLERITERATIONS = trendex::muellerIterations;
// Convergence of MINIT: the squared norm of the Newton step relative to that of
// the iterate at most this.
constexpr double MINITTOLERANCE = trendex::movingAverageTolerance;
constexpr std::int32_t MINITITERATIONS = trendex::movingAverageIterations;
// The highest row or column index LUSOLVE handles (the last of a MATRIX).
constexpr std::int32_t LUMAXINDEX = 25;

// One root of the polynomial POLY of degree P (2 .. 20) by Muller's method,
// started from ROOT and the two points (0.75 RE, 1.2 IM + 1) and (-0.75 RE - 1,
// IM) (0, i and -1 for the usual start 0). On exit ROOT is the root found and
// QUOTIENT[0..P-1] holds POLY divided by (z - ROOT), from the same final
// evaluation. At most 60 iterations; the last point is returned if they do not
// converge. QUOTIENT may be the same array as POLY.
void MUELLER(std::int32_t P, const COMPLEXVECTOR& POLY, COMPLEX& ROOT, COMPLEXVECTOR& QUOTIENT);

// All P roots (P from 1 to 20) of ALPHA[0..P] into LAMBDA[1..P], in the order
// found: each by MUELLER from 0 on the polynomial deflated by the roots before
// it, the last from the remaining linear factor. The leading coefficient
// ALPHA[P] must be real and non-zero (otherwise, or with a coefficient that is
// not finite, nothing is written). Other elements of LAMBDA are kept.
void COMPLEXROOTS(std::int32_t P, const COMPLEXVECTOR& ALPHA, COMPLEXVECTOR& LAMBDA);

// The two roots of A x^2 + B x + C: real ones in X1 (with + sqrt of the
// discriminant) and X2, a double root in both, a complex pair with X1.IM of the
// sign of A. The imaginary parts are always set; when A is 0 the real parts
// keep what they held.
void QUADRATICROOTS(double A, double B, double C, COMPLEX& X1, COMPLEX& X2);

// Solves the N equations in rows and columns START .. START + N - 1 of A with
// right-hand side B[START ..], by Gaussian elimination with scaled partial
// pivoting (rows are never moved; ties keep the current pivot row). The
// solution goes into X[START .. START + N - 1]; A is overwritten by its factors;
// B is not changed. START + N - 1 is at most LUMAXINDEX. Indices outside that
// range, a singular system (a row of zeros, a zero pivot) and entries that are
// not finite change nothing.
void LUSOLVE(std::int32_t START, std::int32_t N, MATRIX& A, VECTOR& X, const VECTOR& B);

// Solves in place the symmetric banded Toeplitz system of order N + 1 whose
// element (t, s) is GAMMA[|t - s|] for |t - s| <= Q and 0 beyond: Y[0..N] holds
// the right-hand side on entry and the solution on exit; other elements of Y
// are not touched. The matrix must be positive definite: it is factorised as
// L D L' (L unit lower triangular of bandwidth Q) by solveToeplitzBand
// (engine/banded.h), and a matrix found not positive definite, or values that
// are not finite, leave Y as it was. Time proportional to N Q^2 at most. Does
// nothing unless 0 <= Q <= MAXORDER and 0 <= N <= MAXARRAY.
void TOEPLITZ(const VECTOR& GAMMA, LONGVECTOR& Y, std::int32_t N, std::int32_t Q);

// True when the Newton step DELTA[0..Q] is negligible beside the iterate
// MU[0..Q]: the ratio of their sums of squares is at most MINITTOLERANCE.
bool CHECKDELTA(std::int32_t Q, const VECTOR& DELTA, const VECTOR& MU);

// Factorises the autocovariances GAMMA[0..Q] (Q from 0 to LUMAXINDEX; GAMMA[0]
// positive) of a moving average: MU[0..Q] with MU[0] = 1 and VAREPSILON such
// that GAMMA[j] = VAREPSILON sum_{i=0..Q-j} MU[i] MU[i+j], by at most 25
// Newton-Raphson iterations from (sqrt GAMMA[0], 0, ..., 0). Autocovariances
// that cannot be factorised (GAMMA[0] not positive, a singular Newton step)
// give NaN in MU[0..Q] and VAREPSILON.
void MINIT(VECTOR& MU, double& VAREPSILON, const VECTOR& GAMMA, std::int32_t Q);
