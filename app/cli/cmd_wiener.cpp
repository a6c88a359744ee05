// trendex-cli wiener FILE --filter butterworth|hp|seasonal ...: the
// Wiener-Kolmogorov filter page. Each output is one click of the page's list
// (with the family chosen and the boxes typed from the options), run by the
// page's own steps: the pole-zero diagram, the frequency response, the impulse
// page answered from --span, --point and --coefficients, and "Apply the
// Filter". The wk-... graphs of `plot` run the same clicks.
#include <memory>
#include <string>
#include <vector>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "steps/hamiltonsteps.h"
#include "steps/wienersteps.h"

const char* wienerHelp()
{
    return "usage: trendex-cli wiener FILE --filter butterworth|hp|seasonal [parameters]\n"
           "           [--trend PATH] [--cycle PATH] [--gain PATH] [--poles] [--one-sided]\n"
           "           [--impulse PATH --span T --point K [--coefficients]] [options]\n"
           "\n"
           "The finite-sample Wiener-Kolmogorov filters of the Wiener-Kolmogorov page.\n"
           "Parameters, checked as the page checks them and with its messages:\n"
           "  --order N         butterworth: the order (1 to 15; the filter itself, its\n"
           "                    trend and impulse response need 2 to 12)\n"
           "  --cutoff DEGREES  butterworth: the cut-off frequency (0 to 180; above 0 for\n"
           "                    the trend and the impulse response)\n"
           "  --lambda L        hp, seasonal: the smoothing parameter (above 0, at most\n"
           "                    20000; seasonal: default 0.125)\n"
           "  --pole RHO        seasonal: the pole parameter (between 0 and 1; default 0.6)\n"
           "The seasonal filter needs quarterly or monthly data (--frequency).\n"
           "Outputs, at least one:\n"
           "  --trend PATH      \"Apply the Filter\": the trend (butterworth, hp) or the\n"
           "                    seasonally adjusted series (seasonal)\n"
           "  --cycle PATH      \"Apply the Filter\": the cycle (butterworth, hp) or the\n"
           "                    seasonal component (seasonal); trend + cycle = the data\n"
           "  --gain PATH       the frequency response the page plots: two columns,\n"
           "                    frequency in radians from 0 to pi and gain, one line per\n"
           "                    pixel column of the frame and one more (--frame sets the\n"
           "                    width, as for plot; --screen is taken as for plot)\n"
           "  --poles           prints the poles and zeros of the pole-zero diagram, one\n"
           "                    per line, as 'pole: RE IM' and 'zero: RE IM' with 17\n"
           "                    significant digits (every zero of the filter: n at -1 for\n"
           "                    butterworth, none for hp, s - 1 for seasonal)\n"
           "  --impulse PATH    the impulse page's output for a sample of --span T points\n"
           "                    (15 to 200) at the current point --point K (0 to T - 1):\n"
           "                    the impulse response, or with --coefficients the\n"
           "                    coefficient sequence; two columns, index and value\n"
           "  --one-sided       hp: the one-sided (real-time) filter, whose trend at t is\n"
           "                    the last point of the two-sided trend of the points up\n"
           "                    to t; its outputs are --trend and --cycle (plot: wk-trend,\n"
           "                    wk-cycle)\n"
           "The gain and the impulse response are written with 17 significant digits\n"
           "unless --digits asks for fewer.\n";
}

namespace {

constexpr CliChoice<std::int32_t> FAMILIES[] = {
    {"butterworth", BUTTERWORTH},
    {"hp", HODRICKPRESCOTT},
    {"seasonal", DESEASONING},
};

// The checks of the options that need no data: a known family and only its
// own parameters. family := the family chosen. CLI_DONE or a usage error.
int checkWienerOptions(CliContext& ctx, std::int32_t& family)
{
    if (const int usage = cliChoose(ctx, "filter", FAMILIES, family, CliNeed::required); usage != CLI_DONE)
        return usage;
    const std::string name = ctx.value("filter");
    struct Parameter {
        const char* option;
        bool butterworth, hp, seasonal;
    };
    constexpr Parameter PARAMETERS[] = {
        {"order", true, false, false},
        {"cutoff", true, false, false},
        {"lambda", false, true, true},
        {"pole", false, false, true},
    };
    for (const Parameter& p : PARAMETERS) {
        const bool takes = family == BUTTERWORTH ? p.butterworth : family == HODRICKPRESCOTT ? p.hp : p.seasonal;
        if (takes) continue;
        if (const int usage = cliRefuseGiven(ctx, {p.option}, "is not a parameter of the " + name + " filter");
            usage != CLI_DONE)
            return usage;
    }
    if (ctx.has("one-sided") && family != HODRICKPRESCOTT)
        return ctx.usage("--one-sided is a choice of the hp filter, not of the " + name + " filter");
    return CLI_DONE;
}

// The one-sided filter's step with the lambda box holding --lambda.
bool applyOneSided(CliContext& ctx, SESSION& S)
{
    SilentBox lambda;
    return applyOneSidedHp(S, ctx.host, lambda, ctx.value("lambda"));
}

// The impulse page as the console host answers it. The read-the-data dialog
// was answered from the options when FILE was read and cannot be shown again,
// so the seasonal filter's request for a quarterly or monthly frequency ends
// there. The impulse page opens with the impulse response chosen and nothing
// specified; --coefficients chooses the coefficient sequence, its boxes hold
// --span and --point, and CONTINUE is pressed: the page is left as it leaves
// it when that computes the response.
bool answerWienerPage(CliContext& ctx, SESSION& S, const PAGEREQUEST& request)
{
    if (request.page != PAGE::WIENERPULSE) return false;
    const std::int32_t THECHOICE = ctx.has("coefficients") ? COEFFICIENTS : PULSERESPONSE;
    std::int32_t DATASPAN = UNSPECIFIEDSPAN, IMPULSEPOINT = UNSPECIFIEDSPAN;
    return WIENERPULSECONTINUE(S, ctx.host, THECHOICE, ctx.value("span"), ctx.value("point"), DATASPAN, IMPULSEPOINT);
}

// The family's button, then a click on LINE of the list with the boxes
// holding the options (the seasonal button fills in lambda and the pole).
bool clickWienerList(CliContext& ctx, SESSION& S, std::int32_t family, std::int32_t LINE)
{
    CHOOSEWIENERFAMILY(S, family);
    const bool seasonal = family == DESEASONING;
    SilentBox cutOff, order, lambda, pole;
    const WIENERBOXES boxes = {
        {cutOff, ctx.value("cutoff")},
        {order, ctx.value("order")},
        {lambda, ctx.value("lambda", seasonal ? SEASONALLAMBDATEXT : "")},
        {pole, ctx.value("pole", seasonal ? SEASONALPOLETEXT : "")},
    };
    WIENERFLAGS flags;
    ctx.host.answerPage = [&ctx](SESSION& s, const PAGEREQUEST& request) { return answerWienerPage(ctx, s, request); };
    const bool done = WIENERLISTCLICK(S, ctx.host, LINE, boxes, flags);
    ctx.host.answerPage = nullptr;
    return done;
}

// The lines of --poles, from the pole-zero diagram's session.
std::vector<std::string> poleZeroLines(const SESSION& S)
{
    const std::int32_t n = S.FILTERSPEC.FILTERORDER;
    const std::int32_t zeros = S.FILTERSPEC.FILTERFAMILY == HODRICKPRESCOTT ? 0 : n;
    std::vector<std::string> lines;
    for (std::int32_t k = 1; k <= n; ++k)
        lines.push_back("pole: " + cliNumber(S.POLES[k].RE, EXACTDIGITS) + " " + cliNumber(S.POLES[k].IM, EXACTDIGITS));
    for (std::int32_t k = 1; k <= zeros; ++k)
        lines.push_back("zero: " + cliNumber(S.ZEROS[k].RE, EXACTDIGITS) + " " + cliNumber(S.ZEROS[k].IM, EXACTDIGITS));
    return lines;
}

// What the clicks leave for the outputs, kept until every click has passed.
struct WienerOutputs {
    std::vector<std::string> poleZero;
    std::unique_ptr<POINTSVECTOR> gain = std::make_unique<POINTSVECTOR>();
    int gainCount = 0;
    std::unique_ptr<LONGVECTOR> impulse = std::make_unique<LONGVECTOR>();
    std::int32_t impulseCount = 0;
    RBOX trendBox, cycleBox;
    std::unique_ptr<LONGVECTOR> trend = std::make_unique<LONGVECTOR>();
    std::unique_ptr<LONGVECTOR> cycle = std::make_unique<LONGVECTOR>();
};

}  // namespace

int cmdWiener(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    std::int32_t family = 0;
    if (const int usage = checkWienerOptions(ctx, family); usage != CLI_DONE) return usage;
    const bool trend = ctx.has("trend"), cycle = ctx.has("cycle"), gain = ctx.has("gain"), poles = ctx.has("poles"),
               impulse = ctx.has("impulse");
    if (!trend && !cycle && !gain && !poles && !impulse)
        return ctx.usage("name --trend PATH, --cycle PATH, --gain PATH, --poles or --impulse PATH");
    if (!impulse) {
        if (const int usage = cliRefuseGiven(ctx, {"span", "point", "coefficients"}, "needs --impulse PATH");
            usage != CLI_DONE)
            return usage;
    }
    if (const int usage = cliDistinctOutputs(ctx, {"trend", "cycle", "gain", "impulse", "table"}); usage != CLI_DONE)
        return usage;
    if (const int usage = cliScreenAndFrame(ctx); usage != CLI_DONE) return usage;
    const bool oneSided = ctx.has("one-sided");
    if (oneSided) {
        if (const int usage =
                cliRefuseGiven(ctx, {"gain", "poles", "impulse"}, "is not an output of the one-sided filter");
            usage != CLI_DONE)
            return usage;
    }

    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    if (oneSided) {
        if (!applyOneSided(ctx, S)) return CLI_REFUSED;
        CliOutputs outputs(ctx);
        if (trend && !outputs.series(ctx.value("trend"), S.TRENDBOX, S.TRENDVECTOR)) return CLI_REFUSED;
        if (cycle && !outputs.series(ctx.value("cycle"), S.RESIDUEBOX, S.RESIDUEVEC)) return CLI_REFUSED;
        return outputs.commit();
    }

    // One click per output; nothing is written unless every click passed.
    WienerOutputs kept;
    if (poles) {
        if (!clickWienerList(ctx, S, family, POLEZEROLINE)) return CLI_REFUSED;
        kept.poleZero = poleZeroLines(S);
    }
    if (gain) {
        if (!clickWienerList(ctx, S, family, GAINLINE)) return CLI_REFUSED;
        kept.gainCount = cliGainPoints(S, *kept.gain);
    }
    if (impulse) {
        if (!clickWienerList(ctx, S, family, IMPULSELINE)) return CLI_REFUSED;
        *kept.impulse = S.PLOTVECTOR;
        kept.impulseCount = S.PLOTBOX.NOPUNCT;
    }
    if (trend || cycle) {
        if (!clickWienerList(ctx, S, family, APPLYLINE)) return CLI_REFUSED;
        kept.trendBox = S.TRENDBOX;
        *kept.trend = S.TRENDVECTOR;
        const bool seasonal = family == DESEASONING;
        kept.cycleBox = seasonal ? S.SEASONBOX : S.RESIDUEBOX;
        *kept.cycle = seasonal ? S.SEASONVEC : S.RESIDUEVEC;
    }

    CliOutputs outputs(ctx);
    if (trend && !outputs.series(ctx.value("trend"), kept.trendBox, *kept.trend)) return CLI_REFUSED;
    if (cycle && !outputs.series(ctx.value("cycle"), kept.cycleBox, *kept.cycle)) return CLI_REFUSED;
    if (gain && !outputs.points(ctx.value("gain"), *kept.gain, kept.gainCount)) return CLI_REFUSED;
    if (impulse && !outputs.indexedValues(ctx.value("impulse"), *kept.impulse, kept.impulseCount)) return CLI_REFUSED;
    if (const int written = outputs.commit(); written != CLI_DONE) return written;
    for (const std::string& line : kept.poleZero) ctx.out << line << '\n';
    return CLI_DONE;
}

int plotWiener(CliContext& ctx, SESSION& S)
{
    std::int32_t family = 0;
    if (const int usage = checkWienerOptions(ctx, family); usage != CLI_DONE) return usage;
    const std::string graph = ctx.value("graph");
    if (ctx.has("one-sided")) {
        if (graph != "wk-trend" && graph != "wk-cycle")
            return ctx.usage("--one-sided draws wk-trend and wk-cycle, not " + graph);
        return applyOneSided(ctx, S) ? CLI_DONE : CLI_REFUSED;
    }
    std::int32_t line = APPLYLINE;  // wk-trend and wk-cycle
    if (graph == "wk-polezero")
        line = POLEZEROLINE;
    else if (graph == "wk-gain")
        line = GAINLINE;
    else if (graph == "wk-impulse")
        line = IMPULSELINE;
    return clickWienerList(ctx, S, family, line) ? CLI_DONE : CLI_REFUSED;
}
