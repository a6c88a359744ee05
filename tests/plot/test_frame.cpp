// Frames, scales and the 0-to-pi axis: bounds, marks and their numbers, the
// origin row and column, against hand-worked positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "plot/frame.h"
#include "tests/plot/plot_fixtures.h"

namespace {

struct VerticalCase {
    const char* name;
    double ymin, ymax;
    double yub, ylb;
    int y0;
    std::vector<Mark> marks;  // x of every tick is X1 = 705
};

// The ticks of a vertical scale start at X1; labels end 15 pixels left of the
// tick and are raised by half the text height (8 on the recording canvas).
Mark v(const std::string& label, int y) { return {label, 705, y}; }

}  // namespace

TEST(ScreenFrame, VerticalScales)
{
    const VerticalCase cases[] = {
        // A narrow band far from zero: bounds widened by a fifth of the range.
        {"100 to 120",
         100,
         120,
         124,
         96,
         714,
         {v("100", 664), v("105", 602), v("110", 540), v("115", 478), v("120", 415)}},
        // Wide enough to run from zero.
        {"10 to 100", 10, 100, 120, 0, 714, {v("0", 714), v("25", 642), v("50", 569), v("75", 496), v("100", 424)}},
        // Negative narrow band: marks go down from below the top edge.
        {"-120 to -100",
         -120,
         -100,
         -96,
         -124,
         714,
         {v("-100", 416), v("-105", 478), v("-110", 540), v("-115", 602), v("-120", 665)}},
        // Straddling zero: zero row at Y2 + round(-43 x 348 / 163) = 622.
        {"-30 to 100",
         -30,
         100,
         120,
         -43,
         622,
         {v("0", 622), v("25", 569), v("50", 515), v("75", 462), v("100", 409), v("0", 622), v("-25", 675)}},
        // Largest value exactly 0: the scale runs down from zero at the top edge.
        {"-50 to 0", -50, 0, 0, -60, 714, {v("0", 366), v("-20", 482), v("-40", 598), v("-60", 714)}},
        // Smallest value exactly 0: from zero at the bottom edge.
        {"0 to 50", 0, 50, 60, 0, 714, {v("0", 714), v("20", 598), v("40", 482), v("60", 366)}},
    };
    for (const VerticalCase& c : cases) {
        SCOPED_TRACE(c.name);
        IBOX b = screenFrame();
        b.XSCALE = false;
        RBOX r = extremes(c.ymin, c.ymax);
        RecordingCanvas canvas;
        SCREENFRAME(canvas, r, b);
        EXPECT_NEAR(r.YUB, c.yub, 1e-9);
        EXPECT_NEAR(r.YLB, c.ylb, 1e-9);
        EXPECT_DOUBLE_EQ(r.YRANGE, c.ymax - c.ymin);
        EXPECT_DOUBLE_EQ(r.XRANGE, 199);
        EXPECT_EQ(b.X0, 705);
        EXPECT_EQ(b.Y0, c.y0);
        EXPECT_EQ(marksOf(canvas), c.marks);
        // Each label ends 15 pixels left of its tick, centred on it.
        for (const CanvasCall& t : canvas.ofKind(CanvasCall::Kind::Text))
            EXPECT_EQ(t.x1 + 8 * (int)t.text.size() + 15, 705);
        const bool straddles = c.ymin < 0 && c.ymax > 0;
        // With XSCALE off the zero line is drawn only when XAXIS is set.
        EXPECT_EQ(hasLine(canvas, {705, c.y0, 1215, c.y0}), false);
        if (straddles) {
            IBOX b2 = screenFrame();
            b2.XAXIS = true;
            RBOX r2 = extremes(c.ymin, c.ymax);
            RecordingCanvas c2;
            SCREENFRAME(c2, r2, b2);
            EXPECT_TRUE(hasLine(c2, {705, c.y0, 1215, c.y0}));
        }
    }
}

TEST(ScreenFrame, FrameRectangleAndLabelPlacement)
{
    IBOX b = screenFrame();
    RBOX r = extremes(100, 120);
    RecordingCanvas canvas;
    SCREENFRAME(canvas, r, b);
    const auto rects = canvas.ofKind(CanvasCall::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(Seg({rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}), Seg({705, 366, 1216, 715}));
    // The first vertical label "100": 24 pixels wide, ends at 705 - 15, top 8 above its row.
    const auto texts = canvas.ofKind(CanvasCall::Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "100");
    EXPECT_EQ(texts[0].x1, 705 - 24 - 15);
    EXPECT_EQ(texts[0].y1, 664 - 8);

    // DOFRAME off: no rectangle.
    b.DOFRAME = false;
    RecordingCanvas bare;
    SCREENFRAME(bare, r, b);
    EXPECT_TRUE(bare.ofKind(CanvasCall::Kind::Rect).empty());
    // A repaint recomputes the same bounds: they do not grow.
    EXPECT_NEAR(r.YUB, 124, 1e-9);
    EXPECT_NEAR(r.YLB, 96, 1e-9);
}

TEST(ScreenFrame, HorizontalScales)
{
    struct Case {
        const char* name;
        double xmin, xmax;
        int x0;
        bool zeroLine;
        std::vector<Mark> marks;  // ticks start on the bottom edge, Y2 = 714
    };
    auto h = [](const std::string& label, int x) { return Mark{label, x, 714}; };
    const Case cases[] = {
        {"0 to 199", 0, 199, 705, false, {h("0", 705), h("50", 833), h("100", 961), h("150", 1089)}},
        {"-20 to 20",
         -20,
         20,
         960,
         true,
         {h("0", 960), h("5", 1024), h("10", 1088), h("15", 1151), h("20", 1215), h("0", 960), h("-5", 896),
          h("-10", 832), h("-15", 769), h("-20", 705)}},
        {"1950 to 2000",
         1950,
         2000,
         705,
         false,
         {h("1950", 705), h("1960", 807), h("1970", 909), h("1980", 1011), h("1990", 1113), h("2000", 1215)}},
        {"-2000 to -1950",
         -2000,
         -1950,
         705,
         false,
         {h("-1950", 1215), h("-1960", 1113), h("-1970", 1011), h("-1980", 909), h("-1990", 807), h("-2000", 705)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IBOX b = screenFrame();
        b.YSCALE = false;
        RBOX r = extremes(1, 2, c.xmin, c.xmax);
        RecordingCanvas canvas;
        SCREENFRAME(canvas, r, b);
        EXPECT_EQ(b.X0, c.x0);
        EXPECT_EQ(b.Y0, 714);
        EXPECT_EQ(marksOf(canvas), c.marks);
        for (const CanvasCall& t : canvas.ofKind(CanvasCall::Kind::Text)) EXPECT_EQ(t.y1, 734);  // 20 below the edge
        for (const Mark& m : marksOf(canvas)) EXPECT_TRUE(hasLine(canvas, {m.x, 714, m.x, 709}));
        // The zero line is drawn only with the vertical scale on.
        EXPECT_FALSE(hasLine(canvas, {c.x0, 366, c.x0, 714}));
        IBOX b2 = screenFrame();
        RecordingCanvas c2;
        SCREENFRAME(c2, r, b2);
        EXPECT_EQ(hasLine(c2, {c.x0, 366, c.x0, 714}), c.zeroLine);
    }
    // Labels of the horizontal scale are centred on their ticks.
    IBOX b = screenFrame();
    RBOX r = extremes(1, 2, 0, 199);
    RecordingCanvas canvas;
    SCREENFRAME(canvas, r, b);
    for (const CanvasCall& t : canvas.ofKind(CanvasCall::Kind::Text)) {
        if (t.text == "100") {
            EXPECT_EQ(t.x1, 961 - 12);
        }
    }
}

TEST(ScreenFrameLite, SpectrumScaleAndBounds)
{
    IBOX b = screenFrame();
    RBOX r = extremes(0, 50, 0, std::numbers::pi);
    RecordingCanvas canvas;
    SCREENFRAMELITE(canvas, r, b);
    const auto rects = canvas.ofKind(CanvasCall::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(Seg({rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}), Seg({705, 366, 1215, 714}));
    EXPECT_EQ(marksOf(canvas), (std::vector<Mark>{v("0", 714), v("20", 598), v("40", 482), v("60", 366)}));
    // Numbers hang 4 pixels below their ticks.
    const auto texts = canvas.ofKind(CanvasCall::Kind::Text);
    EXPECT_EQ(texts[1].y1, 598 + 4);
    EXPECT_EQ(texts[1].x1, 705 - 16 - 15);
    EXPECT_DOUBLE_EQ(r.YUB, 60);
    EXPECT_DOUBLE_EQ(r.YLB, 0);
    EXPECT_DOUBLE_EQ(r.XLB, 0);
    EXPECT_DOUBLE_EQ(r.XRB, std::numbers::pi);
    EXPECT_EQ(b.X0, 705);
    EXPECT_EQ(b.Y0, 714);
}

TEST(ZeroPiAxis, TicksAndGreekLabels)
{
    IBOX b = screenFrame();
    RecordingCanvas canvas;
    ZEROPIAXIS(canvas, b);
    const auto texts = canvas.ofKind(CanvasCall::Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    const std::string labels[] = {"0", "\u03C0/4", "\u03C0/2", "3\u03C0/4", "\u03C0"};
    const int xs[] = {703, 833 - 8, 960 - 8, 1087 - 12, 1213};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(texts[k].text, labels[k]);
        EXPECT_EQ(texts[k].x1, xs[k]);
        EXPECT_EQ(texts[k].y1, 734);
    }
    // Ticks at X1 + round(127.5) = X1 + 128 (ties to even), X1 + 255 and X2 - 128.
    EXPECT_EQ(linesOf(canvas), (std::vector<Seg>{{833, 714, 833, 709}, {960, 714, 960, 709}, {1087, 714, 1087, 709}}));
}

TEST(MarksAndNumbers, WalkIsBoundedWhateverTheNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double taly, first, far, step;
    };
    const Case cases[] = {{1, 0, inf, 0},  {0, 0, 10, 5},   {1e-300, 0, 1e300, 1},
                          {nan, 0, 10, 1}, {1, nan, 10, 1}, {1, 0, nan, 1}};
    for (const Case& c : cases) {
        for (const char* axis : {"yScale", "xScale"}) {
            RecordingCanvas canvas;
            MARKSANDNUMBERS(canvas, 100, 100, c.taly, c.first, c.far, c.step, axis);
            EXPECT_LE(canvas.ofKind(CanvasCall::Kind::Text).size(), static_cast<std::size_t>(MAXAXISMARKS));
        }
        RecordingCanvas canvas;
        VERTAXIS(canvas, 100, 100, c.taly, c.first, c.far, c.step);
        EXPECT_LE(canvas.ofKind(CanvasCall::Kind::Text).size(), static_cast<std::size_t>(MAXAXISMARKS));
    }
    // A spacing of 0 draws one mark only.
    RecordingCanvas canvas;
    MARKSANDNUMBERS(canvas, 100, 100, 0, 0, 10, 5, "yScale");
    EXPECT_EQ(canvas.texts(), std::vector<std::string>{"0"});
}

TEST(ScreenFrame, ScalesOfNoExtent)
{
    // All values equal: the scale is spread about the value, which lies in the
    // middle of the frame, and the marks stay inside the frame.
    struct Case {
        double value;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {5, {"4.5", "4.75", "5", "5.25", "5.5"}},
        {0, {"0", "0.25", "0.5", "0.75", "1", "0", "-0.25", "-0.5", "-0.75", "-1"}},
        {-250, {"-220", "-240", "-260", "-280"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IBOX b = screenFrame();
        b.XSCALE = false;
        RBOX r = extremes(c.value, c.value);
        RecordingCanvas canvas;
        SCREENFRAME(canvas, r, b);
        EXPECT_EQ(canvas.texts(), c.labels);
        EXPECT_LT(r.YLB, c.value);
        EXPECT_GT(r.YUB, c.value);
        EXPECT_NEAR((r.YUB + r.YLB) / 2, c.value, 1e-9);
        EXPECT_DOUBLE_EQ(r.YRANGE, 0);
        for (const Mark& m : marksOf(canvas)) {
            EXPECT_GE(m.y, 366);
            EXPECT_LE(m.y, 714);
        }
    }
    // A single abscissa (one point): one mark "0" under the middle of the frame.
    IBOX b = screenFrame();
    b.YSCALE = false;
    RBOX r = extremes(3, 3, 0, 0);
    RecordingCanvas canvas;
    SCREENFRAME(canvas, r, b);
    EXPECT_EQ(marksOf(canvas), (std::vector<Mark>{{"0", 960, 714}}));

    // Extremes that are not finite do not hang or throw: the scale falls back to one about 0.
    const double inf = std::numeric_limits<double>::infinity();
    IBOX b2 = screenFrame();
    RBOX r2 = extremes(-inf, inf);
    RecordingCanvas c2;
    SCREENFRAME(c2, r2, b2);
    EXPECT_LT(c2.calls.size(), 100u);
    EXPECT_TRUE(std::isfinite(r2.YUB) && std::isfinite(r2.YLB));

    // A spectrum whose largest ordinate is 0: a scale from 0 to 1.
    IBOX b3 = screenFrame();
    RBOX r3 = extremes(0, 0, 0, std::numbers::pi);
    RecordingCanvas c3;
    SCREENFRAMELITE(c3, r3, b3);
    EXPECT_DOUBLE_EQ(r3.YUB, 1);
    EXPECT_EQ(c3.texts(), (std::vector<std::string>{"0", "0.25", "0.5", "0.75", "1"}));
}

TEST(MarksAndNumbers, OddTextMetricsRoundHalvesToEvenAndDivideTruncating)
{
    // 5 pixels a character, 15 high: the halves that truncation, rounding
    // half up and rounding half to even tell apart.
    struct OddCanvas : RecordingCanvas {
        int textWidth(const std::string& text) override { return 5 * static_cast<int>(text.size()); }
        int textHeight(const std::string&) override { return 15; }
    };
    // Horizontal: "0" (2.5 -> 2) and "100" (7.5 -> 8) centred on their ticks.
    OddCanvas x;
    MARKSANDNUMBERS(x, 100, 200, 100, 0, 100, 50, "xScale");
    EXPECT_EQ(x.ofKind(CanvasCall::Kind::Text)[0].x1, 100 - 2);
    EXPECT_EQ(x.ofKind(CanvasCall::Kind::Text)[1].x1, 150 - 8);
    // Vertical: raised by 15 div 2 = 7, ending 15 pixels left of the tick.
    OddCanvas y;
    MARKSANDNUMBERS(y, 100, 200, 100, 0, 100, 50, "yScale");
    EXPECT_EQ(y.ofKind(CanvasCall::Kind::Text)[1].y1, 150 - 7);
    EXPECT_EQ(y.ofKind(CanvasCall::Kind::Text)[1].x1, 100 - 15 - 15);
    // Positions advance in real steps, each rounded afresh: 12.5 -> 12, 25, 37.5 -> 38, 50.
    OddCanvas steps;
    MARKSANDNUMBERS(steps, 0, 0, 1, 0, 4, 12.5, "xScale");
    std::vector<int> ticks;
    for (const Seg& s : linesOf(steps)) ticks.push_back(s.x1);
    EXPECT_EQ(ticks, (std::vector<int>{0, 12, 25, 38, 50}));
}
