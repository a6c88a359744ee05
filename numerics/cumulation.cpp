#include "numerics/cumulation.h"

void DATACUMULATION(const RBOX& DATABOX, RBOX& DIFFBOX, std::int32_t DIFFORDER, const LONGVECTOR& DATAVECTOR,
                    LONGVECTOR& DIFFVECTOR)
{
    const std::int32_t D = DIFFBOX.NOPUNCT;
    const std::int32_t T = DATABOX.NOPUNCT;
    if (DIFFORDER != 2 || D < 0 || T != D + 2 || T > MAXARRAY + 1) return;
    double* const z = &DIFFVECTOR[0];
    const double* const y = &DATAVECTOR[0];

    // Double summation in place: z[t] - 2 z[t-1] + z[t-2] = d[t], z[-1] = z[-2]
    // = 0. The recursion carries its two previous values in extended
    // precision: a rounding error made at t would otherwise grow linearly over
    // the rest of the series.
    long double lag1 = 0, lag2 = 0;
    for (std::int32_t t = 0; t <= D - 1; ++t) {
        const long double value = z[t] + 2 * lag1 - lag2;
        lag2 = lag1;
        lag1 = value;
        z[t] = static_cast<double>(value);
    }
    // Shift by two, so that the sum lines up with the levels.
    for (std::int32_t t = D + 1; t >= 2; --t) z[t] = z[t - 2];
    z[0] = 0;
    z[1] = 0;

    // The least-squares line through e[t] = y[t] - z[t]. The normal equations
    // in the regressors t + 1 and t are nearly singular for long series (their
    // determinant T^2 (T^2 - 1) / 12 is a small difference of products of
    // order T^6 / 9), so the same line is found in the orthogonal regressors 1
    // and t - (T - 1) / 2, which lose nothing to cancellation.
    const long double centre = (T - 1) / 2.0L;
    long double sumE = 0, sumTE = 0;
    for (std::int32_t t = 0; t < T; ++t) {
        const long double e = static_cast<long double>(y[t]) - z[t];
        sumE += e;
        sumTE += (t - centre) * e;
    }
    const long double sumTT = static_cast<long double>(T) * (static_cast<long double>(T) * T - 1) / 12;
    const long double level = sumE / T;
    const long double slope = sumTE / sumTT;
    for (std::int32_t t = 0; t < T; ++t) z[t] = static_cast<double>(z[t] + level + slope * (t - centre));
    DIFFBOX.NOPUNCT = DIFFBOX.NOPUNCT + 2;
}
