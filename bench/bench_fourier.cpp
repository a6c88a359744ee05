// Benchmark case of the Fourier coefficient sets: every Fourier frequency of a
// full-length series of 2501 points by direct sums over the sample.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "bench/bench.h"
#include "core/globals.h"
#include "numerics/fourier.h"

namespace {

// A trending, cyclical series of the full capacity, made once.
struct FullSeries {
    RBOX box;
    LONGVECTOR x;
    FullSeries()
    {
        box.NOPUNCT = MAXARRAY + 1;
        std::uint32_t state = 1;
        for (int t = 0; t <= MAXARRAY; ++t) {
            state = state * 1664525u + 1013904223u;
            x[t] = 100 + 0.05 * t + 5 * std::sin(t / 30.0) + ((state >> 8) / 8388608.0 - 1.0);
        }
    }
};

volatile double sink = 0;

const BenchRegistrar coefficients("fourier coefficient set of 2501 points", "at most 3 ms", [] {
    static FullSeries s;
    static FOURIERVEC alpha, beta;
    const std::int32_t T = s.box.NOPUNCT;
    BANDPASSCOEFFICIENTS(s.box, s.x, 2 * std::numbers::pi / T, 0, T / 2, alpha, beta);
    sink = alpha[T / 2] + beta[1];
});

}  // namespace
