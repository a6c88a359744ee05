/*
 * Resets the session between series and turns frame sizes in centimetres into whole-pixel
 * rectangles. STARTSESSION raises NOPAGEPARAMETERS and PAGEPARAMETERS lowers it once it has
 * limited the sizes and laid out both frames. INITIALISEIBOX applies no limits and builds around
 * XC and YC, which STARTSESSION zeroes, so the centre has to be set before it is called.
 */
#include "core/globals.h"

#include <cmath>
#include <limits>

std::int32_t ROUNDEVEN(double x)
{
    // NaN would pass both range tests below and reach the cast, which is undefined for it;
    // infinities give 0 too, not a limit.
    if (!std::isfinite(x)) return 0;
    // So 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(x);  // default rounding mode: ties to even
    if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

void STARTSESSION(SESSION& s)
{
    s.SCREENBOX.XC = 0;
    s.SCREENBOX.YC = 0;
    s.NOPAGEPARAMETERS = true;
    s.LOGSTAKEN = false;
    s.DATABOX.DIFFORDER = 0;
    s.LEGEND.clear();
    s.DATANAME = DEFAULTDATANAME;
    s.DATEFORM = 0;
    s.THEREISDATA = false;
    s.ENOUGHDATA = false;
    s.MEANADJUSTEDDATA = false;
    s.WEHAVEATRENDCYCLE = false;
    s.WEHAVETRENDRESIDUALS = false;
    s.WEHAVEABUSINESSCYCLE = false;
    s.WEHAVESEASONALCOMPONENT = false;
    s.WEHAVEDEASONALISEDDATA = false;
    s.REOPENFREQFILTERS = false;
    s.FINDTURNPOINTS = false;
}

void INITIALISEIBOX(IBOX& SCREENBOX, double& BOXWIDTH, double& BOXHEIGHT)
{
    // Half the size is rounded and then used on both sides, so the frame is symmetric and its size
    // even: a height of 5 gives 72.5, rounded to 72, and BOXHGT 144.
    const std::int32_t HW = ROUNDEVEN(POINTSPERINCH / 2 * BOXWIDTH / CMPERINCH);
    const std::int32_t HH = ROUNDEVEN(PIXELSDOWN / 2 * BOXHEIGHT);
    SCREENBOX.X1 = SCREENBOX.XC - HW;
    SCREENBOX.Y1 = SCREENBOX.YC - HH;
    SCREENBOX.X2 = SCREENBOX.XC + HW;
    SCREENBOX.Y2 = SCREENBOX.YC + HH;
    SCREENBOX.BOXWDT = SCREENBOX.X2 - SCREENBOX.X1;
    SCREENBOX.BOXHGT = SCREENBOX.Y2 - SCREENBOX.Y1;
    SCREENBOX.DOFRAME = true;
    SCREENBOX.DOMARKS = true;
    SCREENBOX.YSCALE = true;
    SCREENBOX.XSCALE = true;
}

void PAGEPARAMETERS(SESSION& s, IBOX& SCREENBOX, IBOX& POSTBOX, double& BOXWIDTH, double& BOXHEIGHT)
{
    // The limits are written back through the references, so the caller's own sizes change.
    if (BOXHEIGHT > MAXBOXHEIGHT) BOXHEIGHT = MAXBOXHEIGHT;
    if (BOXHEIGHT < MINBOXHEIGHT) BOXHEIGHT = MINBOXHEIGHT;
    if (BOXWIDTH > MAXBOXWIDTH) BOXWIDTH = MAXBOXWIDTH;
    if (BOXWIDTH < MINBOXWIDTH) BOXWIDTH = MINBOXWIDTH;
    const std::int32_t HW = ROUNDEVEN(POINTSPERINCH / 2 * BOXWIDTH / CMPERINCH);
    const std::int32_t HH = ROUNDEVEN(PIXELSDOWN / 2 * BOXHEIGHT);
    // The provisional origin: the middle of a 900 by 680 area.
    constexpr std::int32_t XMIDDLE = 450;
    constexpr std::int32_t YMIDDLE = 340;
    SCREENBOX.X0 = XMIDDLE;
    SCREENBOX.Y0 = YMIDDLE;
    // At 18 by 12 cm HW is 255 and HH 174, so the frame runs from (195, 166) to (705, 514).
    SCREENBOX.X1 = XMIDDLE - HW;
    SCREENBOX.Y1 = YMIDDLE - HH;
    SCREENBOX.X2 = XMIDDLE + HW;
    SCREENBOX.Y2 = YMIDDLE + HH;
    // The printed frame, in points of 1/72 inch both ways.
    POSTBOX.X1 = 0;
    POSTBOX.Y1 = 0;
    POSTBOX.X2 = 2 * ROUNDEVEN(POINTSPERINCH / 2 * BOXWIDTH / CMPERINCH);
    // Height uses the point scale here, not PIXELSDOWN: 12 cm gives 340, against 348 on screen.
    POSTBOX.Y2 = 2 * ROUNDEVEN(POINTSPERINCH / 2 * BOXHEIGHT / CMPERINCH);
    s.NOPAGEPARAMETERS = false;
}
