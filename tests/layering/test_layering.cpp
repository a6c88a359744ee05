// The layering of the source tree, read from the files themselves: no include
// cycle among the project's files (a header and its source count as one
// unit), numerics as pure computation, and no Qt below the pages but for the
// QPainter canvases.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ROOT = TRENDEX_SOURCE_DIR;
const char* const FOLDERS[] = {"core", "engine", "io", "numerics", "steps", "plot", "ui", "app", "bench", "tests"};

struct SourceFile {
    std::string path;  // relative to the root, e.g. "ui/getdata.cpp"
    std::vector<std::string> lines;
};

const std::vector<SourceFile>& projectFiles()
{
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> out;
        for (const char* folder : FOLDERS) {
            for (const auto& entry : fs::recursive_directory_iterator(ROOT / folder)) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
                SourceFile file{fs::relative(entry.path(), ROOT).generic_string(), {}};
                std::ifstream in(entry.path());
                for (std::string line; std::getline(in, line);) file.lines.push_back(line);
                out.push_back(file);
            }
        }
        return out;
    }();
    return files;
}

// The unit of a file: its path without the extension.
std::string unitOf(const std::string& path) { return path.substr(0, path.find_last_of('.')); }

// What follows "#include" on a line (blanks allowed around the '#'), or empty.
std::string includeTarget(const std::string& line)
{
    std::size_t k = line.find_first_not_of(" \t");
    if (k == std::string::npos || line[k] != '#') return {};
    k = line.find_first_not_of(" \t", k + 1);
    if (k == std::string::npos || line.compare(k, 7, "include") != 0) return {};
    k = line.find_first_not_of(" \t", k + 7);
    return k == std::string::npos ? std::string() : line.substr(k);
}

std::vector<std::string> quotedIncludes(const SourceFile& file)
{
    std::vector<std::string> out;
    for (const std::string& line : file.lines) {
        const std::string target = includeTarget(line);
        if (target.size() < 2 || target[0] != '"') continue;
        const std::size_t end = target.find('"', 1);
        if (end != std::string::npos) out.push_back(target.substr(1, end - 1));
    }
    return out;
}

bool includesQt(const SourceFile& file)
{
    for (const std::string& line : file.lines)
        if (includeTarget(line).rfind("<Q", 0) == 0) return true;
    return false;
}

bool inFolder(const SourceFile& file, const std::string& folder) { return file.path.rfind(folder + "/", 0) == 0; }

}  // namespace

TEST(Layering, TheTreeIsThere)
{
    // A scan that finds nothing would pass everything below.
    EXPECT_GT(projectFiles().size(), 50u);
}

TEST(Layering, NoIncludeCycle)
{
    std::map<std::string, std::set<std::string>> edges;
    std::set<std::string> units;
    for (const SourceFile& file : projectFiles()) units.insert(unitOf(file.path));
    for (const SourceFile& file : projectFiles()) {
        const std::string from = unitOf(file.path);
        for (const std::string& included : quotedIncludes(file)) {
            std::string to = unitOf(included);
            // "cli_run.h" beside the file, or a path from the root.
            if (units.count(to) == 0) to = unitOf((fs::path(file.path).parent_path() / included).generic_string());
            if (units.count(to) != 0 && to != from) edges[from].insert(to);
        }
    }
    // Depth-first search; a unit met again while on the path closes a cycle.
    enum class Mark { NONE, ONPATH, DONE };
    std::map<std::string, Mark> mark;
    std::vector<std::string> path;
    std::vector<std::string> cycles;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        mark[unit] = Mark::ONPATH;
        path.push_back(unit);
        for (const std::string& next : edges[unit]) {
            if (mark[next] == Mark::ONPATH) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
                cycles.push_back(cycle + next);
            } else if (mark[next] == Mark::NONE) {
                visit(next);
            }
        }
        path.pop_back();
        mark[unit] = Mark::DONE;
    };
    for (const std::string& unit : units)
        if (mark[unit] == Mark::NONE) visit(unit);
    EXPECT_TRUE(cycles.empty()) << cycles.size() << " cycle(s), the first: " << (cycles.empty() ? "" : cycles[0]);
}

TEST(Layering, TheEngineStandsAlone)
{
    // Its headers compile in any program: nothing of the project outside
    // engine/, no Qt.
    std::size_t seen = 0;
    for (const SourceFile& file : projectFiles()) {
        if (!inFolder(file, "engine")) continue;
        ++seen;
        SCOPED_TRACE(file.path);
        EXPECT_FALSE(includesQt(file));
        for (const std::string& included : quotedIncludes(file))
            EXPECT_EQ(included.rfind("engine/", 0), 0u) << included;
    }
    EXPECT_GT(seen, 0u);
}

TEST(Layering, NumericsIsPureComputation)
{
    for (const SourceFile& file : projectFiles()) {
        if (!inFolder(file, "numerics")) continue;
        SCOPED_TRACE(file.path);
        EXPECT_FALSE(includesQt(file));
        for (const std::string& included : quotedIncludes(file)) {
            EXPECT_NE(included, "core/host.h");
            EXPECT_TRUE(included.rfind("core/", 0) == 0 || included.rfind("engine/", 0) == 0 ||
                        included.rfind("numerics/", 0) == 0)
                << included;
        }
        for (const std::string& line : file.lines) EXPECT_EQ(line.find("SESSION"), std::string::npos) << line;
    }
}

TEST(Layering, NoQtBelowThePages)
{
    for (const SourceFile& file : projectFiles()) {
        const bool below = inFolder(file, "core") || inFolder(file, "engine") || inFolder(file, "io") ||
                           inFolder(file, "numerics") || inFolder(file, "steps") ||
                           (inFolder(file, "plot") && !inFolder(file, "plot/qt"));
        if (!below) continue;
        SCOPED_TRACE(file.path);
        EXPECT_FALSE(includesQt(file));
        for (const std::string& included : quotedIncludes(file)) {
            EXPECT_NE(included.rfind("ui/", 0), 0u) << included;
            EXPECT_NE(included.rfind("app/", 0), 0u) << included;
            EXPECT_NE(included.rfind("plot/qt/", 0), 0u) << included;
        }
    }
}

TEST(Layering, TheCommandLineToolUsesNoPage)
{
    for (const SourceFile& file : projectFiles()) {
        if (!inFolder(file, "app/cli")) continue;
        SCOPED_TRACE(file.path);
        for (const std::string& included : quotedIncludes(file)) EXPECT_NE(included.rfind("ui/", 0), 0u) << included;
    }
}
