// Small scalar routines and the arithmetic of complex numbers in rectangular
// and polar form. Pure computations; every complex result is written to its
// output only after it has been formed completely, so an output may be the
// same object as any input.
#pragma once

#include <cstdint>

#include "core/globals.h"

// Smallest modulus that the guarded powers and the cotangent treat as non-zero.
constexpr double ALMOSTZERO = 1E-35;
// e to the power 80: the ceiling of the guarded powers.
constexpr double EXPEIGHTY = 5.54062238439351E+34;

std::int32_t MIN(std::int32_t P, std::int32_t Q);
double RMAX(double X, double Y);
double RMIN(double X, double Y);

// |X| to the power N; 0 when |X| < 1E-35 whatever N is; the exponent of the
// result is held within -80 to 80 (0 below, e^80 above).
double POWER(double X, std::int32_t N);
double REALPOWER(double X, double N);

double TAN(double THETA);         // sin/cos, unguarded
double COTAN(double THETA);       // cos/sin with the sine held at least 1E-35 in modulus
std::int32_t SIGN(double ALPHA);  // -1 for a negative value, +1 otherwise (zero included)

// Argument in (-pi, pi]; the argument of 0 is +pi/2.
double THEARGUMENT(COMPLEX THEPOINT);
double THEMODULUS(COMPLEX APOINT);
double CMOD(COMPLEX A);
void COMPLEXTOPOLAR(COMPLEX COMPLEXPOINT, POLAR& POLARPOINT);
void POLARTOCOMPLEX(POLAR POLARPOINT, COMPLEX& COMPLEXPOINT);

void COMPLEXADD(COMPLEX A, COMPLEX B, COMPLEX& RESULT);
void COMPLEXSUB(COMPLEX A, COMPLEX B, COMPLEX& RESULT);  // A - B
void COMPLEXMULT(COMPLEX A, COMPLEX B, COMPLEX& RESULT);
void COMPLEXDIV(COMPLEX A, COMPLEX B, COMPLEX& RESULT);  // A / B; B must not be 0
void COMPLEXSQRT(COMPLEX A, COMPLEX& RESULT);            // principal root, real part >= 0

// Value G0 of the polynomial A[0] + A[1] z + ... + A[P] z^P at Z, and the
// quotient B[0..P-1] of its division by (z - Z). P is at least 1; elements of
// B outside 0..P-1 are left alone. B may be the same array as A.
void COMPLEXPOLY(const COMPLEXVECTOR& A, std::int32_t P, COMPLEX Z, COMPLEX& G0, COMPLEXVECTOR& B);
