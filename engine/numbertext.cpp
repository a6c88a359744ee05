/*
 * Converts between decimal text and doubles without consulting a locale. Reading takes two stages:
 * shapeOf checks the grammar and rebuilds the digits with a full stop and no grouping marks, then
 * parseNumber passes the rebuilt text to std::from_chars. The positions shapeOf records along the
 * way matter only when the conversion is out of range, to tell overflow from underflow. Writing
 * goes through appendNumber, which formats into a local buffer and appends on success;
 * formatNumber wraps it for a single value.
 */
#include "engine/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace trendex {

namespace {

// Plain comparisons, so neither the locale nor a negative char value affects the answer, as they
// could with std::isdigit.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a number written as [sign] mantissa [exponent].
struct NumberShape {
    bool negative = false;
    std::string mantissa;         // the digits with a full stop, grouping marks dropped
    long long decimalPlace = 0;   // digits of the mantissa before its decimal mark
    long long firstNonZero = -1;  // index among the mantissa's digits of the first nonzero one
    long long exponent = 0;       // saturated far beyond the range of a double
    // A view into the caller's text from the e or E onwards, sign included; empty when there is no
    // exponent.
    std::string_view exponentText;
};

// Digits in groups of three after a first group of one to three, separated by
// full stops: "1.234", "12.345.678".
bool groupedInThrees(std::string_view digits)
{
    const std::size_t first = digits.find('.');
    // Without a full stop, find gives npos, which is above 3 and so is refused too.
    if (first == 0 || first > 3) return false;
    // k lands on each full stop in turn: 2 and 6 for "12.345.678", ending at 10, its length. The
    // first group's characters are not checked here; take does that in shapeOf.
    for (std::size_t k = first; k < digits.size(); k += 4) {
        if (digits[k] != '.' || digits.size() - k < 4) return false;
        for (std::size_t j = k + 1; j <= k + 3; ++j)
            if (!isDigit(digits[j])) return false;
    }
    return true;
}

// Needs a fresh shape, since it appends and counts up; after a false return the shape may be
// partly filled.
bool shapeOf(std::string_view text, char decimalMark, NumberShape& shape)
{
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        shape.negative = text[k] == '-';
        ++k;
    }
    // The part before the exponent.
    std::size_t end = k;
    while (end < text.size() && text[end] != 'e' && text[end] != 'E') ++end;
    const std::string_view body = text.substr(k, end - k);
    const std::size_t mark = body.find(decimalMark);
    if (mark != std::string_view::npos && body.find(decimalMark, mark + 1) != std::string_view::npos) return false;
    std::string_view whole = body.substr(0, mark == std::string_view::npos ? body.size() : mark);
    const std::string_view fraction = mark == std::string_view::npos ? std::string_view{} : body.substr(mark + 1);
    if (decimalMark == ',' && whole.find('.') != std::string_view::npos && !groupedInThrees(whole)) return false;

    long long digits = 0;
    auto take = [&](std::string_view part, bool beforeMark) {
        for (const char c : part) {
            if (c == '.' && beforeMark && decimalMark == ',') continue;  // a grouping mark, checked above
            if (!isDigit(c)) return false;
            // digits runs on across both parts, so in "0.05" the 5 has index 2.
            if (c != '0' && shape.firstNonZero < 0) shape.firstNonZero = digits;
            shape.mantissa += c;
            ++digits;
            if (beforeMark) ++shape.decimalPlace;
        }
        return true;
    };
    if (!take(whole, true)) return false;
    shape.mantissa += '.';
    if (!take(fraction, false)) return false;
    // Refuses text with no digit in its mantissa, such as "", "-", "." or "e5".
    if (digits == 0) return false;

    if (end < text.size()) {
        std::size_t e = end + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        if (e == text.size()) return false;
        shape.exponentText = text.substr(end);
        for (; e < text.size(); ++e) {
            if (!isDigit(text[e])) return false;
            // Stops growing after at most ten digits, so it cannot overflow, while the loop still
            // checks the remaining characters.
            if (shape.exponent < 1000000000LL) shape.exponent = shape.exponent * 10 + (text[e] - '0');
        }
        if (negativeExponent) shape.exponent = -shape.exponent;
    }
    return true;
}

}  // namespace

ParsedNumber parseNumber(std::string_view text, char decimalMark)
{
    ParsedNumber parsed;
    if (decimalMark != '.' && decimalMark != ',') return parsed;
    NumberShape shape;
    if (!shapeOf(text, decimalMark, shape)) return parsed;

    std::string plain;
    plain.reserve(shape.mantissa.size() + shape.exponentText.size() + 1);
    // A leading plus is dropped because std::from_chars does not accept one.
    if (shape.negative) plain += '-';
    plain += shape.mantissa;
    plain += shape.exponentText;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // The decimal exponent of the first significant digit tells overflow
        // from underflow.
        const long long magnitude = shape.decimalPlace - shape.firstNonZero - 1 + shape.exponent;
        // "0.001e400" gives 1 - 3 - 1 + 400 = 397, too large; "1e-400" gives 1 - 0 - 1 - 400 =
        // -400, which reads as zero.
        if (shape.firstNonZero >= 0 && magnitude > 0) {
            parsed.kind = NumberKind::tooLarge;
            return parsed;
        }
        value = shape.negative ? -0.0 : 0.0;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        // A conversion that stops before the end of the text leaves the kind at notANumber.
        return parsed;
    }
    if (!std::isfinite(value)) {
        parsed.kind = NumberKind::tooLarge;
        return parsed;
    }
    parsed.kind = NumberKind::number;
    parsed.value = value;
    return parsed;
}

bool appendNumber(std::string& text, double value, int digits)
{
    if (!std::isfinite(value)) return false;
    char buffer[400];  // the longest fixed-point double (309 digits and four decimals) fits
    std::to_chars_result result{};
    if (digits < 1) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                               digits > exactDigits ? exactDigits : digits);
    }
    if (result.ec != std::errc()) return false;
    // For -0.00001 the buffer holds "-0.0000" and from steps past the minus; "-0.0001" keeps its
    // sign.
    const char* from = buffer;
    // No sign on a fixed-point zero.
    if (digits < 1 && buffer[0] == '-' &&
        std::all_of(buffer + 1, result.ptr, [](char c) { return c == '0' || c == '.'; }))
        ++from;
    // std::to_chars writes no terminating null, so the length comes from result.ptr.
    text.append(from, static_cast<std::size_t>(result.ptr - from));
    return true;
}

std::string formatNumber(double value, int digits)
{
    std::string text;
    // The result can be ignored: on failure text is still empty, which is the answer for a value
    // that is not finite.
    appendNumber(text, value, digits);
    return text;
}

}  // namespace trendex
