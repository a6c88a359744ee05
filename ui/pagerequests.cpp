// The pages that steps ask for (core/host.h, PAGE), made here and shown
// through the host's showPage, over whatever page is open.
#include <QApplication>

#include "ui/bandstop.h"
#include "ui/columnchoice.h"
#include "ui/freqfilters.h"
#include "ui/getdata.h"
#include "ui/pagehost.h"
#include "ui/polyregress.h"
#include "ui/readdata.h"
#include "ui/wienerpulse.h"

bool PageHost::requestPage(SESSION& S, const PAGEREQUEST& request)
{
    QWidget* over = QApplication::activeModalWidget();
    switch (request.page) {
    case PAGE::GETTHEDATA: {
        TFgetdata page(S, *this, over);
        showPage(page);
        return true;
    }
    case PAGE::READTHEDATA: {
        TFreaddata page(S, *this, over);
        if (request.shownCount >= 0) page.showCount(request.shownCount);
        if (request.fill) page.fillWith(*request.fill);
        showPage(page);
        // The window's close box leaves the dialog without its RETURN: the
        // user declined to describe the data (the seasonal filter stops
        // asking for a frequency then).
        return page.leftByReturn();
    }
    case PAGE::WIENERPULSE: {
        TFwienerpulse page(S, *this, over);
        showPage(page);
        return true;
    }
    case PAGE::TRENDREMOVAL: {
        TFfreqfilters page(S, *this, over);
        showPage(page);
        return true;
    }
    case PAGE::POLYREGRESSION: {
        TFpolyregress page(S, *this, over);
        showPage(page);
        return true;
    }
    case PAGE::BANDSTOPPAGE: {
        TFbandstop page(S, *this, over);
        showPage(page);
        return true;
    }
    }
    return false;
}

std::optional<std::string> PageHost::chooseColumn(const std::vector<std::string>& columns)
{
    if (columns.size() == 1) return std::string();
    TFcolumnchoice page(columns, QApplication::activeModalWidget());
    showPage(page);
    const int row = page.chosenRow();
    if (row < 0) return std::nullopt;
    return std::to_string(row + 1);
}
