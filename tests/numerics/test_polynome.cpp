// Polynomial trends by the orthogonal recurrence, checked against exact
// polynomials, the certified values of the NIST StRD Wampler problems, and
// the tests' own least-squares reference (QR in extended precision).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/databox.h"
#include "numerics/polynome.h"
#include "tests/support/reference/least_squares.h"

namespace {

// Drives MAKEPOLYTREND through a small fixture and compares the trend, residuals and coefficients
// it leaves with exact polynomials or with an independent least-squares solution. A test fills x,
// and the weights where they matter, then calls run(), which remakes the box of the data before
// fitting, so x has to be complete by then. All results land in the fixture's own members and are
// read from there. The refusal tests plant marker values in those members first and look for them
// afterwards.
struct Fit {
    POLYPARAMETERS paras;
    RBOX data, trend, residue;
    LONGVECTOR x, trendv, residuev, wgts;
    bool haveTrend = false, haveResiduals = false;

    // Every observation starts with weight 1, so tests that say nothing about weights get an
    // ordinary least-squares fit. With T = 0 the loop does nothing.
    Fit(int T, int degree)
    {
        data.NOPUNCT = T;
        data.DATAFREQUENCY = QUARTERLY;
        paras.POLYDEGREE = degree;
        for (int t = 0; t < T; ++t) wgts[t] = 1;
    }
    bool run()
    {
        // The box statistics must be made from x before they are used: the tolerance in
        // DataOnAPolynomialAreReproduced is taken from data.YMAX and data.YMIN after the run.
        MAKEDATABOX(data, x);
        return MAKEPOLYTREND(paras, data, trend, residue, x, trendv, residuev, wgts, haveTrend, haveResiduals);
    }
};

double horner(const std::vector<double>& c, double t)
{
    double v = 0;
    // The index is tested before it is lowered, so the unsigned counter stops at 0 and an empty
    // vector gives 0. For {3, -1, 0.25} at t = 2 the value goes 0.25, then 0.5 - 1 = -0.5, then -1
    // + 3 = 2.
    for (std::size_t i = c.size(); i-- > 0;) v = v * t + c[i];
    return v;
}

// The weighted least-squares power coefficients by the tests' own reference.
std::vector<long double> referenceCoefficients(const Fit& f, int Q)
{
    std::vector<double> y, w;
    // No abscissae are passed to the reference: the position in y is the time index 0, 1, 2, ...,
    // so the values must be pushed in time order.
    for (int t = 0; t < f.data.NOPUNCT; ++t) {
        y.push_back(f.x[t]);
        w.push_back(f.wgts[t]);
    }
    return reference::leastSquaresPolynomial(y, w, Q).powers;
}

}  // namespace

TEST(PolynomialTrend, StraightLineGivesItsCoefficients)
{
    Fit f(20, 1);
    for (int t = 0; t < 20; ++t) f.x[t] = 1 + 0.5 * t;
    // Starts away from 0 so that the later check shows the fit setting TSTART itself.
    f.paras.TSTART = 7;
    ASSERT_TRUE(f.run());
    EXPECT_NEAR(f.paras.BETA[0], 1, 1e-13);
    EXPECT_NEAR(f.paras.BETA[1], 0.5, 1e-14);
    EXPECT_EQ(f.paras.TSTART, 0);
    EXPECT_TRUE(f.haveTrend);
    EXPECT_TRUE(f.haveResiduals);
}

TEST(PolynomialTrend, DataOnAPolynomialAreReproduced)
{
    struct Case {
        int T, degree;
        std::vector<double> coefficients;  // of the data, rising powers
    };
    // With 6 points and degree 5 there are six coefficients for six values, the smallest sample a
    // fit accepts. The last case joins a long series to a high degree, where powers of t up to
    // 2500 to the 15th would arise.
    const std::vector<Case> cases = {
        {20, 2, {3, -1, 0.25}},
        {50, 3, {-2, 0.5, 0.1, -0.002}},
        {30, 5, {1, 1, 0, 0, 0}},               // a line fitted with a higher degree
        {6, 5, {1, -2, 0.5, 0.3, -0.1, 0.01}},  // as many points as coefficients
        {2501, 15, {4, 0.01, -1e-5, 2e-9}},
    };
    for (const Case& c : cases) {
        Fit f(c.T, c.degree);
        for (int t = 0; t < c.T; ++t) f.x[t] = horner(c.coefficients, t);
        ASSERT_TRUE(f.run()) << c.T;
        // The tolerance follows the largest absolute value of the data. YMIN is needed as well as
        // YMAX because a series may reach further below zero than above it.
        const double scale = std::max(std::fabs(f.data.YMAX), std::fabs(f.data.YMIN));
        for (int t = 0; t < c.T; ++t) {
            ASSERT_NEAR(f.trendv[t], f.x[t], 1e-9 * scale) << c.T << " " << t;
            ASSERT_NEAR(f.residuev[t], 0, 1e-9 * scale);
        }
        EXPECT_NEAR(f.residue.YMAX, 0, 1e-9 * scale);
        EXPECT_EQ(f.trend.DATAFREQUENCY, QUARTERLY);
        EXPECT_EQ(f.trend.NOPUNCT, c.T);
        // Above degree 10 the fit leaves BETA alone, as PowerCoefficientsOnlyUpToDegreeTen checks,
        // so the degree-15 case is judged by its fitted values only.
        if (c.degree <= 10) {
            for (int i = 0; i <= c.degree; ++i) {
                // Coefficients not listed are expected to be 0: the case of the line lists five
                // for degree 5, so i = 5 takes the 0.
                const double want = i < static_cast<int>(c.coefficients.size()) ? c.coefficients[i] : 0;
                // The 1 in the bound keeps a tolerance of 1e-8 where the expected coefficient is
                // 0.
                EXPECT_NEAR(f.paras.BETA[i], want, 1e-8 * (1 + std::fabs(want))) << c.T << " beta " << i;
            }
        }
    }
}

TEST(PolynomialTrend, AgreesWithTheLeastSquaresReference)
{
    std::uint32_t state = 2024;
    auto noise = [&] {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every platform.
        // The shift keeps the upper 24 bits, and dividing by 2^23 and subtracting 1 maps them to
        // values from -1 up to but not including 1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 8388608.0 - 1.0;
    };
    // The reference solves the same problem by QR in extended precision.
    for (bool weighted : {false, true}) {
        for (int Q = 1; Q <= 3; ++Q) {
            Fit f(20, Q);
            for (int t = 0; t < 20; ++t) {
                f.x[t] = 5 + 0.3 * t + 2 * noise();
                // Weights lie between 1 and 5. The weighted pass draws one number more per point
                // from the shared state, so its data differ from those of the ordinary pass too.
                f.wgts[t] = weighted ? 1 + 4 * std::fabs(noise()) : 1;
            }
            ASSERT_TRUE(f.run());
            const std::vector<long double> b = referenceCoefficients(f, Q);
            for (int i = 0; i <= Q; ++i) {
                // The bound is purely relative, unlike the one for exact polynomials, whose
                // expected coefficients include zeros.
                EXPECT_NEAR(f.paras.BETA[i], static_cast<double>(b[i]), 1e-10 * std::fabs(static_cast<double>(b[i])))
                    << (weighted ? "weighted" : "ordinary") << " degree " << Q << " beta " << i;
            }
            // The fitted values are those of the power coefficients, and the
            // evaluation routine gives them back at every point.
            for (int t = 0; t < 20; ++t) {
                long double v = 0;
                for (int i = Q; i >= 0; --i) v = v * t + b[i];
                EXPECT_NEAR(f.trendv[t], static_cast<double>(v), 1e-11 * (1 + std::fabs(static_cast<double>(v))));
                // POLYORDINATE works from ALPHA, GAMMA and DELTA, not BETA, so this ties the
                // recurrence coefficients left in paras to the trend.
                EXPECT_NEAR(POLYORDINATE(t, f.paras.ALPHA, f.paras.GAMMA, f.paras.DELTA, Q), f.trendv[t], 1e-12);
            }
        }
    }
}

TEST(PolynomialTrend, OrdinateMatchesTheFitAtEveryDegree)
{
    std::uint32_t state = 5;
    auto noise = [&] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 8388608.0 - 1.0;
    };
    // Degree 0 is a constant, and 12 and 15 lie beyond the range in which BETA is filled.
    for (int Q : {0, 1, 2, 4, 10, 12, 15}) {
        Fit f(300, Q);
        // The sine takes about 251 points for one period, so the series holds a little over one
        // wave plus noise and is not itself a polynomial.
        for (int t = 0; t < 300; ++t) f.x[t] = std::sin(t / 40.0) * 10 + noise();
        ASSERT_TRUE(f.run());
        for (int t = 0; t < 300; ++t) {
            const double y = POLYORDINATE(t, f.paras.ALPHA, f.paras.GAMMA, f.paras.DELTA, Q);
            ASSERT_NEAR(y, f.trendv[t], 1e-10) << Q << " " << t;
            if (Q <= 10) {
                double power = 0;
                for (int i = Q; i >= 0; --i) power = power * t + f.paras.BETA[i];
                // Much looser than the check of the recurrence above: at degree 10 the powers of t
                // reach 299^10, about 5.7e24, and their large terms cancel, which costs digits.
                ASSERT_NEAR(power, f.trendv[t], 1e-6 * (1 + std::fabs(y))) << Q << " " << t;
            }
        }
    }
}

TEST(PolynomialTrend, PowerCoefficientsOnlyUpToDegreeTen)
{
    Fit f(100, 12);
    for (int t = 0; t < 100; ++t) f.x[t] = std::cos(t / 9.0);
    // Each element gets its own marker, from 100 to 115, so any write to BETA shows, whichever
    // element it hits.
    for (int i = 0; i <= 15; ++i) f.paras.BETA[i] = 100 + i;
    ASSERT_TRUE(f.run());
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(f.paras.BETA[i], 100 + i);
    // Shows that the fit was carried to the twelfth degree although BETA was left as it was.
    EXPECT_NE(f.paras.ALPHA[12], 0);
}

TEST(PolynomialTrend, EqualWeightsOfTwoAndOneGiveTheSameTrend)
{
    Fit ones(40, 3), twos(40, 3);
    for (int t = 0; t < 40; ++t) {
        // The second term runs through 0, 6, 5, 4, 3, 2, 1 and repeats, which keeps the data off
        // any cubic. On an exact cubic all positive weights would give the same trend, and the
        // comparison would show nothing.
        ones.x[t] = twos.x[t] = std::sqrt(t + 1.0) + ((t * 13) % 7);
        twos.wgts[t] = 2;
    }
    ASSERT_TRUE(ones.run());
    ASSERT_TRUE(twos.run());
    for (int t = 0; t < 40; ++t) EXPECT_NEAR(ones.trendv[t], twos.trendv[t], 1e-12);
    for (int i = 0; i <= 3; ++i) EXPECT_NEAR(ones.paras.BETA[i], twos.paras.BETA[i], 1e-12);
}

TEST(PolynomialTrend, UnsupportedDegreeIsRefusedAndChangesNothing)
{
    struct Case {
        const char* what;
        int T, degree;
        std::vector<double> weights;  // empty: all 1
    };
    // A fit needs at least degree + 1 points of positive weight: degree 5 needs six but has five,
    // and the second case has three where degree 3 needs four.
    const std::vector<Case> cases = {
        {"degree equal to the number of points", 5, 5, {}},
        {"too few positive weights", 10, 3, {1, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
        {"all weights zero", 10, 1, std::vector<double>(10, 0)},
        {"a negative weight", 10, 1, {1, 1, 1, -1, 1, 1, 1, 1, 1, 1}},
        {"negative degree", 10, -1, {}},
        {"no data", 0, 1, {}},
    };
    for (const Case& c : cases) {
        Fit f(c.T, c.degree);
        for (std::size_t t = 0; t < c.weights.size(); ++t) f.wgts[static_cast<long>(t)] = c.weights[t];
        for (int t = 0; t < c.T; ++t) f.x[t] = t * t;
        // These markers must be set before run(), and the checks after it ask for exactly the same
        // values. Only data is left out of the checks, since run() remakes its box before the fit
        // can refuse.
        f.paras.ALPHA[0] = f.paras.BETA[0] = 42;
        f.paras.TSTART = 3;
        f.trendv[0] = f.residuev[0] = -5;
        f.trend.YMAX = 77;
        EXPECT_FALSE(f.run()) << c.what;
        EXPECT_EQ(f.paras.ALPHA[0], 42) << c.what;
        EXPECT_EQ(f.paras.BETA[0], 42);
        EXPECT_EQ(f.paras.TSTART, 3);
        EXPECT_EQ(f.trendv[0], -5);
        EXPECT_EQ(f.residuev[0], -5);
        EXPECT_EQ(f.trend.YMAX, 77);
        EXPECT_FALSE(f.haveTrend);
        EXPECT_FALSE(f.haveResiduals);
    }

    // One point fewer than refused: the fit interpolates the data.
    Fit f(5, 4);
    for (int t = 0; t < 5; ++t) f.x[t] = std::exp(t);
    ASSERT_TRUE(f.run());
    for (int t = 0; t < 5; ++t) EXPECT_NEAR(f.residuev[t], 0, 1e-10);
}

TEST(PolynomialTrend, NistWamplerProblemsGiveTheirCertifiedCoefficients)
{
    // NIST StRD Wampler1 and Wampler2: degree-5 fits on x = 0, 1, ..., 20
    // (the time index of 21 points) to data lying exactly on the certified
    // polynomials, so the data are generated here from the coefficients.
    struct Case {
        const char* name;
        std::vector<double> certified;
        double tolerance;  // relative, on each coefficient
    };
    const std::vector<Case> cases = {
        {"Wampler1", {1, 1, 1, 1, 1, 1}, 1e-8},
        {"Wampler2", {1, 0.1, 0.01, 0.001, 0.0001, 0.00001}, 1e-8},
    };
    for (const Case& c : cases) {
        // Puts the problem's name into each failure message below, which otherwise carries at most
        // an index.
        SCOPED_TRACE(c.name);
        Fit f(21, 5);
        std::vector<double> y, w(21, 1.0);
        for (int t = 0; t <= 20; ++t) {
            // At t = 20 Wampler1 gives 1 + 20 + 400 + 8000 + 160000 + 3200000 = 3368421, and
            // Wampler2 gives 1 + 2 + 4 + 8 + 16 + 32 = 63.
            f.x[t] = horner(c.certified, t);
            // The stored value is passed on rather than evaluated again, so both solvers see the
            // same rounded data.
            y.push_back(f.x[t]);
        }
        ASSERT_TRUE(f.run());
        const std::vector<long double> qr = reference::leastSquaresPolynomial(y, w, 5).powers;
        for (int i = 0; i <= 5; ++i) {
            EXPECT_NEAR(f.paras.BETA[i], c.certified[i], c.tolerance * c.certified[i]) << "beta " << i;
            // The tests' own reference reproduces them too.
            EXPECT_NEAR(static_cast<double>(qr[i]), c.certified[i], c.tolerance * c.certified[i]) << i;
        }
        // A relative bound is possible because both polynomials have positive coefficients and are
        // at least 1 on this range.
        for (int t = 0; t <= 20; ++t) EXPECT_NEAR(f.residuev[t], 0, 1e-9 * std::fabs(f.x[t])) << t;
    }
}
