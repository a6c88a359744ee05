// The periodogram menu: one item for each series the session holds (the data
// and, once computed, the trend, the business cycle, the seasonal component,
// the polynomial-trend residuals and the Fourier residuals); choosing one
// plots its periodogram. The list is rebuilt whenever the page becomes active
// again, that is after every plot window or message it opened has closed.
#pragma once

#include <cstdint>

#include "steps/periodogramsteps.h"
#include "ui/pagecommon.h"

class QLabel;
class QListWidget;
class QPushButton;

// The texts of the six items, in the order in which they are offered.
extern const char* const PERIODOGRAMITEMS[PERIODOGRAMITEMCOUNT];

class TFperiodgram : public TFpage {
    Q_OBJECT
public:
    TFperiodgram(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // Rebuilds the list from the flags: each offered item and an empty line;
    // the index variables get the items' rows (0, 2, 4, ...) or 99.
    void FormActivate();
    // Plots the periodogram of the item at INDEX (PERIODOGRAMOF); an empty
    // line does nothing.
    void ListPeriogramClick(int INDEX);
    void BtnRETURNClick();

    // The list index of each item, or ITEMNOTOFFERED.
    std::int32_t DATAITEM = ITEMNOTOFFERED;
    std::int32_t TRENDITEM = ITEMNOTOFFERED;
    std::int32_t BICYCLEITEM = ITEMNOTOFFERED;
    std::int32_t SEASONALITEM = ITEMNOTOFFERED;
    std::int32_t RESIDUALSITEM = ITEMNOTOFFERED;
    std::int32_t FOURIERRESITEM = ITEMNOTOFFERED;

    QLabel* LblAdvice;
    QListWidget* ListPeriogram;
    QLabel* AdviceLabel;
    QPushButton* BtnRETURN;

protected:
    void FormShow() override;
};
