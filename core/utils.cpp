/*
 * Edits and tests strings, converts between text and numbers, works out axis spacings and locates
 * character boundaries. Nothing is kept between calls, so the routines can run in any order; those
 * that edit text change the caller's string in place. TALLYPOINTS and TALYTOSTRING both start from
 * the decade of their number, taken with log10. CHARACTERSTARTS steps through a text by the
 * lengths utf8Sequence returns, and a single 0 from it changes the result for the whole text.
 */
#include "core/utils.h"

#include <charconv>
#include <cmath>

bool THESTRINGCONTAINS(const std::string& SUBSTRING, const std::string& THESTRING)
{
    // find reports an empty SUBSTRING at position 0, so without this test it would count as
    // contained in every text.
    if (SUBSTRING.empty()) return false;
    return THESTRING.find(SUBSTRING) != std::string::npos;
}

void STRIPLEADINGBLANKS(std::string& THESTRING)
{
    std::size_t k = 0;
    while (k < THESTRING.size() && (THESTRING[k] == '\t' || THESTRING[k] == '\n' || THESTRING[k] == ' ')) ++k;
    // One erase after the scan moves the remaining text only once; a text of blanks alone ends up
    // empty.
    THESTRING.erase(0, k);
}

// A line feed stops the loop, so blanks in front of a final line feed stay.
void STRIPTRAILINGBLANKS(std::string& THESTRING)
{
    while (!THESTRING.empty() && (THESTRING.back() == ' ' || THESTRING.back() == '\t')) THESTRING.pop_back();
}

void REPLACEEVERYCASEOF(const std::string& DELETION, const std::string& REPLACEMENT, std::string& THESTRING)
{
    // An empty DELETION would match at from without advancing it, and the loop would never end.
    if (DELETION.empty()) return;
    std::string result;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = THESTRING.find(DELETION, from);
        if (at == std::string::npos) break;
        result.append(THESTRING, from, at - from);
        result += REPLACEMENT;
        // The search resumes after the match in the unchanged source, so replacements are never
        // searched themselves: "aa" to "b" turns "aaa" into "ba".
        from = at + DELETION.size();
    }
    result.append(THESTRING, from, std::string::npos);
    THESTRING = std::move(result);
}

void REMOVECOMMAS(std::string& THELINE)
{
    std::string out;
    out.reserve(THELINE.size());
    for (char c : THELINE)
        if (c != ',') out += c;
    THELINE = std::move(out);
}

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool INTEGERSTRING(const std::string& THESTRING)
{
    // The minus sign counts towards the five characters: "-1234" passes, "-12345" does not.
    if (THESTRING.empty() || THESTRING.size() > 5) return false;
    if (!(THESTRING[0] == '-' || isDigit(THESTRING[0]))) return false;
    for (std::size_t k = 1; k < THESTRING.size(); ++k)
        if (!isDigit(THESTRING[k])) return false;
    return true;
}

bool DECIMALSTRING(const std::string& THESTRING)
{
    if (THESTRING.empty()) return false;
    const char first = THESTRING[0];
    if (!(first == '-' || first == '.' || isDigit(first))) return false;
    int stops = first == '.' ? 1 : 0;
    for (std::size_t k = 1; k < THESTRING.size(); ++k) {
        const char c = THESTRING[k];
        if (c == '.')
            ++stops;
        else if (!isDigit(c))
            return false;
    }
    return stops <= 1;
}

std::string INTEGERTOSTRING(std::int32_t THEINTEGER) { return std::to_string(THEINTEGER); }

void TALLYPOINTS(double RANGE, double& TALY)
{
    // Written as a negation so that NaN, which fails every comparison, is caught too.
    if (!(RANGE > 0) || !std::isfinite(RANGE)) {
        TALY = 1.0;
        return;
    }
    const double LOGBASETEN = std::log10(RANGE);
    double FACT = 0;
    double TRNC = 0;
    if (LOGBASETEN > 0) {
        // Scales the range to a whole number from 10 to 100: 250 gives PWR 1, FACT 10 and TRNC 25,
        // hence a spacing of 50.
        const double PWR = std::trunc(LOGBASETEN) - 1;
        FACT = std::pow(10.0, PWR);
        TRNC = std::nearbyint(RANGE / FACT);
    } else if (LOGBASETEN == 0) {
        FACT = 0.1;
        TRNC = 10;
    } else {
        // Below 1 the scaling multiplies instead: 0.03 gives PWR 3 and TRNC 30; FACT is then
        // inverted to 0.001, for a spacing of 0.01.
        const double PWR = std::trunc(std::fabs(LOGBASETEN)) + 2;
        FACT = std::pow(10.0, PWR);
        TRNC = std::nearbyint(FACT * RANGE);
        FACT = 1 / FACT;
    }
    // TRNC is already rounded, so these whole-number bands leave no gaps between them. They give
    // roughly three to six spacings over the range.
    if (TRNC >= 10 && TRNC <= 14)
        TALY = 2.5 * FACT;
    else if (TRNC >= 15 && TRNC <= 29)
        TALY = 5 * FACT;
    else if (TRNC >= 30 && TRNC <= 59)
        TALY = 10 * FACT;
    else if (TRNC >= 60 && TRNC <= 100)
        TALY = 20 * FACT;
}

std::string TALYTOSTRING(double THENUMBER)
{
    if (THENUMBER == 0) return "0";
    // The plots never label a mark that is not finite; name it plainly if asked.
    if (std::isnan(THENUMBER)) return "nan";
    if (std::isinf(THENUMBER)) return THENUMBER > 0 ? "inf" : "-inf";
    int SIGN = 1;
    if (THENUMBER < 0) {
        SIGN = -1;
        THENUMBER = -THENUMBER;
    }
    long P = static_cast<long>(std::trunc(std::log10(THENUMBER)));
    // trunc rounds towards zero, so below 1 the exponent comes out one too high: log10(0.05) is
    // about -1.3, and P must be -2.
    if (THENUMBER < 1) P -= 1;
    long long LEADINGDIGITS =
        static_cast<long long>(std::nearbyint(THENUMBER / std::pow(10.0, static_cast<double>(P - 4)) / 10.0));
    // Rounding can carry into a fifth digit, as 9.9996 does, and an exact 0.1 arrives here with P
    // one too low. Both become 1000 with the next exponent.
    if (LEADINGDIGITS >= 10000) {
        P += 1;
        LEADINGDIGITS = 1000;
    }
    std::string digits = std::to_string(LEADINGDIGITS);
    int trailing = 0;
    for (auto it = digits.rbegin(); it != digits.rend() && *it == '0'; ++it) ++trailing;
    long Q = 4 - trailing;
    // R keeps the count of significant digits, because Q may next be widened to cover the zeros
    // before the decimal point: 250 has R = 2 but Q = 3.
    const long R = Q;
    if (P > 0 && P + 1 > Q) Q = std::min<long>(4, P + 1);

    std::string out;
    // Q - P - 1 is the number of decimals, so fixed-point serves for none to four: 0.0002 stays as
    // it is, while 0.00012 would need five and becomes 1.2e-4.
    if (Q - P >= 1 && Q - P <= 5) {
        for (long k = 0; k < 4 - Q && !digits.empty() && digits.back() == '0'; ++k) digits.pop_back();
        if (P >= 0 && P <= 2 && P + 1 < Q) digits.insert(static_cast<std::size_t>(P + 1), ".");
        if (P < 0) digits = "0." + std::string(static_cast<std::size_t>(-P - 1), '0') + digits;
        out = digits;
    } else {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (R > 1)
            digits.insert(1, ".");
        else
            digits += ".0";
        if (P != 0) {
            digits += 'e';
            if (P > 0) digits += '+';
            digits += std::to_string(P);
        }
        out = digits;
    }
    if (SIGN == -1) out = "-" + out;
    return out;
}

bool TEXTTODOUBLE(const std::string& text, double& value)
{
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;  // from_chars takes a minus sign only
    if (begin == end) return false;
    // Only digits, one full stop and a leading minus may appear: no exponent,
    // no "inf" or "nan", no hexadecimal.
    bool digit = false;
    int stops = 0;
    // A minus counts only as the very first byte of the text, so "+-5" is refused although the
    // plus has been skipped.
    for (const char* p = begin; p != end; ++p) {
        if (*p >= '0' && *p <= '9')
            digit = true;
        else if (*p == '.')
            ++stops;
        else if (*p == '-' && p == begin && begin == text.data())
            continue;
        else
            return false;
    }
    if (!digit || stops > 1) return false;
    double v = 0;
    const auto res = std::from_chars(begin, end, v, std::chars_format::fixed);
    // Too many digits for a double make from_chars report an error. The caller's value is assigned
    // only after this test, so a failure leaves it unchanged.
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v)) return false;
    value = v;
    return true;
}

namespace {
// The length of the UTF-8 sequence that starts at text[at], or 0 when none
// valid starts there.
std::size_t utf8Sequence(const std::string& text, std::size_t at)
{
    // char may be signed; without the cast, bytes from 0x80 up could be negative and pass as ASCII
    // below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned int code = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the refusal.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // Must precede the loop, which would otherwise read past a sequence cut short by the end of
    // the text.
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 0xE9.
        code = (code << 6) | (byte(at + k) & 0x3Fu);
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    constexpr unsigned int SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SMALLEST[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}
}  // namespace

std::vector<std::size_t> CHARACTERSTARTS(const std::string& text)
{
    std::vector<std::size_t> starts;
    starts.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Sequence(text, at);
        if (length == 0) {
            // Not UTF-8: one character per byte.
            starts.clear();
            // Offsets already found are dropped as well, so the two readings never mix: C3 A9 61
            // gives 0 and 2, but C3 61 gives 0 and 1.
            for (std::size_t k = 0; k < text.size(); ++k) starts.push_back(k);
            return starts;
        }
        starts.push_back(at);
        at += length;
    }
    return starts;
}
