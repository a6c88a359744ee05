// Exact cosines and sines of the angles 2 pi K / D: the engine's unitRoot
// (engine/fft.h), whose roots make the twiddle factors of the transforms.
#pragma once

#include <cstdint>

// C, S := cos and sin of 2 pi K / D (D at least 1, any K; a D below 1 gives
// the angle 0), correct to
// rounding: the whole quarter turns are taken out by integer arithmetic and
// the remaining angle, at most an eighth of a turn, is evaluated in extended
// precision. So quarter and half turns give exactly 0 and +-1, and the values
// keep the symmetries of the circle.
void UNITROOT(std::int64_t K, std::int64_t D, double& C, double& S);
