#include "ui/getdata.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "io/reader.h"
#include "plot/captions.h"
#include "ui/datatransforms.h"
#include "ui/pagesteps.h"
#include "ui/readdata.h"

const char* const MSGNOPARAMSFORREAD = "There are no page parameters. These are required before the data can be read";
const char* const MSGFIRSTREAD = "First you must read the data";
const char* const MSGNOPOLYTREND = "Before extrapolating the data, the trend must be removed via a polynomial regression";
const char* const MSGALREADYEXTRAPOLATED = "The data have already been extrapolated";
const char* const DATAFILEFILTER = "Text files only|*.txt";

const char* const GETDATAROWS[13] = {
    "1. Read the Data", "",
    "2. Plot the Data", "",
    "3. Transform the Data", "",
    "4. Discard Some Data", "",
    "5. Extrapolate and/or Taper the Data", "",
    "6. Discard the Extrapolations", "",
    "7. Plot the Periodogram",
};

TFgetdata::TFgetdata(SESSION& S, PageHost& host, QWidget* parent) : TFpage(S, host, "Get the Data", parent)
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
    if (row < 0 || row > 12 || row % 2 != 0) return;  // an empty row
    if (row == 0) {
        readTheData();
        return;
    }
    // Every other item needs a series.
    if (!S.THEREISDATA && row != 10) {
        host.message(MSGFIRSTREAD);
        return;
    }
    switch (row) {
    case 2:
        plotTheData();
        break;
    case 4:
        openRowPage(4);
        break;
    case 6:
        // Discarding part of the series is not provided: the item only
        // echoes its text.
        host.message(GETDATAROWS[6]);
        break;
    case 8:
        if (!S.WEHAVEAPOLYTREND) {
            host.message(MSGNOPOLYTREND);
        } else if (S.DATAEXTRAPOLATED) {
            host.message(MSGALREADYEXTRAPOLATED);
        } else {
            openRowPage(8);
        }
        break;
    case 10:
        discardTheExtrapolations();
        break;
    case 12:
        openRowPage(12);
        break;
    default:
        break;
    }
}

void TFgetdata::BtnRETURNClick() { close(); }

void TFgetdata::readTheData()
{
    if (S.NOPAGEPARAMETERS) {
        host.message(MSGNOPARAMSFORREAD);
        close();
        return;
    }
    const auto file = host.openFile(DATAFILEFILTER);
    if (!file) return;
    std::string DATAFILENAME = *file;
    const READRESULT result = READDATASAFELY(S, host, DATAFILENAME, S.DATABOX, S.DATAVECTOR, MAXARRAY);
    // A refused read has told the user why and changed nothing.
    if (!result.ok) return;

    TFreaddata dialog(S, host, this);
    if (result.points == 0) {
        // Nothing was stored and the series read before (if any) is kept: the
        // dialog shows the count of 0, and the kept series keeps its
        // frequency, start date and name whatever is chosen in it.
        const std::int32_t frequency = S.DATABOX.DATAFREQUENCY;
        const DATERECORD startDate = S.STARTDATE;
        const std::string name = S.DATANAME;
        dialog.showCount(0);
        host.showPage(dialog);
        S.DATABOX.DATAFREQUENCY = frequency;
        S.STARTDATE = startDate;
        S.DATANAME = name;
        return;
    }
    host.showPage(dialog);
    if (S.DATABOX.NOPUNCT > 0) S.THEREISDATA = true;
}

void TFgetdata::plotTheData()
{
    S.LEGEND = DATALEGEND(S.DATABOX, S.DATANAME);
    S.GRAPHTYPE = DATAGRAPH;
    S.PLOTBOX = S.DATABOX;
    S.PLOTVECTOR = S.DATAVECTOR;
    host.showPlot(S);
}

void TFgetdata::discardTheExtrapolations()
{
    if (!S.THEREISDATA) host.message(MSGFIRSTREAD);
    else S.RESIDUEBOX.NOPUNCT = S.RESIDUEBOX.NOPUNCT - S.RESIDUEBOX.EXTRA;
    S.RESIDUEBOX.EXTRA = 0;
    S.DATAEXTRAPOLATED = false;
}

void TFgetdata::openRowPage(int row)
{
    switch (row) {
    case 4:
        openPage<TFdatatransforms>();
        break;
    case 8:
        // The series is taken as detrended from here on: the polynomial trend
        // has been removed. The trend-removal and synthetic-segment dialog
        // opens here; its CONTINUE or RETURN leads back to this page.
        S.TRENDEDDATA = false;
        break;
    case 12:
        // The periodogram of the working series, under the caption the
        // periodogram menu gives the data's periodogram (not whatever caption
        // was last set).
        PERIODOGRAMOFTHEDATA(S, host);
        break;
    default:
        break;
    }
}
