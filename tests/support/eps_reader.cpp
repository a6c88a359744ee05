/*
 * Turns the text of an EPS file into plain data: title, bounding box, font names, strokes and
 * pieces of text. readEps first scans line by line for header comments and font definitions, then
 * runs the page body as a small stack machine. Tokens cuts the body into operands and operators;
 * operands pile up until an operator uses them and the stack is cleared. Matrix and State carry
 * the coordinate system, line width and colour, so strokes and texts come out in page coordinates.
 * Operators without a branch have no effect beyond dropping their operands.
 */
#include "tests/support/eps_reader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <variant>

namespace {

// An affine map x' = a x + c y + e, y' = b x + d y + f (PostScript's order).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    EpsPoint apply(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
    // Square root of the area factor, so one number serves uneven scaling too: factors 2 and 8
    // give 4. Rotation and mirroring do not change it.
    double scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

// first, then second.
Matrix concat(const Matrix& first, const Matrix& second)
{
    // Order matters: doubling and then shifting by 10 takes x = 3 to 16, while shifting first
    // takes it to 26.
    return {first.a * second.a + first.b * second.c,
            first.a * second.b + first.b * second.d,
            first.c * second.a + first.d * second.c,
            first.c * second.b + first.d * second.d,
            first.e * second.a + first.f * second.c + second.e,
            first.e * second.b + first.f * second.d + second.f};
}

// kind tells which field counts: number for Number, text for String and Name, items for List. The
// others stay at their defaults, so reading number from a name gives 0.
struct Operand {
    enum class Kind { Number, String, Name, List } kind = Kind::Number;
    double number = 0;
    std::string text;  // string bytes or name
    std::vector<Operand> items;
};

class Tokens {
public:
    explicit Tokens(const std::string& s) : s_(s) {}

    // The next token; false at the end. An operator comes back as a Name with
    // isOperator set.
    bool next(Operand& out, bool& isOperator)
    {
        skipBlanks();
        if (k_ >= s_.size()) return false;
        isOperator = false;
        const char ch = s_[k_];
        if (ch == '(') {
            out = {Operand::Kind::String, 0, literal(), {}};
        } else if (ch == '<') {
            out = {Operand::Kind::String, 0, hex(), {}};
        } else if (ch == '[') {
            ++k_;
            std::vector<Operand> items;
            Operand item;
            // Inside a list the operator flag is dropped, so a bare word is kept as a Name item.
            // Lists may nest through next().
            bool op = false;
            while (true) {
                skipBlanks();
                if (k_ >= s_.size()) break;
                if (s_[k_] == ']') {
                    ++k_;
                    break;
                }
                if (!next(item, op)) break;
                items.push_back(item);
            }
            out = {Operand::Kind::List, 0, {}, items};
        } else if (ch == '/') {
            ++k_;
            out = {Operand::Kind::Name, 0, word(), {}};
        } else {
            const std::string w = word();
            if (w.empty()) {
                // word() stops at delimiters without consuming them, so a stray ')' or '{' gives
                // an empty word. Stepping over it is what keeps the reader from standing still.
                ++k_;  // a character no token starts with
                return next(out, isOperator);
            }
            char* end = nullptr;
            const double v = std::strtod(w.c_str(), &end);
            // A number must use up the whole word; "12a" is therefore an operator, not 12.
            if (end != nullptr && *end == '\0') {
                out = {Operand::Kind::Number, v, {}, {}};
            } else {
                out = {Operand::Kind::Name, 0, w, {}};
                isOperator = true;
            }
        }
        return true;
    }

private:
    void skipBlanks()
    {
        while (k_ < s_.size()) {
            if (s_[k_] == '%') {
                while (k_ < s_.size() && s_[k_] != '\n') ++k_;
            } else if (std::isspace(static_cast<unsigned char>(s_[k_]))) {
                ++k_;
            } else {
                break;
            }
        }
    }
    std::string word()
    {
        const std::size_t start = k_;
        while (k_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[k_])) &&
               std::string("()<>[]{}/%").find(s_[k_]) == std::string::npos)
            ++k_;
        return s_.substr(start, k_ - start);
    }
    std::string literal()
    {
        // Unescaped parentheses nest and stay in the text: (a(b)c) gives a(b)c. A string that is
        // never closed ends with the input.
        std::string out;
        int depth = 0;
        ++k_;
        while (k_ < s_.size()) {
            const char ch = s_[k_++];
            if (ch == '\\' && k_ < s_.size()) {
                const char esc = s_[k_++];
                if (esc >= '0' && esc <= '7') {
                    int v = esc - '0';
                    // An octal escape has at most three digits: \101 goes 1, 8, 65, which is 'A'.
                    for (int n = 0; n < 2 && k_ < s_.size() && s_[k_] >= '0' && s_[k_] <= '7'; ++n)
                        v = v * 8 + (s_[k_++] - '0');
                    out += static_cast<char>(v);
                } else if (esc == 'n') {
                    out += '\n';
                } else if (esc == 'r') {
                    out += '\r';
                } else if (esc == 't') {
                    // A backslash before a newline joins the lines and adds nothing; before other
                    // characters, such as a parenthesis, it yields the character itself.
                    out += '\t';
                } else if (esc != '\n') {
                    out += esc;
                }
            } else if (ch == '(') {
                ++depth;
                out += ch;
            } else if (ch == ')') {
                if (depth == 0) break;
                --depth;
                out += ch;
            } else {
                out += ch;
            }
        }
        return out;
    }
    std::string hex()
    {
        std::string digits;
        ++k_;
        while (k_ < s_.size() && s_[k_] != '>') {
            if (std::isxdigit(static_cast<unsigned char>(s_[k_]))) digits += s_[k_];
            ++k_;
        }
        ++k_;
        // An odd digit count is padded with a zero, as PostScript does: <414> reads as 41 40,
        // giving "A@".
        if (digits.size() % 2 == 1) digits += '0';
        std::string out;
        for (std::size_t i = 0; i < digits.size(); i += 2)
            out += static_cast<char>(std::strtol(digits.substr(i, 2).c_str(), nullptr, 16));
        return out;
    }
    // A reference, not a copy: the string must outlive the reader.
    const std::string& s_;
    std::size_t k_ = 0;
};

// The part of the graphics state that q saves and Q brings back.
struct State {
    Matrix ctm;
    double lineWidth = 1;
    std::array<double, 3> colour{};
};

}  // namespace

EpsPage readEps(const std::string& text)
{
    EpsPage page;
    std::map<std::string, std::string> fontNames;  // f-0-0 -> DejaVuSans
    {
        std::istringstream lines(text);
        std::string line, fontName;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("%%BoundingBox:", 0) == 0) {
                std::istringstream box(line.substr(14));
                box >> page.bbox[0] >> page.bbox[1] >> page.bbox[2] >> page.bbox[3];
            } else if (line.rfind("%%Title: ", 0) == 0) {
                page.title = line.substr(9);
            } else if (line.rfind("/FontName /", 0) == 0) {
                // Remembered until the definefont line that follows, which ties this name to the
                // short name used by Tf.
                fontName = line.substr(11, line.find(' ', 11) - 11);
            } else if (line.find(" currentdict end definefont") != std::string::npos && line[0] == '/') {
                fontNames[line.substr(1, line.find(' ') - 1)] = fontName;
                page.fonts.push_back(fontName);
            }
        }
    }
    const std::size_t start = text.find("%%EndPageSetup");
    // The search starts after the page setup, so a showpage mentioned in the prolog does not end
    // the body early.
    const std::size_t end = text.find("showpage", start == std::string::npos ? 0 : start);
    // Returns with ok still false, though the header fields found so far are filled in.
    if (text.rfind("%!PS-Adobe-3.0 EPSF-3.0", 0) != 0 || start == std::string::npos || end == std::string::npos)
        return page;
    page.ok = true;

    const std::string body = text.substr(start, end - start);
    Tokens tokens(body);
    std::vector<Operand> stack;
    std::vector<State> saved;
    State gs;
    EpsStroke path;
    Matrix textMatrix;
    std::string font;
    bool textContinues = false;  // a Tj right after another goes on from where it ended
    // Counts operands from the top, 0 being the last one written: in "1 0 0 1 5 7 cm", num(0) is 7
    // and num(5) is 1. A missing operand reads as 0.
    auto num = [&](std::size_t fromTop) {
        if (stack.size() <= fromTop) return 0.0;
        return stack[stack.size() - 1 - fromTop].number;
    };
    auto show = [&](const std::string& bytes) {
        // Glyph widths are unknown here, so the end of a shown text cannot be computed. A
        // following show is joined to the previous entry and keeps its position and size.
        if (textContinues && !page.texts.empty()) {
            page.texts.back().text += bytes;
            return;
        }
        // The text matrix applies before the page matrix; the translation of the result is where
        // the text origin lands.
        const Matrix m = concat(textMatrix, gs.ctm);
        page.texts.push_back({font, bytes, m.e, m.f, m.scale()});
        textContinues = true;
    };
    Operand token;
    bool isOperator = false;
    while (tokens.next(token, isOperator)) {
        if (!isOperator) {
            stack.push_back(token);
            continue;
        }
        const std::string& op = token.text;
        if (op == "q") {
            saved.push_back(gs);
        } else if (op == "Q") {
            if (!saved.empty()) {
                gs = saved.back();
                saved.pop_back();
            }
        } else if (op == "cm") {
            // The new matrix goes first, so it works in the current units: under a scale of 2,
            // moving by 5 shifts the page position by 10.
            gs.ctm = concat({num(5), num(4), num(3), num(2), num(1), num(0)}, gs.ctm);
        } else if (op == "w") {
            gs.lineWidth = num(0);
        } else if (op == "g") {
            gs.colour = {num(0), num(0), num(0)};
        } else if (op == "rg") {
            gs.colour = {num(2), num(1), num(0)};
        } else if (op == "m") {
            // Points are mapped as they are added, so a later cm or Q leaves them where they are.
            path.points.push_back(gs.ctm.apply(num(1), num(0)));
            ++path.moves;
        } else if (op == "l") {
            path.points.push_back(gs.ctm.apply(num(1), num(0)));
            ++path.lines;
        } else if (op == "c") {
            // Adds both control points and then the end point, in written order; k = 2 reads the
            // deepest pair.
            for (int k = 2; k >= 0; --k) path.points.push_back(gs.ctm.apply(num(2 * k + 1), num(2 * k)));
        } else if (op == "re") {
            const double x = num(3), y = num(2), w = num(1), h = num(0);
            // Each corner is mapped by itself, so a rotated rectangle keeps its true shape.
            for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
                path.points.push_back(gs.ctm.apply(px, py));
            ++path.rectangles;
        } else if (op == "S") {
            // Width is scaled by the matrix in force at the stroke, not when w was set: 2 under a
            // scale of 0.5 gives 1.
            path.lineWidth = gs.lineWidth * gs.ctm.scale();
            path.colour = gs.colour;
            page.strokes.push_back(path);
            path = EpsStroke();
        } else if (op == "n" || op == "f" || op == "f*" || op == "W" || op == "W*") {
            // Paths that are filled, clipped or abandoned are not recorded, and must not leak into
            // the next stroke.
            path = EpsStroke();
        } else if (op == "Tf") {
            // The font name lies below the size, which is not used; a name with no definition
            // gives an empty font.
            if (stack.size() >= 2) font = fontNames[stack[stack.size() - 2].text];
        } else if (op == "Tm") {
            textMatrix = {num(5), num(4), num(3), num(2), num(1), num(0)};
            textContinues = false;
        } else if (op == "Td") {
            const double tx = num(1), ty = num(0);
            // The offset is in text units, so it passes through the matrix: with a scale of 12, "2
            // 0 Td" moves by 24.
            textMatrix.e += tx * textMatrix.a + ty * textMatrix.c;
            textMatrix.f += tx * textMatrix.b + ty * textMatrix.d;
            textContinues = false;
        } else if (op == "Tj") {
            if (!stack.empty()) show(stack.back().text);
        } else if (op == "TJ") {
            // Numbers between the strings are spacing and are left out: [(AB) -20 (C)] shows
            // "ABC".
            std::string bytes;
            if (!stack.empty())
                for (const Operand& item : stack.back().items)
                    if (item.kind == Operand::Kind::String) bytes += item.text;
            show(bytes);
        } else if (op == "BT") {
            textContinues = false;
        }
        // Also runs for operators not handled above, so their operands cannot be taken for those
        // of the next one.
        stack.clear();
    }
    return page;
}

// Texts that differ just in their creation date become equal. Each kept line ends in a newline,
// even a last line that had none.
std::string withoutCreationDate(const std::string& text)
{
    std::string out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("%%CreationDate:", 0) != 0) out += line + '\n';
    return out;
}
