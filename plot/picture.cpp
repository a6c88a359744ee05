/*
 * Lays out the frame on a copy of the session's box, centred at half the width and height.
 */
#include "plot/picture.h"

IBOX pictureFrame(const SESSION& S, int width, int height)
{
    IBOX box = S.SCREENBOX;
    box.XC = width / 2;
    box.YC = height / 2;
    double boxWidth = S.BOXWIDTH;
    double boxHeight = S.BOXHEIGHT;
    INITIALISEIBOX(box, boxWidth, boxHeight);
    return box;
}
