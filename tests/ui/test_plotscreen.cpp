// The full-screen plot window, painted offscreen, and the picture files that
// must show exactly what it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "plot/qt/file_canvas.h"
#include "tests/plot/plot_sessions.h"
#include "tests/support/scripted_host.h"
#include "ui/plotscreen.h"

namespace {
const int ALLTYPES[] = {PERIODOGRAPH,  DATAGRAPH,    RESIDUALSPDGRAM, SPECTRAGRAPH,   DATAOVERPLOTGRAPH,
                        POLEZEROGRAPH, IMPULSEGRAPH, BICYCLEGRAPH,    EXTENSIONSGRAPH};

// Both window and file images are brought to this one format, so that comparing them compares
// colours and not storage formats.
QImage grabbed(TFplotScreen& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Dark means a grey level below 128 out of 255. The default skip is an empty rectangle, which
// contains no point, so the whole image is counted.
int darkPixels(const QImage& img, QRect skip = QRect())
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!skip.contains(x, y) && qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

// The button and a margin round it: the only part of the window a picture file leaves out.
const QRect BUTTONAREA(28, 20, 130, 52);
}  // namespace

TEST(PlotScreen, WindowAndCloseButton)
{
    auto s = sessionFor(DATAGRAPH);
    ScriptedHost host;
    TFplotScreen w(*s, host);
    EXPECT_EQ(w.windowTitle(), "FplotScreen");
    ASSERT_NE(w.BtnRETURN, nullptr);
    // BUTTONAREA is this rectangle widened by 4 pixels on each side: 32 - 4 = 28 across and 122 +
    // 8 = 130 wide. If the button moves or grows, change both.
    EXPECT_EQ(w.BtnRETURN->geometry(), QRect(32, 24, 122, 44));
    EXPECT_EQ(w.BtnRETURN->text(), "&CLOSE");
    EXPECT_EQ(w.BtnRETURN->font().pixelSize(), 18);
    EXPECT_TRUE(w.BtnRETURN->font().fixedPitch());
    EXPECT_EQ(w.BtnRETURN->font().family(), "Courier New");

    // The size is set before show() because the expected SCREENBOX follows from it: the centre is
    // half of 1000 by 700, and the box edges are fixed distances from that centre, such as 500 -
    // 255 = 245 for X1.
    w.resize(1000, 700);
    w.show();
    EXPECT_EQ(s->SCREENBOX.XC, 500);
    EXPECT_EQ(s->SCREENBOX.YC, 350);
    EXPECT_EQ(s->SCREENBOX.X1, 500 - 255);
    EXPECT_EQ(s->SCREENBOX.Y2, 350 + 174);
    QTest::mouseClick(w.BtnRETURN, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(PlotScreen, EveryGraphTypePaintsAndRepaintsTheSame)
{
    for (int type : ALLTYPES) {
        SCOPED_TRACE(type);
        auto s = sessionFor(type);
        ScriptedHost host;
        TFplotScreen w(*s, host);
        w.resize(1200, 900);
        w.show();
        const QImage first = grabbed(w);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.size(), QSize(1200, 900));
        // The button is left out, as its own dark text would count as ink even when no plot was
        // drawn. RESIDUALSPDGRAM is the one type expected to leave the rest of the window without
        // dark pixels.
        const int ink = darkPixels(first, BUTTONAREA);
        if (type == RESIDUALSPDGRAM)
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 500);
        // A new activation and a repaint give the same picture.
        w.FormActivate();
        // The whole image is compared, button included, so a second activation must neither shift
        // the drawing nor add to it.
        EXPECT_EQ(grabbed(w), first);
        w.close();
    }
}

TEST(PlotScreen, ShowPlotWindowIsFullScreenAndReturnsOnClose)
{
    auto s = sessionFor(POLEZEROGRAPH);
    bool seen = false;
    QSize size;
    // The timer is started first because showPlotWindow returns only once the window is closed.
    // The lambda runs from the event loop while the window is up, notes its state and clicks the
    // button that lets the call return.
    QTimer::singleShot(50, [&] {
        auto* w = qobject_cast<TFplotScreen*>(QApplication::activeModalWidget());
        // The cast gives null when the active modal widget is missing or of another class; the
        // visible top-level windows are then searched instead.
        if (w == nullptr) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<TFplotScreen*>(top); p && p->isVisible()) w = p;
        }
        ASSERT_NE(w, nullptr);
        seen = w->isFullScreen();
        size = w->size();
        w->BtnRETURN->click();
    });
    ScriptedHost host;
    showPlotWindow(*s, host);
    // seen starts as false, so this also fails if the lambda never reached the window.
    EXPECT_TRUE(seen);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(size, screen);
    EXPECT_EQ(s->SCREENBOX.XC, screen.width() / 2);
    EXPECT_EQ(s->SCREENBOX.YC, screen.height() / 2);
}

TEST(PlotScreen, PictureFilesShowWhatTheWindowShows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int type : {DATAGRAPH, PERIODOGRAPH, POLEZEROGRAPH, BICYCLEGRAPH}) {
        SCOPED_TRACE(type);
        auto s = sessionFor(type);
        ScriptedHost host;
        TFplotScreen w(*s, host);
        w.resize(1100, 800);
        w.show();
        const QImage window = grabbed(w);
        w.close();

        const std::string png = dir.filePath(QString("picture%1.png").arg(type)).toStdString();
        std::string error;
        // The file is drawn from the same session and at the same 1100 by 800 as the window. Both
        // must match, since the plot is placed according to the size and another size would move
        // the pixels.
        ASSERT_TRUE(savePlotPicture(*s, png, 1100, 800, error)) << error;
        const QImage file = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(file.size(), QSize(1100, 800));
        // Differences are counted and checked once, so a mismatch gives one failure with a total
        // instead of up to 880,000 separate ones.
        int differ = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 1100; ++x)
                if (!BUTTONAREA.contains(x, y) && file.pixel(x, y) != window.pixel(x, y)) ++differ;
        EXPECT_EQ(differ, 0);
        // The loop above skipped this area, so it is checked here by itself.
        EXPECT_EQ(darkPixels(file.copy(BUTTONAREA)), 0);  // no button in the file
    }
}

TEST(PlotScreen, VectorFilesAndRefusals)
{
    QTemporaryDir dir;
    auto s = sessionFor(PERIODOGRAPH);
    std::string error;
    // The capital extension checks that the format is chosen without regard to case.
    const std::string svg = dir.filePath("p.SVG").toStdString();
    const std::string pdf = dir.filePath("p.pdf").toStdString();
    ASSERT_TRUE(savePlotPicture(*s, svg, 1920, 1080, error)) << error;
    ASSERT_TRUE(savePlotPicture(*s, pdf, 1920, 1080, error)) << error;
    QFile f(QString::fromStdString(svg));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // The two escapes are the UTF-8 bytes of the letter. A hex escape runs on through any hex
    // digits that follow, and here the slash ends the second one.
    EXPECT_TRUE(text.contains("\xCF\x80/4"));  // the labels carry the Greek letter
    EXPECT_TRUE(text.contains("viewBox=\"0 0 1920 1080\""));
    QFile p(QString::fromStdString(pdf));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.readAll().startsWith("%PDF"));

    // Refusals leave an existing file as it was.
    const std::string keep = dir.filePath("keep.png").toStdString();
    QFile k(QString::fromStdString(keep));
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("old");
    // Closing writes the text out to disk before the calls below are tried.
    k.close();
    EXPECT_FALSE(savePlotPicture(*s, dir.filePath("p.gif").toStdString(), 100, 100, error));
    // The extension is valid here, so the zero width alone must cause the refusal, and before the
    // file is opened for writing, which would empty it.
    EXPECT_FALSE(savePlotPicture(*s, keep, 0, 100, error));
    // This call comes last because the check below reads the error text it leaves.
    EXPECT_FALSE(savePlotPicture(*s, dir.filePath("no/such/dir/p.png").toStdString(), 100, 100, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    QFile again(QString::fromStdString(keep));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("old"));
    // The dot belongs to the directory name, so the file c has no extension and no format.
    EXPECT_EQ(pictureFormatFor("a.b/c"), PICTUREFORMAT::NONE);
    EXPECT_EQ(pictureFormatFor("x.Png"), PICTUREFORMAT::PNG);
}
