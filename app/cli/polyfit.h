// The polynomial fit of `trendex-cli polytrend`, for the commands that fit a
// polynomial trend before their own work (as the regression page does when
// another page hands over to it).
#pragma once

#include <cstdint>

#include "app/cli/cli_common.h"

// The checks of the fit's options that need no data: --degree given, a known
// --profile, weights only with a profile. scheme := the profile's, or 0 for
// ordinary least squares. CLI_DONE or a usage error.
int checkFitOptions(CliContext& ctx, std::int32_t& scheme);

// Checks the degree and the weights as the pages do and fits the trend through
// the pages' own steps, which request their plots from the host. The series
// has been read into S. CLI_DONE or CLI_REFUSED.
int fitPolyTrend(CliContext& ctx, SESSION& S, std::int32_t scheme);
