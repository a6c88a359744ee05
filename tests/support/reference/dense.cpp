/*
 * Does matrix arithmetic and solves linear systems in long double. Results start as zeros, which
 * lets the products accumulate with +=. Shapes must match before a call: x.cols has to equal
 * y.rows or the length of v. solve takes its arguments by value and uses them as workspace,
 * reducing A to upper triangular form and then substituting backwards.
 */
#include "tests/support/reference/dense.h"

#include <cmath>
#include <utility>

namespace reference {

Matrix multiply(const Matrix& x, const Matrix& y)
{
    Matrix out(x.rows, y.cols);
    for (std::size_t i = 0; i < x.rows; ++i)
        for (std::size_t k = 0; k < x.cols; ++k)
            for (std::size_t j = 0; j < y.cols; ++j) out(i, j) += x(i, k) * y(k, j);
    return out;
}

Matrix transpose(const Matrix& x)
{
    Matrix out(x.cols, x.rows);
    for (std::size_t i = 0; i < x.rows; ++i)
        for (std::size_t j = 0; j < x.cols; ++j) out(j, i) = x(i, j);
    return out;
}

Matrix identity(std::size_t n)
{
    Matrix out(n, n);
    for (std::size_t i = 0; i < n; ++i) out(i, i) = 1;
    return out;
}

std::vector<long double> multiply(const Matrix& x, const std::vector<long double>& v)
{
    std::vector<long double> out(x.rows, 0.0L);
    for (std::size_t i = 0; i < x.rows; ++i)
        for (std::size_t j = 0; j < x.cols; ++j) out[i] += x(i, j) * v[j];
    return out;
}

std::vector<long double> solve(Matrix A, std::vector<long double> b)
{
    const std::size_t n = A.rows;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(A(i, k)) > std::fabs(A(pivot, k))) pivot = i;
        if (pivot != k) {
            for (std::size_t j = 0; j < n; ++j) std::swap(A(k, j), A(pivot, j));
            // b moves with the rows so that each equation keeps its right-hand side.
            std::swap(b[k], b[pivot]);
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            // Held in a variable because the inner loop's first step, j = k, cancels A(i, k).
            const long double f = A(i, k) / A(k, k);
            for (std::size_t j = k; j < n; ++j) A(i, j) -= f * A(k, j);
            b[i] -= f * b[k];
        }
    }
    std::vector<long double> x(n);
    // Testing before decrementing runs the unsigned k from n-1 to 0 without wrapping.
    for (std::size_t k = n; k-- > 0;) {
        long double s = b[k];
        for (std::size_t j = k + 1; j < n; ++j) s -= A(k, j) * x[j];
        x[k] = s / A(k, k);
    }
    return x;
}

}  // namespace reference
