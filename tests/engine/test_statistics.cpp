// The figures of a series and the slope test, against worked values, a long
// double sum and the least-squares line of the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "engine/statistics.h"
#include "tests/support/reference/least_squares.h"

using trendex::ErrorCode;

namespace {
using Vector = std::vector<double>;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();
}  // namespace

TEST(SeriesStatistics, MeanAndExtremes)
{
    const auto small = trendex::seriesStatistics(Vector{3, -1, 4, 1, 5});
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(small->mean, 2.4);
    EXPECT_EQ(small->minimum, -1);
    EXPECT_EQ(small->maximum, 5);

    std::mt19937_64 generator(4);
    std::normal_distribution<double> step;
    Vector walk(1000000);
    double level = 0;
    for (double& v : walk) v = level += step(generator);
    const auto large = trendex::seriesStatistics(walk);
    ASSERT_TRUE(large.ok());
    long double sum = 0;
    for (double v : walk) sum += v;
    const auto [lo, hi] = std::minmax_element(walk.begin(), walk.end());
    EXPECT_NEAR(large->mean, static_cast<double>(sum / walk.size()), 1e-12 * std::max(-*lo, *hi));
    EXPECT_EQ(large->minimum, *lo);
    EXPECT_EQ(large->maximum, *hi);

    EXPECT_EQ(trendex::seriesStatistics(Vector{}).status().message(),
              "The statistics of a series need at least 1 point; this one has 0");
}

TEST(SeriesStatistics, DescribesValuesThatAreNotFinite)
{
    // A series that overflowed is described, not refused: the plots build
    // their scale on the finite values when the extremes are not finite.
    const auto infinite = trendex::seriesStatistics(Vector{1, INF, 2});
    EXPECT_EQ(infinite->maximum, INF);
    EXPECT_EQ(infinite->minimum, 1);
    EXPECT_EQ(infinite->mean, INF);
    const auto gap = trendex::seriesStatistics(Vector{1, NaN, 3});
    EXPECT_TRUE(std::isnan(gap->mean));
    EXPECT_EQ(gap->minimum, 1);
    EXPECT_EQ(gap->maximum, 3);
    const auto first = trendex::seriesStatistics(Vector{NaN, 1, 3});
    EXPECT_TRUE(std::isnan(first->minimum) && std::isnan(first->maximum));
}

TEST(SlopeTest, AngleOfTheLeastSquaresLine)
{
    // A series rising by 0.05 a point: about 2.86 degrees, trended; the same
    // in units a hundred times smaller is not, nor is a falling series.
    Vector rising(200), smaller(200), falling(200);
    for (std::size_t t = 0; t < 200; ++t) {
        rising[t] = 10 + 0.05 * static_cast<double>(t) + (t % 2 == 0 ? 0.3 : -0.3);
        smaller[t] = rising[t] / 100;
        falling[t] = -rising[t];
    }
    const auto up = trendex::slopeTest(rising);
    ASSERT_TRUE(up.ok());
    EXPECT_NEAR(up->degrees, std::atan(0.05) * 180 / std::numbers::pi, 0.01);
    EXPECT_NEAR(up->degrees, 2.86, 0.01);
    EXPECT_TRUE(up->trended);
    EXPECT_FALSE(trendex::slopeTest(smaller)->trended);
    EXPECT_FALSE(trendex::slopeTest(falling)->trended);
    EXPECT_LT(trendex::slopeTest(falling)->degrees, -2.8);

    // The slope is the reference's least-squares slope, two points to a million.
    for (std::size_t n : {2u, 3u, 1000u, 1000000u}) {
        std::mt19937 generator(static_cast<unsigned>(n));
        std::uniform_real_distribution<double> noise(-5, 5);
        Vector y(n);
        for (std::size_t t = 0; t < n; ++t) y[t] = 0.001 * static_cast<double>(t) + noise(generator);
        const reference::LeastSquaresFit qr = reference::leastSquaresPolynomial(y, Vector(n, 1.0), 1);
        EXPECT_NEAR(trendex::slopeTest(y)->slope, static_cast<double>(qr.powers[1]), 1e-12) << n;
    }

    EXPECT_EQ(trendex::slopeTest(Vector{4}).status().message(),
              "The slope test needs a series of at least 2 points; this one has 1");
    EXPECT_EQ(trendex::slopeTest(Vector{4, INF}).status().code(), ErrorCode::notFinite);
}
