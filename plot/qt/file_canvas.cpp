/*
 * Picks a format from the file name and paints the picture through a canvas into a complete file
 * image in memory, which is then written in one atomic step. Saving the plot window is the general
 * case with a paint function that places the frame and draws the session's graph. EPS leaves this
 * path early and goes to the Cairo routines, while PNG, SVG and PDF share one painting helper. A
 * failure returns false with the reason in error.
 */
#include "plot/qt/file_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "io/writer.h"
#include "plot/cairo/eps_picture.h"
#include "plot/graph.h"
#include "plot/qt/painter_canvas.h"

namespace {
// The resolution of every picture, so that fonts given in points come out
// the same size as on the screen.
constexpr int PICTUREDPI = PICTUREPIXELSPERINCH;

// The white fill comes first because a new QImage holds undefined pixels and the SVG and PDF pages
// have no background of their own.
void paintPicture(QPainter& painter, int width, int height, const std::function<void(Canvas&)>& paint)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    PainterCanvas canvas(painter, width, height);
    paint(canvas);
}
}  // namespace

const char* const PICTUREEXTENSIONS = ".png, .svg, .pdf or .eps";

PICTUREFORMAT pictureFormatFor(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory: "run.png/plot" has no extension and
    // gives NONE.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return PICTUREFORMAT::NONE;
    std::string ext = path.substr(dot + 1);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative numbers,
    // for which it is undefined.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png") return PICTUREFORMAT::PNG;
    if (ext == "svg") return PICTUREFORMAT::SVG;
    if (ext == "pdf") return PICTUREFORMAT::PDF;
    if (ext == "eps") return PICTUREFORMAT::EPS;
    return PICTUREFORMAT::NONE;
}

bool savePlotPicture(SESSION& S, const std::string& path, int width, int height, std::string& error)
{
    if (pictureFormatFor(path) == PICTUREFORMAT::EPS) return savePlotEps(S, path, width, height, error);
    return saveCanvasPicture(
        path, pictureFormatFor(path), width, height, S.LEGEND,
        [&S, width, height](Canvas& canvas) {
            // Placing comes before painting, as PAINTGRAPH draws in the frame ACTIVATEPLOT leaves
            // in S. Both run only once the format and size are accepted, so a refusal on those
            // grounds does not touch the session.
            ACTIVATEPLOT(S, width, height);
            PAINTGRAPH(S, canvas);
        },
        error);
}

bool saveCanvasPicture(const std::string& path, PICTUREFORMAT format, int width, int height, const std::string& title,
                       const std::function<void(Canvas&)>& paint, std::string& error)
{
    if (format == PICTUREFORMAT::NONE) {
        error = std::string("the picture file must end in ") + PICTUREEXTENSIONS + ": " + path;
        return false;
    }
    if (width <= 0 || height <= 0) {
        error = "the screen size must be positive";
        return false;
    }
    if (format == PICTUREFORMAT::EPS) return saveCanvasEps(path, width, height, title, paint, error);
    // Paint into memory first; the file is written only when the picture is whole.
    QByteArray bytes;
    switch (format) {
    case PICTUREFORMAT::PNG: {
        QImage image(width, height, QImage::Format_RGB32);
        // PNG stores its resolution per metre; 96 dots per inch, for example, would give 96 /
        // 0.0254 = 3779.5, rounded to 3780.
        const int dpm = static_cast<int>(std::lround(PICTUREDPI / 0.0254));  // dots per metre
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        {
            // The inner block ends the painter before the image is encoded, so that its drawing is
            // finished by then.
            QPainter painter(&image);
            paintPicture(painter, width, height, paint);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            error = "cannot encode the picture as PNG";
            return false;
        }
        break;
    }
    case PICTUREFORMAT::SVG: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(width, height));
        generator.setViewBox(QRect(0, 0, width, height));
        generator.setResolution(PICTUREDPI);
        generator.setTitle(QString::fromUtf8(title.c_str()));
        QPainter painter;
        if (!painter.begin(&generator)) {
            error = "cannot draw the SVG picture";
            return false;
        }
        paintPicture(painter, width, height, paint);
        // The generator completes the document when painting ends, so this has to happen while the
        // buffer is still open and before bytes is written out.
        painter.end();
        break;
    }
    case PICTUREFORMAT::PDF: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(PICTUREDPI);
        // Pixels become points of 1/72 inch: at 96 dots per inch a width of 960 pixels would be
        // 720 points. ExactMatch keeps Qt from replacing the size by a similar standard page.
        const QPageSize page(QSizeF(width * 72.0 / PICTUREDPI, height * 72.0 / PICTUREDPI), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        // Without margins the painter's origin is the corner of the page, so canvas pixels fall
        // where they do in the other formats.
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QString::fromUtf8(title.c_str()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "cannot draw the PDF picture";
            return false;
        }
        paintPicture(painter, width, height, paint);
        painter.end();
        break;
    }
    // Both have returned above; they are listed so that the switch names every format.
    case PICTUREFORMAT::EPS:
    case PICTUREFORMAT::NONE: break;
    }
    // Written beside and renamed over the old file, every write checked: a
    // write the system stops half way (a full disk, a size limit) leaves any
    // file of that name as it was. (QSaveFile does not see a failure that
    // comes when it flushes its buffer, and would commit the part written.)
    std::string reason;
    if (!WRITETEXTFILEATOMICALLY(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                 reason)) {
        error = "cannot write " + path + ": " + reason;
        return false;
    }
    return true;
}
