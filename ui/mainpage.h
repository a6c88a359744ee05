// The main page: the hub from which every subsystem's page is opened, by a
// click on a row of the list (after the row's conditions are checked) or by
// typing the row's number (without them). After the save row comes the page
// of the Hamilton and one-sided Hodrick-Prescott filters, which also leads to
// the comparison of filters (key h or H).
#pragma once

#include "ui/pagecommon.h"

class QLabel;
class QListWidget;
class QPushButton;

class TFmainpage : public TFpage {
    Q_OBJECT
public:
    TFmainpage(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // A click on a row of ListMain: check the row's conditions in order (the
    // first that fails is reported and nothing opens), then open its page.
    void ListMainClick(int row);
    // 1 to 9 open the page of that item, s or S the save page, h or H the
    // Hamilton and one-sided filters page, with no conditions checked; other
    // keys do nothing.
    void FormKeyPress(char key);
    void BtnRETURNClick();

    QLabel* TitleLabel;
    QListWidget* ListMain;
    QLabel* AdviceLabel;
    QPushButton* BtnRETURN;

private:
    // Opens the page of a list row (0, 2, ..., 20). fromList: the row was
    // clicked rather than typed.
    void openRowPage(int row, bool fromList);
};

// The rows of the main list (21: eleven items with an empty row between each
// two).
constexpr int MAINMENUROWCOUNT = 21;
extern const char* const MAINMENUROWS[MAINMENUROWCOUNT];
