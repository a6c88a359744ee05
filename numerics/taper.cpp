/*
 * Plans and builds the synthetic segments that close a series into a circle. A plan rounds the
 * requested length, derives the resulting sizes and gives a verdict; the two builders that take
 * POINTS go on only when it is FITS. The engine computes the new values in a separate vector, and
 * records, series and markers are changed only once that has succeeded. For the taper, the display
 * copy is made from the residual series before ADDEXTENSIONS lengthens it; the morph lengthens the
 * residual series first and then rotates a copy.
 */
#include "numerics/taper.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/extension.h"
#include "numerics/databox.h"

namespace {

constexpr std::int64_t SERIESCAPACITY = MAXARRAY + 1;

// A requested length rounded to observations; anything beyond a series counts
// as a series' length, which no segment can use anyway.
std::int64_t roundedLength(double POINTS)
{
    // The negated test also catches NaN, which becomes 0 and so ends as EMPTY in both plans.
    if (!(POINTS < SERIESCAPACITY)) return std::isnan(POINTS) ? 0 : SERIESCAPACITY;
    return ROUNDEVEN(POINTS);
}

// The observations in a year: 12 for monthly data, 4 for quarterly, 1 for any
// other, whose morph takes a season of its own length.
std::size_t YEARLENGTH(std::int32_t DATAFREQUENCY)
{
    if (DATAFREQUENCY == MONTHLY) return MONTHLY;
    if (DATAFREQUENCY == QUARTERLY) return QUARTERLY;
    return 1;
}

// A view, not a copy. T turns into an unsigned size, so callers first establish that it is
// positive and within a series.
std::span<const double> SERIES(const LONGVECTOR& V, std::int32_t T) { return {&V[0], static_cast<std::size_t>(T)}; }

}  // namespace

SEGMENTPLAN TAPERPLAN(double POINTS, std::int32_t TCAP)
{
    SEGMENTPLAN plan;
    const std::int64_t TADD = roundedLength(POINTS);
    if (TADD < 1) return plan;
    plan.TADD = static_cast<std::int32_t>(TADD);
    // The sums are formed in 64 bits and capped before narrowing. They are filled in whatever the
    // verdict: TCAP = 100 and TADD = 10 give 120 display and 119 residual points.
    plan.DISPLAYPOINTS = static_cast<std::int32_t>(std::min<std::int64_t>(TCAP + 2 * TADD, INT32_MAX));
    plan.RESIDUALPOINTS = static_cast<std::int32_t>(std::min<std::int64_t>(TCAP + 2 * TADD - 1, INT32_MAX));
    if (TADD > std::int64_t{TCAP} - 1)
        plan.VERDICT = SEGMENTCHECK::LONGERTHANDATA;
    else if (TCAP + 2 * TADD > SERIESCAPACITY)
        plan.VERDICT = SEGMENTCHECK::BEYONDCAPACITY;
    else
        plan.VERDICT = SEGMENTCHECK::FITS;
    return plan;
}

SEGMENTPLAN MORPHPLAN(double POINTS, std::int32_t DATAFREQUENCY, std::int32_t TCAP)
{
    SEGMENTPLAN plan;
    const std::int64_t REQUESTED = roundedLength(POINTS);
    if (REQUESTED < 1) return plan;
    plan.TADD = static_cast<std::int32_t>(REQUESTED);
    const trendex::Result<trendex::MorphSegment> segment =
        trendex::morphSegment(static_cast<std::size_t>(REQUESTED), YEARLENGTH(DATAFREQUENCY));
    if (!segment) {
        plan.VERDICT = SEGMENTCHECK::SHORTERTHANSEASON;
        return plan;
    }
    // The engine may change the requested length: 40 monthly points hold 3 whole seasons, raised
    // to 4, so S = 12 and TADD = 48.
    const auto S = static_cast<std::int64_t>(segment->season);
    const auto TADD = static_cast<std::int64_t>(segment->length);
    plan.SEASON = static_cast<std::int32_t>(S);
    plan.TADD = static_cast<std::int32_t>(TADD);
    plan.DISPLAYPOINTS = static_cast<std::int32_t>(std::min<std::int64_t>(TCAP + TADD, INT32_MAX));
    plan.RESIDUALPOINTS = plan.DISPLAYPOINTS;
    // Only S is compared with the data, since the morph reads just the first and last S
    // observations; the segment itself may be longer than the series.
    if (S > TCAP)
        plan.VERDICT = SEGMENTCHECK::LONGERTHANDATA;
    else if (TCAP + TADD > SERIESCAPACITY)
        plan.VERDICT = SEGMENTCHECK::BEYONDCAPACITY;
    else
        plan.VERDICT = SEGMENTCHECK::FITS;
    return plan;
}

bool MAKETAPEREDCOPY(double POINTS, const RBOX& RESIDUEBOX, RBOX& CYCLEBOX, const LONGVECTOR& RESIDUEVEC,
                     LONGVECTOR& CYCLEVEC, std::int32_t& TADD, std::int32_t& TVERT, std::int32_t& TVERT2, bool& ROTATED)
{
    const std::int32_t TCAP = RESIDUEBOX.NOPUNCT;
    const SEGMENTPLAN plan = TAPERPLAN(POINTS, TCAP);
    if (plan.VERDICT != SEGMENTCHECK::FITS) return false;
    const std::int32_t ADD = plan.TADD;
    const trendex::Result<std::vector<double>> copy =
        trendex::taperedExtensions(SERIES(RESIDUEVEC, TCAP), static_cast<std::size_t>(ADD));
    if (!copy) return false;

    // The slots beyond the display copy keep what the residual series holds.
    CYCLEBOX = RESIDUEBOX;
    CYCLEVEC = RESIDUEVEC;
    std::copy(copy->begin(), copy->end(), &CYCLEVEC[0]);
    CYCLEBOX.NOPUNCT = TCAP + 2 * ADD;
    CYCLEBOX.EXTRA = ADD;
    MAKEDATABOX(CYCLEBOX, CYCLEVEC);
    TADD = ADD;
    // With TCAP = 100 and ADD = 10 the observations occupy 10 .. 109 of the copy, and the markers
    // are 10 and 110.
    TVERT = ADD;
    TVERT2 = TCAP + ADD;
    ROTATED = true;
    return true;
}

bool ADDEXTENSIONS(std::int32_t TADD, RBOX& RESIDUEBOX, LONGVECTOR& RESIDUEVEC)
{
    const std::int32_t TCAP = RESIDUEBOX.NOPUNCT;
    // TADD may equal TCAP here, one more than TAPERPLAN allows, because the circular mirror
    // reaches back only to index TCAP - TADD.
    if (TADD < 1 || TADD > TCAP || std::int64_t{TCAP} + 2 * std::int64_t{TADD} - 1 > SERIESCAPACITY) return false;
    const trendex::Result<std::vector<double>> extended =
        trendex::circularTaper(SERIES(RESIDUEVEC, TCAP), static_cast<std::size_t>(TADD));
    if (!extended) return false;
    std::copy(extended->begin() + TCAP, extended->end(), &RESIDUEVEC[TCAP]);
    RESIDUEBOX.NOPUNCT = TCAP + 2 * TADD - 1;
    // EXTRA counts the points to drop again after filtering: 119 - 19 restores 100.
    RESIDUEBOX.EXTRA = 2 * TADD - 1;
    return true;
}

bool MAKEMORPHINGSEGMENT(double POINTS, std::int32_t DATAFREQUENCY, RBOX& RESIDUEBOX, RBOX& CYCLEBOX,
                         LONGVECTOR& RESIDUEVEC, LONGVECTOR& CYCLEVEC, std::int32_t& TADD, std::int32_t& TVERT,
                         std::int32_t& TVERT2, bool& ROTATED)
{
    const std::int32_t TCAP = RESIDUEBOX.NOPUNCT;
    const SEGMENTPLAN plan = MORPHPLAN(POINTS, DATAFREQUENCY, TCAP);
    if (plan.VERDICT != SEGMENTCHECK::FITS) return false;
    const std::int32_t ADD = plan.TADD;
    const trendex::MorphSegment segment{static_cast<std::size_t>(plan.SEASON), static_cast<std::size_t>(ADD)};
    const trendex::Result<std::vector<double>> extended = trendex::circularMorph(SERIES(RESIDUEVEC, TCAP), segment);
    if (!extended) return false;

    std::copy(extended->begin() + TCAP, extended->end(), &RESIDUEVEC[TCAP]);
    RESIDUEBOX.NOPUNCT = TCAP + ADD;
    RESIDUEBOX.EXTRA = ADD;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);

    // Copied after the extension and before the rotation, so RESIDUEVEC stays in time order and
    // only CYCLEVEC is turned.
    CYCLEVEC = RESIDUEVEC;
    CYCLEBOX = RESIDUEBOX;
    TADD = ADD;
    TVERT = TCAP / 2;
    TVERT2 = TVERT + ADD;
    // With TCAP = 100 and ADD = 48, 148 points turn by 98: observation 50 moves to 0, the segment
    // from 100 to 50, and observation 0 to 98, matching TVERT and TVERT2.
    ROTATEDATA(TCAP / 2 + ADD, CYCLEBOX, CYCLEVEC);
    ROTATED = true;
    return true;
}

void ROTATEDATA(std::int32_t ROTENO, const RBOX& RESIDUEBOX, LONGVECTOR& RESIDUEVEC)
{
    const std::int32_t N = RESIDUEBOX.NOPUNCT;
    if (N < 1 || N > SERIESCAPACITY) return;
    trendex::rotateSeries(std::span<double>(&RESIDUEVEC[0], static_cast<std::size_t>(N)), ROTENO);
}
