// Dense linear algebra for the tests' references: plain row-major matrices
// over std::vector and a Gaussian elimination with partial pivoting in long
// double. Slow and simple on purpose: the filters under test are checked
// against the formulas they stand for, solved the obvious way.
#pragma once

#include <cstddef>
#include <vector>

namespace reference {

struct Matrix {
    std::size_t rows = 0, cols = 0;
    std::vector<long double> a;  // row-major
    Matrix(std::size_t r, std::size_t c) : rows(r), cols(c), a(r * c, 0.0L) {}
    long double& operator()(std::size_t i, std::size_t j) { return a[i * cols + j]; }
    long double operator()(std::size_t i, std::size_t j) const { return a[i * cols + j]; }
};

Matrix multiply(const Matrix& x, const Matrix& y);
Matrix transpose(const Matrix& x);
Matrix identity(std::size_t n);
std::vector<long double> multiply(const Matrix& x, const std::vector<long double>& v);
// The solution of A x = b (A square and regular).
std::vector<long double> solve(Matrix A, std::vector<long double> b);

}  // namespace reference
