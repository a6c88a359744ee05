// The graph types of `trendex-cli plot`. Each entry runs the steps of the page
// that requests that picture (its prepare function), with the console host
// keeping the session of every plot the steps request; the picture saved is
// the last plot requested of the entry's type (its GRAPHTYPE, and where the
// steps request several pictures of one GRAPHTYPE, the one that shows what
// the entry names), wherever the steps put it in their sequence of plots. A
// refusal comes with the program's message (CLI_REFUSED). The series of FILE
// has been read into the session, with the page parameters of --frame, before
// it runs.
//
// Each entry lists the options its picture uses; any other option of `plot`
// is a usage error naming it, before FILE is read.
//
// Adding a graph type: write `int plotNAME(CliContext& ctx, SESSION& S)` in the
// file of its capability (it calls the page's step, as in the way a command
// drives a page's steps of app/cli/cli_common.h) and add one line to the
// table in app/cli/cmd_plot.cpp, with its options and its picture's type;
// add its options to PLOT_OPTIONS below when they are new to `plot`.
#pragma once

#include <memory>
#include <vector>

#include "app/cli/cli_common.h"

class QGuiApplication;

// Fonts need a GUI application; one is made for the command if none runs,
// on the offscreen platform unless the user chose another.
class CliGuiForPictures {
public:
    CliGuiForPictures();
    ~CliGuiForPictures();
    CliGuiForPictures(const CliGuiForPictures&) = delete;
    CliGuiForPictures& operator=(const CliGuiForPictures&) = delete;

private:
    std::unique_ptr<QGuiApplication> app_;
};

struct PlotGraph {
    const char* name;     // the value of --graph
    const char* summary;  // one line for `trendex-cli plot --help`
    // The options the picture uses besides those of every graph (--graph,
    // --out, --screen, --frame, --printed and those of reading FILE), written
    // as in the command table ("degree= profile= coefficients").
    const char* options;
    int (*prepare)(CliContext& ctx, SESSION& S);
    // The picture: the last plot requested with this GRAPHTYPE, among those
    // that shows accepts (every one when shows is null).
    int graphType;
    bool (*shows)(const SESSION& S) = nullptr;
};

const std::vector<PlotGraph>& plotGraphs();

// --graph data: the series read, as the get-the-data menu's "Plot the Data".
int plotData(CliContext& ctx, SESSION& S);
// --graph periodogram: the periodogram of the series read.
int plotPeriodogram(CliContext& ctx, SESSION& S);
// --graph polytrend, residuals, weights: the polynomial fit of the regression
// or weights page, with the plots those pages request.
int plotPolynomialFit(CliContext& ctx, SESSION& S);
// --graph wk-polezero, wk-gain, wk-impulse, wk-trend, wk-cycle: the click of
// the Wiener-Kolmogorov page's list that requests the plot.
int plotWiener(CliContext& ctx, SESSION& S);

// --graph fir-gain, fir-impulse, fir-trend, fir-cycle, fir-bicycle: the
// plots of the FIR page (app/cli/cmd_fir.cpp).
int plotFirGain(CliContext& ctx, SESSION& S);
int plotFirImpulse(CliContext& ctx, SESSION& S);
int plotFirTrend(CliContext& ctx, SESSION& S);
int plotFirCycle(CliContext& ctx, SESSION& S);
int plotFirBicycle(CliContext& ctx, SESSION& S);
#define FIR_PLOT_OPTIONS "filter= span= lower= upper="
#define FIR_IMPULSE_PLOT_OPTIONS FIR_PLOT_OPTIONS " width= point="
// --graph freq-trend, freq-cycle, freq-bicycle, freq-turning-points,
// freq-residual-periodogram, freq-seasonal, freq-adjusted, extension: the
// frequency-filter page's plots and the extensions graph of the trend-removal
// dialog, with the options of frequency.
int plotFrequency(CliContext& ctx, SESSION& S);
// --graph hamilton-trend, hamilton-cycle: the Hamilton filter of the page of
// the filters that look backwards only (--horizon, --lags as for hamilton).
int plotHamilton(CliContext& ctx, SESSION& S);
#define HAMILTON_PLOT_OPTIONS "horizon= lags="

// --screen WxH and --frame WxH: the screen the plot window fills (host's
// screenWidth, screenHeight) and the page parameters (ctx.frameWidth,
// frameHeight), for the commands that draw or place a frame. CLI_DONE or a
// usage error.
int cliScreenAndFrame(CliContext& ctx);

// The command itself and its help text (which lists the graph types of the table).
int cmdPlot(CliContext& ctx);
const char* plotHelp();
// The options of every graph.
#define PLOT_COMMON_OPTIONS "graph= out= screen= frame= printed " CLI_READ_OPTIONS
// The polynomial fit of the regression and weights pages.
#define FIT_OPTIONS "degree= profile= min= max= mid="
// The parameters of the Wiener-Kolmogorov page, and of its impulse page.
#define WIENER_OPTIONS "filter= order= cutoff= lambda= pole= one-sided"
#define WIENER_IMPULSE_OPTIONS WIENER_OPTIONS " span= point= coefficients"
// The parameters of the frequency-filter page with the fit and the synthetic
// segment before it; the bandstop page's counts; the turning points.
#define SEGMENT_OPTIONS FIT_OPTIONS " extend= length="
#define FREQUENCY_PLOT_OPTIONS SEGMENT_OPTIONS " filter= cutoff= lower= upper= order= lambda="
#define BANDSTOP_PLOT_OPTIONS FREQUENCY_PLOT_OPTIONS " neighbours="
#define TURNING_PLOT_OPTIONS FREQUENCY_PLOT_OPTIONS " turning-points"
// Every option of `plot`, for the command table.
#define PLOT_OPTIONS                                                                                      \
    PLOT_COMMON_OPTIONS " " FIR_IMPULSE_PLOT_OPTIONS " " WIENER_IMPULSE_OPTIONS " " BANDSTOP_PLOT_OPTIONS \
                        " turning-points " HAMILTON_PLOT_OPTIONS
