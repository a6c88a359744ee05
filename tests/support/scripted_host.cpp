/*
 * Each request from the code under test is first appended to events and then answered, so the
 * record keeps the order of requests even when no answer was ready. An answer comes from the front
 * of the matching queue; once that is empty, from randomAnswers if set; otherwise the running test
 * is marked failed and gets No or a cancel, so it still runs on. Messages, plots and pages use no
 * queue, and the last two can call a function set by the test.
 */
#include "tests/support/scripted_host.h"

#include <gtest/gtest.h>

namespace {

// A number from 0 to count - 1.
std::size_t pick(HostScript::RandomAnswers& random, std::size_t count)
{
    // The bounds are inclusive and unsigned, so count must be at least 1: with 0, count - 1 would
    // wrap to the largest value.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random.engine);
}

// A file name in the scratch folder (one of a few, so files are also
// replaced), or cancel.
std::optional<std::string> randomSaveName(HostScript::RandomAnswers& random)
{
    constexpr std::size_t NAMES = 4;
    // One more outcome than there are names: 0 to 3 give saved0.txt to saved3.txt, and 4 is the
    // cancel.
    const std::size_t k = pick(random, NAMES + 1);
    if (k == NAMES) return std::nullopt;
    return random.folder + "/saved" + std::to_string(k) + ".txt";
}

}  // namespace

void HostScript::recordMessage(HostEvent::Kind kind, const std::string& text) { events.push_back({kind, text}); }

bool HostScript::answerQuestion(const std::string& text)
{
    events.push_back({HostEvent::Kind::Question, text});
    // Queued answers go first, so a test can script the opening questions and leave the rest to
    // chance.
    if (answers.empty() && randomAnswers) return pick(*randomAnswers, 2) == 0;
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
    if (openFiles.empty() && randomAnswers) {
        const auto& choices = randomAnswers->openChoices;
        // The extra index stands for cancel, which also keeps the count at 1 or more when
        // openChoices is empty.
        const std::size_t k = pick(*randomAnswers, choices.size() + 1);
        if (k == choices.size()) return std::nullopt;
        return choices[k];
    }
    if (openFiles.empty()) {
        ADD_FAILURE() << "unexpected file-open dialog";
        return std::nullopt;
    }
    // Copied before the pop, which destroys the queue's element. A queued nullopt is a scripted
    // cancel, unlike an empty queue.
    auto f = openFiles.front();
    openFiles.pop_front();
    return f;
}

std::optional<std::string> HostScript::answerSaveFile()
{
    // Same kind and same queue as answerSaveFileAs; here the filter text stays empty.
    events.push_back({HostEvent::Kind::SaveFile, ""});
    if (saveFiles.empty() && randomAnswers) return randomSaveName(*randomAnswers);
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
    if (saveFiles.empty() && randomAnswers) return randomSaveName(*randomAnswers);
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
    if (folders.empty() && randomAnswers) {
        if (pick(*randomAnswers, 2) == 0) return std::nullopt;
        return randomAnswers->folder;
    }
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
    // Called after the event is stored, so onPlot already finds its own plot last in events.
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
    // Reached only by a value that matches none of the cases above.
    return "?";
}

bool ScriptedHost::requestPage(SESSION& S, const PAGEREQUEST& request)
{
    events.push_back({HostEvent::Kind::Page, pageName(request.page)});
    // Calling an empty std::function throws, so an unset handler is answered with false.
    return onPageRequest ? onPageRequest(S, request) : false;
}
