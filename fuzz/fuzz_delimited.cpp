// The engine's delimited tables: the input is read as a table with no column
// chosen, by the number its last byte gives, and by the name of its first
// value column. A refusal must carry a message and no series; a series read
// must be sound (values, all finite; one date per value when dated; the dates
// in sequence at the frequency given, the start that of the first date) and
// survive the writer: written with 17 digits and read again, the same doubles
// bit for bit, the same dates, form, frequency and start. The number parser
// runs on the input too: a number it reads is finite and reads back exactly
// from what formatNumber writes. Links the engine only.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/delimited.h"
#include "engine/numbertext.h"

namespace {

// Ends the process through abort rather than assert, so the check also holds in builds that define
// NDEBUG, and the fuzzer keeps the input that led there. The message goes to stderr first, as
// abort does not return.
void require(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "unsound: %s\n", what);
    std::abort();
}

// Compares representations, not values: == would take 0.0 and -0.0 as equal, and a sign lost in
// the round trip would go unnoticed.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Puts year and month on one line of whole months, so that a step across a year's end is plain
// subtraction: 1999-12 gives 23999 and 2000-01 gives 24000, one apart. The day plays no part.
long long monthIndex(const trendex::DateStamp& d) { return static_cast<long long>(d.year) * 12 + d.month - 1; }

// Strict order: two equal dates are not before one another, so a repeated date fails the sequence
// check in checkSeries.
bool before(const trendex::DateStamp& a, const trendex::DateStamp& b)
{
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

// The order of the checks matters: later ones index by what earlier ones have established, and
// require does not return on failure.
void checkSeries(const trendex::DelimitedSeries& s)
{
    using trendex::Frequency;
    require(!s.values.empty(), "a series without values");
    for (const double v : s.values) require(std::isfinite(v), "a value that is not finite");
    // Column numbers count from 1. The range must hold before the next line subtracts 1, since a
    // column of 0 would wrap to a huge index.
    require(s.column >= 1 && s.column <= s.columns.size(), "the column's number");
    require(s.name == s.columns[s.column - 1], "the name is not the column's");
    require(s.firstLine >= 2, "the first value on the header's line");
    require(!s.decimalComma || s.separator == ';', "a decimal comma outside a semicolon table");
    // An undated series is finished here; the code below takes the first date and would have none.
    if (s.form == trendex::DateForm::none) {
        require(s.dates.empty() && s.frequency == Frequency::other, "dates without a date form");
        require(s.startYear == 0 && s.startPeriod == 0, "a start without dates");
        return;
    }
    require(s.dates.size() == s.values.size(), "not one date per value");
    for (const trendex::DateStamp& d : s.dates)
        require(d.year >= 0 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31,
                "a date outside the calendar");
    // Months between neighbouring dates; 0 stands for no fixed step, where only the strict order
    // is asked for.
    const long long step = s.frequency == Frequency::annual      ? 12
                           : s.frequency == Frequency::quarterly ? 3
                           : s.frequency == Frequency::monthly   ? 1
                                                                 : 0;
    // Starts at the second date, so a single date passes at any frequency. With a fixed step the
    // days are not compared: January 31 to February 28 counts as one month.
    for (std::size_t k = 1; k < s.dates.size(); ++k) {
        if (step != 0)
            require(monthIndex(s.dates[k]) - monthIndex(s.dates[k - 1]) == step, "regular dates a step apart");
        else
            require(before(s.dates[k - 1], s.dates[k]), "dates in sequence");
    }
    // There is a first date, as the values are not empty and the dates are as many.
    const trendex::DateStamp& first = s.dates.front();
    switch (s.frequency) {
    case Frequency::annual: require(s.startYear == first.year && s.startPeriod == 0, "the annual start"); break;
    // Integer division maps months 1-3 to quarter 1 and 10-12 to 4: for November, (11 - 1) / 3 + 1
    // = 4. The first date may lie in any month of its quarter.
    case Frequency::quarterly:
        require(s.startYear == first.year && s.startPeriod == (first.month - 1) / 3 + 1, "the quarterly start");
        break;
    case Frequency::monthly:
        require(s.startYear == first.year && s.startPeriod == first.month, "the monthly start");
        break;
    case Frequency::other: require(s.startYear == 0 && s.startPeriod == 0, "a start of other data"); break;
    }
}

void checkRoundTrip(const trendex::DelimitedSeries& s)
{
    const trendex::DelimitedColumn column[] = {{"value", s.values, 0}};
    // The reader is not told which separator was written, so it has to recognise both by itself.
    for (const char separator : {',', '\t'}) {
        const trendex::Result<std::string> text =
            trendex::formatDelimited(trendex::dateAxisOf(s), column, {separator, trendex::exactDigits});
        require(text.ok(), "a series read that cannot be written");
        const trendex::Result<trendex::DelimitedSeries> back = trendex::readDelimited(text.value());
        // Prints the reader's own reason before the abort below, whose fixed text would not tell
        // it.
        if (!back.ok()) std::fprintf(stderr, "%s\n", back.status().message().c_str());
        require(back.ok(), "a table written that cannot be read");
        const trendex::DelimitedSeries& b = back.value();
        // Must come before the loop, which indexes both series by the count of the first.
        require(b.values.size() == s.values.size(), "the count after a round trip");
        for (std::size_t k = 0; k < s.values.size(); ++k)
            require(sameBits(b.values[k], s.values[k]), "a value changed by a round trip");
        require(b.form == s.form && b.frequency == s.frequency, "the dates' form or frequency after a round trip");
        require(b.startYear == s.startYear && b.startPeriod == s.startPeriod, "the start after a round trip");
        require(b.dates.size() == s.dates.size(), "the dates after a round trip");
        for (std::size_t k = 0; k < s.dates.size(); ++k) {
            require(b.dates[k].year == s.dates[k].year && b.dates[k].month == s.dates[k].month &&
                        b.dates[k].day == s.dates[k].day,
                    "a date changed by a round trip");
        }
    }
}

// The table flag is tested one way only: a series requires it, but a text that looks like a table
// may still be refused.
void checkRead(std::string_view text, std::string_view column, bool table)
{
    const trendex::Result<trendex::DelimitedSeries> read = trendex::readDelimited(text, column);
    if (!read.ok()) {
        require(!read.status().message().empty(), "a refusal without a message");
        return;
    }
    require(table, "a series read from a text that is not a table");
    checkSeries(read.value());
    checkRoundTrip(read.value());
}

void checkNumber(std::string_view text, char mark)
{
    const trendex::ParsedNumber parsed = trendex::parseNumber(text, mark);
    if (parsed.kind != trendex::NumberKind::number) return;
    require(std::isfinite(parsed.value), "a number that is not finite");
    // Read back with the default mark, whichever mark the first parse was given.
    const trendex::ParsedNumber back = trendex::parseNumber(trendex::formatNumber(parsed.value));
    require(back.kind == trendex::NumberKind::number && sameBits(back.value, parsed.value),
            "a number changed by writing and reading it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool table = trendex::looksDelimited(text);
    checkRead(text, {}, table);
    // The remainder gives "0" to "3", so 0, below the first column, is tried too; a last byte of
    // 65 asks for "1". The size is tested first because size - 1 would wrap on an empty input. The
    // temporary string lives until checkRead returns.
    if (size > 0) checkRead(text, std::to_string(data[size - 1] % 4), table);
    const trendex::Result<std::vector<std::string>> columns = trendex::delimitedColumns(text);
    if (columns.ok() && !columns.value().empty()) checkRead(text, columns.value().front(), table);
    if (size <= 64) {
        checkNumber(text, '.');
        checkNumber(text, ',');
    }
    return 0;
}
