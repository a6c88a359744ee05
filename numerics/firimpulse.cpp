/*
 * Builds the series and record from which a filter's weights are plotted. Three of the routines
 * fetch one-sided weights into a local vector and hand them to a shared helper that mirrors them
 * about the middle and remakes the record. The Christiano-Fitzgerald routine asks the engine
 * directly, because its length and impulse point are separate settings.
 */
#include "numerics/firimpulse.h"

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fir.h"
#include "numerics/databox.h"
#include "numerics/firfilt.h"

namespace {

// The symmetric weights FIRVEC[0 .. M] centred in a series of SPAN + 12
// points, the centre weight at (SPAN + 12) div 2.
void symmetricResponse(const VECTOR& FIRVEC, std::int32_t SPAN, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    // The same M as the weight routines use, so only entries they fill are read. SPAN 7 gives M =
    // 3, 19 points and centre 9, with weights at 6 .. 12; SPAN 8 also gives M = 3, but 20 points
    // and centre 10.
    const std::int32_t M = (SPAN - 1) / 2;
    const std::int32_t DATASPAN = SPAN + 2 * static_cast<std::int32_t>(trendex::impulseMargin);
    IMPULSEBOX.NOPUNCT = DATASPAN;
    trendex::placeImpulseResponse(std::span<const double>(&FIRVEC[0], static_cast<std::size_t>(M) + 1), DATASPAN / 2,
                                  std::span<double>(&IMPULSEVEC[0], static_cast<std::size_t>(DATASPAN)));
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
}

}  // namespace

void HENDERSONIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    VECTOR FIRVEC;
    GETHENDERSONWEIGHTS(FILTERSPEC, FIRVEC);
    // The span must be bounded just as it was for the weights, or M and the filled part of FIRVEC
    // would disagree.
    symmetricResponse(FIRVEC, BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN), IMPULSEBOX, IMPULSEVEC);
}

void BAXTERKINGIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    VECTOR FIRVEC;
    GETTRUNCIDEALWEIGHTS(FILTERSPEC, FIRVEC);
    symmetricResponse(FIRVEC, BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN), IMPULSEBOX, IMPULSEVEC);
}

void BINOMIALIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    VECTOR FIRVEC;
    GETBINOMIALWEIGHTS(FILTERSPEC, FIRVEC);
    symmetricResponse(FIRVEC, BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN), IMPULSEBOX, IMPULSEVEC);
    // Set last, since the helper remakes the record.
    IMPULSEBOX.YMIN = 0;
}

void CHRISTFITZIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t P = FILTERSPEC.FILTERSPAN;
    const std::int32_t DATASPAN = std::clamp<std::int32_t>(FILTERSPEC.IMPULSERESPONSEWIDTH, 1, MAXARRAY + 1);
    IMPULSEBOX.NOPUNCT = DATASPAN;
    const auto B =
        trendex::idealBandpassWeights(std::numbers::pi * FILTERSPEC.LOWERCUT / 180,
                                      std::numbers::pi * FILTERSPEC.UPPERCUT / 180, static_cast<std::size_t>(DATASPAN));
    // A view of IMPULSEVEC itself, so what is written through it lands in the caller's series.
    const std::span<double> response(&IMPULSEVEC[0], static_cast<std::size_t>(DATASPAN));
    if (B) {
        std::copy(B.value().begin(), B.value().end(), response.begin());
    } else {
        std::fill(response.begin(), response.end(), 0.0);
    }
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
    // B is still intact as the source while the series is overwritten. With DATASPAN 5 and P = 2
    // the series becomes B[2], B[1], B[0], B[1], B[2].
    if (B) trendex::placeImpulseResponse(B.value(), P, response);
}
