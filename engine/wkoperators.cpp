#include "engine/wkoperators.h"

#include <cmath>
#include <string>

#include "engine/roots.h"

namespace trendex {

std::vector<double> binomialCoefficients(int n, int sign)
{
    if (n < 0) return {};
    std::vector<double> theta(static_cast<std::size_t>(n) + 1, 0.0);
    theta[0] = 1;
    for (int q = 1; q <= n; ++q) {
        for (int j = q; j >= 1; --j) theta[j] += sign * theta[j - 1];
    }
    return theta;
}

std::vector<double> sumBand(int n) { return laurentCoefficients(binomialCoefficients(n, +1)); }
std::vector<double> differenceBand(int n) { return laurentCoefficients(binomialCoefficients(n, -1)); }

std::vector<double> butterworthBand(int n, double lamOne, double lamTwo)
{
    std::vector<double> w = sumBand(n);
    const std::vector<double> s = differenceBand(n);
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = lamTwo * w[i] + lamOne * s[i];
    return w;
}

std::vector<double> hpBand(double lambda)
{
    std::vector<double> w = differenceBand(2);
    for (double& c : w) c *= lambda;
    w[0] += 1;
    return w;
}

ButterworthSmoothing butterworthSmoothing(int order, double cutoff)
{
    ButterworthSmoothing b;
    b.lambda = std::pow(1 / std::tan(cutoff / 2), 2.0 * order);
    b.lamOne = b.lambda;
    b.lamTwo = 1;
    if (b.lambda > 1) {
        b.lamTwo = 1 / b.lambda;
        b.lamOne = 1;
    }
    return b;
}

Status twofoldDifferenceTranspose(std::span<const double> y, std::span<double> out)
{
    if (y.size() < 3) return {ErrorCode::tooShort, "A twofold difference needs at least 3 points"};
    if (out.size() != y.size() - 2) {
        return {ErrorCode::sizeMismatch, "The twofold differences of " + std::to_string(y.size()) + " points are " +
                                             std::to_string(y.size() - 2) + " values"};
    }
    // Each step reads only elements not yet overwritten when out is y.
    const double* const v = y.data();
    double* const d = out.data();
    for (std::size_t t = 0; t + 2 < y.size(); ++t) d[t] = v[t] - 2 * v[t + 1] + v[t + 2];
    return {};
}

Status twofoldDifferenceTranspose(std::span<double> y)
{
    if (y.size() < 3) return {ErrorCode::tooShort, "A twofold difference needs at least 3 points"};
    return twofoldDifferenceTranspose(y, y.first(y.size() - 2));
}

Status twofoldDifference(std::span<double> y)
{
    const std::size_t T = y.size();
    if (T < 2) return {ErrorCode::tooShort, "The product with the twofold difference needs at least 2 points"};
    double* const v = y.data();
    double lag1 = 0, lag2 = 0;
    for (std::size_t t = 0; t + 2 < T; ++t) {
        const double store = v[t];
        v[t] = store - 2 * lag1 + lag2;
        lag2 = lag1;
        lag1 = store;
    }
    v[T - 2] = -2 * lag1 + lag2;
    v[T - 1] = lag1;
    return {};
}

Status splitTrendCycle(std::span<double> series, std::span<double> x, double lamOne)
{
    if (series.size() != x.size()) return {ErrorCode::sizeMismatch, "The series and the cycle must be of one length"};
    double* const y = series.data();
    double* const c = x.data();
    for (std::size_t t = 0; t < series.size(); ++t) {
        const double data = y[t];
        const double trend = data - lamOne * c[t];
        c[t] = trend;
        // The cycle is taken back as the data less the rounded trend rather
        // than as lamOne x itself (from which it differs by that rounding at
        // most): the difference of the data and the trend is then exact
        // whenever the cycle is no larger than the data in magnitude or the
        // trend lies within a factor 2 of the data, so that trend + cycle
        // gives the data back bit for bit.
        y[t] = data - trend;
    }
    return {};
}

Status seasonalSumTranspose(std::span<double> y, int s)
{
    if (s < 1) return {ErrorCode::outOfRange, "A seasonal sum needs a seasonality of at least 1"};
    const std::size_t S = static_cast<std::size_t>(s);
    if (y.size() < S) {
        return {ErrorCode::tooShort, "A seasonal sum of seasonality " + std::to_string(s) + " needs at least " +
                                         std::to_string(s) + " points"};
    }
    double* const v = y.data();
    for (std::size_t t = 0; t + S <= y.size(); ++t) {
        double sum = v[t];
        for (std::size_t j = 1; j < S; ++j) sum += v[t + j];
        v[t] = sum;
    }
    return {};
}

Status seasonalSum(std::span<double> y, int s, double factor)
{
    if (s < 1) return {ErrorCode::outOfRange, "A seasonal sum needs a seasonality of at least 1"};
    const std::size_t S = static_cast<std::size_t>(s);
    const std::size_t T = y.size();
    if (T < S) {
        return {ErrorCode::tooShort, "A seasonal sum of seasonality " + std::to_string(s) + " needs at least " +
                                         std::to_string(s) + " points"};
    }
    double* const v = y.data();
    // From the last point back: each reads only lower indices, not yet
    // overwritten.
    for (std::size_t t = T; t-- > 0;) {
        std::size_t first = 1;  // the lags j summed, first .. last
        const std::size_t last = S - 1 < t ? S - 1 : t;
        double sum = v[t];
        if (t + S > T) {  // no input element of its own
            sum = 0;
            first = S + t - T;
        }
        for (std::size_t j = first; j <= last; ++j) sum += v[t - j];
        v[t] = factor * sum;
    }
    return {};
}

Status bandColumn(std::span<const double> band, std::size_t k, std::span<double> column)
{
    if (band.empty()) return {ErrorCode::tooShort, "A band matrix needs at least its main diagonal"};
    const std::size_t T = column.size();
    if (k >= T) {
        return {ErrorCode::outOfRange, "The column must lie within the matrix of order " + std::to_string(T) +
                                           " (0 to " + std::to_string(T) + " - 1)"};
    }
    column[k] = band[0];
    for (std::size_t j = 1; j < band.size(); ++j) {
        if (k + j < T) column[k + j] = band[j];
        if (k >= j) column[k - j] = band[j];
    }
    return {};
}

}  // namespace trendex
