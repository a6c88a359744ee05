#include "ui/mainpage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "steps/menusteps.h"
#include "ui/finitefilters.h"
#include "ui/freqfilters.h"
#include "ui/freqlist.h"
#include "ui/getdata.h"
#include "ui/hamiltonfilters.h"
#include "ui/pageparams.h"
#include "ui/periodgram.h"
#include "ui/plotdata.h"
#include "ui/polyregress.h"
#include "ui/saveandexit.h"
#include "ui/varismooth.h"
#include "ui/wienerfilters.h"

const char* const MAINMENUROWS[MAINMENUROWCOUNT] = {
    "1. Page Parameters",
    "",
    "2. Get the Data, Transform the Data",
    "",
    "3. Plot the Series",
    "",
    "4. Periodogram Analysis",
    "",
    "5. Polynomial Regression",
    "",
    "6. Variable Smoothing",
    "",
    "7. FIR Finite Impulse Response Filters",
    "",
    "8. Wiener-Kolmogorov Filters",
    "",
    "9. Frequency-Domain Filters",
    "",
    "S. Save and Exit",
    "",
    "H. Hamilton, One-Sided HP, Comparisons",
};

namespace {
// What a row needs before its page opens from the list.
PAGENEEDS needsOf(int row)
{
    switch (row) {
    case 4:
    case 6:
    case 8:
    case 10:
    case 16:
    case 20: return {true, true};
    case 12:
    case 14: return {true, false};  // these dialogs check for data themselves
    default: return {false, false};
    }
}
}  // namespace

TFmainpage::TFmainpage(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Main Page", parent)
{
    TitleLabel = makeLabel(this, "TitleLabel", 64, 24, "THE MAIN DIRECTORY", true);
    // Tall enough for every row with no scroll bar (the nineteen rows of the
    // first ten items fitted in 399 pixels); it still ends above AdviceLabel.
    ListMain = makeList(this, "ListMain", 64, 80, 432, MAINMENUROWCOUNT * LISTROWHEIGHT + 4);
    setListRows(ListMain, std::vector<std::string>(std::begin(MAINMENUROWS), std::end(MAINMENUROWS)));
    AdviceLabel = makeLabel(this, "AdviceLabel", 64, 512, "Select an item from the ListBox or type a number");
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 576, 133, 41, "&RETURN");
    connect(ListMain, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListMainClick(ListMain->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFmainpage::BtnRETURNClick);
    previewKeys([this](char key) { FormKeyPress(key); });
}

void TFmainpage::ListMainClick(int row)
{
    if (row < 0 || row >= MAINMENUROWCOUNT || row % 2 != 0) return;  // an empty row
    if (!CHECKPAGENEEDS(S, host, needsOf(row))) return;
    if (row == 4) STARTSERIESPLOTS(S);
    openRowPage(row, true);
}

void TFmainpage::FormKeyPress(char key)
{
    if (key >= '1' && key <= '9')
        openRowPage((key - '1') * 2, false);
    else if (key == 's' || key == 'S')
        openRowPage(18, false);
    else if (key == 'h' || key == 'H')
        openRowPage(20, false);
}

void TFmainpage::BtnRETURNClick() { close(); }

void TFmainpage::openRowPage(int row, bool fromList)
{
    switch (row) {
    case 0: openPage<TFpageparams>(); break;
    case 2: openPage<TFgetdata>(); break;
    case 4: openPage<TFplotdata>(); break;
    case 6: openPage<TFperiodgram>(); break;
    case 8: openPage<TFpolyregress>(); break;
    case 10: openPage<TFvarismooth>(); break;
    case 12: openPage<TFfinitefilters>(); break;
    case 14: openPage<TFwienerfilters>(); break;
    case 16:
        // The trend-removal and synthetic-segment dialog; when it was left
        // with CONTINUE (NEXTFORM), the frequency-domain filter dialog
        // follows, whether the row was clicked or typed.
        (void)fromList;
        openPage<TFfreqfilters>();
        if (S.NEXTFORM) openPage<TFfreqlist>();
        break;
    case 18: openPage<TFsaveandexit>(); break;
    case 20: openPage<TFhamiltonfilters>(); break;
    default: break;
    }
}
