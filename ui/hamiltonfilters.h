// The page of the Hamilton regression filter and the one-sided (real-time)
// Hodrick-Prescott filter: the user chooses one, types its parameters (the
// boxes are filled with the usual values for the data's frequency when the
// filter is chosen), and from the list applies it to the working series, or
// opens the comparison of several filters. Every click of the list checks the
// boxes afresh; a refusal changes nothing in the session.
#pragma once

#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TFhamiltonfilters : public TFpage {
    Q_OBJECT
public:
    TFhamiltonfilters(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The filter buttons: the boxes and labels of the filter's parameters
    // enabled, the others disabled and emptied, and the filter's boxes filled
    // with the usual values for the data's frequency (left empty for a
    // frequency that has none).
    void RadioBtnHamiltonChange();
    void RadioBtnOneSidedChange();
    // The key filters: a refused key is discarded (set to 0) after a message.
    void EditHorizonKeyPress(char& key);
    void EditLagsKeyPress(char& key);
    void EditLambdaKeyPress(char& key);
    // A click of the list row INDEX.
    void ListBoxClick(int INDEX);
    void BtnRETURNClick();

    QLabel* Label1;
    QLabel* StaticText1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioBtnHamilton;
    QRadioButton* RadioBtnOneSided;
    QLabel* LblHorizon;
    QLineEdit* EditHorizon;
    QLabel* LblLags;
    QLineEdit* EditLags;
    QLabel* LblSmoothing;
    QLineEdit* EditLambda;
    QListWidget* ListBox;
    QPushButton* BtnRETURN;

protected:
    // No filter is chosen yet: the boxes and their labels are disabled.
    void FormShow() override;

private:
    void enableParameters(bool hamilton, bool oneSided);
};

// The lines of ListBox.
extern const char* const HAMILTONLISTROWS[3];
