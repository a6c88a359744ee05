/*
 * Lengthens a series with smooth artificial points so that filters can run past its ends or treat
 * it as a circle. Two extensions fade mirror images towards zero; the third blends the last season
 * into the first. Each has a span form that validates its input, copies the observations and fills
 * the extra points, and a vector form that sizes the output and calls the span form. morphSegment
 * works out the season and length that circularMorph takes, and rotateSeries shifts a series in
 * place around the circle.
 */
#include "engine/extension.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "engine/series.h"

namespace trendex {

namespace {

constexpr double PI = std::numbers::pi;

std::string count(std::size_t n) { return std::to_string(n); }

bool overlaps(std::span<const double> a, std::span<const double> b)
{
    if (a.empty() || b.empty()) return false;
    // The spans may come from unrelated arrays, where built-in < on pointers gives no dependable
    // order; std::less does. Ends are exclusive, so spans that merely touch do not overlap.
    const std::less<const double*> before;
    return before(a.data(), b.data() + b.size()) && before(b.data(), a.data() + a.size());
}

// The output of an extension: `points` values apart from the input.
Status checkExtended(std::span<const double> y, std::span<const double> out, std::size_t points)
{
    if (out.size() != points) {
        return {ErrorCode::sizeMismatch,
                "The extended series must hold " + count(points) + " points; the output holds " + count(out.size())};
    }
    // The fills go on reading y after they have begun writing out, so shared storage would corrupt
    // the mirrored values.
    if (overlaps(y, out)) return {ErrorCode::sizeMismatch, "The extended series must be held apart from the series"};
    return {};
}

Status checkLength(std::size_t length, std::size_t longest, const char* what, const char* why)
{
    if (length >= 1 && length <= longest) return {};
    return {ErrorCode::outOfRange,
            std::string(what) + " must be from 1 to " + count(longest) + " points" + why + "; it is " + count(length)};
}

// A failed fill discards the vector, so a caller gets either the whole extension or the refusal.
template <typename Filler>
Result<std::vector<double>> extended(std::size_t points, Filler fill)
{
    std::vector<double> out(points);
    if (Status s = fill(std::span<double>(out)); !s) return s;
    return out;
}

}  // namespace

Status taperedExtensions(std::span<const double> y, std::size_t length, std::span<double> out)
{
    if (Status s = checkSeries(y, 2, "A tapered extension"); !s) return s;
    const std::size_t T = y.size();
    // T - 1 is formed only after checkSeries has passed, since it would wrap around for an empty
    // series.
    if (Status s = checkLength(length, T - 1, "Each tapered extension",
                               " (its mirror image needs as many observations beyond the end one)");
        !s)
        return s;
    const std::size_t L = length;
    if (Status s = checkExtended(y, out, T + 2 * L); !s) return s;

    std::copy(y.begin(), y.end(), out.begin() + static_cast<std::ptrdiff_t>(L));
    const double inc = PI / static_cast<double>(L + 1);
    // The end observations are not repeated. With T = 5 and L = 2 the front is 0.25 y[2], 0.75
    // y[1], and the back is 0.75 y[3], 0.25 y[2].
    for (std::size_t k = 0; k < L; ++k) {
        const double weight = 0.5 * (1 - std::cos(static_cast<double>(k + 1) * inc));
        out[k] = weight * y[L - k];
    }
    for (std::size_t k = 1; k <= L; ++k) {
        const double weight = 0.5 * (1 + std::cos(static_cast<double>(k) * inc));
        out[T + L - 1 + k] = weight * y[T - 1 - k];
    }
    return {};
}

Result<std::vector<double>> taperedExtensions(std::span<const double> y, std::size_t length)
{
    // A length the span form refuses makes no output to hold.
    const std::size_t points = length <= y.size() ? y.size() + 2 * length : 0;
    return extended(points, [&](std::span<double> out) { return taperedExtensions(y, length, out); });
}

Status circularTaper(std::span<const double> y, std::size_t length, std::span<double> out)
{
    if (Status s = checkSeries(y, 1, "A tapered extension"); !s) return s;
    const std::size_t T = y.size();
    if (Status s = checkLength(length, T, "A circular tapered extension",
                               " (as many as the series holds, for its mirror images)");
        !s)
        return s;
    const std::size_t L = length;
    if (Status s = checkExtended(y, out, T + 2 * L - 1); !s) return s;

    std::copy(y.begin(), y.end(), out.begin());
    const std::size_t M = 2 * L;
    const double inc = 2 * PI / static_cast<double>(M);
    // The added points fall to zero at k = L and rise again to meet y[0] when the end is joined to
    // the start. With T = 4 and L = 3 they are 0.75 y[2], 0.25 y[1], 0, 0.25 y[2], 0.75 y[1]. The
    // middle point has its own branch because with L = T either mirror index would lie outside y.
    for (std::size_t k = 1; k < M; ++k) {
        const double weight = 0.5 * (1 + std::cos(static_cast<double>(k) * inc));
        if (k < L)
            out[T - 1 + k] = weight * y[T - 1 - k];
        else if (k == L)
            out[T - 1 + k] = 0;
        else
            out[T - 1 + k] = weight * y[M - k];
    }
    return {};
}

Result<std::vector<double>> circularTaper(std::span<const double> y, std::size_t length)
{
    // A refused length gets an empty output; the span form checks the length before the output
    // size, so the caller sees the message about the length.
    const std::size_t points = length == 0 || length > y.size() ? 0 : y.size() + 2 * length - 1;
    return extended(points, [&](std::span<double> out) { return circularTaper(y, length, out); });
}

Result<MorphSegment> morphSegment(std::size_t requested, std::size_t yearLength)
{
    if (yearLength < 1) return Status(ErrorCode::outOfRange, "A year must hold at least one observation; it holds 0");
    // Rounding up adds at most one season, no longer than the request itself, so this bound keeps
    // R * S from overflowing.
    if (requested > std::numeric_limits<std::size_t>::max() / 4) {
        return Status(ErrorCode::outOfRange, "A circular morph of " + count(requested) + " points is beyond reach");
    }
    // Without a seasonal year the season is a sixth of the request, which is 0 below 6 points; the
    // next test refuses that before the division by S.
    const std::size_t S = yearLength >= 2 ? yearLength : requested / 6;
    if (S < 1 || requested < S) {
        const std::size_t shortest = yearLength >= 2 ? yearLength : 6;
        return Status(ErrorCode::outOfRange, "A circular morph must cover at least one season, " + count(shortest) +
                                                 " points; it asks for " + count(requested));
    }
    std::size_t R = requested / S;
    // An even number of whole seasons can be longer or shorter than the request: 40 points with a
    // year of 12 give 3, then 4 seasons, so 48; with a year of 1, S is 6 and the length 36.
    if (R % 2 == 1) R += 1;
    return MorphSegment{S, R * S};
}

Status circularMorph(std::span<const double> y, const MorphSegment& segment, std::span<double> out)
{
    if (Status s = checkSeries(y, 1, "A circular morph"); !s) return s;
    const std::size_t T = y.size();
    const std::size_t S = segment.season;
    if (Status s = checkLength(S, T, "The season of a circular morph", " (a season of the series)"); !s) return s;
    // Keeps T + N from wrapping around.
    if (segment.length < 1 || segment.length > std::numeric_limits<std::size_t>::max() - T) {
        return {ErrorCode::outOfRange, "A circular morph must be 1 point long or more; it is " + count(segment.length)};
    }
    const std::size_t N = segment.length;
    if (Status s = checkExtended(y, out, T + N); !s) return s;

    std::copy(y.begin(), y.end(), out.begin());
    const double inc = PI / static_cast<double>(N);
    // lambda starts at 1, so the segment opens by repeating the last season, and falls towards 0,
    // where the first season takes over. With S = 4 and N = 8, k = 0 gives y[T - 4], k = 4 the
    // mean of y[0] and y[T - 4], and k = 7 almost y[3], which leads back into y[0]. That join
    // needs N to be a multiple of S, as morphSegment makes it.
    for (std::size_t k = 0; k < N; ++k) {
        const double lambda = 0.5 * (1 + std::cos(static_cast<double>(k) * inc));
        const std::size_t i = k % S;
        out[T + k] = (1 - lambda) * y[i] + lambda * y[T - S + i];
    }
    return {};
}

Result<std::vector<double>> circularMorph(std::span<const double> y, const MorphSegment& segment)
{
    // Room for the segment only where the span form would make it.
    const bool fits = segment.season >= 1 && segment.season <= y.size() &&
                      segment.length <= std::numeric_limits<std::size_t>::max() - y.size();
    const std::size_t points = fits ? y.size() + segment.length : 0;
    return extended(points, [&](std::span<double> out) { return circularMorph(y, segment, out); });
}

void rotateSeries(std::span<double> x, std::ptrdiff_t places)
{
    const auto n = static_cast<std::ptrdiff_t>(x.size());
    // Also avoids a remainder by zero below.
    if (n == 0) return;
    std::ptrdiff_t right = places % n;
    // The remainder takes the sign of places, so a left shift becomes the equal right shift: with
    // n = 5, -1 becomes 4, and 0 1 2 3 4 turns into 1 2 3 4 0.
    if (right < 0) right += n;
    // Element i goes to i + right: the last `right` elements come first.
    std::rotate(x.begin(), x.end() - right, x.end());
}

}  // namespace trendex
