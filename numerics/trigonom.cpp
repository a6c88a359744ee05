#include "numerics/trigonom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// SEASONVEC[p] := ALPHA[0] + the sum over j = 1 .. CUTOFFINT of
// ALPHA[j] cos(j theta_p) + BETA[j] sin(j theta_p) at theta_p = 2 pi p T /
// (W PERIOD), p = 0 .. W - 1 (W = SEASONBOX.NOPUNCT): a trigonometric series
// of period PERIOD sampled W times across its first T time units. The
// multiples of theta_p are made by rotation from theta_p itself, which is
// reduced exactly since p T < W PERIOD. SEASONBOX gets the extent fields that
// FOURIERSYNTHESIS sets.
void SYNTHESISONFRAME(RBOX& SEASONBOX, LONGVECTOR& SEASONVEC, std::int32_t T, std::int32_t PERIOD,
                      std::int32_t CUTOFFINT, const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    const std::int32_t W = SEASONBOX.NOPUNCT;
    const double FULLTURN = static_cast<double>(W) * PERIOD;
    double YMAX = 0;
    double YMIN = 0;
    for (std::int32_t p = 0; p < W; ++p) {
        const double THETA = 2 * std::numbers::pi * (static_cast<double>(p) * T / FULLTURN);
        const double C1 = std::cos(THETA);
        const double S1 = std::sin(THETA);
        double c = 1;
        double s = 0;
        double x = ALPHA[0];
        for (std::int32_t j = 1; j <= CUTOFFINT; ++j) {
            const double cNEXT = c * C1 - s * S1;
            s = s * C1 + c * S1;
            c = cNEXT;
            x += ALPHA[j] * c + BETA[j] * s;
        }
        SEASONVEC[p] = x;
        YMAX = std::max(YMAX, x);
        YMIN = std::min(YMIN, x);
    }
    SEASONBOX.YMAX = YMAX;
    SEASONBOX.YMIN = YMIN;
    SEASONBOX.XMAX = W - 1;
    SEASONBOX.XMIN = 0;
    SEASONBOX.XLB = 0;
    SEASONBOX.XRB = W - 1;
}

}  // namespace

void FILLTHEENDS(RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR)
{
    const std::int32_t T = TRENDBOX.NOPUNCT;
    if (T < 3) return;
    std::int32_t P = 1;
    if (TRENDBOX.DATAFREQUENCY == MONTHLY) P = MONTHLY;
    if (TRENDBOX.DATAFREQUENCY == QUARTERLY) P = QUARTERLY;
    if (P > T - 2) P = 1;
    TRENDVECTOR[0] = TRENDVECTOR[P];
    TRENDVECTOR[T - 1] = TRENDVECTOR[T - 1 - P];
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

    // The centred twofold difference, its ends one season inside.
    CYCLEVEC = DATAVECTOR;
    CYCLEBOX = DATABOX;
    CENTRALISEDDIFFERNCES(CYCLEBOX, CYCLEVEC);
    FILLTHEENDS(CYCLEBOX, CYCLEVEC);

    const double FOURIERINC = 2 * std::numbers::pi / T;
    const std::int32_t NYQUISTINT = T / 2;
    std::int32_t LOWFREQINT = 0;
    std::int32_t HIGHFREQINT = NYQUISTINT;
    if (FAMILY == IDEALLOWPASS) LOWFREQINT = CUTOFFINDEX(FILTERSPEC.CUTOFF, T);
    if (FAMILY == IDEALBANDPASS) {
        LOWFREQINT = CUTOFFINDEX(FILTERSPEC.LOWERCUT, T);
        HIGHFREQINT = CUTOFFINDEX(FILTERSPEC.UPPERCUT, T);
    }

    BANDPASSCOEFFICIENTS(CYCLEBOX, CYCLEVEC, FOURIERINC, LOWFREQINT, HIGHFREQINT, ALPHA, BETA);
    if (FAMILY == IDEALLOWPASS || FAMILY == IDEALBANDPASS)
        INFLATEFOURIERCOEFFICIENTS(2, LOWFREQINT, HIGHFREQINT, FOURIERINC, ALPHA, BETA);
    else if (FAMILY == BUTTERWORTH)
        INFLATEBUTTERORDINATES(FILTERSPEC, NYQUISTINT, FOURIERINC, ALPHA, BETA);
    else
        INFLATEHPORDINATES(FILTERSPEC, NYQUISTINT, FOURIERINC, ALPHA, BETA);
    BANDPASSSYNTHESIS(CYCLEBOX, CYCLEVEC, FOURIERINC, LOWFREQINT, HIGHFREQINT, ALPHA, BETA);
    // The synthesis is in levels again.
    CYCLEBOX.DIFFORDER = DATABOX.DIFFORDER;
    CYCLEBOX.DIFFMODE = DATABOX.DIFFMODE;

    if (FAMILY == IDEALBANDPASS) {
        CYCLEBOX.NOPUNCT = T;
        MAKEDATABOX(CYCLEBOX, CYCLEVEC);
        return true;
    }
    for (std::int32_t t = 0; t < T; ++t) {
        TRENDVECTOR[t] = DATAVECTOR[t] - CYCLEVEC[t];
        RESIDUEVEC[t] = DATAVECTOR[t] - TRENDVECTOR[t];
    }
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
    const std::int32_t FAMILY = FILTERSPEC.FILTERFAMILY;

    CYCLEBOX = RESIDUEBOX;
    FOURIERPOINTS = T;
    const double FOURIERINC = 2 * std::numbers::pi / T;
    const std::int32_t UPPERINT = T / 2;
    const std::int32_t LOWERCUTINT = CUTOFFINDEX(FILTERSPEC.LOWERCUT, T);
    const std::int32_t UPPERCUTINT = CUTOFFINDEX(FILTERSPEC.UPPERCUT, T);

    BANDPASSCOEFFICIENTS(RESIDUEBOX, RESIDUEVEC, FOURIERINC, LOWERCUTINT, UPPERCUTINT, ALPHA, BETA);
    if (FAMILY == BUTTERWORTH) BUTTERFREQUENCYORDINATES(FILTERSPEC, UPPERINT, FOURIERINC, ALPHA, BETA);
    if (FAMILY == HODRICKPRESCOTT) HPFREQUENCYORDINATES(FILTERSPEC, UPPERINT, FOURIERINC, ALPHA, BETA);
    BANDPASSSYNTHESIS(CYCLEBOX, CYCLEVEC, FOURIERINC, LOWERCUTINT, UPPERCUTINT, ALPHA, BETA);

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
    if (!BANDSTOPPOSSIBLE(RESIDUEBOX.DATAFREQUENCY, ADJACENTPOINTS, RESIDUEBOX.NOPUNCT, DATABOX.NOPUNCT)) return false;
    const double FOURIERINC = 2 * std::numbers::pi / RESIDUEBOX.NOPUNCT;
    VECTOR FREQUENCYPOINTS;
    std::int32_t NUMBEROFPOINTS = 0;
    FOURIERVEC ALPHA, BETA;
    SUPPLEMENTARYPOINTS(RESIDUEBOX, FOURIERINC, ADJACENTPOINTS, FREQUENCYPOINTS, NUMBEROFPOINTS);
    SEASONALCOEFFICIENTS(RESIDUEBOX, RESIDUEVEC, FREQUENCYPOINTS, NUMBEROFPOINTS, ALPHA, BETA);
    SEASONALSYNTHESIS(RESIDUEBOX, SEASONVEC, FREQUENCYPOINTS, NUMBEROFPOINTS, ALPHA, BETA);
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

    // Coefficients of the derivative: d/dt (a cos wt + b sin wt) =
    // w b cos wt - w a sin wt.
    const double FOURIERINC = 2 * std::numbers::pi / FOURIERPOINTS;
    const std::int32_t CUTOFFINT = CUTOFFINDEX(FILTERSPEC.CUTOFF, FOURIERPOINTS);
    FOURIERVEC NEWBETA, NEGALPHA;
    for (std::int32_t j = 1; j <= CUTOFFINT; ++j) {
        const double OMEGAJ = j * FOURIERINC;
        NEGALPHA[j] = -ALPHA[j] * OMEGAJ;
        NEWBETA[j] = OMEGAJ * BETA[j];
    }

    // Pixel p stands for the time p T / W. When the coefficients belong to
    // the data alone (FOURIERPOINTS = T) the angle of frequency j there is
    // 2 pi j p / W, a Fourier angle of a series of W points, and the synthesis
    // of such a series gives the derivative. After a synthetic segment the
    // period is FOURIERPOINTS, not T, and the frame covers only the data: the
    // derivative is summed on the frame's own grid.
    SEASONBOX = RESIDUEBOX;
    SEASONBOX.NOPUNCT = W;
    if (FOURIERPOINTS == T)
        FOURIERSYNTHESIS(SEASONBOX, SEASONVEC, 2 * std::numbers::pi / W, CUTOFFINT, NEWBETA, NEGALPHA);
    else
        SYNTHESISONFRAME(SEASONBOX, SEASONVEC, T, FOURIERPOINTS, CUTOFFINT, NEWBETA, NEGALPHA);
    SEASONBOX.YUB = DERIVATIVEMARGIN * SEASONBOX.YMAX;
    SEASONBOX.YLB = DERIVATIVEMARGIN * SEASONBOX.YMIN;
    SEASONBOX.YRANGE = SEASONBOX.YUB - SEASONBOX.YLB;

    std::int32_t COUNT = 0;
    for (std::int32_t p = 1; p < W && COUNT < MAXTURNINGPOINTS; ++p) {
        if (SEASONVEC[p] * SEASONVEC[p - 1] < 0) {
            COUNT = COUNT + 1;
            TURNPOINT[COUNT] = p;
        }
    }
    TURNPOINT[0] = COUNT;
    return true;
}

void CALCULATEFOURIERRESIDUALS(const RBOX& DATABOX, RBOX& FOURIERRESBOX, const LONGVECTOR& RESIDUEVEC,
                               const LONGVECTOR& CYCLEVEC, LONGVECTOR& PLOTVECTOR, bool& WEHAVEFOURIERRESIDUALS)
{
    for (std::int32_t t = 0; t < DATABOX.NOPUNCT; ++t) PLOTVECTOR[t] = RESIDUEVEC[t] - CYCLEVEC[t];
    FOURIERRESBOX = DATABOX;
    MAKEDATABOX(FOURIERRESBOX, PLOTVECTOR);
    WEHAVEFOURIERRESIDUALS = true;
}
