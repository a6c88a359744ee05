// The polynomial regression page: the degree (1 to 15) and the criterion
// (ordinary least squares here, weighted least squares through the weights
// page); CONTINUE fits the trend, plots the data with the trend and the
// residuals, and lists the coefficients of the powers of the time index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TFpolyregress : public TFpage {
    Q_OBJECT
public:
    TFpolyregress(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // Checks the degree on every change the user makes to its box.
    void EdtDegreeChange();
    // The criteria: ordinary least squares (all weights 1) or weighted.
    void RadioBtnOLSClick();
    void RadioBtnWLSClick();
    // Fits when a degree and a criterion have been given, rebuilds the
    // coefficient list, and hands back to the trend-removal page when that
    // page asked for the polynomial trend.
    void BtnCONTINUEClick();
    void BtnRETURNClick();

    bool FITBYOLS = false;
    bool FITBYWLS = false;
    bool DEGREESPECIFIED = false;
    // The degree last accepted in the box; it becomes POLYPARAS.POLYDEGREE
    // with the fit.
    std::int32_t DEGREE = 0;
    // The page's own weights for ordinary least squares: all 1.
    LONGVECTOR POLYWGTS;

    QLabel* TitleLabel;
    QGroupBox* GroupBoxCriterion;
    QRadioButton* RadioBtnOLS;
    QRadioButton* RadioBtnWLS;
    QLabel* LblDegree;
    QLineEdit* EdtDegree;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* BtnCONTINUE;
    QPushButton* BtnRETURN;

protected:
    void FormShow() override;

private:
    void fitByOrdinaryLeastSquares();
    void fitByWeightedLeastSquares();
};
