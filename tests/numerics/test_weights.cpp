// The regression weight profiles on their worked examples, and the short
// samples that must not produce undefined weights.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/polynome.h"
#include "numerics/weights.h"

namespace {

using Profile = void (*)(LONGVECTOR&, double, double, double, RBOX&, const RBOX&);

std::vector<double> profile(Profile routine, int T, double minw, double maxw, double mid, RBOX* plot = nullptr)
{
    RBOX data;
    data.NOPUNCT = T;
    RBOX localPlot;
    LONGVECTOR w;
    w.fill(-1);
    routine(w, minw, maxw, mid, plot ? *plot : localPlot, data);
    std::vector<double> v;
    for (int t = 0; t < T; ++t) v.push_back(w[t]);
    EXPECT_EQ(w[T], -1) << "written beyond the sample";
    return v;
}

}  // namespace

TEST(WeightProfiles, Crenellated)
{
    struct Case {
        int T;
        double mid;
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        {10, 0, {5, 5, 5, 1, 1, 1, 1, 5, 5, 5}},
        {10, 20, {5, 5, 5, 5, 1, 1, 5, 5, 5, 5}},
        {11, 20, {5, 5, 5, 5, 5, 1, 5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(profile(CRENELLATEDWGTS, c.T, 1, 5, c.mid), c.expected) << c.T;

    // The end length rounds halves to even: 25.5 gives 26, 24.5 gives 24.
    const std::vector<double> w102 = profile(CRENELLATEDWGTS, 102, 1, 5, 50);
    EXPECT_EQ(w102[26], 5);
    EXPECT_EQ(w102[27], 1);
    const std::vector<double> w98 = profile(CRENELLATEDWGTS, 98, 1, 5, 50);
    EXPECT_EQ(w98[24], 5);
    EXPECT_EQ(w98[25], 1);
}

TEST(WeightProfiles, QuadraticWithoutMiddleSegment)
{
    RBOX plot;
    plot.NOPUNCT = 555;
    plot.YMEAN = 9;
    const std::vector<double> w = profile(QUADRATICWGTS, 101, 1, 3, 0, &plot);
    EXPECT_NEAR(w[0], 3, 1e-12);
    EXPECT_NEAR(w[100], 3, 1e-12);
    EXPECT_NEAR(w[50], 1, 1e-12);
    EXPECT_NEAR(w[25], 1.5, 1e-12);
    EXPECT_NEAR(w[75], 1.5, 1e-12);
    EXPECT_EQ(plot.YMAX, 3);
    EXPECT_EQ(plot.YMIN, 1);
    EXPECT_EQ(plot.NOPUNCT, 555);
    EXPECT_EQ(plot.YMEAN, 9);
}

TEST(WeightProfiles, QuadraticWithMiddleSegment)
{
    // T = 100, 50 per cent in the middle: CUTOFF 25, the parabola reaches
    // MINWGT at 25 and stays there.
    const std::vector<double> w = profile(QUADRATICWGTS, 100, 2, 6, 50);
    EXPECT_NEAR(w[0], 6, 1e-12);
    EXPECT_NEAR(w[25], 2, 1e-12);
    EXPECT_NEAR(w[10], 2 + 4 * (15.0 * 15) / (25 * 25), 1e-12);
    for (int t = 26; t <= 73; ++t) EXPECT_EQ(w[t], 2) << t;
    EXPECT_NEAR(w[89], w[10], 1e-12);
}

TEST(WeightProfiles, CosineBell)
{
    // Even middle: w[49] and w[50] both get the weight of T0 = 50.
    const std::vector<double> even = profile(COSBELLWGTS, 100, 1, 3, 0);
    EXPECT_NEAR(even[0], 3, 1e-12);
    EXPECT_NEAR(even[99], 3, 1e-12);
    EXPECT_NEAR(even[49], 1, 1e-12);
    EXPECT_NEAR(even[50], 1, 1e-12);
    EXPECT_NEAR(even[25], 2, 1e-12);  // half way down the bell
    // Odd middle: the centre alone.
    const std::vector<double> odd = profile(COSBELLWGTS, 101, 1, 3, 0);
    EXPECT_NEAR(odd[50], 1, 1e-12);
    EXPECT_GT(odd[49], 1);
    EXPECT_NEAR(odd[49], odd[51], 1e-15);
}

TEST(WeightProfiles, ShortSamplesGiveDefinedWeights)
{
    // With 5 points and 80 per cent in the middle the end length rounds to 0;
    // with 1 point there is no middle at all.
    for (Profile routine : {COSBELLWGTS, QUADRATICWGTS, CRENELLATEDWGTS}) {
        for (const auto& [T, mid] : {std::pair{5, 80.0}, {1, 0.0}, {2, 0.0}, {3, 0.0}, {4, 80.0}}) {
            const std::vector<double> w = profile(routine, T, 1, 4, mid);
            for (double v : w) EXPECT_TRUE(std::isfinite(v) && v >= 1 && v <= 4) << T << " " << mid << " " << v;
            // (With an even T the last pass rewrites the two middle points,
            // which for T = 2 are the ends.)
            if (T % 2 == 1) {
                EXPECT_EQ(w.front(), 4) << T << " " << mid;
            }
            EXPECT_EQ(w.front(), w.back());
        }
    }
}

TEST(WeightProfiles, UniformAndTheZeroSumCheck)
{
    RBOX data;
    data.NOPUNCT = 7;
    LONGVECTOR w;
    // Weights that cannot serve any fit, not even of a constant, sum to zero.
    auto sumToZero = [&] { return !CANFITPOLYNOMIAL(w, 0, 6); };
    EXPECT_TRUE(sumToZero());  // never made: all zero
    UNIFORMWGTS(w, data);
    for (int t = 0; t < 7; ++t) EXPECT_EQ(w[t], 1);
    EXPECT_EQ(w[7], 0);
    EXPECT_FALSE(sumToZero());
    w[3] = -1;
    EXPECT_TRUE(sumToZero());
    w[3] = NAN;
    EXPECT_TRUE(sumToZero());
}
