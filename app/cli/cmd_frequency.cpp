// trendex-cli frequency FILE --filter ...: the frequency-filter page, with the
// polynomial trend of the regression page and the synthetic segment of the
// trend-removal dialog before it when asked for; and the freq-* and extension
// graphs of `plot`.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"
#include "app/cli/polyfit.h"
#include "steps/freqsteps.h"
#include "steps/segmentsteps.h"

// Runs the frequency filters for both the frequency command and the frequency graphs of plot. The
// options are gathered in a FrequencyChoice and checked without looking at the series;
// runFrequency then fits the polynomial trend, adds the synthetic segment and applies the filter,
// in that order, since each step works on what the one before left in the SESSION. cmdFrequency
// finally writes the session's series to files, while plotFrequency stops after the run and leaves
// the drawing to its caller. Whether --degree was given decides throughout if residuals or the
// data themselves are filtered, and so which outputs and graphs exist.
const char* frequencyHelp()
{
    return "usage: trendex-cli frequency FILE --filter lowpass|bandpass|bandstop|butterworth|hp [parameters]\n"
           "           [--degree N [weights]] [--extend taper|morph --length L] [outputs] [options]\n"
           "\n"
           "Applies a filter of the frequency-filter page. Parameters, checked as the\n"
           "page checks them and with its messages:\n"
           "  --cutoff DEGREES     lowpass (above 0, at most 180), butterworth (0 to 180)\n"
           "  --lower DEGREES --upper DEGREES\n"
           "                       bandpass (0 < lower < upper <= 180)\n"
           "  --order N            butterworth (1 to 15)\n"
           "  --lambda L           hp, the smoothing parameter (0 to 20000)\n"
           "  --neighbours LIST    bandstop: the numbers of neighbouring frequencies the\n"
           "                       bandstop page removes with each seasonal frequency,\n"
           "                       comma separated in the page's order: quarterly data\n"
           "                       below 90, above 90, below 180 degrees; monthly data\n"
           "                       below 30, above 30, below 60, above 60, ..., below 180.\n"
           "                       Missing or empty entries count 0.\n"
           "Without --degree the data are treated as not detrended: the filter works on\n"
           "their twofold differences and re-inflates them (lowpass, bandpass,\n"
           "butterworth, hp). With --degree N (and the weight options of polytrend:\n"
           "--profile, --min, --max, --mid) a polynomial trend is fitted first and its\n"
           "residuals are filtered; the trend is then the polynomial plus the cycle. The\n"
           "bandstop needs --degree and quarterly or monthly data.\n"
           "\n"
           "The synthetic segment of the trend-removal dialog, added to the polynomial\n"
           "residuals before the filter (needs --degree):\n"
           "  --extend taper --length PERCENT\n"
           "                       tapered extrapolations at both ends, each PERCENT of\n"
           "                       the data long (at most 50)\n"
           "  --extend morph --length L\n"
           "                       a circular morph of L years for quarterly and monthly\n"
           "                       data, of L per cent of the data otherwise (at most half\n"
           "                       the data)\n"
           "\n"
           "Outputs, at least one:\n"
           "  --trend PATH         the trend (without --degree: lowpass, butterworth, hp)\n"
           "                       or the trend-cycle, polynomial plus cycle (with --degree)\n"
           "  --cycle PATH         the cycle: the data less the trend, or the bandpass\n"
           "                       component (without --degree); the filtered residuals\n"
           "                       (with --degree)\n"
           "  --residuals PATH     the data less the trend (the trend-cycle with --degree)\n"
           "  --seasonal PATH      bandstop: the seasonal component over the data's points\n"
           "  --adjusted PATH      bandstop: the seasonally adjusted data\n"
           "  --turning-points     lowpass with --degree: prints 'turning_points: COUNT'\n"
           "                       and a line 'turning_point: PIXEL' for each turning point\n"
           "                       of the cycle, a pixel offset from the left edge of the\n"
           "                       plot frame; --frame WxH (default 18x12 centimetres) and\n"
           "                       --screen WxH (default 1920x1080) as for plot set the\n"
           "                       frame\n";
}

namespace {

// Read in both directions: cliChoose goes from the word to the family, filterName from the family
// back to the word for messages. A family should therefore stand here once.
constexpr CliChoice<std::int32_t> FILTERS[] = {
    {"lowpass", IDEALLOWPASS},    {"bandpass", IDEALBANDPASS}, {"bandstop", IDEALDESEASONING},
    {"butterworth", BUTTERWORTH}, {"hp", HODRICKPRESCOTT},
};
// NONE has no word of its own; it is what a choice holds until --extend is given.
constexpr CliChoice<SEGMENTCHOICE> SEGMENTS[] = {{"taper", SEGMENTCHOICE::TAPER}, {"morph", SEGMENTCHOICE::MORPH}};

// The parameter options, and the families that take each.
struct Parameter {
    const char* option;
    // The second place is 0 when a single family takes the option. An option shared by three
    // families would need a wider array and a longer test in takes.
    std::int32_t families[2];
};
constexpr Parameter PARAMETERS[] = {
    {"cutoff", {IDEALLOWPASS, BUTTERWORTH}}, {"lower", {IDEALBANDPASS, 0}},
    {"upper", {IDEALBANDPASS, 0}},           {"order", {BUTTERWORTH, 0}},
    {"lambda", {HODRICKPRESCOTT, 0}},        {"neighbours", {IDEALDESEASONING, 0}},
};

// The outputs that are series written to files. writeOutputs has its own table under the same
// names, and checkOutputs repeats them in its test for distinct paths, so a new output has to be
// entered in all three places.
constexpr const char* OUTPUTS[] = {"trend", "cycle", "residuals", "seasonal", "adjusted"};

// What was chosen on the command line.
struct FrequencyChoice {
    std::int32_t family = 0;                      // 0 when no --filter (the extension graph only)
    std::int32_t scheme = 0;                      // the weight profile of the fit, 0 for ordinary least squares
    bool detrended = false;                       // --degree: the residuals of a polynomial trend are filtered
    SEGMENTCHOICE segment = SEGMENTCHOICE::NONE;  // --extend
    // Set by checkChoice from the option, or by plotFrequency for the graph that needs the turning
    // points.
    bool turningPoints = false;
    std::vector<std::string> neighbours;  // the texts of the bandstop page's boxes, in entry order
};

// Gives an empty text for a family that is not in the table, such as 0; checkChoice handles 0
// itself before it calls this.
const char* filterName(std::int32_t family)
{
    for (const auto& f : FILTERS)
        if (f.value == family) return f.name;
    return "";
}

bool takes(const Parameter& p, std::int32_t family) { return p.families[0] == family || p.families[1] == family; }

// Empty items are kept because the place of an item decides which box of the bandstop page it is
// typed into. The text "1,,2," gives four items: 1, empty, 2, empty. An empty text gives none.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) items.push_back(item);
    // getline reports no item after a final comma, so the empty last one is added by hand.
    if (!text.empty() && text.back() == ',') items.emplace_back();
    return items;
}

// The checks of the options that need no data. CLI_DONE or a usage error.
int checkChoice(CliContext& ctx, FrequencyChoice& choice, bool filterNeeded)
{
    // The filter may be missing only for the extension graph, which shows the series before any
    // filter is applied.
    const CliNeed need = filterNeeded ? CliNeed::required : CliNeed::optional;
    if (const int usage = cliChoose(ctx, "filter", FILTERS, choice.family, need); usage != CLI_DONE) return usage;
    for (const Parameter& p : PARAMETERS) {
        // Parameters of another family are refused rather than ignored: --order with --filter hp
        // ends here, since only butterworth takes it.
        if (takes(p, choice.family)) continue;
        const std::string family = choice.family == 0 ? "(none given)" : filterName(choice.family);
        if (const int usage = cliRefuseGiven(ctx, {p.option}, "is not a parameter of --filter " + family);
            usage != CLI_DONE)
            return usage;
    }
    choice.detrended = ctx.has("degree");
    // checkFitOptions also fills in the weight profile that fitPolyTrend gets later. Without
    // --degree there is no fit to weight, so the weight options are refused instead of being
    // dropped silently.
    if (choice.detrended) {
        if (const int usage = checkFitOptions(ctx, choice.scheme); usage != CLI_DONE) return usage;
    } else if (const int usage = cliRefuseGiven(ctx, {"profile", "min", "max", "mid"}, "needs --degree");
               usage != CLI_DONE) {
        return usage;
    }
    if (const int usage = cliChoose(ctx, "extend", SEGMENTS, choice.segment); usage != CLI_DONE) return usage;
    // --extend, --length and --degree are tied together: --extend needs both of the others, and
    // --length alone is refused. addSegment can therefore count on a length having been given and
    // on a fit having been made.
    if (ctx.has("extend")) {
        if (!ctx.has("length")) return ctx.usage("--extend needs --length");
        if (!choice.detrended)
            return ctx.usage(
                "--extend needs --degree: the synthetic segment extends the residuals of a polynomial trend");
    } else if (const int usage = cliRefuseGiven(ctx, {"length"}, "needs --extend taper|morph"); usage != CLI_DONE) {
        return usage;
    }
    choice.turningPoints = ctx.has("turning-points");
    // plotFrequency sets this flag after checkChoice has returned and so passes by this test; the
    // condition of its turning-point graph demands the same two options.
    if (choice.turningPoints && !(choice.family == IDEALLOWPASS && choice.detrended))
        return ctx.usage(
            "--turning-points needs --filter lowpass and --degree (the turning points of the cycle of "
            "polynomial residuals)");
    if (ctx.has("neighbours")) {
        choice.neighbours = splitList(ctx.value("neighbours"));
        // The series has not been read yet, so the frequency comes from the answers prepared for
        // the reading. Every frequency other than QUARTERLY is held to the monthly number of
        // boxes. The help lists three boxes for quarterly data, so there a list of four would be
        // one too many.
        const int frequency = ctx.host.readAnswers.frequency;
        const std::size_t entries = frequency == QUARTERLY ? BANDSTOPENTRIES(QUARTERLY) : BANDSTOPENTRIES(MONTHLY);
        if (choice.neighbours.size() > entries)
            return ctx.usage("--neighbours takes at most " + std::to_string(entries) + " numbers for " +
                             (frequency == QUARTERLY ? "quarterly" : "monthly") + " data");
    }
    return cliScreenAndFrame(ctx);
}

// Which outputs the chosen filter and route produce. CLI_DONE or a usage error.
int checkOutputs(CliContext& ctx, const FrequencyChoice& choice)
{
    const bool bandstop = choice.family == IDEALDESEASONING;
    // A bandpass of data that were not detrended yields a component but no trend, and hence no
    // data less the trend; that leaves --cycle as its one output.
    const bool bandpassOfLevels = choice.family == IDEALBANDPASS && !choice.detrended;
    // The turning points are printed, not written to a file, yet they count as an output:
    // --turning-points alone is enough.
    bool any = choice.turningPoints;
    for (const char* output : OUTPUTS) {
        if (!ctx.has(output)) continue;
        any = true;
        const std::string name = output;
        // These two belong to the bandstop and to nothing else, so the tests below refuse them for
        // other filters and refuse the other three for the bandstop.
        const bool seasonal = name == "seasonal" || name == "adjusted";
        if (seasonal && !bandstop) return ctx.usage("--" + name + " needs --filter bandstop");
        if (!seasonal && bandstop) return ctx.usage("--filter bandstop gives --seasonal and --adjusted, not --" + name);
        if ((name == "trend" || name == "residuals") && bandpassOfLevels)
            return ctx.usage("the bandpass filter of data not detrended gives only --cycle (--" + name +
                             " needs --degree)");
    }
    // Tested after the loop, so that an output the filter cannot give gets its own message first.
    if (!any)
        return ctx.usage(
            "name at least one output: --trend, --cycle, --residuals, --seasonal, --adjusted "
            "or --turning-points");
    // The table path is compared as well, though --table is not among the outputs counted above.
    return cliDistinctOutputs(ctx, {"trend", "cycle", "residuals", "seasonal", "adjusted", "table"});
}

// The synthetic segment of the trend-removal dialog, as CONTINUE makes it with
// the segment chosen and the length typed. CLI_DONE or CLI_REFUSED.
int addSegment(CliContext& ctx, SESSION& S, const FrequencyChoice& choice)
{
    const std::string length = ctx.value("length");
    // The length goes through the same key rules as typing in the dialog's box, before the step
    // sees it.
    if (!keysPass(ctx.host, lengthKeys, length)) return CLI_REFUSED;
    // Both are filled by the step but not used here; its return value and the session's flag
    // decide the result.
    bool proceed = true;
    double points = 0;
    if (!TRENDREMOVALCONTINUE(S, ctx.host, choice.segment, length, proceed, points)) return CLI_REFUSED;
    // The step can succeed without having added a segment. Since one was asked for, that counts as
    // refused, and the filter does not run on residuals that were never extended.
    return S.DATAEXTRAPOLATED ? CLI_DONE : CLI_REFUSED;
}

// The bandstop page answered from --neighbours: the counts typed into its
// boxes and CONTINUE; without --neighbours it is left with RETURN.
bool answerBandstop(CliContext& ctx, SESSION& S, const FrequencyChoice& choice)
{
    if (choice.neighbours.empty()) return true;
    for (std::size_t k = 0; k < choice.neighbours.size(); ++k) {
        // Boxes are numbered from 1 and the list from 0: the first count goes to
        // SEASONALADDITIONS[1]. A text that fails its key rules stops the loop, and the page is
        // then not continued.
        const auto entry = static_cast<std::int32_t>(k + 1);
        if (!keysPass(ctx.host, neighbourKeys(S.DATABOX.DATAFREQUENCY, entry), choice.neighbours[k])) return false;
        S.SEASONALADDITIONS[entry] = choice.neighbours[k];
    }
    return BANDSTOPCONTINUE(S, ctx.host);
}

// The frequency-filter page's CONTINUE with the parameters of the options,
// each typed into its box. CLI_DONE or CLI_REFUSED.
int applyFilter(CliContext& ctx, SESSION& S, const FrequencyChoice& choice)
{
    OPENFREQUENCYFILTERS(S);
    CHOOSEFREQUENCYFILTER(S, choice.family);
    // Assigned after the page has been opened and the filter chosen, so the value of the choice is
    // the one in force when the filter runs.
    S.FINDTURNPOINTS = choice.turningPoints;
    struct Box {
        const char* option;
        FREQUENCYBOX box;
        std::string* text;
    };
    FREQUENCYENTRIES entries;
    // cutoff and upper fill the same box. They cannot meet in one run, because checkChoice allows
    // cutoff for lowpass and butterworth only and upper for bandpass only.
    const Box boxes[] = {
        {"order", FREQUENCYBOX::FILTERORDER, &entries.ORDER},
        {"lower", FREQUENCYBOX::LOWERCUTOFF, &entries.LOWERCUT},
        {"upper", FREQUENCYBOX::UPPERCUTOFF, &entries.UPPERCUT},
        {"cutoff", FREQUENCYBOX::UPPERCUTOFF, &entries.UPPERCUT},
        {"lambda", FREQUENCYBOX::SMOOTHING, &entries.SMOOTHING},
    };
    for (const Box& b : boxes) {
        // An option left out leaves its entry as FREQUENCYENTRIES made it, and the step below
        // judges that as it judges the page's boxes.
        if (!ctx.has(b.option)) continue;
        *b.text = ctx.value(b.option);
        if (!keysPass(ctx.host, frequencyKeys(b.box), *b.text)) return CLI_REFUSED;
    }
    // The filter step may ask for a further page while it runs. Only the bandstop page is answered
    // here; a request for another page gets false.
    ctx.host.answerPage = [&ctx, &choice](SESSION& s, const PAGEREQUEST& request) {
        return request.page == PAGE::BANDSTOPPAGE && answerBandstop(ctx, s, choice);
    };
    const FREQUENCYOUTCOME outcome = APPLYFREQUENCYFILTER(S, ctx.host, entries);
    // The answer refers to ctx and choice, which belong to the callers, so it is taken away as
    // soon as the step is over.
    ctx.host.answerPage = nullptr;
    return outcome == FREQUENCYOUTCOME::APPLIED ? CLI_DONE : CLI_REFUSED;
}

// The whole run on the series read: the fit, the segment, the filter.
int runFrequency(CliContext& ctx, SESSION& S, const FrequencyChoice& choice)
{
    // The fit has to come first: the segment extends its residuals, and the filter works on those
    // residuals, extended or not.
    if (choice.detrended) {
        if (const int fitted = fitPolyTrend(ctx, S, choice.scheme); fitted != CLI_DONE) return fitted;
    }
    if (choice.segment != SEGMENTCHOICE::NONE) {
        if (const int added = addSegment(ctx, S, choice); added != CLI_DONE) return added;
    }
    // Reached without a filter for the extension graph, which is complete once the segment has
    // been added.
    if (choice.family == 0) return CLI_DONE;
    return applyFilter(ctx, S, choice);
}

// Writes every output asked for and commits them together; a series that fails returns before the
// commit. The turning points are printed last, so they appear only when the files are in place.
int writeOutputs(CliContext& ctx, SESSION& S, const FrequencyChoice& choice)
{
    // With a polynomial trend the residuals are those less the cycle (the
    // Fourier residuals, kept in PLOTVECTOR); otherwise the data less the
    // trend. The seasonal component and the adjusted series are written over
    // the data's points.
    const bool routeB = choice.detrended;
    // The entries refer to the session's own boxes and vectors, so no series is copied. trend and
    // adjusted both read TRENDVECTOR but over different boxes; checkOutputs keeps them out of the
    // same run, as adjusted needs the bandstop and trend is refused with it.
    const struct {
        const char* option;
        const RBOX& box;
        const LONGVECTOR& series;
    } outputs[] = {
        {"trend", S.TRENDBOX, S.TRENDVECTOR},
        {"cycle", S.CYCLEBOX, S.CYCLEVEC},
        {"residuals", routeB ? S.FOURIERRESBOX : S.RESIDUEBOX, routeB ? S.PLOTVECTOR : S.RESIDUEVEC},
        {"seasonal", S.DATABOX, S.SEASONVEC},
        {"adjusted", S.DATABOX, S.TRENDVECTOR},
    };
    CliOutputs files(ctx);
    for (const auto& o : outputs)
        if (ctx.has(o.option) && !files.series(ctx.value(o.option), o.box, o.series)) return CLI_REFUSED;
    if (const int written = files.commit(); written != CLI_DONE) return written;
    if (choice.turningPoints) {
        // Element 0 holds the count and the positions start at element 1. With a count of 2,
        // elements 1 and 2 are printed, three lines in all.
        const std::int32_t count = S.TURNPOINT[0];
        ctx.out << "turning_points: " << count << '\n';
        for (std::int32_t k = 1; k <= count; ++k) ctx.out << "turning_point: " << S.TURNPOINT[k] << '\n';
    }
    return CLI_DONE;
}

// The conditions of the picture a graph type names, for the usage message.
struct FrequencyGraph {
    const char* name;
    // Completes the message "--graph NAME needs ...", so it has to say in words what drawn tests.
    const char* needs;
    bool (*drawn)(const FrequencyChoice&);
};

// The bandpass is left out for the same reason as in checkOutputs: without a polynomial trend it
// has no trend to draw.
bool levelsOfTrend(const FrequencyChoice& c)
{
    return !c.detrended && c.family != 0 && c.family != IDEALDESEASONING && c.family != IDEALBANDPASS;
}
bool cycleOfResiduals(const FrequencyChoice& c) { return c.detrended && c.family != 0 && c.family != IDEALDESEASONING; }
bool bandstopChosen(const FrequencyChoice& c) { return c.family == IDEALDESEASONING; }

// The names are what --graph is compared with. freq-trend joins both routes: a bandpass fails the
// first test without --degree but passes the second with it. The extension graph looks at the
// segment alone, so a filter may be given or not.
const FrequencyGraph FREQUENCYGRAPHS[] = {
    {"freq-trend", "--filter lowpass, butterworth or hp, or with --degree also bandpass",
     [](const FrequencyChoice& c) { return levelsOfTrend(c) || cycleOfResiduals(c); }},
    {"freq-cycle", "--filter lowpass, bandpass, butterworth or hp without --degree",
     [](const FrequencyChoice& c) { return !c.detrended && c.family != 0 && c.family != IDEALDESEASONING; }},
    {"freq-bicycle", "--degree and --filter lowpass, bandpass, butterworth or hp", cycleOfResiduals},
    {"freq-turning-points", "--filter lowpass and --degree",
     [](const FrequencyChoice& c) { return c.detrended && c.family == IDEALLOWPASS; }},
    {"freq-residual-periodogram", "--filter bandstop", bandstopChosen},
    {"freq-seasonal", "--filter bandstop", bandstopChosen},
    {"freq-adjusted", "--filter bandstop", bandstopChosen},
    {"extension", "--degree and --extend taper|morph --length L",
     [](const FrequencyChoice& c) { return c.segment != SEGMENTCHOICE::NONE; }},
};

}  // namespace

// All usage errors are found before the series is read, and the files are written only after the
// whole run has succeeded.
int cmdFrequency(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    FrequencyChoice choice;
    if (const int usage = checkChoice(ctx, choice, true); usage != CLI_DONE) return usage;
    if (const int usage = checkOutputs(ctx, choice); usage != CLI_DONE) return usage;

    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    if (!cliReadSeries(ctx, S)) return CLI_REFUSED;
    if (const int done = runFrequency(ctx, S, choice); done != CLI_DONE) return done;
    return writeOutputs(ctx, S, choice);
}

// Works on the session it is handed and writes no files, so checkOutputs is not called; the
// graph's own condition takes its place.
int plotFrequency(CliContext& ctx, SESSION& S)
{
    const std::string name = ctx.value("graph");
    const FrequencyGraph* graph = nullptr;
    for (const FrequencyGraph& g : FREQUENCYGRAPHS)
        if (name == g.name) graph = &g;
    if (graph == nullptr) return ctx.usage("no frequency graph '" + name + "'");
    const bool extension = name == "extension";
    FrequencyChoice choice;
    // The choice has to be filled before drawn can judge it, so an error in the options themselves
    // is reported ahead of a filter that does not suit the graph.
    if (const int usage = checkChoice(ctx, choice, !extension); usage != CLI_DONE) return usage;
    if (!graph->drawn(choice)) return ctx.usage("--graph " + name + " needs " + graph->needs);
    // The turning-point graph asks for the turning points itself.
    if (name == "freq-turning-points") choice.turningPoints = true;
    // cmdPlot draws the plot of the graph's type among those of the run.
    return runFrequency(ctx, S, choice);
}
