// trendex-cli frequency and the frequency-filter graphs of plot: both routes,
// the bandstop with neighbour counts, the synthetic segments and the turning
// points against the tests' own direct Fourier filters; the identities of the
// components; the page's ranges and refusals with their messages.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <sstream>

#include "tests/app/cli_run.h"
#include "tests/support/reference/frequency.h"
#include "tests/support/reference/least_squares.h"

using namespace clitest;

namespace freqref = reference::frequency;

namespace {

using Series = std::vector<double>;
constexpr double PI = std::numbers::pi;

// A trending series with a slow cycle, a seasonal pattern of the given
// period (none for 0) and irregular wiggles.
Series sampleSeries(int n, int period)
{
    Series x;
    // The seed is fixed, so every run and every platform draws the same sample, and a failure can
    // be repeated. The arithmetic is on 32 unsigned bits, where overflow wraps modulo 2^32 by
    // definition; a signed type here would make the overflow undefined.
    std::uint32_t state = 11;
    for (int t = 0; t < n; ++t) {
        state = state * 1664525u + 1013904223u;
        // Shifting by 8 leaves 24 bits, 0 to 16777215, which the division maps to [0, 2) and the
        // subtraction to [-1, 1). The slow cycle takes 41 points, that is 360 / 41 or about 8.8
        // degrees a point, so it lies below the lowpass cut-offs used in the tests that need a
        // strong cycle.
        double v = 80 + 0.35 * t + 5 * std::sin(2 * PI * t / 41.0) + ((state >> 8) / 8388608.0 - 1.0);
        // The guard also keeps a period of 0 out of the divisors. The pattern is a wave of one
        // cycle per period and a second of two: at period 12 these sit at 30 and 60 degrees. At
        // period 4 the second is the sine of whole multiples of pi and vanishes but for rounding.
        if (period > 0) v += 2.5 * std::cos(2 * PI * t / period) + std::sin(4 * PI * t / period);
        x.push_back(v);
    }
    return x;
}

// The sizes are compared first because the loop indexes both series by the length of got. A failed
// ASSERT leaves only this helper, not the test that called it, so the caller runs on with its
// later checks.
void expectNear(const Series& got, const Series& expected, double tolerance)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t t = 0; t < got.size(); ++t) ASSERT_NEAR(got[t], expected[t], tolerance) << t;
}

// The length is taken from a, so b must have at least as many points; a longer b has its tail
// ignored.
Series minus(const Series& a, const Series& b)
{
    Series d(a.size());
    for (std::size_t t = 0; t < a.size(); ++t) d[t] = a[t] - b[t];
    return d;
}

// Weights of one at every point reduce the reference's weighted regression to ordinary least
// squares, which is what the tests here expect from --degree when no weighting option is given.
Series ordinaryFit(const Series& y, int degree)
{
    return reference::leastSquaresPolynomial(y, Series(y.size(), 1.0), degree).fitted;
}

// GoogleTest builds a new fixture for each test, so each has a temporary directory of its own,
// removed when the fixture is destroyed. Within one test the directory is shared: loops that reuse
// a file name overwrite the file of the round before.
class CliFrequency : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(name); }
    // Runs frequency on FILE with the options, writing the named outputs
    // with 17 digits.
    CliRun run(const QString& file, const QStringList& options) const
    {
        // Seventeen significant digits identify any double, so the tight tolerances below measure
        // the filter and not the rounding of the written text. The refusal and usage tests call
        // cli directly, as they compare no numbers.
        return cli(QStringList{"frequency", file} + options + QStringList{"--digits", "17"});
    }
};

}  // namespace

// No --degree is given, so the program takes the route that differences the data twice, filters
// and undoes the differencing. The expected cycle comes from the reference for that route, and the
// trend must be what the cycle leaves of the data.
TEST_F(CliFrequency, DataNotDetrendedAgainstTheDirectFilter)
{
    using F = freqref::Family;
    struct Case {
        int n;
        const char* frequency;
        int period;
        QStringList options;
        // Must state the same settings as the options beside it, since nothing derives one from
        // the other. As the rows below show, the values after the family run cut-off, lower,
        // upper, order and lambda, with zeros in the places a family does not use.
        freqref::Filter filter;
    };
    // The lengths are both even and odd, so that the Fourier ordinates are tried with and without
    // one at exactly 180 degrees.
    const Case cases[] = {
        {101, "quarterly", 4, {"--filter", "lowpass", "--cutoff", "45"}, {F::LOWPASS, 45}},
        {144,
         "monthly",
         12,
         {"--filter", "butterworth", "--order", "5", "--cutoff", "20"},
         {F::BUTTERWORTH, 20, 0, 0, 5}},
        {157, "other", 52, {"--filter", "hp", "--lambda", "1600"}, {F::HODRICKPRESCOTT, 0, 0, 0, 0, 1600}},
        {120, "monthly", 12, {"--filter", "bandpass", "--lower", "12", "--upper", "60"}, {F::BANDPASS, 0, 12, 60}},
        // Near the capacity of a series.
        {2501, "monthly", 12, {"--filter", "lowpass", "--cutoff", "30"}, {F::LOWPASS, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString in = path("data.txt");
        // The reference is fed what writeSeries returns, not the sampled values directly, and the
        // same y then serves for the identities further down.
        const Series y = writeSeries(in, sampleSeries(c.n, c.period));
        const bool bandpass = c.filter.family == F::BANDPASS;
        QStringList outputs = {"--cycle", path("cycle.txt")};
        // A bandpass of data that were not detrended has only a cycle to give. Asking for --trend
        // as well would end the run with status 2, as UsageErrors checks.
        if (!bandpass) outputs += {"--trend", path("trend.txt"), "--residuals", path("residuals.txt")};
        const CliRun r = run(in, c.options + outputs + QStringList{"--frequency", c.frequency});
        ASSERT_EQ(r.status, 0) << r.err;
        // The argument for the reference follows the name of the frequency and not the period of
        // the sample: the "other" case is sampled with a period of 52 but passes 9.
        const int frequency = QString(c.frequency) == "monthly" ? 12 : QString(c.frequency) == "quarterly" ? 4 : 9;
        const Series cycle = freqref::differencedCycle(y, frequency, c.filter);
        expectNear(readSeries(path("cycle.txt")), cycle, 1e-8);
        // The three trend and residual files are not asked for with bandpass, and those still in
        // the directory could only be left from an earlier case, so they must not be read.
        if (bandpass) continue;
        const Series trend = readSeries(path("trend.txt"));
        expectNear(trend, minus(y, cycle), 1e-8);
        // Trend plus cycle gives the data; the residuals are the cycle.
        const Series got = readSeries(path("cycle.txt"));
        // This identity holds between two outputs of the same run, so it is held to 1e-9, tighter
        // than the 1e-8 allowed against the separately computed reference.
        for (int t = 0; t < c.n; ++t) ASSERT_NEAR(trend[t] + got[t], y[t], 1e-9) << t;
        expectNear(readSeries(path("residuals.txt")), got, 1e-9);
    }
}

// The second differences of a straight line are all zero, which leaves the filter nothing to act
// on. Whatever the family, the line must come back whole as the trend and the cycle must be zero
// at each point.
TEST_F(CliFrequency, AStraightLinePassesUnchanged)
{
    const QString in = path("line.txt");
    Series line;
    // Steps of a quarter are exact in binary, so the second differences are exactly zero and no
    // rounding in the input can show up as a cycle.
    for (int t = 0; t < 64; ++t) line.push_back(3 + 0.25 * t);
    writeSeries(in, line);
    const QStringList filters[] = {{"--filter", "lowpass", "--cutoff", "10"},
                                   {"--filter", "butterworth", "--order", "2", "--cutoff", "30"},
                                   {"--filter", "hp", "--lambda", "100"}};
    for (const QStringList& f : filters) {
        SCOPED_TRACE(f.join(' ').toStdString());
        const CliRun r = run(in, f + QStringList{"--trend", path("t.txt"), "--cycle", path("c.txt")});
        ASSERT_EQ(r.status, 0) << r.err;
        expectNear(readSeries(path("t.txt")), line, 1e-9);
        expectNear(readSeries(path("c.txt")), Series(line.size(), 0.0), 1e-9);
    }
}

// Giving --degree selects the other route: a polynomial is fitted, the filter works on its
// residuals without differencing, and the fit is added back to form the trend. No --frequency is
// given, since this route is run here without one.
TEST_F(CliFrequency, PolynomialResidualsAgainstTheDirectFilter)
{
    using F = freqref::Family;
    struct Case {
        int n, period, degree;
        QStringList options;
        freqref::Filter filter;
    };
    // The degrees run from 1 to 3 and the lengths are again even and odd. The last case, with 2501
    // points and a cubic, also tries the regression on a long series.
    const Case cases[] = {
        {96, 4, 2, {"--filter", "lowpass", "--cutoff", "40"}, {F::LOWPASS, 40}},
        {150, 12, 3, {"--filter", "bandpass", "--lower", "8", "--upper", "50"}, {F::BANDPASS, 0, 8, 50}},
        {131, 52, 1, {"--filter", "butterworth", "--order", "3", "--cutoff", "25"}, {F::BUTTERWORTH, 25, 0, 0, 3}},
        {120, 12, 2, {"--filter", "hp", "--lambda", "14400"}, {F::HODRICKPRESCOTT, 0, 0, 0, 0, 14400}},
        {2501, 12, 3, {"--filter", "lowpass", "--cutoff", "20"}, {F::LOWPASS, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString in = path("data.txt");
        const Series y = writeSeries(in, sampleSeries(c.n, c.period));
        const CliRun r =
            run(in, c.options + QStringList{"--degree", QString::number(c.degree), "--trend", path("trend.txt"),
                                            "--cycle", path("cycle.txt"), "--residuals", path("residuals.txt")});
        ASSERT_EQ(r.status, 0) << r.err;
        const Series fit = ordinaryFit(y, c.degree);
        // The reference is given residuals computed here from the tests' own regression, so an
        // error in the program's polynomial shows up in the cycle as well as in the trend.
        const Series residuals = minus(y, fit);
        const Series cycle = freqref::residualCycle(residuals, c.filter);
        expectNear(readSeries(path("cycle.txt")), cycle, 1e-8);
        // On this route the trend is the polynomial plus the filtered cycle. That is why the
        // bandpass case can ask for --trend here, although the same filter refuses it for data
        // that were not detrended.
        Series trend = fit;
        for (std::size_t t = 0; t < trend.size(); ++t) trend[t] += cycle[t];
        expectNear(readSeries(path("trend.txt")), trend, 1e-7);
        // The residuals here are what is left after both the polynomial and the cycle are removed,
        // whereas on the differencing route the residuals file equals the cycle.
        expectNear(readSeries(path("residuals.txt")), minus(residuals, cycle), 1e-7);
        // The trend-cycle and the residuals left by the cycle add up to the data.
        const Series gotTrend = readSeries(path("trend.txt")), gotResiduals = readSeries(path("residuals.txt"));
        // Both series are read from the files, so the sum is tested free of the reference and can
        // be held to 1e-9, while the comparisons above allow 1e-7 for the difference between two
        // regressions.
        for (int t = 0; t < c.n; ++t) ASSERT_NEAR(gotTrend[t] + gotResiduals[t], y[t], 1e-9) << t;
    }
}

// The filter treats its input as a circle, so a segment placed after the last point also lies
// before the first. The test builds the two kinds of segment by hand, filters the longer series
// with the reference, cuts it back to 120 points and expects the program to match.
TEST_F(CliFrequency, SyntheticSegmentsTakePartInTheFilter)
{
    const int n = 120;
    const QString in = path("data.txt");
    const Series y = writeSeries(in, sampleSeries(n, 12));
    const Series r = minus(y, ordinaryFit(y, 2));

    // Tapered extrapolations of 10 per cent (12 points at each end), in their
    // circular form after the residuals: 23 more points.
    Series tapered = r;
    // Ten per cent of 120 points. The loop below stops short of 2 x 12 because the two tapers
    // share their zero in the middle: k runs from 1 to 23.
    const int add = 12;
    for (int k = 1; k < 2 * add; ++k) {
        // The weight falls from about 0.983 at k = 1 to 0 at k = 12 and rises back to 0.983 at k =
        // 23. The points mirror each end without repeating it: k = 1 takes r[118], k = 11 takes
        // r[108], k = 13 takes r[11] and k = 23 takes r[1], next to r[0] on the circle.
        const double w = 0.5 * (1 + std::cos(k * PI / add));
        tapered.push_back(k < add    ? w * r[static_cast<std::size_t>(n - 1 - k)]
                          : k == add ? 0
                                     : w * r[static_cast<std::size_t>(2 * add - k)]);
    }
    // A morph of 2 years of monthly data: 24 points turning the last year
    // into the first.
    Series morphed = r;
    for (int t = 0; t < 24; ++t) {
        // At t = 0 lambda is 1 and the point is r[108], the start of the last year; at t = 12 the
        // two years weigh the same; at t = 23 lambda is about 0.004 and the point is nearly r[11].
        // Taking t modulo 12 keeps the months in step, which relies on n being a multiple of 12.
        const double lambda = 0.5 * (1 + std::cos(t * PI / 24));
        morphed.push_back((1 - lambda) * r[static_cast<std::size_t>(t % 12)] +
                          lambda * r[static_cast<std::size_t>(n) - 12 + static_cast<std::size_t>(t % 12)]);
    }
    struct Case {
        QStringList extend;
        // Points at tapered or morphed above, which must outlive the table and stay unchanged
        // while it is in use.
        const Series* extended;
    };
    const Case cases[] = {{{"--extend", "taper", "--length", "10"}, &tapered},
                          {{"--extend", "morph", "--length", "2"}, &morphed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extend.join(' ').toStdString());
        // The morph needs the monthly frequency, because its length is given in years: 2 years
        // become 24 points. The taper's length is a percentage of the data.
        const CliRun res = run(in, QStringList{"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--frequency",
                                               "monthly", "--cycle", path("cycle.txt")} +
                                       c.extend);
        ASSERT_EQ(res.status, 0) << res.err;
        // The reference sees the series with its segment, 143 points for the taper and 144 for the
        // morph. Filtering r alone would give other values, above all near the two ends.
        Series cycle = freqref::residualCycle(*c.extended, {freqref::Family::LOWPASS, 30});
        cycle.resize(n);  // the segment is dropped after the filter
        expectNear(readSeries(path("cycle.txt")), cycle, 1e-9);
    }
}

// The seasonal component is taken out of the residuals of a quadratic, and the adjusted series is
// the data without it. The counts widen the bands around the seasonal frequencies.
TEST_F(CliFrequency, TheBandstopWithNeighbourCounts)
{
    struct Case {
        int n;
        const char* frequency;
        int period;
        const char* neighbours;  // "" for none given
        // The same numbers as in the text beside it, for the reference. An empty list goes with no
        // --neighbours option, so the second case compares the defaults of both sides.
        std::vector<int> counts;
    };
    // The list may be shorter than the frequency allows: monthly data are given 4 counts in one
    // case and 11 in another. Quarterly data take the 3 given here, while UsageErrors shows 4
    // being refused.
    const Case cases[] = {
        {180, "monthly", 12, "2,1,0,1", {2, 1, 0, 1}},
        {180, "monthly", 12, "", {}},
        {100, "quarterly", 4, "1,2,1", {1, 2, 1}},
        {2501, "monthly", 12, "3,3,3,3,3,3,3,3,3,3,3", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " " + c.neighbours);
        const QString in = path("data.txt");
        const Series y = writeSeries(in, sampleSeries(c.n, c.period));
        QStringList options = {"--filter",  "bandstop",   "--degree",    "2",          "--frequency",
                               c.frequency, "--seasonal", path("s.txt"), "--adjusted", path("a.txt")};
        // Looks at the first character of the text, so an empty string leaves the option out
        // altogether. Passing an empty value would test something other than the default.
        if (*c.neighbours) options += {"--neighbours", c.neighbours};
        const CliRun r = run(in, options);
        ASSERT_EQ(r.status, 0) << r.err;
        const int frequency = QString(c.frequency) == "monthly" ? 12 : 4;
        // An ordinary quadratic fit stands in for --degree 2 again, so the reference filters the
        // same residuals as the program should.
        const Series seasonal = freqref::seasonalComponent(minus(y, ordinaryFit(y, 2)), frequency, c.counts);
        const Series gotSeasonal = readSeries(path("s.txt")), adjusted = readSeries(path("a.txt"));
        expectNear(gotSeasonal, seasonal, 1e-8);
        // The seasonal component and the adjusted data add up to the data.
        ASSERT_EQ(adjusted.size(), y.size());
        for (int t = 0; t < c.n; ++t) ASSERT_NEAR(gotSeasonal[t] + adjusted[t], y[t], 1e-9) << t;
    }
}

// The points depend on the width of the picture's frame as well as on the cycle, so the same data
// and filter are run with three frames and each list is compared with the reference for that
// width.
TEST_F(CliFrequency, TurningPoints)
{
    const QString in = path("data.txt");
    const Series y = writeSeries(in, sampleSeries(240, 12));
    const Series r = minus(y, ordinaryFit(y, 2));
    struct Case {
        QStringList frame;
        // For 9 centimetres 36 x 9 / 2.54 is 127.56, which rounds to 128 and gives 256; for 12
        // centimetres 170.08 rounds to 170 and gives 340. The height does not enter, and the
        // --screen of the last case leaves the width at 340.
        int width;  // of the frame in pixels: 2 Round(36 x centimetres / 2.54)
    };
    const Case cases[] = {{{}, 510}, {{"--frame", "9x6"}, 256}, {{"--frame", "12x8", "--screen", "800x600"}, 340}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const CliRun res = cli(
            QStringList{"frequency", in, "--filter", "lowpass", "--cutoff", "20", "--degree", "2", "--turning-points"} +
            c.frame);
        ASSERT_EQ(res.status, 0) << res.err;
        const std::vector<int> expected = freqref::turningPoints(r, 20, c.width);
        // Without this, a reference that found next to nothing would let the comparison pass while
        // testing very little.
        ASSERT_GT(expected.size(), 4u);
        std::string text = "turning_points: " + std::to_string(expected.size()) + "\n";
        for (int p : expected) text += "turning_point: " + std::to_string(p) + "\n";
        // The whole output is compared: the count first, then a line for each point in the
        // reference's order, and nothing else.
        EXPECT_EQ(res.out, text);
    }
}

// Each case is a well-formed command whose values or data are refused: status 1, the message on
// the error stream, nothing on the output and no file. Malformed commands, which end with status
// 2, are in UsageErrors.
TEST_F(CliFrequency, RefusalsWithThePagesMessages)
{
    const QString in = path("data.txt");
    writeSeries(in, sampleSeries(100, 12));
    const QString shortFile = path("short.txt");
    // Fifteen points are one fewer than the 16 that the bandstop's message asks for.
    writeSeries(shortFile, sampleSeries(15, 12));
    const QString out = path("out.txt");
    struct Case {
        QString file;
        QStringList options;
        // Matched character by character, with spacing and leading blanks, so a change of wording
        // in the program has to be made here too.
        std::string message;
    };
    const std::string interval = "The cut-off point must lie in the interval [0, 180]";
    // Several limits follow from the 100 points of the input. Without detrending a cut-off must
    // exceed 180 / 100 = 1.8 degrees, so 1.5 and 1 fail. An extension may cover at most half the
    // data: a taper of 60 per cent and a morph of 5 years, 60 monthly points, are both over 50.
    const Case cases[] = {
        {in, {"--filter", "lowpass", "--cutoff", "0", "--trend", out}, interval},
        {in, {"--filter", "lowpass", "--cutoff", "181", "--trend", out}, interval},
        {in, {"--filter", "lowpass", "--trend", out}, "You have yet to specify the cut-off point"},
        {in, {"--filter", "lowpass", "--cutoff", "-5", "--trend", out}, "Enter positive numeric values only"},
        {in,
         {"--filter", "lowpass", "--cutoff", "1..5", "--trend", out},
         "The cut-off point must be a number of degrees from 0 to 180, written in digits with at most one decimal "
         "point"},
        {in,
         {"--filter", "lowpass", "--cutoff", "1.5", "--trend", out},
         "With 100 data points that have not been detrended, the cut-off point must exceed 1.8 degrees (180 / 100): "
         "a smaller cut-off falls on the zero frequency, where the twofold differencing cannot be undone"},
        {in,
         {"--filter", "bandpass", "--lower", "1", "--upper", "30", "--cycle", out},
         "With 100 data points that have not been detrended, the lower cut-off point must exceed 1.8 degrees (180 / "
         "100): a smaller cut-off falls on the zero frequency, where the twofold differencing cannot be undone"},
        {in,
         {"--filter", "bandpass", "--lower", "30", "--upper", "30", "--cycle", out},
         "The upper cut-off point must exceed the lower cut-off point"},
        {in,
         {"--filter", "bandpass", "--upper", "30", "--cycle", out},
         "You have yet to specify the lower cut-off point"},
        {in,
         {"--filter", "butterworth", "--order", "16", "--cutoff", "30", "--trend", out},
         "The filter order must be grater than 0 and no greater than 15"},
        {in,
         {"--filter", "butterworth", "--order", "0", "--cutoff", "30", "--trend", out},
         "The filter order must be grater than 0 and no greater than 15"},
        {in,
         {"--filter", "butterworth", "--order", "4", "--cutoff", "200", "--trend", out},
         " The cut-off point must be in the interval [0, 180]"},
        {in,
         {"--filter", "butterworth", "--order", "4.5", "--cutoff", "30", "--trend", out},
         "Enter positive integer values only"},
        {in,
         {"--filter", "hp", "--lambda", "20001", "--trend", out},
         "The smoothing parameter must be in the interval [0, 20,000]"},
        {in,
         {"--filter", "hp", "--lambda", ".", "--trend", out},
         "The smoothing parameter must be a number from 0 to 20,000, written in digits with at most one decimal "
         "point"},
        {in,
         {"--filter", "bandstop", "--frequency", "monthly", "--seasonal", out},
         "The seasonal-adjusment procedure requires the data to be detrended via a weighted least-squares polynomial "
         "regression.Other methods of detrending are acceptable, provided that they do not affect the components at "
         "the seasonal frequencies"},
        {in,
         {"--filter", "bandstop", "--degree", "2", "--frequency", "annual", "--seasonal", out},
         "The deseasonalising filter needs quarterly or monthly data. A Quarterly or a Monthly data frequency must be "
         "specified when the data are read"},
        {shortFile,
         {"--filter", "bandstop", "--degree", "2", "--frequency", "monthly", "--seasonal", out},
         "There are 15 residual data points. The deseasonalising filter needs at least 16, for the periodogram of the "
         "residuals on which the seasonal bands are judged"},
        {in,
         {"--filter", "bandstop", "--degree", "2", "--frequency", "quarterly", "--neighbours", "100,99", "--seasonal",
          out},
         "The seasonal frequencies and their neighbours may number at most 200 in all. Enter smaller numbers of "
         "neighbouring frequencies"},
        {in,
         {"--filter", "bandstop", "--degree", "2", "--frequency", "monthly", "--neighbours", "1,x", "--seasonal", out},
         "Enter integer values only"},
        {in,
         {"--filter", "bandstop", "--degree", "2", "--frequency", "monthly", "--neighbours", "1,2,3,-1", "--seasonal",
          out},
         "Enter an integer values only between 0 and 5"},
        {in,
         {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--extend", "taper", "--length", "60", "--cycle",
          out},
         "The length of each extension should not exceed half the length of the original data"},
        {in,
         {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--frequency", "monthly", "--extend", "morph",
          "--length", "5", "--cycle", out},
         "The length of the extension should not exceed half the length of the original data"},
        {in,
         {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--frequency", "monthly", "--extend", "morph",
          "--length", "0.5", "--cycle", out},
         "The interpolation must last at least one year. Specify a greater length"},
        {in,
         {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--extend", "taper", "--length", "1.0.", "--cycle",
          out},
         "The length of the data extension must be a number, written in digits with at most one decimal point, such "
         "as 10 or 2.5"},
        {in,
         {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--extend", "taper", "--length", "-3", "--cycle",
          out},
         "Enter non-negative numeric values only"},
        {in,
         {"--filter", "lowpass", "--cutoff", "30", "--degree", "16", "--cycle", out},
         "You must enter an integer number from 1 to 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"frequency", c.file} + c.options);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // The line break in the search text makes sure that the message ends where expected and is
        // not just the beginning of a longer one. Other lines may stand around it.
        EXPECT_NE(r.err.find("message: " + c.message + "\n"), std::string::npos) << r.err;
        // All the cases name the same output path, so a file written by one of them would make
        // every later case fail here too; the first failure is the one to look at.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // The values accepted at the ends of the page's ranges.
    const QStringList accepted[] = {
        {"--filter", "lowpass", "--cutoff", "180", "--trend", out},
        {"--filter", "butterworth", "--order", "15", "--cutoff", "0", "--trend", out},
        {"--filter", "hp", "--lambda", "0", "--trend", out},
        {"--filter", "hp", "--lambda", "20000", "--trend", out},
        {"--filter", "hp", "--lambda", "1600.5", "--trend", out},
        {"--filter", "bandpass", "--lower", "0.5", "--upper", "180", "--degree", "1", "--cycle", out},
    };
    // These runs do write the output file, so they have to come after the loop above, which checks
    // that it does not exist. The bandpass from 0.5 degrees passes although 0.5 is below 1.8,
    // because --degree 1 detrends the data and the limit belongs to the differencing route.
    for (const QStringList& options : accepted) {
        SCOPED_TRACE(options.join(' ').toStdString());
        EXPECT_EQ(cli(QStringList{"frequency", in} + options).status, 0);
    }
}

// Commands that do not make sense as given, whatever the data hold, must end with status 2 and
// write nothing. The refusals above end with status 1, so the two must not be merged.
TEST_F(CliFrequency, UsageErrors)
{
    const QString in = path("data.txt");
    writeSeries(in, sampleSeries(100, 12));
    const QString out = path("out.txt");
    // Among the cases are a missing or unknown filter, no output named, an option or output of
    // another filter, one path named for two outputs, turning points or an extension without
    // --degree, an extension without its length and a length without an extension.
    const QStringList cases[] = {
        {"--cutoff", "30", "--trend", out},
        {"--filter", "lowish", "--cutoff", "30", "--trend", out},
        {"--filter", "lowpass", "--cutoff", "30"},
        {"--filter", "hp", "--cutoff", "30", "--trend", out},
        {"--filter", "lowpass", "--lambda", "30", "--trend", out},
        {"--filter", "lowpass", "--cutoff", "30", "--turning-points"},
        {"--filter", "bandpass", "--lower", "10", "--upper", "30", "--degree", "2", "--turning-points"},
        {"--filter", "lowpass", "--cutoff", "30", "--seasonal", out},
        {"--filter", "bandstop", "--degree", "2", "--trend", out},
        {"--filter", "bandpass", "--lower", "10", "--upper", "30", "--trend", out},
        {"--filter", "lowpass", "--cutoff", "30", "--trend", out, "--cycle", out},
        {"--filter", "lowpass", "--cutoff", "30", "--extend", "taper", "--length", "10", "--trend", out},
        {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--extend", "taper", "--trend", out},
        {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--extend", "mirror", "--length", "5", "--trend",
         out},
        {"--filter", "lowpass", "--cutoff", "30", "--degree", "2", "--length", "5", "--trend", out},
        {"--filter", "lowpass", "--cutoff", "30", "--profile", "cosine", "--trend", out},
        {"--filter", "bandstop", "--degree", "2", "--frequency", "quarterly", "--neighbours", "1,1,1,1", "--seasonal",
         out},
        {"--filter", "lowpass", "--cutoff", "30", "--frame", "wide", "--trend", out},
    };
    for (const QStringList& options : cases) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"frequency", in} + options);
        EXPECT_EQ(r.status, 2);
        // The path is shared by all cases and no case may create it, so the order of the table
        // does not matter.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// Each graph is drawn twice, as SVG, where the caption can be searched for as text, and as PNG,
// where only the size of the file is checked. Combinations that have no such graph must be refused
// without a file.
TEST_F(CliFrequency, PlotGraphs)
{
    const QString in = path("data.txt");
    writeSeries(in, sampleSeries(144, 12));
    struct Case {
        const char* graph;
        QStringList options;
        const char* caption;  // a piece of the caption the page sets
    };
    // Shared by the graphs that need a cycle of residuals; the same filter without --degree draws
    // freq-trend but not freq-bicycle.
    const QStringList lowpassOfResiduals = {"--filter", "lowpass", "--cutoff", "20", "--degree", "2"};
    const QStringList bandstop = {"--filter",    "bandstop", "--degree",     "2",
                                  "--frequency", "monthly",  "--neighbours", "1,1"};
    const Case cases[] = {
        {"freq-trend", {"--filter", "lowpass", "--cutoff", "30"}, "A trend comprising Fourier components"},
        {"freq-cycle", {"--filter", "hp", "--lambda", "1600"}, "The residual sequence from fitting a trend via a"},
        {"freq-cycle", {"--filter", "bandpass", "--lower", "10", "--upper", "40"}, "by an ideal bandpass filter"},
        {"freq-trend", lowpassOfResiduals, "The trend-cycle component"},
        {"freq-bicycle", lowpassOfResiduals, "by an ideal lowpass filter"},
        {"freq-turning-points", lowpassOfResiduals, "The turning points of the low-frequency cycle"},
        {"freq-residual-periodogram", bandstop, "The periodogram of the residual deviations"},
        {"freq-seasonal", bandstop, "The seasonal component extracted from 144 points"},
        {"freq-adjusted", bandstop, "with a superimposed seasonally-adjusted sequence."},
        {"extension", {"--degree", "2", "--extend", "taper", "--length", "10"}, "A sequence of 144 points"},
        {"extension",
         {"--degree", "2", "--extend", "morph", "--length", "2", "--frequency", "monthly"},
         "The data rotated to place"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        const QString svg = dir.filePath(QString("plot%1.svg").arg(k));
        // The number goes up only here, after the SVG name was made, so both pictures of a case
        // carry the same one. New names in each round mean that a picture left by an earlier case
        // cannot pass for the present one.
        const QString png = dir.filePath(QString("plot%1.png").arg(k++));
        CliRun r = cli(QStringList{"plot", in, "--graph", c.graph, "--out", svg} + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The piece must stand unbroken in the SVG, so a caption that is split over several text
        // elements inside the piece would not be found.
        EXPECT_TRUE(file.readAll().contains(c.caption)) << c.caption;
        r = cli(QStringList{"plot", in, "--graph", c.graph, "--out", png} + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        // QFileInfo gives a size of 0 for a file that does not exist, so this covers a missing
        // picture as well as an almost empty one.
        EXPECT_GT(QFileInfo(png).size(), 1000);
    }

    // Graphs that the chosen filter does not draw, and a refused filter.
    const QString out = path("none.png");
    // The reasons differ from row to row: freq-cycle is not drawn for a lowpass of residuals,
    // freq-trend not for a bandpass, freq-bicycle needs --degree, freq-seasonal does not go with a
    // lowpass, and the last two rows lack the extension and the filter themselves.
    const QStringList usage[] = {
        {"--graph", "freq-cycle", "--filter", "lowpass", "--cutoff", "20", "--degree", "2"},
        {"--graph", "freq-trend", "--filter", "bandpass", "--lower", "10", "--upper", "40"},
        {"--graph", "freq-bicycle", "--filter", "lowpass", "--cutoff", "20"},
        {"--graph", "freq-turning-points", "--filter", "butterworth", "--order", "2", "--cutoff", "20", "--degree",
         "2"},
        {"--graph", "freq-seasonal", "--filter", "lowpass", "--cutoff", "20", "--degree", "2"},
        {"--graph", "extension", "--degree", "2"},
        {"--graph", "freq-trend"},
    };
    for (const QStringList& options : usage) {
        SCOPED_TRACE(options.join(' ').toStdString());
        EXPECT_EQ(cli(QStringList{"plot", in, "--out", out} + options).status, 2);
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // The graph and filter go together here and only the value is out of range, so the status is 1
    // with the page's message and not 2.
    const CliRun refused =
        cli({"plot", in, "--out", out, "--graph", "freq-trend", "--filter", "lowpass", "--cutoff", "0"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("message: The cut-off point must lie in the interval [0, 180]\n"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(out));
}
