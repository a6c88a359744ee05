// Scalar guards and complex arithmetic, with outputs aliasing inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numerics/complexmath.h"

namespace {

// The tolerance is absolute and applies to each part separately.
void expectComplex(COMPLEX z, double re, double im, double tol = 1e-12)
{
    EXPECT_NEAR(z.RE, re, tol);
    EXPECT_NEAR(z.IM, im, tol);
}
}  // namespace

TEST(ComplexMath, ScalarHelpers)
{
    EXPECT_EQ(MIN(3, 3), 3);
    EXPECT_EQ(MIN(-2, 5), -2);
    EXPECT_EQ(RMAX(2.0, 2.0), 2.0);
    EXPECT_EQ(RMIN(2.0, 2.0), 2.0);
    EXPECT_EQ(RMAX(-1.0, 3.0), 3.0);
    EXPECT_EQ(RMIN(-1.0, 3.0), -1.0);
    // Zero of either sign counts as positive, so SIGN gives 1 or -1 here and not 0.
    EXPECT_EQ(SIGN(0.0), 1);
    EXPECT_EQ(SIGN(-0.0), 1);
    EXPECT_EQ(SIGN(-1E-300), -1);
    EXPECT_EQ(SIGN(7.5), 1);
}

TEST(ComplexMath, GuardedPowers)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    // A base of 1E-36 is treated as zero and gives 0 even for exponent 0, while 1E-35 still gives
    // 1. A result that is too large stops at EXPEIGHTY, as for 10^40.
    const Case cases[] = {
        {-3, 2, 9},    {-2, 3, 8},          {0, 5, 0},     {0, 0, 0},      {1E-36, 0, 0},
        {0.5, 200, 0}, {10, 40, EXPEIGHTY}, {1E-35, 0, 1}, {2, -3, 0.125}, {1, 1000000, 1},
    };
    for (const Case& c : cases) {
        const double got = POWER(c.x, c.n);
        // The tolerance is relative for results above 1 and absolute below, since a fixed 1e-12
        // would be meaningless beside a value near 5.5e34.
        EXPECT_NEAR(got, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.x << "^" << c.n;
    }
    EXPECT_EQ(POWER(10, 40), 5.54062238439351E+34);
    EXPECT_NEAR(REALPOWER(4, 0.5), 2, 1e-14);
    // A negative base is taken by its magnitude, so -4 gives the same root as 4.
    EXPECT_NEAR(REALPOWER(-4, 0.5), 2, 1e-14);
    // The small-base rule comes before the exponent: the true power would be 1e72, yet the result
    // is 0.
    EXPECT_EQ(REALPOWER(1E-36, -2.0), 0);
    // The true value, about 1e-300, still fits a double, so an exact 0 shows a cutoff well before
    // underflow.
    EXPECT_EQ(REALPOWER(0.001, 100.0), 0);  // exponent -690.8
    EXPECT_EQ(REALPOWER(1000, 100.0), EXPEIGHTY);
}

TEST(ComplexMath, TangentAndCotangent)
{
    // At the pole the result is a large finite number, not an infinity.
    EXPECT_EQ(COTAN(0), 1E35);
    EXPECT_NEAR(COTAN(std::numbers::pi / 2), 0, 1e-15);
    EXPECT_NEAR(COTAN(std::numbers::pi / 4), 1, 1e-14);
    EXPECT_NEAR(TAN(std::numbers::pi / 4), 1, 1e-14);
    EXPECT_NEAR(TAN(-std::numbers::pi / 3), -std::sqrt(3.0), 1e-13);
}

TEST(ComplexMath, ArgumentAndModulus)
{
    struct Case {
        double re, im, arg;
    };
    // The angles cover all four quadrants. The negative real axis gives +pi, and the origin gives
    // pi/2, where atan2 would give 0.
    const Case cases[] = {
        {0, 0, std::numbers::pi / 2}, {0, -1, -std::numbers::pi / 2},
        {-1, 0, std::numbers::pi},    {-1, -1, -3 * std::numbers::pi / 4},
        {1, 1, std::numbers::pi / 4}, {-1, 1, 3 * std::numbers::pi / 4},
        {0, 2, std::numbers::pi / 2}, {3, 0, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(THEARGUMENT({c.re, c.im}), c.arg, 1e-15) << c.re << "," << c.im;
    EXPECT_DOUBLE_EQ(THEMODULUS({3, 4}), 5);
    EXPECT_DOUBLE_EQ(CMOD({-3, 4}), 5);

    POLAR p;
    // The point lies in the third quadrant, where a plain arctangent of IM/RE would give pi/4 and
    // lose the half turn.
    COMPLEXTOPOLAR({-1, -1}, p);
    EXPECT_NEAR(p.ARGU, -3 * std::numbers::pi / 4, 1e-15);
    EXPECT_NEAR(p.MODU, std::sqrt(2.0), 1e-15);
    COMPLEX z;
    POLARTOCOMPLEX(p, z);
    expectComplex(z, -1, -1);
}

TEST(ComplexMath, SquareRoots)
{
    struct Case {
        double re, im, rootRe, rootIm;
    };
    // The expected root is the one with a non-negative real part, and its imaginary part takes the
    // sign of the input's: 3 - 4i gives 2 - i, whose square is 3 - 4i.
    const Case cases[] = {{-4, 0, 0, 2}, {0, -2, 1, -1}, {3, 4, 2, 1}, {0, 0, 0, 0}, {9, 0, 3, 0}, {3, -4, 2, -1}};
    for (const Case& c : cases) {
        COMPLEX r;
        COMPLEXSQRT({c.re, c.im}, r);
        expectComplex(r, c.rootRe, c.rootIm);
    }
    COMPLEX a{3, 4};
    COMPLEXSQRT(a, a);  // into itself
    expectComplex(a, 2, 1);
}

TEST(ComplexMath, ArithmeticWithOutputAliasingEitherInput)
{
    const COMPLEX A{1.5, -2}, B{-0.5, 3};
    struct Op {
        const char* name;
        // Operands go in by value and the result comes out by reference, which lets one variable
        // serve as both.
        void (*f)(COMPLEX, COMPLEX, COMPLEX&);
    };
    const Op ops[] = {{"add", COMPLEXADD}, {"sub", COMPLEXSUB}, {"mult", COMPLEXMULT}, {"div", COMPLEXDIV}};
    // Independent values: (1.5 - 2i) and (-0.5 + 3i).
    const COMPLEX expected[] = {{1, 1}, {2, -5}, {-0.75 + 6, 1 + 4.5}, {(-0.75 - 6) / 9.25, (1 - 4.5) / 9.25}};
    // The index pairs ops with expected, so both arrays must keep the same order. For the
    // quotient, A times the conjugate of B is -6.75 - 3.5i, divided by 0.25 + 9 = 9.25.
    for (int k = 0; k < 4; ++k) {
        COMPLEX out;
        ops[k].f(A, B, out);
        expectComplex(out, expected[k].RE, expected[k].IM);
        COMPLEX first = A;
        ops[k].f(first, B, first);
        expectComplex(first, expected[k].RE, expected[k].IM);
        COMPLEX second = B;
        ops[k].f(A, second, second);
        expectComplex(second, expected[k].RE, expected[k].IM);
        COMPLEX both = A;
        // With one variable in all three places the expected value comes from a call with a
        // separate output: the difference is 0 and the quotient 1.
        ops[k].f(both, both, both);
        COMPLEX ref;
        ops[k].f(A, A, ref);
        expectComplex(both, ref.RE, ref.IM);
    }
}

TEST(ComplexMath, PolynomialValueAndDeflation)
{
    // 1 - 3z + 2z^2 at z = 1: value 0, quotient -1 + 2z.
    COMPLEXVECTOR A, B;
    // Coefficients stand in ascending powers. A polynomial of degree n leaves n quotient
    // coefficients, B[0] to B[n-1].
    A[0] = {1, 0};
    A[1] = {-3, 0};
    A[2] = {2, 0};
    B[5] = {42, 42};  // outside the quotient: left alone
    COMPLEX G0;
    COMPLEXPOLY(A, 2, {1, 0}, G0, B);
    expectComplex(G0, 0, 0);
    expectComplex(B[0], -1, 0);
    expectComplex(B[1], 2, 0);
    expectComplex(B[5], 42, 42);

    // A complex cubic against direct evaluation and the product (z - Z) B(z) + G0.
    COMPLEXVECTOR C;
    C[0] = {1, 2};
    C[1] = {-1, 0.5};
    C[2] = {0, -3};
    C[3] = {2, 1};
    const COMPLEX Z{0.7, -1.3};
    COMPLEXPOLY(C, 3, Z, G0, B);
    // The direct sum of C[j] Z^j, with power holding Z^j. The sums and products write into their
    // own inputs, as the aliasing test allows.
    COMPLEX value{0, 0}, power{1, 0};
    for (int j = 0; j <= 3; ++j) {
        COMPLEX term;
        COMPLEXMULT(C[j], power, term);
        COMPLEXADD(value, term, value);
        COMPLEXMULT(power, Z, power);
    }
    expectComplex(G0, value.RE, value.IM);
    // Check the identity at another point w.
    const COMPLEX w{-0.4, 0.9};
    // At Z itself the factor (z - Z) vanishes and any quotient would satisfy the identity, so a
    // different point is needed to test B.
    COMPLEX lhs{0, 0}, rhs{0, 0};
    power = {1, 0};
    for (int j = 0; j <= 3; ++j) {
        COMPLEX term;
        COMPLEXMULT(C[j], power, term);
        COMPLEXADD(lhs, term, lhs);
        // The quotient of a cubic has degree 2, so B[3] is no part of it.
        if (j <= 2) {
            COMPLEXMULT(B[j], power, term);
            COMPLEXADD(rhs, term, rhs);
        }
        COMPLEXMULT(power, w, power);
    }
    COMPLEX factor;
    COMPLEXSUB(w, Z, factor);
    COMPLEXMULT(rhs, factor, rhs);
    COMPLEXADD(rhs, G0, rhs);
    expectComplex(rhs, lhs.RE, lhs.IM, 1e-12);

    // Deflating in place (B the same array as A) gives the same quotient.
    COMPLEXVECTOR D = C;
    COMPLEX G1;
    COMPLEXPOLY(D, 3, Z, G1, D);
    expectComplex(G1, G0.RE, G0.IM);
    for (int j = 0; j <= 2; ++j) expectComplex(D[j], B[j].RE, B[j].IM);

    // Degree 1: the quotient is the leading coefficient.
    COMPLEXPOLY(C, 1, Z, G0, B);
    // C[0] + C[1] z equals C[1] (z - Z) + G0, so the only quotient coefficient is C[1] = -1 +
    // 0.5i.
    expectComplex(B[0], -1, 0.5);
}
