/*
 * Checks, plots and applies the four FIR filters of the page, with the session record as the state
 * that one step leaves for the next. A filter button records the family in FILTERSPEC; a click on
 * the list reads the typed boxes into the same record, and the plotting and applying functions
 * take their settings from there, not from the boxes. The checks must therefore run before an
 * action. An action fills the session's vectors through the numerical routines, sets the caption
 * and the graph type, and has the host show the plot last. Refusals reach the user as host
 * messages.
 */
#include "steps/firsteps.h"

#include "core/utils.h"
#include "numerics/firapply.h"
#include "numerics/firimpulse.h"
#include "plot/captions.h"

// A const pointer at namespace scope is private to its source file unless an extern declaration
// comes first, so these definitions rely on the include of steps/firsteps.h above to be visible to
// other files.
const char* const MSGNOFILTERSPAN = "You have yet to specify the filter span";
const char* const MSGHENDERSONSPAN = "The span of the Henderson filter must be 5, 7, 13 or 23";
const char* const MSGBAXTERKINGSPAN = "The span should be at least 3 and not more than 33";
const char* const MSGCHRISTFITZCUTRANGE = "The cut-off point must lie in the interval [10, 180]";
const char* const MSGNOIMPULSEWIDTH = "You have yet to specify the width of the impulse response";
const char* const MSGSHORTIMPULSE = "The span of the impulse response must be at least 15";
const char* const MSGLONGIMPULSE = "The span of the impulse response must be at most 2501";
const char* const MSGNOIMPULSEPOINT = "You have yet to specify the impulse point";
const char* const MSGIMPULSEPOINT = "The impulse point must lie within the span of the impulse response";
const char* const MSGNOBINOMIALSPAN = "You have yet to specify the filterSpan";
const char* const MSGBINOMIALSPAN = "The span of the Binomial filter, which must be an odd number from 3 to 23";
const char* const MSGSPANNOTNUMBER = "The span of the filter must be a whole number, written in digits";
const char* const MSGIMPULSEPOINTNOTNUMBER = "The impulse point must be a whole number, written in digits";
const char* const MSGIMPULSEWIDTHNOTNUMBER =
    "The width of the impulse response must be a whole number, written in digits";
const char* const MSGLOWERCUTNOTNUMBER =
    "The lower cut-off point must be a number of degrees, written in digits with at most one point";
const char* const MSGUPPERCUTNOTNUMBER =
    "The upper cut-off point must be a number of degrees, written in digits with at most one point";

const char* const MSGCHRISTFITZGAIN =
    "THE FREQUENCY RESPONSE OF THE CHRISTIANO FITZGERALD FILTER."
    "The frequency response is defined only for linear time-invariant filters. "
    "The frequency response of the bandpass filter of Christiano and Fitzgerald "
    "is undefined, since the filter coefficients vary thoughout the sample.";

namespace {

// ---- advice ---------------------------------------------------------------------------
const char* const ADVICEHENDERSONSPAN = "The span of the Henderson filter  must be 5, 7, 13 or 23";
const char* const ADVICEBINOMIALSPAN =
    "The span of the Binomial filter, which must be an odd number, is between 3 and 23";
// The figure follows from 8 years being 32 quarters: one cycle of 360 degrees spread over 32
// observations advances 360 / 32 = 11.25 degrees each. The longest duration gives the lower
// cut-off because slower cycles have smaller angles.
const char* const ADVICEBAXTERKINGLOWER =
    "Baxter and King adhere to the definition of the business cycle of "
    "Burns and Mitchell, who proposed that the maximum duration of the "
    "business cycle is 8 years, which, in quarterly data, corresponds to 11.25 degrees.";
const char* const ADVICECHRISTFITZLOWER =
    "Burns and Mitchell, proposed that the maximum duration of the business "
    "cycle is 8 years, which, in quarterly data, corresponds to 11.25 degrees.";
// One and a half years are 6 quarters, and 360 / 6 = 60 degrees; the shortest duration gives the
// upper cut-off.
const char* const ADVICEBAXTERKINGUPPER =
    "Baxter and King adhere to the definition of the business cycle of "
    "Burns and Mitchell, who proposed that the minimum duration of the "
    "business cycle is one-and-a-half years, which, in quarterly data, corresponds to 60 degrees.";
const char* const ADVICECHRISTFITZUPPER =
    "Burns and Mitchell proposed that the minimum duration of the business "
    "cycle is one-and-a-half years, which, in quarterly data, corresponds to 60 degrees.";

// ---- reading the boxes ----------------------------------------------------------------
// One integer box read into FIELD. The box's answers: its message when
// empty, when no number, and the message of the range that a number too
// large for 32 bits fails. False after a message; FIELD is written only when
// a number was read.
bool enterInteger(Host& host, const std::string& text, std::int32_t& FIELD, const char* empty, const char* notNumber,
                  const char* tooLarge)
{
    std::int32_t value = 0;
    switch (readWholeNumber(text, value)) {
    case TypedNumber::empty: host.message(empty); return false;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber: host.message(notNumber); return false;
    case TypedNumber::tooLarge: host.message(tooLarge); return false;
    case TypedNumber::number: break;
    }
    // Stored before any range check, since the callers test the field itself. A Henderson span of
    // 9 is refused but stays in FILTERSPAN.
    FIELD = value;
    return true;
}

// One cut-off box read into FIELD; a number of more digits than a double
// holds is no number of degrees.
bool enterDecimal(Host& host, const std::string& text, double& FIELD, const char* empty, const char* notNumber)
{
    double value = 0;
    switch (readDecimal(text, value)) {
    case TypedNumber::empty: host.message(empty); return false;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber:
    case TypedNumber::tooLarge: host.message(notNumber); return false;
    case TypedNumber::number: break;
    }
    FIELD = value;
    return true;
}

// False after the message when the check fails.
bool require(Host& host, bool holds, const char* message)
{
    if (!holds) host.message(message);
    // Handing the condition back lets a caller report and leave in one statement.
    return holds;
}

// Only four spans pass, so this is a list of values and not a range: 9 and 11 fail although they
// lie between 7 and 13.
bool checkHenderson(FILTERRECORD& F, Host& host, const FIRENTRIES& E)
{
    if (!enterInteger(host, E.SPAN, F.FILTERSPAN, MSGNOFILTERSPAN, MSGSPANNOTNUMBER, MSGHENDERSONSPAN)) return false;
    const std::int32_t N = F.FILTERSPAN;
    return require(host, N == 5 || N == 7 || N == 13 || N == 23, MSGHENDERSONSPAN);
}

constexpr std::int32_t SHORTESTBAXTERKINGSPAN = 3;
constexpr std::int32_t LONGESTBAXTERKINGSPAN = 33;
constexpr double HIGHESTCUT = 180;
// An exclusive bound, and one for the upper cut-off only: an upper cut-off of 0 is refused while a
// lower one of 0 can pass.
constexpr double LOWESTBAXTERKINGCUT = 0;
constexpr double LOWESTCHRISTFITZCUT = 10;

// The lower cut-off has no range check of its own. Its box takes no sign, and it must lie below an
// upper cut-off that is at most 180, which confines it to 0 or more and less than 180. So 0 with
// 60 passes, while 60 with 60 fails, as the two must differ.
bool checkBaxterKing(FILTERRECORD& F, Host& host, const FIRENTRIES& E)
{
    if (!enterInteger(host, E.SPAN, F.FILTERSPAN, MSGNOFILTERSPAN, MSGSPANNOTNUMBER, MSGBAXTERKINGSPAN)) return false;
    if (!require(host, F.FILTERSPAN >= SHORTESTBAXTERKINGSPAN && F.FILTERSPAN <= LONGESTBAXTERKINGSPAN,
                 MSGBAXTERKINGSPAN))
        return false;
    if (!enterDecimal(host, E.LOWERCUT, F.LOWERCUT, MSGNOLOWERCUTOFF, MSGLOWERCUTNOTNUMBER)) return false;
    if (!enterDecimal(host, E.UPPERCUT, F.UPPERCUT, MSGNOUPPERCUTOFF, MSGUPPERCUTNOTNUMBER)) return false;
    if (!require(host, F.UPPERCUT > LOWESTBAXTERKINGCUT && F.UPPERCUT <= HIGHESTCUT, MSGCUTOFFINTERVAL)) return false;
    return require(host, F.LOWERCUT < F.UPPERCUT, MSGUPPERNOTABOVELOWER);
}

// The order matters at the end: the width is read and checked before the impulse point because the
// point is compared with it. Read the other way round, the point would be judged against the width
// left by an earlier click.
bool checkChristFitz(FILTERRECORD& F, Host& host, const FIRENTRIES& E, FIRCHECKS WHICH)
{
    auto inRange = [](double cut) { return cut > LOWESTCHRISTFITZCUT && cut <= HIGHESTCUT; };
    if (!enterDecimal(host, E.LOWERCUT, F.LOWERCUT, MSGNOLOWERCUTOFF, MSGLOWERCUTNOTNUMBER)) return false;
    if (!require(host, inRange(F.LOWERCUT), MSGCHRISTFITZCUTRANGE)) return false;
    if (!enterDecimal(host, E.UPPERCUT, F.UPPERCUT, MSGNOUPPERCUTOFF, MSGUPPERCUTNOTNUMBER)) return false;
    if (!require(host, inRange(F.UPPERCUT), MSGCHRISTFITZCUTRANGE)) return false;
    if (!require(host, F.LOWERCUT < F.UPPERCUT, MSGUPPERNOTABOVELOWER)) return false;
    // Leaving here keeps IMPULSERESPONSEWIDTH and FILTERSPAN as they were, so a caller that only
    // applies the filter need not supply either box.
    if (WHICH == FIRCHECKS::FILTERONLY) return true;
    if (!enterInteger(host, E.IMPULSEWIDTH, F.IMPULSERESPONSEWIDTH, MSGNOIMPULSEWIDTH, MSGIMPULSEWIDTHNOTNUMBER,
                      MSGLONGIMPULSE))
        return false;
    // Both limits are inclusive: 14 is refused and 15 passes.
    if (!require(host, F.IMPULSERESPONSEWIDTH >= SHORTESTIMPULSEWIDTH, MSGSHORTIMPULSE)) return false;
    // A response longer than a series cannot be held, nor its caption be true.
    if (!require(host, F.IMPULSERESPONSEWIDTH <= LONGESTIMPULSEWIDTH, MSGLONGIMPULSE)) return false;
    // For this family FILTERSPAN holds a position counted from 0, not a number of coefficients.
    // The box yields no negative number, so only the upper end is tested: with a width of 15, the
    // points 0 to 14 pass and 15 is refused.
    if (!enterInteger(host, E.SPAN, F.FILTERSPAN, MSGNOIMPULSEPOINT, MSGIMPULSEPOINTNOTNUMBER, MSGIMPULSEPOINT))
        return false;
    return require(host, F.FILTERSPAN < F.IMPULSERESPONSEWIDTH, MSGIMPULSEPOINT);
}

constexpr std::int32_t SHORTESTBINOMIALENTRY = 4;  // 3 is refused: the message asks for more
constexpr std::int32_t LONGESTBINOMIALSPAN = 23;

bool checkBinomial(FILTERRECORD& F, Host& host, const FIRENTRIES& E)
{
    // Read into a local, unlike the other families' spans, so that a refused entry never reaches
    // FILTERSPAN.
    std::int32_t N = 0;
    // The lambda gathers the early exits in one result, so that the assignment to FILTERORDER
    // after it runs whether the entry passed or not.
    const bool passed = [&] {
        if (!enterInteger(host, E.SPAN, N, MSGNOBINOMIALSPAN, MSGSPANNOTNUMBER, MSGBINOMIALSPAN)) return false;
        if (!require(host, N >= SHORTESTBINOMIALENTRY && N <= LONGESTBINOMIALSPAN, MSGBINOMIALSPAN)) return false;
        // An even entry is raised to the next odd span (4 gives 5).
        N -= N % 2;
        // N is even by now, so the span is always odd and one more than the order: entries 6 and 7
        // both give order 6 and span 7, and 22 and 23 both give order 22 and span 23.
        F.FILTERORDER = N;
        F.FILTERSPAN = N + 1;
        return true;
    }();
    // After a pass this repeats the value just stored. After a refusal it derives the order from
    // the span already recorded: if FILTERSPAN still holds 13, FILTERORDER becomes 12.
    F.FILTERORDER = F.FILTERSPAN - 1;
    return passed;
}

// Used here only for the wording of the refusal; the decision to refuse is taken by
// APPLYBINOMIALFILTER, so the two have to agree.
constexpr std::int32_t SHORTESTBINOMIALSERIES = 3;

}  // namespace

// The type is settled first and an unknown family returns before anything is written, so the
// family and the type in FILTERSPEC change together or not at all.
void CHOOSEFIRFILTER(SESSION& S, std::int32_t FAMILY)
{
    switch (FAMILY) {
    case HENDERSON:
    case BINOMIAL: S.FILTERSPEC.FILTERTYPE = LOWPASS; break;
    case BAXTERKING:
    case CHRISTFITZ: S.FILTERSPEC.FILTERTYPE = BANDPASS; break;
    default: return;
    }
    S.FILTERSPEC.FILTERFAMILY = FAMILY;
}

const KeyRule& firKeys(FIRBOX BOX)
{
    return BOX == FIRBOX::LOWERCUT || BOX == FIRBOX::UPPERCUT ? numericKeys : integerKeys;
}

// A break leads to the empty string at the end, which ADVISEONFIRBOX takes as nothing to show. The
// span box gives no advice for the Christiano-Fitzgerald filter, where it holds the impulse point.
std::string FIRADVICE(std::int32_t FAMILY, FIRBOX BOX)
{
    switch (BOX) {
    case FIRBOX::SPAN:
        if (FAMILY == HENDERSON) return ADVICEHENDERSONSPAN;
        if (FAMILY == BINOMIAL) return ADVICEBINOMIALSPAN;
        break;
    case FIRBOX::LOWERCUT:
        if (FAMILY == BAXTERKING) return ADVICEBAXTERKINGLOWER;
        if (FAMILY == CHRISTFITZ) return ADVICECHRISTFITZLOWER;
        break;
    case FIRBOX::UPPERCUT:
        if (FAMILY == BAXTERKING) return ADVICEBAXTERKINGUPPER;
        if (FAMILY == CHRISTFITZ) return ADVICECHRISTFITZUPPER;
        break;
    case FIRBOX::IMPULSEWIDTH: break;
    }
    return {};
}

void ADVISEONFIRBOX(const SESSION& S, Host& host, FIRBOX BOX)
{
    const std::string advice = FIRADVICE(S.FILTERSPEC.FILTERFAMILY, BOX);
    if (!advice.empty()) host.message(advice);
}

// WHICH is passed on to the Christiano-Fitzgerald checks alone, as the other families have no
// boxes that serve just the impulse response.
bool CHECKFIRSETTINGS(SESSION& S, Host& host, const FIRENTRIES& ENTRIES, FIRCHECKS WHICH)
{
    FILTERRECORD& F = S.FILTERSPEC;
    switch (F.FILTERFAMILY) {
    case HENDERSON: return checkHenderson(F, host, ENTRIES);
    case BAXTERKING: return checkBaxterKing(F, host, ENTRIES);
    case CHRISTFITZ: return checkChristFitz(F, host, ENTRIES, WHICH);
    case BINOMIAL: return checkBinomial(F, host, ENTRIES);
    default: return false;
    }
}

// Works from the stored settings and does not check them, so CHECKFIRSETTINGS must have passed
// first. Each case computes the gain and its caption; the graph type and the display are common to
// all three.
bool PLOTFIRFREQUENCYRESPONSE(SESSION& S, Host& host)
{
    switch (S.FILTERSPEC.FILTERFAMILY) {
    case HENDERSON:
        PLOTHENDERSONGAIN(S.SCREENBOX, S.FILTERSPEC, S.PLOTBOX, S.PLOTVECTOR, S.POSTBOX);
        S.LEGEND = HENDERSONGAIN(S.FILTERSPEC);
        break;
    case BAXTERKING:
        PLOTFIRBPASSGAIN(S.SCREENBOX, S.FILTERSPEC, S.PLOTBOX, S.PLOTVECTOR, S.POSTBOX);
        S.LEGEND = BAXTERKINGGAIN(S.FILTERSPEC);
        break;
    case BINOMIAL:
        PLOTBINOMIALGAIN(S.SCREENBOX, S.FILTERSPEC, S.PLOTBOX, S.PLOTVECTOR, S.POSTBOX);
        S.LEGEND = GAINOFBINOMIAL(S.FILTERSPEC);
        break;
    // Returns before the caption or the graph type is touched, so the session still describes the
    // plot made before.
    case CHRISTFITZ: host.message(MSGCHRISTFITZGAIN); return false;
    default: return false;
    }
    S.GRAPHTYPE = SPECTRAGRAPH;
    host.showPlot(S);
    return true;
}

std::string BAXTERKINGIMPULSE(const FILTERRECORD& FILTERSPEC)
{
    return "The impulse response of the bandpass Baxter-King filter of " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           " coefficients, with cut-off points at " + CAPTIONREAL(FILTERSPEC.LOWERCUT) + " and " +
           CAPTIONREAL(FILTERSPEC.UPPERCUT) + " degrees";
}

// Like the frequency response, this trusts the stored settings. For the Christiano-Fitzgerald
// filter they must include the width and the point, which a check with FILTERONLY does not read.
bool PLOTFIRIMPULSERESPONSE(SESSION& S, Host& host)
{
    const std::int32_t FAMILY = S.FILTERSPEC.FILTERFAMILY;
    // Tested before the first write, so an unknown family leaves YSCALE alone; it also lets the
    // default case below stand for the binomial filter.
    if (FAMILY != HENDERSON && FAMILY != BAXTERKING && FAMILY != CHRISTFITZ && FAMILY != BINOMIAL) return false;
    S.SCREENBOX.YSCALE = true;
    switch (FAMILY) {
    case HENDERSON:
        HENDERSONIMPULSERESPONSE(S.FILTERSPEC, S.PLOTBOX, S.PLOTVECTOR);
        S.LEGEND = HENDERSONIMPULSE(S.FILTERSPEC);
        break;
    case BAXTERKING:
        // The response of the filter that is applied and whose gain is
        // plotted, whichever of them was used first.
        S.FILTERSPEC.TRUNCADJUSTMENT = true;
        BAXTERKINGIMPULSERESPONSE(S.FILTERSPEC, S.PLOTBOX, S.PLOTVECTOR);
        S.LEGEND = BAXTERKINGIMPULSE(S.FILTERSPEC);
        break;
    case CHRISTFITZ:
        CHRISTFITZIMPULSERESPONSE(S.FILTERSPEC, S.PLOTBOX, S.PLOTVECTOR);
        S.LEGEND = CHRISTFITZIMPULSE(S.FILTERSPEC);
        break;
    default:  // BINOMIAL
        BINOMIALIMPULSERESPONSE(S.FILTERSPEC, S.PLOTBOX, S.PLOTVECTOR);
        S.LEGEND = BINOMIALIMPULSE(S.FILTERSPEC);
        break;
    }
    S.GRAPHTYPE = IMPULSEGRAPH;
    host.showPlot(S);
    return true;
}

// The minimum is asked of SHORTESTHENDERSONSERIES and not written out, because it depends on the
// span.
std::string HENDERSONREFUSAL(std::int32_t FILTERSPAN, std::int32_t NOPUNCT)
{
    return "A Henderson filter of " + INTEGERTOSTRING(FILTERSPAN) + " coefficients cannot be applied to " +
           INTEGERTOSTRING(NOPUNCT) + " data points: at least " + INTEGERTOSTRING(SHORTESTHENDERSONSERIES(FILTERSPAN)) +
           " points are needed. Nothing has been filtered";
}

std::string BINOMIALREFUSAL(std::int32_t NOPUNCT)
{
    return "A Binomial filter cannot be applied to " + INTEGERTOSTRING(NOPUNCT) + " data points: at least " +
           INTEGERTOSTRING(SHORTESTBINOMIALSERIES) + " points are needed. Nothing has been filtered";
}

// Runs in a fixed order: family, data, the filter itself, then the record of what was made, and
// last the plot. Both refusals leave before the caption, the graph type and the component flags
// change, so what an earlier filter made stays on offer.
FIRAPPLIED APPLYFIRFILTER(SESSION& S, Host& host)
{
    const std::int32_t FAMILY = S.FILTERSPEC.FILTERFAMILY;
    // The family is tested before the data, so with no filter chosen the user is not sent to the
    // get-the-data page.
    if (FAMILY != HENDERSON && FAMILY != BAXTERKING && FAMILY != CHRISTFITZ && FAMILY != BINOMIAL)
        return FIRAPPLIED::NOFILTER;
    if (!S.THEREISDATA) {
        host.requestPage(S, {PAGE::GETTHEDATA});
        return FIRAPPLIED::NODATA;
    }
    // The routines refuse a series too short for them and then change nothing.
    using C = COMPONENTS;
    // Collects what this filter produced; the cases fill in only what applies to them, and
    // COMPONENTSMADE turns it into the session's flags after the switch.
    C made;
    made.filter = C::FILTER::NONSEASONAL;
    switch (FAMILY) {
    case HENDERSON:
        if (!APPLYMUSGRAVEFILTER(S.DATABOX, S.TRENDBOX, S.RESIDUEBOX, S.FILTERSPEC, S.DATAVECTOR, S.TRENDVECTOR,
                                 S.RESIDUEVEC)) {
            host.message(HENDERSONREFUSAL(S.FILTERSPEC.FILTERSPAN, S.DATABOX.NOPUNCT));
            return FIRAPPLIED::REFUSED;
        }
        made.trend = C::TREND::KEPT;
        made.residuals = true;
        S.GRAPHTYPE = DATAOVERPLOTGRAPH;
        S.LEGEND = HENDERSONTREND(S.DATABOX, S.FILTERSPEC, S.DATANAME);
        break;
    case BAXTERKING:
        // The cycle is plotted from PLOTVECTOR; the business cycle of an
        // earlier filter stays in CYCLEVEC.
        APPLYBAXTERKINGFILTER(S.DATABOX, S.PLOTBOX, S.FILTERSPEC, S.DATAVECTOR, S.PLOTVECTOR);
        // Tells COMPONENTSMADE that whatever PLOTVECTOR held before is gone. No trend or cycle is
        // declared, because this cycle exists only in the plot.
        made.plotOverwritten = true;
        S.GRAPHTYPE = DATAGRAPH;
        S.LEGEND = BAXTERKINGCYCLE(S.DATABOX, S.DATANAME);
        break;
    case CHRISTFITZ:
        // The residuals are the deviations from the end-year line, a trend
        // that is not kept.
        APPLYCHRISTFITZFILTER(S.FILTERSPEC, S.DATABOX, S.CYCLEBOX, S.RESIDUEBOX, S.DATAVECTOR, S.CYCLEVEC, S.RESIDUEVEC,
                              S.WEHAVEABUSINESSCYCLE);
        made.trend = C::TREND::NOTKEPT;
        made.residuals = true;
        made.cycle = C::CYCLE::MADE;
        // Turning points are found for the lowpass cycle of the frequency filters. This filter has
        // just put another cycle in CYCLEVEC, and the same kind of graph would otherwise still be
        // asked to mark the old ones.
        S.PLOTTURNINGPTS = false;
        S.GRAPHTYPE = BICYCLEGRAPH;
        S.LEGEND = CHRISTFITZCYCLE(S.DATABOX, S.DATANAME);
        break;
    default:  // BINOMIAL
        // The trend in TRENDVECTOR, the cycle (the data less the trend) in
        // PLOTVECTOR only.
        if (!APPLYBINOMIALFILTER(S.DATABOX, S.PLOTBOX, S.FILTERSPEC, S.DATAVECTOR, S.PLOTVECTOR, S.TRENDBOX,
                                 S.TRENDVECTOR)) {
            host.message(BINOMIALREFUSAL(S.DATABOX.NOPUNCT));
            return FIRAPPLIED::REFUSED;
        }
        // The trend is declared without residuals: the deviations went to PLOTVECTOR, and
        // RESIDUEVEC does not belong to this trend.
        made.trend = C::TREND::KEPT;
        made.plotOverwritten = true;
        S.GRAPHTYPE = DATAOVERPLOTGRAPH;
        S.LEGEND = BINOMIALTREND(S.DATABOX, S.FILTERSPEC, S.DATANAME);
        break;
    }
    // Comes before the plot, so that the flags already match the new vectors when the host takes
    // over the session.
    COMPONENTSMADE(S, made);
    host.showPlot(S);
    return FIRAPPLIED::APPLIED;
}

// The checks run in full for every line, even the empty one. A Christiano-Fitzgerald filter
// therefore needs a valid width and impulse point here even to be applied, and a failed check
// shows its message and stops the action.
bool FIRLISTCLICK(SESSION& S, Host& host, const FIRENTRIES& ENTRIES, FIRLINE LINE)
{
    if (!CHECKFIRSETTINGS(S, host, ENTRIES)) return false;
    switch (LINE) {
    case FIRLINE::FREQUENCYRESPONSE: return PLOTFIRFREQUENCYRESPONSE(S, host);
    case FIRLINE::IMPULSERESPONSE: return PLOTFIRIMPULSERESPONSE(S, host);
    // A missing series and a refused one both come back as false; a caller that must tell them
    // apart calls APPLYFIRFILTER itself.
    case FIRLINE::APPLY: return APPLYFIRFILTER(S, host) == FIRAPPLIED::APPLIED;
    case FIRLINE::EMPTY: break;
    }
    return false;
}
