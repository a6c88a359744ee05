#include "numerics/unitroots.h"

#include <cmath>
#include <numbers>

void UNITROOT(std::int64_t K, std::int64_t D, double& C, double& S)
{
    constexpr long double HALFPI = std::numbers::pi_v<long double> / 2;
    if (D < 1) {  // no circle to divide: the angle 0
        C = 1;
        S = 0;
        return;
    }
    // K within one turn, then 2 pi K / D = QUARTERS pi/2 + (pi/2) R / D.
    K %= D;
    if (K < 0) K += D;
    const std::int64_t QUARTERS = (4 * K) / D;
    const std::int64_t R = 4 * K - QUARTERS * D;
    // cos and sin of the remainder, from whichever side of an eighth turn is nearer.
    long double cosr = 0;
    long double sinr = 0;
    if (2 * R == D) {  // an odd number of eighth turns: cos = sin, the same value both ways
        cosr = std::sqrt(0.5L);
        sinr = cosr;
    } else if (2 * R < D) {
        const long double a = HALFPI * static_cast<long double>(R) / static_cast<long double>(D);
        cosr = std::cos(a);
        sinr = std::sin(a);
    } else {
        const long double a = HALFPI * static_cast<long double>(D - R) / static_cast<long double>(D);
        cosr = std::sin(a);
        sinr = std::cos(a);
    }
    switch (QUARTERS) {
    case 0:
        C = static_cast<double>(cosr);
        S = static_cast<double>(sinr);
        break;
    case 1:
        C = static_cast<double>(-sinr);
        S = static_cast<double>(cosr);
        break;
    case 2:
        C = static_cast<double>(-cosr);
        S = static_cast<double>(-sinr);
        break;
    default:
        C = static_cast<double>(sinr);
        S = static_cast<double>(-cosr);
        break;
    }
}
