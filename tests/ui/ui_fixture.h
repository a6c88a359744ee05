// Shared by the page tests: a fresh session after a session start, a scripted
// host, and a scratch directory for data files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "core/globals.h"
#include "tests/support/scripted_host.h"

class UiTest : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedHost host;

    UiTest() { STARTSESSION(S); }

    // A series of n points already read (values 1, 2, ..., n).
    void giveData(int n)
    {
        for (int t = 0; t < n; ++t) S.DATAVECTOR[t] = t + 1;
        S.DATABOX.NOPUNCT = n;
        S.THEREISDATA = true;
    }
};

class ScratchFiles {
public:
    ScratchFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trendex-ui-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no scratch directory";
        dir_ = pattern;
    }
    ~ScratchFiles()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream f(path(name), std::ios::binary);
        f << bytes;
        return path(name);
    }
    std::string read(const std::string& name) const
    {
        std::ifstream f(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

private:
    std::filesystem::path dir_;
};
