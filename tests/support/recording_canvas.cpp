/*
 * Turns drawing operations into a list of records that tests can inspect in call order. Each
 * operation starts from make, which stamps the current pen and font on the record, then adds its
 * own coordinates or text.
 */
#include "tests/support/recording_canvas.h"

#include "core/utils.h"

// The settings are copied in, so a later change of pen or font leaves earlier records as they
// were.
CanvasCall RecordingCanvas::make(CanvasCall::Kind kind) const
{
    CanvasCall c;
    c.kind = kind;
    c.colour = colour_;
    c.penWidth = penWidth_;
    c.font = font_;
    c.fontSize = fontSize_;
    return c;
}

void RecordingCanvas::moveTo(int x, int y)
{
    CanvasCall c = make(CanvasCall::Kind::Move);
    c.x1 = x;
    c.y1 = y;
    calls.push_back(c);
    x_ = x;
    y_ = y;
}

void RecordingCanvas::lineTo(int x, int y)
{
    CanvasCall c = make(CanvasCall::Kind::Line);
    // The line starts at the current position and then moves it: after moveTo(1, 2) and lineTo(5,
    // 6), a further lineTo starts at (5, 6).
    c.x1 = x_;
    c.y1 = y_;
    c.x2 = x;
    c.y2 = y;
    calls.push_back(c);
    x_ = x;
    y_ = y;
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    // Unlike a line, a rectangle leaves the current position alone.
    CanvasCall c = make(CanvasCall::Kind::Rect);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    calls.push_back(c);
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    CanvasCall c = make(CanvasCall::Kind::Ellipse);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    calls.push_back(c);
}

void RecordingCanvas::textOut(int x, int y, const std::string& text)
{
    CanvasCall c = make(CanvasCall::Kind::Text);
    c.x1 = x;
    c.y1 = y;
    c.text = text;
    calls.push_back(c);
}

std::vector<CanvasCall> RecordingCanvas::ofKind(CanvasCall::Kind kind) const
{
    std::vector<CanvasCall> out;
    for (const auto& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingCanvas::texts() const
{
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.kind == CanvasCall::Kind::Text) out.push_back(c.text);
    return out;
}

int RecordingCanvas::textWidth(const std::string& text) { return 8 * static_cast<int>(CHARACTERSTARTS(text).size()); }
