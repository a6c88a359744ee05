// The checks of the read-the-data dialog: the keys and text of its year box,
// and the start-date checks of its RETURN button. Each date check takes the
// text of its edit box, records what it finds in STARTDATE and tells the user
// through the host when the text is not acceptable. An empty text always
// passes with 0.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "steps/stepcommon.h"

extern const std::string MSGYEAR;
extern const std::string MSGQUARTER;
extern const std::string MSGMONTH;
// The year box also answers with MSGNUMERICONLY of steps/stepcommon.h.

// The plausible years of a start date.
constexpr std::int32_t FIRSTYEAR = 1066;
constexpr std::int32_t LASTYEAR = 2020;
// What QUARTINT and MONTHINT hold after a refused text.
constexpr std::int32_t REFUSEDDATE = 99;

// The keys of the year box (keyPasses of steps/typedtext.h): digits, with
// MSGNUMERICONLY for any other key.
extern const KeyRule yearKeys;
// Whatever reaches the year box by other ways than typed keys (pasting,
// dragging, undoing): true when it holds digits only (readYear); otherwise
// MSGNUMERICONLY is shown and false returned.
bool CHECKYEARTEXT(Host& host, const std::string& text);

// RETURN of the read-the-data dialog, by DATABOX.DATAFREQUENCY: OTHER passes;
// ANNUAL checks the year; QUARTERLY the quarter, then the year; MONTHLY the
// month, then the year. Both checks run and show their messages even when the
// first fails. A year text that is not digits only is refused with
// MSGNUMERICONLY. True when the dialog may close.
bool CHECKSTARTDATE(SESSION& S, Host& host, const std::string& YEARTEXT, const std::string& PARTTEXT);

// A year from FIRSTYEAR to LASTYEAR. YEARINT := the year typed (also when implausible);
// a text that is not a year (readYear: digits of a 32-bit number) is
// implausible too and leaves YEARINT as it was.
bool CHECKTHEYEAR(Host& host, const std::string& text, DATERECORD& STARTDATE);
// q1 to q4 in either case, nothing else. QUARTINT := 1 to 4, 0 for an empty
// text, REFUSEDDATE when refused.
bool CHECKTHEQUARTERS(Host& host, const std::string& text, DATERECORD& STARTDATE);
// A month name or any piece of one, in either case; the last of january ..
// december that contains the text wins (ju gives july). MONTHINT := 1 to 12,
// 0 for an empty text, 99 when refused.
bool CHECKTHEMONTHS(Host& host, const std::string& text, DATERECORD& STARTDATE);
