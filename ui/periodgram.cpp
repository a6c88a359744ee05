/*
 * Offers the series that PERIODOGRAMOFFERED allows as a menu and plots the periodogram of the one
 * clicked. Showing the page fills the list and records in the item fields the row each item landed
 * on. A click is looked up in those fields, handed to PERIODOGRAMOF, and the list is then rebuilt.
 * The item texts, the PERIODOGRAMITEM values and both rowOf tables must keep one common order.
 */
#include "ui/periodgram.h"

#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

const char* const PERIODOGRAMITEMS[PERIODOGRAMITEMCOUNT] = {
    "(d) Plot the Peridogram of the Data",
    "(t) Plot the Peridogram of the Trend Component",
    "(b) Plot the Peridogram of the Business Cycle",
    "(s) Plot the Peridogram of the Seasonal Component",
    "(r) Plot the Peridogram of the Polynomial Trend Residuals",
    "(f) Plot the Peridogram of the Fourier Residuals",
};

TFperiodgram::TFperiodgram(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Periodogram Analysis", parent)
{
    LblAdvice = makeLabel(this, "LblAdvice", 96, 32, "PERIODOGRAM ANALYSIS", true);
    ListPeriogram = makeList(this, "ListPeriogram", 96, 112, 640, 312);
    AdviceLabel = makeLabel(this, "AdviceLabel", 96, 496, "Select an item from the ListBox or type a number");
    BtnRETURN = makeButton(this, "BtnRETURN", 96, 579, 133, 41, "&RETURN");
    // The page itself has the button-face colour too.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    connect(ListPeriogram, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListPeriogramClick(ListPeriogram->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFperiodgram::BtnRETURNClick);
}

void TFperiodgram::FormShow() { FormActivate(); }

void TFperiodgram::FormActivate()
{
    std::int32_t* const rowOf[PERIODOGRAMITEMCOUNT] = {&DATAITEM,     &TRENDITEM,     &BICYCLEITEM,
                                                       &SEASONALITEM, &RESIDUALSITEM, &FOURIERRESITEM};
    bool offered[PERIODOGRAMITEMCOUNT];
    for (int k = 0; k < PERIODOGRAMITEMCOUNT; ++k) offered[k] = PERIODOGRAMOFFERED(S, static_cast<PERIODOGRAMITEM>(k));
    FILLOFFEREDITEMS(ListPeriogram, PERIODOGRAMITEMCOUNT, PERIODOGRAMITEMS, offered, rowOf);
}

void TFperiodgram::ListPeriogramClick(int INDEX)
{
    if (INDEX == ITEMNOTOFFERED) return;
    const std::int32_t* const rowOf[PERIODOGRAMITEMCOUNT] = {&DATAITEM,     &TRENDITEM,     &BICYCLEITEM,
                                                             &SEASONALITEM, &RESIDUALSITEM, &FOURIERRESITEM};
    // With only the data and the seasonal component offered, DATAITEM is 0, SEASONALITEM is 2 and
    // the rest are 99: row 2 matches at k = 3, and the empty row 1 matches nothing.
    for (int k = 0; k < PERIODOGRAMITEMCOUNT; ++k) {
        if (INDEX != *rowOf[k]) continue;
        PERIODOGRAMOF(S, host, static_cast<PERIODOGRAMITEM>(k));
        // The plot window or the message has closed: the page is active again.
        FormActivate();
        // The search must end here: the rebuild may have moved the rows, and the old INDEX could
        // then match a second item.
        return;
    }
}

void TFperiodgram::BtnRETURNClick() { close(); }
