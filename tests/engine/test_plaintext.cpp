// The plain data files as one series: the lines of numbers (exponent
// notation included), the three layouts and the refusals of a read that would
// cut the series short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/plaintext.h"

namespace {

using trendex::isNumberLine;
using trendex::PieceProblem;
using trendex::PlainLayout;
using trendex::readPlainText;
using trendex::splitNumberLine;

// Guards the classification that separates the series from the text around it. The tab-joined
// "2e-3\t4" shows that it is looser than the split: a line may count as numbers here and still be
// refused by splitNumberLine.
TEST(PlainText, LinesOfNumbersAndTextLines)
{
    struct Case {
        const char* line;
        bool numbers;
    };
    // The near misses carry the rules: a line of blanks counts as numbers while an empty one does
    // not, and an e passes only inside a complete exponent, so "1e", "1.5 e" and "1e5x" are all
    // text.
    const Case cases[] = {
        {"1.5", true},      {"  -2,345.5\t", true}, {"1990 5.3", true}, {"   ", true},    {"", false},
        {"Year", false},    {"1.2e-05", true},      {"3E+11 4", true},  {"e", false},     {"1e", false},
        {"1.5 e", false},   {"date 1.5", false},    {"1e5x", false},    {"-4.5E3", true}, {"1,2e3", true},
        {"GDP 1e5", false}, {"1990;5.3", false},    {"2e-3\t4", true},  // a tab-joined piece: a line of numbers,
                                                                        // refused when split
    };
    for (const Case& c : cases) EXPECT_EQ(isNumberLine(c.line), c.numbers) << '"' << c.line << '"';
}

TEST(PlainText, SplittingKeepsThePlainRulesAndReadsExponents)
{
    // A comma is dropped and never separates: "1990,5.3" becomes the single number 19905.3, not a
    // year and a value.
    EXPECT_EQ(splitNumberLine("1,234.5").numbers, std::vector<double>{1234.5});
    EXPECT_EQ(splitNumberLine("1990,5.3").numbers, std::vector<double>{19905.3});
    EXPECT_EQ(splitNumberLine("\t  1   -2 +3  \t").numbers, (std::vector<double>{1, -2, 3}));
    EXPECT_EQ(splitNumberLine("1.2345e-05 3E+11 -4.5E3").numbers, (std::vector<double>{1.2345e-05, 3e11, -4500}));
    EXPECT_TRUE(splitNumberLine("   ").numbers.empty());

    // Tabs are trimmed at the ends of a line but do not separate pieces within it, so the whole
    // "1.5\t2" comes back as the offending piece.
    const auto tab = splitNumberLine("1.5\t2");
    EXPECT_EQ(tab.problem, PieceProblem::notANumber);
    EXPECT_EQ(tab.piece, "1.5\t2");
    // The largest double is about 1.8e308, so 1e400 has no finite value. The piece reported is the
    // one at fault, not the valid 1 before it.
    const auto huge = splitNumberLine("1 1e400");
    EXPECT_EQ(huge.problem, PieceProblem::tooLarge);
    EXPECT_EQ(huge.piece, "1e400");
    // The second argument is the most numbers a line may hold: three against a limit of 2 are
    // refused, exactly two pass.
    EXPECT_EQ(splitNumberLine("1 2 3", 2).problem, PieceProblem::tooMany);
    EXPECT_EQ(splitNumberLine("1 2", 2).problem, PieceProblem::none);
}

TEST(PlainText, Layouts)
{
    const auto univariate = readPlainText("Title\r\nUnits\r\n1\r\n2.5e1\r\n-3\r\n");
    ASSERT_TRUE(univariate.ok()) << univariate.status().message();
    EXPECT_EQ(univariate.value().layout, PlainLayout::univariate);
    EXPECT_EQ(univariate.value().values, (std::vector<double>{1, 25, -3}));
    EXPECT_EQ(univariate.value().headerLines, 2u);

    // Lone carriage returns and a line feed end lines in the same text. The last line has no index
    // of its own, so 6.1 gets the one after 1991, which is 1992.
    const auto indexed = readPlainText("1990 5.3\r1991 5.9\r6.1\n");
    ASSERT_TRUE(indexed.ok());
    EXPECT_EQ(indexed.value().layout, PlainLayout::indexed);
    EXPECT_EQ(indexed.value().values, (std::vector<double>{5.3, 5.9, 6.1}));
    EXPECT_EQ(indexed.value().index, (std::vector<double>{1990, 1991, 1992}));

    // The flag lets a line hold more than two numbers, and the lines are strung together in
    // reading order. Without it "1 2 3" is refused, as RefusalsNameTheLine checks.
    const auto joined = readPlainText("1 2 3\n4 5\n", true);
    ASSERT_TRUE(joined.ok());
    EXPECT_EQ(joined.value().layout, PlainLayout::joined);
    EXPECT_EQ(joined.value().values, (std::vector<double>{1, 2, 3, 4, 5}));

    // Blank lines after the series end it without loss.
    const auto trailing = readPlainText("1\n2\n3\n4\n5\n6\n\n  \n\n");
    ASSERT_TRUE(trailing.ok());
    EXPECT_EQ(trailing.value().values.size(), 6u);
}

TEST(PlainText, RefusalsNameTheLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Text after the series is refused even when nothing follows it ("notes"), but an empty line
    // only when more numbers come after it; the line named is then the empty one, 6, not the 7
    // below it.
    const Case cases[] = {
        {"1\n2\n3\n4\n5\n6\nend\n7\n", "Line 7 of the file holds text where a line of numbers belongs"},
        {"1\n2\n3\n4\n5\n\n7\n", "Line 6 of the file holds text where a line of numbers belongs"},
        {"1\n2\n3\n4\n5\n6\nnotes\n", "Line 7 of the file holds text"},
        {"1\n2..5\n", "Line 2 of the file holds \"2..5\", which is not a number"},
        {"1\n1e999\n", "Line 2 of the file holds \"1e999\", a number too large to be held"},
        {"1 2 3\n", "Line 1 of the file holds 3 numbers"},
        {"a\nb\n", "The file holds no number"},
        {"", "The file holds no number"},
    };
    for (const Case& c : cases) {
        const auto read = readPlainText(c.text);
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.status().code(), trendex::ErrorCode::badFormat);
        // Searching backwards from position 0 can match only at the very start, so each message is
        // checked as a prefix and its remaining words are free to change.
        EXPECT_EQ(read.status().message().rfind(c.message, 0), 0u) << read.status().message();
    }
}

}  // namespace
