// Text and number helpers: the worked examples hold exactly.
#include <gtest/gtest.h>

#include "core/utils.h"
#include "tests/support/comma_locale.h"

TEST(TextHelpers, BlanksAndReplacement)
{
    std::string s = "   \t ";
    STRIPTRAILINGBLANKS(s);
    EXPECT_EQ(s, "");
    s = "\n\t 12 \r";
    STRIPLEADINGBLANKS(s);
    EXPECT_EQ(s, "12 \r");  // a carriage return stops the stripping
    s = "12\n \t";
    STRIPTRAILINGBLANKS(s);
    // A newline stops the trailing side, though the leading side above removed one.
    EXPECT_EQ(s, "12\n");
    s = "banana";
    REPLACEEVERYCASEOF("a", "aa", s);
    // The search must go on after the inserted text; looking at it again would find a new "a" each
    // time and never end.
    EXPECT_EQ(s, "baanaanaa");
    s = "1,2,,3";
    REPLACEEVERYCASEOF(",", " ", s);
    EXPECT_EQ(s, "1 2  3");
    s = "abc";
    REPLACEEVERYCASEOF("", "x", s);
    // An empty pattern leaves the text as it is.
    EXPECT_EQ(s, "abc");
    s = "1,234.5";
    REMOVECOMMAS(s);
    EXPECT_EQ(s, "1234.5");
    EXPECT_TRUE(THESTRINGCONTAINS("jan", "january"));
    EXPECT_FALSE(THESTRINGCONTAINS("Jan", "january"));
    // The part comes first and the whole second. An empty part counts as not contained, unlike
    // std::string::find, which finds it at 0.
    EXPECT_FALSE(THESTRINGCONTAINS("", "january"));
}

TEST(TextHelpers, EditBoxTests)
{
    struct Case {
        const char* text;
        bool integer;
        bool decimal;
    };
    // These tests accept text that is still being typed, such as "-" or "-.", so a true answer
    // doesn't mean that TEXTTODOUBLE can convert it. INTEGERSTRING also limits the length: five
    // digits pass and six don't.
    const Case cases[] = {
        {"12345", true, true}, {"123456", false, true}, {"12a", false, false}, {"-12", true, true},
        {"-", true, true},     {"", false, false},      {"12.5", false, true}, {"1.2.3", false, false},
        {".5", false, true},   {"-3", true, true},      {"1e5", false, false}, {".", false, true},
        {"-.", false, true},   {"+5", false, false},    {"1,5", false, false}, {"1 5", false, false},
        {"--5", false, false}, {"-1-", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(INTEGERSTRING(c.text), c.integer) << c.text;
        EXPECT_EQ(DECIMALSTRING(c.text), c.decimal) << c.text;
    }
    EXPECT_EQ(INTEGERTOSTRING(0), "0");
    EXPECT_EQ(INTEGERTOSTRING(-1234), "-1234");
    EXPECT_EQ(INTEGERTOSTRING(2501), "2501");
}

TEST(TextHelpers, TallyPoints)
{
    struct Case {
        double range;
        double taly;
    };
    // Each step divides its range into between three and six parts, and it jumps at certain
    // leading digits: 29 gives 5 but 30 gives 10, and 99 gives 20 but 100 gives 25.
    const Case cases[] = {{1, 0.25}, {7, 2},    {13, 2.5},  {29, 5},      {30, 10},  {60, 20},
                          {99, 20},  {100, 25}, {0.5, 0.1}, {0.05, 0.01}, {10, 2.5}, {9.99, 2}};
    for (const auto& c : cases) {
        double taly = -1;
        TALLYPOINTS(c.range, taly);
        EXPECT_NEAR(taly, c.taly, 1e-12 * c.taly) << c.range;
    }
    double taly = -1;
    // A range of zero has no leading digit to scale by, yet must still give a usable step; the -1
    // beforehand shows that the call wrote it.
    TALLYPOINTS(0, taly);
    EXPECT_EQ(taly, 1.0);
}

TEST(TextHelpers, TalyToString)
{
    struct Case {
        double value;
        const char* text;
    };
    // Four significant digits are kept, and the exponent form starts at 10000 and below 0.0001.
    // Rounding can carry into the exponent: 99999 becomes 1.0e+5, not 9.999e+4.
    const Case cases[] = {
        {10000, "1.0e+4"},
        {12345, "1.234e+4"},
        {2500000, "2.5e+6"},
        {0.00025, "2.5e-4"},
        {0.00001, "1.0e-5"},
        {2.5, "2.5"},
        {150, "150"},
        {1000, "1000"},
        {9999, "9999"},
        {123.4, "123.4"},
        {3.14159, "3.142"},
        {0.5, "0.5"},
        {0.05, "0.05"},
        {0.0001, "0.0001"},
        {-250, "-250"},
        {-0.5, "-0.5"},
        {0, "0"},
        {0.1, "0.1"},
        {99999, "1.0e+5"},
        {20, "20"},
        {12.5, "12.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(TALYTOSTRING(c.value), c.text) << c.value;
}

TEST(TextHelpers, NumberConversionIgnoresLocaleAndRejectsJunk)
{
    double v = 0;
    EXPECT_TRUE(TEXTTODOUBLE("14.5", v));
    EXPECT_EQ(v, 14.5);
    EXPECT_TRUE(TEXTTODOUBLE("-3", v));
    EXPECT_EQ(v, -3);
    EXPECT_TRUE(TEXTTODOUBLE("+.5", v));
    EXPECT_EQ(v, 0.5);
    // The whole text must be a plain decimal number, so exponents, "inf" and "nan" are refused
    // although strtod would take them.
    for (const char* bad : {"1.2.3", "-", "+", ".", "14.515.5", "1e5", "inf", "nan", "", "--1", "+-1", "1-"})
        EXPECT_FALSE(TEXTTODOUBLE(bad, v)) << bad;
    // 400 nines exceed the largest double, about 1.8e308, and are refused rather than read as
    // infinity.
    EXPECT_FALSE(TEXTTODOUBLE(std::string(400, '9'), v));
}

TEST(TextHelpers, NumbersReadAndWrittenWithTheFullStopInACommaLocale)
{
    CommaLocale comma;
    SKIP_WITHOUT_COMMA_LOCALE(comma);
    double v = 0;
    EXPECT_TRUE(TEXTTODOUBLE("14.5", v));
    EXPECT_EQ(v, 14.5);
    // Locale-dependent conversion would do the reverse here, taking "14,5" whole and stopping at
    // the full stop in "14.5".
    EXPECT_FALSE(TEXTTODOUBLE("14,5", v));
    EXPECT_EQ(TALYTOSTRING(0.25), "0.25");
    EXPECT_EQ(TALYTOSTRING(2500000), "2.5e+6");
}

TEST(TextHelpers, CharacterStartsOfUtf8AndOf8BitText)
{
    struct Case {
        std::string text;
        std::vector<std::size_t> starts;
    };
    // The starts are byte offsets: in the third row the two-byte letter begins at 1, so the next
    // one begins at 3. The euro literal is split because a hex escape would otherwise swallow the
    // "1" after it.
    const Case cases[] = {
        {"", {}},
        {"abc", {0, 1, 2}},
        {"Z\xc3\xbcrich", {0, 1, 3, 4, 5, 6}},
        {"\xe2\x82\xac"
         "1",
         {0, 3}},                       // the euro sign, three bytes
        {"\xf0\x9f\x98\x80!", {0, 4}},  // four bytes
        {"caf\xe9", {0, 1, 2, 3}},      // Latin-1: one byte each
        {"\xc3", {0}},                  // a sequence cut short
        {"\xc0\xaf", {0, 1}},           // an overlong form is not UTF-8
        {"\xed\xa0\x80", {0, 1, 2}},    // nor a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(CHARACTERSTARTS(c.text), c.starts) << c.text;
}
