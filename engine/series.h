// What the engine's filters take and give: a series is a span of finite
// doubles; a decomposition is two series of the input's length. The checks
// every routine makes of its input, with the messages of their refusals.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/status.h"

namespace trendex {

// A filter's split of a series y into a trend and a cycle, y = trend + cycle.
struct TrendCycle {
    std::vector<double> trend;
    std::vector<double> cycle;
};

// A seasonal adjustment's split of y into the adjusted series and the
// seasonal component, y = adjusted + seasonal.
struct AdjustedSeasonal {
    std::vector<double> adjusted;
    std::vector<double> seasonal;
};

// A number as refusal messages write it: the 17 significant digits that
// read back exactly ("%.17g": "0.10000000000000001", "nan", "inf").
std::string numberInMessage(double v);

// Success when y holds at least `shortest` points, every one finite.
// Otherwise ErrorCode::tooShort ("<what> needs a series of at least N points;
// this one has M", "at least 1 point" for N = 1) or ErrorCode::notFinite ("Point K of the series is not a
// finite number: <what> takes finite values only"); points count from 1.
Status checkSeries(std::span<const double> y, std::size_t shortest, std::string_view what);

// Success when every output span has exactly n elements; otherwise
// ErrorCode::sizeMismatch naming the length wanted.
Status checkOutputs(std::size_t n, std::span<double> first, std::span<double> second = {});

// Success when lo <= value <= hi (and value is a number); otherwise
// ErrorCode::outOfRange with "<what> must lie between lo and hi; it is v".
Status checkRange(double value, double lo, double hi, std::string_view what);

// Runs a filter that writes into two caller-given spans of y's length on
// fresh vectors, and returns them: the value form of every filter.
template <typename Pair, typename Filter>
Result<Pair> intoPair(std::size_t n, Filter&& filter)
{
    std::vector<double> first(n), second(n);
    Status status = filter(std::span<double>(first), std::span<double>(second));
    if (!status.ok()) return status;
    return Pair{std::move(first), std::move(second)};
}

}  // namespace trendex
