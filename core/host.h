// The only door to the user. Routines that must talk to the user (the data
// reader's questions and notices) and every page receive a Host; the desktop
// program answers with message boxes and file dialogs, the command-line tool
// from its options, and the tests from a script.
#pragma once

#include <optional>
#include <string>

class Host {
public:
    virtual ~Host() = default;

    // A plain message box with an OK button. A carriage return (13) in the
    // text is shown as a line break.
    virtual void message(const std::string& text) = 0;
    // An information box with an OK button.
    virtual void information(const std::string& text) = 0;
    // A confirmation box with Yes and No buttons; true for Yes.
    virtual bool question(const std::string& text) = 0;
    // A file-open dialog; filter is in the form "Text files only|*.txt" (empty
    // for no filter). No value when the user cancels.
    virtual std::optional<std::string> openFile(const std::string& filter) = 0;
    // A file-save dialog with no filter and no default name.
    virtual std::optional<std::string> saveFile() = 0;
};
