// The periodogram of a series, through the engine's fast Fourier transform
// (engine/fft.h, engine/fourier.h).
//
// The program's transform length is not the series length: a real series is
// cut to the length 2M, M the largest number not above half the series length
// that has at least three prime factors (counted with multiplicity), none of
// them above 23; the points beyond 2M are left out. The complex transform of
// MIXEDRADIXCORE leaves its result in the digit-reversed order of the factor
// sequence it is given (the order of a decimation in frequency over those
// factors), which REORDER puts right by following the cycles of the
// permutation.
//
// Nothing is kept between calls: the routines may run on several threads at
// once.
#pragma once

#include <cstdint>

#include "core/globals.h"

// The G prime factors of TCAP in N[1..G], arranged in the order in which the
// transform takes them; PALINDROME tells whether that order reads the same
// backwards. A prime TCAP (or 1) gives G = 1 and N[1] = TCAP.
void PRIMEFACTORS(std::int32_t TCAP, std::int32_t& G, IVECTOR& N, bool& PALINDROME);

// The digit-reversed position of index J for the stage tables P and Q made by
// MIXEDRADIXCORE (Q[L]: product of the factors before stage L; P[L]: product
// of those after it).
std::int32_t TOFJ(std::int32_t J, std::int32_t G, const IVECTOR& P, const IVECTOR& Q);

// Permutes YREAL and YIMAG together, in place, from digit-reversed to natural
// order: afterwards element j holds what was at TOFJ(j).
void REORDER(const IVECTOR& P, const IVECTOR& Q, std::int32_t TCAP, std::int32_t G, LONGVECTOR& YIMAG,
             LONGVECTOR& YREAL);

// The forward DFT (sum of y_t e^(-i 2 pi k t / TCAP), unscaled) of the complex
// sequence YREAL + i YIMAG of length TCAP, over the factors N[1..G] (as left by
// PRIMEFACTORS, each at most 23), in digit-reversed order. Fills N[0], P[0..G]
// and Q[0..G]. Does nothing when TCAP is outside 1 .. MAXARRAY + 1 or a factor
// is outside 1 .. 24 or the factors do not multiply to TCAP.
void MIXEDRADIXCORE(LONGVECTOR& YREAL, LONGVECTOR& YIMAG, IVECTOR& N, IVECTOR& P, IVECTOR& Q, std::int32_t TCAP,
                    std::int32_t G);

// The Fourier transform of X[0 .. NCAP' - 1] divided by NCAP', in half-complex
// layout: XI[k] (k = 0 .. M) the cosine sums, XI[M + k] (k = 1 .. M - 1) minus
// the sine sums. NCAP comes in as the series length (at most MAXARRAY + 1 is
// used) and goes out as the transform length NCAP' = 2M.
// Returns false, with NCAP := 0 and XI unchanged, when no admissible length
// exists (fewer than 16 points). X and XI may be the same vector.
bool REALMIXEDRADIX(const LONGVECTOR& X, LONGVECTOR& XI, std::int32_t& NCAP);

// The periodogram ordinates SPEC[j] = (pi j / (NCAP/2), (2/NCAP) |sum x_t
// e^(-i omega_j t)|^2) for j = 0 .. NCAP/2 from the transform XI of
// REALMIXEDRADIX; MAXI is the largest ordinate strictly between 0 and pi.
// An NCAP below 2 (no transform) gives MAXI = 0 and leaves SPEC unchanged.
void PERIODOGRAM(const LONGVECTOR& XI, POINTSVECTOR& SPEC, double& MAXI, std::int32_t NCAP);

// The periodogram of DATAVECTOR (mean DATABOX.YMEAN removed) in SPECTRAVECTOR,
// its record in SPECTRABOX (XMIN..XMAX = 0..pi, YMIN..YMAX = 0..MAXI,
// NOPUNCT = ordinates), and SCREENBOX.XAXIS := false. POSTBOX is not used.
// Returns false and changes nothing when DATABOX.NOPUNCT is below ENOUGHPOINTS.
bool MAKEPERIODOGRAMVECTOR(const RBOX& DATABOX, RBOX& SPECTRABOX, IBOX& SCREENBOX, const IBOX& POSTBOX,
                           const LONGVECTOR& DATAVECTOR, POINTSVECTOR& SPECTRAVECTOR);
