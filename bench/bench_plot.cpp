// Painting a full data graph: 2,501 points with frame, scales and caption, on
// a 1920 x 1080 image through the QPainter canvas (what the plot window does
// on every repaint) and on the recording canvas (the plotting routines alone).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

#include "bench/bench.h"
#include "numerics/databox.h"
#include "plot/captions.h"
#include "plot/graph.h"
#include "plot/qt/painter_canvas.h"
#include "tests/support/recording_canvas.h"

namespace {

// Fonts need a GUI application; the benchmark makes one on the offscreen
// platform the first time a plot case runs, and keeps it to the end.
void needGui()
{
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "trendex-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

SESSION& dataGraphSession()
{
    static std::unique_ptr<SESSION> session = [] {
        auto s = std::make_unique<SESSION>();
        STARTSESSION(*s);
        s->BOXWIDTH = 18;
        s->BOXHEIGHT = 12;
        for (int t = 0; t <= MAXARRAY; ++t)
            s->PLOTVECTOR[t] = 100 + 0.05 * t + 10 * std::sin(t / 25.0) + std::sin(t * 1.3);
        s->PLOTBOX.NOPUNCT = MAXARRAY + 1;
        MAKEDATABOX(s->PLOTBOX, s->PLOTVECTOR);
        s->LEGEND = DATALEGEND(s->PLOTBOX, s->DATANAME);
        s->GRAPHTYPE = DATAGRAPH;
        ACTIVATEPLOT(*s, 1920, 1080);
        return s;
    }();
    return *session;
}

BenchRegistrar imageCase("plot: data graph, 2501 points, QImage 1920x1080", "well under 16 ms (one frame)", [] {
    needGui();
    static QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 1920, 1080, Qt::white);
    PainterCanvas canvas(painter, 1920, 1080);
    PAINTGRAPH(dataGraphSession(), canvas);
});

BenchRegistrar recordingCase("plot: data graph, 2501 points, recording canvas", "well under 16 ms", [] {
    RecordingCanvas canvas(1920, 1080);
    PAINTGRAPH(dataGraphSession(), canvas);
});

}  // namespace
