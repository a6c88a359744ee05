/*
 * Values are computed from their index, starting at zero; the overload with a frequency calls the
 * shorter one, then sets that one field more.
 */
#include "tests/support/series_loader.h"

void loadSeries(SESSION& S, std::int32_t points, const std::function<double(std::int32_t t)>& value)
{
    for (std::int32_t t = 0; t < points; ++t) S.DATAVECTOR[t] = value(t);
    S.DATABOX.NOPUNCT = points;
    S.THEREISDATA = true;
}

void loadSeries(SESSION& S, std::int32_t points, const std::function<double(std::int32_t t)>& value,
                std::int32_t frequency)
{
    loadSeries(S, points, value);
    S.DATABOX.DATAFREQUENCY = frequency;
}
