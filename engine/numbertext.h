// Numbers as text, the same way in every file the program reads or writes:
// whatever the C locale or the global C++ locale, a number is written with a
// full stop and read with the decimal mark the file uses.
#pragma once

#include <string>
#include <string_view>

namespace trendex {

enum class NumberKind {
    number,      // a finite number; ParsedNumber::value holds it
    notANumber,  // the text is not written as a number
    tooLarge,    // written as a number, but beyond the largest double
};

struct ParsedNumber {
    NumberKind kind = NumberKind::notANumber;
    double value = 0;
};

// Reads the whole text as one number: an optional sign, digits with at most
// one decimal mark (at least one digit: "5", "-2.5", ".5", "5." are numbers),
// and an optional exponent, e or E with an optional sign and digits
// ("1.2e-05", "3E+11", "-4.5E3"). Nothing else: no blanks, no "inf" or "nan",
// no hexadecimal, no thousands separators ("1,234" is not a number).
//
// decimalMark is '.' (the default) or ','. With ',' the full stop may group
// the digits before the decimal comma in threes ("1.234.567,5" is 1234567.5;
// "1234,5" and "1.234" are numbers too, "12.34" is not).
//
// The value is the double nearest to the decimal number (std::from_chars),
// so the 17 significant digits formatNumber writes read back exactly. A
// number too small for a double reads as zero with its sign. O(length).
ParsedNumber parseNumber(std::string_view text, char decimalMark = '.');

// The number of significant digits that writes every double so that it reads
// back exactly.
constexpr int exactDigits = 17;
// The digits value that asks for the program's saved-series format instead:
// fixed point with four decimals.
constexpr int fourDecimals = 0;

// value written with a full stop, by std::to_chars (no locale is consulted):
// - digits 1 to 17: that many significant digits, trailing zeros dropped, in
//   exponent notation when the exponent is below -4 or at least digits
//   ("2276.6900000000001", "1.0000000000000001e-05" with 17; "2182.68" with
//   6); more than 17 counts as 17. A negative zero keeps its sign ("-0").
// - fourDecimals (or any digits below 1): fixed point with four decimals
//   ("2182.6810", "0.0000"; a value that rounds to zero has no sign).
// Empty for a value that is not finite.
std::string formatNumber(double value, int digits = exactDigits);

// formatNumber's text appended to text, for writers of many numbers; false,
// and text as it was, for a value that is not finite.
bool appendNumber(std::string& text, double value, int digits = exactDigits);

}  // namespace trendex
