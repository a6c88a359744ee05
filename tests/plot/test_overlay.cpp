// The overlay pictures: several curves in one frame, each in a colour of its
// own and named in a legend, with no point drawn where a curve has no value;
// the scale taken from every curve's finite values; the 0-to-pi axis of the
// gains; the Hamilton trend's picture of the data from a later point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "plot/graph.h"
#include "plot/overlay.h"
#include "tests/plot/plot_fixtures.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::tuple<int, int, int> rgb(CANVASCOLOUR c) { return {c.R, c.G, c.B}; }

TEST(Overlay, CurvesInDistinctColoursWithTheirLegend)
{
    std::vector<double> a(20), b(20), c(20, nan), d(20);
    for (int t = 0; t < 20; ++t) {
        a[t] = std::sin(t * 0.5);
        b[t] = 2 * std::cos(t * 0.3);
        d[t] = -3 + 0.1 * t;
    }
    for (int t = 8; t < 20; ++t) c[t] = 0.5 * t - 5;  // starts at point 8
    const std::vector<OverlayCurve> curves = {
        {"HP lambda=1600", a}, {"BK 6-32, K=12", b}, {"Hamilton h=8, p=4", c}, {"CF 6-32", d}};
    RecordingCanvas canvas;
    IBOX frame = screenFrame();
    paintOverlay(canvas, frame, curves, OverlayAxis::points, "Cycles of 20 points of x by 4 filters");

    // The legend's labels and the caption, in black.
    const auto texts = canvas.texts();
    for (const char* label :
         {"HP lambda=1600", "BK 6-32, K=12", "Hamilton h=8, p=4", "CF 6-32", "Cycles of 20 points of x by 4 filters"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    for (const auto& call : canvas.ofKind(CanvasCall::Kind::Text)) EXPECT_EQ(call.colour, CLBLACK);

    // Four colours, pairwise distinct, each drawing its curve's segments (19,
    // 19, 11, 19) besides its legend's line; nothing left of point 8's column
    // in the third colour.
    std::set<std::tuple<int, int, int>> colours;
    for (int i = 0; i < 4; ++i) colours.insert(rgb(overlayColours[i]));
    EXPECT_EQ(colours.size(), 4u);
    const int column8 = frame.X1 + static_cast<int>(std::lround(8.0 * frame.BOXWDT / 19));
    const int wantSegments[] = {19, 19, 11, 19};
    for (int i = 0; i < 4; ++i) {
        int segments = 0, legend = 0;
        for (const auto& call : canvas.ofKind(CanvasCall::Kind::Line)) {
            // The curves and legend lines are two pixels wide, the frame one.
            if (!(call.colour == overlayColours[i]) || call.penWidth != 2) continue;
            if (call.y1 == call.y2 && call.x2 - call.x1 == 28) {
                ++legend;
                continue;
            }
            ++segments;
            if (i == 2) {
                EXPECT_GE(std::min(call.x1, call.x2), column8);
            }
        }
        EXPECT_EQ(segments, wantSegments[i]) << i;
        EXPECT_EQ(legend, 1) << i;
    }
    // Every curve lies inside the frame: the scale took all of them (-3 to 5).
    for (const auto& call : canvas.ofKind(CanvasCall::Kind::Line)) {
        EXPECT_GE(std::min(call.y1, call.y2), frame.Y1);
        EXPECT_LE(std::max(call.y1, call.y2), frame.Y2);
    }
}

TEST(Overlay, GainsOverZeroToPi)
{
    std::vector<double> g(5);
    for (int k = 0; k < 5; ++k) g[k] = k / 4.0;
    const std::vector<OverlayCurve> curves = {{"one", g}};
    RecordingCanvas canvas;
    IBOX frame = screenFrame();
    frame.XSCALE = true;
    paintOverlay(canvas, frame, curves, OverlayAxis::zeroToPi, "Gains");
    const auto texts = canvas.texts();
    for (const char* label : {"0", "\xCF\x80/4", "\xCF\x80/2", "3\xCF\x80/4", "\xCF\x80"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    EXPECT_TRUE(frame.XSCALE);  // the frame's switches are given back
}

TEST(Overlay, NoFrameOnlyTheCaption)
{
    std::vector<double> g = {1, 2};
    const std::vector<OverlayCurve> curves = {{"one", g}};
    RecordingCanvas canvas;
    IBOX frame;
    paintOverlay(canvas, frame, curves, OverlayAxis::points, "Only this");
    EXPECT_EQ(canvas.texts(), std::vector<std::string>{"Only this"});
    EXPECT_TRUE(canvas.ofKind(CanvasCall::Kind::Line).empty());
}

// The Hamilton trend's picture: the data from a later point, black, with the
// trend over them, red, on one scale and the same columns.
TEST(StretchOverPlot, DataAndTrendOfTheStretch)
{
    SESSION S;
    S.SCREENBOX = screenFrame();
    S.SCREENBOX.DOFRAME = true;
    const int n = 10;
    for (int t = 0; t < n; ++t) {
        S.PLOTVECTOR[t] = t;
        S.TRENDVECTOR[t] = t + 0.5;
    }
    S.PLOTBOX = extremes(0, 9, 0, n - 1);
    S.GRAPHTYPE = STRETCHOVERPLOTGRAPH;
    S.LEGEND = "stretch";
    RecordingCanvas canvas;
    PAINTGRAPH(S, canvas);
    int black = 0, red = 0;
    for (const auto& call : canvas.ofKind(CanvasCall::Kind::Line)) {
        if (call.colour == CLRED) ++red;
        if (call.colour == CLBLACK && call.x1 != call.x2 && call.y1 != call.y2) ++black;
    }
    EXPECT_EQ(red, n - 1);
    EXPECT_GE(black, n - 1);
    const auto texts = canvas.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "stretch"), texts.end());
}

}  // namespace
