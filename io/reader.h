// The data-file reader: one univariate series from a plain text file into the
// working series, talking to the user through the host when the layout of the
// file has to be decided.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"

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

// The layout fixed by the first numeric line of the file.
enum class LAYOUT { NONE, UNIVARIATE, INDEXED, JOINED };
// "none", "univariate", "indexed" or "joined".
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
};

// NUMERICLINE when every character is a digit, a sign, a comma, a full stop,
// a tab or a space (a line of blanks only included); NONNUMERIC for an empty
// line and for any other character.
std::int16_t LINESTATUS(const std::string& THELINE);

enum class NUMBERLINE { GOOD, BADPIECE, TOOMANY };

// Splits a numeric line at spaces and converts each piece as a decimal number
// with the full stop as decimal point. On GOOD, FOUNDNO numbers are in
// NUMBERVEC[1 .. FOUNDNO]. BADPIECE: BADPIECE holds the piece that is not a
// finite number. TOOMANY: the line holds more than MAXNUMBERSONALINE numbers.
// NUMBERVEC is never written past index MAXNUMBERSONALINE.
NUMBERLINE READANUMERICLINE(const std::string& THELINE, std::int32_t& FOUNDNO, VECTOR& NUMBERVEC,
                            std::string& BADPIECE);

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
