// What the page of the Hamilton and one-sided Hodrick-Prescott filters and
// the comparison page add to their steps (steps/hamiltonsteps.h,
// steps/comparesteps.h): the values they propose for the data's frequency,
// the reading of the comparison page's rows, and their messages.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/host.h"
#include "steps/comparesteps.h"
#include "steps/stepcommon.h"

// The list of the Hamilton page clicked before a filter is chosen:
// "Choose the Hamilton filter or the one-sided Hodrick-Prescott filter first".
extern const char* const msgNoFilterChosen;
// The gains asked for when none of the filters compared has one (the
// Christiano-Fitzgerald filter alone): "None of the filters compared has a
// frequency response that stays the same through the sample".
extern const char* const msgNoGains;

// The conventional smoothing parameter for the data's frequency
// (DATABOX.DATAFREQUENCY), as the lambda boxes' hint gives it: "100" for
// annual, "1600" for quarterly, "14400" for monthly data; empty for others.
std::string conventionalLambdaText(const SESSION& S);

// The texts the comparison page puts into the value boxes of a row when its
// family is chosen, one per value of the family: the family's defaults
// written as numbers ("1600", "6", "32", "12"); for the Hamilton filter the
// horizon and lags of the data's frequency (empty for other data).
std::vector<std::string> compareDefaultTexts(const SESSION& S, CompareFamily family);

// One row of the comparison page as typed: whether a family is chosen, which,
// and the texts of the row's value boxes that the family uses.
struct CompareRow {
    bool used = false;
    CompareFamily family = CompareFamily::hp;
    std::vector<std::string> texts;
};

// The filters of the rows used, in the rows' order, each numbered by its
// row (CompareFilter::number), so that the comparison's refusals name the row
// the user sees. A row whose boxes are all empty takes its family's defaults;
// otherwise its values are read as parseCompareFilter reads KEY:VALUE:...
// (every value or none). The first row that cannot be read is reported as
// "Filter N: " and the reason, N the row's number from 1, and false returned
// with filters left as they were.
bool readCompareRows(Host& host, std::span<const CompareRow> rows, std::vector<CompareFilter>& filters);
