// A locale that writes numbers with a decimal comma (de_DE.UTF-8, which
// scripts/deps.sh generates where it is missing), for the checks that numbers
// are shown and written with the full stop whatever the locale.
#pragma once

#include <string>

// The name of an installed comma-decimal locale, or empty when there is none.
std::string commaLocaleName();

// Puts the whole C library (LC_ALL) into the comma-decimal locale for the
// object's life and back afterwards. active() is false when no such locale
// can be set: the test then skips, saying so.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

// Skips the running test with a message when there is no comma-decimal locale.
#define SKIP_WITHOUT_COMMA_LOCALE(guard)                                                                     \
    if (!(guard).active())                                                                                   \
    GTEST_SKIP() << "no comma-decimal locale (de_DE.UTF-8) is installed; scripts/deps.sh generates it with " \
                    "locale-gen"
