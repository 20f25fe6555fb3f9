#include "state/SaveNotices.h"

#include <utility>

namespace Idle::Game {
namespace {

struct NoticeState {
    std::vector<std::string> notices;
    SaveNotices::Sink sink;
    unsigned generation = 0;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

} // namespace

void SaveNotices::Report(const std::string& message) {
    auto& state = State();
    state.notices.push_back(message);
    ++state.generation;
    if (state.sink) state.sink(message);
}

const std::vector<std::string>& SaveNotices::All() {
    return State().notices;
}

void SaveNotices::Clear() {
    State().notices.clear();
    ++State().generation;
}

SaveNotices::Sink SaveNotices::SetSink(Sink sink) {
    return std::exchange(State().sink, std::move(sink));
}

unsigned SaveNotices::Generation() {
    return State().generation;
}

} // namespace Idle::Game
