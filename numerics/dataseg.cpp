#include "numerics/dataseg.h"

#include <cmath>

#include "numerics/databox.h"

void MEANADJUSTMENT(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& MEANADJUSTEDDATA)
{
    const int n = DATABOX.NOPUNCT;
    for (int t = 0; t < n; ++t) DATAVECTOR[t] = DATAVECTOR[t] - DATABOX.YMEAN;
    MAKEDATABOX(DATABOX, DATAVECTOR);
    MEANADJUSTEDDATA = true;
}

bool DIFFOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 2) return false;
    for (int t = 0; t <= n - 2; ++t) DATAVECTOR[t] = DATAVECTOR[t + 1] - DATAVECTOR[t];
    DATABOX.NOPUNCT = n - 1;
    DATABOX.DIFFORDER = DATABOX.DIFFORDER + 1;
    MAKEDATABOX(DATABOX, DATAVECTOR);
    return true;
}

bool LOGOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& BADELEMENTS, bool& LOGSTAKEN)
{
    const int n = DATABOX.NOPUNCT;
    BADELEMENTS = false;
    // Look at every value before touching any, so that a failure leaves the
    // series as it was.
    for (int t = 0; t < n; ++t) {
        if (!(DATAVECTOR[t] > 0)) {
            BADELEMENTS = true;
            LOGSTAKEN = false;
            return false;
        }
    }
    for (int t = 0; t < n; ++t) DATAVECTOR[t] = std::log(DATAVECTOR[t]);
    MAKEDATABOX(DATABOX, DATAVECTOR);
    LOGSTAKEN = true;
    return true;
}

bool ANTILOGOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& LOGSTAKEN)
{
    const int n = DATABOX.NOPUNCT;
    // An exponential beyond double precision would put infinities into the
    // series: refuse the whole operation instead.
    for (int t = 0; t < n; ++t) {
        if (!std::isfinite(std::exp(DATAVECTOR[t]))) return false;
    }
    for (int t = 0; t < n; ++t) DATAVECTOR[t] = std::exp(DATAVECTOR[t]);
    MAKEDATABOX(DATABOX, DATAVECTOR);
    LOGSTAKEN = false;
    return true;
}

bool SECONDDIFFOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 3) return false;
    LONGVECTOR& x = DATAVECTOR;
    DATABOX.YMEAN = 0;
    DATABOX.YMAX = x[2] - 2 * x[1] + x[0];
    DATABOX.YMIN = DATABOX.YMAX;
    for (int t = 0; t <= n - 3; ++t) {
        x[t] = x[t + 2] - 2 * x[t + 1] + x[t];
        if (x[t] > DATABOX.YMAX) DATABOX.YMAX = x[t];
        if (x[t] < DATABOX.YMIN) DATABOX.YMIN = x[t];
        DATABOX.YMEAN += x[t];
    }
    DATABOX.NOPUNCT = n - 2;
    DATABOX.YMEAN = DATABOX.YMEAN / (n - 2);
    DATABOX.XMIN = 0;
    DATABOX.XMAX = n - 3;
    DATABOX.XLB = DATABOX.XMIN;
    DATABOX.XRB = DATABOX.XMAX;
    DATABOX.DIFFORDER = DATABOX.DIFFORDER + 2;
    return true;
}

bool CENTRALISEDDIFFERNCES(RBOX& DATABOX, LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 3) return false;
    LONGVECTOR& x = DATAVECTOR;
    double STORELAG = x[0];
    DATABOX.YMEAN = 0;
    DATABOX.YMAX = 2 * x[1] - x[2] - x[0];
    DATABOX.YMIN = DATABOX.YMAX;
    for (int t = 1; t <= n - 2; ++t) {
        const double STORE = x[t];
        x[t] = 2 * x[t] - x[t + 1] - STORELAG;
        STORELAG = STORE;
        if (x[t] > DATABOX.YMAX) DATABOX.YMAX = x[t];
        if (x[t] < DATABOX.YMIN) DATABOX.YMIN = x[t];
        DATABOX.YMEAN += x[t];
    }
    // The ends have a neighbour on one side only: they copy it.
    x[0] = x[1];
    x[n - 1] = x[n - 2];
    DATABOX.YMEAN = DATABOX.YMEAN / (n - 2);
    DATABOX.XMIN = 0;
    DATABOX.XMAX = n - 1;
    DATABOX.XLB = DATABOX.XMIN;
    DATABOX.XRB = DATABOX.XMAX;
    DATABOX.DIFFORDER = DATABOX.DIFFORDER + 2;
    DATABOX.DIFFMODE = CENTRAL;
    return true;
}

bool ENDYEARINTERPOLATION(double& ALPHA, double& BETA, const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 2) {
        ALPHA = n == 1 ? DATAVECTOR[0] : 0;
        BETA = 0;
        return false;
    }
    // Observations in a year; a year of annual or undated data is one point.
    int Q = 1;
    if (DATABOX.DATAFREQUENCY == QUARTERLY) Q = 4;
    if (DATABOX.DATAFREQUENCY == MONTHLY) Q = 12;
    if (n < 2 * Q) Q = n / 2;
    const double TWOQ = 2.0 * Q;

    double SUMX = 0, SUMXX = 0, SUMY = 0, SUMXY = 0;
    auto add = [&](int t) {
        const double y = DATAVECTOR[t];
        SUMX += t;
        SUMXX += static_cast<double>(t) * t;
        SUMY += y;
        SUMXY += t * y;
    };
    for (int t = 0; t < Q; ++t) add(t);
    for (int t = n - Q; t < n; ++t) add(t);

    const double NUMERATOR = SUMXY - SUMY * SUMX / TWOQ;
    const double DENOMINATOR = SUMXX - SUMX * SUMX / TWOQ;
    BETA = NUMERATOR / DENOMINATOR;
    ALPHA = (SUMY - SUMX * BETA) / TWOQ;
    return true;
}
