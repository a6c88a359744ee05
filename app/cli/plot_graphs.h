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

// The command itself and its help text (which lists the graph types of the table).
int cmdPlot(CliContext& ctx);
const char* plotHelp();
#define PLOT_OPTIONS "graph= out= screen= frame= printed degree= profile= min= max= mid= " CLI_READ_OPTIONS
