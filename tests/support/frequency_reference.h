// The tests' own frequency-domain filters, written from their definitions and
// independent of the program's routines: every Fourier coefficient is a
// direct sum over the sample in long double, every angle formed on its own.
#pragma once

#include <vector>

namespace freqref {

enum class Family { LOWPASS, BANDPASS, BUTTERWORTH, HODRICKPRESCOTT };

struct Filter {
    Family family = Family::LOWPASS;
    double cutoff = 0;  // degrees: lowpass, Butterworth
    double lower = 0;   // degrees: bandpass
    double upper = 0;
    int order = 0;      // Butterworth
    double lambda = 0;  // Hodrick-Prescott
};

// The coefficient index of a frequency in degrees for a sample of T points:
// T degrees / 360 rounded to the nearest integer (halves to even), held at
// the highest Fourier frequency T div 2.
int frequencyIndex(double degrees, int T);

// Data not detrended: the cycle (highpass or bandpass component, in levels)
// of y by twofold differencing. d[t] = 2 y[t] - y[t-1] - y[t+1] for
// t = 1 .. T - 2, d[0] = d[P], d[T-1] = d[T-1-P] with P one season (12, 4, or
// 1 for other data, 1 when the series is too short), the coefficients of d
// over the filter's band divided by 2 - 2 cos(omega) (the ideal filters) or
// weighted by (1 - lowpass gain) / (2 - 2 cos(omega)), synthesised.
std::vector<double> differencedCycle(const std::vector<double>& y, int frequency, const Filter& filter);

// Residuals of a polynomial trend: the cycle of r, its coefficients over the
// band (the ideal filters, zero frequency included when the band starts
// there) or over 1 .. T div 2 weighted by the lowpass gain.
std::vector<double> residualCycle(const std::vector<double>& r, const Filter& filter);

// The bandstop: the component of r at the seasonal frequencies of quarterly
// (4) or monthly (12) data and counts[i] neighbouring Fourier frequencies
// below or above them, in the bandstop page's entry order; pi taken once.
std::vector<double> seasonalComponent(const std::vector<double>& r, int frequency, const std::vector<int>& counts);

// The turning points of the ideal lowpass cycle of r (cut-off in degrees) on
// a frame of W pixels: the pixels p = 1 .. W - 1 at which the derivative at
// time p T / W changes sign from p - 1, at most 50.
std::vector<int> turningPoints(const std::vector<double>& r, double cutoff, int W);

}  // namespace freqref
