/*
 * Solves the trend system (I + lambda D'D) x = y along two routes that build the matrix
 * separately. The dense route has system() form the whole matrix, which then goes to elimination
 * or to the explicit inverse. The banded route keeps three diagonals and factorises them in the
 * chosen precision. The one-sided functions solve afresh for each beginning of the series and keep
 * the last value.
 */
#include "tests/support/reference/hodrick_prescott.h"

#include "tests/support/reference/dense.h"
#include "tests/support/reference/regression.h"

namespace reference {

namespace {

#if defined(__SIZEOF_FLOAT128__)
using Quad = __float128;
#else
using Quad = long double;
#endif

// I + lambda D'D for n points.
Matrix system(std::size_t n, long double lambda)
{
    // With fewer than three points D has no rows. The guard here and the form i + 2 < n below keep
    // the unsigned n - 2 from wrapping.
    Matrix D(n >= 2 ? n - 2 : 0, n);
    for (std::size_t i = 0; i + 2 < n; ++i) {
        D(i, i) = 1;
        D(i, i + 1) = -2;
        D(i, i + 2) = 1;
    }
    Matrix A = multiply(transpose(D), D);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) A(i, j) = (i == j ? 1 : 0) + lambda * A(i, j);
    return A;
}

// The matrix is the identity plus a positive semidefinite part when lambda >= 0, so each pivot in
// D is at least 1 and no row exchange is needed.
template <typename Real>
std::vector<long double> banded(const double* y, std::size_t n, long double lambdaIn)
{
    const Real lambda = static_cast<Real>(lambdaIn);
    // The bands of I + lambda D'D: a0 the diagonal, a1 and a2 the first and
    // second above it, summed row of D by row of D.
    std::vector<Real> a0(n, Real(1)), a1(n, Real(0)), a2(n, Real(0));
    const Real d[3] = {1, -2, 1};
    for (std::size_t r = 0; r + 2 < n; ++r) {
        for (int i = 0; i < 3; ++i) {
            // An interior point lies in three rows of D and collects 1 + 4 + 1 = 6 lambda on the
            // diagonal, -4 lambda beside it and 1 lambda two away; the end points lie in one row
            // and get 1 + lambda.
            a0[r + i] += lambda * d[i] * d[i];
            if (i < 2) a1[r + i] += lambda * d[i] * d[i + 1];
            if (i < 1) a2[r + i] += lambda * d[i] * d[i + 2];
        }
    }
    // LDL': l1[i] = L(i, i-1), l2[i] = L(i, i-2).
    std::vector<Real> D(n), l1(n, Real(0)), l2(n, Real(0)), x(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= 2) l2[i] = a2[i - 2] / D[i - 2];
        // The order l2, l1, D matters, as each uses the one before. For n = 3 and lambda = 1 the
        // pivots come out as 2, 3 and 7/6.
        if (i >= 1) l1[i] = (a1[i - 1] - (i >= 2 ? l2[i] * D[i - 2] * l1[i - 1] : Real(0))) / D[i - 1];
        D[i] = a0[i] - (i >= 1 ? l1[i] * l1[i] * D[i - 1] : Real(0)) - (i >= 2 ? l2[i] * l2[i] * D[i - 2] : Real(0));
    }
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<Real>(y[i]);
        if (i >= 1) x[i] -= l1[i] * x[i - 1];
        if (i >= 2) x[i] -= l2[i] * x[i - 2];
    }
    for (std::size_t i = 0; i < n; ++i) x[i] /= D[i];
    // Back substitution with L' reads column i of L, hence the indices i + 1 and i + 2.
    for (std::size_t i = n; i-- > 0;) {
        if (i + 1 < n) x[i] -= l1[i + 1] * x[i + 1];
        if (i + 2 < n) x[i] -= l2[i + 2] * x[i + 2];
    }
    std::vector<long double> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<long double>(x[i]);
    return out;
}

std::vector<long double> bandedIn(const double* y, std::size_t n, long double lambda, bool quad)
{
    return quad ? banded<Quad>(y, n, lambda) : banded<long double>(y, n, lambda);
}

}  // namespace

std::vector<long double> hodrickPrescottDense(const std::vector<double>& y, long double lambda)
{
    std::vector<long double> b(y.begin(), y.end());
    return solve(system(y.size(), lambda), b);
}

std::vector<long double> hodrickPrescottBanded(const std::vector<double>& y, long double lambda, bool quad)
{
    return bandedIn(y.data(), y.size(), lambda, quad);
}

std::vector<long double> hodrickPrescottOneSided(const std::vector<double>& y, long double lambda, bool quad)
{
    std::vector<long double> out(y.size());
    // The prefix has t + 1 >= 1 points, so back() has an element. The first two results equal the
    // data, since no second difference exists yet.
    for (std::size_t t = 0; t < y.size(); ++t) out[t] = bandedIn(y.data(), t + 1, lambda, quad).back();
    return out;
}

std::vector<long double> hodrickPrescottOneSidedDense(const std::vector<double>& y, long double lambda)
{
    std::vector<long double> out(y.size());
    for (std::size_t t = 0; t < y.size(); ++t) {
        const std::vector<double> start(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(t + 1));
        out[t] = hodrickPrescottDense(start, lambda).back();
    }
    return out;
}

std::vector<long double> hodrickPrescottLastRowDense(std::size_t n, long double lambda)
{
    const Matrix A = inverse(system(n, lambda));
    std::vector<long double> w(n);
    // For n = 3 and lambda = 1 this gives 6/7, 2/7, -1/7; the weights sum to 1 because D maps a
    // constant to zero.
    for (std::size_t j = 0; j < n; ++j) w[j] = A(n - 1, n - 1 - j);
    return w;
}

}  // namespace reference
