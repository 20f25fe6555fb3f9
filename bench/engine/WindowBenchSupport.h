#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

// Small pieces shared by the window benchmarks.
namespace WindowBench {

// A click of the left mouse button at a window point (pixels from the upper left): the press and
// the release in one frame, as a quick tap comes.
inline void PushClick(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The median frame time against the 2 ms goal, and the renderer measured.
inline void ReportFrames(benchmark::State& state, const std::vector<double>& ms,
                         const std::string& renderer) {
    state.counters["median_ms"] = Median(ms);
    state.counters["goal_ms"] = 2;
    state.counters["ratio"] = Median(ms) / 2;
    state.SetLabel(renderer);
}

} // namespace WindowBench
