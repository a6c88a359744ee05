// Fourier coefficient sets, gain weighting and synthesis, checked against
// direct trigonometric sums evaluated here in extended precision, against the
// worked values and against identities (reproduction of the data, re-inflation
// of a circular twofold difference).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "numerics/complexmath.h"
#include "numerics/fourier.h"
#include "tests/support/reference/dft.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr long double PIL = std::numbers::pi_v<long double>;

// A reproducible value in (-1, 1).
double noise(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0 - 1.0;
}

// A series of T points: a level, a slow wave and noise, as an economic series
// after a transform might look.
void makeSeries(RBOX& box, LONGVECTOR& y, int T, std::uint32_t seed)
{
    box.NOPUNCT = T;
    for (int t = 0; t < T; ++t) y[t] = 100 + 0.05 * t + 5 * std::sin(t / 30.0) + noise(seed);
}

double sumAbs(const LONGVECTOR& y, int T)
{
    double s = 0;
    for (int t = 0; t < T; ++t) s += std::fabs(y[t]);
    return s;
}

// The first T values of a series.
std::vector<double> firstValues(const LONGVECTOR& y, int T)
{
    std::vector<double> x(static_cast<std::size_t>(T));
    for (int t = 0; t < T; ++t) x[static_cast<std::size_t>(t)] = y[t];
    return x;
}

// (2/T) sum y[t] cos(2 pi j t / T) and the same with sin for j = first ..
// last, by the direct DFT in long double: the plain sums, without the rules at
// 0 and the Nyquist frequency.
std::vector<reference::Coefficient> directCoefficients(const LONGVECTOR& y, int T, int first, int last)
{
    std::vector<std::size_t> ks;
    for (int j = first; j <= last; ++j) ks.push_back(static_cast<std::size_t>(j));
    const std::vector<reference::LComplex> X = reference::dftAt(firstValues(y, T), ks);
    std::vector<reference::Coefficient> c;
    for (const reference::LComplex& x : X) c.push_back({x.real() * 2 / T, -x.imag() * 2 / T});
    return c;
}

void directCoefficient(const LONGVECTOR& y, int T, int j, long double& a, long double& b)
{
    const reference::Coefficient c = directCoefficients(y, T, j, j)[0];
    a = c.a;
    b = c.b;
}

// The sums over j = first .. last of alpha[j] cos(2 pi j t / T) + beta[j]
// sin(2 pi j t / T), t = 0 .. T - 1, in long double.
std::vector<long double> directSynthesis(const FOURIERVEC& alpha, const FOURIERVEC& beta, int T, int first, int last)
{
    std::vector<reference::Coefficient> c(static_cast<std::size_t>(last < 0 ? 1 : last + 1));
    for (int j = first; j <= last; ++j) c[static_cast<std::size_t>(j)] = {alpha[j], beta[j]};
    return reference::fourierSynthesis(static_cast<std::size_t>(T), static_cast<std::size_t>(first),
                                       static_cast<std::size_t>(last), c);
}

// The seasonal component by the direct sums: the frequencies 1 .. P - 1 with
// their coefficients, then pi with ALPHA[P] alone.
std::vector<long double> seasonalSums(const VECTOR& points, int P, const FOURIERVEC& alpha, const FOURIERVEC& beta,
                                      int T)
{
    std::vector<long double> omegas;
    std::vector<reference::Coefficient> c;
    for (int J = 1; J < P; ++J) {
        omegas.push_back(points[J]);
        c.push_back({alpha[J], beta[J]});
    }
    omegas.push_back(std::numbers::pi_v<long double>);
    c.push_back({alpha[P], 0});
    return reference::frequencySynthesis(omegas, c, static_cast<std::size_t>(T));
}

}  // namespace

// ---- coefficient sets ---------------------------------------------------------

TEST(FourierCoefficients, MatchDirectSumsForManyLengthsAndBands)
{
    // Odd, even, prime and full lengths, whole and partial bands (the partial
    // ones leave a remainder after the groups of four frequencies). The table
    // of angles changes with every case.
    struct Case {
        int T, L, U;
    };
    const Case cases[] = {{1, 0, 0},       {2, 0, 1},        {7, 0, 3},         {8, 0, 3},       {97, 0, 48},
                          {97, 5, 30},     {100, 1, 49},     {360, 17, 170},    {2501, 0, 1250}, {1000, 0, 499},
                          {2500, 2, 1249}, {1249, 600, 624}, {2501, 1250, 1250}};
    std::uint32_t seed = 5;
    for (const Case& c : cases) {
        RBOX box;
        LONGVECTOR y;
        makeSeries(box, y, c.T, seed++);
        FOURIERVEC alpha, beta;
        alpha.fill(-7);
        beta.fill(-7);
        BANDPASSCOEFFICIENTS(box, y, 2 * PI / c.T, c.L, c.U, alpha, beta);

        // Rounding bound of a sum of T products, scaled by 2/T.
        const double tol = 4 * DBL_EPSILON * sumAbs(y, c.T);
        for (int j = 0; j < c.L; ++j) {
            EXPECT_EQ(alpha[j], 0) << c.T << " " << j;
            EXPECT_EQ(beta[j], 0) << c.T << " " << j;
        }
        const int first = c.L > 1 ? c.L : 1;
        const std::vector<reference::Coefficient> sums = directCoefficients(y, c.T, first, c.U);
        for (int j = first; j <= c.U; ++j) {
            long double a = sums[static_cast<std::size_t>(j - first)].a;
            long double b = sums[static_cast<std::size_t>(j - first)].b;
            if (2 * j == c.T) {  // the Nyquist frequency of an even sample
                a /= 2;
                b = 0;
            }
            ASSERT_NEAR(alpha[j], static_cast<double>(a), tol) << "T " << c.T << " j " << j;
            ASSERT_NEAR(beta[j], static_cast<double>(b), tol) << "T " << c.T << " j " << j;
        }
        if (c.L == 0) {
            long double mean = 0;
            for (int t = 0; t < c.T; ++t) mean += y[t];
            EXPECT_NEAR(alpha[0], static_cast<double>(mean / c.T), tol) << c.T;
            EXPECT_EQ(beta[0], 0);
        }
        // Nothing above the band is written.
        if (c.U < HALFMAXARRAY) {
            EXPECT_EQ(alpha[c.U + 1], -7);
        }
    }
}

TEST(FourierCoefficients, NyquistCoefficientHalvedForEvenLengthOnly)
{
    const double even[] = {3, 1, 4, 1, 5, 9, 2, 6};
    RBOX box;
    LONGVECTOR y;
    box.NOPUNCT = 8;
    for (int t = 0; t < 8; ++t) y[t] = even[t];
    FOURIERVEC alpha, beta;
    BANDPASSCOEFFICIENTS(box, y, 2 * PI / 8, 0, 4, alpha, beta);
    // (1/8) sum (-1)^t y[t] = (3 - 1 + 4 - 1 + 5 - 9 + 2 - 6) / 8.
    EXPECT_NEAR(alpha[4], -3.0 / 8, 1e-15);
    EXPECT_EQ(beta[4], 0);

    // T = 7, U = 3: an ordinary coefficient, twice the sum over T.
    box.NOPUNCT = 7;
    BANDPASSCOEFFICIENTS(box, y, 2 * PI / 7, 0, 3, alpha, beta);
    long double a = 0, b = 0;
    directCoefficient(y, 7, 3, a, b);
    EXPECT_NEAR(alpha[3], static_cast<double>(a), 1e-14);
    EXPECT_NEAR(beta[3], static_cast<double>(b), 1e-14);
    EXPECT_NE(beta[3], 0);
}

TEST(FourierCoefficients, ConstantSeriesHasOnlyItsMean)
{
    for (int T : {7, 8, 2501}) {
        RBOX box;
        LONGVECTOR y;
        box.NOPUNCT = T;
        for (int t = 0; t < T; ++t) y[t] = 4.25;
        FOURIERVEC alpha, beta;
        BANDPASSCOEFFICIENTS(box, y, 2 * PI / T, 0, T / 2, alpha, beta);
        EXPECT_NEAR(alpha[0], 4.25, 1e-13) << T;
        for (int j = 1; j <= T / 2; ++j) {
            ASSERT_NEAR(alpha[j], 0, 1e-12) << T << " " << j;
            ASSERT_NEAR(beta[j], 0, 1e-12) << T << " " << j;
        }
    }
}

TEST(FourierCoefficients, RefusedArgumentsChangeNothing)
{
    RBOX box;
    LONGVECTOR y;
    FOURIERVEC alpha, beta;
    alpha.fill(3);
    for (int T : {0, -5, MAXARRAY + 2}) {
        box.NOPUNCT = T;
        BANDPASSCOEFFICIENTS(box, y, 1.0, 0, 2, alpha, beta);
        EXPECT_EQ(alpha[0], 3) << T;
    }
    box.NOPUNCT = 2501;
    BANDPASSCOEFFICIENTS(box, y, 2 * PI / 2501, 0, HALFMAXARRAY + 1, alpha, beta);
    EXPECT_EQ(alpha[0], 3);
}

// ---- synthesis ----------------------------------------------------------------

TEST(FourierSynthesis, CoefficientsThenSynthesisReproduceTheData)
{
    const std::vector<std::vector<double>> series = {{3, 1, 4, 1, 5, 9, 2, 6}, {3, 1, 4, 1, 5, 9, 2}};
    for (const auto& data : series) {
        const int T = static_cast<int>(data.size());
        RBOX box;
        LONGVECTOR y, out;
        box.NOPUNCT = T;
        for (int t = 0; t < T; ++t) y[t] = data[t];
        FOURIERVEC alpha, beta;
        const double inc = 2 * PI / T;
        BANDPASSCOEFFICIENTS(box, y, inc, 0, T / 2, alpha, beta);
        BANDPASSSYNTHESIS(box, out, inc, 0, T / 2, alpha, beta);
        for (int t = 0; t < T; ++t) EXPECT_NEAR(out[t], data[t], 1e-9) << T << " " << t;
        EXPECT_EQ(box.YMAX, 9);
        EXPECT_EQ(box.YMIN, 0);  // the range always contains 0
        EXPECT_EQ(box.XMAX, T - 1);
        EXPECT_EQ(box.XRB, T - 1);
    }

    // Full and even lengths of a realistic series.
    for (int T : {2501, 2500, 361}) {
        RBOX box;
        LONGVECTOR y, out;
        makeSeries(box, y, T, static_cast<std::uint32_t>(T));
        FOURIERVEC alpha, beta;
        BANDPASSCOEFFICIENTS(box, y, 2 * PI / T, 0, T / 2, alpha, beta);
        RBOX outBox = box;
        FOURIERSYNTHESIS(outBox, out, 2 * PI / T, T / 2, alpha, beta);
        for (int t = 0; t < T; ++t) ASSERT_NEAR(out[t], y[t], 1e-9) << T << " " << t;
    }
}

TEST(FourierSynthesis, MatchesDirectSumsAndSetsTheExtent)
{
    struct Case {
        int T, L, U;
        bool fourier;  // FOURIERSYNTHESIS from 0 to U, else BANDPASSSYNTHESIS over L..U
    };
    const Case cases[] = {{2501, 0, 1250, true}, {2501, 3, 1250, false}, {8, 0, 4, false}, {97, 0, 48, true},
                          {97, 10, 20, false},   {510, 0, 900, true},    {5, 1, 1, false}, {1, 0, 0, true}};
    std::uint32_t seed = 77;
    for (const Case& c : cases) {
        FOURIERVEC alpha, beta;
        for (int j = 0; j <= c.U; ++j) {
            alpha[j] = noise(seed);
            beta[j] = noise(seed);
        }
        alpha[0] = 20;  // lifts the series above 0
        beta[0] = 99;   // never used: the zero frequency has no sine
        RBOX box;
        box.NOPUNCT = c.T;
        box.DATAFREQUENCY = MONTHLY;
        box.YMEAN = 1.5;
        LONGVECTOR out;
        const bool guard = c.T <= MAXARRAY;  // a point past the end that must stay as it is
        if (guard) out[c.T] = -3;
        if (c.fourier) {
            FOURIERSYNTHESIS(box, out, 2 * PI / c.T, c.U, alpha, beta);
        } else {
            BANDPASSSYNTHESIS(box, out, 2 * PI / c.T, c.L, c.U, alpha, beta);
        }

        double top = 0, bottom = 0;
        const std::vector<long double> sums = directSynthesis(alpha, beta, c.T, c.L > 0 ? c.L : 1, c.U);
        for (int t = 0; t < c.T; ++t) {
            long double expected = sums[static_cast<std::size_t>(t)];
            if (c.L == 0) expected += alpha[0];
            ASSERT_NEAR(out[t], static_cast<double>(expected), 1e-12 * (c.U + 1)) << c.T << " t " << t;
            top = std::max(top, out[t]);
            bottom = std::min(bottom, out[t]);
        }
        if (guard) {
            EXPECT_EQ(out[c.T], -3);
        }
        EXPECT_EQ(box.YMAX, top);
        EXPECT_EQ(box.YMIN, bottom);
        EXPECT_EQ(box.XMIN, 0);
        EXPECT_EQ(box.XLB, 0);
        EXPECT_EQ(box.XMAX, c.T - 1);
        EXPECT_EQ(box.XRB, c.T - 1);
        EXPECT_EQ(box.NOPUNCT, c.T);
        EXPECT_EQ(box.DATAFREQUENCY, MONTHLY);
        EXPECT_EQ(box.YMEAN, 1.5);
    }
}

// ---- re-inflation and gain weighting ---------------------------------------------

TEST(FourierInflation, InflatedCoefficientsOfCircularDifferenceAreThoseOfTheLevels)
{
    // The centred twofold difference taken round the circle has exactly the
    // gain 2 - 2 cos omega, so dividing its coefficients by it gives back the
    // coefficients of the series (except at the zero frequency).
    for (int T : {64, 101, 2501}) {
        RBOX box;
        LONGVECTOR y, d;
        makeSeries(box, y, T, 3);
        for (int t = 0; t < T; ++t) d[t] = 2 * y[t] - y[(t + T - 1) % T] - y[(t + 1) % T];
        const double inc = 2 * PI / T;
        FOURIERVEC alpha, beta, da, db;
        BANDPASSCOEFFICIENTS(box, y, inc, 1, T / 2, alpha, beta);
        BANDPASSCOEFFICIENTS(box, d, inc, 1, T / 2, da, db);
        INFLATEFOURIERCOEFFICIENTS(2, 1, T / 2, inc, da, db);
        for (int j = 1; j <= T / 2; ++j) {
            // The rounding of the differences' coefficients, magnified by the
            // factor (about (T / 2 pi j)^2).
            const double tol = 1e-11 / (2 - 2 * std::cos(j * inc)) + 1e-12;
            ASSERT_NEAR(da[j], alpha[j], tol) << T << " " << j;
            ASSERT_NEAR(db[j], beta[j], tol) << T << " " << j;
        }
    }
    // Without differencing nothing changes.
    FOURIERVEC a, b;
    a.fill(2);
    INFLATEFOURIERCOEFFICIENTS(0, 1, 10, 0.1, a, b);
    EXPECT_EQ(a[5], 2);
}

TEST(FourierInflation, WeightedOrdinatesFollowTheGains)
{
    // Without re-inflation the factor is the lowpass gain; with it, 1 minus the
    // lowpass gain, divided by u = 2 - 2 cos omega.
    FILTERRECORD butter;
    butter.FILTERORDER = 4;
    butter.CUTOFF = 30;
    FILTERRECORD butter7 = butter;
    butter7.FILTERORDER = 7;
    butter7.CUTOFF = 75.5;
    FILTERRECORD hp;
    hp.SMOOTHINGPARAMETER = 1600;
    FILTERRECORD binomial;
    binomial.FILTERORDER = 6;

    // The highpass gains and u = 4 sin(omega/2)^2, written without
    // cancellation near the zero frequency.
    auto u = [](long double w) { return 4 * std::sin(w / 2) * std::sin(w / 2); };
    auto butterX = [](const FILTERRECORD& f, long double w) {
        const long double c = f.CUTOFF * PIL / 180;
        return std::pow(std::tan(w / 2) / std::tan(c / 2), 2.0L * f.FILTERORDER);
    };
    auto hpX = [](const FILTERRECORD& f, long double w) {
        return 16 * f.SMOOTHINGPARAMETER * std::pow(std::sin(w / 2), 4.0L);
    };
    auto binomialHigh = [](const FILTERRECORD& f, long double w) {
        // 1 - cos(w/2)^n, with cos(w/2) = 1 - 2 sin(w/4)^2 near the zero frequency.
        const long double n = f.FILTERORDER;
        if (w > 1) return 1 - std::pow(std::cos(w / 2), n);
        const long double s = std::sin(w / 4);
        return -std::expm1(n * std::log1p(-2 * s * s));
    };

    enum class Routine { BUTTERGAIN, HPGAIN, BUTTER, HP, BINOMIALFILTER };
    struct Case {
        Routine routine;
        const FILTERRECORD* spec;
        int T;
    };
    const Case cases[] = {{Routine::BUTTERGAIN, &butter, 2501},
                          {Routine::BUTTERGAIN, &butter7, 97},
                          {Routine::HPGAIN, &hp, 2500},
                          {Routine::HPGAIN, &hp, 31},
                          {Routine::BUTTER, &butter, 2501},
                          {Routine::BUTTER, &butter7, 96},
                          {Routine::HP, &hp, 2500},
                          {Routine::HP, &hp, 31},
                          {Routine::BINOMIALFILTER, &binomial, 2501},
                          {Routine::BINOMIALFILTER, &binomial, 50}};
    for (const Case& c : cases) {
        const int upper = c.T / 2;
        const double inc = 2 * PI / c.T;
        FOURIERVEC alpha, beta;
        for (int j = 0; j <= upper; ++j) {
            alpha[j] = 1 + j;
            beta[j] = -2;
        }
        switch (c.routine) {
        case Routine::BUTTERGAIN: BUTTERFREQUENCYORDINATES(*c.spec, upper, inc, alpha, beta); break;
        case Routine::HPGAIN: HPFREQUENCYORDINATES(*c.spec, upper, inc, alpha, beta); break;
        case Routine::BUTTER: INFLATEBUTTERORDINATES(*c.spec, upper, inc, alpha, beta); break;
        case Routine::HP: INFLATEHPORDINATES(*c.spec, upper, inc, alpha, beta); break;
        case Routine::BINOMIALFILTER: INFLATEBINOMIALORDINATES(*c.spec, upper, inc, alpha, beta); break;
        }
        EXPECT_EQ(alpha[0], 0);
        EXPECT_EQ(beta[0], 0);
        for (int j = 1; j <= upper; ++j) {
            const long double w = j * static_cast<long double>(inc);
            long double G = 0;
            switch (c.routine) {
            case Routine::BUTTERGAIN: G = 1 / (1 + butterX(*c.spec, w)); break;
            case Routine::HPGAIN: G = 1 / (1 + hpX(*c.spec, w)); break;
            case Routine::BUTTER: G = butterX(*c.spec, w) / (1 + butterX(*c.spec, w)) / u(w); break;
            case Routine::HP: G = hpX(*c.spec, w) / (1 + hpX(*c.spec, w)) / u(w); break;
            case Routine::BINOMIALFILTER: G = binomialHigh(*c.spec, w) / u(w); break;
            }
            // Relative, with room for the cancellation in 2 - 2 cos omega that
            // the routines' own formulas carry near the zero frequency.
            const double tol = 1e-9 * static_cast<double>(G);
            ASSERT_NEAR(alpha[j], static_cast<double>((1 + j) * G), tol * (1 + j)) << c.T << " " << j;
            ASSERT_NEAR(beta[j], static_cast<double>(-2 * G), 2 * tol) << c.T << " " << j;
        }
    }
}

TEST(FourierInflation, ButterworthWorkedValueAndFirstOrderLimit)
{
    FILTERRECORD spec;
    spec.FILTERORDER = 4;
    spec.CUTOFF = 30;
    FOURIERVEC alpha, beta;
    alpha[1] = 1;
    beta[1] = 1;
    INFLATEBUTTERORDINATES(spec, 1, 1.0, alpha, beta);  // omega_1 = 1.0
    EXPECT_NEAR(alpha[1], 1.0840405467, 1e-10);
    EXPECT_NEAR(beta[1], 1.0840405467, 1e-10);

    // n = 1: towards 1 / (4 tan(c/2)^2) at the zero frequency; n = 2: towards 0.
    spec.FILTERORDER = 1;
    alpha[1] = 1;
    INFLATEBUTTERORDINATES(spec, 1, 1e-4, alpha, beta);
    const double t = std::tan(30 * PI / 360);
    EXPECT_NEAR(alpha[1], 1 / (4 * t * t), 1e-6);
    spec.FILTERORDER = 2;
    alpha[1] = 1;
    INFLATEBUTTERORDINATES(spec, 1, 1e-4, alpha, beta);
    EXPECT_LT(alpha[1], 1e-6);
}

TEST(FourierInflation, ZeroFrequencyAlwaysDropped)
{
    FILTERRECORD spec;
    spec.FILTERORDER = 3;
    spec.CUTOFF = 40;
    spec.SMOOTHINGPARAMETER = 14400;
    for (int routine = 0; routine < 5; ++routine) {
        FOURIERVEC alpha, beta;
        alpha[0] = 12.5;
        beta[0] = -4;
        alpha[1] = 1;
        if (routine == 0) INFLATEHPORDINATES(spec, 0, 0.01, alpha, beta);
        if (routine == 1) INFLATEBUTTERORDINATES(spec, 0, 0.01, alpha, beta);
        if (routine == 2) INFLATEBINOMIALORDINATES(spec, 0, 0.01, alpha, beta);
        if (routine == 3) BUTTERFREQUENCYORDINATES(spec, 0, 0.01, alpha, beta);
        if (routine == 4) HPFREQUENCYORDINATES(spec, 0, 0.01, alpha, beta);
        EXPECT_EQ(alpha[0], 0) << routine;
        EXPECT_EQ(beta[0], 0) << routine;
        EXPECT_EQ(alpha[1], 1) << routine;  // upper index 0: nothing else weighted
    }
}

// The re-inflation factors at the corners of what the pages accept, against
// the exact formulas evaluated here in extended precision at the same double
// arguments. The orders and cut-offs at the ends of their ranges drive the
// powers of the textbook forms below e^-80 (where the guarded powers return 0
// and u^(n-1) / (u^n + v^n) became 0/0) or above e^80, and the lengths from 3
// to 2,501 put the lowest Fourier frequency where 2 - 2 cos omega loses its
// leading digits.
namespace {

constexpr int CORNERLENGTHS[] = {3, 4, 7, 16, 732, 2284, 2500, 2501};

// u = 2 - 2 cos omega, exactly as 4 sin(omega/2)^2.
long double twofoldGain(long double w) { return 4 * std::sin(w / 2) * std::sin(w / 2); }

// Every factor the routine applied to the unit coefficients at j = 1 .. T/2.
template <typename ROUTINE>
std::vector<double> factors(int T, ROUTINE routine)
{
    FOURIERVEC alpha, beta;
    for (int j = 0; j <= T / 2; ++j) alpha[j] = beta[j] = 1;
    routine(T / 2, 2 * PI / T, alpha, beta);
    std::vector<double> g(T / 2 + 1);
    for (int j = 1; j <= T / 2; ++j) {
        EXPECT_EQ(alpha[j], beta[j]);
        g[j] = alpha[j];
    }
    return g;
}

}  // namespace

TEST(FourierInflation, ButterworthFactorIsFiniteAndExactAtEveryCorner)
{
    for (int n : {1, 2, 8, 15}) {
        for (double cutoff : {0.0, 0.1, 1.0, 30.0, 90.0, 179.9, 180.0}) {
            FILTERRECORD spec;
            spec.FILTERORDER = n;
            spec.CUTOFF = cutoff;
            const long double c = static_cast<double>(cutoff * PI / 180);
            for (int T : CORNERLENGTHS) {
                const double inc = 2 * PI / T;
                const std::vector<double> g = factors(T, [&](int upper, double step, FOURIERVEC& a, FOURIERVEC& b) {
                    INFLATEBUTTERORDINATES(spec, upper, step, a, b);
                });
                for (int j = 1; j <= T / 2; ++j) {
                    const long double w = static_cast<double>(j * inc);
                    // The highpass gain 1 / (1 + (tan(c/2) / tan(w/2))^(2n)) over u.
                    const long double ratio = std::tan(c / 2) / std::tan(w / 2);
                    const long double ref = 1 / ((1 + std::pow(std::fabs(ratio), 2.0L * n)) * twofoldGain(w));
                    // Relative rounding, and what the guard's ceiling e^80 on
                    // the power leaves of 1/u where the exact power is larger
                    // (1/u over e^80, to rounding).
                    const double ceiling = 1.000001 / (EXPEIGHTY * static_cast<double>(twofoldGain(w)));
                    const double allowance = 1e-13 * static_cast<double>(ref) + ceiling;
                    ASSERT_TRUE(std::isfinite(g[j])) << n << " " << cutoff << " " << T << " " << j;
                    ASSERT_NEAR(g[j], static_cast<double>(ref), allowance)
                        << n << " " << cutoff << " " << T << " " << j;
                }
            }
        }
    }
}

TEST(FourierInflation, BinomialFactorKeepsItsDigitsNearTheZeroFrequency)
{
    for (int n : {1, 4, 9, 22}) {
        FILTERRECORD spec;
        spec.FILTERORDER = n;
        for (int T : CORNERLENGTHS) {
            const double inc = 2 * PI / T;
            const std::vector<double> g = factors(T, [&](int upper, double step, FOURIERVEC& a, FOURIERVEC& b) {
                INFLATEBINOMIALORDINATES(spec, upper, step, a, b);
            });
            for (int j = 1; j <= T / 2; ++j) {
                const long double w = static_cast<double>(j * inc);
                // 1 - cos(w/2)^n without cancellation: -expm1(n log(1 - 2 sin(w/4)^2)).
                const long double s = std::sin(w / 4);
                const long double high = -std::expm1(n * std::log1p(-2 * s * s));
                const long double ref = high / twofoldGain(w);
                ASSERT_NEAR(g[j], static_cast<double>(ref), 1e-14 * static_cast<double>(ref))
                    << n << " " << T << " " << j;
            }
        }
    }
    // Order 0 passes nothing to the cycle, as 1 - cos^0 = 0.
    FILTERRECORD zero;
    zero.FILTERORDER = 0;
    const std::vector<double> g = factors(50, [&](int upper, double step, FOURIERVEC& a, FOURIERVEC& b) {
        INFLATEBINOMIALORDINATES(zero, upper, step, a, b);
    });
    for (int j = 1; j <= 25; ++j) EXPECT_EQ(g[j], 0) << j;
}

TEST(FourierInflation, DifferenceFactorKeepsItsDigitsNearTheZeroFrequency)
{
    for (int T : CORNERLENGTHS) {
        const double inc = 2 * PI / T;
        const std::vector<double> g = factors(T, [&](int upper, double step, FOURIERVEC& a, FOURIERVEC& b) {
            INFLATEFOURIERCOEFFICIENTS(2, 1, upper, step, a, b);
        });
        for (int j = 1; j <= T / 2; ++j) {
            const long double ref = 1 / twofoldGain(static_cast<double>(j * inc));
            ASSERT_NEAR(g[j], static_cast<double>(ref), 1e-14 * static_cast<double>(ref)) << T << " " << j;
        }
    }
}

// ---- the bandstop frequencies --------------------------------------------------

TEST(SupplementaryPoints, FrequencySetsAndTheirCounts)
{
    const double inc = 2 * PI / 144;
    struct Case {
        int frequency;
        std::vector<int> counts;  // entries 1, 2, ...
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        {MONTHLY,
         {2, 1},
         {PI / 6 - 2 * inc, PI / 6 - inc, PI / 6, PI / 6 + inc, PI / 3, PI / 2, 2 * PI / 3, 5 * PI / 6, PI}},
        {MONTHLY, {}, {PI / 6, PI / 3, PI / 2, 2 * PI / 3, 5 * PI / 6, PI}},
        {MONTHLY,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1},
         {PI / 6, PI / 3, PI / 2, 2 * PI / 3, 5 * PI / 6, 5 * PI / 6 + inc, 5 * PI / 6 + 2 * inc, PI - inc, PI}},
        {QUARTERLY, {}, {PI / 2, PI}},
        {QUARTERLY,
         {1, 2, 3},
         {PI / 2 - inc, PI / 2, PI / 2 + inc, PI / 2 + 2 * inc, PI - 3 * inc, PI - 2 * inc, PI - inc, PI}},
    };
    for (const Case& c : cases) {
        SHORTINTVEC counts;
        for (std::size_t i = 0; i < c.counts.size(); ++i) counts[static_cast<long>(i) + 1] = c.counts[i];
        RBOX residueBox;
        residueBox.DATAFREQUENCY = c.frequency;
        VECTOR points;
        std::int32_t number = -1;
        SUPPLEMENTARYPOINTS(residueBox, inc, counts, points, number);
        ASSERT_EQ(number, static_cast<int>(c.expected.size())) << c.frequency;
        EXPECT_EQ(SUPPLEMENTARYPOINTCOUNT(counts, c.frequency), number);
        for (int i = 1; i <= number; ++i) EXPECT_NEAR(points[i], c.expected[i - 1], 1e-15) << c.frequency << " " << i;
        EXPECT_EQ(points[number], PI);  // the last frequency is pi itself
    }
}

TEST(SupplementaryPoints, TooManyOrUndefinedGiveNoFrequencies)
{
    RBOX residueBox;
    residueBox.DATAFREQUENCY = MONTHLY;
    SHORTINTVEC counts;
    VECTOR points;
    points.fill(-1);
    std::int32_t number = -1;

    // 195 below 30 degrees and the five other harmonics: exactly 200, accepted.
    counts[1] = 194;
    EXPECT_EQ(SUPPLEMENTARYPOINTCOUNT(counts, MONTHLY), MAXFREQUENCYPOINTS);
    SUPPLEMENTARYPOINTS(residueBox, 0.001, counts, points, number);
    EXPECT_EQ(number, MAXFREQUENCYPOINTS);
    EXPECT_EQ(points[MAXFREQUENCYPOINTS], PI);

    // One more is refused without writing anything.
    points.fill(-1);
    counts[2] = 1;
    EXPECT_EQ(SUPPLEMENTARYPOINTCOUNT(counts, MONTHLY), MAXFREQUENCYPOINTS + 1);
    SUPPLEMENTARYPOINTS(residueBox, 0.001, counts, points, number);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(points[1], -1);

    // Counts as large as the page lets through are counted without overflow.
    for (int i = 1; i <= 12; ++i) counts[i] = INT32_MAX;
    EXPECT_EQ(SUPPLEMENTARYPOINTCOUNT(counts, MONTHLY), 11LL * INT32_MAX + 6);
    EXPECT_EQ(SUPPLEMENTARYPOINTCOUNT(counts, QUARTERLY), 3LL * INT32_MAX + 2);

    // No seasonal frequencies for annual or undated data.
    for (int f : {ANNUAL, OTHER, 0}) {
        SHORTINTVEC none;
        residueBox.DATAFREQUENCY = f;
        number = -1;
        SUPPLEMENTARYPOINTS(residueBox, 0.01, none, points, number);
        EXPECT_EQ(number, 0) << f;
        EXPECT_EQ(SUPPLEMENTARYPOINTCOUNT(none, f), 0) << f;
        EXPECT_EQ(points[1], -1);
    }
}

// ---- coefficients and synthesis at chosen frequencies ----------------------------

TEST(SeasonalCoefficients, MatchDirectSumsAtFrequenciesOffTheFourierGrid)
{
    const int T = 150;
    RBOX box;
    LONGVECTOR y;
    makeSeries(box, y, T, 11);
    VECTOR points;
    const double chosen[] = {0.3, 0.5236, 1.234567, 2.0, 3.0};
    const int P = 6;
    for (int J = 1; J < P; ++J) points[J] = chosen[J - 1];
    points[P] = PI;

    FOURIERVEC alpha, beta;
    beta[P] = 42;
    SEASONALCOEFFICIENTS(box, y, points, P, alpha, beta);
    for (int J = 1; J < P; ++J) {
        const reference::Coefficient want = reference::frequencyCoefficient(firstValues(y, T), points[J]);
        EXPECT_NEAR(alpha[J], static_cast<double>(want.a), 1e-12) << J;
        EXPECT_NEAR(beta[J], static_cast<double>(want.b), 1e-12) << J;
    }
    long double last = 0;
    for (int t = 0; t < T; ++t) last += (t % 2 == 0 ? 1 : -1) * static_cast<long double>(y[t]);
    EXPECT_NEAR(alpha[P], static_cast<double>(last / T), 1e-13);
    EXPECT_EQ(beta[P], 42);  // not used for pi

    LONGVECTOR seasonal;
    seasonal[T] = 8;
    RBOX copy = box;
    SEASONALSYNTHESIS(box, seasonal, points, P, alpha, beta);
    const std::vector<long double> sums = seasonalSums(points, P, alpha, beta, T);
    for (int t = 0; t < T; ++t) ASSERT_NEAR(seasonal[t], static_cast<double>(sums[t]), 1e-12) << t;
    EXPECT_EQ(seasonal[T], 8);
    EXPECT_EQ(box.YMAX, copy.YMAX);  // the record is left to the caller
}

TEST(SeasonalCoefficients, SeasonalFrequenciesRecoverAPeriodicPattern)
{
    // A monthly pattern of zero sum, repeated over whole years: the six
    // seasonal frequencies carry all of it.
    const double pattern[12] = {3, -1, 4, -1.5, 5, -9, 2, 6, -5, 3, -5, -1.5};
    const int T = 12 * 20;
    RBOX box;
    box.NOPUNCT = T;
    box.DATAFREQUENCY = MONTHLY;
    LONGVECTOR y;
    for (int t = 0; t < T; ++t) y[t] = pattern[t % 12];

    SHORTINTVEC none;
    VECTOR points;
    std::int32_t P = 0;
    SUPPLEMENTARYPOINTS(box, 2 * PI / T, none, points, P);
    ASSERT_EQ(P, 6);
    FOURIERVEC alpha, beta;
    SEASONALCOEFFICIENTS(box, y, points, P, alpha, beta);
    LONGVECTOR seasonal;
    SEASONALSYNTHESIS(box, seasonal, points, P, alpha, beta);
    for (int t = 0; t < T; ++t) ASSERT_NEAR(seasonal[t], y[t], 1e-10) << t;
}

TEST(SeasonalCoefficients, FullLengthSumsEqualDirectSumsToRounding)
{
    // The angles of the seasonal sums are stepped by rotation; over a series
    // of full length and the widest usual band set (monthly, three neighbours
    // on each side of every seasonal frequency, 39 frequencies) and at the
    // 200 frequencies of the largest set, they must still give the direct
    // sums to rounding. The direct sums are formed here in long double, each
    // angle t w evaluated on its own.
    const int T = MAXARRAY + 1;
    RBOX box;
    LONGVECTOR y;
    makeSeries(box, y, T, 5);
    box.DATAFREQUENCY = MONTHLY;

    SHORTINTVEC three;
    for (int i = 1; i <= 11; ++i) three[i] = 3;
    SHORTINTVEC widest = three;
    widest[1] = 164;  // 164 below 30 degrees bring the set to its limit of 200
    for (const SHORTINTVEC* counts : {&three, &widest}) {
        VECTOR points;
        std::int32_t P = 0;
        SUPPLEMENTARYPOINTS(box, 2 * PI / T, *counts, points, P);
        ASSERT_EQ(P, counts == &three ? 39 : 200);

        FOURIERVEC alpha, beta;
        SEASONALCOEFFICIENTS(box, y, points, P, alpha, beta);
        const double scale = sumAbs(y, T) * 2 / T;
        const std::vector<double> values = firstValues(y, T);
        for (int J = 1; J < P; ++J) {
            const reference::Coefficient want = reference::frequencyCoefficient(values, points[J]);
            ASSERT_NEAR(alpha[J], static_cast<double>(want.a), 1e-15 * scale) << J;
            ASSERT_NEAR(beta[J], static_cast<double>(want.b), 1e-15 * scale) << J;
        }

        LONGVECTOR seasonal;
        SEASONALSYNTHESIS(box, seasonal, points, P, alpha, beta);
        double size = std::fabs(alpha[P]);
        for (int J = 1; J < P; ++J) size += std::fabs(alpha[J]) + std::fabs(beta[J]);
        const std::vector<long double> sums = seasonalSums(points, P, alpha, beta, T);
        for (int t = 0; t < T; ++t) ASSERT_NEAR(seasonal[t], static_cast<double>(sums[t]), 1e-15 * size) << t;
    }
}
