// The Wiener-Kolmogorov filter page and its impulse page, shown offscreen and
// driven through their real controls: the states when they open, the family
// buttons, the hints, the key filters with their messages, and the list rows
// and buttons reaching the steps (plots, pages, messages and what they leave
// in the session), including the read-the-data page that the seasonal filter
// asks for again until a quarterly or monthly frequency is chosen.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "tests/ui/ui_fixture.h"
#include "ui/mainpage.h"
#include "ui/periodgram.h"
#include "ui/plotdata.h"
#include "ui/readdata.h"
#include "ui/saveandexit.h"
#include "ui/wienerfilters.h"
#include "ui/wienerpulse.h"

namespace {

// Every test here starts with page parameters worked out but no series loaded, so pages that need
// data can be tried in both states. A test that wants data calls giveSeries itself;
// ApplyWithoutDataShowsTheGetTheDataPage depends on nothing being loaded here.
class WienerPages : public UiTest {
protected:
    // The box sizes must be set before PAGEPARAMETERS, which takes them as arguments. The flag is
    // cleared by hand, since the main menu refuses its filter row while it is set. The name "gdp"
    // turns up again in the expected caption of the trend plot.
    WienerPages()
    {
        S.NOPAGEPARAMETERS = false;
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        S.DATANAME = "gdp";
    }
    // The values are a rising line plus a wave of period four (1.5708 is about pi / 2) and a
    // slower one of about 21 steps; at t = 1 that gives 100 + 0.5 + 3 + 0.296, about 103.8. The
    // frequency is only passed on as a label and does not change the values.
    void giveSeries(int n, std::int32_t frequency)
    {
        loadSeries(
            S, n, [](std::int32_t t) { return 100 + 0.5 * t + 3 * std::sin(1.5708 * t) + std::sin(0.3 * t); },
            frequency);
    }
    // The enabled states of the four boxes and five labels, in the order
    // order, cut-off, degrees, lambda, pole (boxes), then their labels.
    static std::vector<bool> enabled(const TFwienerfilters& page)
    {
        // Indexes 0 to 3 are the boxes for order, cut-off, lambda and pole; 4 to 8 are the labels
        // for order, cut-off, degrees, lambda and pole. Degrees has a label but no box, so the two
        // groups do not line up one to one. The expected vectors in the tests below depend on this
        // order.
        return {page.EditOrder->isEnabled(),  page.EditCutOff->isEnabled(),     page.EditLambda->isEnabled(),
                page.EditPole->isEnabled(),   page.LblFilterOrder->isEnabled(), page.LblCutOff->isEnabled(),
                page.LblDegrees->isEnabled(), page.LblSmoothing->isEnabled(),   page.LblPole->isEnabled()};
    }
};

}  // namespace

TEST_F(WienerPages, FilterPageOpensWithNothingChosenAndTheBoxesDisabled)
{
    // Put in the record before the page is built, so that the later check can tell a record left
    // alone from one reset on opening. It is also a family that none of the three radio buttons
    // stands for.
    S.FILTERSPEC.FILTERFAMILY = HENDERSON;
    TFwienerfilters page(S, host);
    page.show();
    EXPECT_EQ(enabled(page), std::vector<bool>(9, false));
    EXPECT_FALSE(page.RadioBtnButter->isChecked() || page.RadioBtnLeser->isChecked() ||
                 page.RadioBtnSeasonal->isChecked());
    EXPECT_TRUE(page.ListBox->isEnabled());
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, HENDERSON);  // the record is not reset
    EXPECT_EQ(page.EditOrder->toolTip().toStdString(), "The filter order is an integer value fom 0 to 15.");
    EXPECT_EQ(page.EditCutOff->toolTip().toStdString(), "The cut-off frequency must lie in the interval (0, 180).");
    EXPECT_EQ(page.EditLambda->toolTip().toStdString(),
              "The conventional values for the smoothing parameter are\n"
              "    100 for annual data,\n"
              "    1,600 for quarterly data,\n"
              "    14,400 for monthly data.");
    EXPECT_EQ(page.EditPole->toolTip().toStdString(), "The pole parameter must lie in the interval (0, 1).");
    // A click before a family is chosen acts on the family in the record:
    // nothing for a FIR family.
    clickRow(page.ListBox, 0);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(WienerPages, FamilyButtonsSetUpThePage)
{
    TFwienerfilters page(S, host);
    page.show();
    // Leftovers for the family button to deal with: choosing the seasonal filter must empty the
    // order and replace the 9 by its own starting value.
    page.EditOrder->setText("4");
    page.EditLambda->setText("9");
    click(page.RadioBtnSeasonal);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, DESEASONING);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, BANDSTOP);
    // True at 2 and 3 (the lambda and pole boxes) and at 7 and 8 (their labels).
    EXPECT_EQ(enabled(page), (std::vector<bool>{false, false, true, true, false, false, false, true, true}));
    EXPECT_EQ(textOf(page.EditOrder), "");
    EXPECT_EQ(textOf(page.EditLambda), "0.125");
    EXPECT_EQ(textOf(page.EditPole), "0.6");

    click(page.RadioBtnButter);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, BUTTERWORTH);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, LOWPASS);
    // The reverse of the seasonal state: boxes 0 and 1 with labels 4 to 6, the degrees label among
    // them.
    EXPECT_EQ(enabled(page), (std::vector<bool>{true, true, false, false, true, true, true, false, false}));
    for (const QLineEdit* box : {page.EditOrder, page.EditCutOff, page.EditLambda, page.EditPole})
        EXPECT_EQ(textOf(box), "");

    // Gives the next button something to clear, since the boxes are all empty at this point.
    page.EditCutOff->setText("30");
    click(page.RadioBtnLeser);
    EXPECT_EQ(S.FILTERSPEC.FILTERFAMILY, HODRICKPRESCOTT);
    EXPECT_EQ(S.FILTERSPEC.FILTERTYPE, LOWPASS);
    EXPECT_EQ(enabled(page), (std::vector<bool>{false, false, true, false, false, false, false, true, false}));
    EXPECT_EQ(textOf(page.EditCutOff), "");
}

TEST_F(WienerPages, KeyFiltersRefuseWithTheirMessages)
{
    TFwienerfilters page(S, host);
    page.show();
    // Qt gives the keyboard focus only to widgets in the active window, and this test depends on
    // typed keys reaching the boxes.
    QApplication::setActiveWindow(&page);
    click(page.RadioBtnButter);
    // The cut-off takes a decimal point but the order does not: here only the x is dropped,
    // leaving 22.5, while "1.2" in the order box loses its point and becomes 12.
    type(page.EditCutOff, "2x2.5");
    type(page.EditOrder, "1.2");
    EXPECT_EQ(textOf(page.EditCutOff), "22.5");
    EXPECT_EQ(textOf(page.EditOrder), "12");
    click(page.RadioBtnSeasonal);
    // The seasonal button has just filled this box with 0.125; without clearing it the typed 3
    // would not stand alone.
    page.EditLambda->clear();
    type(page.EditLambda, "-3");
    page.EditPole->clear();
    // A comma is not taken as a decimal sign. It is dropped and the digits close up to "07".
    type(page.EditPole, "0,7");
    EXPECT_EQ(textOf(page.EditLambda), "3");
    EXPECT_EQ(textOf(page.EditPole), "07");
    // One message for each refused character, in the order typed: x, the point in the order, the
    // minus sign and the comma.
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"Enter numeric values only", "Enter integer values only",
                                                         "Enter numeric values only", "Enter numeric values only"}));
}

TEST_F(WienerPages, ListRowsReachTheirSteps)
{
    giveSeries(60, QUARTERLY);
    TFwienerfilters page(S, host);
    page.show();
    click(page.RadioBtnButter);
    type(page.EditCutOff, "30");
    type(page.EditOrder, "4");
    clickRow(page.ListBox, 0);
    clickRow(page.ListBox, 1);  // a blank line: checked and specified, nothing drawn
    clickRow(page.ListBox, 2);
    // This is a copy of the plots so far, so it is fetched again after each step. The host is not
    // cleared in between, which is why the expected count grows from 2 to 3 to 5.
    auto plots = host.plots();
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].graphType, POLEZEROGRAPH);
    EXPECT_EQ(plots[1].graphType, SPECTRAGRAPH);
    EXPECT_EQ(plots[1].text,
              "The frequency response of the Butterworth lowpass filter of order 4, with a nominal cut-off point at 30 "
              "degrees");

    // The impulse page, left with CONTINUE: the plot of the response.
    host.onPage["TFwienerpulse"] = [](QDialog& d) {
        // The handler has to be in place before row 4 is clicked, because it fills in and leaves
        // the page while that click is being handled. With 15 points counted from 0, point 7 is
        // the middle one.
        auto& pulse = static_cast<TFwienerpulse&>(d);
        type(pulse.EdtSampleSize, "15");
        type(pulse.EdtCurrentPt, "7");
        click(pulse.BtnCONTINUE);
    };
    clickRow(page.ListBox, 4);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFwienerpulse"});
    plots = host.plots();
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[2].graphType, IMPULSEGRAPH);
    // The tolerance is half a unit in the sixth decimal, the precision to which the expected
    // values are written.
    EXPECT_NEAR(S.PLOTVECTOR[7], 0.185841, 5e-7);
    EXPECT_NEAR(S.PLOTVECTOR[0], -0.108351, 5e-7);

    // Apply: the data with the trend, then the cycle.
    clickRow(page.ListBox, 6);
    plots = host.plots();
    ASSERT_EQ(plots.size(), 5u);
    EXPECT_EQ(plots[3].graphType, DATAOVERPLOTGRAPH);
    EXPECT_EQ(plots[3].text,
              "The trend estimated by a Butterworth lowpass filter of order 4 interpolated through 60 points of gdp");
    EXPECT_EQ(plots[4].graphType, DATAGRAPH);
    EXPECT_TRUE(S.WEHAVEATRENDCYCLE && S.WEHAVETRENDRESIDUALS);
    // The comparison is exact, with no rounding allowed: trend and residue must add up to the very
    // value in the data. Changing how the split is calculated can break this even when the results
    // look the same.
    for (int t = 0; t < 60; ++t) EXPECT_EQ(S.TRENDVECTOR[t] + S.RESIDUEVEC[t], S.DATAVECTOR[t]) << t;
    EXPECT_TRUE(host.messages().empty());

    // An order the page accepts but the filter cannot use.
    host.clear();
    // Two ranges are at work. The page accepts 13, but the step behind row 6 takes orders from 2
    // to 12 only, so the single message comes from the step and the page's own complaint must not
    // appear.
    page.EditOrder->setText("13");
    clickRow(page.ListBox, 6);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"The finite-sample Butterworth filter needs an order from 2 "
                                                        "to 12 and a cut-off frequency greater than 0 degrees"});
    EXPECT_TRUE(host.plots().empty());

    // Out of range: the message and the box emptied.
    host.clear();
    // The order box still holds 13, which the page accepts, so only the cut-off is complained of:
    // first the range message, then the summary that the parameters are incomplete.
    page.EditCutOff->setText("181");
    clickRow(page.ListBox, 0);
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"The cut-off value must be between 0 and 180",
                                                         "The Butterworth parameters are not fully specified"}));
    EXPECT_EQ(textOf(page.EditCutOff), "");

    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(WienerPages, PastedTextThatIsNoNumberIsRefusedAtTheClick)
{
    TFwienerfilters page(S, host);
    page.show();
    click(page.RadioBtnButter);
    type(page.EditCutOff, "30");
    // A paste puts in the whole text at once, so the point that the key filter refuses when typed
    // gets into the box. The check made at the click has to catch it.
    QGuiApplication::clipboard()->setText(QStringLiteral("4.5"));
    page.EditOrder->setFocus();
    QTest::keyClick(page.EditOrder, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(page.EditOrder), "4.5");
    // A marker value: if the refused text were stored in any form, the 6 would be gone when it is
    // checked below.
    S.FILTERSPEC.FILTERORDER = 6;
    clickRow(page.ListBox, 0);
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"The filter order must be a whole number from 1 to 15",
                                                         "The Butterworth parameters are not fully specified"}));
    EXPECT_EQ(textOf(page.EditOrder), "");
    EXPECT_EQ(S.FILTERSPEC.FILTERORDER, 6);
    EXPECT_TRUE(host.plots().empty());
}

TEST_F(WienerPages, SeasonalFilterShowsTheReadTheDataPageUntilAFrequencyIsChosen)
{
    // Annual data have no season within the year for the filter to remove, so this frequency makes
    // the step ask for another.
    giveSeries(48, ANNUAL);
    TFwienerfilters page(S, host);
    page.show();
    click(page.RadioBtnSeasonal);
    int shown = 0;
    host.onPage["TFreaddata"] = [&shown](QDialog& d) {
        // The count goes up before the comparison: the first call sees 1 and picks annual, the
        // second sees 2 and picks quarterly. The step therefore refuses twice, once for the loaded
        // series and once for the first answer, and then draws its plot.
        auto& dialog = static_cast<TFreaddata&>(d);
        // Annual again the first time, then quarterly; RETURN each time.
        click(++shown == 1 ? dialog.RadioBtnAnnual : dialog.RadioBtnQuarter);
        click(dialog.BtnRETURN);
    };
    clickRow(page.ListBox, 0);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>(2, "A Quarterly or a Monthly data frequency must be specified"));
    EXPECT_EQ(host.pages(), (std::vector<std::string>{"TFreaddata", "TFreaddata"}));
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, QUARTERLY);
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(
        host.plots()[0].text,
        "The frequency response function of a time-domain filter for the seasonal adjustment of a  quarterly data "
        "sequence.");

    // Left by the close box without a quarterly or monthly frequency: the
    // page is not asked for again, and nothing more happens.
    host.clear();
    // The first half left the frequency quarterly, which would let the step run without asking.
    S.DATABOX.DATAFREQUENCY = ANNUAL;
    // Closing the page differs from RETURN with annual chosen: that brings the page back, while
    // this must end the request. Otherwise the click on row 6 would never finish.
    host.onPage["TFreaddata"] = [](QDialog& d) { d.close(); };
    clickRow(page.ListBox, 6);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"A Quarterly or a Monthly data frequency must be specified"});
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFreaddata"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVESEASONALCOMPONENT);
}

TEST_F(WienerPages, ApplyWithoutDataShowsTheGetTheDataPage)
{
    TFwienerfilters page(S, host);
    page.show();
    click(page.RadioBtnLeser);
    // A usable lambda, so that the missing series is what stops the step and not an incomplete
    // parameter.
    type(page.EditLambda, "1600");
    // The page is left without reading anything, so the step must give up after asking once.
    host.onPage["TFgetdata"] = [](QDialog&) {};
    clickRow(page.ListBox, 6);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFgetdata"});
    EXPECT_TRUE(host.plots().empty());
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);
}

TEST_F(WienerPages, ImpulsePage)
{
    // The impulse page takes the family and its parameter from the session record, so the test
    // sets them directly and needs no filter page.
    S.FILTERSPEC.FILTERFAMILY = HODRICKPRESCOTT;
    S.FILTERSPEC.SMOOTHINGPARAMETER = 1600;
    {
        TFwienerpulse page(S, host);
        page.show();
        EXPECT_TRUE(page.RadioBtnImpulse->isChecked());
        EXPECT_TRUE(page.GroupBox1->isEnabled());
        EXPECT_EQ(page.THECHOICE, PULSERESPONSE);
        EXPECT_EQ(page.DATASPAN, -99);
        EXPECT_EQ(page.IMPULSEPOINT, -99);
        click(page.RadioBtnCoeffs);
        EXPECT_EQ(page.THECHOICE, COEFFICIENTS);
        click(page.RadioBtnImpulse);
        EXPECT_EQ(page.THECHOICE, PULSERESPONSE);
        // Both boxes end up as 15. In a sample of 15 the points run from 0 to 14, so point 15 is
        // just outside, which the first CONTINUE below relies on.
        type(page.EdtSampleSize, "1a5");
        type(page.EdtCurrentPt, "1.5");
        EXPECT_EQ(textOf(page.EdtSampleSize), "15");
        EXPECT_EQ(textOf(page.EdtCurrentPt), "15");
        EXPECT_EQ(host.messages(), std::vector<std::string>(2, "Enter integer values only"));
        host.clear();
        click(page.BtnCONTINUE);  // the point lies outside the sample: the page stays
        EXPECT_EQ(host.messages(), std::vector<std::string>{"The impulse point must fall within the sample"});
        EXPECT_TRUE(page.isVisible());
        // NEXTFORM tells the caller whether to go on to the plot, so a refused CONTINUE must leave
        // it false.
        EXPECT_FALSE(S.NEXTFORM);
        page.EdtCurrentPt->setText("7");
        click(page.BtnCONTINUE);
        EXPECT_FALSE(page.isVisible());
        EXPECT_TRUE(S.NEXTFORM);
        EXPECT_NEAR(S.PLOTVECTOR[7], 0.072983, 5e-7);
    }
    {
        TFwienerpulse page(S, host);
        page.show();
        click(page.BtnRETURN);
        EXPECT_FALSE(page.isVisible());
        // The page before this one left NEXTFORM true, so this also shows that the old answer does
        // not carry over when the page is left with RETURN.
        EXPECT_FALSE(S.NEXTFORM);
    }
    // Another family: the choice is disabled.
    S.FILTERSPEC.FILTERFAMILY = BAXTERKING;
    TFwienerpulse page(S, host);
    page.show();
    EXPECT_FALSE(page.GroupBox1->isEnabled());
}

TEST_F(WienerPages, MainMenuOpensTheFilterPage)
{
    TFmainpage menu(S, host);
    menu.show();
    // No series is loaded: this row needs page parameters only. The row and the key 8 lead to the
    // same page.
    clickRow(menu.ListMain, 14);
    QTest::keyClick(menu.ListMain, '8');
    EXPECT_EQ(host.pages(), (std::vector<std::string>{"TFwienerfilters", "TFwienerfilters"}));
    host.clear();
    S.NOPAGEPARAMETERS = true;
    clickRow(menu.ListMain, 14);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"There are no page parameters"});
    EXPECT_TRUE(host.pages().empty());
}

TEST_F(WienerPages, TheMenusOfferTheComponentsKept)
{
    // A monthly series suits the seasonal filter as it is, so the second half runs without the
    // read-the-data page.
    giveSeries(48, MONTHLY);
    // Builds the three pages afresh on each call, so their rows reflect what the session holds at
    // that moment. The result is in the order plot, periodogram, save.
    const auto menus = [this] {
        TFplotdata plots(S, host);
        plots.show();
        TFperiodgram periodogram(S, host);
        periodogram.show();
        TFsaveandexit save(S, host);
        save.show();
        return std::vector<std::vector<std::string>>{listRows(plots.LstSeriesPlot), listRows(periodogram.ListPeriogram),
                                                     listRows(save.SaveList)};
    };
    TFwienerfilters page(S, host);
    page.show();
    click(page.RadioBtnLeser);
    type(page.EditLambda, "14400");
    clickRow(page.ListBox, 6);
    EXPECT_EQ(menus(),
              (std::vector<std::vector<std::string>>{
                  offeredRows(
                      {"(d) Plot the Data", "(t) Plot the Trend Component", "(r) Plot the Polynomial Trend Residuals"}),
                  offeredRows({"(d) Plot the Peridogram of the Data", "(t) Plot the Peridogram of the Trend Component",
                               "(r) Plot the Peridogram of the Polynomial Trend Residuals"}),
                  offeredRows({"(d) Save the data to a file", "(t) Save the trend to a file",
                               "(r) Save the trend residuals to a file"}),
              }));
    // The button fills in lambda and pole itself, so the filter can be applied at once.
    click(page.RadioBtnSeasonal);
    clickRow(page.ListBox, 6);
    // The second filter replaces what the first one kept: the trend rows go, the residual rows
    // stay and the seasonal rows appear. The periodogram page has no row for the adjusted data,
    // and it lists the seasonal component before the residuals where the other two list it after.
    EXPECT_EQ(
        menus(),
        (std::vector<std::vector<std::string>>{
            offeredRows({"(d) Plot the Data", "(r) Plot the Polynomial Trend Residuals", "(s) Plot Seasonal Component",
                         "(a) Plot the seasonally-adjusted data"}),
            offeredRows({"(d) Plot the Peridogram of the Data", "(s) Plot the Peridogram of the Seasonal Component",
                         "(r) Plot the Peridogram of the Polynomial Trend Residuals"}),
            offeredRows({"(d) Save the data to a file", "(r) Save the trend residuals to a file",
                         "(s) Save the seasonal component to a file",
                         "(a) Save the seasonally-adjusted data to a file"}),
        }));
    EXPECT_TRUE(host.messages().empty());
}
