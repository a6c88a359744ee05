// Curves and diagrams: the mapping of data to pixels, stems, box-car outline,
// marker lines and the Argand diagram.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/utils.h"
#include "numerics/complexmath.h"
#include "plot/curves.h"
#include "plot/frame.h"
#include "tests/plot/plot_fixtures.h"

namespace {

std::vector<CanvasCall> pathOf(const RecordingCanvas& c)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& k : c.calls)
        if (k.kind == CanvasCall::Kind::Move || k.kind == CanvasCall::Kind::Line) out.push_back(k);
    return out;
}

// The point a path call ends at.
std::pair<int, int> endOf(const CanvasCall& k)
{
    return k.kind == CanvasCall::Kind::Line ? std::pair{k.x2, k.y2} : std::pair{k.x1, k.y1};
}
}  // namespace

TEST(ScreenPlot, PointsAcrossTheFrameOnWidenedBounds)
{
    // 200 points from 100 to 120: bounds 96 to 124 after the frame.
    IBOX b = screenFrame();
    LONGVECTOR y;
    for (int i = 0; i < 200; ++i) y[i] = 100 + 20.0 * i / 199;
    RBOX r = extremes(100, 120);
    RecordingCanvas frame;
    SCREENFRAME(frame, r, b);
    RecordingCanvas canvas;
    SCREENPLOT(canvas, r, b, y);
    const auto path = pathOf(canvas);
    ASSERT_EQ(path.size(), 200u);
    EXPECT_EQ(path[0].kind, CanvasCall::Kind::Move);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i].kind, CanvasCall::Kind::Line);
    for (int i = 0; i < 200; ++i) {
        const auto [x, yy] = endOf(path[i]);
        EXPECT_EQ(x, 705 + static_cast<int>(std::nearbyint(2.5628140703517586 * i))) << i;
        EXPECT_EQ(yy, static_cast<int>(std::nearbyint(714 - 348 * (y[i] - 96) / 28))) << i;
    }
    EXPECT_EQ(endOf(path[0]), (std::pair{705, 664}));     // 100 lies 4/28 of the height up
    EXPECT_EQ(endOf(path[199]), (std::pair{1215, 416}));  // the last point on the right edge
}

TEST(ScreenPlot, OnePointFlatSeriesAndValuesThatAreNotFinite)
{
    IBOX b = screenFrame();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // One point: a short dash at the middle of the frame.
    {
        LONGVECTOR y;
        y[0] = 7;
        RBOX r = extremes(7, 7, 0, 0);
        RecordingCanvas frame, canvas;
        SCREENFRAME(frame, r, b);
        SCREENPLOT(canvas, r, b, y);
        const auto lines = linesOf(canvas);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].y1, 540);
        EXPECT_EQ(lines[0].y2, 540);
        EXPECT_LE(lines[0].x1, 960);
        EXPECT_GE(lines[0].x2, 960);
    }
    // All values equal: a straight line across the middle row.
    {
        LONGVECTOR y;
        for (int i = 0; i < 50; ++i) y[i] = 3.5;
        RBOX r = extremes(3.5, 3.5, 0, 49);
        RecordingCanvas frame, canvas;
        SCREENFRAME(frame, r, b);
        SCREENPLOT(canvas, r, b, y);
        for (const Seg& s : linesOf(canvas)) {
            EXPECT_EQ(s.y1, 540);
            EXPECT_EQ(s.y2, 540);
        }
        EXPECT_EQ(linesOf(canvas).back().x2, 1215);
    }
    // NaN and infinity break the line; no point is drawn off the frame.
    {
        LONGVECTOR y;
        const double vals[] = {1, 2, nan, 3, 4, inf, 5, -inf, 6, 7};
        for (int i = 0; i < 10; ++i) y[i] = vals[i];
        RBOX r = extremes(1, 7, 0, 9);
        RecordingCanvas frame, canvas;
        SCREENFRAME(frame, r, b);
        SCREENPLOT(canvas, r, b, y);
        int moves = 0;
        for (const CanvasCall& k : pathOf(canvas)) {
            if (k.kind == CanvasCall::Kind::Move) ++moves;
            const auto [x, yy] = endOf(k);
            EXPECT_GE(yy, 366 - 1);
            EXPECT_LE(yy, 714 + 1);
        }
        EXPECT_GE(moves, 4);  // four separate pieces: {1,2}, {3,4}, {5}, {6,7}
    }
}

TEST(ScreenBiPlot, SpectrumOverItsAbscissae)
{
    IBOX b = screenFrame();
    POINTSVECTOR s;
    s[0] = {0, 0};
    s[1] = {std::numbers::pi / 2, 25};
    s[2] = {std::numbers::pi, 50};
    RBOX r = extremes(0, 50, 0, std::numbers::pi);
    r.NOPUNCT = 3;
    RecordingCanvas frame, canvas;
    SCREENFRAMELITE(frame, r, b);
    SCREENBIPLOT(canvas, r, b, s);
    const auto path = pathOf(canvas);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(endOf(path[0]), (std::pair{705, 714}));
    EXPECT_EQ(endOf(path[1]), (std::pair{960, 714 - 145}));  // 25 x 348 / 60 = 145
    EXPECT_EQ(endOf(path[2]), (std::pair{1215, 714 - 290}));
}

TEST(ImpulsePlot, StemsFromTheOrigin)
{
    // 11 points on a frame 500 pixels wide: a stem every 50 pixels from X0.
    IBOX b;
    b.X1 = 100;
    b.X2 = 600;
    b.Y1 = 100;
    b.Y2 = 400;
    b.X0 = 100;
    b.Y0 = 300;
    b.BOXWDT = 500;
    b.BOXHGT = 300;
    RBOX r;
    r.NOPUNCT = 11;
    r.YUB = 1;
    r.YLB = -0.5;
    LONGVECTOR v;
    v[3] = 0.5;
    v[4] = -0.25;
    v[10] = 1;
    RecordingCanvas canvas;
    IMPULSEPLOT(canvas, r, b, v);
    const auto lines = linesOf(canvas);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], (Seg{100, 300, 600, 300}));  // the axis
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(lines[i + 1].x1, 100 + 50 * i);
        EXPECT_EQ(lines[i + 1].y1, 300);
    }
    EXPECT_EQ(lines[4].y2, 200);   // 0.5 x 300 / 1.5 = 100 up
    EXPECT_EQ(lines[5].y2, 350);   // a negative value hangs below the axis
    EXPECT_EQ(lines[11].y2, 100);  // 1 reaches the top edge
    EXPECT_EQ(lines[1].y2, 300);
}

TEST(BoxcarPlot, IdealBandpassOutline)
{
    IBOX b;
    b.X1 = 100;
    b.X2 = 640;  // 540 wide
    b.Y1 = 100;
    b.Y2 = 400;
    b.X0 = 100;
    b.Y0 = 350;
    RBOX r;
    r.YUB = 1.25;
    r.YLB = -0.25;  // 1.5: a gain of 1 is 200 pixels above the origin row
    FILTERRECORD f;
    f.LOWERCUT = 20;
    f.UPPERCUT = 60;
    RecordingCanvas canvas;
    BOXCARPLOT(canvas, r, b, f);
    EXPECT_EQ(linesOf(canvas), (std::vector<Seg>{{160, 350, 160, 150}, {160, 150, 280, 150}, {280, 150, 280, 350}}));
    // With GAINCHAR 'F' the baseline comes first.
    f.GAINCHAR = 'F';
    RecordingCanvas withBase;
    BOXCARPLOT(withBase, r, b, f);
    EXPECT_EQ(linesOf(withBase).front(), (Seg{100, 350, 640, 350}));
    EXPECT_EQ(linesOf(withBase).size(), 4u);
}

TEST(MarkerLines, FilterLimitsDataLinesAndTurningPoints)
{
    IBOX b = screenFrame();
    RBOX r;
    r.NOPUNCT = 200;
    FILTERRECORD f;
    f.FILTERSPAN = 25;  // M = 12; 510 div 199 = 2 pixels per point: 24 in from each side
    RecordingCanvas limits;
    MARKFILTERLIMITS(limits, f, r, b);
    EXPECT_EQ(linesOf(limits), (std::vector<Seg>{{729, 366, 729, 714}, {1191, 366, 1191, 714}}));

    RecordingCanvas line;
    MAKEDATALINE(line, 50, b, r);  // 705 + round(50 x 510 / 199) = 705 + 128
    EXPECT_EQ(linesOf(line), (std::vector<Seg>{{833, 366, 833, 714}}));

    // One point: no limits to mark, and a data line at the middle.
    r.NOPUNCT = 1;
    RecordingCanvas none, middle;
    MARKFILTERLIMITS(none, f, r, b);
    EXPECT_TRUE(none.calls.empty());
    MAKEDATALINE(middle, 0, b, r);
    EXPECT_EQ(linesOf(middle), (std::vector<Seg>{{960, 366, 960, 714}}));

    // Turning points: a blue curve about the origin row, then black lines.
    b.Y0 = 540;
    RBOX season;
    season.NOPUNCT = 4;
    season.YRANGE = 3.48;  // 100 pixels per unit
    LONGVECTOR sv;
    sv[1] = 1;
    sv[2] = -0.5;
    IVECTOR tp;
    tp[0] = 0;
    RecordingCanvas curveOnly;
    PLOTTURNINGPOINTS(curveOnly, season, sv, tp, b);
    const auto path = pathOf(curveOnly);
    ASSERT_EQ(path.size(), 4u);
    for (const CanvasCall& k : path) EXPECT_EQ(k.colour, CLBLUE);
    EXPECT_EQ(endOf(path[1]), (std::pair{706, 440}));
    EXPECT_EQ(endOf(path[2]), (std::pair{707, 590}));
    tp[0] = 2;
    tp[1] = 10;
    tp[2] = 300;
    RecordingCanvas withPoints;
    PLOTTURNINGPOINTS(withPoints, season, sv, tp, b);
    const auto lines = linesOf(withPoints);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], (Seg{715, 366, 715, 714}));
    EXPECT_EQ(lines[4], (Seg{1005, 366, 1005, 714}));
    EXPECT_EQ(withPoints.calls.back().colour, CLBLACK);
}

TEST(Argand, RotateTurnsClockwiseOnScreenAndMayWriteItsInput)
{
    COMPLEX p{11, 5};
    ROTATE(p, {10, 5}, std::numbers::pi / 2, p);  // one unit right of the centre turns to one unit down
    EXPECT_NEAR(p.RE, 10, 1e-12);
    EXPECT_NEAR(p.IM, 6, 1e-12);
}

TEST(Argand, ButterworthDiagram)
{
    IBOX b = screenFrame();
    FILTERRECORD f;
    f.FILTERFAMILY = BUTTERWORTH;
    f.FILTERORDER = 4;
    COMPLEXVECTOR poles, zeros;
    // Two conjugate pairs at radii 119 and 87 pixels.
    const double m1 = 119.0 / 144, m2 = 87.0 / 144, a1 = 0.4, a2 = 0.9;
    poles[1] = {m1 * std::cos(a1), m1 * std::sin(a1)};
    poles[2] = {m1 * std::cos(a1), -m1 * std::sin(a1)};
    poles[3] = {m2 * std::cos(a2), m2 * std::sin(a2)};
    poles[4] = {m2 * std::cos(a2), -m2 * std::sin(a2)};
    zeros[1] = {-1, 0};
    zeros[2] = {5, 5};  // only one zero is drawn for a Butterworth filter
    RecordingCanvas canvas;
    SCREENAARGAND(canvas, b, f, poles, zeros);
    const auto ellipses = canvas.ofKind(CanvasCall::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(Seg({ellipses[0].x1, ellipses[0].y1, ellipses[0].x2, ellipses[0].y2}), Seg({816, 396, 1104, 684}));
    EXPECT_EQ(Seg({ellipses[1].x1, ellipses[1].y1, ellipses[1].x2, ellipses[1].y2}), Seg({808, 532, 824, 548}));
    const auto lines = linesOf(canvas);
    // Axes, the zero's radius, then three lines per pole.
    ASSERT_EQ(lines.size(), 3u + 4 * 3);
    EXPECT_EQ(lines[0], (Seg{780, 540, 1140, 540}));
    EXPECT_EQ(lines[1], (Seg{960, 720, 960, 360}));
    EXPECT_EQ(lines[2], (Seg{960, 540, 816, 540}));
    const double mods[] = {m1, m1, m2, m2};
    const double args[] = {a1, -a1, a2, -a2};
    for (int k = 0; k < 4; ++k) {
        const Seg radius = lines[3 + 3 * k];
        EXPECT_EQ(radius.x1, 960);
        EXPECT_EQ(radius.y1, 540);
        // P at (XC + 144 m cos a, YC + 144 m sin a): the drawing turns with the
        // screen's y downwards.
        EXPECT_EQ(radius.x2, static_cast<int>(std::nearbyint(960 + 144 * mods[k] * std::cos(args[k]))));
        EXPECT_EQ(radius.y2, static_cast<int>(std::nearbyint(540 + 144 * mods[k] * std::sin(args[k]))));
        EXPECT_NEAR(std::hypot(radius.x2 - 960, radius.y2 - 540), 144 * mods[k], 1);
        // The cross: two diagonals of a 14 x 14 square centred on P.
        for (const Seg d : {lines[4 + 3 * k], lines[5 + 3 * k]}) {
            EXPECT_NEAR(std::hypot(d.x2 - d.x1, d.y2 - d.y1), 14 * std::sqrt(2.0), 1.5);
            EXPECT_NEAR((d.x1 + d.x2) / 2.0, radius.x2, 1);
            EXPECT_NEAR((d.y1 + d.y2) / 2.0, radius.y2, 1);
        }
    }
}

TEST(Argand, SeasonalZerosAndHodrickPrescottPoles)
{
    IBOX b = screenFrame();
    FILTERRECORD f;
    f.FILTERFAMILY = DESEASONING;
    f.FILTERORDER = 1;
    COMPLEXVECTOR poles, zeros;
    poles[1] = {0.5, 0};
    zeros[1] = {0, 1};  // +i: above the centre
    RecordingCanvas canvas;
    SCREENAARGAND(canvas, b, f, poles, zeros);
    EXPECT_TRUE(hasLine(canvas, {960, 540, 960, 396}));
    const auto ellipses = canvas.ofKind(CanvasCall::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[1].x1, 952);
    EXPECT_EQ(ellipses[1].y1, 388);

    f.FILTERFAMILY = HODRICKPRESCOTT;
    f.FILTERORDER = 1;
    RecordingCanvas hp;
    SCREENAARGAND(hp, b, f, poles, zeros);
    EXPECT_EQ(hp.ofKind(CanvasCall::Kind::Ellipse).size(), 1u);  // no zeros
    EXPECT_TRUE(hasLine(hp, {960, 540, 1032, 540}));             // the pole at 0.5 on the real axis

    // A family without a diagram: circle and axes only.
    f.FILTERFAMILY = HENDERSON;
    RecordingCanvas other;
    SCREENAARGAND(other, b, f, poles, zeros);
    EXPECT_EQ(other.ofKind(CanvasCall::Kind::Ellipse).size(), 1u);
    EXPECT_EQ(linesOf(other).size(), 2u);
}
