#include "tests/support/scripted_host.h"

#include <gtest/gtest.h>

void HostScript::recordMessage(HostEvent::Kind kind, const std::string& text) { events.push_back({kind, text}); }

bool HostScript::answerQuestion(const std::string& text)
{
    events.push_back({HostEvent::Kind::Question, text});
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> HostScript::answerOpenFile(const std::string& filter)
{
    events.push_back({HostEvent::Kind::OpenFile, filter});
    if (openFiles.empty()) {
        ADD_FAILURE() << "unexpected file-open dialog";
        return std::nullopt;
    }
    auto f = openFiles.front();
    openFiles.pop_front();
    return f;
}

std::optional<std::string> HostScript::answerSaveFile()
{
    events.push_back({HostEvent::Kind::SaveFile, ""});
    if (saveFiles.empty()) {
        ADD_FAILURE() << "unexpected file-save dialog";
        return std::nullopt;
    }
    auto f = saveFiles.front();
    saveFiles.pop_front();
    return f;
}

std::optional<std::string> HostScript::answerSaveFileAs(const std::string& filter, const std::string& suggestedName)
{
    HostEvent e{HostEvent::Kind::SaveFile, filter};
    e.suggestedName = suggestedName;
    events.push_back(e);
    if (saveFiles.empty()) {
        ADD_FAILURE() << "unexpected file-save dialog";
        return std::nullopt;
    }
    auto f = saveFiles.front();
    saveFiles.pop_front();
    return f;
}

std::optional<std::string> HostScript::answerChooseFolder(const std::string& title)
{
    events.push_back({HostEvent::Kind::ChooseFolder, title});
    if (folders.empty()) {
        ADD_FAILURE() << "unexpected folder chooser: " << title;
        return std::nullopt;
    }
    auto f = folders.front();
    folders.pop_front();
    return f;
}

void HostScript::recordPlot(SESSION& S)
{
    HostEvent e{HostEvent::Kind::Plot, S.LEGEND};
    e.graphType = S.GRAPHTYPE;
    events.push_back(e);
    if (onPlot) onPlot(S);
}

std::vector<std::string> HostScript::messages() const
{
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.kind == HostEvent::Kind::Message || e.kind == HostEvent::Kind::Information) out.push_back(e.text);
    return out;
}

std::vector<std::string> HostScript::pages() const
{
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.kind == HostEvent::Kind::Page) out.push_back(e.text);
    return out;
}

std::vector<HostEvent> HostScript::plots() const
{
    std::vector<HostEvent> out;
    for (const auto& e : events)
        if (e.kind == HostEvent::Kind::Plot) out.push_back(e);
    return out;
}

std::string pageName(PAGE page)
{
    switch (page) {
    case PAGE::GETTHEDATA: return "TFgetdata";
    case PAGE::READTHEDATA: return "TFreaddata";
    case PAGE::WIENERPULSE: return "TFwienerpulse";
    case PAGE::TRENDREMOVAL: return "TFfreqfilters";
    case PAGE::POLYREGRESSION: return "TFpolyregress";
    case PAGE::BANDSTOPPAGE: return "TFbandstop";
    }
    return "?";
}

bool ScriptedHost::requestPage(SESSION& S, const PAGEREQUEST& request)
{
    events.push_back({HostEvent::Kind::Page, pageName(request.page)});
    return onPageRequest ? onPageRequest(S, request) : false;
}
