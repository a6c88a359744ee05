// The get-the-data menu: reading a series from a file through the
// read-the-data dialog, plotting it, and the conditions of the other rows.
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "io/reader.h"
#include "tests/ui/ui_fixture.h"
#include "ui/getdata.h"
#include "ui/readdata.h"

namespace {
// The reply of the even rows from 2 to 12 while no series has been read.
const char* const FIRSTREAD = "First you must read the data";
}

// Fixture for the get-the-data menu. Its tests call the click handlers of the pages directly, with
// the row or button wanted, and queue the file to be chosen in host.openFiles before each read.
class GetData : public UiTest {
protected:
    ScratchFiles files;
    GetData() { S.NOPAGEPARAMETERS = false; }

    // Describes the series in the read-the-data dialog as quarterly from
    // 1990 Q2, named as given.
    void describeAsQuarterly(const std::string& name)
    {
        // The name is captured by value: the script runs later, when the argument of this call may
        // be gone.
        host.onPage["TFreaddata"] = [name](QDialog& d) {
            auto& dialog = static_cast<TFreaddata&>(d);
            dialog.RadioBtnQuarter->setChecked(true);
            dialog.EditYear->setText("1990");
            dialog.EditMonthOrQuarter->setText("q2");
            dialog.EditDataName->setText(QString::fromStdString(name));
            dialog.BtnRETURNClick();
        };
    }
};

TEST_F(GetData, ReadingAFileFillsAndDescribesTheSeries)
{
    host.openFiles.push_back(files.write("series.txt", "1.5\r\n2.5\r\n-4.25\r\n"));
    describeAsQuarterly("test series");
    std::string shownCount;
    // A copy of the script, taken before its entry is replaced: the new script notes the count
    // first and then calls the copy, which fills in the dialog and leaves it.
    auto describe = host.onPage["TFreaddata"];
    host.onPage["TFreaddata"] = [&](QDialog& d) {
        shownCount = static_cast<TFreaddata&>(d).EditNOPUNCT->text().toStdString();
        describe(d);
    };
    TFgetdata page(S, host);
    page.show();
    page.ListDataClick(0);

    // Three events in a fixed order: the file dialog, the message on univariate data, then the
    // read-the-data dialog. ASSERT, because they are indexed next.
    ASSERT_EQ(host.events.size(), 3u);
    EXPECT_EQ(host.events[0].kind, HostEvent::Kind::OpenFile);
    EXPECT_EQ(host.events[0].text, "Data files|*.txt *.csv *.tsv *.dat|All files|*");
    EXPECT_EQ(host.events[1].text, MSGUNIVARIATE);
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFreaddata"});
    EXPECT_EQ(shownCount, "3");
    EXPECT_TRUE(S.THEREISDATA);
    EXPECT_EQ(S.DATABOX.NOPUNCT, 3);
    EXPECT_EQ(S.DATAVECTOR[2], -4.25);
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, QUARTERLY);
    EXPECT_EQ(S.STARTDATE.YEARINT, 1990);
    EXPECT_EQ(S.STARTDATE.QUARTINT, 2);
    EXPECT_EQ(S.DATANAME, "test series");

    // Row 2 plots it with the data caption.
    page.ListDataClick(2);
    const auto plots = host.plots();
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0].text, "The plot of 3 points of test series");
    EXPECT_EQ(plots[0].graphType, DATAGRAPH);
    EXPECT_EQ(S.PLOTBOX.NOPUNCT, 3);
    EXPECT_EQ(S.PLOTBOX.DATAFREQUENCY, QUARTERLY);
    EXPECT_EQ(S.PLOTVECTOR[1], 2.5);
}

TEST_F(GetData, AFailedReadKeepsTheSeriesAndItsDescription)
{
    host.openFiles.push_back(files.write("good.txt", "10\n20\n30\n40\n"));
    describeAsQuarterly("good");
    TFgetdata page(S, host);
    page.show();
    page.ListDataClick(0);
    // The failed reads below are measured against these four points, so the test stops if the good
    // read did not work.
    ASSERT_EQ(S.DATABOX.NOPUNCT, 4);

    // One read that must fail. Those that end in an error never reach the dialog; those that
    // return without a value do, and it then shows a count of 0.
    struct Case {
        const char* what;
        std::string file;
        bool answer;       // to the joining question, when asked
        bool dialogShown;  // the read-the-data dialog (a read that returned, with nothing stored)
    };
    const Case cases[] = {
        {"missing file", files.path("missing.txt"), false, false},
        {"bad number", files.write("bad.txt", "1.5\n2..5\n"), false, false},
        {"joining declined", files.write("joined.txt", "1 2 3\n4 5 6\n"), false, true},
        {"empty file", files.write("empty.txt", ""), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clear();
        host.openFiles.push_back(c.file);
        // Queued for every case though only the joined numbers raise the question. What was not
        // used is cleared after the click, or a later case would receive it.
        host.answers.push_back(c.answer);
        host.onPage["TFreaddata"] = [](QDialog& d) {
            auto& dialog = static_cast<TFreaddata&>(d);
            EXPECT_EQ(dialog.EditNOPUNCT->text().toStdString(), "0");
            // The dialog is answered with another frequency and name on purpose: since nothing was
            // read, neither may replace the description of the good series.
            dialog.RadioBtnMonthly->setChecked(true);
            dialog.EditDataName->setText("changed");
            dialog.BtnRETURNClick();
        };
        page.ListDataClick(0);
        host.answers.clear();
        EXPECT_FALSE(host.messages().empty());  // the reader said why
        EXPECT_EQ(host.pages().size(), c.dialogShown ? 1u : 0u);
        EXPECT_TRUE(S.THEREISDATA);
        EXPECT_EQ(S.DATABOX.NOPUNCT, 4);
        EXPECT_EQ(S.DATAVECTOR[3], 40.0);
        EXPECT_EQ(S.DATABOX.DATAFREQUENCY, QUARTERLY);
        EXPECT_EQ(S.DATANAME, "good");
        EXPECT_EQ(S.STARTDATE.QUARTINT, 2);
    }
}

TEST_F(GetData, AnEmptyReadDoesNotRestoreASeriesOfAnEarlierSession)
{
    giveData(12);
    // After the new session there is no series to return to. The restoring seen in the test above
    // must not bring back the 12 points of the old one.
    STARTSESSION(S);
    // Lowered again after STARTSESSION, since the read is refused while it is up.
    S.NOPAGEPARAMETERS = false;
    host.openFiles.push_back(files.write("empty.txt", ""));
    host.onPage["TFreaddata"] = [](QDialog& d) { static_cast<TFreaddata&>(d).BtnRETURNClick(); };
    TFgetdata page(S, host);
    page.ListDataClick(0);
    EXPECT_FALSE(S.THEREISDATA);
}

TEST_F(GetData, ReadingNeedsPageParametersAndCancelChangesNothing)
{
    S.NOPAGEPARAMETERS = true;
    TFgetdata page(S, host);
    page.show();
    page.ListDataClick(0);
    EXPECT_EQ(host.messages(),
              std::vector<std::string>{"There are no page parameters. These are required before the data can be read"});
    EXPECT_FALSE(page.isVisible());     // back to the main menu
    EXPECT_EQ(host.events.size(), 1u);  // no file dialog

    S.NOPAGEPARAMETERS = false;
    giveData(7);
    host.clear();
    // A cancelled file dialog.
    host.openFiles.push_back(std::nullopt);
    // A new page, because the refusal closed the first one.
    TFgetdata again(S, host);
    again.ListDataClick(0);
    EXPECT_EQ(host.events.size(), 1u);  // the file dialog, then nothing
    EXPECT_EQ(S.DATABOX.NOPUNCT, 7);
}

TEST_F(GetData, RowsRefuseWithoutASeries)
{
    for (int row : {2, 4, 6, 8, 10, 12}) {
        SCOPED_TRACE(row);
        host.clear();
        // Set anew for each row, since row 10 changes two of the three. Without a series its count
        // is not reduced: it stays 50 and does not become 50 - 8 = 42.
        S.RESIDUEBOX.NOPUNCT = 50;
        S.RESIDUEBOX.EXTRA = 8;
        S.DATAEXTRAPOLATED = true;
        TFgetdata page(S, host);
        page.ListDataClick(row);
        EXPECT_EQ(host.messages(), std::vector<std::string>{FIRSTREAD});
        EXPECT_TRUE(host.plots().empty());
        EXPECT_TRUE(host.pages().empty());
        // Row 10 still forgets the extrapolations, but keeps the length.
        EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 50);
        EXPECT_EQ(S.RESIDUEBOX.EXTRA, row == 10 ? 0 : 8);
        EXPECT_EQ(S.DATAEXTRAPOLATED, row != 10);
    }
}

TEST_F(GetData, RowsWithASeries)
{
    giveData(40);
    TFgetdata page(S, host);
    // Thirteen rows, 0 to 12, with blank ones between the entries: entry 5 stands on row 2 * (5 -
    // 1) = 8.
    EXPECT_EQ(page.ListData->count(), 13);
    EXPECT_EQ(page.ListData->item(8)->text().toStdString(), "5. Extrapolate and/or Taper the Data");

    page.ListDataClick(6);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"4. Discard Some Data"});

    struct Case {
        bool polyTrend, extrapolated, trended;
        const char* message;
    };
    // The missing polynomial is looked at first: the second case is already extrapolated and still
    // gets the message about the regression. Only a polynomial trend without extrapolations is
    // accepted.
    const Case extrapolate[] = {
        {false, false, true, "Before extrapolating the data, the trend must be removed via a polynomial regression"},
        {false, true, false, "Before extrapolating the data, the trend must be removed via a polynomial regression"},
        {true, true, true, "The data have already been extrapolated"},
        {true, false, true, ""},
    };
    for (const Case& c : extrapolate) {
        host.clear();
        S.WEHAVEAPOLYTREND = c.polyTrend;
        S.DATAEXTRAPOLATED = c.extrapolated;
        S.TRENDEDDATA = c.trended;
        page.ListDataClick(8);
        if (*c.message)
            EXPECT_EQ(host.messages(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(host.messages().empty());
        // Only an accepted request marks the series as no longer trended.
        EXPECT_EQ(S.TRENDEDDATA, *c.message ? c.trended : false);
    }

    host.clear();
    // 52 points of which 12 are extrapolated: the first click leaves 52 - 12 = 40 and sets EXTRA
    // to 0, so the second takes nothing off.
    S.RESIDUEBOX.NOPUNCT = 52;
    S.RESIDUEBOX.EXTRA = 12;
    S.DATAEXTRAPOLATED = true;
    page.ListDataClick(10);
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 40);
    EXPECT_EQ(S.RESIDUEBOX.EXTRA, 0);
    EXPECT_FALSE(S.DATAEXTRAPOLATED);
    page.ListDataClick(10);  // nothing left to discard
    EXPECT_EQ(S.RESIDUEBOX.NOPUNCT, 40);
    EXPECT_TRUE(host.messages().empty());

    // Row 13 lies past the last row, 12, and must be as quiet as the blank ones.
    for (int row : {1, 3, 11, 13}) page.ListDataClick(row);  // empty rows
    EXPECT_TRUE(host.events.empty());
}
