// The variable smoothing page: a page of its own on the main menu, with only
// a button that returns from it.
#pragma once

#include "ui/pagecommon.h"

class QPushButton;

class TFvarismooth : public TFpage {
    Q_OBJECT
public:
    TFvarismooth(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    void BtnRETURNClick();

    QPushButton* BtnRETURN;
};
