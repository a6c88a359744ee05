// A canvas for tests: keeps every drawing call with its coordinates and the
// pen and font in force, and measures text with fixed metrics (8 pixels a
// character, counted as CHARACTERSTARTS counts them, 16 pixels high) so
// positions are exact.
#pragma once

#include <string>
#include <vector>

#include "plot/canvas.h"

struct CanvasCall {
    enum class Kind { Move, Line, Rect, Ellipse, Text };
    Kind kind = Kind::Move;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line: from (x1,y1) to (x2,y2); Move/Text: (x1,y1)
    std::string text;
    CANVASCOLOUR colour;
    int penWidth = 1;
    std::string font;
    int fontSize = 0;
    bool operator==(const CanvasCall&) const = default;
};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(int width = 1920, int height = 1080) : width_(width), height_(height) {}

    std::vector<CanvasCall> calls;

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    int textHeight(const std::string&) override { return 16; }
    void setPenColour(CANVASCOLOUR colour) override { colour_ = colour; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void setFontName(const std::string& face) override { font_ = face; }
    void setFontSize(int points) override { fontSize_ = points; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    std::vector<CanvasCall> ofKind(CanvasCall::Kind kind) const;
    std::vector<std::string> texts() const;

private:
    CanvasCall make(CanvasCall::Kind kind) const;
    int width_, height_;
    int x_ = 0, y_ = 0;
    CANVASCOLOUR colour_ = CLBLACK;
    int penWidth_ = 1;
    std::string font_;
    int fontSize_ = 0;
};
