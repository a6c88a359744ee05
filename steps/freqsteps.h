// The steps of the frequency-filter page and of its bandstop page: choosing
// one of the five frequency-domain filters, the key filters and checks of the
// parameter boxes with their messages, and CONTINUE, which applies the filter
// by one of two routes and requests the plots one after another:
// - data not detrended by a polynomial: twofold differencing and re-inflation
//   (the trend over the data, then the cycle);
// - residuals of a polynomial trend: the residuals with the cycle, the data
//   with the trend-cycle and, for the ideal lowpass, the turning points; or,
//   for the deseasonalising bandstop, the periodogram of the residuals, the
//   bandstop page, the seasonal component and the adjusted data.
// The bandstop page's texts and counts (SEASONALADDITIONS, ADJACENTPOINTS)
// live in the session for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "steps/segmentsteps.h"
#include "steps/stepcommon.h"

// ---- choosing a filter ----------------------------------------------------------------
// The page's opening: FILTERFAMILY := NOTSPECIFIED, FINDTURNPOINTS := false.
void OPENFREQUENCYFILTERS(SESSION& S);
// A radio button: FILTERFAMILY := FAMILY (IDEALLOWPASS, IDEALBANDPASS,
// IDEALDESEASONING, BUTTERWORTH or HODRICKPRESCOTT); the lowpass also sets
// FILTERTYPE := LOWPASS; every other family clears FINDTURNPOINTS.
void CHOOSEFREQUENCYFILTER(SESSION& S, std::int32_t FAMILY);
// Whether the turning-point box is offered: the ideal lowpass on polynomial
// residuals (WEHAVEPOLYRESIDUALS).
bool TURNINGPOINTSOFFERED(const SESSION& S);

// ---- the keys of the boxes ---------------------------------------------------------------
enum class FREQUENCYBOX { FILTERORDER, LOWERCUTOFF, SMOOTHING, UPPERCUTOFF };
extern const char* const MSGPOSITIVEINTEGERONLY;  // "Enter positive integer values only" (the order)
extern const char* const MSGPOSITIVEONLY;         // "Enter positive numeric values only" (the upper cut-off)
// The key rule of a box (keyPasses of steps/typedtext.h): the order box
// takes digits, the others digits and the full stop. Any other key is
// refused with the box's message (MSGNONNEGATIVEONLY of steps/stepcommon.h
// for the lower cut-off and the smoothing parameter).
KeyRule frequencyKeys(FREQUENCYBOX BOX);

// ---- the checks ----------------------------------------------------------------------
// The cut-off boxes also answer with MSGNOLOWERCUTOFF, MSGNOUPPERCUTOFF,
// MSGCUTOFFINTERVAL and MSGUPPERNOTABOVELOWER, and the order box with
// MSGORDERNOTNUMBER, of steps/stepcommon.h.
extern const char* const MSGNOCUTOFF;          // "You have yet to specify the cut-off point"
extern const char* const MSGNOFILTERORDER;     // "You have yet to specify the filter order"
extern const char* const MSGFILTERORDERRANGE;  // "The filter order must be grater than 0 and no greater than 15"
extern const char* const MSGBUTTERCUTOFF;      // " The cut-off point must be in the interval [0, 180]"
extern const char* const MSGNOSMOOTHING;       // "You have yet to specify the smoothing parameter"
extern const char* const MSGSMOOTHINGRANGE;    // "The smoothing parameter must be in the interval [0, 20,000]"
extern const std::string MSGNEEDSPOLYTREND;    // the deseasonalising filter without a polynomial trend
// Texts that the key filters let through but that are not numbers (a lone or
// second point, pasted letters): a message that says what is accepted, and
// nothing is stored.
extern const char* const MSGCUTOFFNOTNUMBER;
extern const char* const MSGSMOOTHINGNOTNUMBER;
// The deseasonalising filter on data that are neither quarterly nor monthly.
extern const char* const MSGQUARTERLYORMONTHLY;

// The highest order of the Butterworth filter (the highest smoothing parameter
// is MAXSMOOTHING of steps/stepcommon.h).
constexpr std::int32_t MAXFREQUENCYORDER = 15;

// Each check shows its first refusal and returns whether every value it
// examined is valid (PROCEED). Values are stored in FILTERSPEC as they are
// checked, valid or not, as described for each; a text that is not a number
// stores nothing.
// The lowpass cut-off (0 < c <= 180); then CUTOFF := UPPERCUT, LOWERCUT := 0.
bool CHECKLOWPASS(Host& host, const std::string& UPPERTEXT, FILTERRECORD& FILTERSPEC);
// LOWERCUT (0 < l <= 180), then, only if valid, UPPERCUT (0 <= u <= 180),
// then l < u.
bool CHECKBANDPASS(Host& host, const std::string& LOWERTEXT, const std::string& UPPERTEXT, FILTERRECORD& FILTERSPEC);
// The Butterworth frequency filter (not the Wiener-Kolmogorov page's check
// CHECKBUTTERWORTH of steps/wienersteps.h): FILTERORDER (1 .. 15), then, only
// if valid, CUTOFF (0 .. 180); then in every case FILTERTYPE := LOWPASS,
// LOWERCUT := 0, UPPERCUT := 180.
bool CHECKBUTTERWORTHFREQUENCYFILTER(Host& host, const std::string& ORDERTEXT, const std::string& CUTOFFTEXT,
                                     FILTERRECORD& FILTERSPEC);
// The Hodrick-Prescott frequency filter (not CHECKHODRICKPRESCOTT of
// steps/wienersteps.h): SMOOTHINGPARAMETER (0 .. 20000; a decimal value is
// taken as it is); then in every case FILTERTYPE := LOWPASS, LOWERCUT := 0,
// UPPERCUT := 180.
bool CHECKHODRICKPRESCOTTFREQUENCYFILTER(Host& host, const std::string& LAMBDATEXT, FILTERRECORD& FILTERSPEC);
// A polynomial trend (WEHAVEAPOLYTREND), and quarterly or monthly data; then
// in every case FILTERTYPE := BANDPASS, LOWERCUT := 0, UPPERCUT := 180.
bool CHECKDESEASONALISINGFILTER(const SESSION& S, Host& host, FILTERRECORD& FILTERSPEC);

// ---- applying the filter -----------------------------------------------------------------
// The texts of the page's four boxes.
struct FREQUENCYENTRIES {
    std::string ORDER;
    std::string LOWERCUT;
    std::string UPPERCUT;
    std::string SMOOTHING;
};

// Refusals of a filter that passed its check but cannot be applied.
// The ideal lowpass or bandpass on data not detrended, with a cut-off that
// rounds to the zero frequency: "With N data points that have not been
// detrended, the (lower) cut-off point must exceed X degrees (180 / N): a
// smaller cut-off falls on the zero frequency, where the twofold differencing
// cannot be undone".
std::string MSGZEROFREQUENCYCUTOFF(std::int32_t POINTS, bool LOWER);
// Data not detrended of fewer than 3 points.
extern const char* const MSGTOOSHORTTODIFFERENCE;
// The bandstop on fewer than ENOUGHPOINTS residuals: "There are N residual
// data points. The deseasonalising filter needs at least 16, for the
// periodogram of the residuals on which the seasonal bands are judged".
std::string MSGTOOFEWRESIDUALS(std::int32_t POINTS);

enum class FREQUENCYOUTCOME {
    NOFILTER,  // no filter chosen: nothing happens
    REFUSED,   // a check or a refusal said why; the session series are untouched
    APPLIED,   // filtered and plotted
};

// CONTINUE of the frequency-filter page: the check of the chosen family, then
// route A (WEHAVEAPOLYTREND false) or route B, with every plot in order. The
// bandstop asks the host for the bandstop page and extracts the seasons with
// the counts in ADJACENTPOINTS whichever way that page was left (a host that
// refuses the page, as the command line does for refused counts, ends the
// step there).
FREQUENCYOUTCOME APPLYFREQUENCYFILTER(SESSION& S, Host& host, const FREQUENCYENTRIES& ENTRIES);

// ---- the bandstop page --------------------------------------------------------------------
extern const char* const MSGABOVE60ONLY;  // "Enter an integer values only between 0 and 5" (EdtAbove60)
// The entries the bandstop page converts for the data frequency: 3 for
// quarterly, 11 for monthly data, 0 otherwise.
std::int32_t BANDSTOPENTRIES(std::int32_t DATAFREQUENCY);
// The keys of the page's boxes: digits. Any other key is refused with
// MSGINTEGERONLY (integerKeys of steps/stepcommon.h), or in the box above 60
// degrees of monthly data (EdtAbove60) with MSGABOVE60ONLY (above60Keys).
extern const KeyRule above60Keys;
// The rule of entry ENTRY (1 .. BANDSTOPENTRIES) for the data frequency.
KeyRule neighbourKeys(std::int32_t DATAFREQUENCY, std::int32_t ENTRY);
// A text that is not a whole number: "The number of neighbouring frequencies
// below 30 degrees must be a whole number, 0 or more, not "TEXT"".
std::string MSGNEIGHBOURSNOTNUMBER(std::int32_t DATAFREQUENCY, std::int32_t ENTRY, const std::string& TEXT);
// More than MAXFREQUENCYPOINTS frequencies in all.
extern const char* const MSGTOOMANYFREQUENCIES;

// Converts the entries of the data frequency (1 .. 3 quarterly, 1 .. 11
// monthly): an empty text counts 0, any other its value. A text that is not a
// whole number (readWholeNumber: digits only), or counts that would take more than MAXFREQUENCYPOINTS
// frequencies in all (a number too large for 32 bits among them), are refused
// with a message, and ADJACENTPOINTS is left as it was. The entries beyond
// those of the frequency keep their counts; for another frequency nothing is
// converted. True when converted.
bool CHECKTHEADDITIONS(Host& host, std::int32_t DATAFREQUENCY, const SEASTRINGVEC& SEASONALADDITIONS,
                       SHORTINTVEC& ADJACENTPOINTS);
// CONTINUE of the bandstop page: CHECKTHEADDITIONS of the session's texts into
// ADJACENTPOINTS and, when they pass, EXTRACTSEASONS. True when the page may
// close; false after a refusal (the page stays open).
bool BANDSTOPCONTINUE(SESSION& S, Host& host);
