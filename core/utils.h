// Small routines on text and numbers shared by the reader, the pages and the
// plots. All work on 8-bit text and report no errors; numbers are read and
// written with the full stop whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool THESTRINGCONTAINS(const std::string& SUBSTRING, const std::string& THESTRING);
void STRIPLEADINGBLANKS(std::string& THESTRING);   // tab, line feed, space
void STRIPTRAILINGBLANKS(std::string& THESTRING);  // space, tab
void REPLACEEVERYCASEOF(const std::string& DELETION, const std::string& REPLACEMENT, std::string& THESTRING);
void REMOVECOMMAS(std::string& THELINE);
bool INTEGERSTRING(const std::string& THESTRING);
bool DECIMALSTRING(const std::string& THESTRING);
std::string INTEGERTOSTRING(std::int32_t THEINTEGER);

// Spacing of the marks on an axis covering RANGE data units: 2.5, 5, 10 or 20
// units of the decade below the range. A range that is not a positive finite
// number gets a spacing of 1.
void TALLYPOINTS(double RANGE, double& TALY);

// Label of an axis mark: at most four significant digits, fixed-point or
// scientific (1.0e+4) as the magnitude requires.
std::string TALYTOSTRING(double THENUMBER);

// Converts a whole text as a decimal number with the full stop as decimal
// point, whatever the locale: an optional sign, digits, at most one point and
// nothing else. False for anything else, for an empty text and for a value
// that is not finite.
bool TEXTTODOUBLE(const std::string& text, double& value);

// The byte offsets at which the characters of a text begin: each character of
// UTF-8 text (as the pages and the command line hand over names) counts once
// however many bytes it takes; a text that is not valid UTF-8 is taken as
// 8-bit text, one character per byte, as the canvases show it.
std::vector<std::size_t> CHARACTERSTARTS(const std::string& text);
