// The tests' own least-squares reference for polynomial fits, independent of
// the orthogonal recurrence under test: the weighted problem is set up in the
// Chebyshev basis of the abscissae scaled to [-1, 1] and solved by Householder
// QR in long double, so it stays accurate at the degrees and lengths the
// program fits. Slow and simple on purpose: O(n m^2) operations and n m long
// doubles for m = degree + 1 coefficients.
#pragma once

#include <vector>

namespace reference {

struct LeastSquaresFit {
    // The fitted values at the abscissae.
    std::vector<double> fitted;
    // The coefficients of x^0 .. x^degree of the fitted polynomial.
    std::vector<long double> powers;
    // The fitted polynomial as the sum of chebyshev[k] T_k(s), s = scale x + shift.
    std::vector<long double> chebyshev;
    long double scale = 0, shift = 0;
    // The fitted polynomial at any x, from the Chebyshev form.
    long double at(long double x) const;
};

// The polynomial of the given degree that minimises the sum over t of
// w[t] (y[t] - p(x[t]))^2, t = 0 .. n - 1 (n = y.size(); x and w of the same
// size).
LeastSquaresFit leastSquaresPolynomial(const std::vector<double>& x, const std::vector<double>& y,
                                       const std::vector<double>& w, int degree);
// The same at the time index x[t] = t.
LeastSquaresFit leastSquaresPolynomial(const std::vector<double>& y, const std::vector<double>& w, int degree);

}  // namespace reference
