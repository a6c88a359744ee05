// The scripted host of the page tests: records and answers as ScriptedHost
// does, shows a page without a modal loop (a callback may act inside it before
// it closes), and makes the pages that steps request as the program does.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tests/support/scripted_host.h"
#include "ui/pagehost.h"

class QDialog;

class ScriptedPageHost : public PageHost, public HostScript {
public:
    // Called while a page of the given class is shown (after it has been
    // shown and before it closes); the page closes when the callback returns.
    std::map<std::string, std::function<void(QDialog&)>> onPage;

    void message(const std::string& text) override { recordMessage(HostEvent::Kind::Message, text); }
    void information(const std::string& text) override { recordMessage(HostEvent::Kind::Information, text); }
    bool question(const std::string& text) override { return answerQuestion(text); }
    std::optional<std::string> openFile(const std::string& filter) override { return answerOpenFile(filter); }
    std::optional<std::string> saveFile() override { return answerSaveFile(); }
    std::optional<std::string> saveFileAs(const std::string& filter, const std::string& suggestedName) override
    {
        return answerSaveFileAs(filter, suggestedName);
    }
    std::optional<std::string> chooseFolder(const std::string& title) override { return answerChooseFolder(title); }
    void showPlot(SESSION& S) override { recordPlot(S); }
    void showPage(QDialog& page) override;
    // Recorded as a Plot event with the picture's caption and graph type 0;
    // onPicture, when set, is called with it (to paint it on a recording
    // canvas, say).
    void showPicture(SESSION& S, const PICTURE& picture) override;
    std::function<void(SESSION&, const PICTURE&)> onPicture;
};
