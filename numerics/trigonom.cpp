#include "numerics/trigonom.h"

#include <cstdint>

void FILLTHEENDS(RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR)
{
    const std::int32_t T = TRENDBOX.NOPUNCT;
    if (T < 3) return;
    std::int32_t P = 1;
    if (TRENDBOX.DATAFREQUENCY == MONTHLY) P = MONTHLY;
    if (TRENDBOX.DATAFREQUENCY == QUARTERLY) P = QUARTERLY;
    if (P > T - 2) P = 1;
    TRENDVECTOR[0] = TRENDVECTOR[P];
    TRENDVECTOR[T - 1] = TRENDVECTOR[T - 1 - P];
}
