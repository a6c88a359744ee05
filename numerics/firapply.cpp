#include "numerics/firapply.h"

#include <algorithm>
#include <numbers>
#include <span>

#include "engine/fir.h"
#include "numerics/databox.h"
#include "numerics/dataseg.h"
#include "numerics/filtergains.h"
#include "numerics/firfilt.h"
#include "numerics/fourier.h"
#include "numerics/trigonom.h"

namespace {

// The number of observations of a series, held within the capacity of a
// LONGVECTOR.
std::int32_t seriesLength(const RBOX& DATABOX) { return std::clamp<std::int32_t>(DATABOX.NOPUNCT, 0, MAXARRAY + 1); }

// The first TCAP elements of a series, as the engine takes them.
std::span<const double> series(const LONGVECTOR& V, std::int32_t TCAP)
{
    return {&V[0], static_cast<std::size_t>(TCAP)};
}
std::span<double> series(LONGVECTOR& V, std::int32_t TCAP) { return {&V[0], static_cast<std::size_t>(TCAP)}; }

std::int32_t halfSpan(const FILTERRECORD& FILTERSPEC) { return (BOUNDEDFIRSPAN(FILTERSPEC.FILTERSPAN) - 1) / 2; }

// The sum of a[i] b[i] for i = 0 .. n - 1, over plain contiguous storage. Eight
// running sums, held in registers and added in a fixed order at the end, keep
// the additions from waiting on one another.
double dotProduct(const double* a, const double* b, std::int32_t n)
{
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    std::int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
        s4 += a[i + 4] * b[i + 4];
        s5 += a[i + 5] * b[i + 5];
        s6 += a[i + 6] * b[i + 6];
        s7 += a[i + 7] * b[i + 7];
    }
    for (; i < n; ++i) s0 += a[i] * b[i];
    return ((s0 + s1) + (s2 + s3)) + ((s4 + s5) + (s6 + s7));
}

// The gain of the symmetric weights FIRVEC, computed as the FIR filter of
// FAMILY whatever family the record holds.
void firGain(std::int32_t FAMILY, const FILTERRECORD& FILTERSPEC, const VECTOR& FIRVEC, const IBOX& SCREENBOX,
             RBOX& GAINBOX, LONGVECTOR& GAINVECTOR)
{
    FILTERRECORD GAINSPEC = FILTERSPEC;
    GAINSPEC.FILTERFAMILY = FAMILY;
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
    params.span = static_cast<std::size_t>(SHORTEST);
    if (!trendex::hendersonFilter(series(DATAVECTOR, TCAP), params, series(TRENDVECTOR, TCAP), series(RESIDUEVEC, TCAP))
             .ok())
        return false;
    TRENDBOX = DATABOX;
    TRENDBOX.NOPUNCT = TCAP;
    MAKEDATABOX(TRENDBOX, TRENDVECTOR);
    RESIDUEBOX = TRENDBOX;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);
    return true;
}

void APPLYBAXTERKINGFILTER(const RBOX& DATABOX, RBOX& RESIDUEBOX, FILTERRECORD& FILTERSPEC,
                           const LONGVECTOR& DATAVECTOR, LONGVECTOR& RESIDUEVEC)
{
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

    // The data less the line through the first and the last year.
    RESIDUEBOX = DATABOX;
    RESIDUEBOX.NOPUNCT = TCAP;
    for (std::int32_t t = 0; t < TCAP; ++t) RESIDUEVEC[t] = DATAVECTOR[t];
    double A = 0;
    double S = 0;
    ENDYEARINTERPOLATION(A, S, RESIDUEBOX, RESIDUEVEC);
    for (std::int32_t t = 0; t < TCAP; ++t) RESIDUEVEC[t] = DATAVECTOR[t] - t * S - A;
    MAKEDATABOX(RESIDUEBOX, RESIDUEVEC);

    // CYCLEVEC[t] = sum over j <= t of B[t - j] y[j] + sum over j > t of
    // B[j - t] y[j]. With BREV[k] = B[TCAP - 1 - k] the first run is
    // BREV[TCAP - 1 - t ..] against y[0 .. t]; the second is B[1 ..] against
    // y[t + 1 ..]: both are forward products over contiguous storage.
    LONGVECTOR B;
    LONGVECTOR BREV;
    GETFURLONGWEIGHTS(FILTERSPEC, RESIDUEBOX, B);
    for (std::int32_t k = 0; k < TCAP; ++k) BREV[k] = B[TCAP - 1 - k];
    if (TCAP > 0) {
        const double* y = &RESIDUEVEC[0];
        const double* b = &B[0];
        const double* brev = &BREV[0];
        for (std::int32_t t = 0; t < TCAP; ++t)
            CYCLEVEC[t] = dotProduct(brev + (TCAP - 1 - t), y, t + 1) + dotProduct(b + 1, y + t + 1, TCAP - 1 - t);
    }

    CYCLEBOX = DATABOX;
    CYCLEBOX.NOPUNCT = TCAP;
    MAKEDATABOX(CYCLEBOX, CYCLEVEC);
    WEHAVEABUSINESSCYCLE = true;
}

bool APPLYBINOMIALFILTER(const RBOX& DATABOX, RBOX& CYCLEBOX, const FILTERRECORD& FILTERSPEC,
                         const LONGVECTOR& DATAVECTOR, LONGVECTOR& CYCLEVEC, RBOX& TRENDBOX, LONGVECTOR& TRENDVECTOR)
{
    constexpr std::int32_t SHORTESTSERIES = 3;
    const std::int32_t TCAP = seriesLength(DATABOX);
    if (TCAP < SHORTESTSERIES) return false;

    // The twofold differences, worked on in CYCLEVEC with CYCLEBOX describing
    // them.
    for (std::int32_t t = 0; t < TCAP; ++t) CYCLEVEC[t] = DATAVECTOR[t];
    CYCLEBOX = DATABOX;
    CYCLEBOX.NOPUNCT = TCAP;
    const double FOURIERINC = 2 * std::numbers::pi / TCAP;
    const std::int32_t NYQUISTINT = TCAP / 2;
    CENTRALISEDDIFFERNCES(CYCLEBOX, CYCLEVEC);
    FILLTHEENDS(CYCLEBOX, CYCLEVEC);

    FOURIERVEC ALPHA;
    FOURIERVEC BETA;
    BANDPASSCOEFFICIENTS(CYCLEBOX, CYCLEVEC, FOURIERINC, 0, NYQUISTINT, ALPHA, BETA);
    INFLATEBINOMIALORDINATES(FILTERSPEC, NYQUISTINT, FOURIERINC, ALPHA, BETA);
    BANDPASSSYNTHESIS(CYCLEBOX, CYCLEVEC, FOURIERINC, 0, NYQUISTINT, ALPHA, BETA);

    // The trend is the data less the cycle; the cycle is then taken back as
    // the data less that trend. Wherever the trend lies within a factor of two
    // of the data that difference is exact, so that trend plus cycle gives the
    // data back to the last bit; the cycle moves by half a unit in the last
    // place of the data at most.
    for (std::int32_t t = 0; t < TCAP; ++t) {
        TRENDVECTOR[t] = DATAVECTOR[t] - CYCLEVEC[t];
        CYCLEVEC[t] = DATAVECTOR[t] - TRENDVECTOR[t];
    }

    // The cycle is in levels again: its record is the data's, remade, rather
    // than that of the differences.
    CYCLEBOX = DATABOX;
    CYCLEBOX.NOPUNCT = TCAP;
    MAKEDATABOX(CYCLEBOX, CYCLEVEC);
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
    GAINBOX.YMIN = 0;
    SCREENBOX.XSCALE = true;
    POSTBOX.XSCALE = true;
}
