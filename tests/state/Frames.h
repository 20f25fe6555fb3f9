#pragma once

#include "state/ICloudClient.h"

#include <functional>
#include <utility>
#include <vector>

// The engine's "post to next frame" queue: a frame runs only what was posted before it began.
class Frames {
public:
    VeskoLibrary::GPS::Dispatcher Poster() {
        return [this](std::function<void()> task) { _pending.push_back(std::move(task)); };
    }
    void Run(int count = 1) {
        for (int i = 0; i < count; ++i) {
            auto tasks = std::exchange(_pending, {});
            for (auto& task : tasks) task();
        }
    }
    // Runs frames until nothing is pending (at most `limit`); returns the frames run.
    int RunUntilIdle(int limit = 100) {
        int frames = 0;
        while (!Idle() && frames < limit) Run(), ++frames;
        return frames;
    }
    bool Idle() const { return _pending.empty(); }

private:
    std::vector<std::function<void()>> _pending;
};
