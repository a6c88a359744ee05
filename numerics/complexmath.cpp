/*
 * Supplies guarded real powers, small trigonometric helpers and complex arithmetic on the
 * program's own COMPLEX and POLAR records. Addition, subtraction and the polar conversions are
 * computed here. Modulus, product, quotient, square root and polynomial division are passed to the
 * engine, with the records converted on the way in and back again on the way out.
 */
#include "numerics/complexmath.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/complexmath.h"
#include "engine/roots.h"

namespace {
// The guard shared by the two powers: |X| below 1E-35 gives 0; otherwise the
// exponent L = N ln|X| is held within -80 to 80.
double guardedPower(double X, double N)
{
    // The sign of X is lost here: -2 to the power 3 gives 8.
    X = std::fabs(X);
    // This must precede the logarithm: for X = 0 and a negative N, L would be plus infinity and
    // the result the ceiling instead of 0.
    if (X < ALMOSTZERO) return 0;
    const double L = N * std::log(X);
    // For X = 10, N = 40 gives L of about 92 and so the ceiling, while N = -40 gives 0.
    if (L < -80) return 0;
    if (L > 80) return EXPEIGHTY;
    return std::exp(L);
}
}  // namespace

std::int32_t MIN(std::int32_t P, std::int32_t Q) { return P < Q ? P : Q; }
// A comparison with NaN is false, so RMAX then returns Y and RMIN returns X.
double RMAX(double X, double Y) { return X > Y ? X : Y; }
double RMIN(double X, double Y) { return X > Y ? Y : X; }

double POWER(double X, std::int32_t N) { return guardedPower(X, static_cast<double>(N)); }
double REALPOWER(double X, double N) { return guardedPower(X, N); }

double TAN(double THETA) { return std::sin(THETA) / std::cos(THETA); }

double COTAN(double THETA)
{
    const double C = std::cos(THETA);
    double S = std::sin(THETA);
    // SIGN(0) is +1, so an angle of 0 gives 1 / 1E-35 = 1E35 rather than a division by zero.
    if (std::fabs(S) < ALMOSTZERO) S = SIGN(S) * ALMOSTZERO;
    return C / S;
}

std::int32_t SIGN(double ALPHA) { return ALPHA < 0 ? -1 : 1; }

double THEARGUMENT(COMPLEX THEPOINT)
{
    double THETA;
    if (THEPOINT.RE == 0)
        THETA = SIGN(THEPOINT.IM) * std::numbers::pi / 2;
    else
        THETA = std::atan(THEPOINT.IM / THEPOINT.RE);
    // atan covers only the right half plane, so points on the left are turned by pi: (-1, 1) goes
    // from -pi/4 to 3pi/4, and (-1, -1) from pi/4 to -3pi/4. A zero IM counts as positive, which
    // gives pi.
    if (THEPOINT.RE < 0) THETA += SIGN(THEPOINT.IM) * std::numbers::pi;
    return THETA;
}

double THEMODULUS(COMPLEX APOINT) { return trendex::modulus({APOINT.RE, APOINT.IM}); }
double CMOD(COMPLEX A) { return trendex::modulus({A.RE, A.IM}); }

void COMPLEXTOPOLAR(COMPLEX COMPLEXPOINT, POLAR& POLARPOINT)
{
    POLAR P;
    P.MODU = THEMODULUS(COMPLEXPOINT);
    P.ARGU = THEARGUMENT(COMPLEXPOINT);
    POLARPOINT = P;
}

void POLARTOCOMPLEX(POLAR POLARPOINT, COMPLEX& COMPLEXPOINT)
{
    COMPLEX C;
    C.RE = POLARPOINT.MODU * std::cos(POLARPOINT.ARGU);
    C.IM = POLARPOINT.MODU * std::sin(POLARPOINT.ARGU);
    COMPLEXPOINT = C;
}

// The arguments arrive by value, so the output may alias either of them.
void COMPLEXADD(COMPLEX A, COMPLEX B, COMPLEX& RESULT) { RESULT = COMPLEX{A.RE + B.RE, A.IM + B.IM}; }
void COMPLEXSUB(COMPLEX A, COMPLEX B, COMPLEX& RESULT) { RESULT = COMPLEX{A.RE - B.RE, A.IM - B.IM}; }

void COMPLEXMULT(COMPLEX A, COMPLEX B, COMPLEX& RESULT)
{
    const trendex::Complex R = trendex::product({A.RE, A.IM}, {B.RE, B.IM});
    RESULT = COMPLEX{R.real(), R.imag()};
}

void COMPLEXDIV(COMPLEX A, COMPLEX B, COMPLEX& RESULT)
{
    const trendex::Complex R = trendex::quotient({A.RE, A.IM}, {B.RE, B.IM});
    RESULT = COMPLEX{R.real(), R.imag()};
}

void COMPLEXSQRT(COMPLEX A, COMPLEX& RESULT)
{
    const trendex::Complex R = trendex::principalRoot({A.RE, A.IM});
    RESULT = COMPLEX{R.real(), R.imag()};
}

void COMPLEXPOLY(const COMPLEXVECTOR& A, std::int32_t P, COMPLEX Z, COMPLEX& G0, COMPLEXVECTOR& B)
{
    if (P < 0) P = 0;
    if (P > COMPLEXVECTOR::HIGH) P = COMPLEXVECTOR::HIGH;  // the highest degree a COMPLEXVECTOR holds
    // Working on copies lets B be the same array as A. For 6 - 5z + z^2 at Z = 2, G0 is 0 and B
    // becomes -3, 1, that is z - 3.
    std::vector<trendex::Complex> coefficients(static_cast<std::size_t>(P) + 1);
    for (std::int32_t J = 0; J <= P; ++J) coefficients[static_cast<std::size_t>(J)] = {A[J].RE, A[J].IM};
    std::vector<trendex::Complex> quotient(static_cast<std::size_t>(P));
    const trendex::Complex value = trendex::evaluatePolynomial(coefficients, {Z.RE, Z.IM}, quotient);
    for (std::int32_t J = 0; J < P; ++J)
        B[J] = COMPLEX{quotient[static_cast<std::size_t>(J)].real(), quotient[static_cast<std::size_t>(J)].imag()};
    G0 = COMPLEX{value.real(), value.imag()};
}
