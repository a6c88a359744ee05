// The data-file reader: one univariate series from a plain text file into the
// working series, talking to the user through the host when the layout of the
// file has to be decided.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "engine/delimited.h"

constexpr std::int16_t NUMERICLINE = 1;
constexpr std::int16_t NONNUMERIC = 3;

// Non-numeric lines within the first this many lines are a header.
constexpr std::int32_t MAXHEADERLINES = 5;

// At most this many numbers are taken from one line; a line with more is
// refused (the read stops and nothing changes).
constexpr int MAXNUMBERSONALINE = 200;
// A line longer than this is refused as well, so that a file without line
// breaks cannot take all the memory there is.
constexpr std::size_t MAXLINELENGTH = 1000000;

// The layout fixed by the first numeric line of the file, or a delimited
// table (CSV, TSV: a header row naming the columns, engine/delimited.h).
enum class LAYOUT { NONE, UNIVARIATE, INDEXED, JOINED, DELIMITED };
// "none", "univariate", "indexed", "joined" or "delimited".
const char* LAYOUTNAME(LAYOUT layout);

struct READRESULT {
    // False when the read was refused by an error (the file cannot be opened
    // or read, a piece of a line is not a number, a line is too long or holds
    // too many numbers). The session is then as it was before the read.
    bool ok = false;
    LAYOUT layout = LAYOUT::NONE;
    // Observations stored by this read (0 when the read delivered nothing;
    // the session then keeps the series it had).
    std::int32_t points = 0;
    // The read ended before the end of the file while the file held more:
    // a text line after the header followed by more lines that are not
    // blank, more observations than the capacity, or a joined line that did
    // not fit. The observations before it were stored as the program stores
    // them; stopLine is the line of the file where the read stopped and
    // stopReason says why, in words that follow "the read stopped at line N:".
    bool stoppedEarly = false;
    std::int32_t stopLine = 0;
    std::string stopReason;
    // A delimited file: the series as the engine read it (its values before
    // any cut at the capacity, its dates, frequency, start, column name and
    // the list of value columns). Empty otherwise.
    trendex::DelimitedSeries table;
};

// NUMERICLINE when every character is a digit, a sign, a comma, a full stop,
// a tab or a space (a line of blanks only included), or an e or E inside a
// number written in exponent notation (1.2e-05); NONNUMERIC for an empty line
// and for any other character (trendex::isNumberLine).
std::int16_t LINESTATUS(const std::string& THELINE);

enum class NUMBERLINE { GOOD, BADPIECE, TOOMANY };

// Splits a numeric line at spaces and converts each piece as a decimal number
// with the full stop as decimal point, exponent notation included
// (trendex::splitNumberLine). On GOOD, FOUNDNO numbers are in
// NUMBERVEC[1 .. FOUNDNO]. BADPIECE: BADPIECE holds the piece that is not a
// finite number. TOOMANY: the line holds more than MAXNUMBERSONALINE numbers.
// NUMBERVEC is never written past index MAXNUMBERSONALINE.
NUMBERLINE READANUMERICLINE(const std::string& THELINE, std::int32_t& FOUNDNO, VECTOR& NUMBERVEC,
                            std::string& BADPIECE);

// A delimited file (trendex::looksDelimited on its first lines) is read by
// the engine's delimited reader instead of the lines above: the host is asked
// which value column to read (Host::chooseColumn; declining refuses the read,
// naming the columns), and the observations beyond CAPACITY are cut as the
// plain layouts cut them. A refusal of the engine (a missing value, a date
// out of sequence, ...) is shown as a refusal and changes nothing.
//
// Reads DATAFILENAME into DATAVECTOR and REALBOX (the session's DATAVECTOR and
// DATABOX), computes the statistics and the slope test and sets the session's
// data flags. CAPACITY is the highest index to fill (the program passes MAXARRAY).
// Everything is read into local storage first: a refused read changes nothing
// in the session, and a read that stores no observation keeps the series the
// session had (when no series is loaded, DATABOX.NOPUNCT is left at 0).
READRESULT READDATASAFELY(SESSION& S, Host& host, const std::string& DATAFILENAME, RBOX& REALBOX,
                          LONGVECTOR& DATAVECTOR, std::int32_t CAPACITY);

// The texts the reader shows (CR is a carriage return, shown as a line break).
extern const std::string MSGALERT;           // non-numeric line in the header
extern const std::string MSGABORT;           // non-numeric line after the header
extern const std::string MSGUNIVARIATE;      // the first numeric line holds one number
extern const std::string MSGINDEXED;         // ... two numbers
std::string MSGJOINING(std::int32_t count);  // ... any other count: join the lines?
extern const std::string MSGDISCONTINUED;    // the user declined to join
extern const std::string MSGLINEARINDEX;
extern const std::string MSGMONOTONICINDEX;
extern const std::string MSGNONMONOTONICINDEX;
