// TRENDEX's engine: every filter and analysis of the program as functions over
// plain arrays of any length, in namespace trendex. Include this header for
// all of it, or the one header of the family you need.
//
// The shape of the API, the same in every header:
//   - series in as std::span<const double>; results written into spans the
//     caller gives (of the input's length), with a value form beside that
//     returns a Result<...> of vectors (a TrendCycle, an AdjustedSeasonal, ...);
//   - parameters in small structs with the program's defaults, variants as
//     enum classes; frequencies in radians;
//   - every routine checks its input before it writes anything and returns a
//     Status (or a Result) that the caller must look at: a refusal carries an
//     ErrorCode and a message saying what is accepted, and leaves the
//     outputs as they were;
//   - no fixed capacity and no static or global state: calls on different
//     threads never interfere (an FFT plan may be shared; a workspace is the
//     caller's own).
//
// The headers:
//   status.h       Status, Result<T>, ErrorCode: the outcome of every routine.
//   series.h       TrendCycle, AdjustedSeasonal and the input checks
//                  (checkSeries, checkOutputs, checkRange).
//   fft.h          the FFT of any length (FftPlan, RealFftPlan; chirp-z for
//                  large prime factors), convolution, the symmetric Toeplitz
//                  product, FftWorkspace.
//   banded.h       symmetric banded Toeplitz systems: solve and multiply, O(n).
//   wkoperators.h  the band coefficients and difference sweeps the
//                  Wiener-Kolmogorov filters are made of.
//   wiener.h       Hodrick-Prescott, Butterworth and seasonal
//                  Wiener-Kolmogorov filters, their gains, impulse responses,
//                  poles and zeros.
//   onesided.h     the one-sided (real-time) Hodrick-Prescott filter.
//   hamilton.h     the Hamilton regression filter and its response.
//   fir.h          Henderson (Musgrave ends), Baxter-King,
//                  Christiano-Fitzgerald and binomial filters, their weights,
//                  gains and impulse responses.
//   response.h     gain and phase of a one-sided (causal) filter.
//   frequency.h    the frequency-domain lowpass, bandpass, bandstop,
//                  Butterworth, Hodrick-Prescott and binomial filters on both
//                  routes (twofold differencing; residuals of a polynomial
//                  trend), turning points of a lowpass cycle.
//   fourier.h      the periodogram, Fourier coefficient sets and synthesis,
//                  sums at chosen frequencies.
//   extension.h    tapered extensions and the circular morph of a series.
//   polynomial.h   polynomial trends by (weighted) least squares and the
//                  weight profiles.
//   transforms.h   mean adjustment, differences, logarithms, the end-year line.
//   cumulation.h   re-inflation of filtered twofold differences to levels.
//   roots.h        polynomial roots (Muller), a dense solve, the factorisation
//                  of a moving average's autocovariances.
//   complexmath.h  the plain complex formulas of the root finders.
//   statistics.h   a series' mean, extremes and slope test.
//   compare.h      turning points and the figures that compare cycles.
//   delimited.h    series in delimited (CSV, TSV, semicolon) files.
//   plaintext.h    series in the program's plain files of numbers.
//   numbertext.h   numbers as text, whatever the locale.
#pragma once

#include "engine/banded.h"
#include "engine/compare.h"
#include "engine/complexmath.h"
#include "engine/cumulation.h"
#include "engine/delimited.h"
#include "engine/extension.h"
#include "engine/fft.h"
#include "engine/fir.h"
#include "engine/fourier.h"
#include "engine/frequency.h"
#include "engine/hamilton.h"
#include "engine/numbertext.h"
#include "engine/onesided.h"
#include "engine/plaintext.h"
#include "engine/polynomial.h"
#include "engine/response.h"
#include "engine/roots.h"
#include "engine/series.h"
#include "engine/statistics.h"
#include "engine/status.h"
#include "engine/transforms.h"
#include "engine/wiener.h"
#include "engine/wkoperators.h"
