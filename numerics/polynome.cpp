/*
 * Connects the session's fixed-size vectors to the engine's polynomial routines. Each entry point
 * checks degree and length first, because the spans it then builds over the vectors carry no
 * bounds check of their own. Fits return their recurrence in a local object, which is copied into
 * the caller's vectors only after success; evaluation and conversion to powers read those stored
 * vectors later.
 */
#include "numerics/polynome.h"

#include <cstddef>
#include <span>

#include "engine/polynomial.h"
#include "numerics/databox.h"

namespace {

// The elements 0 .. count - 1 of a record's vector.
template <typename ARRAY>
std::span<const double> firstOf(const ARRAY& V, std::int32_t count)
{
    // The span refers to the vector's own storage, so count must not exceed its size and the span
    // must not outlive it.
    return {&V[0], static_cast<std::size_t>(count)};
}
template <typename ARRAY>
std::span<double> firstOf(ARRAY& V, std::int32_t count)
{
    // Engine results written through this span land directly in the caller's vector.
    return {&V[0], static_cast<std::size_t>(count)};
}

// The recurrence of a fit of degree Q into ALPHA[0 .. Q], GAMMA[1 .. Q + 1]
// and DELTA[2 .. Q + 1]; the other elements are kept.
void storeRecurrence(const trendex::OrthogonalPolynomial& P, VECTOR& ALPHA, VECTOR& GAMMA, VECTOR& DELTA,
                     std::int32_t Q)
{
    // For Q = 0 this stores ALPHA[0] and GAMMA[1] and no DELTA. Higher elements may still hold an
    // earlier fit, so readers must go by the degree. At Q = MAXPOLYDEGREE the last index written
    // is VECTOR::HIGH.
    for (std::int32_t J = 0; J <= Q; ++J) ALPHA[J] = P.alpha[static_cast<std::size_t>(J)];
    for (std::int32_t J = 1; J <= Q + 1; ++J) GAMMA[J] = P.gamma[static_cast<std::size_t>(J)];
    for (std::int32_t J = 2; J <= Q + 1; ++J) DELTA[J] = P.delta[static_cast<std::size_t>(J)];
}

}  // namespace

bool CANFITPOLYNOMIAL(const LONGVECTOR& WGT, std::int32_t Q, std::int32_t N)
{
    // N is the last index, not a count, so N = 0 means one point. The limits must be tested before
    // the span of N + 1 weights is formed.
    if (N < 0 || N > MAXARRAY || Q < 0 || Q > MAXPOLYDEGREE) return false;
    return trendex::checkPolynomialWeights(firstOf(WGT, N + 1), Q).ok();
}

bool POLYREGRESS(const LONGVECTOR& X, const LONGVECTOR& Y, VECTOR& ALPHA, VECTOR& GAMMA, VECTOR& DELTA,
                 LONGVECTOR& POLY, const LONGVECTOR& WGT, std::int32_t Q, std::int32_t N)
{
    if (!CANFITPOLYNOMIAL(WGT, Q, N)) return false;
    trendex::OrthogonalPolynomial P;
    if (!trendex::fitPolynomial(firstOf(X, N + 1), firstOf(Y, N + 1), firstOf(WGT, N + 1), Q, firstOf(POLY, N + 1), P)
             .ok())
        return false;
    storeRecurrence(P, ALPHA, GAMMA, DELTA, Q);
    return true;
}

// Only elements up to Q are passed: GAMMA[Q + 1] and DELTA[Q + 1] belong to the next polynomial,
// which the sum does not contain.
void ORTHOTOPOWER(const VECTOR& ALPHA, const VECTOR& GAMMA, const VECTOR& DELTA, VECTOR& BETA, std::int32_t Q)
{
    if (Q < 0 || Q > MAXPOLYDEGREE) return;
    (void)trendex::powerCoefficients(firstOf(ALPHA, Q + 1), firstOf(GAMMA, Q + 1), firstOf(DELTA, Q + 1),
                                     firstOf(BETA, Q + 1));
}

// Z is on the scale of the fit's abscissae; for a trend from MAKEPOLYTREND, 0 is the first
// observation, and values between points are allowed.
double POLYORDINATE(double Z, const VECTOR& ALPHA, const VECTOR& GAMMA, const VECTOR& DELTA, std::int32_t Q)
{
    if (Q < 0 || Q > MAXPOLYDEGREE) return 0;
    return trendex::polynomialOrdinate(firstOf(ALPHA, Q + 1), firstOf(GAMMA, Q + 1), firstOf(DELTA, Q + 1), Z);
}

bool MAKEPOLYTREND(POLYPARAMETERS& POLYPARAS, const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX,
                   const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC,
                   const LONGVECTOR& POLYWGTS, bool& WEHAVEAPOLYTREND, bool& WEHAVETRENDRESIDUALS)
{
    const std::int32_t LENGTH = DATABOX.NOPUNCT;
    const std::int32_t Q = POLYPARAS.POLYDEGREE;
    // Passing this test also bounds LENGTH and Q for all the spans and copies below.
    if (LENGTH < 1 || !CANFITPOLYNOMIAL(POLYWGTS, Q, LENGTH - 1)) return false;

    // The engine writes the trend and the residuals only when the fit
    // succeeds, so a refusal changes nothing.
    trendex::OrthogonalPolynomial P;
    if (!trendex::polynomialTrend(firstOf(DATAVECTOR, LENGTH), Q, firstOf(POLYWGTS, LENGTH),
                                  firstOf(TRENDVECTOR, LENGTH), firstOf(RESIDUEVEC, LENGTH), &P)
             .ok())
        return false;
    // The recurrence has to be stored before the conversion, which reads it back from POLYPARAS.
    storeRecurrence(P, POLYPARAS.ALPHA, POLYPARAS.GAMMA, POLYPARAS.DELTA, Q);
    if (Q <= MAXPOWERDEGREE) ORTHOTOPOWER(POLYPARAS.ALPHA, POLYPARAS.GAMMA, POLYPARAS.DELTA, POLYPARAS.BETA, Q);
    POLYPARAS.TSTART = 0;

    // The copies carry NOPUNCT over to both boxes; MAKEDATABOX is given no separate length.
    RESIDUEBOX = DATABOX;
    TRENDBOX = DATABOX;
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
    WEHAVEAPOLYTREND = true;
    WEHAVETRENDRESIDUALS = true;
    return true;
}
