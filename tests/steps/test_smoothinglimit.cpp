// The smoothing parameter of the Hodrick-Prescott filter, checked on the
// Wiener-Kolmogorov page and on the frequency-filter page: one limit of
// 20,000 for both. The two pages' steps are used together here, which their
// headers once could not be (each defined the limit of its own).
#include <gtest/gtest.h>

#include <string>

#include "steps/freqsteps.h"
#include "steps/wienersteps.h"
#include "tests/support/scripted_host.h"

namespace {

struct LambdaCase {
    const char* text;
    bool accepted;
};

const LambdaCase LAMBDACASES[] = {
    {"1600", true},
    {"20000", true},
    {"20000.5", false},
    {"125000", false},
};

TEST(SmoothingLimit, BothPagesAcceptUpTo20000AndRefuseAboveWithTheirMessages)
{
    for (const LambdaCase& c : LAMBDACASES) {
        SCOPED_TRACE(c.text);
        SESSION S;
        ScriptedHost wienerHost;
        SilentBox box;
        bool specified = false;
        CHECKHODRICKPRESCOTT(S, wienerHost, WIENEREDIT{box, c.text}, specified);
        EXPECT_EQ(specified, c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(wienerHost.messages().size(), 1U);
            EXPECT_EQ(wienerHost.messages()[0], "The value must be greater than 0 and no greater than 20,000");
        }

        ScriptedHost frequencyHost;
        FILTERRECORD spec;
        EXPECT_EQ(CHECKHODRICKPRESCOTTFREQUENCYFILTER(frequencyHost, c.text, spec), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(frequencyHost.messages().size(), 1U);
            EXPECT_EQ(frequencyHost.messages()[0], "The smoothing parameter must be in the interval [0, 20,000]");
        }
    }
}

}  // namespace
