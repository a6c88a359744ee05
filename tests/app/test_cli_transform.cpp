// trendex-cli transform: the transforms page's items in the order given,
// against plain arithmetic, with the names the program gives and the page's
// refusals.
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include "tests/app/cli_run.h"

using namespace clitest;

namespace {

using Series = std::vector<double>;

// Returns the deviations from the mean, not the mean itself: {1, 2, 3} gives {-1, 0, 1}.
Series mean(const Series& x)
{
    double m = 0;
    for (double v : x) m += v;
    m /= static_cast<double>(x.size());
    Series y;
    for (double v : x) y.push_back(v - m);
    return y;
}
// The result is one point shorter: {2, 3.5, 7} gives {1.5, 3.5}, and a single point gives an empty
// series. Testing t + 1 against the size avoids size() - 1, which would wrap round for an empty x.
Series diff(const Series& x)
{
    Series y;
    for (std::size_t t = 0; t + 1 < x.size(); ++t) y.push_back(x[t + 1] - x[t]);
    return y;
}
// The values must be positive: zero would give minus infinity and a negative value NaN.
Series logs(const Series& x)
{
    Series y;
    for (double v : x) y.push_back(std::log(v));
    return y;
}
Series exps(const Series& x)
{
    Series y;
    for (double v : x) y.push_back(std::exp(v));
    return y;
}

const std::string NAME = "an unnamed series";

TEST(CliTransform, StepsInTheOrderGiven)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    // The series is positive and strictly increasing, so logarithms can be taken before or after
    // differencing. The smallest difference is 0.5, from 15.5 to 16.
    const Series x = writeSeries(in, {2, 3.5, 7, 8.25, 11, 15.5, 16, 20});
    struct Case {
        QStringList options;
        Series expected;
        std::string name;
        std::vector<std::string> said;  // in order
    };
    // The expected series nest from the inside out in the order of the options. Differences and
    // logarithms each put a phrase before the name, whereas mean adjustment and anti-logarithms
    // leave it alone, so --log --antilog still reads as logarithms.
    const Case cases[] = {
        {{"--mean"}, mean(x), NAME, {"message: The data are now mean-adlusted\n"}},
        {{"--diff"},
         diff(x),
         "the first differences of " + NAME,
         {"message: You have taken first differences of the data\n"}},
        {{"--diff", "2"},
         diff(diff(x)),
         "the second differences of the first differences of " + NAME,
         {"message: You have taken first differences of the data\n",
          "message: You have already taken first differences of the data, Do you wish to take second differences? "
          "(answered yes by --diff 2)\n"}},
        {{"--diff", "--log"},
         logs(diff(x)),
         "the logarithms of the first differences of " + NAME,
         {"first differences", "message: The original data have been replaced by their logrithms\n"}},
        {{"--log", "--diff"},
         diff(logs(x)),
         "the first differences of the logarithms of " + NAME,
         {"logrithms", "first differences"}},
        {{"--log", "--antilog"},
         exps(logs(x)),
         "the logarithms of " + NAME,
         {"logrithms", "message: The anti-logarithms of the data have been taken\n"}},
        {{"--mean", "--diff=1", "--antilog"},
         exps(diff(mean(x))),
         "the first differences of " + NAME,
         {"mean-adlusted", "first differences", "anti-logarithms"}},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString out = dir.filePath(QString("out%1.txt").arg(k++));
        const CliRun r = cli(QStringList{"transform", in} + c.options + QStringList{"--out", out, "--digits", "17"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "name: " + c.name + "\n");
        // Each piece is looked for after the end of the one before, which is what tests the order.
        // A missing piece leaves the position where it was, so the remaining pieces are still
        // searched for.
        std::size_t at = 0;
        for (const std::string& piece : c.said) {
            const std::size_t found = r.err.find(piece, at);
            EXPECT_NE(found, std::string::npos) << piece << "\nin: " << r.err;
            if (found != std::string::npos) at = found + piece.size();
        }
        const Series got = readSeries(out);
        ASSERT_EQ(got.size(), c.expected.size());
        // The bound is nearly absolute for values close to zero and relative for large ones: an
        // expected 99 allows 1e-10.
        for (std::size_t t = 0; t < got.size(); ++t)
            EXPECT_NEAR(got[t], c.expected[t], 1e-12 * (1 + std::fabs(c.expected[t])));
    }

    // Without --digits: the program's saved-series format.
    const QString out = dir.filePath("plain.txt");
    ASSERT_EQ(cli({"transform", in, "--diff", "--out", out}).status, 0);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first two differences are 3.5 - 2 and 7 - 3.5. Each line takes eight bytes, six
    // characters and CR LF, and the file is opened without the Text flag so that the CR survives.
    EXPECT_EQ(f.readAll().left(16), QByteArray("1.5000\r\n3.5000\r\n"));
}

TEST(CliTransform, RefusalsWriteNothing)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    // The zero in the middle is what stops --log; after --mean the mean of 2.4 makes several
    // values negative and stops it as well.
    writeSeries(in, {1, 2, 0, 4, 5});
    const QString big = dir.filePath("big.txt");
    // exp(800) is beyond the largest double, which is near exp(709.8). The values are positive, so
    // a first --log succeeds and the second can be refused.
    writeSeries(big, {1, 800, 2});
    const QString one = dir.filePath("one.txt");
    writeSeries(one, {3});
    struct Case {
        QString file;
        QStringList options;
        std::string message;
    };
    const std::string badLogs =
        "The data contains elements with values which are zero or negative. The operation of "
        "taking logarithms of the data has been aborted";
    // Where a refused step follows one that worked, as in --diff 2 --diff, the finished step is
    // not saved either. For --log --log the first pass turns 1 into 0, yet the expected message is
    // the one about repetition, so that check comes first.
    const Case cases[] = {
        {in, {"--mean", "--mean"}, "you have already mean-adjusted the data"},
        {in, {"--log"}, badLogs},
        {in, {"--diff", "2", "--diff"}, "You have already taken second differences of the data"},
        {in, {"--mean", "--log"}, badLogs},
        {big, {"--log", "--log"}, "You have already taken logarithms of the data"},
        {big,
         {"--antilog"},
         "The anti-logarithms of the data would exceed the range of the numbers; the data are unchanged"},
        {one, {"--diff"}, "The data have too few points for differences to be taken; the data are unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString out = dir.filePath("out.txt");
        const CliRun r = cli(QStringList{"transform", c.file} + c.options + QStringList{"--out", out});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("message: " + c.message + "\n"), std::string::npos) << r.err;
        EXPECT_FALSE(QFileInfo::exists(out));
    }

    // In order: no step at all, a difference count other than 1 or 2, a count that is not a
    // number, and no --out.
    const QStringList usageErrors[] = {
        {"transform", in, "--out", dir.filePath("u.txt")},
        {"transform", in, "--diff", "3", "--out", dir.filePath("u.txt")},
        {"transform", in, "--diff=x", "--out", dir.filePath("u.txt")},
        {"transform", in, "--mean"},
    };
    for (const QStringList& args : usageErrors) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("u.txt")));
    }
}

}  // namespace
