/*
 * Reduces a series to a few figures: its mean and extremes in one pass, and a fitted slope with
 * its angle. The two functions share no state, and only the slope test requires finite values.
 */
#include "engine/statistics.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "engine/series.h"

namespace trendex {

Result<SeriesStatistics> seriesStatistics(std::span<const double> y)
{
    if (y.empty())
        return Status(ErrorCode::tooShort, "The statistics of a series need at least 1 point; this one has 0");
    double sum = 0;
    SeriesStatistics s;
    s.maximum = y[0];
    s.minimum = y[0];
    for (const double v : y) {
        sum += v;
        if (v > s.maximum) s.maximum = v;
        if (v < s.minimum) s.minimum = v;
    }
    s.mean = sum / static_cast<double>(y.size());
    return s;
}

Result<SlopeTest> slopeTest(std::span<const double> y)
{
    if (Status status = checkSeries(y, 2, "The slope test"); !status.ok()) return status;
    const std::size_t n = y.size();
    double m = 0;
    for (const double v : y) m += v;
    m /= static_cast<double>(n);
    double numerator = 0;
    // Weighting by t instead of t less its mean gives the same sum apart from rounding, because
    // the deviations from m add up to zero.
    for (std::size_t t = 0; t < n; ++t) numerator += static_cast<double>(t) * (y[t] - m);
    // The sum of squared deviations of t from its mean, in closed form.
    const double dn = static_cast<double>(n);
    // For n = 3 the deviations of t are -1, 0 and 1, and 2 * 3 * 4 / 12 = 2. The smallest case, n
    // = 2, gives 0.5, so the divisor is never zero.
    const double denominator = (dn - 1) * dn * (dn + 1) / 12.0;
    SlopeTest test;
    test.slope = numerator / denominator;
    test.degrees = std::atan(test.slope) * 180.0 / std::numbers::pi;
    test.trended = test.degrees >= trendAngleDegrees;
    return test;
}

}  // namespace trendex
