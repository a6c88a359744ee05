// Comparison of cycles: the statistics against worked values and direct
// sums, the dating of peaks and troughs on series whose turning points are
// known by construction and against the rule applied literally, and the
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/compare.h"
#include "tests/support/reference/turning_points.h"

using trendex::CycleComparison;
using trendex::DatingRule;
using trendex::ErrorCode;
using trendex::Turn;
using trendex::TurningPoint;

namespace {

// A quiet NaN marks a point that a cycle does not have. It compares unequal even to itself, so the
// code below looks for it with std::isnan, and a product with it is never below zero.
const double none = std::numeric_limits<double>::quiet_NaN();

// Straight lines between the knots (index, value), from the first knot's
// index (0) to the last's.
std::vector<double> throughKnots(const std::vector<std::pair<std::size_t, double>>& knots)
{
    // The last knot's index sets the length, so there must be at least one knot; a last knot at 40
    // gives 41 points.
    std::vector<double> c(knots.back().first + 1);
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const auto [t0, v0] = knots[i];
        const auto [t1, v1] = knots[i + 1];
        // Both ends are included, so an inner knot is written by the segment before it and again
        // by the one after it, where t equals t0 and the value is exactly v0. Knot indices must
        // rise strictly, or the division is by zero. Between (0, 0) and (6, 3), point 2 gets 0 + 3
        // * 2 / 6 = 1.
        for (std::size_t t = t0; t <= t1; ++t) {
            c[t] = v0 + (v1 - v0) * static_cast<double>(t - t0) / static_cast<double>(t1 - t0);
        }
    }
    return c;
}

// A refusal is recorded as a failure that does not stop the test, and an empty list comes back, so
// value() is not called on a failed result. The test then fails again on the comparison with what
// it wanted.
std::vector<TurningPoint> dated(const std::vector<double>& c, const DatingRule& rule)
{
    const trendex::Result<std::vector<TurningPoint>> got = trendex::turningPoints(c, rule);
    EXPECT_TRUE(got.ok()) << got.status().message();
    return got.ok() ? got.value() : std::vector<TurningPoint>{};
}

// Indices count from zero, while the messages checked in the refusals count points from one.
TurningPoint peak(std::size_t t) { return {t, Turn::peak}; }
TurningPoint trough(std::size_t t) { return {t, Turn::trough}; }

CycleComparison compare(const std::vector<std::vector<double>>& cycles, const DatingRule& rule = {})
{
    // The spans only view the vectors in cycles, which the caller's argument keeps alive until the
    // call is over.
    std::vector<std::span<const double>> spans(cycles.begin(), cycles.end());
    const trendex::Result<CycleComparison> got = trendex::compareCycles(spans, rule);
    EXPECT_TRUE(got.ok()) << got.status().message();
    return got.ok() ? got.value() : CycleComparison{};
}

}  // namespace

TEST(CompareCycles, WorkedStatistics)
{
    // a lacks point 0, b lacks point 3, and c has only points 2 to 4. So a and b share points 1,
    // 2, 4 and 5, a and c share 2 to 4, and b and c share 2 and 4.
    const std::vector<double> a{none, 1, -2, 3, 0, -1}, b{2, -1, -2, none, 5, 1}, c{none, none, 1, 1, -1, none};
    const CycleComparison got = compare({a, b, c});
    EXPECT_EQ(got.defined, (std::vector<std::size_t>{5, 5, 3}));
    // a: 1, -2, 3, 0, -1 about 0.2: squares 14.8 over 4; c: 1, 1, -1 about
    // 1/3: 24/9 over 2.
    EXPECT_NEAR(got.standardDeviations[0], std::sqrt(3.7), 1e-15);
    EXPECT_NEAR(got.standardDeviations[2], std::sqrt(4.0 / 3), 1e-15);
    ASSERT_EQ(got.pairs.size(), 3u);
    // Pairs come with the lower number first and in the order (0, 1), (0, 2), (1, 2); the checks
    // below rely on these positions.
    EXPECT_EQ(std::make_pair(got.pairs[0].first, got.pairs[0].second), std::make_pair(std::size_t{0}, std::size_t{1}));
    EXPECT_EQ(std::make_pair(got.pairs[1].first, got.pairs[1].second), std::make_pair(std::size_t{0}, std::size_t{2}));
    EXPECT_EQ(std::make_pair(got.pairs[2].first, got.pairs[2].second), std::make_pair(std::size_t{1}, std::size_t{2}));
    EXPECT_EQ(got.pairs[0].shared, 4u);
    EXPECT_EQ(got.pairs[1].shared, 3u);
    EXPECT_EQ(got.pairs[2].shared, 2u);
    // A zero is of neither sign.
    EXPECT_EQ(got.pairs[0].signDisagreements, (std::vector<std::size_t>{1, 5}));
    // At point 2 the signs are -2 and 1; at point 4, a is zero and c is -1, which does not count
    // as a disagreement.
    EXPECT_EQ(got.pairs[1].signDisagreements, (std::vector<std::size_t>{2}));
    EXPECT_EQ(got.pairs[2].signDisagreements, (std::vector<std::size_t>{2, 4}));
    // The overall list is the union of the pairs' lists in rising order, with each point once:
    // point 2 is in two of the pairs' lists and appears here a single time.
    EXPECT_EQ(got.signDisagreements, (std::vector<std::size_t>{1, 2, 4, 5}));
    // a and c share -2, 3, 0 and 1, 1, -1: deviations from 1/3 give 6/9,
    // 114/9 and 24/9. b and c share two points moving apart.
    EXPECT_NEAR(got.pairs[1].correlation, 6 / std::sqrt(114.0 * 24.0), 1e-15);
    // Two points always lie on a line, so the correlation can only be 1 or -1 when both series
    // move. Here b rises from -2 to 5 while c falls from 1 to -1.
    EXPECT_NEAR(got.pairs[2].correlation, -1, 1e-15);
}

TEST(CompareCycles, UndefinedFigures)
{
    // One point, or none shared, or a constant stretch: no deviation or
    // correlation.
    const std::vector<double> a{none, 4, none, none}, b{1, none, 2, 3}, c{5, none, 5, 5};
    const CycleComparison got = compare({a, b, c});
    // The divisor is the number of points less one, which is zero for the single point of a.
    EXPECT_TRUE(std::isnan(got.standardDeviations[0]));
    // A constant cycle of three points does have a deviation, exactly zero; it is its correlation
    // that cannot be formed.
    EXPECT_EQ(got.standardDeviations[2], 0);
    EXPECT_EQ(got.pairs[0].shared, 0u);
    EXPECT_TRUE(std::isnan(got.pairs[0].correlation));
    EXPECT_EQ(got.pairs[2].shared, 3u);
    // b and c share points 0, 2 and 3, but c does not vary there, so the correlation would divide
    // by zero.
    EXPECT_TRUE(std::isnan(got.pairs[2].correlation));
    const CycleComparison alone = compare({b});
    EXPECT_TRUE(alone.pairs.empty());
    EXPECT_TRUE(alone.signDisagreements.empty());
    // A lone cycle still gets its own figures: 1, 2 and 3 about their mean 2 give squares of 2
    // over 2, hence 1.
    EXPECT_EQ(alone.standardDeviations[0], 1);
}

TEST(CompareCycles, StatisticsOfLongCyclesAgreeWithDirectSums)
{
    // Four cycles reaching different points, as Baxter-King (both ends),
    // Hamilton (the start) and two-sided filters (everything) do.
    const std::size_t n = 2501;
    // The fixed seed repeats the same draws on each run. No figure is written out as a literal,
    // because std::normal_distribution may turn the same generator into different numbers under
    // another standard library.
    std::mt19937 gen(77);
    std::normal_distribution<double> noise(0, 1);
    std::vector<std::vector<double>> cycles(4, std::vector<double>(n));
    for (std::size_t t = 0; t < n; ++t) {
        const double common = 3 * std::sin(0.05 * static_cast<double>(t));
        // The cycles share one wave, scaled by 1, 1.2, 1.4 and 1.6, and each adds its own noise.
        // Near the zeros of the wave the noise decides the sign, which is where disagreements
        // arise.
        for (std::size_t i = 0; i < 4; ++i) cycles[i][t] = common * (1 + 0.2 * i) + noise(gen);
    }
    // Cycle 1 loses 12 points at each end and keeps 2477 of 2501; cycle 2 loses the first 11 and
    // keeps 2490. Pairs with them therefore overlap in part only.
    for (std::size_t t = 0; t < 12; ++t) cycles[1][t] = cycles[1][n - 1 - t] = none;
    for (std::size_t t = 0; t < 11; ++t) cycles[2][t] = none;
    const CycleComparison got = compare(cycles);

    for (std::size_t i = 0; i < 4; ++i) {
        double sum = 0, count = 0;
        for (double v : cycles[i])
            if (!std::isnan(v)) sum += v, ++count;
        // The squares need the finished mean, hence a second pass over the cycle.
        double squares = 0;
        for (double v : cycles[i])
            if (!std::isnan(v)) squares += (v - sum / count) * (v - sum / count);
        EXPECT_EQ(got.defined[i], static_cast<std::size_t>(count));
        EXPECT_NEAR(got.standardDeviations[i], std::sqrt(squares / (count - 1)), 1e-12) << i;
    }
    std::vector<std::size_t> any;
    for (std::size_t t = 0; t < n; ++t) {
        // Every ordered pair is tried, including a cycle with itself, whose square is never
        // negative. Missing points need no test, since a NaN product is not below zero, and one
        // disagreement is enough to list the point once.
        bool disagree = false;
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = 0; j < 4; ++j) disagree = disagree || cycles[i][t] * cycles[j][t] < 0;
        if (disagree) any.push_back(t);
    }
    EXPECT_EQ(got.signDisagreements, any);
    for (const trendex::CyclePair& pair : got.pairs) {
        const std::vector<double>&x = cycles[pair.first], &y = cycles[pair.second];
        // The means are taken over the points both cycles have, not over each cycle's own points,
        // so they can differ from the means behind the standard deviations.
        double sx = 0, sy = 0, count = 0;
        std::vector<std::size_t> disagreements;
        for (std::size_t t = 0; t < n; ++t) {
            if (std::isnan(x[t]) || std::isnan(y[t])) continue;
            sx += x[t], sy += y[t], ++count;
            if (x[t] * y[t] < 0) disagreements.push_back(t);
        }
        double xx = 0, yy = 0, xy = 0;
        // The same skip as in the first pass keeps the deviations on the points the means were
        // formed from.
        for (std::size_t t = 0; t < n; ++t) {
            if (std::isnan(x[t]) || std::isnan(y[t])) continue;
            xx += (x[t] - sx / count) * (x[t] - sx / count);
            yy += (y[t] - sy / count) * (y[t] - sy / count);
            xy += (x[t] - sx / count) * (y[t] - sy / count);
        }
        EXPECT_EQ(pair.shared, static_cast<std::size_t>(count));
        // Counts and lists of points must match exactly, while the correlation gets a small
        // tolerance because sums taken in another order round differently.
        EXPECT_NEAR(pair.correlation, xy / std::sqrt(xx * yy), 1e-12) << pair.first << pair.second;
        EXPECT_EQ(pair.signDisagreements, disagreements) << pair.first << pair.second;
    }
}

TEST(TurningPoints, ConstructedCycles)
{
    // In order: the window on each side, the shortest phase and the shortest cycle. With a window
    // of 2 a turning point needs two points before it and two after it.
    const DatingRule quarterly{2, 2, 5};
    const struct {
        const char* what;
        std::vector<double> cycle;
        // Take the second case: with two neighbours on each side, points 4 (1.0) and 7 (1.2) are
        // tops and point 6 (0.8) is a dip. The rise from 6 to 7 lasts one point, less than the
        // phase of 2, so the dip goes and the higher top at 7 stays. In the case of four quarters
        // each phase lasts 2 and passes; it is the distance of 4 between the peaks at 10 and 14
        // that falls short of 5.
        std::vector<TurningPoint> want;
    } cases[] = {
        {"clean swings; the ends are never dated",
         throughKnots({{0, 0}, {6, 3}, {12, -2}, {20, 4}, {27, -1}, {35, 2}, {40, 0}}),
         {peak(6), trough(12), peak(20), trough(27), peak(35)}},
        {"a rise of one quarter to a higher top: the earlier top and the dip go",
         {0, 0.2, 0.5, 0.8, 1.0, 0.9, 0.8, 1.2, 0.9, 0.5, -0.3, -0.8, -1.0, -0.7, -0.2, 0.1},
         {peak(7), trough(12)}},
        {"a rise of one quarter to a lower top: the dip and the lower top go",
         {0, 0.2, 0.5, 0.8, 1.2, 0.9, 0.8, 1.0, 0.9, 0.5, -0.3, -0.8, -1.0, -0.7, -0.2, 0.1},
         {peak(4), trough(12)}},
        {"a rebound of one quarter from the lowest trough: the rebound and the higher trough go",
         {1, 1.5, 2.0, 1.5, 0.5, -0.8, -1.2, -0.6, -0.9, -1.0, -0.5, 0, 0.5, 1.0, 1.5, 2.0, 2.2, 1.8, 1.0},
         {peak(2), trough(6), peak(16)}},
        {"a cycle of four quarters: the trough and the lower of its peaks go",
         throughKnots({{0, 0}, {5, -2}, {10, 3}, {12, 2}, {14, 2.5}, {22, -3}, {28, 0}}),
         {trough(5), peak(10), trough(22)}},
        {"two peaks with no trough dated between: the higher stays",
         {1.0, 1.5, 2.0, 3.0, 2.5, 2.8, 4.0, 3.0, 2.0, 1.0, 0.5, 0.8, 1.2},
         {peak(6), trough(10)}},
        {"a flat top is dated at its first point", {0, 1, 2, 3, 3, 3, 2, 1, 0, -1, 0, 1, 2}, {peak(3), trough(9)}},
        {"no turning point in a straight line", throughKnots({{0, -1}, {30, 5}}), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dated(c.cycle, quarterly), c.want) << c.what;
    }
}

TEST(TurningPoints, RulesByFrequencyOnRegularCycles)
{
    // cos(2 pi t / period): peaks at multiples of the period, troughs half a
    // period later; the first and last window points are never dated.
    const struct {
        // The first number goes to datingDefaults, and the rule after it is the one expected back.
        // Each period is longer than the rule's shortest cycle, and its half longer than the
        // shortest phase, so no turning point is censored.
        int perYear;
        DatingRule rule;
        std::size_t period, length;
    } cases[] = {{4, {2, 2, 5}, 20, 90}, {12, {5, 6, 15}, 48, 200}, {1, {1, 1, 2}, 6, 40}};
    for (const auto& c : cases) {
        const DatingRule rule = trendex::datingDefaults(c.perYear).value();
        EXPECT_EQ(std::make_tuple(rule.window, rule.minPhase, rule.minCycle),
                  std::make_tuple(c.rule.window, c.rule.minPhase, c.rule.minCycle));
        std::vector<double> y(c.length);
        for (std::size_t t = 0; t < c.length; ++t) {
            y[t] = std::cos(2 * std::numbers::pi * static_cast<double>(t) / static_cast<double>(c.period));
        }
        std::vector<TurningPoint> want;
        // Turning points fall on multiples of half the period, odd ones troughs and even ones
        // peaks. The peak at 0 is left out, as is anything without a full window after it: for 90
        // quarterly points the last is 80, since 80 + 2 < 90 and the next would be 90.
        for (std::size_t t = c.period / 2; t + rule.window < c.length; t += c.period / 2) {
            want.push_back({t, (t / (c.period / 2)) % 2 == 0 ? Turn::peak : Turn::trough});
        }
        EXPECT_EQ(dated(y, rule), want) << c.perYear;
    }
    // A frequency without usual rules is refused instead of being given a neighbouring frequency's
    // rule.
    const trendex::Result<DatingRule> weekly = trendex::datingDefaults(52);
    EXPECT_EQ(weekly.status().code(), ErrorCode::outOfRange);
    EXPECT_EQ(weekly.status().message(),
              "Turning points have usual dating rules for annual, quarterly and monthly data (1, 4 or 12 observations "
              "a year), not for 52: choose the window and the shortest phase and cycle");
}

TEST(TurningPoints, StretchesBetweenMissingPointsAreDatedApart)
{
    std::vector<double> c = throughKnots({{0, 0}, {6, 3}, {12, -2}, {20, 4}, {27, -1}, {35, 2}, {40, 0}});
    // Hamilton's start: the trough at 12 has no full window before it any
    // longer; a hole at 26 leaves the trough at 27 without one, and the peaks
    // on either side of it are dated apart.
    for (std::size_t t = 0; t < 11; ++t) c[t] = none;
    c[26] = none;
    // Two peaks in a row stand because the hole parts them. In one unbroken stretch with no trough
    // between them only the higher, at 20, would stay.
    EXPECT_EQ(dated(c, {2, 2, 5}), (std::vector<TurningPoint>{peak(20), peak(35)}));
}

TEST(TurningPoints, AgreeWithTheRuleAppliedLiterally)
{
    // Noisy cycles give many candidates and every censoring case.
    std::mt19937 gen(5);
    std::normal_distribution<double> noise(0, 1);
    // Besides the usual rules, {1, 3, 9} has a phase longer than its window, so close candidates
    // must be censored, and {3, 1, 12} has a phase of 1, which leaves the spacing to the window
    // and the cycle.
    const DatingRule rules[] = {{2, 2, 5}, {5, 6, 15}, {1, 1, 2}, {1, 3, 9}, {3, 1, 12}};
    for (int round = 0; round < 6; ++round) {
        std::vector<double> c(3000);
        double ar = 0;
        for (std::size_t t = 0; t < c.size(); ++t) {
            // Each noise value carries over 0.6 of the last one, so the series wanders around the
            // sine instead of jumping independently at each point. The generator is not reseeded
            // between rounds, so each round gets new noise.
            ar = 0.6 * ar + noise(gen);
            c[t] = std::sin(0.08 * static_cast<double>(t)) + 0.5 * ar;
            // Odd rounds are rounded to quarters, 0.3 becoming 0.25, so that equal neighbours are
            // common and the choice among ties is compared too.
            if (round % 2 == 1) c[t] = std::round(4 * c[t]) / 4;  // ties
        }
        // Rounds 4 and 5 have a hole of ten points, which leaves the stretches 0 to 999 and 1010
        // to 2999; round 5 has ties as well.
        if (round >= 4) {
            for (std::size_t t = 1000; t < 1010; ++t) c[t] = none;
        }
        for (const DatingRule& rule : rules) {
            std::vector<reference::Turn> want = reference::datePeaksAndTroughs(c, static_cast<std::size_t>(rule.window),
                                                                               static_cast<std::size_t>(rule.minPhase),
                                                                               static_cast<std::size_t>(rule.minCycle));
            const std::vector<TurningPoint> got = dated(c, rule);
            // This must stop the test on a mismatch, since the loop below indexes both lists by
            // the same number.
            ASSERT_EQ(got.size(), want.size()) << round << " " << rule.window << rule.minPhase << rule.minCycle;
            for (std::size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i].index, want[i].index) << round << " " << i;
                ASSERT_EQ(got[i].turn == Turn::peak, want[i].peak) << round << " " << i;
            }
            // What the rule promises, on a stretch without holes.
            for (std::size_t i = 0; i + 1 < got.size() && round < 4; ++i) {
                ASSERT_NE(got[i].turn, got[i + 1].turn);
                ASSERT_GE(got[i + 1].index - got[i].index, static_cast<std::size_t>(rule.minPhase));
                if (i + 2 < got.size()) {
                    // Since kinds alternate, entries two apart are of the same kind, and their
                    // distance is a full cycle.
                    ASSERT_GE(got[i + 2].index - got[i].index, static_cast<std::size_t>(rule.minCycle));
                }
            }
        }
    }
}

TEST(CompareCycles, Refusals)
{
    // The infinity stands at index 1, which the messages call point 2; as the second cycle of a
    // comparison it is in cycle 2, and given alone it is in cycle 1.
    const std::vector<double> a{1, 2, 3}, b{1, 2}, inf{1, -std::numeric_limits<double>::infinity(), 0};
    const struct {
        std::vector<std::vector<double>> cycles;
        // An empty rule stands for the default one, so those cases are refused for their cycles;
        // the cases with a rule pass the valid cycle a and are refused for the rule.
        DatingRule rule;
        ErrorCode code;
        std::string message;
    } cases[] = {
        {{}, {}, ErrorCode::tooShort, "A comparison needs at least one cycle; none was given"},
        {{a, b}, {}, ErrorCode::sizeMismatch, "Every cycle must hold as many points as the first, 3; cycle 2 has 2"},
        {{a, inf},
         {},
         ErrorCode::notFinite,
         "Point 2 of cycle 2 is infinite: a cycle holds finite numbers, or NaN where its filter does not reach"},
        {{a},
         {0, 2, 5},
         ErrorCode::outOfRange,
         "The dating rule's window must be a whole number of points of at least 1; it is 0"},
        {{a},
         {2, -1, 5},
         ErrorCode::outOfRange,
         "The dating rule's shortest phase must be a whole number of points of at least 1; it is -1"},
        {{a},
         {2, 2, 0},
         ErrorCode::outOfRange,
         "The dating rule's shortest cycle must be a whole number of points of at least 1; it is 0"},
    };
    for (const auto& c : cases) {
        // The library is called directly here, because the compare helper would record a refusal
        // as a failure.
        std::vector<std::span<const double>> spans(c.cycles.begin(), c.cycles.end());
        const trendex::Result<CycleComparison> got = trendex::compareCycles(spans, c.rule);
        EXPECT_EQ(got.status().code(), c.code) << c.message;
        EXPECT_EQ(got.status().message(), c.message);
    }
    EXPECT_EQ(trendex::turningPoints(inf, {}).status().message(),
              "Point 2 of cycle 1 is infinite: a cycle holds finite numbers, or NaN where its filter does not reach");
    // Dating a single cycle checks the rule as well: a shortest cycle of 0 is refused even though
    // the data are fine.
    EXPECT_EQ(trendex::turningPoints(a, {1, 1, 0}).status().code(), ErrorCode::outOfRange);
}
