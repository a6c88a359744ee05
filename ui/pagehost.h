// The host as the pages see it: everything of Host, plus showing another page
// modally. Pages never call QDialog::exec or QMessageBox themselves, so tests
// can drive every page headless with a scripted host.
#pragma once

#include "core/host.h"
#include "plot/picture.h"

class QDialog;

class PageHost : public Host {
public:
    // Shows the page modally and returns when it closes.
    virtual void showPage(QDialog& page) = 0;
    // Shows the plot window with a picture that is none of the session's
    // graph types (the comparison of filters), as showPlot shows those, and
    // returns when the user closes it.
    virtual void showPicture(SESSION& S, const PICTURE& picture) = 0;
    // The pages a step asks for are made here and shown through showPage
    // (defined in ui/pagerequests.cpp, beside the pages it makes).
    bool requestPage(SESSION& S, const PAGEREQUEST& request) override;
    // Several value columns: the column-choice dialog (ui/columnchoice.h),
    // shown through showPage; its row chosen, by number. One column: that
    // one, without asking.
    std::optional<std::string> chooseColumn(const std::vector<std::string>& columns) override;
};
