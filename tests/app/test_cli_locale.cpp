// trendex-cli under a comma-decimal locale: what it prints and writes keeps
// the full stop, and it reads the full stop as the program does.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

#include "tests/app/cli_run.h"
#include "tests/support/comma_locale.h"

using clitest::cli;
using clitest::CliRun;

TEST(CliLocale, NumbersKeepTheFullStopUnderADecimalCommaLocale)
{
    const std::string locale = commaLocaleName();
    if (locale.empty())
        GTEST_SKIP()
            << "no comma-decimal locale (de_DE.UTF-8) is installed; scripts/deps.sh generates it with locale-gen";
    const QStringList env{"LC_ALL=" + QString::fromStdString(locale), "LANG=" + QString::fromStdString(locale)};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Printed: describe's statistics and the coefficient list.
    CliRun r = cli({"describe", "nile-flow-annual-1871.txt"}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("mean: 919.35\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("slope_degrees: -69.77527558\n"), std::string::npos) << r.out;

    const QString parabola = dir.filePath("parabola.txt");
    clitest::writeSeries(parabola, {1, 1.25, 1, 0.25, -1, -2.75});  // 1 + 0.5 t - 0.25 t^2
    r = cli({"polytrend", parabola, "--degree", "2", "--coefficients"}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " \n  beta[0] = 1\n \n  beta[1] = 0.5\n \n  beta[2] = -0.25\n");

    // Written: a series in the saved-series format and with 17 digits, and a
    // periodogram; read back as numbers with the full stop.
    const QString series = dir.filePath("series.txt");
    r = cli({"transform", "nile-flow-annual-1871.txt", "--mean", "--out", series}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    QFile written(series);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("200.6500\r\n")) << bytes.left(40).toStdString();
    EXPECT_FALSE(bytes.contains(','));

    const QString spectrum = dir.filePath("spectrum.txt");
    r = cli({"periodogram", "nile-flow-annual-1871.txt", "--out", spectrum}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    QFile pgram(spectrum);
    ASSERT_TRUE(pgram.open(QIODevice::ReadOnly));
    const QByteArray columns = pgram.readAll();
    EXPECT_FALSE(columns.contains(','));
    EXPECT_TRUE(columns.contains("0.06"));  // the first Fourier frequency, 2 pi / 100 = 0.0628...
    const auto rows = clitest::readColumns(spectrum);
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_NEAR(rows[1][0], 2 * std::numbers::pi / 100, 1e-12);

    // The picture's caption and axis numbers are drawn with the full stop too.
    const QString svg = dir.filePath("nile.svg");
    r = cli({"plot", "nile-flow-annual-1871.txt", "--graph", "data", "--name", "Nile", "--out", svg}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    QFile picture(svg);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(picture.readAll().contains("The plot of 100 points of Nile"));
}
