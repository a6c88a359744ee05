#include "numerics/polynome.h"

#include <cmath>

#include "numerics/databox.h"

bool CANFITPOLYNOMIAL(const LONGVECTOR& WGT, std::int32_t Q, std::int32_t N)
{
    if (N < 0 || N > MAXARRAY || Q < 0 || Q > MAXPOLYDEGREE) return false;
    std::int32_t positive = 0;
    for (std::int32_t t = 0; t <= N; ++t) {
        const double w = WGT[t];
        if (!std::isfinite(w) || w < 0) return false;
        if (w > 0) ++positive;
    }
    return positive >= Q + 1;
}

bool POLYREGRESS(const LONGVECTOR& X, const LONGVECTOR& Y, VECTOR& ALPHA, VECTOR& GAMMA, VECTOR& DELTA,
                 LONGVECTOR& POLY, const LONGVECTOR& WGT, std::int32_t Q, std::int32_t N)
{
    if (!CANFITPOLYNOMIAL(WGT, Q, N)) return false;

    // Work on local copies and hand the results over only when every
    // denominator was positive.
    VECTOR A;
    VECTOR C;
    VECTOR D;
    LONGVECTOR FIT;
    LONGVECTOR PHI;
    LONGVECTOR PHILAG;

    double sumY = 0, sumX = 0, DENOM = 0;
    for (std::int32_t t = 0; t <= N; ++t) {
        sumY += WGT[t] * Y[t];
        sumX += WGT[t] * X[t];
        DENOM += WGT[t];
    }
    if (!(DENOM > 0) || !std::isfinite(DENOM)) return false;
    A[0] = sumY / DENOM;
    C[1] = sumX / DENOM;
    double LAGDENOM = DENOM;

    for (std::int32_t t = 0; t <= N; ++t) {
        PHILAG[t] = 1;
        PHI[t] = X[t] - C[1];
        FIT[t] = A[0];
    }

    for (std::int32_t K = 1; K <= Q; ++K) {
        double num = 0, gam = 0;
        DENOM = 0;
        for (std::int32_t t = 0; t <= N; ++t) {
            const double pw = PHI[t] * WGT[t];
            num += pw * Y[t];
            DENOM += PHI[t] * pw;
            gam += PHI[t] * pw * X[t];
        }
        if (!(DENOM > 0) || !std::isfinite(DENOM)) return false;
        A[K] = num / DENOM;
        C[K + 1] = gam / DENOM;
        D[K + 1] = DENOM / LAGDENOM;
        LAGDENOM = DENOM;
        for (std::int32_t t = 0; t <= N; ++t) {
            FIT[t] += A[K] * PHI[t];
            const double TEMP = PHI[t];
            PHI[t] = (X[t] - C[K + 1]) * PHI[t] - D[K + 1] * PHILAG[t];
            PHILAG[t] = TEMP;
        }
    }

    for (std::int32_t J = 0; J <= Q; ++J) ALPHA[J] = A[J];
    for (std::int32_t J = 1; J <= Q + 1; ++J) GAMMA[J] = C[J];
    for (std::int32_t J = 2; J <= Q + 1; ++J) DELTA[J] = D[J];
    for (std::int32_t t = 0; t <= N; ++t) POLY[t] = FIT[t];
    return true;
}

void ORTHOTOPOWER(const VECTOR& ALPHA, const VECTOR& GAMMA, const VECTOR& DELTA, VECTOR& BETA, std::int32_t Q)
{
    if (Q < 0 || Q > MAXPOLYDEGREE) return;
    // PHI and PHILAG hold the power coefficients of phi[K] and phi[K-1].
    VECTOR PHI;
    VECTOR PHILAG;
    PHI[-1] = 0;
    PHI[0] = -GAMMA[1];
    PHI[1] = 1;
    PHILAG[0] = 1;
    PHILAG[1] = 0;
    BETA[0] = ALPHA[0];
    for (std::int32_t K = 1; K <= Q; ++K) {
        BETA[K] = 0;
        // Downwards, so that PHI[I - 1] still holds phi[K] when it is read.
        for (std::int32_t I = K; I >= 0; --I) {
            BETA[I] = BETA[I] + PHI[I] * ALPHA[K];
            const double PHIPLUS = PHI[I - 1] - PHI[I] * GAMMA[K + 1] - PHILAG[I] * DELTA[K + 1];
            PHILAG[I] = PHI[I];
            PHI[I] = PHIPLUS;
        }
        PHI[K + 1] = 1;
        PHILAG[K + 1] = 0;
    }
}

double POLYORDINATE(double Z, const VECTOR& ALPHA, const VECTOR& GAMMA, const VECTOR& DELTA, std::int32_t Q)
{
    if (Q < 0 || Q > MAXPOLYDEGREE) return 0;
    if (Q == 0) return ALPHA[0];
    // D[J + 2], D[J + 1] of the backward recurrence.
    double D2 = ALPHA[Q];
    double D1 = ALPHA[Q - 1] + (Z - GAMMA[Q]) * D2;
    for (std::int32_t J = Q - 2; J >= 0; --J) {
        const double D0 = ALPHA[J] + (Z - GAMMA[J + 1]) * D1 - DELTA[J + 2] * D2;
        D2 = D1;
        D1 = D0;
    }
    return D1;
}

bool MAKEPOLYTREND(POLYPARAMETERS& POLYPARAS, const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX,
                   const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                   const LONGVECTOR& POLYWGTS, bool& WEHAVEAPOLYTREND, bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t LENGTH = DATABOX.NOPUNCT;
    const std::int32_t Q = POLYPARAS.POLYDEGREE;
    if (LENGTH < 1 || !CANFITPOLYNOMIAL(POLYWGTS, Q, LENGTH - 1)) return false;

    LONGVECTOR X;
    for (std::int32_t t = 0; t < LENGTH; ++t) X[t] = t;

    // Fit into a copy of the record so that a refusal changes nothing.
    POLYPARAMETERS fitted = POLYPARAS;
    LONGVECTOR trend;
    if (!POLYREGRESS(X, DATAVECTOR, fitted.ALPHA, fitted.GAMMA, fitted.DELTA, trend, POLYWGTS, Q, LENGTH - 1))
        return false;
    if (Q <= MAXPOWERDEGREE) ORTHOTOPOWER(fitted.ALPHA, fitted.GAMMA, fitted.DELTA, fitted.BETA, Q);
    fitted.TSTART = 0;
    POLYPARAS = fitted;

    RESIDUEBOX = DATABOX;
    TRENDBOX = DATABOX;
    for (std::int32_t t = 0; t < LENGTH; ++t) {
        TRENDVECTOR[t] = trend[t];
        RESIDUEVEC[t] = DATAVECTOR[t] - trend[t];
    }
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
    WEHAVEAPOLYTREND = true;
    WEHAVETRENDRESIDUALS = true;
    return true;
}
