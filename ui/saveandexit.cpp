/*
 * Offers the series that can be saved, by a click in the list or by a letter, and passes the
 * choice to SAVETHEITEM. Showing the page builds the rows and, in step with them, rowItem_, which
 * turns a clicked row back into its item. Letters do not go through the rows.
 */
#include "ui/saveandexit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The position is the SAVEITEM value, so the order must match that enumeration and SAVELETTERS,
// and the letter in brackets must be the one listed there.
const char* const SAVEITEMS[SAVEITEMCOUNT] = {
    "(d) Save the data to a file",
    "(t) Save the trend to a file",
    "(r) Save the trend residuals to a file",
    "(f) Save the Fourier residuals to a file",
    "(s) Save the seasonal component to a file",
    "(a) Save the seasonally-adjusted data to a file",
};

namespace {
// The letter of each item, in the order of SAVEITEM.
const char SAVELETTERS[SAVEITEMCOUNT] = {'d', 't', 'r', 'f', 's', 'a'};
}  // namespace

TFsaveandexit::TFsaveandexit(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Save and Exit", parent)
{
    LblAdvice = makeLabel(this, "LblAdvice", 64, 23, "SAVE AND EXIT", true);
    SaveList = makeList(this, "SaveList", 88, 72, 544, 320);
    Label2 = makeLabel(this, "Label2", 64, 458, "Select an item from the ListBox or type a letter");
    BtnRETURN = makeButton(this, "BtnRETURN", 70, 579, 133, 41, "&RETURN");
    BtnCLOSE = makeButton(this, "BtnCLOSE", 696, 583, 104, 37, "&CLOSE");
    connect(SaveList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SaveListClick(SaveList->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFsaveandexit::BtnRETURNClick);
    connect(BtnCLOSE, &QPushButton::clicked, this, &TFsaveandexit::BtnCLOSEClick);
    previewKeys([this](char key) { FormKeyPress(key); });
}

// Each available item takes two rows, itself and a blank. With only the first and third available,
// rowItem_ holds item 0, none, item 2, none.
void TFsaveandexit::FormShow()
{
    std::vector<std::string> rows;
    rowItem_.clear();
    for (int k = 0; k < SAVEITEMCOUNT; ++k) {
        const auto item = static_cast<SAVEITEM>(k);
        if (!SAVEITEMAVAILABLE(S, item)) continue;
        rows.emplace_back(SAVEITEMS[k]);
        rowItem_.emplace_back(item);
        rows.emplace_back("");
        rowItem_.emplace_back(std::nullopt);
    }
    setListRows(SaveList, rows);
}

void TFsaveandexit::SaveListClick(int row)
{
    // QListWidget::row gives -1 for an item it does not hold; the cast to an index below needs
    // this test first.
    if (row < 0 || row >= static_cast<int>(rowItem_.size())) return;
    const std::optional<SAVEITEM> item = rowItem_[static_cast<std::size_t>(row)];
    // A click on a blank row finds no item and does nothing.
    if (item) SAVETHEITEM(S, host, *item, SAVEBY::LIST);
}

void TFsaveandexit::FormKeyPress(char key)
{
    // Capitals count as small letters: 'T' becomes 't', which is found at k = 1, the trend.
    const char lower = (key >= 'A' && key <= 'Z') ? static_cast<char>(key - 'A' + 'a') : key;
    // The list's selection of available items is not consulted; SAVEBY::LETTER tells SAVETHEITEM
    // how the request came.
    for (int k = 0; k < SAVEITEMCOUNT; ++k)
        if (SAVELETTERS[k] == lower) SAVETHEITEM(S, host, static_cast<SAVEITEM>(k), SAVEBY::LETTER);
}

void TFsaveandexit::BtnRETURNClick() { close(); }

// Ends the whole program, whereas RETURN closes only this page.
void TFsaveandexit::BtnCLOSEClick() { ENDPROGRAM(); }
