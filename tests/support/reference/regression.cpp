/*
 * Reduces a design to triangular form by Householder reflections, applying each to the data at
 * once so that Q is never stored, then substitutes back. The inverse is a separate routine that
 * solves for one unit vector at a time.
 */
#include "tests/support/reference/regression.h"

#include <cmath>

namespace reference {

// X and y are taken by value because both are overwritten. For one column (3, 4) and y = (5, 10),
// X(0, 0) becomes -5 and y[0] becomes -11, so b = 2.2.
std::vector<long double> leastSquares(Matrix X, std::vector<long double> y)
{
    const std::size_t n = X.rows, m = X.cols;
    for (std::size_t k = 0; k < m; ++k) {
        // The reflection I - 2 v v' / v'v that maps column k below the
        // diagonal onto its first element.
        long double norm = 0;
        for (std::size_t i = k; i < n; ++i) norm += X(i, k) * X(i, k);
        norm = std::sqrt(norm);
        const long double alpha = X(k, k) > 0 ? -norm : norm;
        std::vector<long double> v(n - k);
        for (std::size_t i = k; i < n; ++i) v[i - k] = X(i, k);
        v[0] -= alpha;
        long double vv = 0;
        for (long double e : v) vv += e * e;
        // A zero v means the column is already zero from row k down, and dividing by vv would
        // fail.
        if (vv == 0) continue;
        for (std::size_t j = k; j < m; ++j) {
            long double s = 0;
            for (std::size_t i = k; i < n; ++i) s += v[i - k] * X(i, j);
            s = 2 * s / vv;
            for (std::size_t i = k; i < n; ++i) X(i, j) -= s * v[i - k];
        }
        long double s = 0;
        for (std::size_t i = k; i < n; ++i) s += v[i - k] * y[i];
        s = 2 * s / vv;
        for (std::size_t i = k; i < n; ++i) y[i] -= s * v[i - k];
    }
    std::vector<long double> b(m);
    for (std::size_t k = m; k-- > 0;) {
        long double s = y[k];
        for (std::size_t j = k + 1; j < m; ++j) s -= X(k, j) * b[j];
        b[k] = s / X(k, k);
    }
    return b;
}

Matrix inverse(const Matrix& A)
{
    const std::size_t n = A.rows;
    Matrix out(n, n);
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<long double> e(n, 0.0L);
        e[j] = 1;
        // Each column repeats the whole elimination, so the cost is n solves.
        const std::vector<long double> column = solve(A, e);
        for (std::size_t i = 0; i < n; ++i) out(i, j) = column[i];
    }
    return out;
}

}  // namespace reference
