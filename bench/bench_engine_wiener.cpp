// Benchmark cases of the engine's finite-sample Wiener-Kolmogorov filters on
// a random walk of a million points, made once; each run writes the two
// components into spans allocated once.
#include <cstddef>
#include <numbers>
#include <vector>

#include "bench/bench.h"
#include "engine/wiener.h"

namespace {

constexpr std::size_t POINTS = 1000000;

struct Million {
    std::vector<double> y, first, second;
    Million() : y(randomWalk(POINTS, 1000000, 1000)), first(POINTS), second(POINTS) {}
};

Million& million()
{
    static Million m;
    return m;
}

volatile double sink = 0;

const BenchRegistrar hp("engine hp filter of 1000000 points", "20 ms", [] {
    Million& m = million();
    (void)trendex::hpFilter(m.y, trendex::HpParams{1600}, m.first, m.second);
    sink = m.first[POINTS / 2];
});

const BenchRegistrar butterworth("engine butterworth filter of 1000000 points", "150 ms", [] {
    Million& m = million();
    (void)trendex::butterworthFilter(m.y, trendex::ButterworthParams{6, std::numbers::pi / 6}, m.first, m.second);
    sink = m.first[POINTS / 2];
});

const BenchRegistrar seasonal("engine seasonal adjustment of 1000000 points", "250 ms", [] {
    Million& m = million();
    (void)trendex::seasonalAdjustment(m.y, trendex::SeasonalParams{12, 0.125, 0.6}, m.first, m.second);
    sink = m.first[POINTS / 2];
});

}  // namespace
