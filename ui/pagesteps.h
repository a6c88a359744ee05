// Steps of the periodogram and polynomial-regression pages written as plain
// functions of the session and the host, so that the command-line tool takes
// them exactly as the pages do: the same checks and messages in the same
// order, the same captions, and the plots requested at the same moments (the
// host's showPlot sees the session as the plot window would see it).
#pragma once

#include <cstdint>

#include "numerics/polyfit.h"
#include "ui/pagehost.h"

// The data item of the periodogram menu: LEGEND := "The periodogram of " and
// the series' name, then PLOTTHEPERIODOGRAM of DATAVECTOR. False, after the
// program's message, when the series is too short.
bool PERIODOGRAMOFTHEDATA(SESSION& S, PageHost& host);

// The regression page's fit by ordinary least squares: POLYWGTS := 1 over the
// sample, the trend of degree DEGREE (a refusal message when it cannot be
// fitted), then the plot of the data with the trend and the plot of the
// residuals, each under its caption. True when the trend was fitted.
bool FITBYORDINARYLEASTSQUARES(SESSION& S, PageHost& host, LONGVECTOR& POLYWGTS, std::int32_t DEGREE);

// The weights page's profile buttons: MINWGT := 1, MIDRANGE := 0 (50 for the
// crenellated profile), WEIGHTSCHEME := SCHEME; the uniform profile also sets
// MAXWGT := 1 and MAXWGTENTERED := true, while the shaped profiles ask for the
// maximum weight afresh (MAXWGTENTERED := false, MAXWGT kept).
void CHOOSEWEIGHTPROFILE(POLYWEIGHTSTATE& W, std::int32_t SCHEME, bool& MAXWGTENTERED);

// The weights page's CONTINUE with the values in W: refused with a message
// when no profile has been chosen (WEIGHTSCHEME 0), when a shaped profile has
// no maximum weight entered (MAXWGTENTERED false), when the weights sum to
// zero or when the degree cannot be fitted; otherwise the weights, the plot of
// a shaped profile, the trend, and the plots of the trend and the residuals.
// True when the trend was fitted.
bool FITBYWEIGHTEDLEASTSQUARES(SESSION& S, PageHost& host, POLYWEIGHTSTATE& W, bool MAXWGTENTERED,
                               std::int32_t DEGREE);
