/*
 * Supplies the default texts of filter parameters and turns rows of typed texts into CompareFilter
 * values. Each used row is joined into a command-line word and read by parseCompareFilter, so both
 * routes share one syntax. Ranges are not checked here.
 */
#include "steps/filterchoice.h"

#include <cstdio>

#include "steps/hamiltonsteps.h"

const char* const msgNoFilterChosen = "Choose the Hamilton filter or the one-sided Hodrick-Prescott filter first";
const char* const msgNoGains =
    "None of the filters compared has a frequency response that stays the same through the sample";

std::string conventionalLambdaText(const SESSION& S)
{
    switch (S.DATABOX.DATAFREQUENCY) {
    case ANNUAL: return "100";
    case QUARTERLY: return "1600";
    case MONTHLY: return "14400";
    default: return "";
    }
}

std::vector<std::string> compareDefaultTexts(const SESSION& S, CompareFamily family)
{
    if (family == CompareFamily::hamilton) {
        const HamiltonBoxTexts texts = hamiltonDefaultTexts(S);
        return {texts.horizon, texts.lags};
    }
    std::vector<std::string> texts;
    for (const CompareParameter& parameter : compareFamilyRow(family).parameters) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", parameter.defaultValue);
        texts.emplace_back(text);
    }
    return texts;
}

bool readCompareRows(Host& host, std::span<const CompareRow> rows, std::vector<CompareFilter>& filters)
{
    std::vector<CompareFilter> read;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const CompareRow& row = rows[r];
        if (!row.used) continue;
        std::string word = compareFamilyRow(row.family).key;
        bool anyTyped = false;
        for (const std::string& text : row.texts) anyTyped = anyTyped || !text.empty();
        // With every box empty the key stands alone and means the defaults; one typed value
        // appends them all, so an empty middle box keeps its place, as in "bk:6::12".
        if (anyTyped)
            for (const std::string& text : row.texts) word += ":" + text;
        CompareFilter filter;
        std::string problem;
        if (!parseCompareFilter(word, filter, problem)) {
            host.message("Filter " + std::to_string(r + 1) + ": " + problem);
            return false;
        }
        // Counts unused rows too: with rows 1 and 3 in use, the second filter is number 3.
        filter.number = r + 1;
        read.push_back(filter);
    }
    // Reached only when every used row parsed; a refusal leaves the caller's list untouched.
    filters = std::move(read);
    return true;
}
