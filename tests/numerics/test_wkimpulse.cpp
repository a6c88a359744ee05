// Impulse responses and coefficient sequences of the finite-sample filters:
// the worked values, and the columns and rows of the filter matrices built
// densely here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "numerics/filtergains.h"
#include "numerics/wkfilter.h"
#include "numerics/wkimpulse.h"
#include "tests/support/reference/wk_dense.h"

using namespace reference;

namespace {
constexpr double PI = std::numbers::pi;

FILTERRECORD butterworth(int order, double degrees)
{
    FILTERRECORD f;
    f.FILTERFAMILY = BUTTERWORTH;
    f.FILTERORDER = order;
    // The record holds radians here. Order and angle are not checked, and the refusal test relies
    // on that to build bad specifications.
    f.CUTOFF = degrees * PI / 180;
    return f;
}

FILTERRECORD hodrickPrescott(double lambda)
{
    FILTERRECORD f;
    f.FILTERFAMILY = HODRICKPRESCOTT;
    f.SMOOTHINGPARAMETER = lambda;
    return f;
}

struct Seasonal {
    FILTERRECORD f;
    VECTOR numerator, denominator;
    Seasonal(int s, double lambda, double rho)
    {
        f.FILTERFAMILY = DESEASONING;
        f.SEASONALITY = s;
        // Writes f.FILTERFACTOR as well as the two coefficient arrays. The factor and denominator
        // belong to this s, so changing f.SEASONALITY later does not bring them up to date.
        // FILTERORDER is left as it was.
        COMBINEDCOEFFICIENTS(lambda, rho, f.FILTERFACTOR, s, numerator, denominator);
    }
};

struct Response {
    RBOX box;
    LONGVECTOR v;
};

// The T x T matrix whose column j is op(e_j).
template <typename Op>
std::vector<Vec> denseMatrix(int T, Op op)
{
    // Running the filter on a unit impulse at j gives column j, so the outer index is the column
    // and the inner one the row: m[j][i] is the weight of input j in output i.
    std::vector<Vec> columns;
    for (int j = 0; j < T; ++j) {
        Vec e(T, 0);
        e[j] = 1;
        columns.push_back(op(e));
    }
    return columns;
}

Vec column(const std::vector<Vec>& m, int k) { return m[k]; }
Vec row(const std::vector<Vec>& m, int k)
{
    Vec r;
    // Element k of every column, in column order. For k = 2 that is m[0][2], m[1][2] and so on.
    for (const Vec& c : m) r.push_back(c[k]);
    return r;
}

void expectHalf(const LONGVECTOR& v, const std::vector<double>& half, int k, const char* what)
{
    // The values up to k, then mirrored about k.
    for (std::size_t i = 0; i < half.size(); ++i) {
        EXPECT_NEAR(v[(long)i], half[i], 5e-7) << what << " t " << i;
        EXPECT_NEAR(v[(long)(2 * k - i)], half[i], 5e-7) << what << " mirrored t " << 2 * k - i;
    }
}

double sum(const LONGVECTOR& v, int T)
{
    double s = 0;
    for (int t = 0; t < T; ++t) s += v[t];
    return s;
}
// Together with the sum this tests what the weights do to a straight line: if they add up to 1 and
// their moment is k, then a + b t comes out as a + b k, its own value at point k.
double moment(const LONGVECTOR& v, int T)
{
    double s = 0;
    for (int t = 0; t < T; ++t) s += t * v[t];
    return s;
}
}  // namespace

TEST(WienerImpulse, HodrickPrescottWorkedValues)
{
    Response r;
    ASSERT_TRUE(GETHPIMPULSE(hodrickPrescott(1600), 15, 7, r.box, r.v));
    expectHalf(r.v, {0.058705, 0.061436, 0.064129, 0.066711, 0.069066, 0.071037, 0.072424, 0.072983}, 7, "HP");
    EXPECT_NEAR(sum(r.v, 15), 1, 1e-12);
    EXPECT_NEAR(moment(r.v, 15), 7, 1e-11);
    EXPECT_EQ(r.box.NOPUNCT, 15);
    EXPECT_EQ(r.box.XMAX, 14);
    EXPECT_NEAR(r.box.YMAX, 0.072983, 5e-7);
}

TEST(WienerImpulse, ButterworthWorkedValues)
{
    const FILTERRECORD f = butterworth(4, 30);
    Response pulse, coeffs;
    ASSERT_TRUE(GETBUTTERPULSE(PULSERESPONSE, f, 15, 7, pulse.box, pulse.v));
    ASSERT_TRUE(GETBUTTERPULSE(COEFFICIENTS, f, 15, 7, coeffs.box, coeffs.v));
    expectHalf(pulse.v, {-0.108351, -0.050395, 0.006598, 0.061078, 0.11027, 0.150237, 0.1766, 0.185841}, 7, "pulse");
    // A pulse response is a column of the filter matrix and need not add up to 1. The coefficients
    // below are a row, and do, because Q' turns a constant series into zeros and the cycle is then
    // 0.
    EXPECT_NEAR(sum(pulse.v, 15), 0.877918, 5e-7);
    expectHalf(coeffs.v, {-0.013617, -0.016704, 0.000926, 0.038604, 0.08808, 0.137027, 0.172764, 0.185841}, 7,
               "coefficients");
    EXPECT_NEAR(sum(coeffs.v, 15), 1, 1e-12);
    EXPECT_NEAR(moment(coeffs.v, 15), 7, 1e-11);

    // At the first point.
    ASSERT_TRUE(GETBUTTERPULSE(PULSERESPONSE, f, 15, 0, pulse.box, pulse.v));
    ASSERT_TRUE(GETBUTTERPULSE(COEFFICIENTS, f, 15, 0, coeffs.box, coeffs.v));
    const double pulseStart[] = {0.162426, 0.122441, 0.084942};
    const double coeffStart[] = {0.162426, 0.306229, 0.357746};
    for (int t = 0; t < 3; ++t) {
        EXPECT_NEAR(pulse.v[t], pulseStart[t], 5e-7) << t;
        EXPECT_NEAR(coeffs.v[t], coeffStart[t], 5e-7) << t;
    }
    // The first element of column 0 and that of row 0 are the same diagonal entry.
    EXPECT_NEAR(pulse.v[0], coeffs.v[0], 1e-12);

    // Order 2 and 120 degrees: LAMBDA = 1/9, and the two choices coincide.
    const FILTERRECORD g = butterworth(2, 120);
    ASSERT_TRUE(GETBUTTERPULSE(PULSERESPONSE, g, 15, 7, pulse.box, pulse.v));
    ASSERT_TRUE(GETBUTTERPULSE(COEFFICIENTS, g, 15, 7, coeffs.box, coeffs.v));
    expectHalf(pulse.v, {-0.000641, 0.004885, -0.01553, 0.023992, 0.001416, -0.103674, 0.262014, 0.655077}, 7,
               "order 2");
    // For order 2 the factor S(n-2) is S(0), the identity, so the matrix is symmetric and its rows
    // equal its columns. The LAMBDA of 1/9 is the fourth power of 1 / tan(60 degrees).
    for (int t = 0; t < 15; ++t) EXPECT_NEAR(pulse.v[t], coeffs.v[t], 1e-15) << t;
}

TEST(WienerImpulse, SeasonalWorkedValues)
{
    Seasonal s(4, 0.125, 0.6);
    // Cleared first, so the 3 found afterwards must have been set by the call. The order is the
    // season less one, hence 11 for a season of twelve.
    s.f.FILTERORDER = 0;
    Response r;
    ASSERT_TRUE(GETSEASONALIMPULSE(s.f, 15, 7, s.denominator, r.box, r.v));
    EXPECT_EQ(s.f.FILTERORDER, 3);
    expectHalf(r.v, {0.069208, 0.072914, 0.075907, -0.223823, 0.074641, 0.078822, 0.083716, 0.751119}, 7, "seasonal");
    EXPECT_NEAR(sum(r.v, 15), 1.213889, 5e-7);

    Seasonal m(12, 0.125, 0.6);
    ASSERT_TRUE(GETSEASONALIMPULSE(m.f, 30, 3, m.denominator, r.box, r.v));
    EXPECT_EQ(m.f.FILTERORDER, 11);
}

TEST(WienerImpulse, ColumnOfTheDifferenceBand)
{
    const struct {
        int n, T, k;
    } cases[] = {{2, 15, 7}, {6, 15, 0}, {6, 15, 14}, {12, 15, 3}, {12, 200, 100}};
    for (const auto& c : cases) {
        LONGVECTOR v;
        v[c.T] = -1;
        FORMSE(c.n, c.T, c.k, v);
        // For n = 2 the band has order 0 and the column is the bare impulse. At k = 0 and k = 14
        // of 15 points the band runs over an end and has to be cut off there.
        const Band s = differenceBand(c.T, c.n - 2);
        for (int t = 0; t < c.T; ++t) EXPECT_EQ(v[t], (double)s.get(t, c.k)) << c.n << " " << c.k << " " << t;
        EXPECT_EQ(v[c.T], -1);
    }
}

// Columns and rows of the dense filter matrices: the trend matrix of the
// Hodrick-Prescott filter (I + LAMBDA K'K)^-1, that of the Butterworth filter
// I - LAMBDA S(n-2) Q (M(n) + LAMBDA S(n))^-1 Q', and the seasonal matrix
// FACTOR S D^-1 S'. Every Butterworth and Hodrick-Prescott coefficient
// sequence sums to 1 and has first moment k.
TEST(WienerImpulse, ColumnsAndRowsOfTheFilterMatrices)
{
    // All the points lie below 15, so they are valid for the shortest sample as well; 14 is its
    // last one.
    const int points[] = {0, 1, 7, 14};
    for (int T : {15, 40, 200}) {
        for (double lambda : {100.0, 1600.0, 14400.0}) {
            // Building the matrix takes T runs of the dense filter, so it is done once for each
            // LAMBDA and shared by all the points.
            const auto psi = denseMatrix(T, [&](const Vec& e) { return hodrickPrescottTrend(e, lambda); });
            for (int k : points) {
                Response r;
                ASSERT_TRUE(GETHPIMPULSE(hodrickPrescott(lambda), T, k, r.box, r.v));
                EXPECT_LT(relativeGap(r.v, column(psi, k)), 1e-13) << "HP T " << T << " k " << k;
                // This matrix is symmetric, so one sequence has to match both the column and the
                // row.
                EXPECT_LT(relativeGap(r.v, row(psi, k)), 1e-13) << "HP T " << T << " k " << k;
                EXPECT_NEAR(sum(r.v, T), 1, 1e-12);
                EXPECT_NEAR(moment(r.v, T), k, 1e-10 * T);
            }
        }
        const struct {
            int n;
            double degrees;
        } butter[] = {{2, 30}, {3, 50}, {4, 30}, {6, 75}, {12, 90}, {8, 110}};
        for (const auto& b : butter) {
            const FILTERRECORD f = butterworth(b.n, b.degrees);
            double lamOne = 0, lamTwo = 0;
            BUTTERWORTHSMOOTHING(b.n, f.CUTOFF, lamOne, lamTwo);
            const long double lambda = lamTwo == 1 ? (long double)lamOne : 1 / (long double)lamTwo;
            // The allowance grows with the larger of LAMBDA and 1 / LAMBDA. Order 4 at 30 degrees
            // has LAMBDA of about 37634 and gets about 3.4e-11.
            const double tol =
                1e-12 + 4 * std::numeric_limits<double>::epsilon() * (double)std::max(lambda, 1 / lambda);
            const auto psi = denseMatrix(T, [&](const Vec& e) {
                Vec c = butterworthCycle(e, b.n, lambda);
                // The dense routine returns the cycle, so the trend is what is left of the
                // impulse.
                for (std::size_t t = 0; t < e.size(); ++t) c[t] = e[t] - c[t];
                return c;
            });
            for (int k : points) {
                Response pulse, coeffs;
                ASSERT_TRUE(GETBUTTERPULSE(PULSERESPONSE, f, T, k, pulse.box, pulse.v));
                ASSERT_TRUE(GETBUTTERPULSE(COEFFICIENTS, f, T, k, coeffs.box, coeffs.v));
                EXPECT_LT(relativeGap(pulse.v, column(psi, k)), tol) << "n " << b.n << " T " << T << " k " << k;
                EXPECT_LT(relativeGap(coeffs.v, row(psi, k)), tol) << "n " << b.n << " T " << T << " k " << k;
                EXPECT_NEAR(sum(coeffs.v, T), 1, 1e-9) << "n " << b.n << " T " << T << " k " << k;
                EXPECT_NEAR(moment(coeffs.v, T), k, 1e-9 * T) << "n " << b.n << " T " << T << " k " << k;
            }
        }
        for (int s : {4, 12}) {
            Seasonal q(s, 0.125, 0.6);
            // For s = 4 this is 2.176 and the factor 1.036992. The divisor 0.4 is 1 - 0.6 and must
            // change with the pole.
            const long double r = (1 - std::pow(0.6L, s)) / 0.4L;
            const long double factor = (s * s + 0.125L * r * r) / (s * s);
            const auto psi = denseMatrix(T, [&](const Vec& e) { return seasonalFilter(e, s, 0.125, 0.6, factor); });
            for (int k : points) {
                Response resp;
                ASSERT_TRUE(GETSEASONALIMPULSE(q.f, T, k, q.denominator, resp.box, resp.v));
                EXPECT_LT(relativeGap(resp.v, column(psi, k)), 1e-13) << "s " << s << " T " << T << " k " << k;
                EXPECT_LT(relativeGap(resp.v, row(psi, k)), 1e-13) << "s " << s << " T " << T << " k " << k;
            }
        }
    }
}

TEST(WienerImpulse, RefusedSpecificationsChangeNothing)
{
    Response r;
    // One marked value and an untouched box are carried through every refusal below, so a single
    // write by one of the calls shows up in the checks at the end.
    r.v[0] = 5;
    EXPECT_FALSE(GETBUTTERPULSE(PULSERESPONSE, butterworth(1, 30), 15, 7, r.box, r.v));
    EXPECT_FALSE(GETBUTTERPULSE(PULSERESPONSE, butterworth(13, 30), 15, 7, r.box, r.v));
    EXPECT_FALSE(GETBUTTERPULSE(COEFFICIENTS, butterworth(4, 0), 15, 7, r.box, r.v));
    // The points are counted from 0, so 15 is one past the end of a sample of 15.
    EXPECT_FALSE(GETBUTTERPULSE(PULSERESPONSE, butterworth(4, 30), 15, 15, r.box, r.v));
    EXPECT_FALSE(GETHPIMPULSE(hodrickPrescott(1600), 15, -1, r.box, r.v));
    EXPECT_FALSE(GETHPIMPULSE(hodrickPrescott(1600), 2, 0, r.box, r.v));
    Seasonal s(12, 0.125, 0.6);
    EXPECT_FALSE(GETSEASONALIMPULSE(s.f, 11, 3, s.denominator, r.box, r.v));
    // Only the season in the record changes; the denominator is still that of twelve periods, so
    // the refusal has to come from the season itself.
    s.f.SEASONALITY = 5;
    EXPECT_FALSE(GETSEASONALIMPULSE(s.f, 15, 3, s.denominator, r.box, r.v));
    EXPECT_EQ(s.f.FILTERORDER, 0);
    EXPECT_EQ(r.v[0], 5);
    EXPECT_EQ(r.box.NOPUNCT, 0);
}
