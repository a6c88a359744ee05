/*
 * Checks the sizes of the two series, then has the engine turn twofold differences back into
 * levels within the same array.
 */
#include "numerics/cumulation.h"

#include <span>

#include "engine/cumulation.h"

void DATACUMULATION(const RBOX& DATABOX, RBOX& DIFFBOX, std::int32_t DIFFORDER, const LONGVECTOR& DATAVECTOR,
                    LONGVECTOR& DIFFVECTOR)
{
    const std::int32_t D = DIFFBOX.NOPUNCT;
    const std::int32_t T = DATABOX.NOPUNCT;
    // The result is two points longer than the input, so T must also fit the array. Data 1, 4, 9
    // have the one difference 2; z is 0, 0, 2, the line is 1 + 3t, and 1, 4, 9 returns.
    if (DIFFORDER != 2 || D < 0 || T != D + 2 || T > MAXARRAY + 1) return;
    // The differences in DIFFVECTOR[0 .. D-1] become the levels in place.
    const trendex::Status status =
        trendex::reinflateTwofoldDifferences(std::span<const double>(&DATAVECTOR[0], static_cast<std::size_t>(T)),
                                             std::span<const double>(&DIFFVECTOR[0], static_cast<std::size_t>(D)),
                                             std::span<double>(&DIFFVECTOR[0], static_cast<std::size_t>(T)));
    if (status.ok()) DIFFBOX.NOPUNCT = DIFFBOX.NOPUNCT + 2;
}
