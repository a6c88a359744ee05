// The start-date checks of the read-the-data dialog.
#include <gtest/gtest.h>

#include "steps/datecheck.h"
#include "tests/support/scripted_host.h"

namespace {

const std::string YEARTEXT = "The beginning year is implausible. Please enter another year, or else clear the edit box";
const std::string QUARTERTEXT = "Enter Q1, Q2, Q3, or Q4 to signify a start date, or else clear the edit box";
const std::string MONTHTEXT =
    "Enter a month from January to December or some abbreviation thereof to signify the beginning date, or else "
    "clear the edit box";

enum Check { YEAR, QUARTER, MONTH };

struct Case {
    Check check;
    std::string text;
    bool passes;
    int recorded;  // YEARINT, QUARTINT or MONTHINT afterwards
};

TEST(DateChecks, Table)
{
    const Case cases[] = {
        {YEAR, "1990", true, 1990},     {YEAR, "1066", true, 1066},     {YEAR, "2020", true, 2020},
        {YEAR, "", true, 0},            {YEAR, "1065", false, 1065},    {YEAR, "2021", false, 2021},
        {YEAR, "0", false, 0},          {YEAR, "99999999999999999999", false, -5},
        {YEAR, "19a4", false, -5},
        {QUARTER, "Q1", true, 1},       {QUARTER, "q4", true, 4},       {QUARTER, "", true, 0},
        {QUARTER, "Q5", false, 99},     {QUARTER, "Q1 ", false, 99},    {QUARTER, "1", false, 99},
        {MONTH, "Sept", true, 9},       {MONTH, "jan", true, 1},        {MONTH, "OCT", true, 10},
        {MONTH, "mar", true, 3},        {MONTH, "ju", true, 7},         {MONTH, "ma", true, 5},
        {MONTH, "a", true, 8},          {MONTH, "m", true, 12},         {MONTH, "December", true, 12},
        {MONTH, "", true, 0},           {MONTH, "may ", false, 99},     {MONTH, "june1990", false, 99},
        {MONTH, "9", false, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedHost host;
        DATERECORD date;
        date.YEARINT = -5;  // what an unreadable year leaves in place
        bool passed = false;
        int recorded = 0;
        std::string text;
        switch (c.check) {
        case YEAR:
            passed = CHECKTHEYEAR(host, c.text, date);
            recorded = date.YEARINT;
            text = YEARTEXT;
            break;
        case QUARTER:
            passed = CHECKTHEQUARTERS(host, c.text, date);
            recorded = date.QUARTINT;
            text = QUARTERTEXT;
            break;
        case MONTH:
            passed = CHECKTHEMONTHS(host, c.text, date);
            recorded = date.MONTHINT;
            text = MONTHTEXT;
            break;
        }
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(recorded, c.recorded);
        if (c.passes) EXPECT_TRUE(host.events.empty());
        else {
            ASSERT_EQ(host.events.size(), 1u);
            EXPECT_EQ(host.events[0].kind, HostEvent::Kind::Message);
            EXPECT_EQ(host.events[0].text, text);
        }
    }
}

}  // namespace
