// The exact roots of unity behind the tables of the Fourier sums and the
// transform, against extended-precision cosines and the exact quarter turns.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "numerics/unitroots.h"

TEST(UnitRoots, CorrectToRoundingWithExactQuarterTurns)
{
    for (std::int64_t D : {1, 2, 3, 4, 7, 8, 12, 97, 1250, 2500, 2501, 2504, 5002}) {
        for (std::int64_t K = -D; K <= 2 * D; ++K) {
            double C = 7, S = 7;
            UNITROOT(K, D, C, S);
            const long double angle = 2 * std::numbers::pi_v<long double> * K / D;
            ASSERT_NEAR(C, static_cast<double>(std::cos(angle)), DBL_EPSILON) << K << "/" << D;
            ASSERT_NEAR(S, static_cast<double>(std::sin(angle)), DBL_EPSILON) << K << "/" << D;
            if ((4 * K) % D == 0) {  // a whole number of quarter turns
                const std::int64_t quarters = (((4 * K) / D) % 4 + 4) % 4;
                const double cosines[4] = {1, 0, -1, 0};
                const double sines[4] = {0, 1, 0, -1};
                EXPECT_EQ(C, cosines[quarters]) << K << "/" << D;
                EXPECT_EQ(S, sines[quarters]) << K << "/" << D;
            }
        }
    }
    // Mirror images across the real axis agree exactly, eighth turns included.
    for (std::int64_t D : {8, 2501, 2504}) {
        for (std::int64_t K = 1; K < D; ++K) {
            double C1, S1, C2, S2;
            UNITROOT(K, D, C1, S1);
            UNITROOT(D - K, D, C2, S2);
            ASSERT_EQ(C1, C2) << K << "/" << D;
            ASSERT_EQ(S1, -S2) << K << "/" << D;
        }
    }
    double C = 0, S = 1;
    UNITROOT(3, 0, C, S);
    EXPECT_EQ(C, 1);
    EXPECT_EQ(S, 0);
}
