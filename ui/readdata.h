// The read-the-data dialog: shows how many observations were read and takes
// the frequency of the series, its start date and its name.
#pragma once

#include <optional>

#include <QString>

#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFreaddata : public TFpage {
    Q_OBJECT
public:
    TFreaddata(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The count shown in EditNOPUNCT, when it differs from DATABOX.NOPUNCT
    // (a read that stored nothing keeps the earlier series but shows 0).
    // Set before the dialog is shown.
    void showCount(std::int32_t count) { shownCount_ = count; }
    // The frequency, start date and name the dialog opens with, from the
    // dates and header of a delimited file; set before the dialog is shown.
    // They stay editable and pass the same checks as typed choices.
    void fillWith(const READDIALOGFILL& fill) { fill_ = fill; }

    void RadioBtnAnnualChange();
    void RadioBtnQuarterChange();
    void RadioBtnMonthlyChange();
    void RadioBtnOtherChange();
    // Lets through digits, backspace and code 0; any other key is discarded
    // (set to 0) after a message.
    void EditYearKeyPress(char& key);
    // Text that reaches the year box by other ways than typed keys (pasted,
    // dropped, undone) must be digits only too: otherwise the message, and
    // the box gets back the text it held.
    void EditYearChange();
    void EditDataNameChange();
    // Checks the start date as the frequency requires (both checks run even
    // when the first fails) and closes the dialog when they pass.
    void BtnRETURNClick();
    // Whether the dialog was left by its RETURN button (with the choices
    // accepted) rather than by the window's close box.
    bool leftByReturn() const { return leftByReturn_; }

    QLabel* Label3;
    QLabel* LblNOPUNCT;
    QLineEdit* EditNOPUNCT;
    QLabel* Label1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioBtnAnnual;
    QRadioButton* RadioBtnQuarter;
    QRadioButton* RadioBtnMonthly;
    QRadioButton* RadioBtnOther;
    QLabel* LblStartDate;
    QLabel* LblBeginYear;
    QLabel* LblYearEg;
    QLineEdit* EditYear;
    QLabel* LblMonthOrQuarter;
    QLabel* LblQuartOrMonthEg;
    QLineEdit* EditMonthOrQuarter;
    QLabel* StaticText1;
    QLabel* Label4;
    QLineEdit* EditDataName;
    QPushButton* BtnRETURN;

protected:
    void FormShow() override;

private:
    // Sets the captions and enabled states of the date controls: the year
    // labels and box when year is true, the quarter or month labels and box
    // with the two captions given when monthOrQuarter is true.
    void showDateControls(bool year, bool monthOrQuarter, const char* beginning, const char* example);

    std::int32_t shownCount_ = -1;
    std::optional<READDIALOGFILL> fill_;
    bool leftByReturn_ = false;
    // The last text of the year box that held digits only.
    QString yearText_;
};
