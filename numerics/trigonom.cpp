#include "numerics/trigonom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fourier.h"
#include "engine/frequency.h"
#include "numerics/databox.h"
#include "numerics/dataseg.h"
#include "numerics/fourier.h"
#include "numerics/wkfilter.h"

namespace {

constexpr std::int32_t SERIESCAPACITY = MAXARRAY + 1;

// The share of the derivative's extremes that the scale of its plot leaves
// above and below them.
constexpr double DERIVATIVEMARGIN = 1.2;

bool isFrequencyFamily(std::int32_t FAMILY)
{
    return FAMILY == IDEALLOWPASS || FAMILY == IDEALBANDPASS || FAMILY == BUTTERWORTH || FAMILY == HODRICKPRESCOTT;
}

// The observations in a year of data of this frequency: 12, 4, or 1.
std::size_t YEARLENGTH(std::int32_t DATAFREQUENCY)
{
    if (DATAFREQUENCY == MONTHLY) return MONTHLY;
    if (DATAFREQUENCY == QUARTERLY) return QUARTERLY;
    return 1;
}

std::span<const double> SERIES(const LONGVECTOR& V, std::int32_t T) { return {&V[0], static_cast<std::size_t>(T)}; }
std::span<double> SERIES(LONGVECTOR& V, std::int32_t T) { return {&V[0], static_cast<std::size_t>(T)}; }

// The Fourier frequency of the index CUTOFFINDEX gives a cut-off of DEGREES,
// for a sample of T points: the engine takes it back to that very index.
double INDEXEDCUTOFF(double DEGREES, std::int32_t T)
{
    return trendex::fourierFrequency(static_cast<std::size_t>(CUTOFFINDEX(DEGREES, T)), static_cast<std::size_t>(T));
}

// The engine's description of the filter of FILTERSPEC on a sample of T
// points. The ideal filters take their bands by the indices of CUTOFFINDEX:
// on the differencing route the lowpass from the index of CUTOFF and the
// bandpass over those of LOWERCUT and UPPERCUT; on the residuals route both
// over the indices of LOWERCUT and UPPERCUT (which the lowpass check sets to
// 0 and the cut-off). Butterworth (FILTERORDER, CUTOFF in degrees) and
// Hodrick-Prescott (SMOOTHINGPARAMETER) cover the whole band, as the checks
// of the page set it (LOWERCUT 0, UPPERCUT 180).
trendex::FrequencyFilterParams ENGINEFILTER(const FILTERRECORD& FILTERSPEC, std::int32_t T, bool DIFFERENCING)
{
    trendex::FrequencyFilterParams params;
    switch (FILTERSPEC.FILTERFAMILY) {
    case IDEALLOWPASS:
        if (DIFFERENCING) {
            params.family = trendex::FrequencyFamily::idealLowpass;
            params.cutoff = INDEXEDCUTOFF(FILTERSPEC.CUTOFF, T);
            break;
        }
        [[fallthrough]];
    case IDEALBANDPASS:
        params.family = trendex::FrequencyFamily::idealBandpass;
        params.lower = INDEXEDCUTOFF(FILTERSPEC.LOWERCUT, T);
        params.upper = INDEXEDCUTOFF(FILTERSPEC.UPPERCUT, T);
        break;
    case BUTTERWORTH:
        params.family = trendex::FrequencyFamily::butterworth;
        params.cutoff = FILTERSPEC.CUTOFF * std::numbers::pi / 180;
        params.order = FILTERSPEC.FILTERORDER < 0 ? 0 : static_cast<std::size_t>(FILTERSPEC.FILTERORDER);
        break;
    default:
        params.family = trendex::FrequencyFamily::hodrickPrescott;
        params.lambda = FILTERSPEC.SMOOTHINGPARAMETER;
        break;
    }
    return params;
}

// The coefficients 0 .. upper of a filtered series into ALPHA and BETA; the
// elements above are left as they were.
void COPYCOEFFICIENTS(const trendex::FourierCoefficients& C, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    for (std::size_t j = 0; j < C.alpha.size(); ++j) {
        ALPHA[static_cast<std::int32_t>(j)] = C.alpha[j];
        BETA[static_cast<std::int32_t>(j)] = C.beta[j];
    }
}

// The extent fields of a synthesised series of T = DATABOX.NOPUNCT points,
// as FOURIERSYNTHESIS sets them: YMAX and YMIN the extremes of the values and
// 0, XMAX = XRB = T - 1, XMIN = XLB = 0.
void SYNTHESISEXTENT(RBOX& DATABOX, const LONGVECTOR& DATAVECTOR)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    double YMAX = 0;
    double YMIN = 0;
    for (std::int32_t t = 0; t < T; ++t) {
        YMAX = std::max(YMAX, DATAVECTOR[t]);
        YMIN = std::min(YMIN, DATAVECTOR[t]);
    }
    DATABOX.YMAX = YMAX;
    DATABOX.YMIN = YMIN;
    DATABOX.XMAX = T - 1;
    DATABOX.XMIN = 0;
    DATABOX.XLB = 0;
    DATABOX.XRB = T - 1;
}

}  // namespace

void FILLTHEENDS(RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR)
{
    const std::int32_t T = TRENDBOX.NOPUNCT;
    if (T < 3 || T > SERIESCAPACITY) return;
    (void)trendex::fillDifferenceEnds(SERIES(TRENDVECTOR, T), YEARLENGTH(TRENDBOX.DATAFREQUENCY));
}

std::int32_t CUTOFFINDEX(double DEGREES, std::int32_t T)
{
    if (T < 1 || !(DEGREES > 0)) return 0;
    const std::int32_t NYQUISTINT = T / 2;
    if (!(DEGREES < 180)) return NYQUISTINT;
    return std::clamp(ROUNDEVEN(T * DEGREES / 360), 0, NYQUISTINT);
}

bool DIFFERENCINGROUTEPOSSIBLE(const FILTERRECORD& FILTERSPEC, std::int32_t T)
{
    if (T < 3 || T > SERIESCAPACITY) return false;
    switch (FILTERSPEC.FILTERFAMILY) {
    case BUTTERWORTH:
    case HODRICKPRESCOTT: return true;
    case IDEALLOWPASS: return CUTOFFINDEX(FILTERSPEC.CUTOFF, T) >= 1;
    case IDEALBANDPASS: return CUTOFFINDEX(FILTERSPEC.LOWERCUT, T) >= 1;
    default: return false;
    }
}

bool ALTLOWPASSFREQUENCY(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX,
                         RBOX& CYCLEBOX, const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                         LONGVECTOR& CYCLEVEC, FOURIERVEC& ALPHA, FOURIERVEC& BETA, bool& WEHAVEATRENDCYCLE,
                         bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    if (!DIFFERENCINGROUTEPOSSIBLE(FILTERSPEC, T)) return false;
    const std::int32_t FAMILY = FILTERSPEC.FILTERFAMILY;

    trendex::FrequencyFilterParams params = ENGINEFILTER(FILTERSPEC, T, true);
    params.yearLength = YEARLENGTH(DATABOX.DATAFREQUENCY);
    const auto n = static_cast<std::size_t>(T);
    std::vector<double> trend(n), cycle(n);
    trendex::FourierCoefficients coefficients;
    if (!trendex::twofoldDifferencingFilter(SERIES(DATAVECTOR, T), params, trend, cycle, &coefficients).ok())
        return false;
    COPYCOEFFICIENTS(coefficients, ALPHA, BETA);

    // The cycle's record: that of the centred difference (its mean among its
    // figures), with the extent of the synthesis, and the data's DIFFORDER
    // and DIFFMODE, as the cycle is no longer a difference.
    CYCLEVEC = DATAVECTOR;
    CYCLEBOX = DATABOX;
    CENTRALISEDDIFFERNCES(CYCLEBOX, CYCLEVEC);
    std::copy(cycle.begin(), cycle.end(), &CYCLEVEC[0]);
    SYNTHESISEXTENT(CYCLEBOX, CYCLEVEC);
    CYCLEBOX.DIFFORDER = DATABOX.DIFFORDER;
    CYCLEBOX.DIFFMODE = DATABOX.DIFFMODE;

    if (FAMILY == IDEALBANDPASS) {
        CYCLEBOX.NOPUNCT = T;
        MAKEDATABOX(CYCLEBOX, CYCLEVEC);
        return true;
    }
    std::copy(trend.begin(), trend.end(), &TRENDVECTOR[0]);
    std::copy(cycle.begin(), cycle.end(), &RESIDUEVEC[0]);
    TRENDBOX = DATABOX;
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    RESIDUEBOX = DATABOX;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
    WEHAVEATRENDCYCLE = true;
    WEHAVETRENDRESIDUALS = true;
    return true;
}

bool LOWPASSFREQUENCY(const FILTERRECORD& FILTERSPEC, const POLYPARAMETERS& POLYPARAS, RBOX& DATABOX, RBOX& TRENDBOX,
                      RBOX& RESIDUEBOX, RBOX& CYCLEBOX, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                      LONGVECTOR& CYCLEVEC, FOURIERVEC& ALPHA, FOURIERVEC& BETA, std::int32_t& FOURIERPOINTS,
                      bool& DATAEXTRAPOLATED, bool WEHAVEAPOLYTREND, bool& WEHAVEATRENDCYCLE,
                      bool& WEHAVEABUSINESSCYCLE)
{
    const std::int32_t T = RESIDUEBOX.NOPUNCT;
    if (T < 1 || T > SERIESCAPACITY || !isFrequencyFamily(FILTERSPEC.FILTERFAMILY)) return false;

    std::vector<double> cycle(static_cast<std::size_t>(T));
    trendex::FourierCoefficients coefficients;
    if (!trendex::residualFrequencyFilter(SERIES(RESIDUEVEC, T), ENGINEFILTER(FILTERSPEC, T, false), cycle,
                                          &coefficients)
             .ok())
        return false;
    COPYCOEFFICIENTS(coefficients, ALPHA, BETA);
    FOURIERPOINTS = T;
    CYCLEBOX = RESIDUEBOX;
    std::copy(cycle.begin(), cycle.end(), &CYCLEVEC[0]);
    SYNTHESISEXTENT(CYCLEBOX, CYCLEVEC);

    // A synthetic segment has done its work in the filtering; drop it.
    if (DATAEXTRAPOLATED) {
        RESIDUEBOX.NOPUNCT = RESIDUEBOX.NOPUNCT - RESIDUEBOX.EXTRA;
        CYCLEBOX.NOPUNCT = CYCLEBOX.NOPUNCT - CYCLEBOX.EXTRA;
        MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
        DATABOX.XMAX = RESIDUEBOX.XMAX;
        RESIDUEBOX.EXTRA = 0;
        CYCLEBOX.EXTRA = 0;
        DATAEXTRAPOLATED = false;
    }
    if (WEHAVEAPOLYTREND) {
        TRENDCYCLECOMPONENT(POLYPARAS, TRENDBOX, CYCLEBOX, TRENDVECTOR, CYCLEVEC, WEHAVEATRENDCYCLE);
        WEHAVEABUSINESSCYCLE = true;
    }
    return true;
}

bool BANDSTOPPOSSIBLE(std::int32_t DATAFREQUENCY, const SHORTINTVEC& ADJACENTPOINTS, std::int32_t RESIDUEPOINTS,
                      std::int32_t DATAPOINTS)
{
    if (DATAFREQUENCY != QUARTERLY && DATAFREQUENCY != MONTHLY) return false;
    const std::int32_t ENTRIES = DATAFREQUENCY == QUARTERLY ? 3 : 11;
    for (std::int32_t i = 1; i <= ENTRIES; ++i)
        if (ADJACENTPOINTS[i] < 0) return false;
    if (SUPPLEMENTARYPOINTCOUNT(ADJACENTPOINTS, DATAFREQUENCY) > MAXFREQUENCYPOINTS) return false;
    return RESIDUEPOINTS >= 1 && RESIDUEPOINTS <= SERIESCAPACITY && RESIDUEPOINTS >= DATAPOINTS;
}

bool EXTRACTSEASONS(const LONGVECTOR& RESIDUEVEC, const LONGVECTOR& DATAVECTOR, LONGVECTOR& SEASONVEC,
                    const SHORTINTVEC& ADJACENTPOINTS, RBOX& SEASONBOX, const RBOX& DATABOX, const RBOX& RESIDUEBOX,
                    LONGVECTOR& TRENDVEC)
{
    const std::int32_t FREQUENCY = RESIDUEBOX.DATAFREQUENCY;
    if (!BANDSTOPPOSSIBLE(FREQUENCY, ADJACENTPOINTS, RESIDUEBOX.NOPUNCT, DATABOX.NOPUNCT)) return false;
    trendex::BandstopParams params;
    params.yearLength = YEARLENGTH(FREQUENCY);
    for (std::size_t I = 1; I < params.yearLength; ++I)
        params.neighbours.push_back(static_cast<std::size_t>(ADJACENTPOINTS[static_cast<std::int32_t>(I)]));
    const std::int32_t T = RESIDUEBOX.NOPUNCT;
    std::vector<double> seasonal(static_cast<std::size_t>(T));
    if (!trendex::seasonalComponent(SERIES(RESIDUEVEC, T), params, seasonal).ok()) return false;

    std::copy(seasonal.begin(), seasonal.end(), &SEASONVEC[0]);
    SEASONBOX = RESIDUEBOX;
    MAKEDATABOX(SEASONBOX, SEASONVEC);
    for (std::int32_t t = 0; t < DATABOX.NOPUNCT; ++t) TRENDVEC[t] = DATAVECTOR[t] - SEASONVEC[t];
    return true;
}

bool GETTURNINGPOINTS(const FILTERRECORD& FILTERSPEC, const RBOX& RESIDUEBOX, RBOX& SEASONBOX, const IBOX& SCREENBOX,
                      const FOURIERVEC& ALPHA, const FOURIERVEC& BETA, std::int32_t FOURIERPOINTS,
                      LONGVECTOR& SEASONVEC, IVECTOR& TURNPOINT)
{
    const std::int32_t W = SCREENBOX.BOXWDT;
    const std::int32_t T = RESIDUEBOX.NOPUNCT;
    if (W < 1 || W > SERIESCAPACITY || T < 1 || FOURIERPOINTS < T || FOURIERPOINTS > SERIESCAPACITY) return false;

    // Pixel p stands for the time p T / W: the derivative of the cycle on the
    // grid of W points over the data, which after a synthetic segment cover
    // only the first T of the FOURIERPOINTS time units of the cycle's period.
    const std::int32_t CUTOFFINT = CUTOFFINDEX(FILTERSPEC.CUTOFF, FOURIERPOINTS);
    const auto K = static_cast<std::size_t>(CUTOFFINT) + 1;
    std::vector<double> derivative(static_cast<std::size_t>(W));
    if (!trendex::fourierDerivative(std::span<const double>(&ALPHA[0], K), std::span<const double>(&BETA[0], K),
                                    static_cast<std::size_t>(FOURIERPOINTS), static_cast<std::size_t>(T), derivative)
             .ok())
        return false;

    SEASONBOX = RESIDUEBOX;
    SEASONBOX.NOPUNCT = W;
    std::copy(derivative.begin(), derivative.end(), &SEASONVEC[0]);
    SYNTHESISEXTENT(SEASONBOX, SEASONVEC);
    SEASONBOX.YUB = DERIVATIVEMARGIN * SEASONBOX.YMAX;
    SEASONBOX.YLB = DERIVATIVEMARGIN * SEASONBOX.YMIN;
    SEASONBOX.YRANGE = SEASONBOX.YUB - SEASONBOX.YLB;

    // The pixels are the grid points themselves; the first MAXTURNINGPOINTS
    // of them are kept.
    const std::vector<std::size_t> turns = trendex::signChanges(derivative);
    const std::int32_t COUNT = static_cast<std::int32_t>(std::min<std::size_t>(turns.size(), MAXTURNINGPOINTS));
    for (std::int32_t i = 1; i <= COUNT; ++i)
        TURNPOINT[i] = static_cast<std::int32_t>(turns[static_cast<std::size_t>(i - 1)]);
    TURNPOINT[0] = COUNT;
    return true;
}

void CALCULATEFOURIERRESIDUALS(const RBOX& DATABOX, RBOX& FOURIERRESBOX, const LONGVECTOR& RESIDUEVEC,
                               const LONGVECTOR& CYCLEVEC, LONGVECTOR& PLOTVECTOR, bool& WEHAVEFOURIERRESIDUALS)
{
    const std::int32_t T = std::clamp(DATABOX.NOPUNCT, 0, SERIESCAPACITY);
    // Values that are not finite give residuals that are not finite, as any
    // arithmetic would.
    const std::span<double> out = SERIES(PLOTVECTOR, T);
    if (!trendex::fourierResiduals(SERIES(RESIDUEVEC, T), SERIES(CYCLEVEC, T), out).ok())
        std::fill(out.begin(), out.end(), std::numeric_limits<double>::quiet_NaN());
    FOURIERRESBOX = DATABOX;
    MAKEDATABOX(FOURIERRESBOX, PLOTVECTOR);
    WEHAVEFOURIERRESIDUALS = true;
}
