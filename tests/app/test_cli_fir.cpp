// trendex-cli fir and the fir plot graphs: the Baxter-King cycle against the
// standard procedure, the Christiano-Fitzgerald cycle against a direct
// full-sample sum on the end-year-detrended data, the Henderson trend with its
// end weights against the formulas, gains against the cosine sums of the
// weights, impulse responses against the weights, trend plus cycle or
// residuals against the data, the page's refusals and the usage errors.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

#include "tests/app/cli_run.h"
#include "tests/support/fir_page_reference.h"

using namespace clitest;

namespace {

using Series = std::vector<double>;

// The path is joined to the macro by the preprocessor, so TRENDEX_TEST_DATA has to be defined as a
// string literal.
const QString NILE = QStringLiteral(TRENDEX_TEST_DATA "/nile-flow-annual-1871.txt");

// A quarterly series with a drift, a cycle of 20 quarters and noise.
Series quarterlySeries(int n)
{
    Series x = reference::fir::randomWalk(n, 21, 500);
    // At t = 5, a quarter of the way through the cycle, the drift adds 12.5 and the sine its full
    // 30, so 42.5 goes on top of the walk.
    for (int t = 0; t < n; ++t) x[t] += 2.5 * t + 30 * std::sin(2 * reference::fir::PI * t / 20);
    return x;
}

// The largest magnitude of a series, for relative tolerances.
double scale(const Series& x)
{
    // An empty series gives 0, which would turn a relative tolerance into a demand for equality.
    // For the Nile data, whose largest value is 1370, a factor of 1e-11 allows about 1.4e-8.
    double m = 0;
    for (double v : x) m = std::max(m, std::abs(v));
    return m;
}

// Asks for 17 significant digits in each run, enough for a double to survive being written and
// read back. The tests that compare trend plus remainder with the data by EXPECT_EQ depend on it.
CliRun fir(const QString& file, const QStringList& options)
{
    return cli(QStringList{"fir", file} + options + QStringList{"--digits", "17"});
}

// The message lines of a run's standard error, without the reader's notices.
std::vector<std::string> pageMessages(const CliRun& r)
{
    // A line counts only if the prefix stands at its very start, and the 9 characters cut off are
    // that prefix. The reader's notice is recognised by the words "single number", so a page
    // message containing them would be dropped too.
    std::vector<std::string> out;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("message: ", 0) == 0 && line.find("single number") == std::string::npos)
            out.push_back(line.substr(9));
    return out;
}

}  // namespace

// Runs the tool with --cycle, reads the file back and compares it with firpage::baxterKingCycle on
// the same series, which keeps its full length in the output.
TEST(CliFir, BaxterKingCycleIsTheStandardProcedure)
{
    QTemporaryDir dir;
    const QString quarterly = dir.filePath("quarterly.txt");
    // The expected values are worked out from the series that writeSeries returns, not from the
    // one handed to it.
    const Series q = writeSeries(quarterly, quarterlySeries(160));
    const Series nile = readSeries(NILE);
    // Cut-off points are in degrees per observation, so a period is 360 divided by the degrees: 60
    // gives 6 quarters and 11.25 gives 32. The third case passes periods of 4 to 18 years, and the
    // last opens the band to its full width with the shortest span.
    const struct {
        QString file;
        const Series* x;
        int span;
        double low, high;
    } cases[] = {
        // K = 12, periods of 6 to 32 quarters.
        {quarterly, &q, 25, 11.25, 60},
        {NILE, &nile, 25, 11.25, 60},
        {NILE, &nile, 13, 20, 90},
        {quarterly, &q, 3, 0, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        const QString out = dir.filePath("cycle.txt");
        const CliRun r = fir(c.file, {"--filter", "baxter-king", "--span", QString::number(c.span), "--lower",
                                      QString::number(c.low), "--upper", QString::number(c.high), "--cycle", out});
        ASSERT_EQ(r.status, 0) << r.err;
        const Series got = readSeries(out);
        const Series expected = firpage::baxterKingCycle(*c.x, c.span, c.low, c.high);
        ASSERT_EQ(got.size(), c.x->size());
        // The filter needs K neighbours on both sides, so K values at each end have no cycle. With
        // a span of 25 on the 100 Nile values K is 12: positions 0 to 11 and 88 to 99 must be
        // exactly 0, and only 12 to 87 are compared with the reference.
        const int K = (c.span - 1) / 2, T = static_cast<int>(got.size());
        for (int t = 0; t < T; ++t) {
            if (t < K || t >= T - K)
                EXPECT_EQ(got[t], 0.0) << t;
            else
                EXPECT_NEAR(got[t], expected[t], 1e-11 * scale(*c.x)) << t;
        }
    }
}

// Checks two outputs of one run: the residuals from the line through the end years, and the cycle
// filtered from them. Unlike the Baxter-King cycle, this one is compared right up to both ends of
// the sample.
TEST(CliFir, ChristianoFitzgeraldCycleIsTheFullSampleSumOnTheEndYearResiduals)
{
    QTemporaryDir dir;
    const QString quarterly = dir.filePath("quarterly.txt");
    const Series q = writeSeries(quarterly, quarterlySeries(120));
    const Series nile = readSeries(NILE);
    // The tool is told the frequency by name and the reference by observations per year, so the
    // two fields of a case must agree. The same 120 values serve as 30 years of quarters and as 10
    // years of months, which changes how many points make up an end year.
    const struct {
        QString file;
        const Series* x;
        const char* frequency;
        int perYear;
        double low, high;
    } cases[] = {
        {quarterly, &q, "quarterly", 4, 11.25, 60},
        {quarterly, &q, "monthly", 12, 15, 45},
        // Annual and undated data: the line through the first and the last point.
        {NILE, &nile, "annual", 1, 11.25, 60},
        {NILE, &nile, "other", 1, 30, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        const QString cycle = dir.filePath("cycle.txt"), residuals = dir.filePath("residuals.txt");
        const CliRun r = fir(
            c.file, {"--filter", "christiano-fitzgerald", "--lower", QString::number(c.low), "--upper",
                     QString::number(c.high), "--frequency", c.frequency, "--cycle", cycle, "--residuals", residuals});
        ASSERT_EQ(r.status, 0) << r.err;
        const Series gotCycle = readSeries(cycle), gotResiduals = readSeries(residuals);
        const Series expectedCycle = firpage::christFitzCycle(*c.x, c.low, c.high, c.perYear);
        const Series expectedResiduals = firpage::endYearResiduals(*c.x, c.perYear);
        ASSERT_EQ(gotCycle.size(), c.x->size());
        ASSERT_EQ(gotResiduals.size(), c.x->size());
        for (std::size_t t = 0; t < c.x->size(); ++t) {
            // The cycle sums over the full sample, and it is given ten times the slack of the
            // residuals it is built on.
            EXPECT_NEAR(gotCycle[t], expectedCycle[t], 1e-10 * scale(*c.x)) << t;
            EXPECT_NEAR(gotResiduals[t], expectedResiduals[t], 1e-11 * scale(*c.x)) << t;
        }
    }
}

// Compares the trend over the whole sample, ends included, with the reference, and then checks
// that nothing is lost between trend and residuals.
TEST(CliFir, HendersonTrendWithItsEndWeightsAndResidualsAddUpToTheData)
{
    QTemporaryDir dir;
    const QString walk = dir.filePath("walk.txt");
    const Series w = writeSeries(walk, reference::fir::randomWalk(70, 31));
    const Series nile = readSeries(NILE);
    // These are the four spans the Henderson filter accepts, as its refusal message in
    // ThePagesRefusalsWithItsMessages lists them.
    const struct {
        QString file;
        const Series* x;
        int span;
    } cases[] = {{walk, &w, 5}, {walk, &w, 7}, {NILE, &nile, 13}, {NILE, &nile, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        const QString trend = dir.filePath("trend.txt"), residuals = dir.filePath("residuals.txt");
        const CliRun r = fir(c.file, {"--filter", "henderson", "--span", QString::number(c.span), "--trend", trend,
                                      "--residuals", residuals});
        ASSERT_EQ(r.status, 0) << r.err;
        // A successful run must have nothing to say beyond the reader's notice.
        EXPECT_TRUE(pageMessages(r).empty()) << r.err;
        const Series gotTrend = readSeries(trend), gotResiduals = readSeries(residuals);
        const Series expected = reference::fir::hendersonTrend(*c.x, c.span);
        ASSERT_EQ(gotTrend.size(), c.x->size());
        ASSERT_EQ(gotResiduals.size(), c.x->size());
        for (std::size_t t = 0; t < c.x->size(); ++t) {
            EXPECT_NEAR(gotTrend[t], expected[t], 1e-11 * scale(*c.x)) << t;
            // This is exact equality, not a tolerance: the two numbers read back must add up to
            // the very double in the data. Fewer written digits would break it even if the filter
            // were right.
            EXPECT_EQ(gotTrend[t] + gotResiduals[t], (*c.x)[t]) << t;
        }
    }
}

// Tests the split into trend and cycle without a reference for the weights: first the two parts
// must add up to the data exactly, then a curve that the filter should leave alone must come
// through unchanged.
TEST(CliFir, BinomialTrendAndCycleAddUpToTheData)
{
    QTemporaryDir dir;
    const QString trend = dir.filePath("trend.txt"), cycle = dir.filePath("cycle.txt");
    // The even span 4 is given on purpose next to the odd ones. The tool accepts it, and
    // ImpulseResponsesAreTheWeights shows an even span answered with the weights of the next odd
    // one.
    for (const char* span : {"4", "9", "23"}) {
        SCOPED_TRACE(span);
        const CliRun r = fir(NILE, {"--filter", "binomial", "--span", span, "--trend", trend, "--cycle", cycle});
        ASSERT_EQ(r.status, 0) << r.err;
        const Series x = readSeries(NILE), gotTrend = readSeries(trend), gotCycle = readSeries(cycle);
        ASSERT_EQ(gotTrend.size(), x.size());
        ASSERT_EQ(gotCycle.size(), x.size());
        for (std::size_t t = 0; t < x.size(); ++t) EXPECT_EQ(gotTrend[t] + gotCycle[t], x[t]) << t;
    }
    // A quadratic is all trend.
    const QString quadratic = dir.filePath("quadratic.txt");
    Series q;
    // The curve rises from 20 to its top of 31.25 at t = 30 and falls again, so a filter that kept
    // only straight lines would fail. All 60 points are compared, including those at the ends
    // where a symmetric filter lacks neighbours.
    for (int t = 0; t < 60; ++t) q.push_back(20 + 0.75 * t - 0.0125 * t * t);
    q = writeSeries(quadratic, q);
    const CliRun r = fir(quadratic, {"--filter", "binomial", "--span", "13", "--trend", trend});
    ASSERT_EQ(r.status, 0) << r.err;
    const Series gotTrend = readSeries(trend);
    for (std::size_t t = 0; t < q.size(); ++t) EXPECT_NEAR(gotTrend[t], q[t], 1e-9) << t;
}

// Rebuilds each gain from the filter weights alone. The Nile file is needed only because the
// command takes a data file; the expected values do not use it.
TEST(CliFir, GainsAreTheCosineSumsOfTheWeights)
{
    QTemporaryDir dir;
    const QString gain = dir.filePath("gain.txt");
    // The number of rows is one more than the number of steps from 0 to pi, and it follows the
    // frame. The 9x6 frame gives 257 rows, hence steps of pi / 256, so the count is not simply
    // half of 510.
    const struct {
        QStringList options;
        Series weights;
        int rows;
    } cases[] = {
        // The frame of 18 cm is 510 pixels wide: 511 ordinates from 0 to pi.
        {{"--filter", "henderson", "--span", "13"}, reference::fir::henderson(13), 511},
        {{"--filter", "henderson", "--span", "23", "--frame", "9x6"}, reference::fir::henderson(23), 257},
        {{"--filter", "baxter-king", "--span", "25", "--lower", "11.25", "--upper", "60"},
         firpage::baxterKingWeights(25, 11.25, 60),
         511},
        {{"--filter", "binomial", "--span", "9"}, firpage::binomialWeights(9), 511},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = fir(NILE, c.options + QStringList{"--gain", gain});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = readColumns(gain);
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        for (int I = 0; I < c.rows; ++I) {
            ASSERT_EQ(rows[I].size(), 2u);
            // Row 255 of the 511 should stand at 255 * pi / 510, which is pi / 2. The small
            // tolerance is needed because the tool's frequencies are added up step by step and not
            // multiplied out.
            EXPECT_NEAR(rows[I][0], I * reference::fir::PI / (c.rows - 1), 1e-14) << I;
            // The reference is evaluated at the frequency read from the file, so a rounding
            // difference in the frequency column does not count against the gain.
            EXPECT_NEAR(rows[I][1], firpage::gain(c.weights, rows[I][0]), 1e-12) << I;
        }
    }
}

TEST(CliFir, GainFrequenciesAreThoseOfTheGainRoutineForEveryCommand)
{
    // fir --gain and wiener --gain write the frequencies at which the gain
    // routine evaluated the ordinates: 0, then each the one before plus
    // pi / W, added up (W = 510 pixels for the frame of 18 cm), bit for bit
    // with 17 significant digits.
    QTemporaryDir dir;
    const QString firGain = dir.filePath("fir.txt");
    const QString wienerGain = dir.filePath("wiener.txt");
    CliRun r = fir(NILE, {"--filter", "henderson", "--span", "13", "--gain", firGain});
    ASSERT_EQ(r.status, 0) << r.err;
    // This run goes through cli and gives no --digits, so the exact comparison below also rests on
    // the precision with which the command writes by default.
    r = cli({"wiener", NILE, "--filter", "hp", "--lambda", "100", "--gain", wienerGain});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto a = readColumns(firGain);
    const auto b = readColumns(wienerGain);
    constexpr int W = 510;
    ASSERT_EQ(static_cast<int>(a.size()), W + 1);
    ASSERT_EQ(static_cast<int>(b.size()), W + 1);
    // The sum must be built in the same way as in the gain routine. Writing I * PI / W instead
    // would round differently at some steps, and the comparisons below allow no difference at all.
    double omega = 0;
    for (int I = 0; I <= W; ++I) {
        EXPECT_EQ(a[I][0], omega) << I;
        EXPECT_EQ(b[I][0], omega) << I;
        omega += firpage::PI / W;
    }
}

// Feeds a single impulse through each filter, where the output should be the weights themselves
// laid out around the impulse point. The last loop treats the Christiano-Fitzgerald filter
// separately, because its response depends on a width and a point that the user gives.
TEST(CliFir, ImpulseResponsesAreTheWeights)
{
    QTemporaryDir dir;
    const QString impulse = dir.filePath("impulse.txt");
    // The weights run from the centre outwards, index 0 being the middle one. The Binomial case
    // asks for a span of 6 and expects the 7 weights of the next odd span, which is why its span
    // field differs from the option.
    const struct {
        QStringList options;
        Series weights;
        int span;
    } cases[] = {
        {{"--filter", "henderson", "--span", "13"}, reference::fir::henderson(13), 13},
        {{"--filter", "baxter-king", "--span", "25", "--lower", "11.25", "--upper", "60"},
         firpage::baxterKingWeights(25, 11.25, 60),
         25},
        {{"--filter", "binomial", "--span", "6"}, firpage::binomialWeights(7), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = fir(NILE, c.options + QStringList{"--impulse", impulse});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = readColumns(impulse);
        // The index column holds whole numbers, written as such.
        QFile text(impulse);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        EXPECT_TRUE(text.readLine().startsWith("0 ")) << "the first line starts with the index 0";
        // The plot has 6 rows to spare on either side of the weights. For a span of 13 there are
        // 25 rows with the impulse in row 12 and M = 6, so rows 6 to 18 hold weights and rows 0 to
        // 5 and 19 to 24 must be 0.
        const int DATASPAN = c.span + 12, M = (c.span - 1) / 2;
        ASSERT_EQ(static_cast<int>(rows.size()), DATASPAN);
        for (int T = 0; T < DATASPAN; ++T) {
            const int j = std::abs(T - DATASPAN / 2);
            EXPECT_EQ(rows[T][0], T);
            EXPECT_NEAR(rows[T][1], j <= M ? c.weights[j] : 0.0, 1e-15) << T;
        }
    }
    // Christiano-Fitzgerald: the ideal weights about the impulse point.
    for (int point : {0, 7, 14}) {
        const CliRun r = fir(NILE, {"--filter", "christiano-fitzgerald", "--lower", "11.25", "--upper", "60", "--width",
                                    "15", "--point", QString::number(point), "--impulse", impulse});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = readColumns(impulse);
        ASSERT_EQ(rows.size(), 15u);
        for (int T = 0; T < 15; ++T)
            EXPECT_NEAR(
                rows[T][1],
                reference::fir::idealBandpass(std::abs(T - point), firpage::radians(11.25), firpage::radians(60)),
                1e-15)
                << point << " " << T;
    }
}

// Each case must end with status 1, produce one message and leave no output file. All cases share
// the same output path, so a file written by one would make the later ones fail as well.
TEST(CliFir, ThePagesRefusalsWithItsMessages)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.txt");
    const QString twelve = dir.filePath("twelve.txt");
    writeSeries(twelve, reference::fir::randomWalk(12, 41));
    const QString two = dir.filePath("two.txt");
    writeSeries(two, {1, 2});
    // Both lists leave out the cut-off points, so that a case can add a missing, reversed or
    // malformed one and be refused for that alone.
    const QStringList bk{"--filter", "baxter-king", "--span", "25"};
    const QStringList cf{"--filter", "christiano-fitzgerald"};
    // The limits differ by filter: Baxter-King accepts cut-off points from 0 degrees,
    // Christiano-Fitzgerald only from 10, so a lower point of 5 is refused there. Impulse points
    // are counted from 0, which makes 30 the first one outside a width of 30, while PlotGraphTypes
    // draws point 29.
    const struct {
        QString file;
        QStringList options;
        std::string message;
    } cases[] = {
        {NILE, {"--filter", "henderson", "--trend", out}, "You have yet to specify the filter span"},
        {NILE,
         {"--filter", "henderson", "--span", "9", "--trend", out},
         "The span of the Henderson filter must be 5, 7, 13 or 23"},
        {NILE,
         {"--filter", "henderson", "--span", "1x3", "--trend", out},
         "The span of the filter must be a whole number, written in digits"},
        {NILE,
         {"--filter", "baxter-king", "--span", "35", "--lower", "10", "--upper", "60", "--cycle", out},
         "The span should be at least 3 and not more than 33"},
        {NILE, bk + QStringList{"--upper", "60", "--cycle", out}, "You have yet to specify the lower cut-off point"},
        {NILE, bk + QStringList{"--lower", "11.25", "--cycle", out}, "You have yet to specify the upper cut-off point"},
        {NILE, bk + QStringList{"--lower", "60", "--upper", "10", "--cycle", out},
         "The upper cut-off point must exceed the lower cut-off point"},
        {NILE, bk + QStringList{"--lower", "10", "--upper", "190", "--cycle", out},
         "The cut-off point must lie in the interval [0, 180]"},
        {NILE, bk + QStringList{"--lower", "1.2.3", "--upper", "60", "--cycle", out},
         "The lower cut-off point must be a number of degrees, written in digits with at most one point"},
        {NILE, cf + QStringList{"--lower", "5", "--upper", "60", "--cycle", out},
         "The cut-off point must lie in the interval [10, 180]"},
        {NILE, cf + QStringList{"--lower", "11.25", "--upper", "60", "--gain", out},
         "THE FREQUENCY RESPONSE OF THE CHRISTIANO FITZGERALD FILTER.The frequency response is defined only for "
         "linear time-invariant filters. The frequency response of the bandpass filter of Christiano and Fitzgerald "
         "is undefined, since the filter coefficients vary thoughout the sample."},
        {NILE, cf + QStringList{"--lower", "11.25", "--upper", "60", "--impulse", out},
         "You have yet to specify the width of the impulse response"},
        {NILE, cf + QStringList{"--lower", "11.25", "--upper", "60", "--width", "14", "--point", "3", "--impulse", out},
         "The span of the impulse response must be at least 15"},
        {NILE,
         cf + QStringList{"--lower", "11.25", "--upper", "60", "--width", "30", "--point", "30", "--impulse", out},
         "The impulse point must lie within the span of the impulse response"},
        // Impulse settings given are checked even when only the cycle is asked for.
        {NILE, cf + QStringList{"--lower", "11.25", "--upper", "60", "--width", "3000", "--point", "3", "--cycle", out},
         "The span of the impulse response must be at most 2501"},
        {NILE,
         {"--filter", "binomial", "--span", "3", "--trend", out},
         "The span of the Binomial filter, which must be an odd number from 3 to 23"},
        {NILE, {"--filter", "binomial", "--trend", out}, "You have yet to specify the filterSpan"},
        {twelve,
         {"--filter", "henderson", "--span", "13", "--trend", out},
         "A Henderson filter of 13 coefficients cannot be applied to 12 data points: at least 13 points are needed. "
         "Nothing has been filtered"},
        {two,
         {"--filter", "binomial", "--span", "5", "--cycle", out},
         "A Binomial filter cannot be applied to 2 data points: at least 3 points are needed. Nothing has been "
         "filtered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = fir(c.file, c.options);
        EXPECT_EQ(r.status, 1) << r.err;
        // Comparing whole vectors means that a second message fails the case too, so the page has
        // to stop at the first thing it refuses.
        EXPECT_EQ(pageMessages(r), std::vector<std::string>{c.message}) << r.err;
        EXPECT_FALSE(QFile::exists(out));
    }
    // A refused filter writes none of the outputs asked for.
    const QString gain = dir.filePath("gain.txt");
    // The gain and the impulse response depend on the weights and not on the data, so they could
    // be worked out for 12 points. The run must still hold them back, because the trend asked for
    // along with them needs at least 13.
    const CliRun r =
        fir(twelve, {"--filter", "henderson", "--span", "13", "--gain", gain, "--impulse", out, "--trend", out + "2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(QFile::exists(gain));
    EXPECT_FALSE(QFile::exists(out));
}

// These command lines are wrong whatever the data are, so the status is 2 and not the 1 of a page
// refusal. Only a piece of the error text is compared, which leaves its wording free elsewhere.
TEST(CliFir, UsageErrors)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.txt");
    // In the third case the --digits that fir adds is the only thing after the filter settings,
    // and it does not count as an output. Settings that belong to another filter are refused by
    // name instead of being ignored.
    const struct {
        QStringList options;
        const char* problem;
    } cases[] = {
        {{"--span", "13", "--trend", out}, "--filter"},
        {{"--filter", "hodrick", "--trend", out}, "--filter takes"},
        {{"--filter", "henderson", "--span", "13"}, "at least one output"},
        {{"--filter", "henderson", "--span", "13", "--cycle", out}, "no --cycle output"},
        {{"--filter", "baxter-king", "--span", "25", "--lower", "10", "--upper", "60", "--trend", out},
         "no --trend output"},
        {{"--filter", "binomial", "--span", "5", "--residuals", out}, "no --residuals output"},
        {{"--filter", "christiano-fitzgerald", "--lower", "10", "--upper", "60", "--trend", out}, "no --trend output"},
        {{"--filter", "henderson", "--span", "13", "--lower", "10", "--trend", out}, "--lower is not a setting"},
        {{"--filter", "christiano-fitzgerald", "--span", "3", "--cycle", out}, "--span is not a setting"},
        {{"--filter", "henderson", "--span", "13", "--trend", out, "--residuals", out}, "the same file"},
        {{"--filter", "henderson", "--span", "13", "--trend", out, "--frame", "wide"}, "--frame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = fir(NILE, c.options);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(out));
    }
}

// Draws each graph once as SVG and once as PNG. The SVG is searched as text for a piece of the
// caption, which shows that filter and settings reached the picture; for the PNG only the size is
// checked.
TEST(CliFir, PlotGraphTypes)
{
    QTemporaryDir dir;
    const QStringList bk{"--filter", "baxter-king", "--span", "25", "--lower", "11.25", "--upper", "60"};
    const QStringList cf{"--filter", "christiano-fitzgerald", "--lower", "11.25", "--upper", "60"};
    const struct {
        const char* graph;
        QStringList options;
        const char* caption;
    } cases[] = {
        {"fir-gain", {"--filter", "henderson", "--span", "13"}, "lowpass filter of 13 coefficients"},
        {"fir-gain", bk, "comprising 25 coefficients"},
        {"fir-impulse", bk, "with cut-off points at 11.25 and 60 degrees"},
        {"fir-impulse", cf + QStringList{"--width", "30", "--point", "29"}, "occuring at the 29th point"},
        {"fir-trend", {"--filter", "binomial", "--span", "9"}, "determined by a frequency-domain Binomial filter with"},
        {"fir-trend", {"--filter", "henderson", "--span", "23"}, "determined by a Henderson filter with 23"},
        {"fir-cycle", bk, "by the Baxter-King filter"},
        {"fir-cycle", {"--filter", "binomial", "--span", "9"}, "bicycleItem"},
        {"fir-bicycle", cf, "by the Christiano-Fitzgerald filter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graph);
        const QString svg = dir.filePath("picture.svg");
        CliRun r = cli(QStringList{"plot", NILE, "--graph", c.graph, "--name", "Nile flow", "--out", svg} + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        QFile f(svg);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(c.caption));
        const QString png = dir.filePath("picture.png");
        // This run passes neither a name nor a frame, so 1920 by 1080 is the size of a picture by
        // default.
        r = cli(QStringList{"plot", NILE, "--graph", c.graph, "--out", png} + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(QImage(png).size(), QSize(1920, 1080));
    }

    // A graph the filter does not draw, and the refusals of the page.
    const QString png = dir.filePath("refused.png");
    // Asking a filter for a graph it does not have is a usage error with status 2. The gain of the
    // Christiano-Fitzgerald filter is a graph the command knows but the page refuses, so it ends
    // with status 1 and the same message as fir --gain.
    CliRun r =
        cli(QStringList{"plot", NILE, "--graph", "fir-bicycle", "--out", png, "--filter", "henderson", "--span", "13"});
    EXPECT_EQ(r.status, 2);
    r = cli(QStringList{"plot", NILE, "--graph", "fir-trend", "--out", png} + bk);
    EXPECT_EQ(r.status, 2);
    r = cli(QStringList{"plot", NILE, "--graph", "fir-gain", "--out", png} + cf);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("message: THE FREQUENCY RESPONSE OF THE CHRISTIANO FITZGERALD FILTER."), std::string::npos);
    // One check at the end serves all three runs, since they were given the same file name.
    EXPECT_FALSE(QFile::exists(png));
}
