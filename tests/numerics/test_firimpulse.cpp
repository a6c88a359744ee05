// Impulse responses of the FIR filters: the weights centred in their series,
// the records that describe them, and the Christiano-Fitzgerald response cut
// off by the ends of its sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "numerics/firimpulse.h"
#include "tests/support/reference/fir.h"

namespace {

using Response = void (*)(const FILTERRECORD&, RBOX&, LONGVECTOR&);

struct Result {
    RBOX box;
    LONGVECTOR vec;
};

Result respond(Response routine, const FILTERRECORD& f)
{
    Result r;
    r.vec.fill(-7);  // what lies beyond the response
    r.box.NOPUNCT = 999;
    routine(f, r.box, r.vec);
    return r;
}

FILTERRECORD bandpass(int span, double lower, double upper, bool adjust, int width = 0)
{
    FILTERRECORD f;
    f.FILTERTYPE = BANDPASS;
    f.FILTERSPAN = span;
    f.LOWERCUT = lower;
    f.UPPERCUT = upper;
    f.TRUNCADJUSTMENT = adjust;
    f.IMPULSERESPONSEWIDTH = width;
    return f;
}

}  // namespace

TEST(FirImpulseResponse, TimeInvariantFilters)
{
    struct Case {
        const char* name;
        Response routine;
        int span;
        std::vector<double> weights;  // the 2M + 1 non-zero values in order
        double tolerance;
    };
    const std::vector<Case> cases = {
        {"henderson 5", HENDERSONIMPULSERESPONSE, 5, {-0.07343, 0.29371, 0.55944, 0.29371, -0.07343}, 5e-6},
        {"binomial 3", BINOMIALIMPULSERESPONSE, 3, {0.25, 0.5, 0.25}, 1e-15},
        {"binomial 5", BINOMIALIMPULSERESPONSE, 5, {1 / 16.0, 4 / 16.0, 6 / 16.0, 4 / 16.0, 1 / 16.0}, 1e-15},
    };
    for (const Case& c : cases) {
        FILTERRECORD f;
        f.FILTERSPAN = c.span;
        const Result r = respond(c.routine, f);
        const int dataspan = c.span + 12;
        const int first = dataspan / 2 - (c.span - 1) / 2;
        EXPECT_EQ(r.box.NOPUNCT, dataspan) << c.name;
        for (int t = 0; t < dataspan; ++t) {
            const bool inside = t >= first && t < first + c.span;
            EXPECT_NEAR(r.vec[t], inside ? c.weights[t - first] : 0, c.tolerance) << c.name << " at " << t;
        }
        EXPECT_EQ(r.vec[dataspan], -7) << c.name;
        EXPECT_NEAR(r.box.YMAX, *std::max_element(c.weights.begin(), c.weights.end()), c.tolerance) << c.name;
        EXPECT_EQ(r.box.XMAX, dataspan - 1) << c.name;
    }

    // Henderson 5: 17 points, the centre at index 8; its record keeps the
    // negative weights as its least value. Binomial: the least value is 0.
    FILTERRECORD f;
    f.FILTERSPAN = 5;
    EXPECT_NEAR(respond(HENDERSONIMPULSERESPONSE, f).box.YMIN, -0.07343, 5e-6);
    EXPECT_NEAR(respond(HENDERSONIMPULSERESPONSE, f).vec[8], 0.55944, 5e-6);
    f.FILTERSPAN = 3;
    EXPECT_EQ(respond(BINOMIALIMPULSERESPONSE, f).box.YMIN, 0);
}

TEST(FirImpulseResponse, BaxterKingFollowsTheAdjustmentFlag)
{
    // Span 25 between 11.25 and 60 degrees: 37 points, centre at 18. Without
    // the flag the weights are the ideal ones truncated; with it they are
    // shifted to sum to zero. The flag itself is not changed here.
    const double w1 = 11.25 * reference::fir::PI / 180, w2 = 60 * reference::fir::PI / 180;
    double idealSum = 0;
    for (int j = -12; j <= 12; ++j) idealSum += reference::fir::idealBandpass(std::abs(j), w1, w2);
    for (bool adjust : {false, true}) {
        const Result r = respond(BAXTERKINGIMPULSERESPONSE, bandpass(25, 11.25, 60, adjust));
        EXPECT_EQ(r.box.NOPUNCT, 37);
        double sum = 0;
        for (int t = 0; t < 37; ++t) {
            const int j = std::abs(t - 18);
            const double expected =
                j > 12 ? 0 : reference::fir::idealBandpass(j, w1, w2) - (adjust ? idealSum / 25 : 0);
            EXPECT_NEAR(r.vec[t], expected, 1e-15) << adjust << " at " << t;
            sum += r.vec[t];
        }
        if (adjust) {
            EXPECT_NEAR(sum, 0, 1e-14);
        } else {
            EXPECT_NEAR(sum, idealSum, 1e-14);
        }
    }
}

TEST(FirImpulseResponse, ChristianoFitzgeraldAtTheEndsAndTheMiddle)
{
    const double w1 = 11.25 * reference::fir::PI / 180, w2 = 60 * reference::fir::PI / 180;
    std::vector<double> B(15);
    for (int j = 0; j < 15; ++j) B[j] = reference::fir::idealBandpass(j, w1, w2);
    const double bmin = *std::min_element(B.begin(), B.end());

    struct Case {
        int point;
        int (*lag)(int T);
    };
    const std::vector<Case> cases = {
        {0, [](int T) { return T; }},
        {14, [](int T) { return 14 - T; }},
        {7, [](int T) { return std::abs(T - 7); }},
    };
    for (const Case& c : cases) {
        const Result r = respond(CHRISTFITZIMPULSERESPONSE, bandpass(c.point, 11.25, 60, true, 15));
        EXPECT_EQ(r.box.NOPUNCT, 15);
        for (int T = 0; T < 15; ++T) EXPECT_NEAR(r.vec[T], B[c.lag(T)], 1e-15) << c.point << " at " << T;
        EXPECT_EQ(r.vec[15], -7);
        // The record is made from the weights before they are centred.
        EXPECT_NEAR(r.box.YMAX, B[0], 1e-15);
        EXPECT_NEAR(r.box.YMIN, bmin, 1e-15) << c.point;
    }

    // Width 30, the impulse at the last index: the peak is there.
    const Result r = respond(CHRISTFITZIMPULSERESPONSE, bandpass(29, 11.25, 60, false, 30));
    EXPECT_EQ(r.box.NOPUNCT, 30);
    EXPECT_NEAR(r.vec[29], (w2 - w1) / reference::fir::PI, 1e-15);
    for (int T = 0; T < 29; ++T) EXPECT_LT(r.vec[T], r.vec[29]) << T;
}
