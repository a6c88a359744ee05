/*
 * Stands in for the user and the screen while a fuzz target runs the program's steps. Questions
 * are answered from the bit stream, page requests go to the handler the target installed, and a
 * requested plot is painted on a canvas that only measures text. Targets then call the soundness
 * checks, which end in fuzzRequire and stop the process at the first broken rule. The scratch
 * folder gives a target a place for files it must write.
 */
#include "fuzz/fuzzhost.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "plot/canvas.h"
#include "plot/graph.h"

// Bits leave each byte lowest first: a byte of 5 gives 1, 0, 1 and then zeros. At the end the
// position stays put, so further calls keep returning false.
bool FuzzBits::next()
{
    if (bit_ >= size_ * 8) return false;
    const bool value = ((data_[bit_ / 8] >> (bit_ % 8)) & 1U) != 0;
    ++bit_;
    return value;
}

namespace {

// A canvas of the screen's size that draws nothing; text is measured as a
// fixed-pitch font would be.
class NullCanvas : public Canvas {
public:
    NullCanvas(int width, int height) : width_(width), height_(height) {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void textOut(int, int, const std::string&) override {}
    // Seven units a character, so a text of three is 21 wide, whatever font was set.
    int textWidth(const std::string& text) override { return static_cast<int>(text.size()) * 7; }
    int textHeight(const std::string&) override { return 14; }
    void setPenColour(CANVASCOLOUR) override {}
    void setPenWidth(int) override {}
    void setFontName(const std::string&) override {}
    void setFontSize(int) override {}
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    int width_;
    int height_;
};

constexpr int SCREENWIDTH = 1920;
constexpr int SCREENHEIGHT = 1080;

}  // namespace

void FuzzHost::message(const std::string&) { ++messages; }
void FuzzHost::information(const std::string&) { ++messages; }
bool FuzzHost::question(const std::string&) { return bits_.next(); }
std::optional<std::string> FuzzHost::openFile(const std::string&) { return fileToOpen; }
// The save and folder dialogs act as cancelled, so no input can choose a path to write to.
std::optional<std::string> FuzzHost::saveFile() { return std::nullopt; }
std::optional<std::string> FuzzHost::saveFileAs(const std::string&, const std::string&) { return std::nullopt; }
std::optional<std::string> FuzzHost::chooseFolder(const std::string&) { return std::nullopt; }

void FuzzHost::showPlot(SESSION& S)
{
    ++plots;
    // The plot is activated before painting, with the same size as the canvas it is painted on.
    ACTIVATEPLOT(S, SCREENWIDTH, SCREENHEIGHT);
    NullCanvas canvas(SCREENWIDTH, SCREENHEIGHT);
    PAINTGRAPH(S, canvas);
}

bool FuzzHost::requestPage(SESSION& S, const PAGEREQUEST& request) { return onPage ? onPage(S, request) : false; }

void fuzzRequire(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "unsound session: %s\n", what);
    std::abort();
}

namespace {

void checkBox(const RBOX& box, const char* what)
{
    // MAXARRAY is the highest index of a series, so a full one counts MAXARRAY + 1.
    fuzzRequire(box.NOPUNCT >= 0 && box.NOPUNCT <= MAXARRAY + 1, what);
    fuzzRequire(box.EXTRA >= 0 && box.EXTRA <= box.NOPUNCT, what);
}

}  // namespace

void checkSessionSound(const SESSION& S)
{
    checkBox(S.DATABOX, "the count of DATABOX");
    checkBox(S.TRENDBOX, "the count of TRENDBOX");
    checkBox(S.CYCLEBOX, "the count of CYCLEBOX");
    checkBox(S.RESIDUEBOX, "the count of RESIDUEBOX");
    checkBox(S.SEASONBOX, "the count of SEASONBOX");
    checkBox(S.PLOTBOX, "the count of PLOTBOX");
    checkBox(S.SPECTRABOX, "the count of SPECTRABOX");
    fuzzRequire(!S.THEREISDATA || S.DATABOX.NOPUNCT >= 1, "THEREISDATA without a series");
}

bool allFinite(const LONGVECTOR& VALUES, std::int32_t COUNT)
{
    for (std::int32_t J = 0; J < COUNT; ++J)
        if (!std::isfinite(VALUES[J])) return false;
    return true;
}

namespace {

// A folder of this process under /dev/shm (or the temporary folder), removed
// with what it holds when the process ends.
class ScratchDir {
public:
    ScratchDir()
    {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                         : std::filesystem::temp_directory_path();
        // The process number keeps fuzzers running side by side out of each other's files.
        base /= "trendex-fuzz-" + std::to_string(::getpid());
        std::filesystem::create_directories(base);
        path = base.string();
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        // The error code overload is used because a destructor must not throw.
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder in its destructor while the original still used it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string path;
};

}  // namespace

const std::string& fuzzScratchDir()
{
    static const ScratchDir dir;
    return dir.path;
}
