#include "engine/banded.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/roots.h"

namespace trendex {

namespace {
bool finite(std::span<const double> v)
{
    for (const double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

std::string number(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// The rows kept at most, in doubles (a few megabytes); beyond, checkpoints.
constexpr std::size_t keptLimit = std::size_t{1} << 20;
// The rows within which a cycle is looked for: the factors that settle do so
// within some tens of thousands of rows.
constexpr std::size_t cycleSearch = std::size_t{1} << 17;
// From this row on, a factor that has not cycled may take its limit, once
// its rows have come this close to it (relative; some tens of units in the
// last place, about the wandering of the rows themselves).
constexpr std::size_t limitFrom = 4096;
constexpr double limitTolerance = 32 * std::numeric_limits<double>::epsilon();
// The rows of a block formed again from one checkpoint (at least 4 q).
constexpr std::size_t blockRows = 4096;
// Outside a cycle the row index never wraps.
constexpr std::size_t never = static_cast<std::size_t>(-1);

// The half-widths with loops of fixed length: those of the filters (2 for
// Hodrick-Prescott, the order for Butterworth, s - 1 for the seasonal
// filters) and a little beyond; wider bands take the loops of any length.
template <int... Qs, typename Run>
void withFixedWidth(std::size_t q, std::integer_sequence<int, Qs...>, Run run)
{
    if (!((static_cast<std::size_t>(Qs) == q ? (run(std::integral_constant<int, Qs>{}), true) : false) || ...))
        run(std::integral_constant<int, 0>{});
}
using FixedWidths = std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>;

// The recursion of the factorisation. Row t of the factor (kmax = the lesser
// of q and t elements left of the diagonal): each element L(t, t - k) is acc
// / D[t - k], where acc, the scaled element, is band[k] less the products
// with the earlier rows, formed from the outermost diagonal inwards; the
// pivot D[t] is band[0] less the sum of acc^2 / D[t - k]. A term that would
// reach left of column 0 does not exist. Row t needs the scaled elements and
// reciprocal pivots of rows t - q .. t - 1 and nothing else: those of the
// latest rows are kept in a ring (with the pivot in element 0).
class Recursion {
public:
    Recursion(std::span<const double> band, std::size_t ringRows)
        : band_(band),
          q_(band.size() - 1),
          stride_(band.size()),
          mask_(ringRows - 1),
          scaled_(ringRows * stride_, 0.0),
          inverse_(ringRows, 0.0)
    {
    }

    // Row t into row[0 .. q] (D[t], then L(t, t - k)); returns D[t]. Rows
    // t < q have t elements left of the diagonal, the others q (FIXED, when
    // it is not 0).
    double formPartial(std::size_t t, double* row) { return form<0>(t, row, t); }
    template <int FIXED>
    double formFull(std::size_t t, double* row)
    {
        return form<FIXED>(t, row, q_);
    }

    const double* scaled(std::size_t t) const { return &scaled_[(t & mask_) * stride_]; }
    double inverse(std::size_t t) const { return inverse_[t & mask_]; }
    // L(t, t - k), as formPartial and formFull form it (t still in the ring).
    double element(std::size_t t, std::size_t k) const { return scaled(t)[k] * inverse(t - k); }

    // The state for row t: the ring's rows t - q .. t - 1 (t >= q), stride + 1
    // values each.
    void save(std::size_t t, std::vector<double>& out) const
    {
        for (std::size_t r = t - q_; r < t; ++r) {
            const double* const s = scaled(r);
            out.insert(out.end(), s, s + stride_);
            out.push_back(inverse(r));
        }
    }
    void restore(std::size_t t, const double* in)
    {
        for (std::size_t r = t - q_; r < t; ++r, in += stride_ + 1) {
            std::copy(in, in + stride_, &scaled_[(r & mask_) * stride_]);
            inverse_[r & mask_] = in[stride_];
        }
    }

private:
    template <int FIXED>
    double form(std::size_t t, double* row, std::size_t kmaxRuntime)
    {
        const std::size_t kmax = FIXED > 0 ? static_cast<std::size_t>(FIXED) : kmaxRuntime;
        const std::size_t stride = FIXED > 0 ? static_cast<std::size_t>(FIXED) + 1 : stride_;
        double* const sc = &scaled_[(t & mask_) * stride];
        double diagonal = band_[0];
#pragma GCC unroll 16
        for (std::size_t k = kmax; k >= 1; --k) {
            const double* const earlier = &scaled_[((t - k) & mask_) * stride];
            double acc = band_[k];
#pragma GCC unroll 16
            for (std::size_t j = kmax - k; j >= 1; --j) acc -= row[j + k] * earlier[j];
            const double inverse = inverse_[(t - k) & mask_];
            sc[k] = acc;
            row[k] = acc * inverse;
            diagonal -= (acc * acc) * inverse;
        }
        sc[0] = diagonal;
        row[0] = diagonal;
        inverse_[t & mask_] = 1 / diagonal;
        return diagonal;
    }

    std::span<const double> band_;
    std::size_t q_, stride_, mask_;
    std::vector<double> scaled_;
    std::vector<double> inverse_;
};

std::size_t ringFor(std::size_t stride, std::size_t least)
{
    std::size_t rows = 1;
    while (rows < least || rows < 2 * stride) rows *= 2;
    return rows;
}

// A hash of a row's pivot and scaled elements (1 .. q), for finding an
// earlier row that may be the same.
std::size_t rowKey(const double* scaled, std::size_t q)
{
    std::uint64_t h = std::bit_cast<std::uint64_t>(scaled[0]) * 0x9E3779B97F4A7C15ULL;
    for (std::size_t k = 1; k <= q; ++k) h = (h ^ std::bit_cast<std::uint64_t>(scaled[k])) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::size_t>(h >> 40);
}

// The substitutions, over points lo .. hi - 1 (forward) or hi - 1 down to lo
// (back), whose rows lie in arr (stride values each) from position pos on;
// within a cycle of the factor the position wraps between first and last
// (outside one last is never reached). The half-width is a constant where it
// is small, so that the inner loops have a fixed length, and the latest z (or
// x) is carried in a variable: it lies on the chain of dependent operations,
// which a round trip through memory would lengthen. The sums run from the
// outermost term inwards.
template <int FIXED>
void forwardRange(const double* arr, std::size_t strideRuntime, std::size_t qRuntime, double* v, std::size_t lo,
                  std::size_t hi, std::size_t pos, std::size_t first, std::size_t last)
{
    const std::size_t q = FIXED > 0 ? static_cast<std::size_t>(FIXED) : qRuntime;
    const std::size_t stride = FIXED > 0 ? static_cast<std::size_t>(FIXED) + 1 : strideRuntime;
    std::size_t t = lo;
    for (; t < hi && t < q; ++t) {  // rows with fewer than q terms
        const double* const row = arr + pos * stride;
        double z = v[t];
        for (std::size_t j = t; j >= 1; --j) z -= row[j] * v[t - j];
        v[t] = z;
        pos = pos == last ? first : pos + 1;
    }
    if (t == hi) return;
    double z1 = v[t - 1];
    for (; t < hi; ++t) {
        const double* const row = arr + pos * stride;
        double z = v[t];
        for (std::size_t j = q; j >= 2; --j) z -= row[j] * v[t - j];
        z -= row[1] * z1;
        v[t] = z;
        z1 = z;
        pos = pos == last ? first : pos + 1;
    }
}

// x[t] = z[t] / D[t] - sum_j L(t + j, t) x[t + j], with L(t + j, t) element j
// of the row j places after pos (the rows of a cycle are followed by q rows
// of its continuation); n is the order, so that the last points have fewer
// terms.
template <int FIXED>
void backRange(const double* arr, const double* inverse, std::size_t strideRuntime, std::size_t qRuntime, double* v,
               std::size_t n, std::size_t lo, std::size_t hi, std::size_t pos, std::size_t first, std::size_t last)
{
    const std::size_t q = FIXED > 0 ? static_cast<std::size_t>(FIXED) : qRuntime;
    const std::size_t stride = FIXED > 0 ? static_cast<std::size_t>(FIXED) + 1 : strideRuntime;
    std::size_t t = hi;
    while (t > lo && t - 1 + q >= n) {  // rows with fewer than q terms
        --t;
        double x = v[t] * inverse[pos];
        for (std::size_t j = n - 1 - t; j >= 1; --j) x -= arr[(pos + j) * stride + j] * v[t + j];
        v[t] = x;
        pos = pos == first ? last : pos - 1;
    }
    if (t == lo) return;
    double x1 = v[t];
    while (t > lo) {
        --t;
        const double* const below = arr + pos * stride;
        double x = v[t] * inverse[pos];
        for (std::size_t j = q; j >= 2; --j) x -= below[j * stride + j] * v[t + j];
        x -= below[stride + 1] * x1;
        v[t] = x;
        x1 = x;
        pos = pos == first ? last : pos - 1;
    }
}

// The limit of the factor's rows, from the moving-average factorisation of
// the band, and whether a row lies within limitTolerance of it.
struct Limit {
    bool found = false;
    std::vector<double> row;  // D, then L(t, t - k) = mu[k]
    double scale = 1;         // the largest |mu[k]|, at least 1

    void find(std::span<const double> band)
    {
        const Result<MovingAverage> ma = factorMovingAverage(band);
        if (!ma.ok() || !ma.value().converged) return;
        row = ma.value().coefficients;
        row[0] = ma.value().variance;
        for (std::size_t k = 1; k < row.size(); ++k) scale = std::max(scale, std::fabs(row[k]));
        found = row[0] > 0 && std::isfinite(row[0]);
    }
    bool near(const double* formed) const
    {
        if (!(std::fabs(formed[0] - row[0]) <= limitTolerance * row[0])) return false;
        for (std::size_t k = 1; k < row.size(); ++k)
            if (!(std::fabs(formed[k] - row[k]) <= limitTolerance * scale)) return false;
        return true;
    }
};

Status notPositive(std::size_t t, double d)
{
    return {ErrorCode::outOfRange, "The band matrix is not positive definite: pivot " + std::to_string(t + 1) +
                                       " of its factorisation is " + number(d) + ", where only positive pivots can be"};
}
}  // namespace

Result<ToeplitzBandFactor> ToeplitzBandFactor::make(std::span<const double> band, std::size_t order)
{
    return factorise(band, order, nullptr);
}

Result<ToeplitzBandFactor> ToeplitzBandFactor::makeSolvingForward(std::span<const double> band, std::span<double> y)
{
    if (!finite(y)) return Status(ErrorCode::notFinite, "The right-hand side must hold finite numbers only");
    return factorise(band, y.size(), y.data());
}

Result<ToeplitzBandFactor> ToeplitzBandFactor::factorise(std::span<const double> band, std::size_t order, double* v)
{
    if (band.empty()) return Status(ErrorCode::tooShort, "A band matrix needs at least its main diagonal");
    if (order == 0) return Status(ErrorCode::tooShort, "A band system needs at least one equation");
    if (!finite(band)) return Status(ErrorCode::notFinite, "The band of the matrix must hold finite numbers only");

    const std::size_t q = band.size() - 1;
    const std::size_t stride = q + 1;
    ToeplitzBandFactor f;
    f.band_.assign(band.begin(), band.end());
    f.order_ = order;
    f.stride_ = stride;
    if (q == 0) {
        // A diagonal matrix: every row is band[0].
        if (!(band[0] > 0)) return notPositive(0, band[0]);
        f.rows_ = {band[0]};
        f.inverse_ = {1 / band[0]};
        f.formed_ = f.kept_ = 1;
        f.period_ = 1;
        f.cycleRows_ = f.rows_;
        f.cycleInverse_ = f.inverse_;
        return f;
    }

    f.block_ = std::max(blockRows, 4 * stride);
    // The rows are kept when all of them fit in a few megabytes; otherwise
    // only checkpoints (a cycle found early then leaves few rows to form
    // again). They are taken first, the scratch after: a pattern the
    // allocator serves from memory it keeps.
    const bool keeping = order * stride <= keptLimit;
    if (keeping) {
        f.rows_.reserve(order * stride);
        f.inverse_.reserve(order);
    }
    // A ring of the latest rows, for the recursion and for the cycles looked
    // for (of up to about 250 rows: those met are shorter), and the latest
    // row seen under each key of a small table, plus one (0: none).
    const std::size_t ringRows = ringFor(stride, 256);
    Recursion rec(f.band_, ringRows);
    constexpr std::size_t tableSize = 1024;
    std::vector<std::uint32_t> seen(tableSize, 0);
    std::size_t period = 0, matched = 0;  // the cycle looked at, and its rows matched in succession
    Limit limit;
    std::size_t near = 0;  // successive rows near the limit
    std::vector<double> spare(stride);
    Status status;

    withFixedWidth(q, FixedWidths{}, [&](auto width) {
        constexpr int Q = decltype(width)::value;
        for (std::size_t t = 0; t < order; ++t) {
            if (t % f.block_ == 0 && t > 0) rec.save(t, f.checkpoints_);
            double* row = spare.data();
            if (keeping) {
                f.rows_.resize((t + 1) * stride);
                row = &f.rows_[t * stride];
            }
            const double diagonal = t < q ? rec.formPartial(t, row) : rec.template formFull<Q>(t, row);
            if (!(diagonal > 0) || !std::isfinite(diagonal)) {
                status = notPositive(t, diagonal);
                return;
            }
            if (v != nullptr) {
                // L z = y at t, with the row just formed.
                double z = v[t];
                if (t < q) {
                    for (std::size_t j = t; j >= 1; --j) z -= row[j] * v[t - j];
                } else {
                    const std::size_t terms = Q > 0 ? static_cast<std::size_t>(Q) : q;
                    for (std::size_t j = terms; j >= 1; --j) z -= row[j] * v[t - j];
                }
                v[t] = z;
            }
            if (keeping) f.inverse_.push_back(rec.inverse(t));
            if (t < q) continue;

            // Row t + 1 is a function of rows t + 1 - q .. t alone (their
            // pivots and scaled elements): once those q rows equal the q rows
            // p places before them, every later row equals the row p places
            // before it. The earlier rows are found through a hash of the rows
            // seen; within a cycle single rows may repeat at shorter distances,
            // so the cycle looked at is tried first.
            bool settled = false;
            if (t < cycleSearch) {
                const double* const current = rec.scaled(t);
                auto sameAs = [&](std::size_t i) {
                    if (i < q || t - i + q >= ringRows) return false;
                    const double* const other = rec.scaled(i);
                    bool same = true;
                    for (std::size_t k = 0; k <= q && same; ++k) same = other[k] == current[k];
                    return same;
                };
                std::uint32_t& slot = seen[rowKey(current, q) & (tableSize - 1)];
                if (period != 0 && period <= t && sameAs(t - period)) {
                    ++matched;
                } else if (slot != 0 && sameAs(slot - 1)) {
                    period = t - (slot - 1);
                    matched = 1;
                } else {
                    matched = 0;
                }
                slot = static_cast<std::uint32_t>(t + 1);
                if (matched >= q) {
                    // The cycle, rows t + 1 - p .. t, from the ring.
                    f.formed_ = t + 1;
                    f.period_ = period;
                    f.cycleStart_ = t + 1 - period;
                    for (std::size_t r = f.cycleStart_; r <= t; ++r) {
                        f.cycleRows_.push_back(rec.scaled(r)[0]);
                        for (std::size_t k = 1; k <= q; ++k) f.cycleRows_.push_back(rec.element(r, k));
                        f.cycleInverse_.push_back(rec.inverse(r));
                    }
                    settled = true;
                }
            }

            // A long factor that has not cycled may have come within a few
            // units in the last place of its limit, the moving-average
            // factor of the band (D = its variance, L(t, t - k) = mu[k]),
            // about which the rows wander by their rounding. Once q
            // successive rows are that close, the limit serves for the rest.
            if (!settled && t == limitFrom) limit.find(band);
            if (!settled && t >= limitFrom && limit.found) {
                near = limit.near(row) ? near + 1 : 0;
                if (near >= q) {
                    f.formed_ = t + 1;
                    f.period_ = 1;
                    f.cycleStart_ = t + 1;
                    f.cycleRows_ = limit.row;
                    f.cycleInverse_ = {1 / limit.row[0]};
                    settled = true;
                }
            }
            if (!settled) continue;

            // The q rows of the cycle's continuation, and the forward
            // substitution over the cycle.
            for (std::size_t i = 0; i < q; ++i) {
                const std::size_t from = (i % f.period_) * stride;
                for (std::size_t k = 0; k < stride; ++k) {
                    const double value = f.cycleRows_[from + k];
                    f.cycleRows_.push_back(value);
                }
                const double inverse = f.cycleInverse_[i % f.period_];
                f.cycleInverse_.push_back(inverse);
            }
            if (v != nullptr && f.formed_ < order)
                forwardRange<Q>(f.cycleRows_.data(), stride, q, v, f.formed_, order,
                                (f.formed_ - f.cycleStart_) % f.period_, 0, f.period_ - 1);
            return;
        }
        f.formed_ = order;
    });
    if (!status.ok()) return status;

    if (keeping) {
        f.kept_ = f.formed_;
        f.checkpoints_ = {};
        if (f.period_ != 0) {
            // The continuation after the kept rows, so that the rows below
            // any kept row lie one after another.
            f.rows_.insert(f.rows_.end(), f.cycleRows_.begin() + static_cast<std::ptrdiff_t>(period * stride),
                           f.cycleRows_.end());
            f.inverse_.insert(f.inverse_.end(), f.cycleInverse_.begin() + static_cast<std::ptrdiff_t>(period),
                              f.cycleInverse_.end());
        }
        f.rows_.shrink_to_fit();
        f.inverse_.shrink_to_fit();
    }
    return f;
}

void ToeplitzBandFactor::formAgain(std::size_t lo, std::size_t hi, double* rows, double* inverse) const
{
    const std::size_t q = stride_ - 1;
    Recursion rec(band_, ringFor(stride_, 1));
    const std::size_t b = lo / block_;
    if (b > 0) rec.restore(lo, &checkpoints_[(b - 1) * q * (stride_ + 1)]);
    withFixedWidth(q, FixedWidths{}, [&](auto width) {
        constexpr int Q = decltype(width)::value;
        for (std::size_t t = lo; t < hi; ++t) {
            double* const row = rows + (t - lo) * stride_;
            if (t < q)
                (void)rec.formPartial(t, row);
            else
                (void)rec.template formFull<Q>(t, row);
            inverse[t - lo] = rec.inverse(t);
        }
    });
}

Status ToeplitzBandFactor::solve(std::span<double> y) const
{
    if (Status s = substitute(y, true); !s.ok()) return s;
    return substitute(y, false);
}

Status ToeplitzBandFactor::solveBackward(std::span<double> z) const { return substitute(z, false); }

Status ToeplitzBandFactor::substitute(std::span<double> y, bool forward) const
{
    const std::size_t n = order_;
    if (y.size() != n) {
        return {ErrorCode::sizeMismatch,
                "The right-hand side must hold " + std::to_string(n) + " values, the order of the factorised matrix"};
    }
    const std::size_t stride = stride_;
    const std::size_t q = stride - 1;
    double* const v = y.data();
    if (q == 0) {
        if (!forward)
            for (std::size_t t = 0; t < n; ++t) v[t] *= inverse_[0];
        return {};
    }
    const std::size_t formed = formed_;
    const double* const cycle = cycleRows_.data();
    const double* const cycleInverse = cycleInverse_.data();
    const std::size_t cycleLast = period_ == 0 ? 0 : period_ - 1;
    // The position in the cycle of row t >= cycleStart_.
    auto inCycle = [&](std::size_t t) { return (t - cycleStart_) % period_; };

    // Block buffers, when the rows are formed again: the rows of a block and
    // the q rows after it.
    std::vector<double> rows, inverse;
    if (kept_ != formed) {
        rows.resize((block_ + q) * stride);
        inverse.resize(block_ + q);
    }

    withFixedWidth(q, FixedWidths{}, [&](auto width) {
        constexpr int Q = decltype(width)::value;
        if (forward) {
            // L z = y: the formed rows, then those of the cycle.
            if (kept_ == formed) {
                forwardRange<Q>(rows_.data(), stride, q, v, 0, formed, 0, 0, never);
            } else {
                for (std::size_t lo = 0; lo < formed; lo += block_) {
                    const std::size_t hi = std::min(lo + block_, formed);
                    formAgain(lo, hi, rows.data(), inverse.data());
                    forwardRange<Q>(rows.data(), stride, q, v, lo, hi, 0, 0, never);
                }
            }
            if (formed < n) forwardRange<Q>(cycle, stride, q, v, formed, n, inCycle(formed), 0, cycleLast);
            return;
        }

        // D x' = z and L' x = x' together, from the last point back: x[t] =
        // z[t] / D[t] - sum_j L(t + j, t) x[t + j]. The cycle, then the
        // formed rows.
        if (formed < n) backRange<Q>(cycle, cycleInverse, stride, q, v, n, formed, n, inCycle(n - 1), 0, cycleLast);
        if (kept_ == formed) {
            backRange<Q>(rows_.data(), inverse_.data(), stride, q, v, n, 0, formed, formed - 1, never, never);
            return;
        }
        const std::size_t blocks = (formed + block_ - 1) / block_;
        for (std::size_t b = blocks; b-- > 0;) {
            const std::size_t lo = b * block_;
            const std::size_t hi = std::min(lo + block_, formed);
            const std::size_t len = hi - lo;
            // The q rows after the block: the first of the block above (still
            // at the start of the buffer), or those of the cycle's
            // continuation, or none beyond the last point.
            if (hi < formed) {
                std::copy_n(rows.begin(), q * stride, rows.begin() + static_cast<std::ptrdiff_t>(len * stride));
                std::copy_n(inverse.begin(), q, inverse.begin() + static_cast<std::ptrdiff_t>(len));
            } else if (formed < n) {
                std::copy_n(cycle + period_ * stride, q * stride,
                            rows.begin() + static_cast<std::ptrdiff_t>(len * stride));
                std::copy_n(cycleInverse + period_, q, inverse.begin() + static_cast<std::ptrdiff_t>(len));
            }
            formAgain(lo, hi, rows.data(), inverse.data());
            backRange<Q>(rows.data(), inverse.data(), stride, q, v, n, lo, hi, len - 1, never, never);
        }
    });
    return {};
}

Status solveToeplitzBand(std::span<const double> band, std::span<double> y)
{
    if (!finite(y)) return {ErrorCode::notFinite, "The right-hand side must hold finite numbers only"};
    Result<ToeplitzBandFactor> factor = ToeplitzBandFactor::make(band, y.size());
    if (!factor.ok()) return factor.status();
    return factor.value().solve(y);
}

Status multiplyToeplitzBand(std::span<const double> band, std::span<double> y)
{
    if (band.empty()) return {ErrorCode::tooShort, "A band matrix needs at least its main diagonal"};
    const std::size_t n = y.size();
    const std::size_t N = band.size() - 1;
    double* const v = y.data();
    // A ring of the last N + 1 results: the result for point t waits in it
    // until step t + N, when y[t] has been read for the last time.
    std::vector<double> store(N + 1, 0.0);
    const std::size_t ring = N + 1;
    std::size_t newest = 0;  // store[newest] holds the result for the latest t
    for (std::size_t t = 0; t < n; ++t) {
        double sum = band[0] * v[t];
        if (t >= N && t + N < n) {
            for (std::size_t j = 1; j <= N; ++j) sum += band[j] * (v[t - j] + v[t + j]);
        } else {
            for (std::size_t j = 1; j <= N; ++j) {
                const double before = t >= j ? v[t - j] : 0;
                const double after = t + j < n ? v[t + j] : 0;
                sum += band[j] * (before + after);
            }
        }
        newest = newest + 1 == ring ? 0 : newest + 1;
        // The slot taken now held the result for t - N - 1, written out a
        // step ago; the oldest still waiting is for t - N.
        store[newest] = sum;
        if (t >= N) {
            const std::size_t oldest = newest + 1 == ring ? 0 : newest + 1;
            v[t - N] = store[oldest];
        }
    }
    // The last N results, for points n - 1 down to n - N (those that exist).
    std::size_t slot = newest;
    for (std::size_t j = 0; j < N && j < n; ++j) {
        v[n - 1 - j] = store[slot];
        slot = slot == 0 ? ring - 1 : slot - 1;
    }
    return {};
}

}  // namespace trendex
