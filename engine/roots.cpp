/*
 * Finds roots of polynomials and factorises the autocovariances of a moving average. Coefficients
 * stand in ascending order, the constant first. The general root finder runs Muller's iterations
 * from 0, divides the root found out of the polynomial and repeats on the quotient until a linear
 * factor is left; quadratics have a closed form of their own. The factorisation is a Newton
 * iteration that builds a Jacobian, has the LU solver give the step and stops once the step is
 * negligible beside the iterate.
 */
#include "engine/roots.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace trendex {

namespace {
bool allFinite(std::span<const Complex> a)
{
    for (const Complex& c : a)
        if (!std::isfinite(c.real()) || !std::isfinite(c.imag())) return false;
    return true;
}

// Horner's rule with synthetic division; q (P elements, apart from a) takes
// the quotient.
Complex hornerDeflate(std::span<const Complex> a, Complex z, Complex* q)
{
    // The degree must be at least 1, or q[P - 1] would lie before the array. For a = (2, -3, 1)
    // and z = 1, q[1] = 1, q[0] = 1 - 3 = -2 and the value returned is -2 + 2 = 0: the quotient is
    // z - 2 and 1 is a root.
    const std::size_t P = a.size() - 1;
    q[P - 1] = a[P];
    for (std::size_t j = P - 1; j >= 1; --j) q[j - 1] = product(q[j], z) + a[j];
    return product(q[0], z) + a[0];
}

// Muller's iterations on the polynomial a (degree P >= 1) from start, with
// deflated as the target of the deflation (P elements, apart from a).
Complex mueller(std::span<const Complex> a, Complex start, Complex* deflated)
{
    // Three starting points are needed for the first parabola; a start of 0 gives 0, i and -1.
    Complex z0 = start;
    Complex z1{0.75 * start.real(), 1.2 * start.imag() + 1};
    Complex z2{-0.75 * start.real() - 1, start.imag()};
    Complex f0 = hornerDeflate(a, z0, deflated);
    Complex f1 = hornerDeflate(a, z1, deflated);
    Complex f2 = hornerDeflate(a, z2, deflated);

    int iterations = 0;
    bool exitMark = false;
    bool converged = false;
    // The parabola pc + pb (z - z0) + pa (z - z0)^2 through the last three points.
    Complex pa, pb, pc;
    Complex z3, h;
    // exitMark is looked at only here, so the pass that sets it still completes its step and
    // leaves a new z3.
    while (!converged && !exitMark && iterations < muellerIterations) {
        const Complex delta1 = f1 - f0;
        const Complex delta2 = f2 - f0;
        const Complex h1 = z1 - z0;
        const Complex h2 = z2 - z0;
        const Complex h3 = z1 - z2;
        // h is the common denominator of pa and pb. The variable is used again below, first for
        // the product pa pc and then for the step.
        h = product(product(h1, h2), h3);
        if (modulus(h) < muellerAlmostZero) {
            // Two of the three points coincide: no parabola passes through
            // them. The loop stops after this step, and later steps keep the
            // previous parabola. The first step has none; it can meet this
            // case only from a crafted start (s = (0, -5) makes z1 = z0,
            // Re s = -4/7 makes z2 = z0), never from 0. There it takes the
            // straight line through z0 and the other starting point farther
            // from z0 (the two never both coincide with z0): pa = 0, pb its
            // slope, pc = f0, so that the step below is the secant step.
            exitMark = true;
            if (iterations == 0) {
                const bool useZ1 = modulus(h1) >= modulus(h2);
                pa = Complex{0, 0};
                pb = useZ1 ? quotient(delta1, h1) : quotient(delta2, h2);
                pc = f0;
            }
        } else {
            // Solves delta1 = pb h1 + pa h1^2 and delta2 = pb h2 + pa h2^2 for pa and pb. For z^2
            // - 1 from 0, the values at 0, i and -1 are -1, -2 and 0, which gives pa = 1, pb = 0,
            // pc = -1 and a discriminant of 4.
            Complex store1 = product(h2, delta1);
            Complex store2 = product(h1, delta2);
            pa = quotient(store1 - store2, h);
            store1 = product(store1, h2);
            store2 = product(store2, h1);
            pb = quotient(store2 - store1, h);
            pc = f0;
        }
        // A parabola this flat is practically a constant and gives no direction for further steps.
        if (modulus(pa) <= muellerAlmostZero && modulus(pb) <= muellerAlmostZero) exitMark = true;

        Complex discriminant = product(pb, pb);
        h = product(pa, pc);
        discriminant = {discriminant.real() - 4 * h.real(), discriminant.imag() - 4 * h.imag()};
        discriminant = principalRoot(discriminant);
        // The denominator of larger modulus.
        const Complex denominator = pb.real() * discriminant.real() + pb.imag() * discriminant.imag() > 0
                                        ? pb + discriminant
                                        : pb - discriminant;
        if (modulus(denominator) < muellerAlmostZero) {
            z3 = Complex{0, 0};  // h keeps the product pa pc
        } else {
            h = quotient(pc + pc, denominator);
            z3 = z0 - h;
        }
        // Every evaluation overwrites deflated. This one comes last in each pass, so on return the
        // quotient belongs to the z3 returned.
        const Complex f3 = hornerDeflate(a, z3, deflated);
        if (modulus(h) < muellerTolerance || modulus(f3) < muellerTolerance) converged = true;

        // The oldest point drops out. The shifts must run from z2 down to z0, or a value would be
        // overwritten before it is passed on.
        z2 = z1;
        f2 = f1;
        z1 = z0;
        f1 = f0;
        z0 = z3;
        f0 = f3;
        ++iterations;
    }
    return z3;
}
}  // namespace

// A constant is returned at once, since the division needs degree 1 or more, and quotient is then
// not written. A quotient with fewer than P places is left alone too, while the value is still
// returned.
Complex evaluatePolynomial(std::span<const Complex> coefficients, Complex z, std::span<Complex> quotient)
{
    if (coefficients.empty()) return {0, 0};
    const std::size_t P = coefficients.size() - 1;
    if (P == 0) return coefficients[0];
    std::vector<Complex> q(P);
    const Complex value = hornerDeflate(coefficients, z, q.data());
    if (quotient.size() >= P) {
        for (std::size_t j = 0; j < P; ++j) quotient[j] = q[j];
    }
    return value;
}

Result<Complex> muellerRoot(std::span<const Complex> coefficients, Complex start, std::span<Complex> quotient)
{
    if (coefficients.size() < 2)
        return Status(ErrorCode::tooShort, "Muller's method needs a polynomial of degree 1 or more (2 coefficients)");
    if (!allFinite(coefficients) || !std::isfinite(start.real()) || !std::isfinite(start.imag()))
        return Status(ErrorCode::notFinite, "Muller's method takes finite coefficients and a finite start only");
    const std::size_t P = coefficients.size() - 1;
    if (quotient.size() < P) {
        return Status(ErrorCode::sizeMismatch,
                      "The quotient must hold " + std::to_string(P) + " coefficients, the degree of the polynomial");
    }
    // The quotient is formed apart and copied out, so that it may overlap the
    // coefficients.
    std::vector<Complex> q(P);
    const Complex root = mueller(coefficients, start, q.data());
    for (std::size_t j = 0; j < P; ++j) quotient[j] = q[j];
    return root;
}

Result<std::vector<Complex>> polynomialRoots(std::span<const Complex> coefficients)
{
    if (coefficients.size() < 2)
        return Status(ErrorCode::tooShort, "A polynomial of degree 1 or more (2 coefficients) has roots to find");
    if (!allFinite(coefficients))
        return Status(ErrorCode::notFinite, "The roots are found for finite coefficients only");
    const std::size_t P = coefficients.size() - 1;
    const Complex leading = coefficients[P];
    // The last linear factor is solved by dividing by the real part alone, which needs a real,
    // non-zero leading coefficient. Deflation copies that coefficient unchanged, so one check
    // covers all the passes.
    if (leading.imag() != 0 || leading.real() == 0)
        return Status(ErrorCode::outOfRange, "The leading coefficient of the polynomial must be real and non-zero");

    std::vector<Complex> beta(coefficients.begin(), coefficients.end());
    std::vector<Complex> deflated(P);
    std::vector<Complex> roots(P);
    // Runs P - 1 times, and not at all for degree 1. Writing the bound as i + 2 <= P avoids an
    // unsigned subtraction.
    for (std::size_t i = 0; i + 2 <= P; ++i) {
        const std::span<const Complex> current(beta.data(), P - i + 1);
        roots[i] = mueller(current, Complex{0, 0}, deflated.data());
        // The quotient is copied back because the deflation needs its source and target apart.
        // Only the first P - i elements of beta count from here on.
        for (std::size_t j = 0; j < P - i; ++j) beta[j] = deflated[j];
    }
    // The remaining linear factor beta[0] + leading z.
    roots[P - 1] = Complex{-beta[0].real() / leading.real(), -beta[0].imag() / leading.real()};
    return roots;
}

Result<std::array<Complex, 2>> quadraticRoots(double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return Status(ErrorCode::notFinite, "A quadratic has roots to find for finite coefficients only");
    if (a == 0) return Status(ErrorCode::outOfRange, "The coefficient of x^2 of a quadratic must not be 0");
    // The sign of delta decides between two real roots, a double root listed twice and a conjugate
    // pair. For a = 1, b = -3, c = 2, delta is 1 and the roots come as 2, then 1; a negative a
    // reverses that order.
    const double delta = b * b - 4 * a * c;
    if (delta > 0) {
        return std::array<Complex, 2>{Complex{(-b + std::sqrt(delta)) / (2 * a), 0},
                                      Complex{(-b - std::sqrt(delta)) / (2 * a), 0}};
    }
    if (delta == 0) return std::array<Complex, 2>{Complex{-b / (2 * a), 0}, Complex{-b / (2 * a), 0}};
    return std::array<Complex, 2>{Complex{-b / (2 * a), std::sqrt(-delta) / (2 * a)},
                                  Complex{-b / (2 * a), -std::sqrt(-delta) / (2 * a)}};
}

// Gaussian elimination with scaled row pivoting, followed by two substitutions. On success matrix
// holds the factors, each row in its original place; the row order P is not handed back.
Status luSolve(std::span<double> matrix, std::span<const double> rhs, std::span<double> solution)
{
    const std::size_t n = rhs.size();
    if (n == 0 || matrix.size() != n * n || solution.size() != n) {
        return {ErrorCode::sizeMismatch,
                "A system of n equations needs n right-hand sides, n * n matrix entries "
                "and room for n unknowns, with n at least 1"};
    }
    for (const double v : matrix)
        if (!std::isfinite(v)) return {ErrorCode::notFinite, "The matrix must hold finite numbers only"};
    for (const double v : rhs)
        if (!std::isfinite(v)) return {ErrorCode::notFinite, "The right-hand side must hold finite numbers only"};

    // All work is done on copies, so a singular matrix leaves the caller's matrix and solution
    // untouched.
    std::vector<double> A(matrix.begin(), matrix.end());
    auto at = [&A, n](std::size_t i, std::size_t j) -> double& { return A[i * n + j]; };
    std::vector<std::size_t> P(n);
    std::vector<double> D(n);
    for (std::size_t i = 0; i < n; ++i) {
        P[i] = i;
        double largest = 0;
        for (std::size_t j = 0; j < n; ++j) largest = std::max(largest, std::fabs(at(i, j)));
        if (largest == 0) return {ErrorCode::outOfRange, "The matrix is singular (a row of zeros)"};
        // The row's largest entry is the scale for the pivot comparison; the refusal of a zero row
        // also keeps that division from being by 0.
        D[i] = largest;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        double pivot = at(P[i], i);
        for (std::size_t k = i + 1; k < n; ++k) {
            // Candidates are compared relative to their own row's size: between rows (1, 1000) and
            // (1, 1), 1/1000 loses to 1 and the second row becomes the pivot row. Only the indices
            // in P are swapped, so D, read through P, stays with its row.
            const double v = std::fabs(pivot) / D[P[i]];
            const double w = std::fabs(at(P[k], i)) / D[P[k]];
            if (v < w) {
                pivot = at(P[k], i);
                std::swap(P[i], P[k]);
            }
        }
        if (pivot == 0) return {ErrorCode::outOfRange, "The matrix is singular (a zero pivot)"};
        for (std::size_t k = i + 1; k < n; ++k) {
            const double lambda = at(P[k], i) / pivot;
            for (std::size_t j = i + 1; j < n; ++j) at(P[k], j) -= lambda * at(P[i], j);
            // The multiplier takes the place of the entry just eliminated, where the forward
            // substitution reads it.
            at(P[k], i) = lambda;
        }
    }
    // The elimination stops one row short, so the last pivot, the only one when n is 1, is tested
    // here before the division by it.
    if (at(P[n - 1], n - 1) == 0) return {ErrorCode::outOfRange, "The matrix is singular (a zero pivot)"};

    std::vector<double> x(n);
    // Forward substitution in pivot order; the lower factor has an implied diagonal of 1, hence no
    // division.
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = rhs[P[i]];
        for (std::size_t j = i; j-- > 0;) x[i] -= x[j] * at(P[i], j);
    }
    // Back substitution from the last unknown up, so that each row uses only unknowns already
    // final.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = i + 1; j < n; ++j) x[i] -= x[j] * at(P[i], j);
        x[i] /= at(P[i], i);
    }
    std::copy(A.begin(), A.end(), matrix.begin());
    std::copy(x.begin(), x.end(), solution.begin());
    return {};
}

// Gives the sums of mu[j] mu[j + i], the same sums that factorMovingAverage matches to its gamma.
// For mu = (1, 0.5) the result is (1.25, 0.5).
std::vector<double> laurentCoefficients(std::span<const double> mu)
{
    const std::size_t q1 = mu.size();
    std::vector<double> gamma(q1);
    for (std::size_t i = 0; i < q1; ++i) {
        double sum = 0;
        for (std::size_t j = 0; j + i < q1; ++j) sum += mu[j] * mu[j + i];
        gamma[i] = sum;
    }
    return gamma;
}

bool negligibleStep(std::span<const double> step, std::span<const double> iterate)
{
    const std::size_t n = std::min(step.size(), iterate.size());
    double iterateNorm = 0, stepNorm = 0;
    for (std::size_t i = 0; i < n; ++i) {
        iterateNorm += iterate[i] * iterate[i];
        stepNorm += step[i] * step[i];
    }
    // Both norms are squared, so the tolerance bounds the square of the relative step. A NaN makes
    // the comparison false and counts as not negligible.
    return stepNorm / iterateNorm <= movingAverageTolerance;
}

Result<MovingAverage> factorMovingAverage(std::span<const double> gamma)
{
    if (gamma.empty()) return Status(ErrorCode::tooShort, "A moving average has at least one autocovariance");
    for (const double g : gamma)
        if (!std::isfinite(g)) return Status(ErrorCode::notFinite, "The autocovariances must be finite numbers");
    if (!(gamma[0] > 0)) return Status(ErrorCode::outOfRange, "The variance gamma[0] must be positive");

    const std::size_t n = gamma.size();
    const std::size_t q = n - 1;
    std::vector<double> mu(n, 0.0);
    // This start matches gamma[0] up to rounding and makes the first Jacobian diagonal, with 2
    // mu[0] and then mu[0], hence not singular. For gamma = (1.25, 0.5), mu starts at (1.118, 0),
    // and the first step brings mu[1] to about 0.447 on the way to (1, 0.5).
    mu[0] = std::sqrt(gamma[0]);
    std::vector<double> jacobian(n * n), residual(n), delta(n);
    bool converged = false;
    int iterations = 0;
    while (!converged && iterations < movingAverageIterations) {
        // Row i holds the derivatives of the sum of mu[k] mu[k + i]: mu[j] occurs once as the
        // later factor, giving mu[j - i], and once as the earlier, giving mu[i + j]. The matrix is
        // filled anew in each pass because mu has moved and luSolve overwrites it.
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j)
                jacobian[i * n + j] = (j >= i ? mu[j - i] : 0) + (i + j <= q ? mu[i + j] : 0);
        }
        for (std::size_t j = 0; j < n; ++j) {
            double sum = 0;
            for (std::size_t i = 0; i + j <= q; ++i) sum += mu[i] * mu[i + j];
            residual[j] = gamma[j] - sum;
        }
        if (!luSolve(jacobian, residual, delta).ok()) {
            return Status(ErrorCode::noConvergence,
                          "The autocovariances cannot be factorised: a Newton step meets a singular Jacobian, so "
                          "they are no moving average's");
        }
        for (std::size_t i = 0; i < n; ++i) mu[i] += delta[i];
        ++iterations;
        converged = negligibleStep(delta, mu);
    }
    // mu[0] must not be 0 because the scaling below divides by it.
    bool finite = mu[0] != 0;
    for (const double m : mu) finite = finite && std::isfinite(m);
    if (!finite) {
        return Status(ErrorCode::noConvergence,
                      "The autocovariances cannot be factorised: the Newton iterations left the finite numbers");
    }
    // Scaling to mu[0] = 1 moves the size into the variance, chosen so that variance times the sum
    // of squares gives gamma[0] again: for mu = (1, 0.5), 1.25 / 1.25 = 1.
    double variance = 1;
    for (std::size_t i = 1; i < n; ++i) {
        mu[i] /= mu[0];
        variance += mu[i] * mu[i];
    }
    mu[0] = 1;
    // Reaching the iteration limit is no refusal: the last iterate is returned with converged
    // false, which the caller has to look at.
    return MovingAverage{std::move(mu), gamma[0] / variance, converged};
}

}  // namespace trendex
