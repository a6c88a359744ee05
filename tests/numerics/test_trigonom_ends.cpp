// End values of a centred twofold difference: replaced by the value one
// seasonal period inside the sample, or by the neighbour when the series is
// shorter than a period.
#include <gtest/gtest.h>

#include "numerics/trigonom.h"

namespace {

struct EndsCase {
    const char* what;
    int frequency;
    int points;
    int firstFrom;  // the index whose value y[0] takes
    int lastFrom;   // the index whose value y[T - 1] takes
};

const EndsCase ENDSCASES[] = {
    {"monthly, 40 points", MONTHLY, 40, 12, 27},
    {"quarterly, 40 points", QUARTERLY, 40, 4, 35},
    {"annual, 40 points", ANNUAL, 40, 1, 38},
    {"undated, 40 points", OTHER, 40, 1, 38},
    {"monthly, 14 points: one period just fits", MONTHLY, 14, 12, 1},
    {"monthly, 13 points: too short for a period", MONTHLY, 13, 1, 11},

    {"quarterly, 5 points: too short for a period", QUARTERLY, 5, 1, 3},
    {"annual, 3 points", ANNUAL, 3, 1, 1},
};

}  // namespace

TEST(FillTheEnds, TakesTheValueOnePeriodInside)
{
    for (const EndsCase& c : ENDSCASES) {
        SCOPED_TRACE(c.what);
        RBOX box;
        box.NOPUNCT = c.points;
        box.DATAFREQUENCY = c.frequency;
        LONGVECTOR y;
        y.fill(-999);
        for (int t = 0; t < c.points; ++t) y[t] = 100 + t;
        const RBOX before = box;
        FILLTHEENDS(box, y);
        EXPECT_EQ(y[0], 100 + c.firstFrom);
        EXPECT_EQ(y[c.points - 1], 100 + c.lastFrom);
        for (int t = 1; t < c.points - 1; ++t) EXPECT_EQ(y[t], 100 + t) << "t = " << t;
        EXPECT_EQ(y[c.points], -999);
        EXPECT_EQ(y[-1], -999);
        EXPECT_EQ(box.NOPUNCT, before.NOPUNCT);
        EXPECT_EQ(box.YMAX, before.YMAX);
    }
}

TEST(FillTheEnds, SeriesWithoutComputedValueLeftAlone)
{
    for (int points : {1, 2}) {
        RBOX box;
        box.NOPUNCT = points;
        box.DATAFREQUENCY = MONTHLY;
        LONGVECTOR y;
        y.fill(-999);
        for (int t = 0; t < points; ++t) y[t] = 100 + t;
        FILLTHEENDS(box, y);
        for (int t = 0; t < points; ++t) EXPECT_EQ(y[t], 100 + t);
        EXPECT_EQ(y[points], -999);
    }
}
