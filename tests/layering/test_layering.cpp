// The layering of the source tree, read from the files themselves: the order
// of the folders (no include climbs it), no include cycle among the project's
// files (a header and its source count as one unit), numerics as pure
// computation, and no Qt below the pages but for the QPainter canvases.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ROOT = TRENDEX_SOURCE_DIR;
const char* const FOLDERS[] = {"core", "engine", "io",    "numerics", "steps", "plot",
                               "ui",   "app",    "bench", "fuzz",     "tests", "python"};

// The folders from the bottom up: a file may include the files of its own
// folder and of the folders below it, never those of a folder above it. The
// engine stands below everything but core (and includes nothing of core
// either: TheEngineStandsAlone); the numerical routines wrap the engine; the
// reader and writer use the routines on series records; the plots write
// their files through the writer; the steps use all of these; the pages
// call the steps; the two programs stand on the pages and the steps. Above
// them all, and free to include any of them: bench, fuzz, tests, python.
const char* const LAYERS[] = {"core", "engine", "numerics", "io", "plot", "steps", "ui", "app"};

struct SourceFile {
    std::string path;  // relative to the root, e.g. "ui/getdata.cpp"
    std::vector<std::string> lines;
};

const std::vector<SourceFile>& projectFiles()
{
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> out;
        for (const char* folder : FOLDERS) {
            if (!fs::exists(ROOT / folder)) continue;  // python/ arrives with the Python module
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

// The place of a path's first folder in LAYERS, or -1 for a folder on top
// (bench, fuzz, tests, python) or a path without a folder.
int layerOf(const std::string& path)
{
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return -1;
    const std::string folder = path.substr(0, slash);
    for (int k = 0; k < static_cast<int>(std::size(LAYERS)); ++k)
        if (folder == LAYERS[k]) return k;
    return -1;
}

// The includes of a file that climb the order of the folders, each as
// 'FILE includes "TARGET"'.
std::vector<std::string> climbingIncludes(const SourceFile& file)
{
    std::vector<std::string> climbs;
    const int from = layerOf(file.path);
    if (from < 0) return climbs;
    for (const std::string& included : quotedIncludes(file))
        if (layerOf(included) > from) climbs.push_back(file.path + " includes \"" + included + "\"");
    return climbs;
}

}  // namespace

TEST(Layering, TheTreeIsThere)
{
    // A scan that finds nothing would pass everything below.
    EXPECT_GT(projectFiles().size(), 50u);
}

TEST(Layering, NoIncludeClimbsTheOrderOfTheFolders)
{
    std::vector<std::string> climbs;
    for (const SourceFile& file : projectFiles())
        for (const std::string& climb : climbingIncludes(file)) climbs.push_back(climb);
    std::string list;
    for (const std::string& climb : climbs) list += "\n  " + climb;
    EXPECT_TRUE(climbs.empty()) << climbs.size() << " include(s) climb the order of the folders:" << list;
}

TEST(Layering, TheOrderOfTheFoldersCatchesAClimbingInclude)
{
    // Small files that break the order, and their neighbours that keep it.
    const struct {
        SourceFile file;
        std::vector<std::string> climbs;
    } cases[] = {
        {{"io/reader.cpp",
          {"#include \"io/reader.h\"", "#include \"numerics/databox.h\"", "  #  include \"steps/x.h\""}},
         {"io/reader.cpp includes \"steps/x.h\""}},
        {{"core/globals.h", {"#include \"engine/series.h\"", "#include <vector>"}},
         {"core/globals.h includes \"engine/series.h\""}},
        {{"engine/series.cpp", {"#include \"numerics/fourier.h\"", "#include \"core/utils.h\""}},
         {"engine/series.cpp includes \"numerics/fourier.h\""}},
        {{"plot/qt/file_canvas.cpp", {"#include \"io/writer.h\"", "#include \"ui/pagecommon.h\""}},
         {"plot/qt/file_canvas.cpp includes \"ui/pagecommon.h\""}},
        {{"steps/firsteps.cpp", {"#include \"app/cli/cli.h\"", "#include \"plot/captions.h\""}},
         {"steps/firsteps.cpp includes \"app/cli/cli.h\""}},
        {{"app/cli/cli.cpp", {"#include \"ui/pagecommon.h\"", "#include \"steps/typedtext.h\""}}, {}},
        {{"tests/steps/test_x.cpp", {"#include \"app/cli/cli.h\"", "#include \"ui/pagecommon.h\""}}, {}},
        {{"fuzz/fuzz_x.cpp", {"#include \"app/cli/cli.h\""}}, {}},
        {{"ui/page.cpp", {"#include \"cli_run.h\"", "// #include \"app/cli/cli.h\" is not an include"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.path);
        EXPECT_EQ(climbingIncludes(c.file), c.climbs);
    }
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
