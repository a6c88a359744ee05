// Series in delimited files: the number parser, the detection of a table,
// dates, frequency and start, missing values and refusals, on small files
// shaped like the downloads of central banks, statistical offices and
// statistics packages; the writer, its dates and its round trips.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "engine/delimited.h"
#include "engine/numbertext.h"
#include "tests/support/scratch_dir.h"

using trendex::DateAxis;
using trendex::DateForm;
using trendex::DateStamp;
using trendex::DelimitedColumn;
using trendex::DelimitedSeries;
using trendex::ErrorCode;
using trendex::Frequency;
using trendex::NumberKind;

namespace {

// TRENDEX_TEST_DATA must be defined by the build as a string holding the test data folder.
std::string fixture(const std::string& name) { return std::string(TRENDEX_TEST_DATA) + "/delimited/" + name; }

// An empty column leaves the choice to the reader, which works when the file has a single column
// of values. After a failed read an empty series comes back, so a test that indexes the values
// should first assert their number.
DelimitedSeries readFixture(const std::string& name, std::string_view column = {})
{
    trendex::Result<DelimitedSeries> read = trendex::readDelimitedFile(fixture(name), column);
    if (!read.ok()) ADD_FAILURE() << name << ": " << read.status().message();
    return read.ok() ? read.value() : DelimitedSeries{};
}

std::vector<std::string> datesOf(const DelimitedSeries& series)
{
    std::vector<std::string> texts;
    // Only the text of each date is kept, as written in the file; the year, month and day are
    // checked apart.
    for (const DateStamp& d : series.dates) texts.push_back(d.text);
    return texts;
}

// The refusal's message, after checking that it is one.
std::string refusalOf(std::string_view text, std::string_view column = {})
{
    const trendex::Result<DelimitedSeries> read = trendex::readDelimited(text, column);
    // The text is printed on a failure, since many of the callers run through tables of cases.
    EXPECT_FALSE(read.ok()) << text;
    if (read.ok()) return {};
    EXPECT_EQ(read.status().code(), ErrorCode::badFormat);
    // Asking a refusal for its value must throw, so that a caller who forgets to check cannot go
    // on with an empty series.
    EXPECT_THROW((void)read.value(), trendex::BadResultAccess);
    return read.status().message();
}

// Comparing bits tells -0.0 from 0.0, which == calls equal.
std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> found;
    for (std::size_t from = 0; from < text.size();) {
        // Words are parted by exactly one blank; two in a row would give an empty word. Without a
        // further blank the word runs to the end of the text, and from then passes the size, which
        // ends the loop.
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos) end = text.size();
        found.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return found;
}

}  // namespace

// ----------------------------------------------------------------- numbers

TEST(NumberText, ReadsDecimalsAndExponentNotation)
{
    struct Case {
        const char* text;
        double value;
    };
    // Signs, a missing digit on either side of the full stop, leading zeros and both ends of the
    // range of a double are all read. The expected values are literals of the same number, so the
    // parser has to round just as the compiler does.
    const Case cases[] = {
        {"2182.681", 2182.681},
        {"1.2e-05", 1.2e-05},
        {"3E+11", 3e11},
        {"-4.5E3", -4500.0},
        {"+7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5e3", -500.0},
        {"1e5", 100000.0},
        {"007", 7.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},  // the least subnormal
        {"1e-400", 0.0},                                       // below every double: zero
    };
    for (const Case& c : cases) {
        const trendex::ParsedNumber parsed = trendex::parseNumber(c.text);
        EXPECT_EQ(parsed.kind, NumberKind::number) << c.text;
        // Equality of bits asks for the nearest double itself, with no tolerance in the last
        // digit.
        EXPECT_EQ(bitsOf(parsed.value), bitsOf(c.value)) << c.text;
    }
    // The sign survives on a zero, both when it is written as one and when the number is too small
    // and falls to zero.
    EXPECT_EQ(bitsOf(trendex::parseNumber("-0").value), bitsOf(-0.0));
    EXPECT_EQ(bitsOf(trendex::parseNumber("-1e-400").value), bitsOf(-0.0));
}

TEST(NumberText, RefusesEverythingElse)
{
    // The whole text has to be a number: a valid beginning, as in 1.2.3, 12% or 1e5.5, is not
    // enough, and blanks are not skipped. In the last entry the digit 1 is written as \x31,
    // because a plain 1 would be taken as a further digit of the escape \xA0.
    for (const char* text : {"",      "+",   "-",   ".",     "e5",   "1e",          "1e+", "1e5.5", "1,234",
                             "1 234", " 1",  "1 ",  "inf",   "-inf", "nan",         "NaN", "0x10",  "1.2.3",
                             "--1",   "+-1", "1d5", "1e5e3", "12%",  "\xC2\xA0\x31"}) {  // a no-break space before 1
        EXPECT_EQ(trendex::parseNumber(text).kind, NumberKind::notANumber) << text;
    }
    // Well-formed numbers beyond the largest double, about 1.798e308, get a kind of their own, so
    // that the reader can say the number is too large and not that it is none. The last has a
    // modest exponent but 20 digits before it, so it is about 1.2e319.
    for (const char* text : {"1e400", "-1.8e308", "1e999999999999999999999", "12345678901234567890e300"})
        EXPECT_EQ(trendex::parseNumber(text).kind, NumberKind::tooLarge) << text;
}

TEST(NumberText, ReadsTheDecimalCommaWithFullStopsGroupingThousands)
{
    struct Case {
        const char* text;
        double value;
    };
    // Given a comma as the decimal mark, 1.234 is one thousand two hundred and thirty-four;
    // without that argument the same text is a little over one.
    const Case cases[] = {{"1234,5", 1234.5},   {"1.234,5", 1234.5}, {"1.234.567,25", 1234567.25}, {"-0,5", -0.5},
                          {"1,2E-05", 1.2e-05}, {"1.234", 1234.0},   {"12.345.678", 12345678.0},   {",5", 0.5}};
    for (const Case& c : cases) {
        const trendex::ParsedNumber parsed = trendex::parseNumber(c.text, ',');
        EXPECT_EQ(parsed.kind, NumberKind::number) << c.text;
        EXPECT_EQ(parsed.value, c.value) << c.text;
    }
    // A full stop must part groups of exactly three digits, with one to three digits before the
    // first and none after the comma. So 12.34 fails on its last group, 1234.567 on its first, and
    // 1,5.0 for a full stop after the comma.
    for (const char* text : {"12.34", "1.23,4", "1,2,3", "1.2345,6", "1234.567", ".234,5", "1..234", "1.234.", "1,5.0"})
        EXPECT_EQ(trendex::parseNumber(text, ',').kind, NumberKind::notANumber) << text;
}

TEST(NumberText, WritesSignificantDigitsOrFourDecimals)
{
    // The default is 17 significant digits, enough to give any double back exactly, which is why
    // 2276.69 shows the digits of its nearest double.
    EXPECT_EQ(trendex::formatNumber(2276.69), "2276.6900000000001");
    EXPECT_EQ(trendex::formatNumber(2182.681), "2182.681");  // trailing zeros dropped
    EXPECT_EQ(trendex::formatNumber(3.3e-05), "3.3000000000000003e-05");
    EXPECT_EQ(trendex::formatNumber(0.1, 17), "0.10000000000000001");
    EXPECT_EQ(trendex::formatNumber(2182.681, 6), "2182.68");
    EXPECT_EQ(trendex::formatNumber(3e11, 6), "3e+11");
    EXPECT_EQ(trendex::formatNumber(0.5, 40), "0.5");  // more than 17 counts as 17
    EXPECT_EQ(trendex::formatNumber(-0.0), "-0");
    EXPECT_EQ(trendex::formatNumber(2182.681, trendex::fourDecimals), "2182.6810");
    // With four decimals a small negative number that rounds to zero loses its sign, while -0.0
    // keeps it in the form with significant digits.
    EXPECT_EQ(trendex::formatNumber(-0.00001, trendex::fourDecimals), "0.0000");
    EXPECT_EQ(trendex::formatNumber(-2.5, trendex::fourDecimals), "-2.5000");
    EXPECT_EQ(trendex::formatNumber(1e6, trendex::fourDecimals), "1000000.0000");
    // NaN and infinity give an empty text, which in a table is an empty field. The table writer
    // refuses infinities itself before it comes to that.
    EXPECT_EQ(trendex::formatNumber(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(trendex::formatNumber(std::numeric_limits<double>::infinity()), "");
}

// ---------------------------------------------------------- what is a table

TEST(DelimitedDetection, TablesAndThePlainLayouts)
{
    struct Case {
        const char* text;
        bool table;
    };
    // A header is told from data by its fields: 2015,2016 is a row of numbers, but the same year
    // in quotes is a name. A separator in the first line does not suffice; the rows under it must
    // split in the same way and hold a number or a date.
    const Case cases[] = {
        {"observation_date,GDPC1\n1947-01-01,2182.681\n", true},
        {"\xEF\xBB\xBFTIME_PERIOD;\"GDP, volume\"\r\n1990-Q1;1.234,5\r\n", true},
        {"period\tGDP\n1990Q1\t1523.7\n", true},
        {"date,GDP\r1990-01-01,1\r1990-04-01,2\r", true},            // old Macintosh line ends
        {"\n\nYear,Flow\n\n1871,1120\n", true},                      // blank lines before and between
        {"GDP;CPI\n1,5;2,3\n", true},                                // no date column
        {"1990,5.3\n1991,5.9\n", false},                             // numbers only: the plain indexed layout
        {"1,000 2,000 3,000\n4,000 5,000 6,000\n", false},           // joined lines with thousands separators
        {"Quarterly output\nIndex 2015=100\n10.0\n10.75\n", false},  // header lines of the plain layout
        {"GDP, quarterly\n10.0\n11.0\n", false},                     // a comma in a header line
        {"Real GDP, 2015=100, sa\nSource: BEA, 2020\n10.0\n", false},
        {"Year GDP\n1990 5.3\n", false},      // blanks do not separate columns
        {"date,GDP\n", false},                // a header and no data
        {"date,GDP\nfoo,bar\n", false},       // no number nor date under it
        {"2015,2016\n1.0,2.0\n", false},      // the header is numbers
        {"year,\"2015\"\n1990,2.0\n", true},  // unless they are quoted
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(trendex::looksDelimited(c.text), c.table) << c.text;
}

// --------------------------------------------------------------- real files

TEST(DelimitedRead, CentralBankQuarterlyCsv)
{
    const DelimitedSeries s = readFixture("gdpc1-quarterly.csv");
    EXPECT_EQ(s.name, "GDPC1");
    EXPECT_EQ(s.dateHeader, "observation_date");
    // The assertion guards the indexing up to 7 below.
    ASSERT_EQ(s.values.size(), 8u);
    EXPECT_EQ(s.values[0], 2182.681);
    EXPECT_EQ(s.values[5], 2276.69);
    EXPECT_EQ(s.values[7], 2292.364);
    EXPECT_EQ(s.frequency, Frequency::quarterly);
    EXPECT_EQ(s.startYear, 1947);
    EXPECT_EQ(s.startPeriod, 1);
    EXPECT_EQ(s.form, DateForm::isoDate);
    EXPECT_EQ(s.firstLine, 2u);
    EXPECT_EQ(s.separator, ',');
    EXPECT_FALSE(s.decimalComma);
    EXPECT_EQ(s.columns, (std::vector<std::string>{"GDPC1"}));
    // Columns of values are numbered from one with the date column left out, so the second column
    // of the file is number 1.
    EXPECT_EQ(s.column, 1u);
    ASSERT_EQ(s.dates.size(), 8u);
    // The file starts in the first quarter of 1947, so its eighth row is the fourth quarter of
    // 1948, dated by the quarter's first day.
    EXPECT_EQ(s.dates[7].year, 1948);
    EXPECT_EQ(s.dates[7].month, 10);
    EXPECT_EQ(s.dates[7].day, 1);
    EXPECT_EQ(s.dates[7].text, "1948-10-01");
}

TEST(DelimitedRead, SemicolonFileWithDecimalCommasQuotedHeadersBomAndCrlf)
{
    // The comma inside the quoted header belongs to the name; neither it nor the decimal commas
    // may be taken for the separator.
    EXPECT_EQ(trendex::delimitedColumns(trendex::readTextFile(fixture("oecd-gdp-semicolon.csv")).value()).value(),
              (std::vector<std::string>{"Gross domestic product, volume (millions)", "Unemployment rate (%)"}));
    const DelimitedSeries gdp = readFixture("oecd-gdp-semicolon.csv", "Gross domestic product, volume (millions)");
    EXPECT_EQ(gdp.values, (std::vector<double>{1234567.8, 1240001.25, 1238950.0, 1251300.5, 1260004.75}));
    EXPECT_EQ(gdp.separator, ';');
    EXPECT_TRUE(gdp.decimalComma);
    EXPECT_EQ(gdp.dateHeader, "TIME_PERIOD");  // the byte order mark is not part of it
    EXPECT_EQ(gdp.form, DateForm::yearDashQuarter);
    EXPECT_EQ(gdp.frequency, Frequency::quarterly);
    EXPECT_EQ(gdp.startYear, 1990);
    EXPECT_EQ(gdp.startPeriod, 1);
    EXPECT_EQ(datesOf(gdp), (std::vector<std::string>{"1990-Q1", "1990-Q2", "1990-Q3", "1990-Q4", "1991-Q1"}));

    // A column argument made of digits picks by position among the columns of values, so 2 is the
    // unemployment rate.
    const DelimitedSeries rate = readFixture("oecd-gdp-semicolon.csv", "2");
    EXPECT_EQ(rate.name, "Unemployment rate (%)");
    EXPECT_EQ(rate.column, 2u);
    EXPECT_EQ(rate.values, (std::vector<double>{7.1, 7.0, 6.9, 7.2, 7.4}));
}

TEST(DelimitedRead, TabSeparatedQuarters)
{
    const DelimitedSeries s = readFixture("eurostat-quarters.tsv", "hicp");  // the name ignoring case
    EXPECT_EQ(s.name, "HICP");
    EXPECT_EQ(s.separator, '\t');
    EXPECT_EQ(s.values, (std::vector<double>{61.2, 61.8, 62.3, 62.9, 63.5, 64.0}));
    EXPECT_EQ(s.form, DateForm::yearQuarter);
    EXPECT_EQ(s.frequency, Frequency::quarterly);
    EXPECT_EQ(s.startYear, 1990);
    EXPECT_EQ(s.startPeriod, 1);
    EXPECT_EQ(s.dates[5].month, 4);  // 1991Q2 is stamped with its first day
}

TEST(DelimitedRead, MonthlyYearMonthDates)
{
    const DelimitedSeries s = readFixture("indpro-monthly.csv");
    EXPECT_EQ(s.name, "INDPRO");
    // Thirteen months from January 1959 run into January 1960, so the dates cross the end of a
    // year.
    ASSERT_EQ(s.values.size(), 13u);
    EXPECT_EQ(s.values[0], 21.9665);
    EXPECT_EQ(s.values[12], 23.9023);
    EXPECT_EQ(s.form, DateForm::yearMonth);
    EXPECT_EQ(s.frequency, Frequency::monthly);
    EXPECT_EQ(s.startYear, 1959);
    EXPECT_EQ(s.startPeriod, 1);
}

TEST(DelimitedRead, ExponentNotationUnderAnIndexColumn)
{
    // As a statistics package writes a vector: an unnamed index column.
    const DelimitedSeries s = readFixture("residuals-exponent.csv");
    EXPECT_EQ(s.name, "x");
    EXPECT_EQ(s.values, (std::vector<double>{1.2345e-05, -3.5e-06, 2.2e-05, -4500.0, 3e11, 0.00012}));
    // The index column is neither a date nor a series: it gives no dates and no start, and it is
    // missing from the list of columns, so x needs no choosing.
    EXPECT_EQ(s.form, DateForm::none);
    EXPECT_EQ(s.frequency, Frequency::other);
    EXPECT_EQ(s.startYear, 0);
    EXPECT_TRUE(s.dates.empty());
    EXPECT_EQ(s.columns, (std::vector<std::string>{"x"}));
}

TEST(DelimitedRead, PlainYearsAreAnnualAndAgreeWithThePlainLayout)
{
    const DelimitedSeries s = readFixture("nile-annual.csv");
    EXPECT_EQ(s.name, "Flow");
    EXPECT_EQ(s.form, DateForm::year);
    EXPECT_EQ(s.frequency, Frequency::annual);
    EXPECT_EQ(s.startYear, 1871);
    // Annual data have no period within the year, which is written as 0.
    EXPECT_EQ(s.startPeriod, 0);
    // The first values of the same series in the program's plain layout.
    const std::string plain =
        trendex::readTextFile(std::string(TRENDEX_TEST_DATA) + "/nile-flow-annual-1871.txt").value();
    std::vector<double> expected;
    std::size_t from = 0;
    // As many lines are read from the plain file as the table has values, so that file must hold
    // at least that many, with the numbers from its first line on. Skipping the whole run of
    // line-end characters makes both LF and CRLF work.
    while (expected.size() < s.values.size()) {
        const std::size_t end = plain.find_first_of("\r\n", from);
        expected.push_back(trendex::parseNumber(plain.substr(from, end - from)).value);
        from = plain.find_first_not_of("\r\n", end);
    }
    EXPECT_EQ(s.values, expected);
    // The literal values guard against both readings going wrong in the same way.
    EXPECT_EQ(s.values, (std::vector<double>{1120, 1160, 963, 1210, 1160, 1160, 813, 1230}));
}

TEST(DelimitedRead, DailyDatesAreOtherWithTheirDatesKept)
{
    const DelimitedSeries s = readFixture("dexuseu-daily.csv");
    // The step from 5 to 8 January skips a weekend, so the days are not evenly spaced. No start
    // year or period is given, and the dates alone place the values in time.
    EXPECT_EQ(s.frequency, Frequency::other);
    EXPECT_EQ(s.form, DateForm::isoDate);
    EXPECT_EQ(s.startYear, 0);
    EXPECT_EQ(s.startPeriod, 0);
    EXPECT_EQ(s.values, (std::vector<double>{1.0956, 1.0919, 1.0953, 1.0940, 1.0951}));
    EXPECT_EQ(datesOf(s),
              (std::vector<std::string>{"2024-01-02", "2024-01-03", "2024-01-04", "2024-01-05", "2024-01-08"}));
}

TEST(DelimitedRead, ColumnsStartingAndEndingAtDifferentDates)
{
    const std::string text = trendex::readTextFile(fixture("fred-three-series.csv")).value();
    EXPECT_EQ(trendex::delimitedColumns(text).value(), (std::vector<std::string>{"GDPC1", "PCECC96", "GDPPOT"}));

    // A series that starts later is read from its first value, with its date.
    const DelimitedSeries late = trendex::readDelimited(text, "GDPPOT").value();
    EXPECT_EQ(late.values, (std::vector<double>{2238.4, 2257.7, 2277.0}));
    EXPECT_EQ(late.startYear, 1948);
    EXPECT_EQ(late.startPeriod, 1);
    EXPECT_EQ(late.firstLine, 6u);
    EXPECT_EQ(late.dates.front().text, "1948-01-01");
    EXPECT_EQ(late.column, 3u);

    // One that ends earlier stops at its last value.
    const DelimitedSeries early = trendex::readDelimited(text, "2").value();
    EXPECT_EQ(early.name, "PCECC96");
    // Six quarters from the start of 1947 end with the second quarter of 1948; the empty fields
    // after it are dropped without a refusal.
    EXPECT_EQ(early.values.size(), 6u);
    EXPECT_EQ(early.values.back(), 1244.1);
    EXPECT_EQ(early.dates.back().text, "1948-04-01");
    EXPECT_EQ(early.startYear, 1947);

    // With several series and no choice made, the reader refuses and names them instead of taking
    // the first.
    EXPECT_EQ(refusalOf(text),
              "The file holds several series, in the columns \"GDPC1\", \"PCECC96\" and \"GDPPOT\": "
              "choose one by its name or by its number from 1 to 3");
}

// ------------------------------------------------- date forms and frequency

TEST(DelimitedDates, EachFormGivesItsFrequencyAndStart)
{
    struct Case {
        const char* rows;  // three dates, or fewer
        DateForm form;
        Frequency frequency;
        int startYear;
        int startPeriod;
    };
    // The form of the dates and the distance between them both count. Quarters a year apart are
    // annual, and months three apart are quarterly. A single date in year or quarter form still
    // gives a frequency, but a single calendar day does not. For quarterly data the start period
    // is the quarter a month lies in, so February gives 1; for monthly data it is the month
    // itself.
    const Case cases[] = {
        {"1947-01-01 1947-04-01 1947-07-01", DateForm::isoDate, Frequency::quarterly, 1947, 1},
        {"1959-01-01 1959-02-01 1959-03-01", DateForm::isoDate, Frequency::monthly, 1959, 1},
        {"1990-01-01 1991-01-01 1992-01-01", DateForm::isoDate, Frequency::annual, 1990, 0},
        {"1947-03-31 1947-06-30 1947-09-30", DateForm::isoDate, Frequency::quarterly, 1947, 1},  // quarter ends
        {"1960-01-31 1960-02-29 1960-03-31", DateForm::isoDate, Frequency::monthly, 1960, 1},    // month ends
        {"1947-04-30 1947-05-31 1947-06-30", DateForm::isoDate, Frequency::monthly, 1947, 4},
        {"1947-02-15 1947-05-15 1947-08-15", DateForm::isoDate, Frequency::quarterly, 1947, 1},
        {"2024-01-01 2024-01-08 2024-01-15", DateForm::isoDate, Frequency::other, 0, 0},  // weekly
        {"2024-01-01 2024-03-01 2024-05-01", DateForm::isoDate, Frequency::other, 0, 0},  // two months apart
        {"1947-01-01", DateForm::isoDate, Frequency::other, 0, 0},
        {"1959-11 1959-12 1960-01", DateForm::yearMonth, Frequency::monthly, 1959, 11},
        {"1947-01 1947-04 1947-07", DateForm::yearMonth, Frequency::quarterly, 1947, 1},
        {"1947Q3 1947Q4 1948Q1", DateForm::yearQuarter, Frequency::quarterly, 1947, 3},
        {"1947q3 1947q4 1948q1", DateForm::yearQuarter, Frequency::quarterly, 1947, 3},
        {"1990Q1 1991Q1 1992Q1", DateForm::yearQuarter, Frequency::annual, 1990, 0},
        {"1947-Q2 1947-Q3", DateForm::yearDashQuarter, Frequency::quarterly, 1947, 2},
        {"1947-q2", DateForm::yearDashQuarter, Frequency::quarterly, 1947, 2},
        {"1947:4 1948:1 1948:2", DateForm::yearColonQuarter, Frequency::quarterly, 1947, 4},
        {"1947:01 1947:02 1947:03", DateForm::yearColonMonth, Frequency::monthly, 1947, 1},
        {"1947:3 1947:4 1947:5", DateForm::yearColonMonth, Frequency::monthly, 1947, 3},  // 5 is a month
        {"1947:12 1948:1 1948:2", DateForm::yearColonMonth, Frequency::monthly, 1947, 12},
        {"1947M01 1947M02 1947M03", DateForm::yearLetterMonth, Frequency::monthly, 1947, 1},
        {"1947m11 1947m12 1948m1", DateForm::yearLetterMonth, Frequency::monthly, 1947, 11},
        {"1871 1872 1873", DateForm::year, Frequency::annual, 1871, 0},
        {"1950 1955 1960", DateForm::year, Frequency::other, 0, 0},  // every five years
        {"1871", DateForm::year, Frequency::annual, 1871, 0},
    };
    for (const Case& c : cases) {
        std::string text = "date,value\n";
        int k = 0;
        // The values are 1.5, 2.5 and so on; k ends as the number of rows, which the size is
        // checked against below.
        for (const std::string& date : words(c.rows)) text += date + "," + std::to_string(++k) + ".5\n";
        const trendex::Result<DelimitedSeries> read = trendex::readDelimited(text);
        // A refusal must end the test here, since the lines below read through the result.
        ASSERT_TRUE(read.ok()) << c.rows << ": " << read.status().message();
        EXPECT_EQ(read->form, c.form) << c.rows;
        EXPECT_EQ(read->frequency, c.frequency) << c.rows;
        EXPECT_EQ(read->startYear, c.startYear) << c.rows;
        EXPECT_EQ(read->startPeriod, c.startPeriod) << c.rows;
        EXPECT_EQ(read->values.size(), static_cast<std::size_t>(k)) << c.rows;
    }
}

TEST(DelimitedDates, HowTheDateColumnIsFound)
{
    // A date form anywhere in the first row; a plain year under a header that
    // names a time, or under an empty first header; otherwise no dates.
    const DelimitedSeries middle = trendex::readDelimited(
                                       "country,TIME_PERIOD,OBS_VALUE\nDE,1991-Q1,1.5\n"
                                       "DE,1991-Q2,1.7\n",
                                       "OBS_VALUE")
                                       .value();
    // The date column stands second. It is left out of the columns of values, while the text
    // column beside it stays in the list, which is why the read has to name OBS_VALUE.
    EXPECT_EQ(middle.dateHeader, "TIME_PERIOD");
    EXPECT_EQ(middle.columns, (std::vector<std::string>{"country", "OBS_VALUE"}));
    EXPECT_EQ(middle.frequency, Frequency::quarterly);

    const DelimitedSeries unnamed = trendex::readDelimited(",GDP\n1990,1.5\n1991,1.7\n").value();
    // An empty first header can stand over an index as well, as in the residuals file; it is the
    // four-digit years under it that make it a date column here.
    EXPECT_EQ(unnamed.form, DateForm::year);
    EXPECT_EQ(unnamed.startYear, 1990);

    // Four-digit numbers under a header that does not name a time are values.
    const trendex::Result<DelimitedSeries> values = trendex::readDelimited("Output,Price\n1990,1.5\n1991,1.7\n", "1");
    ASSERT_TRUE(values.ok());
    // As no column is set aside for dates, the number 1 means the first column of the file.
    EXPECT_EQ(values->values, (std::vector<double>{1990, 1991}));
    EXPECT_EQ(values->form, DateForm::none);

    // No date column at all: the values alone.
    const DelimitedSeries bare = trendex::readDelimited("GDP;CPI\n1,5;2,25\n1,75;2,5\n", "CPI").value();
    // The semicolon parts the fields, which leaves the comma as the decimal mark: 2,25 is 2.25.
    EXPECT_EQ(bare.values, (std::vector<double>{2.25, 2.5}));
    EXPECT_EQ(bare.frequency, Frequency::other);
    EXPECT_EQ(bare.startYear, 0);

    // A separator at the end of every line makes no column.
    const DelimitedSeries trailing = trendex::readDelimited("date,GDP,\n1990-01-01,1.5,\n1990-04-01,1.7,\n").value();
    // The empty third header has no values under it, so GDP is the single column and is read
    // without being chosen.
    EXPECT_EQ(trailing.columns, (std::vector<std::string>{"GDP"}));
    EXPECT_EQ(trailing.values, (std::vector<double>{1.5, 1.7}));
}

TEST(DelimitedDates, QuotedFieldsBlanksAndLineEnds)
{
    // A quoted header with a line break and doubled quotes, blanks around
    // fields, CR line ends, and blank lines at the end.
    const std::string text = "\"date\",\"GDP \"\"real\"\",\r\nchained\"\r 1990-01-01 , 1.5\r\r1990-04-01,\"2.5\"\r\r\r";
    const DelimitedSeries s = trendex::readDelimited(text).value();
    // Doubled quotes become single ones and the line break inside the quotes is kept as it was
    // written, CR and LF both.
    EXPECT_EQ(s.name, "GDP \"real\",\r\nchained");
    EXPECT_EQ(s.values, (std::vector<double>{1.5, 2.5}));
    EXPECT_EQ(s.firstLine, 3u);  // the quoted line break counts
    EXPECT_EQ(s.frequency, Frequency::quarterly);
}

// -------------------------------------------------------------- refusals

TEST(DelimitedRefusals, MissingValuesInsideTheSeries)
{
    const trendex::Result<DelimitedSeries> read = trendex::readDelimitedFile(fixture("gdpc1-missing.csv"));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.status().message(),
              "Line 4 of the file has no value for GDPC1 (it holds \".\"): fill in or remove the missing "
              "observations, or choose another column");

    struct Case {
        const char* mark;
        const char* shown;
    };
    // Each mark comes with the words the message uses for it: an empty field is described, and
    // anything else is quoted as it stands in the file.
    const Case cases[] = {{"", "its field is empty"},  {"NA", "it holds \"NA\""},     {"#N/A", "it holds \"#N/A\""},
                          {"nan", "it holds \"nan\""}, {"NULL", "it holds \"NULL\""}, {"n.a.", "it holds \"n.a.\""},
                          {":", "it holds \":\""},     {"..", "it holds \"..\""},     {"N/A", "it holds \"N/A\""}};
    for (const Case& c : cases) {
        // The mark stands between two values, where dropping it would shift the later observations
        // to wrong dates, so the file is refused.
        const std::string text = std::string("date,x\n1990,1\n1991,") + c.mark + "\n1992,3\n";
        EXPECT_EQ(refusalOf(text), std::string("Line 3 of the file has no value for x (") + c.shown +
                                       "): fill in or remove the missing observations, or choose another column");
        // The same marks at the two ends are dropped.
        const std::string ends = std::string("date,x\n1990,") + c.mark + "\n1991,2\n1992,3\n1993," + c.mark + "\n";
        const trendex::Result<DelimitedSeries> trimmed = trendex::readDelimited(ends);
        ASSERT_TRUE(trimmed.ok()) << c.mark;
        EXPECT_EQ(trimmed->values, (std::vector<double>{2, 3}));
        // The start moves with the first value that is kept: the row of 1990 goes, so the series
        // starts in 1991.
        EXPECT_EQ(trimmed->startYear, 1991);
    }
}

TEST(DelimitedRefusals, DatesOutOfSequence)
{
    // The date that should follow is worked out from the spacing of the rows before, so the
    // message can name it as well as the one found.
    EXPECT_EQ(trendex::readDelimitedFile(fixture("gdp-repeated-date.csv")).status().message(),
              "Line 5 of the file has the date 1990-07-01 out of sequence: 1990-10-01 should follow 1990-07-01 on "
              "line 4. Put the rows in date order, remove repeated dates and fill in missing observations");
    // A quarter left out.
    EXPECT_EQ(refusalOf("obs,gdp\n1990Q1,1\n1990Q2,2\n1990Q4,3\n"),
              "Line 4 of the file has the date 1990Q4 out of sequence: 1990Q3 should follow 1990Q2 on line 3. Put the "
              "rows in date order, remove repeated dates and fill in missing observations");
    // Daily dates going back.
    EXPECT_EQ(
        refusalOf("DATE,DEXUSEU\n2024-01-02,1.0956\n2024-01-04,1.0953\n2024-01-03,1.0919\n"),
        "Line 4 of the file has the date 2024-01-03 out of sequence: it does not come after 2024-01-04 on line 3. "
        "Put the rows in date order and remove repeated dates");
    // A date that is no date.
    EXPECT_EQ(refusalOf("date,x\n1990-01,1\n1990-13,2\n"),
              "Line 3 of the file holds \"1990-13\" in the date column \"date\", which is not a date like \"1990-01\": "
              "correct the date");
    // One form has to hold for the whole column: 1990-Q2 is a valid quarter in another file, but
    // not under a first row written as 1990Q1.
    EXPECT_EQ(refusalOf("date,x\n1990Q1,1\n1990-Q2,2\n"),
              "Line 3 of the file holds \"1990-Q2\" in the date column \"date\", which is not a date like \"1990Q1\": "
              "correct the date");
    // The first row of the file sets the form, for a series starting later too.
    EXPECT_EQ(refusalOf("obs,x,y\n1947Q1,1,.\n1948,2,5\n1949,3,6\n", "y"),
              "Line 3 of the file holds \"1948\" in the date column \"obs\", which is not a date like \"1947Q1\": "
              "correct the date");
    // These dates could be read day first or month first, so they are refused with a list of the
    // accepted forms instead of being guessed at.
    EXPECT_EQ(refusalOf("DATE,x\n01/01/1990,1\n01/02/1990,2\n"),
              "Line 2 of the file holds \"01/01/1990\" in the date column \"DATE\", a date in a form this reader does "
              "not know: write the dates as 1947-01-01, 1947-01, 1947Q1, 1947-Q1, 1947:1, 1947M01 or 1947");
}

TEST(DelimitedRefusals, FieldsThatAreNotNumbers)
{
    // Quotes make 1,234.5 one field, so the shape of the row is right and the number itself is at
    // fault.
    EXPECT_EQ(refusalOf("date,x\n1990,1.5\n1991,\"1,234.5\"\n"),
              "Line 3 of the file holds \"1,234.5\" for x, which is not a number: write the numbers without thousands "
              "separators");
    // Without quotes the same number splits in two, and the refusal is about the count of fields.
    // The note on thousands separators belongs to files parted by commas; the semicolon file among
    // the broken tables gets none.
    EXPECT_EQ(refusalOf("date,x\n1990,1.5\n1991,1,234.5\n"),
              "Line 3 of the file has 3 fields where the header names 2 columns: each line needs one field for each "
              "column (a number written with a thousands separator, such as 1,234, makes two fields)");
    // The comma is not the separator in this file, but the first row uses a full stop for
    // decimals, so 1,5 is not taken as one and a half.
    EXPECT_EQ(refusalOf("date\tx\n1990\t1.5\n1991\t1,5\n"),
              "Line 3 of the file holds \"1,5\" for x, which is not a number: write the numbers without thousands "
              "separators");
    EXPECT_EQ(refusalOf("date;x\n1990;1,5\n1991;12.34\n"),  // a full stop that groups no thousands
              "Line 3 of the file holds \"12.34\" for x, which is not a number: write the numbers without thousands "
              "separators");
    // Here the message gives no advice on thousands separators, as the field has no comma or full
    // stop out of place.
    EXPECT_EQ(refusalOf("date,x\n1990,1.5\n1991,2.1 p\n"),
              "Line 3 of the file holds \"2.1 p\" for x, which is not a number");
    // The parser's separate kind for numbers too large arrives here as a message of its own.
    EXPECT_EQ(refusalOf("date,x\n1990,1.5\n1991,1e400\n"),
              "Line 3 of the file holds \"1e400\" for x, a number too large to be held");
    // Text at the start of a column is not a missing value.
    EXPECT_EQ(refusalOf("date,x\n1990,n/v\n1991,1.5\n"),
              "Line 2 of the file holds \"n/v\" for x, which is not a number");
}

TEST(DelimitedRefusals, BrokenTables)
{
    // The open quote swallows the rest of the file, so the line where it began is the one named,
    // not the last line.
    EXPECT_EQ(refusalOf("date,x\n1990,1.5\n\"1991,2.5\n1992,3.5\n"),
              "Line 3 of the file opens a quoted field that is never closed: close it with a quote, or remove the "
              "quote");
    EXPECT_EQ(refusalOf("date,x\n1990,1.5\n1991,\"2.5\"x\n"),
              "Line 3 of the file has text after the closing quote of a field: put the whole field in quotes, and "
              "double every quote inside it");
    EXPECT_EQ(refusalOf("date;x\n1990;1,5\n1991\n1992;3,5\n"),
              "Line 3 of the file has 1 field where the header names 2 columns: each line needs one field for each "
              "column");
    EXPECT_EQ(refusalOf("1990,5.3\n1991,5.9\n"),
              "The file is not a delimited table: its first line must name the columns, separated by commas, "
              "semicolons or tabs, and the lines after it must hold a field for each column");
    // The length is given because the zero bytes would end a plain C string; two bytes and four
    // make 6. The literal is split because the letter d is a hexadecimal digit and would be read
    // into the escape before it.
    EXPECT_EQ(refusalOf(std::string("\xFF\xFE"
                                    "d\0a\0",
                                    6)),
              "The file is written in UTF-16: save it as UTF-8 or as plain text, and read it again");
    // Missing marks are dropped from both ends, and here that leaves nothing at all, which is
    // refused instead of giving an empty series.
    EXPECT_EQ(refusalOf("date,x\n1990,.\n1991,NA\n"), "The column x of the file holds no values");
    // A footer under the data is a line of the wrong shape too.
    EXPECT_EQ(refusalOf("date,x\n1990,1.5\n1991,2.5\nSource: somewhere\n"),
              "Line 4 of the file has 1 field where the header names 2 columns: each line needs one field for each "
              "column (a number written with a thousands separator, such as 1,234, makes two fields)");
}

TEST(DelimitedRefusals, ChoosingTheColumn)
{
    // Two columns share a name, so the name GDP is ambiguous while the numbers 1 to 3 are not; the
    // date column has no number.
    const std::string text = "date,GDP,CPI,GDP\n1990-01-01,1,2,3\n1990-04-01,4,5,6\n";
    const std::string choose =
        "choose one of the columns \"GDP\", \"CPI\" and \"GDP\" by its name or by its number from "
        "1 to 3";
    EXPECT_EQ(refusalOf(text, "UNRATE"), "The file has no column \"UNRATE\": " + choose);
    EXPECT_EQ(refusalOf(text, "4"), "The file has no column number 4: " + choose);
    EXPECT_EQ(refusalOf(text, "0"), "The file has no column number 0: " + choose);
    // This number does not fit in 64 bits; it must be refused as it was typed, without overflowing
    // into a valid column number.
    EXPECT_EQ(refusalOf(text, "99999999999999999999"), "The file has no column number 99999999999999999999: " + choose);
    // The date column can be found by its name but not chosen, and it gets a message of its own
    // instead of being called absent.
    EXPECT_EQ(refusalOf(text, "date"), "\"date\" is the date column of the file: " + choose);
    EXPECT_EQ(refusalOf(text, "GDP"),
              "The file has 2 columns named \"GDP\": choose one by its number from 1 to 3 (the "
              "columns are \"GDP\", \"CPI\" and \"GDP\")");
    // The number reaches the second GDP column, with 3 and 6, which its name cannot.
    EXPECT_EQ(trendex::readDelimited(text, "3").value().values, (std::vector<double>{3, 6}));
    EXPECT_EQ(trendex::readDelimited(text, "CPI").value().values, (std::vector<double>{2, 5}));
    EXPECT_EQ(refusalOf("date,x\n1990-01-01,1\n", "y"),
              "The file has no column \"y\": choose the column \"x\" by its name or by the number 1");
    // An unnamed column without a single value is not counted as a column, so here none is left.
    EXPECT_EQ(refusalOf("date,\n1990-01-01,\n1990-04-01,\n"), "The file has no column of values");

    // A long list is cut short.
    std::string wide = "date";
    std::string row = "1990";
    for (int k = 1; k <= 25; ++k) {
        wide += ",s" + std::to_string(k);
        row += ",1";
    }
    // Twenty of the 25 names are listed and the other 5 are counted, while the range of numbers
    // still runs to 25. Looking for a part of the message leaves its long beginning out of the
    // check.
    const std::string many = refusalOf(wide + "\n" + row + "\n");
    EXPECT_NE(many.find("\"s19\", \"s20\" and 5 more: choose one by its name or by its number from 1 to 25"),
              std::string::npos)
        << many;
}

TEST(DelimitedRefusals, FilesThatCannotBeRead)
{
    ScratchDir scratch;
    // Nothing has been written to the scratch folder, so the path is sure to be absent.
    const trendex::Result<DelimitedSeries> absent = trendex::readDelimitedFile(scratch.path("absent.csv"));
    ASSERT_FALSE(absent.ok());
    EXPECT_EQ(absent.status().code(), ErrorCode::cannotRead);
    EXPECT_EQ(absent.status().message(),
              "The file " + scratch.path("absent.csv") + " cannot be opened: No such file or directory");
    // A folder has to be refused too, though some systems let one be opened as a file and fail
    // only when it is read.
    const trendex::Result<std::string> folder = trendex::readTextFile(scratch.dir.string());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.status().message(), "The file " + scratch.dir.string() + " cannot be opened: Is a directory");
}

// ------------------------------------------------------------------ writing

TEST(DelimitedWrite, ComponentsWithTheInputsDates)
{
    // The data and a component that starts three points later and runs one
    // point past them, as a regression filter's trend might; a NaN is a
    // point the filter does not reach.
    const DelimitedSeries s = readFixture("gdpc1-quarterly.csv");
    const std::vector<double> trend{1.5, std::numeric_limits<double>::quiet_NaN(), -2.25, 1e-05, 3e11, 0.1};
    // The last member of a column is the row where it starts, counted from the first point of the
    // series. The data fill rows 0 to 7 and the trend rows 3 to 8, so the table has nine rows. The
    // ninth, January 1949, is past the dates of the file and is continued from their quarterly
    // step.
    const DelimitedColumn columns[] = {{"GDPC1", s.values, 0}, {"trend", trend, 3}};
    EXPECT_EQ(trendex::formatDelimited(trendex::dateAxisOf(s), columns, {',', 6}).value(),
              "observation_date,GDPC1,trend\n"
              "1947-01-01,2182.68,\n"
              "1947-04-01,2176.89,\n"
              "1947-07-01,2172.43,\n"
              "1947-10-01,2206.45,1.5\n"
              "1948-01-01,2239.68,\n"
              "1948-04-01,2276.69,-2.25\n"
              "1948-07-01,2289.77,1e-05\n"
              "1948-10-01,2292.36,3e+11\n"
              "1949-01-01,,0.1\n");

    // The saved-series format's four decimals, a tab, a name to quote, and a
    // column starting before the data.
    const DelimitedSeries m = readFixture("indpro-monthly.csv");
    const std::vector<double> two{0.5, 1.0 / 3.0};
    // A start of -2 puts two rows before January 1959, whose dates are counted back over the end
    // of the year. Only the first value of the data is passed, to keep the table short.
    const DelimitedColumn before[] = {{"lead \"1\"", two, -2}, {"INDPRO", std::span(m.values).first(1), 0}};
    EXPECT_EQ(trendex::formatDelimited(trendex::dateAxisOf(m), before, {'\t', trendex::fourDecimals}).value(),
              "date\t\"lead \"\"1\"\"\"\tINDPRO\n"
              "1958-11\t0.5000\t\n"
              "1958-12\t0.3333\t\n"
              "1959-01\t\t21.9665\n");
}

TEST(DelimitedWrite, EachFormContinuesItsDates)
{
    struct Case {
        DateForm form;
        Frequency frequency;
        DateStamp first;
        const char* dates;  // rows -1 to 2
    };
    // The first date carries no text, so the dates written have to be built from its year, month
    // and day. A last day of a month stays a last day: 31 March is followed by 30 June, and 31
    // January 1960 by 29 February. The last case steps by a year though its form shows quarters.
    const Case cases[] = {
        {DateForm::isoDate, Frequency::quarterly, {1947, 1, 1, ""}, "1946-10-01 1947-01-01 1947-04-01 1947-07-01"},
        {DateForm::isoDate, Frequency::quarterly, {1947, 3, 31, ""}, "1946-12-31 1947-03-31 1947-06-30 1947-09-30"},
        {DateForm::isoDate, Frequency::monthly, {1960, 1, 31, ""}, "1959-12-31 1960-01-31 1960-02-29 1960-03-31"},
        {DateForm::isoDate, Frequency::annual, {1990, 1, 1, ""}, "1989-01-01 1990-01-01 1991-01-01 1992-01-01"},
        {DateForm::yearMonth, Frequency::monthly, {1959, 12, 1, ""}, "1959-11 1959-12 1960-01 1960-02"},
        {DateForm::yearQuarter, Frequency::quarterly, {1947, 10, 1, ""}, "1947Q3 1947Q4 1948Q1 1948Q2"},
        {DateForm::yearDashQuarter, Frequency::quarterly, {1990, 1, 1, ""}, "1989-Q4 1990-Q1 1990-Q2 1990-Q3"},
        {DateForm::yearColonQuarter, Frequency::quarterly, {1990, 4, 1, ""}, "1990:1 1990:2 1990:3 1990:4"},
        {DateForm::yearColonMonth, Frequency::monthly, {1990, 1, 1, ""}, "1989:12 1990:01 1990:02 1990:03"},
        {DateForm::yearLetterMonth, Frequency::monthly, {1990, 11, 1, ""}, "1990M10 1990M11 1990M12 1991M01"},
        {DateForm::year, Frequency::annual, {1871, 1, 1, ""}, "1870 1871 1872 1873"},
        {DateForm::yearQuarter, Frequency::annual, {1990, 1, 1, ""}, "1989Q1 1990Q1 1991Q1 1992Q1"},
    };
    const std::vector<double> values{1, 2, 3, 4};
    for (const Case& c : cases) {
        const DateAxis axis{c.form, c.frequency, {c.first}, "when"};
        // Four values from row -1 on ask for one date before the given one and two after it.
        const DelimitedColumn column[] = {{"v", values, -1}};
        const trendex::Result<std::string> text = trendex::formatDelimited(axis, column, {',', 3});
        ASSERT_TRUE(text.ok()) << c.dates << ": " << text.status().message();
        std::string expected = "when,v\n";
        int k = 0;
        // The values 1 to 4 are written without decimals, so the running count is also the
        // expected text.
        for (const std::string& date : words(c.dates)) expected += date + "," + std::to_string(++k) + "\n";
        EXPECT_EQ(text.value(), expected);
    }
}

TEST(DelimitedWrite, UndatedDataGetAnIndexColumn)
{
    const std::vector<double> values{1.25, -0.5};
    const std::vector<double> cycle{0.75};
    const DelimitedColumn columns[] = {{"x", values, 0}, {"cycle", cycle, 1}};
    // A default axis has no dates, so rows are numbered from 1, and the cycle, which starts at row
    // 1, leaves the first line empty.
    EXPECT_EQ(trendex::formatDelimited({}, columns).value(), "index,x,cycle\n1,1.25,\n2,-0.5,0.75\n");

    // Names that would not read back as names are quoted: a number, blanks
    // around, a line break; an empty one stays a column.
    const DelimitedColumn odd[] = {{"2015", values, 0}, {" x ", values, 0}, {"a\nb", values, 0}, {"", values, 0}};
    const std::string text = trendex::formatDelimited({}, odd).value();
    // The header is cut at the line break before the first row's index, because one of the names
    // holds a line break itself. The last name is empty, which is why the header ends in a comma.
    EXPECT_EQ(text.substr(0, text.find("\n1,")), "index,\"2015\",\" x \",\"a\nb\",");
    // Quoted names come back with their blanks, while blanks around unquoted fields are dropped.
    EXPECT_EQ(trendex::delimitedColumns(text).value(), (std::vector<std::string>{"2015", " x ", "a\nb", ""}));
    // A column with an empty name can be chosen by its number.
    const DelimitedSeries unnamed = trendex::readDelimited(text, "4").value();
    EXPECT_EQ(unnamed.values, values);
    // A first header starting as a byte order mark does, or as UTF-16 does.
    for (const char* start : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        // A file that begins with these bytes unquoted would be taken for one with a byte order
        // mark, or for UTF-16, and the header would be lost or the file refused.
        DateAxis axis = trendex::regularDateAxis(Frequency::annual, 1990, 0, DateForm::year).value();
        axis.header = std::string(start) + "year";
        const std::string dated = trendex::formatDelimited(axis, std::span(odd).first(1)).value();
        // Two quotes and the separator add 3 characters to the header.
        EXPECT_EQ(dated.substr(0, axis.header.size() + 3), "\"" + axis.header + "\",");
        EXPECT_EQ(trendex::readDelimited(dated).value().dateHeader, axis.header);
    }
    // A column without a name is called by its number in messages. Unlike the empty column after a
    // trailing separator it holds values, so it counts.
    EXPECT_EQ(refusalOf("date,,x\n1990,1,2\n1991,,3\n1992,3,4\n", "1"),
              "Line 3 of the file has no value for column 1 (its field is empty): fill in or remove the missing "
              "observations, or choose another column");
}

TEST(DelimitedWrite, Refusals)
{
    const std::vector<double> values{1, 2, 3};
    const DelimitedColumn one[] = {{"x", values, 0}};
    const DateAxis quarterly = trendex::regularDateAxis(Frequency::quarterly, 1990, 1, DateForm::yearQuarter).value();
    // Checks the code and returns the message, so that each line below compares one text. It uses
    // EXPECT because the ASSERT macros return without a value and cannot stand in a function that
    // returns one.
    const auto message = [](const trendex::Result<std::string>& r, ErrorCode code) {
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.status().code(), code);
        return r.status().message();
    };
    // The semicolon is accepted in reading but not in writing.
    EXPECT_EQ(message(trendex::formatDelimited(quarterly, one, {';', 17}), ErrorCode::outOfRange),
              "The separator of a written table must be a comma or a tab");
    // The number formatter takes more than 17 digits as 17, while the table writer refuses them.
    // The message also shows that 0 asks for four decimals.
    EXPECT_EQ(message(trendex::formatDelimited(quarterly, one, {',', 18}), ErrorCode::outOfRange),
              "The number of significant digits must lie between 1 and 17 (or be 0 for four decimals); it is 18");
    EXPECT_EQ(message(trendex::formatDelimited(quarterly, {}), ErrorCode::outOfRange),
              "A table needs at least one column");
    const DelimitedColumn empty[] = {{"x", {}, 0}};
    EXPECT_EQ(message(trendex::formatDelimited(quarterly, empty), ErrorCode::outOfRange),
              "There is nothing to write: every column is empty");
    // An infinity is refused, whereas a NaN is written as an empty field; the point is named
    // counting from one.
    const std::vector<double> infinite{1, std::numeric_limits<double>::infinity()};
    const DelimitedColumn bad[] = {{"x", infinite, 0}};
    EXPECT_EQ(message(trendex::formatDelimited(quarterly, bad), ErrorCode::notFinite),
              "Point 2 of the column \"x\" is not a finite number: a table holds finite values only");
    // x fills points 1 to 3 and y, starting at 5, fills points 6 to 8, so points 4 and 5 would be
    // rows without any value.
    const DelimitedColumn apart[] = {{"x", values, 0}, {"y", values, 5}};
    EXPECT_EQ(message(trendex::formatDelimited(quarterly, apart), ErrorCode::outOfRange),
              "The columns leave points 4 to 5 of the table without a value: the columns must meet or overlap");
    // A start of 2 to the power 60 must be refused from its size alone, before any rows are laid
    // out.
    const DelimitedColumn far[] = {{"x", values, std::ptrdiff_t{1} << 60}};
    EXPECT_EQ(message(trendex::formatDelimited(quarterly, far), ErrorCode::outOfRange),
              "The column \"x\" starts too far from the first point of the series");

    // Irregular dates cannot be continued; regular ones stop at the year 9999.
    const DelimitedSeries daily = readFixture("dexuseu-daily.csv");
    // Starting one row later, the five values reach a sixth row, for which the daily file has no
    // date.
    const DelimitedColumn past[] = {{"x", daily.values, 1}};
    EXPECT_EQ(message(trendex::formatDelimited(trendex::dateAxisOf(daily), past), ErrorCode::outOfRange),
              "The table runs past the dates of the series (its points 1 to 5): dates that are not annual, quarterly "
              "or monthly cannot be continued");
    // Three years from 9998 end in 10000, one past the last that can be written.
    const DateAxis late = trendex::regularDateAxis(Frequency::annual, 9998, 0, DateForm::year).value();
    EXPECT_EQ(message(trendex::formatDelimited(late, one), ErrorCode::outOfRange),
              "The dates of the table must be days of the years 0 to 9999: the rows written run past them, or a date "
              "given is not a day of the calendar");
    // The form and frequency are set but the list of dates is empty, so there is nothing to count
    // from.
    const DateAxis noStart{DateForm::isoDate, Frequency::quarterly, {}, ""};
    EXPECT_EQ(message(trendex::formatDelimited(noStart, one), ErrorCode::outOfRange),
              "The dates of the table need the date of the first point of the series");

    // Regular dates from a start typed in.
    EXPECT_EQ(trendex::regularDateAxis(Frequency::monthly, 1990, 13, DateForm::yearMonth).status().message(),
              "The start month must lie between 1 and 12; it is 13");
    // The period starts from 1 for quarterly and monthly data; 0 is what annual data use.
    EXPECT_EQ(trendex::regularDateAxis(Frequency::quarterly, 1990, 0, DateForm::yearQuarter).status().message(),
              "The start quarter must lie between 1 and 4; it is 0");
    EXPECT_EQ(trendex::regularDateAxis(Frequency::monthly, 1990, 1, DateForm::yearQuarter).status().message(),
              "Dates of this form cannot show monthly data");
    // A form may be coarser than the data only if it still tells the rows apart: four quarters of
    // one year would all read 1990.
    EXPECT_EQ(trendex::regularDateAxis(Frequency::quarterly, 1990, 1, DateForm::year).status().message(),
              "Dates of this form cannot show quarterly data");
    EXPECT_EQ(trendex::regularDateAxis(Frequency::other, 1990, 1, DateForm::year).status().message(),
              "Regular dates are annual, quarterly or monthly");
    EXPECT_EQ(trendex::regularDateAxis(Frequency::annual, 10000, 0, DateForm::year).status().message(),
              "The start year must lie between 0 and 9999; it is 10000");
    // The third quarter starts in July, so the first row is 1 July 1947 and the third falls in the
    // next year. The header date is the one regularDateAxis gives.
    const DateAxis typed = trendex::regularDateAxis(Frequency::quarterly, 1947, 3, DateForm::isoDate).value();
    EXPECT_EQ(trendex::formatDelimited(typed, one).value(), "date,x\n1947-07-01,1\n1947-10-01,2\n1948-01-01,3\n");
}

TEST(DelimitedWrite, RoundTripsAreExact)
{
    // Doubles that need all 17 digits, the extremes, a negative zero.
    const std::vector<double> hard{
        0.1,  1.0 / 3.0,         -2.0 / 7.0,          2182.681, 1e-300, 4.9406564584124654e-324, 1.7976931348623157e308,
        -0.0, 3.141592653589793, 123456789012345678.0};
    // Together these files have each frequency, files with and without dates, and three
    // separators, so the dates and not just the numbers are carried through the writer.
    const char* const files[] = {"gdpc1-quarterly.csv", "oecd-gdp-semicolon.csv", "eurostat-quarters.tsv",
                                 "indpro-monthly.csv",  "residuals-exponent.csv", "nile-annual.csv",
                                 "dexuseu-daily.csv"};
    ScratchDir scratch;
    for (const char* file : files) {
        // The first column is chosen by number because some of the files hold several series.
        const DelimitedSeries in = readFixture(file, "1");
        std::vector<double> values(in.values.size());
        // The dates and names stay those of the file while its numbers are replaced. The ten hard
        // values repeat in turn, so the file of 13 months meets them all and that of eight
        // quarters the first eight.
        for (std::size_t k = 0; k < values.size(); ++k) values[k] = hard[k % hard.size()];
        const DelimitedColumn column[] = {{in.name, values, 0}};
        for (const char separator : {',', '\t'}) {
            // Each of the 14 writes goes to the same path, so all but the first replace an
            // existing file.
            const std::string path = scratch.path("out.csv");
            ASSERT_TRUE(trendex::writeDelimitedFile(path, trendex::dateAxisOf(in), column, {separator, 17}).ok());
            const trendex::Result<DelimitedSeries> back = trendex::readDelimitedFile(path);
            ASSERT_TRUE(back.ok()) << file << ": " << back.status().message();
            ASSERT_EQ(back->values.size(), values.size()) << file;
            for (std::size_t k = 0; k < values.size(); ++k)
                EXPECT_EQ(bitsOf(back->values[k]), bitsOf(values[k])) << file << " point " << k;
            EXPECT_EQ(back->name, in.name) << file;
            EXPECT_EQ(back->form, in.form) << file;
            EXPECT_EQ(back->frequency, in.frequency) << file;
            EXPECT_EQ(back->startYear, in.startYear) << file;
            EXPECT_EQ(back->startPeriod, in.startPeriod) << file;
            // Data without dates are written under the header index, so the name of the first
            // column is not that of the input there.
            EXPECT_EQ(back->dateHeader, in.form == DateForm::none ? "index" : in.dateHeader) << file;
            EXPECT_EQ(datesOf(back.value()), datesOf(in)) << file;
        }
    }
    // After all the writes the folder holds out.csv and nothing else.
    EXPECT_EQ(scratch.entries(), 1u);  // no temporary file is left behind
}

TEST(DelimitedWrite, AFailedWriteLeavesTheFileAsItWas)
{
    ScratchDir scratch;
    // The file exists beforehand, so the test can tell a write refused in time from one that has
    // already emptied it.
    const std::string path = scratch.write("kept.csv", "date,x\n1990,1\n");
    const std::vector<double> infinite{std::numeric_limits<double>::infinity()};
    const DelimitedColumn bad[] = {{"x", infinite, 0}};
    EXPECT_FALSE(trendex::writeDelimitedFile(path, {}, bad).ok());
    EXPECT_EQ(scratch.read("kept.csv"), "date,x\n1990,1\n");

    // The folder absent does not exist, and the write must not create it; the count of entries
    // below would show it.
    const trendex::Status nowhere = trendex::writeTextFile(scratch.path("absent/out.csv"), "x");
    EXPECT_EQ(nowhere.code(), ErrorCode::cannotWrite);
    EXPECT_EQ(nowhere.message(),
              "The file " + scratch.path("absent/out.csv") + " cannot be written: No such file or directory");
    EXPECT_EQ(scratch.entries(), 1u);
}

TEST(DelimitedWrite, FullStopsWhateverTheLocale)
{
    // A German locale writes 2,5 through printf and iostreams; the table must not.
    const char* const name = "de_DE.UTF-8";
    std::locale german;
    // The constructor throws std::runtime_error when the system lacks the locale, and the skip
    // leaves the test before any global state is changed.
    try {
        german = std::locale(name);
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no " << name << " locale on this machine";
    }
    // Both global locales are changed, the one iostreams take up and the one printf and strtod
    // follow, and both have to be put back before the test ends, since other tests run in the same
    // process.
    const std::locale previous = std::locale::global(german);
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, name);

    // All the writing and reading is done while the German locale is in force; the results are
    // kept and checked after it is gone.
    const std::vector<double> values{2.5, 1234567.25, -1e-05};
    const DelimitedColumn column[] = {{"x", values, 0}};
    const trendex::Result<std::string> text = trendex::formatDelimited({}, column, {',', 17});
    const trendex::Result<std::string> fixed = trendex::formatDelimited({}, column, {'\t', trendex::fourDecimals});
    const trendex::Result<DelimitedSeries> decimalComma = trendex::readDelimited("date;x\n1990;2,5\n1991;1.234,5\n");
    // Under this locale strtod would stop at the full stop and give 2.
    const double plain = trendex::parseNumber("2.5").value;

    // The C++ locale goes back last, because installing a named locale globally also sets the C
    // one.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(text.value(), "index,x\n1,2.5\n2,1234567.25\n3,-1.0000000000000001e-05\n");
    EXPECT_EQ(fixed.value(), "index\tx\n1\t2.5000\n2\t1234567.2500\n3\t0.0000\n");
    // The comma is a decimal mark here because the file is parted by semicolons, not because of
    // the locale.
    EXPECT_EQ(decimalComma.value().values, (std::vector<double>{2.5, 1234.5}));
    EXPECT_EQ(plain, 2.5);
}
