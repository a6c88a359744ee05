#include "numerics/filtergains.h"

#include <cmath>
#include <numbers>

#include "numerics/complexmath.h"

namespace {
constexpr double PI = std::numbers::pi;
// Highest degree a pole or zero set in a COMPLEXVECTOR can hold.
constexpr std::int32_t MAXROOTS = COMPLEXVECTOR::HIGH;

std::int32_t clampRoots(std::int32_t N) { return N > MAXROOTS ? MAXROOTS : N; }
std::int32_t clampCoefficients(std::int32_t Q) { return Q > VECTOR::HIGH ? VECTOR::HIGH : Q; }
}  // namespace

void LAURENT(const VECTOR& MU, VECTOR& GAMMA, std::int32_t Q)
{
    Q = clampCoefficients(Q);
    // A copy of the coefficients, so that GAMMA may be the vector MU itself.
    VECTOR M;
    for (std::int32_t j = 0; j <= Q; ++j) M[j] = MU[j];
    for (std::int32_t i = 0; i <= Q; ++i) {
        double sum = 0;
        for (std::int32_t j = 0; j <= Q - i; ++j) sum += M[j] * M[j + i];
        GAMMA[i] = sum;
    }
}

void BUTTERWORTHDIGITALPOLES(std::int32_t N, double DIGITALCUT, COMPLEXVECTOR& POLES)
{
    N = clampRoots(N);
    const double W = TAN(DIGITALCUT / 2);
    for (std::int32_t k = 1; k <= N; ++k) {
        const double THETA = PI * (2 * k - 1) / (2 * N);
        const double DELTA = 1 + (2 * std::sin(THETA) + W) * W;
        POLES[k].RE = (1 - W * W) / DELTA;
        POLES[k].IM = 2 * W * std::cos(THETA) / DELTA;
    }
}

void BUTTERWORTHDIGITALZEROS(std::int32_t N, COMPLEXVECTOR& ZEROS)
{
    N = clampRoots(N);
    for (std::int32_t k = 1; k <= N; ++k) ZEROS[k] = COMPLEX{-1, 0};
}

void SEASONALZEROS(std::int32_t S, COMPLEXVECTOR& ZEROS)
{
    if (S == 4) {
        ZEROS[1] = COMPLEX{0, 1};
        ZEROS[2] = COMPLEX{-1, 0};
        ZEROS[3] = COMPLEX{0, -1};
        return;
    }
    if (S == 12) {
        // The twelfth roots of unity by symmetry from pi/6 and pi/3, the four
        // on the axes exact.
        const double C6 = std::cos(PI / 6), S6 = std::sin(PI / 6);
        const double C3 = std::cos(PI / 3), S3 = std::sin(PI / 3);
        ZEROS[1] = COMPLEX{C6, S6};
        ZEROS[2] = COMPLEX{C3, S3};
        ZEROS[3] = COMPLEX{0, 1};
        ZEROS[4] = COMPLEX{-C3, S3};
        ZEROS[5] = COMPLEX{-C6, S6};
        ZEROS[6] = COMPLEX{-1, 0};
        ZEROS[7] = COMPLEX{-C6, -S6};
        ZEROS[8] = COMPLEX{-C3, -S3};
        ZEROS[9] = COMPLEX{0, -1};
        ZEROS[10] = COMPLEX{C3, -S3};
        ZEROS[11] = COMPLEX{C6, -S6};
        return;
    }
    const std::int32_t last = clampRoots(S - 1);
    for (std::int32_t k = 1; k <= last; ++k) {
        const double angle = 2 * PI * k / S;
        ZEROS[k] = COMPLEX{std::cos(angle), std::sin(angle)};
    }
}

void COMBINEDCOEFFICIENTS(double LAMBDA, double RHO, double& FACTOR, std::int32_t S, VECTOR& NUMERATOR,
                          VECTOR& DENOMINATOR)
{
    if (S < 1) return;
    S = clampCoefficients(S);
    VECTOR MU, GAMMA;
    MU[0] = 1;
    for (std::int32_t j = 1; j <= S - 1; ++j) MU[j] = MU[j - 1] * RHO;
    LAURENT(MU, GAMMA, S - 1);
    for (std::int32_t j = 0; j <= S - 1; ++j) DENOMINATOR[j] = LAMBDA * GAMMA[j] + (S - j);
    double atOne = 0;
    for (std::int32_t j = 1; j <= S - 1; ++j) atOne += DENOMINATOR[j];
    atOne = DENOMINATOR[0] + 2 * atOne;
    // The denominator at z = 1 over S squared (for S = 4 the same as times
    // 0.0625, a power of two, so exactly the same value).
    FACTOR = atOne / (static_cast<double>(S) * S);
    for (std::int32_t j = 0; j <= S - 1; ++j) NUMERATOR[j] = (S - j) * FACTOR;
}

double FIRFILTERGAIN(double OMEGA, const FILTERRECORD& FILTERSPEC, const VECTOR& FIRVEC)
{
    const std::int32_t M = clampCoefficients((FILTERSPEC.FILTERSPAN - 1) / 2);
    double sum = 0;
    for (std::int32_t j = 1; j <= M; ++j) sum += FIRVEC[j] * std::cos(j * OMEGA);
    return FIRVEC[0] + 2 * sum;
}

double DIGITALBUTTERGAIN(double OMEGA, const FILTERRECORD& FILTERSPEC)
{
    const double X = TAN(OMEGA / 2) * COTAN(FILTERSPEC.CUTOFF / 2);
    return 1 / (1 + POWER(X, 2 * FILTERSPEC.FILTERORDER));
}

double HPGAIN(double OMEGA, double LAMBDA)
{
    const double X = 2 * std::sin(OMEGA / 2);
    return 1 / (1 + LAMBDA * POWER(X, 4));
}

double HODRICKPRESCOTTGAIN(const FILTERRECORD& FILTERSPEC, double OMEGA)
{
    return HPGAIN(OMEGA, FILTERSPEC.SMOOTHINGPARAMETER);
}

double BUTTERWORTHGAIN(const FILTERRECORD& FILTERSPEC, double OMEGA)
{
    const double cutoff = FILTERSPEC.CUTOFF * PI / 180;
    const double X = TAN(OMEGA / 2) * COTAN(cutoff / 2);
    return 1 / (1 + REALPOWER(X, 2.0 * FILTERSPEC.FILTERORDER));
}

double SEASFILTERGAIN(double OMEGA, std::int32_t S, const VECTOR& NUMERATOR, const VECTOR& DENOMINATOR)
{
    S = clampCoefficients(S);
    // Near a seasonal frequency the numerator is a small difference of terms of
    // order S: extended precision keeps its zeros within about 1E-15.
    const long double W = OMEGA;
    long double numer = 0, denom = 0;
    for (std::int32_t j = 1; j <= S - 1; ++j) {
        const long double c = std::cos(j * W);
        numer += NUMERATOR[j] * c;
        denom += DENOMINATOR[j] * c;
    }
    numer = NUMERATOR[0] + 2 * numer;
    denom = DENOMINATOR[0] + 2 * denom;
    return static_cast<double>(numer / denom);
}

void GAINFREQUENCIES(std::int32_t BOXWDT, LONGVECTOR& OMEGA)
{
    if (BOXWDT < 0) BOXWDT = 0;
    if (BOXWDT > MAXARRAY) BOXWDT = MAXARRAY;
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
    if (BOXWDT < 0) BOXWDT = 0;
    if (BOXWDT > MAXARRAY) BOXWDT = MAXARRAY;
    LONGVECTOR FREQUENCIES;
    GAINFREQUENCIES(BOXWDT, FREQUENCIES);
    double YMAX = 0, YMIN = 0;
    for (std::int32_t I = 0; I <= BOXWDT; ++I) {
        const double OMEGA = FREQUENCIES[I];
        double gain = 0;
        switch (FILTERSPEC.FILTERFAMILY) {
        case BUTTERWORTH: gain = DIGITALBUTTERGAIN(OMEGA, FILTERSPEC); break;
        case HODRICKPRESCOTT: gain = HPGAIN(OMEGA, FILTERSPEC.SMOOTHINGPARAMETER); break;
        case DESEASONING: gain = SEASFILTERGAIN(OMEGA, FILTERSPEC.SEASONALITY, NUMERATOR, DENOMINATOR); break;
        case HENDERSON:
        case BAXTERKING:
        case BINOMIAL: gain = FIRFILTERGAIN(OMEGA, FILTERSPEC, FIRVEC); break;
        default: break;
        }
        DATAVECTOR[I] = gain;
        if (gain > YMAX) YMAX = gain;
        if (gain < YMIN) YMIN = gain;
    }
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
