#include "numerics/taper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numerics/databox.h"

namespace {

constexpr std::int64_t SERIESCAPACITY = MAXARRAY + 1;

// The largest number of places ROTATEDATA moves at once.
constexpr std::int32_t ROTATIONCHUNK = 50;

// A requested length rounded to observations; anything beyond a series counts
// as a series' length, which no segment can use anyway.
std::int64_t roundedLength(double POINTS)
{
    if (!(POINTS < SERIESCAPACITY)) return std::isnan(POINTS) ? 0 : SERIESCAPACITY;
    return ROUNDEVEN(POINTS);
}

}  // namespace

SEGMENTPLAN TAPERPLAN(double POINTS, std::int32_t TCAP)
{
    SEGMENTPLAN plan;
    const std::int64_t TADD = roundedLength(POINTS);
    if (TADD < 1) return plan;
    plan.TADD = static_cast<std::int32_t>(TADD);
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
    std::int64_t S = REQUESTED / 6;
    if (DATAFREQUENCY == MONTHLY) S = MONTHLY;
    if (DATAFREQUENCY == QUARTERLY) S = QUARTERLY;
    plan.SEASON = static_cast<std::int32_t>(S);
    plan.TADD = static_cast<std::int32_t>(REQUESTED);
    if (S < 1 || REQUESTED < S) {
        plan.VERDICT = SEGMENTCHECK::SHORTERTHANSEASON;
        return plan;
    }
    std::int64_t R = REQUESTED / S;
    if (R % 2 == 1) R = R + 1;
    const std::int64_t TADD = R * S;
    plan.TADD = static_cast<std::int32_t>(TADD);
    plan.DISPLAYPOINTS = static_cast<std::int32_t>(std::min<std::int64_t>(TCAP + TADD, INT32_MAX));
    plan.RESIDUALPOINTS = plan.DISPLAYPOINTS;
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

    // The data moved right by ADD places; the slots before and after them
    // take the two extensions.
    CYCLEBOX = RESIDUEBOX;
    CYCLEVEC = RESIDUEVEC;
    for (std::int32_t t = TCAP - 1; t >= 0; --t) CYCLEVEC[t + ADD] = CYCLEVEC[t];

    const double INC = std::numbers::pi / (ADD + 1);
    // Left: the mirror image about the first observation (at ADD), rising
    // from the outer end towards the data.
    for (std::int32_t t = 0; t < ADD; ++t) {
        const double WEIGHT = 0.5 * (1 - std::cos((t + 1) * INC));
        CYCLEVEC[t] = WEIGHT * CYCLEVEC[2 * ADD - t];
    }
    // Right: the mirror image about the last observation (at MCAP), falling
    // away from the data.
    const std::int32_t MCAP = TCAP + ADD - 1;
    for (std::int32_t t = 1; t <= ADD; ++t) {
        const double WEIGHT = 0.5 * (1 + std::cos(t * INC));
        CYCLEVEC[MCAP + t] = WEIGHT * CYCLEVEC[MCAP - t];
    }

    CYCLEBOX.NOPUNCT = TCAP + 2 * ADD;
    CYCLEBOX.EXTRA = ADD;
    MAKEDATABOX(CYCLEBOX, CYCLEVEC);
    TADD = ADD;
    TVERT = ADD;
    TVERT2 = TCAP + ADD;
    ROTATED = true;
    return true;
}

bool ADDEXTENSIONS(std::int32_t TADD, RBOX& RESIDUEBOX, LONGVECTOR& RESIDUEVEC)
{
    const std::int32_t TCAP = RESIDUEBOX.NOPUNCT;
    if (TADD < 1 || TADD > TCAP || std::int64_t{TCAP} + 2 * std::int64_t{TADD} - 1 > SERIESCAPACITY) return false;
    const std::int32_t MCAP = 2 * TADD;
    const double INC = 2 * std::numbers::pi / MCAP;
    for (std::int32_t t = 1; t < MCAP; ++t) {
        const double WEIGHT = 0.5 * (1 + std::cos(t * INC));
        if (t < TADD)
            RESIDUEVEC[TCAP - 1 + t] = WEIGHT * RESIDUEVEC[TCAP - 1 - t];
        else if (t == TADD)
            RESIDUEVEC[TCAP - 1 + t] = 0;
        else
            RESIDUEVEC[TCAP - 1 + t] = WEIGHT * RESIDUEVEC[MCAP - t];
    }
    RESIDUEBOX.NOPUNCT = TCAP + MCAP - 1;
    RESIDUEBOX.EXTRA = MCAP - 1;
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
    const std::int32_t S = plan.SEASON;

    const double INC = std::numbers::pi / ADD;
    for (std::int32_t t = 0; t < ADD; ++t) {
        const double LAMBDA = 0.5 * (1 + std::cos(t * INC));
        const std::int32_t k = t % S;
        RESIDUEVEC[TCAP + t] = (1 - LAMBDA) * RESIDUEVEC[k] + LAMBDA * RESIDUEVEC[TCAP - S + k];
    }
    RESIDUEBOX.NOPUNCT = TCAP + ADD;
    RESIDUEBOX.EXTRA = ADD;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);

    CYCLEVEC = RESIDUEVEC;
    CYCLEBOX = RESIDUEBOX;
    TADD = ADD;
    TVERT = TCAP / 2;
    TVERT2 = TVERT + ADD;
    ROTATEDATA(TCAP / 2 + ADD, CYCLEBOX, CYCLEVEC);
    ROTATED = true;
    return true;
}

void ROTATEDATA(std::int32_t ROTENO, const RBOX& RESIDUEBOX, LONGVECTOR& RESIDUEVEC)
{
    const std::int32_t N = RESIDUEBOX.NOPUNCT;
    if (N < 1 || N > SERIESCAPACITY) return;
    // A rotation by N places is none; a left rotation is a right one by the
    // complement. So at most N - 1 places are moved, never more than the
    // series holds.
    std::int32_t ROTACOUNT = ROTENO % N;
    if (ROTACOUNT < 0) ROTACOUNT += N;
    FixedArray<double, 0, ROTATIONCHUNK - 1> STOREVECTOR;
    while (ROTACOUNT > 0) {
        const std::int32_t ROTATASK = std::min(ROTACOUNT, ROTATIONCHUNK);
        for (std::int32_t t = 0; t < ROTATASK; ++t) STOREVECTOR[t] = RESIDUEVEC[N - ROTATASK + t];
        for (std::int32_t t = 1; t <= N - ROTATASK; ++t) RESIDUEVEC[N - t] = RESIDUEVEC[N - t - ROTATASK];
        for (std::int32_t t = 0; t < ROTATASK; ++t) RESIDUEVEC[t] = STOREVECTOR[t];
        ROTACOUNT -= ROTATASK;
    }
}
