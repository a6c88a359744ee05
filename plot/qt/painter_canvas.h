// Canvases that paint with QPainter: on a widget (the plot window), on an
// image, or on an SVG or PDF file.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPen>

#include "plot/canvas.h"

class PainterCanvas : public Canvas {
public:
    // The painter must be active; width and height are the drawing area.
    PainterCanvas(QPainter& painter, int width, int height);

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

    // The Qt font for a face name of the program ("Courier New", "Symbol").
    static QFont fontFor(const std::string& face, int points);
    // The text of a canvas string: UTF-8, or Latin-1 when it is not valid UTF-8.
    static QString decode(const std::string& text);

private:
    void applyFont();
    QPainter& painter_;
    int width_, height_;
    int x_ = 0, y_ = 0;
    QPen pen_;
    std::string face_ = "Courier New";
    int points_ = 10;
};
