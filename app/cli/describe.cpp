// trendex-cli describe FILE: what the read left in the session.
#include <memory>

#include "app/cli/cli_common.h"

// Reads the series and prints what the session and the read result hold, one key and value per
// line. A failed read, refused choices or a read that stopped after some points ends the command
// before anything is printed. A file without observations is still reported, with "none" for the
// statistics, and the result of cliReadSeries then settles the exit status. The start and column
// lines appear for the delimited layout alone.
int cmdDescribe(CliContext& ctx)
{
    if (!ctx.oneFile()) return CLI_USAGE;
    auto session = std::make_unique<SESSION>();
    SESSION& S = *session;
    // Kept for the last line rather than tested here, so that a refused series can still be
    // described.
    const bool series = cliReadSeries(ctx, S);
    if (!ctx.read.ok || !ctx.choicesAccepted) return CLI_REFUSED;
    // A part of a file is not described as the series.
    if (ctx.read.points > 0 && ctx.read.stoppedEarly) return CLI_REFUSED;

    const RBOX& box = S.DATABOX;
    const bool any = ctx.read.points > 0;
    auto number = [&](double v) { return any ? cliNumber(v) : std::string("none"); };
    std::ostream& out = ctx.out;
    out << "points: " << ctx.read.points << '\n';
    out << "layout: " << LAYOUTNAME(ctx.read.layout) << '\n';
    out << "mean: " << number(box.YMEAN) << '\n';
    out << "min: " << number(box.YMIN) << '\n';
    out << "max: " << number(box.YMAX) << '\n';
    out << "slope_degrees: " << number(box.SLOPEDEGREES) << '\n';
    out << "trended: " << (any && S.TRENDEDDATA ? "yes" : "no") << '\n';
    out << "enough_data: " << (any && S.ENOUGHDATA ? "yes" : "no") << '\n';
    out << "name: " << S.DATANAME << '\n';
    out << "frequency: " << cliFrequencyName(box.DATAFREQUENCY) << '\n';
    if (ctx.read.layout == LAYOUT::DELIMITED) {
        // The start as --start takes it: 1947, 1947Q2, 1947-April.
        static const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
        const DATERECORD& date = S.STARTDATE;
        // Stays "none" when the year is not positive, the frequency is not one of the three below,
        // or the quarter or month is out of range.
        std::string start = "none";
        if (date.YEARINT > 0 && box.DATAFREQUENCY == ANNUAL) start = std::to_string(date.YEARINT);
        if (date.YEARINT > 0 && box.DATAFREQUENCY == QUARTERLY && date.QUARTINT >= 1 && date.QUARTINT <= 4)
            start = std::to_string(date.YEARINT) + "Q" + std::to_string(date.QUARTINT);
        // The range check also guards the array index: month 4 reads MONTHS[3], giving 1947-April.
        if (date.YEARINT > 0 && box.DATAFREQUENCY == MONTHLY && date.MONTHINT >= 1 && date.MONTHINT <= 12)
            start = std::to_string(date.YEARINT) + "-" + MONTHS[date.MONTHINT - 1];
        out << "start: " << start << '\n';
        out << "column: " << ctx.read.table.name << '\n';
    }
    return series ? CLI_DONE : CLI_REFUSED;
}
