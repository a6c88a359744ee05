// The two-sided Hodrick-Prescott trend for the tests' references: x
// minimising |y - x|^2 + lambda |D x|^2 (D the second differences), that is
// the solution of (I + lambda D'D) x = y, with D'D built as a matrix product
// of D and its transpose.
// - hodrickPrescottDense: the dense matrix and Gaussian elimination in long
//   double (short series only: O(n^3)).
// - hodrickPrescottBanded: the five bands and an LDL' factorisation, O(n), in
//   long double, or in quadruple precision (`quad`; long double where the
//   compiler has no quadruple type): (I + lambda D'D) has a condition number
//   of about 16 lambda, so long double answers to about 1e-19 x 16 lambda of
//   the data and quadruple precision to about 1e-34 x 16 lambda.
// The one-sided trend's brute force is the last point of these for each
// beginning y(0..t) of a series.
#pragma once

#include <cstddef>
#include <vector>

namespace reference {

std::vector<long double> hodrickPrescottDense(const std::vector<double>& y, long double lambda);

std::vector<long double> hodrickPrescottBanded(const std::vector<double>& y, long double lambda, bool quad = false);

// The last point of hodrickPrescottBanded of y[0 .. t] (or of the dense
// solve), for t = 0 .. y.size() - 1: O(n^2) (dense: O(n^4)).
std::vector<long double> hodrickPrescottOneSided(const std::vector<double>& y, long double lambda, bool quad = false);
std::vector<long double> hodrickPrescottOneSidedDense(const std::vector<double>& y, long double lambda);

// The last row of (I + lambda D'D)^-1 of n points, dense, reversed: w[j] is
// the weight on y(n - 1 - j) of the trend's last point.
std::vector<long double> hodrickPrescottLastRowDense(std::size_t n, long double lambda);

}  // namespace reference
