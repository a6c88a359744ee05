#include "ui/getdata.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "steps/getdatasteps.h"
#include "steps/periodogramsteps.h"
#include "steps/plotsteps.h"
#include "ui/datatransforms.h"
#include "ui/freqfilters.h"

const char* const GETDATAROWS[13] = {
    "1. Read the Data",
    "",
    "2. Plot the Data",
    "",
    "3. Transform the Data",
    "",
    "4. Discard Some Data",
    "",
    "5. Extrapolate and/or Taper the Data",
    "",
    "6. Discard the Extrapolations",
    "",
    "7. Plot the Periodogram",
};

TFgetdata::TFgetdata(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Get the Data", parent)
{
    Label1 = makeLabel(this, "Label1", 64, 40, "GET THE DATA", true);
    ListData = makeList(this, "ListData", 64, 112, 416, 304);
    setListRows(ListData, std::vector<std::string>(std::begin(GETDATAROWS), std::end(GETDATAROWS)));
    AdviceLabel = makeLabel(this, "AdviceLabel", 64, 488, "Select an item from the ListBox");
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 560, 133, 41, "&RETURN");
    connect(ListData, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListDataClick(ListData->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFgetdata::BtnRETURNClick);
}

void TFgetdata::ListDataClick(int row)
{
    switch (row) {
    case 0:
        // Without page parameters the menu closes, back to the main menu.
        if (READTHEDATA(S, host).outcome == READOUTCOME::NOPAGEPARAMETERS) close();
        break;
    case 2:
        if (CHECKDATAREAD(S, host)) PLOTTHEDATA(S, host);
        break;
    case 4:
        if (CHECKDATAREAD(S, host)) openPage<TFdatatransforms>();
        break;
    case 6:
        // Discarding part of the series is not provided: the item only
        // echoes its text.
        if (CHECKDATAREAD(S, host)) host.message(GETDATAROWS[6]);
        break;
    case 8:
        // The trend-removal and synthetic-segment dialog; its CONTINUE or
        // RETURN leads back to this page.
        if (READYTOEXTRAPOLATE(S, host)) openPage<TFfreqfilters>();
        break;
    case 10: DISCARDTHEEXTRAPOLATIONS(S, host); break;
    case 12:
        if (CHECKDATAREAD(S, host)) PERIODOGRAMOFTHEDATA(S, host);
        break;
    default: break;  // an empty row
    }
}

void TFgetdata::BtnRETURNClick() { close(); }
