// The data-file reader: layouts, the messages and their order, capacity,
// line endings, and refusals that must leave the session untouched.
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "io/reader.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_host.h"

namespace {

// The reader's texts, written out here independently of the program.
const std::map<std::string, std::string>& knownTexts()
{
    // The keys must match the reader's texts byte for byte, doubled spaces and the \r after ALERT!
    // or ABORT! included, because trace looks them up by exact equality. A text that differs by
    // one blank is not found and shows up as a question mark in the trace. The map is a
    // function-local static, so the reference handed out stays valid and every call returns the
    // same map.
    static const std::map<std::string, std::string> texts = {
        {"ALERT!\rThis file contains non-numeric symbols. Unless these are confined to the top of the file, the "
         "attempt to read it will be discontinued.",
         "A1"},
        {"ABORT!\rThis  file contains non-numeric symbols, which are not confined to the top of the file. The "
         "attempt to read it has been discontinued.",
         "A2"},
        {"The line which  has just been read contains a single number. This will be regarded as an observation on a "
         "univariate  series which will be associated with an index sequence starting at zero and increasing by one "
         "with each new observation.",
         "A3"},
        {"The line which  has been read contains two numbers. The requirement is for a univariate series  which may be "
         "accompanied by a serial or index number which must preceed the observation. The first number will be "
         "regarded as the index. It will be checked for consistency.",
         "A4"},
        {"ABORT!\r The attempt to read the file has been discontinued.", "A6"},
        {" The index which accompanies the series is linear (i.e. it has a constant increment). ", "A7"},
        {" The index which accompanies the series is monotonic (i.e. it increases with each observation), but it is "
         "nonlinear i.e. it contains unequal increments).",
         "A8"},
        {" The index which accompanies the series is non-monotonic (i.e. it both increases and decreases.) This will "
         "cause problems in plotting the series.",
         "A9"},
    };
    return texts;
}

// A5 has no entry in knownTexts because the number of values found is part of the text. Callers
// rebuild the whole sentence for a given count and compare it.
std::string joiningQuestion(int count)
{
    return "The line which has been read contains " + std::to_string(count) +
           " numbers. The requirement is for a univariate series, which may be accompanied by a serial or index number "
           "that must preceed the observation. Do you wish to construct a univariate series by joining the lines.";
}

// Events as short codes: M:A1 (plain box), I:A3 (information), Q:A5(3)
// (question), M:? for any other text.
std::string trace(const ScriptedHost& host)
{
    std::string out;
    for (const HostEvent& e : host.events) {
        const char kind = e.kind == HostEvent::Kind::Message ? 'M' : e.kind == HostEvent::Kind::Information ? 'I' : 'Q';
        std::string id = "?";
        // The lookup and the end test in the next line come from two calls, which is valid only
        // because knownTexts returns the same map each time.
        auto it = knownTexts().find(e.text);
        if (it != knownTexts().end()) id = it->second;
        // The count inside a joining question is recovered by trial: the sentence is rebuilt for
        // each number from 0 to 300 until one equals the event's text. A question about three
        // numbers therefore becomes A5(3). The loop is skipped when the fixed texts already gave a
        // code, and a text that matches nothing keeps its question mark.
        for (int n = 0; n <= 300 && id == "?"; ++n)
            if (e.text == joiningQuestion(n)) id = "A5(" + std::to_string(n) + ")";
        if (!out.empty()) out += ' ';
        out += std::string(1, kind) + ":" + id;
    }
    return out;
}

// Fixture holding one session and one scripted host. The session outlives a single read, so a test
// can load a series and then check what the next read does to it; tests that need a clean start
// replace S themselves.
struct Reader : ::testing::Test {
    ScratchDir scratch;
    std::unique_ptr<SESSION> S = std::make_unique<SESSION>();
    ScriptedHost host;

    READRESULT read(const std::string& bytes, std::deque<bool> answers = {})
    {
        // The host is cleared before the answers are set, so the trace holds only this read's
        // events and the answers belong to this read alone.
        host.clear();
        host.answers = std::move(answers);
        std::string name = scratch.write("data.txt", bytes);
        return READDATASAFELY(*S, host, name, S->DATABOX, S->DATAVECTOR, MAXARRAY);
    }
    // Returns the stored values as the session sees them: cells 0 to NOPUNCT - 1. Cells beyond the
    // count are not shown, so tests that care about those look at DATAVECTOR directly.
    std::vector<double> series() const
    {
        std::vector<double> v;
        for (int t = 0; t < S->DATABOX.NOPUNCT; ++t) v.push_back(S->DATAVECTOR[t]);
        return v;
    }
};

// One file and everything expected of reading it. The trace field uses the codes built by trace(),
// in the order the host received the events.
struct LayoutCase {
    const char* what;
    std::string bytes;
    std::deque<bool> answers;
    const char* trace;
    LAYOUT layout;
    std::vector<double> values;
};

TEST_F(Reader, LayoutsMessagesAndTheirOrder)
{
    const std::vector<LayoutCase> cases = {
        {"two header lines", "Title\nUnits\n1\n2.5\n-3\n", {}, "M:A1 I:A3", LAYOUT::UNIVARIATE, {1, 2.5, -3}},
        {"empty file", "", {}, "M:A1", LAYOUT::NONE, {}},
        {"six header lines", "a\nb\nc\nd\ne\nf\n1\n", {}, "M:A1 M:A2", LAYOUT::NONE, {}},
        {"blank last line past line 5",
         "1\n2\n3\n4\n5\n6\n\n",
         {},
         "I:A3 M:A2",
         LAYOUT::UNIVARIATE,
         {1, 2, 3, 4, 5, 6}},
        {"blank last line within the header", "1\n2\n\n", {}, "I:A3 M:A1", LAYOUT::UNIVARIATE, {1, 2}},
        {"first line of spaces, declined", "   \n1\n", {false}, "Q:A5(0) I:A6", LAYOUT::NONE, {}},
        {"first line of spaces, joined", "   \n1\n2 3\n", {true}, "Q:A5(0)", LAYOUT::JOINED, {1, 2, 3}},
        {"indexed, linear", "1990 5.3\n1991 5.9\n", {}, "I:A4 M:A7", LAYOUT::INDEXED, {5.3, 5.9}},
        {"indexed, monotonic", "1 10\n2 20\n4 40\n", {}, "I:A4 M:A8", LAYOUT::INDEXED, {10, 20, 40}},
        {"indexed, equal indices are monotonic", "1 10\n1 20\n2 30\n", {}, "I:A4 M:A8", LAYOUT::INDEXED, {10, 20, 30}},
        {"indexed, non-monotonic", "1 10\n3 30\n2 20\n", {}, "I:A4 M:A9", LAYOUT::INDEXED, {10, 30, 20}},
        {"indexed, a line without its index", "1 10\n2 20\n30\n", {}, "I:A4 M:A7", LAYOUT::INDEXED, {10, 20, 30}},
        {"joined lines in reading order",
         "1 2 3\n4 5 6\n7\n",
         {true},
         "Q:A5(3)",
         LAYOUT::JOINED,
         {1, 2, 3, 4, 5, 6, 7}},
        {"univariate takes the first number of a wider line", "1\n2 9 9\n", {}, "I:A3", LAYOUT::UNIVARIATE, {1, 2}},
        {"commas are thousands separators", "1,234.5\n1990,5.3\n", {}, "I:A3", LAYOUT::UNIVARIATE, {1234.5, 19905.3}},
        {"signs and bare points", "+5\n-.5\n7.\n", {}, "I:A3", LAYOUT::UNIVARIATE, {5, -0.5, 7}},
        {"blanks and tabs around numbers", "\t 1  \t\n  2 \t 3\n", {}, "I:A3", LAYOUT::UNIVARIATE, {1, 2}},
        {"a lone header line in the data", "1\nnote\n2\n", {}, "I:A3 M:A1", LAYOUT::UNIVARIATE, {1, 2}},
        {"control characters make a header line",
         std::string("\x01\x02\0\x7f\n", 5) + "4\n",
         {},
         "M:A1 I:A3",
         LAYOUT::UNIVARIATE,
         {4}},
        {"non-numeric line after the data ends it",
         "1\n2\n3\n4\n5\nx\n6\n",
         {},
         "I:A3 M:A2",
         LAYOUT::UNIVARIATE,
         {1, 2, 3, 4, 5}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh session for each case, since a read that stores nothing leaves the earlier
        // series in place and the empty-file case would otherwise report the values of the case
        // before it.
        S = std::make_unique<SESSION>();
        const READRESULT r = read(c.bytes, c.answers);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(trace(host), c.trace);
        EXPECT_EQ(r.layout, c.layout);
        EXPECT_EQ(r.points, static_cast<int>(c.values.size()));
        EXPECT_EQ(series(), c.values);
        EXPECT_EQ(S->THEREISDATA, !c.values.empty());
        // An answer left over would mean that an expected question was not asked.
        EXPECT_TRUE(host.answers.empty());
    }
}

TEST_F(Reader, LineEndingsReadTheSame)
{
    std::vector<double> first;
    for (const char* end : {"\n", "\r\n", "\r"}) {
        // The second character tells the two endings that begin with \r apart: in "\r\n" it is \n,
        // while in "\r" it is the terminating zero.
        SCOPED_TRACE(std::string("ending ") + (end[0] == '\n' ? "LF" : end[1] ? "CRLF" : "CR"));
        S = std::make_unique<SESSION>();
        std::string bytes = std::string("Header") + end;
        for (int t = 0; t < 8; ++t) bytes += std::to_string(t * 1.5) + end;
        const READRESULT r = read(bytes);
        EXPECT_EQ(trace(host), "M:A1 I:A3");  // a final line break adds no blank line
        EXPECT_EQ(r.points, 8);
        // The LF pass runs first and its series becomes the reference for the CRLF and CR passes.
        // The expected count of 8 is checked separately, so an empty reference cannot go
        // unnoticed.
        if (first.empty()) first = series();
        EXPECT_EQ(series(), first);
    }
}

TEST_F(Reader, StatisticsFlagsAndWhatTheReadLeavesAlone)
{
    S->DATANAME = "kept name";
    S->DATABOX.DATAFREQUENCY = MONTHLY;
    S->DATABOX.DIFFORDER = 2;
    S->DATABOX.EXTRA = 7;
    // Each flag is raised first so that the checks after the read prove the read lowered it,
    // rather than finding it false from the start.
    for (bool* flag :
         {&S->MEANADJUSTEDDATA, &S->LOGSTAKEN, &S->BADELEMENTS, &S->WEHAVEAPOLYTREND, &S->WEHAVEATRENDCYCLE,
          &S->WEHAVETRENDRESIDUALS, &S->WEHAVEPOLYRESIDUALS, &S->WEHAVEABUSINESSCYCLE, &S->WEHAVESEASONALCOMPONENT,
          &S->WEHAVEDEASONALISEDDATA, &S->WEHAVEFOURIERRESIDUALS, &S->DATAEXTRAPOLATED})
        *flag = true;
    S->TRENDVECTOR[0] = 42;

    // 16 points rising by 0.05: an angle of atan(0.05) = 2.86 degrees.
    std::string bytes;
    // to_string writes six decimals, enough to hold these steps of 0.05 exactly as written. The
    // values run from 3 to 3.75, and their mean is 3 + 0.05 * 7.5 = 3.375, 7.5 being the middle of
    // the indices 0 to 15.
    for (int t = 0; t < 16; ++t) bytes += std::to_string(3 + 0.05 * t) + "\n";
    ASSERT_TRUE(read(bytes).ok);
    const RBOX& b = S->DATABOX;
    EXPECT_EQ(b.NOPUNCT, 16);
    EXPECT_DOUBLE_EQ(b.YMEAN, 3 + 0.05 * 7.5);
    EXPECT_DOUBLE_EQ(b.YMIN, 3);
    EXPECT_DOUBLE_EQ(b.YMAX, 3.75);
    EXPECT_DOUBLE_EQ(b.XRB, 15);
    EXPECT_NEAR(b.SLOPEDEGREES, std::atan(0.05) * 180 / std::numbers::pi, 1e-9);
    EXPECT_TRUE(S->TRENDEDDATA);
    EXPECT_TRUE(S->ENOUGHDATA);
    EXPECT_TRUE(S->THEREISDATA);
    EXPECT_EQ(b.DIFFORDER, 0);
    EXPECT_EQ(b.EXTRA, 0);
    for (bool flag :
         {S->MEANADJUSTEDDATA, S->LOGSTAKEN, S->BADELEMENTS, S->WEHAVEAPOLYTREND, S->WEHAVEATRENDCYCLE,
          S->WEHAVETRENDRESIDUALS, S->WEHAVEPOLYRESIDUALS, S->WEHAVEABUSINESSCYCLE, S->WEHAVESEASONALCOMPONENT,
          S->WEHAVEDEASONALISEDDATA, S->WEHAVEFOURIERRESIDUALS, S->DATAEXTRAPOLATED})
        EXPECT_FALSE(flag);
    EXPECT_EQ(S->DATANAME, "kept name");
    EXPECT_EQ(b.DATAFREQUENCY, MONTHLY);
    EXPECT_EQ(S->TRENDVECTOR[0], 42);

    // The same series a hundred times smaller is not trended; 15 points are
    // not enough for a periodogram.
    bytes.clear();
    // The slope is now 0.0005 per step, about 0.029 degrees, so the trend flag depends on the
    // scale of the data and not just on its shape. The flag was true after the first read, which
    // shows that it is worked out anew each time.
    for (int t = 0; t < 15; ++t) bytes += std::to_string(0.03 + 0.0005 * t) + "\n";
    ASSERT_TRUE(read(bytes).ok);
    EXPECT_FALSE(S->TRENDEDDATA);
    EXPECT_FALSE(S->ENOUGHDATA);

    // One point: no slope, not trended.
    ASSERT_TRUE(read("5\n").ok);
    EXPECT_EQ(S->DATABOX.SLOPEDEGREES, 0);
    EXPECT_FALSE(S->TRENDEDDATA);
}

TEST_F(Reader, CapacityIs2501AndTheJoinedLayoutDropsTheLineThatDoesNotFit)
{
    std::string uni;
    std::string idx;
    // Both files hold 2600 lines, 99 more than fit. Each value equals its position, so cell 2500
    // must hold 2500 if the first 2501 lines were taken in order. The indices start at 1000 and
    // rise by one, which makes the index linear (A7).
    for (int t = 0; t < 2600; ++t) {
        uni += std::to_string(t) + "\n";
        idx += std::to_string(1000 + t) + " " + std::to_string(t) + "\n";
    }
    READRESULT r = read(uni);
    EXPECT_EQ(r.points, 2501);
    EXPECT_EQ(trace(host), "I:A3");
    EXPECT_EQ(S->DATAVECTOR[2500], 2500);

    r = read(idx);
    EXPECT_EQ(r.points, 2501);
    EXPECT_EQ(trace(host), "I:A4 M:A7");
    EXPECT_EQ(S->DATAVECTOR[2500], 2500);

    // 208 lines of 12 fit (2496 values); the 209th would pass 2501 and is
    // dropped whole.
    std::string joined;
    // Values count on across the lines, from 0 to 11 on the first and 12 to 23 on the second, so
    // the last cell kept, 2495, proves that no line was skipped or stored twice. With the 209th
    // line the total would be 2508.
    for (int line = 0; line < 300; ++line) {
        for (int k = 0; k < 12; ++k) joined += std::to_string(line * 12 + k) + (k < 11 ? " " : "\n");
    }
    r = read(joined, {true});
    EXPECT_EQ(r.points, 2496);
    EXPECT_EQ(S->DATAVECTOR[2495], 2495);

    // Lines of 5 fill the series exactly: 2500 values, then one more line of
    // 5 would not fit.
    joined.clear();
    for (int line = 0; line < 600; ++line) joined += "1 2 3 4 5\n";
    r = read(joined, {true});
    // 500 lines give 2500 values. One cell is still free, but a joined line is not split to fill
    // it.
    EXPECT_EQ(r.points, 2500);

    // A caller asking for more than a series holds still gets 2501 at most.
    std::string name = scratch.write("big.txt", uni);
    // This calls the reader directly because the fixture's read() passes MAXARRAY as the limit,
    // and the point here is a limit larger than that.
    host.clear();
    r = READDATASAFELY(*S, host, name, S->DATABOX, S->DATAVECTOR, 100000);
    EXPECT_EQ(r.points, 2501);
}

// Everything a read may change, to compare before and after a refusal.
struct Snapshot {
    std::vector<double> cells;
    std::vector<double> box;
    std::vector<int> ints;
    std::vector<bool> flags;
    std::string name;
    // Member by member comparison, so a field added to the struct is compared without further
    // work, but snapshot() has to fill it.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const SESSION& s)
{
    Snapshot p;
    // The whole vector is copied, not just the NOPUNCT cells in use, so a write beyond the end of
    // the series is noticed as well.
    for (int i = LONGVECTOR::LOW; i <= LONGVECTOR::HIGH; ++i) p.cells.push_back(s.DATAVECTOR[i]);
    const RBOX& b = s.DATABOX;
    p.box = {b.XMAX, b.XMIN, b.YMAX, b.YMIN, b.XMEAN,  b.YMEAN,  b.XVAR,        b.YVAR,
             b.YUB,  b.YLB,  b.XLB,  b.XRB,  b.XRANGE, b.YRANGE, b.SLOPEDEGREES};
    p.ints = {b.NOPUNCT, b.EXTRA, b.DIFFORDER, b.DIFFMODE, b.DATAFREQUENCY, b.SEGLENGTH, b.NUMBOFSEGS, b.SEGMENTEDDATA};
    p.flags = {s.NOPAGEPARAMETERS,
               s.PSPICT,
               s.TEXFORMAT,
               s.THEREISDATA,
               s.ENOUGHDATA,
               s.BADELEMENTS,
               s.LOGSTAKEN,
               s.MEANADJUSTEDDATA,
               s.TRENDEDDATA,
               s.WEHAVEAPOLYTREND,
               s.WEHAVEPOLYRESIDUALS,
               s.WEHAVETRENDRESIDUALS,
               s.WEHAVEATRENDCYCLE,
               s.WEHAVEABUSINESSCYCLE,
               s.WEHAVESEASONALCOMPONENT,
               s.WEHAVEDEASONALISEDDATA,
               s.WEHAVEFOURIERRESIDUALS,
               s.DATAEXTRAPOLATED,
               s.REOPENFREQFILTERS,
               s.NEXTFORM,
               s.FINDTURNPOINTS,
               s.PLOTTURNINGPTS};
    p.name = s.DATANAME;
    return p;
}

// Starts each test with a valid series of 40 values and some state that a successful read would
// reset. The flags and the frequency are set after the read, since the read itself lowers the
// flags.
struct Loaded : Reader {
    void SetUp() override
    {
        std::string bytes;
        for (int t = 0; t < 40; ++t) bytes += std::to_string(100 + t * t) + "\n";
        ASSERT_EQ(read(bytes).points, 40);
        S->DATABOX.DATAFREQUENCY = QUARTERLY;
        S->MEANADJUSTEDDATA = S->LOGSTAKEN = S->WEHAVEATRENDCYCLE = S->DATAEXTRAPOLATED = true;
        S->DATAVECTOR[40] = -7;  // beyond the series, must survive too
    }
};

TEST_F(Loaded, RefusedReadsChangeNothingAndSayWhy)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string said;  // a piece of the last message
    };
    const std::vector<Case> cases = {
        {"two full stops", "1\n1.2.3\n", "\"1.2.3\", which is not a number"},
        {"a lone sign", "1\n2\n-\n", "\"-\", which is not a number"},
        {"a lone plus sign", "+\n", "\"+\", which is not a number"},
        {"glued decimals", "14.515.5\n", "\"14.515.5\""},
        {"a sign inside", "1-2\n", "\"1-2\""},
        {"numbers joined by a tab", "1\t2\n", "\"1<tab>2\""},
        {"400 digits", "1\n" + std::string(400, '9') + "\n", "a number too large to be held"},
        {"a bad piece on a joined line", "1 2 3\n4 5..6\n", "\"5..6\""},
        {"201 numbers on a line",
         [] {
             // 201 numbers is one more than a line may hold; the last check of this test reads a
             // line of exactly 200 and expects it to pass.
             std::string l;
             for (int k = 0; k < 201; ++k) l += "1 ";
             return l + "\n";
         }(),
         "more than 200 numbers"},
        {"a very long line", std::string(MAXLINELENGTH + 10, '1') + "\n", "longer than"},
    };
    // A single snapshot serves all cases: each refusal must restore or preserve this same state,
    // so a change made by one case would also fail the cases after it.
    const Snapshot before = snapshot(*S);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The yes is needed by the case with a bad piece on a joined line: its first line, "1 2
        // 3", brings up the joining question, and only after agreement is "4 5..6" reached.
        const READRESULT r = read(c.bytes, {true});
        EXPECT_FALSE(r.ok);
        ASSERT_FALSE(host.messages().empty());
        const std::string last = host.messages().back();
        EXPECT_NE(last.find(c.said), std::string::npos) << last;
        // rfind with position 0 looks only at the start of the text, so this tests that the
        // message begins with the ABORT heading.
        EXPECT_EQ(last.rfind("ABORT!\r", 0), 0u);
        EXPECT_TRUE(snapshot(*S) == before);
    }

    // 200 numbers on one line are fine.
    std::string line;
    for (int k = 0; k < 200; ++k) line += std::to_string(k) + " ";
    // This read succeeds and replaces the loaded series, so it has to come after the snapshot
    // comparisons.
    EXPECT_EQ(read(line + "\n", {true}).points, 200);
}

TEST_F(Loaded, FilesThatCannotBeReadChangeNothing)
{
    const Snapshot before = snapshot(*S);
    // One name that does not exist and one that is a directory. Both must end in a single message
    // that contains the name, with the session as it was.
    for (const std::string& name : {scratch.path("missing.txt"), scratch.dir.string()}) {
        SCOPED_TRACE(name);
        host.clear();
        const READRESULT r = READDATASAFELY(*S, host, name, S->DATABOX, S->DATAVECTOR, MAXARRAY);
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_NE(host.messages()[0].find(name), std::string::npos) << host.messages()[0];
        EXPECT_TRUE(snapshot(*S) == before);
    }
}

TEST_F(Loaded, AReadThatStoresNothingKeepsTheSeries)
{
    const Snapshot before = snapshot(*S);
    // Three ways to finish without a value: an empty file, six lines of text, and a declined
    // joining question. They differ from a refusal in that ok is true, yet the held series must
    // survive just the same.
    for (const char* bytes : {"", "a\nb\nc\nd\ne\nf\n", "1 2 3\n"}) {
        const READRESULT r = read(bytes, {false});
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.points, 0);
        EXPECT_TRUE(snapshot(*S) == before);
    }
}

TEST_F(Reader, WithNoSeriesLoadedAnEmptyReadLeavesNoStaleCount)
{
    // A series from before a session reset: the record still counts it, but
    // the session holds no series.
    S->DATABOX.NOPUNCT = 40;
    S->THEREISDATA = false;
    EXPECT_EQ(read("header only\n").points, 0);
    EXPECT_EQ(S->DATABOX.NOPUNCT, 0);
    // The count is set again because the read above has just zeroed it; now the path where the
    // file cannot be opened must zero it too.
    S->DATABOX.NOPUNCT = 40;
    std::string missing = scratch.path("missing.txt");
    EXPECT_FALSE(READDATASAFELY(*S, host, missing, S->DATABOX, S->DATAVECTOR, MAXARRAY).ok);
    EXPECT_EQ(S->DATABOX.NOPUNCT, 0);
    EXPECT_FALSE(S->THEREISDATA);
}

TEST_F(Reader, BinaryGarbageIsReadSafely)
{
    // Pseudo-random bytes, with and without line breaks: never a crash, never
    // a stray write; whatever is read is a consistent series.
    std::uint32_t state = 12345;
    for (int round = 0; round < 40; ++round) {
        std::string bytes;
        const int length = 1 + round * 97;
        for (int k = 0; k < length; ++k) {
            // Unsigned arithmetic wraps at 32 bits, and the seed is fixed, so every run produces
            // the same bytes and a failure can be repeated.
            state = state * 1664525u + 1013904223u;
            const char pool[] = "0123456789+-.,\t \n\r\0abc\x01\xff";
            // Even rounds use raw bytes. Odd rounds draw from the pool, whose digits, signs and
            // breaks get much further into the number parsing. The pool contains a zero byte, so
            // its length comes from sizeof, less one for the terminator, and not from strlen.
            bytes += (round % 2 == 0) ? static_cast<char>(state >> 24) : pool[(state >> 24) % (sizeof pool - 1)];
        }
        S = std::make_unique<SESSION>();
        // Any joining question is answered with yes, so that the joined layout is exercised too
        // instead of ending the read at once.
        const READRESULT r = read(bytes, std::deque<bool>(4, true));
        EXPECT_GE(r.points, 0);
        EXPECT_LE(r.points, 2501);
        if (r.ok && r.points > 0) {
            EXPECT_EQ(S->DATABOX.NOPUNCT, r.points);
            EXPECT_TRUE(std::isfinite(S->DATABOX.YMEAN));
        }
    }
}

TEST(ReaderHelpers, LineStatusAndNumericLines)
{
    EXPECT_EQ(LINESTATUS(""), NONNUMERIC);
    // A line of blanks counts as numeric while an empty line does not. That is why a first line of
    // spaces brings up the joining question with a count of 0, whereas an empty line is treated
    // like header text.
    EXPECT_EQ(LINESTATUS("   "), NUMERICLINE);
    EXPECT_EQ(LINESTATUS("1,234.5\t-2 +3"), NUMERICLINE);
    // Exponent notation is a number; a letter e elsewhere makes a text line.
    EXPECT_EQ(LINESTATUS("1e5"), NUMERICLINE);
    EXPECT_EQ(LINESTATUS("-2.5E-3 1"), NUMERICLINE);
    EXPECT_EQ(LINESTATUS("e"), NONNUMERIC);
    EXPECT_EQ(LINESTATUS("1e"), NONNUMERIC);
    EXPECT_EQ(LINESTATUS("1 GDP"), NONNUMERIC);
    EXPECT_EQ(LINESTATUS("12;3"), NONNUMERIC);
    // The explicit length keeps the zero byte in the string; a plain literal would end at the 1
    // and be numeric.
    EXPECT_EQ(LINESTATUS(std::string("1\0", 2)), NONNUMERIC);
    // A carriage return makes the line text, so line endings have to be removed before a line is
    // classified.
    EXPECT_EQ(LINESTATUS("1\r"), NONNUMERIC);

    VECTOR v;
    std::int32_t n = -1;
    std::string bad;
    // Numbers are stored from v[1], unlike the session's series, which starts at cell 0. The count
    // starts at -1 so that a call that failed to set it would show.
    EXPECT_EQ(READANUMERICLINE("  1   -2.5 \t 3.  ", n, v, bad), NUMBERLINE::GOOD);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], -2.5);
    EXPECT_EQ(v[3], 3);
    // Called directly, the helper counts three numbers here and the doubled comma adds none. In a
    // file, by contrast, the line "1990,5.3" is read as the single number 19905.3.
    EXPECT_EQ(READANUMERICLINE("1,2,,3", n, v, bad), NUMBERLINE::GOOD);
    EXPECT_EQ(n, 3);
    // The count must fall from the 3 of the previous call to 0, so an empty line is good and not
    // an error.
    EXPECT_EQ(READANUMERICLINE("", n, v, bad), NUMBERLINE::GOOD);
    EXPECT_EQ(n, 0);
}

}  // namespace
