// trendex-cli plot FILE --graph TYPE --out PATH [--screen WxH] [--frame WxH]
// [--printed]: the picture the plot window would show, saved as PNG, SVG, PDF
// or EPS; with --printed, the EPS picture of the frame at its printed size.
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <string>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "plot/cairo/eps_picture.h"
#include "plot/captions.h"
#include "plot/qt/file_canvas.h"
#include "steps/plotsteps.h"
#include "steps/typedtext.h"

// ---- the graph types ---------------------------------------------------------------
namespace {

// The pictures of a type that the steps request more than once in a run.
bool weightsShown(const SESSION& S) { return S.LEGEND == POLYNOMIALWEIGHTS(); }
// The legend is rebuilt from the kept plot's own fit, data box and data name, then compared as
// text, so a change to how POLYNOMIALRESIDUALS words its result also reaches this test. It is
// needed because with a shaped profile the weights plot is a DATAGRAPH too.
bool residualsShown(const SESSION& S) { return S.LEGEND == POLYNOMIALRESIDUALS(S.POLYPARAS, S.DATABOX, S.DATANAME); }
// This test and the next split the BICYCLEGRAPH plots of plotFrequency between freq-turning-points
// and freq-bicycle: they are exact opposites, so one plot can never answer to both names.
bool turningPointsShown(const SESSION& S) { return S.PLOTTURNINGPTS; }
bool cycleOverResidualsShown(const SESSION& S) { return !S.PLOTTURNINGPTS; }

}  // namespace

// The one list behind --graph: cmdPlot finds the chosen row here, checks the options against the
// row's own list, runs its prepare step and then looks among the kept plots for the row's graph
// type; plotHelp prints the same rows. Several rows share a prepare step and differ only in the
// plot they pick from its run.
const std::vector<PlotGraph>& plotGraphs()
{
    // The table must outlive the call, as cmdPlot keeps pointers to its rows. A row that ends at
    // the graph type has no test of its own, and cmdPlot then goes by the type alone; add a test
    // when one run can request several plots of that type and the last is not the one wanted.
    static const std::vector<PlotGraph> table = {
        {"data", "the series read", "", plotData, DATAGRAPH},
        {"periodogram", "the periodogram of the series read", "", plotPeriodogram, PERIODOGRAPH},
        // The fits plot the data with the trend, then the residuals; a shaped
        // profile first plots the weights.
        {"polytrend", "the data with the polynomial trend (--degree N, weights as for polytrend)", FIT_OPTIONS,
         plotPolynomialFit, DATAOVERPLOTGRAPH},
        {"residuals", "the residuals from the polynomial trend (options as for polytrend)", FIT_OPTIONS,
         plotPolynomialFit, DATAGRAPH, residualsShown},
        {"weights", "the weight profile of a weighted fit (--degree N --profile P --max W ...)", FIT_OPTIONS,
         plotPolynomialFit, DATAGRAPH, weightsShown},
        // The FIR page.
        {"fir-gain", "the frequency response of a FIR filter (--filter F and its parameters, as for fir)",
         FIR_PLOT_OPTIONS, plotFirGain, SPECTRAGRAPH},
        {"fir-impulse", "the impulse response of a FIR filter (options as for fir)", FIR_IMPULSE_PLOT_OPTIONS,
         plotFirImpulse, IMPULSEGRAPH},
        {"fir-trend", "the data with the henderson or binomial trend (options as for fir)", FIR_PLOT_OPTIONS,
         plotFirTrend, DATAOVERPLOTGRAPH},
        {"fir-cycle", "the baxter-king, binomial or christiano-fitzgerald cycle (options as for fir)", FIR_PLOT_OPTIONS,
         plotFirCycle, DATAGRAPH},
        {"fir-bicycle", "the data less the end-year line with the christiano-fitzgerald cycle over them",
         FIR_PLOT_OPTIONS, plotFirBicycle, BICYCLEGRAPH},
        // The Wiener-Kolmogorov page: one click of its list each; applying
        // the filter plots the data with the trend, then the cycle.
        {"wk-polezero", "the pole-zero diagram of a Wiener-Kolmogorov filter (--filter F, options as for wiener)",
         WIENER_OPTIONS, plotWiener, POLEZEROGRAPH},
        {"wk-gain", "the frequency response of a Wiener-Kolmogorov filter (options as for wiener)", WIENER_OPTIONS,
         plotWiener, SPECTRAGRAPH},
        {"wk-impulse", "its impulse response or coefficients (--span T --point K [--coefficients])",
         WIENER_IMPULSE_OPTIONS, plotWiener, IMPULSEGRAPH},
        {"wk-trend", "the data with the Wiener-Kolmogorov trend or seasonally adjusted series over them",
         WIENER_OPTIONS, plotWiener, DATAOVERPLOTGRAPH},
        {"wk-cycle", "the Wiener-Kolmogorov cycle or seasonal component", WIENER_OPTIONS, plotWiener, DATAGRAPH},
        // The frequency-filter page's pictures (options as for frequency),
        // after the fit of --degree and the segment of --extend.
        {"freq-trend", "the data with the trend or trend-cycle of a frequency filter", FREQUENCY_PLOT_OPTIONS,
         plotFrequency, DATAOVERPLOTGRAPH},
        {"freq-cycle", "the cycle of a frequency filter of data not detrended", FREQUENCY_PLOT_OPTIONS, plotFrequency,
         DATAGRAPH},
        {"freq-bicycle", "the polynomial residuals with their frequency-filter cycle", FREQUENCY_PLOT_OPTIONS,
         plotFrequency, BICYCLEGRAPH, cycleOverResidualsShown},
        {"freq-turning-points", "the lowpass cycle of the residuals, its derivative and turning points",
         TURNING_PLOT_OPTIONS, plotFrequency, BICYCLEGRAPH, turningPointsShown},
        // The bandstop's run goes on through the bandstop page after its
        // first picture: the three take the page's counts.
        {"freq-residual-periodogram", "the periodogram of the residuals the bandstop shows first",
         BANDSTOP_PLOT_OPTIONS, plotFrequency, PERIODOGRAPH},
        {"freq-seasonal", "the seasonal component of the bandstop filter", BANDSTOP_PLOT_OPTIONS, plotFrequency,
         DATAGRAPH},
        {"freq-adjusted", "the data with the seasonally adjusted series of the bandstop", BANDSTOP_PLOT_OPTIONS,
         plotFrequency, DATAOVERPLOTGRAPH},
        // The filters that look backwards only.
        {"hamilton-trend", "the data with the Hamilton trend over them, from its first point (--horizon, --lags)",
         HAMILTON_PLOT_OPTIONS, plotHamilton, STRETCHOVERPLOTGRAPH},
        {"hamilton-cycle", "the Hamilton cycle, from its first point (options as for hamilton)", HAMILTON_PLOT_OPTIONS,
         plotHamilton, DATAGRAPH},
        {"extension", "the synthetic segment of --extend taper|morph (with --degree)", SEGMENT_OPTIONS, plotFrequency,
         EXTENSIONSGRAPH},
    };
    return table;
}

int plotData(CliContext& ctx, SESSION& S)
{
    // No result is looked at here, so this step reports no failure itself; if no plot were kept,
    // cmdPlot would notice when it finds no match.
    PLOTTHEDATA(S, ctx.host);
    return CLI_DONE;
}

namespace {

// "WxH" with two numbers; whole numbers when whole is set.
bool parseSize(const std::string& text, bool whole, double& w, double& h)
{
    // The text is cut at the first x of either case: "1920x1080" gives "1920" and "1080". In
    // "10x20x30" the second part is "20x30", which is left to the number reader to judge.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string a = text.substr(0, x), b = text.substr(x + 1);
    if (whole) {
        // Pixels: at most six digits each.
        constexpr std::size_t MOSTDIGITS = 6;
        std::int32_t iw = 0, ih = 0;
        // The length is tested before the conversion, so the largest value is 999999, which fits
        // an int32_t and is exact in a double.
        if (a.size() > MOSTDIGITS || b.size() > MOSTDIGITS || readWholeNumber(a, iw) != TypedNumber::number ||
            readWholeNumber(b, ih) != TypedNumber::number)
            return false;
        // Both sides are stored only once both have been read. The decimal branch below differs:
        // it may already have set w when h fails, so a caller must not use the sizes after false.
        w = iw;
        h = ih;
        return true;
    }
    return readDecimal(a, w, LeadingSign::plusOrMinus) == TypedNumber::number &&
           readDecimal(b, h, LeadingSign::plusOrMinus) == TypedNumber::number;
}

constexpr int MAXSCREEN = 8192;  // the largest picture side, in pixels

}  // namespace

CliGuiForPictures::CliGuiForPictures()
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static rather than locals of the constructor. The name is a writable array because argv
    // takes char*, not const char*.
    static int argc = 1;
    static char name[] = "trendex-cli";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process. When one exists already, app_ stays empty and
    // the destructor leaves that object alone.
    if (QGuiApplication::instance() != nullptr) return;
    // The platform plugin is chosen while QGuiApplication is constructed, so the variable has to
    // be set before it. The offscreen plugin needs no display; a platform the user has set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

CliGuiForPictures::~CliGuiForPictures() = default;

// Must run before cliReadSeries, since the frame left in ctx is taken up when the series is read.
int cliScreenAndFrame(CliContext& ctx)
{
    double sw = 1920, sh = 1080;
    // The defaults above stand when the option is absent. Both limits are included: 8192x1 passes,
    // while 8193x100 and 0x100 are usage errors. Whole numbers in this range make the casts to int
    // below exact.
    if (ctx.has("screen") &&
        (!parseSize(ctx.value("screen"), true, sw, sh) || sw < 1 || sh < 1 || sw > MAXSCREEN || sh > MAXSCREEN))
        return ctx.usage("--screen takes WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(MAXSCREEN) +
                         ", not '" + ctx.value("screen") + "'");
    double fw = 18, fh = 12;
    // Only the form is checked here, signs included. A size outside the page's limits is no usage
    // error: by the limits in the help, 30x2 ends as 18x4.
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

// Everything that can be judged from the options alone is checked before the file is read, so
// those usage errors come first. Then the prepare step runs, one of the plots it requested is
// picked, and that one is drawn.
int cmdPlot(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    if (!ctx.has("graph")) return ctx.usage("--graph TYPE is needed");
    if (!ctx.has("out")) return ctx.usage("--out PATH is needed");
    std::vector<CliChoice<const PlotGraph*>> graphs;
    for (const PlotGraph& g : plotGraphs()) graphs.push_back({g.name, &g});
    const PlotGraph* graph = nullptr;
    if (const int usage = cliChoose(ctx, "graph", graphs, graph); usage != CLI_DONE) return usage;
    // Each option given must be in the common list or in the chosen row's list. A new option for a
    // graph therefore has to be added to one of them, or it is refused here before the prepare
    // step sees it.
    for (const auto& option : ctx.options) {
        if (cliListsOption(PLOT_COMMON_OPTIONS, option.first) || cliListsOption(graph->options, option.first)) continue;
        return ctx.usage("--" + option.first + " is not used by --graph " + graph->name);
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

    // Has to be set before prepare, because the search below looks through the plots the host kept
    // during that run.
    ctx.host.keepPlots = true;
    const int prepared = graph->prepare(ctx, S);
    if (prepared != CLI_DONE) return prepared;
    const SESSION* picture = nullptr;
    // There is no break, so the last match wins when a run requests several plots of the same
    // type. With a shaped profile, for example, the weights and the residuals are both DATAGRAPH,
    // and the row's test tells them apart.
    for (const auto& plot : ctx.host.plots)
        if (plot->GRAPHTYPE == graph->graphType && (graph->shows == nullptr || graph->shows(*plot)))
            picture = plot.get();
    if (picture == nullptr) return ctx.refuse("the steps requested no such plot");
    // The steps may have changed the session since this plot was requested, so the drawing works
    // from the kept copy and not from the state at the end of the run.
    S = *picture;

    std::string error;
    if (printed) {
        if (!savePrintedEps(S, out, error)) return ctx.refuse(error);
        return CLI_DONE;
    }
    // The QPainter pictures need a GUI application for their fonts.
    std::unique_ptr<CliGuiForPictures> gui;
    // Declared outside the if so that the application object lives until savePlotPicture has
    // returned. An EPS picture is drawn without one.
    if (format != PICTUREFORMAT::EPS) gui = std::make_unique<CliGuiForPictures>();
    if (!savePlotPicture(S, out, ctx.host.screenWidth, ctx.host.screenHeight, error)) return ctx.refuse(error);
    return CLI_DONE;
}

const char* plotHelp()
{
    // Built once, on the first call, and static so that the pointer returned by c_str stays valid
    // after the function returns.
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
            "Each graph type takes the options of the command whose picture it draws\n"
            "that bear on its picture; another option is a usage error.\n"
            "\n"
            "Graph types:\n";
        for (const PlotGraph& g : plotGraphs()) {
            std::string name = g.name;
            // Pads to a column of 14, or to the name's length plus two if that is more, so a name
            // is never cut: "data" is filled to 14 characters, "freq-residual-periodogram" (25) to
            // 27.
            name.resize(std::max<std::size_t>(name.size() + 2, 14), ' ');
            h += "  " + name + g.summary + "\n";
        }
        return h;
    }();
    return help.c_str();
}
