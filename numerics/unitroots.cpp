#include "numerics/unitroots.h"

#include <cmath>
#include <numbers>

void UNITROOT(std::int64_t K, std::int64_t D, double& C, double& S)
{
    constexpr long double HALFPI = std::numbers::pi_v<long double> / 2;
    // K within one turn, then 2 pi K / D = QUARTERS pi/2 + (pi/2) R / D.
    K %= D;
    if (K < 0) K += D;
    const std::int64_t QUARTERS = (4 * K) / D;
    const std::int64_t R = 4 * K - QUARTERS * D;
    // cos and sin of the remainder, from whichever side of an eighth turn is nearer.
    long double c = 0;
    long double s = 0;
    if (2 * R <= D) {
        const long double a = HALFPI * static_cast<long double>(R) / static_cast<long double>(D);
        c = std::cos(a);
        s = std::sin(a);
    } else {
        const long double a = HALFPI * static_cast<long double>(D - R) / static_cast<long double>(D);
        c = std::sin(a);
        s = std::cos(a);
    }
    switch (QUARTERS) {
        case 0:
            C = static_cast<double>(c);
            S = static_cast<double>(s);
            break;
        case 1:
            C = static_cast<double>(-s);
            S = static_cast<double>(c);
            break;
        case 2:
            C = static_cast<double>(-c);
            S = static_cast<double>(-s);
            break;
        default:
            C = static_cast<double>(s);
            S = static_cast<double>(-c);
            break;
    }
}
