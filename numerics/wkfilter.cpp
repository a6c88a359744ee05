/*
 * Range-checks the caller's arguments, lays spans over the fixed-size arrays and hands the work to
 * the engine, so that almost no arithmetic is done here. The band routines copy the engine's
 * coefficients into a VECTOR, while the sweeps and filters let the engine write straight through
 * the span into the caller's LONGVECTOR. A call with arguments out of range returns silently and
 * leaves the arrays as they were. The two trend filters look at the engine's status before they
 * fill the rest of X; the other routines drop it.
 */
#include "numerics/wkfilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/banded.h"
#include "engine/wiener.h"
#include "engine/wkoperators.h"
#include "numerics/databox.h"
#include "numerics/filtergains.h"
#include "numerics/polynome.h"

namespace {
// Longest series a LONGVECTOR holds.
constexpr std::int32_t MAXPOINTS = MAXARRAY + 1;
// Fewest points the twofold difference leaves anything of.
constexpr std::int32_t MINPOINTS = 3;

// The span aliases Y, so what the engine writes lands in the caller's array. T must be checked
// before the call: a negative one would become a huge size in the cast.
std::span<double> series(LONGVECTOR& Y, std::int32_t T) { return {&Y[0], static_cast<std::size_t>(T)}; }

// V[0 .. size - 1] := the coefficients.
void store(const std::vector<double>& coefficients, VECTOR& V)
{
    // Coefficients beyond the end of V are dropped, and elements of V past the last coefficient
    // keep their old values.
    const std::size_t n = std::min<std::size_t>(coefficients.size(), VECTOR::HIGH + 1);
    for (std::size_t j = 0; j < n; ++j) V[static_cast<std::int32_t>(j)] = coefficients[j];
}

// X outside 0 .. T - 1 := Y there, as the filters' copy of the data leaves it.
void copyBeyond(const LONGVECTOR& Y, LONGVECTOR& X, std::int32_t T)
{
    for (std::int32_t t = LONGVECTOR::LOW; t < 0; ++t) X[t] = Y[t];
    for (std::int32_t t = T; t <= LONGVECTOR::HIGH; ++t) X[t] = Y[t];
}
}  // namespace

void BUTTERWORTHSMOOTHING(std::int32_t N, double OMEGACUT, double& LAMONE, double& LAMTWO)
{
    // With N = 2 and a cut-off of 60 degrees, LAMBDA = cot(30 degrees)^4 = 9, so LAMONE is 1 and
    // LAMTWO 1/9.
    const trendex::ButterworthSmoothing w = trendex::butterworthSmoothing(N, OMEGACUT);
    LAMONE = w.lamOne;
    LAMTWO = w.lamTwo;
}

bool BUTTERWORTHFILTERUSABLE(std::int32_t ORDER, double CUTOFFRADIANS, std::int32_t T)
{
    // A NaN cut-off fails the comparisons and is refused. The bound ORDER - 2 matters only from
    // order 6 on: order 8 needs 6 points.
    return ORDER >= 2 && ORDER <= MAXORDER && CUTOFFRADIANS > 0 && CUTOFFRADIANS <= std::numbers::pi &&
           T >= MINPOINTS && T >= ORDER - 2 && T <= MAXPOINTS;
}

bool HPFILTERUSABLE(double LAMBDA, std::int32_t T)
{
    // The first test already turns away NaN, so isfinite is there for infinity. Zero is accepted.
    return LAMBDA >= 0 && std::isfinite(LAMBDA) && T >= MINPOINTS && T <= MAXPOINTS;
}

bool SEASONALFILTERUSABLE(std::int32_t S, std::int32_t T)
{
    return (S == QUARTERLY || S == MONTHLY) && T >= S && T <= MAXPOINTS;
}

void SUMDIFFERENCE(VECTOR& THETA, std::int32_t N, std::int32_t SIGNOFZ)
{
    // Lowering the degree itself gives a whole expansion of degree VECTOR::HIGH, where store alone
    // would cut a longer one short.
    if (N > VECTOR::HIGH) N = VECTOR::HIGH;
    store(trendex::binomialCoefficients(N < 0 ? 0 : N, SIGNOFZ), THETA);
}

// LAURENT takes its source first and its result second, the reverse of the order here.
void FORMGAMMA(VECTOR& GAMMA, const VECTOR& MU, std::int32_t R) { LAURENT(MU, GAMMA, R); }

void FORMMVEC(VECTOR& MVEC, std::int32_t N) { store(trendex::sumBand(N < 0 ? 0 : N), MVEC); }

void FORMSVEC(VECTOR& SVEC, std::int32_t N) { store(trendex::differenceBand(N < 0 ? 0 : N), SVEC); }

void FORMWVEC(VECTOR& WVEC, std::int32_t N, double LAMONE, double LAMTWO)
{
    store(trendex::butterworthBand(N < 0 ? 0 : N, LAMONE, LAMTWO), WVEC);
}

// LAMBDA = 100 gives 601, -400, 100.
void FORMQUINDIAG(VECTOR& WVEC, double LAMBDA) { store(trendex::hpBand(LAMBDA), WVEC); }

void QPRIMEY(LONGVECTOR& Y, std::int32_t TCAP)
{
    // The values 1, 4, 9, 16 become 2, 2 in the first two elements; only TCAP - 2 results are
    // meaningful afterwards.
    if (TCAP < MINPOINTS || TCAP > MAXPOINTS) return;
    (void)trendex::twofoldDifferenceTranspose(series(Y, TCAP));
}

void FORMQY(LONGVECTOR& Y, std::int32_t TCAP)
{
    // The input has TCAP - 2 values, so 2 is the least length for which that count is not
    // negative.
    if (TCAP < 2 || TCAP > MAXPOINTS) return;
    (void)trendex::twofoldDifference(series(Y, TCAP));
}

void GAMMAY(const VECTOR& GAMMA, LONGVECTOR& Y, std::int32_t TCAP, std::int32_t N)
{
    // The span below covers GAMMA[0..N], hence N may equal VECTOR::HIGH but not pass it.
    if (N < 0 || N > VECTOR::HIGH || TCAP < 1 || TCAP > MAXPOINTS) return;
    (void)trendex::multiplyToeplitzBand(std::span<const double>(&GAMMA[0], static_cast<std::size_t>(N) + 1),
                                        series(Y, TCAP));
}

void FORMTREND(LONGVECTOR& Y, LONGVECTOR& X, double LAMONE, std::int32_t TCAP)
{
    if (TCAP < 0 || TCAP > MAXPOINTS) return;
    (void)trendex::splitTrendCycle(series(Y, TCAP), series(X, TCAP), LAMONE);
}

void BUTTERWORTHFILTER(std::int32_t N, std::int32_t TCAP, double OMEGACUT, LONGVECTOR& X, LONGVECTOR& Y)
{
    if (!BUTTERWORTHFILTERUSABLE(N, OMEGACUT, TCAP)) return;
    // The data in Y become the cycle in place.
    const trendex::Status status = trendex::butterworthFilter(series(Y, TCAP), trendex::ButterworthParams{N, OMEGACUT},
                                                              series(X, TCAP), series(Y, TCAP));
    // The engine saw only elements 0 .. TCAP - 1, so Y outside them still holds the caller's
    // values and can be copied this late. After a failure X keeps its old values there.
    if (status.ok()) copyBeyond(Y, X, TCAP);
}

void HPFILTER(std::int32_t TCAP, double LAMBDA, LONGVECTOR& X, LONGVECTOR& Y)
{
    if (!HPFILTERUSABLE(LAMBDA, TCAP)) return;
    const trendex::Status status =
        trendex::hpFilter(series(Y, TCAP), trendex::HpParams{LAMBDA}, series(X, TCAP), series(Y, TCAP));
    if (status.ok()) copyBeyond(Y, X, TCAP);
}

void SPRIMEY(LONGVECTOR& Y, std::int32_t S, std::int32_t TCAP)
{
    if (TCAP < 1 || TCAP > MAXPOINTS) return;
    (void)trendex::seasonalSumTranspose(series(Y, TCAP), S);
}

void FORMKAPPASY(std::int32_t S, std::int32_t TCAP, double FACTOR, LONGVECTOR& Y)
{
    if (TCAP < 1 || TCAP > MAXPOINTS) return;
    (void)trendex::seasonalSum(series(Y, TCAP), S, FACTOR);
}

void SEASONALFILTER(std::int32_t S, std::int32_t TCAP, double FACTOR, const VECTOR& DENOMINATOR, LONGVECTOR& Y)
{
    // This also limits S to 4 or 12, which bounds the read of DENOMINATOR below.
    if (!SEASONALFILTERUSABLE(S, TCAP)) return;
    trendex::SeasonalCoefficients c;
    c.period = S;
    c.factor = FACTOR;
    c.denominator.assign(&DENOMINATOR[0], &DENOMINATOR[0] + S);
    (void)trendex::applySeasonalFilter(series(Y, TCAP), c, series(Y, TCAP));
}

void TRENDCYCLECOMPONENT(const POLYPARAMETERS& POLYPARAS, RBOX& TRENDBOX, const RBOX& CYCLEBOX, LONGVECTOR& TRENDVECTOR,
                         const LONGVECTOR& CYCLEVEC, bool& WEHAVEATRENDCYCLE)
{
    // A NOPUNCT of zero or less leaves the loop without a pass.
    const std::int32_t T = CYCLEBOX.NOPUNCT < MAXPOINTS ? CYCLEBOX.NOPUNCT : MAXPOINTS;
    for (std::int32_t t = 0; t < T; ++t) {
        TRENDVECTOR[t] =
            POLYORDINATE(t, POLYPARAS.ALPHA, POLYPARAS.GAMMA, POLYPARAS.DELTA, POLYPARAS.POLYDEGREE) + CYCLEVEC[t];
    }
    // The box is made from TRENDVECTOR, so this has to follow the loop.
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    WEHAVEATRENDCYCLE = true;
}
