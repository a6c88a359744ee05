// The checks of options that every command shares (cli_common.h).
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/cli/cli_common.h"

namespace {

// Whether two paths name one file: the same text, the same file once the
// links and the "." and ".." in them are resolved, or two links to one file.
bool sameFile(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    if (a == b) return true;
    std::error_code ec;
    // Needs files that exist, which an output often does not yet; the comparison of resolved paths
    // below covers that case.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    std::error_code eca, ecb;
    // Made absolute first, because weakly_canonical can leave a relative path relative when no
    // part of it exists, and "a.csv" would then differ from its full path.
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, eca), eca);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ecb), ecb);
    return !eca && !ecb && ca == cb;
}

}  // namespace

bool cliListsOption(const char* options, const std::string& name)
{
    std::istringstream words(options);
    std::string word;
    while (words >> word) {
        // Compares whole words, so "out" does not match a longer name that begins with it.
        if (word == name || word == name + "=" || word == name + "?") return true;
    }
    return false;
}

std::string cliChoiceList(const std::vector<std::string>& names, const char* between)
{
    const std::string word = between;
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) {
            if (word == "|")
                list += "|";
            else
                list += k + 1 == names.size() ? " " + word + " " : ", ";
        }
        list += names[k];
    }
    return list;
}

int cliRefuseGiven(CliContext& ctx, std::initializer_list<const char*> options, const std::string& why)
{
    // The first option given, in the order of the list and not of the command line, is the one
    // named in the message.
    for (const char* option : options)
        if (ctx.has(option)) return ctx.usage(std::string("--") + option + " " + why);
    return CLI_DONE;
}

int cliDistinctOutputs(CliContext& ctx, std::initializer_list<const char*> options)
{
    const std::vector<const char*> given(options);
    for (std::size_t a = 0; a < given.size(); ++a) {
        if (!ctx.has(given[a])) continue;
        // Starting after a compares each pair once and never an option with itself.
        for (std::size_t b = a + 1; b < given.size(); ++b) {
            if (ctx.has(given[b]) && sameFile(ctx.value(given[a]), ctx.value(given[b])))
                return ctx.usage(std::string("--") + given[a] + " and --" + given[b] + " name the same file");
        }
    }
    return CLI_DONE;
}
