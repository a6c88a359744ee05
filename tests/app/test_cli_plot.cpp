// trendex-cli plot as a user runs it: pictures of the data graph in the three
// formats, the screen and frame options, usage errors and refusals.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/app/cli_run.h"
#include "tests/support/eps_reader.h"

namespace {

// The program's plot command is run on the Nile series and its files are opened again: PNG pixels
// are probed at computed places, SVG and PDF bytes are searched, and EPS pages are parsed by
// readEps into a box, strokes and texts. A table of bad command lines checks the status and part
// of the message. The frame sits in the middle of the screen, which is where the expected
// coordinates come from.
clitest::CliRun plotCli(const QStringList& args) { return clitest::cli(QStringList{"plot"} + args); }

// Dark means a grey level in the lower half of 0 to 255, so white paper and light shades do not
// count as ink.
bool ink(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

}  // namespace

TEST(CliPlot, DataGraphPictures)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("nile.png");
    clitest::CliRun r = plotCli({"nile-flow-annual-1871.txt", "--graph", "data", "--out", png});
    EXPECT_EQ(r.status, 0) << r.err;
    QImage img(png);
    // The size is asserted first because the pixel positions below are valid only on a screen this
    // large.
    ASSERT_EQ(img.size(), QSize(1920, 1080));
    // The frame of 18 x 12 cm: (705, 366) - (1215, 714); the window's button is not drawn.
    EXPECT_TRUE(ink(img, 705, 366));
    // The opposite corners add up to the screen size, 705 + 1215 = 1920 and 366 + 714 = 1080, so
    // the frame is centred.
    EXPECT_TRUE(ink(img, 1215, 714));
    // The middle of the top edge: the frame is a drawn line, not just marks at its corners.
    EXPECT_TRUE(ink(img, 960, 366));
    // One pixel outside the corner must be blank, which pins the frame's position to the pixel.
    EXPECT_FALSE(ink(img, 704, 365));
    EXPECT_FALSE(ink(img, 40, 30));

    // A smaller screen and a frame clamped to 18 x 4 cm: (145, 242) - (655, 358) on 800 x 600.
    const QString small = dir.filePath("small.png");
    // The frame asked for is too wide and too low. The width stays at the 510 pixels of 18 cm, and
    // 4 cm gives a third of the 348 pixels of 12 cm, 116 = 358 - 242.
    r = plotCli(
        {"nile-flow-annual-1871.txt", "--graph", "data", "--out", small, "--screen", "800x600", "--frame", "30x2"});
    EXPECT_EQ(r.status, 0) << r.err;
    QImage s(small);
    ASSERT_EQ(s.size(), QSize(800, 600));
    EXPECT_TRUE(ink(s, 145, 242));
    EXPECT_TRUE(ink(s, 655, 358));
    EXPECT_TRUE(ink(s, 400, 242));
    // A frame 12 cm high would have its top edge here, at 300 - 174 = 126. The blank pixel shows
    // that the height was clamped to 4 cm and did not fall back to 12.
    EXPECT_FALSE(ink(s, 400, 126));

    for (const char* ext : {"svg", "pdf"}) {
        const QString out = dir.filePath(QString("nile.") + ext);
        // The option is written with an equals sign here, so both ways of giving a value are
        // covered.
        r = plotCli({"nile-flow-annual-1871.txt", "--graph=data", "--name", "Nile flow", "--out", out});
        EXPECT_EQ(r.status, 0) << r.err;
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The caption is searched for in the SVG alone; for the PDF the signature at the start of
        // the file is checked.
        EXPECT_TRUE(ext[0] == 's' ? bytes.contains("The plot of 100 points of Nile flow") : bytes.startsWith("%PDF"));
    }
}

TEST(CliPlot, UsageErrorsAndRefusals)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("p.png");
    struct Case {
        QStringList args;
        int status;
        // A piece of the error text. The empty string is found in any text, so the case of the
        // absent input file rests on its status.
        const char* says;
    };
    // Status 2 goes with a command line that is wrong in itself, status 1 with a file that cannot
    // be read or written.
    const Case cases[] = {
        {{"nile-flow-annual-1871.txt", "--graph", "data"}, 2, "--out PATH is needed"},
        {{"nile-flow-annual-1871.txt", "--out", out}, 2, "--graph TYPE is needed"},
        {{"nile-flow-annual-1871.txt", "--graph", "pie", "--out", out}, 2, "--graph takes data"},
        {{"nile-flow-annual-1871.txt", "--graph", "data", "--out", dir.filePath("p.gif")},
         2,
         ".png, .svg, .pdf or .eps"},
        {{"nile-flow-annual-1871.txt", "--graph", "data", "--out", out, "--screen", "0x600"}, 2, "--screen takes"},
        {{"nile-flow-annual-1871.txt", "--graph", "data", "--out", out, "--screen", "800"}, 2, "--screen takes"},
        {{"nile-flow-annual-1871.txt", "--graph", "data", "--out", out, "--frame", "axb"}, 2, "--frame takes"},
        {{"nile-flow-annual-1871.txt", "--graph", "data", "--out", out, "--printed"}, 2, "--printed draws an .eps"},
        {{"no-such-file.txt", "--graph", "data", "--out", out}, 1, ""},
        {{"nile-flow-annual-1871.txt", "--graph", "data", "--out", dir.filePath("none/p.png")}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const clitest::CliRun r = plotCli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(CliPlot, EncapsulatedPostScriptAtTheScreenSizeAndAtThePrintedSize)
{
    QTemporaryDir dir;
    const QString eps = dir.filePath("nile.eps");
    struct Case {
        QStringList options;
        int width, height;  // the bounding box, points
    };
    // On screen the pixels are multiplied by 0.75: 1000 x 700 gives 750 x 525. The printed boxes
    // lie within a point of the frame at 72 points to the inch: 18 cm is 510.2 and 4 cm is 113.4,
    // where 114 is expected.
    const Case cases[] = {
        {{}, 1440, 810},                       // 1920 x 1080 pixels of 0.75 point
        {{"--screen", "1000x700"}, 750, 525},  //
        {{"--printed"}, 510, 340},             // the frame of 18 x 12 cm
        {{"--printed", "--frame", "9x6"}, 256, 170},
        {{"--printed", "--frame", "30x2"}, 510, 114},  // clamped to 18 x 4 cm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const clitest::CliRun r =
            plotCli(QStringList{"nile-flow-annual-1871.txt", "--graph", "data", "--name", "Nile flow", "--out", eps} +
                    c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        QFile f(eps);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const EpsPage page = readEps(f.readAll().toStdString());
        // Nothing else read from the page means anything unless the reader accepted it, so the
        // test stops here otherwise.
        ASSERT_TRUE(page.ok);
        EXPECT_EQ(page.bbox[0], 0);
        EXPECT_EQ(page.bbox[1], 0);
        EXPECT_EQ(page.bbox[2], c.width);
        EXPECT_EQ(page.bbox[3], c.height);
        EXPECT_EQ(page.title, "The plot of 100 points of Nile flow");
        // The 100 points of the series are one path.
        int longest = 0;
        // The page has other strokes too, so the longest is taken. 100 points joined in one path
        // need 99 lines; a path broken into pieces would give fewer.
        for (const EpsStroke& s : page.strokes) longest = std::max(longest, s.lines);
        EXPECT_EQ(longest, 99);
        bool caption = false;
        // The title is a field of the file, while this looks for the same words among the texts
        // drawn on the page.
        for (const EpsText& t : page.texts) caption = caption || t.text == "The plot of 100 points of Nile flow";
        EXPECT_TRUE(caption);
    }
    const clitest::CliRun help = clitest::cli({"plot", "--help"});
    EXPECT_NE(help.out.find("--printed"), std::string::npos);
    EXPECT_NE(help.out.find(".eps"), std::string::npos);
}
