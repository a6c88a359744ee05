// Hosts for tests: they record every message, question, dialog, page and plot,
// and answer from queues filled by the test. An unexpected question or file
// dialog (empty queue) fails the running test. ScriptedHost serves the steps
// and the reader without Qt; the pages' ScriptedPageHost
// (tests/support/qt/scripted_page_host.h) records and answers the same way.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/host.h"

struct HostEvent {
    enum class Kind { Message, Information, Question, OpenFile, SaveFile, ChooseFolder, Page, Plot };
    Kind kind = Kind::Message;
    std::string text;             // message text, file filter, folder title, page name or plot caption
    int graphType = 0;            // for Plot
    std::string suggestedName{};  // for SaveFile with a filter (saveFileAs)
};

// The record and the queues of answers that the scripted hosts share.
class HostScript {
public:
    std::vector<HostEvent> events;

    std::deque<bool> answers;                          // questions
    std::deque<std::optional<std::string>> openFiles;  // file-open dialogs
    std::deque<std::optional<std::string>> saveFiles;  // file-save dialogs, with or without a filter
    std::deque<std::optional<std::string>> folders;    // folder choosers

    // When set, a question or dialog that finds its queue empty is answered at
    // random from here instead of failing the test: questions Yes or No, a
    // file to open (one of openChoices, or cancel), a file to save (a name in
    // folder, or cancel), a folder (folder, or cancel).
    struct RandomAnswers {
        std::mt19937 engine;
        std::vector<std::string> openChoices;  // the held sample files, a missing file...
        std::string folder;                    // a scratch folder for the files saved
    };
    std::optional<RandomAnswers> randomAnswers;

    // Called for each plot request, e.g. to paint it on a recording canvas.
    std::function<void(SESSION&)> onPlot;

    // Texts of every Message and Information event, in order.
    std::vector<std::string> messages() const;
    // Names of the pages shown, in order.
    std::vector<std::string> pages() const;
    std::vector<HostEvent> plots() const;
    void clear() { events.clear(); }

protected:
    void recordMessage(HostEvent::Kind kind, const std::string& text);
    bool answerQuestion(const std::string& text);
    std::optional<std::string> answerOpenFile(const std::string& filter);
    std::optional<std::string> answerSaveFile();
    std::optional<std::string> answerSaveFileAs(const std::string& filter, const std::string& suggestedName);
    std::optional<std::string> answerChooseFolder(const std::string& title);
    void recordPlot(SESSION& S);
};

// The name under which a page request is recorded: the page's class name
// (TFgetdata, TFreaddata), as the pages' host records a page shown.
std::string pageName(PAGE page);

class ScriptedHost : public Host, public HostScript {
public:
    // Called for each page requested, standing in for the page; its answer is
    // requestPage's (false when none is set).
    std::function<bool(SESSION&, const PAGEREQUEST&)> onPageRequest;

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
    bool requestPage(SESSION& S, const PAGEREQUEST& request) override;
};
