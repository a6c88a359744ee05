#include "plot/cairo/eps_picture.h"

#include <cairo-ps.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "io/writer.h"
#include "plot/cairo/eps_canvas.h"
#include "plot/graph.h"

namespace {

// A pixel of the screen in points.
constexpr double PIXELPOINTS = 72.0 / PICTUREPIXELSPERINCH;

// The printed picture. A unit of its canvas is half a point, so the fixed
// distances of the painting (ticks of 5, numbers 15 to the left of the
// frame and 20 below it, the caption 60 and 80 below it) come out at half
// their size on the screen, and a line one unit wide is half a point wide.
constexpr double PRINTUNIT = 0.5;
constexpr double PRINTAXISPOINTS = 7;
constexpr double PRINTCAPTIONPOINTS = 8;
constexpr double PRINTPAD = 2;          // points kept clear inside the edges of the box
constexpr double POLEZEROGAP = 20;      // units between the pole-zero diagram and its caption
constexpr double MINFRAMESHARE = 0.25;  // the least share of the box the frame keeps across and down
constexpr double SHRINK = 0.9;          // the step by which a picture too large for its box is made smaller
constexpr int LAYOUTTRIES = 16;
constexpr std::size_t TITLELENGTH = 200;  // the longest %%Title (a DSC line holds 255 characters)

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t discardBytes(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// The caption as the %%Title of the file: printable ASCII only.
std::string titleOf(const std::string& LEGEND)
{
    std::string title;
    for (char c : LEGEND) {
        if (title.size() >= TITLELENGTH) break;
        title += (c >= ' ' && c <= '~') ? c : '?';
    }
    return title;
}

// An EPS page of w x h points on a white ground (which also makes the whole
// page the bounding box), painted by draw(cr), into eps.
template <typename DRAW>
bool makeEps(double w, double h, const std::string& title, std::string& eps, std::string& error, DRAW draw)
{
    eps.clear();
    cairo_surface_t* surface = cairo_ps_surface_create_for_stream(appendBytes, &eps, w, h);
    cairo_ps_surface_set_eps(surface, 1);
    if (!title.empty()) cairo_ps_surface_dsc_comment(surface, ("%%Title: " + title).c_str());
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    draw(cr);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot draw the PostScript picture: ") + cairo_status_to_string(status);
        return false;
    }
    return true;
}

bool writeEps(const std::string& path, const std::string& eps, std::string& error)
{
    std::string reason;
    if (WRITETEXTFILEATOMICALLY(path, eps, reason)) return true;
    error = "cannot write " + path + ": " + reason;
    return false;
}

// ---- the printed picture ----------------------------------------------------------

// How the printed picture is laid out in its box.
struct PRINTLAYOUT {
    double UNIT = PRINTUNIT;  // points per unit of the canvas
    int WIDTH = 0;            // the box in units
    int HEIGHT = 0;
    double AXISPOINTS = PRINTAXISPOINTS;  // the font sizes in print
    double CAPTIONPOINTS = PRINTCAPTIONPOINTS;
    IBOX BOX;  // the SCREENBOX the picture is painted with
};

// The extent of what is drawn, in units.
struct EXTENT {
    double X1 = std::numeric_limits<double>::infinity(), Y1 = X1;
    double X2 = -X1, Y2 = -X1;
    bool empty() const { return X1 > X2; }
    void add(double x1, double y1, double x2, double y2)
    {
        X1 = std::min({X1, x1, x2});
        X2 = std::max({X2, x1, x2});
        Y1 = std::min({Y1, y1, y2});
        Y2 = std::max({Y2, y1, y2});
    }
};

// A canvas that draws nothing and keeps the extent of what would be drawn:
// the caption (the texts in its face) apart from everything else. Texts are
// measured by the EPS canvas it is given.
class InkCanvas : public Canvas {
public:
    explicit InkCanvas(EpsCanvas& metrics) : metrics_(metrics) {}

    EXTENT drawing;
    EXTENT caption;
    double captionWidth = 0;  // of the widest caption line

    void moveTo(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }
    void lineTo(int x, int y) override
    {
        line(x_, y_, x, y);
        x_ = x;
        y_ = y;
    }
    void rectangle(int x1, int y1, int x2, int y2) override { line(x1, y1, x2 - 1, y2 - 1); }
    void ellipse(int x1, int y1, int x2, int y2) override { line(x1, y1, x2 - 1, y2 - 1); }
    void textOut(int x, int y, const std::string& text) override
    {
        const int w = metrics_.textWidth(text);
        const int h = metrics_.textHeight(text);
        if (face_ == CAPTIONFONT) {
            caption.add(x, y, x + w, y + h);
            captionWidth = std::max<double>(captionWidth, w);
        } else {
            drawing.add(x, y, x + w, y + h);
        }
    }
    int textWidth(const std::string& text) override { return metrics_.textWidth(text); }
    int textHeight(const std::string& text) override { return metrics_.textHeight(text); }
    void setPenColour(CANVASCOLOUR) override {}
    void setPenWidth(int width) override { pen_ = width > 0 ? width : 1; }
    void setFontName(const std::string& face) override
    {
        face_ = face;
        metrics_.setFontName(face);
    }
    void setFontSize(int points) override { metrics_.setFontSize(points); }
    int width() const override { return metrics_.width(); }
    int height() const override { return metrics_.height(); }

private:
    // A line and its pen (half the width each side, and beyond the ends).
    void line(int x1, int y1, int x2, int y2)
    {
        const double h = pen_ / 2.0;
        drawing.add(std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + h, std::max(y1, y2) + h);
    }
    EpsCanvas& metrics_;
    std::string face_;
    int x_ = 0, y_ = 0;
    int pen_ = 1;
};

// The turning-point overlay of the bicycle graph holds one value per pixel
// column of the window's frame and the turning points as columns from its
// left edge; the printed frame has another width, so both are carried over to
// its columns (the values by linear interpolation).
void fitColumns(SESSION& S, int columns)
{
    if (S.GRAPHTYPE != BICYCLEGRAPH || !S.PLOTTURNINGPTS) return;
    const int n = S.SEASONBOX.NOPUNCT;
    const int m = std::min(columns, MAXARRAY + 1);
    if (n < 2 || n > MAXARRAY + 1 || m < 2 || m == n) return;
    const auto from = std::make_unique<LONGVECTOR>(S.SEASONVEC);
    const double ratio = static_cast<double>(n - 1) / (m - 1);
    for (int i = 0; i < m; ++i) {
        const double t = i * ratio;
        const int k = std::min(static_cast<int>(t), n - 2);
        const double f = t - k;
        S.SEASONVEC[i] = (*from)[k] * (1 - f) + (*from)[k + 1] * f;
    }
    S.SEASONBOX.NOPUNCT = m;
    const int count = std::clamp<int>(S.TURNPOINT[0], 0, IVECTOR::HIGH);
    for (int j = 1; j <= count; ++j) S.TURNPOINT[j] = ROUNDEVEN(S.TURNPOINT[j] / ratio);
}

// The frame (x1, y1) - (x2, y2) of the printed picture, with the session's
// other switches of the frame.
IBOX frameAt(const SESSION& S, const PRINTLAYOUT& L, int x1, int y1, int x2, int y2)
{
    IBOX B = S.SCREENBOX;
    B.X1 = x1;
    B.Y1 = y1;
    B.X2 = x2;
    B.Y2 = y2;
    B.BOXWDT = x2 - x1;
    B.BOXHGT = y2 - y1;
    B.XC = L.WIDTH / 2;
    B.YC = (y1 + y2) / 2;
    B.DOFRAME = B.DOMARKS = B.YSCALE = B.XSCALE = true;
    return B;
}

// Paints the picture laid out by L on canvas, from a copy of the session.
// The EPS canvas is given the font sizes of the layout.
void paintPrinted(const SESSION& S, const PRINTLAYOUT& L, EpsCanvas& eps, Canvas& canvas)
{
    const auto copy = std::make_unique<SESSION>(S);
    copy->SCREENBOX = L.BOX;
    fitColumns(*copy, L.BOX.BOXWDT);
    eps.setFontScale(AXISFONT, L.AXISPOINTS / AXISFONTSIZE / L.UNIT);
    eps.setFontScale(CAPTIONFONT, L.CAPTIONPOINTS / CAPTIONFONTSIZE / L.UNIT);
    PAINTGRAPH(*copy, canvas);
}

// Everything an ink canvas kept.
EXTENT inkOf(const InkCanvas& ink)
{
    EXTENT all = ink.drawing;
    if (!ink.caption.empty()) all.add(ink.caption.X1, ink.caption.Y1, ink.caption.X2, ink.caption.Y2);
    return all;
}

InkCanvas measure(const SESSION& S, const PRINTLAYOUT& L, cairo_t* cr)
{
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, L.UNIT, L.UNIT);
    InkCanvas ink = [&] {
        EpsCanvas metrics(cr, L.WIDTH, L.HEIGHT, 1);
        InkCanvas measured(metrics);
        paintPrinted(S, L, metrics, measured);
        return measured;
    }();
    cairo_restore(cr);
    return ink;
}

// Lays out the picture in a box of w x h points: the fonts and fixed
// distances at their print sizes (smaller only when the box cannot hold them),
// the caption made smaller when it is wider than the box, and the frame as
// large as the numbers and caption round it allow. The extents are measured
// by painting on cr, which draws nothing that is kept.
PRINTLAYOUT layoutPrinted(const SESSION& S, double w, double h, cairo_t* cr)
{
    double scale = 1;         // of the whole picture
    double captionScale = 1;  // of the caption besides
    PRINTLAYOUT L;
    for (int attempt = 0; attempt < LAYOUTTRIES; ++attempt) {
        L.UNIT = PRINTUNIT * scale;
        L.AXISPOINTS = PRINTAXISPOINTS * scale;
        L.CAPTIONPOINTS = PRINTCAPTIONPOINTS * scale * captionScale;
        L.WIDTH = static_cast<int>(std::floor(w / L.UNIT));
        L.HEIGHT = static_cast<int>(std::floor(h / L.UNIT));
        const double pad = PRINTPAD / L.UNIT;
        const double roomW = L.WIDTH - 2 * pad;
        const double roomH = L.HEIGHT - 2 * pad;
        const bool polezero = S.GRAPHTYPE == POLEZEROGRAPH;

        // A first placing, to measure what is drawn round the frame (or the
        // diagram) and how wide the caption is.
        if (polezero)
            L.BOX = frameAt(S, L, L.WIDTH / 2, L.HEIGHT / 2, L.WIDTH / 2, L.HEIGHT / 2);
        else
            L.BOX = frameAt(S, L, L.WIDTH * 3 / 10, L.HEIGHT / 5, L.WIDTH * 7 / 10, L.HEIGHT * 3 / 5);
        const InkCanvas first = measure(S, L, cr);
        if (first.captionWidth > roomW) {
            captionScale *= roomW / first.captionWidth * 0.99;
            continue;
        }
        const IBOX& P = L.BOX;
        // The caption hangs from the bottom of the frame, centred on the box.
        const double captionBelow = first.caption.empty() ? 0 : first.caption.Y2 - P.Y2;
        if (polezero) {
            const EXTENT& d = first.drawing;
            const double across = d.empty() ? 0 : 2 * std::max(P.XC - d.X1, d.X2 - P.XC);
            const double above = d.empty() ? 0 : P.YC - d.Y1;
            const double below = d.empty() ? 0 : d.Y2 - P.YC;
            const double captionTop = first.caption.empty() ? 0 : first.caption.Y1 - P.Y2;
            const double captionHeight = captionBelow - captionTop;
            const double tall = above + below + POLEZEROGAP + captionHeight;
            if (across > roomW || tall > roomH) {
                scale *= std::min(roomW / std::max(across, 1.0), roomH / tall) * 0.99;
                continue;
            }
            const int yc = static_cast<int>(std::lround(pad + above + (roomH - tall) / 2));
            const int y2 = static_cast<int>(std::lround(yc + below + POLEZEROGAP - captionTop));
            L.BOX = frameAt(S, L, L.WIDTH / 2, yc, L.WIDTH / 2, y2);
            L.BOX.YC = yc;
        } else {
            const EXTENT& d = first.drawing;
            const double left = d.empty() ? 0 : std::max(0.0, P.X1 - d.X1);
            const double right = d.empty() ? 0 : std::max(0.0, d.X2 - P.X2);
            const double top = d.empty() ? 0 : std::max(0.0, P.Y1 - d.Y1);
            const double bottom = std::max({0.0, captionBelow, d.empty() ? 0 : d.Y2 - P.Y2});
            int x1 = static_cast<int>(std::ceil(pad + left));
            int x2 = static_cast<int>(std::floor(L.WIDTH - pad - right));
            int y1 = static_cast<int>(std::ceil(pad + top));
            int y2 = static_cast<int>(std::floor(L.HEIGHT - pad - bottom));
            // What is drawn round the frame does not grow with it, but what
            // is drawn from it may (a curve beyond its edges): the edges move
            // in by what still sticks out of the box.
            for (int fit = 0; fit < LAYOUTTRIES; ++fit) {
                if (x2 - x1 < MINFRAMESHARE * L.WIDTH || y2 - y1 < MINFRAMESHARE * L.HEIGHT) break;
                L.BOX = frameAt(S, L, x1, y1, x2, y2);
                const EXTENT all = inkOf(measure(S, L, cr));
                const double edge = pad / 2;
                if (all.empty()) return L;
                const double outLeft = edge - all.X1, outRight = all.X2 - (L.WIDTH - edge);
                const double outTop = edge - all.Y1, outBottom = all.Y2 - (L.HEIGHT - edge);
                if (outLeft <= 0 && outRight <= 0 && outTop <= 0 && outBottom <= 0) return L;
                if (outLeft > 0) x1 += static_cast<int>(std::ceil(outLeft));
                if (outRight > 0) x2 -= static_cast<int>(std::ceil(outRight));
                if (outTop > 0) y1 += static_cast<int>(std::ceil(outTop));
                if (outBottom > 0) y2 -= static_cast<int>(std::ceil(outBottom));
            }
            scale *= SHRINK;
            continue;
        }
        // The pole-zero diagram: it must lie inside the box as placed.
        const EXTENT all = inkOf(measure(S, L, cr));
        const double edge = pad / 2;
        if (all.empty() || (all.X1 >= edge && all.Y1 >= edge && all.X2 <= L.WIDTH - edge && all.Y2 <= L.HEIGHT - edge))
            return L;
        scale *= SHRINK;
    }
    return L;
}

}  // namespace

bool HASPICTURE(int GRAPHTYPE)
{
    switch (GRAPHTYPE) {
    case PERIODOGRAPH:
    case DATAGRAPH:
    case SPECTRAGRAPH:
    case DATAOVERPLOTGRAPH:
    case STRETCHOVERPLOTGRAPH:
    case POLEZEROGRAPH:
    case IMPULSEGRAPH:
    case BICYCLEGRAPH:
    case EXTENSIONSGRAPH: return true;
    default: return false;
    }
}

bool savePlotEps(SESSION& S, const std::string& path, int width, int height, std::string& error)
{
    if (width <= 0 || height <= 0) {
        error = "the screen size must be positive";
        return false;
    }
    std::string eps;
    const bool drawn =
        makeEps(width * PIXELPOINTS, height * PIXELPOINTS, titleOf(S.LEGEND), eps, error, [&](cairo_t* cr) {
            cairo_scale(cr, PIXELPOINTS, PIXELPOINTS);
            EpsCanvas canvas(cr, width, height, 1 / PIXELPOINTS);
            ACTIVATEPLOT(S, width, height);
            PAINTGRAPH(S, canvas);
        });
    return drawn && writeEps(path, eps, error);
}

bool saveCanvasEps(const std::string& path, int width, int height, const std::string& title,
                   const std::function<void(Canvas&)>& paint, std::string& error)
{
    if (width <= 0 || height <= 0) {
        error = "the screen size must be positive";
        return false;
    }
    std::string eps;
    const bool drawn = makeEps(width * PIXELPOINTS, height * PIXELPOINTS, titleOf(title), eps, error, [&](cairo_t* cr) {
        cairo_scale(cr, PIXELPOINTS, PIXELPOINTS);
        EpsCanvas canvas(cr, width, height, 1 / PIXELPOINTS);
        paint(canvas);
    });
    return drawn && writeEps(path, eps, error);
}

bool savePrintedEps(const SESSION& S, const std::string& path, std::string& error)
{
    if (!HASPICTURE(S.GRAPHTYPE)) {
        error = "the graph type " + std::to_string(S.GRAPHTYPE) + " draws no picture";
        return false;
    }
    const int w = S.POSTBOX.X2 - S.POSTBOX.X1;
    const int h = S.POSTBOX.Y2 - S.POSTBOX.Y1;
    if (w <= 0 || h <= 0) {
        error = "the page parameters give the frame no printed size";
        return false;
    }
    // The layout is measured on a PostScript surface of its own, whose output
    // is dropped, so that the metrics are those of the picture.
    cairo_surface_t* scratch = cairo_ps_surface_create_for_stream(discardBytes, nullptr, w, h);
    cairo_t* measuring = cairo_create(scratch);
    const PRINTLAYOUT L = layoutPrinted(S, w, h, measuring);
    cairo_destroy(measuring);
    cairo_surface_finish(scratch);
    cairo_surface_destroy(scratch);

    std::string eps;
    const bool drawn = makeEps(w, h, titleOf(S.LEGEND), eps, error, [&](cairo_t* cr) {
        cairo_scale(cr, L.UNIT, L.UNIT);
        EpsCanvas canvas(cr, L.WIDTH, L.HEIGHT, 1);
        paintPrinted(S, L, canvas, canvas);
    });
    return drawn && writeEps(path, eps, error);
}
