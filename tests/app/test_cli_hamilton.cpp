// trendex-cli hamilton, wiener --one-sided and compare as a user runs them:
// the Hamilton outputs against a least-squares solve written out here, the
// defaults by frequency, the one-sided trend against the two-sided trend of
// each beginning of the series, the comparison's CSV table and statistics,
// the pictures, and the refusals with nothing written.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <sstream>

#include "tests/app/cli_run.h"
#include "tests/support/reference/fir.h"
#include "tests/support/reference/hodrick_prescott.h"
#include "tests/support/reference/regression.h"

using namespace clitest;

namespace {

// The coefficients by QR and their classical standard errors, the square
// roots of the diagonal of s^2 (X'X)^-1.
struct Coefficients {
    // Both run from 0 to p: index 0 is the constant and index i belongs to the i-th regressor, y
    // at i - 1 points before the origin of the forecast.
    std::vector<long double> b, se;
};

// Regresses y at h points ahead on a constant and the p latest values. The series must be long
// enough to leave more than p + 1 rows, or there are no degrees of freedom for the standard
// errors: with h = 8 and p = 4, 16 points give 5 rows for 5 coefficients and 17 give 6.
Coefficients fitCoefficients(const std::vector<double>& y, int h, int p)
{
    // For 80 points with h = 8 and p = 4 this is 69 rows. The arithmetic is unsigned, so a series
    // shorter than p + h - 1 would wrap to a huge count.
    const std::size_t n = y.size() - p - h + 1;
    reference::Matrix X(n, p + 1);
    std::vector<long double> target(n);
    for (std::size_t r = 0; r < n; ++r) {
        X(r, 0) = 1;
        // Row 0 with p = 4 and h = 8 holds y[3], y[2], y[1] and y[0], newest first, and its target
        // is y[11]. Each later row moves all of them on by one.
        for (int i = 1; i <= p; ++i) X(r, i) = y[r + p - 1 - i + 1];
        target[r] = y[r + p - 1 + h];
    }
    Coefficients c;
    c.b = reference::leastSquares(X, target);
    long double rss = 0;
    for (std::size_t r = 0; r < n; ++r) {
        long double e = target[r];
        for (int i = 0; i <= p; ++i) e -= X(r, i) * c.b[i];
        rss += e * e;
    }
    const reference::Matrix inverse = reference::inverse(reference::multiply(reference::transpose(X), X));
    // The divisor is the number of rows less the p + 1 coefficients: 28 - 2 = 26 for the annual
    // case of 30 points with h = 2 and p = 1.
    for (int i = 0; i <= p; ++i) c.se.push_back(std::sqrt(rss / (n - p - 1) * inverse(i, i)));
    return c;
}

// A file that cannot be opened gives an empty string, so a missing output shows up as a failed
// check of its first line in the callers.
std::string text(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

class CliHamilton : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const char* name) const { return dir.filePath(name); }
};

// Neither --horizon nor --lags is passed, so h and p in each case are what the program must choose
// by itself from the frequency. A wrong choice changes the number of printed coefficients or the
// length of the files.
TEST_F(CliHamilton, OutputsAgainstLeastSquaresAtTheDefaultsOfEachFrequency)
{
    struct Case {
        const char* frequency;
        int T, h, p;
    };
    for (const Case& c : {Case{"quarterly", 80, 8, 4}, Case{"monthly", 150, 24, 12}, Case{"annual", 30, 2, 1}}) {
        const std::vector<double> y = writeSeries(at("y.txt"), reference::fir::randomWalk(c.T, c.T));
        const CliRun r = cli({"hamilton", at("y.txt"), "--frequency", c.frequency, "--trend", at("trend.txt"),
                              "--cycle", at("cycle.txt"), "--coefficients", "--digits", "17"});
        ASSERT_EQ(r.status, 0) << r.err;
        const Coefficients fit = fitCoefficients(y, c.h, c.p);
        const auto& b = fit.b;
        // b[0] .. b[p], then se[0] .. se[p].
        std::istringstream lines(r.out);
        std::string line;
        for (int i = 0; i <= c.p; ++i) {
            ASSERT_TRUE(std::getline(lines, line));
            const std::string head = "b[" + std::to_string(i) + "] = ";
            ASSERT_EQ(line.substr(0, head.size()), head);
            // The tolerance has an absolute part because a coefficient may lie close to zero,
            // where a purely relative one would be too strict. The standard errors below are held
            // to a relative tolerance alone.
            EXPECT_NEAR(std::stod(line.substr(head.size())), (double)b[i], 1e-7 * (1 + std::fabs((double)b[i])));
        }
        for (int i = 0; i <= c.p; ++i) {
            ASSERT_TRUE(std::getline(lines, line));
            const std::string head = "se[" + std::to_string(i) + "] = ";
            ASSERT_EQ(line.substr(0, head.size()), head);
            EXPECT_NEAR(std::stod(line.substr(head.size())), (double)fit.se[i], 1e-7 * (double)fit.se[i]);
        }
        // Nothing may follow the last standard error, so more lags than expected cannot go
        // unnoticed.
        EXPECT_FALSE(std::getline(lines, line));
        // The T - p - h + 1 points from p + h - 1 on.
        const auto trend = readSeries(at("trend.txt"));
        const auto cycle = readSeries(at("cycle.txt"));
        // The first point that has a fitted value: 11 for the quarterly case, which leaves 69 of
        // its 80 points in each file.
        const std::size_t first = c.p + c.h - 1;
        ASSERT_EQ(trend.size(), y.size() - first) << c.frequency;
        ASSERT_EQ(cycle.size(), y.size() - first);
        for (std::size_t r0 = 0; r0 < trend.size(); ++r0) {
            long double fitted = b[0];
            // The same indexing as in fitCoefficients, seen from the target: for r0 = 0 in the
            // quarterly case the target is y[11], lag 1 is y[3] and lag 4 is y[0].
            for (int i = 1; i <= c.p; ++i) fitted += b[i] * y[r0 + first - c.h - i + 1];
            EXPECT_NEAR(trend[r0], (double)fitted, 1e-8 * std::fabs((double)fitted));
            // The cycle is a difference of two larger numbers, so its tolerance is scaled by the
            // fitted value and not by the cycle, which may be close to zero.
            EXPECT_NEAR(cycle[r0], y[r0 + first] - (double)fitted, 1e-8 * std::fabs((double)fitted));
        }
    }
}

TEST_F(CliHamilton, RefusalsWriteNothing)
{
    // Sixteen points are one fewer than the 17 that the quarterly defaults of 8 and 4 need.
    writeSeries(at("short.txt"), reference::fir::randomWalk(16, 3));
    writeSeries(at("y.txt"), reference::fir::randomWalk(40, 3));
    struct Case {
        QStringList args;
        int status;
        const char* said;
    };
    const QString out = at("out.txt");
    // Status 1 goes with values or data that are refused with a "message:" line, status 2 with
    // commands that are incomplete or name something unknown. The last case asks for a table and a
    // picture and fails on its second filter, so neither may be left behind.
    for (const Case& c : {
             Case{{"hamilton", at("short.txt"), "--frequency", "quarterly", "--cycle", out},
                  1,
                  "message: There are 16 data points. At least 17 are needed for the Hamilton filter with a horizon "
                  "of 8 and 4 lags"},
             Case{{"hamilton", at("y.txt"), "--cycle", out},
                  2,
                  "--horizon H and --lags P are needed for data that are neither annual, quarterly nor monthly"},
             Case{{"hamilton", at("y.txt"), "--horizon", "0", "--lags", "4", "--cycle", out},
                  1,
                  "message: The horizon must be a whole number from 1 to 100"},
             Case{{"hamilton", at("y.txt"), "--horizon", "4", "--lags", "51", "--cycle", out},
                  1,
                  "message: The number of lags must be a whole number from 1 to 50"},
             Case{{"hamilton", at("y.txt"), "--horizon", "4", "--lags", "2"}, 2, "name --trend PATH"},
             Case{{"wiener", at("y.txt"), "--filter", "butterworth", "--order", "6", "--cutoff", "30", "--one-sided",
                   "--trend", out},
                  2,
                  "--one-sided is a choice of the hp filter"},
             Case{{"wiener", at("y.txt"), "--filter", "hp", "--lambda", "0", "--one-sided", "--trend", out},
                  1,
                  "message: The value must be greater than 0 and no greater than 20,000"},
             Case{{"compare", at("y.txt"), "--filter", "hp:1600", "--filter", "hq:3", "--table", out},
                  2,
                  "unknown filter 'hq'"},
             Case{{"compare", at("y.txt"), "--filter", "hp:1600", "--table", out},
                  2,
                  "compare takes 2 to 4 --filter SPEC, not 1"},
             Case{{"compare", at("y.txt"), "--filter", "hp:1600", "--filter", "bk:6:32:20", "--table", out},
                  1,
                  "message: Filter 2 (bk:6:32:20): the lags of the Baxter-King filter must be a whole number from 1 "
                  "to 16, not 20"},
             Case{{"compare", at("short.txt"), "--frequency", "quarterly", "--filter", "hp", "--filter", "hamilton",
                   "--table", out, "--out", at("c.png")},
                  1,
                  "message: Filter 2 (hamilton): There are 16 data points. At least 17 are needed"},
         }) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.err;
        // Only a piece of the text is looked for, so the messages may go on after it.
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(at("c.png")));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // the two inputs, nothing staged left
    }
}

// The one-sided trend of a walk against the last point of the two-sided
// trend of each beginning.
TEST_F(CliHamilton, OneSidedAgainstTheBruteForceDefinition)
{
    // The reference solves a two-sided problem for each beginning of the series, so the lengths
    // are kept moderate. The shortest has 3 points, the fewest that have a second difference.
    for (int T : {3, 25, 120}) {
        const std::vector<double> y = writeSeries(at("y.txt"), reference::fir::randomWalk(T, 100 + T));
        const CliRun r = cli({"wiener", at("y.txt"), "--filter", "hp", "--lambda", "1600", "--one-sided", "--trend",
                              at("trend.txt"), "--cycle", at("cycle.txt"), "--digits", "17"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto want = reference::hodrickPrescottOneSided(y, 1600);
        const auto trend = readSeries(at("trend.txt"));
        const auto cycle = readSeries(at("cycle.txt"));
        ASSERT_EQ(trend.size(), (std::size_t)T);
        for (int t = 0; t < T; ++t) {
            EXPECT_NEAR(trend[t], (double)want[t], 1e-9 * std::fabs((double)want[t])) << T << " " << t;
            // The cycle is the data less the one-sided trend, so its tolerance is scaled by the
            // trend as well.
            EXPECT_NEAR(cycle[t], y[t] - (double)want[t], 1e-9 * std::fabs((double)want[t]));
        }
    }
}

// The table of a dated quarterly series: the dates, a column per filter
// headed by its label, empty fields where a cycle is missing; the statistics
// printed; the two pictures.
TEST_F(CliHamilton, CompareTableStatisticsAndPictures)
{
    const std::vector<double> y = writeSeries(at("y.txt"), reference::fir::randomWalk(40, 9));
    const CliRun r =
        cli({"compare",  at("y.txt"), "--frequency", "quarterly", "--start",  "1990Q2",    "--filter", "hp:1600",
             "--filter", "hamilton",  "--filter",    "bk:6:32:3", "--table",  at("t.csv"), "--out",    at("c.png"),
             "--gains",  at("g.svg"), "--screen",    "640x480",   "--digits", "17"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream table(text(at("t.csv")));
    std::string line;
    ASSERT_TRUE(std::getline(table, line));
    // Labels that contain a comma are quoted and the first, which has none, is not. The Hamilton
    // label also shows that h = 8 and p = 4 were taken from the quarterly frequency, as the
    // command names neither.
    EXPECT_EQ(line, "date,HP lambda=1600,\"Hamilton h=8, p=4\",\"BK 6-32, K=3\"");
    const auto trend = reference::hodrickPrescottDense(y, 1600);
    int rows = 0;
    while (std::getline(table, line)) {
        const int t = rows++;
        std::vector<std::string> fields;
        std::stringstream s(line);
        std::string f;
        while (std::getline(s, f, ',')) fields.push_back(f);
        // Reading up to each comma drops an empty field at the end of the line, so it is added
        // here. A line such as "1990Q2,x,," yields three fields from the loop and needs the
        // fourth.
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        ASSERT_EQ(fields.size(), 4u) << line;
        // The series starts in the second quarter, hence the 1 added to t: t = 0 gives 1990Q2, t =
        // 2 gives 1990Q4 and t = 3 gives 1991Q1.
        const int quarter = (1 + t) % 4 + 1, year = 1990 + (1 + t) / 4;
        EXPECT_EQ(fields[0], std::to_string(year) + "Q" + std::to_string(quarter));
        EXPECT_NEAR(std::stod(fields[1]), y[t] - (double)trend[t], 1e-9);
        // The Hamilton cycle starts at point 4 + 8 - 1 = 11.
        EXPECT_EQ(fields[2].empty(), t < 11) << line;
        // Three lags cost three points at each end, so of the points 0 to 39 the cycle covers 3 to
        // 36.
        EXPECT_EQ(fields[3].empty(), t < 3 || t > 36) << line;
    }
    EXPECT_EQ(rows, 40);
    EXPECT_NE(r.out.find("Standard deviations:\n  HP lambda=1600: "), std::string::npos) << r.out;
    // The Hamilton cycle has 40 - 11 = 29 points.
    EXPECT_NE(r.out.find("(29 points)"), std::string::npos);
    EXPECT_NE(r.out.find("  HP lambda=1600 / Hamilton h=8, p=4: "), std::string::npos);
    EXPECT_NE(r.out.find("Sign disagreements: "), std::string::npos);
    const QImage picture(at("c.png"));
    // A picture that is missing or cannot be read gives a null QImage, whose size is not 640 by
    // 480, so this also proves that the file is there.
    EXPECT_EQ(picture.size(), QSize(640, 480));
    EXPECT_NE(text(at("g.svg")).find("<svg"), std::string::npos);
}

// The Hamilton cycle of a dated series written as CSV, alone and in the
// --table: every date kept, empty fields before point p + h - 1, the first
// value on the date it belongs to.
TEST_F(CliHamilton, DelimitedOutputsKeepTheDatesOfTheirPoints)
{
    const std::vector<double> y = writeSeries(at("y.txt"), reference::fir::randomWalk(30, 4));
    const CliRun r = cli({"hamilton", at("y.txt"), "--frequency", "annual", "--start", "1990", "--cycle", at("c.csv"),
                          "--table", at("t.csv"), "--digits", "17"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Horizon 2 and one lag are the annual defaults, which the command leaves to the program.
    const Coefficients fit = fitCoefficients(y, 2, 1);
    for (const char* name : {"c.csv", "t.csv"}) {
        std::istringstream table(text(at(name)));
        std::string line;
        ASSERT_TRUE(std::getline(table, line));
        int t = 0;
        for (; std::getline(table, line); ++t) {
            SCOPED_TRACE(std::string(name) + ": " + line);
            ASSERT_EQ(line.substr(0, 5), std::to_string(1990 + t) + ",");
            // The cycle is read as the last column, which suits both files whatever other columns
            // the table has before it.
            const std::string last = line.substr(line.rfind(',') + 1);
            if (t < 2) {
                EXPECT_TRUE(last.empty());
                // The empty field has to be passed over before the conversion below, since
                // std::stod throws on an empty string.
                continue;
            }
            // With h = 2 and p = 1 the value at t is fitted from y[t - 2], so the first cycle, at
            // t = 2 in 1992, rests on y[0].
            const long double fitted = fit.b[0] + fit.b[1] * y[t - 2];
            EXPECT_NEAR(std::stod(last), (double)(y[t] - fitted), 1e-9);
        }
        EXPECT_EQ(t, 30);
    }
}

TEST_F(CliHamilton, PlotGraphs)
{
    writeSeries(at("y.txt"), reference::fir::randomWalk(60, 5));
    for (const char* graph : {"hamilton-trend", "hamilton-cycle"}) {
        // The horizon and lags are given outright and differ from the monthly defaults of 24 and
        // 12, so plot has to accept the same choices as the hamilton command.
        const CliRun r = cli({"plot", at("y.txt"), "--frequency", "monthly", "--horizon", "6", "--lags", "3", "--graph",
                              graph, "--out", at("p.png"), "--screen", "800x600"});
        ASSERT_EQ(r.status, 0) << graph << r.err;
        EXPECT_EQ(QImage(at("p.png")).size(), QSize(800, 600));
    }
    // For the one-sided trend only the success of the run is checked; its values are compared in
    // the test of the wiener command.
    const CliRun r = cli({"plot", at("y.txt"), "--filter", "hp", "--lambda", "100", "--one-sided", "--graph",
                          "wk-trend", "--out", at("w.png")});
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
