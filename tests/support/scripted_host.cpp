#include "tests/support/scripted_host.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

void ScriptedHost::message(const std::string& text) { events.push_back({HostEvent::Message, text}); }

void ScriptedHost::information(const std::string& text) { events.push_back({HostEvent::Information, text}); }

bool ScriptedHost::question(const std::string& text)
{
    events.push_back({HostEvent::Question, text});
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedHost::openFile(const std::string& filter)
{
    events.push_back({HostEvent::OpenFile, filter});
    if (openFiles.empty()) {
        ADD_FAILURE() << "unexpected file-open dialog";
        return std::nullopt;
    }
    auto f = openFiles.front();
    openFiles.pop_front();
    return f;
}

std::optional<std::string> ScriptedHost::saveFile()
{
    events.push_back({HostEvent::SaveFile, ""});
    if (saveFiles.empty()) {
        ADD_FAILURE() << "unexpected file-save dialog";
        return std::nullopt;
    }
    auto f = saveFiles.front();
    saveFiles.pop_front();
    return f;
}

void ScriptedHost::showPage(QDialog& page)
{
    const std::string name = page.metaObject()->className();
    events.push_back({HostEvent::Page, name});
    page.show();
    QApplication::processEvents();
    auto it = onPage.find(name);
    if (it != onPage.end() && page.isVisible()) it->second(page);
    page.hide();
    QApplication::processEvents();
}

void ScriptedHost::showPlot(SESSION& session)
{
    HostEvent e{HostEvent::Plot, session.LEGEND};
    e.graphType = session.GRAPHTYPE;
    events.push_back(e);
    if (onPlot) onPlot(session);
}

std::vector<std::string> ScriptedHost::messages() const
{
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.kind == HostEvent::Message || e.kind == HostEvent::Information) out.push_back(e.text);
    return out;
}

std::vector<std::string> ScriptedHost::pages() const
{
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.kind == HostEvent::Page) out.push_back(e.text);
    return out;
}

std::vector<HostEvent> ScriptedHost::plots() const
{
    std::vector<HostEvent> out;
    for (const auto& e : events)
        if (e.kind == HostEvent::Plot) out.push_back(e);
    return out;
}
