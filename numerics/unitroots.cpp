/*
 * Splits the engine's complex root of unity into cosine and sine.
 */
#include "numerics/unitroots.h"

#include "engine/fft.h"

void UNITROOT(std::int64_t K, std::int64_t D, double& C, double& S)
{
    const trendex::Complex root = trendex::unitRoot(K, D);
    C = root.real();
    S = root.imag();
}
