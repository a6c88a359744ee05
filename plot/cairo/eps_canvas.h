// A canvas that draws with Cairo, for Encapsulated PostScript pictures. Its
// user space is the canvas's own units (pixels of the window for a picture of
// the screen, finer units for a picture at the printed size); the surface
// maps them to points. Text is measured by Cairo in the faces the QPainter
// canvases use: Liberation Mono for "Courier New", DejaVu Sans (which has the
// Greek letter pi) for "Symbol".
#pragma once

#include <cairo.h>

#include <map>
#include <string>

#include "plot/canvas.h"

class EpsCanvas : public Canvas {
public:
    // cr draws on the surface with its current transformation taking canvas
    // units to the surface; the drawing area is width x height units. A font
    // size of P points is drawn P x unitsPerPoint units high unless
    // setFontScale says otherwise for the face.
    EpsCanvas(cairo_t* cr, int width, int height, double unitsPerPoint);
    ~EpsCanvas() override;
    EpsCanvas(const EpsCanvas&) = delete;
    EpsCanvas& operator=(const EpsCanvas&) = delete;

    // The units per point of the font sizes given for one face ("Symbol",
    // "Courier New", ...), in place of the canvas's own.
    void setFontScale(const std::string& face, double unitsPerPoint);
    // Strokes the run of lines still open. Every other drawing call, a change
    // of pen or font, and the end of the canvas do it too.
    void flush();

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    int textHeight(const std::string& text) override;
    void setPenColour(CANVASCOLOUR colour) override;
    void setPenWidth(int width) override;
    void setFontName(const std::string& face) override;
    void setFontSize(int points) override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    // The font family Cairo is asked for, for a face name of the program.
    static std::string familyFor(const std::string& face);
    // The text as UTF-8: itself when it is valid UTF-8, otherwise its bytes
    // taken as Latin-1 (a name typed or read in an 8-bit encoding).
    static std::string utf8(const std::string& text);

private:
    void applyFont();
    cairo_t* cr_;
    int width_, height_;
    double unitsPerPoint_;
    std::map<std::string, double> faceScale_;
    int x_ = 0, y_ = 0;
    bool pathOpen_ = false;
    std::string face_ = "Courier New";
    int points_ = 10;
};
