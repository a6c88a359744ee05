// A delimited file read from the get-the-data menu, headless: the column
// chosen from the list dialog, the read-the-data dialog filled in from the
// file and still checked, and a cancelled choice that keeps the series held.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "tests/support/qt/widgets.h"
#include "tests/ui/ui_fixture.h"
#include "ui/columnchoice.h"
#include "ui/getdata.h"
#include "ui/readdata.h"

namespace {

// A date column and three value columns; the last is empty in every row, as the trailing commas
// show. The dates are three months apart and start in April.
const char* const THREE =
    "observation_date,GDPC1,PCECC96,GDPPOT\n1947-04-01,2182.681,1199.4,\n"
    "1947-07-01,2176.892,1219.3,\n1947-10-01,2172.432,1223.3,\n";

}  // namespace

class DelimitedRead : public UiTest {
protected:
    ScratchFiles files;
    DelimitedRead() { S.NOPAGEPARAMETERS = false; }
};

TEST_F(DelimitedRead, TheColumnIsChosenFromAListAndTheDialogOpensFilledIn)
{
    // Queued before the click, since an open dialog that finds its queue empty fails the test.
    host.openFiles.push_back(files.write("fred.csv", THREE));
    std::vector<std::string> offered;
    host.onPage["TFcolumnchoice"] = [&](QDialog& d) {
        auto& choice = static_cast<TFcolumnchoice&>(d);
        offered = listRows(choice.ColumnList);
        // Rows count the value columns only, from zero, so row 1 is PCECC96.
        choice.ColumnList->setCurrentRow(1);
        click(choice.BtnOK);
    };
    std::string year, part, name;
    bool quarterly = false;
    host.onPage["TFreaddata"] = [&](QDialog& d) {
        auto& dialog = static_cast<TFreaddata&>(d);
        // The fields are copied out before RETURN is pressed, so they show what the file filled
        // in, with nothing typed by the test.
        quarterly = dialog.RadioBtnQuarter->isChecked();
        year = textOf(dialog.EditYear);
        part = textOf(dialog.EditMonthOrQuarter);
        name = textOf(dialog.EditDataName);
        dialog.BtnRETURNClick();
    };
    TFgetdata page(S, host);
    page.show();
    page.ListDataClick(0);

    // GDPPOT is offered although all its cells are empty; the date column is not.
    EXPECT_EQ(offered, (std::vector<std::string>{"GDPC1", "PCECC96", "GDPPOT"}));
    EXPECT_EQ(host.pages(), (std::vector<std::string>{"TFcolumnchoice", "TFreaddata"}));
    EXPECT_TRUE(quarterly);
    EXPECT_EQ(year, "1947");
    // The first date, 1947-04-01, falls in the second quarter.
    EXPECT_EQ(part, "Q2");
    EXPECT_EQ(name, "PCECC96");
    EXPECT_TRUE(host.messages().empty());
    EXPECT_TRUE(S.THEREISDATA);
    EXPECT_EQ(S.DATABOX.NOPUNCT, 3);
    // 1199.4 is the first PCECC96 value; the first column would have given 2182.681.
    EXPECT_EQ(S.DATAVECTOR[0], 1199.4);
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, QUARTERLY);
    EXPECT_EQ(S.STARTDATE.YEARINT, 1947);
    EXPECT_EQ(S.STARTDATE.QUARTINT, 2);
    EXPECT_EQ(S.DATANAME, "PCECC96");
}

TEST_F(DelimitedRead, TheFilledInChoicesStayEditableAndChecked)
{
    // There is one value column, so no handler for a column choice is set.
    host.openFiles.push_back(files.write("gdp.csv",
                                         "observation_date,GDPC1\n1947-01-01,2182.681\n"
                                         "1947-04-01,2176.892\n"));
    host.onPage["TFreaddata"] = [&](QDialog& d) {
        auto& dialog = static_cast<TFreaddata&>(d);
        dialog.EditMonthOrQuarter->setText("Q5");
        dialog.BtnRETURNClick();  // refused: the dialog stays open
        EXPECT_TRUE(dialog.isVisible());
        // A small q is accepted. Quarter 3 differs from the file's own first quarter, so the check
        // below proves that the typed entry won.
        dialog.EditMonthOrQuarter->setText("q3");
        dialog.EditDataName->setText("Real GDP");
        dialog.BtnRETURNClick();
    };
    TFgetdata page(S, host);
    page.show();
    page.ListDataClick(0);
    // Exactly one message: Q5 was refused and the corrected entry passed silently.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0], "Enter Q1, Q2, Q3, or Q4 to signify a start date, or else clear the edit box");
    EXPECT_EQ(S.STARTDATE.QUARTINT, 3);
    EXPECT_EQ(S.DATANAME, "Real GDP");
}

TEST_F(DelimitedRead, ACancelledChoiceKeepsTheSeriesHeld)
{
    // The series to be kept: 1, 2, 3, read through the same menu item.
    host.openFiles.push_back(files.write("plain.txt", "1\n2\n3\n"));
    host.onPage["TFreaddata"] = [](QDialog& d) { static_cast<TFreaddata&>(d).BtnRETURNClick(); };
    TFgetdata page(S, host);
    page.show();
    page.ListDataClick(0);
    ASSERT_EQ(S.DATABOX.NOPUNCT, 3);
    // Drops the events of the first read, so the pages and messages below belong to the cancelled
    // one.
    host.clear();

    host.openFiles.push_back(files.write("fred.csv", THREE));
    host.onPage["TFcolumnchoice"] = [](QDialog& d) { click(static_cast<TFcolumnchoice&>(d).BtnCANCEL); };
    page.ListDataClick(0);
    // The TFreaddata handler is still set, but the cancel ends the read before that dialog opens.
    EXPECT_EQ(host.pages(), std::vector<std::string>{"TFcolumnchoice"});
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_NE(host.messages()[0].find("\"GDPC1\", \"PCECC96\" and \"GDPPOT\""), std::string::npos);
    EXPECT_EQ(S.DATABOX.NOPUNCT, 3);
    // Both files have three rows, so the count alone could not tell them apart; the value 3 can.
    EXPECT_EQ(S.DATAVECTOR[2], 3);
}
