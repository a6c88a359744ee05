// The start page: the program's main window. It describes the program and
// starts a new session each time it becomes the active window again, that is
// at program start and whenever the main page returns to it.
#pragma once

#include "ui/pagecommon.h"

class QLabel;
class QPushButton;

class TFstartpage : public TFpage {
    Q_OBJECT
public:
    TFstartpage(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The session reset (STARTSESSION).
    void FormActivate();
    // Closes the start page, which ends the program.
    void BtnCLOSEClick();
    // Opens the main page; when it returns, the session starts anew.
    void BtnPROCEEDClick();

    QLabel* StaticText1;
    QPushButton* BtnCLOSE;
    QPushButton* BtnPROCEED;

protected:
    void FormShow() override;
};

// The program's description shown on the start page, one line per entry.
extern const char* const STARTPAGETEXT[];
