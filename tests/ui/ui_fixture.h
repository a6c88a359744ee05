// Shared by the page tests: a fresh session after a session start, a scripted
// host, a scratch directory for data files, the widget helpers
// (tests/support/qt/widgets.h) and the series loader
// (tests/support/series_loader.h).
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
#include "tests/support/qt/widgets.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/series_loader.h"

class UiTest : public ::testing::Test {
protected:
    std::unique_ptr<SESSION> session = std::make_unique<SESSION>();
    SESSION& S = *session;
    ScriptedPageHost host;

    UiTest() { STARTSESSION(S); }

    // A series of n points already read (values 1, 2, ..., n).
    void giveData(int n)
    {
        loadSeries(S, n, [](std::int32_t t) { return t + 1.0; });
    }
};

using ScratchFiles = ScratchDir;
