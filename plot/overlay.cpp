/*
 * Finds one vertical range over the finite values of the curves, draws the frame for that range,
 * then passes the curves one after another through the shared curve routine, with the legend over
 * them and the caption last. SCREENBOX belongs to the caller: the frame and curve routines work on
 * it directly, and its axis switches are changed only while the frame is painted. The canvas is
 * left with the pen and font of the caption.
 */
#include "plot/overlay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "plot/captions.h"
#include "plot/curves.h"
#include "plot/frame.h"
#include "plot/graph.h"

namespace {

// The legend: one row per curve inside the top-left corner of the frame, a
// short line in the curve's colour and its label in black.
void paintLegend(Canvas& canvas, const IBOX& B, std::span<const OverlayCurve> curves)
{
    canvas.setFontName(CAPTIONFONT);
    canvas.setFontSize(AXISFONTSIZE);
    constexpr int margin = 8, lineLength = 28, gap = 6;
    int top = B.Y1 + margin;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Measured in the font set above. A row is at least 12 pixels high: with top at 108 and a
        // text height of 15, the line is drawn at 115 and the next row starts at 125.
        const int rowHeight = std::max(canvas.textHeight(curves[i].label), 12);
        const int middle = top + rowHeight / 2;
        canvas.setPenColour(overlayColours[i % overlayColourCount]);
        canvas.setPenWidth(2);
        canvas.moveTo(B.X1 + margin, middle);
        canvas.lineTo(B.X1 + margin + lineLength, middle);
        // Text is drawn in the pen's colour on a PainterCanvas, so the pen goes back to black
        // before the label.
        canvas.setPenColour(CLBLACK);
        canvas.setPenWidth(1);
        canvas.textOut(B.X1 + margin + lineLength + gap, top, curves[i].label);
        top += rowHeight + 2;
    }
}

}  // namespace

void paintOverlay(Canvas& canvas, IBOX& SCREENBOX, std::span<const OverlayCurve> curves, OverlayAxis axis,
                  const std::string& caption)
{
    IBOX& B = SCREENBOX;
    const bool FRAMED = B.BOXWDT > 0 && B.BOXHGT > 0 && B.X2 > B.X1 && B.Y2 > B.Y1;
    canvas.setPenColour(CLBLACK);
    canvas.setPenWidth(1);
    canvas.setFontName(AXISFONT);
    canvas.setFontSize(AXISFONTSIZE);
    if (FRAMED) {
        // The scale takes the finite values of every curve.
        RBOX box;
        bool any = false;
        std::size_t longest = 0;
        for (const OverlayCurve& curve : curves) {
            // Cut to what the LONGVECTOR below is filled with, indices 0 to MAXARRAY; later values
            // affect neither scale nor curve.
            const std::size_t drawn = std::min<std::size_t>(curve.values.size(), MAXARRAY + 1);
            longest = std::max(longest, drawn);
            for (std::size_t t = 0; t < drawn; ++t) {
                const double v = curve.values[t];
                // A NaN taken as the first bound would stay there, since comparisons with it are
                // false.
                if (!std::isfinite(v)) continue;
                // The first finite value sets both bounds, so values 3 and 5 give the range 3 to
                // 5, whatever box started with.
                if (!any || v > box.YMAX) box.YMAX = v;
                if (!any || v < box.YMIN) box.YMIN = v;
                any = true;
            }
        }
        box.NOPUNCT = static_cast<std::int32_t>(longest);
        box.XMIN = 0;
        // The test for 0 keeps the unsigned longest - 1 from wrapping round.
        box.XMAX = longest > 0 ? static_cast<double>(longest - 1) : 0;
        const bool XSCALE = B.XSCALE, XAXIS = B.XAXIS;
        // ZEROPIAXIS writes the labels of this axis, so the frame's own number scale is off.
        if (axis == OverlayAxis::zeroToPi) {
            B.XSCALE = false;
            B.XAXIS = true;
        }
        SCREENFRAME(canvas, box, B);
        if (axis == OverlayAxis::zeroToPi) ZEROPIAXIS(canvas, B);
        // One buffer serves the curves in turn. A shorter curve leaves the tail of a longer one
        // behind it, which is why curveBox carries its own count.
        auto values = std::make_unique<LONGVECTOR>();
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const std::span<const double> v = curves[i].values;
            const std::size_t drawn = std::min<std::size_t>(v.size(), MAXARRAY + 1);
            for (std::size_t t = 0; t < drawn; ++t) (*values)[static_cast<int>(t)] = v[t];
            RBOX curveBox = box;
            curveBox.NOPUNCT = static_cast<std::int32_t>(drawn);
            canvas.setPenColour(overlayColours[i % overlayColourCount]);
            canvas.setPenWidth(2);
            SCREENPLOT(canvas, curveBox, B, *values);
        }
        paintLegend(canvas, B, curves);
        B.XSCALE = XSCALE;
        B.XAXIS = XAXIS;
    }
    canvas.setPenColour(CLBLACK);
    canvas.setPenWidth(1);
    canvas.setFontName(CAPTIONFONT);
    canvas.setFontSize(CAPTIONFONTSIZE);
    SCREENCAPTION(canvas, B, caption);
}
