// trendex-cli hamilton FILE [--horizon H] [--lags P] [outputs]: the Hamilton
// regression filter of the page of the filters that look backwards only, run
// by the page's own step with the boxes typed from the options (or filled in
// by frequency, as the page fills them). `plot` draws its hamilton-trend and
// hamilton-cycle pictures by the same step.
#include <memory>
#include <string>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "steps/hamiltonsteps.h"

const char* hamiltonHelp()
{
    return "usage: trendex-cli hamilton FILE [--horizon H] [--lags P] [--trend PATH] [--cycle PATH]\n"
           "           [--coefficients] [options]\n"
           "\n"
           "The Hamilton regression filter: y(t+h) is projected on a constant and y(t),\n"
           "y(t-1), ..., y(t-p+1) by least squares; the trend is the fitted value and the\n"
           "cycle the error of the projection.\n"
           "  --horizon H       how many points ahead the projection looks (1 to 100)\n"
           "  --lags P          how many of the latest values it uses (1 to 50)\n"
           "Without them, the usual choice for the frequency: quarterly 8 and 4, monthly\n"
           "24 and 12, annual 2 and 1; other data need both.\n"
           "Outputs, at least one:\n"
           "  --trend PATH      the fitted values\n"
           "  --cycle PATH      the errors of the projection\n"
           "  --coefficients    prints 'b[i] = VALUE' for the constant b[0] and the\n"
           "                    coefficients b[1] .. b[p] of y(t) .. y(t-p+1), then\n"
           "                    'se[i] = VALUE', their standard errors (s^2 (Z'Z)^-1),\n"
           "                    with 17 significant digits\n"
           "The first p + h - 1 points have no trend and no cycle: a series written holds\n"
           "the T - p - h + 1 points that have them, from point p + h - 1 on (a .csv or\n"
           ".tsv output and --table keep every date, with empty fields before it), and\n"
           "the pictures (plot --graph hamilton-trend, hamilton-cycle) start there too.\n"
           "A series shorter than 2p + h + 1 points is refused.\n";
}

namespace {

// The step of the page with the boxes holding --horizon and --lags, or what
// the page puts in them for the data's frequency. A box left empty is
// refused by the step with the page's message.
bool applyHamiltonFromOptions(CliContext& ctx, SESSION& S, trendex::HamiltonRegression* fitted)
{
    const HamiltonBoxTexts defaults = hamiltonDefaultTexts(S);
    SilentBox horizon, lags;
    return applyHamilton(S, ctx.host, horizon, ctx.value("horizon", defaults.horizon), lags,
                         ctx.value("lags", defaults.lags), fitted);
}

// Other data have no usual choice: both options are needed.
int checkHamiltonChoice(CliContext& ctx, const SESSION& S)
{
    if (ctx.has("horizon") && ctx.has("lags")) return CLI_DONE;
    const HamiltonBoxTexts defaults = hamiltonDefaultTexts(S);
    if (!defaults.horizon.empty()) return CLI_DONE;
    return ctx.usage("--horizon H and --lags P are needed for data that are neither annual, quarterly nor monthly");
}

}  // namespace

int cmdHamilton(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    const bool trend = ctx.has("trend"), cycle = ctx.has("cycle"), coefficients = ctx.has("coefficients");
    if (!trend && !cycle && !coefficients) return ctx.usage("name --trend PATH, --cycle PATH or --coefficients");
    if (const int usage = cliDistinctOutputs(ctx, {"trend", "cycle", "table"}); usage != CLI_DONE) return usage;

    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    if (const int usage = checkHamiltonChoice(ctx, S); usage != CLI_DONE) return usage;

    trendex::HamiltonRegression fitted;
    if (!applyHamiltonFromOptions(ctx, S, &fitted)) return CLI_REFUSED;

    // The first value belongs to point p + h - 1 of the data (counted from 0).
    const std::int32_t first = S.FILTERSPEC.FILTERSPAN + S.FILTERSPEC.FILTERORDER - 1;
    CliOutputs outputs(ctx);
    if (trend && !outputs.series(ctx.value("trend"), S.TRENDBOX, S.TRENDVECTOR, first)) return CLI_REFUSED;
    if (cycle && !outputs.series(ctx.value("cycle"), S.RESIDUEBOX, S.RESIDUEVEC, first)) return CLI_REFUSED;
    if (const int written = outputs.commit(); written != CLI_DONE) return written;
    if (coefficients) {
        for (std::size_t i = 0; i < fitted.coefficients.size(); ++i)
            ctx.out << "b[" << i << "] = " << cliNumber(fitted.coefficients[i], EXACTDIGITS) << '\n';
        for (std::size_t i = 0; i < fitted.standardErrors.size(); ++i)
            ctx.out << "se[" << i << "] = " << cliNumber(fitted.standardErrors[i], EXACTDIGITS) << '\n';
    }
    return CLI_DONE;
}

int plotHamilton(CliContext& ctx, SESSION& S)
{
    if (const int usage = checkHamiltonChoice(ctx, S); usage != CLI_DONE) return usage;
    return applyHamiltonFromOptions(ctx, S, nullptr) ? CLI_DONE : CLI_REFUSED;
}
