#include "state/SaveNotices.h"

#include <utility>

namespace Idle::Game {
namespace {

struct NoticeState {
    std::vector<std::string> notices;
    std::vector<std::string> screenLines;
    std::vector<SaveNotices::LineKey> lineKeys;
    SaveNotices::Sink sink;
    std::string lastingKey;
    unsigned generation = 0;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

} // namespace

void SaveNotices::Report(const std::string& message, const std::string& screenLine) {
    Report(message, screenLine, {}, {});
}

void SaveNotices::Report(const std::string& message, const std::string& screenLine, const std::string& key,
                         const std::string& argument) {
    auto& state = State();
    state.lineKeys.push_back({key, argument});
    state.notices.push_back(message);
    state.screenLines.push_back(screenLine);
    ++state.generation;
    if (state.sink) state.sink(message);
}

const std::vector<std::string>& SaveNotices::All() {
    return State().notices;
}

const std::vector<std::string>& SaveNotices::ScreenLines() {
    return State().screenLines;
}

const std::vector<SaveNotices::LineKey>& SaveNotices::ScreenLineKeys() {
    return State().lineKeys;
}

void SaveNotices::Clear() {
    State().notices.clear();
    State().screenLines.clear();
    State().lineKeys.clear();
    ++State().generation;
}

SaveNotices::Sink SaveNotices::SetSink(Sink sink) {
    return std::exchange(State().sink, std::move(sink));
}

unsigned SaveNotices::Generation() {
    return State().generation;
}

void SaveNotices::SetLasting(const std::string& key) {
    auto& state = State();
    if (state.lastingKey == key) return;
    state.lastingKey = key;
    ++state.generation;
}

const std::string& SaveNotices::LastingKey() {
    return State().lastingKey;
}

} // namespace Idle::Game
