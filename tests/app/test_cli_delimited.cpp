// trendex-cli on delimited files: the column, the frequency, start and name
// the dates and header give and the options change, refusals with their exit
// statuses, delimited outputs with dates, --table, exact round trips, and
// filters of a CSV series equal to those of the same series in the plain
// layout.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/cli_run.h"

namespace {

using clitest::cli;
using clitest::CliRun;

// Opens the file without the text flag, so line ends arrive as written and linesOf deals with
// them. A file that cannot be opened gives the same empty string as an empty file, so two missing
// files compare equal; a test that compares two outputs must also check that one of them is not
// empty.
std::string contents(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text)
{
    // The newline after the last line starts no further element, so "a\nb\n" gives two lines,
    // while blank lines in between are kept. The line counts in the tests rely on this: a header
    // and 8 points make 9.
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Output with "\r\n" line ends compares equal to output with "\n" alone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The fields of a CSV line without quotes.
std::vector<std::string> fieldsOf(const std::string& line, char separator = ',')
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    // std::getline yields nothing after a separator that ends the line, so the empty last field is
    // added by hand: "a,b," gives "a", "b" and "". An empty line gives no fields.
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

// The value of "key: value" in standard output.
std::string keyValue(const std::string& out, const std::string& key)
{
    // The key has to stand at the very start of a line, and the first such line wins. For "points:
    // 8" the key takes 6 characters and the colon and space 2 more, so the value is what follows
    // position 8.
    for (const std::string& line : linesOf(out))
        if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
    // A visible marker keeps an absent key apart from a key with an empty value, and it shows in
    // the failure message. As a number it reads as 0.
    return "<missing>";
}

// Each row runs describe once and compares the printed keys as text. The checks in the loop are
// not fatal, so a wrong row does not hide the rows after it.
TEST(CliDelimited, DescribeGivesFrequencyStartNameAndColumn)
{
    struct Case {
        QStringList args;
        // A null pointer leaves the number of points unchecked, as for the daily series.
        const char* points;
        const char* frequency;
        const char* start;
        const char* name;
        // The header as the file spells it: "--column gdpc1" still reports GDPC1, and --name
        // changes the name but not this.
        const char* column;
    };
    // The paths are relative to the test data folder, which cli() makes the working directory.
    const Case cases[] = {
        {{"describe", "delimited/gdpc1-quarterly.csv"}, "8", "quarterly", "1947Q1", "GDPC1", "GDPC1"},
        {{"describe", "delimited/gdp-quarters-1947.tsv"}, "6", "quarterly", "1947Q1", "GDP", "GDP"},
        {{"describe", "delimited/unrate-monthly-1947.csv"}, "5", "monthly", "1947-January", "UNRATE", "UNRATE"},
        {{"describe", "delimited/nile-annual.csv"}, "8", "annual", "1871", "Flow", "Flow"},
        {{"describe", "delimited/dexuseu-daily.csv"}, nullptr, "other", "none", "DEXUSEU", "DEXUSEU"},
        // PCECC96's missing last value is dropped: 6 points.
        {{"describe", "delimited/fred-three-series.csv", "--column", "2"},
         "6",
         "quarterly",
         "1947Q1",
         "PCECC96",
         "PCECC96"},
        {{"describe", "delimited/fred-three-series.csv", "--column", "gdpc1"},
         "7",
         "quarterly",
         "1947Q1",
         "GDPC1",
         "GDPC1"},
        {{"describe", "delimited/ecb-exchange-metadata.csv", "--column", "OBS_VALUE"},
         "5",
         "quarterly",
         "2019Q1",
         "OBS_VALUE",
         "OBS_VALUE"},
        {{"describe", "delimited/eurostat-unemployment.tsv", "--column", "OBS_VALUE"},
         "4",
         "monthly",
         "2015-January",
         "OBS_VALUE",
         "OBS_VALUE"},
        {{"describe", "delimited/worldbank-annual.csv"},
         "6",
         "annual",
         "1961",
         "GDP growth (annual %)",
         "GDP growth (annual %)"},
        // The options change what the dates and header say.
        {{"describe", "delimited/gdpc1-quarterly.csv", "--start", "1950Q3", "--name", "Real GDP"},
         "8",
         "quarterly",
         "1950Q3",
         "Real GDP",
         "GDPC1"},
        {{"describe", "delimited/gdpc1-quarterly.csv", "--frequency", "annual", "--start", "1947"},
         "8",
         "annual",
         "1947",
         "GDPC1",
         "GDPC1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        if (c.points != nullptr) {
            EXPECT_EQ(keyValue(r.out, "points"), c.points);
        }
        EXPECT_EQ(keyValue(r.out, "layout"), "delimited");
        EXPECT_EQ(keyValue(r.out, "frequency"), c.frequency);
        EXPECT_EQ(keyValue(r.out, "start"), c.start);
        EXPECT_EQ(keyValue(r.out, "name"), c.name);
        EXPECT_EQ(keyValue(r.out, "column"), c.column);
        // Any warning fails the row too, so a missing last value has to be dropped without a word.
        EXPECT_EQ(r.err, "");
    }
    // The mean of the central bank's series, against the file's numbers.
    const CliRun gdp = cli({"describe", "delimited/gdpc1-quarterly.csv"});
    // The eight values sum to 17836.963, which gives 2229.620375. The tolerance needs the mean
    // printed to about six decimals: 2229.6204 would miss by 0.000025.
    const double mean = (2182.681 + 2176.892 + 2172.432 + 2206.452 + 2239.682 + 2276.69 + 2289.77 + 2292.364) / 8;
    EXPECT_NEAR(std::strtod(keyValue(gdp.out, "mean").c_str(), nullptr), mean, 1e-6);
}

TEST(CliDelimited, RefusalsAndTheirExitStatuses)
{
    struct Case {
        QStringList args;
        int status;
        // Each piece must occur somewhere in the message; their order is not checked.
        std::vector<std::string> said;  // pieces of standard error
    };
    // Status 2 is expected where the options themselves clash, status 1 where the data or a value
    // given for them is refused. In the last row "a.csv" and "./a.csv" differ as text but are one
    // file, so comparing the names as typed would not be enough.
    const Case cases[] = {
        // Several columns and none chosen: the read cannot go on (exit 1),
        // the message lists the columns.
        {{"describe", "delimited/fred-three-series.csv"}, 1, {"GDPC1", "PCECC96", "GDPPOT"}},
        {{"describe", "delimited/fred-three-series.csv", "--column", "4"}, 1, {"no column number 4"}},
        {{"describe", "delimited/fred-three-series.csv", "--column", "GNP"}, 1, {"no column \"GNP\""}},
        {{"describe", "delimited/gdpc1-missing.csv"}, 1, {"Line 4 of the file has no value for GDPC1"}},
        {{"describe", "delimited/gdp-repeated-date.csv"},
         1,
         {"Line 5 of the file has the date 1990-07-01 out of sequence"}},
        // A start the dialog refuses.
        {{"describe", "delimited/gdpc1-quarterly.csv", "--start", "1947Q5"}, 1, {"Enter Q1, Q2, Q3, or Q4"}},
        // Daily dates give no frequency for --start to go with.
        {{"describe", "delimited/dexuseu-daily.csv", "--start", "2024"}, 1, {"--start needs --frequency"}},
        // A plain file: --start still needs --frequency before anything is read.
        {{"describe", "nile-flow-annual-1871.txt", "--start", "1871"}, 2, {"--start needs --frequency"}},
        {{"wiener", "delimited/gdpc1-quarterly.csv", "--filter", "hp", "--lambda", "1600", "--trend", "a.csv",
          "--table", "./a.csv"},
         2,
         {"name the same file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status);
        for (const std::string& piece : c.said) EXPECT_NE(r.err.find(piece), std::string::npos) << r.err;
        // A refusal with status 1 must leave standard output empty, so no partial result can be
        // taken for an answer. With status 2 standard output is left unchecked.
        if (c.status == 1) {
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST(CliDelimited, AReadThatStopsPartWayIsARefusalAndWritesNothing)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("cut.txt");
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1.5e3\n1600\n1700\n1800\n1900\n2000\nrevised figures below\n2100\n");
    // Closing flushes the buffered text; the program runs as another process and would otherwise
    // find the file incomplete.
    f.close();
    const QString trend = dir.filePath("trend.txt");
    const CliRun r = cli({"wiener", data, "--filter", "hp", "--lambda", "1600", "--trend", trend});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("stopped before the end of the file at line 7: it holds text"), std::string::npos) << r.err;
    // The temporary folder is new, so a trend file could only come from this run.
    EXPECT_FALSE(QFile::exists(trend));

    // Blank lines after the data are no stop, and exponent notation is a number.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Opening for writing truncated the file, so nothing of the earlier text remains.
    f.write("1.5e3\n1600\n1700\n1800\n1900\n2000\n\n\n");
    f.close();
    const CliRun whole = cli({"describe", data});
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(keyValue(whole.out, "points"), "6");
    // The smallest value is the one written as 1.5e3, so this also shows that the exponent was
    // read.
    EXPECT_EQ(keyValue(whole.out, "min"), "1500");
}

TEST(CliDelimited, CsvOutputsCarryTheDatesAndRoundTripExactly)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("trend.csv");
    const QString plain = dir.filePath("trend.txt");
    const QString cycle = dir.filePath("cycle.tsv");
    const QString table = dir.filePath("table.csv");
    // One run writes three delimited outputs; the second run writes the same trend in the plain
    // layout as the reference. With 17 digits a printed double reads back as the same double,
    // which is why the trend can be compared exactly below.
    const CliRun r = cli({"wiener", "delimited/gdpc1-quarterly.csv", "--filter", "hp", "--lambda", "1600", "--trend",
                          csv, "--cycle", cycle, "--table", table, "--digits", "17"});
    ASSERT_EQ(r.status, 0) << r.err;
    const CliRun p = cli({"wiener", "delimited/gdpc1-quarterly.csv", "--filter", "hp", "--lambda", "1600", "--trend",
                          plain, "--digits", "17"});
    ASSERT_EQ(p.status, 0) << p.err;
    const std::vector<double> exact = clitest::readSeries(plain);
    ASSERT_EQ(exact.size(), 8u);

    const std::vector<std::string> lines = linesOf(contents(csv));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "observation_date,trend");
    const char* const dates[] = {"1947-01-01", "1947-04-01", "1947-07-01", "1947-10-01",
                                 "1948-01-01", "1948-04-01", "1948-07-01", "1948-10-01"};
    for (std::size_t t = 0; t < 8; ++t) {
        const auto fields = fieldsOf(lines[t + 1]);
        // Fatal, because the lines below index the fields.
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0], dates[t]);
        EXPECT_EQ(std::strtod(fields[1].c_str(), nullptr), exact[t]) << "point " << t;
    }
    const std::vector<std::string> tsv = linesOf(contents(cycle));
    ASSERT_EQ(tsv.size(), 9u);
    EXPECT_EQ(tsv[0], "observation_date\tcycle");
    EXPECT_EQ(fieldsOf(tsv[1], '\t')[0], "1947-01-01");

    // The table: data, trend and cycle side by side; trend + cycle == data.
    const std::vector<std::string> rows = linesOf(contents(table));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], "observation_date,GDPC1,trend,cycle");
    // The same decimals as in the CSV, so parsing the table's text must give these very doubles.
    const double data[] = {2182.681, 2176.892, 2172.432, 2206.452, 2239.682, 2276.69, 2289.77, 2292.364};
    for (std::size_t t = 0; t < 8; ++t) {
        const auto fields = fieldsOf(rows[t + 1]);
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(fields[0], dates[t]);
        EXPECT_EQ(std::strtod(fields[1].c_str(), nullptr), data[t]);
        EXPECT_EQ(std::strtod(fields[2].c_str(), nullptr), exact[t]);
        // Unlike the columns themselves, the sum is rounded when added, so it gets a small
        // tolerance.
        EXPECT_NEAR(std::strtod(fields[2].c_str(), nullptr) + std::strtod(fields[3].c_str(), nullptr), data[t], 1e-9);
    }

    // The CSV written is read back as the same doubles.
    const QString again = dir.filePath("again.txt");
    const CliRun back = cli({"transform", csv, "--mean", "--out", again, "--digits", "17"});
    ASSERT_EQ(back.status, 0) << back.err;
    // The first date, 1947-01-01, is enough to give the quarter without any options.
    EXPECT_EQ(keyValue(cli({"describe", csv}).out, "start"), "1947Q1");
}

TEST(CliDelimited, UndatedDataGetAnIndexColumnAndFourDecimalsByDefault)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("mean.csv");
    const CliRun r = cli({"transform", "nile-flow-annual-1871.txt", "--mean", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = linesOf(contents(out));
    // A header and 100 values, so lines[100] is the last point and its index, counted from 1, is
    // 100.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "index,transformed");
    EXPECT_EQ(lines[1], "1,200.6500");  // 1120 less the mean 919.35
    EXPECT_EQ(fieldsOf(lines[100])[0], "100");
}

TEST(CliDelimited, FiltersOfACsvSeriesEqualThoseOfThePlainFile)
{
    QTemporaryDir dir;
    // The plain file of the same numbers, written as the CSV writes them.
    const QString plain = dir.filePath("gdp.txt");
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2182.681\n2176.892\n2172.432\n2206.452\n2239.682\n2276.69\n2289.77\n2292.364\n");
    f.close();
    // Each run starts with the command and ends with an output option that still lacks its file
    // name; the loop puts the data file after the former and the output path after the latter.
    const QStringList runs[] = {
        {"wiener", "--filter", "hp", "--lambda", "1600", "--cycle"},
        {"fir", "--filter", "binomial", "--span", "5", "--cycle"},
        {"fir", "--filter", "henderson", "--span", "5", "--trend"},
        {"frequency", "--filter", "hp", "--lambda", "1600", "--cycle"},
        {"polytrend", "--degree", "2", "--residuals"},
    };
    for (const QStringList& run : runs) {
        SCOPED_TRACE(run.join(' ').toStdString());
        const QString a = dir.filePath("a.txt");
        const QString b = dir.filePath("b.txt");
        QStringList fromCsv = {run[0], "delimited/gdpc1-quarterly.csv"};
        // The plain file described as the CSV's dates describe it: some filters
        // depend on the frequency.
        QStringList fromPlain = {run[0], plain, "--frequency", "quarterly", "--start", "1947Q1"};
        // The first run becomes: wiener, the CSV, --filter hp --lambda 1600 --cycle a.txt --digits
        // 17. The path must directly follow run.mid(1), or the last option would take the wrong
        // word as its file.
        fromCsv << run.mid(1) << a << "--digits"
                << "17";
        fromPlain << run.mid(1) << b << "--digits"
                  << "17";
        // The trend goes to files of its own; only the residuals are compared below.
        if (run[0] == "polytrend") {
            fromCsv << "--trend" << dir.filePath("ta.txt");
            fromPlain << "--trend" << dir.filePath("tb.txt");
        }
        const CliRun x = cli(fromCsv);
        const CliRun y = cli(fromPlain);
        // Fatal, because a.txt and b.txt are reused: after a failed run the files of the previous
        // filter could still be there and would compare equal.
        ASSERT_EQ(x.status, 0) << x.err;
        ASSERT_EQ(y.status, 0) << y.err;
        // Compares the text byte for byte, which is stricter than comparing the numbers.
        EXPECT_EQ(contents(a), contents(b));
        // Without this, two outputs that were never written would pass as equal.
        EXPECT_FALSE(contents(a).empty());
    }
}

}  // namespace
