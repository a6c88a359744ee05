/*
 * Vets the input of other routines: each check returns an empty Status on success, or an error
 * code with a message that shows the offending figure. The checks read only sizes and values and
 * write to no span.
 */
#include "engine/series.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace trendex {

std::string numberInMessage(double v)
{
    // The longest text "%.17g" gives is 24 characters, as in -1.7976931348623157e+308, so 40
    // leaves room for the terminating null.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

Status checkSeries(std::span<const double> y, std::size_t shortest, std::string_view what)
{
    if (y.size() < shortest) {
        return {ErrorCode::tooShort, std::string(what) + " needs a series of at least " + std::to_string(shortest) +
                                         (shortest == 1 ? " point" : " points") + "; this one has " +
                                         std::to_string(y.size())};
    }
    for (std::size_t i = 0; i < y.size(); ++i) {
        if (!std::isfinite(y[i])) {
            return {ErrorCode::notFinite, "Point " + std::to_string(i + 1) + " of the series is not a finite number (" +
                                              numberInMessage(y[i]) + "): " + std::string(what) +
                                              " takes finite values only"};
        }
    }
    return {};
}

Status checkOutputs(std::size_t n, std::span<double> first, std::span<double> second)
{
    // A null data pointer, as in the default argument, means there is no second output to measure.
    if (first.size() != n || (second.data() != nullptr && second.size() != n)) {
        return {ErrorCode::sizeMismatch, "Each output must hold " + std::to_string(n) + " points, as the series does"};
    }
    return {};
}

Status checkRange(double value, double lo, double hi, std::string_view what)
{
    // Negating the whole test refuses a NaN, which fails both comparisons; value < lo || value >
    // hi would let it through.
    if (!(value >= lo && value <= hi)) {
        return {ErrorCode::outOfRange, std::string(what) + " must lie between " + numberInMessage(lo) + " and " +
                                           numberInMessage(hi) + "; it is " + numberInMessage(value)};
    }
    return {};
}

}  // namespace trendex
