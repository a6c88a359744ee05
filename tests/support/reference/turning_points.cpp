/*
 * Dates the turns of a cycle, one NaN-free stretch at a time. Within a stretch, candidates from a
 * window test are first thinned until peaks and troughs alternate, then until phases and finally
 * full cycles are long enough. The order matters, because the later steps assume alternation and
 * remove turns in adjacent pairs to keep it.
 */
#include "tests/support/reference/turning_points.h"

#include <cmath>

namespace reference {

namespace {

// The type of a alone picks the direction, so a and b should be of the same type. Equal values
// give false, which makes ties keep the earlier turn in the steps below.
bool moreExtreme(const std::vector<double>& c, const Turn& a, const Turn& b)
{
    return a.peak ? c[a.index] > c[b.index] : c[a.index] < c[b.index];
}

void erase(std::vector<Turn>& list, std::size_t i) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(i)); }

std::vector<Turn> dateStretch(const std::vector<double>& c, std::size_t begin, std::size_t end, std::size_t k,
                              std::size_t minPhase, std::size_t minCycle)
{
    std::vector<Turn> list;
    // A full window must fit on both sides, so a stretch of 2k points or fewer has no candidates.
    for (std::size_t t = begin + k; t + k < end; ++t) {
        bool peak = true, trough = true;
        // Strict against earlier points but not later ones, so a flat top counts once, at its
        // first point: 1, 3, 3, 1 with k = 1 has its peak at the first 3.
        for (std::size_t s = t - k; s < t; ++s) {
            peak = peak && c[t] > c[s];
            trough = trough && c[t] < c[s];
        }
        for (std::size_t s = t + 1; s <= t + k; ++s) {
            peak = peak && c[t] >= c[s];
            trough = trough && c[t] <= c[s];
        }
        if (peak || trough) list.push_back({t, peak});
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i + 1 < list.size() && !changed; ++i) {
            if (list[i].peak != list[i + 1].peak) continue;
            erase(list, moreExtreme(c, list[i + 1], list[i]) ? i : i + 1);
            changed = true;
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i + 1 < list.size() && !changed; ++i) {
            if (list[i + 1].index - list[i].index >= minPhase) continue;
            changed = true;
            // P, A, B, N are four turns in a row, with A and B too close. With minPhase 2, peak 5
            // at 10, trough at 14 and peak 6 at 15 leave only the peak at 15. The higher index is
            // erased first so the lower one stays valid.
            if (i >= 1 && moreExtreme(c, list[i + 1], list[i - 1])) {
                erase(list, i);      // A
                erase(list, i - 1);  // P
            } else if (i + 2 < list.size() && moreExtreme(c, list[i], list[i + 2])) {
                erase(list, i + 2);  // N
                erase(list, i + 1);  // B
            } else {
                erase(list, i + 1);
                erase(list, i);
            }
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i + 2 < list.size() && !changed; ++i) {
            if (list[i + 2].index - list[i].index >= minCycle) continue;
            changed = true;
            // The weaker of the two like turns goes together with the one between them. This only
            // lengthens the remaining phases, so the phase rule still holds.
            if (moreExtreme(c, list[i + 2], list[i])) {
                erase(list, i + 1);  // M
                erase(list, i);      // A
            } else {
                erase(list, i + 2);  // B
                erase(list, i + 1);  // M
            }
        }
    }
    return list;
}

}  // namespace

std::vector<Turn> datePeaksAndTroughs(const std::vector<double>& cycle, std::size_t window, std::size_t minPhase,
                                      std::size_t minCycle)
{
    std::vector<Turn> out;
    std::size_t t = 0;
    while (t < cycle.size()) {
        if (std::isnan(cycle[t])) {
            ++t;
            continue;
        }
        const std::size_t begin = t;
        while (t < cycle.size() && !std::isnan(cycle[t])) ++t;
        // Indices refer to the whole cycle, and no window reaches across a NaN. Alternation holds
        // within a stretch, not necessarily from one to the next.
        const std::vector<Turn> part = dateStretch(cycle, begin, t, window, minPhase, minCycle);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace reference
