// The reader beyond the plain layouts' own rules: numbers in exponent
// notation, reads that stop before the end of the file (flagged for the
// command-line tool), and delimited files read through the engine, with the
// column chosen through the host and refusals that keep the series held.
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/reader.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_host.h"

namespace {

// A scripted host that also answers the column question, recording it.
class ColumnHost : public ScriptedHost {
public:
    std::optional<std::string> answer;
    std::vector<std::vector<std::string>> asked;
    std::optional<std::string> chooseColumn(const std::vector<std::string>& columns) override
    {
        asked.push_back(columns);
        // With no answer set, the call goes on to the default of Host, which the tests use as the
        // case where nobody chooses a column. The columns are recorded first, so asked is filled
        // either way.
        if (answer) return answer;
        return Host::chooseColumn(columns);
    }
};

// Fixture for reads that go through the ColumnHost. The session is kept between the reads of a
// test, so a refused read can be compared with the series loaded before it.
struct ReaderMore : ::testing::Test {
    ScratchDir scratch;
    std::unique_ptr<SESSION> S = std::make_unique<SESSION>();
    ColumnHost host;

    // Clears the host before the read. A test that needs a scripted yes therefore sets
    // host.answers and calls READDATASAFELY itself.
    READRESULT readText(const std::string& bytes, const char* name = "data.txt")
    {
        host.clear();
        return READDATASAFELY(*S, host, scratch.write(name, bytes), S->DATABOX, S->DATAVECTOR, MAXARRAY);
    }
    READRESULT readFixture(const std::string& file)
    {
        host.clear();
        const std::string path = std::string(TRENDEX_TEST_DATA) + "/delimited/" + file;
        return READDATASAFELY(*S, host, path, S->DATABOX, S->DATAVECTOR, MAXARRAY);
    }
    std::vector<double> series() const
    {
        std::vector<double> v;
        for (int t = 0; t < S->DATABOX.NOPUNCT; ++t) v.push_back(S->DATAVECTOR[t]);
        return v;
    }
};

TEST_F(ReaderMore, ExponentNotationInEveryPlainLayout)
{
    const auto uni = readText("Residuals\n1.2345e-05\n-3.5E-06\n2e3\n");
    ASSERT_TRUE(uni.ok);
    EXPECT_EQ(uni.layout, LAYOUT::UNIVARIATE);
    // Exact comparison is intended: the text and the literal must convert to the same double, so
    // any rounding on the way through the reader would show.
    EXPECT_EQ(series(), (std::vector<double>{1.2345e-05, -3.5e-06, 2000}));
    EXPECT_FALSE(uni.stoppedEarly);

    const auto indexed = readText("1 1.5e2\n2 -2.5E-1\n");
    ASSERT_TRUE(indexed.ok);
    EXPECT_EQ(indexed.layout, LAYOUT::INDEXED);
    EXPECT_EQ(series(), (std::vector<double>{150, -0.25}));

    host.answers = {true};
    const auto joined =
        READDATASAFELY(*S, host, scratch.write("j.txt", "1e1 2e1 3e1\n4E1\n"), S->DATABOX, S->DATAVECTOR, MAXARRAY);
    ASSERT_TRUE(joined.ok);
    EXPECT_EQ(joined.layout, LAYOUT::JOINED);
    EXPECT_EQ(series(), (std::vector<double>{10, 20, 30, 40}));
}

TEST_F(ReaderMore, AnOverflowingExponentIsRefusedAndKeepsTheSeries)
{
    ASSERT_TRUE(readText("1\n2\n").ok);
    // The first line, 5, is valid, and the failure comes on the second: 1e400 lies beyond the
    // largest double, about 1.8e308. The series must still be 1 and 2, so the 5 may not have
    // reached it.
    const auto read = readText("5\n1e400\n");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(series(), (std::vector<double>{1, 2}));
    ASSERT_FALSE(host.messages().empty());
    EXPECT_NE(host.messages().back().find("\"1e400\", a number too large to be held"), std::string::npos);
}

TEST_F(ReaderMore, ReadsThatStopBeforeTheEndAreFlagged)
{
    struct Case {
        const char* what;
        std::string text;
        bool stopped;
        int line;
        int points;
    };
    std::string full, over;
    // The loop includes MAXARRAY, so the file has MAXARRAY + 1 lines, exactly as many as a series
    // holds, in cells 0 to MAXARRAY.
    for (int k = 0; k <= MAXARRAY; ++k) full += std::to_string(k) + "\n";
    over = full + "99\n";
    const std::vector<Case> cases = {
        {"text after the header, then data", "1\n2\n3\n4\n5\nx\n6\n", true, 6, 5},
        {"text after the header at the end", "1\n2\n3\n4\n5\n6\nend of data\n", true, 7, 6},
        {"a blank line inside the data", "1\n2\n3\n4\n5\n6\n\n7\n", true, 7, 6},
        {"blank lines at the end", "1\n2\n3\n4\n5\n6\n\n \n\n", false, 0, 6},
        {"the whole file", "1\n2\n3\n", false, 0, 3},
        {"the capacity exactly", full, false, 0, MAXARRAY + 1},
        {"one observation beyond the capacity", over, true, MAXARRAY + 2, MAXARRAY + 1},
        {"capacity then blanks", full + "\n  \n", false, 0, MAXARRAY + 1},
    };
    for (const Case& c : cases) {
        const auto read = readText(c.text);
        ASSERT_TRUE(read.ok) << c.what;
        EXPECT_EQ(read.points, c.points) << c.what;
        EXPECT_EQ(read.stoppedEarly, c.stopped) << c.what;
        EXPECT_EQ(read.stopLine, c.line) << c.what;
        if (c.stopped) {
            EXPECT_FALSE(read.stopReason.empty()) << c.what;
        }
    }
    // A joined line that does not fit whole is left out.
    std::string lines;
    for (int k = 0; k < 251; ++k) lines += "1 2 3 4 5 6 7 8 9 10\n";
    host.answers = {true};
    const auto joined =
        READDATASAFELY(*S, host, scratch.write("joined.txt", lines), S->DATABOX, S->DATAVECTOR, MAXARRAY);
    ASSERT_TRUE(joined.ok);
    EXPECT_EQ(joined.points, 2500);
    EXPECT_TRUE(joined.stoppedEarly);
    EXPECT_EQ(joined.stopLine, 251);
}

// What a delimited file must yield. An empty column means that the host gives no answer, and a
// zero count or last value means that this value is not checked. A startPeriod of 0 goes with
// annual data, and files of frequency other have no start at all.
struct TableCase {
    const char* file;
    const char* column;
    std::size_t count;
    trendex::Frequency frequency;
    int startYear;
    int startPeriod;
    const char* name;
    double first;
    double last;
};

// Shapes of public sources: a central bank's CSV with ISO dates, an
// OECD-style semicolon file with decimal commas and quarters 1990-Q1, TSVs
// with quarters 1947Q1, monthly 1947-01 and 1959-01 files, a statistics
// package's residuals in exponent notation, daily rates, and held-out shapes:
// ECB/BIS CSV with metadata columns, a Eurostat TSV, a World-Bank-like annual
// file.
const TableCase TABLES[] = {
    {"gdpc1-quarterly.csv", "", 8, trendex::Frequency::quarterly, 1947, 1, "GDPC1", 2182.681, 0},
    {"oecd-gdp-semicolon.csv", "1", 0, trendex::Frequency::quarterly, 1990, 1,
     "Gross domestic product, volume (millions)", 1234567.8, 0},
    {"gdp-quarters-1947.tsv", "", 6, trendex::Frequency::quarterly, 1947, 1, "GDP", 243.164, 272.567},
    {"unrate-monthly-1947.csv", "", 5, trendex::Frequency::monthly, 1947, 1, "UNRATE", 3.9, 3.9},
    {"indpro-monthly.csv", "", 0, trendex::Frequency::monthly, 1959, 1, "INDPRO", 21.9665, 0},
    {"exponent-dated.csv", "", 3, trendex::Frequency::quarterly, 1947, 1, "value", 1234.5, -300},
    {"residuals-exponent.csv", "", 0, trendex::Frequency::other, 0, 0, "x", 1.2345e-05, 0},
    {"nile-annual.csv", "", 0, trendex::Frequency::annual, 1871, 0, "Flow", 1120, 0},
    {"dexuseu-daily.csv", "", 0, trendex::Frequency::other, 0, 0, "DEXUSEU", 1.0956, 0},
    {"ecb-exchange-metadata.csv", "OBS_VALUE", 5, trendex::Frequency::quarterly, 2019, 1, "OBS_VALUE", 1.1358, 1.1023},
    {"eurostat-unemployment.tsv", "OBS_VALUE", 4, trendex::Frequency::monthly, 2015, 1, "OBS_VALUE", 11.4, 11.1},
    {"worldbank-annual.csv", "", 6, trendex::Frequency::annual, 1961, 0, "GDP growth (annual %)", 4.3, 6.1},
};

TEST_F(ReaderMore, DelimitedFilesGiveCountFrequencyStartAndName)
{
    for (const TableCase& c : TABLES) {
        // The answer is set anew for each file, so a column chosen for one table does not carry
        // over to the next. The table shows both forms of answer, a position ("1") and a column
        // name ("OBS_VALUE").
        host.answer = c.column[0] ? std::optional<std::string>(c.column) : std::nullopt;
        const auto read = readFixture(c.file);
        ASSERT_TRUE(read.ok) << c.file << ": " << (host.messages().empty() ? "" : host.messages().back());
        EXPECT_EQ(read.layout, LAYOUT::DELIMITED) << c.file;
        if (c.count > 0) {
            EXPECT_EQ(read.points, static_cast<std::int32_t>(c.count)) << c.file;
        }
        // This holds even for files whose count is not listed: the number reported must be the
        // number stored in the session.
        EXPECT_EQ(read.points, S->DATABOX.NOPUNCT) << c.file;
        EXPECT_EQ(read.table.frequency, c.frequency) << c.file;
        EXPECT_EQ(read.table.startYear, c.startYear) << c.file;
        EXPECT_EQ(read.table.startPeriod, c.startPeriod) << c.file;
        EXPECT_EQ(read.table.name, c.name) << c.file;
        EXPECT_DOUBLE_EQ(S->DATAVECTOR[0], c.first) << c.file;
        if (c.last != 0) {
            EXPECT_DOUBLE_EQ(S->DATAVECTOR[read.points - 1], c.last) << c.file;
        }
        EXPECT_FALSE(read.stoppedEarly) << c.file;
        EXPECT_TRUE(S->THEREISDATA);
        // No questions of the plain layouts for a table.
        for (const HostEvent& e : host.events) EXPECT_NE(e.kind, HostEvent::Kind::Question) << c.file;
    }
}

TEST_F(ReaderMore, SeveralColumnsAskTheHostAndDecliningRefuses)
{
    // Positions count from 1 and leave out the date column, so "2" selects PCECC96 from the three
    // series offered.
    host.answer = "2";
    const auto second = readFixture("fred-three-series.csv");
    ASSERT_TRUE(second.ok);
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0], (std::vector<std::string>{"GDPC1", "PCECC96", "GDPPOT"}));
    EXPECT_EQ(second.table.name, "PCECC96");
    EXPECT_DOUBLE_EQ(S->DATAVECTOR[0], 1199.4);
    // The second column stays loaded while the next read is declined, so the comparison would
    // reveal any change by the refused read.
    const std::vector<double> held = series();

    host.answer.reset();
    const auto declined = readFixture("fred-three-series.csv");
    EXPECT_FALSE(declined.ok);
    EXPECT_EQ(series(), held);
    ASSERT_EQ(host.messages().size(), 1u);
    const std::string message = host.messages()[0];
    EXPECT_EQ(message.rfind("ABORT!\r", 0), 0u);
    // The refusal lists the available columns, which lets a user without a way to choose
    // interactively see what could be asked for.
    for (const char* name : {"GDPC1", "PCECC96", "GDPPOT"}) EXPECT_NE(message.find(name), std::string::npos);
}

TEST_F(ReaderMore, MalformedTablesAreRefusedAndNothingIsLost)
{
    ASSERT_TRUE(readText("1\n2\n3\n").ok);
    const std::vector<double> held = series();
    // A copy, not a reference; otherwise the later comparison of the mean would compare the record
    // with itself.
    const RBOX box = S->DATABOX;
    struct Case {
        const char* file;
        const char* words;
    };
    const Case cases[] = {
        {"gdpc1-missing.csv", "line 4"},
        {"gdp-repeated-date.csv", "line 5"},
    };
    for (const Case& c : cases) {
        const auto read = readFixture(c.file);
        EXPECT_FALSE(read.ok) << c.file;
        EXPECT_EQ(series(), held) << c.file;
        EXPECT_EQ(S->DATABOX.YMEAN, box.YMEAN);
        ASSERT_EQ(host.messages().size(), 1u) << c.file;
        std::string lower = host.messages()[0];
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(lower.find(c.words), std::string::npos) << host.messages()[0];
        EXPECT_NE(host.messages()[0].find("the data held before it are unchanged"), std::string::npos);
    }
}

TEST_F(ReaderMore, ALongTableIsCutAtTheCapacityAndFlagged)
{
    std::string text = "date,value\n";
    // Builds MAXARRAY + 11 quarterly rows, ten more than fit. Four rows share a year: row 0 is
    // 1000Q1 and row 5 is 1001Q2. Each value equals its row number, so the last cell must hold
    // MAXARRAY.
    for (int k = 0; k < MAXARRAY + 11; ++k)
        text += std::to_string(1000 + k / 4) + "Q" + std::to_string(k % 4 + 1) + "," + std::to_string(k) + "\n";
    const auto read = readText(text, "long.csv");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.points, MAXARRAY + 1);
    EXPECT_EQ(S->DATABOX.NOPUNCT, MAXARRAY + 1);
    EXPECT_EQ(S->DATAVECTOR[MAXARRAY], MAXARRAY);
    EXPECT_TRUE(read.stoppedEarly);
    // Only the session's series is cut. The table returned with the result still holds every row
    // of the file.
    EXPECT_EQ(read.table.values.size(), static_cast<std::size_t>(MAXARRAY + 11));
}

}  // namespace
