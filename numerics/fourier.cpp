#include "numerics/fourier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fourier.h"
#include "engine/frequency.h"
#include "numerics/complexmath.h"

namespace {

constexpr std::int32_t LONGESTSERIES = MAXARRAY + 1;

// The first T values of a series.
std::span<const double> SERIES(const LONGVECTOR& Y, std::int32_t T) { return {&Y[0], static_cast<std::size_t>(T)}; }

// The coefficients j = 0 .. U of a FOURIERVEC.
std::span<double> FIRSTCOEFFICIENTS(FOURIERVEC& V, std::int32_t U) { return {&V[0], static_cast<std::size_t>(U) + 1}; }
std::span<const double> FIRSTCOEFFICIENTS(const FOURIERVEC& V, std::int32_t U)
{
    return {&V[0], static_cast<std::size_t>(U) + 1};
}

// The synthesis shared by FOURIERSYNTHESIS and BANDPASSSYNTHESIS: the
// engine's synthesis of the band FIRST .. LAST (FIRST above LAST: none) into
// the first T = DATABOX.NOPUNCT values of DATAVECTOR, then the extent of the
// result in DATABOX. Coefficients that are not finite give values that are not
// finite, as any arithmetic would.
void SYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, std::int32_t FIRST, std::int32_t LAST, const FOURIERVEC& ALPHA,
               const FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const std::span<double> x(&DATAVECTOR[0], static_cast<std::size_t>(T));
    const std::int32_t UPPER = LAST < 0 ? 0 : LAST;
    const std::int32_t LOWER = FIRST > LAST ? UPPER + 1 : FIRST;
    const trendex::FourierBand band{static_cast<std::size_t>(LOWER), static_cast<std::size_t>(UPPER)};
    if (!trendex::fourierSynthesis(FIRSTCOEFFICIENTS(ALPHA, UPPER), FIRSTCOEFFICIENTS(BETA, UPPER), band, x).ok())
        std::fill(x.begin(), x.end(), std::numeric_limits<double>::quiet_NaN());

    // The extremes start from 0, so that the range always contains 0.
    double YMAX = 0;
    double YMIN = 0;
    for (std::int32_t k = 0; k < T; ++k) {
        YMAX = RMAX(DATAVECTOR[k], YMAX);
        YMIN = RMIN(DATAVECTOR[k], YMIN);
    }
    DATABOX.YMAX = YMAX;
    DATABOX.YMIN = YMIN;
    DATABOX.XMAX = T - 1;
    DATABOX.XMIN = 0;
    DATABOX.XLB = 0;
    DATABOX.XRB = T - 1;
}

bool SERIESLENGTHOK(std::int32_t T) { return T >= 1 && T <= LONGESTSERIES; }

// The engine's description of the filter of a FILTERRECORD, for the
// coefficient weightings: the Butterworth cut-off in radians, an order below
// 0 taken as 0 (which the Butterworth filter refuses and the binomial one
// takes as passing nothing to the cycle).
trendex::FrequencyFilterParams FILTEROF(trendex::FrequencyFamily FAMILY, const FILTERRECORD& FILTERSPEC)
{
    trendex::FrequencyFilterParams params;
    params.family = FAMILY;
    params.cutoff = FILTERSPEC.CUTOFF * std::numbers::pi / 180;
    params.order = FILTERSPEC.FILTERORDER < 0 ? 0 : static_cast<std::size_t>(FILTERSPEC.FILTERORDER);
    params.lambda = FILTERSPEC.SMOOTHINGPARAMETER;
    return params;
}

// The engine's weighting of ALPHA[LOWER .. UPPER] and BETA[LOWER .. UPPER]
// at the frequencies j FOURIERINC. Arguments the engine refuses (a
// parameter out of range, a spacing not above 0, an ideal band from 0 on the
// differencing route) change nothing, as do indices outside the vectors.
void WEIGHTCOEFFICIENTS(const trendex::FrequencyFilterParams& PARAMS, trendex::FrequencyRoute ROUTE, std::int32_t LOWER,
                        std::int32_t UPPER, double FOURIERINC, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    if (LOWER < 0 || UPPER < 0 || UPPER > HALFMAXARRAY) return;
    const trendex::FourierBand band{static_cast<std::size_t>(LOWER), static_cast<std::size_t>(UPPER)};
    (void)trendex::weightFourierCoefficients(PARAMS, ROUTE, FOURIERINC, band, FIRSTCOEFFICIENTS(ALPHA, UPPER),
                                             FIRSTCOEFFICIENTS(BETA, UPPER));
}

// The gain weightings of the lowpass families drop the zero frequency: with
// an upper index below 0 that is all they do.
void WEIGHTFROMZERO(const trendex::FrequencyFilterParams& PARAMS, trendex::FrequencyRoute ROUTE, std::int32_t UPPER,
                    double FOURIERINC, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    WEIGHTCOEFFICIENTS(PARAMS, ROUTE, 0, UPPER < 0 ? 0 : UPPER, FOURIERINC, ALPHA, BETA);
}

// How many frequencies a count of neighbours below a seasonal frequency (with
// the frequency itself) and above it stand for; a negative count, which
// SUPPLEMENTARYPOINTS refuses, counts as none.
std::int64_t BELOWCOUNT(std::int32_t COUNT) { return COUNT >= 0 ? std::int64_t{COUNT} + 1 : 0; }
std::int64_t ABOVECOUNT(std::int32_t COUNT) { return COUNT > 0 ? COUNT : 0; }

// The entries of ADJACENTPOINTS that a data frequency uses: 11 for monthly
// data, 3 for quarterly, none for any other.
std::int32_t SEASONALENTRIES(std::int32_t DATAFREQUENCY)
{
    if (DATAFREQUENCY == MONTHLY) return 11;
    if (DATAFREQUENCY == QUARTERLY) return 3;
    return 0;
}

}  // namespace

void BANDPASSCOEFFICIENTS(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, double FOURIERINC,
                          std::int32_t LOWERCUTINT, std::int32_t UPPERCUTINT, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    if (!SERIESLENGTHOK(T) || UPPERCUTINT > HALFMAXARRAY) return;
    // A negative lower index starts the band at 1, as the zero frequency has
    // its own rule; a negative upper one leaves only the mean, when asked for.
    const std::int32_t L = LOWERCUTINT < 0 ? 1 : LOWERCUTINT;
    const std::int32_t U = UPPERCUTINT < 0 ? 0 : UPPERCUTINT;
    if (UPPERCUTINT < 0 && L != 0) return;
    FOURIERVEC A;
    FOURIERVEC B;
    const trendex::Status status =
        trendex::fourierCoefficients(SERIES(DATAVECTOR, T), {static_cast<std::size_t>(L), static_cast<std::size_t>(U)},
                                     FIRSTCOEFFICIENTS(A, U), FIRSTCOEFFICIENTS(B, U));
    // A series with a value that is not finite gives coefficients that are
    // not finite, as any arithmetic would.
    for (std::int32_t j = 0; j <= U; ++j) {
        A[j] = status.ok() ? A[j] : (j < L ? 0.0 : std::numeric_limits<double>::quiet_NaN());
        B[j] = status.ok() ? B[j] : (j < L || j == 0 ? 0.0 : std::numeric_limits<double>::quiet_NaN());
    }
    // The Nyquist frequency of an even sample has its rule only at the upper
    // end of the band: inside a band reaching beyond it, it is an ordinary
    // frequency (the sine there is 0 all the same).
    if (T % 2 == 0 && 2 * U != T && L <= T / 2 && T / 2 < U) A[T / 2] *= 2;
    if (UPPERCUTINT < 0) {
        ALPHA[0] = A[0];
        return;
    }
    for (std::int32_t j = 0; j <= U; ++j) {
        ALPHA[j] = A[j];
        BETA[j] = B[j];
    }
}

void INFLATEFOURIERCOEFFICIENTS(std::int32_t DIFFORDER, std::int32_t LOWERCUTINT, std::int32_t UPPERCUTINT,
                                double FOURIERINC, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    if (DIFFORDER < 1) return;
    // An ideal band: 1 / u over it.
    trendex::FrequencyFilterParams band;
    band.family = trendex::FrequencyFamily::idealBandpass;
    band.lower = 0;
    band.upper = std::numbers::pi;
    WEIGHTCOEFFICIENTS(band, trendex::FrequencyRoute::differencing, LOWERCUTINT, UPPERCUTINT, FOURIERINC, ALPHA, BETA);
}

void BUTTERFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    WEIGHTFROMZERO(FILTEROF(trendex::FrequencyFamily::butterworth, FILTERSPEC), trendex::FrequencyRoute::residuals,
                   UPPERINT, FOURIERINC, ALPHA, BETA);
}

void HPFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                          FOURIERVEC& BETA)
{
    WEIGHTFROMZERO(FILTEROF(trendex::FrequencyFamily::hodrickPrescott, FILTERSPEC), trendex::FrequencyRoute::residuals,
                   UPPERINT, FOURIERINC, ALPHA, BETA);
}

void INFLATEBUTTERORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                            FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    WEIGHTFROMZERO(FILTEROF(trendex::FrequencyFamily::butterworth, FILTERSPEC), trendex::FrequencyRoute::differencing,
                   NYQUISTINT, FOURIERINC, ALPHA, BETA);
}

void INFLATEHPORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                        FOURIERVEC& BETA)
{
    WEIGHTFROMZERO(FILTEROF(trendex::FrequencyFamily::hodrickPrescott, FILTERSPEC),
                   trendex::FrequencyRoute::differencing, UPPERINT, FOURIERINC, ALPHA, BETA);
}

void INFLATEBINOMIALORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    WEIGHTFROMZERO(FILTEROF(trendex::FrequencyFamily::binomial, FILTERSPEC), trendex::FrequencyRoute::differencing,
                   NYQUISTINT, FOURIERINC, ALPHA, BETA);
}

void FOURIERSYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, double FOURIERINC, std::int32_t CUTOFFINT,
                      const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    if (!SERIESLENGTHOK(DATABOX.NOPUNCT) || CUTOFFINT > HALFMAXARRAY) return;
    // ALPHA[0] and the terms 1 .. CUTOFFINT: the band from 0.
    SYNTHESIS(DATABOX, DATAVECTOR, 0, CUTOFFINT < 0 ? 0 : CUTOFFINT, ALPHA, BETA);
}

void BANDPASSSYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, double FOURIERINC, std::int32_t LOWERCUTINT,
                       std::int32_t UPPERCUTINT, const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    if (!SERIESLENGTHOK(DATABOX.NOPUNCT) || LOWERCUTINT < 0 || UPPERCUTINT > HALFMAXARRAY) return;
    SYNTHESIS(DATABOX, DATAVECTOR, LOWERCUTINT, UPPERCUTINT, ALPHA, BETA);
}

std::int64_t SUPPLEMENTARYPOINTCOUNT(const SHORTINTVEC& ADJACENTPOINTS, std::int32_t DATAFREQUENCY)
{
    // Odd entries count the neighbours below a seasonal frequency, which come
    // with the frequency itself; even entries those above.
    std::int64_t count = 0;
    for (std::int32_t I = 1; I <= SEASONALENTRIES(DATAFREQUENCY); ++I)
        count += (I % 2 == 1) ? BELOWCOUNT(ADJACENTPOINTS[I]) : ABOVECOUNT(ADJACENTPOINTS[I]);
    return count;
}

void SUPPLEMENTARYPOINTS(const RBOX& RESIDUEBOX, double FOURIERINC, const SHORTINTVEC& ADJACENTPOINTS,
                         VECTOR& FREQUENCYPOINTS, std::int32_t& NUMBEROFPOINTS)
{
    NUMBEROFPOINTS = 0;
    const std::int32_t FREQUENCY = RESIDUEBOX.DATAFREQUENCY;
    const std::int32_t ENTRIES = SEASONALENTRIES(FREQUENCY);
    const std::int64_t count = SUPPLEMENTARYPOINTCOUNT(ADJACENTPOINTS, FREQUENCY);
    if (ENTRIES == 0 || count > MAXFREQUENCYPOINTS) return;
    trendex::BandstopParams params;
    params.yearLength = static_cast<std::size_t>(FREQUENCY);
    for (std::int32_t I = 1; I <= ENTRIES; ++I) {
        if (ADJACENTPOINTS[I] < 0) return;
        params.neighbours.push_back(static_cast<std::size_t>(ADJACENTPOINTS[I]));
    }
    const trendex::Result<std::vector<double>> frequencies = trendex::bandstopFrequencies(params, FOURIERINC);
    if (!frequencies) return;
    const std::vector<double>& omegas = frequencies.value();
    for (std::size_t q = 0; q < omegas.size(); ++q) FREQUENCYPOINTS[static_cast<std::int32_t>(q) + 1] = omegas[q];
    NUMBEROFPOINTS = static_cast<std::int32_t>(omegas.size());
}

void SEASONALCOEFFICIENTS(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, const VECTOR& FREQUENCYPOINTS,
                          std::int32_t NUMBOFPOINTS, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const std::int32_t P = NUMBOFPOINTS;
    if (!SERIESLENGTHOK(T) || P < 1 || P > MAXFREQUENCYPOINTS) return;
    // The frequencies 1 .. P - 1 need not be Fourier frequencies: the
    // engine's sums at chosen frequencies; the last is taken as pi, its
    // cosine counted once.
    const std::span<const double> y = SERIES(DATAVECTOR, T);
    const auto Q = static_cast<std::size_t>(P - 1);
    const std::span<const double> omegas(&FREQUENCYPOINTS[1], Q);
    const trendex::Status status =
        trendex::frequencyCoefficients(y, omegas, std::span<double>(&ALPHA[1], Q), std::span<double>(&BETA[1], Q));
    const trendex::Result<double> nyquist = trendex::nyquistCoefficient(y);
    // Frequencies or a series with values that are not finite give
    // coefficients that are not finite, as any arithmetic would.
    if (!status.ok()) {
        for (std::int32_t J = 1; J < P; ++J) ALPHA[J] = BETA[J] = std::numeric_limits<double>::quiet_NaN();
    }
    ALPHA[P] = nyquist.ok() ? nyquist.value() : std::numeric_limits<double>::quiet_NaN();
}

void SEASONALSYNTHESIS(const RBOX& DATABOX, LONGVECTOR& SEASONALVECTOR, const VECTOR& FREQUENCYPOINTS,
                       std::int32_t NUMBOFPOINTS, const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const std::int32_t P = NUMBOFPOINTS;
    if (!SERIESLENGTHOK(T) || P < 1 || P > MAXFREQUENCYPOINTS) return;
    // The frequencies 1 .. P - 1 and then pi with ALPHA[P] alone (its sine
    // vanishes, so BETA[P] plays no part).
    const auto count = static_cast<std::size_t>(P);
    std::vector<double> omegas(&FREQUENCYPOINTS[1], &FREQUENCYPOINTS[1] + count);
    std::vector<double> beta(&BETA[1], &BETA[1] + count);
    omegas.back() = std::numbers::pi;
    beta.back() = 0;
    const std::span<double> x(&SEASONALVECTOR[0], static_cast<std::size_t>(T));
    if (!trendex::frequencySynthesis(omegas, std::span<const double>(&ALPHA[1], count), beta, x).ok())
        std::fill(x.begin(), x.end(), std::numeric_limits<double>::quiet_NaN());
}
