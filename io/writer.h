// Writing series and two-column tables as text. Every file is replaced only
// once it has been written completely: a failure leaves an existing file as it
// was.
#pragma once

#include <string>

#include "core/globals.h"

// The text of one value: fixed point with four decimals, right-aligned in a
// field at least 6 wide, a full stop whatever the locale (1234.5 gives
// 1234.5000). With digits > 0, that many significant digits instead, still in
// fixed point so that the reader takes it (17 digits give the exact value
// back). False for a value that is not finite.
bool FORMATVALUE(double value, int digits, std::string& text);

// Writes DATAVECTOR[0 .. DATABOX.NOPUNCT - 1], one value per line ended by a
// carriage return and line feed. On failure returns false with the system's
// reason in error (or a note that a value is not finite); an existing file of
// that name is then untouched.
bool SAVEDATAVECTOR(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, const std::string& DATAFILENAME,
                    std::string& error, int digits = 0);

// Writes POINTS[0 .. count - 1] as two columns, X then Y separated by a blank,
// each formatted as FORMATVALUE does, lines ended by CR LF.
bool SAVEPOINTS(const POINTSVECTOR& POINTS, int count, const std::string& FILENAME, std::string& error, int digits = 0);

// Writes content to path through a temporary file beside it, flushed to disk
// and then renamed over path. On failure the temporary file is removed, path
// is untouched and error holds the system's reason.
bool WRITETEXTFILEATOMICALLY(const std::string& path, const std::string& content, std::string& error);
