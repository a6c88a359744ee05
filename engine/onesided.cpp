#include "engine/onesided.h"

#include <limits>
#include <string>

namespace trendex {

namespace {

const char* const what = "The one-sided Hodrick-Prescott filter";

Status checkLambda(double lambda)
{
    return checkRange(lambda, 0, hpOneSidedLargestLambda,
                      "The smoothing parameter of the one-sided Hodrick-Prescott filter");
}

// The Kalman filter's covariance recursion for lambda > 0, in units that keep
// every number near 1 for any lambda: var e = r, var u = q with r / q = lambda
// and the larger of the two equal to 1. The gains depend on lambda only, not
// on the data.
class Recursion {
public:
    explicit Recursion(double lambda) : r_(lambda >= 1 ? 1.0 : lambda), q_(lambda >= 1 ? 1 / lambda : 1.0)
    {
        // The state (x(1), x(1) - x(0)) known from y(0) and y(1).
        p00_ = r_;
        p01_ = r_;
        p11_ = 2 * r_;
    }

    // One step to the next point: the covariance predicted and updated. The
    // state then moves by a := F a (F = [[1, 1], [0, 1]]) and a += k v, v the
    // data less the predicted level.
    void step()
    {
        const double n00 = p00_ + 2 * p01_ + p11_ + q_;
        const double n01 = p01_ + p11_ + q_;
        const double n11 = p11_ + q_;
        const double s = n00 + r_;
        k0_ = n00 / s;
        k1_ = n01 / s;
        rest_ = r_ / s;  // 1 - k0, without the cancellation
        p00_ = n00 * rest_;
        p01_ = n01 * rest_;
        p11_ = n11 - k1_ * n01;
    }
    double k0() const { return k0_; }
    double k1() const { return k1_; }
    double rest() const { return rest_; }

private:
    double r_, q_;
    double p00_ = 0, p01_ = 0, p11_ = 0;
    double k0_ = 0, k1_ = 0, rest_ = 1;
};

}  // namespace

Status hpFilterOneSided(std::span<const double> y, double lambda, std::span<double> trend, std::span<double> cycle)
{
    if (Status s = checkSeries(y, 1, what); !s.ok()) return s;
    if (Status s = checkLambda(lambda); !s.ok()) return s;
    if (Status s = checkOutputs(y.size(), trend, cycle); !s.ok()) return s;

    const std::size_t n = y.size();
    if (lambda == 0 || n <= 2) {
        for (std::size_t t = 0; t < n; ++t) {
            const double value = y[t];
            trend[t] = value;
            cycle[t] = 0;
        }
        return {};
    }
    // Read before writing at each point: an output may be y's own storage.
    const double y0 = y[0], y1 = y[1];
    trend[0] = y0;
    cycle[0] = 0;
    trend[1] = y1;
    cycle[1] = 0;
    Recursion recursion(lambda);
    double level = y1, slope = y1 - y0;
    for (std::size_t t = 2; t < n; ++t) {
        const double value = y[t];
        recursion.step();
        level += slope;
        const double v = value - level;
        level += recursion.k0() * v;
        slope += recursion.k1() * v;
        trend[t] = level;
        cycle[t] = value - level;
    }
    return {};
}

Result<TrendCycle> hpFilterOneSided(std::span<const double> y, double lambda)
{
    return intoPair<TrendCycle>(y.size(), [&](std::span<double> trend, std::span<double> cycle) {
        return hpFilterOneSided(y, lambda, trend, cycle);
    });
}

Result<std::vector<double>> hpOneSidedWeights(std::size_t t, double lambda)
{
    if (Status s = checkLambda(lambda); !s.ok()) return s;
    if (t > std::numeric_limits<std::size_t>::max() / (4 * sizeof(double))) {
        return Status(ErrorCode::outOfRange,
                      "The point of time of the one-sided Hodrick-Prescott filter's weights must be below " +
                          std::to_string(std::numeric_limits<std::size_t>::max() / (4 * sizeof(double)) + 1));
    }
    std::vector<double> w(t + 1, 0.0);
    if (lambda == 0 || t <= 1) {
        w[0] = 1;
        return w;
    }
    // The gains of the points 2 .. t.
    std::vector<double> k0(t + 1), k1(t + 1), rest(t + 1);
    Recursion recursion(lambda);
    for (std::size_t s = 2; s <= t; ++s) {
        recursion.step();
        k0[s] = recursion.k0();
        k1[s] = recursion.k1();
        rest[s] = recursion.rest();
    }
    // a(s) = M(s) a(s-1) + k(s) y(s), M(s) = (I - k(s) [1 0]) F; the trend at
    // t is r a(t) with r = [1 0]. Walking back, r a(s) picks up r k(s) y(s) and
    // r becomes r M(s); a(1) = (y(1), y(1) - y(0)) ends it.
    double r0 = 1, r1 = 0;
    for (std::size_t s = t; s >= 2; --s) {
        w[t - s] = r0 * k0[s] + r1 * k1[s];
        const double m = r0 * rest[s];
        const double next1 = m + r1 * (1 - k1[s]);
        r0 = m - r1 * k1[s];
        r1 = next1;
    }
    w[t - 1] = r0 + r1;
    w[t] = -r1;
    return w;
}

Status hpOneSidedResponse(std::size_t t, double lambda, Component component, std::span<const double> frequencies,
                          std::span<double> gain, std::span<double> phase)
{
    if (Status s = checkResponseOutputs(frequencies.size(), gain, phase); !s.ok()) return s;
    Result<std::vector<double>> weights = hpOneSidedWeights(t, lambda);
    if (!weights.ok()) return weights.status();
    std::vector<double>& w = weights.value();
    if (component == Component::cycle) {
        for (double& v : w) v = -v;
        w[0] += 1;
    }
    return causalResponse(w, frequencies, gain, phase);
}

}  // namespace trendex
