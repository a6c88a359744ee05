// The frequency response of one-sided weights: worked values of delays and
// averages, a delay of millions of points, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/response.h"

using trendex::ErrorCode;

namespace {

// angle wrapped into (-pi, pi], in long double.
double wrapped(long double angle)
{
    const long double twoPi = 2 * std::numbers::pi_v<long double>;
    long double a = std::fmod(angle, twoPi);
    if (a > std::numbers::pi_v<long double>) a -= twoPi;
    if (a <= -std::numbers::pi_v<long double>) a += twoPi;
    return static_cast<double>(a);
}

// The distance between two angles, around the circle: a phase of pi and one
// a rounding above -pi are the same.
double apart(double a, double b) { return std::fabs(std::remainder(a - b, 2 * std::numbers::pi)); }

}  // namespace

TEST(CausalResponse, WorkedValues)
{
    const double pi = std::numbers::pi;
    struct Case {
        std::vector<double> weights;
        double omega, gain, phase;
    } cases[] = {
        {{0, 0, 0, 1}, 0, 1, 0},                        // a delay of three points
        {{0, 0, 0, 1}, 1, 1, -3},                       // -omega d
        {{0, 0, 0, 1}, 1.5, 1, -4.5 + 2 * pi},          // wrapped into (-pi, pi]
        {{0, 0, 0, 1}, pi, 1, pi},                      // -3 pi is pi, not -pi
        {{0.5, 0.5}, pi / 2, std::sqrt(0.5), -pi / 4},  // (1 + e^{-i omega}) / 2
        {{0.5, 0.5}, pi, 0, 0},                         // no response, no phase
        {{-2}, 0.7, 2, pi},                             // a sign change is half a turn
        {{}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        double gain = -1, phase = -1;
        const std::vector<double> omega{c.omega};
        ASSERT_TRUE(trendex::causalResponse(c.weights, omega, {&gain, 1}, {&phase, 1}).ok());
        EXPECT_NEAR(gain, c.gain, 1e-15) << c.weights.size() << " " << c.omega;
        if (c.gain > 1e-12) {
            EXPECT_LT(apart(phase, c.phase), 1e-14) << c.weights.size() << " " << c.omega << " " << phase;
            EXPECT_TRUE(phase > -std::numbers::pi && phase <= std::numbers::pi) << phase;
        }
    }
}

TEST(CausalResponse, DelayOfMillionsOfPoints)
{
    const std::size_t d = 1999999;
    std::vector<double> w(d + 1, 0.0);
    w[d] = 1;
    const std::vector<double> omegas{0.3, 2.9, std::numbers::pi / 7};
    std::vector<double> gain(3), phase(3);
    ASSERT_TRUE(trendex::causalResponse(w, omegas, gain, phase).ok());
    for (std::size_t i = 0; i < omegas.size(); ++i) {
        EXPECT_NEAR(gain[i], 1, 1e-13);
        EXPECT_LT(apart(phase[i], wrapped(-static_cast<long double>(omegas[i]) * d)), 1e-9) << omegas[i];
    }
    // Without a phase asked for.
    ASSERT_TRUE(trendex::causalResponse(w, omegas, gain).ok());
    EXPECT_NEAR(gain[1], 1, 1e-13);
}

TEST(CausalResponse, Refusals)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> gain(2, 7.0), phase(2, 7.0), shortPhase(1, 7.0);
    const std::vector<double> omegas{0, 1};
    const std::vector<double> weights{1, 2};

    trendex::Status s = trendex::causalResponse(std::vector<double>{1, inf}, omegas, gain, phase);
    EXPECT_EQ(s.code(), ErrorCode::notFinite);
    EXPECT_EQ(s.message(), "The filter's weight at lag 1 is not a finite number: a response needs finite weights");
    s = trendex::causalResponse(weights, std::vector<double>{0, std::nan("")}, gain, phase);
    EXPECT_EQ(s.code(), ErrorCode::notFinite);
    EXPECT_EQ(s.message(), "Frequency 2 is not a finite number: a response is taken at finite frequencies");
    s = trendex::causalResponse(weights, omegas, gain, shortPhase);
    EXPECT_EQ(s.code(), ErrorCode::sizeMismatch);
    EXPECT_EQ(s.message(), "The gain and the phase must each hold one value for each of the 2 frequencies");
    EXPECT_EQ(gain, std::vector<double>(2, 7.0));
    EXPECT_EQ(phase, std::vector<double>(2, 7.0));
}
