// The weights page of the weighted least-squares polynomial trend: the user
// picks a U-shaped profile and its minimum weight, maximum weight and middle
// segment; CONTINUE plots the profile, fits the trend of the degree chosen on
// the regression page with these weights, and plots the data with the trend
// and the residuals. What the page holds (the profile, the weights, the values
// last accepted) lives in the session's POLYWEIGHTS for the whole run.
#pragma once

#include <cstdint>

#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The weights page is lower than the other pages.
constexpr int WEIGHTSPAGEHEIGHT = 620;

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
    // The boxes, on every change the user makes: a value in range is stored
    // in the session's POLYWEIGHTS; anything else is answered by the box's
    // message and not stored.
    void EdtMinWgtChange();
    void EdtMaxWgtChange();
    void EdtMidSegmentChange();
    // Makes the weights, plots a shaped profile, fits the trend and plots the
    // data with the trend and then the residuals.
    void BtnCONTINUEClick();
    void BtnRETURNClick();

    // The degree to fit.
    std::int32_t DEGREE;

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
};
