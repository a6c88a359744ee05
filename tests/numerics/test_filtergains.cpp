// Poles, zeros, seasonal coefficients and gains of the Wiener-Kolmogorov
// filters, against the worked values and against the rational transfer
// functions evaluated here with std::complex.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "numerics/filtergains.h"

namespace {
// Tests the poles, zeros, coefficients and gain functions one by one, then GETFILTERGAINVECTOR,
// which tabulates a gain across a screen frame. Expected values come from hand-worked numbers or
// from closed forms evaluated in long double, so they do not lean on the routines under test. The
// parts build on one another: COMBINEDCOEFFICIENTS must fill numerator and denominator before
// SEASFILTERGAIN or the seasonal gain vector can use them. Cut-offs need care, because
// DIGITALBUTTERGAIN and the pole routine work in radians while BUTTERWORTHGAIN reads the record's
// cut-off in degrees.
constexpr double PI = std::numbers::pi;
using cplx = std::complex<long double>;

// The cut-off is stored as given, without conversion, so the caller must choose the unit that
// suits the gain function it calls.
FILTERRECORD butterworth(int order, double cutoff)
{
    FILTERRECORD f;
    f.FILTERFAMILY = BUTTERWORTH;
    f.FILTERORDER = order;
    f.CUTOFF = cutoff;
    return f;
}

// The Butterworth gain in closed form, from the cut-off in radians.
long double butterClosedForm(double omega, int n, double cut)
{
    // At the cut-off r is 1, which makes the gain 1 / (1 + 1) = 0.5 for any order.
    const long double r = std::tan((long double)omega / 2) / std::tan((long double)cut / 2);
    return 1 / (1 + std::pow(r, 2 * n));
}

// FACTOR |S(e^iw)|^2 / (|S(e^iw)|^2 + LAMBDA |R(e^iw)|^2) summed directly.
long double seasonalClosedForm(double omega, int s, double lambda, double rho, double factor)
{
    cplx S = 0, R = 0;
    const cplx z = std::polar(1.0L, (long double)omega);
    for (int j = 0; j < s; ++j) {
        S += std::pow(z, j);
        R += std::pow((long double)rho, j) * std::pow(z, j);
    }
    // std::norm is the squared modulus, so no further squaring is needed.
    return factor * std::norm(S) / (std::norm(S) + lambda * std::norm(R));
}
}  // namespace

TEST(FilterGains, LaurentCoefficientsOfAMovingAverage)
{
    VECTOR mu, gamma;
    mu[0] = 1;
    mu[1] = -0.5;
    mu[2] = 0.25;
    LAURENT(mu, gamma, 2);
    // Element k is the sum of mu[j] * mu[j + k]; at lag 1 that is 1 * -0.5 + -0.5 * 0.25 = -0.625.
    EXPECT_DOUBLE_EQ(gamma[0], 1 + 0.25 + 0.0625);
    EXPECT_DOUBLE_EQ(gamma[1], -0.5 - 0.125);
    EXPECT_DOUBLE_EQ(gamma[2], 0.25);
    // In place: the result replaces its own input.
    LAURENT(mu, mu, 2);
    // Lag 1 needs the old mu[0] and mu[2]. If mu[0] had already been replaced by 1.3125, the
    // result would be -0.78125, so the routine must not lose inputs it still needs.
    EXPECT_DOUBLE_EQ(mu[0], gamma[0]);
    EXPECT_DOUBLE_EQ(mu[1], gamma[1]);
    EXPECT_DOUBLE_EQ(mu[2], gamma[2]);
}

TEST(FilterGains, ButterworthPolesOfOrderFourAtThirtyDegrees)
{
    COMPLEXVECTOR poles;
    BUTTERWORTHDIGITALPOLES(4, 30 * PI / 180, poles);
    // Poles are numbered from 1, and conjugates sit at opposite ends of the list: 1 with 4, 2 with
    // 3.
    const struct {
        int k;
        double re, im, modulus;
    } expected[] = {
        {1, 0.726933, 0.387747, 0.823881},
        {2, 0.592381, 0.130882, 0.606667},
        {3, 0.592381, -0.130882, 0.606667},
        {4, 0.726933, -0.387747, 0.823881},
    };
    for (const auto& e : expected) {
        // The table has six decimals, so the tolerance is half a unit in the last one.
        EXPECT_NEAR(poles[e.k].RE, e.re, 5e-7) << e.k;
        EXPECT_NEAR(poles[e.k].IM, e.im, 5e-7) << e.k;
        EXPECT_NEAR(std::hypot(poles[e.k].RE, poles[e.k].IM), e.modulus, 5e-7) << e.k;
    }
    COMPLEXVECTOR zeros;
    BUTTERWORTHDIGITALZEROS(4, zeros);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(zeros[k].RE, -1);
        EXPECT_EQ(zeros[k].IM, 0);
    }
    EXPECT_EQ(zeros[5].RE, 0);  // nothing beyond the order
}

// |1 + e^iw|^2n / prod |e^iw - p_k|^2 is the Butterworth gain up to a constant:
// the poles and the zeros at -1 make the whole transfer function.
TEST(FilterGains, ButterworthPolesReproduceTheGain)
{
    // Odd and even orders are both here, as are cut-offs on either side of 90 degrees, where
    // tan(cut / 2) passes 1.
    const struct {
        int n;
        double cutDegrees;
    } cases[] = {{1, 45}, {2, 90}, {3, 30}, {4, 30}, {7, 120}, {12, 10}, {15, 60}};
    for (const auto& c : cases) {
        const double cut = c.cutDegrees * PI / 180;
        COMPLEXVECTOR poles;
        BUTTERWORTHDIGITALPOLES(c.n, cut, poles);
        // Zero means not yet set. The constant depends on order and cut-off, so it is found afresh
        // for every case.
        long double scale = 0;
        for (double omega : {0.0, 0.3, 0.9 * cut, cut, 1.1 * cut, 2.0, 2.8}) {
            const cplx z = std::polar(1.0L, (long double)omega);
            // The frequencies stay below pi, where this factor would vanish and the tangent in the
            // closed form would blow up.
            long double ratio = std::pow(std::abs(1.0L + z), 2 * c.n);
            for (int k = 1; k <= c.n; ++k) {
                // Poles inside the unit circle are what make the recursive filter stable.
                EXPECT_LT(std::hypot(poles[k].RE, poles[k].IM), 1) << c.n;
                ratio /= std::norm(z - cplx(poles[k].RE, poles[k].IM));
            }
            const long double gain = butterClosedForm(omega, c.n, cut);
            // The first frequency, 0, fixes the constant and so passes by construction; the later
            // ones do the real checking.
            if (scale == 0) scale = ratio / gain;
            EXPECT_NEAR((double)(ratio / gain / scale), 1, 1e-11) << "n " << c.n << " omega " << omega;
        }
        // Conjugate pairs k and n + 1 - k.
        for (int k = 1; k <= c.n; ++k) {
            // For an odd order the middle pole is its own partner, k = 4 when n = 7, so the second
            // check forces its imaginary part to 0.
            EXPECT_NEAR(poles[k].RE, poles[c.n + 1 - k].RE, 1e-15);
            EXPECT_NEAR(poles[k].IM, -poles[c.n + 1 - k].IM, 1e-15);
        }
    }
}

TEST(FilterGains, SeasonalZerosAreTheRootsOfUnityBesidesOne)
{
    for (int s : {4, 12}) {
        COMPLEXVECTOR zeros;
        SEASONALZEROS(s, zeros);
        // k = 0 is left out because it is the root 1, where the sum below equals s instead of 0.
        for (int k = 1; k < s; ++k) {
            const cplx z(zeros[k].RE, zeros[k].IM);
            const cplx expected = std::polar(1.0L, 2 * std::numbers::pi_v<long double> * k / s);
            EXPECT_NEAR((double)std::abs(z - expected), 0, 1e-15) << s << " " << k;
            cplx sum = 0;
            for (int j = 0; j < s; ++j) sum += std::pow(z, j);
            EXPECT_NEAR((double)std::abs(sum), 0, 1e-14) << s << " " << k;
        }
        EXPECT_EQ(zeros[s].RE, 0);  // element s is not written
    }
    // The points on the axes are exact.
    COMPLEXVECTOR q, m;
    SEASONALZEROS(4, q);
    SEASONALZEROS(12, m);
    const struct {
        const COMPLEXVECTOR& v;
        int k;
        double re, im;
    } exact[] = {{q, 1, 0, 1}, {q, 2, -1, 0}, {q, 3, 0, -1}, {m, 3, 0, 1}, {m, 6, -1, 0}, {m, 9, 0, -1}};
    // Exact comparison demands more than a plain cosine gives: cos(pi / 2) in double is about
    // 6e-17, not 0.
    for (const auto& e : exact) {
        EXPECT_EQ(e.v[e.k].RE, e.re) << e.k;
        EXPECT_EQ(e.v[e.k].IM, e.im) << e.k;
    }
}

TEST(FilterGains, CombinedCoefficientsWorkedExample)
{
    VECTOR numerator, denominator;
    double factor = 0;
    COMBINEDCOEFFICIENTS(0.125, 0.6, factor, 4, numerator, denominator);
    // Lag 0 is 4 + 0.125 * (1 + 0.36 + 0.1296 + 0.046656) = 4.192032: the coefficients of |S|^2
    // are 4, 3, 2, 1, and the weighted ones of |R|^2 are added.
    const double den[] = {4.192032, 3.11172, 2.0612, 1.027};
    const double num[] = {4.147968, 3.110976, 2.073984, 1.036992};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(denominator[j], den[j], 1e-14) << j;
        EXPECT_NEAR(numerator[j], num[j], 1e-14) << j;
    }
    // The factor is the denominator at z = 1 over 16: (4.192032 + 2 * 6.19992) / 16. The numerator
    // is 4, 3, 2, 1 times this.
    EXPECT_NEAR(factor, 1.036992, 1e-15);
    // Has to be checked before the next call, which reuses the same vectors for twelve
    // coefficients.
    EXPECT_EQ(denominator[4], 0);

    COMBINEDCOEFFICIENTS(0.125, 0.6, factor, 12, numerator, denominator);
    EXPECT_NEAR(factor, 1.0054017533, 1e-10);
    // The denominator at z = 1 is 144 + LAMBDA (sum of RHO^j)^2.
    const double sumRho = (1 - std::pow(0.6, 12)) / 0.4;
    EXPECT_NEAR(factor, (144 + 0.125 * sumRho * sumRho) / 144, 1e-15);
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(numerator[j], (12 - j) * factor, 1e-14) << j;
}

TEST(FilterGains, ButterworthGainHalfAtTheCutOff)
{
    const double cut = 30 * PI / 180;
    // The same cut-off in both units. The radians are rounded to ten decimals, hence the looser
    // tolerances wherever this record is used.
    const FILTERRECORD radians = butterworth(4, 0.5235987756);
    const FILTERRECORD degrees = butterworth(4, 30);
    EXPECT_NEAR(DIGITALBUTTERGAIN(cut, radians), 0.5, 1e-10);
    EXPECT_NEAR(BUTTERWORTHGAIN(degrees, cut), 0.5, 1e-15);
    EXPECT_NEAR(DIGITALBUTTERGAIN(cut, butterworth(4, cut)), 0.5, 1e-15);
    EXPECT_EQ(DIGITALBUTTERGAIN(0, radians), 1);
    EXPECT_EQ(BUTTERWORTHGAIN(degrees, 0), 1);
    // PI as a double falls just short of pi, so the tangent of its half is huge but finite and the
    // gain is tiny yet still positive.
    const double nearPi = BUTTERWORTHGAIN(degrees, PI);
    EXPECT_GT(nearPi, 0);
    EXPECT_LT(nearPi, 1e-30);
    for (double omega : {0.1, 0.4, 0.6, 1.0, 2.0, 3.0}) {
        const double closed = (double)butterClosedForm(omega, 4, cut);
        EXPECT_NEAR(BUTTERWORTHGAIN(degrees, omega), closed, 1e-14) << omega;
        EXPECT_NEAR(DIGITALBUTTERGAIN(omega, radians), closed, 1e-9) << omega;
        EXPECT_NEAR(DIGITALBUTTERGAIN(omega, butterworth(4, cut)), BUTTERWORTHGAIN(degrees, omega), 1e-14);
    }
}

TEST(FilterGains, HodrickPrescottGain)
{
    // At pi the sine of the half angle is 1, leaving 1 / (1 + 16 * 1600).
    EXPECT_NEAR(HPGAIN(PI, 1600), 1.0 / 25601, 1e-18);
    EXPECT_EQ(HPGAIN(0, 1600), 1);
    FILTERRECORD f;
    f.SMOOTHINGPARAMETER = 14400;
    for (double omega : {0.05, 0.2, 1.0, 2.5}) {
        const double s = std::sin(omega / 2);
        EXPECT_NEAR(HODRICKPRESCOTTGAIN(f, omega), 1 / (1 + 16 * 14400 * s * s * s * s), 1e-15) << omega;
    }
}

TEST(FilterGains, FirGainUsesHalfTheSpan)
{
    VECTOR fir;
    fir[0] = 0.5;
    fir[1] = 0.2;
    fir[2] = 0.05;
    fir[3] = 7;  // beyond every span used below
    FILTERRECORD f;
    // The highest lag used is (span - 1) / 2 in integer division: 0, 0, 1, 2 for these spans. Lags
    // above 0 count twice, once for each side of the symmetric filter.
    const struct {
        int span;
        double expected;  // at omega = 1
    } cases[] = {
        {1, 0.5},
        {2, 0.5},                            // even span 2m: lags up to m - 1 = 0
        {4, 0.5 + 2 * 0.2 * std::cos(1.0)},  // m = 2: lag 1
        {5, 0.5 + 2 * (0.2 * std::cos(1.0) + 0.05 * std::cos(2.0))},
    };
    for (const auto& c : cases) {
        f.FILTERSPAN = c.span;
        EXPECT_NEAR(FIRFILTERGAIN(1.0, f, fir), c.expected, 1e-15) << c.span;
    }
}

TEST(FilterGains, SeasonalGainPassesZeroAndStopsTheSeasons)
{
    for (int s : {4, 12}) {
        VECTOR numerator, denominator;
        double factor = 0;
        COMBINEDCOEFFICIENTS(0.125, 0.6, factor, s, numerator, denominator);
        // The factor in the numerator is what brings this to 1; without it the quarterly gain at 0
        // would be 16 / 16.591872, about 0.964.
        EXPECT_NEAR(SEASFILTERGAIN(0, s, numerator, denominator), 1, 1e-15) << s;
        // The seasonal frequencies up to pi are zeros of S, so the numerator vanishes there: pi /
        // 2 and pi for quarterly data.
        for (int k = 1; k <= s / 2; ++k) {
            const double omega = 2 * PI * k / s;
            EXPECT_NEAR(SEASFILTERGAIN(omega, s, numerator, denominator), 0, 1e-13) << s << " " << k;
        }
        for (double omega : {0.1, 0.7, 1.3, 2.9}) {
            EXPECT_NEAR(SEASFILTERGAIN(omega, s, numerator, denominator),
                        (double)seasonalClosedForm(omega, s, 0.125, 0.6, factor), 1e-13)
                << s << " " << omega;
        }
    }
}

TEST(FilterGains, GainVectorOnASixHundredPixelFrame)
{
    IBOX screen;
    // The frame is 700 - 100 = 600 pixels wide, so the offset of 100 must not enter the count.
    screen.X1 = 100;
    screen.X2 = 700;
    FILTERRECORD f;
    f.FILTERFAMILY = HODRICKPRESCOTT;
    f.SMOOTHINGPARAMETER = 1600;
    VECTOR fir, numerator, denominator;
    LONGVECTOR gains;
    // The ordinates run from 0 to 600, which is 601 values, while NOPUNCT is the last index, 600.
    gains[601] = -5;  // a sentinel just beyond the last ordinate
    RBOX box;
    // These two fields are filled in beforehand to show that the routine updates the record and
    // does not reset it.
    box.DATAFREQUENCY = QUARTERLY;
    box.EXTRA = 3;
    GETFILTERGAINVECTOR(f, box, screen, fir, numerator, denominator, gains);
    EXPECT_EQ(box.NOPUNCT, 600);
    EXPECT_EQ(gains[601], -5);
    EXPECT_EQ(gains[0], 1);
    EXPECT_NEAR(gains[600], 1.0 / 25601, 1e-15);
    for (int i = 0; i <= 600; i += 37) EXPECT_NEAR(gains[i], HPGAIN(i * PI / 600, 1600), 1e-12) << i;
    EXPECT_EQ(box.XMIN, 0);
    EXPECT_EQ(box.XLB, 0);
    EXPECT_EQ(box.XMAX, PI);
    EXPECT_EQ(box.XRB, PI);
    EXPECT_EQ(box.YMAX, 1);
    EXPECT_EQ(box.YUB, 1);
    EXPECT_EQ(box.YMIN, 0);  // a gain positive everywhere still gives 0
    EXPECT_EQ(box.YLB, 0);
    EXPECT_EQ(box.DATAFREQUENCY, QUARTERLY);  // the other fields are kept
    EXPECT_EQ(box.EXTRA, 3);
}

TEST(FilterGains, GainVectorByFamily)
{
    IBOX screen;
    // With 180 pixels, one pixel is one degree and ordinate i belongs to i * PI / 180.
    screen.X1 = 0;
    screen.X2 = 180;
    VECTOR fir, numerator, denominator;
    fir[0] = 0.4;
    fir[1] = 0.3;
    double factor = 0;
    COMBINEDCOEFFICIENTS(0.125, 0.6, factor, 12, numerator, denominator);

    FILTERRECORD butter = butterworth(6, 40 * PI / 180);
    FILTERRECORD seasonal;
    seasonal.FILTERFAMILY = DESEASONING;
    seasonal.SEASONALITY = 12;
    FILTERRECORD henderson;
    henderson.FILTERFAMILY = HENDERSON;
    henderson.FILTERSPAN = 3;
    FILTERRECORD other;
    other.FILTERFAMILY = IDEALLOWPASS;

    // The gain functions take different arguments, so lambdas without captures bring them to one
    // signature. The records are held by reference and must outlive the table.
    const struct {
        const FILTERRECORD& f;
        double (*gain)(double omega, const FILTERRECORD& f, const VECTOR& fir, const VECTOR& num, const VECTOR& den);
        double ymin;
    } cases[] = {
        {butter,
         [](double w, const FILTERRECORD& f, const VECTOR&, const VECTOR&, const VECTOR&) {
             return DIGITALBUTTERGAIN(w, f);
         },
         0},
        {seasonal,
         [](double w, const FILTERRECORD& f, const VECTOR&, const VECTOR& n, const VECTOR& d) {
             return SEASFILTERGAIN(w, f.SEASONALITY, n, d);
         },
         0},
        {henderson,
         [](double w, const FILTERRECORD& f, const VECTOR& h, const VECTOR&, const VECTOR&) {
             return FIRFILTERGAIN(w, f, h);
         },
         0.4 - 0.6},
        {other, [](double, const FILTERRECORD&, const VECTOR&, const VECTOR&, const VECTOR&) { return 0.0; }, 0},
    };
    for (const auto& c : cases) {
        LONGVECTOR gains;
        RBOX box;
        GETFILTERGAINVECTOR(c.f, box, screen, fir, numerator, denominator, gains);
        EXPECT_EQ(box.NOPUNCT, 180);
        for (int i = 0; i <= 180; i += 9)
            EXPECT_NEAR(gains[i], c.gain(i * PI / 180, c.f, fir, numerator, denominator), 1e-12)
                << c.f.FILTERFAMILY << " " << i;
        EXPECT_NEAR(box.YMIN, c.ymin, 1e-12) << c.f.FILTERFAMILY;
    }
}
