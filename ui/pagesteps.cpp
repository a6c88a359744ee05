#include "ui/pagesteps.h"

#include "numerics/weights.h"
#include "plot/captions.h"
#include "ui/periodgram.h"
#include "ui/polyweights.h"

bool PERIODOGRAMOFTHEDATA(SESSION& S, PageHost& host)
{
    S.LEGEND = "The periodogram of " + S.DATANAME;
    const int before = S.GRAPHTYPE;
    S.GRAPHTYPE = 0;
    PLOTTHEPERIODOGRAM(S, host, S.DATABOX, S.SPECTRABOX, S.SCREENBOX, S.POSTBOX, S.DATAVECTOR, S.SPECTRAVECTOR);
    // PLOTTHEPERIODOGRAM sets the graph type only when it has made the
    // periodogram.
    if (S.GRAPHTYPE == PERIODOGRAPH) return true;
    S.GRAPHTYPE = before;
    return false;
}

namespace {

// The data with the trend over them, then the residuals, each under its own
// caption.
void showTrendAndResiduals(SESSION& S, PageHost& host)
{
    S.LEGEND = POLYNOMIALTREND(S.POLYPARAS, S.DATABOX, S.DATANAME);
    S.GRAPHTYPE = DATAOVERPLOTGRAPH;
    host.showPlot(S);
    S.LEGEND = POLYNOMIALRESIDUALS(S.POLYPARAS, S.DATABOX, S.DATANAME);
    S.GRAPHTYPE = DATAGRAPH;
    S.PLOTBOX = S.RESIDUEBOX;
    S.PLOTVECTOR = S.RESIDUEVEC;
    host.showPlot(S);
}

}  // namespace

bool FITBYORDINARYLEASTSQUARES(SESSION& S, PageHost& host, LONGVECTOR& POLYWGTS, std::int32_t DEGREE)
{
    // The weights of the sample as it is now (OLS may have been chosen before
    // the series changed length).
    UNIFORMWGTS(POLYWGTS, S.DATABOX);
    if (!FITPOLYTREND(S, POLYWGTS, DEGREE)) {
        host.message(POLYFITREFUSAL(DEGREE, S.DATABOX.NOPUNCT));
        return false;
    }
    showTrendAndResiduals(S, host);
    return true;
}

void CHOOSEWEIGHTPROFILE(POLYWEIGHTSTATE& W, std::int32_t SCHEME, bool& MAXWGTENTERED)
{
    W.MINWGT = 1;
    if (SCHEME == CONSTANTWGTS) {
        W.MAXWGT = 1;
        MAXWGTENTERED = true;
    } else {
        MAXWGTENTERED = false;
    }
    W.MIDRANGE = SCHEME == CASTLEWGTS ? 50 : 0;
    W.WEIGHTSCHEME = SCHEME;
}

bool FITBYWEIGHTEDLEASTSQUARES(SESSION& S, PageHost& host, POLYWEIGHTSTATE& W, bool MAXWGTENTERED,
                               std::int32_t DEGREE)
{
    // Without a profile there are no weights to fit with (all zero the first
    // time), and a shaped profile needs the maximum weight typed in.
    if (W.WEIGHTSCHEME == 0) {
        host.message(MSGCHOOSEPROFILE);
        return false;
    }
    if (W.WEIGHTSCHEME != CONSTANTWGTS && !MAXWGTENTERED) {
        host.message(MSGENTERMAXWGT);
        return false;
    }
    RBOX plotBox = S.PLOTBOX;
    if (!FILLPOLYWEIGHTS(W, S.DATABOX, plotBox)) {
        host.message(MSGWEIGHTSUMZERO);
        return false;
    }
    if (!POLYFITFEASIBLE(S, W.POLYWGTS, DEGREE)) {
        host.message(POLYFITREFUSAL(DEGREE, S.DATABOX.NOPUNCT));
        return false;
    }
    if (W.WEIGHTSCHEME != CONSTANTWGTS) {
        S.PLOTBOX = plotBox;
        S.LEGEND = POLYNOMIALWEIGHTS();
        S.GRAPHTYPE = DATAGRAPH;
        S.PLOTVECTOR = W.POLYWGTS;
        host.showPlot(S);
    }
    if (!FITPOLYTREND(S, W.POLYWGTS, DEGREE)) {
        host.message(POLYFITREFUSAL(DEGREE, S.DATABOX.NOPUNCT));
        return false;
    }
    showTrendAndResiduals(S, host);
    return true;
}
