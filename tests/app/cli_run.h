// Running the built trendex-cli from the tests, and small file helpers.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace clitest {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs trendex-cli with args in the test data folder; extra variables of the
// environment (NAME=VALUE) may be given.
inline CliRun cli(const QStringList& args, const QStringList& environment = {})
{
    QProcess p;
    p.setWorkingDirectory(TRENDEX_TEST_DATA);
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : environment) {
            const auto eq = variable.indexOf('=');
            env.insert(variable.left(eq), variable.mid(eq + 1));
        }
        p.setProcessEnvironment(env);
    }
    p.start(TRENDEX_CLI_PATH, args);
    CliRun r;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "trendex-cli did not finish normally";
        return r;
    }
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// Writes the values one per line with six decimals and returns them as the
// reader will take them back.
inline std::vector<double> writeSeries(const QString& path, const std::vector<double>& values)
{
    std::string text;
    std::vector<double> read;
    for (double v : values) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f\n", v);
        text += buf;
        read.push_back(std::strtod(buf, nullptr));
    }
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
    return read;
}

// The numbers of a file, line by line (one or more columns).
inline std::vector<std::vector<double>> readColumns(const QString& path)
{
    std::vector<std::vector<double>> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return rows;
    }
    std::istringstream in(f.readAll().toStdString());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<double> row;
        double v;
        while (words >> v) row.push_back(v);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

inline std::vector<double> readSeries(const QString& path)
{
    std::vector<double> series;
    for (const auto& row : readColumns(path)) series.push_back(row.at(0));
    return series;
}

}  // namespace clitest
