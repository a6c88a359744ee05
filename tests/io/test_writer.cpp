// The series writer: the saved-file format, reading it back, and the
// replace-only-when-complete rule.
#include <charconv>
#include <cmath>
#include <csignal>
#include <memory>
#include <numbers>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "io/reader.h"
#include "io/writer.h"
#include "tests/support/comma_locale.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_host.h"

namespace {

// With digits 0 the value gets four decimals and no padding. Any other count asks for that many
// significant digits, padded with blanks on the left to at least six characters.
TEST(Writer, ValueFormat)
{
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Three digits of 1234.6 give 1235, so the integer part is written whole even when it has more
    // digits than asked for. 9.9996 with four digits rounds up to 10.00, not 10.000, so the
    // decimals must suit the rounded value. A negative zero loses its sign, but -1e-9 keeps it
    // after rounding to zero.
    const Case cases[] = {
        {0.5, 0, "0.5000"},
        {3.14159, 0, "3.1416"},
        {-2.5, 0, "-2.5000"},
        {1234.5, 0, "1234.5000"},
        {123456.78901, 0, "123456.7890"},
        {0, 0, "0.0000"},
        {-0.0, 0, "0.0000"},
        {0.00004, 0, "0.0000"},
        {-1e-9, 0, "-0.0000"},
        {1234.6, 3, "  1235"},
        {0.000123456, 3, "0.000123"},
        {9.9996, 4, " 10.00"},
        {-2.5, 2, "  -2.5"},
        {1e20, 5, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        std::string text;
        ASSERT_TRUE(FORMATVALUE(c.value, c.digits, text)) << c.value;
        EXPECT_EQ(text, c.text) << c.value << " with " << c.digits << " digits";
    }
    std::string text;
    // A value that is not finite is refused in both modes, because no decimal text could stand for
    // it.
    EXPECT_FALSE(FORMATVALUE(NAN, 0, text));
    EXPECT_FALSE(FORMATVALUE(INFINITY, 17, text));
}

TEST(Writer, SeventeenDigitsGiveTheValueBack)
{
    // Seventeen significant digits identify any double. The list reaches the smallest subnormal
    // and the largest magnitude, where fixed notation needs hundreds of characters.
    for (double v :
         {0.1, 1.0 / 3, -2.5e-10, 123456789.123456789, 9.999999999999999e22, 5e-324, -1.7976931348623157e308}) {
        std::string text;
        ASSERT_TRUE(FORMATVALUE(v, 17, text));
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        // from_chars does not skip leading blanks, so the padding has to be stepped over first.
        std::size_t start = text.find_first_not_of(' ');
        double back = 0;
        // The result code is not looked at: a failed parse leaves back at 0, and no value in the
        // list is 0, so the comparison would fail.
        std::from_chars(text.data() + start, text.data() + text.size(), back, std::chars_format::fixed);
        EXPECT_EQ(back, v) << text;
    }
}

// A new fixture is built for each test. The counts of directory entries below rely on the scratch
// directory starting empty.
struct Saving : ::testing::Test {
    ScratchDir scratch;
    std::unique_ptr<SESSION> S = std::make_unique<SESSION>();
};

TEST_F(Saving, FileBytesAndReadingBack)
{
    const double values[] = {0.5, 3.14159, -2.5, 1234.5, 123456.78901};
    for (int t = 0; t < 5; ++t) S->DATAVECTOR[t] = values[t];
    // NOPUNCT decides how many values are written, here elements 0 to 4, one per line.
    S->DATABOX.NOPUNCT = 5;
    std::string error;
    ASSERT_TRUE(SAVEDATAVECTOR(S->DATABOX, S->DATAVECTOR, scratch.path("out.txt"), error)) << error;
    EXPECT_EQ(scratch.read("out.txt"), "0.5000\r\n3.1416\r\n-2.5000\r\n1234.5000\r\n123456.7890\r\n");
    EXPECT_EQ(scratch.entries(), 1u);  // no temporary file left beside it

    // 120 values saved and read back: univariate, each rounded to four decimals.
    for (int t = 0; t < 120; ++t) S->DATAVECTOR[t] = std::sin(t * 0.37) * 1000 / (t + 1) - 3.000049;
    S->DATABOX.NOPUNCT = 120;
    // Reading back overwrites S->DATAVECTOR, so the originals are kept in a copy.
    LONGVECTOR saved = S->DATAVECTOR;
    ASSERT_TRUE(SAVEDATAVECTOR(S->DATABOX, S->DATAVECTOR, scratch.path("out.txt"), error)) << error;
    ScriptedHost host;
    std::string name = scratch.path("out.txt");
    const READRESULT r = READDATASAFELY(*S, host, name, S->DATABOX, S->DATAVECTOR, MAXARRAY);
    EXPECT_EQ(r.layout, LAYOUT::UNIVARIATE);
    ASSERT_EQ(r.points, 120);
    EXPECT_EQ(host.messages().size(), 1u);  // the univariate notice only
    // The first value, -3.000049, is written as -3.0000 and must come back as -3. The tolerance is
    // far below the last decimal written, so a wrong rounding shows.
    for (int t = 0; t < 120; ++t) EXPECT_NEAR(S->DATAVECTOR[t], std::round(saved[t] * 1e4) / 1e4, 1e-9) << t;

    // With 17 digits the values come back exactly.
    S->DATAVECTOR = saved;
    ASSERT_TRUE(SAVEDATAVECTOR(S->DATABOX, S->DATAVECTOR, name, error, 17)) << error;
    // Cleared so that values left from before the read cannot satisfy the exact comparison.
    S->DATAVECTOR = LONGVECTOR{};
    ASSERT_EQ(READDATASAFELY(*S, host, name, S->DATABOX, S->DATAVECTOR, MAXARRAY).points, 120);
    for (int t = 0; t < 120; ++t) EXPECT_EQ(S->DATAVECTOR[t], saved[t]) << t;
}

TEST_F(Saving, TwoColumns)
{
    POINTSVECTOR p;
    p[0] = {0, 12.5};
    p[1] = {std::numbers::pi, -0.25};
    std::string error;
    ASSERT_TRUE(SAVEPOINTS(p, 2, scratch.path("pts.txt"), error)) << error;
    EXPECT_EQ(scratch.read("pts.txt"), "0.0000 12.5000\r\n3.1416 -0.2500\r\n");
}

TEST_F(Saving, AFailureKeepsTheOldFile)
{
    const std::string target = scratch.write("old.txt", "old contents\r\n");
    S->DATABOX.NOPUNCT = 2000;
    for (int t = 0; t < 2000; ++t) S->DATAVECTOR[t] = t;
    std::string error;

    // A directory that does not exist.
    EXPECT_FALSE(SAVEDATAVECTOR(S->DATABOX, S->DATAVECTOR, scratch.path("none/x.txt"), error));
    EXPECT_EQ(error, "No such file or directory");

    // A value that could not be read back is not written.
    S->DATAVECTOR[1500] = NAN;
    // The NAN comes after 1500 good values, so a writer working directly on the target would
    // already have destroyed the old contents.
    EXPECT_FALSE(SAVEDATAVECTOR(S->DATABOX, S->DATAVECTOR, target, error));
    EXPECT_NE(error.find("1500"), std::string::npos);
    EXPECT_EQ(scratch.read("old.txt"), "old contents\r\n");
    S->DATAVECTOR[1500] = 1500;

    // The disk refuses the writing half-way (a file size limit): the old file
    // stays whole and the temporary file goes.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. When it is ignored, the write past the limit returns an
    // error that the writer can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again. The 2000 values need at
    // least 8 bytes each, far more than 100.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SAVEDATAVECTOR(S->DATABOX, S->DATAVECTOR, target, error);
    // Limit and signal handling are restored before any check, so that neither the test's own
    // output nor a later test runs under them.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(scratch.read("old.txt"), "old contents\r\n");
    EXPECT_EQ(scratch.entries(), 1u);

    // And then it works, replacing the old file.
    ASSERT_TRUE(SAVEDATAVECTOR(S->DATABOX, S->DATAVECTOR, target, error)) << error;
    // Each of the first two lines takes eight bytes, line end included, which makes 16.
    EXPECT_EQ(scratch.read("old.txt").substr(0, 16), "0.0000\r\n1.0000\r\n");
    EXPECT_EQ(scratch.entries(), 1u);
}

}  // namespace

// The decimal mark must not follow the locale, in the four-decimal mode or in the
// significant-digit mode.
TEST(Writer, TheFullStopInACommaLocale)
{
    CommaLocale comma;
    SKIP_WITHOUT_COMMA_LOCALE(comma);
    std::string text;
    ASSERT_TRUE(FORMATVALUE(3.14159, 0, text));
    EXPECT_EQ(text, "3.1416");
    ASSERT_TRUE(FORMATVALUE(-2.5, 0, text));
    EXPECT_EQ(text, "-2.5000");
    ASSERT_TRUE(FORMATVALUE(0.1, 17, text));
    EXPECT_EQ(text, "0.10000000000000001");
}
