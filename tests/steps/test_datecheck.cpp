// The start-date checks of the read-the-data dialog.
#include <gtest/gtest.h>

#include "steps/datecheck.h"
#include "tests/support/scripted_host.h"

namespace {

// The three refusal texts are compared for equality in the table test, so a rewording in the
// dialog has to be repeated here word for word.
const std::string YEARTEXT = "The beginning year is implausible. Please enter another year, or else clear the edit box";
const std::string QUARTERTEXT = "Enter Q1, Q2, Q3, or Q4 to signify a start date, or else clear the edit box";
const std::string MONTHTEXT =
    "Enter a month from January to December or some abbreviation thereof to signify the beginning date, or else "
    "clear the edit box";

// Selects both the function under test and the DATERECORD field that is read back.
enum class Check { YEAR, QUARTER, MONTH };

struct Case {
    Check check;
    std::string text;
    bool passes;
    int recorded;  // YEARINT, QUARTINT or MONTHINT afterwards
};

TEST(DateChecks, Table)
{
    // Years from 1066 to 2020 pass; 1065 and 2021 are refused yet still recorded, while unreadable
    // or overflowing text leaves the field as it was. An empty box passes and records 0. A refused
    // quarter or month records 99. The month rows fit a case-blind search in which the last name
    // containing the text wins: "ma" occurs in March and May and gives 5, "m" is last found in
    // December and gives 12. A trailing space is not trimmed, so "may " and "Q1 " fail.
    const Case cases[] = {
        {Check::YEAR, "1990", true, 1990},     {Check::YEAR, "1066", true, 1066},
        {Check::YEAR, "2020", true, 2020},     {Check::YEAR, "", true, 0},
        {Check::YEAR, "1065", false, 1065},    {Check::YEAR, "2021", false, 2021},
        {Check::YEAR, "0", false, 0},          {Check::YEAR, "99999999999999999999", false, -5},
        {Check::YEAR, "19a4", false, -5},      {Check::QUARTER, "Q1", true, 1},
        {Check::QUARTER, "q4", true, 4},       {Check::QUARTER, "", true, 0},
        {Check::QUARTER, "Q5", false, 99},     {Check::QUARTER, "Q1 ", false, 99},
        {Check::QUARTER, "1", false, 99},      {Check::MONTH, "Sept", true, 9},
        {Check::MONTH, "jan", true, 1},        {Check::MONTH, "OCT", true, 10},
        {Check::MONTH, "mar", true, 3},        {Check::MONTH, "ju", true, 7},
        {Check::MONTH, "ma", true, 5},         {Check::MONTH, "a", true, 8},
        {Check::MONTH, "m", true, 12},         {Check::MONTH, "December", true, 12},
        {Check::MONTH, "", true, 0},           {Check::MONTH, "may ", false, 99},
        {Check::MONTH, "june1990", false, 99}, {Check::MONTH, "9", false, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new host for each row, so the event count below belongs to that row alone.
        ScriptedHost host;
        DATERECORD date;
        date.YEARINT = -5;  // what an unreadable year leaves in place
        bool passed = false;
        int recorded = 0;
        std::string text;
        switch (c.check) {
        case Check::YEAR:
            passed = CHECKTHEYEAR(host, c.text, date);
            recorded = date.YEARINT;
            text = YEARTEXT;
            break;
        case Check::QUARTER:
            passed = CHECKTHEQUARTERS(host, c.text, date);
            recorded = date.QUARTINT;
            text = QUARTERTEXT;
            break;
        case Check::MONTH:
            passed = CHECKTHEMONTHS(host, c.text, date);
            recorded = date.MONTHINT;
            text = MONTHTEXT;
            break;
        }
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(recorded, c.recorded);
        // A passing check must be silent; a failing one must produce exactly one event, the
        // message of its own kind.
        if (c.passes)
            EXPECT_TRUE(host.events.empty());
        else {
            // ASSERT rather than EXPECT, because the next lines index events[0].
            ASSERT_EQ(host.events.size(), 1u);
            EXPECT_EQ(host.events[0].kind, HostEvent::Kind::Message);
            EXPECT_EQ(host.events[0].text, text);
        }
    }
}

}  // namespace
