// The frame of trendex-cli: the command line, the help, the console host and
// the read of the data file. The commands themselves are listed in
// commands.cpp; the checks of options they share are in options.cpp, the
// writing of their outputs in outputs.cpp.
#include "app/cli/cli.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/cli/cli_common.h"
#include "core/utils.h"
#include "numerics/filtergains.h"
#include "plot/graph.h"
#include "steps/datecheck.h"
#include "steps/getdatasteps.h"
#include "steps/savesteps.h"
#include "steps/typedtext.h"

// ---- console host ------------------------------------------------------------

void ConsoleHost::say(const std::string& text, const std::string& note)
{
    // Works on a copy of the text, since the line breaks in it are overwritten: "a\r\nb" comes out
    // as "a", two blanks and "b", so one message stays one line for a script that reads the error
    // stream line by line.
    std::string line = text;
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    err << "message: " << line << note << '\n';
    err.flush();
}

void ConsoleHost::message(const std::string& text) { say(text); }
void ConsoleHost::information(const std::string& text) { say(text); }

void ConsoleHost::answerBy(bool answer, const std::string& option)
{
    // The answer stays set until the next call, so it serves each later question of the run and
    // not just the next one.
    answer_ = answer;
    answerOption_ = option;
}

bool ConsoleHost::question(const std::string& text)
{
    // An optional and not a plain bool, so that a given "no" differs from no answer: with --join
    // no the line ends in "(answered no by --join no)", without the option it names the option
    // that would change the answer.
    if (answer_.has_value()) {
        say(text, std::string(" (answered ") + (*answer_ ? "yes" : "no") + " by " + answerOption_ + ")");
        return *answer_;
    }
    say(text, " (answered no; --join yes answers yes)");
    return false;
}

// The filter is ignored; while fileToOpen is empty the caller gets no file, as from a dialog that
// was cancelled.
std::optional<std::string> ConsoleHost::openFile(const std::string&) { return fileToOpen; }
std::optional<std::string> ConsoleHost::saveFile() { return std::nullopt; }
std::optional<std::string> ConsoleHost::saveFileAs(const std::string&, const std::string&) { return std::nullopt; }
std::optional<std::string> ConsoleHost::chooseFolder(const std::string&) { return std::nullopt; }

void ConsoleHost::showPlot(SESSION& S)
{
    // The plot window places its frame when it becomes active; steps that
    // follow a plot (the turning points) use that frame.
    ACTIVATEPLOT(S, screenWidth, screenHeight);
    // A copy of the whole session, taken after ACTIVATEPLOT so that it holds the frame. Later
    // steps may overwrite S without changing the plot kept here.
    if (keepPlots) plots.push_back(std::make_unique<SESSION>(S));
}

bool ConsoleHost::requestPage(SESSION& S, const PAGEREQUEST& request)
{
    // Calling an empty std::function would throw, so a page for which no command has set
    // answerPage is declined with false.
    if (request.page != PAGE::READTHEDATA) return answerPage ? answerPage(S, request) : false;
    // The options answer the dialog once, when FILE is read; a step that asks
    // for it again (another frequency) cannot be answered.
    if (readDialogAnswered) return false;
    // Set before the checks below, so an answer that is refused also uses up the one turn.
    readDialogAnswered = true;
    // The dialog opens at OTHER, or filled in from a delimited file's dates
    // and header; the options change what they give: the frequency chosen,
    // then RETURN with the start date typed, then the name (which the dialog
    // takes as it is typed).
    READDIALOGANSWERS answers = readAnswers;
    if (request.fill) {
        if (!answers.frequencyGiven) answers.frequency = request.fill->frequency;
        // The file's start date is taken over only in the file's own frequency. A quarterly file
        // read with --frequency monthly gets no start date from its dates, because its part counts
        // quarters and not months.
        if (!answers.startGiven && answers.frequency == request.fill->frequency) {
            answers.startYear = request.fill->year;
            answers.startPart = request.fill->part;
        }
        // Tests whether --name was given, not whether it has text: an empty --name= still keeps
        // the header's name out.
        if (!answers.name && !request.fill->name.empty()) answers.name = request.fill->name;
        // The checks of --start that wait for the file's frequency.
        if (answers.startGiven && answers.frequency == OTHER) {
            message("--start needs --frequency annual, quarterly or monthly: the dates of the file give none");
            return false;
        }
        // Catches --start 1984Q2 on a file whose dates turn out annual. checkCommonOptions let it
        // pass, because the frequency was still OTHER when it looked.
        if (answers.startGiven && answers.frequency == ANNUAL && !answers.startPart.empty()) {
            message("--start takes only a year for annual data");
            return false;
        }
    }
    // Must precede CHECKSTARTDATE, which is handed the session and the typed texts but no
    // frequency of its own.
    S.DATABOX.DATAFREQUENCY = answers.frequency;
    const bool accepted = CHECKSTARTDATE(S, *this, answers.startYear, answers.startPart);
    // The name is stored even when the start date was refused; the return value reports the date
    // check alone.
    if (answers.name) S.DATANAME = *answers.name;
    return accepted;
}

std::optional<std::string> ConsoleHost::chooseColumn(const std::vector<std::string>& columns)
{
    // Handed on as typed, without a look at the columns. Below, an empty text stands for the
    // single column, and no value means that the choice is open.
    if (column) return column;
    if (columns.size() == 1) return std::string();
    return std::nullopt;
}

// ---- context ---------------------------------------------------------------------

bool CliContext::has(const std::string& name) const
{
    // Looks at names alone, so a flag, which is stored with an empty value, counts as given.
    for (const auto& option : options)
        if (option.first == name) return true;
    return false;
}

std::string CliContext::value(const std::string& name, const std::string& fallback) const
{
    // Runs through the whole list so that the last one wins: --digits 4 --digits 6 gives "6". An
    // option given with an empty value returns that empty text, not the fallback.
    std::string found = fallback;
    for (const auto& option : options)
        if (option.first == name) found = option.second;
    return found;
}

int CliContext::usage(const std::string& problem)
{
    err << "trendex-cli: " << problem << '\n';
    if (command != nullptr)
        err << "Try 'trendex-cli " << command->name << " --help'.\n";
    else
        err << "Try 'trendex-cli --help'.\n";
    return CLI_USAGE;
}

int CliContext::refuse(const std::string& reason)
{
    err << "trendex-cli: " << reason << '\n';
    return CLI_REFUSED;
}

bool CliContext::oneFile()
{
    if (files.size() == 1) return true;
    // The status from usage is dropped here, so a caller that gets false has to return CLI_USAGE
    // itself.
    usage(files.empty() ? "a data FILE is needed" : "only one data FILE may be given");
    return false;
}

// ---- numbers and names ---------------------------------------------------------

std::string cliNumber(double value, int digits)
{
    // Room enough for EXACTDIGITS: 17 digits with a sign, a point and an exponent such as e-308
    // take 24 characters.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    // to_chars writes no terminating zero, so the end of the text is res.ptr. For example, 1234567
    // with 3 digits gives "1.23e+06".
    return std::string(buf, res.ptr);
}

const char* cliFrequencyName(int DATAFREQUENCY)
{
    switch (DATAFREQUENCY) {
    case ANNUAL: return "annual";
    case QUARTERLY: return "quarterly";
    case MONTHLY: return "monthly";
    default: return "other";
    }
}

// ---- reading and writing ---------------------------------------------------------

bool cliReadSeries(CliContext& ctx, SESSION& S)
{
    STARTSESSION(S);
    // The read item needs the page parameters, as on the main menu.
    S.BOXWIDTH = ctx.frameWidth;
    S.BOXHEIGHT = ctx.frameHeight;
    PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
    // Throws when there is no file, so a command calls oneFile before it comes here.
    const std::string name = ctx.files.at(0);
    ctx.host.fileToOpen = name;
    const READSTEP step = READTHEDATA(S, ctx.host);
    // Both results are stored before the first check, so that a command can still look at them
    // after a false return.
    ctx.read = step.read;
    ctx.choicesAccepted = step.described;
    // Adds no message of its own, unlike the refusals below, which each print their reason through
    // ctx.refuse.
    if (!ctx.read.ok) return false;
    // Comes before the check of the choices, so a file without observations is reported as that
    // and not as a bad start date.
    if (ctx.read.points < 1) {
        ctx.refuse("no observation was read from " + name);
        return false;
    }
    if (!ctx.choicesAccepted) {
        ctx.refuse("the start date was not accepted");
        return false;
    }
    if (ctx.read.stoppedEarly) {
        // The desktop program keeps the observations before the stop; a
        // script must not take a part of the file for the series.
        ctx.refuse("the read of " + name + " stopped before the end of the file" +
                   (ctx.read.stopLine > 0 ? " at line " + INTEGERTOSTRING(ctx.read.stopLine) : std::string()) + ": " +
                   ctx.read.stopReason + "; nothing was taken from it");
        return false;
    }
    const std::int32_t count = S.DATABOX.NOPUNCT;
    // Copies elements 0 to count - 1; the end pointer is exclusive. The copy keeps the series as
    // read while later steps change the session's vectors.
    ctx.data.assign(&S.DATAVECTOR[0], &S.DATAVECTOR[0] + count);
    ctx.dataName = S.DATANAME;
    const READDIALOGANSWERS& answers = ctx.host.readAnswers;
    // Giving either option selects the session's axis, even when it repeats what the file says:
    // --frequency quarterly on a quarterly file no longer uses the dates of the table.
    if (ctx.read.layout == LAYOUT::DELIMITED && !answers.frequencyGiven && !answers.startGiven)
        ctx.axis = trendex::dateAxisOf(ctx.read.table);
    else
        ctx.axis = sessionDateAxis(S);
    return true;
}

int cliGainPoints(const SESSION& S, POINTSVECTOR& points)
{
    // NOPUNCT is the last index here, not the count: 50 means the points 0 to 50, so 51 pairs are
    // written and returned, and the caller's vector must have room for them.
    const std::int32_t width = S.PLOTBOX.NOPUNCT;
    // Held on the heap, which keeps the work vector off the stack.
    auto frequencies = std::make_unique<LONGVECTOR>();
    GAINFREQUENCIES(width, *frequencies);
    for (std::int32_t I = 0; I <= width; ++I) points[I] = POINTS{(*frequencies)[I], S.PLOTVECTOR[I]};
    return width + 1;
}

// ---- help --------------------------------------------------------------------------

namespace {

const char* const READ_OPTIONS_HELP =
    "Reading FILE (exactly as the program's read item reads a data file):\n"
    "  --join yes|no        answer to the question whether lines of several numbers\n"
    "                       are joined into one series (default no)\n"
    "  --frequency annual|quarterly|monthly|other\n"
    "                       the frequency of the series (default other)\n"
    "  --start YEAR[Qn|-MONTH]\n"
    "                       the start date, e.g. 1984, 1984Q2, 1984-Sept; needs an\n"
    "                       annual, quarterly or monthly frequency; checked as the\n"
    "                       read-the-data dialog checks it\n"
    "  --name TEXT          a name for the series (default: an unnamed series)\n"
    "  --column NAME|NUMBER the value column of a delimited file, by its header or\n"
    "                       its number from 1 (needed when it has several)\n"
    "FILE may also be a delimited file (CSV, TSV, semicolon separated with decimal\n"
    "commas) with a header row, a date column and value columns: its dates give\n"
    "the frequency and the start date, its header the name; --frequency, --start\n"
    "and --name change them. Numbers in exponent notation (1.2e-05) are read in\n"
    "every layout. A read that stops before the end of the file (text after the\n"
    "header, more than 2501 observations) is refused with exit status 1.\n"
    "What the program would show in a message box goes to standard error, one\n"
    "line per message, as 'message: TEXT'.\n";

const char* const WRITE_OPTIONS_HELP =
    "Writing:\n"
    "  --digits N           write N significant digits (1 to 17; 17 gives the exact\n"
    "                       value back) instead of four decimals\n"
    "Series are written one value per line, fixed point with four decimals, lines\n"
    "ended by CR LF, so that the program reads them back; spectra as two columns\n"
    "(frequency, ordinate) with 17 significant digits unless --digits says fewer.\n"
    "An output whose name ends in .csv or .tsv is written as a table with a header\n"
    "row and the dates of the series (an index column for undated data).\n"
    "  --table PATH         (commands that write components) the data and every\n"
    "                       component written, side by side in one CSV file\n"
    "An output file is replaced only once it has been written completely; a\n"
    "command writes all of its outputs, or when one cannot be written changes\n"
    "none.\n";

const char* const EXIT_HELP =
    "Exit status: 0 done; 1 the data could not be read or the action was refused\n"
    "(the messages say why); 2 a usage error.\n";

bool mentions(const char* options, const std::string& name)
{
    // Splits at blanks and compares whole words, so "join" is not found in "join= digits=" while
    // "join=" is. A plain substring search would also accept parts of longer option names.
    std::istringstream words(options);
    std::string word;
    while (words >> word)
        if (word == name) return true;
    return false;
}

void generalHelp(std::ostream& out)
{
    out << "usage: trendex-cli COMMAND FILE [options]\n"
           "       trendex-cli COMMAND --help\n"
           "\n"
           "Runs the routines of TRENDEX on a series read from a text file.\n"
           "\n"
           "Commands:\n";
    for (const CliCommand& c : cliCommands()) {
        std::string name = c.name;
        // Pads short names so that the summaries line up; a name of 12 characters or more is left
        // whole and just pushes its summary to the right.
        if (name.size() < 12) name.resize(12, ' ');
        out << "  " << name << ' ' << c.summary << '\n';
    }
    out << '\n' << READ_OPTIONS_HELP << '\n' << WRITE_OPTIONS_HELP << '\n' << EXIT_HELP;
}

void commandHelp(std::ostream& out, const CliCommand& c)
{
    out << c.help;
    // join= and digits= serve as marks: each belongs to one of the shared option sets,
    // CLI_READ_OPTIONS and CLI_WRITE_OPTIONS, and so decides whether that set's help is added.
    if (mentions(c.options, "join=")) out << '\n' << READ_OPTIONS_HELP;
    if (mentions(c.options, "digits=")) out << '\n' << WRITE_OPTIONS_HELP;
    out << '\n' << EXIT_HELP;
}

// The kind of an option in a command's options field: 0 unknown, 1 flag,
// 2 value required, 3 optional whole-number value.
int optionKind(const char* options, const std::string& name)
{
    // The mark after the name in the field gives the kind. With "out= diff? log", the name out
    // gives 2, diff gives 3, log gives 1 and anything else 0.
    if (mentions(options, name + "=")) return 2;
    if (mentions(options, name + "?")) return 3;
    if (mentions(options, name)) return 1;
    return 0;
}

// A text of digits only (of any length).
bool wholeNumber(const std::string& text)
{
    std::int32_t value = 0;
    const TypedNumber read = readWholeNumber(text, value);
    // A number too large for 32 bits still counts as digits, so after an optional-value option it
    // is taken as that option's value and does not end up among the files.
    return read == TypedNumber::number || read == TypedNumber::tooLarge;
}

constexpr CliChoice<bool> JOINANSWERS[] = {{"yes", true}, {"no", false}};
constexpr CliChoice<int> FREQUENCIES[] = {
    {"annual", ANNUAL}, {"quarterly", QUARTERLY}, {"monthly", MONTHLY}, {"other", OTHER}};

// Parses the arguments after the command name; false after a usage message.
bool parseArguments(CliContext& ctx, const std::vector<std::string>& args, std::size_t from, bool& help)
{
    bool optionsEnd = false;
    for (std::size_t k = from; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // Anything that does not begin with two dashes lands here, and so does everything after a
        // bare "--". A single "-" counts as a file; "-x" is refused as an unknown option unless
        // "--" came before it.
        if (optionsEnd || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (!optionsEnd && arg.size() > 1 && arg[0] == '-' && arg != "-") {
                if (arg == "-h") {
                    help = true;
                    continue;
                }
                ctx.usage("unknown option " + arg);
                return false;
            }
            ctx.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign, so --out=a=b gives the name "out" and the value "a=b".
        const std::size_t eq = name.find('=');
        if (eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "help") {
            // Just noted, and parsing goes on: an unknown option later on the line is still a
            // usage error, because runCli looks at help after the parse has succeeded.
            help = true;
            continue;
        }
        const int kind = optionKind(ctx.command->options, name);
        switch (kind) {
        case 0: ctx.usage("unknown option --" + name); return false;
        case 1:
            if (inlineValue) {
                ctx.usage("--" + name + " takes no value");
                return false;
            }
            ctx.options.emplace_back(name, std::string());
            break;
        case 2:
            // Without an inline value the next argument is taken whatever it looks like, even if
            // it begins with dashes, and ++k keeps the loop from reading it again as an option or
            // a file.
            if (inlineValue)
                ctx.options.emplace_back(name, *inlineValue);
            else if (k + 1 < args.size())
                ctx.options.emplace_back(name, args[++k]);
            else {
                ctx.usage("--" + name + " needs a value");
                return false;
            }
            break;
        case 3:
            // The next argument is taken only if it is all digits: --diff 2 data.txt stores "2",
            // while --diff data.txt stores an empty value and leaves data.txt to be read as the
            // file.
            if (inlineValue)
                ctx.options.emplace_back(name, *inlineValue);
            else if (k + 1 < args.size() && wholeNumber(args[k + 1]))
                ctx.options.emplace_back(name, args[++k]);
            else
                ctx.options.emplace_back(name, std::string());
            break;
        }
    }
    return true;
}

// Whether the file at path is a delimited table (by its first lines).
bool looksLikeTable(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened counts as no table; no message is given here.
    if (file == nullptr) return false;
    std::string head(65536, '\0');
    // Cuts the buffer to the bytes really read, so a file shorter than 65536 bytes is not judged
    // with trailing zero bytes.
    head.resize(std::fread(head.data(), 1, head.size(), file));
    std::fclose(file);
    return trendex::looksDelimited(head);
}

// The checks of the common options that need no data; false after a usage
// message.
bool checkCommonOptions(CliContext& ctx)
{
    bool join = false;
    if (cliChoose(ctx, "join", JOINANSWERS, join) != CLI_DONE) return false;
    // Called only when --join was given; otherwise the host has no answer stored, and its line for
    // a question says how to answer yes.
    if (ctx.has("join")) ctx.host.answerBy(join, "--join " + ctx.value("join"));
    // Writes straight into the dialog's answers and leaves OTHER there when the option is absent.
    // It has to come before the --start checks, which depend on the frequency.
    if (cliChoose(ctx, "frequency", FREQUENCIES, ctx.host.readAnswers.frequency) != CLI_DONE) return false;
    // Tells an explicit --frequency other from the default, which has the same value: a delimited
    // file's dates may replace the default but not the explicit choice.
    ctx.host.readAnswers.frequencyGiven = ctx.has("frequency");
    if (ctx.has("start")) {
        const std::string v = ctx.value("start");
        READDIALOGANSWERS& answers = ctx.host.readAnswers;
        answers.startGiven = true;
        // A delimited file's dates may give the frequency; that is checked
        // once it has been read.
        const bool datesMayTell = !answers.frequencyGiven && ctx.files.size() == 1 && looksLikeTable(ctx.files[0]);
        if (answers.frequency == OTHER && !datesMayTell) {
            ctx.usage("--start needs --frequency annual, quarterly or monthly");
            return false;
        }
        const StartDateText date = splitStartDate(v);
        answers.startYear = date.year;
        answers.startPart = date.part;
        // With --frequency annual the conflict is known already, so 1984Q2 is refused before
        // anything is read. A frequency that comes from the file is checked in
        // ConsoleHost::requestPage.
        if (answers.frequency == ANNUAL && !answers.startPart.empty()) {
            ctx.usage("--start takes only a year for annual data, not '" + v + "'");
            return false;
        }
    }
    if (ctx.has("column")) ctx.host.column = ctx.value("column");
    if (ctx.has("name")) ctx.host.readAnswers.name = ctx.value("name");
    if (ctx.has("digits")) {
        const std::string v = ctx.value("digits");
        std::int32_t n = 0;
        // The lower bound matters because ctx.digits uses 0 for "not given": accepting --digits 0
        // would quietly select the saved-series format.
        if (readWholeNumber(v, n) != TypedNumber::number || n < 1 || n > EXACTDIGITS) {
            ctx.usage("--digits takes a whole number from 1 to 17, not '" + v + "'");
            return false;
        }
        ctx.digits = n;
    }
    return true;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        // Without arguments the help goes to the error stream with a usage status, so a script
        // does not take it for output; help that was asked for goes to out with CLI_DONE.
        generalHelp(err);
        return CLI_USAGE;
    }
    const std::string& first = args[0];
    if (first == "--help" || first == "-h" || first == "help") {
        // Only the word help looks at a command name after it; --help and -h in first place print
        // the general help whatever follows.
        if (first == "help" && args.size() > 1) {
            for (const CliCommand& c : cliCommands()) {
                if (args[1] == c.name) {
                    commandHelp(out, c);
                    return CLI_DONE;
                }
            }
            err << "trendex-cli: unknown command '" << args[1] << "'\nTry 'trendex-cli --help'.\n";
            return CLI_USAGE;
        }
        generalHelp(out);
        return CLI_DONE;
    }
    const CliCommand* command = nullptr;
    // The loop variable is a reference, so the address kept points into the command table itself
    // and stays valid after the loop.
    for (const CliCommand& c : cliCommands())
        if (first == c.name) command = &c;
    if (command == nullptr) {
        err << "trendex-cli: unknown command '" << first << "'\nTry 'trendex-cli --help'.\n";
        return CLI_USAGE;
    }

    CliContext ctx(out, err);
    ctx.command = command;
    bool help = false;
    if (!parseArguments(ctx, args, 1, help)) return CLI_USAGE;
    // Comes before the common checks, so a command's help is shown without a file and even beside
    // a value those checks would refuse, such as --digits 99.
    if (help) {
        commandHelp(out, *command);
        return CLI_DONE;
    }
    if (!checkCommonOptions(ctx)) return CLI_USAGE;
    // By now the options are known to the command and the shared ones are checked; the number of
    // files is not, which is why commands call oneFile. The command's result becomes the exit
    // status.
    return command->run(ctx);
}

int trendexCliMain(int argc, char** argv)
{
    std::vector<std::string> args;
    // Starts at 1 to leave out the program name, as runCli expects the command in args[0].
    for (int k = 1; k < argc; ++k) args.emplace_back(argv[k]);
    const int status = runCli(args, std::cout, std::cerr);
    // Pushes out what is still buffered before the status goes back to the caller.
    std::cout.flush();
    return status;
}
