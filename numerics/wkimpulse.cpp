#include "numerics/wkimpulse.h"

#include "numerics/databox.h"
#include "numerics/roots.h"
#include "numerics/wkfilter.h"

namespace {
// IMPULSEVEC[0..T-1] := the unit vector e_k.
void unitImpulse(std::int32_t T, std::int32_t k, LONGVECTOR& IMPULSEVEC)
{
    for (std::int32_t t = 0; t < T; ++t) IMPULSEVEC[t] = 0;
    IMPULSEVEC[k] = 1;
}

bool pointInSample(std::int32_t T, std::int32_t k) { return k >= 0 && k < T; }
}  // namespace

void FORMSE(std::int32_t N, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT, LONGVECTOR& IMPULSEVEC)
{
    if (N < 2 || N > MAXORDER || !pointInSample(DATASPAN, IMPULSEPOINT) || DATASPAN > MAXARRAY + 1) return;
    VECTOR SVEC;
    FORMSVEC(SVEC, N - 2);
    const std::int32_t k = IMPULSEPOINT;
    IMPULSEVEC[k] = SVEC[0];
    for (std::int32_t j = 1; j <= N - 2; ++j) {
        if (k + j < DATASPAN) IMPULSEVEC[k + j] = SVEC[j];
        if (k - j >= 0) IMPULSEVEC[k - j] = SVEC[j];
    }
}

bool GETBUTTERPULSE(std::int32_t THECHOICE, const FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN,
                    std::int32_t IMPULSEPOINT, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t n = FILTERSPEC.FILTERORDER;
    const std::int32_t T = DATASPAN;
    const std::int32_t k = IMPULSEPOINT;
    if (!BUTTERWORTHFILTERUSABLE(n, FILTERSPEC.CUTOFF, T) || !pointInSample(T, k)) return false;
    IMPULSEBOX.NOPUNCT = T;
    double LAMONE = 0, LAMTWO = 0;
    BUTTERWORTHSMOOTHING(n, FILTERSPEC.CUTOFF, LAMONE, LAMTWO);
    for (std::int32_t t = 0; t < T; ++t) IMPULSEVEC[t] = 0;
    if (THECHOICE == COEFFICIENTS)
        FORMSE(n, T, k, IMPULSEVEC);
    else
        IMPULSEVEC[k] = 1;

    VECTOR W, SVEC;
    QPRIMEY(IMPULSEVEC, T);
    FORMWVEC(W, n, LAMONE, LAMTWO);
    TOEPLITZ(W, IMPULSEVEC, T - 3, n);
    FORMQY(IMPULSEVEC, T);
    if (THECHOICE == PULSERESPONSE) {
        FORMSVEC(SVEC, n - 2);
        GAMMAY(SVEC, IMPULSEVEC, T, n - 2);
    }
    for (std::int32_t t = 0; t < T; ++t) IMPULSEVEC[t] = -LAMONE * IMPULSEVEC[t];
    IMPULSEVEC[k] += 1;
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
    return true;
}

bool GETHPIMPULSE(const FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT, RBOX& IMPULSEBOX,
                  LONGVECTOR& IMPULSEVEC)
{
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    const std::int32_t T = DATASPAN;
    const std::int32_t k = IMPULSEPOINT;
    if (!HPFILTERUSABLE(LAMBDA, T) || !pointInSample(T, k)) return false;
    IMPULSEBOX.NOPUNCT = T;
    unitImpulse(T, k, IMPULSEVEC);
    VECTOR W;
    QPRIMEY(IMPULSEVEC, T);
    FORMQUINDIAG(W, LAMBDA);
    TOEPLITZ(W, IMPULSEVEC, T - 3, 2);
    FORMQY(IMPULSEVEC, T);
    for (std::int32_t t = 0; t < T; ++t) IMPULSEVEC[t] = -LAMBDA * IMPULSEVEC[t];
    IMPULSEVEC[k] += 1;
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
    return true;
}

bool GETSEASONALIMPULSE(FILTERRECORD& FILTERSPEC, std::int32_t DATASPAN, std::int32_t IMPULSEPOINT,
                        const VECTOR& DENOMINATOR, RBOX& IMPULSEBOX, LONGVECTOR& IMPULSEVEC)
{
    const std::int32_t s = FILTERSPEC.SEASONALITY;
    const std::int32_t T = DATASPAN;
    const std::int32_t k = IMPULSEPOINT;
    if (!SEASONALFILTERUSABLE(s, T) || !pointInSample(T, k)) return false;
    FILTERSPEC.FILTERORDER = s - 1;
    IMPULSEBOX.NOPUNCT = T;
    unitImpulse(T, k, IMPULSEVEC);
    SPRIMEY(IMPULSEVEC, s, T);
    TOEPLITZ(DENOMINATOR, IMPULSEVEC, T - s, s - 1);
    FORMKAPPASY(s, T, FILTERSPEC.FILTERFACTOR, IMPULSEVEC);
    MAKEDATABOX(IMPULSEBOX, IMPULSEVEC);
    return true;
}
