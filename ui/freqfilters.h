// The trend-removal and synthetic-segment dialog of the frequency-domain
// filters: it tells whether the data still hold a trend, offers twofold
// differencing or a polynomial trend to remove it, and, for data free of
// trend, a synthetic segment (tapered extrapolations or a circular morph)
// joining the end of the data to their beginning. Left with CONTINUE, it sets
// NEXTFORM for its opener (steps/segmentsteps.h).
#pragma once

#include "steps/segmentsteps.h"
#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFfreqfilters : public TFpage {
    Q_OBJECT
public:
    TFfreqfilters(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    void RadioBtnDifferencesChange();
    // Closes this dialog and opens the polynomial regression dialog, which
    // opens this dialog anew when its CONTINUE is pressed.
    void RadioBtnPolynomeChange();
    void RadioBtnTaperChange();
    void RadioBtnLogisticChange();
    // Digits, the full stop, backspace and code 0 pass; any other key is
    // discarded (set to 0) after a message.
    void EdtLengthKeyPress(char& key);
    void BtnRETURNClick();
    // The chosen segment (after its length check) and, unless the check
    // failed, closing with NEXTFORM set.
    void BtnCONTINUEClick();

    // The dialog's mark that CONTINUE may close it: false only after a failed
    // length check.
    bool PROCEED = true;
    // The length of the segment in observations, as last computed.
    double POINTS = 0;

    QLabel* Label1;
    QLabel* StaticText1;
    QLabel* LblTrendAlert;
    QGroupBox* GroupBoxTrendRemoval;
    QRadioButton* RadioBtnDifferences;
    QRadioButton* RadioBtnPolynome;
    QGroupBox* GroupBoxExtrapolations;
    QRadioButton* RadioBtnTaper;
    QRadioButton* RadioBtnLogistic;
    QLabel* StaticText2;
    QLabel* LblLength;
    QLineEdit* EdtLength;
    QPushButton* BtnRETURN;
    QPushButton* BtnCONTINUE;

protected:
    void FormShow() override;

private:
    // Shows the length box and its label with the note for the segment.
    void askForLength(const std::string& note);
};
