/*
 * Computes how a finite-sample filter responds at one point of the sample. The three GET routines
 * share one path: test the filter's ranges and the point, let the engine write the sequence
 * straight into IMPULSEVEC, then pass its status to recordResponse, which updates the box only on
 * success. FORMSE stands apart, writing a single band column and touching no box.
 */
#include "numerics/wkimpulse.h"

#include <span>

#include "engine/wiener.h"
#include "engine/wkoperators.h"
#include "numerics/databox.h"
#include "numerics/wkfilter.h"

namespace {
bool pointInSample(std::int32_t T, std::int32_t k) { return k >= 0 && k < T; }

std::span<double> series(LONGVECTOR& Y, std::int32_t T) { return {&Y[0], static_cast<std::size_t>(T)}; }

// The records of a response just computed into IMPULSEVEC[0..T-1].
bool recordResponse(const trendex::Status& status, std::int32_t T, RBOX& IMPULSEBOX, const LONGVECTOR& IMPULSEVEC)
{
    // Leaving here keeps the previous box intact when the engine fails.
    if (!status.ok()) return false;
    // NOPUNCT must be set first, because MAKEDATABOX works over the box's own count.
    IMPULSEBOX.NOPUNCT = T;
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
    return true;
}
}  // namespace

void FORMSE(std::int32_t N, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT, LONGVECTOR& IMPULSEVEC)
{
    // N = 2 gives the band S(0), a lone 1 at the point. N = 3 with the point at 5 puts -1, 2, -1
    // into elements 4 to 6.
    if (N < 2 || N > MAXORDER || !pointInSample(DATASPAN, IMPULSEPOINT) || DATASPAN > MAXARRAY + 1) return;
    (void)trendex::bandColumn(trendex::differenceBand(N - 2), static_cast<std::size_t>(IMPULSEPOINT),
                              series(IMPULSEVEC, DATASPAN));
}

bool GETBUTTERPULSE(std::int32_t THECHOICE, const FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN,
                    std::int32_t IMPULSEPOINT, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t T = DATASPAN;
    const std::int32_t k = IMPULSEPOINT;
    if (!BUTTERWORTHFILTERUSABLE(FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF, T) || !pointInSample(T, k)) return false;
    // A THECHOICE other than COEFFICIENTS selects the impulse response.
    const trendex::ImpulseKind kind =
        THECHOICE == COEFFICIENTS ? trendex::ImpulseKind::coefficients : trendex::ImpulseKind::response;
    const trendex::Status status = trendex::butterworthImpulse(
        static_cast<std::size_t>(k), trendex::ButterworthParams{FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF},
        series(IMPULSEVEC, T), kind);
    return recordResponse(status, T, IMPULSEBOX, IMPULSEVEC);
}

bool GETHPIMPULSE(const FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT, RBOX& IMPULSEBOX,
                  LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t T = DATASPAN;
    const std::int32_t k = IMPULSEPOINT;
    // No THECHOICE is needed, since row and column k of this symmetric matrix agree.
    if (!HPFILTERUSABLE(FILTERSPEC.SMOOTHINGPARAMETER, T) || !pointInSample(T, k)) return false;
    const trendex::Status status = trendex::hpImpulse(
        static_cast<std::size_t>(k), trendex::HpParams{FILTERSPEC.SMOOTHINGPARAMETER}, series(IMPULSEVEC, T));
    return recordResponse(status, T, IMPULSEBOX, IMPULSEVEC);
}

bool GETSEASONALIMPULSE(FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT,
                        const VECTOR& DENOMINATOR, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t s = FILTERSPEC.SEASONALITY;
    const std::int32_t T = DATASPAN;
    const std::int32_t k = IMPULSEPOINT;
    // Once this has passed, s is 4 or 12, so FILTERORDER becomes 3 or 11 and the copy of
    // DENOMINATOR has a known length.
    if (!SEASONALFILTERUSABLE(s, T) || !pointInSample(T, k)) return false;
    FILTERSPEC.FILTERORDER = s - 1;
    trendex::SeasonalCoefficients c;
    c.period = s;
    c.factor = FILTERSPEC.FILTERFACTOR;
    // The end pointer is one past element s - 1, giving the s coefficients from the main diagonal
    // outwards.
    c.denominator.assign(&DENOMINATOR[0], &DENOMINATOR[0] + s);
    const trendex::Status status = trendex::seasonalImpulse(static_cast<std::size_t>(k), c, series(IMPULSEVEC, T));
    return recordResponse(status, T, IMPULSEBOX, IMPULSEVEC);
}
