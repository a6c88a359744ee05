/*
 * Turns series, spectra and filter values into pixel positions and strokes them on the canvas,
 * using the bounds and origin already stored in the two boxes. The curve routines share one path:
 * the point count is held within capacity, each finite value becomes a column and a row, and
 * Polyline decides whether the pen moves or draws. Rows are found by subtracting from a lower row,
 * because y grows downwards. The boxes are only read here, and the pen colour is left to the
 * caller except in PLOTTURNINGPOINTS.
 */
#include "plot/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numerics/complexmath.h"
#include "plot/frame.h"

namespace {

// The number of points a routine may walk: NOPUNCT held within the capacity
// of a series.
int pointCount(const RBOX& R) { return std::clamp<int>(R.NOPUNCT, 0, MAXARRAY + 1); }

// Draws a polyline point by point, lifting the pen over points that are not
// finite; a point standing alone (no neighbour to join) is shown as a short
// dash so that it does not vanish.
class Polyline {
public:
    explicit Polyline(Canvas& canvas) : canvas_(canvas) {}
    void point(int x, int y)
    {
        if (penUp_)
            canvas_.moveTo(x, y);
        else
            canvas_.lineTo(x, y);
        // This tests the pen state from before the point, so penUp_ may be cleared only
        // afterwards. The first point after a gap is marked lonely; a second one in a row is
        // joined to it and clears the mark.
        if (penUp_) {
            lonely_ = true;
            lx_ = x;
            ly_ = y;
        } else {
            lonely_ = false;
        }
        penUp_ = false;
    }
    // Several gaps in a row are harmless: once the pen is up, finishLonely draws nothing.
    void gap()
    {
        finishLonely();
        penUp_ = true;
    }
    // Must be called after the last point. A lone point at the end of a series has only moved the
    // pen, and no later gap would turn it into a dash.
    void end() { finishLonely(); }

private:
    void finishLonely()
    {
        if (!penUp_ && lonely_) {
            // A lone point at column 100 becomes a stroke from column 98 to 103.
            canvas_.moveTo(lx_ - 2, ly_);
            canvas_.lineTo(lx_ + 3, ly_);
        }
        lonely_ = false;
    }
    Canvas& canvas_;
    bool penUp_ = true;
    bool lonely_ = false;
    int lx_ = 0, ly_ = 0;
};

// The column of point I of N across the frame: the first on the left edge,
// the last on the right; a single point in the middle.
int columnOf(const IBOX& B, int I, int N)
{
    // Also keeps the division by N - 1 below away from zero.
    if (N < 2) return B.X1 + B.BOXWDT / 2;
    // Each column is computed afresh from I, so rounding errors do not add up along the curve.
    // With X1 50, a width of 600 and 4 points, point 1 falls on 50 + 600 / 3 = 250. The cast keeps
    // the product out of integer arithmetic, where it could overflow and the quotient would be
    // truncated.
    return B.X1 + ROUNDEVEN(static_cast<double>(I) * B.BOXWDT / (N - 1));
}

}  // namespace

void SCREENPLOT(Canvas& canvas, const RBOX& REALBOX, const IBOX& SCREENBOX, const LONGVECTOR& DATAVECTOR)
{
    const IBOX& B = SCREENBOX;
    const double BOUNDRANGE = REALBOX.YUB - REALBOX.YLB;
    // Guards the division by BOUNDRANGE: a NaN range fails the first test, an infinite one the
    // second. With bounds 0 and 12, a height of 300 and Y2 at 400, the value 6 is drawn on row 400
    // - 150 = 250.
    const bool SCALED = BOUNDRANGE > 0 && std::isfinite(BOUNDRANGE) && std::isfinite(REALBOX.YLB);
    const int N = pointCount(REALBOX);
    Polyline line(canvas);
    for (int I = 0; I < N; ++I) {
        const double V = DATAVECTOR[I];
        if (!std::isfinite(V)) {
            line.gap();
            continue;
        }
        const int HR = columnOf(B, I, N);
        // Without a proper vertical range the series lies across the middle.
        const int VT = SCALED ? ROUNDEVEN(B.Y2 - B.BOXHGT * (V - REALBOX.YLB) / BOUNDRANGE) : B.Y2 - B.BOXHGT / 2;
        line.point(HR, VT);
    }
    line.end();
}

// Unlike SCREENPLOT, this advances exactly one pixel per point whatever the frame width, and
// measures rows from the origin row Y0, so the value 0 lies on that row. It scales by YRANGE, not
// by YUB and YLB: a height of 300 and a range of 3 put the value 0.5 fifty rows above Y0.
void SCREENCENTREPLOT(Canvas& canvas, const RBOX& REALBOX, const IBOX& SCREENBOX, const LONGVECTOR& DATAVECTOR)
{
    const IBOX& B = SCREENBOX;
    double YFACTOR = B.BOXHGT / REALBOX.YRANGE;
    if (!std::isfinite(YFACTOR)) YFACTOR = 0;  // no range: the curve lies on the origin row
    const int N = pointCount(REALBOX);
    Polyline line(canvas);
    for (int I = 0; I < N; ++I) {
        const double V = DATAVECTOR[I];
        if (!std::isfinite(V)) {
            line.gap();
            continue;
        }
        line.point(B.X1 + I, B.Y0 - ROUNDEVEN(YFACTOR * V));
    }
    line.end();
}

// Joins the points in array order, taking the column from X and the row from Y. XLB and XRB must
// be set beforehand as well as the vertical bounds; SCREENFRAMELITE sets all four.
void SCREENBIPLOT(Canvas& canvas, const RBOX& REALBOX, const IBOX& SCREENBOX, const POINTSVECTOR& DATAVECTOR)
{
    const IBOX& B = SCREENBOX;
    const double XBOUNDRANGE = REALBOX.XRB - REALBOX.XLB;
    const double YBOUNDRANGE = REALBOX.YUB - REALBOX.YLB;
    double XFACTOR = B.BOXWDT / XBOUNDRANGE;
    double YFACTOR = B.BOXHGT / YBOUNDRANGE;
    // Equal bounds make the quotient infinite or NaN. A factor of 0 then puts the whole curve on
    // the left edge, or on the bottom edge for the vertical factor.
    if (!std::isfinite(XFACTOR)) XFACTOR = 0;
    if (!std::isfinite(YFACTOR)) YFACTOR = 0;
    const int N = pointCount(REALBOX);
    Polyline line(canvas);
    for (int I = 0; I < N; ++I) {
        const POINTS& P = DATAVECTOR[I];
        if (!std::isfinite(P.X) || !std::isfinite(P.Y)) {
            line.gap();
            continue;
        }
        const int HR = B.X1 + ROUNDEVEN((P.X - REALBOX.XLB) * XFACTOR);
        const int VT = B.Y2 - ROUNDEVEN((P.Y - REALBOX.YLB) * YFACTOR);
        line.point(HR, VT);
    }
    line.end();
}

void IMPULSEPLOT(Canvas& canvas, const RBOX& IMPULSEBOX, const IBOX& SCREENBOX, const LONGVECTOR& IMPULSEVEC)
{
    const IBOX& B = SCREENBOX;
    const int BOXWDT = B.X2 - B.X1;
    const int BOXHGT = B.Y2 - B.Y1;
    const double YRANGE = IMPULSEBOX.YUB - IMPULSEBOX.YLB;
    canvas.moveTo(B.X0, B.Y0);
    canvas.lineTo(B.X2, B.Y0);
    const int N = pointCount(IMPULSEBOX);
    for (int I = 0; I < N; ++I) {
        const double V = IMPULSEVEC[I];
        if (!std::isfinite(V)) continue;
        const int HR = N < 2 ? B.X0 + (B.X2 - B.X0) / 2 : B.X0 + (BOXWDT * I) / (N - 1);
        // H keeps the sign of V, so negative responses hang below the origin row. With a height of
        // 300 and a range of 1.5, the value -0.5 gives H = -100 and the stem ends 100 rows under
        // Y0.
        const int H = YRANGE > 0 && std::isfinite(YRANGE) ? ROUNDEVEN(BOXHGT * V / YRANGE) : 0;
        canvas.moveTo(HR, B.Y0);
        canvas.lineTo(HR, B.Y0 - H);
    }
}

void BOXCARPLOT(Canvas& canvas, const RBOX& FILTERBOX, const IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC)
{
    const IBOX& B = SCREENBOX;
    // The cuts are held in degrees and the frame width stands for 0 to pi. A LOWERCUT of 45 gives
    // pi/4, a quarter of the way across: column X1 + 150 in a frame 600 wide.
    const double OMEGA1 = std::numbers::pi * FILTERSPEC.LOWERCUT / 180;
    const double OMEGA2 = std::numbers::pi * FILTERSPEC.UPPERCUT / 180;
    const double YRANGE = FILTERBOX.YUB - FILTERBOX.YLB;
    const int YORIGIN = B.Y0;
    const int BOXWDT = B.X2 - B.X1;
    const int BOXHGT = B.Y2 - B.Y1;
    if (FILTERSPEC.GAINCHAR == 'F') {
        canvas.moveTo(B.X1, YORIGIN);
        canvas.lineTo(B.X2, YORIGIN);
    }
    const int HR1 = B.X1 + ROUNDEVEN(BOXWDT * OMEGA1 / std::numbers::pi);
    const int VT = YORIGIN - (YRANGE > 0 && std::isfinite(YRANGE) ? ROUNDEVEN(BOXHGT / YRANGE * 1.0) : 0);
    const int HR2 = B.X1 + ROUNDEVEN(BOXWDT * OMEGA2 / std::numbers::pi);
    // The three strokes continue from one another, up, across at the height of gain 1, and down,
    // so their order matters.
    canvas.moveTo(HR1, YORIGIN);
    canvas.lineTo(HR1, VT);
    canvas.lineTo(HR2, VT);
    canvas.lineTo(HR2, YORIGIN);
}

void MARKFILTERLIMITS(Canvas& canvas, const FILTERRECORD& FILTERSPEC, const RBOX& RESIDUEBOX, const IBOX& SCREENBOX)
{
    const IBOX& B = SCREENBOX;
    if (RESIDUEBOX.NOPUNCT < 2) return;  // no span of points to mark
    // The number of points on either side of the middle of the span: a FILTERSPAN of 25 gives 12,
    // and the lines stand that many steps in from the two edges.
    const int M = (FILTERSPEC.FILTERSPAN - 1) / 2;
    const int INCREMENT = (B.X2 - B.X1) / (RESIDUEBOX.NOPUNCT - 1);
    const int INC = M * INCREMENT;
    canvas.moveTo(B.X1 + INC, B.Y1);
    canvas.lineTo(B.X1 + INC, B.Y2);
    canvas.moveTo(B.X2 - INC, B.Y1);
    canvas.lineTo(B.X2 - INC, B.Y2);
}

// Places point TVERT by the same formula as columnOf, so the line meets the curve at that point.
// TVERT counts from 0 and is not held within the series here.
void MAKEDATALINE(Canvas& canvas, std::int32_t TVERT, const IBOX& SCREENBOX, const RBOX& RESIDUEBOX)
{
    const IBOX& B = SCREENBOX;
    const int HR = RESIDUEBOX.NOPUNCT < 2
                       ? B.X1 + (B.X2 - B.X1) / 2
                       : B.X1 + ROUNDEVEN(static_cast<double>(TVERT) * (B.X2 - B.X1) / (RESIDUEBOX.NOPUNCT - 1));
    canvas.moveTo(HR, B.Y1);
    canvas.lineTo(HR, B.Y2);
}

void PLOTTURNINGPOINTS(Canvas& canvas, const RBOX& SEASONBOX, const LONGVECTOR& SEASONVEC, const IVECTOR& TURNPOINT,
                       const IBOX& SCREENBOX)
{
    const IBOX& B = SCREENBOX;
    canvas.setPenColour(CLBLUE);
    SCREENCENTREPLOT(canvas, SEASONBOX, SCREENBOX, SEASONVEC);
    canvas.setPenColour(CLBLACK);
    // Slot 0 holds the number of turning points and the positions start at slot 1. The count is
    // limited to 50, and a negative one draws no lines.
    const int COUNT = std::clamp<int>(TURNPOINT[0], 0, 50);
    for (int J = 1; J <= COUNT; ++J) {
        // The position is a plain pixel offset, which matches the one pixel per point of
        // SCREENCENTREPLOT.
        const int HR = B.X1 + TURNPOINT[J];
        canvas.moveTo(HR, B.Y1);
        canvas.lineTo(HR, B.Y2);
    }
}

// Moves the centre to the origin, adds ANGLE to the argument in polar form and moves back. APOINT
// and CENTRE are passed by value, which is what lets NEWPOINT be the same variable as either.
void ROTATE(COMPLEX APOINT, COMPLEX CENTRE, double ANGLE, COMPLEX& NEWPOINT)
{
    COMPLEX P;
    COMPLEXSUB(APOINT, CENTRE, P);
    POLAR Q;
    COMPLEXTOPOLAR(P, Q);
    Q.ARGU += ANGLE;
    POLARTOCOMPLEX(Q, P);
    COMPLEXADD(P, CENTRE, NEWPOINT);
}

// Builds the pole on the horizontal axis to the right of the centre, then turns it into place by
// its argument. A modulus of 0.5 puts it 72 pixels out, half of ARGANDRADIUS.
void POLEPLOT(Canvas& canvas, const IBOX& SCREENBOX, COMPLEX LAMBDA)
{
    POLAR PL;
    COMPLEXTOPOLAR(LAMBDA, PL);
    const double ARGUMENT = PL.ARGU, MODULUS = PL.MODU;
    if (!std::isfinite(ARGUMENT) || !std::isfinite(MODULUS)) return;
    const COMPLEX CENTRE{static_cast<double>(SCREENBOX.XC), static_cast<double>(SCREENBOX.YC)};
    const double RADIUS = ARGANDRADIUS;
    COMPLEX P{SCREENBOX.XC + RADIUS * MODULUS, static_cast<double>(SCREENBOX.YC)};
    // The corners of the cross are taken from P before P itself is turned. They turn about the
    // same centre, so the cross tilts with its spoke.
    COMPLEX A{P.RE + 7, P.IM + 7}, Bc{P.RE + 7, P.IM - 7}, C{P.RE - 7, P.IM - 7}, D{P.RE - 7, P.IM + 7};
    ROTATE(P, CENTRE, ARGUMENT, P);
    ROTATE(A, CENTRE, ARGUMENT, A);
    ROTATE(Bc, CENTRE, ARGUMENT, Bc);
    ROTATE(C, CENTRE, ARGUMENT, C);
    ROTATE(D, CENTRE, ARGUMENT, D);
    canvas.moveTo(ROUNDEVEN(CENTRE.RE), ROUNDEVEN(CENTRE.IM));
    canvas.lineTo(ROUNDEVEN(P.RE), ROUNDEVEN(P.IM));
    canvas.moveTo(ROUNDEVEN(A.RE), ROUNDEVEN(A.IM));
    canvas.lineTo(ROUNDEVEN(C.RE), ROUNDEVEN(C.IM));
    canvas.moveTo(ROUNDEVEN(Bc.RE), ROUNDEVEN(Bc.IM));
    canvas.lineTo(ROUNDEVEN(D.RE), ROUNDEVEN(D.IM));
}

void SCREENAARGAND(Canvas& canvas, const IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC, const COMPLEXVECTOR& POLES,
                   const COMPLEXVECTOR& ZEROS)
{
    const IBOX& B = SCREENBOX;
    int P = 0, Q = 0;  // a family without a diagram shows the circle and axes only
    switch (FILTERSPEC.FILTERFAMILY) {
    case BUTTERWORTH:
        P = FILTERSPEC.FILTERORDER;
        Q = 1;
        break;
    case HODRICKPRESCOTT:
        P = FILTERSPEC.FILTERORDER;
        Q = 0;
        break;
    case DESEASONING: P = Q = FILTERSPEC.FILTERORDER; break;
    default: break;
    }
    // Limits what is read from the arrays, whose entries are used from index 1 to at most 20. A
    // negative order draws nothing.
    P = std::clamp(P, 0, 20);
    Q = std::clamp(Q, 0, 20);
    const int RADIUS = ARGANDRADIUS;
    CIRCLE(canvas, B.XC, B.YC, RADIUS);
    const int AXIS = ROUNDEVEN(1.25 * RADIUS);
    canvas.moveTo(B.XC - AXIS, B.YC);
    canvas.lineTo(B.XC + AXIS, B.YC);
    canvas.moveTo(B.XC, B.YC + AXIS);
    canvas.lineTo(B.XC, B.YC - AXIS);
    for (int I = 1; I <= Q; ++I) {
        if (!std::isfinite(ZEROS[I].RE) || !std::isfinite(ZEROS[I].IM)) continue;
        const int XEND = B.XC + ROUNDEVEN(RADIUS * ZEROS[I].RE);
        const int YEND = B.YC - ROUNDEVEN(RADIUS * ZEROS[I].IM);
        canvas.moveTo(B.XC, B.YC);
        canvas.lineTo(XEND, YEND);
        CIRCLE(canvas, XEND, YEND, 8);
    }
    // POLEPLOT itself skips a pole that is not finite, so no test is needed here.
    for (int I = 1; I <= P; ++I) POLEPLOT(canvas, SCREENBOX, POLES[I]);
}
