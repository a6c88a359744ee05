// The readers of the boxes' texts and the one key filter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/utils.h"
#include "steps/typedtext.h"
#include "tests/support/comma_locale.h"
#include "tests/support/scripted_host.h"

namespace {

using N = TypedNumber;
using S = LeadingSign;

// Four hundred nines come to just under 1e400, while the largest double is about 1.8e308, so the
// decimal reader must answer tooLarge and leave its output alone.
const std::string HUGETEXT = std::string(400, '9');               // beyond any double
// The 1 stands in the 401st decimal place, so the value is 1e-401, far under the smallest positive
// double of about 4.9e-324. Underflow is no refusal: the text still counts as a number and reads
// as zero.
const std::string TINYTEXT = "0." + std::string(400, '0') + "1";  // below the smallest double

TEST(TypedText, WholeNumbers)
{
    // The sign argument changes the verdict on the same text: "-3" is notNumber under S::none and
    // -3 under S::minus, and a lone sign is unfinished where that sign is allowed. Size is judged
    // by value and not by length: 2147483647 fits, 2147483648 is tooLarge, and a long run of zeros
    // before 12 still gives 12. The minus side reaches one further, to -2147483648.
    const struct {
        std::string text;
        S sign;
        N kind;
        std::int32_t value;  // when kind is number
    } cases[] = {
        {"", S::none, N::empty, 0},
        {"7", S::none, N::number, 7},
        {"007", S::none, N::number, 7},
        {"2147483647", S::none, N::number, 2147483647},
        {"2147483648", S::none, N::tooLarge, 0},
        {"99999999999999999999", S::none, N::tooLarge, 0},
        {"00000000000000000000012", S::none, N::number, 12},
        {"-3", S::none, N::notNumber, 0},
        {"+3", S::none, N::notNumber, 0},
        {"-", S::none, N::notNumber, 0},
        {"3.0", S::none, N::notNumber, 0},
        {" 3", S::none, N::notNumber, 0},
        {"3 ", S::none, N::notNumber, 0},
        {"1e3", S::none, N::notNumber, 0},
        {"-3", S::minus, N::number, -3},
        {"-0", S::minus, N::number, 0},
        {"-2147483648", S::minus, N::number, std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", S::minus, N::tooLarge, 0},
        {"-", S::minus, N::unfinished, 0},
        {"+3", S::minus, N::notNumber, 0},
        {"--3", S::minus, N::notNumber, 0},
        {"3-", S::minus, N::notNumber, 0},
        {"+3", S::plusOrMinus, N::number, 3},
        {"+", S::plusOrMinus, N::unfinished, 0},
        {"+-3", S::plusOrMinus, N::notNumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "' sign " + std::to_string(static_cast<int>(c.sign)));
        // No row expects -77, so a reader that stores a 0 or a half-read number beside a refusal
        // is caught.
        std::int32_t value = -77;
        EXPECT_EQ(readWholeNumber(c.text, value, c.sign), c.kind);
        EXPECT_EQ(value, c.kind == N::number ? c.value : -77);  // nothing set unless a number
    }
}

TEST(TypedText, DecimalNumbers)
{
    // Digits may be absent on one side of the point but not on both: ".5" is 0.5, "5." is 5, "."
    // is unfinished. Exponents, hexadecimal, inf and nan are refused although the C library's
    // strtod takes them, so a reader resting on strtod would have to test the characters itself.
    const struct {
        std::string text;
        S sign;
        N kind;
        double value;  // when kind is number
    } cases[] = {
        {"", S::none, N::empty, 0},
        {"12", S::none, N::number, 12},
        {"2.5", S::none, N::number, 2.5},
        {".5", S::none, N::number, 0.5},
        {"5.", S::none, N::number, 5},
        {"0.1", S::none, N::number, 0.1},
        {"000180.000", S::none, N::number, 180},
        {".", S::none, N::unfinished, 0},
        {"1.2.3", S::none, N::notNumber, 0},
        {"..", S::none, N::notNumber, 0},
        {"-3", S::none, N::notNumber, 0},
        {"-", S::none, N::notNumber, 0},
        {"1e5", S::none, N::notNumber, 0},
        {"1,5", S::none, N::notNumber, 0},
        {" 1", S::none, N::notNumber, 0},
        {"inf", S::none, N::notNumber, 0},
        {"nan", S::none, N::notNumber, 0},
        {"0x10", S::none, N::notNumber, 0},
        {HUGETEXT, S::none, N::tooLarge, 0},
        {HUGETEXT + ".5", S::none, N::tooLarge, 0},
        {TINYTEXT, S::none, N::number, 0},
        {"-2.5", S::minus, N::number, -2.5},
        {"-.5", S::minus, N::number, -0.5},
        {"-", S::minus, N::unfinished, 0},
        {"-.", S::minus, N::unfinished, 0},
        {"+2.5", S::minus, N::notNumber, 0},
        {"-" + HUGETEXT, S::minus, N::tooLarge, 0},
        {"+2.5", S::plusOrMinus, N::number, 2.5},
        {"+.", S::plusOrMinus, N::unfinished, 0},
        {"+" + HUGETEXT, S::plusOrMinus, N::tooLarge, 0},
        {"-+1", S::plusOrMinus, N::notNumber, 0},
    };
    for (const auto& c : cases) {
        // The trace is cut to 20 characters because HUGETEXT and TINYTEXT run to 400 and more.
        SCOPED_TRACE("'" + c.text.substr(0, 20) + "' sign " + std::to_string(static_cast<int>(c.sign)));
        double value = -77;
        EXPECT_EQ(readDecimal(c.text, value, c.sign), c.kind);
        EXPECT_EQ(value, c.kind == N::number ? c.value : -77);
    }
    // A number too small for a double is zero, keeping its sign.
    double tiny = 1;
    ASSERT_EQ(readDecimal("-" + TINYTEXT, tiny, S::minus), N::number);
    EXPECT_EQ(tiny, 0);
    // Negative zero equals zero under ==, so the sign needs its own test.
    EXPECT_TRUE(std::signbit(tiny));
}

TEST(TypedText, DecimalsAreTheNearestDoubleWhateverTheLocale)
{
    // The C library's conversions take the decimal mark from the locale: with a comma in force,
    // strtod reads "0.3" as 0 and stops at the point. The typed comma is refused here too,
    // whatever the locale uses.
    CommaLocale comma;
    SKIP_WITHOUT_COMMA_LOCALE(comma);
    // 0.1 + 0.2 is not 0.3 in doubles: each text reads as its own nearest double.
    double a = 0, b = 0;
    ASSERT_EQ(readDecimal("0.30000000000000004", a), N::number);
    ASSERT_EQ(readDecimal("0.3", b), N::number);
    EXPECT_EQ(a, 0.1 + 0.2);
    EXPECT_EQ(b, 0.3);
    EXPECT_NE(a, b);
    EXPECT_EQ(readDecimal("2,5", a), N::notNumber);
}

TEST(TypedText, TheReadersAgreeWithTheCharacterTestsOfTheDegreeAndWeightBoxes)
{
    // The degree box's INTEGERSTRING and the weight boxes' DECIMALSTRING say
    // which texts are numbers or the start of one; the readers of those boxes
    // say the same.
    const std::vector<std::string> texts = {"",   "-",  ".",   "-.",  "+",     "5",   "-5",   "12345", "123456",
                                            "1.", ".5", "1.2", "1..", "1.2.3", "a",   "-a",   "1 ",    "+1",
                                            "--", "-0", "00",  "9e9", "1,5",   "-.5", "-12.", "5-",    "99999"};
    for (const std::string& text : texts) {
        SCOPED_TRACE("'" + text + "'");
        double decimal = 0;
        const N asDecimal = readDecimal(text, decimal, S::minus);
        // Text that could still grow into a number passes DECIMALSTRING, hence number or
        // unfinished; the empty text reads as empty and so is expected to fail.
        EXPECT_EQ(DECIMALSTRING(text), asDecimal == N::number || asDecimal == N::unfinished);
        std::int32_t whole = 0;
        const N asWhole = readWholeNumber(text, whole, S::minus);
        // INTEGERSTRING adds a limit of five characters that the reader does not have, so "99999"
        // passes while "123456" fails although it reads as a number. A minus sign counts towards
        // the five.
        EXPECT_EQ(INTEGERSTRING(text), text.size() <= 5 && (asWhole == N::number || asWhole == N::unfinished));
    }
}

TEST(TypedText, YearsAndStartDates)
{
    std::int32_t year = -5;
    EXPECT_EQ(readYear("1984", year), N::number);
    EXPECT_EQ(year, 1984);
    EXPECT_EQ(readYear("", year), N::empty);
    EXPECT_EQ(readYear("-1984", year), N::notNumber);
    EXPECT_EQ(readYear("19a4", year), N::notNumber);
    EXPECT_EQ(readYear("99999999999999999999", year), N::tooLarge);
    EXPECT_EQ(year, 1984);

    // Leading digits become the year, then one hyphen is dropped and the rest is the part.
    // "1984--3" therefore keeps a hyphen in "-3", and "-1984" has no leading digits, so its year
    // is empty and 1984 lands in the part.
    const struct {
        std::string text, year, part;
    } dates[] = {
        {"1984", "1984", ""},
        {"1984Q2", "1984", "Q2"},
        {"1984-Q2", "1984", "Q2"},
        {"1984-Sept", "1984", "Sept"},
        {"1984sept", "1984", "sept"},
        {"1984--3", "1984", "-3"},
        {"Q2", "", "Q2"},
        {"", "", ""},
        {"-1984", "", "1984"},
    };
    for (const auto& d : dates) {
        SCOPED_TRACE(d.text);
        const StartDateText split = splitStartDate(d.text);
        EXPECT_EQ(split.year, d.year);
        EXPECT_EQ(split.part, d.part);
    }
}

TEST(TypedText, TheKeyFilter)
{
    ScriptedHost host;
    const KeyRule digits{BoxKeys::digits, "digits only"};
    const KeyRule decimals{BoxKeys::digitsAndPoint, "digits and a point only"};
    for (const char key : {'0', '5', '9', '\b', '\0'}) {
        EXPECT_TRUE(keyPasses(host, digits, key)) << int(key);
        EXPECT_TRUE(keyPasses(host, decimals, key)) << int(key);
    }
    EXPECT_TRUE(keyPasses(host, decimals, '.'));
    EXPECT_TRUE(host.messages().empty());
    // '/' and ':' are the ASCII neighbours of '0' and '9', which catches a range that is one too
    // wide; '\xe9' is negative where char is signed.
    for (const char key : {'.', '-', '+', 'e', ',', ' ', '\r', '\t', '/', ':', '\x7f', '\xe9'})
        EXPECT_FALSE(keyPasses(host, digits, key)) << int(key);
    EXPECT_FALSE(keyPasses(host, decimals, '-'));
    std::vector<std::string> expected(12, "digits only");
    expected.emplace_back("digits and a point only");
    EXPECT_EQ(host.messages(), expected);

    // A text typed key by key stops at its first refused key, with one message.
    host.clear();
    EXPECT_TRUE(keysPass(host, decimals, "12.5"));
    EXPECT_TRUE(keysPass(host, digits, ""));
    // Both the point and the x would be refused, yet one message results: reading stops at the
    // point.
    EXPECT_FALSE(keysPass(host, digits, "12.5x"));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"digits only"});
}

}  // namespace
