/*
 * Opens a log file once and appends each analytics event to it as a line of JSON. The sink it
 * hands out forwards to Write, which records a failure in a flag and carries on.
 */
#include "battle/AnalyticsLogFile.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <system_error>
#include <utility>

namespace Idle::Analytics {

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path file) : _file(std::move(file)) {
    try {
        _fd = FileSafety::OpenRegularForWriting(_file, FileSafety::WriteMode::Append);
    } catch (const std::system_error& e) {
        // An invalid_argument code is reported as a file of the wrong kind; other codes keep the
        // system's own message.
        const bool special = e.code() == std::errc::invalid_argument;
        throw std::runtime_error("cannot open the analytics log " + _file.string() + ": " +
                                 (special ? std::string("not a regular file") : e.code().message()));
    }
}

void AnalyticsLogFile::Write(const std::string& eventName, const AnalyticsData& analyticsData) {
    nlohmann::ordered_json line;
    line["event"] = eventName;
    line["parameter"] = analyticsData.ParameterName;
    line["value"] = analyticsData.ParameterValue;
    // A dump without indentation escapes line breaks inside strings, so one event always takes
    // exactly one line.
    const std::string text = line.dump() + "\n";
    // Unbuffered: each line reaches the file at once, so a crash keeps the events before it.
    if (!FileSafety::WriteAllBytes(_fd.Get(), text.data(), text.size())) _failed = true;
}

AnalyticsSerivce::Sink AnalyticsLogFile::Sink() {
    // The sink holds a bare pointer to this object, not a copy of it.
    return [this](const std::string& eventName, const AnalyticsData& analyticsData) {
        Write(eventName, analyticsData);
    };
}

} // namespace Idle::Analytics
