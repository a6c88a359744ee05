// The texts typed into the boxes of every page. The first input byte chooses
// the page's check (and the series it works on), the second the choices made
// with buttons and lists (family, profile, list line, typing underway or
// complete); the rest holds the texts of the boxes, one per line. The check
// runs on a session holding a short or longer monthly series, with or without
// a polynomial trend; where it accepts, the page's action runs as its button
// or list would run it, so that the values accepted reach the numerical
// routines and the plot of their result is painted.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/utils.h"
#include "fuzz/fuzzhost.h"
#include "numerics/databox.h"
#include "steps/datecheck.h"
#include "steps/firsteps.h"
#include "steps/freqsteps.h"
#include "steps/getdatasteps.h"
#include "steps/pageparamsteps.h"
#include "steps/plotsteps.h"
#include "steps/polysteps.h"
#include "steps/segmentsteps.h"
#include "steps/stepcommon.h"
#include "steps/typedtext.h"
#include "steps/wienersteps.h"

namespace {

// The series the checks work on: a trend, a cycle and a monthly pattern.
constexpr std::array<std::int32_t, 2> SERIESLENGTHS = {6, 60};
constexpr std::int32_t TRENDDEGREE = 2;
// The text vector has this many strings whatever the input holds, so the checks index it without
// testing its length. The highest index in use is 16: extension() passes 1 as the first text, and
// the twelfth seasonal text sits at 1 + 3 + 12. A check that needs texts beyond index 19 must
// raise this number.
constexpr std::size_t MOSTTEXTS = 20;

// Builds a session as though a monthly series of POINTS observations had been read, then fits the
// trend if one is asked for. STARTSESSION comes first, since the page sizes, series and flags are
// written onto the session it sets up.
SESSION makeSession(std::int32_t points, bool polynomialTrend)
{
    SESSION S;
    STARTSESSION(S);
    PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
    // Worked values: J = 0 gives 100 + 0 - 15 + 2 = 87, and J = 1 gives 100 + 0.5 + 6 + 2 = 108.5.
    // The series is the same on each run, so a failing input can be repeated.
    for (std::int32_t J = 0; J < points; ++J)
        S.DATAVECTOR[J] = 100 + 0.5 * J + 3 * ((J * 7) % 11 - 5) + ((J % 12) < 6 ? 2 : -2);
    // The count goes in before MAKEDATABOX, which is handed the box and the vector but no separate
    // count.
    S.DATABOX.NOPUNCT = points;
    MAKEDATABOX(S.DATABOX, S.DATAVECTOR);
    TESTTHESLOPE(S.DATAVECTOR, S.DATABOX, S.TRENDEDDATA);
    S.DATABOX.DATAFREQUENCY = MONTHLY;
    S.THEREISDATA = true;
    S.ENOUGHDATA = points >= ENOUGHPOINTS;
    if (polynomialTrend) {
        // Equal weights of 1 let each observation count the same in the fit; only the first POINTS
        // elements are filled.
        LONGVECTOR weights;
        for (std::int32_t J = 0; J < points; ++J) weights[J] = 1;
        FITPOLYTREND(S, weights, TRENDDEGREE);
    }
    return S;
}

// The four sessions, made once: short or longer, without or with a trend.
const SESSION& templateSession(int which)
{
    // The index is 2 for the longer series plus 1 for a trend, so 2 is the 60-point series without
    // one. The array is never deleted, and callers get a const reference, so they must copy a
    // session before changing it.
    static const std::array<SESSION, 4>* const sessions =
        new std::array<SESSION, 4>{makeSession(SERIESLENGTHS[0], false), makeSession(SERIESLENGTHS[0], true),
                                   makeSession(SERIESLENGTHS[1], false), makeSession(SERIESLENGTHS[1], true)};
    return (*sessions)[static_cast<std::size_t>(which)];
}

// A choice of COUNT (a power of two at most 256) from the bits.
int choose(FuzzBits& bits, int count)
{
    // Bits are drawn highest first, as many as it takes to reach COUNT: for 4, the bits 1 then 0
    // give 2. A dry stream gives 0, the first entry of a table.
    int value = 0;
    for (int step = 1; step < count; step *= 2) value = 2 * value + (bits.next() ? 1 : 0);
    return value % count;
}

// Four entries, to match the two bits drawn by choose(bits, 4).
constexpr std::array<int, 4> FREQUENCIES = {ANNUAL, QUARTERLY, MONTHLY, OTHER};

// COUNT stays last, because the first input byte is reduced modulo its value. Adding or moving an
// entry changes which check a stored input reaches.
enum class CHECK {
    YEARTEXT,
    STARTDATE,
    PAGESIZES,
    DEGREE,
    WEIGHTS,
    FIR,
    WIENER,
    WIENERPULSE,
    FREQUENCY,
    BANDSTOP,
    EXTENSION,
    TYPEDTEXT,
    COUNT
};

// What one input works with, handed to each check. The references belong to the entry point, whose
// objects outlive the run; S is the working copy that the checks may change freely.
struct Run {
    SESSION& S;
    FuzzHost& host;
    FuzzBits& bits;
    const std::vector<std::string>& texts;
    TYPING typing;
};

void yearText(Run& r)
{
    if (CHECKYEARTEXT(r.host, r.texts[0])) {
        r.S.DATABOX.DATAFREQUENCY = FREQUENCIES[static_cast<std::size_t>(choose(r.bits, 4))];
        CHECKSTARTDATE(r.S, r.host, r.texts[0], r.texts[1]);
    }
}

// After the combined check, the year, quarter and month checks are each called directly, so the
// second text meets both the quarter and the month reader whatever frequency was drawn.
void startDate(Run& r)
{
    r.S.DATABOX.DATAFREQUENCY = FREQUENCIES[static_cast<std::size_t>(choose(r.bits, 4))];
    CHECKSTARTDATE(r.S, r.host, r.texts[0], r.texts[1]);
    DATERECORD date;
    CHECKTHEYEAR(r.host, r.texts[0], date);
    CHECKTHEQUARTERS(r.host, r.texts[1], date);
    CHECKTHEMONTHS(r.host, r.texts[1], date);
}

// Both sizes are entered before the page is accepted, and the plot is drawn only on acceptance.
void pageSizes(Run& r)
{
    SilentBox box;
    ENTERBOXWIDTH(r.S, box, r.texts[0]);
    ENTERBOXHEIGHT(r.S, box, r.texts[1]);
    if (ACCEPTPAGEPARAMETERS(r.S, r.host)) PLOTTHEDATA(r.S, r.host);
}

// True only when the entry was accepted and a degree was really specified; callers use DEGREE in
// that case alone.
bool enterDegree(Run& r, const std::string& text, std::int32_t& degree)
{
    SilentBox box;
    bool specified = false;
    return ENTERDEGREE(r.host, box, text, degree, specified, r.typing) == ENTRYCHECK::ACCEPTED && specified;
}

void degree(Run& r)
{
    static LONGVECTOR weights;
    std::int32_t degree = 0;
    if (enterDegree(r, r.texts[0], degree)) FITBYORDINARYLEASTSQUARES(r.S, r.host, weights, degree);
}

// The profile is drawn as an offset from CONSTANTWGTS, which relies on four consecutive profile
// codes. The results of the three weight boxes are ignored: the fit depends only on the degree,
// and runs with whatever the entries left in the session.
void weights(Run& r)
{
    SilentBox box;
    CHOOSEWEIGHTPROFILE(r.S, CONSTANTWGTS + choose(r.bits, 4));
    ENTERMINWGT(r.S, r.host, box, r.texts[0], r.typing);
    ENTERMAXWGT(r.S, r.host, box, r.texts[1], r.typing);
    ENTERMIDSEGMENT(r.S, r.host, box, r.texts[2], r.typing);
    std::int32_t degree = 0;
    if (enterDegree(r, r.texts[3], degree)) FITBYWEIGHTEDLEASTSQUARES(r.S, r.host, degree);
}

void fir(Run& r)
{
    static constexpr std::array<std::int32_t, 4> FAMILIES = {HENDERSON, BAXTERKING, CHRISTFITZ, BINOMIAL};
    static constexpr std::array<FIRLINE, 4> LINES = {FIRLINE::FREQUENCYRESPONSE, FIRLINE::IMPULSERESPONSE,
                                                     FIRLINE::APPLY, FIRLINE::EMPTY};
    // The family is drawn before the list line; swapping the two draws would change what stored
    // inputs mean.
    CHOOSEFIRFILTER(r.S, FAMILIES[static_cast<std::size_t>(choose(r.bits, 4))]);
    const FIRENTRIES entries{r.texts[0], r.texts[1], r.texts[2], r.texts[3]};
    FIRLISTCLICK(r.S, r.host, entries, LINES[static_cast<std::size_t>(choose(r.bits, 4))]);
}

// Clicks one line of the Wiener list with four boxes filled from texts 0 to 3. Texts 4 and 5 are
// kept for the pulse page, which the click may request through the host.
void wiener(Run& r)
{
    static constexpr std::array<std::int32_t, 4> FAMILIES = {BUTTERWORTH, HODRICKPRESCOTT, DESEASONING, BUTTERWORTH};
    static constexpr std::array<std::int32_t, 4> LINES = {POLEZEROLINE, GAINLINE, IMPULSELINE, APPLYLINE};
    r.S.DATABOX.DATAFREQUENCY = FREQUENCIES[static_cast<std::size_t>(choose(r.bits, 4))];
    CHOOSEWIENERFAMILY(r.S, FAMILIES[static_cast<std::size_t>(choose(r.bits, 4))]);
    const std::int32_t line = LINES[static_cast<std::size_t>(choose(r.bits, 4))];
    // Has to be in place before the click below, since a host without this handler answers false
    // to each page request.
    r.host.onPage = [&r](SESSION& T, const PAGEREQUEST& request) {
        if (request.page == PAGE::READTHEDATA) {
            T.DATABOX.DATAFREQUENCY = FREQUENCIES[static_cast<std::size_t>(choose(r.bits, 4))];
            return r.bits.next();
        }
        // Any page other than the data dialog and the pulse page counts as not shown.
        if (request.page != PAGE::WIENERPULSE) return false;
        std::int32_t span = UNSPECIFIEDSPAN;
        std::int32_t point = UNSPECIFIEDSPAN;
        const std::int32_t choice = r.bits.next() ? COEFFICIENTS : PULSERESPONSE;
        return WIENERPULSECONTINUE(T, r.host, choice, r.texts[4], r.texts[5], span, point);
    };
    SilentBox cutOff, order, lambda, pole;
    const WIENERBOXES boxes{{cutOff, r.texts[0]}, {order, r.texts[1]}, {lambda, r.texts[2]}, {pole, r.texts[3]}};
    WIENERFLAGS flags;
    WIENERLISTCLICK(r.S, r.host, line, boxes, flags);
}

void wienerPulse(Run& r)
{
    bool proceed = false;
    std::int32_t span = UNSPECIFIEDSPAN;
    std::int32_t point = UNSPECIFIEDSPAN;
    CHECKSPECIFICATION(r.host, r.texts[0], r.texts[1], proceed, span, point);
    // The range is demanded only when the check said to proceed. Points count from 0, so a span of
    // n takes points 0 to n - 1.
    fuzzRequire(!proceed || (span >= MINDATASPAN && span <= MAXDATASPAN && point >= 0 && point < span),
                "an impulse page specification accepted out of range");
}

// Shared by frequency() and extension(). The four filter entries start at text FIRST and the
// twelve seasonal texts follow them: with FIRST = 1 these are texts 1 to 4 and 5 to 16.
void applyFrequencyFilter(Run& r, std::size_t first)
{
    // Three families appear twice to fill eight places, so each of them is drawn twice as often as
    // the band-pass or Hodrick-Prescott filter.
    static constexpr std::array<std::int32_t, 8> FAMILIES = {IDEALLOWPASS,     IDEALBANDPASS,   IDEALDESEASONING,
                                                             BUTTERWORTH,      HODRICKPRESCOTT, IDEALLOWPASS,
                                                             IDEALDESEASONING, BUTTERWORTH};
    OPENFREQUENCYFILTERS(r.S);
    CHOOSEFREQUENCYFILTER(r.S, FAMILIES[static_cast<std::size_t>(choose(r.bits, 8))]);
    // A bit is spent only where turning points are offered, so the host's later answers start one
    // bit further on in that case.
    if (TURNINGPOINTSOFFERED(r.S)) r.S.FINDTURNPOINTS = r.bits.next();
    r.host.onPage = [&r, first](SESSION& T, const PAGEREQUEST& request) {
        if (request.page != PAGE::BANDSTOPPAGE) return false;
        for (std::int32_t k = 1; k <= 12; ++k)
            T.SEASONALADDITIONS[k] = r.texts[first + 3 + static_cast<std::size_t>(k)];
        return BANDSTOPCONTINUE(T, r.host);
    };
    const FREQUENCYENTRIES entries{r.texts[first], r.texts[first + 1], r.texts[first + 2], r.texts[first + 3]};
    APPLYFREQUENCYFILTER(r.S, r.host, entries);
}

void frequency(Run& r)
{
    r.S.DATABOX.DATAFREQUENCY = FREQUENCIES[static_cast<std::size_t>(choose(r.bits, 4))];
    applyFrequencyFilter(r, 0);
}

// Calls the check of the seasonal additions directly, without the page. Texts 0 to 11 go to places
// 1 to 12, and the counts must not be negative even when the check refuses.
void bandstop(Run& r)
{
    SEASTRINGVEC texts;
    for (std::int32_t k = 1; k <= 12; ++k) texts[k] = r.texts[static_cast<std::size_t>(k - 1)];
    SHORTINTVEC counts;
    CHECKTHEADDITIONS(r.host, FREQUENCIES[static_cast<std::size_t>(choose(r.bits, 4))], texts, counts);
    for (std::int32_t k = 1; k <= 12; ++k) fuzzRequire(counts[k] >= 0, "a negative count of neighbours");
}

// Runs trend removal and then the filter page on one session, leaving at the first step that
// refuses. Text 0 belongs to trend removal, hence the filter texts start at 1.
void extension(Run& r)
{
    static constexpr std::array<SEGMENTCHOICE, 4> CHOICES = {SEGMENTCHOICE::TAPER, SEGMENTCHOICE::MORPH,
                                                             SEGMENTCHOICE::NONE, SEGMENTCHOICE::TAPER};
    r.S.DATABOX.DATAFREQUENCY = FREQUENCIES[static_cast<std::size_t>(choose(r.bits, 4))];
    if (!READYTOEXTRAPOLATE(r.S, r.host)) return;
    OPENTRENDREMOVAL(r.S);
    bool proceed = true;
    double points = 0;
    const SEGMENTCHOICE choice = CHOICES[static_cast<std::size_t>(choose(r.bits, 4))];
    if (!TRENDREMOVALCONTINUE(r.S, r.host, choice, r.texts[0], proceed, points)) return;
    // The frequency-filter page follows, on the extended residuals.
    applyFrequencyFilter(r, 1);
}

// The readers of the boxes on any text: a number read is finite, has no sign
// the box does not take, and the readers agree with the character tests of
// the degree and weight boxes; a start date splits into its pieces.
void typedText(Run& r)
{
    const std::string& text = r.texts[0];
    // Each sign rule is tried on the same text, as the readers take the permitted sign as a
    // parameter.
    for (const LeadingSign sign : {LeadingSign::none, LeadingSign::minus, LeadingSign::plusOrMinus}) {
        double decimal = 0;
        if (readDecimal(text, decimal, sign) == TypedNumber::number) {
            fuzzRequire(std::isfinite(decimal), "a decimal read that is not finite");
            // signbit also catches a negative zero, which a comparison with 0 would let through.
            fuzzRequire(sign != LeadingSign::none || !std::signbit(decimal), "a decimal read with a sign");
        }
        std::int32_t whole = 0;
        if (readWholeNumber(text, whole, sign) == TypedNumber::number)
            fuzzRequire(sign != LeadingSign::none || whole >= 0, "a whole number read with a sign");
    }
    double decimal = 0;
    const TypedNumber asDecimal = readDecimal(text, decimal, LeadingSign::minus);
    // An unfinished number has to satisfy DECIMALSTRING too, since a box is tested while typing is
    // underway.
    fuzzRequire(DECIMALSTRING(text) == (asDecimal != TypedNumber::empty && asDecimal != TypedNumber::notNumber),
                "the decimal reader and DECIMALSTRING disagree");
    std::int32_t whole = 0;
    const TypedNumber asWhole = readWholeNumber(text, whole, LeadingSign::minus);
    // INTEGERSTRING has a limit of five characters that the reader lacks: 123456 must fail it even
    // where the reader finds a number.
    fuzzRequire(INTEGERSTRING(text) ==
                    (text.size() <= 5 && (asWhole == TypedNumber::number || asWhole == TypedNumber::unfinished)),
                "the whole-number reader and INTEGERSTRING disagree");
    // Joining the pieces, directly or with one hyphen between them, must give back the whole text,
    // so no character is lost.
    const StartDateText date = splitStartDate(text);
    fuzzRequire(text == date.year + date.part || text == date.year + "-" + date.part,
                "a start date that does not split into its pieces");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The two bytes decoded below must exist; the texts may be missing.
    if (size < 2) return 0;
    // With 12 checks, a first byte of 29 gives check 29 % 12 = 5, FIR, and series (29 / 12) % 4 =
    // 2, the longer one without a trend.
    const int which = data[0] % static_cast<int>(CHECK::COUNT);
    const int series = (data[0] / static_cast<int>(CHECK::COUNT)) % 4;
    // One byte gives eight bits; each later choice or answer is then 0.
    FuzzBits bits(data + 1, 1);

    std::vector<std::string> texts(MOSTTEXTS);
    std::size_t k = 0;
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == '\n') {
            // Stops at the twentieth line feed, before k could index past the vector. Lines the
            // input lacks stay empty strings.
            if (++k == MOSTTEXTS) break;
            continue;
        }
        texts[k].push_back(static_cast<char>(data[i]));
    }

    // Allocated once and overwritten whole from the template below, so nothing an earlier input
    // did to the session carries over.
    static SESSION* const S = new SESSION;
    *S = templateSession(series);
    FuzzHost host(bits);
    // Typing takes the first bit of the stream, ahead of the choices made inside the check.
    Run r{*S, host, bits, texts, bits.next() ? TYPING::COMPLETE : TYPING::UNDERWAY};

    switch (static_cast<CHECK>(which)) {
    case CHECK::YEARTEXT: yearText(r); break;
    case CHECK::STARTDATE: startDate(r); break;
    case CHECK::PAGESIZES: pageSizes(r); break;
    case CHECK::DEGREE: degree(r); break;
    case CHECK::WEIGHTS: weights(r); break;
    case CHECK::FIR: fir(r); break;
    case CHECK::WIENER: wiener(r); break;
    case CHECK::WIENERPULSE: wienerPulse(r); break;
    case CHECK::FREQUENCY: frequency(r); break;
    case CHECK::BANDSTOP: bandstop(r); break;
    case CHECK::EXTENSION: extension(r); break;
    case CHECK::TYPEDTEXT: typedText(r); break;
    case CHECK::COUNT: break;
    }
    // Runs after refusals as well, since a refused entry must also leave the session sound.
    checkSessionSound(*S);
    return 0;
}
