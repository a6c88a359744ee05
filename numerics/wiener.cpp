#include "numerics/wiener.h"

#include <numbers>

#include "numerics/cumulation.h"
#include "numerics/databox.h"
#include "numerics/dataseg.h"
#include "numerics/filtergains.h"
#include "numerics/roots.h"
#include "numerics/wkfilter.h"

namespace {
// Below this the Hodrick-Prescott denominator is factorised as it stands,
// above it divided by LAMBDA (the factor is the same; only its scale differs).
constexpr double HPSCALINGLAMBDA = 0.5;

// Trend and cycle out of the private copies X and Y into the session series,
// with the records: the trend keeps the data's extent and bounds (it is drawn
// over the data); the cycle has its own mean, minimum and maximum.
void storeTrendAndCycle(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const LONGVECTOR& X, const LONGVECTOR& Y,
                        LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC, bool& WEHAVEATRENDCYCLE,
                        bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    double MINRESIDUAL = Y[0], MAXRESIDUAL = Y[0];
    double trendSum = 0, cycleSum = 0;
    for (std::int32_t t = 0; t < T; ++t) {
        TRENDVECTOR[t] = X[t];
        RESIDUEVEC[t] = Y[t];
        trendSum += X[t];
        cycleSum += Y[t];
        if (Y[t] > MAXRESIDUAL) MAXRESIDUAL = Y[t];
        if (Y[t] < MINRESIDUAL) MINRESIDUAL = Y[t];
    }
    RESIDUEBOX = DATABOX;
    TRENDBOX = DATABOX;
    TRENDBOX.YMEAN = trendSum / T;
    RESIDUEBOX.YMEAN = cycleSum / T;
    RESIDUEBOX.YMIN = MINRESIDUAL;
    RESIDUEBOX.YMAX = MAXRESIDUAL;
    WEHAVEATRENDCYCLE = true;
    WEHAVETRENDRESIDUALS = true;
}

// The first T points of the data, with the rest of the array zero.
void privateCopy(const LONGVECTOR& DATAVECTOR, std::int32_t T, LONGVECTOR& COPY)
{
    for (std::int32_t t = 0; t < T; ++t) COPY[t] = DATAVECTOR[t];
}
}  // namespace

void BUTTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                COMPLEXVECTOR& DELTA)
{
    FILTERSPEC.CUTOFF = FILTERSPEC.CUTOFF * std::numbers::pi / 180;
    BUTTERWORTHDIGITALPOLES(FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF, POLES);
    BUTTERWORTHDIGITALZEROS(FILTERSPEC.FILTERORDER, ZEROS);
}

void HPFILTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                  COMPLEXVECTOR& DELTA, VECTOR& NUMERATOR, VECTOR& DENOMINATOR)
{
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    if (LAMBDA < HPSCALINGLAMBDA) {
        DENOMINATOR[0] = 1 + 6 * LAMBDA;
        DENOMINATOR[1] = -4 * LAMBDA;
        DENOMINATOR[2] = LAMBDA;
    } else {
        DENOMINATOR[0] = 1 / LAMBDA + 6;
        DENOMINATOR[1] = -4;
        DENOMINATOR[2] = 1;
    }
    VECTOR MU;
    double SIGSQR = 0;
    MINIT(MU, SIGSQR, DENOMINATOR, 2);
    COMPLEX X1, X2;
    QUADRATICROOTS(MU[0], MU[1], MU[2], X1, X2);
    FILTERSPEC.FILTERORDER = 2;
    POLES[1] = X1;
    POLES[2] = X2;
}

void SEASONALFILTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                        COMPLEXVECTOR& DELTA, VECTOR& NUMERATOR, VECTOR& DENOMINATOR, const RBOX& DATABOX)
{
    if (DATABOX.DATAFREQUENCY != QUARTERLY && DATABOX.DATAFREQUENCY != MONTHLY) return;
    const double RHO = FILTERSPEC.SEASONALPOLE;
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    FILTERSPEC.SEASONALITY = DATABOX.DATAFREQUENCY;
    const std::int32_t s = FILTERSPEC.SEASONALITY;
    FILTERSPEC.FILTERORDER = s - 1;
    SEASONALZEROS(s, ZEROS);
    double FACTOR = 0;
    COMBINEDCOEFFICIENTS(LAMBDA, RHO, FACTOR, s, NUMERATOR, DENOMINATOR);
    FILTERSPEC.FILTERFACTOR = FACTOR;
    VECTOR POLYVEC;
    double SIGSQR = 0;
    MINIT(POLYVEC, SIGSQR, DENOMINATOR, s - 1);
    for (std::int32_t j = 0; j <= s - 1; ++j) GAMMA[j] = COMPLEX{POLYVEC[s - 1 - j], 0};
    COMPLEXROOTS(s - 1, GAMMA, POLES);
}

bool MAKEBUTTERTREND(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                     const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                     bool& WEHAVEATRENDCYCLE, bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    if (!BUTTERWORTHFILTERUSABLE(FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF, T)) return false;
    LONGVECTOR X, Y;
    privateCopy(DATAVECTOR, T, X);
    privateCopy(DATAVECTOR, T, Y);
    BUTTERWORTHFILTER(FILTERSPEC.FILTERORDER, T, FILTERSPEC.CUTOFF, X, Y);
    storeTrendAndCycle(DATABOX, TRENDBOX, RESIDUEBOX, X, Y, TRENDVECTOR, RESIDUEVEC, WEHAVEATRENDCYCLE,
                       WEHAVETRENDRESIDUALS);
    return true;
}

bool MAKEHPTREND(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                 const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC, bool& WEHAVEATRENDCYCLE,
                 bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    if (!HPFILTERUSABLE(FILTERSPEC.SMOOTHINGPARAMETER, T)) return false;
    LONGVECTOR X, Y;
    privateCopy(DATAVECTOR, T, X);
    privateCopy(DATAVECTOR, T, Y);
    HPFILTER(T, FILTERSPEC.SMOOTHINGPARAMETER, X, Y);
    storeTrendAndCycle(DATABOX, TRENDBOX, RESIDUEBOX, X, Y, TRENDVECTOR, RESIDUEVEC, WEHAVEATRENDCYCLE,
                       WEHAVETRENDRESIDUALS);
    return true;
}

bool SEASONALADJUSTMENTUSABLE(std::int32_t S, std::int32_t T)
{
    return T <= MAXARRAY + 1 && SEASONALFILTERUSABLE(S, T - 2);
}

bool DOSEASADJUST(const POLYPARAMETERS& POLYPARAS, const VECTOR& DENOMINATOR, const RBOX& DATABOX, RBOX& TRENDBOX,
                  RBOX& SEASONBOX, const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& SEASONVEC,
                  const FILTERRECORD& FILTERSPEC, bool& WEHAVESEASONALCOMPONENT)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const std::int32_t s = FILTERSPEC.SEASONALITY;
    if (!SEASONALADJUSTMENTUSABLE(s, T)) return false;
    SEASONVEC = DATAVECTOR;
    TRENDVECTOR = DATAVECTOR;
    TRENDBOX = DATABOX;
    SECONDDIFFOFVECTOR(TRENDBOX, TRENDVECTOR);
    SEASONALFILTER(s, T - 2, FILTERSPEC.FILTERFACTOR, DENOMINATOR, TRENDVECTOR);
    DATACUMULATION(DATABOX, TRENDBOX, 2, DATAVECTOR, TRENDVECTOR);
    for (std::int32_t t = 0; t < T; ++t) SEASONVEC[t] = DATAVECTOR[t] - TRENDVECTOR[t];
    SEASONBOX = DATABOX;
    MAKEDATABOX(SEASONBOX, SEASONVEC);
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    WEHAVESEASONALCOMPONENT = true;
    return true;
}
