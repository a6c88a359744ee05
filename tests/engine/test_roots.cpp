// Polynomial roots, quadratic roots, the dense solve and the moving-average
// factorisation: worked values, the defining equations evaluated in long
// double, dense elimination, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "engine/roots.h"
#include "tests/support/reference/dense.h"

using trendex::Complex;
using trendex::ErrorCode;

namespace {
using cplx = std::complex<long double>;

// Builds a polynomial with real coefficients, lowest power first: real({4, 2}) is 4 + 2z. The
// worked tables below rely on this ascending order.
std::vector<Complex> real(std::initializer_list<double> ascending)
{
    std::vector<Complex> p;
    for (double c : ascending) p.emplace_back(c, 0);
    return p;
}

// Horner's rule in long double, from the highest coefficient down, so it checks the engine's
// double results independently of its own evaluation. The test j-- > 0 lets the unsigned index
// stop after 0, and an empty polynomial gives 0.
cplx evaluate(const std::vector<Complex>& a, cplx z)
{
    cplx v = 0;
    for (std::size_t j = a.size(); j-- > 0;) v = v * z + cplx(a[j].real(), a[j].imag());
    return v;
}
}  // namespace

TEST(EngineRoots, WorkedPolynomials)
{
    const struct {
        const char* name;
        std::vector<Complex> poly;
        std::vector<Complex> roots;  // in the order found
        // Allowed error in each part of a root. The linear case has 0, so -4 / 2 must come out as
        // exactly -2.
        double tol;
    } cases[] = {
        {"1 - 3z + 2z^2", real({1, -3, 2}), {{0.5, 0}, {1, 0}}, 1e-14},
        {"1 + z^2", real({1, 0, 1}), {{0, -1}, {0, 1}}, 1e-14},
        {"(z - 1)(z - 2)(z - 3)", real({-6, 11, -6, 1}), {{1, 0}, {2, 0}, {3, 0}}, 1e-13},
        {"4 + 2z", real({4, 2}), {{-2, 0}}, 0},
    };
    for (const auto& c : cases) {
        const auto roots = trendex::polynomialRoots(c.poly);
        ASSERT_TRUE(roots.ok()) << c.name;
        // Stops the test on a wrong count, since the loop below indexes the roots found by the
        // expected ones.
        ASSERT_EQ(roots->size(), c.roots.size()) << c.name;
        for (std::size_t k = 0; k < c.roots.size(); ++k) {
            EXPECT_NEAR(roots.value()[k].real(), c.roots[k].real(), c.tol) << c.name << " root " << k;
            EXPECT_NEAR(roots.value()[k].imag(), c.roots[k].imag(), c.tol) << c.name << " root " << k;
        }
    }
}

// A real polynomial of degree 11 with roots inside the unit circle, as the
// monthly seasonal filter's: every root found makes the polynomial vanish,
// and the quotient Muller's method returns is the deflation by its root.
TEST(EngineRoots, DegreeElevenAndTheDeflation)
{
    // Five conjugate pairs of modulus 0.97 at 30, 60, 90, 120 and 150 degrees, and the real root
    // -0.96, make eleven. Pairing the roots keeps the product real up to rounding.
    std::vector<cplx> want;
    for (int k = 1; k <= 5; ++k) {
        want.push_back(std::polar(0.97L, 2 * 3.14159265358979323846L * k / 12));
        want.push_back(std::conj(want.back()));
    }
    want.push_back(-0.96L);
    std::vector<cplx> poly{1};
    // Multiplies the product so far by (z - r): each coefficient moves up one power and is also
    // subtracted r times at its own power. From {1} the first root gives {-r, 1}. The leading
    // coefficient stays exactly 1, which matters because polynomialRoots refuses a leading
    // coefficient that is not real.
    for (const cplx& r : want) {
        std::vector<cplx> next(poly.size() + 1, 0);
        for (std::size_t j = 0; j < poly.size(); ++j) {
            next[j + 1] += poly[j];
            next[j] -= r * poly[j];
        }
        poly = next;
    }
    std::vector<Complex> coefficients;
    for (const cplx& c : poly) coefficients.emplace_back((double)c.real(), (double)c.imag());
    const auto roots = trendex::polynomialRoots(coefficients);
    ASSERT_TRUE(roots.ok());
    ASSERT_EQ(roots->size(), 11u);
    for (const Complex& r : roots.value()) {
        // Each root found is matched with its nearest wanted root, so this check does not depend
        // on the order of discovery. Starting at 1 is harmless, as that is far above the
        // tolerance.
        long double nearest = 1;
        for (const cplx& w : want) nearest = std::min(nearest, std::abs(cplx(r.real(), r.imag()) - w));
        EXPECT_LT((double)nearest, 1e-9) << r;
    }

    // The polynomial has 12 coefficients, so its quotient by one linear factor has degree 10 and
    // 11 coefficients.
    std::vector<Complex> quotient(11);
    const auto root = trendex::muellerRoot(coefficients, {0, 0}, quotient);
    ASSERT_TRUE(root.ok());
    // Division gives p(z) = q(z)(z - r) + p(r), and the remainder p(r) vanishes only when r is a
    // root. Comparing both sides at points away from the roots therefore tests the root and the
    // quotient together.
    for (const cplx z : {cplx(0.3L, 0.2L), cplx(-1.1L, 0.4L), cplx(2, -1)}) {
        const cplx back = evaluate(quotient, z) * (z - cplx(root->real(), root->imag()));
        EXPECT_LT((double)std::abs(back - evaluate(coefficients, z)), 1e-9) << z;
    }
}

TEST(EngineRoots, HornerValueAndQuotient)
{
    const std::vector<Complex> p = real({-6, 11, -6, 1});
    std::vector<Complex> q(3);
    // Horner's steps at 4 are 1, then 1 * 4 - 6 = -2, then -2 * 4 + 11 = 3, then 3 * 4 - 6 = 6.
    // The last is the value; the earlier ones are the quotient's coefficients, stored lowest power
    // first as {3, -2, 1}.
    const Complex v = trendex::evaluatePolynomial(p, {4, 0}, q);
    EXPECT_EQ(v, Complex(6, 0));
    // (z^3 - 6z^2 + 11z - 6) = (z - 4)(z^2 - 2z + 3) + 6
    EXPECT_EQ(q, real({3, -2, 1}));
    // A constant has the same value at every z, and an empty polynomial counts as 0 rather than an
    // error.
    EXPECT_EQ(trendex::evaluatePolynomial(real({2.5}), {9, 9}), Complex(2.5, 0));
    EXPECT_EQ(trendex::evaluatePolynomial({}, {1, 0}), Complex(0, 0));
}

TEST(EngineRoots, QuadraticRoots)
{
    // The order of the two roots is part of what is checked. The first takes the plus sign in (-b
    // + sqrt(b^2 - 4ac)) / 2a, so 1, -3, 2 gives (3 + 1) / 2 = 2 and then 1. A double root is
    // reported twice.
    const struct {
        double a, b, c;
        Complex x1, x2;
    } cases[] = {
        {1, -3, 2, {2, 0}, {1, 0}},
        {1, 2, 1, {-1, 0}, {-1, 0}},
        {1, 0, 1, {0, 1}, {0, -1}},
        {-1, 0, -1, {0, -1}, {0, 1}},  // the first root's imaginary part has the sign of a
    };
    for (const auto& c : cases) {
        const auto r = trendex::quadraticRoots(c.a, c.b, c.c);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value()[0], c.x1) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(r.value()[1], c.x2) << c.a << " " << c.b << " " << c.c;
    }
    // With a = 0 the equation x + 1 = 0 still has the root -1, but the routine refuses it instead
    // of solving a linear equation.
    const auto linear = trendex::quadraticRoots(0, 1, 1);
    EXPECT_EQ(linear.status().code(), ErrorCode::outOfRange);
    EXPECT_EQ(linear.status().message(), "The coefficient of x^2 of a quadratic must not be 0");
}

TEST(EngineRoots, DenseSolveAgainstEliminationInLongDouble)
{
    std::mt19937 gen(4);
    std::uniform_real_distribution<double> u(-1, 1);
    for (std::size_t n : {1, 2, 5, 12, 26}) {
        std::vector<double> a(n * n), b(n), x(n);
        reference::Matrix m(n, n);
        for (std::size_t i = 0; i < n; ++i) {
            b[i] = u(gen);
            // Both matrices receive the same draw, a in row order, so the reference keeps its own
            // copy whatever luSolve does to a.
            for (std::size_t j = 0; j < n; ++j) m(i, j) = a[i * n + j] = u(gen);
        }
        ASSERT_TRUE(trendex::luSolve(a, b, x).ok()) << n;
        const std::vector<long double> want = reference::solve(m, std::vector<long double>(b.begin(), b.end()));
        for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(x[i], (double)want[i], 1e-11) << n << " " << i;
    }
    // The scaled pivot: the tiny leading entry is passed over.
    std::vector<double> a{1E-20, 1, 1, 1}, b{1, 2}, x(2);
    // Eliminating with 1E-20 as the pivot would use the multiplier 1E20, round x[1] to 1 and then
    // give x[0] = (1 - 1) / 1E-20 = 0. Exchanging the rows first gives the right answer, 1 and 1
    // to double precision.
    ASSERT_TRUE(trendex::luSolve(a, b, x).ok());
    EXPECT_NEAR(x[0], 1, 1e-15);
    EXPECT_NEAR(x[1], 1, 1e-15);

    // Singular systems and bad sizes change nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In the second case row two is twice row one, so the zero pivot appears only once elimination
    // has begun. In the last, three entries cannot fill a 2 by 2 matrix.
    const struct {
        std::vector<double> a, b;
        std::size_t n;
        ErrorCode code;
        const char* message;
    } refusals[] = {
        {{1, 2, 0, 0}, {1, 1}, 2, ErrorCode::outOfRange, "The matrix is singular (a row of zeros)"},
        {{1, 2, 2, 4}, {1, 1}, 2, ErrorCode::outOfRange, "The matrix is singular (a zero pivot)"},
        {{1, nan, 0, 1}, {1, 1}, 2, ErrorCode::notFinite, "The matrix must hold finite numbers only"},
        {{1, 0, 0},
         {1, 1},
         2,
         ErrorCode::sizeMismatch,
         "A system of n equations needs n right-hand sides, n * n matrix entries and room for n unknowns, with n at "
         "least 1"},
    };
    for (const auto& r : refusals) {
        // The solution is filled with 42 so that a write by a refused call would show. The matrix
        // is a copy, compared with the original afterwards; even a singularity met during
        // elimination must leave it as it was.
        std::vector<double> matrix = r.a, solution(r.n, 42.0);
        const trendex::Status s = trendex::luSolve(matrix, r.b, solution);
        EXPECT_EQ(s.code(), r.code) << r.message;
        EXPECT_EQ(s.message(), r.message);
        EXPECT_EQ(solution, std::vector<double>(r.n, 42.0));
        // A NaN never equals itself, so an entry that was NaN at the start is let through by the
        // second condition.
        for (std::size_t i = 0; i < matrix.size(); ++i) EXPECT_TRUE(matrix[i] == r.a[i] || std::isnan(r.a[i]));
    }
}

TEST(EngineRoots, MovingAverageFactorisation)
{
    // 1 + 0.5z has autocovariances 1 + 0.25 = 1.25 and 0.5. So has 1 + 2z with variance 0.25,
    // since 0.25 * 5 = 1.25 and 0.25 * 2 = 0.5; the test demands the invertible one of the two.
    const auto simple = trendex::factorMovingAverage(std::vector<double>{1.25, 0.5});
    ASSERT_TRUE(simple.ok());
    EXPECT_TRUE(simple->converged);
    EXPECT_EQ(simple->coefficients[0], 1);
    EXPECT_NEAR(simple->coefficients[1], 0.5, 1e-12);
    EXPECT_NEAR(simple->variance, 1, 1e-12);

    // Invertible moving averages of orders 2, 3 and 11: the factor found
    // reproduces the autocovariances, and its roots lie outside the circle.
    const std::vector<std::vector<double>> factors = {
        {1, -1.7, 0.8},
        {2, 0.3, -0.5, 0.1},
        {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.02},
    };
    for (const auto& f : factors) {
        // gamma[j] is the sum of f[i] * f[i + j], the autocovariance at lag j for unit variance.
        const std::vector<double> gamma = trendex::laurentCoefficients(f);
        const auto ma = trendex::factorMovingAverage(gamma);
        ASSERT_TRUE(ma.ok());
        EXPECT_TRUE(ma->converged);
        const std::vector<double> back = trendex::laurentCoefficients(ma->coefficients);
        for (std::size_t j = 0; j < f.size(); ++j)
            EXPECT_NEAR(ma->variance * back[j], gamma[j], 1e-12 * gamma[0]) << f.size() << " " << j;
        // The factor returned starts with 1 and the scale goes into the variance. For the factor
        // that starts with 2, the coefficients are halved and the variance is 4.
        for (std::size_t j = 0; j < f.size(); ++j) EXPECT_NEAR(ma->coefficients[j], f[j] / f[0], 1e-10) << j;
    }

    // Lag 0 is 1 + 0.25 + 0.0625, lag 1 is -0.5 - 0.125 and lag 2 is 0.25. These are exact in
    // binary, so equality is demanded.
    EXPECT_EQ(trendex::laurentCoefficients(std::vector<double>{1, -0.5, 0.25}),
              (std::vector<double>{1.3125, -0.625, 0.25}));

    const struct {
        std::vector<double> gamma;
        ErrorCode code;
        const char* message;
    } refusals[] = {
        {{}, ErrorCode::tooShort, "A moving average has at least one autocovariance"},
        {{0, 1}, ErrorCode::outOfRange, "The variance gamma[0] must be positive"},
        {{1, std::numeric_limits<double>::infinity()},
         ErrorCode::notFinite,
         "The autocovariances must be finite numbers"},
    };
    for (const auto& r : refusals) {
        const auto ma = trendex::factorMovingAverage(r.gamma);
        EXPECT_EQ(ma.status().code(), r.code) << r.message;
        EXPECT_EQ(ma.status().message(), r.message);
    }
}

TEST(EngineRoots, RootRefusals)
{
    // In turn: a constant, which has no root; a leading coefficient 2 + i; a leading zero, which
    // would make the true degree lower; and a NaN behind a valid leading coefficient.
    const struct {
        std::vector<Complex> poly;
        ErrorCode code;
        const char* message;
    } cases[] = {
        {real({3}), ErrorCode::tooShort, "A polynomial of degree 1 or more (2 coefficients) has roots to find"},
        {{{1, 0}, {2, 1}},
         ErrorCode::outOfRange,
         "The leading coefficient of the polynomial must be real and non-zero"},
        {real({1, 0}), ErrorCode::outOfRange, "The leading coefficient of the polynomial must be real and non-zero"},
        {real({1, std::numeric_limits<double>::quiet_NaN(), 1}), ErrorCode::notFinite,
         "The roots are found for finite coefficients only"},
    };
    for (const auto& c : cases) {
        const auto roots = trendex::polynomialRoots(c.poly);
        EXPECT_EQ(roots.status().code(), c.code) << c.message;
        EXPECT_EQ(roots.status().message(), c.message);
    }
    // Degree 2 needs a quotient of two coefficients and this one has room for one. The value 7 +
    // 7i shows that the refusal wrote nothing into it.
    std::vector<Complex> shortQuotient(1, Complex{7, 7});
    const auto root = trendex::muellerRoot(real({1, 2, 3}), {0, 0}, shortQuotient);
    EXPECT_EQ(root.status().code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(root.status().message(), "The quotient must hold 2 coefficients, the degree of the polynomial");
    EXPECT_EQ(shortQuotient[0], Complex(7, 7));
}
