// The steps of the comparison of filters: the words of the filters, their
// ranges, the cycles and gains against references written out here (dense
// Hodrick-Prescott, least squares, the gain formulas), the statistics
// against sums done by hand on a small fixture, the table's text, and the
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "steps/comparesteps.h"
#include "tests/support/reference/fir.h"
#include "tests/support/reference/hodrick_prescott.h"
#include "tests/support/reference/regression.h"
#include "tests/support/scripted_host.h"
#include "tests/support/series_loader.h"

namespace {

// Marks the points at which a filter gives no cycle. NaN is unequal even to itself, so the tests
// ask with std::isnan and never compare against this constant.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double PI = std::numbers::pi;

// For words that are expected to parse. A failure is recorded with the word and the problem, but
// the filter is returned all the same and the test goes on. Parsing does not judge ranges: "hp:0"
// has to get through here before checkCompareFilter can refuse it.
CompareFilter parsed(const std::string& word)
{
    CompareFilter f;
    std::string problem;
    EXPECT_TRUE(parseCompareFilter(word, f, problem)) << word << ": " << problem;
    return f;
}

TEST(CompareWords, ReadAndWrittenBack)
{
    // Writing a parsed filter back must give the very same text. So "hamilton" without numbers
    // must not gain its defaults, and 1.5 and 40.25 must keep their decimals.
    for (const char* word : {"hp:1600", "hp-one-sided:1600", "bk:6:32:12", "cf:6:32", "butterworth:6:30",
                             "henderson:13", "binomial:9", "lowpass:30", "bandpass:12:60", "freq-butterworth:6:30",
                             "freq-hp:100", "hamilton:8:4", "hamilton", "cf:1.5:40.25"}) {
        const CompareFilter f = parsed(word);
        EXPECT_EQ(compareFilterWord(f), word);
    }
    struct Bad {
        const char* word;
        const char* problem;
    };
    // The cases are an unknown name, too few numbers, a number with letters after its digits, and
    // an empty number. The third shows that leading digits are not enough, the last that "hp:"
    // differs from plain "hp", which is accepted further down.
    for (const Bad& b : {Bad{"hq:1600",
                             "unknown filter 'hq': the filters are hp, hp-one-sided, butterworth, bk, cf, henderson, "
                             "binomial, lowpass, bandpass, freq-butterworth, freq-hp, hamilton"},
                         Bad{"bk:6:32", "bk takes shortest period, longest period and lags (bk:6:32)"},
                         Bad{"hp:16oo", "'16oo' is not a number (hp:16oo)"}, Bad{"hp:", "'' is not a number (hp:)"}}) {
        CompareFilter f;
        std::string problem;
        EXPECT_FALSE(parseCompareFilter(b.word, f, problem)) << b.word;
        EXPECT_EQ(problem, b.problem);
    }
}

TEST(CompareWords, RangesChecked)
{
    struct Case {
        const char* word;
        // Matters for the bare word "hamilton", whose horizon and lags come from the frequency of
        // the data: it is accepted for QUARTERLY and refused for OTHER.
        int frequency;
        const char* problem;  // empty: accepted
    };
    // Several values sit right at a limit: 20000 is still accepted for lambda, while an order of 1
    // or 17 lags is one step outside. The two period rules need both numbers at once, since each
    // number alone would pass.
    for (const Case& c : {
             Case{"hp:20000", OTHER, ""},
             Case{"hp:0", OTHER, "the lambda of the Hodrick-Prescott filter must be above 0, at most 20000, not 0"},
             Case{"butterworth:1:30", OTHER,
                  "the order of the Butterworth filter must be a whole number from 2 to 12, not 1"},
             Case{"bk:6:32:17", OTHER,
                  "the lags of the Baxter-King filter must be a whole number from 1 to 16, not 17"},
             Case{"bk:32:6:12", OTHER, "the shortest period of the Baxter-King filter must be below the longest"},
             Case{"cf:1:32", OTHER,
                  "the shortest period of the Christiano-Fitzgerald filter must be from 2 to 10000, "
                  "not 1"},
             Case{"henderson:9", OTHER, "the span of the Henderson filter must be 5, 7, 13 or 23, not 9"},
             Case{"binomial:8", OTHER, "the span of the binomial filter must be an odd number from 3 to 23, not 8"},
             Case{"bandpass:60:12", OTHER, "the upper cut-off of the ideal bandpass filter must exceed the lower"},
             Case{"hamilton:8.5:4", OTHER,
                  "the horizon of the Hamilton filter must be a whole number from 1 to 100, not 8.5"},
             Case{"hamilton", QUARTERLY, ""},
             Case{"hamilton", OTHER,
                  "the Hamilton filter of data that are neither annual, quarterly nor monthly "
                  "needs its horizon and lags (hamilton:H:P)"},
         }) {
        std::string problem;
        // The return value and the text must agree: an accepted filter returns true and leaves the
        // problem empty, a refused one returns false and gives the exact sentence.
        EXPECT_EQ(checkCompareFilter(parsed(c.word), c.frequency, problem), std::string(c.problem).empty()) << c.word;
        EXPECT_EQ(problem, c.problem);
    }
}

// The cycles and gains of three filters of a quarterly walk against their
// references, and the statistics against sums done here.
TEST(Comparison, CyclesGainsAndStatisticsAgainstReferences)
{
    const int T = 60;
    const std::vector<double> walk = reference::fir::randomWalk(T, 42);
    SESSION S;
    loadSeries(
        S, T, [&walk](std::int32_t t) { return walk[t]; }, QUARTERLY);
    S.STARTDATE.YEARINT = 1990;
    S.STARTDATE.QUARTINT = 3;
    S.DATANAME = "a walk";
    ScriptedHost host;
    Comparison result;
    // The second word has no numbers; the quarterly data must supply a horizon of 8 and 4 lags, as
    // its label below shows.
    const std::vector<CompareFilter> filters = {parsed("hp:1600"), parsed("hamilton"), parsed("bk:6:32:4")};
    // The last argument is the number of frequencies for the gains. The test stops here on
    // failure, because everything below indexes into the result.
    ASSERT_TRUE(runComparison(S, host, filters, result, 9));
    EXPECT_TRUE(host.messages().empty());
    ASSERT_EQ(result.filters.size(), 3u);
    EXPECT_EQ(result.filters[0].label, "HP lambda=1600");
    EXPECT_EQ(result.filters[1].label, "Hamilton h=8, p=4");
    EXPECT_EQ(result.filters[2].label, "BK 6-32, K=4");
    EXPECT_EQ(result.dates.front(), "1990Q3");
    // The last of 60 quarters is 59 quarters after 1990Q3: 14 years lead to 2004Q3 and three more
    // quarters to 2005Q2.
    EXPECT_EQ(result.dates.back(), "2005Q2");

    // HP: the data less the dense two-sided trend.
    const auto trend = reference::hodrickPrescottDense(walk, 1600);
    for (int t = 0; t < T; ++t) EXPECT_NEAR(result.filters[0].cycle[t], walk[t] - (double)trend[t], 1e-9);
    // Hamilton: NaN for the first 11 points, then the errors of the least-squares fit.
    const std::size_t n = T - 11;
    reference::Matrix X(n, 5);
    std::vector<long double> target(n);
    for (std::size_t r = 0; r < n; ++r) {
        X(r, 0) = 1;
        // Column i holds the value i - 1 points before the latest one known. Row 0 explains point
        // 11 by points 3, 2, 1 and 0, in that order, after the constant in column 0. The gain
        // formula below relies on this order of the coefficients.
        for (int i = 1; i <= 4; ++i) X(r, i) = walk[r + 3 - i + 1];
        target[r] = walk[r + 3 + 8];
    }
    const auto b = reference::leastSquares(X, target);
    for (int t = 0; t < 11; ++t) EXPECT_TRUE(std::isnan(result.filters[1].cycle[t]));
    for (std::size_t r = 0; r < n; ++r) {
        long double fitted = 0;
        for (int i = 0; i <= 4; ++i) fitted += X(r, i) * b[i];
        // Row r belongs to point r + 11, so the errors are compared with that shift.
        EXPECT_NEAR(result.filters[1].cycle[r + 11], (double)(target[r] - fitted), 1e-8);
    }
    // BK: no cycle at the 4 points of each end.
    for (int t : {0, 3, T - 4, T - 1}) EXPECT_TRUE(std::isnan(result.filters[2].cycle[t]));
    // Point 4 is the first with 4 neighbours on each side, so the gap at the start must end
    // exactly there.
    EXPECT_FALSE(std::isnan(result.filters[2].cycle[4]));

    // Gains on 9 frequencies: HP's cycle lambda u^2 / (1 + lambda u^2); Hamilton's
    // |1 - sum b_i e^{-i w (h + i - 1)}|; BK's |sum of its weights' cosines|.
    ASSERT_EQ(result.frequencies.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        // Nine frequencies make eight equal steps from 0 to pi, both ends included.
        const double w = PI * k / 8;
        EXPECT_DOUBLE_EQ(result.frequencies[k], w);
        // u is the squared gain of a first difference, 0 at frequency 0 and 4 at pi. The cycle's
        // gain therefore runs from 0 to 25600 / 25601, just below 1.
        const double u = 4 * std::pow(std::sin(w / 2), 2);
        EXPECT_NEAR(result.filters[0].gain[k], 1600 * u * u / (1 + 1600 * u * u), 1e-12);
        std::complex<long double> response = 1;
        // Coefficient i belongs to the value 8 + i - 1 points back, which gives lags 8 to 11. The
        // constant b[0] is left out, as it shifts the level and does not act on a wave.
        for (int i = 1; i <= 4; ++i) response -= b[i] * std::polar(1.0L, -(long double)w * (8 + i - 1));
        EXPECT_NEAR(result.filters[1].gain[k], (double)std::abs(response), 1e-8);
        // The longest period gives the lower frequency and the shortest period the upper one.
        const double lo = 2 * PI / 32, hi = 2 * PI / 6;
        std::vector<double> a(5);
        a[0] = (hi - lo) / PI;
        for (int j = 1; j <= 4; ++j) a[j] = (std::sin(j * hi) - std::sin(j * lo)) / (j * PI);
        double sum = a[0];
        for (int j = 1; j <= 4; ++j) sum += 2 * a[j];
        // The 9 weights, one in the middle and 4 on each side, are all lowered by their mean so
        // that they add up to 0. Without this the gain at frequency 0 would not vanish.
        const double shift = sum / 9;
        double bk = a[0] - shift;
        // The weights are the same on both sides, so each pair at distance j adds up to one cosine
        // with a factor of 2.
        for (int j = 1; j <= 4; ++j) bk += 2 * (a[j] - shift) * std::cos(j * w);
        EXPECT_NEAR(result.filters[2].gain[k], std::fabs(bk), 1e-12);
    }

    // The statistics by hand over the points each cycle (and each pair) has.
    const auto& st = result.statistics;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& c = result.filters[i].cycle;
        long double sum = 0, squares = 0;
        int m = 0;
        for (double v : c)
            if (!std::isnan(v)) sum += v, ++m;
        const long double mean = sum / m;
        for (double v : c)
            if (!std::isnan(v)) squares += (v - mean) * (v - mean);
        EXPECT_EQ(st.defined[i], (std::size_t)m);
        // The divisor is m - 1, where m counts only the points at which this cycle is defined, not
        // the length of the series.
        EXPECT_NEAR(st.standardDeviations[i], (double)std::sqrt(squares / (m - 1)), 1e-12);
    }
    ASSERT_EQ(st.pairs.size(), 3u);
    for (const auto& pair : st.pairs) {
        const auto& x = result.filters[pair.first].cycle;
        const auto& y = result.filters[pair.second].cycle;
        long double sx = 0, sy = 0;
        int m = 0;
        std::vector<std::size_t> disagree;
        for (int t = 0; t < T; ++t) {
            if (std::isnan(x[t]) || std::isnan(y[t])) continue;
            sx += x[t], sy += y[t], ++m;
            // Only strictly opposite signs count; a value of exactly 0 disagrees with nothing.
            if ((x[t] > 0 && y[t] < 0) || (x[t] < 0 && y[t] > 0)) disagree.push_back(t);
        }
        // The means are taken over the points both cycles have. They can differ from the means
        // used for the standard deviations above, so the second pass must skip the same points as
        // the first.
        const long double mx = sx / m, my = sy / m;
        long double sxy = 0, sxx = 0, syy = 0;
        for (int t = 0; t < T; ++t) {
            if (std::isnan(x[t]) || std::isnan(y[t])) continue;
            sxy += (x[t] - mx) * (y[t] - my), sxx += (x[t] - mx) * (x[t] - mx), syy += (y[t] - my) * (y[t] - my);
        }
        EXPECT_EQ(pair.shared, (std::size_t)m);
        EXPECT_NEAR(pair.correlation, (double)(sxy / std::sqrt(sxx * syy)), 1e-12);
        // Holds positions counted from 0, in rising order, so both the points and their order have
        // to match.
        EXPECT_EQ(pair.signDisagreements, disagree);
    }
}

// The table's lines on a fixture small enough to count by hand.
TEST(Comparison, TableText)
{
    Comparison result;
    result.dates = {"2000Q1", "2000Q2", "2000Q3", "2000Q4", "2001Q1", "2001Q2"};
    // The three numbers are the window, the shortest phase and the shortest cycle, in the order in
    // which the table prints them.
    result.rule = trendex::DatingRule{1, 1, 2};
    result.filters.resize(2);
    result.filters[0].label = "A";
    // With a window of 1 a turning point is compared with one neighbour on each side. Here -1 and
    // -2 are the troughs and 2 and the later 1 the peaks; the first and last values have a
    // neighbour on one side only and do not count. The final 0 faces -1 in B without being a sign
    // disagreement.
    result.filters[0].cycle = {1, -1, 2, -2, 1, 0};
    result.filters[1].label = "B";
    result.filters[1].cycle = {nan, nan, 1, 1, -1, -1};
    // The spans only refer to the vectors inside result, so neither the filters nor their cycles
    // may be resized between here and the call that reads them.
    std::vector<std::span<const double>> cycles = {result.filters[0].cycle, result.filters[1].cycle};
    result.statistics = trendex::compareCycles(cycles, result.rule).value();
    // A: mean 1/6, squares 11 - 1/6 over 5: sd sqrt(13/6) = 1.47196; B: mean 0, sd sqrt(4/3) = 1.1547.
    // Shared points 2..5: A 2, -2, 1, 0 against B 1, 1, -1, -1: correlation
    // (2 - 2 - 1 - 0 - 4 * 0.25 * 0) / sqrt(8.75 * 4) = -0.169031; signs differ at 2000Q4 and 2001Q1.
    // B's one turning point: the flat bottom from 2001Q1, counted at its first
    // point (its peak would need a point before 2000Q3).
    const std::vector<std::string> want = {
        "Standard deviations:",
        "  A: 1.47196 (6 points)",
        "  B: 1.1547 (4 points)",
        "Correlations:",
        "  A / B: -0.169031 (4 shared points)",
        "Peaks and troughs (window 1, phases of at least 1, cycles of at least 2 points):",
        "  A: peaks 2000Q3, 2001Q1; troughs 2000Q2, 2000Q4",
        "  B: peaks none; troughs 2001Q1",
        "Sign disagreements: 2 points",
        "  2000Q4, 2001Q1",
        "  A / B: 2 points",
    };
    // The whole list is compared, so the order of the sections and the spaces in front of the
    // lines are fixed along with the numbers.
    EXPECT_EQ(comparisonTable(result), want);
}

TEST(Comparison, CaptionsCountTheFilters)
{
    Comparison result;
    result.points = 80;
    result.dataName = "gdp";
    // The captions need only the number of filters, so empty ones will do. One filter must give
    // the singular and four the plural.
    result.filters.resize(1);
    EXPECT_EQ(comparisonCyclesCaption(result), "Cycles of 80 points of gdp by 1 filter");
    EXPECT_EQ(comparisonGainsCaption(result), "Gains of the cycles of 1 filter");
    result.filters.resize(4);
    EXPECT_EQ(comparisonCyclesCaption(result), "Cycles of 80 points of gdp by 4 filters");
    EXPECT_EQ(comparisonGainsCaption(result), "Gains of the cycles of 4 filters");
}

TEST(Comparison, RefusalsLeaveTheResultAsItWas)
{
    SESSION S;
    loadSeries(
        S, 15, [](std::int32_t t) { return std::sin(t * 0.7) + 0.1 * t; }, QUARTERLY);
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    // Both sides of the allowed count are tried, none and five. The other two cases put a good
    // filter first, so the message must name the position and the word of the one refused. The
    // Hamilton case needs 17 points: 11 are lost at the start, and the 6 rows left are one more
    // than the 5 coefficients.
    for (const Case& c : {
             Case{{}, "Choose from 1 to 4 filters to compare"},
             Case{{"hp", "hp", "hp", "hp", "hp"}, "Choose from 1 to 4 filters to compare"},
             Case{{"hp:1600", "hamilton"},
                  "Filter 2 (hamilton): There are 15 data points. At least 17 are needed "
                  "for the Hamilton filter with a horizon of 8 and 4 lags"},
             Case{{"hp:1600", "cf:6:32", "bk:40:32:3"},
                  "Filter 3 (bk:40:32:3): the shortest period of the Baxter-King filter must be below the longest"},
         }) {
        std::vector<CompareFilter> filters;
        for (const std::string& w : c.words) filters.push_back(parsed(w));
        ScriptedHost host;
        Comparison result;
        // A count that no real run could produce, so any write to the result before the refusal
        // would show.
        result.points = -5;
        EXPECT_FALSE(runComparison(S, host, filters, result));
        // Exactly one message is expected, since the whole list is compared.
        EXPECT_EQ(host.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(result.points, -5);
        EXPECT_TRUE(result.filters.empty());
    }
    // A session into which nothing was loaded must be refused for its lack of data, even though
    // the filter itself is valid.
    SESSION empty;
    ScriptedHost host;
    Comparison result;
    const std::vector<CompareFilter> one = {parsed("hp")};
    EXPECT_FALSE(runComparison(empty, host, one, result));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"No data have yet been read"});
}

}  // namespace
