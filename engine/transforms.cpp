/*
 * Turns a whole series into another, or fits a line to its two ends. Most span forms hand a
 * formula for point t to the transform helper, which validates, tries every result and only then
 * writes; centralDifferences follows the same order with loops of its own. The value forms size a
 * fresh vector through intoVector and run the span form on it. Because writing comes last and
 * moves forward through the series, a refusal leaves the output as it was and a transform can
 * overwrite its own input.
 */
#include "engine/transforms.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/series.h"

namespace trendex {

namespace {

Status checkOutputLength(std::span<double> out, std::size_t wanted)
{
    if (out.size() != wanted) {
        return {ErrorCode::sizeMismatch,
                "The output must hold " + std::to_string(wanted) + " points; it holds " + std::to_string(out.size())};
    }
    return {};
}

// Takes a point counted from 0 and reports it counted from 1; the value shown is the infinity or
// NaN that the formula produced.
Status beyondPrecision(std::string_view what, std::size_t point, double value)
{
    return {ErrorCode::outOfRange, "The " + std::string(what) + " of this series exceed double precision (point " +
                                       std::to_string(point + 1) + " would be " + numberInMessage(value) + ")"};
}

// Checks y (at least fewer + 1 points, all finite; `name` names the
// transform in the refusals) and the output's length (n - fewer points), then
// that every value `at` gives is finite (`results` names them in the
// refusal) before any goes into out.
template <typename At>
Status transform(std::span<const double> y, std::span<double> out, std::size_t fewer, std::string_view name,
                 std::string_view results, At at)
{
    // Asking for fewer + 1 points keeps the subtraction below from wrapping and leaves at least
    // one point to write: second differences of 2 points are refused here.
    if (Status status = checkSeries(y, fewer + 1, name); !status.ok()) return status;
    const std::size_t n = y.size() - fewer;
    if (Status status = checkOutputLength(out, n); !status.ok()) return status;
    // A trial pass that stores nothing. If only the last point overflows, out is still untouched,
    // and no scratch array is needed at the price of computing each value twice.
    for (std::size_t t = 0; t < n; ++t) {
        const double v = at(t);
        if (!std::isfinite(v)) return beyondPrecision(results, t, v);
    }
    // The ascending order matters in place: at(t) may read y[t] and later points, which still hold
    // their old values, but must not read earlier ones.
    for (std::size_t t = 0; t < n; ++t) out[t] = at(t);
    return {};
}

template <typename SpanForm>
Result<std::vector<double>> intoVector(std::span<const double> y, std::size_t fewer, SpanForm spanForm)
{
    // The unsigned subtraction would wrap for a series shorter than fewer, so that case gets an
    // empty vector; the span form then refuses the series for its length.
    std::vector<double> out(y.size() >= fewer ? y.size() - fewer : 0);
    Status status = spanForm(y, std::span<double>(out));
    if (!status.ok()) return status;
    return out;
}

}  // namespace

Status meanAdjust(std::span<const double> y, std::span<double> out)
{
    // Checked before the mean is formed, so that an empty series never reaches the division. If
    // the sum of finite values overflows, the mean is infinite, and so is every deviation, which
    // transform refuses at the first point.
    if (Status status = checkSeries(y, 1, "The mean adjustment"); !status.ok()) return status;
    double sum = 0;
    for (const double v : y) sum += v;
    const double mean = sum / static_cast<double>(y.size());
    // Writing out[t] reads only y[t]: in place is safe.
    return transform(y, out, 0, "The mean adjustment", "deviations from the mean",
                     [&](std::size_t t) { return y[t] - mean; });
}

Result<std::vector<double>> meanAdjust(std::span<const double> y)
{
    // The lambda picks the two-argument overload; the bare name meanAdjust is ambiguous as a
    // template argument.
    return intoVector(y, 0, [](std::span<const double> in, std::span<double> out) { return meanAdjust(in, out); });
}

Status differences(std::span<const double> y, std::span<double> out)
{
    // out[t] overwrites y[t] only after y[t] and y[t + 1] have been read.
    return transform(y, out, 1, "The first-difference transform", "first differences",
                     [&](std::size_t t) { return y[t + 1] - y[t]; });
}

Result<std::vector<double>> differences(std::span<const double> y)
{
    return intoVector(y, 1, [](std::span<const double> in, std::span<double> out) { return differences(in, out); });
}

Status secondDifferences(std::span<const double> y, std::span<double> out)
{
    // For y = 1, 4, 9, 16 this gives 9 - 8 + 1 = 2 and 16 - 18 + 4 = 2. The formula looks only
    // forwards from t, as the writing pass of transform requires.
    return transform(y, out, 2, "The second-difference transform", "second differences",
                     [&](std::size_t t) { return y[t + 2] - 2 * y[t + 1] + y[t]; });
}

Result<std::vector<double>> secondDifferences(std::span<const double> y)
{
    return intoVector(y, 2,
                      [](std::span<const double> in, std::span<double> out) { return secondDifferences(in, out); });
}

Status centralDifferences(std::span<const double> y, std::span<double> out)
{
    // The helper transform cannot serve here: the formula reads y[t - 1], which its writing pass
    // would already have replaced when working in place.
    if (Status status = checkSeries(y, 3, "The centralised-difference transform"); !status.ok()) return status;
    const std::size_t n = y.size();
    if (Status status = checkOutputLength(out, n); !status.ok()) return status;
    // Tries every interior point before the first write, with the terms in the same order as the
    // writing loop below. The bound t + 1 < n stops at the last point that has a right-hand
    // neighbour.
    for (std::size_t t = 1; t + 1 < n; ++t) {
        const double v = 2 * y[t] - y[t + 1] - y[t - 1];
        if (!std::isfinite(v)) return beyondPrecision("centralised second differences", t, v);
    }
    // In place, y[t - 1] has been overwritten when out[t] is formed: the old
    // value is carried along.
    double lag = y[0];
    for (std::size_t t = 1; t + 1 < n; ++t) {
        // Saved before out[t] can overwrite it. In place with y = 1, 4, 9, 16, out[1] = 8 - 9 - 1
        // = -2, and out[2] = 18 - 16 - 4 = -2 needs the old 4, not the new -2.
        const double current = y[t];
        out[t] = 2 * current - y[t + 1] - lag;
        lag = current;
    }
    // The ends are filled after the loop because its last step still reads y[n - 1], which is
    // out[n - 1] in place. With n = 3 both ends copy the single interior value.
    out[0] = out[1];
    out[n - 1] = out[n - 2];
    return {};
}

Result<std::vector<double>> centralDifferences(std::span<const double> y)
{
    return intoVector(y, 0,
                      [](std::span<const double> in, std::span<double> out) { return centralDifferences(in, out); });
}

Status logarithms(std::span<const double> y, std::span<double> out)
{
    if (Status status = checkSeries(y, 1, "The logarithm transform"); !status.ok()) return status;
    // Tested ahead of the transform so that the refusal names the cause: the logarithm of 0 is
    // minus infinity and would otherwise be reported as exceeding double precision.
    for (std::size_t t = 0; t < y.size(); ++t) {
        if (!(y[t] > 0)) {
            return {ErrorCode::outOfRange, "Point " + std::to_string(t + 1) + " of the series is zero or negative (" +
                                               numberInMessage(y[t]) + "): logarithms take positive values only"};
        }
    }
    return transform(y, out, 0, "The logarithm transform", "logarithms", [&](std::size_t t) { return std::log(y[t]); });
}

Result<std::vector<double>> logarithms(std::span<const double> y)
{
    return intoVector(y, 0, [](std::span<const double> in, std::span<double> out) { return logarithms(in, out); });
}

Status antilogarithms(std::span<const double> y, std::span<double> out)
{
    return transform(y, out, 0, "The anti-logarithm transform", "anti-logarithms",
                     [&](std::size_t t) { return std::exp(y[t]); });
}

Result<std::vector<double>> antilogarithms(std::span<const double> y)
{
    return intoVector(y, 0, [](std::span<const double> in, std::span<double> out) { return antilogarithms(in, out); });
}

Result<StraightLine> endYearLine(std::span<const double> y, int observationsPerYear)
{
    if (Status status = checkSeries(y, 2, "The end-year line"); !status.ok()) return status;
    // Must precede the cast below, which would turn a negative count into a huge unsigned one.
    if (observationsPerYear < 1) {
        return Status(ErrorCode::outOfRange, "The number of observations in a year must be 1 or more; it is " +
                                                 std::to_string(observationsPerYear));
    }
    const std::size_t n = y.size();
    std::size_t q = static_cast<std::size_t>(observationsPerYear);
    // With n = 5 and q = 4, q becomes 2: points 0, 1, 3 and 4 are used and the middle one is left
    // out. Since n is at least 2, q stays at least 1.
    if (n < 2 * q) q = n / 2;
    const double twoQ = 2.0 * static_cast<double>(q);

    double sumX = 0, sumXX = 0, sumY = 0, sumXY = 0;
    auto add = [&](std::size_t t) {
        const double x = static_cast<double>(t);
        sumX += x;
        sumXX += x * x;
        sumY += y[t];
        sumXY += x * y[t];
    };
    for (std::size_t t = 0; t < q; ++t) add(t);
    for (std::size_t t = n - q; t < n; ++t) add(t);

    StraightLine line;
    // For y = 1, 3, 5, 7 and q = 1 the points are t = 0 and 3, so the slope is (21 - 8 * 3 / 2) /
    // (9 - 9 / 2) = 2 and the intercept (8 - 3 * 2) / 2 = 1. At least two distinct t are summed,
    // so the divisor is positive.
    line.slope = (sumXY - sumY * sumX / twoQ) / (sumXX - sumX * sumX / twoQ);
    line.intercept = (sumY - sumX * line.slope) / twoQ;
    // Finite values can still overflow the sums, and the resulting infinity or NaN is caught here
    // before a line is returned.
    if (!std::isfinite(line.slope) || !std::isfinite(line.intercept)) {
        return Status(ErrorCode::outOfRange, "The end-year line of this series exceeds double precision");
    }
    return line;
}

}  // namespace trendex
