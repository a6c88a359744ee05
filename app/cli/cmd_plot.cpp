// trendex-cli plot FILE --graph TYPE --out PATH [--screen WxH] [--frame WxH]
// [--printed]: the picture the plot window would show, saved as PNG, SVG, PDF
// or EPS; with --printed, the EPS picture of the frame at its printed size.
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "core/utils.h"
#include "plot/cairo/eps_picture.h"
#include "plot/qt/file_canvas.h"
#include "steps/plotsteps.h"

// ---- the graph types ---------------------------------------------------------------
const std::vector<PlotGraph>& plotGraphs()
{
    static const std::vector<PlotGraph> table = {
        {"data", "the series read", plotData, -1},
        {"periodogram", "the periodogram of the series read", plotPeriodogram, -1},
        // The fits plot the data with the trend, then the residuals; a shaped
        // profile first plots the weights.
        {"polytrend", "the data with the polynomial trend (--degree N, weights as for polytrend)", plotPolynomialFit,
         -2},
        {"residuals", "the residuals from the polynomial trend (options as for polytrend)", plotPolynomialFit, -1},
        {"weights", "the weight profile of a weighted fit (--degree N --profile P --max W ...)", plotPolynomialFit, 0},
    };
    return table;
}

int plotData(CliContext& ctx, SESSION& S)
{
    PLOTTHEDATA(S, ctx.host);
    return CLI_DONE;
}

namespace {

// "WxH" with two numbers; whole numbers when whole is set.
bool parseSize(const std::string& text, bool whole, double& w, double& h)
{
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string a = text.substr(0, x), b = text.substr(x + 1);
    if (whole) {
        for (const std::string* s : {&a, &b}) {
            if (s->empty() || s->size() > 6 || s->find_first_not_of("0123456789") != std::string::npos) return false;
        }
        w = std::atoi(a.c_str());
        h = std::atoi(b.c_str());
        return true;
    }
    return TEXTTODOUBLE(a, w) && TEXTTODOUBLE(b, h);
}

constexpr int MAXSCREEN = 8192;  // the largest picture side, in pixels

// Fonts need a GUI application; one is made for the command if none runs,
// on the offscreen platform unless the user chose another.
class GuiForPlot {
public:
    GuiForPlot()
    {
        if (QGuiApplication::instance() != nullptr) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    static inline int argc_ = 1;
    static inline char name_[] = "trendex-cli";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

int cmdPlot(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    if (!ctx.has("graph")) return ctx.usage("--graph TYPE is needed");
    if (!ctx.has("out")) return ctx.usage("--out PATH is needed");
    const std::string graphName = ctx.value("graph");
    const PlotGraph* graph = nullptr;
    for (const PlotGraph& g : plotGraphs())
        if (graphName == g.name) graph = &g;
    if (graph == nullptr) {
        std::string names;
        for (const PlotGraph& g : plotGraphs()) names += (names.empty() ? "" : ", ") + std::string(g.name);
        return ctx.usage("--graph takes " + names + ", not '" + graphName + "'");
    }
    const std::string out = ctx.value("out");
    const PICTUREFORMAT format = pictureFormatFor(out);
    if (format == PICTUREFORMAT::NONE)
        return ctx.usage(std::string("--out must name a ") + PICTUREEXTENSIONS + " file, not '" + out + "'");
    const bool printed = ctx.has("printed");
    if (printed && format != PICTUREFORMAT::EPS) return ctx.usage("--printed draws an .eps picture, not '" + out + "'");
    double sw = 1920, sh = 1080;
    if (ctx.has("screen") &&
        (!parseSize(ctx.value("screen"), true, sw, sh) || sw < 1 || sh < 1 || sw > MAXSCREEN || sh > MAXSCREEN))
        return ctx.usage("--screen takes WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(MAXSCREEN) +
                         ", not '" + ctx.value("screen") + "'");
    double fw = 18, fh = 12;
    if (ctx.has("frame") && !parseSize(ctx.value("frame"), false, fw, fh))
        return ctx.usage("--frame takes WIDTHxHEIGHT in centimetres, not '" + ctx.value("frame") + "'");

    // The page parameters, clamped as the page-parameters page clamps them.
    ctx.frameWidth = fw;
    ctx.frameHeight = fh;
    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;

    ctx.host.keepPlots = true;
    const int prepared = graph->prepare(ctx, S);
    if (prepared != CLI_DONE) return prepared;
    const int count = static_cast<int>(ctx.host.plots.size());
    const int index = graph->plot < 0 ? count + graph->plot : graph->plot;
    if (index < 0 || index >= count) return ctx.refuse("the steps requested no such plot");
    S = *ctx.host.plots[static_cast<std::size_t>(index)];

    std::string error;
    if (printed) {
        if (!savePrintedEps(S, out, error)) return ctx.refuse(error);
        return CLI_DONE;
    }
    // The QPainter pictures need a GUI application for their fonts.
    std::unique_ptr<GuiForPlot> gui;
    if (format != PICTUREFORMAT::EPS) gui = std::make_unique<GuiForPlot>();
    if (!savePlotPicture(S, out, static_cast<int>(sw), static_cast<int>(sh), error)) return ctx.refuse(error);
    return CLI_DONE;
}

const char* plotHelp()
{
    static const std::string help = [] {
        std::string h =
            "usage: trendex-cli plot FILE --graph TYPE --out PATH [--screen WxH] [--frame WxH]\n"
            "                        [--printed] [options]\n"
            "\n"
            "Draws what the plot window would draw, full screen, and saves it as PNG,\n"
            "SVG, PDF or Encapsulated PostScript by the extension of PATH (.png, .svg,\n"
            ".pdf or .eps). --screen gives the screen size in pixels (default\n"
            "1920x1080; a pixel is 0.75 point in the PDF and EPS pages); --frame gives\n"
            "the page parameters in centimetres (default 18x12), clamped to 6..18 by\n"
            "4..12 as the page-parameters page clamps them. The window's CLOSE button\n"
            "is not drawn.\n"
            "\n"
            "--printed draws an .eps picture at the printed size instead, as the program\n"
            "writes it when \"Generate the PostScript code\" is ticked: a bounding box\n"
            "of the frame's size in points (18x12 cm gives 510x340), the frame inset\n"
            "by margins for its numbers and the caption, fonts of 7 and 8 points.\n"
            "--screen plays no part then.\n"
            "\n"
            "Graph types:\n";
        for (const PlotGraph& g : plotGraphs()) {
            std::string name = g.name;
            name.resize(std::max<std::size_t>(name.size() + 2, 14), ' ');
            h += "  " + name + g.summary + "\n";
        }
        return h;
    }();
    return help.c_str();
}
