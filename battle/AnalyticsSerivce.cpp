/*
 * Forwards events to a single replaceable sink shared by the whole process.
 */
#include "battle/AnalyticsSerivce.h"

#include <utility>

namespace {

// A local static is built on first use, so it is ready whenever Track or SetSink is first called.
AnalyticsSerivce::Sink& InstalledSink() {
    static AnalyticsSerivce::Sink sink;
    return sink;
}

} // namespace

void AnalyticsSerivce::Track(const std::string& eventName, const AnalyticsData& analyticsData) {
    if (const Sink& sink = InstalledSink()) sink(eventName, analyticsData);
}

AnalyticsSerivce::Sink AnalyticsSerivce::SetSink(Sink sink) {
    return std::exchange(InstalledSink(), std::move(sink));
}
