// The pages' steps as plain functions (what the command-line tool runs) and
// the pages themselves must do the same: the same messages, the same plots
// with the same captions in the same order, and the same numbers.
#include <cmath>
#include <optional>

#include <QLineEdit>
#include <QRadioButton>

#include "tests/ui/ui_fixture.h"
#include "ui/pagesteps.h"
#include "ui/periodgram.h"
#include "ui/polyregress.h"
#include "ui/polyweights.h"

namespace {

// Two sessions with the same series: one for the page, one for the steps.
class PageSteps : public UiTest {
protected:
    // Must stay declared before S2: members are initialised in the order of declaration, and the
    // reference is bound to the object this pointer owns.
    std::unique_ptr<SESSION> other = std::make_unique<SESSION>();
    SESSION& S2 = *other;
    ScriptedHost host2;

    // Fills S with a rising, slightly bending line plus a sine wave; without the wave, t = 10
    // gives 20 + 8 - 2 = 26. The mean is summed from 0 in steps of 1/n.
    void giveBoth(int n)
    {
        STARTSESSION(S2);
        for (int t = 0; t < n; ++t) S.DATAVECTOR[t] = 20 + 0.8 * t + 3 * std::sin(1.1 * t) - 0.02 * t * t;
        S.DATABOX.NOPUNCT = n;
        S.DATABOX.YMEAN = 0;
        for (int t = 0; t < n; ++t) S.DATABOX.YMEAN += S.DATAVECTOR[t] / n;
        S.THEREISDATA = true;
        S.DATANAME = "gdp";
        // Copying the whole session, not just the series, also carries over what an earlier case
        // left in S, so both sides start alike.
        S2 = S;
    }

    void expectSameOutcome()
    {
        // An ASSERT, because the loop below indexes both event lists by the length of the first;
        // with unequal lengths the function returns here.
        ASSERT_EQ(host.events.size(), host2.events.size());
        for (std::size_t k = 0; k < host.events.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(host.events[k].kind, host2.events[k].kind);
            EXPECT_EQ(host.events[k].text, host2.events[k].text);
            EXPECT_EQ(host.events[k].graphType, host2.events[k].graphType);
        }
        EXPECT_EQ(S.LEGEND, S2.LEGEND);
        EXPECT_EQ(S.GRAPHTYPE, S2.GRAPHTYPE);
        EXPECT_EQ(S.WEHAVEAPOLYTREND, S2.WEHAVEAPOLYTREND);
        EXPECT_EQ(S.ENOUGHDATA, S2.ENOUGHDATA);
        EXPECT_EQ(S.POLYPARAS.POLYDEGREE, S2.POLYPARAS.POLYDEGREE);
        // The numbers are compared exactly, without a tolerance. Page and steps must therefore do
        // the same arithmetic in the same order, as a mere rounding difference fails.
        for (int t = 0; t < S.DATABOX.NOPUNCT; ++t) {
            EXPECT_EQ(S.TRENDVECTOR[t], S2.TRENDVECTOR[t]) << t;
            EXPECT_EQ(S.RESIDUEVEC[t], S2.RESIDUEVEC[t]) << t;
            EXPECT_EQ(S.PLOTVECTOR[t], S2.PLOTVECTOR[t]) << t;
        }
        EXPECT_EQ(S.PLOTBOX.NOPUNCT, S2.PLOTBOX.NOPUNCT);
        EXPECT_EQ(S.PLOTBOX.YMAX, S2.PLOTBOX.YMAX);
        EXPECT_EQ(S.SPECTRABOX.NOPUNCT, S2.SPECTRABOX.NOPUNCT);
        for (int j = 0; j < S.SPECTRABOX.NOPUNCT; ++j) EXPECT_EQ(S.SPECTRAVECTOR[j].Y, S2.SPECTRAVECTOR[j].Y) << j;
    }
};

TEST_F(PageSteps, WeightsPageContinue)
{
    struct Case {
        int points;
        int degree;
        std::int32_t scheme;  // 0: no profile button used
        const char* min;      // texts typed, or nullptr
        const char* max;
        const char* mid;
    };
    const Case cases[] = {
        {10, 2, CASTLEWGTS, nullptr, "5", "0"},
        {24, 3, QUADWGTS, "2", "3", "30"},
        {24, 1, COSINEWGTS, nullptr, "4", nullptr},
        {12, 2, CONSTANTWGTS, nullptr, nullptr, nullptr},
        {12, 2, COSINEWGTS, nullptr, nullptr, nullptr},  // no maximum weight
        {12, 2, 0, nullptr, nullptr, nullptr},            // no profile
        {30, 2, CASTLEWGTS, nullptr, "5", nullptr},       // the default middle segment
        {10, 12, CASTLEWGTS, nullptr, "5", nullptr},      // too few points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, degree " << c.degree << ", scheme " << c.scheme);
        giveBoth(c.points);
        host.clear();
        host2.clear();

        RESETPOLYWEIGHTPAGE();  // each case as on the page's first use
        TFpolyweights page(S, host, c.degree);
        page.show();
        // The scheme constant is used as the index, so the order here must follow the values of
        // the constants. Slot 0 is empty because scheme 0 presses no button.
        QRadioButton* buttons[] = {nullptr, page.RadioBtnUniformWgts, page.RadioBtnCosineWgts,
                                   page.RadioBtnQuadraticWgts, page.RadioBtnCastleWeights};
        if (c.scheme != 0) buttons[c.scheme]->setChecked(true);
        // Enters a text and then calls the page's change handler. A nullptr leaves the box as the
        // page opened it, which differs from typing an empty text.
        auto type = [](QLineEdit* box, const char* text, auto change) {
            if (text == nullptr) return;
            box->setText(text);
            change();
        };
        type(page.EdtMinWgt, c.min, [&] { page.EdtMinWgtChange(); });
        type(page.EdtMaxWgt, c.max, [&] { page.EdtMaxWgtChange(); });
        type(page.EdtMidSegment, c.mid, [&] { page.EdtMidSegmentChange(); });
        page.BtnCONTINUEClick();

        auto W = std::make_unique<POLYWEIGHTSTATE>();
        // Tells the fit whether there is a maximum weight to use. The profile call receives it
        // first; a typed maximum then replaces it, and counts only if the check returns
        // ENTRYACCEPTED.
        bool entered = false;
        if (c.scheme != 0) CHOOSEWEIGHTPROFILE(*W, c.scheme, entered);
        if (c.min) CHECKWEIGHTENTRY(MINWGTENTRY, c.min, W->MINWGT);
        if (c.max) entered = CHECKWEIGHTENTRY(MAXWGTENTRY, c.max, W->MAXWGT) == ENTRYACCEPTED;
        if (c.mid) CHECKWEIGHTENTRY(MIDSEGMENTENTRY, c.mid, W->MIDRANGE);
        FITBYWEIGHTEDLEASTSQUARES(S2, host2, *W, entered, c.degree);

        expectSameOutcome();
    }
}

TEST_F(PageSteps, RegressionPageOrdinaryLeastSquares)
{
    // Degree 9 is the limit for the 10 points given: it has ten coefficients, one for each point.
    for (const int degree : {1, 3, 9}) {
        SCOPED_TRACE(degree);
        giveBoth(10);
        host.clear();
        host2.clear();
        TFpolyregress page(S, host);
        page.show();
        page.RadioBtnOLS->setChecked(true);
        page.EdtDegree->setText(QString::number(degree));
        page.EdtDegreeChange();
        page.BtnCONTINUEClick();

        // The steps need a weight vector from the caller even for the ordinary fit, where the page
        // is given none by the test.
        auto weights = std::make_unique<LONGVECTOR>();
        FITBYORDINARYLEASTSQUARES(S2, host2, *weights, degree);
        expectSameOutcome();
    }
}

TEST_F(PageSteps, PeriodogramOfTheData)
{
    // 15 and 16 lie on either side of the smallest length accepted, and 47 adds a longer, odd one.
    for (const int points : {15, 16, 47}) {
        SCOPED_TRACE(points);
        giveBoth(points);
        // Set on both sides before the run, so that the comparison of ENOUGHDATA afterwards starts
        // from equal values.
        S.ENOUGHDATA = S2.ENOUGHDATA = true;
        host.clear();
        host2.clear();
        TFperiodgram page(S, host);
        page.show();
        page.FormActivate();
        page.ListPeriogramClick(page.DATAITEM);
        // At 15 points the function must return false, and the page must still leave the same
        // events and numbers as the refused step.
        EXPECT_EQ(PERIODOGRAMOFTHEDATA(S2, host2), points >= 16);
        expectSameOutcome();
    }
}

}  // namespace
