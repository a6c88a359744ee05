/*
 * Reads a data file into the working series of a session. READDATASAFELY looks at the head of the
 * file and either hands a delimited table to readDelimitedSeries or goes through the lines itself,
 * asking the host how lines of several numbers are to be taken. Both paths gather the numbers in
 * local storage first, and storeSeries replaces the series and resets its flags only once there is
 * at least one observation. A refusal tells the user why and leaves a loaded series alone.
 */
#include "io/reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "core/utils.h"
#include "engine/plaintext.h"
#include "numerics/databox.h"

const std::string MSGALERT = std::string("ALERT!") + CR +
                             "This file contains non-numeric symbols. Unless these are confined"
                             " to the top of the file, the attempt to read it will be discontinued.";
const std::string MSGABORT = std::string("ABORT!") + CR +
                             "This  file contains non-numeric symbols, which are not confined to"
                             " the top of the file. The attempt to read it has been discontinued.";
const std::string MSGUNIVARIATE =
    "The line which  has just been read contains a single number. This"
    " will be regarded as an observation on a univariate  series which"
    " will be associated with an index sequence starting at zero and"
    " increasing by one with each new observation.";
const std::string MSGINDEXED =
    "The line which  has been read contains two numbers. The requirement"
    " is for a univariate series  which may be accompanied by a serial or"
    " index number which must preceed the observation. The first number"
    " will be regarded as the index. It will be checked for consistency.";
std::string MSGJOINING(std::int32_t count)
{
    return "The line which has been read contains " + INTEGERTOSTRING(count) +
           " numbers. The requirement"
           " is for a univariate series, which may be accompanied by a serial"
           " or index number that must preceed the observation. Do you wish"
           " to construct a univariate series by joining the lines.";
}
const std::string MSGDISCONTINUED = std::string("ABORT!") + CR + " The attempt to read the file has been discontinued.";
const std::string MSGLINEARINDEX =
    " The index which accompanies the series is linear"
    " (i.e. it has a constant increment). ";
const std::string MSGMONOTONICINDEX =
    " The index which accompanies the series is monotonic"
    " (i.e. it increases with each observation), but it"
    " is nonlinear i.e. it contains unequal increments).";
const std::string MSGNONMONOTONICINDEX =
    " The index which accompanies the series is non-monotonic"
    " (i.e. it both increases and decreases.) This will cause"
    " problems in plotting the series.";

// There is no default case, so a compiler that checks switches can point out a layout added
// without a name.
const char* LAYOUTNAME(LAYOUT layout)
{
    switch (layout) {
    case LAYOUT::UNIVARIATE: return "univariate";
    case LAYOUT::INDEXED: return "indexed";
    case LAYOUT::JOINED: return "joined";
    case LAYOUT::DELIMITED: return "delimited";
    case LAYOUT::NONE: break;
    }
    return "none";
}

std::int16_t LINESTATUS(const std::string& THELINE)
{
    return trendex::isNumberLine(THELINE) ? NUMERICLINE : NONNUMERIC;
}

NUMBERLINE READANUMERICLINE(const std::string& THELINE, std::int32_t& FOUNDNO, VECTOR& NUMBERVEC, std::string& BADPIECE)
{
    // Commas separate numbers here (the reader has deleted them already).
    std::string text = THELINE;
    for (char& c : text)
        if (c == ',') c = ' ';
    const trendex::NumberLine line = trendex::splitNumberLine(text, static_cast<std::size_t>(MAXNUMBERSONALINE));
    FOUNDNO = 0;
    switch (line.problem) {
    case trendex::PieceProblem::none: break;
    case trendex::PieceProblem::tooMany: return NUMBERLINE::TOOMANY;
    case trendex::PieceProblem::notANumber:
    case trendex::PieceProblem::tooLarge: BADPIECE = line.piece; return NUMBERLINE::BADPIECE;
    }
    for (const double value : line.numbers) {
        ++FOUNDNO;
        NUMBERVEC[FOUNDNO] = value;
    }
    return NUMBERLINE::GOOD;
}

namespace {

// Lines of a file ended by a line feed, a carriage return and line feed, or a
// lone carriage return; the three read the same.
class LineSource {
public:
    // The file is borrowed: the caller opens it, closes it and keeps it open while this object is
    // in use.
    explicit LineSource(std::FILE* f) : file(f) {}

    enum class Result { READ, TOOLONG, FAILED };

    // Gives the next line without its ending. The end of the file ends a line too, so a call made
    // there returns READ with an empty line; callers ask atEnd() first to tell the two apart.
    Result next(std::string& line)
    {
        line.clear();
        for (;;) {
            const int c = std::getc(file);
            if (c == EOF) break;
            if (c == '\n') break;
            if (c == '\r') {
                const int d = std::getc(file);
                // The character after a lone carriage return belongs to the next line and is put
                // back; a line feed is swallowed as part of the same ending.
                if (d != '\n' && d != EOF) std::ungetc(d, file);
                break;
            }
            // Tested before adding, so a line of exactly MAXLINELENGTH characters still passes. It
            // also bounds the memory used by a file without line endings.
            if (line.size() >= MAXLINELENGTH) return Result::TOOLONG;
            line += static_cast<char>(c);
        }
        // getc returns EOF both at the end and on a read error; only ferror tells them apart.
        if (std::ferror(file)) return Result::FAILED;
        return Result::READ;
    }

    // Looks one character ahead and puts it back. A read error also counts as the end here, which
    // is why hadError() is asked after the reading is over.
    bool atEnd()
    {
        const int c = std::getc(file);
        if (c == EOF) return true;
        std::ungetc(c, file);
        return false;
    }

    bool hadError() const { return std::ferror(file) != 0; }

private:
    std::FILE* file;
};

std::string visiblePiece(const std::string& piece)
{
    std::string shown;
    for (const char c : piece) {
        if (c == '\t')
            shown += "<tab>";
        else
            shown += c;
    }
    // A long piece is cut for the message: 100 letters show as the first 24 and a note of 100
    // characters. The note counts the piece as it stood in the file, a tab being one character.
    if (shown.size() > 40) shown = shown.substr(0, 24) + "... (" + std::to_string(piece.size()) + " characters)";
    return shown;
}

// A piece written as a number that is too large for a double.
bool writtenAsNumber(const std::string& piece)
{
    return trendex::parseNumber(piece).kind == trendex::NumberKind::tooLarge;
}

std::string refusal(const std::string& what)
{
    return std::string("ABORT!") + CR + what + " The attempt to read the file has been discontinued, and the data" +
           " held before it are unchanged.";
}

}  // namespace

namespace {

// Stores observations[0 .. count - 1] as the working series and sets the
// statistics and the flags of a series read.
void storeSeries(SESSION& S, RBOX& REALBOX, LONGVECTOR& DATAVECTOR, const std::vector<double>& observation,
                 std::int32_t NOPUNCT)
{
    // NOPUNCT has to be at least 1 and fit the vector. Both callers limit it to the capacity and
    // return earlier when there is nothing to store.
    for (std::int32_t J = 0; J < NOPUNCT; ++J) DATAVECTOR[J] = observation[static_cast<std::size_t>(J)];
    // Set ahead of MAKEDATABOX, which gets the count through the box.
    REALBOX.NOPUNCT = NOPUNCT;
    MAKEDATABOX(REALBOX, DATAVECTOR);
    REALBOX.EXTRA = 0;
    REALBOX.DIFFORDER = 0;
    // The flags from here on describe results worked out from the previous series. Each must be
    // cleared, or a trend, cycle or residual of the old data would pass for one of the new. A new
    // flag of this kind needs its line here.
    S.MEANADJUSTEDDATA = false;
    S.THEREISDATA = true;
    S.ENOUGHDATA = NOPUNCT >= ENOUGHPOINTS;
    S.LOGSTAKEN = false;
    S.BADELEMENTS = false;
    S.WEHAVEAPOLYTREND = false;
    S.WEHAVEATRENDCYCLE = false;
    S.WEHAVETRENDRESIDUALS = false;
    S.WEHAVEPOLYRESIDUALS = false;
    S.WEHAVEABUSINESSCYCLE = false;
    S.WEHAVESEASONALCOMPONENT = false;
    S.WEHAVEDEASONALISEDDATA = false;
    // The Fourier residuals belong to the series read before: the menus must
    // not offer them as this one's.
    S.WEHAVEFOURIERRESIDUALS = false;
    S.DATAEXTRAPOLATED = false;
    TESTTHESLOPE(DATAVECTOR, REALBOX, S.TRENDEDDATA);
}

// The first bytes of a file, enough to tell a delimited table by its first
// lines; empty when the file cannot be read.
std::string headOf(std::FILE* file)
{
    // The buffer is cut to the bytes really read, so a short file gives a short head. In a longer
    // file the last line of the head may be incomplete.
    std::string head(65536, '\0');
    const std::size_t got = std::fread(head.data(), 1, head.size(), file);
    head.resize(got);
    return head;
}

// CAPACITY is the highest index, not a count: with 9, a series holds 10 observations.
std::string capacityReason(std::int32_t CAPACITY)
{
    return "the file holds more than " + INTEGERTOSTRING(CAPACITY + 1) + " observations, the most a series may hold";
}

READRESULT readDelimitedSeries(SESSION& S, Host& host, const std::string& DATAFILENAME, RBOX& REALBOX,
                               LONGVECTOR& DATAVECTOR, std::int32_t CAPACITY,
                               const std::function<void()>& deliverNothing)
{
    READRESULT result;
    // Each refusal returns the result as it was created, because ok and the layout are set only
    // after the last step that can refuse. Keep that order when adding a step.
    auto refuse = [&](const std::string& why) {
        host.message(refusal(why));
        deliverNothing();
        return result;
    };
    // The file is opened again by its name; the caller has already closed its own handle.
    const trendex::Result<std::string> text = trendex::readTextFile(DATAFILENAME);
    if (!text) return refuse(text.status().message() + ".");
    const trendex::Result<std::vector<std::string>> columns = trendex::delimitedColumns(text.value());
    if (!columns) return refuse(columns.status().message() + ".");
    const std::optional<std::string> column = host.chooseColumn(columns.value());
    trendex::Result<trendex::DelimitedSeries> read = trendex::readDelimited(text.value(), column.value_or(""));
    if (!read) return refuse(read.status().message() + ".");

    result.ok = true;
    result.layout = LAYOUT::DELIMITED;
    result.table = std::move(read).value();
    // Refers to the values inside the result, so it is taken after the table has been moved there.
    const std::vector<double>& values = result.table.values;
    // Starts at the full capacity and is lowered when the table has fewer values. With a capacity
    // of 9, a table of 12 values stores the first 10 and is marked as stopped early.
    std::int32_t NOPUNCT = CAPACITY + 1;
    if (values.size() <= static_cast<std::size_t>(CAPACITY) + 1) {
        NOPUNCT = static_cast<std::int32_t>(values.size());
    } else {
        result.stoppedEarly = true;
        result.stopReason = capacityReason(CAPACITY);
    }
    result.points = NOPUNCT;
    // A table without values is no refusal: ok stays true with zero points, and the session keeps
    // its series.
    if (NOPUNCT < 1) {
        deliverNothing();
        return result;
    }
    storeSeries(S, REALBOX, DATAVECTOR, values, NOPUNCT);
    return result;
}

bool blankText(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

// Reads the file in three stages. The loop collects observations and their index, settling the
// layout at the first numeric line. A scan of what is left then decides whether the read stopped
// short of content. Last, the index is reported on and the series stored. A refusal inside the
// loop only records its reason and breaks, so that the file is closed and the message given in one
// place below.
READRESULT READDATASAFELY(SESSION& S, Host& host, const std::string& DATAFILENAME, RBOX& REALBOX,
                          LONGVECTOR& DATAVECTOR, std::int32_t CAPACITY)
{
    READRESULT result;
    // Never fill past the end of a series, whatever the caller passes.
    if (CAPACITY > LONGVECTOR::HIGH) CAPACITY = LONGVECTOR::HIGH;
    // A capacity of 0 still leaves room for one observation, at index 0.
    if (CAPACITY < 0) CAPACITY = 0;

    // A read that delivers nothing keeps the session's series; with no series
    // loaded, the record is marked empty so that a series left over from
    // before a session reset is not taken for the one just read.
    auto deliverNothing = [&] {
        if (!S.THEREISDATA) REALBOX.NOPUNCT = 0;
    };

    // Binary mode passes the line endings through unchanged, so that LineSource alone interprets
    // them.
    std::FILE* file = std::fopen(DATAFILENAME.c_str(), "rb");
    if (file == nullptr) {
        // Copied at once, before another library call can change errno.
        const std::string reason = std::strerror(errno);
        host.message(refusal("The file " + DATAFILENAME + " cannot be opened: " + reason + "."));
        deliverNothing();
        return result;
    }
    // A table with a header row naming its columns is read whole by the
    // delimited reader; every other file line by line below.
    if (trendex::looksDelimited(headOf(file))) {
        std::fclose(file);
        return readDelimitedSeries(S, host, DATAFILENAME, REALBOX, DATAVECTOR, CAPACITY, deliverNothing);
    }
    // Taking the head moved the position and may have reached the end; rewind goes back to the
    // start and clears the end and error marks.
    std::rewind(file);
    LineSource source(file);

    // QUIT ends the loop after the current line, GOFORIT says that the layout is settled, and
    // ALPHAALERT keeps the header warning to one showing.
    bool QUIT = false;
    bool GOFORIT = false;
    bool ALPHAALERT = false;
    LAYOUT layout = LAYOUT::NONE;
    // Index of the last observation stored, so -1 means none and the count is I + 1.
    std::int32_t I = -1;
    std::int32_t LINENUMBER = 0;
    std::vector<double> observation(static_cast<std::size_t>(CAPACITY) + 1, 0.0);
    std::vector<double> index(static_cast<std::size_t>(CAPACITY) + 1, 0.0);
    VECTOR NUMBERVEC;
    std::string line;
    std::string refused;  // the reason of a refusal, empty while all is well
    // Where the read stopped short of the end of the file, if it did: the
    // line and the reason (a line that did not fit is one stored in part).
    std::int32_t stopLine = 0;
    std::string stopReason;
    bool stoppedAtLine = false;  // the line at stopLine itself was left out

    while (!QUIT && I < CAPACITY) {
        const LineSource::Result got = source.next(line);
        LINENUMBER = LINENUMBER + 1;
        if (got == LineSource::Result::FAILED) {
            refused = "The file " + DATAFILENAME + " could not be read: " + std::strerror(errno) + ".";
            break;
        }
        if (got == LineSource::Result::TOOLONG) {
            refused = "Line " + INTEGERTOSTRING(LINENUMBER) + " of the file is longer than " +
                      std::to_string(MAXLINELENGTH) + " characters.";
            break;
        }
        // Judged before the commas are deleted, which happens in the next step.
        const std::int16_t STATUSOFLINE = LINESTATUS(line);
        REMOVECOMMAS(line);

        if (STATUSOFLINE == NONNUMERIC) {
            if (!ALPHAALERT && LINENUMBER <= MAXHEADERLINES) {
                host.message(MSGALERT);
                ALPHAALERT = true;
            }
            // Up to MAXHEADERLINES a non-numeric line is skipped; beyond that it ends the read.
            // The observations already collected are kept and delivered, so this is an early stop
            // rather than a refusal.
            if (LINENUMBER > MAXHEADERLINES) {
                host.message(MSGABORT);
                QUIT = true;
                GOFORIT = false;
                stopLine = LINENUMBER;
                // A blank line is not content left out in itself. The scan after the loop sets the
                // mark if a line with content follows.
                stoppedAtLine = !blankText(line);
                stopReason = stoppedAtLine ? "it holds text, and only the first " + INTEGERTOSTRING(MAXHEADERLINES) +
                                                 " lines of a file may hold a header"
                                           : "it is empty, which ends the series, and more lines follow it";
            }
        } else {
            std::int32_t FOUNDNO = 0;
            std::string piece;
            const NUMBERLINE numbers = READANUMERICLINE(line, FOUNDNO, NUMBERVEC, piece);
            if (numbers == NUMBERLINE::BADPIECE) {
                refused =
                    "Line " + INTEGERTOSTRING(LINENUMBER) + " of the file holds \"" + visiblePiece(piece) +
                    (writtenAsNumber(piece) ? "\", a number too large to be held." : "\", which is not a number.");
                break;
            }
            if (numbers == NUMBERLINE::TOOMANY) {
                refused = "Line " + INTEGERTOSTRING(LINENUMBER) + " of the file holds more than " +
                          INTEGERTOSTRING(MAXNUMBERSONALINE) + " numbers, the most that one line may hold.";
                break;
            }
            // This matters for joined lines, which are stored whole or not at all. With a capacity
            // of 9 and I = 7, a line of three would end at index 10, so the read stops before it.
            if (I + FOUNDNO > CAPACITY) QUIT = true;

            // Only the first numeric line settles the layout, so the user is told or asked once
            // and later lines follow that choice whatever they hold.
            if (!GOFORIT) {
                if (FOUNDNO == 1) {
                    host.information(MSGUNIVARIATE);
                    layout = LAYOUT::UNIVARIATE;
                    GOFORIT = true;
                } else if (FOUNDNO == 2) {
                    host.information(MSGINDEXED);
                    layout = LAYOUT::INDEXED;
                    GOFORIT = true;
                } else if (host.question(MSGJOINING(FOUNDNO))) {
                    layout = LAYOUT::JOINED;
                    GOFORIT = true;
                } else {
                    host.information(MSGDISCONTINUED);
                    // GOFORIT stays false, so nothing is stored and the read ends with zero points
                    // and ok set.
                    QUIT = true;
                }
            }

            if (GOFORIT && FOUNDNO >= 1) {
                switch (layout) {
                case LAYOUT::UNIVARIATE:
                    I = I + 1;
                    // Only the first number of a line is taken in this layout, even if a later
                    // line has more.
                    observation[I] = NUMBERVEC[1];
                    index[I] = I;
                    break;
                case LAYOUT::INDEXED:
                    I = I + 1;
                    if (FOUNDNO >= 2) {
                        index[I] = NUMBERVEC[1];
                        observation[I] = NUMBERVEC[2];
                    } else {
                        // A line that has lost its index: the number is the
                        // observation, and its index follows the previous one.
                        index[I] = I > 0 ? index[I - 1] + 1 : 0;
                        observation[I] = NUMBERVEC[1];
                    }
                    break;
                case LAYOUT::JOINED:
                    if (!QUIT) {
                        for (std::int32_t J = 1; J <= FOUNDNO; ++J) {
                            observation[I + J] = NUMBERVEC[J];
                            index[I + J] = I + J;
                        }
                        I = I + FOUNDNO;
                    } else {
                        stopLine = LINENUMBER;
                        stoppedAtLine = true;
                        stopReason = capacityReason(CAPACITY);
                    }
                    break;
                // Cannot occur here: GOFORIT is set only together with one of the three layouts
                // above, and delimited files left the method earlier.
                case LAYOUT::NONE:
                case LAYOUT::DELIMITED: break;
                }
            }
        }

        // Stops before another call to next(), which would return an empty line at the end and
        // have it treated as text.
        if (source.atEnd()) QUIT = true;
    }
    // Whether the read left anything of the file unread: the line it stopped
    // at, or a line after it that is not blank.
    if (refused.empty() && (GOFORIT || stopLine > 0) && !source.atEnd()) {
        std::int32_t lineNumber = LINENUMBER;
        std::string rest;
        while (!stoppedAtLine && !source.atEnd()) {
            const LineSource::Result got = source.next(rest);
            ++lineNumber;
            // A line too long or unreadable counts as content, since it is certainly not known to
            // be blank.
            if (got != LineSource::Result::READ || !blankText(rest)) {
                stoppedAtLine = true;
                // With no stop line yet, the loop ended because the series was full, so the
                // capacity is the reason. A line that already stopped the read keeps its own
                // number and reason.
                if (stopLine == 0) {
                    stopLine = lineNumber;
                    stopReason = capacityReason(CAPACITY);
                }
            }
        }
    }
    // Asked before the file is closed, because atEnd() took a read error for the end of the file
    // and the series would look complete.
    if (refused.empty() && source.hadError())
        refused = "The file " + DATAFILENAME + " could not be read: " + std::strerror(errno) + ".";
    std::fclose(file);

    if (!refused.empty()) {
        host.message(refusal(refused));
        deliverNothing();
        return result;
    }

    const std::int32_t NOPUNCT = I + 1;
    result.ok = true;
    result.layout = layout;
    result.points = NOPUNCT;
    // Trailing blank lines alone do not mark the read as stopped early.
    if (stoppedAtLine) {
        result.stoppedEarly = true;
        result.stopLine = stopLine;
        result.stopReason = stopReason;
    }

    if (layout == LAYOUT::INDEXED && NOPUNCT >= 1) {
        bool linear = true;
        bool monotonic = true;
        // The first increment is the yardstick for the rest. Indexes 1, 2, 3 are linear; 1, 2, 4
        // are monotonic, with increments 1 and 2; 1, 3, 2 are neither, as the second increment is
        // -1. A single observation counts as linear.
        const double first = NOPUNCT >= 2 ? index[1] - index[0] : 0;
        for (std::int32_t J = 1; J < NOPUNCT; ++J) {
            const double INCREMENT = index[J] - index[J - 1];
            if (INCREMENT != first) linear = false;
            // A repeated index has increment 0 and still counts as monotonic.
            if (INCREMENT < 0) monotonic = false;
        }
        // Linear is tested first, so an index falling by a constant step, such as 3, 2, 1, is
        // reported as linear.
        if (linear)
            host.message(MSGLINEARINDEX);
        else if (monotonic)
            host.message(MSGMONOTONICINDEX);
        else
            host.message(MSGNONMONOTONICINDEX);
    }

    // A file with no observations, such as one holding only a header, ends here with ok set and
    // zero points.
    if (NOPUNCT < 1) {
        deliverNothing();
        return result;
    }

    // The read delivered a series: only now is the session touched.
    storeSeries(S, REALBOX, DATAVECTOR, observation, NOPUNCT);
    return result;
}
