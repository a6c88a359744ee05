/*
 * Turns plain text into one numeric series. readPlainText drives the work: nextLine cuts off a
 * line, isNumberLine decides between text and numbers, and splitNumberLine converts the pieces
 * with parseNumber. The first line taken as numbers fixes the layout, which then decides how later
 * lines feed the values and their index. Classification is looser than conversion, so a line can
 * pass as numbers and still be refused with its line number when it is split.
 */
#include "engine/plaintext.h"

#include "engine/numbertext.h"

namespace trendex {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The letters e and E are left out on purpose: isNumberLine accepts them only after checking the
// piece that holds them.
bool numberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == ',' || c == '-' || c == '.' || c == '\t' || c == ' ';
}

// The line with its commas deleted.
std::string withoutCommas(std::string_view line)
{
    std::string text;
    text.reserve(line.size());
    for (const char c : line)
        if (c != ',') text += c;
    return text;
}

// The next line of text from position at (moved past its line break); false
// at the end of the text.
bool nextLine(std::string_view text, std::size_t& at, std::string_view& line)
{
    // A line break at the very end leaves at equal to the size, so "1\n" gives one line and no
    // empty second one.
    if (at >= text.size()) return false;
    std::size_t end = at;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    line = text.substr(at, end - at);
    // CRLF must be stepped over as one break; taken as two, it would add an empty line, which
    // counts as text, after every line.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
        at = end + 2;
    else
        at = end < text.size() ? end + 1 : end;
    return true;
}

bool onlyBlankLinesFrom(std::string_view text, std::size_t at)
{
    for (; at < text.size(); ++at)
        if (!isBlank(text[at]) && text[at] != '\n' && text[at] != '\r') return false;
    return true;
}

Status badFormat(std::size_t line, const std::string& what)
{
    return Status(ErrorCode::badFormat, "Line " + std::to_string(line) + " of the file " + what);
}

}  // namespace

bool isNumberLine(std::string_view line)
{
    if (line.empty()) return false;
    bool exponent = false;
    for (const char c : line) {
        if (c == 'e' || c == 'E')
            exponent = true;
        else if (!numberCharacter(c))
            return false;
    }
    // Without an exponent the characters alone decide, so "1.2.3" passes here and is refused later
    // by splitNumberLine.
    if (!exponent) return true;
    // Every piece (between blanks) that holds an e must be a number written in
    // exponent notation.
    const std::string text = withoutCommas(line);
    std::size_t from = 0;
    while (from < text.size()) {
        while (from < text.size() && isBlank(text[from])) ++from;
        std::size_t end = from;
        while (end < text.size() && !isBlank(text[end])) ++end;
        const std::string_view piece = std::string_view(text).substr(from, end - from);
        // Only notANumber makes the line text. A piece that is too large stays in a line of
        // numbers, so that splitNumberLine can report it as such.
        if (piece.find_first_of("eE") != std::string_view::npos && parseNumber(piece).kind == NumberKind::notANumber)
            return false;
        from = end;
    }
    return true;
}

NumberLine splitNumberLine(std::string_view line, std::size_t limit)
{
    NumberLine result;
    const std::string text = withoutCommas(line);
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    std::size_t from = 0;
    for (;;) {
        while (from < end && (isBlank(text[from]) || text[from] == '\n')) ++from;
        if (from >= end) break;
        std::size_t space = text.find(' ', from);
        // The search runs over the untrimmed text and can find a space beyond end: for
        // "5<tab><space>" end is 1 and the space is at 2.
        if (space == std::string::npos || space > end) space = end;
        // Tested only once another piece is known to exist, so a line of exactly limit numbers
        // with blanks after it is no problem.
        if (result.numbers.size() == limit) {
            result.problem = PieceProblem::tooMany;
            return result;
        }
        const std::string_view piece = std::string_view(text).substr(from, space - from);
        const ParsedNumber number = parseNumber(piece);
        if (number.kind != NumberKind::number) {
            result.problem = number.kind == NumberKind::tooLarge ? PieceProblem::tooLarge : PieceProblem::notANumber;
            result.piece = std::string(piece);
            return result;
        }
        result.numbers.push_back(number.value);
        from = space + 1;
    }
    return result;
}

Result<PlainSeries> readPlainText(std::string_view text, bool join)
{
    PlainSeries series;
    bool fixed = false;
    std::size_t at = 0;
    std::size_t lineNumber = 0;
    std::string_view line;
    while (nextLine(text, at, line)) {
        ++lineNumber;
        if (!isNumberLine(line)) {
            if (lineNumber <= plainHeaderLines) {
                // Text within the first lines is skipped even after the series has begun, but
                // counts as header only before the layout is fixed.
                if (!fixed) ++series.headerLines;
                continue;
            }
            // An empty line beyond the header ends the series if nothing but blanks and breaks
            // follow. Either way reading stops here, so the rest is scanned at most once.
            if (onlyBlankLinesFrom(text, at) && line.find_first_not_of(" \t") == std::string_view::npos) break;
            return badFormat(lineNumber, "holds text where a line of numbers belongs: only the first " +
                                             std::to_string(plainHeaderLines) +
                                             " lines may hold a header; remove the text or the lines after it");
        }
        NumberLine numbers = splitNumberLine(line);
        if (numbers.problem == PieceProblem::tooLarge)
            return badFormat(lineNumber, "holds \"" + numbers.piece + "\", a number too large to be held");
        if (numbers.problem != PieceProblem::none)
            return badFormat(lineNumber, "holds \"" + numbers.piece + "\", which is not a number");
        const std::size_t count = numbers.numbers.size();
        if (!fixed) {
            if (count == 1) {
                series.layout = PlainLayout::univariate;
            } else if (count == 2) {
                series.layout = PlainLayout::indexed;
            } else if (join) {
                series.layout = PlainLayout::joined;
            } else {
                return badFormat(lineNumber, "holds " + std::to_string(count) +
                                                 " numbers: a line holds an observation, or an index and an "
                                                 "observation; lines of several numbers make one series only when "
                                                 "they are joined");
            }
            fixed = true;
        }
        // Once the layout is fixed, a line of blanks adds nothing and does not end the series; the
        // cases below rely on at least one number.
        if (count == 0) continue;
        switch (series.layout) {
        case PlainLayout::univariate:
            // The index is pushed before the value, so the size is still the position of the new
            // value and counting starts at 0.
            series.index.push_back(static_cast<double>(series.values.size()));
            series.values.push_back(numbers.numbers[0]);
            break;
        case PlainLayout::indexed:
            if (count >= 2) {
                series.index.push_back(numbers.numbers[0]);
                series.values.push_back(numbers.numbers[1]);
            } else {
                // A lone number is an observation: after index 1990 it gets 1991, and 0 when it
                // opens the series.
                series.index.push_back(series.index.empty() ? 0.0 : series.index.back() + 1);
                series.values.push_back(numbers.numbers[0]);
            }
            break;
        case PlainLayout::joined:
            for (const double v : numbers.numbers) {
                series.index.push_back(static_cast<double>(series.values.size()));
                series.values.push_back(v);
            }
            break;
        }
    }
    if (series.values.empty())
        return Status(ErrorCode::badFormat, "The file holds no number: a data file holds one observation a line");
    return series;
}

}  // namespace trendex
