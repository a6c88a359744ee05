// The steps of the Wiener-Kolmogorov filter page and its impulse page: the key
// filters and checks of their edit boxes with their messages, the family
// buttons, the list of the filter page (the pole-zero diagram, the frequency
// response, the impulse page and the application of the filter, each click
// running the family's check and specification first), and the impulse
// page's check and CONTINUE.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "steps/stepcommon.h"

// ---- messages ---------------------------------------------------------------------
// The keys of the boxes (keyPasses of steps/typedtext.h): the cut-off, lambda
// and pole boxes take digits and the point (numericKeys of
// steps/stepcommon.h, refused with MSGNUMERICONLY), the order box and the two
// boxes of the impulse page digits (integerKeys, MSGINTEGERONLY).

// The checks of the filter page: an empty box, then a value out of range.
extern const char* const MSGWKNOCUTOFF;
extern const char* const MSGCUTOFFRANGE;
extern const char* const MSGNOORDER;
extern const char* const MSGORDERRANGE;
extern const char* const MSGNOLAMBDA;
extern const char* const MSGLAMBDARANGE;
extern const char* const MSGNOPOLE;
extern const char* const MSGPOLERANGE;
// A text in a box of the filter page that is no number at all.
extern const char* const MSGWKCUTOFFNOTNUMBER;
extern const char* const MSGLAMBDANOTNUMBER;
extern const char* const MSGPOLENOTNUMBER;
// A family whose parameters did not all pass on this click.
extern const char* const MSGBUTTERNOTSPECIFIED;
extern const char* const MSGHPNOTSPECIFIED;
extern const char* const MSGSEASONALNOTSPECIFIED;
// The seasonal filter on data that are neither quarterly nor monthly.
extern const char* const MSGSEASONALFREQUENCY;
// A Butterworth order or cut-off that the page accepts but the finite-sample
// filter cannot use (orders 1 and 13 to 15, a cut-off of 0): refused for the
// impulse response and for applying the filter.
extern const char* const MSGBUTTERUNUSABLE;
// A Butterworth order and cut-off too sharp for the finite-sample filter's
// arithmetic (its band matrix cannot be formed, or is found not positive
// definite, in double precision): refused for the impulse response and for
// applying the filter, when they are tried.
extern const char* const MSGBUTTERTOOSHARP;

// The checks of the impulse page.
extern const char* const MSGNOSAMPLESIZE;
extern const char* const MSGSAMPLESIZERANGE;
extern const char* const MSGNOCURRENTPOINT;
extern const char* const MSGCURRENTPOINTRANGE;
extern const char* const MSGSAMPLESIZENOTNUMBER;
extern const char* const MSGCURRENTPOINTNOTNUMBER;

// "There are N data points. At least M are needed for " and what: a series
// too short for the filter.
std::string MSGTOOFEWPOINTS(std::int32_t N, std::int32_t M, const std::string& what);

// ---- the accepted ranges ---------------------------------------------------------------
constexpr double MAXCUTOFFDEGREES = 180;
constexpr std::int32_t MINWIENERORDER = 1;
constexpr std::int32_t MAXWIENERORDER = 15;
constexpr std::int32_t MINDATASPAN = 15;
constexpr std::int32_t MAXDATASPAN = 200;
// The impulse page's sample size and point before they are specified.
constexpr std::int32_t UNSPECIFIEDSPAN = -99;

// The texts the seasonal-adjustment button puts into the lambda and pole boxes.
extern const char* const SEASONALLAMBDATEXT;  // "0.125"
extern const char* const SEASONALPOLETEXT;    // "0.6"

// ---- the filter page ----------------------------------------------------------------
// A family button: FILTERFAMILY := FAMILY (BUTTERWORTH, HODRICKPRESCOTT or
// DESEASONING) and FILTERTYPE := LOWPASS, or BANDSTOP for DESEASONING.
void CHOOSEWIENERFAMILY(SESSION& S, std::int32_t FAMILY);

// An edit box of the filter page as its check sees it: the text in it, and
// the box itself, emptied when its value is refused.
struct WIENEREDIT {
    EntryBox& BOX;
    std::string TEXT;
};

// The four edit boxes of the filter page.
struct WIENERBOXES {
    WIENEREDIT EDITCUTOFF;
    WIENEREDIT EDITORDER;
    WIENEREDIT EDITLAMBDA;
    WIENEREDIT EDITPOLE;
};

// What the checks of the last click found.
struct WIENERFLAGS {
    bool CUTOFFSPECIFIED = false;
    bool ORDERSPECIFIED = false;
    bool LAMBDASPECIFIED = false;
    bool POLESPECIFIED = false;
};

// Each check sets its flags to false, then takes its boxes in order (the
// second whatever the first found): an empty box gives its "not specified"
// message; otherwise the value is stored in FILTERSPEC and tested, and a value
// out of range gives the range message and empties the box. The boxes are
// read as pasted texts may fill them: a decimal number with an optional sign
// (readDecimal, LeadingSign::plusOrMinus), the order a whole number with an
// optional minus (readWholeNumber, LeadingSign::minus); a negative value is
// out of range. A text that is no number gives the box's not-a-number
// message, empties the box and stores nothing; so does a whole number beyond
// 32 bits in the order box (with the range message) and a decimal too large
// for a double (likewise). A flag is true only for a value in range.
//
// The cut-off (0 to 180 degrees, into CUTOFF), then the order (1 to 15, into
// FILTERORDER).
void CHECKBUTTERWORTH(SESSION& S, Host& host, const WIENEREDIT& EDITCUTOFF, const WIENEREDIT& EDITORDER,
                      bool& CUTOFFSPECIFIED, bool& ORDERSPECIFIED);
// Lambda (above 0, at most 20000, into SMOOTHINGPARAMETER).
void CHECKHODRICKPRESCOTT(SESSION& S, Host& host, const WIENEREDIT& EDITLAMBDA, bool& LAMBDASPECIFIED);
// Lambda as above, then the pole (above 0, below 1, into SEASONALPOLE).
void CHECKDESEASONING(SESSION& S, Host& host, const WIENEREDIT& EDITLAMBDA, const WIENEREDIT& EDITPOLE,
                      bool& LAMBDASPECIFIED, bool& POLESPECIFIED);

// The lines of the filter page's list (the others are blank).
constexpr std::int32_t POLEZEROLINE = 0;  // "1. Plot the Pole-Zero Diagram"
constexpr std::int32_t GAINLINE = 2;      // "2. Plot the Frequency Response Function"
constexpr std::int32_t IMPULSELINE = 4;   // "3. Plot the Impulse Response Function"
constexpr std::int32_t APPLYLINE = 6;     // "4. Apply the Filter"

// A click on line LINE of the list. Whatever the line, by the family in
// FILTERSPEC: the family's check of the boxes and, when it passes, its
// specification (BUTTERSPEC, HPFILTERSPEC or SEASONALFILTERSPEC); otherwise
// the family's "not fully specified" message and nothing more. The seasonal
// family first needs a quarterly or monthly frequency: while the data have
// neither, MSGSEASONALFREQUENCY and the read-the-data page, until the page
// gives one or the host cannot show it (the desktop program: the page left by
// its close box); then nothing more unless a frequency was given. Another
// family does nothing. Then, by the line:
//   POLEZEROLINE  the pole-zero diagram under its caption;
//   GAINLINE      the gain ordinates over the frame (GETFILTERGAINVECTOR into
//                 PLOTVECTOR and PLOTBOX, YMIN := 0) and their plot;
//   IMPULSELINE   NEXTFORM := false, the impulse page (PAGE::WIENERPULSE),
//                 the caption, and when the page set NEXTFORM the impulse
//                 plot of PLOTVECTOR (a Butterworth order or cut-off the
//                 finite-sample filter cannot use is refused first with
//                 MSGBUTTERUNUSABLE, and no page opens);
//   APPLYLINE     without a series the get-the-data page, and nothing more;
//                 a Butterworth order or cut-off the filter cannot use, or a
//                 series too short for the filter, is refused with its message
//                 and nothing changes, as is a Butterworth filter too sharp
//                 for the arithmetic (MSGBUTTERTOOSHARP); otherwise the trend
//                 and cycle (Butterworth, Hodrick-Prescott) or the adjusted
//                 series and seasonal component (seasonal), with the flags of
//                 COMPONENTSMADE (steps/stepcommon.h): a trend with its
//                 residuals, and nothing of an earlier trend (the polynomial
//                 flags cleared), or the seasonal component and adjusted
//                 series with WEHAVEATRENDCYCLE cleared; then the data with the
//                 trend or adjusted series over them, then the cycle or
//                 seasonal component, each under its caption.
// True when the family's parameters passed and the line's action, if any,
// was carried out.
bool WIENERLISTCLICK(SESSION& S, Host& host, std::int32_t LINE, const WIENERBOXES& BOXES, WIENERFLAGS& FLAGS);

// ---- the impulse page ----------------------------------------------------------------
// The sample size (15 to 200, into DATASPAN) and the current point (0 to
// DATASPAN - 1, into IMPULSEPOINT), each checked whatever the other found,
// with the page's messages; each box is read as a whole number with an
// optional minus (readWholeNumber, LeadingSign::minus). A text that is no
// whole number gives its not-a-number message, and a number beyond 32 bits
// its range message, storing nothing. PROCEED := both valid.
void CHECKSPECIFICATION(Host& host, const std::string& EDTSAMPLESIZE, const std::string& EDTCURRENTPT, bool& PROCEED,
                        std::int32_t& DATASPAN, std::int32_t& IMPULSEPOINT);

// CONTINUE of the impulse page: CHECKSPECIFICATION, then by the family in
// FILTERSPEC the impulse response (THECHOICE PULSERESPONSE) or coefficient
// sequence (COEFFICIENTS, Butterworth only) of DATASPAN points at IMPULSEPOINT
// into PLOTVECTOR and PLOTBOX, and NEXTFORM := true. A refused check, or a
// Butterworth order or cut-off the filter cannot use (MSGBUTTERUNUSABLE) or
// that is too sharp for its arithmetic (MSGBUTTERTOOSHARP), computes nothing
// and returns false: the page stays open. Another family
// computes nothing, leaves NEXTFORM false and returns true. True when the page
// closes.
bool WIENERPULSECONTINUE(SESSION& S, Host& host, std::int32_t THECHOICE, const std::string& EDTSAMPLESIZE,
                         const std::string& EDTCURRENTPT, std::int32_t& DATASPAN, std::int32_t& IMPULSEPOINT);
