// Benchmark cases of the engine's FIR filters on a random walk of a million
// points, made once before the first timed run.
#include <cstdint>
#include <vector>

#include "bench/bench.h"
#include "engine/fir.h"

namespace {

constexpr std::size_t MILLION = 1000000;

const std::vector<double>& walk()
{
    static const std::vector<double> y = randomWalk(MILLION);
    return y;
}

struct Outputs {
    std::vector<double> first = std::vector<double>(MILLION);
    std::vector<double> second = std::vector<double>(MILLION);
};

Outputs& outputs()
{
    static Outputs o;
    return o;
}

volatile double sink = 0;

const BenchRegistrar henderson("engine henderson filter of 1000000 points", "at most 30 ms", [] {
    Outputs& o = outputs();
    if (trendex::hendersonFilter(walk(), {23}, o.first, o.second).ok()) sink = o.first[MILLION / 2];
});

const BenchRegistrar baxterKing("engine baxter-king filter of 1000000 points", "at most 40 ms", [] {
    Outputs& o = outputs();
    if (trendex::baxterKingFilter(walk(), trendex::BaxterKingParams{}, o.first).ok()) sink = o.first[MILLION / 2];
});

// A caller that filters series after series keeps the transforms' buffers in
// one workspace; the second case takes fresh buffers on every call, as a
// single call does.
const BenchRegistrar christianoFitzgerald("engine christiano-fitzgerald filter of 1000000 points", "at most 100 ms",
                                          [] {
                                              static trendex::FftWorkspace workspace;
                                              Outputs& o = outputs();
                                              if (trendex::christianoFitzgeraldFilter(
                                                      walk(), trendex::ChristianoFitzgeraldParams{}, o.first, o.second,
                                                      workspace)
                                                      .ok())
                                                  sink = o.second[MILLION / 2];
                                          });

const BenchRegistrar christianoFitzgeraldFresh(
    "engine christiano-fitzgerald filter of 1000000 points, fresh buffers", "none", [] {
        Outputs& o = outputs();
        if (trendex::christianoFitzgeraldFilter(walk(), trendex::ChristianoFitzgeraldParams{}, o.first, o.second).ok())
            sink = o.second[MILLION / 2];
    });

}  // namespace
