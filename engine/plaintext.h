// Series in the program's plain data files: lines of numbers separated by
// spaces, with at most a short header of text lines above them. The desktop
// program's reader (io/reader.h) classifies and splits each line with these
// functions and adds its messages, questions and capacity; readPlainText reads
// a whole text as one series for other callers (the Python module), refusing
// anything that would cut the series short.
//
// THE LINES
// - A line of numbers holds nothing but digits, signs (+ -), commas, full
//   stops, tabs and spaces (a line of blanks only included), and the letters
//   e and E inside a piece written in exponent notation ("1.2e-05", "3E+11").
//   Every other line, and an empty one, is a text line.
// - Its numbers: every comma is deleted (commas group thousands: 1,234.5 is
//   1234.5), then the line is split at spaces, runs of spaces counting as one;
//   leading tabs and spaces and trailing ones are dropped. Each piece is a
//   number as parseNumber reads it with the full stop (a tab inside a piece,
//   "1.5<tab>2", makes it no number).
// - Lines end in LF, CRLF or CR; the text after the last line break is a last
//   line when it is not empty.
//
// THE LAYOUTS
// The first line of numbers fixes the layout: one number, univariate (each
// line gives its first number); two, indexed (each line gives an index, then
// the observation; a line of one number is an observation whose index follows
// the previous one); any other count, joined (every number of every line, in
// order), but only when joining is asked for.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/status.h"

namespace trendex {

// Text lines among the first this many lines of a file are its header.
constexpr std::size_t plainHeaderLines = 5;

// Whether line is a line of numbers (see above). O(length).
bool isNumberLine(std::string_view line);

enum class PieceProblem {
    none,
    notANumber,  // a piece is not written as a number
    tooLarge,    // a piece is written as a number beyond the largest double
    tooMany,     // the line holds more numbers than the limit asked for
};

struct NumberLine {
    std::vector<double> numbers;
    PieceProblem problem = PieceProblem::none;
    std::string piece;  // the piece that is no number (notANumber, tooLarge)
};

// The numbers of a line of numbers, as described above; at most limit of
// them (a line with more is PieceProblem::tooMany, numbers then incomplete).
// O(length).
NumberLine splitNumberLine(std::string_view line, std::size_t limit = std::numeric_limits<std::size_t>::max());

enum class PlainLayout { univariate, indexed, joined };

struct PlainSeries {
    std::vector<double> values;
    std::vector<double> index;  // the index read with each value (indexed), else 0, 1, 2, ...
    PlainLayout layout = PlainLayout::univariate;
    std::size_t headerLines = 0;  // text lines above the series
};

// The whole text as one series. Refused with ErrorCode::badFormat, naming
// the line, when a text line follows the header (beyond line 5) and anything
// but blank lines comes after it, when a piece of a line is not a number, when
// the first line of numbers holds neither one nor two numbers and join is
// false, and when the text holds no number. O(length of the text).
Result<PlainSeries> readPlainText(std::string_view text, bool join = false);

}  // namespace trendex
