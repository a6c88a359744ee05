// The impulse page of the Wiener-Kolmogorov filters: the user gives a sample
// length and a current point, and chooses the impulse response or the
// coefficient sequence of the finite-sample filter specified on the filter
// page; CONTINUE computes it for the filter page to draw.
#pragma once

#include <cstdint>

#include "steps/wienersteps.h"
#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFwienerpulse : public TFpage {
    Q_OBJECT
public:
    TFwienerpulse(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The choice: the impulse response (a column of the filter matrix) or
    // the coefficient sequence (a row); they differ for the Butterworth
    // filter only.
    void RadioBtnImpulseChange();
    void RadioBtnCoeffsChange();
    // The key filters: digits, backspace and code 0; any other key is
    // discarded (set to 0) after a message.
    void EdtSampleSizeKeyPress(char& key);
    void EdtCurrentPtKeyPress(char& key);
    // Checks the sample size and the point and, when both are valid,
    // computes the response (NEXTFORM := true) and closes the page.
    void BtnCONTINUEClick();
    // NEXTFORM := false and closes the page: nothing is drawn.
    void BtnRETURNClick();

    // PULSERESPONSE or COEFFICIENTS.
    std::int32_t THECHOICE = PULSERESPONSE;
    // The sample length and current point last converted from their boxes.
    std::int32_t DATASPAN = UNSPECIFIEDSPAN;
    std::int32_t IMPULSEPOINT = UNSPECIFIEDSPAN;

    QLabel* Label1;
    QLabel* StaticText1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioBtnCoeffs;
    QRadioButton* RadioBtnImpulse;
    QLabel* LblSampleSize;
    QLineEdit* EdtSampleSize;
    QLabel* LblCurrentPt;
    QLineEdit* EdtCurrentPt;
    QPushButton* BtnRETURN;
    QPushButton* BtnCONTINUE;

protected:
    // The impulse response is chosen, the sample size and point are not yet
    // specified; the choice is disabled for a family without such responses.
    void FormShow() override;
};
