/*
 * Holds the messages and key rules that several pages share, and settles the session's component
 * flags after an action. COMPONENTSMADE goes through the trend, the plot vector, the cycle and the
 * filter in that order, and a later stage may override a flag set by an earlier one.
 */
#include "steps/stepcommon.h"

const char* const MSGINTEGERONLY = "Enter integer values only";
const char* const MSGNUMERICONLY = "Enter numeric values only";
const char* const MSGNOLOWERCUTOFF = "You have yet to specify the lower cut-off point";
const char* const MSGNOUPPERCUTOFF = "You have yet to specify the upper cut-off point";
const char* const MSGCUTOFFINTERVAL = "The cut-off point must lie in the interval [0, 180]";
const char* const MSGUPPERNOTABOVELOWER = "The upper cut-off point must exceed the lower cut-off point";
const char* const MSGORDERNOTNUMBER = "The filter order must be a whole number from 1 to 15";
const char* const MSGNONNEGATIVEONLY = "Enter non-negative numeric values only";
const char* const MSGNOPAGEPARAMETERS = "There are no page parameters";
const char* const MSGNODATAREAD = "No data have yet been read";
const char* const MSGALREADYEXTRAPOLATED = "The data have already been extrapolated";

const KeyRule integerKeys = {BoxKeys::digits, MSGINTEGERONLY};
const KeyRule numericKeys = {BoxKeys::digitsAndPoint, MSGNUMERICONLY};

void COMPONENTSMADE(SESSION& S, const COMPONENTS& MADE)
{
    using TREND = COMPONENTS::TREND;
    using CYCLE = COMPONENTS::CYCLE;
    using FILTER = COMPONENTS::FILTER;
    // With no trend made, the whole block is skipped, so the residual flags and DATAEXTRAPOLATED
    // outlive a segment or a filter that reports none.
    if (MADE.trend != TREND::NONE) {
        S.WEHAVEATRENDCYCLE = MADE.trend == TREND::KEPT;
        S.WEHAVETRENDRESIDUALS = MADE.residuals;
        S.WEHAVEAPOLYTREND = MADE.onPolynomial;
        S.WEHAVEPOLYRESIDUALS = MADE.onPolynomial;
        S.WEHAVEFOURIERRESIDUALS = MADE.fourierResiduals;
        // A segment extends residuals that are no longer offered, or was
        // taken up by the filter of the polynomial residuals.
        S.DATAEXTRAPOLATED = false;
        // TRENDVECTOR holds the trend, no adjusted series.
        if (MADE.trend == TREND::KEPT) S.WEHAVEDEASONALISEDDATA = false;
    }
    // When the overwriting put new Fourier residuals there, the flag must survive, hence the
    // second condition.
    if (MADE.plotOverwritten && !MADE.fourierResiduals) S.WEHAVEFOURIERRESIDUALS = false;
    // UNTOUCHED matches neither test, so an earlier cycle stays on offer.
    if (MADE.cycle == CYCLE::MADE) S.WEHAVEABUSINESSCYCLE = true;
    if (MADE.cycle == CYCLE::DISPLAY) S.WEHAVEABUSINESSCYCLE = false;
    // Must follow the trend block: a seasonal filter that also reports a KEPT trend sets
    // WEHAVEATRENDCYCLE there and loses it here, since TRENDVECTOR can serve only one of the two.
    switch (MADE.filter) {
    case FILTER::NONE: break;
    case FILTER::NONSEASONAL:
        S.WEHAVESEASONALCOMPONENT = false;
        S.WEHAVEDEASONALISEDDATA = false;
        break;
    case FILTER::SEASONAL:
        // TRENDVECTOR holds the adjusted series, no trend.
        S.WEHAVESEASONALCOMPONENT = true;
        S.WEHAVEDEASONALISEDDATA = true;
        S.WEHAVEATRENDCYCLE = false;
        break;
    }
}
