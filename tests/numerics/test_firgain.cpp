// Gains of the Henderson, Baxter-King and binomial filters over the pixel
// columns of the plot frame, against closed forms and the weight sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "numerics/firapply.h"
#include "tests/support/reference/fir.h"

namespace {

constexpr int BOXWDT = 500;

struct Plot {
    IBOX screen, post;
    RBOX box;
    LONGVECTOR gain;
    Plot()
    {
        screen.X1 = 100;
        screen.X2 = 100 + BOXWDT;
        gain.fill(-7);
    }
    double omega(int i) const { return i * reference::fir::PI / BOXWDT; }
};

// The gain of symmetric weights w[0 .. M] at omega.
double weightSum(const std::vector<double>& w, double omega)
{
    double g = w[0];
    for (std::size_t j = 1; j < w.size(); ++j) g += 2 * w[j] * std::cos(j * omega);
    return g;
}

}  // namespace

TEST(FirGain, BinomialIsOneAtZeroAndZeroAtPi)
{
    // The binomial filter of order N has the gain cos(omega / 2)^N.
    for (int span = 3; span <= 23; span += 2) {
        Plot p;
        FILTERRECORD f;
        f.FILTERFAMILY = BUTTERWORTH;  // the routine's own filter is used whatever the family
        f.FILTERSPAN = span;
        f.FILTERORDER = span - 1;
        PLOTBINOMIALGAIN(p.screen, f, p.box, p.gain, p.post);
        EXPECT_NEAR(p.gain[0], 1, 1e-14) << span;
        EXPECT_NEAR(p.gain[BOXWDT], 0, 1e-14) << span;
        for (int i = 0; i <= BOXWDT; ++i)
            ASSERT_NEAR(p.gain[i], std::pow(std::cos(p.omega(i) / 2), span - 1), 1e-13) << span << " " << i;
        EXPECT_EQ(p.gain[BOXWDT + 1], -7);
        EXPECT_EQ(p.box.NOPUNCT, BOXWDT);
        EXPECT_EQ(p.box.YMIN, 0);
        EXPECT_NEAR(p.box.YMAX, 1, 1e-14);
        EXPECT_TRUE(p.screen.XSCALE);
        EXPECT_TRUE(p.post.XSCALE);
        EXPECT_FALSE(p.screen.XAXIS);
    }
}

TEST(FirGain, HendersonIsOneAtZero)
{
    for (int span : {5, 7, 13, 23}) {
        Plot p;
        FILTERRECORD f;
        f.FILTERFAMILY = HENDERSON;
        f.FILTERSPAN = span;
        PLOTHENDERSONGAIN(p.screen, f, p.box, p.gain, p.post);
        const std::vector<double> w = reference::fir::henderson(span);
        EXPECT_NEAR(p.gain[0], 1, 1e-14) << span;
        for (int i = 0; i <= BOXWDT; ++i) ASSERT_NEAR(p.gain[i], weightSum(w, p.omega(i)), 1e-13) << span << " " << i;
        EXPECT_EQ(p.box.NOPUNCT, BOXWDT);
        EXPECT_DOUBLE_EQ(p.box.XMAX, reference::fir::PI);
        EXPECT_LE(p.box.YMIN, 0);
        EXPECT_TRUE(p.screen.XAXIS);
        EXPECT_TRUE(p.post.XAXIS);
    }
}

TEST(FirGain, AdjustedBaxterKingIsZeroAtZero)
{
    Plot p;
    FILTERRECORD f;
    f.FILTERFAMILY = BAXTERKING;
    f.FILTERTYPE = BANDPASS;
    f.FILTERSPAN = 25;
    f.LOWERCUT = 11.25;
    f.UPPERCUT = 60;
    PLOTFIRBPASSGAIN(p.screen, f, p.box, p.gain, p.post);
    EXPECT_TRUE(f.TRUNCADJUSTMENT);

    const double w1 = 11.25 * reference::fir::PI / 180, w2 = 60 * reference::fir::PI / 180;
    std::vector<double> w(13);
    double sum = 0;
    for (int j = 0; j <= 12; ++j) {
        w[j] = reference::fir::idealBandpass(j, w1, w2);
        sum += (j == 0 ? 1 : 2) * w[j];
    }
    for (double& x : w) x -= sum / 25;
    EXPECT_NEAR(p.gain[0], 0, 1e-14);
    for (int i = 0; i <= BOXWDT; ++i) ASSERT_NEAR(p.gain[i], weightSum(w, p.omega(i)), 1e-13) << i;

    // The record is remade over the first BOXWDT gains, with the pixel
    // columns as its horizontal extent.
    EXPECT_EQ(p.box.NOPUNCT, BOXWDT);
    EXPECT_EQ(p.box.XMIN, 0);
    EXPECT_EQ(p.box.XMAX, BOXWDT - 1);
    double hi = p.gain[0], lo = p.gain[0];
    for (int i = 0; i < BOXWDT; ++i) {
        hi = std::max(hi, p.gain[i]);
        lo = std::min(lo, p.gain[i]);
    }
    EXPECT_EQ(p.box.YMAX, hi);
    EXPECT_EQ(p.box.YMIN, lo);
    EXPECT_TRUE(p.screen.XAXIS);
    EXPECT_TRUE(p.post.XAXIS);
}
