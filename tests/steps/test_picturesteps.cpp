// The PostScript pictures that the plots shown write while the page
// parameters ask for them: the names, the folder asked for once in a run, the
// numbering, the TeX file beside, and the failures reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "steps/picturesteps.h"
#include "tests/plot/plot_sessions.h"
#include "tests/support/eps_reader.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_host.h"

// A name is put together from three parts joined by hyphens: the number, padded with zeros to at
// least three digits, a word for the graph type, and a hint taken from the legend. The function
// needs no session or host, so the naming rules are checked here apart from the writing.
TEST(PictureNames, SayWhatThePictureShows)
{
    struct Case {
        int number;
        int graphType;
        const char* legend;
        const char* name;
    };
    // The hint is in lower case, and a run of other characters, \xE9 included, becomes one hyphen.
    // "a-polynomial-of-degree-3-interpolated" has 37 characters and "-through" would make 45, so
    // it stops there, while the UK hint fits with exactly 40. A single word that is too long is
    // cut at 40. A legend without letters or digits leaves no hint and no trailing hyphen, and
    // RESIDUALSPDGRAM falls back to "picture".
    const Case cases[] = {
        {7, DATAGRAPH, "The plot of 100 points of Nile flow", "007-data-the-plot-of-100-points-of-nile-flow"},
        // A hint of at most 40 characters, cut between words.
        {12, DATAOVERPLOTGRAPH, "A polynomial of degree 3 interpolated through 468 points of CO2",
         "012-trend-over-data-a-polynomial-of-degree-3-interpolated"},
        {1, PERIODOGRAPH, "The periodogram of UK driver deaths (1969-1984)",
         "001-periodogram-the-periodogram-of-uk-driver-deaths-1969"},
        {2, SPECTRAGRAPH, "", "002-gain"},
        {3, POLEZEROGRAPH, "  ...  ", "003-pole-zero"},
        {4, IMPULSEGRAPH, "Caf\xE9 au lait", "004-impulse-caf-au-lait"},
        {5, BICYCLEGRAPH, "x", "005-cycle-over-residuals-x"},
        {6, EXTENSIONSGRAPH, "x", "006-extension-x"},
        {1234, RESIDUALSPDGRAM, "x", "1234-picture-x"},
        {8, DATAGRAPH, "Averyveryveryveryveryveryverylongwordwithoutanyblankatall",
         "008-data-averyveryveryveryveryveryverylongwordwit"},
    };
    for (const Case& c : cases) EXPECT_EQ(PICTURENAME(c.number, c.graphType, c.legend), c.name) << c.legend;
}

namespace {

class PostScriptPictures : public ::testing::Test {
protected:
    // Members are built in the order they are declared: dir must stand before folder, which takes
    // its path from it, and session before S, which refers to it.
    ScratchDir dir;
    ScriptedHost host;
    std::unique_ptr<SESSION> session = sessionFor(DATAGRAPH, 120);
    SESSION& S = *session;
    std::string folder = dir.path("pictures");

    PostScriptPictures()
    {
        // The folder must exist before files() walks it, because directory_iterator throws when
        // the folder is missing.
        std::filesystem::create_directory(folder);
        pageParameters(18, 12);
        S.PSPICT = true;
        S.LEGEND = "The plot of 120 points of a test series";
    }
    // The size is in centimetres. Setting the two fields is not the whole step: PAGEPARAMETERS
    // takes them together with the screen and PostScript boxes. A width of 18 cm is 18 / 2.54 x 72
    // = 510.2 big points, which the tests expect as 510.
    void pageParameters(double width, double height)
    {
        S.BOXWIDTH = width;
        S.BOXHEIGHT = height;
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
    }
    // A plot of another kind, as a page would request it.
    void periodogram()
    {
        // The spectrum comes from a second session that ends with this call. S itself goes on,
        // with its PSNUMBER, so the next picture continues the numbering.
        auto p = sessionFor(PERIODOGRAPH);
        S.SPECTRAVECTOR = p->SPECTRAVECTOR;
        S.SPECTRABOX = p->SPECTRABOX;
        S.GRAPHTYPE = PERIODOGRAPH;
        S.LEGEND = "The periodogram of a test series";
    }
    // Counts the folder questions since the last host.clear(), answered or cancelled.
    int questions() const
    {
        int n = 0;
        for (const HostEvent& e : host.events) n += e.kind == HostEvent::Kind::ChooseFolder;
        return n;
    }
    std::string file(const std::string& name) const { return (std::filesystem::path(folder) / name).string(); }
    std::vector<std::string> files() const
    {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            out.push_back(entry.path().filename().string());
        // The order of a directory listing is unspecified. Sorting makes it comparable, and the
        // padded numbers make the order of names that of the pictures.
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace

TEST_F(PostScriptPictures, NothingIsWrittenNorAskedWithoutThePostScriptChoice)
{
    S.PSPICT = false;
    WRITEPOSTSCRIPTPICTURE(S, host);
    EXPECT_TRUE(host.events.empty());
    // A graph type that draws nothing has no picture either.
    S.PSPICT = true;
    // PICTURENAME has a fallback name for this type, yet the writer must stop before it asks for a
    // folder: the list of events is still empty afterwards.
    S.GRAPHTYPE = RESIDUALSPDGRAM;
    WRITEPOSTSCRIPTPICTURE(S, host);
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(files().empty());
}

TEST_F(PostScriptPictures, TheFolderIsAskedForOnceInARunAndThePicturesAreNumbered)
{
    // One answer is scripted for the three pictures of this test.
    host.folders = {folder};
    WRITEPOSTSCRIPTPICTURE(S, host);
    // An ASSERT, because front() below needs at least one event.
    ASSERT_EQ(questions(), 1);
    EXPECT_EQ(host.events.front().text, "Choose the folder for the PostScript pictures");
    const std::string first = "001-data-the-plot-of-120-points-of-a-test-series.eps";
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.events.back().kind, HostEvent::Kind::Information);
    EXPECT_NE(host.messages()[0].find(folder), std::string::npos);
    EXPECT_NE(host.messages()[0].find(first), std::string::npos);

    // A session start does not forget the folder; the pictures go on being numbered.
    STARTSESSION(S);
    // PSPICT is not set again after STARTSESSION, so the choice of PostScript has to outlast a
    // session start just as the folder does. The smaller frame makes the second picture differ in
    // size from the first.
    pageParameters(9, 6);
    periodogram();
    WRITEPOSTSCRIPTPICTURE(S, host);
    S.GRAPHTYPE = DATAGRAPH;
    S.LEGEND = "The plot of 120 points of a test series";
    WRITEPOSTSCRIPTPICTURE(S, host);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(host.messages().size(), 1u);  // the folder is named once
    EXPECT_EQ(files(), (std::vector<std::string>{first, "002-periodogram-the-periodogram-of-a-test-series.eps",
                                                 "003-data-the-plot-of-120-points-of-a-test-series.eps"}));
    // Each at the printed size of the frame when it was shown.
    const EpsPage a = readEps(dir.read("pictures/" + first));
    const EpsPage b = readEps(dir.read("pictures/002-periodogram-the-periodogram-of-a-test-series.eps"));
    EXPECT_EQ(a.bbox[2], 510);
    EXPECT_EQ(a.bbox[3], 340);
    EXPECT_EQ(b.bbox[2], 256);
    EXPECT_EQ(b.bbox[3], 170);
    // PSNUMBER holds the number last used, not the next one.
    EXPECT_EQ(S.PSNUMBER, 3);
}

TEST_F(PostScriptPictures, CancellingTheQuestionWritesNothingAndAsksAgainWithTheNextPlot)
{
    // The empty answer is a cancelled question; the second one gives the folder.
    host.folders = {std::nullopt, folder};
    WRITEPOSTSCRIPTPICTURE(S, host);
    EXPECT_EQ(questions(), 1);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_TRUE(files().empty());
    WRITEPOSTSCRIPTPICTURE(S, host);
    EXPECT_EQ(questions(), 2);
    // The cancelled attempt used up no number, so the first picture written is still 001.
    EXPECT_EQ(files(), std::vector<std::string>{"001-data-the-plot-of-120-points-of-a-test-series.eps"});
}

TEST_F(PostScriptPictures, TheNumbersGoOnAfterThePicturesAlreadyInTheFolder)
{
    // The highest number on a picture here is 41, so the next is 42. The text file numbered 099
    // must not count, or the new picture would become 100, and a name without a number must do no
    // harm.
    dir.write("pictures/041-data-old.eps", "old");
    dir.write("pictures/007-data-old.tex", "old");
    dir.write("pictures/099-notes.txt", "not a picture");
    dir.write("pictures/abc.eps", "no number");
    host.folders = {folder};
    WRITEPOSTSCRIPTPICTURE(S, host);
    EXPECT_TRUE(dir.exists("pictures/042-data-the-plot-of-120-points-of-a-test-series.eps"));
    EXPECT_EQ(dir.read("pictures/041-data-old.eps"), "old");
}

TEST_F(PostScriptPictures, TexturesFormatPutsATeXFileBesideThatPlacesThePictureAtItsSize)
{
    S.TEXFORMAT = true;
    pageParameters(9, 6);
    host.folders = {folder};
    WRITEPOSTSCRIPTPICTURE(S, host);
    const std::string name = "001-data-the-plot-of-120-points-of-a-test-series";
    ASSERT_TRUE(dir.exists("pictures/" + name + ".eps"));
    ASSERT_TRUE(dir.exists("pictures/" + name + ".tex"));
    const std::string tex = dir.read("pictures/" + name + ".tex");
    // The size in big points (1/72 inch) of the bounding box, for plain TeX and LaTeX.
    EXPECT_NE(tex.find("\\epsfxsize=256bp \\epsfysize=170bp \\epsfbox{" + name + ".eps}"), std::string::npos) << tex;
    EXPECT_NE(tex.find("\\includegraphics[width=256bp,height=170bp]{" + name + ".eps}"), std::string::npos) << tex;
    EXPECT_NE(tex.find("9 cm x 6 cm"), std::string::npos);
    const EpsPage page = readEps(dir.read("pictures/" + name + ".eps"));
    EXPECT_EQ(page.bbox[2], 256);
    EXPECT_EQ(page.bbox[3], 170);
    // The two files share one message, which has to name the TeX file too.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_NE(host.messages()[0].find(name + ".tex"), std::string::npos);
}

TEST_F(PostScriptPictures, AFileThatCannotBeWrittenIsReportedWithTheSystemsReason)
{
    host.folders = {folder};
    WRITEPOSTSCRIPTPICTURE(S, host);
    // The baseline for the end of the test: one picture is written, and the folder is known from
    // here on.
    ASSERT_EQ(S.PSNUMBER, 1);
    host.clear();
    // Removing the folder after it was chosen makes the next write fail without a new question.
    // The new legend from periodogram() shows that the message names the picture that failed.
    std::filesystem::remove_all(folder);
    periodogram();
    WRITEPOSTSCRIPTPICTURE(S, host);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.events[0].kind, HostEvent::Kind::Message);
    // The reason is the system's own text for a missing path, so this comparison depends on the
    // platform's wording.
    EXPECT_EQ(host.messages()[0], "The PostScript picture of this plot could not be written: cannot write " +
                                      file("002-periodogram-the-periodogram-of-a-test-series.eps") +
                                      ": No such file or directory.");
    EXPECT_EQ(S.PSNUMBER, 1);   // the number is not used up
    EXPECT_EQ(questions(), 0);  // nor is the folder asked for again
}
