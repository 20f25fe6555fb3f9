#include "battle/AnalyticsLogFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Idle::Analytics {

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path file) : _file(std::move(file)) {
    _stream.reset(std::fopen(_file.c_str(), "ab"));
    if (!_stream)
        throw std::runtime_error("cannot open the analytics log " + _file.string() + ": " +
                                 std::strerror(errno));
}

void AnalyticsLogFile::Write(const std::string& eventName, const AnalyticsData& analyticsData) {
    nlohmann::ordered_json line;
    line["event"] = eventName;
    line["parameter"] = analyticsData.ParameterName;
    line["value"] = analyticsData.ParameterValue;
    const std::string text = line.dump() + "\n";
    if (std::fwrite(text.data(), 1, text.size(), _stream.get()) != text.size() ||
        std::fflush(_stream.get()) != 0)
        _failed = true;
}

AnalyticsSerivce::Sink AnalyticsLogFile::Sink() {
    return [this](const std::string& eventName, const AnalyticsData& analyticsData) {
        Write(eventName, analyticsData);
    };
}

} // namespace Idle::Analytics
