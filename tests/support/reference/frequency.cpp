/*
 * Filters series in the frequency domain and finds turning points. Both cycle functions take
 * Fourier coefficients over a band of indices, weight them and synthesise a series;
 * differencedCycle starts from second differences and divides their gain out again, while
 * residualCycle applies the low-pass side directly. seasonalComponent instead sums chosen
 * frequencies around the seasonal harmonics, which need not be Fourier frequencies of the sample.
 * turningPoints keeps the low frequencies and looks for sign changes in the derivative of their
 * sum.
 */
#include "tests/support/reference/frequency.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace reference::frequency {

namespace {

using real = long double;
constexpr real PI = std::numbers::pi_v<long double>;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// sum over j of weight[j] (a_j cos + b_j sin) at every t.
std::vector<double> synthesis(int T, int first, int last, const std::vector<Coefficient>& c,
                              const std::vector<real>& weight)
{
    // Entries outside first .. last stay zero. An empty band, first > last, yields a series of
    // zeros.
    std::vector<Coefficient> weighted(c.size());
    for (int j = first; j <= last; ++j) weighted[at(j)] = {weight[at(j)] * c[at(j)].a, weight[at(j)] * c[at(j)].b};
    const std::vector<long double> x = fourierSynthesis(at(T), at(first), at(last), weighted);
    return std::vector<double>(x.begin(), x.end());
}

// The band of a filter, as indices.
void band(const Filter& f, int T, int& first, int& last)
{
    // The full range suits the families whose smooth gain does the selecting. For LOWPASS the band
    // starts at the cutoff, so it holds what a low-pass removes; residualCycle therefore sets its
    // own range for that family.
    first = 0;
    last = T / 2;
    if (f.family == Family::LOWPASS) first = frequencyIndex(f.cutoff, T);
    if (f.family == Family::BANDPASS) {
        first = frequencyIndex(f.lower, T);
        last = frequencyIndex(f.upper, T);
    }
}

bool ideal(const Filter& f) { return f.family == Family::LOWPASS || f.family == Family::BANDPASS; }

}  // namespace

int frequencyIndex(double degrees, int T)
{
    if (degrees >= 180) return T / 2;
    // Under the default rounding mode ties go to the even index: T = 60 at 15 degrees gives 2.5
    // and so index 2. T = 100 at 30 degrees gives 8.33 and index 8. The result is capped at T / 2.
    const int j = static_cast<int>(std::nearbyint(static_cast<real>(T) * degrees / 360));
    return j < T / 2 ? j : T / 2;
}

long double twofoldGain(long double omega)
{
    const real s = std::sin(omega / 2);
    // Equals 2 - 2 cos(omega), the factor by which 2 x[t] - x[t-1] - x[t+1] scales a wave of that
    // frequency: 0 at omega = 0 and 4 at pi.
    return 4 * s * s;
}

long double lowpassGain(const Filter& f, long double omega)
{
    switch (f.family) {
    case Family::BUTTERWORTH: {
        // The cutoff is in degrees, so cutoff * PI / 360 is half of it in radians. At the cutoff
        // the ratio is 1 and the gain is 1/2 whatever the order.
        const real ratio = std::tan(omega / 2) / std::tan(f.cutoff * PI / 360);
        return 1 / (1 + std::pow(ratio, 2.0L * f.order));
    }
    case Family::HODRICKPRESCOTT: {
        const real u = twofoldGain(omega);
        return 1 / (1 + f.lambda * u * u);
    }
    case Family::BINOMIAL: return std::pow(std::cos(omega / 2), static_cast<real>(f.order));
    // The ideal families have no gain curve here; their selection is made by the index range.
    default: return 1;
    }
}

long double highpassGain(const Filter& f, long double omega)
{
    switch (f.family) {
    case Family::BUTTERWORTH: {
        // q^(2n) / (1 + q^(2n)) with q = tan(omega/2) / tan(c/2), as
        // 1 / (1 + (tan(c/2) / tan(omega/2))^(2n)).
        const real ratio = std::tan(f.cutoff * PI / 360) / std::tan(omega / 2);
        // In this form the ratio goes to 0 as omega nears pi, instead of a quotient of two huge
        // numbers, and small gains near zero are not lost in a subtraction from 1.
        return 1 / (1 + std::pow(ratio, 2.0L * f.order));
    }
    case Family::HODRICKPRESCOTT: {
        const real u = twofoldGain(omega);
        const real x = f.lambda * u * u;
        // Written as a quotient because at low frequencies the low-pass gain is close to 1, and
        // subtracting it from 1 would cancel most digits.
        return x / (1 + x);
    }
    case Family::BINOMIAL: {
        // 1 - cos(omega/2)^n, near the zero frequency with cos(omega/2) =
        // 1 - 2 sin(omega/4)^2.
        if (omega > 1) return 1 - std::pow(std::cos(omega / 2), static_cast<real>(f.order));
        const real s = std::sin(omega / 4);
        // log1p and expm1 keep the digits of a result near 0: the power is exp(n log(1 - 2 s^2)),
        // and expm1 gives it less 1 without forming the 1.
        return -std::expm1(f.order * std::log1p(-2 * s * s));
    }
    default: return 0;
    }
}

std::vector<long double> filledDifferences(const std::vector<double>& y, int frequency)
{
    const int T = static_cast<int>(y.size());
    std::vector<long double> d(y.size());
    // The cast makes the whole expression long double before anything is subtracted.
    for (int t = 1; t + 1 < T; ++t) d[at(t)] = 2 * static_cast<real>(y[at(t)]) - y[at(t) - 1] - y[at(t) + 1];
    int P = frequency == 12 ? 12 : frequency == 4 ? 4 : 1;
    // Differences exist only at 1 .. T-2, so a longer reach falls back to the nearest neighbour.
    // For monthly data T = 14 keeps P = 12, while T = 13 uses 1.
    if (P > T - 2) P = 1;
    d[0] = d[at(P)];
    d[at(T - 1)] = d[at(T - 1 - P)];
    return d;
}

std::vector<double> differencedCycle(const std::vector<double>& y, int frequency, const Filter& filter)
{
    const int T = static_cast<int>(y.size());
    const std::vector<long double> filled = filledDifferences(y, frequency);
    // The direct sums take doubles: the differences of doubles are exact in
    // long double, and rounded back they lose less than the sums themselves.
    const std::vector<double> d(filled.begin(), filled.end());

    int first = 0, last = 0;
    band(filter, T, first, last);
    if (first < 1) first = 1;  // the zero frequency is dropped: levels cannot be re-inflated there
    std::vector<Coefficient> c(at(T / 2 + 1));
    std::vector<real> w(c.size());
    const std::vector<Coefficient> direct =
        first <= last ? fourierCoefficients(d, at(first), at(last)) : std::vector<Coefficient>{};
    for (int j = first; j <= last; ++j) {
        // direct begins at the band's first frequency, whereas c and w are indexed by j as
        // synthesis expects.
        c[at(j)] = direct[at(j - first)];
        const real omega = 2 * PI * j / T;
        const real u = twofoldGain(omega);
        // Dividing by u undoes the differencing, so the weight acts as the filter's gain on the
        // original levels. At omega = pi, u is 4 and an ideal filter's weight is 1/4.
        w[at(j)] = ideal(filter) ? 1 / u : highpassGain(filter, omega) / u;
    }
    return synthesis(T, first, last, c, w);
}

std::vector<double> residualCycle(const std::vector<double>& r, const Filter& filter)
{
    const int T = static_cast<int>(r.size());
    int first = 0, last = 0;
    band(filter, T, first, last);
    if (filter.family == Family::LOWPASS) {
        first = 0;
        last = frequencyIndex(filter.cutoff, T);
    }
    // The gain families leave out the mean, while LOWPASS keeps it and BANDPASS keeps it only if
    // its lower index is 0.
    if (!ideal(filter)) first = 1;
    std::vector<Coefficient> c(at(T / 2 + 1));
    std::vector<real> w(c.size());
    const std::vector<Coefficient> direct =
        first <= last ? fourierCoefficients(r, at(first), at(last)) : std::vector<Coefficient>{};
    for (int j = first; j <= last; ++j) {
        c[at(j)] = direct[at(j - first)];
        w[at(j)] = ideal(filter) ? 1 : lowpassGain(filter, 2 * PI * j / T);
    }
    return synthesis(T, first, last, c, w);
}

std::vector<long double> bandstopFrequencies(int yearLength, const std::vector<int>& counts, int T)
{
    const real F = 2 * PI / T;
    // Entries are numbered from 1, and those beyond the end of counts read as 0. Entry 2k - 1 is
    // the number of extra frequencies below harmonic k, and entry 2k the number above it.
    auto count = [&](int entry) { return entry <= static_cast<int>(counts.size()) ? counts[at(entry - 1)] : 0; };
    std::vector<real> omegas;
    const int harmonics = yearLength / 2;
    for (int k = 1; k <= harmonics; ++k) {
        const bool last = 2 * k == yearLength;
        // Using PI itself, not a computed quotient, is what lets seasonalComponent recognise this
        // harmonic by exact comparison. Nothing is added above it. For yearLength = 4 and counts
        // {1, 2, 3}, the list is pi/2 - F, pi/2, pi/2 + F, pi/2 + 2F, then pi - 3F up to pi.
        const real h = last ? PI : 2 * PI * k / yearLength;
        for (int J = count(2 * k - 1); J >= 1; --J) omegas.push_back(h - J * F);
        omegas.push_back(h);
        if (!last)
            for (int J = 1; J <= count(2 * k); ++J) omegas.push_back(h + J * F);
    }
    return omegas;
}

std::vector<double> seasonalComponent(const std::vector<double>& r, int yearLength, const std::vector<int>& counts)
{
    const int T = static_cast<int>(r.size());
    const std::vector<real> omegas = bandstopFrequencies(yearLength, counts, T);
    // pi (the last harmonic of an even year) counts its cosine once and has
    // no sine; every other frequency gets its pair of coefficients.
    std::vector<Coefficient> c(omegas.size());
    for (std::size_t k = 0; k < omegas.size(); ++k) {
        if (omegas[k] == PI) {
            real alternating = 0;
            for (int u = 0; u < T; ++u) alternating += (u % 2 == 0 ? 1 : -1) * static_cast<real>(r[at(u)]);
            c[k] = {alternating / T, 0};
        } else {
            c[k] = frequencyCoefficient(r, omegas[k]);
        }
    }
    const std::vector<long double> s = frequencySynthesis(omegas, c, at(T));
    return std::vector<double>(s.begin(), s.end());
}

std::vector<long double> derivativeOnGrid(const std::vector<Coefficient>& c, int period, int span, int W)
{
    std::vector<long double> x(at(W));
    for (int p = 0; p < W; ++p) {
        // The grid covers span in W equal steps and stops one short of its end; span 120 with W =
        // 480 steps by 0.25.
        const real t = static_cast<real>(p) * span / W;
        real sum = 0;
        for (std::size_t j = 1; j < c.size(); ++j) {
            const real omega = 2 * PI * static_cast<real>(j) / period;
            // The derivative of a cos + b sin. The constant term j = 0 has none, so the loop
            // starts at 1.
            sum += omega * (c[j].b * std::cos(omega * t) - c[j].a * std::sin(omega * t));
        }
        x[at(p)] = sum;
    }
    return x;
}

std::vector<int> derivativeSignChanges(const std::vector<Coefficient>& c, int period, int span, int W, int most)
{
    const std::vector<long double> x = derivativeOnGrid(c, period, span, W);
    std::vector<int> points;
    // Each p recorded is the right-hand end of the grid step where the sign flips. An exact zero
    // on the grid gives a product of 0 and is not counted, and the scan stops after `most` points.
    for (int p = 1; p < W && static_cast<int>(points.size()) < most; ++p)
        if (x[at(p)] * x[at(p - 1)] < 0) points.push_back(p);
    return points;
}

std::vector<int> turningPoints(const std::vector<double>& r, double cutoff, int W, int span)
{
    const int T = static_cast<int>(r.size());
    const int K = frequencyIndex(cutoff, T);
    std::vector<Coefficient> c = fourierCoefficients(r, 0, at(K));
    // Cutting the coefficients at K smooths the series before it is differentiated. A span of 0
    // means the whole sample, and at most 50 points are returned.
    return derivativeSignChanges(c, T, span == 0 ? T : span, W, 50);
}

}  // namespace reference::frequency
