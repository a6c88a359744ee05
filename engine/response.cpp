/*
 * Sums the filter's terms w[j] e^{-i omega j} afresh for each frequency and turns the total into a
 * modulus and an angle. Weights and frequencies are checked before the output lengths, and nothing
 * is written until all three checks pass, so a refusal leaves gain and phase as they were.
 */
#include "engine/response.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace trendex {

Status checkResponseOutputs(std::size_t frequencies, std::span<double> gain, std::span<double> phase)
{
    // An empty phase means that only the gain is wanted; any other length must match.
    if (gain.size() != frequencies || (!phase.empty() && phase.size() != frequencies)) {
        return {ErrorCode::sizeMismatch, "The gain and the phase must each hold one value for each of the " +
                                             std::to_string(frequencies) + " frequencies"};
    }
    return {};
}

Status causalResponse(std::span<const double> weights, std::span<const double> frequencies, std::span<double> gain,
                      std::span<double> phase)
{
    for (std::size_t j = 0; j < weights.size(); ++j) {
        if (!std::isfinite(weights[j])) {
            return {ErrorCode::notFinite, "The filter's weight at lag " + std::to_string(j) +
                                              " is not a finite number: a response needs finite weights"};
        }
    }
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (!std::isfinite(frequencies[i])) {
            return {ErrorCode::notFinite, "Frequency " + std::to_string(i + 1) +
                                              " is not a finite number: a response is taken at finite frequencies"};
        }
    }
    if (Status sizes = checkResponseOutputs(frequencies.size(), gain, phase); !sizes.ok()) return sizes;

    // Each rotation adds a little rounding error, so the running cosine and sine are computed anew
    // at every 64th lag and the drift cannot grow with the filter's length.
    constexpr std::size_t block = 64;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double omega = frequencies[i];
        const double stepCos = std::cos(omega), stepSin = -std::sin(omega);
        double re = 0, im = 0;
        for (std::size_t start = 0; start < weights.size(); start += block) {
            // e^{-i omega start}, then rotated by e^{-i omega} lag after lag.
            // (The angle in long double: exact enough at lags in the millions.)
            const long double angle = static_cast<long double>(omega) * static_cast<long double>(start);
            double c = static_cast<double>(std::cos(angle)), s = -static_cast<double>(std::sin(angle));
            const std::size_t end = std::min(weights.size(), start + block);
            for (std::size_t j = start; j < end; ++j) {
                re += weights[j] * c;
                im += weights[j] * s;
                // The new cosine waits in next because the sine's update still needs the old one.
                const double next = c * stepCos - s * stepSin;
                s = c * stepSin + s * stepCos;
                c = next;
            }
        }
        gain[i] = std::hypot(re, im);
        if (!phase.empty()) {
            const double angle = (re == 0 && im == 0) ? 0.0 : std::atan2(im, re);
            // atan2 can return -pi, which lies outside (-pi, pi]. With weights (0, 1) at omega =
            // pi, re is -1 and im about -1.2e-16, the angle rounds to -pi, and pi is stored.
            phase[i] = angle <= -std::numbers::pi ? std::numbers::pi : angle;
        }
    }
    return {};
}

}  // namespace trendex
