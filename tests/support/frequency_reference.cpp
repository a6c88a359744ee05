/*
 * Computes reference cycles, seasonal components and turning points from trigonometric sums in
 * long double. differencedCycle and residualCycle share one path: band turns the filter into a
 * range of Fourier indices, coefficient analyses the series at each index, a weight is chosen for
 * it, and synthesis adds the weighted terms up again. seasonalComponent works from angles rather
 * than indices, and turningPoints looks for sign changes in the derivative of a lowpass sum. No
 * state is kept between calls.
 */
#include "tests/support/frequency_reference.h"

#include <cmath>
#include <numbers>

#include "tests/support/reference/dft.h"

namespace freqref {

namespace {

using real = long double;
constexpr real PI = std::numbers::pi_v<long double>;

using reference::Coefficient;

// (2/T) sum x[t] cos(j w t) and sin, w = 2 pi / T; the mean at j = 0; at the
// Nyquist frequency of an even sample the cosine once and no sine.
Coefficient coefficient(const std::vector<double>& x, int j)
{
    return reference::fourierCoefficient(x, static_cast<std::size_t>(j));
}

real butterworthGain(real omega, real cutoffDegrees, int order)
{
    // The division by 360 gives half the cut-off in radians, to match omega / 2. At the cut-off
    // itself the ratio is 1, so the gain is 1/2 for any order.
    const real ratio = std::tan(omega / 2) / std::tan(cutoffDegrees * PI / 360);
    return 1 / (1 + std::pow(ratio, 2 * order));
}

real hpGain(real omega, real lambda)
{
    // u equals 4 sin^2(omega / 2), rising from 0 at the zero frequency to 4 at pi, so the gain
    // falls from 1 to 1 / (1 + 16 lambda).
    const real u = 2 - 2 * std::cos(omega);
    return 1 / (1 + lambda * u * u);
}

real lowpassGain(const Filter& f, real omega)
{
    return f.family == Family::BUTTERWORTH ? butterworthGain(omega, f.cutoff, f.order) : hpGain(omega, f.lambda);
}

// sum over j of weight[j] (a_j cos + b_j sin) at every t.
std::vector<double> synthesis(int T, int first, int last, const std::vector<Coefficient>& c,
                              const std::vector<real>& weight)
{
    std::vector<Coefficient> weighted(c.size());
    for (int j = first; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j);
        weighted[k] = {weight[k] * c[k].a, weight[k] * c[k].b};
    }
    const std::vector<long double> x = reference::fourierSynthesis(
        static_cast<std::size_t>(T), static_cast<std::size_t>(first), static_cast<std::size_t>(last), weighted);
    return std::vector<double>(x.begin(), x.end());
}

// The band of a filter, as indices.
void band(const Filter& f, int T, int& first, int& last)
{
    // The Butterworth and Hodrick-Prescott filters keep the whole range, as their gain does the
    // selecting. For LOWPASS the range is the part above the cut-off: with T = 120 and 30 degrees
    // it is 10 .. 60.
    first = 0;
    last = T / 2;
    if (f.family == Family::LOWPASS) first = frequencyIndex(f.cutoff, T);
    if (f.family == Family::BANDPASS) {
        first = frequencyIndex(f.lower, T);
        last = frequencyIndex(f.upper, T);
    }
}

}  // namespace

int frequencyIndex(double degrees, int T)
{
    if (degrees >= 180) return T / 2;
    // nearbyint follows the current rounding mode; in the default one, T = 100 at 45 degrees gives
    // 12.5 and so index 12.
    const int j = static_cast<int>(std::nearbyint(static_cast<real>(T) * degrees / 360));
    return j < T / 2 ? j : T / 2;
}

std::vector<double> differencedCycle(const std::vector<double>& y, int frequency, const Filter& filter)
{
    const int T = static_cast<int>(y.size());
    std::vector<double> d(y.size());
    for (int t = 1; t + 1 < T; ++t)
        d[static_cast<std::size_t>(t)] = 2 * y[static_cast<std::size_t>(t)] - y[static_cast<std::size_t>(t) - 1] -
                                         y[static_cast<std::size_t>(t) + 1];
    int P = frequency == 12 ? 12 : frequency == 4 ? 4 : 1;
    // d[P] and d[T-1-P] must be interior values, which run from 1 to T - 2. Monthly data with T =
    // 14 can still use P = 12, copying d[12] and d[1] to the ends; with T = 13 the step falls back
    // to 1.
    if (P > T - 2) P = 1;
    d[0] = d[static_cast<std::size_t>(P)];
    d[static_cast<std::size_t>(T - 1)] = d[static_cast<std::size_t>(T - 1 - P)];

    int first = 0, last = 0;
    band(filter, T, first, last);
    if (first < 1) first = 1;  // the zero frequency is dropped: levels cannot be re-inflated there
    std::vector<Coefficient> c(static_cast<std::size_t>(T / 2 + 1));
    std::vector<real> w(c.size());
    for (int j = first; j <= last; ++j) {
        c[static_cast<std::size_t>(j)] = coefficient(d, j);
        const real omega = 2 * PI * j / T;
        const real u = 2 - 2 * std::cos(omega);
        const bool ideal = filter.family == Family::LOWPASS || filter.family == Family::BANDPASS;
        // Twofold differencing multiplies the component at omega by u, so dividing by u brings it
        // back to levels. At index 0 u would be 0, hence the lower limit of 1 above.
        w[static_cast<std::size_t>(j)] = ideal ? 1 / u : (1 - lowpassGain(filter, omega)) / u;
    }
    return synthesis(T, first, last, c, w);
}

std::vector<double> residualCycle(const std::vector<double>& r, const Filter& filter)
{
    const int T = static_cast<int>(r.size());
    int first = 0, last = 0;
    band(filter, T, first, last);
    // Residuals need the low side of the cut-off, so the range from band is replaced: T = 120 and
    // 30 degrees give 0 .. 10 here, not 10 .. 60.
    if (filter.family == Family::LOWPASS) {
        first = 0;
        last = frequencyIndex(filter.cutoff, T);
    }
    const bool ideal = filter.family == Family::LOWPASS || filter.family == Family::BANDPASS;
    // The smooth filters leave out index 0, and with it the mean of the residuals.
    if (!ideal) first = 1;
    std::vector<Coefficient> c(static_cast<std::size_t>(T / 2 + 1));
    std::vector<real> w(c.size());
    for (int j = first; j <= last; ++j) {
        c[static_cast<std::size_t>(j)] = coefficient(r, j);
        w[static_cast<std::size_t>(j)] = ideal ? 1 : lowpassGain(filter, 2 * PI * j / T);
    }
    return synthesis(T, first, last, c, w);
}

std::vector<double> seasonalComponent(const std::vector<double>& r, int frequency, const std::vector<int>& counts)
{
    const int T = static_cast<int>(r.size());
    const real F = 2 * PI / T;
    // Entries are numbered from 1, and one past the end of counts is 0, so a short or empty vector
    // is allowed. Entry 0 must not be asked for, which the test of aboveEntry ensures.
    auto count = [&](int entry) { return entry <= static_cast<int>(counts.size()) ? counts[entry - 1] : 0; };
    // The seasonal frequencies (k pi / 6 or k pi / 2) with their entries below
    // and above (0 for none: pi has no neighbours above).
    std::vector<real> omegas;
    const int harmonics = frequency == 12 ? 6 : 2;
    for (int k = 1; k <= harmonics; ++k) {
        const real h = k * PI / harmonics;
        // Monthly harmonic k has entry 2k - 1 below and 2k above, so pi has only entry 11.
        // Quarterly data has entries 1 and 2 around pi / 2, and 3 below pi.
        const int belowEntry = frequency == 12 ? 2 * k - 1 : (k == 1 ? 1 : 3);
        const int aboveEntry = k == harmonics ? 0 : (frequency == 12 ? 2 * k : 2);
        // Counting J down lists the neighbours from the farthest to the nearest. Since pi has none
        // above, it is the last angle pushed, and the size() - 1 below relies on that.
        for (int J = count(belowEntry); J >= 1; --J) omegas.push_back(h - J * F);
        omegas.push_back(h);
        if (aboveEntry != 0)
            for (int J = 1; J <= count(aboveEntry); ++J) omegas.push_back(h + J * F);
    }
    // Every frequency but the last (pi, taken once below) gets its pair of
    // coefficients.
    const std::size_t P = omegas.size() - 1;
    std::vector<Coefficient> c(P);
    for (std::size_t k = 0; k < P; ++k) c[k] = reference::frequencyCoefficient(r, omegas[k]);
    // At pi the cosine is +1 and -1 in turn and the sine is 0, so one alternating sum divided by T
    // replaces the pair. For 1, -1, 1, -1 the sum is 4 and the amplitude 1.
    real alternating = 0;
    for (int u = 0; u < T; ++u)
        alternating += (u % 2 == 0 ? 1 : -1) * static_cast<real>(r[static_cast<std::size_t>(u)]);
    std::vector<double> s(r.size());
    for (int t = 0; t < T; ++t) {
        real x = (t % 2 == 0 ? 1 : -1) * alternating / T;
        for (std::size_t k = 0; k < P; ++k) x += c[k].a * std::cos(omegas[k] * t) + c[k].b * std::sin(omegas[k] * t);
        s[static_cast<std::size_t>(t)] = static_cast<double>(x);
    }
    return s;
}

std::vector<int> turningPoints(const std::vector<double>& r, double cutoff, int W)
{
    const int T = static_cast<int>(r.size());
    const int K = frequencyIndex(cutoff, T);
    std::vector<Coefficient> c(static_cast<std::size_t>(K + 1));
    for (int j = 1; j <= K; ++j) c[static_cast<std::size_t>(j)] = coefficient(r, j);
    // The term a cos + b sin has the derivative omega (b cos - a sin). The constant term vanishes,
    // so the sums start at j = 1.
    auto derivative = [&](int p) {
        const real t = static_cast<real>(p) * T / W;
        real x = 0;
        for (int j = 1; j <= K; ++j) {
            const real omega = 2 * PI * j / T;
            x += omega * (c[static_cast<std::size_t>(j)].b * std::cos(omega * t) -
                          c[static_cast<std::size_t>(j)].a * std::sin(omega * t));
        }
        return x;
    };
    std::vector<int> points;
    real before = derivative(0);
    // Each pixel is compared with the one before it, starting from the derivative at pixel 0. When
    // K is 0 the derivative is 0 throughout and the list stays empty.
    for (int p = 1; p < W && points.size() < 50; ++p) {
        const real now = derivative(p);
        if (now * before < 0) points.push_back(p);
        before = now;
    }
    return points;
}

}  // namespace freqref
