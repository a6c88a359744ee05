// The engine's FIR filters against the textbook references: the weights, their
// gains and impulse responses, the Henderson and Baxter-King filters from the
// shortest series they take to a million points, and their refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/fir.h"
#include "engine/transforms.h"
#include "tests/support/reference/fir.h"

namespace ref = reference::fir;
using trendex::ErrorCode;

namespace {

constexpr double PI = std::numbers::pi;
// Outputs are filled with this before a call that should be refused, so a full-vector comparison
// afterwards shows that nothing was written. A NaN could not serve, since it never equals itself.
constexpr double SENTINEL = -999;
// Tests may pass this in, but must look for it in a result with std::isnan: an equality or
// nearness check against NaN fails even when both sides are NaN.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Gives the largest magnitude, used to scale a tolerance to the weights under test. An empty
// vector gives 0, and a NaN element is passed over because std::max keeps its first argument when
// the comparison is false.
double maxAbs(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v) m = std::max(m, std::abs(x));
    return m;
}

// sum_{j=-K..K} w[|j|] j^p: the moments of symmetric weights.
double moment(const std::vector<double>& w, int p)
{
    // The vector holds only the centre and one side, so the loop visits negative lags through
    // abs(j). Three weights give j = -2 to 2. For p = 0 the centre counts in full, because
    // std::pow(0, 0) is 1; for odd p the two sides cancel whatever the weights are.
    double s = 0;
    // The size is cast to int before it is negated: negating the unsigned size would wrap to a
    // huge number. An empty vector starts at 1 and ends at once, giving 0.
    for (int j = -static_cast<int>(w.size()) + 1; j < static_cast<int>(w.size()); ++j)
        s += w[static_cast<std::size_t>(std::abs(j))] * std::pow(j, p);
    return s;
}

// The binomial coefficient C(n, k) / 2^n through the log-gamma function.
double binomialByLogGamma(int n, int k)
{
    // Working with logarithms keeps the factorials representable: 5000! is far beyond a double,
    // yet its logarithm is about 37591. The price is accuracy. Neighbouring doubles near 37591 lie
    // about 7e-12 apart, and an error in the exponent becomes a relative error of the result, so
    // callers cannot ask for much better than 1e-11.
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) - n * std::log(2.0));
}

}  // namespace

// ---- Weights -----------------------------------------------------------------

TEST(EngineFirWeights, HendersonAgainstTheCubicConditions)
{
    // Span 1 has the single weight 1. For span 3 the two conditions alone fix the weights: the
    // second moment is twice the weight at lag 1, which must therefore be 0, and the centre is
    // left with 1. Larger spans test the formula itself.
    for (int span : {1, 3, 5, 7, 9, 13, 23, 33, 101, 1001}) {
        const auto w = trendex::hendersonWeights({static_cast<std::size_t>(span)});
        ASSERT_TRUE(w.ok()) << span;
        const std::vector<double> expected = ref::henderson(span);
        ASSERT_EQ(w->size(), expected.size());
        // The weights shrink as the span grows, so a fixed tolerance would become too lenient for
        // span 1001. Scaling by the largest expected weight keeps the comparison equally strict
        // for each span.
        const double scale = maxAbs(expected);
        for (std::size_t j = 0; j < expected.size(); ++j)
            EXPECT_NEAR(w.value()[j], expected[j], 1e-13 * scale) << "span " << span << " lag " << j;
        // A sum of one and a zero second moment, together with symmetry that cancels the odd
        // moments, are what let a cubic pass the filter unchanged.
        EXPECT_NEAR(moment(w.value(), 0), 1, 1e-13) << span;
        // Each term carries the squared lag, so rounding errors grow with the square of the span
        // and the tolerance follows: about 1e-6 at span 1001.
        EXPECT_NEAR(moment(w.value(), 2), 0, 1e-12 * span * span) << span;
    }
    // Worked values of span 5, rounded to five places.
    const auto five = trendex::hendersonWeights({5});
    // The tolerance is half a unit of the fifth decimal. The rounded figures also show both
    // conditions: 0.55944 + 2 * (0.29371 - 0.07343) = 1, and 0.29371 - 4 * 0.07343 is zero to
    // within the rounding.
    EXPECT_NEAR(five.value()[0], 0.55944, 5e-6);
    EXPECT_NEAR(five.value()[1], 0.29371, 5e-6);
    EXPECT_NEAR(five.value()[2], -0.07343, 5e-6);
}

// Compares the end weights for every count of available observations, from one up to the full
// span. Span 5 is left out of the table because it takes fixed tables, which are checked
// separately below.
TEST(EngineFirWeights, MusgraveAgainstTheDefinition)
{
    struct Case {
        int span;
        double ratio;  // the one the span takes: its own or the nearest span's
    };
    const std::vector<Case> cases = {{3, 0.001}, {7, 4.5},  {9, 1.0},  {11, 1.0},
                                     {13, 3.5},  {15, 3.5}, {23, 4.5}, {51, 4.5}};
    for (const Case& c : cases) {
        // Compared exactly, because the ratio is a chosen constant and not the outcome of a
        // calculation. Spans 11 and 15 show the nearest-span rule, sharing the ratios of 9 and 13.
        EXPECT_EQ(trendex::musgraveRatio(static_cast<std::size_t>(c.span)), c.ratio) << c.span;
        // R = 1 leaves a lone observation, whose weight the sum check below forces to 1. R equal
        // to the span is a complete window.
        for (int R = 1; R <= c.span; ++R) {
            const auto u = trendex::musgraveWeights({static_cast<std::size_t>(c.span)}, static_cast<std::size_t>(R));
            ASSERT_TRUE(u.ok());
            const std::vector<double> expected = ref::musgrave(c.span, R, c.ratio);
            ASSERT_EQ(u->size(), static_cast<std::size_t>(R));
            double sum = 0;
            for (int k = 0; k < R; ++k) {
                EXPECT_NEAR(u.value()[k], expected[k], 1e-13) << "span " << c.span << " R " << R << " k " << k;
                sum += u.value()[k];
            }
            // Weights that sum to one keep a constant series at its level even where the window is
            // cut short by the end of the data.
            EXPECT_NEAR(sum, 1, 1e-13) << "span " << c.span << " R " << R;
        }
    }
    // Span 13 with seven observations, rounded to five places.
    const std::vector<double> r7 = {-0.09186, -0.05811, 0.01202, 0.11977, 0.24390, 0.35315, 0.42113};
    // Seven of thirteen terms is the window of a point at the very end of a series: itself and the
    // six before it. The weights run from the farthest observation to the point itself, which gets
    // the largest, 0.42113.
    const auto u7 = trendex::musgraveWeights({13}, 7);
    for (std::size_t k = 0; k < 7; ++k) EXPECT_NEAR(u7.value()[k], r7[k], 5e-6) << k;

    // Span 5 takes its fixed tables for 3, 4 and 5 observations, the ratio
    // 0.001 for fewer.
    EXPECT_EQ(trendex::musgraveWeights({5}, 3).value(), (std::vector<double>{-0.18357, 0.36713, 0.81643}));
    // The tables are compared exactly because they are five-place constants. These four add up to
    // 0.99996, not 1, so they would fail the 1e-13 sum check of the loop above.
    EXPECT_EQ(trendex::musgraveWeights({5}, 4).value(), (std::vector<double>{-0.03671, 0.29371, 0.52273, 0.22023}));
    EXPECT_EQ(trendex::musgraveWeights({5}, 5).value(),
              (std::vector<double>{-0.07343, 0.29371, 0.55944, 0.29371, -0.07343}));
    // Two observations fall outside the fixed tables, so the values come from the general formula
    // and are compared with a tolerance again.
    const std::vector<double> two = ref::musgrave(5, 2, 0.001);
    EXPECT_NEAR(trendex::musgraveWeights({5}, 2).value()[0], two[0], 1e-14);
    EXPECT_NEAR(trendex::musgraveWeights({5}, 2).value()[1], two[1], 1e-14);
}

TEST(EngineFirWeights, BinomialAgainstPascalsTriangle)
{
    // Up to order 50 every product of the recursion is a whole number below
    // 2^53: the weights are exact.
    for (int order = 0; order <= 50; order += 2) {
        const auto w = trendex::binomialWeights({static_cast<std::size_t>(order)});
        ASSERT_TRUE(w.ok());
        // The reference is given the number of terms, which is one more than the order. Order 0 is
        // the single weight 1. Exact equality holds only while the products stay whole and below
        // 2^53, which is why the loop ends at 50.
        EXPECT_EQ(w.value(), ref::binomialWeights(order + 1)) << order;
    }
    // Far orders, from the centre, against the log-gamma function; the gain
    // stays cos(omega / 2)^N.
    for (int order : {998, 1000, 1002, 5000}) {
        const auto w = trendex::binomialWeights({static_cast<std::size_t>(order)});
        ASSERT_TRUE(w.ok());
        // Weights are stored from the centre outwards, so lag j corresponds to the coefficient
        // with K + j chosen out of the order. The smallest order here, 998, has K = 499, so lag
        // 100 is well inside the weights.
        const int K = order / 2;
        for (int j : {0, 1, 10, 40, 100}) {
            const double expected = binomialByLogGamma(order, K + j);
            // The tolerance is relative because the weights fall off steeply: for order 998 the
            // one at lag 100 is roughly e^-20 of the centre, and an absolute 1e-11 would accept
            // almost anything there.
            EXPECT_NEAR(w.value()[static_cast<std::size_t>(j)], expected, 1e-11 * expected) << order << " " << j;
        }
        EXPECT_NEAR(moment(w.value(), 0), 1, 1e-12) << order;
        // The frequencies are low because a high order damps everything else to nearly nothing. At
        // order 5000 the gain is about 0.94 for 0.01 and 0.21 for 0.05, so both still test
        // something.
        for (double omega : {0.01, 0.05}) {
            EXPECT_NEAR(trendex::symmetricGain(w.value(), omega), std::pow(std::cos(omega / 2), order), 1e-12)
                << order << " " << omega;
        }
    }
}

TEST(EngineFirWeights, TruncatedIdealWeights)
{
    // The lowpass at 90 degrees over five terms: 1/2, 1/pi, 0; adjusted, each
    // raised by (1 - (1/2 + 2/pi)) / 5 so that they sum to one.
    const auto plain = trendex::truncatedLowpassWeights(PI / 2, 5, false);
    const auto adjusted = trendex::truncatedLowpassWeights(PI / 2, 5, true);
    // The adjustment is negative here: 1/2 + 2/pi is about 1.13662, so each of the five terms
    // changes by -0.02732. The centre becomes 0.47268, lag 1 becomes 0.29099 and lag 2 becomes
    // -0.02732, and the five terms sum to one.
    const double raise = (1 - (0.5 + 2 / PI)) / 5;
    const std::vector<double> expected = {0.5, 1 / PI, 0};
    for (std::size_t j = 0; j < 3; ++j) {
        // This is close to bit equality: doubles near 1/pi lie about 5.6e-17 apart, so only a
        // single step of rounding is allowed.
        EXPECT_NEAR(plain.value()[j], expected[j], 1e-16) << j;
        EXPECT_NEAR(adjusted.value()[j], expected[j] + raise, 1e-16) << j;
    }

    // Baxter and King's weights for odd spans, against the standard procedure.
    for (int span : {3, 5, 13, 25, 33, 301}) {
        // The three bands cover an ordinary one, one that starts at frequency zero and one that
        // reaches pi. These are the limits at which one of the two cut-offs stops removing
        // anything.
        for (const auto& [lower, upper] : {std::pair{PI / 16, PI / 3}, std::pair{0.0, PI / 4}, std::pair{0.3, PI}}) {
            trendex::BaxterKingParams params;
            params.span = static_cast<std::size_t>(span);
            params.lower = lower;
            params.upper = upper;
            const auto w = trendex::baxterKingWeights(params);
            ASSERT_TRUE(w.ok());
            const std::vector<double> standard = ref::baxterKingWeights(span, lower, upper);
            ASSERT_EQ(w->size(), standard.size());
            for (std::size_t j = 0; j < standard.size(); ++j)
                EXPECT_NEAR(w.value()[j], standard[j], 1e-15) << span << " " << j;
            // The sum of the weights is the gain at frequency zero. It must vanish even for the
            // band that starts at 0, because the adjustment removes the mean whatever the band.
            EXPECT_NEAR(moment(w.value(), 0), 0, 1e-14) << span;
        }
    }

    // An even span has span - 1 terms, shifted by the ideal weights' sum over
    // the span: they no longer sum to zero.
    trendex::BaxterKingParams even;
    even.span = 6;
    const auto w = trendex::baxterKingWeights(even);
    // Span 6 gives five terms, at lags -2 to 2, but the shift divides by 6. If the ideal weights
    // sum to S, the shifted ones sum to S - 5S/6 = S/6, so a constant series is not fully removed.
    // The cut-offs are the defaults of the parameters.
    double idealSum = 0;
    for (int j = -2; j <= 2; ++j) idealSum += ref::idealBandpass(std::abs(j), even.lower, even.upper);
    for (std::size_t j = 0; j < 3; ++j)
        EXPECT_NEAR(w.value()[j],
                    ref::idealBandpass(static_cast<std::int64_t>(j), even.lower, even.upper) - idealSum / 6, 1e-15);

    // Equal cut-offs give nothing; the whole-sample weights are the ideal ones.
    even.upper = even.lower;
    // The span is still 6 from the case above. The check for exact zeros works because the two
    // cut-offs are the same double, so their contributions cancel without rounding.
    const std::vector<double> none = trendex::baxterKingWeights(even).value();
    for (double v : none) EXPECT_EQ(v, 0);
    // The last argument counts the weights, lag 0 included, and is not a span: 5000 gives lags 0
    // to 4999.
    const auto b = trendex::idealBandpassWeights(0.2, 1.9, 5000);
    ASSERT_EQ(b->size(), 5000u);
    for (std::size_t j : {0u, 1u, 17u, 4999u}) EXPECT_NEAR(b.value()[j], ref::idealBandpass(j, 0.2, 1.9), 1e-16) << j;
    // The band from 0 to pi passes everything, so the filter is the identity: 1 at lag 0 and
    // sin(pi j) / (pi j) = 0 elsewhere. A tolerance is needed because PI is rounded, and the sine
    // of its multiples is not exactly zero.
    const auto all = trendex::idealBandpassWeights(0, PI, 40);
    EXPECT_NEAR(all.value()[0], 1, 1e-16);
    for (std::size_t j = 1; j < 40; ++j) EXPECT_NEAR(all.value()[j], 0, 1e-15) << j;
}

TEST(EngineFirWeights, Refusals)
{
    // The calls run while the table is being built, and only their status is kept. This lets
    // functions with different parameters share one checking loop.
    struct Case {
        std::string name;
        trendex::Status status;
        ErrorCode code;
        std::string message;
    };
    // Messages are compared in full, so a change of wording in the engine needs the same change
    // here. The observation counts 0 and 14 lie just outside the allowed 1 to 13, one on each
    // side.
    const std::vector<Case> cases = {
        {"even henderson", trendex::hendersonWeights({12}).status(), ErrorCode::outOfRange,
         "The span of the Henderson filter must be an odd number of 1 or more; it is 12"},
        {"henderson 0", trendex::hendersonWeights({0}).status(), ErrorCode::outOfRange,
         "The span of the Henderson filter must be an odd number of 1 or more; it is 0"},
        {"no observation", trendex::musgraveWeights({13}, 0).status(), ErrorCode::outOfRange,
         "The number of observations available to a Henderson filter of 13 terms must lie between 1 and 13; it is 0"},
        {"too many observations", trendex::musgraveWeights({13}, 14).status(), ErrorCode::outOfRange,
         "The number of observations available to a Henderson filter of 13 terms must lie between 1 and 13; it is 14"},
        {"musgrave even span", trendex::musgraveWeights({6}, 3).status(), ErrorCode::outOfRange,
         "The span of the Henderson filter must be an odd number of 1 or more; it is 6"},
        {"odd binomial", trendex::binomialWeights({5}).status(), ErrorCode::outOfRange,
         "The order of the binomial filter must be an even number; it is 5"},
        {"lowpass span 0", trendex::truncatedLowpassWeights(1, 0, true).status(), ErrorCode::outOfRange,
         "The span of a truncated filter must be 1 or more; it is 0"},
        {"lowpass nan", trendex::truncatedLowpassWeights(NaN, 5, true).status(), ErrorCode::notFinite,
         "The cut-off must be a finite number"},
        {"ideal inf", trendex::idealBandpassWeights(0, INFINITY, 5).status(), ErrorCode::notFinite,
         "The upper cut-off must be a finite number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.status.code(), c.code) << c.name;
        EXPECT_EQ(c.status.message(), c.message) << c.name;
    }
}

// ---- Gains and impulse responses ------------------------------------------------

TEST(EngineFirGain, AgainstTheCosineSumAndClosedForms)
{
    const std::vector<double> h = trendex::hendersonWeights({23}).value();
    const std::vector<double> grid = trendex::symmetricGains(h, 400);
    // The argument 400 counts intervals, not points. Both ends of the range from 0 to pi are
    // included, hence 401 gains, with entry i at i * pi / 400.
    ASSERT_EQ(grid.size(), 401u);
    for (std::size_t i = 0; i <= 400; ++i)
        ASSERT_NEAR(grid[i], ref::gain(h, static_cast<double>(i) * PI / 400), 1e-14) << i;
    // At frequency zero every cosine is 1, so the gain is just the sum of the weights.
    EXPECT_NEAR(grid[0], 1, 1e-14);

    // The binomial gain cos(omega / 2)^N, 0 at pi.
    const std::vector<double> b = trendex::binomialWeights({22}).value();
    // The tolerance is absolute. At 2.9 the true gain is around 1e-20, so from there to pi the
    // check only shows that the result is negligible.
    for (double omega : {0.0, 0.4, 1.3, 2.9, PI})
        EXPECT_NEAR(trendex::symmetricGain(b, omega), std::pow(std::cos(omega / 2), 22), 1e-15) << omega;

    // At chosen frequencies; a gains output of another length is refused.
    const std::vector<double> omegas = {0, PI / 3, 2.5};
    std::vector<double> gains(3, SENTINEL);
    ASSERT_TRUE(trendex::symmetricGains(h, omegas, gains).ok());
    // Exact equality is meant: evaluating many frequencies together must give the same bits as
    // evaluating each one alone.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(gains[i], trendex::symmetricGain(h, omegas[i]));
    // Two places for three frequencies must be refused before anything is written, not filled as
    // far as they go.
    std::vector<double> two(2, SENTINEL);
    const trendex::Status refused = trendex::symmetricGains(h, omegas, two);
    EXPECT_EQ(refused.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(two, std::vector<double>(2, SENTINEL));
    // Zero intervals still leave one grid point, frequency 0. The step pi / n must not be allowed
    // to turn this into a division by zero.
    EXPECT_EQ(trendex::symmetricGains(h, 0), std::vector<double>{trendex::symmetricGain(h, 0)});
}

TEST(EngineFirImpulse, WeightsPlacedAboutThePoint)
{
    const std::vector<double> w = {3, 2, 1};
    struct Case {
        // Signed, because the centre may lie before the first output index as well as beyond the
        // last.
        std::ptrdiff_t point;
        std::vector<double> expected;
    };
    // Each output index takes the weight at its distance from the point, or 0 beyond the last lag.
    // With the point at 7, index 5 is at lag 2 and gets 1. With -1, indices 0 and 1 are at lags 1
    // and 2 and get 2 and 1. The smallest ptrdiff_t is there because negating it, or subtracting
    // it from an index, would overflow.
    const std::vector<Case> cases = {
        {0, {3, 2, 1, 0, 0, 0}},
        {2, {1, 2, 3, 2, 1, 0}},
        {5, {0, 0, 0, 1, 2, 3}},
        {7, {0, 0, 0, 0, 0, 1}},
        {-1, {2, 1, 0, 0, 0, 0}},
        {-3, {0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<std::ptrdiff_t>::min(), {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starting from the sentinel shows that the zeros are written too: the caller need not
        // clear the output first.
        std::vector<double> out(6, SENTINEL);
        trendex::placeImpulseResponse(w, c.point, out);
        EXPECT_EQ(out, c.expected) << c.point;
    }
    // The Henderson response of span 5: 17 points, the weights about index 8.
    const std::vector<double> h = trendex::hendersonWeights({5}).value();
    const std::vector<double> response = trendex::symmetricImpulseResponse(h);
    ASSERT_EQ(response.size(), 17u);
    // Five weights with six zeros on either side make the 17 points. The comparison is exact
    // because the weights are copied into place, not recomputed.
    const std::vector<double> expected = {0, 0, 0, 0, 0, 0, h[2], h[1], h[0], h[1], h[2], 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(response, expected);
}

// ---- Henderson filter --------------------------------------------------------------

namespace {

// A positive series within one binade (64 to 128), so that trend and data are
// within a factor of two of each other.
std::vector<double> levelSeries(int T, unsigned seed)
{
    // The walk only supplies irregularity. Passing it through tanh limits it to 3 either way, and
    // the sine adds at most 10, so values stay between 87 and 113 however far the walk drifts.
    // When trend and data are within a factor of two, their difference is exact in floating point,
    // which is what allows tests to demand that trend + cycle equals the data bit for bit.
    std::vector<double> v = ref::randomWalk(T, seed, 0);
    for (int t = 0; t < T; ++t) v[t] = 100 + 10 * std::sin(t / 7.0) + 3 * std::tanh(v[t] / 10);
    return v;
}

}  // namespace

TEST(EngineHendersonFilter, AgainstTheDefinitionsFromTheShortestSeries)
{
    struct Case {
        int span, T;
        double ratio;  // 0: the span's own ratio and tables
    };
    // Where the length equals the span, only the middle point has a complete window and all others
    // use end weights; one point more gives two complete windows. Spans 3, 31 and 45 state their
    // ratio explicitly, the others leave it to the reference.
    const std::vector<Case> cases = {{5, 5, 0},     {5, 6, 0},      {5, 40, 0},    {7, 7, 0},     {9, 30, 0},
                                     {13, 13, 0},   {13, 14, 0},    {13, 250, 0},  {23, 23, 0},   {23, 500, 0},
                                     {3, 3, 0.001}, {3, 20, 0.001}, {31, 31, 4.5}, {45, 400, 4.5}};
    for (const Case& c : cases) {
        const std::vector<double> y = ref::randomWalk(c.T, 11 + static_cast<unsigned>(c.T));
        const auto r = trendex::hendersonFilter(y, {static_cast<std::size_t>(c.span)});
        ASSERT_TRUE(r.ok()) << r.status().message();
        const std::vector<double> expected = ref::hendersonTrend(y, c.span, c.ratio);
        for (int t = 0; t < c.T; ++t) {
            EXPECT_NEAR(r->trend[t], expected[t], 1e-12 * 100) << "span " << c.span << " T " << c.T << " t " << t;
            // The difference is recomputed and compared exactly. Adding trend and cycle would not
            // do here: this walk is not held within a factor of two of its trend, so the sum might
            // round to a neighbouring value.
            EXPECT_EQ(r->cycle[t], y[t] - r->trend[t]);
        }
    }
    // Span 1 is the identity.
    const std::vector<double> y = ref::randomWalk(4, 2);
    // The only weight is 1, so no rounding enters and the trend must match exactly.
    EXPECT_EQ(trendex::hendersonFilter(y, {1})->trend, y);
}

TEST(EngineHendersonFilter, AMillionPoints)
{
    const int T = 1000000;
    const std::vector<double> y = levelSeries(T, 3);
    // This overload writes into storage of the caller, which must already have the length of the
    // series.
    std::vector<double> trend(T), residue(T);
    ASSERT_TRUE(trendex::hendersonFilter(y, {23}, trend, residue).ok());
    const std::vector<double> expected = ref::hendersonTrend(y, 23);
    for (int t = 0; t < T; t += (t < 50 || t > T - 50) ? 1 : 997) ASSERT_NEAR(trend[t], expected[t], 1e-12) << t;
    // Exact at every point, which relies on levelSeries keeping the data near the trend. A plain
    // random walk could fail this without any error in the filter.
    for (int t = 0; t < T; ++t) ASSERT_EQ(trend[t] + residue[t], y[t]) << t;

    // A cubic passes unchanged wherever the symmetric weights reach.
    std::vector<double> cubic(T);
    for (int t = 0; t < T; ++t) {
        // Scaling time to lie between 0 and 1 keeps the cubic between 1 and 4. With t itself the
        // values would reach 1e18 and the tolerance of 1e-13 would mean nothing.
        const double s = static_cast<double>(t) / T;
        cubic[t] = 1 + 2 * s - 3 * s * s + 4 * s * s * s;
    }
    ASSERT_TRUE(trendex::hendersonFilter(cubic, {23}, trend, residue).ok());
    // A span of 23 reaches 11 points to each side, so the first and last 11 use end weights, which
    // do not preserve a cubic.
    for (int t = 11; t < T - 11; ++t) ASSERT_NEAR(trend[t], cubic[t], 1e-13) << t;
}

TEST(EngineHendersonFilter, TheInputMayBeAnOutput)
{
    const std::vector<double> y = ref::randomWalk(60, 8);
    const auto separate = trendex::hendersonFilter(y, {13});
    // The 13-term window needs original values up to six points either side. Writing a trend value
    // over its input would spoil the windows that follow, so the filter has to keep the originals
    // it still needs. Exact equality with the separate call shows that it does.
    std::vector<double> inPlace = y, residue(60);
    ASSERT_TRUE(trendex::hendersonFilter(inPlace, {13}, inPlace, residue).ok());
    EXPECT_EQ(inPlace, separate->trend);
    std::vector<double> trend(60);
    // The first call has replaced the data with the trend, so they are restored before the same
    // vector is tried as the other output.
    inPlace = y;
    ASSERT_TRUE(trendex::hendersonFilter(inPlace, {13}, trend, inPlace).ok());
    EXPECT_EQ(inPlace, separate->cycle);
}

TEST(EngineHendersonFilter, RefusalsLeaveTheOutputsAlone)
{
    std::vector<double> gap = ref::randomWalk(30, 4);
    // Index 16 is reported as point 17: messages count the points of a series from one.
    gap[16] = NaN;
    struct Case {
        std::string name;
        std::vector<double> y;
        // The output length is separate from the series length so that a mismatch can be provoked.
        // The other rows give matching lengths, so that each row has a single reason for refusal.
        std::size_t span, outputs;
        ErrorCode code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"too short", ref::randomWalk(12, 1), 13, 12, ErrorCode::tooShort,
         "The Henderson filter of 13 terms needs a series of at least 13 points; this one has 12"},
        {"empty",
         {},
         5,
         0,
         ErrorCode::tooShort,
         "The Henderson filter of 5 terms needs a series of at least 5 points; this one has 0"},
        {"not finite", gap, 13, 30, ErrorCode::notFinite,
         "Point 17 of the series is not a finite number (nan): The Henderson filter of 13 terms takes finite values "
         "only"},
        {"even span", ref::randomWalk(30, 1), 12, 30, ErrorCode::outOfRange,
         "The span of the Henderson filter must be an odd number of 1 or more; it is 12"},
        {"outputs too short", ref::randomWalk(30, 1), 13, 29, ErrorCode::sizeMismatch,
         "Each output must hold 30 points, as the series does"},
    };
    for (const Case& c : cases) {
        std::vector<double> trend(c.outputs, SENTINEL), residue(c.outputs, SENTINEL);
        // Both outputs are compared with the sentinel afterwards, so the filter must settle every
        // check before it writes its first value.
        const trendex::Status s = trendex::hendersonFilter(c.y, {c.span}, trend, residue);
        EXPECT_EQ(s.code(), c.code) << c.name;
        EXPECT_EQ(s.message(), c.message) << c.name;
        EXPECT_EQ(trend, std::vector<double>(c.outputs, SENTINEL)) << c.name;
        EXPECT_EQ(residue, std::vector<double>(c.outputs, SENTINEL)) << c.name;
    }
    std::vector<double> y = ref::randomWalk(30, 1), both(30, SENTINEL);
    // One vector given as both outputs is refused, since trend and residue would overwrite each
    // other. It is reported with the same code as a wrong length.
    EXPECT_EQ(trendex::hendersonFilter(y, {13}, both, both).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(both, std::vector<double>(30, SENTINEL));
    // Reading the value of a refused result throws instead of returning something empty. Four
    // points are one too few for span 5, and the cast to void discards the value on purpose.
    EXPECT_THROW((void)trendex::hendersonFilter(std::vector<double>(4, 1.0), {5}).value(), trendex::BadResultAccess);
}

// ---- Baxter-King filter ------------------------------------------------------------

TEST(EngineBaxterKingFilter, AgainstTheStandardProcedureFromTheShortestSeries)
{
    struct Case {
        int span, T;
        double lower, upper;
    };
    // Lengths equal to the span leave a single filtered point. The bands include one from
    // frequency zero and one up to pi, and span 201 has a reach of 100 points on each side.
    const std::vector<Case> cases = {
        {3, 3, 0.5, 2.0},           {3, 50, 0.5, 2.0},    {25, 25, PI / 16, PI / 3}, {25, 26, PI / 16, PI / 3},
        {25, 300, PI / 16, PI / 3}, {33, 200, 0, PI / 8}, {7, 90, 0.2, PI},          {201, 1000, PI / 40, PI / 6},
    };
    for (const Case& c : cases) {
        const std::vector<double> y = ref::randomWalk(c.T, 77 + static_cast<unsigned>(c.span));
        trendex::BaxterKingParams params;
        params.span = static_cast<std::size_t>(c.span);
        params.lower = c.lower;
        params.upper = c.upper;
        const auto cycle = trendex::baxterKingFilter(y, params);
        ASSERT_TRUE(cycle.ok()) << cycle.status().message();
        // The reach is the number of points lost at each end, because this filter has no end
        // weights: span 25 loses 12 and 12.
        const std::size_t K = trendex::baxterKingReach(params);
        EXPECT_EQ(K, static_cast<std::size_t>((c.span - 1) / 2));
        const std::vector<double> expected = ref::baxterKingCycle(y, c.span, c.lower, c.upper);
        for (std::size_t t = 0; t < y.size(); ++t) {
            // The output keeps the length of the series and marks unreachable points with NaN.
            // Writing t + K >= size avoids an unsigned subtraction. For 25 points and K = 12 only
            // t = 12 remains, since 12 + 12 = 24 is still below 25.
            if (t < K || t + K >= y.size()) {
                EXPECT_TRUE(std::isnan(cycle.value()[t])) << c.span << " " << t;
            } else {
                EXPECT_NEAR(cycle.value()[t], expected[t], 1e-12 * 100) << c.span << " T " << c.T << " t " << t;
            }
        }
    }
}

TEST(EngineBaxterKingFilter, AMillionPoints)
{
    const int T = 1000000;
    const std::vector<double> y = ref::randomWalk(T, 5);
    trendex::BaxterKingParams params;  // span 25, 6 to 32 periods
    std::vector<double> cycle(T);
    ASSERT_TRUE(trendex::baxterKingFilter(y, params, cycle).ok());
    const std::vector<double> expected = ref::baxterKingCycle(y, 25, params.lower, params.upper);
    // Starts at 12 and stops 12 short, because the NaN ends would fail any comparison. Points up
    // to 49 are taken singly, then steps of 991 lead from 50 to 999969, from where they are single
    // again.
    for (int t = 12; t < T - 12; t += (t < 50 || t > T - 50) ? 1 : 991) ASSERT_NEAR(cycle[t], expected[t], 1e-9) << t;

    // The weights sum to zero and are symmetric: a straight line leaves no
    // cycle.
    std::vector<double> line(T);
    // Most multiples of 0.001 have no exact binary form, so the points lie on the line only to
    // within rounding and the cycle is compared with a small tolerance instead of exact zero.
    for (int t = 0; t < T; ++t) line[t] = 40 + 0.001 * t;
    ASSERT_TRUE(trendex::baxterKingFilter(line, params, cycle).ok());
    for (int t = 12; t < T - 12; ++t) ASSERT_NEAR(cycle[t], 0, 1e-11) << t;
}

TEST(EngineBaxterKingFilter, RefusalsLeaveTheOutputAlone)
{
    std::vector<double> gap = ref::randomWalk(40, 4);
    // The very first point is enough for a refusal, although no filtered value is centred on it.
    gap[0] = -INFINITY;
    auto params = [](std::size_t span, double lower, double upper) {
        trendex::BaxterKingParams p;
        p.span = span;
        p.lower = lower;
        p.upper = upper;
        return p;
    };
    struct Case {
        std::string name;
        std::vector<double> y;
        trendex::BaxterKingParams params;
        std::size_t output;
        ErrorCode code;
        std::string message;
    };
    // The comparison covers the printed numbers too, which appear with 17 significant digits, so
    // -0.1 shows as -0.10000000000000001. A NaN cut-off counts as out of range here, whereas
    // idealBandpassWeights reports a non-finite cut-off as notFinite.
    const std::vector<Case> cases = {
        {"too short", ref::randomWalk(24, 1), params(25, 0.2, 1), 24, ErrorCode::tooShort,
         "The Baxter-King filter of 25 terms needs a series of at least 25 points; this one has 24"},
        {"not finite", gap, params(25, 0.2, 1), 40, ErrorCode::notFinite,
         "Point 1 of the series is not a finite number (-inf): The Baxter-King filter of 25 terms takes finite "
         "values only"},
        {"span 2", ref::randomWalk(40, 1), params(2, 0.2, 1), 40, ErrorCode::outOfRange,
         "The span of the Baxter-King filter must be 3 or more; it is 2"},
        {"negative cut-off", ref::randomWalk(40, 1), params(25, -0.1, 1), 40, ErrorCode::outOfRange,
         "The lower cut-off (radians) must lie between 0 and 3.1415926535897931; it is -0.10000000000000001"},
        {"beyond pi", ref::randomWalk(40, 1), params(25, 0.1, 3.5), 40, ErrorCode::outOfRange,
         "The upper cut-off (radians) must lie between 0 and 3.1415926535897931; it is 3.5"},
        {"not a number", ref::randomWalk(40, 1), params(25, NaN, 1), 40, ErrorCode::outOfRange,
         "The lower cut-off (radians) must lie between 0 and 3.1415926535897931; it is nan"},
        {"upside down", ref::randomWalk(40, 1), params(25, 1, 0.2), 40, ErrorCode::outOfRange,
         "The lower cut-off must not lie above the upper cut-off"},
        {"output too long", ref::randomWalk(40, 1), params(25, 0.2, 1), 41, ErrorCode::sizeMismatch,
         "Each output must hold 40 points, as the series does"},
    };
    for (const Case& c : cases) {
        std::vector<double> cycle(c.output, SENTINEL);
        const trendex::Status s = trendex::baxterKingFilter(c.y, c.params, cycle);
        EXPECT_EQ(s.code(), c.code) << c.name;
        EXPECT_EQ(s.message(), c.message) << c.name;
        EXPECT_EQ(cycle, std::vector<double>(c.output, SENTINEL)) << c.name;
    }

    // The general symmetric filter refuses weights it cannot apply.
    std::vector<double> out(40, SENTINEL);
    const std::vector<double> y = ref::randomWalk(40, 1);
    // Without weights there is not even a centre term, so an empty set is refused instead of being
    // treated as a filter that gives zeros.
    EXPECT_EQ(trendex::symmetricFilter(y, {}, out).code(), ErrorCode::tooShort);
    const std::vector<double> bad = {0.5, NaN};
    const trendex::Status s = trendex::symmetricFilter(y, bad, out);
    EXPECT_EQ(s.code(), ErrorCode::notFinite);
    // Weights are numbered from zero by lag, so the NaN in second place is weight 1. Points of a
    // series are numbered from one.
    EXPECT_EQ(s.message(), "Weight 1 of the filter is not a finite number");
    // One output serves both refused calls, so this single check covers them together.
    EXPECT_EQ(out, std::vector<double>(40, SENTINEL));
}

// ---- Binomial filter ---------------------------------------------------------------

TEST(EngineBinomialFilter, AgainstDirectFourierSumsFromTheShortestSeries)
{
    struct Case {
        int T, order, yearLength;
    };
    // Odd and even lengths, ends filled from a year inside or, for a series
    // too short for that, from the neighbours; odd orders too.
    const std::vector<Case> cases = {{3, 22, 4}, {4, 2, 1},     {5, 4, 4},    {6, 22, 4},  {17, 22, 12},
                                     {40, 7, 4}, {101, 12, 12}, {256, 22, 4}, {999, 40, 1}};
    // Series come from levelSeries because the loop asks for trend + cycle to equal the data
    // exactly. The direct Fourier sums of the reference are slow but simple, which suits these
    // lengths of at most 999.
    for (const Case& c : cases) {
        const std::vector<double> y = levelSeries(c.T, 60 + static_cast<unsigned>(c.T));
        trendex::BinomialParams params;
        params.order = static_cast<std::size_t>(c.order);
        params.yearLength = static_cast<std::size_t>(c.yearLength);
        const auto r = trendex::binomialFilter(y, params);
        ASSERT_TRUE(r.ok()) << r.status().message();
        const std::vector<double> expected = ref::binomialCycle(y, c.order, c.yearLength);
        for (int t = 0; t < c.T; ++t) {
            ASSERT_NEAR(r->cycle[t], expected[t], 1e-11) << c.T << " " << c.order << " " << t;
            ASSERT_EQ(r->trend[t] + r->cycle[t], y[t]) << c.T << " " << t;
        }
    }
}

TEST(EngineBinomialFilter, AMillionPoints)
{
    // A line plus a quarterly pattern: the twofold differences repeat every
    // year, so the filter keeps each harmonic k of the year times
    // cos(omega_k / 2)^N in the trend, and the line entirely.
    const int T = 1000000, P = 4, N = 22;
    std::vector<double> y(T), trend(T), cycle(T), expected(T);
    for (int t = 0; t < T; ++t) {
        const double line = 50 + 3e-5 * t;
        y[t] = line;
        expected[t] = line;
        // With four observations a year there are two harmonics. The first, at pi/2, keeps
        // cos(pi/4)^22 = 2^-11, about 0.0005. The second, at pi, keeps practically nothing. The
        // expected trend is thus nearly the bare line.
        for (int k = 1; k <= P / 2; ++k) {
            const double w = 2 * PI * k / P;
            // At frequency pi the sine part is zero at whole t, so a phase would only change the
            // size of the alternating pattern. A plain cosine with its own amplitude is used
            // there.
            const double harmonic = k == P / 2 ? 0.7 * std::cos(w * t) : std::cos(w * t + k) / k;
            y[t] += harmonic;
            expected[t] += std::pow(std::cos(w / 2), N) * harmonic;
        }
    }
    trendex::BinomialParams params;
    params.order = N;
    params.yearLength = P;
    ASSERT_TRUE(trendex::binomialFilter(y, params, trend, cycle).ok());
    for (int t = 0; t < T; ++t) {
        ASSERT_NEAR(trend[t], expected[t], 1e-9) << t;
        // The pattern adds less than 2 to a line that runs from 50 to 80, so data and trend stay
        // within a factor of two and the sum can be exact.
        ASSERT_EQ(trend[t] + cycle[t], y[t]) << t;
    }
}

TEST(EngineBinomialFilter, TheInputMayBeAnOutputAndRefusalsLeaveThemAlone)
{
    const std::vector<double> y = levelSeries(50, 9);
    // Default parameters are used throughout, except in the row that sets the year length to zero.
    const trendex::BinomialParams params;
    const auto separate = trendex::binomialFilter(y, params);
    std::vector<double> inPlace = y, other(50);
    ASSERT_TRUE(trendex::binomialFilter(inPlace, params, inPlace, other).ok());
    EXPECT_EQ(inPlace, separate->trend);
    // The earlier call left the trend in this vector. Without the reset the second call would
    // filter the trend again and the comparison would fail.
    inPlace = y;
    ASSERT_TRUE(trendex::binomialFilter(inPlace, params, other, inPlace).ok());
    EXPECT_EQ(inPlace, separate->cycle);

    std::vector<double> gap = y;
    gap[2] = INFINITY;
    trendex::BinomialParams noYear;
    noYear.yearLength = 0;
    struct Case {
        std::string name;
        std::vector<double> y;
        trendex::BinomialParams params;
        std::size_t outputs;
        ErrorCode code;
        std::string message;
    };
    // Two points are one below the minimum. The output length of 51 shows that outputs longer than
    // the series are refused as well, not just partly filled.
    const std::vector<Case> cases = {
        {"two points",
         {1.0, 2.0},
         params,
         2,
         ErrorCode::tooShort,
         "The binomial filter needs a series of at least 3 points; this one has 2"},
        {"not finite", gap, params, 50, ErrorCode::notFinite,
         "Point 3 of the series is not a finite number (inf): The binomial filter takes finite values only"},
        {"no year", y, noYear, 50, ErrorCode::outOfRange, "A year must hold at least one observation; it holds 0"},
        {"outputs too long", y, params, 51, ErrorCode::sizeMismatch,
         "Each output must hold 50 points, as the series does"},
    };
    for (const Case& c : cases) {
        std::vector<double> trend(c.outputs, SENTINEL), cycle(c.outputs, SENTINEL);
        const trendex::Status s = trendex::binomialFilter(c.y, c.params, trend, cycle);
        EXPECT_EQ(s.code(), c.code) << c.name;
        EXPECT_EQ(s.message(), c.message) << c.name;
        EXPECT_EQ(trend, std::vector<double>(c.outputs, SENTINEL)) << c.name;
        EXPECT_EQ(cycle, std::vector<double>(c.outputs, SENTINEL)) << c.name;
    }
    std::vector<double> both(50, SENTINEL);
    // Trend and cycle may each share storage with the input, as shown above, but not with each
    // other.
    EXPECT_EQ(trendex::binomialFilter(y, params, both, both).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(both, std::vector<double>(50, SENTINEL));
}

// ---- Christiano-Fitzgerald filter ------------------------------------------------

TEST(EngineChristianoFitzgeraldFilter, EndYearLineAgainstLeastSquares)
{
    struct Case {
        int T, yearLength;
    };
    // From two points (the line through both) to series shorter than two
    // years, whose ends are held apart.
    const std::vector<Case> cases = {{2, 1}, {2, 12}, {3, 4}, {7, 4}, {8, 4}, {23, 12}, {100, 12}, {61, 1}};
    // Lengths 7 and 23 are one short of two years of 4 and 12, while 8 is exactly two years of 4,
    // so both sides of that boundary are tried. A year of 12 with only two points must still give
    // the line through both.
    for (const Case& c : cases) {
        const std::vector<double> y = ref::randomWalk(c.T, 40 + static_cast<unsigned>(c.T));
        const auto line = trendex::endYearLine(y, c.yearLength);
        ASSERT_TRUE(line.ok()) << line.status().message();
        const ref::Line expected = ref::endYearLine(y, c.yearLength);
        EXPECT_NEAR(line->intercept, expected.a, 1e-11) << c.T << " " << c.yearLength;
        // The slope has the tighter tolerance because its error is multiplied by t when the line
        // is evaluated along the series.
        EXPECT_NEAR(line->slope, expected.b, 1e-12) << c.T << " " << c.yearLength;
    }
    // A single point fixes no slope, so it is refused even when a year holds one observation.
    const std::vector<double> one = {4};
    EXPECT_EQ(trendex::endYearLine(one, 1).status().message(),
              "The end-year line needs a series of at least 2 points; this one has 1");
    const std::vector<double> two = {4, 5};
    EXPECT_EQ(trendex::endYearLine(two, 0).status().message(),
              "The number of observations in a year must be 1 or more; it is 0");
}

TEST(EngineChristianoFitzgeraldFilter, AgainstTheFullSampleSumFromTheShortestSeries)
{
    struct Case {
        int T, yearLength;
        double lower, upper;
    };
    const std::vector<Case> cases = {
        {2, 4, PI / 16, PI / 3},   {3, 1, 0.5, 2},     {5, 4, PI / 16, PI / 3}, {33, 4, PI / 16, PI / 3},
        {34, 12, PI / 48, PI / 9}, {150, 4, 0.2, 1.1}, {997, 12, 0.1, PI},      {2501, 4, PI / 16, PI / 3},
    };
    for (const Case& c : cases) {
        const std::vector<double> y = ref::randomWalk(c.T, 90 + static_cast<unsigned>(c.T));
        trendex::ChristianoFitzgeraldParams params;
        params.lower = c.lower;
        params.upper = c.upper;
        params.yearLength = static_cast<std::size_t>(c.yearLength);
        const auto r = trendex::christianoFitzgeraldFilter(y, params);
        ASSERT_TRUE(r.ok()) << r.status().message();
        // The reference cycle is computed from the reference residuals, not from the detrended
        // values of the engine, so an error in the first step cannot hide in the second.
        const std::vector<double> detrended = ref::endYearResiduals(y, c.yearLength);
        for (int t = 0; t < c.T; ++t) {
            ASSERT_NEAR(r->detrended[t], detrended[t], 1e-10) << c.T << " " << t;
            // Each reference value is a sum over the whole series, so checking all points costs
            // the square of the length: about 6 million terms for 2501 points.
            ASSERT_NEAR(r->cycle[t], ref::christianoFitzgeraldAt(detrended, t, c.lower, c.upper), 1e-10)
                << c.T << " " << t;
        }
    }
}

TEST(EngineChristianoFitzgeraldFilter, AMillionPoints)
{
    const int T = 1000000;
    const std::vector<double> y = ref::randomWalk(T, 6);
    trendex::ChristianoFitzgeraldParams params;  // quarterly, 6 to 32 quarters
    std::vector<double> detrended(T), cycle(T);
    ASSERT_TRUE(trendex::christianoFitzgeraldFilter(y, params, detrended, cycle).ok());
    const std::vector<double> expected = ref::endYearResiduals(y, 4);
    for (int t = 0; t < T; ++t) ASSERT_NEAR(detrended[t], expected[t], 1e-8) << t;
    // Ten points are checked because each needs a sum over a million values; checking all would
    // take 10^12 terms. The first and last points are among them, since this filter gives a cycle
    // right up to both ends.
    for (int t : {0, 1, 2, 17, 4999, T / 3, T / 2, T - 3000, T - 2, T - 1})
        EXPECT_NEAR(cycle[t],
                    ref::christianoFitzgeraldAt(expected, static_cast<std::size_t>(t), params.lower, params.upper),
                    1e-9)
            << t;

    // A straight line is its own end-year line: nothing is left, no cycle.
    std::vector<double> line(T);
    // Multiples of 0.25 are exact in binary, so the data lie exactly on the line and whatever
    // remains comes from the fit and the filter.
    for (int t = 0; t < T; ++t) line[t] = 20 + 0.25 * t;
    ASSERT_TRUE(trendex::christianoFitzgeraldFilter(line, params, detrended, cycle).ok());
    for (int t = 0; t < T; ++t) {
        ASSERT_NEAR(detrended[t], 0, 1e-9) << t;
        ASSERT_NEAR(cycle[t], 0, 1e-9) << t;
    }
}

TEST(EngineChristianoFitzgeraldFilter, TheInputMayBeAnOutputAndRefusalsLeaveThemAlone)
{
    const std::vector<double> y = ref::randomWalk(80, 12);
    const trendex::ChristianoFitzgeraldParams params;
    const auto separate = trendex::christianoFitzgeraldFilter(y, params);
    std::vector<double> inPlace = y, other(80);
    ASSERT_TRUE(trendex::christianoFitzgeraldFilter(inPlace, params, inPlace, other).ok());
    // Both outputs are checked, because the cycle is derived from the detrended series and would
    // show it if the shared storage had been overwritten too early.
    EXPECT_EQ(inPlace, separate->detrended);
    EXPECT_EQ(other, separate->cycle);
    inPlace = y;
    ASSERT_TRUE(trendex::christianoFitzgeraldFilter(inPlace, params, other, inPlace).ok());
    EXPECT_EQ(inPlace, separate->cycle);
    // A kept workspace, grown by a longer series first, gives the same.
    trendex::FftWorkspace workspace;
    // The workspace has served 500 points before it is used for 80. Values left from the longer
    // run, or a buffer larger than needed, must not change the result by a single bit.
    const std::vector<double> longer = ref::randomWalk(500, 13);
    std::vector<double> first(500), second(500), kept(80), keptCycle(80);
    ASSERT_TRUE(trendex::christianoFitzgeraldFilter(longer, params, first, second, workspace).ok());
    ASSERT_TRUE(trendex::christianoFitzgeraldFilter(y, params, kept, keptCycle, workspace).ok());
    EXPECT_EQ(kept, separate->detrended);
    EXPECT_EQ(keptCycle, separate->cycle);

    std::vector<double> gap = y;
    // The last of 80 points, so the message must say point 80.
    gap[79] = NaN;
    auto band = [](double lower, double upper, std::size_t yearLength) {
        trendex::ChristianoFitzgeraldParams p;
        p.lower = lower;
        p.upper = upper;
        p.yearLength = yearLength;
        return p;
    };
    struct Case {
        std::string name;
        std::vector<double> y;
        trendex::ChristianoFitzgeraldParams params;
        std::size_t outputs;
        ErrorCode code;
        std::string message;
    };
    // In the last two rows each value is finite but the arithmetic overflows. In the first,
    // 1.7e308 minus -1.7e308 is already beyond the largest double, about 1.8e308. In the second,
    // with one observation a year, the line through the ends is flat at -2e307 and representable,
    // but the middle point lies 1.98e308 above it.
    const std::vector<Case> cases = {
        {"one point",
         {3.0},
         params,
         1,
         ErrorCode::tooShort,
         "The Christiano-Fitzgerald filter needs a series of at least 2 points; this one has 1"},
        {"not finite", gap, params, 80, ErrorCode::notFinite,
         "Point 80 of the series is not a finite number (nan): The Christiano-Fitzgerald filter takes finite values "
         "only"},
        {"upside down", y, band(1, 0.5, 4), 80, ErrorCode::outOfRange,
         "The lower cut-off must not lie above the upper cut-off"},
        {"beyond pi", y, band(0.5, 4, 4), 80, ErrorCode::outOfRange,
         "The upper cut-off (radians) must lie between 0 and 3.1415926535897931; it is 4"},
        {"no year", y, band(0.5, 1, 0), 80, ErrorCode::outOfRange,
         "A year must hold at least one observation; it holds 0"},
        {"outputs too short", y, params, 79, ErrorCode::sizeMismatch,
         "Each output must hold 80 points, as the series does"},
        {"line beyond the doubles",
         {1e308, -1.7e308, 1.7e308, -1e308},
         params,
         4,
         ErrorCode::outOfRange,
         "The end-year line of this series exceeds double precision"},
        {"detrended beyond the doubles",
         {-2e307, 1.78e308, -2e307},
         band(std::numbers::pi / 16, std::numbers::pi / 3, 1),
         3,
         ErrorCode::notFinite,
         "The Christiano-Fitzgerald filter cannot remove the end-year line: the values are too large"},
    };
    for (const Case& c : cases) {
        std::vector<double> detrended(c.outputs, SENTINEL), cycle(c.outputs, SENTINEL);
        const trendex::Status s = trendex::christianoFitzgeraldFilter(c.y, c.params, detrended, cycle);
        EXPECT_EQ(s.code(), c.code) << c.name;
        EXPECT_EQ(s.message(), c.message) << c.name;
        // The overflow rows make this a stronger demand than a check of the arguments: such a
        // refusal can only be found while computing, so results must not reach the outputs until
        // they are known to be finite.
        EXPECT_EQ(detrended, std::vector<double>(c.outputs, SENTINEL)) << c.name;
        EXPECT_EQ(cycle, std::vector<double>(c.outputs, SENTINEL)) << c.name;
    }
    std::vector<double> both(80, SENTINEL);
    EXPECT_EQ(trendex::christianoFitzgeraldFilter(y, params, both, both).code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(both, std::vector<double>(80, SENTINEL));
}

TEST(EngineChristianoFitzgeraldFilter, ImpulseResponse)
{
    trendex::ChristianoFitzgeraldParams params;
    params.lower = 0.2;
    params.upper = 1.5;
    // The first, middle and last of the 15 positions, so the response is seen cut off on either
    // side and complete about the centre.
    for (std::size_t point : {0u, 7u, 14u}) {
        const auto r = trendex::christianoFitzgeraldImpulseResponse(params, 15, point);
        ASSERT_TRUE(r.ok());
        for (std::size_t t = 0; t < 15; ++t) {
            // Both numbers are unsigned, so the smaller is taken from the larger; a plain t -
            // point would wrap before the impulse.
            const std::size_t lag = t > point ? t - point : point - t;
            EXPECT_NEAR(r.value()[t], ref::idealBandpass(static_cast<std::int64_t>(lag), 0.2, 1.5), 1e-16)
                << point << " " << t;
        }
    }
    // Positions count from zero, so 15 is one past the last position of a response of 15 points.
    EXPECT_EQ(trendex::christianoFitzgeraldImpulseResponse(params, 15, 15).status().message(),
              "The impulse point must lie between 0 and 14; it is 15");
    // With length 0 no point could be valid, and the message names the length: that check comes
    // before the one on the point.
    EXPECT_EQ(trendex::christianoFitzgeraldImpulseResponse(params, 0, 0).status().message(),
              "The impulse response needs a length of 1 or more; it is 0");
}
