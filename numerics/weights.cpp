/*
 * Fills the weight vector of a polynomial regression through the engine and sets the plot's
 * vertical range to match. The three shaped profiles share one path and differ only in the profile
 * they name; the uniform one goes to the engine directly with default parameters and touches no
 * plot record. The engine writes straight into POLYWGTS, so nothing is copied back.
 */
#include "numerics/weights.h"

#include <algorithm>
#include <span>

#include "engine/polynomial.h"

namespace {

// The sample's points of the weights, T kept within the capacity.
std::span<double> sampleOf(LONGVECTOR& POLYWGTS, const RBOX& DATABOX)
{
    // A negative NOPUNCT gives an empty span, and one above the capacity is cut to MAXARRAY + 1,
    // so the cast never sees a negative number.
    return {&POLYWGTS[0], static_cast<std::size_t>(std::clamp(DATABOX.NOPUNCT, 0, MAXARRAY + 1))};
}

void shapedProfile(trendex::WeightProfile profile, LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE,
                   RBOX& PLOTBOX, const RBOX& DATABOX)
{
    trendex::WeightProfileParams params;
    params.profile = profile;
    params.minWeight = MINWGT;
    params.maxWeight = MAXWGT;
    // A middle segment of 0 per cent or less is none at all.
    params.middlePercent = MIDRANGE > 0 ? MIDRANGE : 0;
    (void)trendex::weightProfile(params, sampleOf(POLYWGTS, DATABOX));
    // The range comes from the arguments, not from a scan of the weights.
    PLOTBOX.YMAX = MAXWGT;
    PLOTBOX.YMIN = MINWGT;
}

}  // namespace

void UNIFORMWGTS(LONGVECTOR& POLYWGTS, const RBOX& DATABOX)
{
    (void)trendex::weightProfile({}, sampleOf(POLYWGTS, DATABOX));
}

void COSBELLWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                 const RBOX& DATABOX)
{
    shapedProfile(trendex::WeightProfile::cosineBell, POLYWGTS, MINWGT, MAXWGT, MIDRANGE, PLOTBOX, DATABOX);
}

void QUADRATICWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                   const RBOX& DATABOX)
{
    shapedProfile(trendex::WeightProfile::quadratic, POLYWGTS, MINWGT, MAXWGT, MIDRANGE, PLOTBOX, DATABOX);
}

void CRENELLATEDWGTS(LONGVECTOR& POLYWGTS, double MINWGT, double MAXWGT, double MIDRANGE, RBOX& PLOTBOX,
                     const RBOX& DATABOX)
{
    shapedProfile(trendex::WeightProfile::crenellated, POLYWGTS, MINWGT, MAXWGT, MIDRANGE, PLOTBOX, DATABOX);
}
