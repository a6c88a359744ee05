// trendex-cli polytrend FILE --degree N ...: the polynomial trend of the
// regression page, by ordinary least squares or, with a weight profile, by
// weighted least squares as the weights page fits it; and the polytrend,
// residuals and weights graphs of `plot`.
#include <memory>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "app/cli/polyfit.h"
#include "steps/polysteps.h"

const char* polytrendHelp()
{
    return "usage: trendex-cli polytrend FILE --degree N [--trend PATH] [--residuals PATH]\n"
           "           [--profile uniform|cosine|quadratic|crenellated [--min W] [--max W] [--mid PERCENT]]\n"
           "           [--coefficients] [options]\n"
           "\n"
           "Fits the polynomial trend of degree N (1 to 15) in the time index 0, 1, ...\n"
           "as the polynomial regression page does: by ordinary least squares, or, when\n"
           "--profile is given, by weighted least squares with the weights page's\n"
           "profile:\n"
           "  --profile P  uniform, cosine (bell), quadratic or crenellated\n"
           "  --min W      the minimum weight, on the middle segment (1 to 80; default 1)\n"
           "  --max W      the maximum weight, at the ends (1 or more; needed by the\n"
           "               shaped profiles; the uniform profile weighs every point 1)\n"
           "  --mid PERCENT\n"
           "               the middle segment, per cent of the sample (0 to 80; default\n"
           "               0, 50 for the crenellated profile)\n"
           "The degree and the weights are checked as the pages check them, with their\n"
           "messages. --trend writes the trend, --residuals the data less the trend;\n"
           "--coefficients prints the regression page's list of the coefficients of\n"
           "the rising powers of the time index. At least one of the three is needed.\n";
}

namespace {

constexpr CliChoice<std::int32_t> PROFILES[] = {
    {"uniform", CONSTANTWGTS},
    {"cosine", COSINEWGTS},
    {"quadratic", QUADWGTS},
    {"crenellated", CASTLEWGTS},
};

// A weight option as the page checks its box (the option's text is complete,
// so a lone sign or point is no number); false after its message.
bool enterWeight(CliContext& ctx, SESSION& S, const char* option,
                 ENTRYCHECK (*enter)(SESSION&, Host&, EntryBox&, const std::string&, TYPING))
{
    if (!ctx.has(option)) return true;
    SilentBox box;
    return enter(S, ctx.host, box, ctx.value(option), TYPING::COMPLETE) == ENTRYCHECK::ACCEPTED;
}

// For the plot graphs: checks the options; the fit itself runs in
// plotPolynomialFit.
int checkPlotOfFit(CliContext& ctx, std::int32_t& scheme)
{
    if (const int usage = checkFitOptions(ctx, scheme); usage != CLI_DONE) return usage;
    const bool weightsGraph = ctx.value("graph") == "weights";
    if (weightsGraph && (scheme == 0 || scheme == CONSTANTWGTS))
        return ctx.usage(
            "--graph weights needs --profile cosine, quadratic or crenellated (the weights page "
            "plots no uniform weights)");
    return CLI_DONE;
}

}  // namespace

// The checks of the options that need no data: a degree is given, a known
// profile, weights only with a profile. scheme := the profile's, or 0 for
// ordinary least squares. CLI_DONE or a usage error.
int checkFitOptions(CliContext& ctx, std::int32_t& scheme)
{
    if (!ctx.has("degree")) return ctx.usage("--degree N is needed");
    scheme = 0;
    if (const int usage = cliChoose(ctx, "profile", PROFILES, scheme); usage != CLI_DONE) return usage;
    if (!ctx.has("profile")) return cliRefuseGiven(ctx, {"min", "max", "mid"}, "needs --profile");
    return CLI_DONE;
}

// Checks the degree and the weights as the pages do and fits the trend through
// the pages' own steps, which request their plots from the host. The series
// has been read into S.
int fitPolyTrend(CliContext& ctx, SESSION& S, std::int32_t scheme)
{
    std::int32_t degree = 0;
    bool degreeSpecified = false;
    SilentBox box;
    if (ENTERDEGREE(ctx.host, box, ctx.value("degree"), degree, degreeSpecified, TYPING::COMPLETE) !=
        ENTRYCHECK::ACCEPTED)
        return CLI_REFUSED;
    if (scheme == 0) {
        auto weights = std::make_unique<LONGVECTOR>();
        return FITBYORDINARYLEASTSQUARES(S, ctx.host, *weights, degree) ? CLI_DONE : CLI_REFUSED;
    }
    CHOOSEWEIGHTPROFILE(S, scheme);
    if (!enterWeight(ctx, S, "min", ENTERMINWGT)) return CLI_REFUSED;
    if (!enterWeight(ctx, S, "max", ENTERMAXWGT)) return CLI_REFUSED;
    if (!enterWeight(ctx, S, "mid", ENTERMIDSEGMENT)) return CLI_REFUSED;
    return FITBYWEIGHTEDLEASTSQUARES(S, ctx.host, degree) ? CLI_DONE : CLI_REFUSED;
}

int cmdPolytrend(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    std::int32_t scheme = 0;
    if (const int usage = checkFitOptions(ctx, scheme); usage != CLI_DONE) return usage;
    const bool trend = ctx.has("trend"), residuals = ctx.has("residuals"), coefficients = ctx.has("coefficients");
    if (!trend && !residuals && !coefficients)
        return ctx.usage("name --trend PATH, --residuals PATH or --coefficients");
    if (const int usage = cliDistinctOutputs(ctx, {"trend", "residuals", "table"}); usage != CLI_DONE) return usage;

    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    if (const int fitted = fitPolyTrend(ctx, S, scheme); fitted != CLI_DONE) return fitted;

    CliOutputs outputs(ctx);
    if (trend && !outputs.series(ctx.value("trend"), S.TRENDBOX, S.TRENDVECTOR)) return CLI_REFUSED;
    if (residuals && !outputs.series(ctx.value("residuals"), S.RESIDUEBOX, S.RESIDUEVEC)) return CLI_REFUSED;
    if (const int written = outputs.commit(); written != CLI_DONE) return written;
    if (coefficients)
        for (const std::string& line : POLYCOEFFICIENTLINES(S.POLYPARAS)) ctx.out << line << '\n';
    return CLI_DONE;
}

// The polytrend, residuals and weights graphs: the fit with the plots it
// requests (cmdPlot keeps them and draws the one the graph names).
int plotPolynomialFit(CliContext& ctx, SESSION& S)
{
    std::int32_t scheme = 0;
    if (const int usage = checkPlotOfFit(ctx, scheme); usage != CLI_DONE) return usage;
    return fitPolyTrend(ctx, S, scheme);
}
