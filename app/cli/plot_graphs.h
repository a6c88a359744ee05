// The graph types of `trendex-cli plot`. Each entry runs the steps of the page
// that requests that picture (its prepare function), with the console host
// keeping the session of every plot the steps request; the picture saved is
// that of the plot the entry names. A refusal comes with the program's
// message (CLI_REFUSED). The series of FILE has been read into the session,
// with the page parameters of --frame, before it runs.
//
// Adding a graph type: write `int plotNAME(CliContext& ctx, SESSION& S)` in the
// file of its capability (it calls the page's step) and add one line to the
// table in app/cli/cmd_plot.cpp.
#pragma once

#include <vector>

#include "app/cli/cli_common.h"

struct PlotGraph {
    const char* name;     // the value of --graph
    const char* summary;  // one line for `trendex-cli plot --help`
    int (*prepare)(CliContext& ctx, SESSION& S);
    // Which of the plots requested is drawn: 0 the first, -1 the last, -2 the
    // one before the last.
    int plot;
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
#define FIR_PLOT_OPTIONS "filter= span= lower= upper= width= point="
// --graph freq-trend, freq-cycle, freq-bicycle, freq-turning-points,
// freq-residual-periodogram, freq-seasonal, freq-adjusted, extension: the
// frequency-filter page's plots and the extensions graph of the trend-removal
// dialog, with the options of frequency.
int plotFrequency(CliContext& ctx, SESSION& S);

// --screen WxH and --frame WxH: the screen the plot window fills (host's
// screenWidth, screenHeight) and the page parameters (ctx.frameWidth,
// frameHeight), for the commands that draw or place a frame. CLI_DONE or a
// usage error.
int cliScreenAndFrame(CliContext& ctx);

// The command itself and its help text (which lists the graph types of the table).
int cmdPlot(CliContext& ctx);
const char* plotHelp();
// The parameters of the Wiener-Kolmogorov page and its impulse page.
#define WIENER_OPTIONS "filter= order= cutoff= lambda= pole= span= point= coefficients"
// The parameters of the frequency-domain pages.
#define FREQUENCY_PLOT_OPTIONS "filter= cutoff= lower= upper= order= lambda= neighbours= extend= length= turning-points"
#define PLOT_OPTIONS                                                                                          \
    "graph= out= screen= frame= printed degree= profile= min= max= mid= " FIR_PLOT_OPTIONS " " WIENER_OPTIONS \
    " " FREQUENCY_PLOT_OPTIONS " " CLI_READ_OPTIONS
