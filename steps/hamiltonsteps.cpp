/*
 * Applies two backward-looking filters to the session's series, a regression on lagged values and
 * a one-sided smoother, and shows each result as two pictures. Each run goes through the same
 * stages: check the box texts, ask for the data page if there is no series, compute, copy trend
 * and cycle into the session, report them to COMPONENTSMADE, then caption and plot. Refusals come
 * before the results are copied, so earlier results survive them. The captions read FILTERSPEC and
 * the new records, which must therefore be filled in first.
 */
#include "steps/hamiltonsteps.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "core/utils.h"
#include "engine/onesided.h"
#include "numerics/databox.h"
#include "plot/captions.h"
#include "steps/wienersteps.h"

const char* const msgNoHorizon = "You have yet to specify the horizon";
const char* const msgHorizonRange = "The horizon must be a whole number from 1 to 100";
const char* const msgNoLags = "You have yet to specify the number of lags";
const char* const msgLagsRange = "The number of lags must be a whole number from 1 to 50";
const char* const msgHamiltonCollinear =
    "The lagged values of the data are collinear, so the Hamilton regression cannot be fitted";

namespace {

// One whole-number box: its messages, the box emptied when its text is
// refused. True when value is in lowest .. highest.
bool checkWholeBox(Host& host, EntryBox& box, const std::string& text, const char* empty, const char* range,
                   std::int32_t lowest, std::int32_t highest, int& value)
{
    std::int32_t typed = 0;
    // A minus is accepted as part of a number, so "-3" arrives here as a number and is refused by
    // the range test below, with the same message as "abc".
    switch (readWholeNumber(text, typed, LeadingSign::minus)) {
    case TypedNumber::empty: host.message(empty); return false;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber:
    case TypedNumber::tooLarge:
        host.message(range);
        box.empty();
        return false;
    case TypedNumber::number: break;
    }
    if (typed < lowest || typed > highest) {
        host.message(range);
        box.empty();
        return false;
    }
    // The output is written only after both tests have passed; on a refusal the caller's variable
    // keeps its value.
    value = typed;
    return true;
}

std::string pointsOfData(std::int32_t points, const SESSION& S)
{
    return INTEGERTOSTRING(points) + " points of " + S.DATANAME;
}

std::string hamiltonChoice(const FILTERRECORD& F)
{
    // Takes a record rather than the session so that it can describe either the filter in
    // FILTERSPEC or a choice about to be refused. A span of 8 and an order of 4 give "a horizon of
    // 8 and 4 lags"; an order of 1 gives "1 lag".
    const std::int32_t lags = F.FILTERORDER;
    return "a horizon of " + INTEGERTOSTRING(F.FILTERSPAN) + " and " + INTEGERTOSTRING(lags) +
           (lags == 1 ? " lag" : " lags");
}

// The record of values[0 .. count - 1] (the frequency and the bookkeeping of
// the data's record kept).
RBOX recordOf(const RBOX& DATABOX, const LONGVECTOR& values, std::int32_t count)
{
    // Works on a copy, so the data's own record stays as it is. NOPUNCT has to be set before
    // MAKEDATABOX, which is told the number of values only through the record, and EXTRA is
    // cleared because the results count no extrapolated points of their own.
    RBOX box = DATABOX;
    box.NOPUNCT = count;
    box.EXTRA = 0;
    MAKEDATABOX(box, values);
    return box;
}

}  // namespace

HamiltonBoxTexts hamiltonDefaultTexts(const SESSION& S)
{
    const auto params = trendex::hamiltonDefaults(S.DATABOX.DATAFREQUENCY);
    if (!params) return {};
    return {INTEGERTOSTRING(params->horizon), INTEGERTOSTRING(params->lags)};
}

bool checkHamilton(Host& host, EntryBox& horizonBox, const std::string& horizonText, EntryBox& lagsBox,
                   const std::string& lagsText, trendex::HamiltonParams& params)
{
    int horizon = 0, lags = 0;
    const bool horizonValid = checkWholeBox(host, horizonBox, horizonText, msgNoHorizon, msgHorizonRange,
                                            minHamiltonHorizon, maxHamiltonHorizon, horizon);
    // Kept in a variable of its own rather than joined to the first check by &&, which would skip
    // this box, and its message, whenever the horizon was refused.
    const bool lagsValid =
        checkWholeBox(host, lagsBox, lagsText, msgNoLags, msgLagsRange, minHamiltonLags, maxHamiltonLags, lags);
    if (horizonValid) params.horizon = horizon;
    if (lagsValid) params.lags = lags;
    return horizonValid && lagsValid;
}

bool applyHamilton(SESSION& S, Host& host, EntryBox& horizonBox, const std::string& horizonText, EntryBox& lagsBox,
                   const std::string& lagsText, trendex::HamiltonRegression* fitted)
{
    trendex::HamiltonParams params;
    if (!checkHamilton(host, horizonBox, horizonText, lagsBox, lagsText, params)) return false;
    if (!S.THEREISDATA) {
        host.requestPage(S, PAGEREQUEST{PAGE::GETTHEDATA});
        return false;
    }
    const std::int32_t T = S.DATABOX.NOPUNCT;
    // With a horizon of 8 and 4 lags the shortest series has 2 * 4 + 8 + 1 = 17 points. The first
    // 11 have no trend, which leaves 6 points to fit 5 coefficients, the constant included.
    const auto shortest = static_cast<std::int32_t>(trendex::hamiltonShortest(params));
    if (T < shortest) {
        // A temporary record carries the refused choice into the message, so FILTERSPEC goes on
        // describing the filter last applied.
        FILTERRECORD chosen;
        chosen.FILTERSPAN = params.horizon;
        chosen.FILTERORDER = params.lags;
        host.message(MSGTOOFEWPOINTS(T, shortest, "the Hamilton filter with " + hamiltonChoice(chosen)));
        return false;
    }
    const std::span<const double> y(&S.DATAVECTOR[0], static_cast<std::size_t>(T));
    auto parts = trendex::hamiltonFilter(y, params);
    if (!parts) {
        // Only the singular case gets this page's own wording; other failures are reported in the
        // engine's words.
        host.message(parts.status().code() == trendex::ErrorCode::singular ? msgHamiltonCollinear
                                                                           : parts.status().message());
        return false;
    }
    // The coefficients come from a second call on the same data and parameters. It is made before
    // the session is written, so a failure here still leaves the earlier results in place, and the
    // caller's object is assigned only on success.
    if (fitted != nullptr) {
        auto regression = trendex::hamiltonRegression(y, params);
        if (!regression) {
            host.message(msgHamiltonCollinear);
            return false;
        }
        *fitted = std::move(regression).value();
    }

    const auto first = static_cast<std::int32_t>(trendex::hamiltonFirstDefined(params));
    const std::int32_t n = T - first;
    for (std::int32_t t = 0; t < n; ++t) {
        // Moves the defined stretch down to index 0. With 100 points, a horizon of 8 and 4 lags,
        // first is 11 and n is 89: TRENDVECTOR[0] takes trend[11] and TRENDVECTOR[88] takes
        // trend[99].
        const std::size_t from = static_cast<std::size_t>(first) + static_cast<std::size_t>(t);
        S.TRENDVECTOR[t] = parts->trend[from];
        S.RESIDUEVEC[t] = parts->cycle[from];
    }
    S.TRENDBOX = recordOf(S.DATABOX, S.TRENDVECTOR, n);
    S.RESIDUEBOX = recordOf(S.DATABOX, S.RESIDUEVEC, n);
    // Must come before the captions are built, since they read the horizon and the lags back from
    // FILTERSPAN and FILTERORDER.
    S.FILTERSPEC.FILTERFAMILY = HAMILTON;
    S.FILTERSPEC.FILTERTYPE = LOWPASS;
    S.FILTERSPEC.FILTERSPAN = params.horizon;
    S.FILTERSPEC.FILTERORDER = params.lags;

    using C = COMPONENTS;
    C made;
    made.trend = C::TREND::NOTKEPT;
    made.residuals = true;
    made.plotOverwritten = true;
    made.filter = C::FILTER::NONSEASONAL;
    COMPONENTSMADE(S, made);

    // The data from the first point with a trend, the trend over them.
    for (std::int32_t t = 0; t < n; ++t) S.PLOTVECTOR[t] = S.DATAVECTOR[first + t];
    // The plotted data are cut to the same n points as the trend, so that equal indices in
    // PLOTVECTOR and TRENDVECTOR mean the same date.
    S.PLOTBOX = recordOf(S.DATABOX, S.PLOTVECTOR, n);
    S.LEGEND = hamiltonTrendCaption(S);
    S.GRAPHTYPE = STRETCHOVERPLOTGRAPH;
    host.showPlot(S);

    // Both pictures use the same LEGEND, GRAPHTYPE and plot fields, so the first has to be shown
    // before these lines replace them. Afterwards PLOTVECTOR is left holding the cycle.
    S.LEGEND = hamiltonCycleCaption(S);
    S.GRAPHTYPE = DATAGRAPH;
    S.PLOTVECTOR = S.RESIDUEVEC;
    S.PLOTBOX = S.RESIDUEBOX;
    host.showPlot(S);
    return true;
}

namespace {

// The filter's run. Like the Wiener-Kolmogorov page's checks, it records the
// family and the lambda typed in FILTERSPEC before it checks them;
// applyOneSidedHp puts FILTERSPEC back after a refusal.
bool runOneSidedHp(SESSION& S, Host& host, EntryBox& lambdaBox, const std::string& lambdaText)
{
    CHOOSEWIENERFAMILY(S, HODRICKPRESCOTT);
    bool LAMBDASPECIFIED = false;
    CHECKHODRICKPRESCOTT(S, host, WIENEREDIT{lambdaBox, lambdaText}, LAMBDASPECIFIED);
    if (!LAMBDASPECIFIED) {
        host.message(MSGHPNOTSPECIFIED);
        return false;
    }
    if (!S.THEREISDATA) {
        host.requestPage(S, PAGEREQUEST{PAGE::GETTHEDATA});
        return false;
    }
    const std::int32_t T = S.DATABOX.NOPUNCT;
    const auto size = static_cast<std::size_t>(T);
    const std::span<const double> y(&S.DATAVECTOR[0], size);
    // Into scratch first: a refusal leaves the session as it was.
    std::vector<double> trend(size), cycle(size);
    if (const auto status = trendex::hpFilterOneSided(y, S.FILTERSPEC.SMOOTHINGPARAMETER, trend, cycle); !status) {
        host.message(status.message());
        return false;
    }
    // This filter gives a value for every point, so the results are copied without a shift and
    // both records keep the data's count T.
    for (std::int32_t t = 0; t < T; ++t) {
        S.TRENDVECTOR[t] = trend[static_cast<std::size_t>(t)];
        S.RESIDUEVEC[t] = cycle[static_cast<std::size_t>(t)];
    }
    S.TRENDBOX = recordOf(S.DATABOX, S.TRENDVECTOR, T);
    S.RESIDUEBOX = recordOf(S.DATABOX, S.RESIDUEVEC, T);

    using C = COMPONENTS;
    C made;
    made.trend = C::TREND::KEPT;
    made.residuals = true;
    made.plotOverwritten = true;
    made.filter = C::FILTER::NONSEASONAL;
    COMPONENTSMADE(S, made);

    S.LEGEND = oneSidedTrendCaption(S);
    S.GRAPHTYPE = DATAOVERPLOTGRAPH;
    host.showPlot(S);

    S.LEGEND = oneSidedCycleCaption(S);
    S.GRAPHTYPE = DATAGRAPH;
    S.PLOTVECTOR = S.RESIDUEVEC;
    S.PLOTBOX = S.RESIDUEBOX;
    host.showPlot(S);
    return true;
}

}  // namespace

bool applyOneSidedHp(SESSION& S, Host& host, EntryBox& lambdaBox, const std::string& lambdaText)
{
    // Puts the whole record back on each path that returns false: a refused lambda, no series, or
    // an engine failure. The trend and cycle need no such copy because runOneSidedHp writes them
    // after its last refusal; a new refusal added further down would break that.
    const FILTERRECORD kept = S.FILTERSPEC;
    if (runOneSidedHp(S, host, lambdaBox, lambdaText)) return true;
    S.FILTERSPEC = kept;
    return false;
}

std::string hamiltonTrendCaption(const SESSION& S)
{
    // The count fitted is taken from TRENDBOX and the total from DATABOX, so this is right only
    // once the new trend record is stored: 89 and 100 read "fitted to 89 of 100 points of" and the
    // series' name.
    return "A trend determined by the Hamilton regression with " + hamiltonChoice(S.FILTERSPEC) + ", fitted to " +
           INTEGERTOSTRING(S.TRENDBOX.NOPUNCT) + " of " + pointsOfData(S.DATABOX.NOPUNCT, S);
}

std::string hamiltonCycleCaption(const SESSION& S)
{
    return "The errors of the Hamilton regression with " + hamiltonChoice(S.FILTERSPEC) + ", fitted to " +
           INTEGERTOSTRING(S.RESIDUEBOX.NOPUNCT) + " of " + pointsOfData(S.DATABOX.NOPUNCT, S);
}

std::string oneSidedTrendCaption(const SESSION& S)
{
    return "A real-time trend determined by the one-sided Hodrick-Prescott filter with a smoothing parameter of " +
           CAPTIONROUNDED(S.FILTERSPEC.SMOOTHINGPARAMETER) + ", through " + pointsOfData(S.DATABOX.NOPUNCT, S);
}

std::string oneSidedCycleCaption(const SESSION& S)
{
    return "The residual sequence from a one-sided Hodrick-Prescott trend with a smoothing parameter of " +
           CAPTIONROUNDED(S.FILTERSPEC.SMOOTHINGPARAMETER) + " of " + pointsOfData(S.DATABOX.NOPUNCT, S);
}
