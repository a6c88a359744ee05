// The steps of the FIR filter page: the filter buttons, the key filters and
// the advice of its four boxes, the checks of the settings of each filter
// family with their messages (the values accepted are stored in FILTERSPEC as
// they are read), and the three actions of its list: the frequency response,
// the impulse response and the filter applied to the working series, each
// plotted under its caption.
//
// The page holds no state of its own: the family acted on is whatever
// FILTERSPEC.FILTERFAMILY holds, set by a filter button here or left by an
// earlier page.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "steps/stepcommon.h"

// ---- the filter buttons -------------------------------------------------------------
// FILTERFAMILY := FAMILY and FILTERTYPE := its type: HENDERSON and BINOMIAL
// are LOWPASS, BAXTERKING and CHRISTFITZ BANDPASS. Another family changes
// nothing.
void CHOOSEFIRFILTER(SESSION& S, std::int32_t FAMILY);

// ---- the boxes ------------------------------------------------------------------------
// The four edit boxes of the page. The span box holds the impulse point when
// the Christiano-Fitzgerald filter is chosen.
enum class FIRBOX { SPAN, LOWERCUT, UPPERCUT, IMPULSEWIDTH };

// The key rule of a box (keyPasses of steps/typedtext.h): digits in the span
// and width boxes (integerKeys of steps/stepcommon.h, refused with
// MSGINTEGERONLY), digits and the point in the two cut-off boxes (numericKeys,
// MSGNUMERICONLY).
const KeyRule& firKeys(FIRBOX BOX);

// The advice shown when BOX receives the focus while FAMILY is the filter
// recorded; empty for the combinations that have none.
std::string FIRADVICE(std::int32_t FAMILY, FIRBOX BOX);
// Shows FIRADVICE for FILTERSPEC.FILTERFAMILY, if there is one.
void ADVISEONFIRBOX(const SESSION& S, Host& host, FIRBOX BOX);

// ---- the checks -------------------------------------------------------------------------
// The texts of the four boxes.
struct FIRENTRIES {
    std::string SPAN;
    std::string LOWERCUT;
    std::string UPPERCUT;
    std::string IMPULSEWIDTH;
};

// The cut-off boxes also answer with MSGNOLOWERCUTOFF, MSGNOUPPERCUTOFF,
// MSGCUTOFFINTERVAL (the Baxter-King upper cut-off) and MSGUPPERNOTABOVELOWER
// of steps/stepcommon.h.
extern const char* const MSGNOFILTERSPAN;        // "You have yet to specify the filter span"
extern const char* const MSGHENDERSONSPAN;       // "The span of the Henderson filter must be 5, 7, 13 or 23"
extern const char* const MSGBAXTERKINGSPAN;      // "The span should be at least 3 and not more than 33"
extern const char* const MSGCHRISTFITZCUTRANGE;  // "The cut-off point must lie in the interval [10, 180]"
extern const char* const MSGNOIMPULSEWIDTH;      // "You have yet to specify the width of the impulse response"
extern const char* const MSGSHORTIMPULSE;        // "The span of the impulse response must be at least 15"
extern const char* const MSGLONGIMPULSE;         // "The span of the impulse response must be at most 2501"
extern const char* const MSGNOIMPULSEPOINT;      // "You have yet to specify the impulse point"
extern const char* const MSGIMPULSEPOINT;        // "The impulse point must lie within the span of the impulse response"
extern const char* const MSGNOBINOMIALSPAN;      // "You have yet to specify the filterSpan"
// "The span of the Binomial filter, which must be an odd number from 3 to 23"
extern const char* const MSGBINOMIALSPAN;
// A text that the key filters let through (or that was pasted) but that is
// not a number of the box's kind: nothing is stored.
extern const char* const MSGSPANNOTNUMBER;
extern const char* const MSGIMPULSEPOINTNOTNUMBER;
extern const char* const MSGIMPULSEWIDTHNOTNUMBER;
extern const char* const MSGLOWERCUTNOTNUMBER;
extern const char* const MSGUPPERCUTNOTNUMBER;

// The shortest and the longest impulse response of the Christiano-Fitzgerald
// filter: the longest is the longest series.
constexpr std::int32_t SHORTESTIMPULSEWIDTH = 15;
constexpr std::int32_t LONGESTIMPULSEWIDTH = MAXARRAY + 1;

// Which boxes the checks read. FILTERONLY leaves out the two boxes of the
// Christiano-Fitzgerald impulse response (its width and point), which only
// its impulse response reads; the page always checks them all.
enum class FIRCHECKS { ALL, FILTERONLY };

// The checks of the family FILTERSPEC.FILTERFAMILY, in their order: the first
// that fails shows its message and ends the checking. Each value is stored in
// FILTERSPEC as it is read (FILTERSPAN, LOWERCUT, UPPERCUT,
// IMPULSERESPONSEWIDTH), so a failing check leaves the values read before it,
// and its own, stored. An integer box holds digits only (readWholeNumber);
// one too large for 32 bits is refused with the message of the range it would
// be held to, unstored. A cut-off box holds digits with at most one point
// (readDecimal). A text that is not a number of its box's kind (a cut-off too
// large for a double included) gets its box's not-a-number message, unstored. The binomial span N (4 to 23) is made
// even by dropping its lowest binary digit: FILTERORDER := N and FILTERSPAN := N + 1; after the binomial checks, passed
// or failed, FILTERORDER := FILTERSPAN - 1. True when every check passed; false, silently, for a family other than the
// four.
bool CHECKFIRSETTINGS(SESSION& S, Host& host, const FIRENTRIES& ENTRIES, FIRCHECKS WHICH = FIRCHECKS::ALL);

// ---- the actions ------------------------------------------------------------------------
// "THE FREQUENCY RESPONSE OF THE CHRISTIANO FITZGERALD FILTER. ...": the
// Christiano-Fitzgerald filter has no frequency response.
extern const char* const MSGCHRISTFITZGAIN;

// The frequency response of the family recorded, with the settings stored:
// the gain at the BOXWDT + 1 frequencies 0, pi / BOXWDT, ..., pi of the
// frame (BOXWDT = SCREENBOX.X2 - SCREENBOX.X1) into PLOTVECTOR[0 .. BOXWDT],
// described by PLOTBOX; LEGEND := its caption, GRAPHTYPE := SPECTRAGRAPH and
// the plot.
// The Christiano-Fitzgerald filter gets MSGCHRISTFITZGAIN and no plot; false
// then, and for a family other than the four.
bool PLOTFIRFREQUENCYRESPONSE(SESSION& S, Host& host);

// The caption under the impulse response of the Baxter-King filter: "The
// impulse response of the bandpass Baxter-King filter of N coefficients, with
// cut-off points at L and U degrees".
std::string BAXTERKINGIMPULSE(const FILTERRECORD& FILTERSPEC);

// The impulse response of the family recorded: SCREENBOX.YSCALE := true, the
// response into PLOTVECTOR and PLOTBOX, LEGEND := its caption, GRAPHTYPE :=
// IMPULSEGRAPH and the plot. The Baxter-King response is that of the
// adjusted weights the filter applies and its gain shows
// (FILTERSPEC.TRUNCADJUSTMENT := true). False for another family.
bool PLOTFIRIMPULSERESPONSE(SESSION& S, Host& host);

// The refusals of a series too short for the filter: "A Henderson filter of
// N coefficients cannot be applied to T data points: at least M points are
// needed. Nothing has been filtered", M being SHORTESTHENDERSONSERIES(N); and
// "A Binomial filter cannot be applied to T data points: at least 3 points
// are needed. Nothing has been filtered".
std::string HENDERSONREFUSAL(std::int32_t FILTERSPAN, std::int32_t NOPUNCT);
std::string BINOMIALREFUSAL(std::int32_t NOPUNCT);

enum class FIRAPPLIED {
    APPLIED,   // the filter applied and its plot shown
    NODATA,    // no series read: the get-the-data page was shown instead
    REFUSED,   // the series is too short for the filter: its message, nothing changed
    NOFILTER,  // a family other than the four: nothing done
};

// "3. Apply the Filter" with the settings stored. Without a series the
// get-the-data page is shown and nothing else happens. Otherwise, by the
// family recorded:
//   Henderson: the trend with Musgrave's end weights into TRENDVECTOR, the
//     data less the trend into RESIDUEVEC; plotted as the data with the
//     trend over them (DATAOVERPLOTGRAPH).
//   Baxter-King: the cycle (zeros where the filter cannot reach) into
//     PLOTVECTOR and PLOTBOX only; DATAGRAPH.
//   Christiano-Fitzgerald: the data less the end-year line into RESIDUEVEC,
//     the cycle into CYCLEVEC; PLOTTURNINGPTS := false; BICYCLEGRAPH.
//   Binomial: the trend into TRENDVECTOR, the cycle (the data less the
//     trend) into PLOTVECTOR and PLOTBOX only; DATAOVERPLOTGRAPH.
// The flags then follow COMPONENTSMADE (steps/stepcommon.h): the seasonal
// component and adjusted series of another filter go; a trend made
// (Henderson, binomial) is offered by WEHAVEATRENDCYCLE, the residuals from
// it (Henderson) or from the end-year line (Christiano-Fitzgerald) by
// WEHAVETRENDRESIDUALS, and nothing else of an earlier trend is offered
// (the binomial trend has no residuals in RESIDUEVEC; the end-year line is
// not kept, so no trend is offered after the Christiano-Fitzgerald filter);
// the Christiano-Fitzgerald cycle by WEHAVEABUSINESSCYCLE, while the
// Baxter-King and binomial filters leave CYCLEVEC and its flag as they were.
// A series too short for the Henderson filter (SHORTESTHENDERSONSERIES) or
// the binomial filter (3 points) is refused with its message and nothing
// changes.
FIRAPPLIED APPLYFIRFILTER(SESSION& S, Host& host);

// The lines of the page's list.
enum class FIRLINE {
    FREQUENCYRESPONSE,  // "1. Plot the Frequency Response Function"
    IMPULSERESPONSE,    // "2. Plot the Impulse Response Function"
    APPLY,              // "3. Apply the Filter"
    EMPTY,              // an empty line
};

// A click on a line of the list: the checks of the family recorded, then,
// when every check has passed, the line's action. True when the line's
// action ran to its plot.
bool FIRLISTCLICK(SESSION& S, Host& host, const FIRENTRIES& ENTRIES, FIRLINE LINE);
