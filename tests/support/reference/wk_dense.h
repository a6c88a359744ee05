// Independent computations of the finite-sample Wiener-Kolmogorov filters for
// the tests: the matrices of the formulae built entry by entry from their
// definitions (binomial coefficients, the second-difference and summation
// matrices, products formed as matrix products), held as band matrices in long
// double, and systems solved by Gaussian elimination. Plain C++: the series
// go in and out as std::vector<long double>, or as any array indexed by a
// long from 0 (load, relativeGap).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace reference {

using Vec = std::vector<long double>;

// A rows x cols matrix whose entries (i, j) can be non-zero only for j - i in
// [lo, hi]; with lo = -(cols - 1) and hi = rows - 1 it is a full matrix.
class Band {
public:
    Band(int rows, int cols, int lo, int hi)
        : rows_(rows), cols_(cols), lo_(lo), hi_(hi), cells_((std::size_t)rows * (hi - lo + 1), 0)
    {
    }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int lo() const { return lo_; }
    int hi() const { return hi_; }
    bool holds(int i, int j) const { return j - i >= lo_ && j - i <= hi_ && j >= 0 && j < cols_; }
    long double get(int i, int j) const { return holds(i, j) ? cells_[index(i, j)] : 0; }
    void set(int i, int j, long double v) { cells_[index(i, j)] = v; }
    int firstCol(int i) const { return std::max(0, i + lo_); }
    int lastCol(int i) const { return std::min(cols_ - 1, i + hi_); }

    Vec times(const Vec& x) const
    {
        Vec y(rows_, 0);
        for (int i = 0; i < rows_; ++i)
            for (int j = firstCol(i); j <= lastCol(i); ++j) y[i] += get(i, j) * x[j];
        return y;
    }
    Vec transposeTimes(const Vec& x) const
    {
        Vec y(cols_, 0);
        for (int i = 0; i < rows_; ++i)
            for (int j = firstCol(i); j <= lastCol(i); ++j) y[j] += get(i, j) * x[i];
        return y;
    }

private:
    std::size_t index(int i, int j) const { return (std::size_t)i * (hi_ - lo_ + 1) + (j - i - lo_); }
    int rows_, cols_, lo_, hi_;
    std::vector<long double> cells_;
};

// A' B as a matrix product of two matrices with the same number of rows.
inline Band transposeProduct(const Band& a, const Band& b)
{
    const int lo = b.lo() - a.hi(), hi = b.hi() - a.lo();
    Band c(a.cols(), b.cols(), lo, hi);
    for (int i = 0; i < c.rows(); ++i)
        for (int j = c.firstCol(i); j <= c.lastCol(i); ++j) {
            long double s = 0;  // rows k where column i of A can be non-zero
            for (int k = std::max(0, i - a.hi()); k <= std::min(a.rows() - 1, i - a.lo()); ++k)
                s += a.get(k, i) * b.get(k, j);
            c.set(i, j, s);
        }
    return c;
}

inline Band identity(int n)
{
    Band m(n, n, 0, 0);
    for (int i = 0; i < n; ++i) m.set(i, i, 1);
    return m;
}

// a A + b B for two square matrices of one order.
inline Band combine(long double a, const Band& A, long double b, const Band& B)
{
    Band c(A.rows(), A.cols(), std::min(A.lo(), B.lo()), std::max(A.hi(), B.hi()));
    for (int i = 0; i < c.rows(); ++i)
        for (int j = c.firstCol(i); j <= c.lastCol(i); ++j) c.set(i, j, a * A.get(i, j) + b * B.get(i, j));
    return c;
}

// K, the (T - 2) x T matrix of second differences: row k holds 1, -2, 1 in
// columns k, k + 1, k + 2. (K' is the Q of the formulae.)
inline Band secondDifferences(int T)
{
    Band k(T - 2, T, 0, 2);
    for (int i = 0; i < T - 2; ++i) {
        k.set(i, i, 1);
        k.set(i, i + 1, -2);
        k.set(i, i + 2, 1);
    }
    return k;
}

inline long double binomial(int n, int k)
{
    if (k < 0 || k > n) return 0;
    long double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// The symmetric band Toeplitz matrix of order n with diagonals c[0..q].
inline Band toeplitz(int n, const Vec& c)
{
    const int q = (int)c.size() - 1;
    Band m(n, n, -q, q);
    for (int i = 0; i < n; ++i)
        for (int j = m.firstCol(i); j <= m.lastCol(i); ++j) m.set(i, j, c[std::abs(i - j)]);
    return m;
}

// M(p) and S(p) of order n: diagonals C(2p, p + j) and (-1)^j C(2p, p + j).
inline Band sumBand(int n, int p)
{
    Vec c(p + 1);
    for (int j = 0; j <= p; ++j) c[j] = binomial(2 * p, p + j);
    return toeplitz(n, c);
}
inline Band differenceBand(int n, int p)
{
    Vec c(p + 1);
    for (int j = 0; j <= p; ++j) c[j] = (j % 2 ? -1 : 1) * binomial(2 * p, p + j);
    return toeplitz(n, c);
}

// The T x (T - s + 1) summation matrix: column k holds ones in rows k .. k + s - 1.
inline Band summation(int T, int s)
{
    Band m(T, T - s + 1, -(s - 1), 0);
    for (int i = 0; i < T; ++i)
        for (int j = m.firstCol(i); j <= m.lastCol(i); ++j) m.set(i, j, 1);
    return m;
}

// Solves A x = b for a symmetric positive definite A by Gaussian elimination
// within its band (no pivoting is needed for such a matrix).
inline Vec solve(Band A, Vec b)
{
    const int n = A.rows();
    const int w = A.hi();
    for (int k = 0; k < n; ++k) {
        for (int i = k + 1; i <= std::min(n - 1, k + w); ++i) {
            const long double m = A.get(i, k) / A.get(k, k);
            if (m == 0) continue;
            for (int j = k; j <= std::min(n - 1, k + w); ++j) A.set(i, j, A.get(i, j) - m * A.get(k, j));
            b[i] -= m * b[k];
        }
    }
    Vec x(n);
    for (int i = n - 1; i >= 0; --i) {
        long double s = b[i];
        for (int j = i + 1; j <= std::min(n - 1, i + w); ++j) s -= A.get(i, j) * x[j];
        x[i] = s / A.get(i, i);
    }
    return x;
}

// The Hodrick-Prescott trend (I + LAMBDA K'K)^-1 y.
inline Vec hodrickPrescottTrend(const Vec& y, long double lambda)
{
    const int T = (int)y.size();
    const Band K = secondDifferences(T);
    return solve(combine(1, identity(T), lambda, transposeProduct(K, K)), y);
}

// The Butterworth cycle LAMBDA S(n-2) Q (M(n) + LAMBDA S(n))^-1 Q'y, with the
// system divided by LAMBDA when LAMBDA exceeds 1 so that it stays in range:
// S(n-2) Q (M(n) / LAMBDA + S(n))^-1 Q'y.
inline Vec butterworthCycle(const Vec& y, int n, long double lambda)
{
    const int T = (int)y.size();
    const Band K = secondDifferences(T);
    const Band W = lambda > 1 ? combine(1 / lambda, sumBand(T - 2, n), 1, differenceBand(T - 2, n))
                              : combine(1, sumBand(T - 2, n), lambda, differenceBand(T - 2, n));
    Vec c = differenceBand(T, n - 2).times(K.transposeTimes(solve(W, K.times(y))));
    if (lambda <= 1)
        for (long double& v : c) v *= lambda;
    return c;
}

// The seasonal denominator S'S + LAMBDA G of order T - s + 1, with G the band
// of R(z) R(1/z), R(z) = 1 + RHO z + ... + RHO^(s-1) z^(s-1).
inline Band seasonalDenominator(int T, int s, long double lambda, long double rho)
{
    const Band S = summation(T, s);
    Vec g(s, 0);
    for (int j = 0; j < s; ++j)
        for (int i = 0; i + j < s; ++i) g[j] += std::pow(rho, i) * std::pow(rho, i + j);
    return combine(1, transposeProduct(S, S), lambda, toeplitz(T - s + 1, g));
}

// FACTOR S D^-1 S' y.
inline Vec seasonalFilter(const Vec& y, int s, long double lambda, long double rho, long double factor)
{
    const int T = (int)y.size();
    const Band S = summation(T, s);
    Vec r = S.times(solve(seasonalDenominator(T, s, lambda, rho), S.transposeTimes(y)));
    for (long double& v : r) v *= factor;
    return r;
}

// The seasonal filter's factor: the denominator |S(z)|^2 + LAMBDA |R(z)|^2 at
// z = 1 over s^2, (s^2 + LAMBDA R(1)^2) / s^2.
inline long double seasonalFactor(int s, long double lambda, long double rho)
{
    long double r1 = 0;
    for (int k = 0; k < s; ++k) r1 += std::pow(rho, k);
    return (s * s + lambda * r1 * r1) / (s * s);
}

// The levels of the twofold differences d (T - 2 values): their double sum z
// (z[0] = z[1] = 0, z[t + 2] = 2 z[t + 1] - z[t] + d[t]) plus the
// least-squares line through y less z, from the normal equations in 1 and t.
inline Vec reinflate(const Vec& y, const Vec& d)
{
    const int T = (int)y.size();
    Vec z(T, 0);
    for (int t = 0; t < T - 2; ++t) z[t + 2] = 2 * z[t + 1] - z[t] + d[t];
    long double st = 0, stt = 0, sr = 0, str = 0;
    for (int t = 0; t < T; ++t) {
        st += t;
        stt += (long double)t * t;
        sr += y[t] - z[t];
        str += t * (y[t] - z[t]);
    }
    const long double b = (T * str - st * sr) / (T * stt - st * st), a = (sr - b * st) / T;
    for (int t = 0; t < T; ++t) z[t] += a + b * t;
    return z;
}

// The seasonally adjusted series: the filter on the twofold differences y[t]
// - 2y[t+1] + y[t+2], re-inflated to levels.
inline Vec seasonallyAdjusted(const Vec& y, int s, long double lambda, long double rho)
{
    const int T = (int)y.size();
    Vec d(T - 2);
    for (int t = 0; t < T - 2; ++t) d[t] = y[t] - 2 * y[t + 1] + y[t + 2];
    return reinflate(y, seasonalFilter(d, s, lambda, rho, seasonalFactor(s, lambda, rho)));
}

// A seeded random walk of T steps starting at 100.
inline Vec randomWalk(int T, unsigned seed)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0, 1);
    Vec y(T);
    double level = 100;
    for (int t = 0; t < T; ++t) {
        level += step(gen);
        y[t] = level;
    }
    return y;
}

// v[0 .. n-1] := y, rounded to double.
template <typename Array>
void load(const Vec& y, Array& v)
{
    for (std::size_t t = 0; t < y.size(); ++t) v[(long)t] = (double)y[t];
}

// The largest absolute difference between v[0..n-1] and x, over the largest |x|
// (or 1, when that is smaller).
template <typename Array>
double relativeGap(const Array& v, const Vec& x)
{
    long double gap = 0, scale = 0;
    for (std::size_t t = 0; t < x.size(); ++t) {
        gap = std::max(gap, std::fabs(v[(long)t] - x[t]));
        scale = std::max(scale, std::fabs(x[t]));
    }
    return (double)(gap / std::max(scale, 1.0L));
}

}  // namespace reference
