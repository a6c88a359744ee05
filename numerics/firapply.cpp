/*
 * The filter routines take the series length from the record, pass spans over the caller's arrays
 * to the engine, and then build the output records from a copy of DATABOX. The Henderson and
 * binomial filters report a refusal and leave the records alone, while the other two substitute
 * zeros and still produce records. The gain routines compute the weights first and send them
 * through firGain to GETFILTERGAINVECTOR, then adjust the boxes for plotting. That last step must
 * follow firGain, which overwrites the range in GAINBOX.
 */
#include "numerics/firapply.h"

#include <algorithm>
#include <numbers>
#include <span>

#include "engine/fir.h"
#include "numerics/databox.h"
#include "numerics/filtergains.h"
#include "numerics/firfilt.h"

namespace {

// The number of observations of a series, held within the capacity of a
// LONGVECTOR.
std::int32_t seriesLength(const RBOX& DATABOX) { return std::clamp<std::int32_t>(DATABOX.NOPUNCT, 0, MAXARRAY + 1); }

// The first TCAP elements of a series, as the engine takes them.
std::span<const double> series(const LONGVECTOR& V, std::int32_t TCAP)
{
    // TCAP must come from seriesLength, which keeps it from being negative or larger than the
    // array; nothing is checked here.
    return {&V[0], static_cast<std::size_t>(TCAP)};
}
std::span<double> series(LONGVECTOR& V, std::int32_t TCAP) { return {&V[0], static_cast<std::size_t>(TCAP)}; }

// The observations in a year; a year of annual or undated data is one point.
std::size_t yearLength(const RBOX& DATABOX)
{
    if (DATABOX.DATAFREQUENCY == QUARTERLY) return 4;
    if (DATABOX.DATAFREQUENCY == MONTHLY) return 12;
    return 1;
}

// The span is bounded before it is halved, and an even span falls to the odd one below: bounded
// spans 13 and 14 both give 6.
std::int32_t halfSpan(const FILTERRECORD& FILTERSPEC) { return (BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN) - 1) / 2; }

// The gain of the symmetric weights FIRVEC, computed as the FIR filter of
// FAMILY whatever family the record holds.
void firGain(std::int32_t FAMILY, const FILTERRECORD& FILTERSPEC, const VECTOR& FIRVEC, const IBOX& SCREENBOX,
             RBOX& GAINBOX, LONGVECTOR& GAINVECTOR)
{
    // The family is replaced in a copy, so the caller's record keeps its own. FILTERSPAN is
    // carried over, and it decides how many elements of FIRVEC the gain sums.
    FILTERRECORD GAINSPEC = FILTERSPEC;
    GAINSPEC.FILTERFAMILY = FAMILY;
    // Stands in for both the numerator and the denominator, which are read only for the
    // DESEASONING family; the callers here pass HENDERSON, BAXTERKING or BINOMIAL.
    const VECTOR UNUSED;
    GETFILTERGAINVECTOR(GAINSPEC, GAINBOX, SCREENBOX, FIRVEC, UNUSED, UNUSED, GAINVECTOR);
}

}  // namespace

std::int32_t SHORTESTHENDERSONSERIES(std::int32_t FILTERSPAN) { return 2 * ((BOUNDEDFIRSPAN(FILTERSPAN) - 1) / 2) + 1; }

bool APPLYMUSGRAVEFILTER(const RBOX& DATABOX, RBOX& TRENDBOX, RBOX& RESIDUEBOX, const FILTERRECORD& FILTERSPEC,
                         const LONGVECTOR& DATAVECTOR, LONGVECTOR& TRENDVECTOR, LONGVECTOR& RESIDUEVEC)
{
    const std::int32_t TCAP = seriesLength(DATABOX);
    const std::int32_t SHORTEST = SHORTESTHENDERSONSERIES(FILTERSPEC.FILTERSPAN);
    if (TCAP < SHORTEST) return false;
    trendex::HendersonParams params;
    // The shortest length, 2M + 1, is also the odd span to filter with: a span of 14 gives 2 * 6 +
    // 1 = 13 for both.
    params.span = static_cast<std::size_t>(SHORTEST);
    if (!trendex::hendersonFilter(series(DATAVECTOR, TCAP), params, series(TRENDVECTOR, TCAP), series(RESIDUEVEC, TCAP))
             .ok())
        return false;
    // Copying first carries over the fields that describe the data; MAKEDATABOX then remakes the
    // record for the trend. NOPUNCT is set in between, so that the record never claims more points
    // than the array holds.
    TRENDBOX = DATABOX;
    TRENDBOX.NOPUNCT = TCAP;
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    // The copy brings the trend's figures with it, so the record has to be remade from the
    // residues.
    RESIDUEBOX = TRENDBOX;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
    return true;
}

void APPLYBAXTERKINGFILTER(const RBOX& DATABOX, RBOX& RESIDUEBOX, FILTERRECORD& FILTERSPEC,
                           const LONGVECTOR& DATAVECTOR, LONGVECTOR& RESIDUEVEC)
{
    // Must be set before the weights are requested, since the record is what carries the choice to
    // GETTRUNCIDEALWEIGHTS. It remains set in the caller's record.
    FILTERSPEC.TRUNCADJUSTMENT = true;
    VECTOR FIRVEC;
    GETTRUNCIDEALWEIGHTS(FILTERSPEC, FIRVEC);
    const std::int32_t TCAP = seriesLength(DATABOX);
    const std::int32_t M = halfSpan(FILTERSPEC);
    const std::span<double> cycle = series(RESIDUEVEC, TCAP);
    // The points the span cannot reach, and every point of a series too short
    // for the span (or with a value that is not a number), hold 0.
    const std::span<const double> weights(&FIRVEC[0], static_cast<std::size_t>(M) + 1);
    if (trendex::symmetricFilter(series(DATAVECTOR, TCAP), weights, cycle).ok()) {
        // Clears M points from each end inwards. With TCAP = 10 and M = 3, elements 0, 1, 2 and 9,
        // 8, 7 become 0 and the cycle remains at 3 .. 6.
        for (std::int32_t t = 0; t < M; ++t) {
            cycle[static_cast<std::size_t>(t)] = 0;
            cycle[static_cast<std::size_t>(TCAP - 1 - t)] = 0;
        }
    } else {
        std::fill(cycle.begin(), cycle.end(), 0.0);
    }
    RESIDUEBOX = DATABOX;
    RESIDUEBOX.NOPUNCT = TCAP;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
}

void APPLYCHRISTFITZFILTER(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, RBOX& CYCLEBOX, RBOX& RESIDUEBOX,
                           const LONGVECTOR& DATAVECTOR, LONGVECTOR& CYCLEVEC, LONGVECTOR& RESIDUEVEC,
                           bool& WEHAVEABUSINESSCYCLE)
{
    const std::int32_t TCAP = seriesLength(DATABOX);
    trendex::ChristianoFitzgeraldParams params;
    // The record holds the cut-offs in degrees and the engine is given radians: 90 becomes pi / 2.
    params.lower = std::numbers::pi * FILTERSPEC.LOWERCUT / 180;
    params.upper = std::numbers::pi * FILTERSPEC.UPPERCUT / 180;
    params.yearLength = yearLength(DATABOX);
    const std::span<double> residue = series(RESIDUEVEC, TCAP);
    const std::span<double> cycle = series(CYCLEVEC, TCAP);
    // A single point is its own line: no residue, no cycle. So are the data
    // or cut-offs the filter does not take.
    if (!trendex::christianoFitzgeraldFilter(series(DATAVECTOR, TCAP), params, residue, cycle).ok()) {
        std::fill(residue.begin(), residue.end(), 0.0);
        std::fill(cycle.begin(), cycle.end(), 0.0);
    }
    // Reached after a refusal too, so the records then describe rows of zeros and the flag below
    // is still set. The caller gets no other sign of the refusal.
    RESIDUEBOX = DATABOX;
    RESIDUEBOX.NOPUNCT = TCAP;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
    CYCLEBOX = DATABOX;
    CYCLEBOX.NOPUNCT = TCAP;
    MAKEDATABOX(CYCLEBOX, CYCLEVEC);
    WEHAVEABUSINESSCYCLE = true;
}

bool APPLYBINOMIALFILTER(const RBOX& DATABOX, RBOX& CYCLEBOX, const FILTERRECORD& FILTERSPEC,
                         const LONGVECTOR& DATAVECTOR, LONGVECTOR& CYCLEVEC, RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR)
{
    const std::int32_t TCAP = seriesLength(DATABOX);
    // Tested before the cast below, which would turn -1 into the largest size_t.
    if (FILTERSPEC.FILTERORDER < 0) return false;
    trendex::BinomialParams params;
    params.order = static_cast<std::size_t>(FILTERSPEC.FILTERORDER);
    params.yearLength = yearLength(DATABOX);
    // The trend goes before the cycle here, although the routine's own parameters list the cycle
    // first.
    if (!trendex::binomialFilter(series(DATAVECTOR, TCAP), params, series(TRENDVECTOR, TCAP), series(CYCLEVEC, TCAP))
             .ok())
        return false;
    CYCLEBOX = DATABOX;
    CYCLEBOX.NOPUNCT = TCAP;
    MAKEDATABOX(CYCLEBOX, CYCLEVEC);
    // CYCLEBOX already holds the bounded NOPUNCT, so only the figures need remaking for the trend.
    TRENDBOX = CYCLEBOX;
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    return true;
}

void PLOTHENDERSONGAIN(IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC, RBOX& GAINBOX, LONGVECTOR& GAINVECTOR,
                       IBOX& POSTBOX)
{
    VECTOR FIRVEC;
    GETHENDERSONWEIGHTS(FILTERSPEC, FIRVEC);
    firGain(HENDERSON, FILTERSPEC, FIRVEC, SCREENBOX, GAINBOX, GAINVECTOR);
    SCREENBOX.XAXIS = true;
    POSTBOX.XAXIS = true;
}

void PLOTFIRBPASSGAIN(IBOX& SCREENBOX, FILTERRECORD& FILTERSPEC, RBOX& GAINBOX, LONGVECTOR& GAINVECTOR, IBOX& POSTBOX)
{
    FILTERSPEC.TRUNCADJUSTMENT = true;
    VECTOR FIRVEC;
    GETTRUNCIDEALWEIGHTS(FILTERSPEC, FIRVEC);
    firGain(BAXTERKING, FILTERSPEC, FIRVEC, SCREENBOX, GAINBOX, GAINVECTOR);
    // Replaces the range 0 .. pi set by firGain with one counted in points. NOPUNCT is BOXWDT, so
    // the last gain, the one at pi, stays in GAINVECTOR but does not enter the figures.
    MAKEDATABOX(GAINBOX, GAINVECTOR);
    SCREENBOX.XAXIS = true;
    POSTBOX.XAXIS = true;
}

void PLOTBINOMIALGAIN(IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC, RBOX& GAINBOX, LONGVECTOR& GAINVECTOR,
                      IBOX& POSTBOX)
{
    VECTOR FIRVEC;
    GETBINOMIALWEIGHTS(FILTERSPEC, FIRVEC);
    firGain(BINOMIAL, FILTERSPEC, FIRVEC, SCREENBOX, GAINBOX, GAINVECTOR);
    // Has to follow firGain, which sets YMIN to the lowest gain or 0. YLB is not touched and keeps
    // the value found there.
    GAINBOX.YMIN = 0;
    SCREENBOX.XSCALE = true;
    POSTBOX.XSCALE = true;
}
