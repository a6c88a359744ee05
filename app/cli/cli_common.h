// What every command of trendex-cli shares: the command table entry, the
// parsed command line, the console host that stands in for the message boxes,
// the read of the data file with the read-the-data dialog's choices, the
// checks of options (choices, options out of place, outputs naming one file),
// the writing of outputs (all of them or none) and the numbers printed.
//
// Adding a command: write `int cmdNAME(CliContext& ctx)` in a file of its own
// in app/cli/, and add one line to the table in app/cli/commands.cpp (its
// options, its help). A picture of the command for `trendex-cli plot` is one
// line in the table of app/cli/cmd_plot.cpp (app/cli/plot_graphs.h).
//
// How a command drives a page's steps (the one way; every command does it so):
//
//   1. Check what needs no data, each failure a usage error (CLI_USAGE, exit
//      status 2) before anything is read or written: ctx.oneFile(); the
//      choices (cliChoose: --filter, --profile, ...); the options that have
//      no place with the choices made (cliRefuseGiven); at least one output;
//      the outputs name different files (cliDistinctOutputs); --screen and
//      --frame (cliScreenAndFrame) where a frame is laid out.
//   2. Read FILE into a fresh session with cliReadSeries: the program's read
//      item, the read-the-data dialog answered from --frequency, --start and
//      --name.
//   3. Run the page's steps (steps/) as the page's controls run them, with
//      the option texts for the texts of its boxes: the buttons' steps
//      (CHOOSE...), then the step of the list line or button that acts. A box
//      whose page filters its keys gets the option's text through its key
//      rule first (keysPass of steps/typedtext.h), so a key the page would
//      refuse is refused with the page's message. A page the steps request
//      (the impulse page, the bandstop page) is answered by setting
//      ctx.host.answerPage for the call, which drives that page's own steps
//      from the options. Each step shows its refusal through the console
//      host, and the command returns CLI_REFUSED (exit status 1).
//   4. Take what the outputs need from the session after each step (a later
//      step may overwrite PLOTVECTOR and the like), then stage every output
//      with CliOutputs and commit them: every file is written, or none is
//      changed. Print what goes to standard output after the commit.
//
// The graphs of `plot` run step 3 in their prepare function; cmdPlot keeps
// every plot the steps request and draws the one of the graph's type.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/host.h"
#include "engine/delimited.h"
#include "io/reader.h"

// Exit statuses.
constexpr int CLI_DONE = 0;     // done
constexpr int CLI_REFUSED = 1;  // the data could not be read or the action was refused
constexpr int CLI_USAGE = 2;    // a usage error

// Options of every command that reads a data file, and of every command that
// writes a series or a table; use them in the options field of the table.
#define CLI_READ_OPTIONS "join= frequency= start= name= column="
#define CLI_WRITE_OPTIONS "digits="

struct CliContext;

struct CliCommand {
    const char* name;
    const char* summary;  // one line, for trendex-cli --help
    const char* help;     // usage and description, for trendex-cli NAME --help;
                          // the common options are described after it
    // The options the command accepts, separated by blanks: "out=" takes a
    // value (--out PATH or --out=PATH), "diff?" takes a value only when the
    // next argument is a whole number (--diff or --diff 2), "log" is a flag.
    const char* options;
    int (*run)(CliContext&);
};

// The command table (app/cli/commands.cpp).
const std::vector<CliCommand>& cliCommands();

// The read-the-data dialog's choices, from --frequency, --start and --name.
// After a delimited file, what the options leave out is what the file's dates
// and header fill in (as the dialog opens filled in).
struct READDIALOGANSWERS {
    int frequency = OTHER;
    bool frequencyGiven = false;
    std::string startYear;  // the year part of --start
    std::string startPart;  // its quarter or month part
    bool startGiven = false;
    std::optional<std::string> name;
};

// Stands in for the program's message boxes, dialogs and pages: every message
// goes to the error stream as one line "message: TEXT" (a line break inside
// the text becomes a blank). A question is answered by the option given to
// answerBy (--join yes); without one the answer is no, and the line says so.
// The file-open dialog chooses fileToOpen. The read-the-data dialog is
// answered from readAnswers with the dialog's own checks; another page only by
// answerPage, when a command sets it; no file is saved nor folder chosen
// through a dialog. A plot requested is not shown (so no picture of it is
// written to a folder), but the session gets the frame the plot window would
// give it on a screen of screenWidth x screenHeight pixels; with keepPlots the
// session is kept as the plot window would have drawn it.
class ConsoleHost : public Host {
public:
    explicit ConsoleHost(std::ostream& errors) : err(errors) {}

    // Questions are answered by `answer`, noting the option that gave it
    // ("--join yes", "--diff 2").
    void answerBy(bool answer, const std::string& option);

    std::optional<std::string> fileToOpen;
    READDIALOGANSWERS readAnswers;
    // --column: the value column of a delimited file, by name or number.
    std::optional<std::string> column;
    // Answers a page other than the read-the-data dialog, as requestPage does.
    std::function<bool(SESSION&, const PAGEREQUEST&)> answerPage;
    bool readDialogAnswered = false;
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool keepPlots = false;
    // The session at each plot requested, in order (with keepPlots).
    std::vector<std::unique_ptr<SESSION>> plots;

    void message(const std::string& text) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<std::string> saveFile() override;
    std::optional<std::string> saveFileAs(const std::string& filter, const std::string& suggestedName) override;
    std::optional<std::string> chooseFolder(const std::string& title) override;
    void showPlot(SESSION& S) override;
    bool requestPage(SESSION& S, const PAGEREQUEST& request) override;
    // --column when given; else the only column, or none of several (the
    // reader's refusal then lists them).
    std::optional<std::string> chooseColumn(const std::vector<std::string>& columns) override;

private:
    void say(const std::string& text, const std::string& note = std::string());
    std::ostream& err;
    std::optional<bool> answer_;
    std::string answerOption_;
};

struct CliContext {
    CliContext(std::ostream& output, std::ostream& errors) : out(output), err(errors), host(errors) {}

    const CliCommand* command = nullptr;
    std::vector<std::string> files;                            // the arguments that are not options
    std::vector<std::pair<std::string, std::string>> options;  // name (no dashes), value; in the order given
    std::ostream& out;
    std::ostream& err;
    ConsoleHost host;

    // Set by the common option checks before the command runs (the answers
    // of the read-the-data dialog go to host.readAnswers).
    int digits = 0;  // --digits, 0 for the saved-series format
    // The page parameters in centimetres (plot's --frame), set before the read.
    double frameWidth = MAXBOXWIDTH;
    double frameHeight = MAXBOXHEIGHT;

    // Set by cliReadSeries.
    READRESULT read;
    bool choicesAccepted = false;  // the frequency, start date and name passed the dialog's checks
    // The series read, its name and the dates its delimited outputs and
    // --table are written with: the file's own dates when --frequency and
    // --start left them as they were, else those of the session's frequency
    // and start date (an index column for undated data).
    std::vector<double> data;
    std::string dataName;
    trendex::DateAxis axis;

    bool has(const std::string& name) const;
    // The value of the last --name given, or fallback.
    std::string value(const std::string& name, const std::string& fallback = std::string()) const;

    // Writes "trendex-cli: PROBLEM" and a pointer to the help; returns CLI_USAGE.
    int usage(const std::string& problem);
    // Writes "trendex-cli: REASON"; returns CLI_REFUSED.
    int refuse(const std::string& reason);
    // Usage error unless exactly one FILE was given.
    bool oneFile();
};

// Reads FILE (files[0]) into a freshly started session exactly as the
// program's read item does (READTHEDATA, with the page parameters of the
// frame), the read-the-data dialog answered with the choices of --frequency,
// --start and --name under the dialog's checks and messages (over what a
// delimited file's dates and header fill in). True when a series of at least
// one observation was read from the whole file and the choices passed; a read
// that stopped before the end of the file (where the desktop program keeps
// the observations before it) is refused here. ctx.read and
// ctx.choicesAccepted tell the rest.
bool cliReadSeries(CliContext& ctx, SESSION& S);

// ---- checking options ----------------------------------------------------------------
// Whether an options field (as in the command table: "out= diff? log") lists
// the option NAME, whatever its kind.
bool cliListsOption(const char* options, const std::string& name);

// One value of a choice option: its text on the command line and what it
// chooses.
template <class VALUE>
struct CliChoice {
    const char* name;
    VALUE value;
};

enum class CliNeed { optional, required };

// "a, b or c" (between "or") or "a|b|c" (between "|") of the names.
std::string cliChoiceList(const std::vector<std::string>& names, const char* between);

// The value of --OPTION, which must name one of CHOICES (an array or vector
// of CliChoice). Without the option: a usage error "--OPTION a|b|c is needed"
// when it is required, else CLI_DONE with value as it was. A text that names
// none: "--OPTION takes a, b or c, not 'TEXT'". CLI_DONE or CLI_USAGE.
template <class CHOICES, class VALUE>
int cliChoose(CliContext& ctx, const char* option, const CHOICES& choices, VALUE& value,
              CliNeed need = CliNeed::optional)
{
    std::vector<std::string> names;
    for (const auto& choice : choices) names.emplace_back(choice.name);
    if (!ctx.has(option)) {
        if (need == CliNeed::optional) return CLI_DONE;
        return ctx.usage(std::string("--") + option + " " + cliChoiceList(names, "|") + " is needed");
    }
    const std::string given = ctx.value(option);
    for (const auto& choice : choices) {
        if (given == choice.name) {
            value = choice.value;
            return CLI_DONE;
        }
    }
    return ctx.usage(std::string("--") + option + " takes " + cliChoiceList(names, "or") + ", not '" + given + "'");
}

// A usage error "--OPTION WHY" for the first of OPTIONS given, where it has
// no place ("is not a parameter of the hp filter", "needs --degree");
// CLI_DONE when none of them is given.
int cliRefuseGiven(CliContext& ctx, std::initializer_list<const char*> options, const std::string& why);

// A usage error "--A and --B name the same file" when two of the OPTIONS
// given name one file (the same path, however written: "out.txt",
// "./out.txt", a link to it); CLI_DONE otherwise.
int cliDistinctOutputs(CliContext& ctx, std::initializer_list<const char*> options);

// ---- writing outputs -------------------------------------------------------------------
// The significant digits that give a double back exactly.
constexpr int EXACTDIGITS = 17;

// The files a command writes: every one of them, or none. Each output is first
// written completely, flushed to disk, to a file of its own beside its PATH
// (PATH.partXXXXXX), and nothing at PATH changes; commit() then puts the
// outputs in place one after the other by renaming. A file that an output
// replaces is kept aside (PATH.oldXXXXXX, a second link to it where the file
// system has links, else the file itself moved) until every output is in
// place, so that when any output cannot be put in place every file that was
// replaced gets its content back and every new one goes. What is staged and
// not committed is removed when the object goes; nothing else is left.
//
// A failure shows "cannot write PATH: REASON" (the system's reason, or the
// value that is not a finite number) and the command returns CLI_REFUSED.
class CliOutputs {
public:
    explicit CliOutputs(CliContext& context) : ctx(context) {}
    ~CliOutputs();
    CliOutputs(const CliOutputs&) = delete;
    CliOutputs& operator=(const CliOutputs&) = delete;

    // A series (values 0 .. NOPUNCT - 1 of the record) in the program's
    // saved-series format, or with --digits significant digits. A path ending
    // in .csv or .tsv gets a delimited table instead: a header row, then a row
    // per value with its date (ctx.axis) and the value (four decimals, or
    // --digits significant digits), the column named after the option that
    // gave the path (trend, cycle, ...). Every series staged also goes to the
    // --table file, which commit stages first. A series that begins later
    // than the data (the Hamilton filter's) names the point of the data its
    // first value belongs to: the dates before it have empty fields.
    bool series(const std::string& path, const RBOX& box, const LONGVECTOR& values, std::int32_t firstPoint = 0);
    // A two-column table (a spectrum, a gain): 17 significant digits unless
    // --digits asks for fewer.
    bool points(const std::string& path, const POINTSVECTOR& values, int count);
    // values[0 .. count - 1] as two columns, the whole-number index and the
    // value (17 significant digits unless --digits asks for fewer).
    bool indexedValues(const std::string& path, const LONGVECTOR& values, std::int32_t count);
    // Any other output: write makes the whole file at the staged path it is
    // given (replacing the empty file there; WRITETEXTFILEATOMICALLY of
    // io/writer.h does), or returns false with the reason in error.
    bool stage(const std::string& path,
               const std::function<bool(const std::string& staged, std::string& error)>& write);

    // A command whose --table is a table of its own (compare: the cycles side
    // by side) stages it here, with the dates of the series read; commit then
    // makes no table of the data and the components.
    bool ownTable(std::span<const trendex::DelimitedColumn> columns);

    // Puts every output staged in its place. CLI_DONE, or CLI_REFUSED after
    // the message with every file as it was before.
    int commit();

private:
    struct Staged {
        std::string path;
        std::string staged;
    };
    struct Component {
        std::string name;
        std::vector<double> values;  // NaN where the series has no value
    };
    bool refuse(const std::string& path, const std::string& reason);
    // The name of the option whose value is path ("trend", "cycle"; the
    // series' name for --out).
    std::string columnName(const std::string& path) const;
    bool stageTable();
    CliContext& ctx;
    std::vector<Staged> staged_;
    std::vector<Component> components_;
    bool tableStaged_ = false;
};

// The gain a page left in PLOTVECTOR[0 .. PLOTBOX.NOPUNCT] as (frequency,
// gain) pairs, at the frequencies the gain routine used (GAINFREQUENCIES of
// numerics/filtergains.h); returns their count.
int cliGainPoints(const SESSION& S, POINTSVECTOR& points);

// ---- printing --------------------------------------------------------------------------
// A number for standard output, with the full stop whatever the user's
// locale: as printf's %.DIGITSg gives it in the C locale (DIGITS significant
// digits, trailing zeros dropped, exponent notation below 1e-4 and from
// 1e+DIGITS): 10 digits for the numbers of describe, EXACTDIGITS for numbers
// that must give their double back.
std::string cliNumber(double value, int digits = 10);
// annual, quarterly, monthly or other.
const char* cliFrequencyName(int DATAFREQUENCY);

// The whole tool, on given streams (trendexCliMain passes std::cout and
// std::cerr); args excludes the program name.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
