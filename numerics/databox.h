// The statistics record of a series and the slope test of a freshly read one.
#pragma once

#include "core/globals.h"

// Remakes XMIN, XMAX, XLB, XRB, YMIN, YMAX, YMEAN, YUB, YLB and YRANGE of
// DATABOX from DATAVECTOR[0 .. NOPUNCT - 1]; every other field is kept.
// A record with no points is left as it is.
void MAKEDATABOX(RBOX& DATABOX, const LONGVECTOR& DATAVECTOR);

// The angle in degrees from which a series counts as trended.
constexpr double TRENDANGLE = 2.0;

// The angle in degrees of the least-squares line through the series goes into
// SLOPEDEGREES; TRENDEDDATA is set when it is at least TRENDANGLE. A series of
// one point has no slope: the angle is 0 and the series is not trended.
void TESTTHESLOPE(const LONGVECTOR& Y, RBOX& DATABOX, bool& TRENDEDDATA);
