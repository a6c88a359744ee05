// The flags of the session's components after every action that makes
// components: the polynomial fit, each filter of the FIR, Wiener-Kolmogorov
// and frequency-filter pages (both routes and the bandstop) and the two
// synthetic segments, each from a session with every flag set and from one
// with none (or with those its route needs). After a trend is made the
// residual flags describe deviations from it alone, and a flag is set only
// while its series is the one the menus offer under its name.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "numerics/polynome.h"
#include "steps/firsteps.h"
#include "steps/freqsteps.h"
#include "steps/polysteps.h"
#include "steps/segmentsteps.h"
#include "steps/wienersteps.h"
#include "tests/support/scripted_host.h"
#include "tests/support/series_loader.h"

namespace {

// The flags as a word of nine places, a letter where the flag is set and '-'
// where it is not:
//   P WEHAVEAPOLYTREND         Q WEHAVEPOLYRESIDUALS     R WEHAVETRENDRESIDUALS
//   T WEHAVEATRENDCYCLE        B WEHAVEABUSINESSCYCLE    S WEHAVESEASONALCOMPONENT
//   A WEHAVEDEASONALISEDDATA   F WEHAVEFOURIERRESIDUALS  X DATAEXTRAPOLATED
constexpr char LETTERS[] = "PQRTBSAFX";

bool* flag(SESSION& S, int k)
{
    bool* const flags[] = {&S.WEHAVEAPOLYTREND,       &S.WEHAVEPOLYRESIDUALS,    &S.WEHAVETRENDRESIDUALS,
                           &S.WEHAVEATRENDCYCLE,      &S.WEHAVEABUSINESSCYCLE,   &S.WEHAVESEASONALCOMPONENT,
                           &S.WEHAVEDEASONALISEDDATA, &S.WEHAVEFOURIERRESIDUALS, &S.DATAEXTRAPOLATED};
    return flags[k];
}

void setFlags(SESSION& S, const std::string& word)
{
    for (int k = 0; k < 9; ++k) *flag(S, k) = word.at(static_cast<std::size_t>(k)) == LETTERS[k];
}

std::string flags(SESSION& S)
{
    std::string word;
    for (int k = 0; k < 9; ++k) word += *flag(S, k) ? LETTERS[k] : '-';
    return word;
}

constexpr int LENGTH = 120;

class ComponentFlags : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session;
    ScriptedHost host;

    // A monthly series with a trend, a cycle and seasons, its quadratic
    // polynomial trend fitted (so that the filters of polynomial residuals
    // and the segments have what they work on), then the flags of BEFORE.
    SESSION& start(const std::string& before)
    {
        session = std::make_unique<SESSION>();
        SESSION& S = *session;
        STARTSESSION(S);
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        S.DATANAME = "sales";
        S.DATABOX = RBOX();
        loadSeries(
            S, LENGTH,
            [](std::int32_t t) {
                return 50 + 0.4 * t + 3 * std::sin(t / 9.0) + 2 * std::cos(2 * 3.14159265358979 * t / 12);
            },
            MONTHLY);
        auto weights = std::make_unique<LONGVECTOR>();
        EXPECT_TRUE(FITBYORDINARYLEASTSQUARES(S, host, *weights, 2));
        host.clear();
        setFlags(S, before);
        return S;
    }
};

using Action = std::function<bool(SESSION&, ScriptedHost&)>;

Action fir(std::int32_t family, const FIRENTRIES& entries)
{
    return [=](SESSION& S, ScriptedHost& host) {
        CHOOSEFIRFILTER(S, family);
        return FIRLISTCLICK(S, host, entries, FIRLINE::APPLY);
    };
}

Action wiener(std::int32_t family, std::string cutoff, std::string order, std::string lambda, std::string pole)
{
    return [=](SESSION& S, ScriptedHost& host) {
        CHOOSEWIENERFAMILY(S, family);
        SilentBox a, b, c, d;
        const WIENERBOXES boxes{{a, cutoff}, {b, order}, {c, lambda}, {d, pole}};
        WIENERFLAGS specified;
        return WIENERLISTCLICK(S, host, APPLYLINE, boxes, specified);
    };
}

Action frequency(std::int32_t family, const FREQUENCYENTRIES& entries)
{
    return [=](SESSION& S, ScriptedHost& host) {
        OPENFREQUENCYFILTERS(S);
        CHOOSEFREQUENCYFILTER(S, family);
        // The bandstop page left with RETURN: the counts of no conversion.
        host.onPageRequest = [](SESSION&, const PAGEREQUEST&) { return true; };
        return APPLYFREQUENCYFILTER(S, host, entries) == FREQUENCYOUTCOME::APPLIED;
    };
}

Action segment(SEGMENTCHOICE choice, const std::string& length)
{
    return [=](SESSION& S, ScriptedHost& host) {
        bool proceed = false;
        double points = 0;
        return TRENDREMOVALCONTINUE(S, host, choice, length, proceed, points);
    };
}

Action polynomialFit()
{
    return [](SESSION& S, ScriptedHost& host) {
        auto weights = std::make_unique<LONGVECTOR>();
        return FITBYORDINARYLEASTSQUARES(S, host, *weights, 3);
    };
}

}  // namespace

TEST_F(ComponentFlags, EveryActionLeavesTheFlagsOfWhatItMade)
{
    const char* const ALL = "PQRTBSAFX";
    const char* const NONE = "---------";
    const char* const POLY = "PQ-------";  // a polynomial trend, for the filters of its residuals
    const struct {
        const char* action;
        Action run;
        const char* before;
        const char* after;
    } cases[] = {
        // The polynomial trend and its residuals; the seasonal component
        // stays, the adjusted series (in TRENDVECTOR) goes.
        {"polynomial fit", polynomialFit(), ALL, "PQRTBS---"},
        {"polynomial fit", polynomialFit(), NONE, "PQRT-----"},
        // FIR filters: a trend with its residuals (Henderson), a trend whose
        // cycle stays in the plot (binomial), the end-year line's residuals
        // and the cycle (Christiano-Fitzgerald), a cycle only in the plot
        // (Baxter-King); another filter's seasonal results go.
        {"Henderson", fir(HENDERSON, {"13", "", "", ""}), ALL, "--RTB----"},
        {"Henderson", fir(HENDERSON, {"13", "", "", ""}), NONE, "--RT-----"},
        {"binomial", fir(BINOMIAL, {"9", "", "", ""}), ALL, "---TB----"},
        {"binomial", fir(BINOMIAL, {"9", "", "", ""}), NONE, "---T-----"},
        {"Christiano-Fitzgerald", fir(CHRISTFITZ, {"29", "20", "60", "30"}), ALL, "--R-B----"},
        {"Christiano-Fitzgerald", fir(CHRISTFITZ, {"29", "20", "60", "30"}), NONE, "--R-B----"},
        {"Baxter-King", fir(BAXTERKING, {"13", "11.25", "60", ""}), ALL, "PQRTB---X"},
        {"Baxter-King", fir(BAXTERKING, {"13", "11.25", "60", ""}), NONE, "---------"},
        // Wiener-Kolmogorov filters: a trend with its residuals, or the
        // seasonal component and adjusted series with no trend.
        {"Wiener Butterworth", wiener(BUTTERWORTH, "30", "4", "", ""), ALL, "--RTB----"},
        {"Wiener Butterworth", wiener(BUTTERWORTH, "30", "4", "", ""), NONE, "--RT-----"},
        {"Wiener Hodrick-Prescott", wiener(HODRICKPRESCOTT, "", "", "1600", ""), ALL, "--RTB----"},
        {"Wiener Hodrick-Prescott", wiener(HODRICKPRESCOTT, "", "", "1600", ""), NONE, "--RT-----"},
        {"Wiener seasonal", wiener(DESEASONING, "", "", "0.125", "0.6"), ALL, "PQR-BSA-X"},
        {"Wiener seasonal", wiener(DESEASONING, "", "", "0.125", "0.6"), NONE, "-----SA--"},
        // Frequency filters of data not detrended: a trend with its residuals
        // and the cycle; the bandpass makes the cycle alone.
        {"lowpass of levels", frequency(IDEALLOWPASS, {"", "", "30", ""}), "--RTBSAFX", "--RTB----"},
        {"lowpass of levels", frequency(IDEALLOWPASS, {"", "", "30", ""}), NONE, "--RTB----"},
        {"Butterworth of levels", frequency(BUTTERWORTH, {"15", "", "0", ""}), "--RTBSAFX", "--RTB----"},
        {"Hodrick-Prescott of levels", frequency(HODRICKPRESCOTT, {"", "", "", "14400"}), NONE, "--RTB----"},
        {"bandpass of levels", frequency(IDEALBANDPASS, {"", "20", "60", ""}), "--RTBSAFX", "--RTB---X"},
        {"bandpass of levels", frequency(IDEALBANDPASS, {"", "20", "60", ""}), NONE, "----B----"},
        // Frequency filters of polynomial residuals: the trend-cycle on the
        // polynomial, whose residuals stay, the cycle and the Fourier
        // residuals; the segment is taken up by the filter.
        {"lowpass of residuals", frequency(IDEALLOWPASS, {"", "", "30", ""}), ALL, "PQRTB--F-"},
        {"lowpass of residuals", frequency(IDEALLOWPASS, {"", "", "30", ""}), POLY, "PQRTB--F-"},
        {"bandpass of residuals", frequency(IDEALBANDPASS, {"", "20", "60", ""}), POLY, "PQRTB--F-"},
        {"Butterworth of residuals", frequency(BUTTERWORTH, {"6", "", "25", ""}), ALL, "PQRTB--F-"},
        {"Hodrick-Prescott of residuals", frequency(HODRICKPRESCOTT, {"", "", "", "1600"}), POLY, "PQRTB--F-"},
        {"bandstop", frequency(IDEALDESEASONING, {}), ALL, "PQR-BSA-X"},
        {"bandstop", frequency(IDEALDESEASONING, {}), POLY, "PQ---SA--"},
        // Synthetic segments: the extended residuals, and CYCLEVEC holds
        // their picture, no cycle.
        {"taper", segment(SEGMENTCHOICE::TAPER, "10"), "PQRTBSAF-", "PQRT-SAFX"},
        {"taper", segment(SEGMENTCHOICE::TAPER, "10"), POLY, "PQ------X"},
        {"morph", segment(SEGMENTCHOICE::MORPH, "2"), "PQRTBSAF-", "PQRT-SAFX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " from " + c.before);
        SESSION& S = start(c.before);
        ASSERT_TRUE(c.run(S, host)) << testing::PrintToString(host.messages());
        EXPECT_EQ(flags(S), c.after);
    }
}

TEST_F(ComponentFlags, FlaggedResidualsAreDeviationsFromTheFlaggedTrend)
{
    // Whatever ran before, the residuals offered are deviations from the
    // trend made last: from the trend offered, or, when the trend is built on
    // the polynomial, from the polynomial (RESIDUEVEC) and from the whole
    // trend-cycle (the Fourier residuals).
    const Action actions[] = {polynomialFit(),
                              fir(HENDERSON, {"13", "", "", ""}),
                              wiener(HODRICKPRESCOTT, "", "", "1600", ""),
                              frequency(IDEALLOWPASS, {"", "", "30", ""}),
                              fir(BINOMIAL, {"9", "", "", ""}),
                              fir(CHRISTFITZ, {"29", "20", "60", "30"}),
                              wiener(DESEASONING, "", "", "0.125", "0.6"),
                              polynomialFit(),
                              frequency(BUTTERWORTH, {"6", "", "25", ""}),
                              fir(BAXTERKING, {"13", "11.25", "60", ""}),
                              wiener(BUTTERWORTH, "30", "4", "", "")};
    SESSION& S = start("---------");
    int checked = 0;
    for (const Action& run : actions) {
        ASSERT_TRUE(run(S, host)) << testing::PrintToString(host.messages());
        const POLYPARAMETERS& P = S.POLYPARAS;
        for (int t = 0; t < LENGTH; ++t) {
            const double y = S.DATAVECTOR[t];
            if (S.WEHAVEATRENDCYCLE && S.WEHAVETRENDRESIDUALS && !S.WEHAVEAPOLYTREND) {
                ASSERT_NEAR(S.TRENDVECTOR[t] + S.RESIDUEVEC[t], y, 1e-9) << flags(S) << " " << t;
            }
            if (S.WEHAVEPOLYRESIDUALS) {
                const double polynomial = POLYORDINATE(t, P.ALPHA, P.GAMMA, P.DELTA, P.POLYDEGREE);
                ASSERT_NEAR(polynomial + S.RESIDUEVEC[t], y, 1e-9) << flags(S) << " " << t;
            }
            if (S.WEHAVEFOURIERRESIDUALS) {
                ASSERT_NEAR(S.TRENDVECTOR[t] + S.PLOTVECTOR[t], y, 1e-9) << flags(S) << " " << t;
            }
        }
        checked += S.WEHAVETRENDRESIDUALS || S.WEHAVEFOURIERRESIDUALS;
    }
    EXPECT_GE(checked, 8);
}
