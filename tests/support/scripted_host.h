// A host for tests: records every message, question, dialog, page and plot,
// and answers from queues filled by the test. An unexpected question or file
// dialog (empty queue) fails the running test.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/pagehost.h"

class QDialog;

struct HostEvent {
    enum Kind { Message, Information, Question, OpenFile, SaveFile, Page, Plot } kind;
    std::string text;     // message text, file filter, page class name or plot caption
    int graphType = 0;    // for Plot
};

class ScriptedHost : public PageHost {
public:
    std::vector<HostEvent> events;

    std::deque<bool> answers;                              // questions
    std::deque<std::optional<std::string>> openFiles;      // file-open dialogs
    std::deque<std::optional<std::string>> saveFiles;      // file-save dialogs

    // Called while a page of the given class is shown (after it has been
    // shown and before it closes); the page closes when the callback returns.
    std::map<std::string, std::function<void(QDialog&)>> onPage;
    // Called for each plot request, e.g. to paint it on a recording canvas.
    std::function<void(SESSION&)> onPlot;

    void message(const std::string& text) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<std::string> saveFile() override;
    void showPage(QDialog& page) override;
    void showPlot(SESSION& session) override;

    // Texts of every Message and Information event, in order.
    std::vector<std::string> messages() const;
    // Class names of the pages shown, in order.
    std::vector<std::string> pages() const;
    std::vector<HostEvent> plots() const;
    void clear() { events.clear(); }
};
