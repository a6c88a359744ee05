// The picture of the plot window for every graph type, on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/graph.h"
#include "tests/plot/plot_fixtures.h"
#include "tests/plot/plot_sessions.h"

namespace {
// Besides the named graph types, 0 and 42 stand for types that have no picture. The repaint test
// below expects no canvas calls at all for them, and none for RESIDUALSPDGRAM either.
const int ALLTYPES[] = {PERIODOGRAPH,
                        DATAGRAPH,
                        RESIDUALSPDGRAM,
                        SPECTRAGRAPH,
                        DATAOVERPLOTGRAPH,
                        POLEZEROGRAPH,
                        IMPULSEGRAPH,
                        BICYCLEGRAPH,
                        EXTENSIONSGRAPH,
                        0,
                        42};

// Activates the plot and then paints it once on a fresh canvas of the same size, handing back the
// recorded calls. The session is taken by reference and keeps what painting did to it, so callers
// can read SCREENBOX, the scales and the flags afterwards.
RecordingCanvas paint(SESSION& S, int w = 1920, int h = 1080)
{
    ACTIVATEPLOT(S, w, h);
    RecordingCanvas canvas(w, h);
    PAINTGRAPH(S, canvas);
    return canvas;
}
}  // namespace

TEST(PlotWindowPicture, AcceptanceGeometry)
{
    auto s = sessionFor(DATAGRAPH);
    SESSION& S = *s;
    S.LEGEND = "The plot of 200 points of an unnamed series";
    RecordingCanvas canvas = paint(S);
    EXPECT_EQ(S.SCREENBOX.XC, 960);
    EXPECT_EQ(S.SCREENBOX.YC, 540);
    // The frame is 510 pixels wide and 348 high around the centre of the window: 960 - 255 = 705
    // and 960 + 255 = 1215 across, 540 - 174 = 366 and 540 + 174 = 714 down. Many tests below use
    // these four edges as plain numbers.
    EXPECT_EQ(S.SCREENBOX.X1, 705);
    EXPECT_EQ(S.SCREENBOX.Y1, 366);
    EXPECT_EQ(S.SCREENBOX.X2, 1215);
    EXPECT_EQ(S.SCREENBOX.Y2, 714);
    EXPECT_TRUE(S.SCREENBOX.DOFRAME && S.SCREENBOX.XSCALE && S.SCREENBOX.YSCALE);
    const auto texts = canvas.ofKind(CanvasCall::Kind::Text);
    ASSERT_FALSE(texts.empty());
    // The caption is expected as the last text, 60 pixels under the frame (714 + 60 = 774). All
    // texts before it are axis labels, which the loop below tells apart by their font.
    EXPECT_EQ(texts.back().text, S.LEGEND);
    EXPECT_EQ(texts.back().y1, 774);
    EXPECT_EQ(texts.back().font, "Courier New");
    EXPECT_EQ(texts.back().fontSize, 12);
    for (std::size_t k = 0; k + 1 < texts.size(); ++k) EXPECT_EQ(texts[k].font, "Symbol");
}

TEST(PlotWindowPicture, EveryGraphTypeRepaintsTheSamePicture)
{
    for (int type : ALLTYPES) {
        SCOPED_TRACE(type);
        auto s = sessionFor(type);
        SESSION& S = *s;
        RecordingCanvas first = paint(S);
        // Copies, not references: the second painting works on the same session, and a scale that
        // is rounded again from its own result could drift from one repaint to the next.
        const RBOX plot = S.PLOTBOX, data = S.DATABOX, spectra = S.SPECTRABOX;
        // A repaint without a new activation, on the same canvas state.
        RecordingCanvas again(1920, 1080);
        // The second canvas starts with the caption's font and a wide red pen instead of the
        // defaults, so a painter that relied on a fresh canvas would draw differently here.
        again.setFontName("Courier New");
        again.setFontSize(12);
        again.setPenColour(CLRED);
        again.setPenWidth(2);
        PAINTGRAPH(S, again);
        EXPECT_EQ(first.calls, again.calls);
        EXPECT_EQ(S.PLOTBOX.YUB, plot.YUB);
        EXPECT_EQ(S.DATABOX.YLB, data.YLB);
        EXPECT_EQ(S.SPECTRABOX.YUB, spectra.YUB);
        // Every drawing stays on the screen.
        for (const CanvasCall& c : first.calls) {
            // A line may run in either direction, so the smaller and the larger end are picked
            // before they are held against the edges. The edges themselves, 0 and 1920 or 1080,
            // are allowed.
            EXPECT_GE(std::min(c.x1, c.x2), 0);
            EXPECT_LE(std::max(c.x1, c.x2), 1920);
            EXPECT_GE(std::min(c.y1, c.y2), 0);
            EXPECT_LE(std::max(c.y1, c.y2), 1080);
        }
        const bool drawsSomething = type >= 1 && type <= 9 && type != RESIDUALSPDGRAM;
        EXPECT_EQ(first.calls.empty(), !drawsSomething);
    }
}

TEST(PlotWindowPicture, WhatEachGraphTypeDraws)
{
    // Data graph: frame, both scales, the curve and the caption; with a
    // Baxter-King filter current, the two limit lines of its span.
    {
        auto s = sessionFor(DATAGRAPH);
        // Set before painting to show that the data graph clears it. The gain picture below must
        // clear it too, while the pole-zero picture must leave it as it is.
        s->WEHAVEFOURIERRESIDUALS = true;
        RecordingCanvas plain = paint(*s);
        EXPECT_FALSE(s->WEHAVEFOURIERRESIDUALS);
        EXPECT_EQ(plain.ofKind(CanvasCall::Kind::Rect).size(), 1u);
        // The same session is painted a second time with only the filter changed, so the two extra
        // lines can come from nothing else. One is pinned to 24 pixels right of the frame's left
        // edge, over its full height; the other is only counted.
        s->FILTERSPEC.FILTERFAMILY = BAXTERKING;
        s->FILTERSPEC.FILTERSPAN = 25;
        RecordingCanvas bk = paint(*s);
        EXPECT_EQ(linesOf(bk).size(), linesOf(plain).size() + 2);
        EXPECT_TRUE(hasLine(bk, {705 + 24, 366, 705 + 24, 714}));
    }
    // Periodogram: scale from 0 to 1.2 x 40, the 0-to-pi labels, no numeric horizontal scale.
    {
        auto s = sessionFor(PERIODOGRAPH);
        RecordingCanvas c = paint(*s);
        EXPECT_DOUBLE_EQ(s->SPECTRABOX.YUB, 48);
        const auto t = c.texts();
        EXPECT_NE(std::find(t.begin(), t.end(), "\u03C0/2"), t.end());
        // The vertical scale ends at 48, so a label "50" could only come from a numeric horizontal
        // scale. Its absence is taken as the sign that there is none.
        EXPECT_EQ(std::find(t.begin(), t.end(), "50"), t.end());
    }
    // Gain: no numeric horizontal scale, the zero line, the box-car; XSCALE back on, XAXIS left on.
    {
        auto s = sessionFor(SPECTRAGRAPH);
        s->WEHAVEFOURIERRESIDUALS = true;
        RecordingCanvas c = paint(*s);
        EXPECT_TRUE(s->SCREENBOX.XSCALE);
        EXPECT_TRUE(s->SCREENBOX.XAXIS);
        EXPECT_FALSE(s->WEHAVEFOURIERRESIDUALS);
        const int y0 = s->SCREENBOX.Y0;
        // Screen rows grow downwards, so a zero line above row 714 means that the vertical scale
        // reaches below zero.
        EXPECT_LT(y0, 714);
        EXPECT_TRUE(hasLine(c, {705, y0, 1215, y0}));
        // One unit of gain is 348 / (YUB - YLB) pixels high, and the edge of the box-car rises
        // from the zero line to a gain of 1. With a range of 1.5, for example, it would end 232
        // pixels above y0.
        EXPECT_TRUE(hasLine(c, {705 + 57, y0, 705 + 57,
                                y0 - static_cast<int>(std::nearbyint(348 / (s->PLOTBOX.YUB - s->PLOTBOX.YLB)))}));
        const auto t = c.texts();
        EXPECT_EQ(std::count(t.begin(), t.end(), "0"), 3);  // 0 of both halves of the vertical scale, 0 of 0-to-pi
    }
    // Over-plot: the second series in red, two pixels wide, then black again.
    {
        auto s = sessionFor(DATAOVERPLOTGRAPH);
        RecordingCanvas c = paint(*s);
        int red = 0;
        for (const CanvasCall& k : c.calls)
            if (k.kind == CanvasCall::Kind::Line && k.colour == CLRED) {
                ++red;
                EXPECT_EQ(k.penWidth, 2);
            }
        // 200 points are joined by 199 segments.
        EXPECT_EQ(red, 199);
        EXPECT_EQ(c.calls.back().colour, CLBLACK);
        EXPECT_EQ(c.calls.back().penWidth, 1);
    }
    // Pole-zero: no frame, centred on the window; flags untouched.
    {
        auto s = sessionFor(POLEZEROGRAPH);
        s->WEHAVEFOURIERRESIDUALS = true;
        RecordingCanvas c = paint(*s, 1000, 800);
        EXPECT_TRUE(c.ofKind(CanvasCall::Kind::Rect).empty());
        // A window 1000 pixels wide has its centre at 500, which shows that the diagram follows
        // the window and not the default size. The first ellipse begins 144 pixels left of that
        // centre.
        EXPECT_EQ(c.ofKind(CanvasCall::Kind::Ellipse)[0].x1, 500 - 144);
        EXPECT_TRUE(s->WEHAVEFOURIERRESIDUALS);
    }
    // Impulse: stems from the zero line across the frame.
    {
        auto s = sessionFor(IMPULSEGRAPH);
        RecordingCanvas c = paint(*s);
        const int y0 = s->SCREENBOX.Y0;
        int stems = 0;
        // A stem is a vertical line that starts on the zero line; the test on x1 leaves out
        // anything left of the frame.
        for (const Seg& l : linesOf(c))
            if (l.x1 == l.x2 && l.y1 == y0 && l.x1 >= 705) ++stems;
        EXPECT_GE(stems, 25);
    }
    // Bicycle with turning points: after the caption the blue curve and a line per turning point.
    {
        auto s = sessionFor(BICYCLEGRAPH);
        RecordingCanvas c = paint(*s);
        // Ends up as the index of the last text in the caption's font. The turning-point drawing
        // is looked for only from there on, so the frame and the first curve are not counted.
        std::size_t caption = 0;
        for (std::size_t k = 0; k < c.calls.size(); ++k)
            if (c.calls[k].kind == CanvasCall::Kind::Text && c.calls[k].font == "Courier New") caption = k;
        int blue = 0, turning = 0;
        for (std::size_t k = caption; k < c.calls.size(); ++k) {
            if (c.calls[k].kind != CanvasCall::Kind::Line) continue;
            // Colour is tested first, so a blue segment is never counted as a turning point,
            // whatever its height. The other lines count only if they span the whole frame from
            // 366 to 714.
            if (c.calls[k].colour == CLBLUE)
                ++blue;
            else if (c.calls[k].y1 == 366 && c.calls[k].y2 == 714)
                ++turning;
        }
        // One value per pixel column of the 510-pixel frame gives 509 segments.
        EXPECT_EQ(blue, 509);
        // Element 0 of TURNPOINT holds the number of turning points. The check below that it is
        // above 0 keeps this comparison from passing on an empty list.
        EXPECT_EQ(turning, s->TURNPOINT[0]);
        EXPECT_GT(turning, 0);
        s->PLOTTURNINGPTS = false;
        RecordingCanvas without = paint(*s);
        // The index found in the first picture is reused, so this also requires that as many calls
        // come before the caption as when the turning points are shown.
        EXPECT_EQ(without.calls.size(), caption + 1);  // ends with the caption
    }
    // Extensions: the curve and two marker lines.
    {
        auto s = sessionFor(EXTENSIONSGRAPH);
        RecordingCanvas c = paint(*s);
        // 240 points have 239 steps across 510 pixels. Point 200 falls at 426.78, rounded to 427,
        // so column 1132; point 20 falls at 42.68, rounded to 43, so column 748.
        EXPECT_TRUE(hasLine(c, {705 + static_cast<int>(std::nearbyint(200 * 510 / 239.0)), 366,
                                705 + static_cast<int>(std::nearbyint(200 * 510 / 239.0)), 714}));
        EXPECT_TRUE(hasLine(c, {705 + static_cast<int>(std::nearbyint(20 * 510 / 239.0)), 366,
                                705 + static_cast<int>(std::nearbyint(20 * 510 / 239.0)), 714}));
    }
}

TEST(PlotWindowPicture, PicturesThatMustNotFail)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The setup is a plain function pointer, to which only lambdas without captures convert. Each
    // lambda therefore fetches NaN and infinity from numeric_limits itself.
    struct Case {
        const char* name;
        int type;
        void (*setUp)(SESSION&);
    };
    const Case cases[] = {
        {"one point", DATAGRAPH,
         [](SESSION& S) {
             S.PLOTVECTOR[0] = 5;
             S.PLOTBOX.NOPUNCT = 1;
             MAKEDATABOX(S.PLOTBOX, S.PLOTVECTOR);
         }},
        {"all equal", DATAGRAPH,
         [](SESSION& S) {
             // With the largest value equal to the smallest, the data have a range of 0, which
             // cannot serve as a divisor when values are turned into rows.
             for (int t = 0; t < 200; ++t) S.PLOTVECTOR[t] = 0;
             MAKEDATABOX(S.PLOTBOX, S.PLOTVECTOR);
         }},
        {"NaN and infinity in the series", DATAGRAPH,
         [](SESSION& S) {
             S.PLOTVECTOR[10] = std::numeric_limits<double>::quiet_NaN();
             S.PLOTVECTOR[20] = std::numeric_limits<double>::infinity();
             S.PLOTVECTOR[30] = -std::numeric_limits<double>::infinity();
             // The extremes are written by hand, without MAKEDATABOX, so that the painter itself
             // meets limits that are not finite.
             S.PLOTBOX.YMAX = std::numeric_limits<double>::infinity();
             S.PLOTBOX.YMIN = -std::numeric_limits<double>::infinity();
         }},
        {"only NaN", IMPULSEGRAPH,
         [](SESSION& S) {
             // No finite value is left, so there is nothing in the data to build a scale on.
             for (int t = 0; t < 25; ++t) S.PLOTVECTOR[t] = std::numeric_limits<double>::quiet_NaN();
             S.PLOTBOX.YMAX = S.PLOTBOX.YMIN = std::numeric_limits<double>::quiet_NaN();
         }},
        {"zero spectrum", PERIODOGRAPH,
         [](SESSION& S) {
             // The top of this scale is normally 1.2 times the maximum, which would be 0 here, the
             // same as the bottom.
             for (int k = 0; k < 101; ++k) S.SPECTRAVECTOR[k].Y = 0;
             S.SPECTRABOX.YMAX = 0;
         }},
        {"infinite spectrum", PERIODOGRAPH,
         [](SESSION& S) {
             S.SPECTRAVECTOR[3].Y = std::numeric_limits<double>::infinity();
             S.SPECTRABOX.YMAX = std::numeric_limits<double>::infinity();
         }},
        {"flat gain", SPECTRAGRAPH,
         [](SESSION& S) {
             for (int t = 0; t < 510; ++t) S.PLOTVECTOR[t] = 1;
             S.FILTERSPEC.FILTERFAMILY = HENDERSON;
             MAKEDATABOX(S.PLOTBOX, S.PLOTVECTOR);
         }},
        {"no page parameters", DATAGRAPH,
         [](SESSION& S) {
             S.BOXWIDTH = 0;
             S.BOXHEIGHT = 0;
         }},
        {"no page parameters, pole-zero", POLEZEROGRAPH,
         [](SESSION& S) {
             S.BOXWIDTH = 0;
             S.BOXHEIGHT = 0;
         }},
        {"huge values", DATAGRAPH,
         [](SESSION& S) {
             // Both values are finite, but their difference of 2e308 exceeds the largest double
             // and becomes infinite.
             S.PLOTVECTOR[0] = 1e308;
             S.PLOTVECTOR[1] = -1e308;
             MAKEDATABOX(S.PLOTBOX, S.PLOTVECTOR);
         }},
    };
    (void)nan;
    (void)inf;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = sessionFor(c.type);
        c.setUp(*s);
        RecordingCanvas canvas = paint(*s);
        // An upper limit on the calls catches a loop over scale marks that runs away when the
        // range is zero or not finite.
        EXPECT_LT(canvas.calls.size(), 5000u);
        for (const CanvasCall& k : canvas.calls) {
            EXPECT_GE(std::min(k.y1, k.y2), 0);
            EXPECT_LE(std::max(k.y1, k.y2), 1080);
        }
        const auto t = canvas.texts();
        // The caption must appear in every case, whatever becomes of the curve. The search
        // compares whole strings, so the space at the end is part of the expected text.
        EXPECT_NE(std::find(t.begin(), t.end(), "The plot of a test picture with a caption "), t.end());
    }
}

TEST(PlotWindowPicture, HowTheHardCasesAreDrawn)
{
    // One point: a short dash at the centre of the frame, one mark "0" under it.
    {
        auto s = sessionFor(DATAGRAPH);
        s->PLOTVECTOR[0] = 5;
        s->PLOTBOX.NOPUNCT = 1;
        MAKEDATABOX(s->PLOTBOX, s->PLOTVECTOR);
        RecordingCanvas c = paint(*s);
        bool dash = false;
        // The single value sits at the middle of the frame, so the dash lies on row 540 and has to
        // cross column 960.
        for (const Seg& l : linesOf(c))
            if (l.y1 == 540 && l.y2 == 540 && l.x1 < 960 && l.x2 > 960) dash = true;
        EXPECT_TRUE(dash);
    }
    // No page parameters: only the caption, 60 pixels below the centre.
    {
        auto s = sessionFor(DATAGRAPH);
        s->BOXWIDTH = s->BOXHEIGHT = 0;
        RecordingCanvas c = paint(*s);
        for (const CanvasCall& k : c.calls) EXPECT_EQ(k.kind, CanvasCall::Kind::Text);
        ASSERT_EQ(c.calls.size(), 2u);
        // Without a height the bottom of the frame falls on the centre row, and the usual distance
        // of 60 gives 540 + 60 = 600.
        EXPECT_EQ(c.calls[0].y1, 600);
        // the pole-zero diagram needs no frame and is drawn all the same
        auto p = sessionFor(POLEZEROGRAPH);
        p->BOXWIDTH = p->BOXHEIGHT = 0;
        RecordingCanvas d = paint(*p);
        EXPECT_EQ(d.ofKind(CanvasCall::Kind::Ellipse).size(), 2u);
    }
    // Values that are not finite: the scale is built on the finite ones, the
    // curve breaks around them, and the record's extremes are left alone.
    {
        auto s = sessionFor(DATAGRAPH);
        RecordingCanvas reference = paint(*s);
        // Taken from the undisturbed picture before the session is spoilt. The comparison works
        // because losing point 10 does not change the scale, so the same limits must come out
        // again.
        const double ub = s->PLOTBOX.YUB, lb = s->PLOTBOX.YLB, range = s->PLOTBOX.YRANGE;
        s->PLOTVECTOR[10] = std::numeric_limits<double>::quiet_NaN();
        s->PLOTBOX.YMAX = std::numeric_limits<double>::infinity();
        s->PLOTBOX.YRANGE = std::numeric_limits<double>::infinity();
        RecordingCanvas c = paint(*s);
        EXPECT_TRUE(std::isinf(s->PLOTBOX.YMAX));
        EXPECT_DOUBLE_EQ(s->PLOTBOX.YUB, ub);
        EXPECT_DOUBLE_EQ(s->PLOTBOX.YLB, lb);
        EXPECT_DOUBLE_EQ(s->PLOTBOX.YRANGE, range);  // the range the scale was built on
        // The curve stops before point 10 and has to be taken up again after it, which costs
        // exactly one more Move than the unbroken curve.
        EXPECT_EQ(c.ofKind(CanvasCall::Kind::Move).size(), reference.ofKind(CanvasCall::Kind::Move).size() + 1);
    }
}
