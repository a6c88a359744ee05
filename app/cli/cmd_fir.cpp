// trendex-cli fir FILE --filter F ...: the FIR filter page, its settings
// checked as the page checks its boxes, with the frequency response, the
// impulse response and the components of "Apply the Filter" written to files;
// and the fir-gain, fir-impulse, fir-trend, fir-cycle and fir-bicycle graphs
// of `plot`.
#include <memory>
#include <vector>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "steps/firsteps.h"
#include "steps/plotsteps.h"

const char* firHelp()
{
    return "usage: trendex-cli fir FILE --filter henderson|baxter-king|binomial|christiano-fitzgerald\n"
           "           [--span N] [--lower DEGREES --upper DEGREES] [--width W --point P]\n"
           "           [--trend PATH] [--cycle PATH] [--residuals PATH] [--gain PATH] [--impulse PATH]\n"
           "           [--screen WxH] [--frame WxH] [options]\n"
           "\n"
           "Chooses a filter of the FIR filter page, gives it the settings of the page's\n"
           "boxes and runs the page's actions. The settings are checked as the page\n"
           "checks them, with its messages (a setting left out is an empty box):\n"
           "  henderson              --span N, 5, 7, 13 or 23\n"
           "  baxter-king            --span N (3 to 33), --lower L, --upper U (degrees,\n"
           "                         U above L and at most 180)\n"
           "  binomial               --span N (4 to 23; an even N is raised to N + 1)\n"
           "  christiano-fitzgerald  --lower L, --upper U (degrees, above 10 and at most\n"
           "                         180, U above L); for the impulse response --width W\n"
           "                         (15 to 2501 points) and --point P (0 to W - 1)\n"
           "Outputs, at least one; each only where the filter produces it:\n"
           "  --trend PATH      the trend: henderson (with Musgrave's end weights at both\n"
           "                    ends), binomial\n"
           "  --cycle PATH      the cycle: baxter-king (zeros at the M points at each end\n"
           "                    that the filter of 2M + 1 coefficients cannot reach),\n"
           "                    binomial (the data less the trend), christiano-fitzgerald\n"
           "  --residuals PATH  henderson: the data less the trend; christiano-fitzgerald:\n"
           "                    the data less the straight line through the first and the\n"
           "                    last year (the first and last point of annual or undated\n"
           "                    data), which the filter works on\n"
           "  --gain PATH       the frequency response the page plots, two columns\n"
           "                    (frequency in radians from 0 to pi, gain), one line per\n"
           "                    pixel of the frame's width and one more; --frame sets the\n"
           "                    frame (the christiano-fitzgerald filter has none: refused)\n"
           "  --impulse PATH    the impulse response the page plots, two columns (index,\n"
           "                    value)\n"
           "A series too short for the filter is refused with a message (henderson: 2M + 1\n"
           "points for 2M + 1 coefficients; binomial: 3 points). Nothing is written when\n"
           "anything is refused.\n";
}

namespace {

// A filter of the page, the options of the boxes it uses and the components
// it produces.
struct FirFilter {
    const char* name;
    std::int32_t family;
    bool span, cutOffs, impulse;  // --span; --lower and --upper; --width and --point
    bool trend, cycle, residuals;
};

constexpr FirFilter FIRFILTERS[] = {
    {"henderson", HENDERSON, true, false, false, true, false, true},
    {"baxter-king", BAXTERKING, true, true, false, false, true, false},
    {"binomial", BINOMIAL, true, false, false, true, true, false},
    {"christiano-fitzgerald", CHRISTFITZ, false, true, true, false, true, true},
};

// The filter of --filter, with the usage errors of a filter unknown or
// missing and of a parameter the filter's page boxes do not take.
const FirFilter* chosenFilter(CliContext& ctx)
{
    std::vector<CliChoice<const FirFilter*>> choices;
    for (const FirFilter& f : FIRFILTERS) choices.push_back({f.name, &f});
    const FirFilter* filter = nullptr;
    if (cliChoose(ctx, "filter", choices, filter, CliNeed::required) != CLI_DONE) return nullptr;
    const std::string notHere = std::string("is not a setting of the ") + filter->name + " filter";
    if (!filter->span && cliRefuseGiven(ctx, {"span"}, notHere) != CLI_DONE) return nullptr;
    if (!filter->cutOffs && cliRefuseGiven(ctx, {"lower", "upper"}, notHere) != CLI_DONE) return nullptr;
    if (!filter->impulse && cliRefuseGiven(ctx, {"width", "point"}, notHere) != CLI_DONE) return nullptr;
    return filter;
}

// The filter's button and boxes on the page, then its checks. The boxes of
// the Christiano-Fitzgerald impulse response are checked when the impulse
// response is asked for or they are given. CLI_DONE, or CLI_REFUSED after the
// page's message.
int chooseAndCheck(CliContext& ctx, SESSION& S, const FirFilter& filter, bool impulse)
{
    CHOOSEFIRFILTER(S, filter.family);
    const FIRENTRIES entries{filter.impulse ? ctx.value("point") : ctx.value("span"), ctx.value("lower"),
                             ctx.value("upper"), ctx.value("width")};
    const bool impulseBoxes = impulse || ctx.has("width") || ctx.has("point");
    const FIRCHECKS which = impulseBoxes ? FIRCHECKS::ALL : FIRCHECKS::FILTERONLY;
    return CHECKFIRSETTINGS(S, ctx.host, entries, which) ? CLI_DONE : CLI_REFUSED;
}

}  // namespace

int cmdFir(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    const FirFilter* filter = chosenFilter(ctx);
    if (filter == nullptr) return CLI_USAGE;
    const struct {
        const char* option;
        bool produced;
    } produced[] = {{"trend", filter->trend},
                    {"cycle", filter->cycle},
                    {"residuals", filter->residuals},
                    {"gain", true},  // refused with the page's message for christiano-fitzgerald
                    {"impulse", true}};
    bool any = false;
    for (const auto& o : produced) {
        if (!ctx.has(o.option)) continue;
        any = true;
        if (!o.produced)
            return ctx.usage(std::string("the ") + filter->name + " filter has no --" + o.option + " output");
    }
    if (!any) return ctx.usage("name at least one output: --trend, --cycle, --residuals, --gain, --impulse");
    if (const int usage = cliDistinctOutputs(ctx, {"trend", "cycle", "residuals", "gain", "impulse", "table"});
        usage != CLI_DONE)
        return usage;
    if (const int usage = cliScreenAndFrame(ctx); usage != CLI_DONE) return usage;

    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    const bool impulse = ctx.has("impulse");
    if (const int checked = chooseAndCheck(ctx, S, *filter, impulse); checked != CLI_DONE) return checked;

    // Every action first, then the files: nothing is written when an action
    // is refused. The gain and the impulse response share PLOTVECTOR with the
    // cycles, so they are taken out before the filter is applied.
    auto gain = std::make_unique<POINTSVECTOR>();
    int gainCount = 0;
    if (ctx.has("gain")) {
        if (!PLOTFIRFREQUENCYRESPONSE(S, ctx.host)) return CLI_REFUSED;
        gainCount = cliGainPoints(S, *gain);
    }
    auto response = std::make_unique<LONGVECTOR>();
    std::int32_t responseCount = 0;
    if (impulse) {
        if (!PLOTFIRIMPULSERESPONSE(S, ctx.host)) return CLI_REFUSED;
        responseCount = S.PLOTBOX.NOPUNCT;
        *response = S.PLOTVECTOR;
    }
    const bool components = ctx.has("trend") || ctx.has("cycle") || ctx.has("residuals");
    if (components && APPLYFIRFILTER(S, ctx.host) != FIRAPPLIED::APPLIED) return CLI_REFUSED;

    CliOutputs outputs(ctx);
    if (ctx.has("gain") && !outputs.points(ctx.value("gain"), *gain, gainCount)) return CLI_REFUSED;
    if (impulse && !outputs.indexedValues(ctx.value("impulse"), *response, responseCount)) return CLI_REFUSED;
    if (ctx.has("trend") && !outputs.series(ctx.value("trend"), S.TRENDBOX, S.TRENDVECTOR)) return CLI_REFUSED;
    if (ctx.has("cycle")) {
        // The Baxter-King and binomial cycles are left in the plot's series,
        // the Christiano-Fitzgerald cycle in the business cycle.
        const bool ofPlot = filter->family != CHRISTFITZ;
        if (!outputs.series(ctx.value("cycle"), ofPlot ? S.PLOTBOX : S.CYCLEBOX, ofPlot ? S.PLOTVECTOR : S.CYCLEVEC))
            return CLI_REFUSED;
    }
    if (ctx.has("residuals") && !outputs.series(ctx.value("residuals"), S.RESIDUEBOX, S.RESIDUEVEC)) return CLI_REFUSED;
    return outputs.commit();
}

// ---- the plot graphs --------------------------------------------------------------------

namespace {

// The filter of --filter for a graph that only some filters draw; a usage
// error for the others.
const FirFilter* graphFilter(CliContext& ctx, std::initializer_list<std::int32_t> families)
{
    const FirFilter* filter = chosenFilter(ctx);
    if (filter == nullptr) return nullptr;
    for (const std::int32_t family : families)
        if (family == filter->family) return filter;
    ctx.usage("--graph " + ctx.value("graph") + " does not draw the " + filter->name + " filter");
    return nullptr;
}

// Applies the filter as "3. Apply the Filter" does, with its plot.
int applyForGraph(CliContext& ctx, SESSION& S, const FirFilter* filter)
{
    if (filter == nullptr) return CLI_USAGE;
    if (const int checked = chooseAndCheck(ctx, S, *filter, false); checked != CLI_DONE) return checked;
    return APPLYFIRFILTER(S, ctx.host) == FIRAPPLIED::APPLIED ? CLI_DONE : CLI_REFUSED;
}

}  // namespace

int plotFirGain(CliContext& ctx, SESSION& S)
{
    const FirFilter* filter = chosenFilter(ctx);
    if (filter == nullptr) return CLI_USAGE;
    if (const int checked = chooseAndCheck(ctx, S, *filter, false); checked != CLI_DONE) return checked;
    return PLOTFIRFREQUENCYRESPONSE(S, ctx.host) ? CLI_DONE : CLI_REFUSED;
}

int plotFirImpulse(CliContext& ctx, SESSION& S)
{
    const FirFilter* filter = chosenFilter(ctx);
    if (filter == nullptr) return CLI_USAGE;
    if (const int checked = chooseAndCheck(ctx, S, *filter, true); checked != CLI_DONE) return checked;
    return PLOTFIRIMPULSERESPONSE(S, ctx.host) ? CLI_DONE : CLI_REFUSED;
}

int plotFirTrend(CliContext& ctx, SESSION& S) { return applyForGraph(ctx, S, graphFilter(ctx, {HENDERSON, BINOMIAL})); }

int plotFirCycle(CliContext& ctx, SESSION& S)
{
    const FirFilter* filter = graphFilter(ctx, {BAXTERKING, BINOMIAL, CHRISTFITZ});
    if (const int applied = applyForGraph(ctx, S, filter); applied != CLI_DONE) return applied;
    // The Baxter-King page plots its cycle itself; the other two cycles are
    // drawn as the plot-the-series menu draws the business cycle: the
    // Christiano-Fitzgerald cycle is the business cycle, the binomial cycle
    // was left in the plot's series.
    if (filter->family == CHRISTFITZ) PLOTTHESERIES(S, ctx.host, SERIESITEM::BUSINESSCYCLE);
    if (filter->family == BINOMIAL) {
        S.LEGEND = BICYCLEITEMCAPTION;
        S.GRAPHTYPE = DATAGRAPH;
        ctx.host.showPlot(S);
    }
    return CLI_DONE;
}

int plotFirBicycle(CliContext& ctx, SESSION& S) { return applyForGraph(ctx, S, graphFilter(ctx, {CHRISTFITZ})); }
