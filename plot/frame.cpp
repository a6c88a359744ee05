/*
 * Draws frames, tick marks and numbers, and settles the scale that curves are later drawn on.
 * SCREENFRAME and SCREENFRAMELITE take the extremes in the RBOX, widen them into bounds, get a
 * mark spacing from TALLYPOINTS and hand the walk of marks to MARKSANDNUMBERS or VERTAXIS. Both
 * boxes are input and output: the bounds go back into the RBOX and the origin into the IBOX, so
 * the curves must be given the same two records afterwards.
 */
#include "plot/frame.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/utils.h"

namespace {

// A 16-bit position, as VERTAXIS keeps them; a value beyond the range sticks
// at its end instead of wrapping round.
std::int16_t toShort(std::int32_t v)
{
    if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(v);
}

// The extremes the vertical scale is built on. Extremes that are not finite
// give way to 0 (the plot window passes finite extremes found in the data);
// equal extremes are spread a tenth of their magnitude each way (one unit
// each way about 0), so a flat series is drawn across the middle of the frame
// under a scale of a few marks.
void scaleExtremes(const RBOX& R, double& YMAX, double& YMIN)
{
    YMAX = R.YMAX;
    YMIN = R.YMIN;
    // One bad extreme discards both. The equal zeros are then spread below, giving a scale from -1
    // to 1.
    if (!std::isfinite(YMAX) || !std::isfinite(YMIN)) YMAX = YMIN = 0;
    if (YMIN > YMAX) std::swap(YMAX, YMIN);
    if (YMAX == YMIN) {
        // A flat series at 50 gets D = 5 and a range of 45 to 55. After this step YMAX is greater
        // than YMIN, which the divisions in SCREENFRAME rely on.
        const double D = YMAX == 0 ? 1.0 : 0.1 * std::fabs(YMAX);
        YMAX += D;
        YMIN -= D;
    }
}

}  // namespace

const char* const PILABELS[5] = {"0", "\xCF\x80/4", "\xCF\x80/2", "3\xCF\x80/4", "\xCF\x80"};

void CIRCLE(Canvas& canvas, int XC, int YC, int RADIUS)
{
    canvas.ellipse(XC - RADIUS, YC - RADIUS, XC + RADIUS, YC + RADIUS);
}

// One walk serves both directions: the signs of TALY and STEP decide whether it goes up or down,
// right or left, so a caller must flip them together. The end test compares magnitudes, so a walk
// has to lead away from zero.
void MARKSANDNUMBERS(Canvas& canvas, int XSTART, int YSTART, double TALY, double FIRSTMARK, double FARBOUND,
                     double STEP, const std::string& AXIS)
{
    const bool YAXIS = AXIS == "yScale";
    int HINC, VINC, PENDOWN;
    if (YAXIS) {
        HINC = 5;
        VINC = 0;
        PENDOWN = -(canvas.textHeight("NUMBERS") / 2);
    } else {
        HINC = 0;
        VINC = -5;
        PENDOWN = 20;
    }
    double TOLY = FIRSTMARK;
    // The exact position is kept in a double and rounded afresh for each mark. Steps of 33.4
    // pixels then give offsets 33, 67 and 100, where adding up rounded steps would give 33, 66 and
    // 99.
    double HRL = XSTART, VRL = YSTART;
    int HR1 = XSTART, VT1 = YSTART;
    int HR2 = HR1 + HINC, VT2 = VT1 + VINC;
    // The count ends the walk when FARBOUND is infinite or TALY is tiny; a NaN FARBOUND fails the
    // comparison and draws no mark.
    for (int count = 0; count < MAXAXISMARKS && std::isfinite(TOLY) && std::fabs(TOLY) <= std::fabs(FARBOUND);
         ++count) {
        const std::string LABEL = TALYTOSTRING(TOLY);
        const int W = canvas.textWidth(LABEL);
        // A label 40 pixels wide starts 55 pixels left of a vertical-axis mark, clear of the edge,
        // but only 20 left of a horizontal one, which centres it.
        const int PENLEFT = YAXIS ? W + 15 : ROUNDEVEN(0.5 * W);
        canvas.textOut(HR1 - PENLEFT, VT1 + PENDOWN, LABEL);
        canvas.moveTo(HR1, VT1);
        canvas.lineTo(HR2, VT2);
        if (!YAXIS) {
            HRL += STEP;
            HR1 = ROUNDEVEN(HRL);
            HR2 = HR1 + HINC;
        } else {
            VRL -= STEP;
            VT1 = ROUNDEVEN(VRL);
            VT2 = VT1 + VINC;
        }
        if (!(TALY != 0) || !std::isfinite(TALY)) break;  // a spacing of 0 has a single mark
        TOLY += TALY;
    }
}

void SCREENFRAME(Canvas& canvas, RBOX& REALBOX, IBOX& SCREENBOX)
{
    IBOX& B = SCREENBOX;
    double YMAX, YMIN;
    scaleExtremes(REALBOX, YMAX, YMIN);
    // These plain extremes remain the bounds when YSCALE is off; the branches below replace them
    // with wider ones.
    REALBOX.YUB = YMAX;
    REALBOX.YLB = YMIN;
    // Taken from the record's own extremes, not the spread ones, so a flat series leaves 0 here.
    // SCREENCENTREPLOT copes with that by using a factor of 0.
    REALBOX.YRANGE = REALBOX.YMAX - REALBOX.YMIN;
    REALBOX.XRANGE = REALBOX.XMAX - REALBOX.XMIN;
    const double YRANGE = YMAX - YMIN;  // the range the scale is built on
    int XORIGIN = B.X1;
    int YORIGIN = B.Y2;

    if (B.DOFRAME) canvas.rectangle(B.X1, B.Y1, B.X2 + 1, B.Y2 + 1);

    if (B.YSCALE) {
        if (YMAX * YMIN >= 0) {
            // Case A: the values lie on one side of zero.
            int SIGN;
            double NEARBOUND, FARBOUND;
            // NEARBOUND is the extreme nearer to zero and FARBOUND the other. As the extremes
            // differ, FARBOUND cannot be 0, which the ratio below depends on.
            if (!(YMAX > 0)) {
                SIGN = -1;
                NEARBOUND = YMAX;
                FARBOUND = YMIN;
            } else {
                SIGN = 1;
                NEARBOUND = YMIN;
                FARBOUND = YMAX;
            }
            double BOUNDRANGE, TALY, STARTMARK;
            int FIRSTHATCH;
            // The edge on which the near bound lies: the bottom for positive values, the top for
            // negative ones.
            const int YCAP = SIGN == 1 ? B.Y2 : B.Y1;
            if ((FARBOUND - NEARBOUND) / FARBOUND < 0.3) {
                // A narrow band far from zero: the scale leaves zero out.
                NEARBOUND = NEARBOUND - 0.2 * YRANGE * SIGN;
                // Values from 90 to 100 have a ratio of 0.1, so each end moves out by 0.2 of the
                // range, giving 88 to 102.
                FARBOUND = FARBOUND + 0.2 * YRANGE * SIGN;
                if (SIGN == 1) {
                    REALBOX.YUB = FARBOUND;
                    REALBOX.YLB = NEARBOUND;
                } else {
                    REALBOX.YLB = FARBOUND;
                    REALBOX.YUB = NEARBOUND;
                }
                BOUNDRANGE = std::fabs(FARBOUND - NEARBOUND);
                TALLYPOINTS(BOUNDRANGE, TALY);
                // Finds the first multiple of TALY inside the band. From 88 with a spacing of 5,
                // truncation gives 85, outside, so one step moves it to 90. The tolerance keeps a
                // mark that differs from the bound only by rounding.
                STARTMARK = std::trunc(NEARBOUND / TALY) * TALY;
                if (std::fabs((STARTMARK - NEARBOUND) / NEARBOUND) > 0.0001) STARTMARK += SIGN * TALY;
                // With bounds 88 and 102, a start mark of 90 and a height of 280, this is -2 * 280
                // / 14 = -40, or 40 rows above the bottom edge. For negative values the difference
                // is positive and leads down from the top.
                FIRSTHATCH = YCAP + ROUNDEVEN((NEARBOUND - STARTMARK) * B.BOXHGT / BOUNDRANGE);
            } else {
                // The scale runs from zero.
                if (YMAX > 0) {
                    FARBOUND = 1.2 * YMAX;
                    REALBOX.YUB = FARBOUND;
                    REALBOX.YLB = 0;
                } else {
                    FARBOUND = 1.2 * YMIN;
                    REALBOX.YUB = 0;
                    REALBOX.YLB = FARBOUND;
                }
                BOUNDRANGE = std::fabs(FARBOUND);
                TALLYPOINTS(BOUNDRANGE, TALY);
                STARTMARK = 0;
                FIRSTHATCH = YCAP;
            }
            const double VSTEP = B.BOXHGT / BOUNDRANGE * TALY;
            MARKSANDNUMBERS(canvas, B.X1, FIRSTHATCH, SIGN * TALY, STARTMARK, FARBOUND, SIGN * VSTEP, "yScale");
        } else {
            // Case B: the values straddle zero.
            const double INCREMENT = 0.1 * (YMAX - YMIN);
            double RYPOS, RYNEG;
            // The longer side is stretched by a fifth and the other by a tenth of the whole range.
            // Extremes 10 and -5 give bounds 12 and -6.5.
            if (YMAX > std::fabs(YMIN)) {
                RYPOS = 1.2 * YMAX;
                RYNEG = YMIN - INCREMENT;
            } else {
                RYNEG = 1.2 * YMIN;
                RYPOS = YMAX + INCREMENT;
            }
            REALBOX.YUB = RYPOS;
            REALBOX.YLB = RYNEG;
            // RYNEG is negative, so the zero row lies above the bottom edge: with bounds 12 and
            // -6.5 and a height of 370, it is 130 rows up.
            YORIGIN = B.Y2 + ROUNDEVEN(B.BOXHGT * RYNEG / (RYPOS - RYNEG));
            if (B.XSCALE || B.XAXIS) {
                canvas.moveTo(B.X1, YORIGIN);
                canvas.lineTo(B.X2, YORIGIN);
            }
            double TALY, VSTEP;
            // The longer side chooses the spacing for both, so marks are equally spaced above and
            // below zero. In the second branch both RYNEG and the pixel distance are negative,
            // which keeps VSTEP positive.
            if (RYPOS >= std::fabs(RYNEG)) {
                TALLYPOINTS(RYPOS, TALY);
                VSTEP = TALY / RYPOS * (YORIGIN - B.Y1);
            } else {
                TALLYPOINTS(-RYNEG, TALY);
                VSTEP = TALY / RYNEG * (YORIGIN - B.Y2);
            }
            MARKSANDNUMBERS(canvas, B.X1, YORIGIN, TALY, 0, RYPOS, VSTEP, "yScale");
            MARKSANDNUMBERS(canvas, B.X1, YORIGIN, -TALY, 0, RYNEG, -VSTEP, "yScale");
        }
    }

    const double XMAX = REALBOX.XMAX, XMIN = REALBOX.XMIN;
    if (B.XSCALE && std::isfinite(XMAX) && std::isfinite(XMIN)) {
        if (XMAX == XMIN) {
            // A single abscissa (a series of one point): one mark under the
            // middle of the frame, where the point is drawn.
            const std::string LABEL = TALYTOSTRING(XMIN);
            const int HR = B.X1 + B.BOXWDT / 2;
            canvas.textOut(HR - ROUNDEVEN(0.5 * canvas.textWidth(LABEL)), B.Y2 + 20, LABEL);
            canvas.moveTo(HR, B.Y2);
            canvas.lineTo(HR, B.Y2 - 5);
        } else if (XMIN <= 0 && XMAX >= 0) {
            // Case C: zero lies in the range.
            const double RXPOS = XMAX, RXNEG = XMIN;
            // For a range of -2 to 6 and a width of 400, zero falls 100 pixels right of the left
            // edge.
            if (XMIN < 0) XORIGIN = B.X1 - ROUNDEVEN(B.BOXWDT * RXNEG / (RXPOS - RXNEG));
            if (XMIN < 0 && B.YSCALE) {
                canvas.moveTo(XORIGIN, B.Y1);
                canvas.lineTo(XORIGIN, B.Y2);
            }
            double TALY, HSTEP;
            if (RXPOS > std::fabs(RXNEG)) {
                TALLYPOINTS(RXPOS, TALY);
                HSTEP = TALY / RXPOS * (B.X2 - XORIGIN);
            } else {
                TALLYPOINTS(-RXNEG, TALY);
                HSTEP = TALY / RXNEG * (B.X1 - XORIGIN);
            }
            // A side without extent gets no walk. When both run, each starts at zero and the two
            // marks there coincide.
            if (XMAX > 0) MARKSANDNUMBERS(canvas, XORIGIN, B.Y2, TALY, 0, RXPOS, HSTEP, "xScale");
            if (XMIN < 0) MARKSANDNUMBERS(canvas, XORIGIN, B.Y2, -TALY, 0, RXNEG, -HSTEP, "xScale");
        } else {
            // Case D: the range lies on one side of zero.
            const int SIGN = XMAX < 0 ? -1 : 1;
            const double XRANGE = XMAX - XMIN;
            double TALY;
            TALLYPOINTS(XRANGE, TALY);
            double NEARBOUND, FARBOUND;
            if (XMIN > 0) {
                NEARBOUND = XMIN;
                FARBOUND = XMAX;
            } else {
                NEARBOUND = XMAX;
                FARBOUND = XMIN;
            }
            // As on the vertical scale, the first mark is a multiple of TALY inside the range:
            // 1958 with a spacing of 5 truncates to 1955 and moves on to 1960.
            double STARTMARK = std::trunc(NEARBOUND / TALY) * TALY;
            if (std::fabs((STARTMARK - NEARBOUND) / NEARBOUND) > 0.0001) STARTMARK += SIGN * TALY;
            const double HSTEP = TALY / XRANGE * B.BOXWDT;
            // A negative range is walked leftwards from the right edge, where XMAX lies, so its
            // first mark is measured back from X2.
            const int FIRSTHATCH = SIGN == 1 ? B.X1 + ROUNDEVEN((STARTMARK - XMIN) * B.BOXWDT / XRANGE)
                                             : B.X2 - ROUNDEVEN((XMAX - STARTMARK) * B.BOXWDT / XRANGE);
            MARKSANDNUMBERS(canvas, FIRSTHATCH, B.Y2, SIGN * TALY, STARTMARK, FARBOUND, SIGN * HSTEP, "xScale");
        }
    }

    // Without a range that straddles zero, these are still the left and bottom edges.
    B.X0 = XORIGIN;
    B.Y0 = YORIGIN;
}

void SCREENFRAMELITE(Canvas& canvas, RBOX& REALBOX, IBOX& SCREENBOX)
{
    IBOX& B = SCREENBOX;
    canvas.rectangle(B.X1, B.Y1, B.X2, B.Y2);
    double UPPERBOUND = 1.2 * REALBOX.YMAX;
    // A spectrum with nothing above zero (or no finite largest ordinate) is
    // drawn on a scale from 0 to 1, its curve along the bottom edge.
    if (!(UPPERBOUND > 0) || !std::isfinite(UPPERBOUND)) UPPERBOUND = 1;
    const double LOWERBOUND = 0;
    double TALY;
    TALLYPOINTS(UPPERBOUND, TALY);
    const double VSTEP = B.BOXHGT / UPPERBOUND * TALY;
    VERTAXIS(canvas, toShort(B.X1), toShort(B.Y2), TALY, 0, UPPERBOUND, VSTEP);
    // SCREENBIPLOT maps with all four of these bounds, so the horizontal pair is set here too
    // although no horizontal marks are drawn.
    REALBOX.YUB = UPPERBOUND;
    REALBOX.YLB = LOWERBOUND;
    REALBOX.XLB = REALBOX.XMIN;
    REALBOX.XRB = REALBOX.XMAX;
    B.X0 = B.X1;
    B.Y0 = B.Y2;
}

void VERTAXIS(Canvas& canvas, std::int16_t XSTART, std::int16_t YSTART, double TALY, double FIRSTMARK, double FARBOUND,
              double VSTEP)
{
    double TOLY = FIRSTMARK;
    double VRL = YSTART;
    std::int16_t VT = YSTART;
    for (int count = 0; count < MAXAXISMARKS && std::isfinite(TOLY) && std::fabs(TOLY) <= std::fabs(FARBOUND);
         ++count) {
        const std::string LABEL = TALYTOSTRING(TOLY);
        const int W = canvas.textWidth(LABEL);
        canvas.textOut(XSTART - (W + 15), VT + 4, LABEL);
        canvas.moveTo(XSTART, VT);
        canvas.lineTo(XSTART + 5, VT);
        VRL -= VSTEP;
        // Only the drawn row is squeezed into 16 bits; VRL goes on exactly, so a row that sticks
        // at the limit does not disturb the walk.
        VT = toShort(ROUNDEVEN(VRL));
        if (!(TALY != 0) || !std::isfinite(TALY)) break;
        TOLY += TALY;
    }
}

void ZEROPIAXIS(Canvas& canvas, const IBOX& SCREENBOX)
{
    const IBOX& B = SCREENBOX;
    const int W = B.X2 - B.X1;
    const int TOP = B.Y2 + 20;
    // The quarter, half and three-quarter points get ticks; the two ends already lie on the sides
    // of the frame and get labels only.
    auto tick = [&](int x) {
        canvas.moveTo(x, B.Y2);
        canvas.lineTo(x, B.Y2 - 5);
    };
    int x = B.X1;
    canvas.textOut(x - 2, TOP, PILABELS[0]);
    x = B.X1 + ROUNDEVEN(0.25 * W);
    tick(x);
    canvas.textOut(x - 8, TOP, PILABELS[1]);
    x = B.X1 + ROUNDEVEN(0.5 * W);
    tick(x);
    canvas.textOut(x - 8, TOP, PILABELS[2]);
    x = B.X2 - ROUNDEVEN(0.25 * W);
    tick(x);
    canvas.textOut(x - 12, TOP, PILABELS[3]);
    x = B.X2;
    canvas.textOut(x - 2, TOP, PILABELS[4]);
}
