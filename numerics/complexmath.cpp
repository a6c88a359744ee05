#include "numerics/complexmath.h"

#include <cmath>
#include <numbers>

namespace {
// The guard shared by the two powers: |X| below 1E-35 gives 0; otherwise the
// exponent L = N ln|X| is held within -80 to 80.
double guardedPower(double X, double N)
{
    X = std::fabs(X);
    if (X < ALMOSTZERO) return 0;
    const double L = N * std::log(X);
    if (L < -80) return 0;
    if (L > 80) return EXPEIGHTY;
    return std::exp(L);
}
}  // namespace

std::int32_t MIN(std::int32_t P, std::int32_t Q) { return P < Q ? P : Q; }
double RMAX(double X, double Y) { return X > Y ? X : Y; }
double RMIN(double X, double Y) { return X > Y ? Y : X; }

double POWER(double X, std::int32_t N) { return guardedPower(X, static_cast<double>(N)); }
double REALPOWER(double X, double N) { return guardedPower(X, N); }

double TAN(double THETA) { return std::sin(THETA) / std::cos(THETA); }

double COTAN(double THETA)
{
    const double C = std::cos(THETA);
    double S = std::sin(THETA);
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
    if (THEPOINT.RE < 0) THETA += SIGN(THEPOINT.IM) * std::numbers::pi;
    return THETA;
}

double THEMODULUS(COMPLEX APOINT) { return std::sqrt(APOINT.RE * APOINT.RE + APOINT.IM * APOINT.IM); }
double CMOD(COMPLEX A) { return std::sqrt(A.RE * A.RE + A.IM * A.IM); }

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
    RESULT = COMPLEX{A.RE * B.RE - A.IM * B.IM, A.IM * B.RE + A.RE * B.IM};
}

void COMPLEXDIV(COMPLEX A, COMPLEX B, COMPLEX& RESULT)
{
    const double D = B.RE * B.RE + B.IM * B.IM;
    RESULT = COMPLEX{(A.RE * B.RE + A.IM * B.IM) / D, (A.IM * B.RE - A.RE * B.IM) / D};
}

void COMPLEXSQRT(COMPLEX A, COMPLEX& RESULT)
{
    const double RHO = THEMODULUS(A);
    COMPLEX R;
    R.RE = std::sqrt((A.RE + RHO) * 0.5);
    R.IM = SIGN(A.IM) * std::sqrt((RHO - A.RE) * 0.5);
    RESULT = R;
}

void COMPLEXPOLY(const COMPLEXVECTOR& A, std::int32_t P, COMPLEX Z, COMPLEX& G0, COMPLEXVECTOR& B)
{
    if (P < 1) {
        // A constant: its value everywhere, and no quotient.
        G0 = A[0];
        return;
    }
    if (P > COMPLEXVECTOR::HIGH) P = COMPLEXVECTOR::HIGH;  // the highest degree a COMPLEXVECTOR holds
    // Work on a copy of the coefficients so that B may be the same array as A.
    COMPLEX COEF[COMPLEXVECTOR::HIGH + 1];
    for (std::int32_t J = 0; J <= P; ++J) COEF[J] = A[J];
    COMPLEX Q[COMPLEXVECTOR::HIGH + 1];
    Q[P - 1] = COEF[P];
    for (std::int32_t I = 1; I <= P - 1; ++I) {
        const std::int32_t J = P - I;
        COMPLEXMULT(Q[J], Z, Q[J - 1]);
        COMPLEXADD(Q[J - 1], COEF[J], Q[J - 1]);
    }
    COMPLEX VALUE;
    COMPLEXMULT(Q[0], Z, VALUE);
    COMPLEXADD(VALUE, COEF[0], VALUE);
    for (std::int32_t J = 0; J <= P - 1; ++J) B[J] = Q[J];
    G0 = VALUE;
}
