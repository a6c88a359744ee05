/*
 * Fills a series' record with its extents and statistics and, separately, its slope angle; both
 * routines take the length from NOPUNCT, which must be set beforehand.
 */
#include "numerics/databox.h"

#include <algorithm>
#include <span>

#include "engine/statistics.h"

namespace {

// The first n points of a series, n kept within its capacity.
std::span<const double> pointsOf(const LONGVECTOR& V, int n)
{
    return {&V[0], static_cast<std::size_t>(std::clamp(n, 0, MAXARRAY + 1))};
}

}  // namespace

void MAKEDATABOX(RBOX& DATABOX, const LONGVECTOR& DATAVECTOR)
{
    const int n = DATABOX.NOPUNCT;
    if (n < 1) return;
    const trendex::Result<trendex::SeriesStatistics> statistics = trendex::seriesStatistics(pointsOf(DATAVECTOR, n));
    // Leaving before the first assignment keeps the old record whole when the engine refuses.
    if (!statistics.ok()) return;
    DATABOX.XMIN = 0;
    // Positions count from 0, so 100 points span 0 to 99.
    DATABOX.XMAX = n - 1;
    DATABOX.XLB = 0;
    DATABOX.XRB = n - 1;
    DATABOX.YMIN = statistics->minimum;
    DATABOX.YMAX = statistics->maximum;
    DATABOX.YMEAN = statistics->mean;
    DATABOX.YUB = statistics->maximum;
    DATABOX.YLB = statistics->minimum;
    DATABOX.YRANGE = statistics->maximum - statistics->minimum;
}

void TESTTHESLOPE(const LONGVECTOR& Y, RBOX& DATABOX, bool& TRENDEDDATA)
{
    const trendex::Result<trendex::SlopeTest> test = trendex::slopeTest(pointsOf(Y, DATABOX.NOPUNCT));
    // A failed test still writes both outputs, so nothing from an earlier series remains.
    DATABOX.SLOPEDEGREES = test.ok() ? test->degrees : 0;
    TRENDEDDATA = test.ok() && test->trended;
}
