#include "engine/cumulation.h"

#include <string>

#include "engine/series.h"

namespace trendex {

Status reinflateTwofoldDifferences(std::span<const double> data, std::span<const double> differences,
                                   std::span<double> levels)
{
    const std::size_t T = data.size();
    if (Status s = checkSeries(data, 2, "The re-inflation of twofold differences"); !s.ok()) return s;
    if (differences.size() + 2 != T) {
        return {ErrorCode::sizeMismatch, "A series of " + std::to_string(T) + " points has " + std::to_string(T - 2) +
                                             " twofold differences; " + std::to_string(differences.size()) +
                                             " were given"};
    }
    if (Status s = checkSeries(differences, 0, "The re-inflation of twofold differences"); !s.ok()) return s;
    if (Status s = checkOutputs(T, levels); !s.ok()) return s;

    const std::size_t D = T - 2;
    const double* const d = differences.data();
    const double* const y = data.data();
    double* const z = levels.data();

    // The double sum z[t] - 2 z[t-1] + z[t-2] = d[t-2], z[0] = z[1] = 0, is
    // formed twice in extended precision, so that each level is rounded once:
    // first for the least-squares line through e[t] = y[t] - z[t], in the
    // orthogonal regressors 1 and t - (T - 1) / 2 (the normal equations in t
    // + 1 and t are nearly singular for long series: their determinant T^2
    // (T^2 - 1) / 12 is a small difference of products of order T^6 / 9);
    // then for the levels z[t] + a + b (t - (T - 1) / 2).
    const long double centre = (static_cast<long double>(T) - 1) / 2;
    long double sumE = static_cast<long double>(y[0]) + y[1];
    long double sumTE = -centre * y[0] + (1 - centre) * y[1];
    long double lag1 = 0, lag2 = 0;
    for (std::size_t t = 0; t < D; ++t) {
        const long double value = d[t] + 2 * lag1 - lag2;
        lag2 = lag1;
        lag1 = value;
        const long double e = y[t + 2] - value;
        sumE += e;
        sumTE += (static_cast<long double>(t + 2) - centre) * e;
    }
    const long double sumTT = static_cast<long double>(T) * (static_cast<long double>(T) * T - 1) / 12;
    const long double level = sumE / T;
    const long double slope = sumTE / sumTT;

    // The level of point t + 2 goes where d[t] was read (so that the
    // differences may be the levels' own first elements), then all move up
    // by two.
    lag1 = 0;
    lag2 = 0;
    for (std::size_t t = 0; t < D; ++t) {
        const long double value = d[t] + 2 * lag1 - lag2;
        lag2 = lag1;
        lag1 = value;
        z[t] = static_cast<double>(value + level + slope * (static_cast<long double>(t + 2) - centre));
    }
    for (std::size_t t = T; t-- > 2;) z[t] = z[t - 2];
    z[0] = static_cast<double>(level - slope * centre);
    z[1] = static_cast<double>(level + slope * (1 - centre));
    return {};
}

Result<std::vector<double>> reinflateTwofoldDifferences(std::span<const double> data,
                                                        std::span<const double> differences)
{
    std::vector<double> levels(data.size());
    if (Status s = reinflateTwofoldDifferences(data, differences, levels); !s.ok()) return s;
    return levels;
}

}  // namespace trendex
