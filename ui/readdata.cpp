/*
 * Takes the frequency, start date and name of a series that has been read. The frequency buttons
 * write to the session at once and decide which date boxes are open; the name is stored as it
 * changes, while the date is checked only on RETURN. Choices from a delimited file are put into
 * the same controls, so that they run the same handlers as the user's own. showCount and fillWith
 * must therefore be called before the dialog is shown.
 */
#include "ui/readdata.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/utils.h"
#include "steps/datecheck.h"

TFreaddata::TFreaddata(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Read the Data", parent)
{
    Label3 = makeLabel(this, "Label3", 106, 16, "READ THE DATA", true);
    LblNOPUNCT = makeLabel(this, "LblNOPUNCT", 106, 79, "The total number of data points is");
    EditNOPUNCT = makeEdit(this, "EditNOPUNCT", 528, 78, 76, 28);
    EditNOPUNCT->setReadOnly(true);
    Label1 = makeLabel(this, "Label1", 106, 144, "Specify the Data Frequency");
    GroupBox1 = makeGroup(this, "GroupBox1", 106, 192, 270, 240, "Data Frequency");
    RadioBtnAnnual = makeRadio(GroupBox1, "RadioBtnAnnual", 54, 12, "  Annual");
    RadioBtnQuarter = makeRadio(GroupBox1, "RadioBtnQuarter", 54, 56, "  Quarterly");
    RadioBtnMonthly = makeRadio(GroupBox1, "RadioBtnMonthly", 56, 104, "  Monthly");
    RadioBtnOther = makeRadio(GroupBox1, "RadioBtnOther", 56, 152, "  Other", true);
    LblStartDate = makeLabel(this, "LblStartDate", 504, 146, "Specify the Start Date");
    LblBeginYear = makeLabel(this, "LblBeginYear", 504, 202, "Beginning Year");
    LblYearEg = makeLabel(this, "LblYearEg", 480, 248, "For example, 1984");
    EditYear = makeEdit(this, "EditYear", 696, 240, 89, 30);
    LblMonthOrQuarter = makeLabel(this, "LblMonthOrQuarter", 504, 320, "Beginning Quarter");
    LblQuartOrMonthEg = makeLabel(this, "LblQuartOrMonthEg", 472, 368, "Q1, Q2, Q3, or Q4");
    EditMonthOrQuarter = makeEdit(this, "EditMonthOrQuarter", 692, 358, 89, 30);
    StaticText1 = makeStaticText(this, "StaticText1", 106, 456, 675, 62,
                                 "By default, the data  will be described as <<an unidentified data sequence>>. "
                                 "An alternative description can be entered in the EditBox below.",
                                 true);
    Label4 = makeLabel(this, "Label4", 106, 536, "Enter an alternatve name for the data:");
    EditDataName = makeEdit(this, "EditDataName", 312, 579, 456, 28);
    BtnRETURN = makeButton(this, "BtnRETURN", 70, 579, 133, 41, "&RETURN");

    connect(RadioBtnAnnual, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnAnnualChange();
    });
    connect(RadioBtnQuarter, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnQuarterChange();
    });
    connect(RadioBtnMonthly, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnMonthlyChange();
    });
    connect(RadioBtnOther, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnOtherChange();
    });
    // The key filter sees single keystrokes only; the textChanged handler on the next line covers
    // text that arrives in other ways.
    filterKeys(EditYear, [this](char& key) { EditYearKeyPress(key); });
    // textChanged, unlike textEdited, is also raised by setText, so a year or a name filled in by
    // FormShow is checked or stored too.
    connect(EditYear, &QLineEdit::textChanged, this, [this](const QString&) { EditYearChange(); });
    connect(EditDataName, &QLineEdit::textChanged, this, [this](const QString&) { EditDataNameChange(); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFreaddata::BtnRETURNClick);
}

void TFreaddata::FormShow()
{
    // The test is for 0 or more because 0 is a real count: after a read that stored nothing the
    // box shows 0 even if NOPUNCT is still 120. The initial -1 means that no count was given.
    const std::int32_t count = shownCount_ >= 0 ? shownCount_ : S.DATABOX.NOPUNCT;
    EditNOPUNCT->setText(toQt(INTEGERTOSTRING(count)));
    // The dialog starts from the state of "Other", with both date boxes closed, before any fill is
    // applied.
    showDateControls(false, false, "", "");
    S.DATABOX.DATAFREQUENCY = OTHER;
    if (!fill_) return;
    // The choices a delimited file gives, made as the user would make them.
    switch (fill_->frequency) {
    // setChecked raises toggled, whose handler sets the frequency and opens the date boxes. This
    // must come before the isEnabled tests below, or the boxes would still be closed and the dates
    // would not be filled in.
    case ANNUAL: RadioBtnAnnual->setChecked(true); break;
    case QUARTERLY: RadioBtnQuarter->setChecked(true); break;
    case MONTHLY: RadioBtnMonthly->setChecked(true); break;
    default: break;
    }
    if (EditYear->isEnabled()) EditYear->setText(toQt(fill_->year));
    // For an annual series this box is closed, so only the year is filled in; for any frequency
    // outside the three cases above, neither is.
    if (EditMonthOrQuarter->isEnabled()) EditMonthOrQuarter->setText(toQt(fill_->part));
    if (!fill_->name.empty()) EditDataName->setText(toQt(fill_->name));
}

void TFreaddata::showDateControls(bool year, bool monthOrQuarter, const char* beginning, const char* example)
{
    // The labels are blanked rather than hidden, so the layout stays as it is.
    setLabelCaption(LblStartDate, year ? "Specify the Start Date" : "");
    setLabelCaption(LblBeginYear, year ? "Beginning Year" : "");
    setLabelCaption(LblYearEg, year ? "For example, 1984" : "");
    LblStartDate->setEnabled(year);
    LblBeginYear->setEnabled(year);
    LblYearEg->setEnabled(year);
    EditYear->setEnabled(year);

    setLabelCaption(LblMonthOrQuarter, monthOrQuarter ? beginning : "");
    setLabelCaption(LblQuartOrMonthEg, monthOrQuarter ? example : "");
    LblMonthOrQuarter->setEnabled(monthOrQuarter);
    LblQuartOrMonthEg->setEnabled(monthOrQuarter);
    EditMonthOrQuarter->setEnabled(monthOrQuarter);
    // Keeps a quarter or month typed earlier from reaching the start-date check of a series that
    // has none. The year box is not emptied here, so the year survives a change between annual,
    // quarterly and monthly.
    if (!monthOrQuarter) EditMonthOrQuarter->clear();
}

void TFreaddata::RadioBtnAnnualChange()
{
    S.DATABOX.DATAFREQUENCY = ANNUAL;
    showDateControls(true, false, "", "");
}

void TFreaddata::RadioBtnQuarterChange()
{
    S.DATABOX.DATAFREQUENCY = QUARTERLY;
    showDateControls(true, true, "Beginning Quarter", "   Q1, Q2, Q3 or Q4");
}

void TFreaddata::RadioBtnMonthlyChange()
{
    S.DATABOX.DATAFREQUENCY = MONTHLY;
    showDateControls(true, true, "Beginning Month", "January to December");
}

void TFreaddata::RadioBtnOtherChange()
{
    S.DATABOX.DATAFREQUENCY = OTHER;
    showDateControls(false, false, "", "");
    // showDateControls closes the year box but leaves its text, so the text is removed here.
    EditYear->clear();
}

// The key comes by reference, so setting it to 0 is what discards it.
void TFreaddata::EditYearKeyPress(char& key) { filterKey(host, yearKeys, key); }

void TFreaddata::EditYearChange()
{
    const QString text = EditYear->text();
    // The setText at the end raises textChanged and enters this method again; this test ends that
    // second call. With "1984" accepted and "19x4" pasted, the check fails, "1984" is put back,
    // and the nested call finds the texts equal and returns without a second message.
    if (text == yearText_) return;
    if (CHECKYEARTEXT(host, fromQt(text))) {
        // Stored only after the check has passed, so there is a good text to go back to.
        yearText_ = text;
        return;
    }
    EditYear->setText(yearText_);
}

// Stored at every change, so the name is in the session even if the dialog is left by its close
// box.
void TFreaddata::EditDataNameChange() { S.DATANAME = fromQt(EditDataName->text()); }

void TFreaddata::BtnRETURNClick()
{
    // Both texts are passed whatever the frequency, since CHECKSTARTDATE gets the session and can
    // see which of them matter. On failure the dialog stays open with its entries.
    if (CHECKSTARTDATE(S, host, fromQt(EditYear->text()), fromQt(EditMonthOrQuarter->text()))) {
        // Set before closing, so that the caller finds it when the modal call returns.
        leftByReturn_ = true;
        close();
    }
}
