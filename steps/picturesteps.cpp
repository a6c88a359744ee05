/*
 * Saves the plot now in the session as a numbered EPS file, with a TeX file beside it on request.
 * The first picture asks for a folder and continues the numbering found there; later ones reuse
 * PSFOLDER and PSNUMBER from the session. The file name joins the number, the kind of graph and a
 * hint from the caption, so GRAPHTYPE, LEGEND and the frame must be set before the call.
 */
#include "steps/picturesteps.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "io/writer.h"
#include "plot/cairo/eps_picture.h"

const char* const PSFOLDERTITLE = "Choose the folder for the PostScript pictures";

namespace {

constexpr std::size_t HINTLENGTH = 40;  // the longest caption hint in a picture's name
constexpr int NUMBERDIGITS = 3;

// "a-b-c" from a caption: lower-case letters and digits, every other run of
// characters one '-', none at the ends, cut between words.
std::string captionHint(const std::string& LEGEND)
{
    std::string hint;
    for (char c : LEGEND) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            hint += c;
        else if (!hint.empty() && hint.back() != '-')
            hint += '-';
    }
    if (hint.size() > HINTLENGTH) {
        // The search includes index 40, so a '-' exactly there keeps all 40 characters before it
        // as whole words. Otherwise the cut falls at the last earlier '-', and a single word
        // longer than 40 is simply chopped.
        const auto cut = hint.find_last_of('-', HINTLENGTH);
        hint.resize(cut == std::string::npos || cut == 0 ? HINTLENGTH : cut);
    }
    while (!hint.empty() && hint.back() == '-') hint.pop_back();
    return hint;
}

// A size in centimetres as "18" or "9.5".
std::string centimetres(double value)
{
    char buf[32];
    // Six significant digits without trailing zeros, and a full stop whatever the locale. The
    // longest result is far shorter than the buffer.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, res.ptr);
}

std::string inFolder(const std::string& folder, const std::string& name)
{
    return (std::filesystem::path(folder) / name).string();
}

// The highest number that begins the name of a picture (or its TeX file)
// in the folder: "012-data....eps" counts 12.
std::int32_t highestPictureNumber(const std::string& folder)
{
    std::int32_t highest = 0;
    std::error_code ec;
    // The error code forms do not throw: a folder that cannot be opened gives 0, and an error on
    // the way ends the search with the highest number found so far.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string extension = it->path().extension().string();
        if (extension != ".eps" && extension != ".tex") continue;
        std::int32_t number = 0;
        const auto res = std::from_chars(name.data(), name.data() + name.size(), number);
        // The digits must be followed directly by '-', so "2024.eps" does not count. Reading
        // *res.ptr is valid even at the end of the name, where a string holds its closing null. A
        // number too large for 32 bits sets res.ec and is passed over.
        if (res.ec == std::errc() && res.ptr != name.data() && *res.ptr == '-') highest = std::max(highest, number);
    }
    return highest;
}

}  // namespace

std::string PICTUREKIND(int GRAPHTYPE)
{
    switch (GRAPHTYPE) {
    case PERIODOGRAPH: return "periodogram";
    case DATAGRAPH: return "data";
    case SPECTRAGRAPH: return "gain";
    case DATAOVERPLOTGRAPH: return "trend-over-data";
    case POLEZEROGRAPH: return "pole-zero";
    case IMPULSEGRAPH: return "impulse";
    case BICYCLEGRAPH: return "cycle-over-residuals";
    case EXTENSIONSGRAPH: return "extension";
    default: return "picture";
    }
}

std::string PICTURENAME(std::int32_t NUMBER, int GRAPHTYPE, const std::string& LEGEND)
{
    char number[16];
    // Three digits is the least width, not a limit: 7 gives "007" and 1234 gives "1234".
    std::snprintf(number, sizeof number, "%0*d", NUMBERDIGITS, static_cast<int>(NUMBER));
    std::string name = std::string(number) + "-" + PICTUREKIND(GRAPHTYPE);
    const std::string hint = captionHint(LEGEND);
    if (!hint.empty()) name += "-" + hint;
    return name;
}

std::string TEXPLACEMENT(const std::string& EPSNAME, const IBOX& POSTBOX, double BOXWIDTH, double BOXHEIGHT)
{
    // The frame is measured in bp, TeX's unit of 1/72 inch, so corners at 100 and 400 give
    // "300bp". The same two strings serve both TeX branches, which keeps the printed size equal.
    const std::string w = std::to_string(POSTBOX.X2 - POSTBOX.X1) + "bp";
    const std::string h = std::to_string(POSTBOX.Y2 - POSTBOX.Y1) + "bp";
    return "% Places the picture " + EPSNAME + " at its printed size, " + w + " x " + h + " (" + centimetres(BOXWIDTH) +
           " cm x " + centimetres(BOXHEIGHT) +
           " cm).\n"
           "% \\input this file where the picture goes: in plain TeX it uses epsf.tex,\n"
           "% in LaTeX the graphicx package.\n"
           "\\ifx\\includegraphics\\undefined\n"
           "  \\input epsf\n"
           "  \\epsfxsize=" +
           w + " \\epsfysize=" + h + " \\epsfbox{" + EPSNAME +
           "}%\n"
           "\\else\n"
           "  \\includegraphics[width=" +
           w + ",height=" + h + "]{" + EPSNAME +
           "}%\n"
           "\\fi\n";
}

void WRITEPOSTSCRIPTPICTURE(SESSION& S, Host& host)
{
    if (!S.PSPICT || !HASPICTURE(S.GRAPHTYPE)) return;
    // An empty frame is turned away before the folder question, so the user is not asked about a
    // picture that cannot be made.
    if (S.POSTBOX.X2 - S.POSTBOX.X1 <= 0 || S.POSTBOX.Y2 - S.POSTBOX.Y1 <= 0) return;
    bool chosenNow = false;
    if (S.PSFOLDER.empty()) {
        const std::optional<std::string> folder = host.chooseFolder(PSFOLDERTITLE);
        // PSFOLDER stays empty after a cancelled choice, so the next picture asks again.
        if (!folder || folder->empty()) return;
        S.PSFOLDER = *folder;
        // Starting from the highest number present keeps earlier pictures from being overwritten:
        // if 012 is there, this one becomes 013.
        S.PSNUMBER = highestPictureNumber(S.PSFOLDER);
        chosenNow = true;
    }
    const std::string name = PICTURENAME(S.PSNUMBER + 1, S.GRAPHTYPE, S.LEGEND);
    std::string error;
    if (!savePrintedEps(S, inFolder(S.PSFOLDER, name + ".eps"), error)) {
        host.message("The PostScript picture of this plot could not be written: " + error + ".");
        return;
    }
    // Counted only once the EPS file is written, so a failed picture leaves no gap and the next
    // one tries the same number. A TeX file that fails afterwards does not take the number back.
    ++S.PSNUMBER;
    if (S.TEXFORMAT) {
        const std::string tex = TEXPLACEMENT(name + ".eps", S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        std::string reason;
        const std::string path = inFolder(S.PSFOLDER, name + ".tex");
        if (!WRITETEXTFILEATOMICALLY(path, tex, reason))
            host.message("The TeX file of this plot's picture could not be written: cannot write " + path + ": " +
                         reason + ".");
    }
    if (chosenNow) {
        std::string where = "The PostScript pictures of the plots of this run go to the folder " + S.PSFOLDER +
                            ", numbered in the order the plots are shown. This plot's picture is " + name + ".eps";
        if (S.TEXFORMAT) where += ", with " + name + ".tex beside it to place it in a TeX document at its printed size";
        host.information(where + ".");
    }
}
