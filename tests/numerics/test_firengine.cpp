// The program's FIR routines against the engine's, on random series: the
// weights, the Henderson and Baxter-King filters and the impulse responses
// are the engine's, with the records' degrees turned to radians and the
// program's zeros where the engine has no value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fir.h"
#include "numerics/databox.h"
#include "numerics/firapply.h"
#include "numerics/firfilt.h"
#include "numerics/firimpulse.h"
#include "tests/support/reference/fir.h"

namespace {

// Fills the output vectors before a call, so that elements the routine leaves alone can be
// recognised.
constexpr double SENTINEL = -999;

// Many comparisons below are exact, so the order of the operations matters: multiplying by a
// precomputed pi / 180 could differ in the last bit and make equal results look different.
double radians(double degrees) { return std::numbers::pi * degrees / 180; }

// The default cuts in degrees stand for cycles of 360 / 11.25 = 32 and 360 / 60 = 6 periods.
FILTERRECORD record(int span, double lower = 11.25, double upper = 60, bool adjust = true)
{
    FILTERRECORD f;
    f.FILTERTYPE = BANDPASS;
    f.FILTERSPAN = span;
    f.LOWERCUT = lower;
    f.UPPERCUT = upper;
    f.TRUNCADJUSTMENT = adjust;
    return f;
}

// Copies n elements from index from onward, so that they can be compared with an engine vector in
// one step, length included. Musgrave weights are read from index 1, the symmetric ones from lag
// 0.
std::vector<double> firstOf(const VECTOR& v, std::size_t n, int from = 0)
{
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = v[from + static_cast<int>(i)];
    return out;
}

// Takes a range by pointer because n may be MAXARRAY + 1, which ends one past the last element.
std::vector<double> firstOf(const LONGVECTOR& v, int n) { return std::vector<double>(&v[0], &v[0] + n); }

// Builds the program's form of a series. Only the count and frequency are set by hand, as the
// tests below compare no difference order.
struct Series {
    RBOX box;
    LONGVECTOR x;
    explicit Series(const std::vector<double>& values, int frequency = QUARTERLY)
    {
        x.fill(SENTINEL);
        box.NOPUNCT = static_cast<int>(values.size());
        box.DATAFREQUENCY = frequency;
        for (std::size_t t = 0; t < values.size(); ++t) x[static_cast<int>(t)] = values[t];
        MAKEDATABOX(box, x);
    }
};

}  // namespace

TEST(FirEngineWrappers, WeightsAreTheEngines)
{
    // The spans the page takes and others up to the widest a record holds;
    // an even span has the weights of the odd span below it.
    for (int span : {1, 2, 3, 5, 6, 7, 13, 23, 24, 33, 101, 199, 200}) {
        // Span 6 gives 2 * (5 / 2) + 1 = 5 in integer arithmetic and so 3 weights, for lags 0 to
        // 2; negative lags are implied by symmetry. Span 1 leaves a single weight.
        const std::size_t odd = 2 * static_cast<std::size_t>((span - 1) / 2) + 1;
        const std::size_t lags = (odd + 1) / 2;
        VECTOR w;
        GETHENDERSONWEIGHTS(record(span), w);
        // The comparison is exact, not within a tolerance: the wrapper has to deliver the engine's
        // own doubles.
        EXPECT_EQ(firstOf(w, lags), trendex::hendersonWeights({odd}).value()) << span;
        GETBINOMIALWEIGHTS(record(span), w);
        EXPECT_EQ(firstOf(w, lags), trendex::binomialWeights({odd - 1}).value()) << span;
        // R is the number of weights asked for, from 1 up to the span. Above 20 it moves in steps
        // of 7 to limit the work, so for 23 it takes the values 1, 8, 15 and 22.
        for (std::size_t R = 1; R <= odd; R += (odd > 20 ? 7 : 1)) {
            VECTOR u;
            GETMUSGRAVEWEIGHTS(record(span), static_cast<std::int32_t>(R), u);
            EXPECT_EQ(firstOf(u, R, 1), trendex::musgraveWeights({odd}, R).value()) << span << " " << R;
        }
        for (bool adjust : {false, true}) {
            trendex::BaxterKingParams params;
            // The span is handed over unrounded, even when it is even, so the engine must itself
            // come down to the odd span for the lengths to match.
            params.span = static_cast<std::size_t>(span);
            params.lower = radians(20);
            params.upper = radians(75);
            params.adjust = adjust;
            // w is reused from the calls above and may hold older values past the first lags
            // elements, which is why only those are compared.
            GETTRUNCIDEALWEIGHTS(record(span, 20, 75, adjust), w);
            EXPECT_EQ(firstOf(w, lags), trendex::baxterKingWeights(params).value()) << span;
            // The routine takes the cutoff by reference in degrees and hands it back in radians.
            // It is declared anew in each round, because a second call with the same variable
            // would convert it twice.
            double cutoff = 40;
            LOWPASSTRUNCWEIGHTS(w, cutoff, span, adjust);
            EXPECT_EQ(cutoff, radians(40));
            EXPECT_EQ(firstOf(w, lags),
                      trendex::truncatedLowpassWeights(radians(40), static_cast<std::size_t>(span), adjust).value())
                << span;
        }
    }
    RBOX box;
    // The number of weights follows from the count in the record, so no series has to be built for
    // this call.
    box.NOPUNCT = MAXARRAY + 1;
    LONGVECTOR b;
    GETFURLONGWEIGHTS(record(0, 13, 97), box, b);
    EXPECT_EQ(firstOf(b, MAXARRAY + 1), trendex::idealBandpassWeights(radians(13), radians(97), MAXARRAY + 1).value());
}

TEST(FirEngineWrappers, HendersonFilterIsTheEngines)
{
    struct Case {
        int span, T;
    };
    const std::vector<Case> cases = {{5, 5}, {7, 31}, {13, 13}, {13, 400}, {23, 23}, {23, MAXARRAY + 1}, {6, 40}};
    for (const Case& c : cases) {
        const std::vector<double> data = reference::fir::randomWalk(c.T, 300 + static_cast<unsigned>(c.T));
        Series s(data);
        RBOX trendBox, residueBox;
        LONGVECTOR trend, residue;
        trend.fill(SENTINEL);
        residue.fill(SENTINEL);
        FILTERRECORD f = record(c.span);
        ASSERT_TRUE(APPLYMUSGRAVEFILTER(s.box, trendBox, residueBox, f, s.x, trend, residue));
        // The program accepts the even span 6 as it stands, while the engine is given the odd span
        // 5 for the same result.
        const std::size_t odd = 2 * static_cast<std::size_t>((c.span - 1) / 2) + 1;
        const auto engine = trendex::hendersonFilter(data, {odd});
        ASSERT_TRUE(engine.ok());
        EXPECT_EQ(firstOf(trend, c.T), engine->trend) << c.span << " " << c.T;
        EXPECT_EQ(firstOf(residue, c.T), engine->cycle) << c.span << " " << c.T;
        // A series of MAXARRAY + 1 points leaves no element after its end to look at.
        if (c.T <= MAXARRAY) {
            EXPECT_EQ(trend[c.T], SENTINEL);
        }
        EXPECT_EQ(trendBox.NOPUNCT, c.T);
    }

    // A value that is not a number is refused like a short series.
    std::vector<double> gap = reference::fir::randomWalk(40, 2);
    // Forty points are ample for span 13, so the refusal that follows can come only from this
    // value.
    gap[20] = std::nan("");
    Series s(gap);
    RBOX trendBox, residueBox;
    trendBox.NOPUNCT = 77;
    LONGVECTOR trend, residue;
    trend.fill(SENTINEL);
    FILTERRECORD f = record(13);
    EXPECT_FALSE(APPLYMUSGRAVEFILTER(s.box, trendBox, residueBox, f, s.x, trend, residue));
    EXPECT_EQ(trendBox.NOPUNCT, 77);
    // Point 6 has the window 0 to 12, which does not reach the bad value at 20. That it is still
    // unwritten shows that the whole series is refused, not just the points near the gap.
    EXPECT_EQ(trend[6], SENTINEL);
}

TEST(FirEngineWrappers, BaxterKingFilterIsTheEnginesWithZerosForNoValue)
{
    struct Case {
        int span, T;
        double lower, upper;
    };
    const std::vector<Case> cases = {
        {3, 3, 30, 90},   {25, 25, 11.25, 60}, {25, 300, 11.25, 60}, {33, MAXARRAY + 1, 5, 45},
        {4, 50, 20, 100}, {25, 24, 11.25, 60},  // too short: zeros throughout
    };
    for (const Case& c : cases) {
        const std::vector<double> data = reference::fir::randomWalk(c.T, 500 + static_cast<unsigned>(c.T));
        Series s(data);
        RBOX cycleBox;
        LONGVECTOR cycle;
        cycle.fill(SENTINEL);
        // The adjustment goes in switched off and is expected back switched on, so the filter
        // overrides the caller's choice and changes the record it was given.
        FILTERRECORD f = record(c.span, c.lower, c.upper, false);
        APPLYBAXTERKINGFILTER(s.box, cycleBox, f, s.x, cycle);
        EXPECT_TRUE(f.TRUNCADJUSTMENT);

        trendex::BaxterKingParams params;
        params.span = static_cast<std::size_t>(c.span);
        params.lower = radians(c.lower);
        params.upper = radians(c.upper);
        // Starting from zeros gives the expected result for 24 points and span 25 as well, where
        // the engine reports failure and the block below is skipped.
        std::vector<double> engine(data.size(), 0.0);
        if (trendex::baxterKingFilter(data, params, engine).ok()) {
            // The engine marks points without a value by NaN and the program by zero. They have to
            // be replaced before the comparison, since NaN is not equal even to itself.
            for (double& v : engine)
                if (std::isnan(v)) v = 0;
        }
        EXPECT_EQ(firstOf(cycle, c.T), engine) << c.span << " " << c.T;
        if (c.T <= MAXARRAY) {
            EXPECT_EQ(cycle[c.T], SENTINEL);
        }
        EXPECT_EQ(cycleBox.NOPUNCT, c.T);
    }
}

TEST(FirEngineWrappers, ChristianoFitzgeraldFilterIsTheEngines)
{
    struct Case {
        int frequency, T;
        // The engine is told the points per year directly, whereas the program has to derive them
        // from the frequency; OTHER is treated like annual data, with 1.
        std::size_t yearLength;
        double lower, upper;
    };
    const std::vector<Case> cases = {
        {QUARTERLY, 150, 4, 11.25, 60},
        {MONTHLY, 300, 12, 15, 30},
        {ANNUAL, 2, 1, 45, 120},
        {OTHER, 80, 1, 20, 180},
        {QUARTERLY, MAXARRAY + 1, 4, 11.25, 60},
    };
    for (const Case& c : cases) {
        const std::vector<double> data = reference::fir::randomWalk(c.T, 700 + static_cast<unsigned>(c.T));
        Series s(data, c.frequency);
        RBOX cycleBox, residueBox;
        LONGVECTOR cycle, residue;
        cycle.fill(SENTINEL);
        residue.fill(SENTINEL);
        bool haveCycle = false;
        APPLYCHRISTFITZFILTER(record(0, c.lower, c.upper), s.box, cycleBox, residueBox, s.x, cycle, residue, haveCycle);
        EXPECT_TRUE(haveCycle);

        trendex::ChristianoFitzgeraldParams params;
        params.lower = radians(c.lower);
        params.upper = radians(c.upper);
        params.yearLength = c.yearLength;
        const auto engine = trendex::christianoFitzgeraldFilter(data, params);
        ASSERT_TRUE(engine.ok());
        // The program's residue is the engine's detrended series, that is, the data less the line
        // and not the data less the cycle.
        EXPECT_EQ(firstOf(residue, c.T), engine->detrended) << c.frequency << " " << c.T;
        EXPECT_EQ(firstOf(cycle, c.T), engine->cycle) << c.frequency << " " << c.T;
        EXPECT_EQ(cycleBox.NOPUNCT, c.T);
        EXPECT_EQ(residueBox.NOPUNCT, c.T);
    }

    // A single point is its own line.
    Series one(std::vector<double>{7.5});
    RBOX cycleBox, residueBox;
    LONGVECTOR cycle, residue;
    cycle.fill(SENTINEL);
    residue.fill(SENTINEL);
    bool haveCycle = false;
    APPLYCHRISTFITZFILTER(record(0, 11.25, 60), one.box, cycleBox, residueBox, one.x, cycle, residue, haveCycle);
    EXPECT_EQ(cycle[0], 0);
    EXPECT_EQ(residue[0], 0);
    EXPECT_EQ(cycle[1], SENTINEL);
    EXPECT_TRUE(haveCycle);
}

TEST(FirEngineWrappers, BinomialFilterIsTheEngines)
{
    struct Case {
        int frequency, T;
        std::size_t yearLength;
        // The order is the span less one. The first case has order 22 on three points, a filter
        // much longer than its series.
        int order;
    };
    const std::vector<Case> cases = {
        {QUARTERLY, 3, 4, 22}, {MONTHLY, 240, 12, 22},           {ANNUAL, 61, 1, 4},
        {OTHER, 100, 1, 8},    {QUARTERLY, MAXARRAY + 1, 4, 12},
    };
    for (const Case& c : cases) {
        const std::vector<double> data = reference::fir::randomWalk(c.T, 900 + static_cast<unsigned>(c.T));
        Series s(data, c.frequency);
        RBOX cycleBox, trendBox;
        LONGVECTOR cycle, trend;
        cycle.fill(SENTINEL);
        trend.fill(SENTINEL);
        FILTERRECORD f;
        f.FILTERSPAN = c.order + 1;
        f.FILTERORDER = c.order;
        // The cycle's vector comes before the trend's record and vector in the argument list, so
        // the two are easy to swap.
        ASSERT_TRUE(APPLYBINOMIALFILTER(s.box, cycleBox, f, s.x, cycle, trendBox, trend));

        trendex::BinomialParams params;
        params.order = static_cast<std::size_t>(c.order);
        params.yearLength = c.yearLength;
        const auto engine = trendex::binomialFilter(data, params);
        ASSERT_TRUE(engine.ok());
        EXPECT_EQ(firstOf(trend, c.T), engine->trend) << c.frequency << " " << c.T;
        EXPECT_EQ(firstOf(cycle, c.T), engine->cycle) << c.frequency << " " << c.T;
        EXPECT_EQ(cycleBox.NOPUNCT, c.T);
        EXPECT_EQ(trendBox.NOPUNCT, c.T);
    }
}

TEST(FirEngineWrappers, ImpulseResponsesAreTheEngines)
{
    using Response = void (*)(const FILTERRECORD&, RBOX&, LONGVECTOR&);
    // The three routines share one signature, so a function pointer lets a single loop check each
    // against the engine weights it should reproduce.
    struct Case {
        Response routine;
        std::vector<double> weights;
    };
    for (int span : {5, 13, 23}) {
        const auto odd = static_cast<std::size_t>(span);
        trendex::BaxterKingParams params;
        // These cuts must agree with the defaults of record(), which supplies the degrees for the
        // program's side.
        params.span = odd;
        params.lower = radians(11.25);
        params.upper = radians(60);
        const std::vector<Case> cases = {
            {HENDERSONIMPULSERESPONSE, trendex::hendersonWeights({odd}).value()},
            {BINOMIALIMPULSERESPONSE, trendex::binomialWeights({odd - 1}).value()},
            {BAXTERKINGIMPULSERESPONSE, trendex::baxterKingWeights(params).value()},
        };
        for (const Case& c : cases) {
            RBOX box;
            LONGVECTOR vec;
            vec.fill(SENTINEL);
            c.routine(record(span), box, vec);
            // The engine's response also sets the length the record must report, and the element
            // just past that length has to be untouched.
            const std::vector<double> expected = trendex::symmetricImpulseResponse(c.weights);
            EXPECT_EQ(box.NOPUNCT, static_cast<int>(expected.size()));
            EXPECT_EQ(firstOf(vec, box.NOPUNCT), expected) << span;
            EXPECT_EQ(vec[box.NOPUNCT], SENTINEL);
        }
    }

    // The point is passed in the record's span field and gives the place of the impulse. 0 and 29
    // are the edges of a width of 30, while -3 and 40 lie outside it.
    for (int point : {0, 7, 29, -3, 40}) {
        FILTERRECORD f = record(point, 20, 90);
        f.IMPULSERESPONSEWIDTH = 30;
        RBOX box;
        LONGVECTOR vec;
        vec.fill(SENTINEL);
        CHRISTFITZIMPULSERESPONSE(f, box, vec);
        const std::vector<double> b = trendex::idealBandpassWeights(radians(20), radians(90), 30).value();
        std::vector<double> expected(30);
        // The engine fills the 30 elements from one set of weights, so outside positions are
        // judged by the engine's own handling of them.
        trendex::placeImpulseResponse(b, point, expected);
        EXPECT_EQ(firstOf(vec, 30), expected) << point;
        EXPECT_EQ(vec[30], SENTINEL);
        EXPECT_EQ(box.NOPUNCT, 30);
    }
}
