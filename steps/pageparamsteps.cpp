#include "steps/pageparamsteps.h"

const char* const MSGNOVALIDSIZES = "You must enter valid numbers for the width and the height!";
const char* const MSGNOVALIDWIDTH = "You must enter a valid number for the width!";
const char* const MSGNOVALIDHEIGHT = "You must enter a valid numbers for the height!";

namespace {
// Checks one box; true with the value clamped to lo..hi when valid.
bool enterSize(EntryBox& box, const std::string& text, double lo, double hi, double& size)
{
    double value = 0;
    // A decimal string (DECIMALSTRING: an optional minus, digits with at most
    // one full stop); a lone sign or full stop is no number: it counts as
    // invalid, as does a number too large for a double.
    if (readDecimal(text, value, LeadingSign::minus) == TypedNumber::number) {
        box.markRefused(false);
        if (value < lo) value = lo;
        if (value > hi) value = hi;
        size = value;
        return true;
    }
    box.markRefused(true);
    return false;
}
}  // namespace

bool ENTERBOXWIDTH(SESSION& S, EntryBox& box, const std::string& TEXT)
{
    S.VALIDWDT = enterSize(box, TEXT, MINBOXWIDTH, MAXBOXWIDTH, S.BOXWIDTH);
    return S.VALIDWDT;
}

bool ENTERBOXHEIGHT(SESSION& S, EntryBox& box, const std::string& TEXT)
{
    S.VALIDHGT = enterSize(box, TEXT, MINBOXHEIGHT, MAXBOXHEIGHT, S.BOXHEIGHT);
    return S.VALIDHGT;
}

bool ACCEPTPAGEPARAMETERS(SESSION& S, Host& host)
{
    if (!S.VALIDWDT && !S.VALIDHGT) {
        host.message(MSGNOVALIDSIZES);
    } else if (!S.VALIDWDT) {
        host.message(MSGNOVALIDWIDTH);
    } else if (!S.VALIDHGT) {
        host.message(MSGNOVALIDHEIGHT);
    } else {
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        return true;
    }
    return false;
}
