// What is typed into the edit boxes of the pages, read in one place: one
// reader per kind of box (a whole number, a decimal number, a year, a start
// date) and the one key filter of every box. The checks of the steps read
// their boxes with these and answer with their own messages; the command
// line reads its options that stand for boxes with them too.
//
// A box's key filter lets only digits (and, in some boxes, the point)
// through, but a text can still reach a box by pasting, dragging or undoing,
// and an option of the command line is a whole text: the readers take any
// text and say what it holds.
#pragma once

#include <cstdint>
#include <string>

#include "core/host.h"

// ---- reading a box ------------------------------------------------------------------
// What the text of a box holds, read as a number of the box's kind.
enum class TypedNumber {
    empty,       // nothing typed
    number,      // a number of the kind: the value has been set
    tooLarge,    // written as a number of the kind, but beyond the range of its type (nothing set)
    unfinished,  // a sign or a point without a digit ("-", ".", "-."): a number being typed (nothing set)
    notNumber,   // anything else: letters, blanks, a second point, a sign the box does not take (nothing set)
};

// The sign a box's text may begin with. No key filter types one, but a
// pasted text may bring one; a box that takes it reads a negative number,
// which its range check then refuses.
enum class LeadingSign { none, minus, plusOrMinus };

// A whole number: digits only, after the sign the box takes; a value of 32
// bits ("007" is 7; "3.0", " 3" and "3 " are not whole numbers).
TypedNumber readWholeNumber(const std::string& text, std::int32_t& value, LeadingSign sign = LeadingSign::none);

// A decimal number written in digits with at most one point, after the sign
// the box takes: "12", "2.5", ".5" and "5." are numbers; no exponent, no
// blanks, no comma. The value is the double nearest to the decimal number,
// whatever the locale; a number too small for a double reads as zero (with
// its sign), one too large for it is tooLarge.
TypedNumber readDecimal(const std::string& text, double& value, LeadingSign sign = LeadingSign::none);

// The year of a start date: digits only, a value of 32 bits. Whether the
// year is plausible is the date check's business.
TypedNumber readYear(const std::string& text, std::int32_t& year);

// A start date written in one text, as the command line's --start gives it:
// the year, then a quarter or month, with or without a hyphen between them
// ("1984", "1984Q2", "1984-Q2", "1984-Sept", "1984sept"). The year is the
// leading digits, the part what follows them, less one hyphen. Neither is
// checked here: the read-the-data dialog's checks take them as it takes its
// two boxes.
struct StartDateText {
    std::string year;
    std::string part;
};
StartDateText splitStartDate(const std::string& text);

// ---- the keys typed into a box ------------------------------------------------------------
// The keys a box takes besides backspace (8) and code 0 (a key already
// discarded): the digits 0 to 9, or the digits and the point.
enum class BoxKeys { digits, digitsAndPoint };

// What a box takes, and what it says when another key is typed.
struct KeyRule {
    BoxKeys keys;
    const char* refusal;
};

// The key filter of every box: true when the key passes; otherwise the
// rule's refusal is shown and false returned (the page discards the key).
bool keyPasses(Host& host, const KeyRule& rule, char key);

// A text typed into a box key by key, each key through the box's filter:
// true when every key passes, false after the message of the first refused.
bool keysPass(Host& host, const KeyRule& rule, const std::string& text);
