// The four transforms of the transforms page as the page applies them to the
// working series, with the page's checks, questions and messages; the
// command-line tool applies them through the same routine.
#pragma once

#include "core/globals.h"
#include "core/host.h"

// The items of the transforms page.
enum class TRANSFORMITEM {
    SUBTRACTMEAN,        // "1. Subtract the Mean from the Data"
    TAKEDIFFERENCES,     // "2. Take Differences"
    TAKELOGARITHMS,      // "3. Take Natural Logarithms"
    TAKEANTILOGARITHMS,  // "4. Take Anti-logarithms"
};

extern const char* const MSGNODATA;               // " There are no data"
extern const char* const MSGALREADYMEANADJUSTED;  // "you have already mean-adjusted the data"
extern const char* const MSGMEANADJUSTED;         // "The data are now mean-adlusted"
extern const char* const MSGFIRSTDIFFERENCES;     // "You have taken first differences of the data"
extern const char* const ASKSECONDDIFFERENCES;    // the question before second differences
extern const char* const MSGALREADYSECONDDIFFS;   // "You have already taken second differences of the data"
extern const char* const MSGTOOSHORTTODIFFER;     // a series of one point has no differences
extern const char* const MSGALREADYLOGS;          // "You have already taken logarithms of the data"
extern const char* const MSGBADLOGELEMENTS;       // a value zero or negative: logarithms aborted
extern const char* const MSGLOGSTAKEN;            // "The original data have been replaced by their logrithms"
extern const char* const MSGANTILOGSTAKEN;        // "The anti-logarithms of the data have been taken"
extern const char* const MSGANTILOGOVERFLOW;      // exponentials beyond the range of doubles: refused
extern const char* const MSGMEANOVERFLOW;         // a mean beyond the range of doubles: refused
extern const char* const MSGDIFFERENCEOVERFLOW;   // differences beyond the range of doubles: refused

// The prefixes that the transforms give the series' name.
extern const char* const FIRSTDIFFPREFIX;   // "the first differences of "
extern const char* const SECONDDIFFPREFIX;  // "the second differences of "
extern const char* const LOGPREFIX;         // "the logarithms of "

// Applies one item to DATAVECTOR and DATABOX, telling the user through host
// what was done or why it was refused (a refusal changes nothing). Returns
// true when the series was transformed.
bool TRANSFORMTHEDATA(SESSION& S, Host& host, TRANSFORMITEM ITEM);
