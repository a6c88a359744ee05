// The re-inflation of twofold differences: the exact differences give the
// data back, the result's differences are those given and what is left of
// the data is orthogonal to a constant and a trend (the least-squares line),
// at lengths from 2 to a million; and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/cumulation.h"
#include "tests/support/reference/wk_dense.h"

using trendex::ErrorCode;

namespace {
std::vector<double> uniform(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(n);
    for (double& x : v) x = u(gen);
    return v;
}

std::vector<double> twofoldDifferences(const std::vector<double>& y)
{
    std::vector<double> d(y.size() - 2);
    for (std::size_t t = 0; t < d.size(); ++t) d[t] = y[t] - 2 * y[t + 1] + y[t + 2];
    return d;
}
}  // namespace

TEST(EngineCumulation, AgreesWithTheDoubleSumAndTheLeastSquaresLine)
{
    for (const std::size_t T : {2, 3, 4, 10, 97, 2501}) {
        const std::vector<double> y = uniform(T, static_cast<unsigned>(T));
        const std::vector<double> d = uniform(T - 2, static_cast<unsigned>(T + 1));
        const auto levels = trendex::reinflateTwofoldDifferences(y, d);
        ASSERT_TRUE(levels.ok()) << T;
        const reference::Vec want =
            reference::reinflate(reference::Vec(y.begin(), y.end()), reference::Vec(d.begin(), d.end()));
        EXPECT_LT(reference::relativeGap(levels.value(), want), 1e-13) << T;
        // The data's own differences give the data back, but for the rounding
        // the differences were made with, summed twice.
        const auto back = trendex::reinflateTwofoldDifferences(y, twofoldDifferences(y));
        EXPECT_LT(reference::relativeGap(back.value(), reference::Vec(y.begin(), y.end())), 1e-11) << T;
    }
}

// At a million points of a random walk: the data come back from their own
// differences, and for filtered differences the two properties that define
// the result hold at every point, formed in long double.
TEST(EngineCumulation, AMillionPoints)
{
    const std::size_t T = 1000000;
    const reference::Vec walk = reference::randomWalk(T, 77);
    const std::vector<double> y(walk.begin(), walk.end());
    const auto back = trendex::reinflateTwofoldDifferences(y, twofoldDifferences(y));
    ASSERT_TRUE(back.ok());
    EXPECT_LT(reference::relativeGap(back.value(), walk), 1e-8);

    std::vector<double> d = twofoldDifferences(y);
    for (std::size_t t = 0; t < d.size(); ++t) d[t] *= 0.5;
    // In place: the differences in the levels' first T - 2 elements.
    std::vector<double> levels(T);
    std::copy(d.begin(), d.end(), levels.begin());
    ASSERT_TRUE(trendex::reinflateTwofoldDifferences(y, std::span<const double>(levels.data(), T - 2), levels).ok());
    long double worst = 0, sumE = 0, sumTE = 0, scale = 0;
    for (std::size_t t = 0; t < T; ++t) {
        const long double e = (long double)y[t] - levels[t];
        sumE += e;
        sumTE += ((long double)t - (T - 1) / 2.0L) * e;
        scale = std::max(scale, std::fabs((long double)y[t]));
        if (t + 2 < T) {
            const long double dd = (long double)levels[t] - 2 * (long double)levels[t + 1] + levels[t + 2];
            worst = std::max(worst, std::fabs(dd - d[t]));
        }
    }
    EXPECT_LT((double)(worst / scale), 1e-14);
    EXPECT_LT((double)std::fabs(sumE / T / scale), 1e-12);
    EXPECT_LT((double)std::fabs(sumTE / ((long double)T * T * T / 12) / scale), 1e-12);
}

TEST(EngineCumulation, Refusals)
{
    const std::vector<double> y{1, 2, 4, 8};
    std::vector<double> levels(4, 5.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> data, d;
        std::size_t outputs;
        ErrorCode code;
        const char* message;
    } cases[] = {
        {{1},
         {},
         1,
         ErrorCode::tooShort,
         "The re-inflation of twofold differences needs a series of at least 2 points; this one has 1"},
        {y, {1}, 4, ErrorCode::sizeMismatch, "A series of 4 points has 2 twofold differences; 1 were given"},
        {y,
         {1, nan},
         4,
         ErrorCode::notFinite,
         "Point 2 of the series is not a finite number (nan): The re-inflation of twofold differences takes finite "
         "values only"},
        {y, {1, 1}, 3, ErrorCode::sizeMismatch, "Each output must hold 4 points, as the series does"},
    };
    for (const auto& c : cases) {
        std::vector<double> out(c.outputs, 5.0);
        const trendex::Status s = trendex::reinflateTwofoldDifferences(c.data, c.d, out);
        EXPECT_EQ(s.code(), c.code) << c.message;
        EXPECT_EQ(s.message(), c.message);
        EXPECT_EQ(out, std::vector<double>(c.outputs, 5.0));
    }
}
