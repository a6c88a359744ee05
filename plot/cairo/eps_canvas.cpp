#include "plot/cairo/eps_canvas.h"

#include <cmath>
#include <numbers>

namespace {
// The default size of a canvas's font before the painting sets one, in points.
constexpr int DEFAULTFONTPOINTS = 10;

// The length of the UTF-8 sequence that starts with lead, or 0 if none does.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool validUtf8(const std::string& text)
{
    std::size_t k = 0;
    while (k < text.size()) {
        const int n = sequenceLength(static_cast<unsigned char>(text[k]));
        if (n == 0 || k + n > text.size()) return false;
        for (int j = 1; j < n; ++j)
            if ((static_cast<unsigned char>(text[k + j]) & 0xC0) != 0x80) return false;
        k += n;
    }
    return true;
}
}  // namespace

EpsCanvas::EpsCanvas(cairo_t* cr, int width, int height, double unitsPerPoint)
    : cr_(cr), width_(width), height_(height), unitsPerPoint_(unitsPerPoint)
{
    // The pen of the QPainter canvases: black, one unit wide, square ends and
    // bevelled corners.
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, 1);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL);
    // Unhinted metrics: a text's width grows in proportion to the font size,
    // which the layout of the printed picture relies on.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    applyFont();
}

EpsCanvas::~EpsCanvas() { flush(); }

void EpsCanvas::setFontScale(const std::string& face, double unitsPerPoint)
{
    faceScale_[face] = unitsPerPoint;
    applyFont();
}

void EpsCanvas::flush()
{
    if (!pathOpen_) return;
    cairo_stroke(cr_);
    pathOpen_ = false;
}

void EpsCanvas::moveTo(int x, int y)
{
    flush();
    x_ = x;
    y_ = y;
}

// Consecutive lines make one path, stroked as a whole: a curve is one
// polyline in the file.
void EpsCanvas::lineTo(int x, int y)
{
    if (!pathOpen_) {
        cairo_new_path(cr_);
        cairo_move_to(cr_, x_, y_);
        pathOpen_ = true;
    }
    cairo_line_to(cr_, x, y);
    x_ = x;
    y_ = y;
}

// The outline of the QPainter canvases: the column x2 and the row y2 are left
// out, so the rectangle runs from (x1, y1) to (x2 - 1, y2 - 1).
void EpsCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    flush();
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    cairo_stroke(cr_);
}

void EpsCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    flush();
    const double rx = (x2 - x1 - 1) / 2.0;
    const double ry = (y2 - y1 - 1) / 2.0;
    if (rx <= 0 || ry <= 0) return;  // a scale of zero would put Cairo in an error state
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, x1 + rx, y1 + ry);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);  // the pen is not stretched with the circle
    cairo_stroke(cr_);
}

std::string EpsCanvas::utf8(const std::string& text)
{
    if (validUtf8(text)) return text;
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

void EpsCanvas::textOut(int x, int y, const std::string& text)
{
    flush();
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    cairo_new_path(cr_);
    cairo_move_to(cr_, x, y + font.ascent);
    cairo_show_text(cr_, utf8(text).c_str());
    cairo_new_path(cr_);
}

int EpsCanvas::textWidth(const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, utf8(text).c_str(), &extents);
    return static_cast<int>(std::lround(extents.x_advance));
}

int EpsCanvas::textHeight(const std::string&)
{
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    return static_cast<int>(std::lround(font.ascent + font.descent));
}

void EpsCanvas::setPenColour(CANVASCOLOUR colour)
{
    flush();
    cairo_set_source_rgb(cr_, colour.R / 255.0, colour.G / 255.0, colour.B / 255.0);
}

void EpsCanvas::setPenWidth(int width)
{
    flush();
    cairo_set_line_width(cr_, width > 0 ? width : 1);
}

void EpsCanvas::setFontName(const std::string& face)
{
    face_ = face;
    applyFont();
}

void EpsCanvas::setFontSize(int points)
{
    points_ = points;
    applyFont();
}

std::string EpsCanvas::familyFor(const std::string& face)
{
    // The faces of the QPainter canvases, found through fontconfig.
    if (face == "Symbol") return "DejaVu Sans";
    if (face == "Courier New") return "Liberation Mono";
    return face;
}

void EpsCanvas::applyFont()
{
    flush();
    const auto scale = faceScale_.find(face_);
    const double unitsPerPoint = scale != faceScale_.end() ? scale->second : unitsPerPoint_;
    const int points = points_ > 0 ? points_ : DEFAULTFONTPOINTS;
    cairo_select_font_face(cr_, familyFor(face_).c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, points * unitsPerPoint);
}
