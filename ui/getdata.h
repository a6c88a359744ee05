// The get-the-data menu: reads a series from a file, plots it, and leads to
// the transforms, the synthetic segments and the periodogram of the series
// (the steps are those of steps/getdatasteps.h).
#pragma once

#include "ui/pagecommon.h"

class QLabel;
class QListWidget;
class QPushButton;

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
};

extern const char* const GETDATAROWS[13];
