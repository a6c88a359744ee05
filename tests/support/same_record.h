// Records compared field by field, by value: a double equals another when
// both are the same number with the same sign, or both are NaN. (Comparing
// the bytes of a record also compares its padding.)
#pragma once

#include <cmath>

#include "core/globals.h"

inline bool sameNumber(double a, double b)
{
    return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b);
}

inline bool sameRecord(const RBOX& a, const RBOX& b)
{
    const double x[] = {a.XMAX, a.XMIN, a.YMAX, a.YMIN, a.XMEAN,  a.YMEAN,  a.XVAR,        a.YVAR,
                        a.YUB,  a.YLB,  a.XLB,  a.XRB,  a.XRANGE, a.YRANGE, a.SLOPEDEGREES};
    const double y[] = {b.XMAX, b.XMIN, b.YMAX, b.YMIN, b.XMEAN,  b.YMEAN,  b.XVAR,        b.YVAR,
                        b.YUB,  b.YLB,  b.XLB,  b.XRB,  b.XRANGE, b.YRANGE, b.SLOPEDEGREES};
    for (std::size_t k = 0; k < std::size(x); ++k)
        if (!sameNumber(x[k], y[k])) return false;
    return a.NOPUNCT == b.NOPUNCT && a.EXTRA == b.EXTRA && a.DIFFORDER == b.DIFFORDER && a.DIFFMODE == b.DIFFMODE &&
           a.DATAFREQUENCY == b.DATAFREQUENCY && a.SEGMENTEDDATA == b.SEGMENTEDDATA && a.SEGLENGTH == b.SEGLENGTH &&
           a.NUMBOFSEGS == b.NUMBOFSEGS;
}
