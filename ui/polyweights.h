// The weights page of the weighted least-squares polynomial trend: the user
// picks a U-shaped profile and its minimum weight, maximum weight and middle
// segment; CONTINUE plots the profile, fits the trend of the degree chosen on
// the regression page with these weights, and plots the data with the trend
// and the residuals.
#pragma once

#include <cstdint>

#include "numerics/polyfit.h"
#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The refusals of CONTINUE while the page is not ready.
extern const char* const MSGCHOOSEPROFILE;  // no profile chosen on the page yet
extern const char* const MSGENTERMAXWGT;    // a shaped profile with no maximum weight in its box

// What the weights page keeps from one opening to the next, for the whole run
// of the program: the profile, the weights and the values last accepted, all
// zero until the page is first used.
struct POLYWEIGHTPAGESTATE {
    POLYWEIGHTSTATE WEIGHTS;
    // Whether a maximum weight has been accepted since a profile button last
    // emptied its box.
    bool MAXWGTENTERED = false;
};
POLYWEIGHTPAGESTATE& POLYWEIGHTPAGEMEMORY();
// Back to the state at program start (all zero); tests start from it.
void RESETPOLYWEIGHTPAGE();

class TFpolyweights : public TFpage {
    Q_OBJECT
public:
    // DEGREE: the degree of the polynomial, as accepted on the regression page.
    TFpolyweights(SESSION& S, PageHost& host, std::int32_t DEGREE, QWidget* parent = nullptr);

    // The profile buttons: fill the boxes and the values with the profile's
    // defaults (the maximum-weight box is emptied for the shaped profiles).
    void RadioBtnUniformWgtsChange();
    void RadioBtnCosineWgtsChange();
    void RadioBtnQuadraticWgtsChange();
    void RadioBtnCastleWeightsChange();
    // The boxes, on every change the user makes: a value in range is stored;
    // anything else is answered by the box's message and not stored.
    void EdtMinWgtChange();
    void EdtMaxWgtChange();
    void EdtMidSegmentChange();
    // Makes the weights, plots a shaped profile, fits the trend and plots the
    // data with the trend and then the residuals.
    void BtnCONTINUEClick();
    void BtnRETURNClick();
    // Nothing happens on activation.
    void FormActivate() {}

    // The profile, the weights and the values last accepted (kept for the
    // whole run, see POLYWEIGHTPAGEMEMORY).
    POLYWEIGHTSTATE& WEIGHTS;
    // The degree to fit.
    std::int32_t DEGREE;
    // Whether CONTINUE has fitted a trend since the page opened.
    bool TRENDFITTED = false;

    QLabel* TitleLabel;
    QLabel* StaticText1;
    QGroupBox* GroupBoxWeights;
    QRadioButton* RadioBtnUniformWgts;
    QRadioButton* RadioBtnCosineWgts;
    QRadioButton* RadioBtnQuadraticWgts;
    QRadioButton* RadioBtnCastleWeights;
    QLabel* LblMinWgt;
    QLineEdit* EdtMinWgt;
    QLabel* LblMaxWgt;
    QLineEdit* EdtMaxWgt;
    QLabel* LblMidSegment;
    QLineEdit* EdtMidSegment;
    QPushButton* BtnRETURN;
    QPushButton* BtnCONTINUE;

private:
    // Sets the values and the boxes of a profile button.
    void chooseProfile(std::int32_t scheme, const char* midText);
    // Checks a box's text; true when the value was stored.
    bool checkBox(QLineEdit* box, const WEIGHTENTRY& entry, double& value);
    // Whether a maximum weight has been accepted since a profile button last
    // emptied its box (kept with WEIGHTS).
    bool& maxWeightEntered_;
};
