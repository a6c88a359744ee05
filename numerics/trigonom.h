// Frequency-domain filters applied to a series: the trend and cycle by
// twofold differencing and re-inflation, the cycle of polynomial residuals,
// the seasonal component by a bandstop at the seasonal frequencies, the
// turning points of a lowpass cycle and the residuals left by the cycle; and
// the two end values of a centred twofold difference.
//
// The filters treat a series of T points as one period of a circular
// sequence and work on its Fourier coefficients at omega_j = 2 pi j / T,
// j = 0 .. T div 2 (the coefficient sums and syntheses of numerics/fourier.h).
// Two routes:
// - twofold differencing (ALTLOWPASSFREQUENCY), for data with a trend: the
//   centred twofold difference removes level and slope, the highpass (or
//   bandpass) part of the differences is re-inflated in the frequency domain
//   by dividing by the gain 2 - 2 cos(omega) of the difference, and the trend
//   is the data less that part;
// - polynomial residuals (LOWPASSFREQUENCY): the residuals are filtered
//   directly and the trend-cycle is the fitted polynomial plus the cycle.
//
// The filters, the bandstop, the derivative of the cycle and the filled ends
// are the engine's (engine/frequency.h, twofoldDifferencingFilter,
// residualFrequencyFilter, seasonalComponent, fourierDerivative,
// fillDifferenceEnds); the routines here copy the session's series in and
// out of it and keep the records, flags and turning-point vector.
//
// The coefficient vectors ALPHA (cosine) and BETA (sine) are the caller's;
// they carry the cycle's coefficients from the filtering to GETTURNINGPOINTS.
// Flags of the session that a routine sets come in as bool& arguments.
#pragma once

#include <cstdint>

#include "core/globals.h"

// Replaces the two end values of a centred twofold difference (which only
// copy their neighbours) by the values one seasonal period inside the sample:
// with T = TRENDBOX.NOPUNCT and P = 12 for MONTHLY, 4 for QUARTERLY and 1
// otherwise, y[0] := y[P] and y[T - 1] := y[T - 1 - P]. When the series is too
// short for that period to reach a computed value (T < P + 2), the neighbours
// are taken instead (P = 1); a series of fewer than 3 points, which has no
// computed value, is left alone. The record is not changed.
void FILLTHEENDS(RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR);

// The coefficient index of a frequency of DEGREES (0 to 180) for a sample of
// T points: Round(T DEGREES / 360), halves to even, held within 0 .. T div 2.
// The hold matters for an odd T whose half T div 2 is odd: 180 degrees then
// rounds to T div 2 + 1, one beyond the highest Fourier frequency of the
// sample, whose coefficients would only repeat those of T div 2 (with the sine
// negated) and count that frequency twice in a synthesis. Every routine here
// takes its band limits from this function, so a cut-off of 180 degrees always
// means the whole upper end of the spectrum.
std::int32_t CUTOFFINDEX(double DEGREES, std::int32_t T);

// Whether ALTLOWPASSFREQUENCY can filter a series of T points with FILTERSPEC:
// T at least 3 (the centred difference needs a computed value) and at most
// MAXARRAY + 1; a family of IDEALLOWPASS, IDEALBANDPASS, BUTTERWORTH or
// HODRICKPRESCOTT; and for the ideal filters a lower band limit (the index of
// CUTOFF for the lowpass, of LOWERCUT for the bandpass) of at least 1, since
// the re-inflation divides by 2 - 2 cos(omega), which is 0 at index 0.
bool DIFFERENCINGROUTEPOSSIBLE(const FILTERRECORD& FILTERSPEC, std::int32_t T);

// Route A, twofold differencing, on the T = DATABOX.NOPUNCT data:
// 1. CYCLEVEC, CYCLEBOX := the centred twofold difference of the data
//    (CENTRALISEDDIFFERNCES) with the ends filled by FILLTHEENDS;
// 2. its Fourier coefficients over the band [LOW, HIGH] into ALPHA, BETA:
//    BUTTERWORTH and HODRICKPRESCOTT [0, T div 2]; IDEALLOWPASS
//    [index of CUTOFF, T div 2], the frequencies from the cut-off up;
//    IDEALBANDPASS [index of LOWERCUT, index of UPPERCUT];
// 3. re-inflation: the ideal filters divide the band by 2 - 2 cos(omega);
//    Butterworth and Hodrick-Prescott weight each coefficient by the filter's
//    highpass gain divided by 2 - 2 cos(omega); the zero frequency is dropped;
// 4. CYCLEVEC := the synthesis over the band, in levels (the highpass
//    component, or the bandpass component for IDEALBANDPASS); CYCLEBOX keeps
//    the synthesis' extent fields and gets the data's DIFFORDER and DIFFMODE
//    back, as the cycle is no longer a difference;
// 5. except for IDEALBANDPASS: TRENDVECTOR := data - cycle and RESIDUEVEC :=
//    data - trend over 0 .. T - 1; TRENDBOX and RESIDUEBOX := DATABOX remade
//    for their series; WEHAVEATRENDCYCLE and WEHAVETRENDRESIDUALS := true.
//    IDEALBANDPASS: CYCLEBOX remade for the cycle over T points; the trend,
//    the residue and their flags are left as they were.
// Band limits come from CUTOFFINDEX. Returns false, changing nothing, unless
// DIFFERENCINGROUTEPOSSIBLE and the engine takes the filter (finite data whose
// differences are finite, parameters in range).
bool ALTLOWPASSFREQUENCY(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX,
                         RBOX& CYCLEBOX, const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                         LONGVECTOR& CYCLEVEC, FOURIERVEC& ALPHA, FOURIERVEC& BETA, bool& WEHAVEATRENDCYCLE,
                         bool& WEHAVETRENDRESIDUALS);

// Route B, the residuals of a polynomial trend, on the T = RESIDUEBOX.NOPUNCT
// residuals (a synthetic segment included when DATAEXTRAPOLATED):
// 1. CYCLEBOX := RESIDUEBOX; FOURIERPOINTS := T, the length whose Fourier
//    frequencies ALPHA and BETA refer to (GETTURNINGPOINTS needs it);
// 2. the coefficients of the residuals over [index of LOWERCUT, index of
//    UPPERCUT] into ALPHA, BETA; BUTTERWORTH and HODRICKPRESCOTT then weight
//    j = 1 .. T div 2 by their lowpass gains and drop j = 0; the ideal filters
//    keep the band as it is;
// 3. CYCLEVEC := the synthesis over the band;
// 4. if DATAEXTRAPOLATED: the segment, which took part in the filtering, is
//    dropped: NOPUNCT of RESIDUEBOX and CYCLEBOX less their EXTRA, RESIDUEBOX
//    remade, DATABOX.XMAX := RESIDUEBOX.XMAX, both EXTRA := 0,
//    DATAEXTRAPOLATED := false;
// 5. if WEHAVEAPOLYTREND: TRENDVECTOR := the polynomial of POLYPARAS + cycle,
//    TRENDBOX remade, WEHAVEATRENDCYCLE := true (TRENDCYCLECOMPONENT), and
//    WEHAVEABUSINESSCYCLE := true.
// Butterworth and Hodrick-Prescott cover the whole band 0 .. T div 2, as the
// page's checks set LOWERCUT and UPPERCUT for them. Returns false, changing
// nothing, when T is outside 1 .. MAXARRAY + 1, the family is not one of the
// four above, or the engine refuses the filter's parameters (a bandpass whose
// lower index lies above its upper one, an order below 1, a residual that is
// not finite).
bool LOWPASSFREQUENCY(const FILTERRECORD& FILTERSPEC, const POLYPARAMETERS& POLYPARAS, RBOX& DATABOX, RBOX& TRENDBOX,
                      RBOX& RESIDUEBOX, RBOX& CYCLEBOX, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                      LONGVECTOR& CYCLEVEC, FOURIERVEC& ALPHA, FOURIERVEC& BETA, std::int32_t& FOURIERPOINTS,
                      bool& DATAEXTRAPOLATED, bool WEHAVEAPOLYTREND, bool& WEHAVEATRENDCYCLE,
                      bool& WEHAVEABUSINESSCYCLE);

// Whether EXTRACTSEASONS can run: DATAFREQUENCY QUARTERLY or MONTHLY (the
// only ones with seasonal frequencies), every count it uses (entries 1 .. 3
// for quarterly, 1 .. 11 for monthly data) at least 0, at most
// MAXFREQUENCYPOINTS frequencies in all (SUPPLEMENTARYPOINTCOUNT: the seasonal
// frequencies, 2 or 6, plus the counts), and RESIDUEPOINTS from 1 to
// MAXARRAY + 1 and at least DATAPOINTS (the adjusted data are formed at every
// observation).
bool BANDSTOPPOSSIBLE(std::int32_t DATAFREQUENCY, const SHORTINTVEC& ADJACENTPOINTS, std::int32_t RESIDUEPOINTS,
                      std::int32_t DATAPOINTS);

// The deseasonalising bandstop on the residuals of a polynomial trend. With
// T = RESIDUEBOX.NOPUNCT and the data frequency RESIDUEBOX.DATAFREQUENCY:
// SEASONVEC[0 .. T - 1] := the component of the residuals at the seasonal
// frequencies and at ADJACENTPOINTS neighbouring Fourier frequencies
// (SUPPLEMENTARYPOINTS, SEASONALCOEFFICIENTS, SEASONALSYNTHESIS); SEASONBOX :=
// RESIDUEBOX remade for it; TRENDVEC[t] := DATAVECTOR[t] - SEASONVEC[t] for
// t = 0 .. DATABOX.NOPUNCT - 1, the seasonally adjusted data.
// Preconditions (BANDSTOPPOSSIBLE(RESIDUEBOX.DATAFREQUENCY, ADJACENTPOINTS,
// RESIDUEBOX.NOPUNCT, DATABOX.NOPUNCT)): quarterly or monthly data, counts not
// negative, at most MAXFREQUENCYPOINTS frequencies, residuals covering the
// data. Returns false, changing nothing, when they do not hold, or when the
// residuals are not finite or a count takes its neighbours more than a full
// turn from their seasonal frequency.
bool EXTRACTSEASONS(const LONGVECTOR& RESIDUEVEC, const LONGVECTOR& DATAVECTOR, LONGVECTOR& SEASONVEC,
                    const SHORTINTVEC& ADJACENTPOINTS, RBOX& SEASONBOX, const RBOX& DATABOX, const RBOX& RESIDUEBOX,
                    LONGVECTOR& TRENDVEC);

// The most turning points TURNPOINT holds.
constexpr std::int32_t MAXTURNINGPOINTS = IVECTOR::HIGH;

// Turning points of the ideal lowpass cycle x(t) = sum over j = 0 .. K of
// ALPHA[j] cos(omega_j t) + BETA[j] sin(omega_j t), omega_j = 2 pi j /
// FOURIERPOINTS, K = CUTOFFINDEX(CUTOFF, FOURIERPOINTS), as LOWPASSFREQUENCY
// left them. The derivative x'(t) is evaluated at one point per pixel of the
// frame, W = SCREENBOX.BOXWDT: SEASONVEC[p] := x'(p T / W), p = 0 .. W - 1,
// where T = RESIDUEBOX.NOPUNCT is the span of the data (FOURIERPOINTS less a
// dropped synthetic segment; without one both are equal). SEASONBOX :=
// RESIDUEBOX with NOPUNCT := W, the synthesis' extent fields (a range that
// contains 0), YUB := 1.2 YMAX, YLB := 1.2 YMIN, YRANGE := YUB - YLB.
// TURNPOINT[0] := the number of sign changes found (a zero value is none), at
// most MAXTURNINGPOINTS, and TURNPOINT[1 ..] := the pixels p at which the sign
// differs from that at p - 1, in increasing order.
// Returns false, changing nothing, when W is outside 1 .. MAXARRAY + 1, T is
// below 1, FOURIERPOINTS is outside T .. MAXARRAY + 1 or a coefficient is not
// finite.
bool GETTURNINGPOINTS(const FILTERRECORD& FILTERSPEC, const RBOX& RESIDUEBOX, RBOX& SEASONBOX, const IBOX& SCREENBOX,
                      const FOURIERVEC& ALPHA, const FOURIERVEC& BETA, std::int32_t FOURIERPOINTS,
                      LONGVECTOR& SEASONVEC, IVECTOR& TURNPOINT);

// The residuals left by the cycle: PLOTVECTOR[t] := RESIDUEVEC[t] -
// CYCLEVEC[t] for t = 0 .. DATABOX.NOPUNCT - 1; FOURIERRESBOX := DATABOX
// remade for them; WEHAVEFOURIERRESIDUALS := true.
void CALCULATEFOURIERRESIDUALS(const RBOX& DATABOX, RBOX& FOURIERRESBOX, const LONGVECTOR& RESIDUEVEC,
                               const LONGVECTOR& CYCLEVEC, LONGVECTOR& PLOTVECTOR, bool& WEHAVEFOURIERRESIDUALS);
