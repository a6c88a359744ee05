// One test per page that presses its real buttons, list rows and keys (QTest
// clicks and key strokes, the page shown offscreen) and sees through the
// scripted host that each reaches its step: the messages, pages and plots the
// step asks for, and what it leaves in the session.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "tests/ui/ui_fixture.h"
#include "ui/datatransforms.h"
#include "ui/finitefilters.h"
#include "ui/getdata.h"
#include "ui/mainpage.h"
#include "ui/pageparams.h"
#include "ui/periodgram.h"
#include "ui/plotdata.h"
#include "ui/polyregress.h"
#include "ui/polyweights.h"
#include "ui/readdata.h"
#include "ui/saveandexit.h"
#include "ui/startpage.h"
#include "ui/varismooth.h"

namespace {

// Each test gets its own fixture object, so neither the session nor the host's records carry over
// from one test to the next.
class Wiring : public UiTest {
protected:
    ScratchFiles files;
    // The base constructor has already run STARTSESSION, so these assignments change a started
    // session. The tests count on both: pages that need page parameters open, and gdp appears in
    // the expected captions.
    Wiring()
    {
        S.NOPAGEPARAMETERS = false;
        S.DATANAME = "gdp";
    }
    // Gives a rising line with a wave on it. The loader counts t from 0, so the first value is 10
    // + 0 + sin 0 = 10 exactly, which the test of saving relies on.
    void giveSeries(int n)
    {
        loadSeries(S, n, [](std::int32_t t) { return 10 + 0.5 * t + std::sin(1.3 * t); });
        S.DATABOX.YMEAN = 0;
        for (int t = 0; t < n; ++t) S.DATABOX.YMEAN += S.DATAVECTOR[t] / n;
    }
};

}  // namespace

TEST_F(Wiring, StartPage)
{
    TFstartpage page(S, host);
    page.show();
    // The scripted page leaves a mark in the session; without it the check below could not tell a
    // renewed session from an untouched one.
    host.onPage["TFmainpage"] = [&](QDialog&) { S.THEREISDATA = true; };
    click(page.BtnPROCEED);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFmainpage"});
    EXPECT_FALSE(S.THEREISDATA);  // the new session after the main page
    click(page.BtnCLOSE);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Wiring, MainPage)
{
    TFmainpage page(S, host);
    page.show();
    clickRow(page.ListMain, 4);  // no series yet
    EXPECT_EQ(host.messages(), std::vector<std::string>{"No data have yet been read"});
    giveSeries(20);
    clickRow(page.ListMain, 4);
    // The first click on row 4 was refused and opened nothing, so the list below holds just the
    // plot page from the second click and the parameters page from this key.
    QTest::keyClick(page.ListMain, '1');
    EXPECT_EQ(host.pages(), (std::vector<std::string>{"TFplotdata", "TFpageparams"}));
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, 20);
    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Wiring, PageParameters)
{
    S.NOPAGEPARAMETERS = true;
    TFpageparams page(S, host);
    page.show();
    // The boxes are checked when they lose the focus, and Qt delivers focus changes only within
    // the active window, which has to be named here for a page shown offscreen.
    QApplication::setActiveWindow(&page);
    type(page.edWidth, "9");
    type(page.edHeight, "6");  // the width box lost the focus: checked
    click(page.BtnRETURN);     // the height box loses it now
    EXPECT_TRUE(host.messages().empty());
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(S.NOPAGEPARAMETERS);
    EXPECT_EQ(S.POSTBOX.X2, 256);
    EXPECT_EQ(S.POSTBOX.Y2, 170);
    click(page.CheckBxPostScript);
    EXPECT_TRUE(S.PSPICT);
}

TEST_F(Wiring, GetTheDataReadsThroughTheReadTheDataPage)
{
    TFgetdata page(S, host);
    page.show();
    host.openFiles.push_back(files.write("s.txt", "1\n2\n4\n"));
    // Plays the user on the page that the click on row 0 opens, so it must be in place before that
    // click. The cast holds because the key is the class name of the page handed in.
    host.onPage["TFreaddata"] = [](QDialog& d) {
        auto& dialog = static_cast<TFreaddata&>(d);
        click(dialog.RadioBtnAnnual);
        type(dialog.EditYear, "1990");
        click(dialog.BtnRETURN);
    };
    clickRow(page.ListData, 0);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFreaddata"});
    EXPECT_TRUE(S.THEREISDATA);
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, ANNUAL);
    EXPECT_EQ(S.STARTDATE.YEARINT, 1990);
    // Three points are enough for a plot but not for a periodogram, so the two rows leave one plot
    // and one message.
    clickRow(page.ListData, 2);
    clickRow(page.ListData, 12);  // too short for a periodogram
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].text, "The plot of 3 points of gdp");
    EXPECT_EQ(host.messages().back(),
              "There are 3 data points. More points are needed for calculating the periodogram");
    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Wiring, ReadTheData)
{
    S.DATABOX.NOPUNCT = 12;
    TFreaddata page(S, host);
    page.show();
    click(page.RadioBtnMonthly);
    // Of the five keys the x is dropped and the rest give 1984; the name Sept, typed next, becomes
    // month 9.
    type(page.EditYear, "19x84");  // the letter is refused
    type(page.EditMonthOrQuarter, "Sept");
    type(page.EditDataName, "Output");
    click(page.BtnRETURN);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"Enter numeric values only"});
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, MONTHLY);
    EXPECT_EQ(S.STARTDATE.YEARINT, 1984);
    EXPECT_EQ(S.STARTDATE.MONTHINT, 9);
    EXPECT_EQ(S.DATANAME, "Output");
}

TEST_F(Wiring, Transforms)
{
    // A first difference needs two neighbouring points, so four points leave the three checked
    // below.
    giveSeries(4);
    TFdatatransforms page(S, host);
    page.show();
    clickRow(page.TransformList, 0);
    clickRow(page.TransformList, 2);
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"The data are now mean-adlusted",
                                                         "You have taken first differences of the data"}));
    EXPECT_EQ(S.DATABOX.NOPUNCT, 3);
    EXPECT_EQ(S.DATANAME, "the first differences of gdp");
}

TEST_F(Wiring, PlotTheSeries)
{
    giveSeries(8);
    TFplotdata page(S, host);
    page.show();
    clickRow(page.LstSeriesPlot, page.DATAITEM);
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].text, "The plot of 8 points of gdp");
    EXPECT_EQ(host.plots()[0].graphType, DATAGRAPH);
}

TEST_F(Wiring, Periodogram)
{
    giveSeries(40);
    TFperiodgram page(S, host);
    page.show();
    clickRow(page.ListPeriogram, page.DATAITEM);
    ASSERT_EQ(host.plots().size(), 1u);
    EXPECT_EQ(host.plots()[0].text, "The periodogram of gdp");
    EXPECT_EQ(host.plots()[0].graphType, PERIODOGRAPH);
    // A series of 40 points has ordinates at the frequencies 0 to 40 / 2 = 20, which makes 21.
    EXPECT_EQ(S.SPECTRABOX.NOPUNCT, 21);
}

TEST_F(Wiring, PolynomialRegression)
{
    giveSeries(30);
    TFpolyregress page(S, host);
    page.show();
    click(page.RadioBtnOLS);
    type(page.EdtDegree, "2");
    click(page.BtnCONTINUE);
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].text, "A polynomial of degree 2 interpolated through 30 points of gdp");
    EXPECT_TRUE(S.WEHAVEAPOLYTREND);
    EXPECT_EQ(page.Memo1->toPlainText().count(QLatin1Char('\n')), 5);  // six lines
    click(page.RadioBtnWLS);
    host.onPage["TFpolyweights"] = [](QDialog& d) { click(static_cast<TFpolyweights&>(d).BtnRETURN); };
    click(page.BtnCONTINUE);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFpolyweights"});
}

TEST_F(Wiring, WeightsPageKeepsAnAcceptedMaximumWeight)
{
    // A maximum weight once accepted stays accepted after a rejected and a
    // half-typed edit; only a profile button clears it.
    giveSeries(30);
    TFpolyweights page(S, host, 2);
    page.show();
    click(page.RadioBtnCosineWgts);
    type(page.EdtMaxWgt, "4");
    // With the 4 selected the next key replaces it. Without the selection the 0 would be added to
    // give 40, a weight that is not below unity.
    page.EdtMaxWgt->selectAll();
    type(page.EdtMaxWgt, "0");  // rejected: the box is emptied
    type(page.EdtMaxWgt, ".");  // half typed
    EXPECT_EQ(host.messages(), std::vector<std::string>{"The maximum weight must be no less than unity"});
    EXPECT_EQ(page.EdtMaxWgt->text().toStdString(), ".");
    // The box shows a lone point, so the run can only go on with the 4 accepted earlier.
    click(page.BtnCONTINUE);
    ASSERT_EQ(host.plots().size(), 3u);
    EXPECT_EQ(host.plots()[0].text,
              "The profile of the weights applied to the data points in the polynomial regression");
    EXPECT_EQ(S.POLYWEIGHTS.MAXWGT, 4);
    // The first point carries the full maximum, which shows that the 4 reached the computed
    // weights and not just the session's field.
    EXPECT_EQ(S.POLYWEIGHTS.POLYWGTS[0], 4);

    host.clear();
    click(page.RadioBtnQuadraticWgts);
    click(page.BtnCONTINUE);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"Enter the maximum weight before you continue"});
    EXPECT_TRUE(host.plots().empty());
}

TEST_F(Wiring, SaveAndExit)
{
    giveSeries(3);
    TFsaveandexit page(S, host);
    page.show();
    host.saveFiles.push_back(files.path("out.txt"));
    clickRow(page.SaveList, 0);
    // The first value is 10.0000, seven characters, and the carriage return and line feed make
    // nine.
    EXPECT_EQ(files.read("out.txt").substr(0, 9), "10.0000\r\n");
    // The host now answers the request for a file name with none. The request is still the last
    // event, so the key reached the step and no message or page followed it.
    host.saveFiles.push_back(std::nullopt);
    QTest::keyClick(page.SaveList, 'd');
    EXPECT_EQ(host.events.back().kind, HostEvent::Kind::SaveFile);
    int ends = 0;
    // Closing this page ends the program through a hook, replaced here by a counter.
    setProgramEnd([&] { ++ends; });
    click(page.BtnCLOSE);
    // The hook is not part of the fixture and captures the local counter by reference, so it has
    // to be taken out before the test returns.
    setProgramEnd({});
    EXPECT_EQ(ends, 1);
}

TEST_F(Wiring, YearBoxRefusesPastedAndUndoneNonDigits)
{
    TFreaddata page(S, host);
    page.show();
    click(page.RadioBtnAnnual);
    type(page.EditYear, "19");
    // Pasted text with a letter: refused with the page's message, the box
    // keeps the digits it had.
    QGuiApplication::clipboard()->setText(QStringLiteral("8x"));
    QTest::keyClick(page.EditYear, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.EditYear->text().toStdString(), "19");
    QGuiApplication::clipboard()->setText(QStringLiteral("84"));
    QTest::keyClick(page.EditYear, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.EditYear->text().toStdString(), "1984");
    // Text put in by other means than keys is held to digits too.
    page.EditYear->insert(QStringLiteral("-"));
    EXPECT_EQ(page.EditYear->text().toStdString(), "1984");
    // One message is for the pasted 8x and one for the inserted hyphen; pasting 84 adds none.
    EXPECT_EQ(host.messages(), std::vector<std::string>(2, "Enter numeric values only"));
    click(page.BtnRETURN);
    EXPECT_EQ(S.STARTDATE.YEARINT, 1984);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Wiring, FiniteFilters)
{
    TFfinitefilters page(S, host);
    page.show();
    QApplication::setActiveWindow(&page);
    click(page.RadioBtnHenderson);
    type(page.EdtFilterSpan, "1x3");  // the letter is refused
    EXPECT_EQ(page.EdtFilterSpan->text().toStdString(), "13");
    clickRow(page.ListBox, 0);
    clickRow(page.ListBox, 2);
    clickRow(page.ListBox, 4);  // no series yet
    // The span message stands first, so it was given before the x was typed; 13 is one of the
    // spans it lists and raises no other.
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"The span of the Henderson filter  must be 5, 7, 13 or 23",
                                                         "Enter integer values only"}));
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFgetdata"});
    giveSeries(30);
    clickRow(page.ListBox, 4);
    const auto plots = host.plots();
    // Rows 0 and 2 need no series and gave the first two plots. Row 4 first led to the page for
    // getting data and drew nothing, so its trend comes from the second click.
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[0].text, "The frequency response of the Henderson lowpass filter of 13 coefficients");
    EXPECT_EQ(plots[1].text, "The impulse response of the lowpass Henderson filter of 13 coefficients");
    EXPECT_EQ(plots[2].text,
              "A trend, determined by a Henderson filter with 13 coefficients, interpolated through 30 "
              "points of gdp");
    EXPECT_TRUE(S.WEHAVEATRENDCYCLE);
    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Wiring, VariableSmoothing)
{
    TFvarismooth page(S, host);
    page.show();
    click(page.BtnRETURN);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Wiring, MainPageOpensTheVariableSmoothingAndFirPages)
{
    TFmainpage page(S, host);
    page.show();
    clickRow(page.ListMain, 10);  // no series yet: refused
    clickRow(page.ListMain, 12);  // needs the page parameters only
    // With no series loaded the keys 6 and 7 open TFvarismooth and TFfinitefilters, although the
    // click on row 10 was refused.
    QTest::keyClick(page.ListMain, '6');
    QTest::keyClick(page.ListMain, '7');
    giveSeries(20);
    clickRow(page.ListMain, 10);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"No data have yet been read"});
    // In order: row 12, key 6, key 7, and row 10 once there is a series.
    EXPECT_EQ(host.pages(),
              (std::vector<std::string>{"TFfinitefilters", "TFvarismooth", "TFfinitefilters", "TFvarismooth"}));
    S.NOPAGEPARAMETERS = true;
    host.clear();
    clickRow(page.ListMain, 12);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"There are no page parameters"});
    EXPECT_TRUE(host.pages().empty());
}
