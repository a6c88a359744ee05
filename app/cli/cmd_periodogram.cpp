// trendex-cli periodogram FILE --out PATH: the periodogram of the series read,
// as the periodogram menu's data item computes it, written as two columns
// (frequency in radians, ordinate); and the periodogram graph of `plot`.
#include <memory>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "steps/periodogramsteps.h"

const char* periodogramHelp()
{
    return "usage: trendex-cli periodogram FILE --out PATH [options]\n"
           "\n"
           "Computes the periodogram of the series read, as the periodogram menu does\n"
           "(the mean removed, the transform length the largest admissible even length\n"
           "not above the number of points), and writes its ordinates as two columns:\n"
           "the frequency in radians from 0 to pi, then the ordinate, one line per\n"
           "Fourier frequency of the transform length. A series of fewer than 16\n"
           "points is refused with the program's message.\n";
}

int cmdPeriodogram(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    if (!ctx.has("out")) return ctx.usage("--out PATH is needed");
    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    if (!PERIODOGRAMOFTHEDATA(S, ctx.host)) return CLI_REFUSED;
    CliOutputs outputs(ctx);
    if (!outputs.points(ctx.value("out"), S.SPECTRAVECTOR, S.SPECTRABOX.NOPUNCT)) return CLI_REFUSED;
    return outputs.commit();
}

int plotPeriodogram(CliContext& ctx, SESSION& S) { return PERIODOGRAMOFTHEDATA(S, ctx.host) ? CLI_DONE : CLI_REFUSED; }
