// Benchmark cases of the programs themselves, run as separate processes: the
// desktop program's start up to its start page on the offscreen platform, and
// the resident memory of trendex-cli reading 2501 points and applying each
// filter.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "bench/bench.h"

extern char** environ;

namespace {

// Runs the program with the arguments and the extra environment entries,
// waits for it and returns its resource usage (ru_maxrss in kilobytes).
rusage runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> keep(extraEnvironment);
    for (char** e = environ; *e != nullptr; ++e) keep.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : keep) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The programs' messages are not part of the measure.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    rusage usage{};
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s ended with status %d\n", argv[0], args.size() > 1 ? args[1].c_str() : "", status);
        std::exit(1);
    }
    return usage;
}

const BenchRegistrar startPage("start to start page", "at most 300 ms", [] {
    runProgram({TRENDEX_APP_PATH, "--quit-after-start"}, {"QT_QPA_PLATFORM=offscreen"});
});

// A quarterly series of the full capacity (a random walk with a seasonal
// pattern) in a scratch folder, with room for the outputs.
struct FullSeriesFile {
    std::filesystem::path dir;
    std::string data;
    FullSeriesFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trendex-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::exit(1);
        dir = pattern;
        data = (dir / "series.txt").string();
        std::ofstream f(data);
        std::uint32_t state = 7;
        double level = 1000;
        constexpr int POINTS = 2501;
        for (int t = 0; t < POINTS; ++t) {
            state = state * 1664525u + 1013904223u;
            level += 0.3 + ((state >> 8) / 8388608.0 - 1.0);
            f << level + 4 * std::sin(std::numbers::pi / 2 * t) << '\n';
        }
    }
    ~FullSeriesFile()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string out(const char* name) const { return (dir / name).string(); }
};

// The highest resident memory of trendex-cli over one run of each filter on
// the full series.
const BenchMemoryRegistrar memory("memory after every filter", "at most 80 MB", [] {
    static const FullSeriesFile file;
    const std::string cli = TRENDEX_CLI_PATH;
    const std::string& d = file.data;
    const std::string trend = file.out("trend.txt");
    const std::string cycle = file.out("cycle.txt");
    const std::vector<std::vector<std::string>> runs = {
        {"polytrend", d, "--degree", "3", "--trend", trend, "--residuals", cycle},
        {"polytrend", d, "--degree", "3", "--profile", "cosine", "--min", "1", "--max", "3", "--mid", "50", "--trend",
         trend, "--residuals", cycle},
        {"fir", d, "--filter", "henderson", "--span", "13", "--trend", trend},
        {"fir", d, "--frequency", "quarterly", "--filter", "baxter-king", "--span", "25", "--lower", "11.25", "--upper",
         "60", "--cycle", cycle},
        {"fir", d, "--filter", "binomial", "--span", "9", "--trend", trend},
        {"fir", d, "--frequency", "quarterly", "--filter", "christiano-fitzgerald", "--lower", "11.25", "--upper", "60",
         "--cycle", cycle},
        {"wiener", d, "--filter", "butterworth", "--order", "4", "--cutoff", "30", "--trend", trend},
        {"wiener", d, "--filter", "hp", "--lambda", "1600", "--trend", trend},
        {"wiener", d, "--frequency", "quarterly", "--filter", "seasonal", "--trend", trend},
        {"frequency", d, "--filter", "lowpass", "--cutoff", "30", "--trend", trend},
        {"frequency", d, "--filter", "bandpass", "--lower", "11.25", "--upper", "60", "--cycle", cycle},
        {"frequency", d, "--filter", "butterworth", "--order", "6", "--cutoff", "25", "--trend", trend},
        {"frequency", d, "--filter", "hp", "--lambda", "1600", "--trend", trend},
        {"frequency", d, "--frequency", "quarterly", "--filter", "bandstop", "--degree", "2", "--neighbours", "1",
         "--seasonal", cycle},
    };
    double most = 0;
    for (const auto& run : runs) {
        std::vector<std::string> args{cli};
        args.insert(args.end(), run.begin(), run.end());
        most = std::max(most, static_cast<double>(runProgram(args, {}).ru_maxrss));
    }
    return most;
});

}  // namespace
