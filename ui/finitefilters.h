// The FIR filter page: the user chooses the Henderson, Baxter-King,
// Christiano-Fitzgerald or binomial filter, gives its span, cut-off points or
// impulse-response settings, and from the list plots its frequency response,
// plots its impulse response or applies it to the working series (the steps
// are those of steps/firsteps.h). The page holds no state: the filter acted
// on is the one the session's FILTERSPEC records.
#pragma once

#include "steps/firsteps.h"
#include "ui/pagecommon.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TFfinitefilters : public TFpage {
    Q_OBJECT
public:
    TFfinitefilters(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The filter buttons: the family and type recorded, the boxes and labels
    // the filter uses enabled (the others disabled), some boxes emptied, and
    // the caption of the span label.
    void RadioBtnHendersonChange();
    void RadioBtnBaxterKingChange();
    void RadioBtnChristFitzChange();
    void RadioBtnBinomialChange();
    // The key filters: a refused key is answered by its message and set to 0.
    void EdtFilterSpanKeyPress(char& key);
    void EdtLowerCutOffKeyPress(char& key);
    void EdtUpperCutOffKeyPress(char& key);
    void EdtImpulseWdtKeyPress(char& key);
    // A box receiving the focus from another control of the page: the advice
    // for the filter recorded, if any.
    void EdtFilterSpanEnter();
    void EdtLowerCutOffEnter();
    void EdtUpperCutOffEnter();
    void EdtImpulseWdtEnter();
    // A click on a line of ListBox (0 to 4): the checks of the filter
    // recorded, then the line's action (the empty lines 1 and 3 have none).
    void ListBoxClick(int row);
    void BtnRETURNClick();

    QLabel* TitleLabel;
    QLabel* StaticText1;
    QGroupBox* GroupBoxFilters;
    QRadioButton* RadioBtnHenderson;
    QRadioButton* RadioBtnBaxterKing;
    QRadioButton* RadioBtnChristFitz;
    QRadioButton* RadioBtnBinomial;
    QLabel* LblFilterSpan;
    QLineEdit* EdtFilterSpan;
    QLabel* LblLowerCutOff;
    QLineEdit* EdtLowerCutOff;
    QLabel* LblUpperCutOff;
    QLineEdit* EdtUpperCutOff;
    QLabel* LblImpulseWdt;
    QLineEdit* EdtImpulseWdt;
    QListWidget* ListBox;
    QPushButton* BtnRETURN;

private:
    // What a filter button does to the boxes.
    struct FILTERBOXES {
        std::int32_t family;
        bool cutOffs;       // the lower and upper cut-off boxes enabled
        bool width;         // the impulse-width box enabled
        bool emptySpan;     // the span box emptied
        bool emptyCutOffs;  // the two cut-off boxes emptied
        const char* spanCaption;
    };
    void chooseFilter(const FILTERBOXES& boxes);
    void keyPress(FIRBOX box, char& key);
};

// The lines of ListBox.
extern const char* const FIRLISTROWS[5];
