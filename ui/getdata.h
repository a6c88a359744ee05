// The get-the-data menu: reads a series from a file, plots it, and leads to
// the transforms, the synthetic segments and the periodogram of the series.
#pragma once

#include "ui/pagecommon.h"

class QLabel;
class QListWidget;
class QPushButton;

extern const char* const MSGNOPARAMSFORREAD;     // row 0 before the page parameters are set
extern const char* const MSGFIRSTREAD;           // "First you must read the data"
extern const char* const MSGNOPOLYTREND;         // row 8 before a polynomial trend
extern const char* const MSGALREADYEXTRAPOLATED;  // row 8 a second time
// The filter of the file-open dialog.
extern const char* const DATAFILEFILTER;         // "Text files only|*.txt"

class TFgetdata : public TFpage {
    Q_OBJECT
public:
    TFgetdata(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The action of a row of ListData (0, 2, ..., 12); empty rows do nothing.
    void ListDataClick(int row);
    void BtnRETURNClick();

    QLabel* Label1;
    QListWidget* ListData;
    QLabel* AdviceLabel;
    QPushButton* BtnRETURN;

private:
    void readTheData();
    void plotTheData();
    void discardTheExtrapolations();
    // Opens the page of rows 4 (transforms), 8 (trend removal and synthetic
    // segments) and 12 (periodogram), once the row's conditions have passed.
    void openRowPage(int row);
};

extern const char* const GETDATAROWS[13];
