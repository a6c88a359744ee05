// Shared by the page tests: a fresh session after a session start, a scripted
// host, and a scratch directory for data files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>

#include "core/globals.h"
#include "tests/support/qt/scripted_page_host.h"
#include "tests/support/scratch_dir.h"

class UiTest : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedPageHost host;

    UiTest() { STARTSESSION(S); }

    // A series of n points already read (values 1, 2, ..., n).
    void giveData(int n)
    {
        for (int t = 0; t < n; ++t) S.DATAVECTOR[t] = t + 1;
        S.DATABOX.NOPUNCT = n;
        S.THEREISDATA = true;
    }
};

using ScratchFiles = ScratchDir;
