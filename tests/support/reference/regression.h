// Least squares for the tests' references: the coefficients that minimise
// |y - X b|^2 by Householder QR in long double, on the design as it is given
// (no centring, no scaling), and the inverse of a small square matrix by
// Gaussian elimination. Slow and simple on purpose.
#pragma once

#include <vector>

#include "tests/support/reference/dense.h"

namespace reference {

// b minimising |y - X b|^2 (X with full column rank, X.rows >= X.cols).
std::vector<long double> leastSquares(Matrix X, std::vector<long double> y);

// A^-1 (A square and regular), column by column.
Matrix inverse(const Matrix& A);

}  // namespace reference
