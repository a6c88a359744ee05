// The start page and the main menu: the session reset on returning to the
// start page, the conditions of the menu rows and the keys.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "tests/ui/ui_fixture.h"
#include "ui/mainpage.h"
#include "ui/pageparams.h"
#include "ui/startpage.h"

namespace {
const char* const NOPARAMS = "There are no page parameters";
const char* const NODATA = "No data have yet been read";
}  // namespace

class Shell : public UiTest {};

TEST_F(Shell, MainMenuRowsCheckTheirConditionsInOrder)
{
    // Three states: nothing set; page parameters only; page parameters and a series.
    struct Case {
        int row;
        const char* whenNothing;  // message, or "" for none
        const char* whenParams;
        const char* whenBoth;
        const char* page;  // page opened once the conditions pass, "" for none yet
    };
    const Case cases[] = {
        {0, "", "", "", "TFpageparams"},
        {2, "", "", "", "TFgetdata"},
        {4, NOPARAMS, NODATA, "", "TFplotdata"},
        {6, NOPARAMS, NODATA, "", "TFperiodgram"},
        {8, NOPARAMS, NODATA, "", "TFpolyregress"},
        {10, NOPARAMS, NODATA, "", "TFvarismooth"},
        {12, NOPARAMS, "", "", "TFfinitefilters"},
        {14, NOPARAMS, "", "", "TFwienerfilters"},
        {16, NOPARAMS, NODATA, "", "TFfreqfilters"},
        {18, "", "", "", "TFsaveandexit"},
        {20, NOPARAMS, NODATA, "", "TFhamiltonfilters"},
        {1, "", "", "", ""},
        {17, "", "", "", ""},
        {-1, "", "", "", ""},
        {19, "", "", "", ""},
        {21, "", "", "", ""},
    };
    for (const Case& c : cases) {
        for (int state = 0; state < 3; ++state) {
            SCOPED_TRACE("row " + std::to_string(c.row) + " state " + std::to_string(state));
            STARTSESSION(S);
            S.NOPAGEPARAMETERS = state == 0;
            S.THEREISDATA = state == 2;
            S.NEXTFORM = true;  // row 16's follow-on must not open when refused
            host.clear();
            TFmainpage page(S, host);
            page.ListMainClick(c.row);
            const std::string expected = state == 0 ? c.whenNothing : state == 1 ? c.whenParams : c.whenBoth;
            if (expected.empty())
                EXPECT_TRUE(host.messages().empty());
            else
                EXPECT_EQ(host.messages(), std::vector<std::string>{expected});
            if (expected.empty() && *c.page)
                EXPECT_EQ(host.pages(), std::vector<std::string>{c.page});
            else
                EXPECT_TRUE(host.pages().empty());
        }
    }
}

TEST_F(Shell, PlotTheSeriesRowCopiesTheSeriesOnlyWhenItPasses)
{
    giveData(5);
    S.DATABOX.DATAFREQUENCY = QUARTERLY;
    TFmainpage page(S, host);
    page.ListMainClick(4);  // no page parameters yet: nothing copied
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, 0);
    EXPECT_EQ(S.GRAPHTYPE, 0);

    S.NOPAGEPARAMETERS = false;
    page.ListMainClick(4);
    EXPECT_EQ(S.GRAPHTYPE, DATAGRAPH);
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, 5);
    EXPECT_EQ(S.PLOTBOX.DATAFREQUENCY, QUARTERLY);
    EXPECT_EQ(S.PLOTVECTOR[4], 5.0);
}

TEST_F(Shell, KeysOpenPagesWithoutConditions)
{
    struct Case {
        char key;
        const char* page;
    };
    const Case cases[] = {{'1', "TFpageparams"},
                          {'2', "TFgetdata"},
                          {'s', "TFsaveandexit"},
                          {'S', "TFsaveandexit"},
                          {'3', "TFplotdata"},
                          {'4', "TFperiodgram"},
                          {'5', "TFpolyregress"},
                          {'6', "TFvarismooth"},
                          {'7', "TFfinitefilters"},
                          {'8', "TFwienerfilters"},
                          {'9', "TFfreqfilters"},
                          {'h', "TFhamiltonfilters"},
                          {'H', "TFhamiltonfilters"},
                          {'0', ""},
                          {'x', ""},
                          {' ', ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key);
        STARTSESSION(S);  // no page parameters, no data: keys ignore that
        host.clear();
        TFmainpage page(S, host);
        page.FormKeyPress(c.key);
        EXPECT_TRUE(host.messages().empty());
        if (*c.page)
            EXPECT_EQ(host.pages(), std::vector<std::string>{c.page});
        else
            EXPECT_TRUE(host.pages().empty());
        EXPECT_EQ(S.GRAPHTYPE, 0);  // key 3 copies nothing
    }
}

TEST_F(Shell, TypedKeysAndClicksReachTheHandlers)
{
    TFmainpage page(S, host);
    page.show();
    QApplication::processEvents();
    // A key typed while the list has the focus goes to the page's key handler.
    QTest::keyClick(page.ListMain, '2');
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFgetdata"});
    host.clear();
    // A mouse click on the row "1. Page Parameters".
    const QRect rect = page.ListMain->visualItemRect(page.ListMain->item(0));
    QTest::mouseClick(page.ListMain->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFpageparams"});
    EXPECT_EQ(page.ListMain->count(), 21);
    EXPECT_EQ(page.ListMain->item(18)->text().toStdString(), "S. Save and Exit");
    EXPECT_EQ(page.ListMain->item(17)->text().toStdString(), "");
    EXPECT_EQ(page.ListMain->item(19)->text().toStdString(), "");
    EXPECT_EQ(page.ListMain->item(20)->text().toStdString(), "H. Hamilton, One-Sided HP, Comparisons");
    // The last row is shown whole, without scrolling, and a click on it
    // reaches the handler (no page parameters yet: the row refuses).
    const QRect last = page.ListMain->visualItemRect(page.ListMain->item(20));
    EXPECT_TRUE(page.ListMain->viewport()->rect().contains(last));
    EXPECT_LT(page.ListMain->geometry().bottom(), page.AdviceLabel->geometry().top());
    host.clear();
    QTest::mouseClick(page.ListMain->viewport(), Qt::LeftButton, {}, last.center());
    EXPECT_EQ(host.messages(), std::vector<std::string>{NOPARAMS});
    EXPECT_TRUE(host.pages().empty());
    // So does its key.
    host.clear();
    QTest::keyClick(page.ListMain, 'h');
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFhamiltonfilters"});
    // The space bar still presses the focused RETURN button.
    host.clear();
    page.BtnRETURN->setFocus();
    QTest::keyClick(page.BtnRETURN, Qt::Key_Space);
    EXPECT_TRUE(host.events.empty());
    EXPECT_FALSE(page.isVisible());
}

TEST_F(Shell, ReturningToTheStartPageStartsANewSession)
{
    TFstartpage start(S, host);
    start.show();  // program start: the first session
    EXPECT_TRUE(S.NOPAGEPARAMETERS);
    EXPECT_EQ(S.DATANAME, "an unnamed series");

    // First visit: page parameters through the page, a series, a plot of it.
    int visit = 0;
    host.onPage["TFpageparams"] = [&](QDialog& d) {
        auto& params = static_cast<TFpageparams&>(d);
        if (visit == 1) {
            params.edWidth->setText("9");
            params.edWidthExit();
            params.edHeight->setText("6");
            params.edHeightExit();
        }
        params.BtnRETURNClick();  // on the second visit the earlier sizes are still valid
    };
    host.onPage["TFmainpage"] = [&](QDialog& d) {
        auto& menu = static_cast<TFmainpage&>(d);
        ++visit;
        if (visit == 1) {
            menu.ListMainClick(0);
            EXPECT_FALSE(S.NOPAGEPARAMETERS);
            giveData(20);
            S.DATANAME = "gdp";
            S.WEHAVEATRENDCYCLE = true;
            menu.ListMainClick(4);
            EXPECT_TRUE(host.messages().empty());
        } else {
            // The new session refuses until the page parameters are set again,
            // then until a series is read again.
            menu.ListMainClick(4);
            menu.FormKeyPress('1');
            menu.ListMainClick(4);
            EXPECT_EQ(host.messages(), (std::vector<std::string>{NOPARAMS, NODATA}));
        }
        menu.BtnRETURNClick();
    };
    start.BtnPROCEEDClick();
    EXPECT_TRUE(S.NOPAGEPARAMETERS);
    EXPECT_FALSE(S.THEREISDATA);
    EXPECT_FALSE(S.WEHAVEATRENDCYCLE);
    EXPECT_EQ(S.DATANAME, "an unnamed series");
    EXPECT_EQ(S.DATABOX.NOPUNCT, 20);  // the old series is kept but locked away
    EXPECT_EQ(S.BOXWIDTH, 9);

    start.BtnPROCEEDClick();
    EXPECT_EQ(visit, 2);
    EXPECT_EQ(S.BOXWIDTH, 9);
    EXPECT_EQ(host.pages(),
              (std::vector<std::string>{"TFmainpage", "TFpageparams", "TFplotdata", "TFmainpage", "TFpageparams"}));
}

TEST_F(Shell, StartPageShowsTheDescriptionAndClosesOnClose)
{
    TFstartpage start(S, host);
    start.show();
    const QStringList lines = start.StaticText1->text().split('\n');
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0].toStdString(), "TRENDEX");
    EXPECT_EQ(lines[1].toStdString(), "");
    EXPECT_EQ(lines[3].toStdString(), "comparing  their effects  with those  of  other filters. The filters");
    EXPECT_EQ(lines[20].toStdString(), "data after it has been filtered.");
    EXPECT_EQ(start.windowTitle().toStdString(), "Start Page");
    EXPECT_EQ(start.size(), QSize(920, 680));
    EXPECT_EQ(start.BtnPROCEED->text().toStdString(), "&PROCEED");
    start.BtnCLOSEClick();
    EXPECT_FALSE(start.isVisible());
}
