/*
 * Looks for a German locale that prints a decimal comma and switches the C library to it for an
 * object's life.
 */
#include "tests/support/comma_locale.h"

#include <clocale>
#include <cstring>

std::string commaLocaleName()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        const char* before = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale may overwrite the string it returned on a later call, so the old name is
        // copied first.
        const std::string saved = before != nullptr ? before : "C";
        const char* set = std::setlocale(LC_NUMERIC, name);
        const bool comma = set != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
        std::setlocale(LC_NUMERIC, saved.c_str());
        if (comma) return name;
    }
    return {};
}

CommaLocale::CommaLocale()
{
    const std::string name = commaLocaleName();
    if (name.empty()) return;
    const char* before = std::setlocale(LC_ALL, nullptr);
    saved_ = before != nullptr ? before : "C";
    active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
}

CommaLocale::~CommaLocale()
{
    // If no switch took place there is nothing to undo.
    if (active_) std::setlocale(LC_ALL, saved_.c_str());
}
