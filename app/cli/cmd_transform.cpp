// trendex-cli transform FILE (--mean | --diff [1|2] | --log | --antilog)
// --out PATH: the transforms page's items applied to the series read, in the
// order named, with the page's checks and messages; the resulting series is
// written and the name the program gives it printed.
#include <memory>
#include <vector>

#include "app/cli/cli_common.h"
#include "steps/transformsteps.h"

const char* transformHelp()
{
    return "usage: trendex-cli transform FILE (--mean | --diff [1|2] | --log | --antilog)... --out PATH [options]\n"
           "\n"
           "Applies the items of the transforms page to the series read, in the order\n"
           "given on the command line:\n"
           "  --mean       subtract the mean\n"
           "  --diff [N]   take differences, N = 1 (default) or 2 times; a second\n"
           "               difference answers yes to the program's question\n"
           "  --log        take natural logarithms\n"
           "  --antilog    take anti-logarithms\n"
           "Each item is checked as the page checks it (the mean subtracted twice,\n"
           "logarithms of a value that is not positive, a third difference,\n"
           "anti-logarithms beyond the range of the numbers, ... are refused with the\n"
           "program's message and nothing is written). The resulting series is\n"
           "written to PATH and its name, as the program names it, printed as\n"
           "'name: ...'.\n";
}

namespace {

struct Step {
    TRANSFORMITEM item;
    std::string option;  // as named on the command line
};

}  // namespace

int cmdTransform(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    std::vector<Step> steps;
    for (const auto& [name, value] : ctx.options) {
        if (name == "mean")
            steps.push_back({TRANSFORMITEM::SUBTRACTMEAN, "--mean"});
        else if (name == "log")
            steps.push_back({TRANSFORMITEM::TAKELOGARITHMS, "--log"});
        else if (name == "antilog")
            steps.push_back({TRANSFORMITEM::TAKEANTILOGARITHMS, "--antilog"});
        else if (name == "diff") {
            if (!value.empty() && value != "1" && value != "2")
                return ctx.usage("--diff takes 1 or 2, not '" + value + "'");
            const std::string option = value.empty() ? "--diff" : "--diff " + value;
            steps.push_back({TRANSFORMITEM::TAKEDIFFERENCES, option});
            if (value == "2") steps.push_back({TRANSFORMITEM::TAKEDIFFERENCES, option});
        }
    }
    if (steps.empty()) return ctx.usage("name at least one of --mean, --diff, --log and --antilog");
    if (!ctx.has("out")) return ctx.usage("--out PATH is needed");
    if (const int usage = cliDistinctOutputs(ctx, {"out", "table"}); usage != CLI_DONE) return usage;

    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    for (const Step& step : steps) {
        // The page's question before second differences is answered yes: the
        // user asked for the differences by the option.
        ctx.host.answerBy(true, step.option);
        if (!TRANSFORMTHEDATA(S, ctx.host, step.item)) return CLI_REFUSED;
    }
    CliOutputs outputs(ctx);
    if (!outputs.series(ctx.value("out"), S.DATABOX, S.DATAVECTOR)) return CLI_REFUSED;
    if (const int written = outputs.commit(); written != CLI_DONE) return written;
    ctx.out << "name: " << S.DATANAME << '\n';
    return CLI_DONE;
}
