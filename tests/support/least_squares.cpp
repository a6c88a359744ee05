/*
 * Fits a weighted polynomial by building a Chebyshev design matrix, reducing it with Householder
 * reflections and solving the triangular system that remains. The coefficients then serve twice:
 * they are evaluated at each t for the fitted values and expanded into powers of t.
 */
#include "tests/support/least_squares.h"

#include <cmath>
#include <cstddef>

LEASTSQUARESFIT leastSquaresPolynomial(const std::vector<double>& y, const std::vector<double>& w, int degree)
{
    using real = long double;
    const std::size_t n = y.size();
    const std::size_t m = static_cast<std::size_t>(degree) + 1;
    // s = alpha t + beta runs from -1 to 1 over the sample.
    const real alpha = n > 1 ? real(2) / static_cast<real>(n - 1) : 0;
    // For n = 5 s takes the values -1, -0.5, 0, 0.5 and 1; a single point gets s = 0, which avoids
    // dividing by n - 1 = 0.
    const real beta = n > 1 ? -1 : 0;

    // The weighted design matrix in the Chebyshev basis, and the weighted data.
    std::vector<std::vector<real>> a(n, std::vector<real>(m, 0));
    std::vector<real> b(n, 0);
    for (std::size_t t = 0; t < n; ++t) {
        // Scaling a row by the root of its weight makes its squared residual carry the weight
        // itself. Weights must not be negative.
        const real root = std::sqrt(static_cast<real>(w[t]));
        const real s = alpha * static_cast<real>(t) + beta;
        real previous = 1, current = s;
        for (std::size_t k = 0; k < m; ++k) {
            const real chebyshev = k == 0 ? 1 : current;
            a[t][k] = root * chebyshev;
            if (k >= 1) {
                const real next = 2 * s * current - previous;
                previous = current;
                current = next;
            }
        }
        b[t] = root * static_cast<real>(y[t]);
    }

    // Householder QR, applied to b as it goes.
    for (std::size_t k = 0; k < m && k < n; ++k) {
        real norm = 0;
        for (std::size_t i = k; i < n; ++i) norm += a[i][k] * a[i][k];
        norm = std::sqrt(norm);
        if (norm == 0) continue;
        // The sign is opposite to the pivot's, so the subtraction below adds magnitudes and loses
        // no digits. A column (3, 4) has norm 5 and alphaK -5, v becomes (8, 4), and the
        // reflection turns the column into (-5, 0).
        const real alphaK = a[k][k] > 0 ? -norm : norm;
        std::vector<real> v(n, 0);
        for (std::size_t i = k; i < n; ++i) v[i] = a[i][k];
        v[k] -= alphaK;
        real vv = 0;
        for (std::size_t i = k; i < n; ++i) vv += v[i] * v[i];
        if (vv == 0) continue;
        for (std::size_t j = k; j < m; ++j) {
            real dot = 0;
            for (std::size_t i = k; i < n; ++i) dot += v[i] * a[i][j];
            const real f = 2 * dot / vv;
            for (std::size_t i = k; i < n; ++i) a[i][j] -= f * v[i];
        }
        // b gets the same reflection at once, so Q need not be stored.
        real dot = 0;
        for (std::size_t i = k; i < n; ++i) dot += v[i] * b[i];
        const real f = 2 * dot / vv;
        for (std::size_t i = k; i < n; ++i) b[i] -= f * v[i];
    }
    // R c = (Q^T b)[0 .. m - 1].
    std::vector<real> c(m, 0);
    // Back substitution runs from the last row up, as each c[r] needs the later ones. It reads
    // b[r] for every r below m, so n must be at least degree + 1.
    for (std::size_t r = m; r-- > 0;) {
        real v = b[r];
        for (std::size_t j = r + 1; j < m; ++j) v -= a[r][j] * c[j];
        c[r] = v / a[r][r];
    }

    LEASTSQUARESFIT fit;
    // The values come from the unweighted polynomial, so points of weight 0 get one too.
    for (std::size_t t = 0; t < n; ++t) {
        const real s = alpha * static_cast<real>(t) + beta;
        real previous = 1, current = s, value = c[0];
        for (std::size_t k = 1; k < m; ++k) {
            value += c[k] * current;
            const real next = 2 * s * current - previous;
            previous = current;
            current = next;
        }
        fit.fitted.push_back(static_cast<double>(value));
    }
    // The Chebyshev polynomials of s = alpha t + beta as polynomials in t.
    std::vector<real> before{1}, now{beta, alpha};
    fit.powers.assign(m, 0);
    fit.powers[0] += c[0];
    // The recurrence is applied to coefficient lists. For n = 3, alpha = 1 and beta = -1, so now
    // starts as t - 1 and next becomes 2t^2 - 4t + 1.
    for (std::size_t k = 1; k < m; ++k) {
        for (std::size_t i = 0; i < now.size(); ++i) fit.powers[i] += c[k] * now[i];
        std::vector<real> next(now.size() + 1, 0);
        for (std::size_t i = 0; i < now.size(); ++i) {
            next[i] += 2 * beta * now[i];
            next[i + 1] += 2 * alpha * now[i];
        }
        for (std::size_t i = 0; i < before.size(); ++i) next[i] -= before[i];
        before = now;
        now = next;
    }
    return fit;
}
