// The periodograms the periodogram menu and the get-the-data menu plot: of the
// data and of each component the session holds, under their captions, with
// the refusal of a series too short.
#pragma once

#include "core/globals.h"
#include "core/host.h"

// The series of the periodogram menu, in the order in which it offers them.
enum class PERIODOGRAMITEM { DATA, TREND, BUSINESSCYCLE, SEASONAL, RESIDUALS, FOURIERRESIDUALS };
constexpr int PERIODOGRAMITEMCOUNT = 6;

// The flag that offers the item: THEREISDATA, WEHAVEATRENDCYCLE, ...
bool PERIODOGRAMOFFERED(const SESSION& S, PERIODOGRAMITEM ITEM);

// The caption of the item's periodogram ("The periodogram of " and the
// series' name for the data, ...).
std::string PERIODOGRAMCAPTION(const SESSION& S, PERIODOGRAMITEM ITEM);

// Computes the periodogram of DATAVECTOR (with its record DATABOX) into
// SPECTRAVECTOR and SPECTRABOX and shows it as a PERIODOGRAPH under the
// caption the caller has put in LEGEND. A series of fewer than ENOUGHPOINTS
// is refused with "There are N data points. More points are needed for
// calculating the periodogram", ENOUGHDATA := false and no plot; false then.
bool PLOTTHEPERIODOGRAM(SESSION& S, Host& host, const RBOX& DATABOX, RBOX& SPECTRABOX, IBOX& SCREENBOX,
                        const IBOX& POSTBOX, const LONGVECTOR& DATAVECTOR, POINTSVECTOR& SPECTRAVECTOR);

// LEGEND := the item's caption, then PLOTTHEPERIODOGRAM of its record and
// series (the Fourier residuals are kept in PLOTVECTOR). True when plotted.
bool PERIODOGRAMOF(SESSION& S, Host& host, PERIODOGRAMITEM ITEM);

// The periodogram of the working series (the menu's data item, the
// get-the-data menu's row 12 and trendex-cli periodogram).
bool PERIODOGRAMOFTHEDATA(SESSION& S, Host& host);
