/*
 * Computes the specifications of the Butterworth, Hodrick-Prescott and seasonal filters and
 * applies them to a series, passing values between the session's records and the engine's types.
 * Order matters for two of them: MAKEBUTTERTREND takes the cut-off in the radians that BUTTERSPEC
 * leaves, and DOSEASADJUST reads the SEASONALITY, FILTERFACTOR and DENOMINATOR that
 * SEASONALFILTERSPEC stores. MAKEHPTREND needs only the smoothing parameter. Each driver first
 * asks whether the filter suits the sample, then lets the engine write into the session's vectors,
 * and updates records and flags only after success.
 */
#include "numerics/wiener.h"

#include <numbers>
#include <span>
#include <vector>

#include "engine/roots.h"
#include "engine/wiener.h"
#include "numerics/databox.h"
#include "numerics/filtergains.h"
#include "numerics/wkfilter.h"

namespace {
// The spans view the vector's own storage from index 0, so what the engine writes lands in the
// session's vector. T must not be negative, as the cast would turn it into a huge length; the
// drivers therefore test usability before calling this.
std::span<const double> series(const LONGVECTOR& Y, std::int32_t T) { return {&Y[0], static_cast<std::size_t>(T)}; }
std::span<double> series(LONGVECTOR& Y, std::int32_t T) { return {&Y[0], static_cast<std::size_t>(T)}; }

// The records of the trend and the cycle just stored: the trend keeps the
// data's extent and bounds (it is drawn over the data); the cycle has its own
// mean, minimum and maximum.
void recordTrendAndCycle(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const LONGVECTOR& TRENDVECTOR,
                         const LONGVECTOR& RESIDUEVEC, bool& WEHAVEATRENDCYCLE, bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    // The extremes start from the first cycle value, not from 0, so a cycle of one sign gets its
    // true bounds: 2, 5, 3 gives 2 and 5. T must be at least 1, also for the means below.
    double MINRESIDUAL = RESIDUEVEC[0], MAXRESIDUAL = RESIDUEVEC[0];
    double trendSum = 0, cycleSum = 0;
    for (std::int32_t t = 0; t < T; ++t) {
        trendSum += TRENDVECTOR[t];
        cycleSum += RESIDUEVEC[t];
        if (RESIDUEVEC[t] > MAXRESIDUAL) MAXRESIDUAL = RESIDUEVEC[t];
        if (RESIDUEVEC[t] < MINRESIDUAL) MINRESIDUAL = RESIDUEVEC[t];
    }
    // The whole-record copies come first, since they would overwrite the statistics set after
    // them.
    RESIDUEBOX = DATABOX;
    TRENDBOX = DATABOX;
    TRENDBOX.YMEAN = trendSum / T;
    RESIDUEBOX.YMEAN = cycleSum / T;
    RESIDUEBOX.YMIN = MINRESIDUAL;
    RESIDUEBOX.YMAX = MAXRESIDUAL;
    WEHAVEATRENDCYCLE = true;
    WEHAVETRENDRESIDUALS = true;
}

// The filter record's seasonal coefficients: FACTOR and DENOMINATOR[0..s-1].
trendex::SeasonalCoefficients seasonalCoefficientsOf(std::int32_t s, double FACTOR, const VECTOR& DENOMINATOR)
{
    trendex::SeasonalCoefficients c;
    c.period = s;
    c.factor = FACTOR;
    // The end pointer is exclusive: s = 4 copies entries 0 to 3. The numerator is not filled in
    // here.
    c.denominator.assign(&DENOMINATOR[0], &DENOMINATOR[0] + s);
    return c;
}
}  // namespace

void BUTTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                COMPLEXVECTOR& DELTA)
{
    // Converted in place, before the poles are computed from it: 60 degrees becomes pi / 3, about
    // 1.047. A repeated call needs the cut-off put back in degrees first, or it is scaled twice.
    FILTERSPEC.CUTOFF = FILTERSPEC.CUTOFF * std::numbers::pi / 180;
    BUTTERWORTHDIGITALPOLES(FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF, POLES);
    BUTTERWORTHDIGITALZEROS(FILTERSPEC.FILTERORDER, ZEROS);
}

void HPFILTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                  COMPLEXVECTOR& DELTA, VECTOR& NUMERATOR, VECTOR& DENOMINATOR)
{
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    const std::vector<double> denominator = trendex::hpDenominator(LAMBDA);
    for (std::int32_t j = 0; j <= 2; ++j) DENOMINATOR[j] = denominator[static_cast<std::size_t>(j)];
    FILTERSPEC.FILTERORDER = 2;
    const trendex::Result<trendex::PolesAndZeros> set = trendex::hpPolesAndZeros(trendex::HpParams{LAMBDA});
    // On failure POLES keeps its earlier contents, while DENOMINATOR and FILTERORDER are already
    // set.
    if (!set.ok()) return;
    for (std::int32_t k = 1; k <= 2; ++k) {
        // The engine counts poles from 0, the session's vectors from 1.
        const trendex::Complex p = set.value().poles[static_cast<std::size_t>(k - 1)];
        POLES[k] = COMPLEX{p.real(), p.imag()};
    }
}

void SEASONALFILTERSPEC(FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES, COMPLEXVECTOR& ZEROS, COMPLEXVECTOR& GAMMA,
                        COMPLEXVECTOR& DELTA, VECTOR& NUMERATOR, VECTOR& DENOMINATOR, const RBOX& DATABOX)
{
    if (DATABOX.DATAFREQUENCY != QUARTERLY && DATABOX.DATAFREQUENCY != MONTHLY) return;
    const double RHO = FILTERSPEC.SEASONALPOLE;
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    FILTERSPEC.SEASONALITY = DATABOX.DATAFREQUENCY;
    const std::int32_t s = FILTERSPEC.SEASONALITY;
    // One less than the period: 3 for quarterly data, 11 for monthly.
    FILTERSPEC.FILTERORDER = s - 1;
    SEASONALZEROS(s, ZEROS);
    const trendex::Result<trendex::SeasonalCoefficients> c =
        trendex::seasonalCoefficients(trendex::SeasonalParams{s, LAMBDA, RHO});
    // Up to here only SEASONALITY, FILTERORDER and ZEROS have been written; the coefficients and
    // the factor stay as they were on failure.
    if (!c.ok()) return;
    for (std::int32_t j = 0; j < s; ++j) {
        NUMERATOR[j] = c.value().numerator[static_cast<std::size_t>(j)];
        DENOMINATOR[j] = c.value().denominator[static_cast<std::size_t>(j)];
    }
    FILTERSPEC.FILTERFACTOR = c.value().factor;
    // The reversed moving-average factor z^(s-1) mu(1/z) of the denominator,
    // whose roots are the poles.
    const trendex::Result<trendex::MovingAverage> mu = trendex::factorMovingAverage(c.value().denominator);
    if (!mu.ok()) return;
    // For s = 4, GAMMA[0 .. 3] takes the coefficients 3, 2, 1, 0. The reversal turns each root
    // into its reciprocal.
    for (std::int32_t j = 0; j < s; ++j)
        GAMMA[j] = COMPLEX{mu.value().coefficients[static_cast<std::size_t>(s - 1 - j)], 0};
    // The engine finds the poles from its own coefficients, not from GAMMA, so the two must go on
    // describing the same denominator.
    const trendex::Result<std::vector<trendex::Complex>> poles = trendex::seasonalPoles(c.value());
    if (!poles.ok()) return;
    for (std::int32_t k = 1; k < s; ++k) {
        const trendex::Complex p = poles.value()[static_cast<std::size_t>(k - 1)];
        POLES[k] = COMPLEX{p.real(), p.imag()};
    }
}

bool MAKEBUTTERTREND(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                     const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                     bool& WEHAVEATRENDCYCLE, bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    if (!BUTTERWORTHFILTERUSABLE(FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF, T)) return false;
    const trendex::Status status = trendex::butterworthFilter(
        series(DATAVECTOR, T), trendex::ButterworthParams{FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF},
        series(TRENDVECTOR, T), series(RESIDUEVEC, T));
    if (!status.ok()) return false;
    recordTrendAndCycle(DATABOX, TRENDBOX, RESIDUEBOX, TRENDVECTOR, RESIDUEVEC, WEHAVEATRENDCYCLE,
                        WEHAVETRENDRESIDUALS);
    return true;
}

bool MAKEHPTREND(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                 const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC, bool& WEHAVEATRENDCYCLE,
                 bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    if (!HPFILTERUSABLE(FILTERSPEC.SMOOTHINGPARAMETER, T)) return false;
    const trendex::Status status =
        trendex::hpFilter(series(DATAVECTOR, T), trendex::HpParams{FILTERSPEC.SMOOTHINGPARAMETER},
                          series(TRENDVECTOR, T), series(RESIDUEVEC, T));
    if (!status.ok()) return false;
    recordTrendAndCycle(DATABOX, TRENDBOX, RESIDUEBOX, TRENDVECTOR, RESIDUEVEC, WEHAVEATRENDCYCLE,
                        WEHAVETRENDRESIDUALS);
    return true;
}

bool SEASONALADJUSTMENTUSABLE(std::int32_t S, std::int32_t T)
{
    // Twofold differencing costs two points, so quarterly data need T of at least 6 and monthly
    // data at least 14. The upper limit keeps the spans within the vectors.
    return T <= MAXARRAY + 1 && SEASONALFILTERUSABLE(S, T - 2);
}

bool DOSEASADJUST(const POLYPARAMETERS& POLYPARAS, const VECTOR& DENOMINATOR, const RBOX& DATABOX, RBOX& TRENDBOX,
                  RBOX& SEASONBOX, const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& SEASONVEC,
                  const FILTERRECORD& FILTERSPEC, bool& WEHAVESEASONALCOMPONENT)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const std::int32_t s = FILTERSPEC.SEASONALITY;
    if (!SEASONALADJUSTMENTUSABLE(s, T)) return false;
    const trendex::Status status = trendex::seasonalAdjustment(
        series(DATAVECTOR, T), seasonalCoefficientsOf(s, FILTERSPEC.FILTERFACTOR, DENOMINATOR), series(TRENDVECTOR, T),
        series(SEASONVEC, T));
    if (!status.ok()) return false;
    // Beyond the series both keep copies of the data.
    for (std::int32_t t = LONGVECTOR::LOW; t <= LONGVECTOR::HIGH; ++t) {
        // The filtered stretch is skipped, or the copies would overwrite the results just
        // computed.
        if (t >= 0 && t < T) continue;
        TRENDVECTOR[t] = DATAVECTOR[t];
        SEASONVEC[t] = DATAVECTOR[t];
    }
    // The adjusted series' record is the data's as the twofold differencing
    // and the cumulation leave it (two orders of differencing more), remade
    // for the adjusted series.
    TRENDBOX = DATABOX;
    // Set after the copy, which would reset it, and before MAKEDATABOX receives the record; data
    // with DIFFORDER 0 pass on 2.
    TRENDBOX.DIFFORDER = DATABOX.DIFFORDER + 2;
    SEASONBOX = DATABOX;
    MAKEDATABOX(SEASONBOX, SEASONVEC);
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    WEHAVESEASONALCOMPONENT = true;
    return true;
}
