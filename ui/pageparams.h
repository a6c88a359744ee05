// The page-parameters page: the width and height, in centimetres, of the frame
// that surrounds every graph. Whether the last entry in each box was valid is
// kept in the session (VALIDWDT, VALIDHGT) for the whole run, so after a
// session start RETURN alone restores the sizes entered earlier.
#pragma once

#include "ui/pagecommon.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFpageparams : public TFpage {
    Q_OBJECT
public:
    TFpageparams(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // Checks the width when its box loses the focus: a decimal number turns
    // the text black and is stored clamped to 6..18; anything else turns it
    // red and leaves BOXWIDTH as it was.
    void edWidthExit();
    // The same for the height, clamped to 4..12.
    void edHeightExit();
    // Refuses while a size is not valid; otherwise lays out the frame and
    // closes the page.
    void BtnRETURNClick();
    void CheckBxPostScriptChange();
    void RadioBtnEPSChange();
    void RadioBtnTexturesChange();

    QLabel* lblPageParams;
    QLabel* StaticText1;
    QLabel* lblWidth;
    QLineEdit* edWidth;
    QLabel* lblHeight;
    QLineEdit* edHeight;
    QCheckBox* CheckBxPostScript;
    QGroupBox* GroupBox1;
    QRadioButton* RadioBtnEPS;
    QRadioButton* RadioBtnTextures;
    QPushButton* BtnRETURN;

protected:
    void FormShow() override;
};
