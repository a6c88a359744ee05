// Shared set-up of the plot tests: the frame of an 18 x 12 cm plot on a
// 1920 x 1080 screen, and helpers to read marks and lines back from a
// recording canvas.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "tests/support/recording_canvas.h"

// (705, 366) - (1215, 714): 510 by 348 pixels, centre (960, 540).
inline IBOX screenFrame()
{
    IBOX b;
    b.XC = 960;
    b.YC = 540;
    double w = 18, h = 12;
    INITIALISEIBOX(b, w, h);
    return b;
}

// A record with the given extremes.
inline RBOX extremes(double ymin, double ymax, double xmin = 0, double xmax = 199)
{
    RBOX r;
    r.YMIN = ymin;
    r.YMAX = ymax;
    r.XMIN = xmin;
    r.XMAX = xmax;
    r.YUB = ymax;
    r.YLB = ymin;
    r.NOPUNCT = static_cast<int>(xmax - xmin) + 1;
    return r;
}

struct Mark {
    std::string label;
    int x, y;  // where the tick starts
    bool operator==(const Mark&) const = default;
};

// Every label followed by its tick (label, move, line), in drawing order.
inline std::vector<Mark> marksOf(const RecordingCanvas& c)
{
    std::vector<Mark> out;
    for (std::size_t i = 0; i + 2 < c.calls.size(); ++i) {
        const CanvasCall& t = c.calls[i];
        if (t.kind != CanvasCall::Kind::Text) continue;
        const CanvasCall& m = c.calls[i + 1];
        const CanvasCall& l = c.calls[i + 2];
        if (m.kind != CanvasCall::Kind::Move || l.kind != CanvasCall::Kind::Line) continue;
        out.push_back({t.text, l.x1, l.y1});
    }
    return out;
}

// Lines drawn, as (x1, y1, x2, y2).
struct Seg {
    int x1, y1, x2, y2;
    bool operator==(const Seg&) const = default;
};
inline std::vector<Seg> linesOf(const RecordingCanvas& c)
{
    std::vector<Seg> out;
    for (const CanvasCall& k : c.calls)
        if (k.kind == CanvasCall::Kind::Line) out.push_back({k.x1, k.y1, k.x2, k.y2});
    return out;
}

inline bool hasLine(const RecordingCanvas& c, Seg s)
{
    for (const Seg& l : linesOf(c))
        if (l == s) return true;
    return false;
}

// Readable failure messages for recorded calls.
inline void PrintTo(const CanvasCall& c, std::ostream* os)
{
    static const char* kinds[] = {"Move", "Line", "Rect", "Ellipse", "Text"};
    *os << kinds[static_cast<int>(c.kind)] << "(" << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << ") '"
        << c.text << "' rgb(" << c.colour.R << "," << c.colour.G << "," << c.colour.B << ") w" << c.penWidth << " "
        << c.font << " " << c.fontSize;
}
inline std::ostream& operator<<(std::ostream& os, const Seg& s)
{
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Mark& m)
{
    return os << "'" << m.label << "'@(" << m.x << "," << m.y << ")";
}
