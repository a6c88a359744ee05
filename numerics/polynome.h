// Polynomial trends by ordinary or weighted least squares, without normal
// equations: the polynomials orthogonal under the weighted inner product of the
// sample are built by a three-term recurrence,
//   phi[0](t) = 1, phi[1](t) = t - GAMMA[1],
//   phi[k+1](t) = (t - GAMMA[k+1]) phi[k](t) - DELTA[k+1] phi[k-1](t),
// and the trend is the sum of ALPHA[k] phi[k]. The weight profiles that give a
// trend passing through the midst of the data at both ends of the sample are
// in numerics/weights.h. These routines copy between the session's records and
// the engine's (engine/polynomial.h), which does the computing.
#pragma once

#include <cstdint>

#include "core/globals.h"

// Highest degree the coefficient vectors can hold (GAMMA and DELTA run to Q + 1).
constexpr std::int32_t MAXPOLYDEGREE = VECTOR::HIGH - 1;
// Highest degree whose power-basis coefficients a fit leaves in BETA.
constexpr std::int32_t MAXPOWERDEGREE = 10;

// Whether a polynomial of degree Q can be fitted to the points 0 .. N with
// these weights: N within the series, Q from 0 to MAXPOLYDEGREE, every weight
// finite and not negative, and at least Q + 1 of them positive (so that the
// sum of the weights and every recurrence denominator are positive). With
// Q = 0 it tells whether the weights can serve any fit at all.
bool CANFITPOLYNOMIAL(const LONGVECTOR& WGT, std::int32_t Q, std::int32_t N);

// The weighted least-squares polynomial of degree Q through (X[t], Y[t]),
// t = 0 .. N: the recurrence parameters ALPHA[0..Q], GAMMA[1..Q+1],
// DELTA[2..Q+1] and the fitted values POLY[0..N]. The abscissae must be
// distinct. Returns false and leaves ALPHA, GAMMA, DELTA and POLY unchanged
// when the fit is not possible (see CANFITPOLYNOMIAL), an abscissa or an
// observation is not finite, fewer than Q + 1 distinct abscissae have positive
// weight, or the recurrence overflows in double precision.
bool POLYREGRESS(const LONGVECTOR& X, const LONGVECTOR& Y, VECTOR& ALPHA, VECTOR& GAMMA, VECTOR& DELTA,
                 LONGVECTOR& POLY, const LONGVECTOR& WGT, std::int32_t Q, std::int32_t N);

// BETA[0..Q] := the coefficients of t^0 .. t^Q of the sum of ALPHA[k] phi[k].
// Q outside 0 .. MAXPOLYDEGREE leaves BETA unchanged.
void ORTHOTOPOWER(const VECTOR& ALPHA, const VECTOR& GAMMA, const VECTOR& DELTA, VECTOR& BETA, std::int32_t Q);

// The value at Z of the sum of ALPHA[k] phi[k], k = 0 .. Q (Clenshaw's
// backward recurrence). Q outside 0 .. MAXPOLYDEGREE gives 0.
double POLYORDINATE(double Z, const VECTOR& ALPHA, const VECTOR& GAMMA, const VECTOR& DELTA, std::int32_t Q);

// Fits the trend of degree POLYPARAS.POLYDEGREE to DATAVECTOR[0 .. T - 1]
// (T = DATABOX.NOPUNCT) at t = 0 .. T - 1 with the weights POLYWGTS; TRENDVECTOR
// gets the trend, RESIDUEVEC the data less the trend, TRENDBOX and RESIDUEBOX
// are copies of DATABOX remade for their series; POLYPARAS gets the recurrence
// parameters, TSTART = 0 and, for degrees up to MAXPOWERDEGREE, BETA (untouched
// above);
// WEHAVEAPOLYTREND and WEHAVETRENDRESIDUALS := true.
// Returns false and changes nothing at all when the degree cannot be fitted
// (fewer than POLYDEGREE + 1 points of positive weight, a negative weight, a
// degree outside 0 .. MAXPOLYDEGREE, a value of the data that is not finite,
// a recurrence that overflows).
bool MAKEPOLYTREND(POLYPARAMETERS& POLYPARAS, const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX,
                   const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                   const LONGVECTOR& POLYWGTS, bool& WEHAVEAPOLYTREND, bool& WEHAVETRENDRESIDUALS);
