// The frequency-domain filters written from their definitions, independent of
// the program and of the engine: every Fourier coefficient a direct sum over
// the sample in long double (reference/dft.h), every gain in closed form in
// long double, in the forms that keep their digits near the zero frequency.
// O(T^2) for a whole filtered series: slow and plain on purpose.
//
// Cut-offs are in degrees here, as the program's pages take them; a cut-off
// names the Fourier frequency of index T degrees / 360 rounded to the nearest
// whole number (halves to even), held at T div 2.
#pragma once

#include <vector>

#include "tests/support/reference/dft.h"

namespace reference::frequency {

enum class Family { LOWPASS, BANDPASS, BUTTERWORTH, HODRICKPRESCOTT, BINOMIAL };

struct Filter {
    Family family = Family::LOWPASS;
    double cutoff = 0;  // degrees: lowpass, Butterworth
    double lower = 0;   // degrees: bandpass
    double upper = 0;
    int order = 0;      // Butterworth, binomial
    double lambda = 0;  // Hodrick-Prescott
};

// The coefficient index of a frequency in degrees for a sample of T points:
// T degrees / 360 rounded to the nearest integer (halves to even), held at
// the highest Fourier frequency T div 2.
int frequencyIndex(double degrees, int T);

// The gain of the centred twofold difference, 4 sin(omega/2)^2.
long double twofoldGain(long double omega);

// The lowpass gain of Butterworth (1 / (1 + (tan(omega/2) / tan(c/2))^(2n))),
// Hodrick-Prescott (1 / (1 + lambda u^2)) and the binomial (cos(omega/2)^n),
// and its complement 1 - gain, each in closed form (the complement without
// the cancellation of 1 - gain near the zero frequency). omega in radians,
// above 0.
long double lowpassGain(const Filter& filter, long double omega);
long double highpassGain(const Filter& filter, long double omega);

// The centred twofold difference d[t] = 2 y[t] - y[t-1] - y[t+1] for t = 1 ..
// T - 2, with d[0] = d[P] and d[T-1] = d[T-1-P], P one year of the data
// frequency (12 for 12, 4 for 4, 1 for any other) or 1 when the series is too
// short for it.
std::vector<long double> filledDifferences(const std::vector<double>& y, int frequency);

// Data not detrended: the cycle (highpass or bandpass component, in levels)
// of y by twofold differencing: the coefficients of the filled differences
// over the filter's band (the ideal lowpass from its cut-off's index up, the
// bandpass over its two, the others 1 .. T div 2) divided by the twofold
// gain (the ideal filters) or weighted by highpassGain / twofold gain,
// synthesised.
std::vector<double> differencedCycle(const std::vector<double>& y, int frequency, const Filter& filter);

// Residuals of a polynomial trend: the cycle of r, its coefficients over the
// band (the ideal filters, zero frequency included when the band starts
// there) or over 1 .. T div 2 weighted by the lowpass gain.
std::vector<double> residualCycle(const std::vector<double>& r, const Filter& filter);

// The frequencies of the bandstop for a year of s observations (4, 12, or any
// other of 2 or more): the harmonics 2 pi k / s, k = 1 .. s div 2, each with
// counts[i] neighbouring Fourier frequencies (2 pi / T apart) below and
// above in the bandstop page's entry order (below the first, above it, below
// the second, ...; pi has no entry above); missing counts are 0.
std::vector<long double> bandstopFrequencies(int yearLength, const std::vector<int>& counts, int T);

// The bandstop: the component of r at those frequencies, (2/T) sums for each
// and the cosine at pi taken once.
std::vector<double> seasonalComponent(const std::vector<double>& r, int yearLength, const std::vector<int>& counts);

// The derivative of the trigonometric series sum over j of c[j].a
// cos(omega_j t) + c[j].b sin(omega_j t), omega_j = 2 pi j / period, at
// t = p span / W, p = 0 .. W - 1, term by term.
std::vector<long double> derivativeOnGrid(const std::vector<Coefficient>& c, int period, int span, int W);

// The sign changes of the derivative of the trigonometric series sum over
// j of c[j].a cos(omega_j t) + c[j].b sin(omega_j t), omega_j = 2 pi j /
// period, at t = p span / W, p = 0 .. W - 1: the pixels p = 1 .. W - 1 at which
// it changes sign from p - 1, at most `most`.
std::vector<int> derivativeSignChanges(const std::vector<Coefficient>& c, int period, int span, int W, int most);

// The turning points of the ideal lowpass cycle of r (cut-off in degrees) on
// a frame of W pixels over the first `span` points of r (0: all of them), at
// most 50.
std::vector<int> turningPoints(const std::vector<double>& r, double cutoff, int W, int span = 0);

}  // namespace reference::frequency
