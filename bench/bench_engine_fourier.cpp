// Benchmark cases of the engine's periodogram at a million points, of a
// length of many small factors and of a prime length (the chirp-z route): a
// random walk made once, the ordinates written into a buffer made once.
#include <cstdint>
#include <span>
#include <vector>

#include "bench/bench.h"
#include "engine/fourier.h"

namespace {

struct Case {
    std::vector<double> y;
    std::vector<double> ordinates;
    explicit Case(std::size_t n) : y(randomWalk(n)), ordinates(n / 2 + 1) {}
    void run()
    {
        if (!trendex::periodogram(y, ordinates).ok()) ordinates[0] = -1;
    }
};

volatile double sink = 0;

const BenchRegistrar million("engine periodogram of 1000000 points", "at most 100 ms", [] {
    static Case c(1000000);
    c.run();
    sink = c.ordinates[1];
});

const BenchRegistrar prime("engine periodogram of 999983 points", "at most 400 ms", [] {
    static Case c(999983);
    c.run();
    sink = c.ordinates[1];
});

}  // namespace
