// The checks every engine routine makes of its input, and the value form of
// a filter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/series.h"

using trendex::ErrorCode;

TEST(EngineChecks, RefusalsNameWhatIsAccepted)
{
    const std::vector<double> two{1, 2};
    const trendex::Status shortSeries = trendex::checkSeries(two, 3, "The Hodrick-Prescott filter");
    EXPECT_EQ(shortSeries.code(), ErrorCode::tooShort);
    EXPECT_EQ(shortSeries.message(), "The Hodrick-Prescott filter needs a series of at least 3 points; this one has 2");

    // Three points meet the minimum length, so the refusal comes from the NaN. It sits at index 1
    // and is reported as point 2, because messages count from 1.
    const std::vector<double> gap{1, std::numeric_limits<double>::quiet_NaN(), 3};
    const trendex::Status nan = trendex::checkSeries(gap, 3, "The Hodrick-Prescott filter");
    EXPECT_EQ(nan.code(), ErrorCode::notFinite);
    EXPECT_EQ(
        nan.message(),
        "Point 2 of the series is not a finite number (nan): The Hodrick-Prescott filter takes finite values only");

    const trendex::Status range = trendex::checkRange(-1, 0, 1e10, "The smoothing parameter");
    EXPECT_EQ(range.code(), ErrorCode::outOfRange);
    EXPECT_EQ(range.message(), "The smoothing parameter must lie between 0 and 10000000000; it is -1");
    // A NaN compares false with both bounds, so a check that only asked whether it was below or
    // above them would let it through.
    EXPECT_FALSE(trendex::checkRange(std::nan(""), 0, 1, "x").ok());
    // The bounds themselves are accepted.
    EXPECT_TRUE(trendex::checkRange(1, 0, 1, "x").ok());
}

TEST(EngineChecks, ValueFormPassesTheRefusalOn)
{
    // The callback gets two spans of 3 points, the first for the trend and the second for the
    // cycle. Elements it leaves alone read as 0, as the expected vectors show.
    const auto good = trendex::intoPair<trendex::TrendCycle>(3, [](std::span<double> a, std::span<double> b) {
        a[0] = 1;
        b[2] = 2;
        return trendex::Status{};
    });
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good->trend, (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(good->cycle, (std::vector<double>{0, 0, 2}));

    const auto bad = trendex::intoPair<trendex::TrendCycle>(
        3, [](std::span<double>, std::span<double>) { return trendex::Status(ErrorCode::tooShort, "too short"); });
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.status().message(), "too short");
    // A refused result holds no pair, so asking for its value throws; callers must test ok()
    // first.
    EXPECT_THROW((void)bad.value(), trendex::BadResultAccess);
}
