// The program's spectral routines against the engine's calls they wrap, on
// random series: the periodogram and its transforms, the Fourier coefficient
// sets and syntheses, the seasonal sums and the roots of unity. The wrappers
// copy to and from the records, so the values agree exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fft.h"
#include "engine/fourier.h"
#include "numerics/databox.h"
#include "numerics/fourier.h"
#include "numerics/perigram.h"
#include "numerics/unitroots.h"

namespace {

// The top 24 bits of the state over 2^23, less one, give steps in [-1, 1) that a double holds
// exactly. The caller's state moves on, so repeated calls give a series that the start value
// fixes.
double noise(std::uint32_t& state)
{
    // Unsigned arithmetic wraps modulo 2^32. From state 3 the next state is 1018897798, whose top
    // bits are 3980069, and the value returned is about -0.5255.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0 - 1.0;
}

// A random walk of T points in a series record.
void randomWalk(RBOX& box, LONGVECTOR& y, int T, std::uint32_t seed)
{
    box.NOPUNCT = T;
    double level = 50;
    // The running level is stored after its step, so y[0] is 50 plus the first step and not 50
    // itself.
    for (int t = 0; t < T; ++t) y[t] = level += noise(seed);
    MAKEDATABOX(box, y);
}

// A view without a copy: it holds only while y lives and shows later changes to y.
std::span<const double> firstValues(const LONGVECTOR& y, int T) { return {&y[0], static_cast<std::size_t>(T)}; }

}  // namespace

TEST(FourierWrappers, PeriodogramIsTheEnginesOverTheUsedPoints)
{
    // Lengths that use every point and lengths that leave some out.
    for (int n : {16, 30, 94, 1001, 2239, 2500, 2501}) {
        SCOPED_TRACE(n);
        RBOX data, spectrum;
        IBOX screen, post;
        LONGVECTOR series;
        POINTSVECTOR ordinates;
        randomWalk(data, series, n, static_cast<std::uint32_t>(n));
        ASSERT_TRUE(MAKEPERIODOGRAMVECTOR(data, spectrum, screen, post, series, ordinates));
        // The ordinates run from 0 to M inclusive, so a count of 21 means M = 20 and 40 points
        // used. As 2M is even, an odd length must leave at least one point out.
        const int M = spectrum.NOPUNCT - 1;

        std::vector<double> x(static_cast<std::size_t>(2 * M));
        // The mean comes from the data record and is taken off here. The engine is told not to
        // remove one, since a second subtraction over the 2M points could alter the last digits
        // and break the exact comparison.
        for (int t = 0; t < 2 * M; ++t) x[static_cast<std::size_t>(t)] = series[t] - data.YMEAN;
        const auto engine = trendex::periodogram(x, {.removeMean = false});
        ASSERT_TRUE(engine.ok());
        for (int j = 0; j <= M; ++j) {
            ASSERT_EQ(ordinates[j].Y, engine->ordinate[static_cast<std::size_t>(j)]) << j;
            ASSERT_EQ(ordinates[j].X, engine->frequency[static_cast<std::size_t>(j)]) << j;
        }
        EXPECT_EQ(spectrum.YMAX, engine->largestInterior);
        EXPECT_EQ(spectrum.YUB, engine->largestInterior);

        // The half-complex transform and the ordinates made from it.
        LONGVECTOR XI;
        // NCAP goes in as the full length and comes back as the length really transformed. The
        // plan below must be built from the returned value.
        std::int32_t NCAP = n;
        ASSERT_TRUE(REALMIXEDRADIX(series, XI, NCAP));
        ASSERT_EQ(NCAP, 2 * M);
        const trendex::RealFftPlan plan(static_cast<std::size_t>(NCAP));
        std::vector<trendex::Complex> X(plan.spectrumSize());
        ASSERT_TRUE(plan.forward(firstValues(series, NCAP), X).ok());
        // The real parts fill XI[0] to XI[M], divided by the length. The imaginary parts for k = 1
        // to M - 1 follow from XI[M + 1]; those at 0 and M are zero for a real series and have no
        // place. With NCAP = 16 that is 9 + 7 = 16 values.
        for (int k = 0; k <= M; ++k) ASSERT_EQ(XI[k], X[static_cast<std::size_t>(k)].real() / NCAP) << k;
        for (int k = 1; k < M; ++k) ASSERT_EQ(XI[M + k], X[static_cast<std::size_t>(k)].imag() / NCAP) << k;
        POINTSVECTOR fromXI;
        double MAXI = -1;
        PERIODOGRAM(XI, fromXI, MAXI, NCAP);
        for (int j = 0; j <= M; ++j) {
            // std::norm is the squared modulus. PERIODOGRAM starts from coefficients already
            // divided by the length, so its rounding differs and the test allows a tolerance:
            // absolute near zero, relative for large ordinates. A mean of 50 over 2500 points
            // gives 1.25e7 at j = 0, hence a margin of about 1.25e-6.
            const double wanted = 2.0 / NCAP * std::norm(X[static_cast<std::size_t>(j)]);
            ASSERT_NEAR(fromXI[j].Y, wanted, 1e-13 * (1 + wanted)) << j;
        }
    }
}

TEST(FourierWrappers, ComplexTransformIsTheEnginesInDigitReversedOrder)
{
    std::uint32_t state = 3;
    for (int M : {8, 12, 120, 1000, 1250}) {
        SCOPED_TRACE(M);
        LONGVECTOR re, im;
        std::vector<trendex::Complex> z(static_cast<std::size_t>(M));
        for (int t = 0; t < M; ++t) {
            re[t] = noise(state);
            im[t] = noise(state);
            // The input is copied here because MIXEDRADIXCORE overwrites re and im with the
            // transform.
            z[static_cast<std::size_t>(t)] = {re[t], im[t]};
        }
        IVECTOR N, P, Q;
        std::int32_t G = 0;
        bool palindrome = false;
        // The factors in N and their count G must exist before the core runs, and the P and Q
        // passed to the core are needed again by TOFJ and REORDER.
        PRIMEFACTORS(M, G, N, palindrome);
        MIXEDRADIXCORE(re, im, N, P, Q, M, G);
        std::vector<trendex::Complex> Z(z.size());
        ASSERT_TRUE(trendex::FftPlan(z.size()).forward(z, Z).ok());
        for (int k = 0; k < M; ++k) {
            // TOFJ gives the place where the core left the value of frequency k. This check has to
            // come before REORDER, which moves the values in place.
            ASSERT_EQ(re[TOFJ(k, G, P, Q)], Z[static_cast<std::size_t>(k)].real()) << k;
            ASSERT_EQ(im[TOFJ(k, G, P, Q)], Z[static_cast<std::size_t>(k)].imag()) << k;
        }
        REORDER(P, Q, M, G, im, re);
        for (int k = 0; k < M; ++k) ASSERT_EQ(re[k], Z[static_cast<std::size_t>(k)].real()) << k;
    }
}

TEST(FourierWrappers, CoefficientSetsAndSynthesesAreTheEngines)
{
    struct Case {
        int T, L, U;
    };
    std::uint32_t seed = 12;
    // U never exceeds T / 2. The cases take in a single point, odd and even lengths with the full
    // range, and bands that stop short at one or both ends.
    for (const Case c :
         {Case{1, 0, 0}, {7, 0, 3}, {8, 0, 4}, {97, 5, 30}, {360, 17, 170}, {2500, 0, 1250}, {2501, 0, 1250}}) {
        SCOPED_TRACE(c.T);
        RBOX box;
        LONGVECTOR y;
        randomWalk(box, y, c.T, seed++);
        FOURIERVEC alpha, beta;
        BANDPASSCOEFFICIENTS(box, y, 2 * std::numbers::pi / c.T, c.L, c.U, alpha, beta);
        const auto engine = trendex::fourierCoefficients(
            firstValues(y, c.T), {static_cast<std::size_t>(c.L), static_cast<std::size_t>(c.U)});
        ASSERT_TRUE(engine.ok());
        // The comparison starts at 0 and not at L, so what the wrapper stores below the band must
        // match too.
        for (int j = 0; j <= c.U; ++j) {
            ASSERT_EQ(alpha[j], engine->alpha[static_cast<std::size_t>(j)]) << j;
            ASSERT_EQ(beta[j], engine->beta[static_cast<std::size_t>(j)]) << j;
        }

        LONGVECTOR band, full;
        // Separate copies of the record keep one synthesis from affecting the other.
        RBOX bandBox = box, fullBox = box;
        BANDPASSSYNTHESIS(bandBox, band, 2 * std::numbers::pi / c.T, c.L, c.U, alpha, beta);
        FOURIERSYNTHESIS(fullBox, full, 2 * std::numbers::pi / c.T, c.U, alpha, beta);
        const std::span<const double> a(&alpha[0], static_cast<std::size_t>(c.U) + 1);
        const std::span<const double> b(&beta[0], static_cast<std::size_t>(c.U) + 1);
        const auto x = trendex::fourierSynthesis(a, b, {static_cast<std::size_t>(c.L), static_cast<std::size_t>(c.U)},
                                                 static_cast<std::size_t>(c.T));
        const auto f =
            trendex::fourierSynthesis(a, b, {0, static_cast<std::size_t>(c.U)}, static_cast<std::size_t>(c.T));
        ASSERT_TRUE(x.ok() && f.ok());
        for (int t = 0; t < c.T; ++t) {
            ASSERT_EQ(band[t], x.value()[static_cast<std::size_t>(t)]) << t;
            ASSERT_EQ(full[t], f.value()[static_cast<std::size_t>(t)]) << t;
        }
    }
}

TEST(FourierWrappers, SeasonalSumsAreTheEngines)
{
    RBOX box;
    LONGVECTOR y;
    const int T = 2501;
    randomWalk(box, y, T, 8);
    box.DATAFREQUENCY = MONTHLY;
    SHORTINTVEC counts;
    // The counts run 1, 2, 0, 1, 2, 0 and so on, which mixes seasonal frequencies having no, one
    // and two adjacent points asked for.
    for (int i = 1; i <= 11; ++i) counts[i] = i % 3;
    VECTOR points;
    std::int32_t P = 0;
    SUPPLEMENTARYPOINTS(box, 2 * std::numbers::pi / T, counts, points, P);
    // Monthly data have six seasonal frequencies, 30 to 180 degrees, so more than six points shows
    // that adjacent ones were added.
    ASSERT_GT(P, 6);
    FOURIERVEC alpha, beta;
    // A marker: at the last point, frequency pi, the sine is zero at whole t, so
    // SEASONALCOEFFICIENTS must leave this entry alone.
    beta[P] = 42;
    SEASONALCOEFFICIENTS(box, y, points, P, alpha, beta);

    // The last of the P points is the Nyquist frequency and is checked by itself. The others sit
    // at 1 to P - 1 in the records and at 0 to Q - 1 in the engine's vectors.
    const auto Q = static_cast<std::size_t>(P - 1);
    std::vector<double> a(Q), b(Q);
    ASSERT_TRUE(trendex::frequencyCoefficients(firstValues(y, T), {&points[1], Q}, a, b).ok());
    for (std::size_t J = 0; J < Q; ++J) {
        ASSERT_EQ(alpha[static_cast<int>(J) + 1], a[J]) << J;
        ASSERT_EQ(beta[static_cast<int>(J) + 1], b[J]) << J;
    }
    EXPECT_EQ(alpha[P], trendex::nyquistCoefficient(firstValues(y, T)).value());
    EXPECT_EQ(beta[P], 42);

    LONGVECTOR seasonal;
    SEASONALSYNTHESIS(box, seasonal, points, P, alpha, beta);
    std::vector<double> omegas(&points[1], &points[1] + Q), x(static_cast<std::size_t>(T));
    ASSERT_TRUE(trendex::frequencySynthesis(omegas, std::vector<double>(&alpha[1], &alpha[1] + Q),
                                            std::vector<double>(&beta[1], &beta[1] + Q), x)
                    .ok());
    // The Nyquist cosine is +1 at even t and -1 at odd t. Its term is added after the other sums,
    // and the order matters because equality is exact.
    for (int t = 0; t < T; ++t)
        ASSERT_EQ(seasonal[t], x[static_cast<std::size_t>(t)] + (t % 2 == 0 ? 1 : -1) * alpha[P]);
}

TEST(FourierWrappers, UnitRootIsTheEngines)
{
    for (std::int64_t D : {1, 7, 2501}) {
        // Negative K, zero and a full turn either way are all covered.
        for (std::int64_t K = -D; K <= D; ++K) {
            double C = 0, S = 0;
            UNITROOT(K, D, C, S);
            const trendex::Complex w = trendex::unitRoot(K, D);
            ASSERT_EQ(C, w.real());
            ASSERT_EQ(S, w.imag());
        }
    }
}

TEST(FourierWrappers, ValuesThatAreNotFiniteGiveResultsThatAreNotFinite)
{
    // The engine refuses such a series; the program's routines then give
    // values that are not finite, as the arithmetic would, never the values of
    // an earlier call.
    RBOX box;
    LONGVECTOR y;
    randomWalk(box, y, 40, 1);
    // One bad point is enough, since a coefficient sums over the whole series. It is set after the
    // record was made from finite values.
    y[17] = std::numeric_limits<double>::quiet_NaN();
    FOURIERVEC alpha, beta;
    alpha.fill(5);
    beta.fill(5);
    BANDPASSCOEFFICIENTS(box, y, 2 * std::numbers::pi / 40, 2, 20, alpha, beta);
    // Below the band the entries are set to zero, within it they become NaN, and above it the old
    // 5 stays.
    EXPECT_EQ(alpha[0], 0);
    EXPECT_EQ(alpha[1], 0);
    for (int j = 2; j <= 20; ++j) EXPECT_TRUE(std::isnan(alpha[j]) && std::isnan(beta[j])) << j;
    EXPECT_EQ(alpha[21], 5);

    RBOX spectrum;
    IBOX screen, post;
    POINTSVECTOR ordinates;
    // A stale value, which the call must replace with NaN even though it returns true.
    ordinates[3].Y = 9;
    EXPECT_TRUE(MAKEPERIODOGRAMVECTOR(box, spectrum, screen, post, y, ordinates));
    EXPECT_TRUE(std::isnan(ordinates[3].Y));
    EXPECT_EQ(spectrum.NOPUNCT, 21);

    LONGVECTOR out;
    out.fill(5);
    RBOX outBox = box;
    FOURIERSYNTHESIS(outBox, out, 2 * std::numbers::pi / 40, 20, alpha, beta);
    EXPECT_TRUE(std::isnan(out[0]));
    EXPECT_TRUE(std::isnan(out[39]));
    // Forty points are written, 0 to 39; the next one keeps its marker.
    EXPECT_EQ(out[40], 5);
}
