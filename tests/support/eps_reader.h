// Reads what an Encapsulated PostScript page from Cairo draws, from the text
// of the file, without a PostScript interpreter: the bounding box, every
// stroked path with its operators, and every text shown with its font and
// position. Coordinates are in the default PostScript space of the page
// (points, y up from the bottom), after the transformations of the file.
#pragma once

#include <array>
#include <string>
#include <vector>

struct EpsPoint {
    double x = 0, y = 0;
};

struct EpsStroke {
    std::vector<EpsPoint> points;  // every point of the path, in order
    int moves = 0;                 // m operators
    int lines = 0;                 // l operators
    int rectangles = 0;            // re operators
    double lineWidth = 0;          // in points
    std::array<double, 3> colour{};
};

struct EpsText {
    std::string font;  // the FontName of the font resource, e.g. "LiberationMono"
    std::string text;  // the bytes shown (the font's own codes)
    double x = 0, y = 0;
    double size = 0;  // in points
};

struct EpsPage {
    bool ok = false;  // the header and the page were found
    int bbox[4] = {0, 0, 0, 0};
    std::string title;
    std::vector<EpsStroke> strokes;
    std::vector<EpsText> texts;
    std::vector<std::string> fonts;  // the FontNames of the font resources
};

EpsPage readEps(const std::string& text);

// The file without its %%CreationDate line.
std::string withoutCreationDate(const std::string& text);
