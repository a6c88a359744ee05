#include "numerics/fourier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "engine/fourier.h"
#include "numerics/complexmath.h"
#include "numerics/filtergains.h"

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

// The gain u = 2 - 2 cos(omega) of the centred twofold difference, formed as
// (2 sin(omega/2))^2: the difference of 2 and 2 cos(omega) would lose the
// leading digits of u near the zero frequency (about five of them at the
// lowest Fourier frequency of 2,501 points), and each re-inflated
// coefficient with them.
double TWOFOLDDIFFERENCEGAIN(double OMEGA)
{
    const double X = 2 * std::sin(OMEGA / 2);
    return X * X;
}

// The gain weighting shared by the ordinate routines: ALPHA[0] and BETA[0]
// dropped, ALPHA[j] and BETA[j] for j = 1 .. UPPER multiplied by
// FACTOR(j FOURIERINC).
template <typename GAINFUNCTION>
void WEIGHTCOEFFICIENTS(std::int32_t UPPER, double FOURIERINC, FOURIERVEC& ALPHA, FOURIERVEC& BETA, GAINFUNCTION FACTOR)
{
    if (UPPER > HALFMAXARRAY) return;
    ALPHA[0] = 0;
    BETA[0] = 0;
    for (std::int32_t j = 1; j <= UPPER; ++j) {
        const double G = FACTOR(j * FOURIERINC);
        ALPHA[j] = ALPHA[j] * G;
        BETA[j] = BETA[j] * G;
    }
}

// Below and above a seasonal frequency H: the neighbours H - J FOURIERINC for
// J = COUNT down to 1 and then H itself, or H + J FOURIERINC for J = 1 ..
// COUNT. Q counts the frequencies stored.
void BELOW(double H, std::int32_t COUNT, double FOURIERINC, VECTOR& FREQUENCYPOINTS, std::int32_t& Q)
{
    for (std::int32_t J = COUNT; J >= 0; --J) FREQUENCYPOINTS[++Q] = H - J * FOURIERINC;
}

void ABOVE(double H, std::int32_t COUNT, double FOURIERINC, VECTOR& FREQUENCYPOINTS, std::int32_t& Q)
{
    for (std::int32_t J = 1; J <= COUNT; ++J) FREQUENCYPOINTS[++Q] = H + J * FOURIERINC;
}

// How many frequencies BELOW and ABOVE store for a count.
std::int64_t BELOWCOUNT(std::int32_t COUNT) { return COUNT >= 0 ? std::int64_t{COUNT} + 1 : 0; }
std::int64_t ABOVECOUNT(std::int32_t COUNT) { return COUNT > 0 ? COUNT : 0; }

// The k-th multiple of pi/6 and of pi/2, formed by one multiplication so that
// the last harmonic is pi exactly.
double MONTHLYHARMONIC(std::int32_t k) { return k * std::numbers::pi / 6; }
double QUARTERLYHARMONIC(std::int32_t k) { return k * std::numbers::pi / 2; }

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
    if (DIFFORDER < 1 || LOWERCUTINT < 0 || UPPERCUTINT > HALFMAXARRAY) return;
    for (std::int32_t j = LOWERCUTINT; j <= UPPERCUTINT; ++j) {
        const double GAINFACTOR = 1 / TWOFOLDDIFFERENCEGAIN(j * FOURIERINC);
        ALPHA[j] = ALPHA[j] * GAINFACTOR;
        BETA[j] = BETA[j] * GAINFACTOR;
    }
}

void BUTTERFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    WEIGHTCOEFFICIENTS(UPPERINT, FOURIERINC, ALPHA, BETA,
                       [&](double omega) { return BUTTERWORTHGAIN(FILTERSPEC, omega); });
}

void HPFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                          FOURIERVEC& BETA)
{
    WEIGHTCOEFFICIENTS(UPPERINT, FOURIERINC, ALPHA, BETA,
                       [&](double omega) { return HODRICKPRESCOTTGAIN(FILTERSPEC, omega); });
}

void INFLATEBUTTERORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                            FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    // G = u^(n-1) / (u^n + v^n) = 1 / (u (1 + (v/u)^n)), with v/u = q^2 and
    // q = cot(omega/2) / cot(c/2). The powers u^n and v^n underflow together
    // near the zero frequency (the guard makes each 0 below e^-80, and their
    // ratio 0/0); the power of the ratio only decides how much of 1/u is
    // kept: the guard's 0 keeps all of it, its ceiling e^80 keeps less than
    // e^-80 of it, as the exact power would to rounding.
    const double n = FILTERSPEC.FILTERORDER;
    const double c = FILTERSPEC.CUTOFF * std::numbers::pi / 180;
    const double COTCUT = COTAN(c / 2);
    WEIGHTCOEFFICIENTS(NYQUISTINT, FOURIERINC, ALPHA, BETA, [&](double omega) {
        const double u = TWOFOLDDIFFERENCEGAIN(omega);
        const double q = COTAN(omega / 2) / COTCUT;
        return 1 / (u * (1 + REALPOWER(q, 2 * n)));
    });
}

void INFLATEHPORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                        FOURIERVEC& BETA)
{
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    WEIGHTCOEFFICIENTS(UPPERINT, FOURIERINC, ALPHA, BETA, [&](double omega) {
        const double X = 2 * std::sin(omega / 2);
        return LAMBDA * X * X / (1 + LAMBDA * REALPOWER(X, 4));
    });
}

void INFLATEBINOMIALORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    // G = (1 - c^n) / (2 sin(omega/2))^2 with c = cos(omega/2). Near the zero
    // frequency c^n is close to 1 and the difference loses its leading
    // digits; with 1 - c^n = (1 - c)(1 + c + ... + c^(n-1)), 1 - c =
    // 2 sin(omega/4)^2 and 2 sin(omega/2) = 4 sin(omega/4) cos(omega/4),
    // G = (1 + c + ... + c^(n-1)) / (8 cos(omega/4)^2), with no difference
    // and no power left to underflow. n is the order, a whole number (0 gives
    // G = 0, as 1 - c^0 does).
    const std::int32_t n = FILTERSPEC.FILTERORDER;
    WEIGHTCOEFFICIENTS(NYQUISTINT, FOURIERINC, ALPHA, BETA, [&](double omega) {
        const double c = std::cos(omega / 2);
        double SUM = 0;
        for (std::int32_t k = 0; k < n; ++k) SUM = 1 + c * SUM;
        const double QUARTER = std::cos(omega / 4);
        return SUM / (8 * QUARTER * QUARTER);
    });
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
    std::int64_t count = 0;
    if (DATAFREQUENCY == MONTHLY) {
        for (std::int32_t I = 1; I <= 11; ++I)
            count += (I % 2 == 1) ? BELOWCOUNT(ADJACENTPOINTS[I]) : ABOVECOUNT(ADJACENTPOINTS[I]);
    } else if (DATAFREQUENCY == QUARTERLY) {
        count = BELOWCOUNT(ADJACENTPOINTS[1]) + ABOVECOUNT(ADJACENTPOINTS[2]) + BELOWCOUNT(ADJACENTPOINTS[3]);
    }
    return count;
}

void SUPPLEMENTARYPOINTS(const RBOX& RESIDUEBOX, double FOURIERINC, const SHORTINTVEC& ADJACENTPOINTS,
                         VECTOR& FREQUENCYPOINTS, std::int32_t& NUMBEROFPOINTS)
{
    const std::int32_t FREQUENCY = RESIDUEBOX.DATAFREQUENCY;
    const std::int64_t count = SUPPLEMENTARYPOINTCOUNT(ADJACENTPOINTS, FREQUENCY);
    if (count < 1 || count > MAXFREQUENCYPOINTS) {
        NUMBEROFPOINTS = 0;
        return;
    }
    std::int32_t Q = 0;
    if (FREQUENCY == MONTHLY) {
        // Odd entries: neighbours below a harmonic and the harmonic itself;
        // even entries: neighbours above the harmonic just passed.
        for (std::int32_t I = 1; I <= 11; ++I) {
            const double FHARMONIC = MONTHLYHARMONIC((I + 1) / 2);
            if (I % 2 == 1) {
                BELOW(FHARMONIC, ADJACENTPOINTS[I], FOURIERINC, FREQUENCYPOINTS, Q);
            } else {
                ABOVE(FHARMONIC, ADJACENTPOINTS[I], FOURIERINC, FREQUENCYPOINTS, Q);
            }
        }
    } else {
        BELOW(QUARTERLYHARMONIC(1), ADJACENTPOINTS[1], FOURIERINC, FREQUENCYPOINTS, Q);
        ABOVE(QUARTERLYHARMONIC(1), ADJACENTPOINTS[2], FOURIERINC, FREQUENCYPOINTS, Q);
        BELOW(QUARTERLYHARMONIC(2), ADJACENTPOINTS[3], FOURIERINC, FREQUENCYPOINTS, Q);
    }
    NUMBEROFPOINTS = Q;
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
