// What the commands of trendex-cli share: their outputs are written all or
// none, two outputs never name one file however it is written, a choice
// option names its choices, and plot refuses an option its graph does not
// use and draws the picture of its graph's type.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/app/cli_run.h"

using namespace clitest;

namespace {

// Each test makes its own temporary folder, writes a series into it where one is needed, runs the
// program through cli, and then checks the exit status, the text on the error stream and what is
// left on disk. The helpers here make the input, plant old contents in the output files, and read
// back contents, names and permissions. Tests that try several command lines keep them in a table
// of cases and run them in a loop under SCOPED_TRACE, so a failure shows the options that caused
// it. Status 1 stands for a run that failed, status 2 for a command line that was refused.
std::vector<double> sampleSeries(int n)
{
    std::vector<double> x;
    // The values follow from t alone, so each run sees the same data. The first is 40 + 0 + 0 + 2
    // = 42, and the cosine repeats every 12 points.
    for (int t = 0; t < n; ++t)
        x.push_back(40 + 0.6 * t + 3 * std::sin(0.7 * t) + 2 * std::cos(2 * 3.14159265358979 * t / 12));
    return x;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The length is tested first because the sizes are unsigned: with a text shorter than the
    // ending the subtraction would wrap round to a huge position, and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string contentOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives a text of its own, so a lost output differs from an empty
    // one and the failure message shows which it was.
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return f.readAll().toStdString();
}

// The function returns void because ASSERT_TRUE needs that. A failed assertion leaves this
// function only, and the test that called it goes on.
void writeText(const QString& path, const std::string& text)
{
    // Opening with WriteOnly cuts off the former contents, and without the Text flag the bytes go
    // out as given, so "\r\n" stays as it is. The file is flushed and closed when f goes out of
    // scope, before the program under test runs.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// The names in a folder, sorted: no staged or kept-aside file may stay.
std::vector<std::string> namesIn(const QString& folder)
{
    std::vector<std::string> names;
    // QDir leaves out names that begin with a dot unless Hidden is asked for, and a temporary file
    // may well have such a name. Sorting by name lets the callers compare with a fixed list.
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

// Gives 0 when the path cannot be examined, which matches neither of the modes expected below.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(path.toLocal8Bit().constData(), &st) != 0) return 0;
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky: a
    // regular file's 0100640 becomes 0640.
    return st.st_mode & 07777;
}

// The permissions a file made now gets.
mode_t freshMode(const QString& folder)
{
    const QString probe = folder + "/probe";
    // The system takes the umask's bits away from 0666, so a umask of 022 gives 0644. Making a
    // real file finds this out without calling umask(), which can only be read by changing it.
    const int fd = ::open(probe.toLocal8Bit().constData(), O_CREAT | O_WRONLY, 0666);
    ::close(fd);
    const mode_t mode = modeOf(probe);
    // The probe has to go before the caller lists the folder, or it would count as a leftover
    // file.
    QFile::remove(probe);
    return mode;
}

// The two old texts differ, so a file put back under the wrong name would be noticed as well as
// one that was changed.
const std::string OLDTREND = "old trend\r\n";
const std::string OLDCYCLE = "old cycle\r\n";

}  // namespace

TEST(CliOutputs, AnOutputThatCannotBeWrittenLeavesEveryOtherAsItWas)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    writeSeries(in, sampleSeries(60));
    const QString trend = dir.filePath("trend.txt");
    const QString cycle = dir.filePath("cycle.txt");
    // An existing folder given as an output path: a regular file cannot take its place, but its
    // parent can still hold a staged file.
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // The parent folder does not exist, so nothing can be created beside this output either.
    const QString missing = dir.filePath("missing/out.txt");
    struct Case {
        QStringList args;
        QString refused;     // the output named in the message
        std::string reason;  // the system's reason
    };
    // In each case the output that fails is the last one on the command line, after at least one
    // that could have been written.
    const Case cases[] = {
        // The output that fails is put in place after the others: they go
        // back to what they were.
        {{"polytrend", in, "--degree", "2", "--trend", trend, "--residuals", folder}, folder, "Is a directory"},
        {{"wiener", in, "--filter", "hp", "--lambda", "1600", "--trend", trend, "--cycle", cycle, "--gain", folder},
         folder,
         "Is a directory"},
        {{"fir", in, "--filter", "binomial", "--span", "9", "--trend", trend, "--cycle", cycle, "--impulse", folder},
         folder,
         "Is a directory"},
        {{"frequency", in, "--filter", "hp", "--lambda", "1600", "--trend", trend, "--cycle", cycle, "--residuals",
          folder},
         folder,
         "Is a directory"},
        // The output that fails cannot even be staged.
        {{"polytrend", in, "--degree", "2", "--trend", trend, "--residuals", missing},
         missing,
         "No such file or directory"},
        {{"wiener", in, "--filter", "hp", "--lambda", "1600", "--trend", trend, "--cycle", missing},
         missing,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Both files are written afresh for each case, so no case depends on what the one before
        // it left behind.
        writeText(trend, OLDTREND);
        writeText(cycle, OLDCYCLE);
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 1);
        // The reader's message about the file, then the refusal.
        EXPECT_TRUE(endsWith(r.err, "\ntrendex-cli: cannot write " + c.refused.toStdString() + ": " + c.reason + "\n"))
            << r.err;
        EXPECT_EQ(contentOf(trend), OLDTREND);
        EXPECT_EQ(contentOf(cycle), OLDCYCLE);
        // The list is complete, so a staged or backup file under whatever name fails the test.
        // cycle.txt belongs in it even for the polytrend cases, since writeText made it.
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"cycle.txt", "data.txt", "folder", "trend.txt"}));
        // A staged file moved into the folder, instead of being refused by it, would show up here.
        EXPECT_TRUE(namesIn(folder).empty());
    }
}

TEST(CliOutputs, EveryOutputIsReplacedWhenAllCanBeWritten)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    // Only trend.txt gets old contents below, so the one run has to replace a file and create
    // another.
    const std::vector<double> y = writeSeries(in, sampleSeries(60));
    const QString trend = dir.filePath("trend.txt");
    const QString cycle = dir.filePath("cycle.txt");
    writeText(trend, OLDTREND);
    // 0640 is unlike the 0644 that a umask of 022 gives, so permissions that were kept can be told
    // from fresh ones.
    ASSERT_EQ(::chmod(trend.toLocal8Bit().constData(), 0640), 0);
    // With 17 significant digits a double is read back exactly. Four decimals could be off by
    // 0.00005 in each file, far more than the 1e-9 allowed for the sum below.
    const CliRun r =
        cli({"wiener", in, "--filter", "hp", "--lambda", "1600", "--trend", trend, "--cycle", cycle, "--digits", "17"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<double> t = readSeries(trend), c = readSeries(cycle);
    // The lengths are asserted before the loop because it indexes all three vectors by the
    // positions of y.
    ASSERT_EQ(t.size(), y.size());
    ASSERT_EQ(c.size(), y.size());
    // The cycle is what the trend leaves of the data, so the two files must add up to the input
    // point by point. This also shows that they come from the same run.
    for (std::size_t k = 0; k < y.size(); ++k) EXPECT_NEAR(t[k] + c[k], y[k], 1e-9) << k;
    // The replaced file keeps its permissions, the new one gets those of a
    // file made now; nothing else is left in the folder.
    EXPECT_EQ(modeOf(trend), 0640u);
    // freshMode makes and removes its probe in this same folder, so this check comes before the
    // listing or after it without changing the result.
    EXPECT_EQ(modeOf(cycle), freshMode(dir.path()));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"cycle.txt", "data.txt", "trend.txt"}));
}

TEST(CliOutputs, TwoOutputsNeverNameOneFile)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    writeSeries(in, sampleSeries(60));
    const QString out = dir.filePath("out.txt");
    writeText(out, OLDTREND);
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(out, link));
    const QString dotted = dir.path() + "/./out.txt";
    // There is no folder called none, so the system could not open this path. It equals out.txt
    // only once "none/.." is removed from the text of the path.
    const QString around = dir.path() + "/none/../out.txt";
    // This file does not exist yet, so the two spellings of it have to be recognised as one
    // without a file on disk to compare.
    const QString fresh = dir.filePath("fresh.txt");
    const QString freshDotted = dir.path() + "/./fresh.txt";
    struct Case {
        QStringList args;
        std::string says;
    };
    // The cases cover a dot segment, a symbolic link, a step back through an absent folder, two
    // spellings of a new file, and the same text given twice.
    const Case cases[] = {
        {{"polytrend", in, "--degree", "2", "--trend", out, "--residuals", dotted},
         "--trend and --residuals name the same file"},
        {{"polytrend", in, "--degree", "2", "--trend", out, "--residuals", link},
         "--trend and --residuals name the same file"},
        {{"wiener", in, "--filter", "hp", "--lambda", "9", "--cycle", around, "--gain", out},
         "--cycle and --gain name the same file"},
        {{"fir", in, "--filter", "binomial", "--span", "9", "--trend", fresh, "--cycle", freshDotted},
         "--trend and --cycle name the same file"},
        {{"frequency", in, "--filter", "hp", "--lambda", "9", "--trend", out, "--residuals", out},
         "--trend and --residuals name the same file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "trendex-cli: " + c.says + "\nTry 'trendex-cli " + c.args[0].toStdString() + " --help'.\n");
        // The old text must survive and no new file may appear: the refusal has to come before
        // either output is written.
        EXPECT_EQ(contentOf(out), OLDTREND);
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
}

TEST(CliOptions, AChoiceOptionNamesItsChoices)
{
    const QString nile = "nile-flow-annual-1871.txt";
    struct Case {
        QStringList args;
        std::string says;
    };
    // Two kinds of message are checked. A missing option lists its choices with bars and says "is
    // needed"; a wrong value lists them with commas and "or", then quotes the value. The whole
    // text is compared, so adding, renaming or reordering a choice means changing this table too.
    const Case cases[] = {
        {{"frequency", nile, "--filter", "loess", "--trend", "t.txt"},
         "--filter takes lowpass, bandpass, bandstop, butterworth or hp, not 'loess'"},
        {{"fir", nile, "--trend", "t.txt"}, "--filter henderson|baxter-king|binomial|christiano-fitzgerald is needed"},
        {{"wiener", nile, "--trend", "t.txt"}, "--filter butterworth|hp|seasonal is needed"},
        {{"frequency", nile, "--filter", "hp", "--lambda", "9", "--degree", "1", "--extend", "mirror", "--length", "5",
          "--trend", "t.txt"},
         "--extend takes taper or morph, not 'mirror'"},
        {{"polytrend", nile, "--degree", "1", "--profile", "flat", "--trend", "t.txt"},
         "--profile takes uniform, cosine, quadratic or crenellated, not 'flat'"},
        {{"describe", nile, "--join", "maybe"}, "--join takes yes or no, not 'maybe'"},
        {{"describe", nile, "--frequency", "weekly"},
         "--frequency takes annual, quarterly, monthly or other, not 'weekly'"},
        {{"plot", nile, "--graph", "pie", "--out", "p.png"},
         "--graph takes data, periodogram, polytrend, residuals, weights, fir-gain, fir-impulse, fir-trend, fir-cycle, "
         "fir-bicycle, wk-polezero, wk-gain, wk-impulse, wk-trend, wk-cycle, freq-trend, freq-cycle, freq-bicycle, "
         "freq-turning-points, freq-residual-periodogram, freq-seasonal, freq-adjusted, hamilton-trend, hamilton-cycle "
         "or extension, not 'pie'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "trendex-cli: " + c.says + "\nTry 'trendex-cli " + c.args[0].toStdString() + " --help'.\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliPlot, AnOptionItsGraphDoesNotUseIsAUsageError)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    writeSeries(in, sampleSeries(96));
    const QString out = dir.filePath("p.png");
    // Shared by a refused case and an accepted one, which shows that the answer depends on the
    // graph and not on the filter.
    const QStringList bandstop = {"--filter", "bandstop", "--degree", "2", "--frequency", "monthly"};
    struct Case {
        QStringList options;
        std::string says;
    };
    // The last case and the first accepted one below have the same lowpass options with
    // --turning-points. Only the graph differs: freq-trend refuses the option, freq-turning-points
    // takes it.
    const Case cases[] = {
        {{"--graph", "data", "--degree", "2"}, "--degree is not used by --graph data"},
        {{"--graph", "periodogram", "--filter", "hp"}, "--filter is not used by --graph periodogram"},
        {{"--graph", "polytrend", "--degree", "2", "--lambda", "9"}, "--lambda is not used by --graph polytrend"},
        {{"--graph", "wk-gain", "--filter", "hp", "--lambda", "9", "--span", "30"},
         "--span is not used by --graph wk-gain"},
        {{"--graph", "wk-trend", "--filter", "hp", "--lambda", "9", "--coefficients"},
         "--coefficients is not used by --graph wk-trend"},
        {{"--graph", "fir-gain", "--filter", "christiano-fitzgerald", "--lower", "20", "--upper", "60", "--width",
          "30"},
         "--width is not used by --graph fir-gain"},
        {{"--graph", "fir-cycle", "--filter", "baxter-king", "--span", "13", "--lower", "20", "--upper", "60",
          "--degree", "2"},
         "--degree is not used by --graph fir-cycle"},
        {{"--graph", "extension", "--degree", "2", "--extend", "taper", "--length", "10", "--filter", "hp"},
         "--filter is not used by --graph extension"},
        {bandstop + QStringList{"--graph", "freq-residual-periodogram", "--turning-points"},
         "--turning-points is not used by --graph freq-residual-periodogram"},
        {{"--graph", "freq-cycle", "--filter", "hp", "--lambda", "9", "--neighbours", "1"},
         "--neighbours is not used by --graph freq-cycle"},
        {{"--graph", "freq-trend", "--filter", "lowpass", "--cutoff", "20", "--degree", "2", "--turning-points"},
         "--turning-points is not used by --graph freq-trend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"plot", in, "--out", out} + c.options);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "trendex-cli: " + c.says + "\nTry 'trendex-cli plot --help'.\n");
        // This holds for each case because the runs that do make the picture come afterwards.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // The options a graph does use pass: the turning points, the neighbours
    // of the bandstop's seasonal component.
    for (const QStringList& options : {QStringList{"--graph", "freq-turning-points", "--filter", "lowpass", "--cutoff",
                                                   "20", "--degree", "2", "--turning-points"},
                                       bandstop + QStringList{"--graph", "freq-seasonal", "--neighbours", "1,1"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"plot", in, "--out", out} + options);
        EXPECT_EQ(r.status, 0) << r.err;
        // The removal is also the check that a picture was made, since it fails when there is no
        // file. It clears the path for the next run as well.
        EXPECT_TRUE(QFile::remove(out));
    }
}

TEST(CliPlot, ThePictureIsTheOneOfItsGraphsTypeWhateverTheStepsPlotBeforeIt)
{
    // A weighted fit plots its weights, its trend and its residuals, and a
    // synthetic segment its extension, before the filter plots its own: the
    // graph still draws the picture it names.
    QTemporaryDir dir;
    const QString in = dir.filePath("data.txt");
    writeSeries(in, sampleSeries(96));
    // SVG is text, so the caption can be searched for in the file itself.
    const QString svg = dir.filePath("p.svg");
    const QStringList weighted = {"--degree", "2", "--profile", "cosine", "--max", "3"};
    const QStringList segment = {"--extend", "taper", "--length", "10"};
    // The caption must be found and notCaption must be absent. The second belongs to another
    // picture, such as one plotted by an earlier step of the same run.
    struct Case {
        QStringList options;
        const char* caption;  // a piece of the caption of the picture named
        const char* notCaption;
    };
    // The first two cases use the same weighted fit with the captions swapped, so a program that
    // kept just the first or just the last picture would fail one of them.
    const Case cases[] = {
        {QStringList{"--graph", "residuals"} + weighted, "The residual sequence", "The profile of the weights"},
        {QStringList{"--graph", "weights"} + weighted, "The profile of the weights", "The residual sequence"},
        {QStringList{"--graph", "freq-trend", "--filter", "lowpass", "--cutoff", "20"} + weighted + segment,
         "The trend-cycle component", "A polynomial of degree"},
        {QStringList{"--graph", "freq-bicycle", "--filter", "lowpass", "--cutoff", "20"} + weighted + segment,
         "by an ideal lowpass filter", "The turning points"},
        {QStringList{"--graph", "freq-seasonal", "--filter", "bandstop", "--frequency", "monthly"} + weighted,
         "The seasonal component extracted from 96 points", "The residual sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun r = cli(QStringList{"plot", in, "--out", svg} + c.options);
        // All cases write to the same path. Stopping here on a failed run keeps the picture of the
        // case before from being searched in its place.
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string picture = contentOf(svg);
        EXPECT_NE(picture.find(c.caption), std::string::npos) << c.caption;
        EXPECT_EQ(picture.find(c.notCaption), std::string::npos) << c.notCaption;
    }
}
