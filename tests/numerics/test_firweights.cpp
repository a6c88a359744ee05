// FIR filter weights: the worked values, the sums that make the filters pass a
// level (or remove it), and the Henderson and Musgrave weights against their
// textbook definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "numerics/firfilt.h"
#include "tests/support/reference/fir.h"

namespace {

FILTERRECORD record(int span, int type = 0, double lower = 0, double upper = 0, bool adjust = false)
{
    FILTERRECORD f;
    f.FILTERSPAN = span;
    f.FILTERTYPE = type;
    f.LOWERCUT = lower;
    f.UPPERCUT = upper;
    f.TRUNCADJUSTMENT = adjust;
    return f;
}

// FIRVEC[0] + 2 (FIRVEC[1] + ... + FIRVEC[M]): the sum over all 2M + 1 lags.
double symmetricSum(const VECTOR& v, int M)
{
    double s = v[0];
    for (int j = 1; j <= M; ++j) s += 2 * v[j];
    return s;
}

double binomialCoefficient(int n, int k)
{
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

}  // namespace

TEST(BinomialWeights, WorkedValuesAndCoefficients)
{
    struct Case {
        int span;
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        {3, {0.5, 0.25}},
        {5, {6.0 / 16, 4.0 / 16, 1.0 / 16}},
    };
    for (const Case& c : cases) {
        VECTOR w;
        w.fill(-7);
        GETBINOMIALWEIGHTS(record(c.span), w);
        for (std::size_t j = 0; j < c.expected.size(); ++j) EXPECT_NEAR(w[j], c.expected[j], 1e-15) << c.span;
        EXPECT_EQ(w[static_cast<long>(c.expected.size())], -7) << "written beyond M";
    }

    // Span 23: the central weight is C(22, 11) / 2^22 = 705432 / 4194304, and
    // every weight is C(22, 11 + j) / 2^22.
    VECTOR w;
    GETBINOMIALWEIGHTS(record(23), w);
    EXPECT_NEAR(w[0], 705432.0 / 4194304.0, 1e-15);
    for (int j = 0; j <= 11; ++j) EXPECT_NEAR(w[j], binomialCoefficient(22, 11 + j) / 4194304.0, 1e-16) << j;

    // Every accepted span sums to one.
    for (int span = 3; span <= 23; span += 2) {
        VECTOR v;
        GETBINOMIALWEIGHTS(record(span), v);
        EXPECT_NEAR(symmetricSum(v, (span - 1) / 2), 1, 1e-14) << span;
    }
}

TEST(HendersonWeights, WorkedValues)
{
    struct Case {
        int span;
        std::vector<double> expected;  // rounded to five places
    };
    const std::vector<Case> cases = {
        {5, {0.55944, 0.29371, -0.07343}},
        {7, {0.41259, 0.29371, 0.05874, -0.05874}},
        {13, {0.24006, 0.21434, 0.14736, 0.06549, 0.0, -0.02786, -0.01935}},
    };
    for (const Case& c : cases) {
        VECTOR w;
        GETHENDERSONWEIGHTS(record(c.span), w);
        for (std::size_t j = 0; j < c.expected.size(); ++j)
            EXPECT_NEAR(w[j], c.expected[j], 5e-6) << "span " << c.span << " lag " << j;
    }
}

TEST(HendersonWeights, SumToOneAndPassCubics)
{
    // Against the weights fixed by the cubic-passing conditions, for every
    // span the page accepts and a few it does not.
    for (int span : {5, 7, 9, 13, 23, 3, 33}) {
        const int M = (span - 1) / 2;
        VECTOR w;
        GETHENDERSONWEIGHTS(record(span), w);
        const std::vector<double> ref = reference::fir::henderson(span);
        for (int j = 0; j <= M; ++j) EXPECT_NEAR(w[j], ref[j], 1e-14) << "span " << span << " lag " << j;
        EXPECT_NEAR(symmetricSum(w, M), 1, 1e-14) << span;
    }
}

TEST(MusgraveWeights, WorkedValues)
{
    const FILTERRECORD h13 = record(13);
    VECTOR u;
    u.fill(-7);
    GETMUSGRAVEWEIGHTS(h13, 7, u);
    const std::vector<double> r7 = {-0.09186, -0.05811, 0.01202, 0.11977, 0.24390, 0.35315, 0.42113};
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(u[k], r7[k - 1], 5e-6) << k;
    EXPECT_EQ(u[8], -7) << "written beyond R";
    EXPECT_EQ(u[0], -7);

    GETMUSGRAVEWEIGHTS(h13, 12, u);
    EXPECT_NEAR(u[12], -0.03401, 5e-6);
    double sum = 0;
    for (int k = 1; k <= 12; ++k) sum += u[k];
    EXPECT_NEAR(sum, 1, 1e-14);
}

TEST(MusgraveWeights, SpanFiveTables)
{
    struct Case {
        int R;
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        {3, {-0.18357, 0.36713, 0.81643}},
        {4, {-0.03671, 0.29371, 0.52273, 0.22023}},
        {5, {-0.07343, 0.29371, 0.55944, 0.29371, -0.07343}},
    };
    for (const Case& c : cases) {
        VECTOR u;
        GETMUSGRAVEWEIGHTS(record(5), c.R, u);
        for (int k = 1; k <= c.R; ++k) EXPECT_EQ(u[k], c.expected[k - 1]) << "R " << c.R << " k " << k;
    }
}

TEST(MusgraveWeights, AgainstTheDefinitionForEveryEndPoint)
{
    for (int span : {7, 9, 13, 23}) {
        const int M = (span - 1) / 2;
        for (int R = M + 1; R <= span; ++R) {
            VECTOR u;
            GETMUSGRAVEWEIGHTS(record(span), R, u);
            const std::vector<double> ref = reference::fir::musgrave(span, R, reference::fir::musgraveRatio(span));
            double sum = 0;
            for (int k = 1; k <= R; ++k) {
                EXPECT_NEAR(u[k], ref[k - 1], 1e-14) << "span " << span << " R " << R << " k " << k;
                sum += u[k];
            }
            EXPECT_NEAR(sum, 1, 1e-14) << "span " << span << " R " << R;
        }
    }
}

TEST(MusgraveWeights, SpansAndCountsWithoutARatio)
{
    // Span 5 outside its tables uses the ratio its tables were made with; other
    // spans borrow the ratio of the nearest span that has one (the shorter on a
    // tie). The weights still sum to one.
    struct Case {
        int span, R;
        double ratio;
    };
    const std::vector<Case> cases = {
        {5, 1, 0.001}, {5, 2, 0.001}, {3, 2, 0.001}, {11, 8, 1.0}, {15, 10, 3.5}, {19, 12, 4.5}, {33, 20, 4.5},
    };
    for (const Case& c : cases) {
        VECTOR u;
        GETMUSGRAVEWEIGHTS(record(c.span), c.R, u);
        const std::vector<double> ref = reference::fir::musgrave(c.span, c.R, c.ratio);
        double sum = 0;
        for (int k = 1; k <= c.R; ++k) {
            EXPECT_NEAR(u[k], ref[k - 1], 1e-12) << "span " << c.span << " R " << c.R << " k " << k;
            sum += u[k];
        }
        EXPECT_NEAR(sum, 1, 1e-12) << "span " << c.span << " R " << c.R;
    }

    // The span-5 tables are that ratio's weights rounded to five places, save
    // the last weight of R = 4, which the table gives as 0.22023 (the four
    // then sum to 0.99996).
    for (int R : {3, 4, 5}) {
        VECTOR u;
        GETMUSGRAVEWEIGHTS(record(5), R, u);
        const std::vector<double> ref = reference::fir::musgrave(5, R, 0.001);
        for (int k = 1; k <= R; ++k) EXPECT_NEAR(u[k], ref[k - 1], R == 4 && k == 4 ? 6e-5 : 6e-6) << R << " " << k;
    }

    // A count outside 1 .. N leaves the vector alone.
    for (int R : {0, -1, 14}) {
        VECTOR u;
        u.fill(-7);
        GETMUSGRAVEWEIGHTS(record(13), R, u);
        for (int k = VECTOR::LOW; k <= VECTOR::HIGH; ++k) ASSERT_EQ(u[k], -7) << R;
    }
}

TEST(TruncatedIdealWeights, LowpassNinetyDegrees)
{
    const double adjust = (1 - (0.5 + 2 / reference::fir::PI)) / 5;
    for (bool adjusted : {false, true}) {
        VECTOR w;
        w.fill(-7);
        double cutoff = 90;
        LOWPASSTRUNCWEIGHTS(w, cutoff, 5, adjusted);
        const double raise = adjusted ? adjust : 0;
        EXPECT_NEAR(w[0], 0.5 + raise, 1e-15);
        EXPECT_NEAR(w[1], 1 / reference::fir::PI + raise, 1e-15);
        EXPECT_NEAR(w[2], 0 + raise, 1e-15);
        EXPECT_EQ(w[3], -7);
        EXPECT_DOUBLE_EQ(cutoff, reference::fir::PI / 2);
        if (adjusted) {
            EXPECT_NEAR(symmetricSum(w, 2), 1, 1e-15);
        }
    }

    // An even span gives SPAN - 1 weights raised by (1 - SUM) / SPAN.
    VECTOR w;
    double cutoff = 90;
    LOWPASSTRUNCWEIGHTS(w, cutoff, 6, true);
    const double sum = 0.5 + 2 / reference::fir::PI;
    EXPECT_NEAR(symmetricSum(w, 2), sum + 5 * (1 - sum) / 6, 1e-15);
}

TEST(TruncatedIdealWeights, Bandpass)
{
    // Equal cut-offs give nothing, adjusted or not.
    for (bool adjusted : {false, true}) {
        VECTOR w;
        w.fill(-7);
        GETTRUNCIDEALWEIGHTS(record(25, BANDPASS, 40, 40, adjusted), w);
        for (int j = 0; j <= 12; ++j) EXPECT_EQ(w[j], 0) << j;
        EXPECT_EQ(w[13], -7);
    }

    // The ideal weights truncated at M, and with the adjustment each shifted
    // by the same amount so that the 2M + 1 of them sum to zero.
    const double w1 = 11.25 * reference::fir::PI / 180, w2 = 60 * reference::fir::PI / 180;
    VECTOR plain, adjusted;
    GETTRUNCIDEALWEIGHTS(record(25, BANDPASS, 11.25, 60, false), plain);
    GETTRUNCIDEALWEIGHTS(record(25, BANDPASS, 11.25, 60, true), adjusted);
    double idealSum = 0;
    for (int j = 0; j <= 12; ++j) {
        EXPECT_NEAR(plain[j], reference::fir::idealBandpass(j, w1, w2), 1e-15) << j;
        idealSum += (j == 0 ? 1 : 2) * reference::fir::idealBandpass(j, w1, w2);
    }
    for (int j = 0; j <= 12; ++j) EXPECT_NEAR(adjusted[j], plain[j] - idealSum / 25, 1e-15) << j;
    EXPECT_NEAR(symmetricSum(adjusted, 12), 0, 1e-15);

    // Only the bandpass type is computed here.
    VECTOR other;
    other.fill(-7);
    GETTRUNCIDEALWEIGHTS(record(25, LOWPASS, 11.25, 60, true), other);
    EXPECT_EQ(other[0], -7);
}

TEST(FurlongWeights, WholeSample)
{
    RBOX box;
    box.NOPUNCT = 40;
    LONGVECTOR b;
    b.fill(-7);
    GETFURLONGWEIGHTS(record(0, BANDPASS, 0, 180), box, b);
    EXPECT_NEAR(b[0], 1, 1e-15);
    for (int j = 1; j < 40; ++j) EXPECT_NEAR(b[j], 0, 1e-15) << j;
    EXPECT_EQ(b[40], -7) << "written beyond T - 1";

    // Untruncated and unadjusted: the ideal weights at every lag of the sample.
    box.NOPUNCT = MAXARRAY + 1;
    GETFURLONGWEIGHTS(record(0, BANDPASS, 11.25, 60), box, b);
    const double w1 = 11.25 * reference::fir::PI / 180, w2 = 60 * reference::fir::PI / 180;
    for (int j : {0, 1, 7, 100, 2500}) EXPECT_NEAR(b[j], reference::fir::idealBandpass(j, w1, w2), 1e-15) << j;
}

TEST(FurlongWeights, CloseCutOffsKeepTheirDigitsAtEveryLag)
{
    // Cut-offs a ten-thousandth of a degree apart: the sines of j w1 and j w2
    // agree in their leading digits, and a difference of the two would keep
    // little more than the rounding of the angles (about 1E-10 of the weight
    // at the longest lags). The reference is the difference in extended
    // precision at the same double angles; the allowance is relative to the
    // envelope 2 sin(j (w2 - w1)/2) / (j pi) of the weights.
    const double lower = 59.9999, upper = 60;
    const double w1 = reference::fir::PI * lower / 180, w2 = reference::fir::PI * upper / 180;
    RBOX box;
    box.NOPUNCT = MAXARRAY + 1;
    LONGVECTOR b;
    GETFURLONGWEIGHTS(record(0, BANDPASS, lower, upper), box, b);
    VECTOR truncated;
    GETTRUNCIDEALWEIGHTS(record(199, BANDPASS, lower, upper, false), truncated);
    const long double PIL = std::numbers::pi_v<long double>;
    for (int j = 1; j <= MAXARRAY; ++j) {
        const long double ref =
            (std::sin(j * static_cast<long double>(w2)) - std::sin(j * static_cast<long double>(w1))) / (j * PIL);
        const double envelope = 2 * std::sin(j * (w2 - w1) / 2) / (j * reference::fir::PI);
        ASSERT_NEAR(b[j], static_cast<double>(ref), 2e-12 * envelope) << j;
        if (j <= 99) {
            ASSERT_NEAR(truncated[j], static_cast<double>(ref), 2e-12 * envelope) << j;
        }
    }
    EXPECT_NEAR(b[0], (w2 - w1) / reference::fir::PI, 1e-22);
}
