/*
 * Turns typed text into checked numbers, fills a weight profile, runs the trend fit on a session
 * and formats the resulting coefficients. The entry checks write to their output arguments only on
 * acceptance, so a rejected entry leaves the earlier value standing. A fit passes through a
 * feasibility test first, then works on copies of the parameters and boxes that are committed to
 * the session together. The coefficient list reads the stored parameters afterwards and converts
 * them itself where the fit left no power coefficients.
 */
#include "numerics/polyfit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/utils.h"
#include "numerics/polynome.h"
#include "numerics/weights.h"

const WEIGHTENTRY MINWGTENTRY = {
    1, 80,
    "fot the minumu weight, you must enter a numeric value no less than unity",
    "The minumum weight must be no less than unity",
};
// The infinite upper limit lets the shared range test run unchanged, with no finite value ever too
// large.
const WEIGHTENTRY MAXWGTENTRY = {
    1, std::numeric_limits<double>::infinity(),
    "For the maximum weight, you must enter a numeric value not less than unity",
    "The maximum weight must be no less than unity",
};
const WEIGHTENTRY MIDSEGMENTENTRY = {
    0, 80,
    "You must enter a  percentage less than 80]",
    "The percentage of the segment must be  the range (0, 80)",
};

// The range is spelled out in the text, so it has to change together with MAXFITDEGREE.
const char* const MSGDEGREE = "You must enter an integer number from 1 to 15";
const char* const MSGWEIGHTSUMZERO =
    "The weights sum to zero, so no polynomial can be fitted with them. Nothing has been fitted";

namespace {
// Separates "-." (false) from text that holds at least one digit (true), once conversion has
// failed.
bool hasDigit(const std::string& text)
{
    for (const char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}
}  // namespace

// Tests form, then conversion, then range; both limits are themselves accepted, so 1 and 80 pass
// for MINWGTENTRY.
ENTRYCHECK CHECKWEIGHTENTRY(const WEIGHTENTRY& ENTRY, const std::string& TEXT, double& VALUE)
{
    if (!DECIMALSTRING(TEXT)) return ENTRYNOTNUMBER;
    double value = 0;
    if (!TEXTTODOUBLE(TEXT, value)) {
        // A decimal string without a digit is a number still being typed; one
        // with digits that does not convert is beyond the range of doubles.
        return hasDigit(TEXT) ? ENTRYOUTOFRANGE : ENTRYUNFINISHED;
    }
    if (value < ENTRY.LOWEST || value > ENTRY.HIGHEST) return ENTRYOUTOFRANGE;
    VALUE = value;
    return ENTRYACCEPTED;
}

ENTRYCHECK CHECKDEGREE(const std::string& TEXT, std::int32_t& DEGREE, bool& DEGREESPECIFIED)
{
    if (!INTEGERSTRING(TEXT)) return ENTRYNOTNUMBER;
    // This must come before the conversion: strtol would read a lone sign as 0, and the user would
    // get a range message after the first keystroke of a number.
    if (TEXT == "-") return ENTRYUNFINISHED;
    // At most five characters: the value always fits.
    const long N = std::strtol(TEXT.c_str(), nullptr, 10);
    if (N < 1 || N > MAXFITDEGREE) return ENTRYOUTOFRANGE;
    DEGREE = static_cast<std::int32_t>(N);
    DEGREESPECIFIED = true;
    return ENTRYACCEPTED;
}

// A false result has two meanings. An unknown scheme returns before anything is written, but a
// zero sum is found only after the profile has been made, so W.POLYWGTS, and PLOTBOX for the
// shaped profiles, have already been replaced by then.
bool FILLPOLYWEIGHTS(POLYWEIGHTSTATE& W, const RBOX& DATABOX, RBOX& PLOTBOX)
{
    switch (W.WEIGHTSCHEME) {
    case CONSTANTWGTS:
        UNIFORMWGTS(W.POLYWGTS, DATABOX);
        break;
    case COSINEWGTS:
        PLOTBOX = DATABOX;
        COSBELLWGTS(W.POLYWGTS, W.MINWGT, W.MAXWGT, W.MIDRANGE, PLOTBOX, DATABOX);
        break;
    case QUADWGTS:
        PLOTBOX = DATABOX;
        QUADRATICWGTS(W.POLYWGTS, W.MINWGT, W.MAXWGT, W.MIDRANGE, PLOTBOX, DATABOX);
        break;
    case CASTLEWGTS:
        PLOTBOX = DATABOX;
        CRENELLATEDWGTS(W.POLYWGTS, W.MINWGT, W.MAXWGT, W.MIDRANGE, PLOTBOX, DATABOX);
        break;
    default:
        return false;
    }
    return !WEIGHTSSUMTOZERO(W.POLYWGTS, DATABOX.NOPUNCT);
}

bool POLYFITFEASIBLE(const SESSION& S, const LONGVECTOR& WGTS, std::int32_t DEGREE)
{
    // T counts points while the test takes the last index, hence T - 1; a full series of MAXARRAY
    // + 1 points ends at index MAXARRAY.
    const std::int32_t T = S.DATABOX.NOPUNCT;
    return T >= 1 && T <= MAXARRAY + 1 && POLYFITPOSSIBLE(WGTS, DEGREE, T - 1);
}

bool FITPOLYTREND(SESSION& S, LONGVECTOR& WGTS, std::int32_t DEGREE)
{
    if (!POLYFITFEASIBLE(S, WGTS, DEGREE)) return false;
    // The fit goes into copies that replace the session's records only once
    // it has succeeded (MAKEPOLYTREND itself writes the two series only then).
    POLYPARAMETERS fitted = S.POLYPARAS;
    fitted.POLYDEGREE = DEGREE;
    RBOX trendBox = S.DATABOX;
    RBOX residueBox = S.DATABOX;
    // MAKEPOLYTREND sets its flags through references, so it gets local ones; the session's flags
    // are raised below, along with WEHAVEPOLYRESIDUALS, which that routine does not handle.
    bool trend = S.WEHAVEAPOLYTREND;
    bool residuals = S.WEHAVETRENDRESIDUALS;
    if (!MAKEPOLYTREND(fitted, S.DATABOX, trendBox, residueBox, S.DATAVECTOR, S.TRENDVECTOR, S.RESIDUEVEC, WGTS, trend,
                       residuals))
        return false;
    S.POLYPARAS = fitted;
    S.TRENDBOX = trendBox;
    S.RESIDUEBOX = residueBox;
    S.WEHAVEAPOLYTREND = true;
    S.WEHAVEPOLYRESIDUALS = true;
    S.WEHAVETRENDRESIDUALS = true;
    return true;
}

// A polynomial of degree d has d + 1 coefficients and needs as many weighted points: degree 3 asks
// for at least 4.
std::string POLYFITREFUSAL(std::int32_t POLYDEGREE, std::int32_t NOPUNCT)
{
    return "A polynomial of degree " + INTEGERTOSTRING(POLYDEGREE) + " cannot be fitted to " + INTEGERTOSTRING(NOPUNCT) +
           " data points: at least " + INTEGERTOSTRING(POLYDEGREE + 1) +
           " points of positive weight are needed. Nothing has been fitted";
}

std::string GENERALTENDIGITS(double VALUE)
{
    if (std::isnan(VALUE)) return "NAN";
    if (std::isinf(VALUE)) return VALUE > 0 ? "INF" : "-INF";
    // Negative zero also compares equal to 0, so it is shown without a sign.
    if (VALUE == 0) return "0";

    // d.ddddddddde+XX: the value rounded to 10 significant digits, with the
    // exponent of the rounded value.
    char buf[40];
    // Rounding comes before the choice of layout because it can raise the exponent: 9999999999.6
    // becomes 1.000000000e+10 and is shown as 1E10, not as an eleven-digit integer.
    std::snprintf(buf, sizeof buf, "%.9e", VALUE);
    std::string text(buf);
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const std::size_t e = text.find('e');
    // Reading the exponent as an integer drops its plus sign and leading zeros, so "-07" is later
    // written as -7.
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // ten digits
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exponent >= -5 && exponent <= 9) {
        // The integer part needs exponent + 1 digits. 1200 arrives as digits "12" with exponent 3,
        // so two stripped zeros are put back; 1234.5 arrives as "12345" and is split after four
        // digits.
        if (exponent >= 0) {
            while (static_cast<int>(digits.size()) < exponent + 1) digits.push_back('0');
            out = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            const std::string fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
            if (!fraction.empty()) out += "." + fraction;
        } else {
            // For 0.000015 the exponent is -5, which puts four zeros between the point and the
            // digits "15".
            out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return negative ? "-" + out : out;
}

std::vector<std::string> POLYCOEFFICIENTLINES(const POLYPARAMETERS& POLYPARAS)
{
    // BETA holds the power coefficients of fits up to degree 10 only (a fit of
    // a higher degree leaves it as it was). For the higher degrees the list
    // shows the coefficients of the fitted polynomial itself, converted here
    // for the list alone.
    const POLYPARAMETERS* shown = &POLYPARAS;
    POLYPARAMETERS converted;
    // The upper bound matches the one in ORTHOTOPOWER, which would otherwise return without
    // converting.
    if (POLYPARAS.POLYDEGREE > 10 && POLYPARAS.POLYDEGREE <= MAXPOLYDEGREE) {
        converted = POLYPARAS;
        ORTHOTOPOWER(POLYPARAS.ALPHA, POLYPARAS.GAMMA, POLYPARAS.DELTA, converted.BETA, POLYPARAS.POLYDEGREE);
        shown = &converted;
    }
    std::vector<std::string> lines;
    // The second condition keeps the index inside BETA whatever degree the record carries.
    for (std::int32_t i = 0; i <= POLYPARAS.POLYDEGREE && i <= VECTOR::HIGH; ++i) {
        lines.push_back(" ");
        lines.push_back("  beta[" + INTEGERTOSTRING(i) + "] = " + GENERALTENDIGITS(shown->BETA[i]));
    }
    return lines;
}
