/*
 * Dates the peaks and troughs of cycles and works out how far several cycles agree point by point.
 * A dated cycle is cut into runs between NaNs; every run passes through candidate search, phase
 * censoring and cycle censoring in that order, because the censoring passes rely on a list that
 * already alternates. Turning points carry indices into the whole cycle, not into their run. Both
 * public entry points validate the rule and the values before any dating, and the helpers count on
 * it: a window below 1 or an infinity is not tested again further down. The comparison then adds
 * moments per cycle, moments per pair and sign conflicts, with sums held in long double and
 * rounded to double at the end.
 */
#include "engine/compare.h"

#include <cmath>
#include <deque>
#include <string>

namespace trendex {

namespace {

// Reports the first number below 1, in the order window, phase, cycle. It has to pass before date,
// which casts the three to std::size_t: a negative one would turn into a huge length.
Status checkRule(const DatingRule& rule)
{
    const struct {
        int value;
        const char* name;
    } numbers[] = {{rule.window, "The dating rule's window"},
                   {rule.minPhase, "The dating rule's shortest phase"},
                   {rule.minCycle, "The dating rule's shortest cycle"}};
    for (const auto& number : numbers) {
        if (number.value < 1) {
            return {ErrorCode::outOfRange, std::string(number.name) +
                                               " must be a whole number of points of at least 1; it is " +
                                               std::to_string(number.value)};
        }
    }
    return {};
}

// NaN passes, since it marks a point the filter does not reach. An infinity would turn the mean
// infinite and the deviations from it into NaN. The argument which is the cycle's number counted
// from 1, used in the message alone.
Status checkCycle(std::span<const double> cycle, std::size_t which)
{
    for (std::size_t t = 0; t < cycle.size(); ++t) {
        if (std::isinf(cycle[t])) {
            return {ErrorCode::notFinite, "Point " + std::to_string(t + 1) + " of cycle " + std::to_string(which) +
                                              " is infinite: a cycle holds finite numbers, or NaN where its filter "
                                              "does not reach"};
        }
    }
    return {};
}

// Whether a is a more extreme turning point of its kind than b.
bool moreExtreme(std::span<const double> c, const TurningPoint& a, const TurningPoint& b)
{
    // Strict both ways, so a tie yields false; the censoring passes settle their ties through
    // this. The kind is read from a alone, so both points must be of one kind.
    return a.turn == Turn::peak ? c[a.index] > c[b.index] : c[a.index] < c[b.index];
}

// best[s] = the largest (sign +1) or smallest (sign -1) of c[s - k .. s - 1]
// times sign, for s = k .. c.size(): a window sliding over a monotone deque.
std::vector<double> slidingExtreme(std::span<const double> c, std::size_t k, double sign)
{
    // One element more than c, because best[c.size()] describes the last k points. Elements below
    // k stay 0 and mean nothing; candidates starts reading at k.
    std::vector<double> best(c.size() + 1, 0.0);
    std::deque<std::size_t> window;
    // The deque holds indices whose signed values fall from front to back, so the front is the
    // extreme. An older value no greater than the new one is discarded, as the new one outlasts it
    // in the window. With k = 2 and c = 1, 3, 2, sign +1, best[2] = 3 and best[3] = 3.
    for (std::size_t s = 0; s < c.size(); ++s) {
        while (!window.empty() && sign * c[window.back()] <= sign * c[s]) window.pop_back();
        window.push_back(s);
        // At most one index expires per step. With k at least 1 the index just pushed stays, so
        // front() below is valid.
        if (window.front() + k <= s) window.pop_front();
        if (s + 1 >= k) best[s + 1] = sign * c[window.front()];
    }
    return best;
}

// Steps 1 and 2 on one stretch of finite values, appended to out.
void candidates(std::span<const double> c, std::size_t offset, std::size_t k, std::vector<TurningPoint>& out)
{
    // Too short for any point to have k neighbours on both sides; this also keeps k within the
    // length that slidingExtreme fills.
    if (c.size() < 2 * k + 1) return;
    const std::vector<double> highest = slidingExtreme(c, k, 1), lowest = slidingExtreme(c, k, -1);
    const std::size_t start = out.size();
    for (std::size_t t = k; t + k < c.size(); ++t) {
        // The k points before t are c[t - k .. t - 1], the k after c[t + 1 .. t + k].
        Turn turn;
        // Strict against the points before and loose against those after, so a plateau counts
        // once: for 1, 3, 3, 1 and k = 1, index 1 is a peak and index 2 is not. The trough test
        // below is the same on negated values, since lowest holds minima times -1.
        if (c[t] > highest[t] && c[t] >= highest[t + k + 1]) {
            turn = Turn::peak;
        } else if (-c[t] > lowest[t] && -c[t] >= lowest[t + k + 1]) {
            turn = Turn::trough;
        } else {
            continue;
        }
        const TurningPoint point{offset + t, turn};
        // Two candidates of one kind can follow each other when no point between them qualified as
        // the opposite kind. The better one takes the last slot; on a tie the earlier stays. Here
        // c is the run alone, so the offset comes off the stored index.
        if (out.size() > start && out.back().turn == turn) {
            const TurningPoint& last = out.back();
            const bool higher = turn == Turn::peak ? c[t] > c[last.index - offset] : c[t] < c[last.index - offset];
            if (higher) out.back() = point;
            continue;
        }
        out.push_back(point);
    }
}

// Step 3: list alternates; the first phase too short is removed, as often as
// there is one. Walks the list once with a stack of the points kept so far,
// whose phases are all long enough.
std::vector<TurningPoint> censorPhases(std::span<const double> c, const std::vector<TurningPoint>& list,
                                       std::size_t minPhase)
{
    // Every turn of the loop either advances next or shrinks kept, and a point enters kept at most
    // once, so the pass is linear.
    std::vector<TurningPoint> kept;
    std::size_t next = 0;
    while (next < list.size()) {
        const TurningPoint b = list[next];
        if (kept.empty() || b.index - kept.back().index >= minPhase) {
            kept.push_back(b);
            ++next;
            continue;
        }
        // P is the point below A in kept and has B's kind; N follows B in list and has A's kind.
        // Whichever two neighbours go, the rest still alternates. Example with minPhase 2: peak 10
        // (value 3), trough 14, peak 15 (value 5). The phase 14 to 15 is too short and 5 beats 3,
        // so 10 and 14 go and 15 is kept.
        const TurningPoint a = kept.back();
        const bool hasP = kept.size() >= 2, hasN = next + 1 < list.size();
        if (hasP && moreExtreme(c, b, kept[kept.size() - 2])) {
            // P and A go; B is checked against the point before P.
            kept.pop_back();
            kept.pop_back();
        } else if (hasN && moreExtreme(c, a, list[next + 1])) {
            next += 2;  // B and N go; the point after N is checked against A
        } else {
            kept.pop_back();  // A and B go
            ++next;
        }
    }
    return kept;
}

// Step 4, likewise: the first cycle too short is removed, as often as there
// is one.
std::vector<TurningPoint> censorCycles(std::span<const double> c, const std::vector<TurningPoint>& list,
                                       std::size_t minCycle)
{
    std::vector<TurningPoint> kept;
    std::size_t next = 0;
    while (next < list.size()) {
        const TurningPoint b = list[next];
        // With alternation, the point two places back has B's kind, so this distance is a full
        // cycle. Fewer than two kept points form no cycle with B.
        if (kept.size() < 2 || b.index - kept[kept.size() - 2].index >= minCycle) {
            kept.push_back(b);
            ++next;
            continue;
        }
        const TurningPoint a = kept[kept.size() - 2];
        kept.pop_back();  // M goes
        // With minCycle 5, peaks at 10 and 14 around a trough at 12 are 4 apart: the trough goes,
        // then the lower peak. If A goes, next stays put, because B now closes a cycle with an
        // earlier point that must be tested too.
        if (moreExtreme(c, b, a)) {
            kept.pop_back();  // and A: B is checked against the points before
        } else {
            ++next;  // and B
        }
    }
    return kept;
}

// Expects a rule that passed checkRule and values without infinities.
std::vector<TurningPoint> date(std::span<const double> cycle, const DatingRule& rule)
{
    std::vector<TurningPoint> list;
    const std::size_t k = static_cast<std::size_t>(rule.window);
    std::size_t t = 0;
    while (t < cycle.size()) {
        if (std::isnan(cycle[t])) {
            ++t;
            continue;
        }
        const std::size_t begin = t;
        while (t < cycle.size() && !std::isnan(cycle[t])) ++t;
        // Stretches are dated apart: a new one starts a new alternation.
        std::vector<TurningPoint> stretch;
        // The search sees the run alone, so its windows cannot reach across a NaN; the censoring
        // passes take the whole cycle, as the points' indices refer to it.
        candidates(cycle.subspan(begin, t - begin), begin, k, stretch);
        stretch = censorPhases(cycle, stretch, static_cast<std::size_t>(rule.minPhase));
        stretch = censorCycles(cycle, stretch, static_cast<std::size_t>(rule.minCycle));
        list.insert(list.end(), stretch.begin(), stretch.end());
    }
    return list;
}

}  // namespace

// Values stand in the order window, minPhase, minCycle. For annual data two phases of at least 1
// already make a cycle of 2, so cycle censoring removes nothing there; the quarterly 5 and monthly
// 15 exceed two shortest phases and do bind.
Result<DatingRule> datingDefaults(int observationsPerYear)
{
    switch (observationsPerYear) {
    case 1: return DatingRule{1, 1, 2};
    case 4: return DatingRule{2, 2, 5};
    case 12: return DatingRule{5, 6, 15};
    default:
        return Status(ErrorCode::outOfRange,
                      "Turning points have usual dating rules for annual, quarterly and monthly data (1, 4 or 12 "
                      "observations a year), not for " +
                          std::to_string(observationsPerYear) + ": choose the window and the shortest phase and cycle");
    }
}

// A bad rule is reported ahead of a bad value; compareCycles checks the values first.
Result<std::vector<TurningPoint>> turningPoints(std::span<const double> cycle, const DatingRule& rule)
{
    if (Status s = checkRule(rule); !s.ok()) return s;
    if (Status s = checkCycle(cycle, 1); !s.ok()) return s;
    return date(cycle, rule);
}

Result<CycleComparison> compareCycles(std::span<const std::span<const double>> cycles, const DatingRule& rule)
{
    // Must come before cycles[0] is read.
    if (cycles.empty()) return Status(ErrorCode::tooShort, "A comparison needs at least one cycle; none was given");
    const std::size_t n = cycles[0].size(), m = cycles.size();
    for (std::size_t i = 1; i < m; ++i) {
        if (cycles[i].size() != n) {
            return Status(ErrorCode::sizeMismatch, "Every cycle must hold as many points as the first, " +
                                                       std::to_string(n) + "; cycle " + std::to_string(i + 1) +
                                                       " has " + std::to_string(cycles[i].size()));
        }
    }
    for (std::size_t i = 0; i < m; ++i) {
        if (Status s = checkCycle(cycles[i], i + 1); !s.ok()) return s;
    }
    if (Status s = checkRule(rule); !s.ok()) return s;

    using Real = long double;
    const double none = std::nan("");
    CycleComparison out;
    for (std::size_t i = 0; i < m; ++i) {
        const std::span<const double> c = cycles[i];
        std::size_t count = 0;
        Real sum = 0;
        for (double v : c) {
            if (std::isnan(v)) continue;
            ++count;
            sum += v;
        }
        double deviation = none;
        // The divisor is count - 1, so a single point would divide by zero and none would wrap
        // around. Values 1, 2, 3 give mean 2, squares 2 and deviation 1.
        if (count >= 2) {
            const Real mean = sum / static_cast<Real>(count);
            Real squares = 0;
            for (double v : c) {
                if (!std::isnan(v)) squares += (v - mean) * (v - mean);
            }
            deviation = static_cast<double>(std::sqrt(squares / static_cast<Real>(count - 1)));
        }
        out.defined.push_back(count);
        out.standardDeviations.push_back(deviation);
        out.turningPoints.push_back(date(c, rule));
    }

    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i + 1; j < m; ++j) {
            const std::span<const double> a = cycles[i], b = cycles[j];
            CyclePair pair;
            pair.first = i;
            pair.second = j;
            Real sumA = 0, sumB = 0;
            for (std::size_t t = 0; t < n; ++t) {
                if (std::isnan(a[t]) || std::isnan(b[t])) continue;
                ++pair.shared;
                sumA += a[t];
                sumB += b[t];
                // Zero conflicts with neither sign: 0 against -1 is not a disagreement.
                if ((a[t] > 0 && b[t] < 0) || (a[t] < 0 && b[t] > 0)) pair.signDisagreements.push_back(t);
            }
            pair.correlation = none;
            if (pair.shared >= 2) {
                // Means are taken over the shared points, so they can differ from those behind the
                // cycles' standard deviations, and the correlation cannot be rebuilt from these.
                const Real meanA = sumA / static_cast<Real>(pair.shared), meanB = sumB / static_cast<Real>(pair.shared);
                Real aa = 0, bb = 0, ab = 0;
                for (std::size_t t = 0; t < n; ++t) {
                    if (std::isnan(a[t]) || std::isnan(b[t])) continue;
                    const Real da = a[t] - meanA, db = b[t] - meanB;
                    aa += da * da;
                    bb += db * db;
                    ab += da * db;
                }
                // The common divisor shared - 1 cancels and is left out. A zero sum of squares
                // would give 0 / 0, so the correlation then stays NaN.
                if (aa > 0 && bb > 0) pair.correlation = static_cast<double>(ab / std::sqrt(aa * bb));
            }
            out.pairs.push_back(std::move(pair));
        }
    }

    // Marks the same points as the union of the pairs' lists, but in time order and without
    // duplicates: values 0.4, NaN and -0.1 at one point count once.
    for (std::size_t t = 0; t < n; ++t) {
        bool above = false, below = false;
        for (std::size_t i = 0; i < m; ++i) {
            above = above || cycles[i][t] > 0;  // NaN is neither
            below = below || cycles[i][t] < 0;
        }
        if (above && below) out.signDisagreements.push_back(t);
    }
    return out;
}

}  // namespace trendex
