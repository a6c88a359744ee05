// The host as the pages see it: the messages and file dialogs of Host, plus
// showing another page modally and showing the plot window. Pages never call
// QDialog::exec or QMessageBox themselves, so tests can drive every page
// headless with a scripted host.
#pragma once

#include "core/globals.h"
#include "core/host.h"

class QDialog;

class PageHost : public Host {
public:
    // Shows the page modally and returns when it closes.
    virtual void showPage(QDialog& page) = 0;
    // Shows the full-screen plot window, which draws GRAPHTYPE with LEGEND
    // from the session state, and returns when the user closes it.
    virtual void showPlot(SESSION& session) = 0;
};
