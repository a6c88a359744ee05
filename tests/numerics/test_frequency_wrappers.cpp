// The program's frequency-domain routines against the engine's calls they
// wrap, on random series: the two filter routes, the bandstop, the turning
// points, the coefficient weightings, the filled ends and the synthetic
// segments. The wrappers copy to and from the records, so the values agree
// exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/extension.h"
#include "engine/frequency.h"
#include "numerics/databox.h"
#include "numerics/fourier.h"
#include "numerics/taper.h"
#include "numerics/trigonom.h"

namespace {

constexpr double PI = std::numbers::pi;

// Steps in [-1, 1) in multiples of 2^-23, fixed by the start value, so a failing case can be run
// again with the same data.
double noise(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0 - 1.0;
}

std::vector<double> randomWalk(int T, std::uint32_t seed)
{
    std::vector<double> y(static_cast<std::size_t>(T));
    double level = 50;
    for (double& v : y) v = level += noise(seed);
    return y;
}

// Puts a series and its record into a fresh state. Entries of x past the end of the values are not
// cleared, so readers must go by NOPUNCT or a known length.
void load(const std::vector<double>& values, int frequency, RBOX& box, LONGVECTOR& x)
{
    // The reset drops what an earlier routine left in the record, such as a longer count after an
    // extension. The count and frequency are then set before MAKEDATABOX is called.
    box = RBOX{};
    box.NOPUNCT = static_cast<std::int32_t>(values.size());
    box.DATAFREQUENCY = frequency;
    for (std::size_t t = 0; t < values.size(); ++t) x[static_cast<std::int32_t>(t)] = values[t];
    MAKEDATABOX(box, x);
}

// Copies the first n points so that whole vectors can be compared. The n may exceed the length
// loaded when a routine has extended the series.
std::vector<double> valuesOf(const LONGVECTOR& x, int n) { return std::vector<double>(&x[0], &x[0] + n); }

// Turns the program's frequency constant into the number of points in a year that the engine
// expects; whatever is neither monthly nor quarterly counts as 1.
std::size_t yearOf(int frequency) { return frequency == MONTHLY ? 12 : frequency == QUARTERLY ? 4 : 1; }

// A filter record as the page's checks leave it, and the engine's filter
// with the same cut-offs in radians.
struct Filters {
    std::string name;
    FILTERRECORD record;
    trendex::FrequencyFilterParams engine;
};

// The year length is not set here: the differencing test fills it in for each frequency, and the
// residual test runs with the engine's default.
std::vector<Filters> filters()
{
    std::vector<Filters> all;
    {
        Filters f{"ideal lowpass at 40 degrees", {}, {}};
        f.record.FILTERFAMILY = IDEALLOWPASS;
        // The program's record holds the cut-off twice, as CUTOFF and as the upper edge of a band
        // from 0, both in degrees. The engine takes one cut-off in radians, 40 degrees being about
        // 0.698.
        f.record.CUTOFF = f.record.UPPERCUT = 40;
        f.record.LOWERCUT = 0;
        f.engine.family = trendex::FrequencyFamily::idealLowpass;
        f.engine.cutoff = 40 * PI / 180;
        all.push_back(f);
    }
    {
        Filters f{"ideal bandpass from 25 to 70 degrees", {}, {}};
        f.record.FILTERFAMILY = IDEALBANDPASS;
        f.record.LOWERCUT = 25;
        f.record.UPPERCUT = 70;
        f.engine.family = trendex::FrequencyFamily::idealBandpass;
        f.engine.lower = 25 * PI / 180;
        f.engine.upper = 70 * PI / 180;
        all.push_back(f);
    }
    {
        Filters f{"Butterworth of order 5 at 35 degrees", {}, {}};
        f.record.FILTERFAMILY = BUTTERWORTH;
        f.record.FILTERORDER = 5;
        f.record.CUTOFF = 35;
        f.record.LOWERCUT = 0;
        // This filter has a gradual response and no sharp band edges, so the band limits span the
        // whole range from 0 to 180 degrees.
        f.record.UPPERCUT = 180;
        f.engine.family = trendex::FrequencyFamily::butterworth;
        f.engine.order = 5;
        f.engine.cutoff = 35 * PI / 180;
        all.push_back(f);
    }
    {
        Filters f{"Hodrick-Prescott with lambda 1600", {}, {}};
        f.record.FILTERFAMILY = HODRICKPRESCOTT;
        // The smoothing parameter is not an angle and goes to both sides unchanged.
        f.record.SMOOTHINGPARAMETER = 1600;
        f.record.LOWERCUT = 0;
        f.record.UPPERCUT = 180;
        f.engine.family = trendex::FrequencyFamily::hodrickPrescott;
        f.engine.lambda = 1600;
        all.push_back(f);
    }
    return all;
}

// Lengths where no cut-off above falls half-way between two Fourier
// frequencies, so that degrees and radians round to the same index.
constexpr int LENGTHS[] = {3, 50, 97, 1001, 2501};

}  // namespace

TEST(FrequencyWrappers, DifferencingRouteIsTheEngines)
{
    // The rounding matters for new lengths: with 36 points the step is 10 degrees and the 25
    // degree cut-off falls at index 2.5, where a tiny error in the radians could choose the other
    // index. With 50 points it falls at about 3.47.
    for (int T : LENGTHS) {
        for (int frequency : {ANNUAL, QUARTERLY, MONTHLY}) {
            const std::vector<double> y = randomWalk(T, static_cast<std::uint32_t>(T + frequency));
            // A copy of the filter, because the year length is written into it below.
            for (Filters f : filters()) {
                SCOPED_TRACE(f.name + ", " + std::to_string(T) + " points, frequency " + std::to_string(frequency));
                RBOX dataBox, trendBox, residueBox, cycleBox;
                LONGVECTOR data, trend, residue, cycle;
                FOURIERVEC alpha, beta;
                bool trendCycle = false, trendResiduals = false;
                load(y, frequency, dataBox, data);
                // Some pairs of filter and length cannot take this route. The prediction, the
                // wrapper's return value and the engine's status must then agree, so a refusal is
                // an accepted result and not a failure.
                const bool possible = DIFFERENCINGROUTEPOSSIBLE(f.record, T);
                ASSERT_EQ(ALTLOWPASSFREQUENCY(f.record, dataBox, trendBox, residueBox, cycleBox, data, trend, residue,
                                              cycle, alpha, beta, trendCycle, trendResiduals),
                          possible);
                f.engine.yearLength = yearOf(frequency);
                trendex::FourierCoefficients coefficients;
                std::vector<double> engineTrend(y.size()), engineCycle(y.size());
                const trendex::Status status =
                    trendex::twofoldDifferencingFilter(y, f.engine, engineTrend, engineCycle, &coefficients);
                ASSERT_EQ(status.ok(), possible) << status.message();
                // After a refusal no output is compared.
                if (!possible) continue;
                EXPECT_EQ(valuesOf(cycle, T), engineCycle);
                // The engine's vectors set how many coefficients are compared, starting at index
                // 0.
                EXPECT_EQ(std::vector<double>(&alpha[0], &alpha[0] + coefficients.alpha.size()), coefficients.alpha);
                EXPECT_EQ(std::vector<double>(&beta[0], &beta[0] + coefficients.beta.size()), coefficients.beta);
                // For the bandpass the comparison ends with the cycle and the coefficients; the
                // trend and residue are compared for the other families.
                if (f.record.FILTERFAMILY == IDEALBANDPASS) continue;
                EXPECT_EQ(valuesOf(trend, T), engineTrend);
                // For these families the residue and the cycle hold the same series, so both are
                // held against the engine's cycle.
                EXPECT_EQ(valuesOf(residue, T), engineCycle);
            }
        }
    }
}

TEST(FrequencyWrappers, ResidualRouteIsTheEngines)
{
    for (int T : LENGTHS) {
        const std::vector<double> r = randomWalk(T, static_cast<std::uint32_t>(3 * T));
        for (const Filters& f : filters()) {
            SCOPED_TRACE(f.name + ", " + std::to_string(T) + " points");
            RBOX dataBox, trendBox, residueBox, cycleBox;
            LONGVECTOR trend, residue, cycle;
            FOURIERVEC alpha, beta;
            POLYPARAMETERS polyparas;
            std::int32_t fourierPoints = 0;
            bool extrapolated = false, trendCycle = false, businessCycle = false;
            // Here the walk stands for the residuals of a trend already removed, so it is loaded
            // as the residue and not as the data. The data record is just a copy of the residue's.
            load(r, QUARTERLY, residueBox, residue);
            dataBox = residueBox;
            ASSERT_TRUE(LOWPASSFREQUENCY(f.record, polyparas, dataBox, trendBox, residueBox, cycleBox, trend, residue,
                                         cycle, alpha, beta, fourierPoints, extrapolated, false, trendCycle,
                                         businessCycle));
            trendex::FourierCoefficients coefficients;
            std::vector<double> engineCycle(r.size());
            ASSERT_TRUE(trendex::residualFrequencyFilter(r, f.engine, engineCycle, &coefficients).ok());
            EXPECT_EQ(valuesOf(cycle, T), engineCycle);
            EXPECT_EQ(std::vector<double>(&alpha[0], &alpha[0] + coefficients.alpha.size()), coefficients.alpha);
            EXPECT_EQ(std::vector<double>(&beta[0], &beta[0] + coefficients.beta.size()), coefficients.beta);
            // The coefficients belong to a series of the original length, with no points added.
            // GETTURNINGPOINTS takes this count along with alpha and beta, so it has to follow the
            // filter call.
            EXPECT_EQ(fourierPoints, T);

            // The turning points of the lowpass cycle: the engine's derivative
            // on the frame's grid and its sign changes, as pixels.
            if (f.record.FILTERFAMILY != IDEALLOWPASS) continue;
            IBOX screen;
            // The frame's width in pixels is also the number of grid points, so it must equal the
            // 510 given to the engine and the number of derivative values compared.
            screen.BOXWDT = 510;
            RBOX seasonBox;
            LONGVECTOR derivative;
            IVECTOR turnpoint;
            ASSERT_TRUE(GETTURNINGPOINTS(f.record, residueBox, seasonBox, screen, alpha, beta, fourierPoints,
                                         derivative, turnpoint));
            // The engine starts again from the residuals, while the wrapper works from the
            // coefficients found above. Agreement therefore covers both steps.
            const auto turns = trendex::lowpassTurningPoints(r, f.engine.cutoff, 510);
            ASSERT_TRUE(turns.ok());
            EXPECT_EQ(valuesOf(derivative, 510), turns->derivative);
            // The wrapper keeps at most MAXTURNINGPOINTS positions, while the engine's list may be
            // longer. Entry 0 holds the count and the positions follow from entry 1, hence the
            // shift by one.
            const std::size_t kept = std::min<std::size_t>(turns->points.size(), MAXTURNINGPOINTS);
            ASSERT_EQ(turnpoint[0], static_cast<std::int32_t>(kept));
            for (std::size_t i = 0; i < kept; ++i)
                EXPECT_EQ(turnpoint[static_cast<std::int32_t>(i + 1)], static_cast<std::int32_t>(turns->points[i]));
        }
    }
}

TEST(FrequencyWrappers, BandstopIsTheEngines)
{
    for (int T : {16, 97, 2501}) {
        for (int frequency : {QUARTERLY, MONTHLY}) {
            SCOPED_TRACE(std::to_string(T) + " points, frequency " + std::to_string(frequency));
            const std::vector<double> y = randomWalk(T, static_cast<std::uint32_t>(T * frequency));
            // A second walk, unlike the data: the seasonal part is taken from r but subtracted
            // from y, so mixing up the two inputs would show.
            const std::vector<double> r = randomWalk(T, static_cast<std::uint32_t>(T + frequency));
            SHORTINTVEC adjacent;
            std::vector<std::size_t> counts;
            for (int i = 1; i < frequency; ++i) {
                // The program counts harmonics from 1 and the engine from 0: adjacent[1] = 1
                // matches counts[0], adjacent[2] = 2 matches counts[1], and adjacent[3] = 0
                // matches counts[2].
                adjacent[i] = i % 3;
                counts.push_back(static_cast<std::size_t>(i % 3));
            }
            RBOX dataBox, residueBox, seasonBox;
            LONGVECTOR data, residue, season, adjusted;
            load(y, frequency, dataBox, data);
            load(r, frequency, residueBox, residue);
            ASSERT_TRUE(EXTRACTSEASONS(residue, data, season, adjacent, seasonBox, dataBox, residueBox, adjusted));
            std::vector<double> seasonal(r.size());
            ASSERT_TRUE(trendex::seasonalComponent(r, {yearOf(frequency), counts}, seasonal).ok());
            EXPECT_EQ(valuesOf(season, T), seasonal);
            // The adjusted series is the data less the seasonal part, in a single subtraction, so
            // even the last digit must match.
            for (int t = 0; t < T; ++t)
                ASSERT_EQ(adjusted[t], y[static_cast<std::size_t>(t)] - seasonal[static_cast<std::size_t>(t)]);

            VECTOR points;
            std::int32_t P = 0;
            // P comes back as the number of frequencies, stored from points[1] to points[P].
            SUPPLEMENTARYPOINTS(residueBox, 2 * PI / T, adjacent, points, P);
            const auto omegas = trendex::bandstopFrequencies({yearOf(frequency), counts}, 2 * PI / T);
            ASSERT_TRUE(omegas.ok());
            // Comparing whole vectors checks the number of frequencies and their order as well as
            // their values.
            EXPECT_EQ(std::vector<double>(&points[1], &points[1] + P), omegas.value());
        }
    }
}

TEST(FrequencyWrappers, CoefficientWeightingsAreTheEngines)
{
    FILTERRECORD spec;
    spec.FILTERORDER = 6;
    spec.CUTOFF = 27;
    spec.SMOOTHINGPARAMETER = 14400;
    using trendex::FrequencyFamily;
    using trendex::FrequencyRoute;
    struct Case {
        std::string name;
        // The five routines share this signature and change the two coefficient arrays in place.
        void (*routine)(const FILTERRECORD&, std::int32_t, double, FOURIERVEC&, FOURIERVEC&);
        FrequencyFamily family;
        FrequencyRoute route;
    };
    // The two routines for the residual route are paired with that route in the engine, and the
    // three that inflate are paired with the differencing route. The same family has different
    // weights on the two routes, so a wrong pairing would fail.
    const Case CASES[] = {
        {"BUTTERFREQUENCYORDINATES", BUTTERFREQUENCYORDINATES, FrequencyFamily::butterworth, FrequencyRoute::residuals},
        {"HPFREQUENCYORDINATES", HPFREQUENCYORDINATES, FrequencyFamily::hodrickPrescott, FrequencyRoute::residuals},
        {"INFLATEBUTTERORDINATES", INFLATEBUTTERORDINATES, FrequencyFamily::butterworth, FrequencyRoute::differencing},
        {"INFLATEHPORDINATES", INFLATEHPORDINATES, FrequencyFamily::hodrickPrescott, FrequencyRoute::differencing},
        {"INFLATEBINOMIALORDINATES", INFLATEBINOMIALORDINATES, FrequencyFamily::binomial, FrequencyRoute::differencing},
    };
    // U is 166. As T is odd, the highest frequency is 332/333 of pi, just short of the Nyquist
    // frequency.
    const int T = 333, U = T / 2;
    const double step = 2 * PI / T;
    std::uint32_t state = 5;
    // These stay unchanged, so that each routine and the engine start from the same coefficients.
    FOURIERVEC a0, b0;
    for (int j = 0; j <= U; ++j) {
        a0[j] = noise(state);
        b0[j] = noise(state);
    }
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // Fresh copies, since the routine overwrites its arguments; without them the weights of
        // one case would carry over into the next.
        FOURIERVEC a = a0, b = b0;
        c.routine(spec, U, step, a, b);
        trendex::FrequencyFilterParams params;
        params.family = c.family;
        params.order = 6;
        // The same 27 degrees as in the record, in radians for the engine.
        params.cutoff = 27 * PI / 180;
        params.lambda = 14400;
        // Both ends count, so indices 0 to 166 make 167 values.
        std::vector<double> ea(&a0[0], &a0[0] + U + 1), eb(&b0[0], &b0[0] + U + 1);
        ASSERT_TRUE(
            trendex::weightFourierCoefficients(params, c.route, step, {0, static_cast<std::size_t>(U)}, ea, eb).ok());
        EXPECT_EQ(std::vector<double>(&a[0], &a[0] + U + 1), ea);
        EXPECT_EQ(std::vector<double>(&b[0], &b[0] + U + 1), eb);
    }
    // The re-inflation of an ideal band.
    FOURIERVEC a = a0, b = b0;
    // The weighting starts at index 20, but the comparison below starts at 0, so the entries under
    // the band must agree too.
    INFLATEFOURIERCOEFFICIENTS(2, 20, U, step, a, b);
    trendex::FrequencyFilterParams band;
    band.family = FrequencyFamily::idealBandpass;
    // Limits of 0 and pi enclose all the indices in use, so the ideal band removes nothing and the
    // re-inflation alone is compared.
    band.lower = 0;
    band.upper = PI;
    std::vector<double> ea(&a0[0], &a0[0] + U + 1), eb(&b0[0], &b0[0] + U + 1);
    ASSERT_TRUE(trendex::weightFourierCoefficients(band, FrequencyRoute::differencing, step,
                                                   {20, static_cast<std::size_t>(U)}, ea, eb)
                    .ok());
    EXPECT_EQ(std::vector<double>(&a[0], &a[0] + U + 1), ea);
    EXPECT_EQ(std::vector<double>(&b[0], &b[0] + U + 1), eb);
}

TEST(FrequencyWrappers, FilledEndsAndSegmentsAreTheEngines)
{
    for (int frequency : {ANNUAL, QUARTERLY, MONTHLY}) {
        SCOPED_TRACE(frequency);
        const int T = 150;
        const std::vector<double> y = randomWalk(T, static_cast<std::uint32_t>(frequency));

        RBOX box;
        LONGVECTOR x;
        load(y, frequency, box, x);
        FILLTHEENDS(box, x);
        // A second copy of the walk, as both FILLTHEENDS and the engine's call work in place.
        std::vector<double> ends = y;
        ASSERT_TRUE(trendex::fillDifferenceEnds(ends, yearOf(frequency)).ok());
        EXPECT_EQ(valuesOf(x, T), ends);

        // The tapered display copy and the circular extensions.
        RBOX residueBox, cycleBox;
        LONGVECTOR residue, cycle;
        load(y, frequency, residueBox, residue);
        std::int32_t tadd = 0, tvert = 0, tvert2 = 0;
        bool rotated = false;
        // The display copy goes to cycle and has 15 more points at each end, 180 in all. The tadd
        // set here is handed to ADDEXTENSIONS, so the two calls must stay in this order.
        ASSERT_TRUE(MAKETAPEREDCOPY(15, residueBox, cycleBox, residue, cycle, tadd, tvert, tvert2, rotated));
        EXPECT_EQ(valuesOf(cycle, T + 30), trendex::taperedExtensions(y, 15).value());
        ASSERT_TRUE(ADDEXTENSIONS(tadd, residueBox, residue));
        // The extended series has 179 points, one fewer than the display copy.
        EXPECT_EQ(valuesOf(residue, T + 29), trendex::circularTaper(y, 15).value());

        // The morph and its rotated display copy.
        load(y, frequency, residueBox, residue);
        // The residue was loaded afresh just above because ADDEXTENSIONS had lengthened it. This
        // call also sets tadd anew, for the rotation below.
        ASSERT_TRUE(
            MAKEMORPHINGSEGMENT(30, frequency, residueBox, cycleBox, residue, cycle, tadd, tvert, tvert2, rotated));
        const trendex::MorphSegment segment = trendex::morphSegment(30, yearOf(frequency)).value();
        std::vector<double> morphed = trendex::circularMorph(y, segment).value();
        // The new length is read from the record, as the morph adds points to the original 150.
        EXPECT_EQ(valuesOf(residue, residueBox.NOPUNCT), morphed);
        // The rotation is in place, so the unrotated series must be compared first. The shift is
        // half the original length plus the tadd from the morph call, 75 + tadd here.
        trendex::rotateSeries(morphed, T / 2 + tadd);
        EXPECT_EQ(valuesOf(cycle, cycleBox.NOPUNCT), morphed);
    }
}
