// Complex arithmetic in the plain rectangular formulas the root finders and
// the pole-zero sets are computed with: a quotient by the conjugate over the
// squared modulus, a modulus as the root of the sum of squares, a principal
// square root from the modulus. They are written out, rather than left to
// std::complex's operators (which scale, and test for infinities, each in its
// own way), so that the roots found are the same on every platform and in
// every build. Inline and free of state.
#pragma once

#include <cmath>
#include <complex>

namespace trendex {

using Complex = std::complex<double>;

// sqrt(re^2 + im^2), unscaled: it overflows only for moduli beyond about
// 1E154, far from the polynomial values and poles of the filters.
inline double modulus(Complex a) { return std::sqrt(a.real() * a.real() + a.imag() * a.imag()); }

// a b as (ac - bd, bc + ad).
inline Complex product(Complex a, Complex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.imag() * b.real() + a.real() * b.imag()};
}

// a / b as a conj(b) / |b|^2; b must not be 0 (the quotient is then not
// finite).
inline Complex quotient(Complex a, Complex b)
{
    const double d = b.real() * b.real() + b.imag() * b.imag();
    return {(a.real() * b.real() + a.imag() * b.imag()) / d, (a.imag() * b.real() - a.real() * b.imag()) / d};
}

// The principal square root: real part sqrt((|a| + re) / 2) >= 0, imaginary
// part sqrt((|a| - re) / 2) with the sign of im (+ for im = 0).
inline Complex principalRoot(Complex a)
{
    const double rho = modulus(a);
    const double im = std::sqrt((rho - a.real()) * 0.5);
    return {std::sqrt((a.real() + rho) * 0.5), a.imag() < 0 ? -im : im};
}

}  // namespace trendex
