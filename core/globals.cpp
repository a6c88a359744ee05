#include "core/globals.h"

#include <cmath>
#include <limits>

std::int32_t ROUNDEVEN(double x)
{
    if (!std::isfinite(x)) return 0;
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
    const std::int32_t HW = ROUNDEVEN(36.0 * BOXWIDTH / 2.54);
    const std::int32_t HH = ROUNDEVEN(14.5 * BOXHEIGHT);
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
    if (BOXHEIGHT > 12) BOXHEIGHT = 12;
    if (BOXHEIGHT < 4) BOXHEIGHT = 4;
    if (BOXWIDTH > 18) BOXWIDTH = 18;
    if (BOXWIDTH < 6) BOXWIDTH = 6;
    const std::int32_t HW = ROUNDEVEN(36.0 * BOXWIDTH / 2.54);
    const std::int32_t HH = ROUNDEVEN(14.5 * BOXHEIGHT);
    SCREENBOX.X0 = 450;
    SCREENBOX.Y0 = 340;
    SCREENBOX.X1 = 450 - HW;
    SCREENBOX.Y1 = 340 - HH;
    SCREENBOX.X2 = 450 + HW;
    SCREENBOX.Y2 = 340 + HH;
    POSTBOX.X1 = 0;
    POSTBOX.Y1 = 0;
    POSTBOX.X2 = 2 * ROUNDEVEN(36.0 * BOXWIDTH / 2.54);
    POSTBOX.Y2 = 2 * ROUNDEVEN(36.0 * BOXHEIGHT / 2.54);
    s.NOPAGEPARAMETERS = false;
}
