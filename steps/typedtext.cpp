/*
 * Turns the text of an edit box into a number, a year or a split date, and filters typed keys one
 * at a time. Both number readers skip the sign through afterSign, judge the form of the characters
 * after it and then convert, storing the result just before they return TypedNumber::number; on
 * another answer the caller's variable keeps its old value. Refusals of keys are shown through the
 * host, while the readers leave the message to their caller.
 */
#include "steps/typedtext.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace {

constexpr char BACKSPACE = 8;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the text after its sign begins, and whether the sign is a minus;
// the text itself when it begins with no sign the box takes.
std::size_t afterSign(const std::string& text, LeadingSign sign, bool& negative)
{
    negative = false;
    if (sign == LeadingSign::none || text.empty()) return 0;
    if (text[0] == '-') {
        negative = true;
        return 1;
    }
    // A plus that the box does not take is left in place, so the digit loops meet it and answer
    // notNumber.
    if (text[0] == '+' && sign == LeadingSign::plusOrMinus) return 1;
    return 0;
}

}  // namespace

TypedNumber readWholeNumber(const std::string& text, std::int32_t& value, LeadingSign sign)
{
    if (text.empty()) return TypedNumber::empty;
    bool negative = false;
    const std::size_t first = afterSign(text, sign, negative);
    if (first == text.size()) return TypedNumber::unfinished;
    // The form is checked before the size, so "99999999999x" is notNumber and not tooLarge.
    for (std::size_t k = first; k < text.size(); ++k)
        if (!isDigit(text[k])) return TypedNumber::notNumber;
    // The magnitude, up to one past the largest a 32-bit value holds.
    const std::uint64_t largest = negative ? std::uint64_t{1} << 31 : std::numeric_limits<std::int32_t>::max();
    std::uint64_t magnitude = 0;
    for (std::size_t k = first; k < text.size(); ++k) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[k] - '0');
        // Testing after each digit keeps magnitude at or below 2147483648 before the next
        // multiplication, so 64 bits cannot overflow however long the text is.
        if (magnitude > largest) return TypedNumber::tooLarge;
    }
    // Negating in 64 bits lets "-2147483648" through, whose magnitude does not fit a positive
    // 32-bit value.
    value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
    return TypedNumber::number;
}

TypedNumber readDecimal(const std::string& text, double& value, LeadingSign sign)
{
    if (text.empty()) return TypedNumber::empty;
    bool negative = false;
    const std::size_t first = afterSign(text, sign, negative);
    int points = 0;
    bool digit = false;
    bool wholeDigit = false;  // a digit other than 0 before the point
    for (std::size_t k = first; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '.') {
            if (++points > 1) return TypedNumber::notNumber;
        } else if (isDigit(c)) {
            digit = true;
            if (points == 0 && c != '0') wholeDigit = true;
        } else {
            return TypedNumber::notNumber;
        }
    }
    if (!digit) return TypedNumber::unfinished;
    const char* begin = text.data() + first;
    const char* end = text.data() + text.size();
    double magnitude = 0;
    // from_chars accepts no leading plus, so it is given the text after the sign.
    const auto res = std::from_chars(begin, end, magnitude, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the range of doubles: too large with a digit before the
        // point, too small (and so zero) without one.
        if (wholeDigit) return TypedNumber::tooLarge;
        magnitude = 0;
    } else if (res.ec != std::errc() || res.ptr != end) {
        return TypedNumber::notNumber;
    }
    value = negative ? -magnitude : magnitude;
    return TypedNumber::number;
}

TypedNumber readYear(const std::string& text, std::int32_t& year)
{
    return readWholeNumber(text, year, LeadingSign::none);
}

StartDateText splitStartDate(const std::string& text)
{
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits])) ++digits;
    // "1984-Q2" splits into "1984" and "-Q2", and the next line drops the hyphen; "Q2" alone gives
    // an empty year.
    StartDateText date{text.substr(0, digits), text.substr(digits)};
    if (!date.part.empty() && date.part[0] == '-') date.part.erase(0, 1);
    return date;
}

bool keyPasses(Host& host, const KeyRule& rule, char key)
{
    if (isDigit(key) || key == BACKSPACE || key == 0) return true;
    if (key == '.' && rule.keys == BoxKeys::digitsAndPoint) return true;
    host.message(rule.refusal);
    return false;
}

bool keysPass(Host& host, const KeyRule& rule, const std::string& text)
{
    for (const char key : text)
        if (!keyPasses(host, rule, key)) return false;
    return true;
}
