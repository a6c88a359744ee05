// Muller's method, quadratic roots, Gaussian elimination, the banded Toeplitz
// solver and the moving-average factorisation, against worked values, exact
// roots and solutions computed here in extended precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "numerics/filtergains.h"
#include "numerics/roots.h"

namespace {
using cplx = std::complex<long double>;

// Compares root finders, linear solvers and the moving-average factorisation with known answers or
// with solutions formed by the long double helpers here. polynomial() stores coefficients in
// rising powers, the order evaluate() reads and the root finders expect. Several routines work in
// place: MUELLER turns a starting point into a root, and TOEPLITZ turns the right-hand side into
// the solution, so the tests keep a copy wherever they need the input again. Random inputs come
// from generators with fixed seeds and are repeatable for a given standard library.
COMPLEXVECTOR polynomial(std::initializer_list<double> ascending)
{
    COMPLEXVECTOR p;
    int j = 0;
    for (double c : ascending) p[j++] = COMPLEX{c, 0};
    return p;
}

cplx evaluate(const COMPLEXVECTOR& a, int P, cplx z)
{
    cplx v = 0;
    // Horner's rule from a[P] down to a[0]. For {1, -3, 2} at z = 0.5 the value goes 2, then 1 - 3
    // = -2, then -1 + 1 = 0, so 0.5 is a root.
    for (int j = P; j >= 0; --j) v = v * z + cplx(a[j].RE, a[j].IM);
    return v;
}

// Dense Gaussian elimination with partial pivoting in long double.
std::vector<long double> denseSolve(std::vector<std::vector<long double>> a, std::vector<long double> b)
{
    // Both arguments are copies, so the elimination may overwrite them. The matrix must be
    // non-singular, as no pivot is tested for zero.
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        // Exchanging rows together with their right-hand sides leaves the order of the unknowns
        // alone, so x needs no reordering at the end.
        std::swap(a[c], a[p]);
        std::swap(b[c], b[p]);
        for (std::size_t r = c + 1; r < n; ++r) {
            // Kept in a variable because the loop below changes a[r][c], its numerator, in its
            // first step.
            const long double m = a[r][c] / a[c][c];
            for (std::size_t k = c; k < n; ++k) a[r][k] -= m * a[c][k];
            b[r] -= m * b[c];
        }
    }
    std::vector<long double> x(n);
    // Back substitution from the last row up: each x[r] needs only the elements after it, which
    // are already known.
    for (std::size_t r = n; r-- > 0;) {
        long double s = b[r];
        for (std::size_t k = r + 1; k < n; ++k) s -= a[r][k] * x[k];
        x[r] = s / a[r][r];
    }
    return x;
}

// Coefficients of a band that is strictly diagonally dominant, so positive
// definite, with random entries.
VECTOR randomBand(int Q, std::mt19937& gen)
{
    // The generator is taken by reference, so successive calls give different bands.
    std::uniform_real_distribution<double> u(-1, 1);
    VECTOR g;
    double off = 0;
    for (int k = 1; k <= Q; ++k) {
        g[k] = u(gen);
        off += std::fabs(g[k]);
    }
    // An interior row holds each g[k] on both sides of the diagonal, so its other entries add up
    // to 2 * off in absolute value, and the diagonal exceeds that by 0.5. With g[1] = 0.3 and g[2]
    // = -0.4, off is 0.7 and g[0] is 1.9 against 1.4. For Q = 0 the result is g[0] = 0.5.
    g[0] = 2 * off + 0.5;
    return g;
}
}  // namespace

TEST(Roots, ComplexRootsWorkedPolynomials)
{
    const struct {
        const char* name;
        COMPLEXVECTOR alpha;
        int P;
        // Compared position by position, so a change in the order in which the search finds the
        // roots fails here even if the roots are right.
        std::vector<cplx> roots;  // in the order found
        double tol;
    } cases[] = {
        {"1 - 3z + 2z^2", polynomial({1, -3, 2}), 2, {0.5L, 1.0L}, 1e-14},
        {"1 + z^2", polynomial({1, 0, 1}), 2, {cplx(0, -1), cplx(0, 1)}, 1e-15},
        {"z^3 - 6z^2 + 11z - 6", polynomial({-6, 11, -6, 1}), 3, {1.0L, 2.0L, 3.0L}, 1e-13},
        {"4 + 2z", polynomial({4, 2}), 1, {-2.0L}, 0},
    };
    for (const auto& c : cases) {
        COMPLEXVECTOR lambda;
        // Markers on both sides of the elements 1 to P, checked after the call.
        lambda[0] = COMPLEX{9, 9};
        lambda[c.P + 1] = COMPLEX{7, 7};
        COMPLEXROOTS(c.P, c.alpha, lambda);
        for (int k = 1; k <= c.P; ++k) {
            EXPECT_NEAR(lambda[k].RE, (double)c.roots[k - 1].real(), c.tol) << c.name << " root " << k;
            EXPECT_NEAR(lambda[k].IM, (double)c.roots[k - 1].imag(), c.tol) << c.name << " root " << k;
        }
        EXPECT_EQ(lambda[0].RE, 9) << c.name;  // only elements 1 .. P are written
        EXPECT_EQ(lambda[c.P + 1].IM, 7) << c.name;
    }
}

TEST(Roots, MuellerDeflatesByTheRootItReturns)
{
    const COMPLEXVECTOR poly = polynomial({1, -3, 2});
    // Holds the starting point on entry and the root on return, which is why it is set again
    // before the second call below.
    COMPLEX root{0, 0};
    COMPLEXVECTOR quotient;
    MUELLER(2, poly, root, quotient);
    EXPECT_NEAR(root.RE, 0.5, 1e-14);
    EXPECT_NEAR(root.IM, 0, 1e-14);
    EXPECT_NEAR(quotient[0].RE, -2, 1e-13);  // (2z^2 - 3z + 1) / (z - 1/2) = 2z - 2
    EXPECT_NEAR(quotient[1].RE, 2, 1e-15);

    // The quotient may be the polynomial's own array.
    COMPLEXVECTOR same = poly;
    root = COMPLEX{0, 0};
    MUELLER(2, same, root, same);
    EXPECT_NEAR(same[0].RE, -2, 1e-13);
    EXPECT_NEAR(same[1].RE, 2, 1e-15);
}

// Starts at which two of the three starting points coincide: the first step
// is the secant step from Z0 through the other point, and the search stops.
TEST(Roots, MuellerDegenerateFirstStepTakesTheSecant)
{
    const COMPLEXVECTOR poly = polynomial({1, -3, 2});
    const struct {
        COMPLEX start;
        cplx other;  // the starting point distinct from Z0
    } cases[] = {
        {{0, -5}, cplx(-1, -5)},                    // Z1 = Z0
        {{-4.0 / 7, 0.3}, cplx(-3.0L / 7, 1.36L)},  // Z2 = Z0 (to rounding)
    };
    for (const auto& c : cases) {
        const cplx z0(c.start.RE, c.start.IM);
        // The other starting point is written out in the table, because MUELLER forms it
        // internally and does not return it.
        const cplx f0 = evaluate(poly, 2, z0), f1 = evaluate(poly, 2, c.other);
        // For the start -5i, f0 = -49 + 15i and f1 = -44 + 35i, which gives about 0.129 - 2.518i.
        // That is far from the roots 0.5 and 1, so the test fixes where the search stops, not a
        // root.
        const cplx secant = z0 - f0 * (c.other - z0) / (f1 - f0);
        COMPLEX root = c.start;
        COMPLEXVECTOR quotient;
        MUELLER(2, poly, root, quotient);
        EXPECT_NEAR(root.RE, (double)secant.real(), 1e-12) << c.start.RE;
        EXPECT_NEAR(root.IM, (double)secant.imag(), 1e-12) << c.start.RE;
        // The quotient is the deflation by that point: 2z + (2 root - 3).
        EXPECT_NEAR(quotient[1].RE, 2, 1e-15);
        EXPECT_NEAR(quotient[0].RE, 2 * root.RE - 3, 1e-12);
        EXPECT_NEAR(quotient[0].IM, 2 * root.IM, 1e-12);
    }
}

TEST(Roots, ComplexRootsOfARealPolynomialOfDegreeEleven)
{
    // Roots like those of a seasonal filter: near the circle, in conjugate pairs.
    std::vector<cplx> roots;
    // One real root and five conjugate pairs make up the degree of 11.
    roots.push_back(-0.96L);
    for (int k = 1; k <= 5; ++k) {
        // The radii fall from 0.968 to 0.960 and the angles run from 30 to 150 degrees in steps of
        // 30, so no two roots coincide.
        const cplx r = std::polar(0.97L - 0.002L * k, k * std::numbers::pi_v<long double> / 6);
        roots.push_back(r);
        roots.push_back(std::conj(r));
    }
    std::vector<cplx> coef{1};
    for (const cplx& r : roots) {  // multiply by (z - r)
        std::vector<cplx> next(coef.size() + 1, 0);
        for (std::size_t j = 0; j < coef.size(); ++j) {
            // Adds z times the old polynomial by moving each coefficient up one power, while the
            // next line subtracts r times it. Starting from {1}, the root 2 gives {-2, 1}, and
            // then the root 3 gives {6, -5, 1}.
            next[j + 1] += coef[j];
            next[j] -= r * coef[j];
        }
        coef = next;
    }
    COMPLEXVECTOR alpha, lambda;
    // The imaginary parts can be dropped: the roots come in conjugate pairs, so the exact
    // coefficients are real and only rounding is lost.
    for (std::size_t j = 0; j < coef.size(); ++j) alpha[j] = COMPLEX{(double)coef[j].real(), 0};
    COMPLEXROOTS(11, alpha, lambda);
    std::vector<bool> matched(roots.size(), false);
    for (int k = 1; k <= 11; ++k) {
        // The order of the roots does not matter here: each one found is assigned to the nearest
        // true root.
        const cplx found(lambda[k].RE, lambda[k].IM);
        std::size_t best = 0;
        for (std::size_t i = 1; i < roots.size(); ++i)
            if (std::abs(found - roots[i]) < std::abs(found - roots[best])) best = i;
        EXPECT_LT((double)std::abs(found - roots[best]), 1e-8) << k;
        // Eleven found roots and no true root taken twice means that each true root was found
        // once. Without this, one root returned repeatedly would pass the distance check.
        EXPECT_FALSE(matched[best]) << k;
        matched[best] = true;
    }
}

TEST(Roots, QuadraticRoots)
{
    const struct {
        double a, b, c;
        // For 2, 2, 5 the discriminant is 4 - 40 = -36, so the roots are (-2 + 6i) / 4 and (-2 -
        // 6i) / 4, that is -0.5 + 1.5i and -0.5 - 1.5i, with X1 the first.
        COMPLEX x1, x2;
    } cases[] = {
        {1, -3, 2, {2, 0}, {1, 0}},           {1, 2, 1, {-1, 0}, {-1, 0}}, {1, 0, 1, {0, 1}, {0, -1}},
        {-1, 0, -1, {0, -1}, {0, 1}},  // the imaginary part of X1 has the sign of A
        {2, 2, 5, {-0.5, 1.5}, {-0.5, -1.5}},
    };
    for (const auto& c : cases) {
        // Both parts start at 99, so a real root whose imaginary part was not written would show.
        COMPLEX x1{99, 99}, x2{99, 99};
        QUADRATICROOTS(c.a, c.b, c.c, x1, x2);
        EXPECT_DOUBLE_EQ(x1.RE, c.x1.RE) << c.a << " " << c.b << " " << c.c;
        EXPECT_DOUBLE_EQ(x1.IM, c.x1.IM);
        EXPECT_DOUBLE_EQ(x2.RE, c.x2.RE);
        EXPECT_DOUBLE_EQ(x2.IM, c.x2.IM);
    }
    COMPLEX x1{3, 4}, x2{5, 6};
    // With A = 0 there is no quadratic to solve: the real parts keep the caller's values and the
    // imaginary parts are set to 0.
    QUADRATICROOTS(0, 1, 1, x1, x2);
    EXPECT_EQ(x1.RE, 3);
    EXPECT_EQ(x1.IM, 0);
    EXPECT_EQ(x2.RE, 5);
    EXPECT_EQ(x2.IM, 0);
}

TEST(Roots, LuSolvePivotsOnTheScaledLargestElement)
{
    MATRIX a;
    // Used as the pivot, this element would give a multiplier of 1e20, the other entries of the
    // second row would be lost in rounding, and x[0] would come out as 0. With the rows exchanged
    // both unknowns are 1 to rounding.
    a[0][0] = 1E-20;
    a[0][1] = 1;
    a[1][0] = 1;
    a[1][1] = 1;
    VECTOR x, b;
    b[0] = 1;
    b[1] = 2;
    LUSOLVE(0, 2, a, x, b);
    EXPECT_NEAR(x[0], 1, 1e-15);
    EXPECT_NEAR(x[1], 1, 1e-15);
    EXPECT_EQ(b[0], 1);  // the right-hand side is not changed
    EXPECT_EQ(b[1], 2);
}

TEST(Roots, LuSolveFromStartOneReadsOnlyItsRows)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(-1, 1);
    const int n = 6;
    MATRIX a;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i <= 25; ++i) {
        // Any element read outside rows and columns 1 to n would carry the NaN into the solution,
        // and EXPECT_NEAR fails on NaN.
        for (int j = 0; j <= 25; ++j) a[i][j] = nan;
    }
    std::vector<std::vector<long double>> dense(n, std::vector<long double>(n));
    std::vector<long double> rhs(n);
    VECTOR x, b;
    b[0] = nan;
    for (int i = 0; i < n; ++i) {
        // One draw goes to both matrices, shifted by one in a because the system starts at index 1
        // there.
        for (int j = 0; j < n; ++j) dense[i][j] = a[i + 1][j + 1] = u(gen);
        rhs[i] = b[i + 1] = u(gen);
    }
    x[0] = 42;
    x[n + 1] = 43;
    LUSOLVE(1, n, a, x, b);
    const std::vector<long double> expected = denseSolve(dense, rhs);
    EXPECT_EQ(x[0], 42);
    EXPECT_EQ(x[n + 1], 43);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i + 1], (double)expected[i], 1e-12) << i;
}

TEST(Roots, ToeplitzSmallCases)
{
    VECTOR g;
    g[0] = 4;
    LONGVECTOR y;
    for (int t = 0; t <= 5; ++t) y[t] = t + 1;
    y[6] = 99;
    y[-1] = 98;
    // The third argument is the last index, not the number of points: 5 solves for the six
    // elements y[0] to y[5].
    TOEPLITZ(g, y, 5, 0);
    for (int t = 0; t <= 5; ++t) EXPECT_DOUBLE_EQ(y[t], (t + 1) / 4.0) << t;
    EXPECT_EQ(y[6], 99);
    EXPECT_EQ(y[-1], 98);

    g[0] = 2;
    g[1] = -1;
    y[0] = 1;
    y[1] = 0;
    y[2] = 1;
    y[3] = 77;
    // The matrix has 2 on the diagonal and -1 beside it, and multiplying it by (1, 1, 1) gives (1,
    // 0, 1), the right-hand side set above.
    TOEPLITZ(g, y, 2, 1);
    for (int t = 0; t <= 2; ++t) EXPECT_NEAR(y[t], 1, 1e-15) << t;
    EXPECT_EQ(y[3], 77);
}

// Against a dense solve in extended precision.
TEST(Roots, ToeplitzMatchesDenseSolve)
{
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-1, 1);
    // Every band width, each with systems shorter than, as long as and just
    // longer than the band, and a longer one.
    struct Case {
        int N, Q;
    };
    std::vector<Case> cases;
    // For Q = 3 the last indices are 2, 3, 4 and 29. For Q = 0 the first would be -1, an empty
    // system, which the test on N drops.
    for (int Q = 0; Q <= MAXORDER; ++Q)
        for (int N : {Q - 1, Q, Q + 1, 3 * Q + 20})
            if (N >= 0) cases.push_back({N, Q});
    for (const Case& c : cases) {
        const VECTOR g = randomBand(c.Q, gen);
        const int n = c.N + 1;
        std::vector<std::vector<long double>> a(n, std::vector<long double>(n, 0));
        for (int t = 0; t < n; ++t)
            for (int s = 0; s < n; ++s)
                if (std::abs(t - s) <= c.Q) a[t][s] = g[std::abs(t - s)];
        std::vector<long double> rhs(n);
        LONGVECTOR y;
        // The right-hand side is kept separately because TOEPLITZ overwrites y with the solution.
        for (int t = 0; t < n; ++t) rhs[t] = y[t] = u(gen);
        TOEPLITZ(g, y, c.N, c.Q);
        const std::vector<long double> x = denseSolve(a, rhs);
        // An absolute bound is enough: the diagonal exceeds the rest of each row by at least 0.5
        // and the right-hand side is at most 1 in size, so no element of the solution exceeds 2.
        for (int t = 0; t < n; ++t) EXPECT_NEAR(y[t], (double)x[t], 1e-14) << "N " << c.N << " Q " << c.Q << " t " << t;
    }
}

// At full capacity: the residual of the computed solution, formed in
// extended precision, is at the level of rounding, for the widest band and
// for the ill-conditioned Hodrick-Prescott matrix.
TEST(Roots, ToeplitzAtCapacityLeavesARoundingResidual)
{
    std::mt19937 gen(9);
    std::uniform_real_distribution<double> u(-1, 1);
    VECTOR hp;
    // With the smoothing parameter 14400 the band is 86401, -57600, 14400. The eigenvalues lie
    // between 1 and 1 + 16 * 14400 = 230401, and this spread makes the system ill-conditioned.
    hp[0] = 1 + 6 * 14400.0;
    hp[1] = -4 * 14400.0;
    hp[2] = 14400;
    const struct {
        VECTOR g;
        int Q;
        double tol;
    } cases[] = {{randomBand(12, gen), 12, 1e-15}, {hp, 2, 1e-15}};
    for (const auto& c : cases) {
        // MAXARRAY is the last index of a series, so this system has MAXARRAY + 1 unknowns.
        const int N = MAXARRAY;
        LONGVECTOR y, b;
        for (int t = 0; t <= N; ++t) b[t] = y[t] = u(gen);
        TOEPLITZ(c.g, y, N, c.Q);
        long double worst = 0, scale = 0;
        for (int t = 0; t <= N; ++t) {
            long double r = -b[t];
            // The limits cut the band off at both ends of the series: for t = 0 and Q = 2 only s =
            // 0, 1, 2 contribute.
            for (int s = std::max(0, t - c.Q); s <= std::min(N, t + c.Q); ++s)
                r += (long double)c.g[std::abs(t - s)] * y[s];
            worst = std::max(worst, std::fabs(r));
            scale = std::max(scale, std::fabs((long double)y[t]));
        }
        // Dividing by the diagonal and by the largest element of the solution makes the residual
        // relative, so one tolerance serves two matrices of very different size.
        EXPECT_LT((double)(worst / (c.g[0] * scale)), c.tol) << "Q " << c.Q;
    }
}

TEST(Roots, ToeplitzRefusesBandsBeyondItsCapacity)
{
    VECTOR g;
    g[0] = 1;
    LONGVECTOR y;
    y[0] = 3;
    TOEPLITZ(g, y, 0, MAXORDER + 1);
    TOEPLITZ(g, y, MAXARRAY + 1, 0);
    TOEPLITZ(g, y, 0, -1);
    EXPECT_EQ(y[0], 3);
}

TEST(Roots, MovingAverageFactorisation)
{
    VECTOR mu, gamma;
    double var = 0;
    // The factor (1, 0.5) with variance 1 gives 1 + 0.25 = 1.25 and 0.5. So does (1, 2) with
    // variance 0.25, and the checks ask for the first, the invertible one.
    gamma[0] = 1.25;
    gamma[1] = 0.5;
    MINIT(mu, var, gamma, 1);
    EXPECT_NEAR(mu[0], 1, 0);
    EXPECT_NEAR(mu[1], 0.5, 1e-10);
    EXPECT_NEAR(var, 1, 1e-10);

    gamma[0] = 3.5;
    // With order 0 there is nothing to factorise: the variance is gamma[0] itself.
    MINIT(mu, var, gamma, 0);
    EXPECT_EQ(mu[0], 1);
    EXPECT_NEAR(var, 3.5, 1e-15);

    // Autocovariances of invertible moving averages of orders 2, 3 and 11
    // are reproduced by the factor found.
    const std::vector<std::vector<double>> factors = {
        {1, -1.7, 0.8},
        {2, 0.3, -0.5, 0.1},
        {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.02},
    };
    for (const auto& f : factors) {
        const int Q = (int)f.size() - 1;
        VECTOR m;
        for (int j = 0; j <= Q; ++j) m[j] = f[j];
        LAURENT(m, gamma, Q);
        // MINIT scales its factor to mu[0] = 1 and carries the rest in var. For the factor that
        // begins with 2 the autocovariances therefore return only as var * back, not as back
        // alone.
        MINIT(mu, var, gamma, Q);
        EXPECT_EQ(mu[0], 1);
        VECTOR back;
        LAURENT(mu, back, Q);
        for (int j = 0; j <= Q; ++j) EXPECT_NEAR(var * back[j], gamma[j], 1e-12 * gamma[0]) << "Q " << Q << " j " << j;
    }
}

TEST(Roots, CheckDeltaComparesSquaredNorms)
{
    VECTOR delta, mu;
    mu[0] = 1;
    mu[1] = 2;  // squared norm 5
    // The squared norm of delta is then 5e-20, which is 1e-20 times that of mu: the limit of what
    // CHECKDELTA accepts. A factor of 1.01 raises it to 1.0201e-20 times and is refused.
    delta[1] = std::sqrt(5e-20);
    EXPECT_TRUE(CHECKDELTA(1, delta, mu));
    delta[1] = std::sqrt(5e-20) * 1.01;
    EXPECT_FALSE(CHECKDELTA(1, delta, mu));
    delta[2] = 1;  // beyond Q: not counted
    delta[1] = 0;
    EXPECT_TRUE(CHECKDELTA(1, delta, mu));
}
