// The frequency response of a one-sided (causal) linear filter
//
//   x(t) = sum_{j=0..K} w[j] y(t - j),    W(omega) = sum_{j=0..K} w[j] e^{-i omega j},
//
// the filter's gain |W(omega)| and phase arg W(omega) at any frequencies
// (radians per observation). The trend filters that look only backwards (the
// one-sided Hodrick-Prescott filter at a point of time, the Hamilton filter)
// and the cycles they leave (weights 1 - w[0], -w[1], ..., -w[K]) are
// described this way.
#pragma once

#include <cstddef>
#include <span>

#include "engine/status.h"

namespace trendex {

// Which of a filter's two outputs a response or a set of weights belongs to:
// the trend, or the cycle y - trend (whose response is 1 - W(omega)).
enum class Component { trend, cycle };

// gain[i] := |W(frequencies[i])| and, when phase is given (not empty),
// phase[i] := arg W(frequencies[i]) in (-pi, pi], 0 where W is 0. A filter
// that delays by d points (w[d] = 1, the others 0) has the phase -omega d,
// wrapped into (-pi, pi]. Accepts any number of weights (none gives W = 0) and
// any finite frequencies; refuses a weight or a frequency that is not finite
// and outputs of another length than the frequencies. The sum is taken
// directly, its terms e^{-i omega j} from a rotation recomputed exactly every
// 64 lags: O(K x frequencies), accurate to a few units of rounding of
// sum |w[j]|.
// Success when gain holds one value for each of the frequencies, and phase
// is empty or does too; otherwise ErrorCode::sizeMismatch.
Status checkResponseOutputs(std::size_t frequencies, std::span<double> gain, std::span<double> phase);

Status causalResponse(std::span<const double> weights, std::span<const double> frequencies, std::span<double> gain,
                      std::span<double> phase = {});

}  // namespace trendex
