// The program's Wiener-Kolmogorov routines against the engine they wrap, on
// random series and parameters: the same numbers to the last bit, in the
// program's arrays and records.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <vector>

#include "engine/banded.h"
#include "engine/cumulation.h"
#include "engine/roots.h"
#include "engine/wiener.h"
#include "numerics/cumulation.h"
#include "numerics/databox.h"
#include "numerics/filtergains.h"
#include "numerics/roots.h"
#include "numerics/wiener.h"
#include "numerics/wkfilter.h"
#include "numerics/wkimpulse.h"
#include "tests/support/reference/wk_dense.h"

namespace {
constexpr double PI = std::numbers::pi;

// A fixed seed makes a test's parameters repeat from run to run on one standard library. Every
// draw advances the same generator, so adding or moving one changes all the draws after it. The
// whole-number range includes both ends, the real range leaves out its upper end.
struct Random {
    std::mt19937 gen;
    explicit Random(unsigned seed) : gen(seed) {}
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); }
};

// The program's session series and records, with a random walk of T points.
struct Series {
    RBOX data, trend, residue, season;
    LONGVECTOR y, trendv, residuev, seasonv;
    bool trendCycle = false, trendResiduals = false, seasonal = false;
    std::vector<double> values;
    Series(int T, int frequency, unsigned seed)
    {
        // One walk feeds both sides: values goes to the engine and y to the program, so any
        // difference in the results comes from the routines and not from the input.
        const reference::Vec walk = reference::randomWalk(T, seed);
        values.assign(walk.begin(), walk.end());
        reference::load(walk, y);
        // MAKEDATABOX is given no length, so the number of points has to be in the box before the
        // call.
        data.NOPUNCT = T;
        data.DATAFREQUENCY = frequency;
        MAKEDATABOX(data, y);
    }
};

// Copies elements 0 to n - 1 through the pointer-range constructor of the vector. It starts from
// &v[0] because index 0 is the first point of the series, whatever the array holds before it.
std::vector<double> first(const LONGVECTOR& v, int n) { return {&v[0], &v[0] + n}; }
}  // namespace

TEST(WienerWrappers, DriversGiveTheEnginesComponents)
{
    Random r(2024);
    for (int i = 0; i < 12; ++i) {
        // The arrays run from index 0 to MAXARRAY, so MAXARRAY + 1 points is a full one. The lower
        // limit of 16 keeps the sample longer than a season of twelve.
        const int T = r.whole(16, MAXARRAY + 1);
        // The Hodrick-Prescott and Butterworth steps share this record but set different fields.
        // SMOOTHINGPARAMETER is read again by the in-place check further down, so the steps
        // between must leave it as drawn.
        FILTERRECORD spec;

        // The seeds 10 + i, 40 + i and 70 + i do not overlap for i below 12, so each filter gets a
        // walk of its own in every round.
        Series hp(T, OTHER, 10 + i);
        spec.SMOOTHINGPARAMETER = r.real(0.5, 20000);
        ASSERT_TRUE(MAKEHPTREND(hp.data, hp.trend, hp.residue, spec, hp.y, hp.trendv, hp.residuev, hp.trendCycle,
                                hp.trendResiduals));
        const auto hpWant = trendex::hpFilter(hp.values, trendex::HpParams{spec.SMOOTHINGPARAMETER});
        EXPECT_EQ(first(hp.trendv, T), hpWant->trend) << T;
        EXPECT_EQ(first(hp.residuev, T), hpWant->cycle) << T;

        Series bw(T, OTHER, 40 + i);
        spec.FILTERORDER = r.whole(2, 8);
        // The driver reads the cut-off in radians, so 90 degrees would be stored as pi / 2.
        spec.CUTOFF = r.real(40, 150) * PI / 180;
        ASSERT_TRUE(MAKEBUTTERTREND(bw.data, bw.trend, bw.residue, spec, bw.y, bw.trendv, bw.residuev, bw.trendCycle,
                                    bw.trendResiduals));
        const auto bwWant =
            trendex::butterworthFilter(bw.values, trendex::ButterworthParams{spec.FILTERORDER, spec.CUTOFF});
        EXPECT_EQ(first(bw.trendv, T), bwWant->trend) << T;
        EXPECT_EQ(first(bw.residuev, T), bwWant->cycle) << T;

        // The in-place routine under the driver, too.
        LONGVECTOR x, y = bw.y;
        // The filter overwrites its arguments: x receives the trend and y, which came in as the
        // data, leaves as the cycle. It therefore runs on a copy of bw.y. The exact match also
        // needs the driver to have left bw.y as it was.
        BUTTERWORTHFILTER(spec.FILTERORDER, T, spec.CUTOFF, x, y);
        EXPECT_EQ(first(x, T), bwWant->trend);
        EXPECT_EQ(first(y, T), bwWant->cycle);
        // y holds the Butterworth cycle by now and has to be filled with data again.
        y = hp.y;
        HPFILTER(T, spec.SMOOTHINGPARAMETER, x, y);
        EXPECT_EQ(first(x, T), hpWant->trend);

        // The frequency constant also serves as the season length s given to the engine, so its
        // value must be the number of periods in a year.
        const int s = i % 2 ? MONTHLY : QUARTERLY;
        Series sa(T, s, 70 + i);
        FILTERRECORD seasonal;
        seasonal.SMOOTHINGPARAMETER = r.real(0.01, 20000);
        seasonal.SEASONALPOLE = r.real(0.01, 0.99);
        COMPLEXVECTOR poles, zeros, gamma, delta;
        VECTOR numerator, denominator;
        // This has to run before the adjustment: it derives seasonal.FILTERFACTOR and the
        // denominator band, which both DOSEASADJUST and the direct call of SEASONALFILTER need.
        SEASONALFILTERSPEC(seasonal, poles, zeros, gamma, delta, numerator, denominator, sa.data);
        POLYPARAMETERS paras;
        ASSERT_TRUE(DOSEASADJUST(paras, denominator, sa.data, sa.trend, sa.season, sa.y, sa.trendv, sa.seasonv,
                                 seasonal, sa.seasonal));
        const auto saWant = trendex::seasonalAdjustment(
            sa.values, trendex::SeasonalParams{s, seasonal.SMOOTHINGPARAMETER, seasonal.SEASONALPOLE});
        EXPECT_EQ(first(sa.trendv, T), saWant->adjusted) << T;
        EXPECT_EQ(first(sa.seasonv, T), saWant->seasonal) << T;
        // The adjusted series is marked as two differences above the data: data at order d give d
        // + 2.
        EXPECT_EQ(sa.trend.DIFFORDER, sa.data.DIFFORDER + 2);

        // SEASONALFILTER has a single array, data on entry and filtered series on return, so it
        // works on a copy.
        LONGVECTOR level = sa.y;
        SEASONALFILTER(s, T, seasonal.FILTERFACTOR, denominator, level);
        std::vector<double> filtered(T);
        const auto c = trendex::seasonalCoefficients({s, seasonal.SMOOTHINGPARAMETER, seasonal.SEASONALPOLE});
        ASSERT_TRUE(trendex::applySeasonalFilter(sa.values, c.value(), filtered).ok());
        EXPECT_EQ(first(level, T), filtered);
    }
}

TEST(WienerWrappers, ImpulseResponsesAreTheEnginesColumnsAndRows)
{
    Random r(7);
    for (int i = 0; i < 10; ++i) {
        const int T = r.whole(15, 200);
        // The impulse can fall on any point from the first to the last. T itself would be outside
        // the sample and refused.
        const int k = r.whole(0, T - 1);
        RBOX box;
        LONGVECTOR v;
        FILTERRECORD spec;

        spec.FILTERORDER = r.whole(2, 12);
        spec.CUTOFF = r.real(60, 120) * PI / 180;
        const trendex::ButterworthParams bp{spec.FILTERORDER, spec.CUTOFF};
        for (const int choice : {PULSERESPONSE, COEFFICIENTS}) {
            ASSERT_TRUE(GETBUTTERPULSE(choice, spec, T, k, box, v));
            const auto want = trendex::butterworthImpulse(
                T, k, bp, choice == COEFFICIENTS ? trendex::ImpulseKind::coefficients : trendex::ImpulseKind::response);
            EXPECT_EQ(first(v, T), want.value()) << T << " " << k;
            EXPECT_EQ(box.NOPUNCT, T);
        }

        spec.SMOOTHINGPARAMETER = r.real(1, 20000);
        ASSERT_TRUE(GETHPIMPULSE(spec, T, k, box, v));
        EXPECT_EQ(first(v, T), trendex::hpImpulse(T, k, trendex::HpParams{spec.SMOOTHINGPARAMETER}).value());

        spec.SEASONALITY = i % 2 ? MONTHLY : QUARTERLY;
        VECTOR numerator, denominator;
        // This fills spec.FILTERFACTOR and the denominator from 0.125 and 0.6. The record still
        // carries the SMOOTHINGPARAMETER of the Hodrick-Prescott step, so the expected sequence
        // below names 0.125 and 0.6 itself; the two places must change together.
        COMBINEDCOEFFICIENTS(0.125, 0.6, spec.FILTERFACTOR, spec.SEASONALITY, numerator, denominator);
        ASSERT_TRUE(GETSEASONALIMPULSE(spec, T, k, denominator, box, v));
        EXPECT_EQ(first(v, T),
                  trendex::seasonalImpulse(T, k, trendex::SeasonalParams{spec.SEASONALITY, 0.125, 0.6}).value());
    }
}

TEST(WienerWrappers, GainsPolesAndZerosAreTheEngines)
{
    Random r(11);
    for (int i = 0; i < 8; ++i) {
        FILTERRECORD spec;
        // The range is wider than the filter's own: orders 1 and 13 to 15 are refused for
        // filtering, yet they have poles, zeros and gains to compare.
        spec.FILTERORDER = r.whole(1, 15);
        const double degrees = r.real(1, 179);
        spec.CUTOFF = degrees;
        COMPLEXVECTOR poles, zeros, gamma, delta;
        // BUTTERSPEC takes the cut-off in degrees and leaves it in radians in the same field. The
        // engine's parameters are read from spec only after this call for that reason.
        BUTTERSPEC(spec, poles, zeros, gamma, delta);
        const trendex::ButterworthParams bp{spec.FILTERORDER, spec.CUTOFF};
        const auto pz = trendex::butterworthPolesAndZeros(bp);
        // The program counts poles and zeros from 1 and the engine from 0, so poles[1] is matched
        // with element 0.
        for (int k = 1; k <= spec.FILTERORDER; ++k) {
            EXPECT_EQ(poles[k].RE, pz->poles[k - 1].real());
            EXPECT_EQ(poles[k].IM, pz->poles[k - 1].imag());
            EXPECT_EQ(zeros[k].RE, -1);
        }

        FILTERRECORD hp;
        hp.SMOOTHINGPARAMETER = r.real(0.1, 20000);
        VECTOR numerator, denominator;
        HPFILTERSPEC(hp, poles, zeros, gamma, delta, numerator, denominator);
        const auto hpz = trendex::hpPolesAndZeros(trendex::HpParams{hp.SMOOTHINGPARAMETER});
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(poles[k].RE, hpz->poles[k - 1].real());
            EXPECT_EQ(poles[k].IM, hpz->poles[k - 1].imag());
        }

        FILTERRECORD sa;
        sa.SMOOTHINGPARAMETER = r.real(0.01, 20000);
        sa.SEASONALPOLE = r.real(0.01, 0.99);
        RBOX data;
        data.DATAFREQUENCY = i % 2 ? MONTHLY : QUARTERLY;
        // This replaces the numerator and denominator that HPFILTERSPEC left in the same arrays.
        // The seasonal gain at the end of the loop needs these, so no other specification may come
        // between.
        SEASONALFILTERSPEC(sa, poles, zeros, gamma, delta, numerator, denominator, data);
        const trendex::SeasonalParams sp{data.DATAFREQUENCY, sa.SMOOTHINGPARAMETER, sa.SEASONALPOLE};
        const auto spz = trendex::seasonalPolesAndZeros(sp);
        const auto c = trendex::seasonalCoefficients(sp);
        EXPECT_EQ(sa.FILTERFACTOR, c->factor);
        // A season of s periods has s - 1 poles and as many zeros: k runs from 1 to 3 for a season
        // of four.
        for (int k = 1; k < data.DATAFREQUENCY; ++k) {
            EXPECT_EQ(poles[k].RE, spz->poles[k - 1].real());
            EXPECT_EQ(poles[k].IM, spz->poles[k - 1].imag());
            EXPECT_EQ(zeros[k].RE, spz->zeros[k - 1].real());
            EXPECT_EQ(zeros[k].IM, spz->zeros[k - 1].imag());
        }

        std::vector<double> omega(9);
        for (double& w : omega) w = r.real(0, PI);
        const auto bg = trendex::butterworthGain(omega, bp);
        const auto hg = trendex::hpGain(omega, trendex::HpParams{hp.SMOOTHINGPARAMETER});
        const auto sg = trendex::seasonalGain(omega, sp);
        FILTERRECORD inDegrees = spec;
        inDegrees.CUTOFF = degrees;
        for (std::size_t j = 0; j < omega.size(); ++j) {
            EXPECT_EQ(DIGITALBUTTERGAIN(omega[j], spec), bg.value()[j]);
            // This routine starts from the cut-off in degrees, hence the separate record, and
            // takes its arguments in the opposite order to DIGITALBUTTERGAIN. It is the one
            // comparison here with a tolerance instead of bit equality.
            EXPECT_NEAR(BUTTERWORTHGAIN(inDegrees, omega[j]), bg.value()[j], 1e-13);
            EXPECT_EQ(HPGAIN(omega[j], hp.SMOOTHINGPARAMETER), hg.value()[j]);
            EXPECT_EQ(SEASFILTERGAIN(omega[j], data.DATAFREQUENCY, numerator, denominator), sg.value()[j]);
        }
    }
}

TEST(WienerWrappers, SolversAndCumulationAreTheEngines)
{
    Random r(5);
    for (int i = 0; i < 10; ++i) {
        // The band solver, widths up to the program's 12.
        const int Q = r.whole(0, MAXORDER), N = r.whole(Q, MAXARRAY);
        VECTOR g;
        std::vector<double> band(Q + 1);
        double off = 0;
        for (int j = 1; j <= Q; ++j) off += std::fabs(band[j] = g[j] = r.real(-1, 1));
        // An inner row holds each off-diagonal value twice, so a diagonal of 2 * off + 0.5
        // outweighs the rest of the row and the system can be solved whatever was drawn. With 0.5
        // and -0.25, off is 0.75 and the diagonal 2, against 1.5 beside it. For Q = 0 the diagonal
        // is 0.5.
        band[0] = g[0] = 2 * off + 0.5;
        LONGVECTOR y;
        std::vector<double> b(N + 1);
        for (int t = 0; t <= N; ++t) b[t] = y[t] = r.real(-1, 1);
        // N is the last index, not the count: N = 5 means six equations. Both solvers replace the
        // right-hand side with the solution.
        TOEPLITZ(g, y, N, Q);
        ASSERT_TRUE(trendex::solveToeplitzBand(band, b).ok());
        EXPECT_EQ(first(y, N + 1), b);

        // The moving-average factorisation and the roots of its reversal.
        const int q = r.whole(1, 11);
        std::vector<double> mu(q + 1, 1.0);
        for (int j = 1; j <= q; ++j) mu[j] = r.real(-0.3, 0.3);
        const std::vector<double> autocov = trendex::laurentCoefficients(mu);
        VECTOR gammaV, muV;
        for (int j = 0; j <= q; ++j) gammaV[j] = autocov[j];
        double variance = 0;
        MINIT(muV, variance, gammaV, q);
        const auto ma = trendex::factorMovingAverage(autocov);
        // The two factorisations are compared with each other and not with mu, because different
        // moving averages can share the same autocovariances.
        for (int j = 0; j <= q; ++j) EXPECT_EQ(muV[j], ma->coefficients[j]);
        EXPECT_EQ(variance, ma->variance);
        COMPLEXVECTOR alpha, lambda;
        std::vector<trendex::Complex> reversed(q + 1);
        for (int j = 0; j <= q; ++j) {
            // Reversing the coefficients turns each nonzero root into its reciprocal. For q = 2
            // the order becomes coefficients 2, 1, 0. The roots are matched one by one below, so
            // their order counts too.
            alpha[j] = COMPLEX{ma->coefficients[q - j], 0};
            reversed[j] = {ma->coefficients[q - j], 0};
        }
        COMPLEXROOTS(q, alpha, lambda);
        const auto roots = trendex::polynomialRoots(reversed);
        for (int k = 1; k <= q; ++k) {
            EXPECT_EQ(lambda[k].RE, roots->at(k - 1).real());
            EXPECT_EQ(lambda[k].IM, roots->at(k - 1).imag());
        }

        // The dense solve, from a row other than the first.
        const int n = r.whole(1, 8), start = r.whole(0, 3);
        MATRIX A;
        VECTOR X, B;
        std::vector<double> a(n * n), rhs(n), x(n);
        for (int row = 0; row < n; ++row) {
            rhs[row] = B[start + row] = r.real(-1, 1);
            // The program's system sits at rows and columns start onwards, the engine's is packed
            // by rows from 0. With n = 3 and start = 2, A[3][4] is a[5].
            for (int col = 0; col < n; ++col) a[row * n + col] = A[start + row][start + col] = r.real(-1, 1);
        }
        LUSOLVE(start, n, A, X, B);
        ASSERT_TRUE(trendex::luSolve(a, rhs, x).ok());
        for (int row = 0; row < n; ++row) EXPECT_EQ(X[start + row], x[row]);

        // The re-inflation of twofold differences.
        const int T = r.whole(2, MAXARRAY + 1);
        RBOX data, diff;
        data.NOPUNCT = T;
        // T = 2 leaves no differences at all, and the result must still have two points.
        diff.NOPUNCT = T - 2;
        LONGVECTOR levels, d;
        std::vector<double> dv(T - 2);
        for (int t = 0; t < T; ++t) levels[t] = r.real(-5, 5);
        for (int t = 0; t < T - 2; ++t) dv[t] = d[t] = r.real(-1, 1);
        // On entry d holds T - 2 differences, on return T values, and diff.NOPUNCT grows to match.
        DATACUMULATION(data, diff, 2, levels, d);
        EXPECT_EQ(diff.NOPUNCT, T);
        EXPECT_EQ(first(d, T), trendex::reinflateTwofoldDifferences(first(levels, T), dv).value());
    }
}
