/*
 * Fits a weighted polynomial by scaling the abscissae, filling a design matrix with Chebyshev
 * values and reducing it to triangular form by reflections that also act on the data. Back
 * substitution gives the Chebyshev coefficients. The fitted values come from these through at(),
 * so scale, shift and chebyshev must be set first; the power coefficients are expanded from them
 * last.
 */
#include "tests/support/reference/least_squares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace reference {

namespace {
using real = long double;
}

// Sums the series with the recurrence T_(k+1) = 2 s T_k - T_(k-1), so no power of x is formed; an
// empty fit gives 0.
long double LeastSquaresFit::at(long double x) const
{
    const real s = scale * x + shift;
    real previous = 1, current = s, value = chebyshev.empty() ? 0 : chebyshev[0];
    for (std::size_t k = 1; k < chebyshev.size(); ++k) {
        value += chebyshev[k] * current;
        const real next = 2 * s * current - previous;
        previous = current;
        current = next;
    }
    return value;
}

LeastSquaresFit leastSquaresPolynomial(const std::vector<double>& x, const std::vector<double>& y,
                                       const std::vector<double>& w, int degree)
{
    const std::size_t n = y.size();
    const std::size_t m = static_cast<std::size_t>(degree) + 1;
    LeastSquaresFit fit;
    // s = scale x + shift runs from -1 to 1 over the abscissae.
    const real lo = *std::min_element(x.begin(), x.end());
    // The extremes are dereferenced, so x must not be empty.
    const real hi = *std::max_element(x.begin(), x.end());
    // Abscissae 0 .. 4 give scale 0.5 and shift -1. When all are equal both are 0, which avoids a
    // division by zero and puts every point at s = 0.
    fit.scale = hi > lo ? real(2) / (hi - lo) : 0;
    fit.shift = hi > lo ? -(hi + lo) / (hi - lo) : 0;

    // The weighted design matrix in the Chebyshev basis, by columns, and the
    // weighted data.
    std::vector<std::vector<real>> a(m, std::vector<real>(n, 0));
    std::vector<real> b(n, 0);
    for (std::size_t t = 0; t < n; ++t) {
        const real root = std::sqrt(static_cast<real>(w[t]));
        const real s = fit.scale * static_cast<real>(x[t]) + fit.shift;
        real previous = 1, current = s;
        for (std::size_t k = 0; k < m; ++k) {
            // The square root of the weight goes on both sides, so that the squared residual
            // carries w[t] itself. Column 0 is a special case because current already holds T_1 at
            // the start.
            a[k][t] = root * (k == 0 ? 1 : current);
            if (k >= 1) {
                const real next = 2 * s * current - previous;
                previous = current;
                current = next;
            }
        }
        b[t] = root * static_cast<real>(y[t]);
    }

    // Householder QR, applied to b as it goes.
    std::vector<real> v(n, 0);
    for (std::size_t k = 0; k < m && k < n; ++k) {
        real norm = 0;
        for (std::size_t i = k; i < n; ++i) norm += a[k][i] * a[k][i];
        norm = std::sqrt(norm);
        if (norm == 0) continue;
        // The sign opposite to the pivot's makes v[k] a sum of like signs, without cancellation. A
        // column (3, 4) has norm 5, alphaK = -5 and v = (8, 4), and is reflected to (-5, 0).
        const real alphaK = a[k][k] > 0 ? -norm : norm;
        for (std::size_t i = k; i < n; ++i) v[i] = a[k][i];
        v[k] -= alphaK;
        real vv = 0;
        for (std::size_t i = k; i < n; ++i) vv += v[i] * v[i];
        if (vv == 0) continue;
        auto reflect = [&](std::vector<real>& column) {
            real dot = 0;
            for (std::size_t i = k; i < n; ++i) dot += v[i] * column[i];
            const real f = 2 * dot / vv;
            for (std::size_t i = k; i < n; ++i) column[i] -= f * v[i];
        };
        // Column k is reflected too, which leaves alphaK on the diagonal; v is a copy, so
        // overwriting the column does not disturb it.
        for (std::size_t j = k; j < m; ++j) reflect(a[j]);
        reflect(b);
    }
    // R c = (Q^T b)[0 .. m - 1].
    fit.chebyshev.assign(m, 0);
    for (std::size_t r = m; r-- > 0;) {
        real value = b[r];
        for (std::size_t j = r + 1; j < m; ++j) value -= a[j][r] * fit.chebyshev[j];
        // The diagonal must be nonzero, which takes at least degree + 1 distinct abscissae with
        // positive weight.
        fit.chebyshev[r] = value / a[r][r];
    }

    fit.fitted.reserve(n);
    for (std::size_t t = 0; t < n; ++t) fit.fitted.push_back(static_cast<double>(fit.at(x[t])));
    // The Chebyshev polynomials of s = scale x + shift as polynomials in x.
    std::vector<real> before{1}, now{fit.shift, fit.scale};
    fit.powers.assign(m, 0);
    fit.powers[0] += fit.chebyshev[0];
    for (std::size_t k = 1; k < m; ++k) {
        for (std::size_t i = 0; i < now.size(); ++i) fit.powers[i] += fit.chebyshev[k] * now[i];
        std::vector<real> next(now.size() + 1, 0);
        for (std::size_t i = 0; i < now.size(); ++i) {
            // Multiplying by 2 s = 2 shift + 2 scale x keeps each power for the shift part and
            // raises it by one for the scale part. With scale 0.5 and shift -1, T_2 becomes 1 - 2
            // x + 0.5 x^2.
            next[i] += 2 * fit.shift * now[i];
            next[i + 1] += 2 * fit.scale * now[i];
        }
        for (std::size_t i = 0; i < before.size(); ++i) next[i] -= before[i];
        before = now;
        now = next;
    }
    return fit;
}

LeastSquaresFit leastSquaresPolynomial(const std::vector<double>& y, const std::vector<double>& w, int degree)
{
    std::vector<double> x(y.size());
    for (std::size_t t = 0; t < x.size(); ++t) x[t] = static_cast<double>(t);
    return leastSquaresPolynomial(x, y, w, degree);
}

}  // namespace reference
