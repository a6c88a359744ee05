// trendex-cli polytrend and the polytrend, residuals and weights plots: the
// trend against an independent (weighted) least-squares solve, the
// coefficient list as the regression page shows it, the pages' refusals.
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

#include "tests/app/cli_run.h"
#include "tests/support/reference/least_squares.h"

using namespace clitest;

namespace {

using Series = std::vector<double>;

// The parabola bends downwards, and the sine and the steps of 0, 0.7 and 1.4 keep it off any
// polynomial of low degree, so the fits below leave real residuals. There is no random part: the
// same n gives the same values.
Series sampleSeries(int n)
{
    Series x;
    for (int t = 0; t < n; ++t) x.push_back(50 + 1.3 * t - 0.04 * t * t + 4 * std::sin(0.8 * t) + (t % 3) * 0.7);
    return x;
}

// The weighted least-squares fit of degree q by the tests' own reference.
Series leastSquares(const Series& y, const Series& w, int q)
{
    return reference::leastSquaresPolynomial(y, w, q).fitted;
}

TEST(CliPolytrend, TrendIsTheLeastSquaresFit)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    const int n = 40;
    // y is what writeSeries hands back, and the same y feeds both the reference fit and the check
    // that trend and residual add up to the data.
    const Series y = writeSeries(in, sampleSeries(n));
    // The crenellated profile over 40 points with a middle segment of 50 per
    // cent: the ends reach 10 points in (0.5 x 40 x 0.5 = 10), so w[t] is the
    // maximum when t or 39 - t is at most 10.
    Series crenellated(n);
    // The smaller of t and 39 - t is the distance to the nearer end. At t = 10 and t = 29 it is 10
    // and the weight is 4; at t = 11 and t = 28 it is 11 and the weight is 1.5. That makes 22
    // heavy and 18 light points.
    for (int t = 0; t < n; ++t) crenellated[t] = std::min(t, n - 1 - t) <= 10 ? 4 : 1.5;
    const Series ones(n, 1.0);
    struct Case {
        QStringList options;
        Series weights;
        int degree;
    };
    // A missing profile and the uniform one must both act as unit weights. The crenellated weights
    // must be the same with and without --mid 50, which makes 50 the default.
    const Case cases[] = {
        {{"--degree", "1"}, ones, 1},
        {{"--degree", "3"}, ones, 3},
        {{"--degree", "3", "--profile", "uniform"}, ones, 3},
        {{"--degree", "2", "--profile", "crenellated", "--min", "1.5", "--max", "4"}, crenellated, 2},
        {{"--degree", "4", "--profile", "crenellated", "--min", "1.5", "--max", "4", "--mid", "50"}, crenellated, 4},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString trend = dir.filePath(QString("trend%1.txt").arg(k));
        // The increment stands in the second name, so both files of a case carry one number,
        // trend0.txt with res0.txt, and each case reads its own output.
        const QString residuals = dir.filePath(QString("res%1.txt").arg(k++));
        // Seventeen digits are enough to restore a double from text, so rounding in the files
        // stays far below the 1e-10 allowed for the sum.
        const CliRun r = cli(QStringList{"polytrend", in} + c.options +
                             QStringList{"--trend", trend, "--residuals", residuals, "--digits", "17"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        const Series got = readSeries(trend), res = readSeries(residuals);
        const Series expected = leastSquares(y, c.weights, c.degree);
        // These size checks are fatal because the loop below indexes both series up to n - 1.
        ASSERT_EQ(got.size(), y.size());
        ASSERT_EQ(res.size(), y.size());
        for (int t = 0; t < n; ++t) {
            // The fit gets the wider tolerance since two separate solvers are compared; the sum
            // only undoes one subtraction.
            EXPECT_NEAR(got[t], expected[t], 1e-8) << t;
            EXPECT_NEAR(got[t] + res[t], y[t], 1e-10) << t;
        }
    }
}

TEST(CliPolytrend, CoefficientListAsTheRegressionPageShowsIt)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("parabola.txt");
    Series x;
    // Each value is a multiple of 0.25 and so exact in binary, for example x[2] = 1 + 1 - 1 = 1.
    // The points lie on the parabola itself, so the fit must return 1, 0.5 and -0.25.
    for (int t = 0; t < 20; ++t) x.push_back(1 + 0.5 * t - 0.25 * t * t);
    writeSeries(in, x);
    const QString trend = dir.filePath("trend.txt");
    CliRun r = cli({"polytrend", in, "--degree", "2", "--coefficients", "--trend", trend});
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole output is compared, with the line holding a single blank before each coefficient
    // and the powers rising from zero.
    EXPECT_EQ(r.out, " \n  beta[0] = 1\n \n  beta[1] = 0.5\n \n  beta[2] = -0.25\n");
    EXPECT_TRUE(QFileInfo::exists(trend));

    // Only the list; a weighted fit of data on the parabola gives it too.
    r = cli({"polytrend", in, "--degree", "2", "--coefficients", "--profile", "cosine", "--max", "3"});
    // The list counts as an output of its own. With neither it nor --trend nor --residuals the
    // command is a usage error, as the next test shows.
    ASSERT_EQ(r.status, 0) << r.err;
    // Points exactly on the curve leave zero residuals, so positive weights of any size cannot
    // move the solution.
    EXPECT_EQ(r.out, " \n  beta[0] = 1\n \n  beta[1] = 0.5\n \n  beta[2] = -0.25\n");
}

// Status 1 means that the page refused a value and said why, status 2 that the command line itself
// was wrong. Neither may leave a file behind.
TEST(CliPolytrend, RefusalsAndUsageErrors)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    writeSeries(in, sampleSeries(30));
    const QString four = dir.filePath("four.txt");
    // A polynomial of degree 4 has five coefficients, one more than four points can settle.
    writeSeries(four, {1, 2, 4, 3});
    const QString trend = dir.filePath("trend.txt");
    struct Case {
        QString file;
        QStringList options;
        std::string message;
    };
    // 0 and 16 lie just outside the range, while x and - are not numbers; all four draw this text.
    const std::string degree = "You must enter an integer number from 1 to 15";
    const Case cases[] = {
        {in, {"--degree", "0"}, degree},
        {in, {"--degree", "16"}, degree},
        {in, {"--degree", "x"}, degree},
        {in, {"--degree", "-"}, degree},
        {four,
         {"--degree", "4"},
         "A polynomial of degree 4 cannot be fitted to 4 data points: at least 5 points of positive weight are "
         "needed. Nothing has been fitted"},
        {in, {"--degree", "2", "--profile", "cosine"}, "Enter the maximum weight before you continue"},
        {in,
         {"--degree", "2", "--profile", "quadratic", "--max", "3", "--min", "0.5"},
         "The minumum weight must be no less than unity"},
        {in,
         {"--degree", "2", "--profile", "quadratic", "--max", "3", "--min", "x"},
         "fot the minumu weight, you must enter a numeric value no less than unity"},
        {in,
         {"--degree", "2", "--profile", "quadratic", "--max", "0.9"},
         "The maximum weight must be no less than unity"},
        {in,
         {"--degree", "2", "--profile", "quadratic", "--max", "--"},
         "For the maximum weight, you must enter a numeric value not less than unity"},
        {in,
         {"--degree", "2", "--profile", "crenellated", "--max", "3", "--mid", "81"},
         "The percentage of the segment must be  the range (0, 80)"},
        {in,
         {"--degree", "2", "--profile", "crenellated", "--max", "3", "--mid", "."},
         "You must enter a  percentage less than 80]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"polytrend", c.file} + c.options + QStringList{"--trend", trend});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // The prefix and the line break pin the message from end to end, letter for letter, while
        // other text may stand around it.
        EXPECT_NE(r.err.find("message: " + c.message + "\n"), std::string::npos) << r.err;
        // The cases share one trend path, so a file written by one of them would fail the later
        // ones too.
        EXPECT_FALSE(QFileInfo::exists(trend));
    }

    // In order: no degree, no output, one file for two outputs, an unknown profile, a maximum
    // weight without a profile, a weights plot of the uniform profile, one without a profile, and
    // a trend plot without a degree.
    const QStringList usageErrors[] = {
        {"polytrend", in, "--trend", trend},
        {"polytrend", in, "--degree", "2"},
        {"polytrend", in, "--degree", "2", "--trend", trend, "--residuals", trend},
        {"polytrend", in, "--degree", "2", "--trend", trend, "--profile", "triangular"},
        {"polytrend", in, "--degree", "2", "--trend", trend, "--max", "3"},
        {"plot", in, "--graph", "weights", "--degree", "2", "--profile", "uniform", "--out", trend + ".png"},
        {"plot", in, "--graph", "weights", "--degree", "2", "--out", trend + ".png"},
        {"plot", in, "--graph", "polytrend", "--out", trend + ".png"},
    };
    for (const QStringList& args : usageErrors) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(QFileInfo::exists(trend));
        EXPECT_FALSE(QFileInfo::exists(trend + ".png"));
    }
}

TEST(CliPolytrend, PlotFiles)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    writeSeries(in, sampleSeries(60));
    struct Case {
        const char* graph;
        QStringList options;
        const char* caption;  // a piece of the caption the page sets
    };
    const Case cases[] = {
        {"polytrend", {"--degree", "3"}, "A polynomial of degree"},
        {"residuals", {"--degree", "3"}, "The residual sequence"},
        {"polytrend", {"--degree", "2", "--profile", "quadratic", "--max", "5"}, "A polynomial of degree"},
        {"residuals", {"--degree", "2", "--profile", "quadratic", "--max", "5"}, "The residual sequence"},
        {"weights",
         {"--degree", "2", "--profile", "cosine", "--max", "5", "--mid", "20"},
         "The profile of the weights"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        for (const char* ext : {".png", ".svg"}) {
            // k counts files, not cases: the first case writes plot0.png and plot1.svg, the second
            // plot2.png and plot3.svg.
            const QString out = dir.filePath(QString("plot%1").arg(k++) + ext);
            const CliRun r = cli(QStringList{"plot", in, "--graph", c.graph, "--out", out} + c.options);
            EXPECT_EQ(r.status, 0) << r.err;
            // The size bound rules out an empty or stub file for both formats; the caption is
            // looked for in the SVG, which is text.
            EXPECT_GT(QFileInfo(out).size(), 1000) << ext;
            if (QString(ext) == ".svg") {
                QFile svg(out);
                ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
                EXPECT_TRUE(svg.readAll().contains(c.caption)) << c.caption;
            }
        }
    }
}

}  // namespace
