// The steps of the page-parameters page: the checks of the two size boxes,
// whose validity the session keeps for the whole run (VALIDWDT, VALIDHGT),
// and RETURN, which lays out the frame once both sizes are valid.
#pragma once

#include <string>

#include "core/globals.h"
#include "core/host.h"
#include "steps/stepcommon.h"

extern const char* const MSGNOVALIDSIZES;   // neither size valid
extern const char* const MSGNOVALIDWIDTH;   // the width not valid
extern const char* const MSGNOVALIDHEIGHT;  // the height not valid

// The width box when it loses the focus: a decimal number turns the box black
// and is stored in BOXWIDTH clamped to MINBOXWIDTH .. MAXBOXWIDTH; anything
// else (a lone sign or point included) turns it red and leaves BOXWIDTH as it
// was. VALIDWDT := whether the text was valid, which is returned.
bool ENTERBOXWIDTH(SESSION& S, EntryBox& box, const std::string& TEXT);
// The same for the height, MINBOXHEIGHT .. MAXBOXHEIGHT, and VALIDHGT.
bool ENTERBOXHEIGHT(SESSION& S, EntryBox& box, const std::string& TEXT);

// RETURN: refused with a message while a size is not valid; otherwise
// PAGEPARAMETERS lays out the frame, and true: the page closes.
bool ACCEPTPAGEPARAMETERS(SESSION& S, Host& host);
