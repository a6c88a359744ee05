// The Wiener-Kolmogorov filter specifications (poles and zeros for the
// pole-zero diagram, the seasonal filter's coefficients) and the drivers that
// apply the finite-sample filters to a series and keep the components with
// their statistics records. The engine (engine/wiener.h) computes; these
// routines fill the program's records.
#pragma once

#include "core/globals.h"

// Butterworth: FILTERSPEC.CUTOFF (degrees on entry) is rewritten in radians;
// POLES[1..n] and ZEROS[1..n] := the poles and zeros of the filter of order n =
// FILTERSPEC.FILTERORDER (1 .. 20). GAMMA and DELTA are not used.
void BUTTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                COMPLEXVECTOR& DELTA);

// Hodrick-Prescott with LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER (positive):
// DENOMINATOR[0..2] := (1 + 6 LAMBDA, -4 LAMBDA, LAMBDA), divided by LAMBDA
// when LAMBDA is at least 0.5; its moving-average factor mu(z) = 1 + MU[1] z +
// MU[2] z^2 gives the two poles, the roots of z^2 + MU[1] z + MU[2], inside the
// unit circle, into POLES[1] (the one with positive imaginary part, for a
// complex pair) and POLES[2]; FILTERORDER := 2. ZEROS, GAMMA, DELTA and
// NUMERATOR are not used.
void HPFILTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                  COMPLEXVECTOR& DELTA, VECTOR& NUMERATOR, VECTOR& DENOMINATOR);

// Seasonal adjustment: SEASONALITY := DATABOX.DATAFREQUENCY when that is
// QUARTERLY or MONTHLY (otherwise nothing at all is done); s := SEASONALITY,
// FILTERORDER := s - 1; ZEROS[1..s-1] := the seasonal zeros; NUMERATOR and
// DENOMINATOR[0..s-1] and FILTERFACTOR from COMBINEDCOEFFICIENTS with LAMBDA =
// SMOOTHINGPARAMETER and RHO = SEASONALPOLE; GAMMA[0..s-1] := the reversed
// moving-average factor z^(s-1) mu(1/z) of the denominator, and POLES[1..s-1]
// := its roots (the poles, inside the unit circle) in the order found.
// DELTA is not used.
void SEASONALFILTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                        COMPLEXVECTOR& DELTA, VECTOR& NUMERATOR, VECTOR& DENOMINATOR, const RBOX& DATABOX);

// Butterworth trend of DATAVECTOR[0..T-1] (T = DATABOX.NOPUNCT) with the order
// FILTERSPEC.FILTERORDER and FILTERSPEC.CUTOFF in radians: TRENDVECTOR[0..T-1]
// := the trend, RESIDUEVEC[0..T-1] := the cycle (trend + cycle = the data
// exactly); TRENDBOX := DATABOX with YMEAN the trend's mean; RESIDUEBOX :=
// DATABOX with YMEAN, YMIN and YMAX those of the cycle; WEHAVEATRENDCYCLE and
// WEHAVETRENDRESIDUALS := true. Returns false and changes nothing when the
// filter cannot be applied (see BUTTERWORTHFILTERUSABLE) or when rounding
// leaves its band matrix not positive definite.
bool MAKEBUTTERTREND(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                     const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                     bool& WEHAVEATRENDCYCLE, bool& WEHAVETRENDRESIDUALS);

// The same with the Hodrick-Prescott filter of FILTERSPEC.SMOOTHINGPARAMETER
// (see HPFILTERUSABLE).
bool MAKEHPTREND(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                 const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC, bool& WEHAVEATRENDCYCLE,
                 bool& WEHAVETRENDRESIDUALS);

// Whether DOSEASADJUST can work on T points of seasonality S: S is 4 or 12
// and the T - 2 twofold differences hold at least S points.
bool SEASONALADJUSTMENTUSABLE(std::int32_t S, std::int32_t T);

// Seasonal adjustment of DATAVECTOR[0..T-1] (T = DATABOX.NOPUNCT) with the
// filter of FILTERSPEC.SEASONALITY, FILTERFACTOR and DENOMINATOR: the twofold
// differences are filtered and re-inflated by DATACUMULATION into the adjusted
// series TRENDVECTOR[0..T-1]; SEASONVEC[t] := DATAVECTOR[t] - TRENDVECTOR[t]
// (so the two add up to the data exactly); TRENDVECTOR and SEASONVEC beyond
// T - 1 are copies of DATAVECTOR; SEASONBOX and TRENDBOX are DATABOX remade
// for their series (TRENDBOX's DIFFORDER is DATABOX's + 2, as the differencing
// left it); WEHAVESEASONALCOMPONENT := true. POLYPARAS is not used. Returns
// false and changes nothing when SEASONALADJUSTMENTUSABLE does not hold.
bool DOSEASADJUST(const POLYPARAMETERS& POLYPARAS, const VECTOR& DENOMINATOR, const RBOX& DATABOX, RBOX& TRENDBOX,
                  RBOX& SEASONBOX, const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& SEASONVEC,
                  const FILTERRECORD& FILTERSPEC, bool& WEHAVESEASONALCOMPONENT);
