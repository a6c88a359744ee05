#include "ui/saveandexit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "io/writer.h"

const char* const SAVEITEMS[6] = {
    "(d) Save the data to a file",
    "(t) Save the trend to a file",
    "(r) Save the trend residuals to a file",
    "(f) Save the Fourier residuals to a file",
    "(s) Save the seasonal component to a file",
    "(a) Save the seasonally-adjusted data to a file",
};

namespace {
enum { DATAITEM, TRENDITEM, RESIDUALSITEM, FOURIERITEM, SEASONALITEM, ADJUSTEDITEM };
const char SAVELETTERS[6] = {'d', 't', 'r', 'f', 's', 'a'};
}  // namespace

TFsaveandexit::TFsaveandexit(SESSION& S, PageHost& host, QWidget* parent) : TFpage(S, host, "Save and Exit", parent)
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

bool TFsaveandexit::available(int item) const
{
    switch (item) {
    case DATAITEM: return S.THEREISDATA;
    case TRENDITEM: return S.WEHAVEATRENDCYCLE;
    case RESIDUALSITEM: return S.WEHAVETRENDRESIDUALS;
    case FOURIERITEM: return S.WEHAVEFOURIERRESIDUALS;
    case SEASONALITEM: return S.WEHAVESEASONALCOMPONENT;
    case ADJUSTEDITEM: return S.WEHAVEDEASONALISEDDATA;
    default: return false;
    }
}

void TFsaveandexit::FormShow()
{
    std::vector<std::string> rows;
    rowItem_.clear();
    for (int item = DATAITEM; item <= ADJUSTEDITEM; ++item) {
        if (!available(item)) continue;
        rows.push_back(SAVEITEMS[item]);
        rowItem_.push_back(item);
        rows.push_back("");
        rowItem_.push_back(-1);
    }
    setListRows(SaveList, rows);
}

void TFsaveandexit::SaveListClick(int row)
{
    if (row < 0 || row >= static_cast<int>(rowItem_.size())) return;
    const int item = rowItem_[static_cast<std::size_t>(row)];
    if (item < 0 || !available(item)) return;
    switch (item) {
    case DATAITEM: saveSeries(S.DATABOX, S.DATAVECTOR); break;
    case TRENDITEM: saveSeries(S.TRENDBOX, S.TRENDVECTOR); break;
    case RESIDUALSITEM: saveSeries(S.RESIDUEBOX, S.RESIDUEVEC); break;
    case FOURIERITEM: saveSeries(S.FOURIERRESBOX, S.PLOTVECTOR); break;
    case SEASONALITEM: saveSeries(S.SEASONBOX, S.SEASONVEC); break;
    // The seasonally adjusted series is kept in TRENDVECTOR.
    case ADJUSTEDITEM: saveSeries(S.TRENDBOX, S.TRENDVECTOR); break;
    default: break;
    }
}

void TFsaveandexit::FormKeyPress(char key)
{
    const char lower = (key >= 'A' && key <= 'Z') ? static_cast<char>(key - 'A' + 'a') : key;
    int item = -1;
    for (int k = 0; k < 6; ++k)
        if (SAVELETTERS[k] == lower) item = k;
    if (item < 0 || !available(item)) return;
    // A letter writes the trend and the seasonally adjusted series with the
    // length of the working series, where the list uses the trend's own record.
    switch (item) {
    case DATAITEM: saveSeries(S.DATABOX, S.DATAVECTOR); break;
    case TRENDITEM: saveSeries(S.DATABOX, S.TRENDVECTOR); break;
    case RESIDUALSITEM: saveSeries(S.RESIDUEBOX, S.RESIDUEVEC); break;
    case FOURIERITEM: saveSeries(S.FOURIERRESBOX, S.PLOTVECTOR); break;
    case SEASONALITEM: saveSeries(S.SEASONBOX, S.SEASONVEC); break;
    case ADJUSTEDITEM: saveSeries(S.DATABOX, S.TRENDVECTOR); break;
    default: break;
    }
}

void TFsaveandexit::saveSeries(RBOX& box, LONGVECTOR& series)
{
    const auto file = host.saveFile();
    if (!file) return;
    std::string error;
    if (!SAVEDATAVECTOR(box, series, *file, error)) host.message(error);
}

void TFsaveandexit::BtnRETURNClick() { close(); }

void TFsaveandexit::BtnCLOSEClick() { ENDPROGRAM(); }
