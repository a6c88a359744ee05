// The benchmark program: each bench file registers named cases; the program
// runs each one repeatedly and prints the median time per run, or, for a
// case that measures a figure rather than a time, the median of its figure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BenchCase {
    std::string name;
    std::string target;         // the speed (or figure) the case must stay under, in words
    std::function<void()> run;  // one run of the measured work
    // For a case that measures memory instead of time: one run of the work,
    // returning the resident memory it took, in kilobytes.
    std::function<double()> kilobytes{};
};

std::vector<BenchCase>& benchRegistry();

struct BenchRegistrar {
    BenchRegistrar(std::string name, std::string target, std::function<void()> run)
    {
        benchRegistry().push_back({std::move(name), std::move(target), std::move(run)});
    }
};

// Registers a case that reports the median of a memory figure (kilobytes,
// and megabytes alongside) instead of a time.
struct BenchMemoryRegistrar {
    BenchMemoryRegistrar(std::string name, std::string target, std::function<double()> kilobytes)
    {
        benchRegistry().push_back({std::move(name), std::move(target), {}, std::move(kilobytes)});
    }
};

// The input of the cases: a random walk of n points from `start`, each step
// uniform in [-1, 1) from a linear congruential generator seeded with `seed`,
// so that every machine and library times the same series.
std::vector<double> randomWalk(std::size_t n, std::uint32_t seed = 1, double start = 100);
