#include "io/reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/utils.h"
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

const char* LAYOUTNAME(LAYOUT layout)
{
    switch (layout) {
    case LAYOUT::UNIVARIATE: return "univariate";
    case LAYOUT::INDEXED: return "indexed";
    case LAYOUT::JOINED: return "joined";
    case LAYOUT::NONE: break;
    }
    return "none";
}

std::int16_t LINESTATUS(const std::string& THELINE)
{
    if (THELINE.empty()) return NONNUMERIC;
    for (const char c : THELINE) {
        if ((c >= '0' && c <= '9') || c == '+' || c == ',' || c == '-' || c == '.' || c == '\t' || c == ' ') continue;
        return NONNUMERIC;  // a letter or any other character
    }
    return NUMERICLINE;
}

NUMBERLINE READANUMERICLINE(const std::string& THELINE, std::int32_t& FOUNDNO, VECTOR& NUMBERVEC, std::string& BADPIECE)
{
    std::string line = THELINE;
    REPLACEEVERYCASEOF(",", " ", line);
    STRIPTRAILINGBLANKS(line);
    line += ' ';
    // Pieces are taken from the left: drop leading blanks (tab, line feed,
    // space), take the text up to the next space, go on after that space.
    // Positions are tracked instead of deleting from the front, so that a
    // long line costs linear time.
    FOUNDNO = 0;
    std::size_t from = 0;
    for (;;) {
        while (from < line.size() && (line[from] == '\t' || line[from] == '\n' || line[from] == ' ')) ++from;
        const std::size_t space = line.find(' ', from);
        if (space == std::string::npos) break;
        if (FOUNDNO == MAXNUMBERSONALINE) return NUMBERLINE::TOOMANY;
        const std::string piece = line.substr(from, space - from);
        double value = 0;
        if (!TEXTTODOUBLE(piece, value)) {
            BADPIECE = piece;
            return NUMBERLINE::BADPIECE;
        }
        ++FOUNDNO;
        NUMBERVEC[FOUNDNO] = value;
        from = space + 1;
    }
    return NUMBERLINE::GOOD;
}

namespace {

// Lines of a file ended by a line feed, a carriage return and line feed, or a
// lone carriage return; the three read the same.
class LineSource {
public:
    explicit LineSource(std::FILE* f) : file(f) {}

    enum class Result { READ, TOOLONG, FAILED };

    Result next(std::string& line)
    {
        line.clear();
        for (;;) {
            const int c = std::getc(file);
            if (c == EOF) break;
            if (c == '\n') break;
            if (c == '\r') {
                const int d = std::getc(file);
                if (d != '\n' && d != EOF) std::ungetc(d, file);
                break;
            }
            if (line.size() >= MAXLINELENGTH) return Result::TOOLONG;
            line += static_cast<char>(c);
        }
        if (std::ferror(file)) return Result::FAILED;
        return Result::READ;
    }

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
    if (shown.size() > 40) shown = shown.substr(0, 24) + "... (" + std::to_string(piece.size()) + " characters)";
    return shown;
}

// A piece written as a number (optional sign, digits, at most one full stop)
// that still failed to convert is too large for a double.
bool writtenAsNumber(const std::string& piece)
{
    std::size_t k = 0;
    if (k < piece.size() && (piece[k] == '+' || piece[k] == '-')) ++k;
    bool digit = false;
    int stops = 0;
    for (; k < piece.size(); ++k) {
        if (piece[k] >= '0' && piece[k] <= '9')
            digit = true;
        else if (piece[k] == '.')
            ++stops;
        else
            return false;
    }
    return digit && stops <= 1;
}

std::string refusal(const std::string& what)
{
    return std::string("ABORT!") + CR + what + " The attempt to read the file has been discontinued, and the data" +
           " held before it are unchanged.";
}

}  // namespace

READRESULT READDATASAFELY(SESSION& S, Host& host, const std::string& DATAFILENAME, RBOX& REALBOX,
                          LONGVECTOR& DATAVECTOR, std::int32_t CAPACITY)
{
    READRESULT result;
    // Never fill past the end of a series, whatever the caller passes.
    if (CAPACITY > LONGVECTOR::HIGH) CAPACITY = LONGVECTOR::HIGH;
    if (CAPACITY < 0) CAPACITY = 0;

    // A read that delivers nothing keeps the session's series; with no series
    // loaded, the record is marked empty so that a series left over from
    // before a session reset is not taken for the one just read.
    auto deliverNothing = [&] {
        if (!S.THEREISDATA) REALBOX.NOPUNCT = 0;
    };

    std::FILE* file = std::fopen(DATAFILENAME.c_str(), "rb");
    if (file == nullptr) {
        const std::string reason = std::strerror(errno);
        host.message(refusal("The file " + DATAFILENAME + " cannot be opened: " + reason + "."));
        deliverNothing();
        return result;
    }
    LineSource source(file);

    bool QUIT = false;
    bool GOFORIT = false;
    bool ALPHAALERT = false;
    LAYOUT layout = LAYOUT::NONE;
    std::int32_t I = -1;
    std::int32_t LINENUMBER = 0;
    std::vector<double> observation(static_cast<std::size_t>(CAPACITY) + 1, 0.0);
    std::vector<double> index(static_cast<std::size_t>(CAPACITY) + 1, 0.0);
    VECTOR NUMBERVEC;
    std::string line;
    std::string refused;  // the reason of a refusal, empty while all is well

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
        const std::int16_t STATUSOFLINE = LINESTATUS(line);
        REMOVECOMMAS(line);

        if (STATUSOFLINE == NONNUMERIC) {
            if (!ALPHAALERT && LINENUMBER <= MAXHEADERLINES) {
                host.message(MSGALERT);
                ALPHAALERT = true;
            }
            if (LINENUMBER > MAXHEADERLINES) {
                host.message(MSGABORT);
                QUIT = true;
                GOFORIT = false;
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
            if (I + FOUNDNO > CAPACITY) QUIT = true;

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
                    QUIT = true;
                }
            }

            if (GOFORIT && FOUNDNO >= 1) {
                switch (layout) {
                case LAYOUT::UNIVARIATE:
                    I = I + 1;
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
                    }
                    break;
                case LAYOUT::NONE: break;
                }
            }
        }

        if (source.atEnd()) QUIT = true;
    }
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

    if (layout == LAYOUT::INDEXED && NOPUNCT >= 1) {
        bool linear = true;
        bool monotonic = true;
        const double first = NOPUNCT >= 2 ? index[1] - index[0] : 0;
        for (std::int32_t J = 1; J < NOPUNCT; ++J) {
            const double INCREMENT = index[J] - index[J - 1];
            if (INCREMENT != first) linear = false;
            if (INCREMENT < 0) monotonic = false;
        }
        if (linear)
            host.message(MSGLINEARINDEX);
        else if (monotonic)
            host.message(MSGMONOTONICINDEX);
        else
            host.message(MSGNONMONOTONICINDEX);
    }

    if (NOPUNCT < 1) {
        deliverNothing();
        return result;
    }

    // The read delivered a series: only now is the session touched.
    for (std::int32_t J = 0; J < NOPUNCT; ++J) DATAVECTOR[J] = observation[static_cast<std::size_t>(J)];
    REALBOX.NOPUNCT = NOPUNCT;
    MAKEDATABOX(REALBOX, DATAVECTOR);
    REALBOX.EXTRA = 0;
    REALBOX.DIFFORDER = 0;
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
    return result;
}
