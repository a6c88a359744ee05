// Benchmark cases of the engine's Hamilton filter (quarterly parameters, h = 8
// and p = 4) and one-sided Hodrick-Prescott filter (lambda 1600) on random
// walks made once, outside the timed runs, writing into outputs made once.
#include <cstdint>
#include <span>
#include <vector>

#include "bench/bench.h"
#include "engine/hamilton.h"
#include "engine/onesided.h"

namespace {

struct Walk {
    std::vector<double> y, trend, cycle;
    explicit Walk(std::size_t n) : y(randomWalk(n, static_cast<std::uint32_t>(n))), trend(n), cycle(n) {}
};

Walk& walkOf(std::size_t n)
{
    static Walk shortWalk(2501), longWalk(1000000);
    return n == 2501 ? shortWalk : longWalk;
}

volatile double sink = 0;

const BenchRegistrar hamilton("hamilton filter of 2501 points", "200 us", [] {
    Walk& w = walkOf(2501);
    const trendex::Status s = trendex::hamiltonFilter(w.y, trendex::HamiltonParams{8, 4}, w.trend, w.cycle);
    sink = s.ok() ? w.cycle.back() : 0;
});

const BenchRegistrar oneSided("one-sided hp filter of 2501 points", "100 us", [] {
    Walk& w = walkOf(2501);
    const trendex::Status s = trendex::hpFilterOneSided(w.y, 1600, w.trend, w.cycle);
    sink = s.ok() ? w.trend.back() : 0;
});

const BenchRegistrar oneSidedMillion("engine one-sided hp filter of 1000000 points", "60 ms", [] {
    Walk& w = walkOf(1000000);
    const trendex::Status s = trendex::hpFilterOneSided(w.y, 1600, w.trend, w.cycle);
    sink = s.ok() ? w.trend.back() : 0;
});

}  // namespace
