// The graph types of `trendex-cli plot`. Each entry prepares the session as
// the page that requests that picture would: it fills the data the graph type
// reads, sets LEGEND and GRAPHTYPE, and returns CLI_DONE, or refuses with the
// program's message (CLI_REFUSED). The series of FILE has been read into the
// session and the page parameters set before it runs.
//
// Adding a graph type: write `int plotNAME(CliContext& ctx, SESSION& S)` in the
// file of its capability and add one line to the table in app/cli/cmd_plot.cpp.
#pragma once

#include <vector>

#include "app/cli/cli_common.h"

struct PlotGraph {
    const char* name;     // the value of --graph
    const char* summary;  // one line for `trendex-cli plot --help`
    int (*prepare)(CliContext& ctx, SESSION& S);
};

const std::vector<PlotGraph>& plotGraphs();

// --graph data: the series read, as the read item's plot shows it.
int plotData(CliContext& ctx, SESSION& S);
int plotPeriodogram(CliContext& ctx, SESSION& S); int plotPolytrend(CliContext& ctx, SESSION& S); int plotResiduals(CliContext& ctx, SESSION& S); int plotWeights(CliContext& ctx, SESSION& S);

// The command itself and its help text (which lists the graph types of the table).
int cmdPlot(CliContext& ctx);
const char* plotHelp();
#define PLOT_OPTIONS "graph= out= screen= frame= degree= profile= min= max= mid= " CLI_READ_OPTIONS
