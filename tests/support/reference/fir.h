// References for the finite impulse response filters, written from their
// textbook definitions: the Henderson weights from the conditions that fix
// them, Musgrave's end weights, the Henderson trend point by point, the
// Baxter-King cycle by the standard procedure, the Christiano-Fitzgerald cycle
// as a direct full-sample sum on the data less the end-year line, and the
// binomial weights from Pascal's triangle and its cycle from direct Fourier
// sums. Slow and plain on purpose.
// Frequencies in radians.
#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

namespace reference::fir {

constexpr double PI = std::numbers::pi;

// The Henderson filter of 2M + 1 terms is the one that passes cubics
// unchanged and has the smoothest weights; its weights are W(j) (a + b j^2)
// with W(j) = ((M+1)^2 - j^2)((M+2)^2 - j^2)((M+3)^2 - j^2), a and b fixed by
// the two conditions sum w = 1 and sum j^2 w = 0 (the odd moments vanish by
// symmetry). Returns w[0 .. M].
std::vector<double> henderson(int span);

// Musgrave's ratio of irregular to trend variation by span (5, 7, 9, 13, 23).
double musgraveRatio(int span);

// Musgrave's asymmetric weights when only the first R of the N = 2M + 1 points
// of the window (counted from the far end, the target at M + 1) are present:
// with the symmetric weights w(1) .. w(N) in window order, the missing ones
// are spread over the present ones so that a line with a small slope, whose
// size is set by the ratio of irregular to trend variation, is revised least:
//   u(k) = w(k) + (1/R) sum_miss w(i)
//          + (k - c) D / (1 + D R (R^2 - 1) / 12) sum_miss (i - c) w(i),
// c = (R + 1) / 2, D = 4 / (pi ratio^2). Returns u(1) .. u(R) in u[0 .. R-1].
std::vector<double> musgrave(int span, int R, double ratio);

// The end weights as the filter uses them: the fixed tables of span 5, the
// formula for the others.
std::vector<double> endWeights(int span, int R);

// The Henderson trend with Musgrave ends, point by point from the definitions:
// the end weights of endWeights, or, given a ratio, musgrave's with it.
std::vector<double> hendersonTrend(const std::vector<double>& x, int span, double ratio = 0);

// Ideal bandpass weight at lag j between w1 and w2 radians.
double idealBandpass(std::int64_t j, double w1, double w2);

// The Baxter-King weights of 2K + 1 terms (K = (span - 1) / 2) for the band
// w1 to w2: the ideal weights, each shifted by the same theta so that the
// 2K + 1 of them sum to zero. Returns b[0 .. K].
std::vector<double> baxterKingWeights(int span, double w1, double w2);

// The Baxter-King cycle: the symmetric moving average of those weights where
// it fits inside the sample, zero at the K points at each end.
std::vector<double> baxterKingCycle(const std::vector<double>& x, int span, double w1, double w2);

// The least-squares line a + b t through the first Q and the last Q points,
// Q the observations in a year, held to T div 2 for a short series.
struct Line {
    double a = 0;
    double b = 0;
};
Line endYearLine(const std::vector<double>& x, int perYear);

// The data less the end-year line.
std::vector<double> endYearResiduals(const std::vector<double>& x, int perYear);

// The Christiano-Fitzgerald cycle of the detrended data y at point t: the
// ideal bandpass weights over the whole sample, sum_j B[|t - j|] y[j], summed
// in long double.
double christianoFitzgeraldAt(const std::vector<double>& y, std::size_t t, double w1, double w2);

// The Christiano-Fitzgerald cycle at every point: the data less the end-year
// line, then the full-sample sum.
std::vector<double> christianoFitzgeraldCycle(const std::vector<double>& x, double w1, double w2, int perYear);

// The binomial weights of span N + 1 from row N of Pascal's triangle, halved
// N times: w[j] = C(N, N/2 + j) / 2^N, j = 0 .. N/2.
std::vector<double> binomialWeights(int span);

// The binomial cycle of order N worked in the frequency domain by direct
// Fourier sums: the centred twofold differences of x, their ends taken from
// yearLength points inside (the neighbours when the series is too short for
// that), their Fourier coefficients at 2 pi j / T, j = 0 .. T/2, each times
// (1 - |cos(w/2)|^N) / (2 sin(w/2))^2 (0 at j = 0), and their synthesis.
// O(T^2).
std::vector<double> binomialCycle(const std::vector<double>& x, int order, int yearLength);

// The gain of the symmetric weights w[0 .. M] at omega radians.
double gain(const std::vector<double>& weights, double omega);

// A seeded random walk of T points with standard normal steps from `start`.
std::vector<double> randomWalk(int T, unsigned seed, double start = 100);

}  // namespace reference::fir
