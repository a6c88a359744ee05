/*
 * Reads comma, semicolon or tab separated text into one series of values, dated where the text has
 * dates, and writes columns of values back as a table. Reading goes in layers: nextRecord splits
 * fields, findTable settles the separator and the header, layoutOf walks the rows to tell the date
 * column from the value columns, and readDelimited walks them again to convert the chosen column
 * and check its dates. Both walks start from a copy of the same Cursor, just after the header.
 * Writing checks and builds the complete text in memory before writeTextFile touches the disk.
 */
#include "engine/delimited.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace trendex {

namespace {

// The largest std::size_t, so it can mark "no column" and also fails a test such as number <=
// names.size().
constexpr std::size_t none = static_cast<std::size_t>(-1);
// Lines after the header that decide whether a text is a table.
constexpr std::size_t lookAhead = 5;
// At most this many names are listed in a message.
constexpr std::size_t namesListed = 20;
// The farthest a written column may start from point 0 (far beyond any date).
constexpr std::ptrdiff_t maxOffset = 1000000000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Changes ASCII letters only and does not depend on the locale; the bytes of other UTF-8
// characters pass through as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (lower(a[k]) != lower(b[k])) return false;
    return true;
}

std::string lineText(std::size_t line) { return "Line " + std::to_string(line) + " of the file"; }

// A field as a message shows it: tabs and line breaks made visible, a long
// one cut short.
std::string shown(std::string_view field)
{
    std::string text;
    for (const char c : field) {
        if (c == '\t')
            text += "<tab>";
        else if (c == '\r' || c == '\n')
            text += ' ';
        else
            text += c;
    }
    // The limit is tested on the text after tabs were spelled out, while the length reported is
    // that of the field itself. A field of 60 letters shows its first 24 and then "... (60
    // characters)".
    if (text.size() > 40) text = text.substr(0, 24) + "... (" + std::to_string(field.size()) + " characters)";
    return text;
}

std::string inQuotes(std::string_view name) { return "\"" + shown(name) + "\""; }

// "A", "A" and "B", "A", "B" and "C" (at most namesListed of them).
std::string listOf(const std::vector<std::string>& names)
{
    std::string text;
    const std::size_t shownCount = std::min(names.size(), namesListed);
    for (std::size_t k = 0; k < shownCount; ++k) {
        // The " and " goes before a name only when it is the last of the whole list. With 25
        // names, 20 are joined by commas and the " and 5 more" below closes the sentence.
        if (k > 0) text += (k + 1 == names.size()) ? " and " : ", ";
        text += inQuotes(names[k]);
    }
    if (shownCount < names.size()) text += " and " + std::to_string(names.size() - shownCount) + " more";
    return text;
}

// ---------------------------------------------------------------- records

struct Cursor {
    // A view and not a copy, so the text must outlive the cursor and a Table or Layout that holds
    // one.
    std::string_view text;
    std::size_t pos = 0;
    std::size_t line = 1;
};

// After either of the two faults the cursor stands in the middle of a record, so callers stop
// there and do not read on.
enum class RecordOutcome { record, end, unclosedQuote, textAfterQuote };

struct Record {
    std::vector<std::string> fields;
    // Kept because the quotes themselves are gone from fields, and headerNamesColumns must still
    // tell a quoted 2015 from a number.
    std::vector<bool> quoted;  // by field: written in quotes
    std::size_t line = 0;      // where it starts (where it went wrong, for a fault)
    bool blank = false;
};

// In a tab separated text a tab must not be skipped as padding, or empty fields would vanish and
// the later ones move to the left.
bool isBlank(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }

bool endsLine(char c) { return c == '\r' || c == '\n'; }

// One record (a line, or more when a quoted field holds line breaks) from the
// cursor on.
RecordOutcome nextRecord(Cursor& c, char separator, Record& record)
{
    const std::string_view t = c.text;
    // A line break at the end of the last line opens no further record: the cursor then stands at
    // the end of the text and the outcome is end.
    if (c.pos >= t.size()) return RecordOutcome::end;
    record.line = c.line;
    bool anyQuoted = false;
    std::size_t count = 0;  // the strings of the last record are used again
    // Each turn reads one field. A separator leads to another turn even at the end of the text, so
    // "a," gives two fields, the second empty.
    for (;;) {
        while (c.pos < t.size() && isBlank(t[c.pos], separator)) ++c.pos;
        if (count == record.fields.size()) record.fields.emplace_back();
        if (count == record.quoted.size()) record.quoted.push_back(false);
        // Taken after the vector has grown, since emplace_back may move the strings and leave an
        // earlier reference dangling.
        std::string& field = record.fields[count];
        field.clear();
        // A quote opens a quoted field only as its first character after blanks; further on in an
        // unquoted field, as in 5" pipe, it is plain text.
        record.quoted[count] = c.pos < t.size() && t[c.pos] == '"';
        ++count;
        if (record.quoted[count - 1]) {
            anyQuoted = true;
            ++c.pos;
            for (;;) {
                if (c.pos >= t.size()) {
                    record.fields.resize(count);
                    // record.line still holds the line where the record starts. The cursor has run
                    // to the end of the text by now, and its line would not help to find the
                    // quote.
                    return RecordOutcome::unclosedQuote;
                }
                const char ch = t[c.pos];
                if (ch == '"') {
                    // Two quotes in a row stand for one quote inside the field, so "a""b" reads as
                    // a"b; a single one closes the field.
                    if (c.pos + 1 < t.size() && t[c.pos + 1] == '"') {
                        field += '"';
                        c.pos += 2;
                        continue;
                    }
                    ++c.pos;
                    break;
                }
                // A line break inside quotes belongs to the field but must still be counted, or
                // later messages would name the wrong line. For a CR LF pair the CR is added here
                // and the LF by the common code below, so the pair counts as one line.
                if (endsLine(ch)) {
                    ++c.line;
                    if (ch == '\r' && c.pos + 1 < t.size() && t[c.pos + 1] == '\n') {
                        field += ch;
                        ++c.pos;
                    }
                }
                field += t[c.pos];
                ++c.pos;
            }
            while (c.pos < t.size() && isBlank(t[c.pos], separator)) ++c.pos;
            if (c.pos < t.size() && t[c.pos] != separator && !endsLine(t[c.pos])) {
                // A quoted field may span lines, so the message gets the line of the stray text
                // and not the one where the record starts.
                record.line = c.line;
                record.fields.resize(count);
                return RecordOutcome::textAfterQuote;
            }
        } else {
            const std::size_t from = c.pos;
            while (c.pos < t.size() && t[c.pos] != separator && !endsLine(t[c.pos])) ++c.pos;
            // Blanks before the field were skipped at the top of the loop; those after it are cut
            // here. Blanks inside quotes are kept.
            std::size_t to = c.pos;
            while (to > from && isBlank(t[to - 1], separator)) --to;
            field.assign(t.substr(from, to - from));
        }
        if (c.pos < t.size() && t[c.pos] == separator) {
            ++c.pos;
            continue;
        }
        if (c.pos < t.size()) {
            // A CR LF pair is passed as one line end; taken singly it would count two lines and
            // yield an extra blank record.
            if (t[c.pos] == '\r' && c.pos + 1 < t.size() && t[c.pos + 1] == '\n') ++c.pos;
            ++c.pos;
            ++c.line;
        }
        break;
    }
    record.fields.resize(count);
    record.quoted.resize(count);
    // A line holding just "" or just separators is not blank: it counts as a record and must have
    // the right number of fields.
    record.blank = !anyQuoted && count == 1 && record.fields[0].empty();
    return RecordOutcome::record;
}

// The next record that is not blank.
RecordOutcome nextFilled(Cursor& c, char separator, Record& record)
{
    // blank is looked at only once the outcome is record, because nextRecord does not set it for
    // the other outcomes.
    RecordOutcome outcome = RecordOutcome::end;
    while ((outcome = nextRecord(c, separator, record)) == RecordOutcome::record && record.blank) {}
    return outcome;
}

// ------------------------------------------------------------------ dates

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must lie in 1 to 12, as it indexes the table directly.
int daysIn(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

bool isMonthEnd(const DateStamp& d) { return d.day == daysIn(d.year, d.month); }

bool sameDay(const DateStamp& a, const DateStamp& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool before(const DateStamp& a, const DateStamp& b)
{
    // The order is strict: a date does not come before itself, which lets readDelimited refuse
    // repeated dates with the same test.
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

// The date months after d: the same day (the month's last where it is
// shorter), or the month's last day in endMode.
DateStamp advance(const DateStamp& d, long long months, bool endMode)
{
    // Counts months from January of year 0, which makes the step plain addition. 2015-11-30 and 3
    // months: 2015 * 12 + 10 + 3 = 24193, which is year 2016 and month index 1, so February, and
    // the day 30 is cut to 29.
    const long long index = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
    // Division in C++ rounds towards zero, so negative indexes are rounded down by hand. Index -1
    // gives year -((1 + 11) / 12) = -1, and then month -1 + 12 + 1 = 12, the December before year
    // 0.
    const long long year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    DateStamp next;
    // The clamp keeps the conversion to int in range, and a year this far out fails validStamp.
    // The month is worked out from the unclamped year, so it stays in 1 to 12.
    next.year = static_cast<int>(std::clamp(year, -100000LL, 100000LL));
    next.month = static_cast<int>(index - year * 12) + 1;
    const int last = daysIn(next.year, next.month);
    next.day = endMode ? last : std::min(d.day, last);
    return next;
}

bool endModeOf(const DateStamp& first, const DateStamp* second)
{
    // A last day of a month is ambiguous: 2015-02-28 may mean day 28 or the month's end. A second
    // date of 2015-03-31 settles it as month ends and 2015-03-28 as day 28; with no second date
    // the first decides alone.
    return isMonthEnd(first) && first.day >= 28 && (second == nullptr || isMonthEnd(*second));
}

bool isQuarterForm(DateForm form)
{
    return form == DateForm::yearQuarter || form == DateForm::yearDashQuarter || form == DateForm::yearColonQuarter;
}

bool isColonForm(DateForm form) { return form == DateForm::yearColonQuarter || form == DateForm::yearColonMonth; }

// A field read as a date. A colon date is read as a quarter here (when it can
// be one); the column decides later.
struct RawDate {
    DateForm form = DateForm::none;
    DateStamp stamp;
    int period = 0;               // the number after the colon
    bool couldBeQuarter = false;  // a colon date with one digit from 1 to 4
};

bool digitsAt(std::string_view s, std::size_t from, std::size_t count, int& value)
{
    // value may be partly filled when the result is false, so it counts only after true. The
    // callers ask for four digits at most, so the sum cannot overflow an int.
    if (from + count > s.size()) return false;
    value = 0;
    for (std::size_t k = from; k < from + count; ++k) {
        if (!isDigit(s[k])) return false;
        value = value * 10 + (s[k] - '0');
    }
    return true;
}

std::optional<RawDate> parseDate(std::string_view s)
{
    RawDate date;
    int year = 0;
    // The length and the character after the year pick the form. The parts of the stamp that a
    // form does not write keep the defaults of DateStamp.
    if (s.size() < 4 || s.size() > 10 || !digitsAt(s, 0, 4, year)) return std::nullopt;
    date.stamp.year = year;
    const std::size_t n = s.size();
    int month = 0;
    int day = 0;
    if (n == 4) {
        date.form = DateForm::year;
    } else if (n == 10 && s[4] == '-' && s[7] == '-' && digitsAt(s, 5, 2, month) && digitsAt(s, 8, 2, day)) {
        // The month is tested before daysIn uses it as an index. The right shape with an
        // impossible day, such as 2015-02-30, is no date at all and is not tried in another form.
        if (month < 1 || month > 12 || day < 1 || day > daysIn(year, month)) return std::nullopt;
        date.form = DateForm::isoDate;
        date.stamp.month = month;
        date.stamp.day = day;
    } else if (n == 7 && s[4] == '-' && digitsAt(s, 5, 2, month)) {
        if (month < 1 || month > 12) return std::nullopt;
        date.form = DateForm::yearMonth;
        date.stamp.month = month;
    } else if ((n == 6 && (s[4] == 'Q' || s[4] == 'q')) || (n == 7 && s[4] == '-' && (s[5] == 'Q' || s[5] == 'q'))) {
        int quarter = 0;
        if (!digitsAt(s, n - 1, 1, quarter) || quarter < 1 || quarter > 4) return std::nullopt;
        date.form = n == 6 ? DateForm::yearQuarter : DateForm::yearDashQuarter;
        // A quarter is held as its first month: quarter 3 gives 3 * 2 + 1 = 7, July. Steps between
        // quarters are then steps of three months.
        date.stamp.month = 3 * (quarter - 1) + 1;
    } else if ((n == 6 || n == 7) && (s[4] == ':' || s[4] == 'M' || s[4] == 'm')) {
        if (!digitsAt(s, 5, n - 5, month) || month < 1 || month > 12) return std::nullopt;
        if (s[4] == ':') {
            date.period = month;
            // 1947:3 may be a quarter and is held as July for now, while 1947:03 has seven
            // characters and 1947:5 exceeds 4, so both are months at once.
            date.couldBeQuarter = n == 6 && month <= 4;
            date.form = date.couldBeQuarter ? DateForm::yearColonQuarter : DateForm::yearColonMonth;
            date.stamp.month = date.couldBeQuarter ? 3 * (month - 1) + 1 : month;
        } else {
            date.form = DateForm::yearLetterMonth;
            date.stamp.month = month;
        }
    } else {
        return std::nullopt;
    }
    // The date as written is kept so that messages can repeat it exactly.
    date.stamp.text.assign(s);
    return date;
}

// The two colon forms must pass as one, since a monthly column may go from 1947:4, read as a
// quarter, to 1947:5, read as a month.
bool sameFamily(DateForm a, DateForm b) { return a == b || (isColonForm(a) && isColonForm(b)); }

void appendPadded(std::string& text, int value, int width)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? -value : value);
    if (value < 0) text += '-';
    // The width counts digits without the sign, and a longer number is not cut: 7 in width 2 gives
    // 07, and -5 in width 4 gives -0005.
    for (auto length = result.ptr - buffer; length < width; ++length) text += '0';
    text.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// d in the form (for the forms with periods, the period d falls in).
void appendDate(std::string& text, const DateStamp& d, DateForm form)
{
    if (form == DateForm::none) return;
    appendPadded(text, d.year, 4);
    // Integer division puts three months in each quarter: August gives (8 - 1) / 3 = 2 and so '3'.
    const char quarter = static_cast<char>('1' + (d.month - 1) / 3);
    switch (form) {
    case DateForm::isoDate:
        text += '-';
        appendPadded(text, d.month, 2);
        text += '-';
        appendPadded(text, d.day, 2);
        break;
    case DateForm::yearMonth:
        text += '-';
        appendPadded(text, d.month, 2);
        break;
    case DateForm::yearQuarter: text += {'Q', quarter}; break;
    case DateForm::yearDashQuarter: text += {'-', 'Q', quarter}; break;
    case DateForm::yearColonQuarter: text += {':', quarter}; break;
    case DateForm::yearColonMonth:
        text += ':';
        appendPadded(text, d.month, 2);
        break;
    case DateForm::yearLetterMonth:
        text += 'M';
        appendPadded(text, d.month, 2);
        break;
    case DateForm::year:
    case DateForm::none: break;
    }
}

std::string render(const DateStamp& d, DateForm form)
{
    std::string text;
    appendDate(text, d, form);
    return text;
}

// These must be in lower case, because namesTime lowers the header's words and then compares
// exactly.
const char* const timeWords[] = {"date", "time", "year", "period", "quarter", "month", "obs", "datum", "zeit", "jahr"};

// Whether a header names a time: one of its words (runs of letters) is a
// time word.
bool namesTime(std::string_view header)
{
    // Whole words are compared, so "Obs_Date" matches by "obs" but "update" does not. Whatever is
    // not an ASCII letter ends a word.
    std::size_t k = 0;
    while (k < header.size()) {
        const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        while (k < header.size() && !isLetter(header[k])) ++k;
        std::string word;
        while (k < header.size() && isLetter(header[k])) word += lower(header[k++]);
        for (const char* time : timeWords)
            if (word == time) return true;
    }
    return false;
}

bool isPlainYear(std::string_view field)
{
    const std::optional<RawDate> date = parseDate(field);
    return date && date->form == DateForm::year;
}

bool isWholeNumber(std::string_view field)
{
    // Takes digits alone, with no sign or decimal mark, and sets no limit on their number; code
    // that converts such a field must guard against overflow itself.
    return !field.empty() && std::all_of(field.begin(), field.end(), isDigit);
}

// ----------------------------------------------------------------- values

bool isMissing(std::string_view field)
{
    // Compared without regard to case, so "nan" and "Null" match too.
    static constexpr std::string_view marks[] = {".", "..", ":", "NA", "N/A", "n.a.", "#N/A", "NaN", "null"};
    if (field.empty()) return true;
    return std::any_of(std::begin(marks), std::end(marks),
                       [&](std::string_view m) { return sameIgnoringCase(m, field); });
}

bool looksLikeNumber(std::string_view field, char separator)
{
    // A number too large to be held still looks like a number here; readDelimited refuses it later
    // with a message of its own. In a semicolon table 1,5 counts as well, since the comma may be
    // the decimal mark.
    return parseNumber(field, '.').kind != NumberKind::notANumber ||
           (separator == ';' && parseNumber(field, ',').kind != NumberKind::notANumber);
}

bool hasLetter(std::string_view field)
{
    return std::any_of(field.begin(), field.end(), [](char c) {
        // Bytes from 0x80 up belong to UTF-8 characters beyond ASCII and count as letters, so that
        // a header in another script can name columns.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

// Whether a field that is not a number would be one without its commas and
// full stops: a thousands separator, most likely.
bool groupedDigits(std::string_view field)
{
    std::string bare;
    for (const char c : field)
        if (c != ',' && c != '.') bare += c;
    // The size test asks that at least one mark was removed: 1,234.5 becomes 12345 and passes. The
    // answer only adds a hint to a refusal.
    return bare.size() < field.size() && parseNumber(bare).kind == NumberKind::number;
}

// ------------------------------------------------------------------ table

struct Table {
    char separator = ',';
    std::vector<std::string> header;
    std::size_t headerLine = 0;
    // Whoever walks the rows takes a copy of this, so the table can be walked again from the
    // start.
    Cursor body;  // just after the header
};

// At least two fields, none a number (unless quoted: "2015" is a name), one
// with a letter.
bool headerNamesColumns(const Record& record, char separator)
{
    if (record.fields.size() < 2) return false;
    bool letter = false;
    for (std::size_t k = 0; k < record.fields.size(); ++k) {
        if (!record.quoted[k] && looksLikeNumber(record.fields[k], separator)) return false;
        // One letter in one field is enough, so an unnamed first column, as in ",gdp", does not
        // spoil the header.
        letter = letter || hasLetter(record.fields[k]);
    }
    return letter;
}

// Whether a field of the first data row is a date: written with a period or
// a month, or a plain year under a header that names a time.
bool datedField(std::string_view field, std::string_view header)
{
    const std::optional<RawDate> date = parseDate(field);
    return date && (date->form != DateForm::year || namesTime(header));
}

// Tries each separator on the header and the first few rows and returns the first that fits, or
// nothing. It looks at the start of the text only; the remaining rows are checked by forEachRow.
std::optional<Table> findTable(std::string_view text)
{
    // The comma comes last because it also occurs inside fields. The header "date;price, real"
    // over the row "1947;1,5" splits at commas into two fields each and even shows the number 5,
    // so it would pass as a comma table if that were tried first.
    for (const char separator : {'\t', ';', ','}) {
        Cursor c{text};
        Record record;
        if (nextFilled(c, separator, record) != RecordOutcome::record) continue;
        if (!headerNamesColumns(record, separator)) continue;
        // The cursor is copied into the table before the loop below moves it on, which keeps body
        // at the first line after the header.
        Table table{separator, record.fields, record.line, c};
        // A first row with a date makes a table; without one, every row
        // looked at must fit, and one must hold a number.
        bool fits = true;
        bool valueSeen = false;
        // An unsound record just ends the look-ahead. The rows before it can still make a table,
        // and forEachRow then reports the fault with its line.
        for (std::size_t seen = 0; seen < lookAhead && nextFilled(c, separator, record) == RecordOutcome::record;
             ++seen) {
            if (record.fields.size() != table.header.size()) {
                fits = false;
                break;
            }
            // A date in the first row settles the matter at once. A later row with a wrong number
            // of fields is then refused by its line number, and the text is not rejected as a
            // whole.
            if (seen == 0) {
                for (std::size_t k = 0; k < record.fields.size(); ++k)
                    if (datedField(record.fields[k], table.header[k])) return table;
            }
            for (const std::string& field : record.fields) valueSeen = valueSeen || looksLikeNumber(field, separator);
        }
        if (fits && valueSeen) return table;
    }
    return std::nullopt;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    // Left in place, the mark would become part of the first column's name, and a quote after it
    // would not open a quoted field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

const std::string notATable =
    "The file is not a delimited table: its first line must name the columns, separated by commas, semicolons or "
    "tabs, and the lines after it must hold a field for each column";

Status refusal(std::string message) { return {ErrorCode::badFormat, std::move(message)}; }

// Every data record of the table, in order, to visit (which returns a Status:
// a refusal stops the walk and is returned), or the refusal of the first
// record that is not sound.
template <typename Visit>
Status forEachRow(const Table& table, Visit&& visit)
{
    Cursor c = table.body;
    Record record;
    for (;;) {
        const RecordOutcome outcome = nextFilled(c, table.separator, record);
        if (outcome == RecordOutcome::end) return {};
        if (outcome == RecordOutcome::unclosedQuote) {
            return refusal(lineText(record.line) +
                           " opens a quoted field that is never closed: close it with a quote, or remove the quote");
        }
        if (outcome == RecordOutcome::textAfterQuote) {
            return refusal(lineText(record.line) +
                           " has text after the closing quote of a field: put the whole field in quotes, and double "
                           "every quote inside it");
        }
        if (record.fields.size() != table.header.size()) {
            std::string message = lineText(record.line) + " has " + std::to_string(record.fields.size()) +
                                  (record.fields.size() == 1 ? " field" : " fields") + " where the header names " +
                                  std::to_string(table.header.size()) +
                                  " columns: each line needs one field for each column";
            if (table.separator == ',')
                message += " (a number written with a thousands separator, such as 1,234, makes two fields)";
            return refusal(message);
        }
        // visit may index record.fields by the position of a header column, as the counts were
        // just compared. The record is used again for the next row, so visit must copy what it
        // wants to keep.
        Status status = visit(record);
        if (!status.ok()) return status;
    }
}

// What the header and the rows say of the table's columns.
struct Layout {
    Table table;
    // This serves for dates and for a plain index alike, so test indexColumn as well before
    // reading its fields as dates.
    std::size_t dateColumn = none;  // the date column, or the index column
    bool indexColumn = false;
    // Runs in step with valueNames: the position chosenColumn returns indexes both, and the entry
    // here leads to the field in a record.
    std::vector<std::size_t> valueColumns;  // positions in the header
    std::vector<std::string> valueNames;
    std::vector<bool> comma;             // by column: a field holds a comma (semicolon tables only)
    std::string firstDate;               // the date column's field in the first row
    DateForm dateForm = DateForm::none;  // its form (a colon date's yet to be decided)
    std::size_t rows = 0;
};

Result<Layout> layoutOf(std::string_view text)
{
    // These are the two UTF-16 byte order marks. The test comes before findTable, which would
    // otherwise reject the text with a message that does not name the cause.
    if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF")
        return refusal("The file is written in UTF-16: save it as UTF-8 or as plain text, and read it again");
    std::optional<Table> table = findTable(withoutByteOrderMark(text));
    if (!table) return refusal(notATable);

    Layout layout;
    layout.table = std::move(*table);
    const std::vector<std::string>& header = layout.table.header;
    std::vector<bool> filled(header.size(), false);
    layout.comma.assign(header.size(), false);
    std::vector<std::string> firstRow;
    std::size_t firstRowLine = 0;
    const bool semicolons = layout.table.separator == ';';
    const Status rows = forEachRow(layout.table, [&](const Record& record) {
        // A record has at least one field, so an empty firstRow means that no row was seen yet.
        if (firstRow.empty()) {
            firstRow = record.fields;
            firstRowLine = record.line;
        }
        ++layout.rows;
        for (std::size_t k = 0; k < record.fields.size(); ++k) {
            if (!record.fields[k].empty()) filled[k] = true;
            // A single comma, as in 1,5, marks the whole column as using decimal commas. In the
            // other tables a comma does not have this meaning.
            if (semicolons && record.fields[k].find(',') != std::string::npos) layout.comma[k] = true;
        }
        return Status{};
    });
    if (!rows.ok()) return rows;
    if (firstRow.empty()) return refusal(notATable);

    // The date column: by a field written as a date with a period or a month,
    // else by a header naming a time over a plain year.
    for (std::size_t k = 0; k < header.size() && layout.dateColumn == none; ++k) {
        // A period or a month in the field is proof enough, whatever the header says. A plain year
        // is not, because a value of 1947 looks the same.
        const std::optional<RawDate> date = parseDate(firstRow[k]);
        if (date && date->form != DateForm::year) layout.dateColumn = k;
    }
    for (std::size_t k = 0; k < header.size() && layout.dateColumn == none; ++k)
        if (namesTime(header[k]) && isPlainYear(firstRow[k])) layout.dateColumn = k;
    // This must come before the index test below, which would take the years of an unnamed column
    // for a plain index.
    if (layout.dateColumn == none && header[0].empty() && isPlainYear(firstRow[0])) layout.dateColumn = 0;
    // An index column is set apart from the values, but its numbers are not checked. The header
    // "index" is also what formatDelimited writes for a table without dates.
    if (layout.dateColumn == none && (header[0].empty() || sameIgnoringCase(header[0], "index")) &&
        isWholeNumber(firstRow[0])) {
        layout.dateColumn = 0;
        layout.indexColumn = true;
    }
    // Without this refusal a column of unreadable dates would be offered as a column of values,
    // and the series would be read without its dates. A number or a missing mark here does leave
    // the column among the values.
    if (layout.dateColumn == none && namesTime(header[0]) && !isMissing(firstRow[0]) &&
        !looksLikeNumber(firstRow[0], layout.table.separator)) {
        return refusal(lineText(firstRowLine) + " holds " + inQuotes(firstRow[0]) + " in the date column " +
                       inQuotes(header[0]) +
                       ", a date in a form this reader does not know: write the dates as 1947-01-01, 1947-01, "
                       "1947Q1, 1947-Q1, 1947:1, 1947M01 or 1947");
    }

    if (layout.dateColumn != none && !layout.indexColumn) {
        // The first row sets the family of forms for later dates even when its value is missing.
        layout.firstDate = firstRow[layout.dateColumn];
        if (const std::optional<RawDate> date = parseDate(layout.firstDate)) layout.dateForm = date->form;
    }
    for (std::size_t k = 0; k < header.size(); ++k) {
        if (k == layout.dateColumn) continue;
        // An unnamed column with something in it stays, and can be chosen by its number.
        if (header[k].empty() && !filled[k]) continue;  // a separator at the end of every line
        layout.valueColumns.push_back(k);
        layout.valueNames.push_back(header[k]);
    }
    return layout;
}

std::string chooseAmong(const std::vector<std::string>& names)
{
    if (names.size() == 1) return "choose the column " + listOf(names) + " by its name or by the number 1";
    return "choose one of the columns " + listOf(names) + " by its name or by its number from 1 to " +
           std::to_string(names.size());
}

// The position among the value columns of the one column names, or the
// refusal.
Result<std::size_t> chosenColumn(const Layout& layout, std::string_view column)
{
    const std::vector<std::string>& names = layout.valueNames;
    if (names.empty()) return refusal("The file has no column of values");
    if (column.empty()) {
        if (names.size() == 1) return std::size_t{0};
        return refusal("The file holds several series, in the columns " + listOf(names) +
                       ": choose one by its name or by its number from 1 to " + std::to_string(names.size()));
    }
    const auto matches = [&](bool ignoringCase) {
        std::vector<std::size_t> found;
        for (std::size_t k = 0; k < names.size(); ++k)
            if (ignoringCase ? sameIgnoringCase(names[k], column) : names[k] == column) found.push_back(k);
        return found;
    };
    // The exact spelling wins. With the columns GDP and gdp, asking for gdp finds one, while Gdp
    // finds both in the second search and is refused.
    std::vector<std::size_t> found = matches(false);
    if (found.empty()) found = matches(true);
    if (found.size() == 1) return found[0];
    if (found.size() > 1) {
        return refusal("The file has " + std::to_string(found.size()) + " columns named " + inQuotes(column) +
                       ": choose one by its number from 1 to " + std::to_string(names.size()) + " (the columns are " +
                       listOf(names) + ")");
    }
    // Names were tried first, so a column headed "2015" is found by that name before the text is
    // taken as a column number.
    if (isWholeNumber(column)) {
        const std::size_t digits = column.find_first_not_of('0');
        std::size_t number = 0;
        // Leading zeros do not count: 007 is column 7, and 000 leaves number at 0, which is
        // refused. Nine digits fit even a 32-bit size; a longer number becomes none, which is past
        // the last column and so refused too.
        if (digits != std::string_view::npos && column.size() - digits <= 9) {
            for (const char c : column.substr(digits)) number = number * 10 + static_cast<std::size_t>(c - '0');
        } else if (digits != std::string_view::npos) {
            number = none;
        }
        if (number >= 1 && number <= names.size()) return number - 1;
        return refusal("The file has no column number " + std::string(column) + ": " + chooseAmong(names));
    }
    // Asking for the date column gets its own message, as the name does exist in the header and
    // "no column" would mislead.
    if (layout.dateColumn != none && !layout.indexColumn && layout.table.header[layout.dateColumn] == column)
        return refusal(inQuotes(column) + " is the date column of the file: " + chooseAmong(names));
    return refusal("The file has no column " + inQuotes(column) + ": " + chooseAmong(names));
}

}  // namespace

// ------------------------------------------------------------------ reading

bool looksDelimited(std::string_view text) { return findTable(withoutByteOrderMark(text)).has_value(); }

// Walks the complete text and not just the header, so an unsound row far down refuses the list of
// names as well. The names come in the order of the column numbers, which count from 1.
Result<std::vector<std::string>> delimitedColumns(std::string_view text)
{
    Result<Layout> layout = layoutOf(text);
    if (!layout.ok()) return layout.status();
    return std::move(layout->valueNames);
}

// values and lines grow together, one entry for each row kept, and in a dated table so do dates
// and colonPeriods. Index k therefore means the same observation in all of them, which the checks
// after the walk rely on.
Result<DelimitedSeries> readDelimited(std::string_view text, std::string_view column)
{
    Result<Layout> analysed = layoutOf(text);
    if (!analysed.ok()) return analysed.status();
    const Layout& layout = analysed.value();
    const Result<std::size_t> chosen = chosenColumn(layout, column);
    if (!chosen.ok()) return chosen.status();
    const std::size_t valueColumn = layout.valueColumns[chosen.value()];
    const bool dated = layout.dateColumn != none && !layout.indexColumn;

    DelimitedSeries series;
    series.name = layout.valueNames[chosen.value()];
    series.columns = layout.valueNames;
    series.column = chosen.value() + 1;
    series.separator = layout.table.separator;
    if (layout.dateColumn != none) series.dateHeader = layout.table.header[layout.dateColumn];
    const std::string label = series.name.empty() ? "column " + std::to_string(series.column) : series.name;

    // One walk over the rows: missing values before the first value are
    // skipped, those after a value held back until the next value shows them
    // to be inside the series (a refusal) or the end shows them to be at its
    // end (dropped).
    series.decimalComma = series.separator == ';' && layout.comma[valueColumn];
    const char mark = series.decimalComma ? ',' : '.';
    // The dates as read (their colon periods apart, for the column to decide).
    std::vector<char> colonPeriods;  // a colon date's period, negative when it cannot be a quarter
    // Needed because the line cannot be worked out from the position: skipped values, blank lines
    // and quoted line breaks all shift it.
    std::vector<std::size_t> lines;  // of each value
    series.values.reserve(layout.rows);
    lines.reserve(layout.rows);
    if (dated) {
        series.dates.reserve(layout.rows);
        colonPeriods.reserve(layout.rows);
    }
    // Lines count from 1, so 0 can mean that there is no gap.
    std::size_t gapLine = 0;  // the first missing value after the last value read
    std::string gapField;
    const Status walked = forEachRow(layout.table, [&](const Record& record) {
        const std::string& field = record.fields[valueColumn];
        if (isMissing(field)) {
            // Takes note of the first gap only. The fields ., 1, 2, . give the values 1 and 2,
            // while 1, ., 3 is refused on reaching the 3, with the line of the gap in the message.
            if (!series.values.empty() && gapLine == 0) {
                gapLine = record.line;
                gapField = field;
            }
            return Status{};
        }
        if (gapLine != 0) {
            return refusal(lineText(gapLine) + " has no value for " + label + " (" +
                           (gapField.empty() ? std::string("its field is empty") : "it holds " + inQuotes(gapField)) +
                           "): fill in or remove the missing observations, or choose another column");
        }
        const ParsedNumber number = parseNumber(field, mark);
        if (number.kind == NumberKind::tooLarge) {
            return refusal(lineText(record.line) + " holds " + inQuotes(field) + " for " + label +
                           ", a number too large to be held");
        }
        if (number.kind != NumberKind::number) {
            std::string message =
                lineText(record.line) + " holds " + inQuotes(field) + " for " + label + ", which is not a number";
            if (groupedDigits(field)) message += ": write the numbers without thousands separators";
            return refusal(message);
        }
        series.values.push_back(number.value);
        lines.push_back(record.line);
        if (!dated) return Status{};
        // Rows with a missing value have returned by now, so their dates are neither checked nor
        // kept here.
        const std::string& dateField = record.fields[layout.dateColumn];
        std::optional<RawDate> date = parseDate(dateField);
        if (!date || !sameFamily(date->form, layout.dateForm)) {
            return refusal(lineText(record.line) + " holds " + inQuotes(dateField) + " in the date column " +
                           inQuotes(series.dateHeader) + ", which is not a date like " + inQuotes(layout.firstDate) +
                           ": correct the date");
        }
        if (series.dates.empty()) series.form = date->form;
        colonPeriods.push_back(static_cast<char>(date->couldBeQuarter ? date->period : -date->period));
        series.dates.push_back(std::move(date->stamp));
        return Status{};
    });
    if (!walked.ok()) return walked;
    if (series.values.empty()) {
        return refusal((series.name.empty() ? "Column " + std::to_string(series.column) : "The column " + series.name) +
                       " of the file holds no values");
    }
    // The line of the first value, which may lie below the first row when missing values lead the
    // column.
    series.firstLine = lines.front();
    if (!dated) return series;

    // A colon column holds quarters only when every date can be one.
    DateForm form = series.form;
    if (isColonForm(form)) {
        const bool quarters = std::all_of(colonPeriods.begin(), colonPeriods.end(), [](char p) { return p > 0; });
        form = quarters ? DateForm::yearColonQuarter : DateForm::yearColonMonth;
        // One period that cannot be a quarter turns the column into months, and the dates held as
        // quarters must follow: 1947:4 stood as October and goes back to April once 1947:5
        // appears.
        if (!quarters)
            for (std::size_t k = 0; k < colonPeriods.size(); ++k)
                series.dates[k].month = colonPeriods[k] > 0 ? colonPeriods[k] : -colonPeriods[k];
    }
    series.form = form;
    const std::vector<DateStamp>& dates = series.dates;

    // The step of the first two dates fixes the frequency.
    long long step = 0;
    bool endMode = false;
    if (dates.size() >= 2) {
        // From 1947-11 to 1948-02 this gives 12 + (2 - 11) = 3 months, a quarterly step.
        const long long months =
            (static_cast<long long>(dates[1].year) - dates[0].year) * 12 + (dates[1].month - dates[0].month);
        endMode = endModeOf(dates[0], &dates[1]);
        // The day must fit too. 2015-01-31 and 2015-02-28 are both month ends and make a monthly
        // series, but 2015-01-15 and 2015-02-16 do not, so step stays 0 and the frequency is
        // other.
        if ((months == 1 || months == 3 || months == 12) && sameDay(advance(dates[0], months, endMode), dates[1]))
            step = months;
    } else if (isQuarterForm(form)) {
        // With a single date the form has to decide. A full date says nothing of the frequency and
        // leaves step at 0.
        step = 3;
    } else if (form == DateForm::year) {
        step = 12;
    } else if (form != DateForm::isoDate) {
        step = 1;
    }
    series.frequency = step == 12  ? Frequency::annual
                       : step == 3 ? Frequency::quarterly
                       : step == 1 ? Frequency::monthly
                                   : Frequency::other;

    for (std::size_t k = 1; k < dates.size(); ++k) {
        const std::size_t line = lines[k];
        const std::size_t previousLine = lines[k - 1];
        if (step != 0) {
            // Counted from the first date and not from the one before, since a short month would
            // otherwise cut the day for good: after 2015-01-30 and 2015-02-28 the next is
            // 2015-03-30, not 2015-03-28.
            const DateStamp expected = advance(dates[0], step * static_cast<long long>(k), endMode);
            if (!sameDay(expected, dates[k])) {
                return refusal(lineText(line) + " has the date " + dates[k].text +
                               " out of sequence: " + render(expected, form) + " should follow " + dates[k - 1].text +
                               " on line " + std::to_string(previousLine) +
                               ". Put the rows in date order, remove repeated dates and fill in missing observations");
            }
        } else if (!before(dates[k - 1], dates[k])) {
            // Dates with no regular step may lie at any distance, but each must come later than
            // the one before.
            return refusal(lineText(line) + " has the date " + dates[k].text +
                           " out of sequence: it does not come after " + dates[k - 1].text + " on line " +
                           std::to_string(previousLine) + ". Put the rows in date order and remove repeated dates");
        }
    }

    if (series.frequency != Frequency::other) series.startYear = dates[0].year;
    // Quarters are held by their first month, so October gives 9 / 3 + 1 = 4.
    if (series.frequency == Frequency::quarterly) series.startPeriod = (dates[0].month - 1) / 3 + 1;
    if (series.frequency == Frequency::monthly) series.startPeriod = dates[0].month;
    return series;
}

Result<std::string> readTextFile(const std::string& path)
{
    std::error_code ec;
    // Tested first because on Linux a stream can open a directory and fail only on reading. An
    // error of the test itself counts as "not a directory" and is left for the opening to report.
    if (std::filesystem::is_directory(path, ec)) {
        return Status(ErrorCode::cannotRead, "The file " + path + " cannot be opened: " +
                                                 std::make_error_code(std::errc::is_a_directory).message());
    }
    // Cleared so that a code left by an earlier call is not reported; if the stream sets none, EIO
    // stands in for it below.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int code = errno;
        return Status(ErrorCode::cannotRead, "The file " + path + " cannot be opened: " +
                                                 std::generic_category().message(code != 0 ? code : EIO));
    }
    std::string content;
    char buffer[1 << 16];
    // The last block is usually short: read then reports failure, but gcount still tells how much
    // arrived. A file of 70000 bytes comes as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Reaching the end of the file sets the end and fail flags as a matter of course, so only bad
    // tells of a real read error.
    if (in.bad()) {
        const int code = errno;
        return Status(ErrorCode::cannotRead, "The file " + path + " cannot be read: " +
                                                 std::generic_category().message(code != 0 ? code : EIO));
    }
    return content;
}

Result<DelimitedSeries> readDelimitedFile(const std::string& path, std::string_view column)
{
    const Result<std::string> text = readTextFile(path);
    if (!text.ok()) return text.status();
    return readDelimited(text.value(), column);
}

// ------------------------------------------------------------------ writing

DateAxis dateAxisOf(const DelimitedSeries& series)
{
    DateAxis axis;
    axis.form = series.form;
    axis.frequency = series.frequency;
    axis.dates = series.dates;
    // The header of an index column is dropped, as formatDelimited names the first column of an
    // undated table itself.
    axis.header = series.form == DateForm::none ? std::string() : series.dateHeader;
    return axis;
}

namespace {

// Whether dates of the form can show a regular frequency.
bool formShows(DateForm form, Frequency frequency)
{
    // Monthly rows written as plain years would repeat the same date twelve times, so a form must
    // be at least as fine as the frequency.
    if (form == DateForm::year) return frequency == Frequency::annual;
    if (isQuarterForm(form)) return frequency == Frequency::annual || frequency == Frequency::quarterly;
    return true;
}

const char* frequencyWord(Frequency frequency)
{
    switch (frequency) {
    case Frequency::annual: return "annual";
    case Frequency::quarterly: return "quarterly";
    case Frequency::monthly: return "monthly";
    case Frequency::other: break;
    }
    return "other";
}

bool validStamp(const DateStamp& d)
{
    // The month is tested before the day, because daysIn uses it as an index. The years end at
    // 9999 since parseDate reads exactly four digits.
    return d.year >= 0 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= daysIn(d.year, d.month);
}

// A field as a written table holds it: quoted when it would not read back.
std::string fieldText(std::string_view text, char separator)
{
    // The text stays bare only if nextRecord would give it back unchanged and the header would
    // still pass as one. Separators, quotes and line breaks would split it, outer blanks would be
    // cut off, and a bare 2015 would make headerNamesColumns reject the line. The ';' makes the
    // number test accept decimal commas as well.
    const bool plain = text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos &&
                       (text.empty() || (!isBlank(text.front(), separator) && !isBlank(text.back(), separator) &&
                                         text.front() != '\t' && text.back() != '\t')) &&
                       !looksLikeNumber(text, ';') &&                                      // a name, not a number
                       (text.empty() || static_cast<unsigned char>(text.front()) < 0x80);  // nor a byte order mark
    if (plain) return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + "\"";
}

}  // namespace

Result<DateAxis> regularDateAxis(Frequency frequency, int startYear, int startPeriod, DateForm form)
{
    if (frequency == Frequency::other)
        return Status(ErrorCode::outOfRange, "Regular dates are annual, quarterly or monthly");
    if (startYear < 0 || startYear > 9999)
        return Status(ErrorCode::outOfRange,
                      "The start year must lie between 0 and 9999; it is " + std::to_string(startYear));
    // Stays 0 for annual data, for which startPeriod is neither checked nor used.
    const int periods = frequency == Frequency::quarterly ? 4 : frequency == Frequency::monthly ? 12 : 0;
    if (periods > 0 && (startPeriod < 1 || startPeriod > periods)) {
        return Status(ErrorCode::outOfRange, std::string("The start ") + (periods == 4 ? "quarter" : "month") +
                                                 " must lie between 1 and " + std::to_string(periods) + "; it is " +
                                                 std::to_string(startPeriod));
    }
    if (form == DateForm::none || !formShows(form, frequency)) {
        return Status(ErrorCode::outOfRange,
                      std::string("Dates of this form cannot show ") + frequencyWord(frequency) + " data");
    }
    DateAxis axis;
    axis.form = form;
    axis.frequency = frequency;
    DateStamp start;
    start.year = startYear;
    // Quarter 2 starts in month 3 * (2 - 1) + 1 = 4.
    start.month = frequency == Frequency::quarterly ? 3 * (startPeriod - 1) + 1
                  : frequency == Frequency::monthly ? startPeriod
                                                    : 1;
    // One date is enough, since formatDelimited works out the rows of a regular axis from the
    // first date.
    axis.dates.push_back(start);
    return axis;
}

// A column's offset is the row of its first value, counted from row 0, the first point of the
// series and its dates. Rows run from the smallest offset to the farthest end, and the text is
// returned complete or not at all.
Result<std::string> formatDelimited(const DateAxis& axis, std::span<const DelimitedColumn> columns,
                                    const DelimitedFormat& format)
{
    const auto refuse = [](ErrorCode code, std::string message) { return Status(code, std::move(message)); };
    if (format.separator != ',' && format.separator != '\t')
        return refuse(ErrorCode::outOfRange, "The separator of a written table must be a comma or a tab");
    if (format.digits < 0 || format.digits > exactDigits) {
        return refuse(ErrorCode::outOfRange,
                      "The number of significant digits must lie between 1 and 17 (or be 0 for four decimals); it is " +
                          std::to_string(format.digits));
    }
    if (columns.empty()) return refuse(ErrorCode::outOfRange, "A table needs at least one column");

    // The rows the columns reach, which must follow one another.
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> spans;
    for (const DelimitedColumn& column : columns) {
        // An empty column adds no rows, but it keeps its header and gets an empty field in each
        // row.
        if (column.values.empty()) continue;
        // The limit keeps the later arithmetic far from overflow: 12 months times 1000000000000
        // rows is about 1.2e13, well within 64 bits.
        if (column.offset < -maxOffset || column.offset > maxOffset) {
            return refuse(ErrorCode::outOfRange,
                          "The column " + inQuotes(column.name) + " starts too far from the first point of the series");
        }
        spans.emplace_back(column.offset, column.offset + static_cast<std::ptrdiff_t>(column.values.size()));
        for (std::size_t i = 0; i < column.values.size(); ++i) {
            // NaN passes on purpose, as it is written as an empty field; infinity has no such
            // form.
            if (std::isinf(column.values[i])) {
                return refuse(ErrorCode::notFinite, "Point " + std::to_string(i + 1) + " of the column " +
                                                        inQuotes(column.name) +
                                                        " is not a finite number: a table holds finite values only");
            }
        }
    }
    if (spans.empty()) return refuse(ErrorCode::outOfRange, "There is nothing to write: every column is empty");
    std::sort(spans.begin(), spans.end());
    const std::ptrdiff_t firstRow = spans.front().first;
    std::ptrdiff_t endRow = spans.front().second;
    for (const auto& [from, to] : spans) {
        // The ranges exclude their end and are sorted by start, so one pass finds a gap. Rows 0 to
        // 3 and 3 to 5 meet, while 0 to 3 and 5 to 8 leave rows 3 and 4 bare, reported as points 4
        // to 5.
        if (from > endRow) {
            return refuse(ErrorCode::outOfRange, "The columns leave points " + std::to_string(endRow + 1) + " to " +
                                                     std::to_string(from) +
                                                     " of the table without a value: the columns must meet or overlap");
        }
        // A long column may reach past one that starts later, so the end must not move back.
        endRow = std::max(endRow, to);
    }

    // The date of each row.
    const bool dated = axis.form != DateForm::none;
    const bool regular = dated && axis.frequency != Frequency::other;
    if (dated && axis.dates.empty())
        return refuse(ErrorCode::outOfRange, "The dates of the table need the date of the first point of the series");
    if (regular && !formShows(axis.form, axis.frequency)) {
        return refuse(ErrorCode::outOfRange,
                      std::string("Dates of this form cannot show ") + frequencyWord(axis.frequency) + " data");
    }
    // Regular dates can be counted on in both directions, but irregular ones exist only as listed,
    // so the rows must stay within the list.
    if (dated && !regular && (firstRow < 0 || endRow > static_cast<std::ptrdiff_t>(axis.dates.size()))) {
        return refuse(ErrorCode::outOfRange,
                      "The table runs past the dates of the series (its points 1 to " +
                          std::to_string(axis.dates.size()) +
                          "): dates that are not annual, quarterly or monthly cannot be continued");
    }
    const long long step = axis.frequency == Frequency::annual ? 12 : axis.frequency == Frequency::quarterly ? 3 : 1;
    const bool endMode = regular && endModeOf(axis.dates[0], axis.dates.size() >= 2 ? &axis.dates[1] : nullptr);
    if (dated) {
        const auto check = [&](const DateStamp& d) { return validStamp(d); };
        // Regular dates rise steadily, so the first and the last row written bound those between
        // them. Irregular dates have no such order to lean on and are checked one by one over the
        // rows written.
        const bool sound = regular ? check(axis.dates[0]) && check(advance(axis.dates[0], step * firstRow, endMode)) &&
                                         check(advance(axis.dates[0], step * (endRow - 1), endMode))
                                   : std::all_of(axis.dates.begin() + firstRow, axis.dates.begin() + endRow, check);
        if (!sound) {
            return refuse(ErrorCode::outOfRange,
                          "The dates of the table must be days of the years 0 to 9999: the rows written run past "
                          "them, or a date given is not a day of the calendar");
        }
    }

    const char separator = format.separator;
    // The default "date" is a word that namesTime knows, without which a column of plain years
    // would not read back as dates.
    std::string text = fieldText(dated ? (axis.header.empty() ? "date" : axis.header) : "index", separator);
    for (const DelimitedColumn& column : columns) {
        text += separator;
        text += fieldText(column.name, separator);
    }
    text += '\n';
    // An estimate that saves regrowing the string: 100 rows of 2 columns ask for 100 * (11 + 48) =
    // 5900 characters more. A longer text still fits, as the string can grow.
    text.reserve(text.size() + static_cast<std::size_t>(endRow - firstRow) * (11 + 24 * columns.size()));
    // Rows before the first point are negative, and on a regular axis they get earlier dates: row
    // -1 of a monthly table from 1947-01 is 1946-12.
    for (std::ptrdiff_t row = firstRow; row < endRow; ++row) {
        if (!dated)
            text += std::to_string(row + 1);
        else if (regular)
            appendDate(text, advance(axis.dates[0], step * row, endMode), axis.form);
        else
            appendDate(text, axis.dates[static_cast<std::size_t>(row)], axis.form);
        for (const DelimitedColumn& column : columns) {
            text += separator;
            const std::ptrdiff_t i = row - column.offset;
            // The separator is already written, so a row outside the column leaves an empty field
            // and the line keeps the field count that forEachRow asks for.
            if (i < 0 || i >= static_cast<std::ptrdiff_t>(column.values.size())) continue;
            appendNumber(text, column.values[static_cast<std::size_t>(i)], format.digits);  // nothing for NaN
        }
        text += '\n';
    }
    return text;
}

Status writeTextFile(const std::string& path, std::string_view content)
{
    const auto failed = [&](const std::string& reason) {
        return Status(ErrorCode::cannotWrite, "The file " + path + " cannot be written: " + reason);
    };
    // A name of its own for each call, so that calls at once do not meet.
    const std::size_t tag = std::hash<std::thread::id>{}(std::this_thread::get_id()) ^
                            static_cast<std::size_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Placed beside the target so that the rename stays within one directory. Until that rename
    // the old file remains as it was.
    const std::string temporary = path + ".partial-" + std::to_string(tag);
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return failed(std::generic_category().message(errno != 0 ? errno : EIO));
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    // Saved before close, which may change errno and hide the cause of a failed write.
    const int code = errno;
    out.close();
    std::error_code ec;
    // The stream keeps its error state, so this one test after close covers the write, the flush
    // and the close.
    if (!out) {
        std::filesystem::remove(temporary, ec);
        return failed(std::generic_category().message(code != 0 ? code : EIO));
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // Taken before the temporary file is removed, because remove uses the same ec and would
        // overwrite the reason.
        const std::string reason = ec.message();
        std::filesystem::remove(temporary, ec);
        return failed(reason);
    }
    return {};
}

Status writeDelimitedFile(const std::string& path, const DateAxis& axis, std::span<const DelimitedColumn> columns,
                          const DelimitedFormat& format)
{
    // The table is complete before a file is opened, so a refusal leaves an existing file as it
    // was.
    const Result<std::string> text = formatDelimited(axis, columns, format);
    if (!text.ok()) return text.status();
    return writeTextFile(path, text.value());
}

}  // namespace trendex
