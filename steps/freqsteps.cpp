#include "steps/freqsteps.h"

#include <cmath>

#include "core/utils.h"
#include "numerics/fourier.h"
#include "numerics/perigram.h"
#include "numerics/trigonom.h"
#include "plot/captions.h"

const char* const MSGPOSITIVEINTEGERONLY = "Enter positive integer values only";
const char* const MSGPOSITIVEONLY = "Enter positive numeric values only";

const char* const MSGNOCUTOFF = "You have yet to specify the cut-off point";
const char* const MSGNOFILTERORDER = "You have yet to specify the filter order";
const char* const MSGFILTERORDERRANGE = "The filter order must be grater than 0 and no greater than 15";
const char* const MSGBUTTERCUTOFF = " The cut-off point must be in the interval [0, 180]";
const char* const MSGNOSMOOTHING = "You have yet to specify the smoothing parameter";
const char* const MSGSMOOTHINGRANGE = "The smoothing parameter must be in the interval [0, 20,000]";
const std::string MSGNEEDSPOLYTREND = std::string("The seasonal-adjusment procedure requires the data to be ") +
                                      "detrended via a weighted least-squares polynomial regression." +
                                      "Other methods of detrending are acceptable, provided that they " +
                                      "do not affect the components at the seasonal frequencies";
const char* const MSGCUTOFFNOTNUMBER =
    "The cut-off point must be a number of degrees from 0 to 180, written in digits with at most one decimal point";
const char* const MSGSMOOTHINGNOTNUMBER =
    "The smoothing parameter must be a number from 0 to 20,000, written in digits with at most one decimal point";
const char* const MSGQUARTERLYORMONTHLY =
    "The deseasonalising filter needs quarterly or monthly data. A Quarterly or a Monthly data frequency must be "
    "specified when the data are read";
const char* const MSGTOOSHORTTODIFFERENCE = "The twofold differencing needs at least 3 data points";

const char* const MSGABOVE60ONLY = "Enter an integer values only between 0 and 5";
const char* const MSGTOOMANYFREQUENCIES =
    "The seasonal frequencies and their neighbours may number at most 200 in all. Enter smaller numbers of "
    "neighbouring frequencies";

const KeyRule above60Keys = {BoxKeys::digits, MSGABOVE60ONLY};

namespace {

constexpr double HALFTURNDEGREES = 180;

// What became of one value of a check.
enum class VALUESTATE {
    MISSING,  // empty or not a number: its message shown, nothing stored
    INVALID,  // a number out of range: its message shown (stored when it fits the field)
    VALID,    // a number in range: stored
};

// The messages and range of one decimal value.
struct VALUECHECK {
    const char* EMPTY;
    const char* NOTNUMBER;
    const char* RANGE;
    double LOWEST;
    bool LOWESTALLOWED;  // whether LOWEST itself is valid
    double HIGHEST;
};

const VALUECHECK LOWPASSCUTOFF = {MSGNOCUTOFF, MSGCUTOFFNOTNUMBER, MSGCUTOFFINTERVAL, 0, false, HALFTURNDEGREES};
const VALUECHECK LOWERCUTOFF = {MSGNOLOWERCUTOFF, MSGCUTOFFNOTNUMBER, MSGCUTOFFINTERVAL, 0, false, HALFTURNDEGREES};
const VALUECHECK UPPERCUTOFF = {MSGNOUPPERCUTOFF, MSGCUTOFFNOTNUMBER, MSGCUTOFFINTERVAL, 0, true, HALFTURNDEGREES};
const VALUECHECK BUTTERCUTOFF = {MSGNOCUTOFF, MSGCUTOFFNOTNUMBER, MSGBUTTERCUTOFF, 0, true, HALFTURNDEGREES};
const VALUECHECK SMOOTHING = {MSGNOSMOOTHING, MSGSMOOTHINGNOTNUMBER, MSGSMOOTHINGRANGE, 0, true, MAXSMOOTHING};

VALUESTATE checkValue(Host& host, const std::string& TEXT, const VALUECHECK& CHECK, double& FIELD)
{
    double v = 0;
    switch (readDecimal(TEXT, v)) {
    case TypedNumber::empty: host.message(CHECK.EMPTY); return VALUESTATE::MISSING;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber: host.message(CHECK.NOTNUMBER); return VALUESTATE::MISSING;
    case TypedNumber::tooLarge: host.message(CHECK.RANGE); return VALUESTATE::INVALID;
    case TypedNumber::number: break;
    }
    FIELD = v;
    const bool aboveLowest = CHECK.LOWESTALLOWED ? v >= CHECK.LOWEST : v > CHECK.LOWEST;
    if (aboveLowest && v <= CHECK.HIGHEST) return VALUESTATE::VALID;
    host.message(CHECK.RANGE);
    return VALUESTATE::INVALID;
}

// The filter order: digits only (a text with anything else is no whole
// number), 1 .. MAXFREQUENCYORDER; a number beyond 32 bits is out of range
// and not stored.
VALUESTATE checkOrder(Host& host, const std::string& TEXT, std::int32_t& FILTERORDER)
{
    std::int32_t order = 0;
    switch (readWholeNumber(TEXT, order)) {
    case TypedNumber::empty: host.message(MSGNOFILTERORDER); return VALUESTATE::MISSING;
    case TypedNumber::unfinished:
    case TypedNumber::notNumber: host.message(MSGORDERNOTNUMBER); return VALUESTATE::MISSING;
    case TypedNumber::tooLarge: host.message(MSGFILTERORDERRANGE); return VALUESTATE::INVALID;
    case TypedNumber::number: break;
    }
    FILTERORDER = order;
    if (order >= 1 && order <= MAXFREQUENCYORDER) return VALUESTATE::VALID;
    host.message(MSGFILTERORDERRANGE);
    return VALUESTATE::INVALID;
}

void lowpassBand(FILTERRECORD& FILTERSPEC, std::int32_t TYPE)
{
    FILTERSPEC.FILTERTYPE = TYPE;
    FILTERSPEC.LOWERCUT = 0;
    FILTERSPEC.UPPERCUT = HALFTURNDEGREES;
}

// A number of degrees rounded up to 6 significant digits, so that every
// value above the one written is above the bound itself.
std::string degreesRoundedUp(double DEGREES)
{
    constexpr int DIGITS = 6;
    const double unit = std::pow(10.0, std::floor(std::log10(DEGREES)) - (DIGITS - 1));
    return CAPTIONREAL(std::ceil(DEGREES / unit) * unit);
}

// Route A: twofold differencing and re-inflation of data not detrended.
bool DIFFERENCINGROUTE(SESSION& S, Host& host)
{
    const std::int32_t FAMILY = S.FILTERSPEC.FILTERFAMILY;
    const std::int32_t T = S.DATABOX.NOPUNCT;
    if (!DIFFERENCINGROUTEPOSSIBLE(S.FILTERSPEC, T)) {
        if (T < 3)
            host.message(MSGTOOSHORTTODIFFERENCE);
        else
            host.message(MSGZEROFREQUENCYCUTOFF(T, FAMILY == IDEALBANDPASS));
        return false;
    }
    if (FAMILY == BUTTERWORTH) S.LEGEND = BUTTERWORTHTREND(S.DATABOX, S.DATANAME, S.FILTERSPEC);
    if (FAMILY == HODRICKPRESCOTT) S.LEGEND = HPTREND(S.DATABOX, S.FILTERSPEC, S.DATANAME);
    if (FAMILY == IDEALLOWPASS) S.LEGEND = TRIGONOMETRICALTREND(S.FILTERSPEC, S.DATABOX, S.DATANAME);

    FOURIERVEC ALPHA;
    FOURIERVEC BETA;
    ALTLOWPASSFREQUENCY(S.FILTERSPEC, S.DATABOX, S.TRENDBOX, S.RESIDUEBOX, S.CYCLEBOX, S.DATAVECTOR, S.TRENDVECTOR,
                        S.RESIDUEVEC, S.CYCLEVEC, ALPHA, BETA, S.WEHAVEATRENDCYCLE, S.WEHAVETRENDRESIDUALS);
    // The cycle in CYCLEVEC, and but for the bandpass a trend with its
    // residuals; PLOTVECTOR takes the cycle or the residuals for the plot.
    using C = COMPONENTS;
    C made;
    made.filter = C::FILTER::NONSEASONAL;
    made.cycle = C::CYCLE::MADE;
    made.plotOverwritten = true;
    if (FAMILY != IDEALBANDPASS) {
        made.trend = C::TREND::KEPT;
        made.residuals = true;
    }
    COMPONENTSMADE(S, made);

    // The data with the trend over them (the bandpass makes no trend).
    if (FAMILY != IDEALBANDPASS) {
        S.GRAPHTYPE = DATAOVERPLOTGRAPH;
        host.showPlot(S);
    }
    // Then the cycle.
    switch (FAMILY) {
    case BUTTERWORTH: S.LEGEND = BUTTERWORTHRESIDUALS(S.DATABOX, S.DATANAME, S.FILTERSPEC); break;
    case HODRICKPRESCOTT: S.LEGEND = HPRESIDUALS(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    case IDEALLOWPASS: S.LEGEND = TRENDRESIDUALS(S.DATABOX, S.DATANAME); break;
    default: S.LEGEND = BANDPASSCYCLE(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    }
    if (FAMILY == IDEALBANDPASS) {
        S.PLOTVECTOR = S.CYCLEVEC;
        S.PLOTBOX = S.CYCLEBOX;
    } else {
        S.PLOTVECTOR = S.RESIDUEVEC;
        S.PLOTBOX = S.RESIDUEBOX;
    }
    S.GRAPHTYPE = DATAGRAPH;
    host.showPlot(S);
    return true;
}

// Route B: the residuals of a polynomial trend filtered directly.
bool RESIDUALSROUTE(SESSION& S, Host& host)
{
    const std::int32_t FAMILY = S.FILTERSPEC.FILTERFAMILY;
    std::string legend;
    switch (FAMILY) {
    case IDEALLOWPASS: legend = FOURIERLOWPASS(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    case BUTTERWORTH: legend = BUTTERCYCLE(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    case HODRICKPRESCOTT: legend = HPCYCLE(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    default: legend = BANDPASSCYCLE(S.DATABOX, S.FILTERSPEC, S.DATANAME); break;
    }
    // The coefficients of the cycle, kept for the turning points, and the
    // length they refer to (the residuals with any synthetic segment).
    FOURIERVEC ALPHA;
    FOURIERVEC BETA;
    std::int32_t FOURIERPOINTS = 0;
    if (!LOWPASSFREQUENCY(S.FILTERSPEC, S.POLYPARAS, S.DATABOX, S.TRENDBOX, S.RESIDUEBOX, S.CYCLEBOX, S.TRENDVECTOR,
                          S.RESIDUEVEC, S.CYCLEVEC, ALPHA, BETA, FOURIERPOINTS, S.DATAEXTRAPOLATED, S.WEHAVEAPOLYTREND,
                          S.WEHAVEATRENDCYCLE, S.WEHAVEABUSINESSCYCLE))
        return false;
    S.LEGEND = legend;
    CALCULATEFOURIERRESIDUALS(S.DATABOX, S.FOURIERRESBOX, S.RESIDUEVEC, S.CYCLEVEC, S.PLOTVECTOR,
                              S.WEHAVEFOURIERRESIDUALS);
    // The trend-cycle is the polynomial plus the cycle; RESIDUEVEC keeps the
    // polynomial residuals, PLOTVECTOR the deviations from the trend-cycle.
    using C = COMPONENTS;
    C made;
    made.filter = C::FILTER::NONSEASONAL;
    made.trend = C::TREND::KEPT;
    made.onPolynomial = true;
    made.residuals = true;
    made.fourierResiduals = true;
    made.plotOverwritten = true;
    made.cycle = C::CYCLE::MADE;
    COMPONENTSMADE(S, made);
    S.PLOTTURNINGPTS = false;
    // The residuals with the cycle, then the data with the trend-cycle.
    S.GRAPHTYPE = BICYCLEGRAPH;
    host.showPlot(S);
    S.LEGEND = TRENDANDCYCLE(S.DATABOX, S.DATANAME);
    S.GRAPHTYPE = DATAOVERPLOTGRAPH;
    host.showPlot(S);

    // The turning points of the lowpass cycle, one derivative value per pixel
    // of the frame the plot window has just given.
    if (S.FINDTURNPOINTS && FAMILY == IDEALLOWPASS) {
        if (!GETTURNINGPOINTS(S.FILTERSPEC, S.RESIDUEBOX, S.SEASONBOX, S.SCREENBOX, ALPHA, BETA, FOURIERPOINTS,
                              S.SEASONVEC, S.TURNPOINT)) {
            // A frame of no width: the page parameters were never set.
            host.message(MSGNOPAGEPARAMETERS);
            return true;
        }
        S.PLOTTURNINGPTS = true;
        S.LEGEND = TURNPOINTS();
        S.GRAPHTYPE = BICYCLEGRAPH;
        host.showPlot(S);
    }
    return true;
}

// Route B for the deseasonalising bandstop.
bool BANDSTOPROUTE(SESSION& S, Host& host)
{
    if (S.RESIDUEBOX.NOPUNCT < ENOUGHPOINTS) {
        host.message(MSGTOOFEWRESIDUALS(S.RESIDUEBOX.NOPUNCT));
        return false;
    }
    // The residuals carry the frequency of the data they came from.
    const SHORTINTVEC noNeighbours;
    if (!BANDSTOPPOSSIBLE(S.RESIDUEBOX.DATAFREQUENCY, noNeighbours, S.RESIDUEBOX.NOPUNCT, S.DATABOX.NOPUNCT)) {
        host.message(MSGQUARTERLYORMONTHLY);
        return false;
    }
    // The periodogram of the residuals, on which the seasonal peaks show.
    MAKEPERIODOGRAMVECTOR(S.RESIDUEBOX, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, S.RESIDUEVEC, S.SPECTRAVECTOR);
    S.LEGEND = RESIDUALPERIODOGRAM(S, S.FILTERSPEC);
    S.GRAPHTYPE = PERIODOGRAPH;
    host.showPlot(S);

    // The bandstop page takes the numbers of neighbouring frequencies; the
    // seasons are extracted with the counts of its last conversion however
    // it was left.
    if (!host.requestPage(S, PAGEREQUEST{PAGE::BANDSTOPPAGE})) return false;
    if (!EXTRACTSEASONS(S.RESIDUEVEC, S.DATAVECTOR, S.SEASONVEC, S.ADJACENTPOINTS, S.SEASONBOX, S.DATABOX, S.RESIDUEBOX,
                        S.TRENDVECTOR)) {
        // Counts converted for the other frequency may take too many.
        host.message(MSGTOOMANYFREQUENCIES);
        return false;
    }
    // The seasonal component, the adjusted series in TRENDVECTOR (no trend
    // there now) and, for its plot, the component in PLOTVECTOR.
    COMPONENTS made;
    made.filter = COMPONENTS::FILTER::SEASONAL;
    made.plotOverwritten = true;
    COMPONENTSMADE(S, made);

    S.PLOTVECTOR = S.SEASONVEC;
    S.PLOTBOX = S.SEASONBOX;
    S.LEGEND = SEASONALCOMPONENT(S.DATABOX, S.FILTERSPEC, S.DATANAME);
    S.GRAPHTYPE = DATAGRAPH;
    host.showPlot(S);
    S.LEGEND = DESEASONALISEDOVERLAY(S.DATABOX, S.DATANAME);
    S.GRAPHTYPE = DATAOVERPLOTGRAPH;
    host.showPlot(S);
    return true;
}

// The neighbours an entry of the bandstop page counts: below or above which
// seasonal frequency, in degrees.
void neighbourEntry(std::int32_t DATAFREQUENCY, std::int32_t ENTRY, bool& above, std::int32_t& degrees)
{
    constexpr std::int32_t MONTHLYSTEP = 30;
    constexpr std::int32_t QUARTERLYSTEP = 90;
    if (DATAFREQUENCY == QUARTERLY) {
        above = ENTRY == 2;
        degrees = ENTRY == 3 ? 2 * QUARTERLYSTEP : QUARTERLYSTEP;
    } else {
        above = ENTRY % 2 == 0;
        degrees = MONTHLYSTEP * ((ENTRY + 1) / 2);
    }
}

}  // namespace

void OPENFREQUENCYFILTERS(SESSION& S)
{
    S.FILTERSPEC.FILTERFAMILY = NOTSPECIFIED;
    S.FINDTURNPOINTS = false;
}

void CHOOSEFREQUENCYFILTER(SESSION& S, std::int32_t FAMILY)
{
    S.FILTERSPEC.FILTERFAMILY = FAMILY;
    if (FAMILY == IDEALLOWPASS)
        S.FILTERSPEC.FILTERTYPE = LOWPASS;
    else
        S.FINDTURNPOINTS = false;
}

bool TURNINGPOINTSOFFERED(const SESSION& S)
{
    return S.FILTERSPEC.FILTERFAMILY == IDEALLOWPASS && S.WEHAVEPOLYRESIDUALS;
}

KeyRule frequencyKeys(FREQUENCYBOX BOX)
{
    switch (BOX) {
    case FREQUENCYBOX::FILTERORDER: return {BoxKeys::digits, MSGPOSITIVEINTEGERONLY};
    case FREQUENCYBOX::LOWERCUTOFF:
    case FREQUENCYBOX::SMOOTHING: return {BoxKeys::digitsAndPoint, MSGNONNEGATIVEONLY};
    case FREQUENCYBOX::UPPERCUTOFF: break;
    }
    return {BoxKeys::digitsAndPoint, MSGPOSITIVEONLY};
}

bool CHECKLOWPASS(Host& host, const std::string& UPPERTEXT, FILTERRECORD& FILTERSPEC)
{
    const VALUESTATE upper = checkValue(host, UPPERTEXT, LOWPASSCUTOFF, FILTERSPEC.UPPERCUT);
    if (upper == VALUESTATE::MISSING) return false;
    FILTERSPEC.CUTOFF = FILTERSPEC.UPPERCUT;
    FILTERSPEC.LOWERCUT = 0;
    return upper == VALUESTATE::VALID;
}

bool CHECKBANDPASS(Host& host, const std::string& LOWERTEXT, const std::string& UPPERTEXT, FILTERRECORD& FILTERSPEC)
{
    if (checkValue(host, LOWERTEXT, LOWERCUTOFF, FILTERSPEC.LOWERCUT) != VALUESTATE::VALID) return false;
    if (checkValue(host, UPPERTEXT, UPPERCUTOFF, FILTERSPEC.UPPERCUT) != VALUESTATE::VALID) return false;
    if (!(FILTERSPEC.LOWERCUT < FILTERSPEC.UPPERCUT)) {
        host.message(MSGUPPERNOTABOVELOWER);
        return false;
    }
    return true;
}

bool CHECKBUTTERWORTHFREQUENCYFILTER(Host& host, const std::string& ORDERTEXT, const std::string& CUTOFFTEXT,
                                     FILTERRECORD& FILTERSPEC)
{
    bool valid = false;
    const VALUESTATE order = checkOrder(host, ORDERTEXT, FILTERSPEC.FILTERORDER);
    // A text that is no number ends the check: nothing more is stored.
    if (order == VALUESTATE::MISSING && !ORDERTEXT.empty()) return false;
    if (order == VALUESTATE::VALID) {
        const VALUESTATE cutoff = checkValue(host, CUTOFFTEXT, BUTTERCUTOFF, FILTERSPEC.CUTOFF);
        if (cutoff == VALUESTATE::MISSING && !CUTOFFTEXT.empty()) return false;
        valid = cutoff == VALUESTATE::VALID;
    }
    lowpassBand(FILTERSPEC, LOWPASS);
    return valid;
}

bool CHECKHODRICKPRESCOTTFREQUENCYFILTER(Host& host, const std::string& LAMBDATEXT, FILTERRECORD& FILTERSPEC)
{
    const VALUESTATE lambda = checkValue(host, LAMBDATEXT, SMOOTHING, FILTERSPEC.SMOOTHINGPARAMETER);
    if (lambda == VALUESTATE::MISSING && !LAMBDATEXT.empty()) return false;
    lowpassBand(FILTERSPEC, LOWPASS);
    return lambda == VALUESTATE::VALID;
}

bool CHECKDESEASONALISINGFILTER(const SESSION& S, Host& host, FILTERRECORD& FILTERSPEC)
{
    bool valid = S.WEHAVEAPOLYTREND;
    if (!valid) {
        host.message(MSGNEEDSPOLYTREND);
    } else if (S.DATABOX.DATAFREQUENCY != QUARTERLY && S.DATABOX.DATAFREQUENCY != MONTHLY) {
        // The seasonal frequencies are those of quarterly or monthly data.
        host.message(MSGQUARTERLYORMONTHLY);
        valid = false;
    }
    lowpassBand(FILTERSPEC, BANDPASS);
    return valid;
}

std::string MSGZEROFREQUENCYCUTOFF(std::int32_t POINTS, bool LOWER)
{
    const std::string N = INTEGERTOSTRING(POINTS);
    return "With " + N + " data points that have not been detrended, the " + (LOWER ? "lower " : "") +
           "cut-off point must exceed " + degreesRoundedUp(HALFTURNDEGREES / POINTS) + " degrees (180 / " + N +
           "): a smaller cut-off falls on the zero frequency, where the twofold differencing cannot be undone";
}

std::string MSGTOOFEWRESIDUALS(std::int32_t POINTS)
{
    return "There are " + INTEGERTOSTRING(POINTS) +
           " residual data points. The deseasonalising filter needs at least " + INTEGERTOSTRING(ENOUGHPOINTS) +
           ", for the periodogram of the residuals on which the seasonal bands are judged";
}

FREQUENCYOUTCOME APPLYFREQUENCYFILTER(SESSION& S, Host& host, const FREQUENCYENTRIES& ENTRIES)
{
    const std::int32_t FAMILY = S.FILTERSPEC.FILTERFAMILY;
    if (FAMILY != IDEALLOWPASS && FAMILY != IDEALBANDPASS && FAMILY != BUTTERWORTH && FAMILY != HODRICKPRESCOTT &&
        FAMILY != IDEALDESEASONING)
        return FREQUENCYOUTCOME::NOFILTER;
    // The main menu's key opens this page without a series read (after a
    // session start the record of the last series is still there): nothing is
    // filtered, and the get-the-data menu opens, as on the other filter pages.
    if (!S.THEREISDATA) {
        host.requestPage(S, PAGEREQUEST{PAGE::GETTHEDATA});
        return FREQUENCYOUTCOME::REFUSED;
    }
    bool PROCEED = false;
    switch (S.FILTERSPEC.FILTERFAMILY) {
    case IDEALLOWPASS: PROCEED = CHECKLOWPASS(host, ENTRIES.UPPERCUT, S.FILTERSPEC); break;
    case IDEALBANDPASS: PROCEED = CHECKBANDPASS(host, ENTRIES.LOWERCUT, ENTRIES.UPPERCUT, S.FILTERSPEC); break;
    case BUTTERWORTH:
        PROCEED = CHECKBUTTERWORTHFREQUENCYFILTER(host, ENTRIES.ORDER, ENTRIES.UPPERCUT, S.FILTERSPEC);
        break;
    case HODRICKPRESCOTT: PROCEED = CHECKHODRICKPRESCOTTFREQUENCYFILTER(host, ENTRIES.SMOOTHING, S.FILTERSPEC); break;
    case IDEALDESEASONING: PROCEED = CHECKDESEASONALISINGFILTER(S, host, S.FILTERSPEC); break;
    default: return FREQUENCYOUTCOME::NOFILTER;
    }
    if (!PROCEED) return FREQUENCYOUTCOME::REFUSED;
    bool applied = false;
    if (!S.WEHAVEAPOLYTREND)
        applied = DIFFERENCINGROUTE(S, host);
    else if (S.FILTERSPEC.FILTERFAMILY == IDEALDESEASONING)
        applied = BANDSTOPROUTE(S, host);
    else
        applied = RESIDUALSROUTE(S, host);
    return applied ? FREQUENCYOUTCOME::APPLIED : FREQUENCYOUTCOME::REFUSED;
}

std::int32_t BANDSTOPENTRIES(std::int32_t DATAFREQUENCY)
{
    constexpr std::int32_t QUARTERLYENTRIES = 3;
    constexpr std::int32_t MONTHLYENTRIES = 11;
    if (DATAFREQUENCY == QUARTERLY) return QUARTERLYENTRIES;
    if (DATAFREQUENCY == MONTHLY) return MONTHLYENTRIES;
    return 0;
}

KeyRule neighbourKeys(std::int32_t DATAFREQUENCY, std::int32_t ENTRY)
{
    // The fourth box of monthly data lies above 60 degrees.
    constexpr std::int32_t ABOVE60ENTRY = 4;
    return DATAFREQUENCY == MONTHLY && ENTRY == ABOVE60ENTRY ? above60Keys : integerKeys;
}

std::string MSGNEIGHBOURSNOTNUMBER(std::int32_t DATAFREQUENCY, std::int32_t ENTRY, const std::string& TEXT)
{
    bool above = false;
    std::int32_t degrees = 0;
    neighbourEntry(DATAFREQUENCY, ENTRY, above, degrees);
    return std::string("The number of neighbouring frequencies ") + (above ? "above " : "below ") +
           INTEGERTOSTRING(degrees) + " degrees must be a whole number, 0 or more, not \"" + TEXT + "\"";
}

bool CHECKTHEADDITIONS(Host& host, std::int32_t DATAFREQUENCY, const SEASTRINGVEC& SEASONALADDITIONS,
                       SHORTINTVEC& ADJACENTPOINTS)
{
    SHORTINTVEC counts = ADJACENTPOINTS;
    bool beyond32Bits = false;
    for (std::int32_t i = 1; i <= BANDSTOPENTRIES(DATAFREQUENCY); ++i) {
        const std::string& text = SEASONALADDITIONS[i];
        counts[i] = 0;
        switch (readWholeNumber(text, counts[i])) {
        case TypedNumber::empty:
        case TypedNumber::number: break;
        case TypedNumber::tooLarge: beyond32Bits = true; break;
        case TypedNumber::unfinished:
        case TypedNumber::notNumber: host.message(MSGNEIGHBOURSNOTNUMBER(DATAFREQUENCY, i, text)); return false;
        }
    }
    if (beyond32Bits || SUPPLEMENTARYPOINTCOUNT(counts, DATAFREQUENCY) > MAXFREQUENCYPOINTS) {
        host.message(MSGTOOMANYFREQUENCIES);
        return false;
    }
    ADJACENTPOINTS = counts;
    return true;
}

bool BANDSTOPCONTINUE(SESSION& S, Host& host)
{
    if (!CHECKTHEADDITIONS(host, S.DATABOX.DATAFREQUENCY, S.SEASONALADDITIONS, S.ADJACENTPOINTS)) return false;
    EXTRACTSEASONS(S.RESIDUEVEC, S.DATAVECTOR, S.SEASONVEC, S.ADJACENTPOINTS, S.SEASONBOX, S.DATABOX, S.RESIDUEBOX,
                   S.TRENDVECTOR);
    return true;
}
