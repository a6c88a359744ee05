/*
 * Paints the picture that GRAPHTYPE selects from the session's series. ACTIVATEPLOT places the
 * frame first; a framed plot in PAINTGRAPH then goes through scale, frame, curves and caption in
 * that order, because the curves read the bounds and origin the frame has just stored. ScaleRecord
 * stands between the session's record and the frame, so frame and curves must both be given the
 * same box(). Painting also changes the session: bounds and origin are rewritten, and some plots
 * clear WEHAVEFOURIERRESIDUALS.
 */
#include "plot/graph.h"

#include <algorithm>
#include <cmath>

#include "plot/captions.h"
#include "plot/curves.h"
#include "plot/frame.h"

namespace {

void useAxisFont(Canvas& canvas)
{
    canvas.setFontName(AXISFONT);
    canvas.setFontSize(AXISFONTSIZE);
}

void caption(SESSION& S, Canvas& canvas)
{
    canvas.setFontName(CAPTIONFONT);
    canvas.setFontSize(CAPTIONFONTSIZE);
    SCREENCAPTION(canvas, S.SCREENBOX, S.LEGEND);
}

// Colour and width stay set until blackPen is called, so each red curve is followed by it before
// anything else is drawn.
void redPen(Canvas& canvas)
{
    canvas.setPenColour(CLRED);
    canvas.setPenWidth(2);
}

void blackPen(Canvas& canvas)
{
    canvas.setPenColour(CLBLACK);
    canvas.setPenWidth(1);
}

// The record a frame routine is given. When the extremes of the record are
// not finite (a value that overflowed, or a NaN, in the series) the scale is
// built on the extremes of the finite values instead; the bounds the frame
// settles are written back to the record, whose extremes stay as they were.
class ScaleRecord {
public:
    // The ordinate is passed as a function because a spectrum keeps its values in the Y of points,
    // while a series is a plain vector. With finite extremes the constructor returns at once and
    // box() is the session's own record.
    template <typename ORDINATEOF>
    ScaleRecord(RBOX& record, int count, ORDINATEOF ordinate) : record_(record), view_(record)
    {
        if (std::isfinite(record.YMAX) && std::isfinite(record.YMIN)) return;
        double YMAX = 0, YMIN = 0;
        bool any = false;
        const int N = std::clamp(count, 0, MAXARRAY + 1);
        for (int I = 0; I < N; ++I) {
            const double VALUE = ordinate(I);
            if (!std::isfinite(VALUE)) continue;
            // The first finite value sets both extremes, so the starting zeros do not count: -5
            // and -3 give a largest value of -3, not 0. With no finite value both stay 0.
            if (!any || VALUE > YMAX) YMAX = VALUE;
            if (!any || VALUE < YMIN) YMIN = VALUE;
            any = true;
        }
        view_.YMAX = YMAX;
        view_.YMIN = YMIN;
        replaced_ = true;
    }
    // The bounds reach the session's record only when the object goes out of scope at the end of
    // the drawing block. Until then, code that needs the settled bounds must read box().
    ~ScaleRecord()
    {
        if (!replaced_) return;
        record_.YUB = view_.YUB;
        record_.YLB = view_.YLB;
        record_.XLB = view_.XLB;
        record_.XRB = view_.XRB;
        record_.XRANGE = view_.XRANGE;
        record_.YRANGE = view_.YRANGE;
    }
    RBOX& box() { return replaced_ ? view_ : record_; }

private:
    RBOX& record_;
    RBOX view_;
    bool replaced_ = false;
};

// The returned object is built directly in the caller's variable, so the destructor runs once,
// after the drawing. The lambda is used only inside the constructor, so its references do not
// outlive this call.
ScaleRecord seriesScale(RBOX& box, LONGVECTOR& v)
{
    return ScaleRecord(box, box.NOPUNCT, [&](int I) { return v[I]; });
}

}  // namespace

void ACTIVATEPLOT(SESSION& S, int width, int height)
{
    S.SCREENBOX.XC = width / 2;
    S.SCREENBOX.YC = height / 2;
    INITIALISEIBOX(S.SCREENBOX, S.BOXWIDTH, S.BOXHEIGHT);
}

void PAINTGRAPH(SESSION& S, Canvas& canvas)
{
    IBOX& B = S.SCREENBOX;
    // With no room for a frame, the framed plots skip scale and curves but still write their
    // caption.
    const bool FRAMED = B.BOXWDT > 0 && B.BOXHGT > 0 && B.X2 > B.X1 && B.Y2 > B.Y1;
    // Every paint starts from the same pen and font, so that a repaint draws
    // the same picture whatever the canvas was left with.
    blackPen(canvas);
    useAxisFont(canvas);

    switch (S.GRAPHTYPE) {
    case DATAGRAPH: {
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale = seriesScale(S.PLOTBOX, S.PLOTVECTOR);
            SCREENFRAME(canvas, scale.box(), B);
            SCREENPLOT(canvas, scale.box(), B, S.PLOTVECTOR);
            if (S.FILTERSPEC.FILTERFAMILY == BAXTERKING) MARKFILTERLIMITS(canvas, S.FILTERSPEC, S.PLOTBOX, B);
        }
        caption(S, canvas);
        S.WEHAVEFOURIERRESIDUALS = false;
        break;
    }
    case PERIODOGRAPH: {
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale(S.SPECTRABOX, S.SPECTRABOX.NOPUNCT, [&](int I) { return S.SPECTRAVECTOR[I].Y; });
            SCREENFRAMELITE(canvas, scale.box(), B);
            ZEROPIAXIS(canvas, B);
            SCREENBIPLOT(canvas, scale.box(), B, S.SPECTRAVECTOR);
        }
        caption(S, canvas);
        break;
    }
    case SPECTRAGRAPH: {
        // Turning XSCALE off keeps SCREENFRAME from writing numbers where ZEROPIAXIS puts its
        // labels, while XAXIS still gets the zero line drawn when the values straddle zero.
        B.XSCALE = false;
        B.XAXIS = true;
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale = seriesScale(S.PLOTBOX, S.PLOTVECTOR);
            SCREENFRAME(canvas, scale.box(), B);
            ZEROPIAXIS(canvas, B);
            SCREENPLOT(canvas, scale.box(), B, S.PLOTVECTOR);
            if (S.FILTERSPEC.FILTERFAMILY == BAXTERKING) BOXCARPLOT(canvas, scale.box(), B, S.FILTERSPEC);
        }
        caption(S, canvas);
        // The box is shared by all plots, so the horizontal scale is switched on again for the
        // next one.
        B.XSCALE = true;
        S.WEHAVEFOURIERRESIDUALS = false;
        break;
    }
    case DATAOVERPLOTGRAPH: {
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale = seriesScale(S.DATABOX, S.DATAVECTOR);
            SCREENFRAME(canvas, scale.box(), B);
            SCREENPLOT(canvas, scale.box(), B, S.DATAVECTOR);
            redPen(canvas);
            // The trend is drawn on the scale and point count of the data, so the two curves can
            // be compared; trend values play no part in choosing the bounds.
            SCREENPLOT(canvas, scale.box(), B, S.TRENDVECTOR);
            blackPen(canvas);
        }
        caption(S, canvas);
        break;
    }
    case STRETCHOVERPLOTGRAPH: {
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale = seriesScale(S.PLOTBOX, S.PLOTVECTOR);
            SCREENFRAME(canvas, scale.box(), B);
            SCREENPLOT(canvas, scale.box(), B, S.PLOTVECTOR);
            redPen(canvas);
            SCREENPLOT(canvas, scale.box(), B, S.TRENDVECTOR);
            blackPen(canvas);
        }
        caption(S, canvas);
        break;
    }
    case POLEZEROGRAPH:
        // The diagram has a fixed radius about the centre of the canvas and uses no frame, so
        // FRAMED is not tested.
        SCREENAARGAND(canvas, B, S.FILTERSPEC, S.POLES, S.ZEROS);
        caption(S, canvas);
        break;
    case IMPULSEGRAPH: {
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale = seriesScale(S.PLOTBOX, S.PLOTVECTOR);
            SCREENFRAME(canvas, scale.box(), B);
            IMPULSEPLOT(canvas, scale.box(), B, S.PLOTVECTOR);
        }
        caption(S, canvas);
        S.WEHAVEFOURIERRESIDUALS = false;
        break;
    }
    case BICYCLEGRAPH: {
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale = seriesScale(S.RESIDUEBOX, S.RESIDUEVEC);
            SCREENFRAME(canvas, scale.box(), B);
            SCREENPLOT(canvas, scale.box(), B, S.RESIDUEVEC);
            redPen(canvas);
            SCREENPLOT(canvas, scale.box(), B, S.CYCLEVEC);
            blackPen(canvas);
        }
        caption(S, canvas);
        // Relies on the origin row Y0 that SCREENFRAME stored above, but scales by the YRANGE of
        // SEASONBOX, so this curve has its own vertical scale.
        if (FRAMED && S.PLOTTURNINGPTS) PLOTTURNINGPOINTS(canvas, S.SEASONBOX, S.SEASONVEC, S.TURNPOINT, B);
        break;
    }
    case EXTENSIONSGRAPH: {
        if (FRAMED) {
            useAxisFont(canvas);
            ScaleRecord scale = seriesScale(S.CYCLEBOX, S.CYCLEVEC);
            SCREENFRAME(canvas, scale.box(), B);
            SCREENPLOT(canvas, scale.box(), B, S.CYCLEVEC);
            // TVERT is placed by the point count of CYCLEBOX, the same record the curve above is
            // drawn from, so the line falls on the matching point.
            MAKEDATALINE(canvas, S.TVERT, B, S.CYCLEBOX);
            if (S.ROTATED) MAKEDATALINE(canvas, S.TVERT2, B, S.CYCLEBOX);
        }
        caption(S, canvas);
        break;
    }
    default:
        // RESIDUALSPDGRAM and unknown codes: nothing is drawn.
        break;
    }
}
