/*
 * Transforms the session's data in place: mean adjustment, differences, logarithms or
 * anti-logarithms. TRANSFORMTHEDATA first makes sure that there are data, then passes the chosen
 * item to one helper. A helper refuses what has been done already where it keeps a mark of it,
 * calls the numerical routine, and reports the outcome by message. True means that the series was
 * changed.
 */
#include "steps/transformsteps.h"

#include "numerics/dataseg.h"

const char* const MSGNODATA = " There are no data";
const char* const MSGALREADYMEANADJUSTED = "you have already mean-adjusted the data";
const char* const MSGMEANADJUSTED = "The data are now mean-adlusted";
const char* const MSGFIRSTDIFFERENCES = "You have taken first differences of the data";
const char* const ASKSECONDDIFFERENCES =
    "You have already taken first differences of the data, Do you wish to take second differences?";
const char* const MSGALREADYSECONDDIFFS = "You have already taken second differences of the data";
const char* const MSGTOOSHORTTODIFFER =
    "The data have too few points for differences to be taken; the data are unchanged";
const char* const MSGALREADYLOGS = "You have already taken logarithms of the data";
const char* const MSGBADLOGELEMENTS =
    "The data contains elements with values which are zero or negative. "
    "The operation of taking logarithms of the data has been aborted";
const char* const MSGLOGSTAKEN = "The original data have been replaced by their logrithms";
const char* const MSGANTILOGSTAKEN = "The anti-logarithms of the data have been taken";
const char* const MSGANTILOGOVERFLOW =
    "The anti-logarithms of the data would exceed the range of the numbers; the data are unchanged";
const char* const MSGMEANOVERFLOW =
    "The mean of the data would exceed the range of the numbers; the data are unchanged";
const char* const MSGDIFFERENCEOVERFLOW =
    "The differences of the data would exceed the range of the numbers; the data are unchanged";

const char* const FIRSTDIFFPREFIX = "the first differences of ";
const char* const SECONDDIFFPREFIX = "the second differences of ";
const char* const LOGPREFIX = "the logarithms of ";

namespace {

// MEANADJUSTMENT's outcome is read from the mark it is given. The early return guarantees that the
// mark is false before the call, so finding it true afterwards can only mean success.
bool meanAdjustment(SESSION& S, Host& host)
{
    if (S.MEANADJUSTEDDATA) {
        host.message(MSGALREADYMEANADJUSTED);
        return false;
    }
    MEANADJUSTMENT(S.DATABOX, S.DATAVECTOR, S.MEANADJUSTEDDATA);
    // A refusal leaves the series and the mark as they were.
    if (!S.MEANADJUSTEDDATA) {
        host.message(MSGMEANOVERFLOW);
        return false;
    }
    host.message(MSGMEANADJUSTED);
    return true;
}

bool differences(SESSION& S, Host& host)
{
    // DIFFORDER counts the differences taken so far: 0 leads to the first, 1 to a question and
    // then the second, 2 to a refusal. Nothing in this function writes it, so the limit of two
    // depends on DIFFOFVECTOR, which receives DATABOX, keeping the count.
    const std::int32_t order = S.DATABOX.DIFFORDER;
    if (order == 2) {
        host.message(MSGALREADYSECONDDIFFS);
        return false;
    }
    // Any other order ends without a message and leaves the data alone.
    if (order != 0 && order != 1) return false;
    // A single point has no difference: refuse before asking anything.
    if (S.DATABOX.NOPUNCT < 2) {
        host.message(MSGTOOSHORTTODIFFER);
        return false;
    }
    if (order == 0) {
        if (!DIFFOFVECTOR(S.DATABOX, S.DATAVECTOR)) {
            host.message(MSGDIFFERENCEOVERFLOW);
            return false;
        }
        host.message(MSGFIRSTDIFFERENCES);
        // The name is changed only after the routine succeeds, so a refusal cannot leave a label
        // that the data do not match.
        S.DATANAME = FIRSTDIFFPREFIX + S.DATANAME;
        return true;
    }
    // Answering no is not an error: nothing is changed and no message follows, but the caller gets
    // false as for a refusal.
    if (!host.question(ASKSECONDDIFFERENCES)) return false;
    if (!DIFFOFVECTOR(S.DATABOX, S.DATAVECTOR)) {
        host.message(MSGDIFFERENCEOVERFLOW);
        return false;
    }
    S.DATANAME = SECONDDIFFPREFIX + S.DATANAME;
    return true;
}

bool logarithms(SESSION& S, Host& host)
{
    if (S.LOGSTAKEN) {
        host.message(MSGALREADYLOGS);
        return false;
    }
    // BADELEMENTS reports whether a zero or negative value was met, since such values have no real
    // logarithm. It is tested before the name gains its prefix.
    LOGOFVECTOR(S.DATABOX, S.DATAVECTOR, S.BADELEMENTS, S.LOGSTAKEN);
    if (S.BADELEMENTS) {
        host.message(MSGBADLOGELEMENTS);
        return false;
    }
    host.message(MSGLOGSTAKEN);
    S.DATANAME = LOGPREFIX + S.DATANAME;
    return true;
}

// LOGSTAKEN is not tested first, so the step also applies to data whose logarithms were never
// taken. It is passed on to the routine, and an overflow is reported through the return value.
bool antilogarithms(SESSION& S, Host& host)
{
    if (!ANTILOGOFVECTOR(S.DATABOX, S.DATAVECTOR, S.LOGSTAKEN)) {
        host.message(MSGANTILOGOVERFLOW);
        return false;
    }
    host.message(MSGANTILOGSTAKEN);
    return true;
}

}  // namespace

bool TRANSFORMTHEDATA(SESSION& S, Host& host, TRANSFORMITEM ITEM)
{
    // The helpers do not repeat this test, so they should be reached only through here.
    if (!S.THEREISDATA) {
        host.message(MSGNODATA);
        return false;
    }
    switch (ITEM) {
    case TRANSFORMITEM::SUBTRACTMEAN: return meanAdjustment(S, host);
    case TRANSFORMITEM::TAKEDIFFERENCES: return differences(S, host);
    case TRANSFORMITEM::TAKELOGARITHMS: return logarithms(S, host);
    case TRANSFORMITEM::TAKEANTILOGARITHMS: return antilogarithms(S, host);
    }
    // Reached only by an ITEM outside the four listed values; nothing is done.
    return false;
}
