// The read-the-data dialog: the date controls per frequency, the start-date
// checks of RETURN, the year key filter and the name of the series.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "steps/datecheck.h"
#include "tests/ui/ui_fixture.h"
#include "ui/readdata.h"

// Adds nothing to the base fixture. The tests build their own pages, because opening one resets
// the frequency in S, and several of them prepare S beforehand or need a new page for each case.
class ReadData : public UiTest {};

TEST_F(ReadData, OpeningShowsTheCountAndSetsOther)
{
    S.DATABOX.NOPUNCT = 144;
    // Set to something other than OTHER, so that the reset made by opening the page can be seen.
    S.DATABOX.DATAFREQUENCY = MONTHLY;
    TFreaddata page(S, host);
    page.show();
    EXPECT_EQ(page.EditNOPUNCT->text().toStdString(), "144");
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, OTHER);
    EXPECT_TRUE(page.RadioBtnOther->isChecked());
    // The labels that concern the start date: with the frequency at Other they must be both empty
    // and disabled.
    for (QLabel* l :
         {page.LblStartDate, page.LblBeginYear, page.LblYearEg, page.LblMonthOrQuarter, page.LblQuartOrMonthEg}) {
        EXPECT_EQ(textOf(l), "");
        EXPECT_FALSE(l->isEnabled());
    }
    EXPECT_FALSE(page.EditYear->isEnabled());
    EXPECT_FALSE(page.EditMonthOrQuarter->isEnabled());
    EXPECT_EQ(page.windowTitle().toStdString(), "Read the Data");
}

TEST_F(ReadData, DateControlsFollowTheFrequency)
{
    struct Case {
        const char* radio;
        int frequency;
        const char* startDate;
        const char* beginYear;
        const char* yearExample;
        const char* beginning;
        const char* example;
    };
    const Case cases[] = {
        {"RadioBtnAnnual", ANNUAL, "Specify the Start Date", "Beginning Year", "For example, 1984", "", ""},
        {"RadioBtnQuarter", QUARTERLY, "Specify the Start Date", "Beginning Year", "For example, 1984",
         "Beginning Quarter", "   Q1, Q2, Q3 or Q4"},
        {"RadioBtnMonthly", MONTHLY, "Specify the Start Date", "Beginning Year", "For example, 1984", "Beginning Month",
         "January to December"},
        {"RadioBtnOther", OTHER, "", "", "", "", ""},
    };
    TFreaddata page(S, host);
    page.show();
    // Start from Monthly with both boxes filled, so each change shows what it empties.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        page.RadioBtnMonthly->setChecked(true);
        page.EditYear->setText("1990");
        page.EditMonthOrQuarter->setText("jan");
        // A radio button that is already checked emits no toggled signal when checked again, so
        // Monthly must be left first. Going through Other also empties both boxes, which is why
        // the check on the year below skips Monthly.
        if (std::string(c.radio) == "RadioBtnMonthly") page.RadioBtnOther->setChecked(true);  // so it changes
        // Looked up by object name, so the strings in the table must match the names given to the
        // buttons in the page.
        page.findChild<QRadioButton*>(c.radio)->setChecked(true);
        EXPECT_EQ(S.DATABOX.DATAFREQUENCY, c.frequency);
        EXPECT_EQ(textOf(page.LblStartDate), c.startDate);
        EXPECT_EQ(textOf(page.LblBeginYear), c.beginYear);
        EXPECT_EQ(textOf(page.LblYearEg), c.yearExample);
        EXPECT_EQ(textOf(page.LblMonthOrQuarter), c.beginning);
        EXPECT_EQ(textOf(page.LblQuartOrMonthEg), c.example);
        // The expected enabled states follow from the expected texts: a control is enabled where
        // its label has one. Annual has a start date but no beginning month or quarter, so year is
        // true and part is false.
        const bool year = *c.startDate != 0;
        const bool part = *c.beginning != 0;
        EXPECT_EQ(page.LblStartDate->isEnabled(), year);
        EXPECT_EQ(page.LblYearEg->isEnabled(), year);
        EXPECT_EQ(page.EditYear->isEnabled(), year);
        EXPECT_EQ(page.LblMonthOrQuarter->isEnabled(), part);
        EXPECT_EQ(page.LblQuartOrMonthEg->isEnabled(), part);
        EXPECT_EQ(page.EditMonthOrQuarter->isEnabled(), part);
        // A disabled box is emptied (Annual keeps the year; Other empties both).
        if (!part) {
            EXPECT_TRUE(page.EditMonthOrQuarter->text().isEmpty());
        }
        if (!year) {
            EXPECT_TRUE(page.EditYear->text().isEmpty());
        }
        if (year && std::string(c.radio) != "RadioBtnMonthly") {
            EXPECT_EQ(page.EditYear->text().toStdString(), "1990");
        }
    }
}

TEST_F(ReadData, ReturnChecksTheStartDate)
{
    struct Case {
        const char* radio;
        const char* year;
        const char* part;
        bool closes;
        std::vector<std::string> messages;
        int yearint, partint;  // partint: QUARTINT or MONTHINT; -1 to skip
    };
    // An empty date is accepted and stored as 0, while a month or quarter that cannot be read is
    // stored as 99. The year has an upper bound between two cases: 2020 passes and 2021 is
    // refused.
    const Case cases[] = {
        {"RadioBtnMonthly", "1990", "Sept", true, {}, 1990, 9},
        {"RadioBtnMonthly", "", "", true, {}, 0, 0},
        {"RadioBtnMonthly", "1990", "sept 1990", false, {MSGMONTH}, 1990, 99},
        {"RadioBtnQuarter", "1990", "Q5", false, {MSGQUARTER}, 1990, 99},
        {"RadioBtnQuarter", "1984", "q3", true, {}, 1984, 3},
        {"RadioBtnQuarter", "1065", "Q5", false, {MSGQUARTER, MSGYEAR}, -1, 99},  // both checks run
        {"RadioBtnAnnual", "1065", "", false, {MSGYEAR}, -1, -1},
        {"RadioBtnAnnual", "2021", "", false, {MSGYEAR}, -1, -1},
        {"RadioBtnAnnual", "2020", "", true, {}, 2020, -1},
        {"RadioBtnOther", "", "", true, {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radio) + " " + c.year + " " + c.part);
        host.clear();
        // Cleared for each case, so that a date left by the previous one cannot satisfy the
        // checks.
        S.STARTDATE = DATERECORD{};
        TFreaddata page(S, host);
        page.show();
        // The frequency comes before the texts because changing it empties the boxes it disables.
        page.findChild<QRadioButton*>(c.radio)->setChecked(true);
        page.EditYear->setText(c.year);
        page.EditMonthOrQuarter->setText(c.part);
        page.BtnRETURNClick();
        // The order counts too: with both entries wrong, the message about the quarter comes
        // before the one about the year.
        EXPECT_EQ(host.messages(), c.messages);
        // A page that fails a check stays open. One message is enough to hold it.
        EXPECT_EQ(page.isVisible(), !c.closes);
        if (c.yearint >= 0) {
            EXPECT_EQ(S.STARTDATE.YEARINT, c.yearint);
        }
        if (c.partint >= 0) {
            const bool quarterly = std::string(c.radio) == "RadioBtnQuarter";
            EXPECT_EQ(quarterly ? S.STARTDATE.QUARTINT : S.STARTDATE.MONTHINT, c.partint);
        }
        if (!c.closes) {  // the entries stay for the user to correct
            EXPECT_EQ(page.EditYear->text().toStdString(), c.year);
            EXPECT_EQ(page.EditMonthOrQuarter->text().toStdString(), c.part);
        }
    }
}

TEST_F(ReadData, YearBoxTakesDigitsOnly)
{
    TFreaddata page(S, host);
    page.show();
    page.RadioBtnAnnual->setChecked(true);
    // The "a" and the "-" are dropped with one message each, and the digits around them go
    // through, leaving 198.
    QTest::keyClicks(page.EditYear, "19a8-");
    EXPECT_EQ(page.EditYear->text().toStdString(), "198");
    EXPECT_EQ(host.messages(), (std::vector<std::string>{"Enter numeric values only", "Enter numeric values only"}));
    // Backspace must pass the filter without a message, or a wrong digit could not be removed.
    QTest::keyClick(page.EditYear, Qt::Key_Backspace);
    EXPECT_EQ(page.EditYear->text().toStdString(), "19");
    EXPECT_EQ(host.messages().size(), 2u);

    char key = 'x';
    page.EditYearKeyPress(key);
    // The handler takes the key by reference and refuses it by setting it to zero.
    EXPECT_EQ(key, 0);
    // The two ends of the digit range, backspace (8) and the zero key, which must all come back
    // unchanged.
    for (char allowed : {'0', '9', char(8), char(0)}) {
        key = allowed;
        page.EditYearKeyPress(key);
        EXPECT_EQ(key, allowed);
    }
}

TEST_F(ReadData, NameFollowsTheBoxOnlyWhenTyped)
{
    S.DATANAME = "the previous series";
    {
        TFreaddata page(S, host);
        page.show();
        // The box was not touched, so leaving the page must not overwrite the name with the box's
        // contents.
        page.BtnRETURNClick();
        EXPECT_EQ(S.DATANAME, "the previous series");
    }
    TFreaddata page(S, host);
    page.show();
    QTest::keyClicks(page.EditDataName, "GDP");
    EXPECT_EQ(S.DATANAME, "GDP");
    // Once the name follows the box it does so down to nothing: an emptied box gives an empty
    // name, not the previous one.
    page.EditDataName->clear();
    EXPECT_EQ(S.DATANAME, "");
}

TEST_F(ReadData, CloseBoxKeepsTheFrequencyAndSkipsTheChecks)
{
    TFreaddata page(S, host);
    page.show();
    page.RadioBtnQuarter->setChecked(true);
    // RETURN would refuse this entry with MSGQUARTER. Closing the window must let it pass without
    // a message and still keep the chosen frequency.
    page.EditMonthOrQuarter->setText("Q9");
    page.close();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(S.DATABOX.DATAFREQUENCY, QUARTERLY);
    EXPECT_TRUE(host.messages().empty());
}
