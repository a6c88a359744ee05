// The tests' own least-squares reference for polynomial trends, independent of
// the program's orthogonal recurrence: the weighted problem is set up in the
// Chebyshev basis of the time index scaled to [-1, 1] and solved by
// Householder QR in long double, so it stays accurate at the degrees and
// lengths the program fits.
#pragma once

#include <vector>

struct LEASTSQUARESFIT {
    // The fitted values at t = 0 .. n - 1.
    std::vector<double> fitted;
    // The coefficients of t^0 .. t^degree of the fitted polynomial.
    std::vector<long double> powers;
};

// The polynomial of the given degree that minimises the sum over t of
// w[t] (y[t] - p(t))^2, t = 0 .. n - 1 (n = y.size(), w of the same size).
LEASTSQUARESFIT leastSquaresPolynomial(const std::vector<double>& y, const std::vector<double>& w, int degree);
