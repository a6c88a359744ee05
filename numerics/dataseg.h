// Whole-series transforms: mean adjustment, differences, logarithms and their
// inverse, lagged and centralised second differences, and the straight line
// through the first and last year of a series. Each works in place on a series
// and its record; n below is DATABOX.NOPUNCT on entry. The transforms are the
// engine's (engine/transforms.h): a series holding a value that is not finite,
// or whose result would exceed double precision, is refused and left as it
// was, with its record.
#pragma once

#include "core/globals.h"

// x[t] := x[t] - the mean of x (the YMEAN of a record made for the series),
// the record remade, MEANADJUSTEDDATA := true. A refused series (none, or
// holding a value not finite) is left as it was, with the flag.
void MEANADJUSTMENT(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& MEANADJUSTEDDATA);

// First differences x[t] := x[t + 1] - x[t]: one point fewer, DIFFORDER + 1,
// the record remade. A series of fewer than 2 points has no differences, and
// one refused as above none either: false, nothing changed.
bool DIFFOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR);

// Natural logarithms. A value that is zero or negative (or not finite)
// stops the operation: BADELEMENTS := true, LOGSTAKEN := false, the series and
// its record unchanged, false returned. Otherwise the logarithms replace the
// series, the record is remade, BADELEMENTS := false, LOGSTAKEN := true.
bool LOGOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& BADELEMENTS, bool& LOGSTAKEN);

// The exponential of every value, the record remade, LOGSTAKEN := false.
// A value whose exponential is beyond double precision (above about 709.78)
// refuses the whole operation: false, the series, record and LOGSTAKEN
// unchanged.
bool ANTILOGOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& LOGSTAKEN);

// Lagged second differences x[t + 2] - 2 x[t + 1] + x[t]: two points fewer,
// DIFFORDER + 2; YMEAN, YMAX, YMIN, XMIN, XMAX, XLB and XRB are set here (YUB,
// YLB and YRANGE are left for the plot frame). Fewer than 3 points, or a
// series refused as above: false, nothing changed.
bool SECONDDIFFOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR);

// Centralised second differences 2 x[t] - x[t + 1] - x[t - 1] at t = 1 .. n - 2,
// the two ends copying their neighbours; same length, DIFFORDER + 2, DIFFMODE
// := CENTRAL; YMEAN (of the n - 2 computed values), YMAX, YMIN, XMIN, XMAX, XLB
// and XRB set here. Fewer than 3 points, or a series refused as above: false,
// nothing changed.
bool CENTRALISEDDIFFERNCES(RBOX& DATABOX, LONGVECTOR& DATAVECTOR);

// ALPHA, BETA := intercept and slope of the least-squares line through the
// first Q and the last Q points, where Q is the number of observations in a
// year: 4 for QUARTERLY, 12 for MONTHLY and 1 otherwise (annual or undated
// data: the line through the first and the last point). When the series has
// fewer than 2Q points, Q := n div 2 so that the two ends do not overlap.
// With fewer than 2 points there is no line: ALPHA := the single value (or 0),
// BETA := 0, and false is returned; a series holding a value that is not
// finite has none either: ALPHA, BETA := 0, false. The series and its record
// are not changed.
bool ENDYEARINTERPOLATION(double& ALPHA, double& BETA, const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR);
