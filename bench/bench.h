// The benchmark program: each bench file registers named cases; the program
// runs each one repeatedly and prints the median time per run.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct BenchCase {
    std::string name;
    std::string target;         // the speed the case must stay under, in words
    std::function<void()> run;  // one run of the measured work
};

std::vector<BenchCase>& benchRegistry();

struct BenchRegistrar {
    BenchRegistrar(std::string name, std::string target, std::function<void()> run)
    {
        benchRegistry().push_back({std::move(name), std::move(target), std::move(run)});
    }
};
