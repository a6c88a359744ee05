/*
 * Offers four transforms of the working series in a list and hands the one clicked, with the
 * session and the host, to TRANSFORMTHEDATA. Items stand on even rows with blank rows between
 * them, so the click handler turns a row number into an item number.
 */
#include "ui/datatransforms.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "steps/transformsteps.h"

const char* const TRANSFORMROWS[7] = {
    "1. Subtract the Mean from the Data", "", "2. Take Differences",     "",
    "3. Take Natural Logarithms",         "", "4. Take Anti-logarithms",
};

TFdatatransforms::TFdatatransforms(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Data Transforms", parent)
{
    TitleLabel = makeLabel(this, "TitleLabel", 72, 24, "TRANSFORM THE DATA", true);
    TransformList = makeList(this, "TransformList", 80, 96, 397, 267);
    setListRows(TransformList, std::vector<std::string>(std::begin(TRANSFORMROWS), std::end(TRANSFORMROWS)));
    AdviceLabel = makeLabel(this, "AdviceLabel", 67, 416, "Select an item From the ListBox or type a number");
    BtnRETURN = makeButton(this, "BtnRETURN", 48, 576, 133, 41, "&RETURN");
    connect(TransformList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { TransformListClick(TransformList->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFdatatransforms::BtnRETURNClick);
}

void TFdatatransforms::TransformListClick(int row)
{
    if (row < 0 || row > 6 || row % 2 != 0) return;  // an empty row
    // Half the row is the item's number: row 4, the logarithms, gives 2. TRANSFORMITEM must
    // therefore keep the order of TRANSFORMROWS.
    TRANSFORMTHEDATA(S, host, static_cast<TRANSFORMITEM>(row / 2));
}

void TFdatatransforms::BtnRETURNClick() { close(); }
