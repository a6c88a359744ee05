// Reference computations of the FIR filters, written from their textbook
// definitions and shared by the FIR tests. None of them calls the routines
// under test.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <random>
#include <vector>

namespace firref {

constexpr double PI = std::numbers::pi;

// The Henderson filter of 2M + 1 terms is the one that passes cubics unchanged
// and has the smoothest weights; its weights are W(j) (a + b j^2) with
// W(j) = ((M+1)^2 - j^2)((M+2)^2 - j^2)((M+3)^2 - j^2), a and b fixed by the
// two conditions sum w = 1 and sum j^2 w = 0 (the odd moments vanish by
// symmetry). Returns w[0 .. M].
inline std::vector<double> henderson(int span)
{
    const int M = (span - 1) / 2;
    auto W = [M](int j) {
        const double jj = static_cast<double>(j) * j;
        return ((M + 1.0) * (M + 1) - jj) * ((M + 2.0) * (M + 2) - jj) * ((M + 3.0) * (M + 3) - jj);
    };
    double S0 = 0, S2 = 0, S4 = 0;
    for (int j = -M; j <= M; ++j) {
        const double jj = static_cast<double>(j) * j;
        S0 += W(j);
        S2 += jj * W(j);
        S4 += jj * jj * W(j);
    }
    const double a = 1 / (S0 - S2 * S2 / S4);
    const double b = -a * S2 / S4;
    std::vector<double> w(M + 1);
    for (int j = 0; j <= M; ++j) w[j] = W(j) * (a + b * j * j);
    return w;
}

// Musgrave's ratio of irregular to trend variation by span.
inline double musgraveRatio(int span)
{
    static const std::map<int, double> ratios = {{5, 0.001}, {7, 4.5}, {9, 1.0}, {13, 3.5}, {23, 4.5}};
    return ratios.at(span);
}

// Musgrave's asymmetric weights when only the first R of the N = 2M + 1 points
// of the window (counted from the far end, the target at M + 1) are present:
// with the symmetric weights w(1) .. w(N) in window order, the missing ones
// are spread over the present ones so that a line with a small slope, whose
// size is set by the ratio of irregular to trend variation, is revised least:
//   u(k) = w(k) + (1/R) sum_miss w(i)
//          + (k - c) D / (1 + D R (R^2 - 1) / 12) sum_miss (i - c) w(i),
// c = (R + 1) / 2, D = 4 / (pi ratio^2). Returns u(1) .. u(R) in u[0 .. R-1].
inline std::vector<double> musgrave(int span, int R, double ratio)
{
    const std::vector<double> h = henderson(span);
    const int M = (span - 1) / 2;
    std::vector<double> w(span);
    for (int k = 0; k < span; ++k) w[k] = h[std::abs(k - M)];
    const double c = (R + 1) / 2.0;
    double missing = 0, moment = 0;
    for (int i = R + 1; i <= span; ++i) {
        missing += w[i - 1];
        moment += (i - c) * w[i - 1];
    }
    const double D = 4 / (PI * ratio * ratio);
    const double slope = D / (1 + D * R * (static_cast<double>(R) * R - 1) / 12);
    std::vector<double> u(R);
    for (int k = 1; k <= R; ++k) u[k - 1] = w[k - 1] + missing / R + (k - c) * slope * moment;
    return u;
}

// The end weights as the filter uses them: the fixed tables of span 5, the
// formula for the others.
inline std::vector<double> endWeights(int span, int R)
{
    if (span == 5 && R == 3) return {-0.18357, 0.36713, 0.81643};
    if (span == 5 && R == 4) return {-0.03671, 0.29371, 0.52273, 0.22023};
    return musgrave(span, R, musgraveRatio(span));
}

// The Henderson trend with Musgrave ends, point by point from the definitions.
inline std::vector<double> hendersonTrend(const std::vector<double>& x, int span)
{
    const int T = static_cast<int>(x.size());
    const int M = (span - 1) / 2;
    const std::vector<double> h = henderson(span);
    std::vector<double> trend(T);
    for (int t = 0; t < T; ++t) {
        double s = 0;
        if (t >= M && t + M < T) {
            for (int j = -M; j <= M; ++j) s += h[std::abs(j)] * x[t + j];
        } else if (t < M) {
            // The window runs from t + M back to 0: the newest present point
            // is the one nearest the target's far side.
            const int R = t + M + 1;
            const std::vector<double> u = endWeights(span, R);
            for (int k = 1; k <= R; ++k) s += u[k - 1] * x[t + M - (k - 1)];
        } else {
            const int R = M + T - t;
            const std::vector<double> u = endWeights(span, R);
            for (int k = 1; k <= R; ++k) s += u[k - 1] * x[t - M + k - 1];
        }
        trend[t] = s;
    }
    return trend;
}

// Ideal bandpass weight at lag j between w1 and w2 radians.
inline double idealBandpass(int j, double w1, double w2)
{
    if (j == 0) return (w2 - w1) / PI;
    return (std::sin(j * w2) - std::sin(j * w1)) / (PI * j);
}

// A seeded random walk starting at `start`.
inline std::vector<double> randomWalk(int T, unsigned seed, double start = 100)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<double> x(T);
    double level = start;
    for (int t = 0; t < T; ++t) {
        level += step(gen);
        x[t] = level;
    }
    return x;
}

}  // namespace firref
