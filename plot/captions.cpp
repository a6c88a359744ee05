/*
 * Composes the English sentence shown beneath a plot and draws it on a canvas. The builders put
 * the point count, data name and filter settings into fixed wording and return a new string,
 * keeping no state between calls. Numbers pass through the formatters, which write the same text
 * in every locale. The finished sentence goes to SCREENCAPTION, which has SPLITCAPTION divide it
 * when it is too long for one line and centres the parts below the frame. The builders print
 * settings as they find them, so the record must already hold the unit that the sentence names;
 * only the captions that use cutoffDegrees convert from radians.
 */
#include "plot/captions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "core/utils.h"

namespace {

// The word for a data frequency in the captions that name it; the pages ask
// for these captions only with quarterly or monthly data, the rest is a
// fallback that keeps the sentence readable.
std::string frequencyWord(std::int32_t FREQUENCY)
{
    switch (FREQUENCY) {
    case MONTHLY: return "monthly";
    case QUARTERLY: return "quarterly";
    case ANNUAL: return "annual";
    // The empty string is a signal: callers test for it and drop the blank that would have gone
    // with the word, so that no double blank is left in the sentence.
    default: return "";
    }
}

// " monthly " style: the word with a blank on each side, or a single blank.
std::string blankedFrequency(std::int32_t FREQUENCY)
{
    const std::string word = frequencyWord(FREQUENCY);
    // QUARTERLY gives " quarterly " and an unknown code a single blank, so the neighbouring text
    // must bring no blanks of its own at this place.
    return word.empty() ? " " : " " + word + " ";
}

std::string pointsOf(const RBOX& BOX) { return CAPTIONINTEGER(BOX.NOPUNCT); }

// The Butterworth cut-off is held in radians when these captions are made.
std::string cutoffDegrees(const FILTERRECORD& FILTERSPEC)
{
    // A cut-off of pi/4 gives 45. The fifteen digits of CAPTIONREAL also hide the rounding error
    // of the multiplication, which could otherwise show as a long tail of decimals.
    return CAPTIONREAL(180.0 / std::numbers::pi * FILTERSPEC.CUTOFF);
}
}  // namespace

std::string CAPTIONINTEGER(std::int32_t VALUE) { return INTEGERTOSTRING(VALUE); }

std::string CAPTIONROUNDED(double VALUE)
{
    // Rounded in double precision and written in full, so that a value beyond
    // the 32-bit range is not clipped.
    if (!std::isfinite(VALUE)) return CAPTIONREAL(VALUE);
    // nearbyint follows the current rounding mode; in the default one, halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double R = std::nearbyint(VALUE);
    // The largest double has 309 digits before the point, so 400 characters hold any rounded value
    // with its sign, and the error code of to_chars need not be tested.
    char buf[400];
    // A value such as -0.4 rounds to negative zero, which to_chars would write as "-0"; the
    // comparison with 0 catches both zeros and puts the positive one in its place.
    const auto res = std::to_chars(buf, buf + sizeof buf, R == 0 ? 0.0 : R, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

std::string CAPTIONREAL(double VALUE)
{
    if (std::isnan(VALUE)) return "NAN";
    if (std::isinf(VALUE)) return VALUE > 0 ? "INF" : "-INF";
    // Negative zero also compares equal to 0 and leaves here, so no sign is printed for it.
    if (VALUE == 0) return "0";
    // Fifteen significant digits; fixed point unless the magnitude needs more
    // than fifteen digits before the point or lies below 0.00001. to_chars
    // writes the full stop whatever the locale.
    constexpr int SIGNIFICANT = 15;
    // The lowest decimal exponent still written in fixed point: 0.00001 stays "0.00001", while
    // 0.000001 becomes "1E-6".
    constexpr int SMALLESTFIXED = -5;
    char buf[400];
    // The scientific form comes first because the exponent must be the one that holds after
    // rounding to fifteen digits. For example, 999999999999999.9 rounds up to
    // 1.00000000000000e+15, so it counts as exponent 15 and is printed as "1E+15". The precision
    // is one less than SIGNIFICANT because one digit stands before the point.
    const auto sci = std::to_chars(buf, buf + sizeof buf, VALUE, std::chars_format::scientific, SIGNIFICANT - 1);
    const std::string scientific(buf, sci.ptr);
    const std::size_t e = scientific.find('e');
    int EXPONENT = 0;
    const char* from = scientific.c_str() + e + 1;
    // from_chars accepts a minus sign but no plus sign. Without this step it would fail on "+20"
    // and leave EXPONENT at 0, and a large value would be treated as one of ordinary size.
    if (*from == '+') ++from;
    std::from_chars(from, scientific.c_str() + scientific.size(), EXPONENT);
    if (EXPONENT >= SIGNIFICANT || EXPONENT < SMALLESTFIXED) {
        // Trailing zeros carry no information here: 1.50000000000000e+20 becomes "1.5E+20". The
        // exponent is written from the number just read, so the padding zero of "e-07" disappears
        // as well.
        std::string mantissa = scientific.substr(0, e);
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        // A mantissa with only zeros after the point is left as "2." once they are removed; the
        // bare point goes too, giving "2E-7".
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
        return mantissa + "E" + (EXPONENT < 0 ? "-" : "+") + INTEGERTOSTRING(std::abs(EXPONENT));
    }
    // Decimals needed to show fifteen significant digits in all. 123.456 has exponent 2 and gets
    // 12 decimals, later trimmed back to "123.456". Exponents from -5 to 14 reach this line, so
    // the result lies between 0 and 19.
    const int DECIMALS = SIGNIFICANT - 1 - EXPONENT;
    const auto fixed =
        std::to_chars(buf, buf + sizeof buf, VALUE, std::chars_format::fixed, DECIMALS < 0 ? 0 : DECIMALS);
    std::string out(buf, fixed.ptr);
    // Zeros may be removed only after a decimal point. 100000000000000 has exponent 14 and is
    // written with no decimals; without this test its own zeros would be stripped and "1" would
    // remain.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

void SPLITCAPTION(const std::string& LEGEND, std::string& FIRSTSTRING, std::string& SECONDSTRING)
{
    // Positions are counted in characters from 1; STARTS[I - 1] is the byte
    // at which character I begins.
    const std::vector<std::size_t> STARTS = CHARACTERSTARTS(LEGEND);
    // The length is taken in characters, not bytes, so that accented letters in a data name do not
    // make a caption seem longer than it is.
    const int WIDTH = static_cast<int>(STARTS.size());
    if (WIDTH <= CAPTIONLINEWIDTH) {
        FIRSTSTRING = LEGEND;
        // The caller's string may still hold the second line of an earlier caption.
        SECONDSTRING.clear();
        return;
    }
    // The search below looks for the blank nearest to this position, so that the two lines come
    // out about equally long.
    const int MIDDLE = WIDTH / 2;
    int BREAKPOINT = 0;
    for (int I = 1; I <= WIDTH; ++I) {
        if (LEGEND[STARTS[static_cast<std::size_t>(I - 1)]] != ' ') continue;
        // Position 0 means that no blank has been found yet, which is unambiguous because
        // characters count from 1. The strict comparison keeps the earlier blank in a tie: with
        // MIDDLE at 50 and blanks at 46 and 54, the break stays at 46.
        if (BREAKPOINT == 0 || std::abs(MIDDLE - I) < std::abs(MIDDLE - BREAKPOINT)) BREAKPOINT = I;
    }
    if (BREAKPOINT == 0) BREAKPOINT = MIDDLE;  // no blank to break at: cut in the middle
    // STARTS is indexed from 0, so this entry is the first byte of the character after BREAKPOINT.
    // The blank therefore stays at the end of the first line, the second begins with a word, and
    // no multi-byte character is cut in two.
    const std::size_t cut = STARTS[static_cast<std::size_t>(BREAKPOINT)];
    FIRSTSTRING = LEGEND.substr(0, cut);
    SECONDSTRING = LEGEND.substr(cut);
}

void SCREENCAPTION(Canvas& canvas, const IBOX& SCREENBOX, const std::string& LEGEND)
{
    // The caption is centred on the whole canvas, not on SCREENBOX, which supplies only the
    // vertical position.
    const int XS = canvas.width() / 2;
    std::string FIRSTSTRING, SECONDSTRING;
    SPLITCAPTION(LEGEND, FIRSTSTRING, SECONDSTRING);
    canvas.textOut(XS - canvas.textWidth(FIRSTSTRING) / 2, SCREENBOX.Y2 + FIRSTLINEDROP, FIRSTSTRING);
    // The same limit and the same character count as in SPLITCAPTION; the two must change
    // together, or a second line could be lost.
    if (CHARACTERSTARTS(LEGEND).size() > static_cast<std::size_t>(CAPTIONLINEWIDTH))
        canvas.textOut(XS - canvas.textWidth(SECONDSTRING) / 2, SCREENBOX.Y2 + SECONDLINEDROP, SECONDSTRING);
}

// ---- the builders -----------------------------------------------------------

std::string DATALEGEND(const RBOX& DATABOX, const std::string& DATANAME)
{
    return "The plot of " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string DESEASONALISEDOVERLAY(const RBOX& DATABOX, const std::string& DATANAME)
{
    // blankedFrequency brings the blanks on both sides: "120 monthly observations on", or "120
    // observations on" when the frequency has no word.
    return "The plot of " + pointsOf(DATABOX) + blankedFrequency(DATABOX.DATAFREQUENCY) + "observations on " +
           DATANAME + " with a superimposed seasonally-adjusted sequence.";
}

std::string POLYNOMIALWEIGHTS()
{
    return std::string("The profile of the weights applied to the data points ") + "in the polynomial regression";
}

std::string POLYNOMIALTREND(const POLYPARAMETERS& POLYPARAS, const RBOX& DATABOX, const std::string& DATANAME)
{
    return "A polynomial of degree " + CAPTIONINTEGER(POLYPARAS.POLYDEGREE) + " interpolated through " +
           pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string POLYNOMIALRESIDUALS(const POLYPARAMETERS& POLYPARAS, const RBOX& DATABOX, const std::string& DATANAME)
{
    return "The residual sequence from fitting a polynomial of degree " + CAPTIONINTEGER(POLYPARAS.POLYDEGREE) +
           " to " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string HPTREND(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    // Printed as a whole number, so 1600.4 appears as 1600; HPCYCLE shows the same field with its
    // decimals.
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    return "A trend determined by Hodrick-Prescott filter with a smoothing parameter of  " + CAPTIONROUNDED(LAMBDA) +
           ", interpolated through " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string HPRESIDUALS(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    return std::string("The residual sequence from fitting a trend via a ") +
           "Hodrick-Prescott filter with a smoothing parameter of " + CAPTIONROUNDED(FILTERSPEC.SMOOTHINGPARAMETER) +
           " to " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string TRIGONOMETRICALTREND(const FILTERRECORD& FILTERSPEC, const RBOX& DATABOX, const std::string& DATANAME)
{
    // CUTOFF is printed as it stands and must be in degrees here, unlike in the captions that go
    // through cutoffDegrees.
    return "A trend comprising Fourier components of frequencies less than " + CAPTIONREAL(FILTERSPEC.CUTOFF) +
           " degrees per period interpolated through " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string TRENDRESIDUALS(const RBOX& DATABOX, const std::string& DATANAME)
{
    return "The residual sequence from detrending " + pointsOf(DATABOX) + " points of " + DATANAME +
           " via the Fourier method";
}

std::string TURNPOINTS()
{
    return std::string("The turning points of the low-frequency cycle (red)") +
           " identified by the derivative of the function (blue).";
}

std::string HENDERSONTREND(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    return "A trend, determined by a Henderson filter with " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           " coefficients, interpolated through " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string BINOMIALTREND(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    return "A trend, determined by a frequency-domain Binomial filter with " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           " coefficients, interpolated through " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string HENDERSONGAIN(const FILTERRECORD& FILTERSPEC)
{
    return "The frequency response of the Henderson lowpass filter of " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           " coefficients";
}

std::string GAINOFBINOMIAL(const FILTERRECORD& FILTERSPEC)
{
    return "The frequency response of the Binomial lowpass filter of " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           " coefficients";
}

std::string BAXTERKINGCYCLE(const RBOX& DATABOX, const std::string& DATANAME)
{
    return "Cyclical fluctuations extracted from " + pointsOf(DATABOX) + " points of " + DATANAME +
           " by the Baxter-King filter";
}

std::string BAXTERKINGGAIN(const FILTERRECORD& FILTERSPEC)
{
    return std::string("The frequency response of the truncated bandpass") + " filter of Baxter and King, comprising " +
           CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) + " coefficients";
}

std::string BINOMIALIMPULSE(const FILTERRECORD& FILTERSPEC)
{
    return "The impulse response of the lowpass Binomial filter of " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           " coefficients";
}

std::string HENDERSONIMPULSE(const FILTERRECORD& FILTERSPEC)
{
    return "The impulse response of the lowpass Henderson filter of " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           " coefficients";
}

std::string CHRISTFITZIMPULSE(const FILTERRECORD& FILTERSPEC)
{
    // In this caption FILTERSPAN is the position of the impulse and not a number of coefficients;
    // IMPULSERESPONSEWIDTH is the length of the sequence, as in "15th point within a sequence of
    // 30 points".
    return std::string("The response of the bandpass filter of Christiano and Fitzgerald to an") +
           " isolated impulse occuring at the " + CAPTIONINTEGER(FILTERSPEC.FILTERSPAN) +
           "th point within a sequence of " + CAPTIONINTEGER(FILTERSPEC.IMPULSERESPONSEWIDTH) + " points";
}

std::string CHRISTFITZCYCLE(const RBOX& DATABOX, const std::string& DATANAME)
{
    return "Cyclical fluctuations extracted from " + pointsOf(DATABOX) + " points of " + DATANAME +
           " by the Christiano-Fitzgerald filter";
}

std::string BUTTERWORTHTREND(const RBOX& DATABOX, const std::string& DATANAME, const FILTERRECORD& FILTERSPEC)
{
    return "The trend estimated by a Butterworth lowpass filter of order " + CAPTIONINTEGER(FILTERSPEC.FILTERORDER) +
           " interpolated through " + pointsOf(DATABOX) + " points of " + DATANAME;
}

std::string BUTTERWORTHRESIDUALS(const RBOX& DATABOX, const std::string& DATANAME, const FILTERRECORD& FILTERSPEC)
{
    return "The residual sequence from detrending " + pointsOf(DATABOX) + " points of " + DATANAME +
           " via a Butterworth lowpass filter of order " + CAPTIONINTEGER(FILTERSPEC.FILTERORDER);
}

std::string BUTTERWORTHGAIN(const FILTERRECORD& FILTERSPEC)
{
    // CUTOFF must be in radians for this caption and the two that follow: pi/8 is shown as 22.5
    // degrees.
    return std::string("The frequency response of the Butterworth lowpass") + " filter of order " +
           CAPTIONINTEGER(FILTERSPEC.FILTERORDER) + ", with a nominal cut-off point at " + cutoffDegrees(FILTERSPEC) +
           " degrees";
}

std::string BUTTERPULSELEGEND(const FILTERRECORD& FILTERSPEC)
{
    return std::string("The impulse response of the Butterworth lowpass") + " filter of order " +
           CAPTIONINTEGER(FILTERSPEC.FILTERORDER) + ", with a nominal cut-off point at " + cutoffDegrees(FILTERSPEC) +
           " degrees";
}

std::string BUTTERPOLES(const FILTERRECORD& FILTERSPEC)
{
    return std::string("The pole-zero diagram of the Butterworth lowpass") + " filter of order " +
           CAPTIONINTEGER(FILTERSPEC.FILTERORDER) + ", with a nominal cut-off point at " + cutoffDegrees(FILTERSPEC) +
           " degrees";
}

std::string HODPOLEZERO(const FILTERRECORD& FILTERSPEC)
{
    return std::string("The pole-zero diagram of the Hodrick-Prescott lowpass") +
           " filter with a smoothing parameter of " + CAPTIONROUNDED(FILTERSPEC.SMOOTHINGPARAMETER);
}

std::string HPIMPULSERESPONSE(const FILTERRECORD& FILTERSPEC)
{
    return std::string("An impulse response of the Hodrick-Prescott lowpass filter ") +
           "with a smoothing parameter of lambda = " + CAPTIONROUNDED(FILTERSPEC.SMOOTHINGPARAMETER);
}

std::string SEASONALFILTERGAIN(const FILTERRECORD& FILTERSPEC)
{
    return std::string("The frequency response function of a time-domain filter ") +
           "for the seasonal adjustment of a " + blankedFrequency(FILTERSPEC.SEASONALITY) + "data sequence.";
}

std::string SEASONALFILTERPULSE(const FILTERRECORD& FILTERSPEC)
{
    // The word is fetched without blanks because the text after it begins with its own: "filter
    // for monthly data.", or "filter for data." when there is no word.
    const std::string word = frequencyWord(FILTERSPEC.SEASONALITY);
    return "The impulse response of the Wiener-Kolmogorov seasonal-adjustment filter for" +
           (word.empty() ? std::string() : " " + word) + " data.";
}

std::string BANDPASSCYCLE(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    // Both limits are printed unconverted, so they must be held in degrees.
    return "A low-frequency cyclical component extracted from " + pointsOf(DATABOX) + " points of " + DATANAME +
           " by an ideal bandpass filter " + "with a lower cut-off frequency of " + CAPTIONREAL(FILTERSPEC.LOWERCUT) +
           " degrees" + " and a upper cut-off frequency of " + CAPTIONREAL(FILTERSPEC.UPPERCUT) + " degrees";
}

std::string FOURIERLOWPASS(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    return "A low-frequency cyclical component extracted from " + pointsOf(DATABOX) + " points of " + DATANAME +
           " by an ideal lowpass filter " + "with a cut-off frequency of " + CAPTIONREAL(FILTERSPEC.CUTOFF) +
           " degrees";
}

std::string BUTTERCYCLE(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    // Here the Butterworth cut-off is expected in degrees, whereas BUTTERWORTHGAIN expects
    // radians. A record already converted would show pi/4 as 0.785398163397448 degrees.
    return "A low-frequency cyclical component extracted from " + pointsOf(DATABOX) + " points of " + DATANAME +
           " by a Butterworth filter " + "of order " + CAPTIONINTEGER(FILTERSPEC.FILTERORDER) +
           " with a cut-off frequency of " + CAPTIONREAL(FILTERSPEC.CUTOFF) + " degrees";
}

std::string HPCYCLE(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    // CAPTIONREAL keeps the decimals of the smoothing parameter and changes to exponent form from
    // 1E+15 upwards, where CAPTIONROUNDED would write all the digits.
    return "A low-frequency cyclical component extracted from " + pointsOf(DATABOX) + " points of " + DATANAME +
           " by a Hodrick-Prescott filter " + "with a smoothing parameter of " +
           CAPTIONREAL(FILTERSPEC.SMOOTHINGPARAMETER);
}

std::string TRENDANDCYCLE(const RBOX&, const std::string&)
{
    return std::string("The trend-cycle component derived by adding the interpolated ") +
           "polynomial to the low-frequency components of the residual sequence";
}

std::string SEASONALCOMPONENT(const RBOX& DATABOX, const FILTERRECORD& FILTERSPEC, const std::string& DATANAME)
{
    std::string result = "The seasonal component extracted from " + pointsOf(DATABOX) + " points of " + DATANAME;
    // The method is named only for these two filter families; for any other the sentence ends
    // after the data name, without a full stop.
    if (FILTERSPEC.FILTERFAMILY == DESEASONING)
        result += " by a Wiener-Kolmogorov seasonal-adjustment filter.";
    else if (FILTERSPEC.FILTERFAMILY == IDEALDESEASONING)
        result += " by a frequency-domain seasonal-adjustment filter.";
    return result;
}

std::string RESIDUALPERIODOGRAM(const SESSION& S, const FILTERRECORD&)
{
    const std::string word = frequencyWord(S.DATABOX.DATAFREQUENCY);
    // The word carries only the blank after it, since "into a " already ends with one: "into a
    // quarterly data sequence", or "into a data sequence" without a word.
    return std::string("The periodogram of the residual deviations from a trend interpolated ") + "into a " +
           (word.empty() ? std::string() : word + " ") + "data sequence, showing evidence of seasonal fluctuations";
}
