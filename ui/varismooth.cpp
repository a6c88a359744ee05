/*
 * Builds a page whose single button closes it; the code here reads and changes nothing in the
 * session.
 */
#include "ui/varismooth.h"

#include <QPushButton>

TFvarismooth::TFvarismooth(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Variable Smoothing", parent)
{
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 576, 133, 41, "&RETURN");
    connect(BtnRETURN, &QPushButton::clicked, this, &TFvarismooth::BtnRETURNClick);
}

void TFvarismooth::BtnRETURNClick() { close(); }
