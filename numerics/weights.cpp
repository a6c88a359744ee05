#include "numerics/weights.h"

#include <cmath>
#include <numbers>

namespace {

std::int32_t sampleLength(const RBOX& DATABOX)
{
    std::int32_t T = DATABOX.NOPUNCT;
    if (T > MAXARRAY + 1) T = MAXARRAY + 1;
    return T;
}

// The length of each end section: the part of the sample outside the middle
// segment, halved; with no middle segment, the given default.
std::int32_t endLength(double MIDRANGE, std::int32_t T, std::int32_t whenNoMiddle)
{
    if (MIDRANGE > 0) {
        const double F = MIDRANGE / 100;
        return ROUNDEVEN((1 - F) * T * 0.5);
    }
    return whenNoMiddle;
}

// Writes the weight of T0 at T0 and at its mirror image T - 1 - T0, for T0 from
// 0 to T div 2.
template <typename RULE>
void symmetricProfile(LONGVECTOR& POLYWGTS, std::int32_t T, RULE weightOf)
{
    for (std::int32_t T0 = 0; T0 <= T / 2 && T0 < T; ++T0) {
        const double v = weightOf(T0);
        POLYWGTS[T0] = v;
        POLYWGTS[T - 1 - T0] = v;
    }
}

}  // namespace

void UNIFORMWGTS(LONGVECTOR& POLYWGTS, const RBOX& DATABOX)
{
    const std::int32_t T = sampleLength(DATABOX);
    for (std::int32_t T0 = 0; T0 < T; ++T0) POLYWGTS[T0] = 1;
}

void COSBELLWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                 const RBOX& DATABOX)
{
    const std::int32_t T = sampleLength(DATABOX);
    const std::int32_t CUTOFF = endLength(MIDRANGE, T, T / 2);
    symmetricProfile(POLYWGTS, T, [&](std::int32_t T0) {
        if (T0 > CUTOFF) return MINWGT;
        // A zero-length transition leaves only the end point at the maximum.
        if (CUTOFF <= 0) return MAXWGT;
        return MINWGT + (MAXWGT - MINWGT) * 0.5 * (1 + std::cos(T0 * std::numbers::pi / CUTOFF));
    });
    PLOTBOX.YMAX = MAXWGT;
    PLOTBOX.YMIN = MINWGT;
}

void QUADRATICWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                   const RBOX& DATABOX)
{
    const std::int32_t T = sampleLength(DATABOX);
    const std::int32_t CUTOFF = endLength(MIDRANGE, T, T / 2);
    double Z1 = 0;
    double Z2 = 0;
    if (MIDRANGE > 0) {
        Z1 = CUTOFF;
        Z2 = 2.0 * CUTOFF;
    } else {
        Z1 = (T - 1) * 0.5;
        Z2 = T - 1;
    }
    // The parabola through MAXWGT at 0 and at Z2 with its minimum MINWGT at Z1.
    const bool defined = Z1 > 0;
    const double C = MAXWGT;
    const double DET = defined ? 1 / ((Z2 * Z1 - Z2 * Z2) * Z1) : 0;
    const double A = (MINWGT - MAXWGT) * Z2 * DET;
    const double B = -Z2 * A;
    symmetricProfile(POLYWGTS, T, [&](std::int32_t T0) {
        if (T0 > CUTOFF) return MINWGT;
        if (!defined) return MAXWGT;
        return (T0 * A + B) * T0 + C;
    });
    PLOTBOX.YMAX = MAXWGT;
    PLOTBOX.YMIN = MINWGT;
}

void CRENELLATEDWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                     const RBOX& DATABOX)
{
    const std::int32_t T = sampleLength(DATABOX);
    const std::int32_t CUTOFF = endLength(MIDRANGE, T, T / 4);
    symmetricProfile(POLYWGTS, T, [&](std::int32_t T0) { return T0 <= CUTOFF ? MAXWGT : MINWGT; });
    PLOTBOX.YMAX = MAXWGT;
    PLOTBOX.YMIN = MINWGT;
}
