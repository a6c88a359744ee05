// trendex-cli's command line: the input is split at NUL bytes and line breaks
// into the arguments after the program's name, and the tool runs in-process
// with its output and error streams going nowhere. It runs in a scratch
// folder that holds a few small data files (data.txt, a monthly series;
// short.txt, three points; joined.txt, lines of three numbers), and an input
// that names anything through a slash is skipped, so that whatever the tool
// reads or writes lies in that folder; what it wrote is removed after each
// run.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/cli/cli_common.h"
#include "fuzz/fuzzhost.h"

// Fontconfig, which the pictures' fonts load, keeps its caches until the
// process ends. The leak checker asks for its suppressions by this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {
constexpr std::size_t MOSTARGUMENTS = 64;
constexpr int MONTHS = 48;

// A stream buffer that takes every character and keeps none.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

const std::array<std::string, 3> DATAFILES = {"data.txt", "short.txt", "joined.txt"};

void writeDataFiles(const std::filesystem::path& dir)
{
    std::ofstream data(dir / DATAFILES[0]);
    for (int month = 0; month < MONTHS; ++month)
        data << 100 + month + 5 * ((month * 5) % 9) - 10 * (month % 12 < 6 ? 1 : 0) << '\n';
    std::ofstream(dir / DATAFILES[1]) << "1\n2.5\n-3\n";
    std::ofstream(dir / DATAFILES[2]) << "1 2 3\n4 5 6\n7 8 9\n10 11 12\n";
}

// Removes what a run wrote, keeping the data files.
void clearOutputs(const std::filesystem::path& dir)
{
    std::error_code ignored;
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
        const std::string name = entry.path().filename().string();
        bool kept = false;
        for (const std::string& file : DATAFILES) kept = kept || name == file;
        if (!kept) written.push_back(entry.path());
    }
    for (const auto& path : written) std::filesystem::remove_all(path, ignored);
    // A data file may have been replaced by an output of the same name.
    writeDataFiles(dir);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The pictures are painted on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    writeDataFiles(fuzzScratchDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '/') return 0;
        if (c == '\0' || c == '\n') {
            if (args.size() == MOSTARGUMENTS) break;
            args.emplace_back();
        } else
            args.back().push_back(c);
    }
    if (size == 0) args.clear();

    static NullBuffer nothing;
    static std::ostream out(&nothing);
    static std::ostream err(&nothing);
    const int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (home < 0 || ::chdir(fuzzScratchDir().c_str()) != 0) std::abort();
    const int status = runCli(args, out, err);
    if (::fchdir(home) != 0) std::abort();
    ::close(home);
    clearOutputs(fuzzScratchDir());
    fuzzRequire(status == CLI_DONE || status == CLI_REFUSED || status == CLI_USAGE, "an exit status of trendex-cli");
    return 0;
}
