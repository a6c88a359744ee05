/*
 * Turns filter settings into calls on the engine and copies the weights it returns into the
 * caller's fixed vectors. Spans are held within range and cut-offs go from degrees to radians
 * before the engine sees them. Where a result is tested and holds no weights, the routine just
 * returns, so the caller's vector keeps its old contents and nothing else reports the failure.
 */
#include "numerics/firfilt.h"

#include <algorithm>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fir.h"

namespace {

constexpr double PI = std::numbers::pi;

// The odd span 2M + 1 of a span held within 1 .. MAXFIRSPAN, M = (span - 1)
// div 2: an even span has the weights of the odd span below it.
std::size_t oddSpan(std::int32_t span) { return 2 * static_cast<std::size_t>((BOUNDEDFIRSPAN(span) - 1) / 2) + 1; }

double radians(double degrees) { return PI * degrees / 180; }

// The weights w[0 ..] into FIRVEC[0 ..].
void intoVector(const std::vector<double>& w, VECTOR& FIRVEC)
{
    for (std::size_t j = 0; j < w.size(); ++j) FIRVEC[static_cast<std::int32_t>(j)] = w[j];
}

}  // namespace

std::int32_t BOUNDEDFIRSPAN(std::int32_t FILTERSPAN) { return std::clamp<std::int32_t>(FILTERSPAN, 1, MAXFIRSPAN); }

void GETBINOMIALWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC)
{
    // The engine takes an order, one less than the span: FILTERSPAN 8 gives the odd span 7, hence
    // order 6, and FIRVEC[0 .. 3] is filled.
    intoVector(trendex::binomialWeights({oddSpan(FILTERSPEC.FILTERSPAN) - 1}).value(), FIRVEC);
}

void GETHENDERSONWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC)
{
    intoVector(trendex::hendersonWeights({oddSpan(FILTERSPEC.FILTERSPAN)}).value(), FIRVEC);
}

void GETMUSGRAVEWEIGHTS(const FILTERRECORD& FILTERSPEC, std::int32_t R, VECTOR& UVEC)
{
    // Tested before the cast to an unsigned type below, which would turn a negative R into a huge
    // count.
    if (R < 1) return;
    const auto weights = trendex::musgraveWeights({oddSpan(FILTERSPEC.FILTERSPAN)}, static_cast<std::size_t>(R));
    if (!weights) return;
    for (std::int32_t J = 1; J <= R; ++J) UVEC[J] = weights.value()[static_cast<std::size_t>(J - 1)];
}

void LOWPASSTRUNCWEIGHTS(VECTOR& WEIGHTSVEC, double& CUTOFF, std::int32_t SPAN, bool TRUNCADJUSTMENT)
{
    // The caller's own variable is converted, even if no weights follow. Passing it in again would
    // convert it twice: 90 becomes about 1.571, then about 0.027.
    CUTOFF = radians(CUTOFF);
    // An even SPAN is not reduced here: SPAN 8 has 7 weights, yet the adjustment shares the
    // shortfall out by 8.
    const auto weights =
        trendex::truncatedLowpassWeights(CUTOFF, static_cast<std::size_t>(BOUNDEDFIRSPAN(SPAN)), TRUNCADJUSTMENT);
    if (weights) intoVector(weights.value(), WEIGHTSVEC);
}

void GETTRUNCIDEALWEIGHTS(const FILTERRECORD& FILTERSPEC, VECTOR& FIRVEC)
{
    if (FILTERSPEC.FILTERTYPE != BANDPASS) return;
    trendex::BaxterKingParams params;
    params.span = static_cast<std::size_t>(BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN));
    params.lower = radians(FILTERSPEC.LOWERCUT);
    params.upper = radians(FILTERSPEC.UPPERCUT);
    params.adjust = FILTERSPEC.TRUNCADJUSTMENT;
    const auto weights = trendex::baxterKingWeights(params);
    if (weights) intoVector(weights.value(), FIRVEC);
}

void GETFURLONGWEIGHTS(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, LONGVECTOR& FURLONGVEC)
{
    // A longer sample gets weights for its first MAXARRAY + 1 lags only.
    const std::int32_t T = std::min<std::int32_t>(DATABOX.NOPUNCT, MAXARRAY + 1);
    if (T < 1) return;
    const auto weights = trendex::idealBandpassWeights(radians(FILTERSPEC.LOWERCUT), radians(FILTERSPEC.UPPERCUT),
                                                       static_cast<std::size_t>(T));
    if (!weights) return;
    std::copy(weights.value().begin(), weights.value().end(), &FURLONGVEC[0]);
}
