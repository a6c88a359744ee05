// Benchmark cases of the finite-sample Wiener-Kolmogorov filters on a
// random walk of the full capacity, 2501 points, each run as the filter page
// runs it: the driver with its copies, records and (for the seasonal
// adjustment) the differencing and the cumulation.
#include <cstdint>
#include <numbers>
#include <vector>

#include "bench/bench.h"
#include "core/globals.h"
#include "numerics/databox.h"
#include "numerics/wiener.h"

namespace {

struct RandomWalk {
    RBOX box;
    LONGVECTOR y;
    RandomWalk()
    {
        box.NOPUNCT = MAXARRAY + 1;
        box.DATAFREQUENCY = MONTHLY;
        const std::vector<double> levels = randomWalk(MAXARRAY + 1, 2501);
        for (int t = 0; t <= MAXARRAY; ++t) y[t] = levels[static_cast<std::size_t>(t)];
        MAKEDATABOX(box, y);
    }
};

RandomWalk& walk()
{
    static RandomWalk w;
    return w;
}

// The components the drivers fill, kept off the stack.
struct Components {
    RBOX trendBox, residueBox, seasonBox;
    LONGVECTOR trend, residue, season;
    bool trendCycle = false, trendResiduals = false, seasonal = false;
};

Components& components()
{
    static Components c;
    return c;
}

volatile double sink = 0;

const BenchRegistrar hp("hp filter of 2501 points", "40 us", [] {
    static FILTERRECORD spec;
    spec.SMOOTHINGPARAMETER = 1600;
    RandomWalk& w = walk();
    Components& c = components();
    MAKEHPTREND(w.box, c.trendBox, c.residueBox, spec, w.y, c.trend, c.residue, c.trendCycle, c.trendResiduals);
    sink = c.trend[MAXARRAY];
});

const BenchRegistrar butterworth("butterworth filter of 2501 points", "400 us", [] {
    static FILTERRECORD spec;
    spec.FILTERORDER = 12;
    spec.CUTOFF = std::numbers::pi / 4;
    RandomWalk& w = walk();
    Components& c = components();
    MAKEBUTTERTREND(w.box, c.trendBox, c.residueBox, spec, w.y, c.trend, c.residue, c.trendCycle, c.trendResiduals);
    sink = c.trend[MAXARRAY];
});

const BenchRegistrar seasonal("seasonal adjustment of 2501 points", "400 us", [] {
    static FILTERRECORD spec;
    static COMPLEXVECTOR poles, zeros, gamma, delta;
    static VECTOR numerator, denominator;
    static POLYPARAMETERS paras;
    RandomWalk& w = walk();
    if (spec.SEASONALITY == 0) {
        spec.SMOOTHINGPARAMETER = 0.125;
        spec.SEASONALPOLE = 0.6;
        SEASONALFILTERSPEC(spec, poles, zeros, gamma, delta, numerator, denominator, w.box);
    }
    Components& c = components();
    DOSEASADJUST(paras, denominator, w.box, c.trendBox, c.seasonBox, w.y, c.trend, c.season, spec, c.seasonal);
    sink = c.trend[MAXARRAY];
});

}  // namespace
