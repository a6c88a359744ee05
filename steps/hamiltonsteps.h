// The steps of the page of the two filters that look backwards only: the
// Hamilton regression filter and the one-sided (real-time) Hodrick-Prescott
// filter. No Qt: the page (ui/) and trendex-cli (hamilton, wiener
// --one-sided) call these.
//
// Where the results go (the session, as the other filter pages leave theirs):
//   - Hamilton: the trend (fitted values) and the cycle (errors of the
//     projection) exist from point FIRST = lags + horizon - 1 on only. The
//     n = T - FIRST points that have them are kept from index 0:
//     TRENDVECTOR[0 .. n-1] with TRENDBOX, RESIDUEVEC[0 .. n-1] with
//     RESIDUEBOX (NOPUNCT = n), so that what reads the residuals with their
//     record (the periodogram, the extensions, the save item) takes the
//     stretch that has values. FILTERSPEC: FILTERFAMILY = HAMILTON,
//     FILTERSPAN = the horizon, FILTERORDER = the lags. Component flags
//     (COMPONENTSMADE): residuals of a trend taken off but not offered as a
//     series of the data's length (TREND::NOTKEPT: the plot-the-trend item
//     lays a trend on the data's own points, which this one does not fill),
//     no seasonal component.
//   - One-sided Hodrick-Prescott: trend and cycle of the data's length in
//     TRENDVECTOR / RESIDUEVEC with their records, FILTERSPEC as the
//     Wiener-Kolmogorov page leaves it for its Hodrick-Prescott filter
//     (FILTERFAMILY = HODRICKPRESCOTT, SMOOTHINGPARAMETER = lambda); flags as
//     after any trend filter (trend kept, its residuals).
//
// Pictures requested of the host (each under its caption, host.showPlot):
//   Hamilton: first the data from point FIRST on with the trend over them
//   (GRAPHTYPE STRETCHOVERPLOTGRAPH: PLOTVECTOR/PLOTBOX hold those data,
//   TRENDVECTOR the trend, both of n points), then the cycle (DATAGRAPH,
//   PLOTVECTOR = RESIDUEVEC). One-sided: the data with the trend over them
//   (DATAOVERPLOTGRAPH), then the cycle (DATAGRAPH).
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "engine/hamilton.h"
#include "steps/stepcommon.h"

// ---- messages ---------------------------------------------------------------------
// The two boxes of the Hamilton filter take digits only (integerKeys of
// steps/stepcommon.h, refused with MSGINTEGERONLY); the lambda box digits and
// the point (numericKeys), checked by CHECKHODRICKPRESCOTT of
// steps/wienersteps.h with the Wiener-Kolmogorov page's messages.
extern const char* const msgNoHorizon;     // "You have yet to specify the horizon"
extern const char* const msgHorizonRange;  // "The horizon must be a whole number from 1 to 100"
extern const char* const msgNoLags;        // "You have yet to specify the number of lags"
extern const char* const msgLagsRange;     // "The number of lags must be a whole number from 1 to 50"
// The lagged values leave nothing to fit (a constant series, or a straight
// line with two lags or more): "The lagged values of the data are collinear,
// so the Hamilton regression cannot be fitted".
extern const char* const msgHamiltonCollinear;

// ---- the accepted ranges -------------------------------------------------------------
constexpr std::int32_t minHamiltonHorizon = 1;
constexpr std::int32_t maxHamiltonHorizon = 100;
constexpr std::int32_t minHamiltonLags = 1;
constexpr std::int32_t maxHamiltonLags = 50;

// The texts the page puts into its horizon and lags boxes for the data's
// frequency (DATABOX.DATAFREQUENCY): quarterly "8" and "4", monthly "24" and
// "12", annual "2" and "1"; other data: both empty (the user chooses).
struct HamiltonBoxTexts {
    std::string horizon;
    std::string lags;
};
HamiltonBoxTexts hamiltonDefaultTexts(const SESSION& S);

// The two boxes, each checked whatever the other found, each read as a whole
// number with an optional minus (readWholeNumber): an empty box gives its
// "yet to specify" message, a text that is no whole number, or a number out
// of range, the range message (and the box is emptied). params receives the
// values that passed; true when both did.
bool checkHamilton(Host& host, EntryBox& horizonBox, const std::string& horizonText, EntryBox& lagsBox,
                   const std::string& lagsText, trendex::HamiltonParams& params);

// "Apply the Hamilton filter": checkHamilton; without a series the
// get-the-data page and nothing more; a series too short for the horizon and
// lags (fewer than 2 lags + horizon + 1 points) is refused with
// MSGTOOFEWPOINTS (steps/wienersteps.h) and collinear lagged values with
// msgHamiltonCollinear, changing nothing. Otherwise the results and the two
// pictures described at the top. When fitted is given it receives the
// regression (coefficients b0 .. bp and their classical standard errors).
// True when the filter was applied.
bool applyHamilton(SESSION& S, Host& host, EntryBox& horizonBox, const std::string& horizonText, EntryBox& lagsBox,
                   const std::string& lagsText, trendex::HamiltonRegression* fitted = nullptr);

// "Apply the one-sided filter": the lambda box checked by CHECKHODRICKPRESCOTT
// (above 0, at most MAXSMOOTHING, with the Wiener-Kolmogorov page's
// messages); without a series the get-the-data page and nothing more;
// otherwise the results and the two pictures described at the top. True when
// the filter was applied; a refusal leaves the session as it was, FILTERSPEC
// included.
bool applyOneSidedHp(SESSION& S, Host& host, EntryBox& lambdaBox, const std::string& lambdaText);

// The captions of the pictures (also for the page's own use).
std::string hamiltonTrendCaption(const SESSION& S);
std::string hamiltonCycleCaption(const SESSION& S);
std::string oneSidedTrendCaption(const SESSION& S);
std::string oneSidedCycleCaption(const SESSION& S);
