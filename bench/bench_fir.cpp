// Benchmark cases of the FIR filters on a seeded series of 2501 points.
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/bench.h"
#include "core/globals.h"
#include "numerics/databox.h"
#include "numerics/firapply.h"

namespace {

// A quarterly random walk with a cycle, of the full capacity, made once.
struct FirSeries {
    RBOX box;
    LONGVECTOR x;
    // The count and the frequency are set and x is filled before MAKEDATABOX gets both, so the box
    // it works on already describes the whole series.
    FirSeries()
    {
        box.NOPUNCT = MAXARRAY + 1;
        box.DATAFREQUENCY = QUARTERLY;
        const std::vector<double> levels = randomWalk(MAXARRAY + 1, 20240611u);
        // The sine repeats every 10π, about 31.4 points, with an amplitude of 3 on top of the
        // walk's level.
        for (int t = 0; t <= MAXARRAY; ++t) x[t] = levels[static_cast<std::size_t>(t)] + 3 * std::sin(t / 5.0);
        MAKEDATABOX(box, x);
    }
};

FirSeries& series()
{
    // Built on the first call, which falls in a case's untimed warm-up run, so no median includes
    // making the series.
    static FirSeries s;
    return s;
}

FILTERRECORD bandpass(std::int32_t span)
{
    FILTERRECORD f;
    f.FILTERTYPE = BANDPASS;
    f.FILTERSPAN = span;
    f.LOWERCUT = 11.25;
    f.UPPERCUT = 60;
    return f;
}

// Being volatile, it forces each run to store a filtered value, so the optimiser can't discard the
// result as unused.
volatile double sink = 0;

const BenchRegistrar christfitz("christiano-fitzgerald filter of 2501 points", "at most 3 ms", [] {
    static RBOX cycleBox, residueBox;
    static LONGVECTOR cycle, residue;
    // Static, so only the first run enters with false; later runs pass in whatever the previous
    // call left here.
    static bool haveCycle = false;
    FirSeries& s = series();
    APPLYCHRISTFITZFILTER(bandpass(0), s.box, cycleBox, residueBox, s.x, cycle, residue, haveCycle);
    sink = cycle[MAXARRAY / 2];
});

const BenchRegistrar baxterking("baxter-king filter of 2501 points", "at most 60 us", [] {
    static RBOX cycleBox;
    static LONGVECTOR cycle;
    // Kept between runs and handed to the filter itself, so any change made to it would carry into
    // the next run.
    static FILTERRECORD f = bandpass(25);
    FirSeries& s = series();
    APPLYBAXTERKINGFILTER(s.box, cycleBox, f, s.x, cycle);
    sink = cycle[MAXARRAY / 2];
});

const BenchRegistrar henderson("henderson filter of 2501 points", "at most 100 us", [] {
    static RBOX trendBox, residueBox;
    static LONGVECTOR trend, residue;
    // A new record for each run, unlike the baxter-king case.
    FILTERRECORD f;
    f.FILTERSPAN = 23;
    FirSeries& s = series();
    APPLYMUSGRAVEFILTER(s.box, trendBox, residueBox, f, s.x, trend, residue);
    sink = trend[0];
});

const BenchRegistrar binomial("binomial filter of 2501 points", "at most 8 ms", [] {
    static RBOX cycleBox, trendBox;
    static LONGVECTOR cycle, trend;
    FILTERRECORD f;
    f.FILTERSPAN = 23;
    f.FILTERORDER = 22;
    FirSeries& s = series();
    APPLYBINOMIALFILTER(s.box, cycleBox, f, s.x, cycle, trendBox, trend);
    sink = trend[0];
});

}  // namespace
