// trendex-cli periodogram and plot --graph periodogram: the ordinates against
// a direct DFT computed here, the too-short refusal, and the picture files.
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

#include "tests/app/cli_run.h"

using namespace clitest;

namespace {

// A made-up series is written to a temporary folder and given to the program, whose two columns of
// frequency and ordinate are compared with a plain sum over sines and cosines. The other tests
// check that a series of 15 points is refused by both commands without leaving a file, and that
// the pictures are made and captioned.
std::vector<double> sampleSeries(int n)
{
    std::vector<double> x;
    // The last term adds irregular steps that are still the same in each run: t = 1 gives 37 % 11
    // = 4, so 1.2, and it stays between 0 and 3.
    for (int t = 0; t < n; ++t)
        x.push_back(100 + 0.7 * t + 12 * std::sin(0.9 * t) + 5 * std::cos(2.3 * t + 0.4) + ((t * 37) % 11) * 0.3);
    return x;
}

TEST(CliPeriodogram, OrdinatesEqualTheDirectTransform)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 40 points: M = 20 = 2 x 2 x 5, all used. 30 points: M = 12, the last 6
    // left out. 94 points: M = 45, the last 4 left out.
    struct Case {
        // points is the length of the file, used the part of it that enters the transform.
        int points;
        int used;
    };
    for (const Case c : {Case{40, 40}, Case{30, 24}, Case{94, 90}}) {
        SCOPED_TRACE(c.points);
        const QString in = dir.filePath(QString("series%1.txt").arg(c.points));
        const QString out = dir.filePath(QString("pgram%1.txt").arg(c.points));
        const std::vector<double> x = writeSeries(in, sampleSeries(c.points));
        const CliRun r = cli({"periodogram", in, "--out", out, "--digits", "17"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");

        // The mean of the whole record, the transform over the points used.
        double mean = 0;
        // The sum runs over all of x, so with 30 points the six left out of the transform still
        // count in the mean.
        for (double v : x) mean += v;
        mean /= c.points;
        const int M = c.used / 2;
        const auto rows = readColumns(out);
        // Frequencies run from 0 to pi with both ends included: 40 points give M = 20 and 21 rows.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(M + 1));
        double largest = 0;
        for (int j = 0; j <= M; ++j) {
            long double re = 0, im = 0;
            for (int t = 0; t < c.used; ++t) {
                // As M is half of used, this is the usual 2 pi j t / used.
                const long double angle = std::numbers::pi_v<long double> * j * t / M;
                re += (x[t] - mean) * std::cos(angle);
                im -= (x[t] - mean) * std::sin(angle);
            }
            const double ordinate = static_cast<double>(2.0L / c.used * (re * re + im * im));
            // The tolerance grows with the largest ordinate so far, because rounding errors follow
            // the size of the big ordinates and not that of a small one beside them. It never
            // falls below 1e-9.
            largest = std::max(largest, ordinate);
            ASSERT_EQ(rows[j].size(), 2u);
            EXPECT_NEAR(rows[j][0], std::numbers::pi * j / M, 1e-12) << "frequency " << j;
            EXPECT_NEAR(rows[j][1], ordinate, 1e-9 * std::max(1.0, largest)) << "ordinate " << j;
        }
    }
}

TEST(CliPeriodogram, TooShortSeriesIsRefused)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("short.txt");
    const QString out = dir.filePath("pgram.txt");
    writeSeries(in, sampleSeries(15));
    for (const char* command : {"periodogram", "plot"}) {
        SCOPED_TRACE(command);
        QStringList args = {command, in, "--out", out};
        // plot needs a graph and a path whose ending names a picture format, so its arguments are
        // built anew.
        if (QString(command) == "plot") args = QStringList{"plot", in, "--graph", "periodogram", "--out", out + ".png"};
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("message: There are 15 data points. More points are needed for calculating the "
                             "periodogram\n"),
                  std::string::npos)
            << r.err;
        EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_FALSE(QFileInfo::exists(out + ".png"));
    }

    // The series is still too short here, yet the status is 2: the missing --out is reported ahead
    // of the data.
    const CliRun r = cli({"periodogram", in});
    EXPECT_EQ(r.status, 2);
}

TEST(CliPeriodogram, PlotFiles)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("series.txt");
    writeSeries(in, sampleSeries(64));
    for (const char* ext : {".png", ".svg"}) {
        const QString out = dir.filePath(QString("pgram") + ext);
        const CliRun r = cli({"plot", in, "--graph", "periodogram", "--name", "Test series", "--out", out});
        EXPECT_EQ(r.status, 0) << r.err;
        // The size of a missing file is 0, so this checks that the picture exists as well as that
        // it is more than an empty shell.
        EXPECT_GT(QFileInfo(out).size(), 1000) << ext;
    }
    // The caption is the periodogram menu's.
    QFile svg(dir.filePath("pgram.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray picture = svg.readAll();
    EXPECT_TRUE(picture.contains("The periodogram of Test series")) << "caption missing";
}

}  // namespace
