// Benchmark cases of the frequency-domain filters on a full-length monthly
// series of 2501 points.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "bench/bench.h"
#include "core/globals.h"
#include "numerics/databox.h"
#include "numerics/polynome.h"
#include "numerics/trigonom.h"
#include "numerics/weights.h"

namespace {

// A trending monthly series with a cycle, a seasonal pattern and noise, and
// the residuals of a cubic trend through it; made once.
struct MonthlySeries {
    RBOX box, trendBox, residueBox;
    LONGVECTOR x, trend, residue;
    POLYPARAMETERS polyparas;
    MonthlySeries()
    {
        // The count covers indices 0 to 2500 and is set before MAKEDATABOX and the trend fit
        // receive the box.
        box.NOPUNCT = MAXARRAY + 1;
        box.DATAFREQUENCY = MONTHLY;
        std::uint32_t state = 7;
        for (int t = 0; t <= MAXARRAY; ++t) {
            // Unsigned arithmetic wraps modulo 2^32 and the seed is fixed, so every run filters
            // the same series and timings stay comparable.
            state = state * 1664525u + 1013904223u;
            // The top 24 bits of state over 2^23, less 1, give noise from -1 to just below 1. At t
            // = 0 state is 1025555898, the noise about -0.522 and x[0] about 101.478.
            x[t] = 100 + 0.05 * t + 5 * std::sin(t / 30.0) + 2 * std::cos(std::numbers::pi * t / 6) +
                   ((state >> 8) / 8388608.0 - 1.0);
        }
        MAKEDATABOX(box, x);
        LONGVECTOR weights;
        UNIFORMWGTS(weights, box);
        polyparas.POLYDEGREE = 3;
        bool haveTrend = false, haveResiduals = false;
        MAKEPOLYTREND(polyparas, box, trendBox, residueBox, x, trend, residue, weights, haveTrend, haveResiduals);
    }
};

MonthlySeries& series()
{
    // Built on the first call and then shared by both cases, so a case that altered it would
    // change the other's input.
    static MonthlySeries s;
    return s;
}

// A store to a volatile must be carried out, which keeps the optimiser from dropping a result
// nobody reads.
volatile double sink = 0;

const BenchRegistrar lowpass("frequency lowpass filter of 2501 points", "at most 6 ms", [] {
    static RBOX trendBox, residueBox, cycleBox;
    static LONGVECTOR trend, residue, cycle;
    static FOURIERVEC alpha, beta;
    static bool trendCycle = false, trendResiduals = false;
    FILTERRECORD filter;
    filter.FILTERFAMILY = IDEALLOWPASS;
    filter.FILTERTYPE = LOWPASS;
    filter.CUTOFF = 30;
    filter.UPPERCUT = 30;
    MonthlySeries& s = series();
    ALTLOWPASSFREQUENCY(filter, s.box, trendBox, residueBox, cycleBox, s.x, trend, residue, cycle, alpha, beta,
                        trendCycle, trendResiduals);
    sink = trend[MAXARRAY];
});

const BenchRegistrar bandstop("bandstop filter of 2501 points", "at most 2 ms", [] {
    static RBOX seasonBox;
    static LONGVECTOR season, adjusted;
    static SHORTINTVEC adjacent;
    // Entry 12 is not set here and keeps the zero that FixedArray starts with.
    for (int i = 1; i <= 11; ++i) adjacent[i] = 3;
    MonthlySeries& s = series();
    EXTRACTSEASONS(s.residue, s.x, season, adjacent, seasonBox, s.box, s.residueBox, adjusted);
    sink = adjusted[MAXARRAY];
});

}  // namespace
