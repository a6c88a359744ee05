// Session reset and frame geometry.
#include <gtest/gtest.h>

#include <memory>

#include "core/globals.h"

TEST(Session, StartResetsOnlyTheListedState)
{
    auto s = std::make_unique<SESSION>();
    s->THEREISDATA = s->ENOUGHDATA = s->LOGSTAKEN = s->WEHAVEATRENDCYCLE = s->REOPENFREQFILTERS = true;
    s->WEHAVEAPOLYTREND = true;  // not part of the reset
    // DIFFORDER and NOPUNCT sit in the same DATABOX but fare differently: the start zeroes the
    // first and keeps the second, so the box must not be cleared as a whole.
    s->DATABOX.DIFFORDER = 2;
    s->DATABOX.NOPUNCT = 40;
    s->DATAVECTOR[3] = 7;
    s->BOXWIDTH = 12;
    s->SCREENBOX.XC = 100;
    s->LEGEND = "x";
    STARTSESSION(*s);
    EXPECT_TRUE(s->NOPAGEPARAMETERS);
    EXPECT_FALSE(s->THEREISDATA || s->ENOUGHDATA || s->LOGSTAKEN || s->WEHAVEATRENDCYCLE || s->REOPENFREQFILTERS);
    EXPECT_TRUE(s->WEHAVEAPOLYTREND);
    EXPECT_EQ(s->DATABOX.DIFFORDER, 0);
    EXPECT_EQ(s->DATABOX.NOPUNCT, 40);
    EXPECT_EQ(s->DATAVECTOR[3], 7);
    EXPECT_EQ(s->BOXWIDTH, 12);
    EXPECT_EQ(s->SCREENBOX.XC, 0);
    EXPECT_EQ(s->LEGEND, "");
    EXPECT_EQ(s->DATANAME, "an unnamed series");
}

TEST(Session, EveryFlagIsResetOrKeptAsTheStartSays)
{
    // Every truth value of the session, with what a session start leaves in it:
    // the listed flags false (NOPAGEPARAMETERS true), all others as they were.
    struct Flag {
        const char* name;
        // A pointer to member names the flag without an object, so this one table serves both to
        // set the flags before the start and to check them after it, in a fresh session each
        // round.
        bool SESSION::*flag;
        bool reset;  // the start sets it (to false, NOPAGEPARAMETERS to true)
    };
    const Flag flags[] = {
        {"NOPAGEPARAMETERS", &SESSION::NOPAGEPARAMETERS, true},
        {"PSPICT", &SESSION::PSPICT, false},
        {"TEXFORMAT", &SESSION::TEXFORMAT, false},
        {"THEREISDATA", &SESSION::THEREISDATA, true},
        {"ENOUGHDATA", &SESSION::ENOUGHDATA, true},
        {"BADELEMENTS", &SESSION::BADELEMENTS, false},
        {"LOGSTAKEN", &SESSION::LOGSTAKEN, true},
        {"MEANADJUSTEDDATA", &SESSION::MEANADJUSTEDDATA, true},
        {"TRENDEDDATA", &SESSION::TRENDEDDATA, false},
        {"WEHAVEAPOLYTREND", &SESSION::WEHAVEAPOLYTREND, false},
        {"WEHAVEPOLYRESIDUALS", &SESSION::WEHAVEPOLYRESIDUALS, false},
        {"WEHAVETRENDRESIDUALS", &SESSION::WEHAVETRENDRESIDUALS, true},
        {"WEHAVEATRENDCYCLE", &SESSION::WEHAVEATRENDCYCLE, true},
        {"WEHAVEABUSINESSCYCLE", &SESSION::WEHAVEABUSINESSCYCLE, true},
        {"WEHAVESEASONALCOMPONENT", &SESSION::WEHAVESEASONALCOMPONENT, true},
        {"WEHAVEDEASONALISEDDATA", &SESSION::WEHAVEDEASONALISEDDATA, true},
        {"WEHAVEFOURIERRESIDUALS", &SESSION::WEHAVEFOURIERRESIDUALS, false},
        {"DATAEXTRAPOLATED", &SESSION::DATAEXTRAPOLATED, false},
        {"REOPENFREQFILTERS", &SESSION::REOPENFREQFILTERS, true},
        {"NEXTFORM", &SESSION::NEXTFORM, false},
        {"FINDTURNPOINTS", &SESSION::FINDTURNPOINTS, true},
        {"PLOTTURNINGPTS", &SESSION::PLOTTURNINGPTS, false},
        {"VALIDWDT", &SESSION::VALIDWDT, false},
        {"VALIDHGT", &SESSION::VALIDHGT, false},
        {"ROTATED", &SESSION::ROTATED, false},
    };
    // Both rounds are needed. A flag cleared by the start is proved only when it was true before,
    // NOPAGEPARAMETERS only when it was false, and a flag that must be kept could pass one round
    // by chance if the start forced it to a fixed value.
    for (const bool before : {true, false}) {
        auto s = std::make_unique<SESSION>();
        for (const Flag& f : flags) (*s).*f.flag = before;
        s->POLYWEIGHTS.MAXWGTENTERED = before;
        s->DATABOX.DATAFREQUENCY = QUARTERLY;
        s->POLYWEIGHTS.WEIGHTSCHEME = CASTLEWGTS;
        s->POLYWEIGHTS.MAXWGT = 5;
        s->GRAPHTYPE = DATAGRAPH;
        s->BOXHEIGHT = 6;
        s->FILTERSPEC.FILTERFAMILY = HENDERSON;
        s->TRENDBOX.NOPUNCT = 12;
        STARTSESSION(*s);
        for (const Flag& f : flags) {
            // LOGSTAKEN is expected false in both rounds, NOPAGEPARAMETERS true in both, and
            // PSPICT true in the first and false in the second.
            const bool expected = f.reset ? f.flag == &SESSION::NOPAGEPARAMETERS : before;
            EXPECT_EQ((*s).*f.flag, expected) << f.name << " set to " << before << " before the start";
        }
        // The weights page's memory and everything else outlive the start.
        EXPECT_EQ(s->POLYWEIGHTS.MAXWGTENTERED, before);
        EXPECT_EQ(s->POLYWEIGHTS.WEIGHTSCHEME, CASTLEWGTS);
        EXPECT_EQ(s->POLYWEIGHTS.MAXWGT, 5);
        EXPECT_EQ(s->DATABOX.DATAFREQUENCY, QUARTERLY);
        EXPECT_EQ(s->GRAPHTYPE, DATAGRAPH);
        EXPECT_EQ(s->BOXHEIGHT, 6);
        EXPECT_EQ(s->FILTERSPEC.FILTERFAMILY, HENDERSON);
        EXPECT_EQ(s->TRENDBOX.NOPUNCT, 12);
    }
}

TEST(Session, InitialiseIboxCentresTheFrame)
{
    struct Case {
        double w, h;
        int wdt, hgt;
    };
    // The expected sizes follow 85/3 units of the frame per unit of width and 29 per unit of
    // height: 18 gives 510 and 12 gives 348, while 6 gives 170 and 4 gives 116.
    for (const Case c : {Case{18, 12, 510, 348}, Case{6, 4, 170, 116}}) {
        IBOX box;
        box.XC = 960;
        box.YC = 540;
        double w = c.w, h = c.h;
        INITIALISEIBOX(box, w, h);
        EXPECT_EQ(box.BOXWDT, c.wdt);
        EXPECT_EQ(box.BOXHGT, c.hgt);
        // The centre has to be set before the call, as the corners are measured from it: the first
        // case gives X1 = 960 - 255 = 705 and Y2 = 540 + 174 = 714.
        EXPECT_EQ(box.X1, 960 - c.wdt / 2);
        EXPECT_EQ(box.Y2, 540 + c.hgt / 2);
        EXPECT_TRUE(box.DOFRAME && box.DOMARKS && box.XSCALE && box.YSCALE);
    }
}

TEST(Session, PageParametersClampAndLayOut)
{
    struct Case {
        double w, h, cw, ch;
        // hw and hh are half the width and height of the screen box; postx2 and posty2 are the far
        // corner of the post box.
        int hw, hh, postx2, posty2;
    };
    // The post box uses 85/3 in both directions and doubles the rounded half: height 4 gives
    // 56.67, so 57 and then 114, whereas the screen box takes 29 and gets a half-height of 58.
    // Width 25 is cut to 18 and height 2 raised to 4 before any of this.
    const Case cases[] = {
        {25, 2, 18, 4, 255, 58, 510, 2 * 57},
        {9, 3.75, 9, 4, 128, 58, 256, 2 * 57},  // 3.75 is raised to 4 by the clamp
        {9, 6, 9, 6, 128, 87, 256, 170},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SESSION>();
        s->NOPAGEPARAMETERS = true;
        // Copies, because PAGEPARAMETERS writes the clamped size back through these arguments and
        // the table is const.
        double w = c.w, h = c.h;
        PAGEPARAMETERS(*s, s->SCREENBOX, s->POSTBOX, w, h);
        EXPECT_EQ(w, c.cw);
        EXPECT_EQ(h, c.ch);
        EXPECT_EQ(s->SCREENBOX.X1, 450 - c.hw);
        EXPECT_EQ(s->SCREENBOX.Y2, 340 + c.hh);
        EXPECT_EQ(s->SCREENBOX.X0, 450);
        EXPECT_EQ(s->POSTBOX.X2, c.postx2);
        EXPECT_EQ(s->POSTBOX.Y2, c.posty2);
        // The flag went in true, so this shows that the call itself clears it.
        EXPECT_FALSE(s->NOPAGEPARAMETERS);
    }
    // the ties-to-even rounding of the half-sizes
    IBOX box;
    // Called directly, INITIALISEIBOX doesn't clamp: 3.75 stays and gives 54, where PAGEPARAMETERS
    // would lay out a height of 4 and give 58. The width is the tie: 9 * 85 / 3 / 2 = 127.5 goes
    // to the even 128.
    double w = 9, h = 3.75;
    INITIALISEIBOX(box, w, h);
    EXPECT_EQ(box.X2, 128);
    EXPECT_EQ(box.Y2, 54);  // round(54.375)
}

TEST(FixedArrays, BoundsAreTheDeclaredOnes)
{
    auto v = std::make_unique<LONGVECTOR>();
    (*v)[-2] = 1;
    (*v)[2500] = 2;
    EXPECT_EQ((*v)[-2] + (*v)[2500], 3);
    // Both ends count: 2500 + 2 + 1 = 2503 elements.
    EXPECT_EQ(LONGVECTOR::SIZE, 2503);
    EXPECT_EQ(IVECTOR::LOW, -10);
#ifdef TRENDEX_BOUNDS_CHECK
    // Only a build with the bounds check stops on this write, so the death test is compiled only
    // there.
    EXPECT_DEATH((*v)[2501] = 0, "outside -2..2500");
#endif
}
