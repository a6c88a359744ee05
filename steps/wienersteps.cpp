/*
 * Checks the parameters typed for a Wiener-Kolmogorov filter, specifies the filter, and plots or
 * applies it. A click enters at WIENERLISTCLICK: specifyFamily reads the boxes into S.FILTERSPEC
 * and derives the filter from them, and then one show or apply routine works from that record. The
 * impulse plot takes a detour through a second page, where WIENERPULSECONTINUE fills PLOTVECTOR
 * and PLOTBOX and reports back through S.NEXTFORM. Results travel in SESSION, so the legend, graph
 * type and plot fields have to be set before each host.showPlot.
 */
#include "steps/wienersteps.h"

#include "core/utils.h"
#include "numerics/filtergains.h"
#include "numerics/wiener.h"
#include "numerics/wkfilter.h"
#include "numerics/wkimpulse.h"
#include "plot/captions.h"

const char* const MSGWKNOCUTOFF = "No cutoff frequency has been specified";
const char* const MSGCUTOFFRANGE = "The cut-off value must be between 0 and 180";
const char* const MSGNOORDER = "No filter order has been specified";
const char* const MSGORDERRANGE = "The order must be between 1 and 15";
const char* const MSGNOLAMBDA = "No smoothing parameter has been specified";
const char* const MSGLAMBDARANGE = "The value must be greater than 0 and no greater than 20,000";
const char* const MSGNOPOLE = "No pole parameter has been specified";
const char* const MSGPOLERANGE = "The value of the pole must lie in the interval (0, 1)";
const char* const MSGWKCUTOFFNOTNUMBER = "The cut-off frequency must be a number of degrees between 0 and 180";
const char* const MSGLAMBDANOTNUMBER =
    "The smoothing parameter must be a number greater than 0 and no greater than 20,000";
const char* const MSGPOLENOTNUMBER = "The pole parameter must be a number in the interval (0, 1)";
const char* const MSGBUTTERNOTSPECIFIED = "The Butterworth parameters are not fully specified";
const char* const MSGHPNOTSPECIFIED = "The Hodrick-Prescott parameter lambda has not been specified";
const char* const MSGSEASONALNOTSPECIFIED = "The parameters of the Seasonal Adjustment filter are not fully specified";
const char* const MSGSEASONALFREQUENCY = "A Quarterly or a Monthly data frequency must be specified";
const char* const MSGBUTTERUNUSABLE =
    "The finite-sample Butterworth filter needs an order from 2 to 12 and a cut-off frequency greater than 0 "
    "degrees";
const char* const MSGBUTTERTOOSHARP =
    "The finite-sample Butterworth filter of this order cannot be computed accurately with this cut-off frequency; "
    "choose a lower order or a cut-off nearer 90 degrees";

const char* const MSGNOSAMPLESIZE = "You have not specified a sample size";
const char* const MSGSAMPLESIZERANGE = "The sample size must be no lessa than 15 and no greater than 200";
const char* const MSGNOCURRENTPOINT = "You have not specified an impulse point";
const char* const MSGCURRENTPOINTRANGE = "The impulse point must fall within the sample";
const char* const MSGSAMPLESIZENOTNUMBER = "The sample size must be a whole number from 15 to 200";
const char* const MSGCURRENTPOINTNOTNUMBER = "The impulse point must be a whole number within the sample";

const char* const SEASONALLAMBDATEXT = "0.125";
const char* const SEASONALPOLETEXT = "0.6";

// N is the length the series has and M the length it needs, the latter found by fewestPoints in
// the callers here.
std::string MSGTOOFEWPOINTS(std::int32_t N, std::int32_t M, const std::string& what)
{
    return "There are " + INTEGERTOSTRING(N) + " data points. At least " + INTEGERTOSTRING(M) + " are needed for " +
           what;
}

namespace {

// A decimal box: a pasted sign is read ("-3" is a number out of range).
TypedNumber realOf(const std::string& text, double& value)
{
    return readDecimal(text, value, LeadingSign::plusOrMinus);
}

// A box of whole numbers: a pasted minus is read ("-3" is a number out of
// range; "+3", "3.0" or " 3" no whole number).
TypedNumber integerOf(const std::string& text, std::int32_t& value)
{
    return readWholeNumber(text, value, LeadingSign::minus);
}

// One box of the filter page: the messages of its check.
struct BOXTEXTS {
    // Shown when nothing was typed; there is nothing to clear, so the box is left alone.
    const char* EMPTY;
    // Shown for a value outside the limits and also for one too large for its type, which is out
    // of range in any case.
    const char* RANGE;
    const char* NOTNUMBER;
};
const BOXTEXTS CUTOFFTEXTS = {MSGWKNOCUTOFF, MSGCUTOFFRANGE, MSGWKCUTOFFNOTNUMBER};
const BOXTEXTS ORDERTEXTS = {MSGNOORDER, MSGORDERRANGE, MSGORDERNOTNUMBER};
const BOXTEXTS LAMBDATEXTS = {MSGNOLAMBDA, MSGLAMBDARANGE, MSGLAMBDANOTNUMBER};
const BOXTEXTS POLETEXTS = {MSGNOPOLE, MSGPOLERANGE, MSGPOLENOTNUMBER};

// The answer of a check to a box whose text did not pass: its message, and
// the box emptied.
bool refuseBox(Host& host, const WIENEREDIT& EDIT, const char* message)
{
    // The false returned below lets a check refuse a box in a single return statement.
    host.message(message);
    EDIT.BOX.empty();
    return false;
}

// A real box: the value is stored in FIELD before it is tested (a refused
// value stays in the record until the next click, but its flag is false and
// nothing acts on it). True when the value is in range.
template <class INRANGE>
bool checkRealBox(Host& host, const WIENEREDIT& EDIT, const BOXTEXTS& TEXTS, double& FIELD, INRANGE inRange)
{
    double value = 0;
    switch (realOf(EDIT.TEXT, value)) {
    case TypedNumber::empty: host.message(TEXTS.EMPTY); return false;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber: return refuseBox(host, EDIT, TEXTS.NOTNUMBER);
    case TypedNumber::tooLarge: return refuseBox(host, EDIT, TEXTS.RANGE);
    case TypedNumber::number: break;
    }
    // Reached for a well-formed number, in range or not. With "200" in the cut-off box FIELD
    // becomes 200, then the range test fails and the box is emptied; with "abc" FIELD keeps its
    // old value.
    FIELD = value;
    if (!inRange(value)) return refuseBox(host, EDIT, TEXTS.RANGE);
    return true;
}

bool checkOrderBox(Host& host, const WIENEREDIT& EDIT, std::int32_t& FIELD)
{
    std::int32_t value = 0;
    switch (integerOf(EDIT.TEXT, value)) {
    case TypedNumber::empty: host.message(ORDERTEXTS.EMPTY); return false;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber: return refuseBox(host, EDIT, ORDERTEXTS.NOTNUMBER);
    case TypedNumber::tooLarge: return refuseBox(host, EDIT, ORDERTEXTS.RANGE);
    case TypedNumber::number: break;
    }
    // As in checkRealBox, the value is stored first: "16" leaves 16 in the record although the
    // order is refused.
    FIELD = value;
    if (value < MINWIENERORDER || value > MAXWIENERORDER) return refuseBox(host, EDIT, ORDERTEXTS.RANGE);
    return true;
}

// Zero is excluded, which also refuses a positive text too small for a double, since readDecimal
// gives zero for it.
bool lambdaInRange(double v) { return v > 0 && v <= MAXSMOOTHING; }

// The seasonal family needs a quarterly or monthly frequency: the message and
// the read-the-data page, again until it gives one, or until the host cannot
// show the page. True when the frequency is quarterly or monthly.
bool seasonalFrequencyGiven(SESSION& S, Host& host)
{
    // S is captured by reference, so each call sees the frequency that the read-the-data page has
    // just set.
    const auto seasonal = [&S] { return S.DATABOX.DATAFREQUENCY == QUARTERLY || S.DATABOX.DATAFREQUENCY == MONTHLY; };
    while (!seasonal()) {
        host.message(MSGSEASONALFREQUENCY);
        if (!host.requestPage(S, PAGEREQUEST{PAGE::READTHEDATA})) break;
    }
    // The frequency itself decides the answer, not the way the loop ended.
    return seasonal();
}

// The family's check and specification of every click; true when they passed.
bool specifyFamily(SESSION& S, Host& host, const WIENERBOXES& BOXES, WIENERFLAGS& FLAGS)
{
    switch (S.FILTERSPEC.FILTERFAMILY) {
    case BUTTERWORTH:
        // The check stores the cut-off in degrees, while after the specification the record holds
        // radians. The two therefore run as a pair and in this order on every click, so that
        // BUTTERSPEC starts from degrees again.
        CHECKBUTTERWORTH(S, host, BOXES.EDITCUTOFF, BOXES.EDITORDER, FLAGS.CUTOFFSPECIFIED, FLAGS.ORDERSPECIFIED);
        // A failed box has already given its own message, so the user sees that one first and then
        // this summary for the family.
        if (!FLAGS.CUTOFFSPECIFIED || !FLAGS.ORDERSPECIFIED) {
            host.message(MSGBUTTERNOTSPECIFIED);
            return false;
        }
        BUTTERSPEC(S.FILTERSPEC, S.POLES, S.ZEROS, S.GAMMA, S.DELTA);
        return true;
    case HODRICKPRESCOTT:
        CHECKHODRICKPRESCOTT(S, host, BOXES.EDITLAMBDA, FLAGS.LAMBDASPECIFIED);
        if (!FLAGS.LAMBDASPECIFIED) {
            host.message(MSGHPNOTSPECIFIED);
            return false;
        }
        HPFILTERSPEC(S.FILTERSPEC, S.POLES, S.ZEROS, S.GAMMA, S.DELTA, S.NUMERATOR, S.DENOMINATOR);
        return true;
    case DESEASONING:
        // This comes before the boxes because SEASONALFILTERSPEC also works from DATABOX. When no
        // frequency is given, the boxes are not read and FLAGS keeps what it held.
        if (!seasonalFrequencyGiven(S, host)) return false;
        CHECKDESEASONING(S, host, BOXES.EDITLAMBDA, BOXES.EDITPOLE, FLAGS.LAMBDASPECIFIED, FLAGS.POLESPECIFIED);
        if (!FLAGS.LAMBDASPECIFIED || !FLAGS.POLESPECIFIED) {
            host.message(MSGSEASONALNOTSPECIFIED);
            return false;
        }
        SEASONALFILTERSPEC(S.FILTERSPEC, S.POLES, S.ZEROS, S.GAMMA, S.DELTA, S.NUMERATOR, S.DENOMINATOR, S.DATABOX);
        return true;
    default: return false;
    }
}

// Whether the finite-sample Butterworth filter can use the order and the
// cut-off (in radians, as the filter record holds it after the family is specified) at all, on a sample
// of any length.
bool butterworthUsable(const FILTERRECORD& F) { return BUTTERWORTHFILTERUSABLE(F.FILTERORDER, F.CUTOFF, MAXARRAY + 1); }

// The fewest points on which usable holds (MAXARRAY + 2 when none).
template <class USABLE>
std::int32_t fewestPoints(USABLE usable)
{
    // Counts up from 1 and stops at the first length that passes: if usable first holds at 25, the
    // result is 25. The bound ends the search when no length passes.
    std::int32_t T = 1;
    while (T <= MAXARRAY + 1 && !usable(T)) ++T;
    return T;
}

// Whether the filter of the family can be applied to the series; otherwise
// the message that says why.
bool canApply(const SESSION& S, Host& host)
{
    const FILTERRECORD& F = S.FILTERSPEC;
    // T is the length of the present series, the N that the usable tests below are asked about.
    const std::int32_t T = S.DATABOX.NOPUNCT;
    switch (F.FILTERFAMILY) {
    case BUTTERWORTH: {
        // Settled before the length, because a longer series would not help: fewestPoints would
        // run to its bound and the message would ask for a meaningless number of points.
        if (!butterworthUsable(F)) {
            host.message(MSGBUTTERUNUSABLE);
            return false;
        }
        const auto usable = [&F](std::int32_t N) { return BUTTERWORTHFILTERUSABLE(F.FILTERORDER, F.CUTOFF, N); };
        if (usable(T)) return true;
        host.message(MSGTOOFEWPOINTS(T, fewestPoints(usable),
                                     "the Butterworth filter of order " + INTEGERTOSTRING(F.FILTERORDER)));
        return false;
    }
    case HODRICKPRESCOTT: {
        // The length needed depends on lambda, so it is searched for with the value just stored
        // and not taken from a constant.
        const auto usable = [&F](std::int32_t N) { return HPFILTERUSABLE(F.SMOOTHINGPARAMETER, N); };
        if (usable(T)) return true;
        host.message(MSGTOOFEWPOINTS(T, fewestPoints(usable), "the Hodrick-Prescott filter"));
        return false;
    }
    case DESEASONING: {
        // The length needed depends on the seasonality in the filter record, which is also what
        // picks the wording of the message below.
        const auto usable = [&F](std::int32_t N) { return SEASONALADJUSTMENTUSABLE(F.SEASONALITY, N); };
        if (usable(T)) return true;
        const char* what = F.SEASONALITY == MONTHLY ? "the seasonal adjustment of monthly data"
                                                    : "the seasonal adjustment of quarterly data";
        host.message(MSGTOOFEWPOINTS(T, fewestPoints(usable), what));
        return false;
    }
    default: return false;
    }
}

bool showPoleZeroDiagram(SESSION& S, Host& host)
{
    switch (S.FILTERSPEC.FILTERFAMILY) {
    case BUTTERWORTH: S.LEGEND = BUTTERPOLES(S.FILTERSPEC); break;
    case HODRICKPRESCOTT: S.LEGEND = HODPOLEZERO(S.FILTERSPEC); break;
    // specifyFamily lets just three families through, so the default here and in the routines
    // below stands for DESEASONING.
    default: S.LEGEND = SEASONALFILTERGAIN(S.FILTERSPEC); break;
    }
    S.GRAPHTYPE = POLEZEROGRAPH;
    host.showPlot(S);
    return true;
}

bool showFrequencyResponse(SESSION& S, Host& host)
{
    switch (S.FILTERSPEC.FILTERFAMILY) {
    case BUTTERWORTH: S.LEGEND = BUTTERWORTHGAIN(S.FILTERSPEC); break;
    case HODRICKPRESCOTT: S.LEGEND = HPIMPULSERESPONSE(S.FILTERSPEC); break;
    default: S.LEGEND = SEASONALFILTERGAIN(S.FILTERSPEC); break;
    }
    S.GRAPHTYPE = SPECTRAGRAPH;
    // Works from the numerator and denominator in S as well as the filter record, so it relies on
    // specifyFamily having run in the same click.
    GETFILTERGAINVECTOR(S.FILTERSPEC, S.PLOTBOX, S.SCREENBOX, S.FIRVEC, S.NUMERATOR, S.DENOMINATOR, S.PLOTVECTOR);
    // Set after the call above, which fills PLOTBOX, so that the vertical axis starts at zero
    // whatever the smallest ordinate is.
    S.PLOTBOX.YMIN = 0;
    host.showPlot(S);
    return true;
}

bool showImpulseResponse(SESSION& S, Host& host)
{
    // Refused before the page opens, so the user does not fill in a sample size for a filter that
    // cannot be computed.
    if (S.FILTERSPEC.FILTERFAMILY == BUTTERWORTH && !butterworthUsable(S.FILTERSPEC)) {
        host.message(MSGBUTTERUNUSABLE);
        return false;
    }
    // The page sets NEXTFORM only when it computed a response; a page closed
    // any other way must not bring up an earlier one.
    S.NEXTFORM = false;
    // The return value is not used: NEXTFORM, set by WIENERPULSECONTINUE, tells whether there is
    // something to plot.
    host.requestPage(S, PAGEREQUEST{PAGE::WIENERPULSE});
    switch (S.FILTERSPEC.FILTERFAMILY) {
    case BUTTERWORTH: S.LEGEND = BUTTERPULSELEGEND(S.FILTERSPEC); break;
    case HODRICKPRESCOTT: S.LEGEND = HPIMPULSERESPONSE(S.FILTERSPEC); break;
    default: S.LEGEND = SEASONALFILTERPULSE(S.FILTERSPEC); break;
    }
    // Without a new response PLOTVECTOR may still hold another plot's data, so nothing is shown
    // under the impulse caption.
    if (!S.NEXTFORM) return false;
    S.GRAPHTYPE = IMPULSEGRAPH;
    host.showPlot(S);
    return true;
}

bool applyTheFilter(SESSION& S, Host& host)
{
    // Getting the data ends this click even if the page succeeds; the user has to click again to
    // apply the filter.
    if (!S.THEREISDATA) {
        host.requestPage(S, PAGEREQUEST{PAGE::GETTHEDATA});
        return false;
    }
    // Has to pass before the components are computed, as the branches below write straight into
    // the session's trend, residual and seasonal fields.
    if (!canApply(S, host)) return false;
    const std::int32_t FAMILY = S.FILTERSPEC.FILTERFAMILY;
    using C = COMPONENTS;
    C made;
    // The second plot puts the cycle or seasonal component into PLOTVECTOR.
    made.plotOverwritten = true;
    switch (FAMILY) {
    case BUTTERWORTH:
        // A filter too sharp for the arithmetic changes nothing.
        if (!MAKEBUTTERTREND(S.DATABOX, S.TRENDBOX, S.RESIDUEBOX, S.FILTERSPEC, S.DATAVECTOR, S.TRENDVECTOR,
                             S.RESIDUEVEC, S.WEHAVEATRENDCYCLE, S.WEHAVETRENDRESIDUALS)) {
            // The length test in canApply does not cover this case: whether the arithmetic works
            // out is found by trying it.
            host.message(MSGBUTTERTOOSHARP);
            return false;
        }
        S.LEGEND = BUTTERWORTHTREND(S.DATABOX, S.DATANAME, S.FILTERSPEC);
        break;
    case HODRICKPRESCOTT:
        MAKEHPTREND(S.DATABOX, S.TRENDBOX, S.RESIDUEBOX, S.FILTERSPEC, S.DATAVECTOR, S.TRENDVECTOR, S.RESIDUEVEC,
                    S.WEHAVEATRENDCYCLE, S.WEHAVETRENDRESIDUALS);
        S.LEGEND = HPTREND(S.DATABOX, S.FILTERSPEC, S.DATANAME);
        break;
    default:
        // Takes the DENOMINATOR that was handed to SEASONALFILTERSPEC earlier in this click, so
        // the specification must come first.
        DOSEASADJUST(S.POLYPARAS, S.DENOMINATOR, S.DATABOX, S.TRENDBOX, S.SEASONBOX, S.DATAVECTOR, S.TRENDVECTOR,
                     S.SEASONVEC, S.FILTERSPEC, S.WEHAVESEASONALCOMPONENT);
        S.LEGEND = DESEASONALISEDOVERLAY(S.DATABOX, S.DATANAME);
        break;
    }
    if (FAMILY == DESEASONING) {
        // The trend and residuals members keep their defaults here, since this family makes a
        // seasonal component instead.
        made.filter = C::FILTER::SEASONAL;
    } else {
        made.filter = C::FILTER::NONSEASONAL;
        made.trend = C::TREND::KEPT;
        made.residuals = true;
    }
    // Brings the session's record of its components up to date before the first plot is shown.
    COMPONENTSMADE(S, made);
    S.GRAPHTYPE = DATAOVERPLOTGRAPH;
    host.showPlot(S);

    // There is one LEGEND and one GRAPHTYPE in the session, so they are changed for the second
    // plot after the first has been handed to the host.
    S.GRAPHTYPE = DATAGRAPH;
    switch (FAMILY) {
    case BUTTERWORTH: S.LEGEND = BUTTERWORTHRESIDUALS(S.DATABOX, S.DATANAME, S.FILTERSPEC); break;
    case HODRICKPRESCOTT: S.LEGEND = HPRESIDUALS(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    default: S.LEGEND = SEASONALCOMPONENT(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    }
    if (FAMILY == DESEASONING) {
        // The vector and its box are replaced together, since the box describes the series in the
        // vector; changing one alone would frame the plot by another series.
        S.PLOTVECTOR = S.SEASONVEC;
        S.PLOTBOX = S.SEASONBOX;
    } else {
        S.PLOTVECTOR = S.RESIDUEVEC;
        S.PLOTBOX = S.RESIDUEBOX;
    }
    host.showPlot(S);
    return true;
}

}  // namespace

void CHOOSEWIENERFAMILY(SESSION& S, std::int32_t FAMILY)
{
    S.FILTERSPEC.FILTERFAMILY = FAMILY;
    // The type follows from the family, so both are set here; changing FILTERFAMILY elsewhere
    // would leave the old type behind.
    S.FILTERSPEC.FILTERTYPE = FAMILY == DESEASONING ? BANDSTOP : LOWPASS;
}

void CHECKBUTTERWORTH(SESSION& S, Host& host, const WIENEREDIT& EDITCUTOFF, const WIENEREDIT& EDITORDER,
                      bool& CUTOFFSPECIFIED, bool& ORDERSPECIFIED)
{
    // Both flags are cleared first, so a flag left true by an earlier click cannot let an
    // unchecked value pass.
    CUTOFFSPECIFIED = false;
    ORDERSPECIFIED = false;
    // Both ends are allowed. A cut-off of 0 passes here and serves the pole-zero and gain plots,
    // while canApply and showImpulseResponse refuse it later.
    CUTOFFSPECIFIED = checkRealBox(host, EDITCUTOFF, CUTOFFTEXTS, S.FILTERSPEC.CUTOFF,
                                   [](double v) { return v >= 0 && v <= MAXCUTOFFDEGREES; });
    ORDERSPECIFIED = checkOrderBox(host, EDITORDER, S.FILTERSPEC.FILTERORDER);
}

void CHECKHODRICKPRESCOTT(SESSION& S, Host& host, const WIENEREDIT& EDITLAMBDA, bool& LAMBDASPECIFIED)
{
    LAMBDASPECIFIED = false;
    LAMBDASPECIFIED = checkRealBox(host, EDITLAMBDA, LAMBDATEXTS, S.FILTERSPEC.SMOOTHINGPARAMETER, lambdaInRange);
}

void CHECKDESEASONING(SESSION& S, Host& host, const WIENEREDIT& EDITLAMBDA, const WIENEREDIT& EDITPOLE,
                      bool& LAMBDASPECIFIED, bool& POLESPECIFIED)
{
    LAMBDASPECIFIED = false;
    POLESPECIFIED = false;
    LAMBDASPECIFIED = checkRealBox(host, EDITLAMBDA, LAMBDATEXTS, S.FILTERSPEC.SMOOTHINGPARAMETER, lambdaInRange);
    // Both ends are excluded: "0.6" passes, while "0" and "1" get the range message.
    POLESPECIFIED =
        checkRealBox(host, EDITPOLE, POLETEXTS, S.FILTERSPEC.SEASONALPOLE, [](double v) { return v > 0 && v < 1; });
}

bool WIENERLISTCLICK(SESSION& S, Host& host, std::int32_t LINE, const WIENERBOXES& BOXES, WIENERFLAGS& FLAGS)
{
    const bool PROCEED = specifyFamily(S, host, BOXES, FLAGS);
    if (!PROCEED) return false;
    switch (LINE) {
    case POLEZEROLINE: return showPoleZeroDiagram(S, host);
    case GAINLINE: return showFrequencyResponse(S, host);
    case IMPULSELINE: return showImpulseResponse(S, host);
    case APPLYLINE: return applyTheFilter(S, host);
    default: return true;  // a blank line
    }
}

void CHECKSPECIFICATION(Host& host, const std::string& EDTSAMPLESIZE, const std::string& EDTCURRENTPT, bool& PROCEED,
                        std::int32_t& DATASPAN, std::int32_t& IMPULSEPOINT)
{
    bool sizeValid = false;
    // The number is written straight into DATASPAN, so a size out of range stays there, and a text
    // that is no number leaves the earlier value.
    switch (integerOf(EDTSAMPLESIZE, DATASPAN)) {
    case TypedNumber::empty: host.message(MSGNOSAMPLESIZE); break;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber: host.message(MSGSAMPLESIZENOTNUMBER); break;
    case TypedNumber::tooLarge: host.message(MSGSAMPLESIZERANGE); break;
    case TypedNumber::number:
        sizeValid = DATASPAN >= MINDATASPAN && DATASPAN <= MAXDATASPAN;
        if (!sizeValid) host.message(MSGSAMPLESIZERANGE);
        break;
    }
    bool pointValid = false;
    switch (integerOf(EDTCURRENTPT, IMPULSEPOINT)) {
    case TypedNumber::empty: host.message(MSGNOCURRENTPOINT); break;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber: host.message(MSGCURRENTPOINTNOTNUMBER); break;
    case TypedNumber::tooLarge: host.message(MSGCURRENTPOINTRANGE); break;
    case TypedNumber::number:
        // The point counts from 0, so a size of 15 allows 0 to 14. It is compared with whatever
        // DATASPAN now holds: after a refused size of 10, a point of 12 is refused as well.
        pointValid = IMPULSEPOINT >= 0 && IMPULSEPOINT < DATASPAN;
        if (!pointValid) host.message(MSGCURRENTPOINTRANGE);
        break;
    }
    PROCEED = sizeValid && pointValid;
}

bool WIENERPULSECONTINUE(SESSION& S, Host& host, std::int32_t THECHOICE, const std::string& EDTSAMPLESIZE,
                         const std::string& EDTCURRENTPT, std::int32_t& DATASPAN, std::int32_t& IMPULSEPOINT)
{
    bool PROCEED = false;
    CHECKSPECIFICATION(host, EDTSAMPLESIZE, EDTCURRENTPT, PROCEED, DATASPAN, IMPULSEPOINT);
    // NEXTFORM is left as it was on each return of false, so it keeps the false that
    // showImpulseResponse gave it while the page stays open.
    if (!PROCEED) return false;
    bool computed = false;
    switch (S.FILTERSPEC.FILTERFAMILY) {
    case BUTTERWORTH:
        if (!butterworthUsable(S.FILTERSPEC)) {
            host.message(MSGBUTTERUNUSABLE);
            return false;
        }
        // THECHOICE matters to this family alone; the other two calls do not take it.
        computed = GETBUTTERPULSE(THECHOICE, S.FILTERSPEC, DATASPAN, IMPULSEPOINT, S.PLOTBOX, S.PLOTVECTOR);
        if (!computed) {
            host.message(MSGBUTTERTOOSHARP);
            return false;
        }
        break;
    case HODRICKPRESCOTT: computed = GETHPIMPULSE(S.FILTERSPEC, DATASPAN, IMPULSEPOINT, S.PLOTBOX, S.PLOTVECTOR); break;
    case DESEASONING:
        computed = GETSEASONALIMPULSE(S.FILTERSPEC, DATASPAN, IMPULSEPOINT, S.DENOMINATOR, S.PLOTBOX, S.PLOTVECTOR);
        break;
    default: break;
    }
    // Read by showImpulseResponse once the page has closed. If the Hodrick-Prescott or seasonal
    // routine reports failure, the page still closes, but no plot follows.
    S.NEXTFORM = computed;
    return true;
}
