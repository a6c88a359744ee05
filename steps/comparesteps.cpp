/*
 * Runs up to a handful of trend and cycle filters over one session's series and sets the results
 * side by side. A typed word becomes a CompareFilter, is checked against the ranges of its
 * family's table row, gets its defaults, and goes through the engine for a cycle and, where there
 * is one, a gain. The finished Comparison holds cycles, gains, dates and statistics, and the
 * table, captions and plots read from it alone. Order matters: labels and engine parameters index
 * the values directly, so checking and filling in defaults come first.
 */
#include "steps/comparesteps.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <utility>

#include "core/utils.h"
#include "engine/fir.h"
#include "engine/frequency.h"
#include "engine/hamilton.h"
#include "engine/onesided.h"
#include "engine/wiener.h"
#include "plot/captions.h"
#include "plot/overlay.h"
#include "steps/stepcommon.h"
#include "steps/typedtext.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Cut-offs are typed in degrees per observation while the engine takes radians. 30 degrees is pi /
// 6, about 0.524, which is a cycle of 360 / 30 = 12 points.
double radians(double degrees) { return degrees * pi / 180; }

// A number of the table: 6 significant digits with the full stop.
std::string tableNumber(double value)
{
    // NaN stands for a statistic that has no value, so it is worded instead of being printed as a
    // number.
    if (std::isnan(value)) return "none";
    char buffer[64];
    // With 6 significant digits even the longest result, such as -1.23457e-308, needs far fewer
    // than 64 characters, so the error code of to_chars is not looked at. std::to_chars ignores
    // the locale, which keeps the full stop.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    return std::string(buffer, end);
}

// The observations in a year, for the filters that fill the ends of
// differences from a year inside: 4, 12, or 1 for annual and undated data.
std::size_t yearLengthOf(std::int32_t DATAFREQUENCY)
{
    return DATAFREQUENCY == QUARTERLY ? 4 : DATAFREQUENCY == MONTHLY ? 12 : 1;
}

// Puts ", " between the items but not before the first. The text passed as none is returned just
// for an empty list.
std::string joined(const std::vector<std::string>& items, const char* none)
{
    if (items.empty()) return none;
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : ", ") + items[i];
    return text;
}

// Each family's label for a legend.
std::string labelOf(const CompareFilter& f)
{
    // Reads f.values without a bounds check, so the defaults must be filled in before a label is
    // asked for. runComparison calls labelOf after runFilter for that reason.
    const auto v = [&f](std::size_t i) { return CAPTIONREAL(f.values[i]); };
    switch (f.family) {
    case CompareFamily::hp: return "HP lambda=" + v(0);
    case CompareFamily::hpOneSided: return "one-sided HP lambda=" + v(0);
    case CompareFamily::butterworth: return "Butterworth order " + v(0) + ", " + v(1) + " degrees";
    case CompareFamily::baxterKing: return "BK " + v(0) + "-" + v(1) + ", K=" + v(2);
    case CompareFamily::christianoFitzgerald: return "CF " + v(0) + "-" + v(1);
    case CompareFamily::henderson: return "Henderson " + v(0);
    case CompareFamily::binomial: return "binomial " + v(0);
    case CompareFamily::lowpass: return "lowpass " + v(0) + " degrees";
    case CompareFamily::bandpass: return "bandpass " + v(0) + "-" + v(1) + " degrees";
    case CompareFamily::frequencyButterworth:
        return "frequency-domain Butterworth order " + v(0) + ", " + v(1) + " degrees";
    case CompareFamily::frequencyHp: return "frequency-domain HP lambda=" + v(0);
    case CompareFamily::hamilton: return "Hamilton h=" + v(0) + ", p=" + v(1);
    }
    return {};
}

// The parameters of the frequency-domain families.
trendex::FrequencyFilterParams frequencyParams(const CompareFilter& f, std::int32_t DATAFREQUENCY)
{
    trendex::FrequencyFilterParams p;
    p.yearLength = yearLengthOf(DATAFREQUENCY);
    switch (f.family) {
    case CompareFamily::lowpass:
        p.family = trendex::FrequencyFamily::idealLowpass;
        p.cutoff = radians(f.values[0]);
        break;
    case CompareFamily::bandpass:
        p.family = trendex::FrequencyFamily::idealBandpass;
        p.lower = radians(f.values[0]);
        p.upper = radians(f.values[1]);
        break;
    case CompareFamily::frequencyButterworth:
        p.family = trendex::FrequencyFamily::butterworth;
        p.order = static_cast<std::size_t>(f.values[0]);
        p.cutoff = radians(f.values[1]);
        break;
    case CompareFamily::binomial:
        p.family = trendex::FrequencyFamily::binomial;
        // The typed span counts weights while the engine takes the order, one less: a span of 9
        // gives order 8. runFilter makes the same conversion for binomialFilter, and the two must
        // agree or the gain would belong to another filter than the cycle.
        p.order = static_cast<std::size_t>(f.values[0]) - 1;
        break;
    // Meant for frequencyHp, the remaining family that runFilter sends here. A new
    // frequency-domain family needs its own case, or it would be run as Hodrick-Prescott with its
    // first value as lambda.
    default:
        p.family = trendex::FrequencyFamily::hodrickPrescott;
        p.lambda = f.values[0];
        break;
    }
    return p;
}

// Periods turn into angular frequencies by 2 * pi / period, which reverses their order: the
// longest period gives the lower edge. With 6 and 32 the band runs from 2 * pi / 32 = 0.196 to 2 *
// pi / 6 = 1.047. The lags count one side, so 12 lags make a span of 2 * 12 + 1 = 25 weights.
trendex::BaxterKingParams baxterKingParams(const CompareFilter& f)
{
    trendex::BaxterKingParams p;
    p.lower = 2 * pi / f.values[1];
    p.upper = 2 * pi / f.values[0];
    p.span = 2 * static_cast<std::size_t>(f.values[2]) + 1;
    p.adjust = true;
    return p;
}

// Runs one filter (its values filled in and checked): the cycle, and the
// gain of the cycle's filter at the frequencies (left empty where the filter
// has none). A refusal of the engine's comes back as its message.
bool runFilter(const CompareFilter& f, std::span<const double> y, std::int32_t DATAFREQUENCY,
               std::span<const double> frequencies, std::vector<double>& cycle, std::vector<double>& gain,
               std::string& problem)
{
    const std::size_t T = y.size();
    // Starting from NaN keeps a point that a filter does not write distinct from a cycle of 0.
    cycle.assign(T, nan);
    gain.clear();
    // The trend is needed as an output buffer by most engine calls and is dropped on return; the
    // comparison keeps the cycle.
    std::vector<double> trend(T);
    trendex::Status status;
    // Turns the gain of a trend filter into that of the cycle it leaves: where the trend passes
    // 0.9 of a frequency, the cycle holds 0.1. Cases whose engine call already describes the cycle
    // must not use it.
    const auto complement = [&gain] {
        for (double& g : gain) g = 1 - g;
    };
    switch (f.family) {
    case CompareFamily::hp: {
        const trendex::HpParams p{f.values[0]};
        status = trendex::hpFilter(y, p, trend, cycle);
        if (status) {
            gain.resize(frequencies.size());
            status = trendex::hpGain(frequencies, p, gain);
            complement();
        }
        break;
    }
    case CompareFamily::hpOneSided:
        status = trendex::hpFilterOneSided(y, f.values[0], trend, cycle);
        if (status) {
            gain.resize(frequencies.size());
            // The response is requested for index T - 1, the last observation, and directly for
            // the cycle component, so no complement follows.
            status = trendex::hpOneSidedResponse(T - 1, f.values[0], trendex::Component::cycle, frequencies, gain);
        }
        break;
    case CompareFamily::butterworth: {
        const trendex::ButterworthParams p{static_cast<int>(f.values[0]), radians(f.values[1])};
        status = trendex::butterworthFilter(y, p, trend, cycle);
        if (status) {
            gain.resize(frequencies.size());
            status = trendex::butterworthGain(frequencies, p, gain);
            complement();
        }
        break;
    }
    case CompareFamily::baxterKing: {
        const auto p = baxterKingParams(f);
        status = trendex::baxterKingFilter(y, p, cycle);
        if (status) {
            const auto weights = trendex::baxterKingWeights(p);
            gain.resize(frequencies.size());
            // These weights produce the cycle itself, so their gain is used as it is. Henderson
            // weights below produce the trend and therefore need the complement.
            status = trendex::symmetricGains(weights.value(), frequencies, gain);
        }
        break;
    }
    // The one family that leaves gain empty, which paintComparisonGains takes as the sign to draw
    // no curve. The periods are swapped into lower and upper as in baxterKingParams.
    case CompareFamily::christianoFitzgerald: {
        trendex::ChristianoFitzgeraldParams p;
        p.lower = 2 * pi / f.values[1];
        p.upper = 2 * pi / f.values[0];
        p.yearLength = yearLengthOf(DATAFREQUENCY);
        status = trendex::christianoFitzgeraldFilter(y, p, trend, cycle);
        break;
    }
    case CompareFamily::henderson: {
        const trendex::HendersonParams p{static_cast<std::size_t>(f.values[0])};
        status = trendex::hendersonFilter(y, p, trend, cycle);
        if (status) {
            const auto weights = trendex::hendersonWeights(p);
            gain.resize(frequencies.size());
            status = trendex::symmetricGains(weights.value(), frequencies, gain);
            complement();
        }
        break;
    }
    case CompareFamily::binomial: {
        const trendex::BinomialParams p{static_cast<std::size_t>(f.values[0]) - 1, yearLengthOf(DATAFREQUENCY)};
        status = trendex::binomialFilter(y, p, trend, cycle);
        if (status) {
            // The cycle comes from the time-domain filter, but its gain is taken from the
            // frequency-domain formula for the same binomial order.
            const auto fp = frequencyParams(f, DATAFREQUENCY);
            gain.resize(frequencies.size());
            for (std::size_t k = 0; k < frequencies.size(); ++k) gain[k] = trendex::frequencyGain(fp, frequencies[k]);
            complement();
        }
        break;
    }
    case CompareFamily::lowpass:
    case CompareFamily::bandpass:
    case CompareFamily::frequencyButterworth:
    case CompareFamily::frequencyHp: {
        const auto fp = frequencyParams(f, DATAFREQUENCY);
        status = trendex::twofoldDifferencingFilter(y, fp, trend, cycle);
        if (status) {
            gain.resize(frequencies.size());
            for (std::size_t k = 0; k < frequencies.size(); ++k) gain[k] = trendex::frequencyGain(fp, frequencies[k]);
            // The cycle of a lowpass family is what its trend leaves.
            if (f.family != CompareFamily::bandpass) complement();
        }
        break;
    }
    case CompareFamily::hamilton: {
        const trendex::HamiltonParams p{static_cast<int>(f.values[0]), static_cast<int>(f.values[1])};
        const std::size_t shortest = trendex::hamiltonShortest(p);
        // Checked before the engine is called so that the message can name the number of points
        // needed for this horizon and these lags.
        if (T < shortest) {
            problem = "There are " + std::to_string(T) + " data points. At least " + std::to_string(shortest) +
                      " are needed for the Hamilton filter with a horizon of " + CAPTIONREAL(f.values[0]) + " and " +
                      CAPTIONREAL(f.values[1]) + " lags";
            return false;
        }
        status = trendex::hamiltonFilter(y, p, trend, cycle);
        if (status) {
            // The filter call hands back trend and cycle but no coefficients, so the regression is
            // fitted again on the same data to obtain the response. A failure here ends the case
            // with the regression's own status.
            const auto regression = trendex::hamiltonRegression(y, p);
            if (!regression) {
                status = regression.status();
                break;
            }
            gain.resize(frequencies.size());
            status = trendex::hamiltonResponse(regression.value(), trendex::Component::cycle, frequencies, gain);
        }
        // Replaces the engine's wording for a singular fit with one that speaks of the user's
        // data. The code stays the same, and other errors keep their message.
        if (!status && status.code() == trendex::ErrorCode::singular)
            status = trendex::Status(trendex::ErrorCode::singular,
                                     "the lagged values of the data are collinear, so the Hamilton regression "
                                     "cannot be fitted");
        break;
    }
    }
    // Common exit for every case that did not return earlier. A failed gain calculation refuses
    // the filter too, even when its cycle was computed, and the caller must then disregard both
    // vectors.
    if (!status) {
        problem = status.message();
        return false;
    }
    // A gain is the modulus of the response: the symmetric filters' real
    // responses (Baxter-King, one less Henderson's) dip below 0.
    for (double& g : gain) g = std::fabs(g);
    return true;
}

// The date of point t: "2000Q1", "2000-01", "2000", or t + 1 for undated data.
std::vector<std::string> datesOf(const SESSION& S)
{
    const std::int32_t T = S.DATABOX.NOPUNCT;
    const std::int32_t frequency = S.DATABOX.DATAFREQUENCY;
    const DATERECORD& start = S.STARTDATE;
    std::vector<std::string> dates;
    // A negative T cast to size_t would become a huge reservation, hence the floor of 0.
    dates.reserve(static_cast<std::size_t>(std::max(T, 0)));
    // Without a start year, or with a frequency other than these three, the points are simply
    // numbered from 1.
    const bool dated = start.YEARINT > 0 && (frequency == ANNUAL || frequency == QUARTERLY || frequency == MONTHLY);
    // A quarter or month below 1 counts as 1, so that index below cannot start negative.
    const std::int32_t firstPart = frequency == QUARTERLY ? std::max(start.QUARTINT, 1)
                                   : frequency == MONTHLY ? std::max(start.MONTHINT, 1)
                                                          : 1;
    for (std::int32_t t = 0; t < T; ++t) {
        if (!dated) {
            dates.push_back(INTEGERTOSTRING(t + 1));
            continue;
        }
        // The frequency doubles as the divisor, which relies on ANNUAL, QUARTERLY and MONTHLY
        // having the values 1, 4 and 12.
        const std::int32_t perYear = frequency;
        // Counts periods from the first one of the start year. From 1999Q3, point t = 2 has index
        // 3 - 1 + 2 = 4, so the year is 1999 + 4 / 4 = 2000 and the part 4 % 4 + 1 = 1, giving
        // "2000Q1".
        const std::int32_t index = firstPart - 1 + t;
        const std::int32_t year = start.YEARINT + index / perYear;
        const std::int32_t part = index % perYear + 1;
        std::string text = INTEGERTOSTRING(year);
        if (frequency == QUARTERLY) text += "Q" + INTEGERTOSTRING(part);
        if (frequency == MONTHLY) text += (part < 10 ? "-0" : "-") + INTEGERTOSTRING(part);
        dates.push_back(text);
    }
    return dates;
}

}  // namespace

// One row per family: key, title, and for each parameter its name, default, lowest, highest and
// whether it must be whole. The Butterworth order, for example, defaults to 6 and runs from 2 to
// 12. The order of the parameters fixes the meaning of values[0], values[1] and so on throughout,
// so swapping two of them changes what typed words mean.
const std::vector<CompareFamilyRow>& compareFamilies()
{
    // Built once and kept for the life of the program, so references and pointers to rows stay
    // valid. The rows must stand in the order of the CompareFamily enumerators, because
    // compareFamilyRow uses the enumerator as index.
    static const std::vector<CompareFamilyRow> rows = {
        {CompareFamily::hp, "hp", "Hodrick-Prescott", {{"lambda", 1600, 0, MAXSMOOTHING, false}}},
        {CompareFamily::hpOneSided,
         "hp-one-sided",
         "one-sided Hodrick-Prescott",
         {{"lambda", 1600, 0, MAXSMOOTHING, false}}},
        {CompareFamily::butterworth,
         "butterworth",
         "Butterworth",
         {{"order", 6, 2, 12, true}, {"cut-off in degrees", 30, 0, 180, false}}},
        {CompareFamily::baxterKing,
         "bk",
         "Baxter-King",
         {{"shortest period", 6, 2, 10000, false}, {"longest period", 32, 2, 10000, false}, {"lags", 12, 1, 16, true}}},
        {CompareFamily::christianoFitzgerald,
         "cf",
         "Christiano-Fitzgerald",
         {{"shortest period", 6, 2, 10000, false}, {"longest period", 32, 2, 10000, false}}},
        {CompareFamily::henderson, "henderson", "Henderson", {{"span", 13, 5, 23, true}}},
        {CompareFamily::binomial, "binomial", "binomial", {{"span", 9, 3, 23, true}}},
        {CompareFamily::lowpass, "lowpass", "ideal lowpass", {{"cut-off in degrees", 30, 0, 180, false}}},
        {CompareFamily::bandpass,
         "bandpass",
         "ideal bandpass",
         {{"lower cut-off in degrees", 12, 0, 180, false}, {"upper cut-off in degrees", 60, 0, 180, false}}},
        {CompareFamily::frequencyButterworth,
         "freq-butterworth",
         "frequency-domain Butterworth",
         {{"order", 6, 1, 15, true}, {"cut-off in degrees", 30, 0, 180, false}}},
        {CompareFamily::frequencyHp,
         "freq-hp",
         "frequency-domain Hodrick-Prescott",
         {{"lambda", 1600, 0, MAXSMOOTHING, false}}},
        {CompareFamily::hamilton, "hamilton", "Hamilton", {{"horizon", 8, 1, 100, true}, {"lags", 4, 1, 50, true}}},
    };
    return rows;
}

const CompareFamilyRow& compareFamilyRow(CompareFamily family)
{
    return compareFamilies()[static_cast<std::size_t>(family)];
}

// Reads a word such as "bk:6:32:12": the key, then either no values or all of them. Ranges are
// left to checkCompareFilter. The filter is written to after everything has been read, so a
// refused word leaves it unchanged, and its number is not touched on success either.
bool parseCompareFilter(const std::string& word, CompareFilter& filter, std::string& problem)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t colon = word.find(':', from);
        // Empty parts are kept: "bk:" splits into "bk" and "", which counts as one value given and
        // is refused because bk takes three.
        parts.push_back(word.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    const CompareFamilyRow* row = nullptr;
    for (const CompareFamilyRow& r : compareFamilies())
        if (parts[0] == r.key) row = &r;
    if (row == nullptr) {
        std::vector<std::string> keys;
        for (const CompareFamilyRow& r : compareFamilies()) keys.emplace_back(r.key);
        problem = "unknown filter '" + parts[0] + "': the filters are " + joined(keys, "");
        return false;
    }
    const std::size_t given = parts.size() - 1;
    // No values at all is accepted and leaves the list empty, which later stands for the defaults.
    // A partial list is refused, since it would be unclear which parameters were meant.
    if (given != 0 && given != row->parameters.size()) {
        std::vector<std::string> names;
        for (const CompareParameter& p : row->parameters) names.emplace_back(p.name);
        std::string list = names[0];
        // Puts " and " before the last name and commas before the others, as in "shortest period,
        // longest period and lags".
        for (std::size_t i = 1; i < names.size(); ++i) list += (i + 1 == names.size() ? " and " : ", ") + names[i];
        problem = std::string(row->key) + " takes " + list + " (" + word + ")";
        return false;
    }
    std::vector<double> values;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        double value = 0;
        if (readDecimal(parts[i], value, LeadingSign::minus) != TypedNumber::number) {
            problem = "'" + parts[i] + "' is not a number (" + word + ")";
            return false;
        }
        values.push_back(value);
    }
    filter.family = row->family;
    filter.values = std::move(values);
    return true;
}

// The counterpart of parseCompareFilter, used in message headings. A filter without values gives
// its bare key.
std::string compareFilterWord(const CompareFilter& filter)
{
    std::string word = compareFamilyRow(filter.family).key;
    for (double v : filter.values) word += ":" + CAPTIONREAL(v);
    return word;
}

// Accepts an empty list as a request for the defaults, otherwise demands the full number of
// values, each in range, and then the right order of the two band edges. It reports the first
// fault found and does not fill anything in.
bool checkCompareFilter(const CompareFilter& filter, std::int32_t DATAFREQUENCY, std::string& problem)
{
    const CompareFamilyRow& row = compareFamilyRow(filter.family);
    if (filter.values.empty()) {
        // Hamilton's defaults depend on the data frequency and may not exist. Refusing here is
        // what allows runComparison to take value() of them without another test.
        if (filter.family == CompareFamily::hamilton && !trendex::hamiltonDefaults(DATAFREQUENCY)) {
            problem =
                "the Hamilton filter of data that are neither annual, quarterly nor monthly needs its horizon "
                "and lags (hamilton:H:P)";
            return false;
        }
        return true;
    }
    if (filter.values.size() != row.parameters.size()) {
        problem = std::string(row.key) + " takes " + std::to_string(row.parameters.size()) + " values";
        return false;
    }
    for (std::size_t i = 0; i < row.parameters.size(); ++i) {
        const CompareParameter& p = row.parameters[i];
        const double v = filter.values[i];
        // The lowest is excluded for a number (above 0), included for a whole number.
        bool inRange = p.whole ? v >= p.lowest && v <= p.highest && v == std::floor(v) : v > p.lowest && v <= p.highest;
        // Periods include their lowest, so a shortest period of exactly 2 is accepted. The test i
        // < 2 leaves the third Baxter-King parameter, the lags, to the whole-number rule.
        if (filter.family == CompareFamily::baxterKing || filter.family == CompareFamily::christianoFitzgerald)
            if (i < 2) inRange = v >= p.lowest && v <= p.highest;
        // Replaces the range from the table row: 9 lies between 5 and 23 but is not one of the
        // four spans offered.
        if (filter.family == CompareFamily::henderson) inRange = v == 5 || v == 7 || v == 13 || v == 23;
        if (filter.family == CompareFamily::binomial) inRange = inRange && std::fmod(v, 2) == 1;
        if (inRange) continue;
        // The wording must follow the tests above. Henderson and binomial come before p.whole
        // because their spans are whole numbers as well and would otherwise be described as a
        // plain range.
        std::string accepted;
        if (filter.family == CompareFamily::henderson)
            accepted = "5, 7, 13 or 23";
        else if (filter.family == CompareFamily::binomial)
            accepted = "an odd number from 3 to 23";
        else if (p.whole)
            accepted = "a whole number from " + CAPTIONREAL(p.lowest) + " to " + CAPTIONREAL(p.highest);
        else if (filter.family == CompareFamily::baxterKing || filter.family == CompareFamily::christianoFitzgerald)
            accepted = "from " + CAPTIONREAL(p.lowest) + " to " + CAPTIONREAL(p.highest);
        else
            accepted = "above " + CAPTIONREAL(p.lowest) + ", at most " + CAPTIONREAL(p.highest);
        problem = "the " + std::string(p.name) + " of the " + row.title + " filter must be " + accepted + ", not " +
                  CAPTIONREAL(v);
        return false;
    }
    const bool periods =
        filter.family == CompareFamily::baxterKing || filter.family == CompareFamily::christianoFitzgerald;
    // Equal periods are refused too, as the band between them would have no width. The bandpass
    // cut-offs below follow the same rule.
    if (periods && !(filter.values[0] < filter.values[1])) {
        problem = "the shortest period of the " + std::string(row.title) + " filter must be below the longest";
        return false;
    }
    if (filter.family == CompareFamily::bandpass && !(filter.values[0] < filter.values[1])) {
        problem = "the upper cut-off of the ideal bandpass filter must exceed the lower";
        return false;
    }
    return true;
}

// Works all or nothing: the first filter that is refused sends its message to the host and ends
// the run. The outcome is collected in made and moved into result at the very end, so a failure
// leaves the caller's earlier comparison intact.
bool runComparison(const SESSION& S, Host& host, std::span<const CompareFilter> filters, Comparison& result,
                   std::size_t gainPoints)
{
    if (!S.THEREISDATA) {
        host.message(MSGNODATAREAD);
        return false;
    }
    if (filters.empty() || filters.size() > maxComparedFilters) {
        // The 4 is written out in the text, so it has to be changed together with
        // maxComparedFilters.
        host.message("Choose from 1 to 4 filters to compare");
        return false;
    }
    const std::int32_t T = S.DATABOX.NOPUNCT;
    const std::int32_t frequency = S.DATABOX.DATAFREQUENCY;
    // A view of the session's own data, not a copy; every filter reads the same series.
    const std::span<const double> y(&S.DATAVECTOR[0], static_cast<std::size_t>(T));
    Comparison made;
    // At least two points, since the grid below divides by grid - 1. With 5 points the frequencies
    // are 0, pi / 4, pi / 2, 3 * pi / 4 and pi, both ends included.
    const std::size_t grid = std::max<std::size_t>(gainPoints, 2);
    made.frequencies.resize(grid);
    for (std::size_t k = 0; k < grid; ++k)
        made.frequencies[k] = pi * static_cast<double>(k) / static_cast<double>(grid - 1);

    for (std::size_t i = 0; i < filters.size(); ++i) {
        CompareFilter f = filters[i];
        // A number of 0 means none was assigned, and the position in the list, counted from 1, is
        // used instead.
        const std::size_t number = f.number != 0 ? f.number : i + 1;
        // Built before the defaults are filled in, so the message shows the filter as it was
        // requested.
        const std::string heading = "Filter " + std::to_string(number) + " (" + compareFilterWord(f) + "): ";
        std::string problem;
        if (!checkCompareFilter(f, frequency, problem)) {
            host.message(heading + problem);
            return false;
        }
        if (f.values.empty()) {
            if (f.family == CompareFamily::hamilton) {
                const auto p = trendex::hamiltonDefaults(frequency).value();
                f.values = {static_cast<double>(p.horizon), static_cast<double>(p.lags)};
            } else {
                for (const CompareParameter& p : compareFamilyRow(f.family).parameters)
                    f.values.push_back(p.defaultValue);
            }
        }
        ComparedFilter compared;
        if (!runFilter(f, y, frequency, made.frequencies, compared.cycle, compared.gain, problem)) {
            host.message(heading + problem);
            return false;
        }
        compared.label = labelOf(f);
        // f is moved from here, so the label has to be made first.
        compared.filter = std::move(f);
        made.filters.push_back(std::move(compared));
    }

    // If there are no dating defaults for this frequency, the rule that a new Comparison starts
    // with stays in force.
    if (const auto rule = trendex::datingDefaults(frequency)) made.rule = rule.value();
    // These spans point into the cycles held by made.filters, so they are gathered once the list
    // is complete, and the list must not change until compareCycles has returned.
    std::vector<std::span<const double>> cycles;
    for (const ComparedFilter& f : made.filters) cycles.emplace_back(f.cycle);
    auto statistics = trendex::compareCycles(cycles, made.rule);
    if (!statistics) {
        host.message(statistics.status().message());
        return false;
    }
    made.statistics = std::move(statistics).value();
    made.dates = datesOf(S);
    made.dataName = S.DATANAME;
    made.points = T;
    result = std::move(made);
    return true;
}

// Lays the comparison out as lines of text. Entries of the statistics are matched to filters by
// position, and the first and second of a pair are such positions too, so result.filters must keep
// the order in which the cycles were compared.
std::vector<std::string> comparisonTable(const Comparison& result)
{
    std::vector<std::string> lines;
    const auto& st = result.statistics;
    const auto label = [&result](std::size_t i) { return result.filters[i].label; };
    // Falls back to the point's number, counted from 1, if there is no date for it.
    const auto dateOf = [&result](std::size_t t) {
        return t < result.dates.size() ? result.dates[t] : std::to_string(t + 1);
    };
    lines.emplace_back("Standard deviations:");
    for (std::size_t i = 0; i < result.filters.size(); ++i)
        lines.push_back("  " + label(i) + ": " + tableNumber(st.standardDeviations[i]) + " (" +
                        std::to_string(st.defined[i]) + " points)");
    lines.emplace_back("Correlations:");
    for (const auto& pair : st.pairs)
        lines.push_back("  " + label(pair.first) + " / " + label(pair.second) + ": " + tableNumber(pair.correlation) +
                        " (" + std::to_string(pair.shared) + " shared points)");
    lines.push_back("Peaks and troughs (window " + std::to_string(result.rule.window) + ", phases of at least " +
                    std::to_string(result.rule.minPhase) + ", cycles of at least " +
                    std::to_string(result.rule.minCycle) + " points):");
    for (std::size_t i = 0; i < result.filters.size(); ++i) {
        std::vector<std::string> peaks, troughs;
        // The conditional selects which of the two lists receives the date, so each turning point
        // lands in exactly one.
        for (const auto& turn : st.turningPoints[i])
            (turn.turn == trendex::Turn::peak ? peaks : troughs).push_back(dateOf(turn.index));
        lines.push_back("  " + label(i) + ": peaks " + joined(peaks, "none") + "; troughs " + joined(troughs, "none"));
    }
    lines.push_back("Sign disagreements: " + std::to_string(st.signDisagreements.size()) + " points");
    // The line of dates is left out when there are none, since the count above already says 0.
    if (!st.signDisagreements.empty()) {
        std::vector<std::string> dates;
        for (std::size_t t : st.signDisagreements) dates.push_back(dateOf(t));
        lines.push_back("  " + joined(dates, "none"));
    }
    for (const auto& pair : st.pairs)
        lines.push_back("  " + label(pair.first) + " / " + label(pair.second) + ": " +
                        std::to_string(pair.signDisagreements.size()) + " points");
    return lines;
}

namespace {

std::string filterCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " filter" : " filters"); }

}  // namespace

std::string comparisonCyclesCaption(const Comparison& result)
{
    return "Cycles of " + std::to_string(result.points) + " points of " + result.dataName + " by " +
           filterCount(result.filters.size());
}

std::string comparisonGainsCaption(const Comparison& result)
{
    return "Gains of the cycles of " + filterCount(result.filters.size());
}

void paintComparisonCycles(Canvas& canvas, IBOX& SCREENBOX, const Comparison& result)
{
    std::vector<OverlayCurve> curves;
    for (const ComparedFilter& f : result.filters) curves.push_back({f.label, f.cycle});
    paintOverlay(canvas, SCREENBOX, curves, OverlayAxis::points, comparisonCyclesCaption(result));
}

void paintComparisonGains(Canvas& canvas, IBOX& SCREENBOX, const Comparison& result)
{
    std::vector<OverlayCurve> curves;
    // Filters with an empty gain, such as Christiano-Fitzgerald, are passed over, so this plot can
    // have fewer curves than the plot of the cycles.
    for (const ComparedFilter& f : result.filters)
        if (!f.gain.empty()) curves.push_back({f.label, f.gain});
    paintOverlay(canvas, SCREENBOX, curves, OverlayAxis::zeroToPi, comparisonGainsCaption(result));
}
