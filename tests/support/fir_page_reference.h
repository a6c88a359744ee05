// Reference computations of what the FIR page produces, written from the
// textbook procedures for the tests of its steps and of trendex-cli fir. None
// of them calls the program's routines: the Baxter-King cycle by the standard
// procedure, the Christiano-Fitzgerald cycle as a direct full-sample sum on
// the data less the end-year line, the binomial weights from Pascal's
// triangle, and the gain of symmetric weights as their cosine sum.
#pragma once

#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/numerics/fir_reference.h"

namespace firpage {

using firref::PI;

inline double radians(double degrees) { return degrees * PI / 180; }

// The gain of the symmetric weights w[0 .. M] at w radians.
inline double gain(const std::vector<double>& weights, double w)
{
    double g = weights[0];
    for (std::size_t j = 1; j < weights.size(); ++j) g += 2 * weights[j] * std::cos(static_cast<double>(j) * w);
    return g;
}

// The Baxter-King weights of 2K + 1 terms for the band from lowDegrees to
// highDegrees: the ideal weights b0 = (w2 - w1) / pi, bj = (sin j w2 - sin j
// w1) / (pi j), each shifted by the same theta so that they sum to zero.
inline std::vector<double> baxterKingWeights(int span, double lowDegrees, double highDegrees)
{
    const int K = (span - 1) / 2;
    const double w1 = radians(lowDegrees), w2 = radians(highDegrees);
    std::vector<double> b(K + 1);
    double sum = 0;
    for (int j = 0; j <= K; ++j) {
        b[j] = j == 0 ? (w2 - w1) / PI : (std::sin(j * w2) - std::sin(j * w1)) / (PI * j);
        sum += j == 0 ? b[j] : 2 * b[j];
    }
    const double theta = -sum / (2 * K + 1);
    for (double& v : b) v += theta;
    return b;
}

// The Baxter-King cycle: the symmetric moving average of those weights where
// it fits inside the sample, zero at the K points at each end.
inline std::vector<double> baxterKingCycle(const std::vector<double>& x, int span, double lowDegrees,
                                           double highDegrees)
{
    const int T = static_cast<int>(x.size());
    const int K = (span - 1) / 2;
    const std::vector<double> b = baxterKingWeights(span, lowDegrees, highDegrees);
    std::vector<double> cycle(T, 0.0);
    for (int t = K; t + K < T; ++t) {
        double s = 0;
        for (int j = -K; j <= K; ++j) s += b[std::abs(j)] * x[t + j];
        cycle[t] = s;
    }
    return cycle;
}

// The least-squares line a + b t through the first Q and the last Q points,
// Q the observations in a year (4 quarterly, 12 monthly, 1 otherwise), held
// to T div 2 for a short series.
struct Line {
    double a = 0;
    double b = 0;
};
inline Line endYearLine(const std::vector<double>& x, int perYear)
{
    const int T = static_cast<int>(x.size());
    int Q = perYear;
    if (T < 2 * Q) Q = T / 2;
    std::vector<int> ts;
    for (int t = 0; t < Q; ++t) ts.push_back(t);
    for (int t = T - Q; t < T; ++t) ts.push_back(t);
    double st = 0, sx = 0;
    for (int t : ts) {
        st += t;
        sx += x[t];
    }
    const double n = static_cast<double>(ts.size());
    const double tbar = st / n, xbar = sx / n;
    double stt = 0, stx = 0;
    for (int t : ts) {
        stt += (t - tbar) * (t - tbar);
        stx += (t - tbar) * (x[t] - xbar);
    }
    Line line;
    line.b = stx / stt;
    line.a = xbar - line.b * tbar;
    return line;
}

// The data less the end-year line.
inline std::vector<double> endYearResiduals(const std::vector<double>& x, int perYear)
{
    const Line line = endYearLine(x, perYear);
    std::vector<double> y(x.size());
    for (std::size_t t = 0; t < x.size(); ++t) y[t] = x[t] - line.a - line.b * static_cast<double>(t);
    return y;
}

// The Christiano-Fitzgerald cycle: at every t the ideal bandpass weights over
// the whole sample applied to the data less the end-year line.
inline std::vector<double> christFitzCycle(const std::vector<double>& x, double lowDegrees, double highDegrees,
                                           int perYear)
{
    const std::vector<double> y = endYearResiduals(x, perYear);
    const int T = static_cast<int>(x.size());
    const double w1 = radians(lowDegrees), w2 = radians(highDegrees);
    std::vector<double> cycle(T);
    for (int t = 0; t < T; ++t) {
        double s = 0;
        for (int j = 0; j < T; ++j) s += firref::idealBandpass(std::abs(t - j), w1, w2) * y[j];
        cycle[t] = s;
    }
    return cycle;
}

// The binomial weights of span N + 1 from row N of Pascal's triangle, halved
// N times: w[j] = C(N, N/2 + j) / 2^N, j = 0 .. N/2.
inline std::vector<double> binomialWeights(int span)
{
    const int N = span - 1;
    std::vector<double> row{1.0};
    for (int n = 1; n <= N; ++n) {
        std::vector<double> next(n + 1, 1.0);
        for (int k = 1; k < n; ++k) next[k] = row[k - 1] + row[k];
        row = next;
    }
    std::vector<double> w(N / 2 + 1);
    for (int j = 0; j <= N / 2; ++j) w[j] = std::ldexp(row[N / 2 + j], -N);
    return w;
}

}  // namespace firpage
