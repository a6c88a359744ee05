// The plot-the-series menu: one item for each series the session holds (the
// data and, once computed, the trend, the polynomial-trend residuals, the
// business cycle, the seasonal component and the seasonally adjusted data);
// choosing one draws it as a data graph. The list is rebuilt whenever the page
// becomes active again, that is after every plot window it opened has closed.
#pragma once

#include <cstdint>

#include "steps/plotsteps.h"
#include "ui/pagecommon.h"

class QLabel;
class QListWidget;
class QPushButton;

// The texts of the six items, in the order in which they are offered.
extern const char* const PLOTDATAITEMS[SERIESITEMCOUNT];

class TFplotdata : public TFpage {
    Q_OBJECT
public:
    TFplotdata(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // Rebuilds the list from the flags: each offered item and an empty line;
    // the index variables get the items' rows (0, 2, 4, ...) or 99.
    void FormActivate();
    // Draws the item at INDEX as a data graph (PLOTTHESERIES); an empty line
    // does nothing.
    void LstSeriesPlotClick(int INDEX);
    void BtnRETURNClick();

    // The list index of each item, or ITEMNOTOFFERED.
    std::int32_t DATAITEM = ITEMNOTOFFERED;
    std::int32_t TRENDITEM = ITEMNOTOFFERED;
    std::int32_t RESIDUALSITEM = ITEMNOTOFFERED;
    std::int32_t BICYCLEITEM = ITEMNOTOFFERED;
    std::int32_t SEASONALITEM = ITEMNOTOFFERED;
    std::int32_t ADJUSTEDITEM = ITEMNOTOFFERED;

    QLabel* LblCaption;
    QListWidget* LstSeriesPlot;
    QPushButton* BtnRETURN;

protected:
    void FormShow() override;
};
