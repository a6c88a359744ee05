// The only way the plotting routines draw: an abstract canvas with a current
// pen (colour, width), a current font (face, size) and a current position.
// Implementations paint with QPainter on the plot window or on an image or
// vector file, or record every call for the tests.
#pragma once

#include <string>

struct CANVASCOLOUR {
    int R = 0, G = 0, B = 0;
    bool operator==(const CANVASCOLOUR&) const = default;
};

inline constexpr CANVASCOLOUR CLBLACK{0, 0, 0};
inline constexpr CANVASCOLOUR CLRED{255, 0, 0};
inline constexpr CANVASCOLOUR CLBLUE{0, 0, 255};
inline constexpr CANVASCOLOUR CLWHITE{255, 255, 255};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void moveTo(int x, int y) = 0;
    // A line from the current position to (x, y), which becomes current; the
    // end point itself is not painted.
    virtual void lineTo(int x, int y) = 0;
    // Outline of the rectangle with corners (x1, y1) and (x2, y2).
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // Outline of the ellipse inscribed in the rectangle (x1, y1)-(x2, y2).
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Text with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual int textWidth(const std::string& text) = 0;
    virtual int textHeight(const std::string& text) = 0;

    virtual void setPenColour(CANVASCOLOUR colour) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setFontName(const std::string& face) = 0;
    virtual void setFontSize(int points) = 0;

    // Width and height of the drawing area in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
};
