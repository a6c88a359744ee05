// Sessions ready for each graph type of the plot window, as the requesting
// pages would leave them: the data the graph reads, LEGEND and GRAPHTYPE.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>

#include "core/globals.h"
#include "numerics/databox.h"

// Fills a fresh session with data computed from short formulas, so that a plot can be drawn
// without running a filter first. The common fields are set after STARTSESSION, then the switch
// fills only the vectors, boxes and settings of the requested graph. Only the data, overplot and
// bicycle graphs follow points; the others have fixed lengths. An unlisted GRAPHTYPE yields just
// the common fields. The caller owns the result.
inline std::unique_ptr<SESSION> sessionFor(int GRAPHTYPE, int points = 200)
{
    auto s = std::make_unique<SESSION>();
    SESSION& S = *s;
    STARTSESSION(S);
    S.BOXWIDTH = 18;
    S.BOXHEIGHT = 12;
    S.NOPAGEPARAMETERS = false;
    S.GRAPHTYPE = GRAPHTYPE;
    S.LEGEND = "The plot of a test picture with a caption long enough to be broken into two lines";
    auto series = [&](LONGVECTOR& v, RBOX& box, int n, auto f) {
        for (int t = 0; t < n; ++t) v[t] = f(t);
        // The count must be in the box before this call, which is given no length of its own.
        box.NOPUNCT = n;
        MAKEDATABOX(box, v);
    };
    switch (GRAPHTYPE) {
    case DATAGRAPH:
        series(S.PLOTVECTOR, S.PLOTBOX, points, [](int t) { return 100 + 0.1 * t + 5 * std::sin(t / 6.0); });
        break;
    case PERIODOGRAPH: {
        const int n = 101;
        for (int k = 0; k < n; ++k) {
            const double w = std::numbers::pi * k / (n - 1);
            S.SPECTRAVECTOR[k] = {w, 40 / (1 + 100 * w * w) +
                                         10 * std::exp(-50 * (w - std::numbers::pi / 2) * (w - std::numbers::pi / 2))};
        }
        // These ordinates are pairs, so the box is filled by hand: the maximum 40 falls at w = 0,
        // and the second peak, at pi / 2, reaches only about 10.2.
        S.SPECTRABOX.NOPUNCT = n;
        S.SPECTRABOX.XMIN = 0;
        S.SPECTRABOX.XMAX = std::numbers::pi;
        S.SPECTRABOX.YMIN = 0;
        S.SPECTRABOX.YMAX = 40;
        break;
    }
    case SPECTRAGRAPH:
        // A gain over 0 to pi, one ordinate per pixel column, dipping below zero.
        series(S.PLOTVECTOR, S.PLOTBOX, 510, [](int t) {
            const double w = std::numbers::pi * t / 509;
            return w < 1e-12 ? 1.0 : std::sin(6 * w) / (6 * w);
        });
        S.FILTERSPEC.FILTERFAMILY = BAXTERKING;
        S.FILTERSPEC.LOWERCUT = 20;
        S.FILTERSPEC.UPPERCUT = 60;
        break;
    case DATAOVERPLOTGRAPH:
        series(S.DATAVECTOR, S.DATABOX, points, [](int t) { return 50 + 0.2 * t + 4 * std::sin(t / 3.0); });
        for (int t = 0; t < points; ++t) S.TRENDVECTOR[t] = 50 + 0.2 * t;
        break;
    case POLEZEROGRAPH:
        S.FILTERSPEC.FILTERFAMILY = BUTTERWORTH;
        S.FILTERSPEC.FILTERORDER = 4;
        for (int k = 1; k <= 4; ++k) {
            // Odd k takes the positive angle and even k the negative, giving the conjugate pairs
            // (1, 2) and (3, 4) inside the unit circle.
            const double m = k <= 2 ? 0.83 : 0.6, a = (k <= 2 ? 0.35 : 0.9) * (k % 2 ? 1 : -1);
            S.POLES[k] = {m * std::cos(a), m * std::sin(a)};
        }
        S.ZEROS[1] = {-1, 0};
        break;
    case IMPULSEGRAPH:
        series(S.PLOTVECTOR, S.PLOTBOX, 25, [](int t) {
            const double x = (t - 12) / 3.0;
            return std::exp(-x * x / 2) - 0.2 * std::exp(-x * x / 8);
        });
        break;
    case BICYCLEGRAPH: {
        series(S.RESIDUEVEC, S.RESIDUEBOX, points, [](int t) { return 3 * std::sin(t / 10.0) + std::sin(t * 1.7); });
        for (int t = 0; t < points; ++t) S.CYCLEVEC[t] = 3 * std::sin(t / 10.0);
        // The derivative of the cycle, one value per pixel column, and its turning points.
        series(S.SEASONVEC, S.SEASONBOX, 510, [points](int x) { return std::cos(x * (points - 1) / 509.0 / 10.0); });
        S.TURNPOINT[0] = 0;
        // Entry 0 is the count and the columns start at entry 1, at most 50 of them. With 200
        // points the cosine first changes sign between columns 40 and 41, so entry 1 becomes 41.
        for (int x = 1; x < 510; ++x)
            if ((S.SEASONVEC[x - 1] > 0) != (S.SEASONVEC[x] > 0) && S.TURNPOINT[0] < 50)
                S.TURNPOINT[++S.TURNPOINT[0]] = x;
        S.PLOTTURNINGPTS = true;
        break;
    }
    case EXTENSIONSGRAPH:
        series(S.CYCLEVEC, S.CYCLEBOX, 240,
               [](int t) { return std::sin(t / 15.0) * (t < 200 ? 1 : (240 - t) / 40.0); });
        S.TVERT = 200;
        S.TVERT2 = 20;
        S.ROTATED = true;
        break;
    default: break;
    }
    return s;
}
