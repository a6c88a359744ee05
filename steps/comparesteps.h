// The steps of the comparison of filters: up to four filters of any family,
// each run on the series held in the session, their cycles and gains side by
// side, and the figures of how far they agree (engine/compare.h). No Qt: the
// comparison page (ui/) and `trendex-cli compare` call these, and the pictures
// are painted by paintComparisonCycles / paintComparisonGains on any canvas.
//
// A filter is a family and its parameters, in the order of the family's row
// in compareFamilies(); as one word, KEY:VALUE:VALUE... ("hp:1600",
// "bk:6:32:12", "hamilton:8:4"; a family's key alone takes its defaults).
// The session is read, never changed: the results live in a Comparison the
// caller keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/host.h"
#include "engine/compare.h"
#include "plot/canvas.h"

// The most filters compared at once.
constexpr std::size_t maxComparedFilters = 4;

enum class CompareFamily {
    hp,                    // two-sided Hodrick-Prescott (the Wiener-Kolmogorov page's)
    hpOneSided,            // one-sided Hodrick-Prescott
    butterworth,           // Wiener-Kolmogorov Butterworth
    baxterKing,            // Baxter-King bandpass
    christianoFitzgerald,  // Christiano-Fitzgerald bandpass
    henderson,             // Henderson trend; its cycle is the data less the trend
    binomial,              // binomial trend and cycle
    lowpass,               // frequency domain: ideal lowpass, the cycle above the cut-off
    bandpass,              // frequency domain: ideal bandpass, the cycle in the band
    frequencyButterworth,  // frequency domain: Butterworth
    frequencyHp,           // frequency domain: Hodrick-Prescott
    hamilton,              // Hamilton regression
};

// One parameter of a family: what it is called in a label, its default and
// the range it is taken from (whole numbers only when `whole`).
struct CompareParameter {
    const char* name;  // "lambda", "order", "cut-off in degrees", "shortest period", ...
    double defaultValue;
    double lowest;
    double highest;
    bool whole;
};

struct CompareFamilyRow {
    CompareFamily family;
    const char* key;    // the word of the command line: "hp", "hp-one-sided", "butterworth", "bk", "cf",
                        // "henderson", "binomial", "lowpass", "bandpass", "freq-butterworth", "freq-hp",
                        // "hamilton"
    const char* title;  // "Hodrick-Prescott", "one-sided Hodrick-Prescott", ...
    std::vector<CompareParameter> parameters;
};

// Every family, in the order of CompareFamily. The parameters and their
// ranges:
//   hp, hp-one-sided, freq-hp   lambda (1600; above 0 up to MAXSMOOTHING)
//   butterworth                 order (6; 2 to 12), cut-off in degrees (30; above 0 up to 180)
//   bk                          shortest period, longest period (6, 32; periods in
//                               observations, 2 <= shortest < longest <= 10000), lags (12; 1 to 16)
//   cf                          shortest period, longest period (6, 32; as bk)
//   henderson                   span (13; 5, 7, 13 or 23)
//   binomial                    span (9; an odd number from 3 to 23)
//   lowpass                     cut-off in degrees (30; above 0 up to 180)
//   bandpass                    lower, upper cut-off in degrees (12, 60; 0 < lower < upper <= 180)
//   freq-butterworth            order (6; 1 to 15), cut-off in degrees (30; above 0 up to 180)
//   hamilton                    horizon (1 to 100), lags (1 to 50): by default those of the
//                               data's frequency (quarterly 8 and 4, monthly 24 and 12,
//                               annual 2 and 1; other data need both)
const std::vector<CompareFamilyRow>& compareFamilies();
const CompareFamilyRow& compareFamilyRow(CompareFamily family);

// A filter chosen: the family and its parameter values in the row's order.
// Empty values: the family's defaults (hamilton: those of the frequency).
struct CompareFilter {
    CompareFamily family = CompareFamily::hp;
    std::vector<double> values;
    // The number the filter's refusals name it by ("Filter N"): its place in
    // the list when 0; the comparison page gives the number of its row.
    std::size_t number = 0;
};

// Reads one word KEY[:VALUE...]. False, with the reason in problem ("unknown
// filter 'xx': the filters are hp, hp-one-sided, ...", "bk takes shortest
// period, longest period and lags", "'x' is not a number"), when the word
// names no family or its values are not numbers or are too many or too few
// (a family takes all its values or none). Ranges are checked by
// checkCompareFilter, when the comparison runs.
bool parseCompareFilter(const std::string& word, CompareFilter& filter, std::string& problem);

// The word of a filter ("hp:1600", "bk:6:32:12"): what parseCompareFilter reads back.
std::string compareFilterWord(const CompareFilter& filter);

// Success, or the refusal (one line, saying what is accepted) of the first
// value out of its range, of bk's and cf's periods not in order, of a
// bandpass's cut-offs not in order, of hamilton without values on data
// that are neither annual, quarterly nor monthly. DATAFREQUENCY is the data's.
bool checkCompareFilter(const CompareFilter& filter, std::int32_t DATAFREQUENCY, std::string& problem);

// One filter's results.
struct ComparedFilter {
    CompareFilter filter;       // with its values filled in (defaults resolved)
    std::string label;          // for a legend: "HP lambda=1600", "Hamilton h=8 p=4", "BK 6-32 K=12", ...
    std::vector<double> cycle;  // of the series' length; NaN where the filter gives none
    // The gain of the cycle's filter at Comparison::frequencies; empty for a
    // filter without a fixed gain (Christiano-Fitzgerald, whose weights change
    // with the point). The one-sided filter's is its gain at the last point,
    // Hamilton's that of the fitted regression.
    std::vector<double> gain;
};

// The whole comparison.
struct Comparison {
    std::vector<ComparedFilter> filters;
    std::vector<double> frequencies;  // the gain grid: pi k / (count - 1), k = 0 .. count - 1
    trendex::DatingRule rule;         // datingDefaults of the frequency; other data: the quarterly rule
    trendex::CycleComparison statistics;
    // The date of each point of the series, as the table and the statistics
    // write it: "2000Q1", "2000-01", "2000", or the point's number from 1 for
    // undated data ("1", "2", ...).
    std::vector<std::string> dates;
    std::string dataName;
    std::int32_t points = 0;
};

// The points of the gain grid unless the caller asks for others.
constexpr std::size_t comparisonGainPoints = 361;

// Runs the comparison of the series held: without a series MSGNODATAREAD
// (steps/stepcommon.h); no filter or more than maxComparedFilters "Choose
// from 1 to 4 filters to compare"; then each filter's check
// (checkCompareFilter) and run in order, the first refusal shown through
// host.message ("Filter 2 (bk:6:32:20): ..."), and the series too short for a
// filter refused so too. result is only replaced when every filter ran.
// gainPoints (at least 2) sets the gain grid. The session is not changed.
bool runComparison(const SESSION& S, Host& host, std::span<const CompareFilter> filters, Comparison& result,
                   std::size_t gainPoints = comparisonGainPoints);

// The statistics as lines of text (numbers with the full stop, 6
// significant digits):
//   "Standard deviations:" then "  LABEL: VALUE (N points)" per filter;
//   "Correlations:" then "  LABEL1 / LABEL2: VALUE (N shared points)" per pair;
//   "Peaks and troughs (window W, phases of at least P, cycles of at least C points):"
//     then "  LABEL: peaks DATE, DATE, ...; troughs DATE, ..." per filter ("none" when there are none);
//   "Sign disagreements: N points" then, when there are any, "  DATE, DATE, ...";
//     and per pair "  LABEL1 / LABEL2: N points".
std::vector<std::string> comparisonTable(const Comparison& result);

// Captions of the two pictures.
std::string comparisonCyclesCaption(const Comparison& result);  // "Cycles of N points of NAME by M filters"
std::string comparisonGainsCaption(const Comparison& result);   // "Gains of the cycles of M filters"

// The pictures, in the frame of SCREENBOX (laid out as for the plot window:
// ACTIVATEPLOT of plot/graph.h, or PAGEPARAMETERS), with the legend in the
// top-left corner of the frame and the caption below it:
//   cycles: each filter's cycle over the series' points in its colour
//   (overlayColours of plot/overlay.h, in the filters' order), no point drawn
//   where a cycle has none;
//   gains: each filter that has a gain, over 0 to pi.
void paintComparisonCycles(Canvas& canvas, IBOX& SCREENBOX, const Comparison& result);
void paintComparisonGains(Canvas& canvas, IBOX& SCREENBOX, const Comparison& result);
