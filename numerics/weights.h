// Weight profiles for weighted least-squares polynomial trends. The shaped
// profiles are U-shaped and symmetric about the middle of the sample: MAXWGT
// at the two ends, MINWGT on a middle segment that covers MIDRANGE per cent of
// the sample, with a crenellated (two-level), cosine-bell or quadratic
// transition between them. T, the sample length, is DATABOX.NOPUNCT; the
// weights go into POLYWGTS[0 .. T - 1], and PLOTBOX.YMAX := MAXWGT,
// PLOTBOX.YMIN := MINWGT (no other field of PLOTBOX changes). A MIDRANGE of 0
// or less means no middle segment. Values the weights page never passes (a
// weight negative or not finite, a MIDRANGE above 100) leave POLYWGTS as it
// was. The profiles themselves are trendex::weightProfile (engine/polynomial.h).
#pragma once

#include <cstdint>

#include "core/globals.h"

// w[t] := 1 for t = 0 .. DATABOX.NOPUNCT - 1.
void UNIFORMWGTS(LONGVECTOR& POLYWGTS, const RBOX& DATABOX);

// The cosine bell: MINWGT + (MAXWGT - MINWGT) (1 + cos(pi T0 / CUTOFF)) / 2
// for T0 up to CUTOFF from either end, MINWGT beyond. When CUTOFF is 0 (a very
// short sample) only the end points get MAXWGT.
void COSBELLWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                 const RBOX& DATABOX);

// The quadratic: a parabola through MAXWGT at the end, with its minimum
// MINWGT at CUTOFF (at the centre of the sample when MIDRANGE is 0). When the
// parabola is undefined (a sample too short for it) only the end points get
// MAXWGT.
void QUADRATICWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                   const RBOX& DATABOX);

// The crenellated profile: MAXWGT for T0 up to CUTOFF from either end, MINWGT
// beyond.
void CRENELLATEDWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                     const RBOX& DATABOX);
