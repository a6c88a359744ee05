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
        // The FIR page: each graph is the last plot its action requests.
        {"fir-gain", "the frequency response of a FIR filter (--filter F and its parameters, as for fir)", plotFirGain,
         -1},
        {"fir-impulse", "the impulse response of a FIR filter (options as for fir)", plotFirImpulse, -1},
        {"fir-trend", "the data with the henderson or binomial trend (options as for fir)", plotFirTrend, -1},
        {"fir-cycle", "the baxter-king, binomial or christiano-fitzgerald cycle (options as for fir)", plotFirCycle,
         -1},
        {"fir-bicycle", "the data less the end-year line with the christiano-fitzgerald cycle over them",
         plotFirBicycle, -1},
        // The Wiener-Kolmogorov page: one click of its list each; applying
        // the filter plots the data with the trend, then the cycle.
        {"wk-polezero", "the pole-zero diagram of a Wiener-Kolmogorov filter (--filter F, options as for wiener)",
         plotWiener, -1},
        {"wk-gain", "the frequency response of a Wiener-Kolmogorov filter (options as for wiener)", plotWiener, -1},
        {"wk-impulse", "its impulse response or coefficients (--span T --point K [--coefficients])", plotWiener, -1},
        {"wk-trend", "the data with the Wiener-Kolmogorov trend or seasonally adjusted series over them", plotWiener,
         -2},
        {"wk-cycle", "the Wiener-Kolmogorov cycle or seasonal component", plotWiener, -1},
        // The frequency-filter page's pictures (options as for frequency);
        // the prepare function keeps only the plot the graph names.
        {"freq-trend", "the data with the trend or trend-cycle of a frequency filter", plotFrequency, -1},
        {"freq-cycle", "the cycle of a frequency filter of data not detrended", plotFrequency, -1},
        {"freq-bicycle", "the polynomial residuals with their frequency-filter cycle", plotFrequency, -1},
        {"freq-turning-points", "the lowpass cycle of the residuals, its derivative and turning points", plotFrequency,
         -1},
        {"freq-residual-periodogram", "the periodogram of the residuals the bandstop shows first", plotFrequency, -1},
        {"freq-seasonal", "the seasonal component of the bandstop filter", plotFrequency, -1},
        {"freq-adjusted", "the data with the seasonally adjusted series of the bandstop", plotFrequency, -1},
        {"extension", "the synthetic segment of --extend taper|morph (with --degree)", plotFrequency, -1},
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

int cliScreenAndFrame(CliContext& ctx)
{
    double sw = 1920, sh = 1080;
    if (ctx.has("screen") &&
        (!parseSize(ctx.value("screen"), true, sw, sh) || sw < 1 || sh < 1 || sw > MAXSCREEN || sh > MAXSCREEN))
        return ctx.usage("--screen takes WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(MAXSCREEN) +
                         ", not '" + ctx.value("screen") + "'");
    double fw = 18, fh = 12;
    if (ctx.has("frame") && !parseSize(ctx.value("frame"), false, fw, fh))
        return ctx.usage("--frame takes WIDTHxHEIGHT in centimetres, not '" + ctx.value("frame") + "'");
    // The page parameters, clamped as the page-parameters page clamps them
    // when the series is read.
    ctx.frameWidth = fw;
    ctx.frameHeight = fh;
    ctx.host.screenWidth = static_cast<int>(sw);
    ctx.host.screenHeight = static_cast<int>(sh);
    return CLI_DONE;
}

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
    if (const int usage = cliScreenAndFrame(ctx); usage != CLI_DONE) return usage;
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
    if (!savePlotPicture(S, out, ctx.host.screenWidth, ctx.host.screenHeight, error)) return ctx.refuse(error);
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
