// Series in delimited files (CSV, TSV and the semicolon files of countries
// that write a decimal comma), as statistical offices, central banks and
// statistics packages write them: a header row naming the columns, usually a
// date column, then one or more columns of values. The reader takes one
// value column as a series, with its name, its dates, and the frequency and
// start date the dates imply; the writer writes series back with dates in the
// input's form. Plain functions over text (the caller reads the file) and
// convenience functions over a path; no locale is consulted anywhere.
//
// THE TABLE
// - The header row is the first line that is not blank (after a UTF-8 byte
//   order mark, which is skipped). It must split into at least two fields,
//   none of them a number (but in quotes: "2015" names a column) and at
//   least one holding a letter, and the next line that is not blank into as
//   many. When that line holds a date (as the date column is found below)
//   the text is a table; otherwise the lines after the header (up to five
//   are looked at) must all split alike, and one must hold a number. A text
//   that does not pass is not a delimited table (looksDelimited is false;
//   the plain layouts of numbers, with or without commas and header lines,
//   do not pass). A text starting with a UTF-16 byte order mark is refused.
// - The separator is the first of tab, semicolon and comma that splits the
//   header and those lines alike.
// - Fields may be quoted as in RFC 4180: "a,b" is one field, a doubled quote
//   inside quotes is a quote, and a quoted field may span lines. Blanks
//   around a field are dropped. Lines end in LF, CRLF or CR. Blank lines are
//   skipped wherever they are; every other line must hold one field per
//   column. Lines are counted in the file as an editor counts them (a quoted
//   line break counts), from 1.
//
// THE DATE COLUMN
// The first data row decides it:
// - the leftmost column whose field is a date written with a period or a
//   month: 1947-01-01 (isoDate), 1947-01 (yearMonth), 1947Q1 or 1947q1
//   (yearQuarter), 1947-Q1 (yearDashQuarter), 1947:1 (yearColonQuarter) or
//   1947:01 (yearColonMonth), 1947M01 or 1947M1 (yearLetterMonth);
// - otherwise the leftmost column whose header names a time (holds one of the
//   words date, time, year, period, quarter, month, obs, datum, zeit, jahr,
//   in any case; "observation_date", "TIME_PERIOD", "Year") and whose field
//   is a plain year of four digits (year); or the first column, with an
//   empty header, holding a plain year;
// - otherwise, when the first column's header is empty or "index" and its
//   field is a whole number, it is an index column (the rows' numbers, as the
//   writer writes for undated data): it is neither dates nor values;
// - otherwise there is no date column. But when the first column's header
//   names a time and its field is text that is none of these forms (such as
//   01/01/1947), the read is refused and the message names the forms read.
// Every date of the series must be written in the form of that first row's
// date. A colon date is a quarter when every date of the series has a
// one-digit period from 1 to 4 (1947:1 ... 1947:4), otherwise a month (1 to
// 12).
//
// FREQUENCY AND START
// The first two dates of the series fix the step. A step of one month, three
// months or twelve months (the same day of the month, or both the last day
// of their months) makes the series monthly, quarterly or annual, and then
// every date must be the one a step after the date before it. Any other step
// (daily, weekly, irregular dates) makes it Frequency::other, and then each
// date must only be later than the one before. A series of one value is
// quarterly, monthly or annual by its form (other for isoDate). The start is
// the year and the quarter or month of the first date (0 for annual);
// startYear and startPeriod are 0 for other and undated series.
//
// VALUES AND MISSING VALUES
// - Values are numbers as parseNumber reads them (exponent notation
//   included). In a semicolon table, a column holding a comma in any field is
//   read with the decimal comma (1234,5 and 1.234,5 are 1234.5); otherwise and
//   in every comma or tab table the full stop is the decimal mark, and a
//   thousands separator (1,234) is refused with the field named.
// - A missing value is an empty field or one of ".", "..", ":", "NA", "N/A",
//   "n.a.", "#N/A", "NaN", "null" (in any case). Missing values at the start
//   or the end of the column are dropped: a series that starts later than
//   the others of its file is read from its first value, with that value's
//   date. A missing value inside the series is refused, naming the line.
// - Any other text in the column is refused, naming the line and the field.
//
// Every refusal is a Result without a value and an ErrorCode::badFormat
// message naming the line and what to do (ErrorCode::cannotRead when a file
// cannot be opened or read); a read never delivers part of a series.
// Reading is O(length of the text) and holds the series and its dates only.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numbertext.h"
#include "engine/status.h"

namespace trendex {

enum class Frequency { annual, quarterly, monthly, other };

// How a date column writes its dates (see above); none: no date column.
enum class DateForm {
    none,
    isoDate,           // 1947-01-01
    yearMonth,         // 1947-01
    yearQuarter,       // 1947Q1
    yearDashQuarter,   // 1947-Q1
    yearColonQuarter,  // 1947:1
    yearColonMonth,    // 1947:01
    yearLetterMonth,   // 1947M01
    year,              // 1947
};

// A date as the calendar day it names: a quarter, month or year is stamped
// with its first day (1947Q2 is 1947-04-01). text is the field as the file
// writes it (empty for dates the program makes).
struct DateStamp {
    int year = 0;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    std::string text;
};

// One series read from a delimited table.
struct DelimitedSeries {
    std::string name;  // the header of its column (may be empty)
    std::vector<double> values;
    Frequency frequency = Frequency::other;
    int startYear = 0;    // the year of the first value; 0 for other and undated series
    int startPeriod = 0;  // its quarter (1 to 4) or month (1 to 12); 0 for annual, other and undated
    DateForm form = DateForm::none;
    std::vector<DateStamp> dates;      // one per value; empty without a date column
    std::string dateHeader;            // the header of the date column (or the index column)
    std::vector<std::string> columns;  // the names of the table's value columns, in order
    std::size_t column = 0;            // the number of the one read among them, from 1
    std::size_t firstLine = 0;         // the line of the file that holds the first value
    char separator = ',';              // ',', ';' or '\t'
    bool decimalComma = false;         // the column was read with the decimal comma
};

// Whether text is a delimited table (the header row and the lines after it
// as described above). Looks at the first lines only.
bool looksDelimited(std::string_view text);

// The names of the table's value columns, in order (every column but the
// date column or index column, and but a column with an empty header and no
// field filled, as a separator at the end of every line makes). Refused as
// readDelimited refuses a text that is not a table or a line with the wrong
// number of fields.
Result<std::vector<std::string>> delimitedColumns(std::string_view text);

// Reads one value column of the table as a series. column picks it by its
// header (exactly, or else ignoring case when that picks one) or by its
// number among the value columns counted from 1; empty: the only value
// column. With several value columns and none chosen, or a column that is not
// there, the refusal lists the columns.
Result<DelimitedSeries> readDelimited(std::string_view text, std::string_view column = {});

// The whole contents of a file. ErrorCode::cannotRead, with the system's
// reason, when it cannot be opened or read.
Result<std::string> readTextFile(const std::string& path);

// readDelimited on the contents of the file at path.
Result<DelimitedSeries> readDelimitedFile(const std::string& path, std::string_view column = {});

// The dates of the rows a table is written with: row 0 is point 0 of the
// series the dates belong to.
// - form none: an index column, "index", holding the row numbers from 1
//   (row r holds r + 1);
// - annual, quarterly or monthly: dates[0] is the date of row 0, and the
//   other rows step from it by 12, 3 or 1 months (rows before 0 and beyond the
//   series included), keeping the day of dates[0] (the last day of a
//   shorter month where it has no such day), or as the last days of their
//   months when dates[0] is the last day of its month from the 28th on (and
//   dates[1], when given, the last of its own: 1947-04-30, 1947-07-31);
// - other: row r has dates[r], and no row outside them can be written.
// header is the date column's header ("date" when empty).
struct DateAxis {
    DateForm form = DateForm::none;
    Frequency frequency = Frequency::other;
    std::vector<DateStamp> dates;
    std::string header;
};

// The dates of a series read, to write its components with.
DateAxis dateAxisOf(const DelimitedSeries& series);

// Regular dates from a start typed in: the first day of the year, of quarter
// startPeriod (1 to 4) or of month startPeriod (1 to 12). Refuses
// Frequency::other, a period out of range, a year outside 0 to 9999 and a
// form that cannot show the frequency (quarters as years, months as quarters
// or years) with ErrorCode::outOfRange.
Result<DateAxis> regularDateAxis(Frequency frequency, int startYear, int startPeriod, DateForm form);

// A column to write: values[i] goes to row offset + i; rows the column does
// not reach, and NaN values (points a filter does not reach), are empty
// fields.
struct DelimitedColumn {
    std::string name;
    std::span<const double> values;
    std::ptrdiff_t offset = 0;
};

struct DelimitedFormat {
    char separator = ',';      // ',' or '\t'
    int digits = exactDigits;  // 1 to 17 significant digits, or fourDecimals
};

// The table: a header row (the date header, then the columns' names, quoted
// where they hold the separator, a quote, a line break or surrounding blanks,
// look like a number or start with a byte beyond ASCII, which might be taken
// for a byte order mark), then one row from the first row any column reaches
// to the last, each a date (axis) and a field per column, numbers by
// formatNumber, lines ended by LF. Refused, nothing written, with
// ErrorCode::outOfRange for no column or no value at all, a separator or
// digits out of range, columns that leave rows between them that none
// reaches, a column starting more than 10^12 rows from row 0, a row without
// a date (other dates, or no start) or a date beyond the years 0 to 9999;
// with ErrorCode::notFinite for an infinite value. O(rows x columns).
Result<std::string> formatDelimited(const DateAxis& axis, std::span<const DelimitedColumn> columns,
                                    const DelimitedFormat& format = {});

// Writes content to path so that an existing file is replaced only once the
// new one is complete (a temporary file beside it, then renamed over it).
// ErrorCode::cannotWrite with the system's reason.
Status writeTextFile(const std::string& path, std::string_view content);

// formatDelimited written by writeTextFile.
Status writeDelimitedFile(const std::string& path, const DateAxis& axis, std::span<const DelimitedColumn> columns,
                          const DelimitedFormat& format = {});

}  // namespace trendex
