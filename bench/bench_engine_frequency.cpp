// Benchmark case of the engine's frequency-domain lowpass filter at a million
// points, on data not detrended (the twofold-differencing route), cut-off 30
// degrees: a random walk made once, the trend and cycle written into buffers
// made once.
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "bench/bench.h"
#include "engine/frequency.h"

namespace {

struct Case {
    std::vector<double> y;
    std::vector<double> trend;
    std::vector<double> cycle;
    explicit Case(std::size_t n) : y(randomWalk(n)), trend(n), cycle(n) {}
    void run()
    {
        trendex::FrequencyFilterParams params;
        params.family = trendex::FrequencyFamily::idealLowpass;
        params.cutoff = std::numbers::pi / 6;
        if (!trendex::twofoldDifferencingFilter(y, params, trend, cycle).ok()) cycle[0] = -1;
    }
};

volatile double sink = 0;

const BenchRegistrar million("engine frequency lowpass filter of 1000000 points", "at most 400 ms", [] {
    static Case c(1000000);
    c.run();
    sink = c.trend[1];
});

}  // namespace
