// What every command of trendex-cli shares: the command table entry, the
// parsed command line, the console host that stands in for the message boxes,
// the read of the data file with the read-the-data dialog's choices, and the
// writing of outputs.
//
// Adding a command: write `int cmdNAME(CliContext& ctx)` in a file of its own
// in app/cli/, and add one line to the table in app/cli/commands.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/host.h"
#include "io/reader.h"

// Exit statuses.
constexpr int CLI_DONE = 0;     // done
constexpr int CLI_REFUSED = 1;  // the data could not be read or the action was refused
constexpr int CLI_USAGE = 2;    // a usage error

// Options of every command that reads a data file, and of every command that
// writes a series or a table; use them in the options field of the table.
#define CLI_READ_OPTIONS "join= frequency= start= name="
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
struct READDIALOGANSWERS {
    int frequency = OTHER;
    std::string startYear;  // the year part of --start
    std::string startPart;  // its quarter or month part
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
// --start and --name under the dialog's checks and messages. True when a
// series of at least one observation was read and the choices passed;
// ctx.read and ctx.choicesAccepted tell the rest.
bool cliReadSeries(CliContext& ctx, SESSION& S);

// The significant digits that give a double back exactly.
constexpr int EXACTDIGITS = 17;

// Write a series (values 0 .. NOPUNCT - 1 of the record) or a two-column table
// atomically, with --digits; on failure report "cannot write PATH: reason"
// and return CLI_REFUSED, else CLI_DONE.
int cliWriteSeries(CliContext& ctx, RBOX& box, LONGVECTOR& series, const std::string& path);
int cliWritePoints(CliContext& ctx, const POINTSVECTOR& points, int count, const std::string& path);
// The gain a page left in PLOTVECTOR[0 .. PLOTBOX.NOPUNCT] as (frequency,
// gain) pairs, at the frequencies the gain routine used (GAINFREQUENCIES of
// numerics/filtergains.h); returns their count.
int cliGainPoints(const SESSION& S, POINTSVECTOR& points);
// VALUES[0 .. count - 1] as two columns, the whole-number index and the value
// (17 significant digits unless --digits asks for fewer); as above.
int cliWriteIndexedValues(CliContext& ctx, const LONGVECTOR& VALUES, std::int32_t count, const std::string& path);

// A number for standard output: as printf's %.10g gives it in the C locale
// (10 significant digits, trailing zeros dropped, full stop), whatever the
// user's locale.
std::string cliNumber(double value);
// annual, quarterly, monthly or other.
const char* cliFrequencyName(int DATAFREQUENCY);

// The whole tool, on given streams (trendexCliMain passes std::cout and
// std::cerr); args excludes the program name.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
