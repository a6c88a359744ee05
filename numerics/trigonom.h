// Frequency-domain filters applied to a series: the trend and cycle by
// twofold differencing and re-inflation, the cycle of polynomial residuals,
// the seasonal component by a bandstop at the seasonal frequencies, the
// turning points of a lowpass cycle and the residuals left by the cycle; and
// the two end values of a centred twofold difference.
#pragma once

#include "core/globals.h"

// Replaces the two end values of a centred twofold difference (which only
// copy their neighbours) by the values one seasonal period inside the sample:
// with T = TRENDBOX.NOPUNCT and P = 12 for MONTHLY, 4 for QUARTERLY and 1
// otherwise, y[0] := y[P] and y[T - 1] := y[T - 1 - P]. When the series is too
// short for that period to reach a computed value (T < P + 2), the neighbours
// are taken instead (P = 1); a series of fewer than 3 points, which has no
// computed value, is left alone.
// The record is not changed.
void FILLTHEENDS(RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR);
