// trendex-cli as a user runs it: help, usage errors, and describe on small
// data files, checking standard output, standard error and the exit status.
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/app/cli_run.h"

namespace {

using clitest::cli;
using clitest::CliRun;

// Builds the ten lines that describe is expected to print. The figures come in as text, so a case
// also fixes how many digits are printed. The last two defaults are what a run shows when it gives
// neither --name nor --frequency.
std::string report(const std::string& points, const std::string& layout, const std::string& mean,
                   const std::string& min, const std::string& max, const std::string& slope, bool trended, bool enough,
                   const std::string& name = "an unnamed series", const std::string& frequency = "other")
{
    return "points: " + points + "\nlayout: " + layout + "\nmean: " + mean + "\nmin: " + min + "\nmax: " + max +
           "\nslope_degrees: " + slope + "\ntrended: " + (trended ? "yes" : "no") +
           "\nenough_data: " + (enough ? "yes" : "no") + "\nname: " + name + "\nfrequency: " + frequency + "\n";
}

// The double spaces belong to the expected text. SeriesThatRead compares standard error as a
// whole, so tidying them here would fail its cases.
const std::string UNIVARIATE =
    "message: The line which  has just been read contains a single number. This will be regarded as an observation "
    "on a univariate  series which will be associated with an index sequence starting at zero and increasing by one "
    "with each new observation.\n";
// Announces symbols that may still turn out harmless: cli-header.txt goes on to read well after
// it, while cli-six-headers.txt goes on to ABORT.
const std::string ALERT =
    "message: ALERT! This file contains non-numeric symbols. Unless these are confined to the top of the file, the "
    "attempt to read it will be discontinued.\n";
const std::string ABORT =
    "message: ABORT! This  file contains non-numeric symbols, which are not confined to the top of the file. The "
    "attempt to read it has been discontinued.\n";

// Each run must end with status 0 and match both streams in full, so an extra notice fails a case
// just as a wrong figure does.
TEST(CliDescribe, SeriesThatRead)
{
    struct Case {
        QStringList args;
        std::string out;
        std::string err;
    };
    // The slope is the angle of the rise per observation. The joined thousands climb 1000 a step,
    // and atan(1000) is 89.9427 degrees; the two glued values differ by 10.6, and atan(10.6) is
    // 84.6107. Steepness alone does not decide trended: the Nile at -69.78 degrees says no, the
    // indexed file at 14.57 says yes. The Nile cases also put options before and after the file,
    // and write one as --frequency=monthly.
    const Case cases[] = {
        {{"describe", "cli-header.txt"},
         report("20", "univariate", "14.9875", "10", "19.75", "26.62533078", true, true),
         ALERT + UNIVARIATE},
        {{"describe", "cli-indexed-crlf.txt"},
         report("4", "indexed", "5.9", "5.3", "6.4", "14.5742162", true, false),
         "message: The line which  has been read contains two numbers. The requirement is for a univariate series  "
         "which may be accompanied by a serial or index number which must preceed the observation. The first number "
         "will be regarded as the index. It will be checked for consistency.\n"
         "message:  The index which accompanies the series is linear (i.e. it has a constant increment). \n"},
        {{"describe", "cli-joined-thousands.txt", "--join", "yes"},
         report("6", "joined", "3500", "1000", "6000", "89.94270424", true, false),
         "message: The line which has been read contains 3 numbers. The requirement is for a univariate series, which "
         "may be accompanied by a serial or index number that must preceed the observation. Do you wish to construct "
         "a univariate series by joining the lines. (answered yes by --join yes)\n"},
        {{"describe", "cli-glued.txt"},
         report("2", "univariate", "19910.6", "19905.3", "19915.9", "84.61068824", true, false),
         UNIVARIATE},
        {{"describe", "--frequency", "annual", "--start", "1871", "--name", "Nile flow at Aswan",
          "nile-flow-annual-1871.txt"},
         report("100", "univariate", "919.35", "456", "1370", "-69.77527558", false, true, "Nile flow at Aswan",
                "annual"),
         UNIVARIATE},
        {{"describe", "nile-flow-annual-1871.txt", "--frequency=monthly", "--start", "1990-Sept"},
         report("100", "univariate", "919.35", "456", "1370", "-69.77527558", false, true, "an unnamed series",
                "monthly"),
         UNIVARIATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// Status 1 covers two outcomes: a read that yields no observation still prints a report, and a
// refusal prints nothing on standard output. Standard error is searched for pieces, so text
// between them is left open.
TEST(CliDescribe, ReadsThatDeliverNothingOrAreRefused)
{
    struct Case {
        QStringList args;
        bool report;                    // the none report on standard output
        std::vector<std::string> said;  // pieces of standard error, in order
    };
    // The first three cases end with an empty series and print the none report; the others are
    // refusals. In the quarterly case the reader's notice comes before the complaint about 1990Q5,
    // so the file is read before the start date is judged. The last case expects two complaints
    // from one date, the month first and then the year.
    const Case cases[] = {
        {{"describe", "cli-joined-thousands.txt"},
         true,
         {"contains 3 numbers", "(answered no; --join yes answers yes)\n",
          "message: ABORT!  The attempt to read the file has been discontinued.\n",
          "trendex-cli: no observation was read from cli-joined-thousands.txt\n"}},
        {{"describe", "cli-six-headers.txt"}, true, {ALERT, ABORT}},
        {{"describe", "cli-garbage.bin"}, true, {ALERT, ABORT}},
        {{"describe", "cli-overflow.txt"},
         false,
         {UNIVARIATE, "message: ABORT! Line 3 of the file holds \"9999", "(400 characters)\", a number too large"}},
        // The desktop program keeps the first 2501 observations; the tool
        // takes no part of a file for the series.
        {{"describe", "cli-long.txt"},
         false,
         {UNIVARIATE,
          "trendex-cli: the read of cli-long.txt stopped before the end of the file at line 2502: the file "
          "holds more than 2501 observations, the most a series may hold; nothing was taken from it\n"}},
        {{"describe", "no-such-file.txt"}, false, {"message: ABORT! The file no-such-file.txt cannot be opened"}},
        {{"describe", "nile-flow-annual-1871.txt", "--frequency", "quarterly", "--start", "1990Q5"},
         false,
         {UNIVARIATE, "message: Enter Q1, Q2, Q3, or Q4 to signify a start date, or else clear the edit box\n"}},
        {{"describe", "nile-flow-annual-1871.txt", "--frequency", "annual", "--start", "1065"},
         false,
         {"message: The beginning year is implausible. Please enter another year, or else clear the edit box\n"}},
        {{"describe", "nile-flow-annual-1871.txt", "--frequency", "monthly", "--start", "2021-Smarch"},
         false,
         {"message: Enter a month from January to December or some abbreviation thereof to signify the beginning "
          "date, or else clear the edit box\n",
          "message: The beginning year is implausible."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 1);
        if (c.report)
            EXPECT_EQ(r.out, report("0", "none", "none", "none", "none", "none", false, false));
        else
            EXPECT_EQ(r.out, "");
        // The search resumes behind the last piece found, which is what makes the order count. A
        // missing piece leaves the position where it was, so the pieces after it are still looked
        // for and reported.
        std::size_t at = 0;
        for (const std::string& piece : c.said) {
            const std::size_t found = r.err.find(piece, at);
            EXPECT_NE(found, std::string::npos) << "missing in order: " << piece << "\nin: " << r.err;
            if (found != std::string::npos) at = found + piece.size();
        }
        // Every line of standard error is a message or the tool's own note.
        std::size_t line = 0;
        // Here line is the offset at which a line starts. The lengths 9 and 13 are those of the
        // two prefixes with their trailing space and must change along with them.
        while (line < r.err.size()) {
            EXPECT_TRUE(r.err.compare(line, 9, "message: ") == 0 || r.err.compare(line, 13, "trendex-cli: ") == 0)
                << r.err.substr(line, 40);
            line = r.err.find('\n', line);
            // Text without a final newline ends the walk here. Without this break, adding one to
            // npos would wrap to 0 and the loop would start over without end.
            if (line == std::string::npos) break;
            ++line;
        }
    }
}

TEST(CliDescribe, HelpAndUsageErrors)
{
    CliRun r = cli({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("describe"), std::string::npos);
    EXPECT_NE(r.out.find("--join yes|no"), std::string::npos);
    EXPECT_NE(r.out.find("--digits N"), std::string::npos);

    r = cli({"describe", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage: trendex-cli describe FILE"), std::string::npos);
    EXPECT_NE(r.out.find("--frequency annual|quarterly|monthly|other"), std::string::npos);

    // Status 2 marks a command line that is wrong in itself, as against status 1 for a refusal by
    // the program. The start dates show the border: 1990Q1 does not fit an annual frequency and is
    // a usage error, while 1990Q5 under quarterly in the test above has the right form and gets a
    // message with status 1. The first entry is a run with no arguments at all.
    const QStringList usageErrors[] = {
        {},
        {"frobnicate", "cli-header.txt"},
        {"describe"},
        {"describe", "cli-header.txt", "cli-glued.txt"},
        {"describe", "cli-header.txt", "--bogus"},
        {"describe", "cli-header.txt", "--join", "maybe"},
        {"describe", "cli-header.txt", "--frequency", "weekly"},
        {"describe", "cli-header.txt", "--start", "1990"},  // needs a dated frequency
        {"describe", "cli-header.txt", "--frequency", "annual", "--start", "1990Q1"},
        {"describe", "cli-header.txt", "--name"},
        {"describe", "cli-header.txt", "--digits", "3"},  // describe writes nothing
    };
    for (const QStringList& args : usageErrors) {
        SCOPED_TRACE(args.join(' ').toStdString());
        r = cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
