#include "numerics/wkfilter.h"

#include <cmath>
#include <numbers>

#include "numerics/complexmath.h"
#include "numerics/databox.h"
#include "numerics/filtergains.h"
#include "numerics/polynome.h"
#include "numerics/roots.h"

namespace {
// Longest series a LONGVECTOR holds.
constexpr std::int32_t MAXPOINTS = MAXARRAY + 1;
// Fewest points the twofold difference leaves anything of.
constexpr std::int32_t MINPOINTS = 3;

}  // namespace

void BUTTERWORTHSMOOTHING(std::int32_t N, double OMEGACUT, double& LAMONE, double& LAMTWO)
{
    const double LAMBDA = POWER(1 / TAN(OMEGACUT / 2), 2 * N);
    LAMONE = LAMBDA;
    LAMTWO = 1;
    if (LAMBDA > 1) {
        LAMTWO = 1 / LAMBDA;
        LAMONE = 1;
    }
}

bool BUTTERWORTHFILTERUSABLE(std::int32_t ORDER, double CUTOFFRADIANS, std::int32_t T)
{
    return ORDER >= 2 && ORDER <= MAXORDER && CUTOFFRADIANS > 0 && CUTOFFRADIANS <= std::numbers::pi &&
           T >= MINPOINTS && T >= ORDER - 2 && T <= MAXPOINTS;
}

bool HPFILTERUSABLE(double LAMBDA, std::int32_t T)
{
    return LAMBDA >= 0 && std::isfinite(LAMBDA) && T >= MINPOINTS && T <= MAXPOINTS;
}

bool SEASONALFILTERUSABLE(std::int32_t S, std::int32_t T)
{
    return (S == QUARTERLY || S == MONTHLY) && T >= S && T <= MAXPOINTS;
}

void SUMDIFFERENCE(VECTOR& THETA, std::int32_t N, std::int32_t SIGNOFZ)
{
    if (N > VECTOR::HIGH) N = VECTOR::HIGH;
    THETA[0] = 1;
    for (std::int32_t q = 1; q <= N; ++q) {
        THETA[q] = 0;
        for (std::int32_t j = q; j >= 1; --j) THETA[j] += SIGNOFZ * THETA[j - 1];
    }
}

void FORMGAMMA(VECTOR& GAMMA, const VECTOR& MU, std::int32_t R) { LAURENT(MU, GAMMA, R); }

void FORMMVEC(VECTOR& MVEC, std::int32_t N)
{
    VECTOR THETA;
    SUMDIFFERENCE(THETA, N, +1);
    FORMGAMMA(MVEC, THETA, N);
}

void FORMSVEC(VECTOR& SVEC, std::int32_t N)
{
    VECTOR THETA;
    SUMDIFFERENCE(THETA, N, -1);
    FORMGAMMA(SVEC, THETA, N);
}

void FORMWVEC(VECTOR& WVEC, std::int32_t N, double LAMONE, double LAMTWO)
{
    VECTOR MVEC, SVEC;
    FORMMVEC(MVEC, N);
    FORMSVEC(SVEC, N);
    for (std::int32_t i = 0; i <= N; ++i) WVEC[i] = LAMTWO * MVEC[i] + LAMONE * SVEC[i];
}

void FORMQUINDIAG(VECTOR& WVEC, double LAMBDA)
{
    FORMSVEC(WVEC, 2);
    for (std::int32_t i = 0; i <= 2; ++i) WVEC[i] *= LAMBDA;
    WVEC[0] += 1;
}

void QPRIMEY(LONGVECTOR& Y, std::int32_t TCAP)
{
    if (TCAP > MAXPOINTS) return;
    double* const y = &Y[0];
    for (std::int32_t t = 0; t <= TCAP - 3; ++t) y[t] = y[t] - 2 * y[t + 1] + y[t + 2];
}

void FORMQY(LONGVECTOR& Y, std::int32_t TCAP)
{
    if (TCAP < 2 || TCAP > MAXPOINTS) return;
    double* const y = &Y[0];
    double LAG1 = 0, LAG2 = 0;
    for (std::int32_t t = 0; t <= TCAP - 3; ++t) {
        const double STORE = y[t];
        y[t] = STORE - 2 * LAG1 + LAG2;
        LAG2 = LAG1;
        LAG1 = STORE;
    }
    y[TCAP - 2] = -2 * LAG1 + LAG2;
    y[TCAP - 1] = LAG1;
}

void GAMMAY(const VECTOR& GAMMA, LONGVECTOR& Y, std::int32_t TCAP, std::int32_t N)
{
    if (N < 0 || N > VECTOR::HIGH || TCAP < 1 || TCAP > MAXPOINTS) return;
    double* const y = &Y[0];
    // A ring of the last N + 1 results: the result for point t waits in it
    // until step t + N, when y[t] has been read for the last time.
    double STORE[VECTOR::HIGH + 1];
    for (std::int32_t i = 0; i <= N; ++i) STORE[i] = 0;
    const std::int32_t ring = N + 1;
    std::int32_t newest = 0;  // STORE[newest] holds the result for the latest t
    double G[VECTOR::HIGH + 1];
    for (std::int32_t j = 0; j <= N; ++j) G[j] = GAMMA[j];
    for (std::int32_t t = 0; t < TCAP; ++t) {
        double sum = G[0] * y[t];
        if (t >= N && t + N < TCAP) {
            for (std::int32_t j = 1; j <= N; ++j) sum += G[j] * (y[t - j] + y[t + j]);
        } else {
            for (std::int32_t j = 1; j <= N; ++j) {
                const double before = t - j >= 0 ? y[t - j] : 0;
                const double after = t + j < TCAP ? y[t + j] : 0;
                sum += G[j] * (before + after);
            }
        }
        newest = newest + 1 == ring ? 0 : newest + 1;
        // The slot taken now held the result for t - N - 1, written out a step
        // ago; the oldest still waiting is for t - N.
        STORE[newest] = sum;
        if (t >= N) {
            const std::int32_t oldest = newest + 1 == ring ? 0 : newest + 1;
            y[t - N] = STORE[oldest];
        }
    }
    // The last N results, for points T - 1 down to T - N (those that exist).
    std::int32_t slot = newest;
    for (std::int32_t j = 0; j < N && TCAP - 1 - j >= 0; ++j) {
        y[TCAP - 1 - j] = STORE[slot];
        slot = slot == 0 ? ring - 1 : slot - 1;
    }
}

void FORMTREND(LONGVECTOR& Y, LONGVECTOR& X, double LAMONE, std::int32_t TCAP)
{
    if (TCAP > MAXPOINTS) return;
    double* const y = &Y[0];
    double* const x = &X[0];
    for (std::int32_t t = 0; t < TCAP; ++t) {
        const double STORE = LAMONE * x[t];
        const double TREND = y[t] - STORE;
        x[t] = TREND;
        // The cycle is taken back as the data less the rounded trend rather
        // than as STORE itself (from which it differs by that rounding at
        // most): the difference of the data and the trend is then exact
        // whenever the cycle is no larger than the data in magnitude or the
        // trend lies within a factor 2 of the data, so that trend + cycle
        // gives the data back bit for bit. STORE + (y - STORE) need not.
        y[t] = y[t] - TREND;
    }
}

void BUTTERWORTHFILTER(std::int32_t N, std::int32_t TCAP, double OMEGACUT, LONGVECTOR& X, LONGVECTOR& Y)
{
    if (!BUTTERWORTHFILTERUSABLE(N, OMEGACUT, TCAP)) return;
    double LAMONE = 0, LAMTWO = 0;
    BUTTERWORTHSMOOTHING(N, OMEGACUT, LAMONE, LAMTWO);
    X = Y;
    VECTOR W, SVEC;
    FORMWVEC(W, N, LAMONE, LAMTWO);
    QPRIMEY(X, TCAP);
    TOEPLITZ(W, X, TCAP - 3, N);
    FORMQY(X, TCAP);
    FORMSVEC(SVEC, N - 2);
    GAMMAY(SVEC, X, TCAP, N - 2);
    FORMTREND(Y, X, LAMONE, TCAP);
}

void HPFILTER(std::int32_t TCAP, double LAMBDA, LONGVECTOR& X, LONGVECTOR& Y)
{
    if (!HPFILTERUSABLE(LAMBDA, TCAP)) return;
    X = Y;
    VECTOR W;
    FORMQUINDIAG(W, LAMBDA);
    QPRIMEY(X, TCAP);
    TOEPLITZ(W, X, TCAP - 3, 2);
    FORMQY(X, TCAP);
    FORMTREND(Y, X, LAMBDA, TCAP);
}

void SPRIMEY(LONGVECTOR& Y, std::int32_t S, std::int32_t TCAP)
{
    if (TCAP > MAXPOINTS) return;
    double* const y = &Y[0];
    for (std::int32_t t = 0; t <= TCAP - S; ++t) {
        double sum = y[t];
        for (std::int32_t j = 1; j <= S - 1; ++j) sum += y[t + j];
        y[t] = sum;
    }
}

void FORMKAPPASY(std::int32_t S, std::int32_t TCAP, double FACTOR, LONGVECTOR& Y)
{
    if (TCAP > MAXPOINTS) return;
    double* const y = &Y[0];
    for (std::int32_t t = TCAP - 1; t >= 0; --t) {
        std::int32_t P = 1;
        const std::int32_t Q = S - 1 < t ? S - 1 : t;
        double sum = y[t];
        if (t > TCAP - S) {  // no input element of its own
            sum = 0;
            P = S + t - TCAP;
        }
        for (std::int32_t j = P; j <= Q; ++j) sum += y[t - j];
        y[t] = FACTOR * sum;
    }
}

void SEASONALFILTER(std::int32_t S, std::int32_t TCAP, double FACTOR, const VECTOR& DENOMINATOR, LONGVECTOR& Y)
{
    if (!SEASONALFILTERUSABLE(S, TCAP)) return;
    SPRIMEY(Y, S, TCAP);
    TOEPLITZ(DENOMINATOR, Y, TCAP - S, S - 1);
    FORMKAPPASY(S, TCAP, FACTOR, Y);
}

void TRENDCYCLECOMPONENT(const POLYPARAMETERS& POLYPARAS, RBOX& TRENDBOX, const RBOX& CYCLEBOX, LONGVECTOR& TRENDVECTOR,
                         const LONGVECTOR& CYCLEVEC, bool& WEHAVEATRENDCYCLE)
{
    const std::int32_t T = CYCLEBOX.NOPUNCT < MAXPOINTS ? CYCLEBOX.NOPUNCT : MAXPOINTS;
    for (std::int32_t t = 0; t < T; ++t) {
        TRENDVECTOR[t] =
            POLYORDINATE(t, POLYPARAS.ALPHA, POLYPARAS.GAMMA, POLYPARAS.DELTA, POLYPARAS.POLYDEGREE) + CYCLEVEC[t];
    }
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    WEHAVEATRENDCYCLE = true;
}
