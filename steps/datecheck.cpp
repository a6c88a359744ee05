/*
 * Checks the texts typed for a start date and stores them as numbers in the session's STARTDATE.
 * CHECKSTARTDATE picks the checks by data frequency; a quarter or month is checked before the
 * year, whose text must pass CHECKYEARTEXT before CHECKTHEYEAR sees it. A refusal shows its
 * message through the host. STARTDATE is written as each check runs, so it may be partly updated
 * when the result is false.
 */
#include "steps/datecheck.h"

#include <cstdint>
#include <iterator>

#include "core/utils.h"

const std::string MSGYEAR = "The beginning year is implausible. Please enter another year, or else clear the edit box";
const std::string MSGQUARTER = "Enter Q1, Q2, Q3, or Q4 to signify a start date, or else clear the edit box";
const std::string MSGMONTH =
    "Enter a month from January to December or some abbreviation "
    "thereof to signify the beginning date, or else clear the edit box";

const KeyRule yearKeys = {BoxKeys::digits, MSGNUMERICONLY};

static std::string lowerCase(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool CHECKTHEYEAR(Host& host, const std::string& text, DATERECORD& STARTDATE)
{
    if (text.empty()) {
        STARTDATE.YEARINT = 0;
        return true;
    }
    std::int32_t year = 0;
    if (readYear(text, year) != TypedNumber::number) {
        // Not digits, or too many for 32 bits: no year could be meant.
        host.message(MSGYEAR);
        return false;
    }
    // Stored before the range test, so 1065 is refused yet stays in YEARINT.
    STARTDATE.YEARINT = year;
    if (year >= FIRSTYEAR && year <= LASTYEAR) return true;
    host.message(MSGYEAR);
    return false;
}

bool CHECKTHEQUARTERS(Host& host, const std::string& text, DATERECORD& STARTDATE)
{
    const std::string q = lowerCase(text);
    if (q.empty()) {
        STARTDATE.QUARTINT = 0;
        return true;
    }
    static const char* const NAMES[] = {"q1", "q2", "q3", "q4"};
    for (int k = 0; k < static_cast<int>(std::size(NAMES)); ++k) {
        if (q == NAMES[k]) {
            STARTDATE.QUARTINT = k + 1;
            return true;
        }
    }
    STARTDATE.QUARTINT = REFUSEDDATE;
    host.message(MSGQUARTER);
    return false;
}

bool CHECKTHEMONTHS(Host& host, const std::string& text, DATERECORD& STARTDATE)
{
    const std::string m = lowerCase(text);
    if (m.empty()) {
        STARTDATE.MONTHINT = 0;
        return true;
    }
    static const char* const NAMES[] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};
    int found = 0;
    // The loop runs on after a match, so the last month wins: "ma" fits march (3) and may (5) and
    // gives 5.
    for (int k = 0; k < static_cast<int>(std::size(NAMES)); ++k)
        if (THESTRINGCONTAINS(m, NAMES[k])) found = k + 1;
    if (found > 0) {
        STARTDATE.MONTHINT = found;
        return true;
    }
    STARTDATE.MONTHINT = REFUSEDDATE;
    host.message(MSGMONTH);
    return false;
}

bool CHECKYEARTEXT(Host& host, const std::string& text)
{
    std::int32_t year = 0;
    // Digits too many for 32 bits pass here; CHECKTHEYEAR refuses them with MSGYEAR.
    if (readYear(text, year) != TypedNumber::notNumber) return true;
    host.message(MSGNUMERICONLY);
    return false;
}

bool CHECKSTARTDATE(SESSION& S, Host& host, const std::string& YEARTEXT, const std::string& PARTTEXT)
{
    // The && limits a bad year to one message: text refused by CHECKYEARTEXT never reaches
    // CHECKTHEYEAR, so YEARINT keeps its old value.
    auto year = [&] { return CHECKYEARTEXT(host, YEARTEXT) && CHECKTHEYEAR(host, YEARTEXT, S.STARTDATE); };
    switch (S.DATABOX.DATAFREQUENCY) {
    case ANNUAL: return year();
    case QUARTERLY: {
        // Held in a variable so that a refused quarter does not short-circuit the year check.
        const bool quarter = CHECKTHEQUARTERS(host, PARTTEXT, S.STARTDATE);
        return year() && quarter;
    }
    case MONTHLY: {
        const bool month = CHECKTHEMONTHS(host, PARTTEXT, S.STARTDATE);
        return year() && month;
    }
    default: return true;
    }
}
