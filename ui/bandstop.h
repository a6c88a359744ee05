// The bandstop page of the deseasonalising filter: for each seasonal
// frequency, the numbers of adjacent Fourier frequencies below and above it
// that are removed with it. The texts typed and the counts converted outlive
// the page in the session (SEASONALADDITIONS, ADJACENTPOINTS); CONTINUE
// converts them and extracts the seasonal component (steps/freqsteps.h).
#pragma once

#include "ui/pagecommon.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFbandstop : public TFpage {
    Q_OBJECT
public:
    TFbandstop(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // Each box's change handler copies its whole text into its entry of
    // SEASONALADDITIONS.
    void EdtBelow90Change() { boxChanged(EdtBelow90, 1); }
    void EdtAbove90Change() { boxChanged(EdtAbove90, 2); }
    void EdtBelow180Change() { boxChanged(EdtBelow180, 3); }
    void EdtBelow30Change() { boxChanged(EdtBelow30, 1); }
    void EdtAbove30Change() { boxChanged(EdtAbove30, 2); }
    void EdtBelow60Change() { boxChanged(EdtBelow60, 3); }
    void EdtAbove60Change() { boxChanged(EdtAbove60, 4); }
    void EdtBelow90bisChange() { boxChanged(EdtBelow90bis, 5); }
    void EdtAbove90bisChange() { boxChanged(EdtAbove90bis, 6); }
    void EdtBelow120Change() { boxChanged(EdtBelow120, 7); }
    void EdtAbove120Change() { boxChanged(EdtAbove120, 8); }
    void EdtBelow150Change() { boxChanged(EdtBelow150, 9); }
    void EdtAbove150Change() { boxChanged(EdtAbove150, 10); }
    void EdtBelow180bisChange() { boxChanged(EdtBelow180bis, 11); }

    // Each box's key filter: digits, backspace and code 0 pass; any other key
    // is discarded (set to 0) after "Enter integer values only" (EdtAbove60
    // has a message of its own).
    void EdtBelow90KeyPress(char& key) { integerKey(key); }
    void EdtAbove90KeyPress(char& key) { integerKey(key); }
    void EdtBelow180KeyPress(char& key) { integerKey(key); }
    void EdtBelow30KeyPress(char& key) { integerKey(key); }
    void EdtAbove30KeyPress(char& key) { integerKey(key); }
    void EdtBelow60KeyPress(char& key) { integerKey(key); }
    void EdtAbove60KeyPress(char& key);
    void EdtBelow90bisKeyPress(char& key) { integerKey(key); }
    void EdtAbove90bisKeyPress(char& key) { integerKey(key); }
    void EdtBelow120KeyPress(char& key) { integerKey(key); }
    void EdtAbove120KeyPress(char& key) { integerKey(key); }
    void EdtBelow150KeyPress(char& key) { integerKey(key); }
    void EdtAbove150KeyPress(char& key) { integerKey(key); }
    void EdtBelow180bisKeyPress(char& key) { integerKey(key); }

    // Converts the counts and extracts the seasons; closes unless the counts
    // are refused.
    void BtnCONTINUEClick();
    // Closes without converting anything.
    void BtnRETURNClick();

    QLabel* Label1;
    QLabel* StaticText1;
    QLabel* Label2;
    QLabel* Lbl90;
    QLabel* Lbl180;
    QLabel* Label3;
    QLabel* Lbl30;
    QLabel* Lbl60;
    QLabel* Lbl90bis;
    QLabel* Lbl120;
    QLabel* Lbl150;
    QLabel* Lbl180bis;
    QLineEdit* EdtBelow90;
    QLineEdit* EdtAbove90;
    QLineEdit* EdtBelow180;
    QLineEdit* EdtBelow30;
    QLineEdit* EdtAbove30;
    QLineEdit* EdtBelow60;
    QLineEdit* EdtAbove60;
    QLineEdit* EdtBelow90bis;
    QLineEdit* EdtAbove90bis;
    QLineEdit* EdtBelow120;
    QLineEdit* EdtAbove120;
    QLineEdit* EdtBelow150;
    QLineEdit* EdtAbove150;
    QLineEdit* EdtBelow180bis;
    QPushButton* BtnRETURN;
    QPushButton* BtnCONTINUE;

protected:
    // Disables the boxes of the other data frequency.
    void FormShow() override;

private:
    void boxChanged(QLineEdit* box, std::int32_t entry);
    void integerKey(char& key);
};
