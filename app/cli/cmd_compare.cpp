// trendex-cli compare FILE --filter SPEC --filter SPEC ... [outputs]: two to
// four filters of one series side by side, by the steps of the comparison
// page: the cycles overlaid, their gains overlaid, the cycles as a table with
// dates, and the statistics printed.

#include <memory>
#include <string>
#include <vector>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "engine/delimited.h"
#include "engine/numbertext.h"
#include "plot/qt/file_canvas.h"
#include "steps/comparesteps.h"

// Runs the compare command from the command line to the files and printed statistics. cmdCompare
// turns the --filter options into a list, checks the options before the series is read, and has
// runComparison fill one Comparison from that list. The pictures, the table and the printed lines
// are all made from this one result, so they agree with each other. Files are staged one after
// another and committed together, and the statistics are printed after the commit.
const char* compareHelp()
{
    return "usage: trendex-cli compare FILE --filter SPEC --filter SPEC [--filter SPEC ...]\n"
           "           [--out PATH] [--gains PATH] [--table PATH] [options]\n"
           "\n"
           "Two to four filters of one series side by side. Each SPEC names a family and\n"
           "its values in one word, KEY:VALUE:VALUE...; a key alone takes the defaults:\n"
           "  hp:LAMBDA                  Hodrick-Prescott (1600; above 0, at most 20000)\n"
           "  hp-one-sided:LAMBDA        one-sided (real-time) Hodrick-Prescott (1600)\n"
           "  butterworth:ORDER:DEGREES  Wiener-Kolmogorov Butterworth (6:30; order 2 to 12,\n"
           "                             cut-off above 0, at most 180 degrees)\n"
           "  bk:SHORT:LONG:K            Baxter-King, cycles of SHORT to LONG observations,\n"
           "                             K lags on each side (6:32:12; periods 2 to 10000,\n"
           "                             K 1 to 16); the K points at each end have no cycle\n"
           "  cf:SHORT:LONG              Christiano-Fitzgerald, cycles of SHORT to LONG\n"
           "                             observations (6:32)\n"
           "  henderson:SPAN             Henderson trend, the cycle the data less it (13;\n"
           "                             5, 7, 13 or 23)\n"
           "  binomial:SPAN              binomial (9; an odd span from 3 to 23)\n"
           "  lowpass:DEGREES            frequency domain, ideal lowpass: the cycle above\n"
           "                             the cut-off (30)\n"
           "  bandpass:LOWER:UPPER       frequency domain, ideal bandpass between the\n"
           "                             cut-offs in degrees (12:60)\n"
           "  freq-butterworth:ORDER:DEGREES  frequency domain, Butterworth (6:30; order\n"
           "                             1 to 15)\n"
           "  freq-hp:LAMBDA             frequency domain, Hodrick-Prescott (1600)\n"
           "  hamilton:H:P               Hamilton regression, horizon H (1 to 100) and P\n"
           "                             lags (1 to 50); 'hamilton' alone: 8:4 quarterly,\n"
           "                             24:12 monthly, 2:1 annual; the first P + H - 1\n"
           "                             points have no cycle\n"
           "The frequency-domain filters work on the twofold differences of the data.\n"
           "Outputs (the statistics are always printed):\n"
           "  --out PATH        the cycles overlaid in distinct colours with a legend\n"
           "  --gains PATH      the gains of the cycles' filters overlaid, 0 to pi (cf\n"
           "                    has no fixed gain and is left out; the one-sided\n"
           "                    filter's is its gain at the last point)\n"
           "                    Pictures: .png, .svg, .pdf or .eps, the plot window of\n"
           "                    --screen WxH pixels (1920x1080) with a frame of --frame\n"
           "                    WxH centimetres (18x12), as for plot.\n"
           "  --table PATH      CSV: a date column (quarters as 2000Q1, months as\n"
           "                    2000-01, years; an index for other data or without\n"
           "                    --start), then one column per filter headed by its\n"
           "                    label; empty fields where a filter gives no cycle;\n"
           "                    four decimals, or --digits N significant digits\n"
           "The statistics: each cycle's standard deviation over its points, the\n"
           "correlation of each pair over the points both have, the dates of the peaks\n"
           "and troughs of each cycle, and the points where two cycles differ in sign.\n"
           "A turning point is the extreme of the W points on either side of it; peaks\n"
           "and troughs alternate (of two peaks in a row the lower goes, of two troughs\n"
           "the higher), a phase lasts at least P points and a cycle at least C points\n"
           "(W, P, C: quarterly 2, 2, 5; monthly 5, 6, 15; annual 1, 1, 2; other data as\n"
           "quarterly).\n";
}

namespace {

// The frame of the plot window of the screen --screen, with the page
// parameters of the session.
IBOX frameOf(const SESSION& S, int width, int height)
{
    // The box is a copy, so the session's own SCREENBOX stays as it was. The centre is set before
    // INITIALISEIBOX receives the box with the session's width and height. The division is whole:
    // a screen of 1920x1080 gives the centre 960, 540, and a width of 1921 gives 960 too.
    IBOX box = S.SCREENBOX;
    double w = S.BOXWIDTH, h = S.BOXHEIGHT;
    box.XC = width / 2;
    box.YC = height / 2;
    INITIALISEIBOX(box, w, h);
    return box;
}

}  // namespace

// Wrong options return a usage result before any data are read; a series, filter or output that
// fails returns CLI_REFUSED. Nothing reaches ctx.out until commit has given CLI_DONE, so a run
// whose files could not be written prints no statistics.
int cmdCompare(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    std::vector<CompareFilter> filters;
    // The option list is walked directly because --filter is given several times and each value is
    // needed. The first SPEC that does not parse ends the command, so with five filters of which
    // the third is malformed the message is about the third, not about the number.
    for (const auto& [name, value] : ctx.options) {
        if (name != "filter") continue;
        CompareFilter filter;
        std::string problem;
        if (!parseCompareFilter(value, filter, problem)) return ctx.usage("--filter: " + problem);
        filters.push_back(filter);
    }
    // The message and the help text spell the upper limit out as 4, so both have to change
    // together with maxComparedFilters.
    if (filters.size() < 2 || filters.size() > maxComparedFilters)
        return ctx.usage("compare takes 2 to 4 --filter SPEC, not " + std::to_string(filters.size()));
    // A picture's format follows from its file name, so a name that gives no format is refused
    // here, before any filter is run. The table is left out of this loop because it is written as
    // text.
    for (const char* picture : {"out", "gains"}) {
        if (ctx.has(picture) && pictureFormatFor(ctx.value(picture)) == PICTUREFORMAT::NONE)
            return ctx.usage(std::string("--") + picture + " must name a " + PICTUREEXTENSIONS + " file, not '" +
                             ctx.value(picture) + "'");
    }
    // Both checks answer CLI_DONE when there is nothing to object to; any other result is handed
    // on as the command's own.
    if (const int usage = cliDistinctOutputs(ctx, {"out", "gains", "table"}); usage != CLI_DONE) return usage;
    if (const int usage = cliScreenAndFrame(ctx); usage != CLI_DONE) return usage;

    // The session is held on the heap and freed by its pointer on every return below; S is only
    // another name for it.
    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    Comparison result;
    if (!runComparison(S, ctx.host, filters, result)) return CLI_REFUSED;

    // Created by the first picture that is not EPS and then shared with the second, so a run with
    // only EPS pictures or none never makes one. It is declared outside the lambda so that it
    // lives until both pictures are painted.
    std::unique_ptr<CliGuiForPictures> gui;
    const int width = ctx.host.screenWidth, height = ctx.host.screenHeight;
    CliOutputs outputs(ctx);
    // One routine serves both pictures; the gains flag picks the title and the painter together.
    // The writer passed to stage holds format and title by reference, and both are locals of this
    // lambda, so it has to run before stage returns.
    const auto stagePicture = [&](const char* option, bool gains) {
        const std::string path = ctx.value(option);
        const PICTUREFORMAT format = pictureFormatFor(path);
        if (format != PICTUREFORMAT::EPS && !gui) gui = std::make_unique<CliGuiForPictures>();
        const std::string title = gains ? comparisonGainsCaption(result) : comparisonCyclesCaption(result);
        return outputs.stage(path, [&](const std::string& staged, std::string& error) {
            return saveCanvasPicture(
                staged, format, width, height, title,
                [&](Canvas& canvas) {
                    // Each painting starts from a frame of its own, so nothing a painter changes
                    // in it can reach the other picture.
                    IBOX frame = frameOf(S, width, height);
                    if (gains)
                        paintComparisonGains(canvas, frame, result);
                    else
                        paintComparisonCycles(canvas, frame, result);
                },
                error);
        });
    };
    // A picture or table that fails returns before commit is reached, even when an earlier output
    // was staged without trouble.
    if (ctx.has("out") && !stagePicture("out", false)) return CLI_REFUSED;
    if (ctx.has("gains") && !stagePicture("gains", true)) return CLI_REFUSED;
    if (ctx.has("table")) {
        std::vector<trendex::DelimitedColumn> columns;
        // One column for each filter, in the order of the result, which is also what the pictures
        // and statistics are drawn from.
        for (const ComparedFilter& f : result.filters) columns.push_back({f.label, f.cycle, 0});
        if (!outputs.ownTable(columns)) return CLI_REFUSED;
    }
    if (const int written = outputs.commit(); written != CLI_DONE) return written;
    for (const std::string& line : comparisonTable(result)) ctx.out << line << '\n';
    return CLI_DONE;
}
