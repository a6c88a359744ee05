// Peaks and troughs of a cycle for the tests' references, by the dating rule
// of the engine's comparison followed literally: candidates found by looking
// at every point's window, then each censoring step applied to the first
// offending pair or triple found by scanning the list from its start, again
// from the start after every change. O(T k + m^2) for m candidates: slow and
// simple on purpose.
#pragma once

#include <cstddef>
#include <vector>

namespace reference {

struct Turn {
    std::size_t index = 0;
    bool peak = true;
    bool operator==(const Turn&) const = default;
};

// The cycle's NaN points separate stretches dated one by one.
std::vector<Turn> datePeaksAndTroughs(const std::vector<double>& cycle, std::size_t window, std::size_t minPhase,
                                      std::size_t minCycle);

}  // namespace reference
