// The QPainter canvas: outlines cover the pixels the drawing routines expect,
// and texts in either encoding come out as letters.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "plot/qt/painter_canvas.h"

namespace {
bool ink(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }
}  // namespace

TEST(PainterCanvas, RectangleLeavesOutTheSecondCornersColumnAndRow)
{
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        PainterCanvas c(p, 40, 40);
        c.rectangle(10, 10, 20, 25);
    }
    EXPECT_TRUE(ink(img, 10, 10));
    EXPECT_TRUE(ink(img, 19, 24));
    EXPECT_TRUE(ink(img, 15, 24));
    EXPECT_TRUE(ink(img, 19, 15));
    EXPECT_FALSE(ink(img, 20, 15));
    EXPECT_FALSE(ink(img, 15, 25));
    EXPECT_FALSE(ink(img, 15, 15));  // an outline only
}

TEST(PainterCanvas, TextsInUtf8AndLatin1)
{
    EXPECT_EQ(PainterCanvas::decode("\xCF\x80/4"), QString::fromUtf8("\u03C0/4"));
    EXPECT_EQ(PainterCanvas::decode("caf\xE9"), QString::fromUtf8("caf\u00E9"));
    EXPECT_EQ(PainterCanvas::decode("plain"), QStringLiteral("plain"));
    // The axis face has the Greek letter.
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    PainterCanvas c(p, 10, 10);
    c.setFontName("Symbol");
    c.setFontSize(10);
    EXPECT_TRUE(QFontMetrics(PainterCanvas::fontFor("Symbol", 10)).inFont(QChar(0x03C0)));
    EXPECT_GT(c.textWidth("\xCF\x80"), 0);
    EXPECT_GT(c.textHeight("0"), 8);
}
