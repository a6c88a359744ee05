/*
 * Runs the trend-removal dialog and its synthetic segment, which extends the residuals of a
 * polynomial trend. On CONTINUE, the typed length is turned into a number of points, measured
 * against half the data and then against a segment plan; only a length that passes both reaches
 * the array routines. These work on the residual series, while the cycle series takes a display
 * copy for the plot, so it holds no cycle afterwards. Trips to the polynomial regression dialog
 * and back are steered by one session flag, REOPENFREQFILTERS, which has to be set before the page
 * is requested.
 */
#include "steps/segmentsteps.h"

#include "core/utils.h"
#include "numerics/taper.h"
#include "steps/getdatasteps.h"

const char* const TRENDALERT = "There is a trend in the data, which must be removed";
const char* const NOTRENDALERT = "The data are free of trend";
const std::string DIFFERENCINGNOTE = std::string("A highpass component is extracted from the differenced data and") +
                                     CR + "inflated to create the highpass component of the original data." + CR +
                                     "Subtracting it from the data creates the trend-cycle component.";
const std::string TAPERNOTE = std::string("The extrapolations are at both ends of the data sequence. Specify") + CR +
                              "their length as a percentage of that of the original data:";
const std::string MORPHSEASONSNOTE = std::string("The interpolation transforms the seasonal pattern of the final") +
                                     CR + "year into that of the initial year. Specify its length in years:";
const std::string MORPHPERCENTAGENOTE = std::string("The interpolation transforms the final segment of the data into") +
                                        CR + "the initial segment. Specify the length of the interpolation as" + CR +
                                        "as a percentage of the length of the data";

const char* const MSGNOEXTENSIONLENGTH = "You have yet to specify the length of the data extension";
const char* const MSGTAPERTOOLONG =
    "The length of each extension should not exceed half the length of the original data";
const char* const MSGMORPHTOOLONG =
    "The length of the extension should not exceed half the length of the original data";
const char* const MSGLENGTHNOTNUMBER =
    "The length of the data extension must be a number, written in digits with at most one decimal point, such as 10 "
    "or 2.5";
const char* const MSGNORESIDUALSTOEXTEND =
    "The synthetic segment extends the residuals of a polynomial trend. Fit a polynomial trend to the data first";
const char* const MSGEXTENSIONEMPTY = "The extension would come to less than one data point. Specify a greater length";
const char* const MSGMORPHBELOWYEAR = "The interpolation must last at least one year. Specify a greater length";
const char* const MSGMORPHBELOWSTRETCH =
    "The interpolation must span at least 6 data points. Specify a greater percentage of the data";
const char* const MSGEXTENSIONTOOLONG =
    "The residuals hold too few points for a synthetic segment of that length. Specify a shorter length";

const char* const MORPHLEGEND =
    "The data rotated to place the extrapolated segment in the middle. The segment assists the transition between "
    "the two ends.";

const KeyRule lengthKeys = {BoxKeys::digitsAndPoint, MSGNONNEGATIVEONLY};

namespace {

// The longest extension, per cent of the data.
constexpr double LONGESTEXTENSION = 50;
constexpr double PERCENT = 100;

bool seasonalData(std::int32_t DATAFREQUENCY) { return DATAFREQUENCY == MONTHLY || DATAFREQUENCY == QUARTERLY; }

// The refusal of a segment plan that cannot be built, or none for one that fits.
const char* planRefusal(const SEGMENTPLAN& plan, std::int32_t DATAFREQUENCY, std::string& beyondCapacity)
{
    // Each verdict maps to one message, except SHORTERTHANSEASON: its unit is a year for monthly
    // or quarterly data and a stretch of points for other data, so the frequency picks the
    // wording.
    switch (plan.VERDICT) {
    case SEGMENTCHECK::FITS: return nullptr;
    case SEGMENTCHECK::EMPTY: return MSGEXTENSIONEMPTY;
    case SEGMENTCHECK::SHORTERTHANSEASON: return seasonalData(DATAFREQUENCY) ? MSGMORPHBELOWYEAR : MSGMORPHBELOWSTRETCH;
    case SEGMENTCHECK::LONGERTHANDATA: return MSGEXTENSIONTOOLONG;
    case SEGMENTCHECK::BEYONDCAPACITY:
        // The text is built at run time, so it lives in the caller's string. The pointer returned
        // is good only while that string exists and stays unchanged.
        beyondCapacity = MSGBEYONDCAPACITY(plan.DISPLAYPOINTS);
        return beyondCapacity.c_str();
    }
    return nullptr;
}

}  // namespace

bool TRENDTOREMOVE(const SESSION& S) { return S.TRENDEDDATA && !S.WEHAVEPOLYRESIDUALS; }

void OPENTRENDREMOVAL(SESSION& S) { S.NEXTFORM = false; }

const std::string& MORPHNOTE(std::int32_t DATAFREQUENCY)
{
    return seasonalData(DATAFREQUENCY) ? MORPHSEASONSNOTE : MORPHPERCENTAGENOTE;
}

std::string MSGBEYONDCAPACITY(std::int32_t POINTS)
{
    // The limit shown is MAXARRAY + 1 places: 2501 when MAXARRAY is 2500.
    return "The extended series would have " + INTEGERTOSTRING(POINTS) + " points, more than the " +
           INTEGERTOSTRING(MAXARRAY + 1) + " a series can hold. Specify a shorter length";
}

// The checks run from the text to its size, then to the residuals, then to the plan, and the first
// failure ends them with one message. POINTS is written before the size test, so a length refused
// there or later still leaves its value behind, while an unreadable text leaves POINTS alone.
bool CHECKEXTENSIONLENGTH(const SESSION& S, Host& host, SEGMENTCHOICE CHOICE, const std::string& TEXT, double& POINTS)
{
    double v = 0;
    const TypedNumber kind = readDecimal(TEXT, v);
    if (kind == TypedNumber::empty) {
        host.message(MSGNOEXTENSIONLENGTH);
        return false;
    }
    // By the time of this check the text is complete, so a lone point, which the reader calls
    // unfinished, is refused like any other text that is no number.
    if (kind == TypedNumber::notNumber || kind == TypedNumber::unfinished) {
        host.message(MSGLENGTHNOTNUMBER);
        return false;
    }
    const bool taper = CHOICE == SEGMENTCHOICE::TAPER;
    if (kind == TypedNumber::tooLarge) {
        // Far more than half the data, whatever the unit.
        host.message(taper ? MSGTAPERTOOLONG : MSGMORPHTOOLONG);
        return false;
    }
    // Held as a double so that the divisions below keep their fractions.
    const double n = S.DATABOX.NOPUNCT;
    const std::int32_t FREQUENCY = S.DATABOX.DATAFREQUENCY;
    double PERCENTAGE = v;
    // A percentage applies to every taper, and to a morph of data that are neither monthly nor
    // quarterly: 10 per cent of 120 points gives 12.
    if (taper || !seasonalData(FREQUENCY)) {
        POINTS = v / PERCENT * n;
    } else {
        // Here v is in years. For 120 monthly points, 2.5 years give 30 points, which is 25 per
        // cent of the data, so both units meet the same limit below.
        POINTS = (FREQUENCY == MONTHLY ? MONTHLY : QUARTERLY) * v;
        PERCENTAGE = POINTS / n * PERCENT;
    }
    // Exactly 50 per cent passes. The negated comparison also refuses a NaN, which 0 / 0 gives
    // above when the data have no points and zero years are typed.
    if (!(PERCENTAGE <= LONGESTEXTENSION)) {
        host.message(taper ? MSGTAPERTOOLONG : MSGMORPHTOOLONG);
        return false;
    }
    // The segment is built on the residuals of a polynomial trend.
    if (!S.WEHAVEPOLYRESIDUALS) {
        host.message(MSGNORESIDUALSTOEXTEND);
        return false;
    }
    // The plan is made on the length of the residual series, which is what gets extended; the
    // percentage above was taken of the data.
    const std::int32_t TCAP = S.RESIDUEBOX.NOPUNCT;
    const SEGMENTPLAN plan = taper ? TAPERPLAN(POINTS, TCAP) : MORPHPLAN(POINTS, FREQUENCY, TCAP);
    // Declared outside the condition because the refusal may point into it and must still be
    // readable when the message is shown.
    std::string beyondCapacity;
    if (const char* refusal = planRefusal(plan, FREQUENCY, beyondCapacity)) {
        host.message(refusal);
        return false;
    }
    return true;
}

std::string TAPERLEGEND(std::int32_t TCAP, std::int32_t TADD)
{
    return "A sequence of " + INTEGERTOSTRING(TCAP) + " points, extended at both ends by " + INTEGERTOSTRING(TADD) +
           " points, tapered  to zero by a cosine " + "decrement to reduce their extremities to zero";
}

namespace {
// CYCLEVEC holds the extended series arranged for its picture, no cycle.
void extensionShown(SESSION& S)
{
    // The other fields keep their defaults of no trend and no filter, so only WEHAVEABUSINESSCYCLE
    // changes. Naming a trend here would make COMPONENTSMADE clear the DATAEXTRAPOLATED mark that
    // the callers have just set.
    COMPONENTS made;
    made.cycle = COMPONENTS::CYCLE::DISPLAY;
    COMPONENTSMADE(S, made);
}
}  // namespace

bool EXTRAPOLATEANDTAPER(SESSION& S, Host& host, double POINTS)
{
    // Read before ADDEXTENSIONS is handed the same box, so that the caption counts the points of
    // the series without its extensions.
    const std::int32_t TCAP = S.RESIDUEBOX.NOPUNCT;
    std::int32_t TADD = 0;
    if (!MAKETAPEREDCOPY(POINTS, S.RESIDUEBOX, S.CYCLEBOX, S.RESIDUEVEC, S.CYCLEVEC, TADD, S.TVERT, S.TVERT2,
                         S.ROTATED))
        return false;
    S.LEGEND = TAPERLEGEND(TCAP, TADD);
    S.GRAPHTYPE = EXTENSIONSGRAPH;
    // The plot is shown between the two array steps, from the display copy, while the residual
    // series has yet to receive its extensions.
    host.showPlot(S);
    // The residual series gets the same extensions, all after its end.
    ADDEXTENSIONS(TADD, S.RESIDUEBOX, S.RESIDUEVEC);
    S.DATAEXTRAPOLATED = true;
    extensionShown(S);
    return true;
}

// Unlike the taper, this needs no ADDEXTENSIONS call: MAKEMORPHINGSEGMENT takes both the residual
// series and the display copy. Legend, graph type and marks are set only after it succeeds.
bool CIRCULARMORPHING(SESSION& S, Host& host, double POINTS)
{
    std::int32_t TADD = 0;
    if (!MAKEMORPHINGSEGMENT(POINTS, S.DATABOX.DATAFREQUENCY, S.RESIDUEBOX, S.CYCLEBOX, S.RESIDUEVEC, S.CYCLEVEC, TADD,
                             S.TVERT, S.TVERT2, S.ROTATED))
        return false;
    S.LEGEND = MORPHLEGEND;
    S.GRAPHTYPE = EXTENSIONSGRAPH;
    host.showPlot(S);
    S.DATAEXTRAPOLATED = true;
    extensionShown(S);
    return true;
}

bool TRENDREMOVALCONTINUE(SESSION& S, Host& host, SEGMENTCHOICE CHOICE, const std::string& LENGTHTEXT, bool& PROCEED,
                          double& POINTS)
{
    if (CHOICE != SEGMENTCHOICE::NONE) {
        // A series takes one segment at a time. This branch leaves PROCEED as it came in, and the
        // length box is not read.
        if (S.DATAEXTRAPOLATED) {
            host.message(MSGALREADYEXTRAPOLATED);
        } else {
            PROCEED = CHECKEXTENSIONLENGTH(S, host, CHOICE, LENGTHTEXT, POINTS);
            if (PROCEED) {
                if (CHOICE == SEGMENTCHOICE::MORPH)
                    CIRCULARMORPHING(S, host, POINTS);
                else
                    EXTRAPOLATEANDTAPER(S, host, POINTS);
            }
        }
    }
    if (!PROCEED) return false;
    S.NEXTFORM = true;
    return true;
}

void TRENDREMOVALRETURN(SESSION& S) { S.NEXTFORM = false; }

void CHOOSEPOLYNOMIALTREND(SESSION& S, Host& host)
{
    // Set before the request, because HANDBACKTOTRENDREMOVAL tests it while the regression dialog
    // is still at work. The reset below relies on requestPage returning only when that visit is
    // over; an earlier return would wipe the mark before it was read.
    S.REOPENFREQFILTERS = true;
    host.requestPage(S, PAGEREQUEST{PAGE::POLYREGRESSION});
    S.REOPENFREQFILTERS = false;
}

void HANDBACKTOTRENDREMOVAL(SESSION& S, Host& host)
{
    // A fit started from elsewhere finds the mark unset and opens nothing.
    if (!S.REOPENFREQFILTERS) return;
    // Cleared first: the trend-removal dialog may ask for a polynomial trend
    // again while it is open.
    S.REOPENFREQFILTERS = false;
    host.requestPage(S, PAGEREQUEST{PAGE::TRENDREMOVAL});
}
