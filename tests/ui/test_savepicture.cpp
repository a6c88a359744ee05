// Saving the picture of the plot window: Ctrl+S and the context menu open the
// save dialog; the file is the one trendex-cli writes for the same state and
// screen size; a refused name and a failed write say why and keep what was
// there; and the PostScript picture written as the window is shown.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "plot/qt/file_canvas.h"
#include "steps/getdatasteps.h"
#include "steps/plotsteps.h"
#include "tests/app/cli_run.h"
#include "tests/support/eps_reader.h"
#include "tests/support/qt/scripted_page_host.h"
#include "tests/support/scratch_dir.h"
#include "ui/plotscreen.h"

namespace {

constexpr int WIDTH = 1000, HEIGHT = 700;
const char* const NILE = "nile-flow-annual-1871.txt";

class SavePicture : public ::testing::Test {
protected:
    ScratchDir dir;
    ScriptedPageHost host;
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    std::unique_ptr<TFplotScreen> window;

    // The session as "Plot the Data" leaves it after the Nile series has been
    // read with the page parameters 18 x 12 cm, the steps trendex-cli runs.
    SavePicture()
    {
        STARTSESSION(S);
        S.BOXWIDTH = 18;
        S.BOXHEIGHT = 12;
        PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        ScriptedHost reader;
        reader.openFiles = {std::string(TRENDEX_TEST_DATA) + "/" + NILE};
        reader.onPageRequest = [](SESSION&, const PAGEREQUEST&) { return true; };
        READTHEDATA(S, reader);
        PLOTTHEDATA(S, reader);
    }

    TFplotScreen& shown()
    {
        window = std::make_unique<TFplotScreen>(S, host);
        window->resize(WIDTH, HEIGHT);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    std::vector<HostEvent> saveDialogs() const
    {
        std::vector<HostEvent> out;
        for (const HostEvent& e : host.events)
            if (e.kind == HostEvent::Kind::SaveFile) out.push_back(e);
        return out;
    }
};

// The structure of a PDF file: its lines (text and compressed streams) in
// sorted order, without the creation date and the table of object offsets,
// and with the tags of the font subsets (six letters and '+' before a font's
// name) made the same. The PDF writer orders its font objects and tags its
// subsets differently from one run of a program to the next.
std::vector<std::string> pdfStructure(const std::string& pdf)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < pdf.size()) {
        std::size_t end = pdf.find('\n', start);
        if (end == std::string::npos) end = pdf.size() - 1;
        std::string line = pdf.substr(start, end - start + 1);
        start = end + 1;
        const bool offset =
            line.size() >= 18 && line[10] == ' ' && line[16] == ' ' && line.find_first_not_of("0123456789") == 10;
        if (offset || line.find("/CreationDate") != std::string::npos) continue;
        for (std::size_t plus = line.find('+'); plus != std::string::npos; plus = line.find('+', plus + 1))
            if (plus >= 7 && line[plus - 7] == '/') line.replace(plus - 6, 6, "SUBSET");
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

TEST_F(SavePicture, CtrlSAndTheContextMenuOpenTheSaveDialog)
{
    TFplotScreen& w = shown();
    ASSERT_EQ(w.ActSavePicture->text(), "Save Picture...");
    host.saveFiles = {std::nullopt, std::nullopt};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(saveDialogs().size(), 1u);
    EXPECT_EQ(saveDialogs()[0].text, PICTUREFILTER);
    EXPECT_EQ(saveDialogs()[0].suggestedName, "data.png");

    // A right click opens the window's menu; its item opens the dialog.
    bool offered = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            if (a->text() != "Save Picture...") continue;
            offered = true;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(500, 350), w.mapToGlobal(QPoint(500, 350)));
    QApplication::sendEvent(&w, &click);
    QApplication::processEvents();
    EXPECT_TRUE(offered);
    EXPECT_EQ(saveDialogs().size(), 2u);
    // Cancelled: nothing is written, nothing is said, the window stays open.
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(dir.entries(), 0u);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SavePicture, TheSavedPictureIsTheOneTrendexCliWritesForTheSameStateAndScreen)
{
    TFplotScreen& w = shown();
    for (const std::string ext : {"png", "svg", "pdf", "eps"}) {
        SCOPED_TRACE(ext);
        const std::string mine = dir.path("window." + ext), theirs = dir.path("cli." + ext);
        host.saveFiles = {mine};
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(dir.exists("window." + ext));
        const clitest::CliRun r = clitest::cli(
            {"plot", NILE, "--graph", "data", "--screen", "1000x700", "--out", QString::fromStdString(theirs)});
        ASSERT_EQ(r.status, 0) << r.err;
        if (ext == "png") {
            const QImage a = QImage(QString::fromStdString(mine)).convertToFormat(QImage::Format_RGB32);
            const QImage b = QImage(QString::fromStdString(theirs)).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(a.size(), QSize(WIDTH, HEIGHT));
            EXPECT_TRUE(a == b);  // pixel for pixel
        } else if (ext == "svg") {
            EXPECT_TRUE(dir.read("window.svg") == dir.read("cli.svg"));
        } else if (ext == "pdf") {
            EXPECT_TRUE(pdfStructure(dir.read("window.pdf")) == pdfStructure(dir.read("cli.pdf")));
        } else {
            EXPECT_TRUE(withoutCreationDate(dir.read("window.eps")) == withoutCreationDate(dir.read("cli.eps")));
            const EpsPage page = readEps(dir.read("window.eps"));
            EXPECT_EQ(page.bbox[2], 750);
            EXPECT_EQ(page.bbox[3], 525);
        }
    }
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(SavePicture, AnotherExtensionIsRefusedWithTheOnesAccepted)
{
    TFplotScreen& w = shown();
    const std::string gif = dir.path("picture.gif");
    host.saveFiles = {gif};
    w.ActSavePicture->trigger();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0],
              "The picture was not saved: a picture is saved as .png, .svg, .pdf or .eps, and the "
              "file " +
                  gif + " has none of these extensions.");
    EXPECT_EQ(dir.entries(), 0u);
}

TEST_F(SavePicture, AFailedSaveSaysWhyAndKeepsTheFileThatWasThere)
{
    TFplotScreen& w = shown();
    // A folder that does not exist.
    const std::string lost = dir.path("no-such-folder/picture.png");
    host.saveFiles = {lost};
    w.ActSavePicture->trigger();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].rfind("The picture could not be saved: cannot write " + lost + ": ", 0), 0u)
        << host.messages()[0];

    // A write that the system stops half way (files may grow to 1000 bytes
    // only): the file of that name is kept as it was.
    for (const std::string name : {"old.png", "old.eps"}) {
        SCOPED_TRACE(name);
        host.clear();
        dir.write(name, "the picture saved before");
        const std::size_t entries = dir.entries();
        host.saveFiles = {dir.path(name)};
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit small{1000, limit.rlim_max};
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        w.ActSavePicture->trigger();
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_NE(host.messages()[0].find(std::strerror(EFBIG)), std::string::npos) << host.messages()[0];
        EXPECT_EQ(dir.read(name), "the picture saved before");
        EXPECT_EQ(dir.entries(), entries);  // nothing left beside it
    }
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SavePicture, WithThePostScriptChoiceShowingTheWindowWritesThePrintedPicture)
{
    S.PSPICT = true;
    const std::string folder = dir.path("ps");
    std::filesystem::create_directory(folder);
    host.folders = {folder};
    bool windowShown = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TFplotScreen*>(top); p && p->isVisible()) {
                windowShown = true;
                p->BtnRETURN->click();
            }
    });
    showPlotWindow(S, host);
    EXPECT_TRUE(windowShown);
    const std::string name = "ps/001-data-the-plot-of-100-points-of-an-unnamed.eps";
    ASSERT_TRUE(dir.exists(name));
    const EpsPage page = readEps(dir.read(name));
    EXPECT_EQ(page.bbox[2], 510);
    EXPECT_EQ(page.bbox[3], 340);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_NE(host.messages()[0].find(folder), std::string::npos);
}
