// The steps of a polynomial-trend fit as the regression and weights pages take
// them, kept apart from the pages so that the command-line tool runs the very
// same sequence: checking the entries (degree, weights, middle segment),
// filling the weights by profile, fitting the trend with its flags, and the
// lines of the coefficient list.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/globals.h"

// Weight profiles of the weights page (WEIGHTSCHEME); 0 until one is chosen.
constexpr std::int32_t CONSTANTWGTS = 1;  // uniform
constexpr std::int32_t COSINEWGTS = 2;    // cosine bell
constexpr std::int32_t QUADWGTS = 3;      // quadratic
constexpr std::int32_t CASTLEWGTS = 4;    // crenellated

// The highest degree the regression page accepts.
constexpr std::int32_t MAXFITDEGREE = 15;

// What the weights page holds: the weights it makes and the values last
// accepted in its boxes.
struct POLYWEIGHTSTATE {
    LONGVECTOR POLYWGTS;
    double MINWGT = 0;    // on the middle segment
    double MAXWGT = 0;    // at the two ends
    double MIDRANGE = 0;  // length of the middle segment, per cent of the sample
    std::int32_t WEIGHTSCHEME = 0;
};

// ---- entries -------------------------------------------------------------------
// The outcome of checking the text of an entry box.
enum ENTRYCHECK {
    ENTRYACCEPTED,    // a number in range: stored
    ENTRYNOTNUMBER,   // not a number at all: message, box emptied
    ENTRYOUTOFRANGE,  // a number out of range: message (the box is emptied or kept as the box decides)
    ENTRYUNFINISHED,  // a lone sign or point ("-", ".", "-."): the start of a number being typed; nothing stored, no message
};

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

// Checks a weight box's text (DECIMALSTRING, then the range); on
// ENTRYACCEPTED, VALUE := the number, otherwise VALUE is left as it was.
ENTRYCHECK CHECKWEIGHTENTRY(const WEIGHTENTRY& ENTRY, const std::string& TEXT, double& VALUE);

// "You must enter an integer number from 1 to 15"
extern const char* const MSGDEGREE;
// Checks the degree box's text (INTEGERSTRING, then 1 .. 15); on
// ENTRYACCEPTED, DEGREE := the number and DEGREESPECIFIED := true. A lone "-"
// is ENTRYUNFINISHED.
ENTRYCHECK CHECKDEGREE(const std::string& TEXT, std::int32_t& DEGREE, bool& DEGREESPECIFIED);

// ---- weights -------------------------------------------------------------------
// Fills W.POLYWGTS[0 .. DATABOX.NOPUNCT - 1] by W.WEIGHTSCHEME: the uniform
// profile, or, for the shaped profiles, PLOTBOX := DATABOX and the profile
// with W.MINWGT, W.MAXWGT and W.MIDRANGE (PLOTBOX's YMAX and YMIN are then the
// two weights, ready for the weights plot). Returns false, with nothing
// changed, for a scheme that is none of the four; false also when the weights
// made cannot serve a fit (WEIGHTSSUMTOZERO).
bool FILLPOLYWEIGHTS(POLYWEIGHTSTATE& W, const RBOX& DATABOX, RBOX& PLOTBOX);

// ---- the fit -------------------------------------------------------------------
// "The weights sum to zero ...": weights that cannot serve a fit.
extern const char* const MSGWEIGHTSUMZERO;

// Whether a polynomial of degree DEGREE can be fitted to the working series
// with these weights.
bool POLYFITFEASIBLE(const SESSION& S, const LONGVECTOR& WGTS, std::int32_t DEGREE);

// Fits the trend of degree DEGREE to the working series with the weights
// WGTS: TRENDBOX and RESIDUEBOX start as copies of DATABOX, TRENDVECTOR gets
// the trend, RESIDUEVEC the residuals, POLYPARAS the fitted polynomial (its
// POLYDEGREE := DEGREE) with BETA holding the power-basis coefficients up to
// degree 10 (a higher degree leaves BETA as it was); WEHAVEAPOLYTREND, WEHAVEPOLYRESIDUALS and WEHAVETRENDRESIDUALS
// := true. Returns false and changes nothing at all, POLYPARAS included, when
// the fit is impossible (too few points for the degree, weights that cannot
// serve).
bool FITPOLYTREND(SESSION& S, LONGVECTOR& WGTS, std::int32_t DEGREE);

// The message for a fit refused by FITPOLYTREND.
std::string POLYFITREFUSAL(std::int32_t POLYDEGREE, std::int32_t NOPUNCT);

// ---- the coefficient list ------------------------------------------------------
// A double in the general format with 10 significant digits: rounded to 10
// digits, trailing zeros and point removed, plain decimals for decimal
// exponents -5 to 9 and otherwise d.dddE-n (no plus sign, no leading zeros in
// the exponent): 1.5, -0.25, 0, 1.234E-6, 1.23456789E10.
std::string GENERALTENDIGITS(double VALUE);

// The lines of the coefficient list for POLYPARAS: for i = 0 .. POLYDEGREE a
// line holding one space, then "  beta[i] = " and BETA[i] in the general
// 10-digit format. Above degree 10, where the fit leaves BETA alone, the
// power coefficients of the fitted polynomial are converted for the list
// (POLYPARAS itself is not changed).
std::vector<std::string> POLYCOEFFICIENTLINES(const POLYPARAMETERS& POLYPARAS);
