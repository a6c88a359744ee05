// Benchmark cases of the spectral and polynomial routines on a full-length
// series of 2501 points.
#include <cmath>
#include <cstdint>

#include "bench/bench.h"
#include "core/globals.h"
#include "numerics/databox.h"
#include "numerics/perigram.h"
#include "numerics/polynome.h"
#include "numerics/weights.h"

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
            // Unsigned arithmetic wraps modulo 2^32, and the top 24 bits scaled by 2^23 less one
            // give noise in [-1, 1). From state 1 the first step gives 1015568748, shifted
            // 3967065, noise about -0.527, so x[0] is about 99.473.
            state = state * 1664525u + 1013904223u;
            x[t] = 100 + 0.05 * t + 5 * std::sin(t / 30.0) + ((state >> 8) / 8388608.0 - 1.0);
        }
        MAKEDATABOX(box, x);
    }
};

FullSeries& series()
{
    // Shared by both cases and built during the first warm-up run, outside the timing.
    static FullSeries s;
    return s;
}

volatile double sink = 0;

const BenchRegistrar periodogram("periodogram of 2501 points", "at most 80 us", [] {
    static RBOX spectraBox;
    static IBOX screen, post;
    static POINTSVECTOR spectrum;
    FullSeries& s = series();
    MAKEPERIODOGRAMVECTOR(s.box, spectraBox, screen, post, s.x, spectrum);
    sink = spectraBox.YMAX;
});

const BenchRegistrar polyfit("polynomial trend of degree 15, 2501 points", "well under 1 ms", [] {
    static POLYPARAMETERS paras;
    static RBOX trendBox, residueBox;
    static LONGVECTOR trend, residue, weights;
    static bool haveTrend = false, haveResiduals = false;
    FullSeries& s = series();
    // Static storage starts at zero, so the weights are filled on the first run, the untimed
    // warm-up; once the first weight is non-zero, later runs skip this and time the fit alone.
    if (weights[0] == 0) UNIFORMWGTS(weights, s.box);
    paras.POLYDEGREE = 15;
    MAKEPOLYTREND(paras, s.box, trendBox, residueBox, s.x, trend, residue, weights, haveTrend, haveResiduals);
    sink = trend[MAXARRAY];
});

}  // namespace
