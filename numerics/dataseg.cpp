/*
 * Each routine views the first DATABOX.NOPUNCT elements of the series as a span and hands it to an
 * engine function. The transforms pass the same storage as input and output, so no second array is
 * needed. The record and flags follow only once the engine accepts the series, and NOPUNCT must
 * hold the new length before MAKEDATABOX runs, since the record is all that tells it the length.
 * The two second-difference routines set their figures through setFigures instead, and the
 * end-year line only reads.
 */
#include "numerics/dataseg.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/statistics.h"
#include "engine/transforms.h"
#include "numerics/databox.h"

namespace {

// The first n points of a series, n kept within its capacity.
std::span<double> pointsOf(LONGVECTOR& V, int n)
{
    // Elements run 0 .. MAXARRAY, hence the upper limit of MAXARRAY + 1. A negative n becomes an
    // empty span; cast directly to size_t it would be an enormous length.
    return {&V[0], static_cast<std::size_t>(std::clamp(n, 0, MAXARRAY + 1))};
}

// YMEAN, YMAX and YMIN of the record from the given points, and the
// horizontal extent 0 .. XMAX.
void setFigures(RBOX& DATABOX, std::span<const double> points, int XMAX)
{
    const trendex::Result<trendex::SeriesStatistics> statistics = trendex::seriesStatistics(points);
    // Without statistics the three Y figures keep their former values, while the horizontal extent
    // is set regardless.
    if (statistics.ok()) {
        DATABOX.YMEAN = statistics->mean;
        DATABOX.YMAX = statistics->maximum;
        DATABOX.YMIN = statistics->minimum;
    }
    DATABOX.XMIN = 0;
    DATABOX.XMAX = XMAX;
    DATABOX.XLB = DATABOX.XMIN;
    DATABOX.XRB = DATABOX.XMAX;
}

}  // namespace

void MEANADJUSTMENT(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& MEANADJUSTEDDATA)
{
    const std::span<double> x = pointsOf(DATAVECTOR, DATABOX.NOPUNCT);
    if (!trendex::meanAdjust(x, x).ok()) return;
    MAKEDATABOX(DATABOX, DATAVECTOR);
    MEANADJUSTEDDATA = true;
}

bool DIFFOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    // This also protects x.size() - 1 below, which would wrap round for an empty span.
    if (n < 2) return false;
    const std::span<double> x = pointsOf(DATAVECTOR, n);
    // The output is one element shorter than the input and shares its start. From 1, 4, 9, 16 the
    // series becomes 3, 5, 7, and the old 16 stays in element 3, beyond the new NOPUNCT.
    if (!trendex::differences(x, x.first(x.size() - 1)).ok()) return false;
    DATABOX.NOPUNCT = n - 1;
    DATABOX.DIFFORDER = DATABOX.DIFFORDER + 1;
    MAKEDATABOX(DATABOX, DATAVECTOR);
    return true;
}

bool LOGOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& BADELEMENTS, bool& LOGSTAKEN)
{
    // Cleared first, so that an empty series returns false with BADELEMENTS false and LOGSTAKEN as
    // it was.
    BADELEMENTS = false;
    const std::span<double> x = pointsOf(DATAVECTOR, DATABOX.NOPUNCT);
    const trendex::Status status = trendex::logarithms(x, x);
    if (!status.ok()) {
        // A series without points has nothing to refuse.
        if (status.code() == trendex::ErrorCode::tooShort) return false;
        BADELEMENTS = true;
        LOGSTAKEN = false;
        return false;
    }
    MAKEDATABOX(DATABOX, DATAVECTOR);
    LOGSTAKEN = true;
    return true;
}

bool ANTILOGOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, bool& LOGSTAKEN)
{
    const std::span<double> x = pointsOf(DATAVECTOR, DATABOX.NOPUNCT);
    if (!trendex::antilogarithms(x, x).ok()) return false;
    MAKEDATABOX(DATABOX, DATAVECTOR);
    LOGSTAKEN = false;
    return true;
}

bool SECONDDIFFOFVECTOR(RBOX& DATABOX, LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 3) return false;
    const std::span<double> x = pointsOf(DATAVECTOR, n);
    const std::span<double> differences = x.first(x.size() - 2);
    if (!trendex::secondDifferences(x, differences).ok()) return false;
    DATABOX.NOPUNCT = n - 2;
    // XMAX is the last index, not the count: 10 points give 8 differences at 0 .. 7, and n - 3 =
    // 7.
    setFigures(DATABOX, differences, n - 3);
    DATABOX.DIFFORDER = DATABOX.DIFFORDER + 2;
    return true;
}

bool CENTRALISEDDIFFERNCES(RBOX& DATABOX, LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 3) return false;
    const std::span<double> x = pointsOf(DATAVECTOR, n);
    // The sign is opposite to that of SECONDDIFFOFVECTOR: 1, 4, 9 gives 2 * 4 - 9 - 1 = -2 here
    // and 9 - 8 + 1 = 2 there. NOPUNCT stays n, so the horizontal extent runs to n - 1.
    if (!trendex::centralDifferences(x, x).ok()) return false;
    // The figures of the n - 2 values computed; the copied ends add nothing.
    setFigures(DATABOX, x.subspan(1, x.size() - 2), n - 1);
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
    const std::span<const double> x(&DATAVECTOR[0], static_cast<std::size_t>(std::min(n, MAXARRAY + 1)));
    // Q goes in unreduced even when the series is shorter than 2Q, so the n div 2 limit has to
    // come from the engine.
    const trendex::Result<trendex::StraightLine> line = trendex::endYearLine(x, Q);
    ALPHA = line.ok() ? line->intercept : 0;
    BETA = line.ok() ? line->slope : 0;
    return line.ok();
}
