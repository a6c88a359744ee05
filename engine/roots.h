// Polynomial roots and small linear systems: the roots of a complex
// polynomial by Muller's method with deflation, the roots of a real
// quadratic, a dense solve by Gaussian elimination with scaled partial
// pivoting, and the factorisation of a moving average's autocovariances with
// its inverse, the Laurent coefficients. The Wiener-Kolmogorov filters find
// their poles with these (engine/wiener.h).
//
// Polynomials are held in ascending powers: element j is the coefficient of
// z^j, so a polynomial of degree P has P + 1 coefficients. Every routine is
// free of state and of capacity limits; scratch is local.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/complexmath.h"
#include "engine/status.h"

namespace trendex {

// Muller's method treats a modulus below this as zero (three points that do
// not make a parabola, a vanishing denominator).
constexpr double muellerAlmostZero = 1E-15;
// Muller's method has converged when its last step, or the polynomial's value
// at the new point, is below this in modulus.
constexpr double muellerTolerance = 1E-10;
constexpr int muellerIterations = 60;
// The moving-average factorisation has converged when the squared norm of its
// Newton step is at most this times that of the iterate.
constexpr double movingAverageTolerance = 1E-20;
constexpr int movingAverageIterations = 25;

// The value at z of the polynomial a[0] + a[1] z + ... + a[P] z^P (Horner's
// rule) and, when quotient holds at least P elements, the quotient of its
// division by (w - z) in quotient[0 .. P-1] (synthetic division: the same
// recursion). An empty polynomial is 0; a constant has no quotient. quotient
// may overlap the coefficients. O(P).
Complex evaluatePolynomial(std::span<const Complex> coefficients, Complex z, std::span<Complex> quotient = {});

// One root of the polynomial of degree P >= 1 (P + 1 coefficients, finite) by
// Muller's method, from the start s and the two points (0.75 Re s, 1.2 Im s +
// 1) and (-0.75 Re s - 1, Im s) (0, i and -1 for the usual start 0). At most
// muellerIterations steps; the last point is returned if they do not converge
// (the method reports no failure: near a multiple root it converges slowly
// and stops within about the tolerance's square root of the root). quotient
// (at least P elements) receives the polynomial divided by (z - root), from
// the same final evaluation. Refuses fewer than two coefficients, a non-finite
// one or a quotient too short, and then writes nothing. O(P) per step.
Result<Complex> muellerRoot(std::span<const Complex> coefficients, Complex start, std::span<Complex> quotient);

// All P roots of the polynomial of degree P >= 1, in the order found: each by
// muellerRoot from 0 on the polynomial deflated by the roots before it (not
// polished on the original), the last from the remaining linear factor. The
// leading coefficient must be real and non-zero (as for every real
// polynomial); the roots of a real polynomial's conjugate pairs agree with
// each other's conjugates to rounding, not exactly. Accuracy: a simple root
// well apart from the others to about 1E-14 relative for the degrees of the
// filters (up to about 20); clustered or multiple roots far less. O(P^2) per
// iteration.
Result<std::vector<Complex>> polynomialRoots(std::span<const Complex> coefficients);

// The two roots of a x^2 + b x + c (a non-zero, all finite): real ones as
// (-b + sqrt(d)) / 2a then (-b - sqrt(d)) / 2a, d = b^2 - 4ac; a double root
// twice; a complex pair with the first root's imaginary part of the sign of a.
// The textbook formula: a root much smaller than the other loses digits to
// cancellation.
Result<std::array<Complex, 2>> quadraticRoots(double a, double b, double c);

// Solves A x = b, A the n x n matrix in row-major order (n = b.size() >= 1,
// matrix.size() = n^2, solution.size() = n), by Gaussian elimination with
// scaled partial pivoting: each row is scaled by its largest absolute entry;
// rows are never moved, a permutation records which row serves as each pivot,
// and a tie keeps the current pivot row. On success the matrix holds its
// factors in place (the multipliers in the eliminated positions). Refuses a
// non-finite entry, a row of zeros and a zero pivot (a singular matrix), and
// then changes nothing. O(n^3).
Status luSolve(std::span<double> matrix, std::span<const double> rhs, std::span<double> solution);

// The Laurent coefficients of mu(z) mu(1/z), the autocovariances of the moving
// average with coefficients mu[0..q]: gamma[i] = sum_{j=0..q-i} mu[j] mu[j+i],
// i = 0 .. q. O(q^2).
std::vector<double> laurentCoefficients(std::span<const double> mu);

// True when the Newton step is negligible beside the iterate: the sum of the
// squares of step over that of iterate is at most movingAverageTolerance
// (over the elements the two share).
bool negligibleStep(std::span<const double> step, std::span<const double> iterate);

struct MovingAverage {
    std::vector<double> coefficients;  // mu[0..q], mu[0] = 1
    double variance = 0;               // the innovation variance
    bool converged = false;            // false: movingAverageIterations passed without convergence
};

// Factorises the autocovariances gamma[0..q] (gamma[0] > 0, all finite) of a
// moving average: mu with mu[0] = 1 and a variance v such that gamma[j] = v
// sum_{i=0..q-j} mu[i] mu[i+j], by Newton-Raphson iterations from (sqrt
// gamma[0], 0, ..., 0), at most movingAverageIterations, then normalised.
// From that start the iterations find the invertible factor (its roots
// outside the unit circle) of a sequence that has one, such as the
// denominators of the filters. Refuses an empty or non-finite gamma, gamma[0]
// not positive, and a Newton step that cannot be taken (a singular Jacobian:
// gamma is then no autocovariance sequence of a moving average). Each
// iteration costs O(q^3).
Result<MovingAverage> factorMovingAverage(std::span<const double> gamma);

}  // namespace trendex
