// Discrete Fourier transforms and Fourier sums by their definitions, in long
// double: the reference the engine's fast transforms, coefficient sets and
// syntheses are checked against. Every angle of a Fourier frequency is
// 2 pi ((k t) mod n) / n, reduced exactly in integers before it is evaluated.
// O(n) per frequency: slow and plain on purpose.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace reference {

using LComplex = std::complex<long double>;

// X[k] = sum over t of x[t] e^(-2 pi i k t / n) (e^(+...) when backward),
// unscaled, for every k = 0 .. n-1. O(n^2).
std::vector<LComplex> dft(const std::vector<std::complex<double>>& x, bool backward = false);

// The same at the frequencies ks only (any k >= 0, taken mod n); O(n) for the
// table of roots, then O(n) per frequency.
std::vector<LComplex> dftAt(const std::vector<std::complex<double>>& x, const std::vector<std::size_t>& ks,
                            bool backward = false);
std::vector<LComplex> dftAt(const std::vector<double>& x, const std::vector<std::size_t>& ks);

// A pair of Fourier coefficients: a of the cosine, b of the sine.
struct Coefficient {
    long double a = 0;
    long double b = 0;
};

// The coefficients of x (T points) at the Fourier frequency j >= 0:
// (2/T) sum x[t] cos(2 pi j t / T) and the same with sin; at j = 0 the mean
// (no sine), at the Nyquist frequency 2j = T of an even sample the cosine
// once and no sine.
Coefficient fourierCoefficient(const std::vector<double>& x, std::size_t j);
// The same for j = first .. last (element j - first), with one table of roots.
std::vector<Coefficient> fourierCoefficients(const std::vector<double>& x, std::size_t first, std::size_t last);

// (2/T) sum x[t] cos(omega t) and sin(omega t) at any frequency (radians), the
// angle omega t formed in long double: no special case anywhere.
Coefficient frequencyCoefficient(const std::vector<double>& x, long double omega);

// The sum over J of c[J].a cos(omegas[J] t) + c[J].b sin(omegas[J] t) at t =
// 0 .. T-1, each angle omega t formed in long double.
std::vector<long double> frequencySynthesis(const std::vector<long double>& omegas, const std::vector<Coefficient>& c,
                                            std::size_t T);

// The synthesis sum over j = first .. last of c[j].a cos(2 pi j t / T) +
// c[j].b sin(2 pi j t / T) at t = 0 .. T-1 (the sine at j = 0 vanishes).
std::vector<long double> fourierSynthesis(std::size_t T, std::size_t first, std::size_t last,
                                          const std::vector<Coefficient>& c);

}  // namespace reference
