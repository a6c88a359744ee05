#include "steps/polysteps.h"

#include <charconv>
#include <cmath>

#include "core/utils.h"
#include "numerics/polynome.h"
#include "numerics/weights.h"
#include "plot/captions.h"

const char* const MSGDEGREE = "You must enter an integer number from 1 to 15";

const WEIGHTENTRY MINWGTENTRY = {
    1,
    80,
    "fot the minumu weight, you must enter a numeric value no less than unity",
    "The minumum weight must be no less than unity",
};
const WEIGHTENTRY MAXWGTENTRY = {
    1,
    std::numeric_limits<double>::infinity(),
    "For the maximum weight, you must enter a numeric value not less than unity",
    "The maximum weight must be no less than unity",
};
const WEIGHTENTRY MIDSEGMENTENTRY = {
    0,
    80,
    "You must enter a  percentage less than 80]",
    "The percentage of the segment must be  the range (0, 80)",
};

const char* const MSGCHOOSEPROFILE = "Choose one of the weighting functions before you continue";
const char* const MSGENTERMAXWGT = "Enter the maximum weight before you continue";
const char* const MSGWEIGHTSUMZERO =
    "The weights sum to zero, so no polynomial can be fitted with them. Nothing has been fitted";

namespace {

// A text that is no number: the box red while the message shows, then
// emptied and black again.
void refuseAsNoNumber(Host& host, EntryBox& box, const char* message)
{
    box.markRefused(true);
    host.message(message);
    box.empty();
    box.markRefused(false);
}

// The middle segment of the crenellated profile, per cent; the others have none.
constexpr double CASTLEMIDRANGE = 50;

}  // namespace

ENTRYCHECK ENTERDEGREE(Host& host, EntryBox& box, const std::string& TEXT, std::int32_t& DEGREE, bool& DEGREESPECIFIED,
                       TYPING typing)
{
    ENTRYCHECK outcome = ENTRYCHECK::ACCEPTED;
    // The box holds a short integer (INTEGERSTRING: a minus or a digit, then
    // digits, five characters at most), so the value always fits.
    std::int32_t N = 0;
    const TypedNumber read =
        INTEGERSTRING(TEXT) ? readWholeNumber(TEXT, N, LeadingSign::minus) : TypedNumber::notNumber;
    if (read == TypedNumber::unfinished) {
        outcome = typing == TYPING::UNDERWAY ? ENTRYCHECK::UNFINISHED : ENTRYCHECK::NOTNUMBER;
    } else if (read != TypedNumber::number) {
        outcome = ENTRYCHECK::NOTNUMBER;
    } else if (N < 1 || N > MAXFITDEGREE) {
        outcome = ENTRYCHECK::OUTOFRANGE;
    } else {
        DEGREE = N;
        DEGREESPECIFIED = true;
    }
    switch (outcome) {
    case ENTRYCHECK::NOTNUMBER: refuseAsNoNumber(host, box, MSGDEGREE); break;
    case ENTRYCHECK::OUTOFRANGE:
        // The box keeps its text; the degree accepted before stays in force.
        host.message(MSGDEGREE);
        break;
    case ENTRYCHECK::ACCEPTED:
    case ENTRYCHECK::UNFINISHED: break;
    }
    return outcome;
}

ENTRYCHECK CHECKWEIGHTENTRY(const WEIGHTENTRY& ENTRY, const std::string& TEXT, double& VALUE)
{
    // A decimal string (DECIMALSTRING: digits with at most one full stop
    // after an optional minus) without a digit is a number still being typed;
    // one too large for a double is out of range.
    double number = 0;
    switch (readDecimal(TEXT, number, LeadingSign::minus)) {
    case TypedNumber::empty:
    case TypedNumber::notNumber: return ENTRYCHECK::NOTNUMBER;
    case TypedNumber::unfinished: return ENTRYCHECK::UNFINISHED;
    case TypedNumber::tooLarge: return ENTRYCHECK::OUTOFRANGE;
    case TypedNumber::number: break;
    }
    if (number < ENTRY.LOWEST || number > ENTRY.HIGHEST) return ENTRYCHECK::OUTOFRANGE;
    VALUE = number;
    return ENTRYCHECK::ACCEPTED;
}

ENTRYCHECK ENTERWEIGHT(Host& host, EntryBox& box, const WEIGHTENTRY& ENTRY, const std::string& TEXT, double& VALUE,
                       TYPING typing)
{
    ENTRYCHECK outcome = CHECKWEIGHTENTRY(ENTRY, TEXT, VALUE);
    if (outcome == ENTRYCHECK::UNFINISHED && typing == TYPING::COMPLETE) outcome = ENTRYCHECK::NOTNUMBER;
    switch (outcome) {
    case ENTRYCHECK::NOTNUMBER: refuseAsNoNumber(host, box, ENTRY.NOTNUMBER); break;
    case ENTRYCHECK::OUTOFRANGE:
        host.message(ENTRY.OUTOFRANGE);
        box.empty();
        break;
    case ENTRYCHECK::ACCEPTED:
    case ENTRYCHECK::UNFINISHED:  // a lone sign or point: the user is still typing the number
        break;
    }
    return outcome;
}

ENTRYCHECK ENTERMINWGT(SESSION& S, Host& host, EntryBox& box, const std::string& TEXT, TYPING typing)
{
    return ENTERWEIGHT(host, box, MINWGTENTRY, TEXT, S.POLYWEIGHTS.MINWGT, typing);
}

ENTRYCHECK ENTERMAXWGT(SESSION& S, Host& host, EntryBox& box, const std::string& TEXT, TYPING typing)
{
    const ENTRYCHECK outcome = ENTERWEIGHT(host, box, MAXWGTENTRY, TEXT, S.POLYWEIGHTS.MAXWGT, typing);
    // Once accepted, the maximum weight stays in force until a profile button
    // asks for it afresh.
    if (outcome == ENTRYCHECK::ACCEPTED) S.POLYWEIGHTS.MAXWGTENTERED = true;
    return outcome;
}

ENTRYCHECK ENTERMIDSEGMENT(SESSION& S, Host& host, EntryBox& box, const std::string& TEXT, TYPING typing)
{
    return ENTERWEIGHT(host, box, MIDSEGMENTENTRY, TEXT, S.POLYWEIGHTS.MIDRANGE, typing);
}

void CHOOSEWEIGHTPROFILE(SESSION& S, std::int32_t SCHEME)
{
    POLYWEIGHTSTATE& W = S.POLYWEIGHTS;
    W.MINWGT = 1;
    if (SCHEME == CONSTANTWGTS) {
        W.MAXWGT = 1;
        W.MAXWGTENTERED = true;
    } else {
        W.MAXWGTENTERED = false;
    }
    W.MIDRANGE = SCHEME == CASTLEWGTS ? CASTLEMIDRANGE : 0;
    W.WEIGHTSCHEME = SCHEME;
}

bool FILLPOLYWEIGHTS(POLYWEIGHTSTATE& W, const RBOX& DATABOX, RBOX& PLOTBOX)
{
    switch (W.WEIGHTSCHEME) {
    case CONSTANTWGTS: UNIFORMWGTS(W.POLYWGTS, DATABOX); break;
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
    default: return false;
    }
    // Weights that cannot serve even a constant: all zero, negative or not numbers.
    return CANFITPOLYNOMIAL(W.POLYWGTS, 0, DATABOX.NOPUNCT - 1);
}

bool FITPOLYTREND(SESSION& S, const LONGVECTOR& WGTS, std::int32_t DEGREE)
{
    if (!CANFITPOLYNOMIAL(WGTS, DEGREE, S.DATABOX.NOPUNCT - 1)) return false;
    // The fit goes into copies that replace the session's records only once
    // it has succeeded (MAKEPOLYTREND itself writes the two series only then).
    POLYPARAMETERS fitted = S.POLYPARAS;
    fitted.POLYDEGREE = DEGREE;
    RBOX trendRecord = S.DATABOX;
    RBOX residueRecord = S.DATABOX;
    bool trend = S.WEHAVEAPOLYTREND;
    bool residuals = S.WEHAVETRENDRESIDUALS;
    if (!MAKEPOLYTREND(fitted, S.DATABOX, trendRecord, residueRecord, S.DATAVECTOR, S.TRENDVECTOR, S.RESIDUEVEC, WGTS,
                       trend, residuals))
        return false;
    S.POLYPARAS = fitted;
    S.TRENDBOX = trendRecord;
    S.RESIDUEBOX = residueRecord;
    // The polynomial trend in TRENDVECTOR, its residuals in RESIDUEVEC.
    COMPONENTS made;
    made.trend = COMPONENTS::TREND::KEPT;
    made.onPolynomial = true;
    made.residuals = true;
    COMPONENTSMADE(S, made);
    return true;
}

std::string POLYFITREFUSAL(std::int32_t POLYDEGREE, std::int32_t NOPUNCT)
{
    return "A polynomial of degree " + INTEGERTOSTRING(POLYDEGREE) + " cannot be fitted to " +
           INTEGERTOSTRING(NOPUNCT) + " data points: at least " + INTEGERTOSTRING(POLYDEGREE + 1) +
           " points of positive weight are needed. Nothing has been fitted";
}

namespace {

// The data with the trend over them, then the residuals, each under its own
// caption.
void showTrendAndResiduals(SESSION& S, Host& host)
{
    S.LEGEND = POLYNOMIALTREND(S.POLYPARAS, S.DATABOX, S.DATANAME);
    S.GRAPHTYPE = DATAOVERPLOTGRAPH;
    host.showPlot(S);
    S.LEGEND = POLYNOMIALRESIDUALS(S.POLYPARAS, S.DATABOX, S.DATANAME);
    S.GRAPHTYPE = DATAGRAPH;
    S.PLOTBOX = S.RESIDUEBOX;
    S.PLOTVECTOR = S.RESIDUEVEC;
    host.showPlot(S);
}

}  // namespace

bool FITBYORDINARYLEASTSQUARES(SESSION& S, Host& host, LONGVECTOR& POLYWGTS, std::int32_t DEGREE)
{
    // The weights of the sample as it is now (OLS may have been chosen before
    // the series changed length).
    UNIFORMWGTS(POLYWGTS, S.DATABOX);
    if (!FITPOLYTREND(S, POLYWGTS, DEGREE)) {
        host.message(POLYFITREFUSAL(DEGREE, S.DATABOX.NOPUNCT));
        return false;
    }
    showTrendAndResiduals(S, host);
    return true;
}

bool FITBYWEIGHTEDLEASTSQUARES(SESSION& S, Host& host, std::int32_t DEGREE)
{
    POLYWEIGHTSTATE& W = S.POLYWEIGHTS;
    // Without a profile there are no weights to fit with (all zero the first
    // time), and a shaped profile needs the maximum weight typed in.
    if (W.WEIGHTSCHEME == 0) {
        host.message(MSGCHOOSEPROFILE);
        return false;
    }
    if (W.WEIGHTSCHEME != CONSTANTWGTS && !W.MAXWGTENTERED) {
        host.message(MSGENTERMAXWGT);
        return false;
    }
    RBOX weightsRecord = S.PLOTBOX;
    if (!FILLPOLYWEIGHTS(W, S.DATABOX, weightsRecord)) {
        host.message(MSGWEIGHTSUMZERO);
        return false;
    }
    if (!CANFITPOLYNOMIAL(W.POLYWGTS, DEGREE, S.DATABOX.NOPUNCT - 1)) {
        host.message(POLYFITREFUSAL(DEGREE, S.DATABOX.NOPUNCT));
        return false;
    }
    if (W.WEIGHTSCHEME != CONSTANTWGTS) {
        S.PLOTBOX = weightsRecord;
        S.LEGEND = POLYNOMIALWEIGHTS();
        S.GRAPHTYPE = DATAGRAPH;
        S.PLOTVECTOR = W.POLYWGTS;
        host.showPlot(S);
    }
    if (!FITPOLYTREND(S, W.POLYWGTS, DEGREE)) {
        host.message(POLYFITREFUSAL(DEGREE, S.DATABOX.NOPUNCT));
        return false;
    }
    showTrendAndResiduals(S, host);
    return true;
}

std::string GENERALTENDIGITS(double VALUE)
{
    if (std::isnan(VALUE)) return "NAN";
    if (std::isinf(VALUE)) return VALUE > 0 ? "INF" : "-INF";
    if (VALUE == 0) return "0";

    // d.ddddddddde+XX: the value rounded to 10 significant digits, with the
    // exponent of the rounded value; to_chars writes the full stop whatever
    // the locale.
    constexpr int FRACTIONDIGITS = 9;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, VALUE, std::chars_format::scientific, FRACTIONDIGITS);
    std::string text(buf, res.ptr);
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const std::size_t e = text.find('e');
    int exponent = 0;
    const char* from = text.c_str() + e + 1;
    if (*from == '+') ++from;
    std::from_chars(from, text.c_str() + text.size(), exponent);
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // ten digits
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    constexpr int LOWESTPLAIN = -5;
    constexpr int HIGHESTPLAIN = 9;
    std::string out;
    if (exponent >= LOWESTPLAIN && exponent <= HIGHESTPLAIN) {
        if (exponent >= 0) {
            while (static_cast<int>(digits.size()) < exponent + 1) digits.push_back('0');
            out = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            const std::string fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
            if (!fraction.empty()) out += "." + fraction;
        } else {
            out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + INTEGERTOSTRING(exponent);
    }
    return negative ? "-" + out : out;
}

std::vector<std::string> POLYCOEFFICIENTLINES(const POLYPARAMETERS& POLYPARAS)
{
    // BETA holds the power coefficients of fits up to MAXPOWERDEGREE only (a
    // fit of a higher degree leaves it as it was). For the higher degrees the
    // list shows the coefficients of the fitted polynomial itself, converted
    // here for the list alone.
    const POLYPARAMETERS* shown = &POLYPARAS;
    POLYPARAMETERS converted;
    if (POLYPARAS.POLYDEGREE > MAXPOWERDEGREE && POLYPARAS.POLYDEGREE <= MAXPOLYDEGREE) {
        converted = POLYPARAS;
        ORTHOTOPOWER(POLYPARAS.ALPHA, POLYPARAS.GAMMA, POLYPARAS.DELTA, converted.BETA, POLYPARAS.POLYDEGREE);
        shown = &converted;
    }
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i <= POLYPARAS.POLYDEGREE && i <= VECTOR::HIGH; ++i) {
        lines.emplace_back(" ");
        lines.push_back("  beta[" + INTEGERTOSTRING(i) + "] = " + GENERALTENDIGITS(shown->BETA[i]));
    }
    return lines;
}
