// Re-inflation of a twofold difference by double summation and the
// least-squares line.
#include <gtest/gtest.h>

#include <vector>

#include "numerics/cumulation.h"
#include "tests/support/reference/wk_dense.h"

using namespace reference;

namespace {
// Both counts come from the vectors passed in. Before run, d holds the differences; afterwards it
// holds the rebuilt levels and diff.NOPUNCT has grown from T - 2 to T, so each case builds a fresh
// object.
struct Cumulation {
    RBOX data, diff;
    LONGVECTOR y, d;
    Cumulation(const Vec& levels, const Vec& differences)
    {
        data.NOPUNCT = (int)levels.size();
        diff.NOPUNCT = (int)differences.size();
        load(levels, y);
        load(differences, d);
    }
    void run(int order = 2) { DATACUMULATION(data, diff, order, y, d); }
};

// T levels give T - 2 differences. For t^2 + 2t + 5 each of them is 2.
Vec twofoldDifferences(const Vec& y) { return secondDifferences((int)y.size()).times(y); }
}  // namespace

TEST(Cumulation, WorkedValues)
{
    Vec quadratic;
    for (int t = 0; t < 8; ++t) quadratic.push_back(t * t + 2 * t + 5);
    Cumulation a(quadratic, twofoldDifferences(quadratic));
    a.run();
    EXPECT_EQ(a.diff.NOPUNCT, 8);
    const double expected[] = {5, 8, 13, 20, 29, 40, 53, 68};
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(a.d[t], expected[t], 1e-12) << t;

    // With zero differences the double sum adds nothing and only the fitted line remains. The data
    // have mean 4.875 and slope 25.5 / 42 = 0.607143, so the line starts at 4.875 - 3.5 * 0.607143
    // = 2.75.
    Cumulation b({1, 4, 2, 8, 5, 7, 9, 3}, Vec(6, 0));
    b.run();
    const double line[] = {2.75, 3.357143, 3.964286, 4.571429, 5.178571, 5.785714, 6.392857, 7};
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(b.d[t], line[t], 5e-7) << t;
}

// For any filtered difference the result has exactly those twofold
// differences, and what it leaves of the data is orthogonal to 1 and t (the
// normal equations of the line); the exact differences of a series give the
// series back.
TEST(Cumulation, DoubleSumPlusLeastSquaresLine)
{
    // T = 2 is the smallest case: there are no differences, and the line passes through both
    // points.
    for (int T : {2, 3, 5, 64, 1000, MAXARRAY + 1}) {
        const Vec y = randomWalk(T, T);
        std::vector<Vec> differences{twofoldDifferences(y)};
        Vec filtered = twofoldDifferences(y);
        // The factor varies with k between 0.25 and 0.75, so the filtered differences are no
        // longer those of y.
        for (std::size_t k = 0; k < filtered.size(); ++k) filtered[k] *= 0.5 + 0.25 * std::sin((double)k);
        differences.push_back(filtered);
        for (const Vec& d : differences) {
            Cumulation c(y, d);
            c.run();
            EXPECT_EQ(c.diff.NOPUNCT, T);
            Vec z(T);
            for (int t = 0; t < T; ++t) z[t] = c.d[t];
            const Vec again = twofoldDifferences(z);
            long double gap = 0, sum = 0, moment = 0, scale = 0;
            for (int k = 0; k < T - 2; ++k) gap = std::max(gap, std::fabs(again[k] - d[k]));
            for (int t = 0; t < T; ++t) {
                sum += y[t] - z[t];
                moment += t * (y[t] - z[t]);
                scale = std::max(scale, std::fabs(y[t]));
            }
            EXPECT_LT((double)(gap / scale), 1e-13) << "T " << T;
            EXPECT_LT((double)std::fabs(sum / (T * scale)), 1e-13) << "T " << T;
            // The moment is divided by T twice, because the weight t itself grows with T.
            EXPECT_LT((double)std::fabs(moment / ((long double)T * T * scale)), 1e-13) << "T " << T;
        }
        Cumulation exact(y, differences[0]);
        exact.run();
        EXPECT_LT(relativeGap(exact.d, y), 1e-12) << "T " << T;
    }
}

TEST(Cumulation, OtherOrdersAndMismatchedLengthsChangeNothing)
{
    Cumulation a({1, 2, 4, 8}, {1, 2});
    // Order 1 leaves both the count and the values as they were.
    a.run(1);
    EXPECT_EQ(a.diff.NOPUNCT, 2);
    EXPECT_EQ(a.d[0], 1);
    EXPECT_EQ(a.d[2], 0);
    // Four levels need two differences. With only one given, run returns without touching d or its
    // count.
    Cumulation b({1, 2, 4, 8}, {1});
    b.run();
    EXPECT_EQ(b.diff.NOPUNCT, 1);
    EXPECT_EQ(b.d[0], 1);
}
