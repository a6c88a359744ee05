// The command table of trendex-cli: one line per command. The help text
// gives the usage and what the command does; the common options for reading
// and writing are described after it automatically.
#include "app/cli/cli_common.h"
#include "app/cli/plot_graphs.h"

// Ties each command name to its summary, help text, accepted options and handler. The handlers and
// help functions are declared here by hand, so a parameter list changed at a definition must be
// changed here too, or the program no longer links. A handler takes the CliContext and returns a
// status, such as CLI_DONE, CLI_USAGE or CLI_REFUSED in cmdTransform. A new command needs its
// declarations, a row in the table and an option list that names the options its handler looks up.
int cmdDescribe(CliContext& ctx);
int cmdPeriodogram(CliContext& ctx);
const char* periodogramHelp();
int cmdTransform(CliContext& ctx);
const char* transformHelp();
int cmdPolytrend(CliContext& ctx);
const char* polytrendHelp();
int cmdFir(CliContext& ctx);
const char* firHelp();
int cmdWiener(CliContext& ctx);
const char* wienerHelp();
int cmdFrequency(CliContext& ctx);
const char* frequencyHelp();
int cmdHamilton(CliContext& ctx);
const char* hamiltonHelp();
int cmdCompare(CliContext& ctx);
const char* compareHelp();

// The fourth field of a row is one string of option words parted by blanks, in the form
// cliListsOption reads: a bare name, a name with "=" or a name with "?". In the transform row
// "diff?" fits a handler that accepts --diff with no value, while "out=" carries a path. The
// string is glued together from adjacent literals, so the blank at each seam matters: without it
// "coefficients " and "screen= " would become the single word "coefficientsscreen=", and neither
// option would be found.
const std::vector<CliCommand>& cliCommands()
{
    // Built once, on the first call, which is also when the help functions run; later calls return
    // the same vector, so references to its rows stay good while the program runs.
    static const std::vector<CliCommand> table = {
        {"describe", "read a data file and describe the series read",
         "usage: trendex-cli describe FILE [options]\n"
         "\n"
         "Reads FILE and prints one 'key: value' line each: points, layout\n"
         "(univariate, indexed, joined or none), mean, min, max, slope_degrees (the\n"
         "angle of the least-squares line), trended (yes when the angle is at least\n"
         "2 degrees), enough_data (yes from 16 points), then the name and the\n"
         "frequency recorded. Numbers are printed with up to 10 significant digits;\n"
         "when no observation was read, mean, min, max and slope_degrees are 'none'\n"
         "and the exit status is 1.\n",
         CLI_READ_OPTIONS, cmdDescribe},
        {"plot", "draw the picture of the plot window and save it as PNG, SVG, PDF or EPS", plotHelp(), PLOT_OPTIONS,
         cmdPlot},
        {"periodogram", "write the periodogram of the series as two columns", periodogramHelp(),
         "out= " CLI_READ_OPTIONS " " CLI_WRITE_OPTIONS, cmdPeriodogram},
        {"transform", "subtract the mean, take differences, logarithms or anti-logarithms", transformHelp(),
         "mean diff? log antilog out= table= " CLI_READ_OPTIONS " " CLI_WRITE_OPTIONS, cmdTransform},
        {"polytrend", "fit a polynomial trend by ordinary or weighted least squares", polytrendHelp(),
         "degree= trend= residuals= table= profile= min= max= mid= coefficients " CLI_READ_OPTIONS
         " " CLI_WRITE_OPTIONS,
         cmdPolytrend},
        {"fir", "apply a Henderson, Baxter-King, binomial or Christiano-Fitzgerald filter", firHelp(),
         "filter= span= lower= upper= width= point= trend= cycle= residuals= table= gain= impulse= screen= "
         "frame= " CLI_READ_OPTIONS " " CLI_WRITE_OPTIONS,
         cmdFir},
        {"wiener", "Wiener-Kolmogorov filters: trend, cycle, gain, poles and zeros, impulse responses", wienerHelp(),
         "filter= order= cutoff= lambda= pole= one-sided trend= cycle= table= gain= poles impulse= span= point= "
         "coefficients "
         "screen= "
         "frame= " CLI_READ_OPTIONS " " CLI_WRITE_OPTIONS,
         cmdWiener},
        {"frequency", "apply a frequency-domain filter: lowpass, bandpass, bandstop, butterworth, hp", frequencyHelp(),
         "filter= cutoff= lower= upper= order= lambda= neighbours= degree= profile= min= max= mid= extend= length= "
         "trend= cycle= residuals= seasonal= adjusted= table= turning-points screen= frame= " CLI_READ_OPTIONS
         " " CLI_WRITE_OPTIONS,
         cmdFrequency},
        {"hamilton", "apply the Hamilton regression filter: trend, cycle, coefficients", hamiltonHelp(),
         "horizon= lags= trend= cycle= table= coefficients " CLI_READ_OPTIONS " " CLI_WRITE_OPTIONS, cmdHamilton},
        {"compare", "compare the cycles of two to four filters: picture, gains, table, statistics", compareHelp(),
         "filter= out= gains= table= screen= frame= " CLI_READ_OPTIONS " " CLI_WRITE_OPTIONS, cmdCompare},
    };
    return table;
}
