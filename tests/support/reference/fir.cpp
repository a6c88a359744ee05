/*
 * Builds filter weights and applies them to series by direct sums. Symmetric filters are stored as
 * half a window, centre first, and read with the absolute lag; spans should be odd, as the half
 * length is (span - 1) / 2. hendersonTrend uses such a half window inside the sample and turns to
 * musgrave or endWeights near the ends. The Christiano-Fitzgerald path removes a fitted line
 * before its full-sample sum, while binomialCycle filters differences through Fourier coefficients
 * and their synthesis.
 */
#include "tests/support/reference/fir.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "tests/support/reference/dft.h"

namespace reference::fir {

std::vector<double> henderson(int span)
{
    const int M = (span - 1) / 2;
    auto W = [M](int j) {
        const double jj = static_cast<double>(j) * j;
        return ((M + 1.0) * (M + 1) - jj) * ((M + 2.0) * (M + 2) - jj) * ((M + 3.0) * (M + 3) - jj);
    };
    // With these sums the two conditions read a S0 + b S2 = 1 and a S2 + b S4 = 0, solved below
    // for a and b. For span 5, S0 = 11880, S2 = 15840 and S4 = 46080, so a = 1/6435 and the
    // weights are about 0.559, 0.294 and -0.073.
    double S0 = 0, S2 = 0, S4 = 0;
    for (int j = -M; j <= M; ++j) {
        const double jj = static_cast<double>(j) * j;
        S0 += W(j);
        S2 += jj * W(j);
        S4 += jj * jj * W(j);
    }
    // M = 0: the single weight is 1 (S2 = S4 = 0, no second condition).
    const double a = S4 == 0 ? 1 / S0 : 1 / (S0 - S2 * S2 / S4);
    const double b = S4 == 0 ? 0 : -a * S2 / S4;
    std::vector<double> w(M + 1);
    for (int j = 0; j <= M; ++j) w[j] = W(j) * (a + b * j * j);
    return w;
}

double musgraveRatio(int span)
{
    static const std::map<int, double> ratios = {{5, 0.001}, {7, 4.5}, {9, 1.0}, {13, 3.5}, {23, 4.5}};
    // at() throws std::out_of_range for a span that is not in the table.
    return ratios.at(span);
}

std::vector<double> musgrave(int span, int R, double ratio)
{
    const std::vector<double> h = henderson(span);
    const int M = (span - 1) / 2;
    std::vector<double> w(span);
    // Unfolds the half window into window order, so w[M] is the centre weight.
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
    // c is the mean of 1 .. R, so the slope term adds nothing to the total: the present weights
    // plus the missing mass still sum to 1. R must be at least 1.
    for (int k = 1; k <= R; ++k) u[k - 1] = w[k - 1] + missing / R + (k - c) * slope * moment;
    return u;
}

std::vector<double> endWeights(int span, int R)
{
    if (span == 5 && R == 3) return {-0.18357, 0.36713, 0.81643};
    if (span == 5 && R == 4) return {-0.03671, 0.29371, 0.52273, 0.22023};
    return musgrave(span, R, musgraveRatio(span));
}

std::vector<double> hendersonTrend(const std::vector<double>& x, int span, double ratio)
{
    // A ratio of zero or less selects endWeights, whose lookup accepts fewer spans than the
    // formula does.
    auto ends = [span, ratio](int R) { return ratio > 0 ? musgrave(span, R, ratio) : endWeights(span, R); };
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
            // For span 5 at t = 0, R = 3 and the weights meet x[2], x[1], x[0], so the last one
            // falls on the target. The series must hold at least 2M points for x[t + M] to exist
            // at every t < M.
            const std::vector<double> u = ends(R);
            for (int k = 1; k <= R; ++k) s += u[k - 1] * x[t + M - (k - 1)];
        } else {
            // Counts the points from t - M to T - 1; at the last point this is M + 1, with the
            // target again taking the last weight.
            const int R = M + T - t;
            const std::vector<double> u = ends(R);
            for (int k = 1; k <= R; ++k) s += u[k - 1] * x[t - M + k - 1];
        }
        trend[t] = s;
    }
    return trend;
}

double idealBandpass(std::int64_t j, double w1, double w2)
{
    // The limit of the general formula as j goes to 0, where it would be 0 / 0.
    if (j == 0) return (w2 - w1) / PI;
    const double dj = static_cast<double>(j);
    return (std::sin(dj * w2) - std::sin(dj * w1)) / (PI * dj);
}

std::vector<double> baxterKingWeights(int span, double w1, double w2)
{
    const int K = (span - 1) / 2;
    std::vector<double> b(K + 1);
    double sum = 0;
    for (int j = 0; j <= K; ++j) {
        b[j] = idealBandpass(j, w1, w2);
        // Lags above 0 occur on both sides of the centre, so they count twice; dividing by 2K + 1
        // then makes the shifted weights cancel a constant series.
        sum += j == 0 ? b[j] : 2 * b[j];
    }
    const double theta = -sum / (2 * K + 1);
    for (double& v : b) v += theta;
    return b;
}

std::vector<double> baxterKingCycle(const std::vector<double>& x, int span, double w1, double w2)
{
    const int T = static_cast<int>(x.size());
    const int K = (span - 1) / 2;
    const std::vector<double> b = baxterKingWeights(span, w1, w2);
    std::vector<double> cycle(T, 0.0);
    // When the sample is shorter than the window the loop does not run, and the cycle stays all
    // zero.
    for (int t = K; t + K < T; ++t) {
        double s = 0;
        for (int j = -K; j <= K; ++j) s += b[std::abs(j)] * x[t + j];
        cycle[t] = s;
    }
    return cycle;
}

Line endYearLine(const std::vector<double>& x, int perYear)
{
    const int T = static_cast<int>(x.size());
    int Q = perYear;
    // Keeps the two blocks from overlapping, so no point is counted twice. With T = 5 and perYear
    // = 4, Q becomes 2 and the line is fitted to t = 0, 1, 3, 4. Two points are the least that
    // give a slope.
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

std::vector<double> endYearResiduals(const std::vector<double>& x, int perYear)
{
    const Line line = endYearLine(x, perYear);
    std::vector<double> y(x.size());
    for (std::size_t t = 0; t < x.size(); ++t) y[t] = x[t] - line.a - line.b * static_cast<double>(t);
    return y;
}

double christianoFitzgeraldAt(const std::vector<double>& y, std::size_t t, double w1, double w2)
{
    long double s = 0;
    for (std::size_t j = 0; j < y.size(); ++j) {
        // The smaller index is taken from the larger because unsigned subtraction would wrap.
        const auto lag = static_cast<std::int64_t>(t > j ? t - j : j - t);
        s += static_cast<long double>(idealBandpass(lag, w1, w2)) * y[j];
    }
    return static_cast<double>(s);
}

std::vector<double> christianoFitzgeraldCycle(const std::vector<double>& x, double w1, double w2, int perYear)
{
    const std::vector<double> y = endYearResiduals(x, perYear);
    std::vector<double> cycle(x.size());
    for (std::size_t t = 0; t < x.size(); ++t) cycle[t] = christianoFitzgeraldAt(y, t, w1, w2);
    return cycle;
}

std::vector<double> binomialWeights(int span)
{
    const int N = span - 1;
    std::vector<double> row{1.0};
    for (int n = 1; n <= N; ++n) {
        std::vector<double> next(n + 1, 1.0);
        for (int k = 1; k < n; ++k) next[k] = row[k - 1] + row[k];
        row = next;
    }
    std::vector<double> w(N / 2 + 1);
    // ldexp scales by a power of two. Span 5 has row 1 4 6 4 1 and N = 4, giving 0.375, 0.25,
    // 0.0625.
    for (int j = 0; j <= N / 2; ++j) w[j] = std::ldexp(row[N / 2 + j], -N);
    return w;
}

std::vector<double> binomialCycle(const std::vector<double>& x, int order, int yearLength)
{
    const std::size_t T = x.size();
    std::vector<double> d(T);
    for (std::size_t t = 1; t + 1 < T; ++t) d[t] = 2 * x[t] - x[t + 1] - x[t - 1];
    // The source of the end values must itself be an interior difference, at 1 .. T-2. For
    // yearLength = 12, T = 14 still allows P = 12, while T = 13 falls back to 1. T must be at
    // least 3.
    const std::size_t P = static_cast<std::size_t>(yearLength) + 2 > T ? 1 : static_cast<std::size_t>(yearLength);
    d[0] = d[P];
    d[T - 1] = d[T - 1 - P];
    std::vector<Coefficient> c(T / 2 + 1);
    // Starting at 1 leaves c[0] at zero and avoids dividing by twoSin = 0.
    for (std::size_t j = 1; j <= T / 2; ++j) {
        const long double w = 2 * std::numbers::pi_v<long double> * j / T;
        const long double twoSin = 2 * std::sin(w / 2);
        const long double gain = (1 - std::pow(std::abs(std::cos(w / 2)), order)) / (twoSin * twoSin);
        c[j] = fourierCoefficient(d, j);
        c[j].a *= gain;
        c[j].b *= gain;
    }
    const std::vector<long double> cycle = fourierSynthesis(T, 0, T / 2, c);
    return {cycle.begin(), cycle.end()};
}

double gain(const std::vector<double>& weights, double omega)
{
    double g = weights[0];
    for (std::size_t j = 1; j < weights.size(); ++j) g += 2 * weights[j] * std::cos(static_cast<double>(j) * omega);
    return g;
}

std::vector<double> randomWalk(int T, unsigned seed, double start)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<double> x(T);
    double level = start;
    for (int t = 0; t < T; ++t) {
        // The step comes before the store, so x[0] is already one step away from start. The
        // generator's sequence is fixed by the C++ standard but the normal distribution's
        // algorithm is not, so values can differ between standard libraries.
        level += step(gen);
        x[t] = level;
    }
    return x;
}

}  // namespace reference::fir
