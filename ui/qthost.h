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
    std::optional<std::string> saveFileAs(const std::string& filter, const std::string& suggestedName) override;
    std::optional<std::string> chooseFolder(const std::string& title) override;
    void showPage(QDialog& page) override;
    void showPlot(SESSION& session) override;
    void showPicture(SESSION& session, const PICTURE& picture) override;
};

// Turns a filter of the form "Text files only|*.txt" (pairs of description and
// pattern joined by '|') into a file-dialog filter, "Text files only (*.txt)".
// An empty filter gives an empty one (every file).
std::string qtFileFilter(const std::string& filter);

// The name of a file-save dialog with the extension of the kind of file
// chosen ("Pictures|*.png" gives .png) added when the name has none.
std::string withChosenExtension(const std::string& name, const std::string& chosenFilter);
