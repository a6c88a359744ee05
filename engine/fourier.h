// Fourier analysis of a series: the periodogram, coefficient sets over a band
// of Fourier frequencies and their synthesis, and the sums at any chosen
// frequencies (the seasonal frequencies and their neighbours).
//
// A series y of T points is represented by its coefficients at the Fourier
// frequencies omega_j = 2 pi j / T (radians): alpha_j of the cosine and beta_j
// of the sine,
//     alpha_j = (2/T) sum over t of y[t] cos(omega_j t),
//     beta_j  = (2/T) sum over t of y[t] sin(omega_j t),   t = 0 .. T-1,
// except that at j = 0 alpha_0 is the mean (the cosine counts once) and at
// the Nyquist frequency of an even sample, 2j = T, alpha_j counts the cosine
// once and beta_j = 0. With these, the synthesis over j = 0 .. T/2 gives y
// back. Coefficient sets, syntheses and periodograms go through the fast
// transform of engine/fft.h: O(T log T) for any T, with errors of a few units
// of rounding times log T relative to the norm of the data. Sums at frequencies
// off the Fourier grid are direct, O(T) per frequency.
//
// Every routine checks its input before writing any output (finite values,
// lengths, output spans of the length stated) and, when it refuses, leaves
// its outputs as they were. Nothing is kept between calls.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/fft.h"
#include "engine/status.h"

namespace trendex {

// omega_j = 2 pi j / n in radians; exactly 0 for j = 0 and exactly pi for
// 2j = n.
double fourierFrequency(std::size_t j, std::size_t n);

// ---- the periodogram ---------------------------------------------------------

struct PeriodogramParams {
    bool removeMean = true;  // take the mean of y out before the transform
};

struct Periodogram {
    std::vector<double> frequency;  // omega_j = 2 pi j / T, j = 0 .. T/2
    std::vector<double> ordinate;   // I(omega_j)
    double largestInterior = 0;     // the largest ordinate with 0 < omega_j < pi (0 if none)
};

// ordinates[j] := I(omega_j) = (2/T) |sum over t of x[t] e^(-i omega_j t)|^2,
// j = 0 .. T/2, with x = y less its mean (params.removeMean) or y itself.
// In terms of the coefficients, I(omega_j) = (T/2)(alpha_j^2 + beta_j^2) for
// 0 < 2j < T. T at least 2 (ErrorCode::tooShort), finite values; ordinates
// holds T/2 + 1 values. One real FFT of T points: O(T log T) for any T.
Status periodogram(std::span<const double> y, std::span<double> ordinates, PeriodogramParams params = {});
Result<Periodogram> periodogram(std::span<const double> y, PeriodogramParams params = {});

// The periodogram of a series of n points whose transform X[0 .. n/2] is at
// hand: ordinates[j] := (2/n) |X[j]|^2. spectrum and ordinates hold n/2 + 1
// values; n at least 1.
Status periodogramOrdinates(std::span<const Complex> spectrum, std::size_t n, std::span<double> ordinates);

// ---- coefficient sets over a band of Fourier frequencies ------------------------

// The Fourier frequencies lower .. upper (indices j; empty when lower > upper).
// An index above T/2 names the frequency 2 pi j / T all the same (it aliases
// j mod T, and T - (j mod T) with the sine's sign reversed).
struct FourierBand {
    std::size_t lower = 0;
    std::size_t upper = 0;
};

struct FourierCoefficients {
    std::vector<double> alpha;  // alpha[j] for j = 0 .. upper (0 below the band)
    std::vector<double> beta;
};

// alpha[j], beta[j] := the coefficients of y at omega_j for j in the band (see
// above: the mean at j = 0, the Nyquist rule at j = T/2 of an even T; an
// alias j > T/2 gets the plain sums) and 0 for j below it.
// y holds at least one finite value; alpha and beta hold band.upper + 1
// values each. One real FFT of T points.
Status fourierCoefficients(std::span<const double> y, FourierBand band, std::span<double> alpha,
                           std::span<double> beta);
Result<FourierCoefficients> fourierCoefficients(std::span<const double> y, FourierBand band);

// x[t] := the sum over j in the band of alpha[j] cos(omega_j t) + beta[j]
// sin(omega_j t), t = 0 .. T-1, T = x.size() at least 1 (beta[0] plays no
// part: the sine of the zero frequency vanishes). alpha and beta hold
// band.upper + 1 finite values. Any indices: they are folded onto 0 .. T/2
// first, then one real inverse FFT of T points, O(T log T + upper).
// fourierSynthesis over 0 .. T/2 of fourierCoefficients over 0 .. T/2 gives y.
Status fourierSynthesis(std::span<const double> alpha, std::span<const double> beta, FourierBand band,
                        std::span<double> x);
Result<std::vector<double>> fourierSynthesis(std::span<const double> alpha, std::span<const double> beta,
                                             FourierBand band, std::size_t T);

// ---- sums at chosen frequencies -------------------------------------------------

// alpha[J], beta[J] := (2/T) times the sums of y[t] cos(w t) and y[t] sin(w t)
// over t = 0 .. T-1, w = omegas[J] (radians, any finite values; they need not be
// Fourier frequencies), with no special case: at w = 0 and w = pi the sums
// are taken as they stand (beta = 0 there). cos(w t) and sin(w t) are stepped
// from t to t + 1 by a rotation through w and evaluated afresh every 64 steps
// from the angle t w reduced in extended precision, which gives the direct
// sums to a few units of rounding; 0 and pi use the exact values 1 and +-1.
// alpha and beta hold omegas.size() values. O(T) per frequency.
Status frequencyCoefficients(std::span<const double> y, std::span<const double> omegas, std::span<double> alpha,
                             std::span<double> beta);

// The coefficient at the Nyquist frequency pi with the cosine counted once:
// (1/T) sum over t of (-1)^t y[t] (the sine vanishes there). y holds at least
// one finite value. O(T).
Result<double> nyquistCoefficient(std::span<const double> y);

// x[t] := the sum over J, in the order given, of alpha[J] cos(w_J t) +
// beta[J] sin(w_J t), w_J = omegas[J], t = 0 .. x.size()-1, with the angles
// stepped as in frequencyCoefficients. alpha and beta hold omegas.size()
// finite values; x at least one value. O(T) per frequency.
Status frequencySynthesis(std::span<const double> omegas, std::span<const double> alpha, std::span<const double> beta,
                          std::span<double> x);

}  // namespace trendex
