// The host that the pages' own steps get when the command-line tool takes
// them: messages and questions go to the console host; a plot the step
// requests is not shown but counted and, when asked for, the session is kept
// as the plot window would have drawn it, so that `plot` can save exactly
// that picture.
#pragma once

#include <memory>
#include <vector>

#include "app/cli/cli_common.h"
#include "ui/pagehost.h"

class CliPageHost : public PageHost {
public:
    explicit CliPageHost(Host& console, bool keepPlots = false) : console(console), keepPlots(keepPlots) {}

    void message(const std::string& text) override { console.message(text); }
    void information(const std::string& text) override { console.information(text); }
    bool question(const std::string& text) override { return console.question(text); }
    std::optional<std::string> openFile(const std::string& filter) override { return console.openFile(filter); }
    std::optional<std::string> saveFile() override { return console.saveFile(); }

    // The steps the tool takes open no page.
    void showPage(QDialog&) override {}
    void showPlot(SESSION& S) override
    {
        ++plotsShown;
        if (keepPlots) plots.push_back(std::make_unique<SESSION>(S));
    }

    int plotsShown = 0;
    // The session at each plot requested, in order (when keepPlots).
    std::vector<std::unique_ptr<SESSION>> plots;

private:
    Host& console;
    bool keepPlots;
};
