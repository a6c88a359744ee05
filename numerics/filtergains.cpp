/*
 * These routines turn the program's fixed arrays and filter records into engine parameters and
 * copy the results back. Routines that fill arrays write nothing when the engine refuses, whereas
 * the single-frequency gains answer NaN. Only the FIR gain is summed here directly.
 * GETFILTERGAINVECTOR ties the gains together: it takes its grid from GAINFREQUENCIES, calls the
 * gain of the record's family at each point and describes the row in FILTERBOX.
 */
#include "numerics/filtergains.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "engine/roots.h"
#include "engine/wiener.h"

namespace {
constexpr double PI = std::numbers::pi;
// Highest degree a pole or zero set in a COMPLEXVECTOR can hold.
constexpr std::int32_t MAXROOTS = COMPLEXVECTOR::HIGH;

// Only the upper end is held, here and in clampCoefficients. Zero and negative values pass
// through, for the caller or the engine to deal with.
std::int32_t clampRoots(std::int32_t N) { return N > MAXROOTS ? MAXROOTS : N; }
std::int32_t clampCoefficients(std::int32_t Q) { return Q > VECTOR::HIGH ? VECTOR::HIGH : Q; }

// Elements 1 .. min(n, 20) of SET := the points.
void storeSet(const std::vector<trendex::Complex>& points, COMPLEXVECTOR& SET)
{
    // The points count from 0 and the set from 1. Element 0 and the elements after n keep what
    // they held, so a caller must know the size of the set.
    const std::int32_t n = clampRoots(static_cast<std::int32_t>(points.size()));
    for (std::int32_t k = 1; k <= n; ++k) {
        const trendex::Complex p = points[static_cast<std::size_t>(k - 1)];
        SET[k] = COMPLEX{p.real(), p.imag()};
    }
}

// A gain of the engine at one frequency; NaN when it refuses the parameters.
template <typename Params, typename Gain>
double gainAt(double OMEGA, const Params& params, Gain gain)
{
    // The engine works on spans, so the one frequency and the one result are passed as spans of
    // length 1. The status is tested again on return, so a value written before a refusal is not
    // passed on.
    double value = std::numeric_limits<double>::quiet_NaN();
    const trendex::Status status = gain(std::span<const double>(&OMEGA, 1), params, std::span<double>(&value, 1));
    return status.ok() ? value : std::numeric_limits<double>::quiet_NaN();
}
}  // namespace

void LAURENT(const VECTOR& MU, VECTOR& GAMMA, std::int32_t Q)
{
    Q = clampCoefficients(Q);
    if (Q < 0) return;
    // Q is a degree, so Q + 1 coefficients are read. The result has its own storage until the copy
    // below, which is what allows MU and GAMMA to be the same vector. For MU = 1, 0.5 and Q = 1,
    // GAMMA is 1 + 0.25 = 1.25 and 0.5.
    const std::vector<double> gamma =
        trendex::laurentCoefficients(std::span<const double>(&MU[0], static_cast<std::size_t>(Q) + 1));
    for (std::int32_t i = 0; i <= Q; ++i) GAMMA[i] = gamma[static_cast<std::size_t>(i)];
}

void BUTTERWORTHDIGITALPOLES(std::int32_t N, double DIGITALCUT, COMPLEXVECTOR& POLES)
{
    // The order is reduced before the poles are computed, so an order of 25 gives the complete set
    // of an order 20 filter, not 20 of 25 poles.
    N = clampRoots(N);
    const trendex::Result<trendex::PolesAndZeros> set =
        trendex::butterworthPolesAndZeros(trendex::ButterworthParams{N, DIGITALCUT});
    if (set.ok()) storeSet(set.value().poles, POLES);
}

void BUTTERWORTHDIGITALZEROS(std::int32_t N, COMPLEXVECTOR& ZEROS)
{
    const trendex::Result<std::vector<trendex::Complex>> zeros = trendex::butterworthZeros(clampRoots(N));
    if (zeros.ok()) storeSet(zeros.value(), ZEROS);
}

void SEASONALZEROS(std::int32_t S, COMPLEXVECTOR& ZEROS)
{
    // S is not reduced first, because that would move the zeros to other angles. S = 24 yields 23
    // zeros, of which storeSet keeps the first 20.
    const trendex::Result<std::vector<trendex::Complex>> zeros = trendex::seasonalZeros(S);
    if (zeros.ok()) storeSet(zeros.value(), ZEROS);
}

void COMBINEDCOEFFICIENTS(double LAMBDA, double RHO, double& FACTOR, std::int32_t S, VECTOR& NUMERATOR,
                          VECTOR& DENOMINATOR)
{
    if (S < 1) return;
    S = clampCoefficients(S);
    const trendex::Result<trendex::SeasonalCoefficients> c =
        trendex::seasonalCoefficients(trendex::SeasonalParams{S, LAMBDA, RHO});
    // FACTOR and both vectors are written only past this point, so a refusal leaves a consistent
    // earlier set in place.
    if (!c.ok()) return;
    for (std::int32_t j = 0; j < S; ++j) {
        DENOMINATOR[j] = c.value().denominator[static_cast<std::size_t>(j)];
        NUMERATOR[j] = c.value().numerator[static_cast<std::size_t>(j)];
    }
    FACTOR = c.value().factor;
}

double FIRFILTERGAIN(double OMEGA, const FILTERRECORD& FILTERSPEC, const VECTOR& FIRVEC)
{
    // Integer division drops the odd half: span 13 gives M = 6 and span 12 gives 5. A span of 2 or
    // less gives no lags, and the gain is FIRVEC[0] alone.
    const std::int32_t M = clampCoefficients((FILTERSPEC.FILTERSPAN - 1) / 2);
    double sum = 0;
    for (std::int32_t j = 1; j <= M; ++j) sum += FIRVEC[j] * std::cos(j * OMEGA);
    // Lags j and -j share a weight, hence the factor 2. Weights 0.5 and 0.25 give 0.5 + 2 * 0.25 =
    // 1 at frequency 0, and 0.5 - 0.5 = 0 at pi.
    return FIRVEC[0] + 2 * sum;
}

double DIGITALBUTTERGAIN(double OMEGA, const FILTERRECORD& FILTERSPEC)
{
    return gainAt(OMEGA, trendex::ButterworthParams{FILTERSPEC.FILTERORDER, FILTERSPEC.CUTOFF},
                  [](auto w, const auto& p, auto g) { return trendex::butterworthGain(w, p, g); });
}

double HPGAIN(double OMEGA, double LAMBDA)
{
    return gainAt(OMEGA, trendex::HpParams{LAMBDA},
                  [](auto w, const auto& p, auto g) { return trendex::hpGain(w, p, g); });
}

double HODRICKPRESCOTTGAIN(const FILTERRECORD& FILTERSPEC, double OMEGA)
{
    return HPGAIN(OMEGA, FILTERSPEC.SMOOTHINGPARAMETER);
}

double BUTTERWORTHGAIN(const FILTERRECORD& FILTERSPEC, double OMEGA)
{
    // The conversion is made on a copy, so the caller's record stays in degrees. A cut-off of 90
    // becomes pi / 2; a record already in radians belongs with DIGITALBUTTERGAIN, or it would be
    // scaled twice.
    FILTERRECORD radians = FILTERSPEC;
    radians.CUTOFF = FILTERSPEC.CUTOFF * PI / 180;
    return DIGITALBUTTERGAIN(OMEGA, radians);
}

double SEASFILTERGAIN(double OMEGA, std::int32_t S, const VECTOR& NUMERATOR, const VECTOR& DENOMINATOR)
{
    S = clampCoefficients(S);
    if (S < 1) return std::numeric_limits<double>::quiet_NaN();
    trendex::SeasonalCoefficients c;
    c.period = S;
    // The end pointer is one past element S - 1, so S coefficients are copied, and S must already
    // be held within the vector. The copy is repeated for every frequency asked for.
    c.numerator.assign(&NUMERATOR[0], &NUMERATOR[0] + S);
    c.denominator.assign(&DENOMINATOR[0], &DENOMINATOR[0] + S);
    return gainAt(OMEGA, c, [](auto w, const auto& p, auto g) { return trendex::seasonalGain(w, p, g); });
}

void GAINFREQUENCIES(std::int32_t BOXWDT, LONGVECTOR& OMEGA)
{
    if (BOXWDT < 0) BOXWDT = 0;
    if (BOXWDT > MAXARRAY) BOXWDT = MAXARRAY;
    // Width 0 makes this a floating-point division by zero, giving infinity. That does no harm:
    // the loop stores W = 0 before adding INC and then ends.
    const double INC = PI / BOXWDT;
    double W = 0;
    for (std::int32_t I = 0; I <= BOXWDT; ++I) {
        OMEGA[I] = W;
        W += INC;
    }
}

void GETFILTERGAINVECTOR(const FILTERRECORD& FILTERSPEC, RBOX& FILTERBOX, const IBOX& SCREENBOX, const VECTOR& FIRVEC,
                         const VECTOR& NUMERATOR, const VECTOR& DENOMINATOR, LONGVECTOR& DATAVECTOR)
{
    std::int32_t BOXWDT = SCREENBOX.X2 - SCREENBOX.X1;
    // The same limits as in GAINFREQUENCIES, so that the loop below reads exactly the frequencies
    // that were filled in. They also keep index BOXWDT within the arrays.
    if (BOXWDT < 0) BOXWDT = 0;
    if (BOXWDT > MAXARRAY) BOXWDT = MAXARRAY;
    LONGVECTOR FREQUENCIES;
    GAINFREQUENCIES(BOXWDT, FREQUENCIES);
    double YMAX = 0, YMIN = 0;
    for (std::int32_t I = 0; I <= BOXWDT; ++I) {
        const double OMEGA = FREQUENCIES[I];
        double gain = 0;
        switch (FILTERSPEC.FILTERFAMILY) {
        // The cut-off is used as it stands and must be in radians here, unlike in BUTTERWORTHGAIN.
        case BUTTERWORTH: gain = DIGITALBUTTERGAIN(OMEGA, FILTERSPEC); break;
        case HODRICKPRESCOTT: gain = HPGAIN(OMEGA, FILTERSPEC.SMOOTHINGPARAMETER); break;
        case DESEASONING: gain = SEASFILTERGAIN(OMEGA, FILTERSPEC.SEASONALITY, NUMERATOR, DENOMINATOR); break;
        case HENDERSON:
        case BAXTERKING:
        case BINOMIAL: gain = FIRFILTERGAIN(OMEGA, FILTERSPEC, FIRVEC); break;
        default: break;
        }
        DATAVECTOR[I] = gain;
        // Both extremes start from 0, so gains between 0.2 and 1 give the range 0 .. 1. A NaN gain
        // fails both comparisons: it is stored in DATAVECTOR but leaves the range alone.
        if (gain > YMAX) YMAX = gain;
        if (gain < YMIN) YMIN = gain;
    }
    // One less than the number of ordinates written: a frame 400 pixels wide has 401 gains and
    // NOPUNCT 400.
    FILTERBOX.NOPUNCT = BOXWDT;
    FILTERBOX.XMAX = PI;
    FILTERBOX.XMIN = 0;
    FILTERBOX.YMAX = YMAX;
    FILTERBOX.YMIN = YMIN;
    FILTERBOX.XRB = PI;
    FILTERBOX.XLB = 0;
    FILTERBOX.YUB = YMAX;
    FILTERBOX.YLB = YMIN;
}
