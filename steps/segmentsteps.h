// The steps of the trend-removal and synthetic-segment dialog: what it tells
// the user when it opens, its length box with its key filter and check, the
// two synthetic segments (tapered extrapolations, circular morph) with the
// extensions graph between their two array steps, CONTINUE and RETURN, and the
// two hand-overs to and from the polynomial regression dialog.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "steps/stepcommon.h"

// ---- the length box ---------------------------------------------------------------
// Its keys (keyPasses of steps/typedtext.h): digits and the full stop, with
// MSGNONNEGATIVEONLY of steps/stepcommon.h for any other key.
extern const KeyRule lengthKeys;

// ---- opening ---------------------------------------------------------------------
extern const char* const TRENDALERT;    // "There is a trend in the data, which must be removed"
extern const char* const NOTRENDALERT;  // "The data are free of trend"
// The notes under the two groups, lines separated by CR (shown as line breaks).
extern const std::string DIFFERENCINGNOTE;     // trended data: what the frequency page will do
extern const std::string TAPERNOTE;            // the taper chosen: the length is a percentage
extern const std::string MORPHSEASONSNOTE;     // the morph of quarterly or monthly data: years
extern const std::string MORPHPERCENTAGENOTE;  // the morph of annual or other data: a percentage

// Whether the dialog opens with the trend alert (the data are trended and no
// polynomial residuals exist): then the segment group is disabled and
// RadioBtnDifferences checked; otherwise the data are free of trend and the
// trend-removal group is disabled.
bool TRENDTOREMOVE(const SESSION& S);
// The dialog's opening: NEXTFORM := false, so that leaving it by the window's
// close box counts as RETURN, not as the CONTINUE of an earlier visit.
void OPENTRENDREMOVAL(SESSION& S);
// The note shown when the morph is chosen, by the data frequency.
const std::string& MORPHNOTE(std::int32_t DATAFREQUENCY);

// ---- the length and the segments ----------------------------------------------------
enum class SEGMENTCHOICE { NONE, TAPER, MORPH };

extern const char* const MSGNOEXTENSIONLENGTH;  // "You have yet to specify the length of the data extension"
extern const char* const MSGTAPERTOOLONG;       // each extension above half the data
extern const char* const MSGMORPHTOOLONG;       // the extension above half the data
// Refusals of lengths that cannot be built (the routines would divide by zero
// or write beyond a series):
extern const char* const MSGLENGTHNOTNUMBER;      // a text that is not a number
extern const char* const MSGNORESIDUALSTOEXTEND;  // no polynomial residuals to extend
extern const char* const MSGEXTENSIONEMPTY;       // a length that rounds to no point
extern const char* const MSGMORPHBELOWYEAR;       // a morph of quarterly or monthly data shorter than a year
extern const char* const MSGMORPHBELOWSTRETCH;    // a morph of annual or other data shorter than 6 points
extern const char* const MSGEXTENSIONTOOLONG;     // the mirror or season needs more points than the residuals hold
// "The extended series would have N points, more than the 2501 a series can
// hold. Specify a shorter length".
std::string MSGBEYONDCAPACITY(std::int32_t POINTS);

// The check of the length box for the chosen segment (n = DATABOX.NOPUNCT):
// empty, not a number (readDecimal: digits with at most one full stop; a
// number too large for a double is too long); taper: POINTS := v / 100 n, refused above 50 per cent;
// morph: POINTS := 12 v (monthly, v in years), 4 v (quarterly) or v / 100 n
// (annual and other), refused above 50 per cent of n. POINTS keeps the last
// value computed. A length that passes must also give a segment that can be
// built (TAPERPLAN, MORPHPLAN on RESIDUEBOX.NOPUNCT) and polynomial residuals
// to extend (WEHAVEPOLYRESIDUALS). True when the segment may be built; the
// first refusal is shown otherwise.
bool CHECKEXTENSIONLENGTH(const SESSION& S, Host& host, SEGMENTCHOICE CHOICE, const std::string& TEXT, double& POINTS);

// The caption of the tapered extrapolations: "A sequence of TCAP points,
// extended at both ends by TADD points, tapered  to zero by a cosine decrement
// to reduce their extremities to zero".
std::string TAPERLEGEND(std::int32_t TCAP, std::int32_t TADD);
// "The data rotated to place the extrapolated segment in the middle. The
// segment assists the transition between the two ends."
extern const char* const MORPHLEGEND;

// The tapered extrapolations of POINTS observations at each end of the
// residual series: the display copy in CYCLEVEC and CYCLEBOX with the markers
// TVERT, TVERT2 and ROTATED (MAKETAPEREDCOPY), LEGEND := TAPERLEGEND,
// GRAPHTYPE := EXTENSIONSGRAPH and the plot; then the residual series gets the
// extensions in circular form (ADDEXTENSIONS) and DATAEXTRAPOLATED := true;
// CYCLEVEC holding no cycle now, WEHAVEABUSINESSCYCLE := false (COMPONENTSMADE
// of steps/stepcommon.h). False, with nothing changed, when the segment cannot
// be built.
bool EXTRAPOLATEANDTAPER(SESSION& S, Host& host, double POINTS);

// The circular morph of about POINTS observations after the residual series
// (MAKEMORPHINGSEGMENT, the season by DATABOX.DATAFREQUENCY), the rotated
// display copy under MORPHLEGEND as an EXTENSIONSGRAPH, then
// DATAEXTRAPOLATED := true and WEHAVEABUSINESSCYCLE := false, as above.
// False, with nothing changed, when the segment cannot be built.
bool CIRCULARMORPHING(SESSION& S, Host& host, double POINTS);

// CONTINUE of the dialog. With a segment chosen: "The data have already been
// extrapolated" when they have been, otherwise the length check and, when it
// passes, the segment. PROCEED is the dialog's mark (true at opening): it
// follows the length check. When PROCEED is true, NEXTFORM := true and true is
// returned: the dialog closes.
bool TRENDREMOVALCONTINUE(SESSION& S, Host& host, SEGMENTCHOICE CHOICE, const std::string& LENGTHTEXT, bool& PROCEED,
                          double& POINTS);
// RETURN of the dialog: NEXTFORM := false.
void TRENDREMOVALRETURN(SESSION& S);

// ---- the polynomial regression dialog -----------------------------------------------
// The dialog's "Extract a polynomial trend": REOPENFREQFILTERS := true and the
// polynomial regression dialog (its CONTINUE hands back to this dialog). The
// mark belongs to that one visit: when the regression dialog closes, however
// it was left, REOPENFREQFILTERS := false, so that a later fit from the main
// menu does not open the trend-removal dialog.
void CHOOSEPOLYNOMIALTREND(SESSION& S, Host& host);
// The end of the regression dialog's CONTINUE: when REOPENFREQFILTERS is set,
// it is cleared and the trend-removal dialog opens anew.
void HANDBACKTOTRENDREMOVAL(SESSION& S, Host& host);
