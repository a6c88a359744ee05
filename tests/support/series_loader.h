// Series put into a session as the read item leaves them, for the tests of the
// steps and pages that work on a series read: one loader, each test giving the
// values its checks need.
#pragma once

#include <cstdint>
#include <functional>

#include "core/globals.h"

// DATAVECTOR[t] := value(t) for t = 0 .. points - 1, DATABOX.NOPUNCT :=
// points and THEREISDATA := true; everything else as it was.
void loadSeries(SESSION& S, std::int32_t points, const std::function<double(std::int32_t t)>& value);
// The same with DATABOX.DATAFREQUENCY := frequency.
void loadSeries(SESSION& S, std::int32_t points, const std::function<double(std::int32_t t)>& value,
                std::int32_t frequency);
