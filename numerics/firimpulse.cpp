#include "numerics/firimpulse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "numerics/databox.h"
#include "numerics/firfilt.h"

namespace {

// Zeros on either side of the weights of a time-invariant filter.
constexpr std::int32_t IMPULSEMARGIN = 6;

// The symmetric weights FIRVEC[0 .. M] centred in a series of SPAN + 12 points.
void symmetricResponse(const VECTOR& FIRVEC, std::int32_t SPAN, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t M = (SPAN - 1) / 2;
    const std::int32_t DATASPAN = SPAN + 2 * IMPULSEMARGIN;
    const std::int32_t IMPULSEPOINT = DATASPAN / 2;
    IMPULSEBOX.NOPUNCT = DATASPAN;
    for (std::int32_t T = 0; T < DATASPAN; ++T) {
        const std::int32_t J = std::abs(T - IMPULSEPOINT);
        IMPULSEVEC[T] = J <= M ? FIRVEC[J] : 0;
    }
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
}

}  // namespace

void HENDERSONIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    VECTOR FIRVEC;
    GETHENDERSONWEIGHTS(FILTERSPEC, FIRVEC);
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
    IMPULSEBOX.YMIN = 0;
}

void CHRISTFITZIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t P = FILTERSPEC.FILTERSPAN;
    const std::int32_t DATASPAN = std::clamp<std::int32_t>(FILTERSPEC.IMPULSERESPONSEWIDTH, 1, MAXARRAY + 1);
    IMPULSEBOX.NOPUNCT = DATASPAN;
    LONGVECTOR B;
    GETFURLONGWEIGHTS(FILTERSPEC, IMPULSEBOX, B);
    for (std::int32_t T = 0; T < DATASPAN; ++T) IMPULSEVEC[T] = B[T];
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
    for (std::int32_t T = 0; T < DATASPAN; ++T) {
        const std::int64_t LAG = std::abs(static_cast<std::int64_t>(T) - P);
        IMPULSEVEC[T] = LAG < DATASPAN ? B[LAG] : 0;
    }
}
