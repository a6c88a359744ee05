// The desktop program's host: message boxes, file dialogs, modal pages and
// the full-screen plot window.
#pragma once

#include "ui/pagehost.h"

class QtHost : public PageHost {
public:
    void message(const std::string& text) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<std::string> saveFile() override;
    void showPage(QDialog& page) override;
    void showPlot(SESSION& session) override;
};

// Turns a filter of the form "Text files only|*.txt" (pairs of description and
// pattern joined by '|') into a file-dialog filter, "Text files only (*.txt)".
// An empty filter gives an empty one (every file).
std::string qtFileFilter(const std::string& filter);
