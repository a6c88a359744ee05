// The steps of the polynomial regression page and its weights page: the
// degree and weight boxes with their messages, the weight profiles chosen on
// the weights page (kept in the session's POLYWEIGHTS for the whole run), the
// fits by ordinary and weighted least squares with their plots, and the lines
// of the coefficient list.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/host.h"
#include "steps/stepcommon.h"

// The highest degree the regression page accepts.
constexpr std::int32_t MAXFITDEGREE = 15;

// ---- the degree box ---------------------------------------------------------------
// "You must enter an integer number from 1 to 15"
extern const char* const MSGDEGREE;

// Checks the degree box's text (INTEGERSTRING, then 1 .. MAXFITDEGREE); on
// ACCEPTED, DEGREE := the number and DEGREESPECIFIED := true. A text that is
// no integer string is answered by MSGDEGREE with the box marked red, then
// emptied and black again; a number out of range by MSGDEGREE, the box
// keeping its text. A lone "-" is UNFINISHED while the text is being typed
// (nothing happens) and no number when it is complete.
ENTRYCHECK ENTERDEGREE(Host& host, EntryBox& box, const std::string& TEXT, std::int32_t& DEGREE, bool& DEGREESPECIFIED,
                       TYPING typing);

// ---- the weight boxes -------------------------------------------------------------
// One weight box: its accepted range and its two messages.
struct WEIGHTENTRY {
    double LOWEST;
    double HIGHEST;
    const char* NOTNUMBER;   // the text is not a decimal string
    const char* OUTOFRANGE;  // the value is outside LOWEST .. HIGHEST
};
extern const WEIGHTENTRY MINWGTENTRY;      // 1 .. 80
extern const WEIGHTENTRY MAXWGTENTRY;      // 1 or more
extern const WEIGHTENTRY MIDSEGMENTENTRY;  // 0 .. 80 per cent

// Checks a weight box's text (a DECIMALSTRING read by readDecimal with an
// optional minus, then the range); on ACCEPTED,
// VALUE := the number, otherwise VALUE is left as it was. No message.
ENTRYCHECK CHECKWEIGHTENTRY(const WEIGHTENTRY& ENTRY, const std::string& TEXT, double& VALUE);

// CHECKWEIGHTENTRY with the box's answers: a text that is no number is
// answered by ENTRY.NOTNUMBER with the box marked red, then emptied and black
// again; a number out of range by ENTRY.OUTOFRANGE and the box emptied.
ENTRYCHECK ENTERWEIGHT(Host& host, EntryBox& box, const WEIGHTENTRY& ENTRY, const std::string& TEXT, double& VALUE,
                       TYPING typing);

// The three boxes of the weights page, on every change: ENTERWEIGHT into
// POLYWEIGHTS.MINWGT, MAXWGT or MIDRANGE. A maximum weight accepted marks
// MAXWGTENTERED; a later refused or unfinished text does not clear it.
ENTRYCHECK ENTERMINWGT(SESSION& S, Host& host, EntryBox& box, const std::string& TEXT, TYPING typing);
ENTRYCHECK ENTERMAXWGT(SESSION& S, Host& host, EntryBox& box, const std::string& TEXT, TYPING typing);
ENTRYCHECK ENTERMIDSEGMENT(SESSION& S, Host& host, EntryBox& box, const std::string& TEXT, TYPING typing);

// ---- the weights page ---------------------------------------------------------------
// The refusals of CONTINUE while the page is not ready.
extern const char* const MSGCHOOSEPROFILE;  // no profile chosen on the page yet
extern const char* const MSGENTERMAXWGT;    // a shaped profile with no maximum weight in its box
// "The weights sum to zero ...": weights that cannot serve a fit.
extern const char* const MSGWEIGHTSUMZERO;

// A profile button (CONSTANTWGTS .. CASTLEWGTS): MINWGT := 1, MIDRANGE := 0
// (50 for the crenellated profile), WEIGHTSCHEME := SCHEME; the uniform
// profile also sets MAXWGT := 1 and MAXWGTENTERED := true, while the shaped
// profiles ask for the maximum weight afresh (MAXWGTENTERED := false, MAXWGT
// kept). Only a profile button clears MAXWGTENTERED.
void CHOOSEWEIGHTPROFILE(SESSION& S, std::int32_t SCHEME);

// Fills W.POLYWGTS[0 .. DATABOX.NOPUNCT - 1] by W.WEIGHTSCHEME: the uniform
// profile, or, for the shaped profiles, PLOTBOX := DATABOX and the profile
// with W.MINWGT, W.MAXWGT and W.MIDRANGE (PLOTBOX's YMAX and YMIN are then the
// two weights, ready for the weights plot). False, with nothing changed, for a
// scheme that is none of the four; false also when the weights made cannot
// serve any fit.
bool FILLPOLYWEIGHTS(POLYWEIGHTSTATE& W, const RBOX& DATABOX, RBOX& PLOTBOX);

// CONTINUE of the weights page with the values in POLYWEIGHTS: refused with a
// message when no profile has been chosen, when a shaped profile has no
// maximum weight entered, when the weights sum to zero or when the degree
// cannot be fitted; otherwise the weights, the plot of a shaped profile, the
// trend, and the plots of the trend and the residuals. True when fitted.
bool FITBYWEIGHTEDLEASTSQUARES(SESSION& S, Host& host, std::int32_t DEGREE);

// ---- the regression page ------------------------------------------------------------
// The regression page's fit by ordinary least squares: POLYWGTS := 1 over the
// sample, the trend of degree DEGREE (a refusal message when it cannot be
// fitted), then the plot of the data with the trend and the plot of the
// residuals, each under its caption. True when the trend was fitted.
bool FITBYORDINARYLEASTSQUARES(SESSION& S, Host& host, LONGVECTOR& POLYWGTS, std::int32_t DEGREE);

// Fits the trend of degree DEGREE to the working series with the weights
// WGTS: TRENDBOX and RESIDUEBOX start as copies of DATABOX, TRENDVECTOR gets
// the trend, RESIDUEVEC the residuals, POLYPARAS the fitted polynomial (its
// POLYDEGREE := DEGREE), with the flags of COMPONENTSMADE
// (steps/stepcommon.h): WEHAVEAPOLYTREND, WEHAVEPOLYRESIDUALS,
// WEHAVETRENDRESIDUALS and WEHAVEATRENDCYCLE (the trend menus offer the
// polynomial trend) := true; WEHAVEFOURIERRESIDUALS, WEHAVEDEASONALISEDDATA
// (TRENDVECTOR no longer holds an adjusted series) and DATAEXTRAPOLATED (the
// residuals are new) := false. Returns false and changes nothing at all when
// the fit is impossible (see CANFITPOLYNOMIAL).
bool FITPOLYTREND(SESSION& S, const LONGVECTOR& WGTS, std::int32_t DEGREE);

// The message for a fit refused by FITPOLYTREND.
std::string POLYFITREFUSAL(std::int32_t POLYDEGREE, std::int32_t NOPUNCT);

// ---- the coefficient list -------------------------------------------------------------
// A double in the general format with 10 significant digits: rounded to 10
// digits, trailing zeros and point removed, plain decimals for decimal
// exponents -5 to 9 and otherwise d.dddE-n (no plus sign, no leading zeros in
// the exponent): 1.5, -0.25, 0, 1.234E-6, 1.23456789E10. Always a full stop.
std::string GENERALTENDIGITS(double VALUE);

// The lines of the coefficient list for POLYPARAS: for i = 0 .. POLYDEGREE a
// line holding one space, then "  beta[i] = " and BETA[i] in the general
// 10-digit format. Above MAXPOWERDEGREE, where the fit leaves BETA alone, the
// power coefficients of the fitted polynomial are converted for the list
// (POLYPARAS itself is not changed).
std::vector<std::string> POLYCOEFFICIENTLINES(const POLYPARAMETERS& POLYPARAS);
