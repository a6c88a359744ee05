// The Encapsulated PostScript pictures, read back from the file text: the
// EPS canvas measures with the window's faces and draws each call of the
// painting; the picture of the screen is the window's in points; the printed
// picture has the bounding box of the printed frame and holds everything the
// window draws inside it.
#include <gtest/gtest.h>

#include <cairo-ps.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "plot/cairo/eps_canvas.h"
#include "plot/cairo/eps_picture.h"
#include "plot/graph.h"
#include "tests/plot/plot_sessions.h"
#include "tests/support/eps_reader.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_dir.h"

namespace {

// Advance widths and vertical metrics of the two faces, in ems (font units
// of 2048 to the em, from the fonts' own tables).
constexpr double MONOADVANCE = 1229.0 / 2048;  // every glyph of Liberation Mono
constexpr double MONOASCENT = 1705.0 / 2048, MONODESCENT = 615.0 / 2048;
constexpr double SANSDIGIT = 1303.0 / 2048;  // the digits of DejaVu Sans
constexpr double SANSPLUS = 1716.0 / 2048;   // its widest glyph in the numbers
constexpr double SANSASCENT = 1901.0 / 2048, SANSDESCENT = 483.0 / 2048;

cairo_status_t discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// A Cairo context on a PostScript surface whose output is dropped.
struct ScratchCairo {
    ScratchCairo() : surface(cairo_ps_surface_create_for_stream(discard, nullptr, 100, 100)), cr(cairo_create(surface))
    {
    }
    ~ScratchCairo()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

// A data graph of n points going up and down in turn, so that no three
// points of the curve lie on one line and each is a vertex of its path.
std::unique_ptr<SESSION> zigzag(int n, double width = 18, double height = 12)
{
    auto s = sessionFor(DATAGRAPH, n);
    for (int t = 0; t < n; ++t) s->PLOTVECTOR[t] = 100 + 0.05 * t + (t % 2 == 0 ? 6 : -6) + (t % 3);
    MAKEDATABOX(s->PLOTBOX, s->PLOTVECTOR);
    s->LEGEND = "The plot of " + std::to_string(n) + " points of a zigzag";
    s->BOXWIDTH = width;
    s->BOXHEIGHT = height;
    PAGEPARAMETERS(*s, s->SCREENBOX, s->POSTBOX, s->BOXWIDTH, s->BOXHEIGHT);
    return s;
}

EpsPage saved(const ScratchDir& dir, const std::string& name, const std::function<bool(const std::string&)>& save)
{
    const std::string path = dir.path(name);
    EXPECT_TRUE(save(path));
    return readEps(dir.read(name));
}

const EpsStroke* longestPath(const EpsPage& page)
{
    const EpsStroke* best = nullptr;
    for (const EpsStroke& s : page.strokes)
        if (best == nullptr || s.lines > best->lines) best = &s;
    return best;
}

// The first stroked rectangle: the frame.
const EpsStroke* frameOf(const EpsPage& page)
{
    for (const EpsStroke& s : page.strokes)
        if (s.rectangles == 1) return &s;
    return nullptr;
}

struct Bounds {
    double x1, y1, x2, y2;
};
Bounds boundsOf(const EpsStroke& s)
{
    Bounds b{1e9, 1e9, -1e9, -1e9};
    for (const EpsPoint& p : s.points) {
        b.x1 = std::min(b.x1, p.x);
        b.x2 = std::max(b.x2, p.x);
        b.y1 = std::min(b.y1, p.y);
        b.y2 = std::max(b.y2, p.y);
    }
    return b;
}

// The extent of a text shown, from the faces' metrics.
Bounds textBounds(const EpsText& t)
{
    const bool mono = t.font == "LiberationMono";
    double width = 0;
    for (char c : t.text) width += mono ? MONOADVANCE : (c == '+' ? SANSPLUS : SANSDIGIT);
    const double ascent = mono ? MONOASCENT : SANSASCENT, descent = mono ? MONODESCENT : SANSDESCENT;
    return {t.x, t.y - descent * t.size, t.x + width * t.size, t.y + ascent * t.size};
}

// Everything drawn lies inside the bounding box, strokes with their width.
void expectInsideTheBox(const EpsPage& page)
{
    const double W = page.bbox[2], H = page.bbox[3];
    for (const EpsStroke& s : page.strokes) {
        const Bounds b = boundsOf(s);
        const double h = s.lineWidth / 2;
        EXPECT_GE(b.x1 - h, 0);
        EXPECT_GE(b.y1 - h, 0);
        EXPECT_LE(b.x2 + h, W);
        EXPECT_LE(b.y2 + h, H);
    }
    for (const EpsText& t : page.texts) {
        SCOPED_TRACE(t.text);
        const Bounds b = textBounds(t);
        EXPECT_GE(b.x1, 0);
        EXPECT_GE(b.y1, 0);
        EXPECT_LE(b.x2, W);
        EXPECT_LE(b.y2, H);
    }
}

std::vector<const EpsText*> textsIn(const EpsPage& page, const std::string& font)
{
    std::vector<const EpsText*> out;
    for (const EpsText& t : page.texts)
        if (t.font == font) out.push_back(&t);
    return out;
}

}  // namespace

TEST(EpsCanvas, MeasuresTextWithTheFacesOfTheWindow)
{
    ScratchCairo scratch;
    EpsCanvas canvas(scratch.cr, 100, 100, 1.0);
    canvas.setFontName("Courier New");
    canvas.setFontSize(20);
    EXPECT_EQ(canvas.textWidth("The plot"), std::lround(8 * 20 * MONOADVANCE));
    EXPECT_EQ(canvas.textWidth("caf\xE9"), std::lround(4 * 20 * MONOADVANCE));  // a Latin-1 byte is one letter
    EXPECT_EQ(canvas.textHeight("The plot"), std::lround(20 * (MONOASCENT + MONODESCENT)));
    canvas.setFontName("Symbol");
    EXPECT_EQ(canvas.textWidth("2500"), std::lround(4 * 20 * SANSDIGIT));
    canvas.setFontScale("Symbol", 2.5);  // font sizes of this face in other units
    EXPECT_EQ(canvas.textWidth("2500"), std::lround(4 * 50 * SANSDIGIT));
    canvas.setFontName("Courier New");
    EXPECT_EQ(canvas.textWidth("The plot"), std::lround(8 * 20 * MONOADVANCE));
    EXPECT_EQ(EpsCanvas::utf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(EpsCanvas::utf8("\xCF\x80/4"), "\xCF\x80/4");
}

TEST(EpsPicture, TheScreenPictureDrawsEachCallOfTheWindowInPoints)
{
    ScratchDir dir;
    const int N = 150;
    auto s = zigzag(N);
    const EpsPage page = saved(dir, "screen.eps", [&](const std::string& p) {
        std::string error;
        return savePlotEps(*s, p, 1000, 700, error);
    });
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(page.bbox[0], 0);
    EXPECT_EQ(page.bbox[1], 0);
    EXPECT_EQ(page.bbox[2], 750);  // 1000 x 700 pixels of 0.75 point
    EXPECT_EQ(page.bbox[3], 525);
    EXPECT_EQ(page.title, s->LEGEND);
    EXPECT_NE(std::find(page.fonts.begin(), page.fonts.end(), "LiberationMono"), page.fonts.end());
    EXPECT_NE(std::find(page.fonts.begin(), page.fonts.end(), "DejaVuSans"), page.fonts.end());

    // The same painting on a recording canvas: the curve's vertices, in points
    // from the bottom of the page.
    auto copy = std::make_unique<SESSION>(*s);
    RecordingCanvas rec(1000, 700);
    ACTIVATEPLOT(*copy, 1000, 700);
    PAINTGRAPH(*copy, rec);
    std::vector<CanvasCall> curve;
    for (const CanvasCall& c : rec.calls) {
        if (c.kind == CanvasCall::Kind::Line && !curve.empty() && curve.back().x2 == c.x1 && curve.back().y2 == c.y1)
            curve.push_back(c);
        else if (c.kind == CanvasCall::Kind::Line && curve.size() < 2)
            curve = {c};
    }
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(N - 1));
    const EpsStroke* path = longestPath(page);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->moves, 1);
    EXPECT_EQ(path->lines, N - 1);
    ASSERT_EQ(path->points.size(), static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) {
        const int x = i == 0 ? curve[0].x1 : curve[i - 1].x2;
        const int y = i == 0 ? curve[0].y1 : curve[i - 1].y2;
        EXPECT_DOUBLE_EQ(path->points[i].x, 0.75 * x) << i;
        EXPECT_DOUBLE_EQ(path->points[i].y, 525 - 0.75 * y) << i;
    }
    EXPECT_DOUBLE_EQ(path->lineWidth, 0.75);
    // The frame from (245, 176) to (755, 524) on the screen.
    const EpsStroke* frame = frameOf(page);
    ASSERT_NE(frame, nullptr);
    const Bounds f = boundsOf(*frame);
    EXPECT_DOUBLE_EQ(f.x1, 0.75 * 245);
    EXPECT_DOUBLE_EQ(f.x2, 0.75 * 755);
    EXPECT_DOUBLE_EQ(f.y2, 525 - 0.75 * 176);
    EXPECT_DOUBLE_EQ(f.y1, 525 - 0.75 * 524);
    // The caption in Liberation Mono of 12 points, the numbers in DejaVu Sans of 10.
    const auto captions = textsIn(page, "LiberationMono");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->text, s->LEGEND);
    EXPECT_NEAR(captions[0]->size, 12, 1e-9);
    const auto numbers = textsIn(page, "DejaVuSans");
    ASSERT_FALSE(numbers.empty());
    for (const EpsText* t : numbers) EXPECT_NEAR(t->size, 10, 1e-9);
}

TEST(EpsPicture, ThePrintedPictureHoldsEverythingInsideTheBoxOfThePrintedFrame)
{
    struct Box {
        double width, height;  // the page parameters, centimetres
        int X2, Y2;            // POSTBOX, points
    };
    const Box boxes[] = {
        {18, 12, 510, 340}, {9, 6, 256, 170}, {6, 4, 170, 114}, {9, 3.75, 256, 114}, {25, 2, 510, 114}};
    const int types[] = {DATAGRAPH,     PERIODOGRAPH, SPECTRAGRAPH, DATAOVERPLOTGRAPH,
                         POLEZEROGRAPH, IMPULSEGRAPH, BICYCLEGRAPH, EXTENSIONSGRAPH};
    ScratchDir dir;
    for (const Box& box : boxes) {
        for (int type : types) {
            SCOPED_TRACE(std::to_string(box.width) + " x " + std::to_string(box.height) + " cm, graph type " +
                         std::to_string(type));
            auto s = sessionFor(type);
            s->LEGEND = "The plot of 200 points of a test series";
            s->BOXWIDTH = box.width;
            s->BOXHEIGHT = box.height;
            PAGEPARAMETERS(*s, s->SCREENBOX, s->POSTBOX, s->BOXWIDTH, s->BOXHEIGHT);
            const EpsPage page = saved(dir, "printed.eps", [&](const std::string& p) {
                std::string error;
                return savePrintedEps(*s, p, error);
            });
            ASSERT_TRUE(page.ok);
            EXPECT_EQ(page.bbox[0], 0);
            EXPECT_EQ(page.bbox[1], 0);
            EXPECT_EQ(page.bbox[2], box.X2);
            EXPECT_EQ(page.bbox[3], box.Y2);
            expectInsideTheBox(page);
            const auto captions = textsIn(page, "LiberationMono");
            ASSERT_EQ(captions.size(), 1u);
            EXPECT_EQ(captions[0]->text, s->LEGEND);
            if (type != POLEZEROGRAPH) {
                // 8 points, or as large as fits across the box (inside 2 points each side).
                const double fits = (box.X2 - 4) / (s->LEGEND.size() * MONOADVANCE);
                EXPECT_LE(captions[0]->size, std::min(8.0, fits) + 1e-9);
                EXPECT_GE(captions[0]->size, 0.97 * std::min(8.0, fits));
                for (const EpsText* t : textsIn(page, "DejaVuSans")) EXPECT_NEAR(t->size, 7, 1e-9);
                // The frame is inset, with the caption below it.
                const EpsStroke* frame = frameOf(page);
                ASSERT_NE(frame, nullptr);
                const Bounds f = boundsOf(*frame);
                EXPECT_GT(f.x1, 0);
                EXPECT_LT(f.x2, box.X2);
                EXPECT_GT(f.y1, 0);
                EXPECT_LT(f.y2, box.Y2);
                EXPECT_LT(textBounds(*captions[0]).y2, f.y1);
                EXPECT_NEAR(frame->lineWidth, 0.5, 1e-9);
            }
        }
    }
}

TEST(EpsPicture, ThePrintedCurveIsOnePathAcrossTheFrame)
{
    ScratchDir dir;
    const int N = 120;
    for (double width : {18.0, 6.0}) {
        SCOPED_TRACE(width);
        auto s = zigzag(N, width, 6);
        const EpsPage page = saved(dir, "curve.eps", [&](const std::string& p) {
            std::string error;
            return savePrintedEps(*s, p, error);
        });
        ASSERT_TRUE(page.ok);
        const EpsStroke* path = longestPath(page);
        const EpsStroke* frame = frameOf(page);
        ASSERT_NE(path, nullptr);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(path->moves, 1);
        EXPECT_EQ(path->lines, N - 1);
        EXPECT_NEAR(path->lineWidth, 0.5, 1e-9);
        // From the left edge of the frame to its right edge, inside it.
        const Bounds f = boundsOf(*frame), c = boundsOf(*path);
        EXPECT_DOUBLE_EQ(path->points.front().x, f.x1);
        EXPECT_DOUBLE_EQ(path->points.back().x, f.x2);
        EXPECT_GE(c.y1, f.y1);
        EXPECT_LE(c.y2, f.y2);
        for (int i = 1; i < N; ++i) EXPECT_GT(path->points[i].x, path->points[i - 1].x);
    }
}

TEST(EpsPicture, ALongCaptionIsMadeSmallerToFitABoxOfPrint)
{
    ScratchDir dir;
    auto s = zigzag(100, 9, 6);
    s->LEGEND =
        "A trend determined by Hodrick-Prescott filter with a smoothing parameter of  1600, "
        "interpolated through 200 points of an unnamed series";
    const EpsPage page = saved(dir, "long.eps", [&](const std::string& p) {
        std::string error;
        return savePrintedEps(*s, p, error);
    });
    ASSERT_TRUE(page.ok);
    const auto captions = textsIn(page, "LiberationMono");
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0]->text + captions[1]->text, s->LEGEND);
    EXPECT_LT(captions[0]->size, 8);
    EXPECT_GT(captions[0]->size, 4);
    expectInsideTheBox(page);
}

TEST(EpsPicture, TurningPointsKeepTheirPlaceInThePrintedFrame)
{
    ScratchDir dir;
    auto s = sessionFor(BICYCLEGRAPH);  // a derivative of 510 columns and its turning points
    s->BOXWIDTH = 9;
    s->BOXHEIGHT = 6;
    PAGEPARAMETERS(*s, s->SCREENBOX, s->POSTBOX, s->BOXWIDTH, s->BOXHEIGHT);
    const int COLUMNS = s->SEASONBOX.NOPUNCT;
    const EpsPage page = saved(dir, "turns.eps", [&](const std::string& p) {
        std::string error;
        return savePrintedEps(*s, p, error);
    });
    ASSERT_TRUE(page.ok);
    const EpsStroke* frame = frameOf(page);
    ASSERT_NE(frame, nullptr);
    const Bounds f = boundsOf(*frame);
    const double unit = 0.5;  // a column of the printed frame
    const EpsStroke* blue = nullptr;
    std::vector<double> turns;
    for (const EpsStroke& st : page.strokes) {
        if (st.colour == std::array<double, 3>{0, 0, 1}) blue = &st;
        const Bounds b = boundsOf(st);
        if (st.rectangles == 0 && st.points.size() == 2 && b.x1 == b.x2 && b.y1 == f.y1 && b.y2 == f.y2 &&
            st.colour == std::array<double, 3>{0, 0, 0})
            turns.push_back(b.x1);
    }
    // The derivative spans the frame, as it spans the window's frame.
    ASSERT_NE(blue, nullptr);
    EXPECT_DOUBLE_EQ(blue->points.front().x, f.x1);
    EXPECT_NEAR(blue->points.back().x, f.x2 - unit, 1e-9);
    // Each turning point stands where it stood in the window's frame.
    ASSERT_EQ(turns.size(), static_cast<std::size_t>(s->TURNPOINT[0]));
    std::sort(turns.begin(), turns.end());
    for (int j = 1; j <= s->TURNPOINT[0]; ++j)
        EXPECT_NEAR((turns[j - 1] - f.x1) / (f.x2 - unit - f.x1), s->TURNPOINT[j] / (COLUMNS - 1.0),
                    unit / (f.x2 - f.x1))
            << j;
}

TEST(EpsPicture, PrintingLeavesTheSessionAsItWasAndRefusesWhatItCannotDraw)
{
    ScratchDir dir;
    auto s = zigzag(80);
    ACTIVATEPLOT(*s, 1920, 1080);
    const IBOX before = s->SCREENBOX;
    const RBOX plotted = s->PLOTBOX;
    std::string error;
    ASSERT_TRUE(savePrintedEps(*s, dir.path("a.eps"), error)) << error;
    EXPECT_EQ(s->SCREENBOX.X1, before.X1);
    EXPECT_EQ(s->SCREENBOX.Y2, before.Y2);
    EXPECT_EQ(s->SCREENBOX.X0, before.X0);
    EXPECT_EQ(s->SCREENBOX.Y0, before.Y0);
    EXPECT_EQ(s->SCREENBOX.BOXWDT, before.BOXWDT);
    EXPECT_EQ(s->PLOTBOX.YUB, plotted.YUB);
    EXPECT_EQ(s->PLOTBOX.YLB, plotted.YLB);

    s->GRAPHTYPE = RESIDUALSPDGRAM;
    EXPECT_FALSE(savePrintedEps(*s, dir.path("b.eps"), error));
    EXPECT_NE(error.find("draws no picture"), std::string::npos);
    s->GRAPHTYPE = DATAGRAPH;
    s->POSTBOX = IBOX();
    EXPECT_FALSE(savePrintedEps(*s, dir.path("c.eps"), error));
    EXPECT_FALSE(dir.exists("b.eps"));
    EXPECT_FALSE(dir.exists("c.eps"));
    EXPECT_FALSE(savePlotEps(*s, dir.path("no/such/folder/d.eps"), 800, 600, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_NE(error.find("No such file or directory"), std::string::npos);
    EXPECT_FALSE(savePlotEps(*s, dir.path("e.eps"), 0, 600, error));
    EXPECT_TRUE(HASPICTURE(POLEZEROGRAPH));
    EXPECT_FALSE(HASPICTURE(RESIDUALSPDGRAM));
}
