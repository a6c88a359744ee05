// The start-date checks of the read-the-data dialog: each takes the text of its
// edit box, records what it finds in STARTDATE and tells the user through the
// host when the text is not acceptable. An empty text always passes with 0.
#pragma once

#include <string>

#include "core/globals.h"
#include "core/host.h"

extern const std::string MSGYEAR;
extern const std::string MSGQUARTER;
extern const std::string MSGMONTH;

// A year from 1066 to 2020. YEARINT := the year typed (also when implausible);
// a text that is not a whole number of 32 bits is implausible too and leaves
// YEARINT as it was.
bool CHECKTHEYEAR(Host& host, const std::string& text, DATERECORD& STARTDATE);
// q1 to q4 in either case, nothing else. QUARTINT := 1 to 4, 0 for an empty
// text, 99 when refused.
bool CHECKTHEQUARTERS(Host& host, const std::string& text, DATERECORD& STARTDATE);
// A month name or any piece of one, in either case; the last of january ..
// december that contains the text wins (ju gives july). MONTHINT := 1 to 12,
// 0 for an empty text, 99 when refused.
bool CHECKTHEMONTHS(Host& host, const std::string& text, DATERECORD& STARTDATE);
