// Plotting the series the session holds: "Plot the Data" of the get-the-data
// menu (and of trendex-cli plot --graph data), and the items of the
// plot-the-series menu.
#pragma once

#include "core/globals.h"
#include "core/host.h"

// The series of the plot-the-series menu, in the order in which it offers them.
enum class SERIESITEM { DATA, TREND, RESIDUALS, BUSINESSCYCLE, SEASONAL, ADJUSTED };
constexpr int SERIESITEMCOUNT = 6;

// The captions of the plots of the trend, residuals, cycle, seasonal and
// adjusted items.
extern const char* const TRENDITEMCAPTION;      // "trendItem"
extern const char* const RESIDUALSITEMCAPTION;  // "residualsItem"
extern const char* const BICYCLEITEMCAPTION;    // "bicycleItem"
extern const char* const SEASONALITEMCAPTION;   // "seasonalItem"
extern const char* const ADJUSTEDITEMCAPTION;   // "adjustedItem"

// The flag that offers the item: THEREISDATA, WEHAVEATRENDCYCLE, ...
bool SERIESOFFERED(const SESSION& S, SERIESITEM ITEM);

// LEGEND := the item's caption; GRAPHTYPE := DATAGRAPH; PLOTBOX := the item's
// record and PLOTVECTOR := its series; then the plot window. The trend and the
// seasonally adjusted series (which the seasonal adjustment leaves in
// TRENDVECTOR) are drawn on the data's record.
void PLOTTHESERIES(SESSION& S, Host& host, SERIESITEM ITEM);

// The data graph of the working series under the caption "The plot of N
// points of NAME": PLOTTHESERIES of the data.
void PLOTTHEDATA(SESSION& S, Host& host);
