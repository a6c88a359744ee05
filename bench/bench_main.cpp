// Runs every registered case and prints its median time per run. An optional
// argument selects the cases whose name contains it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/bench.h"

std::vector<BenchCase>& benchRegistry()
{
    static std::vector<BenchCase> cases;
    return cases;
}

std::vector<double> randomWalk(std::size_t n, std::uint32_t seed, double start)
{
    std::vector<double> y(n);
    std::uint32_t state = seed;
    double level = start;
    for (double& v : y) {
        state = state * 1664525u + 1013904223u;
        level += (state >> 8) / 8388608.0 - 1.0;
        v = level;
    }
    return y;
}

int main(int argc, char** argv)
{
    const char* filter = argc > 1 ? argv[1] : "";
    // The figures first: a program started from this one reports, as its
    // highest resident memory, at least what this process held when it
    // started it (Linux keeps the high-water mark of the copy made for the
    // child across exec), and the timed cases keep their inputs and outputs,
    // up to a few hundred megabytes, once they have run.
    std::vector<const BenchCase*> order;
    for (const BenchCase& c : benchRegistry())
        if (c.kilobytes) order.push_back(&c);
    for (const BenchCase& c : benchRegistry())
        if (!c.kilobytes) order.push_back(&c);
    for (const BenchCase* next : order) {
        const BenchCase& c = *next;
        if (!c.name.empty() && std::strstr(c.name.c_str(), filter) == nullptr) continue;
        if (c.kilobytes) {
            // A figure, not a time: a few runs, the median of their figures.
            constexpr std::size_t FIGURERUNS = 5;
            std::vector<double> figures;
            while (figures.size() < FIGURERUNS) figures.push_back(c.kilobytes());
            std::sort(figures.begin(), figures.end());
            const double median = figures[figures.size() / 2];
            std::printf("%-48s median %10.1f kB  (%.1f MB; %zu runs; target: %s)\n", c.name.c_str(), median,
                        median / 1024, figures.size(), c.target.c_str());
            continue;
        }
        c.run();  // warm up
        // Repeat until about half a second has passed, at least 5 times.
        std::vector<double> times;
        const auto start = std::chrono::steady_clock::now();
        while (times.size() < 5 ||
               (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500) && times.size() < 100000)) {
            const auto t0 = std::chrono::steady_clock::now();
            c.run();
            const auto t1 = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        std::sort(times.begin(), times.end());
        std::printf("%-48s median %10.1f us  (%zu runs; target: %s)\n", c.name.c_str(), times[times.size() / 2],
                    times.size(), c.target.c_str());
    }
    return 0;
}
