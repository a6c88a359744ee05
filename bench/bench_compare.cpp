// Benchmark case of the comparison steps: a quarterly random walk of 2501
// points held in a session made once, outside the timed runs, compared by
// four filters (Hodrick-Prescott, Hamilton, Baxter-King, Christiano-
// Fitzgerald): the cycles, the gains on the grid of the picture and the
// statistics with the turning points, and the table's text.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "core/host.h"
#include "steps/comparesteps.h"

namespace {

// A host that answers nothing: the comparison only shows a refusal.
class QuietHost : public Host {
public:
    void message(const std::string&) override {}
    void information(const std::string&) override {}
    bool question(const std::string&) override { return false; }
    std::optional<std::string> openFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveFile() override { return std::nullopt; }
    std::optional<std::string> saveFileAs(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> chooseFolder(const std::string&) override { return std::nullopt; }
    void showPlot(SESSION&) override {}
    bool requestPage(SESSION&, const PAGEREQUEST&) override { return false; }
};

const SESSION& walkSession()
{
    static const std::unique_ptr<SESSION> session = [] {
        auto S = std::make_unique<SESSION>();
        std::mt19937 gen(2501);
        std::normal_distribution<double> step(0, 1);
        double level = 100;
        for (int t = 0; t <= MAXARRAY; ++t) {
            level += step(gen);
            S->DATAVECTOR[t] = level;
        }
        S->DATABOX.NOPUNCT = MAXARRAY + 1;
        S->DATABOX.DATAFREQUENCY = QUARTERLY;
        S->STARTDATE.YEARINT = 1400;
        S->STARTDATE.QUARTINT = 1;
        S->THEREISDATA = true;
        S->DATANAME = "a walk";
        return S;
    }();
    return *session;
}

volatile std::size_t sink = 0;

const BenchRegistrar comparison("comparison of four filters of 2501 points", "16 ms", [] {
    static const std::vector<CompareFilter> filters = {
        {CompareFamily::hp, {1600}},
        {CompareFamily::hamilton, {8, 4}},
        {CompareFamily::baxterKing, {6, 32, 12}},
        {CompareFamily::christianoFitzgerald, {6, 32}},
    };
    QuietHost host;
    Comparison result;
    const bool done = runComparison(walkSession(), host, filters, result);
    sink = done ? comparisonTable(result).size() : 0;
});

}  // namespace
