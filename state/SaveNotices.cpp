/*
 * Holds the save notices, the sink and the lasting key in one state, built on first use and
 * reached through State(). Report and Tell both list the message before handing it to the sink,
 * but only Report adds a screen line and signals a change. After a Tell, All() is therefore longer
 * than ScreenLines(), and the two must not be paired by index.
 */
#include "state/SaveNotices.h"

#include <utility>

namespace Idle::Game {
namespace {

struct NoticeState {
    std::vector<std::string> notices;
    std::vector<SaveNotices::ScreenLine> screenLines;
    SaveNotices::Sink sink;
    std::string lastingKey;
    unsigned generation = 0;
    Engine::Event<> changed;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

void Changed() {
    // Counted before the event is raised, so a handler that reads Generation() sees the new value.
    ++State().generation;
    State().changed.Raise();
}

} // namespace

void SaveNotices::Report(const std::string& message, ScreenLine screenLine) {
    auto& state = State();
    state.notices.push_back(message);
    state.screenLines.push_back(std::move(screenLine));
    if (state.sink) state.sink(message);
    Changed();
}

void SaveNotices::Tell(const std::string& message) {
    auto& state = State();
    state.notices.push_back(message);
    if (state.sink) state.sink(message);
}

const std::vector<std::string>& SaveNotices::All() {
    return State().notices;
}

const std::vector<SaveNotices::ScreenLine>& SaveNotices::ScreenLines() {
    return State().screenLines;
}

void SaveNotices::Clear() {
    // The sink and the lasting key survive a Clear.
    State().notices.clear();
    State().screenLines.clear();
    Changed();
}

SaveNotices::Sink SaveNotices::SetSink(Sink sink) {
    return std::exchange(State().sink, std::move(sink));
}

unsigned SaveNotices::Generation() {
    return State().generation;
}

void SaveNotices::SetLasting(const std::string& key) {
    auto& state = State();
    // Setting the same key again raises no event.
    if (state.lastingKey == key) return;
    state.lastingKey = key;
    Changed();
}

Engine::Event<>& SaveNotices::OnChanged() {
    return State().changed;
}

const std::string& SaveNotices::LastingKey() {
    return State().lastingKey;
}

} // namespace Idle::Game
