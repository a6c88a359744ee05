#include "numerics/databox.h"

#include <cmath>
#include <numbers>

void MAKEDATABOX(RBOX& DATABOX, const LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 1) return;
    double sum = 0;
    double largest = DATAVECTOR[0];
    double smallest = DATAVECTOR[0];
    for (int t = 0; t < n; ++t) {
        const double y = DATAVECTOR[t];
        sum += y;
        if (y > largest) largest = y;
        if (y < smallest) smallest = y;
    }
    DATABOX.XMIN = 0;
    DATABOX.XMAX = n - 1;
    DATABOX.XLB = 0;
    DATABOX.XRB = n - 1;
    DATABOX.YMIN = smallest;
    DATABOX.YMAX = largest;
    DATABOX.YMEAN = sum / n;
    DATABOX.YUB = largest;
    DATABOX.YLB = smallest;
    DATABOX.YRANGE = largest - smallest;
}

void TESTTHESLOPE(const LONGVECTOR& Y, RBOX& DATABOX, bool& TRENDEDDATA)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 2) {
        DATABOX.SLOPEDEGREES = 0;
        TRENDEDDATA = false;
        return;
    }
    double m = 0;
    for (int t = 0; t < n; ++t) m += Y[t];
    m /= n;
    double NUMER = 0;
    for (int t = 0; t < n; ++t) NUMER += t * (Y[t] - m);
    const double dn = n;
    const double DENOM = (dn - 1) * dn * (dn + 1) / 12.0;
    const double SLOPE = NUMER / DENOM;
    const double DEGREES = std::atan(SLOPE) * 180.0 / std::numbers::pi;
    DATABOX.SLOPEDEGREES = DEGREES;
    TRENDEDDATA = DEGREES >= TRENDANGLE;
}
