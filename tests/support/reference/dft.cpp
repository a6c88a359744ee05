/*
 * Evaluates Fourier sums term by term. The transforms all end in the complex dftAt, which reads
 * its angles from a table built once per call by roots; the real overload widens its input, and
 * dft asks for every k. fourierCoefficients turns those sums into cosine and sine pairs, and
 * fourierSynthesis goes back from pairs to points with the same kind of table.
 * frequencyCoefficient and frequencySynthesis stand apart: they take angles in radians and call
 * cos and sin for each term.
 */
#include "tests/support/reference/dft.h"

#include <cmath>
#include <numbers>

namespace reference {

namespace {

constexpr long double PI = std::numbers::pi_v<long double>;

// e^(2 pi i r / n) for r = 0 .. n-1.
std::vector<LComplex> roots(std::size_t n)
{
    std::vector<LComplex> w(n);
    for (std::size_t r = 0; r < n; ++r) {
        const long double angle = 2 * PI * static_cast<long double>(r) / static_cast<long double>(n);
        w[r] = {std::cos(angle), std::sin(angle)};
    }
    return w;
}

}  // namespace

std::vector<LComplex> dftAt(const std::vector<std::complex<double>>& x, const std::vector<std::size_t>& ks,
                            bool backward)
{
    const std::size_t n = x.size();
    const std::vector<LComplex> w = roots(n);
    std::vector<LComplex> out;
    // The products written out: std::complex's operator* guards against
    // infinities at a cost that would dominate here.
    const long double sign = backward ? 1 : -1;
    for (std::size_t k : ks) {
        long double re = 0, im = 0;
        // r stays equal to (k t) mod n by adding step and subtracting n at most once, as both are
        // below n. For n = 8 and k = 3 it runs 0, 3, 6, 1, 4, 7, 2, 5. The series must not be
        // empty when ks has entries, because of the remainder by n.
        const std::size_t step = k % n;
        for (std::size_t t = 0, r = 0; t < n; ++t) {
            const long double c = w[r].real(), s = sign * w[r].imag();
            const long double a = x[t].real(), b = x[t].imag();
            re += a * c - b * s;
            im += a * s + b * c;
            r += step;
            if (r >= n) r -= n;
        }
        out.emplace_back(re, im);
    }
    return out;
}

std::vector<LComplex> dftAt(const std::vector<double>& x, const std::vector<std::size_t>& ks)
{
    return dftAt(std::vector<std::complex<double>>(x.begin(), x.end()), ks);
}

std::vector<LComplex> dft(const std::vector<std::complex<double>>& x, bool backward)
{
    std::vector<std::size_t> ks(x.size());
    for (std::size_t k = 0; k < ks.size(); ++k) ks[k] = k;
    return dftAt(x, ks, backward);
}

std::vector<Coefficient> fourierCoefficients(const std::vector<double>& x, std::size_t first, std::size_t last)
{
    const std::size_t T = x.size();
    std::vector<std::size_t> ks;
    for (std::size_t j = first; j <= last; ++j) ks.push_back(j);
    const std::vector<LComplex> X = dftAt(x, ks);
    std::vector<Coefficient> out;
    for (std::size_t i = 0; i < ks.size(); ++i) {
        // The forward transform carries e^(-i angle), so its imaginary part is minus the sine sum;
        // the sign is turned back here.
        Coefficient c{X[i].real() * 2 / static_cast<long double>(T), -X[i].imag() * 2 / static_cast<long double>(T)};
        // At these frequencies the squared cosine sums to T rather than T/2, so the factor 2/T is
        // halved. For T = 8 they are j = 0 and j = 4; an odd T has no Nyquist term.
        if (ks[i] == 0 || 2 * ks[i] == T) {
            c.a /= 2;
            c.b = 0;
        }
        out.push_back(c);
    }
    return out;
}

Coefficient fourierCoefficient(const std::vector<double>& x, std::size_t j) { return fourierCoefficients(x, j, j)[0]; }

Coefficient frequencyCoefficient(const std::vector<double>& x, long double omega)
{
    Coefficient c;
    for (std::size_t t = 0; t < x.size(); ++t) {
        const long double angle = omega * static_cast<long double>(t);
        c.a += x[t] * std::cos(angle);
        c.b += x[t] * std::sin(angle);
    }
    c.a *= 2.0L / static_cast<long double>(x.size());
    c.b *= 2.0L / static_cast<long double>(x.size());
    return c;
}

std::vector<long double> frequencySynthesis(const std::vector<long double>& omegas, const std::vector<Coefficient>& c,
                                            std::size_t T)
{
    std::vector<long double> out(T, 0.0L);
    for (std::size_t t = 0; t < T; ++t) {
        long double x = 0;
        for (std::size_t J = 0; J < omegas.size(); ++J) {
            const long double angle = omegas[J] * static_cast<long double>(t);
            x += c[J].a * std::cos(angle) + c[J].b * std::sin(angle);
        }
        out[t] = x;
    }
    return out;
}

std::vector<long double> fourierSynthesis(std::size_t T, std::size_t first, std::size_t last,
                                          const std::vector<Coefficient>& c)
{
    const std::vector<LComplex> w = roots(T);
    std::vector<long double> out(T, 0.0L);
    for (std::size_t t = 0; t < T; ++t) {
        long double x = 0;
        for (std::size_t j = first; j <= last; ++j) {
            // c is indexed by j itself, not by j - first, so it needs last + 1 entries even when
            // first is above 0. Reducing j before multiplying keeps the product below T^2.
            const LComplex root = w[(j % T) * t % T];
            x += c[j].a * root.real() + c[j].b * root.imag();
        }
        out[t] = x;
    }
    return out;
}

}  // namespace reference
