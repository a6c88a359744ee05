// The Wiener-Kolmogorov filter page: the user chooses the Butterworth,
// Hodrick-Prescott or seasonal-adjustment family, types its parameters, and
// from the list draws the pole-zero diagram, the frequency response, the
// impulse response (through the impulse page), or applies the filter to the
// data. Every click of the list checks the boxes and specifies the filter
// afresh.
#pragma once

#include "steps/wienersteps.h"
#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TFwienerfilters : public TFpage {
    Q_OBJECT
public:
    TFwienerfilters(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The family buttons: the family in FILTERSPEC, the boxes and labels
    // of its parameters enabled and the others disabled, the boxes cleared
    // (the seasonal family fills in its lambda and pole).
    void RadioBtnButterChange();
    void RadioBtnLeserChange();
    void RadioBtnSeasonalChange();
    // The key filters: a refused key is discarded (set to 0) after a message.
    void EditCutOffKeyPress(char& key);
    void EditOrderKeyPress(char& key);
    void EditLambdaKeyPress(char& key);
    void EditPoleKeyPress(char& key);
    // A click of the list row INDEX.
    void ListBoxClick(int INDEX);
    void BtnRETURNClick();

    // What the checks of the last click found.
    WIENERFLAGS FLAGS;

    QLabel* Label1;
    QLabel* StaticText1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioBtnButter;
    QRadioButton* RadioBtnLeser;
    QRadioButton* RadioBtnSeasonal;
    QLabel* LblFilterOrder;
    QLineEdit* EditOrder;
    QLabel* LblCutOff;
    QLineEdit* EditCutOff;
    QLabel* LblDegrees;
    QLabel* LblSmoothing;
    QLineEdit* EditLambda;
    QLabel* LblPole;
    QLineEdit* EditPole;
    QListWidget* ListBox;
    QPushButton* BtnRETURN;

protected:
    // Disables the four boxes and their labels; no family is chosen and
    // FILTERSPEC keeps the family it holds.
    void FormShow() override;

private:
    // Enables the Butterworth boxes and labels, or the lambda box and label,
    // or the pole box and label, as given, and disables the others.
    void enableParameters(bool butterworth, bool lambda, bool pole);
};
