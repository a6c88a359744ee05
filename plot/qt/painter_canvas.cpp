#include "plot/qt/painter_canvas.h"

#include <QFontMetrics>
#include <QString>
#include <QStringDecoder>

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height), pen_(Qt::black)
{
    pen_.setWidth(1);
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    applyFont();
}

void PainterCanvas::moveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

void PainterCanvas::lineTo(int x, int y)
{
    painter_.drawLine(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

// QPainter strokes a rectangle of width w over w + 1 columns with a one-pixel
// pen; the canvas leaves out the column x2 and the row y2, so the outline
// covers x1 .. x2 - 1 and y1 .. y2 - 1.
void PainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void PainterCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

QString PainterCanvas::decode(const std::string& text)
{
    // Texts are UTF-8 (the Greek letter of the spectral axis); a name typed
    // or read in an 8-bit encoding is shown byte for byte as Latin-1.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError()) out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return out;
}

void PainterCanvas::textOut(int x, int y, const std::string& text)
{
    const QFontMetrics fm(painter_.font());
    painter_.drawText(x, y + fm.ascent(), decode(text));
}

int PainterCanvas::textWidth(const std::string& text)
{
    return QFontMetrics(painter_.font()).horizontalAdvance(decode(text));
}

int PainterCanvas::textHeight(const std::string&) { return QFontMetrics(painter_.font()).height(); }

void PainterCanvas::setPenColour(CANVASCOLOUR colour)
{
    pen_.setColor(QColor(colour.R, colour.G, colour.B));
    painter_.setPen(pen_);
}

void PainterCanvas::setPenWidth(int width)
{
    pen_.setWidth(width);
    painter_.setPen(pen_);
}

void PainterCanvas::setFontName(const std::string& face)
{
    face_ = face;
    applyFont();
}

void PainterCanvas::setFontSize(int points)
{
    points_ = points;
    applyFont();
}

QFont PainterCanvas::fontFor(const std::string& face, int points)
{
    // "Courier New" is served by a metric-compatible monospace face through
    // fontconfig's aliases; "Symbol" is replaced by a face with Greek letters.
    QFont font(face == "Symbol" ? QStringLiteral("DejaVu Sans") : QString::fromStdString(face));
    if (face == "Courier New") font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(points > 0 ? points : 10);
    return font;
}

void PainterCanvas::applyFont() { painter_.setFont(fontFor(face_, points_)); }
