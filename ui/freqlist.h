// The frequency-filter page: the ideal lowpass, ideal bandpass,
// deseasonalising bandstop, Butterworth and Hodrick-Prescott filters of the
// frequency domain, their parameter boxes and CONTINUE, which applies the
// chosen filter and shows its plots one after another
// (steps/freqsteps.h). The page stays open, so that filters can be tried in
// turn.
#pragma once

#include "ui/pagecommon.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The page's own size.
constexpr int FREQLISTWIDTH = 886;

class TFfreqlist : public TFpage {
    Q_OBJECT
public:
    TFfreqlist(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    void RadioBtnLowpassChange();
    void RadioBtnBandpassChange();
    void RadioBtnDeSeasonalChange();
    void RadioBtnButterworthChange();
    void RadioBtnHodrickPrescottChange();
    void CheckBoxTurnPtsChange();
    // The key filters of the four boxes: a refused key is discarded (set to
    // 0) after the box's message.
    void EdtFilterOrderKeyPress(char& key);
    void EdtLowerCutOffKeyPress(char& key);
    void EdtSmoothingLambdaKeyPress(char& key);
    void EdtUpperCutOffKeyPress(char& key);
    // Checks the chosen filter's parameters and applies it.
    void BtnCONTINUEClick();
    void BtnRETURNClick();

    // The outcome of the last CONTINUE: the filter was applied.
    bool PROCEED = false;

    QLabel* Label1;
    QLabel* StaticText1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioBtnLowpass;
    QRadioButton* RadioBtnBandpass;
    QRadioButton* RadioBtnDeSeasonal;
    QRadioButton* RadioBtnButterworth;
    QRadioButton* RadioBtnHodrickPrescott;
    QLabel* LblFilterOrder;
    QLineEdit* EdtFilterOrder;
    QLabel* LblSmoothing;
    QLineEdit* EdtSmoothingLambda;
    QLabel* LblLowerCut;
    QLineEdit* EdtLowerCutOff;
    QLabel* LblUpperCut;
    QLineEdit* EdtUpperCutOff;
    QCheckBox* CheckBoxTurnPts;
    QPushButton* BtnRETURN;
    QPushButton* BtnCONTINUE;

protected:
    void FormShow() override;

private:
    // The title for a family ("THE FREQUENCY DOMAIN FILTERS: " and its name)
    // and the family itself.
    void chooseFamily(std::int32_t family, const char* name);
    // Unchecks the turning-point box (and so clears FINDTURNPOINTS) and
    // disables it.
    void withoutTurningPoints();
};
