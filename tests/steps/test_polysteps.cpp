// The steps of the regression and weights pages: the degree and weight boxes,
// the weights page's memory, the fits against the tests' least-squares
// reference, and the coefficient list.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "steps/polysteps.h"
#include "tests/support/comma_locale.h"
#include "tests/support/least_squares.h"
#include "tests/support/scripted_host.h"

TEST(CoefficientList, TheGeneralTenDigitFormat)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1.5, "1.5"},           {-0.25, "-0.25"},        {0, "0"},
        {-0.0, "0"},            {0.000001234, "1.234E-6"}, {12345678901.0, "1.23456789E10"},
        {0.5, "0.5"},           {100, "100"},            {1234567890, "1234567890"},
        {0.00001234, "0.00001234"}, {1.0 / 3, "0.3333333333"}, {-2.0 / 3, "-0.6666666667"},
        {9999999999.6, "1E10"}, {-1e-7, "-1E-7"},        {1e20, "1E20"},
        {123.456, "123.456"},   {2.0000000000004, "2"},  {1.23456789012e-12, "1.23456789E-12"},
    };
    for (const Case& c : cases) EXPECT_EQ(GENERALTENDIGITS(c.value), c.text) << c.value;
}

