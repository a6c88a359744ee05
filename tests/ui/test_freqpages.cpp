// The pages of the frequency-domain filters, driven through their real
// buttons, radio buttons and boxes: the trend-removal and synthetic-segment
// dialog with its hand-overs to the regression page, the main menu's row 16
// and key 9, the get-the-data menu's row 8, the frequency-filter page with the
// states its family buttons set, and the bandstop page.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "steps/polysteps.h"
#include "tests/ui/ui_fixture.h"
#include "ui/bandstop.h"
#include "ui/freqfilters.h"
#include "ui/freqlist.h"
#include "ui/getdata.h"
#include "ui/mainpage.h"
#include "ui/polyregress.h"

namespace {

// Fixture for the tests of this file. The series and its trend fit are given by separate helpers,
// so that a test can show a page before the fit, after it, or on both sides of it.
class FreqPages : public UiTest {
protected:
    // Page parameters count as given, because row 16 of the main menu refuses to open anything
    // without them; MainMenuRowAndKeyNine raises the flag again to see that refusal.
    FreqPages()
    {
        S.NOPAGEPARAMETERS = false;
        S.DATANAME = "gdp";
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
    }
    // A fixed series without random numbers: a slope of 0.3 per point, a slow sine of 2 * pi * 7,
    // about 44 points, and a cosine of 12 points, one year of monthly data. At t = 0 it is 20 + 0
    // + 0 + 1.5 = 21.5. The cosine keeps its 12 points whatever frequency is passed.
    void giveSeries(int n, int frequency)
    {
        loadSeries(
            S, n,
            [](std::int32_t t) { return 20 + 0.3 * t + 3 * std::sin(t / 7.0) + 1.5 * std::cos(3.14159265 * t / 6); },
            frequency);
    }
    // Fits the trend directly, without the regression page, on a vector of ones as long as the
    // series, so giveSeries must come first. A failed ASSERT leaves only this helper: the calling
    // test runs on.
    void fitTrend()
    {
        LONGVECTOR ones;
        for (int t = 0; t < S.DATABOX.NOPUNCT; ++t) ones[t] = 1;
        ASSERT_TRUE(FITPOLYTREND(S, ones, 1));
    }
};

}  // namespace

TEST_F(FreqPages, TrendRemovalOpensAsTheDataRequire)
{
    // A trend and no polynomial residuals: the alert, differencing only.
    giveSeries(60, MONTHLY);
    S.TRENDEDDATA = true;
    {
        // The inner block destroys this page before the second one is built, so that only S and
        // host carry anything over, NEXTFORM among it.
        TFfreqfilters page(S, host);
        page.show();
        EXPECT_EQ(textOf(page.LblTrendAlert), "There is a trend in the data, which must be removed");
        EXPECT_FALSE(page.GroupBoxExtrapolations->isEnabled());
        EXPECT_TRUE(page.GroupBoxTrendRemoval->isEnabled());
        EXPECT_TRUE(page.RadioBtnDifferences->isChecked());
        EXPECT_EQ(textOf(page.StaticText2),
                  "A highpass component is extracted from the differenced data and\n"
                  "inflated to create the highpass component of the original data.\n"
                  "Subtracting it from the data creates the trend-cycle component.");
        // One EXPECT_FALSE over an "or" asks for all three to be off: a box that is hidden but
        // still enabled would fail.
        EXPECT_FALSE(page.EdtLength->isVisible() || page.EdtLength->isEnabled() || page.LblLength->isVisible());
        // CONTINUE closes at once and asks for the frequency page.
        click(page.BtnCONTINUE);
        EXPECT_FALSE(page.isVisible());
        EXPECT_TRUE(S.NEXTFORM);
        // The dialog opens nothing itself. It only raises NEXTFORM, and the menu that showed it
        // decides what follows.
        EXPECT_TRUE(host.events.empty());
    }
    // Free of trend: the segments are offered, the trend group disabled.
    fitTrend();
    TFfreqfilters page(S, host);
    page.show();
    // The block above left this true. Had it survived the opening, leaving by RETURN at the end of
    // this test would look like CONTINUE to the caller.
    EXPECT_FALSE(S.NEXTFORM);  // forgotten at opening
    EXPECT_EQ(textOf(page.LblTrendAlert), "The data are free of trend");
    EXPECT_FALSE(page.GroupBoxTrendRemoval->isEnabled());
    EXPECT_TRUE(page.GroupBoxExtrapolations->isEnabled());
    click(page.RadioBtnLogistic);
    EXPECT_TRUE(page.EdtLength->isVisible() && page.EdtLength->isEnabled() && page.LblLength->isVisible());
    EXPECT_EQ(textOf(page.StaticText2),
              "The interpolation transforms the seasonal pattern of the final\n"
              "year into that of the initial year. Specify its length in years:");
    click(page.RadioBtnTaper);
    EXPECT_EQ(textOf(page.StaticText2),
              "The extrapolations are at both ends of the data sequence. Specify\n"
              "their length as a percentage of that of the original data:");
    // The frequency is changed under the open page, which shows that the text is chosen at the
    // click and not at the opening. The taper was picked in between, so the click on the logistic
    // button is again a change of choice. For annual data the length is asked as a percentage and
    // no longer in years.
    S.DATABOX.DATAFREQUENCY = ANNUAL;
    click(page.RadioBtnLogistic);
    EXPECT_EQ(textOf(page.StaticText2),
              "The interpolation transforms the final segment of the data into\n"
              "the initial segment. Specify the length of the interpolation as\n"
              "as a percentage of the length of the data");
    click(page.BtnRETURN);
    EXPECT_FALSE(S.NEXTFORM);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(FreqPages, TrendRemovalBuildsTheTaper)
{
    giveSeries(100, QUARTERLY);
    fitTrend();
    TFfreqfilters page(S, host);
    page.show();
    click(page.RadioBtnTaper);
    // The keys arrive one by one: 6 is taken, the minus sign raises the message and is dropped, 0
    // is taken, which leaves 60 and a single message.
    type(page.EdtLength, "6-0");  // the minus sign is refused and dropped
    EXPECT_EQ(host.messages(), std::vector<std::string>{"Enter non-negative numeric values only"});
    EXPECT_EQ(page.EdtLength->text().toStdString(), "60");
    // 60 percent of 100 points is 60 at each end, above the limit of 50, so the dialog stays open
    // for another try.
    click(page.BtnCONTINUE);  // each extension longer than half the data
    EXPECT_TRUE(page.isVisible());
    EXPECT_FALSE(page.PROCEED);
    EXPECT_EQ(host.messages().back(),
              "The length of each extension should not exceed half the length of the original data");
    // Emptied first, so that the 10 does not join the refused 60.
    page.EdtLength->clear();
    type(page.EdtLength, "10");
    click(page.BtnCONTINUE);
    // ASSERT and not EXPECT, because the next line indexes the first plot and would read past an
    // empty list.
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].graphType, EXTENSIONSGRAPH);
    EXPECT_TRUE(S.DATAEXTRAPOLATED && S.NEXTFORM);
    // Ten percent of 100 is 10 points at each end. 100 + 20 would be 120; the count kept is one
    // less.
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 119);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(FreqPages, ThePolynomialTrendHandsBackToTheTrendRemovalDialog)
{
    giveSeries(40, MONTHLY);
    S.TRENDEDDATA = true;
    std::vector<std::string> alerts;
    // The scripts are found by the class name of the page and run while the host shows it, so both
    // must be in place before the click on RadioBtnPolynome, which opens the two pages one after
    // the other.
    host.onPage["TFpolyregress"] = [&](QDialog& d) {
        auto& regression = static_cast<TFpolyregress&>(d);
        // Checked inside the script, since the mark has to be up while the regression page runs:
        // it is what makes a fit there lead back to the dialog. After the return it is down again.
        EXPECT_TRUE(S.REOPENFREQFILTERS);
        click(regression.RadioBtnOLS);
        type(regression.EdtDegree, "1");
        click(regression.BtnCONTINUE);
    };
    // This script meets the second dialog, not the object named page below, and notes the alert of
    // each showing before it continues.
    host.onPage["TFfreqfilters"] = [&](QDialog& d) {
        auto& dialog = static_cast<TFfreqfilters&>(d);
        alerts.push_back(textOf(dialog.LblTrendAlert));
        click(dialog.BtnCONTINUE);
    };
    // Shown directly and not through the host, so host.pages() lists only the pages opened from
    // it.
    TFfreqfilters page(S, host);
    page.show();
    click(page.RadioBtnPolynome);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(host.pages(), (std::vector<std::string>{"TFpolyregress", "TFfreqfilters"}));
    // The dialog opened anew after the fit finds the data free of trend.
    EXPECT_EQ(alerts, std::vector<std::string>{"The data are free of trend"});
    EXPECT_TRUE(S.WEHAVEPOLYRESIDUALS);
    // Raised by CONTINUE on the reopened dialog; the first one was left through its radio button.
    EXPECT_TRUE(S.NEXTFORM);
    EXPECT_FALSE(S.REOPENFREQFILTERS);

    // Left without a fit and without CONTINUE: no hand-back, and the mark is
    // not left behind for a later fit from the main menu.
    host.clear();
    // With the residuals of the first fit the dialog would open as free of trend and with its
    // trend-removal group disabled.
    S.WEHAVEPOLYRESIDUALS = false;
    host.onPage["TFpolyregress"] = [](QDialog& d) { click(static_cast<TFpolyregress&>(d).BtnRETURN); };
    TFfreqfilters again(S, host);
    again.show();
    click(again.RadioBtnPolynome);
    // A dialog opened again after RETURN would stand second in this list and fail the comparison.
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFpolyregress"});
    EXPECT_FALSE(S.REOPENFREQFILTERS);
    // The first half left this true: the opening of the second dialog forgets it, and RETURN on
    // the regression page does not raise it.
    EXPECT_FALSE(S.NEXTFORM);
}

TEST_F(FreqPages, MainMenuRowAndKeyNine)
{
    giveSeries(30, OTHER);
    TFmainpage menu(S, host);
    menu.show();
    // One way through the menu entry: how it is chosen, how the dialog is left, and the pages the
    // host must then have shown, in that order.
    struct Case {
        const char* exit;  // how the trend-removal dialog is left
        bool key;          // typed 9 rather than clicked
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"continue", false, {"TFfreqfilters", "TFfreqlist"}},
        {"continue", true, {"TFfreqfilters", "TFfreqlist"}},
        {"return", false, {"TFfreqfilters"}},
        {"close", false, {"TFfreqfilters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exit) + (c.key ? " key" : " row"));
        host.clear();
        // A stale mark matters for the cases "return" and "close": if the dialog did not forget
        // it, the menu would open TFfreqlist after them too.
        S.NEXTFORM = true;  // as an earlier visit left it
        // A std::string, so that == in the script compares the text; on two const char pointers it
        // would compare addresses.
        const std::string exit = c.exit;
        // For "close" neither condition holds, and the script ends without pressing a button.
        host.onPage["TFfreqfilters"] = [exit](QDialog& d) {
            auto& dialog = static_cast<TFfreqfilters&>(d);
            if (exit == "continue") click(dialog.BtnCONTINUE);
            if (exit == "return") click(dialog.BtnRETURN);
        };
        // Key and row must reach the same entry. The numbers agree with entries on every second
        // row from 0: the ninth stands at 2 * (9 - 1) = 16.
        if (c.key)
            QTest::keyClick(menu.ListMain, '9');
        else
            clickRow(menu.ListMain, 16);
        EXPECT_EQ(host.pages(), c.pages);
    }
    // Without page parameters row 16 opens neither.
    host.clear();
    S.NOPAGEPARAMETERS = true;
    clickRow(menu.ListMain, 16);
    EXPECT_TRUE(host.pages().empty());
    EXPECT_EQ(host.messages(), std::vector<std::string>{"There are no page parameters"});
}

TEST_F(FreqPages, GetTheDataExtrapolatesAndDiscards)
{
    giveSeries(48, QUARTERLY);
    TFgetdata menu(S, host);
    menu.show();
    clickRow(menu.ListData, 8);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{
                  "Before extrapolating the data, the trend must be removed via a polynomial regression"});
    fitTrend();
    // Raised by hand, so that the check after the click shows that row 8 itself lowers it.
    S.TRENDEDDATA = true;
    host.clear();
    // Both variables start at the opposite of what is expected, so a script that never ran would
    // fail the checks below.
    std::string alert;
    bool trendGroup = true;
    host.onPage["TFfreqfilters"] = [&](QDialog& d) {
        auto& dialog = static_cast<TFfreqfilters&>(d);
        alert = textOf(dialog.LblTrendAlert);
        trendGroup = dialog.GroupBoxTrendRemoval->isEnabled();
        click(dialog.RadioBtnLogistic);
        type(dialog.EdtLength, "2");
        click(dialog.BtnCONTINUE);
    };
    clickRow(menu.ListData, 8);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFfreqfilters"});  // no frequency page after it
    EXPECT_EQ(alert, "The data are free of trend");
    EXPECT_FALSE(trendGroup);
    EXPECT_FALSE(S.TRENDEDDATA);
    EXPECT_TRUE(S.DATAEXTRAPOLATED);
    // The 2 typed for the logistic interpolation is in years: 2 * 4 quarters = 8 points on top of
    // the 48.
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 48 + 8);
    host.clear();
    clickRow(menu.ListData, 8);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"The data have already been extrapolated"});
    // Row 10 takes the 8 points off again, and with the flag down the series could be extrapolated
    // anew.
    clickRow(menu.ListData, 10);
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 48);
    EXPECT_FALSE(S.DATAEXTRAPOLATED);
}

TEST_F(FreqPages, TheFamilyButtonsSetThePage)
{
    giveSeries(60, MONTHLY);
    TFfreqlist page(S, host);
    page.show();
    EXPECT_EQ(page.width(), 886);
    EXPECT_EQ(page.height(), 680);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, NOTSPECIFIED);
    // Boxes and labels stand in one order: filter order, smoothing, lower and upper cut-off. The
    // arrays of Case follow it, so index k means the same one in all of them.
    QLineEdit* const boxes[] = {page.EdtFilterOrder, page.EdtSmoothingLambda, page.EdtLowerCutOff, page.EdtUpperCutOff};
    QLabel* const labels[] = {page.LblFilterOrder, page.LblSmoothing, page.LblLowerCut, page.LblUpperCut};
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(boxes[k]->isEnabled() || labels[k]->isEnabled()) << k;
    EXPECT_FALSE(page.CheckBoxTurnPts->isEnabled() || page.CheckBoxTurnPts->isChecked());
    click(page.BtnCONTINUE);  // no family yet: nothing
    EXPECT_TRUE(host.events.empty());

    // What a family button must leave behind. Kept texts are listed apart from enabled boxes
    // because the lowpass button differs: it enables only the upper cut-off but clears none of the
    // four, while the other buttons clear just the boxes they disable.
    struct Case {
        QRadioButton* button;
        std::int32_t family;
        const char* title;
        const char* upperLabel;
        bool boxes[4];   // order, smoothing, lower, upper enabled
        bool labels[4];  // their labels
        bool kept[4];    // their texts kept (not cleared)
    };
    // The order matters, as one page serves all cases. Butterworth does not touch the smoothing
    // label and finds it disabled only because the lowpass case came before; placed after
    // Hodrick-Prescott, its row would fail.
    const Case cases[] = {
        {page.RadioBtnBandpass,
         IDEALBANDPASS,
         "THE FREQUENCY DOMAIN FILTERS: THE IDEAL BANDPASS FILTER",
         "Upper Cut-off (degrees)",
         {false, false, true, true},
         {false, false, true, true},
         {false, false, true, true}},
        {page.RadioBtnLowpass,
         IDEALLOWPASS,
         "THE FREQUENCY DOMAIN FILTERS: THE IDEAL LOWPASS FILTER",
         "Cut-off Point (degrees)",
         {false, false, false, true},
         {false, false, false, true},
         {true, true, true, true}},
        {page.RadioBtnButterworth,
         BUTTERWORTH,
         "THE FREQUENCY DOMAIN FILTERS: THE BUTTERWORTH FREQUENCY FILTER",
         "Cut-off Point (degrees)",
         {true, false, false, true},
         {true, false, false, true},
         {true, false, false, true}},
        {page.RadioBtnHodrickPrescott,
         HODRICKPRESCOTT,
         "THE FREQUENCY DOMAIN FILTERS: THE HODRICK-PRESCOTT FREQUENCY FILTER",
         "Cut-off Point (degrees)",
         {false, true, false, false},
         {false, true, false, false},
         {false, true, false, false}},
        {page.RadioBtnDeSeasonal,
         IDEALDESEASONING,
         "THE FREQUENCY DOMAIN FILTERS: THE SEASONAL ADJUSTMENT FILTER",
         "Cut-off Point (degrees)",
         {false, false, false, false},
         {false, false, false, false},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Filled again for each case, disabled boxes included, so that an empty box afterwards can
        // only have been cleared by this click.
        for (QLineEdit* box : boxes) box->setText("7");
        click(c.button);
        EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, c.family);
        EXPECT_EQ(textOf(page.Label1), c.title);
        EXPECT_EQ(textOf(page.LblUpperCut), c.upperLabel);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(boxes[k]->isEnabled(), c.boxes[k]) << k;
            EXPECT_EQ(labels[k]->isEnabled(), c.labels[k]) << k;
            EXPECT_EQ(boxes[k]->text().isEmpty(), !c.kept[k]) << k;
        }
        // Holds for the lowpass case as well, since no polynomial has been fitted yet.
        EXPECT_FALSE(page.CheckBoxTurnPts->isEnabled());
    }
    // The Butterworth button leaves the smoothing label as the last one set
    // it: enabled after the Hodrick-Prescott button.
    click(page.RadioBtnHodrickPrescott);
    click(page.RadioBtnButterworth);
    EXPECT_TRUE(page.LblSmoothing->isEnabled());
    EXPECT_FALSE(page.EdtSmoothingLambda->isEnabled());

    // The turning points: with polynomial residuals and the lowpass only.
    fitTrend();
    // The button is pressed after the fit because the click is what looks at the residuals and
    // enables the check box.
    click(page.RadioBtnLowpass);
    ASSERT_TRUE(page.CheckBoxTurnPts->isEnabled());
    click(page.CheckBoxTurnPts);
    EXPECT_TRUE(S.FINDTURNPOINTS);
    click(page.RadioBtnBandpass);
    // Another family must take back all three: the tick, the enabling and the flag in S that the
    // tick had raised.
    EXPECT_FALSE(page.CheckBoxTurnPts->isChecked() || page.CheckBoxTurnPts->isEnabled() || S.FINDTURNPOINTS);
}

TEST_F(FreqPages, FrequencyFilterPageAppliesTheFilters)
{
    giveSeries(96, MONTHLY);
    TFfreqlist page(S, host);
    page.show();
    click(page.RadioBtnLowpass);
    // The letter is refused and 30 remains. At 30 degrees per month a cycle takes 360 / 30 = 12
    // months, the length of the cosine in the series.
    type(page.EdtUpperCutOff, "3a0");
    EXPECT_EQ(host.messages(), std::vector<std::string>{"Enter positive numeric values only"});
    EXPECT_EQ(page.EdtUpperCutOff->text().toStdString(), "30");
    click(page.BtnCONTINUE);
    ASSERT_EQ(host.plots().size(), 2u);
    EXPECT_EQ(host.plots()[0].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(host.plots()[1].graphType, DATAGRAPH);
    EXPECT_TRUE(page.PROCEED);
    EXPECT_TRUE(page.isVisible());  // the page stays open

    // The other boxes' key filters.
    host.clear();
    // Each box is enabled only under its own family, so the family button is pressed before each
    // typing.
    click(page.RadioBtnButterworth);
    type(page.EdtFilterOrder, "4.");
    click(page.RadioBtnBandpass);
    type(page.EdtLowerCutOff, "-1");
    click(page.RadioBtnHodrickPrescott);
    type(page.EdtSmoothingLambda, "1e3");
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"Enter positive integer values only", "Enter non-negative numeric values only",
                                        "Enter non-negative numeric values only"}));
    // The e is dropped and the digits close up: the box holds 13, not 1000.
    EXPECT_EQ(page.EdtSmoothingLambda->text().toStdString(), "13");

    // The bandstop through its page, on the residuals of a polynomial trend.
    fitTrend();
    host.clear();
    host.onPage["TFbandstop"] = [](QDialog& d) {
        auto& bandstop = static_cast<TFbandstop&>(d);
        type(bandstop.EdtBelow30, "2");
        type(bandstop.EdtAbove30, "1");
        click(bandstop.BtnCONTINUE);
    };
    click(page.RadioBtnDeSeasonal);
    click(page.BtnCONTINUE);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFbandstop"});
    ASSERT_EQ(host.plots().size(), 3u);
    EXPECT_EQ(host.plots()[0].graphType, PERIODOGRAPH);
    // The adjacent points are numbered from 1 in pairs: below the k-th multiple of 30 degrees at
    // 2k - 1, above it at 2k. Below 30 is therefore 1 and above 30 is 2.
    EXPECT_EQ(S.ADJACENTPOINTS[1], 2);
    EXPECT_EQ(S.ADJACENTPOINTS[2], 1);
    EXPECT_TRUE(S.WEHAVESEASONALCOMPONENT);
    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(FreqPages, TheBandstopPage)
{
    giveSeries(60, MONTHLY);
    fitTrend();
    // The kept texts and the converted numbers live in S, not in the page, so both are reset here
    // to give the checks below a known start.
    for (int i = 1; i <= 12; ++i) {
        S.SEASONALADDITIONS[i] = "";
        S.ADJACENTPOINTS[i] = 0;
    }
    // Entry 5 is 2 * 3 - 1, below the third multiple of 30, which is 90 degrees.
    S.SEASONALADDITIONS[5] = "3";  // typed at an earlier showing
    struct Case {
        int frequency;
        bool quarterlyEnabled, monthlyEnabled;
    };
    // The seasonal frequencies are multiples of 360 / 12 = 30 degrees for monthly data and of 360
    // / 4 = 90 for quarterly data. With OTHER both sets are open.
    const Case cases[] = {{MONTHLY, false, true}, {QUARTERLY, true, false}, {OTHER, true, true}};
    for (const Case& c : cases) {
        // Set before the page is built, as the boxes are enabled at its opening; each case
        // therefore gets a page of its own.
        S.DATABOX.DATAFREQUENCY = c.frequency;
        TFbandstop page(S, host);
        page.show();
        QLineEdit* const quarterly[] = {page.EdtBelow90, page.EdtAbove90, page.EdtBelow180};
        QLineEdit* const monthly[] = {page.EdtBelow30,    page.EdtAbove30,    page.EdtBelow60,    page.EdtAbove60,
                                      page.EdtBelow90bis, page.EdtAbove90bis, page.EdtBelow120,   page.EdtAbove120,
                                      page.EdtBelow150,   page.EdtAbove150,   page.EdtBelow180bis};
        for (QLineEdit* box : quarterly) EXPECT_EQ(box->isEnabled(), c.quarterlyEnabled);
        for (QLineEdit* box : monthly) {
            EXPECT_EQ(box->isEnabled(), c.monthlyEnabled);
            EXPECT_TRUE(box->text().isEmpty());  // empty although a text is kept
        }
    }
    S.DATABOX.DATAFREQUENCY = MONTHLY;
    TFbandstop page(S, host);
    page.show();
    host.clear();
    type(page.EdtBelow30, "1x");
    type(page.EdtAbove60, "y9");
    EXPECT_EQ(host.messages(),
              (std::vector<std::string>{"Enter integer values only", "Enter an integer values only between 0 and 5"}));
    // The text reaches S while it is typed, before any button is pressed, and the refused letter
    // is not part of it.
    EXPECT_EQ(S.SEASONALADDITIONS[1], "1");
    EXPECT_EQ(S.SEASONALADDITIONS[4], "9");
    page.EdtBelow30->selectAll();
    // Deleting must reach S too, or CONTINUE would later convert a text that the box no longer
    // shows.
    QTest::keyClick(page.EdtBelow30, Qt::Key_Backspace);
    EXPECT_EQ(S.SEASONALADDITIONS[1], "");
    // RETURN converts nothing.
    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
    // The text "9" is held for this entry, yet its number is still 0.
    EXPECT_EQ(S.ADJACENTPOINTS[4], 0);
    // CONTINUE on another showing converts the texts kept: 9 above 60
    // degrees (no limit of 5) and the 3 typed earlier below 90 degrees.
    TFbandstop next(S, host);
    next.show();
    click(next.BtnCONTINUE);
    EXPECT_FALSE(next.isVisible());
    EXPECT_EQ(S.ADJACENTPOINTS[4], 9);
    EXPECT_EQ(S.ADJACENTPOINTS[5], 3);
    // CONTINUE also ran the filter: the seasonal component has as many points as the series.
    EXPECT_TRUE(S.SEASONBOX.NOPUNCT == 60);
}
