#pragma once

#include "battle/AnalyticsSerivce.h"
#include "filesafety/RegularFile.h"

#include <filesystem>
#include <string>

namespace Idle::Analytics {

// An analytics sink that appends each event to a file as one JSON line:
// {"event": name, "parameter": parameter name, "value": parameter value}. Main thread only.
class AnalyticsLogFile final {
public:
    // Opens the file for appending, creating it; only a regular file is taken (a FIFO, a device or a
    // link is refused without waiting). Throws std::runtime_error naming the file and why.
    explicit AnalyticsLogFile(std::filesystem::path file);

    // Appends one event and flushes it, so that a crash keeps the events before it. A failed write
    // is remembered (Failed), never thrown into the game.
    void Write(const std::string& eventName, const AnalyticsData& analyticsData);
    // A sink for AnalyticsSerivce that writes here; this object must outlive its installation.
    [[nodiscard]] AnalyticsSerivce::Sink Sink();

    // Whether a write has failed.
    [[nodiscard]] bool Failed() const { return _failed; }
    [[nodiscard]] const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    FileSafety::FileDescriptor _fd;
    bool _failed = false;
};

} // namespace Idle::Analytics
