// Re-inflation of a filtered twofold difference to levels by double summation,
// with the straight line that brings the sum closest to the data.
#pragma once

#include <cstdint>

#include "core/globals.h"

// DIFFVECTOR[0..D-1] (D = DIFFBOX.NOPUNCT) holds a filtered twofold difference
// d[k], standing for y[k] - 2y[k+1] + y[k+2]; DATAVECTOR[0..T-1] (T =
// DATABOX.NOPUNCT = D + 2) holds the data y. DIFFVECTOR[0..T-1] is replaced by
// z + a + b t, where z is the double sum (z[t] - 2z[t-1] + z[t-2] = d[t-2],
// z[0] = z[1] = 0) and a + b t the least-squares line through the data less
// z; DIFFBOX.NOPUNCT := T. The exact twofold difference of y gives y back. Only
// DIFFORDER = 2 is handled; with any other order, with D + 2 unequal to T,
// with T outside 2 .. MAXARRAY + 1, or with values that are not finite nothing
// changes. The engine's reinflateTwofoldDifferences (engine/cumulation.h)
// computes.
void DATACUMULATION(const RBOX& DATABOX, RBOX& DIFFBOX, std::int32_t DIFFORDER, const LONGVECTOR& DATAVECTOR,
                    LONGVECTOR& DIFFVECTOR);
