// The statistics record of a series and the slope test of a freshly read one.
#pragma once

#include "core/globals.h"
#include "engine/statistics.h"

// Remakes XMIN, XMAX, XLB, XRB, YMIN, YMAX, YMEAN, YUB, YLB and YRANGE of
// DATABOX from DATAVECTOR[0 .. NOPUNCT - 1]; every other field is kept.
// A record with no points is left as it is. Values that are not finite (a
// series that overflowed) carry into the figures: an infinity is an extreme,
// a NaN makes the mean NaN.
void MAKEDATABOX(RBOX& DATABOX, const LONGVECTOR& DATAVECTOR);

// The angle in degrees from which a series counts as trended.
constexpr double TRENDANGLE = trendex::trendAngleDegrees;

// The angle in degrees of the least-squares line through the series goes into
// SLOPEDEGREES; TRENDEDDATA is set when it is at least TRENDANGLE. A series of
// one point has no slope, nor has one holding a value that is not finite: the
// angle is 0 and the series is not trended.
void TESTTHESLOPE(const LONGVECTOR& Y, RBOX& DATABOX, bool& TRENDEDDATA);
